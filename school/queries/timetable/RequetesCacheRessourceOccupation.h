// The resource occupation cache: per resource, its occupation over a week
// domain, the places of its placed courses in each week and, for a teacher,
// the half-days of absence. Each information is computed on first demand and
// kept until an invalidation drops it; the services that change courses,
// substitutes or the base invalidate what they touch.
//
// The cache takes part in the base's transactions through a
// TInfosRollbackCacheRessourceOccupation attached at every level: the
// informations computed at a level go to the enclosing level on commit and
// are invalidated on rollback (they may rest on changes now undone).
//
// What it needs of the resource, course-of-resource and absence queries goes
// through ISourcesOccupationRessource; TSourcesOccupationRessource is the
// form over those queries.
//
// Main thread only.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "database/BaseXi.h"
#include "database/I_TransactionBase.h"
#include "foundation/serialisation/InfoType.h"
#include "valeurs/Domaine.h"
#include "valeurs/Duree.h"
#include "valeurs/GenreRessource.h"

namespace tessaron {

class TParametresGrille;
class TRequetesAbsenceRessource;
class TRequetesCoursDeRessource;
class TRequetesRessource;
class TXiClientServeur_;
class TXiCours;
class TXiRelationCoursRessource;
class TInfosRollbackCacheRessourceOccupation;

enum TypeInfoRessourceOccupationCalcule : uint8_t {
  eIROC_Occupation,
  eIROC_OccupationPonderee,
  eIROC_DureePlacee,
  eIROC_NbDemiJourneesAbsence
};
using TypeInfosRessourceOccupationCalcule = TEnsemble<TypeInfoRessourceOccupationCalcule, 0, 3>;
inline constexpr TypeInfosRessourceOccupationCalcule KToutesInfosROC{
    eIROC_Occupation, eIROC_OccupationPonderee, eIROC_DureePlacee, eIROC_NbDemiJourneesAbsence};

// Places of placed courses per week 1..52.
using TypeTabDureesPlacees = TTableauParSemaine<uint32_t>;

struct TInfosRessourceOccupation {
  TypeInfosRessourceOccupationCalcule FIROCCalcules;
  TypeDomaine FDomaineOccupationCalcule;
  TypeDuree FOccupation;
  // No operation fills it yet: it stays zero.
  TypeDuree FOccupationPonderee;
  TypeTabDureesPlacees FDureesPlacees{};
  int32_t FNbDemiJourneesAbsence = 0;
};

// What the cache asks of the other queries.
class ISourcesOccupationRessource {
 public:
  virtual ~ISourcesOccupationRessource() = default;
  // The resources whose courses make the resource's occupation: itself, or
  // for a room the rooms linked to it.
  virtual TGenreRessourceEtNumeroDynArray RessourcesSommees(
      const TypeGenreRessourceEtNumero& ARessource) = 0;
  // The weekly time the course occupies for the resource over ADomaine.
  virtual TypeDuree DureeOccupationCours(uint32_t ACours,
                                         const TypeGenreRessourceEtNumero& ARessource,
                                         const TypeDomaine& ADomaine) = 0;
  // The teacher's days with an absent morning plus those with an absent
  // afternoon.
  virtual int32_t NbDemiJourneesAbsence(uint32_t AProfesseur) = 0;
};

// The sources over the query objects, which outlive it.
class TSourcesOccupationRessource : public ISourcesOccupationRessource {
 public:
  TSourcesOccupationRessource(TParametresGrille* AGrille, TXiCours* ACours,
                              TRequetesRessource* ARessources,
                              TRequetesCoursDeRessource* ACoursDeRessource,
                              TRequetesAbsenceRessource* AAbsences);
  TGenreRessourceEtNumeroDynArray RessourcesSommees(
      const TypeGenreRessourceEtNumero& ARessource) override;
  TypeDuree DureeOccupationCours(uint32_t ACours, const TypeGenreRessourceEtNumero& ARessource,
                                 const TypeDomaine& ADomaine) override;
  int32_t NbDemiJourneesAbsence(uint32_t AProfesseur) override;

 private:
  TParametresGrille* FGrille;
  TXiCours* FCours;
  TRequetesRessource* FRessources;
  TRequetesCoursDeRessource* FCoursDeRessource;
  TRequetesAbsenceRessource* FAbsences;
};

class TRequetesCacheRessourceOccupation : public TRequetesXi {
 public:
  TS_CLASSE(TRequetesCacheRessourceOccupation, TRequetesXi)
  using TypeTablesRessources = std::array<TXiClientServeur_*, KNombreGenresRessource>;

  // The table of each kind (in kind order), the courses, the relations and
  // the sources; all outlive the cache.
  TRequetesCacheRessourceOccupation(const TypeTablesRessources& ATables, TXiCours* ACours,
                                    TXiRelationCoursRessource* ARelations,
                                    ISourcesOccupationRessource* ASources);

  // --- Lookups: zero for a resource whose record does not exist (no entry
  // is made for it).
  void OccupationRessource(TypeGenreRessource AGenre, uint32_t ANumero, TypeDuree& AOccupation,
                           const TypeDomaine& ADomaine);
  // Zero as well for a week outside 1..52.
  uint32_t DureePlaceeRessource(TypeGenreRessource AGenre, uint32_t ANumero, int32_t ASemaine);
  int32_t NbDemiJourneesAbsenceProfesseur(uint32_t AProfesseur);

