// Resource strings of foundation/services/.
#pragma once

#include "foundation/noyau/ChainesRessources.h"

namespace tessaron {

TS_RESOURCESTRING(RS_ElementIntrouvable, u"Elément introuvable : %s");
// The first %s receives the parameter name and the second the interface name, so the arguments
// must be passed in that order.
TS_RESOURCESTRING(RS_InterfaceAbsenteConservee,
                  u"Paramètre %s : l'objet reçu n'implémente pas l'interface %s, la valeur "
                  u"précédente est conservée");
TS_RESOURCESTRING(
    RS_ObjetAbsentConserve,
    u"Paramètre %s : l'objet reçu n'est pas de la classe %s, la valeur précédente est conservée");
// Filled by TSerialisateurParametre::TypeRequis with the serialiser's class name.
TS_RESOURCESTRING(RS_SerialisateurSansType,
                  u"Le sérialiseur %s n'est lié à aucun type de ce programme");
// The type comes first and the serialiser's class second, the order in which ErreurType passes
// them.
TS_RESOURCESTRING(RS_TypeIncompatibleSerialisateur,
                  u"Le type %s ne convient pas au sérialiseur %s");
// The index goes to %d as an integer, where the other messages of this list take strings.
TS_RESOURCESTRING(RS_IndiceMethodeHorsLimites, u"Indice de méthode hors limites (%d)");
TS_RESOURCESTRING(RS_CadreAppelIncompatible,
                  u"Le cadre d'appel ne correspond pas à la description de %s");
TS_RESOURCESTRING(RS_InterfaceNonDecrite, u"L'interface %s n'est pas décrite pour l'invocation");
TS_RESOURCESTRING(RS_ParametreSansSerialisateur, u"Le paramètre %s n'a pas de sérialiseur");

}  // namespace tessaron
