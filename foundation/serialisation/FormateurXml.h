// TFormateurXml: the text formatter with tags in place of separators. Each
// element written is "<name>" ... "</name>", each value its text between
// them; nothing else is written (no blank, no line break, no attribute). A
// written document begins with the byte-order mark and the declaration
// <?xml version="1.0" encoding="UTF-8"?>, immediately followed by the first tag.
//
// Reading loads the whole stream at the first read made at position 0 and
// walks its elements and text nodes in document order: an element read
// checks the name of the node at the cursor, a value read takes the text
// node there (or an empty text, the cursor staying, for an empty element).
#pragma once

#include <memory>
#include <vector>

#include "foundation/noyau/ChainesRessources.h"
#include "foundation/serialisation/FormateurTexte.h"

namespace tessaron {

TS_RESOURCESTRING(RS_BalisesXmlDiscordantes,
                  u"Des balises XML ouvrantes et fermantes ne concordent pas.");
TS_RESOURCESTRING(RS_XmlMalForme, u"XML mal formé");
TS_RESOURCESTRING(RS_TypeNoeudInattendu, u"Type de noeud inattendu");

class TFormateurXml : public TCustomFormateurTexte {
 public:
  TS_CLASSE(TFormateurXml, TCustomFormateurTexte)
  // Without a stream the formatter makes and owns a memory stream. ATexte is
  // kept and never used.
  TFormateurXml(TStream* AFlux, UString ATexte, bool APossedeFlux);

  // Writes "<" name ">" and opens the element.
  int32_t DebutElementEcriture(const UString& ANom) override;
  // Closes the last open element; none open raises Exception
  // ("Des balises XML ouvrantes et fermantes ne concordent pas.").
  int32_t FinElementEcriture() override;
  // The node at the cursor must be the element ANom (else Exception "Type
  // de noeud inattendu"); the cursor passes it. A stream that is not XML
  // raises Exception "XML mal formé".
  int32_t DebutElementLecture(const UString& ANom) override;
  int32_t FinElementLecture() override { return 0; }
  // "&", "<" and ">" escaped; other values are written as they are.
  int32_t EcrireString(const UString& AValeur) override;
  // The text node at the cursor, or an empty text (cursor unchanged).
  int32_t LireJeton(UString& AJeton) override;

 protected:
  ~TFormateurXml() override;

 private:
  struct TNoeuds;
  void ChargerSiDebut();

  UString FTexte;
  std::vector<UString> FElementsOuverts;
  std::unique_ptr<TNoeuds> FNoeuds;
  int32_t FCurseur = 0;
};

// The text of AValeur with "&", "<" and ">" as entities.
UString EchapperTexteXml(const UString& AValeur);

}  // namespace tessaron
