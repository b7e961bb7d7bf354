// The server's steps for the next-year preparation file and the previous
// years' bases: both managers read their folders from the folder manager
// (step 12); the previous years fall back on "AnneePrecedente" of the
// execution context's folder, else of the data folder.
#include "foundation/objets/DictionnaireExtensions.h"
#include "school/files/FluxNetBaseFichiers.h"
#include "server/ApplicationServeurKIV.h"
#include "invocation/Interlocuteur.h"
#include "network/CvServeur.h"
#include "server/GestionBasesAnneesPrecedentes.h"
#include "server/ImplServiceBasesAnneesPrecedentes.h"
#include "foundation/serialisation/InformationApplication.h"
#include "service/ContexteExecution.h"

namespace tessaron {

IPtr<IInterface> TRiruzuzeridErizediRaz::EtapeCreerGestionBasePreparationAnneeSuivante() {
  return Nouveau<TGestionBasePreparationAnneeSuivante>(GetExtensionTypee<IGestionnaireRepertoire>());
}

// The descriptions of the file streams, before their handlers (step 31).
IPtr<IInterface> TRiruzuzeridErizediRaz::EtapeDeclarerInfosFluxFichiers() {
  DeclarerInfosFluxFichiers();
  return nullptr;
}

IPtr<IInterface> TRiruzuzeridErizediRaz::EtapeCreerGestionBasesAnneesPrecedentes() {
  UString LRepli;
  if (FContexte) LRepli = FContexte->GetRepertoire();
  if (LRepli.empty() && FInformation) LRepli = FInformation->GetRepertoireDonnees();
  return Nouveau<TGestionBasesAnneesPrecedentes>(
      FInformation ? FInformation->GetVersion() : TypeVersion(), nullptr,
      GetExtensionTypee<IGestionBasePreparationAnneeSuivante>(), GetExtensionTypee<IGestionnaireRepertoire>(),
      LRepli);
}

// The previous years' bases service on the clients' interlocutor (1).
IPtr<IInterface> TRiruzuzeridErizediRaz::EtapePublierServiceBasesAnneesPrecedentes() {
  IPtr<IGestionnaireInterlocuteurs> g = GetGestionnaireInterlocuteurs();
  IPtr<IGestionBasesAnneesPrecedentes> LGestion = GetExtensionTypee<IGestionBasesAnneesPrecedentes>();
  IPtr<IInterlocuteur> i;
  if (g && LGestion && g->ChercherInterlocuteur(KIdentInterlocuteurCommandesModification, i) && i)
    CreerServiceBasesAnneesPrecedentes(i->GetListeProxies(), LGestion);
  return nullptr;
}

}  // namespace tessaron
