// What counting constraints (maximum hours, worked half-days, lunch
// services) work with. TValeursIntermediaires: one value and one threshold
// per place and week, bound to the place values of an evaluation; a
// constraint loads them, then decrements them for what the evaluated course
// would add, and a place is forbidden in the bound place values the moment
// its value falls under its threshold. TCumulParPlace: a value per place and
// week with the courses that made it (half-day cumulation). TViolable: the
// relaxable side of a constraint, with the pre-violation it prepares before
// decrementing.
//
// Intermediate values and cumulated values are heavy, so they are pooled:
// each thread has its own pool of intermediate values, kept in increasing
// order of places, and its own stack of idle cumulated values; a lease
// (TBailValeursIntermediaires) gives its instance back when it goes out of
// scope. Once the pools are warm nothing is allocated per evaluation.
//
// Places and weeks as in ValeursPlaces.h: the callers' to keep in range.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "school/engine/TableauDomaine.h"
#include "school/engine/TypesViolation.h"
#include "school/engine/ValeursPlaces.h"

namespace tessaron {

class TBaseXiSco;
class TCumulParPlace;
class TContexteContraintesCours;

class TValeursIntermediaires : public TValeursHebdoParPlacePlus {
 public:
  // The grid of AValPlaces, bound to it; thresholds 0.
  explicit TValeursIntermediaires(TValeursPlaces* AValPlaces);

  TValeursPlaces* ValeursPlaces() const { return FValeursPlaces; }
  // Bound to other place values of the same grid, or unbound (nullptr).
  void Lier(TValeursPlaces* AValPlaces);

  // Values AValeur in the weeks of ADomaine and 0 elsewhere, thresholds 1
  // there and 0 elsewhere, at every place.
  void InitialiserValeurs(int32_t AValeur, const TypeDomaine& ADomaine) override;
  // The value; the threshold too when the value is below it.
  void SetValeur(int32_t ASemaine, uint32_t APlace, int32_t AVal) override;
  // The values of the weeks; when AVal is below the largest of their
  // thresholds, every one of those thresholds becomes AVal.
  void SetValeurSurDomaine(const TypeDomaine& ADomaine, uint32_t APlace, int32_t AVal) override;
  virtual int32_t Seuil(int32_t ASemaine, uint32_t APlace) const {
    return FSeuils.GetValeur(ASemaine, APlace);
  }

  // Decrement of one place: crosses when the value falls below its
  // threshold in a week not already just forbidden at the place; a crossing
  // forbids the place in the bound values (no blue range).
  virtual bool DecrementerElementaire(int32_t ASemaine, uint32_t APlace,
                                      const TypeArgsEtendus& AArgs,
                                      TypeGenreDiagnostic AGenreDiagno,
                                      TypeDiagnostic ACauseDiagno);
  virtual TypeDomaine DecrementerElementaire(const TypeDomaine& ADomaine, uint32_t APlace,
                                             const TypeArgsEtendus& AArgs,
                                             TypeGenreDiagnostic AGenreDiagno,
                                             TypeDiagnostic ACauseDiagno);
  // The bits of AArgs.Integer removed: crosses when a non-empty value
  // becomes empty.
  virtual bool DecrementerBitsElementaire(int32_t ASemaine, uint32_t APlace,
                                          const TypeArgsEtendus& AArgs,
                                          TypeGenreDiagnostic AGenreDiagno,
                                          TypeDiagnostic ACauseDiagno);
  virtual TypeDomaine DecrementerBitsElementaire(const TypeDomaine& ADomaine, uint32_t APlace,
                                                 const TypeArgsEtendus& AArgs,
                                                 TypeGenreDiagnostic AGenreDiagno,
                                                 TypeDiagnostic ACauseDiagno);

