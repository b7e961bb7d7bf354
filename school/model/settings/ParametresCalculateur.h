// The settings of the automatic timetable calculation and of its
// optimisation: criteria weights, fortnight rules, meeting grouping, days to
// ignore, relaxations per constraint kind with their thresholds, the bounds
// of multi-calculation runs, optimisation priorities and the diagnostics not
// to apply. The set stores them for the constraint engine and computes
// nothing. Stored block "CALC", 361 bytes. Also the diagnostics of the
// constraint engine and the number forms of the option sets.
#pragma once

#include <array>
#include <cstdint>

#include "school/model/settings/ParametresDecrits.h"
#include "school/model/settings/ParametresGrille.h"
#include "school/model/settings/ParametresSelonPays.h"
#include "valeurs/MethodesSetOf.h"

namespace tessaron {

// The criteria weighted by OptionsCalcul (TypeOptions is indexed by them).
enum class TypeGenreOption : uint8_t {
  // The values 0..10 are positions in FOptionsCalcul and also the indices of the recorded
  // OptionsCalcul parameter, so reordering them would attach existing weights to other criteria.
  Esthetique,
  Regroupement,
  TrouProf,
  TrouClasse,
  // Position 4. InitialiserSelonPays sets this weight to 0 after copying the country's table, so
  // the country's own value for it has no effect.
  DemiHeureStupide,
  JourneeLibre,
  VoeuRessource,
  VoeuCours,
  RegroupementMatiere,
  CoursImpair,
  // The last value, 10. A criterion added after it also needs the 11 of CGenreOptionCalc raised
  // and a longer TypeOptions.
  TrouQuinzaine
};
// Lists the enumerators a second time, in the order of their declaration. A new one has to be
// added in both places.
TS_DECRIRE_ENUM(TypeGenreOption, Esthetique, Regroupement, TrouProf, TrouClasse, DemiHeureStupide,
                JourneeLibre, VoeuRessource, VoeuCours, RegroupementMatiere, CoursImpair,
                TrouQuinzaine)

enum TypeOptionCalculQuinzaines : uint8_t {
  // Members of a set that is recorded as a Cardinal. The mask from
  // TMethodesOptionsCalculQuinzaines is the upper limit of the recorded number, so it bounds what
  // the description accepts.
  oqRepartirQuinzaineMemeMatiere,
  oqMaxHoraireMatiereStrictChaqueQuinzaine,
  oqMaxHoraireProfStrictChaqueQuinzaine,
  oqMaxHoraireClasseStrictChaqueQuinzaine
};
TS_DECRIRE_ENUM(TypeOptionCalculQuinzaines, oqRepartirQuinzaineMemeMatiere,
                oqMaxHoraireMatiereStrictChaqueQuinzaine, oqMaxHoraireProfStrictChaqueQuinzaine,
                oqMaxHoraireClasseStrictChaqueQuinzaine)
using TypeOptionsCalculQuinzaines = TypeEnsembleDe<TypeOptionCalculQuinzaines>;

// Also recorded as a Cardinal through its set. InitialiserSelonPays starts a new base with
// rrResponsables alone.
enum TypeGenreRegroupementRencontre : uint8_t { rrProfs, rrResponsables };
TS_DECRIRE_ENUM(TypeGenreRegroupementRencontre, rrProfs, rrResponsables)
using TypeRegroupementRencontre = TypeEnsembleDe<TypeGenreRegroupementRencontre>;

// The diagnostics of the constraint engine, in their stored order.
enum TypeDiagnostic : uint8_t {
  // Value 0. It counts as a member in the range of TypeDiagnostics, which starts at 0.
  DiagAucun,
  DiagVoeuCours,
  DiagVoeuRessource,
  DiagRepartitionQuinzaine,
  DiagMaximumHoraireRessourceJourneeAB,
  DiagMaximumHoraireRessourceMatinAB,
  DiagMaximumHoraireRessourceSoirAB,
  DiagMaximumHoraireRessourceMatinOuSoirAB,
  DiagMaximumHoraireRessourceJourneeQ,
  DiagMaximumHoraireRessourceMatinQ,
  DiagMaximumHoraireRessourceSoirQ,
  DiagMaximumHoraireRessourceMatinOuSoirQ,
  DiagPlageHoraireGarantie,
  DiagDemiJourneeTravaillee,
  DiagSuccessionMatiere,
  DiagMatieresIncompatiblesJournee,
  DiagMatieresIncompatiblesMatin,
  DiagMatieresIncompatiblesSoir,
  DiagMatieresIncompatiblesMatinOuSoir,
  DiagMatieresIncompatiblesDeuxJours,
  // Value 20, yet bit 4 in the stored number of diagnostics not to apply. Storage follows
  // KDiagnosticsStockes, not these values.
  DiagRecreation,
  DiagMaximumHoraireMatiereJourneeAB,
  DiagMaximumHoraireMatiereMatinAB,
  DiagMaximumHoraireMatiereSoirAB,
  DiagMaximumHoraireMatiereMatinOuSoirAB,
  DiagMaximumHoraireMatiereJourneeQ,
  DiagMaximumHoraireMatiereMatinQ,
  DiagMaximumHoraireMatiereSoirQ,
  DiagMaximumHoraireMatiereMatinOuSoirQ,
  // This value and the next three, 29 to 32, take bits 0 to 3 of the stored number, in the same
  // order.
  DiagIndisponibiliteSoupleClasse,
  DiagIndisponibiliteSoupleProf,
  DiagIndisponibiliteSoupleSalle,
  DiagIndisponibiliteSoupleCours,
  DiagPoidsPedagogiquesJournee,
  DiagPoidsPedagogiquesMatin,
  DiagPoidsPedagogiquesSoir,
  DiagPoidsPedagogiquesMatinOuSoir,
  DiagSitesIncompatiblesHeureTransition,
  DiagSitesIncompatiblesDureeTrajet,
  DiagSitesIncompatiblesNbTransitionsJour,
  DiagDemiPensionPasDeService,
  DiagDemiPensionMaximaDepasses,
  DiagIndisponibiliteCours,
  DiagChoixSemaineCours,
  DiagIndisponibiliteDureRessource,
  DiagPicOccupation,
  DiagOccupeCoursPrioritaire,
  DiagOccupe,
  DiagOrdreHebdo,
  DiagOccupeVerrouilleDure,
  DiagProblemeSurSalle,
  DiagPeriodeCloturee,
  DiagIndisponibiliteEtablissement,
  DiagHorsGrille,
  DiagJoursEcourtesGarantis,
  DiagAbsenceRessource,
  DiagRemplacementHorsTrou,
  DiagRemplacementHorsJourneePresence,
  DiagRemplacementHorsDemiJourneePresence,
  DiagRemplacementHorsPriorite1,
  DiagRemplacementHorsPriorite2,
  DiagJourFerie,
  DiagPresenceConseil,
  DiagEnchainementImposeJournee,
  DiagEnchainementImposeDemiJournee,
  DiagChangementSemaineGAEV,
  DiagSitesIncompatiblesNbTransitionsHebdo,
  DiagRemplacementHorsMemeSitePresence,
  DiagConseilOccupeOO,
  DiagConseilOccupeOOVerrou,
  DiagConseilOccupeOF,
  DiagConseilOccupeFO,
  DiagConseilOccupeFF
};
// More members than an Int64 has bits, so a full TypeDiagnostics could not be recorded one bit per
// member. The stored form covers five of them.
inline constexpr int32_t KNombreDiagnostics = 73;
// Stops the build when a diagnostic is added or removed without updating the count, which also
// sets the upper limit of TypeDiagnostics.
static_assert(DiagConseilOccupeFF + 1 == KNombreDiagnostics);
using TypeDiagnostics = TEnsemble<TypeDiagnostic, 0, KNombreDiagnostics - 1>;

// The values 0 and 1 select the row of FChoixOptim. A third kind would need a longer array and a
// larger count in CTypeOptimCalc.
enum TypeTypeOptim : uint8_t { ttoProfs, ttoClasses };
TS_DECRIRE_ENUM(TypeTypeOptim, ttoProfs, ttoClasses)
// 1..3.
using TypeOrdreOptim = int32_t;
// tcoDJLibres is 0, so it is what a zeroed FChoixOptim contains. tcoAucun must stay last, because
// the description uses it as the upper limit of accepted values.
enum TypeChoixOptim : uint8_t { tcoDJLibres, tcoTrous, tcoIsoles, tcoAucun };
TS_DECRIRE_ENUM(TypeChoixOptim, tcoDJLibres, tcoTrous, tcoIsoles, tcoAucun)
using TypePrioritesOptimisation = std::array<TypeChoixOptim, 3>;

// Each value is the position of one constraint kind in four parallel arrays: active flag, number
// of violations and two thresholds. The same position in all four describes the same relaxation.
enum TypeGenreAssouplissement : uint8_t {
  aspMaxHoraireProf,
  aspMaxHoraireClasse,
  aspPlageLibreGarantie,
  aspDemiJourneesTravailleesProf,
  aspDemiJourneesTravailleesClasse,
  aspSuccessionMatiere,
  aspMatieresIncompatiblesJournees,
  aspMaxHoraireMatiereAB,
  aspPoidsPedagogiqueJournee,
  aspJoursEcourtesGarantisProf,
  // The last value, 10. KNombreAssouplissements is kept by hand, and an enumerator added here
  // without raising it would index past the end of the four arrays.
  aspJoursEcourtesGarantisClasse
};
TS_DECRIRE_ENUM(TypeGenreAssouplissement, aspMaxHoraireProf, aspMaxHoraireClasse,
                aspPlageLibreGarantie, aspDemiJourneesTravailleesProf,
                aspDemiJourneesTravailleesClasse, aspSuccessionMatiere,
                aspMatieresIncompatiblesJournees, aspMaxHoraireMatiereAB,
                aspPoidsPedagogiqueJournee, aspJoursEcourtesGarantisProf,
                aspJoursEcourtesGarantisClasse)
inline constexpr int32_t KNombreAssouplissements = 11;

// 1..9.
using TypeOrdreCriteresMultiCalcul = int32_t;
// Sizes the three bounds arrays and gives the count of CCritereMultiCalc. Criteria are counted
// from 1, so criterion 1 is in slot 0 and criterion 9 in slot 8.
inline constexpr int32_t KNombreCriteresMultiCalcul = 9;

using TMethodesOptionsCalculQuinzaines = TMethodesSetOf<TypeOptionCalculQuinzaines>;
using TMethodesRegroupementRencontre = TMethodesSetOf<TypeGenreRegroupementRencontre>;

// The working-day ranks 0..6 of TypeJoursSemaine as a Cardinal (mask 127).
struct TMethodesJoursSemaine {
  // Seven bits, one per rank: 127 is 2 to the power 7, minus 1.
  static constexpr uint32_t Masque() { return 127; }
  // Reports stray bits, where the two conversions below drop them without notice: 127 is accepted
  // and 128 is not.
  static constexpr bool CheckValue(uint32_t AValeur) { return (AValeur & ~Masque()) == 0; }
  // Rank n is bit n, so ranks 0 and 2 give 1 + 4 = 5. Anything above bit 6 is removed.
  static constexpr uint32_t EnsembleEnCardinal(TypeJoursSemaine AJours) {
    return AJours & Masque();
  }
  // Masks before the cast, so a number such as 130 (128 + 2) becomes the single rank 1.
  static constexpr TypeJoursSemaine CardinalEnEnsemble(uint32_t AValeur) {
    return static_cast<TypeJoursSemaine>(AValeur & Masque());
  }
};

// The diagnostics that the calculation may be told not to apply, as an
// Int64: bit 0 DiagIndisponibiliteSoupleClasse, 1 ...Prof, 2 ...Salle,
// 3 ...Cours, 4 DiagRecreation. The other members have no bit.
struct TMethodesDiagnosticsANePasAppliquer {
  // One bit for each entry of KDiagnosticsStockes. The two have to grow together: both conversions
  // apply this mask, so an entry beyond it would be neither written nor read.
  static constexpr int64_t Masque() { return 31; }
  // Accepts any set. Members without a bit are left out and not reported.
  static int64_t EnsembleEnInt64(const TypeDiagnostics& AEnsemble);
  // Accepts any number, including a negative one, and uses its five low bits.
  static TypeDiagnostics Int64EnEnsemble(int64_t AValeur);
  // For callers that want to refuse a number instead of trimming it: 31 passes, while 32 and -1 do
  // not.
  static constexpr bool CheckValue(int64_t AValeur) { return (AValeur & ~Masque()) == 0; }
  // AEnsemble without the members that have no bit.
  static TypeDiagnostics Stockables(const TypeDiagnostics& AEnsemble) {
    // The round trip through the number does the filtering, so the result always matches what a
    // save and reload would give. DiagIndisponibiliteSoupleSalle with DiagOccupe becomes 4, then
    // DiagIndisponibiliteSoupleSalle alone. Applying it twice changes nothing more.
    return Int64EnEnsemble(EnsembleEnInt64(AEnsemble));
  }
};

// The read side of the settings, for code that consults them without changing them. Sets and
// enumerations appear here in their typed form; the number forms stay between the class and its
// description.
struct IParametresCalculateur : public virtual IInterface {
  TS_INTERFACE(IParametresCalculateur, "{C4CECEF0-3E21-47FB-8C92-C289A1380115}");
  virtual bool GetRegrouperAutourDemiPension() const = 0;
  virtual TypeOptionsCalculQuinzaines GetOptionsCalculQuinzaines() const = 0;
  virtual bool GetRepartitionServicesDP() const = 0;
  virtual TypeRegroupementRencontre GetRegroupementRencontres() const = 0;
  virtual TypeJoursSemaine GetJourneesAIgnorer() const = 0;
  virtual uint32_t GetMaxContraintesParRessource() const = 0;
  virtual TypeDiagnostics GetIndispANePasAppliquer() const = 0;
  virtual bool GetViolationsActives() const = 0;
  virtual bool GetEtalerCoursSurSemaineOptim() const = 0;
  virtual bool GetAutoriserDepassementSeuils() const = 0;
  // AOrdre is counted from 1, unlike the positions in the array behind it.
  virtual TypeChoixOptim GetChoixOptim(TypeTypeOptim ATypeOptim, TypeOrdreOptim AOrdre) const = 0;
  virtual int32_t GetInfosPoidsLimiteMatin() const = 0;
  virtual int32_t GetInfosPoidsLimiteJournee() const = 0;
  virtual int32_t GetInfosPoidsLimiteApMidi() const = 0;
  virtual bool GetAssouplissementActif(TypeGenreAssouplissement AGenre) const = 0;
  virtual int32_t GetAssouplissementNbViolations(TypeGenreAssouplissement AGenre) const = 0;
  virtual int32_t GetAssouplissementSeuil1(TypeGenreAssouplissement AGenre) const = 0;
  virtual int32_t GetAssouplissementSeuil2(TypeGenreAssouplissement AGenre) const = 0;
  virtual int32_t GetOptionsCalcul(TypeGenreOption AGenre) const = 0;
  // Start, end and step of one criterion are read by three separate calls with the same AGenre,
  // 1..9.
  virtual int32_t GetBornesMultiCalculDebut(TypeOrdreCriteresMultiCalcul AGenre) const = 0;
  virtual int32_t GetBornesMultiCalculFin(TypeOrdreCriteresMultiCalcul AGenre) const = 0;
  virtual int32_t GetBornesMultiCalculPas(TypeOrdreCriteresMultiCalcul AGenre) const = 0;
  virtual bool GetIncompatibiliteMatiere2jours() const = 0;
  // ChoixOptim[ATypeOptim, 1..3] in order.
  virtual void GetPrioritesOptimisation(TypeTypeOptim ATypeOptim,
                                        TypePrioritesOptimisation& APriorites) const = 0;
  // Copies all the weights in one call, for callers that would otherwise read them one criterion
  // at a time.
  virtual void GetOptionsCalculTableau(TypeOptions& AOptions) const = 0;
};

// Adds the setters to the read interface. The inheritance is virtual so that a class exposing both
// interfaces contains a single IParametresCalculateur.
struct IParametresCalculateurRW : public virtual IParametresCalculateur {
  TS_INTERFACE(IParametresCalculateurRW, "{F64E91F2-DAF4-42CB-A17A-1D5CC3640110}");
  virtual void SetRegrouperAutourDemiPension(bool A) = 0;
  virtual void SetOptionsCalculQuinzaines(const TypeOptionsCalculQuinzaines& A) = 0;
  virtual void SetRepartitionServicesDP(bool A) = 0;
  virtual void SetRegroupementRencontres(const TypeRegroupementRencontre& A) = 0;
  virtual void SetJourneesAIgnorer(TypeJoursSemaine A) = 0;
  virtual void SetMaxContraintesParRessource(uint32_t A) = 0;
  // Keeps the five members that have a bit (TMethodesDiagnosticsANePasAppliquer).
  virtual void SetIndispANePasAppliquer(const TypeDiagnostics& A) = 0;
  virtual void SetViolationsActives(bool A) = 0;
  virtual void SetEtalerCoursSurSemaineOptim(bool A) = 0;
  virtual void SetAutoriserDepassementSeuils(bool A) = 0;
  // The three orders of a type are set one by one. Nothing here prevents the same choice from
  // appearing at two orders.
  virtual void SetChoixOptim(TypeTypeOptim ATypeOptim, TypeOrdreOptim AOrdre, TypeChoixOptim A) = 0;
  virtual void SetInfosPoidsLimiteMatin(int32_t A) = 0;
  virtual void SetInfosPoidsLimiteJournee(int32_t A) = 0;
  virtual void SetInfosPoidsLimiteApMidi(int32_t A) = 0;
  virtual void SetAssouplissementActif(TypeGenreAssouplissement AGenre, bool A) = 0;
  virtual void SetAssouplissementNbViolations(TypeGenreAssouplissement AGenre, int32_t A) = 0;
  virtual void SetAssouplissementSeuil1(TypeGenreAssouplissement AGenre, int32_t A) = 0;
  virtual void SetAssouplissementSeuil2(TypeGenreAssouplissement AGenre, int32_t A) = 0;
  virtual void SetOptionsCalcul(TypeGenreOption AGenre, int32_t A) = 0;
  virtual void SetBornesMultiCalculDebut(TypeOrdreCriteresMultiCalcul AGenre, int32_t A) = 0;
  virtual void SetBornesMultiCalculFin(TypeOrdreCriteresMultiCalcul AGenre, int32_t A) = 0;
  virtual void SetBornesMultiCalculPas(TypeOrdreCriteresMultiCalcul AGenre, int32_t A) = 0;
  virtual void SetIncompatibiliteMatiere2jours(bool A) = 0;
};

// Holds the fields and links the typed accessors to the numbered parameters of TParametresDecrits.
// A setter passes a number, indices and a value to ModifierParametre, and EcrireChamp puts the
// value in its field; indexed getters go through LireParametre and LireChamp. Unindexed getters
// return the field directly, as they have no index to check. A new parameter needs a number, a row
// in CParametresCalculateur, a case in both switches and its accessors.
class TParametresCalculateur : public TParametresDecrits, public virtual IParametresCalculateurRW {
 public:
  TS_CLASSE(TParametresCalculateur, TParametresDecrits)
  TS_INTERFACES(IParametresCalculateur, IParametresCalculateurRW)

