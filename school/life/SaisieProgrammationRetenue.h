// The analysis of a detention's occurrence entered on the grid of a day or
// changed one field at a time: its times and places, the pupil's other
// occurrences that overlap it, and the refusal, by the first failed check,
// of a date or slot the pupil cannot take. It only reads the base. The
// validation functions report to the user through the calling thread's
// message handler (a remote call has none: every question is answered Yes).
// Main thread only.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "foundation/noyau/Chaine.h"
#include "foundation/noyau/TypesNumeriques.h"
#include "foundation/serialisation/Resultat.h"
#include "school/model/life/TablesScoPunitions.h"
#include "school/queries/life/RequetesPunition.h"
#include "valeurs/Duree.h"

namespace tessaron {

class TBaseXiSco;

// Why an entry is refused, in the order of the checks.
enum TypeErreurSaisieProgRetenue : uint8_t {
  tEsPR_Placeinvalid,
  tEsPR_invalid,
  tEsPR_ferie,
  tEsPR_Stage,
  tEsPR_ExclusionEtab,
  tEsPR_Absence,
  tEsPR_AutresProgs,
  tEsPR_ProgNonModifiable,
  tEsPR_PasDeCumul,
  tEsPR_MonoSeance,
  tEsPR_MonoSeanceRealise
};
TS_DECRIRE_ENUM(TypeErreurSaisieProgRetenue, tEsPR_Placeinvalid, tEsPR_invalid, tEsPR_ferie,
                tEsPR_Stage, tEsPR_ExclusionEtab, tEsPR_Absence, tEsPR_AutresProgs,
                tEsPR_ProgNonModifiable, tEsPR_PasDeCumul, tEsPR_MonoSeance,
                tEsPR_MonoSeanceRealise)

enum TypeWarningSaisieProgRetenue : uint8_t { tWsPR_NonOuvre, tWsPR_Annule, tWsPR_ExclusionClasse };
TS_DECRIRE_ENUM(TypeWarningSaisieProgRetenue, tWsPR_NonOuvre, tWsPR_Annule, tWsPR_ExclusionClasse)

// The texts; a value outside the table gives its name.
class TMessageErreurSaisieProgRetenue {
 public:
  static UString GetMessage(TypeErreurSaisieProgRetenue AErreur);
};
class TMessageWarningSaisieProgRetenue {
 public:
  // ADate (tWsPR_NonOuvre) in the short date format with digits and year;
  // AMulti: the form for several punishments.
  static UString GetMessage(TypeWarningSaisieProgRetenue AWarning, TDateTime ADate, bool AMulti);
};

// A refusal, with its reason's text.
TS_DECLARER_EXCEPTION_SERIALISABLE(TExceptionSaisieProgrammationRetenue, EExceptionSerialisable);
// A date that is not a working day declined by the user.
TS_DECLARER_EXCEPTION_SERIALISABLE(TAbandonSaisieProgrammationRetenue, EExceptionSerialisable);

// Raises TExceptionSaisieProgrammationRetenue with AErreur's text.
[[noreturn]] void RefuserSaisieProgrammation(TypeErreurSaisieProgRetenue AErreur);

// An occurrence of the pupil that overlaps the entry.
struct TypeInfosProgRetenue {
  uint32_t NumeroPunition = 0;
  bool AEteRealise = false;
  bool EstUnReport = false;
};

enum TypeSaisieProgrammation : uint8_t { tSP_Grille, tSP_Manuel };

struct TypeNumeroPunitionEtProgrammation {
  uint32_t NumeroPunition = 0;
  uint32_t NumeroProgrammation = 0;
  friend bool operator==(const TypeNumeroPunitionEtProgrammation&,
                         const TypeNumeroPunitionEtProgrammation&) = default;
};
using TypeNumerosPunitionEtProgrammation = std::vector<TypeNumeroPunitionEtProgrammation>;

// Whole milliseconds of the time of day of AHeure.
int64_t MillisecondesDuJour(TDateTime AHeure);
// -1, 0 or 1: the times of day compared to the millisecond.
int CompareTime(TDateTime A, TDateTime B);
// The whole minutes between two times of day (truncated), never negative.
int32_t MinutesBetween(TDateTime A, TDateTime B);
// AMinutes whole minutes.
TypeDuree DureeDeMinutes(int32_t AMinutes);

class TUtilitaireScoSaisieProgrammationRetenue {
 public:
  explicit TUtilitaireScoSaisieProgrammationRetenue(TBaseXiSco* ABaseXi);

