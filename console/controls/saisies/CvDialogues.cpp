/*
 * Runs the toolkit's file dialog behind classes that override a few of its steps.
 * TOpenDialog::Execute builds a QFileDialog on the stack, calls Montrer and then OnShow to alter
 * it, runs it, lets Accepte adjust the result, and calls Fermer on the way out. FDialogue points
 * to that dialog until Execute ends and is then reset to null, so code that can run at other times
 * tests it. The panels and their check boxes belong to our objects, not to the dialog: they are
 * inserted into its grid for one run and taken back before it is freed.
 */
#include "console/controls/saisies/CvDialogues.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <algorithm>
#include <utility>

#include "console/controls/dessin/ConversionQt.h"
#include "foundation/systeme/CvPath.h"

namespace tessaron {

// "Texte|*.txt;*.log" gives "Texte (*.txt *.log)", the form the toolkit reads. Parts are taken two
// by two, and a last title without its patterns is dropped.
std::vector<UString> FiltresBoiteFichiers(UStringView AFiltre) {
  std::vector<UString> LParties;
  size_t LDebut = 0;
  // The "<=" lets a final empty part through, so "A|" counts as two parts; LDebut then passes the
  // size and the loop ends.
  while (LDebut <= AFiltre.size() && !AFiltre.empty()) {
    const size_t LFin = std::min(AFiltre.find(u'|', LDebut), AFiltre.size());
    LParties.emplace_back(AFiltre.substr(LDebut, LFin - LDebut));
    LDebut = LFin + 1;
  }
  std::vector<UString> r;
  for (size_t i = 0; i + 1 < LParties.size(); i += 2) {
    UString LMotifs = LParties[i + 1];
    std::replace(LMotifs.begin(), LMotifs.end(), u';', u' ');
    r.push_back(LParties[i] + u" (" + LMotifs + u")");
  }
  return r;
}

namespace {

QPushButton* BoutonAccepter(QFileDialog& ADialogue) {
  // "buttonBox" is the toolkit's own name for this widget, found because Execute asks for the
  // non-native dialog. The result can be null, which the caller must test.
  auto* LBoutons = ADialogue.findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
  return LBoutons ? LBoutons->button(LBoutons->standardButtons() & QDialogButtonBox::Save
                                         ? QDialogButtonBox::Save
                                         : QDialogButtonBox::Open)
                  : nullptr;
}

// AWidget inserted across a new row ALigne of the dialog's grid, the rows
// from ALigne on moving down by one.
void InsererLigneGrille(QFileDialog& ADialogue, QWidget* AWidget, int ALigne) {
  auto* LGrille = qobject_cast<QGridLayout*>(ADialogue.layout());
  if (!LGrille) return;
  struct TPlace {
    QLayoutItem* Element;
    int r, c, rs, cs;
  };
  // Positions are read before anything is taken out, since the grid forgets them with the items.
  // takeAt hands the items over and addItem gives them back to the grid.
  std::vector<TPlace> LPlaces;
  for (int i = 0; i < LGrille->count(); ++i) {
    TPlace p{LGrille->itemAt(i), 0, 0, 0, 0};
    LGrille->getItemPosition(i, &p.r, &p.c, &p.rs, &p.cs);
    LPlaces.push_back(p);
  }
  while (LGrille->count() > 0) LGrille->takeAt(0);
  for (const TPlace& p : LPlaces)
    LGrille->addItem(p.Element, p.r >= ALigne ? p.r + 1 : p.r, p.c, p.rs, p.cs);
  // The span of -1 runs to the last column. Adding the widget makes it a child of the dialog,
  // which is why Fermer must take it back.
  LGrille->addWidget(AWidget, ALigne, 0, 1, -1);
}

// The row under the file list (the splitter holding it).
int LigneSousLaListe(QFileDialog& ADialogue) {
  auto* LGrille = qobject_cast<QGridLayout*>(ADialogue.layout());
  QWidget* LListe = ADialogue.findChild<QWidget*>(QStringLiteral("splitter"));
  const int i = LGrille && LListe ? LGrille->indexOf(LListe) : -1;
  // Without a grid or a splitter the answer is the top row. A list at row 1 with a span of 1 gives
  // 2.
  if (i < 0) return 0;
  int r = 0, c = 0, rs = 0, cs = 0;
  LGrille->getItemPosition(i, &r, &c, &rs, &cs);
  return r + rs;
}

}  // namespace

TOpenDialog::TOpenDialog(QWidget* AOwner) : FOwner(AOwner) {}

TOpenDialog::~TOpenDialog() = default;

bool TOpenDialog::Execute() {
  QFileDialog LDialogue(FOwner);
  // Montrer and its helpers look up child widgets by name and change the grid, which a native
  // dialog does not offer.
  LDialogue.setOption(QFileDialog::DontUseNativeDialog);
  LDialogue.setAcceptMode(EstSauvegarde() ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  // ofFileMustExist counts for opening alone; a save dialog accepts a new name.
  LDialogue.setFileMode(!EstSauvegarde() && (Options & ofFileMustExist) ? QFileDialog::ExistingFile
                                                                        : QFileDialog::AnyFile);
  LDialogue.setOption(QFileDialog::DontConfirmOverwrite, !(Options & ofOverwritePrompt));
  LDialogue.setSizeGripEnabled(Options & ofEnableSizing);
  if (!Title.empty()) LDialogue.setWindowTitle(VersQString(Title));
  QStringList LFiltres;
  for (const UString& f : FiltresBoiteFichiers(Filter)) LFiltres << VersQString(f);
  if (!LFiltres.isEmpty()) LDialogue.setNameFilters(LFiltres);
  LDialogue.setDefaultSuffix(VersQString(DefaultExt));
  // A folder in FileName outranks InitialDir. ChoisirFichierAvec passes the name without its
  // folder, so there InitialDir is used.
  const UString LDossier = TPath::ExtractFilePath(FileName);
  const UString LDepart = LDossier.empty() ? InitialDir : LDossier;
  if (!LDepart.empty()) LDialogue.setDirectory(VersQString(LDepart));
  const UString LNom = TPath::ExtractFileName(FileName);
  if (!LNom.empty()) LDialogue.selectFile(VersQString(LNom));
  FDialogue = &LDialogue;
  // Runs on acceptance, cancel and exception alike. LFin is declared after LDialogue and so
  // destroyed before it: Fermer still has a live dialog to take its panels out of.
  struct TFin {
    TOpenDialog* d;
    ~TFin() {
      d->Fermer();
      d->FDialogue = nullptr;
    }
  } LFin{this};
  Montrer();
  if (OnShow) OnShow(*this);
  // The choice as the dialog hands it out when accepted (its selection
  // may move afterwards).
  QStringList LChoix;
  QObject::connect(&LDialogue, &QFileDialog::filesSelected, &LDialogue,
                   [&LChoix](const QStringList& AFichiers) { LChoix = AFichiers; });
  if (LDialogue.exec() != QDialog::Accepted) return false;
  if (LChoix.isEmpty()) LChoix = LDialogue.selectedFiles();
  if (!LChoix.isEmpty()) FileName = DepuisQString(LChoix.first());
  // FDialogue is still set here, which the folder chooser needs to work out its own FileName.
  Accepte();
  return true;
}

// Folder chooser ----------------------------------------------------------

TChoixRepertoireDialog::TChoixRepertoireDialog(QWidget* AOwner) : TOpenDialog(AOwner) {
  // Placeholders that Execute passes to the dialog like any name and filter; Montrer clears them
  // from it before it appears.
  FileName = KNomBidon;
  Filter = KFiltreBidon;
  DefaultExt = u"zzz";
  Options = (Options & ~(ofEnableSizing | ofFileMustExist)) | ofPathMustExist;
}

void TChoixRepertoireDialog::Montrer() {
  QFileDialog& d = *FDialogue;
  d.setFileMode(QFileDialog::Directory);
  d.setOption(QFileDialog::ShowDirsOnly);
  // The placeholder extension would be added to the chosen folder's name.
  d.setDefaultSuffix({});
  d.setNameFilters({});
  // An empty name selects the folder itself in the list (the toolkit's
  // completion), which a typed name would then join: never kept.
  auto LSansSelection = [&d]() {
    for (auto* LVue : d.findChildren<QAbstractItemView*>())
      if (LVue->selectionModel()) LVue->selectionModel()->clearSelection();
  };
  if (auto* LNom = d.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))) LNom->clear();
  LSansSelection();
  if (!LabelToButtonAction.empty())
    d.setLabelText(QFileDialog::Accept, VersQString(LabelToButtonAction));
  // The action button takes only an existing folder: the current one, or
  // the typed or selected name inside it.
  auto LMettreAJour = [&d, LSansSelection]() {
    QPushButton* LBouton = BoutonAccepter(d);
    auto* LNom = d.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    if (!LBouton || !LNom) return;
    const QString LTexte = LNom->text();
    if (LTexte.isEmpty()) LSansSelection();
    // An absolute text is taken as it is, a relative one from the current folder: "docs" in
    // "/srv/a" gives "/srv/a/docs".
    const QString LChemin =
        LTexte.isEmpty() ? d.directory().absolutePath() : d.directory().absoluteFilePath(LTexte);
    LBouton->setEnabled(QFileInfo(LChemin).isDir());
  };
  // Queued, so that the check runs once the dialog has finished its own handling of the change and
  // has the last word on the button. LMettreAJour holds LSansSelection by copy, since Montrer has
  // returned by then.
  if (auto* LNom = d.findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
    QObject::connect(LNom, &QLineEdit::textChanged, &d, LMettreAJour, Qt::QueuedConnection);
  QObject::connect(&d, &QFileDialog::directoryEntered, &d, LMettreAJour, Qt::QueuedConnection);
  QObject::connect(&d, &QFileDialog::currentChanged, &d, LMettreAJour, Qt::QueuedConnection);
}

void TChoixRepertoireDialog::Accepte() {
  // The current folder, or the name typed or selected in it: the list's
  // selection may still hold the folder itself.
  const QFileDialog& d = *FDialogue;
  auto* LNom = d.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
  const QString LTexte = LNom ? LNom->text() : QString();
  // Replaces the name Execute has just stored. cleanPath resolves "..": "x/../docs" typed in
  // "/srv/a" gives "/srv/a/docs".
  FileName =
      DepuisQString(LTexte.isEmpty() ? d.directory().absolutePath()
                                     : QDir::cleanPath(d.directory().absoluteFilePath(LTexte)));
}

bool TChoixRepertoireDialog::Execute() {
  if (!TOpenDialog::Execute()) return false;
  FullPath = FileName;
  // The test on the last character keeps the root as "/" and not "//". The current folder changes
  // for the whole process, and on acceptance alone.
  if (!FullPath.empty() && FullPath.back() != u'/') FullPath += u'/';
  if (ActualiseCurrentDir) QDir::setCurrent(VersQString(FullPath));
  return true;
}

// Containers --------------------------------------------------------------

TCustomConteneursOpenDialog::TCustomConteneursOpenDialog(QWidget* AOwner)
    : TOpenDialog(AOwner),
      FHaut(std::make_unique<QWidget>()),
      FMilieu(std::make_unique<QWidget>()) {
  FHaut->setObjectName(QStringLiteral("MonConteneurHaut"));
  FMilieu->setObjectName(QStringLiteral("MonConteneurMilieu"));
  Options &= ~ofOldStyleDialog;
}

TCustomConteneursOpenDialog::~TCustomConteneursOpenDialog() = default;

void TCustomConteneursOpenDialog::Montrer() {
  QFileDialog& d = *FDialogue;
  if (PanelHautVisible) {
    FHaut->setFixedHeight(HauteurHaut);
    InsererLigneGrille(d, FHaut.get(), 0);
    // Shown explicitly, because Fermer hid the panel after any earlier run and a widget hidden
    // that way does not reappear with its parent.
    FHaut->show();
  }
  if (PanelMilieuVisible) {
    FMilieu->setFixedHeight(HauteurMilieu);
    // The row is looked up after the top panel went in, as that insertion moves the list down by
    // one.
    InsererLigneGrille(d, FMilieu.get(), LigneSousLaListe(d));
    FMilieu->show();
  }
}

void TCustomConteneursOpenDialog::Fermer() {
  // The containers are this object's: taken back before the dialog is freed.
  FHaut->hide();
  FMilieu->hide();
  // Left as children of the dialog, the panels would be deleted by it and then again by their
  // unique_ptr.
  FHaut->setParent(nullptr);
  FMilieu->setParent(nullptr);
  // The flag lasts for one run: a later Execute has no size grip unless the caller sets it again.
  Options &= ~ofEnableSizing;
}

// Check boxes -------------------------------------------------------------

TCustomCheckBoxOpenDialog::TCustomCheckBoxOpenDialog(QWidget* AOwner)
    : TCustomConteneursOpenDialog(AOwner) {
  HauteurMilieu = 30;
  PanelHautVisible = false;
  PanelMilieuVisible = true;
  FGroupe = new QGroupBox(QStringLiteral("Paramètres"), ConteneurMilieu());
  FGroupe->setObjectName(QStringLiteral("GroupBoxParametres"));
  QFont LGras = FGroupe->font();
  LGras.setBold(true);
  FGroupe->setFont(LGras);
  // The KMaxParametres boxes are made once, here; Montrer then shows the first FNombreDeParametre
  // of them.
  for (int32_t n = 1; n <= KMaxParametres; ++n) {
    auto* LCase = new QCheckBox(QStringLiteral("Parametre %1").arg(n), FGroupe);
    LCase->setObjectName(QStringLiteral("Parametre%1").arg(n, 2, 10, QLatin1Char('0')));
    // A box inherits the group's bold font, hence the plain one set on it.
    QFont LSimple = LCase->font();
    LSimple.setBold(false);
    LCase->setFont(LSimple);
    FCases[n - 1] = LCase;
  }
}

void TCustomCheckBoxOpenDialog::SetNombreDeParametre(int32_t ANombre) {
  FNombreDeParametre = std::clamp(ANombre, 0, KMaxParametres);
}

// Numbers start at 1, and those outside 1 to KMaxParametres give null. A box past
// FNombreDeParametre is returned although Montrer hides it.
QCheckBox* TCustomCheckBoxOpenDialog::Parametre(int32_t ANumero) const {
  return ANumero >= 1 && ANumero <= KMaxParametres ? FCases[ANumero - 1] : nullptr;
}

void TCustomCheckBoxOpenDialog::Montrer() {
  // Set before the base's Montrer, which fixes the panel's height from it. Four boxes give 4 * 20
  // + 30 = 110; the fourth, at 80 with a height of 17, ends at 97.
  HauteurMilieu = FNombreDeParametre * 20 + 30;
  TCustomConteneursOpenDialog::Montrer();
  FGroupe->setGeometry(0, 0, std::max(ConteneurMilieu()->width(), 200), HauteurMilieu);
  for (int32_t n = 1; n <= KMaxParametres; ++n) {
    QCheckBox* LCase = FCases[n - 1];
    LCase->setGeometry(10, 20 * n, std::max(FGroupe->width() - 15, 0), 17);
    LCase->setVisible(n <= FNombreDeParametre);
  }
}

// Compacted base ----------------------------------------------------------

// The base's panel: a double click edits its text in place (at most 255
// characters, required; Enter validates, Escape or leaving cancels).
class TPanelEdit : public QLabel {
 public:
  using QLabel::QLabel;
  // Receives the trimmed text, never an empty one.
  std::function<void(const QString&)> OnValide;
  QLineEdit* Saisie() const { return FSaisie; }

