// Entity tables and the named/numeric entity conversions.
#include "foundation/noyau/EntiteSgml.h"

#include "foundation/noyau/Exceptions.h"
#include "foundation/noyau/Format.h"
#include "foundation/noyau/OutilsChaine.h"
#include "foundation/noyau/Ressources.h"

namespace tessaron {

namespace {

// The index found in the text counts from 0; the message gives it from 1, hence the + 1.
[[noreturn]] void ErreurNonTerminee(UStringView AChaine, size_t APosition) {
  throw EConvertError(Format(RS_EntiteNonTerminee, {AChaine, static_cast<int64_t>(APosition + 1)}));
}

// Checks the number of the numeric entity AChaine[ADebut..AFin) (after "&#")
// and returns it.
int64_t NombreVerifie(UStringView AChaine, size_t AEsperluette, size_t ADebut, size_t AFin) {
  UStringView LNombre = AChaine.substr(ADebut, AFin - ADebut);
  int32_t v = 0;
  // Text that LireEntier refuses and a code too large for one UTF-16 unit give the same error:
  // 65535 passes, 65536 raises. No lower bound is tested here, so a caller that casts the result
  // must look at its sign first.
  if (!detail::LireEntier(LNombre, v) || v > 65535)
    throw EConvertError(
        Format(RS_EntiteInvalide, {LNombre, AChaine, static_cast<int64_t>(AEsperluette + 1)}));
  return v;
}

}  // namespace

TEntitesSgml::TEntitesSgml() {
  SetVal(34, u"&quot;");
  SetVal(38, u"&amp;");
  SetVal(60, u"&lt;");
  SetVal(62, u"&gt;");
}

TEntitesSgml::~TEntitesSgml() = default;

void TEntitesSgml::SetVal(uint32_t ACaractere, const UString& AValeur) {
  FDict[ACaractere] = AValeur;
  FRevDict[AValeur] = ACaractere;
}

// With the four base entries, 38 gives "&amp;" and 233, which has no name there, gives "&#233;".
UString TEntitesSgml::EntiteDuCaractere(char16_t ACaractere) const {
  if (const UString* e = EntiteDuCode(ACaractere)) return *e;
  return u"&#" + U(std::to_string(static_cast<unsigned>(ACaractere))) + u";";
}

// ACode is written only when the name is found; the caller's value stays otherwise.
bool TEntitesSgml::CodeDeLEntite(UStringView AEntite, uint32_t& ACode) const {
  auto it = FRevDict.find(UString(AEntite));
  if (it == FRevDict.end()) return false;
  ACode = it->second;
  return true;
}

// The pointer leads into FDict: it is valid while the table lives, and a later SetVal on the same
// code changes the text behind it.
const UString* TEntitesSgml::EntiteDuCode(uint32_t ACode) const {
  auto it = FDict.find(ACode);
  return it == FDict.end() ? nullptr : &it->second;
}

// One pass, copying the text between entities as it goes: "a &lt; b" becomes "a &#60; b". An
// entity runs from "&" to the next ";" wherever that is, so "a & b; c" is read as the entity "&
// b;" and raises as an unknown name.
UString TEntitesSgml::RemplacerNomsEntitesParCodes(UStringView AChaine) const {
  UString r;
  r.reserve(AChaine.size());
  size_t i = 0;
  while (i < AChaine.size()) {
    size_t LEsperluette = AChaine.find(u'&', i);
    if (LEsperluette == UStringView::npos) break;
    size_t LFin = AChaine.find(u';', LEsperluette);
    if (LFin == UStringView::npos) ErreurNonTerminee(AChaine, LEsperluette);
    r.append(AChaine.substr(i, LEsperluette - i));
    UStringView LEntite = AChaine.substr(LEsperluette, LFin + 1 - LEsperluette);
    if (LEntite.size() >= 2 && LEntite[1] == u'#') {
      // Called for its check alone: a numeric form is copied as written, not rebuilt from its
      // value.
      NombreVerifie(AChaine, LEsperluette, LEsperluette + 2, LFin);
      r.append(LEntite);
    } else {
      uint32_t LCode = 0;
      if (!CodeDeLEntite(LEntite, LCode)) throw EConvertError(Format(RS_EntiteInconnue, {LEntite}));
      r += u"&#" + U(std::to_string(LCode)) + u";";
    }
    i = LFin + 1;
  }
  // What follows the last entity, or the whole text when there is none.
  r.append(AChaine.substr(std::min(i, AChaine.size())));
  return r;
}

// Only "&#" is searched for, so named entities and a lone "&" pass unchanged. With the base table
// "&#60;" becomes "&lt;", while "&#233;" has no name and is copied back.
UString TEntitesSgml::RemplacerCodesEntitesParNoms(UStringView AChaine) const {
  UString r;
  r.reserve(AChaine.size());
  size_t i = 0;
  while (i < AChaine.size()) {
    size_t LEsperluette = AChaine.find(u"&#", i);
    if (LEsperluette == UStringView::npos) break;
    size_t LFin = AChaine.find(u';', LEsperluette);
    if (LFin == UStringView::npos) ErreurNonTerminee(AChaine, LEsperluette);
    r.append(AChaine.substr(i, LEsperluette - i));
    int64_t LCode = NombreVerifie(AChaine, LEsperluette, LEsperluette + 2, LFin);
    // The sign is tested before the cast, which would turn a negative number into a large unsigned
    // code.
    const UString* LNom = LCode >= 0 ? EntiteDuCode(static_cast<uint32_t>(LCode)) : nullptr;
    if (LNom)
      r += *LNom;
    else
      r.append(AChaine.substr(LEsperluette, LFin + 1 - LEsperluette));
    i = LFin + 1;
  }
  r.append(AChaine.substr(std::min(i, AChaine.size())));
  return r;
}

// The base constructor has already entered its four names; this adds the fifth.
TEntitesXml::TEntitesXml() {
  SetVal(39, u"&apos;");
}

}  // namespace tessaron
