// The place values of one course evaluation: for each place of the weekly
// grid and each week, an integer value, the weeks in which the course may
// not start there (impossible), may only by relaxing a constraint
// (suspect), the causes written there per week and the courses in the way.
// Every constraint writes its verdict through two families: forbid
// (Interdire...) and increment (Incrementer...), on one place or on every
// start place whose course would cover a range (the start-place walk,
// MarcheDebuts.h). The course constraint set, the violation manager and the
// course services read the result.
//
// Values are a flat block of 56 integers per place (week w at index w);
// week sets are 64-bit words; the causes of a place are a mask of the 73
// causes and one week word per cause. The places written since the last
// Initialiser are remembered, so that emptying costs what was written, and a
// whole evaluation writes without allocating once the in-the-way lists have
// grown.
//
// Week values saturate: MaxInt at the top; -2147483647 means impossible and
// never changes under an increment; a decrement stops at -2147483646.
//
// Places and weeks are the callers' to keep within the grid and 1..52:
// debug builds assert in every elementary operation, release inner loops do
// not check. Entry points taking places from outside the engine check them
// with ControlerPlace. Caller's thread only.
#pragma once

#include <cassert>
#include <cstdint>
#include <utility>
#include <vector>

#include "foundation/noyau/Chaine.h"
#include "school/engine/Genants.h"
#include "school/engine/TypesEvaluation.h"
#include "school/model/settings/ParametresAnnee.h"
#include "school/model/settings/ParametresCalculateur.h"
#include "school/model/settings/ParametresGrille.h"
#include "valeurs/Domaine.h"

namespace tessaron {

class TBaseXiSco;
class TContexteContraintes;
class TDiagnostics;
class TMasqueCours;
class TTableauDomaine;
class TValeursIntermediaires;
class TViolable;

inline constexpr int32_t KValeurMax = 2147483647;          // MaxInt
inline constexpr int32_t KValeurImpossible = -2147483647;  // never changed by an increment
inline constexpr int32_t KValeurPlancher = -2147483646;    // the lowest an increment reaches

// The saturating increment of one week value: nothing for 0 or an impossible
// value; MaxInt at the top (not sticky), -2147483646 at the bottom.
constexpr int32_t IncrementSature(int32_t AValeur, int32_t AIncrement) {
  if (AIncrement == 0 || AValeur == KValeurImpossible) return AValeur;
  if (AIncrement > 0) return AValeur >= KValeurMax - AIncrement ? KValeurMax : AValeur + AIncrement;
  return AValeur <= KValeurImpossible - AIncrement ? KValeurPlancher : AValeur + AIncrement;
}

// One integer per place and week.
class TValeursHebdoParPlace {
 public:
  explicit TValeursHebdoParPlace(int32_t ANbPlaces);
  virtual ~TValeursHebdoParPlace() = default;
  TValeursHebdoParPlace(const TValeursHebdoParPlace&) = default;
  TValeursHebdoParPlace& operator=(const TValeursHebdoParPlace&) = default;

  int32_t NombrePlaces() const { return FNombrePlaces; }
  int32_t GetValeur(int32_t ASemaine, uint32_t APlace) const {
    return FValeurs[Case(ASemaine, APlace)];
  }
  // The 56 slots of a place, week w at index w (0 and 53..55 unused).
  const int32_t* ValeursPlace(uint32_t APlace) const { return Ligne(APlace); }
  virtual void SetValeurSurDomaine(const TypeDomaine& ADomaine, uint32_t APlace, int32_t AVal);
  virtual void SetValeur(int32_t ASemaine, uint32_t APlace, int32_t AVal);
  // Every place: AValeur in the weeks of ADomaine, 0 in the others.
  virtual void InitialiserValeurs(int32_t AValeur, const TypeDomaine& ADomaine);

