// The free input frame: one value of a given kind asked in a skinned
// dialog box with "&Annuler" and "&Valider", typed in an edit or chosen
// among names. Kinds: 0 a 32-bit integer, 1 a 32-bit unsigned, 2 a 64-bit
// integer, 3 a real, 4 a text, 5 a set of byte values (1 to 32 bytes), 6 a
// date (days since 30 December 1899, as TDateTime). With names, kinds 0
// and 1 are a combo box (item = value - offset, kind 1 no offset) and kind
// 5 one check box per name (name i is member i + offset). Main thread only.
#pragma once

#include <cstdint>
#include <variant>
#include <vector>

#include "console/controls/formes/CvSkinFrame.h"
#include "foundation/noyau/Chaine.h"
#include "foundation/noyau/Listes.h"
#include "foundation/serialisation/Proprietes.h"

namespace tessaron {

class TCvbsSkinComboBox;
class TCvbsSkinEdit;
class TCvbsSkinDateEdit;
class TCvbsSkinNumericEdit;
class TCvbsSkinScrollBox;
class TCvSkinCheckBox;

// A value of each kind, the variant's index being the kind.
using TValeurDiverse =
    std::variant<int32_t, uint32_t, int64_t, double, UString, TProprietes::TypeByteSet, double>;

class TFrameDeSaisieDiverse : public TCvSkinFrame {
 public:
  explicit TFrameDeSaisieDiverse(QWidget* AOwner = nullptr, TCvbsSkinData* ASkinData = nullptr);
  ~TFrameDeSaisieDiverse() override;

  // Shows and fills the input of AType for AValeur (of that kind).
  void Preparer(int32_t AType, const TValeurDiverse& AValeur, const TypeListeString& ANoms,
                int32_t AOffset, int32_t ATailleSet);
  // The value read back; false (AValeur unchanged) when the input does not
  // give one.
  bool Lire(TValeurDiverse& AValeur) const;

  TCvbsSkinScrollBox* ScrollBoxSaisie() const { return FScrollBox; }
  TCvbsSkinComboBox* ComboSaisie() const { return FCombo; }
  TCvbsSkinEdit* EditChaine() const { return FEditChaine; }
  TCvbsSkinNumericEdit* EditNumerique() const { return FEditNumerique; }
  TCvbsSkinDateEdit* EditDate() const { return FEditDate; }
  const std::vector<TCvSkinCheckBox*>& CasesACocher() const { return FCases; }
  // The input that takes the focus when shown (nil for check boxes, dates).
  QWidget* ControleFocus() const { return FFocus; }

 protected:
  void InitialiserFrame() override;
  void showEvent(QShowEvent* AEvenement) override;
  bool eventFilter(QObject* AObjet, QEvent* AEvenement) override;

 private:
  TCvbsSkinScrollBox* FScrollBox = nullptr;
  QWidget* FContenu = nullptr;
  TCvbsSkinComboBox* FCombo = nullptr;
  TCvbsSkinEdit* FEditChaine = nullptr;
  TCvbsSkinNumericEdit* FEditNumerique = nullptr;
  TCvbsSkinDateEdit* FEditDate = nullptr;
  int32_t FType = 0;
  TypeListeString FNoms;
  int32_t FOffset = 0;
  QWidget* FFocus = nullptr;
  int32_t FTailleSet = 0;
  std::vector<TCvSkinCheckBox*> FCases;
};

// Asks for AValeur (of kind AType) in a box centred on AFormePlacement when
// given; true, AValeur written, when "&Valider" closed it and the input
// gave a value.
bool SaisirValeurDiverse(TCvbsSkinData* ASkinData, TValeurDiverse& AValeur, UStringView ACaption,
                         QWidget* AFormePlacement, int32_t AType, const TypeListeString& ANoms = {},
                         int32_t AOffset = 0, int32_t ATailleSet = 0);
// The same for a stored property value, its type choosing the kind (sets of
// 32 bytes); false at once for the types no kind holds (Boolean, tree,
// blob). On success the value keeps its type.
bool SaisirValeurProp(TCvbsSkinData* ASkinData, TProprietes::TypeValeurProp& AValeur,
                      UStringView ACaption, QWidget* AFormePlacement,
                      const TypeListeString& ANoms = {}, int32_t AOffset = 0);

}  // namespace tessaron
