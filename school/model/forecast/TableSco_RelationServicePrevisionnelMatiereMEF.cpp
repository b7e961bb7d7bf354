// The subject-MEF relations covered by each forecast service.
#include "school/model/forecast/TableSco_RelationServicePrevisionnelMatiereMEF.h"

#include <algorithm>

#include "foundation/noyau/Ensembles.h"

namespace tessaron {

// Keeps the link table between forecast services and subject-MEF relations, and picks the service
// of a forecast class that is to carry a given relation. The listing methods search one of two
// mirrored indexes, then turn row numbers into service or relation numbers. The matching methods
// load both ends of a link from the two tables given to the constructor and compare their fields.
// ChoisirServicePourClassePrev joins the two: strict matching narrows the class's services, then
// their existing links decide. Without those tables nothing matches and the choice is 0.
TXiRelationServicePrevisionnelMatiereMEF_Base::TXiRelationServicePrevisionnelMatiereMEF_Base(
    TXiRelationMatiereMEF* ARelationsMatiereMEF, TXiServicePrevisionnel* AServices)
    : TXiSco<TypeRelationServicePrevisionnelMatiereMEF>(0),
      FRelationsMatiereMEF(ARelationsMatiereMEF),
      FServices(AServices) {
  // Uniqueness is enforced here alone: the mirrored index below holds the same pairs read from the
  // relation's side, so it needs no rule of its own.
  FIndexServiceRelation = CreerIndex(true, {u"NumeroServicePrev", u"NumeroRelationMatiereMEF"});
  FIndexRelationService = CreerIndex(false, {u"NumeroRelationMatiereMEF", u"NumeroServicePrev"});
}

void TXiRelationServicePrevisionnelMatiereMEF_Base::DeclarerReferencements() {
  TXiSco<TypeRelationServicePrevisionnelMatiereMEF>::DeclarerReferencements();
  if (FRelationsMatiereMEF)
    DeclarerReference({u"NumeroRelationMatiereMEF"}, FRelationsMatiereMEF, false);
  if (FServices) DeclarerReference({u"NumeroServicePrev"}, FServices, false);
}

std::vector<uint32_t> TXiRelationServicePrevisionnelMatiereMEF::ListerParService(
    uint32_t AServicePrev) {
  TypeRelationServicePrevisionnelMatiereMEF LCle;
  // Only the leading index column is set, and the 1 below keeps the search to that column, so the
  // relation number takes no part in the match.
  LCle.NumeroServicePrev = AServicePrev;
  return IndexServiceRelation()->ChercherNumeros(&LCle, 1);
}

std::vector<uint32_t> TXiRelationServicePrevisionnelMatiereMEF::ListerRelationsMatiereMEF(
    uint32_t AServicePrev) {
  std::vector<uint32_t> r = ListerParService(AServicePrev);
  // The list is converted in place, each row number being read before its slot is overwritten: if
  // row 8 links relation 41, the entry 8 becomes 41.
  for (uint32_t& n : r) n = Article(n).NumeroRelationMatiereMEF;
  return r;
}

std::vector<uint32_t> TXiRelationServicePrevisionnelMatiereMEF::ListerServices(
    uint32_t ARelationMatiereMEF) {
  TypeRelationServicePrevisionnelMatiereMEF LCle;
  LCle.NumeroRelationMatiereMEF = ARelationMatiereMEF;
  std::vector<uint32_t> r = IndexRelationService()->ChercherNumeros(&LCle, 1);
  for (uint32_t& n : r) n = Article(n).NumeroServicePrev;
  return r;
}

uint32_t TXiRelationServicePrevisionnelMatiereMEF::ChercherRelation(uint32_t AServicePrev,
                                                                    uint32_t ARelationMatiereMEF) {
  TypeRelationServicePrevisionnelMatiereMEF LCle;
  LCle.NumeroServicePrev = AServicePrev;
  LCle.NumeroRelationMatiereMEF = ARelationMatiereMEF;
  return IndexServiceRelation()->Chercher(&LCle, 0);
}

// The set merges relations that share a MEF and gives the increasing order that the binary search
// in ChoisirServicePourClassePrev depends on. Relations 4, 5 and 9 with MEF 30, 30 and 12 give 12,
// 30.
std::vector<uint32_t> TXiRelationServicePrevisionnelMatiereMEF::EnsembleMEF(uint32_t AServicePrev) {
  TypeEnsembleCardinal LMEF;
  if (RelationsMatiereMEF())
    for (uint32_t n : ListerRelationsMatiereMEF(AServicePrev))
      if (const TypeRelationMatiereMEF* r = RelationsMatiereMEF()->TrouverArticle(n))
        LMEF.Add(r->NumeroMEF);
  std::vector<uint32_t> r;
  for (uint32_t m : LMEF) r.push_back(m);
  return r;
}

namespace {

bool MemesDureesServiceRelationPrev(const TypeServicePrevisionnel& S,
                                    const TypeRelationMatiereMEF& R) {
  // Each kind must agree by itself, not just the total: 2 h class and 1 h reduced does not match 1
  // h class and 2 h reduced.
  return S.DureeClasse == R.DureeClasseEtablissement &&
         S.DureeReduite == R.DureeReduiteEtablissement &&
         S.DureeDedoublee == R.DureeDedoubleeEtablissement;
}

}  // namespace

bool TXiRelationServicePrevisionnelMatiereMEF::Correspond(uint32_t AServicePrev,
                                                          uint32_t ARelationMatiereMEF) {
  const TypeServicePrevisionnel* s =
      Services() ? Services()->TrouverArticle(AServicePrev) : nullptr;
  const TypeRelationMatiereMEF* r =
      RelationsMatiereMEF() ? RelationsMatiereMEF()->TrouverArticle(ARelationMatiereMEF) : nullptr;
  // Looser than CorrespondStrictement: a father that is not a root can pass, and ModaliteDElection
  // is not compared.
  return s && r && s->EstPere && !s->EstRegroupement && s->NumeroMatiere == r->NumeroMatiere &&
         s->NumeroDiscipline == r->NumeroDiscipline &&
         s->NumeroPonderation == r->NumeroPonderation && MemesDureesServiceRelationPrev(*s, *r);
}

std::vector<uint32_t> TXiRelationServicePrevisionnelMatiereMEF::ListerServicesCorrespondants(
    uint32_t ARelationMatiereMEF) {
  std::vector<uint32_t> r = ListerServices(ARelationMatiereMEF);
  std::erase_if(r, [&](uint32_t s) { return !Correspond(s, ARelationMatiereMEF); });
  return r;
}

// Takes the relation first and the service second, the reverse of Correspond. Both are uint32_t,
// so swapped arguments still compile.
bool TXiRelationServicePrevisionnelMatiereMEF::MemesDurees(uint32_t ARelationMatiereMEF,
                                                           uint32_t AServicePrev) {
  const TypeServicePrevisionnel* s =
      Services() ? Services()->TrouverArticle(AServicePrev) : nullptr;
  const TypeRelationMatiereMEF* r =
      RelationsMatiereMEF() ? RelationsMatiereMEF()->TrouverArticle(ARelationMatiereMEF) : nullptr;
  return s && r && MemesDureesServiceRelationPrev(*s, *r);
}

bool TXiRelationServicePrevisionnelMatiereMEF::CorrespondStrictement(uint32_t AServicePrev,
                                                                     uint32_t ARelationMatiereMEF) {
  const TypeServicePrevisionnel* s =
      Services() ? Services()->TrouverArticle(AServicePrev) : nullptr;
  const TypeRelationMatiereMEF* r =
      RelationsMatiereMEF() ? RelationsMatiereMEF()->TrouverArticle(ARelationMatiereMEF) : nullptr;
  return s && r && EstRacine(AServicePrev) && s->NumeroMatiere == r->NumeroMatiere &&
         s->ModaliteDElection == r->ModaliteDElection &&
         s->NumeroPonderation == r->NumeroPonderation &&
         s->NumeroDiscipline == r->NumeroDiscipline && MemesDureesServiceRelationPrev(*s, *r);
}

bool TXiRelationServicePrevisionnelMatiereMEF::EstRacine(uint32_t AServicePrev) const {
  return Services() && Services()->EstRacine(AServicePrev);
}

uint32_t TXiRelationServicePrevisionnelMatiereMEF::ChoisirServicePourClassePrev(
    uint32_t AClassePrev, uint32_t ARelationMatiereMEF) {
  const TypeRelationMatiereMEF* r =
      RelationsMatiereMEF() ? RelationsMatiereMEF()->TrouverArticle(ARelationMatiereMEF) : nullptr;
  if (!r || !Services()) return 0;
  const uint32_t LMere = r->NumeroRelationMere;
  const uint32_t LMEF = r->NumeroMEF;
  TypeEnsembleCardinal LCandidats;
  for (uint32_t s : Services()->ListerParClassePrev(AClassePrev))
    if (CorrespondStrictement(s, ARelationMatiereMEF)) LCandidats.Add(s);
  // A link to the mother relation outweighs the order of numbers: with candidates 4 and 7 and only
  // 7 linked to the mother, 7 is returned.
  for (uint32_t s : LCandidats)
    if (ArticleExiste(ChercherRelation(s, LMere))) return s;
  // Reached only when no candidate carries the mother. If service 4 covers MEF 30 and service 7
  // covers MEF 31, a relation of MEF 30 goes to 7. A candidate without links has an empty set and
  // so qualifies.
  for (uint32_t s : LCandidats) {
    const std::vector<uint32_t> m = EnsembleMEF(s);
    if (!std::binary_search(m.begin(), m.end(), LMEF)) return s;
  }
  return 0;
}

}  // namespace tessaron