  // The saturating increment; the domain form does nothing for 0 or an
  // empty domain.
  void IncrementerValeur(int32_t ASemaine, uint32_t APlace, int32_t AValeur) {
    int32_t& v = FValeurs[Case(ASemaine, APlace)];
    v = IncrementSature(v, AValeur);
    MarquerEcrite(APlace);
  }
  void IncrementerValeur(const TypeDomaine& ADomaine, uint32_t APlace, int32_t AValeur);

  // The mean (sticky saturating sum, stopped at an infinity, truncated
  // division), the minimum (MaxInt for an empty domain; a value below
  // -2147483646 at once) and the maximum (-2147483648 for an empty domain;
  // MaxInt at once) over the weeks of ADomaine.
  int32_t GetValeurMoyenneSurDomaine(const TypeDomaine& ADomaine, uint32_t APlace) const;
  int32_t GetValeurMinSurDomaine(const TypeDomaine& ADomaine, uint32_t APlace) const;
  int32_t GetValeurMaxSurDomaine(const TypeDomaine& ADomaine, uint32_t APlace) const;

  // Every value 0 (the places written).
  void Vider();

 protected:
  static constexpr size_t KPas = 56;  // weeks 1..52 at their own index

  size_t Case(int32_t ASemaine, uint32_t APlace) const {
    assert(APlace < uint32_t(FNombrePlaces) && "place within the grid");
    assert(ASemaine >= 1 && ASemaine <= 52 && "week 1..52");
    return size_t(APlace) * KPas + size_t(ASemaine);
  }
  int32_t* Ligne(uint32_t APlace) {
    assert(APlace < uint32_t(FNombrePlaces) && "place within the grid");
    return &FValeurs[size_t(APlace) * KPas];
  }
  const int32_t* Ligne(uint32_t APlace) const {
    assert(APlace < uint32_t(FNombrePlaces) && "place within the grid");
    return &FValeurs[size_t(APlace) * KPas];
  }
  void MarquerEcrite(uint32_t APlace) { FEcrites[APlace >> 6] |= uint64_t(1) << (APlace & 63); }
  // Another number of places, every value 0.
  void Redimensionner(int32_t ANbPlaces);
  // The values of every place of ASource (same number of places).
  void CopierValeurs(const TValeursHebdoParPlace& ASource);

  int32_t FNombrePlaces;
  std::vector<int32_t> FValeurs;
  std::vector<uint64_t> FEcrites;  // places whose values may differ from 0
};

// Values of the grid of a calculation, with the over-diagnosis switch.
class TValeursHebdoParPlacePlus : public TValeursHebdoParPlace {
 public:
  explicit TValeursHebdoParPlacePlus(const TypeInfoGrilleCalcul& AInfoBase)
      : TValeursHebdoParPlace(int32_t(AInfoBase.PlacesParSemaine)), FInfoBase(AInfoBase) {}

  const TypeInfoGrilleCalcul& InfoBase() const { return FInfoBase; }
  bool AvecSurdiagnostic() const { return FAvecSurdiagnostic; }

 protected:
  TypeInfoGrilleCalcul FInfoBase;
  bool FAvecSurdiagnostic = false;
};

// The arguments of an elementary operation: the increment or decrement, the
// two subjects of a subject constraint, the courses and the linked part in
// the way.
struct TypeArgsEtendus {
  int32_t Integer = 0;
  uint32_t Mat1 = 0;
  uint32_t Mat2 = 0;
  TGenants Genants;
  uint32_t PartieLieeGenante = 0;
};

// The evaluation the values belong to.
struct TypeCoursEvalue {
  uint32_t Numero = 0;       // 0: no valid evaluation
  uint32_t PlaceUnique = 0;  // PlacesParSemaine: every place evaluated
  uint32_t JourUnique = 0;
  TypeDomaine Domaine;
  TypeDiagnostics DiagnosticsNonAppliques;
};

class TValeursPlaces : public TValeursHebdoParPlacePlus {
 public:
  // For a model's grid: TValeursPlaces(AModele.InfoBase()).
  explicit TValeursPlaces(const TypeInfoGrilleCalcul& AInfosBase);
  ~TValeursPlaces() override;
  TValeursPlaces(const TValeursPlaces&) = delete;
  TValeursPlaces& operator=(const TValeursPlaces&) = delete;

