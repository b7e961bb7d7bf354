// The protected CRC-32 of a web resource.
#include "web/ProtectionCRCFichierRessource.h"

#include <string>

#include "foundation/systeme/CryptographieMS.h"

namespace tessaron {

namespace {

TypeEmpreinteSHA256 EmpreinteCRCProtege(uint32_t ACRC32) {
  std::string LTexte = std::to_string(ACRC32) + VersUtf8(KTexteFixeCRCRessource);
  return CalculerSHA256(LTexte.data(), LTexte.size());
}

}  // namespace

UString TProtectionCRCFichierRessource::CalculerCRC32Protege(uint32_t ACRC32) {
  return OctetsEnHexa32(EmpreinteCRCProtege(ACRC32));
}

bool TProtectionCRCFichierRessource::ComparerCRC32Protege(UStringView ACRC32HEXA, uint32_t ACRC32) {
  TypeEmpreinteSHA256 LLue{};
  if (!TryHexaEnOctets(ACRC32HEXA, LLue.data(), LLue.size())) return false;
  return EmpreintesSHA256Egales(LLue, EmpreinteCRCProtege(ACRC32));
}

}  // namespace tessaron
