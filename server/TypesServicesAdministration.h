// The records that the server's administration services of the console
// exchange on the administration channel.
#pragma once

#include <cstdint>
#include <vector>

#include "foundation/noyau/Chaine.h"
#include "foundation/serialisation/InfoType.h"
#include "network/ContextesActivation.h"
#include "school/archives/Hebergement.h"

namespace tessaron {

TS_DECRIRE_RECORD(TypeDetailFichierGenereH, (NomFichier, NombreElements))
TS_DECRIRE_ENUM(TypeStatutRetourGeneration, SRG_OK, SRG_FichiersExistants)

// The publication parameters as the console sees them (not the users base's
// record of the same role, TypeParametresPublication).
struct TypeParametresPublicationServeur {
  bool ActiverUDP = false;
  std::vector<UString> ListeAdressesEcoutes;  // the machine's IPv4 addresses
  UString AdresseEcoute;
  UString PortUDP;
  UString PortTCP;
  friend bool operator==(const TypeParametresPublicationServeur&, const TypeParametresPublicationServeur&) = default;
};
TS_DECRIRE_RECORD(TypeParametresPublicationServeur, (ActiverUDP, ListeAdressesEcoutes, AdresseEcoute, PortUDP, PortTCP))

struct TypeInfosEtatServeur {
  bool Actif = false;
  bool ModeExclusif = false;
};
TS_DECRIRE_RECORD(TypeInfosEtatServeur, (Actif, ModeExclusif))

// The activation and deactivation contexts as they travel: the protocols as
// their set's byte (bit 0 UDP, bit 1 TCP), the reason as its byte (the
// reasons' enumeration has gaps).
struct TypeContexteActivationAS {
  uint8_t Protocoles = 0;
  bool VerifierEmplacementBase = false;
  bool VerifierArchiveSauvegarde = false;
};
TS_DECRIRE_RECORD(TypeContexteActivationAS, (Protocoles, VerifierEmplacementBase, VerifierArchiveSauvegarde))

struct TypeContexteDesactivationAS {
  uint8_t Protocoles = 0;
  uint8_t Motif = 0;
  bool VerifierClients = false;
};
TS_DECRIRE_RECORD(TypeContexteDesactivationAS, (Protocoles, Motif, VerifierClients))

TypeContexteActivation ContexteActivationDepuisAS(const TypeContexteActivationAS& AContexte);
TypeContexteDesactivation ContexteDesactivationDepuisAS(const TypeContexteDesactivationAS& AContexte);

}  // namespace tessaron