  // --- Lifecycle.

  // For an evaluation of the context's course: everything emptied, the
  // stores and context set, over-diagnosis off (allowed when
  // AAvecSurDiagnostic), ADiagnostics initialised, then the starts whose
  // course would run past its day's end forbidden over ADomaine
  // (DiagHorsGrille).
  virtual void Initialiser(TContexteContraintes* AContexte, TDiagnostics* ADiagnostics,
                           TDiagnostics* ADiagsAssouplis, const TypeDomaine& ADomaine,
                           bool AAvecSurDiagnostic);
  void ActiverSurdiagnostic(bool AVal) { FAvecSurdiagnostic = AVal && FAvecSurdiagnosticSiActif; }
  // The context's course, single place and inactive diagnostics become the
  // evaluation's; the context is dropped.
  void ValiderSurContexte();
  void InvaliderSaufCours(uint32_t ANumeroCoursPlace) {
    if (CoursEvalue.Numero != ANumeroCoursPlace) CoursEvalue.Numero = 0;
  }
  bool EstValidePourCoursSurPlaceUnique(uint32_t ANumeroCoursAEvaluer, const TypeDomaine& ADomaine,
                                        const TypeDomaine& ADomaineCalculateur,
                                        const TypeDiagnostics& ADiagnosticsNonAppliques,
                                        uint32_t APlaceUnique) const;
  // Impossible and suspect weeks, causes, in-the-way lists, values, the
  // evaluation and the two counts; the just-tables emptied; the stores, the
  // context and the over-diagnosis flags stay.
  virtual void Copier(const TValeursPlaces& ASource);
  // At APlace only: the source's mean over ADomaine in its weeks, its
  // impossible and suspect weeks of ADomaine, all its causes and in-the-way
  // courses there; the two counts.
  void CopierValeursDe(const TValeursPlaces& ASource, const TypeDomaine& ADomaine, uint32_t APlace);
  // This class keeps no violable constraint.
  virtual void SetContrainteViolable(TViolable* AViolable);
  // The elementary forbids behave as this class's own (a derived class
  // whose overrides change nothing at the moment answers true).
  virtual bool InterdictionOrdinaire() const;
  TViolable* ContrainteViolable() const { return FContrainteViolable; }

  // The process's pool of intermediate values (ValeursIntermediaires.h):
  // an instance of this grid bound to these values, given back by
  // LibererValeursIntermediaires (which nils the caller's pointer).
  virtual TValeursIntermediaires* InstancierValeursIntermediaires();
  void LibererValeursIntermediaires(TValeursIntermediaires*& AVI);
  virtual void ViderValeursIntermediaires();

  // ERangeError naming the place when it is outside the grid: for entry
  // points that take places from outside the engine.
  void ControlerPlace(uint32_t APlace) const;

  // --- Forbid family. DiagAucun forbids nothing, except through
  // InterdireBrut. Week forms return whether something was forbidden, domain
  // forms the weeks forbidden.

