/*
 * Asks for one value in a modal box, the input control depending on the kind of value and on
 * whether names are given. SaisirValeurDiverse creates the box, lets Preparer show and fill the
 * control, sizes the box on the frame, and has Lire convert the input back once the box is
 * validated. Lire relies on the kind, names, offset and set size that Preparer stored, so Preparer
 * must run first. SaisirValeurProp wraps this for stored properties, moving the value into the
 * variant and out again. A cancelled or refused input leaves the caller's value as it was.
 */
#include "console/controls/saisies/FrameSaisieDiverse.h"

#include <QEvent>
#include <QKeyEvent>
#include <QScrollBar>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <string>

#include "console/controls/dessin/ConversionQt.h"
#include "console/controls/formes/CvBoiteDeDialogue.h"
#include "console/controls/modeles/EntierStrict.h"
#include "console/controls/saisies/CvSkinCheckBox.h"
#include "console/controls/saisies/CvbsSkinBoxCtrlsEx.h"
#include "console/controls/skin/CvbsSkinBoxCtrls.h"
#include "console/controls/skin/CvbsSkinCtrls.h"

namespace tessaron {

namespace {

constexpr int KGaucheSaisie = 10;
constexpr int KHautSaisie = 10;
constexpr int KHauteurSaisie = 17;
// With the gap below, check boxes follow each other every 15 + 5 = 20 pixels: their tops are at
// 10, 30, 50 and so on.
constexpr int KHauteurCaseSaisie = 15;
constexpr int KEcartCasesSaisie = 5;

}  // namespace

TFrameDeSaisieDiverse::TFrameDeSaisieDiverse(QWidget* AOwner, TCvbsSkinData* ASkinData)
    : TCvSkinFrame(AOwner, ASkinData) {}

TFrameDeSaisieDiverse::~TFrameDeSaisieDiverse() = default;

void TFrameDeSaisieDiverse::InitialiserFrame() {
  resize(320, 120);
  FScrollBox = new TCvbsSkinScrollBox(this);
  FScrollBox->setObjectName(QStringLiteral("ScrollBoxSaisie"));
  SetAlign(FScrollBox, alClient);
  FContenu = new QWidget();
  FScrollBox->setWidget(FContenu);
  // The content keeps the size Preparer gives it instead of following the scroll box.
  FScrollBox->setWidgetResizable(false);
  FCombo = new TCvbsSkinComboBox(FContenu);
  FCombo->setObjectName(QStringLiteral("ComboSaisie"));
  FEditChaine = new TCvbsSkinEdit(FContenu);
  FEditChaine->setObjectName(QStringLiteral("EditChaine"));
  FEditNumerique = new TCvbsSkinNumericEdit(FContenu);
  FEditNumerique->setObjectName(QStringLiteral("EditNumerique"));
  FEditDate = new TCvbsSkinDateEdit(FContenu);
  FEditDate->setObjectName(QStringLiteral("EditDate"));
  // Only the two typed inputs are watched, for the Enter key handled in eventFilter.
  FEditChaine->installEventFilter(this);
  FEditNumerique->installEventFilter(this);
}

void TFrameDeSaisieDiverse::Preparer(int32_t AType, const TValeurDiverse& AValeur,
                                     const TypeListeString& ANoms, int32_t AOffset,
                                     int32_t ATailleSet) {
  FType = AType;
  FNoms = ANoms;
  FOffset = AOffset;
  FTailleSet = ATailleSet;
  FFocus = nullptr;
  // All the inputs are hidden first, so that the measure at the end counts only those shown for
  // this kind.
  for (QWidget* w : {static_cast<QWidget*>(FCombo), static_cast<QWidget*>(FEditChaine),
                     static_cast<QWidget*>(FEditNumerique), static_cast<QWidget*>(FEditDate)})
    w->hide();
  // The check boxes belong to one call: a new one deletes them and makes as many as it has names.
  for (TCvSkinCheckBox* c : FCases) delete c;
  FCases.clear();
  // Takes 80 % of the scroll box less 10 pixels: a width of 320 gives 310 * 80 / 100 = 248.
  const int largeur = std::max(0, (FScrollBox->width() - 10) * 80 / 100);
  auto placer = [&](QWidget* AControle, int AHaut, int AHauteur) {
    AControle->setGeometry(KGaucheSaisie, AHaut, largeur, AHauteur);
    AControle->show();
  };
  const bool avecNoms = ANoms.Count() > 0;
  auto remplirCombo = [&](int32_t AItem) {
    FCombo->clear();
    for (int32_t i = 0; i < ANoms.Count(); ++i) FCombo->addItem(VersQString(ANoms[i]));
    // A value that matches no name leaves the combo without a selection, and Lire then refuses
    // until the user picks an item.
    FCombo->setCurrentIndex(AItem >= 0 && AItem < FCombo->count() ? AItem : -1);
    placer(FCombo, KHautSaisie, KHauteurSaisie);
    FFocus = FCombo;
  };
  auto numerique = [&](TbsValueType AGenre, double AValeur) {
    FEditNumerique->SetValueType(AGenre);
    FEditNumerique->SetValue(AValeur);
    placer(FEditNumerique, KHautSaisie, KHauteurSaisie);
    FFocus = FEditNumerique;
  };
  auto chaine = [&](const UString& ATexte) {
    FEditChaine->setText(VersQString(ATexte));
    placer(FEditChaine, KHautSaisie, KHauteurSaisie);
    FFocus = FEditChaine;
  };
  switch (AType) {
    case 0: {
      const int32_t v = std::get<0>(AValeur);
      // With an offset of 10, the value 12 selects item 2, and Lire adds the offset back to item 2
      // to return 12.
      if (avecNoms)
        remplirCombo(int32_t(int64_t(v) - AOffset));
      else
        numerique(vtInteger, v);
      break;
    }
    case 1: {
      const uint32_t v = std::get<1>(AValeur);
      // A value above the largest int32_t cannot be an item number, so it selects nothing instead
      // of turning negative in the cast.
      if (avecNoms)
        remplirCombo(v > uint32_t(std::numeric_limits<int32_t>::max()) ? -1 : int32_t(v));
      else
        numerique(vtInteger, v);
      break;
    }
    case 2:
      // Goes through the text edit because the numeric one works with a double, which holds every
      // integer exactly only up to 2^53.
      chaine(DepuisUtf8(std::to_string(std::get<2>(AValeur))));
      break;
    case 3:
      FEditNumerique->SetDecimal(10);
      numerique(vtFloat, std::get<3>(AValeur));
      break;
    case 4:
      chaine(std::get<4>(AValeur));
      break;
    case 5: {
      const TProprietes::TypeByteSet& set = std::get<5>(AValeur);
      if (avecNoms) {
        int haut = KHautSaisie;
        for (int32_t i = 0; i < ANoms.Count(); ++i) {
          auto* c = new TCvSkinCheckBox(FContenu);
          c->SetAutoSize(false);  // the frame's width and height
          c->SetCaption(ANoms[i]);
          const int32_t membre = i + AOffset;
          // Member 10 is bit 2 of byte 1 (10 / 8 = 1, 10 % 8 = 2). The range test comes first
          // because it guards the index into the set; a name whose member falls outside 0 to 255
          // gets an unchecked box, which Lire ignores.
          c->SetChecked(membre >= 0 && membre < 256 &&
                        (set[size_t(membre / 8)] >> (membre % 8)) & 1);
          placer(c, haut, KHauteurCaseSaisie);
          FCases.push_back(c);
          haut += KHauteurCaseSaisie + KEcartCasesSaisie;
        }
        // The bottom of the last box, without the gap after it. Five names end at 105 and fit a
        // frame 120 high; ten end at 205, so the frame grows to 405. The height asked for here is
        // capped at 800.
        const int bas = haut - KEcartCasesSaisie;
        if (bas > height()) resize(width(), std::min(800, bas + 200));
      } else {
        UString texte;
        TEncodageSetOf::EncoderSetOfEnCHaine(texte, set);
        chaine(texte);
      }
      break;
    }
    case 6:
      // Only whole days reach the date edit: 45000.75 becomes 45000 and the time of day is
      // dropped.
      FEditDate->SetDate(TDateTime(std::floor(std::get<6>(AValeur))));
      placer(FEditDate, KHautSaisie, KHauteurSaisie);
      break;
    // An unknown kind shows no input, and Lire answers false for it.
    default:
      break;
  }
  int bas = 0;
  // isHidden is used because isVisible would be false for all of them while the box itself is not
  // shown. QRect's bottom is the last row inside, hence the + 1: a single input at 10, 17 high,
  // ends at 27 and gives a content height of 37.
  for (QWidget* w : FContenu->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
    if (!w->isHidden()) bas = std::max(bas, w->geometry().bottom() + 1);
  FContenu->resize(largeur + KGaucheSaisie, bas + KHautSaisie);
}

bool TFrameDeSaisieDiverse::Lire(TValeurDiverse& AValeur) const {
  const bool avecNoms = FNoms.Count() > 0;
  switch (FType) {
    case 0:
      if (avecNoms) {
        if (FCombo->currentIndex() < 0) return false;
        AValeur.emplace<0>(FCombo->currentIndex() + FOffset);
        return true;
      } else {
        const double v = std::round(FEditNumerique->Value());
        // Written as a negated range so that NaN, which fails both comparisons, is refused too.
        // The test follows the rounding: 2147483647.6 becomes 2147483648 and is refused.
        if (!(v >= std::numeric_limits<int32_t>::min() && v <= std::numeric_limits<int32_t>::max()))
          return false;
        AValeur.emplace<0>(int32_t(v));
        return true;
      }
    case 1:
      if (avecNoms) {
        if (FCombo->currentIndex() < 0) return false;
        AValeur.emplace<1>(uint32_t(FCombo->currentIndex()));
        return true;
      } else {
        const double v = std::round(FEditNumerique->Value());
        if (!(v >= 0 && v <= std::numeric_limits<uint32_t>::max())) return false;
        AValeur.emplace<1>(uint32_t(v));
        return true;
      }
    case 2: {
      int64_t v = 0;
      if (!LireEntierStrict(DepuisQString(FEditChaine->text()), v)) return false;
      AValeur.emplace<2>(v);
      return true;
    }
    case 3:
      AValeur.emplace<3>(FEditNumerique->Value());
      return true;
    case 4:
      AValeur.emplace<4>(DepuisQString(FEditChaine->text()));
      return true;
    case 5: {
      // Starts empty, so the result holds only members whose box is checked, or those decoded from
      // the text. A member that no name stands for does not come back.
      TProprietes::TypeByteSet set{};
      if (avecNoms) {
        for (size_t i = 0; i < FCases.size(); ++i) {
          const int32_t membre = int32_t(i) + FOffset;
          if (FCases[i]->Checked() && membre >= 0 && membre < 256)
            set[size_t(membre / 8)] |= uint8_t(1 << (membre % 8));
        }
      } else if (FTailleSet <= 0 ||
                 !TEncodageSetOf::DecoderChaineEnSetOf(DepuisQString(FEditChaine->text()), set)) {
        // Reading a set from text needs a size of at least 1; the check boxes do not look at the
        // size.
        return false;
      }
      AValeur.emplace<5>(set);
      return true;
    }
    case 6:
      // An unfinished or refused text keeps the value.
      if (!FEditDate->hasAcceptableInput()) return false;
      AValeur.emplace<6>(FEditDate->Date().Valeur);
      return true;
    default:
      return false;
  }
}

void TFrameDeSaisieDiverse::showEvent(QShowEvent* AEvenement) {
  TCvSkinFrame::showEvent(AEvenement);
  // A control inside a hidden parent cannot take the focus, so this waits until the frame is being
  // shown.
  if (FFocus != nullptr && FFocus->isVisible()) FFocus->setFocus();
  // Once shown: the scroll bars hidden, the range computed again.
  QTimer::singleShot(0, this, [this] {
    FScrollBox->horizontalScrollBar()->hide();
    FScrollBox->verticalScrollBar()->hide();
    FContenu->adjustSize();
  });
}

bool TFrameDeSaisieDiverse::eventFilter(QObject* AObjet, QEvent* AEvenement) {
  if (AEvenement->type() == QEvent::KeyRelease &&
      (AObjet == FEditChaine || AObjet == FEditNumerique)) {
    // Enter only moves the focus to the validation button and does not close the box. Acting on
    // the release lets the edit handle the key press first, and the event is still passed on
    // afterwards.
    const int touche = static_cast<QKeyEvent*>(AEvenement)->key();
    if (touche == Qt::Key_Return || touche == Qt::Key_Enter)
      if (auto* boite = TCvCustomBoiteDeDialogue::BoiteDeDialogueParente(this))
        if (QWidget* ok = boite->Bouton(CvBOK)) ok->setFocus();
  }
  return TCvSkinFrame::eventFilter(AObjet, AEvenement);
}

bool SaisirValeurDiverse(TCvbsSkinData* ASkinData, TValeurDiverse& AValeur, UStringView ACaption,
                         QWidget* AFormePlacement, int32_t AType, const TypeListeString& ANoms,
                         int32_t AOffset, int32_t ATailleSet) {
  // The kind must equal the variant's index, since Preparer reads it with std::get, which throws
  // when another alternative is held.
  if (AType < 0 || AType > 6 || size_t(AType) != AValeur.index()) return false;
  if (AType == 5 && (ATailleSet < 0 || ATailleSet > 32)) return false;
  std::unique_ptr<TCvSkinBoiteDeDialogue> boite(
      CreerComposant<TCvSkinBoiteDeDialogue>(nullptr, TCvBDBoutons{CvBCancel, CvBOK}, ACaption,
                                             &ClasseCadre<TFrameDeSaisieDiverse>(), ASkinData));
  auto* cadre = dynamic_cast<TFrameDeSaisieDiverse*>(boite->Cadre());
  if (cadre == nullptr) return false;
  // The alignment is suspended so that the frame keeps the height Preparer may give it. The box is
  // then sized on the frame, and only after that is the alignment put back; restored earlier, it
  // could stretch the frame to the old box size.
  const TAlign alignement = GetAlign(cadre);
  SetAlign(cadre, alNone);
  cadre->Preparer(AType, AValeur, ANoms, AOffset, ATailleSet);
  boite->SetClientWidth(cadre->width());
  boite->SetClientHeight(cadre->height());
  SetAlign(cadre, alignement);
  if (AFormePlacement != nullptr) {
    // Comes after the sizing because it uses the box's final width and height. For a form at 100,
    // 800 wide, and a box 320 wide, the left edge is 100 + (800 - 320) / 2 = 340.
    const QRect f = AFormePlacement->frameGeometry();
    boite->move(f.left() + (f.width() - boite->width()) / 2,
                f.top() + (f.height() - boite->height()) / 2);
  }
  boite->ShowModal();
  if (TCvCustomBoiteDeDialogue::ResultatBouton(boite->DernierBouton()) != mrOk) return false;
  TValeurDiverse lue = AValeur;
  if (!cadre->Lire(lue)) return false;
  AValeur = std::move(lue);
  return true;
}

bool SaisirValeurProp(TCvbsSkinData* ASkinData, TProprietes::TypeValeurProp& AValeur,
                      UStringView ACaption, QWidget* AFormePlacement, const TypeListeString& ANoms,
                      int32_t AOffset) {
  using P = TProprietes;
  // The variant holds double twice, for reals and for dates, so it is filled and read by index; a
  // plain assignment from a double would be ambiguous.
  TValeurDiverse valeur;
  int32_t type = 0;
  switch (AValeur.TypeProp()) {
    case P::tvInteger:
      valeur.emplace<0>(AValeur.VInteger());
      type = 0;
      break;
    case P::tvCardinal:
      valeur.emplace<1>(AValeur.VCardinal());
      type = 1;
      break;
    case P::tvInt64:
      valeur.emplace<2>(AValeur.VInt64());
      type = 2;
      break;
    case P::tvExtended:
      // The real passes through a double, so no more than a double's precision comes back.
      valeur.emplace<3>(double(AValeur.VExtended()));
      type = 3;
      break;
    case P::tvString:
      valeur.emplace<4>(AValeur.VString());
      type = 4;
      break;
    case P::tvSet:
      valeur.emplace<5>(AValeur.VSet());
      type = 5;
      break;
    case P::tvTDateTime:
      valeur.emplace<6>(AValeur.VTDateTime());
      type = 6;
      break;
    default:
      return false;
  }
  // The size of 32 bytes, 256 members, matters only for sets; the other kinds do not use it.
  if (!SaisirValeurDiverse(ASkinData, valeur, ACaption, AFormePlacement, type, ANoms, AOffset, 32))
    return false;
  switch (type) {
    case 0:
      AValeur = P::TypeValeurProp(std::get<0>(valeur));
      break;
    case 1:
      AValeur = P::TypeValeurProp(std::get<1>(valeur));
      break;
    case 2:
      AValeur = P::TypeValeurProp(std::get<2>(valeur));
      break;
    case 3:
      // Cast back to long double so that the value stays a real; the date below is passed as a
      // plain double.
      AValeur = P::TypeValeurProp(static_cast<long double>(std::get<3>(valeur)));
      break;
    case 4:
      AValeur = P::TypeValeurProp(std::get<4>(valeur));
      break;
    case 5:
      AValeur = P::TypeValeurProp(std::get<5>(valeur));
      break;
    default:
      AValeur = P::TypeValeurProp(std::get<6>(valeur));
      break;
  }
  return true;
}

}  // namespace tessaron
