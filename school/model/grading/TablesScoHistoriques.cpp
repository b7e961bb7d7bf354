// The history tables.
#include "school/model/grading/TablesScoHistoriques.h"

#include <algorithm>

#include "foundation/noyau/ComparaisonLocale.h"
#include "foundation/noyau/Encodage.h"

namespace tessaron {

namespace {

// The name as the ASCII code page gives it back: each character outside
// ASCII replaced by its best fit ("é" gives "e").
UString EnAscii(UStringView ANom) {
  UString r;
  r.reserve(ANom.size());
  for (char16_t c : ANom) r.push_back(char16_t(static_cast<unsigned char>(CaractereVersAscii(c))));
  return r;
}

bool MemeNom(UStringView A, UStringView B) {
  return ComparerSansAccentsNiCasse(A, B) == 0;
}

// The number at the first entry of the index not below the key on its first
// ANiveau fields; 0 past the end.
uint32_t PremierNonInferieur(TIndexComparaison_* AIndex, const void* ACle, int ANiveau) {
  bool LTrouve = false;
  return AIndex->NumeroDeRang(AIndex->ChercherPosition(ACle, ANiveau, LTrouve));
}

}  // namespace

// --- TXiEleveHistorique

TXiEleveHistorique::TXiEleveHistorique()
    : FIndexNom(CreerIndex(true, {u"Nom", u"Prenom", u"DateDeNaissance"})) {}

uint32_t TXiEleveHistorique::ChercherEleveHistorique(UStringView ANom, UStringView APrenom,
                                                     TDateTime ADateDeNaissance) {
  TypeEleveHistorique c;
  c.Nom = ANom;
  c.Prenom = APrenom;
  c.DateDeNaissance = ADateDeNaissance;
  return FIndexNom->Chercher(&c, 3);
}

// --- TXiClasseHistorique

TXiClasseHistorique::TXiClasseHistorique(TXiClientServeur_* ANiveaux)
    : FNiveaux(ANiveaux),
      FIndexNom(CreerIndex(true, {u"Nom"})),
      FIndexNiveau(CreerIndex(false, {u"NumeroNiveau"})) {}

void TXiClasseHistorique::DeclarerReferencements() {
  TXiSco<TypeClasseHistorique>::DeclarerReferencements();
  if (FNiveaux) DeclarerReference({u"NumeroNiveau"}, FNiveaux, false);
}

uint32_t TXiClasseHistorique::ChercherClasseHistorique(UStringView ANom) {
  TypeClasseHistorique c;
  c.Nom = ANom;
  // The index ignores case: exactly means the same text.
  const uint32_t n = FIndexNom->Chercher(&c, 1);
  return n && Article(n).Nom == ANom ? n : 0;
}

uint32_t TXiClasseHistorique::ChercherClasseHistorique(UStringView ANom, bool AApproche) {
  if (!AApproche) return ChercherClasseHistorique(ANom);
  TypeClasseHistorique c;
  c.Nom = EnAscii(ANom);
  const uint32_t n = PremierNonInferieur(FIndexNom, &c, 1);
  const TypeClasseHistorique* r = TrouverArticle(n);
  return r && MemeNom(r->Nom, ANom) ? n : 0;
}

// --- TXiProfesseurHistorique

TXiProfesseurHistorique::TXiProfesseurHistorique(TXiClientServeur_* ACivilites)
    : FCivilites(ACivilites),
      FIndexNom(CreerIndex(true, {u"Nom", u"Prenom"})),
      FIndexCivilite(CreerIndex(false, {u"NumeroCivilite"})) {}

void TXiProfesseurHistorique::DeclarerReferencements() {
  TXiSco<TypeProfesseurHistorique>::DeclarerReferencements();
  if (FCivilites) DeclarerReference({u"NumeroCivilite"}, FCivilites, true);
}

uint32_t TXiProfesseurHistorique::ChercherProfesseurHistorique(UStringView ANom,
                                                               UStringView APrenom) {
  TypeProfesseurHistorique c;
  c.Nom = ANom;
  c.Prenom = APrenom;
  const uint32_t n = FIndexNom->Chercher(&c, 2);
  return n && Article(n).Nom == ANom && Article(n).Prenom == APrenom ? n : 0;
}

uint32_t TXiProfesseurHistorique::ChercherProfesseurHistorique(UStringView ANom,
                                                               UStringView APrenom,
                                                               bool AApproche) {
  if (!AApproche) return ChercherProfesseurHistorique(ANom, APrenom);
  TypeProfesseurHistorique c;
  c.Nom = EnAscii(ANom);
  c.Prenom = EnAscii(APrenom);
  const uint32_t n = PremierNonInferieur(FIndexNom, &c, 2);
  const TypeProfesseurHistorique* r = TrouverArticle(n);
  return r && MemeNom(r->Nom, ANom) && MemeNom(r->Prenom, APrenom) ? n : 0;
}

// --- TXiBasesProfesseurs

TXiBasesProfesseurs::TXiBasesProfesseurs(TXiClientServeur_* AProfesseurs)
    : FProfesseurs(AProfesseurs),
      FIndexGeneration(CreerIndex(true, {u"NumeroProfesseur", u"NoGeneration",
                                         u"InfosRecuperees[ExportBaseProfesseur].Date"})),
      FIndexImport(
          CreerIndex(false, {u"NumeroProfesseur", u"!InfosRecuperees[ImportBaseProfesseur].Date"})),
      FIndexProfesseur(CreerIndex(false, {u"NumeroProfesseur"})) {}

void TXiBasesProfesseurs::DeclarerReferencements() {
  TXiSco<TypeBasesProfesseurs>::DeclarerReferencements();
  if (FProfesseurs) DeclarerReference({u"NumeroProfesseur"}, FProfesseurs, false);
}

std::vector<uint32_t> TXiBasesProfesseurs::BasesDuProfesseur(uint32_t AProfesseur) {
  TypeBasesProfesseurs c;
  c.NumeroProfesseur = AProfesseur;
  return FIndexProfesseur->ChercherNumeros(&c, 1);
}

std::vector<uint32_t> TXiBasesProfesseurs::BasesDuProfesseurParImport(uint32_t AProfesseur) {
  TypeBasesProfesseurs c;
  c.NumeroProfesseur = AProfesseur;
  return FIndexImport->ChercherNumeros(&c, 1);
}

// --- TXiEvaluationHistorique

TXiEvaluationHistorique::TXiEvaluationHistorique(TXiClientServeur_* AMatieres,
                                                 TXiClientServeur_* ANiveaux)
    : FMatieres(AMatieres),
      FNiveaux(ANiveaux),
      FIndexMatiere(CreerIndex(false, {u"NumeroMatiere"})),
      FIndexMatiereLVE(CreerIndex(false, {u"NumeroMatiereLVE"})),
      FIndexGUID(CreerIndex(true, {u"IdentifiantGUID"})),
      FIndexAuteur(CreerIndex(false, {u"GenreIndividu", u"NumeroIndividu", u"Libelle"})),
      FIndexExtrait(CreerIndex(false, {u"!EstExtrait", u"Libelle"})),
      FIndexNiveau(CreerIndex(false, {u"NumeroNiveau"})) {}

void TXiEvaluationHistorique::DeclarerReferencements() {
  TXiSco<TypeEvaluationHistorique>::DeclarerReferencements();
  if (FMatieres) {
    DeclarerReference({u"NumeroMatiere"}, FMatieres, false);
    DeclarerReference({u"NumeroMatiereLVE"}, FMatieres, true);
  }
  if (FNiveaux) DeclarerReference({u"NumeroNiveau"}, FNiveaux, false);
  if (FMatieres && FNiveaux)
    DeclarerReferenceParGenre(InfoType<TypeGenreIndividuAuteur>(), false, false, u"GenreIndividu",
                              {u"NumeroIndividu"});
}

std::vector<uint32_t> TXiEvaluationHistorique::EvaluationsHistoriquesDeNiveau(uint32_t ANiveau) {
  TypeEvaluationHistorique c;
  c.NumeroNiveau = ANiveau;
  return FIndexNiveau->ChercherNumeros(&c, 1);
}

std::vector<uint32_t> TXiEvaluationHistorique::EvaluationsHistoriquesDAuteur(
    TypeGenreIndividuAuteur AGenre, uint32_t AIndividu) {
  TypeEvaluationHistorique c;
  c.GenreIndividu = AGenre;
  c.NumeroIndividu = AIndividu;
  return FIndexAuteur->ChercherNumeros(&c, 2);
}

// --- TXiHistorique

TXiHistorique::TXiHistorique(TXiClientServeur_* AEtablissements, TXiClientServeur_* AMatieres,
                             TXiClientServeur_* AMetaMatieres, TXiClientServeur_* ANiveaux)
    : FEtablissements(AEtablissements),
      FMatieres(AMatieres),
      FMetaMatieres(AMetaMatieres),
      FNiveaux(ANiveaux),
      FIndexMatiere(CreerIndex(false, {u"NumeroMatiere"})),
      FIndexCle(
          CreerIndex(true, {u"Annee", u"NumeroNiveau", u"!GenreEleveHistorique", u"NumeroEleve",
                            u"NumeroMetaMatiere", u"NumeroMatiere", u"!GenreProfesseurHistorique",
                            u"NumeroProfesseur", u"!GenreClasseHistorique", u"NumeroClasse"})),
      FIndexEleveDetail(CreerIndex(
          false, {u"!GenreEleveHistorique", u"NumeroEleve", u"NumeroNiveau", u"NumeroMetaMatiere",
                  u"NumeroMatiere", u"!GenreProfesseurHistorique", u"NumeroProfesseur",
                  u"!GenreClasseHistorique", u"NumeroClasse", u"!Annee"})),
      FIndexArbre(CreerIndex(false, {u"IdentHistoriquePere", u"!EstPere", u"Ident"})),
      FIndexEleve(CreerIndex(false, {u"!GenreEleveHistorique", u"NumeroEleve", u"!Annee"})),
      FIndexClasse(CreerIndex(false, {u"!GenreClasseHistorique", u"NumeroClasse", u"Annee"})),
      FIndexEtablissement(CreerIndex(false, {u"NumeroEtablissement"})),
      FIndexMetaMatiere(CreerIndex(false, {u"NumeroMetaMatiere"})),
      FIndexNiveau(CreerIndex(false, {u"NumeroNiveau"})),
      FIndexProfesseur(CreerIndex(false, {u"GenreProfesseurHistorique", u"NumeroProfesseur"})) {}

void TXiHistorique::DeclarerReferencements() {
  TXiSco<TypeHistorique>::DeclarerReferencements();
  DeclarerReferenceParIdent({u"IdentHistoriquePere"}, this, true);
  if (FEtablissements) DeclarerReference({u"NumeroEtablissement"}, FEtablissements, true);
  if (FMatieres) DeclarerReference({u"NumeroMatiere"}, FMatieres, true);
  if (FMetaMatieres) DeclarerReference({u"NumeroMetaMatiere"}, FMetaMatieres, true);
  if (FNiveaux) DeclarerReference({u"NumeroNiveau"}, FNiveaux, true);
  // The kinds name their tables through the base's association.
  if (FNiveaux) {
    DeclarerReferenceParGenre(InfoType<TypeGenreClasseHistorique>(), false, true,
                              u"GenreClasseHistorique", {u"NumeroClasse"});
    DeclarerReferenceParGenre(InfoType<TypeGenreEleveHistorique>(), false, false,
                              u"GenreEleveHistorique", {u"NumeroEleve"});
    DeclarerReferenceParGenre(InfoType<TypeGenreProfesseurHistorique>(), false, true,
                              u"GenreProfesseurHistorique", {u"NumeroProfesseur"});
  }
}

uint32_t TXiHistorique::ChercherHistorique(
    uint32_t AAnnee, uint32_t ANiveau, TypeGenreEleveHistorique AGenreEleve, uint32_t AEleve,
    uint32_t AMetaMatiere, uint32_t AMatiere, TypeGenreProfesseurHistorique AGenreProfesseur,
    uint32_t AProfesseur, TypeGenreClasseHistorique AGenreClasse, uint32_t AClasse) {
  TypeHistorique c;
  c.Annee = AAnnee;
  c.NumeroNiveau = ANiveau;
  c.GenreEleveHistorique = AGenreEleve;
  c.NumeroEleve = AEleve;
  c.NumeroMetaMatiere = AMetaMatiere;
  c.NumeroMatiere = AMatiere;
  c.GenreProfesseurHistorique = AGenreProfesseur;
  c.NumeroProfesseur = AProfesseur;
  c.GenreClasseHistorique = AGenreClasse;
  c.NumeroClasse = AClasse;
  return FIndexCle->Chercher(&c, 10);
}

std::vector<uint32_t> TXiHistorique::HistoriquesSelon(TIndexComparaison_* AIndex,
                                                      const TypeHistorique& ACle, int ANiveau,
                                                      int64_t AAnnee, bool AAvecFils) {
  std::vector<uint32_t> r;
  bool LTrouve = false;
  const int32_t LDebut =
      AIndex->ChercherPosition(&ACle, AAnnee == -1 ? ANiveau : ANiveau + 1, LTrouve);
  for (int32_t k = LDebut; k <= AIndex->NbNumeros(); ++k) {
    const uint32_t n = AIndex->NumeroDeRang(k);
    const TypeHistorique& h = Article(n);
    // The entries of one number and kind follow one another: the first of
    // another ends the walk.
    if (AIndex->Comparer(&h, &ACle, ANiveau) != 0) break;
    if (AAnnee != -1 && int64_t(h.Annee) != AAnnee) continue;
    if (AAvecFils || h.EstPere) r.push_back(n);
  }
  return r;
}

std::vector<uint32_t> TXiHistorique::HistoriquesDeClasse(TypeGenreClasseHistorique AGenre,
                                                         uint32_t AClasse, int64_t AAnnee,
                                                         bool AAvecFils) {
  TypeHistorique c;
  c.GenreClasseHistorique = AGenre;
  c.NumeroClasse = AClasse;
  c.Annee = uint32_t(AAnnee);
  return HistoriquesSelon(FIndexClasse, c, 2, AAnnee, AAvecFils);
}

std::vector<uint32_t> TXiHistorique::HistoriquesDEleve(TypeGenreEleveHistorique AGenre,
                                                       uint32_t AEleve, int64_t AAnnee,
                                                       bool AAvecFils) {
  TypeHistorique c;
  c.GenreEleveHistorique = AGenre;
  c.NumeroEleve = AEleve;
  c.Annee = uint32_t(AAnnee);
  return HistoriquesSelon(FIndexEleve, c, 2, AAnnee, AAvecFils);
}

std::vector<uint32_t> TXiHistorique::HistoriquesDeClasseEtGenre(uint32_t AClasse,
                                                                TypeGenreClasseHistorique AGenre) {
  TypeHistorique c;
  c.GenreClasseHistorique = AGenre;
  c.NumeroClasse = AClasse;
  return FIndexClasse->ChercherNumeros(&c, 2);
}

std::vector<uint32_t> TXiHistorique::HistoriquesDEtablissement(uint32_t AEtablissement) {
  TypeHistorique c;
  c.NumeroEtablissement = AEtablissement;
  return FIndexEtablissement->ChercherNumeros(&c, 1);
}

std::vector<uint32_t> TXiHistorique::HistoriquesDeMetaMatiere(uint32_t AMetaMatiere) {
  TypeHistorique c;
  c.NumeroMetaMatiere = AMetaMatiere;
  return FIndexMetaMatiere->ChercherNumeros(&c, 1);
}

std::vector<uint32_t> TXiHistorique::HistoriquesDeNiveau(uint32_t ANiveau) {
  TypeHistorique c;
  c.NumeroNiveau = ANiveau;
  return FIndexNiveau->ChercherNumeros(&c, 1);
}

std::vector<uint32_t> TXiHistorique::HistoriquesDeProfesseur(uint32_t AProfesseur,
                                                             TypeGenreProfesseurHistorique AGenre) {
  TypeHistorique c;
  c.GenreProfesseurHistorique = AGenre;
  c.NumeroProfesseur = AProfesseur;
  return FIndexProfesseur->ChercherNumeros(&c, 2);
}

TypeEnsembleCardinal TXiHistorique::AnneesHistorique() {
  TypeEnsembleCardinal r;
  for (int32_t k = 1; k <= NbArticles(); ++k) r.Add(Article(NumeroDeRang(k)).Annee);
  return r;
}

std::vector<uint32_t> TXiHistorique::FilsDeHistorique(uint32_t APere) {
  std::vector<uint32_t> r;
  const TypeHistorique* p = TrouverArticle(APere);
  if (!p) return r;
  TypeHistorique c;
  c.IdentHistoriquePere = p->Ident;
  c.EstPere = false;
  bool LTrouve = false;
  for (int32_t k = FIndexArbre->ChercherPosition(&c, 2, LTrouve); k <= FIndexArbre->NbNumeros();
       ++k) {
    const uint32_t n = FIndexArbre->NumeroDeRang(k);
    const TypeHistorique& h = Article(n);
    if (h.IdentHistoriquePere != p->Ident || h.EstPere) break;
    r.push_back(n);
  }
  return r;
}

uint32_t TXiHistorique::PereDeHistorique(uint32_t AHistorique) {
  const TypeHistorique* h = TrouverArticle(AHistorique);
  if (!h || h->IdentHistoriquePere == 0) return 0;
  return GetNumeroParIdent(h->IdentHistoriquePere);
}

bool TXiHistorique::EstPereHistorique(uint32_t AHistorique) {
  const TypeHistorique* h = TrouverArticle(AHistorique);
  return h && h->EstPere;
}

std::vector<uint32_t> TXiHistorique::ListePeres() {
  std::vector<uint32_t> r;
  for (int32_t k = 1; k <= NbArticles(); ++k) {
    const uint32_t n = NumeroDeRang(k);
    if (Article(n).EstPere) r.push_back(n);
  }
  std::sort(r.begin(), r.end());
  return r;
}

TypeEnsembleCardinal TXiHistorique::PeresDeMatiere(uint32_t AMatiere) {
  TypeEnsembleCardinal r;
  // One step up: a damaged chain (a father that is not one, or a loop)
  // cannot hold the walk.
  for (uint32_t n : ListerDeMatiere(AMatiere)) {
    const uint32_t p = Article(n).EstPere ? n : PereDeHistorique(n);
    if (p != 0) r.Add(p);
  }
  return r;
}

}  // namespace tessaron