  bool InterdirePlace(int32_t ASemaine, uint32_t APlace, TypeDiagnostic ACauseDiagno,
                      TypeGenreDiagnostic AGenreDiagno, bool AGererPlageBleue,
                      const TGenants& AGenants = {}, uint32_t APourMat1 = 0, uint32_t APourMat2 = 0,
                      uint32_t APartieLieeGenante = 0);
  TypeDomaine InterdirePlace(const TypeDomaine& ADomaine, uint32_t APlace,
                             TypeDiagnostic ACauseDiagno, TypeGenreDiagnostic AGenreDiagno,
                             bool AGererPlageBleue, const TGenants& AGenants = {},
                             uint32_t APourMat1 = 0, uint32_t APourMat2 = 0,
                             uint32_t APartieLieeGenante = 0);
  // For each week w of ASemaines, InterdirePlace(w, APlace, ACauseDiagno,
  // any genre, false, AChaine's view for w), in one call: the same tables,
  // causes and courses in the way (a week that one course of the chain
  // meets alone gives it to the single courses, one that several meet to
  // the collective ones). For the ordinary forbid without diagnostics or
  // forbid trace only (InterdictionSemainesGroupable).
  void InterdirePlaceSemaineParSemaine(uint64_t ASemaines, uint32_t APlace,
                                       TypeDiagnostic ACauseDiagno, const TGenant* AChaine);
  bool InterdictionSemainesGroupable() const;
  // Every start place covering ADebut..AFin (one day) for ADuree, within
  // the mask's weeks when there is a mask, less the weeks AExclus gives
  // each start (entry s - first place of the day; ignored under
  // over-diagnosis).
  bool Interdire(int32_t ASemaine, uint32_t ADebut, uint32_t AFin, uint32_t ADuree,
                 const TMasqueCours* AMasque, const TTableauDomaine* AExclus,
                 TypeDiagnostic ACauseDiagno, TypeGenreDiagnostic AGenreDiagno,
                 bool AGererPlageBleue, const TGenants& AGenants = {}, uint32_t APourMat1 = 0,
                 uint32_t APourMat2 = 0, uint32_t APartieLieeGenante = 0);
  TypeDomaine Interdire(const TypeDomaine& ADomaine, uint32_t ADebut, uint32_t AFin,
                        uint32_t ADuree, const TMasqueCours* AMasque,
                        const TTableauDomaine* AExclus, TypeDiagnostic ACauseDiagno,
                        TypeGenreDiagnostic AGenreDiagno, bool AGererPlageBleue,
                        const TGenants& AGenants = {}, uint32_t APourMat1 = 0,
                        uint32_t APourMat2 = 0, uint32_t APartieLieeGenante = 0);
  // Every start covering APlace; the blue range managed.
  bool InterdireSurPlace(int32_t ASemaine, uint32_t APlace, uint32_t ADuree,
                         const TMasqueCours* AMasque, TypeDiagnostic ACauseDiagno,
                         TypeGenreDiagnostic AGenreDiagno, const TGenants& AGenants = {});
  TypeDomaine InterdireSurPlace(const TypeDomaine& ADomaine, uint32_t APlace, uint32_t ADuree,
                                const TMasqueCours* AMasque, TypeDiagnostic ACauseDiagno,
                                TypeGenreDiagnostic AGenreDiagno, const TGenants& AGenants = {});
  // Straight to the elementary forbid, whatever the cause.
  TypeDomaine InterdireBrut(const TypeDomaine& ADomaine, uint32_t APlace,
                            TypeDiagnostic ACauseDiagno, TypeGenreDiagnostic AGenreDiagno,
                            const TypeArgsEtendus& AMatieres);
  // The range mask table's weeks at every start of the range but ADebut,
  // then the range in the diagnostics store. Needs a mask.
  void InterdireSurPlageCoursPermutable(const TypeDomaine& ADomaine, uint32_t ADebut, uint32_t AFin,
                                        uint32_t ADuree, const TMasqueCours& AMasque,
                                        TypeDiagnostic ACauseDiagno,
                                        TypeGenreDiagnostic AGenreDiagno);

  // --- Increment family: values grow or shrink, nothing becomes impossible.

