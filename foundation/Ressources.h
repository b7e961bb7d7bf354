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

// BinaryFormatter, Resultat
TS_RESOURCESTRING(RS_TableauSansInfoType,
                  u"Les éléments d'un tableau de type %s n'ont pas d'informations de type à l'exécution");
TS_RESOURCESTRING(RS_LectureBaseImpossible, u"Lecture de la base impossible");
TS_RESOURCESTRING(RS_LectureFichierDonneesImpossible, u"Lecture de ce fichier de données impossible !");
TS_RESOURCESTRING(RS_MettezAJourConsultation, u"Mettez à jour votre version de consultation de %s !");
TS_RESOURCESTRING(RS_MettezAJour, u"Mettez à jour %s !");
TS_RESOURCESTRING(RS_InstallerDerniereVersion,
                  u"Pour pouvoir ouvrir cette base, vous devez installer la dernière version de");
TS_RESOURCESTRING(RS_CheminCommandeMAJ, u" (%s > %s)");
TS_RESOURCESTRING(RS_URLSiteWeb, u" (%s)");
TS_RESOURCESTRING(RS_MenuAide, u"Aide(?)");
TS_RESOURCESTRING(RS_MenuMiseAJour, u"Mise à jour...");

}  // namespace tessaron

namespace tessaron {

// FormateurTexte, SerialisationXml, SerialisateurParametre, InfoServiceInvocable,
// ConcentrateurDInterface, InvocateurMultiple
TS_RESOURCESTRING(RS_PasValeurBooleenne, u"'%s' n'est pas une valeur booléenne");
TS_RESOURCESTRING(RS_NombreCaracteresInattendu,
                  u"L'expression \"%s\" n'a pas le nombre de caractères attendu.");
TS_RESOURCESTRING(RS_DebordementEntier, u"Débordement d'entier");
TS_RESOURCESTRING(RS_PasValeurEntiere, u"'%s' n'est pas une valeur entière correcte");
TS_RESOURCESTRING(RS_PasValeurReelle, u"'%s' n'est pas une valeur en virgule flottante correcte");
TS_RESOURCESTRING(RS_MauvaisFormat, u"Mauvais format");
TS_RESOURCESTRING(RS_PasValeurGuid, u"'%s' n'est pas une valeur GUID correcte");
TS_RESOURCESTRING(RS_PasDateHeure, u"'%s' n'est pas une date et heure correcte");
TS_RESOURCESTRING(RS_InterfaceAbsenteConservee,
                  u"Paramètre %s : l'objet reçu n'implémente pas l'interface %s, la valeur précédente est conservée");
TS_RESOURCESTRING(RS_ObjetAbsentConserve,
                  u"Paramètre %s : l'objet reçu n'est pas de la classe %s, la valeur précédente est conservée");
TS_RESOURCESTRING(RS_SerialisateurSansType,
                  u"Le sérialiseur %s n'est lié à aucun type de ce programme");
TS_RESOURCESTRING(RS_TypeIncompatibleSerialisateur,
                  u"Le type %s ne convient pas au sérialiseur %s");
TS_RESOURCESTRING(RS_IndiceMethodeHorsLimites, u"Indice de méthode hors limites (%d)");
TS_RESOURCESTRING(RS_CadreAppelIncompatible,
                  u"Le cadre d'appel ne correspond pas à la description de %s");
TS_RESOURCESTRING(RS_InterfaceNonDecrite, u"L'interface %s n'est pas décrite pour l'invocation");
TS_RESOURCESTRING(RS_ParametreSansSerialisateur, u"Le paramètre %s n'a pas de sérialiseur");

}  // namespace tessaron
