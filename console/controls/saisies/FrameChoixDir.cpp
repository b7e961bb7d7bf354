/*
 * Offers the folders below the mounted network file systems as a tree filled on demand, and gives
 * back the path picked in a modal box. Preparer stores the filter, Recharger turns each mount into
 * a root, and Remplir reads one level of folders when an item is opened or when Selectionner walks
 * down to a starting path. Changes of the current item pass through SelectionChangee, which sets
 * the state of the validation button from SelectionValide. That test reads the mount table again
 * instead of relying on the tree, which only shows what was there when it was read.
 */
#include "console/controls/saisies/FrameChoixDir.h"

#include <QAbstractItemView>
#include <QHeaderView>
#include <QStandardItemModel>
#include <QTreeView>
#include <memory>

#include "console/controls/dessin/ConversionQt.h"
#include "console/controls/formes/CvBoiteDeDialogue.h"
#include "console/controls/modeles/MontagesReseau.h"
#include "console/controls/skin/CvbsSkinCtrls.h"
#include "console/controls/skin/I_GestionSkin.h"

namespace tessaron {

namespace {

// Holds the full path, because the text shown is only a folder name or, for a root, the mount
// point followed by its source.
constexpr int KRoleChemin = Qt::UserRole + 1;
constexpr int KRoleLu = Qt::UserRole + 2;  // its sub-folders are in the tree
constexpr int KMargeChoixDir = 8;

QStandardItem* NouvelElement(const QString& ATexte, const std::string& AChemin) {
  auto* item = new QStandardItem(ATexte);
  item->setEditable(false);
  item->setData(QString::fromStdString(AChemin), KRoleChemin);
  // A place holder until it is opened, so that it shows it can be.
  item->appendRow(new QStandardItem());
  return item;
}

std::string CheminDe(const QStandardItem& AItem) {
  return AItem.data(KRoleChemin).toString().toStdString();
}

}  // namespace

TFrameChoixDir::TFrameChoixDir(QWidget* AOwner, TCvbsSkinData* ASkinData)
    : TCvSkinFrame(AOwner, ASkinData) {}

TFrameChoixDir::~TFrameChoixDir() = default;

// Gives a reference to one static string, so assigning to it changes the table that all frames use
// from their next read on.
std::string& TFrameChoixDir::CheminTableMontages() {
  static std::string chemin = "/proc/self/mountinfo";
  return chemin;
}

void TFrameChoixDir::InitialiserFrame() {
  resize(400, 300);
  FModele = new QStandardItemModel(this);
  FArbre = new QTreeView(this);
  FArbre->setObjectName(QStringLiteral("ShellTreeView"));
  FArbre->setModel(FModele);
  FArbre->setHeaderHidden(true);
  FArbre->setEditTriggers(QAbstractItemView::NoEditTriggers);  // label edits refused
  FArbre->setSelectionMode(QAbstractItemView::SingleSelection);
  FRafraichir = new TCvbsSkinButton(this);
  FRafraichir->setObjectName(QStringLiteral("btnRafraichir"));
  FRafraichir->SetCaption(u"&Rafraichir");
  FRafraichir->OnClick = [this](QObject*) { Recharger(); };
  connect(FArbre, &QTreeView::expanded, this, [this](const QModelIndex& AIndex) {
    if (QStandardItem* item = FModele->itemFromIndex(AIndex)) Remplir(*item);
  });
  // setModel created this selection model, so the connection has to come after it and would be
  // lost if another model were set on the tree.
  connect(FArbre->selectionModel(), &QItemSelectionModel::currentChanged, this,
          [this] { SelectionChangee(); });
  connect(FArbre, &QTreeView::doubleClicked, this,
          [this](const QModelIndex& AIndex) { DoubleClic(AIndex); });
}

void TFrameChoixDir::resizeEvent(QResizeEvent* AEvenement) {
  TCvSkinFrame::resizeEvent(AEvenement);
  // Covers a resize that comes before InitialiserFrame has made the children. With a button 25
  // high, a frame 300 high leaves the tree 300 - 25 - 8 = 267.
  if (FArbre == nullptr) return;
  const int hauteurBouton = FRafraichir->height();
  FArbre->setGeometry(0, 0, width(), std::max(0, height() - hauteurBouton - KMargeChoixDir));
  FRafraichir->move(width() - FRafraichir->width(), height() - hauteurBouton);
}

void TFrameChoixDir::Remplir(QStandardItem& AItem) {
  if (AItem.data(KRoleLu).toBool()) return;
  // Marked as read so that opening the item again neither lists the folders a second time nor adds
  // duplicates. The place holder goes with the old rows, so a folder without sub-folders can no
  // longer be opened.
  AItem.setData(true, KRoleLu);
  AItem.removeRows(0, AItem.rowCount());
  const std::string chemin = CheminDe(AItem);
  for (const std::string& nom : SousDossiers(chemin))
    AItem.appendRow(NouvelElement(QString::fromStdString(nom), chemin + "/" + nom));
}

void TFrameChoixDir::Recharger() {
  // Cleared while the old items still exist, so that currentChanged is emitted; resetting the
  // model empties the selection without that signal.
  FArbre->selectionModel()->clearCurrentIndex();
  FModele->clear();
  for (const TMontage& m : MontagesReseau(CheminTableMontages())) {
    std::string point = m.PointMontage;
    while (point.size() > 1 && point.back() == '/') point.pop_back();
    FModele->appendRow(NouvelElement(QString::fromStdString(point + " (" + m.Source + ")"), point));
  }
  SelectionChangee();
}

void TFrameChoixDir::Preparer(const UString& ADepart, TFiltreDossier AFiltre, bool AFlag) {
  // The filter and the flag must be in place before Recharger, which already evaluates the
  // selection.
  FFiltre = std::move(AFiltre);
  FFlag = AFlag;
  Recharger();
  if (!ADepart.empty()) Selectionner(ADepart);
  SelectionChangee();
}

bool TFrameChoixDir::Selectionner(const UString& AChemin) {
  std::string chemin = VersUtf8(AChemin);
  while (chemin.size() > 1 && chemin.back() == '/') chemin.pop_back();
  const std::vector<TMontage> montages = MontagesReseau(CheminTableMontages());
  const TMontage* montage = MontageContenant(chemin, montages);
  if (montage == nullptr || !EstDossier(chemin)) return false;
  std::string point = montage->PointMontage;
  while (point.size() > 1 && point.back() == '/') point.pop_back();
  QStandardItem* item = nullptr;
  for (int i = 0; i < FModele->rowCount() && item == nullptr; ++i)
    if (CheminDe(*FModele->item(i)) == point) item = FModele->item(i);
  if (item == nullptr) return false;  // mounted since the tree was read
  // Down the components below the mount point.
  size_t debut = point == "/" ? 1 : point.size() + 1;
  // For a mount at /mnt/nas and the path /mnt/nas/a/b, debut starts at 9 and takes "a", moves to
  // 11 and takes "b", then to 13, past the length of 12, which ends the loop. A path equal to the
  // mount point skips the loop and selects the root.
  while (debut <= chemin.size()) {
    const size_t fin = std::min(chemin.find('/', debut), chemin.size());
    const QString nom = QString::fromStdString(chemin.substr(debut, fin - debut));
    debut = fin + 1;
    if (nom.isEmpty()) continue;
    // The children must be read before they can be searched. The expand further down emits
    // expanded, whose own call to Remplir then returns at once.
    Remplir(*item);
    QStandardItem* enfant = nullptr;
    for (int i = 0; i < item->rowCount() && enfant == nullptr; ++i)
      if (item->child(i)->text() == nom) enfant = item->child(i);
    if (enfant == nullptr) return false;
    FArbre->expand(item->index());
    item = enfant;
  }
  FArbre->setCurrentIndex(item->index());
  return true;
}

UString TFrameChoixDir::CheminSelectionne() const {
  const QModelIndex index = FArbre->currentIndex();
  if (!index.isValid()) return {};
  return DepuisQString(index.data(KRoleChemin).toString());
}

bool TFrameChoixDir::SelectionValide() const {
  const UString chemin = CheminSelectionne();
  if (chemin.empty()) return false;
  const std::string utf8 = VersUtf8(chemin);
  // Roots (the mount points) are not below their mount.
  if (MontageContenant(utf8, MontagesReseau(CheminTableMontages())) == nullptr || !EstDossier(utf8))
    return false;
  return !FFiltre || FFiltre(chemin, FFlag);
}

void TFrameChoixDir::SelectionChangee() {
  if (auto* boite = TCvCustomBoiteDeDialogue::BoiteDeDialogueParente(this))
    boite->SetBoutonActif(CvBOK, SelectionValide());
}

void TFrameChoixDir::DoubleClic(const QModelIndex& AIndex) {
  // Only a root has no valid parent. Recharger destroys the items, so AIndex must not be used
  // after it.
  if (AIndex.isValid() && !AIndex.parent().isValid()) Recharger();
}

bool TFrameChoixDir::ChoisirDossierReseau(UStringView ACaption, UString& AChemin,
                                          TFiltreDossier AFiltre, bool AFlag) {
  TCvbsSkinData* skin = nullptr;
  if (IPtr<IGestionSkin> gestion = GestionSkin()) skin = gestion->GetSkinData(1);
  std::unique_ptr<TCvSkinBoiteDeDialogue> boite(CreerComposant<TCvSkinBoiteDeDialogue>(
      nullptr, TCvBDBoutons{CvBCancel, CvBOK}, ACaption, &ClasseCadre<TFrameChoixDir>(), skin));
  boite->SetBoutonActif(CvBOK, false);
  auto* cadre = dynamic_cast<TFrameChoixDir*>(boite->Cadre());
  if (cadre == nullptr) return false;
  cadre->Preparer(AChemin, std::move(AFiltre), AFlag);
  boite->ShowModal();
  // Tested once more after the box closes, as the folder or its mount may have gone since the
  // button was enabled. AChemin is written only past this point.
  if (TCvCustomBoiteDeDialogue::ResultatBouton(boite->DernierBouton()) != mrOk ||
      !cadre->SelectionValide())
    return false;
  AChemin = cadre->CheminSelectionne();
  return true;
}

}  // namespace tessaron
