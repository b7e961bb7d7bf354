// Fuzz target: the texts of values that the web pages send. The first byte
// chooses the reader, the rest is its text: 0 numbers and Booleans, 1 dates,
// 2 week sets, 3 number sets and the 11-byte set, 4 colours, 5 list
// decoders (first line the separator), 6 an XML document and its nodes,
// 7 marks and the XML character filter. A bad text answers false, 0 or the
// conversion error; what is read writes back and reads the same.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "foundation/noyau/Chaine.h"
#include "foundation/noyau/Exceptions.h"
#include "foundation/noyau/FormatDate.h"
#include "school/textes/HttpChaine.h"
#include "school/textes/XmlUtilitaire.h"

using namespace tessaron;

namespace {

using H = THttpChaine;

void Nombres(const UString& s) {
  const uint32_t c = H::StringToCardinal(s);
  // Zero is skipped: it is also the answer to a text that is no number, so it proves nothing about
  // the reading.
  if (c != 0 && H::StringToCardinal(H::CardinalToString(c)) != c) std::abort();
  const int32_t i = H::StringToInteger(s);
  if (H::StringToInteger(H::IntegerToString(i, 12)) != i) std::abort();
  (void)H::StringToBoolean(s);
  (void)H::StringToTypeArrondi(s);
  const double d = H::StringToDouble(s);
  if (!std::isfinite(d)) std::abort();
  const UString t = H::DoubleToString(d);
  // Texts are compared, not the doubles: writing may round d, but the text once written must read
  // and write back unchanged.
  if (H::DoubleToString(H::StringToDouble(t)) != t) std::abort();
}

void Dates(const UString& s) {
  for (bool LAvecHeure : {false, true}) {
    const TDateTime d = H::StringToTDateTime(s, LAvecHeure);
    // Zero is exempt from the limits because it is the answer to a text that gives no date.
    if (d.Valeur != 0 && !DateDansLimites(d.Valeur)) std::abort();
    (void)H::TDateTimeToString(d, LAvecHeure);
  }
}

void Semaines(const UString& s) {
  const TypeDomaine d = H::StringToTypeDomaine(s);
  // The set is compared, never the input text, so several spellings of one set are accepted.
  if (H::StringToTypeDomaine(H::TypeDomaineToString(d)) != d) std::abort();
  const TypeDomaine c = H::StringCourteToTypeDomaine(s);
  if (H::StringCourteToTypeDomaine(H::TypeDomaineToStringCourte(c)) != c) std::abort();
}

void Ensembles(const UString& s) {
  TypeEnsembleCardinal c;
  const bool r = H::StringToEnsembleCardinal(s, c);
  // A refused text must leave the set empty, and an accepted one may not exceed the maximum count
  // of elements.
  if ((!r && c.Count() != 0) || size_t(c.Count()) > KNombreMaxElementsEnsembleLu) std::abort();
  TypeEnsembleCardinal LRelu;
  if (!H::StringToEnsembleCardinal(H::EnsembleCardinalToString(c), LRelu) ||
      LRelu.Count() != c.Count())
    std::abort();
  TypeEnsembleInteger i;
  if (!H::StringToEnsembleInteger(s, i) && i.Count() != 0) std::abort();
  const TypeEnsembleHttp e = H::StringToTypeEnsemble(s);
  if (H::StringToTypeEnsemble(H::TypeEnsembleToString(e)) != e) std::abort();
}

void Couleurs(const UString& s) {
  try {
    const TColor c = H::StringToTColor(s);
    if (H::StringToTColor(H::TColorToString(c)) != c) std::abort();
  } catch (const EConvertError&) {
  }
}

void Decodeurs(std::string_view ATexte) {
  const size_t n = ATexte.find('\n');
  const UString LSeparateur = DepuisUtf8(ATexte.substr(0, n));
  // With no line end the whole input is the separator and the text stays empty, so the loop below
  // never runs. With ";" then "12;ab" on the next line, the separator is ";" and the text "12;ab".
  UString LTexte = n == std::string_view::npos ? UString() : DepuisUtf8(ATexte.substr(n + 1));
  for (int k = 0; !LTexte.empty(); ++k) {
    const size_t LAvant = LTexte.size();
    int32_t i = 0;
    uint32_t c = 0;
    UString v;
    // The three decoders take turns on the same text, each removing what it read: calls 0, 3, 6
    // read an integer, 1, 4, 7 a cardinal, 2, 5, 8 a string.
    if (k % 3 == 0) (void)H::DecoderInteger(LTexte, LSeparateur, i);
    if (k % 3 == 1) (void)H::DecoderCardinal(LTexte, LSeparateur, c);
    if (k % 3 == 2) (void)H::DecoderString(LTexte, LSeparateur, v);
    // Every call must shorten the text, even on a bad value or an empty separator; otherwise the
    // loop would not end.
    if (LTexte.size() >= LAvant) std::abort();
  }
}

void Xml(const UString& s) {
  try {
    TXmlUtilitaireDonnee d(s);
    TNoeudXML r;
    // True means there is no usable root, so r is not touched after it.
    if (d.GetRacine(r)) return;
    (void)d.Str();
    (void)TXmlUtilitaire::GetNbrNoeuds(r, u"");
    for (TNoeudXML n = r.PremierFils(); n; n = n.FrereSuivant()) {
      // Children may also be text or comments; only elements go on to the name, text and attribute
      // readers.
      if (n.TypeNoeud() != ELEMENT_NODE) continue;
      (void)d.NoeudToStr(n.Nom());
      UString t;
      (void)TXmlUtilitaire::GetNoeudTexte(t, n, u"");
      bool b = false;
      (void)TXmlUtilitaire::GetBooleanAttribut(b, n, u"", u"a");
    }
  } catch (const EXMLDocError&) {
  }
}

void Notes(const UString& s) {
  (void)H::TypeDoubleNoteToString(H::StringToDouble(H::FormaterNombre(s)));
  const UString t = H::SupprimerCaracteresInterditsXml(s);
  // Tab, line feed and carriage return are the only control characters allowed to remain; 127 must
  // go too.
  for (char16_t c : t)
    if ((c < 32 && c != u'\t' && c != u'\n' && c != u'\r') || c == 127) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AOctets, size_t ATaille) {
  // Without a first byte there is no choice, and ATaille - 1 would wrap round to a huge length.
  if (ATaille == 0) return 0;
  const std::string_view LTexte(reinterpret_cast<const char*>(AOctets) + 1, ATaille - 1);
  const UString s = DepuisUtf8(LTexte);
  switch (AOctets[0] % 8) {
    case 0:
      Nombres(s);
      break;
    case 1:
      Dates(s);
      break;
    case 2:
      Semaines(s);
      break;
    case 3:
      Ensembles(s);
      break;
    case 4:
      Couleurs(s);
      break;
    case 5:
      // This reader gets the raw bytes, since it splits off the separator line before converting
      // from UTF-8.
      Decodeurs(LTexte);
      break;
    case 6:
      Xml(s);
      break;
    default:
      Notes(s);
      break;
  }
  return 0;
}