  // --- Invalidations; none creates an entry. A set that is empty or full
  // drops every information; an entry whose record is gone is removed. A
  // room's occupation invalidated invalidates that of the rooms linked to it
  // (each sums the others).
  void InvaliderInfos(const TypeGenreRessourceEtNumero& ARessource,
                      TypeInfosRessourceOccupationCalcule AInfos);
  void InvaliderRessource(TypeGenreRessource AGenre, uint32_t ANumero,
                          TypeInfosRessourceOccupationCalcule AInfos);
  void InvaliderListe(TypeGenreRessource AGenre, const std::vector<uint32_t>& ANumeros,
                      TypeInfosRessourceOccupationCalcule AInfos);
  void InvaliderGenre(TypeGenreRessource AGenre, TypeInfosRessourceOccupationCalcule AInfos);
  void InvaliderGenresConcernes(TypeInfosRessourceOccupationCalcule AInfos);
  void InvaliderRessourcesDuCours(uint32_t ACours, TypeInfosRessourceOccupationCalcule AInfos);
  void InvaliderRessourcesDeCours(uint32_t ACours, TypeGenresRessource AGenres,
                                  TypeInfosRessourceOccupationCalcule AInfos);
  void InvaliderToutes(TypeInfosRessourceOccupationCalcule AInfos);
  void InvaliderSiNonVide(const TypeGenreRessourceEtNumero& ARessource,
                          TypeInfosRessourceOccupationCalcule AInfos);

  // The kinds whose informations a set concerns.
  static TypeGenresRessource GenresConcernes(TypeInfosRessourceOccupationCalcule AInfos);

  // The informations computed for the resource; none without an entry.
  TypeInfosRessourceOccupationCalcule InfosCalculees(
      const TypeGenreRessourceEtNumero& ARessource) const;
  bool ContientRessource(const TypeGenreRessourceEtNumero& ARessource) const {
    return FInfos.contains(ARessource);
  }
  bool EstVide() const { return FInfos.empty(); }

 protected:
  ~TRequetesCacheRessourceOccupation() override;

 private:
  friend class TInfosRollbackCacheRessourceOccupation;

  bool Existe(const TypeGenreRessourceEtNumero& ARessource) const;
  // InvaliderInfos on the resource alone.
  void InvaliderUneRessource(const TypeGenreRessourceEtNumero& ARessource,
                             TypeInfosRessourceOccupationCalcule AInfos);
  TInfosRessourceOccupation& InfosDeRessource(const TypeGenreRessourceEtNumero& ARessource);
  void DeclarerInfosCalculees(const TypeGenreRessourceEtNumero& ARessource,
                              TInfosRessourceOccupation& AInfos,
                              TypeInfosRessourceOccupationCalcule ACalculees);

  TypeTablesRessources FTables;
  TXiCours* FCours;
  TXiRelationCoursRessource* FRelations;
  ISourcesOccupationRessource* FSources;
  std::unordered_map<TypeGenreRessourceEtNumero, TInfosRessourceOccupation,
                     TComparateurGenreEtNumero, TComparateurGenreEtNumero>
      FInfos;
  TInfosRollbackCacheRessourceOccupation* FInfosRollback = nullptr;
};

// The informations computed at a transaction level; the transaction owns it
// and calls Commit or Rollback when it closes. The informations of nested
// levels form a stack, the cache pointing at the innermost.
class TInfosRollbackCacheRessourceOccupation : public TInfosTransactionSupplementaire {
 public:
  // Pushes itself on ACache, which outlives it.
  explicit TInfosRollbackCacheRessourceOccupation(TRequetesCacheRessourceOccupation* ACache);
  ~TInfosRollbackCacheRessourceOccupation() override;
  static void Attacher(ITransactionBase& ATransaction, TRequetesCacheRessourceOccupation* ACache);
  // A closed record kept by its owner for a new level: as if just made for
  // ACache (pushed on it, nothing declared; the dictionary's storage kept).
  void Reprendre(TRequetesCacheRessourceOccupation* ACache);

  void DeclarerRecalcul(const TypeGenreRessourceEtNumero& ARessource,
                        TypeInfosRessourceOccupationCalcule AInfos);
  // Hands the declarations to the enclosing level.
  void Commit() override;
  // Invalidates what was declared; AEtaitSimulation is not used.
  void Rollback(bool AEtaitSimulation) override;

 private:
  friend class TRequetesCacheRessourceOccupation;
  void Depiler();
  using TypeDict =
      std::unordered_map<TypeGenreRessourceEtNumero, TypeInfosRessourceOccupationCalcule,
                         TComparateurGenreEtNumero, TComparateurGenreEtNumero>;

  TRequetesCacheRessourceOccupation* FCache;
  std::unique_ptr<TypeDict> FDictIROCCalculesPdtTransaction;
  TInfosRollbackCacheRessourceOccupation* FPrecedent;
  bool FDepile = false;
};

}  // namespace tessaron
