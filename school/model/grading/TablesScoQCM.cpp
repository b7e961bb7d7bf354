// The questionnaire tables: their indexes, references, defaults and look-ups.
// The owners, authors and respondents are references by kind: the base's
// genre map gives each kind its table.
#include "school/model/grading/TablesScoQCM.h"

#include <algorithm>
#include <string>

#include "school/model/grading/TablesScoCahierDeTexte.h"
#include "school/model/settings/HorlogeModele.h"
#include "school/model/settings/TableCP_FichierExterne.h"

namespace tessaron {

namespace {

// Runs a list look-up for the tables below. A key record starts with its default values, the
// caller's lambda fills the leading fields of the index, and ANiveau says how many of them are
// compared. The lambda must fill at least those ANiveau fields, in the index's own order of
// fields, or the search runs on a default such as 0.
template <class T, class F>
std::vector<uint32_t> ListerQCMSelon(TIndexComparaison_* AIndex, int ANiveau, F AFill) {
  T c{};
  AFill(c);
  return AIndex->ChercherNumeros(&c, ANiveau);
}

// The single-row counterpart of ListerQCMSelon, with the same key rules. It gives one row number,
// or 0 when nothing matches, so callers can test the result directly.
template <class T, class F>
uint32_t PremierQCMSelon(TIndexComparaison_* AIndex, int ANiveau, F AFill) {
  T c{};
  AFill(c);
  return AIndex->Chercher(&c, ANiveau);
}

// The folder of an owner kind.
const char16_t* DossierDuGenreProprietaireQCM(TypeGenreProprietaireQuestionnaire AGenre) {
  // There is no default case: a kind not named here leaves the switch and gets the empty string.
  // DossierProprietaire puts this text in front of the owner's number.
  switch (AGenre) {
    case GPQ_Professeur:
      return u"ENSEIGNANTS";
    case GPQ_Personnel:
      return u"PERSONNELS";
    case GPQ_Editeur:
      return u"EDITEURS";
  }
  return u"";
}

}  // namespace

// Switches on the kind of person, not on the kind of questionnaire owner. The teacher and staff
// names are literals separate from those of DossierDuGenreProprietaireQCM, so changing one list
// leaves the other as it was.
UString DossierPhotosDuGenre(TypeGenreIndividu AGenre) {
  switch (AGenre) {
    case GI_Professeur:
      return u"ENSEIGNANTS";
    case GI_Eleve:
      return u"ELEVES";
    case GI_Personnel:
      return u"PERSONNELS";
    default:
      return u"";
  }
}

// --- TXiQCMEditeur

TXiQCMEditeur::TXiQCMEditeur() : FIndexNom(CreerIndex(true, {u"NomEditeur"})) {}

// The index on NomEditeur is unique and has that single field, so level 1 is the full key and at
// most one row can match.
uint32_t TXiQCMEditeur::ChercherEditeur(const UString& ANom) {
  return PremierQCMSelon<TypeQCMEditeur>(FIndexNom, 1, [&](auto& e) { e.NomEditeur = ANom; });
}

// --- TXiQCM

TXiQCM::TXiQCM(TXiFichierExterne* AFichiers, TXiClientServeur_* AMatieres,
               TXiClientServeur_* ANiveaux)
    : FFichiers(AFichiers),
      FMatieres(AMatieres),
      FNiveaux(ANiveaux),
      FIndexProprietaireMatiereNiveau(CreerIndex(
          false, {u"GenreProprietaire", u"NumeroProprietaire", u"NumeroMatiere", u"NumeroNiveau"})),
      FIndexProprietaireLibelle(
          CreerIndex(true, {u"GenreProprietaire", u"NumeroProprietaire", u"Libelle"})),
      FIndexFichier(CreerIndex(false, {u"NumeroFichierExterne"})),
      FIndexMatiere(CreerIndex(false, {u"NumeroMatiere"})),
      FIndexNiveau(CreerIndex(false, {u"NumeroNiveau"})),
      FIndexAuteur(CreerIndex(false, {u"GenreAuteur", u"NumeroAuteur"})) {}

// A table left null at construction gets no reference declared, so its number field goes
// unchecked. The two references by kind depend on no constructor argument and are declared in each
// case.
void TXiQCM::DeclarerReferencements() {
  TXiSco<TypeQCM>::DeclarerReferencements();
  if (FFichiers) DeclarerReference({u"NumeroFichierExterne"}, FFichiers, false);
  if (FMatieres) DeclarerReference({u"NumeroMatiere"}, FMatieres, true);
  if (FNiveaux) DeclarerReference({u"NumeroNiveau"}, FNiveaux, true);
  // A number alone does not identify an author: teacher 5 and publisher 5 are rows of different
  // tables. GenreAuteur selects the table in which NumeroAuteur is looked up, and the owner pair
  // below works the same way.
  DeclarerReferenceParGenre(InfoType<TypeGenreProprietaireQuestionnaire>(), false, false,
                            u"GenreAuteur", {u"NumeroAuteur"});
  DeclarerReferenceParGenre(InfoType<TypeGenreProprietaireQuestionnaire>(), false, false,
                            u"GenreProprietaire", {u"NumeroProprietaire"});
}

// The whole record is replaced first, so anything the caller had set is lost. Fill in the title,
// owner number and file number after this call; they come out empty or 0.
void TXiQCM::ValeursParDefaut(TypeQCM& AEnregistrement) {
  AEnregistrement = TypeQCM();
  AEnregistrement.DateDeCreation = HeureCouranteModele();
  AEnregistrement.GenreProprietaire = GPQ_Professeur;
  AEnregistrement.StatutPrive = true;
  AEnregistrement.AutoriserLaNavigation = true;
  AEnregistrement.ModeDiffusionCorrige = FBQ_CorrigeALaFin;
}

int32_t TXiQCM::NombreQuestions(uint32_t AQCM) const {
  const TypeQCM* q = TrouverArticle(AQCM);
  return q ? q->NombreQuestionsTotal : 0;
}

UString TXiQCM::GetLibelle(uint32_t AQCM) const {
  const TypeQCM* q = TrouverArticle(AQCM);
  return q ? q->Libelle : UString();
}

UString TXiQCM::NomFichier(uint32_t AQCM) const {
  const TypeQCM* q = TrouverArticle(AQCM);
  // The order of the tests matters: the row must be found before its file number is read, and the
  // file table must be there before it is asked about that number.
  if (!q || !FFichiers || !FFichiers->ArticleExiste(q->NumeroFichierExterne)) return {};
  return FFichiers->GetNomFichier(q->NumeroFichierExterne);
}

uint32_t TXiQCM::ChercherParLibelle(TypeGenreProprietaireQuestionnaire AGenre,
                                    uint32_t AProprietaire, const UString& ALibelle) {
  // Level 3 covers the whole unique key, so there is at most one match. The same title under
  // another owner, or under the same number with another kind, is not found.
  return PremierQCMSelon<TypeQCM>(FIndexProprietaireLibelle, 3, [&](auto& q) {
    q.GenreProprietaire = AGenre;
    q.NumeroProprietaire = AProprietaire;
    q.Libelle = ALibelle;
  });
}

uint32_t TXiQCM::ChercherParNomFichier(TypeGenreProprietaireQuestionnaire AGenre,
                                       uint32_t AProprietaire, const UString& ANomFichier) {
  // No index holds the file name, so each questionnaire of the owner is visited and its name
  // fetched through the file table. The cost grows with the number of questionnaires the owner
  // has.
  for (uint32_t n : QCMsDeProprietaire(AGenre, AProprietaire))
    if (NomFichier(n) == ANomFichier) return n;
  return 0;
}

std::vector<uint32_t> TXiQCM::QCMsDeProprietaire(TypeGenreProprietaireQuestionnaire AGenre,
                                                 uint32_t AProprietaire) {
  // Stopping at level 2 of the three-field index leaves Libelle free, and it is this third field
  // that puts the result in title order. Another index on the owner would lose that order, which
  // ChercherParNomFichier relies on for its first match.
  return ListerQCMSelon<TypeQCM>(FIndexProprietaireLibelle, 2, [&](auto& q) {
    q.GenreProprietaire = AGenre;
    q.NumeroProprietaire = AProprietaire;
  });
}

std::vector<uint32_t> TXiQCM::QCMsDuGenreProprietaire(TypeGenreProprietaireQuestionnaire AGenre) {
  // The same index at level 1 groups the rows by owner number, then by title within each owner.
  // The list as a whole is therefore not in title order.
  return ListerQCMSelon<TypeQCM>(FIndexProprietaireLibelle, 1,
                                 [&](auto& q) { q.GenreProprietaire = AGenre; });
}

std::vector<uint32_t> TXiQCM::QCMsDeAuteur(TypeGenreProprietaireQuestionnaire AGenre,
                                           uint32_t AAuteur) {
  return ListerQCMSelon<TypeQCM>(FIndexAuteur, 2, [&](auto& q) {
    q.GenreAuteur = AGenre;
    q.NumeroAuteur = AAuteur;
  });
}

std::vector<uint32_t> TXiQCM::QCMsDeMatiere(uint32_t AMatiere) {
  return ListerQCMSelon<TypeQCM>(FIndexMatiere, 1, [&](auto& q) { q.NumeroMatiere = AMatiere; });
}

std::vector<uint32_t> TXiQCM::QCMsDeNiveau(uint32_t ANiveau) {
  return ListerQCMSelon<TypeQCM>(FIndexNiveau, 1, [&](auto& q) { q.NumeroNiveau = ANiveau; });
}

UString TXiQCM::DossierProprietaire(TypeGenreProprietaireQuestionnaire AGenre,
                                    uint32_t AProprietaire) const {
  TAssocParGenreValeurEtTable* LGenres = AssocGenre();
  TXiClientServeur_* LTable =
      LGenres ? LGenres->Table(InfoType<TypeGenreProprietaireQuestionnaire>(), AGenre) : nullptr;
  // The owner must exist before GetIdent is called for it. A kind without a table and an owner
  // without a row both give an empty path rather than a partial one.
  if (!LTable || !LTable->ArticleExiste(AProprietaire)) return {};
  // For staff member 7 this builds PERSONNELS\7\. The closing separator is part of the result, so
  // a file name can be appended as it is.
  return UString(DossierDuGenreProprietaireQCM(AGenre)) + u"\\" +
         DepuisUtf8(std::to_string(LTable->GetIdent(AProprietaire))) + u"\\";
}

// --- TXiExecutionQCM

TXiExecutionQCM::TXiExecutionQCM(TXiClientServeur_* AQCMs, TXiClientServeur_* ADevoirs,
                                 TXiRelationCahierDeTexteElement* ARelationsCDT)
    : FQCMs(AQCMs),
      FDevoirs(ADevoirs),
      FRelationsCDT(ARelationsCDT),
      FIndexRelationCDT(CreerIndex(false, {u"NumeroRelationCDTElement"})),
      FIndexDevoir(CreerIndexDeclare({u"NumeroDevoir"}, &TXiExecutionQCM::FiltreIndexDevoir)),
      FIndexDebut(CreerIndex(false, {u"DateDebutPublication"})),
      FIndexQCM(CreerIndex(false, {u"NumeroQCM"})) {}

void TXiExecutionQCM::DeclarerReferencements() {
  TXiSco<TypeExecutionQCM>::DeclarerReferencements();
  // The assessment and the attachment are declared with true, the questionnaire with false.
  // Elsewhere in this class 0 in either of those two fields is read as no link.
  if (FQCMs) DeclarerReference({u"NumeroQCM"}, FQCMs, false);
  if (FDevoirs) DeclarerReference({u"NumeroDevoir"}, FDevoirs, true);
  if (FRelationsCDT) DeclarerReference({u"NumeroRelationCDTElement"}, FRelationsCDT, true);
}

void TXiExecutionQCM::ValeursParDefaut(TypeExecutionQCM& AEnregistrement) {
  // After the reset, the correction mode is the value that differs from the record's own defaults.
  // Navigation stays off here, whereas a new questionnaire starts with it on.
  AEnregistrement = TypeExecutionQCM();
  AEnregistrement.ModeQuestionnaire = MQZ_NoteSans;
  AEnregistrement.ModeDiffusionCorrige = FBQ_CorrigeALaFin;
}

TypeModeIndexation TXiExecutionQCM::FiltreIndexDevoir(const TypeExecutionQCM& AExecution) const {
  // An ungraded run stays out of the index altogether. A run whose NumeroDevoir is 12 is indexed
  // under 12, and many runs may share that assessment.
  return AExecution.NumeroDevoir != 0 ? modeNonUnique : modeNonIndexe;
}

std::vector<uint32_t> TXiExecutionQCM::ExecutionsDeDevoir(uint32_t ADevoir) {
  // Runs with no assessment are not in the index, so 0 is answered at once with an empty list.
  if (ADevoir == 0) return {};
  return ListerQCMSelon<TypeExecutionQCM>(FIndexDevoir, 1,
                                          [&](auto& e) { e.NumeroDevoir = ADevoir; });
}

std::vector<uint32_t> TXiExecutionQCM::ExecutionsDeQCM(uint32_t AQCM) {
  return ListerQCMSelon<TypeExecutionQCM>(FIndexQCM, 1, [&](auto& e) { e.NumeroQCM = AQCM; });
}

std::vector<uint32_t> TXiExecutionQCM::ExecutionsDeRattachement(uint32_t ARelationCDT) {
  return ListerQCMSelon<TypeExecutionQCM>(
      FIndexRelationCDT, 1, [&](auto& e) { e.NumeroRelationCDTElement = ARelationCDT; });
}

uint32_t TXiExecutionQCM::ExecutionDeTravail(uint32_t ATravail, uint32_t* ARelationCDT) {
  // Cleared before any return, so the caller never reads a stale attachment number when no run is
  // found.
  if (ARelationCDT) *ARelationCDT = 0;
  if (!FRelationsCDT) return 0;
  for (uint32_t r : FRelationsCDT->ListerRelationsDeLElement(ATravail, tGECDT_TravailAFaire)) {
    const std::vector<uint32_t> LExecutions = ExecutionsDeRattachement(r);
    // An attachment without runs does not end the search. If attachments 4 and 9 belong to the
    // homework and only 9 has runs, the result is the first run of 9 and ARelationCDT receives 9.
    if (LExecutions.empty()) continue;
    if (ARelationCDT) *ARelationCDT = r;
    return LExecutions.front();
  }
  return 0;
}

std::vector<uint32_t> TXiExecutionQCM::ExecutionsDeContenu(uint32_t AContenu) {
  std::vector<uint32_t> r;
  if (!FRelationsCDT) return r;
  for (uint32_t n : FRelationsCDT->ListerRelationsDeLElement(AContenu, tGECDT_ContenuDeCours)) {
    const std::vector<uint32_t> LExecutions = ExecutionsDeRattachement(n);
    r.insert(r.end(), LExecutions.begin(), LExecutions.end());
  }
  // std::unique removes only neighbouring repeats, so the sort has to come first. The result is in
  // order of run number, not of attachment or date.
  std::sort(r.begin(), r.end());
  r.erase(std::unique(r.begin(), r.end()), r.end());
  return r;
}

bool TXiExecutionQCM::EstNotee(uint32_t AExecution) const {
  const TypeExecutionQCM* e = TrouverArticle(AExecution);
  return e && e->NumeroDevoir != 0;
}

bool TXiExecutionQCM::EstExerciceDeContenu(uint32_t AExecution) const {
  const TypeExecutionQCM* e = TrouverArticle(AExecution);
  // An unknown run, an unattached run and a graded run all answer false here, before the
  // attachment table is consulted.
  if (!e || e->NumeroRelationCDTElement == 0 || e->NumeroDevoir != 0) return false;
  const bool LRelationExiste =
      FRelationsCDT && FRelationsCDT->ArticleExiste(e->NumeroRelationCDTElement);
  // The existence test comes first and also covers a null table, so the kind is read only from a
  // row that is there. An ungraded run attached to row 7 answers true if row 7 is gone, and false
  // if row 7 is homework.
  return !LRelationExiste ||
         FRelationsCDT->GetGenreElementCDT(e->NumeroRelationCDTElement) != tGECDT_TravailAFaire;
}

// --- TXiRelationExecutionQCMRepondant

TXiRelationExecutionQCMRepondant::TXiRelationExecutionQCMRepondant(TXiExecutionQCM* AExecutions)
    : FExecutions(AExecutions),
      FIndexExecution(
          CreerIndex(true, {u"NumeroExecutionQCM", u"GenreRepondant", u"NumeroRepondant"})),
      FIndexRepondant(CreerIndex(false, {u"GenreRepondant", u"NumeroRepondant"})) {}

void TXiRelationExecutionQCMRepondant::DeclarerReferencements() {
  TXiSco<TypeRelationExecutionQCMRepondant>::DeclarerReferencements();
  if (FExecutions) DeclarerReference({u"NumeroExecutionQCM"}, FExecutions, false);
  DeclarerReferenceParGenre(InfoType<TypeGenreRepondantQuestionnaire>(), false, false,
                            u"GenreRepondant", {u"NumeroRepondant"});
}

std::vector<uint32_t> TXiRelationExecutionQCMRepondant::RelationsDeRepondant(
    TypeGenreRepondantQuestionnaire AGenre, uint32_t ARepondant) {
  return ListerQCMSelon<TypeRelationExecutionQCMRepondant>(FIndexRepondant, 2, [&](auto& r) {
    r.GenreRepondant = AGenre;
    r.NumeroRepondant = ARepondant;
  });
}

std::vector<uint32_t> TXiRelationExecutionQCMRepondant::RelationsDeExecution(uint32_t AExecution) {
  return ListerQCMSelon<TypeRelationExecutionQCMRepondant>(
      FIndexExecution, 1, [&](auto& r) { r.NumeroExecutionQCM = AExecution; });
}

uint32_t TXiRelationExecutionQCMRepondant::ChercherRelation(uint32_t AExecution,
                                                            TypeGenreRepondantQuestionnaire AGenre,
                                                            uint32_t ARepondant) {
  // The three fields form the full unique key, so one respondent has at most one row in a run. The
  // kind is needed because respondents of different kinds can bear the same number.
  return PremierQCMSelon<TypeRelationExecutionQCMRepondant>(FIndexExecution, 3, [&](auto& r) {
    r.NumeroExecutionQCM = AExecution;
    r.GenreRepondant = AGenre;
    r.NumeroRepondant = ARepondant;
  });
}

bool TXiRelationExecutionQCMRepondant::ARepondants(uint32_t AExecution) {
  // A run that is an exercise of lesson content answers false even if respondent rows exist for
  // it. Without the table of runs this test is skipped and the rows alone decide.
  if (FExecutions && FExecutions->EstExerciceDeContenu(AExecution)) return false;
  // Level 1 compares the run only, so a single row of any respondent is enough and no list has to
  // be built.
  return PremierQCMSelon<TypeRelationExecutionQCMRepondant>(
             FIndexExecution, 1, [&](auto& r) { r.NumeroExecutionQCM = AExecution; }) != 0;
}

}  // namespace tessaron
