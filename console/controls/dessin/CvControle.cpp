/*
 * Runs a component's builder in its loading state, and places child widgets by Align and Anchors.
 * The placement settings and memory live in dynamic properties, so a plain QWidget can be placed
 * without a special base class. An event seen by the container's filter, or a changed setting,
 * leads to Realign, which lets the container narrow its client area and calls AlignerControles;
 * that docks the aligned children, then moves the anchored ones. A flag on the container keeps the
 * events raised by this placing from starting another.
 */
#include "console/controls/dessin/CvControle.h"

#include <QEvent>
#include <QVariant>
#include <QWidget>
#include <algorithm>
#include <vector>

namespace tessaron {

// Without a builder the loading mark is removed directly, so the virtual Loaded is not called.
bool TComposantConstruit::Construire() {
  BeginLoading();
  const bool LAvecConstructeur = InitialiserDepuisRessource();
  if (LAvecConstructeur)
    Loaded();
  else
    FComponentState.Exclure(csLoading);
  return LAvecConstructeur;
}

namespace {

// Dynamic properties of a placed widget, and of its container.
constexpr const char* KProprieteAlign = "tessaronAlign";
constexpr const char* KProprieteAnchors = "tessaronAnchors";
constexpr const char* KProprieteRegle = "tessaronRegleAncrage";       // child: its rectangle in
constexpr const char* KProprieteClientRegle = "tessaronClientRegle";  // that client area
constexpr const char* KProprietePlace = "tessaronPlace";              // child: as last placed
constexpr const char* KProprieteClient = "tessaronClient";            // container: last client area
constexpr const char* KProprieteEnAlignement = "tessaronEnAlignement";  // container: placing now

QRect QRectDePlace(const TRect& R) {
  return QRect(R.Left, R.Top, R.Width(), R.Height());
}
// Goes by width and not by QRect::right(), which is one less than Right: 10 to 60 is width 50, but
// right() is 59.
TRect TRectDePlace(const QRect& R) {
  return Bounds(R.x(), R.y(), R.width(), R.height());
}

// The place is recorded even when the geometry was already right: MemoriserRegle compares against
// it to tell a move made by other code.
void Placer(QWidget* AControl, const TRect& ARect) {
  const QRect LRect = QRectDePlace(ARect);
  if (AControl->geometry() != LRect) AControl->setGeometry(LRect);
  AControl->setProperty(KProprietePlace, LRect);
}

void RealignerParent(QWidget* AControl) {
  auto* LConteneur = dynamic_cast<TConteneurAligne*>(AControl->parentWidget());
  if (LConteneur) LConteneur->Realign();
}

// A child moved by code since it was last placed takes its anchoring from
// where it is now, in the client area it was placed in.
void MemoriserRegle(QWidget* AControl, const TRect& AClientPrecedent) {
  // The rule stays the same while the child stands where Placer left it. Successive resizes all
  // start from that one rectangle, so rounding does not add up and a child squeezed to width 0
  // gets its width back.
  const QVariant LPlace = AControl->property(KProprietePlace);
  if (AControl->property(KProprieteRegle).isValid() && LPlace.isValid() &&
      LPlace.toRect() == AControl->geometry())
    return;
  AControl->setProperty(KProprieteRegle, AControl->geometry());
  AControl->setProperty(KProprieteClientRegle, QRectDePlace(AClientPrecedent));
}

// One axis of an anchored child: its start and length in the new client
// area from those in the old one.
void Ancrer(bool AAvant, bool AApres, int32_t AAncienDebut, int32_t AAncienneLongueur,
            int32_t AAncienPlace, int32_t ANouveauDebut, int32_t ANouvelleLongueur, int32_t& ADebut,
            int32_t& ALongueur) {
  // Example: a child at 20, 50 long, in an area 0 to 200 that grows to 300, has distances 20 and
  // 130. Both sides: start 20, length 150. Far side only: start 120. Near side only: start 20.
  // Neither: the doubled centre 90 becomes 135, halved to 67, so the start is 42.
  const int32_t LDistanceAvant = AAncienPlace - AAncienDebut;
  const int32_t LDistanceApres = AAncienDebut + AAncienneLongueur - (AAncienPlace + ALongueur);
  if (AAvant && AApres) {
    ADebut = ANouveauDebut + LDistanceAvant;
    ALongueur = std::max(0, ANouvelleLongueur - LDistanceAvant - LDistanceApres);
  } else if (AApres) {
    ADebut = ANouveauDebut + ANouvelleLongueur - LDistanceApres - ALongueur;
  } else if (AAvant) {
    ADebut = ANouveauDebut + LDistanceAvant;
  } else if (AAncienneLongueur > 0) {
    const int64_t LCentre = int64_t(LDistanceAvant) * 2 + ALongueur;  // twice the centre
    ADebut = ANouveauDebut + int32_t(LCentre * ANouvelleLongueur / AAncienneLongueur / 2) -
             ALongueur / 2;
  }
}

}  // namespace

TAlign GetAlign(const QWidget* AControl) {
  return static_cast<TAlign>(AControl->property(KProprieteAlign).toInt());
}

void SetAlign(QWidget* AControl, TAlign AAlign) {
  if (GetAlign(AControl) == AAlign) return;
  AControl->setProperty(KProprieteAlign, int(AAlign));
  RealignerParent(AControl);
}

TAnchors GetAnchors(const QWidget* AControl) {
  const QVariant LValeur = AControl->property(KProprieteAnchors);
  // An absent property means the default; a stored 0 is a real choice, no anchors at all, so
  // validity is tested and not the value.
  if (!LValeur.isValid()) return {akLeft, akTop};
  TAnchors LAnchors;
  *LAnchors.Octets() = uint8_t(LValeur.toInt());
  return LAnchors;
}

void SetAnchors(QWidget* AControl, TAnchors AAnchors) {
  AControl->setProperty(KProprieteAnchors, int(*AAnchors.Octets()));
  // Dropping the rule makes the next placing measure the distances for the new anchors from where
  // the child stands now.
  AControl->setProperty(KProprieteRegle, QVariant());
  RealignerParent(AControl);
}

void AlignerControles(QWidget* AConteneur, const TRect& AClient) {
  if (AConteneur->property(KProprieteEnAlignement).toBool()) return;
  AConteneur->setProperty(KProprieteEnAlignement, true);
  // The anchors measure from the previous client area; on a first placing without one, old and new
  // are the same and anchored children stay put.
  const QVariant LClientPrecedent = AConteneur->property(KProprieteClient);
  const TRect LAncienClient =
      LClientPrecedent.isValid() ? TRectDePlace(LClientPrecedent.toRect()) : AClient;

  std::vector<QWidget*> LEnfants;
  for (QObject* LObjet : AConteneur->children()) {
    auto* LEnfant = qobject_cast<QWidget*>(LObjet);
    // Visible as the platform means it: not hidden on purpose (a child made
    // after its parent was shown waits for its own show()).
    if (LEnfant && !LEnfant->isWindow() &&
        !(LEnfant->isHidden() && LEnfant->testAttribute(Qt::WA_WState_ExplicitShowHide)))
      LEnfants.push_back(LEnfant);
  }

  // Each docked child shrinks this rectangle for those after it. In 200 by 100, a top child 20
  // high and a left child 50 wide leave (50, 20) to (200, 100) for alClient.
  TRect LReste = AClient;
  auto LDe = [&](TAlign AAlign) {
    std::vector<QWidget*> LListe;
    for (QWidget* LEnfant : LEnfants)
      if (GetAlign(LEnfant) == AAlign) LListe.push_back(LEnfant);
    return LListe;
  };
  auto LTrier = [](std::vector<QWidget*>& AListe, auto ACle) {
    std::stable_sort(AListe.begin(), AListe.end(),
                     [&](QWidget* a, QWidget* b) { return ACle(a) < ACle(b); });
  };

  auto LHauts = LDe(alTop);
  LTrier(LHauts, [](QWidget* w) { return w->y(); });
  for (QWidget* w : LHauts) {
    Placer(w, {LReste.Left, LReste.Top, LReste.Right, LReste.Top + w->height()});
    LReste.Top += w->height();
  }
  auto LBas = LDe(alBottom);
  // Negated bottom edges put the lowest child first: edges 100 and 80 sort as -100, -80. Equal
  // edges keep the child order.
  LTrier(LBas, [](QWidget* w) { return -(w->y() + w->height()); });
  for (QWidget* w : LBas) {
    Placer(w, {LReste.Left, LReste.Bottom - w->height(), LReste.Right, LReste.Bottom});
    LReste.Bottom -= w->height();
  }
  auto LGauches = LDe(alLeft);
  LTrier(LGauches, [](QWidget* w) { return w->x(); });
  for (QWidget* w : LGauches) {
    Placer(w, {LReste.Left, LReste.Top, LReste.Left + w->width(), LReste.Bottom});
    LReste.Left += w->width();
  }
  auto LDroites = LDe(alRight);
  LTrier(LDroites, [](QWidget* w) { return -(w->x() + w->width()); });
  for (QWidget* w : LDroites) {
    Placer(w, {LReste.Right - w->width(), LReste.Top, LReste.Right, LReste.Bottom});
    LReste.Right -= w->width();
  }
  // Several alClient children get the same rectangle; the maxima give an empty one when the bands
  // have used up the area.
  for (QWidget* w : LDe(alClient))
    Placer(w, {LReste.Left, LReste.Top, std::max(LReste.Left, LReste.Right),
               std::max(LReste.Top, LReste.Bottom)});

  // Anchored children are measured against the whole AClient, not LReste, so docked bands do not
  // move them.
  for (QWidget* w : LDe(alNone)) {
    MemoriserRegle(w, LAncienClient);
    const TAnchors LAnchors = GetAnchors(w);
    const TRect LRegle = TRectDePlace(w->property(KProprieteRegle).toRect());
    const TRect LClientRegle = TRectDePlace(w->property(KProprieteClientRegle).toRect());
    int32_t LX = LRegle.Left, LLargeur = LRegle.Width(), LY = LRegle.Top,
            LHauteur = LRegle.Height();
    Ancrer(LAnchors.Contient(akLeft), LAnchors.Contient(akRight), LClientRegle.Left,
           LClientRegle.Width(), LRegle.Left, AClient.Left, AClient.Width(), LX, LLargeur);
    Ancrer(LAnchors.Contient(akTop), LAnchors.Contient(akBottom), LClientRegle.Top,
           LClientRegle.Height(), LRegle.Top, AClient.Top, AClient.Height(), LY, LHauteur);
    Placer(w, Bounds(LX, LY, LLargeur, LHauteur));
  }
  // Stored only now, because MemoriserRegle needed the former area above.
  AConteneur->setProperty(KProprieteClient, QRectDePlace(AClient));
  AConteneur->setProperty(KProprieteEnAlignement, false);
}

// Watches the container (resizes, children added) and its children (shown,
// hidden, resized by code) to realign.
class TConteneurAligne::TFiltre : public QObject {
 public:
  explicit TFiltre(TConteneurAligne* AConteneur) : FConteneur(AConteneur) {}
  bool eventFilter(QObject* AObjet, QEvent* AEvenement) override {
    QWidget* LSoi = FConteneur->FSoi;
    switch (AEvenement->type()) {
      case QEvent::Resize:
      case QEvent::ShowToParent:
      case QEvent::HideToParent:
        // Events of children during a placing come from Placer itself and are ignored; outside
        // one, they mean that the bands may have changed.
        if (AObjet == LSoi || !LSoi->property(KProprieteEnAlignement).toBool())
          FConteneur->Realign();
        break;
      case QEvent::ChildAdded:
        if (AObjet == LSoi) {
          auto* LEnfant = qobject_cast<QWidget*>(static_cast<QChildEvent*>(AEvenement)->child());
          if (LEnfant) LEnfant->installEventFilter(this);
          // Children are placed in the client area of the container as it is.
          if (!LSoi->property(KProprieteClient).isValid()) {
            // Recorded once, as the reference for anchors. If the container went from 200 to 300
            // wide before its first placing, a child anchored right would otherwise take 300 as
            // its original area and not follow the edge.
            TRect LClient = TRectDePlace(LSoi->rect());
            FConteneur->AdjustClientRect(LClient);
            LSoi->setProperty(KProprieteClient, QRectDePlace(LClient));
          }
        }
        break;
      default:
        break;
    }
    return false;
  }

 private:
  TConteneurAligne* FConteneur;
};

TConteneurAligne::TConteneurAligne(QWidget* ASoi) : FSoi(ASoi), FFiltre(new TFiltre(this)) {
  // The widget owns the filter as a child, but the destructor below deletes it first, which also
  // removes it from the widget's children.
  FFiltre->setParent(ASoi);
  ASoi->installEventFilter(FFiltre);
}

TConteneurAligne::~TConteneurAligne() {
  // The widget part is still whole (it is the first base); deleting the
  // filter stops it watching the widget and its children, which the
  // widget's destructor deletes next.
  delete FFiltre;
}

void TConteneurAligne::Realign() {
  TRect LClient = TRectDePlace(FSoi->rect());
  AdjustClientRect(LClient);
  AlignerControles(FSoi, LClient);
}

}  // namespace tessaron