  // A grid entry: a negative start place is refused (tEsPR_Placeinvalid).
  void Analyse(uint32_t ANumeroRetenue, TDateTime ADate, int32_t APlaceJourDebut, TypeDuree ADuree);
  // A change of occurrence ANumeroProg; AAnalyserDateProg: a new date that
  // is no working day is confirmed first (TAbandonSaisieProgrammationRetenue
  // on No).
  void Analyse(uint32_t ANumeroRetenue, uint32_t ANumeroProg, TDateTime ADate,
               uint32_t APlaceJourDebut, TypeDuree ADuree, bool AAnalyserDateProg);

  // The overlapping occurrences of the analysed punishment, ascending.
  std::vector<uint32_t> ProgrammationsImpacteesParLaNouvelleProgrammation() const;
  // The occurrence the entry stands for (the place stored plus one).
  TypeProgrammationPunition GetDatasNouvelleProgrammation() const;

  const TypeInfosProgrammationRetenue& SaisieProg() const { return FSaisieProg; }
  const std::map<uint32_t, TypeInfosProgRetenue>& ProgsChevauchant() const {
    return FProgsChevauchant;
  }
  uint32_t NumeroRetenue() const { return FNumeroRetenue; }

  // --- Validations reported through the message handler.
  static bool ValiderSaisieProgrammation(TBaseXiSco* ABaseXi, uint32_t ANumeroPunition,
                                         uint32_t ANumeroProg, TDateTime ADate, bool AAvecMessage);
  static bool ValiderSaisieProgrammation(TBaseXiSco* ABaseXi, uint32_t ANumeroPunition,
                                         uint32_t ANumeroProg, uint32_t APlaceJourDebut,
                                         bool AAvecMessage);
  static bool ValiderSaisieProgrammation(TBaseXiSco* ABaseXi, uint32_t ANumeroPunition,
                                         uint32_t ANumeroProg, TypeDuree ADuree, bool AAvecMessage);
  static bool ValiderProgrammationIniale(TBaseXiSco* ABaseXi, uint32_t ANumeroPunition,
                                         uint32_t ANumeroProg, bool AAvecMessage);
  // On a selection: ANumerosInfosOK the elements that pass; with
  // AAvecMessage, a partial selection is confirmed and an empty one told.
  static bool ValiderSaisieProgrammation(TBaseXiSco* ABaseXi,
                                         const TypeNumerosPunitionEtProgrammation& ANumerosInfos,
                                         TDateTime ADate, bool AAvecMessage,
                                         TypeNumerosPunitionEtProgrammation& ANumerosInfosOK);
  static bool ValiderSaisieProgrammation(TBaseXiSco* ABaseXi,
                                         const TypeNumerosPunitionEtProgrammation& ANumerosInfos,
                                         uint32_t APlaceJourDebut, bool AAvecMessage,
                                         TypeNumerosPunitionEtProgrammation& ANumerosInfosOK);
  static bool ValiderSaisieProgrammation(TBaseXiSco* ABaseXi,
                                         const TypeNumerosPunitionEtProgrammation& ANumerosInfos,
                                         TypeDuree ADuree, bool AAvecMessage,
                                         TypeNumerosPunitionEtProgrammation& ANumerosInfosOK);
  static bool ValiderProgrammationIniale(TBaseXiSco* ABaseXi,
                                         const TypeNumerosPunitionEtProgrammation& ANumerosInfos,
                                         bool AAvecMessage,
                                         TypeNumerosPunitionEtProgrammation& ANumerosInfosOK);

 private:
  void Analyser(uint32_t P, uint32_t S, TypeSaisieProgrammation AType, TDateTime D, int32_t s,
                TypeDuree d);
  void ChercherProgrammationsChevauchantes();
  void Controler(int32_t c, int32_t e);
  void ConfirmerJourNonOuvre(uint32_t S, TDateTime D);

  TBaseXiSco* FBaseXi;
  uint32_t FNumeroRetenue = 0;
  uint32_t FNumeroEleve = 0;
  TDateTime FDateDemande;
  TypeInfosProgrammationRetenue FSaisieProg;
  std::map<uint32_t, TypeInfosProgRetenue> FProgsChevauchant;
  TypeSaisieProgrammation FTypeSaisie = tSP_Grille;
  uint32_t FNumeroProg = 0;
};

}  // namespace tessaron
