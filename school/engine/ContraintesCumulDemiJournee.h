// What a resource, or a pair of subjects of a class, may accumulate in one
// morning, one afternoon, the morning or the afternoon of a day, and one
// whole day. TContrainteCumulDemiJournee does the counting: its Initialiser
// gives every start place of the evaluated course, for every week, a margin
// per zone (four intermediate-value sets); each cousin adds its places to six
// cumuls per place (morning, afternoon, joker, day, joker-morning,
// joker-afternoon); its Finaliser subtracts the cumuls from the margins and
// forbids, with a diagnostic for the resource, the start places whose margin
// falls below its threshold. The subclasses choose the thresholds, the
// cousins that count and how much a course counts:
// - TContrainteMaxHeureRessource: the maximum hours of a teacher or a class;
// - TContraintePoidsPedagogiques: the pedagogical weights of a class;
// - TContrainteMaxHeuresMatiere: the maximum hours of a subject pair (a child
//   of TContrainteCoupleMatieres), with preference values;
// - TContrainteIncompatibiliteMatiere: two subjects in the same half-day or
//   day (a child of the pair), with preference values.
//
// A twin instance (ACumulerSemainesJumelles) compares a week and its twin in
// the fortnight together against the doubled maxima; it is not applicable to
// a substitute's evaluation.
//
// The course's counts at each start place are read from the context's half-
// day information (InfosDJ: the lunch constraint writes them), or computed
// for the grid when the day has none (CompteCoursALaPlace). The cumuls come
// from the thread's idle stack and go back at Finaliser, so a warm
// evaluation allocates nothing. Caller's thread only.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "school/engine/ContexteContraintes.h"
#include "school/engine/ContraintesCours.h"
#include "school/engine/Genants.h"
#include "school/engine/ServiceSco_RessourceCours_Direct.h"
#include "school/engine/ValeursIntermediaires.h"
#include "school/queries/people/RequetesContraintes.h"
#include "valeurs/Domaine.h"

namespace tessaron {

class TContrainteCoupleMatieres;
class TMasqueCours;

// The course's counts per half-day zone when it starts at slot ASlot of day
// AJour in week ASemaine: the context's DJEmpietees when the day has them,
// else the same counts computed from the day's DJAvant limits, the course's
// first and last occupied relative places AA..AC and its occupied places
// (one block unless ABlocs). The seam through which the lunch constraint's
// counts reach the cumulation.
void CompteCoursALaPlace(const TContexteContraintesCours& AContexte,
                         const TypeInfosDemiPension& AParametresDP, uint32_t AJour,
                         int32_t ASemaine, uint32_t ASlot, uint32_t AA, uint32_t AC,
                         const TypeEnsemblePlaces& AOccupees, bool ABlocs,
                         TypeDJEmpietees& AResultat);

// A cousin's counts in one day and week.
struct TypeCompteCousin {
  uint32_t Matin = 0;
  uint32_t Soir = 0;
  uint32_t Joker = 0;
  uint32_t Journee = 0;
  uint32_t JokerMatin = 0;
  uint32_t JokerSoir = 0;
  friend bool operator==(const TypeCompteCousin&, const TypeCompteCousin&) = default;
};

// The counts of a cousin at in-day place AT for AU places against the
// limits (FinMatin, DebutSoir) of its day and the grid's lunch break
// [ADebutDP, AFinDP), for the zones active.
TypeCompteCousin CompterCousin(uint32_t AT, uint32_t AU, const TypeLimitesDemiJournees& ALimites,
                               uint32_t ADebutDP, uint32_t AFinDP, bool AMatinActif,
                               bool ASoirActif);

class TContrainteCumulDemiJournee : public TContrainteIndirecteCours {
 public:
  // The six cumuls.
  enum TypeCumul : uint8_t {
    cuMatin,
    cuSoir,
    cuJoker,
    cuJournee,
    cuJokerMatin,
    cuJokerSoir,
    KNombreCumuls
  };
  // The four margins, in the slots of the intermediate values.
  enum TypeMarge : uint8_t { maMatin, maSoir, maMatinOuSoir, maJournee, KNombreMarges };

