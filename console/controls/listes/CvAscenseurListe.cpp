/*
 * Draws and runs the two bars beside the inner list. Synchroniser copies range, page and position
 * from that list into the scroll bar, while Action and Pouce carry the user's movements the other
 * way. Both directions share FListe and two flags that keep one from disturbing the other. Each
 * derived bar tells DisposerBarreH or DisposerBarreV what it holds and puts its children at the
 * rectangles returned, so a change of content needs Disposer afterwards.
 */
#include "console/controls/listes/CvAscenseurListe.h"

#include <QLabel>
#include <QPainter>
#include <QScrollBar>

#include "console/controls/dessin/ConversionQt.h"
#include "console/controls/formes/CvFlatBoutonImage.h"
#include "console/controls/listes/CvSkinListe.h"
#include "console/controls/listes/VclListe.h"

namespace tessaron {

namespace {

// Action has already dropped thumb moves, jumps to an end and the empty action, so the default can
// only mean a page step towards the end.
TActionDefilement ActionListe(int AAction) {
  switch (AAction) {
    case QAbstractSlider::SliderSingleStepSub:
      return sbLigneAvant;
    case QAbstractSlider::SliderSingleStepAdd:
      return sbLigneApres;
    case QAbstractSlider::SliderPageStepSub:
      return sbPageAvant;
    default:
      return sbPageApres;
  }
}

TFont PoliceGrasNoire(int32_t ATaille) {
  TFont f;
  f.SetSize(ATaille);
  f.Style = TFontStyles{fsBold};
  f.Color = clBlack;
  return f;
}

}  // namespace

TCvAscenseurListe::TCvAscenseurListe(TCvSkinListe& AListe, bool AVerticale, QWidget* AParent)
    : QWidget(AParent), FListe(AListe), FVerticale(AVerticale) {
  FAscenseur = new TCvbsSkinScrollBar(AVerticale ? Qt::Vertical : Qt::Horizontal, this);
  FAscenseur->setFocusPolicy(Qt::NoFocus);
  FAscenseur->setObjectName(AVerticale ? QStringLiteral("vscrollbar")
                                       : QStringLiteral("hscrollbar"));
  QObject::connect(FAscenseur, &QAbstractSlider::actionTriggered, this,
                   [this](int a) { Action(a); });
  QObject::connect(FAscenseur, &QAbstractSlider::sliderPressed, this,
                   [this] { FSourisEnfoncee = true; });
  // The flag must fall before Synchroniser, which returns at once while it is set; the call then
  // aligns the thumb with the position the list really took.
  QObject::connect(FAscenseur, &QAbstractSlider::sliderReleased, this, [this] {
    FSourisEnfoncee = false;
    Synchroniser();
  });
}

TCvAscenseurListe::~TCvAscenseurListe() = default;

void TCvAscenseurListe::resizeEvent(QResizeEvent*) {
  Disposer();
}

void TCvAscenseurListe::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), palette().color(QPalette::Window));
}

// The range starts at 1 and does not end below 1: a PositionMax of 0 gives 1 to 1. Range comes
// before value because Qt clamps a value to the current range: with an old maximum of 50, a
// position of 80 would be cut to 50. FSynchro makes Action ignore whatever these setters trigger.
void TCvAscenseurListe::Synchroniser() {
  if (FSourisEnfoncee) return;
  TKiVStringList& l = FListe.Liste();
  const TEtatAscenseur e = FVerticale ? AscenseurVertical(l) : AscenseurHorizontal(l);
  FSynchro = true;
  FAscenseur->setRange(1, std::max(1, e.PositionMax()));
  FAscenseur->setPageStep(e.Page);
  FAscenseur->setSingleStep(1);
  FAscenseur->setValue(e.Position);
  FAscenseur->setEnabled(e.Actif());
  FSynchro = false;
}

void TCvAscenseurListe::Action(int AAction) {
  TKiVStringList& l = FListe.Liste();
  if (FSynchro || AAction == QAbstractSlider::SliderNoAction || l.EditionEnCours()) return;
  const TEtatAscenseur e = FVerticale ? AscenseurVertical(l) : AscenseurHorizontal(l);
  if (AAction == QAbstractSlider::SliderMove) {
    Pouce(FAscenseur->sliderPosition());
    return;
  }
  if (AAction == QAbstractSlider::SliderToMinimum || AAction == QAbstractSlider::SliderToMaximum)
    return;
  const TActionDefilement a = ActionListe(AAction);
  const bool LVersLaFin = a == sbLigneApres || a == sbPageApres;
  // A forward step is dropped at the last position, and so is a step whose pixel position has no
  // internal counterpart. A horizontal bar over a single column scrolls within that column, so it
  // passes the pixel position itself.
  const std::optional<int32_t> p = PositionInterne(e, e.Position);
  if (p && !(LVersLaFin && e.Position >= e.PositionMax()))
    l.ActionDefilement(FVerticale, a, l.ColCount() == 1 && !FVerticale ? e.Position : *p);
  // The list may have moved by another amount than Qt's step. Qt has already changed its slider
  // position and copies it into the value once this handler returns, so overwriting it here makes
  // the thumb show where the list really is.
  const TEtatAscenseur n = FVerticale ? AscenseurVertical(l) : AscenseurHorizontal(l);
  FAscenseur->setSliderPosition(n.Position);
}

