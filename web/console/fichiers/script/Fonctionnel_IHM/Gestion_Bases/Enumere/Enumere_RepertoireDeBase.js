// The folder categories of the bases, as GetBases names them.
var EGenreRepertoireDeBase = {
  Sauvegarde: "CATSAUVEGARDE",
  Archivage: "CATARCHIVAGE",
  Telechargement: "CATTELECHARGEMENT",
  AnciennesBases: "CATANCIENNESBASESDETRAVAIL"
};
