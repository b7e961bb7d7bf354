// French collation over ICU: four collators (case and diacritics significant
// or not), built once and shared by every thread (ICU collators are safe for
// concurrent comparisons once configured), and the sort keys that give the
// same order. The keys of texts made of Latin letters, digits and common
// signs are written by a coder of our own from the collator's tables, byte
// for byte as the collator writes them, several times faster.
#include "foundation/noyau/ComparaisonLocale.h"

#include <unicode/ucol.h>
#include <unicode/ucoleitr.h>
#include <unicode/uset.h>
#include <unicode/ustring.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <optional>
#include <vector>

#include "foundation/noyau/ComparaisonLocaleControle.h"

namespace tessaron {

namespace {

struct TNiveauxCle;
struct TCurseursCle;

// The sort keys of texts made only of characters below U+0180 (controls
// aside), written without the collator, byte for byte as its sort keys:
// each character's collation elements are read once from the collator; the
// primary weights follow one another, a lead byte that the collation
// compresses written once for a run of primaries that share it; each further
// level follows a 01 byte, runs of common weights written as one byte. It
// serves a collator only under the settings it reproduces (primary,
// secondary or tertiary strength, no backward secondary, no case level nor case first,
// punctuation not ignorable, no numeric order, no reordering), leaves out the
// characters that end a contraction or follow a prefix and those whose keys
// differ from the collator's, and stays off when probe texts do.
class TCodeurCles {
 public:
  explicit TCodeurCles(const UCollator* c);
  // Appends the key of ATexte with its final zero; false, nothing appended,
  // for a text the coder does not cover.
  bool Ajouter(UStringView ATexte, std::string& AOctets) const;
  bool Actif() const { return FActif; }

 private:
  static constexpr char16_t KLimite = 0x180;
  // Longer texts go to the collator: the levels are built on the stack.
  static constexpr size_t KLongueurMax = 64;
  static constexpr size_t KElementsMax = 3;
  // A collation element: primary (32 bits), secondary and tertiary (16 bits,
  // the tertiary without its case bits).
  struct TElement {
    uint32_t Primaire = 0;
    uint16_t Secondaire = 0;
    uint16_t Tertiaire = 0;
  };
  struct TCaractere {
    std::array<TElement, KElementsMax> Elements{};
    uint8_t Nombre = 0;  // 0: left to the collator
    // One element of a primary weight with the common secondary and
    // tertiary ones (most letters and digits), while Nombre is not 0.
    bool Simple = false;
  };
  static constexpr uint32_t KCommun = 0x0500, KFinNiveau = 0x0100;
  // One element into the levels of a key.
  void Element(TNiveauxCle& ANiveaux, TCurseursCle& ACurseurs, const TElement& AElement) const;
  // The bytes of a primary weight above 1.
  void Primaire(TNiveauxCle& ANiveaux, TCurseursCle& ACurseurs, uint32_t APrimaire) const;
  bool AjouterSansVerifier(UStringView ATexte, std::string& AOctets) const;
  static std::optional<TCaractere> Elements(UCollationElements* AIterateur, char16_t c);
  static bool ReglagesReproduits(const UCollator* c);
  void EcarterContractions(const UCollator* c);
  // Compares the coder's key of ATexte with the collator's.
  bool CommeLeCollateur(const UCollator* c, UStringView ATexte) const;