 protected:
  void mouseDoubleClickEvent(QMouseEvent*) override {
    if (FSaisie) return;
    FSaisie = new QLineEdit(this);
    FSaisie->setObjectName(QStringLiteral("SaisiePanelEdit"));
    FSaisie->setMaxLength(255);
    // Trimmed because BaseChoisie displays the base with a leading space, which must not enter the
    // input.
    FSaisie->setText(text().trimmed());
    FSaisie->setGeometry(rect());
    FSaisie->installEventFilter(this);
    FSaisie->show();
    FSaisie->setFocus();
  }
  bool eventFilter(QObject* AObjet, QEvent* AEvenement) override {
    if (AObjet != FSaisie) return false;
    // Returning true keeps Enter and Escape from reaching the dialog, which would otherwise accept
    // or close on them.
    if (AEvenement->type() == QEvent::KeyPress) {
      const int LTouche = static_cast<QKeyEvent*>(AEvenement)->key();
      if (LTouche == Qt::Key_Return || LTouche == Qt::Key_Enter) {
        // Required: an empty text stays in the input.
        if (!FSaisie->text().trimmed().isEmpty()) Terminer(true);
        return true;
      }
      if (LTouche == Qt::Key_Escape) {
        Terminer(false);
        return true;
      }
    } else if (AEvenement->type() == QEvent::FocusOut) {
      Terminer(false);
    }
    return false;
  }

