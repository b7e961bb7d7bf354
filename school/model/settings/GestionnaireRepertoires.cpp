// Lookup of the directory manager in the service locator.
#include "school/model/settings/GestionnaireRepertoires.h"

#include "foundation/objets/DictionnaireExtensions.h"

namespace tessaron {

bool ObtenirGestionnaireRepertoire(IPtr<IGestionnaireRepertoire>& AGestionnaire) {
  // The out parameter is assigned before the result is known, so a failed lookup also overwrites
  // whatever pointer the caller passed in; nothing from an earlier call survives.
  AGestionnaire = GetExtensionTypee<IGestionnaireRepertoire>();
  return AGestionnaire != nullptr;
}

UString RepertoireDuGestionnaire(const UString& ACle) {
  IPtr<IGestionnaireRepertoire> LGestionnaire;
  UString r;
  if (ObtenirGestionnaireRepertoire(LGestionnaire)) LGestionnaire->GetRepertoire(ACle, r);
  return r;
}

}  // namespace tessaron
