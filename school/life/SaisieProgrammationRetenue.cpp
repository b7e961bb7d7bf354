/*
 * Turns a proposed date, start place and duration into the hours and places of a day, then runs
 * the checks whose first failure is thrown as an exception. Both Analyse overloads lead to
 * Analyser, which clears the object's fields, fills the entry, collects the overlapping
 * occurrences and lets Controler judge them, in that order because each step reads what the one
 * before stored. The static validators start from the stored occurrence, replace at most one
 * field, run the same analysis and turn its exceptions into a boolean and messages. A selection
 * goes through one analysis object, element by element.
 */
#include "school/life/SaisieProgrammationRetenue.h"

#include <algorithm>
#include <boost/describe/enum_to_string.hpp>
#include <cmath>
#include <string>

#include "foundation/noyau/FormatDate.h"
#include "foundation/objets/I_MessageSimple.h"
#include "foundation/serialisation/UtilitaireFormatage.h"
#include "school/base/BaseXiSco.h"
#include "school/model/life/TableSco_AbsenceEleve.h"
#include "school/model/settings/ParametresAnnee.h"
#include "school/model/settings/ParametresGrille.h"
#include "school/model/structure/TableSco_JourFerie.h"
#include "school/model/structure/TableSco_LibelleHoraire.h"
#include "school/queries/core/RequetesPlaces.h"
#include "school/queries/life/RequetesSanction.h"
#include "school/queries/life/RequetesStage.h"

