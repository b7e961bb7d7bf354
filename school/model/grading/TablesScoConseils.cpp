// The class-council tables: indexes, references, defaults and look-ups.
#include "school/model/grading/TablesScoConseils.h"

#include <cmath>

#include "school/model/grading/TableSco_PeriodeNotation.h"
#include "school/model/settings/HorlogeModele.h"
#include "school/model/settings/ParametresAnnee.h"
#include "school/model/settings/ParametresGrille.h"
#include "school/model/timetable/TableSco_Cours.h"

namespace tessaron {

namespace {

// The slot of the year-long predefined grading period.
constexpr int32_t KSlotPeriodeAnnuelle = 5;

}  // namespace

// --- TXiSessionConseil

TXiSessionConseil::TXiSessionConseil(const TParametresAnnee* AParametresAnnee,
                                     const TParametresGrille* AParametresGrille,
                                     TXiPeriodeNotation* APeriodesNotation)
    : FParametresAnnee(AParametresAnnee),
      FParametresGrille(AParametresGrille),
      FPeriodesNotation(APeriodesNotation),
      FIndexLibelle(CreerIndex(true, {u"Libelle"})),
      FIndexDateFin(CreerIndex(false, {u"!DateFin"})),
      FIndexPeriode(CreerIndex(false, {u"NumeroPeriodeNotation"})) {}

// The reference to the grading periods is declared only when that table was passed in.
// FPeriodesNotation may be null, and ValeursParDefaut makes the same test before using it.
void TXiSessionConseil::DeclarerReferencements() {
  TXiSco<TypeSessionConseil>::DeclarerReferencements();
  if (FPeriodesNotation) DeclarerReference({u"NumeroPeriodeNotation"}, FPeriodesNotation, false);
}

void TXiSessionConseil::ValeursParDefaut(TypeSessionConseil& r) {
  r = TypeSessionConseil();
  // A TDateTime value holds the day in its whole part and the time in its fraction, so floor
  // brings the model clock back to midnight: 45200.6 becomes 45200.
  double LDebut = std::floor(AujourdhuiModele().Valeur);
  if (FParametresAnnee) {
    const double LPremiere = FParametresAnnee->GetPremiereDate().Valeur;
    const double LDerniere = FParametresAnnee->GetDerniereDate().Valeur;
    // A clock date outside the school year falls back to the first day of the year. With a year
    // from 45170 to 45480, a clock at 45500 gives 45170. The floor on LPremiere keeps DateDebut a
    // whole day even if that date carries a time.
    if (LDebut < LPremiere || LDebut > LDerniere) LDebut = std::floor(LPremiere);
  }
  r.DateDebut = LDebut;
  r.DateFin = LDebut + 7;
  if (FParametresGrille) {
    // Durations are counted in places and derived from the length of one sequence. With s = 2, a
    // session gets 4 places per day and a council lasts 2 by default. Without a grid, these fields
    // keep the values set by TypeSessionConseil().
    const uint32_t s = FParametresGrille->GetPlacesParSequence();
    r.PlaceRelativeAEdT = FParametresGrille->GetPlacesParJour();
    r.PlacesParSequence = s;
    r.DureeParJour = 2 * s;
    r.PlacesDansSession = 2 * s;
    r.DureeParDefaut = s;
  }
  // A new session is attached to the year-long period until another one is chosen. GetNumeroStd
  // turns the predefined slot into the number stored in the record.
  if (FPeriodesNotation)
    r.NumeroPeriodeNotation = FPeriodesNotation->GetNumeroStd(KSlotPeriodeAnnuelle);
  r.ProfsObligatoiresSurAjoutConseil = true;
}

std::vector<uint32_t> TXiSessionConseil::ListerSessionsDeLaPeriode(uint32_t APeriode) {
  // The record serves only as a search key. The count given to ChercherNumeros says how many
  // leading fields of the index are compared, so the fields left at their defaults play no part.
  // The other look-ups below work the same way.
  TypeSessionConseil c;
  c.NumeroPeriodeNotation = APeriode;
  return FIndexPeriode->ChercherNumeros(&c, 1);
}

void TXiSessionConseil::GetDateEffet(uint32_t ASession, TypeDateEffet& ADateEffet) {
  const TypeSessionConseil* s = TrouverArticle(ASession);
  // An unknown session is an error here, unlike the getters below that return 0. The exception
  // leaves before ADateEffet is touched, so the caller's value stays as it was.
  if (!s) throw EExceptionArticleInexistant(this, ASession);
  ADateEffet.InitEntre(s->DateDebut, s->DateFin);
}

// --- TXiHoraireSession

TXiHoraireSession::TXiHoraireSession(TXiSessionConseil* ASessions)
    : FSessions(ASessions),
      FIndexPlace(CreerIndex(true, {u"NumeroSession", u"PlaceDansJour", u"PositionPlage"})) {}

void TXiHoraireSession::DeclarerReferencements() {
  TXiSco<TypeHoraireSession>::DeclarerReferencements();
  if (FSessions) DeclarerReference({u"NumeroSession"}, FSessions, false);
}

void TXiHoraireSession::ValeursParDefaut(TypeHoraireSession& r) {
  r = TypeHoraireSession();
  r.AffichageHeure = {true, true};
}

// Searches on the first field of the three-field index, which gives the rows of the session for
// all places and positions. ChercherHoraire uses the same index with its full key.
std::vector<uint32_t> TXiHoraireSession::ListerHorairesDeLaSession(uint32_t ASession) {
  TypeHoraireSession c;
  c.NumeroSession = ASession;
  return FIndexPlace->ChercherNumeros(&c, 1);
}

uint32_t TXiHoraireSession::ChercherHoraire(uint32_t ASession, uint32_t APlace,
                                            TypePositionPlage APosition) {
  TypeHoraireSession c;
  c.NumeroSession = ASession;
  c.PlaceDansJour = APlace;
  c.PositionPlage = APosition;
  return FIndexPlace->Chercher(&c, 3);
}

// Returns 0 when the session has no row for this place and position. A stored time of 0 reads the
// same, so a caller that must tell the two apart should test ChercherHoraire instead.
TDateTime TXiHoraireSession::GetHoraire(uint32_t ASession, uint32_t APlace,
                                        TypePositionPlage APosition) {
  const TypeHoraireSession* h = TrouverArticle(ChercherHoraire(ASession, APlace, APosition));
  return h ? h->Horaire : TDateTime(0);
}

// --- TXiIndisponibiliteParticipantConseil

TXiIndisponibiliteParticipantConseil::TXiIndisponibiliteParticipantConseil(
    TXiSessionConseil* ASessions)
    : FSessions(ASessions),
      FIndexSession(CreerIndex(
          false, {u"NumeroSession", u"GenreParticipant", u"NumeroParticipant", u"PlaceFin"})),
      FIndexParticipant(CreerIndex(false, {u"GenreParticipant", u"NumeroParticipant"})) {}

void TXiIndisponibiliteParticipantConseil::DeclarerReferencements() {
  TXiSco<TypeIndisponibiliteParticipantConseil>::DeclarerReferencements();
  if (FSessions) DeclarerReference({u"NumeroSession"}, FSessions, false);
  // The table that NumeroParticipant points to depends on GenreParticipant. The number means
  // nothing without its genre, so the two fields must be written together.
  DeclarerReferenceParGenre(InfoType<TypeParticipantConseil>(), false, false, u"GenreParticipant",
                            {u"NumeroParticipant"});
}

// Both genre and number are needed in the key, because participants of two genres can share the
// same number. The result covers all sessions.
std::vector<uint32_t> TXiIndisponibiliteParticipantConseil::ListerIndisponibilitesDuParticipant(
    uint32_t AParticipant, TypeParticipantConseil AGenre) {
  TypeIndisponibiliteParticipantConseil c;
  c.GenreParticipant = AGenre;
  c.NumeroParticipant = AParticipant;
  return FIndexParticipant->ChercherNumeros(&c, 2);
}

std::vector<uint32_t> TXiIndisponibiliteParticipantConseil::ListerIndisponibilitesDeLaSession(
    uint32_t ASession) {
  TypeIndisponibiliteParticipantConseil c;
  c.NumeroSession = ASession;
  return FIndexSession->ChercherNumeros(&c, 1);
}

std::vector<uint32_t>
TXiIndisponibiliteParticipantConseil::ListerIndisponibilitesDuParticipantDansSession(
    uint32_t AParticipant, TypeParticipantConseil AGenre, uint32_t ASession) {
  std::vector<uint32_t> r = ListerIndisponibilitesDuParticipant(AParticipant, AGenre);
  // Session 0 means no filter: the participant's rows from all sessions are returned.
  if (ASession == 0) return r;
  // The participant index does not contain the session, so it is checked on each record. If rows
  // 4, 7 and 9 belong to sessions 1, 2 and 1, asking for session 1 leaves 4 and 9.
  std::erase_if(r, [&](uint32_t n) { return Article(n).NumeroSession != ASession; });
  return r;
}

// --- TXiConseilDeClasse

TXiConseilDeClasse::TXiConseilDeClasse(TXiCours* ACours, TXiSessionConseil* ASessions)
    : FCours(ACours),
      FSessions(ASessions),
      FIndexSessionCours(CreerIndex(false, {u"NumeroSession", u"NumeroCours"})),
      FIndexCours(CreerIndex(true, {u"NumeroCours"})),
      FIndexExtraits(CreerIndex(false, {u"NumeroSession", u"!EstExtrait"})) {}

void TXiConseilDeClasse::DeclarerReferencements() {
  TXiSco<TypeConseilDeClasse>::DeclarerReferencements();
  if (FCours) DeclarerReference({u"NumeroCours"}, FCours, false);
  if (FSessions) DeclarerReference({u"NumeroSession"}, FSessions, false);
}

void TXiConseilDeClasse::ValeursParDefaut(TypeConseilDeClasse& r) {
  r = TypeConseilDeClasse();
  r.EstExtrait = true;
  r.CouleurConseil = KCouleurConseilParDefaut;
}

// The course alone identifies the council, so no session is needed in the key.
uint32_t TXiConseilDeClasse::ChercherParCours(uint32_t ACours) {
  TypeConseilDeClasse c;
  c.NumeroCours = ACours;
  return FIndexCours->Chercher(&c, 1);
}

std::vector<uint32_t> TXiConseilDeClasse::ListerConseilsDeLaSession(uint32_t ASession) {
  TypeConseilDeClasse c;
  c.NumeroSession = ASession;
  // Two indexes start with NumeroSession; this one continues with EstExtrait. Only the first field
  // is compared, so councils are returned whatever their EstExtrait value.
  return FIndexExtraits->ChercherNumeros(&c, 1);
}

// Gives 0 for a council that is not found. The convocation and unavailability tables use this
// method to get from a council to its session, so their session filters depend on that 0 differing
// from the session sought.
uint32_t TXiConseilDeClasse::GetNumeroSession(uint32_t AConseil) const {
  const TypeConseilDeClasse* x = TrouverArticle(AConseil);
  return x ? x->NumeroSession : 0;
}

uint32_t TXiConseilDeClasse::GetNumeroCours(uint32_t AConseil) const {
  const TypeConseilDeClasse* x = TrouverArticle(AConseil);
  return x ? x->NumeroCours : 0;
}

// --- TXiConvocationConseil

TXiConvocationConseil::TXiConvocationConseil(TXiConseilDeClasse* AConseils)
    : FConseils(AConseils),
      FIndexConvoque(CreerIndex(true, {u"GenreConvoque", u"NumeroConvoque", u"NumeroConseil"})),
      FIndexConseil(CreerIndexDeclare({u"NumeroConseil", u"GenreConvoque"},
                                      &TXiConvocationConseil::ModeIndexConseil)) {}

// Chooses the index mode record by record. As the key is council plus genre, council 12 can have
// several convocations of another genre but only one with GCC_President. Changing GenreConvoque on
// a record can therefore make it subject to the unique rule.
TypeModeIndexation TXiConvocationConseil::ModeIndexConseil(const TypeConvocationConseil& A) const {
  return A.GenreConvoque == GCC_President ? modeUnique : modeNonUnique;
}

void TXiConvocationConseil::DeclarerReferencements() {
  TXiSco<TypeConvocationConseil>::DeclarerReferencements();
  if (FConseils) DeclarerReference({u"NumeroConseil"}, FConseils, false);
  // GenreConvoque selects the table in which NumeroConvoque is looked up, so changing one without
  // the other makes the record point to something else.
  DeclarerReferenceParGenre(InfoType<TypeGenreConvocationConseil>(), false, false, u"GenreConvoque",
                            {u"NumeroConvoque"});
}

uint32_t TXiConvocationConseil::ChercherConvocation(TypeGenreConvocationConseil AGenre,
                                                    uint32_t AConvoque, uint32_t AConseil) {
  TypeConvocationConseil c;
  c.GenreConvoque = AGenre;
  c.NumeroConvoque = AConvoque;
  c.NumeroConseil = AConseil;
  // The three fields form the complete key of FIndexConvoque. A result of 0 means no such
  // convocation, which is what TrouverConvocation tests.
  return FIndexConvoque->Chercher(&c, 3);
}

// ANumero is overwritten in both cases and holds 0 when the method returns false.
bool TXiConvocationConseil::TrouverConvocation(TypeGenreConvocationConseil AGenre,
                                               uint32_t AConvoque, uint32_t AConseil,
                                               uint32_t& ANumero) {
  ANumero = ChercherConvocation(AGenre, AConvoque, AConseil);
  return ANumero != 0;
}

std::vector<uint32_t> TXiConvocationConseil::ListerConvocationsDuConseil(uint32_t AConseil) {
  TypeConvocationConseil c;
  c.NumeroConseil = AConseil;
  return FIndexConseil->ChercherNumeros(&c, 1);
}

std::vector<uint32_t> TXiConvocationConseil::ListerConvocationsDuConseilEtDuGenre(
    uint32_t AConseil, TypeGenreConvocationConseil AGenre) {
  TypeConvocationConseil c;
  c.NumeroConseil = AConseil;
  c.GenreConvoque = AGenre;
  // Same index as ListerConvocationsDuConseil, with the genre added as second field. For
  // GCC_President, the unique mode limits the list to one number at most.
  return FIndexConseil->ChercherNumeros(&c, 2);
}

std::vector<uint32_t> TXiConvocationConseil::ListerConvocationsDuConvoque(
    uint32_t AConvoque, TypeGenreConvocationConseil AGenre) {
  TypeConvocationConseil c;
  c.GenreConvoque = AGenre;
  c.NumeroConvoque = AConvoque;
  // Compares genre and number but leaves out the council, the third field, so convocations to all
  // councils are found.
  return FIndexConvoque->ChercherNumeros(&c, 2);
}

std::vector<uint32_t> TXiConvocationConseil::ListerConvocationsDuConvoqueDansSession(
    uint32_t ASession, uint32_t AConvoque, TypeGenreConvocationConseil AGenre) {
  std::vector<uint32_t> r = ListerConvocationsDuConvoque(AConvoque, AGenre);
  // The session is reached through the council of each convocation. Without the council table
  // nothing can be matched and the list comes back empty. Session 0 is not a wildcard here, unlike
  // in ListerIndisponibilitesDuParticipantDansSession.
  std::erase_if(r, [&](uint32_t n) {
    return !FConseils || FConseils->GetNumeroSession(Article(n).NumeroConseil) != ASession;
  });
  return r;
}

// --- TXiCoursGenantSession

TXiCoursGenantSession::TXiCoursGenantSession(TXiCours* ACours, TXiSessionConseil* ASessions)
    : FCours(ACours),
      FSessions(ASessions),
      FIndexSessionCours(CreerIndex(true, {u"NumeroSession", u"NumeroCours"})),
      FIndexCoursSession(CreerIndex(false, {u"NumeroCours", u"NumeroSession"})),
      FIndexPriorite(CreerIndex(false, {u"NumeroSession", u"Priorite", u"NumeroCours"})) {}

void TXiCoursGenantSession::DeclarerReferencements() {
  TXiSco<TypeCoursGenantSession>::DeclarerReferencements();
  if (FCours) DeclarerReference({u"NumeroCours"}, FCours, false);
  if (FSessions) DeclarerReference({u"NumeroSession"}, FSessions, false);
}

uint32_t TXiCoursGenantSession::ChercherCoursGenant(uint32_t ASession, uint32_t ACours) {
  TypeCoursGenantSession c;
  c.NumeroSession = ASession;
  c.NumeroCours = ACours;
  return FIndexSessionCours->Chercher(&c, 2);
}

std::vector<uint32_t> TXiCoursGenantSession::ListerSessionsDuCours(uint32_t ACours) {
  TypeCoursGenantSession c;
  c.NumeroCours = ACours;
  // A search compares leading fields only, so finding rows by course needs this index, where the
  // course comes before the session. FIndexSessionCours could not serve.
  return FIndexCoursSession->ChercherNumeros(&c, 1);
}

// Returns numbers of this table's own records, not course numbers;
// ListerNumerosCoursGenantsDeLaSession does the conversion.
std::vector<uint32_t> TXiCoursGenantSession::ListerCoursGenantsDeLaSession(uint32_t ASession) {
  TypeCoursGenantSession c;
  c.NumeroSession = ASession;
  return FIndexPriorite->ChercherNumeros(&c, 1);
}

std::vector<uint32_t> TXiCoursGenantSession::ListerNumerosCoursGenantsDeLaSession(
    uint32_t ASession) {
  std::vector<uint32_t> r = ListerCoursGenantsDeLaSession(ASession);
  // Each record number is replaced in place by its course number, so order and count are kept:
  // records 3 and 8 holding courses 41 and 17 give 41, 17.
  for (uint32_t& n : r) n = Article(n).NumeroCours;
  return r;
}

TypePrioriteCoursGenant TXiCoursGenantSession::GetPrioriteCoursDansSession(uint32_t ACours,
                                                                           uint32_t ASession) {
  // The arguments are swapped on purpose: this method takes the course first, ChercherCoursGenant
  // the session first. Both are uint32_t, so the compiler would not catch a mix-up. A course with
  // no record for the session reads as pcgAnnule, just like one stored with that priority.
  const TypeCoursGenantSession* x = TrouverArticle(ChercherCoursGenant(ASession, ACours));
  return x ? x->Priorite : pcgAnnule;
}

std::vector<uint32_t> TXiCoursGenantSession::ListerCoursPouvantGener() {
  std::vector<uint32_t> r;
  if (!FCours) return r;
  for (uint32_t n : FCours->GetNumerosArticles()) {
    const TypeCours& c = FCours->Article(n);
    // Courses that are themselves class councils are left out, and so are those marked CoursPere.
    // Both tests must pass for a course to be listed.
    if (c.StatutCours != TypeStatutCours::ConseilDeClasse &&
        c.Parente != TypeParenteCours::CoursPere)
      r.push_back(n);
  }
  return r;
}

// --- TXiIndisponibiliteConseil

TXiIndisponibiliteConseil::TXiIndisponibiliteConseil(TXiConseilDeClasse* AConseils)
    : FConseils(AConseils), FIndexConseil(CreerIndex(false, {u"NumeroConseil", u"PlaceFin"})) {}

void TXiIndisponibiliteConseil::DeclarerReferencements() {
  TXiSco<TypeIndisponibiliteConseil>::DeclarerReferencements();
  if (FConseils) DeclarerReference({u"NumeroConseil"}, FConseils, false);
}

std::vector<uint32_t> TXiIndisponibiliteConseil::ListerIndisponibilitesDuConseil(
    uint32_t AConseil) {
  TypeIndisponibiliteConseil c;
  c.NumeroConseil = AConseil;
  return FIndexConseil->ChercherNumeros(&c, 1);
}

std::vector<uint32_t> TXiIndisponibiliteConseil::ListerIndisponibilitesDesConseilsDeLaSession(
    uint32_t ASession) {
  std::vector<uint32_t> r;
  // The records hold a council but no session, so the whole table is scanned and each council's
  // session is looked up. The cost grows with the table, not with the session. Without the council
  // table the result is empty.
  for (uint32_t n : GetNumerosArticles())
    if (FConseils && FConseils->GetNumeroSession(Article(n).NumeroConseil) == ASession)
      r.push_back(n);
  return r;
}

// --- TXiRelationConseilCoursMaintenu

TXiRelationConseilCoursMaintenu::TXiRelationConseilCoursMaintenu(TXiConseilDeClasse* AConseils,
                                                                 TXiCours* ACours)
    : FConseils(AConseils),
      FCours(ACours),
      FIndexConseil(CreerIndex(true, {u"NumeroConseil", u"NumeroCoursMaintenu"})),
      FIndexCours(CreerIndex(false, {u"NumeroCoursMaintenu", u"NumeroConseil"})) {}

void TXiRelationConseilCoursMaintenu::DeclarerReferencements() {
  TXiSco<TypeRelationConseilCoursMaintenu>::DeclarerReferencements();
  if (FConseils) DeclarerReference({u"NumeroConseil"}, FConseils, false);
  if (FCours) DeclarerReference({u"NumeroCoursMaintenu"}, FCours, false);
}

std::vector<uint32_t> TXiRelationConseilCoursMaintenu::ListerRelationsDuConseil(uint32_t AConseil) {
  TypeRelationConseilCoursMaintenu c;
  c.NumeroConseil = AConseil;
  return FIndexConseil->ChercherNumeros(&c, 1);
}

// Reads the relation from the course side, through the index that puts NumeroCoursMaintenu first.
// The numbers returned are those of the relations; the council has to be read from each record.
std::vector<uint32_t> TXiRelationConseilCoursMaintenu::ListerRelationsDuCoursMaintenu(
    uint32_t ACours) {
  TypeRelationConseilCoursMaintenu c;
  c.NumeroCoursMaintenu = ACours;
  return FIndexCours->ChercherNumeros(&c, 1);
}

std::vector<uint32_t> TXiRelationConseilCoursMaintenu::ListerCoursMaintenusDuConseil(
    uint32_t AConseil) {
  std::vector<uint32_t> r = ListerRelationsDuConseil(AConseil);
  // Swaps each relation number for the course it keeps, reusing the same vector. A council without
  // relations gives an empty list.
  for (uint32_t& n : r) n = Article(n).NumeroCoursMaintenu;
  return r;
}

}  // namespace tessaron