  // Saturating increments (the range form: every place ADebut..AFin).
  void IncrementerVal(int32_t ASemaine, uint32_t APlace, int32_t AValeur) {
    IncrementerValeur(ASemaine, APlace, AValeur);
  }
  void IncrementerVal(const TypeDomaine& ADomaine, uint32_t APlace, int32_t AValeur) {
    IncrementerValeur(ADomaine, APlace, AValeur);
  }
  void IncrementerVal(const TypeDomaine& ADomaine, uint32_t ADebut, uint32_t AFin, int32_t AValeur);
  void IncrementerBits(int32_t ASemaine, uint32_t ADebut, uint32_t AFin, TypeBitSetValeur AValeur);
  void IncrementerBits(const TypeDomaine& ADomaine, uint32_t ADebut, uint32_t AFin,
                       TypeBitSetValeur AValeur);
  TypeBitSetValeur GetValeurBits(int32_t ASemaine, uint32_t APlace) const {
    return TypeBitSetValeur(GetValeur(ASemaine, APlace));
  }
  // The overrun: MaxInt for an impossible value, else 1 - value; divided by
  // four (rounded up) with DiviserLesDepassements.
  int32_t ValeurDepassement(int32_t ASemaine, uint32_t APlace) const;

  // One place; the blue range notified at the place when managed and
  // something crossed. No cause is tested.
  bool DecrementerValPlace(int32_t ASemaine, uint32_t APlace, int32_t AValeur,
                           TypeDiagnostic ACauseDiagno, TypeGenreDiagnostic AGenreDiagno,
                           bool AGererPlageBleue, const TGenants& AGenants = {},
                           uint32_t APourMat1 = 0, uint32_t APourMat2 = 0,
                           uint32_t APartieLieeGenante = 0);
  TypeDomaine DecrementerValPlace(const TypeDomaine& ADomaine, uint32_t APlace, int32_t AValeur,
                                  TypeDiagnostic ACauseDiagno, TypeGenreDiagnostic AGenreDiagno,
                                  bool AGererPlageBleue);
  // DecrementerValPlace without a blue range, for the ordinary decrement
  // untraced (DecrementCumulEnDomaine()): the in-the-way courses of the
  // week at the place are read from AGenants (none when null) only when it
  // crosses.
  bool DecrementerValPlaceCumul(int32_t ASemaine, uint32_t APlace, int32_t AValeur,
                                TypeDiagnostic ACauseDiagno, TypeGenreDiagnostic AGenreDiagno,
                                const TCumulParPlace* AGenants, uint32_t APourMat1,
                                uint32_t APourMat2);
  // That decrement for each week w of ASemaines at APlace by AValeurs[w],
  // in one call: the weeks that cross are forbidden together
  // (InterdirePlaceSemaineParSemaine, each week with AChaine's courses in
  // the way). Only where DecrementCumulEnDomaine() and the bound values'
  // InterdictionSemainesGroupable() hold.
  void DecrementerPlaceSurSemaines(uint32_t APlace, uint64_t ASemaines, const int32_t* AValeurs,
                                   TypeDiagnostic ACauseDiagno, const TGenant* AChaine);
  // Every start place covering ADebut..AFin (the walk of the place values;
  // in the domain form a start with a mask gets the union of the mask's
  // weeks over the places of the range it covers).
  bool DecrementerVal(int32_t ASemaine, uint32_t ADebut, uint32_t AFin, uint32_t ADuree,
                      const TMasqueCours* AMasque, int32_t AValeur, const TTableauDomaine* AExclus,
                      TypeDiagnostic ACauseDiagno, TypeGenreDiagnostic AGenreDiagno,
                      bool AGererPlageBleue, const TGenants& AGenants = {}, uint32_t APourMat1 = 0,
                      uint32_t APourMat2 = 0, uint32_t APartieLieeGenante = 0);
  TypeDomaine DecrementerVal(const TypeDomaine& ADomaine, uint32_t ADebut, uint32_t AFin,
                             uint32_t ADuree, const TMasqueCours* AMasque, int32_t AValeur,
                             const TTableauDomaine* AExclus, TypeDiagnostic ACauseDiagno,
                             TypeGenreDiagnostic AGenreDiagno, bool AGererPlageBleue,
                             const TGenants& AGenants = {}, uint32_t APourMat1 = 0,
                             uint32_t APourMat2 = 0, uint32_t APartieLieeGenante = 0);
  // The amount and the in-the-way courses of each start from AValeurs.
  bool DecrementerVal(int32_t ASemaine, uint32_t ADebut, uint32_t AFin, uint32_t ADuree,
                      const TMasqueCours* AMasque, const TCumulParPlace& AValeurs,
                      const TTableauDomaine* AExclus, TypeDiagnostic ACauseDiagno,
                      TypeGenreDiagnostic AGenreDiagno, bool AGererPlageBleue,
                      uint32_t APourMat1 = 0, uint32_t APourMat2 = 0,
                      uint32_t APartieLieeGenante = 0);
  // That week form for each week of ADomaine, in one walk of the starts:
  // the same values, forbids and in-the-way courses, the just-forbidden
  // tables emptied once. Only where DecrementCumulEnDomaine() holds.
  void DecrementerValSurDomaine(const TypeDomaine& ADomaine, uint32_t ADebut, uint32_t AFin,
                                uint32_t ADuree, const TMasqueCours* AMasque,
                                const TCumulParPlace& AValeurs, TypeDiagnostic ACauseDiagno,
                                TypeGenreDiagnostic AGenreDiagno, uint32_t APourMat1 = 0,
                                uint32_t APourMat2 = 0);
  // The weeks of a cumulated decrement may be walked together: ordinary
  // decrements and forbids, no diagnostics, no decrement trace.
  bool DecrementCumulEnDomaine() const;
  bool DecrementerBits(int32_t ASemaine, uint32_t ADebut, uint32_t AFin, uint32_t ADuree,
                       const TMasqueCours* AMasque, TypeBitSetValeur AValeur,
                       const TTableauDomaine* AExclus, TypeDiagnostic ACauseDiagno,
                       TypeGenreDiagnostic AGenreDiagno, bool AGererPlageBleue);
  TypeDomaine DecrementerBits(const TypeDomaine& ADomaine, uint32_t ADebut, uint32_t AFin,
                              uint32_t ADuree, const TMasqueCours* AMasque,
                              TypeBitSetValeur AValeur, const TTableauDomaine* AExclus,
                              TypeDiagnostic ACauseDiagno, TypeGenreDiagnostic AGenreDiagno,
                              bool AGererPlageBleue);
  bool DecrementerValSurPlace(int32_t ASemaine, uint32_t APlace, uint32_t ADuree,
                              const TMasqueCours* AMasque, int32_t AValeur,
                              TypeDiagnostic ACauseDiagno, TypeGenreDiagnostic AGenreDiagno) {
    return DecrementerVal(ASemaine, APlace, APlace, ADuree, AMasque, AValeur, nullptr, ACauseDiagno,
                          AGenreDiagno, true);
  }
  TypeDomaine DecrementerValSurPlace(const TypeDomaine& ADomaine, uint32_t APlace, uint32_t ADuree,
                                     const TMasqueCours* AMasque, int32_t AValeur,
                                     TypeDiagnostic ACauseDiagno,
                                     TypeGenreDiagnostic AGenreDiagno) {
    return DecrementerVal(ADomaine, APlace, APlace, ADuree, AMasque, AValeur, nullptr, ACauseDiagno,
                          AGenreDiagno, true);
  }
  // The week at APlace alone; when it crosses and AAvecInterdiction, every
  // start covering APlace is forbidden (and again with DiagPicOccupation for
  // an occupation).
  bool DecrementerValSurPlaceLimitee(int32_t ASemaine, uint32_t APlace, uint32_t ADuree,
                                     const TMasqueCours* AMasque, int32_t AValeur,
                                     TypeDiagnostic ACauseDiagno, TypeGenreDiagnostic AGenreDiagno,
                                     const TGenants& AGenants, bool AAvecInterdiction);

