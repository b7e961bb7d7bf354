// Resource strings of the application and service frame.
#pragma once

#include "foundation/noyau/ChainesRessources.h"

namespace tessaron {

// ApplicationCorva
TS_RESOURCESTRING(RS_ApplicationNonInitialisee, u"Corvalis : Application non initialisée");
TS_RESOURCESTRING(RS_ExceptionInconnue, u"Exception inconnue");
TS_RESOURCESTRING(RS_DossierNonPrive, u"dossier non privé");

// ContexteExecution
TS_RESOURCESTRING(RS_NomDossierInvalide, u"Nom de dossier invalide : \"%s\"");

// Verifiables
TS_RESOURCESTRING(RS_TitreServiceVerifiables, u"TServiceVerifiables.Verifier");

}  // namespace tessaron
