// The server's start-up step of the backup and archive administration
// (Initialiser 23), over the list of open bases and the application's
// multicast manager.
#include "school/files/ListeNetBases.h"
#include "server/AdminGestionArchivageSauvegarde.h"
#include "server/EtapesServeur.h"

namespace tessaron {

IPtr<IInterface> TEtapesServeur::CreerAdminGestionArchivageSauvegarde(TRiruzuzeridErizediRaz& A) {
  return Nouveau<TAdminServeurGestionArchivageSauvegarde>(&A.GestionnaireEvenements(),
                                                          IPtr<IListeNetBases>(A.FListeNetBases));
}

}  // namespace tessaron