// Turns a thumb position in pixels into the row or column under it and makes that the first one
// shown, leaving the other axis as it is. With a single column there is no other column to jump
// to, so the horizontal thumb passes its pixel position straight to the list.
void TCvAscenseurListe::Pouce(int APosition) {
  TKiVStringList& l = FListe.Liste();
  if (!FVerticale && l.ColCount() == 1) {
    l.ActionDefilement(false, sbSuivi, APosition);
    return;
  }
  const int32_t i = FVerticale ? LigneSousPouce(l, APosition) : ColonneSousPouce(l, APosition);
  if (l.OnBeforeScroll) l.OnBeforeScroll(l);
  if (FVerticale)
    l.DeplacerTopLeft(l.TopLeft().X, i);
  else
    l.DeplacerTopLeft(i, l.TopLeft().Y);
}

// --- Horizontal bar ---

TCvAscenseurHListe::TCvAscenseurHListe(TCvSkinListe& AListe, QWidget* AParent)
    : TCvAscenseurListe(AListe, false, AParent) {
  FExtraction = new QLabel(this);
  FSelection = new QLabel(this);
  for (QLabel* l : {FExtraction, FSelection}) {
    l->setAlignment(Qt::AlignCenter);
    l->setAutoFillBackground(true);
  }
  FExtraction->resize(50, 15);
  FSelection->resize(20, 15);
}

// isVisibleTo(this) ignores whether the bar itself is hidden. With isVisible, a bar once hidden
// would report nothing to show and could not come back.
bool TCvAscenseurHListe::Utile() const {
  return FAscenseur->isVisibleTo(this) || FExtraction->isVisibleTo(this) ||
         FSelection->isVisibleTo(this);
}

void TCvAscenseurHListe::Disposer() {
  TContenuBarreH c;
  if (FSelection->isVisibleTo(this)) c.LargeurSelection = FSelection->width();
  if (FExtraction->isVisibleTo(this)) c.LargeurExtraction = FExtraction->width();
  c.Supplementaires = int32_t(FSupplementaires.size());
  c.Ascenseur = FAscenseur->isVisibleTo(this);
  const TDispositionBarreH d = DisposerBarreH(width(), height(), c);
  auto Poser = [](QWidget* w, const std::optional<TRect>& r) {
    if (r) w->setGeometry(r->Left, r->Top, r->Width(), r->Height());
  };
  Poser(FSelection, d.Selection);
  Poser(FExtraction, d.Extraction);
  for (size_t i = 0; i < FSupplementaires.size(); ++i)
    Poser(FSupplementaires[i], d.Supplementaires[i]);
  Poser(FAscenseur, d.Ascenseur);
}

// --- Vertical bar ---

namespace {
// Indexed by TBoutonListe, so the order must follow that enum: blStat is 5 and takes BtnListeVide,
// over which SetBouton writes a percent sign.
const char16_t* const KImagesBoutons[] = {
    u"ClefPourListe",     u"CrayonPourListe", u"PlusPourListe",  u"PoubellePourListe",
    u"DeployerPourListe", u"BtnListeVide",    u"CopierPourListe"};
const char16_t* const KImagesNiveaux[] = {u"CumulLight", u"CumulClair", u"CumulMoyen",
                                          u"CumulFonce", u"CumulSombre"};
}  // namespace

TCvAscenseurVListe::TCvAscenseurVListe(TCvSkinListe& AListe, QWidget* AParent)
    : TCvAscenseurListe(AListe, true, AParent) {}

TCvFlatBoutonImage* TCvAscenseurVListe::CreerBouton(const char16_t* AImage) {
  auto* b = new TCvFlatBoutonImage(this);
  Habiller(b, AImage);
  b->SetShowHint(true);
  b->show();
  return b;
}

// Keeps the image name as a property of the button, which lets RecolorerImages fetch the same
// picture again after a skin change.
void TCvAscenseurVListe::Habiller(TCvFlatBoutonImage* ABouton, const char16_t* AImage) {
  ABouton->setProperty("image", QString::fromUtf16(AImage));
  ABouton->AffecterImage(FListe.ImageListe(AImage));
}

// Buttons that did not go through Habiller have no image name and keep their picture. n must stay
// alive during the call, since utf16 points into its data.
void TCvAscenseurVListe::RecolorerImages() {
  for (TCvFlatBoutonImage* b : findChildren<TCvFlatBoutonImage*>(Qt::FindDirectChildrenOnly)) {
    const QString n = b->property("image").toString();
    if (!n.isEmpty()) Habiller(b, reinterpret_cast<const char16_t*>(n.utf16()));
  }
}

