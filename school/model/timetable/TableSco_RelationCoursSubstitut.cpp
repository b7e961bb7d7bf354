// The substitute relations.
#include "school/model/timetable/TableSco_RelationCoursSubstitut.h"

#include <algorithm>

#include "school/model/timetable/TableSco_Cours.h"

namespace tessaron {

namespace {

// Links normal courses to the courses that replace them and answers questions in both directions.
// A lookup fills a key record through this helper, then searches one of the two indexes built by
// the constructor, with the full key or only its leading field. The listing methods return
// relation numbers, and the other methods read those rows to extract courses or weeks. Status
// tests go through the course table held in FCours, which the references also target.
TypeRelationCoursSubstitut CleRelSubst(uint32_t ANormal, uint32_t ASubstitut) {
  TypeRelationCoursSubstitut r;
  r.NumeroCoursNormal = ANormal;
  r.NumeroCoursSubstitut = ASubstitut;
  return r;
}

}  // namespace

TXiRelationCoursSubstitut_Base::TXiRelationCoursSubstitut_Base(TXiCours* ACours) : FCours(ACours) {
  // Uniqueness allows one row per pair, so the weeks of a given replacement are held in a single
  // Domaine. A normal course may still have several substitutes: (12, 40) and (12, 41) coexist.
  FIndexNormal = CreerIndex(true, {u"NumeroCoursNormal", u"NumeroCoursSubstitut"});
  // The same two fields reversed, so that a substitute can be searched by its leading field. The
  // index need not be unique, since the first one already forbids a repeated pair.
  FIndexSubstitut = CreerIndex(false, {u"NumeroCoursSubstitut", u"NumeroCoursNormal"});
}

void TXiRelationCoursSubstitut_Base::DeclarerReferencements() {
  TXiSco<TypeRelationCoursSubstitut>::DeclarerReferencements();
  DeclarerReference({u"NumeroCoursNormal"}, FCours, false);
  DeclarerReference({u"NumeroCoursSubstitut"}, FCours, false);
}

uint32_t TXiRelationCoursSubstitut::ChercherRelationSubstitut(uint32_t ANormal,
                                                              uint32_t ASubstitut) {
  const TypeRelationCoursSubstitut LCle = CleRelSubst(ANormal, ASubstitut);
  // The length 0 goes with a key whose fields are both filled, whereas the prefix searches below
  // pass 1.
  return IndexNormal()->Chercher(&LCle, 0);
}

std::vector<uint32_t> TXiRelationCoursSubstitut::ListerRelationsDuCoursNormal(uint32_t ANormal) {
  // The 0 is only a filler: the search of length 1 compares the normal course alone, so every
  // substitute matches.
  const TypeRelationCoursSubstitut LCle = CleRelSubst(ANormal, 0);
  return IndexNormal()->ChercherNumeros(&LCle, 1);
}

std::vector<uint32_t> TXiRelationCoursSubstitut::ListerRelationsDuCoursSubstitut(
    uint32_t ASubstitut) {
  const TypeRelationCoursSubstitut LCle = CleRelSubst(0, ASubstitut);
  return IndexSubstitut()->ChercherNumeros(&LCle, 1);
}

std::vector<uint32_t> TXiRelationCoursSubstitut::SubstitutsDuCours(uint32_t ANormal) {
  std::vector<uint32_t> r;
  for (uint32_t n : ListerRelationsDuCoursNormal(ANormal))
    r.push_back(Article(n).NumeroCoursSubstitut);
  return r;
}

// Rows come from the second index, so the normal courses of one substitute follow each other by
// number.
std::vector<uint32_t> TXiRelationCoursSubstitut::CoursNormauxDuSubstitut(uint32_t ASubstitut) {
  std::vector<uint32_t> r;
  for (uint32_t n : ListerRelationsDuCoursSubstitut(ASubstitut))
    r.push_back(Article(n).NumeroCoursNormal);
  return r;
}

uint32_t TXiRelationCoursSubstitut::CoursNormalDuSubstitut(uint32_t ASubstitut) {
  const TypeRelationCoursSubstitut LCle = CleRelSubst(0, ASubstitut);
  const uint32_t n = IndexSubstitut()->Chercher(&LCle, 1);
  // The search gives 0 when the substitute has no relation, and that must be tested before Article
  // reads the row.
  return n ? Article(n).NumeroCoursNormal : 0;
}

std::vector<uint32_t> TXiRelationCoursSubstitut::ListerRelationsDuCoursNormalSurDomaine(
    uint32_t ANormal, const TypeDomaine& ADomaine) {
  std::vector<uint32_t> r;
  // Keeps a relation as soon as one week is shared. With ADomaine holding weeks 5 and 6, a
  // relation on weeks 6 to 8 is kept and one on weeks 7 to 9 is dropped.
  for (uint32_t n : ListerRelationsDuCoursNormal(ANormal))
    if (!Article(n).Domaine.EstDisjoint(ADomaine)) r.push_back(n);
  return r;
}

std::vector<uint32_t> TXiRelationCoursSubstitut::SubstitutsDuCoursSurDomaine(
    uint32_t ANormal, const TypeDomaine& ADomaine) {
  std::vector<uint32_t> r;
  for (uint32_t n : ListerRelationsDuCoursNormalSurDomaine(ANormal, ADomaine))
    r.push_back(Article(n).NumeroCoursSubstitut);
  return r;
}

TypeDomaine TXiRelationCoursSubstitut::DomaineDuSubstitut(uint32_t ASubstitut) {
  TypeDomaine r;
  // Starts from an empty set, so a substitute without relations yields no weeks. Relations on
  // weeks 3 to 5 and 5 to 7 give weeks 3 to 7.
  for (uint32_t n : ListerRelationsDuCoursSubstitut(ASubstitut))
    r.AjouterDomaine(Article(n).Domaine);
  return r;
}

TypeDomaine TXiRelationCoursSubstitut::GetDomaineRelationSubstitut(uint32_t ARelation) const {
  const TypeRelationCoursSubstitut* r = TrouverArticle(ARelation);
  return r ? r->Domaine : TypeDomaine();
}

TypeDomaine TXiRelationCoursSubstitut::DomaineSubstitution(uint32_t ANormal, uint32_t ASubstitut) {
  // A pair that is not found passes 0 on, which finds no row and so comes back as an empty set.
  return GetDomaineRelationSubstitut(ChercherRelationSubstitut(ANormal, ASubstitut));
}

std::vector<uint32_t> TXiRelationCoursSubstitut::TousLesSubstituts() {
  std::vector<uint32_t> r;
  for (uint32_t n : IndexSubstitut()->ListeNumeros()) {
    const uint32_t s = Article(n).NumeroCoursSubstitut;
    // The index groups equal substitutes together, so comparing with the last number kept is
    // enough to remove duplicates: 7, 7, 9 gives 7, 9. Another traversal order would let repeats
    // through.
    if (r.empty() || r.back() != s) r.push_back(s);
  }
  return r;
}

bool TXiRelationCoursSubstitut::EstSubstitutOrphelin(uint32_t ACours) {
  // The status is tested first, so the relation search runs only for replacement courses.
  return Cours()->GetArticleExistant(ACours)->Enregistrement.StatutCours ==
             TypeStatutCours::EnseignementRemplacement &&
         CoursNormalDuSubstitut(ACours) == 0;
}

bool TXiRelationCoursSubstitut::EstRemplaceParHistoriqueEnSemaine(uint32_t ACours,
                                                                  int32_t ASemaine) {
  const TypeCours* c = Cours()->TrouverArticle(ACours);
  if (!c || c->StatutCours != TypeStatutCours::EnseignementNormal) return false;
  for (uint32_t n : ListerRelationsDuCoursNormal(ACours)) {
    const TypeRelationCoursSubstitut& r = Article(n);
    // Relations outside the requested week are skipped before their substitute is looked up. One
    // matching relation is enough, and a substitute that is not found is passed over.
    if (!r.Domaine.Contient(ASemaine)) continue;
    const TypeCours* s = Cours()->TrouverArticle(r.NumeroCoursSubstitut);
    if (s && s->StatutCours == TypeStatutCours::EnseignementHistorique) return true;
  }
  return false;
}

}  // namespace tessaron
