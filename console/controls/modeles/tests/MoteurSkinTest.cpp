// The skin reader against the console's own skin (the resource SKIN_COMMUN
// as the build packs it), then against that skin damaged one way at a time:
// the wrapper, the stored skin's counts and bitmap sizes, and its INI text.
// Every damaged skin is refused with EReadError (LeakSanitizer checks that
// nothing of it stays behind).
#include <gtest/gtest.h>
#include <zlib.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "console/controls/modeles/JeuxCouleurs.h"
#include "console/controls/modeles/MoteurSkin.h"
#include "foundation/noyau/CasseAscii.h"
#include "foundation/noyau/RessourcesNommees.h"
#include "foundation/systeme/Image.h"

namespace tessaron {
namespace {

using TOctets = std::vector<uint8_t>;

// Comparisons are made on the whole 32-bit pixel, so a magenta pixel with a non-zero fourth byte
// would not be equal.
constexpr uint32_t KMagenta = 0x00FF00FF;  // pixel form, fourth byte 0

// Reads four bytes, lowest first. The casts come before the shifts because a byte of 0x80 or more
// shifted by 24 would not fit a signed int. The caller must see to it that p + 3 lies within the
// vector.
uint32_t LireU32(const TOctets& o, size_t p) {
  return o[p] | (uint32_t(o[p + 1]) << 8) | (uint32_t(o[p + 2]) << 16) | (uint32_t(o[p + 3]) << 24);
}
// The inverse of LireU32, writing in place: the vector must already reach p + 3.
void EcrireU32(TOctets& o, size_t p, uint32_t v) {
  for (int i = 0; i < 4; ++i) o[p + i] = uint8_t(v >> (8 * i));
}

const TRessourceNommee& Ressource(UStringView ANom) {
  return TRessourcesNommees::Obtenir(ANom);
}

// Builds the wrapper the reader expects: version 3 in four bytes, the compressed length in four,
// then the zlib stream. The damaged skins are wrapped again with it, so that the wrapper is
// correct and only the content can be the reason for a refusal.
TOctets Envelopper(const TOctets& AFlux) {
  // compressBound gives the worst case. compress2 then replaces n with the true length, to which
  // the buffer is cut before that length is written in the wrapper.
  uLongf n = compressBound(AFlux.size());
  TOctets z(n);
  EXPECT_EQ(compress2(z.data(), &n, AFlux.data(), AFlux.size(), 9), Z_OK);
  z.resize(n);
  TOctets r(8);
  EcrireU32(r, 0, 3);
  EcrireU32(r, 4, uint32_t(z.size()));
  r.insert(r.end(), z.begin(), z.end());
  return r;
}

// The console's skin cut in two: the stored skin up to the end of its
// pictures, and its INI text.
struct TSkinDecoupe {
  // Everything before the text: version, flags, picture count and the bitmap files. Kept apart
  // from the text so that a test can alter one and leave the other as it was.
  TOctets Images;
  std::string Ini;

