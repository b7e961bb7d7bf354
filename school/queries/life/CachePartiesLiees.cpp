// The linked class parts cache: lookups, recording, emptying, and the
// snapshot that a transaction's rollback gives back.
#include "school/queries/life/CachePartiesLiees.h"

#include "school/model/settings/OptionsNebrix.h"
#include "school/queries/core/DateEffetAnnee.h"
#include "school/queries/life/RequetesEleve.h"

namespace tessaron {

namespace {

// Binary search, which relies on the set being sorted; the position it reports is not needed.
bool CleDansEnsemblePartiesLiees(const TypeEnsembleInt64& AEnsemble, int64_t ACle) {
  int32_t LPosition;
  return AEnsemble.Dichotomy(ACle, LPosition);
}

// The collections of one role (linked or not, dated or annual).
struct TCollectionsPartiesLiees {
  // References to the cache's own collections: Ajouter is const, yet it writes into the cache.
  TypeEnsembleInt64& Ensemble;
  TypeRedBlackTree& Arbre;

  // With both options on, the sets alone answer. An empty option never gets here, since
  // SontPartiesLiees returns before any lookup.
  bool Contient(TypeModeCachePartiesLiees AMode, int64_t ACle) const {
    return AMode.Contient(cCacheEnsemble) ? CleDansEnsemblePartiesLiees(Ensemble, ACle)
                                          : Arbre.Contains(ACle);
  }
  void Ajouter(TypeModeCachePartiesLiees AMode, int64_t ACle) const {
    if (AMode.Contient(cCacheEnsemble)) Ensemble.Add(ACle);
    if (AMode.Contient(cCacheArbre)) Arbre.Add(ACle);
  }
};

}  // namespace

// Emptying at once takes the first counter value, so all three counters start at 1.
TCachePartiesLiees::TCachePartiesLiees(TRequetesEleve* ARequetes) : FRequetes(ARequetes) {
  ViderCachePartiesLiees();
}

void TCachePartiesLiees::ViderCachePartiesLiees() {
  const TypeModeCachePartiesLiees LMode = OptionsNebrix().evaluateur.avec_cache_parties_liees;
  FCachePourDateEffet = DateEffetVide;
  FCachePartiesLiees.Clear();
  FCachePartiesNonLiees.Clear();
  FCachePartiesLiees_Annuel.Clear();
  FCachePartiesNonLiees_Annuel.Clear();
  if (LMode.Contient(cCacheArbre)) {
    FCache2PartiesLiees.Clear();
    FCache2PartiesNonLiees.Clear();
    FCache2PartiesLiees_Annuel.Clear();
    FCache2PartiesNonLiees_Annuel.Clear();
  }
  // Both marks move, so a rollback gives back the dated and the annual collections. With a
  // snapshot at 5, emptying sets both to 6, and 6 > 5 triggers both restores.
  FChangementDate = FChangementComplet = ++FCompteurChangements;
}

// Looks the pair up among the linked, then among the unlinked; a pair found in neither is computed
// and recorded in one of them. The annual collections serve any date of effect covering the school
// year, the others only the date in FCachePourDateEffet.
bool TCachePartiesLiees::SontPartiesLiees(const TypeDateEffet& ADateEffet, uint32_t AP1,
                                          uint32_t AP2) {
  const TypeModeCachePartiesLiees LMode = OptionsNebrix().evaluateur.avec_cache_parties_liees;
  if (LMode.EstVide()) return CalculerPartiesLiees(ADateEffet, AP1, AP2);

  // The order of the parts does not matter: (7, 3) and (3, 7) both give 3 x 2^32 + 7 =
  // 12884901895.
  const int64_t LCle = ClePartiesLiees(AP1, AP2);
  const bool LAnnuel = EstDateEffetDansAnnee(FRequetes->ParametresAnnee(), ADateEffet);
  const TCollectionsPartiesLiees LLiees =
      LAnnuel ? TCollectionsPartiesLiees{FCachePartiesLiees_Annuel, FCache2PartiesLiees_Annuel}
              : TCollectionsPartiesLiees{FCachePartiesLiees, FCache2PartiesLiees};
  const TCollectionsPartiesLiees LNonLiees =
      LAnnuel
          ? TCollectionsPartiesLiees{FCachePartiesNonLiees_Annuel, FCache2PartiesNonLiees_Annuel}
          : TCollectionsPartiesLiees{FCachePartiesNonLiees, FCache2PartiesNonLiees};

  if (LAnnuel || TypeDateEffet::MemesDates(ADateEffet, FCachePourDateEffet)) {
    if (LLiees.Contient(LMode, LCle)) return true;
    // Negative answers are stored too, so an unlinked pair is not computed again.
    if (LNonLiees.Contient(LMode, LCle)) return false;
  } else {
    // The dated answers hold for one date of effect only, so another date drops them. The annual
    // ones stay valid and are kept.
    FCachePartiesLiees.Clear();
    FCachePartiesNonLiees.Clear();
    if (LMode.Contient(cCacheArbre)) {
      FCache2PartiesLiees.Clear();
      FCache2PartiesNonLiees.Clear();
    }
    FCachePourDateEffet = ADateEffet;
    // FChangementComplet is left alone, so a rollback after a mere change of date restores only
    // the dated collections.
    FChangementDate = ++FCompteurChangements;
  }

  // Recording an answer does not advance the counter, which is why answers learnt during a
  // transaction can survive its rollback.
  const bool LLiees_ = CalculerPartiesLiees(ADateEffet, AP1, AP2);
  (LLiees_ ? LLiees : LNonLiees).Ajouter(LMode, LCle);
  return LLiees_;
}

// Takes each membership of AP1, narrows it to the date of effect, and asks whether the same pupil
// is in AP2 within what remains. The first such pupil settles the answer.
bool TCachePartiesLiees::CalculerPartiesLiees(const TypeDateEffet& ADateEffet, uint32_t AP1,
                                              uint32_t AP2) const {
  TXiRelationRessourceEleve* LRelations = FRequetes->Relations();
  const double LDebutEffet = ADateEffet.DebutDateEffet.Valeur;
  const double LFinEffet = ADateEffet.FinDateEffet.Valeur;
  for (uint32_t n :
       LRelations->ListerRelationsDeRessource(AP1, TypeGenreRessource::PartieDivision)) {
    const TypeRelationRessourceEleve* r = LRelations->TrouverArticle(n);
    if (!r) continue;
    // Dates compared as reals: an open membership ends on 2^63.
    double LDebut = r->DateDebut.Valeur;
    double LFin = r->DateFin.Valeur;
    // A bound of 0 in the date of effect is open and narrows nothing. A membership from 100 to 200
    // with an effect from 150 and no end becomes 150 to 200.
    if (LDebutEffet != 0 && LDebutEffet > LDebut) LDebut = LDebutEffet;
    if (LFinEffet != 0 && LFinEffet < LFin) LFin = LFinEffet;
    // An end before the start means no overlap: a membership of 100 to 120 under an effect of 150
    // to 180 gives 150 to 120 and is skipped. Equal bounds still count.
    if (LFin >= LDebut && FRequetes->EstEleveDansPartieDeClasse(r->NumeroEleve, AP2, LDebut, LFin,
                                                                TypeModeGAEV::mgTous))
      return true;
  }
  return false;
}

TInfosRollbackCachePartiesLiees::TInfosRollbackCachePartiesLiees(TCachePartiesLiees* ACache)
    : TInfosTransactionSupplementaire(u"TInfosRollbackCachePartiesLiees"),
      FCache(ACache),
      FCachePourDateEffet(ACache->FCachePourDateEffet),
      FCachePartiesLiees(ACache->FCachePartiesLiees),
      FCachePartiesNonLiees(ACache->FCachePartiesNonLiees),
      FCachePartiesLiees_Annuel(ACache->FCachePartiesLiees_Annuel),
      FCachePartiesNonLiees_Annuel(ACache->FCachePartiesNonLiees_Annuel),
      FCacheMarque(ACache->FCompteurChangements) {
  if (OptionsNebrix().evaluateur.avec_cache_parties_liees.Contient(cCacheArbre)) {
    FCache2PartiesLiees = ACache->FCache2PartiesLiees;
    FCache2PartiesNonLiees = ACache->FCache2PartiesNonLiees;
    FCache2PartiesLiees_Annuel = ACache->FCache2PartiesLiees_Annuel;
    FCache2PartiesNonLiees_Annuel = ACache->FCache2PartiesNonLiees_Annuel;
  }
}

// Takes the same copies as the constructor into an existing record. The mark must be renewed with
// them, or changes older than the new snapshot would count as later ones.
void TInfosRollbackCachePartiesLiees::Reprendre(TCachePartiesLiees* ACache) {
  FCache = ACache;
  FCachePourDateEffet = ACache->FCachePourDateEffet;
  FCachePartiesLiees = ACache->FCachePartiesLiees;
  FCachePartiesNonLiees = ACache->FCachePartiesNonLiees;
  FCachePartiesLiees_Annuel = ACache->FCachePartiesLiees_Annuel;
  FCachePartiesNonLiees_Annuel = ACache->FCachePartiesNonLiees_Annuel;
  FCacheMarque = ACache->FCompteurChangements;
  if (OptionsNebrix().evaluateur.avec_cache_parties_liees.Contient(cCacheArbre)) {
    FCache2PartiesLiees = ACache->FCache2PartiesLiees;
    FCache2PartiesNonLiees = ACache->FCache2PartiesNonLiees;
    FCache2PartiesLiees_Annuel = ACache->FCache2PartiesLiees_Annuel;
    FCache2PartiesNonLiees_Annuel = ACache->FCache2PartiesNonLiees_Annuel;
  }
}

void TInfosRollbackCachePartiesLiees::Attacher(ITransactionBase& ATransaction,
                                               TCachePartiesLiees* ACache) {
  // Filled with push_back because an initializer list cannot hand over a unique_ptr, which is not
  // copyable. The move then passes ownership to the transaction.
  std::vector<std::unique_ptr<TInfosTransactionSupplementaire>> LInfos;
  LInfos.push_back(std::make_unique<TInfosRollbackCachePartiesLiees>(ACache));
  ATransaction.AjouterInfosSupplementaires(std::move(LInfos));
}

// Tests the two marks separately, since a change of date touches only the dated collections and an
// emptying touches both.
void TInfosRollbackCachePartiesLiees::Rollback(bool /*AEtaitSimulation*/) {
  const bool LArbres = OptionsNebrix().evaluateur.avec_cache_parties_liees.Contient(cCacheArbre);
  TCachePartiesLiees& c = *FCache;
  // Every change after the snapshot took a counter value above its mark.
  if (c.FChangementDate > FCacheMarque) {
    // The date goes back together with its collections; under another date their answers would be
    // wrong.
    c.FCachePourDateEffet = FCachePourDateEffet;
    c.FCachePartiesLiees = FCachePartiesLiees;
    c.FCachePartiesNonLiees = FCachePartiesNonLiees;
    if (LArbres) {
      c.FCache2PartiesLiees = FCache2PartiesLiees;
      c.FCache2PartiesNonLiees = FCache2PartiesNonLiees;
    }
  }
  // Annual collections are emptied only by a full emptying. Without one they have only gained
  // answers, which are kept.
  if (c.FChangementComplet > FCacheMarque) {
    c.FCachePartiesLiees_Annuel = FCachePartiesLiees_Annuel;
    c.FCachePartiesNonLiees_Annuel = FCachePartiesNonLiees_Annuel;
    if (LArbres) {
      c.FCache2PartiesLiees_Annuel = FCache2PartiesLiees_Annuel;
      c.FCache2PartiesNonLiees_Annuel = FCache2PartiesNonLiees_Annuel;
    }
  }
}

}  // namespace tessaron