  ~TContrainteCumulDemiJournee() override;

  // The inherited rule; a twin instance is not applicable to a substitute's
  // evaluation.
  bool Applicable(const TypeDomaine& ADomaine) override;
  // The cumuls back to the idle stack, then the inherited Finaliser.
  void Finaliser(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override;
  // The inherited pass, the cousins kept for the twin cumuls' identity.
  void AppliquerSurCousins(std::span<const uint32_t> ACousins, TValeursPlaces& AValeursPlaces,
                           const TypeDomaine& ADomaine) override;

  bool CumulerSemainesJumelles() const { return FCumulerSemainesJumelles; }
  // The thresholds after InitialiserSeuils (doubled, or with the tolerance).
  int32_t SeuilMatin() const { return FSeuilMatin; }
  int32_t SeuilSoir() const { return FSeuilSoir; }
  int32_t SeuilJournee() const { return FSeuilJournee; }
  bool MatinActif() const { return FMatinActif; }
  bool SoirActif() const { return FSoirActif; }
  bool JourneeActive() const { return FJourneeActive; }
  // Between Initialiser and Finaliser; none otherwise.
  const TCumulParPlace* Cumul(TypeCumul ACumul) const { return FCumuls[ACumul].get(); }
  const TypeDomaine& DomaineRechercheJumelles() const { return FDomaineRechercheJumelles; }

 protected:
  // A parent that is a subject pair gives its subjects.
  TContrainteCumulDemiJournee(TBaseXiSco* ABase, const TypeDiagnostics& ADiagnostics,
                              TypeDiagnostic ADiagnosticPourViolation, TContrainte* AContrainteMere,
                              bool ACumulerSemainesJumelles);

  // The inherited Initialiser, the twin weeks and the six cumuls.
  void Initialiser(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override;

  // Thresholds and the margins of every start place over ADomaine; called
  // by each subclass's Initialiser.
  void InitialiserSeuils(int32_t ASeuilMatin, int32_t ASeuilSoir, bool ATolerance,
                         const TypeDomaine& ADomaine, int32_t ASeuilJournee);
  // Adds the current cousin over the weeks of ADomaine.
  void CumulerCousin(const TypeDomaine& ADomaine, TValeursPlaces& AValeursPlaces);
  // Subtracts the cumuls from the margins; called by each subclass's
  // Finaliser before the base's.
  void AppliquerCumuls(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine,
                       TypeGenreDiagnostic AGenre, TypeDiagnostic ADiagMatinOuSoir,
                       TypeDiagnostic ADiagSoir, TypeDiagnostic ADiagMatin,
                       TypeDiagnostic ADiagJournee);
  // The range a start's decrement sets on the violable side.
  struct TPlageApres {
    uint32_t Debut = 0, Fin = 0;
    TypePlageViolation Plage = pvInvalide;
    uint32_t FinMatin = 0, DebutSoir = 0;
  };
  // The per-start decrements of the day's weeks ASemaines that have limits
  // after placing (the lunch days), all weeks at each start together: the
  // same values and forbids as one week after the other, for the grouped
  // decrements and forbids only. Returns the last week whose walk set a
  // range, with that range in ADernierePlage, when it comes after
  // ADerniereAvant (the last week with a range before the course); 0
  // otherwise.
  int32_t DecrementerApresSurSemaines(TValeursPlaces& AValeursPlaces, uint32_t AJour,
                                      uint64_t ASemaines, const TCumulParPlace& AMatin,
                                      const TCumulParPlace& ASoir, const TCumulParPlace& AJoker,
                                      const TCumulParPlace& AJokerMatin,
                                      const TCumulParPlace& AJokerSoir,
                                      const TypeInfosDemiPension& ADP, TypeDiagnostic ADiagMatin,
                                      TypeDiagnostic ADiagSoir, TypeDiagnostic ADiagMatinOuSoir,
                                      int32_t ADerniereAvant, TPlageApres& ADernierePlage);
  // The morning and afternoon ranges of the limits before the course (a
  // morning ending at AFinMatin, an afternoon from ADebutSoir), the weeks
  // of ASemaines walked together.
  void DecrementerPlagesAvant(const TypeDomaine& ASemaines, uint32_t P, uint32_t Q,
                              uint32_t AFinMatin, uint32_t ADebutSoir, uint32_t ADuree,
                              const TMasqueCours* AMasque, const TCumulParPlace& AMatin,
                              const TCumulParPlace& ASoir, TypeDiagnostic ADiagMatin,
                              TypeDiagnostic ADiagSoir, TypeGenreDiagnostic AGenre);

  // What the course charges from its counts at one start place (default: a
  // copy).
  virtual void ContributionCoursAEvaluer(int32_t ASemaine, const TypeDJEmpietees& ACompte,
                                         TypeDJEmpietees& AResultat);
  // ContributionCoursAEvaluer answers the same in both weeks for any counts
  // (default: true). A subclass whose contribution reads week data of its
  // own compares them here: InitialiserSeuils computes the margins once for
  // weeks whose inputs are equal.
  virtual bool ContributionsSemainesEgales(int32_t ASemaineA, int32_t ASemaineB) const;
  // What the cousin charges in week ASemaine of day AJour (default: its
  // counts); the subject subclasses add preference values here.
  virtual void ContributionCousin(TValeursPlaces& AValeursPlaces, uint32_t AJour, int32_t ASemaine,
                                  const TypeLimitesDemiJournees& ALimites,
                                  TypeCompteCousin& ACompte);

  // The course's first and last occupied places in the week (false when it
  // has none) and its occupied places.
  bool PlacesDuCours(int32_t ASemaine, uint32_t& AA, uint32_t& AC,
                     TypeEnsemblePlaces* AOccupees) const;
  // The preference value AValeur on week ASemaine for the start places
  // whose course meets [ADebut, AFin] (AAvecDuree) or of that range, clipped
  // to the day of ADebut; nothing for an empty range.
  void Preferer(TValeursPlaces& AValeursPlaces, int32_t ASemaine, int64_t ADebut, int64_t AFin,
                int32_t AValeur, bool AAvecDuree, uint32_t AJour) const;

  // The twin cumuls a plain instance builds for the twin instance of the
  // same pass (both share it; see TContrainteMaxHeureRessource::Partager).
  struct TypeCumulsPartages;
  // Between Initialiser and Finaliser: the plain instance builds the twin
  // cumuls; the twin instance took them and counts no cousin itself.
  bool ConstruitCumulsJumelles() const { return FConstruitJumelles; }
  bool CumulsJumellesRecus() const { return FCumulsRecus; }

  bool FCumulerSemainesJumelles;
  std::shared_ptr<TypeCumulsPartages> FPartage;
  uint32_t FMatiere1 = 0;
  uint32_t FMatiere2 = 0;
  TContrainteCoupleMatieres* FCouple = nullptr;

 private:
  void RendreCumuls();
  // The plain instance's twin cumuls made ready, or the twin instance's
  // taken when the plain one completed them for this very pass.
  void PreparerCumulsPartages(const TypeDomaine& ADomaine);
  void DecrementerPlace(TValeursPlaces& AValeursPlaces, TypeMarge AMarge, int32_t ASemaine,
                        uint32_t APlace, int32_t AValeur, TypeDiagnostic ACause,
                        TypeGenreDiagnostic AGenre, const TGenants& AGenants);

  std::array<std::unique_ptr<TCumulParPlace>, KNombreCumuls> FCumuls;
  std::span<const uint32_t> FCousinsPasse;
  bool FConstruitJumelles = false;
  bool FCumulsRecus = false;
  TypeJumellesCalculateur FJumelles{};
  TypeDomaine FDomaineRechercheJumelles;
  int32_t FSeuilMatin = 0, FSeuilSoir = 0, FSeuilJournee = 0;
  bool FMatinActif = false, FSoirActif = false, FJourneeActive = false;
  bool FBlocs = false;  // the course counted in blocks (heterogeneous father)
  // Per week, what DecrementerApresSurSemaines reads of the day; reused.
  struct TSemaineApres {
    TypeLimitesDemiJournees Avant;
    std::span<const TypeLimitesDemiJournees> Apres;
    std::span<const TypeDJEmpietees> Empietees;
    uint32_t A = 0, C = 0;
    bool OccupeesLues = false;
    TypeEnsemblePlaces Occupees;
    int32_t Derniere = -1;  // 3 * start + margin of its last range, -1: none
  };
  std::array<TSemaineApres, 53> FSemainesApres{};
  // Per cumul, the current cousin's weekly contributions (weeks 1..52 at most).
  std::array<std::array<TCumulParPlace::TypeApport, 52>, KNombreCumuls> FApports{};
};

// The maximum hours of a teacher or a class per morning, afternoon and day.
class TContrainteMaxHeureRessource : public TContrainteCumulDemiJournee {
 public:
  TContrainteMaxHeureRessource(TBaseXiSco* ABase, const TypeDiagnostics& ADiagnostics,
                               TypeDiagnostic ADiagnosticPourViolation = DiagAucun,
                               TContrainte* AContrainteMere = nullptr,
                               bool ACumulerSemainesJumelles = false);

  // The base rule, a teacher or a class with a maximum for the day, the
  // morning or the afternoon.
  bool Applicable(const TypeDomaine& ADomaine) override;
  void Initialiser(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override;
  // The cousin counts when it is, over ADomaine, a course of the resource
  // itself.
  void Appliquer(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override;
  void Finaliser(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override;

  // The half-sequence tolerance: not for a substitute, nor when the
  // strict-fortnight option of the resource's kind (teachers' for a
  // teacher, classes' for a class) is set.
  static bool AvecTolerance(const TypeOptionsCalculQuinzaines& AOptions, TypeGenreRessource AGenre,
                            bool APourSubstitut);
  // The plain instance ASimple builds, while it walks the cousins, the
  // cumuls of the twin instance AJumelle of the same set (both count the
  // same cousins the same way): AJumelle's pass takes them and counts no
  // cousin when it comes in the same resource pass, over the same weeks and
  // cousins, after ASimple's completed; otherwise it counts its own. Not
  // for a substitute's evaluation, nor while decrements are traced.
  static void Partager(TContrainteMaxHeureRessource& ASimple,
                       TContrainteMaxHeureRessource& AJumelle);

 protected:
  bool CousinDeLaRessource(const TypeDomaine& ADomaine) const;
  TypeContraintesRessource FContraintes;
};

// The pedagogical weights of a class or a class part.
class TContraintePoidsPedagogiques : public TContrainteCumulDemiJournee {
 public:
  TContraintePoidsPedagogiques(TBaseXiSco* ABase, const TypeDiagnostics& ADiagnostics,
                               TypeDiagnostic ADiagnosticPourViolation = DiagAucun,
                               TContrainte* AContrainteMere = nullptr,
                               bool ACumulerSemainesJumelles = false);

  // The base rule, a class or a class part, and a weight limit above 0.
  bool Applicable(const TypeDomaine& ADomaine) override;
  void Initialiser(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override;
  void Appliquer(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override;
  void Finaliser(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override;

  // The weight of the course's relative place in the week (Initialiser to
  // Finaliser).
  int32_t PoidsPlace(int32_t ASemaine, uint32_t APlace) const;

 protected:
  void ContributionCoursAEvaluer(int32_t ASemaine, const TypeDJEmpietees& ACompte,
                                 TypeDJEmpietees& AResultat) override;
  // The weights of the course's places in both weeks.
  bool ContributionsSemainesEgales(int32_t ASemaineA, int32_t ASemaineB) const override;
  void ContributionCousin(TValeursPlaces& AValeursPlaces, uint32_t AJour, int32_t ASemaine,
                          const TypeLimitesDemiJournees& ALimites,
                          TypeCompteCousin& ACompte) override;

 private:
  int32_t Poids(uint32_t ACours) const;
  int32_t Somme(int32_t ASemaine, int64_t ADebut, int64_t AFin) const;

  // Weeks 1..52, FDuree weights each.
  std::vector<int32_t> FMasquePoidsCoursAEvaluer;
  uint32_t FDuree = 0;
  // The weight of the current cousin, read once per cousin.
  int32_t FPoidsCousin = 1;
};

// The maximum hours of a subject pair per half-day and day.
class TContrainteMaxHeuresMatiere : public TContrainteCumulDemiJournee {
 public:
  TContrainteMaxHeuresMatiere(TBaseXiSco* ABase, const TypeDiagnostics& ADiagnostics,
                              TypeDiagnostic ADiagnosticPourViolation,
                              TContrainteCoupleMatieres* AContrainteMere,
                              bool ACumulerSemainesJumelles);

  void Initialiser(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override;
  // A cousin of one of the pair's subjects, over the standard link's days.
  void Appliquer(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override;
  void Finaliser(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override;
  // The inherited range, then the pair's record behind it.
  void PlagerViolation(uint32_t ADebutComplicite, uint32_t AFinComplicite,
                       TypePlageViolation APlage, uint32_t AFinMatin, uint32_t ADebutSoir) override;

 protected:
  void ContributionCoursAEvaluer(int32_t ASemaine, const TypeDJEmpietees& ACompte,
                                 TypeDJEmpietees& AResultat) override;
  // The pair's presence in both weeks.
  bool ContributionsSemainesEgales(int32_t ASemaineA, int32_t ASemaineB) const override;
  void ContributionCousin(TValeursPlaces& AValeursPlaces, uint32_t AJour, int32_t ASemaine,
                          const TypeLimitesDemiJournees& ALimites,
                          TypeCompteCousin& ACompte) override;

 private:
  int32_t FPoidsRegroupement = 0;
};

// Two subjects of a pair in the same half-day or day.
class TContrainteIncompatibiliteMatiere : public TContrainteCumulDemiJournee {
 public:
  TContrainteIncompatibiliteMatiere(TBaseXiSco* ABase, const TypeDiagnostics& ADiagnostics,
                                    TypeDiagnostic ADiagnosticPourViolation,
                                    TContrainteCoupleMatieres* AContrainteMere,
                                    bool ACumulerSemainesJumelles = false);

  void Initialiser(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override;
  void Appliquer(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override;
  void Finaliser(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override;
  void PlagerViolation(uint32_t ADebutComplicite, uint32_t AFinComplicite,
                       TypePlageViolation APlage, uint32_t AFinMatin, uint32_t ADebutSoir) override;

 protected:
  void ContributionCoursAEvaluer(int32_t ASemaine, const TypeDJEmpietees& ACompte,
                                 TypeDJEmpietees& AResultat) override;
  // The pair's presence in both weeks.
  bool ContributionsSemainesEgales(int32_t ASemaineA, int32_t ASemaineB) const override;
  void ContributionCousin(TValeursPlaces& AValeursPlaces, uint32_t AJour, int32_t ASemaine,
                          const TypeLimitesDemiJournees& ALimites,
                          TypeCompteCousin& ACompte) override;

 private:
  bool FMat1DansCousin = false;
  bool FMat2DansCousin = false;
  int32_t FPoidsRegroupement = 0;
};

}  // namespace tessaron
