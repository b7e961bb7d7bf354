// The subject-pair constraints of a class. When a course of a class (or of
// one of its parts) is evaluated, TContraintesMatieres, a cousin-level
// constraint, selects the class's subject-pair records that concern the
// course's subjects and builds one TContrainteCoupleMatieres per record
// selected. Each pair knows, week by week, whether the evaluated course
// carries its first or its second subject (the presence table) and runs one
// child constraint per kind of rule its records give (two days, imposed and
// forbidden successions, weekly order: ContraintesMatieresSemaine.h; maximum
// hours and incompatibility per half-day: ContraintesCumulDemiJournee.h).
// Both containers
// pass each step of the cousin cycle on to their children.
//
// The pairs and their children are rebuilt at each Initialiser and let go
// at Finaliser, also when a child's Finaliser raises; the objects come from
// pools their owner keeps, so a warm evaluation makes none. The records are
// read in the index order of the subject-pair table, which is stable.
// Caller's thread only.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "foundation/noyau/Ensembles.h"
#include "school/engine/ContexteContraintes.h"
#include "school/engine/ContraintesCours.h"
#include "school/engine/ProfilCalcul.h"
#include "school/model/timetable/Type_IncompatibiliteMatiereClasse.h"
#include "valeurs/Domaine.h"

namespace tessaron {

class TContrainteCoupleMatieres;

// What the subject constraints ask of the course set they belong to. A set
// that does not answer it: a father course is heterogeneous when it is a
// father, and no cousin counts as already treated.
class IJeuContraintesMatieres {
 public:
  virtual bool EstCoursPereHeterogene(uint32_t ANumeroCours) const = 0;
  // The cousins already counted against the best-place day count in this
  // evaluation (emptied by the set before and after it).
  virtual TypeEnsembleCardinal& CoursIncompatiblesDejaTraites() = 0;

 protected:
  ~IJeuContraintesMatieres() = default;
};

// One place of the evaluated course, or a week's summary: whether it carries
// the pair's first and second subject, and the course found there.
struct TypePresenceMatiere {
  bool Mat1 = false;
  bool Mat2 = false;
  uint32_t CoursFinal = 0;
};

inline constexpr int32_t KNombreIncompatibilites = 9;  // MemeDemiJournee .. Rien

class TContraintesMatieres : public TContrainteIndirecteCours {
 public:
  TContraintesMatieres(TBaseXiSco* ABase, const TypeDiagnostics& ADiagnostics,
                       TypeDiagnostic ADiagnosticPourViolation = DiagAucun,
                       TContrainte* AContrainteMere = nullptr);
  ~TContraintesMatieres() override;

