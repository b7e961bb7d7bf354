/*
 * Builds a group box whose title is a child check box. Caption, tick and mark colours live in that
 * child, and the methods here forward to it, while the inherited caption stays empty. Font and
 * reading direction go the other way, copied from the box to the child by PoliceChangee and
 * PlacerCase. SupplementTitre and RectTitre override the base class's title hooks with the child's
 * measurements. The skinned variant asks for its skin before painting and passes the colours on to
 * the box and the child.
 */
#include "console/controls/saisies/CvCheckBoxGroupBox.h"

#include <QMouseEvent>
#include <algorithm>

#include "console/controls/dessin/CouleurActive.h"
#include "console/controls/saisies/CvSkinCheckBox.h"
#include "console/controls/skin/CvbsSkinData.h"

namespace tessaron {

// The title's check box: the second press of a double click does nothing,
// so a double click toggles once.
class TCvCustomCheckBoxGroupBox::TCaseTitre : public TCvCustomCheckBox {
 public:
  using TCvCustomCheckBox::TCvCustomCheckBox;

 protected:
  // The inherited handler would treat this as a new press. As FPresse is not set here, the release
  // that follows makes no click, and accepting the event keeps it from reaching the group box.
  void mouseDoubleClickEvent(QMouseEvent* AEvenement) override { AEvenement->accept(); }
};

TCvCustomCheckBoxGroupBox::TCvCustomCheckBoxGroupBox(QWidget* AParent, UStringView ANom)
    : TCvCustomGroupBox(AParent) {
  // Named with its class on purpose: the override in this class goes through FCase, which is still
  // null here.
  TCvCustomGroupBox::SetCaption(u"");
  setObjectName(QString::fromUtf16(ANom.data(), qsizetype(ANom.size())));
  FCase = new TCaseTitre(this);
  // Keeps the title out of the Tab order and, through FocusVisible, without a dotted rectangle
  // when clicked.
  FCase->SetTabStop(false);
  FCase->SetCaption(ANom);
  FCase->SetTransparent(false);
  FCase->SetParentColor(true);
  FCase->SetBiDiMode(BiDiMode());
  FCase->SetFont(Font());
  MAJMarges();
  PlacerCase();
}

TCvCustomCheckBoxGroupBox::~TCvCustomCheckBoxGroupBox() {
  MarquerDestruction();
}

const UString& TCvCustomCheckBoxGroupBox::Caption() const {
  return FCase->Caption();
}

void TCvCustomCheckBoxGroupBox::SetCaption(UStringView ACaption) {
  FCase->SetCaption(ACaption);
  // The new caption can change the child's width, on which its position depends in right-to-left
  // layout.
  PlacerCase();
  update();
}

bool TCvCustomCheckBoxGroupBox::CBChecked() const {
  return FCase->Checked();
}

void TCvCustomCheckBoxGroupBox::SetCBChecked(bool AValeur) {
  FCase->SetChecked(AValeur);
  FCase->update();
}

TCheckBoxState TCvCustomCheckBoxGroupBox::CBState() const {
  return FCase->State();
}

void TCvCustomCheckBoxGroupBox::SetCBState(TCheckBoxState AValeur) {
  FCase->SetState(AValeur);
  FCase->update();
}

bool TCvCustomCheckBoxGroupBox::CBAllowGrayed() const {
  return FCase->AllowGrayed();
}

void TCvCustomCheckBoxGroupBox::SetCBAllowGrayed(bool AValeur) {
  FCase->SetAllowGrayed(AValeur);
}

void TCvCustomCheckBoxGroupBox::SetCheckedSansEvenement(bool AValeur) {
  FCase->SetCheckedSansEvenement(AValeur);
  update();
}

void TCvCustomCheckBoxGroupBox::SetCouleurMarque(TColor AValeur) {
  FCase->SetCouleurMarque(AValeur);
  FCase->update();
}

void TCvCustomCheckBoxGroupBox::SetCouleurFondPresse(TColor AValeur) {
  FCase->SetCouleurFondPresse(AValeur);
  FCase->update();
}

void TCvCustomCheckBoxGroupBox::SetTag(int32_t AValeur) {
  FTag = AValeur;
}

TNotifyEvent& TCvCustomCheckBoxGroupBox::OnCBClick() {
  // Refers to the child's own event, so assigning to it replaces the handler, and the reference
  // lasts only as long as the check box.
  return FCase->OnClick;
}

TCvCustomCheckBox& TCvCustomCheckBoxGroupBox::CaseACocher() {
  return *FCase;
}

int32_t TCvCustomCheckBoxGroupBox::HauteurTitreCase() const {
  return std::max(TCvCustomCheckBox::KHauteurCase, HauteurTitre());
}

int32_t TCvCustomCheckBoxGroupBox::SupplementTitre() const {
  // What the text lacks to reach the box's height: a title of 8 gives 3, one of 13 gives 0. Added
  // to HauteurTitre() it makes HauteurTitreCase().
  return std::max(0, TCvCustomCheckBox::KHauteurCase - HauteurTitre());
}

TRect TCvCustomCheckBoxGroupBox::RectTitre() {
  // A child's geometry is in its parent's coordinates, so it serves here without conversion.
  const QRect g = FCase->geometry();
  return Bounds(g.x(), g.y(), g.width(), g.height());
}

void TCvCustomCheckBoxGroupBox::PlacerCase() {
  // FCase is null in the first lines of the constructor, where inherited code can already call
  // this class's overrides.
  if (FCase == nullptr) return;
  FCase->SetBiDiMode(BiDiMode());
  // Over the title band, its box against the frame's left line (its right
  // one in right-to-left layout).
  const int32_t LBord = int32_t(Arrondi().LargeurBordure());
  // The check box draws its frame one pixel in from its edge. With a border of 1, x = -1 puts that
  // frame on column 0; from the right, a child of 65 in a box of 200 goes to 136, and its frame
  // ends on column 199.
  const int32_t x = DroiteAGauche() ? width() + LBord - FCase->width() : -LBord;
  if (FCase->x() != x || FCase->y() != 0) FCase->move(x, 0);
}

void TCvCustomCheckBoxGroupBox::PoliceChangee() {
  if (FCase) FCase->SetFont(Font());
}

void TCvCustomCheckBoxGroupBox::paintEvent(QPaintEvent* AEvenement) {
  // Repeated before painting because PoliceChangee can change the child's width without placing it
  // again.
  PlacerCase();
  TCvCustomGroupBox::paintEvent(AEvenement);
}

void TCvCustomCheckBoxGroupBox::resizeEvent(QResizeEvent* AEvenement) {
  TCvCustomGroupBox::resizeEvent(AEvenement);
  PlacerCase();
}

// --- TCvSkinCheckBoxGroupBox -------------------------------------------------

TCvSkinCheckBoxGroupBox::TCvSkinCheckBoxGroupBox(QWidget* AParent, UStringView ANom)
    : TCvCustomCheckBoxGroupBox(AParent, ANom), FCvSkinInformations(this) {
  // The bases are complete before this runs, so FCase exists whenever InitSkinData is called.
  FCvSkinInformations.SetOnInitialiseSkinData(
      [this](TCvbsSkinData* ASkinData) { InitSkinData(ASkinData); });
}

TCvSkinCheckBoxGroupBox::~TCvSkinCheckBoxGroupBox() = default;

bool TCvSkinCheckBoxGroupBox::ChercherInterface(const TGUID& AGuid, void** ASortie) {
  // ISkinnable is a virtual base, so its address can differ from that of the object; the cast must
  // come before the pointer is stored as void*.
  if (AGuid == ISkinnable::IID) {
    *ASortie = static_cast<ISkinnable*>(this);
    return true;
  }
  return TCvCustomCheckBoxGroupBox::ChercherInterface(AGuid, ASortie);
}

void TCvSkinCheckBoxGroupBox::AvantPeinture() {
  FCvSkinInformations.InitSiNecessaire();
}

void TCvSkinCheckBoxGroupBox::InitSkinData(TCvbsSkinData* ASkinData) {
  // ASkinData is used without a test and must not be null.
  const TJeuxCouleurs& LJeu = ASkinData->SkinJeuxCouleurs();
  SetColor(LJeu.CouleurLight);
  SetCouleurMarque(LJeu.CouleurFoncee);
  SetCouleurFondPresse(LJeu.CouleurMoyen1);
  Arrondi().CouleurBordure()->SetCouleurActive(LJeu.CouleurMoyen1);
  // Works on a copy, and SetFont runs only if PrendrePoliceSkin returns true, so otherwise the
  // font is not set again.
  TFont LPolice = Font();
  if (PrendrePoliceSkin(LPolice, ASkinData->GetPolice(1))) SetFont(LPolice);
}

}  // namespace tessaron
