// The skin reader: the wrapper and its zlib stream, the stored skin's
// pictures (bitmap files read by LireBitmap32) and its INI text, then the
// controls that the text describes. Every step checks what it reads against
// the bytes left, and the model is built in a local that is returned only
// whole, so a failure leaves nothing behind.
#include "console/controls/modeles/MoteurSkin.h"

#include <zlib.h>

#include <string>

#include "foundation/noyau/CasseAscii.h"
#include "foundation/noyau/ChainesRessources.h"
#include "foundation/noyau/Exceptions.h"
#include "foundation/noyau/Format.h"
#include "foundation/systeme/Image.h"

namespace tessaron {

TS_RESOURCESTRING(RS_SkinIllisible, u"Erreur de lecture du flux : skin illisible (%s)");

namespace {

// Single exit for the refusals made here, so that callers see one exception type, EReadError. As
// it never returns, the code after a failed check can rely on that check.
[[noreturn]] void RefuserSkin(const std::string& ACause) {
  throw EReadError(Format(RS_SkinIllisible, {DepuisUtf8(ACause)}));
}

std::string Ascii(UStringView ATexte) {
  return VersUtf8(ATexte);
}

// The bytes of the skin, read forward; each read checks what is left.
class TLecteurSkin {
 public:
  // A null pointer counts as zero bytes, whatever the size given: the first read is then refused
  // as truncated.
  TLecteurSkin(const uint8_t* AOctets, size_t ATaille)
      : FOctets(AOctets), FTaille(AOctets ? ATaille : 0) {}

  size_t Reste() const { return FTaille - FPosition; }
  const uint8_t* Courant() const { return FOctets + FPosition; }

  // Compares with the bytes left instead of adding to the position, so a huge ATaille cannot wrap
  // around. FPosition never exceeds FTaille, which keeps Reste() from going below zero. The
  // pointer returned leads into the caller's bytes and is not a copy.
  const uint8_t* Prendre(size_t ATaille, const char* AQuoi) {
    if (ATaille > Reste()) RefuserSkin(std::string(AQuoi) + " tronqué");
    const uint8_t* p = Courant();
    FPosition += ATaille;
    return p;
  }
  uint8_t LireU8(const char* AQuoi) { return *Prendre(1, AQuoi); }
  uint32_t LireU32(const char* AQuoi) {
    const uint8_t* p = Prendre(4, AQuoi);
    // Least significant byte first: 01 02 00 00 reads as 513. The casts come before the shifts
    // because a byte promoted to int and shifted by 24 could reach the sign bit.
    return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
           (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24);
  }

