// Sorting of records by one of their fields.
function ObjetTri() {}

ObjetTri.comparer = function (a, b) {
  if (a === b) {
    return 0;
  }
  if (typeof a === "string" && typeof b === "string") {
    return a.localeCompare(b);
  }
  return a < b ? -1 : 1;
};

// A sorted copy; aDirection EGenreDirection.Croissant (default) or Decroissant.
ObjetTri.trier = function (aTableau, aChamp, aDirection) {
  var LSens = aDirection === EGenreDirection.Decroissant ? -1 : 1;
  return (aTableau || []).slice().sort(function (a, b) {
    return LSens * ObjetTri.comparer(a[aChamp], b[aChamp]);
  });
};
