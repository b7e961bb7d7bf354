// The server's steps for the next-year preparation file and the previous
// years' bases: both managers read their folders from the folder manager
// (step 12); the previous years fall back on "AnneePrecedente" of the
// execution context's folder, else of the data folder, and read their
// stored bases through auxiliary bases (dates of the school year, older
// bases converted). Also the recorder of the kind of base each connection
// works on (the stream handlers tell it), which the network server keeps.
#include "foundation/noyau/Exceptions.h"
#include "foundation/objets/DictionnaireExtensions.h"
#include "foundation/serialisation/InformationApplication.h"
#include "invocation/Interlocuteur.h"
#include "network/CvServeur.h"
#include "network/I_Serveur.h"
#include "school/files/FluxNetBaseFichiers.h"
#include "school/files/InstanciateurBaseAuxiliaire.h"
#include "server/EtapesServeur.h"
#include "server/GestionBasesAnneesPrecedentes.h"
#include "server/ImplServiceBasesAnneesPrecedentes.h"
#include "server/LecteurBaseAnneePrecedente.h"
#include "server/ServicesAdministrationServeur.h"
#include "service/application/ContexteExecution.h"
#include "service/base/ListeNetBases.h"

namespace tessaron {

namespace {

// The kind of base a connection works on, recorded by the network server
// registered at the time of the call (nothing without one).
class TGestionBaseDemandeeConnexionServeur : public TObjetInterfacable,
                                             public virtual IGestionBaseDemandeeConnexion {
 public:
  TS_CLASSE(TGestionBaseDemandeeConnexionServeur, TObjetInterfacable)
  TS_INTERFACES(IGestionBaseDemandeeConnexion)
  TGestionBaseDemandeeConnexionServeur() : TObjetInterfacable(true) {}
  void GestionGenreBaseDemandee(int32_t AIdentConnexion, TypeGenreBaseDemandeePourConnexion AGenre,
                                const UString& ANom) override {
    // Both kinds list the same bases in the same order.
    static_assert(static_cast<int>(GBDPC_BaseSauvegarde) == static_cast<int>(GBD_BaseSauvegarde));
    if (IPtr<IServeur> s = GetExtensionTypee<IServeur>())
      s->GestionGenreBaseDemandee(AIdentConnexion, static_cast<TypeGenreBaseDemandee>(AGenre),
                                  ANom);
  }
};

}  // namespace

IPtr<IInterface> TEtapesServeur::CreerGestionBaseDemandeeConnexion(TRiruzuzeridErizediRaz&) {
  return Nouveau<TGestionBaseDemandeeConnexionServeur>();
}

IPtr<IInterface> TEtapesServeur::CreerGestionBasePreparationAnneeSuivante(TRiruzuzeridErizediRaz&) {
  return Nouveau<TGestionBasePreparationAnneeSuivante>(
      GetExtensionTypee<IGestionnaireRepertoire>());
}

// The descriptions of the file streams, before their handlers (step 31).
IPtr<IInterface> TEtapesServeur::DeclarerInfosFluxFichiers(TRiruzuzeridErizediRaz&) {
  tessaron::DeclarerInfosFluxFichiers();
  return nullptr;
}

IPtr<IInterface> TEtapesServeur::CreerGestionBasesAnneesPrecedentes(TRiruzuzeridErizediRaz& A) {
  UString LRepli;
  if (A.FContexte) LRepli = A.FContexte->GetRepertoire();
  if (LRepli.empty() && A.FInformation) LRepli = A.FInformation->GetRepertoireDonnees();
  // The stored bases are read through auxiliary bases of the list of open
  // bases (a fresh instanciator at each read when the list has none yet).
  IPtr<IInstanciateurBase> LAuxiliaire;
  try {
    LAuxiliaire = InstanciateurBaseAuxiliaire();
  } catch (const Exception&) {
  }
  auto LLecteur =
      Nouveau<TLecteurBaseAnneePrecedenteSco>(LAuxiliaire, Nouveau<TInfosAnneeScolaireSco>());
  return Nouveau<TGestionBasesAnneesPrecedentes>(
      A.FInformation ? A.FInformation->GetVersion() : TypeVersion(), LLecteur,
      GetExtensionTypee<IGestionBasePreparationAnneeSuivante>(),
      GetExtensionTypee<IGestionnaireRepertoire>(), LRepli);
}

// The previous years' bases service on the clients' interlocutor (1).
IPtr<IInterface> TEtapesServeur::PublierServiceBasesAnneesPrecedentes(TRiruzuzeridErizediRaz&) {
  IPtr<IGestionnaireInterlocuteurs> g = GetGestionnaireInterlocuteurs();
  IPtr<IGestionBasesAnneesPrecedentes> LGestion =
      GetExtensionTypee<IGestionBasesAnneesPrecedentes>();
  IPtr<IInterlocuteur> i;
  if (g && LGestion && g->ChercherInterlocuteur(KIdentInterlocuteurCommandesModification, i) && i)
    CreerServiceBasesAnneesPrecedentes(i->GetListeProxies(), LGestion);
  return nullptr;
}

}  // namespace tessaron