  // Trace lines name the object by this text ("%p" of its address when empty).
  void SetTexteObjetTrace(UString ATexte) { FTexteObjetTrace = std::move(ATexte); }
  // The elementary decrements behave as this class's own (a derived class
  // whose overrides change nothing at the moment answers true).
  virtual bool DecrementOrdinaire() const;

  bool DiviserLesDepassements = false;

 protected:
  // The decrement of one value, and whether it crosses.
  bool Decrementer(int32_t ASemaine, uint32_t APlace, int32_t AValeur);
  void TracerDecrement(uint32_t APlace, const UString& ASemaines, int32_t AValeur,
                       int32_t AResultat, TypeDiagnostic ACause) const;

  TValeursPlaces* FValeursPlaces;  // not owned; nil while pooled
  TValeursHebdoParPlace FSeuils;
  UString FTexteObjetTrace;

 private:
  std::vector<uint64_t>
      FFranchies;  // per start of a range decrement, its weeks below their thresholds
};

// The pool of intermediate values of one thread, in increasing order of
// places; it owns every instance.
class TReserveVI {
 public:
  // ANomTrace names the pool in its trace lines.
  explicit TReserveVI(const char16_t* ANomTrace = u"UReserveVI") : FNomTrace(ANomTrace) {
    FInstances.reserve(4);
  }
  ~TReserveVI();
  TReserveVI(const TReserveVI&) = delete;
  TReserveVI& operator=(const TReserveVI&) = delete;

