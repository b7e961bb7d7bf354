// The forecast queries: durations and default cuttings of forecast courses,
// the forecast courses of a service, alignment or teacher row, the level
// shared by an alignment's classes, the classes, levels and discipline of a
// forecast teacher row, head counts of services and structures and their
// coherence, which services and structures may be taught together, the
// colour for a new alignment and the subject alignments share. Read-only;
// missing rows give zero, false or empty results.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "database/BaseXi.h"
#include "school/model/forecast/TableSco_AlignementMatierePrevisionnel.h"
#include "school/model/forecast/TableSco_AlignementPrevisionnel.h"
#include "school/model/forecast/TableSco_ClassePrev.h"
#include "school/model/forecast/TableSco_CoursPrevisionnel.h"
#include "school/model/forecast/TableSco_ProfesseurPrevisionnel.h"
#include "school/model/forecast/TableSco_RelationClassePrevMEF.h"
#include "school/model/forecast/TableSco_RelationProfesseurPrevisionnel.h"
#include "school/model/forecast/TableSco_RelationServicePrevisionnelMatiereMEF.h"
#include "school/model/forecast/TableSco_RelationStructureMatiereMEF.h"
#include "school/model/forecast/TableSco_RelationStructureServiceClassePrev.h"
#include "school/model/forecast/TableSco_ServicePrevisionnel.h"
#include "school/model/forecast/TableSco_StructureClassePrev.h"
#include "school/model/forecast/TableSco_StructurePRV.h"
#include "school/model/forecast/Type_CompositionCoursPrev.h"
#include "school/model/forecast/Type_GenreDureePrev.h"
#include "school/model/people/TableSco_RelationProfesseurDiscipline.h"
#include "school/model/settings/ParametresGrille.h"
#include "school/model/structure/TableSco_Discipline.h"
#include "school/model/structure/TableSco_MEF.h"
#include "school/model/structure/TableSco_Matiere.h"
#include "school/model/structure/TableSco_Ponderation.h"
#include "school/model/structure/TableSco_RelationMatiereMEF.h"
#include "valeurs/Duree.h"

namespace tessaron {

// The colours offered to new alignments, in the order they are offered
// (0x00BBGGRR).
inline constexpr int KNombreCouleursAlignement = 30;
extern const TColor KCouleursAlignement[KNombreCouleursAlignement];

class TRequetesPrevisionnels : public TRequetesXi {
 public:
  TS_CLASSE(TRequetesPrevisionnels, TRequetesXi)
  struct TTables {
    const IParametresGrille* Grille = nullptr;
    TXiCoursPrevisionnel* CoursPrev = nullptr;
    TXiServicePrevisionnel* Services = nullptr;
    TXiClassePrev* ClassesPrev = nullptr;
    TXiAlignementPrevisionnel* Alignements = nullptr;
    TXiAlignementMatierePrevisionnel* AlignementsMatiere = nullptr;
    TXiProfesseurPrevisionnel* ProfsPrev = nullptr;
    TXiRelationProfesseurPrevisionnel* RelationsProfsPrev = nullptr;
    TXiRelationClassePrevMEF* RelationsClassePrevMEF = nullptr;
    TXiRelationServicePrevisionnelMatiereMEF* RelationsServiceMatiereMEF = nullptr;
    TXiStructurePRV* StructuresPRV = nullptr;
    TXiRelationStructureMatiereMEF* RelationsStructureMatiereMEF = nullptr;
    TXiStructureClassePrev* StructuresClassePrev = nullptr;
    TXiRelationStructureServiceClassePrev* RelationsStructureService = nullptr;
    TXiPonderation* Ponderations = nullptr;
    TXiMatiere* Matieres = nullptr;
    TXiClientServeur_* Professeurs = nullptr;
    TXiDiscipline* Disciplines = nullptr;
    TXiRelationProfesseurDiscipline* RelationsProfDiscipline = nullptr;
    TXiMEF* MEF = nullptr;
    TXiRelationMatiereMEF* RelationsMatiereMEF = nullptr;
  };
  explicit TRequetesPrevisionnels(const TTables& ATables);

