// The weekly grid of a school base: places per sequence, sequences per day,
// working days, lunch break and its services, free half-days; its derived
// values (places per day and per week, bit-set words, minutes) and the day
// and place arithmetic that the rest of the system builds on. Stored block
// "GRL", 117 bytes; the rollback snapshot appends the derived values.
#pragma once

#include <array>
#include <cstdint>

#include "foundation/noyau/TypesNumeriques.h"
#include "school/model/settings/ParametresDecrits.h"
#include "school/model/settings/ParametresSelonPays.h"

namespace tessaron {

using TypeJoursOuvres = std::array<bool, 7>;
// A set of working-day ranks 0..6 (bit i = rank i).
using TypeJoursSemaine = uint8_t;

// Plain copy of the counts, filled by TParametresGrille::GetInfoGrilleCalcul. It does not follow
// later changes of the grid. The member order is the order of that method's initialiser and must
// change together with it.
struct TypeInfoGrilleCalcul {
  uint32_t JoursParSemaine = 0;
  uint32_t JoursParSemaineMoins1 = 0;
  uint32_t SequencesParJour = 0;
  uint32_t PlacesParSequence = 0;
  uint32_t PlacesParJour = 0;
  uint32_t PlacesParJourMoins1 = 0;
  uint32_t PlacesParSemaine = 0;
  uint32_t PlacesParSemaineMoins1 = 0;
  // Index of the last word of a week's bit set, one less than BitsetsParSemaine.
  uint32_t BitsetsParSemaineMoins1 = 0;
  uint32_t BitsetsParSemaine = 0;
};

// One lunch service. Debut and Fin are places within the day, and Fin is exclusive: the default
// service has Fin = Debut + 1 and so covers one place.
struct TypeServiceDemiPension {
  uint32_t Debut = 0;
  uint32_t Fin = 0;
  uint32_t Effectif = 0;
  bool Actif = false;
};

// Copy of the lunch break settings, with the four parallel service arrays of the grid regrouped
// into one structure per service.
struct TypeInfosDemiPension {
  bool ActivationDemiPension = false;
  bool ActivationRepartitionDemiPension = false;
  uint32_t DebutDemiPension = 0;
  // First place after the break, not its last place.
  uint32_t FinDemiPension = 0;
  std::array<TypeServiceDemiPension, 4> Services{};

