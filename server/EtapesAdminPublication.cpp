// The server's start-up steps of the publication administration: the
// administration itself (Initialiser 21), the super user's password file
// (Initialiser 28), then the base-file administration and the SOAP
// publication adapter (Demarrer 17, in that order).
#include "foundation/objets/AdminJournal.h"
#include "foundation/objets/DictionnaireExtensions.h"
#include "network/I_Serveur.h"
#include "protocol/ParametresConnexionServeur.h"
#include "school/files/AuxSWGestionFichierBaseCustomSco.h"
#include "school/files/GestionBaseDemarrageServeur.h"
#include "school/files/ModuleScoServeurDonnees.h"
#include "school/model/settings/GestionnaireRepertoires.h"
#include "server/AdminServeurPublication.h"
#include "server/EtapesServeur.h"
#include "server/FichierMDPSPR.h"
#include "service/administration/ParametresServiceWebAdmin.h"

namespace tessaron {

// Without a data server (its module failed) the administration is not made.
// Its super-user check is not among the data server's checks yet: a new
// server, whose supervisor has no password until the console gives one,
// goes into service at its first start.
IPtr<IInterface> TEtapesServeur::CreerAdminServeurPublication(TRiruzuzeridErizediRaz& A) {
  IPtr<IServeur> LServeur = GetExtensionTypee<IServeur>();
  if (!LServeur) return nullptr;
  auto LAdmin = Nouveau<TAdminServeurPublicationSco>(
      A.FInformation, LServeur, GetExtensionTypee<IStockageParametresConnexionServeur>(),
      GetExtensionTypee<IAdminJournalEvenement>(),
      GetExtensionTypee<IGestionBaseDemarrageServeur>(),
      TAdminServeurPublication::TEstServiceInstalle(),
      TAdminServeurPublicationSco::TSourceBaseUtilisateurs(), false);
  LAdmin->SetRechargerDerniereBase(true);
  return LAdmin;
}

IPtr<IInterface> TEtapesServeur::CreerFichierMDPSPR(TRiruzuzeridErizediRaz& A) {
  return Nouveau<TFichierMDPSPRPourServiceNTServeur>(
      A.FInformation, GetExtensionTypee<IServeur>(),
      GetExtensionTypee<IGestionParametresServiceWebAdmin>());
}

IPtr<IInterface> TEtapesServeur::CreerAuxSWGestionFichierBase(TRiruzuzeridErizediRaz& A) {
  IPtr<IActiviteServeurDonnees> LActivite;
  if (A.FModule) LActivite = Nouveau<TActiviteModuleServeurDonnees>(*A.FModule);
  return Nouveau<TAuxSWGestionFichierBaseCustomSco>(GetExtensionTypee<IGestionnaireRepertoire>(),
                                                    LActivite,
                                                    GetExtensionTypee<IAdminJournalEvenement>());
}

IPtr<IInterface> TEtapesServeur::CreerAuxSWPublicationServeur(TRiruzuzeridErizediRaz&) {
  return Nouveau<TAuxSWPublicationServeur>();
}

}  // namespace tessaron