 private:
  void Terminer(bool AValide) {
    // FSaisie is cleared first because hiding the input can send a focus-out that would lead back
    // here; a second call finds null and returns. deleteLater is needed since the input may still
    // be handling the event that led here.
    QLineEdit* LSaisie = std::exchange(FSaisie, nullptr);
    if (!LSaisie) return;
    const QString LTexte = LSaisie->text().trimmed();
    LSaisie->removeEventFilter(this);
    // Without its name, the input awaiting deletion is not found by a lookup.
    LSaisie->setObjectName({});
    LSaisie->hide();
    LSaisie->deleteLater();
    if (AValide && OnValide) OnValide(LTexte);
  }
  QLineEdit* FSaisie = nullptr;
};

TParametreZipSaveDialog::TParametreZipSaveDialog(QWidget* AOwner)
    : TCustomCheckBoxSaveDialog(AOwner), FParcourir(std::make_unique<TOpenDialog>(AOwner)) {
  SetNombreDeParametre(4);
  PanelHautVisible = true;
  HauteurHaut = 25;
  QWidget* LHaut = ConteneurHaut();
  auto* LGauche = new QWidget(LHaut);
  LGauche->setGeometry(0, 0, 93, 25);
  FLabelBase = new QLabel(QStringLiteral("Base à compacter"), LGauche);
  FLabelBase->move(0, 10);
  FLabelBase->adjustSize();
  auto* LPanel = new TPanelEdit(LHaut);
  LPanel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  LPanel->setAutoFillBackground(true);
  QPalette LBlanc = LPanel->palette();
  LBlanc.setColor(QPalette::Window, Qt::white);
  LPanel->setPalette(LBlanc);
  LPanel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  // Typed and browsed bases both end in BaseChoisie. The panel sits in the top container, which
  // this object owns, so the captured pointer holds.
  LPanel->OnValide = [this](const QString& ABase) { BaseChoisie(DepuisQString(ABase)); };
  FPanelBase = LPanel;
  // The base chooser opens at half the width and a quarter of the height of
  // the active window's screen (else the first screen).
  FParcourir->OnShow = [](TOpenDialog& ADialogue) {
    const QWidget* LActive = QApplication::activeWindow();
    QScreen* LEcran =
        LActive && LActive->screen() ? LActive->screen() : QGuiApplication::primaryScreen();
    if (!LEcran || !ADialogue.Dialogue()) return;
    // A screen of 1920 by 1080 at (0, 0) puts the top left corner at (960, 270); the size is left
    // alone. Adding x and y keeps the position on that screen when several are side by side.
    const QRect LZone = LEcran->geometry();
    ADialogue.Dialogue()->move(LZone.x() + LZone.width() / 2, LZone.y() + LZone.height() / 4);
  };
  FParcourirBouton = new QPushButton(QStringLiteral("Parcourir"), LHaut);
  QObject::connect(FParcourirBouton, &QPushButton::clicked, FParcourirBouton,
                   [this]() { Parcourir(); });
  const char16_t* LTitres[] = {u"Avec les photos", u"Avec les lettres types",
                               u"Avec les courriers archivés", u"Avec les documents joints"};
  for (int32_t n = 1; n <= 4; ++n) Parametre(n)->setText(VersQString(LTitres[n - 1]));
}

TParametreZipSaveDialog::~TParametreZipSaveDialog() {
  FParcourir->Options |= ofEnableSizing;
}

UString TParametreZipSaveDialog::TexteBase() const {
  // The text as displayed, with the space BaseChoisie puts before it.
  return DepuisQString(static_cast<QLabel*>(FPanelBase)->text());
}

void TParametreZipSaveDialog::Montrer() {
  GroupBoxParametres()->setTitle(QStringLiteral("Options de compactage"));
  TCustomCheckBoxSaveDialog::Montrer();
  QWidget* LHaut = ConteneurHaut();
  // At least 400 wide: the panel then spans 93 to 310 and the button 320 to 400.
  const int32_t LLargeur = std::max(LHaut->width(), 400);
  FPanelBase->setGeometry(93, 0, LLargeur - 93 - 90, 25);
  FParcourirBouton->setGeometry(LLargeur - 90 + 10, 0, 80, 25);
  FLabelBase->move(0, 5);
}

void TParametreZipSaveDialog::Parcourir() {
  // The chooser borrows this dialog's options as they are at the click. Its FileName keeps the
  // last base picked there, so the next browse starts in that folder.
  FParcourir->Options = Options & ~ofEnableSizing;
  const bool LChoisi = FParcourir->Execute();
  FParcourir->Options = Options | ofEnableSizing;
  if (LChoisi) BaseChoisie(FParcourir->FileName);
}

void TParametreZipSaveDialog::BaseChoisie(const UString& ABase) {
  static_cast<QLabel*>(FPanelBase)->setText(VersQString(u" " + ABase));
  // "/data/clients.dat" gives the extension "dat" and the stem "/data/clients", hence
  // "/data/clients(dat).zip". The size is tested because the unsigned subtraction would wrap on a
  // text shorter than four characters.
  UString LExtension = TPath::ExtractFileExt(ABase);
  if (!LExtension.empty()) LExtension.erase(0, 1);
  FileName =
      ABase.substr(0, ABase.size() >= 4 ? ABase.size() - 4 : 0) + u"(" + LExtension + u").zip";
  // During a run the name alone is offered and the dialog stays in its current folder; outside a
  // run FileName waits for the next Execute.
  if (FDialogue) FDialogue->selectFile(VersQString(TPath::ExtractFileName(FileName)));
}

// Customised dialogs ------------------------------------------------------

TCustomizeOpenDialog::TCustomizeOpenDialog(QWidget* AOwner, const UString& ATexte,
                                           TGestionnaireMontrer AGestionnaire)
    : TOpenDialog(AOwner) {
  // OnShow keeps its own copy of the text and the handler, as it runs after the constructor's
  // arguments are gone. An empty handler leaves OnShow unset.
  if (AGestionnaire)
    OnShow = [LTexte = ATexte, LGestionnaire = std::move(AGestionnaire)](TOpenDialog& d) {
      LGestionnaire(d, LTexte);
    };
}

// Takes the parameters the constructor's handler is called with, and does nothing when there is no
// dialog to write to.
void TCustomizeOpenDialog::EcrireTexteBoutonOK(TOpenDialog& ADialogue, const UString& ATexte) {
  if (ADialogue.Dialogue())
    ADialogue.Dialogue()->setLabelText(QFileDialog::Accept, VersQString(ATexte));
}

}  // namespace tessaron
