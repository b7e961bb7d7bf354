// The courses that could change places with a source course (or be moved
// onto a place when there is none), for one resource, with the diagnostics
// left on both sides of each swap. Two builders: ordinary courses, each swap
// simulated in rolled-back transactions and the constraint set run again on
// both sides; substitute courses, whose candidates the permutable-course
// finder gives and whose swaps go through the substitute service. The table
// answers the constraint set's question (ICoursPermutables) while the set
// evaluates the source with it attached.
//
// Every change a builder makes to the base happens inside transactions
// rolled back before it returns, also when a trial raises; the diagnostics
// kept in the table are copies.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "foundation/noyau/Listes.h"
#include "foundation/objets/ObjetInterfacable.h"
#include "school/engine/JeuDeContraintesCours.h"
#include "school/model/settings/DateEffet.h"
#include "school/model/settings/ParametresCalculateur.h"
#include "valeurs/Domaine.h"
#include "valeurs/EnumeresModele.h"
#include "valeurs/GenreRessource.h"

namespace tessaron {

class TBaseXiSco;
class TDiagnostics;
class TInfosPermutables;
class TJeuDeContraintesCours;

// The full diagnostics behind one side of a swap, for display.
struct IDiagsPourHintsPermutable : public virtual IInterface {
  TS_INTERFACE(IDiagsPourHintsPermutable, "{4D9DE4E4-ED7D-426E-B808-910A1527FB48}");
  // The store held (none when made from none).
  virtual TDiagnostics* Diagnostics() = 0;
};

class TDiagsPourHintsPermutable : public TObjetInterfacable,
                                  public virtual IDiagsPourHintsPermutable {
 public:
  TS_CLASSE(TDiagsPourHintsPermutable, TObjetInterfacable)
  TS_INTERFACES(IDiagsPourHintsPermutable)
  // A deep copy of ADiags, or none.
  explicit TDiagsPourHintsPermutable(const TDiagnostics* ADiags);
  ~TDiagsPourHintsPermutable() override;
  TDiagnostics* Diagnostics() override { return FDiags.get(); }

 private:
  std::unique_ptr<TDiagnostics> FDiags;
};

// One candidate.
struct TypeCoursPermutable {
  uint32_t NumeroCible = 0;
  uint32_t PlaceDebut = 0;
  uint32_t PlaceFin = 0;
  TypeGenrePeriode PeriodeCible = TypeGenrePeriode::SemaineAB;
  TypeDiagnostics DiagnoCible;    // left for the candidate at the source's place
  TypeDiagnostics DiagnoOrigine;  // left for the source at the candidate's place
  bool Superpose = false;         // meets another candidate: not swappable alone
  IPtr<IDiagsPourHintsPermutable> IDiagsPourHintsCible;
  IPtr<IDiagsPourHintsPermutable> IDiagsPourHintsOrigine;
};

// The candidates, numbered from 1, in two orders: by NumeroCible (unique)
// and by PlaceDebut (ties in insertion order).
class TXiCoursPermutable {
 public:
  // The new article's number; 0 when the course is already there.
  uint32_t Ajouter(const TypeCoursPermutable& AArticle);
  void Supprimer(uint32_t AArticle);
  TypeCoursPermutable& Article(uint32_t AArticle) { return *FArticles.at(AArticle - 1); }
  const TypeCoursPermutable& Article(uint32_t AArticle) const {
    return *FArticles.at(AArticle - 1);
  }
  // The article of the course, 0 when none.
  uint32_t ChercherCible(uint32_t ANumeroCible) const;
  // Article numbers in each order (copies: the caller may delete while it walks).
  std::vector<uint32_t> ParPlaceDebut() const { return FParPlace; }
  std::vector<uint32_t> ParNumeroCible() const;
  int32_t NbArticles() const { return int32_t(FParPlace.size()); }

 private:
  std::vector<std::optional<TypeCoursPermutable>> FArticles;
  std::map<uint32_t, uint32_t> FParCible;
  std::vector<uint32_t> FParPlace;
};

// B when neither A nor B is SemaineAB, else A.
TypeGenrePeriode PeriodeCombinee(TypeGenrePeriode A, TypeGenrePeriode B);

// The diagnostic sets of the permutations.
const TypeDiagnostics& DiagnosticsToleresPermutation();
const TypeDiagnostics& DiagnosticsAcceptablesPourSubstituts();

class TCoursPermutables : public ICoursPermutables {
 public:
  // AJeu evaluates the ordinary swaps; none: a set of the base's own kind is
  // made at the first build and kept.
  explicit TCoursPermutables(TBaseXiSco* ABaseXi, TJeuDeContraintesCours* AJeu = nullptr);
  virtual ~TCoursPermutables();
  TCoursPermutables(const TCoursPermutables&) = delete;
  TCoursPermutables& operator=(const TCoursPermutables&) = delete;