  void IncrementerPlace(int32_t ASemaine, uint32_t APlace, int32_t AValeur,
                        TypeDiagnostic ACauseDiagno, TypeGenreDiagnostic AGenreDiagno);
  void IncrementerPlace(const TypeDomaine& ADomaine, uint32_t APlace, int32_t AValeur,
                        TypeDiagnostic ACauseDiagno, TypeGenreDiagnostic AGenreDiagno);
  void Incrementer(int32_t ASemaine, uint32_t ADebut, uint32_t AFin, uint32_t ADuree,
                   const TMasqueCours* AMasque, int32_t AValeur, const TTableauDomaine* AExclus,
                   TypeDiagnostic ACauseDiagno, TypeGenreDiagnostic AGenreDiagno);
  void Incrementer(const TypeDomaine& ADomaine, uint32_t ADebut, uint32_t AFin, uint32_t ADuree,
                   const TMasqueCours* AMasque, int32_t AValeur, const TTableauDomaine* AExclus,
                   TypeDiagnostic ACauseDiagno, TypeGenreDiagnostic AGenreDiagno);
  void IncrementerSurPlace(int32_t ASemaine, uint32_t APlace, uint32_t ADuree,
                           const TMasqueCours* AMasque, int32_t AValeur,
                           TypeDiagnostic ACauseDiagno, TypeGenreDiagnostic AGenreDiagno) {
    Incrementer(ASemaine, APlace, APlace, ADuree, AMasque, AValeur, nullptr, ACauseDiagno,
                AGenreDiagno);
  }
  void IncrementerSurPlace(const TypeDomaine& ADomaine, uint32_t APlace, uint32_t ADuree,
                           const TMasqueCours* AMasque, int32_t AValeur,
                           TypeDiagnostic ACauseDiagno, TypeGenreDiagnostic AGenreDiagno) {
    Incrementer(ADomaine, APlace, APlace, ADuree, AMasque, AValeur, nullptr, ACauseDiagno,
                AGenreDiagno);
  }

  // --- Elementary operations (the relaxing variant overrides the forbids).

  virtual bool InterdireElementaire(int32_t ASemaine, uint32_t APlace, const TypeArgsEtendus& AArgs,
                                    TypeGenreDiagnostic AGenreDiagno, TypeDiagnostic ACauseDiagno);
  virtual TypeDomaine InterdireElementaire(const TypeDomaine& ADomaine, uint32_t APlace,
                                           const TypeArgsEtendus& AArgs,
                                           TypeGenreDiagnostic AGenreDiagno,
                                           TypeDiagnostic ACauseDiagno);
  bool IncrementerElementaire(int32_t ASemaine, uint32_t APlace, const TypeArgsEtendus& AArgs,
                              TypeGenreDiagnostic AGenreDiagno, TypeDiagnostic ACauseDiagno);
  TypeDomaine IncrementerElementaire(const TypeDomaine& ADomaine, uint32_t APlace,
                                     const TypeArgsEtendus& AArgs, TypeGenreDiagnostic AGenreDiagno,
                                     TypeDiagnostic ACauseDiagno);
  // The in-the-way courses: one alone goes to the direct list, several to
  // the collective one; direct when the cause is an occupation.
  void AjouterGenants(int32_t ASemaine, uint32_t APlace, bool AEstDirect, const TGenants& AGenants);
  void AjouterGenants(const TypeDomaine& ADomaine, uint32_t APlace, bool AEstDirect,
                      const TGenants& AGenants);

  // --- Blue range.

  // Marks each cell ADebut..AFin in the diagnostics store with the cause for
  // the weeks in which every start covering it was just forbidden (or
  // relaxed, in the relaxed store); some causes mark the cells for all the
  // weeks given.
  void NotifierPlageBleue(const TypeDomaine& ADomaine, uint32_t ADebut, uint32_t AFin,
                          uint32_t ADuree, TypeDiagnostic ACauseDiagno,
                          TypeGenreDiagnostic AGenreDiagno);
  // Both just-tables emptied (what was written).
  void ViderPlacesJusteNotifiees();

  // --- Readings.