  TOctets Flux() const {
    TOctets r = Images;
    r.insert(r.end(), Ini.begin(), Ini.end());
    return r;
  }
  // Offset of picture i's bitmap file in Images.
  size_t DebutImage(size_t i) const {
    // The first picture starts at 4 + 3 + 4 = 11: version, three flags, picture count. Each bitmap
    // file holds its own size at its byte 2, which leads to the next one. Passing the picture
    // count gives the end of the last picture. This holds only while the three flags announce no
    // form picture, and while the sizes passed over are unaltered.
    size_t p = 4 + 3 + 4;
    while (i-- > 0) p += LireU32(Images, p + 2);
    return p;
  }
};

TSkinDecoupe SkinCommunDecoupe() {
  const TRessourceNommee& r = Ressource(KNomRessourceSkinCommun);
  // The stored skin must fit in this 1 MiB, since uncompress fails when the buffer is too small.
  // It then sets n to the real length.
  TOctets LFlux(1 << 20);
  uLongf n = LFlux.size();
  // The first 8 bytes are the wrapper's version and length, and the zlib stream follows them.
  EXPECT_EQ(uncompress(LFlux.data(), &n, r.Octets + 8, r.Taille - 8), Z_OK);
  LFlux.resize(n);
  TSkinDecoupe d;
  // Images holds the whole stream for a moment, because DebutImage walks through it to find where
  // the pictures end. Only then is it cut at LFin, and the rest becomes the text.
  d.Images = LFlux;
  // The picture count is at byte 7, after the version and the three flags.
  const size_t LFin = d.DebutImage(LireU32(LFlux, 7));
  d.Images.resize(LFin);
  d.Ini.assign(LFlux.begin() + LFin, LFlux.end());
  return d;
}

TModeleSkin LireSkinCommunRessource() {
  const TRessourceNommee& r = Ressource(KNomRessourceSkinCommun);
  return LireSkinCommun(r.Octets, r.Taille);
}

TEST(SkinCommun, ImagesDansLOrdre) {
  const TModeleSkin m = LireSkinCommunRessource();
  EXPECT_EQ(m.VersionEnveloppe, 3u);
  EXPECT_EQ(m.VersionFlux, 3u);
  // The console's skin stores no form picture, which is also what DebutImage relies on.
  for (const TImage32& f : m.ImagesFenetre) EXPECT_TRUE(f.Vide());
  struct TAttendue {
    const char16_t* Nom;
    int32_t Largeur, Hauteur;
    bool QuatriemeOctet;  // 32-bit bitmaps keep theirs
  };
  const TAttendue KAttendues[] = {{u"controls.bmp", 242, 120, false},
                                  {u"editbuttonmask.bmp", 54, 17, true},
                                  {u"Scroll.bmp", 93, 53, false},
                                  {u"hupdownmask.bmp", 31, 15, true},
                                  {u"ci_gauge.bmp", 39, 49, false}};
  ASSERT_EQ(m.Images.size(), 5u);
  for (size_t i = 0; i < 5; ++i) {
    const TImageSkin& LImage = m.Images[i];
    EXPECT_EQ(LImage.Nom, KAttendues[i].Nom);
    EXPECT_EQ(LImage.Image.Largeur, KAttendues[i].Largeur);
    EXPECT_EQ(LImage.Image.Hauteur, KAttendues[i].Hauteur);
    bool LQuatrieme = false;
    // True as soon as one pixel has a non-zero fourth byte. The 24-bit pictures must have none, or
    // the comparisons with KMagenta would fail.
    for (uint32_t p : LImage.Image.Pixels) LQuatrieme = LQuatrieme || (p >> 24) != 0;
    EXPECT_EQ(LQuatrieme, KAttendues[i].QuatriemeOctet) << VersUtf8(LImage.Nom);
  }
  // Comparing addresses shows that the search ignores case and returns the stored picture itself,
  // not a copy.
  EXPECT_EQ(m.Image(u"SCROLL.BMP"), &m.Images[2]);
}

TEST(SkinCommun, SectionsDuTexte) {
  const TModeleSkin m = LireSkinCommunRessource();
  EXPECT_EQ(m.NomSkin, u"KIVSKIN");
  EXPECT_EQ(*m.Valeur(u"VERSION", u"ver"), u"1");
  EXPECT_EQ(m.LargeurBordFenetre, 3);
  EXPECT_EQ(m.PoliceBulle.Nom, u"Arial");
  EXPECT_EQ(m.PoliceBulle.Hauteur, 14);
  EXPECT_EQ(*m.Valeur(u"SKINOBJECTS", u"count"), u"0");
  ASSERT_NE(m.Section(u"POPUPWINDOW"), nullptr);
  const TSectionIniSkin* LCouleurs = m.Section(u"SKINCOLORS");
  ASSERT_NE(LCouleurs, nullptr);
  for (const TCleIniSkin& c : LCouleurs->Cles)
    EXPECT_EQ(c.Valeur, EgalAsciiSansCasse(c.Nom, u"highlight") ? u"16776960" : u"0")
        << VersUtf8(c.Nom);
}

TEST(SkinCommun, SeizeControles) {
  const TModeleSkin m = LireSkinCommunRessource();
  // The name is the control's own, the kind says how it is read: "spinedit", "buttonedit" and
  // "buttoneditinterne" are all of kind "edit".
  struct TAttendu {
    const char16_t* Nom;
    const char16_t* Genre;
    bool Gras;
    bool Transparent;  // magenta in its thumbs or progress
  };
  const TAttendu KAttendus[] = {{u"button", u"button", false, false},
                                {u"listbox", u"listbox", true, false},
                                {u"combobox", u"combobox", true, false},
                                {u"spinedit", u"edit", true, false},
                                {u"buttonedit", u"edit", true, false},
                                {u"edit", u"edit", true, false},
                                {u"buttoneditinterne", u"edit", true, false},
                                {u"hscrollbar", u"scrollbar", false, true},
                                {u"vscrollbar", u"scrollbar", false, true},
                                {u"gauge", u"gauge", false, true},
                                {u"tab", u"tab", false, false},
                                {u"hupdown", u"updown", false, false},
                                {u"vupdown", u"updown", false, false},
                                {u"puce", u"puce", false, false},
                                {u"panel", u"panel", true, false},
                                {u"slider", u"slider", false, false}};
  ASSERT_EQ(m.Controles.size(), 16u);
  for (size_t i = 0; i < 16; ++i) {
    const TControleSkin& c = m.Controles[i];
    const TAttendu& a = KAttendus[i];
    SCOPED_TRACE(VersUtf8(a.Nom));
    EXPECT_EQ(c.Nom, a.Nom);
    EXPECT_EQ(c.Genre, a.Genre);
    // IndexSection must lead back to the section the control was read from, which has the
    // control's name.
    EXPECT_EQ(m.Sections[c.IndexSection].Nom, a.Nom);
    EXPECT_EQ(c.Police.Nom, u"Arial");
    EXPECT_EQ(c.Police.Hauteur, -11);
    EXPECT_EQ(c.Police.Style.Contient(fsBold), a.Gras);
    EXPECT_EQ(c.AvecCouleurTransparente, a.Transparent);
    if (a.Transparent) {
      // 16711935 is 0xFF00FF, magenta, which is the same in both byte orders since red and blue
      // are equal.
      EXPECT_EQ(c.CouleurTransparente, 16711935);
    }
    if (c.Genre == u"edit") {
      EXPECT_EQ(c.CouleursPolice[asDesactive], 10066329);
    }
  }
}

TEST(SkinCommun, LigneDuBouton) {
  const TModeleSkin m = LireSkinCommunRessource();
  const TControleSkin* b = m.Controle(u"BUTTON");
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(b->IndexImage, 0);
  // Left, top, right, bottom, with right and bottom just outside: 33 - 3 = 30 wide and 27 - 1 = 26
  // high. The other three looks have the same size, as the reader requires.
  EXPECT_EQ(b->Aspects[asNormal], (TRectSkin{3, 1, 33, 27}));
  EXPECT_EQ(b->Aspects[asActif], (TRectSkin{63, 1, 93, 27}));
  EXPECT_EQ(b->Aspects[asEnfonce], (TRectSkin{93, 1, 123, 27}));
  EXPECT_EQ(b->Aspects[asDesactive], (TRectSkin{33, 1, 63, 27}));
  // The anchors and the client rectangle are measured from the look's own corner, not from the
  // picture's, so one set of them serves the four looks.
  EXPECT_EQ(b->Ancrages[anHautGauche], (TPointSkin{8, 8}));
  EXPECT_EQ(b->Ancrages[anHautDroite], (TPointSkin{21, 8}));
  EXPECT_EQ(b->Ancrages[anBasGauche], (TPointSkin{8, 17}));
  EXPECT_EQ(b->Ancrages[anBasDroite], (TPointSkin{21, 17}));
  EXPECT_EQ(b->RectClient, (TRectSkin{7, 8, 22, 18}));
  EXPECT_EQ(b->CouleursPolice, (std::array<TColor, 4>{16777215, 16777215, 16777215, 7566195}));
  EXPECT_FALSE(b->MontrerFocus);
}

// The pictures are drawn where the text says: each look of a control has
// transparent (magenta) corners where it is rounded, and its own colours
// inside; a thumb drawn transparent has magenta corners too.
TEST(SkinCommun, DessinsALaPlaceDuTexte) {
  const TModeleSkin m = LireSkinCommunRessource();
  struct TCas {
    const char16_t* Controle;
    const char16_t* Rect;  // nullptr: every look of the control
  };
  for (const TCas& LCas : {TCas{u"button", nullptr}, TCas{u"hscrollbar", u"thumbrect"},
                           TCas{u"vscrollbar", u"activethumbrect"}, TCas{u"panel", nullptr}}) {
    const TControleSkin* c = m.Controle(LCas.Controle);
    ASSERT_NE(c, nullptr);
    // IndexImage chooses the picture, and the rectangles of the control are positions in that
    // picture.
    const TImage32& LImage = m.Images[size_t(c->IndexImage)].Image;
    std::vector<TRectSkin> LRects;
    if (LCas.Rect) {
      ASSERT_NE(c->Rect(LCas.Rect), nullptr);
      LRects.push_back(*c->Rect(LCas.Rect));
    } else {
      // A look the text doesn't give stays an empty rectangle and is passed over, as it has no
      // corners to test.
      for (const TRectSkin& r : c->Aspects)
        if (!(r == TRectSkin{})) LRects.push_back(r);
    }
    for (const TRectSkin& r : LRects) {
      SCOPED_TRACE(VersUtf8(LCas.Controle) + " " + std::to_string(r.Left) + "," +
                   std::to_string(r.Top));
      EXPECT_EQ(LImage.Pixel(r.Left, r.Top), KMagenta);
      // Right and bottom are just outside the rectangle, hence the - 1. For the normal button this
      // is pixel (32, 26).
      EXPECT_EQ(LImage.Pixel(r.Right - 1, r.Bottom - 1), KMagenta);
      // The middle of the normal button is (18, 14), which must be drawn in a colour other than
      // the transparent one.
      EXPECT_NE(LImage.Pixel((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2), KMagenta);
    }
  }
}

TEST(SkinCommun, TexteEnCRLF) {
  // Takes the text straight from the stored skin, before the reader has handled its line ends.
  const std::string LIni = SkinCommunDecoupe().Ini;
  ASSERT_GE(LIni.size(), 2u);
  EXPECT_EQ(LIni.substr(LIni.size() - 2), "\r\n");
  for (size_t i = 0; i < LIni.size(); ++i) {
    // The cast is needed because char may be signed: a byte above 0x7F would then be negative and
    // pass the test.
    ASSERT_LT(uint8_t(LIni[i]), 0x80) << i;
    if (LIni[i] == '\n') {
      ASSERT_EQ(LIni[i - 1], '\r') << i;
    }
    if (LIni[i] == '\r') {
      // If '\r' were the last character, this would read the NUL that std::string keeps after its
      // end, and fail as it should.
      ASSERT_EQ(LIni[i + 1], '\n') << i;
    }
  }
}

// The named pictures: the title-bar strips of six 18 x 18 pictures, the
// list's strips of six 15 x 15 and the shell's pictures, each with the magenta key in its corner
// and something drawn in every picture of a strip.
TEST(ImagesNommees, DessineesEtCompilees) {
  struct TCas {
    const char16_t* Nom;
    int32_t Largeur, Hauteur;
  };
  const TCas KCas[] = {{u"CroixPourFermetureFenetre", 108, 18},
                       {u"CroixPourFicheCours", 108, 18},
                       {u"Zorbelin", 108, 18},
                       {u"OutilsPourBandeauTitre", 108, 18},
                       {u"PhotoPourBandeauTitre", 108, 18},
                       {u"ContactPourBandeauTitre", 108, 18},
                       {u"PunaisePourBandeauTitre", 108, 18},
                       {u"AssistantSaisieAppreciation", 108, 18},
                       {u"PleinEcranPourBandeauTitre", 108, 18},
                       {u"OrdreChronologiquePourBandeauTitre", 108, 18},
                       {u"Btn3Points", 108, 18},
                       {u"BtnVide", 108, 18},
                       {u"TriCurseur", 11, 14},
                       {u"crayon", 16, 16},
                       {u"ClefPourListe", 90, 15},
                       {u"CrayonPourListe", 90, 15},
                       {u"PlusPourListe", 90, 15},
                       {u"PoubellePourListe", 90, 15},
                       {u"DeployerPourListe", 90, 15},
                       {u"BtnListeVide", 90, 15},
                       {u"CumulLight", 90, 15},
                       {u"CumulClair", 90, 15},
                       {u"CumulMoyen", 90, 15},
                       {u"CumulFonce", 90, 15},
                       {u"CumulSombre", 90, 15},
                       {u"CumulSans", 90, 15},
                       {u"CopierPourListe", 90, 15}};
  for (const TCas& LCas : KCas) {
    SCOPED_TRACE(VersUtf8(LCas.Nom));
    // Trouver gives null for an unknown name, so a missing picture is reported under the name in
    // the trace.
    const TRessourceNommee* r = TRessourcesNommees::Trouver(LCas.Nom);
    ASSERT_NE(r, nullptr);
    const TImagePixels32 LImage = LireBitmap32(r->Octets, r->Taille);
    ASSERT_EQ(LImage.Largeur, LCas.Largeur);
    ASSERT_EQ(LImage.Hauteur, LCas.Hauteur);
    EXPECT_EQ(LImage.Pixels[0], KMagenta);
    // A strip is recognised by its shape: 108 is 6 x 18 and 90 is 6 x 15. TriCurseur (11 x 14) and
    // crayon (16 x 16) don't fit, and count as one picture.
    const int32_t LCases = LCas.Largeur == 6 * LCas.Hauteur ? 6 : 1;
    // The width of one picture: 108 / 6 = 18 for a strip, the full width for a single picture.
    const int32_t LCote = LCas.Largeur / LCases;
    for (int32_t k = 0; k < LCases; ++k) {
      bool LDessine = false;
      // Looks over all the rows but only the columns of picture k, so that an empty picture isn't
      // hidden by a drawn neighbour.
      for (int32_t y = 0; y < LImage.Hauteur; ++y)
        for (int32_t x = k * LCote; x < (k + 1) * LCote; ++x)
          LDessine = LDessine || LImage.Pixels[size_t(y) * LImage.Largeur + x] != KMagenta;
      EXPECT_TRUE(LDessine) << "picture " << k;
    }
  }
}

// The list's buttons are drawn only in the recoloured colours of "Olive"
// (and magenta), so recolouring moves every pixel to the skin; the five
// levels are filled, in every state, lightest to darkest.
TEST(ImagesNommees, BoutonsDeListeDansLeJeuOlive) {
  const TJeuxCouleurs LOlive = JeuCouleursOlive();
  // Exchanges red and blue, since a pixel has red in the high byte. The lightest Olive tint,
  // 0xE5FFFE, becomes 0xFEFFE5.
  const auto Pixel = [](TColor c) {  // 0x00BBGGRR as a pixel
    return ((uint32_t(c) & 0xFF) << 16) | (uint32_t(c) & 0xFF00) | ((uint32_t(c) >> 16) & 0xFF);
  };
  std::vector<uint32_t> LPermis{KMagenta};
  // Goes through the flags as integers, so every value from fcLight to fcSombre must be a flag
  // that Couleur accepts.
  for (int f = fcLight; f <= fcSombre; ++f)
    LPermis.push_back(Pixel(LOlive.Couleur(TypeEnumFlagCouleurs(f))));
  const struct {
    const char16_t* Nom;
    TypeEnumFlagCouleurs Niveau;  // fcLegere: not a level
  } KBoutons[] = {{u"ClefPourListe", fcLegere},     {u"CrayonPourListe", fcLegere},
                  {u"PlusPourListe", fcLegere},     {u"PoubellePourListe", fcLegere},
                  {u"DeployerPourListe", fcLegere}, {u"BtnListeVide", fcLegere},
                  {u"CumulLight", fcLight},         {u"CumulClair", fcClaire},
                  {u"CumulMoyen", fcMoyen1},        {u"CumulFonce", fcFoncee},
                  {u"CumulSombre", fcSombre},       {u"CumulSans", fcLegere},
                  {u"CopierPourListe", fcLegere}};
  for (const auto& b : KBoutons) {
    SCOPED_TRACE(VersUtf8(b.Nom));
    const TRessourceNommee* r = TRessourcesNommees::Trouver(b.Nom);
    ASSERT_NE(r, nullptr);
    const TImagePixels32 LImage = LireBitmap32(r->Octets, r->Taille);
    for (size_t i = 0; i < LImage.Pixels.size(); ++i) {
      // The fourth byte is no part of the colour and is masked off before the comparison.
      const uint32_t p = LImage.Pixels[i] & 0x00FFFFFF;
      // An ASSERT, so that a picture in wrong colours gives one message and not one per pixel. The
      // message turns the index back into column and row.
      ASSERT_NE(std::find(LPermis.begin(), LPermis.end(), p), LPermis.end())
          << "pixel " << i % size_t(LImage.Largeur) << "," << i / size_t(LImage.Largeur) << " "
          << std::hex << p;
    }
    if (b.Niveau == fcLegere) continue;
    // Tests the centre of each of the six 15 x 15 states: row 7, column k * 15 + 7. For k = 2 in a
    // strip 90 wide the index is 630 + 37 = 667. Row 7 is the middle one, so the direction in
    // which rows are stored makes no difference.
    for (int32_t k = 0; k < 6; ++k)
      EXPECT_EQ(LImage.Pixels[size_t(7 * LImage.Largeur + k * 15 + 7)] & 0x00FFFFFF,
                Pixel(LOlive.Couleur(b.Niveau)))
          << "state " << k;
  }
}

// The INI text as people write it: LF line ends, blanks around '=' and
// commas, keys and sections in another case, comments, a key given twice
// (the first wins). The button reads the same.
TEST(SkinVariantes, TexteToujoursLu) {
  TSkinDecoupe d = SkinCommunDecoupe();
  std::string LIni;
  // Removes every '\r'. The replacements below are therefore written with '\n' alone, or they
  // would not be found.
  for (char c : d.Ini)
    if (c != '\r') LIni += c;
  // Replaces the first occurrence only. The ASSERT marks the test as failed if the text isn't
  // found, because the variant would otherwise be the unchanged skin and prove nothing. It leaves
  // the lambda, not the test.
  const auto Remplacer = [&LIni](const std::string& AAncien, const std::string& ANouveau) {
    const size_t p = LIni.find(AAncien);
    ASSERT_NE(p, std::string::npos) << AAncien;
    LIni.replace(p, AAncien.size(), ANouveau);
  };
  Remplacer("[button]\n", "; the push button\n[BUTTON]\n");
  // The second skinrect is a decoy: if the last one won, the normal look would be read as 0,0,1,1.
  Remplacer("skinrect=3,1,33,27", "SkinRect = 3, 1,33 ,27\nskinrect=0,0,1,1");
  Remplacer("clientrect=7,8,22,18", "  clientrect\t=\t7,8,22,18  ");
  d.Ini = LIni;
  // The two wrapped skins are separate temporaries that both live until the statement ends, so the
  // pointer stays valid during the call. Their sizes agree because the same bytes are compressed
  // in the same way.
  const TModeleSkin m = LireSkinCommun(Envelopper(d.Flux()).data(), Envelopper(d.Flux()).size());
  const TControleSkin* b = m.Controle(u"button");
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(b->Aspects[asNormal], (TRectSkin{3, 1, 33, 27}));
  EXPECT_EQ(b->RectClient, (TRectSkin{7, 8, 22, 18}));
}

// A stored skin whose form pictures are present (flag 0, a bitmap file
// each) keeps them apart from the active pictures.
TEST(SkinVariantes, ImagesDeFenetrePresentes) {
  const TSkinDecoupe d = SkinCommunDecoupe();
  const size_t LDebut = d.DebutImage(3), LFin = d.DebutImage(4);  // hupdownmask, 31 x 15
  // Bytes from the start of picture 3 to the start of picture 4 are one complete bitmap file, with
  // its header, which can be inserted as it is.
  const TOctets LBmp(d.Images.begin() + long(LDebut), d.Images.begin() + long(LFin));
  // Rebuilds the stream by hand: the version, then flag 0 and a bitmap, flag 1 alone, flag 0 and a
  // bitmap. The original flags (bytes 4 to 6) are dropped, and the rest is taken from byte 7, the
  // picture count.
  TOctets f(d.Images.begin(), d.Images.begin() + 4);
  f.push_back(0);
  f.insert(f.end(), LBmp.begin(), LBmp.end());
  f.push_back(1);
  f.push_back(0);
  f.insert(f.end(), LBmp.begin(), LBmp.end());
  f.insert(f.end(), d.Images.begin() + 7, d.Images.end());
  f.insert(f.end(), d.Ini.begin(), d.Ini.end());
  // Goes straight to the reader of the stored skin, without the compressed wrapper.
  const TModeleSkin m = LireFluxSkin(f.data(), f.size());
  EXPECT_EQ(m.ImagesFenetre[0].Largeur, 31);
  // Flag 1 means no picture, and must leave its place empty without shifting the third picture
  // into it.
  EXPECT_TRUE(m.ImagesFenetre[1].Vide());
  EXPECT_EQ(m.ImagesFenetre[2].Hauteur, 15);
  EXPECT_EQ(m.Images.size(), 5u);
  EXPECT_EQ(m.Controles.size(), 16u);
}

// --- Damaged skins ---------------------------------------------------------

struct TCasAlteration {
  const char* Nom;
  // Changes the split skin in place, before it is joined and compressed again.
  std::function<void(TSkinDecoupe&)> Alterer;
  const char* Motif;  // a part of the refusal's message
};
// GoogleTest finds this overload by the type's namespace and prints the case by its name in place
// of its raw bytes.
void PrintTo(const TCasAlteration& ACas, std::ostream* AFlux) {
  *AFlux << ACas.Nom;
}

// Changes the first occurrence only, so AAncien must contain enough of its surroundings to point
// to the right section. If it isn't found the test fails, and a case can't go on silently without
// its damage.
void RemplacerIni(TSkinDecoupe& d, const std::string& AAncien, const std::string& ANouveau) {
  const size_t p = d.Ini.find(AAncien);
  ASSERT_NE(p, std::string::npos) << AAncien;
  d.Ini.replace(p, AAncien.size(), ANouveau);
}

class SkinEndommage : public ::testing::TestWithParam<TCasAlteration> {};

// The stored skin spoiled one way, wrapped again: refused, for its reason.
TEST_P(SkinEndommage, Refuse) {
  // Each case starts from a newly read skin, so no damage carries over to the next.
  TSkinDecoupe d = SkinCommunDecoupe();
  GetParam().Alterer(d);
  const TOctets LOctets = Envelopper(d.Flux());
  // Only EReadError counts as a refusal. Another exception isn't caught here and GoogleTest
  // reports it as a failure.
  try {
    LireSkinCommun(LOctets.data(), LOctets.size());
    ADD_FAILURE() << "read";
  } catch (const EReadError& e) {
    // The message must name the expected reason. A skin refused by a different check would
    // otherwise hide that the intended one no longer works.
    EXPECT_NE(std::string(e.what()).find(GetParam().Motif), std::string::npos) << e.what();
  }
}

// The strings are captured by copy because the lambda runs long after this function has returned.
// They are std::string, so they can hold a NUL. ANom and AMotif remain plain pointers and need
// literals.
TCasAlteration Ini(const char* ANom, std::string AAncien, std::string ANouveau,
                   const char* AMotif) {
  return {ANom, [=](TSkinDecoupe& d) { RemplacerIni(d, AAncien, ANouveau); }, AMotif};
}
// The length is a function because some cuts depend on where a picture starts, which is known only
// once the skin has been read.
TCasAlteration Tronque(const char* ANom, std::function<size_t(const TSkinDecoupe&)> ALongueur,
                       const char* AMotif) {
  return {ANom,
          [=](TSkinDecoupe& d) {
            // The length is computed on the whole skin before the cut. The text must then go too,
            // or its bytes would follow the cut and be taken for the missing ones.
            d.Images.resize(ALongueur(d));
            d.Ini.clear();
          },
          AMotif};
}

// Offsets in the stored skin: 0 version, 4 to 6 flags, 7 picture count, 11 first bitmap. In a
// bitmap file: 2 file size, 18 width, 22 height, 28 bits per pixel. With a count of 6 the reader
// takes the start of the text for picture 5; with 4 it takes the last bitmap for text, hence the
// "non ASCII" refusal.
INSTANTIATE_TEST_SUITE_P(
    Flux, SkinEndommage,
    ::testing::Values(
        TCasAlteration{"Version", [](auto& d) { EcrireU32(d.Images, 0, 4); }, "version du skin 4"},
        TCasAlteration{"IndicateurImage", [](auto& d) { d.Images[5] = 2; }, "indicateur d'image 2"},
        TCasAlteration{"ImageDeFenetreAnnonceeAbsente", [](auto& d) { d.Images[4] = 0; },
                       "image de fenêtre"},
        TCasAlteration{"NombreImagesEnorme", [](auto& d) { EcrireU32(d.Images, 7, 0xFFFFFFFFu); },
                       "nombre d'images"},
        TCasAlteration{"NombreImagesAuDelaDesOctets",
                       [](auto& d) {
                         // Leaves 100 bytes after the count, too few for the two pictures then
                         // announced, so the count itself is refused before any bitmap is read.
                         d.Images.resize(11 + 100);
                         d.Ini.clear();
                         EcrireU32(d.Images, 7, 2);
                       },
                       "nombre d'images 2"},
        TCasAlteration{"UneImageDePlus", [](auto& d) { EcrireU32(d.Images, 7, 6); }, "image 5"},
        TCasAlteration{"UneImageDeMoins", [](auto& d) { EcrireU32(d.Images, 7, 4); }, "non ASCII"},
        TCasAlteration{
            "TailleBitmapAuDela",
            [](auto& d) { EcrireU32(d.Images, 11 + 2, uint32_t(d.Images.size() + d.Ini.size())); },
            "au-delà des données"},
        TCasAlteration{"TailleBitmapPetite", [](auto& d) { EcrireU32(d.Images, 11 + 2, 20); },
                       "trop petite"},
        TCasAlteration{"SignatureBitmap", [](auto& d) { d.Images[d.DebutImage(2) + 1] = 'X'; },
                       "image 2 : signature absente"},
        TCasAlteration{"ProfondeurBitmap", [](auto& d) { d.Images[d.DebutImage(1) + 28] = 16; },
                       "image 1 : Image bitmap invalide"},
        TCasAlteration{"LignesBitmapAuDelaDeSaTaille",
                       [](auto& d) { EcrireU32(d.Images, d.DebutImage(4) + 22, 60); }, "image 4"},
        TCasAlteration{"BitmapTropGrand",
                       [](auto& d) {
                         // 5000 x 1 is fewer pixels than the 242 x 120 it replaces, so the width
                         // alone goes too far. The file size at byte 2 is left as it was.
                         const size_t p = d.DebutImage(0);
                         EcrireU32(d.Images, p + 18, 5000);
                         EcrireU32(d.Images, p + 22, 1);
                       },
                       "image 0"},
        Tronque(
            "TronqueDansLaVersion", [](auto&) { return size_t(2); }, "version du skin tronqué"),
        Tronque(
            "TronqueDansLesIndicateurs", [](auto&) { return size_t(5); },
            "indicateur d'image tronqué"),
        Tronque(
            "TronqueDansLeNombre", [](auto&) { return size_t(9); }, "nombre d'images tronqué"),
        Tronque(
            "TronqueDansUnEnTete", [](auto& d) { return d.DebutImage(1) + 30; },
            "image 1 : en-tête tronqué"),
        Tronque(
            "TronqueDansLesPixels", [](auto& d) { return d.DebutImage(2) + 600; },
            "image 2 : taille"),
        Tronque(
            "SansTexte", [](auto& d) { return d.Images.size(); }, "[PICTURES] absente")),
    [](const auto& AInfo) { return std::string(AInfo.param.Nom); });

// The searched texts keep their "\r\n" and often the line before, so that they hit the intended
// section: "pictureindex=0" alone occurs in several. Many values go just past a limit: 94 - 63 =
// 31 where the normal look is 30 wide, a client bottom of 27 in a look 26 high, the colour
// 16777216, one more than 0xFFFFFF. OctetNul gives its length, 5, since the literal would
// otherwise end at the NUL.
INSTANTIATE_TEST_SUITE_P(
    Texte, SkinEndommage,
    ::testing::Values(
        Ini("NombreImagesDuTexte", "[PICTURES]\r\ncount=5", "[PICTURES]\r\ncount=4",
            "[PICTURES] count"),
        Ini("NomImageAbsent", "picture3=hupdownmask.bmp\r\n", "", "picture3 absente"),
        Ini("OctetNonAscii", "skinname=KIVSKIN", "skinname=KIV\xE9SKIN", "non ASCII"),
        Ini("OctetNul", "ver=1", std::string("ver=\0", 5), "non ASCII"),
        Ini("SectionMalFermee", "[SKINOBJECTS]", "[SKINOBJECTS", "section mal fermée"),
        Ini("SansControles", "[SKINCONTROLS]", "[AUTRES]", "[SKINCONTROLS] absente"),
        Ini("NombreControlesAuDelaDesCles", "count=16\r\ncontrol0", "count=99999\r\ncontrol0",
            "[SKINCONTROLS] count"),
        Ini("NombreControlesNegatif", "count=16\r\ncontrol0", "count=-1\r\ncontrol0",
            "[SKINCONTROLS] count"),
        Ini("ControleSansSection", "control15=slider", "control15=glissiere",
            "control15 nomme une section absente"),
        Ini("ControleDeuxFois", "control15=slider", "control15=button",
            "control15 nomme un contrôle déjà décrit"),
        Ini("SansGenre", "[puce]\r\ntype=puce\r\n", "[puce]\r\n", "[puce] type absente"),
        Ini("SansImage", "type=button\r\npictureindex=0\r\n", "type=button\r\n",
            "[button] pictureindex absente"),
        Ini("ImageHorsListe", "type=button\r\npictureindex=0", "type=button\r\npictureindex=5",
            "[button] pictureindex incorrecte"),
        Ini("ImageNonNumerique", "type=button\r\npictureindex=0", "type=button\r\npictureindex=0x",
            "[button] pictureindex incorrecte"),
        Ini("EntierDebordant", "type=button\r\npictureindex=0",
            "type=button\r\npictureindex=4294967296", "[button] pictureindex incorrecte"),
        Ini("AspectNormalAbsent", "skinrect=3,1,33,27\r\n", "",
            "[button] skinrect hors de l'image"),
        Ini("AspectNormalHorsImage", "skinrect=3,1,33,27", "skinrect=220,1,250,27",
            "[button] skinrect"),
        Ini("AspectNormalNegatif", "skinrect=3,1,33,27", "skinrect=-1,1,29,27",
            "[button] skinrect"),
        Ini("AspectNormalInverse", "skinrect=3,1,33,27", "skinrect=33,1,3,27", "[button] skinrect"),
        Ini("RectangleATroisValeurs", "skinrect=3,1,33,27", "skinrect=3,1,33",
            "[button] skinrect n'est pas"),
        Ini("RectangleACinqValeurs", "skinrect=3,1,33,27", "skinrect=3,1,33,27,4",
            "[button] skinrect n'est pas"),
        Ini("AspectActifAutreTaille", "activeskinrect=63,1,93,27", "activeskinrect=63,1,94,27",
            "[button] activeskinrect"),
        Ini("AspectDesactiveHorsImage", "disabledskinrect=33,1,63,27",
            "disabledskinrect=33,100,63,126", "[button] disabledskinrect"),
        Ini("AncrageHorsAspect", "rightbottompoint=21,17", "rightbottompoint=31,17",
            "rightbottompoint hors"),
        Ini("AncrageNonPoint", "lefttoppoint=8,8", "lefttoppoint=8",
            "lefttoppoint n'est pas un point"),
        Ini("ClientHorsAspect", "clientrect=7,8,22,18", "clientrect=7,8,22,27",
            "[button] clientrect hors"),
        Ini("AutreRectHorsImage", "thumbrect=48,0,66,17", "thumbrect=88,0,106,17",
            "[hscrollbar] thumbrect hors"),
        Ini("CouleurHorsPlage", "disabledfontcolor=7566195", "disabledfontcolor=16777216",
            "[button] disabledfontcolor incorrecte"),
        Ini("StylePolice", "[listbox]\r\ntype=listbox\r\npictureindex=0\r\n",
            "[listbox]\r\ntype=listbox\r\npictureindex=0\r\nfontstyle=bold,gras\r\n",
            "[listbox] fontstyle"),
        Ini("NomPoliceVide", "[tab]\r\ntype=tab\r\npictureindex=0\r\n",
            "[tab]\r\ntype=tab\r\npictureindex=0\r\nfontname=\r\n", "[tab] fontname vide"),
        TCasAlteration{"TropDeSections",
                       [](auto& d) {
                         // The skin already has sections of its own, so adding as many as the
                         // limit allows is sure to exceed it.
                         for (size_t i = 0; i < KNombreMaxSectionsSkin; ++i)
                           d.Ini += "[s" + std::to_string(i) + "]\r\n";
                       },
                       "trop de sections"},
        TCasAlteration{"TropDeCles",
                       [](auto& d) {
                         // Text added at the end belongs to the last section, [slider], which is
                         // why the message names it. The keys all differ, so none can be dropped
                         // as a repetition.
                         for (size_t i = 0; i < KNombreMaxClesSectionSkin; ++i)
                           d.Ini += "k" + std::to_string(i) + "=0\r\n";
                       },
                       "trop de clés dans [slider]"},
        Ini("FocusNiBoolNiEntier", "showfocus=0\r\n\r\n[listbox]", "showfocus=2\r\n\r\n[listbox]",
            "[button] showfocus")),
    [](const auto& AInfo) { return std::string(AInfo.param.Nom); });

// The wrapper spoiled one way: refused before the stored skin is read.
struct TCasEnveloppe {
  const char* Nom;
  // Works on the wrapped bytes themselves, unlike TCasAlteration, whose changes are made before
  // compression.
  std::function<void(TOctets&)> Alterer;
  const char* Motif;
};
void PrintTo(const TCasEnveloppe& ACas, std::ostream* AFlux) {
  *AFlux << ACas.Nom;
}

class EnveloppeEndommagee : public ::testing::TestWithParam<TCasEnveloppe> {};

TEST_P(EnveloppeEndommagee, Refusee) {
  const TRessourceNommee& r = Ressource(KNomRessourceSkinCommun);
  // A copy, because the resource is shared by all the tests and must stay intact.
  TOctets o(r.Octets, r.Octets + r.Taille);
  GetParam().Alterer(o);
  try {
    LireSkinCommun(o.data(), o.size());
    ADD_FAILURE() << "read";
  } catch (const EReadError& e) {
    // As for the stored skin, the reason is checked as well as the refusal.
    EXPECT_NE(std::string(e.what()).find(GetParam().Motif), std::string::npos) << e.what();
  }
}

// Offsets in the wrapper: 0 version, 4 compressed length, 8 zlib stream. The length must match the
// remaining bytes exactly, so one too many is refused like one too few. The last bytes of a zlib
// stream are its checksum, so changing the final one leaves the data readable but the sum wrong.
// The oversized case uses zeros, which compress to very little, and exceeds the limit by one byte.
INSTANTIATE_TEST_SUITE_P(
    Alterations, EnveloppeEndommagee,
    ::testing::Values(
        TCasEnveloppe{"Vide", [](auto& o) { o.clear(); }, "version de l'enveloppe tronqué"},
        TCasEnveloppe{"SansLongueur", [](auto& o) { o.resize(6); },
                      "longueur du flux compressé tronqué"},
        TCasEnveloppe{"Version", [](auto& o) { EcrireU32(o, 0, 2); }, "version de l'enveloppe 2"},
        TCasEnveloppe{"LongueurAuDelaDesOctets",
                      [](auto& o) { EcrireU32(o, 4, LireU32(o, 4) + 1); },
                      "longueur du flux compressé"},
        TCasEnveloppe{"LongueurEnorme", [](auto& o) { EcrireU32(o, 4, 0xFFFFFFFFu); },
                      "longueur du flux compressé"},
        TCasEnveloppe{"OctetsApresLeFlux", [](auto& o) { o.push_back(0); },
                      "longueur du flux compressé"},
        TCasEnveloppe{"FluxTronque",
                      [](auto& o) {
                        // The stream is shortened first and the length then rewritten to match.
                        // Without the second step the length check would refuse it, and the
                        // decompression would not be tested.
                        o.resize(o.size() - 100);
                        EcrireU32(o, 4, uint32_t(o.size() - 8));
                      },
                      "flux compressé tronqué"},
        TCasEnveloppe{"FluxAltere", [](auto& o) { o[o.size() / 2] ^= 0x5A; }, "flux compressé"},
        TCasEnveloppe{"SommeDeControle", [](auto& o) { o.back() ^= 1; }, "flux compressé invalide"},
        TCasEnveloppe{"DonneesApresLeFluxZlib",
                      [](auto& o) {
                        // The three extra bytes are counted in the new length, so only the end of
                        // the zlib stream itself can show that they don't belong to it.
                        o.insert(o.end(), {1, 2, 3});
                        EcrireU32(o, 4, uint32_t(o.size() - 8));
                      },
                      "octets après le flux compressé"},
        TCasEnveloppe{"FluxDecompresseTropGrand",
                      [](auto& o) { o = Envelopper(TOctets(KTailleMaxFluxSkin + 1, 0)); },
                      "flux décompressé trop grand"}),
    [](const auto& AInfo) { return std::string(AInfo.param.Nom); });

}  // namespace
}  // namespace tessaron
