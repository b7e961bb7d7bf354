/*
 * Turns mouse, keyboard and accelerator input into state changes of a captioned box, and draws the
 * result off-screen. Such input ends in Click, which calls the virtual Toggle; for the check box
 * this picks the next state, and SetState stores it, asks for a repaint and calls Changed, which
 * fires OnClick. FState and FChecked describe the same state and must be written together.
 * Painting runs from paintEvent through AvantPeinture and PeindreDans to the derived class's
 * Peindre, then one copy to the widget. Setters that change the caption's extent go through
 * ResizeSiPossible, which does nothing during construction, loading or destruction.
 */
#include "console/controls/saisies/CvCheckBox.h"

#include <QKeyEvent>
#include <QKeySequence>
#include <QLocale>
#include <QMouseEvent>
#include <QShortcut>
#include <algorithm>
#include <vector>

#include "console/controls/dessin/ConversionQt.h"
#include "console/controls/dessin/CvUtilitairesAffichage.h"
#include "console/controls/dessin/Graphiques.h"
#include "console/controls/modeles/JeuxCouleurs.h"

namespace tessaron {

namespace {

// On a release, Qt's buttons() no longer holds the button that went up, so OnMouseUp for the left
// button gets mbLeft without ssLeft.
TShiftState EtatTouches(const QMouseEvent* AEvenement, bool ADouble) {
  TShiftState s = 0;
  const Qt::KeyboardModifiers m = AEvenement->modifiers();
  if (m & Qt::ShiftModifier) s |= ssShift;
  if (m & Qt::AltModifier) s |= ssAlt;
  if (m & Qt::ControlModifier) s |= ssCtrl;
  if (AEvenement->buttons() & Qt::LeftButton) s |= ssLeft;
  if (AEvenement->buttons() & Qt::RightButton) s |= ssRight;
  if (AEvenement->buttons() & Qt::MiddleButton) s |= ssMiddle;
  if (ADouble) s |= ssDouble;
  return s;
}

TMouseButton BoutonSouris(Qt::MouseButton AButton) {
  if (AButton == Qt::RightButton) return mbRight;
  if (AButton == Qt::MiddleButton) return mbMiddle;
  return mbLeft;
}

void DeclencherSouris(const TMouseEvent& AEvenementSouris, QObject* ASender,
                      const QMouseEvent* AEvenement, bool ADouble) {
  if (!AEvenementSouris) return;
  const QPoint p = AEvenement->position().toPoint();
  AEvenementSouris(ASender, BoutonSouris(AEvenement->button()), EtatTouches(AEvenement, ADouble),
                   p.x(), p.y());
}

}  // namespace

TCvCustomCBRB::TCvCustomCBRB(QWidget* AParent) : QWidget(AParent) {
  const TJeuxCouleurs LSouris = JeuCouleursSouris();
  FColor = LSouris.CouleurLight;
  FCouleurMarque = LSouris.CouleurFoncee;
  FCouleurFondPresse = LSouris.CouleurMoyen1;
  FCouleurCadre = LSouris.CouleurMoyen1;
  FCouleurFond = clWhite;
  FCouleurDesactive = LSouris.CouleurMoyen1;
  resize(93, 17);
  setFocusPolicy(Qt::StrongFocus);
  FFont.Name = u"Arial";
  FFont.SetSize(8);
  FFont.Style = {};
  FFont.Color = clBlack;
  // Cleared last, since FCreation holds back the automatic size. While this constructor runs, a
  // call to Resize would reach this class's version, not the derived one that measures the
  // caption.
  FCreation = false;
}

TCvCustomCBRB::~TCvCustomCBRB() {
  MarquerDestruction();
}

void TCvCustomCBRB::ResizeSiPossible() {
  if (TailleAutomatiquePossible()) Resize();
}

void TCvCustomCBRB::SetAutoSize(bool AValeur) {
  FAutoSize = AValeur;
  ResizeSiPossible();
}

void TCvCustomCBRB::SetWordWrap(bool AValeur) {
  FWordWrap = AValeur;
  ResizeSiPossible();
}

void TCvCustomCBRB::SetTransparent(bool AValeur) {
  FTransparent = AValeur;
  update();
}

void TCvCustomCBRB::AppliquerChecked(bool AValeur) {
  FChecked = AValeur;
  FState = AValeur ? cbChecked : cbUnchecked;
  update();
}

void TCvCustomCBRB::SetChecked(bool AValeur) {
  // An undetermined box has FChecked false, so comparing FChecked alone would drop
  // SetChecked(false) and leave the hatched mark. With the FState test the box becomes cbUnchecked
  // and Changed is called.
  if (AValeur == FChecked && FState != cbGrayed) return;
  AppliquerChecked(AValeur);
  Changed();
}

void TCvCustomCBRB::SetCheckedSansEvenement(bool AValeur) {
  if (AValeur == FChecked && FState != cbGrayed) return;
  AppliquerChecked(AValeur);
}

void TCvCustomCBRB::SetState(TCheckBoxState AValeur) {
  if (Destroying()) return;
  FState = AValeur;
  // Undetermined counts as not checked: going from cbUnchecked to cbGrayed leaves Checked() false
  // although Changed is called.
  FChecked = AValeur == cbChecked;
  update();
  Changed();
}

void TCvCustomCBRB::SetCaption(UStringView ACaption) {
  if (Destroying() || FCaption == ACaption) return;
  FCaption = UString(ACaption);
  // The accelerator goes before the focused control's keys, as the
  // toolkit's shortcuts do.
  delete FAccelerateur;
  // The new caption may have no accelerator; a pointer left over here would be deleted a second
  // time by the next SetCaption.
  FAccelerateur = nullptr;
  // Qt gives Alt plus the letter after the "&", so "&Filtre" yields Alt+F, and an empty sequence
  // when the caption marks no letter.
  const QKeySequence LMnemonique = QKeySequence::mnemonic(VersQString(FCaption));
  if (!LMnemonique.isEmpty()) {
    FAccelerateur = new QShortcut(LMnemonique, this);
    // Goes through DialogChar rather than straight to Click, so the enabled test and the focus
    // move apply here too. A mnemonic is a single key combination, so element 0 is all of it.
    QObject::connect(FAccelerateur, &QShortcut::activated, this,
                     [this, LMnemonique] { DialogChar(LMnemonique[0].toCombined()); });
  }
  ResizeSiPossible();
  update();
}

void TCvCustomCBRB::SetFont(const TFont& AFont) {
  if (Destroying()) return;
  FFont = AFont;
  ResizeSiPossible();
  update();
}

void TCvCustomCBRB::ChangerEchelle(int32_t AM, int32_t AD) {
  EchelonnerPolice(FFont, AM, AD);
  ResizeSiPossible();
  update();
}

void TCvCustomCBRB::SetColor(TColor AValeur) {
  FColor = AValeur;
  // If FParentColor stayed set, DessinerFond would go on painting the parent over the new colour.
  // Transparent has the same effect and is left as it is.
  FParentColor = false;
  update();
}

void TCvCustomCBRB::SetParentColor(bool AValeur) {
  FParentColor = AValeur;
  update();
}

void TCvCustomCBRB::SetTabStop(bool AValeur) {
  FTabStop = AValeur;
  setFocusPolicy(AValeur ? Qt::StrongFocus : Qt::ClickFocus);
  update();
}

void TCvCustomCBRB::SetBiDiMode(TBiDiMode AValeur) {
  FBiDiMode = AValeur;
  update();
}

void TCvCustomCBRB::SetCouleurMarque(TColor AValeur) {
  FCouleurMarque = AValeur;
  update();
}

void TCvCustomCBRB::SetCouleurFondPresse(TColor AValeur) {
  FCouleurFondPresse = AValeur;
  update();
}

void TCvCustomCBRB::Click() {
  Toggle();
}

// A control out of the tab order can still hold the focus after a click and answer Space, but
// shows no dotted rectangle.
bool TCvCustomCBRB::FocusVisible() const {
  return FTabStop && hasFocus();
}

void TCvCustomCBRB::Resize() {
  update();
}

void TCvCustomCBRB::Loaded() {
  // The inherited part comes first because Resize leaves the size alone as long as Loading() is
  // true.
  TComposantConstruit::Loaded();
  Resize();
}

// Claims no key: Space and Enter are handled in keyReleaseEvent, the caption's accelerator in
// DialogChar.
bool TCvCustomCBRB::DialogKey(uint16_t, bool) {
  return false;
}

bool TCvCustomCBRB::DialogChar(int AKeySequence) {
  if (!isEnabled()) return false;
  const QKeySequence LMnemonique = QKeySequence::mnemonic(VersQString(FCaption));
  if (LMnemonique.isEmpty() || LMnemonique != QKeySequence(AKeySequence)) return false;
  // The focus moves before the click, so that the control losing it can react before OnClick runs.
  if (isVisible() && focusPolicy() != Qt::NoFocus) setFocus(Qt::ShortcutFocusReason);
  Click();
  return true;
}

void TCvCustomCBRB::PeindreDans(TBitmap& ABitmap) {
  ABitmap.SetSize(width(), height());
  Peindre(ABitmap);
  ABitmap.Canvas().Liberer();
}

void TCvCustomCBRB::paintEvent(QPaintEvent*) {
  // The parent's painting under a transparent control must not bring us
  // back here.
  if (FEnPeinture) return;
  FEnPeinture = true;
  // Comes before the bitmap is sized and drawn, so colours, font or size changed in this hook
  // already count in the present painting.
  AvantPeinture();
  TBitmap LImage;
  PeindreDans(LImage);
  TCanvas LCanvas(this);
  LCanvas.Draw(0, 0, LImage);
  // Must be reached on the way out: with the flag left set, later paint events would return at
  // once.
  FEnPeinture = false;
}

void TCvCustomCBRB::resizeEvent(QResizeEvent* AEvenement) {
  QWidget::resizeEvent(AEvenement);
  // An automatic size set here brings another resize event. The chain ends because the second pass
  // computes the same size, and QWidget::resize does nothing for an unchanged one.
  Resize();
}

void TCvCustomCBRB::mousePressEvent(QMouseEvent* AEvenement) {
  if (AEvenement->button() == Qt::LeftButton) {
    FPresse = true;
    if (isEnabled() && isVisible() && focusPolicy() != Qt::NoFocus) setFocus(Qt::MouseFocusReason);
    update();
  }
  DeclencherSouris(OnMouseDown, this, AEvenement, false);
}

void TCvCustomCBRB::mouseReleaseEvent(QMouseEvent* AEvenement) {
  bool LClic = false;
  if (AEvenement->button() == Qt::LeftButton) {
    // FPresse is read before it is cleared. A click needs the press and the release both on the
    // control, so dragging off before letting go cancels it. Clearing the flag before Click also
    // lets handlers see Presse() false.
    LClic = FPresse && rect().contains(AEvenement->position().toPoint());
    FPresse = false;
    update();
  }
  // The platform clicks before it tells of the release.
  if (LClic) Click();
  DeclencherSouris(OnMouseUp, this, AEvenement, false);
}

void TCvCustomCBRB::mouseDoubleClickEvent(QMouseEvent* AEvenement) {
  // Without double clicks the second press is a press like the first.
  if (!FDoubleClics) {
    mousePressEvent(AEvenement);
    return;
  }
  // FPresse is not set on this path, so the release that follows makes no click. A left double
  // click thus gives one Click, from its first release, and one OnDblClick.
  if (AEvenement->button() == Qt::LeftButton && OnDblClick) OnDblClick(this);
  DeclencherSouris(OnMouseDown, this, AEvenement, true);
}

void TCvCustomCBRB::keyReleaseEvent(QKeyEvent* AEvenement) {
  QWidget::keyReleaseEvent(AEvenement);
  // The click comes on release and repeats are dropped, so a key held down toggles once.
  if (AEvenement->isAutoRepeat() || !ClavierActif()) return;
  const int k = AEvenement->key();
  if ((k == Qt::Key_Space || k == Qt::Key_Return || k == Qt::Key_Enter) && hasFocus() &&
      isEnabled()) {
    // QWidget's handler has marked the event as ignored; accepting it again keeps the key from
    // travelling on to the parent.
    AEvenement->accept();
    update();
    Click();
  }
}

void TCvCustomCBRB::focusInEvent(QFocusEvent* AEvenement) {
  if (Destroying()) return;
  QWidget::focusInEvent(AEvenement);
  update();
}

void TCvCustomCBRB::focusOutEvent(QFocusEvent* AEvenement) {
  if (Destroying()) return;
  QWidget::focusOutEvent(AEvenement);
  update();
}

void TCvCustomCBRB::changeEvent(QEvent* AEvenement) {
  QWidget::changeEvent(AEvenement);
  if (AEvenement->type() == QEvent::EnabledChange) update();
}

// Measures with the font already on ACanvas, so callers must set it first.
TCvCustomCBRB::TTexteMesure TCvCustomCBRB::MesurerTexte(TCanvas& ACanvas,
                                                        int32_t ALargeurEnveloppe) const {
  TTexteMesure m;
  m.HauteurW = ACanvas.TextHeight(u"W");
  if (FWordWrap) {
    TRect r{0, 0, ALargeurEnveloppe, 0};
    ACanvas.DrawText(FCaption, r, DT_CALCRECT | DT_WORDBREAK);
    m.Hauteur = std::max(m.HauteurW, r.Height());
    // Reports the envelope, not the widest line; otherwise a wrapped control with automatic size
    // could shrink each time Resize runs.
    m.Largeur = ALargeurEnveloppe;
  } else {
    m.Hauteur = m.HauteurW;
    m.Largeur = ACanvas.TextWidth(FCaption);
  }
  return m;
}

bool TCvCustomCBRB::EnChargement() const {
  if (Loading()) return true;
  // Parents that are not TComposantConstruit are passed over without ending the walk, so a box on
  // a plain panel in a loading form stays silent as well.
  for (const QWidget* w = parentWidget(); w; w = w->parentWidget()) {
    const auto* LComposant = dynamic_cast<const TComposantConstruit*>(w);
    if (LComposant && LComposant->Loading()) return true;
  }
  return false;
}

bool TCvCustomCBRB::DroiteAGauche() const {
  // The two other right-to-left modes are laid out left to right here.
  return FBiDiMode == bdRightToLeft && QLocale().textDirection() == Qt::RightToLeft;
}

void TCvCustomCBRB::DessinerFond(TBitmap& ABitmap) {
  TCanvas& c = ABitmap.Canvas();
  c.Brush() = {FColor, bsSolid};
  c.FillRect(Bounds(0, 0, ABitmap.Width(), ABitmap.Height()));
  // The parent's painting, its own background included, is what a tab
  // sheet parent shows as well: no separate source is needed.
  if (FTransparent || FParentColor) TCvDessinerObjet::DoTrans(c, this, true);
}

void TCvCustomCBRB::DessinerLegende(TCanvas& ACanvas, TRect ARect, int32_t ATexteHauteur,
                                    TColor ACouleur, bool ADroite) {
  const int32_t H = height();
  // ARect is a copy, so the caller's rectangle is untouched. With H = 19 and a text height of 13
  // the top is 3; a text as high as the control or higher starts at row 1 and loses its bottom.
  ARect.Top = ATexteHauteur < H ? (H - ATexteHauteur) / 2 : 1;
  ACanvas.Font() = FFont;
  ACanvas.Font().Color = ACouleur;
  // A clear brush keeps the text from filling its background over what is already drawn.
  ACanvas.Brush().Style = bsClear;
  uint32_t LFormat = FWordWrap ? DT_WORDBREAK : DT_SINGLELINE;
  if (ADroite) LFormat |= DT_RIGHT;
  ACanvas.DrawText(FCaption, ARect, LFormat);
  ACanvas.Brush().Style = bsSolid;
}

void TCvCustomCBRB::DessinerFocus(TBitmap& ABitmap, int32_t ALeft, int32_t ARight,
                                  int32_t AHauteurFocus) {
  const int32_t H = height();
  int32_t LHaut = 1, LBas = H - 1;
  // With H = 19 and AHauteurFocus = 19 the outline runs from row 2 to row 16. When the wanted
  // height exceeds H, it runs from row 1 to row H - 2.
  if (H >= AHauteurFocus) {
    LHaut = (H - AHauteurFocus) / 2 + 2;
    LBas = (H + AHauteurFocus) / 2 - 2;
  }
  if (ARight <= ALeft || LBas <= LHaut) return;
  // The outline walked clockwise from the top-left corner, every second
  // pixel inverted, as the platform's focus rectangle.
  const TRect R{ALeft, LHaut, ARight - 1, LBas - 1};
  // Each loop starts one past the corner the previous one ended on, so in an outline at least two
  // pixels wide and high no point is listed twice, which would upset the alternation. A 4 x 3
  // outline gives 4 + 2 + 3 + 1 = 10 points, 5 of them inverted; the count is even, so the pattern
  // also closes evenly at the start.
  std::vector<TPoint> LPoints;
  for (int32_t x = R.Left; x <= R.Right; ++x) LPoints.push_back({x, R.Top});
  for (int32_t y = R.Top + 1; y <= R.Bottom; ++y) LPoints.push_back({R.Right, y});
  for (int32_t x = R.Right - 1; x >= R.Left; --x) LPoints.push_back({x, R.Bottom});
  for (int32_t y = R.Bottom - 1; y > R.Top; --y) LPoints.push_back({R.Left, y});
  uint32_t* LPixels = ABitmap.Pixels();
  const int32_t W = ABitmap.Width(), LH = ABitmap.Height();
  for (size_t i = 0; i < LPoints.size(); i += 2) {
    const TPoint p = LPoints[i];
    // Pixels are written directly, without the canvas's clipping, so points off the bitmap have to
    // be skipped here.
    if (p.X < 0 || p.Y < 0 || p.X >= W || p.Y >= LH) continue;
    LPixels[size_t(p.Y) * size_t(W) + size_t(p.X)] ^= 0x00FFFFFFu;
  }
}

// ---------------------------------------------------------------------------

TCvCustomCheckBox::TCvCustomCheckBox(QWidget* AParent) : TCvCustomCBRB(AParent) {}

void TCvCustomCheckBox::Resize() {
  if (AutoSize() && TailleAutomatiquePossible()) {
    // One pixel is enough: this bitmap only lends a canvas to measure on.
    TBitmap LMesure(1, 1);
    TCanvas& c = LMesure.Canvas();
    c.Font() = Font();
    const int32_t e = Caption().empty() ? 12 : 0;
    const TTexteMesure m = MesurerTexte(c, width() + e - KLargeurCase - 14);
    // This is QWidget's resize, not Resize. A caption 40 wide and 13 high gives 40 + 11 + 14 = 65
    // by max(15, 11) + 4 = 19; an empty one gives a width of 11 - 12 + 14 = 13. With WordWrap the
    // terms taken off for the envelope are added back, so the width comes out unchanged.
    resize(m.Largeur + KLargeurCase - e + 14, std::max(m.Hauteur + 2, KHauteurCase) + 4);
  }
  TCvCustomCBRB::Resize();
}

void TCvCustomCheckBox::Changed() {
  // The state is already stored at this point, so a value set during loading stays, just without
  // its event.
  if (!EnChargement() && OnClick) OnClick(this);
}

void TCvCustomCheckBox::Toggle() {
  if (!isEnabled()) return;
  // With AllowGrayed, clicks run unchecked, undetermined, checked, unchecked. Without it, an
  // undetermined state set by code still leads to checked on the next click.
  switch (State()) {
    case cbUnchecked:
      SetState(AllowGrayed() ? cbGrayed : cbChecked);
      break;
    case cbChecked:
      SetState(cbUnchecked);
      break;
    case cbGrayed:
      SetState(cbChecked);
      break;
  }
  update();
}

void TCvCustomCheckBox::Peindre(TBitmap& ABitmap) {
  TCanvas& c = ABitmap.Canvas();
  c.Font() = Font();
  const int32_t W = width(), H = height();
  const bool LActif = isEnabled();
  const bool LDroite = DroiteAGauche();
  const int32_t e = Caption().empty() ? 12 : 0;
  // The envelope matches the width of LTexte below, W - 6 - 17 = W - 23, so the wrapping measured
  // is the wrapping drawn.
  const TTexteMesure m = MesurerTexte(c, W - KLargeurCase - 12);
  // Built on the height of one line, not of the whole caption, so beside wrapped text the box
  // stays near the top. A line height of 13 gives (13 + 6 - 11) / 2 = 4.
  const int32_t a = (m.HauteurW + 6 - KHauteurCase) / 2;
  const int32_t LLargeurFocus = m.Largeur + KLargeurCase - e + 14;
  const int32_t LHauteurFocus = std::max(m.Hauteur + 2, KHauteurCase) + 4;

  DessinerFond(ABitmap);

  // The box, its frame then its inside (unfilled when disabled).
  const TRect LCadre = LDroite ? TRect{W - KLargeurCase - 1, a, W - 1, a + KHauteurCase}
                               : TRect{1, a, KLargeurCase + 1, a + KHauteurCase};
  const TRect LDedans = LDroite ? TRect{W - KLargeurCase, a + 1, W - 2, a + KHauteurCase - 1}
                                : TRect{2, a + 1, KLargeurCase, a + KHauteurCase - 1};
  c.Brush() = {LActif ? FCouleurCadre : FCouleurDesactive, bsSolid};
  c.FrameRect(LCadre);
  if (Presse() || LActif) {
    c.Brush() = {Presse() ? CouleurFondPresse() : FCouleurFond, bsSolid};
    c.FillRect(LDedans);
  }

  // The mark: solid when checked, hatched when undetermined.
  if (State() != cbUnchecked) {
    // Gives x = 3 and y = a + 2: the mark covers columns 3 to 9 inside a frame on columns 1 and
    // 11, which leaves one pixel of fill all round.
    const int32_t x = (KLargeurCase - KLargeurMarque) / 2 + 1;
    const int32_t y = a + (KHauteurCase - KHauteurMarque) / 2;
    const TRect LMarque = LDroite
                              ? Bounds(W - x - KLargeurMarque, y, KLargeurMarque, KHauteurMarque)
                              : Bounds(x, y, KLargeurMarque, KHauteurMarque);
    const TColor LCouleur = LActif ? CouleurMarque() : FCouleurDesactive;
    if (State() == cbChecked) {
      c.Brush() = {LCouleur, bsSolid};
      c.FillRect(LMarque);
    } else if (LMarque.Left >= 0 && LMarque.Top >= 0) {
      // Reached only with a corner at or right of and below the origin: in right-to-left layout
      // the mark starts at W - 10, which is negative in a control narrower than 10 pixels.
      TCvDessinerObjet::DessinerHachures(ABitmap, LMarque, 3, 1, LCouleur);
    }
  }

  const TColor LCouleurTexte = LActif ? Font().Color : FCouleurDesactive;
  const TRect LTexte =
      LDroite ? TRect{6, 0, W - KLargeurCase - 6, H - 1} : TRect{KLargeurCase + 6, 0, W - 6, H - 1};
  DessinerLegende(c, LTexte, m.Hauteur, LCouleurTexte, LDroite);

  if (FocusVisible()) {
    // Capped at the control's width for captions that do not fit. For a caption 40 wide in a
    // control of 65, the text fills columns 17 to 56 and the outline ends on column 59.
    const int32_t LEtendue = std::min(LLargeurFocus, W);
    if (LDroite)
      DessinerFocus(ABitmap, W - LEtendue + 5, W, LHauteurFocus);
    else
      DessinerFocus(ABitmap, 0, LEtendue - 5 + (Caption().empty() ? 6 : 0), LHauteurFocus);
  }
}

}  // namespace tessaron