  // Parameter numbers, as recorded.
  enum : int32_t {
    // Numbering starts at 0 and goes on without gaps to 22. Since the numbers are recorded, a new
    // one belongs at the end: inserting one in the middle would shift the following numbers and
    // make old records point to other parameters.
    NoRegrouperAutourDemiPension = 0,
    NoOptionsCalculQuinzaines,
    NoRepartitionServicesDP,
    NoRegroupementRencontres,
    NoJourneesAIgnorer,
    NoMaxContraintesParRessource,
    NoIndispANePasAppliquer,
    NoViolationsActives,
    NoEtalerCoursSurSemaineOptim,
    NoAutoriserDepassementSeuils,
    // Number 10, the one parameter that takes two indices, the type and then the order. The others
    // take one or none.
    NoChoixOptim,
    NoInfosPoidsLimiteMatin,
    NoInfosPoidsLimiteJournee,
    NoInfosPoidsLimiteApMidi,
    NoAssouplissementActif,
    NoAssouplissementNbViolations,
    NoAssouplissementSeuil1,
    NoAssouplissementSeuil2,
    NoOptionsCalcul,
    NoBornesMultiCalculDebut,
    NoBornesMultiCalculFin,
    NoBornesMultiCalculPas,
    // Number 22, the last, and the last row of the description table.
    NoIncompatibiliteMatiere2jours
  };

