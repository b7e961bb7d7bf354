/*
 * Reads rpc-style SOAP envelopes into TValeurSoap trees, runs the matching registered operation
 * and writes its result or a fault back as an envelope. DispatchSOAP drives a call: LireAppel
 * parses and checks the text, TLecteurMs decodes the parameters, the port's function runs, then
 * EcrireReponse or EcrireFaute builds the answer through EcrireValeurMs. Refusals inside the
 * engine are thrown by FauteMs as EFauteSoap and become faults in DispatchSOAP's handlers. Ports,
 * rights and the observer come from the registry, which the engine holds by reference, so ports
 * must be registered there before calls arrive and the registry must outlive the engine.
 * TexteTrace parses the same way but runs nothing.
 */
#include "web/MoteurSoap.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <pugixml.hpp>
#include <set>

#include "foundation/noyau/Base64.h"
#include "foundation/noyau/Encodage.h"
#include "foundation/noyau/FormatDate.h"

namespace tessaron {

namespace {

// Envelope, encoding and xsi URIs are compared character for character when reading, and written
// as they stand by DebutEnveloppeMs. KXsdMs is only written: the reader drops the prefix of a
// simple type without checking which URI it is bound to.
constexpr const char* KSoap11Ms = "http://schemas.xmlsoap.org/soap/envelope/";
constexpr const char* KSoap12Ms = "http://www.w3.org/2003/05/soap-envelope";
constexpr const char* KEncodageMs = "http://schemas.xmlsoap.org/soap/encoding/";
constexpr const char* KXsiMs = "http://www.w3.org/2001/XMLSchema-instance";
constexpr const char* KXsdMs = "http://www.w3.org/2001/XMLSchema";

// Being noreturn, it lets functions such as LireBoolean and LireEnumeration end on a refusal
// without a return value. ADetail often quotes the caller's own text, which EcrireFaute escapes
// before it goes back in the fault.
[[noreturn]] void FauteMs(const char16_t* AMessage, UStringView ADetail = {}) {
  UString m(AMessage);
  if (!ADetail.empty()) m += u" : " + UString(ADetail);
  throw EFauteSoap(m);
}

// Cuts at the first colon: "xsd:int" gives "int", and a name without a prefix comes back whole.
// The result is a view into ANom, so it must be used while that text lives.
std::string_view LocalMs(std::string_view ANom) {
  const size_t p = ANom.find(':');
  return p == std::string_view::npos ? ANom : ANom.substr(p + 1);
}

// The namespace bound to the prefix of AQNom at ANoeud (by URI, never by prefix).
std::string EspaceMs(pugi::xml_node ANoeud, std::string_view AQNom) {
  // A name without a colon looks for the default "xmlns" declaration, a prefixed one for "xmlns:"
  // plus its prefix.
  const size_t p = AQNom.find(':');
  const std::string LAttribut = p == std::string_view::npos
                                    ? std::string("xmlns")
                                    : "xmlns:" + std::string(AQNom.substr(0, p));
  // Climbs from the node to its ancestors, so the nearest declaration wins, as XML scoping
  // requires. The climb ends at the document node, which is not an element; an unbound prefix then
  // gives an empty string.
  for (pugi::xml_node n = ANoeud; n && n.type() == pugi::node_element; n = n.parent())
    if (pugi::xml_attribute a = n.attribute(LAttribut.c_str())) return a.value();
  return {};
}

bool EstMs(pugi::xml_node ANoeud, const char* AEspace, std::string_view ALocal) {
  return ANoeud.type() == pugi::node_element && LocalMs(ANoeud.name()) == ALocal &&
         EspaceMs(ANoeud, ANoeud.name()) == AEspace;
}

// An attribute by namespace URI and local name.
pugi::xml_attribute AttributMs(pugi::xml_node ANoeud, const char* AEspace,
                               std::string_view ALocal) {
  // Unlike element names, attribute names without a prefix belong to no namespace, so they are
  // skipped here and never take the default one. The xmlns declarations are skipped too, since
  // they bind prefixes and carry no data.
  for (pugi::xml_attribute a : ANoeud.attributes()) {
    const std::string_view n = a.name();
    if (n.find(':') == std::string_view::npos || n.starts_with("xmlns")) continue;
    if (LocalMs(n) == ALocal && EspaceMs(ANoeud, n) == AEspace) return a;
  }
  return {};
}

pugi::xml_node PremierElementMs(pugi::xml_node ANoeud) {
  for (pugi::xml_node n : ANoeud.children())
    if (n.type() == pugi::node_element) return n;
  return {};
}

// Decodes the parameters of one envelope. LireAppel must fill Ids and Budget before the first
// Lire: with Budget at 0 the first value is refused. Ids holds handles into the parsed document,
// which therefore has to outlive the reader. EnCours holds the targets of the references being
// followed at this moment.
struct TLecteurMs {
  std::map<std::string, pugi::xml_node> Ids;
  std::set<const void*> EnCours;
  // Values left to decode: a node referenced many times is decoded each
  // time, so shared references could otherwise multiply the document.
  size_t Budget = 0;

