// The extended file dialogs, run modally and driven from the event loop:
// the folder chooser, the containers and check boxes, the compacted base's
// save dialog and the OK button's caption.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <filesystem>
#include <fstream>

#include "console/controls/dessin/ConversionQt.h"
#include "console/controls/dessin/tests/ApplicationQtEssai.h"
#include "console/controls/saisies/CvDialogues.h"
#include "console/controls/saisies/tests/DialoguesFichiersEssai.h"
#include "essais/DossierEssai.h"

namespace tessaron {
namespace {

using essai::AuProchainDialogueFichiers;

// Looks the button box up by the object name Qt's own file dialog gives it and takes the first
// button in it. A missing box gives null, and value(0) gives null for an empty list where an index
// would go out of range.
QPushButton* BoutonOKDialogue(QFileDialog& ADialogue) {
  auto* LBoutons = ADialogue.findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
  return LBoutons ? qobject_cast<QPushButton*>(LBoutons->buttons().value(0)) : nullptr;
}

// The stream is a temporary, so the file is written and closed at the end of the statement and is
// already on disk when a dialog lists the folder.
void CreerFichierDialogue(const std::string& AChemin) {
  std::ofstream(AChemin) << "x";
}

using DialoguesTest = essai::DossierEssaiDialogues;

// The handler is registered before Execute because Execute runs the dialog modally: the checks run
// from inside that call, while the dialog is open.
TEST_F(DialoguesTest, LeChoixDeDossierNeListeAucunFichierEtRefuseUnNomQuiNEnEstPas) {
  std::filesystem::create_directory(Chemin("sous"));
  CreerFichierDialogue(Chemin("fichier.txt"));
  TChoixRepertoireDialog LChoix;
  LChoix.InitialDir = CheminU();
  LChoix.LabelToButtonAction = u"Choisir";
  // Set by the handler and checked after Execute, so the test fails if the handler never ran and
  // its expectations were skipped.
  bool LVu = false;
  AuProchainDialogueFichiers([&](QFileDialog& d) {
    LVu = true;
    EXPECT_EQ(d.fileMode(), QFileDialog::Directory);
    EXPECT_FALSE(d.filter() & QDir::Files);
    EXPECT_EQ(d.labelText(QFileDialog::Accept), QStringLiteral("Choisir"));
    auto* LNom = d.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    ASSERT_NE(LNom, nullptr);
    struct Cas {
      const char* Nom;
      bool Actif;
    };
    // An existing file and an unknown name both disable the button. An existing subfolder enables
    // it, and so does an empty name.
    for (const Cas& c :
         {Cas{"fichier.txt", false}, Cas{"absent", false}, Cas{"sous", true}, Cas{"", true}}) {
      LNom->setText(QString::fromUtf8(c.Nom));
      // Lets pending events run, so the button's state is read after the dialog has reacted to the
      // new name.
      QCoreApplication::processEvents();
      EXPECT_EQ(BoutonOKDialogue(d)->isEnabled(), c.Actif) << c.Nom;
    }
    essai::AccepterAvecNom(d, QStringLiteral("sous"));
  });
  ASSERT_TRUE(LChoix.Execute());
  EXPECT_TRUE(LVu);
  // The chosen folder comes back with a trailing separator, whereas the current directory checked
  // below has none.
  EXPECT_EQ(LChoix.FullPath, CheminU("sous/"));
  // ActualiseCurrentDir, true at creation.
  EXPECT_EQ(QDir::currentPath(), QString::fromStdString(Chemin("sous")));
}

// After a cancel Execute returns false, FullPath stays empty and the process keeps the current
// directory it had, even though InitialDir pointed elsewhere.
TEST_F(DialoguesTest, LeChoixDeDossierAnnuleNeChangeRien) {
  TChoixRepertoireDialog LChoix;
  LChoix.InitialDir = CheminU();
  AuProchainDialogueFichiers([](QFileDialog& d) { d.reject(); });
  EXPECT_FALSE(LChoix.Execute());
  EXPECT_EQ(LChoix.FullPath, u"");
  EXPECT_EQ(QDir::currentPath(), FDossierCourant);
}

// There is no fixture here, so the application is created by hand before any widget.
TEST(DialoguesCasesACocher, NombreDeParametreBorneA10) {
  essai::ApplicationQt();
  TCustomCheckBoxOpenDialog LDialogue;
  EXPECT_EQ(LDialogue.NombreDeParametre(), 4);
  // The count is held between 0 and 10: 12 is kept as 10, -1 as 0, and values in the range pass
  // unchanged.
  for (const auto& [LDemande, LGarde] : {std::pair{12, 10}, {10, 10}, {3, 3}, {-1, 0}}) {
    LDialogue.SetNombreDeParametre(LDemande);
    EXPECT_EQ(LDialogue.NombreDeParametre(), LGarde) << LDemande;
  }
  // The loop ended on a count of 0, yet box 10 can still be reached: the count decides which boxes
  // show, not which exist. Numbers start at 1, and 11 gives null.
  EXPECT_EQ(LDialogue.Parametre(10)->text(), QStringLiteral("Parametre 10"));
  EXPECT_EQ(LDialogue.Parametre(11), nullptr);
  EXPECT_EQ(LDialogue.GroupBoxParametres()->title(), QStringLiteral("Paramètres"));
}

// The height the dialog's layout asks for while the dialog is shown.
int HauteurDialogue(TOpenDialog& ADialogue) {
  // Stays at -1 if the handler never runs, which the caller's check for a height above 0 then
  // catches.
  int LHauteur = -1;
  AuProchainDialogueFichiers([&](QFileDialog& d) {
    // The size hint is what the layout needs for its visible contents, so it can be compared
    // between dialogs whatever size each window has on the screen.
    LHauteur = d.layout()->sizeHint().height();
    d.reject();
  });
  ADialogue.Execute();
  return LHauteur;
}

TEST_F(DialoguesTest, LesCasesMontreesEtLaPlaceQuEllesPrennent) {
  TOpenDialog LSimple;
  LSimple.InitialDir = CheminU();
  // The height of a plain open dialog, used below as the base that the check boxes add to.
  const int LHauteurSimple = HauteurDialogue(LSimple);
  ASSERT_GT(LHauteurSimple, 0);

  TCustomCheckBoxSaveDialog LCases;
  LCases.InitialDir = CheminU();
  LCases.SetNombreDeParametre(3);
  bool LVu = false;
  AuProchainDialogueFichiers([&](QFileDialog& d) {
    LVu = true;
    EXPECT_EQ(d.acceptMode(), QFileDialog::AcceptSave);
    EXPECT_EQ(LCases.ConteneurMilieu()->parentWidget(), &d);
    // Twenty pixels for each shown box and 30 more: three boxes give 90.
    EXPECT_EQ(LCases.ConteneurMilieu()->height(), 3 * 20 + 30);
    for (int n = 1; n <= 10; ++n) {
      // isVisibleTo asks whether the box would show with the dialog, so the answer does not depend
      // on the window being on screen.
      EXPECT_EQ(LCases.Parametre(n)->isVisibleTo(&d), n <= 3) << n;
      if (n <= 3) {
        // The shown boxes stand at 20, 40 and 60, which leaves the first 20 pixels of the
        // container above them.
        EXPECT_EQ(LCases.Parametre(n)->y(), 20 * n);
      }
    }
    EXPECT_FALSE(LCases.ConteneurHaut()->isVisibleTo(&d));
    // A lower limit, since the layout may add its own spacing to the 90 pixels of the container.
    EXPECT_GE(d.layout()->sizeHint().height(), LHauteurSimple + 90);
    d.reject();
  });
  EXPECT_FALSE(LCases.Execute());
  EXPECT_TRUE(LVu);
  // The containers come back from the freed dialog, and can show again.
  EXPECT_EQ(LCases.ConteneurMilieu()->parentWidget(), nullptr);

  // The count is still 3, but hiding the panel hides every box, and the height must fall back to
  // exactly that of the plain dialog: a hidden container takes no room.
  LCases.PanelMilieuVisible = false;
  AuProchainDialogueFichiers([&](QFileDialog& d) {
    for (int n = 1; n <= 10; ++n) EXPECT_FALSE(LCases.Parametre(n)->isVisibleTo(&d)) << n;
    EXPECT_EQ(d.layout()->sizeHint().height(), LHauteurSimple);
    d.reject();
  });
  EXPECT_FALSE(LCases.Execute());
}

// Two dialogs are nested here: the handler of the save dialog registers a second one for the base
// chooser, then clicks the button that opens it.
TEST_F(DialoguesTest, LaBaseACompacterDonneLeNomDuZip) {
  CreerFichierDialogue(Chemin("Ecole.mdb"));
  TParametreZipSaveDialog LZip;
  LZip.InitialDir = CheminU();
  LZip.Filter = u"Archives (*.zip)|*.zip";
  AuProchainDialogueFichiers([&](QFileDialog& d) {
    EXPECT_EQ(LZip.GroupBoxParametres()->title(), QStringLiteral("Options de compactage"));
    EXPECT_EQ(LZip.Parametre(3)->text(), QStringLiteral("Avec les courriers archivés"));
    // Four boxes show although this test sets no count.
    EXPECT_TRUE(LZip.Parametre(4)->isVisibleTo(&d));
    EXPECT_FALSE(LZip.Parametre(5)->isVisibleTo(&d));
    EXPECT_EQ(LZip.LabelBase()->text(), QStringLiteral("Base à compacter"));
    EXPECT_EQ(LZip.ConteneurHaut()->height(), 25);
    // "Parcourir" opens the base chooser: the base chosen there names the zip.
    AuProchainDialogueFichiers([&](QFileDialog& LBase) {
      EXPECT_EQ(LBase.acceptMode(), QFileDialog::AcceptOpen);
      const QRect LEcran = QGuiApplication::primaryScreen()->geometry();
      // The chooser's corner is placed at half the screen's width and a quarter of its height: on
      // a 1920 x 1080 screen, at (960, 270).
      EXPECT_EQ(LBase.pos(), QPoint(LEcran.width() / 2, LEcran.height() / 4));
      LBase.selectFile(QString::fromStdString(Chemin("Ecole.mdb")));
      // QFileDialog declares accept() protected while QDialog has it public. The call through the
      // base reference is still virtual and reaches the file dialog's own version.
      static_cast<QDialog&>(LBase).accept();
    });
    // The click returns only when the inner dialog has closed, so its handler must be in place
    // before this line.
    LZip.BoutonParcourir()->click();
    // The panel's text carries a leading space before the path.
    EXPECT_EQ(LZip.TexteBase(), u" " + CheminU("Ecole.mdb"));
    // The base's extension moves into brackets before the new one: Ecole.mdb becomes
    // Ecole(mdb).zip. The name field of the save dialog changes while that dialog is still open.
    EXPECT_EQ(essai::NomSaisiDialogue(d), QStringLiteral("Ecole(mdb).zip"));
    static_cast<QDialog&>(d).accept();
  });
  ASSERT_TRUE(LZip.Execute());
  EXPECT_EQ(LZip.FileName, CheminU("Ecole(mdb).zip"));
  EXPECT_TRUE(LZip.ParcourirOpenDialog().Options & ofEnableSizing);
}

TEST_F(DialoguesTest, LePanneauDeLaBaseSeSaisitSurPlace) {
  TParametreZipSaveDialog LZip;
  QWidget* LPanel = LZip.PanelBase();
  // Searched again on each use, because the editor is created by the double click and is gone once
  // the input ends. A kept pointer would outlive it.
  auto LSaisie = [&]() { return LPanel->findChild<QLineEdit*>(QStringLiteral("SaisiePanelEdit")); };
  // Gives the base directly, without a chooser. It sets the panel's text and also derives
  // FileName, as checked after Escape.
  LZip.BaseChoisie(u"/bases/Ancienne.mdb");
  QTest::mouseDClick(LPanel, Qt::LeftButton);
  ASSERT_NE(LSaisie(), nullptr);
  EXPECT_EQ(LSaisie()->text(), QStringLiteral("/bases/Ancienne.mdb"));
  EXPECT_EQ(LSaisie()->maxLength(), 255);
  // Required: Enter on an empty text keeps the input open.
  LSaisie()->clear();
  QTest::keyClick(LSaisie(), Qt::Key_Return);
  ASSERT_NE(LSaisie(), nullptr);
  // A widget counts as visible only when its parents are. The panel is never shown here, so the
  // second half of the condition lets the check hold for a hidden panel.
  EXPECT_TRUE(LSaisie()->isVisible() || !LPanel->isVisible());
  // Escape leaves the base as it was.
  LSaisie()->setText(QStringLiteral("/autres/Perdue.mdb"));
  QTest::keyClick(LSaisie(), Qt::Key_Escape);
  EXPECT_EQ(LSaisie(), nullptr);
  // The zip name still comes from the first base, in that base's own folder, and nothing of the
  // abandoned text reaches it.
  EXPECT_EQ(LZip.FileName, u"/bases/Ancienne(mdb).zip");
  // Enter takes the typed base.
  QTest::mouseDClick(LPanel, Qt::LeftButton);
  ASSERT_NE(LSaisie(), nullptr);
  LSaisie()->setText(QStringLiteral("/autres/Ecole.gdb"));
  QTest::keyClick(LSaisie(), Qt::Key_Return);
  EXPECT_EQ(LZip.TexteBase(), u" /autres/Ecole.gdb");
  EXPECT_EQ(LZip.FileName, u"/autres/Ecole(gdb).zip");
}

TEST_F(DialoguesTest, LeGestionnaireEcritLeTexteDuBoutonOK) {
  // The handler is passed as a pointer to member along with the caption, so the caption reaches
  // the button through it when the dialog opens.
  TCustomizeSaveDialog LDialogue(nullptr, u"Exporter", &TCustomizeOpenDialog::EcrireTexteBoutonOK);
  LDialogue.InitialDir = CheminU();
  AuProchainDialogueFichiers([](QFileDialog& d) {
    EXPECT_EQ(d.labelText(QFileDialog::Accept), QStringLiteral("Exporter"));
    essai::AccepterAvecNom(d, QStringLiteral("sortie.txt"));
  });
  ASSERT_TRUE(LDialogue.Execute());
  EXPECT_EQ(LDialogue.FileName, CheminU("sortie.txt"));
}

TEST(DialoguesFiltres, LaChaineDeFiltreDevientCelleDeLaBoite) {
  struct Cas {
    const char16_t* Filtre;
    std::vector<UString> Attendu;
  };
  // The string alternates labels and masks. "A|*.a;*.b|B|*.c" gives two entries, with the
  // semicolon turned into a space. The masks are appended even when the label already shows them,
  // and a label without a mask, like "Seul", gives no entry.
  for (const Cas& c : {Cas{u"", {}}, Cas{u"Bases (*.mdb)|*.mdb", {u"Bases (*.mdb) (*.mdb)"}},
                       Cas{u"A|*.a;*.b|B|*.c", {u"A (*.a *.b)", u"B (*.c)"}}, Cas{u"Seul", {}}})
    EXPECT_EQ(FiltresBoiteFichiers(c.Filtre), c.Attendu);
}

}  // namespace
}  // namespace tessaron
