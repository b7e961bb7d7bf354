// Directions of the page layouts and of the sorting.
var EGenreDirection = {
  Horizontal: 0,
  Vertical: 1,
  Croissant: 2,
  Decroissant: 3
};