  void TracerProfil(const UString& APrefixe) override;
  void InitialiserProfil() override;
  // The inherited rule, for a class or a class part.
  bool Applicable(const TypeDomaine& ADomaine) override;
  // The cousin's subjects for the evaluated resource, then each pair.
  void Appliquer(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override;
  // Selects the records and builds and initialises one pair for each.
  void Initialiser(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override;
  // Each pair finalised and let go (all of them, also when one raises).
  void Finaliser(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override;

  // The pairs of the evaluation under way, in increasing record number.
  std::span<TContrainteCoupleMatieres* const> Couples() const { return FContraintesFilles; }
  // The subjects of the cousin being applied; empty outside Appliquer.
  const TypeEnsembleCardinal& MatieresDuCousin() const { return FMatieresDuCousin; }
  // The kind's profile, parent of the children's; none before
  // InitialiserProfil.
  TProfilCalcul* ProfilDetaille(TypeIncompatibiliteMatiereClasse AGenre) const {
    return ProfilsDetailles[size_t(AGenre)].get();
  }
  // The record numbers selected for the class and the course's subjects, in
  // increasing order (public for the tests).
  void SelectionnerContraintes(uint32_t AClasse, const TypeEnsembleCardinal& AMatieres,
                               std::vector<uint32_t>& ANumeros);
  // The set's answers (see IJeuContraintesMatieres).
  bool EstCoursPereHeterogene(uint32_t ANumeroCours) const;
  // True the first time the cousin is met in the evaluation.
  bool PremierTraitementCoursIncompatible(uint32_t ANumeroCours);

 protected:
  // A new pair object for the pool (tests give their own).
  virtual std::unique_ptr<TContrainteCoupleMatieres> CreerCouple();

 private:
  void RendreCouples();

  std::array<std::unique_ptr<TProfilCalcul>, KNombreIncompatibilites> ProfilsDetailles;
  std::vector<TContrainteCoupleMatieres*> FContraintesFilles;
  TypeEnsembleCardinal FMatieresDuCousin;
  // Every pair object made, those in use first; reused by later evaluations.
  std::vector<std::unique_ptr<TContrainteCoupleMatieres>> FReserveCouples;
  std::vector<uint32_t> FNumeros, FLus, FMatieresLues;
  TypeEnsembleCardinal FDejaTraitesSansJeu;
};

class TContrainteCoupleMatieres : public TContrainteIndirecteCours {
 public:
  explicit TContrainteCoupleMatieres(TContraintesMatieres* AMere);
  ~TContrainteCoupleMatieres() override;

  // The inherited text, then ", matières (%s, %s) = (%u, %u)".
  UString StrPourTrace() const override;
  void Appliquer(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override;
  // The presence table, then the children made and initialised.
  void Initialiser(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override;
  // Each child finalised; then, whatever happens, the children and the
  // presence table let go and the inherited Finaliser.
  void Finaliser(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override;

  // Reads the record ANumero and every record of its class and subjects.
  void Construire(uint32_t ANumero);

  TContraintesMatieres& Mere() const { return *FMere; }
  uint32_t Matiere1() const { return FMatiere1; }
  uint32_t Matiere2() const { return FMatiere2; }
  uint32_t Classe() const { return FClasse; }
  uint32_t NumeroEnregistrement() const { return FNumero; }
  int32_t Seuil(TypeIncompatibiliteMatiereClasse AGenre) const { return FSeuil[size_t(AGenre)]; }
  uint32_t NumeroContrainte(TypeIncompatibiliteMatiereClasse AGenre) const {
    return FNumeroContrainte[size_t(AGenre)];
  }

  // --- Presence of the subjects in the evaluated course (Initialiser to
  // Finaliser).
  bool PereHeterogene() const { return FPereHeterogene; }
  // The weeks in which the course carries one of the pair's subjects, as
  // the presence table tells (for a course that is no heterogeneous father:
  // every week of the evaluation).
  const TypeDomaine& DomainePresence() const { return FDomainePresenceMatiereDansCoursAEvaluer; }
  // Among them, the weeks whose summary carries one of the two subjects.
  const TypeDomaine& DomaineAvecMatiere() const { return FDomaineAvecMatiere; }
  // The week's summary (heterogeneous father) or single record.
  const TypePresenceMatiere& Presence(int32_t ASemaine) const;
  // The week's records per place of the course (heterogeneous father), or
  // the single record.
  std::span<const TypePresenceMatiere> PresencesPlaces(int32_t ASemaine) const;
  // The cousin being applied carries the subject.
  bool CousinPorte(uint32_t AMatiere) const { return FMere->MatieresDuCousin().Contains(AMatiere); }
  // The course's counts restricted to the pair's subjects (and to the
  // course AFiltre when not 0); a copy of ACompte for a course that is no
  // heterogeneous father.
  void PlacesCoursAEvaluer(int32_t ASemaine, const TypeDJEmpietees& ACompte, uint32_t AFiltre,
                           TypeDJEmpietees& AResultat) const;
  // PlacesCoursAEvaluer answers the same in both weeks for any counts.
  bool PlacesCoursAEvaluerEgales(int32_t ASemaineA, int32_t ASemaineB) const;
  // The children of the evaluation under way, in calling order.
  std::span<TContrainteIndirecteCours* const> Filles() const { return FContraintesFilles; }

  // The ranks of the children in their calling order (cumulation first).
  enum TypeRangFille : uint8_t {
    rfMaxHeuresAB,
    rfMaxHeuresQ,
    rfDeuxJours,
    rfSuccessionImposee,
    rfOrdreHebdo,
    rfSuccessionInterdite,
    rfIncompatibilite,
    KNombreRangsFilles
  };
  // The pool's child of that rank, made by AFabrique the first time.
  template <class F>
  TContrainteIndirecteCours* FilleDuRang(TypeRangFille ARang, const F& AFabrique) {
    std::unique_ptr<TContrainteIndirecteCours>& f = FReserveFilles[ARang];
    if (!f) f = AFabrique();
    return f.get();
  }
  void AjouterFille(TContrainteIndirecteCours* AFille) {
    if (AFille) FContraintesFilles.push_back(AFille);
  }

 protected:
  // Fills the children list (CreerContraintesFillesCoupleMatieres); tests
  // add their own.
  virtual void CreerFilles();

 private:
  void CalculerPresence(const TypeDomaine& ADomaine);
  void Lacher(TValeursPlaces& AValeursPlaces);
  size_t Case(int32_t ASemaine) const { return size_t(ASemaine) * FLongueurSemaine; }

  TContraintesMatieres* FMere;
  uint32_t FNumero = 0;
  uint32_t FClasse = 0;
  uint32_t FMatiere1 = 0;
  uint32_t FMatiere2 = 0;
  std::array<int32_t, KNombreIncompatibilites> FSeuil{};
  std::array<uint32_t, KNombreIncompatibilites> FNumeroContrainte{};

  bool FPereHeterogene = false;
  uint32_t FDuree = 0;
  // Weeks 0..52, FLongueurSemaine records each: one per place of the course
  // and the summary last (heterogeneous father), or the single record.
  std::vector<TypePresenceMatiere> FPresenceMatiereDansCoursAEvaluer;
  size_t FLongueurSemaine = 1;
  TypeDomaine FDomainePresenceMatiereDansCoursAEvaluer;
  TypeDomaine FDomaineAvecMatiere;

  std::vector<TContrainteIndirecteCours*> FContraintesFilles;
  std::array<std::unique_ptr<TContrainteIndirecteCours>, KNombreRangsFilles> FReserveFilles;
  std::vector<uint32_t> FLus;
};

// Fills the pair's children for the kinds its records give and the context
// leaves active, in calling order, and gives each the profile of its kind.
void CreerContraintesFillesCoupleMatieres(TContrainteCoupleMatieres& ACouple);

}  // namespace tessaron
