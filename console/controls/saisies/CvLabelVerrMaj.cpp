#include "console/controls/saisies/CvLabelVerrMaj.h"

#include <QGuiApplication>
#include <QLocale>
#include <QTimer>
#include <algorithm>

#if __has_include(<xcb/xkb.h>) && QT_CONFIG(xcb)
#include <xcb/xcb.h>
// The C header names a member "explicit".
#define explicit explicit_
#include <xcb/xkb.h>
#undef explicit
#define TESSARON_XKB 1
#endif

#include "console/controls/dessin/CvGraphicType.h"
#include "console/controls/dessin/CvUtilitairesAffichage.h"
#include "console/controls/dessin/Graphiques.h"
#include "foundation/noyau/ChainesRessources.h"

namespace tessaron {

namespace {

TS_RESOURCESTRING(RS_VerrMajActive, u"La touche Verr. Maj. est active");

#ifdef TESSARON_XKB
// The XKB state of the core keyboard over the toolkit's xcb connection:
// Caps Lock is on when Lock is among the locked modifiers, held while its
// key sets Lock among the base ones.
class TLecteurVerrMajXkb : public ILecteurVerrMaj {
 public:
  explicit TLecteurVerrMajXkb(xcb_connection_t* AConnexion) : FConnexion(AConnexion) {}

  std::optional<TEtatVerrMaj> Lire() override {
    if (!Pret()) return std::nullopt;
    xcb_generic_error_t* LErreur = nullptr;
    xcb_xkb_get_state_reply_t* r = xcb_xkb_get_state_reply(
        FConnexion, xcb_xkb_get_state(FConnexion, XCB_XKB_ID_USE_CORE_KBD), &LErreur);
    free(LErreur);
    if (r == nullptr) return std::nullopt;
    TEtatVerrMaj e;
    e.Verrouille = (r->lockedMods & XCB_MOD_MASK_LOCK) != 0;
    e.Tenu = (r->baseMods & XCB_MOD_MASK_LOCK) != 0;
    free(r);
    return e;
  }

 private:
  // The extension is asked for once.
  bool Pret() {
    if (FEtat == 0) {
      xcb_xkb_use_extension_reply_t* r = xcb_xkb_use_extension_reply(
          FConnexion,
          xcb_xkb_use_extension(FConnexion, XCB_XKB_MAJOR_VERSION, XCB_XKB_MINOR_VERSION), nullptr);
      FEtat = r != nullptr && r->supported ? 1 : 2;
      free(r);
    }
    return FEtat == 1;
  }

  xcb_connection_t* FConnexion;
  int FEtat = 0;  // 0: not asked, 1: supported, 2: not
};
#endif

class TLecteurVerrMajInconnu : public ILecteurVerrMaj {
 public:
  std::optional<TEtatVerrMaj> Lire() override { return std::nullopt; }
};

}  // namespace

std::unique_ptr<ILecteurVerrMaj> LecteurVerrMajSysteme() {
#ifdef TESSARON_XKB
  if (qGuiApp && QGuiApplication::platformName() == QLatin1String("xcb"))
    if (auto* x = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
        x && x->connection())
      return std::make_unique<TLecteurVerrMajXkb>(x->connection());
#endif
  return std::make_unique<TLecteurVerrMajInconnu>();
}

TCvLabelVerrMaj::TCvLabelVerrMaj(QWidget* AParent, std::unique_ptr<ILecteurVerrMaj> ALecteur)
    : QWidget(AParent), FLecteur(ALecteur ? std::move(ALecteur) : LecteurVerrMajSysteme()) {
  FFont.Name = u"Arial";
  FFont.SetSize(8);
  FFont.Style = {};
  FFont.Color = clRed;
  FIcone = ChargerGraphique<TCvPngImage>(u"AttentionPetit");
  MAJVisibilite();
  FMinuterie = new QTimer(this);
  FMinuterie->setInterval(KIntervalleMs);
  QObject::connect(FMinuterie, &QTimer::timeout, this, [this] { MAJVisibilite(); });
  FMinuterie->start();
}

TCvLabelVerrMaj::~TCvLabelVerrMaj() = default;

void TCvLabelVerrMaj::SetLecteur(std::unique_ptr<ILecteurVerrMaj> ALecteur) {
  FLecteur = ALecteur ? std::move(ALecteur) : LecteurVerrMajSysteme();
}

void TCvLabelVerrMaj::MAJVisibilite() {
  const std::optional<TEtatVerrMaj> e = FLecteur->Lire();
  const bool LVisible = e && e->Verrouille && !e->Tenu;
  // Without a parent it would show as a window of its own.
  if (LVisible && parentWidget() == nullptr) return;
  setVisible(LVisible);
}

void TCvLabelVerrMaj::SetFont(const TFont& AFont) {
  FFont = AFont;
  update();
}

void TCvLabelVerrMaj::SetColor(TColor AValeur) {
  FColor = AValeur;
  FParentColor = false;
  update();
}

void TCvLabelVerrMaj::SetBiDiMode(TBiDiMode AValeur) {
  FBiDiMode = AValeur;
  update();
}

void TCvLabelVerrMaj::PeindreDans(TBitmap& ABitmap) {
  if (width() <= 0 || height() <= 0) {
    ABitmap.SetSize(0, 0);
    return;
  }
  const UString LTexte = Charger(RS_VerrMajActive);
  TBitmap LMesure(1, 1);
  TCanvas& m = LMesure.Canvas();
  m.Font() = FFont;
  const int32_t h = m.TextHeight(u"W");
  const int32_t w = m.TextWidth(LTexte);
  const int32_t iw = FIcone->Width(), ih = FIcone->Height();
  resize(iw + w + 2, std::max(h, ih));
  const int32_t W = width(), H = height();
  ABitmap.SetSize(W, H);
  const int32_t mid = H - h / 2;

  const bool LDroite = FBiDiMode == bdRightToLeft && QLocale().textDirection() == Qt::RightToLeft;
  TRect LIcone, LZoneTexte;
  if (!LDroite) {
    LIcone = {0, mid - ih / 2, iw + 2, mid + ih / 2};
    LZoneTexte = {LIcone.Right, H - h, LIcone.Right + w, H};
  } else {
    LIcone = {W - iw - 2, mid - ih / 2, W - 1, mid + ih / 2};
    LZoneTexte = {std::max(0, LIcone.Left - w), H - h, LIcone.Left, H};
  }
  if (ABitmap.Width() <= 0) return;
  TCanvas& c = ABitmap.Canvas();
  c.Brush() = {FColor, bsSolid};
  c.FillRect(Bounds(0, 0, W, H));
  if (FParentColor) TCvDessinerObjet::DoTrans(c, this, false);
  c.Draw(LIcone.Left, LIcone.Top, *FIcone);
  c.Font() = FFont;
  c.Brush().Style = bsClear;
  c.DrawText(LTexte, LZoneTexte, DT_SINGLELINE | DT_BOTTOM | (LDroite ? DT_RIGHT : DT_LEFT));
  c.Brush().Style = bsSolid;
}

void TCvLabelVerrMaj::paintEvent(QPaintEvent*) {
  TBitmap LBitmap;
  PeindreDans(LBitmap);
  if (LBitmap.Empty()) return;
  TCanvas c(this);
  c.Draw(0, 0, LBitmap);
}

}  // namespace tessaron