  bool Possible(int32_t ASemaine, uint32_t APlace) const {
    return !Impossibles(APlace).Contient(ASemaine);
  }
  // False for an empty domain.
  bool Possible(const TypeDomaine& ADomaine, uint32_t APlace) const {
    return !ADomaine.EstVide() && ADomaine.EstDisjoint(Impossibles(APlace));
  }
  bool PossibleSansAssouplissement(int32_t ASemaine, uint32_t APlace) const {
    return !Suspectes(APlace).Contient(ASemaine);
  }
  // True for an empty domain.
  bool PossibleSansAssouplissement(const TypeDomaine& ADomaine, uint32_t APlace) const {
    return ADomaine.EstDisjoint(Suspectes(APlace));
  }
  int32_t NombrePlacesPossibles(const TypeDomaine& ADomaine) const;
  const TypeDomaine& DomaineImpossible(uint32_t APlace) const { return Impossibles(APlace); }
  TypeDomaine DomaineAssoupli(uint32_t APlace) const {
    return Suspectes(APlace) - Impossibles(APlace);
  }
  const TypeDomaine& DomaineSuspect(uint32_t APlace) const { return Suspectes(APlace); }
  // The first frequency domain less the impossible weeks.
  TypeDomaine DomainePossible(const TypeDomainesFrequences& ADomainesFrequencesBase,
                              uint32_t APlace) const {
    return ADomainesFrequencesBase[0] - Impossibles(APlace);
  }
  // The weeks for which to evaluate the course at the place: all of
  // ADomaineEvaluation when none is impossible, none when all are; else a
  // fortnight free of impossible weeks, or for a course split by the
  // periods of its calendar the whole periods left possible (the larger
  // fortnight's candidate when fortnightly); else none.
  TypeDomaine DomainePourEvaluation(TBaseXiSco& ABaseXiSco, uint32_t APlace,
                                    const TypeDomaine& ADomaineEvaluation, bool AEstQuinzaine,
                                    uint32_t ANumeroCalendrier, bool AFractionnable) const;
  // Over every place in order: the first result equal to the weeks of
  // ADomaineEvaluation in the year, else the best fortnight, else for a
  // split course the largest.
  TypeDomaine DomainePourEvaluation(TBaseXiSco& ABaseXiSco, const TypeDomaine& ADomaineEvaluation,
                                    bool AEstQuinzaine, uint32_t ANumeroCalendrier,
                                    bool AFractionnable) const;
  // The causes of the place over the weeks of ADomaine;
  // DiagDemiPensionMaximaDepasses hidden by DiagDemiPensionPasDeService.
  TypeDiagnostics DiagnosticsALaPlace(uint32_t APlace, const TypeDomaine& ADomaine) const;
  // The causes of one week at the place.
  TypeDiagnostics DiagnosticsSemaine(uint32_t APlace, int32_t ASemaine) const;
  const TypeDomaine& PlacesJusteImpossibles(uint32_t APlace) const {
    return FJusteImpossibles[CasePlace(APlace)];
  }
  const TypeDomaine& PlacesJusteSuspectes(uint32_t APlace) const {
    return FJusteSuspectes[CasePlace(APlace)];
  }
  const TGenantsParPlace& GenantsParPlace() const { return FGenantsParPlace; }
  const TGenantsCollectifsParPlace& GenantsCollectifsParPlace() const {
    return FGenantsCollectifsParPlace;
  }
  TDiagnostics* Diagnostics() const { return FDiagnostics; }
  TDiagnostics* DiagsAssouplis() const { return FDiagsAssouplis; }
  bool AvecSurdiagnosticSiActif() const { return FAvecSurdiagnosticSiActif; }

  // Trace lines name the object by this text ("%p" of its address when
  // empty).
  void SetTexteObjetTrace(UString ATexte) { FTexteObjetTrace = std::move(ATexte); }
  UString TexteObjetTrace() const;

  TContexteContraintes* Contexte = nullptr;  // not owned; nil once validated
  TypeCoursEvalue CoursEvalue;
  int32_t NombreJoursASucrer = 0;
  int32_t PourNbRessources = 0;

