// The violation manager of a base: the forced violations of the placed
// timetable, kept in the violation table (one record per broken constraint
// instance, with its quantity week by week) and the violation-course table
// (one record per course taking part, with what it contributes), both
// written through the base's violation service (IServiceViolation).
//
// TGestionViolationsBase is the one manager of a base, registered in the
// base's object registry (which frees it). The course services call it
// around every placement change: MajSurPoseCoursCourant records the
// violations of a course just placed from the potential violations that a
// relaxed evaluation found at its place; MajSurDeposeCours withdraws a
// course from its violations; MajViolationsCoursCourant brings a course up
// to date after any change; ReconstruireXis rebuilds both tables from the
// placed courses. It also answers the relaxed evaluation's queries
// (TRequetesViolations).
//
// Invariants kept after every write path: at most one violation per
// identity; every violation has at least one relation; a violation's weekly
// quantity and accomplice count are the sums over the relations
// contributing that week; only carrier courses hold relations
// (EstCoursPorteur).
//
// A failing service write answers false, is journalled (operation and
// article number) and counted (NombreEchecsEcriture); the recording goes on
// and the caller's transaction decides. Every call comes from the thread
// that holds the base, inside a base transaction; nothing locks.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "foundation/noyau/Chaine.h"
#include "foundation/noyau/Ensembles.h"
#include "school/engine/Persistable.h"
#include "school/engine/RequetesViolations.h"
#include "school/engine/TypesEvaluation.h"
#include "school/engine/TypesViolation.h"
#include "school/model/settings/DateEffet.h"
#include "school/model/timetable/TableSco_RelationViolationCours.h"
#include "school/model/timetable/TableSco_Violation.h"
#include "valeurs/Domaine.h"
#include "valeurs/GenreRessource.h"

namespace tessaron {

class TAssouplissement;
class TBaseXiSco;
class TJeuDAssouplissements;
class TJeuDeContraintesCours;
class TOptimisationsCoursPeres;
class TValeursPlaces;
class TViolationPotentielle;
class TGestionViolations;
struct IServiceViolation;
struct TypeCours;

// Why a stored violation counts as forced.
enum TypeCauseViolation : uint8_t {
  vfForceeParSeuil,
  vfForceeParNombre,
  vfForceeParNombreDiagnostics
};
using TypeCauseViolationForcee = TEnsemble<TypeCauseViolation, 0, 2>;

// What the manager reads of a relaxed evaluation: its place values, its
// relaxations and the potential violations it recorded at each place.
class IValeursAssouplies {
 public:
  virtual ~IValeursAssouplies() = default;
  virtual TValeursPlaces& Valeurs() = 0;
  // The evaluation's relaxations (may be none).
  virtual TJeuDAssouplissements* Assouplissements() const = 0;
  // The potential violations at APlace in their order, appended to AListe;
  // none beyond the grid. Valid until the next evaluation.
  virtual void ViolationsALaPlace(uint32_t APlace, std::vector<TViolationPotentielle*>& AListe) = 0;
  // The values still hold for that course at that single place over those weeks.
  virtual bool EstValidePourCoursSurPlaceUnique(uint32_t ACours, const TypeDomaine& ADomaine,
                                                const TypeDomaine& ACalculateur,
                                                uint32_t APlace) const = 0;
  // Forgets the evaluated course.
  virtual void OublierCoursEvalue() = 0;
};

using TFabriqueValeursAssouplies = std::function<std::unique_ptr<IValeursAssouplies>()>;

// The violations fixed as forced before an automatic calculation: an
// in-memory table, not stored, unique by identity, searched by resource.
class TXiViolationForcee {
 public:
  // False (nothing added) when the identity is already there.
  bool Ajouter(const TypeViolationForcee& AViolation);
  const TypeViolationForcee* Chercher(const TypeIdentiteViolation& AIdentite) const;
  // The records of the resource, in insertion order.
  template <class F>
  void ParcourirRessource(TypeGenreRessource AGenre, uint32_t ANumero, const F& AFaire) const {
    auto [d, f] = FParRessource.equal_range(CleRessource(AGenre, ANumero));
    for (auto i = d; i != f; ++i) AFaire(FArticles[i->second]);
  }
  int32_t Count() const { return static_cast<int32_t>(FArticles.size()); }
  const TypeViolationForcee& Article(int32_t AIndice) const {
    return FArticles[static_cast<size_t>(AIndice)];
  }

