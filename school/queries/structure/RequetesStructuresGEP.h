// The national-structure queries: the civility of a staging teacher, the
// correspondence between a group of the base and a staging group (which
// class part stands for which staging division), and the classes of a
// staging group.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "database/BaseXi.h"
#include "school/model/people/TableSco_Civilite.h"
#include "school/model/structure/TableSco_Classe.h"
#include "school/model/structure/TableSco_PartieDeClasse.h"
#include "school/model/structure/TableSco_ProfesseurGEP.h"
#include "school/model/structure/TableSco_RelationGroupeComposante.h"
#include "school/model/structure/TableSco_RelationGroupeDivisionGEP.h"

namespace tessaron {

// Class part -> staging division.
using TypeCorrespondancePartieDivisionGEP = std::map<uint32_t, uint32_t>;

class TRequetesStructuresGEP : public TRequetesXi {
 public:
  TS_CLASSE(TRequetesStructuresGEP, TRequetesXi)
  TRequetesStructuresGEP(TXiProfesseurGEP* AProfesseursGEP, TXiCivilite* ACivilites,
                         TXiRelationGroupeComposante* AComposantes, TXiClasse* AClasses,
                         TXiPartieDeClasse* AParties,
                         TXiRelationGroupeDivisionGEP* ARelationsGroupeDivision);

  // The predefined civility of the teacher's sex (1 Monsieur, 2 Madame,
  // any other Mademoiselle); 0 for a missing teacher, sex 0 or a missing
  // civility.
  uint32_t CiviliteDeProfesseurGEP(uint32_t AProfesseurGEP);
  // Whether every class or class part of the group has its class's staging
  // division among the staging group's divisions, the group having as many
  // classes as the staging group divisions. ACorrespondance gets the
  // division of each class part that is the only part of its class among
  // the components (and agrees with the part's own division, when it has
  // one); a group without component corresponds to nothing.
  bool CorrespondanceGroupeGEP(uint32_t AGroupe, uint32_t AGroupeGEP,
                               TypeCorrespondancePartieDivisionGEP& ACorrespondance);
  bool EstGroupeCorrespondantGEP(uint32_t AGroupe, uint32_t AGroupeGEP);
  // Whether the group has one component per component division of the
  // staging group, each matched to a division of its own: a class or a
  // class part to a division of its class's division (the division itself
  // or one of its parts), a class part that has a division only to that
  // part division. AParties gets each class part matched to a part
  // division. False for a group without component.
  bool CompositionsConcordent(uint32_t AGroupe, uint32_t AGroupeGEP,
                              TypeCorrespondancePartieDivisionGEP& AParties);
  bool GroupesCompatibles(uint32_t AGroupe, uint32_t AGroupeGEP);
  // The class of each of the staging group's divisions that exactly one
  // class has, sorted; ATousTrouves is false when a division has none or
  // several.
  std::vector<uint32_t> ClassesDeGroupeGEP(uint32_t AGroupeGEP, bool& ATousTrouves);

 protected:
  ~TRequetesStructuresGEP() override = default;

 private:
  TXiProfesseurGEP* FProfesseursGEP;
  TXiCivilite* FCivilites;
  TXiRelationGroupeComposante* FComposantes;
  TXiClasse* FClasses;
  TXiPartieDeClasse* FParties;
  TXiRelationGroupeDivisionGEP* FRelationsGroupeDivision;
};

}  // namespace tessaron
