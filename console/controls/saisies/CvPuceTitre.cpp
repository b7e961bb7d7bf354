#include "console/controls/saisies/CvPuceTitre.h"

#include <algorithm>

#include "console/controls/modeles/JeuxCouleurs.h"
#include "console/controls/saisies/CvSkinCheckBox.h"
#include "console/controls/skin/CvbsSkinData.h"

namespace tessaron {

TCvCustomPuceTitre::TCvCustomPuceTitre(QWidget* AParent) : TCustomLabel(AParent) {
  SetAutoSize(false);
  FCouleurTrait = JeuCouleursSouris().CouleurMoyen1;
}

TCvCustomPuceTitre::~TCvCustomPuceTitre() = default;

void TCvCustomPuceTitre::SetVertAutoSize(bool AValeur) {
  FVertAutoSize = AValeur;
  update();
}

void TCvCustomPuceTitre::SetLargeurTrait(int32_t AValeur) {
  FLargeurTrait = AValeur;
  update();
}

void TCvCustomPuceTitre::SetCouleurTrait(TColor AValeur) {
  FCouleurTrait = AValeur;
  update();
}

void TCvCustomPuceTitre::SetPicture(const TGraphic* AGraphique) {
  FPicture.SetGraphic(AGraphique);
  update();
}

void TCvCustomPuceTitre::SetSecondeImage(const TGraphic* AGraphique) {
  FSecondeImage = AGraphique;
  update();
}

int32_t TCvCustomPuceTitre::LargeurPuce() {
  return FPicture.Width();
}
int32_t TCvCustomPuceTitre::HauteurPuce() {
  return FPicture.Height();
}
const TGraphic* TCvCustomPuceTitre::GraphiquePuce() {
  return FPicture.Graphic();
}

void TCvCustomPuceTitre::PeindreDans(TBitmap& ABitmap) {
  if (width() <= 0 || height() <= 0) {
    ABitmap.SetSize(0, 0);
    return;
  }
  TBitmap LMesure(1, 1);
  TCanvas& m = LMesure.Canvas();
  m.Font() = Font();
  const int32_t H = m.TextHeight(u"W");
  const int32_t W = m.TextWidth(Caption());
  const int32_t bw = LargeurPuce(), bh = HauteurPuce();
  const int32_t sw = FSecondeImage ? FSecondeImage->Width() : 0;
  const int32_t sh = FSecondeImage ? FSecondeImage->Height() : 0;
  if (FVertAutoSize) {
    const int32_t LHauteur = std::max({H, bh, sh}) + 3;
    if (LHauteur != height()) resize(width(), LHauteur);
  }
  const int32_t w = width(), h = height();
  ABitmap.SetSize(w, h);
  const int32_t mid = h - H / 2;

  TRect LPuce, LTexte, LTrait;
  TPoint LSeconde;
  if (!DroiteAGauche()) {
    LPuce = {0, mid - bh / 2, bw + 6, mid + bh / 2};
    LTexte = {LPuce.Right, h - H, LPuce.Right + W, h};
    LSeconde = {LTexte.Right + 4, mid - sh / 2};
    const int32_t x = (FSecondeImage ? LSeconde.X + sw : LTexte.Right) + 2;
    LTrait = {x, h - FLargeurTrait - 3, w, h - 3};
  } else {
    LPuce = {w - bw - 6, mid - bh / 2, w - 1, mid + bh / 2};
    LTexte = {std::max(0, LPuce.Left - W), h - H, LPuce.Left, h};
    LSeconde = {std::max(0, LTexte.Left - sw - 4), mid - sh / 2};
    LTrait = FSecondeImage ? TRect{0, h - FLargeurTrait - 3, LSeconde.X - 2, h - 3}
                           : TRect{0, h - FLargeurTrait - 3, LTexte.Left - 5, h};
  }

  TCanvas& c = ABitmap.Canvas();
  DessinerFond(c, w, h);
  if (const TGraphic* g = GraphiquePuce(); g && !g->Empty()) c.Draw(LPuce.Left, LPuce.Top, *g);
  if (FSecondeImage && !FSecondeImage->Empty()) c.Draw(LSeconde.X, LSeconde.Y, *FSecondeImage);
  if (LTrait.Width() > 0 && LTrait.Height() > 0) {
    c.Brush() = {FCouleurTrait, bsSolid};
    c.FillRect(LTrait);
  }
  c.Font() = Font();
  c.Brush().Style = bsClear;
  c.DrawText(Caption(), LTexte, DT_SINGLELINE | DT_BOTTOM | (DroiteAGauche() ? DT_RIGHT : DT_LEFT));
  c.Brush().Style = bsSolid;
}

// --- TCvSkinPuceTitre -------------------------------------------------------

TCvSkinPuceTitre::TCvSkinPuceTitre(QWidget* AParent)
    : TCvCustomPuceTitre(AParent), TSkinnableParDelegation(this) {
  SetOnInitialiseSkinData([this](TCvbsSkinData* ASkinData) { InitSkinData(ASkinData); });
}

TCvSkinPuceTitre::~TCvSkinPuceTitre() = default;

void TCvSkinPuceTitre::ChercherElement() {
  if (FIndexElement >= 0) return;
  TCvbsSkinData* LSkin = GetCvSkinData();
  if (LSkin == nullptr) return;
  const TModeleSkin& m = LSkin->Modele();
  for (size_t i = 0; i < m.Controles.size(); ++i) {
    const TControleSkin& e = m.Controles[i];
    if (e.Nom != u"puce") continue;
    FIndexElement = int32_t(i);
    if (e.Genre != u"puce") return;
    const TRectSkin& r = e.Aspects[0];
    FRectElement = {r.Left, r.Top, r.Right, r.Bottom};
    FAvecCouleurTransparente = e.AvecCouleurTransparente;
    FCouleurTransparente = e.CouleurTransparente;
    FImageElement = e.IndexImage >= 0 && size_t(e.IndexImage) < m.Images.size()
                        ? &m.Images[size_t(e.IndexImage)].Image
                        : nullptr;
    return;
  }
}

int32_t TCvSkinPuceTitre::LargeurPuce() {
  return FIndexElement < 0 ? 8 : FRectElement.Width();
}
int32_t TCvSkinPuceTitre::HauteurPuce() {
  return FIndexElement < 0 ? 8 : FRectElement.Height();
}

const TGraphic* TCvSkinPuceTitre::GraphiquePuce() {
  const int32_t bw = LargeurPuce(), bh = HauteurPuce();
  auto b = std::make_unique<TBitmap>(std::max(0, bw), std::max(0, bh));
  TCanvas& c = b->Canvas();
  if (FIndexElement < 0 || FImageElement == nullptr || FRectElement.Width() <= 0 ||
      FRectElement.Height() <= 0) {
    c.Brush() = {clFuchsia, bsSolid};
    c.FillRect(Bounds(0, 0, bw, bh));
    c.Brush().Color = JeuCouleursSouris().CouleurMoyen1;
    c.Pen().Style = psClear;
    c.Ellipse(Bounds(0, 0, bw, bh));
    c.Pen().Style = psSolid;
    c.Liberer();
    b->SetTransparentColor(clFuchsia);
    b->SetTransparent(true);
  } else {
    const TBitmap LSource(*FImageElement);
    c.DessinerPartie(Bounds(0, 0, bw, bh), LSource, FRectElement);
    c.Liberer();
    if (FAvecCouleurTransparente) {
      b->SetTransparentColor(FCouleurTransparente);
      b->SetTransparent(true);
    }
  }
  Picture().Prendre(std::move(b));
  return Picture().Graphic();
}

void TCvSkinPuceTitre::PeindreDans(TBitmap& ABitmap) {
  CvSkinInformations().InitSiNecessaire();
  ChercherElement();
  TCvCustomPuceTitre::PeindreDans(ABitmap);
}

void TCvSkinPuceTitre::InitSkinData(TCvbsSkinData* ASkinData) {
  ChercherElement();
  const TJeuxCouleurs& LJeu = ASkinData->SkinJeuxCouleurs();
  SetColor(LJeu.CouleurLight);
  SetCouleurTrait(LJeu.CouleurMoyen1);
  if (!GetUseSkinFont()) return;
  TFont LPolice = Font();
  if (PrendrePoliceSkin(LPolice, ASkinData->GetPolice(2))) SetFont(LPolice);
}

}  // namespace tessaron
