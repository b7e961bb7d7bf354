/*
 * Shows one HTML page in a text browser whose own scroll bars are switched off, with two skinned
 * bars standing in for them. The page size goes from the header's twips through FitterPage to
 * Disposer, which places the widgets and lets MettreAJourBarres measure the document and show or
 * hide the bars. SuivreEditeur then copies the state of the browser's bars to the skinned ones,
 * and moving a skinned bar scrolls the browser in return. AfterConstruction has to run first:
 * until it sets FDispose, the layout methods return at once. The pages folder and the link opener
 * are statics shared by all frames.
 */
#include "console/controls/messages/CvSkinCadreEditeur.h"

#include <QDesktopServices>
#include <QFile>
#include <QScrollBar>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QUrl>
#include <QVariant>
#include <algorithm>
#include <utility>

#include "console/controls/dessin/ConversionQt.h"
#include "console/controls/formes/CvBoiteDeDialogue.h"
#include "console/controls/modeles/PagesAide.h"
#include "console/controls/skin/CvbsSkinCtrls.h"
#include "foundation/noyau/Exceptions.h"
#include "foundation/systeme/CvPath.h"

namespace tessaron {

namespace {

UString& DossierPagesCourant() {
  static UString LDossier;
  return LDossier;
}

TCvSkinCadreEditeur::TOuvreurLien& OuvreurLienCourant() {
  static TCvSkinCadreEditeur::TOuvreurLien LOuvreur = [](const UString& AUrl) {
    return QDesktopServices::openUrl(QUrl(VersQString(AUrl), QUrl::StrictMode));
  };
  return LOuvreur;
}

// The page's browser: a page shows what it holds, never a file or address
// it names (an image "file:///..." of a page from outside stays blank).
class TNavigateurPage : public QTextBrowser {
 public:
  using QTextBrowser::QTextBrowser;
  QVariant loadResource(int, const QUrl&) override { return QVariant(); }
};

// A plain file name: no separator, not "." nor "..".
bool NomSimple(UStringView ANom) {
  // The last test refuses ".." anywhere, so "a..b" is refused although it has no separator, while
  // "a.b" passes.
  if (ANom.empty() || ANom == u"." || ANom == u"..") return false;
  return ANom.find_first_of(u"/\\:") == UStringView::npos &&
         ANom.find(u"..") == UStringView::npos && ANom.find(u'\0') == UStringView::npos;
}

}  // namespace

TCvSkinCadreEditeur::TCvSkinCadreEditeur(QWidget* AOwner) : TCvFrame(AOwner) {}

TCvSkinCadreEditeur::~TCvSkinCadreEditeur() = default;

void TCvSkinCadreEditeur::AfterConstruction() {
  TCvFrame::AfterConstruction();
  FEditeur = new TNavigateurPage(this);
  // The browser must not follow a click itself; anchorClicked is still emitted, and OuvrirLien
  // decides.
  FEditeur->setOpenLinks(false);
  FEditeur->setOpenExternalLinks(false);
  FEditeur->setFrameShape(QFrame::NoFrame);
  // Switched off, these bars still keep their range and value, which SuivreEditeur reads.
  FEditeur->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  FEditeur->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  FEditeur->document()->setDocumentMargin(0);
  FEditeur->move(0, 0);
  FScrollBarHor = new TCvbsSkinScrollBar(Qt::Horizontal, this);
  FScrollBarVert = new TCvbsSkinScrollBar(Qt::Vertical, this);
  FScrollBarHor->hide();
  FScrollBarVert->hide();
  QObject::connect(FEditeur, &QTextBrowser::anchorClicked, this,
                   [this](const QUrl& AUrl) { OuvrirLien(DepuisQString(AUrl.toString())); });
  // The editor's own scrolling (keys, wheel, cursor) moves the bars.
  QObject::connect(FEditeur->verticalScrollBar(), &QScrollBar::valueChanged, this,
                   [this] { SuivreEditeur(); });
  QObject::connect(FEditeur->horizontalScrollBar(), &QScrollBar::valueChanged, this,
                   [this] { SuivreEditeur(); });
  QObject::connect(FEditeur->document(), &QTextDocument::contentsChanged, this,
                   [this] { SuivreEditeur(); });
  // FMajVert is true while SuivreEditeur fills the bar. Without this test, a value clamped by
  // setRange midway through the copy would scroll the editor.
  QObject::connect(FScrollBarVert, &QScrollBar::valueChanged, this, [this](int AValeur) {
    if (!FMajVert) FEditeur->verticalScrollBar()->setValue(AValeur);
  });
  QObject::connect(FScrollBarHor, &QScrollBar::valueChanged, this, [this](int AValeur) {
    if (!FMajHor) FEditeur->horizontalScrollBar()->setValue(AValeur);
  });
  // Set once the editor and both bars exist, because Disposer uses them without a null check.
  FDispose = true;
  SetMode(CvMVisualisation);
  Disposer();
}

int32_t TCvSkinCadreEditeur::PixelsParPouce() const {
  const int32_t d = logicalDpiY();
  // The fallback also keeps Disposer from dividing by zero.
  return d > 0 ? d : 96;
}

void TCvSkinCadreEditeur::SetMode(TCvModeEditeur AMode) {
  FMode = AMode;
  if (!FEditeur) return;
  if (AMode == CvMConception) {
    // setReadOnly changes the interaction flags itself, so the flags wanted here are set after it.
    FEditeur->setReadOnly(false);
    FEditeur->setTextInteractionFlags(Qt::TextEditorInteraction | Qt::LinksAccessibleByMouse);
    FEditeur->viewport()->setCursor(Qt::IBeamCursor);
  } else {
    // Links still followed; no selection, no caret.
    FEditeur->setReadOnly(true);
    FEditeur->setTextInteractionFlags(Qt::LinksAccessibleByMouse);
    // textCursor returns a copy, so clearing its selection has no effect until setTextCursor puts
    // it back.
    QTextCursor c = FEditeur->textCursor();
    c.clearSelection();
    FEditeur->setTextCursor(c);
    FEditeur->viewport()->setCursor(Qt::ArrowCursor);
  }
}

void TCvSkinCadreEditeur::SetHeader(const TTextHeader& AHeader) {
  FHeader = AHeader;
  FitterPage();
}

// The HTML is generated from the document, so it is not the same string that SetTexteRiche was
// given.
UString TCvSkinCadreEditeur::TexteRiche() const {
  return FEditeur ? DepuisQString(FEditeur->toHtml()) : UString();
}

void TCvSkinCadreEditeur::SetTexteRiche(UStringView AHtml) {
  if (!FEditeur) return;
  FEditeur->setHtml(VersQString(AHtml));
  MettreAJourBarres();
}

UString TCvSkinCadreEditeur::DossierPages() {
  return DossierPagesCourant();
}

void TCvSkinCadreEditeur::SetDossierPages(UString ADossier) {
  DossierPagesCourant() = std::move(ADossier);
}

// Both refusals come before FFichierRTF is assigned, which is what leaves the frame unchanged when
// the name is bad.
void TCvSkinCadreEditeur::SetFichierRTF(UStringView ANom) {
  if (!ANom.empty() && !NomSimple(ANom))
    throw EArgumentException(u"Nom de page refusé : " + UString(ANom));
  UString LChemin;
  if (!ANom.empty() && !DossierPagesCourant().empty()) {
    try {
      LChemin = TPath::CheminVerifie(DossierPagesCourant(), UString(ANom) + u".html");
    } catch (const ECheminRefuse&) {
      throw EArgumentException(u"Nom de page refusé : " + UString(ANom));
    }
  }
  FFichierRTF = ANom;
  // An empty name is recorded, but the page on display stays.
  if (!FEditeur || ANom.empty()) return;
  QFile LFichier(VersQString(LChemin));
  // LChemin is empty when no pages folder is set. The size is tested before anything is read, so a
  // file over the limit counts as not found: the name is cleared and the current text stays.
  if (LChemin.empty() || !LFichier.open(QIODevice::ReadOnly) ||
      LFichier.size() > qint64(KTailleMaxPageAide)) {
    FFichierRTF.clear();
  } else {
    FEditeur->setHtml(QString::fromUtf8(LFichier.readAll()));
  }
  FitterPage();
  update();
}

void TCvSkinCadreEditeur::FitterPage() {
  const int32_t d = PixelsParPouce();
  // The product is made in 64 bits because large twip values times the resolution overflow 32. At
  // 96 pixels per inch, 11906 twips give 793 pixels, rounded down. A zero keeps the frame's
  // current size.
  const int32_t LLargeur =
      FHeader.LargeurPage > 0 ? int32_t(int64_t(FHeader.LargeurPage) * d / 1440) : width();
  const int32_t LHauteur =
      FHeader.HauteurPage > 0 ? int32_t(int64_t(FHeader.HauteurPage) * d / 1440) : height();
  if (FEditeur) FEditeur->resize(LLargeur, LHauteur);
  // With CvAucun no box is looked for; if the lookup gives null, the frame resizes itself as well.
  TCvCustomBoiteDeDialogue* LBoite =
      FTypeEditeur == CvAucun ? nullptr
                              : TCvCustomBoiteDeDialogue::BoiteDeDialogueParente(parentWidget());
  if (LBoite) {
    LBoite->SetClientWidth(LLargeur);
    LBoite->SetClientHeight(LHauteur);
  } else {
    resize(LLargeur, LHauteur);
  }
  // Called explicitly because a resize to the same size sends no resize event.
  Disposer();
}

void TCvSkinCadreEditeur::resizeEvent(QResizeEvent* AEvenement) {
  TCvFrame::resizeEvent(AEvenement);
  Disposer();
}

void TCvSkinCadreEditeur::Disposer() {
  if (!FDispose) return;
  // Hiding the bars first makes MettreAJourBarres measure the text at full width and decide afresh
  // whether they are needed.
  FScrollBarHor->hide();
  FScrollBarVert->hide();
  FScrollBarVert->setGeometry(width() - KEpaisseurBarre, 0, KEpaisseurBarre, height());
  FScrollBarHor->setGeometry(0, height() - KEpaisseurBarre, width(), KEpaisseurBarre);
  const int32_t d = PixelsParPouce();
  FHauteurPage = height() * 1440 / d;
  FLargeurPage = width() * 1440 / d;
  FEditeur->setGeometry(0, 0, width(), height());
  MettreAJourBarres();
}

void TCvSkinCadreEditeur::MettreAJourBarres() {
  if (!FDispose) return;
  // The document laid out at the editor's width, then its height.
  FEditeur->document()->setTextWidth(FEditeur->viewport()->width());
  FHauteurDocument = std::max(1, int32_t(FEditeur->document()->size().height()));
  const bool LVisible = height() < FHauteurDocument;
  // isVisibleTo answers for the bar's own state even while the frame is not on screen, where
  // isVisible would be false. Both bars appear together, on the height alone: a 450 pixel document
  // in a 300 pixel frame shows both and leaves the editor 282 high.
  if (LVisible != FScrollBarVert->isVisibleTo(this)) {
    FScrollBarVert->setVisible(LVisible);
    FScrollBarHor->setVisible(LVisible);
    FEditeur->setGeometry(0, 0, width() - (LVisible ? KEpaisseurBarre : 0),
                          height() - (LVisible ? KEpaisseurBarre : 0));
    // The narrower editor wraps the text differently, so the height is measured again.
    FEditeur->document()->setTextWidth(FEditeur->viewport()->width());
    FHauteurDocument = std::max(1, int32_t(FEditeur->document()->size().height()));
  }
  if (LVisible) {
    // Each bar stops 18 pixels short so that they do not overlap in the corner.
    FScrollBarVert->setGeometry(width() - KEpaisseurBarre, 0, KEpaisseurBarre,
                                height() - KEpaisseurBarre);
    FScrollBarHor->setGeometry(0, height() - KEpaisseurBarre, width() - KEpaisseurBarre,
                               KEpaisseurBarre);
  }
  SuivreEditeur();
}

void TCvSkinCadreEditeur::SuivreEditeur() {
  if (!FDispose) return;
  const auto Recopier = [](QScrollBar* ASource, TCvbsSkinScrollBar* ABarre, bool& AMaj) {
    AMaj = true;
    // The range goes before the value, since setValue clamps to the range in force.
    ABarre->setRange(ASource->minimum(), ASource->maximum());
    ABarre->setPageStep(ASource->pageStep());
    ABarre->setSingleStep(ASource->singleStep());
    ABarre->setValue(ASource->value());
    AMaj = false;
  };
  if (FScrollBarVert->isVisibleTo(this))
    Recopier(FEditeur->verticalScrollBar(), FScrollBarVert, FMajVert);
  if (FScrollBarHor->isVisibleTo(this))
    Recopier(FEditeur->horizontalScrollBar(), FScrollBarHor, FMajHor);
}

bool TCvSkinCadreEditeur::OuvrirLien(const UString& AUrl) {
  const QUrl LUrl(VersQString(AUrl), QUrl::StrictMode);
  if (!LUrl.isValid()) return false;
  const QString LSchema = LUrl.scheme().toLower();
  // Relative links have no scheme and are refused here, like "file" or "mailto" ones.
  if ((LSchema != u"http" && LSchema != u"https") || LUrl.host().isEmpty()) return false;
  const TOuvreurLien& LOuvreur = OuvreurLienCourant();
  // An empty opener yields false instead of a call that would throw.
  return LOuvreur && LOuvreur(DepuisQString(LUrl.toString(QUrl::FullyEncoded)));
}

TCvSkinCadreEditeur::TOuvreurLien TCvSkinCadreEditeur::InstallerOuvreurLien(TOuvreurLien AOuvreur) {
  // The caller can restore the previous opener by passing the returned one back.
  return std::exchange(OuvreurLienCourant(), std::move(AOuvreur));
}

}  // namespace tessaron
