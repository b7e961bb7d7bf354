// The competence queries the services of the base ask. TRequetesCompetence
// relates the framework to levels, classes, groups and historical
// evaluations; TRequetesCompetenceEleve finds, for one pupil, the dates and
// records of his counted evaluation results in a resource or outside it,
// between two dates (both included). Both read tables only, never change
// them, and live as long as the base; numbers that name no record give 0,
// an empty list or the starting value of the date search.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "database/BaseXi.h"
#include "foundation/noyau/TypesNumeriques.h"
#include "school/model/grading/TablesScoCompetences.h"
#include "school/model/grading/TablesScoDevoirsNotes.h"
#include "valeurs/GenreRessource.h"

namespace tessaron {

class TParametresAnnee;
class TRequetesEleve;
class TRequetesGroupe;
class TRequetesServiceNotation;
class TXiClasse;
class TXiEvaluationHistorique;
class TXiMatiere;
class TXiMetaMatiere;
class TXiNiveau;
class TXiRelationGroupeComposante;
class TXiService;

// "No date" of the earliest-date operations: 2 to the power 63.
inline constexpr double KDateAucunePremiere = 9223372036854775808.0;

class TRequetesCompetence : public TRequetesXi {
 public:
  TS_CLASSE(TRequetesCompetence, TRequetesXi)
  // In the order of the base's list; the objects it does not read are
  // taken as their bases.
  TRequetesCompetence(TXiPalier* APaliers, TXiPilierDeCompetence* APiliers,
                      TXiElementPilierDeCompetence* AElements,
                      TXiRelationPalierPilierDeCompetence* APaliersPiliers, TXiCompetence* AItems,
                      TXiSousItem* ASousItems, TXiClasse* AClasses, TXiNiveau* ANiveaux,
                      TRequetesEleve* AEleves, TRequetesGroupe* AGroupes,
                      TXiRelationClassePilierDeCompetence* AClassesPiliers,
                      TXiRelationElevePilierDeCompetence* AElevesPiliers,
                      TXiEvaluation* AEvaluations, TXiRelationEvaluationSousItem* AEntrees,
                      TXiEvaluationHistorique* AHistoriques, TXiRelationEvaluationEleve* AResultats,
                      TXiService* AServices, TXiMetaMatiere* AMetaMatieres,
                      TRequetesXi* AAutorisation, TXiInfosBrevetEleve* ABrevets,
                      TRequetesServiceNotation* AServicesNotation, TRequetesXi* AEquipePedagogique,
                      TXiClientServeur_* APersonnelsRessources, TXiClientServeur_* AClassesPP);

  // The stage-pillar records expected for a level: the predefined pillars at
  // "P3" for the levels of collège, the computing and language ones at "P4"
  // and "P5" for those of lycée; each part a sorted set.
  std::vector<uint32_t> ListerPaliersPiliersDuNiveau(uint32_t ANiveau) const;
  // The distinct stage-pillar records of the class's pillar assignments,
  // sorted.
  std::vector<uint32_t> ListerPaliersPiliersDeLaClasse(uint32_t AClasse) const;
  // The class-pillar records of the pillar for every class of the group.
  std::vector<uint32_t> ListerRelationsClassePilierDuGroupe(uint32_t AGroupe,
                                                            uint32_t APilier) const;
  bool ExisteRelationClassePilierPourGroupe(uint32_t AGroupe, uint32_t APilier) const;
  // Those evaluations, in the given order, that no entry of the kind names.
  std::vector<uint32_t> ListerEvaluationsSansSousItem(TypeGenreEvaluation AGenre,
                                                      std::span<const uint32_t> AEvaluations) const;
  // The class's pupils over the year when it has the pillar at the stage.
  std::vector<uint32_t> ListerElevesDeLaClasseAvecPilier(uint32_t AClasse, uint32_t APilier,
                                                         uint32_t APalier) const;
  // For a historical entry: the classes (sorted) of the pupils with a result
  // on it that have the pillar at the stage; empty otherwise.
  std::vector<uint32_t> ListerClassesAvecPilierDesElevesEvalues(uint32_t AEntree, uint32_t APilier,
                                                                uint32_t APalier) const;
  // The class's pupils' results on the historical entries of the pillar at
  // the stage, sorted; and those entries with at least one such result.
  std::vector<uint32_t> ListerResultatsHistoriquesDeLaClasse(uint32_t AClasse, uint32_t APilier,
                                                             uint32_t APalier) const;
  std::vector<uint32_t> ListerEvaluationsHistoriquesDeLaClasse(uint32_t AClasse, uint32_t APilier,
                                                               uint32_t APalier) const;
  // The sub-items of the pillar at the stage of the record, element by
  // element and item by item in rank order; empty for no record.
  std::vector<uint32_t> ListerSousItemsDuPalierPilier(uint32_t APalierPilier) const;