void TCvAscenseurVListe::SetBouton(TBoutonListe AGenre, bool AAvec) {
  TCvFlatBoutonImage*& b = FBoutons[AGenre];
  if (!AAvec) {
    delete b;
    b = nullptr;
    return;
  }
  if (!b) {
    b = CreerBouton(KImagesBoutons[AGenre]);
    switch (AGenre) {
      case blCrayon:
        b->SetGroupIndex(1);
        break;
      case blDeploiement:
        b->SetGroupIndex(2);
        b->SetAllowAllUp(true);
        break;
      case blStat:
        b->SetGroupIndex(3);
        b->SetAllowAllUp(true);
        b->SetCaption(u"%");
        b->SetFont(PoliceGrasNoire(9));
        break;
      case blCopier:
        b->SetHint(u"Copier la liste");
        b->SetFont(PoliceGrasNoire(8));
        break;
      default:
        break;
    }
    b->OnClick = [this, AGenre](QObject*) { FListe.ClicBouton(AGenre); };
  }
  b->show();
}

void TCvAscenseurVListe::ReconstruireNiveaux() {
  const TNiveauxListe& n = FListe.Niveaux();
  for (auto*& b : FNiveaux) {
    delete b;
    b = nullptr;
  }
  // The caption is one character, so labels must stay within 0 to 9: a Libelle of 3 gives u'0' +
  // 3, the digit 3. New buttons have only a size until Disposer places them.
  for (int32_t i = 0; i < n.NombreNiveaux(); ++i) {
    TCvFlatBoutonImage* b = CreerBouton(KImagesNiveaux[i]);
    b->resize(KCoteNiveau, KCoteNiveau);
    b->SetCaption(UString(1, char16_t(u'0' + n.Libelle(i))));
    b->SetFont(PoliceGrasNoire(8));
    b->OnClick = [this, i](QObject*) { FListe.ClicNiveau(i); };
    FNiveaux[size_t(i)] = b;
  }
  if (n.SansCumul() && !FSansCumul) {
    FSansCumul = CreerBouton(u"CumulSans");
    FSansCumul->resize(KCoteNiveau, KCoteNiveau);
    // KNiveauxMax is one past the last level index, so ClicNiveau can tell this button from a
    // level.
    FSansCumul->OnClick = [this](QObject*) { FListe.ClicNiveau(KNiveauxMax); };
  } else if (!n.SansCumul()) {
    delete FSansCumul;
    FSansCumul = nullptr;
  }
}

bool TCvAscenseurVListe::Utile() const {
  // Buttons count as soon as they exist, since SetBouton deletes the ones that are switched off.
  if (FAscenseur->isVisibleTo(this) || FSansCumul) return true;
  for (auto* b : FBoutons)
    if (b) return true;
  for (auto* b : FNiveaux)
    if (b) return true;
  return !FSupplementaires.empty();
}

void TCvAscenseurVListe::Disposer() {
  TContenuBarreV c;
  c.Cle = FBoutons[blCle];
  c.Crayon = FBoutons[blCrayon];
  c.Plus = FBoutons[blPlus];
  c.Poubelle = FBoutons[blPoubelle];
  c.Deploiement = FBoutons[blDeploiement];
  c.Stat = FBoutons[blStat];
  c.Copier = FBoutons[blCopier];
  c.SansCumul = FSansCumul;
  c.NombreNiveaux = FListe.NombreNiveaux();
  c.Supplementaires = int32_t(FSupplementaires.size());
  c.Ascenseur = FAscenseur->isVisibleTo(this);
  const TDispositionBarreV d = DisposerBarreV(width(), height(), c);
  auto Poser = [](QWidget* w, const std::optional<TRect>& r) {
    if (w && r) w->setGeometry(r->Left, r->Top, r->Width(), r->Height());
  };
  Poser(FBoutons[blCle], d.Cle);
  Poser(FBoutons[blCrayon], d.Crayon);
  Poser(FBoutons[blPlus], d.Plus);
  Poser(FBoutons[blPoubelle], d.Poubelle);
  Poser(FBoutons[blDeploiement], d.Deploiement);
  Poser(FBoutons[blStat], d.Stat);
  Poser(FBoutons[blCopier], d.Copier);
  Poser(FSansCumul, d.SansCumul);
  for (size_t i = 0; i < FNiveaux.size(); ++i) Poser(FNiveaux[i], d.Niveaux[i]);
  for (size_t i = 0; i < FSupplementaires.size(); ++i)
    Poser(FSupplementaires[i], d.Supplementaires[i]);
  Poser(FAscenseur, d.Ascenseur);
}

}  // namespace tessaron
