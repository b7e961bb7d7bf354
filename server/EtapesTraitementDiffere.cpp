// The server application's steps of deferred processing: the queue
// (Initialiser 25), the server pilot (Initialiser 34), the restore of
// archives over the queue (Initialiser 36) and the check of connected
// clients before stopping (Demarrer 10).
#include "database/BaseXiUTI.h"
#include "database/NetBase.h"
#include "foundation/noyau/CasseAscii.h"
#include "foundation/objets/DictionnaireExtensions.h"
#include "foundation/systeme/CvPath.h"
#include "invocation/GestionUtilisateurConnecte.h"
#include "network/CvServeur.h"
#include "school/files/GestionBaseUtilisateurs.h"
#include "school/files/GestionnaireNetBaseAffichee.h"
#include "school/files/ListeNetBases.h"
#include "school/tasks/ExploitationArchiveServeur.h"
#include "server/ControleurClientsConnectesAvantDesactivation.h"
#include "server/EtapesServeur.h"
#include "server/PilotageServeur.h"
#include "service/application/TraitementDiffere.h"

namespace tessaron {

namespace {

UString ETDBaseEnService() {
  IPtr<IListeNetBasesEtendue> l = ExtensionListeNetBases();
  TNetBase* b = l ? l->GetNetBase(0) : nullptr;
  return b ? b->GetChemin() : UString();
}

// The restore's opening of a base: read through the displayed-base manager
// (renamed ANouveauNom when given, never over an existing file).
TypeResultatOuvertureBase ETDOuvrirBase(const UString& ABase, const UString& ANouveauNom) {
  TBaseXi* LBase = nullptr;
  UString LTraces;
  try {
    switch (LireBaseAffichee(ABase, Nouveau<TIHMGestionFichierADistance>(), ANouveauNom,
                             TypeOptionsLireBase{}, LBase, LTraces)) {
      case 0:
        return TypeResultatOuvertureBase::Ouverte;
      case 1:
        return TypeResultatOuvertureBase::Illisible;
      default:
        return TypeResultatOuvertureBase::Echec;
    }
  } catch (...) {
    return TypeResultatOuvertureBase::Illisible;
  }
}

}  // namespace

IPtr<IInterface> TEtapesServeur::CreerGestionTraitementDiffere(TRiruzuzeridErizediRaz&) {
  return Nouveau<TGestionTraitementDiffere>();
}

IPtr<IInterface> TEtapesServeur::CreerPilotageServeur(TRiruzuzeridErizediRaz& A) {
  return Nouveau<TPilotageServeur>(
      CreerBaseEnServicePiloteeServeur(),
      CreerControleServiceServeurDonnees([&A] { return A.FServeurReseau; }),
      GetGestionTraitementDiffere());
}

IPtr<IInterface> TEtapesServeur::CreerControleurClientsConnectes(TRiruzuzeridErizediRaz& A) {
  if (!A.FServeurReseau) return nullptr;
  return Nouveau<TControleurClientsConnectesAvantDesactivationScoServeur>(
      IPtr<IServeur>(A.FServeurReseau),
      TSingletonDictionnaireExtensions::GetExtension(IGestionBaseUtilisateurs::IID));
}

IPtr<IInterface> TEtapesServeur::CreerGestionExploitationArchive(TRiruzuzeridErizediRaz& A) {
  TypeContexteExploitationArchive c;
  c.ServeurActif = [&A] { return A.FServeurReseau && A.FServeurReseau->EstActif(); };
  c.BaseOuverte = &ETDBaseEnService;
  c.BaseVieScolaire = [] {
    return MinusculesAscii(TPath::ExtractFileExt(ETDBaseEnService())) == u".qrv";
  };
  c.Differer = [](const IPtr<ITraitementDiffere>& ATraitement) {
    if (IPtr<IGestionTraitementDiffere> g = GetGestionTraitementDiffere()) g->Differer(ATraitement);
  };
  c.OuvrirBase = &ETDOuvrirBase;
  return Nouveau<TGestionExploitationArchiveServeur>(std::move(c));
}

}  // namespace tessaron
