// File and folder dialogs over the toolkit's own (non-native) file dialog:
// a folder chooser that lists no file, dialogs with a top and a middle
// container added to the dialog's layout, a save dialog with up to ten
// option check boxes, the save dialog of a compacted base (a base chooser
// and four options), and two dialogs whose OK button text can be changed.
// Filters are written as "description|pattern|description|pattern" and
// turned into the toolkit's form when shown. Execute runs the dialog
// modally. Main thread only. Console code only (widgets forward-declared).
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "foundation/noyau/Chaine.h"

class QCheckBox;
class QFileDialog;
class QGroupBox;
class QLabel;
class QPushButton;
class QWidget;

namespace tessaron {

// The options of the platform's open dialog that the console uses.
enum TOpenOption : uint32_t {
  ofOverwritePrompt = 1u << 0,
  ofHideReadOnly = 1u << 1,
  ofPathMustExist = 1u << 2,
  ofFileMustExist = 1u << 3,
  ofOldStyleDialog = 1u << 4,
  ofEnableSizing = 1u << 5,
};
using TOpenOptions = uint32_t;

// "a|*.x|b|*.y" as the toolkit's name filters ("a (*.x)", "b (*.y)"); a
// pattern list "*.x;*.y" becomes "*.x *.y"; a last description without
// pattern is dropped.
std::vector<UString> FiltresBoiteFichiers(UStringView AFiltre);

// The platform's open dialog: a non-native file dialog made when Execute
// runs and freed after it.
class TOpenDialog {
 public:
  explicit TOpenDialog(QWidget* AOwner = nullptr);
  virtual ~TOpenDialog();
  TOpenDialog(const TOpenDialog&) = delete;
  TOpenDialog& operator=(const TOpenDialog&) = delete;

  UString FileName;    // full name of the choice; its name part starts the dialog
  UString InitialDir;  // the first folder when FileName has none
  UString Filter;
  UString DefaultExt;  // without dot
  UString Title;
  TOpenOptions Options = ofHideReadOnly | ofEnableSizing;
  // The dialog's window while it runs (nil otherwise).
  QFileDialog* Dialogue() const { return FDialogue; }
  // Runs the dialog; true with FileName set when a file was chosen.
  virtual bool Execute();
  // Called once the dialog is built, before it shows.
  std::function<void(TOpenDialog&)> OnShow;

 protected:
  // The save version (TCustomCheckBoxSaveDialog, TCustomizeSaveDialog).
  virtual bool EstSauvegarde() const { return false; }
  // Builds the extra parts into the dialog before it shows.
  virtual void Montrer() {}
  // The dialog is accepted: read back what it shows.
  virtual void Accepte() {}
  // The dialog closes, accepted or not, before it is freed.
  virtual void Fermer() {}
  QWidget* FOwner;
  QFileDialog* FDialogue = nullptr;
};

// The folder chooser: directory mode, no file listed; its action button
// accepts only an existing folder.
class TChoixRepertoireDialog : public TOpenDialog {
 public:
  explicit TChoixRepertoireDialog(QWidget* AOwner = nullptr);
  UString LabelToButtonAction;  // empty: the dialog's own caption
  UString FullPath;             // the chosen folder, ending with "/"
  // Make the chosen folder the process's current folder (true at creation).
  bool ActualiseCurrentDir = true;
  bool Execute() override;
  static constexpr const char16_t* KNomBidon = u"TEXTEBIDON7894456quinaaucunechancedexister.zzz";
  static constexpr const char16_t* KFiltreBidon = u"Fichiers bidon (*.zzz123456789)|*.zzz123456789";

 protected:
  void Montrer() override;
  void Accepte() override;
};

// An open dialog with the containers "MonConteneurHaut" above the standard
// controls and "MonConteneurMilieu" under the file list.
class TCustomConteneursOpenDialog : public TOpenDialog {
 public:
  explicit TCustomConteneursOpenDialog(QWidget* AOwner = nullptr);
  ~TCustomConteneursOpenDialog() override;
  bool PanelHautVisible = true;
  bool PanelMilieuVisible = true;
  int32_t HauteurHaut = 50;
  int32_t HauteurMilieu = 50;
  // Made at construction, placed into the dialog at each show.
  QWidget* ConteneurHaut() const { return FHaut.get(); }
  QWidget* ConteneurMilieu() const { return FMilieu.get(); }

 protected:
  void Montrer() override;
  void Fermer() override;

 private:
  std::unique_ptr<QWidget> FHaut;
  std::unique_ptr<QWidget> FMilieu;
};

// Up to ten option check boxes in the middle container.
class TCustomCheckBoxOpenDialog : public TCustomConteneursOpenDialog {
 public:
  static constexpr int32_t KMaxParametres = 10;
  explicit TCustomCheckBoxOpenDialog(QWidget* AOwner = nullptr);
  int32_t NombreDeParametre() const { return FNombreDeParametre; }
  // Stored between 0 and 10.
  void SetNombreDeParametre(int32_t ANombre);
  QGroupBox* GroupBoxParametres() const { return FGroupe; }
  // Check box 1 to 10.
  QCheckBox* Parametre(int32_t ANumero) const;

 protected:
  void Montrer() override;

 private:
  int32_t FNombreDeParametre = 4;
  QGroupBox* FGroupe;
  std::array<QCheckBox*, KMaxParametres> FCases{};
};

class TCustomCheckBoxSaveDialog : public TCustomCheckBoxOpenDialog {
 public:
  using TCustomCheckBoxOpenDialog::TCustomCheckBoxOpenDialog;

 protected:
  bool EstSauvegarde() const override { return true; }
};

// The panel that shows the chosen base (CvDialogues.cpp).
class TPanelEdit;

// The save dialog of a compacted base: the base chooser on top, four options.
class TParametreZipSaveDialog : public TCustomCheckBoxSaveDialog {
 public:
  explicit TParametreZipSaveDialog(QWidget* AOwner = nullptr);
  ~TParametreZipSaveDialog() override;
  // The open dialog of "Parcourir".
  TOpenDialog& ParcourirOpenDialog() { return *FParcourir; }
  QLabel* LabelBase() const { return FLabelBase; }
  QPushButton* BoutonParcourir() const { return FParcourirBouton; }
  // The panel showing the base; a double click edits it in place.
  QWidget* PanelBase() const { return FPanelBase; }
  // The text the base panel shows.
  UString TexteBase() const;
  // What "Parcourir" does once a base is chosen, and the panel's input
  // once validated: the panel shows it, the file name becomes "<base less
  // its last 4 characters>(<extension>).zip".
  void BaseChoisie(const UString& ABase);

 protected:
  void Montrer() override;

 private:
  void Parcourir();
  std::unique_ptr<TOpenDialog> FParcourir;
  QLabel* FLabelBase;
  QWidget* FPanelBase;
  QPushButton* FParcourirBouton;
};

// Dialogs whose show handler may change the OK button's caption.
class TCustomizeOpenDialog : public TOpenDialog {
 public:
  using TGestionnaireMontrer = std::function<void(TOpenDialog&, const UString&)>;
  TCustomizeOpenDialog(QWidget* AOwner, const UString& ATexte, TGestionnaireMontrer AGestionnaire);
  // The handler of the facade: ATexte on the OK button.
  static void EcrireTexteBoutonOK(TOpenDialog& ADialogue, const UString& ATexte);
};

class TCustomizeSaveDialog : public TCustomizeOpenDialog {
 public:
  using TCustomizeOpenDialog::TCustomizeOpenDialog;

 protected:
  bool EstSauvegarde() const override { return true; }
};

}  // namespace tessaron
