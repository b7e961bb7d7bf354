// Resource strings of the object foundation.
#pragma once

#include "foundation/ChainesRessources.h"

namespace tessaron {

TS_RESOURCESTRING(RS_FormatInvalide, u"Format '%s' invalid or incompatible with argument");
TS_RESOURCESTRING(RS_DoublonsNonAutorises, u"Doublons non autorisés");
TS_RESOURCESTRING(RS_ErreurLectureFlux, u"Erreur de lecture du flux");
TS_RESOURCESTRING(RS_ErreurEcritureFlux, u"Erreur d'écriture dans le flux");
TS_RESOURCESTRING(RS_TypePasUneClasse, u"Le type %s n'est pas une classe");
TS_RESOURCESTRING(RS_EcritureTypeInconnu, u"%s.Write () ne sait pas écrire une donnée de type %s");
TS_RESOURCESTRING(RS_LectureTypeInconnu, u"%s.Read () ne sait pas lire une donnée de type %s");
TS_RESOURCESTRING(RS_MetaInfoManquante,
                  u"Les méta-informations de nom \"%s\" sont incomplètes ou manquantes.");
TS_RESOURCESTRING(RS_PasIAvecMetaInfoClasse, u"L'interface ne supporte pas IAvecMetaInfoClasse");
TS_RESOURCESTRING(RS_ClassePasIInterface, u"La classe %s n'implémente pas IInterface");
TS_RESOURCESTRING(RS_PasDInstanciateur, u"Pas d'instanciateur pour les méta-informations de nom %s");
TS_RESOURCESTRING(RS_DeserialiserInterfacables,
                  u"On ne sait desérialiser que des objets interfaçables");
TS_RESOURCESTRING(RS_ElementIntrouvable, u"Elément introuvable : %s");
TS_RESOURCESTRING(RS_InterfaceNonSupportee, u"Interface non supportée");
TS_RESOURCESTRING(RS_FluxPositionInvalide, u"Position de flux invalide");
TS_RESOURCESTRING(RS_OuvertureFichierImpossible, u"Impossible d'ouvrir le fichier %s");

}  // namespace tessaron

namespace tessaron {

// RepertoireTemporaire
TS_RESOURCESTRING(RS_RepertoireTemporaireImpossible,
                  u"Impossible de créer le répertoire temporaire %s : %s");

}  // namespace tessaron

namespace tessaron {

// Listes, Ensembles
TS_RESOURCESTRING(RS_ErreurVerificationEtendue, u"Erreur de vérification d'étendue");

}  // namespace tessaron
