// The blackboard of one evaluation. TContexteContraintes holds what every
// evaluation shares with the meeting planner: the grid in numbers, the
// options, the course and the resources under evaluation, the diagnostics
// switched off. TContexteContraintesCours adds the course form: the base, the
// date of effect, the table of in-the-way places of the competing courses,
// the course's extra facts, the half-day (InfosDJ) and lunch (InfosDP)
// information per day and week that the initialisation constraints write and
// the others read.
//
// A copy (Copier) takes non-owning views of the model's table of in-the-way
// places, cousins to ignore and course mask: one context at a time holds
// them, the last one that copied or opened them, and debug builds assert
// that no other uses them meanwhile. The owner gets them back when it copies
// the copy back or when the copy is destroyed.
//
// Also the unit-level half-day routines: the lunch window of the grid, the
// window of the services a run leaves free, and the morning, afternoon and
// lunch counts of a run of places (CalculerDJEmpietees).
//
// Caller's thread only. Places, days and weeks are the callers' to keep in
// range (debug builds assert).
#pragma once

#include <array>
#include <cassert>
#include <cstdint>
#include <memory>
#include <span>
#include <utility>
#include <vector>

#include "foundation/noyau/Ensembles.h"
#include "school/engine/MasqueCours.h"
#include "school/engine/MemoLienStdRcr.h"
#include "school/engine/TableauDomaine.h"
#include "school/engine/TableauIndices.h"
#include "school/engine/TypesEvaluation.h"
#include "school/model/settings/DateEffet.h"
#include "school/model/settings/ParametresCalculateur.h"
#include "school/model/settings/ParametresGrille.h"
#include "valeurs/Domaine.h"
#include "valeurs/EnumeresModele.h"
#include "valeurs/GenreRessource.h"

namespace tessaron {

class TBaseXiSco;
struct TypeCours;
struct TypeRelationCoursRessource;
enum class TypeParenteCours : uint8_t;

inline constexpr int32_t KNombreJoursSemaine = 7;

struct TypeCoursAEvaluer {
  uint32_t Numero = 0;
  uint32_t Duree = 0;
  int32_t NonUrgence = 0;
  uint32_t PlaceUnique = 0;
};

struct TypeRessourceContexte {
  TypeGenreRessource Genre = TypeGenreRessource::Groupe;
  uint32_t Numero = 0;
  friend bool operator==(const TypeRessourceContexte&, const TypeRessourceContexte&) = default;
};

class TContexteContraintesCours;

class TContexteContraintes {
 public:
  TContexteContraintes() = default;  // Create_Default
  explicit TContexteContraintes(const TypeInfoGrilleCalcul& AInfoBase) : InfoBase(AInfoBase) {}
  virtual ~TContexteContraintes() = default;
  // This context as a course's, none when it is not one (what a
  // dynamic_cast answers, without its cost on the constraints' paths).
  virtual TContexteContraintesCours* CommeContexteCours() { return nullptr; }
  TContexteContraintes(const TContexteContraintes&) = delete;
  TContexteContraintes& operator=(const TContexteContraintes&) = delete;

  // Grid, options and course zeroed, both resources (Groupe, 0); the
  // inactive diagnostics stay.
  void Vider();
  const TypeDiagnostics& DiagnosticsInactifs() const { return FDiagnosticsInactifs; }
  // AValeur less the four diagnostics that are never switched off.
  void SetDiagnosticsInactifs(const TypeDiagnostics& AValeur);
  // True: every context shows partial colours.
  virtual bool AvecCouleursPartielles(uint32_t ANumeroCours) const;
  // The inactive diagnostics, grid, options, course and both resources.
  virtual void Copier(const TContexteContraintes& AModele);
  // No source: ADest freed. Otherwise ADest (a plain context when none)
  // copies ASrc with its own Copier.
  static void Duplicate(const TContexteContraintes* ASrc,
                        std::unique_ptr<TContexteContraintes>& ADest);
  // "[ avMP avSE avDiag PU=17 RR=Salle/3 ]" for the options set.
  UString StrOptionsEvaluation() const;

  bool AvecOption(TypeOptionEvaluation AOption) const {
    return OptionsEvaluation.Contient(AOption);
  }

