// The wait screen with a trace.
#include "console/controls/messages/CvEcranPatience.h"

#include <QScrollBar>
#include <algorithm>

#include "console/controls/dessin/BoucleQt.h"
#include "console/controls/dessin/Canvas.h"
#include "console/controls/dessin/ConversionQt.h"
#include "console/controls/dessin/CouleurActive.h"
#include "console/controls/dessin/Graphiques.h"
#include "console/controls/formes/CvPanelArrondi.h"
#include "console/controls/messages/CvMerePatience.h"
#include "console/controls/modeles/Couleurs.h"
#include "console/controls/saisies/CvSkinMemo.h"
#include "console/controls/skin/CvbsSkinCtrls.h"
#include "console/controls/skin/CvbsSkinData.h"
#include "foundation/noyau/ChainesRessources.h"

namespace tessaron {

TS_RESOURCESTRING(RS_FichePatienceInterrompre, u"&Interrompre");
TS_RESOURCESTRING(RS_FichePatienceFermer, u"&Fermer");
TS_RESOURCESTRING(RS_FichePatienceFinTraitement, u"Fin de traitement");

namespace {

constexpr int32_t KBordurePanelPere = 10;

// A plain panel whose children stand ABordure pixels inside it.
class TPanelFichePatience : public TCvPanelArrondi {
 public:
  TPanelFichePatience(QWidget* AParent, int32_t ABordure)
      : TCvPanelArrondi(AParent), FBordure(ABordure) {}
  void AdjustClientRect(TRect& ARect) override {
    ARect = {ARect.Left + FBordure, ARect.Top + FBordure, ARect.Right - FBordure,
             ARect.Bottom - FBordure};
  }

