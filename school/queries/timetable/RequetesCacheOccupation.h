// The lunch-break occupation cache: for every place of the week inside the
// lunch break, the weeks in which each class and class part is busy with a
// placed course, and the lunch head counts derived from it (for each lunch
// service, week and working day, the number of classes for which that
// service is the only free one).
//
// The maps are filled on demand over the weeks asked for and kept exact by
// the course placement, which removes a course's occupation before changing
// it and adds it back afterwards. The head counts are recounted only for the
// weeks and days touched since the last count.
//
// The cache takes part in the base's transactions through a
// TInfosRollbackCacheOccupation attached at every level: the weeks filled or
// touched at a level go to the enclosing level on commit and are refilled and
// recounted after a rollback.
//
// Main thread only.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "database/BaseXi.h"
#include "database/I_TransactionBase.h"
#include "valeurs/Domaine.h"
#include "valeurs/GenreRessource.h"

namespace tessaron {

class TParametresGrille;
class TXiClasse;
class TXiCours;
class TXiPartieDeClasse;
class TXiRelationCoursRessource;
struct TypeRelationCoursRessource;
class TInfosRollbackCacheOccupation;

inline constexpr int32_t KNbServicesDemiPension = 4;
inline constexpr int32_t KNbJoursEffectifs = 7;

// Head counts by lunch service 0..3, week 1..52 (index week − 1) and
// working-day rank 0..6.
using TypeEffectifsDemiPension =
    std::array<std::array<std::array<int32_t, KNbJoursEffectifs>, KDerniereSemaineDomaine>,
               KNbServicesDemiPension>;
// The weeks in which each lunch service is the only free one.
using TypeServicesLibres = std::array<TypeDomaine, KNbServicesDemiPension>;

class TRequetesCacheOccupation : public TRequetesXi {
 public:
  TS_CLASSE(TRequetesCacheOccupation, TRequetesXi)
  // The tables outlive the cache.
  TRequetesCacheOccupation(TParametresGrille* AGrille, TXiClasse* AClasses,
                           TXiPartieDeClasse* AParties, TXiCours* ACours,
                           TXiRelationCoursRessource* ARelations);

  // Forgets the maps and the head counts.
  void Invalider();
  // Fills the maps over AW; afterwards they hold exactly the counting
  // relations over every filled week.
  void Calculer(const TypeDomaine& AW);
  // Add or remove the occupation of the course's relations over AW (within
  // the filled weeks) and mark the course for recount; nothing while no week
  // is filled.
  void AjouterCours(uint32_t ACours, const TypeDomaine& AW);
  void EnleverCours(uint32_t ACours, const TypeDomaine& AW);

  // The weeks of AW in which the resource is busy at the week place; the
  // maps are filled over AW first. Empty for a place outside the week.
  TypeDomaine OccupationRessourceAPlace(uint32_t APlace,
                                        const TypeGenreRessourceEtNumero& ARessource,
                                        const TypeDomaine& AW);
  // For each lunch service, the weeks of AW in which it is the only free one
  // for the resources (a class and its parts) on that working day.
  TypeServicesLibres ServicesLibresDeClasse(const TGenreRessourceEtNumeroDynArray& ARessources,
                                            uint32_t AJour, const TypeDomaine& AW);
  // The head counts over AW with ACoursExclu (0: none) left out.
  void EffectifsDemiPension(const TypeDomaine& AW, uint32_t ACoursExclu,
                            TypeEffectifsDemiPension& AEffectifs);

  const TypeDomaine& DomaineCalcule() const { return FDomaineCalcule; }
  bool EstRempli() const { return FOccupations != nullptr; }

 protected:
  ~TRequetesCacheOccupation() override;

 private:
  friend class TInfosRollbackCacheOccupation;
  using TypeCacheOccupation = std::vector<TDomaineParRessource>;

