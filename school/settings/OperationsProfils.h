// What the staff's and the teachers' rights profiles services declare
// alike: the whole-record write that keeps a predefined profile what it is
// (its origin and label), the label's setter (refused on a predefined
// profile), the automatic disconnection and its array variant (a
// predefined profile takes it too; the scalar form names its values
// AActive and ADelai, the array form ADeconnexionAuto and
// ADelaiDeconnexion), and the deletion and its array variant after the
// hook that moves the holders. Main thread only.
#pragma once

#include <cstdint>
#include <vector>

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

// A whole-record write never turns a predefined profile (an origin other
// than AUtilisateur) into a user's one, which could then be renamed or
// deleted.
template <class TEnregistrement, auto AUtilisateur>
void GarderPredefini(TAppelDeclare& a) {
  TEnregistrement s;
  a.Table->LireArticle(a.Numero, &s);
  if (s.OrigineCreation == AUtilisateur) return;
  auto& r = *static_cast<TEnregistrement*>(a.Enregistrement);
  r.OrigineCreation = s.OrigineCreation;
  r.Libelle = s.Libelle;
}

// The operations above; AModifier names the whole-record write.
template <class TEnregistrement, auto AUtilisateur>
std::vector<TOperationDeclaree> OperationsCommunesProfils(const char16_t* AModifier,
                                                          const THookDeclare& ALiberer) {
  using enum TypeOperationDeclaree;
  return {
      {.Methode = AModifier,
       .Genre = ModificationSurModele,
       .ControlerParDefaut = false,
       .Avant = &GarderPredefini<TEnregistrement, AUtilisateur>},
      {.Methode = u"ModifierLibelle", .Genre = Modification},
      {.Methode = u"ModifierOptionsDeconnexionAutomatique",
       .Genre = Modification,
       .ControlerParDefaut = false,
       .Remplacer = &ModifierDeconnexionAutomatique<TEnregistrement>},
      {.Methode = u"ModifierOptionsDeconnexionAutomatiqueTableau",
       .Genre = Modification,
       .Tableau = true,
       .ControlerParDefaut = false,
       .Remplacer = &ModifierDeconnexionAutomatique<TEnregistrement>},
      {.Methode = u"Supprimer", .Genre = Suppression, .Avant = ALiberer},
      {.Methode = u"SupprimerTableau", .Genre = Suppression, .Tableau = true, .Avant = ALiberer}};
}

}  // namespace tessaron::service_autorisations