  // A constraint set's resource pass (Contraintes.h) opens before its
  // resource and cousin levels and closes after them, also on an exception.
  virtual void OuvrirPasseRessource() {}
  virtual void FermerPasseRessource() {}

  TypeInfoGrilleCalcul InfoBase;
  TypeOptionsEvaluation OptionsEvaluation;
  TypeCoursAEvaluer CoursAEvaluer;
  TypeRessourceContexte RessourceARemplacer;
  TypeRessourceContexte RessourceAEvaluer;

 private:
  TypeDiagnostics FDiagnosticsInactifs;
};

// --- Half-day and lunch information.

struct TypeLimitesDemiJournees {
  uint32_t FinMatin = 0;
  uint32_t DebutSoir = 0;
  friend bool operator==(const TypeLimitesDemiJournees&, const TypeLimitesDemiJournees&) = default;
};

struct TypeDJEmpietees {
  uint32_t NbPlacesMatinPlusTrous = 0;
  uint32_t NbPlacesMatin = 0;
  uint32_t NbPlacesJokerMatin = 0;
  uint32_t NbPlacesJoker = 0;
  uint32_t NbPlacesJokerSoir = 0;
  uint32_t NbPlacesSoirPlusTrous = 0;
  uint32_t NbPlacesSoir = 0;
  uint32_t NbPlacesJourneePlusTrous = 0;
  uint32_t NbPlacesJournee = 0;

  // Field by field.
  TypeDJEmpietees& operator+=(const TypeDJEmpietees& A);
  friend bool operator==(const TypeDJEmpietees&, const TypeDJEmpietees&) = default;
};

// A set of the four lunch services, bit n for service n.
using TypeServicesDP = uint8_t;

struct TypeInfoDP {
  TypeServicesDP ServicesLibres = 0;
  TypeServicesDP ServicesNonPleins = 0;
  TypeServicesDP ServicesPrioritaires = 0;
  friend bool operator==(const TypeInfoDP&, const TypeInfoDP&) = default;
};

// Per working day 0..6 and week 1..52.
class TInfosDP {
 public:
  TypeInfoDP& operator()(uint32_t AJour, int32_t ASemaine) { return FInfos[Case(AJour, ASemaine)]; }
  const TypeInfoDP& operator()(uint32_t AJour, int32_t ASemaine) const {
    return FInfos[Case(AJour, ASemaine)];
  }
  void Vider() { FInfos.fill({}); }

 private:
  static size_t Case(uint32_t AJour, int32_t ASemaine) {
    assert(AJour < KNombreJoursSemaine && ASemaine >= 1 && ASemaine <= 52);
    return size_t(AJour) * 52 + size_t(ASemaine - 1);
  }
  std::array<TypeInfoDP, KNombreJoursSemaine * 52> FInfos{};
};

// The half-day information per working day 0..6 and week 1..52: the limits
// before the course (DJAvant) and, per day and week, two arrays of at most
// PlacesParJour items (DJApres, DJEmpietees) held inline in two buffers
// sized once. Vider clears only the records written since the last Vider.
// The lunch constraint writes them for one resource at a time and tags them
// with it (Ressource); a reader of another resource's pass is a fault.
class TInfosDJ {
 public:
  explicit TInfosDJ(uint32_t APlacesParJour = 0);
  TInfosDJ(const TInfosDJ&) = default;
  TInfosDJ& operator=(const TInfosDJ& A);

  uint32_t PlacesParJour() const { return FPlacesParJour; }
  const TypeLimitesDemiJournees& DJAvant(uint32_t AJour, int32_t ASemaine) const {
    return FInfos[Case(AJour, ASemaine)].DJAvant;
  }
  void SetDJAvant(uint32_t AJour, int32_t ASemaine, const TypeLimitesDemiJournees& A);
  // The day's arrays at their current lengths.
  std::span<const TypeLimitesDemiJournees> DJApres(uint32_t AJour, int32_t ASemaine) const;
  std::span<const TypeDJEmpietees> DJEmpietees(uint32_t AJour, int32_t ASemaine) const;
  // The arrays at length ALongueur (at most PlacesParJour), new items zero.
  std::span<TypeLimitesDemiJournees> SetLongueurDJApres(uint32_t AJour, int32_t ASemaine,
                                                        uint32_t ALongueur);
  std::span<TypeDJEmpietees> SetLongueurDJEmpietees(uint32_t AJour, int32_t ASemaine,
                                                    uint32_t ALongueur);
  // The day's limits and arrays are the same in both weeks.
  bool JourneesEgales(uint32_t AJour, int32_t ASemaineA, int32_t ASemaineB) const;
  // Every record back to zero, arrays empty, no resource.
  void Vider();

