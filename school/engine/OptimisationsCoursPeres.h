// The optimisation of homogeneous father courses: a father whose sons
// together hold every resource of the father at every place and in every
// period may be taken as one ordinary cousin; a class part always taught
// with all its sister parts, or with its whole class in such a father, is a
// phantom part.
//
// The facts are computed when the outermost bracket opens and written into
// the stored records (the course's Homogeneite, the part's Fantomitude),
// outside any transaction; they are not reset when the bracket closes and
// are stale between brackets. They are read only here, while a bracket is
// open (debug builds assert it). A bracket is a scope object
// (TParentheseCoursPeres): an exception never leaves it open.
#pragma once

#include <array>
#include <cstdint>

#include "foundation/noyau/Ensembles.h"
#include "school/engine/EnsembleCardinalCardinal.h"
#include "school/model/core/Type_Cours.h"
#include "school/model/structure/Type_FantomitudePartie.h"
#include "valeurs/Domaine.h"
#include "valeurs/GenreRessource.h"

namespace tessaron {

class TBaseXiSco;

// Kinds of resource and periods of a course.
struct TypeRessourcesParGenre {
  std::array<TypeEnsembleCardinal, KNombreGenresRessource> Ressources;
  uint8_t Periodes = 0;  // bit n for TypeGenrePeriode n

  const TypeEnsembleCardinal& operator[](TypeGenreRessource AGenre) const {
    return Ressources[size_t(AGenre)];
  }
};

class TOptimisationsCoursPeres {
 public:
  explicit TOptimisationsCoursPeres(TBaseXiSco* ABase) : FBase(ABase) {}
  TOptimisationsCoursPeres(const TOptimisationsCoursPeres&) = delete;
  TOptimisationsCoursPeres& operator=(const TOptimisationsCoursPeres&) = delete;

  // Opens a bracket; the outermost one computes, with the option set, the
  // flags of the fathers that APourCours's cousins belong to (every father
  // for 0) and the phantom state of every class part, over ADomaine.
  void FixerOptimisationsCoursPeres(uint32_t APourCours, const TypeDomaine& ADomaine);
  // Closes a bracket; never below 0.
  void LibererOptimisationsCoursPeres();

  // Some optimiser and a bracket open.
  static bool AvecOptimisationCoursPeres(const TOptimisationsCoursPeres* AOptimiseur) {
    return AOptimiseur && AOptimiseur->FCompteurOptimisationsCoursPeres > 0;
  }
  // True for a course that is no father; a father only while a bracket is
  // open with the option set, when it is not the father of the son the
  // bracket was opened for, and its stored flags say totally homogeneous.
  bool EstCoursTotalementHomogene(uint32_t ANumeroCours) const;
  // The stored flags, read while a bracket is open.
  TypeHomogeneiteCours Homogeneite(uint32_t ANumeroCours) const;
  TypeFantomitudePartie Fantomitude(uint32_t ANumeroPartie) const;

  int32_t Compteur() const { return FCompteurOptimisationsCoursPeres; }
  uint32_t PereDontFilsModifie() const { return FPereDontFilsModifie; }
  // Outermost brackets that computed (tests and benchmarks).
  uint64_t NombreCalculs() const { return FNombreCalculs; }

  // The steps, public for the tests.
  TypeHomogeneiteCours CalculerHomogeneite(uint32_t APere);
  TypeRessourcesParGenre RessourcesDuCoursParGenre(uint32_t ACours) const;
  bool ClasseCouverteParParties(uint32_t AClasse, const TypeEnsembleCardinal& AParties) const;
  void DeterminerFantomitudePartie(uint32_t APartie, const TypeDomaine& ADomaine);

 private:
  TBaseXiSco* FBase;
  int32_t FCompteurOptimisationsCoursPeres = 0;
  uint32_t FPereDontFilsModifie = 0;
  uint64_t FNombreCalculs = 0;
};

// One bracket of the optimiser (none: nothing), closed by the destructor.
class TParentheseCoursPeres {
 public:
  TParentheseCoursPeres(TOptimisationsCoursPeres* AOptimiseur, uint32_t APourCours,
                        const TypeDomaine& ADomaine)
      : FOptimiseur(AOptimiseur) {
    if (FOptimiseur) FOptimiseur->FixerOptimisationsCoursPeres(APourCours, ADomaine);
  }
  ~TParentheseCoursPeres() {
    if (FOptimiseur) FOptimiseur->LibererOptimisationsCoursPeres();
  }
  TParentheseCoursPeres(const TParentheseCoursPeres&) = delete;
  TParentheseCoursPeres& operator=(const TParentheseCoursPeres&) = delete;

 private:
  TOptimisationsCoursPeres* FOptimiseur;
};

// This thread's trace counts of the last computation.
struct TypeCompteursCoursPeres {
  int32_t Homogenes = 0;
  int32_t Autres = 0;
};
TypeCompteursCoursPeres CompteursCoursPeres();

}  // namespace tessaron
