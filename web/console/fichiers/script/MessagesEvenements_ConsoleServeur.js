// The events of the console's parts (GEvenementsConsole).
var EMessagesEvenementsConsole = {
  // The server's state may have changed: the header reads it again.
  EtatServeurModifie: "EtatServeurModifie",
  // The header read a new state (the ObjetInfoBaseChargee is given).
  InfosBaseChargee: "InfosBaseChargee",
  // Bases were added, replaced or deleted.
  BasesModifiees: "BasesModifiees",
  // The administration journal received an event.
  JournalModifie: "JournalModifie"
};
