// The re-placing of every course of a base at the place, duration and weeks
// a caller decides for it: each course is rewritten from the caller's
// answer, those that no longer fit the grid are unplaced (a placed normal
// course) or deleted (the others), then the courses left in each other's way
// are unplaced or deleted by a fixed priority (historical courses first,
// then the sons, then the rest). Runs in one transaction; the course
// compaction, the substitutes' cancellation updates and the resource
// modification marking are held for the whole run and given back on every
// path. Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "foundation/serialisation/InfoType.h"
#include "school/model/core/Type_Cours.h"
#include "valeurs/Domaine.h"

namespace tessaron {

class TBaseXiSco;
class TAnalyseurSuperposition;

enum TypeOptionRapportReplacement : uint8_t { cAvecCoursSupprimes, cAvecCoursDeposes };
TS_DECRIRE_ENUM(TypeOptionRapportReplacement, cAvecCoursSupprimes, cAvecCoursDeposes)
using TypeRapportReplacement = TEnsemble<TypeOptionRapportReplacement, 0, 1>;

// Where a course goes: false to leave it as it is.
struct TypeReplacementCours {
  uint32_t Place = 0;
  TypeGenrePeriode Periode = TypeGenrePeriode::SemaineA;
  TypeDomaine DomaineCours;
  TypeDomaine DomainePotentiel;
  uint32_t Duree = 0;
};
using TypeProcReplacementCours = std::function<bool(uint32_t ACours, TypeReplacementCours&)>;

class TReplaceurCours {
 public:
  explicit TReplaceurCours(TBaseXiSco* ABase);
  ~TReplaceurCours();
  TReplaceurCours(const TReplaceurCours&) = delete;
  TReplaceurCours& operator=(const TReplaceurCours&) = delete;

  // Raises what a pass raised, the base as it was before the call.
  TypeRapportReplacement ReplacerTousCours(const TypeProcReplacementCours& AQuellePlace);

 private:
  void PasserPlacement(const TypeProcReplacementCours& AQuellePlace);
  void PasserSuperpositions();
  void VerifierCours(uint32_t ACours);
  bool PereSansRessourcesDansFils(uint32_t APere);
  void Deposer(const std::vector<uint32_t>& ACours);
  void Supprimer(const std::vector<uint32_t>& ACours);
  void AvertirCaches();

  TBaseXiSco* B;
  TypeRapportReplacement FRapport;
  std::unique_ptr<TAnalyseurSuperposition> FAnalyseur;
};

}  // namespace tessaron
