// The memo input form and SaisirMemo.
#include "console/controls/saisies/SaisirMemo.h"

#include <QKeyEvent>
#include <QLabel>
#include <QMimeData>
#include <QPixmap>
#include <QSize>
#include <QTextCursor>
#include <algorithm>
#include <climits>
#include <functional>

#include "console/controls/dessin/Canvas.h"
#include "console/controls/dessin/ConversionQt.h"
#include "console/controls/dessin/CvControle.h"
#include "console/controls/dessin/CvGraphicType.h"
#include "console/controls/dessin/Graphiques.h"
#include "console/controls/formes/CvPlacement.h"
#include "console/controls/saisies/CvLabel.h"
#include "console/controls/saisies/CvSkinMemo.h"
#include "console/controls/skin/CvbsSkinCtrls.h"
#include "console/controls/skin/I_GestionSkin.h"
#include "foundation/noyau/ChainesRessources.h"

namespace tessaron {

TS_RESOURCESTRING(RS_FicheMemoCaption, u"Mémo");
TS_RESOURCESTRING(RS_FicheMemoLabel, u"Mémo :");
TS_RESOURCESTRING(RS_FicheMemoValider, u"Valider");
TS_RESOURCESTRING(RS_FicheMemoAnnuler, u"Annuler");
TS_RESOURCESTRING(RS_FicheMemoRetourALaLigne,
                  u"Pour insérer un retour à la ligne taper Maj. + Entrée");

namespace {

constexpr int32_t KLargeurInitiale = 539;
constexpr int32_t KHauteurInitiale = 155;
// What the memo keeps when the form is made low.
constexpr int32_t KHauteurMinMemo = 40;
constexpr int32_t KBordureBarre = 4;
constexpr int32_t KHauteurBarre = 33;
constexpr int32_t KHauteurBouton = 25;
constexpr int32_t KEcartBoutons = 4;
constexpr int32_t KHauteurPanelTitre = 18;

struct TTailleRetenue {
  int32_t Largeur = KLargeurInitiale;
  int32_t Hauteur = KHauteurInitiale;
};

TTailleRetenue& TailleRetenue() {
  static TTailleRetenue taille;
  return taille;
}

TFont PoliceArial8(bool AItalique) {
  TFont f;
  f.SetSize(8);
  f.Color = clBlack;
  if (AItalique) f.Style.Inclure(fsItalic);
  return f;
}

TCustomLabel* CreerLabel(QWidget* AParent, const QString& ANom, bool AItalique) {
  auto* l = new TCustomLabel(AParent);
  l->setObjectName(ANom);
  l->SetFont(PoliceArial8(AItalique));
  l->SetTransparent(true);
  return l;
}

}  // namespace

// A plain panel: its aligned children keep BorderWidth inside it, and it
// shows its form's colour (the labels on it are transparent).
class TFicheMemo::TPanelMemo final : public QWidget, public TConteneurAligne {
 public:
  TPanelMemo(QWidget* AParent, int32_t ABorderWidth)
      : QWidget(AParent), TConteneurAligne(this), FBorderWidth(ABorderWidth) {}

  int32_t BorderWidth() const { return FBorderWidth; }
  void AdjustClientRect(TRect& ARect) override {
    ARect = ARect.Inflate(-FBorderWidth, -FBorderWidth);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    auto* LForme = dynamic_cast<TCvCustomFormArrondie*>(window());
    if (LForme == nullptr) return;
    TCanvas c(this);
    c.Brush().Color = LForme->Color();
    c.FillRect(Bounds(0, 0, width(), height()));
  }

 private:
  int32_t FBorderWidth;
};

// The skinned memo holding the form's maximum length, Return handed to the
// form first, Shift+Return a paragraph break (not the toolkit's line
// separator, so that the text comes back with "\n").
class TFicheMemo::TMemoTexte final : public TCvSkinMemo {
 public:
  using TCvSkinMemo::TCvSkinMemo;

  int32_t MaxLength = 0;
  // Return and Enter, as VK_RETURN; AKey := 0 keeps the key from the memo.
  std::function<void(uint16_t& AKey, TShiftState AShift)> OnKeyDown;

 protected:
  void keyPressEvent(QKeyEvent* e) override {
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
      uint16_t LKey = VK_RETURN;
      if (OnKeyDown) OnKeyDown(LKey, Decalage(e->modifiers()));
      if (LKey != 0) Inserer(QStringLiteral("\n"));
      e->accept();
      return;
    }
    if (Caractere(*e) && PlaceRestante() <= 0) {
      e->accept();
      return;
    }
    TCvSkinMemo::keyPressEvent(e);
  }

