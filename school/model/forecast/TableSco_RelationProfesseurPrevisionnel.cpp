// The fathers of the forecast teacher rows.
#include "school/model/forecast/TableSco_RelationProfesseurPrevisionnel.h"

namespace tessaron {

// Arranges forecast teacher rows in trees, each relation row tying one son to its father. Going up
// uses the index on the son, going down the index on the father, and the walks repeat the downward
// step with a stack of rows still to visit. The lists by wished or proposed teacher search the
// indexes of the teacher table itself, then use the relations to drop the rows that have a father.
TXiRelationProfesseurPrevisionnel_Base::TXiRelationProfesseurPrevisionnel_Base(
    TXiProfesseurPrevisionnel* AProfesseursPrev)
    : TXiSco<TypeRelationProfesseurPrevisionnel>(0), FProfesseursPrev(AProfesseursPrev) {
  FIndexPereFils = CreerIndex(false, {u"NumeroPere", u"NumeroFils"});
  // Unique on the son alone: this is what holds a row to one father and lets
  // ChercherRelationDuFils return a single relation.
  FIndexFils = CreerIndex(true, {u"NumeroFils"});
}

void TXiRelationProfesseurPrevisionnel_Base::DeclarerReferencements() {
  TXiSco<TypeRelationProfesseurPrevisionnel>::DeclarerReferencements();
  if (!FProfesseursPrev) return;
  DeclarerReference({u"NumeroFils"}, FProfesseursPrev, false);
  DeclarerReference({u"NumeroPere"}, FProfesseursPrev, false);
}

uint32_t TXiRelationProfesseurPrevisionnel::ChercherRelationDuFils(uint32_t AFils) {
  TypeRelationProfesseurPrevisionnel LCle;
  LCle.NumeroFils = AFils;
  return FIndexFils->Chercher(&LCle, 0);
}

uint32_t TXiRelationProfesseurPrevisionnel::GetPereOuLuiMeme(uint32_t ANumero) {
  const TypeRelationProfesseurPrevisionnel* r = TrouverArticle(ChercherRelationDuFils(ANumero));
  // Climbs one level only: with 3 under 2 and 2 under 1, asking for 3 gives 2, not 1.
  return r ? r->NumeroPere : ANumero;
}

std::vector<uint32_t> TXiRelationProfesseurPrevisionnel::RelationsDuPere(uint32_t ANumero) {
  TypeRelationProfesseurPrevisionnel LCle;
  LCle.NumeroPere = ANumero;
  return FIndexPereFils->ChercherNumeros(&LCle, 1);
}

std::vector<uint32_t> TXiRelationProfesseurPrevisionnel::EnsembleDescendants(uint32_t ANumero) {
  TypeEnsembleCardinal LResultat, LVisites;
  // The start counts as visited, so a loop leading back to it doesn't queue it again.
  LVisites.Add(ANumero);
  std::vector<uint32_t> LAVoir{ANumero};
  while (!LAVoir.empty()) {
    const uint32_t p = LAVoir.back();
    LAVoir.pop_back();
    for (uint32_t n : RelationsDuPere(p)) {
      const uint32_t f = Article(n).NumeroFils;
      // Tested before the son is queued, which is why its own sons are never reached; without a
      // teacher table the result is empty.
      if (!FProfesseursPrev || !FProfesseursPrev->ArticleExiste(f)) continue;
      LResultat.Add(f);
      // Add tells whether the son is new; queueing only new ones is what ends the walk on looping
      // rows.
      if (LVisites.Add(f)) LAVoir.push_back(f);
    }
  }
  return LResultat.Items();
}

TypeEnsembleCardinal TXiRelationProfesseurPrevisionnel::EnsembleRelationsDescendantes(
    uint32_t ANumero) {
  TypeEnsembleCardinal LResultat, LVisites;
  LVisites.Add(ANumero);
  std::vector<uint32_t> LAVoir{ANumero};
  while (!LAVoir.empty()) {
    const uint32_t p = LAVoir.back();
    LAVoir.pop_back();
    for (uint32_t n : RelationsDuPere(p)) {
      // Collects relation numbers, not teacher rows, and doesn't ask whether the son exists, so
      // this walk can go deeper than EnsembleDescendants.
      LResultat.Add(n);
      const uint32_t f = Article(n).NumeroFils;
      if (LVisites.Add(f)) LAVoir.push_back(f);
    }
  }
  return LResultat;
}

std::vector<uint32_t> TXiRelationProfesseurPrevisionnel::FiltrerSansPere(
    std::vector<uint32_t> ALignes, bool ATous) {
  // With ATous the list passes through unchanged; otherwise the kept rows stay in their order.
  if (ATous) return ALignes;
  std::vector<uint32_t> r;
  for (uint32_t n : ALignes)
    if (!AUnPere(n)) r.push_back(n);
  return r;
}

std::vector<uint32_t> TXiRelationProfesseurPrevisionnel::ListerParProfSouhaite(uint32_t AProf,
                                                                               bool ATous) {
  if (!FProfesseursPrev) return {};
  // The key is a teacher row, not a relation, because the index searched belongs to the teacher
  // table.
  TypeProfesseurPrevisionnel LCle;
  LCle.NumeroProfSouhaite = AProf;
  return FiltrerSansPere(FProfesseursPrev->IndexProfSouhaite()->ChercherNumeros(&LCle, 1), ATous);
}

std::vector<uint32_t> TXiRelationProfesseurPrevisionnel::ListerParProfPropose(uint32_t AProf,
                                                                              bool ATous) {
  if (!FProfesseursPrev) return {};
  TypeProfesseurPrevisionnel LCle;
  LCle.NumeroProfPropose = AProf;
  return FiltrerSansPere(FProfesseursPrev->IndexProfPropose()->ChercherNumeros(&LCle, 1), ATous);
}

std::vector<uint32_t> TXiRelationProfesseurPrevisionnel::ListerParProfProposeEtDiscipline(
    uint32_t ADiscipline, uint32_t AProf, bool ATous) {
  std::vector<uint32_t> r;
  for (uint32_t n : ListerParProfPropose(AProf, ATous)) {
    // Reached only with a teacher table, since ListerParProfPropose gives an empty list without
    // one.
    const TypeProfesseurPrevisionnel& x = FProfesseursPrev->Article(n);
    if (x.NumeroDiscipline == ADiscipline && x.ProfDeLaDiscipline) r.push_back(n);
  }
  return r;
}

}  // namespace tessaron