 protected:
  size_t CasePlace(uint32_t APlace) const {
    assert(APlace < uint32_t(FNombrePlaces) && "place within the grid");
    return APlace;
  }
  const TypeDomaine& Impossibles(uint32_t APlace) const { return FImpossibles[CasePlace(APlace)]; }
  const TypeDomaine& Suspectes(uint32_t APlace) const { return FSuspectes[CasePlace(APlace)]; }
  // Adds weeks to the tables of the place, for the relaxing variant too.
  void AjouterImpossibles(uint32_t APlace, const TypeDomaine& ADomaine) {
    FImpossibles[CasePlace(APlace)].AjouterDomaine(ADomaine);
    MarquerTouchee(APlace);
  }
  void AjouterSuspectes(uint32_t APlace, const TypeDomaine& ADomaine) {
    FSuspectes[CasePlace(APlace)].AjouterDomaine(ADomaine);
    MarquerTouchee(APlace);
  }
  void AjouterJustes(uint32_t APlace, const TypeDomaine& AImpossibles,
                     const TypeDomaine& ASuspectes) {
    TypeDomaine& imp = FJusteImpossibles[CasePlace(APlace)];
    TypeDomaine& sus = FJusteSuspectes[APlace];
    if (imp.EstVide() && sus.EstVide()) FPlacesJustes.push_back(APlace);
    imp.AjouterDomaine(AImpossibles);
    sus.AjouterDomaine(ASuspectes);
  }
  void AjouterCause(uint32_t APlace, TypeDiagnostic ACause, uint64_t ASemaines) {
    if (!ASemaines) return;
    const size_t c = size_t(ACause);
    assert(c < KCauses && "a cause of the 73");
    TypeMasqueCauses& m = FCauses[CasePlace(APlace)];
    (c < 64 ? m.Bas : m.Haut) |= uint64_t(1) << (c & 63);
    FSemainesCauses[size_t(APlace) * KCauses + c] |= ASemaines;
    MarquerTouchee(APlace);
  }
  void TracerInterdiction(uint32_t APlace, const UString& ASemaines, TypeDiagnostic ACause,
                          const TypeArgsEtendus& AArgs) const;
  void TracerIncrement(uint32_t APlace, const UString& ASemaines, int32_t AValeur,
                       int32_t AResultat, TypeDiagnostic ACause) const;

  TDiagnostics* FDiagnostics = nullptr;     // not owned
  TDiagnostics* FDiagsAssouplis = nullptr;  // not owned
  bool FAvecSurdiagnosticSiActif = false;
  TViolable* FContrainteViolable = nullptr;  // not owned

 private:
  // 73 causes as two words.
  struct TypeMasqueCauses {
    uint64_t Bas = 0;
    uint64_t Haut = 0;
  };
  static constexpr size_t KCauses = size_t(KNombreDiagnostics);

  void MarquerTouchee(uint32_t APlace) { FTouchees[APlace >> 6] |= uint64_t(1) << (APlace & 63); }
  void ViderCauses(uint32_t APlace);
  void CopierPlace(const TValeursPlaces& ASource, uint32_t APlace);

  std::vector<TypeDomaine> FImpossibles;
  std::vector<TypeDomaine> FSuspectes;
  std::vector<TypeMasqueCauses> FCauses;  // per place
  std::vector<uint64_t> FSemainesCauses;  // per place, one week word per cause
  std::vector<uint64_t> FTouchees;        // places whose tables or causes may be non-empty
  TGenantsParPlace FGenantsParPlace;
  TGenantsCollectifsParPlace FGenantsCollectifsParPlace;
  std::vector<TypeDomaine> FJusteImpossibles;
  std::vector<TypeDomaine> FJusteSuspectes;
  std::vector<uint32_t> FPlacesJustes;  // places written in the just-tables since they were emptied
  UString FTexteObjetTrace;
};

}  // namespace tessaron