  bool FActif = false;
  bool FSecondaire = false;
  bool FTertiaire = false;
  std::array<bool, 256> FCompressible{};
  std::array<TCaractere, KLimite> FCaracteres{};
};

// The collator's own sort key of the text, with its final zero; empty when
// the collator fails.
std::string CleIcu(const UCollator* c, UStringView s) {
  std::string k(s.size() * 4 + 16, '\0');
  const UChar* t = s.empty() ? u"" : s.data();
  int32_t n = ucol_getSortKey(c, t, static_cast<int32_t>(s.size()),
                              reinterpret_cast<uint8_t*>(k.data()), static_cast<int32_t>(k.size()));
  if (n > static_cast<int32_t>(k.size())) {
    k.resize(static_cast<size_t>(n));
    n = ucol_getSortKey(c, t, static_cast<int32_t>(s.size()), reinterpret_cast<uint8_t*>(k.data()),
                        n);
  }
  k.resize(n > 0 ? static_cast<size_t>(n) : 0);
  return k;
}

bool TCodeurCles::ReglagesReproduits(const UCollator* c) {
  UErrorCode e = U_ZERO_ERROR;
  auto Attribut = [&](UColAttribute a) { return ucol_getAttribute(c, a, &e); };
  const UColAttributeValue LForce = Attribut(UCOL_STRENGTH);
  const bool LReproduits =
      (LForce == UCOL_PRIMARY || LForce == UCOL_SECONDARY || LForce == UCOL_TERTIARY) &&
      Attribut(UCOL_FRENCH_COLLATION) == UCOL_OFF &&
      Attribut(UCOL_ALTERNATE_HANDLING) == UCOL_NON_IGNORABLE &&
      Attribut(UCOL_CASE_FIRST) == UCOL_OFF && Attribut(UCOL_CASE_LEVEL) == UCOL_OFF &&
      Attribut(UCOL_NUMERIC_COLLATION) == UCOL_OFF;
  const int32_t LReordonnes = ucol_getReorderCodes(c, nullptr, 0, &e);
  return U_SUCCESS(e) && LReproduits && LReordonnes == 0;
}

std::optional<TCodeurCles::TCaractere> TCodeurCles::Elements(UCollationElements* AIterateur,
                                                             char16_t c) {
  UErrorCode e = U_ZERO_ERROR;
  ucol_setText(AIterateur, &c, 1, &e);
  // The elements come as 32-bit halves: primary's high 16 bits, secondary's
  // and tertiary's high bytes, then, when the rest is not zero, a
  // continuation (low bits 0xC0) with their low parts.
  std::vector<uint32_t> LMoities;
  for (int32_t m; U_SUCCESS(e) && (m = ucol_next(AIterateur, &e)) != UCOL_NULLORDER;)
    LMoities.push_back(static_cast<uint32_t>(m));
  if (U_FAILURE(e) || LMoities.empty()) return std::nullopt;
  auto Suite = [](uint32_t m) { return (m & 0xC0) == 0xC0; };
  TCaractere r;
  for (size_t i = 0; i < LMoities.size(); ++i) {
    const uint32_t a = LMoities[i];
    if (a == 0 || Suite(a) || r.Nombre == KElementsMax) return std::nullopt;
    const uint32_t b = i + 1 < LMoities.size() && Suite(LMoities[i + 1]) ? LMoities[++i] : 0;
    TElement& x = r.Elements[r.Nombre++];
    x.Primaire = (a & 0xFFFF0000) | (b >> 16);
    x.Secondaire = static_cast<uint16_t>(((a >> 8) & 0xFF) << 8 | ((b >> 8) & 0xFF));
    x.Tertiaire = static_cast<uint16_t>((((a & 0xFF) << 8) | (b & 0x3F)) & 0x3F3F);
    // Well-formed elements: a primary has a secondary, a secondary a tertiary.
    if ((x.Primaire != 0 && x.Secondaire == 0) || (x.Secondaire != 0 && x.Tertiaire == 0) ||
        x.Tertiaire == 0 || x.Primaire == 1)
      return std::nullopt;
  }
  const TElement& LPremier = r.Elements[0];
  r.Simple = r.Nombre == 1 && LPremier.Primaire > 1 && LPremier.Secondaire == KCommun &&
             LPremier.Tertiaire == KCommun;
  return r;
}

void TCodeurCles::EcarterContractions(const UCollator* c) {
  UErrorCode e = U_ZERO_ERROR;
  USet* LContractions = uset_openEmpty();
  ucol_getContractionsAndExpansions(c, LContractions, nullptr, true, &e);
  if (U_FAILURE(e)) {
    FActif = false;
  } else {
    const int32_t n = uset_getItemCount(LContractions);
    for (int32_t i = 0; i < n; ++i) {
      UChar32 LDebut = 0, LFin = 0;
      UChar LTexte[64];
      UErrorCode ei = U_ZERO_ERROR;
      const int32_t l = uset_getItem(LContractions, i, &LDebut, &LFin, LTexte, 64, &ei);
      if (U_FAILURE(ei)) {
        FActif = false;
        break;
      }
      if (l == 0) {
        for (UChar32 x = LDebut; x <= LFin && x < KLimite; ++x)
          FCaracteres[static_cast<size_t>(x)].Nombre = 0;
      } else {
        // A contraction (or a character after its prefix) changes the
        // elements only where its whole sequence is met: a text without its
        // later characters, or with a first one the coder leaves out, is
        // coded as usual or is the collator's.
        for (int32_t k = 1; k < l && LTexte[0] < KLimite; ++k)
          if (LTexte[k] < KLimite) FCaracteres[LTexte[k]].Nombre = 0;
      }
    }
  }
  uset_close(LContractions);
}

TCodeurCles::TCodeurCles(const UCollator* c) {
  if (!ReglagesReproduits(c)) return;
  UErrorCode e = U_ZERO_ERROR;
  const UColAttributeValue LForce = ucol_getAttribute(c, UCOL_STRENGTH, &e);
  FSecondaire = LForce != UCOL_PRIMARY;
  FTertiaire = LForce == UCOL_TERTIARY;
  UCollationElements* LIterateur = ucol_openElements(c, u"", 0, &e);
  if (U_FAILURE(e) || !LIterateur) return;
  for (char16_t x = 0x20; x < KLimite; ++x) {
    if (x >= 0x7F && x < 0xA0) continue;
    if (const auto r = Elements(LIterateur, x)) FCaracteres[x] = *r;
  }
  ucol_closeElements(LIterateur);
  FActif = true;
  EcarterContractions(c);
  if (!FActif) return;
  // Whether the collation compresses a lead byte: a character repeated
  // writes it once when it does. Characters of a lead byte that no
  // repetition decided are left to the collator.
  std::array<int8_t, 256> LDecide{};  // 0 unknown, 1 decided
  for (char16_t x = 0x20; x < KLimite; ++x) {
    TCaractere& d = FCaracteres[x];
    if (d.Nombre == 0) continue;
    const uint32_t p = d.Elements[0].Primaire;
    if (d.Nombre != 1 || p == 0 || LDecide[p >> 24]) continue;
    const char16_t LDeux[2] = {x, x};
    const std::string LIcu = CleIcu(c, UStringView(LDeux, 2));
    for (const bool LCompresse : {false, true}) {
      FCompressible[p >> 24] = LCompresse;
      std::string k;
      AjouterSansVerifier(UStringView(LDeux, 2), k);
      if (k == LIcu) {
        LDecide[p >> 24] = 1;
        break;
      }
    }
    if (!LDecide[p >> 24]) FCompressible[p >> 24] = false;
  }
  for (char16_t x = 0x20; x < KLimite; ++x) {
    TCaractere& d = FCaracteres[x];
    for (size_t i = 0; i < d.Nombre; ++i)
      if (d.Elements[i].Primaire != 0 && !LDecide[d.Elements[i].Primaire >> 24]) d.Nombre = 0;
    if (d.Nombre == 0) continue;
    // Alone, twice, and between letters of another lead byte.
    const char16_t LSeul[1] = {x}, LDeux[2] = {x, x}, LEntoure[5] = {u'a', x, u'Z', x, u'0'};
    if (!CommeLeCollateur(c, UStringView(LSeul, 1)) ||
        !CommeLeCollateur(c, UStringView(LDeux, 2)) ||
        !CommeLeCollateur(c, UStringView(LEntoure, 5)))
      d.Nombre = 0;
  }
  // Texts that run every compression: long runs of common weights, runs
  // that end on a lower and on a higher weight, every level.
  static const char16_t* const KSondes[] = {
      u"",
      u" ",
      u"Civilité 12345",
      u"Jean Pierre",
      u"Noël",
      u"CÔTÉ",
      u"côte",
      u"Ça",
      u"œuvre",
      u"Œuvre",
      u"straße",
      u"Lætitia",
      u"ÅNGSTRÖM",
      u"Müller",
      u"d Artagnan",
      u"1er",
      u"Dupont 2",
      u"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
      u"AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA",
      u"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaé",
      u"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaA",
      u"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaAaaaaaaaaaaaaaaaaaaaaaaaaé",
      u"éééééééééééééééééééééééééééééééééééééééééééééééééééééééééééééééé",
      u"a.b,c;d:e!f?g(h)i[j]k{l}m@n#o$p%q&r*s+t=u<v>w/x\\y|z~0^1_2`3\"4'5-6",
      u"ÀÁÂÃÄÅÆÇÈÉÊËÌÍÎÏÐÑÒÓÔÕÖØÙÚÛÜÝÞßàáâãäåæçèéêëìíîïðñòóôõöøùúûüýþÿ",
      u"ĀāĂăĄąĆćĈĉĊċČčĎďĐđĒēĔĕĖėĘęĚěĜĝĞğĠġĢģĤĥĦħĨĩĪīĬĭĮįİıĲĳĴĵĶķĸĹĺĻļĽľĿŀŁł",
      u"ŃńŅņŇňŉŊŋŌōŎŏŐőŒœŔŕŖŗŘřŚśŜŝŞşŠšŢţŤťŦŧŨũŪūŬŭŮůŰűŲųŴŵŶŷŸŹźŻżŽžſ",
      u"\u00A0¡¢£¤¥¦§¨©ª«¬\u00AD®¯°±²³´µ¶·¸¹º»¼½¾¿×÷",
  };
  for (const char16_t* s : KSondes)
    if (!CommeLeCollateur(c, s)) {
      FActif = false;
      return;
    }
}

bool TCodeurCles::CommeLeCollateur(const UCollator* c, UStringView ATexte) const {
  // The characters left out are the collator's anyway: the text without
  // them, within the coder's length.
  UString LCouverts;
  for (const char16_t x : ATexte)
    if (x < KLimite && FCaracteres[x].Nombre != 0 && LCouverts.size() < KLongueurMax)
      LCouverts += x;
  std::string k;
  return AjouterSansVerifier(LCouverts, k) && k == CleIcu(c, LCouverts);
}

bool TCodeurCles::Ajouter(UStringView ATexte, std::string& AOctets) const {
  return FActif && AjouterSansVerifier(ATexte, AOctets);
}

// The levels of a key as they are written, on the stack.
struct TNiveauxCle {
  // Each element writes at most five primary bytes and three bytes of each
  // further level; the end of the text one more of each.
  static constexpr size_t KPlace = 64 * 3;
  uint8_t Primaires[KPlace * 5 + 8];
  uint8_t Secondaires[KPlace * 3 + 8];
  uint8_t Tertiaires[KPlace * 3 + 8];
};
// Where each level is, apart from the levels' bytes: a byte stored there
// could otherwise be this very count for the compiler, which then kept the
// counts in memory, reloaded after each byte written.
struct TCurseursCle {
  size_t np = 0, ns = 0, nt = 0;
  uint32_t PrimairePrecedent = 0;  // of a compressed run, 0 when none
  int SecondairesCommuns = 0, TertiairesCommuns = 0;
};

inline void TCodeurCles::Primaire(TNiveauxCle& n, TCurseursCle& q, uint32_t p) const {
  const uint32_t p1 = p >> 24;
  const bool LCompressible = FCompressible[p1];
  if (!LCompressible || p1 != (q.PrimairePrecedent >> 24)) {
    if (q.PrimairePrecedent != 0) {
      if (p < q.PrimairePrecedent) {
        if (p1 > 2) n.Primaires[q.np++] = 3;
      } else {
        n.Primaires[q.np++] = 0xFF;
      }
    }
    n.Primaires[q.np++] = static_cast<uint8_t>(p1);
    q.PrimairePrecedent = LCompressible ? p : 0;
  }
  if (const auto p2 = static_cast<uint8_t>(p >> 16); p2 != 0) {
    n.Primaires[q.np++] = p2;
    if (const auto p3 = static_cast<uint8_t>(p >> 8); p3 != 0) {
      n.Primaires[q.np++] = p3;
      if (const auto p4 = static_cast<uint8_t>(p); p4 != 0) n.Primaires[q.np++] = p4;
    }
  }
}

inline void TCodeurCles::Element(TNiveauxCle& n, TCurseursCle& q, const TElement& e) const {
  // The collator's byte values: level separator 01, common weight 05;
  // a run of common secondaries is one byte of 05..25 (before a lower
  // weight) or 25..45 (before a higher one), of tertiaries 05..65 or 65..C5.
  constexpr int KSecMax = 0x21, KTerMax = 0x61;
  const uint32_t p = e.Primaire, s = e.Secondaire, t = e.Tertiaire;
  if (p > 1) Primaire(n, q, p);
  if (!FSecondaire) return;
  auto Poids16 = [](uint8_t* ANiveau, size_t& AN, uint32_t w) {
    ANiveau[AN++] = static_cast<uint8_t>(w >> 8);
    if (w & 0xFF) ANiveau[AN++] = static_cast<uint8_t>(w);
  };
  if (s == KCommun) {
    ++q.SecondairesCommuns;
  } else if (s != 0) {
    if (q.SecondairesCommuns != 0) {
      int c = q.SecondairesCommuns - 1;
      for (; c >= KSecMax; c -= KSecMax) n.Secondaires[q.ns++] = 0x25;
      n.Secondaires[q.ns++] = static_cast<uint8_t>(s < KCommun ? 0x05 + c : 0x45 - c);
      q.SecondairesCommuns = 0;
    }
    Poids16(n.Secondaires, q.ns, s);
  }
  if (!FTertiaire) return;
  if (t == KCommun) {
    ++q.TertiairesCommuns;
  } else {
    if (q.TertiairesCommuns != 0) {
      int c = q.TertiairesCommuns - 1;
      for (; c >= KTerMax; c -= KTerMax) n.Tertiaires[q.nt++] = 0x65;
      n.Tertiaires[q.nt++] = static_cast<uint8_t>(t < KCommun ? 0x05 + c : 0xC5 - c);
      q.TertiairesCommuns = 0;
    }
    Poids16(n.Tertiaires, q.nt, t > KCommun ? t + 0xC000 : t);
  }
}

bool TCodeurCles::AjouterSansVerifier(UStringView ATexte, std::string& AOctets) const {
  static_assert(TNiveauxCle::KPlace >= KLongueurMax * KElementsMax);
  if (ATexte.size() > KLongueurMax) return false;
  TNiveauxCle n;
  TCurseursCle q;
  for (const char16_t x : ATexte) {
    if (x >= KLimite) return false;
    const TCaractere& d = FCaracteres[x];
    if (d.Nombre == 0) return false;
    if (d.Simple) {
      // Element's steps for such an element (the tertiaries counted are
      // written only at tertiary strength).
      Primaire(n, q, d.Elements[0].Primaire);
      ++q.SecondairesCommuns;
      ++q.TertiairesCommuns;
      continue;
    }
    for (size_t i = 0; i < d.Nombre; ++i) Element(n, q, d.Elements[i]);
  }
  // The end of the text: no primary, the levels' end weight (01, which the
  // level's separator replaces).
  Element(n, q, TElement{1, KFinNiveau, KFinNiveau});
  AOctets.append(reinterpret_cast<const char*>(n.Primaires), q.np);
  if (!FSecondaire) {
    AOctets.push_back('\0');
    return true;
  }
  AOctets.push_back('\x01');
  AOctets.append(reinterpret_cast<const char*>(n.Secondaires), q.ns - 1);
  if (FTertiaire) {
    AOctets.push_back('\x01');
    AOctets.append(reinterpret_cast<const char*>(n.Tertiaires), q.nt - 1);
  }
  AOctets.push_back('\0');
  return true;
}

class TCollateurs {
 public:
  TCollateurs() {
    for (int i = 0; i < 4; ++i) {
      UErrorCode e = U_ZERO_ERROR;
      FCollateurs[i] = ucol_open("fr_FR", &e);
      if (U_FAILURE(e) || !FCollateurs[i]) {
        e = U_ZERO_ERROR;
        FCollateurs[i] = ucol_open("", &e);
      }
      const bool LSansCasse = i & 1, LSansAccents = i & 2;
      UColAttributeValue LForce = LSansAccents ? UCOL_PRIMARY
                                  : LSansCasse ? UCOL_SECONDARY
                                               : UCOL_TERTIARY;
      e = U_ZERO_ERROR;
      ucol_setAttribute(FCollateurs[i], UCOL_STRENGTH, LForce, &e);
      // Diacritics ignored but case significant: the case level keeps "a" and
      // "A" apart while "e" and "é" become equal.
      if (LSansAccents && !LSansCasse)
        ucol_setAttribute(FCollateurs[i], UCOL_CASE_LEVEL, UCOL_ON, &e);
      FCodeurs[i] = std::make_unique<TCodeurCles>(FCollateurs[i]);
    }
  }
  static int Rang(uint32_t AFlags) {
    return ((AFlags & NORM_IGNORECASE) ? 1 : 0) | ((AFlags & NORM_IGNORENONSPACE) ? 2 : 0);
  }
  const UCollator* Pour(uint32_t AFlags) const { return FCollateurs[Rang(AFlags)]; }
  const TCodeurCles& Codeur(uint32_t AFlags) const { return *FCodeurs[Rang(AFlags)]; }