  // Lunch service AService (0..3), its first place and the place after its
  // last; ERangeError "Erreur de vérification d'étendue" for another one.
  const TypeServiceDemiPension& Service(int32_t AService) const;
  // Goes through Service and so shares its check of the service number.
  uint32_t DebutService(int32_t AService) const { return Service(AService).Debut; }
  uint32_t FinService(int32_t AService) const { return Service(AService).Fin; }
};

// The grid given to a new base.
struct TypeParametresGrilleNouvelleBase {
  // Entry 0 is the first day of the week given by PremierJourSemaine, not necessarily Sunday or
  // Monday.
  TypeJoursOuvres JoursOuvres{};
  // 1 for Sunday up to 7 for Saturday. The initial 0 is not a valid day, so it must be set before
  // the grid is used for date arithmetic.
  uint32_t PremierJourSemaine = 0;
  uint32_t PlacesParSequence = 0;
  uint32_t SequencesParJour = 0;
  // Fraction of a day: 1/24 is one hour.
  TypeDuree DureeSequence;
  // The country's grid: its sequences and places, one-hour sequences,
  // Monday first, Monday to Saturday worked.
  void InitSelonPays(TypePaysDistribution APays = GetPaysDistribution());
};

// The values computed from the stored ones, in snapshot order.
struct TypeDeriveesGrille {
  // Number of worked days, from 0 to 7. Unlike the other members, it is recomputed even when one
  // of the stored counts is zero.
  uint32_t JoursParSemaine = 0;
  uint32_t PlacesParJour = 0;
  uint32_t PlacesParJourMoins1 = 0;
  // Length of a sequence divided by its number of places. Zero means that it has not been
  // computed, and the methods that divide by it test for this.
  TypeDuree DureePlace;
  uint32_t JoursParSemaineMoins1 = 0;
  uint32_t PlacesParSemaine = 0;
  uint32_t PlacesParSemaineMoins1 = 0;
  // Quotient of PlacesParSemaine by 32, the number of bits in a word.
  uint32_t BitsetsParSemaineMoins1 = 0;
  uint32_t BitsetsParSemaine = 0;
  uint32_t DureeSequenceEnMinutes = 0;
  uint32_t DureePlaceEnMinutes = 0;
  // Places per day times 7, including the days not worked, whereas PlacesParSemaine counts worked
  // days alone.
  uint32_t PlacesParSemaineComplete = 0;
  // Compares all members, including any added later. CalculerValeursDerivees relies on it to
  // detect that nothing changed.
  bool operator==(const TypeDeriveesGrille&) const = default;
};

// Read-only view of the grid. It mixes stored parameters with values derived from them; the
// derived getters, from GetJoursParSemaine on, have no setter in the writable interface.
struct IParametresGrille : public virtual IInterface {
  TS_INTERFACE(IParametresGrille, "{5BB5F92E-16E2-4E34-BD6C-B09E43A45235}");
  virtual uint32_t GetPlacesParSequence() const = 0;
  virtual uint32_t GetSequencesParJour() const = 0;
  virtual TypeDuree GetDureeSequence() const = 0;
  virtual uint32_t GetPremierJourSemaine() const = 0;
  // The index counts from the first day of the week, 0 to 6, and is not a day-of-week number.
  virtual bool GetJoursOuvres(int32_t AIndiceJoursOuvres) const = 0;
  virtual bool GetActivationDemiPension() const = 0;
  virtual bool GetActivationRepartitionDemiPension() const = 0;
  virtual uint32_t GetDebutDemiPension() const = 0;
  virtual uint32_t GetFinDemiPension() const = 0;
  virtual uint32_t GetDebutServiceDemiPension(int32_t AIndiceServiceDP) const = 0;
  virtual uint32_t GetFinServiceDemiPension(int32_t AIndiceServiceDP) const = 0;
  virtual uint32_t GetEffectifServiceDemiPension(int32_t AIndiceServiceDP) const = 0;
  virtual bool GetServiceDemiPensionActif(int32_t AIndiceServiceDP) const = 0;
  virtual bool GetJoursConcernesDemiPension(int32_t AJourSemaine) const = 0;
  virtual bool GetJourneeContinue() const = 0;
  // ADemiJournee selects the morning or the afternoon and comes first, before the day.
  virtual bool GetJoursLibres(int32_t ADemiJournee, int32_t AJourSemaine) const = 0;
  virtual bool GetAvecHeuresPleinesApresMidi() const = 0;
  virtual bool GetGrilleImposeeparKIV() const = 0;
  virtual uint32_t GetPlaceDemiJourneeAbsence() const = 0;
  // From here on the getters return the results of the last calculation or of a restored snapshot,
  // not values computed at the call.
  virtual uint32_t GetJoursParSemaine() const = 0;
  virtual uint32_t GetPlacesParJour() const = 0;
  virtual uint32_t GetPlacesParJourMoins1() const = 0;
  virtual TypeDuree GetDureePlace() const = 0;
  virtual uint32_t GetJoursParSemaineMoins1() const = 0;
  virtual uint32_t GetPlacesParSemaine() const = 0;
  virtual uint32_t GetPlacesParSemaineMoins1() const = 0;
  virtual uint32_t GetBitsetsParSemaineMoins1() const = 0;
  virtual uint32_t GetBitsetsParSemaine() const = 0;
  virtual uint32_t GetDureeSequenceEnMinutes() const = 0;
  virtual uint32_t GetDureePlaceEnMinutes() const = 0;
  virtual uint32_t GetPlacesParSemaineComplete() const = 0;
};

// Adds a setter for each of the nineteen stored parameters. The inheritance is virtual so that an
// object implementing both interfaces holds a single IParametresGrille.
struct IParametresGrilleRW : public virtual IParametresGrille {
  TS_INTERFACE(IParametresGrilleRW, "{690FAE61-9401-4763-96DB-64763B3E0EFA}");
  virtual void SetPlacesParSequence(uint32_t APlacesParSequence) = 0;
  virtual void SetSequencesParJour(uint32_t ASequencesParJour) = 0;
  virtual void SetDureeSequence(TypeDuree ADureeSequence) = 0;
  virtual void SetPremierJourSemaine(uint32_t APremierJourSemaine) = 0;
  virtual void SetJoursOuvres(int32_t AIndiceJoursOuvres, bool AJoursOuvres) = 0;
  virtual void SetActivationDemiPension(bool AActivationDemiPension) = 0;
  virtual void SetActivationRepartitionDemiPension(bool AActivationRepartitionDemiPension) = 0;
  virtual void SetDebutDemiPension(uint32_t ADebutDemiPension) = 0;
  virtual void SetFinDemiPension(uint32_t AFinDemiPension) = 0;
  virtual void SetDebutServiceDemiPension(int32_t AIndiceServiceDP,
                                          uint32_t ADebutServiceDemiPension) = 0;
  virtual void SetFinServiceDemiPension(int32_t AIndiceServiceDP,
                                        uint32_t AFinServiceDemiPension) = 0;
  virtual void SetEffectifServiceDemiPension(int32_t AIndiceServiceDP,
                                             uint32_t AEffectifServiceDemiPension) = 0;
  virtual void SetServiceDemiPensionActif(int32_t AIndiceServiceDP,
                                          bool AServiceDemiPensionActif) = 0;
  virtual void SetJoursConcernesDemiPension(int32_t AJourSemaine,
                                            bool AJoursConcernesDemiPension) = 0;
  virtual void SetJourneeContinue(bool AJourneeContinue) = 0;
  virtual void SetJoursLibres(int32_t ADemiJournee, int32_t AJourSemaine, bool AJoursLibres) = 0;
  virtual void SetAvecHeuresPleinesApresMidi(bool AAvecHeuresPleinesApresMidi) = 0;
  virtual void SetGrilleImposeeparKIV(bool AGrilleImposeeparKIV) = 0;
  virtual void SetPlaceDemiJourneeAbsence(uint32_t APlaceDemiJourneeAbsence) = 0;
};

// The stored and derived fields of the grid with their getters, setters,
// body and snapshot; TParametresGrille adds the defaults, the derived values
// and the arithmetic. Never instantiated alone.
class _TParametresGrille : public TParametresDecrits, public virtual IParametresGrilleRW {
 public:
  TS_CLASSE(_TParametresGrille, TParametresDecrits)
  TS_INTERFACES(IParametresGrille, IParametresGrilleRW)
  using TParametresDecrits::TParametresDecrits;

