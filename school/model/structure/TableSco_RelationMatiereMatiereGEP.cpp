// The links of the base's subjects with the national subjects.
#include "school/model/structure/TableSco_RelationMatiereMatiereGEP.h"

namespace tessaron {

namespace {

// Without the blanks and control characters of both ends.
UStringView SansBlancsMatiereGEP(UStringView ATexte) {
  while (!ATexte.empty() && ATexte.front() <= u' ') ATexte.remove_prefix(1);
  while (!ATexte.empty() && ATexte.back() <= u' ') ATexte.remove_suffix(1);
  // The result is a view into the caller's text, not a copy, so it must not outlive that text. A
  // text made only of blanks gives an empty view, and the empty test comes first in each loop
  // because front and back need a character.
  return ATexte;
}

}  // namespace

TXiRelationMatiereMatiereGEP_Base::TXiRelationMatiereMatiereGEP_Base(TXiMatiere* AMatieres,
                                                                     TXiMatiereGEP* AMatieresGEP)
    : FMatieres(AMatieres), FMatieresGEP(AMatieresGEP) {
  // The two indexes hold the same pair in both orders, so that the links can be listed from either
  // side.
  FIndexMatiereMatiereGEP = CreerIndex(true, {u"NumeroMatiere", u"NumeroMatiereGEP"});
  FIndexMatiereGEPMatiere = CreerIndex(true, {u"NumeroMatiereGEP", u"NumeroMatiere"});
}

void TXiRelationMatiereMatiereGEP_Base::DeclarerReferencements() {
  TXiSco<TypeRelationMatiereMatiereGEP>::DeclarerReferencements();
  if (FMatieres) DeclarerReference({u"NumeroMatiere"}, FMatieres, false);
  // This reference is passed true because a link may outlive its national subject and then holds
  // 0, while a link must keep its subject.
  if (FMatieresGEP) DeclarerReference({u"NumeroMatiereGEP"}, FMatieresGEP, true);
}

uint32_t TXiRelationMatiereMatiereGEP::GetNumeroRelation(uint32_t AMatiere, uint32_t AMatiereGEP) {
  TypeRelationMatiereMatiereGEP LCle;
  LCle.NumeroMatiere = AMatiere;
  LCle.NumeroMatiereGEP = AMatiereGEP;
  return IndexMatiereMatiereGEP()->Chercher(&LCle, 2);
}

TCardinalDynArray TXiRelationMatiereMatiereGEP::ListerParMatiere(uint32_t AMatiere) {
  TypeRelationMatiereMatiereGEP LCle;
  LCle.NumeroMatiere = AMatiere;
  return IndexMatiereMatiereGEP()->ChercherNumeros(&LCle, 1);
}

TCardinalDynArray TXiRelationMatiereMatiereGEP::ListerParMatiereGEP(uint32_t AMatiereGEP) {
  TypeRelationMatiereMatiereGEP LCle;
  LCle.NumeroMatiereGEP = AMatiereGEP;
  return IndexMatiereGEPMatiere()->ChercherNumeros(&LCle, 1);
}

TCardinalDynArray TXiRelationMatiereMatiereGEP::ListerMatieresGEP(uint32_t AMatiere) {
  TCardinalDynArray r;
  // One entry is added per link, zeros included, so callers must test each number before using it.
  for (uint32_t n : ListerParMatiere(AMatiere)) r.push_back(Article(n).NumeroMatiereGEP);
  return r;
}

uint32_t TXiRelationMatiereMatiereGEP::GetMatiereGEPDansEtablissement(uint32_t AMatiere,
                                                                      uint32_t AEtablissement) {
  if (!MatieresGEP()) return 0;
  for (uint32_t g : ListerMatieresGEP(AMatiere)) {
    // A link with 0 and a number that finds no record are both passed over, and the search goes on
    // with the next link.
    const TypeMatiereGEP* r = g ? MatieresGEP()->TrouverArticle(g) : nullptr;
    if (r && r->NumeroEtablissementBase == AEtablissement) return g;
  }
  return 0;
}

uint32_t TXiRelationMatiereMatiereGEP::GetRelationDansEtablissement(uint32_t AMatiere,
                                                                    uint32_t AEtablissement) {
  const uint32_t g = GetMatiereGEPDansEtablissement(AMatiere, AEtablissement);
  // The test on g matters: a link holding 0 can exist for the subject, and searching with 0 could
  // return it instead of reporting that nothing was found.
  return g ? GetNumeroRelation(AMatiere, g) : 0;
}

uint32_t TXiRelationMatiereMatiereGEP::GetMatiereDeMatiereGEP(uint32_t AMatiereGEP) {
  const TCardinalDynArray LRelations = ListerParMatiereGEP(AMatiereGEP);
  if (LRelations.empty()) return 0;
  // The links are read from the index that orders them by subject number within a national
  // subject, so this fallback is the lowest linked number.
  const uint32_t LPremiere = Article(LRelations.front()).NumeroMatiere;
  const TypeMatiereGEP* g = MatieresGEP() ? MatieresGEP()->TrouverArticle(AMatiereGEP) : nullptr;
  // With no national record or no subjects table there is nothing to compare, and the first linked
  // subject is the answer.
  if (!g || !Matieres()) return LPremiere;
  const UStringView LCode = SansBlancsMatiereGEP(g->Code);
  const UStringView LLibelle = SansBlancsMatiereGEP(g->Libelle);
  uint32_t LCandidate = 0;
  for (uint32_t n : LRelations) {
    const uint32_t m = Article(n).NumeroMatiere;
    const TypeMatiere* r = Matieres()->TrouverArticle(m);
    // Codes must be equal before labels are looked at, so a matching label under another code
    // counts for nothing.
    if (!r || SansBlancsMatiereGEP(r->Code) != LCode) continue;
    if (SansBlancsMatiereGEP(r->Libelle) == LLibelle) return m;
    // Each later match on code alone replaces the earlier one, but the loop goes on because a full
    // match may still follow. With linked subjects 4, 7 and 9 where only 7 and 9 share the code,
    // the result is 9, or 7 if its label matches too; if no code matches, it is 4.
    LCandidate = m;
  }
  return LCandidate ? LCandidate : LPremiere;
}

}  // namespace tessaron