 protected:
  ~TRequetesCompetence() override = default;

 private:
  // The historical entries of the pillar at the stage: its sub-items', then
  // its items'.
  std::vector<uint32_t> EntreesHistoriquesDuPilier(uint32_t APilier, uint32_t APalier) const;
  template <class F>
  void ParcourirHistoriquesDeLaClasse(uint32_t AClasse, uint32_t APilier, uint32_t APalier,
                                      F&& AVisiter) const;

  TXiPalier* FPaliers;
  TXiPilierDeCompetence* FPiliers;
  TXiElementPilierDeCompetence* FElements;
  TXiRelationPalierPilierDeCompetence* FPaliersPiliers;
  TXiCompetence* FItems;
  TXiSousItem* FSousItems;
  TXiNiveau* FNiveaux;
  TRequetesEleve* FEleves;
  TRequetesGroupe* FGroupes;
  TXiRelationClassePilierDeCompetence* FClassesPiliers;
  TXiRelationEvaluationSousItem* FEntrees;
  TXiRelationEvaluationEleve* FResultats;
};

class TRequetesCompetenceEleve : public TRequetesXi {
 public:
  TS_CLASSE(TRequetesCompetenceEleve, TRequetesXi)
  // In the order of the base's list.
  TRequetesCompetenceEleve(
      TParametresAnnee* AAnnee, TXiNiveauDAcquisition* ANiveaux, TXiPalier* APaliers,
      TXiPilierDeCompetence* APiliers, TXiRelationPalierPilierDeCompetence* APaliersPiliers,
      TXiElementPilierDeCompetence* AElements, TXiCompetence* AItems, TXiSousItem* ASousItems,
      TXiMatiere* AMatieres, TXiClientServeur_* AElevesTable, TRequetesEleve* AEleves,
      TXiRelationElevePilierDeCompetence* AElevesPiliers, TXiClientServeur_* AElevesElements,
      TXiClientServeur_* AElevesItems, TXiRelationEleveSousItem* AElevesSousItems,
      TXiEvaluation* AEvaluations, TXiRelationEvaluationSousItem* AEntrees,
      TXiRelationEvaluationEleve* AResultats, TXiClientServeur_* AClassesPiliers,
      TXiClientServeur_* ABrevets, TXiService* AServices, TXiClientServeur_* AHistoriques,
      TXiRelationGroupeComposante* AComposantes, TRequetesServiceNotation* AServicesNotation,
      TRequetesGroupe* AGroupes);

