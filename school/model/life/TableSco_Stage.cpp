// The internships.
#include "school/model/life/TableSco_Stage.h"

namespace tessaron {

// --- TXiStage_Base

TXiStage_Base::TXiStage_Base(const TCiblesStage& ACibles) : FCibles(ACibles) {
  FIndex[0] = CreerIndex(false, {u"NumeroSessionDeStage", u"NumeroEleve"});
  FIndex[1] = CreerIndex(false, {u"NumeroEntreprise"});
  FIndex[2] = CreerIndex(false, {u"NumeroOffreDeStage"});
  FIndex[3] = CreerIndex(false, {u"NumeroEleve"});
  FIndex[4] = CreerIndex(false, {u"NumeroSessionStageHistorique"});
  FIndex[5] = CreerIndex(false, {u"NumeroSujetDeStage"});
}

void TXiStage_Base::DeclarerReferencements() {
  TXiSco<TypeStage>::DeclarerReferencements();
  const struct {
    const char16_t* Champ;
    TXiClientServeur_* Cible;
    bool NilAccepte;
  } LReferences[] = {{u"NumeroEleve", FCibles.Eleves, true},
                     {u"NumeroEntreprise", FCibles.Entreprises, true},
                     {u"NumeroOffreDeStage", FCibles.Offres, true},
                     {u"NumeroSessionDeStage", FCibles.Sessions, true},
                     {u"NumeroSessionStageHistorique", FCibles.SessionsHistoriques, true},
                     {u"NumeroSujetDeStage", FCibles.Sujets, true}};
  for (const auto& r : LReferences)
    if (r.Cible) DeclarerReference({r.Champ}, r.Cible, r.NilAccepte);
}

// --- TXiStage

namespace {

std::vector<uint32_t> ListerParChamp(TIndexComparaison_* AIndex, uint32_t TypeStage::*AChamp,
                                     uint32_t AValeur) {
  TypeStage LCle;
  LCle.*AChamp = AValeur;
  return AIndex->ChercherNumeros(&LCle, 1);
}

bool EstHistorique(const TypeStage& r) {
  return r.NumeroSessionStageHistorique != 0 && r.NumeroSessionDeStage == 0;
}

}  // namespace

std::vector<uint32_t> TXiStage::ListerParEleve(uint32_t AEleve) {
  return ListerParChamp(IndexEleve(), &TypeStage::NumeroEleve, AEleve);
}
std::vector<uint32_t> TXiStage::ListerParEntreprise(uint32_t AEntreprise) {
  return ListerParChamp(IndexEntreprise(), &TypeStage::NumeroEntreprise, AEntreprise);
}
std::vector<uint32_t> TXiStage::ListerParOffreDeStage(uint32_t AOffre) {
  return ListerParChamp(IndexOffre(), &TypeStage::NumeroOffreDeStage, AOffre);
}
std::vector<uint32_t> TXiStage::ListerParSessionDeStage(uint32_t ASession) {
  return ListerParChamp(IndexSessionEleve(), &TypeStage::NumeroSessionDeStage, ASession);
}
std::vector<uint32_t> TXiStage::ListerParSessionStageHistorique(uint32_t ASession) {
  return ListerParChamp(IndexSessionHistorique(), &TypeStage::NumeroSessionStageHistorique,
                        ASession);
}
std::vector<uint32_t> TXiStage::ListerParSujetDeStage(uint32_t ASujet) {
  return ListerParChamp(IndexSujet(), &TypeStage::NumeroSujetDeStage, ASujet);
}

uint32_t TXiStage::GetNumeroSessionDeStage(uint32_t AStage) const {
  const TypeStage* r = ArticleExiste(AStage) ? TrouverArticle(AStage) : nullptr;
  return r ? r->NumeroSessionDeStage : 0;
}

bool TXiStage::EstStageHistorique(uint32_t AStage) const {
  const TypeStage* r = ArticleExiste(AStage) ? TrouverArticle(AStage) : nullptr;
  return r && EstHistorique(*r);
}

std::vector<uint32_t> TXiStage::ListerStagesDEleve(uint32_t AEleve, bool AAvecHistoriques) {
  std::vector<uint32_t> r = ListerParEleve(AEleve);
  if (!AAvecHistoriques) std::erase_if(r, [this](uint32_t n) { return EstHistorique(Article(n)); });
  return r;
}

TypeEnsembleCardinal TXiStage::ListerStagesNonInterrompusDEleve(uint32_t AEleve,
                                                                bool AAvecHistoriques) {
  TypeEnsembleCardinal r;
  for (uint32_t n : ListerStagesDEleve(AEleve, AAvecHistoriques))
    if (Article(n).DateInterruption.Valeur == 0) r.Add(n);
  return r;
}

}  // namespace tessaron
