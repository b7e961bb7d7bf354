// The automatic disconnection of a rights profile, staff's or teachers':
// the hook both profile services declare for ModifierOptionsDeconnexion-
// Automatique and its array variant (the scalar form names its values
// AActive and ADelai, the array form ADeconnexionAuto and
// ADelaiDeconnexion). A predefined profile takes it too. Main thread only.
#pragma once

#include <cstdint>

#include "database/XiObj.h"
#include "school/base/BaseXiSco.h"
#include "school/frame/ServiceDeclare.h"

namespace tessaron::service_autorisations {

// The value of the first of the two names the call has.
template <class V>
const V& ValeurNommee(const TAppelDeclare& a, const char16_t* ANom, const char16_t* AAutre) {
  if (void* v = a.Parametre(ANom)) return *static_cast<const V*>(v);
  return *static_cast<const V*>(a.Parametre(AAutre));
}

// "Article inexistant" for a number that is no profile.
template <class TEnregistrement>
void ModifierDeconnexionAutomatique(TAppelDeclare& a) {
  TCustomXi::VerifierArticleExiste(a.Table, a.Numero, false);
  TEnregistrement r;
  a.Table->LireArticle(a.Numero, &r);
  r.DeconnexionAuto = ValeurNommee<bool>(a, u"AActive", u"ADeconnexionAuto");
  r.DelaiDeconnexion = ValeurNommee<uint32_t>(a, u"ADelai", u"ADelaiDeconnexion");
  a.Table->Modifier(a.Numero, &r);
}

}  // namespace tessaron::service_autorisations