 private:
  int32_t FBordure;
};

TCvPanelArrondi* CreerPanel(QWidget* AParent, TAlign AAlign, int32_t AHauteur,
                            int32_t ABordure = 0) {
  auto* p = new TPanelFichePatience(AParent, ABordure);
  p->resize(p->width(), AHauteur);
  SetAlign(p, AAlign);
  return p;
}

TFont PoliceArial(int32_t AHauteur, bool AGras) {
  TFont f;
  f.Name = u"Arial";
  f.SetHeight(-AHauteur);
  if (AGras) f.Style.Inclure(fsBold);
  f.Color = clBlack;
  return f;
}

}  // namespace

TFichePatience::TFichePatience(QWidget* AOwner) : TCvSkinFormArrondie(AOwner) {}

TFichePatience::~TFichePatience() {
  FFenetres.Reactiver();
}

bool TFichePatience::InitialiserDepuisRessource() {
  SetCaption(u"Patientez");
  SetResizeable(true);
  resize(587, height());
  SetClientHeight(450);
  setMinimumSize(100, 100);
  QFont LPolice("Arial");
  LPolice.setBold(true);
  LPolice.setPixelSize(16);
  setFont(LPolice);
  setWindowFlag(Qt::WindowStaysOnTopHint, true);
  SetAide(false);
  SetConfiguration(false);
  SetFermer(true);

  FPanelPere = CreerPanel(this, alClient, 450, KBordurePanelPere);
  FPanelTexte = CreerPanel(FPanelPere, alTop, 41);
  FPanelTexte->SetCaption(u"Chargement...");
  FPanelTexte->Font() = PoliceArial(11, true);
  FPanelBouton = CreerPanel(FPanelPere, alBottom, 45);
  FBtnInterrompre = new TCvbsSkinButton(FPanelBouton);
  FBtnInterrompre->setGeometry(4, 6, 553, 32);
  SetAnchors(FBtnInterrompre, {akLeft, akTop, akRight, akBottom});
  FBtnInterrompre->SetCharteGraphique(false);
  FBtnInterrompre->SetGroupeAlignement(taRightJustify);
  FBtnInterrompre->SetGroupeAlignementIndex(-1);
  FBtnInterrompre->OnClick = [this](QObject*) { InterrompreClick(); };
  FPanelGauge = CreerPanel(FPanelPere, alBottom, 44, 4);
  FPanelPourcent = CreerPanel(FPanelGauge, alTop, 26);
  FPanelPourcent->SetCaption(u"0%");
  FProgressBar = new TCvJaugeProgression(FPanelGauge);
  FProgressBar->resize(FProgressBar->width(), 16);
  SetAlign(FProgressBar, alTop);
  FProgressBar->SetMinValue(0);
  FProgressBar->SetMaxValue(100);
  FProgressBar->SetShowProgressText(false);
  FProgressBar->SetShowPercent(false);
  FProgressBar->SetCvCouleur(0x33FF33);
  FPanelTrace = CreerPanel(FPanelPere, alClient, 300, 4);
  // The trace's bar at its right, hidden until the lines overflow.
  FBarreTrace = new TCvbsSkinScrollBar(Qt::Vertical, FPanelTrace);
  FBarreTrace->setObjectName(QStringLiteral("CvbsSkinScrollBar1"));
  FBarreTrace->resize(KHauteurControleSkin, FBarreTrace->height());
  FBarreTrace->hide();
  SetAlign(FBarreTrace, alRight);
  FMemo = new TCvSkinMemo(FPanelTrace);
  FMemo->setObjectName(QStringLiteral("Memo1"));
  FMemo->setReadOnly(true);
  QFont LPoliceMemo("Arial");
  LPoliceMemo.setPixelSize(11);
  FMemo->setFont(LPoliceMemo);
  QPalette LPalette = FMemo->palette();
  LPalette.setColor(QPalette::Text, VersQColor(clBlack));
  FMemo->setPalette(LPalette);
  FMemo->Arrondi().CouleurBordure()->SetCouleurActive(0xB3B3B3);
  FMemo->Arrondi().CouleurBordure()->SetCouleurInactive(0xB3B3B3);
  SetAlign(FMemo, alClient);
  FMemo->SetVScrollBar(FBarreTrace);
  FormCreate();
  return true;
}

void TFichePatience::FormCreate() {
  FStop = false;
  FTermine = false;
  FPlusRecentEnPremier = false;
  FProgressBar->SetValue(0);
  FBtnInterrompre->SetCaption(Charger(RS_FichePatienceInterrompre));
}

void TFichePatience::showEvent(QShowEvent* AEvenement) {
  FFenetres.Desactiver(this);
  Dimensionner();
  TCvSkinFormArrondie::showEvent(AEvenement);
}

void TFichePatience::hideEvent(QHideEvent* AEvenement) {
  FFenetres.Reactiver();
  FStop = true;
  TCvSkinFormArrondie::hideEvent(AEvenement);
}

void TFichePatience::InterrompreClick() {
  FStop = true;
}

void TFichePatience::Dimensionner() {
  int32_t h = 51;
  if (FBtnInterrompre->isEnabled()) h += 45;
  if (!FPanelGauge->isHidden()) h += 44;
  if (!FPanelTrace->isHidden()) h += 300;
  TBitmap LMesure(1, 1);
  LMesure.Canvas().Font() = FPanelTexte->Font();
  const int32_t LTexte =
      LMesure.Canvas().TextWidth(FPanelTexte->Caption()) + 2 * KBordurePanelPere + 10;
  resize(std::max(LTexte, FPanelTrace->isHidden() ? 250 : 590), height());
  SetClientHeight(h);
}

void TFichePatience::AjouterTrace(UStringView ATexte) {
  FTrace = FPlusRecentEnPremier ? UString(ATexte) + FTrace : FTrace + UString(ATexte);
  FMemo->setPlainText(VersQString(FTrace));
  if (!FPlusRecentEnPremier)
    FMemo->verticalScrollBar()->setValue(FMemo->verticalScrollBar()->maximum());
  FMemo->repaint();
}

void TFichePatience::AttendreFermeture() {
  FTermine = true;
  FStop = false;
  FBtnInterrompre->setEnabled(true);
  FBtnInterrompre->SetCaption(Charger(RS_FichePatienceFermer));
  AjouterTrace(Charger(RS_FichePatienceFinTraitement) + u"\n");
  AttendreEnTraitantEvenementsJusqua([this] { return FStop; });
}

std::unique_ptr<TFichePatience> CreerFichePatience(TCvbsSkinData* ASkinData, UStringView ACaption,
                                                   UStringView ATexte, bool AGaugeVisible,
                                                   bool AInterruptible, bool ATraceVisible,
                                                   bool APlusRecentEnPremier) {
  std::unique_ptr<TFichePatience> f(CreerComposant<TFichePatience>());
  f->SetCvSkinData(ASkinData);
  f->SetCaption(ACaption);
  f->FPanelTexte->SetCaption(ATexte);
  f->FPanelGauge->setVisible(AGaugeVisible);
  f->FBtnInterrompre->setEnabled(AInterruptible);
  f->FPanelBouton->setVisible(ATraceVisible || AInterruptible);
  f->FTermine = !AInterruptible;
  f->FPanelTrace->setVisible(ATraceVisible);
  f->FPlusRecentEnPremier = APlusRecentEnPremier;
  if (!AInterruptible) f->FBtnInterrompre->SetCaption(Charger(RS_FichePatienceFermer));
  return f;
}

}  // namespace tessaron