  // Parameter numbers, as recorded.
  enum : int32_t {
    // The rest count up from this 0, ending with 18 for NoPlaceDemiJourneeAbsence. Inserting or
    // moving a name would renumber those after it and no longer match recorded data, so a new one
    // belongs at the end.
    NoPlacesParSequence = 0,
    NoSequencesParJour,
    NoDureeSequence,
    NoPremierJourSemaine,
    NoJoursOuvres,
    NoActivationDemiPension,
    NoActivationRepartitionDemiPension,
    NoDebutDemiPension,
    NoFinDemiPension,
    NoDebutServiceDemiPension,
    NoFinServiceDemiPension,
    NoEffectifServiceDemiPension,
    NoServiceDemiPensionActif,
    NoJoursConcernesDemiPension,
    NoJourneeContinue,
    NoJoursLibres,
    NoAvecHeuresPleinesApresMidi,
    NoGrilleImposeeparKIV,
    NoPlaceDemiJourneeAbsence
  };
  // Static, so the description can be obtained without an instance; the override below returns the
  // same object.
  static const TypeDescriptionJeu& DescriptionGrille();
  const TypeDescriptionJeu& Description() const override { return DescriptionGrille(); }

  // Scalar getters return the field directly. Those with an index go through LireParametre and are
  // defined in the source file.
  uint32_t GetPlacesParSequence() const override { return FPlacesParSequence; }
  uint32_t GetSequencesParJour() const override { return FSequencesParJour; }
  TypeDuree GetDureeSequence() const override { return FDureeSequence; }
  uint32_t GetPremierJourSemaine() const override { return FPremierJourSemaine; }
  bool GetJoursOuvres(int32_t AIndiceJoursOuvres) const override;
  bool GetActivationDemiPension() const override { return FActivationDemiPension; }
  bool GetActivationRepartitionDemiPension() const override {
    return FActivationRepartitionDemiPension;
  }
  uint32_t GetDebutDemiPension() const override { return FDebutDemiPension; }
  uint32_t GetFinDemiPension() const override { return FFinDemiPension; }
  uint32_t GetDebutServiceDemiPension(int32_t AIndiceServiceDP) const override;
  uint32_t GetFinServiceDemiPension(int32_t AIndiceServiceDP) const override;
  uint32_t GetEffectifServiceDemiPension(int32_t AIndiceServiceDP) const override;
  bool GetServiceDemiPensionActif(int32_t AIndiceServiceDP) const override;
  bool GetJoursConcernesDemiPension(int32_t AJourSemaine) const override;
  bool GetJourneeContinue() const override { return FJourneeContinue; }
  bool GetJoursLibres(int32_t ADemiJournee, int32_t AJourSemaine) const override;
  bool GetAvecHeuresPleinesApresMidi() const override { return FAvecHeuresPleinesApresMidi; }
  bool GetGrilleImposeeparKIV() const override { return FGrilleImposeeparKIV; }
  uint32_t GetPlaceDemiJourneeAbsence() const override { return FPlaceDemiJourneeAbsence; }
  // The derived getters read FDerivees as it stands; they do not start a calculation.
  uint32_t GetJoursParSemaine() const override { return FDerivees.JoursParSemaine; }
  uint32_t GetPlacesParJour() const override { return FDerivees.PlacesParJour; }
  uint32_t GetPlacesParJourMoins1() const override { return FDerivees.PlacesParJourMoins1; }
  TypeDuree GetDureePlace() const override { return FDerivees.DureePlace; }
  uint32_t GetJoursParSemaineMoins1() const override { return FDerivees.JoursParSemaineMoins1; }
  uint32_t GetPlacesParSemaine() const override { return FDerivees.PlacesParSemaine; }
  uint32_t GetPlacesParSemaineMoins1() const override { return FDerivees.PlacesParSemaineMoins1; }
  uint32_t GetBitsetsParSemaineMoins1() const override { return FDerivees.BitsetsParSemaineMoins1; }
  uint32_t GetBitsetsParSemaine() const override { return FDerivees.BitsetsParSemaine; }
  uint32_t GetDureeSequenceEnMinutes() const override { return FDerivees.DureeSequenceEnMinutes; }
  uint32_t GetDureePlaceEnMinutes() const override { return FDerivees.DureePlaceEnMinutes; }
  uint32_t GetPlacesParSemaineComplete() const override {
    return FDerivees.PlacesParSemaineComplete;
  }
  // Returns a reference to the live member, so its content changes with the next calculation. Copy
  // it to compare before and after.
  const TypeDeriveesGrille& Derivees() const { return FDerivees; }

