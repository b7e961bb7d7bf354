// Host records of the host exchange: when a TCP connection is made, the
// client sends a TEnvoiHostClient and the server answers with a
// TEnvoiHostServeur in the layout that matches the client's (order
// CM_ENVOYER_HOST). Each record has fixed binary layouts of older peers (ANSI
// short strings, little-endian integers) and the current XML layout, a
// document whose root "Root" holds one element per field.
//
// Records come from peers that have proved nothing: Deserialiser never raises,
// answers false for a record that does not read, and leaves the fields that
// a layout does not carry as they were. The transports create, fill, send and
// read them on the main thread.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "foundation/noyau/Chaine.h"
#include "foundation/serialisation/InfoType.h"
#include "foundation/serialisation/PaysDistribution.h"
#include "foundation/serialisation/TypeProduitCorvalis.h"
#include "foundation/serialisation/TypeVersion.h"
#include "network/TypesCommIp.h"

namespace tessaron {

class TNoeudXML;

// The largest host record received (the order's largest parameter block).
inline constexpr uint32_t KTailleMaxEnvoiHost = 102400;
// The smallest host record of any layout.
inline constexpr uint32_t KTailleMinEnvoiHost = 53;

// Layouts of the server record: 108, 360, 109 and 361 bytes, then XML.
enum TypeVersionHostServeur : uint8_t {
  VHS_HostServeurOldMv1,
  VHS_HostServeur1,
  VHS_HostServeurOldMv,
  VHS_HostServeur2,
  VHS_HostServeur
};
TS_DECRIRE_ENUM(TypeVersionHostServeur, VHS_HostServeurOldMv1, VHS_HostServeur1,
                VHS_HostServeurOldMv, VHS_HostServeur2, VHS_HostServeur)

// Layouts of the client record: 53, 305 and 306 bytes, then XML.
enum TypeVersionHostClient : uint8_t {
  VHC_HostClientOldMv,
  VHC_HostClientAvant2012,
  VHC_HostClientAvant2013,
  VHC_HostClient
};
TS_DECRIRE_ENUM(TypeVersionHostClient, VHC_HostClientOldMv, VHC_HostClientAvant2012,
                VHC_HostClientAvant2013, VHC_HostClient)

// OL_MiseAJour: the client was started for an update.
enum TypeOptionLancement : uint8_t { OL_MiseAJour };
TS_DECRIRE_ENUM(TypeOptionLancement, OL_MiseAJour)
using TypeOptionsLancement = TEnsemble<TypeOptionLancement, OL_MiseAJour, OL_MiseAJour>;

// What both sides tell of themselves.
class TEnvoiHost {
 public:
  virtual ~TEnvoiHost() = default;

  TypeProduitCorvalis FGenreProduit = PCV_NONASSIGNE;
  UString FNomApplication;
  TypeGenreProcess FGenreProcess = GP_Inconnu;
  TypeVersion FVersion;
  UString FStrVersion;
  TypePaysDistribution FPaysDeDistribution = TypePaysDistribution::FRANCE;

  // Appends the record's child elements to AElement (the root "Root").
  virtual void EcrireXml(const TNoeudXML& AElement) const;
  // Reads them back: false when an element the record needs is missing or a
  // number does not read. Elements present are read even then; unknown
  // value names leave their field as it was.
  virtual bool LireXml(const TNoeudXML& AElement);

 protected:
  TEnvoiHost() = default;
  TEnvoiHost(const TEnvoiHost&) = default;
  TEnvoiHost& operator=(const TEnvoiHost&) = default;

  // The XML layout of the record: declaration, root "Root", EcrireXml.
  std::vector<uint8_t> SerialiserXml() const;
  // Loads ABuffer (at most KTailleMaxEnvoiHost bytes) as XML and reads its
  // root; false when it does not load.
  bool DeserialiserXml(const uint8_t* ABuffer, size_t ATaille);
  // A buffer of more than 2 bytes beginning "<?".
  static bool EstXml(const uint8_t* ABuffer, size_t ATaille);
};

class TEnvoiHostServeur : public TEnvoiHost {
 public:
  TEnvoiHostServeur() = default;
  TEnvoiHostServeur(const TEnvoiHostServeur&) = default;
  TEnvoiHostServeur& operator=(const TEnvoiHostServeur&) = default;

  UString FNomFichier;  // file name of the published base
  UString FHost;
  uint16_t FPortTCP = 0;
  uint32_t FIdentServeurDonnees = 0;  // the data server's number in the users base
  UString FIdentifiantBase;           // identifier of the published base

  // The record in layout AVersion; empty for a value outside the five.
  std::vector<uint8_t> Serialiser(TypeVersionHostServeur AVersion) const;
  // Reads a record and tells its layout (by "<?" for XML, by length
  // otherwise); false, AVersion unspecified, when it does not read.
  bool Deserialiser(const uint8_t* ABuffer, size_t ATaille, TypeVersionHostServeur& AVersion);
  bool Deserialiser(const std::vector<uint8_t>& ABuffer, TypeVersionHostServeur& AVersion) {
    return Deserialiser(ABuffer.data(), ABuffer.size(), AVersion);
  }
  // The server layout that answers a client layout.
  static TypeVersionHostServeur GetVersionDepuisClient(TypeVersionHostClient AVersionClient);

  void EcrireXml(const TNoeudXML& AElement) const override;
  bool LireXml(const TNoeudXML& AElement) override;
};

class TEnvoiHostClient : public TEnvoiHost {
 public:
  TEnvoiHostClient() = default;
  TEnvoiHostClient(const TEnvoiHostClient&) = default;
  TEnvoiHostClient& operator=(const TEnvoiHostClient&) = default;

  UString FHost;
  // The sender's local IPv4 addresses, as sin_addr.s_addr holds them.
  std::vector<uint32_t> FAdressesIpLocales;
  TypeOptionsLancement FOptions;

  std::vector<uint8_t> Serialiser(TypeVersionHostClient AVersion) const;
  bool Deserialiser(const uint8_t* ABuffer, size_t ATaille, TypeVersionHostClient& AVersion);
  bool Deserialiser(const std::vector<uint8_t>& ABuffer, TypeVersionHostClient& AVersion) {
    return Deserialiser(ABuffer.data(), ABuffer.size(), AVersion);
  }

  void EcrireXml(const TNoeudXML& AElement) const override;
  bool LireXml(const TNoeudXML& AElement) override;
};

}  // namespace tessaron
