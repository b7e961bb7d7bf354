// The query object of variable-membership (GAEV) courses: whether a group
// or class part is GAEV, and the GAEV state of a course from its class parts
// and groups (for a father course, its own or its sons'). It only reads.
#pragma once

#include <cstdint>

#include "database/BaseXi.h"
#include "foundation/noyau/Ensembles.h"
#include "valeurs/GenreRessource.h"

namespace tessaron {

class TRequetesGroupe;
class TXiCours;
class TXiPartieDeClasse;
class TXiRelationCoursRessource;

// The GAEV state of a course, one byte.
using TypeEtatGAEV = uint8_t;
inline constexpr TypeEtatGAEV KEtatGAEVTous = 0;         // every part and group is GAEV
inline constexpr TypeEtatGAEV KEtatGAEVAucun = 1;        // none is
inline constexpr TypeEtatGAEV KEtatGAEVIndetermine = 2;  // no part and no group
inline constexpr TypeEtatGAEV KEtatGAEVMixte = 3;

// The state of two sets put together: an undetermined one gives the other;
// two different determined states give KEtatGAEVMixte.
TypeEtatGAEV CombinerEtatsGAEV(TypeEtatGAEV A, TypeEtatGAEV B);

// The choices of EtatGAEVDuCours for a father course.
inline constexpr int32_t KChoixGAEVPere = 1;  // the father's own parts and groups
inline constexpr int32_t KChoixGAEVFils = 2;  // its sons' states combined

class TRequetesGAEV : public TRequetesXi {
 public:
  TS_CLASSE(TRequetesGAEV, TRequetesXi)
  // None owned; all outlive the query.
  TRequetesGAEV(TXiCours* ACours, TXiPartieDeClasse* AParties,
                TXiRelationCoursRessource* ARelationsCours, TRequetesGroupe* AGroupe);

  // A GAEV group or class part; false for any other kind.
  bool EstRessourceGAEV(TypeGenreRessource AGenre, uint32_t ARessource);
  // The course's state over every week; APartitions gets the partitions of
  // its GAEV class parts (emptied first). An absent course is undetermined;
  // a father answers by AChoix (KChoixGAEV..., undetermined for another).
  TypeEtatGAEV EtatGAEVDuCours(uint32_t ACours, int32_t AChoix, TypeEnsembleCardinal& APartitions);
  // Every part and group of the course is GAEV (of a father, its own with
  // APere, its sons' otherwise).
  bool EstCoursGAEV(uint32_t ACours, bool APere);

 protected:
  ~TRequetesGAEV() override = default;

 private:
  TypeEtatGAEV EtatPropre(uint32_t ACours, TypeEnsembleCardinal& APartitions);

  TXiCours* FCours;
  TXiPartieDeClasse* FParties;
  TXiRelationCoursRessource* FRelationsCours;
  TRequetesGroupe* FGroupe;
};

}  // namespace tessaron
