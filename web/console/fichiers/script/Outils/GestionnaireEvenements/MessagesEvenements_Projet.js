// The messages that the library publishes on an events manager.
var MessagesEvenements_Projet = {
  // A call to the server starts, ends, fails.
  AppelDebut: "projet.appel.debut",
  AppelFin: "projet.appel.fin",
  AppelErreur: "projet.appel.erreur",
  // A callback raised: the event's data holds the exception.
  ExceptionCallback: "projet.callback.exception"
};