  // The first free instance of AValPlaces's size, now bound to it; none.
  TValeursIntermediaires* ChercherInstance(TValeursPlaces* AValPlaces);
  // Kept before the first instance with more places.
  TValeursIntermediaires* AjouterInstance(std::unique_ptr<TValeursIntermediaires> AInstance);
  int32_t Count() const { return int32_t(FInstances.size()); }
  const TValeursIntermediaires& Element(int32_t AIndice) const {
    return *FInstances[size_t(AIndice)];
  }
  // Frees every instance that is not bound (a bound one is in use).
  void Vider();

 private:
  const char16_t* FNomTrace;
  std::vector<std::unique_ptr<TValeursIntermediaires>> FInstances;
};

// The calling thread's pool of TValeursIntermediaires.
TReserveVI& ReserveVI();

// An instance of the pool bound to place values while the lease lives.
class TBailValeursIntermediaires {
 public:
  explicit TBailValeursIntermediaires(TValeursPlaces& AValeursPlaces)
      : FValeursPlaces(AValeursPlaces), FVI(AValeursPlaces.InstancierValeursIntermediaires()) {}
  ~TBailValeursIntermediaires() {
    if (FVI) FValeursPlaces.LibererValeursIntermediaires(FVI);
  }
  TBailValeursIntermediaires(const TBailValeursIntermediaires&) = delete;
  TBailValeursIntermediaires& operator=(const TBailValeursIntermediaires&) = delete;

  TValeursIntermediaires& operator*() const { return *FVI; }
  TValeursIntermediaires* operator->() const { return FVI; }
  TValeursIntermediaires* get() const { return FVI; }

 private:
  TValeursPlaces& FValeursPlaces;
  TValeursIntermediaires* FVI;
};

// A weekly value per place with the courses that contributed to it.
class TCumulParPlace : public TValeursHebdoParPlace {
 public:
  explicit TCumulParPlace(const TypeInfoGrilleCalcul& AInfosBase);

  // The top of the calling thread's idle stack (resized to the grid), or a
  // new instance; Liberer empties it, puts it back and resets the caller's
  // pointer.
  static std::unique_ptr<TCumulParPlace> Instancier(const TypeInfoGrilleCalcul& AInfosBase);
  static void Liberer(std::unique_ptr<TCumulParPlace>& AInstance);
  // Idle instances of the calling thread.
  static size_t NombreInactifs();

  const TypeInfoGrilleCalcul& InfoBase() const { return FInfoBase; }
  // A one-week view of the place's courses, all of them.
  TGenants GetGenants(uint32_t APlace, int32_t ASemaine) const {
    return FGenants->GetTGenants(int32_t(APlace), ASemaine);
  }
  const TGenantsParPlace& Genants() const { return *FGenants; }
  // Each place of the day AJour, unless AGenants holds ASemaine in its
  // entry (place in the day): value + AValeur, ANumeroCours in its courses
  // for the week (not direct).
  void IncrementerValeursSurJourSaufGenants(int32_t ASemaine, uint32_t AJour,
                                            const TTableauDomaine* AGenants, int32_t AValeur,
                                            uint32_t ANumeroCours);
  // One course's contribution to a day, all weeks at once: AValeur of each
  // entry added to its week and, when not 0, to its twin week, entry by
  // entry, at each place of the day AJour except in the weeks AGenants holds
  // for the place (place in the day; a place past its end holds none);
  // ANumeroCours recorded once per place over the weeks added to (not
  // direct). ACibles: the entries' weeks and twin weeks.
  struct TypeApport {
    int32_t Semaine = 0;
    int32_t Jumelle = 0;
    int32_t Valeur = 0;
  };
  void AjouterSurJourSaufGenants(uint32_t AJour, std::span<const TypeApport> AApports,
                                 const TypeDomaine& ACibles, std::span<const TypeDomaine> AGenants,
                                 uint32_t ANumeroCours);
  // The same contribution to two cumuls in one walk of the day: this one
  // takes each entry to its own week only (ACibles: the entries' weeks),
  // AJumelles each entry to its week and its twin (ACiblesJumelles), as the
  // form above would take it to each.
  void AjouterSurJourSaufGenants(uint32_t AJour, std::span<const TypeApport> AApports,
                                 const TypeDomaine& ACibles, std::span<const TypeDomaine> AGenants,
                                 uint32_t ANumeroCours, TCumulParPlace& AJumelles,
                                 const TypeDomaine& ACiblesJumelles);