  // --- Durations and compositions.
  // The weekly duration of the course's compositions (a fortnightly one
  // counts half, a split one twice), times the factor of the course's
  // weighting when asked.
  TypeDuree DureeDesCompositions(const TypeCoursPrevisionnel& ACours, bool AAvecPonderation);
  // The same by number; zero for a missing course.
  TypeDuree GetDureeCoursPrevisionnel(uint32_t ACours, bool AAvecPonderation);
  // A weekly duration cut into courses of one, two or three sequences;
  // none for a duration not above zero, one course of the whole duration
  // when the grid has no sequence duration.
  std::vector<TypeCompositionCoursPrev> CompositionParDefaut(TypeDuree ADuree,
                                                             bool ADedoublement) const;

  // --- Forecast courses (0 when none).
  uint32_t GetCoursPrevisionnelDeService(uint32_t AService);
  uint32_t CoursPrevisionnelDAlignementMatiere(uint32_t AAlignementMatiere);
  uint32_t CoursPrevisionnelDeProfesseurPrevisionnel(uint32_t AProfesseurPrev);
  // The teacher rows of the subject alignments of the course's alignment,
  // increasing.
  std::vector<uint32_t> ProfesseursPrevisionnelsDeCours(uint32_t ACours);

  // --- Levels, classes and disciplines.
  // The level of the classes of the alignment's services: 0 without
  // service or when levels differ, -1 when no service's class could be
  // read.
  int64_t GetNiveauCommun(uint32_t AAlignement);
  // The discipline under which the teacher serves the subject alignment;
  // 0 when none.
  uint32_t DisciplineDeProfesseurPourAlignement(uint32_t AProfesseur, uint32_t AAlignementMatiere);
  // The forecast classes of the subject alignment's services, each once, in
  // the order met.
  std::vector<uint32_t> ClassesDeAlignementMatiere(uint32_t AAlignementMatiere);
  // Those of the row's subject alignment; for a row without one, those of
  // every row below it, increasing (a row met twice in a looping tree adds
  // nothing more).
  std::vector<uint32_t> ClassesDeProfesseurPrevisionnel(uint32_t AProfesseurPrev);
  // The levels (not 0) of those classes, increasing.
  std::vector<uint32_t> NiveauxDeProfesseurPrevisionnel(uint32_t AProfesseurPrev);
  // A row that wishes the teacher concerns the level.
  bool EstSouhaiteSurNiveau(uint32_t AProfesseur, uint32_t ANiveau);

  // --- Head counts.
  // The pupils of the service's class in the MEF of its subject-MEF
  // relations; 0 as soon as a relation covers part of its MEF only.
  uint32_t EffectifCalculeDeService(uint32_t AService);
  // The service's head count is the computed one of its root service (0
  // when the chain of fathers breaks or loops).
  bool EstEffectifDeServiceCoherent(uint32_t AService);
  // Increasing.
  std::vector<uint32_t> ServicesAEffectifCoherent(uint32_t AClassePrev);
  std::vector<uint32_t> ServicesPeresAEffectifDeClasse(uint32_t AClassePrev);

  // --- Level-wide structures.
  // Whether the structure of the relation for that duration kind exists;
  // AStructure is it, 0 when none.
  bool StructurePRVDeRelationMatiereMEF(uint32_t ARelation, TypeGenreDureePrev AGenre,
                                        uint32_t& AStructure);
  bool EstMatiereEnseigneeAuNiveau(uint32_t AStructure);
  uint32_t EffectifDeStructurePRV(uint32_t AStructure);
  uint32_t EffectifParClasseMinimal(uint32_t AStructure);
  uint32_t EffectifParGroupeMinimal(uint32_t AStructure);

  // --- Grouping.
  // Same duration of the kind, subject, election mode, weighting and class
  // level as the first; false for none or an unreadable one.
  bool SontServicesRegroupables(std::span<const uint32_t> AServices, TypeGenreDureePrev AGenre);
  bool SontStructuresRegroupables(uint32_t AStructure1, uint32_t AStructure2);
  // Every one groupable with the first; false for fewer than two.
  bool SontToutesStructuresRegroupables(std::span<const uint32_t> AStructures);
  bool EstStructureDeRegroupement(uint32_t AStructure);

  // --- Alignments.
  // The palette colour fewest alignments of the level use, the earliest
  // among equals.
  TColor CouleurLaMoinsUtilisee(uint32_t ANiveau);
  // The subject every readable alignment has; else the empty subject.
  uint32_t MatiereCommuneDesAlignements(std::span<const uint32_t> AAlignements);

 protected:
  ~TRequetesPrevisionnels() override = default;

 private:
  TTables F;
};

}  // namespace tessaron
