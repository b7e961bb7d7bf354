// Tables of named character entities ("&amp;" for 38) with the conversions
// between named and numeric entities of a text.
#pragma once

#include <cstdint>
#include <map>
#include <unordered_map>

#include "foundation/noyau/Chaine.h"

namespace tessaron {

class TEntitesSgml {
 public:
  // Holds "&quot;" (34), "&amp;" (38), "&lt;" (60) and "&gt;" (62).
  TEntitesSgml();
  virtual ~TEntitesSgml();

  // Adds or replaces the entry in both directions. AValeur includes the "&"
  // and the ";".
  void SetVal(uint32_t ACaractere, const UString& AValeur);
  // The entity of the character, else "&#" + its decimal code + ";".
  UString EntiteDuCaractere(char16_t ACaractere) const;
  // The code of an entity text ("&amp;"), compared exactly; false when unknown.
  bool CodeDeLEntite(UStringView AEntite, uint32_t& ACode) const;
  // The entity text of a code, or nullptr.
  const UString* EntiteDuCode(uint32_t ACode) const;

  // Every named entity becomes "&#code;". Raises EConvertError on an entity
  // without ";", an invalid or too large number, an unknown name.
  UString RemplacerNomsEntitesParCodes(UStringView AChaine) const;
  // Every numeric entity whose code has a name becomes that name; same errors.
  UString RemplacerCodesEntitesParNoms(UStringView AChaine) const;

 private:
  std::map<uint32_t, UString> FDict;
  std::unordered_map<UString, uint32_t> FRevDict;
};

// The XML table: the SGML one and "&apos;" (39).
class TEntitesXml : public TEntitesSgml {
 public:
  TEntitesXml();
};

}  // namespace tessaron