 private:
  struct TypeSommesJour {
    void Preparer(std::span<const TypeApport> AApports, bool AAvecJumelles);
    std::span<const TypeApport> Apports;
    bool AvecJumelles = false;
    bool Positifs = true;
    bool Entieres = true;
    uint64_t Semaines = 0;
    // Set by Preparer: Somme at the weeks of Semaines only.
    std::array<int64_t, KPas> Somme;
    std::array<int32_t, KPas> Sommes;
  };
  // The day's sums at place AQ, except in the weeks AExclues holds.
  void AjouterALaPlace(uint32_t AQ, const TypeSommesJour& ASommes, const TypeDomaine& ACibles,
                       const TypeDomaine& AExclues, uint32_t ANumeroCours);

  TypeInfoGrilleCalcul FInfoBase;
  std::unique_ptr<TGenantsParPlace> FGenants;
};

// The relaxable side of a course constraint.
class TViolable {
 public:
  TViolable(TBaseXiSco* ABase, TypeDiagnostic ADiagnostic,
            std::vector<TValeursIntermediaires*> AVIs = {});
  virtual ~TViolable() = default;

  TypeDiagnostic DiagnosticPourViolation() const { return FDiagnosticPourViolation; }
  // The pre-violation cleared for the context's resource over ADomaine,
  // over the whole week and days 0..6, no range; the delta cleared and
  // respected; then the place values take this constraint.
  void PreparerViolation(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine);
  // The complicity window ADebutComplicite..AFinComplicite with its days and
  // range, and the lunch window from the end of the morning and the start
  // of the afternoon ($FFFFFFFF: none).
  void PlagerViolation(uint32_t ADebutComplicite, uint32_t AFinComplicite,
                       TypePlageViolation APlage, uint32_t AFinMatin, uint32_t ADebutSoir);
  // The whole week, no lunch window.
  void PlagerViolationSemaine();
  virtual void SurRequeteViolation(TypePreViolation& APreViolation,
                                   TypeDeltaSeuilViolation& ADeltaSeuilViolation,
                                   int32_t& AIncrement) const;

  TypePreViolation PreViolation;
  TypeDeltaSeuilViolation DeltaSeuilViolation;
  TValeursIntermediaires* ValeursIntermediairesResponsable =
      nullptr;  // during a relaxed decrement only
  std::vector<TValeursIntermediaires*> ToutesValeursIntermediaires;

 private:
  // The grid's places and half-board days PlagerViolation reads, kept for
  // the evaluation in progress of the context of the last
  // PreparerViolation (the numbers of two contexts' evaluations may meet);
  // read again outside an evaluation.
  void LireGrille();
  struct TypeGrilleLue {
    uint64_t Evaluation = 0;
    const TContexteContraintesCours* Contexte = nullptr;
    uint32_t PlacesParJour = 0;
    uint32_t PlacesParSemaine = 0;
    uint64_t JoursLus = 0;  // bit d: day d's half-board read
    uint64_t JoursDP = 0;   // bit d: day d takes half-board
  };

  TBaseXiSco* FBase;
  TypeDiagnostic FDiagnosticPourViolation;
  const TContexteContraintesCours* FContexteCours = nullptr;
  TypeGrilleLue FGrille;
};

}  // namespace tessaron