  // Keeps AGrille, which outlives the set (not used by the set itself).
  explicit TParametresCalculateur(TParametresGrille* AGrille,
                                  bool ALibererSurDerniereReference = false)
      : TParametresDecrits(ALibererSurDerniereReference), FGrille(AGrille) {}

  // Static so that the description can be consulted without creating a set.
  static const TypeDescriptionJeu& DescriptionCalculateur();
  // Gives the base class the table through which it handles the parameters by number.
  const TypeDescriptionJeu& Description() const override { return DescriptionCalculateur(); }

  bool GetRegrouperAutourDemiPension() const override { return FRegrouperAutourDemiPension; }
  TypeOptionsCalculQuinzaines GetOptionsCalculQuinzaines() const override {
    return FOptionsCalculQuinzaines;
  }
  bool GetRepartitionServicesDP() const override { return FRepartitionServicesDP; }
  TypeRegroupementRencontre GetRegroupementRencontres() const override {
    return FRegroupementRencontres;
  }
  TypeJoursSemaine GetJourneesAIgnorer() const override { return FJourneesAIgnorer; }
  uint32_t GetMaxContraintesParRessource() const override { return FMaxContraintesParRessource; }
  // Returns the filtered set, so it can be smaller than the one last passed to
  // SetIndispANePasAppliquer.
  TypeDiagnostics GetIndispANePasAppliquer() const override { return FIndispANePasAppliquer; }
  bool GetViolationsActives() const override { return FViolationsActives; }
  bool GetEtalerCoursSurSemaineOptim() const override { return FEtalerCoursSurSemaineOptim; }
  bool GetAutoriserDepassementSeuils() const override { return FAutoriserDepassementSeuils; }
  // ERangeError outside ttoProfs..ttoClasses and 1..3.
  TypeChoixOptim GetChoixOptim(TypeTypeOptim ATypeOptim, TypeOrdreOptim AOrdre) const override;
  int32_t GetInfosPoidsLimiteMatin() const override { return FInfosPoidsLimiteMatin; }
  int32_t GetInfosPoidsLimiteJournee() const override { return FInfosPoidsLimiteJournee; }
  int32_t GetInfosPoidsLimiteApMidi() const override { return FInfosPoidsLimiteApMidi; }
  // Defined apart from the simple getters because AGenre has to be checked before it is used as a
  // position. This holds for all the indexed getters.
  bool GetAssouplissementActif(TypeGenreAssouplissement AGenre) const override;
  int32_t GetAssouplissementNbViolations(TypeGenreAssouplissement AGenre) const override;
  int32_t GetAssouplissementSeuil1(TypeGenreAssouplissement AGenre) const override;
  int32_t GetAssouplissementSeuil2(TypeGenreAssouplissement AGenre) const override;
  int32_t GetOptionsCalcul(TypeGenreOption AGenre) const override;
  // ERangeError outside 1..9.
  int32_t GetBornesMultiCalculDebut(TypeOrdreCriteresMultiCalcul AGenre) const override;
  int32_t GetBornesMultiCalculFin(TypeOrdreCriteresMultiCalcul AGenre) const override;
  int32_t GetBornesMultiCalculPas(TypeOrdreCriteresMultiCalcul AGenre) const override;
  bool GetIncompatibiliteMatiere2jours() const override { return FIncompatibiliteMatiere2jours; }
  // Fills the caller's array from three calls to GetChoixOptim, order 1 in slot 0.
  void GetPrioritesOptimisation(TypeTypeOptim ATypeOptim,
                                TypePrioritesOptimisation& APriorites) const override;
  // Copies the field itself. There is no index to check, so this does not go through
  // LireParametre.
  void GetOptionsCalculTableau(TypeOptions& AOptions) const override { AOptions = FOptionsCalcul; }