 private:
  const uint8_t* FOctets;
  size_t FTaille;
  size_t FPosition = 0;
};

// The one zlib stream of exactly ATaille bytes, inflated to at most
// KTailleMaxFluxSkin bytes.
std::vector<uint8_t> DecompresserSkin(const uint8_t* AOctets, size_t ATaille) {
  // Zeroed fields make zlib use its own allocation functions.
  z_stream z{};
  if (inflateInit(&z) != Z_OK) RefuserSkin("zlib indisponible");
  std::vector<uint8_t> r;
  uint8_t LBloc[16384];
  z.next_in = const_cast<Bytef*>(AOctets);
  // The cast loses nothing: LireSkinCommun passes a length read from a 32-bit field.
  z.avail_in = static_cast<uInt>(ATaille);
  int LEtat = Z_OK;
  std::string LErreur;
  while (LEtat != Z_STREAM_END) {
    z.next_out = LBloc;
    z.avail_out = sizeof LBloc;
    // Each pass offers a fresh output block, so Z_BUF_ERROR can only mean that the input ran out
    // before the stream's end. An empty input ends this way on the first pass.
    LEtat = inflate(&z, Z_NO_FLUSH);
    if (LEtat != Z_OK && LEtat != Z_STREAM_END) {
      LErreur = LEtat == Z_BUF_ERROR ? "flux compressé tronqué" : "flux compressé invalide";
      break;
    }
    const size_t n = sizeof LBloc - z.avail_out;
    // Tested before the block is added, so r never grows past the bound, however strongly the data
    // is compressed.
    if (r.size() + n > KTailleMaxFluxSkin) {
      LErreur = "flux décompressé trop grand";
      break;
    }
    r.insert(r.end(), LBloc, LBloc + n);
  }
  const bool LToutLu = z.avail_in == 0;
  // The causes are kept in LErreur and refused only after this call: RefuserSkin throws, and a
  // throw from inside the loop would leave zlib's state allocated.
  inflateEnd(&z);
  if (!LErreur.empty()) RefuserSkin(LErreur);
  if (!LToutLu) RefuserSkin("octets après le flux compressé");
  return r;
}

// One complete bitmap file: its size from its file header, then its pixels.
TImage32 LireImageSkin(TLecteurSkin& ALecteur, const std::string& AQuoi) {
  // The 14-byte file header and the 40-byte information header that follows it.
  constexpr size_t KEnteteMin = 14 + 40;
  if (ALecteur.Reste() < KEnteteMin) RefuserSkin(AQuoi + " : en-tête tronqué");
  // Looks without advancing: the size read from the header counts from the signature, so the whole
  // file is taken in one piece further down.
  const uint8_t* p = ALecteur.Courant();
  if (p[0] != 'B' || p[1] != 'M') RefuserSkin(AQuoi + " : signature absente");
  const uint32_t LTaille = static_cast<uint32_t>(p[2]) | (static_cast<uint32_t>(p[3]) << 8) |
                           (static_cast<uint32_t>(p[4]) << 16) |
                           (static_cast<uint32_t>(p[5]) << 24);
  if (LTaille < KEnteteMin) RefuserSkin(AQuoi + " : taille de fichier trop petite");
  if (LTaille > ALecteur.Reste()) RefuserSkin(AQuoi + " : taille de fichier au-delà des données");
  // Advances by the size that the file declares. What follows in the stream is therefore found at
  // the same place whatever LireBitmap32 makes of these bytes.
  const uint8_t* LFichier = ALecteur.Prendre(LTaille, "image");
  TImagePixels32 LLue;
  try {
    LLue = LireBitmap32(LFichier, LTaille,
                        {KCoteMaxImageSkin, KCoteMaxImageSkin, KPixelsMaxImageSkin});
  } catch (const EImageInvalide& e) {
    // Rethrown as EReadError with the picture's name in front, since a skin holds many pictures.
    RefuserSkin(AQuoi + " : " + VersUtf8(e.Message()));
  }
  TImage32 LImage;
  LImage.Largeur = LLue.Largeur;
  LImage.Hauteur = LLue.Hauteur;
  LImage.Pixels = std::move(LLue.Pixels);
  return LImage;
}

// Returns a part of the same text without copying it; spaces and tabs are the only characters
// removed.
UStringView Rogner(UStringView t) {
  while (!t.empty() && (t.front() == u' ' || t.front() == u'\t')) t.remove_prefix(1);
  while (!t.empty() && (t.back() == u' ' || t.back() == u'\t')) t.remove_suffix(1);
  return t;
}

// The INI text: ASCII lines ending in CR LF (a lone LF is taken too);
// sections in brackets, "key=value" lines, ';' comments. Lines outside any
// section or without '=' say nothing and are skipped.
std::vector<TSectionIniSkin> LireIni(const uint8_t* AOctets, size_t ATaille) {
  UString LTexte;
  LTexte.reserve(ATaille);
  for (size_t i = 0; i < ATaille; ++i) {
    const uint8_t c = AOctets[i];
    // Past this test each byte is one character with the same value, so widening it to char16_t is
    // exact. NUL is refused like the other control characters.
    if (c >= 0x80 || (c < 0x20 && c != '\r' && c != '\n' && c != '\t'))
      RefuserSkin("texte de description non ASCII à l'octet " + std::to_string(i));
    LTexte.push_back(static_cast<char16_t>(c));
  }
  std::vector<TSectionIniSkin> LSections;
  // LReste and LLigne look into LTexte, which ends with this function; that is why names and
  // values are copied into UString below.
  UStringView LReste = LTexte;
  while (!LReste.empty()) {
    const size_t LFin = LReste.find(u'\n');
    UStringView LLigne = LReste.substr(0, LFin);
    // The last line may lack its LF. Without this case npos + 1 would wrap to 0 and the same text
    // would be read again without end.
    LReste = LFin == UStringView::npos ? UStringView{} : LReste.substr(LFin + 1);
    // The CR goes before the trimming, which does not remove it; a "]" followed by CR would
    // otherwise look like an unclosed section.
    if (!LLigne.empty() && LLigne.back() == u'\r') LLigne.remove_suffix(1);
    LLigne = Rogner(LLigne);
    if (LLigne.empty() || LLigne.front() == u';') continue;
    if (LLigne.front() == u'[') {
      // A lone "[" is refused here too, so the line has at least two characters and size() - 2
      // below cannot wrap.
      if (LLigne.back() != u']') RefuserSkin("section mal fermée : " + Ascii(LLigne));
      if (LSections.size() == KNombreMaxSectionsSkin) RefuserSkin("trop de sections");
      // A repeated name makes a second entry. The keys that follow go to that one, while Section()
      // finds the first.
      LSections.push_back({UString(Rogner(LLigne.substr(1, LLigne.size() - 2))), {}});
      continue;
    }
    const size_t LEgal = LLigne.find(u'=');
    if (LEgal == UStringView::npos || LSections.empty()) continue;
    if (LSections.back().Cles.size() == KNombreMaxClesSectionSkin)
      RefuserSkin("trop de clés dans [" + Ascii(LSections.back().Nom) + "]");
    // Splits at the first '=', so "a=b=c" is key "a" with value "b=c".
    LSections.back().Cles.push_back(
        {UString(Rogner(LLigne.substr(0, LEgal))), UString(Rogner(LLigne.substr(LEgal + 1)))});
  }
  return LSections;
}

// Whole numbers separated by commas, each within int32; false otherwise.
bool LireEntiers(UStringView ATexte, int32_t* AValeurs, size_t ANombre) {
  for (size_t i = 0; i < ANombre; ++i) {
    UStringView LMorceau = ATexte;
    const size_t LVirgule = ATexte.find(u',');
    // Every number but the last needs a comma after it and the last must have none, so the text
    // holds exactly ANombre numbers. On false, AValeurs may already be partly filled.
    if (i + 1 < ANombre) {
      if (LVirgule == UStringView::npos) return false;
      LMorceau = ATexte.substr(0, LVirgule);
      ATexte = ATexte.substr(LVirgule + 1);
    } else if (LVirgule != UStringView::npos) {
      return false;
    }
    LMorceau = Rogner(LMorceau);
    bool LNegatif = false;
    if (!LMorceau.empty() && LMorceau.front() == u'-') {
      LNegatif = true;
      LMorceau.remove_prefix(1);
    }
    // Ten digits are enough for 2147483647, and the largest such number, 9999999999, fits easily
    // in int64_t. The exact range is checked afterwards.
    if (LMorceau.empty() || LMorceau.size() > 10) return false;
    int64_t v = 0;
    for (char16_t c : LMorceau) {
      if (c < u'0' || c > u'9') return false;
      v = v * 10 + (c - u'0');
    }
    // Negated in 64 bits, so that -2147483648 is accepted although its positive counterpart
    // exceeds int32.
    if (LNegatif) v = -v;
    if (v < INT32_MIN || v > INT32_MAX) return false;
    AValeurs[i] = static_cast<int32_t>(v);
  }
  return true;
}

// Reads the values of one section by key, naming the section and key in
// every refusal.
class TLectureSection {
 public:
  explicit TLectureSection(const TSectionIniSkin& ASection) : FSection(ASection) {}

