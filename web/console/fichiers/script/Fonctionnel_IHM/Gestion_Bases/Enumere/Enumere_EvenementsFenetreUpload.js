// Events of the base upload.
var EGenreEvenementFenetreUpload = {
  Succes: "uploadSucces",
  Echec: "uploadEchec"
};
