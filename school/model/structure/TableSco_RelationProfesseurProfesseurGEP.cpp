// The links of the base's teachers with the persons of the staging data.
#include "school/model/structure/TableSco_RelationProfesseurProfesseurGEP.h"

#include "foundation/noyau/ComparaisonLocale.h"

namespace tessaron {

// Links teachers to persons of the staging data and answers questions about those links in both
// directions. Most searches go through the two indexes created by the constructor; the
// establishment tests then read each linked person's record to learn where that person belongs. A
// link can remain after its person has gone, so the methods that read these records handle a
// number of 0 or a missing record.
TXiRelationProfesseurProfesseurGEP_Base::TXiRelationProfesseurProfesseurGEP_Base(
    TXiClientServeur_* AProfesseurs, TXiProfesseurGEP* AProfesseursGEP)
    : FProfesseurs(AProfesseurs), FProfesseursGEP(AProfesseursGEP) {
  // This index is not unique, so several teachers may be linked to one person; only the exact pair
  // below cannot repeat.
  FIndexProfesseurGEP = CreerIndex(false, {u"NumeroProfesseurGEP"});
  FIndexProfesseurProfesseurGEP = CreerIndex(true, {u"NumeroProfesseur", u"NumeroProfesseurGEP"});
}

void TXiRelationProfesseurProfesseurGEP_Base::DeclarerReferencements() {
  TXiSco<TypeRelationProfesseurProfesseurGEP>::DeclarerReferencements();
  if (FProfesseurs) DeclarerReference({u"NumeroProfesseur"}, FProfesseurs, false);
  // Passed true because the person's number may become empty while the link stays; the teacher's
  // number may not.
  if (FProfesseursGEP) DeclarerReference({u"NumeroProfesseurGEP"}, FProfesseursGEP, true);
}

uint32_t TXiRelationProfesseurProfesseurGEP::GetNumeroRelation(uint32_t AProfesseur,
                                                               uint32_t AProfesseurGEP) {
  TypeRelationProfesseurProfesseurGEP LCle;
  LCle.NumeroProfesseur = AProfesseur;
  LCle.NumeroProfesseurGEP = AProfesseurGEP;
  return IndexProfesseurProfesseurGEP()->Chercher(&LCle, 2);
}

TCardinalDynArray TXiRelationProfesseurProfesseurGEP::ListerParProfesseur(uint32_t AProfesseur) {
  TypeRelationProfesseurProfesseurGEP LCle;
  LCle.NumeroProfesseur = AProfesseur;
  return IndexProfesseurProfesseurGEP()->ChercherNumeros(&LCle, 1);
}

TCardinalDynArray TXiRelationProfesseurProfesseurGEP::ListerParProfesseurGEP(
    uint32_t AProfesseurGEP) {
  TypeRelationProfesseurProfesseurGEP LCle;
  LCle.NumeroProfesseurGEP = AProfesseurGEP;
  return IndexProfesseurGEP()->ChercherNumeros(&LCle, 1);
}

TCardinalDynArray TXiRelationProfesseurProfesseurGEP::ListerProfesseursGEP(uint32_t AProfesseur) {
  TCardinalDynArray r;
  // The numbers are copied as they stand, including 0 for a link without a person.
  for (uint32_t n : ListerParProfesseur(AProfesseur)) r.push_back(Article(n).NumeroProfesseurGEP);
  return r;
}

uint32_t TXiRelationProfesseurProfesseurGEP::GetProfesseurGEPDansEtablissement(
    uint32_t AProfesseur, uint32_t AEtablissement) {
  if (!ProfesseursGEP()) return 0;
  for (uint32_t p : ListerProfesseursGEP(AProfesseur)) {
    const TypeProfesseurGEP* r = p ? ProfesseursGEP()->TrouverArticle(p) : nullptr;
    // The first linked person of that establishment wins, in the order of the index, which is by
    // person number.
    if (r && r->NumeroEtablissementBase == AEtablissement) return p;
  }
  return 0;
}

bool TXiRelationProfesseurProfesseurGEP::EstLieAutreEtablissement(uint32_t AProfesseur,
                                                                  uint32_t AEtablissement) {
  // Without the persons table no establishment can be read, so the answer is false rather than a
  // guess.
  if (!ProfesseursGEP()) return false;
  for (uint32_t p : ListerProfesseursGEP(AProfesseur)) {
    const TypeProfesseurGEP* r = p ? ProfesseursGEP()->TrouverArticle(p) : nullptr;
    // Only a person actually found counts as belonging elsewhere; a link with 0 or a missing
    // record proves nothing and is skipped.
    if (r && r->NumeroEtablissementBase != AEtablissement) return true;
  }
  return false;
}

uint32_t TXiRelationProfesseurProfesseurGEP::GetNumeroParProfesseurGEP(uint32_t AProfesseurGEP) {
  TypeRelationProfesseurProfesseurGEP LCle;
  LCle.NumeroProfesseurGEP = AProfesseurGEP;
  // Returns a single link even if the person has several. Use ListerParProfesseurGEP when all of
  // them matter.
  return IndexProfesseurGEP()->Chercher(&LCle, 1);
}

uint32_t TXiRelationProfesseurProfesseurGEP::GetProfesseurDeProfesseurGEP(uint32_t AProfesseurGEP) {
  const uint32_t n = GetNumeroParProfesseurGEP(AProfesseurGEP);
  // The test keeps Article from being called with 0 when the person has no link.
  return n ? Article(n).NumeroProfesseur : 0;
}

bool TXiRelationProfesseurProfesseurGEP::ExisteIndividuGEP(UStringView ANumeroIndividu,
                                                           uint32_t AEtablissement) {
  // NumeroIndividuGEP belongs to no index, so every link is read; the cost grows with the size of
  // the table.
  for (uint32_t n : GetNumerosArticles()) {
    const TypeRelationProfesseurProfesseurGEP& a = Article(n);
    // The comparison ignores case under the locale's rules, so ab12 and AB12 are the same
    // identifier.
    if (ComparerSelonLocale(a.NumeroIndividuGEP, ANumeroIndividu, NORM_IGNORECASE) != 0) continue;
    const TypeProfesseurGEP* p =
        ProfesseursGEP() ? ProfesseursGEP()->TrouverArticle(a.NumeroProfesseurGEP) : nullptr;
    // A link whose person is missing has no establishment to compare, so its stored identifier
    // alone is enough and the answer is true for whichever establishment is asked. If the person
    // is found in establishment 2 and the question is about 1, the loop goes on to the next link.
    if (!p || p->NumeroEtablissementBase == AEtablissement) return true;
  }
  return false;
}

}  // namespace tessaron