  bool Present(UStringView ACle) const { return FSection.Valeur(ACle) != nullptr; }

  // Only absence is refused. An empty value passes, and callers that need a name test for it
  // themselves.
  const UString& Texte(UStringView ACle) const {
    const UString* v = FSection.Valeur(ACle);
    if (!v) Refuser(ACle, "absente");
    return *v;
  }
  int32_t Entier(UStringView ACle, int32_t ADefaut, int32_t AMin, int32_t AMax) const {
    const UString* v = FSection.Valeur(ACle);
    // The default is returned without the range check. NommerImages relies on this: it passes -1
    // with a minimum of 0 to recognise an absent key.
    if (!v) return ADefaut;
    int32_t r = 0;
    if (!LireEntiers(*v, &r, 1) || r < AMin || r > AMax) Refuser(ACle, "incorrecte");
    return r;
  }
  TRectSkin Rect(UStringView ACle) const {
    const UString* v = FSection.Valeur(ACle);
    // An absent key and "0,0,0,0" give the same empty rectangle; callers for whom the difference
    // matters ask Present first.
    if (!v) return {};
    int32_t r[4];
    if (!LireEntiers(*v, r, 4)) Refuser(ACle, "n'est pas un rectangle");
    return {r[0], r[1], r[2], r[3]};
  }
  TPointSkin Point(UStringView ACle) const {
    const UString* v = FSection.Valeur(ACle);
    if (!v) return {};
    int32_t r[2];
    if (!LireEntiers(*v, r, 2)) Refuser(ACle, "n'est pas un point");
    return {r[0], r[1]};
  }
  TColor Couleur(UStringView ACle, TColor ADefaut) const {
    // Values are decimal, from 0 to 16777215; hexadecimal notation and negative numbers are
    // refused.
    return Entier(ACle, ADefaut, 0, 0xFFFFFF);
  }

