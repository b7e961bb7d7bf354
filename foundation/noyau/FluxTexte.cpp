// Text streams and the text operations of XML and entities.
#include "foundation/noyau/FluxTexte.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "foundation/noyau/Exceptions.h"
#include "foundation/noyau/Ressources.h"

namespace tessaron {

namespace {

// An empty mark counts as absent; otherwise an encoding without a preamble would match every
// stream.
bool CommencePar(const std::vector<uint8_t>& AOctets, std::string_view AMarque) {
  return !AMarque.empty() && AOctets.size() >= AMarque.size() &&
         std::memcmp(AOctets.data(), AMarque.data(), AMarque.size()) == 0;
}

// Reads the whole stream; returns its size.
int64_t LireTout(TStream& AFlux, UString& AContenu, TEncodage AEncodageParDefaut,
                 TEncodage& AEncodageEffectif) {
  int64_t LTaille = AFlux.GetSize();
  // Reading starts at the beginning whatever the caller's position, and leaves the stream at its
  // end.
  AFlux.SetPosition(0);
  std::vector<uint8_t> LOctets(static_cast<size_t>(LTaille));
  AFlux.ReadBuffer(LOctets.data(), LTaille);
  // The caller's encoding is only a fallback: a mark found at the start of the bytes wins over it.
  AEncodageEffectif = AEncodageParDefaut;
  for (TEncodage e : {TEncodage::UTF8(), TEncodage::Unicode(), TEncodage::BigEndianUnicode()}) {
    if (CommencePar(LOctets, e.Preambule())) {
      AEncodageEffectif = e;
      break;
    }
  }
  size_t LSaut = 0;
  // Tested again on the encoding retained, because the default one may have a mark that is not
  // among the three tried above. The mark is skipped so that it does not become a character of the
  // text.
  if (CommencePar(LOctets, AEncodageEffectif.Preambule()))
    LSaut = AEncodageEffectif.Preambule().size();
  AContenu = AEncodageEffectif.Decoder(LOctets.data() + LSaut, LOctets.size() - LSaut);
  // Counts the bytes of the stream, mark included, not the characters decoded.
  return LTaille;
}

}  // namespace

UString LireTexteFlux(TStream& AFlux, TEncodage AEncodageParDefaut) {
  UString r;
  TEncodage e;
  LireTout(AFlux, r, AEncodageParDefaut, e);
  return r;
}

UString LireTexteFluxAvecEncodage(TStream& AFlux, TEncodage AEncodageParDefaut,
                                  TEncodage& AEncodageEffectif) {
  UString r;
  LireTout(AFlux, r, AEncodageParDefaut, AEncodageEffectif);
  return r;
}

// Replaces the whole content of the stream; the result is the number of bytes written, mark
// included.
int64_t EcrireTexteFlux(TStream& AFlux, UStringView AContenu, TEncodage AEncodage) {
  AFlux.SetSize(0);
  // Needed after the cut: a position left beyond the new end would put a gap before the text.
  AFlux.SetPosition(0);
  // An empty text leaves an empty stream, without even the encoding's mark.
  if (AContenu.empty()) return 0;
  std::string_view LMarque = AEncodage.Preambule();
  std::vector<uint8_t> LOctets = AEncodage.Encoder(AContenu);
  AFlux.WriteBuffer(LMarque.data(), static_cast<int64_t>(LMarque.size()));
  AFlux.WriteBuffer(LOctets.data(), static_cast<int64_t>(LOctets.size()));
  return static_cast<int64_t>(LMarque.size() + LOctets.size());
}

int64_t TFichierTexte::LireContenu(UString& AContenu, TEncodage AEncodageParDefaut) {
  TEncodage e;
  return LireTout(*this, AContenu, AEncodageParDefaut, e);
}
int64_t TFichierTexte::LireContenu(UString& AContenu, TEncodage AEncodageParDefaut,
                                   TEncodage& AEncodageEffectif) {
  return LireTout(*this, AContenu, AEncodageParDefaut, AEncodageEffectif);
}
// The file is rewritten from its start, wherever the position was.
int64_t TFichierTexte::EcrireContenu(UStringView AContenu, TEncodage AEncodage) {
  return EcrireTexteFlux(*this, AContenu, AEncodage);
}

int64_t TFluxMemoireTexte::LireContenu(UString& AContenu, TEncodage AEncodageParDefaut) {
  TEncodage e;
  return LireTout(*this, AContenu, AEncodageParDefaut, e);
}
int64_t TFluxMemoireTexte::LireContenu(UString& AContenu, TEncodage AEncodageParDefaut,
                                       TEncodage& AEncodageEffectif) {
  return LireTout(*this, AContenu, AEncodageParDefaut, AEncodageEffectif);
}
int64_t TFluxMemoireTexte::EcrireContenu(UStringView AContenu, TEncodage AEncodage) {
  return EcrireTexteFlux(*this, AContenu, AEncodage);
}

// Keeps the pointer without copying, so the bytes must outlive the stream.
TRessourceTexte::TRessourceTexte(const void* AOctets, size_t ATaille)
    : FOctets(static_cast<const uint8_t*>(AOctets)), FTaille(ATaille) {}

// Returns what is left when less than asked remains, and 0 at or past the end.
int64_t TRessourceTexte::Read(void* ATampon, int64_t ACompte) {
  if (ACompte <= 0 || FPosition >= GetSize()) return 0;
  int64_t n = std::min<int64_t>(ACompte, GetSize() - FPosition);
  std::memcpy(ATampon, FOctets + FPosition, static_cast<size_t>(n));
  FPosition += n;
  return n;
}

// The bytes are held as const; writing and resizing both raise, whatever the arguments.
int64_t TRessourceTexte::Write(const void*, int64_t) {
  throw EStreamError(Charger(RS_EcritureFluxRessource));
}

void TRessourceTexte::SetSize(int64_t) {
  throw EStreamError(Charger(RS_EcritureFluxRessource));
}

// A position past the end is accepted and makes Read return 0. On 10 bytes, Seek(-4, soEnd) gives
// 6 and Seek(5, soEnd) gives 15.
int64_t TRessourceTexte::Seek(int64_t ADecalage, TypeOrigineFlux AOrigine) {
  int64_t LBase = AOrigine == soBeginning ? 0 : (AOrigine == soCurrent ? FPosition : GetSize());
  int64_t LPosition = LBase + ADecalage;
  if (LPosition < 0) throw EStreamError(Charger(RS_FluxPositionInvalide));
  FPosition = LPosition;
  return FPosition;
}

int64_t TRessourceTexte::LireContenu(UString& AContenu, TEncodage AEncodageParDefaut) {
  TEncodage e;
  return LireTout(*this, AContenu, AEncodageParDefaut, e);
}
int64_t TRessourceTexte::LireContenu(UString& AContenu, TEncodage AEncodageParDefaut,
                                     TEncodage& AEncodageEffectif) {
  return LireTout(*this, AContenu, AEncodageParDefaut, AEncodageEffectif);
}

// Each character is looked at once and existing entities are not recognised: "&amp;" becomes
// "&amp;amp;", so text must be escaped only once. Apostrophes are copied, so an attribute value
// made with this belongs between double quotes.
UString EchapperTexteXml(UStringView ATexte, bool AAvecGuillemets) {
  UString r;
  r.reserve(ATexte.size());
  for (char16_t c : ATexte) {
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
      case u'"':
        // Without AAvecGuillemets the quote falls through to the default case and is copied.
        if (AAvecGuillemets) {
          r += u"&quot;";
          break;
        }
        [[fallthrough]];
      default:
        r += c;
    }
  }
  return r;
}

