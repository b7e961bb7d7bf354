// The network folder chooser: a tree of the mounted network file systems
// (modeles/MontagesReseau.h) in a skinned dialog box with "&Annuler" and
// "&Valider", which stays disabled until a folder below a mount is
// selected and the caller's filter, if any, takes it. Each mount point is a
// root of the tree, its folders read when first opened; "&Rafraichir" and
// a double click on a root read the mount table again. Label edits are
// refused. Main thread only.
#pragma once

#include <functional>
#include <string>

#include "console/controls/formes/CvSkinFrame.h"
#include "foundation/noyau/Chaine.h"

class QModelIndex;
class QStandardItem;
class QStandardItemModel;
class QTreeView;

namespace tessaron {

class TCvbsSkinButton;

class TFrameChoixDir : public TCvSkinFrame {
 public:
  // Whether the folder at the path may be validated, given the caller's flag.
  using TFiltreDossier = std::function<bool(const UString& AChemin, bool AFlag)>;

  explicit TFrameChoixDir(QWidget* AOwner = nullptr, TCvbsSkinData* ASkinData = nullptr);
  ~TFrameChoixDir() override;

  // Runs the chooser (skin 1 of the skin manager when there is one): starts
  // on AChemin when it is a folder below a network mount, else on nothing;
  // on "&Valider" writes the selected folder's path back and answers true.
  static bool ChoisirDossierReseau(UStringView ACaption, UString& AChemin, TFiltreDossier AFiltre,
                                   bool AFlag);

  // The mount table read (tests give their own).
  static std::string& CheminTableMontages();

  // Reads the mount table, keeps the filter and the flag, selects
  // ADepart (nothing when it cannot be).
  void Preparer(const UString& ADepart, TFiltreDossier AFiltre, bool AFlag);
  // Selects the folder at AChemin, opening the tree down to it; false (the
  // selection unchanged) when it is not a folder below a network mount.
  bool Selectionner(const UString& AChemin);
  // The selected item's path; empty when none.
  UString CheminSelectionne() const;
  // A folder below a mount is selected and the filter takes it.
  bool SelectionValide() const;
  // The mount table read again, the tree rebuilt.
  void Recharger();

  QTreeView* ShellTreeView() const { return FArbre; }
  TCvbsSkinButton* btnRafraichir() const { return FRafraichir; }

 protected:
  void InitialiserFrame() override;
  void resizeEvent(QResizeEvent* AEvenement) override;

 private:
  void Remplir(QStandardItem& AItem);
  void SelectionChangee();
  void DoubleClic(const QModelIndex& AIndex);

  QTreeView* FArbre = nullptr;
  QStandardItemModel* FModele = nullptr;
  TCvbsSkinButton* FRafraichir = nullptr;
  TFiltreDossier FFiltre;
  bool FFlag = false;
};

}  // namespace tessaron
