// The port ArchivageSauvegarde of the administration web services: one method per
// operation (WS_Administration):
// GWSArchivageSauvegarde.<Operation>(parameters..., surSucces, surErreur).
function WSArchivageSauvegarde() {
  WS_Administration.call(this, "ArchivageSauvegarde", [
    "Reinitialiser", "GetInfos", "SetInfosSauvegarde", "VerifierRepertoireSauvegarde",
    "LancerSauvegardeManuelle", "SetInfosArchivage", "VerifierRepertoireArchivage",
    "LancerArchivageManuel", "SetModeleActif", "SetModeleArchivage", "SetModeleSauvegarde",
    "LancerArchivageSpecial"
  ]);
}

MethodesObjet.heriter(WSArchivageSauvegarde, WS_Administration);

var GWSArchivageSauvegarde = new WSArchivageSauvegarde();
