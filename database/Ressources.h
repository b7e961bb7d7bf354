// Resource strings of the object database.
#pragma once

#include "foundation/ChainesRessources.h"

namespace tessaron {

// Parametres, ParametreObject
TS_RESOURCESTRING(RS_NomParametreInconnu, u"Nom de paramètres inconnu");

// ChiffrementCorva, MotDePasseChiffre, NombreAleatoire
TS_RESOURCESTRING(RS_ErreurDechiffrement, u"Erreur de déchiffrement.");
TS_RESOURCESTRING(RS_TamponChiffrementImpair,
                  u"La mémoire tampon de chiffrement doit être de taille paire");
TS_RESOURCESTRING(RS_ValeurHexadecimaleIncorrecte, u"Valeur héxadécimale incorrecte");
TS_RESOURCESTRING(RS_ReglageChiffrementInvalide,
                  u"Réglage de chiffrement invalide : la valeur \"%s\" de la clé \"%s\" est hors limites.");
TS_RESOURCESTRING(RS_AleaIndisponible, u"Le générateur aléatoire du système ne répond pas : %s");

}  // namespace tessaron