  // The empty braces mean that the parameter has no index. The field is not assigned here, which
  // keeps every typed change on the same path through ModifierParametre.
  void SetRegrouperAutourDemiPension(bool A) override {
    ModifierParametre(NoRegrouperAutourDemiPension, {}, A);
  }
  // Converts the set before handing it over, because EcrireChamp expects the uint32_t form and
  // converts it back.
  void SetOptionsCalculQuinzaines(const TypeOptionsCalculQuinzaines& A) override {
    ModifierParametre(NoOptionsCalculQuinzaines, {},
                      TMethodesOptionsCalculQuinzaines::EnsembleEnCardinal(A));
  }
  void SetRepartitionServicesDP(bool A) override {
    ModifierParametre(NoRepartitionServicesDP, {}, A);
  }
  void SetRegroupementRencontres(const TypeRegroupementRencontre& A) override {
    ModifierParametre(NoRegroupementRencontres, {},
                      TMethodesRegroupementRencontre::EnsembleEnCardinal(A));
  }
  // The conversion drops bits beyond rank 6 first, so the number handed over is always within the
  // 0..127 of the description.
  void SetJourneesAIgnorer(TypeJoursSemaine A) override {
    ModifierParametre(NoJourneesAIgnorer, {}, TMethodesJoursSemaine::EnsembleEnCardinal(A));
  }
  // The argument has to remain a uint32_t: the parameter is a Cardinal, and a signed value would
  // be stored as another alternative that EcrireChamp cannot extract.
  void SetMaxContraintesParRessource(uint32_t A) override {
    ModifierParametre(NoMaxContraintesParRessource, {}, A);
  }
  // The reduction to five members happens here, in the conversion, before the change is made. A
  // set containing none of them gives 0.
  void SetIndispANePasAppliquer(const TypeDiagnostics& A) override {
    ModifierParametre(NoIndispANePasAppliquer, {},
                      TMethodesDiagnosticsANePasAppliquer::EnsembleEnInt64(A));
  }
  void SetViolationsActives(bool A) override { ModifierParametre(NoViolationsActives, {}, A); }
  void SetEtalerCoursSurSemaineOptim(bool A) override {
    ModifierParametre(NoEtalerCoursSurSemaineOptim, {}, A);
  }
  void SetAutoriserDepassementSeuils(bool A) override {
    ModifierParametre(NoAutoriserDepassementSeuils, {}, A);
  }
  void SetChoixOptim(TypeTypeOptim ATypeOptim, TypeOrdreOptim AOrdre, TypeChoixOptim A) override;
  void SetInfosPoidsLimiteMatin(int32_t A) override {
    ModifierParametre(NoInfosPoidsLimiteMatin, {}, A);
  }
  void SetInfosPoidsLimiteJournee(int32_t A) override {
    ModifierParametre(NoInfosPoidsLimiteJournee, {}, A);
  }
  void SetInfosPoidsLimiteApMidi(int32_t A) override {
    ModifierParametre(NoInfosPoidsLimiteApMidi, {}, A);
  }
  // The enumerator is cast because indices are int32_t. The same position must be used with the
  // three setters below to describe one relaxation completely.
  void SetAssouplissementActif(TypeGenreAssouplissement AGenre, bool A) override {
    ModifierParametre(NoAssouplissementActif, {static_cast<int32_t>(AGenre)}, A);
  }
  void SetAssouplissementNbViolations(TypeGenreAssouplissement AGenre, int32_t A) override {
    ModifierParametre(NoAssouplissementNbViolations, {static_cast<int32_t>(AGenre)}, A);
  }
  void SetAssouplissementSeuil1(TypeGenreAssouplissement AGenre, int32_t A) override {
    ModifierParametre(NoAssouplissementSeuil1, {static_cast<int32_t>(AGenre)}, A);
  }
  void SetAssouplissementSeuil2(TypeGenreAssouplissement AGenre, int32_t A) override {
    ModifierParametre(NoAssouplissementSeuil2, {static_cast<int32_t>(AGenre)}, A);
  }
  // Changes a single weight. The whole table is replaced only by InitialiserSelonPays.
  void SetOptionsCalcul(TypeGenreOption AGenre, int32_t A) override {
    ModifierParametre(NoOptionsCalcul, {static_cast<int32_t>(AGenre)}, A);
  }
  // AGenre is the criterion, 1..9, not the slot. The subtraction of 1 is done before EcrireChamp
  // receives the position.
  void SetBornesMultiCalculDebut(TypeOrdreCriteresMultiCalcul AGenre, int32_t A) override;
  void SetBornesMultiCalculFin(TypeOrdreCriteresMultiCalcul AGenre, int32_t A) override;
  void SetBornesMultiCalculPas(TypeOrdreCriteresMultiCalcul AGenre, int32_t A) override;
  void SetIncompatibiliteMatiere2jours(bool A) override {
    ModifierParametre(NoIncompatibiliteMatiere2jours, {}, A);
  }