 private:
  UCollator* FCollateurs[4] = {};
  std::unique_ptr<TCodeurCles> FCodeurs[4];
};

// Built on first use and kept for the whole process (comparisons may still run
// while static objects are destroyed at exit).
const TCollateurs& Collateurs() {
  static const TCollateurs* LCollateurs = new TCollateurs;
  return *LCollateurs;
}

bool EstIgnoreEnTriMots(char16_t c) {
  return c == u'-' || c == u'\'';
}

bool ContientIgnores(UStringView s) {
  for (char16_t c : s)
    if (EstIgnoreEnTriMots(c)) return true;
  return false;
}

// The text without its hyphens and apostrophes, in a buffer on the stack for
// texts of usual length.
class TTexteFiltre {
 public:
  explicit TTexteFiltre(UStringView s) {
    char16_t* p = FLocal;
    if (s.size() > std::size(FLocal)) {
      FTas = std::make_unique<char16_t[]>(s.size());
      p = FTas.get();
    }
    size_t n = 0;
    for (char16_t c : s)
      if (!EstIgnoreEnTriMots(c)) p[n++] = c;
    FVue = UStringView(p, n);
  }
  UStringView Vue() const { return FVue; }

 private:
  char16_t FLocal[256];
  std::unique_ptr<char16_t[]> FTas;
  UStringView FVue;
};

int Comparer(const UCollator* c, UStringView A, UStringView B) {
  UCollationResult r = ucol_strcoll(c, A.empty() ? u"" : A.data(), static_cast<int32_t>(A.size()),
                                    B.empty() ? u"" : B.data(), static_cast<int32_t>(B.size()));
  return r == UCOL_LESS ? -1 : (r == UCOL_GREATER ? 1 : 0);
}

// Appends the collator's sort key of the text with its zero byte (alone when
// the collator fails): our coder's when it covers the text.
void AjouterCleCollateur(uint32_t AFlags, UStringView s, std::string& AOctets) {
  if (Collateurs().Codeur(AFlags).Ajouter(s, AOctets)) return;
  const UCollator* c = Collateurs().Pour(AFlags);
  const size_t LDebut = AOctets.size();
  const UChar* LTexte = s.empty() ? u"" : s.data();
  const int32_t LLongueur = static_cast<int32_t>(s.size());
  // Room for usual keys at once; the collator gives the exact length otherwise.
  int32_t LPlace = static_cast<int32_t>(std::min<size_t>(s.size() * 3 + 16, 1 << 20));
  AOctets.resize(LDebut + static_cast<size_t>(LPlace));
  int32_t n = ucol_getSortKey(c, LTexte, LLongueur,
                              reinterpret_cast<uint8_t*>(AOctets.data() + LDebut), LPlace);
  if (n > LPlace) {
    LPlace = n;
    AOctets.resize(LDebut + static_cast<size_t>(LPlace));
    n = ucol_getSortKey(c, LTexte, LLongueur, reinterpret_cast<uint8_t*>(AOctets.data() + LDebut),
                        LPlace);
  }
  if (n <= 0 || n > LPlace) {
    AOctets.resize(LDebut);
    AOctets.push_back('\0');
    return;
  }
  AOctets.resize(LDebut + static_cast<size_t>(n));
}

int SigneComparaison(int r) {
  return (r > 0) - (r < 0);
}

}  // namespace

int ComparerSelonLocale(UStringView A, UStringView B, uint32_t AFlags) {
  const UCollator* c = Collateurs().Pour(AFlags);
  if (!(AFlags & SORT_STRINGSORT) && (ContientIgnores(A) || ContientIgnores(B))) {
    // Word sort: hyphens and apostrophes only decide between texts that are
    // otherwise equal.
    TTexteFiltre LA(A), LB(B);
    int r = Comparer(c, LA.Vue(), LB.Vue());
    if (r != 0) return r;
  }
  return Comparer(c, A, B);
}

int ComparerSansAccentsNiCasse(UStringView A, UStringView B) {
  return ComparerSelonLocale(A, B, NORM_IGNORECASE | NORM_IGNORENONSPACE);
}

bool AjouterCleTriSansTexteEntier(UStringView ATexte, uint32_t AFlags, std::string& AOctets) {
  const bool LFiltre = !(AFlags & SORT_STRINGSORT) && ContientIgnores(ATexte);
  AjouterCleCollateur(AFlags, LFiltre ? TTexteFiltre(ATexte).Vue() : ATexte, AOctets);
  AOctets.push_back('\0');
  return LFiltre;
}

void AjouterCleTri(UStringView ATexte, uint32_t AFlags, std::string& AOctets) {
  if (!AjouterCleTriSansTexteEntier(ATexte, AFlags, AOctets)) return;
  // The empty second part gives way to the whole text's key.
  AOctets.pop_back();
  AjouterCleCollateur(AFlags, ATexte, AOctets);
}

std::string CleTriDuCollateur(UStringView ATexte, uint32_t AFlags) {
  return CleIcu(Collateurs().Pour(AFlags), ATexte);
}

bool CleTriEcriteSansCollateur(UStringView ATexte, uint32_t AFlags) {
  std::string k;
  return Collateurs().Codeur(AFlags).Ajouter(ATexte, k);
}

int ComparerTextesEntiers(UStringView A, UStringView B, uint32_t AFlags) {
  return Comparer(Collateurs().Pour(AFlags), A, B);
}

int ComparerClesTri(const char* A, const char* B) {
  // strcmp orders as unsigned bytes, the order of sort keys.
  const int r = std::strcmp(A, B);
  if (r != 0) return SigneComparaison(r);
  // Equal first parts: the whole texts decide; a text without second part is
  // its own whole text.
  const char* LSecondA = A + std::strlen(A) + 1;
  const char* LSecondB = B + std::strlen(B) + 1;
  return SigneComparaison(std::strcmp(*LSecondA ? LSecondA : A, *LSecondB ? LSecondB : B));
}

const char* FinCleTri(const char* ACle) {
  const char* LSecond = ACle + std::strlen(ACle) + 1;
  return LSecond + std::strlen(LSecond) + 1;
}

UString MinusculesLocale(UStringView ATexte) {
  if (ATexte.empty()) return UString();
  // ASCII letters take the locale's lower case one for one.
  if (std::all_of(ATexte.begin(), ATexte.end(), [](char16_t c) { return c < 0x80; })) {
    UString LResultat(ATexte);
    for (char16_t& c : LResultat)
      if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c + (u'a' - u'A'));
    return LResultat;
  }
  UString LResultat(ATexte.size() + 8, u'\0');
  UErrorCode LErreur = U_ZERO_ERROR;
  int32_t LLongueur =
      u_strToLower(LResultat.data(), static_cast<int32_t>(LResultat.size()), ATexte.data(),
                   static_cast<int32_t>(ATexte.size()), "fr", &LErreur);
  if (LErreur == U_BUFFER_OVERFLOW_ERROR) {
    LResultat.assign(static_cast<size_t>(LLongueur), u'\0');
    LErreur = U_ZERO_ERROR;
    LLongueur = u_strToLower(LResultat.data(), LLongueur, ATexte.data(),
                             static_cast<int32_t>(ATexte.size()), "fr", &LErreur);
  }
  if (U_FAILURE(LErreur)) return UString(ATexte);
  LResultat.resize(static_cast<size_t>(LLongueur));
  return LResultat;
}

}  // namespace tessaron
