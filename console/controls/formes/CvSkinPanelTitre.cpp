/*
 * Dresses title bars from the skin: button pictures from a name table, then colours and font
 * according to the look in force. AvantPeinture requests the skin, whose handler calls the virtual
 * InitSkinData, so the subclass version runs and calls the base one first for the pictures.
 * SetTypeTitre and SetActive store the new look and rerun the same method when a skin is held.
 */
#include "console/controls/formes/CvSkinPanelTitre.h"

#include "console/controls/dessin/Graphiques.h"
#include "console/controls/formes/CvFlatBoutonImage.h"
#include "console/controls/skin/CvbsSkinData.h"

namespace tessaron {

namespace {

// The buttons whose pictures the skin holds, with their names.
struct TImageBoutonSkin {
  // Each button appears once in the table, as the search stops at the first match.
  TBoutonTitre Bouton;
  const char16_t* Nom;
};
constexpr TImageBoutonSkin KImagesBoutonsSkin[] = {
    {btAide, u"Zorbelin"},
    {btFermer, u"CroixPourFermetureFenetre"},
    {btConfiguration, u"OutilsPourBandeauTitre"},
    {btPleinEcran, u"PleinEcranPourBandeauTitre"},
    {btContact, u"ContactPourBandeauTitre"},
    {btPhoto, u"PhotoPourBandeauTitre"},
    {btPunaise, u"PunaisePourBandeauTitre"},
    {btAssistant, u"AssistantSaisieAppreciation"},
};

}  // namespace

TCvSkinCustomPanelTitre::TCvSkinCustomPanelTitre(QWidget* AParent)
    : TCvCustomPanelTitre(AParent), TSkinnableDelegue(this) {
  CvSkinInformations().SetOnInitialiseSkinData(
      [this](TCvbsSkinData* ASkinData) { InitSkinData(ASkinData); });
  // The title keeps its own radius and corner settings instead of taking the parent's.
  SetParentRayonCourbure(false);
  SetParentCoinsArrondis(false);
}

bool TCvSkinCustomPanelTitre::ChercherInterface(const TGUID& AGuid, void** ASortie) {
  if (AGuid == ISkinnable::IID) {
    *ASortie = static_cast<ISkinnable*>(this);
    return true;
  }
  return TCvCustomPanelTitre::ChercherInterface(AGuid, ASortie);
}

void TCvSkinCustomPanelTitre::AvantPeinture() {
  CvSkinInformations().InitSiNecessaire();
}

// A listed button never falls back to the base: without a button or a skin nothing happens, and if
// btFermer's picture is absent from the skin, its present picture and size stay. A button outside
// the table goes to the base class.
void TCvSkinCustomPanelTitre::ChargerImageBouton(TBoutonTitre AQuel) {
  for (const TImageBoutonSkin& i : KImagesBoutonsSkin) {
    if (i.Bouton != AQuel) continue;
    TCvFlatBoutonImage* b = Bouton(AQuel);
    TCvbsSkinData* LSkin = CvSkinInformations().GetCvSkinData();
    if (b == nullptr || LSkin == nullptr) return;
    if (const TBitmap* LImage = LSkin->GetImage(i.Nom)) {
      b->AffecterImage(LImage);
      b->resize(18, 18);
    }
    return;
  }
  TCvCustomPanelTitre::ChargerImageBouton(AQuel);
}

// The pictures come from the skin held by CvSkinInformations(), not from the argument, so that
// skin must already be set when this runs.
void TCvSkinCustomPanelTitre::InitSkinData(TCvbsSkinData*) {
  for (const TImageBoutonSkin& i : KImagesBoutonsSkin) ChargerImageBouton(i.Bouton);
}

void TCvSkinCustomPanelTitre::CopierPolice(const TFont& ASource, bool ACouleur, bool AStyle) {
  TFont& f = Font();
  f.Name = ASource.Name;
  f.SetHeight(ASource.Height());
  if (ACouleur) f.Color = ASource.Color;
  if (AStyle) f.Style = ASource.Style;
  // Name and height change the text's extent, so the title is laid out again before the repaint is
  // requested.
  ArrangerTitre();
  update();
}

void TCvSkinPanelTitre::SetTypeTitre(EnumTypeTitre AValeur) {
  FTypeTitre = AValeur;
  // Without a skin the type is just stored, and InitSkinData uses it when one is applied.
  if (TCvbsSkinData* LSkin = CvSkinInformations().GetCvSkinData()) InitSkinData(LSkin);
}

void TCvSkinPanelTitre::InitSkinData(TCvbsSkinData* ASkinData) {
  TCvSkinCustomPanelTitre::InitSkinData(ASkinData);
  const TJeuxCouleurs& j = ASkinData->SkinJeuxCouleurs();
  // The main look runs its gradient from CouleurFoncee to CouleurMoyen1 with font 3. The secondary
  // look has CouleurMoyen1 at both ends, which gives a flat fill, with font 5.
  if (FTypeTitre == TT_Principal) {
    SetColor(j.CouleurFoncee);
    SetCouleurDebutDegrade(j.CouleurFoncee);
    SetCouleurFinDegrade(j.CouleurMoyen1);
    CopierPolice(ASkinData->GetPolice(3), true, true);
  } else {
    SetColor(j.CouleurMoyen1);
    SetCouleurDebutDegrade(j.CouleurMoyen1);
    SetCouleurFinDegrade(j.CouleurMoyen1);
    CopierPolice(ASkinData->GetPolice(5), true, true);
  }
  ChargerImageBouton(btAide);
  ChargerImageBouton(btFermer);
}

TCvSkinPanelTitreDlg::TCvSkinPanelTitreDlg(QWidget* AParent) : TCvSkinCustomPanelTitre(AParent) {
  SetDegrade(false);
}

// Does the full recolouring even for an unchanged value; TCvSkinFormArrondie compares before
// calling.
void TCvSkinPanelTitreDlg::SetActive(bool AValeur) {
  FActive = AValeur;
  if (TCvbsSkinData* LSkin = CvSkinInformations().GetCvSkinData()) InitSkinData(LSkin);
}

void TCvSkinPanelTitreDlg::InitSkinData(TCvbsSkinData* ASkinData) {
  TCvSkinCustomPanelTitre::InitSkinData(ASkinData);
  const TJeuxCouleurs& j = ASkinData->SkinJeuxCouleurs();
  if (FActive) {
    SetColor(j.CouleurFoncee);
    CopierPolice(ASkinData->GetPolice(3), true, true);
  } else {
    SetColor(j.CouleurMoyen1);
    const TFont& p6 = ASkinData->GetPolice(6);
    // The colour is left out of the copy: a font already in font 6's colour keeps it, any other
    // takes CouleurLight. CopierPolice's update() only schedules painting, so the colour set
    // afterwards is still the one drawn.
    CopierPolice(p6, false, true);
    if (Font().Color != p6.Color) Font().Color = j.CouleurLight;
  }
  // Both ends follow the colour chosen above, so this must come after SetColor; a gradient turned
  // on later would still look flat.
  SetCouleurDebutDegrade(Color());
  SetCouleurFinDegrade(Color());
}

}  // namespace tessaron
