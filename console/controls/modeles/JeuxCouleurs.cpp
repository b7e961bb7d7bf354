/*
 * Builds colour sets from a constant table and pairs two of them up for the recolouring engine.
 * JeuCouleursDeclare is the one reader of the table: the functions for fixed roles call it with a
 * row number, and it converts the tints and loads the name anew on each call. PreparerRecoloration
 * then reads source and target through Couleur, flag by flag, so a tint is always matched with the
 * one of the same role. Sets are returned by value, so changing one leaves the table as it was.
 */
#include "console/controls/modeles/JeuxCouleurs.h"

#include "console/controls/modeles/BitmapChangeColor.h"
#include "console/controls/modeles/UtilitairesCouleur.h"
#include "foundation/noyau/ChainesRessources.h"
#include "foundation/noyau/ComparaisonLocale.h"
#include "foundation/noyau/Exceptions.h"
#include "foundation/noyau/Ressources.h"

namespace tessaron {

namespace {

TS_RESOURCESTRING(RS_JeuCouleursSouris, u"Souris");
TS_RESOURCESTRING(RS_JeuCouleursArdoise, u"Ardoise");
TS_RESOURCESTRING(RS_JeuCouleursTomette, u"Tomette");
TS_RESOURCESTRING(RS_JeuCouleursOlive, u"Olive");
TS_RESOURCESTRING(RS_JeuCouleursCaramel, u"Caramel");
TS_RESOURCESTRING(RS_JeuCouleursIris, u"Iris");
TS_RESOURCESTRING(RS_JeuCouleursMenthe, u"Menthe");
TS_RESOURCESTRING(RS_JeuCouleursGivre, u"Givré");
TS_RESOURCESTRING(RS_JeuCouleursViolette, u"Violette");
TS_RESOURCESTRING(RS_JeuCouleursChocolat, u"Chocolat");
TS_RESOURCESTRING(RS_JeuCouleursNoisette, u"Noisette");
TS_RESOURCESTRING(RS_JeuCouleursAmande, u"Amande");
TS_RESOURCESTRING(RS_JeuCouleursBonbon, u"Bonbon");
TS_RESOURCESTRING(RS_JeuCouleursMauve, u"Mauve");
TS_RESOURCESTRING(RS_JeuCouleursBleuet, u"Bleuet");
TS_RESOURCESTRING(RS_JeuCouleursMandarine, u"Mandarine");
TS_RESOURCESTRING(RS_JeuCouleursPrairie, u"Prairie");
TS_RESOURCESTRING(RS_JeuCouleursFraise, u"Fraise");
TS_RESOURCESTRING(RS_JeuCouleursChamois, u"Chamois");
TS_RESOURCESTRING(RS_JeuCouleursBanquise, u"Banquise");
TS_RESOURCESTRING(RS_JeuCouleursAzur, u"Azur");

// One declared set: its name (nil for "Dauphin", a fixed text) and its eight
// tints as red-green-blue, in the order of the record's fields.
struct TJeuDeclare {
  // The address of the resource, not its text, so the table can be a compile-time constant and the
  // text is fetched only when a set is built.
  const TChaineRessource* Nom;
  // Positions differ from the flags' values after the second tint: position 2 is CouleurLegere2,
  // which has no flag, so fcClaire (2) is found at position 3.
  uint32_t Rvb[8];
};

// clang-format off
constexpr TJeuDeclare KJeux[KNombreJeuxCouleurs] = {
    {&RS_JeuCouleursSouris, {0xF5F5F5, 0xF0F0F0, 0xE5E5E5, 0xC7C7C7, 0xB3B3B3, 0x999999, 0x737373, 0x4D4D4D}},
    {nullptr, {0xF7F9FC, 0xECF0F6, 0xE1E6ED, 0xD4DDE8, 0xB1BEC9, 0x94A6B6, 0x6E7F8D, 0x4F6475}},
    {&RS_JeuCouleursArdoise, {0xF1F0FF, 0xE8E7F3, 0xDCDAF2, 0xC5C3D6, 0xADABBB, 0x9593A4, 0x6D6B82, 0x514F60}},
    {&RS_JeuCouleursTomette, {0xFFF4F2, 0xFFE9E5, 0xF2D3CE, 0xE5BDB8, 0xD9968D, 0xBF6B60, 0x994136, 0x73271D}},
    {&RS_JeuCouleursOlive, {0xFEFFE5, 0xFEFFD9, 0xF1F2C2, 0xD6D98D, 0xC9CC66, 0xAFB33E, 0x898C1C, 0x63660A}},
    {&RS_JeuCouleursCaramel, {0xFFF9F2, 0xFFF3E5, 0xFFE7CC, 0xFFC68C, 0xFFB266, 0xF2973D, 0xBF6913, 0x994C00}},
    {&RS_JeuCouleursIris, {0xF2F4FF, 0xE5E9FF, 0xD9DDFA, 0xB6BDF2, 0x919DF2, 0x707BCC, 0x4754B3, 0x2A368C}},
    {&RS_JeuCouleursMenthe, {0xF2FFF5, 0xE5FFEB, 0xCEF2D5, 0xB8E5C1, 0x98D9A5, 0x69BF7A, 0x3D9950, 0x227332}},
    {&RS_JeuCouleursGivre, {0xF2FCFF, 0xE5F9FF, 0xCEEAF2, 0xACDAE5, 0x82C7D9, 0x56AABF, 0x2E8499, 0x176073}},
    {&RS_JeuCouleursViolette, {0xFAF2FF, 0xF5E5FF, 0xECD8F9, 0xD4B8E5, 0xCBA1E5, 0xA970CC, 0x8D50B3, 0x5D2680}},
    {&RS_JeuCouleursChocolat, {0xFFF8F2, 0xFFF1E5, 0xF2DFCE, 0xE5BDA1, 0xD7A47F, 0xBF8256, 0x995B2E, 0x733D17}},
    {&RS_JeuCouleursNoisette, {0xFFF7E5, 0xF3EBDA, 0xE5DBC3, 0xCCBA8F, 0xC8AE71, 0xA68A4B, 0x7E611C, 0x644601}},
    {&RS_JeuCouleursAmande, {0xFBFFF2, 0xEFF3E7, 0xDFE5CF, 0xC6D1AA, 0xB8CC8C, 0x92A663, 0x687D36, 0x4B6411}},
    {&RS_JeuCouleursBonbon, {0xFFF2F9, 0xFFE6F4, 0xF2CEE0, 0xFBB2D7, 0xFB93C8, 0xF163AB, 0xDE2C85, 0xCC0066}},
    {&RS_JeuCouleursMauve, {0xFFF2FF, 0xFFE6FF, 0xEFCDEF, 0xDEA1DF, 0xD583D6, 0xBE60BF, 0xA11FA4, 0x850287}},
    {&RS_JeuCouleursBleuet, {0xF2F6FF, 0xE4EBFD, 0xC6D5FC, 0x9EB8FC, 0x80A3FE, 0x4377FB, 0x054BFC, 0x003B99}},
    {&RS_JeuCouleursMandarine, {0xFFF5ED, 0xFFF1E5, 0xFCDEC8, 0xFBC7A1, 0xFEB680, 0xFD9243, 0xEE6602, 0xCC4400}},
    {&RS_JeuCouleursPrairie, {0xE5FFE5, 0xD9FFD9, 0xC8EFC8, 0x8CD88C, 0x6DD06D, 0x36A836, 0x177317, 0x015901}},
    {&RS_JeuCouleursFraise, {0xFFF2F2, 0xFFE6E6, 0xF2DADA, 0xF2AAAA, 0xFA9999, 0xE75555, 0xCC2525, 0x990808}},
    {&RS_JeuCouleursChamois, {0xFAFBEE, 0xF2F3E7, 0xEDEED7, 0xD6D7B2, 0xC8CA99, 0xB3B57C, 0x969861, 0x7C7E51}},
    {&RS_JeuCouleursBanquise, {0xE5F7FF, 0xDAEBF3, 0xCEE7F2, 0xA3CFE3, 0x7AC1E2, 0x4FB4E3, 0x2585B1, 0x0279B0}},
    {&RS_JeuCouleursAzur, {0xE6F2FF, 0xD6E3F3, 0xC2D8F3, 0xA1C1E6, 0x73A8E6, 0x3F85D4, 0x2073D3, 0x0063D4}},
};
// clang-format on

constexpr int32_t KSouris = 0;
// These are row positions in KJeux, as are the numbers in KOrdreAjoutJeuxCouleurs. Inserting or
// moving a row means updating both, or a role silently gets another set's colours.
constexpr int32_t KOlive = 4;
constexpr int32_t KCaramel = 5;
constexpr int32_t KViolette = 9;

// Every tint of the table passes through here, which lets the table stay in red-green-blue
// notation whatever order TColor uses.
TColor DepuisRvb(uint32_t ARvb) {
  return TUtilitairesCouleur::GetRGB(static_cast<TColor>(ARvb));
}

}  // namespace

TColor TJeuxCouleurs::Couleur(TypeEnumFlagCouleurs AFlag) const {
  switch (AFlag) {
    case fcLight:
      return CouleurLight;
    case fcLegere:
      return CouleurLegere;
    case fcClaire:
      return CouleurClaire;
    case fcMoyen1:
      return CouleurMoyen1;
    case fcMoyen2:
      return CouleurMoyen2;
    case fcFoncee:
      return CouleurFoncee;
    case fcSombre:
      return CouleurSombre;
  }
  // Reached only by a value cast from outside the seven flags, which the enum's byte can hold.
  // Without a default case, the compiler can still warn about a flag added but not handled.
  throw ERangeError(Charger(RS_ErreurIntervalle));
}

// CouleurLegere2 and Nom are not looked at, so a set with only those filled still counts as empty.
// A default-built record answers true, and so does a set whose seven tints are really 0.
bool TJeuxCouleurs::SansCouleurs() const {
  return CouleurLight == 0 && CouleurLegere == 0 && CouleurClaire == 0 && CouleurMoyen1 == 0 &&
         CouleurMoyen2 == 0 && CouleurFoncee == 0 && CouleurSombre == 0;
}

TJeuxCouleurs JeuCouleursDeclare(int32_t ANumero) {
  // Checked before the table is indexed; 22 is already refused, since rows run from 0 to 21.
  if (ANumero < 0 || ANumero >= KNombreJeuxCouleurs)
    throw ERangeError(Charger(RS_ErreurIntervalle));
  const TJeuDeclare& d = KJeux[ANumero];
  TJeuxCouleurs r;
  r.CouleurLight = DepuisRvb(d.Rvb[0]);
  r.CouleurLegere = DepuisRvb(d.Rvb[1]);
  r.CouleurLegere2 = DepuisRvb(d.Rvb[2]);
  r.CouleurClaire = DepuisRvb(d.Rvb[3]);
  r.CouleurMoyen1 = DepuisRvb(d.Rvb[4]);
  r.CouleurMoyen2 = DepuisRvb(d.Rvb[5]);
  r.CouleurFoncee = DepuisRvb(d.Rvb[6]);
  r.CouleurSombre = DepuisRvb(d.Rvb[7]);
  // A null Nom marks the one set whose name is not a resource; dereferencing it without this test
  // would be undefined.
  r.Nom = d.Nom ? Charger(*d.Nom) : UString(u"Dauphin");
  return r;
}

TJeuxCouleurs JeuCouleursViolette() {
  return JeuCouleursDeclare(KViolette);
}

TJeuxCouleurs JeuCouleursSouris() {
  return JeuCouleursDeclare(KSouris);
}
TJeuxCouleurs JeuCouleursOlive() {
  return JeuCouleursDeclare(KOlive);
}
TJeuxCouleurs JeuCouleursCaramel() {
  return JeuCouleursDeclare(KCaramel);
}

void PreparerRecoloration(TBitmapChangeColor& AMoteur, const TJeuxCouleurs& ASource,
                          const TJeuxCouleurs& ACible) {
  // Only the target decides: going to "Souris", whose darkest tint is 4D4D4D, greys are
  // recoloured; going to "Olive", with 63660A, they are ignored.
  AMoteur.SetIgnoreNiveauxGris(!TUtilitairesCouleur::EstUnNiveauDeGris(ACible.CouleurSombre));
  for (TypeEnumFlagCouleurs f : KOrdrePairesRecoloration)
    AMoteur.AjouterCouleursEnCorrespondance(ASource.Couleur(f), ACible.Couleur(f));
}

// Names alone count, so two sets with the same name and different colours are equivalent for
// sorting, though operator== tells them apart.
int32_t TComparerJeuxCouleurs::Compare(const TJeuxCouleurs& A, const TJeuxCouleurs& B) const {
  return ComparerSelonLocale(A.Nom, B.Nom, 0);
}

}  // namespace tessaron
