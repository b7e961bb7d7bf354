// XML documents kept compressed in a record field.
#include "foundation/systeme/TypeXMLCompresse.h"

#include <zlib.h>

#include "foundation/noyau/Format.h"

namespace tessaron {

namespace {

[[noreturn]] void ErreurXMLCompresse(const char* ACause) {
  throw EXMLDocError(Format(RS_XMLCompresseInvalide, {DepuisUtf8(ACause)}));
}

// The inflated bytes of one zlib stream, refused beyond ATailleMax.
std::vector<uint8_t> DecompresserXML(const std::vector<uint8_t>& ABuffer, size_t ATailleMax) {
  // Zeroed fields make zlib use its own allocator and start without input.
  z_stream z{};
  if (inflateInit(&z) != Z_OK) ErreurXMLCompresse("zlib");
  std::vector<uint8_t> r;
  uint8_t LBloc[16384];
  z.next_in = const_cast<Bytef*>(ABuffer.data());
  z.avail_in = static_cast<uInt>(ABuffer.size());
  int LEtat = Z_OK;
  while (LEtat != Z_STREAM_END) {
    z.next_out = LBloc;
    z.avail_out = sizeof LBloc;
    LEtat = inflate(&z, Z_NO_FLUSH);
    if (LEtat != Z_OK && LEtat != Z_STREAM_END) {
      inflateEnd(&z);
      // The output block is fresh at each turn, so Z_BUF_ERROR means that the input ran out before
      // the end of the stream.
      ErreurXMLCompresse(LEtat == Z_BUF_ERROR ? "flux tronqué" : "flux invalide");
    }
    const size_t n = sizeof LBloc - z.avail_out;
    // Tested before the block is added, so r never exceeds the bound; a text of exactly ATailleMax
    // bytes is accepted.
    if (r.size() + n > ATailleMax) {
      inflateEnd(&z);
      throw EXMLDocError(Format(RS_XMLCompresseTropGrand, {static_cast<int64_t>(ATailleMax)}));
    }
    r.insert(r.end(), LBloc, LBloc + n);
  }
  inflateEnd(&z);
  return r;
}

}  // namespace

TDocumentXML TypeXMLCompresse::VersDocument(size_t ATailleMax) const {
  TDocumentXML LDocument;
  if (FBuffer.empty()) {
    // Nouveau needs a root name; the root is removed at once, which leaves the declaration alone.
    LDocument.Nouveau(u"racine");
    LDocument.Document().SupprimerFils(LDocument.DocumentElement());
    return LDocument;
  }
  const std::vector<uint8_t> LOctets = DecompresserXML(FBuffer, ATailleMax);
  // Each UTF-16 unit takes two bytes, low byte first: 41 00 gives "A". An odd count would leave
  // half a unit.
  if (LOctets.size() % 2 != 0) ErreurXMLCompresse("UTF-16 incomplet");
  UString LTexte(LOctets.size() / 2, u'\0');
  for (size_t i = 0; i < LTexte.size(); ++i)
    LTexte[i] = static_cast<char16_t>(LOctets[2 * i] | (LOctets[2 * i + 1] << 8));
  UStringView t = LTexte;
  if (!t.empty() && t.front() == u'\xFEFF') t.remove_prefix(1);
  LDocument.ChargerTexte(t);
  return LDocument;
}

void TypeXMLCompresse::DepuisDocument(const TDocumentXML& ADocument) {
  // A document without a root is stored as an empty buffer, which VersDocument turns back into a
  // document without a root.
  if (!ADocument.DocumentElement()) {
    Clear();
    return;
  }
  const UString LTexte = ADocument.Xml();
  std::vector<uint8_t> LOctets;
  LOctets.reserve(LTexte.size() * 2);
  for (char16_t c : LTexte) {
    LOctets.push_back(static_cast<uint8_t>(c & 0xFF));
    LOctets.push_back(static_cast<uint8_t>(c >> 8));
  }
  // compressBound gives the worst case; compress then puts the real length in LTaille, to which
  // the buffer is cut.
  uLongf LTaille = compressBound(static_cast<uLong>(LOctets.size()));
  std::vector<uint8_t> LCompresse(LTaille);
  if (compress(LCompresse.data(), &LTaille, LOctets.data(), static_cast<uLong>(LOctets.size())) !=
      Z_OK)
    ErreurXMLCompresse("zlib");
  LCompresse.resize(LTaille);
  // Replaced last, so a failed compression leaves the former buffer in place.
  FBuffer = std::move(LCompresse);
}

}  // namespace tessaron