  // The setters do not assign the field themselves. They hand the number, the indexes and the
  // value to ModifierParametre, and the field assignment for each number is written in
  // EcrireChamp.
  void SetPlacesParSequence(uint32_t A) override { ModifierParametre(NoPlacesParSequence, {}, A); }
  void SetSequencesParJour(uint32_t A) override { ModifierParametre(NoSequencesParJour, {}, A); }
  // The value is passed as a double because that is the type EcrireChamp extracts for this number.
  void SetDureeSequence(TypeDuree A) override {
    ModifierParametre(NoDureeSequence, {}, static_cast<double>(A));
  }
  // ERangeError outside 1..7.
  void SetPremierJourSemaine(uint32_t A) override {
    ModifierParametre(NoPremierJourSemaine, {}, A);
  }
  void SetJoursOuvres(int32_t AIndiceJoursOuvres, bool A) override {
    ModifierParametre(NoJoursOuvres, {AIndiceJoursOuvres}, A);
  }
  void SetActivationDemiPension(bool A) override {
    ModifierParametre(NoActivationDemiPension, {}, A);
  }
  void SetActivationRepartitionDemiPension(bool A) override {
    ModifierParametre(NoActivationRepartitionDemiPension, {}, A);
  }
  void SetDebutDemiPension(uint32_t A) override { ModifierParametre(NoDebutDemiPension, {}, A); }
  void SetFinDemiPension(uint32_t A) override { ModifierParametre(NoFinDemiPension, {}, A); }
  void SetDebutServiceDemiPension(int32_t AIndiceServiceDP, uint32_t A) override {
    ModifierParametre(NoDebutServiceDemiPension, {AIndiceServiceDP}, A);
  }
  void SetFinServiceDemiPension(int32_t AIndiceServiceDP, uint32_t A) override {
    ModifierParametre(NoFinServiceDemiPension, {AIndiceServiceDP}, A);
  }
  void SetEffectifServiceDemiPension(int32_t AIndiceServiceDP, uint32_t A) override {
    ModifierParametre(NoEffectifServiceDemiPension, {AIndiceServiceDP}, A);
  }
  void SetServiceDemiPensionActif(int32_t AIndiceServiceDP, bool A) override {
    ModifierParametre(NoServiceDemiPensionActif, {AIndiceServiceDP}, A);
  }
  void SetJoursConcernesDemiPension(int32_t AJourSemaine, bool A) override {
    ModifierParametre(NoJoursConcernesDemiPension, {AJourSemaine}, A);
  }
  void SetJourneeContinue(bool A) override { ModifierParametre(NoJourneeContinue, {}, A); }
  // The index list must keep the half-day before the day, as in the getter; both are int32_t, so
  // an exchange would not be caught by the compiler.
  void SetJoursLibres(int32_t ADemiJournee, int32_t AJourSemaine, bool A) override {
    ModifierParametre(NoJoursLibres, {ADemiJournee, AJourSemaine}, A);
  }
  void SetAvecHeuresPleinesApresMidi(bool A) override {
    ModifierParametre(NoAvecHeuresPleinesApresMidi, {}, A);
  }
  void SetGrilleImposeeparKIV(bool A) override { ModifierParametre(NoGrilleImposeeparKIV, {}, A); }
  void SetPlaceDemiJourneeAbsence(uint32_t A) override {
    ModifierParametre(NoPlaceDemiJourneeAbsence, {}, A);
  }

