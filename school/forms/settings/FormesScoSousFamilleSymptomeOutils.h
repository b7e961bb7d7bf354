// What the units of the stored forms of the sub-families, sub-items,
// sub-subjects, statuses, structures, internships and medical symptoms
// share: the reference of a stored field, the declaration of a table with
// one current form, the since-version of 20 and the look-up of a
// predefined article by its origin or its label.
#pragma once

#include <array>
#include <cstdint>

#include "foundation/noyau/Chaine.h"
#include "foundation/noyau/ChainesRessources.h"
#include "school/forms/core/FormeStockee.h"
#include "school/forms/core/FormeStockeeArticlesInitiaux.h"
#include "school/forms/core/NetXiScoType.h"

namespace tessaron {

namespace sous_famille_symptome {

inline TReferenceStockee Ref(const char16_t* AIdent, const char16_t* ANumero, const TClasse& ACible,
                             bool AObligatoire = false) {
  return {
      .ChampIdent = AIdent, .ChampNumero = ANumero, .Cible = &ACible, .Obligatoire = AObligatoire};
}

// The declaration of a table with one current form and no older one.
inline TDeclarationTableStockee Simple(const char16_t* ANom, const TClasse& AClasse,
                                       TNetBase::TConstructeurNetXi AForme,
                                       std::array<TypeVersion, 4> ADepuis) {
  TDeclarationTableStockee r;
  r.Nom = ANom;
  r.ClasseTable = &AClasse;
  r.FormeCourante = AForme;
  r.Depuis = ADepuis;
  return r;
}

const TypeVersion V20{20, 0, 0, 0};

// Gives article ANumero of t the origin AOrigine (a failure traced).
template <class T, class TOrigine>
void DonnerOrigine(TXiClientServeur<T>* t, uint32_t ANumero, TOrigine AOrigine) {
  try {
    T r;
    if (!t->Lire(ANumero, r)) return;
    r.OrigineCreation = AOrigine;
    t->Modifier(ANumero, r);
  } catch (...) {
    TracerEchecArticleInitial(t, AOrigine, MessageDe(std::current_exception(), u"?"));
  }
}

// The first article of t with that origin, or that label among the users'
// (origin 0); 0 for none.
template <class T>
uint32_t ChercherOrigineOuLibelle(TXiClientServeur<T>* t, int64_t AOrigine, const UString& ALibelle,
                                  bool AParLibelle, bool& AParOrigine) {
  uint32_t LParLibelle = 0;
  T r;
  AParOrigine = false;
  for (int32_t i = 1; i <= t->NbArticles(); ++i) {
    const uint32_t n = t->NumeroDeRang(i);
    if (!t->Lire(n, r)) continue;
    if (r.OrigineCreation == AOrigine) {
      AParOrigine = true;
      return n;
    }
    if (AParLibelle && LParLibelle == 0 && r.OrigineCreation == 0 && r.Libelle == ALibelle)
      LParLibelle = n;
  }
  return LParLibelle;
}

}  // namespace sous_famille_symptome

}  // namespace tessaron
