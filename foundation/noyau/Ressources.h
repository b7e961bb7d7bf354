// Resource strings of foundation/noyau/; each library above keeps its own.
#pragma once

#include "foundation/noyau/ChainesRessources.h"

namespace tessaron {

TS_RESOURCESTRING(RS_FormatInvalide, u"Format '%s' invalid or incompatible with argument");
TS_RESOURCESTRING(RS_ErreurLectureFlux, u"Erreur de lecture du flux");
TS_RESOURCESTRING(RS_ErreurEcritureFlux, u"Erreur d'écriture dans le flux");
TS_RESOURCESTRING(RS_ClassePasIInterface, u"La classe %s n'implémente pas IInterface");
TS_RESOURCESTRING(RS_DeserialiserInterfacables,
                  u"On ne sait desérialiser que des objets interfaçables");
TS_RESOURCESTRING(RS_FluxPositionInvalide, u"Position de flux invalide");
// One string argument, the file; unlike RS_RepertoireTemporaireImpossible below, it has no place
// for the system's reason.
TS_RESOURCESTRING(RS_OuvertureFichierImpossible, u"Impossible d'ouvrir le fichier %s");

// RepertoireTemporaire
TS_RESOURCESTRING(RS_RepertoireTemporaireImpossible,
                  u"Impossible de créer le répertoire temporaire %s : %s");

// Encodage, EntiteSgml, FluxTexte, OutilsChaine
TS_RESOURCESTRING(RS_EntiteNonTerminee,
                  u"Une entité n'est pas terminée dans la chaîne '%0:s' à la position %1:d");
// Arguments by index: 0 the text between "&#" and ";", 1 the string, 2 an integer position. A
// caller must pass them in that order, since the indexes, not the places in the text, choose them.
TS_RESOURCESTRING(RS_EntiteInvalide,
                  u"L'entité '&#%0:s;' est invalide, chaîne '%1:s', position %2:d");
TS_RESOURCESTRING(RS_EntiteInconnue, u"L'entité '%s' est inconnue");
// No placeholder, so DecoderListe loads it with Charger alone, for a trailing escape character and
// for a text left unclosed.
TS_RESOURCESTRING(RS_ChaineTronquee, u"Chaîne de caractères tronquée");
TS_RESOURCESTRING(RS_EcritureFluxRessource, u"Can't write to a read-only resource stream");
TS_RESOURCESTRING(RS_ErreurIntervalle, u"Range check error");
// Listes, Ensembles
TS_RESOURCESTRING(RS_ErreurVerificationEtendue, u"Erreur de vérification d'étendue");

}  // namespace tessaron