 private:
  static uint64_t CleRessource(TypeGenreRessource AGenre, uint32_t ANumero) {
    return (uint64_t(AGenre) << 32) | ANumero;
  }
  std::vector<TypeViolationForcee> FArticles;
  std::map<TypeImageIdentiteViolation, size_t> FParIdentite;
  std::multimap<uint64_t, size_t> FParRessource;
};

// Walk callback over the relations of the current course: true stops.
using TypeProcParcoursViolations = std::function<bool(
    bool AEstEsclave, const TypeDomaine& ADomaine, TGestionViolations* AViolations, void* AParam)>;

class TGestionViolations : public TPersistable {
 public:
  // The course constraint set is built for the manager with AOptimPere (not owned).
  TGestionViolations(TBaseXiSco* ABase, TOptimisationsCoursPeres* AOptimPere);
  ~TGestionViolations() override;
  TGestionViolations(const TGestionViolations&) = delete;
  TGestionViolations& operator=(const TGestionViolations&) = delete;

  virtual void AttacherTables();
  virtual void DetacherTables();
  virtual TypeDateEffet DateEffetContexte() const;
  // The six writes, by article number (a record's Ident is not its number).
  // A creation gives the new number; each answers false when the service
  // raised.
  virtual bool CreerViolation(TypeViolation& AViolation, uint32_t& ANumero) = 0;
  virtual bool ModifierViolation(uint32_t ANumero, const TypeViolation& AViolation) = 0;
  virtual bool DetruireViolation(uint32_t ANumero) = 0;
  virtual bool CreerRelation(TypeRelationViolationCours& ARelation, uint32_t& ANumero) = 0;
  virtual bool ModifierRelation(uint32_t ANumero, const TypeRelationViolationCours& ARelation) = 0;
  virtual bool DetruireRelation(uint32_t ANumero) = 0;
  // The trace text of the violation ANumero (the current one for 0).
  virtual UString StrPointeurViolation(uint32_t ANumero = 0);

  TBaseXiSco* Base() const { return FBase; }
  TJeuDeContraintesCours* Contraintes() const { return FContraintes.get(); }
  TOptimisationsCoursPeres* OptimPere() const { return FOptimPere; }
  TXiViolation* TableViolation() const { return FTableViolation; }
  TXiRelationViolationCours* TableRelationViolationCours() const {
    return FTableRelationViolationCours;
  }

 protected:
  TBaseXiSco* FBase;
  TOptimisationsCoursPeres* FOptimPere;
  std::unique_ptr<TJeuDeContraintesCours> FContraintes;
  TXiViolation* FTableViolation = nullptr;
  TXiRelationViolationCours* FTableRelationViolationCours = nullptr;
};

class TGestionViolationsBase : public TGestionViolations, public TRequetesViolations {
 public:
  TS_CLASSE(TGestionViolationsBase, TRequetesViolations)
  // Registered in ABase, which frees it; create it with CreerNonCompte.
  TGestionViolationsBase(TBaseXiSco* ABase, TOptimisationsCoursPeres* AOptimPere);

  // The base's manager, none when it has none.
  static TGestionViolationsBase* DeLaBase(const TBaseXiSco& ABase);
  // False for a nil manager; else the calculator parameter ViolationsActives.
  static bool GestionActive(const TGestionViolationsBase* AGestion);

  // --- Writes (through IServiceViolation).
  bool CreerViolation(TypeViolation& AViolation, uint32_t& ANumero) override;
  bool ModifierViolation(uint32_t ANumero, const TypeViolation& AViolation) override;
  bool DetruireViolation(uint32_t ANumero) override;
  bool CreerRelation(TypeRelationViolationCours& ARelation, uint32_t& ANumero) override;
  bool ModifierRelation(uint32_t ANumero, const TypeRelationViolationCours& ARelation) override;
  // Also deletes the relation's violation when it is left without one.
  bool DetruireRelation(uint32_t ANumero) override;
  // Service writes that raised since creation.
  int32_t NombreEchecsEcriture() const { return FNombreEchecsEcriture; }

