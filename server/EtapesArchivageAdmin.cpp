// The server's start-up step of the backup and archive administration
// (Initialiser 23), over the list of open bases and the application's
// multicast manager.
#include "server/AdminGestionArchivageSauvegarde.h"
#include "server/ApplicationServeurKIV.h"
#include "school/files/ListeNetBases.h"

namespace tessaron {

IPtr<IInterface> TRiruzuzeridErizediRaz::EtapeCreerAdminGestionArchivageSauvegarde() {
  return Nouveau<TAdminServeurGestionArchivageSauvegarde>(&GestionnaireEvenements(),
                                                          IPtr<IListeNetBases>(FListeNetBases));
}

}  // namespace tessaron
