// IPv4 addresses (TIPAddress) and the network look-ups of the machine: its
// full name, its local addresses, service ports by name, the class of a port
// typed by a user, the program that holds a local TCP or UDP port, and the
// URLs of a server's publication settings. The client/server protocol uses
// them for its host exchange, its listeners and the diagnosis of a port
// already in use; the error reports name the machine with them.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "database/Types_BaseUtilisateurs.h"
#include "foundation/noyau/Chaine.h"
#include "foundation/serialisation/Resultat.h"

namespace tessaron {

// An IPv4 address, created and freed by its users.
class TIPAddress {
 public:
  // AAdresse in network byte order: the first number of the dotted form in
  // the lowest byte.
  explicit TIPAddress(uint32_t AAdresse) : FAddress(AAdresse) {}
  explicit TIPAddress(int32_t AAdresse) : FAddress(static_cast<uint32_t>(AAdresse)) {}

  static std::unique_ptr<TIPAddress> Any();        // 0.0.0.0
  static std::unique_ptr<TIPAddress> Broadcast();  // 255.255.255.255
  static std::unique_ptr<TIPAddress> Loopback();   // 127.0.0.1

  // The address of a text, its spaces removed, read as the classic IPv4
  // parser does (one to four numbers, decimal, octal "0..." or hexadecimal
  // "0x..."); nil when it is not one. Never raises.
  static std::unique_ptr<TIPAddress> Parse(UStringView AChaine);
  // The four numbers of a valid address, AIp_1 the first of the dotted form;
  // all 0 and false when invalid.
  static bool Parse(UStringView AChaine, int32_t& AIp_1, int32_t& AIp_2, int32_t& AIp_3,
                    int32_t& AIp_4);
  // Nil when the text is an address, else the error "la chaîne %s n'est pas
  // une adresse valide"; AIPFormattee receives its dotted form.
  static IPtr<IErreur> TryParse(UStringView AChaine);
  static IPtr<IErreur> TryParse(UStringView AChaine, UString& AIPFormattee);

  // The first number is 127.
  bool IsLoopback() const { return (FAddress & 0xFF) == 127; }
  // Both present and equal.
  static bool Equal(const TIPAddress* AAdresse1, const TIPAddress* AAdresse2);

  uint32_t Address() const { return FAddress; }
  uint16_t AddressFamily() const { return FAddressFamily; }
  uint32_t GetAddressBytes() const { return FAddress; }

  static uint64_t HostToNetworkOrder(uint64_t ANombre);
  static uint32_t HostToNetworkOrder(uint32_t ANombre);
  static uint16_t HostToNetworkOrder(uint16_t ANombre);
  static uint64_t NetworkToHostOrder(uint64_t ANombre) { return HostToNetworkOrder(ANombre); }
  static uint32_t NetworkToHostOrder(uint32_t ANombre) { return HostToNetworkOrder(ANombre); }
  static uint16_t NetworkToHostOrder(uint16_t ANombre) { return HostToNetworkOrder(ANombre); }

  // The dotted form of an address value: four decimal numbers.
  static UString EnChaine(uint32_t AAdresse);
  UString ToString() const { return EnChaine(FAddress); }

 private:
  uint32_t FAddress;
  uint16_t FAddressFamily = 2;  // IPv4
};

// The machine's host name, followed by "." and its domain when it has one.
// Raises Exception "Impossible d'accéder aux paramètres réseau ..." when the
// system refuses.
UString NomCompletMachine();

// A service of the machine's services database.
struct TypeServiceReseau {
  UString Nom;
  uint16_t Port = 0;  // host order
  UString Protocole;
};
// The service of that name for that protocol ("tcp", "udp", or its number
// "6", "17"); none when unknown.
std::optional<TypeServiceReseau> ChercherService(UStringView ANom, UStringView AProtocole);

// The IPv4 addresses that the machine's own name resolves to, in the
// resolver's order; empty when the name cannot be read or resolved.
std::vector<UString> ListerAdressesIpLocales();
std::vector<uint32_t> ListerAdressesIpLocalesNumeriques();

// The name of the program holding the local port (the first socket of the
// port, listening or connected, IPv4 then IPv6); false and an empty name
// when there is none or it cannot be known.
bool ProgrammeDuPortTcp(uint16_t APort, UString& ANom);
bool ProgrammeDuPortUdp(uint16_t APort, UString& ANom);

// Classes of a port.
enum TypeClassePort : uint8_t {
  CP_PortDynamique,   // 49,152 to 65,535
  CP_ServiceInconnu,  // a name that no service bears
  CP_HorsLimites,     // 0, negative or above 65,535
  CP_PortValide,      // 1 to 49,151
};
// Protocols of ClasserPort.
inline constexpr int32_t CProtocolePortUdp = 0;
inline constexpr int32_t CProtocolePortTcp = 1;

// The class of a port typed as a number or as a service name (looked up
// for the protocol; any other protocol knows no name); APort receives the
// number (0 for an unknown name).
TypeClassePort ClasserPort(UStringView APort, int32_t AProtocole, int32_t& APortNumero);

// The URL of the publication on the machine's own name: empty without
// NomMachineLocal; otherwise http or https (Chiffre), the name in lower case,
// the port of PortTcpEcoute (80 when it is no valid port) and the path
// "/Racine/" when Racine is not empty.
UString UrlPublicationLocale(const TypeParametresPublication& AParametres);
// Keeps the public URL typed by the administrator in AdressePublique,
// normalised (trimmed, server in lower case, path ending with "/"), unless
// it is empty or says no more than UrlPublicationLocale: AdressePublique is
// then emptied. Raises EExceptionWinhttp 12005 for a URL that does not parse.
void MemoriserUrlPublique(TypeParametresPublication& AParametres, UStringView AUrlPublique);

// The public URL of a secondary server's record: AUrl (empty: none) with
// its server in lower case and its path ending with "/", kept in
// AdressePublique only when it is UrlPublicationLocale of the same settings;
// AdressePublique is emptied otherwise. Raises EExceptionWinhttp 12005 for a
// URL that does not parse, AParametres unchanged.
void SetUrlPublique(TypeParametresPublication& AParametres, UStringView AUrl);

// The same over the settings of a server of a table. Raises
// EInvalidOperation when the article does not exist or the table refuses
// the change.
UString UrlPublicationLocale(IParametresPublicationServeurs& AServeurs, uint32_t AArticle);
void MemoriserUrlPublique(IParametresPublicationServeurs& AServeurs, uint32_t AArticle,
                          UStringView AUrlPublique);

}  // namespace tessaron