  void insertFromMimeData(const QMimeData* ASource) override {
    if (ASource == nullptr || !ASource->hasText()) return;
    QString t = ASource->text();
    // A line break is one character.
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(QChar(u'\r'), QChar(u'\n'));
    Inserer(t);
  }

 private:
  static TShiftState Decalage(Qt::KeyboardModifiers m) {
    TShiftState s = 0;
    if (m & Qt::ShiftModifier) s |= ssShift;
    if (m & Qt::AltModifier) s |= ssAlt;
    if (m & Qt::ControlModifier) s |= ssCtrl;
    return s;
  }

  static bool Caractere(const QKeyEvent& e) {
    const QString t = e.text();
    return !t.isEmpty() && t.at(0).unicode() >= u' ' && t.at(0).unicode() != 0x7F &&
           !(e.modifiers() & (Qt::ControlModifier | Qt::MetaModifier));
  }

  // The characters MaxLength still allows, the selection counted as room.
  int32_t PlaceRestante() const {
    if (MaxLength <= 0) return INT32_MAX;
    const QTextCursor c = textCursor();
    const int32_t LLongueur =
        std::max(0, document()->characterCount() - 1) - (c.selectionEnd() - c.selectionStart());
    return std::max(0, MaxLength - LLongueur);
  }

  // ATexte cut to the room left, in place of the selection.
  void Inserer(QString ATexte) {
    if (isReadOnly()) return;
    const int32_t LPlace = PlaceRestante();
    if (ATexte.size() > LPlace) ATexte.truncate(LPlace);
    if (ATexte.isEmpty()) return;
    QTextCursor c = textCursor();
    c.insertText(ATexte);
    setTextCursor(c);
    ensureCursorVisible();
  }
};

struct TFicheMemo::TControles {
  TPanelMemo* PanelBoutons = nullptr;
  TCustomLabel* LabelRetourALaLigne = nullptr;
  QLabel* ImageResize = nullptr;
  TCvbsSkinButton* BtnAnnule = nullptr;
  TCvbsSkinButton* BtnValider = nullptr;
  TPanelMemo* PanelTitreEtMemo = nullptr;
  TPanelMemo* PanelTitre = nullptr;
  TCustomLabel* LabelMemo = nullptr;
  TMemoTexte* MemoTexte = nullptr;
  TCvbsSkinScrollBar* SkinScrollBarMemo = nullptr;
  std::unique_ptr<TCvPngImage> ImageRetaillage;
};

TFicheMemo::TFicheMemo(QWidget* AOwner)
    : TCvSkinFormArrondie(AOwner), F(std::make_unique<TControles>()) {}

// The controls are the widget's children, freed by it; the picture here.
TFicheMemo::~TFicheMemo() = default;

QWidget* TFicheMemo::PanelBoutons() const {
  return F->PanelBoutons;
}
TCustomLabel* TFicheMemo::LabelRetourALaLigne() const {
  return F->LabelRetourALaLigne;
}
QLabel* TFicheMemo::ImageResize() const {
  return F->ImageResize;
}
TCvbsSkinButton* TFicheMemo::BtnAnnule() const {
  return F->BtnAnnule;
}
TCvbsSkinButton* TFicheMemo::BtnValider() const {
  return F->BtnValider;
}
QWidget* TFicheMemo::PanelTitreEtMemo() const {
  return F->PanelTitreEtMemo;
}
QWidget* TFicheMemo::PanelTitre() const {
  return F->PanelTitre;
}
TCustomLabel* TFicheMemo::LabelMemo() const {
  return F->LabelMemo;
}
TCvSkinMemo* TFicheMemo::MemoTexte() const {
  return F->MemoTexte;
}
TCvbsSkinScrollBar* TFicheMemo::SkinScrollBarMemo() const {
  return F->SkinScrollBarMemo;
}
const TCvPngImage& TFicheMemo::ImageRetaillage() const {
  return *F->ImageRetaillage;
}

int32_t TFicheMemo::MaxLength() const {
  return F->MemoTexte->MaxLength;
}
void TFicheMemo::SetMaxLength(int32_t AValeur) {
  F->MemoTexte->MaxLength = std::max(0, AValeur);
}

