// Resource strings of the pipe transport: access rights, certificates, end
// points, the I/O thread and the communication service.
#pragma once

#include "foundation/noyau/ChainesRessources.h"

namespace tessaron {

// I_DroitsWindows
TS_RESOURCESTRING(RS_DescripteurSecuriteNonCree,
                  u"Le descripteur de sécurité n'a pas pu être créé [0x%0:.8x] : %1:s");

// Certificat
TS_RESOURCESTRING(RS_AccesClePriveeImpossible,
                  u"Impossible d'accéder à la clé privée du certificat (0x%0:.8x) : %1:s");
// Placeholders carry their argument's index: argument 0 is printed as at least eight hexadecimal
// digits (5 gives 0x00000005), argument 1 as text. The adjacent literals are joined as they stand,
// so the space that ends the first piece must stay.
TS_RESOURCESTRING(RS_DroitsClePriveeNonModifies,
                  u"Impossible de modifier les droits du conteneur de la clé privée du certificat "
                  u"importé [0x%0:.8x] : %1:s");
TS_RESOURCESTRING(
    RS_AjoutCertificatImpossible,
    u"Échec de l'ajout d'un certificat dans un magasin de certificats [0x%0:.8x] : %1:s");
// The order differs from the neighbouring strings: the store name is argument 0, so the number
// moves to 1 and its text to 2. Arguments passed in the usual order would put the number where a
// text is expected.
TS_RESOURCESTRING(RS_OuvertureMagasinImpossible,
                  u"Impossible d'ouvrir le magasin de certificats \"%0:s\" [0x%1:.8x] : %2:s");
TS_RESOURCESTRING(RS_SerialisationCertificat,
                  u"Erreur de sérialisation d'un certificat [0x%0:.8x] : %1:s");
TS_RESOURCESTRING(RS_DeserialisationCertificat,
                  u"Erreur de désérialisation d'un certificat [0x%0:.8x] : %1:s");
TS_RESOURCESTRING(
    RS_EmpreinteCertificat,
    u"Erreur d'évaluation de l'empreinte numérique d'un certificat [0x%0:.8x] : %1:s");
TS_RESOURCESTRING(RS_SignatureCertificat, u"Échec de l'opération de hachage (0x%0:.8x) : %1:s");

// ThreadCommunication
TS_RESOURCESTRING(RS_ExceptionInconnueCommunication, u"Exception inconnue");
// No placeholder here: the text is complete without arguments.
TS_RESOURCESTRING(RS_ThreadCommunicationDemarre, u"Thread de communication démarré");
// Takes the number first and the text second, like the other strings of this group that show a
// hexadecimal value.
TS_RESOURCESTRING(RS_CommunicationImpossible, u"Communication impossible (0x%0:.8x) : %1:s");
TS_RESOURCESTRING(RS_CommunicationMalTerminee,
                  u"La communication ne s'est pas terminée correctement (0x%0:.8x) : %1:s");
TS_RESOURCESTRING(RS_ErreurConnexion, u"Erreur de connexion (0x%0:.8x) : %1:s");
// This text and the next one take no arguments, so a caller has no place in them for a number or a
// detail.
TS_RESOURCESTRING(RS_NombreOctetsRecusIncorrect, u"Le nombre d'octets reçus n'est pas correct.");
TS_RESOURCESTRING(RS_EnteteMessageIncorrecte, u"Entête de message inccorect.");
// ReadFile is literal text here, as WriteFile is in the next string; only the number and the
// message are filled in.
TS_RESOURCESTRING(RS_ErreurLecture, u"Erreur de lecture (ReadFile, 0x%0:.8x) : %1:s");
TS_RESOURCESTRING(RS_ErreurEcriture, u"Erreur d'écriture (WriteFile, 0x%0:.8x) : %1:s");
TS_RESOURCESTRING(RS_ErreurDeconnexion, u"Erreur de déconnexion (0x%0:.8x) : %1:s");
TS_RESOURCESTRING(RS_ErreurInterneAttente,
                  u"Erreur interne (WaitForMultipleObjects, 0x%0:.8x) : %1:s");
TS_RESOURCESTRING(
    RS_EchecCreationEvenement,
    u"Échec de la création d'un événement de synchronisation (CreateEvent, 0x%0:.8x) : %1:s");

// ServiceCommunication
TS_RESOURCESTRING(RS_ReentranceServiceCommunication,
                  u"Réentrance dans le service de communication, compteur = ");

}  // namespace tessaron
