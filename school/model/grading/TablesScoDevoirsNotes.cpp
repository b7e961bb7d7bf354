// Assessments, their attachments to services, pupils' grades and their
// masks, and the relations of grading periods with levels, services and
// pupils.
#include "school/model/grading/TablesScoDevoirsNotes.h"

#include <algorithm>
#include <cmath>

#include "foundation/noyau/HorlogeMurale.h"
#include "foundation/systeme/CheminsPrive.h"
#include "school/model/grading/ArithmetiqueNotes.h"

namespace tessaron {

namespace {

// Implements the tables that hold assessments, link them to services, and hold pupils' grades and
// masks and the relations of grading periods. Each constructor creates its indexes, and a search
// fills the key fields of a blank record, passes it to an index with the number of leading index
// fields to match, and gets back record numbers, 0 meaning no match. Questions that span tables go
// through the pointers given to the constructor: a grade reaches its date through its assessment,
// and a period relation asks the service table which service to look under. Most of those pointers
// are tested for null before use, and the answer is then reduced rather than refused.
constexpr double KMillisecondeDevoirs = 1.0 / 86400000.0;

// Brings a date, counted in days, to the nearest whole millisecond. Creation dates are found again
// by comparing their values, so two dates meant to be the same millisecond must come out of the
// same rounding to match.
double ALaMillisecondeDevoirs(double ADate) {
  return std::round(ADate / KMillisecondeDevoirs) * KMillisecondeDevoirs;
}

// Both bounds are included. The end comes before the beginning in the parameters, here and in the
// methods below that take two dates; swapped arguments would compile and match almost nothing.
bool DansLesDatesDevoirs(TDateTime ADate, TDateTime AFin, TDateTime ADebut) {
  return ADebut.Valeur <= ADate.Valeur && ADate.Valeur <= AFin.Valeur;
}

}  // namespace

// --- TXiDevoir

TXiDevoir::TXiDevoir(TXiClientServeur_* AFichiersExternes, TXiService* AServices)
    : FFichiersExternes(AFichiersExternes),
      FServices(AServices),
      FIndexServiceDate(CreerIndex(false, {u"NumeroService", u"DateDevoir"})),
      FIndexDate(CreerIndex(false, {u"DateDevoir"})),
      FIndexExtraction(CreerIndex(false, {u"!EstExtraitPeriode", u"!EstExtraitListe"})),
      FIndexDateCreation(CreerIndex(false, {u"DateCreation", u"NumeroService"})),
      FIndexGUID(CreerIndex(true, {u"IdentifiantGUID"})),
      FIndexCorrige(CreerIndex(false, {u"NumeroFichierExterneCorrige"})) {}

// The inherited declarations come first, then one for each table that was supplied. A null table
// leaves its field undeclared and raises no error.
void TXiDevoir::DeclarerReferencements() {
  TXiSco<TypeDevoir>::DeclarerReferencements();
  if (FFichiersExternes)
    DeclarerReference({u"NumeroFichierExterneCorrige"}, FFichiersExternes, true);
  if (FServices) DeclarerReference({u"NumeroService"}, FServices, false);
}

// The whole record is reset before the fields are set, so anything the caller had put in it is
// lost. Each call draws a new GUID, and the average starts as KNoteSansValeur, which keeps "no
// average yet" distinct from an average of 0.
void TXiDevoir::ValeursParDefaut(TypeDevoir& AEnregistrement) {
  AEnregistrement = TypeDevoir();
  AEnregistrement.IdentifiantGUID = NouveauGUID();
  AEnregistrement.Moyenne = note::KNoteSansValeur;
  AEnregistrement.EstExtraitListe = true;
  AEnregistrement.EstExtraitPeriode = true;
}

// Only the service is filled in, so only the first field of the service and date index is matched
// and the assessments come back whatever their date.
std::vector<uint32_t> TXiDevoir::DevoirsDuService(uint32_t AService) {
  TypeDevoir c;
  c.NumeroService = AService;
  return FIndexServiceDate->ChercherNumeros(&c, 1);
}

// Builds the full list just to count it; ServiceADesDevoirs is cheaper when only existence
// matters.
uint32_t TXiDevoir::NombreDevoirsDuService(uint32_t AService) {
  return uint32_t(DevoirsDuService(AService).size());
}

// A service missing from the service table gives false even if assessments still carry its number.
// Without a service table, only the assessments placed directly on the service are considered.
bool TXiDevoir::ServiceADesDevoirs(uint32_t AService) {
  if (FServices && !FServices->ArticleExiste(AService)) return false;
  TypeDevoir c;
  c.NumeroService = AService;
  if (FIndexServiceDate->Chercher(&c, 1) != 0) return true;
  // Only a subject service goes on to its related services; for another kind, having no assessment
  // of its own settles the answer.
  if (!FServices || !FServices->EstServiceMatiere(AService)) return false;
  TypeEnsembleCardinal LSousServices;
  FServices->EnsembleServicesApparentes(AService, LSousServices);
  for (uint32_t s : LSousServices) {
    // The same key record is reused, with only the service changed, and the loop stops at the
    // first related service that has an assessment.
    c.NumeroService = s;
    if (FIndexServiceDate->Chercher(&c, 1) != 0) return true;
  }
  return false;
}

// Both fields must match exactly, so a date that was not rounded to the millisecond as
// InstantDeCreation does can miss a record created at that very moment.
uint32_t TXiDevoir::ChercherDevoirParDateCreation(uint32_t AService, TDateTime ADateCreation) {
  TypeDevoir c;
  c.NumeroService = AService;
  c.DateCreation = ADateCreation;
  return FIndexDateCreation->Chercher(&c, 2);
}

// Takes the wall clock, converts it to local time and rounds it, so the value can be compared with
// the dates RendreDateCreationUnique produces.
TDateTime TXiDevoir::InstantDeCreation() {
  return ALaMillisecondeDevoirs(chemins::VersDateTimeLocal(InstantMural()));
}

// Changes only the creation date in ADevoir and stores nothing; the caller has to save the record.
// ANumero is the record's own number, so that finding itself in the index does not count as a
// clash. Two assessments of different services may share a date.
void TXiDevoir::RendreDateCreationUnique(TypeDevoir& ADevoir, uint32_t ANumero) {
  for (;;) {
    // Searched again on each turn, because the replacement date may itself be taken. The date
    // grows on each turn, so the loop moves past the occupied milliseconds and ends.
    const uint32_t LAutre =
        ChercherDevoirParDateCreation(ADevoir.NumeroService, ADevoir.DateCreation);
    if (LAutre == 0 || LAutre == ANumero) return;
    // No pause on the request thread: a clock that has not moved on gives
    // the next millisecond.
    const double LMaintenant = InstantDeCreation();
    // Example: the date is 10:00:00.500 and is taken. If the clock now reads 10:00:00.730, that
    // becomes the date; if it still reads 10:00:00.500 or has gone back, the date becomes
    // 10:00:00.501. The sum is rounded again so that repeated additions do not drift off the
    // millisecond grid.
    ADevoir.DateCreation =
        LMaintenant > ADevoir.DateCreation.Valeur
            ? LMaintenant
            : ALaMillisecondeDevoirs(ADevoir.DateCreation.Valeur + KMillisecondeDevoirs);
  }
}

// A missing assessment gives a default date instead of an error, so callers such as
// DateDuDevoirDeLaNote need no check of their own.
TDateTime TXiDevoir::DateDuDevoir(uint32_t ADevoir) const {
  const TypeDevoir* d = TrouverArticle(ADevoir);
  return d ? d->DateDevoir : TDateTime();
}

uint32_t TXiDevoir::ServiceDuDevoir(uint32_t ADevoir) const {
  const TypeDevoir* d = TrouverArticle(ADevoir);
  return d ? d->NumeroService : 0;
}

// 0 covers two cases, a missing assessment and one whose file field holds 0.
uint32_t TXiDevoir::FichierCorrigeDuDevoir(uint32_t ADevoir) const {
  const TypeDevoir* d = TrouverArticle(ADevoir);
  return d ? d->NumeroFichierExterneCorrige : 0;
}

bool TXiDevoir::ExisteDevoirAvecCorrige() {
  return NombreDevoirsAvecCorrige() != 0;
}

// Counts by subtraction: the key keeps the default file number, so the search finds the
// assessments without a corrected file. With 40 assessments of which 33 have none, the result is
// 7. Changing that field's default would change the meaning of this count.
uint32_t TXiDevoir::NombreDevoirsAvecCorrige() {
  TypeDevoir c;
  return uint32_t(size_t(NbArticles()) - FIndexCorrige->ChercherNumeros(&c, 1).size());
}

// --- TXiRelationDevoirService

TXiRelationDevoirService::TXiRelationDevoirService(TXiClientServeur_* ADevoirs,
                                                   TXiPeriodeNotation* APeriodes,
                                                   TXiClientServeur_* AServices)
    : FDevoirs(ADevoirs), FPeriodes(APeriodes), FServices(AServices) {
  // The methods below pick their index by position, so the order of these lines matters. This one
  // serves the search for an exact pair and, through its first field alone, the relations of one
  // assessment.
  FIndex[0] = CreerIndex(true, {u"NumeroDevoir", u"NumeroService"});
  // The same two fields reversed: a search matches leading fields only, so the relations of a
  // service cannot be found through the index above.
  FIndex[1] = CreerIndex(false, {u"NumeroService", u"NumeroDevoir"});
  FIndex[2] = CreerIndex(false, {u"NumeroService", u"NumeroPeriodeNotationPrincipale"});
  FIndex[3] = CreerIndex(false, {u"NumeroService", u"NumeroPeriodeNotationSecondaire"});
  FIndex[4] = CreerIndex(false, {u"NumeroPeriodeNotationPrincipale"});
  FIndex[5] = CreerIndex(false, {u"NumeroPeriodeNotationSecondaire"});
}

void TXiRelationDevoirService::DeclarerReferencements() {
  TXiSco<TypeRelationDevoirService>::DeclarerReferencements();
  if (FDevoirs) DeclarerReference({u"NumeroDevoir"}, FDevoirs, false);
  if (FPeriodes) {
    DeclarerReference({u"NumeroPeriodeNotationPrincipale"}, FPeriodes, false);
    DeclarerReference({u"NumeroPeriodeNotationSecondaire"}, FPeriodes, true);
  }
  if (FServices) DeclarerReference({u"NumeroService"}, FServices, false);
}

// The main period starts as the one GetNumeroStd(0) returns. Without a period table it keeps the
// record's own default.
void TXiRelationDevoirService::ValeursParDefaut(TypeRelationDevoirService& AEnregistrement) {
  AEnregistrement = TypeRelationDevoirService();
  if (FPeriodes) AEnregistrement.NumeroPeriodeNotationPrincipale = FPeriodes->GetNumeroStd(0);
}

// Returns the relation's number, not the service's or the assessment's; 0 when the two are not
// attached.
uint32_t TXiRelationDevoirService::ChercherRelation(uint32_t ADevoir, uint32_t AService) {
  TypeRelationDevoirService c;
  c.NumeroDevoir = ADevoir;
  c.NumeroService = AService;
  return FIndex[0]->Chercher(&c, 2);
}

std::vector<uint32_t> TXiRelationDevoirService::RelationsDuDevoir(uint32_t ADevoir) {
  TypeRelationDevoirService c;
  c.NumeroDevoir = ADevoir;
  return FIndex[0]->ChercherNumeros(&c, 1);
}

std::vector<uint32_t> TXiRelationDevoirService::RelationsDeLaPeriodePrincipale(uint32_t APeriode) {
  TypeRelationDevoirService c;
  c.NumeroPeriodeNotationPrincipale = APeriode;
  return FIndex[4]->ChercherNumeros(&c, 1);
}

std::vector<uint32_t> TXiRelationDevoirService::RelationsDeLaPeriodeSecondaire(uint32_t APeriode) {
  TypeRelationDevoirService c;
  c.NumeroPeriodeNotationSecondaire = APeriode;
  return FIndex[5]->ChercherNumeros(&c, 1);
}

std::vector<uint32_t> TXiRelationDevoirService::RelationsDuService(uint32_t AService) {
  TypeRelationDevoirService c;
  c.NumeroService = AService;
  return FIndex[1]->ChercherNumeros(&c, 1);
}

// Gives one entry per relation, read from the relation's record, and an empty list for an
// assessment attached nowhere.
std::vector<uint32_t> TXiRelationDevoirService::ServicesDuDevoir(uint32_t ADevoir) {
  std::vector<uint32_t> r;
  for (uint32_t n : RelationsDuDevoir(ADevoir)) r.push_back(Article(n).NumeroService);
  return r;
}

// Searches on the assessment alone and takes the single relation the index returns, without
// building the list ServicesDuDevoir needs. The test on n keeps Article from being called with 0.
uint32_t TXiRelationDevoirService::PremierServiceDuDevoir(uint32_t ADevoir) {
  TypeRelationDevoirService c;
  c.NumeroDevoir = ADevoir;
  const uint32_t n = FIndex[0]->Chercher(&c, 1);
  return n ? Article(n).NumeroService : 0;
}

std::vector<uint32_t> TXiRelationDevoirService::DevoirsAttachesAuService(uint32_t AService) {
  std::vector<uint32_t> r;
  for (uint32_t n : RelationsDuService(AService)) r.push_back(Article(n).NumeroDevoir);
  return r;
}

// Empties the caller's set first, then puts main and secondary periods together, so the result no
// longer tells which was which. Relations with periods (3, 5) and (3, 6) give 3, 5 and 6.
void TXiRelationDevoirService::PeriodesDuDevoir(uint32_t ADevoir, TypeEnsembleCardinal& APeriodes) {
  APeriodes.Clear();
  for (uint32_t n : RelationsDuDevoir(ADevoir)) {
    const TypeRelationDevoirService& r = Article(n);
    APeriodes.Add(r.NumeroPeriodeNotationPrincipale);
    APeriodes.Add(r.NumeroPeriodeNotationSecondaire);
  }
}

// --- TXiNoteDEleve

TXiNoteDEleve::TXiNoteDEleve(TXiDevoir* ADevoirs, TXiClientServeur_* AEleves)
    : FDevoirs(ADevoirs),
      FEleves(AEleves),
      FIndexDevoirEleve(CreerIndex(true, {u"NumeroDevoir", u"NumeroEleve"})),
      FIndexEleveDevoir(CreerIndex(false, {u"NumeroEleve", u"NumeroDevoir"})) {}

void TXiNoteDEleve::DeclarerReferencements() {
  TXiSco<TypeNoteDEleve>::DeclarerReferencements();
  if (FDevoirs) DeclarerReference({u"NumeroDevoir"}, FDevoirs, false);
  if (FEleves) DeclarerReference({u"NumeroEleve"}, FEleves, false);
}

// Returns the number of the grade record, not the grade; 0 when the pupil has no record for this
// assessment. A recorded absence is still a record and is found.
uint32_t TXiNoteDEleve::ChercherNote(uint32_t ADevoir, uint32_t AEleve) {
  TypeNoteDEleve c;
  c.NumeroDevoir = ADevoir;
  c.NumeroEleve = AEleve;
  return FIndexDevoirEleve->Chercher(&c, 2);
}

std::vector<uint32_t> TXiNoteDEleve::NotesDuDevoir(uint32_t ADevoir) {
  TypeNoteDEleve c;
  c.NumeroDevoir = ADevoir;
  return FIndexDevoirEleve->ChercherNumeros(&c, 1);
}

// Needs the index that starts with the pupil; in the other one the pupil comes second and cannot
// be searched alone.
std::vector<uint32_t> TXiNoteDEleve::NotesDeLEleve(uint32_t AEleve) {
  TypeNoteDEleve c;
  c.NumeroEleve = AEleve;
  return FIndexEleveDevoir->ChercherNumeros(&c, 1);
}

// Includes pupils whose grade is an absence; ElevesNotesDuDevoir leaves them out.
std::vector<uint32_t> TXiNoteDEleve::ElevesDuDevoir(uint32_t ADevoir) {
  std::vector<uint32_t> r;
  for (uint32_t n : NotesDuDevoir(ADevoir)) r.push_back(Article(n).NumeroEleve);
  return r;
}

std::vector<uint32_t> TXiNoteDEleve::DevoirsDeLEleve(uint32_t AEleve) {
  std::vector<uint32_t> r;
  for (uint32_t n : NotesDeLEleve(AEleve)) r.push_back(Article(n).NumeroDevoir);
  return r;
}

// Absence is coded in the grade value itself. False can mean an ordinary grade or a missing
// record, so it does not prove that the grade exists.
bool TXiNoteDEleve::EstNoteDAbsence(uint32_t ANote) const {
  const TypeNoteDEleve* n = TrouverArticle(ANote);
  return n && note::EstNoteDAbsence(n->Note);
}

// The set is emptied first, so results for several assessments cannot be gathered by repeated
// calls on one set.
void TXiNoteDEleve::ElevesNotesDuDevoir(uint32_t ADevoir, TypeEnsembleCardinal& AEleves) {
  AEleves.Clear();
  for (uint32_t n : NotesDuDevoir(ADevoir)) {
    const TypeNoteDEleve& x = Article(n);
    if (!note::EstNoteDAbsence(x.Note)) AEleves.Add(x.NumeroEleve);
  }
}

// The date belongs to the assessment, not to the grade. A missing grade, a missing assessment or
// an absent assessment table all give the default date.
TDateTime TXiNoteDEleve::DateDuDevoirDeLaNote(uint32_t ANote) const {
  const TypeNoteDEleve* n = TrouverArticle(ANote);
  return n && FDevoirs ? FDevoirs->DateDuDevoir(n->NumeroDevoir) : TDateTime();
}

// Serves as both test and access: null means no assessment table, no such assessment, or a date
// outside the bounds, and otherwise the caller reads the date from the returned record without a
// second search.
const TypeDevoir* TXiNoteDEleve::DevoirDansLesDates(const TypeNoteDEleve& ANote, TDateTime AFin,
                                                    TDateTime ADebut) const {
  const TypeDevoir* d = FDevoirs ? FDevoirs->TrouverArticle(ANote.NumeroDevoir) : nullptr;
  return d && DansLesDatesDevoirs(d->DateDevoir, AFin, ADebut) ? d : nullptr;
}

std::vector<uint32_t> TXiNoteDEleve::NotesDeLEleveEntreLesDates(uint32_t AEleve, TDateTime AFin,
                                                                TDateTime ADebut) {
  std::vector<uint32_t> r;
  // An end date of zero or less gives an empty list at once, before the pupil's grades are read.
  if (AFin.Valeur <= 0) return r;
  for (uint32_t n : NotesDeLEleve(AEleve))
    if (DevoirDansLesDates(Article(n), AFin, ADebut)) r.push_back(n);
  return r;
}

// Starts from the assessments that carry this service in their own record and looks up the pupil's
// grade in each. Attachments held in TXiRelationDevoirService and related services play no part,
// and absences are included.
void TXiNoteDEleve::NotesDeLEleveDansLeService(uint32_t AService, uint32_t AEleve,
                                               TypeEnsembleCardinal& ANotes) {
  ANotes.Clear();
  if (!FDevoirs) return;
  for (uint32_t d : FDevoirs->DevoirsDuService(AService))
    if (const uint32_t n = ChercherNote(d, AEleve)) ANotes.Add(n);
}

// Finds the latest assessment date not after ADate. With dates 10, 20 and 30 and ADate 25, the
// result moves from 0 to 10 to 20, and 30 is passed over. Absences count here, unlike in the
// methods that follow. 0 means that no date qualified.
TDateTime TXiNoteDEleve::DateDernierDevoirDeLEleve(uint32_t AEleve, TDateTime ADate) {
  double r = 0;
  for (uint32_t n : NotesDeLEleve(AEleve)) {
    const double d = DateDuDevoirDeLaNote(n);
    if (d <= ADate.Valeur && d > r) r = d;
  }
  return r;
}

// The list may be in any order, since the largest date is kept. With bounds 10 to 30, grades dated
// 12, 28 and 35 and an absence dated 29, the result is 28. The result is 0 when nothing qualifies.
TDateTime TXiNoteDEleve::DateDerniereNoteDeNotesSansAbsenceEntreLesDates(
    const std::vector<uint32_t>& ANotes, TDateTime AFin, TDateTime ADebut) const {
  double r = 0;
  for (uint32_t n : ANotes) {
    const TypeNoteDEleve* x = TrouverArticle(n);
    // The list comes from the caller and may name grades that no longer exist, so they are skipped
    // like absences.
    if (!x || note::EstNoteDAbsence(x->Note)) continue;
    if (const TypeDevoir* d = DevoirDansLesDates(*x, AFin, ADebut))
      r = std::max(r, d->DateDevoir.Valeur);
  }
  return r;
}

// Same search over all of the pupil's grades, whatever the service.
TDateTime TXiNoteDEleve::DateDerniereNoteDeNotesSansAbsenceEntreLesDates(uint32_t AEleve,
                                                                         TDateTime AFin,
                                                                         TDateTime ADebut) {
  return DateDerniereNoteDeNotesSansAbsenceEntreLesDates(NotesDeLEleve(AEleve), AFin, ADebut);
}

// Mirror of the latest-date search: on the same example it gives 12. When nothing qualifies it
// returns KDateAucuneNote, not 0, so the two results need different tests for "none".
TDateTime TXiNoteDEleve::DatePremiereNoteDeNotesSansAbsenceEntreLesDates(
    const std::vector<uint32_t>& ANotes, TDateTime AFin, TDateTime ADebut) const {
  double r = KDateAucuneNote;
  for (uint32_t n : ANotes) {
    const TypeNoteDEleve* x = TrouverArticle(n);
    if (!x || note::EstNoteDAbsence(x->Note)) continue;
    if (const TypeDevoir* d = DevoirDansLesDates(*x, AFin, ADebut))
      r = std::min(r, d->DateDevoir.Valeur);
  }
  return r;
}

// Same search over all of the pupil's grades; it also returns KDateAucuneNote when none qualifies.
TDateTime TXiNoteDEleve::DatePremiereNoteDeNotesSansAbsenceEntreLesDates(uint32_t AEleve,
                                                                         TDateTime AFin,
                                                                         TDateTime ADebut) {
  return DatePremiereNoteDeNotesSansAbsenceEntreLesDates(NotesDeLEleve(AEleve), AFin, ADebut);
}

// --- TXiMasqueNote

TXiMasqueNote::TXiMasqueNote(TXiClientServeur_* ANotes)
    : FNotes(ANotes), FIndexNote(CreerIndex(true, {u"NumeroNoteDEleve"})) {}

void TXiMasqueNote::DeclarerReferencements() {
  TXiSco<TypeMasqueNote>::DeclarerReferencements();
  if (FNotes) DeclarerReference({u"NumeroNoteDEleve"}, FNotes, false);
}

// Returns the number of the mask record; pass it to ValeurMasque for the value, or call MasqueNote
// to do both.
uint32_t TXiMasqueNote::MasqueDeLaNote(uint32_t ANote) {
  TypeMasqueNote c;
  c.NumeroNoteDEleve = ANote;
  return FIndexNote->Chercher(&c, 1);
}

std::vector<uint32_t> TXiMasqueNote::MasquesDeLaNote(uint32_t ANote) {
  TypeMasqueNote c;
  c.NumeroNoteDEleve = ANote;
  return FIndexNote->ChercherNumeros(&c, 1);
}

// Takes a mask number, whereas MasqueNote takes a grade number; both are plain integers, so the
// compiler will not catch a mix-up.
uint16_t TXiMasqueNote::ValeurMasque(uint32_t AMasque) const {
  const TypeMasqueNote* m = TrouverArticle(AMasque);
  return m ? m->Masque : note::KNoteSansValeur;
}

// KNoteSansValeur stands for "no mask", but a mask that stores that very value reads the same. Use
// MasqueDeLaNote to tell the two apart.
uint16_t TXiMasqueNote::MasqueNote(uint32_t ANote) {
  const uint32_t m = MasqueDeLaNote(ANote);
  return m ? ValeurMasque(m) : note::KNoteSansValeur;
}

// --- TXiRelationNiveauPeriodeNotation

TXiRelationNiveauPeriodeNotation::TXiRelationNiveauPeriodeNotation(TXiClientServeur_* ANiveaux,
                                                                   TXiClientServeur_* APeriodes)
    : FNiveaux(ANiveaux),
      FPeriodes(APeriodes),
      FIndexPeriodeNiveau(CreerIndex(true, {u"NumeroPeriodeNotation", u"NumeroNiveau"})),
      FIndexNiveauPeriode(CreerIndex(false, {u"NumeroNiveau", u"NumeroPeriodeNotation"})) {
  // Unlike the two indexes above, this one is created with a filter function and handed to the
  // base class; the constructor keeps no pointer to it.
  DeclarerIndexOrigine(CreerIndexDeclare(
      {u"OrigineCreation"}, &TXiRelationNiveauPeriodeNotation::FiltreIndexOrigineCreation));
}

void TXiRelationNiveauPeriodeNotation::DeclarerReferencements() {
  TXiSco<TypeRelationNiveauPeriodeNotation>::DeclarerReferencements();
  if (FNiveaux) DeclarerReference({u"NumeroNiveau"}, FNiveaux, false);
  if (FPeriodes) DeclarerReference({u"NumeroPeriodeNotation"}, FPeriodes, false);
}

// The period comes first and the level second, in the parameters as in the index; both are plain
// numbers and easily swapped.
uint32_t TXiRelationNiveauPeriodeNotation::ChercherRelation(uint32_t APeriode, uint32_t ANiveau) {
  TypeRelationNiveauPeriodeNotation c;
  c.NumeroPeriodeNotation = APeriode;
  c.NumeroNiveau = ANiveau;
  return FIndexPeriodeNiveau->Chercher(&c, 2);
}

// Uses the index that starts with the level, since the pair index can be searched by period alone
// but not by level alone.
std::vector<uint32_t> TXiRelationNiveauPeriodeNotation::ListerRelationsDuNiveau(uint32_t ANiveau) {
  TypeRelationNiveauPeriodeNotation c;
  c.NumeroNiveau = ANiveau;
  return FIndexNiveauPeriode->ChercherNumeros(&c, 1);
}

std::vector<uint32_t> TXiRelationNiveauPeriodeNotation::ListerRelationsDeLaPeriode(
    uint32_t APeriode) {
  TypeRelationNiveauPeriodeNotation c;
  c.NumeroPeriodeNotation = APeriode;
  return FIndexPeriodeNiveau->ChercherNumeros(&c, 1);
}

// --- TXiRelationPeriodeNotationEleve

TXiRelationPeriodeNotationEleve::TXiRelationPeriodeNotationEleve(TXiClientServeur_* AEleves,
                                                                 TXiClientServeur_* AMentions,
                                                                 TXiClientServeur_* APeriodes)
    : FEleves(AEleves), FMentions(AMentions), FPeriodes(APeriodes) {
  // Answers by pupil through its first field. Mention and period each need an index of their own
  // below, because neither leads this one.
  FIndex[0] = CreerIndex(true, {u"NumeroEleve", u"NumeroPeriodeNotation"});
  FIndex[1] = CreerIndex(false, {u"NumeroMention"});
  FIndex[2] = CreerIndex(false, {u"NumeroPeriodeNotation"});
}

void TXiRelationPeriodeNotationEleve::DeclarerReferencements() {
  TXiSco<TypeRelationPeriodeNotationEleve>::DeclarerReferencements();
  if (FEleves) DeclarerReference({u"NumeroEleve"}, FEleves, false);
  if (FMentions) DeclarerReference({u"NumeroMention"}, FMentions, false);
  if (FPeriodes) DeclarerReference({u"NumeroPeriodeNotation"}, FPeriodes, false);
}

std::vector<uint32_t> TXiRelationPeriodeNotationEleve::ListerRelationsDeLEleve(uint32_t AEleve) {
  TypeRelationPeriodeNotationEleve c;
  c.NumeroEleve = AEleve;
  return FIndex[0]->ChercherNumeros(&c, 1);
}

std::vector<uint32_t> TXiRelationPeriodeNotationEleve::ListerRelationsDeLaMention(
    uint32_t AMention) {
  TypeRelationPeriodeNotationEleve c;
  c.NumeroMention = AMention;
  return FIndex[1]->ChercherNumeros(&c, 1);
}

// Position 2 is the index on the period alone; the positions are those set in the constructor.
std::vector<uint32_t> TXiRelationPeriodeNotationEleve::ListerRelationsDeLaPeriode(
    uint32_t APeriode) {
  TypeRelationPeriodeNotationEleve c;
  c.NumeroPeriodeNotation = APeriode;
  return FIndex[2]->ChercherNumeros(&c, 1);
}

// --- TXiRelationPeriodeNotationService

TXiRelationPeriodeNotationService::TXiRelationPeriodeNotationService(TXiClientServeur_* APeriodes,
                                                                     TXiService* AServices)
    : FPeriodes(APeriodes),
      FServices(AServices),
      FIndexPeriodeService(CreerIndex(true, {u"NumeroPeriodeNotation", u"NumeroService"})),
      FIndexServicePeriode(CreerIndex(false, {u"NumeroService", u"NumeroPeriodeNotation"})) {}

void TXiRelationPeriodeNotationService::DeclarerReferencements() {
  TXiSco<TypeRelationPeriodeNotationService>::DeclarerReferencements();
  if (FPeriodes) DeclarerReference({u"NumeroPeriodeNotation"}, FPeriodes, true);
  if (FServices) DeclarerReference({u"NumeroService"}, FServices, false);
}

// The reset has to come first: done after the assignments, it would wipe them. The caller must set
// period and service afterwards, as both are left at the record's defaults.
void TXiRelationPeriodeNotationService::ValeursParDefaut(
    TypeRelationPeriodeNotationService& AEnregistrement) {
  AEnregistrement = TypeRelationPeriodeNotationService();
  AEnregistrement.PeriodeActive = true;
  AEnregistrement.CoefficientService = 256;
  AEnregistrement.CoefficientNoteHaute = 256;
  AEnregistrement.CoefficientNoteBasse = 256;
  AEnregistrement.Arrondi = note::PasDArrondi;
  AEnregistrement.ArrondiMoyClasseGroupe = note::PasDArrondi;
  AEnregistrement.SeuilAcquisitionECTS = 2560;
}

// Looks up the service number exactly as given, with no change from a class's part of a group to
// the group's service.
uint32_t TXiRelationPeriodeNotationService::ChercherRelation(uint32_t APeriode, uint32_t AService) {
  TypeRelationPeriodeNotationService c;
  c.NumeroPeriodeNotation = APeriode;
  c.NumeroService = AService;
  return FIndexPeriodeService->Chercher(&c, 2);
}

// For a service that is a class's part of a group, the relation is looked up under the group's
// service. If service 12 is such a part and its group service is 7, a call for period 3 searches
// the pair (3, 7). Without a service table the number is used unchanged.
uint32_t TXiRelationPeriodeNotationService::ChercherRelationDuService(uint32_t APeriode,
                                                                      uint32_t AService) {
  if (FServices && FServices->EstServiceDeGroupeDansClasse(AService))
    AService = FServices->GetNumeroServiceEnGroupe(AService);
  return ChercherRelation(APeriode, AService);
}

// Takes the service number as given. For a class's part of a group, the caller must first obtain
// the group's service to list the relations ChercherRelationDuService would find.
std::vector<uint32_t> TXiRelationPeriodeNotationService::ListerRelationsDuService(
    uint32_t AService) {
  TypeRelationPeriodeNotationService c;
  c.NumeroService = AService;
  return FIndexServicePeriode->ChercherNumeros(&c, 1);
}

std::vector<uint32_t> TXiRelationPeriodeNotationService::ListerRelationsDeLaPeriode(
    uint32_t APeriode) {
  TypeRelationPeriodeNotationService c;
  c.NumeroPeriodeNotation = APeriode;
  return FIndexPeriodeService->ChercherNumeros(&c, 1);
}

// One period per relation of the service, with no test of PeriodeActive, so inactive periods are
// listed too.
std::vector<uint32_t> TXiRelationPeriodeNotationService::ListerPeriodesDuService(
    uint32_t AService) {
  std::vector<uint32_t> r;
  for (uint32_t n : ListerRelationsDuService(AService))
    r.push_back(Article(n).NumeroPeriodeNotation);
  return r;
}

}  // namespace tessaron