  // The resource whose pass wrote the limits; none after Vider, nor while
  // only the course's own limits are written.
  void SetRessource(const TypeRessourceContexte& ARessource) {
    FRessource = ARessource;
    FAvecRessource = true;
  }
  bool AvecRessource() const { return FAvecRessource; }
  const TypeRessourceContexte& Ressource() const { return FRessource; }
  // True unless the limits were written for a resource other than
  // ARessource: what a reader of the per-start limits asserts.
  bool DecritRessource(const TypeRessourceContexte& ARessource) const {
    return !FAvecRessource || FRessource == ARessource;
  }

 private:
  struct TypeInfoDJ {
    TypeLimitesDemiJournees DJAvant;
    uint32_t NbDJApres = 0;
    uint32_t NbDJEmpietees = 0;
    bool Ecrit = false;
  };
  static size_t Case(uint32_t AJour, int32_t ASemaine) {
    assert(AJour < KNombreJoursSemaine && ASemaine >= 1 && ASemaine <= 52);
    return size_t(AJour) * 52 + size_t(ASemaine - 1);
  }
  TypeInfoDJ& Ecrire(size_t ACase);

  uint32_t FPlacesParJour;
  std::vector<TypeInfoDJ> FInfos;
  std::vector<TypeLimitesDemiJournees> FApres;  // PlacesParJour per record
  std::vector<TypeDJEmpietees> FEmpietees;      // PlacesParJour per record
  std::vector<uint16_t> FEcrits;                // records written since Vider
  TypeRessourceContexte FRessource;
  bool FAvecRessource = false;
};

// --- The table of in-the-way places.

struct TypeCleGenant {
  uint32_t NumeroCousin = 0;
  TypeGenreRessource GenreRessource = TypeGenreRessource::Professeur;
  uint32_t NumeroRessource = 0;
  friend bool operator==(const TypeCleGenant&, const TypeCleGenant&) = default;
};

// For each (cousin, genre, resource), one week set per place of a day: the
// weeks in which the evaluated course placed there would meet the cousin.
// Records live in one arena of week sets; Vider drops them all in O(1) and
// keeps the memory for the next evaluation. A view (Genants) stays valid
// until the next record is made or the table is emptied.
class TXiPlacesOuCousinGenant {
 public:
  explicit TXiPlacesOuCousinGenant(uint32_t APlacesParJour);

  uint32_t PlacesParJour() const { return FPlacesParJour; }
  int32_t Nombre() const { return int32_t(FCles.size()); }
  // Every record dropped, current record reset.
  void Vider();
  // A new working record of zero week sets for the cousin (not yet keyed).
  std::span<TypeDomaine> NouvelEnregistrement(uint32_t ANumeroCousin);
  // Keys the working record and makes it current; a record of the same key
  // is replaced.
  void Inserer(TypeGenreRessource AGenre, uint32_t ANumeroRessource);
  // The record of that key becomes current (true), or the current record is
  // reset (false).
  bool Chercher(const TypeCleGenant& ACle);
  void ReinitialiserCourant() { FCourant = -1; }
  // The current record's week sets; empty when reset.
  std::span<const TypeDomaine> Genants() const;
  const TypeCleGenant* CleCourante() const {
    return FCourant < 0 ? nullptr : &FCles[size_t(FCourant)];
  }

 private:
  struct TypeCase {
    uint32_t Generation = 0;
    int32_t Enregistrement = -1;
  };
  static uint64_t Hacher(const TypeCleGenant& ACle);
  size_t Trouver(const TypeCleGenant& ACle) const;
  void Agrandir();

