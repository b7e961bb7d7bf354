// The rooms table.
#include "school/model/structure/TableSco_Salle.h"

#include <algorithm>

namespace tessaron {

// --- TXiSalle_Base

TXiSalle_Base::TXiSalle_Base(TXiSite* ASites) : TXiSco<TypeSalle>(1), FSites(ASites) {
  FIndexNom = CreerIndex(true, {u"Nom"});
  // The leading ! reverses the order of the flag, which puts the extracted rooms before the
  // others.
  FIndexExtraiteNom = CreerIndex(false, {u"!EstExtraite", u"Nom"});
  FIndexSite = CreerIndex(false, {u"NumeroSite"});
}

void TXiSalle_Base::DeclarerReferencements() {
  TXiSco<TypeSalle>::DeclarerReferencements();
  if (FSites) DeclarerReference({u"NumeroSite"}, FSites, false);
}

// --- TXiSalle

TXiSalle::TXiSalle(TXiSite* ASites) : TXiSalle_Base(ASites) {}

void TXiSalle::ValeursParDefaut(TypeSalle& AEnregistrement) {
  TXiSalle_Base::ValeursParDefaut(AEnregistrement);
  // The record itself starts at 0 occurrences, the value GetNombreDOccurences also gives for an
  // absent room.
  AEnregistrement.NombreDOccurences = 1;
  AEnregistrement.NumeroSite = Sites() ? Sites()->NumeroSitePrincipal() : 0;
}

bool TXiSalle::PeutModifier(uint32_t ANumero) {
  // The designated number is refused first; the other rooms still have to pass the rule of the
  // base class.
  return !EstNumeroDesigne(ANumero) && TXiSalle_Base::PeutModifier(ANumero);
}

bool TXiSalle::PeutSupprimer(uint32_t ANumero) {
  return !EstNumeroDesigne(ANumero) && TXiSalle_Base::PeutSupprimer(ANumero);
}

uint32_t TXiSalle::ChercherSalleParNom(UStringView ANom) {
  TypeSalle LCle;
  LCle.Nom = UString(ANom);
  // The index on the name is unique, so at most one room can match.
  return IndexNom()->Chercher(&LCle, 0);
}

std::vector<uint32_t> TXiSalle::ListerSallesDeSite(uint32_t ASite) {
  TypeSalle LCle;
  LCle.NumeroSite = ASite;
  return IndexSite()->ChercherNumeros(&LCle, 1);
}

std::vector<uint32_t> TXiSalle::ListerSallesReelles() {
  std::vector<uint32_t> r = IndexNom()->ListeNumeros();
  // The empty room is an ordinary row of the name index and must be taken out by its number. When
  // none is designated the list is left whole; the erasure keeps the name order.
  if (const uint32_t v = NumeroSalleVide()) std::erase(r, v);
  return r;
}

bool TXiSalle::EstSalleMultiple(uint32_t ANumero) const {
  // An absent room has 0 occurrences and is therefore not multiple; neither is a room with exactly
  // 1.
  return GetNombreDOccurences(ANumero) > 1;
}

UString TXiSalle::GetNom(uint32_t ANumero) const {
  const TypeSalle* r = TrouverArticle(ANumero);
  return r ? r->Nom : UString();
}

uint32_t TXiSalle::GetNumeroSite(uint32_t ANumero) const {
  const TypeSalle* r = TrouverArticle(ANumero);
  // The result 0 does not tell an absent room from one whose site is 0; ArticleExiste does.
  return r ? r->NumeroSite : 0;
}

uint32_t TXiSalle::GetCapacite(uint32_t ANumero) const {
  const TypeSalle* r = TrouverArticle(ANumero);
  return r ? r->Capacite : 0;
}

int32_t TXiSalle::GetNombreDOccurences(uint32_t ANumero) const {
  const TypeSalle* r = TrouverArticle(ANumero);
  return r ? r->NombreDOccurences : 0;
}

}  // namespace tessaron
