// The XML text formatter.
#include "foundation/serialisation/FormateurXml.h"

#include <pugixml.hpp>
#include <string>

#include "foundation/noyau/Exceptions.h"
#include "foundation/noyau/Flux.h"

namespace tessaron {

namespace {
constexpr char16_t KEnteteXml[] = u"\uFEFF<?xml version=\"1.0\" encoding=\"UTF-8\"?>";
}  // namespace

// The loaded document and its elements and text nodes in document order.
struct TFormateurXml::TNoeuds {
  // The nodes in Liste are light handles into the tree that Document owns, so both must live and
  // die together. Replacing Document alone would leave the handles dangling.
  pugi::xml_document Document;
  std::vector<pugi::xml_node> Liste;
};

// Each source character is handled once, so the ampersand of an entity just added is not escaped
// again: "a<b&c" becomes "a&lt;b&amp;c". Quotes pass unchanged, which is enough for text between
// tags.
UString EchapperTexteXml(const UString& AValeur) {
  UString r;
  r.reserve(AValeur.size());
  for (char16_t c : AValeur) {
    switch (c) {
      case u'&':
        r += u"&amp;";
        break;
      case u'<':
        r += u"&lt;";
        break;
      case u'>':
        r += u"&gt;";
        break;
      default:
        r += c;
    }
  }
  return r;
}

TFormateurXml::TFormateurXml(TStream* AFlux, UString ATexte, bool APossedeFlux)
    : TCustomFormateurTexte(ENC_UTF8, KEnteteXml, APossedeFlux, AFlux), FTexte(std::move(ATexte)) {}

TFormateurXml::~TFormateurXml() = default;

// The name goes out unescaped and must already be a valid XML name. It is stacked only after the
// write, so a write that throws leaves no element open.
int32_t TFormateurXml::DebutElementEcriture(const UString& ANom) {
  int32_t n = EcrireJeton(u"<" + ANom + u">");
  FElementsOuverts.push_back(ANom);
  return n;
}

int32_t TFormateurXml::FinElementEcriture() {
  if (FElementsOuverts.empty()) throw Exception(Charger(RS_BalisesXmlDiscordantes));
  // The name is moved out first because pop_back destroys the string that back() refers to.
  UString LNom = std::move(FElementsOuverts.back());
  FElementsOuverts.pop_back();
  return EcrireJeton(u"</" + LNom + u">");
}

int32_t TFormateurXml::EcrireString(const UString& AValeur) {
  return EcrireJeton(EchapperTexteXml(AValeur));
}

// Position 0 is what triggers loading. Once the stream has been read, later calls return at once
// and only the cursor moves; a stream put back to 0 is parsed again and the walk restarts. An
// empty stream has no root element, so the parse fails and raises RS_XmlMalForme.
void TFormateurXml::ChargerSiDebut() {
  TStream* LFlux = GetFlux();
  if (LFlux->GetPosition() != 0) return;
  const int64_t LTaille = LFlux->GetSize();
  std::string LOctets(static_cast<size_t>(LTaille > 0 ? LTaille : 0), '\0');
  if (LFlux->Read(LOctets.data(), static_cast<int64_t>(LOctets.size())) !=
      static_cast<int64_t>(LOctets.size()))
    throw Exception(Charger(RS_XmlMalForme));
  // Parsing works on a local object, so an exception here leaves the previous nodes and cursor as
  // they were.
  auto LNoeuds = std::make_unique<TNoeuds>();
  if (!LNoeuds->Document.load_buffer(LOctets.data(), LOctets.size(), pugi::parse_default,
                                     pugi::encoding_auto))
    throw Exception(Charger(RS_XmlMalForme));
  pugi::xpath_node_set LSelection = LNoeuds->Document.select_nodes("//*|//text()");
  // The cursor relies on document order, which an XPath union does not promise until sorted.
  // "<a><b>1</b><c/></a>" gives a, b, "1", c. Whitespace-only text is dropped by parse_default, so
  // indentation adds no entry.
  LSelection.sort();
  LNoeuds->Liste.reserve(LSelection.size());
  for (const pugi::xpath_node& x : LSelection) LNoeuds->Liste.push_back(x.node());
  FNoeuds = std::move(LNoeuds);
  FCurseur = 0;
}

int32_t TFormateurXml::DebutElementLecture(const UString& ANom) {
  ChargerSiDebut();
  if (!FNoeuds || FCurseur >= static_cast<int32_t>(FNoeuds->Liste.size()))
    throw Exception(Charger(RS_TypeNoeudInattendu));
  const pugi::xml_node& LNoeud = FNoeuds->Liste[static_cast<size_t>(FCurseur)];
  if (LNoeud.type() != pugi::node_element || DepuisUtf8(LNoeud.name()) != ANom)
    throw Exception(Charger(RS_TypeNoeudInattendu));
  ++FCurseur;
  return 0;
}

int32_t TFormateurXml::LireJeton(UString& AJeton) {
  AJeton.clear();
  ChargerSiDebut();
  if (!FNoeuds || FCurseur >= static_cast<int32_t>(FNoeuds->Liste.size())) return 0;
  const pugi::xml_node& LNoeud = FNoeuds->Liste[static_cast<size_t>(FCurseur)];
  // Staying on an element lets the next DebutElementLecture find it.
  if (LNoeud.type() != pugi::node_pcdata && LNoeud.type() != pugi::node_cdata) return 0;
  AJeton = DepuisUtf8(LNoeud.value());
  ++FCurseur;
  return static_cast<int32_t>(AJeton.size());
}

}  // namespace tessaron