bool TFicheMemo::InitialiserDepuisRessource() {
  setObjectName(QStringLiteral("FicheMemo"));
  SetCaption(Charger(RS_FicheMemoCaption));
  SetResizeable(true);
  resize(KLargeurInitiale, KHauteurInitiale);

  TControles& c = *F;
  c.PanelBoutons = new TPanelMemo(this, KBordureBarre);
  c.PanelBoutons->setObjectName(QStringLiteral("PanelBoutons"));
  c.PanelBoutons->resize(width(), KHauteurBarre);
  SetAlign(c.PanelBoutons, alBottom);
  c.LabelRetourALaLigne = CreerLabel(c.PanelBoutons, QStringLiteral("LabelRetourALaLigne"), true);
  c.ImageResize = new QLabel(c.PanelBoutons);
  c.ImageResize->setObjectName(QStringLiteral("ImageResize"));
  // Presses go on to the form, whose corner resizes it.
  c.ImageResize->setCursor(Qt::SizeFDiagCursor);
  c.BtnAnnule = new TCvbsSkinButton(c.PanelBoutons);
  c.BtnAnnule->setObjectName(QStringLiteral("BtnAnnule"));
  c.BtnAnnule->SetModalResult(mrCancel);
  c.BtnValider = new TCvbsSkinButton(c.PanelBoutons);
  c.BtnValider->setObjectName(QStringLiteral("BtnValider"));
  c.BtnValider->SetModalResult(mrOk);
  for (QWidget* w : {static_cast<QWidget*>(c.ImageResize), static_cast<QWidget*>(c.BtnAnnule),
                     static_cast<QWidget*>(c.BtnValider)})
    SetAnchors(w, {akRight, akBottom});

  c.PanelTitreEtMemo = new TPanelMemo(this, 0);
  c.PanelTitreEtMemo->setObjectName(QStringLiteral("PanelTitreEtMemo"));
  SetAlign(c.PanelTitreEtMemo, alClient);
  c.PanelTitre = new TPanelMemo(c.PanelTitreEtMemo, 0);
  c.PanelTitre->setObjectName(QStringLiteral("PanelTitre"));
  c.PanelTitre->resize(width(), KHauteurPanelTitre);
  SetAlign(c.PanelTitre, alTop);
  c.LabelMemo = CreerLabel(c.PanelTitre, QStringLiteral("LabelMemo"), false);
  c.LabelMemo->move(0, 2);
  c.LabelMemo->SetCaption(Charger(RS_FicheMemoLabel));
  c.SkinScrollBarMemo = new TCvbsSkinScrollBar(Qt::Vertical, c.PanelTitreEtMemo);
  c.SkinScrollBarMemo->setObjectName(QStringLiteral("SkinScrollBarMemo"));
  c.SkinScrollBarMemo->resize(KHauteurControleSkin, c.SkinScrollBarMemo->height());
  c.SkinScrollBarMemo->hide();
  SetAlign(c.SkinScrollBarMemo, alRight);
  c.MemoTexte = new TMemoTexte(c.PanelTitreEtMemo);
  c.MemoTexte->setObjectName(QStringLiteral("MemoTexte"));
  c.MemoTexte->setTabChangesFocus(true);
  c.MemoTexte->SetVScrollBar(c.SkinScrollBarMemo);
  c.MemoTexte->OnKeyDown = [this](uint16_t& AKey, TShiftState AShift) {
    MemoTexteKeyDown(F->MemoTexte, AKey, AShift);
  };
  SetAlign(c.MemoTexte, alClient);
  FormCreate();
  return true;
}

void TFicheMemo::FormCreate() {
  TControles& c = *F;
  c.BtnValider->SetCaption(Charger(RS_FicheMemoValider));
  c.BtnAnnule->SetCaption(Charger(RS_FicheMemoAnnuler));
  c.LabelRetourALaLigne->SetCaption(Charger(RS_FicheMemoRetourALaLigne));
  c.ImageRetaillage = ChargerGraphique<TCvPngImage>(u"RetaillageFenetre");
  c.ImageResize->setPixmap(QPixmap::fromImage(c.ImageRetaillage->ImagePourDessin()));
  c.ImageResize->resize(c.ImageRetaillage->Width(), c.ImageRetaillage->Height());
  DisposerBarre();
}

void TFicheMemo::SetInformation(UStringView AInformation) {
  const UString LAstuce = Charger(RS_FicheMemoRetourALaLigne);
  F->LabelRetourALaLigne->SetCaption(
      AInformation.empty() ? LAstuce : UString(AInformation) + u"\n" + LAstuce);
  DisposerBarre();
}

void TFicheMemo::DisposerBarre() {
  TControles& c = *F;
  TPanelMemo& b = *c.PanelBoutons;
  const int32_t h = std::max(KHauteurBarre, c.LabelRetourALaLigne->height() + 2 * KBordureBarre);
  b.resize(b.width(), h);
  // Placed in the bar's client area as it is now, so that the anchors keep
  // these places from there.
  Realign();
  b.Realign();
  const int32_t LDroite = b.width() - KBordureBarre;
  const int32_t LBas = h - KBordureBarre;
  c.LabelRetourALaLigne->move(KBordureBarre, (h - c.LabelRetourALaLigne->height()) / 2);
  c.ImageResize->move(LDroite - c.ImageResize->width(), LBas - c.ImageResize->height());
  const int32_t LHautBoutons = LBas - KHauteurBouton;
  c.BtnAnnule->setGeometry(c.ImageResize->x() - KEcartBoutons - c.BtnAnnule->width(), LHautBoutons,
                           c.BtnAnnule->width(), KHauteurBouton);
  c.BtnValider->setGeometry(c.BtnAnnule->x() - KEcartBoutons - c.BtnValider->width(), LHautBoutons,
                            c.BtnValider->width(), KHauteurBouton);
  b.Realign();
  if (isVisible()) AppliquerTailleMin();
}