  // --- State.
  bool GestionActive() const override;
  bool RetenirViolationsPotentielles() const override { return FRetenirViolationsPotentielles; }
  void SetRetenirViolationsPotentielles(bool ARetenir) {
    FRetenirViolationsPotentielles = ARetenir;
  }
  int32_t EnCoursMajDJ() const { return FEnCoursMajDJ; }
  const TypeEnsembleCardinal& CoursDejaRevusSiRepasTouche() const {
    return FCoursDejaRevusSiRepasTouche;
  }
  const TXiViolationForcee* TableViolationForcee() const { return FTableViolationForcee.get(); }
  // Nested evaluations run by the lunch re-evaluation since creation.
  uint64_t NombreEvaluationsMidi() const { return FNombreEvaluationsMidi; }
  // Evaluations of a course at its place since creation.
  uint64_t NombreEvaluations() const { return FNombreEvaluations; }
  // Fresh relaxed results for the rebuild and the lunch re-evaluation.
  void SetFabriqueValeursAssouplies(TFabriqueValeursAssouplies AFabrique) {
    FFabrique = std::move(AFabrique);
  }

  // Simple course; totally homogeneous father; son of a father that is not.
  bool EstCoursPorteur(uint32_t ANumeroCours) const;
  bool EstCoursPlacePorteur(uint32_t ANumeroCours) const;

  // --- Recording and withdrawal.
  void MajSurPoseCoursCourant(const TypeDomaine& ADomainePlacement,
                              IValeursAssouplies& AValeursPlaces, TypeModeAuto AModeAutomatique);
  void MajSurDeposeCours(uint32_t ANumeroCours, const TypeDomaine& ADomaineDepose,
                         TJeuDAssouplissements* AAssouplissements, uint32_t AAnciennePlaceVraie,
                         TypeModeAuto AModeAutomatique);
  void MajSurDeposeCoursCourant(const TypeDomaine& ADomaineDepose,
                                TJeuDAssouplissements* AAssouplissements,
                                uint32_t AAnciennePlaceVraie, TypeModeAuto AModeAutomatique);

  // --- Queries (the current violation is the violation table's current article).
  bool ChercherViolation(const TViolationPotentielle& AViolation);
  int32_t NombreDeViolationsSemblables(const TypeIdentiteViolation& AIdentite,
                                       const TypeDomaine& ADomaine,
                                       uint32_t ASaufCours) const override;
  bool ViolationSemblableMemesJours(const TypeIdentiteViolation& AIdentite,
                                    const TypeDomaine& ADomaine,
                                    uint32_t ASaufCours) const override;
  TypeDiagnostics DiagnosticsViolesPourRessource(TypeGenreRessource AGenre, uint32_t ANumero,
                                                 const TypeDomaine& ADomaine,
                                                 uint32_t ASaufCours) const override;
  // While grouped, the resources examined are read once per resource.
  void DebutRequetesGroupees() const override { ++FRequetesGroupees; }
  void FinRequetesGroupees() const override;
  TypeCauseViolationForcee LaViolationCouranteEstForcee(const TAssouplissement* AAssouplissement,
                                                        const TypeDomaine& ADomaine);
  int32_t NombreDeViolations(const TAssouplissement& AAssouplissement, bool ANbForcees);

  // --- Fixed forced violations.
  void FixerLesViolationsForcees(const TJeuDAssouplissements& AAssouplissements,
                                 const TypeDomaine& ADomaine);
  void LibererLesViolationsForcees();
  bool ViolationsForceesFixees() const override { return FTableViolationForcee != nullptr; }
  const TypeViolationForcee* ViolationForceeFixee(
      const TypeIdentiteViolation& AIdentite) const override;
  int32_t NombreDeViolationsForceesFixees(TypeGenreRessource AGenreRessource,
                                          uint32_t ANumeroRessource, TypeDiagnostic ADiagnostic,
                                          const TypeDomaine& ADomaine) const override;
  static UString StrPointeurViolationForcee(const TypeViolationForcee& AViolation,
                                            uint32_t ANumero);