  // The defaults of a new base of this build's country (plain assignment).
  void InitialiserValeursParDefaut() override { InitialiserSelonPays(GetPaysDistribution()); }
  // Takes the country explicitly, so defaults can be set for one other than that returned by
  // GetPaysDistribution. It overwrites current values, so call it before restoring recorded
  // parameters, not after.
  void InitialiserSelonPays(TypePaysDistribution APays);
  // A recorded IndispANePasAppliquer keeps only the bits of the five
  // storable members; the others replay through the description.
  void RestaurerParametre(int32_t ANumero, const TDictionnaireParametres& AParametres) override;

  // Hands back the pointer given to the constructor. The caller does not become its owner.
  TParametresGrille* Grille() const { return FGrille; }

 protected:
  // AIndices holds positions counted from 0, one per index of the parameter. It is not read for a
  // parameter without indices.
  TypeValeurParametre LireChamp(int32_t ANumero, const int32_t* AIndices) const override;
  // AValeur must hold the alternative that matches the parameter's kind, otherwise std::get throws
  // and the field keeps its value.
  void EcrireChamp(int32_t ANumero, const int32_t* AIndices,
                   const TypeValeurParametre& AValeur) override;

 private:
  // A plain pointer that this class does not delete.
  TParametresGrille* FGrille;