void TFicheMemo::FormShow() {
  resize(TailleRetenue().Largeur, TailleRetenue().Hauteur);
  if (F->MemoTexte->isEnabled())
    F->MemoTexte->setFocus(Qt::OtherFocusReason);
  else
    F->BtnAnnule->setFocus(Qt::OtherFocusReason);
}

void TFicheMemo::FormHide() {
  TailleRetenue() = {width(), height()};
}

void TFicheMemo::MemoTexteKeyDown(QObject*, uint16_t& AKey, TShiftState AShift) {
  if (AKey != VK_RETURN || (AShift & ssShift)) return;
  AKey = 0;
  if (F->BtnValider->isEnabled()) F->BtnValider->DoClick();
}

void TFicheMemo::FormCanResize(QObject*, int32_t& ANewWidth, int32_t& ANewHeight, bool& AResize) {
  AResize = true;
  const TControles& c = *F;
  ANewHeight = std::max(ANewHeight, height() - c.MemoTexte->height() + KHauteurMinMemo);
  ANewWidth = std::max(ANewWidth, c.LabelRetourALaLigne->width() + width() +
                                      2 * c.PanelBoutons->BorderWidth() - c.PanelBoutons->width());
}

void TFicheMemo::AppliquerTailleMin() {
  int32_t w = 0, h = 0;
  bool LResize = true;
  FormCanResize(this, w, h, LResize);
  if (minimumSize() != QSize(w, h)) setMinimumSize(w, h);
}

void TFicheMemo::showEvent(QShowEvent* AEvenement) {
  FormShow();
  AppliquerTailleMin();
  if (FPosition != 0) RestaurerPlacement(this, FPosition, {}, {});
  TCvSkinFormArrondie::showEvent(AEvenement);
}

void TFicheMemo::hideEvent(QHideEvent* AEvenement) {
  FormHide();
  TCvSkinFormArrondie::hideEvent(AEvenement);
}

void TFicheMemo::resizeEvent(QResizeEvent* AEvenement) {
  TCvSkinFormArrondie::resizeEvent(AEvenement);
  if (isVisible()) AppliquerTailleMin();
}

int32_t LargeurFicheMemo() {
  return TailleRetenue().Largeur;
}
int32_t HauteurFicheMemo() {
  return TailleRetenue().Hauteur;
}
void OublierTailleFicheMemo() {
  TailleRetenue() = {};
}

namespace {

std::unique_ptr<TFicheMemo> CreerFicheMemo() {
  const IPtr<IGestionSkin> LGestion = GestionSkin();
  if (!LGestion) return std::unique_ptr<TFicheMemo>(CreerComposant<TFicheMemo>());
  QWidget* LFiche = nullptr;
  LGestion->CreerFicheApplication(
      [](QWidget* AProprietaire) -> QWidget* { return CreerComposant<TFicheMemo>(AProprietaire); },
      LFiche);
  return std::unique_ptr<TFicheMemo>(static_cast<TFicheMemo*>(LFiche));
}

}  // namespace

bool SaisirMemo(UStringView ACaption, UStringView ALabel, int32_t ALeft, int32_t ATop,
                int32_t AMaxLength, UString& ATexte, bool AEditable, UStringView AInformation) {
  const std::unique_ptr<TFicheMemo> f = CreerFicheMemo();
  if (ALeft != 0 || ATop != 0) {
    f->SetPosition(0);
    f->move(ALeft, ATop);
  } else {
    f->SetPosition(6);
  }
  f->MemoTexte()->setEnabled(AEditable);
  f->MemoTexte()->setReadOnly(!AEditable);
  f->BtnValider()->setEnabled(AEditable);
  f->SetCaption(ACaption);
  f->LabelMemo()->SetCaption(ALabel);
  f->MemoTexte()->setPlainText(VersQString(ATexte));
  f->SetMaxLength(AMaxLength);
  if (!AInformation.empty()) f->SetInformation(AInformation);
  if (f->ShowModal() != mrOk) return false;
  ATexte = DepuisQString(f->MemoTexte()->toPlainText());
  return true;
}

}  // namespace tessaron
