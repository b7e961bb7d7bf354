// The workbook, homework, progression and digital-textbook tables: their
// indexes, references, defaults and look-ups. A row that names a lesson
// content or a homework refers to it, so that the base's purge keeps the ones
// in use.
#include "school/model/grading/TablesScoCahierDeTexte.h"

#include <algorithm>
#include <string>

#include "school/model/structure/TableSco_Matiere.h"

namespace tessaron {

// Each table here keeps its rows in a common base and adds indexes, created in its constructor,
// that the look-ups read through a few shared templates. A look-up fills a blank record with the
// leading fields of an index and asks for the matching row numbers, so the field order given to
// CreerIndex fixes both what can be searched and the order of the results. The number 0 stands for
// no row throughout: failed searches return it, and the getters turn it into a zero value. Target
// tables are passed as pointers that may be null, in which case the matching reference is not
// declared. The relation tables join folders, workbooks, documents, textbooks and people to one
// another, and some chain their look-ups through another relation or table.
TS_CHAMPS_MASQUES(TypeRelationIManuelProprietaire, u"CleActivation");

namespace {

// The (GenreElementCDT, NumeroElementCDT) reference of a row that names a
// lesson content or a homework; never nil.
void DeclarerReferenceElementCDT(TXiClientServeur_& ATable) {
  // The target table depends on the kind stored in the row, so the reference is declared on the
  // pair of fields instead of on one table pointer. The three relation tables that hold such a
  // pair call this, which keeps the field names and the two false flags the same for them.
  ATable.DeclarerReferenceParGenre(InfoType<TypeGenreElementCDT>(), false, false,
                                   u"GenreElementCDT", {u"NumeroElementCDT"});
}

// The rows equal to the key that AFill writes on the first ANiveau fields.
template <class T, class F>
std::vector<uint32_t> ListerSelon(TIndexComparaison_* AIndex, int ANiveau, F AFill) {
  // The record serves only as a search key. Fields past the first ANiveau are not compared, so
  // their default values do no harm, but AFill must write each of the leading fields or the
  // default is searched for.
  T c{};
  AFill(c);
  return AIndex->ChercherNumeros(&c, ANiveau);
}

// Same key building as ListerSelon, for one row number instead of a list, and 0 when nothing
// matches. On a non-unique index, or with fewer fields than the index has, several rows may match
// and the caller gets just one of them.
template <class T, class F>
uint32_t PremierSelon(TIndexComparaison_* AIndex, int ANiveau, F AFill) {
  T c{};
  AFill(c);
  return AIndex->Chercher(&c, ANiveau);
}

// Keeps the order of ANumeros, so a list read from an index stays in that index's order after
// filtering. Article is called without an existence test: the numbers must belong to present rows,
// as those just read from an index do.
template <class T, class F>
std::vector<uint32_t> Filtrer(const TXiSco<T>& ATable, const std::vector<uint32_t>& ANumeros,
                              F AGarder) {
  std::vector<uint32_t> r;
  for (uint32_t n : ANumeros)
    if (AGarder(ATable.Article(n))) r.push_back(n);
  return r;
}

// Reads one field by member pointer and returns a copy, or the field type's zero value when the
// row does not exist. The caller cannot tell a missing row from a row whose field is really zero;
// methods that need the difference test TrouverArticle themselves.
template <class T, class TChamp>
TChamp ChampOuZero(const TXiSco<T>& ATable, uint32_t ANumero, TChamp T::*AChamp) {
  const T* e = ATable.TrouverArticle(ANumero);
  return e ? e->*AChamp : TChamp{};
}

// A predefined origin (1 to ADerniere) is unique; a user's row, or a value
// past the predefined ones, stays out of the index.
template <class TOrigine>
TypeModeIndexation ModeOrigine(TOrigine AOrigine, int ADerniere) {
  // With ADerniere at 3, origin 2 is indexed as unique, while 0 and 4 stay out of the index and
  // may repeat. This relies on the user origin being 0 and on the predefined ones following
  // without a gap, so a predefined origin added at the end also needs the callers' last constant
  // moved.
  const int v = int(AOrigine);
  return v >= 1 && v <= ADerniere ? modeUnique : modeNonIndexe;
}

}  // namespace

// --- TXiCategorieCahierDeTexte

TXiCategorieCahierDeTexte::TXiCategorieCahierDeTexte()
    : FIndexOrigine(CreerIndexDeclare({u"OrigineCreation"},
                                      &TXiCategorieCahierDeTexte::FiltreIndexOrigineCreation)),
      FIndexLibelle(CreerIndex(true, {u"Libelle"})) {
  // Done in the body because the index must already exist when it is declared as the origin index.
  DeclarerIndexOrigine(FIndexOrigine);
}

TypeModeIndexation TXiCategorieCahierDeTexte::FiltreIndexOrigineCreation(
    const TypeCategorieCahierDeTexte& ACategorie) const {
  // OCCCDT_Pre_TP is the upper bound of the predefined categories; an origin above it would no
  // longer be held unique.
  return ModeOrigine(ACategorie.OrigineCreation, OCCCDT_Pre_TP);
}

// A number without a row counts as a user's, so the two permission tests below leave that case to
// the base class instead of refusing it here. The test is equality with the user origin, not the
// range used by the index filter, so an origin outside that range is still treated as predefined.
bool TXiCategorieCahierDeTexte::EstUtilisateur(uint32_t ANumero) const {
  const TypeCategorieCahierDeTexte* c = TrouverArticle(ANumero);
  return !c || c->OrigineCreation == OCCCDT_Utilisateur;
}

// Both conditions must hold: a predefined category is refused at once, and a user's category still
// has to pass the base class's own test.
bool TXiCategorieCahierDeTexte::PeutModifier(uint32_t ANumero) {
  return EstUtilisateur(ANumero) && TXiSco<TypeCategorieCahierDeTexte>::PeutModifier(ANumero);
}

bool TXiCategorieCahierDeTexte::PeutSupprimer(uint32_t ANumero) {
  return EstUtilisateur(ANumero) && TXiSco<TypeCategorieCahierDeTexte>::PeutSupprimer(ANumero);
}

// --- TXiContenuDeCours

TXiContenuDeCours::TXiContenuDeCours(TXiClientServeur_* ACategories)
    : FCategories(ACategories), FIndexCategorie(CreerIndex(false, {u"NumeroCategorie"})) {}

void TXiContenuDeCours::DeclarerReferencements() {
  TXiSco<TypeContenuDeCours>::DeclarerReferencements();
  // The last argument is true here, unlike the references a row cannot do without: a lesson
  // content may have no category and keep 0 in the field.
  if (FCategories) DeclarerReference({u"NumeroCategorie"}, FCategories, true);
}

std::vector<uint32_t> TXiContenuDeCours::ListerContenusDeLaCategorie(uint32_t ACategorie) {
  return ListerSelon<TypeContenuDeCours>(FIndexCategorie, 1,
                                         [&](auto& c) { c.NumeroCategorie = ACategorie; });
}

// --- TXiDetachementCDT

TXiDetachementCDT::TXiDetachementCDT(TXiClientServeur_* AMatieres)
    : FMatieres(AMatieres), FIndexMatierePlace(CreerIndex(false, {u"NumeroMatiere", u"Place"})) {}

void TXiDetachementCDT::DeclarerReferencements() {
  TXiSco<TypeDetachementCDT>::DeclarerReferencements();
  if (FMatieres) DeclarerReference({u"NumeroMatiere"}, FMatieres, false);
}

// The search stops at the subject, but the index goes on with Place, so the result comes in order
// of place within the subject.
std::vector<uint32_t> TXiDetachementCDT::ListerDetachementsDeLaMatiere(uint32_t AMatiere) {
  return ListerSelon<TypeDetachementCDT>(FIndexMatierePlace, 1,
                                         [&](auto& c) { c.NumeroMatiere = AMatiere; });
}

uint32_t TXiDetachementCDT::GetNumeroMatiere(uint32_t ADetachement) const {
  return ChampOuZero(*this, ADetachement, &TypeDetachementCDT::NumeroMatiere);
}

uint32_t TXiDetachementCDT::GetPlace(uint32_t ADetachement) const {
  return ChampOuZero(*this, ADetachement, &TypeDetachementCDT::Place);
}

TypeDomaine TXiDetachementCDT::GetDomaineDetachement(uint32_t ADetachement) const {
  return ChampOuZero(*this, ADetachement, &TypeDetachementCDT::DomaineDetachement);
}

// Both results are overwritten in each case; for an unknown number they become empty domains, so
// nothing the caller had put in them survives.
void TXiDetachementCDT::GetDomainesAppel(uint32_t ADetachement, TypeDomaine& ADomaineAppel,
                                         TypeDomaine& ADomaineAppelSaisieProf) const {
  ADomaineAppel = ChampOuZero(*this, ADetachement, &TypeDetachementCDT::DomaineAppel);
  ADomaineAppelSaisieProf =
      ChampOuZero(*this, ADetachement, &TypeDetachementCDT::DomaineAppelSaisieProf);
}

// --- TXiProgression

TXiProgression::TXiProgression(TXiClientServeur_* ANiveaux, TXiMatiere* AMatieres)
    : FNiveaux(ANiveaux),
      FMatieres(AMatieres),
      FIndexTitre(CreerIndex(false, {u"Titre", u"NumeroNiveau", u"NumeroMatiere"})),
      FIndexNiveauMatiere(CreerIndex(false, {u"NumeroNiveau", u"NumeroMatiere", u"EstPublic"})),
      FIndexMatiere(CreerIndex(false, {u"NumeroMatiere", u"EstPublic"})) {}

void TXiProgression::DeclarerReferencements() {
  TXiSco<TypeProgression>::DeclarerReferencements();
  if (FMatieres) DeclarerReference({u"NumeroMatiere"}, FMatieres, false);
  if (FNiveaux) DeclarerReference({u"NumeroNiveau"}, FNiveaux, false);
}

void TXiProgression::DeclarerValeursInterdites() {
  TXiSco<TypeProgression>::DeclarerValeursInterdites();
  // Without the subject table there is no number to forbid, so the base class's list stands alone.
  if (!FMatieres) return;
  // The subject table's undesignated subject is a real row, so the reference check alone would
  // accept it; forbidding its number makes a progression name a proper subject. A result of 0
  // means there is no such row and nothing is added.
  if (const uint32_t n = FMatieres->GetNumeroMatiereNonDesignee())
    AjouterValeurInterdite(u"NumeroMatiere", n);
}

std::vector<uint32_t> TXiProgression::ListerProgressionsDeMatiere(uint32_t AMatiere) {
  return ListerSelon<TypeProgression>(FIndexMatiere, 1,
                                      [&](auto& c) { c.NumeroMatiere = AMatiere; });
}

// Reads the level and subject index on its first field, so the progressions come grouped by
// subject, and within a subject by EstPublic.
std::vector<uint32_t> TXiProgression::ListerProgressionsDuNiveau(uint32_t ANiveau) {
  return ListerSelon<TypeProgression>(FIndexNiveauMatiere, 1,
                                      [&](auto& c) { c.NumeroNiveau = ANiveau; });
}

// Two of the three index fields are given; EstPublic is left free, so public and other
// progressions are both returned, grouped by that flag and not by number. A caller that needs them
// by number must sort them.
std::vector<uint32_t> TXiProgression::ListerProgressionsDuNiveauEtMatiere(uint32_t ANiveau,
                                                                          uint32_t AMatiere) {
  return ListerSelon<TypeProgression>(FIndexNiveauMatiere, 2, [&](auto& c) {
    c.NumeroNiveau = ANiveau;
    c.NumeroMatiere = AMatiere;
  });
}

// Sorts numbers the caller already holds with the title index. Equal titles are separated by
// level, then by subject, since the index carries these after the title and allows repeats.
std::vector<uint32_t> TXiProgression::TrierParTitre(std::vector<uint32_t> AProgressions) {
  return FIndexTitre->TrierNumeros(std::move(AProgressions), true);
}

// --- TXiDossierProgression

TXiDossierProgression::TXiDossierProgression(TXiClientServeur_* AProgressions)
    : FProgressions(AProgressions),
      FIndexProgressionOrdre(CreerIndex(false, {u"NumeroProgression", u"Ordre"})) {}

void TXiDossierProgression::DeclarerReferencements() {
  TXiSco<TypeDossierProgression>::DeclarerReferencements();
  if (FProgressions) DeclarerReference({u"NumeroProgression"}, FProgressions, false);
}

// Results come by rising Ordre within the progression; DernierOrdre depends on this when it reads
// the last element.
std::vector<uint32_t> TXiDossierProgression::ListerDossiersDeLaProgression(uint32_t AProgression) {
  return ListerSelon<TypeDossierProgression>(FIndexProgressionOrdre, 1,
                                             [&](auto& c) { c.NumeroProgression = AProgression; });
}

std::vector<uint32_t> TXiDossierProgression::ListerDossiersRacinesDeLaProgression(
    uint32_t AProgression) {
  return ListerDossiersRacinesAPartirDe(AProgression, 1);
}

// A root folder is recognised here by an order of at least 1, not by looking for a father in the
// relation table. Folders placed under another must therefore keep an order below 1 for this list
// to leave them out.
std::vector<uint32_t> TXiDossierProgression::ListerDossiersRacinesAPartirDe(uint32_t AProgression,
                                                                            int32_t AOrdre) {
  // The floor keeps a low AOrdre from letting non-root folders in. For folders of orders 0, 0, 1
  // and 2, an AOrdre of -3 is raised to 1 and gives the last two; an AOrdre of 2 gives just the
  // last.
  const int32_t LPlancher = std::max<int32_t>(AOrdre, 1);
  return Filtrer(*this, ListerDossiersDeLaProgression(AProgression),
                 [&](const TypeDossierProgression& d) { return d.Ordre >= LPlancher; });
}

int32_t TXiDossierProgression::DernierOrdre(uint32_t AProgression) {
  const std::vector<uint32_t> l = ListerDossiersDeLaProgression(AProgression);
  // The list is sorted by order, so its last row holds the highest one. An empty progression gives
  // 0, the same answer as one whose folders all have order 0.
  return l.empty() ? 0 : Article(l.back()).Ordre;
}

int32_t TXiDossierProgression::GetOrdre(uint32_t ADossier) const {
  return ChampOuZero(*this, ADossier, &TypeDossierProgression::Ordre);
}

uint32_t TXiDossierProgression::GetNumeroProgression(uint32_t ADossier) const {
  return ChampOuZero(*this, ADossier, &TypeDossierProgression::NumeroProgression);
}

// --- TXiRelationDossierProgression

TXiRelationDossierProgression::TXiRelationDossierProgression(TXiClientServeur_* ADossiers)
    : FDossiers(ADossiers),
      FIndexPereFils(CreerIndex(true, {u"NumeroPere", u"NumeroFils"})),
      FIndexFils(CreerIndex(true, {u"NumeroFils"})),
      FIndexPereOrdre(CreerIndex(false, {u"NumeroPere", u"Ordre"})) {}

void TXiRelationDossierProgression::DeclarerReferencements() {
  TXiSco<TypeRelationDossierProgression>::DeclarerReferencements();
  // Both ends of the relation point to the same folder table, so one declaration covers the two
  // fields.
  if (FDossiers) DeclarerReference({u"NumeroFils", u"NumeroPere"}, FDossiers, false);
}

uint32_t TXiRelationDossierProgression::ChercherRelation(uint32_t APere, uint32_t AFils) {
  return PremierSelon<TypeRelationDossierProgression>(FIndexPereFils, 2, [&](auto& c) {
    c.NumeroPere = APere;
    c.NumeroFils = AFils;
  });
}

// FIndexFils is unique, which gives a folder at most one father; the single row found is therefore
// the whole answer. The climb in EstDescendantDe depends on this rule.
uint32_t TXiRelationDossierProgression::ChercherRelationDuFils(uint32_t ADossier) {
  return PremierSelon<TypeRelationDossierProgression>(FIndexFils, 1,
                                                      [&](auto& c) { c.NumeroFils = ADossier; });
}

// List form of ChercherRelationDuFils: as the index on the child is unique, the result has zero or
// one element.
std::vector<uint32_t> TXiRelationDossierProgression::ListerRelationsDuFils(uint32_t ADossier) {
  return ListerSelon<TypeRelationDossierProgression>(FIndexFils, 1,
                                                     [&](auto& c) { c.NumeroFils = ADossier; });
}

std::vector<uint32_t> TXiRelationDossierProgression::ListerRelationsDuPere(uint32_t ADossier) {
  return ListerSelon<TypeRelationDossierProgression>(FIndexPereOrdre, 1,
                                                     [&](auto& c) { c.NumeroPere = ADossier; });
}

// Unlike ListerDossiersRacinesAPartirDe there is no floor on AOrdre: the children are compared
// with the value as given, and a low one returns them all.
std::vector<uint32_t> TXiRelationDossierProgression::ListerRelationsDuPereAPartirDe(
    uint32_t ADossier, int32_t AOrdre) {
  return Filtrer(*this, ListerRelationsDuPere(ADossier),
                 [&](const TypeRelationDossierProgression& r) { return r.Ordre >= AOrdre; });
}

// Direct children only, in their order under the father; the folders below them are not walked.
std::vector<uint32_t> TXiRelationDossierProgression::ListerFils(uint32_t ADossier) {
  std::vector<uint32_t> r;
  for (uint32_t n : ListerRelationsDuPere(ADossier)) r.push_back(Article(n).NumeroFils);
  return r;
}

int32_t TXiRelationDossierProgression::DernierOrdreDesFils(uint32_t ADossier) {
  const std::vector<uint32_t> l = ListerRelationsDuPere(ADossier);
  return l.empty() ? 0 : Article(l.back()).Ordre;
}

uint32_t TXiRelationDossierProgression::GetNumeroPere(uint32_t ARelation) const {
  return ChampOuZero(*this, ARelation, &TypeRelationDossierProgression::NumeroPere);
}

uint32_t TXiRelationDossierProgression::GetNumeroFils(uint32_t ARelation) const {
  return ChampOuZero(*this, ARelation, &TypeRelationDossierProgression::NumeroFils);
}

int32_t TXiRelationDossierProgression::GetOrdre(uint32_t ARelation) const {
  return ChampOuZero(*this, ARelation, &TypeRelationDossierProgression::Ordre);
}

// Goes from the child to its relation, then to the father. A root folder has no relation, so 0 is
// handed to GetNumeroPere, which answers 0 in turn; EstDescendantDe uses this 0 to stop.
uint32_t TXiRelationDossierProgression::GetNumeroDossierPere(uint32_t ADossier) {
  return GetNumeroPere(ChercherRelationDuFils(ADossier));
}

// A folder is a root when no relation names it as a child. An unknown number also has no relation
// and so gives true; the caller must know that the folder exists.
bool TXiRelationDossierProgression::EstDossierRacine(uint32_t ADossier) {
  return ChercherRelationDuFils(ADossier) == 0;
}

// Climbs from ADossier towards the root, testing at each level whether AAncetre is the direct
// father. With 5 under 3 and 3 under 1, EstDescendantDe(5, 1) finds no relation between 1 and 5,
// moves up to 3, finds the relation between 1 and 3, and returns true. Without a cycle a folder is
// not its own descendant.
bool TXiRelationDossierProgression::EstDescendantDe(uint32_t ADossier, uint32_t AAncetre) {
  // 0 means no folder, so neither end can match; refusing it here avoids a search on a key that
  // names nothing.
  if (ADossier == 0 || AAncetre == 0) return false;
  // Without a cycle each step follows another relation: more steps than
  // relations means the walk goes round.
  for (int32_t LPas = NbArticles(); ADossier != 0 && LPas >= 0; --LPas) {
    if (ChercherRelation(AAncetre, ADossier) != 0) return true;
    // At a root this becomes 0 and the loop ends before another search. With 2 relations the
    // counter allows 3 passes, enough to climb the longest chain and test its top.
    ADossier = GetNumeroDossierPere(ADossier);
  }
  return false;
}

// --- TXiTravailAFaire

TXiTravailAFaire::TXiTravailAFaire() : FIndexDate(CreerIndex(false, {u"Date"})) {}

TDateTime TXiTravailAFaire::GetDate(uint32_t ATravail) const {
  return ChampOuZero(*this, ATravail, &TypeTravailAFaire::Date);
}

// --- TXiDocumentJoint

TXiDocumentJoint::TXiDocumentJoint(TXiClientServeur_* AFichiersExternes,
                                   TXiClientServeur_* AProfesseurs)
    : FFichiersExternes(AFichiersExternes),
      FProfesseurs(AProfesseurs),
      FIndexProfesseurLibelle(
          CreerIndex(true, {u"NumeroProfesseur", u"LienExterne.LibellePublie"})),
      FIndexFichier(CreerIndex(false, {u"LienExterne.NumeroFichierExterne"})) {}

void TXiDocumentJoint::DeclarerReferencements() {
  TXiSco<TypeDocumentJoint>::DeclarerReferencements();
  // The file reference accepts 0, since a document's link need not be a file, as EstUnFichier
  // shows; the teacher below is required.
  if (FFichiersExternes)
    DeclarerReference({u"LienExterne.NumeroFichierExterne"}, FFichiersExternes, true);
  if (FProfesseurs) DeclarerReference({u"NumeroProfesseur"}, FProfesseurs, false);
}

// The index is unique on the teacher and the published label, so a teacher's documents come in
// label order and two of them cannot share a label.
std::vector<uint32_t> TXiDocumentJoint::ListerDocumentsDuProfesseur(uint32_t AProfesseur) {
  return ListerSelon<TypeDocumentJoint>(FIndexProfesseurLibelle, 1,
                                        [&](auto& c) { c.NumeroProfesseur = AProfesseur; });
}

UString TXiDocumentJoint::RepertoireDuProfesseur(uint32_t AProfesseur) const {
  // The folder is named after the teacher's Ident, which the teacher table gives for the row
  // number. Without that table the number passed in is used directly as the ident, so the caller
  // must then pass an ident.
  const uint32_t LIdent = FProfesseurs ? FProfesseurs->GetIdent(AProfesseur) : AProfesseur;
  // No ident gives an empty text, not a lone separator that would point at a root directory. For
  // ident 42 the result is 42 followed by one backslash, ready for a file name to be appended.
  if (LIdent == 0) return {};
  return U(std::to_string(LIdent)) + u"\\";
}

TypeLienExterne TXiDocumentJoint::GetLienExterne(uint32_t ADocument) const {
  const TypeDocumentJoint* d = TrouverArticle(ADocument);
  if (d) return d->LienExterne;
  TypeLienExterne r;
  // The nature is set to 0 explicitly, so that the answer for an unknown document does not depend
  // on the default the link record gives to this field.
  r.NatureDocument = TypeNatureLienExterne(0);
  return r;
}

bool TXiDocumentJoint::EstUnFichier(uint32_t ADocument) const {
  const TypeDocumentJoint* d = TrouverArticle(ADocument);
  return d && d->LienExterne.NatureDocument == DJ_Fichier;
}

// No index covers the nature, so this walks the whole table at each call; avoid it inside a loop
// over many documents.
int32_t TXiDocumentJoint::NombreDeDocumentsDeNature(TypeNatureLienExterne ANature) const {
  int32_t r = 0;
  for (uint32_t n : GetNumerosArticles())
    if (Article(n).LienExterne.NatureDocument == ANature) ++r;
  return r;
}

// --- TXiIManuel

TXiIManuel::TXiIManuel(TXiClientServeur_* AProfesseurs)
    : FProfesseurs(AProfesseurs), FIndexProfesseur(CreerIndex(false, {u"NumeroProfesseur"})) {}

void TXiIManuel::DeclarerReferencements() {
  TXiSco<TypeIManuel>::DeclarerReferencements();
  if (FProfesseurs) DeclarerReference({u"NumeroProfesseur"}, FProfesseurs, false);
}

std::vector<uint32_t> TXiIManuel::ListerManuelsDuProfesseur(uint32_t AProfesseur) {
  return ListerSelon<TypeIManuel>(FIndexProfesseur, 1,
                                  [&](auto& c) { c.NumeroProfesseur = AProfesseur; });
}

// --- TXiModeleTravailAFaire

TXiModeleTravailAFaire::TXiModeleTravailAFaire(TXiClientServeur_* AProfesseurs)
    : FProfesseurs(AProfesseurs),
      FIndexProfesseurLibelle(CreerIndex(true, {u"NumeroProfesseur", u"Libelle"})),
      FIndexOrigine(CreerIndexDeclare({u"OrigineCreation"},
                                      &TXiModeleTravailAFaire::FiltreIndexOrigineCreation)) {
  DeclarerIndexOrigine(FIndexOrigine);
}

void TXiModeleTravailAFaire::DeclarerReferencements() {
  TXiSco<TypeModeleTravailAFaire>::DeclarerReferencements();
  // The reference may be empty: a model can belong to no teacher, with 0 in the field. The unique
  // index on teacher and text then treats these models as one group, in which a text appears once.
  if (FProfesseurs) DeclarerReference({u"NumeroProfesseur"}, FProfesseurs, true);
}

TypeModeIndexation TXiModeleTravailAFaire::FiltreIndexOrigineCreation(
    const TypeModeleTravailAFaire& AModele) const {
  return ModeOrigine(AModele.OrigineCreation, OCMTAF_Pre_Redaction);
}

bool TXiModeleTravailAFaire::EstUtilisateur(uint32_t ANumero) const {
  const TypeModeleTravailAFaire* m = TrouverArticle(ANumero);
  // As for the categories, an unknown number is left to the base class, and a model with an origin
  // other than the user's can be neither modified nor deleted.
  return !m || m->OrigineCreation == OCMTAF_Utilisateur;
}

bool TXiModeleTravailAFaire::PeutModifier(uint32_t ANumero) {
  return EstUtilisateur(ANumero) && TXiSco<TypeModeleTravailAFaire>::PeutModifier(ANumero);
}

bool TXiModeleTravailAFaire::PeutSupprimer(uint32_t ANumero) {
  return EstUtilisateur(ANumero) && TXiSco<TypeModeleTravailAFaire>::PeutSupprimer(ANumero);
}

// Matches the teacher alone, in order of text. Models that belong to no teacher are not added;
// they are obtained by passing 0.
std::vector<uint32_t> TXiModeleTravailAFaire::ListerModelesDuProfesseur(uint32_t AProfesseur) {
  return ListerSelon<TypeModeleTravailAFaire>(FIndexProfesseurLibelle, 1,
                                              [&](auto& c) { c.NumeroProfesseur = AProfesseur; });
}

// --- TXiRelationDocumentJointTAF

TXiRelationDocumentJointTAF::TXiRelationDocumentJointTAF(TXiClientServeur_* AContenusDeCours,
                                                         TXiClientServeur_* ATravauxAFaire,
                                                         TXiClientServeur_* ADocuments)
    : FContenusDeCours(AContenusDeCours),
      FTravauxAFaire(ATravauxAFaire),
      FDocuments(ADocuments),
      FIndexDocumentElement(
          CreerIndex(true, {u"NumeroDocumentJoint", u"GenreElementCDT", u"NumeroElementCDT"})),
      FIndexElement(CreerIndex(false, {u"GenreElementCDT", u"NumeroElementCDT"})) {}

void TXiRelationDocumentJointTAF::DeclarerReferencements() {
  TXiSco<TypeRelationDocumentJointTAF>::DeclarerReferencements();
  DeclarerReferenceElementCDT(*this);
  if (FDocuments) DeclarerReference({u"NumeroDocumentJoint"}, FDocuments, false);
}

// The index begins with the kind, so both values are needed: a lesson content and a homework may
// bear the same number, and the number alone would mix them.
std::vector<uint32_t> TXiRelationDocumentJointTAF::ListerRelationsDeLElement(
    uint32_t AElement, TypeGenreElementCDT AGenre) {
  return ListerSelon<TypeRelationDocumentJointTAF>(FIndexElement, 2, [&](auto& c) {
    c.GenreElementCDT = AGenre;
    c.NumeroElementCDT = AElement;
  });
}

// Uses the unique document and element index by its first field, so the relations come grouped by
// kind of element, then by element number.
std::vector<uint32_t> TXiRelationDocumentJointTAF::ListerRelationsDuDocument(uint32_t ADocument) {
  return ListerSelon<TypeRelationDocumentJointTAF>(
      FIndexDocumentElement, 1, [&](auto& c) { c.NumeroDocumentJoint = ADocument; });
}

std::vector<uint32_t> TXiRelationDocumentJointTAF::ListerRelationsDuTravailAFaire(
    uint32_t ATravail) {
  return ListerRelationsDeLElement(ATravail, tGECDT_TravailAFaire);
}

std::vector<uint32_t> TXiRelationDocumentJointTAF::ListerRelationsDuContenu(uint32_t AContenu) {
  return ListerRelationsDeLElement(AContenu, tGECDT_ContenuDeCours);
}

std::vector<uint32_t> TXiRelationDocumentJointTAF::ListerDocumentsDeLElement(
    uint32_t AElement, TypeGenreElementCDT AGenre) {
  std::vector<uint32_t> r;
  for (uint32_t n : ListerRelationsDeLElement(AElement, AGenre)) {
    const uint32_t d = Article(n).NumeroDocumentJoint;
    // Drops empty document numbers and repeats while keeping the first place of each document: 7,
    // 0, 7, 9 becomes 7, 9. The search in the result is linear, which suits the short list of one
    // element's documents.
    if (d != 0 && std::find(r.begin(), r.end(), d) == r.end()) r.push_back(d);
  }
  return r;
}

// --- TXiRelationDossierProgressionElement

TXiRelationDossierProgressionElement::TXiRelationDossierProgressionElement(
    TXiClientServeur_* AContenusDeCours, TXiClientServeur_* ATravauxAFaire,
    TXiClientServeur_* ADossiers, TXiClientServeur_* AProfesseurs)
    : FContenusDeCours(AContenusDeCours),
      FTravauxAFaire(ATravauxAFaire),
      FDossiers(ADossiers),
      FProfesseurs(AProfesseurs),
      FIndexDossierElement(
          CreerIndex(true, {u"NumeroDossierProgression", u"GenreElementCDT", u"NumeroElementCDT"})),
      FIndexDossierOrdre(CreerIndex(false, {u"NumeroDossierProgression", u"Ordre"})),
      FIndexElement(CreerIndex(false, {u"GenreElementCDT", u"NumeroElementCDT"})),
      FIndexProfesseur(CreerIndex(false, {u"NumeroProfesseur"})) {}

void TXiRelationDossierProgressionElement::DeclarerReferencements() {
  TXiSco<TypeRelationDossierProgressionElement>::DeclarerReferencements();
  DeclarerReferenceElementCDT(*this);
  if (FDossiers) DeclarerReference({u"NumeroDossierProgression"}, FDossiers, false);
  if (FProfesseurs) DeclarerReference({u"NumeroProfesseur"}, FProfesseurs, false);
}

// FIndexDossierOrdre does not hold the kind, so contents and homework of a folder share a single
// sequence of orders and come back interleaved.
std::vector<uint32_t> TXiRelationDossierProgressionElement::ListerRelationsDuDossier(
    uint32_t ADossier) {
  return ListerSelon<TypeRelationDossierProgressionElement>(
      FIndexDossierOrdre, 1, [&](auto& c) { c.NumeroDossierProgression = ADossier; });
}

std::vector<uint32_t> TXiRelationDossierProgressionElement::ListerRelationsDuDossierAPartirDe(
    uint32_t ADossier, int32_t AOrdre) {
  return Filtrer(*this, ListerRelationsDuDossier(ADossier),
                 [&](const TypeRelationDossierProgressionElement& r) { return r.Ordre >= AOrdre; });
}

// Filters the folder's common sequence by kind and keeps its order. With content 10 at order 1,
// homework 20 at order 2 and content 11 at order 3, the contents are 10 and 11 and the homework is
// 20.
std::vector<uint32_t> TXiRelationDossierProgressionElement::ElementsDuDossier(
    uint32_t ADossier, TypeGenreElementCDT AGenre) {
  std::vector<uint32_t> r;
  for (uint32_t n : ListerRelationsDuDossier(ADossier)) {
    const TypeRelationDossierProgressionElement& e = Article(n);
    if (e.GenreElementCDT == AGenre) r.push_back(e.NumeroElementCDT);
  }
  return r;
}

std::vector<uint32_t> TXiRelationDossierProgressionElement::ListerContenusDuDossier(
    uint32_t ADossier) {
  return ElementsDuDossier(ADossier, tGECDT_ContenuDeCours);
}

std::vector<uint32_t> TXiRelationDossierProgressionElement::ListerTravauxDuDossier(
    uint32_t ADossier) {
  return ElementsDuDossier(ADossier, tGECDT_TravailAFaire);
}

// Highest order over both kinds together, or 0 for an empty folder. A homework at order 3 counts
// even when the caller is about to place a content.
int32_t TXiRelationDossierProgressionElement::DernierOrdreDuDossier(uint32_t ADossier) {
  const std::vector<uint32_t> l = ListerRelationsDuDossier(ADossier);
  return l.empty() ? 0 : Article(l.back()).Ordre;
}

// The kind comes first here, whereas the list of the same name in the document and workbook
// relations takes the element number first.
std::vector<uint32_t> TXiRelationDossierProgressionElement::ListerRelationsDeLElement(
    TypeGenreElementCDT AGenre, uint32_t AElement) {
  return ListerSelon<TypeRelationDossierProgressionElement>(FIndexElement, 2, [&](auto& c) {
    c.GenreElementCDT = AGenre;
    c.NumeroElementCDT = AElement;
  });
}

// The index on the element is not unique: an element is unique within a folder but may stand in
// several folders. This returns one of those relations; use ListerRelationsDeLElement when each of
// them matters.
uint32_t TXiRelationDossierProgressionElement::ChercherRelationDeLElement(
    TypeGenreElementCDT AGenre, uint32_t AElement) {
  return PremierSelon<TypeRelationDossierProgressionElement>(FIndexElement, 2, [&](auto& c) {
    c.GenreElementCDT = AGenre;
    c.NumeroElementCDT = AElement;
  });
}

// Chains two look-ups; when the element is in no folder the relation is 0, and the getter turns
// that into folder 0.
uint32_t TXiRelationDossierProgressionElement::GetNumeroDossierDeLElement(
    TypeGenreElementCDT AGenre, uint32_t AElement) {
  return GetNumeroDossierProgression(ChercherRelationDeLElement(AGenre, AElement));
}

uint32_t TXiRelationDossierProgressionElement::GetNumeroDossierProgression(
    uint32_t ARelation) const {
  return ChampOuZero(*this, ARelation,
                     &TypeRelationDossierProgressionElement::NumeroDossierProgression);
}

// A zero kind is returned for an unknown relation and could be read as a real kind.
// EstContenuDeCours and EstTravailAFaire check that the row exists first, so both give false in
// that case.
TypeGenreElementCDT TXiRelationDossierProgressionElement::GetGenreElementCDT(
    uint32_t ARelation) const {
  return ChampOuZero(*this, ARelation, &TypeRelationDossierProgressionElement::GenreElementCDT);
}

uint32_t TXiRelationDossierProgressionElement::GetNumeroElementCDT(uint32_t ARelation) const {
  return ChampOuZero(*this, ARelation, &TypeRelationDossierProgressionElement::NumeroElementCDT);
}

int32_t TXiRelationDossierProgressionElement::GetOrdre(uint32_t ARelation) const {
  return ChampOuZero(*this, ARelation, &TypeRelationDossierProgressionElement::Ordre);
}

bool TXiRelationDossierProgressionElement::EstContenuDeCours(uint32_t ARelation) const {
  const TypeRelationDossierProgressionElement* r = TrouverArticle(ARelation);
  return r && r->GenreElementCDT == tGECDT_ContenuDeCours;
}

bool TXiRelationDossierProgressionElement::EstTravailAFaire(uint32_t ARelation) const {
  const TypeRelationDossierProgressionElement* r = TrouverArticle(ARelation);
  return r && r->GenreElementCDT == tGECDT_TravailAFaire;
}

// --- TXiRelationProgressionProfesseur

TXiRelationProgressionProfesseur::TXiRelationProgressionProfesseur(TXiProgression* AProgressions,
                                                                   TXiClientServeur_* AProfesseurs)
    : FProgressions(AProgressions),
      FProfesseurs(AProfesseurs),
      FIndexProgressionProfesseur(CreerIndex(true, {u"NumeroProgression", u"NumeroProfesseur"})),
      FIndexProgressionProprietaire(CreerIndex(false, {u"NumeroProgression", u"Proprietaire"})),
      FIndexProfesseur(CreerIndex(false, {u"NumeroProfesseur"})) {}

void TXiRelationProgressionProfesseur::DeclarerReferencements() {
  TXiSco<TypeRelationProgressionProfesseur>::DeclarerReferencements();
  if (FProfesseurs) DeclarerReference({u"NumeroProfesseur"}, FProfesseurs, false);
  if (FProgressions) DeclarerReference({u"NumeroProgression"}, FProgressions, false);
}

uint32_t TXiRelationProgressionProfesseur::ChercherRelation(uint32_t AProgression,
                                                            uint32_t AProfesseur) {
  return PremierSelon<TypeRelationProgressionProfesseur>(FIndexProgressionProfesseur, 2,
                                                         [&](auto& c) {
                                                           c.NumeroProgression = AProgression;
                                                           c.NumeroProfesseur = AProfesseur;
                                                         });
}

// Reads the index that carries Proprietaire after the progression, so the relations come grouped
// by ownership, not by teacher.
std::vector<uint32_t> TXiRelationProgressionProfesseur::ListerRelationsDeLaProgression(
    uint32_t AProgression) {
  return ListerSelon<TypeRelationProgressionProfesseur>(
      FIndexProgressionProprietaire, 1, [&](auto& c) { c.NumeroProgression = AProgression; });
}

// Goes through the unique progression and teacher index instead, so teachers come in number order
// and each appears once, owners and others together.
std::vector<uint32_t> TXiRelationProgressionProfesseur::ListerProfesseursDeLaProgression(
    uint32_t AProgression) {
  std::vector<uint32_t> r;
  for (uint32_t n : ListerSelon<TypeRelationProgressionProfesseur>(
           FIndexProgressionProfesseur, 1, [&](auto& c) { c.NumeroProgression = AProgression; }))
    r.push_back(Article(n).NumeroProfesseur);
  return r;
}

TypeEnsembleCardinal TXiRelationProgressionProfesseur::ListerProfesseursSelonPropriete(
    uint32_t AProgression, bool AProprietaire) {
  TypeEnsembleCardinal r;
  // Both index fields are given, so the flag is matched exactly: false returns the teachers who do
  // not own the progression, not all its teachers.
  for (uint32_t n : ListerSelon<TypeRelationProgressionProfesseur>(
           FIndexProgressionProprietaire, 2, [&](auto& c) {
             c.NumeroProgression = AProgression;
             c.Proprietaire = AProprietaire;
           }))
    r.Add(Article(n).NumeroProfesseur);
  return r;
}

TypeEnsembleCardinal TXiRelationProgressionProfesseur::ListerProprietairesDeLaProgression(
    uint32_t AProgression) {
  return ListerProfesseursSelonPropriete(AProgression, true);
}

std::vector<uint32_t> TXiRelationProgressionProfesseur::ListerProgressionsDuProfesseur(
    uint32_t AProfesseur) {
  std::vector<uint32_t> r;
  for (uint32_t n : ListerSelon<TypeRelationProgressionProfesseur>(
           FIndexProfesseur, 1, [&](auto& c) { c.NumeroProfesseur = AProfesseur; }))
    r.push_back(Article(n).NumeroProgression);
  return r;
}

bool TXiRelationProgressionProfesseur::ProfesseurAProgression(uint32_t AProgression,
                                                              uint32_t AProfesseur) {
  // An unset progression or teacher is never a link, so the answer is false without a search.
  if (AProgression == 0 || AProfesseur == 0) return false;
  return ChercherRelation(AProgression, AProfesseur) != 0;
}

std::vector<uint32_t> TXiRelationProgressionProfesseur::ListerProgressionsDuProfesseurParTitre(
    uint32_t AProfesseur) {
  // The title is in the progression table, not in the relation, so without that table nothing can
  // be sorted and the result is empty even if the teacher has progressions.
  if (!FProgressions) return {};
  return FProgressions->TrierParTitre(ListerProgressionsDuProfesseur(AProfesseur));
}

// Intersects the teacher's progressions, taken in title order, with those of the level and
// subject. If the teacher's titles give 8, 3, 5 and the level and subject give 5 and 8, the result
// is 8, 5.
std::vector<uint32_t>
TXiRelationProgressionProfesseur::ListerProgressionsDuProfesseurPourNiveauEtMatiere(
    uint32_t AProfesseur, uint32_t ANiveau, uint32_t AMatiere) {
  if (!FProgressions) return {};
  std::vector<uint32_t> LDuNiveau =
      FProgressions->ListerProgressionsDuNiveauEtMatiere(ANiveau, AMatiere);
  // binary_search needs rising numbers, whereas the index returned them grouped by EstPublic;
  // without this sort some progressions would be missed. The title order is unaffected, since it
  // comes from the other list.
  std::sort(LDuNiveau.begin(), LDuNiveau.end());
  std::vector<uint32_t> r;
  for (uint32_t p : ListerProgressionsDuProfesseurParTitre(AProfesseur))
    if (std::binary_search(LDuNiveau.begin(), LDuNiveau.end(), p)) r.push_back(p);
  return r;
}

// --- TXiRelationDetachementCDTRessource

TXiRelationDetachementCDTRessource::TXiRelationDetachementCDTRessource(
    TXiClientServeur_* ADetachements, TXiClientServeur_* AMatieres)
    : FDetachements(ADetachements),
      FMatieres(AMatieres),
      FIndexRessource(
          CreerIndex(false, {u"GenreRessource", u"NumeroRessource", u"NumeroDetachementCDT"})),
      FIndexDetachement(
          CreerIndex(false, {u"NumeroDetachementCDT", u"GenreRessource", u"NumeroRessource"})),
      FIndexMatiere(CreerIndex(false, {u"NumeroMatiere"})) {}

void TXiRelationDetachementCDTRessource::DeclarerReferencements() {
  TXiSco<TypeRelationDetachementCDTRessource>::DeclarerReferencements();
  if (FDetachements) DeclarerReference({u"NumeroDetachementCDT"}, FDetachements, false);
  if (FMatieres) DeclarerReference({u"NumeroMatiere"}, FMatieres, false);
  // The resource may be of several kinds held in different tables, so the target is chosen by the
  // GenreRessource of the row, and neither field may be empty.
  DeclarerReferenceParGenre(InfoType<TypeGenreRessource>(), false, false, u"GenreRessource",
                            {u"NumeroRessource"});
}

// The detachment is the third index field, so a resource's relations come in order of detachment
// number. The index is not unique: the same resource and detachment may be tied by several rows.
std::vector<uint32_t> TXiRelationDetachementCDTRessource::ListerRelationsDeLaRessource(
    uint32_t ARessource, TypeGenreRessource AGenre) {
  return ListerSelon<TypeRelationDetachementCDTRessource>(FIndexRessource, 2, [&](auto& c) {
    c.GenreRessource = AGenre;
    c.NumeroRessource = ARessource;
  });
}

std::vector<uint32_t> TXiRelationDetachementCDTRessource::ListerRelationsDuDetachement(
    uint32_t ADetachement) {
  return ListerSelon<TypeRelationDetachementCDTRessource>(
      FIndexDetachement, 1, [&](auto& c) { c.NumeroDetachementCDT = ADetachement; });
}

std::vector<uint32_t> TXiRelationDetachementCDTRessource::ListerRelationsDeLaMatiere(
    uint32_t AMatiere) {
  return ListerSelon<TypeRelationDetachementCDTRessource>(
      FIndexMatiere, 1, [&](auto& c) { c.NumeroMatiere = AMatiere; });
}

uint32_t TXiRelationDetachementCDTRessource::GetNumeroDetachementCDT(uint32_t ARelation) const {
  return ChampOuZero(*this, ARelation, &TypeRelationDetachementCDTRessource::NumeroDetachementCDT);
}

// A relation is kept as soon as its domain shares one week with ADomaine; it need not cover the
// whole of it. A relation on weeks 3 to 6 is kept for a domain of weeks 6 to 8.
TypeEnsembleCardinal TXiRelationDetachementCDTRessource::ListerRelationsDuDetachementSurDomaine(
    uint32_t ADetachement, const TypeDomaine& ADomaine) {
  TypeEnsembleCardinal r;
  for (uint32_t n : ListerRelationsDuDetachement(ADetachement))
    if (!Article(n).DomaineRelation.EstDisjoint(ADomaine)) r.Add(n);
  return r;
}

void TXiRelationDetachementCDTRessource::RessourcesDuDetachementSurDomaine(
    uint32_t ADetachement, const TypeDomaine& ADomaine, TypeEnsemblesRessources& ARessources) {
  // The sets are emptied first, so the caller gets the resources of this detachment alone and not
  // an addition to earlier contents. A detachment without relations leaves them all empty.
  for (TypeEnsembleCardinal& e : ARessources) e.Clear();
  for (uint32_t n : ListerRelationsDuDetachementSurDomaine(ADetachement, ADomaine)) {
    const TypeRelationDetachementCDTRessource& r = Article(n);
    // The kind is the index of the set, so a kind added to the enumeration needs its place in
    // TypeEnsemblesRessources. Adding to a set merges several relations to the same resource.
    ARessources[r.GenreRessource].Add(r.NumeroRessource);
  }
}

// The index narrows the rows to the detachment and kind before the domains are compared, and the
// result comes in order of resource number. One resource may appear in several relations;
// RessourcesDuDetachementEtDuGenre merges these.
std::vector<uint32_t> TXiRelationDetachementCDTRessource::ListerRelationsDuDetachementEtDuGenre(
    uint32_t ADetachement, TypeGenreRessource AGenre, const TypeDomaine& ADomaine) {
  const std::vector<uint32_t> l =
      ListerSelon<TypeRelationDetachementCDTRessource>(FIndexDetachement, 2, [&](auto& c) {
        c.NumeroDetachementCDT = ADetachement;
        c.GenreRessource = AGenre;
      });
  return Filtrer(*this, l, [&](const TypeRelationDetachementCDTRessource& r) {
    return !r.DomaineRelation.EstDisjoint(ADomaine);
  });
}

TypeEnsembleCardinal TXiRelationDetachementCDTRessource::RessourcesDuDetachementEtDuGenre(
    uint32_t ADetachement, TypeGenreRessource AGenre, const TypeDomaine& ADomaine) {
  TypeEnsembleCardinal r;
  for (uint32_t n : ListerRelationsDuDetachementEtDuGenre(ADetachement, AGenre, ADomaine))
    r.Add(Article(n).NumeroRessource);
  return r;
}

// --- TXiRelationIManuelProprietaire

TXiRelationIManuelProprietaire::TXiRelationIManuelProprietaire(TXiClientServeur_* AManuels)
    : FManuels(AManuels),
      FIndexManuelProprietaire(
          CreerIndex(true, {u"NumeroIManuel", u"GenreProprietaire", u"NumeroProprietaire"})),
      FIndexCle(CreerIndex(true, {u"CleActivation"})),
      FIndexProprietaire(CreerIndex(false, {u"GenreProprietaire", u"NumeroProprietaire"})) {}

void TXiRelationIManuelProprietaire::DeclarerReferencements() {
  TXiSco<TypeRelationIManuelProprietaire>::DeclarerReferencements();
  if (FManuels) DeclarerReference({u"NumeroIManuel"}, FManuels, false);
  // The owner of a licence may be of several kinds, so its table is found from GenreProprietaire.
  // Neither the textbook nor the owner may be missing.
  DeclarerReferenceParGenre(InfoType<TypeGenreProprietaireIManuel>(), false, false,
                            u"GenreProprietaire", {u"NumeroProprietaire"});
}

void TXiRelationIManuelProprietaire::ValeursParDefaut(
    TypeRelationIManuelProprietaire& AEnregistrement) {
  // The whole record is reset first, so the values set below must stay after this line or they
  // would be lost. Statut starts at 4, not at the record's own default.
  AEnregistrement = TypeRelationIManuelProprietaire();
  AEnregistrement.Statut = 4;
  AEnregistrement.DateFinValidite = 0;
}

uint32_t TXiRelationIManuelProprietaire::ChercherProprietaire(uint32_t AManuel,
                                                              TypeGenreProprietaireIManuel AGenre,
                                                              uint32_t AProprietaire) {
  return PremierSelon<TypeRelationIManuelProprietaire>(FIndexManuelProprietaire, 3, [&](auto& c) {
    c.NumeroIManuel = AManuel;
    c.GenreProprietaire = AGenre;
    c.NumeroProprietaire = AProprietaire;
  });
}

uint32_t TXiRelationIManuelProprietaire::ChercherParCleActivation(const UString& ACle) {
  // The index compares texts as the base collates them (case aside); the
  // key found must be the very one.
  const uint32_t n = PremierSelon<TypeRelationIManuelProprietaire>(
      FIndexCle, 1, [&](auto& c) { c.CleActivation = ACle; });
  // One candidate is enough because the index is unique under its own comparison. If AB12 is
  // stored, a search for ab12 finds that row, but the exact comparison refuses it and returns 0.
  // The test on n comes first so that Article is not called with 0.
  return n != 0 && Article(n).CleActivation == ACle ? n : 0;
}

std::vector<uint32_t> TXiRelationIManuelProprietaire::ListerLicencesDuProprietaire(
    uint32_t AProprietaire, TypeGenreProprietaireIManuel AGenre) {
  return ListerSelon<TypeRelationIManuelProprietaire>(FIndexProprietaire, 2, [&](auto& c) {
    c.GenreProprietaire = AGenre;
    c.NumeroProprietaire = AProprietaire;
  });
}

// The search takes the first field of the unique index, so licences come grouped by kind of owner,
// then by owner number.
std::vector<uint32_t> TXiRelationIManuelProprietaire::ListerLicencesDuManuel(uint32_t AManuel) {
  return ListerSelon<TypeRelationIManuelProprietaire>(FIndexManuelProprietaire, 1,
                                                      [&](auto& c) { c.NumeroIManuel = AManuel; });
}

// --- TXiRelationIManuelRessource

TXiRelationIManuelRessource::TXiRelationIManuelRessource(TXiClientServeur_* AManuels)
    : FManuels(AManuels),
      FIndexManuel(CreerIndex(true, {u"NumeroIManuel", u"GenreRessource", u"NumeroRessource"})),
      FIndexRessource(CreerIndex(false, {u"GenreRessource", u"NumeroRessource"})) {}

void TXiRelationIManuelRessource::DeclarerReferencements() {
  TXiSco<TypeRelationIManuelRessource>::DeclarerReferencements();
  if (FManuels) DeclarerReference({u"NumeroIManuel"}, FManuels, false);
  DeclarerReferenceParGenre(InfoType<TypeGenreRessource>(), false, false, u"GenreRessource",
                            {u"NumeroRessource"});
}

// The three fields form the whole unique key, so at most one row can match.
uint32_t TXiRelationIManuelRessource::ChercherRessource(uint32_t AManuel, TypeGenreRessource AGenre,
                                                        uint32_t ARessource) {
  return PremierSelon<TypeRelationIManuelRessource>(FIndexManuel, 3, [&](auto& c) {
    c.NumeroIManuel = AManuel;
    c.GenreRessource = AGenre;
    c.NumeroRessource = ARessource;
  });
}

// Despite its name this returns the numbers of the relations, not those of the textbooks; read
// NumeroIManuel in each row to get the textbook. ListerRessourcesDuManuel likewise returns
// relation numbers.
std::vector<uint32_t> TXiRelationIManuelRessource::ListerManuelsDeLaRessource(
    uint32_t ARessource, TypeGenreRessource AGenre) {
  return ListerSelon<TypeRelationIManuelRessource>(FIndexRessource, 2, [&](auto& c) {
    c.GenreRessource = AGenre;
    c.NumeroRessource = ARessource;
  });
}

std::vector<uint32_t> TXiRelationIManuelRessource::ListerRessourcesDuManuel(uint32_t AManuel) {
  return ListerSelon<TypeRelationIManuelRessource>(FIndexManuel, 1,
                                                   [&](auto& c) { c.NumeroIManuel = AManuel; });
}

// --- TXiCahierDeTexte

TXiCahierDeTexte::TXiCahierDeTexte(TXiClientServeur_* ACours, TXiClientServeur_* ADetachements)
    : FCours(ACours),
      FDetachements(ADetachements),
      FIndexCoursDomaine(CreerIndex(false, {u"NumeroCours", u"Domaine"})),
      FIndexDetachement(CreerIndex(false, {u"NumeroDetachementCDT"})) {}

void TXiCahierDeTexte::DeclarerReferencements() {
  TXiSco<TypeCahierDeTexte>::DeclarerReferencements();
  // Both references accept 0: an entry is tied to a course, to a detachment, or to neither, and
  // EstDetache and ListerCahiersDeTexteSansCours tell these cases apart.
  if (FCours) DeclarerReference({u"NumeroCours"}, FCours, true);
  if (FDetachements) DeclarerReference({u"NumeroDetachementCDT"}, FDetachements, true);
}

// Course 0 is never valid, because entries without a course hold 0 and would otherwise match as if
// they shared one. When no course table was given, existence cannot be checked and any other
// number is accepted.
bool TXiCahierDeTexte::CoursValide(uint32_t ACours) const {
  return ACours != 0 && (!FCours || FCours->ArticleExiste(ACours));
}

// Makes no check on the course: 0 lists the entries that have none, detached ones included.
// ListerCahiersDeTexteDuCoursSurDomaine tests the number first and returns nothing for 0.
std::vector<uint32_t> TXiCahierDeTexte::ListerCahiersDeTexteDuCours(uint32_t ACours) {
  return ListerSelon<TypeCahierDeTexte>(FIndexCoursDomaine, 1,
                                        [&](auto& c) { c.NumeroCours = ACours; });
}

std::vector<uint32_t> TXiCahierDeTexte::ListerCahiersDeTexteDuDetachement(uint32_t ADetachement) {
  return ListerSelon<TypeCahierDeTexte>(FIndexDetachement, 1,
                                        [&](auto& c) { c.NumeroDetachementCDT = ADetachement; });
}

uint32_t TXiCahierDeTexte::GetPremiereSemaine(uint32_t ACahier) const {
  const TypeCahierDeTexte* c = TrouverArticle(ACahier);
  return c ? c->Domaine.PremiereSemaine() : 0;
}

uint32_t TXiCahierDeTexte::GetNumeroCours(uint32_t ACahier) const {
  return ChampOuZero(*this, ACahier, &TypeCahierDeTexte::NumeroCours);
}

uint32_t TXiCahierDeTexte::GetNumeroDetachementCDT(uint32_t ACahier) const {
  return ChampOuZero(*this, ACahier, &TypeCahierDeTexte::NumeroDetachementCDT);
}

// The domain is part of the key and is compared as a whole. For week 10, an entry on weeks 10 and
// 11 is not found here, while ListerCahiersDeTexteDuCoursSurDomaine would return it.
uint32_t TXiCahierDeTexte::ChercherCahierDeTexte(uint32_t ACours, int32_t ASemaine) {
  if (!CoursValide(ACours)) return 0;
  // Only an entry of exactly that week matches the full key.
  return PremierSelon<TypeCahierDeTexte>(FIndexCoursDomaine, 2, [&](auto& c) {
    c.NumeroCours = ACours;
    c.Domaine.AjouterSemaine(ASemaine);
  });
}

std::vector<uint32_t> TXiCahierDeTexte::ListerCahiersDeTexteDuCoursSurDomaine(
    uint32_t ACours, const TypeDomaine& ADomaine) {
  if (!CoursValide(ACours)) return {};
  return Filtrer(*this, ListerCahiersDeTexteDuCours(ACours),
                 [&](const TypeCahierDeTexte& c) { return !c.Domaine.EstDisjoint(ADomaine); });
}

// Starts from the entries whose detachment is 0, then keeps those whose course is 0 too. An entry
// with a detachment but no course is therefore left out: that is the case EstDetache reports.
std::vector<uint32_t> TXiCahierDeTexte::ListerCahiersDeTexteSansCours() {
  return Filtrer(*this, ListerCahiersDeTexteDuDetachement(0),
                 [](const TypeCahierDeTexte& c) { return c.NumeroCours == 0; });
}

bool TXiCahierDeTexte::EstDetache(uint32_t ACahier, uint32_t* ADetachement) const {
  const TypeCahierDeTexte* c = TrouverArticle(ACahier);
  // Having a detachment is not enough: an entry that also names a course counts as attached to the
  // course.
  const bool r = c && c->NumeroCours == 0 && c->NumeroDetachementCDT != 0;
  // The output is optional, and when given it is written in each case, with 0 for an entry that is
  // unknown or not detached, so the caller need not set it beforehand.
  if (ADetachement) *ADetachement = r ? c->NumeroDetachementCDT : 0;
  return r;
}

// --- TXiRelationCahierDeTexteElement

TXiRelationCahierDeTexteElement::TXiRelationCahierDeTexteElement(
    TXiClientServeur_* AContenusDeCours, TXiClientServeur_* ATravauxAFaire,
    TXiClientServeur_* ACahiers, TXiClientServeur_* AElementsDeProgression)
    : FContenusDeCours(AContenusDeCours),
      FTravauxAFaire(ATravauxAFaire),
      FCahiers(ACahiers),
      FElementsDeProgression(AElementsDeProgression),
      FIndexCahierElement(
          CreerIndex(true, {u"NumeroCahierDeTexte", u"GenreElementCDT", u"NumeroElementCDT"})),
      FIndexCahierOrdre(CreerIndex(false, {u"NumeroCahierDeTexte", u"GenreElementCDT", u"Ordre"})),
      FIndexElement(CreerIndex(false, {u"GenreElementCDT", u"NumeroElementCDT"})),
      FIndexProgression(CreerIndex(false, {u"NumeroRelationDossierProgressionElement"})) {}

void TXiRelationCahierDeTexteElement::DeclarerReferencements() {
  TXiSco<TypeRelationCahierDeTexteElement>::DeclarerReferencements();
  DeclarerReferenceElementCDT(*this);
  if (FCahiers) DeclarerReference({u"NumeroCahierDeTexte"}, FCahiers, false);
  // The link to a folder element is optional: an entry's element need not come from a progression,
  // and the field is then 0.
  if (FElementsDeProgression)
    DeclarerReference({u"NumeroRelationDossierProgressionElement"}, FElementsDeProgression, true);
}

// The index places the kind before the order, so one kind comes out whole before the other. Unlike
// in a progression folder, orders are thus ranked separately for each kind.
std::vector<uint32_t> TXiRelationCahierDeTexteElement::ListerRelationsDuCahierDeTexte(
    uint32_t ACahier) {
  return ListerSelon<TypeRelationCahierDeTexteElement>(
      FIndexCahierOrdre, 1, [&](auto& c) { c.NumeroCahierDeTexte = ACahier; });
}

std::vector<uint32_t> TXiRelationCahierDeTexteElement::ListerRelationsDeLElement(
    uint32_t AElement, TypeGenreElementCDT AGenre) {
  return ListerSelon<TypeRelationCahierDeTexteElement>(FIndexElement, 2, [&](auto& c) {
    c.GenreElementCDT = AGenre;
    c.NumeroElementCDT = AElement;
  });
}

std::vector<uint32_t> TXiRelationCahierDeTexteElement::ListerRelationsDeLElementDeProgression(
    uint32_t ARelationDossier) {
  return ListerSelon<TypeRelationCahierDeTexteElement>(FIndexProgression, 1, [&](auto& c) {
    c.NumeroRelationDossierProgressionElement = ARelationDossier;
  });
}

int32_t TXiRelationCahierDeTexteElement::GetOrdre(uint32_t ARelation) const {
  return ChampOuZero(*this, ARelation, &TypeRelationCahierDeTexteElement::Ordre);
}

TypeGenreElementCDT TXiRelationCahierDeTexteElement::GetGenreElementCDT(uint32_t ARelation) const {
  return ChampOuZero(*this, ARelation, &TypeRelationCahierDeTexteElement::GenreElementCDT);
}

uint32_t TXiRelationCahierDeTexteElement::GetNumeroElementCDT(uint32_t ARelation) const {
  return ChampOuZero(*this, ARelation, &TypeRelationCahierDeTexteElement::NumeroElementCDT);
}

uint32_t TXiRelationCahierDeTexteElement::GetNumeroRelationDossierProgressionElement(
    uint32_t ARelation) const {
  return ChampOuZero(*this, ARelation,
                     &TypeRelationCahierDeTexteElement::NumeroRelationDossierProgressionElement);
}

// An empty list gives -1 and not 0, so it differs from a last element at order 0; the 64-bit
// result holds -1 beside the whole range of orders. The order is taken within the one kind asked
// for: contents at 0 and 1 with a homework at 0 give 1 for contents and 0 for homework.
int64_t TXiRelationCahierDeTexteElement::DernierOrdre(uint32_t ACahier,
                                                      TypeGenreElementCDT AGenre) {
  const std::vector<uint32_t> l = ListerRelationsDuCahierDeTexteEtDuGenre(ACahier, AGenre);
  return l.empty() ? -1 : int64_t(Article(l.back()).Ordre);
}

// Counts contents and homework together, and includes relations whose element number is 0, which
// ListerElementsDuCahierDeTexteEtDuGenre skips.
int32_t TXiRelationCahierDeTexteElement::NombreDElements(uint32_t ACahier) {
  return int32_t(ListerRelationsDuCahierDeTexte(ACahier).size());
}

std::vector<uint32_t> TXiRelationCahierDeTexteElement::ListerRelationsDuCahierDeTexteEtDuGenre(
    uint32_t ACahier, TypeGenreElementCDT AGenre) {
  return ListerSelon<TypeRelationCahierDeTexteElement>(FIndexCahierOrdre, 2, [&](auto& c) {
    c.NumeroCahierDeTexte = ACahier;
    c.GenreElementCDT = AGenre;
  });
}

// Keeps the order of the kind within the entry. Relations with no element number are skipped, so
// this list may be shorter than the list of relations and their positions may not correspond.
std::vector<uint32_t> TXiRelationCahierDeTexteElement::ListerElementsDuCahierDeTexteEtDuGenre(
    uint32_t ACahier, TypeGenreElementCDT AGenre) {
  std::vector<uint32_t> r;
  for (uint32_t n : ListerRelationsDuCahierDeTexteEtDuGenre(ACahier, AGenre))
    if (const uint32_t e = Article(n).NumeroElementCDT) r.push_back(e);
  return r;
}

// Walks the relations of the one entry, in kind then order, and returns the first that came from
// that folder element. The value 0 is compared like any other, so it would find the first element
// that comes from no progression.
uint32_t TXiRelationCahierDeTexteElement::ChercherRelationDeProgression(uint32_t ACahier,
                                                                        uint32_t ARelationDossier) {
  for (uint32_t n : ListerRelationsDuCahierDeTexte(ACahier))
    if (Article(n).NumeroRelationDossierProgressionElement == ARelationDossier) return n;
  return 0;
}

// --- TXiRelationTravailAFaireEleve

TXiRelationTravailAFaireEleve::TXiRelationTravailAFaireEleve(TXiClientServeur_* ATravauxAFaire,
                                                             TXiClientServeur_* AEleves)
    : FTravauxAFaire(ATravauxAFaire),
      FEleves(AEleves),
      FIndexTravailEleve(CreerIndex(true, {u"NumeroTravailAFaire", u"NumeroEleve"})),
      FIndexEleveTravail(CreerIndex(false, {u"NumeroEleve", u"NumeroTravailAFaire"})),
      FIndexDateRealisation(CreerIndex(false, {u"DateRealisation"})) {}

void TXiRelationTravailAFaireEleve::DeclarerReferencements() {
  TXiSco<TypeRelationTravailAFaireEleve>::DeclarerReferencements();
  if (FTravauxAFaire) DeclarerReference({u"NumeroTravailAFaire"}, FTravauxAFaire, false);
  if (FEleves) DeclarerReference({u"NumeroEleve"}, FEleves, false);
}

// The unique index on homework and pupil allows one row per pair, so this row holds the whole
// state of the pupil for that homework.
uint32_t TXiRelationTravailAFaireEleve::ChercherRelation(uint32_t ATravail, uint32_t AEleve) {
  return PremierSelon<TypeRelationTravailAFaireEleve>(FIndexTravailEleve, 2, [&](auto& c) {
    c.NumeroTravailAFaire = ATravail;
    c.NumeroEleve = AEleve;
  });
}

// The reverse index puts the pupil first, which the unique one cannot search by, and returns the
// relations in order of homework number.
std::vector<uint32_t> TXiRelationTravailAFaireEleve::ListerRelationsDeLEleve(uint32_t AEleve) {
  return ListerSelon<TypeRelationTravailAFaireEleve>(FIndexEleveTravail, 1,
                                                     [&](auto& c) { c.NumeroEleve = AEleve; });
}

std::vector<uint32_t> TXiRelationTravailAFaireEleve::ListerRelationsDuTravailAFaire(
    uint32_t ATravail) {
  return ListerSelon<TypeRelationTravailAFaireEleve>(
      FIndexTravailEleve, 1, [&](auto& c) { c.NumeroTravailAFaire = ATravail; });
}

// Pupils come in number order and once each, as the unique index on homework and pupil gives them.
std::vector<uint32_t> TXiRelationTravailAFaireEleve::ListerElevesDuTravailAFaire(
    uint32_t ATravail) {
  std::vector<uint32_t> r;
  for (uint32_t n : ListerRelationsDuTravailAFaire(ATravail)) r.push_back(Article(n).NumeroEleve);
  return r;
}

// --- TXiVisaCahierDeTexte

TXiVisaCahierDeTexte::TXiVisaCahierDeTexte(TXiClientServeur_* ACahiers)
    : FCahiers(ACahiers),
      FIndexCahierIndividu(
          CreerIndex(true, {u"NumeroCahierDeTexte", u"GenreIndividu", u"NumeroIndividu"})),
      FIndexIndividu(CreerIndex(false, {u"GenreIndividu", u"NumeroIndividu"})) {}

void TXiVisaCahierDeTexte::DeclarerReferencements() {
  TXiSco<TypeVisaCahierDeTexte>::DeclarerReferencements();
  if (FCahiers) DeclarerReference({u"NumeroCahierDeTexte"}, FCahiers, false);
  DeclarerReferenceParGenre(InfoType<TypeGenreIndividuAuteur>(), false, false, u"GenreIndividu",
                            {u"NumeroIndividu"});
}

// The key includes the kind of person, because people of two kinds may bear the same number. A
// person has at most one visa on an entry.
uint32_t TXiVisaCahierDeTexte::ChercherVisa(uint32_t ACahier, TypeGenreIndividuAuteur AGenre,
                                            uint32_t AIndividu) {
  return PremierSelon<TypeVisaCahierDeTexte>(FIndexCahierIndividu, 3, [&](auto& c) {
    c.NumeroCahierDeTexte = ACahier;
    c.GenreIndividu = AGenre;
    c.NumeroIndividu = AIndividu;
  });
}

std::vector<uint32_t> TXiVisaCahierDeTexte::ListerVisasDuCahierDeTexte(uint32_t ACahier) {
  return ListerSelon<TypeVisaCahierDeTexte>(FIndexCahierIndividu, 1,
                                            [&](auto& c) { c.NumeroCahierDeTexte = ACahier; });
}

std::vector<uint32_t> TXiVisaCahierDeTexte::ListerVisasDeLIndividu(uint32_t AIndividu,
                                                                   TypeGenreIndividuAuteur AGenre) {
  return ListerSelon<TypeVisaCahierDeTexte>(FIndexIndividu, 2, [&](auto& c) {
    c.GenreIndividu = AGenre;
    c.NumeroIndividu = AIndividu;
  });
}

// Any visa counts, an inspector's included. For an entry seen by an inspector alone this is true,
// while ChercherVisaHorsInspecteur returns 0.
bool TXiVisaCahierDeTexte::EstVise(uint32_t ACahier) {
  return PremierSelon<TypeVisaCahierDeTexte>(
             FIndexCahierIndividu, 1, [&](auto& c) { c.NumeroCahierDeTexte = ACahier; }) != 0;
}

// Visas are walked by kind, then by person number, so when several qualify the one returned
// depends on that order and not on when it was given.
uint32_t TXiVisaCahierDeTexte::ChercherVisaHorsInspecteur(uint32_t ACahier) {
  for (uint32_t n : ListerVisasDuCahierDeTexte(ACahier))
    if (Article(n).GenreIndividu != GIA_Inspecteur) return n;
  return 0;
}

}  // namespace tessaron
