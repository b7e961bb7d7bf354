// The encrypted export container: the XML envelope in which exported school
// data go to the chosen partners. The content is enciphered once with a
// fresh AES-128 key and vector (CBC, PKCS #7); key and vector are wrapped
// with the RSA public key of each recipient; the envelope carries the
// content's SHA-256, the date and the school's identity. Version 1 for the
// table export, version 2 (namespaced) for the timetable export. The
// namespace and the schema's address, and the salt of the identifier
// digests, come from the key store (defaults ours); they bind every
// container. Key, vector and clear content never reach a trace.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "foundation/noyau/Chaine.h"
#include "foundation/noyau/Flux.h"
#include "foundation/noyau/Guid.h"
#include "foundation/systeme/ChiffrementRsa.h"

namespace tessaron {

enum TypeSchemaEnveloppeImportExport : uint8_t { SEEIE_ExportENTV1 = 0, SEEIE_ExportENTV2 = 1 };

// One recipient: its name in the container and its RSA public key.
struct TypeInfosDestinataireExport {
  UString Nom;
  TypeEntierRsa2048 Exposant{};
  TypeEntierRsa2048 Modulo{};
};

class TFluxCrypteImportExport {
 public:
  TFluxCrypteImportExport(TypeSchemaEnveloppeImportExport ASchema, UString ANumeroClient,
                          UString ALoginUtilisateur, UString ARNE, UString AIdentifiantMachine,
                          UString ANomEtablissement, UString ACodePostalVille);
  virtual ~TFluxCrypteImportExport() = default;

 protected:
  TypeSchemaEnveloppeImportExport FSchema;
  UString FNumeroClient;
  UString FUtilisateur;
  UString FRNE;
  UString FIdentifiantMachine;
  UString FNomEtablissement;
  UString FCodePostalVille;
};

class TFluxCrypteExport : public TFluxCrypteImportExport {
 public:
  using TFluxCrypteImportExport::TFluxCrypteImportExport;

  void AjouterDestinataireExport(const TypeInfosDestinataireExport& AInfos) {
    FDestinataires.push_back(AInfos);
  }
  // The content (not owned: the caller keeps it until the production ends).
  void StreamACrypte(TMemoryStream* AStream) { FBlob = AStream; }
  // Writes the document at the stream's position. On failure the stream is
  // emptied and the failure goes on: the plain exception "Donnée à chiffrer
  // trop grande" or the RSA key's, EExceptionChiffrement.
  void ProduireDansStreamXML(TStream& AStreamXML) const;
  // Writes the document into a temporary file beside ANomFichier (0600),
  // synced, renamed over it, the folder synced: on failure the previous
  // file is as it was and no other is left. Raises EOSError on a file
  // failure, and what ProduireDansStreamXML raises.
  void ProduireDansFichier(const UString& ANomFichier) const;

  // SHA-256 of the salt's UTF-8 bytes and the value's, in 64 upper-case
  // hexadecimal digits.
  static UString EmpreinteIdentifiant(UStringView AValeur);

  // Test seam: the content key and vector of every production, in place of
  // the secure generator's (nil: the generator).
  using TGenerateurCles = std::function<void(TGUID& ACle, TGUID& AVecteur)>;
  static void SetGenerateurClesEssai(TGenerateurCles AGenerateur);

 private:
  TMemoryStream* FBlob = nullptr;
  std::vector<TypeInfosDestinataireExport> FDestinataires;
};

// The settings of the containers in the key store (HKEY_LOCAL_MACHINE,
// "Software\Corvalis\ExportsChiffres"), each with its default.
UString EspaceNomsConteneurExport();     // "EspaceNoms"
UString AdresseSchemaConteneurExport();  // "AdresseSchema"
UString SelIdentifiantsExport();         // "SelIdentifiants"

}  // namespace tessaron