namespace {

// The code of a numeric entity's number as a character reference: decimal
// digits, or "x" and hexadecimal digits; false for any other form or a code
// above 65535.
bool CodeDeCaractere(UStringView ANombre, uint32_t& ACode) {
  // "65" and "x41" both give 65, the second as 4 * 16 + 1.
  int LBase = 10;
  if (!ANombre.empty() && (ANombre[0] == u'x' || ANombre[0] == u'X')) {
    LBase = 16;
    ANombre.remove_prefix(1);
  }
  // Refuses both an empty number and an "x" with no digit after it.
  if (ANombre.empty()) return false;
  uint32_t v = 0;
  for (char16_t c : ANombre) {
    int d = (c >= u'0' && c <= u'9')                  ? c - u'0'
            : (LBase == 16 && c >= u'a' && c <= u'f') ? c - u'a' + 10
            : (LBase == 16 && c >= u'A' && c <= u'F') ? c - u'A' + 10
                                                      : -1;
    if (d < 0) return false;
    v = v * LBase + d;
    // Tested at each digit, so v stays small enough for the next multiplication and a long number
    // cannot wrap round to a valid code.
    if (v > 65535) return false;
  }
  ACode = v;
  return true;
}

}  // namespace

// Works in two steps: names become numbers, which also raises on malformed entities, then numbers
// become characters. The output is not read again, so "&amp;lt;" gives the text "&lt;" and not
// "<".
UString RemplacerEntitesParCaracteres(UStringView AChaine, const TEntitesSgml& ATable,
                                      bool AGarderAscii) {
  UString LNumerique = ATable.RemplacerNomsEntitesParCodes(AChaine);
  UString r;
  r.reserve(LNumerique.size());
  bool LGardes = false;
  size_t i = 0;
  while (i < LNumerique.size()) {
    size_t LDebut = LNumerique.find(u"&#", i);
    if (LDebut == UString::npos) break;
    size_t LFin = LNumerique.find(u';', LDebut);
    if (LFin == UString::npos) break;  // not after the check above
    r.append(LNumerique, i, LDebut - i);
    uint32_t LCode = 0;
    UStringView LNombre = UStringView(LNumerique).substr(LDebut + 2, LFin - LDebut - 2);
    // A form is kept as written when its number is not a valid reference, or when AGarderAscii
    // protects it: then "&#38;" stays, while "&#233;" becomes its character.
    if (CodeDeCaractere(LNombre, LCode) && !(AGarderAscii && LCode < 128)) {
      r += static_cast<char16_t>(LCode);
    } else {
      r.append(LNumerique, LDebut, LFin + 1 - LDebut);
      LGardes = true;
    }
    i = LFin + 1;
  }
  if (i < LNumerique.size()) r.append(LNumerique, i, UString::npos);
  // The kept forms get their names back, "&#38;" becoming "&amp;"; a code without a name stays
  // numeric. Characters decoded in this mode are all 128 or above, so none can form a new "&#" or
  // ";" for this second search. When nothing was kept, the search is spared.
  if (LGardes && AGarderAscii) return ATable.RemplacerCodesEntitesParNoms(r);
  return r;
}

// A lone CR, a lone LF and the pair each give one CR LF, so text already normalised comes out the
// same. LF followed by CR counts as two line ends.
UString NormaliserFinsDeLigne(UStringView ATexte) {
  UString r;
  r.reserve(ATexte.size() + ATexte.size() / 16);
  for (size_t i = 0; i < ATexte.size(); ++i) {
    char16_t c = ATexte[i];
    if (c == u'\r') {
      r += u"\r\n";
      // The LF of a pair is skipped here; otherwise the next turn would write a second line end
      // for it.
      if (i + 1 < ATexte.size() && ATexte[i + 1] == u'\n') ++i;
    } else if (c == u'\n') {
      r += u"\r\n";
    } else {
      r += c;
    }
  }
  return r;
}

}  // namespace tessaron
