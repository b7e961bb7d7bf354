// The network folder chooser for real, offscreen, over a temporary tree
// that the test's mount table names as a cifs mount.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QStandardItemModel>
#include <QTest>
#include <QTimer>
#include <QTreeView>

#include "console/controls/dessin/ConversionQt.h"
#include "console/controls/dessin/tests/ApplicationQtEssai.h"
#include "console/controls/formes/CvBoiteDeDialogue.h"
#include "console/controls/saisies/FrameChoixDir.h"
#include "console/controls/skin/CvbsSkinCtrls.h"

namespace tessaron {
namespace {

// Builds a small folder tree and a fake mount table on disk, points the chooser's static table
// path at it, and drives the real modal box through it. Choisir is the path each test takes: it
// arms a zero-delay timer, then makes the blocking call, so the test's lambda runs inside the
// box's own event loop. EcrireTable can be called again from that lambda to change the mounts
// while the box is open. The table path is shared by the whole process, so TearDown puts the
// former one back.
class ChoixDossierReseau : public ::testing::Test {
 protected:
  void SetUp() override {
    essai::ApplicationQt();
    // Per process: test programs of other build folders run side by side.
    Racine = QDir::cleanPath(QString::fromStdString(::testing::TempDir()) + "/choix-dir-essai-" +
                             QString::number(::getpid()));
    // A tree left by an earlier run that had the same process id would otherwise bring stale
    // folders into the test.
    QDir(Racine).removeRecursively();
    ASSERT_TRUE(QDir().mkpath(Racine + "/partage/a/b"));
    ASSERT_TRUE(QDir().mkpath(Racine + "/partage/c d"));
    ASSERT_TRUE(QDir().mkpath(Racine + "/local"));
    Table = Racine + "/mountinfo";
    // Only partage is named as a mount, so Racine/local exists on disk but lies under no network
    // mount. DepartsSansSelection relies on that.
    EcrireTable({"partage"});
    Precedent = TFrameChoixDir::CheminTableMontages();
    TFrameChoixDir::CheminTableMontages() = Table.toStdString();
  }
  void TearDown() override {
    TFrameChoixDir::CheminTableMontages() = Precedent;
    QDir(Racine).removeRecursively();
  }
  // A mount table naming these folders of Racine as cifs mounts, spaces
  // escaped as the kernel does, after a local file system.
  void EcrireTable(const QStringList& AMontages) {
    QFile f(Table);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write("20 1 8:1 / / rw - ext4 /dev/sda1 rw\n");
    int id = 30;
    for (const QString& m : AMontages) {
      // A raw space would end the field in this space-separated format: "c d" is written as
      // "c\040d".
      const QString point = QString(Racine + "/" + m).replace(" ", "\\040");
      // The first arg fills both %1 places with the id, and the two-argument call then fills %2
      // and %3 in a single pass, so a percent sign in the path is not taken for a marker. For
      // partage the line starts "30 20 0:30 / " and ends "cifs //srv/partage rw".
      f.write(QString("%1 20 0:%1 / %2 rw - cifs //srv/%3 rw\n").arg(id++).arg(point, m).toUtf8());
    }
  }
  UString Chemin(const QString& ARelatif) const { return DepuisQString(Racine + "/" + ARelatif); }

  // Runs the chooser; AEnBoite runs inside it, then closes it with AFermer.
  bool Choisir(UString& AChemin,
               std::function<void(TCvCustomBoiteDeDialogue&, TFrameChoixDir&)> AEnBoite,
               TCvBDBouton AFermer, TFrameChoixDir::TFiltreDossier AFiltre = {},
               bool AFlag = false) {
    bool vu = false;
    // Armed before the blocking call below, since nothing after that call runs until the box
    // closes. Capturing by reference works because this frame stays alive while the modal loop
    // runs.
    QTimer::singleShot(0, [&] {
      auto* boite = dynamic_cast<TCvCustomBoiteDeDialogue*>(QApplication::activeModalWidget());
      if (boite == nullptr) return;
      vu = true;
      AEnBoite(*boite, *dynamic_cast<TFrameChoixDir*>(boite->Cadre()));
      QTest::mouseClick(boite->Bouton(AFermer), Qt::LeftButton);
      // A click on a disabled button leaves the box open. Cancelling here lets the blocking call
      // return, with false as its result.
      if (boite->isVisible()) boite->SetModalResult(mrCancel);
    });
    const bool resultat =
        TFrameChoixDir::ChoisirDossierReseau(u"Dossier", AChemin, std::move(AFiltre), AFlag);
    // Without this, a call that returned without showing a box would skip the lambda's checks
    // unnoticed.
    EXPECT_TRUE(vu);
    return resultat;
  }