  // --- Relations of the current course.
  void AjouterRelationsViolationsCoursCourant(const TypeDomaine& ADomaine,
                                              const TypeDiagnostics& ADiagnostics,
                                              TypeEnsembleCardinal& AListeOuMaitre,
                                              TypeEnsembleCardinal& AListeOuEsclave);
  // Each relation becomes the relation table's current article for the call.
  void ParcourirRelationsViolationsCoursCourant(const TypeProcParcoursViolations& AProc,
                                                const TypeDomaine& ADomaine,
                                                const TypeDiagnostics& ADiagnostics, void* AParam);

  // --- Targeted updates.
  void MajViolationsRessources(const std::vector<TypeGenreRessourceEtNumero>& ATabRessources,
                               const TypeDomaine& ADomaine, TypeModeAuto AModeAutomatique);
  void MajViolationsRessource(TypeGenreRessource AGenre, uint32_t ANumero,
                              const TypeDomaine& ADomaine, TypeModeAuto AModeAutomatique);
  void MajViolationsSpecifiques(const TypeDomaine& ADomaine, const TypeDiagnostics& ADiagnostics,
                                TypeGenreRessource AGenreRessource, uint32_t ANumeroRessource,
                                IValeursAssouplies& AValeursPlaces, TypeModeAuto AModeAutomatique);
  void ListerCoursEnViolation(TypeGenreRessource AGenre, uint32_t ANumero,
                              TypeEnsembleCardinal& ACours, const TypeDomaine& ADomaine,
                              const TypeDiagnostics& ADiagnostics);
  void SimulerCoursCourantPose(uint32_t ACours, const TypeDomaine& ADomaine, uint32_t APlacePere,
                               TypeGenrePeriode AFrequencePere, IValeursAssouplies& AValeursPlaces);

  // --- Trace texts.
  UString StrPointeurViolation(uint32_t ANumero = 0) override;
  UString StrPointeurRelationViolationCours(uint32_t ANumero = 0);

  // --- Course updates.
  void MajViolationsCoursNumero(uint32_t ANumeroCours, const TypeDomaine& ADomaineModifie,
                                IValeursAssouplies& AValeursPlaces, uint32_t AAnciennePlaceVraie,
                                TypeModeAuto AModeAutomatique, bool APendantPosePere);
  void MajViolationsCoursCourant(const TypeDomaine& ADomaineModifie,
                                 IValeursAssouplies& AValeursPlaces, uint32_t AAnciennePlaceVraie,
                                 TypeModeAuto AModeAutomatique, bool APendantPosePere);
  void MajViolationsListeCours(const std::vector<uint32_t>& AListeCours,
                               const TypeDomaine& ADomaineModifie,
                               IValeursAssouplies& AValeursPlaces, TypeModeAuto AModeAutomatique);
  // APlace a place of the week.
  void MajSurEmpietementMidi(uint32_t APlace, uint32_t ADuree, TypeModeAuto AModeAutomatique,
                             const TypeDomaine& ADomaine, TJeuDAssouplissements* AAssouplissements,
                             bool APose);
  void MajSurFractionnementCours(uint32_t ANumeroCopie, uint32_t ANumeroOrigine,
                                 const TypeDomaine& ADomaineOrigine,
                                 TJeuDAssouplissements* AAssouplissements,
                                 TypeModeAuto AModeAutomatique);
  void MajSurCompactageCoursNumero(uint32_t ANumeroCible, uint32_t ANumeroFusionne);
  void MajSurCompactageCoursCourant(uint32_t ANumeroFusionne);

  // --- Rebuild, activation, life cycle.
  void ReconstruireXis();
  void ViderTables();
  void Activer(bool AVal);
  void ApresChargementBase();
  bool ApresSauverBase();
  bool AvantRestaurerBase();
  bool ApresRestaurerBase();

