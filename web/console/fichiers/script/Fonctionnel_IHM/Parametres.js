// The console's fixed values.
var Parametres = {
  // Bounds of the super-user's password (the server checks them again).
  LongueurMinMotDePasseSPR: 8,
  LongueurMaxMotDePasseSPR: 32,
  // Extensions of the files the upload accepts.
  ExtensionsBases: ["sco", "hsco", "qrv", "hqrv", "sauv", "zip", "arch"],
  CategorieJournal: "HIST",
  // Folder of the current base, in the paths the server gives.
  CodeBaseCourante: "|BASECOURANTE|"
};
