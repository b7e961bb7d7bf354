// An XML document kept compressed inside a record field: the document's XML
// text in UTF-16 little-endian, compressed as one zlib stream at the default
// level; an empty buffer holds no document. Buffers come from bases and the
// wire, so their inflated size is bounded. The record is described, so that
// records holding it print it by its text form (database/StringReprXMLCompresse.h).
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "foundation/noyau/ChainesRessources.h"
#include "foundation/serialisation/InfoType.h"
#include "foundation/systeme/XMLUtils.h"

namespace tessaron {

TS_RESOURCESTRING(RS_XMLCompresseTropGrand,
                  u"Document XML compressé trop grand : plus de %d octets une fois décompressé");
TS_RESOURCESTRING(RS_XMLCompresseInvalide, u"Document XML compressé illisible (%s)");

// The default bound of a document's inflated text, in bytes.
inline constexpr size_t KTailleMaxXMLCompresse = 8u << 20;

struct TypeXMLCompresse {
  std::vector<uint8_t> FBuffer;

  void Clear() { FBuffer.clear(); }
  // A document that keeps white space: the one of the buffer, or for an empty
  // buffer a document holding only the declaration (version 1.0, UTF-8).
  // EXMLDocError for a buffer that does not inflate, inflates beyond
  // ATailleMax bytes, or does not hold an XML text in UTF-16 (with or
  // without a byte-order mark).
  TDocumentXML VersDocument(size_t ATailleMax = KTailleMaxXMLCompresse) const;
  // The buffer becomes the compressed text of the document, or empty when it
  // has no document element.
  void DepuisDocument(const TDocumentXML& ADocument);
};
TS_DECRIRE_RECORD(TypeXMLCompresse, (FBuffer))

}  // namespace tessaron