  uint32_t FPlacesParJour;
  std::vector<TypeDomaine> FArene;  // FPlacesParJour per record, in record order
  std::vector<TypeCleGenant> FCles;
  std::vector<TypeCase> FCases;  // open addressing, a power of two
  uint32_t FGeneration = 1;      // a case of another generation is free
  uint32_t FCousinEnCours = 0;
  int32_t FCourant = -1;
};

// --- The course form of the context.

// Lunch window of the services a run leaves free.
struct TypeFenetreServices {
  uint32_t Minimum = 0;
  uint32_t Maximum = 0;
  friend bool operator==(const TypeFenetreServices&, const TypeFenetreServices&) = default;
};

struct TypeCoursAEvaluerPlus {
  TypeParenteCours Parente{};
  uint32_t NumeroPere = 0;
  TypeGenrePeriode Frequence = TypeGenrePeriode::SemaineA;
  uint32_t JourUnique = 0;
  TypeDomaine DomaineUnique;
  uint32_t Site = 0;
  bool FilsDePereNonPlace = false;
};

class TContexteContraintesCours : public TContexteContraintes {
 public:
  // The grid from the base's grid parameters, the system's default date of
  // effect; no table of in-the-way places, no cousins, no mask.
  TContexteContraintesCours(TBaseXiSco* ABase, bool APourSubstitut);
  ~TContexteContraintesCours() override;
  TContexteContraintesCours* CommeContexteCours() override { return this; }

  TBaseXiSco* Base() const { return FBase; }
  const TypeDateEffet& DateEffet() const { return FDateEffet; }
  void SetDateEffet(const TypeDateEffet& ADateEffet) {
    FDateEffet = ADateEffet;
    if (FMemoLien) FMemoLien->Vider(RessourceAEvaluer.Genre, RessourceAEvaluer.Numero);
  }

  // Non-zero while the course set's worker runs one evaluation, a new value
  // for each: the base does not change within one, so what a constraint
  // reads of it may be kept for as long as the value stays the same.
  uint64_t EvaluationEnCours() const { return FEvaluationEnCours; }
  void OuvrirEvaluation() { FEvaluationEnCours = ++FDerniereEvaluation; }
  void FermerEvaluation() { FEvaluationEnCours = 0; }
  // Non-zero while a resource pass is open, a new value for each: what one
  // constraint of the pass builds for another is valid for that value.
  uint64_t PasseRessourceEnCours() const { return FPasseRessourceEnCours; }

  void ViderInfosDJ() { InfosDJ.Vider(); }
  void ViderInfosDP() { InfosDP.Vider(); }

  // The cousin's place and weeks: as stored while the father is unplaced,
  // otherwise its real place (a son: its father's place plus its own) and
  // DomaineCours.
  uint32_t PlaceVraieCousin(const TypeCours& ACours) const;
  TypeDomaine DomaineVraiCousin(const TypeCours& ACours) const;

  // True unless the evaluation is limited to one place that differs.
  bool PlaceEstAEvaluer(uint32_t APlace) const {
    return !AvecOption(oeAvecPlaceUnique) || APlace == CoursAEvaluer.PlaceUnique;
  }
  bool JourEstAEvaluer(uint32_t AJour) const {
    return !AvecOption(oeAvecPlaceUnique) || AJour == CoursAEvaluerPlus.JourUnique;
  }
  bool JourDeLaPlaceEstAEvaluer(uint32_t APlace) const {
    return !AvecOption(oeAvecPlaceUnique) ||
           APlace / InfoBase.PlacesParJour == CoursAEvaluerPlus.JourUnique;
  }

  // The base copy, then views of the model's in-the-way table, cousins and
  // mask (this context holds them from now on), the course's extra facts,
  // subjects, counts, InfosDP, InfosDJ, DomaineCousinAIgnorer and the date.
  // The base, PourSubstitut and the room counts are not copied.
  void Copier(const TContexteContraintes& AModele) override;

