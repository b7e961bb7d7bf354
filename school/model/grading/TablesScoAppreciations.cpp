// The appraisal tables: the head teacher's opinions, the bank of ready-made
// appraisals, the teachers' appraisals and the yearly appraisals.
#include <algorithm>
#include <iterator>

#include "foundation/noyau/Format.h"
#include "school/model/grading/TablesScoBulletins.h"

namespace tessaron {

// --- The head teacher's opinions.

TXiAvisChefDEtablissement::TXiAvisChefDEtablissement() {
  FIndexLibelle = CreerIndex(true, {u"Libelle"});
  CreerIndex(false, {u"Ordre"});
  DeclarerIndexOrigine(CreerIndexDeclare({u"OrigineCreation"},
                                         &TXiAvisChefDEtablissement::FiltreIndexOrigineCreation));
}

TypeModeIndexation TXiAvisChefDEtablissement::FiltreIndexOrigineCreation(
    const TypeAvisChefDEtablissement& AAvis) const {
  return AAvis.OrigineCreation == OCACDE_NonRempli ? modeNonIndexe : modeUnique;
}

uint32_t TXiAvisChefDEtablissement::ChercherParLibelle(UStringView ALibelle) {
  TypeAvisChefDEtablissement c;
  c.Libelle = UString(ALibelle);
  return FIndexLibelle->Chercher(&c, 1);
}

// --- The families and their texts.

TXiFamilleGenerique::TXiFamilleGenerique(TXiClientServeur_* AProfesseurs)
    : FProfesseurs(AProfesseurs) {
  CreerIndex(true, {u"Genre", u"Libelle", u"NumeroProfesseur"});
  FIndexProfesseur = CreerIndex(false, {u"NumeroProfesseur"});
}

void TXiFamilleGenerique::DeclarerReferencements() {
  TXiSco<TypeFamilleGenerique>::DeclarerReferencements();
  if (FProfesseurs) DeclarerReference({u"NumeroProfesseur"}, FProfesseurs, true);
}

std::vector<uint32_t> TXiFamilleGenerique::FamillesDuProfesseur(uint32_t AProfesseur) {
  TypeFamilleGenerique c;
  c.NumeroProfesseur = AProfesseur;
  return FIndexProfesseur->ChercherNumeros(&c, 1);
}

TXiAppreciationGenerique::TXiAppreciationGenerique(TXiFamilleGenerique* AFamilles,
                                                   TXiClientServeur_* AProfesseurs)
    : FFamilles(AFamilles), FProfesseurs(AProfesseurs) {
  FIndexFamille = CreerIndex(true, {u"NumeroFamilleGenerique", u"NumeroProfesseur", u"Libelle"});
  FIndexProfesseur = CreerIndex(false, {u"NumeroProfesseur"});
}

void TXiAppreciationGenerique::DeclarerReferencements() {
  TXiSco<TypeAppreciationGenerique>::DeclarerReferencements();
  if (FFamilles) DeclarerReference({u"NumeroFamilleGenerique"}, FFamilles, false);
  if (FProfesseurs) DeclarerReference({u"NumeroProfesseur"}, FProfesseurs, true);
}

std::vector<uint32_t> TXiAppreciationGenerique::AppreciationsDeFamille(uint32_t AFamille) {
  TypeAppreciationGenerique c;
  c.NumeroFamilleGenerique = AFamille;
  return FIndexFamille->ChercherNumeros(&c, 1);
}

std::vector<uint32_t> TXiAppreciationGenerique::AppreciationsDuProfesseur(uint32_t AProfesseur) {
  TypeAppreciationGenerique c;
  c.NumeroProfesseur = AProfesseur;
  return FIndexProfesseur->ChercherNumeros(&c, 1);
}

// --- The teachers' appraisals.

TXiAppreciation::TXiAppreciation(TXiClientServeur_* AClasses, TXiClientServeur_* AEleves,
                                 TXiClientServeur_* APeriodes, TXiService* AServices)
    : FClasses(AClasses), FEleves(AEleves), FPeriodes(APeriodes), FServices(AServices) {
  FIndexCle = CreerIndex(
      true, {u"NumeroEleve", u"NumeroClasse", u"NumeroService", u"NumeroPeriodeNotation", u"Rang"});
  FIndexService = CreerIndex(false, {u"NumeroService"});
  FIndexEleveService = CreerIndex(false, {u"NumeroEleve", u"NumeroService"});
  FIndexPeriode = CreerIndex(false, {u"NumeroPeriodeNotation"});
  FIndexClasse = CreerIndex(false, {u"NumeroClasse", u"NumeroPeriodeNotation", u"Rang"});
}

void TXiAppreciation::DeclarerReferencements() {
  TXiSco<TypeAppreciation>::DeclarerReferencements();
  if (FClasses) DeclarerReference({u"NumeroClasse"}, FClasses, false);
  if (FEleves) DeclarerReference({u"NumeroEleve"}, FEleves, true);
  if (FPeriodes) DeclarerReference({u"NumeroPeriodeNotation"}, FPeriodes, true);
  if (FServices) DeclarerReference({u"NumeroService"}, FServices, true);
}

uint32_t TXiAppreciation::ChercherAppreciation(uint32_t AEleve, uint32_t AClasse, uint32_t AService,
                                               uint32_t APeriode, uint32_t ARang) {
  TypeAppreciation c;
  c.NumeroEleve = AEleve;
  c.NumeroClasse = AClasse;
  c.NumeroService = AService;
  c.NumeroPeriodeNotation = APeriode;
  c.Rang = ARang;
  return FIndexCle->Chercher(&c, 5);
}

std::vector<uint32_t> TXiAppreciation::AppreciationsDeClasse(uint32_t AClasse) {
  TypeAppreciation c;
  c.NumeroClasse = AClasse;
  return FIndexClasse->ChercherNumeros(&c, 1);
}

std::vector<uint32_t> TXiAppreciation::AppreciationsDeLEleve(uint32_t AEleve) {
  TypeAppreciation c;
  c.NumeroEleve = AEleve;
  return FIndexCle->ChercherNumeros(&c, 1);
}

std::vector<uint32_t> TXiAppreciation::AppreciationsDePeriode(uint32_t APeriode) {
  TypeAppreciation c;
  c.NumeroPeriodeNotation = APeriode;
  return FIndexPeriode->ChercherNumeros(&c, 1);
}

std::vector<uint32_t> TXiAppreciation::AppreciationsDeService(uint32_t AService) {
  TypeAppreciation c;
  c.NumeroService = AService;
  return FIndexService->ChercherNumeros(&c, 1);
}

std::vector<uint32_t> TXiAppreciation::AppreciationsDeLEleveEtService(uint32_t AEleve,
                                                                      uint32_t AService) {
  TypeAppreciation c;
  c.NumeroEleve = AEleve;
  c.NumeroService = AService;
  return FIndexEleveService->ChercherNumeros(&c, 2);
}

TypeEnsembleCardinal TXiAppreciation::AppreciationsDePeriodeEtService(uint32_t APeriode,
                                                                      uint32_t AService) {
  std::vector<uint32_t> p = AppreciationsDePeriode(APeriode);
  std::vector<uint32_t> s = AppreciationsDeService(AService);
  std::sort(p.begin(), p.end());
  std::sort(s.begin(), s.end());
  std::vector<uint32_t> LCommuns;
  std::set_intersection(p.begin(), p.end(), s.begin(), s.end(), std::back_inserter(LCommuns));
  TypeEnsembleCardinal r;
  for (uint32_t n : LCommuns) r.Add(n);
  return r;
}

UString TXiAppreciation::TexteAppreciation(uint32_t AService, uint32_t AEleve, uint32_t ARang,
                                           uint32_t AClasse, uint32_t APeriode,
                                           bool AAvecApparentes) {
  TypeEnsembleCardinal LVus;
  return TexteAppreciationSans(AService, AEleve, ARang, AClasse, APeriode, AAvecApparentes, LVus);
}

UString TXiAppreciation::TexteAppreciationSans(uint32_t AService, uint32_t AEleve, uint32_t ARang,
                                               uint32_t AClasse, uint32_t APeriode,
                                               bool AAvecApparentes, TypeEnsembleCardinal& AVus) {
  AVus.Add(AService);
  UString LTexte;
  if (const uint32_t a = ChercherAppreciation(AEleve, AClasse, AService, APeriode, ARang))
    LTexte = Article(a).Intitule;
  if (!AAvecApparentes || !FServices) return LTexte;
  const TypeService* s = FServices->TrouverArticle(AService);
  if (!s || !(s->EstEnCoEnseignement || LTexte.empty())) return LTexte;
  TypeEnsembleCardinal LApparentes;
  FServices->EnsembleServicesApparentes(AService, LApparentes);
  for (uint32_t x : LApparentes) {
    if (AVus.Contains(x)) continue;
    LTexte = Format(
        u"%s %s", {LTexte, TexteAppreciationSans(x, AEleve, ARang, AClasse, APeriode, true, AVus)});
  }
  return LTexte;
}

// --- The yearly appraisals.

TXiAppreciationAnnuelle::TXiAppreciationAnnuelle(TXiClientServeur_* AEleves,
                                                 TXiClientServeur_* AMetaMatieres,
                                                 TXiClientServeur_* ANiveaux,
                                                 TXiClientServeur_* AServices)
    : FEleves(AEleves), FMetaMatieres(AMetaMatieres), FNiveaux(ANiveaux), FServices(AServices) {
  FIndexCle =
      CreerIndex(true, {u"NumeroEleve", u"NumeroNiveau", u"NumeroMetaMatiere", u"NumeroService"});
  FIndexEleveNiveau = CreerIndex(false, {u"NumeroEleve", u"NumeroNiveau", u"NumeroMetaMatiere"});
  FIndexService = CreerIndex(false, {u"NumeroService"});
  FIndexEleveService = CreerIndex(false, {u"NumeroEleve", u"NumeroService", u"NumeroMetaMatiere"});
  FIndexMetaMatiere = CreerIndex(false, {u"NumeroMetaMatiere"});
  FIndexNiveau = CreerIndex(false, {u"NumeroNiveau"});
}

void TXiAppreciationAnnuelle::DeclarerReferencements() {
  TXiSco<TypeAppreciationAnnuelle>::DeclarerReferencements();
  if (FEleves) DeclarerReference({u"NumeroEleve"}, FEleves, false);
  if (FMetaMatieres) DeclarerReference({u"NumeroMetaMatiere"}, FMetaMatieres, true);
  if (FNiveaux) DeclarerReference({u"NumeroNiveau"}, FNiveaux, false);
  if (FServices) DeclarerReference({u"NumeroService"}, FServices, true);
}

uint32_t TXiAppreciationAnnuelle::ChercherAppreciationAnnuelle(uint32_t AEleve, uint32_t ANiveau,
                                                               uint32_t AMetaMatiere,
                                                               uint32_t AService) {
  TypeAppreciationAnnuelle c;
  c.NumeroEleve = AEleve;
  c.NumeroMetaMatiere = AMetaMatiere;
  c.NumeroNiveau = ANiveau;
  c.NumeroService = AService;
  return FIndexCle->Chercher(&c, 4);
}

std::vector<uint32_t> TXiAppreciationAnnuelle::AppreciationsAnnuellesDeLEleve(uint32_t AEleve) {
  TypeAppreciationAnnuelle c;
  c.NumeroEleve = AEleve;
  return FIndexCle->ChercherNumeros(&c, 1);
}

std::vector<uint32_t> TXiAppreciationAnnuelle::AppreciationsAnnuellesDeMetaMatiere(
    uint32_t AMetaMatiere) {
  TypeAppreciationAnnuelle c;
  c.NumeroMetaMatiere = AMetaMatiere;
  return FIndexMetaMatiere->ChercherNumeros(&c, 1);
}

std::vector<uint32_t> TXiAppreciationAnnuelle::AppreciationsAnnuellesDeNiveau(uint32_t ANiveau) {
  TypeAppreciationAnnuelle c;
  c.NumeroNiveau = ANiveau;
  return FIndexNiveau->ChercherNumeros(&c, 1);
}

std::vector<uint32_t> TXiAppreciationAnnuelle::AppreciationsAnnuellesDeService(uint32_t AService) {
  TypeAppreciationAnnuelle c;
  c.NumeroService = AService;
  return FIndexService->ChercherNumeros(&c, 1);
}

std::vector<uint32_t> TXiAppreciationAnnuelle::AppreciationsAnnuellesDeLEleveEtService(
    uint32_t AEleve, uint32_t AService) {
  TypeAppreciationAnnuelle c;
  c.NumeroEleve = AEleve;
  c.NumeroService = AService;
  return FIndexEleveService->ChercherNumeros(&c, 2);
}

UString TXiAppreciationAnnuelle::LibelleAppreciationAnnuelle(uint32_t ANumero) const {
  const TypeAppreciationAnnuelle* r = TrouverArticle(ANumero);
  return r ? r->Libelle : UString();
}

}  // namespace tessaron