  // The order of the tests decides what an element is: reference, nil, array, record, then simple
  // value. An element that carries href is replaced by its target, and its own type and content
  // are ignored.
  TValeurSoap Lire(pugi::xml_node ANoeud, int AProfondeur) {
    if (AProfondeur > TMoteurSoap::KProfondeurMax) FauteMs(u"Imbrication trop profonde");
    if (Budget == 0) FauteMs(u"Trop de valeurs référencées");
    --Budget;
    if (pugi::xml_attribute h = ANoeud.attribute("href")) {
      const std::string_view r = h.value();
      if (!r.starts_with("#")) FauteMs(u"Référence invalide", DepuisUtf8(r));
      auto it = Ids.find(std::string(r.substr(1)));
      if (it == Ids.end()) FauteMs(u"Référence absente", DepuisUtf8(r));
      // The target stays in EnCours just while it is being decoded. Two sibling references to one
      // node are thus accepted, while a node that leads back to itself is refused at the second
      // insertion.
      if (!EnCours.insert(it->second.internal_object()).second)
        FauteMs(u"Références en cycle", DepuisUtf8(r));
      // A followed reference counts as one level, so a long chain of references meets the same
      // depth limit as nested elements.
      TValeurSoap v = Lire(it->second, AProfondeur + 1);
      EnCours.erase(it->second.internal_object());
      return v;
    }
    if (pugi::xml_attribute n = AttributMs(ANoeud, KXsiMs, "nil");
        n && (std::string_view(n.value()) == "true" || std::string_view(n.value()) == "1"))
      return {};
    UString LType;
    bool LTableau = false;
    if (pugi::xml_attribute t = AttributMs(ANoeud, KXsiMs, "type")) {
      LType = DepuisUtf8(LocalMs(t.value()));
      // The type is a qualified name held in an attribute value, so its prefix is resolved at this
      // node. A type named "Array" in another namespace is not an array and falls through to the
      // tests below.
      LTableau = LType == u"Array" && EspaceMs(ANoeud, t.value()) == KEncodageMs;
    }
    pugi::xml_attribute LArrayType = AttributMs(ANoeud, KEncodageMs, "arrayType");
    if (LArrayType || LTableau) return LireTableau(ANoeud, LArrayType, AProfondeur);
    // One child element is enough to make a record, and text between the children is dropped. An
    // element without child elements becomes a simple value even if its type names a record; its
    // text is then empty or the text found.
    if (PremierElementMs(ANoeud)) {
      TValeurSoap r = TValeurSoap::Record(LType);
      for (pugi::xml_node c : ANoeud.children())
        if (c.type() == pugi::node_element)
          r.Ajouter(DepuisUtf8(LocalMs(c.name())), Lire(c, AProfondeur + 1));
      return r;
    }
    return TValeurSoap::Simple(LType.empty() ? UString(u"string") : LType,
                               DepuisUtf8(ANoeud.text().get()));
  }

