// The school-life tables of people: the staff (TableSco_Personnel.h), their
// functions (TableSco_FonctionPersonnel.h) and history, professions and
// situations, the teachers' school-life establishments
// (TableSco_RelationProfesseurEtablissementVS.h); the pupils' responsible
// persons, their family links and their relations to pupils. Most have their
// own units, included here. A person's row refers to its logins
// (TXiAuthentifiant) and its address (TXiCoordonnees), so that the base's
// purge of unreferenced logins and addresses keeps them.
#pragma once

#include <cstdint>

#include "foundation/noyau/Chaine.h"
#include "school/model/core/TableSco.h"
#include "school/model/core/TablesScoCommun.h"
#include "school/model/people/TableSco_FonctionPersonnel.h"
#include "school/model/people/TableSco_LienParente.h"
#include "school/model/people/TableSco_Personnel.h"
#include "school/model/people/TableSco_Profession.h"
#include "school/model/people/TableSco_RelationEleveGEPResponsableGEP.h"
#include "school/model/people/TableSco_RelationEleveResponsable.h"
#include "school/model/people/TableSco_RelationProfesseurEtablissementVS.h"
#include "school/model/people/TableSco_RelationProfessionSituation.h"
#include "school/model/people/TableSco_Responsable.h"
#include "school/model/people/TableSco_ResponsableGEP.h"
#include "school/model/people/TableSco_Situation.h"
#include "valeurs/EnumeresModele.h"

namespace tessaron {

struct TypePersonnelHistorique {
  uint32_t Ident = 0;
  UString Nom;
  UString Prenom;
  uint32_t NumeroCivilite = 0;
  uint32_t NumeroFonction = 0;
};
TS_DECRIRE_RECORD(TypePersonnelHistorique, (Ident, Nom, Prenom, NumeroCivilite, NumeroFonction))
TS_TABLE_SCO_CHAMPS(PersonnelHistorique)

}  // namespace tessaron
