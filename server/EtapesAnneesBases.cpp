// The server's steps for the next-year preparation file and the previous
// years' bases: both managers read their folders from the folder manager
// (step 12); the previous years fall back on "AnneePrecedente" of the
// execution context's folder, else of the data folder.
#include "foundation/objets/DictionnaireExtensions.h"
#include "server/ApplicationServeurKIV.h"
#include "server/GestionBasesAnneesPrecedentes.h"
#include "foundation/serialisation/InformationApplication.h"
#include "service/ContexteExecution.h"

namespace tessaron {

IPtr<IInterface> TRiruzuzeridErizediRaz::EtapeCreerGestionBasePreparationAnneeSuivante() {
  return Nouveau<TGestionBasePreparationAnneeSuivante>(GetExtensionTypee<IGestionnaireRepertoire>());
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

}  // namespace tessaron