  // --- In-the-way places.
  void OuvrirPlacesOuCousinGenant();
  void FermerPlacesOuCousinGenant();
  bool GerePlacesOuCousinGenant() const { return FTablePlacesOuCousinGenant != nullptr; }
  // The current record's week per place of the day; empty when reset.
  std::span<const TypeDomaine> Genants() const;
  // The places of the cousin ANumeroCours's day at which the evaluated
  // course would meet it, keyed by ARelation's resource; the new record is
  // current. Needs an open table.
  void RechercherPlacesGenantesPourRelationCoursCousinEtCoursNumero(
      const TypeRelationCoursRessource& ARelation, uint32_t ANumeroCours,
      bool AModePartiesFantomes);
  bool AccederPlacesGenantesPourRelationCoursCousinEtCoursCourants(uint32_t ARelation,
                                                                   uint32_t ACours);
  TXiPlacesOuCousinGenant* TablePlacesOuCousinGenant() const {
    assert(DetientPartages() && "a copy and its model never use the shared tables at once");
    return FTablePlacesOuCousinGenant;
  }

  // The weeks of ADomaine in which the evaluated resource is linked to the
  // resource of ARelation (the cousin's relation) for a class or a part on
  // the day AJourEvalue ($FFFFFFFF: the cousin's day); ADomaine for other
  // kinds. Depends only on its arguments and the evaluated resource.
  TypeDomaine DomaineLienStdRcr(const TypeRelationCoursRessource& ARelation, uint32_t AJourEvalue,
                                const TypeDomaine& ADomaine) const;
  TypeDomaine DomaineLienStdRcrMemeJour(const TypeRelationCoursRessource& ARelation,
                                        const TypeDomaine& ADomaine) const {
    return DomaineLienStdRcr(ARelation, 0xFFFFFFFF, ADomaine);
  }

  // --- The memo of DomaineLienStdRcr (MemoLienStdRcr.h): emptied when a
  // resource pass opens and used until it closes, for the questions between
  // two classes or parts; allowed by default (off only to measure it).
  void OuvrirPasseRessource() override;
  void FermerPasseRessource() override;
  void AutoriserMemoLienStdRcr(bool AAutorise) { FMemoAutorise = AAutorise; }
  // None before the first pass with the memo allowed.
  const TMemoLienStdRcr* MemoLienStdRcr() const { return FMemoLien.get(); }

  // --- Cousins to ignore and the course's mask (owned by this context
  // while set; a copy holds views).
  TTableauIndices* NumerosCousinsAIgnorer() const {
    assert(DetientPartages() && "a copy and its model never use the shared tables at once");
    return FNumerosCousinsAIgnorer;
  }
  // The owner's own cousins (a reference is kept) or none.
  void SetNumerosCousinsAIgnorer(const IPtr<TTableauIndices>& ATableau);
  TMasqueCours* Masque() const {
    assert(DetientPartages() && "a copy and its model never use the shared tables at once");
    return FMasque;
  }
  void SetMasque(std::unique_ptr<TMasqueCours> AMasque);
  // The owner's own mask, kept from one use to the next, made current (to
  // be rebuilt by the caller); RetirerMasque leaves no current mask and
  // keeps its buffers.
  TMasqueCours& MasqueAReconstruire();
  void RetirerMasque() { FMasque = nullptr; }
  // This context holds the shared table, cousins and mask (it opened them
  // or made the last copy of them).
  bool DetientPartages() const { return FPartage->Detenteur == this; }

  TypeCoursAEvaluerPlus CoursAEvaluerPlus;
  TypeEnsembleCardinal NumerosMatieresAEvaluer;
  int32_t NbOccurrencesRessourceNecessaires = 0;
  bool AvecViolationsPotentielles = false;
  TypeDomaine DomaineCousinAIgnorer;
  bool PourSubstitut;
  // Room number -> count; not copied.
  std::vector<std::pair<uint32_t, uint32_t>> NbOccurrencesSallesNecessairesPrecalculees;
  int32_t IncrementNbSallesNecessaire = 0;
  TInfosDP InfosDP;
  TInfosDJ InfosDJ;

