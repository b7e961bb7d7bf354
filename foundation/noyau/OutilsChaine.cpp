// Shared string operations.
#include "foundation/noyau/OutilsChaine.h"

#include <algorithm>
#include <utility>

#include "foundation/noyau/Exceptions.h"
#include "foundation/noyau/Ressources.h"

namespace tessaron {

namespace detail {

// AValeur is written only on success. Only leading spaces are skipped, so a trailing space or any
// other foreign character makes the whole text fail.
bool LireEntier(UStringView s, int32_t& AValeur) {
  size_t i = 0;
  while (i < s.size() && s[i] == u' ') ++i;
  bool LNegatif = false;
  if (i < s.size() && (s[i] == u'+' || s[i] == u'-')) LNegatif = s[i++] == u'-';
  int LBase = 10;
  if (i < s.size() && (s[i] == u'$' || s[i] == u'x' || s[i] == u'X')) {
    LBase = 16;
    ++i;
  } else if (i + 1 < s.size() && s[i] == u'0' && (s[i + 1] == u'x' || s[i + 1] == u'X')) {
    LBase = 16;
    i += 2;
  }
  // Refuses a text with no digit at all: empty, a lone sign, or a bare prefix such as "$" or "0x".
  if (i >= s.size()) return false;
  uint64_t v = 0;
  for (; i < s.size(); ++i) {
    char16_t c = s[i];
    int d = (c >= u'0' && c <= u'9')   ? c - u'0'
            : (c >= u'a' && c <= u'f') ? (LBase == 16 ? c - u'a' + 10 : -1)
            : (c >= u'A' && c <= u'F') ? (LBase == 16 ? c - u'A' + 10 : -1)
                                       : -1;
    if (d < 0) return false;
    v = v * LBase + d;
    // Tested after each digit, so v fits 32 bits before the next multiplication and the 64-bit
    // value cannot wrap, however long the text.
    if (v > 0xFFFFFFFFull) return false;
  }
  if (LBase == 10) {
    // The negative side reaches one further: "-2147483648" is accepted, "2147483648" is not.
    if (v > (LNegatif ? 0x80000000ull : 0x7FFFFFFFull)) return false;
    AValeur = static_cast<int32_t>(LNegatif ? -static_cast<int64_t>(v) : static_cast<int64_t>(v));
  } else {
    // Hexadecimal forms cover the 32 bits and wrap as the platform does.
    uint32_t w = static_cast<uint32_t>(v);
    // "$FFFFFFFF" gives -1, and "-$1" gives -1 as well, the subtraction wrapping in unsigned
    // arithmetic.
    AValeur = static_cast<int32_t>(LNegatif ? 0u - w : w);
  }
  return true;
}

}  // namespace detail

int DernierePositionCaractere(char16_t ACaractere, UStringView ATexte) {
  size_t p = ATexte.rfind(ACaractere);
  return p == UStringView::npos ? 0 : static_cast<int>(p) + 1;
}

int DernierePosition(UStringView ASousTexte, UStringView ATexte) {
  // rfind would find an empty sub-text at the end of the text, which would come out as its length
  // plus one instead of 0.
  if (ASousTexte.empty()) return 0;
  size_t p = ATexte.rfind(ASousTexte);
  return p == UStringView::npos ? 0 : static_cast<int>(p) + 1;
}

UString CompleterADroite(UStringView ATexte, int ALargeur) {
  UString r(ATexte);
  if (ALargeur > 0 && r.size() < static_cast<size_t>(ALargeur))
    r.resize(static_cast<size_t>(ALargeur), u' ');
  return r;
}

UStringView Rogner(UStringView ATexte) {
  size_t d = 0, f = ATexte.size();
  while (d < f && ATexte[d] <= u' ') ++d;
  while (f > d && ATexte[f - 1] <= u' ') --f;
  return ATexte.substr(d, f - d);
}

void SupprimerCaracteres(UString& ATexte, UStringView ACaracteres) {
  std::erase_if(ATexte, [&](char16_t c) { return ACaracteres.find(c) != UStringView::npos; });
}

namespace {
// Common tail of both ExtraireJusquA forms: APosition is where the separator starts, ALongueur how
// many units it takes, npos standing for no separator.
UString Extraire(UString& ATexte, size_t APosition, size_t ALongueur) {
  if (APosition == UString::npos) return std::exchange(ATexte, UString());
  UString r = ATexte.substr(0, APosition);
  ATexte.erase(0, APosition + ALongueur);
  return r;
}
}  // namespace

UString ExtraireJusquA(UString& ATexte, char16_t ASeparateur) {
  return Extraire(ATexte, ATexte.find(ASeparateur), 1);
}

UString ExtraireJusquA(UString& ATexte, UStringView ASeparateur) {
  // An empty separator would be found at position 0 and take nothing from ATexte, so a caller
  // looping until the text is empty would not end; it counts as not found.
  size_t p = ASeparateur.empty() ? UString::npos : ATexte.find(ASeparateur);
  return Extraire(ATexte, p, ASeparateur.size());
}

bool ContientCaractere(char16_t ACaractere, UStringView ATexte) {
  return ATexte.find(ACaractere) != UStringView::npos;
}

void AjouterAvecSeparateur(UString& ATexte, UStringView AAjout, UStringView ASeparateur) {
  if (!ATexte.empty()) ATexte += ASeparateur;
  ATexte += AAjout;
}

void AjouterLigne(UString& ATexte, UStringView ALigne) {
  AjouterAvecSeparateur(ATexte, ALigne, u"\r\n");
}

std::vector<UString> Decouper(UStringView ATexte, UStringView ASeparateur, int ANombre) {
  std::vector<UString> r;
  if (ANombre == 0) return r;
  size_t LDebut = 0;
  // One place is kept for the rest of the text: "a;b;c" cut at ";" with ANombre 2 gives "a" and
  // "b;c". A limit of 1 skips the search.
  while (!ASeparateur.empty() && (ANombre < 0 || r.size() + 1 < static_cast<size_t>(ANombre))) {
    size_t p = ATexte.find(ASeparateur, LDebut);
    if (p == UStringView::npos) break;
    r.emplace_back(ATexte.substr(LDebut, p - LDebut));
    LDebut = p + ASeparateur.size();
  }
  r.emplace_back(ATexte.substr(LDebut));
  return r;
}

UString Joindre(UStringView ASeparateur, const std::vector<UString>& ATextes) {
  UString r;
  for (size_t i = 0; i < ATextes.size(); ++i) {
    if (i) r += ASeparateur;
    r += ATextes[i];
  }
  return r;
}

UString EncoderListe(const std::vector<UString>& ATextes, char16_t ASeparateur,
                     char16_t AEchappement) {
  UString r;
  for (const UString& t : ATextes) {
    for (char16_t c : t) {
      // With ";" as separator and "\" as escape, the texts "a;b" and "c" become "a\;b;c;", so a
      // bare separator closes a text.
      if (c == ASeparateur || c == AEchappement) r += AEchappement;
      r += c;
    }
    r += ASeparateur;
  }
  return r;
}

std::vector<UString> DecoderListe(UStringView ATexte, char16_t ASeparateur, char16_t AEchappement) {
  std::vector<UString> r;
  UString LCourant;
  bool LEnCours = false;
  for (size_t i = 0; i < ATexte.size(); ++i) {
    char16_t c = ATexte[i];
    // Tested before the separator, so an escaped one joins the current text instead of closing it.
    if (c == AEchappement) {
      if (i + 1 >= ATexte.size()) throw Exception(Charger(RS_ChaineTronquee));
      LCourant += ATexte[++i];
      LEnCours = true;
    } else if (c == ASeparateur) {
      r.push_back(std::move(LCourant));
      LCourant.clear();
      LEnCours = false;
    } else {
      LCourant += c;
      LEnCours = true;
    }
  }
  // EncoderListe closes every text with a separator, so characters left over here mean a cut text;
  // an empty input gives an empty list.
  if (LEnCours) throw Exception(Charger(RS_ChaineTronquee));
  return r;
}

UString NormaliserSelonEncodage(UStringView ATexte, TEncodage AEncodage) {
  return AEncodage.Decoder(AEncodage.Encoder(ATexte));
}

UString NomFichierValide(UStringView ATexte) {
  // Converted first, so that a space or a forbidden character produced by the transliteration is
  // handled by the steps below.
  UString r = NormaliserSelonEncodage(ATexte, TEncodage::ASCII());
  for (char16_t& c : r)
    if (c == u' ') c = u'_';
  SupprimerCaracteres(r, u"?*,\"~/\\<>:|");
  return r;
}

UString NormaliserPourComparaison(UStringView ATexte, int AMode) {
  switch (AMode) {
    case 1:
      return MinusculesLocale(ATexte);
    case 3:
      return NormaliserSelonEncodage(MinusculesLocale(ATexte), TEncodage::ASCII());
    default:
      return UString(ATexte);
  }
}

UString FormaterNomNumerote(UStringView ANom, size_t ALongueurMax, uint32_t ANumero,
                            size_t ANombreChiffres) {
  UString LChiffres;
  for (uint32_t n = ANumero; n != 0; n /= 10)
    LChiffres.insert(LChiffres.begin(), char16_t(u'0' + n % 10));
  // Also keeps the unsigned subtractions below from wrapping, ALongueurMax - ANombreChiffres - 1
  // included. A zero ANumero yields no digit above and is written with padding alone.
  if (ANombreChiffres >= ALongueurMax || LChiffres.size() > ANombreChiffres) {
    UString r = UString(ANom) + u"_ERREUR";
    r.resize(std::min(r.size(), ALongueurMax));
    return r;
  }
  LChiffres.insert(LChiffres.begin(), ANombreChiffres - LChiffres.size(), u'0');
  // The greedy group of "^(.*)_\d+$": the last "_" when only digits follow.
  UStringView LNom = ANom;
  size_t i = LNom.size();
  while (i > 0 && LNom[i - 1] >= u'0' && LNom[i - 1] <= u'9') --i;
  if (i < LNom.size() && i > 0 && LNom[i - 1] == u'_') LNom = LNom.substr(0, i - 1);
  // Groupe_03 has lost its suffix by now; with a maximum of 20 and 2 digits, up to 17 characters
  // are kept, so Groupe stays whole before the number is added.
  UString r(LNom.substr(0, ALongueurMax - ANombreChiffres - 1));
  return r + u'_' + LChiffres;
}

}  // namespace tessaron