 protected:
  // AIndices holds as many subscripts as the parameter has dimensions: none for a scalar, one for
  // most arrays, two for JoursLibres.
  TypeValeurParametre LireChamp(int32_t ANumero, const int32_t* AIndices) const override;
  void EcrireChamp(int32_t ANumero, const int32_t* AIndices,
                   const TypeValeurParametre& AValeur) override;
  // Writes and reads FDerivees as one sequence of twelve values. The two methods must change
  // together, or a snapshot would be read back shifted.
  void SerialiserDerivees(IFormatter* AFormatter, TCustomFormatSerialisation* AFormat) override;
  void DeserialiserDerivees(IFormatter* AFormatter, TCustomFormatSerialisation* AFormat) override;

  uint32_t FPlacesParSequence = 0;
  uint32_t FSequencesParJour = 0;
  TypeDuree FDureeSequence;
  // 0 means not set; PremierJour refuses it, so methods that convert dates to day indexes throw
  // until a value from 1 to 7 is stored.
  uint32_t FPremierJourSemaine = 0;
  // Indexed from the first day of the week. Changing FPremierJourSemaine alone therefore moves the
  // days off to other weekdays.
  TypeJoursOuvres FJoursOuvres{};
  bool FActivationDemiPension = false;
  bool FActivationRepartitionDemiPension = false;
  // Start of the break as a place in the day, counted from 0. It equals the number of places per
  // day when the day is continuous.
  uint32_t FDebutDemiPension = 0;
  // Exclusive end: a place equal to it already belongs to the afternoon in EstPlaceLibre.
  uint32_t FFinDemiPension = 0;
  // The four service arrays run in parallel: the same subscript, 0 to 3, describes the same
  // service in all of them.
  std::array<uint32_t, 4> FDebutServiceDemiPension{};
  std::array<uint32_t, 4> FFinServiceDemiPension{};
  std::array<uint32_t, 4> FEffectifServiceDemiPension{};
  std::array<bool, 4> FServiceDemiPensionActif{};
  // Indexed by rank among the worked days, in contrast to FJoursOuvres, which goes by day of the
  // week. Entries from JoursParSemaine on are not used for the set.
  std::array<bool, 7> FJoursConcernesDemiPension{};
  // When true, InitialiserDemiPension gives an empty break at the end of the day. It can also set
  // this flag itself when no break can be placed.
  bool FJourneeContinue = false;
  // First subscript the half-day, second the day.
  TypeDemiJoursLibres FJoursLibres{};
  bool FAvecHeuresPleinesApresMidi = false;
  bool FGrilleImposeeparKIV = false;
  // First place of the afternoon for EstDemiJourneeLibrePlace. By default it is the end of the
  // break, but it is stored separately and does not follow later changes of the break.
  uint32_t FPlaceDemiJourneeAbsence = 0;
  // Result of CalculerValeursDerivees. Day and place arithmetic reads it, so it must be
  // recalculated after a change to the counts, the length or the worked days.
  TypeDeriveesGrille FDerivees;
};

// The usable grid. Its methods combine the stored fields with FDerivees, so defaults or loaded
// values must be in place and the derived values calculated before the arithmetic is called.
class TParametresGrille : public _TParametresGrille {
 public:
  TS_CLASSE(TParametresGrille, _TParametresGrille)
  using _TParametresGrille::_TParametresGrille;

