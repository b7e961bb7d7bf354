// The resources of the internship sessions.
#include "school/model/life/TableSco_RelationSessionDeStageRessource.h"

#include <utility>

#include "foundation/serialisation/InfoType.h"

namespace tessaron {

// --- TXiRelationSessionDeStageRessource_Base

TXiRelationSessionDeStageRessource_Base::TXiRelationSessionDeStageRessource_Base(
    TypeCibleAvecVide AClasses, TypeCibleAvecVide AGroupes, TXiClientServeur_* ASessions)
    : FClasses(std::move(AClasses)), FGroupes(std::move(AGroupes)), FSessions(ASessions) {
  // The kind is part of the key because a resource number means something only within its kind:
  // class 4 and group 4 can both be linked to the same session.
  FIndexSessionRessource =
      CreerIndex(true, {u"NumeroSessionDeStage", u"GenreRessource", u"NumeroRessource"});
  FIndexRessourceSession =
      CreerIndex(false, {u"GenreRessource", u"NumeroRessource", u"NumeroSessionDeStage"});
}

void TXiRelationSessionDeStageRessource_Base::DeclarerReferencements() {
  TXiSco<TypeRelationSessionDeStageRessource>::DeclarerReferencements();
  // Without a table of sessions this reference is not declared, whereas the resource reference by
  // kind always is.
  if (FSessions) DeclarerReference({u"NumeroSessionDeStage"}, FSessions, false);
  DeclarerReferenceParGenre(InfoType<TypeGenreRessource>(), false, false, u"GenreRessource",
                            {u"NumeroRessource"});
}

void TXiRelationSessionDeStageRessource_Base::DeclarerValeursInterdites() {
  TXiSco<TypeRelationSessionDeStageRessource>::DeclarerValeursInterdites();
  // A number of 0 means there is no empty class to forbid, so nothing is added. The ban is tied to
  // the kind: if the empty class is 7, a link to class 7 is forbidden, while group 7 is not
  // affected by this rule.
  if (const uint32_t n = FClasses.LireNumeroVide())
    AjouterValeurInterditeParGenre(u"NumeroRessource", int64_t(TypeGenreRessource::Classe), n);
  if (const uint32_t n = FGroupes.LireNumeroVide())
    AjouterValeurInterditeParGenre(u"NumeroRessource", int64_t(TypeGenreRessource::Groupe), n);
}

// --- TXiRelationSessionDeStageRessource

namespace {

// Key shared by the searches on both indexes. Fields beyond the search level are filler, so
// callers pass 0 or an empty kind for them.
TypeRelationSessionDeStageRessource CleSessionRessource(uint32_t ASession,
                                                        TypeGenreRessource AGenre,
                                                        uint32_t ARessource) {
  TypeRelationSessionDeStageRessource r;
  r.NumeroSessionDeStage = ASession;
  r.GenreRessource = AGenre;
  r.NumeroRessource = ARessource;
  return r;
}

}  // namespace

uint32_t TXiRelationSessionDeStageRessource::Chercher(uint32_t ASession, TypeGenreRessource AGenre,
                                                      uint32_t ARessource) {
  const auto LCle = CleSessionRessource(ASession, AGenre, ARessource);
  return IndexSessionRessource()->Chercher(&LCle, 0);
}

std::vector<uint32_t> TXiRelationSessionDeStageRessource::ListerParSession(uint32_t ASession) {
  const auto LCle = CleSessionRessource(ASession, {}, 0);
  // Level 1 compares the session alone, so links of every kind are returned, grouped by kind.
  return IndexSessionRessource()->ChercherNumeros(&LCle, 1);
}

std::vector<uint32_t> TXiRelationSessionDeStageRessource::ListerParRessource(
    TypeGenreRessource AGenre, uint32_t ARessource) {
  const auto LCle = CleSessionRessource(0, AGenre, ARessource);
  // Kind and resource are the first two fields of this index, so the session left at 0 takes no
  // part in the search.
  return IndexRessourceSession()->ChercherNumeros(&LCle, 2);
}

std::vector<uint32_t> TXiRelationSessionDeStageRessource::ListerSessionsDeRessource(
    TypeGenreRessource AGenre, uint32_t ARessource) {
  std::vector<uint32_t> r;
  // The triple is unique, so each session appears once, and the index's third field puts them in
  // increasing order.
  for (uint32_t n : ListerParRessource(AGenre, ARessource))
    r.push_back(Article(n).NumeroSessionDeStage);
  return r;
}

std::vector<uint32_t> TXiRelationSessionDeStageRessource::ListerRessourcesDeSession(
    uint32_t ASession, TypeGenreRessource AGenre) {
  const auto LCle = CleSessionRessource(ASession, AGenre, 0);
  std::vector<uint32_t> r;
  // Level 2 fixes session and kind, which leaves the resource number as the sorting field. The
  // rows found are then turned into resource numbers, without duplicates.
  for (uint32_t n : IndexSessionRessource()->ChercherNumeros(&LCle, 2))
    r.push_back(Article(n).NumeroRessource);
  return r;
}

}  // namespace tessaron
