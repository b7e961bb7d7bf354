// Resource strings of foundation/serialisation/.
#pragma once

#include "foundation/noyau/ChainesRessources.h"

namespace tessaron {

// Names the message texts of the serialisation code, so that callers refer to a constant and not
// to a literal. In Resultat.cpp a text without placeholder is fetched with Charger, and one with
// %s goes through Format with a list of arguments, so a change in the number or order of
// placeholders must be matched at the call. Several texts are fragments that are joined into one
// message there, which makes their leading and trailing spaces significant.
TS_RESOURCESTRING(RS_TypePasUneClasse, u"Le type %s n'est pas une classe");
TS_RESOURCESTRING(RS_EcritureTypeInconnu, u"%s.Write () ne sait pas écrire une donnée de type %s");
TS_RESOURCESTRING(RS_LectureTypeInconnu, u"%s.Read () ne sait pas lire une donnée de type %s");
TS_RESOURCESTRING(RS_MetaInfoManquante,
                  u"Les méta-informations de nom \"%s\" sont incomplètes ou manquantes.");
TS_RESOURCESTRING(RS_PasIAvecMetaInfoClasse, u"L'interface ne supporte pas IAvecMetaInfoClasse");
TS_RESOURCESTRING(RS_PasDInstanciateur,
                  u"Pas d'instanciateur pour les méta-informations de nom %s");
TS_RESOURCESTRING(
    RS_TableauSansInfoType,
    u"Les éléments d'un tableau de type %s n'ont pas d'informations de type à l'exécution");
TS_RESOURCESTRING(RS_LectureBaseImpossible, u"Lecture de la base impossible");
TS_RESOURCESTRING(RS_LectureFichierDonneesImpossible,
                  u"Lecture de ce fichier de données impossible !");
// Title used in consultation mode, RS_MettezAJour being used otherwise; both take the product name
// as their single argument, so one Format call serves the two.
TS_RESOURCESTRING(RS_MettezAJourConsultation,
                  u"Mettez à jour votre version de consultation de %s !");
TS_RESOURCESTRING(RS_MettezAJour, u"Mettez à jour %s !");
// Ends without a space or a placeholder: the code that builds the message adds a space and the
// version after it.
TS_RESOURCESTRING(RS_InstallerDerniereVersion,
                  u"Pour pouvoir ouvrir cette base, vous devez installer la dernière version de");
// The leading space separates it from the version it follows. With the two menu texts below it
// gives " (Aide(?) > Mise à jour...)".
TS_RESOURCESTRING(RS_CheminCommandeMAJ, u" (%s > %s)");
// Takes the place of the menu path when there is no update command, hence the same leading space.
TS_RESOURCESTRING(RS_URLSiteWeb, u" (%s)");
TS_RESOURCESTRING(RS_MenuAide, u"Aide(?)");
TS_RESOURCESTRING(RS_MenuMiseAJour, u"Mise à jour...");
TS_RESOURCESTRING(RS_EntierInvalide, u"'%s' is not a valid integer value");
TS_RESOURCESTRING(RS_NumeroVersionInvalide, u"Numéro de version invalide : %s");
TS_RESOURCESTRING(RS_DebordementReel, u"Floating point overflow");
TS_RESOURCESTRING(RS_SousDebordementReel, u"Floating point underflow");
TS_RESOURCESTRING(RS_OperationReelleInvalide, u"Invalid floating point operation");
TS_RESOURCESTRING(RS_DivisionReelleParZero, u"Floating point division by zero");
TS_RESOURCESTRING(RS_DivisionParZero, u"Division by zero");
TS_RESOURCESTRING(RS_DebordementEntier, u"Integer overflow");
TS_RESOURCESTRING(RS_PasValeurBooleenne, u"'%s' n'est pas une valeur booléenne");
TS_RESOURCESTRING(RS_NombreCaracteresInattendu,
                  u"L'expression \"%s\" n'a pas le nombre de caractères attendu.");
TS_RESOURCESTRING(RS_PasValeurEntiere, u"'%s' n'est pas une valeur entière correcte");
TS_RESOURCESTRING(RS_PasValeurReelle, u"'%s' n'est pas une valeur en virgule flottante correcte");
TS_RESOURCESTRING(RS_MauvaisFormat, u"Mauvais format");
TS_RESOURCESTRING(RS_PasValeurGuid, u"'%s' n'est pas une valeur GUID correcte");
TS_RESOURCESTRING(RS_PasDateHeure, u"'%s' n'est pas une date et heure correcte");
TS_RESOURCESTRING(RS_ConversionDebordementEntier, u"Débordement d'entier");
TS_RESOURCESTRING(RS_TranstypageClasseInvalide, u"Invalid class typecast");
TS_RESOURCESTRING(RS_DeplacementTableauToujoursTrie,
                  u"Déplacement impossible : le tableau se garde trié, l'élément serait perdu.");
// The position comes first, then the number of elements.
TS_RESOURCESTRING(RS_DeplacementHorsLimites,
                  u"Déplacement impossible : la position %d est hors des éléments (%d éléments).");

}  // namespace tessaron