  // Latest date of the pupil's counted results in the resource and its
  // related groups (a group's sharing a component, a class's groups between
  // the dates); 0 when none.
  TDateTime DateDerniereEvaluationOuValidationNonAbsDEleveDansLaRessourceEntreLesDates(
      uint32_t AEleve, uint32_t ARessource, TypeGenreRessource AGenre, TDateTime APremiere,
      TDateTime ADerniere) const;
  TDateTime DateDerniereEvaluationOuValidationNonAbsDEleveDansLesRessourcesEntreLesDates(
      uint32_t AEleve, std::span<const uint32_t> ARessources, TypeGenreRessource AGenre,
      TDateTime APremiere, TDateTime ADerniere) const;
  // In the groups built on each part, while the pupil belonged to it.
  TDateTime DateDerniereEvaluationOuValidationNonAbsDEleveDansLesPartiesEntreLesDates(
      uint32_t AEleve, std::span<const uint32_t> AParties, TDateTime APremiere,
      TDateTime ADerniere) const;
  // Outside the listed resources of the kind; 0 when none.
  TDateTime DateDerniereEvaluationOuValidationNonAbsDEleveSaufPourLesRessourcesEntreLesDates(
      uint32_t AEleve, std::span<const uint32_t> ARessources, TypeGenreRessource AGenre,
      TDateTime APremiere, TDateTime ADerniere) const;
  TDateTime DateDerniereEvaluationOuValidationNonAbsDEleveSaufPourLaRessourceEntreLesDates(
      uint32_t AEleve, uint32_t ARessource, TypeGenreRessource AGenre, TDateTime APremiere,
      TDateTime ADerniere) const;
  TDateTime DateDerniereEvaluationOuValidationNonAbsDEleveEntreLesDates(uint32_t AEleve,
                                                                        TDateTime APremiere,
                                                                        TDateTime ADerniere) const;
  // Earliest date outside the resource; KDateAucunePremiere when none.
  TDateTime DatePremiereEvaluationOuValidationNonAbsDEleveSaufPourLaRessourceEntreLesDates(
      uint32_t AEleve, uint32_t ARessource, TypeGenreRessource AGenre, TDateTime APremiere,
      TDateTime ADerniere) const;
  TDateTime DatePremiereEvaluationOuValidationNonAbsDEleveEntreLesDates(uint32_t AEleve,
                                                                        TDateTime APremiere,
                                                                        TDateTime ADerniere) const;
  // The evaluations of the pupil's results in exactly that resource, one
  // per result, in the order of his results; absent and not-evaluated
  // levels left out unless ATousNiveaux.
  std::vector<uint32_t> ListerEvaluationsDEleveDansLaRessourceEntreLesDates(
      uint32_t AEleve, bool ATousNiveaux, TypeGenreRessource AGenre, uint32_t ARessource,
      TDateTime APremiere, TDateTime ADerniere) const;
  std::vector<uint32_t> ListerToutesEvaluationsDEleveDansLaRessourceEntreLesDates(
      uint32_t AEleve, TypeGenreRessource AGenre, uint32_t ARessource, TDateTime APremiere,
      TDateTime ADerniere) const;
  // The dates of his counted results in the listed groups, one per result.
  std::vector<TDateTime> ListerDatesEvaluationsNonAbsDEleveDansLesGroupesEntreLesDates(
      uint32_t AEleve, std::span<const uint32_t> AGroupes, TDateTime APremiere,
      TDateTime ADerniere) const;
  // His results (sorted) in the listed resources of the kind, whatever
  // their level.
  std::vector<uint32_t> ListerResultatsDEleveDansLesRessourcesEntreLesDates(
      uint32_t AEleve, std::span<const uint32_t> ARessources, TypeGenreRessource AGenre,
      TDateTime APremiere, TDateTime ADerniere) const;
  // Every pupil's result (sorted, once) on the current evaluations of a
  // group or a class and of its grading services; empty for another kind.
  std::vector<uint32_t> ListerResultatsDesEvaluationsDeLaRessource(uint32_t ARessource,
                                                                   TypeGenreRessource AGenre) const;
  // For the pillar "LVE-A2": the pupil's language grading services over
  // the year; for any other pillar the single value 0.
  std::vector<uint32_t> ListerServicesDuPilierPourEleve(uint32_t APilier, uint32_t AEleve) const;
  // The pupil's "LVE-A2" record at "P3" whose service's subject is of the
  // meta-subject "LV1"; 0 when none. Raises EExceptionArticleInexistant
  // when a record names a service that does not exist.
  uint32_t GetRelationPilierLangueVivanteLV1DeLEleve(uint32_t AEleve) const;
  // True as soon as one sub-item has a pupil's result.
  bool ExisteResultatsPourSousItems(std::span<const uint32_t> ASousItems) const;

 protected:
  ~TRequetesCompetenceEleve() override = default;

 private:
  struct TResultatCompte;
  // Counted: every rule; SaufNiveau: the level rule left out.
  enum class TypeReglesResultat { Comptes, SaufNiveau };
  // The pupil's results under the rules, each with its evaluation, date and
  // resource resolved once.
  std::vector<TResultatCompte> Resultats(uint32_t AEleve, TypeReglesResultat ARegles,
                                         TDateTime APremiere, TDateTime ADerniere) const;
  TDateTime Combiner(uint32_t AEleve, std::span<const uint32_t> ARessources,
                     TypeGenreRessource AGenre, bool ADedans, bool AMaximum, TDateTime APremiere,
                     TDateTime ADerniere) const;
  std::vector<uint32_t> GroupesLies(uint32_t ARessource, TypeGenreRessource AGenre,
                                    TDateTime APremiere, TDateTime ADerniere) const;

  TXiNiveauDAcquisition* FNiveaux;
  TXiPalier* FPaliers;
  TXiPilierDeCompetence* FPiliers;
  TXiMatiere* FMatieres;
  TRequetesEleve* FEleves;
  TXiRelationElevePilierDeCompetence* FElevesPiliers;
  TXiRelationEleveSousItem* FElevesSousItems;
  TXiEvaluation* FEvaluations;
  TXiRelationEvaluationSousItem* FEntrees;
  TXiRelationEvaluationEleve* FResultats;
  TXiService* FServices;
  TXiRelationGroupeComposante* FComposantes;
  TRequetesServiceNotation* FServicesNotation;
  TRequetesGroupe* FGroupes;
};

}  // namespace tessaron