  // A removal gives back the weeks that the resource's other relations hold
  // at the same places, those of ACoursEnleves left out.
  void MettreAJourRelation(const TypeRelationCoursRessource& ARelation, const TypeDomaine& AW,
                           bool AAjouter, const std::vector<uint32_t>& ACoursEnleves);
  void MettreAJourCours(uint32_t ACours, const TypeDomaine& AW, bool AAjouter,
                        const std::vector<uint32_t>& ACoursEnleves);
  void ChangerCours(uint32_t ACours, const TypeDomaine& AW, bool AAjouter);
  // The grid's lunch services, read once for a count over many classes.
  struct TypeServicesGrille {
    uint32_t PlacesParJour = 0;
    std::array<bool, KNbServicesDemiPension> Actif{};
    std::array<uint32_t, KNbServicesDemiPension> Debut{};
    std::array<uint32_t, KNbServicesDemiPension> Fin{};
  };
  TypeServicesGrille LireServicesGrille() const;
  TypeServicesLibres ServicesLibresDeClasse(const TGenreRessourceEtNumeroDynArray& ARessources,
                                            uint32_t AJour, const TypeDomaine& AW,
                                            const TypeServicesGrille& AServices);
  // Adds the course's weeks and working day to the recount; nothing for a
  // course absent or not placed.
  void MarquerCoursARecompter(uint32_t ACours);
  void MarquerJour(uint32_t APlace);

  TParametresGrille* FGrille;
  TXiClasse* FClasses;
  TXiPartieDeClasse* FParties;
  TXiCours* FCours;
  TXiRelationCoursRessource* FRelations;

  TypeDomaine FDomaineCalcule;
  std::unique_ptr<TypeCacheOccupation> FOccupations;
  TypeEffectifsDemiPension FEffectifs{};
  // Buffers of the lunch count: each class with its parts, the class's rank
  // (from 1) in that list by class number.
  std::vector<TGenreRessourceEtNumeroDynArray> FClassesEtParties;
  std::vector<uint32_t> FRangDeClasse;
  bool FEffectifsARecalculer = true;
  // The weeks whose stored head counts hold, outside the marks below.
  TypeDomaine FDomaineEffectifs;
  // Bit d: working-day rank d.
  uint8_t FJoursARecompter = 0;
  TypeDomaine FDomaineARecompter;
  uint32_t FCoursExclu = 0;
  TInfosRollbackCacheOccupation* FInfosRollback = nullptr;
};

// The weeks a transaction level filled or touched in the cache; the
// transaction owns it and calls Commit or Rollback when it closes. The
// informations of nested levels form a stack, the cache pointing at the
// innermost.
class TInfosRollbackCacheOccupation : public TInfosTransactionSupplementaire {
 public:
  // Pushes itself on ACache, which outlives it.
  explicit TInfosRollbackCacheOccupation(TRequetesCacheOccupation* ACache);
  ~TInfosRollbackCacheOccupation() override;
  // Attaches a new information for ACache to ATransaction.
  static void Attacher(ITransactionBase& ATransaction, TRequetesCacheOccupation* ACache);
  // A closed record kept by its owner for a new level: as if just made for
  // ACache (pushed on it, nothing touched yet).
  void Reprendre(TRequetesCacheOccupation* ACache);

  void DeclarerRecalcul(const TypeDomaine& ADomaine) { FDomaineModifie.AjouterDomaine(ADomaine); }
  // Hands the touched weeks to the enclosing level.
  void Commit() override;
  // The touched weeks are filled again on the next lookup and recounted on
  // every working day; AEtaitSimulation is not used.
  void Rollback(bool AEtaitSimulation) override;

  const TypeDomaine& DomaineModifie() const { return FDomaineModifie; }

 private:
  friend class TRequetesCacheOccupation;
  void Depiler();

  TRequetesCacheOccupation* FCache;
  TypeDomaine FDomaineModifie;
  TInfosRollbackCacheOccupation* FPrecedent;
  bool FDepile = false;
};

}  // namespace tessaron