  QString Racine, Table;
  std::string Precedent;
};

TEST_F(ChoixDossierReseau, DepartSousUnMontageSelectionneEtValide) {
  // The trailing slash is deliberate: both the selection and the returned path are expected
  // without it.
  UString chemin = Chemin("partage/c d/");
  EXPECT_TRUE(Choisir(
      chemin,
      [&](TCvCustomBoiteDeDialogue& ABoite, TFrameChoixDir& ACadre) {
        EXPECT_EQ(ACadre.CheminSelectionne(), Chemin("partage/c d"));
        EXPECT_TRUE(ABoite.Bouton(CvBOK)->isEnabled());
        EXPECT_EQ(ACadre.btnRafraichir()->Caption(), u"&Rafraichir");
      },
      CvBOK));
  EXPECT_EQ(chemin, Chemin("partage/c d"));
}

TEST_F(ChoixDossierReseau, DepartsSansSelection) {
  // In turn: a folder outside the mounts, a mount point itself, a folder missing below a mount,
  // and no starting path at all.
  for (const QString& depart :
       {QString("local"), QString("partage"), QString("partage/absent"), QString()}) {
    SCOPED_TRACE(depart.toStdString());
    UString chemin = depart.isNull() ? UString() : Chemin(depart);
    const UString avant = chemin;
    EXPECT_FALSE(Choisir(
        chemin,
        [&](TCvCustomBoiteDeDialogue& ABoite, TFrameChoixDir& ACadre) {
          EXPECT_TRUE(ACadre.CheminSelectionne().empty());
          EXPECT_FALSE(ABoite.Bouton(CvBOK)->isEnabled());
        },
        CvBOK));  // a click on the disabled button does nothing
    EXPECT_EQ(chemin, avant);
  }
}

TEST_F(ChoixDossierReseau, RacineRefuseeFiltreEtDrapeau) {
  UString chemin;
  std::vector<std::pair<UString, bool>> demandes;
  auto filtre = [&](const UString& AChemin, bool AFlag) {
    // Requests are recorded before answering, so that the flag handed over can be checked once the
    // box has closed.
    demandes.emplace_back(AChemin, AFlag);
    return AChemin != Chemin("partage/a");
  };
  EXPECT_TRUE(Choisir(
      chemin,
      [&](TCvCustomBoiteDeDialogue& ABoite, TFrameChoixDir& ACadre) {
        QTreeView& arbre = *ACadre.ShellTreeView();
        const QModelIndex racine = arbre.model()->index(0, 0);
        arbre.setCurrentIndex(racine);
        EXPECT_FALSE(ABoite.Bouton(CvBOK)->isEnabled()) << "a mount point itself";
        EXPECT_FALSE(arbre.model()->flags(racine).testFlag(Qt::ItemIsEditable));
        EXPECT_EQ(arbre.editTriggers(), QAbstractItemView::NoEditTriggers);
        // ASSERT leaves only this lambda when it fails; Choisir still goes on to click the button,
        // so the box does not stay open.
        ASSERT_TRUE(ACadre.Selectionner(Chemin("partage/a")));
        EXPECT_FALSE(ABoite.Bouton(CvBOK)->isEnabled()) << "the filter said no";
        EXPECT_FALSE(arbre.model()->flags(arbre.currentIndex()).testFlag(Qt::ItemIsEditable));
        ASSERT_TRUE(ACadre.Selectionner(Chemin("partage/a/b")));
        EXPECT_TRUE(ABoite.Bouton(CvBOK)->isEnabled());
      },
      CvBOK, filtre, true));
  EXPECT_EQ(chemin, Chemin("partage/a/b"));
  ASSERT_FALSE(demandes.empty());
  EXPECT_TRUE(demandes.back().second) << "the caller's flag";
}

TEST_F(ChoixDossierReseau, AnnulerGardeLeChemin) {
  UString chemin = Chemin("partage/a");
  EXPECT_FALSE(Choisir(
      chemin,
      [&](TCvCustomBoiteDeDialogue& ABoite, TFrameChoixDir&) {
        EXPECT_TRUE(ABoite.Bouton(CvBOK)->isEnabled());
      },
      CvBCancel));
  EXPECT_EQ(chemin, Chemin("partage/a"));
}

TEST_F(ChoixDossierReseau, RafraichirEtDoubleClicSurUneRacineRelisentLaTable) {
  UString chemin;
  Choisir(
      chemin,
      [&](TCvCustomBoiteDeDialogue&, TFrameChoixDir& ACadre) {
        QAbstractItemModel& modele = *ACadre.ShellTreeView()->model();
        ASSERT_EQ(modele.rowCount(), 1);
        // Rewriting the table changes nothing on screen by itself; the second row is expected
        // after the click on the refresh button.
        EcrireTable({"partage", "local"});
        QTest::mouseClick(ACadre.btnRafraichir(), Qt::LeftButton);
        ASSERT_EQ(modele.rowCount(), 2);
        EXPECT_EQ(modele.index(1, 0).data().toString(), Racine + "/local (//srv/local)");
        EcrireTable({});
        // The signal is emitted directly, with no mouse event. The table is now empty of cifs
        // mounts, so rereading it removes even the row that was double-clicked.
        emit ACadre.ShellTreeView()->doubleClicked(modele.index(0, 0));
        EXPECT_EQ(modele.rowCount(), 0);
      },
      CvBCancel);
}

}  // namespace
}  // namespace tessaron