  void FermerCoursPermutables() { FTable.reset(); }
  bool EstTableConstruite() const { return FTable != nullptr; }
  const TXiCoursPermutable* Table() const { return FTable.get(); }

  // The ordinary courses of the resource (and its linked resources) that
  // could swap with ANumeroCoursSource, or go to AEmplacement without one.
  void ConstruireCoursPermutables(const TypeDateEffet& ADateEffet,
                                  TypeGenreRessource AGenreRessource, uint32_t ANumeroRessource,
                                  uint32_t ANumeroCoursSource, TypeGenrePeriode APeriodeTest,
                                  uint32_t AEmplacement, const TypeDomaine& ADomainePermutation);
  // The substitute candidates, increasing; none when the weeks meet a
  // locked week.
  TCardinalDynArray ConstruireCoursSubstitutsPermutables(TypeGenreRessource AGenreRessource,
                                                         uint32_t ANumeroRessource,
                                                         uint32_t ANumeroCoursSource,
                                                         uint32_t AEmplacement,
                                                         const TypeDomaine& ADomainePermutation);

  // Admission of C against the source S (0: none) over the weeks AD: the
  // article, 0 when C is not admitted.
  uint32_t AjouterCoursCandidat(uint32_t ACours, uint32_t ASource, const TypeDomaine& AD);

  // The candidates still courses of the base, increasing.
  TCardinalDynArray NumerosCibles() const;
  // In the table and not Superpose.
  bool EstCoursNumeroPermutable(uint32_t ANumeroCours) const override;
  bool EstCoursNumeroPermutable(uint32_t ANumeroCours, TypeDiagnostics& ADiagCoursSource,
                                TypeDiagnostics& ADiagCoursCible) const;
  // The stores held by the table (not copies; none when absent).
  bool EstCoursNumeroPermutable(uint32_t ANumeroCours, TDiagnostics*& ADiagsCoursSource,
                                TDiagnostics*& ADiagsCoursCible) const;
  // DiagProblemeSurSalle in DiagnoOrigine and in DiagnoCible.
  void GetSansSalle(uint32_t ANumeroCours, bool& ASourceSansSalle, bool& ACibleSansSalle) const;

  // The causes of K at the place for the period's weeks of the year (see
  // the ordinary builder); empty for no course or no store.
  TypeDiagnostics DiagnosticsPermutation(uint32_t ACours, const TDiagnostics* AStore,
                                         bool AAvecSalle, uint32_t APlace,
                                         TypeGenrePeriode APeriode) const;

 private:
  TJeuDeContraintesCours& Jeu();
  void EvaluerPermutations(const TypeDateEffet& ADateEffet, uint32_t ASource,
                           const TypeDomaine& ADomaineSource, bool AAvecSalle,
                           const TypeDomaine& AFiltre, uint32_t AEmplacement,
                           TypeGenrePeriode APeriodeTest);
  struct TypeStoresPermutation {
    std::unique_ptr<TDiagnostics> Source, Cible;
  };
  TypeStoresPermutation EvaluerPermutationSubstitut(TInfosPermutables& AInfos,
                                                    TypeGenreRessource AGenre, uint32_t ACours,
                                                    uint32_t ASource, uint32_t APlace,
                                                    const TypeDomaine& ADomaine);
  std::vector<uint32_t> SallesOccupeesApresPermutation(TInfosPermutables& AInfos,
                                                       TDiagnostics& AStore, uint32_t ACours,
                                                       uint32_t AAutre, uint32_t APlace);
  std::unique_ptr<TDiagnostics> DiagnosticsApresPermutation(TInfosPermutables& AInfos,
                                                            TDiagnostics& AStore, uint32_t ACours,
                                                            const std::vector<uint32_t>& ASalles,
                                                            uint32_t APlace);
  bool EstCours(uint32_t ACours) const;
  const TypeCoursPermutable* Chercher(uint32_t ANumeroCours) const;

  TBaseXiSco* FBaseXi;
  TJeuDeContraintesCours* FJeu;
  std::unique_ptr<TJeuDeContraintesCours> FJeuPropre;
  std::unique_ptr<TXiCoursPermutable> FTable;
};

}  // namespace tessaron
