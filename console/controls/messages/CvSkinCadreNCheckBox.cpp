/*
 * Lays out a message, a question, a stack of choices and a bottom check box in one panel, which
 * slides under a vertical scroll bar when it is taller than the frame may be. The work goes in a
 * fixed order: MiseEnPageLargeur sets widths, AppliquerTextes derives label heights from them,
 * EmpilerChoix stacks the choices, and MiseEnPageVerticale places everything and sizes the frame.
 * That last step may switch the scroll bar and run the passes again, since the bar takes width
 * from the text. InitialiserDepuisRessource creates the widgets and must run before the setters or
 * the choice methods.
 */
#include "console/controls/messages/CvSkinCadreNCheckBox.h"

#include <QFont>
#include <QLabel>
#include <QPalette>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QWidget>
#include <algorithm>
#include <utility>

#include "console/controls/dessin/CanvasPrive.h"
#include "console/controls/dessin/ConversionQt.h"
#include "console/controls/saisies/CvCheckBox.h"
#include "console/controls/saisies/CvSkinCheckBox.h"
#include "console/controls/skin/CvbsSkinCtrls.h"

namespace tessaron {

namespace {

constexpr int32_t KGaucheTextes = 15;
constexpr int32_t KGaucheCheckBoxBas = 7;
constexpr int32_t KGaucheChoix = 30;
constexpr int32_t KIndentation = 8;
constexpr int32_t KEcartTextes = 15;
constexpr int32_t KEcartChoix = 4;

TFont PoliceCadre(bool AGras) {
  TFont f;
  f.Name = u"Arial";
  f.SetSize(9);
  f.Color = clBlack;
  if (AGras) f.Style.Inclure(fsBold);
  return f;
}

// A QFont carries no colour, so the font's colour goes through the palette.
void AppliquerPolice(QWidget* AControle, const TFont& APolice) {
  AControle->setFont(PoliceQt(APolice));
  QPalette p = AControle->palette();
  p.setColor(QPalette::WindowText, VersQColor(APolice.Color));
  AControle->setPalette(p);
}

QLabel* CreerLabel(QWidget* AParent, bool AGras) {
  auto* l = new QLabel(AParent);
  l->setWordWrap(true);
  l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  // Markup in a message is shown as typed, not interpreted.
  l->setTextFormat(Qt::PlainText);
  AppliquerPolice(l, PoliceCadre(AGras));
  l->move(KGaucheTextes, 0);
  return l;
}

bool Visible(const QWidget* AControle) {
  // Tests the control's own hidden state, because isVisible is false for everything until the
  // frame is on screen and the layout is also computed before that.
  return !AControle->isHidden();
}

// A check box or radio button re-wrapped to the width its panel leaves it.
void Reenvelopper(TCvCustomCBRB* c, int32_t ALargeurPanel) {
  const UString LCaption = c->Caption();
  // The width is set with no caption and auto size off; the caption returns last, once the new
  // width and auto size are in place.
  c->SetCaption(u"");
  c->SetAutoSize(false);
  c->resize(ALargeurPanel - c->x(), c->height());
  c->SetAutoSize(true);
  c->SetCaption(LCaption);
}

}  // namespace

// Nom is the lookup key. Controle is owned by the frame, which deletes it in SupprimerChoix or in
// the destructor.
struct TFrameNCheckBox::TChoix {
  UString Nom;
  QWidget* Controle;
};

TFrameNCheckBox::TFrameNCheckBox(QWidget* AOwner) : TCvFrame(AOwner) {}

TFrameNCheckBox::~TFrameNCheckBox() {
  if (FChoix) {
    // Deleting a child widget detaches it from its Qt parent, so the panel does not delete it a
    // second time.
    for (TChoix& c : *FChoix) delete c.Controle;
    FChoix.reset();
  }
}

bool TFrameNCheckBox::InitialiserDepuisRessource() {
  AppliquerPolice(this, PoliceCadre(false));
  FScrollBar = new TCvbsSkinScrollBar(Qt::Vertical, this);
  FScrollBar->resize(KLargeurAscenseur, FScrollBar->height());
  FScrollBar->hide();
  QObject::connect(FScrollBar, &QScrollBar::valueChanged, this,
                   [this](int v) { ScrollBarChange(v); });

  FPanelMessages = new QWidget(this);
  AppliquerPolice(FPanelMessages, PoliceCadre(false));
  FPanelMessages->move(0, 0);
  FLabelTitreMessage = CreerLabel(FPanelMessages, true);
  FLabelMessage = CreerLabel(FPanelMessages, false);
  FLabelTitreQuestion = CreerLabel(FPanelMessages, true);
  FLabelMessageQuestion = CreerLabel(FPanelMessages, false);
  // Nested in FPanelMessages so that the choices scroll with the texts; hidden until there is a
  // choice.
  FPanelCheckBox = new QWidget(FPanelMessages);
  FPanelCheckBox->move(KGaucheChoix, 0);
  FPanelCheckBox->hide();
  FCheckBoxBas = new TCvSkinCheckBox(FPanelMessages);
  FCheckBoxBas->SetWordWrap(true);
  FCheckBoxBas->SetAutoSize(true);
  FCheckBoxBas->move(KGaucheCheckBoxBas, 0);

  MiseEnPageLargeur();
  AppliquerTextes();
  EmpilerChoix();
  MiseEnPageVerticale();
  return true;
}

// --- Texts and sizes.

namespace {
// False means nothing changed, and the setters then skip the layout, which would send the scroll
// position back to the top.
bool Remplacer(UString& AStocke, UStringView AValeur) {
  if (AStocke == AValeur) return false;
  AStocke = UString(AValeur);
  return true;
}
}  // namespace

void TFrameNCheckBox::SetTitreMessage(UStringView AValeur) {
  if (!Remplacer(FTitreMessage, AValeur)) return;
  AppliquerTextes();
  MiseEnPageVerticale();
}

void TFrameNCheckBox::SetTexteMessage(UStringView AValeur) {
  if (!Remplacer(FTexteMessage, AValeur)) return;
  AppliquerTextes();
  MiseEnPageVerticale();
}

void TFrameNCheckBox::SetTitreQuestion(UStringView AValeur) {
  if (!Remplacer(FTitreQuestion, AValeur)) return;
  AppliquerTextes();
  MiseEnPageVerticale();
}

void TFrameNCheckBox::SetTexteQuestion(UStringView AValeur) {
  if (!Remplacer(FTexteQuestion, AValeur)) return;
  AppliquerTextes();
  MiseEnPageVerticale();
}

void TFrameNCheckBox::SetTexteCheckBoxBas(UStringView AValeur) {
  if (!Remplacer(FTexteCheckBoxBas, AValeur)) return;
  // The size is set before AppliquerTextes gives the caption; the font's other attributes are
  // kept.
  TFont f = FCheckBoxBas->Font();
  f.SetSize(9);
  FCheckBoxBas->SetFont(f);
  AppliquerTextes();
  MiseEnPageVerticale();
}

void TFrameNCheckBox::SetLargeur(int32_t AValeur) {
  if (FLargeur == AValeur) return;
  FLargeur = AValeur;
  // The widths come first because AppliquerTextes computes the label heights from them.
  MiseEnPageLargeur();
  AppliquerTextes();
  MiseEnPageVerticale();
}

void TFrameNCheckBox::SetHauteurMin(int32_t AValeur) {
  if (FHauteurMin == AValeur) return;
  FHauteurMin = AValeur;
  MiseEnPageLargeur();
  AppliquerTextes();
  MiseEnPageVerticale();
}

void TFrameNCheckBox::SetHauteurMax(int32_t AValeur) {
  if (FHauteurMax == AValeur) return;
  // This limit decides in MiseEnPageVerticale whether the scroll bar is shown, hence the full set
  // of passes.
  FHauteurMax = AValeur;
  MiseEnPageLargeur();
  AppliquerTextes();
  MiseEnPageVerticale();
}

// --- Choices.

int32_t TFrameNCheckBox::IndiceChoix(UStringView ANom) const {
  if (!FChoix) return -1;
  // Names are not checked for duplicates; the first match in display order wins.
  for (size_t i = 0; i < FChoix->size(); ++i)
    if ((*FChoix)[i].Nom == ANom) return static_cast<int32_t>(i);
  return -1;
}

// The frame takes ownership of AControle. Check boxes, radio buttons and skin buttons get the text
// and the handler; another kind of widget is just placed and listed.
void TFrameNCheckBox::AjouterChoix(QWidget* AControle, UStringView ATexte, int32_t ANiveau,
                                   UStringView ANom, int32_t APosition, bool AChecked,
                                   TNotifyEvent AOnClick) {
  if (AControle == nullptr) return;
  if (!FChoix) FChoix = std::make_unique<std::vector<TChoix>>();
  AControle->setParent(FPanelCheckBox);
  // Each level indents by 8 pixels, so level 2 starts at 16. This comes before the resize below,
  // which subtracts x from the panel's width.
  AControle->move(ANiveau * KIndentation, AControle->y());
  if (auto* c = dynamic_cast<TCvCustomCBRB*>(AControle)) {
    c->SetFont(PoliceCadre(false));
    c->SetChecked(AChecked);
    // Installed after SetChecked, so setting the initial state cannot call this handler.
    if (AOnClick) c->OnClick = std::move(AOnClick);
    c->SetAutoSize(false);
    c->resize(FPanelCheckBox->width() - c->x(), c->height());
    c->SetAutoSize(true);
    c->SetCaption(ATexte);
  } else if (auto* b = dynamic_cast<TCvbsSkinButton*>(AControle)) {
    b->SetCaption(ATexte);
    if (AOnClick) b->OnClick = std::move(AOnClick);
  }
  // setParent hides a widget, so it has to be shown again.
  AControle->show();
  TChoix LChoix{UString(ANom.empty() ? ATexte : ANom), AControle};
  const auto n = static_cast<int32_t>(FChoix->size());
  // A position out of range means the end: with three choices, -1 and 7 both become 3.
  if (APosition < 0 || APosition > n) APosition = n;
  FChoix->insert(FChoix->begin() + APosition, std::move(LChoix));
  EmpilerChoix();
  FPanelCheckBox->setVisible(!FChoix->empty());
  MiseEnPageVerticale();
}

void TFrameNCheckBox::SupprimerChoix(UStringView ANom) {
  const int32_t i = IndiceChoix(ANom);
  if (i < 0) return;
  // A pointer obtained earlier from GetChoixCBRB for this choice is dangling from here on.
  delete (*FChoix)[static_cast<size_t>(i)].Controle;
  FChoix->erase(FChoix->begin() + i);
  // Keeps the rule that a non-null FChoix holds at least one choice, which the next line relies
  // on.
  if (FChoix->empty()) FChoix.reset();
  FPanelCheckBox->setVisible(FChoix != nullptr);
}

QWidget* TFrameNCheckBox::GetChoixCBRB(UStringView ANom) const {
  const int32_t i = IndiceChoix(ANom);
  return i < 0 ? nullptr : (*FChoix)[static_cast<size_t>(i)].Controle;
}

uint32_t TFrameNCheckBox::NbChoixVisibles() const {
  if (!FChoix) return 0;
  return static_cast<uint32_t>(std::count_if(FChoix->begin(), FChoix->end(),
                                             [](const TChoix& c) { return Visible(c.Controle); }));
}

// Counts from 1 and skips hidden choices: with A hidden, then B and C shown, 1 gives B, while 0
// and 3 give an empty string.
UString TFrameNCheckBox::GetNomIemeChoixVisible(uint32_t AIeme) const {
  if (!FChoix || AIeme == 0) return {};
  uint32_t n = 0;
  for (const TChoix& c : *FChoix)
    if (Visible(c.Controle) && ++n == AIeme) return c.Nom;
  return {};
}

// --- Lay-out.

void TFrameNCheckBox::MiseEnPageLargeur() {
  const int32_t s = Visible(FScrollBar) ? 1 : 0;
  // A visible bar costs its width plus a 2 pixel gap. Without it, a width of 300 gives labels of
  // 270 from x 15 and a choice panel of 255 from x 30, both ending at 285.
  const int32_t LLargeurPanel = FLargeur - s * (FScrollBar->width() + 2);
  setMinimumHeight(FHauteurMin);
  setMaximumHeight(FHauteurMax);
  setFixedWidth(FLargeur);
  FPanelMessages->resize(LLargeurPanel, FPanelMessages->height());
  const int32_t t = LLargeurPanel - 30;
  for (QLabel* l :
       {FLabelTitreMessage, FLabelMessage, FLabelTitreQuestion, FLabelMessageQuestion}) {
    l->setMinimumWidth(t);
    l->setMaximumWidth(t);
    l->resize(t, l->height());
  }
  FCheckBoxBas->resize(t, FCheckBoxBas->height());
  FPanelCheckBox->resize(t - 15, FPanelCheckBox->height());
  if (FChoix) {
    for (TChoix& c : *FChoix)
      if (auto* cb = dynamic_cast<TCvCustomCBRB*>(c.Controle))
        Reenvelopper(cb, FPanelCheckBox->width());
    // Wrapping to another width can change the heights, so the choices are stacked again.
    EmpilerChoix();
  }
}

void TFrameNCheckBox::AppliquerTextes() {
  const std::pair<QLabel*, const UString*> LLabels[] = {{FLabelTitreMessage, &FTitreMessage},
                                                        {FLabelMessage, &FTexteMessage},
                                                        {FLabelTitreQuestion, &FTitreQuestion},
                                                        {FLabelMessageQuestion, &FTexteQuestion}};
  for (const auto& [l, t] : LLabels) {
    l->setVisible(!t->empty());
    l->setText(VersQString(*t));
    // Needs the label's final width; an empty text gets height 0 and is hidden.
    l->resize(l->width(), t->empty() ? 0 : l->heightForWidth(l->width()));
  }
  FCheckBoxBas->setVisible(!FTexteCheckBoxBas.empty());
  FCheckBoxBas->SetCaption(FTexteCheckBoxBas);
}

void TFrameNCheckBox::EmpilerChoix() {
  int32_t y = 0;
  if (FChoix) {
    for (TChoix& c : *FChoix) {
      c.Controle->move(c.Controle->x(), y);
      y += c.Controle->height() + KEcartChoix;
    }
  }
  // Two choices 20 high bring y to 48 and the panel to 46, leaving 2 pixels under the last one.
  FPanelCheckBox->resize(FPanelCheckBox->width(), FChoix ? y - 2 : 0);
}

void TFrameNCheckBox::MiseEnPageVerticale() {
  FPanelMessages->move(FPanelMessages->x(), 0);
  int32_t y = 0;
  for (QLabel* l :
       {FLabelTitreMessage, FLabelMessage, FLabelTitreQuestion, FLabelMessageQuestion}) {
    if (!Visible(l)) continue;
    l->move(l->x(), y);
    y += l->height() + KEcartTextes;
  }
  if (Visible(FPanelCheckBox)) {
    // Narrows the gap above the choices from 15 to 8. After one label 40 high, y is 55 and the
    // panel goes to 48; if it is 46 high, y becomes 99.
    if (y != 0) y -= 7;
    FPanelCheckBox->move(FPanelCheckBox->x(), y);
    if (FPanelCheckBox->height() != 0) y += FPanelCheckBox->height() + 5;
  }
  if (Visible(FCheckBoxBas)) {
    // The check box sits 4 pixels above the minimum height when the content is short: with y at
    // 99, a minimum of 200 and a box 20 high, it goes to 176.
    FCheckBoxBas->move(FCheckBoxBas->x(), std::max(y, FHauteurMin - FCheckBoxBas->height() - 4));
    y = FCheckBoxBas->y() + FCheckBoxBas->height();
  }
  const bool LBarre = Visible(FScrollBar);
  // True when the bar is shown but not needed, or needed but not shown. It is switched before
  // MiseEnPageLargeur, which reads its visibility, and AppliquerTextes restores the cleared texts
  // from the stored strings. The nested call finishes the sizing, hence the return.
  if ((y <= FHauteurMax && LBarre) || (y > FHauteurMax && !LBarre)) {
    FScrollBar->setVisible(!LBarre);
    for (QLabel* l :
         {FLabelTitreMessage, FLabelMessage, FLabelTitreQuestion, FLabelMessageQuestion})
      l->clear();
    FCheckBoxBas->SetCaption(u"");
    MiseEnPageLargeur();
    AppliquerTextes();
    MiseEnPageVerticale();
    return;
  }
  FPanelMessages->resize(FPanelMessages->width(), y);
  // The maximum wins over the minimum. With content of 500 and a maximum of 400, the panel stays
  // 500 high, the frame is 400 and the bar runs from 0 to 100.
  resize(width(), std::min(std::max(y, FHauteurMin), FHauteurMax));
  if (Visible(FScrollBar)) {
    FScrollBar->setGeometry(FLargeur - 18, 0, FScrollBar->width(), FHauteurMax);
    // With the signals blocked, ScrollBarChange does not run, so the panel is put back at the top
    // by hand.
    const QSignalBlocker LBloqueur(FScrollBar);
    FScrollBar->setRange(0, y - FHauteurMax);
    FScrollBar->setValue(0);
    FPanelMessages->move(FPanelMessages->x(), 0);
  }
}

void TFrameNCheckBox::ScrollBarChange(int32_t APosition) {
  // Moving the panel up by the position reveals what lies lower down.
  FPanelMessages->move(FPanelMessages->x(), -APosition);
}

}  // namespace tessaron