  // --- Consistency check.
  // One inconsistency: the number it is reported under and its text.
  struct TypeIncoherence {
    uint32_t Numero = 0;
    UString Texte;
    friend bool operator==(const TypeIncoherence&, const TypeIncoherence&) = default;
  };
  // Confronts the stored violations with the engine's evaluation of the
  // placed courses and the references between courses, relations and
  // violations; with AAvecReconstruction rebuilds the tables and compares.
  // Each inconsistency (and the service writes failed since the last
  // report) is a critical trace "!!! n : text"; false when one was found.
  // Changes the tables only by that rebuild. Without AAvecMessages the
  // critical traces show no message box from now on.
  virtual bool VerifierCoherenceXis(bool AAvecReconstruction, bool AAvecMessages);
  // No course is left under lunch re-evaluation.
  bool VerifierRecursiviteRepas() const { return FCoursDejaRevusSiRepasTouche.Count() == 0; }
  // Makes the running check answer false and traces the inconsistency.
  void SignalerIncoherence(uint32_t ANumero, const UString& ATexte);
  // The first non-zero diagnostic of the violations of the current course
  // over ADomaine (as course, then as slave accomplice); DiagAucun when none.
  TypeDiagnostic DiagnosticViolationDuCours(const TypeDomaine& ADomaine) const;
  // The inconsistencies of the last check, in the order found.
  const std::vector<TypeIncoherence>& Incoherences() const { return FIncoherences; }

  // The grid's places per week: no place.
  uint32_t PasDePlace() const;

 protected:
  ~TGestionViolationsBase() override;
  // The course ANumero at its place over ADomaine into AValeursPlaces.
  virtual void EvaluerCoursASaPlace(uint32_t ANumeroCours, const TypeDomaine& ADomaine,
                                    IValeursAssouplies& AValeursPlaces,
                                    TypeModeAuto AModeAutomatique);
  // A service write raised: journal line and count.
  virtual void SignalerEchecEcriture(const char* AOperation, uint32_t ANumero,
                                     const char* AMessage);
  // What the check's evaluation of the course at its place over ADomaine
  // finds there (the check's inactive diagnostics left out).
  virtual TypeDiagnostics DiagnosticsCoursASaPlace(uint32_t ANumeroCours,
                                                   const TypeDomaine& ADomaine);

 private:
  class TBailValeurs;
  friend class TBailValeurs;

  bool PoserViolationsCoursCourant(const TypeDomaine& ADomaine, IValeursAssouplies& AValeursPlaces);
  bool PoserViolation(TViolationPotentielle& AViolation, const TypeDomaine& ADomaine,
                      TJeuDAssouplissements* AAssouplissements);
  bool EnregistrerViolation(uint32_t ACours, const TypeDomaine& ADomaine,
                            TypeInfosPoseViolation AInfos, TJeuDAssouplissements* AAssouplissements,
                            TViolationPotentielle& AViolation);
  bool EtudierContribution(TViolationPotentielle& AViolation, const TypeDomaine& ADomaine,
                           TypeInfosPoseViolation& AInfos, bool AEstCoursEvalue,
                           TypeContributionViolation& AContrib, uint32_t& ANumeroMaitre);
  // The relation of the current course and AContrib's slave when its part
  // was added to AViolation; 0 when nothing was added or a write failed.
  uint32_t AjouterContribution(TypeDiagnostic ADiagnostic, TypeContributionViolation AContrib,
                               bool ARecalcul, bool APereEstDepose, uint32_t ANumeroViolation,
                               TypeViolation& AViolation);
  void MajDomainesViolesSiCoursAbsents(uint32_t AViolation,
                                       const TAssouplissement* AAssouplissement,
                                       const TypeEnsembleCardinal& AExclues);
  void AbandonnerViolation(uint32_t AViolation, const TAssouplissement* AAssouplissement,
                           bool AAvecRelations);
  TypeDomaine DomaineVioleSansCours(uint32_t ANumero, const TypeViolation& AViolation,
                                    uint32_t ACours) const;
  void RessourcesExaminees(TypeGenreRessource AGenre, uint32_t ANumero,
                           std::vector<TypeGenreRessourceEtNumero>& AListe) const;
  // The same, kept by the manager: its list until the next call, or the
  // resource's list kept while the queries are grouped.
  const std::vector<TypeGenreRessourceEtNumero>& RessourcesExaminees(TypeGenreRessource AGenre,
                                                                     uint32_t ANumero) const;
  // Each violation of (AGenre, ANumero, ADiag), in the index's order, read in place.
  template <class FVisiter>
  void ParcourirViolationsDeCle(TypeGenreRessource AGenre, uint32_t ANumero, TypeDiagnostic ADiag,
                                const FVisiter& AVisiter) const;
  // A violation of a key as the similarity queries read it: its weeks
  // without the course left out.
  struct TypeViolationSemblable {
    TypeIdentiteViolation Identite;
    TypeDomaine DomaineViole;
    TypeDomaine SansCours;
  };
  // Each violation of the key (the same order), ASaufCours left out of its
  // weeks; while the queries are grouped, read once per key and course.
  template <class FVisiter>
  void ParcourirSemblables(TypeGenreRessource AGenre, uint32_t ANumero, TypeDiagnostic ADiag,
                           uint32_t ASaufCours, const FVisiter& AVisiter) const;
  std::unique_ptr<IValeursAssouplies> PrendreValeurs();
  void RendreValeurs(std::unique_ptr<IValeursAssouplies> AValeurs);
  IPtr<IServiceViolation> Service() const;
  // AFaire run; a failure is counted and journalled, and answers false.
  bool Ecrire(const char* AOperation, uint32_t ANumero, const std::function<void()>& AFaire);
  void FusionnerRelation(uint32_t ARelation, uint32_t ACible, bool ACommeEsclave,
                         TypeEnsembleCardinal& AMarquees);
  // The four steps of the check with management on.
  void VerifierCoursPlaces();
  void VerifierRelations();
  void VerifierViolations();
  void ReconstruireEtComparer();
  // The service writes failed since the last report: journalled with their
  // count, which is answered (0 when none).
  int32_t RapporterEchecsEcriture();

