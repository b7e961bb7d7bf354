// The links of son forecast services to their fathers.
#include "school/model/forecast/TableSco_RelationServicesPrevisionnels.h"

namespace tessaron {

// Stores which forecast service is the son of which, and answers questions about a father's sons
// by walking those rows. Lookups from the son use the unique index, while walks from the father
// use the other one through FilsDirects. The duration and manual-creation queries look at direct
// sons only, and first require EstPereSimple to hold for the father.
TXiRelationServicesPrevisionnels_Base::TXiRelationServicesPrevisionnels_Base(
    TXiServicePrevisionnel* AServices)
    : TXiSco<TypeRelationServicesPrevisionnels>(0), FServices(AServices) {
  FIndexPereFils = CreerIndex(false, {u"NumeroServicePere", u"NumeroServiceFils"});
  // This uniqueness is what lets GetPere speak of one father: a second row for the same son would
  // break it.
  FIndexFils = CreerIndex(true, {u"NumeroServiceFils"});
}

void TXiRelationServicesPrevisionnels_Base::DeclarerReferencements() {
  TXiSco<TypeRelationServicesPrevisionnels>::DeclarerReferencements();
  if (!FServices) return;
  DeclarerReference({u"NumeroServiceFils"}, FServices, false);
  DeclarerReference({u"NumeroServicePere"}, FServices, false);
}

uint32_t TXiRelationServicesPrevisionnels::ChercherRelationDuFils(uint32_t AFils) {
  TypeRelationServicesPrevisionnels LCle;
  LCle.NumeroServiceFils = AFils;
  return IndexFils()->Chercher(&LCle, 0);
}

uint32_t TXiRelationServicesPrevisionnels::GetPere(uint32_t AFils) {
  // A son without a row gives number 0, for which no row is found, so the result falls through to
  // 0.
  const TypeRelationServicesPrevisionnels* r = TrouverArticle(ChercherRelationDuFils(AFils));
  return r ? r->NumeroServicePere : 0;
}

std::vector<uint32_t> TXiRelationServicesPrevisionnels::FilsDirects(uint32_t AServicePere) {
  TypeRelationServicesPrevisionnels LCle;
  LCle.NumeroServicePere = AServicePere;
  std::vector<uint32_t> r = IndexPereFils()->ChercherNumeros(&LCle, 1);
  for (uint32_t& n : r) n = Article(n).NumeroServiceFils;
  return r;
}

TypeEnsembleCardinal TXiRelationServicesPrevisionnels::EnsembleFils(uint32_t AServicePere,
                                                                    bool ARecursif) {
  TypeEnsembleCardinal r;
  // Services whose sons are taken: each once, so that looping links end.
  TypeEnsembleCardinal LParcourus;
  std::vector<uint32_t> LAParcourir{AServicePere};
  LParcourus.Add(AServicePere);
  while (!LAParcourir.empty()) {
    const uint32_t p = LAParcourir.back();
    LAParcourir.pop_back();
    for (uint32_t f : FilsDirects(p)) {
      r.Add(f);
      // The son joins the result before this test, so a loop shows its starting service without
      // walking it again: with links 1 to 2, 2 to 3 and 3 to 1, starting from 1 gives 1, 2 and 3.
      // Without ARecursif nothing is pushed and the loop ends after one pass.
      if (ARecursif && LParcourus.Add(f)) LAParcourir.push_back(f);
    }
  }
  return r;
}

bool TXiRelationServicesPrevisionnels::EstPereSimple(uint32_t AServicePere) const {
  const TypeServicePrevisionnel* s =
      Services() ? Services()->TrouverArticle(AServicePere) : nullptr;
  return s && s->EstPere && !s->EstRegroupement;
}

TypeDuree TXiRelationServicesPrevisionnels::SommeDureesFils(uint32_t AServicePere,
                                                            TypeGenreDureePrev AGenre) {
  TypeDuree r = DureeNulle;
  // This test also guarantees that Services() is not null, which the loop below relies on when it
  // reads the sons.
  if (!EstPereSimple(AServicePere)) return r;
  // Sons that are themselves fathers are left out: sons of 1 h and 2 h beside a father son of 3 h
  // add up to 3 h.
  for (uint32_t f : EnsembleFils(AServicePere, false))
    if (const TypeServicePrevisionnel* s = Services()->TrouverArticle(f); s && !s->EstPere)
      r = r + TXiServicePrevisionnel::DureeEnreg(AGenre, *s);
  return r;
}

bool TXiRelationServicesPrevisionnels::PremierFilsAvecDuree(uint32_t AServicePere,
                                                            TypeGenreDureePrev AGenre,
                                                            uint32_t& AFils) {
  // Cleared before any return, so a caller never keeps an older number after false.
  AFils = 0;
  if (!EstPereSimple(AServicePere)) return false;
  for (uint32_t f : EnsembleFils(AServicePere, false)) {
    const TypeServicePrevisionnel* s = Services()->TrouverArticle(f);
    if (s && !s->CreationManuelle && TXiServicePrevisionnel::DureeEnreg(AGenre, *s) > DureeNulle) {
      AFils = f;
      return true;
    }
  }
  return false;
}

bool TXiRelationServicesPrevisionnels::AucunFilsManuel(uint32_t AServicePere) {
  if (!EstPereSimple(AServicePere)) return false;
  for (uint32_t f : FilsDirects(AServicePere))
    if (const TypeServicePrevisionnel* s = Services()->TrouverArticle(f); s && s->CreationManuelle)
      return false;
  // Also reached when the father has no sons, or when its son rows point to services that are not
  // found.
  return true;
}

}  // namespace tessaron