  TPoliceSkin Police() const {
    TPoliceSkin p;
    if (const UString* n = FSection.Valeur(u"fontname")) {
      if (n->empty()) Refuser(u"fontname", "vide");
      p.Nom = *n;
    }
    // Passes the current height as the default, so a missing key keeps the value TPoliceSkin
    // starts with. The style is likewise left alone when its key is missing.
    p.Hauteur = Entier(u"fontheight", p.Hauteur, -1000, 1000);
    if (const UString* s = FSection.Valeur(u"fontstyle")) p.Style = Styles(*s);
    return p;
  }

  [[noreturn]] void Refuser(UStringView ACle, const char* AQuoi) const {
    RefuserSkin("[" + Ascii(FSection.Nom) + "] " + Ascii(ACle) + " " + AQuoi);
  }

 private:
  // "bold,italic,underline,strikeout", any of them, in any order.
  TFontStyles Styles(UStringView ATexte) const {
    TFontStyles r;
    // Stops when only blanks remain, so "bold," is accepted, while "bold,,italic" is refused for
    // its empty word.
    while (!Rogner(ATexte).empty()) {
      const size_t LVirgule = ATexte.find(u',');
      const UStringView LMot = Rogner(ATexte.substr(0, LVirgule));
      ATexte = LVirgule == UStringView::npos ? UStringView{} : ATexte.substr(LVirgule + 1);
      if (EgalAsciiSansCasse(LMot, u"bold"))
        r.Inclure(fsBold);
      else if (EgalAsciiSansCasse(LMot, u"italic"))
        r.Inclure(fsItalic);
      else if (EgalAsciiSansCasse(LMot, u"underline"))
        r.Inclure(fsUnderline);
      else if (EgalAsciiSansCasse(LMot, u"strikeout"))
        r.Inclure(fsStrikeOut);
      else
        Refuser(u"fontstyle", "incorrecte");
    }
    return r;
  }