  // Builds the grid of the current country, then follows the same path as InitialiserDepuisGrille,
  // so both give the same defaults around the grid.
  void InitialiserValeursParDefaut() override;
  // Safe to repeat in effect: a second call on unchanged fields finds equal values and modifies
  // nothing.
  void CalculerValeursDerivees() override;
  // The defaults of a new base with the grid AGrille (plain assignment).
  void InitialiserDepuisGrille(const TypeParametresGrilleNouvelleBase& AGrille);
  // The default lunch break; ARetenterSiTropTard: a break that does not fit
  // in the day turns the day continuous.
  void InitialiserDemiPension(bool APremiereTentative = true);

  // Replaces the whole of AInfo. The values are those of the last calculation.
  void GetInfoGrilleCalcul(TypeInfoGrilleCalcul& AInfo) const;
  void GetParametresDemiPension(TypeInfosDemiPension& AInfos) const;
  // Copies the array, so the caller can change AJours without touching the grid.
  void GetJoursOuvresTableau(TypeJoursOuvres& AJours) const { AJours = FJoursOuvres; }
  void GetJoursLibresTableau(TypeDemiJoursLibres& AJours) const { AJours = FJoursLibres; }

  // Day-of-week numbers: 1 = Sunday .. 7 = Saturday; day indexes count from
  // the first day of the week.
  int32_t IndiceJourDeJourSemaine(int32_t AJourSemaine) const;
  // Expects an index from 0 to 6 and does not check it. Throws ERangeError when the first day of
  // the week is not set.
  int32_t JourSemaineDIndice(int32_t AIndice) const;
  int32_t IndiceJourDeDate(TDateTime ADate) const;
  // Combines the weekday of the date with the first day of the week, then looks up FJoursOuvres;
  // holidays play no part in it.
  bool EstJourOuvreDate(TDateTime ADate) const;
  // ERangeError when no day is worked and ANombre > 0.
  TDateTime AjouterJoursOuvres(TDateTime ADate, int32_t ANombre) const;
  // Returns ADate itself when it already falls on the first day of the week, and otherwise goes
  // back 1 to 6 days. The end of the week works the same way forwards.
  TDateTime DebutSemaineDeDate(TDateTime ADate) const;
  TDateTime FinSemaineDeDate(TDateTime ADate) const;
  // Returns -1 when no day is worked, so test the result before using it as a subscript. Monday to
  // Saturday worked gives 5.
  int32_t DernierIndiceJourOuvre() const;
  // ANombre minus the days not worked among indexes 1..ANombre.
  int32_t NombreJoursOuvresAvant(int32_t ANombre) const;
  // On a day off or an index outside 0 to 6, AOuvre is false and the result is -1.
  int32_t RangJourOuvre(int32_t AIndice, bool& AOuvre) const;
  // Does not report a day off: with only index 2 off, a date on that day gives 1, the same rank as
  // the day before. Use EstJourOuvreDate first where the difference matters.
  int32_t RangJourOuvreDeDate(TDateTime ADate) const;
  // When the rank does not exist the result is the number of worked days, not -1. With all seven
  // days worked that is 7, which is outside the day arrays.
  int32_t IndiceNiemeJourOuvre(int32_t ANieme) const;
  // A rank that does not exist still gives a weekday: with Monday to Saturday worked, rank 6 falls
  // back to index 6, which is Sunday (1).
  int32_t JourSemaineNiemeJourOuvre(int32_t ANieme) const;
  // Returns 0 when the first date is after the last; equal dates count as one day if it is worked.
  int32_t NombreJoursOuvresEntreDates(TDateTime APremiere, TDateTime ADerniere) const;
  // False outside the week and before the derived values exist.
  bool EstDemiJourneeLibrePlace(uint32_t APlace) const;
  // APlace is numbered from the start of the week with PlacesParJour places for each day, so with
  // 8 places per day, place 8 is the first one of day 1.
  bool EstPlaceLibre(uint32_t APlace) const;
  // A fractional number is accepted: 1.5 places of 30 minutes make 45 minutes. The result is zero
  // while the place length is not known.
  TypeDuree DureeDePlaces(double ANombre) const { return FDerivees.DureePlace * ANombre; }
  // Returns the largest int32_t when the place length is zero; adding to the result without
  // testing for this would overflow.
  int32_t NombrePlacesDansDuree(TypeDuree ADuree) const;
  // Bit i stands for the worked day of rank i, so convert with IndiceNiemeJourOuvre before
  // comparing with day indexes.
  TypeJoursSemaine JoursConcernesDemiPensionEnEnsemble() const;

 private:
  // The first day of the week, checked (1..7).
  int32_t PremierJour() const;
};

}  // namespace tessaron