  // Reached by an arrayType attribute, by the Array type, or by both. Without arrayType the
  // element type stays empty and the items are taken as they come.
  TValeurSoap LireTableau(pugi::xml_node ANoeud, pugi::xml_attribute AArrayType, int AProfondeur) {
    size_t LPresents = 0;
    for (pugi::xml_node c : ANoeud.children())
      if (c.type() == pugi::node_element) ++LPresents;
    UString LTypeElements;
    if (AArrayType) {
      // "ns:T[n]": the count announced may not exceed the items present.
      const std::string_view a = AArrayType.value();
      const size_t o = a.rfind('[');
      if (o == std::string_view::npos || !a.ends_with("]"))
        FauteMs(u"arrayType invalide", DepuisUtf8(a));
      LTypeElements = DepuisUtf8(LocalMs(a.substr(0, o)));
      // With "xsd:int[3]", o is 7 and the size 10, so the count is the 1 character at position 8,
      // "3", and the element type is "int". An empty count, as in "xsd:int[]", is accepted;
      // "[2,3]" fails on its comma.
      const std::string_view LCompte = a.substr(o + 1, a.size() - o - 2);
      if (!LCompte.empty()) {
        if (LCompte.find_first_not_of("0123456789") != std::string_view::npos)
          FauteMs(u"arrayType invalide", DepuisUtf8(a));
        // Nine digits at most keep the conversion within range of unsigned long. With 3 items
        // present, "[5]" is refused, whereas "[2]" passes and the 3 items are all kept.
        if (LCompte.size() > 9 ||
            std::strtoul(std::string(LCompte).c_str(), nullptr, 10) > LPresents)
          FauteMs(u"Tableau plus court que annoncé", DepuisUtf8(a));
      }
    }
    TValeurSoap r = TValeurSoap::Tableau(LTypeElements);
    // The reservation follows the items counted in the document, not the count that the caller
    // announced.
    r.Elements.reserve(LPresents);
    for (pugi::xml_node c : ANoeud.children())
      if (c.type() == pugi::node_element) r.Ajouter(Lire(c, AProfondeur + 1));
    return r;
  }
};

// Used for text and for attribute values alike, which is why the double quote is escaped too. It
// appends to ASortie without clearing it.
void EchapperMs(std::string& ASortie, UStringView ATexte) {
  for (const char c : VersUtf8(ATexte)) {
    switch (c) {
      case '&':
        ASortie += "&amp;";
        break;
      case '<':
        ASortie += "&lt;";
        break;
      case '>':
        ASortie += "&gt;";
        break;
      case '"':
        ASortie += "&quot;";
        break;
      // An XML parser turns a bare carriage return into a line feed, so it must travel as a
      // character reference to arrive intact.
      case '\r':
        ASortie += "&#13;";
        break;
      default:
        // XML 1.0 has no form for the other control characters, so they become "?". The cast
        // matters: where char is signed, the bytes of a UTF-8 accented letter are negative and
        // would pass for control characters.
        if (static_cast<unsigned char>(c) < 0x20 && c != '\n' && c != '\t')
          ASortie += '?';
        else
          ASortie += c;
    }
  }
}

// The names that are written with the xsd prefix; others are taken for the port's own types. A new
// factory for a simple type needs its name here, or its values would be announced under NS1 or
// NS2.
bool EstTypeSimpleXsdMs(UStringView AType) {
  for (const char16_t* t : {u"string", u"boolean", u"int", u"unsignedInt", u"unsignedShort",
                            u"double", u"dateTime", u"time", u"base64Binary"})
    if (AType == t) return true;
  return false;
}

// Described types in NS1 (the port's namespace), or in NS2 when the port
// names another namespace for its types.
UString TypeQualifieMs(UStringView AType, bool AEspaceTypes) {
  // "int" gives "xsd:int"; a type "TClient" gives "NS1:TClient", or "NS2:TClient" when
  // AEspaceTypes is true. The flag must agree with DebutEnveloppeMs, which declares NS2 only for a
  // non-empty types' namespace.
  return (EstTypeSimpleXsdMs(AType) ? u"xsd:" : (AEspaceTypes ? u"NS2:" : u"NS1:")) +
         UString(AType);
}

// Appends one element and recurses through its contents. In a record, Noms and Elements must have
// the same length, since they are read by the same index.
void EcrireValeurMs(std::string& s, std::string_view ANom, const TValeurSoap& v,
                    bool AEspaceTypes) {
  s += "<";
  s += ANom;
  switch (v.Genre) {
    case TValeurSoap::vsNul:
      s += " xsi:nil=\"true\"/>";
      // The nil element has closed itself, so the function leaves before the end tag below.
      return;
    case TValeurSoap::vsSimple:
      s += " xsi:type=\"";
      EchapperMs(s, TypeQualifieMs(v.Type, AEspaceTypes));
      s += "\">";
      EchapperMs(s, v.Texte);
      break;
    case TValeurSoap::vsRecord:
      s += " xsi:type=\"";
      EchapperMs(s, TypeQualifieMs(v.Type, AEspaceTypes));
      s += "\">";
      for (size_t i = 0; i < v.Elements.size(); ++i)
        EcrireValeurMs(s, VersUtf8(v.Noms[i]), v.Elements[i], AEspaceTypes);
      break;
    case TValeurSoap::vsTableau:
      s += " xsi:type=\"SOAP-ENC:Array\" SOAP-ENC:arrayType=\"";
      // Items are named "item" and each carries its own type. An array without an element type is
      // announced as one of strings: 3 items give "xsd:string[3]".
      EchapperMs(s, TypeQualifieMs(v.Type.empty() ? UString(u"string") : v.Type, AEspaceTypes));
      s += "[" + std::to_string(v.Elements.size()) + "]\">";
      for (const TValeurSoap& e : v.Elements) EcrireValeurMs(s, "item", e, AEspaceTypes);
      break;
  }
  s += "</";
  s += ANom;
  s += ">";
}

// Leaves the Body open: EcrireReponse and EcrireFaute append their content and close both Body and
// Envelope. NS1 and NS2 are declared on the Envelope, so the prefixes hold for the whole answer,
// and an empty namespace gets no declaration.
std::string DebutEnveloppeMs(bool ASoap12, UStringView AEspace, UStringView AEspaceTypes) {
  std::string s =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<SOAP-ENV:Envelope xmlns:SOAP-ENV=\"";
  s += ASoap12 ? KSoap12Ms : KSoap11Ms;
  s += "\" xmlns:xsd=\"";
  s += KXsdMs;
  s += "\" xmlns:xsi=\"";
  s += KXsiMs;
  s += "\" xmlns:SOAP-ENC=\"";
  s += KEncodageMs;
  s += "\"";
  if (!AEspace.empty()) {
    s += " xmlns:NS1=\"";
    EchapperMs(s, AEspace);
    s += "\"";
  }
  if (!AEspaceTypes.empty()) {
    s += " xmlns:NS2=\"";
    EchapperMs(s, AEspaceTypes);
    s += "\"";
  }
  s += "><SOAP-ENV:Body SOAP-ENV:encodingStyle=\"";
  s += KEncodageMs;
  s += "\">";
  return s;
}

}  // namespace

TValeurSoap TValeurSoap::Simple(UString AType, UString ATexte) {
  TValeurSoap v;
  v.Genre = vsSimple;
  v.Type = std::move(AType);
  v.Texte = std::move(ATexte);
  return v;
}

TValeurSoap TValeurSoap::Entier(int32_t AValeur) {
  return Simple(u"int", U(std::to_string(AValeur)));
}
TValeurSoap TValeurSoap::Booleen(bool AValeur) {
  return Simple(u"boolean", AValeur ? u"true" : u"false");
}

TValeurSoap TValeurSoap::Double(double AValeur) {
  char t[40];
  // Seventeen significant digits are enough to read the same double back: 0.1 is written
  // "0.10000000000000001". The longest such text has 24 characters, well within the buffer.
  std::snprintf(t, sizeof t, "%.17g", AValeur);
  return Simple(u"double", U(t));
}

TValeurSoap TValeurSoap::Record(UString AType) {
  TValeurSoap v;
  v.Genre = vsRecord;
  v.Type = std::move(AType);
  return v;
}

TValeurSoap TValeurSoap::Tableau(UString ATypeElements) {
  TValeurSoap v;
  v.Genre = vsTableau;
  v.Type = std::move(ATypeElements);
  return v;
}

// For records: the name and the value go in together, which keeps Noms and Elements aligned. Names
// are not checked for duplicates.
TValeurSoap& TValeurSoap::Ajouter(UString ANom, TValeurSoap AValeur) {
  Noms.push_back(std::move(ANom));
  Elements.push_back(std::move(AValeur));
  return *this;
}

// For arrays: Noms is left alone. Called on a record it would shift the values away from their
// names.
TValeurSoap& TValeurSoap::Ajouter(TValeurSoap AValeur) {
  Elements.push_back(std::move(AValeur));
  return *this;
}

// Names are compared exactly, case included, and the first of two equal names wins. The pointer
// aims into Elements, so a later Ajouter on this value may invalidate it. A non-record gives null,
// even an element that arrived empty and was read as a simple value.
const TValeurSoap* TValeurSoap::ChercherChamp(UStringView ANom) const {
  if (Genre != vsRecord) return nullptr;
  for (size_t i = 0; i < Noms.size(); ++i)
    if (Noms[i] == ANom) return &Elements[i];
  return nullptr;
}

const TValeurSoap& TValeurSoap::Champ(UStringView ANom) const {
  const TValeurSoap* v = ChercherChamp(ANom);
  if (!v) FauteMs(u"Paramètre ou champ absent", ANom);
  return *v;
}

namespace {

// The comparison is exact, so a value sent without xsi:type reads as a string and LireInt refuses
// it. Nil is refused too, having another Genre. The result refers to the text inside v and lives
// no longer than v.
const UString& TexteDeTypeMs(const TValeurSoap& v, const char16_t* AType) {
  // A simple value whose declared type is the one asked ("string" also when
  // none was declared).
  if (v.Genre != TValeurSoap::vsSimple || v.Type != AType)
    FauteMs(u"Type incorrect, attendu", AType);
  return v.Texte;
}

// Parses in 64 bits, then applies the bounds of the narrower type, so the casts in the callers
// lose nothing. For example "70000" asked as unsignedShort parses well but exceeds 65535 and is
// refused.
int64_t EntierMs(const TValeurSoap& v, const char16_t* AType, int64_t AMin, int64_t AMax) {
  const std::string t = VersUtf8(TexteDeTypeMs(v, AType));
  // Twenty characters is the length of the lowest 64-bit value, "-9223372036854775808".
  if (t.empty() || t.size() > 20) FauteMs(u"Entier invalide", AType);
  char* f = nullptr;
  // strtoll sets errno on overflow but does not clear it on success, so an old error would
  // otherwise refuse a good number. It also skips leading blanks and stops at the first foreign
  // character, hence the tests on t[0] and *f.
  errno = 0;
  const long long r = std::strtoll(t.c_str(), &f, 10);
  if (errno != 0 || *f != '\0' || r < AMin || r > AMax ||
      std::isspace(static_cast<unsigned char>(t[0])))
    FauteMs(u"Entier invalide", DepuisUtf8(t));
  return r;
}

}  // namespace

// The one reader that accepts nil, which it gives as an empty string. A caller that must tell nil
// from empty has to look at Genre.
UString TValeurSoap::LireChaine() const {
  return Genre == vsNul ? UString() : TexteDeTypeMs(*this, u"string");
}
int32_t TValeurSoap::LireInt() const {
  return static_cast<int32_t>(EntierMs(*this, u"int", INT32_MIN, INT32_MAX));
}
uint32_t TValeurSoap::LireUnsignedInt() const {
  return static_cast<uint32_t>(EntierMs(*this, u"unsignedInt", 0, UINT32_MAX));
}
uint16_t TValeurSoap::LireUnsignedShort() const {
  return static_cast<uint16_t>(EntierMs(*this, u"unsignedShort", 0, UINT16_MAX));
}

bool TValeurSoap::LireBoolean() const {
  const UString& t = TexteDeTypeMs(*this, u"boolean");
  if (t == u"true" || t == u"1") return true;
  if (t == u"false" || t == u"0") return false;
  FauteMs(u"Booléen invalide", t);
}

double TValeurSoap::LireDouble() const {
  const std::string t = VersUtf8(TexteDeTypeMs(*this, u"double"));
  // Infinity is matched in its XML Schema spelling, since the letter test below refuses "inf",
  // "nan" and hexadecimal numbers, all of which strtod would accept.
  if (t == "INF") return HUGE_VAL;
  if (t == "-INF") return -HUGE_VAL;
  char* f = nullptr;
  const double r = std::strtod(t.c_str(), &f);
  if (t.empty() || *f != '\0' || std::isspace(static_cast<unsigned char>(t[0])) ||
      t.find_first_of("xXnN") != std::string::npos)
    FauteMs(u"Réel invalide", DepuisUtf8(t));
  return r;
}

TDateTime TValeurSoap::LireDateTime() const {
  const std::string t = VersUtf8(TexteDeTypeMs(*this, u"dateTime"));
  int a = 0, mo = 0, j = 0, h = 0, mi = 0, s = 0, n = 0;
  // n receives the number of characters consumed and does not count among the 6 fields. Requiring
  // 19 refuses shortened fields: "2024-1-05T10:00:00" stops at 18.
  if (std::sscanf(t.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d%n", &a, &mo, &j, &h, &mi, &s, &n) != 6 ||
      n != 19)
    FauteMs(u"Date invalide", DepuisUtf8(t));
  size_t p = 19;
  double LMilli = 0;
  if (p < t.size() && t[p] == '.') {
    size_t q = p + 1;
    while (q < t.size() && std::isdigit(static_cast<unsigned char>(t[q]))) ++q;
    if (q == p + 1) FauteMs(u"Date invalide", DepuisUtf8(t));
    // The slice keeps its point, so ".5" is read as 0.5 and gives 500. Digits past the millisecond
    // are rounded: ".9996" gives 1000, which simply adds a full second to the sum below.
    LMilli = std::round(std::strtod(t.substr(p, q - p).c_str(), nullptr) * 1000);
    p = q;
  }
  double LJour = 0;
  if (h > 23 || mi > 59 || s > 59 || !TryEncoderDate(a, mo, j, LJour))
    FauteMs(u"Date invalide", DepuisUtf8(t));
  // Without a zone the text is already local time. The value is the day number plus the fraction
  // of the day: 12:00:00 adds 43200 / 86400 = 0.5.
  if (p == t.size()) return TDateTime(LJour + (h * 3600.0 + mi * 60 + s + LMilli / 1000) / 86400);
  // A zone: the instant made local.
  int LDecalage = 0;
  if (t.substr(p) != "Z") {
    int zh = 0, zm = 0, k = 0;
    // A zone other than "Z" must be a sign and five characters reaching the end of the text, up to
    // 14 hours and 59 minutes.
    if ((t[p] != '+' && t[p] != '-') ||
        std::sscanf(t.c_str() + p + 1, "%2d:%2d%n", &zh, &zm, &k) != 2 || k != 5 ||
        p + 6 != t.size() || zh > 14 || zm > 59)
      FauteMs(u"Date invalide", DepuisUtf8(t));
    // The offset is how far the zone is ahead of UTC, so it is subtracted below. "12:00:00+02:00"
    // gives 7200 seconds and the instant 10:00 UTC; "-05:30" gives -19800.
    LDecalage = (t[p] == '-' ? -1 : 1) * (zh * 3600 + zm * 60);
  }
  std::tm u{};
  u.tm_year = a - 1900;
  u.tm_mon = mo - 1;
  u.tm_mday = j;
  u.tm_hour = h;
  u.tm_min = mi;
  u.tm_sec = s;
  // timegm reads the fields as UTC, where mktime would apply the local zone a first time before
  // localtime_r does. The date is encoded again afterwards because the conversion can move it to
  // the day before or after.
  const time_t LInstant = ::timegm(&u) - LDecalage;
  std::tm l{};
  if (!::localtime_r(&LInstant, &l)) FauteMs(u"Date invalide", DepuisUtf8(t));
  double LJourLocal = 0;
  if (!TryEncoderDate(l.tm_year + 1900, l.tm_mon + 1, l.tm_mday, LJourLocal))
    FauteMs(u"Date invalide", DepuisUtf8(t));
  return TDateTime(LJourLocal +
                   (l.tm_hour * 3600.0 + l.tm_min * 60 + l.tm_sec + LMilli / 1000) / 86400);
}

// Takes exactly "hh:mm:ss", without fraction or zone. "18:00:00" gives 64800 / 86400 = 0.75.
double TValeurSoap::LireTime() const {
  const std::string t = VersUtf8(TexteDeTypeMs(*this, u"time"));
  int h = 0, mi = 0, s = 0, n = 0;
  if (std::sscanf(t.c_str(), "%2d:%2d:%2d%n", &h, &mi, &s, &n) != 3 || n != 8 || h > 23 ||
      mi > 59 || s > 59 || t.size() != 8)
    FauteMs(u"Heure invalide", DepuisUtf8(t));
  return (h * 3600.0 + mi * 60 + s) / 86400;
}

// The string is a container of bytes and may hold zeros, so its size counts, not a terminator.
std::string TValeurSoap::LireBase64Binary() const {
  const auto LOctets = DecoderBase64(VersUtf8(TexteDeTypeMs(*this, u"base64Binary")));
  if (!LOctets) FauteMs(u"base64Binary invalide");
  return std::string(LOctets->begin(), LOctets->end());
}

// The declared type name is not compared, as it varies with the enumeration; only the value's text
// is. The order of ANoms must follow the numbering the caller expects, since the position found is
// the result.
int32_t TValeurSoap::LireEnumeration(const std::vector<UString>& ANoms) const {
  if (Genre != vsSimple) FauteMs(u"Énumération attendue");
  for (size_t i = 0; i < ANoms.size(); ++i)
    if (ANoms[i] == Texte) return static_cast<int32_t>(i);
  FauteMs(u"Valeur d'énumération inconnue", Texte);
}

// Written without a zone or fraction of a second, a form that LireDateTime takes as local time.
TValeurSoap TValeurSoap::DateTime(TDateTime AValeur) {
  int32_t a = 0, mo = 0, j = 0, h = 0, mi = 0, s = 0;
  DecoderDate(static_cast<double>(AValeur), a, mo, j);
  DecoderHeure(static_cast<double>(AValeur), h, mi, s);
  char t[32];
  std::snprintf(t, sizeof t, "%04d-%02d-%02dT%02d:%02d:%02d", a, mo, j, h, mi, s);
  return Simple(u"dateTime", U(t));
}

TValeurSoap TValeurSoap::Base64Binary(std::string_view AOctets) {
  return Simple(u"base64Binary", U(EncoderBase64(AOctets.data(), AOctets.size())));
}

// A port registered again under the same namespace replaces the former one whole, including a
// types' namespace set by DefinirEspaceTypes.
void TRegistreSoap::EnregistrerPort(TPortSoap APort) {
  UString LEspace = APort.Espace;
  FPorts[LEspace] = std::move(APort);
}

bool TRegistreSoap::DefinirEspaceTypes(UStringView AEspace, UString AEspaceTypes) {
  auto it = FPorts.find(AEspace);
  if (it == FPorts.end()) return false;
  // A types' namespace equal to the port's own is stored as empty, the mark for using NS1, so
  // answers do not declare the same URI twice.
  it->second.EspaceTypes = AEspaceTypes == it->second.Espace ? UString() : std::move(AEspaceTypes);
  return true;
}

// The pointer aims into the map, which keeps ownership. Registering other namespaces does not move
// it.
const TPortSoap* TRegistreSoap::Port(UStringView AEspace) const {
  auto it = FPorts.find(AEspace);
  return it == FPorts.end() ? nullptr : &it->second;
}

TAppelSoap TMoteurSoap::LireAppel(std::string_view AEnveloppe, UStringView AAction,
                                  UString& AEspace, bool& ASoap12) {
  // Set before any refusal can be thrown, then to true once a 1.2 envelope is recognised.
  // DispatchSOAP's handlers rely on it: an oversized or unreadable envelope is answered in SOAP
  // 1.1 form, later refusals in the caller's version.
  ASoap12 = false;
  if (AEnveloppe.size() > KTailleMaxEnveloppe) FauteMs(u"Enveloppe trop grande");
  pugi::xml_document d;
  // Doctypes are parsed so that they can be refused; entities are never expanded.
  const pugi::xml_parse_result r =
      d.load_buffer(AEnveloppe.data(), AEnveloppe.size(), pugi::parse_default | pugi::parse_doctype,
                    pugi::encoding_utf8);
  if (!r) FauteMs(u"Enveloppe illisible", DepuisUtf8(r.description()));
  for (pugi::xml_node n : d.children())
    if (n.type() == pugi::node_doctype) FauteMs(u"DTD refusée");
  const pugi::xml_node LEnveloppe = d.document_element();
  if (EstMs(LEnveloppe, KSoap12Ms, "Envelope"))
    ASoap12 = true;
  else if (!EstMs(LEnveloppe, KSoap11Ms, "Envelope"))
    FauteMs(u"Enveloppe SOAP attendue");
  // The Body must be in the same SOAP namespace as its Envelope. Other children, such as a Header,
  // are passed over.
  const char* LMs = ASoap12 ? KSoap12Ms : KSoap11Ms;
  pugi::xml_node LCorps;
  for (pugi::xml_node n : LEnveloppe.children())
    if (EstMs(n, LMs, "Body")) LCorps = n;
  if (!LCorps) FauteMs(u"Corps SOAP absent");
  // The first element of the Body is the operation. Elements placed after it are decoded only when
  // an href points to their id.
  const pugi::xml_node LOperation = PremierElementMs(LCorps);
  if (!LOperation) FauteMs(u"Opération absente");
  // The depth of the whole document is bounded before any recursion.
  TLecteurMs LLecteur;
  {
    // One walk does three jobs: it bounds the depth, records the ids and counts the elements. The
    // Envelope is at depth 0 and a parameter at depth 3; past 32 * 2 + 4 = 68, returning false
    // stops the walk and makes traverse fail. If an id appears twice, emplace keeps the first.
    struct TProfondeur : pugi::xml_tree_walker {
      bool for_each(pugi::xml_node& n) override {
        if (depth() > TMoteurSoap::KProfondeurMax * 2 + 4) return false;
        if (n.type() == pugi::node_element) {
          ++Elements;
          if (pugi::xml_attribute a = n.attribute("id")) Ids->emplace(a.value(), n);
        }
        return true;
      }
      std::map<std::string, pugi::xml_node>* Ids = nullptr;
      size_t Elements = 0;
    } LParcours;
    LParcours.Ids = &LLecteur.Ids;
    if (!d.traverse(LParcours)) FauteMs(u"Imbrication trop profonde");
    // Decoding without shared references needs at most one value per element, so only repeated
    // ones can exhaust this. A document of 10 elements may yield 2 * 10 + 1000 = 1020 values.
    LLecteur.Budget = 2 * LParcours.Elements + 1000;
  }
  AEspace = DepuisUtf8(EspaceMs(LOperation, LOperation.name()));
  TAppelSoap LAppel;
  LAppel.Operation = DepuisUtf8(LocalMs(LOperation.name()));
  // An empty action skips the comparison, which TexteTrace uses as it has no action to give. For
  // "urn:x#Lire" the body's operation must be "Lire" in "urn:x"; without "#" only the namespace is
  // compared.
  if (!AAction.empty()) {
    // namespace "#" operation: the body must name that very operation.
    const size_t p = AAction.rfind(u'#');
    const UStringView LEspaceAction = p == UStringView::npos ? AAction : AAction.substr(0, p);
    if (LEspaceAction != AEspace ||
        (p != UStringView::npos && AAction.substr(p + 1) != LAppel.Operation))
      FauteMs(u"L'élément du corps ne correspond pas à l'action", AAction);
  }
  LAppel.Parametres = TValeurSoap::Record(LAppel.Operation);
  // Parameters start at level 1 and keep the document's order. Their texts are copied out, so the
  // call remains valid after the parsed document is destroyed on return.
  for (pugi::xml_node c : LOperation.children())
    if (c.type() == pugi::node_element)
      LAppel.Parametres.Ajouter(DepuisUtf8(LocalMs(c.name())), LLecteur.Lire(c, 1));
  return LAppel;
}

std::string TMoteurSoap::EcrireReponse(UStringView AEspace, UStringView AOperation,
                                       const TValeurSoap& AResultat, bool ASoap12,
                                       UStringView AEspaceTypes) {
  std::string s = DebutEnveloppeMs(ASoap12, AEspace, AEspaceTypes);
  const std::string LElement = "NS1:" + VersUtf8(AOperation) + "Response";
  s += "<" + LElement + ">";
  // A nil result writes no "return" element at all, rather than one marked xsi:nil.
  if (AResultat.Genre != TValeurSoap::vsNul)
    EcrireValeurMs(s, "return", AResultat, !AEspaceTypes.empty());
  s += "</" + LElement + "></SOAP-ENV:Body></SOAP-ENV:Envelope>";
  return s;
}

std::string TMoteurSoap::EcrireFaute(UStringView AMessage, bool ASoap12,
                                     const EExceptionSoapDistante* AException, UStringView AEspace,
                                     UStringView AEspaceTypes) {
  // NS1 and NS2 serve only the detail element, so a plain fault declares neither.
  std::string s = DebutEnveloppeMs(ASoap12, AException ? AEspace : UStringView(),
                                   AException ? AEspaceTypes : UStringView());
  s += "<SOAP-ENV:Fault>";
  // SOAP 1.2 names the server's fault code Receiver and nests code and reason in qualified
  // elements; 1.1 uses the unqualified faultcode and faultstring.
  if (ASoap12) {
    s += "<SOAP-ENV:Code><SOAP-ENV:Value>SOAP-ENV:Receiver</SOAP-ENV:Value></"
         "SOAP-ENV:Code><SOAP-ENV:Reason>"
         "<SOAP-ENV:Text xml:lang=\"fr\">";
    EchapperMs(s, AMessage);
    s += "</SOAP-ENV:Text></SOAP-ENV:Reason>";
  } else {
    s += "<faultcode>SOAP-ENV:Server</faultcode><faultstring>";
    EchapperMs(s, AMessage);
    s += "</faultstring>";
  }
  if (AException) {
    const char* LDetail = ASoap12 ? "SOAP-ENV:Detail" : "detail";
    s += std::string("<") + LDetail + ">";
    // A copy, since the exception is const and two fields are to be added. Champs may be nil, in
    // which case the detail starts from an empty record.
    TValeurSoap LChamps = AException->Champs.Genre == TValeurSoap::vsRecord
                              ? AException->Champs
                              : TValeurSoap::Record(AException->Type);
    LChamps.Type = AException->Type;
    // Code and Message go before the exception's own fields. Both vectors get two entries at the
    // front, so that each name stays on its value.
    LChamps.Noms.insert(LChamps.Noms.begin(), {u"Code", u"Message"});
    LChamps.Elements.insert(
        LChamps.Elements.begin(),
        {TValeurSoap::Entier(AException->Code), TValeurSoap::Chaine(MessageDe(*AException))});
    std::string LType;
    EchapperMs(LType, AException->Type);
    EcrireValeurMs(s, LType, LChamps, !AEspaceTypes.empty());
    s += std::string("</") + LDetail + ">";
  }
  s += "</SOAP-ENV:Fault></SOAP-ENV:Body></SOAP-ENV:Envelope>";
  return s;
}

namespace {

// Writes a value whole, nested fields included: {a=1, b=[x, y]}. Masking is decided before this
// call, by TexteTrace, on the names of whole parameters.
void TexteTraceValeurMs(UString& s, const TValeurSoap& v) {
  switch (v.Genre) {
    case TValeurSoap::vsNul:
      s += u"nil";
      return;
    case TValeurSoap::vsSimple:
      s += v.Texte;
      return;
    case TValeurSoap::vsRecord:
      s += u"{";
      for (size_t i = 0; i < v.Elements.size(); ++i) {
        if (i) s += u", ";
        s += v.Noms[i] + u"=";
        TexteTraceValeurMs(s, v.Elements[i]);
      }
      s += u"}";
      return;
    case TValeurSoap::vsTableau:
      s += u"[";
      for (size_t i = 0; i < v.Elements.size(); ++i) {
        if (i) s += u", ";
        TexteTraceValeurMs(s, v.Elements[i]);
      }
      s += u"]";
      return;
  }
}

}  // namespace

UString TMoteurSoap::TexteTrace(std::string_view AEntree) {
  try {
    UString LEspace;
    bool LSoap12 = false;
    const TAppelSoap LAppel = LireAppel(AEntree, {}, LEspace, LSoap12);
    const TPortSoap* LPort = FRegistre.Port(LEspace);
    // An unregistered operation has no list of masked parameters to consult, so nothing of it is
    // shown.
    if (!LPort || !LPort->Operations.count(LAppel.Operation)) return {};
    static const std::vector<UString> KAucun;
    auto m = LPort->Masques.find(LAppel.Operation);
    const std::vector<UString>& LMasques = m == LPort->Masques.end() ? KAucun : m->second;
    UString s = LAppel.Operation + u"(";
    for (size_t i = 0; i < LAppel.Parametres.Elements.size(); ++i) {
      if (i) s += u", ";
      const UString& LNom = LAppel.Parametres.Noms[i];
      s += LNom + u"=";
      // The mask replaces the value before it is formatted, so a masked record or array shows
      // neither its fields nor its size.
      if (std::find(LMasques.begin(), LMasques.end(), LNom) != LMasques.end())
        s += u"********";
      else
        TexteTraceValeurMs(s, LAppel.Parametres.Elements[i]);
    }
    return s + u")";
  } catch (const std::exception&) {
    // An envelope that LireAppel refuses gives an empty text, and tracing never raises the refusal
    // to its caller.
    return {};
  }
}

void TMoteurSoap::DispatchSOAP(UStringView, std::string_view AAction, std::string_view AEntree,
                               std::string& ASortie, TOptionsSoap AOptions) {
  bool LSoap12 = (AOptions & soSOAP12) != 0;
  UString LAction;
  // The action's bytes become UTF-16 here so that they compare with the names read from the body.
  // It may arrive in quotes, as SOAP 1.1 writes it in the HTTP header; the length test keeps a
  // lone quote from counting as a pair.
  for (const char c : AAction) LAction += Cp1252VersCaractere(static_cast<uint8_t>(c));
  if (LAction.size() >= 2 && LAction.front() == u'"' && LAction.back() == u'"')
    LAction = LAction.substr(1, LAction.size() - 2);
  // These live outside the try block because the handlers need what was learnt before the failure.
  UString LEspace;
  UString LEspaceTypes;
  // The operation of a call that may change something, once known.
  UString LModification;
  const TObservateurModificationsSoap& LObservateur = FRegistre.ObservateurModifications();
  // Does nothing while LModification is empty. Calls refused before their operation is known, and
  // those that only consult, are therefore not reported.
  const auto LRefus = [&](const UString& AMessage) {
    if (!LModification.empty() && LObservateur.Refus) LObservateur.Refus(LModification, AMessage);
  };
  try {
    const TAppelSoap LAppel = LireAppel(AEntree, LAction, LEspace, LSoap12);
    const TPortSoap* LPort = FRegistre.Port(LEspace);
    if (!LPort) FauteMs(u"Type de port inconnu", LEspace);
    LEspaceTypes = LPort->EspaceTypes;
    auto it = LPort->Operations.find(LAppel.Operation);
    if (it == LPort->Operations.end()) FauteMs(u"Opération inconnue", LAppel.Operation);
    {
      auto d = LPort->Droits.find(LAppel.Operation);
      // An operation that declares no right, or an empty one, counts as a possible change. The
      // name is noted before Debut and before the two checks below, so that their refusals also
      // reach the observer.
      if (d == LPort->Droits.end() || d->second != KDroitConsultationSoap) {
        LModification = LAppel.Operation;
        if (LObservateur.Debut) LObservateur.Debut();
      }
    }
    // Tested ahead of the authorisation, so a change in consultation mode gets this message
    // whatever rights the caller holds.
    if ((AOptions & soConsultationSeule) && !LModification.empty())
      throw EFauteSoap(Charger(RS_ConsultationSeuleSoap));
    // With no authorisation set, operations run unchecked. Once one is set, an operation that
    // declares no right is refused without asking it.
    if (FRegistre.Autorisation()) {
      auto d = LPort->Droits.find(LAppel.Operation);
      if (d == LPort->Droits.end() || d->second.empty() || !FRegistre.Autorisation()(d->second))
        FauteMs(u"Opération non autorisée", LAppel.Operation);
    }
    const TValeurSoap LResultat = it->second(LAppel);
    ASortie = EcrireReponse(LEspace, LAppel.Operation, LResultat, LSoap12, LEspaceTypes);
  } catch (const EExceptionSoapDistante& e) {
    LRefus(MessageDe(e));
    ASortie = EcrireFaute(MessageDe(e), LSoap12, &e, LEspace, LEspaceTypes);
  } catch (const std::exception& e) {
    LRefus(MessageDe(e));
    ASortie = EcrireFaute(MessageDe(e), LSoap12, nullptr);
  }
}

}  // namespace tessaron
