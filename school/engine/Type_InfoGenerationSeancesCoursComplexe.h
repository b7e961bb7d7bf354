// The parameter block of one lesson-generation request for a complex course
// (a root course whose lessons are generated for several class parts,
// teachers and groups at once): the partitions and class parts to create,
// the pupils' resources concerned, and per teacher and per group the details
// of the lessons. The complex-course service keeps it in a subclass of
// TInfoGenerationSeances, validates it and generates the lessons; this unit
// only holds the block. Plain values, one thread at a time.
#pragma once

#include <cstdint>
#include <vector>

#include "foundation/noyau/Chaine.h"
#include "school/model/core/Type_Cours.h"
#include "school/model/structure/Type_GenreGenerationAutomatiquePartie.h"
#include "valeurs/Domaine.h"
#include "valeurs/GenreRessource.h"

namespace tessaron {

class TInfoGenerationSeances {
 public:
  // A partition to create.
  struct TypeInfoPartition {
    uint32_t NoClasse = 0;
    TypeGenreGenerationAutomatiquePartie Genre = GAPAucun;
    UString NomTmp;  // provisional name
    bool GAEV = false;
  };
  // A class part to create.
  struct TypeInfoPartie {
    UString PrefixePartie;
    uint32_t NoClasseMere = 0;
    uint32_t NoPartition = 0;
    TypeGenreGenerationAutomatiquePartie GenreAuto = GAPAucun;
    uint32_t ValeurAuto = 0;
  };
  // The details for one teacher.
  struct TypePrecisionProf {
    uint32_t NoProf = 0;
    uint32_t NoMatiere = 0;
    uint32_t NoAlternance = 0;
    uint32_t NoPonderation = 0;
    std::vector<uint32_t> Salles;
  };
  // One pupil entry.
  struct TypeEntiteEleves {
    bool Existe = false;
    int32_t Ref = 0;
  };
  using TEntitesDynArray = std::vector<TypeEntiteEleves>;
  // The details for one group; GroupeReutilise 0: none reused.
  struct TypePrecisionGroupe {
    UString NomGroupePrecise;
    uint32_t GroupeReutilise = 0;
    TEntitesDynArray LstEleves;
  };
  using TInfoPartitionDynArray = std::vector<TypeInfoPartition>;
  using TInfoPartieDynArray = std::vector<TypeInfoPartie>;
  using TPrecisionProfDynArray = std::vector<TypePrecisionProf>;
  using TPrecisionGroupeDynArray = std::vector<TypePrecisionGroupe>;
  using TRessElevesDynArray = std::vector<TypeGenreRessourceEtNumero>;

  struct TypeRawInfoGenerationSeances {
    bool FValide = false;
    uint32_t FNoCoursRacine = 0;
    TypeDomaine FDomaine;
    TypeModeRepartitionCours FMode = rModeRepartitionQuelconque;
    TInfoPartitionDynArray FTabPartitionsACreer;
    TInfoPartieDynArray FTabPartiesACreer;
    TRessElevesDynArray FTabRessEleves;
    TPrecisionProfDynArray FPrecisionsProf;
    TPrecisionGroupeDynArray FPrecisionsGroupe;
  };

  // An empty block.
  TInfoGenerationSeances() = default;
  // The root course, weeks and mode copied; the arrays taken over (moved in
  // by callers that keep no copy). Not valid until Valider.
  TInfoGenerationSeances(uint32_t ANoCoursRacine, const TypeDomaine& ADomaine,
                         TypeModeRepartitionCours AMode,
                         TInfoPartitionDynArray ATabPartitionsACreer,
                         TInfoPartieDynArray ATabPartiesACreer, TRessElevesDynArray ATabRessEleves,
                         TPrecisionProfDynArray APrecisionsProf,
                         TPrecisionGroupeDynArray APrecisionsGroupe);
  virtual ~TInfoGenerationSeances() = default;

  // Not valid, no root course, no weeks, any distribution, every array empty.
  void Clear();
  // Marks the block valid; the argument is ignored.
  void Valider(int32_t bidon);

  bool Valide() const { return FVal.FValide; }
  uint32_t NoCoursRacine() const { return FVal.FNoCoursRacine; }
  const TypeDomaine& Domaine() const { return FVal.FDomaine; }
  TypeModeRepartitionCours Mode() const { return FVal.FMode; }
  const TInfoPartitionDynArray& PartitionACreer() const { return FVal.FTabPartitionsACreer; }
  const TInfoPartieDynArray& PartieACreer() const { return FVal.FTabPartiesACreer; }
  const TRessElevesDynArray& RessEleve() const { return FVal.FTabRessEleves; }
  const TPrecisionProfDynArray& PrecisionProf() const { return FVal.FPrecisionsProf; }
  const TPrecisionGroupeDynArray& PrecisionGroupe() const { return FVal.FPrecisionsGroupe; }
  int32_t NbPartitionACreer() const { return int32_t(FVal.FTabPartitionsACreer.size()); }
  int32_t NbPartiesACreer() const { return int32_t(FVal.FTabPartiesACreer.size()); }
  int32_t NbRessEleves() const { return int32_t(FVal.FTabRessEleves.size()); }
  int32_t NbPrecisionsProf() const { return int32_t(FVal.FPrecisionsProf.size()); }
  int32_t NbGroupesDePrecisions() const { return int32_t(FVal.FPrecisionsGroupe.size()); }

 protected:
  TypeRawInfoGenerationSeances FVal;
};

}  // namespace tessaron