  // The initialisers in this section give a freshly constructed set a defined state, but they are
  // not the defaults of a new base. Those come from InitialiserValeursParDefaut.
  bool FRegrouperAutourDemiPension = false;
  TypeOptionsCalculQuinzaines FOptionsCalculQuinzaines;
  // False after construction but true after InitialiserSelonPays, so the two states should not be
  // taken for one another.
  bool FRepartitionServicesDP = false;
  TypeRegroupementRencontre FRegroupementRencontres;
  // One bit per day rank; 0 means that no day is ignored.
  TypeJoursSemaine FJourneesAIgnorer = 0;
  uint32_t FMaxContraintesParRessource = 0;
  // Only the five storable members, so that memory and stored forms agree.
  TypeDiagnostics FIndispANePasAppliquer;
  bool FViolationsActives = false;
  bool FEtalerCoursSurSemaineOptim = false;
  bool FAutoriserDepassementSeuils = false;
  // [type][order - 1].
  std::array<std::array<TypeChoixOptim, 3>, 2> FChoixOptim{};
  int32_t FInfosPoidsLimiteMatin = 0;
  int32_t FInfosPoidsLimiteJournee = 0;
  int32_t FInfosPoidsLimiteApMidi = 0;
  // This array and the three after it are parallel and indexed by TypeGenreAssouplissement. A
  // count or threshold can be stored while the flag is false, as no setter links them.
  std::array<bool, KNombreAssouplissements> FAssouplissementActif{};
  std::array<int32_t, KNombreAssouplissements> FAssouplissementNbViolations{};
  std::array<int32_t, KNombreAssouplissements> FAssouplissementSeuil1{};
  std::array<int32_t, KNombreAssouplissements> FAssouplissementSeuil2{};
  // Indexed by TypeGenreOption from 0, so a criterion needs no shift, unlike the orders of the
  // arrays below.
  TypeOptions FOptionsCalcul{};
  // [order - 1].
  std::array<int32_t, KNombreCriteresMultiCalcul> FBornesMultiCalculDebut{};
  // Same slots as the array above: the end and step of criterion 4 are in slot 3, next to its
  // start.
  std::array<int32_t, KNombreCriteresMultiCalcul> FBornesMultiCalculFin{};
  std::array<int32_t, KNombreCriteresMultiCalcul> FBornesMultiCalculPas{};
  bool FIncompatibiliteMatiere2jours = false;
};

}  // namespace tessaron
