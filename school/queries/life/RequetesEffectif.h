// The query object over head counts: the pupils of a group, a class, a
// class part or a course. A declared head count (Effectif of the record)
// takes the place of counting; otherwise pupils are counted from the
// memberships, each once even when reached through several resources. -1
// means that the head count cannot be established. Today is the school
// model's clock (AujourdhuiModele), bounded to the year where said.
#pragma once

#include <cstdint>

#include "database/BaseXi.h"
#include "school/model/life/TableSco_RelationRessourceEleve.h"
#include "school/model/settings/ParametresAnnee.h"
#include "school/model/structure/TableSco_Classe.h"
#include "school/model/structure/TableSco_Groupe.h"
#include "school/model/structure/TableSco_PartieDeClasse.h"
#include "school/model/structure/TableSco_RelationGroupeComposante.h"
#include "school/model/timetable/TableSco_RelationCoursRessource.h"
#include "school/queries/life/RequetesEleve.h"

namespace tessaron {

class TRequetesEffectif : public TRequetesXi {
 public:
  TS_CLASSE(TRequetesEffectif, TRequetesXi)
  TRequetesEffectif(TParametresAnnee* AParametresAnnee, TXiGroupe* AGroupes, TXiClasse* AClasses,
                    TXiPartieDeClasse* AParties, TXiRelationGroupeComposante* AComposantes,
                    TXiRelationRessourceEleve* ARelations,
                    TXiRelationCoursRessource* ARelationsCours, TRequetesEleve* AEleves);

  // Effectif of the group, class or part (0 for an absent one); -1 for any
  // other kind.
  int32_t EffectifDeclare(TypeGenreRessource AGenre, uint32_t ARessource) const;
  // Counted at today in the year.
  int32_t EffectifReel(TypeGenreRessource AGenre, uint32_t ARessource);
  // The declared head count when not 0, else the counted one.
  int32_t Effectif(TypeGenreRessource AGenre, uint32_t ARessource);
  // Over a week domain, the pupils retained at ADateReference; adds to the
  // declared total and to the counted pupils (sorted, each once).
  int32_t EffectifSurDomaine(TypeGenreRessource AGenre, uint32_t ARessource,
                             const TypeDomaine& ADomaine, TDateTime ADateReference,
                             int32_t& ATotalDeclare, TypeTableauNumeros& AElevesComptes);
  int32_t EffectifDuCoursSurDomaine(uint32_t ACours, const TypeDomaine& ADomaine);

 protected:
  ~TRequetesEffectif() override = default;

 private:
  struct TComptage;
  int32_t Compter(TypeGenreRessource AGenre, uint32_t ARessource, const TComptage& AComptage,
                  int32_t& ATotalDeclare, TypeTableauNumeros& AElevesComptes);
  TDateTime AujourdhuiDansAnnee() const;

  TParametresAnnee* FParametresAnnee;
  TXiGroupe* FGroupes;
  TXiClasse* FClasses;
  TXiPartieDeClasse* FParties;
  TXiRelationGroupeComposante* FComposantes;
  TXiRelationRessourceEleve* FRelations;
  TXiRelationCoursRessource* FRelationsCours;
  TRequetesEleve* FEleves;
};

}  // namespace tessaron