  // A reference, not a copy: the section must outlive this reader.
  const TSectionIniSkin& FSection;
};

// Indexed like TControleSkin::Aspects, with the normal look first: LireControle checks the others
// from index 1. KClesCouleursPolice follows the same order.
constexpr const char16_t* KClesAspects[KNombreAspectsSkin] = {u"skinrect", u"activeskinrect",
                                                              u"downskinrect", u"disabledskinrect"};
constexpr const char16_t* KClesAncrages[4] = {u"lefttoppoint", u"righttoppoint", u"leftbottompoint",
                                              u"rightbottompoint"};
constexpr const char16_t* KClesCouleursPolice[KNombreAspectsSkin] = {
    u"fontcolor", u"activefontcolor", u"downfontcolor", u"disabledfontcolor"};

bool TermineParRect(UStringView ACle) {
  // The length test comes first because size() - 4 would wrap for a shorter key.
  return ACle.size() >= 4 && EgalAsciiSansCasse(ACle.substr(ACle.size() - 4), u"rect");
}

bool DansImage(const TRectSkin& r, const TImage32& AImage) {
  // Right and bottom are exclusive: in a picture 10 wide and 10 high, 0,0,10,10 fits and 5,0,5,10
  // is refused as empty.
  return r.Left >= 0 && r.Top >= 0 && r.Left < r.Right && r.Top < r.Bottom &&
         r.Right <= AImage.Largeur && r.Bottom <= AImage.Hauteur;
}

// Needs AModele.Images and AModele.Sections complete, since it checks rectangles against the
// picture and keeps references into both while it builds the control.
TControleSkin LireControle(const TModeleSkin& AModele, size_t AIndexSection) {
  const TSectionIniSkin& LSection = AModele.Sections[AIndexSection];
  const TLectureSection s(LSection);
  TControleSkin c;
  c.Nom = LSection.Nom;
  c.IndexSection = AIndexSection;
  c.Genre = s.Texte(u"type");
  if (!s.Present(u"pictureindex")) s.Refuser(u"pictureindex", "absente");
  // With no pictures the upper bound is -1 and any index is refused. The presence test above is
  // needed because the default 0 would escape that check.
  c.IndexImage = s.Entier(u"pictureindex", 0, 0, static_cast<int32_t>(AModele.Images.size()) - 1);
  const TImage32& LImage = AModele.Images[static_cast<size_t>(c.IndexImage)].Image;

  // The normal look is required; the others are absent (0,0,0,0) or of its
  // size, all inside the picture.
  for (size_t i = 0; i < KNombreAspectsSkin; ++i) c.Aspects[i] = s.Rect(KClesAspects[i]);
  const TRectSkin& LNormal = c.Aspects[asNormal];
  // Also catches a missing skinrect, which reads as an empty rectangle.
  if (!DansImage(LNormal, LImage)) s.Refuser(u"skinrect", "hors de l'image ou vide");
  for (size_t i = 1; i < KNombreAspectsSkin; ++i) {
    const TRectSkin& r = c.Aspects[i];
    if (r == TRectSkin{}) continue;
    if (!DansImage(r, LImage) || r.Largeur() != LNormal.Largeur() ||
        r.Hauteur() != LNormal.Hauteur())
      s.Refuser(KClesAspects[i], "hors de l'image ou d'une autre taille");
  }
  // Anchors and the client rectangle lie within a look.
  for (size_t i = 0; i < 4; ++i) {
    c.Ancrages[i] = s.Point(KClesAncrages[i]);
    const TPointSkin& p = c.Ancrages[i];
    // The far edges are included: in a look 20 wide, X = 20 is accepted and 21 refused. A missing
    // anchor reads as 0,0 and passes.
    if (p.X < 0 || p.Y < 0 || p.X > LNormal.Largeur() || p.Y > LNormal.Hauteur())
      s.Refuser(KClesAncrages[i], "hors de l'aspect");
  }
  // Measured from the look's own corner, not the picture's. When the key is missing, the whole
  // look is the client area; a rectangle that is present may be empty.
  c.RectClient = s.Present(u"clientrect") ? s.Rect(u"clientrect")
                                          : TRectSkin{0, 0, LNormal.Largeur(), LNormal.Hauteur()};
  const TRectSkin& k = c.RectClient;
  if (k.Left < 0 || k.Top < 0 || k.Left > k.Right || k.Top > k.Bottom ||
      k.Right > LNormal.Largeur() || k.Bottom > LNormal.Hauteur())
    s.Refuser(u"clientrect", "hors de l'aspect");

  c.Police = s.Police();
  for (size_t i = 0; i < KNombreAspectsSkin; ++i)
    c.CouleursPolice[i] = s.Couleur(KClesCouleursPolice[i], 0);
  c.MontrerFocus = s.Entier(u"showfocus", 0, 0, 1) != 0;
  // Kept apart from the colour because 0 is itself a valid colour.
  c.AvecCouleurTransparente = s.Present(u"transparentcolor");
  c.CouleurTransparente = s.Couleur(u"transparentcolor", 0);

  // Collects the remaining keys ending in "rect", which depend on the kind of control, so that
  // they can be looked up by name through TControleSkin::Rect.
  for (const TCleIniSkin& LCle : LSection.Cles) {
    if (!TermineParRect(LCle.Nom) || EgalAsciiSansCasse(LCle.Nom, u"clientrect")) continue;
    bool LAspect = false;
    for (const char16_t* a : KClesAspects) LAspect = LAspect || EgalAsciiSansCasse(LCle.Nom, a);
    // A key already stored is skipped, so each name has one entry, with the value of its first
    // line.
    if (LAspect || c.Rect(LCle.Nom)) continue;
    const TRectSkin r = s.Rect(LCle.Nom);
    // An empty rectangle is stored without this check, so Rect() finds the key and returns 0,0,0,0
    // instead of nil.
    if (r != TRectSkin{} && !DansImage(r, LImage)) s.Refuser(LCle.Nom, "hors de l'image");
    c.AutresRects.emplace_back(LCle.Nom, r);
  }
  return c;
}

// [PICTURES] names the pictures in the order of the stream.
void NommerImages(TModeleSkin& AModele) {
  const TSectionIniSkin* LSection = AModele.Section(u"PICTURES");
  if (!LSection) RefuserSkin("section [PICTURES] absente");
  const TLectureSection s(*LSection);
  const int32_t LNombre = s.Entier(u"count", -1, 0, INT32_MAX);
  // The negative case, an absent count, is tested before the cast, which would turn -1 into a huge
  // number.
  if (LNombre < 0 || static_cast<size_t>(LNombre) != AModele.Images.size())
    s.Refuser(u"count", "différente du nombre d'images");
  for (size_t i = 0; i < AModele.Images.size(); ++i) {
    // Keys run from "picture0" without gaps; a missing one is refused by Texte.
    const UString LCle = U("picture" + std::to_string(i));
    AModele.Images[i].Nom = s.Texte(LCle);
    if (AModele.Images[i].Nom.empty()) s.Refuser(LCle, "vide");
  }
}

// [SKINCONTROLS]: count, then control0... naming a section each.
void LireControles(TModeleSkin& AModele) {
  const TSectionIniSkin* LSection = AModele.Section(u"SKINCONTROLS");
  if (!LSection) RefuserSkin("section [SKINCONTROLS] absente");
  const TLectureSection s(*LSection);
  if (!s.Present(u"count")) s.Refuser(u"count", "absente");
  // As many controls as the section has keys, at most: the count allocates
  // nothing beyond the text.
  const int32_t LNombre = s.Entier(u"count", 0, 0, static_cast<int32_t>(LSection->Cles.size()));
  AModele.Controles.reserve(static_cast<size_t>(LNombre));
  for (int32_t i = 0; i < LNombre; ++i) {
    const UString LCle = U("control" + std::to_string(i));
    const UString& LNom = s.Texte(LCle);
    const TSectionIniSkin* LControle = AModele.Section(LNom);
    // The empty name is tested as well because a "[]" line creates a section with that name.
    if (!LControle || LNom.empty()) s.Refuser(LCle, "nomme une section absente");
    // Compares without case, as Section() does, so one section cannot describe two controls.
    if (AModele.Controle(LNom)) s.Refuser(LCle, "nomme un contrôle déjà décrit");
    // LControle points into Sections, so the subtraction gives its index. Sections must not grow
    // while this loop runs, or LControle and LNom would dangle.
    AModele.Controles.push_back(
        LireControle(AModele, static_cast<size_t>(LControle - AModele.Sections.data())));
  }
}

// The order matters: the sections come first because the rest reads them, and the pictures must
// already be in AModele. VERSION, FORMINFO and HINTWINDOW may be absent and then leave the model's
// defaults; PICTURES and SKINCONTROLS are required.
void LireDescription(TModeleSkin& AModele, const uint8_t* AOctets, size_t ATaille) {
  AModele.Sections = LireIni(AOctets, ATaille);
  NommerImages(AModele);
  if (const TSectionIniSkin* v = AModele.Section(u"VERSION")) {
    if (const UString* n = v->Valeur(u"skinname")) AModele.NomSkin = *n;
  }
  if (const TSectionIniSkin* f = AModele.Section(u"FORMINFO"))
    AModele.LargeurBordFenetre = TLectureSection(*f).Entier(u"borderwidth", 0, 0, 1000);
  if (const TSectionIniSkin* h = AModele.Section(u"HINTWINDOW"))
    AModele.PoliceBulle = TLectureSection(*h).Police();
  LireControles(AModele);
}

}  // namespace

const TRectSkin* TControleSkin::Rect(UStringView ACle) const {
  for (const auto& [LNom, LRect] : AutresRects)
    if (EgalAsciiSansCasse(LNom, ACle)) return &LRect;
  return nullptr;
}

// The first key of that name wins when a section repeats it. The pointer leads into the section
// and is valid as long as Cles is unchanged.
const UString* TSectionIniSkin::Valeur(UStringView ACle) const {
  for (const TCleIniSkin& c : Cles)
    if (EgalAsciiSansCasse(c.Nom, ACle)) return &c.Valeur;
  return nullptr;
}

const TSectionIniSkin* TModeleSkin::Section(UStringView ANom) const {
  for (const TSectionIniSkin& s : Sections)
    if (EgalAsciiSansCasse(s.Nom, ANom)) return &s;
  return nullptr;
}

// Nil for a missing section as well as for a missing key.
const UString* TModeleSkin::Valeur(UStringView ASection, UStringView ACle) const {
  const TSectionIniSkin* s = Section(ASection);
  return s ? s->Valeur(ACle) : nullptr;
}

// Also used during reading, when it sees just the controls added so far.
const TControleSkin* TModeleSkin::Controle(UStringView ANom) const {
  for (const TControleSkin& c : Controles)
    if (EgalAsciiSansCasse(c.Nom, ANom)) return &c;
  return nullptr;
}

const TImageSkin* TModeleSkin::Image(UStringView ANom) const {
  for (const TImageSkin& i : Images)
    if (EgalAsciiSansCasse(i.Nom, ANom)) return &i;
  return nullptr;
}

// Reads in stream order: version, three flags each followed by its picture if present, picture
// count, pictures, then the text. No length precedes the text, which is simply all the bytes left.
TModeleSkin LireFluxSkin(const uint8_t* AOctets, size_t ATaille) {
  TLecteurSkin l(AOctets, ATaille);
  TModeleSkin m;
  m.VersionFlux = l.LireU32("version du skin");
  if (m.VersionFlux != KVersionFluxSkin)
    RefuserSkin("version du skin " + std::to_string(m.VersionFlux));
  // Three flags, 1 when the form picture, the inactive form picture, the
  // mask picture are absent; 0 when a bitmap file follows.
  const char* KFenetre[3] = {"image de fenêtre", "image de fenêtre inactive", "masque de fenêtre"};
  for (size_t i = 0; i < 3; ++i) {
    const uint8_t LAbsente = l.LireU8("indicateur d'image");
    if (LAbsente > 1) RefuserSkin("indicateur d'image " + std::to_string(LAbsente));
    // An absent picture leaves its entry in ImagesFenetre as constructed.
    if (LAbsente == 0) m.ImagesFenetre[i] = LireImageSkin(l, KFenetre[i]);
  }
  // Each picture is a bitmap file of 54 bytes at least: a count beyond what
  // the bytes left can hold allocates nothing.
  const uint32_t LNombre = l.LireU32("nombre d'images");
  if (LNombre > KNombreMaxImagesSkin || LNombre > l.Reste() / 54)
    RefuserSkin("nombre d'images " + std::to_string(LNombre));
  // The names stay empty until NommerImages fills them from the text, which comes after the
  // pictures.
  m.Images.reserve(LNombre);
  for (uint32_t i = 0; i < LNombre; ++i)
    m.Images.push_back({UString(), LireImageSkin(l, "image " + std::to_string(i))});
  LireDescription(m, l.Courant(), l.Reste());
  return m;
}

// Takes the stored form: a 4-byte version, a 4-byte length, then the compressed stream.
// LireFluxSkin reads what that stream holds once inflated.
TModeleSkin LireSkinCommun(const uint8_t* AOctets, size_t ATaille) {
  TLecteurSkin l(AOctets, ATaille);
  const uint32_t LVersion = l.LireU32("version de l'enveloppe");
  if (LVersion != KVersionEnveloppeSkin)
    RefuserSkin("version de l'enveloppe " + std::to_string(LVersion));
  const uint32_t LLongueur = l.LireU32("longueur du flux compressé");
  // Must match exactly: a shorter length would leave bytes unexplained, a longer one means that
  // the data was cut.
  if (LLongueur != l.Reste())
    RefuserSkin("longueur du flux compressé " + std::to_string(LLongueur) + " pour " +
                std::to_string(l.Reste()) + " octets");
  const std::vector<uint8_t> LFlux = DecompresserSkin(l.Courant(), LLongueur);
  // LFlux may be dropped afterwards: the model holds its own texts and pixels, not pointers into
  // these bytes. An empty result is refused when LireFluxSkin reads the version.
  TModeleSkin m = LireFluxSkin(LFlux.data(), LFlux.size());
  m.VersionEnveloppe = LVersion;
  return m;
}

}  // namespace tessaron