 private:
  // Who holds the shared objects: the owner, or the context that copied
  // them last. Owned by the context that created the objects.
  struct TPartage {
    const TContexteContraintesCours* Proprietaire = nullptr;
    const TContexteContraintesCours* Detenteur = nullptr;
  };
  bool EstProprietaire() const { return FPartage.get() == FPartagePropre.get(); }
  void EtapePaire(const TypeRelationCoursRessource& ARelation, const TypeCours& AEvalue,
                  const TypeCours& AE, const TypeCours& AK, bool AModePartiesFantomes,
                  std::span<TypeDomaine> AGenants) const;
  void EtapeCousin(const TypeRelationCoursRessource& ARelation, const TypeCours& AEvalue,
                   const TypeCours& AK, bool AModePartiesFantomes,
                   std::span<TypeDomaine> AGenants) const;
  bool TientPartieFantomeDeClasse(uint32_t ACours, uint32_t AClasse) const;
  // The sons of the evaluated father AEvalue that hold the resource
  // (AGenre, ANumero), in ListerCoursFils order: the same for every cousin
  // of that resource, kept for the evaluation in progress: FFilsTenus
  // from ADebut, ANombre of them. False outside an evaluation.
  bool FilsTenantRessource(const TypeCours& AEvalue, TypeGenreRessource AGenre, uint32_t ANumero,
                           size_t& ADebut, size_t& ANombre) const;

  TBaseXiSco* FBase;
  TypeDateEffet FDateEffet;
  uint64_t FEvaluationEnCours = 0;
  uint64_t FDerniereEvaluation = 0;
  uint64_t FPasseRessourceEnCours = 0;
  uint64_t FDernierePasseRessource = 0;
  // Owned objects (kept for reuse once made) and the views in use.
  std::shared_ptr<TPartage> FPartagePropre;
  std::unique_ptr<TXiPlacesOuCousinGenant> FTablePropre;
  std::unique_ptr<TMasqueCours> FMasquePropre;
  IPtr<TTableauIndices> FCousinsPropres;
  std::shared_ptr<TPartage> FPartage;
  TXiPlacesOuCousinGenant* FTablePlacesOuCousinGenant = nullptr;
  TTableauIndices* FNumerosCousinsAIgnorer = nullptr;
  TMasqueCours* FMasque = nullptr;
  // FilsTenantRessource's answers for the evaluation FEvaluationFils of
  // the father FPereDesFils; not copied.
  struct TypeFilsTenants {
    TypeGenreRessource Genre{};
    uint32_t Numero = 0;
    size_t Debut = 0, Nombre = 0;
  };
  mutable uint64_t FEvaluationFils = 0;
  mutable uint32_t FPereDesFils = 0;
  mutable std::vector<TypeFilsTenants> FFilsTenants;
  mutable std::vector<uint32_t> FFilsTenus;
  // Made at the first pass that allows it; not copied.
  std::unique_ptr<TMemoLienStdRcr> FMemoLien;
  bool FMemoAutorise = true;
  bool FMemoActif = false;
};

// --- Half-day routines.

// The lunch window: ADebut the smaller of FinDemiPension - 1 and the start
// of every active service, AFin the larger of DebutDemiPension and the end
// of every active service.
void FenetreServicesDemiPension(const TBaseXiSco& ABase, uint32_t& ADebut, uint32_t& AFin);
// The window of the services of AServices that the run [APlace, APlace +
// ADuree) leaves free (every one of them when ADuree is 0), starting from
// (FinDemiPension, DebutDemiPension).
void FenetreServicesHorsCours(const TypeInfosDemiPension& AParametresDP, TypeServicesDP AServices,
                              uint32_t APlace, uint32_t ADuree, TypeFenetreServices& AFenetre);
// The morning, afternoon and lunch counts of the run [ADebut, AFin] of
// relative places (in-day place ADecalage + p), split at the places not in
// AOccupees unless AUnSeulBloc.
void CalculerDJEmpietees(const TypeInfosDemiPension& AParametresDP, uint32_t ADecalage,
                         uint32_t ADebut, TypeDJEmpietees& AResultat, bool AUnSeulBloc,
                         const TypeLimitesDemiJournees& ALimites,
                         const TypeEnsemblePlaces& AOccupees, uint32_t AFin);

}  // namespace tessaron
