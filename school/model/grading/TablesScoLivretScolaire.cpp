// The report-book tables: indexes, references and look-ups.
#include "school/model/grading/TablesScoLivretScolaire.h"

#include <algorithm>
#include <set>

namespace tessaron {

namespace {

std::vector<uint32_t> Croissants(const std::set<uint32_t>& AEnsemble) {
  return {AEnsemble.begin(), AEnsemble.end()};
}

}  // namespace

// --- TXiEnseignementLivretScolaire

TXiEnseignementLivretScolaire::TXiEnseignementLivretScolaire(TXiClientServeur_* AFilieres,
                                                             TXiClientServeur_* AMetaMatieres)
    : FFilieres(AFilieres),
      FMetaMatieres(AMetaMatieres),
      FIndexFiliereMetaMatiere(
          CreerIndex(true, {u"NumeroFiliere", u"NumeroMetaMatiere", u"GenreEnseignement"})),
      FIndexFiliereGenreRang(
          CreerIndex(true, {u"NumeroFiliere", u"GenreEnseignement", u"RangAffichage"})),
      FIndexMetaMatiere(CreerIndex(false, {u"NumeroMetaMatiere"})) {}

void TXiEnseignementLivretScolaire::DeclarerReferencements() {
  TXiSco<TypeEnseignementLivretScolaire>::DeclarerReferencements();
  if (FFilieres) DeclarerReference({u"NumeroFiliere"}, FFilieres, false);
  if (FMetaMatieres) DeclarerReference({u"NumeroMetaMatiere"}, FMetaMatieres, false);
}

uint32_t TXiEnseignementLivretScolaire::ChercherEnseignement(uint32_t AFiliere,
                                                             uint32_t AMetaMatiere,
                                                             TypeGenreEnseignement AGenre) {
  TypeEnseignementLivretScolaire c;
  c.NumeroFiliere = AFiliere;
  c.NumeroMetaMatiere = AMetaMatiere;
  c.GenreEnseignement = AGenre;
  return FIndexFiliereMetaMatiere->Chercher(&c, 3);
}

std::vector<uint32_t> TXiEnseignementLivretScolaire::ListerEnseignementsDeLaFiliere(
    uint32_t AFiliere) {
  TypeEnseignementLivretScolaire c;
  c.NumeroFiliere = AFiliere;
  return FIndexFiliereGenreRang->ChercherNumeros(&c, 1);
}

std::vector<uint32_t> TXiEnseignementLivretScolaire::ListerEnseignementsDeLaFiliereEtDuGenre(
    uint32_t AFiliere, TypeGenreEnseignement AGenre) {
  TypeEnseignementLivretScolaire c;
  c.NumeroFiliere = AFiliere;
  c.GenreEnseignement = AGenre;
  return FIndexFiliereGenreRang->ChercherNumeros(&c, 2);
}

std::vector<uint32_t>
TXiEnseignementLivretScolaire::ListerEnseignementsDeLaFiliereEtDeLaMetaMatiere(
    uint32_t AFiliere, uint32_t AMetaMatiere) {
  TypeEnseignementLivretScolaire c;
  c.NumeroFiliere = AFiliere;
  c.NumeroMetaMatiere = AMetaMatiere;
  return FIndexFiliereMetaMatiere->ChercherNumeros(&c, 2);
}

std::vector<uint32_t> TXiEnseignementLivretScolaire::ListerEnseignementsDeLaMetaMatiere(
    uint32_t AMetaMatiere) {
  TypeEnseignementLivretScolaire c;
  c.NumeroMetaMatiere = AMetaMatiere;
  return FIndexMetaMatiere->ChercherNumeros(&c, 1);
}

TypeGenreEnseignement TXiEnseignementLivretScolaire::GetGenreEnseignement(
    uint32_t AEnseignement) const {
  const TypeEnseignementLivretScolaire* e = TrouverArticle(AEnseignement);
  return e ? e->GenreEnseignement : EnsCommun;
}

bool TXiEnseignementLivretScolaire::ChercherGenreEnseignement(uint32_t AMetaMatiere,
                                                              uint32_t AFiliere,
                                                              TypeGenreEnseignement& AGenre) {
  const std::vector<uint32_t> l =
      ListerEnseignementsDeLaFiliereEtDeLaMetaMatiere(AFiliere, AMetaMatiere);
  if (l.empty()) return false;
  AGenre = Article(l.front()).GenreEnseignement;
  return true;
}

std::vector<uint32_t> TXiEnseignementLivretScolaire::ListerMetaMatieresDeLaFiliere(
    uint32_t AFiliere) {
  std::set<uint32_t> r;
  for (uint32_t n : ListerEnseignementsDeLaFiliere(AFiliere))
    r.insert(Article(n).NumeroMetaMatiere);
  return Croissants(r);
}

std::vector<uint32_t> TXiEnseignementLivretScolaire::ListerMetaMatieres() {
  std::set<uint32_t> r;
  for (uint32_t n : GetNumerosArticles()) r.insert(Article(n).NumeroMetaMatiere);
  return Croissants(r);
}

std::vector<uint32_t> TXiEnseignementLivretScolaire::ListerFilieres() {
  std::set<uint32_t> r;
  for (uint32_t n : GetNumerosArticles()) r.insert(Article(n).NumeroFiliere);
  return Croissants(r);
}

// --- TXiItemLivretScolaire

TXiItemLivretScolaire::TXiItemLivretScolaire(TXiClientServeur_* AEnseignements)
    : FEnseignements(AEnseignements),
      FIndexEnseignementRang(
          CreerIndex(true, {u"NumeroEnseignementLivretScolaire", u"RangAffichage"})) {}

void TXiItemLivretScolaire::DeclarerReferencements() {
  TXiSco<TypeItemLivretScolaire>::DeclarerReferencements();
  if (FEnseignements)
    DeclarerReference({u"NumeroEnseignementLivretScolaire"}, FEnseignements, false);
}

uint32_t TXiItemLivretScolaire::ChercherItem(uint32_t AEnseignement, int32_t ARangAffichage) {
  TypeItemLivretScolaire c;
  c.NumeroEnseignementLivretScolaire = AEnseignement;
  c.RangAffichage = ARangAffichage;
  return FIndexEnseignementRang->Chercher(&c, 2);
}

std::vector<uint32_t> TXiItemLivretScolaire::ListerItemsDeLEnseignement(uint32_t AEnseignement) {
  TypeItemLivretScolaire c;
  c.NumeroEnseignementLivretScolaire = AEnseignement;
  return FIndexEnseignementRang->ChercherNumeros(&c, 1);
}

// --- TXiEvaluationLivretScolaire

TXiEvaluationLivretScolaire::TXiEvaluationLivretScolaire(TXiClientServeur_* AEleves,
                                                         TXiClientServeur_* AItems)
    : FEleves(AEleves),
      FItems(AItems),
      FIndexEleveItem(CreerIndex(true, {u"NumeroEleve", u"NumeroItemLivretScolaire"})),
      FIndexItem(CreerIndex(false, {u"NumeroItemLivretScolaire"})) {}

void TXiEvaluationLivretScolaire::DeclarerReferencements() {
  TXiSco<TypeEvaluationLivretScolaire>::DeclarerReferencements();
  if (FEleves) DeclarerReference({u"NumeroEleve"}, FEleves, false);
  if (FItems) DeclarerReference({u"NumeroItemLivretScolaire"}, FItems, false);
}

std::vector<uint32_t> TXiEvaluationLivretScolaire::ListerEvaluationsDeLEleve(uint32_t AEleve) {
  TypeEvaluationLivretScolaire c;
  c.NumeroEleve = AEleve;
  return FIndexEleveItem->ChercherNumeros(&c, 1);
}

std::vector<uint32_t> TXiEvaluationLivretScolaire::ListerEvaluationsDeLItem(uint32_t AItem) {
  TypeEvaluationLivretScolaire c;
  c.NumeroItemLivretScolaire = AItem;
  return FIndexItem->ChercherNumeros(&c, 1);
}

// --- TXiInfosLivretScolaireEleve

TXiInfosLivretScolaireEleve::TXiInfosLivretScolaireEleve(TXiClientServeur_* AAvis,
                                                         TXiClientServeur_* AEleves,
                                                         TXiClientServeur_* ANiveaux)
    : FAvis(AAvis),
      FEleves(AEleves),
      FNiveaux(ANiveaux),
      FIndexEleveNiveau(CreerIndex(true, {u"NumeroEleve", u"NumeroNiveau"})) {
  CreerIndex(false, {u"NumeroNiveau", u"NumeroAvisChefDetablissement"});
  CreerIndex(false, {u"NumeroAvisChefDetablissement"});
}

void TXiInfosLivretScolaireEleve::DeclarerReferencements() {
  TXiSco<TypeInfosLivretScolaireEleve>::DeclarerReferencements();
  if (FAvis) DeclarerReference({u"NumeroAvisChefDetablissement"}, FAvis, true);
  if (FEleves) DeclarerReference({u"NumeroEleve"}, FEleves, false);
  if (FNiveaux) DeclarerReference({u"NumeroNiveau"}, FNiveaux, false);
}

std::vector<uint32_t> TXiInfosLivretScolaireEleve::ListerInfosDeLEleve(uint32_t AEleve) {
  TypeInfosLivretScolaireEleve c;
  c.NumeroEleve = AEleve;
  return FIndexEleveNiveau->ChercherNumeros(&c, 1);
}

// --- TXiCorrespondanceLivretScolaire

TXiCorrespondanceLivretScolaire::TXiCorrespondanceLivretScolaire(TXiClientServeur_* AEleves,
                                                                 TXiClientServeur_* AMetaMatieres,
                                                                 TXiClientServeur_* AServices)
    : FEleves(AEleves),
      FMetaMatieres(AMetaMatieres),
      FServices(AServices),
      FIndexCle(CreerIndex(
          true, {u"NumeroMetaMatiere", u"GenreEnseignement", u"NumeroService", u"NumeroEleve"})),
      FIndexGenreMetaMatiereEleve(
          CreerIndex(false, {u"GenreEnseignement", u"NumeroMetaMatiere", u"NumeroEleve"})),
      FIndexServiceEleve(CreerIndex(false, {u"NumeroService", u"NumeroEleve"})),
      FIndexMetaMatiereEleve(CreerIndex(false, {u"NumeroMetaMatiere", u"NumeroEleve"})),
      FIndexEleveGenre(CreerIndex(false, {u"NumeroEleve", u"GenreEnseignement"})) {}

void TXiCorrespondanceLivretScolaire::DeclarerReferencements() {
  TXiSco<TypeCorrespondanceLivretScolaire>::DeclarerReferencements();
  if (FEleves) DeclarerReference({u"NumeroEleve"}, FEleves, false);
  if (FMetaMatieres) DeclarerReference({u"NumeroMetaMatiere"}, FMetaMatieres, false);
  if (FServices) DeclarerReference({u"NumeroService"}, FServices, false);
}

uint32_t TXiCorrespondanceLivretScolaire::ChercherCorrespondance(uint32_t AMetaMatiere,
                                                                 TypeGenreEnseignement AGenre,
                                                                 uint32_t AService,
                                                                 uint32_t AEleve) {
  TypeCorrespondanceLivretScolaire c;
  c.NumeroMetaMatiere = AMetaMatiere;
  c.GenreEnseignement = AGenre;
  c.NumeroService = AService;
  c.NumeroEleve = AEleve;
  return FIndexCle->Chercher(&c, 4);
}

std::vector<uint32_t> TXiCorrespondanceLivretScolaire::ListerCorrespondances(
    uint32_t AMetaMatiere, TypeGenreEnseignement AGenre, std::span<const uint32_t> AServices,
    std::span<const uint32_t> AEleves) {
  std::set<uint32_t> r;
  for (uint32_t s : AServices)
    for (uint32_t e : AEleves) r.insert(ChercherCorrespondance(AMetaMatiere, AGenre, s, e));
  r.erase(0);
  return Croissants(r);
}

std::vector<uint32_t> TXiCorrespondanceLivretScolaire::ListerServicesDeLaCorrespondance(
    uint32_t AMetaMatiere, TypeGenreEnseignement AGenre, uint32_t AEleve) {
  TypeCorrespondanceLivretScolaire c;
  c.NumeroMetaMatiere = AMetaMatiere;
  c.GenreEnseignement = AGenre;
  c.NumeroEleve = AEleve;
  std::set<uint32_t> r;
  for (uint32_t n : FIndexGenreMetaMatiereEleve->ChercherNumeros(&c, 3))
    r.insert(Article(n).NumeroService);
  return Croissants(r);
}

std::vector<uint32_t>
TXiCorrespondanceLivretScolaire::ListerCorrespondancesDeLaMetaMatiereEtDuGenre(
    uint32_t AMetaMatiere, TypeGenreEnseignement AGenre) {
  TypeCorrespondanceLivretScolaire c;
  c.NumeroMetaMatiere = AMetaMatiere;
  c.GenreEnseignement = AGenre;
  return FIndexCle->ChercherNumeros(&c, 2);
}

std::vector<uint32_t> TXiCorrespondanceLivretScolaire::ListerCorrespondancesDuGenre(
    TypeGenreEnseignement AGenre) {
  TypeCorrespondanceLivretScolaire c;
  c.GenreEnseignement = AGenre;
  return FIndexGenreMetaMatiereEleve->ChercherNumeros(&c, 1);
}

std::vector<uint32_t> TXiCorrespondanceLivretScolaire::ListerCorrespondancesDuServiceEtDeLEleve(
    uint32_t AService, uint32_t AEleve) {
  TypeCorrespondanceLivretScolaire c;
  c.NumeroService = AService;
  c.NumeroEleve = AEleve;
  return FIndexServiceEleve->ChercherNumeros(&c, 2);
}

std::vector<uint32_t> TXiCorrespondanceLivretScolaire::ListerCorrespondancesDeLEleve(
    uint32_t AEleve) {
  TypeCorrespondanceLivretScolaire c;
  c.NumeroEleve = AEleve;
  return FIndexEleveGenre->ChercherNumeros(&c, 1);
}

std::vector<uint32_t> TXiCorrespondanceLivretScolaire::ListerCorrespondancesDeLaMetaMatiere(
    uint32_t AMetaMatiere) {
  TypeCorrespondanceLivretScolaire c;
  c.NumeroMetaMatiere = AMetaMatiere;
  return FIndexMetaMatiereEleve->ChercherNumeros(&c, 1);
}

std::vector<uint32_t> TXiCorrespondanceLivretScolaire::ListerCorrespondancesDuService(
    uint32_t AService) {
  TypeCorrespondanceLivretScolaire c;
  c.NumeroService = AService;
  return FIndexServiceEleve->ChercherNumeros(&c, 1);
}

uint32_t TXiCorrespondanceLivretScolaire::GetNumeroMetaMatiere(uint32_t ANumero) const {
  const TypeCorrespondanceLivretScolaire* c = TrouverArticle(ANumero);
  return c ? c->NumeroMetaMatiere : 0;
}

TypeGenreEnseignement TXiCorrespondanceLivretScolaire::GetGenreEnseignement(
    uint32_t ANumero) const {
  const TypeCorrespondanceLivretScolaire* c = TrouverArticle(ANumero);
  return c ? c->GenreEnseignement : EnsCommun;
}

uint32_t TXiCorrespondanceLivretScolaire::GetNumeroService(uint32_t ANumero) const {
  const TypeCorrespondanceLivretScolaire* c = TrouverArticle(ANumero);
  return c ? c->NumeroService : 0;
}

uint32_t TXiCorrespondanceLivretScolaire::GetNumeroEleve(uint32_t ANumero) const {
  const TypeCorrespondanceLivretScolaire* c = TrouverArticle(ANumero);
  return c ? c->NumeroEleve : 0;
}

// --- TXiECTSEleve

TXiECTSEleve::TXiECTSEleve(TXiClientServeur_* AEleves, TXiClientServeur_* ARelations)
    : FEleves(AEleves),
      FRelations(ARelations),
      FIndexEleveRelation(
          CreerIndex(true, {u"NumeroEleve", u"NumeroRelationPeriodeNotationService"})),
      FIndexRelation(CreerIndex(false, {u"NumeroRelationPeriodeNotationService"})) {}

void TXiECTSEleve::DeclarerReferencements() {
  TXiSco<TypeECTSEleve>::DeclarerReferencements();
  if (FEleves) DeclarerReference({u"NumeroEleve"}, FEleves, false);
  if (FRelations) DeclarerReference({u"NumeroRelationPeriodeNotationService"}, FRelations, false);
}

std::vector<uint32_t> TXiECTSEleve::ListerECTSDeLaRelationPeriodeNotationService(
    uint32_t ARelation) {
  TypeECTSEleve c;
  c.NumeroRelationPeriodeNotationService = ARelation;
  return FIndexRelation->ChercherNumeros(&c, 1);
}

}  // namespace tessaron
