// The predefined level a class's name gives (its first character, "SEC",
// "ULIS"): the rule shared by the classes and the forecast classes.
#pragma once

#include "foundation/noyau/Chaine.h"
#include "school/model/structure/TableSco_Niveau.h"

namespace tessaron {
namespace service_classe {

// OCN_Utilisateur when the name gives none.
TypeOrigineCreationNiveau NiveauDeNom(UStringView ANom);

}  // namespace service_classe
}  // namespace tessaron
