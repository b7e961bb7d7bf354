// Writing and reading a property tree under an XML element.
#include "foundation/systeme/SauvegardeurXML.h"

#include <strings.h>

#include <charconv>
#include <cstring>
#include <string>

#include "foundation/noyau/ChainesRessources.h"
#include "foundation/noyau/Format.h"
#include "foundation/noyau/OutilsChaine.h"
#include "foundation/serialisation/Ressources.h"

namespace tessaron {

TS_RESOURCESTRING(RS_SauvegardeurTagInconnu, u"Tag de type inconnu : %s");
TS_RESOURCESTRING(RS_SauvegardeurTropProfond, u"Imbrication trop profonde (%d niveaux)");

namespace {

// Deeper files are refused rather than read by unbounded recursion.
constexpr int KProfondeurMaxSauvegardeurXML = 64;

void LireNiveauSauvegardeurXML(TProprietes& AProps, const TNoeudXML& ANode, int AProfondeur);

constexpr const char16_t* KTagsSauvegardeurXML[] = {
    u"Integer", u"Cardinal",   u"Int64", u"Extended", u"String",
    u"Boolean", u"Proprietes", u"Set",   u"Blob",     u"TDateTime"};

std::string AsciiSauvegardeurXML(UStringView t) {
  std::string r;
  r.reserve(t.size());
  for (char16_t c : t) r += c < 0x80 ? static_cast<char>(c) : '?';
  return r;
}

int64_t EntierSauvegardeurXML(const UString& ATexte, int64_t AMin, int64_t AMax) {
  const std::string s = AsciiSauvegardeurXML(ATexte);
  const char* d = s.data();
  const char* f = d + s.size();
  if (d != f && *d == '+') ++d;
  int64_t v = 0;
  const auto r = std::from_chars(d, f, v);
  if (d == f || r.ec != std::errc() || r.ptr != f || v < AMin || v > AMax)
    throw EConvertError(Format(RS_PasValeurEntiere, {ATexte}));
  return v;
}

double ReelSauvegardeurXML(const UString& ATexte) {
  const std::string s = AsciiSauvegardeurXML(ATexte);
  const char* d = s.data();
  const char* f = d + s.size();
  if (d != f && *d == '+') ++d;
  double v = 0;
  const auto r = std::from_chars(d, f, v);
  if (d == f || r.ec != std::errc() || r.ptr != f)
    throw EConvertError(Format(RS_PasValeurReelle, {ATexte}));
  return v;
}

bool BooleenSauvegardeurXML(const UString& ATexte) {
  const std::string s = AsciiSauvegardeurXML(ATexte);
  if (strcasecmp(s.c_str(), "true") == 0) return true;
  if (strcasecmp(s.c_str(), "false") == 0) return false;
  try {
    return EntierSauvegardeurXML(ATexte, INT64_MIN, INT64_MAX) != 0;
  } catch (const EConvertError&) {
    throw EConvertError(Format(RS_PasValeurBooleenne, {ATexte}));
  }
}

// Hexadecimal into AOctets, stopping at the first other character or when
// the bytes are full.
void HexaVersOctetsSauvegardeurXML(UStringView ATexte, uint8_t* AOctets, size_t ATaille) {
  const auto LChiffre = [](char16_t c) -> int {
    if (c >= u'0' && c <= u'9') return c - u'0';
    if (c >= u'A' && c <= u'F') return c - u'A' + 10;
    if (c >= u'a' && c <= u'f') return c - u'a' + 10;
    return -1;
  };
  for (size_t k = 0; k < ATaille && 2 * k + 1 < ATexte.size(); ++k) {
    const int h = LChiffre(ATexte[2 * k]), l = LChiffre(ATexte[2 * k + 1]);
    if (h < 0 || l < 0) return;
    AOctets[k] = static_cast<uint8_t>(h * 16 + l);
  }
}

UString OctetsVersHexaSauvegardeurXML(const uint8_t* AOctets, size_t ATaille) {
  static constexpr char16_t KChiffres[] = u"0123456789ABCDEF";
  UString r;
  r.reserve(2 * ATaille);
  for (size_t k = 0; k < ATaille; ++k) {
    r += KChiffres[AOctets[k] >> 4];
    r += KChiffres[AOctets[k] & 15];
  }
  return r;
}

// CR, LF and CR LF all become CR LF.
UString LignesCRLFSauvegardeurXML(const UString& ATexte) {
  UString r;
  r.reserve(ATexte.size());
  for (size_t k = 0; k < ATexte.size(); ++k) {
    const char16_t c = ATexte[k];
    if (c == u'\r' || c == u'\n') {
      r += u"\r\n";
      if (c == u'\r' && k + 1 < ATexte.size() && ATexte[k + 1] == u'\n') ++k;
    } else {
      r += c;
    }
  }
  return r;
}

// The text of the element's text and CDATA children.
UString TexteSauvegardeurXML(const TNoeudXML& ANoeud) {
  UString r;
  for (TNoeudXML f = ANoeud.PremierFils(); f; f = f.FrereSuivant())
    if (f.TypeNoeud() == TEXT_NODE || f.TypeNoeud() == CDATA_SECTION_NODE) r += f.Valeur();
  return r;
}

UStringView NomLocalSauvegardeurXML(const UString& ANom) {
  const size_t p = ANom.find(u':');
  return p == UString::npos ? UStringView(ANom) : UStringView(ANom).substr(p + 1);
}

TProprietes::TypeValeurProp LireValeurSauvegardeurXML(TProprietes::TypeTypeProp AType,
                                                      const TNoeudXML& ANoeud, int AProfondeur) {
  const auto LVal = [&] { return ANoeud.Attribut(u"val"); };
  switch (AType) {
    case TProprietes::tvInteger:
      return static_cast<int32_t>(EntierSauvegardeurXML(LVal(), INT32_MIN, INT32_MAX));
    case TProprietes::tvCardinal:
      // Read as a 64-bit number, kept in 32 bits.
      return static_cast<uint32_t>(EntierSauvegardeurXML(LVal(), INT64_MIN, INT64_MAX));
    case TProprietes::tvInt64:
      return EntierSauvegardeurXML(LVal(), INT64_MIN, INT64_MAX);
    case TProprietes::tvExtended:
      return static_cast<long double>(ReelSauvegardeurXML(LVal()));
    case TProprietes::tvTDateTime:
      return ReelSauvegardeurXML(LVal());
    case TProprietes::tvBoolean:
      return BooleenSauvegardeurXML(LVal());
    case TProprietes::tvString:
      return LignesCRLFSauvegardeurXML(TexteSauvegardeurXML(ANoeud));
    case TProprietes::tvSet: {
      TProprietes::TypeByteSet s{};
      HexaVersOctetsSauvegardeurXML(TexteSauvegardeurXML(ANoeud), s.data(), s.size());
      return s;
    }
    case TProprietes::tvBlob: {
      const UString t = TexteSauvegardeurXML(ANoeud);
      TProprietes::TypeBlob b(t.size() / 2);
      HexaVersOctetsSauvegardeurXML(t, b.data(), b.size());
      return b;
    }
    case TProprietes::tvProprietes: {
      auto LFils = std::make_shared<TProprietes>();
      LireNiveauSauvegardeurXML(*LFils, ANoeud, AProfondeur + 1);
      return LFils;
    }
  }
  return int32_t(0);
}

void EcrireValeurSauvegardeurXML(const TProprietes::TypeValeurProp& v, TNoeudXML e) {
  const auto LTexte = [&](const UString& t) {
    if (!t.empty()) e.CreerFils(TEXT_NODE, t);
  };
  switch (v.TypeProp()) {
    case TProprietes::tvInteger:
      e.SetAttribut(u"val", DepuisUtf8(std::to_string(v.VInteger())));
      break;
    case TProprietes::tvCardinal:
      e.SetAttribut(u"val", DepuisUtf8(std::to_string(v.VCardinal())));
      break;
    case TProprietes::tvInt64:
      e.SetAttribut(u"val", DepuisUtf8(std::to_string(v.VInt64())));
      break;
    case TProprietes::tvExtended:
      e.SetAttribut(u"val", FloatToStrGeneral(v.VExtended(), 15, u'.'));
      break;
    case TProprietes::tvTDateTime:
      e.SetAttribut(u"val", FloatToStrGeneral(v.VTDateTime(), 15, u'.'));
      break;
    case TProprietes::tvBoolean:
      e.SetAttribut(u"val", v.VBoolean() ? u"-1" : u"0");
      break;
    case TProprietes::tvString:
      LTexte(v.VString());
      break;
    case TProprietes::tvSet:
      LTexte(OctetsVersHexaSauvegardeurXML(v.VSet().data(), v.VSet().size()));
      break;
    case TProprietes::tvBlob:
      LTexte(OctetsVersHexaSauvegardeurXML(v.VBlob().data(), v.VBlob().size()));
      break;
    case TProprietes::tvProprietes:
      TSauvegardeurXML(e).Ecrire(*v.VProprietes());
      break;
  }
}

void LireNiveauSauvegardeurXML(TProprietes& AProps, const TNoeudXML& ANode, int AProfondeur) {
  if (AProfondeur > KProfondeurMaxSauvegardeurXML)
    throw EExceptionSauvegardeurXML(Format(RS_SauvegardeurTropProfond, {AProfondeur}));
  AProps.Vider();
  for (TNoeudXML n = ANode.PremierFils(); n; n = n.FrereSuivant()) {
    const TypeNoeudXML t = n.TypeNoeud();
    // Comments, processing instructions and whitespace between elements
    // carry no entry.
    if (t == COMMENT_NODE || t == PROCESSING_INSTRUCTION_NODE) continue;
    if ((t == TEXT_NODE || t == CDATA_SECTION_NODE) && Rogner(n.Valeur()).empty()) continue;
    const UString LNom = n.Nom();
    const UStringView LLocal = NomLocalSauvegardeurXML(LNom);
    int LType = -1;
    for (int k = 0; k < 10; ++k)
      if (t == ELEMENT_NODE && LLocal == KTagsSauvegardeurXML[k]) LType = k;
    if (LType < 0) throw EExceptionSauvegardeurXML(Format(RS_SauvegardeurTagInconnu, {LNom}));
    TProprietes::TypeValeurProp v =
        LireValeurSauvegardeurXML(static_cast<TProprietes::TypeTypeProp>(LType), n, AProfondeur);
    AProps.Ajouter(n.Attribut(u"nom"), std::move(v));
  }
}

}  // namespace

int32_t TSauvegardeurXML::Lire(TProprietes& AProps) {
  LireNiveauSauvegardeurXML(AProps, FNode, 0);
  return 0;
}

void TSauvegardeurXML::Ecrire(const TProprietes& AProps) {
  for (int32_t k = 0; k < AProps.NbProprietes(); ++k) {
    UString LNom;
    TProprietes::TypeValeurProp v;
    AProps.GetPropNumero(k, LNom, v);
    TNoeudXML e = FNode.CreerFils(ELEMENT_NODE, KTagsSauvegardeurXML[v.TypeProp()]);
    e.SetAttribut(u"nom", LNom);
    EcrireValeurSauvegardeurXML(v, e);
  }
}

void TSauvegardeurXML::EcrireXML(const TProprietes& AProps, TNoeudXML ANode) {
  TSauvegardeurXML(ANode).Ecrire(AProps);
}

void TSauvegardeurXML::LireXML(TProprietes& AProps, TNoeudXML ANode) {
  TSauvegardeurXML(ANode).Lire(AProps);
}

int32_t TSauvegardeurXML::MettreAJourXML(TProprietes& AReference, TNoeudXML ANode,
                                         TProprietes* AInconnues) {
  return TSauvegardeurXML(ANode).MettreAJour(AReference, AInconnues);
}

}  // namespace tessaron