namespace tessaron {

TS_DECLARER_CLASSE_SERIALISABLE(TExceptionSaisieProgrammationRetenue);
TS_DECLARER_CLASSE_SERIALISABLE(TAbandonSaisieProgrammationRetenue);

namespace saisie_programmation_retenue {

// 24 × 60 × 60 × 1000: the factor from a fraction of a day to milliseconds.
constexpr int64_t KMsParJour = 86400000;

// enum_to_string returns the nullptr given as default when the value matches no described
// enumerator; the number then stands in, so an unlisted value 42 reads "42".
template <class E>
UString NomDeValeur(E AValeur) {
  const char* n = boost::describe::enum_to_string(AValeur, nullptr);
  return DepuisUtf8(n ? std::string(n) : std::to_string(int(AValeur)));
}

const char16_t* const KTitreInitiale = u"La programmation initiale ne peut pas être rétablie.";
// Serves twice in ValiderSelection: beside the holiday text when the common date rules out the
// whole selection, and alone when no element passed.
const char16_t* const KAucuneModifiable =
    u"Aucune des programmations sélectionnées ne peut être modifiées.";
const char16_t* const KSelectionPartielle =
    u"Certaines des programmations sélectionnées ne pourront pas être modifiées.\r\nVoulez-vous "
    u"continuer ?";

}  // namespace saisie_programmation_retenue

using namespace saisie_programmation_retenue;

// Two codes share a text: tEsPR_AutresProgs (another punishment's occurrence) and tEsPR_PasDeCumul
// (another occurrence of the same one) cannot be told apart by the message.
UString TMessageErreurSaisieProgRetenue::GetMessage(TypeErreurSaisieProgRetenue AErreur) {
  switch (AErreur) {
    case tEsPR_Placeinvalid:
      return u"L'heure de la programmation est incorrecte.";
    case tEsPR_invalid:
      return u"La date de la programmation ne peut pas être antérieur à la date de la demande.";
    case tEsPR_ferie:
      return u"La date de la programmation est un jour férié.";
    case tEsPR_Stage:
      return u"L'élève est en stage dans ce créneau horaire.";
    case tEsPR_ExclusionEtab:
      return u"L'élève est exclu de l'établissement dans ce créneau horaire.";
    case tEsPR_Absence:
      return u"L'élève est absent dans ce créneau horaire.";
    case tEsPR_AutresProgs:
    case tEsPR_PasDeCumul:
      return u"L'élève a déjà une autre punition programmée dans ce créneau horaire.";
    case tEsPR_ProgNonModifiable:
      return u"L'élève a déjà une punition programmée dans ce créneau horaire.";
    case tEsPR_MonoSeance:
      return u"La punition ne peut pas avoir plusieurs séances";
    case tEsPR_MonoSeanceRealise:
      return u"La punition a déjà été réalisée. Sa programmation ne peut pas être modifiée via la "
             u"grille.";
  }
  // Reached only by a value that has no case above; a new enumerator without a text would show its
  // identifier to the user.
  return NomDeValeur(AErreur);
}

// ADate and AMulti are read for tWsPR_NonOuvre only, so callers may pass anything there for the
// other warnings.
UString TMessageWarningSaisieProgRetenue::GetMessage(TypeWarningSaisieProgRetenue AWarning,
                                                     TDateTime ADate, bool AMulti) {
  switch (AWarning) {
    case tWsPR_NonOuvre: {
      const UString d = FormaterDate(TUtilitaireDate::GetFormatDateCourt(true, true), ADate.Valeur);
      return AMulti ? u"Vous avez programmé les punitions sur un jour non-ouvré.\r\nConfirmez-vous "
                      u"le '" +
                          d + u"' comme date d'exécution des punitions ?"
                    : u"Vous avez programmé une punition sur un jour non-ouvré.\r\nConfirmez-vous "
                      u"le '" +
                          d + u"' comme date d'exécution de la punition ?";
    }
    case tWsPR_Annule:
      return u"La saisie est annulée.";
    case tWsPR_ExclusionClasse:
      return u"L'élève est exclu de la classe dans ce créneau horaire.";
  }
  return NomDeValeur(AWarning);
}

// Callers rely on this not returning: in Analyser, the division by the place length stands right
// after a refusal of zero, with no else.
void RefuserSaisieProgrammation(TypeErreurSaisieProgRetenue AErreur) {
  throw TExceptionSaisieProgrammationRetenue(TMessageErreurSaisieProgRetenue::GetMessage(AErreur));
}

// The absolute value comes first because a negative TDateTime still counts its time of day as a
// positive fraction: 45000.25 and -1.25 both give 0.25 × 86400000 = 21600000, or 06:00. The final
// modulo covers a fraction so close to 1 that rounding reaches 86400000; it becomes 0, midnight.
int64_t MillisecondesDuJour(TDateTime AHeure) {
  const double v = std::fabs(AHeure.Valeur);
  return std::llround((v - std::floor(v)) * double(KMsParJour)) % KMsParJour;
}

// The dates are ignored. Comparing rounded integers lets two times reached by different
// floating-point sums count as equal.
int CompareTime(TDateTime A, TDateTime B) {
  const int64_t a = MillisecondesDuJour(A), b = MillisecondesDuJour(B);
  return a < b ? -1 : a > b ? 1 : 0;
}

// 08:00:00 and 08:54:59 give 54. The dates play no part and nothing wraps at midnight: 23:00 and
// 01:00 give 1320, not 120.
int32_t MinutesBetween(TDateTime A, TDateTime B) {
  const int64_t d = MillisecondesDuJour(A) - MillisecondesDuJour(B);
  return static_cast<int32_t>((d < 0 ? -d : d) / 60000);
}

// 1440 is the number of minutes in a day, the same unit in which Analyser reads a duration back.
TypeDuree DureeDeMinutes(int32_t AMinutes) {
  return TypeDuree::DepuisUnitesEntieres(1440, AMinutes);
}

TUtilitaireScoSaisieProgrammationRetenue::TUtilitaireScoSaisieProgrammationRetenue(
    TBaseXiSco* ABaseXi)
    : FBaseXi(ABaseXi) {}

// The occurrence number passed on is 0, so Controler exempts no existing occurrence as the one
// being moved. The negative place is refused before Analyser resets the fields, which therefore
// still describe the previous entry after that refusal.
void TUtilitaireScoSaisieProgrammationRetenue::Analyse(uint32_t ANumeroRetenue, TDateTime ADate,
                                                       int32_t APlaceJourDebut, TypeDuree ADuree) {
  if (APlaceJourDebut < 0) RefuserSaisieProgrammation(tEsPR_Placeinvalid);
  Analyser(ANumeroRetenue, 0, tSP_Grille, ADate, APlaceJourDebut, ADuree);
}

void TUtilitaireScoSaisieProgrammationRetenue::Analyse(uint32_t ANumeroRetenue,
                                                       uint32_t ANumeroProg, TDateTime ADate,
                                                       uint32_t APlaceJourDebut, TypeDuree ADuree,
                                                       bool AAnalyserDateProg) {
  // The question comes before the checks, so a date the user confirms can still be refused
  // afterwards.
  if (ANumeroProg != 0 && AAnalyserDateProg) ConfirmerJourNonOuvre(ANumeroProg, ADate);
  // KPlaceAucune (an occurrence without a place) reads as -1.
  Analyser(ANumeroRetenue, ANumeroProg, tSP_Manuel, ADate, static_cast<int32_t>(APlaceJourDebut),
           ADuree);
}

// Asks only when the answer matters. A date on the same day as the stored one is not a change, and
// a holiday is left to Controler, which refuses it anyway. Any answer other than IDYES abandons
// the entry with its own exception type, so that callers can tell a user's No from a refusal.
void TUtilitaireScoSaisieProgrammationRetenue::ConfirmerJourNonOuvre(uint32_t S, TDateTime D) {
  TBaseXiSco* B = FBaseXi;
  const double j = std::floor(D.Valeur);
  if (j == std::floor(B->RequetesPunition()->DateDeProgrammation(S, true).Valeur)) return;
  if (B->XiJourFerie()->EstFerie(D)) return;
  if (B->RequetesPlaces()->EstJourTravaille(false, D)) return;
  if (QuestionSimple(TMessageWarningSaisieProgRetenue::GetMessage(tWsPR_NonOuvre, D, false), {}) !=
      IDYES)
    throw TAbandonSaisieProgrammationRetenue(
        TMessageWarningSaisieProgRetenue::GetMessage(tWsPR_Annule, D, false));
}

void TUtilitaireScoSaisieProgrammationRetenue::Analyser(uint32_t P, uint32_t S,
                                                        TypeSaisieProgrammation AType, TDateTime D,
                                                        int32_t s, TypeDuree d) {
  TBaseXiSco* B = FBaseXi;
  // Cleared before any exit, so that one object can serve several entries and none inherits the
  // hours or overlaps of the last.
  FNumeroRetenue = 0;
  FNumeroEleve = 0;
  FDateDemande = TDateTime();
  FSaisieProg = {};
  FProgsChevauchant.clear();
  FTypeSaisie = AType;
  FNumeroProg = S;
  // Written as a negation so that a NaN date leaves here too. This exit and the next one raise
  // nothing: the entry has not been checked, and NumeroRetenue() staying 0 is the sign of it.
  if (!(D.Valeur > 0)) return;
  TXiPunition* t = B->XiPunition();
  if (!t->EstProgrammable(P)) return;
  FNumeroRetenue = P;
  FNumeroEleve = t->GetNumeroEleve(P);
  FDateDemande = t->GetDateDemande(P);
  FSaisieProg.Date = D;
  FSaisieProg.PlaceDebut = KPlaceAucune;
  // -1 means no place: Controler then stops after the checks that need the date alone.
  int32_t c = -1, e = -1;
  // A zero duration is accepted; a negative one is treated like a missing place.
  if (s != -1 && d.ComparerAvec(0.0) >= 0) {
    TParametresGrille* g = B->ParametresGrille();
    const uint32_t ppj = g->GetPlacesParJour();
    const uint32_t mpp = g->GetDureePlaceEnMinutes();
    // A grid of places under a minute counts no places: refused rather than
    // divided by.
    if (mpp == 0 || ppj == 0) RefuserSaisieProgrammation(tEsPR_Placeinvalid);
    const auto u = static_cast<uint32_t>(s);
    FSaisieProg.PlaceDebut = u;
    FSaisieProg.Duree = d;
    FSaisieProg.HoraireDebut =
        B->XiLibelleHoraire()->GetHeure(H_Debut, 0) + g->DureeDePlaces(u).VersHeuresEtCentiemes();
    FSaisieProg.HoraireFin = FSaisieProg.HoraireDebut.Valeur + d.FValeur;
    // Places of the day run from 0 to ppj - 1, so a start equal to ppj lies just past the last
    // one.
    FSaisieProg.HorsGrille = u == ppj;
    // The duration is rounded up to whole places. With 60-minute places, 90 minutes give (90 + 59)
    // / 60 = 2, so a start at place 3 ends at place 4; 60 minutes give 1 and end at place 3. A
    // zero duration gives n = 0 and keeps the start place, since u + n - 1 would fall before it,
    // and wrap for place 0.
    const auto m = static_cast<uint32_t>(std::max(0, TypeDuree::EnUnitesArrondies(d, 1440)));
    const uint32_t n = (m + mpp - 1) / mpp;
    FSaisieProg.PlaceFin = n == 0 ? u : u + n - 1;
    // Moves from places of the day to absolute places, each capped at the day's last one so that
    // the checks do not spill into the next day. With 20 places a day, a start at 18 lasting 4
    // places has PlaceFin 21 but is checked up to 19; FSaisieProg keeps the uncapped value.
    const int32_t base = B->RequetesPlaces()->PremierePlaceAbsolueDeDate(D);
    c = base + static_cast<int32_t>(std::min(ppj - 1, u));
    e = base + static_cast<int32_t>(std::min(ppj - 1, FSaisieProg.PlaceFin));
    // Needs the pupil and both hours set above, and must precede Controler, which reads the map.
    ChercherProgrammationsChevauchantes();
  }
  Controler(c, e);
}

// The search is by pupil and hours, not by punishment, so the result can hold other punishments'
// occurrences and the very occurrence being changed; Controler sorts them out. The map's key order
// is what makes the impacted list ascending.
void TUtilitaireScoSaisieProgrammationRetenue::ChercherProgrammationsChevauchantes() {
  TBaseXiSco* B = FBaseXi;
  TXiProgrammationPunition* t = B->XiProgrammationPunition();
  for (uint32_t n : B->RequetesPunition()->ListerProgrammationsChevauchant(
           FNumeroEleve, FSaisieProg.Date, FSaisieProg.HoraireDebut, FSaisieProg.HoraireFin)) {
    uint32_t r = 0;
    // The lookup fills r before r is tested, as && evaluates left to right; an occurrence is a
    // report only if the lookup succeeds with a non-zero number.
    FProgsChevauchant[n] = {t->GetNumeroPunition(n), t->EstRealisee(n),
                            t->GetNumeroReportPunition(n, r) && r != 0};
  }
}

// The order decides which reason the user reads when several apply. Checks on the date alone come
// first, as they also hold for an entry without a place.
void TUtilitaireScoSaisieProgrammationRetenue::Controler(int32_t c, int32_t e) {
  TBaseXiSco* B = FBaseXi;
  const TDateTime D = FSaisieProg.Date;
  // Whole days are compared: for a request dated 45000.6, an entry at 45000.0 is the same day and
  // passes.
  if (std::floor(D.Valeur) < std::floor(FDateDemande.Valeur))
    RefuserSaisieProgrammation(tEsPR_invalid);
  // A date outside the school year is refused with the holiday's code and text.
  if (B->XiJourFerie()->EstFerie(D) || !B->ParametresAnnee()->EstDateDansAnnee(D))
    RefuserSaisieProgrammation(tEsPR_ferie);
  if (B->RequetesStage()->EleveEstEnStage(FNumeroEleve, D)) RefuserSaisieProgrammation(tEsPR_Stage);
  // Without places the overlap map is empty too, as both are filled in the same branch of
  // Analyser.
  if (c == -1 || e == -1) return;
  if (B->RequetesSanction()->EstExcluDeLEtablissement(FNumeroEleve, c, e))
    RefuserSaisieProgrammation(tEsPR_ExclusionEtab);
  if (B->XiAbsenceEleve()->NombreDEleveEntrePlaces(FNumeroEleve, static_cast<uint32_t>(c),
                                                   static_cast<uint32_t>(e)) > 0)
    RefuserSaisieProgrammation(tEsPR_Absence);
  // The whole map is scanned for other punishments first, so this reason wins over the two below
  // whatever the occurrence numbers.
  for (const auto& [n, i] : FProgsChevauchant)
    if (i.NumeroPunition != FNumeroRetenue) RefuserSaisieProgrammation(tEsPR_AutresProgs);
  // An occurrence already carried out, or being a report, cannot give way to the entry, unless it
  // is the one being changed.
  for (const auto& [n, i] : FProgsChevauchant)
    if (n != FNumeroProg && (i.AEteRealise || i.EstUnReport))
      RefuserSaisieProgrammation(tEsPR_ProgNonModifiable);
  // Say punishment 7 has occurrences 12 and 15. Changing 12 by hand to a slot that overlaps 15 is
  // refused here, while the same slot entered on the grid passes if 15 is neither carried out nor
  // a report, and 15 is then listed as impacted.
  if (FTypeSaisie == tSP_Manuel)
    for (const auto& [n, i] : FProgsChevauchant)
      if (n != FNumeroProg) RefuserSaisieProgrammation(tEsPR_PasDeCumul);
}

std::vector<uint32_t>
TUtilitaireScoSaisieProgrammationRetenue::ProgrammationsImpacteesParLaNouvelleProgrammation()
    const {
  std::vector<uint32_t> r;
  // After an accepted analysis the filter removes nothing, since Controler refused other
  // punishments. It matters when the object is read after a refusal, as the map is filled before
  // the checks. A manual entry can find its own occurrence in the list.
  for (const auto& [n, i] : FProgsChevauchant)
    if (i.NumeroPunition == FNumeroRetenue) r.push_back(n);
  return r;
}

TypeProgrammationPunition TUtilitaireScoSaisieProgrammationRetenue::GetDatasNouvelleProgrammation()
    const {
  TypeProgrammationPunition r;
  // The defaults must be laid down first; the fields set below then replace theirs.
  FBaseXi->XiProgrammationPunition()->ValeursParDefaut(r);
  r.NumeroPunition = FNumeroRetenue;
  r.DateExecution = FSaisieProg.Date;
  // Place 0 of the day is stored as 1. KPlaceAucune, the unsigned form of -1, wraps to 0.
  r.PlaceExecution = FSaisieProg.PlaceDebut + 1;
  r.DureeExecution = FSaisieProg.Duree;
  return r;
}

// --- Validations of one occurrence

namespace saisie_programmation_retenue {

// Names the field that the proposed value replaces. Initiale replaces none: the stored occurrence
// is checked again as it stands.
enum class TypeChampValide : uint8_t { Date, Place, Duree, Initiale };

// Only the member named by the accompanying TypeChampValide is read; the others keep their
// defaults.
struct TValeursValidation {
  TDateTime Date;
  uint32_t Place = 0;
  TypeDuree Duree;
};

// T is deduced from both arguments, so a value whose type differs from the member's does not
// compile instead of being converted.
template <class T>
TValeursValidation Valeur(T TValeursValidation::*AChamp, T AValeur) {
  TValeursValidation v;
  v.*AChamp = AValeur;
  return v;
}

// Rebuilds the full entry from the stored occurrence plus one new field, because the checks need
// date, place and duration together. With AAvecMessage a refusal is shown and gives false; without
// it the exception reaches the caller, who must be ready to catch it. A missing number gives false
// with no message.
bool Valider(TBaseXiSco* B, uint32_t P, uint32_t S, TypeChampValide AChamp,
             const TValeursValidation& AValeurs, bool AAvecMessage) {
  if (P == 0 || S == 0) return false;
  TypeInfosProgrammationRetenue i;
  const bool LDatee = B->XiProgrammationPunition()->EstDatee(S);
  // A new date needs the stored place and duration beside it, even when the occurrence has no date
  // yet.
  if (AChamp == TypeChampValide::Date || LDatee)
    B->RequetesPunition()->GetInfosProgrammationRetenue(S, true, i);
  TDateTime D = i.Date;
  uint32_t s = i.PlaceDebut;
  TypeDuree d = i.Duree;
  if (AChamp == TypeChampValide::Date) D = AValeurs.Date;
  if (AChamp == TypeChampValide::Place) s = AValeurs.Place;
  if (AChamp == TypeChampValide::Duree) d = AValeurs.Duree;
  TUtilitaireScoSaisieProgrammationRetenue LAnalyse(B);
  try {
    // The date question is enabled for every field; the same-day test in ConfirmerJourNonOuvre is
    // what keeps an unchanged date from raising it.
    LAnalyse.Analyse(P, S, D, s, d, true);
    return true;
  } catch (const TExceptionSaisieProgrammationRetenue& x) {
    if (!AAvecMessage) throw;
    if (AChamp == TypeChampValide::Initiale)
      MessageSimple(x.Message(), KTitreInitiale);
    else
      MessageSimple(x.Message(), {});
    return false;
  } catch (const TAbandonSaisieProgrammationRetenue&) {
    // No message and no rethrow in either mode: the user has just answered the question.
    return false;
  }
}

}  // namespace saisie_programmation_retenue

// The type of the fourth argument chooses the field. Pass a real TDateTime: a bare double would
// convert to uint32_t by preference and be checked as a place.
bool TUtilitaireScoSaisieProgrammationRetenue::ValiderSaisieProgrammation(TBaseXiSco* ABaseXi,
                                                                          uint32_t ANumeroPunition,
                                                                          uint32_t ANumeroProg,
                                                                          TDateTime ADate,
                                                                          bool AAvecMessage) {
  return Valider(ABaseXi, ANumeroPunition, ANumeroProg, TypeChampValide::Date,
                 Valeur(&TValeursValidation::Date, ADate), AAvecMessage);
}

// The stored date and duration are kept, so the end place and the overlaps are worked out again
// from the new start.
bool TUtilitaireScoSaisieProgrammationRetenue::ValiderSaisieProgrammation(TBaseXiSco* ABaseXi,
                                                                          uint32_t ANumeroPunition,
                                                                          uint32_t ANumeroProg,
                                                                          uint32_t APlaceJourDebut,
                                                                          bool AAvecMessage) {
  return Valider(ABaseXi, ANumeroPunition, ANumeroProg, TypeChampValide::Place,
                 Valeur(&TValeursValidation::Place, APlaceJourDebut), AAvecMessage);
}

// The start stays as stored; a longer duration can still be refused for what it newly overlaps.
bool TUtilitaireScoSaisieProgrammationRetenue::ValiderSaisieProgrammation(TBaseXiSco* ABaseXi,
                                                                          uint32_t ANumeroPunition,
                                                                          uint32_t ANumeroProg,
                                                                          TypeDuree ADuree,
                                                                          bool AAvecMessage) {
  return Valider(ABaseXi, ANumeroPunition, ANumeroProg, TypeChampValide::Duree,
                 Valeur(&TValeursValidation::Duree, ADuree), AAvecMessage);
}

// The empty value set is never read, as no field is replaced. A refusal shown to the user carries
// KTitreInitiale.
bool TUtilitaireScoSaisieProgrammationRetenue::ValiderProgrammationIniale(TBaseXiSco* ABaseXi,
                                                                          uint32_t ANumeroPunition,
                                                                          uint32_t ANumeroProg,
                                                                          bool AAvecMessage) {
  return Valider(ABaseXi, ANumeroPunition, ANumeroProg, TypeChampValide::Initiale, {},
                 AAvecMessage);
}

// --- Validations of a selection

namespace saisie_programmation_retenue {

bool ValiderUne(TBaseXiSco* B, const TypeNumeroPunitionEtProgrammation& e, TypeChampValide AChamp,
                const TValeursValidation& v, bool AAvecMessage) {
  return Valider(B, e.NumeroPunition, e.NumeroProgrammation, AChamp, v, AAvecMessage);
}

// The whole selection analysed with one object, no question per element.
bool ValiderSelection(TBaseXiSco* B, const TypeNumerosPunitionEtProgrammation& L,
                      TypeChampValide AChamp, const TValeursValidation& v, bool AAvecMessage,
                      TypeNumerosPunitionEtProgrammation& OK) {
  // Done before any return, so that a rejected selection never leaves earlier results behind. L
  // and OK must be different vectors, or this would empty the selection itself.
  OK.clear();
  if (L.empty()) return false;
  // A single element gets the exact reason for its refusal. It also follows Valider's rule on
  // exceptions: without AAvecMessage the refusal is thrown, whereas with several elements it is
  // swallowed in the loop.
  if (L.size() == 1) {
    const bool r = ValiderUne(B, L.front(), AChamp, v, AAvecMessage);
    if (r) OK.push_back(L.front());
    return r;
  }
  // The new date is common to all elements, so a holiday or a non-working day is settled once
  // here, and the loop passes false to keep Analyse from asking again.
  if (AChamp == TypeChampValide::Date) {
    if (B->XiJourFerie()->EstFerie(v.Date)) {
      if (AAvecMessage)
        MessageSimpleAvecTitre(TMessageErreurSaisieProgRetenue::GetMessage(tEsPR_ferie),
                               KAucuneModifiable);
      return false;
    }
    if (AAvecMessage && !B->RequetesPlaces()->EstJourTravaille(false, v.Date) &&
        QuestionSimple(TMessageWarningSaisieProgRetenue::GetMessage(tWsPR_NonOuvre, v.Date, true),
                       {}) != IDYES)
      return false;
  }
  TUtilitaireScoSaisieProgrammationRetenue LAnalyse(B);
  for (const TypeNumeroPunitionEtProgrammation& e : L) {
    // A skipped element still counts in L.size(): of three elements, one without a number and two
    // accepted, the selection is partial and the user is asked.
    if (e.NumeroPunition == 0 || e.NumeroProgrammation == 0) continue;
    TypeInfosProgrammationRetenue i;
    if (B->XiProgrammationPunition()->EstDatee(e.NumeroProgrammation))
      B->RequetesPunition()->GetInfosProgrammationRetenue(e.NumeroProgrammation, true, i);
    TDateTime D = i.Date;
    uint32_t s = i.PlaceDebut;
    TypeDuree d = i.Duree;
    if (AChamp == TypeChampValide::Date) D = v.Date;
    if (AChamp == TypeChampValide::Place) s = v.Place;
    if (AChamp == TypeChampValide::Duree) d = v.Duree;
    try {
      // An element is kept only if this call returns; any standard exception, not just a refusal,
      // leaves it out and lets the rest go on.
      LAnalyse.Analyse(e.NumeroPunition, e.NumeroProgrammation, D, s, d, false);
      OK.push_back(e);
    } catch (const std::exception&) {
    }
  }
  // Without messages one accepted element is enough for true, so the caller must work from OK, not
  // from L.
  if (!AAvecMessage) return !OK.empty();
  if (OK.size() == L.size()) return true;
  // On No the result is false while OK still holds the accepted elements: test the result before
  // using the list.
  if (!OK.empty()) return QuestionSimple(KSelectionPartielle, {}) == IDYES;
  MessageSimpleSansTitre(KAucuneModifiable);
  return false;
}

}  // namespace saisie_programmation_retenue

// The date is checked against each element's own stored place and duration, so some may pass and
// others not.
bool TUtilitaireScoSaisieProgrammationRetenue::ValiderSaisieProgrammation(
    TBaseXiSco* ABaseXi, const TypeNumerosPunitionEtProgrammation& ANumerosInfos, TDateTime ADate,
    bool AAvecMessage, TypeNumerosPunitionEtProgrammation& ANumerosInfosOK) {
  return ValiderSelection(ABaseXi, ANumerosInfos, TypeChampValide::Date,
                          Valeur(&TValeursValidation::Date, ADate), AAvecMessage, ANumerosInfosOK);
}

bool TUtilitaireScoSaisieProgrammationRetenue::ValiderSaisieProgrammation(
    TBaseXiSco* ABaseXi, const TypeNumerosPunitionEtProgrammation& ANumerosInfos,
    uint32_t APlaceJourDebut, bool AAvecMessage,
    TypeNumerosPunitionEtProgrammation& ANumerosInfosOK) {
  return ValiderSelection(ABaseXi, ANumerosInfos, TypeChampValide::Place,
                          Valeur(&TValeursValidation::Place, APlaceJourDebut), AAvecMessage,
                          ANumerosInfosOK);
}

bool TUtilitaireScoSaisieProgrammationRetenue::ValiderSaisieProgrammation(
    TBaseXiSco* ABaseXi, const TypeNumerosPunitionEtProgrammation& ANumerosInfos, TypeDuree ADuree,
    bool AAvecMessage, TypeNumerosPunitionEtProgrammation& ANumerosInfosOK) {
  return ValiderSelection(ABaseXi, ANumerosInfos, TypeChampValide::Duree,
                          Valeur(&TValeursValidation::Duree, ADuree), AAvecMessage,
                          ANumerosInfosOK);
}

// Checks each stored occurrence unchanged; as no date is replaced, the holiday and working-day
// steps for the whole selection are skipped, and a holiday is found element by element.
bool TUtilitaireScoSaisieProgrammationRetenue::ValiderProgrammationIniale(
    TBaseXiSco* ABaseXi, const TypeNumerosPunitionEtProgrammation& ANumerosInfos, bool AAvecMessage,
    TypeNumerosPunitionEtProgrammation& ANumerosInfosOK) {
  return ValiderSelection(ABaseXi, ANumerosInfos, TypeChampValide::Initiale, {}, AAvecMessage,
                          ANumerosInfosOK);
}

}  // namespace tessaron
