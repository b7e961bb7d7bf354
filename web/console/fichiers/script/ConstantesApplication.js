// The console's constants, shared by its pages.
var ConstantesApplication = {
  // The console's web space.
  espace: 0,
  nomEspace: "AdministrationServeur",
  // The base upload: the form posts its file as "fichier" and an empty
  // "NomFichier" to "uploadfichier"; the answer is "1|" + the stored path
  // or "0|" + the failure's message.
  upload: {adresse: "uploadfichier", champFichier: "fichier", champNom: "NomFichier", succes: "1", separateur: "|"},
  // The super-user's password: 8 to 32 characters.
  motDePasseSPR: {longueurMin: 8, longueurMax: 32},
  // Time given to one call of a web service, in milliseconds.
  delaiAppel: 120000
};