  bool FRetenirViolationsPotentielles = false;
  int32_t FEnCoursMajDJ = 0;
  TypeEnsembleCardinal FCoursDejaRevusSiRepasTouche;
  std::unique_ptr<TXiViolationForcee> FTableViolationForcee;
  int32_t FNombreEchecsEcriture = 0;
  int32_t FEchecsEcritureRapportes = 0;
  bool FVerificationEnCours = false;
  bool FResultatVerification = true;
  std::vector<TypeIncoherence> FIncoherences;
  uint64_t FNombreEvaluationsMidi = 0;
  uint64_t FNombreEvaluations = 0;
  TFabriqueValeursAssouplies FFabrique;
  std::vector<std::unique_ptr<IValeursAssouplies>> FReserveValeurs;
  // The resources examined: the depth of grouped queries, the lists read
  // while grouped (by resource, capacities kept), the list of the last
  // call otherwise.
  struct TypeRessourcesExaminees {
    TypeDateEffet Date;
    TypeGenreRessource Genre;
    uint32_t Numero;
    std::vector<TypeGenreRessourceEtNumero> Liste;
  };
  mutable int32_t FRequetesGroupees = 0;
  mutable std::vector<TypeRessourcesExaminees> FRessourcesGroupees;
  mutable size_t FNombreRessourcesGroupees = 0;
  mutable std::vector<TypeGenreRessourceEtNumero> FRessourcesExaminees;
  // The violations of each key read while grouped (capacities kept).
  struct TypeSemblablesDeCle {
    TypeGenreRessource Genre;
    uint32_t Numero;
    TypeDiagnostic Diagnostic;
    uint32_t SaufCours;
    std::vector<TypeViolationSemblable> Liste;
  };
  mutable std::vector<TypeSemblablesDeCle> FSemblablesGroupees;
  mutable size_t FNombreSemblablesGroupees = 0;
};

// After a load: the year's weeks without a worked day (the domain queries'
// cache) recomputed; when they differ from the weeks cached before (none
// when the cache was not valid or with AIgnorerAncien), the frequency
// service's MajDomainesFrequencesApresModifSemainesFeriees runs over every
// calendar with ADeposer. Without that service nothing more is done; its
// failure is ignored (the frequencies keep their weeks).
void VerifierDomaineAnneeApresChargement(TBaseXiSco& ABase, bool AIgnorerAncien, bool ADeposer);

// The weeks a relaxation's normal delta says violated; every week of
// ADomaine without a relaxation.
TypeDomaine SemainesEnViolation(const TAssouplissement* AAssouplissement,
                                const TypeViolation& AViolation, const TypeDomaine& ADomaine);

}  // namespace tessaron
