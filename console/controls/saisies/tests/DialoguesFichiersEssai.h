// Drives the modal file dialogs in tests without waiting: the action runs
// from a zero-delay timer on the dialog shown by then (the topmost modal
// one). Without one, or when the action leaves it open, the test fails and
// the dialogs are rejected, so that nothing is left running.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QTimer>
#include <functional>

#include "console/controls/dessin/tests/ApplicationQtEssai.h"
#include "essais/DossierEssai.h"

namespace tessaron::essai {

inline void AuProchainDialogueFichiers(std::function<void(QFileDialog&)> AAction) {
  QTimer::singleShot(0, [AAction = std::move(AAction)]() {
    if (auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
      AAction(*d);
      if (d->isVisible()) {
        ADD_FAILURE() << "la boîte de fichiers est restée ouverte";
        d->reject();
      }
      return;
    }
    ADD_FAILURE() << "aucune boîte de fichiers montrée";
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* d = qobject_cast<QFileDialog*>(w); d && d->isVisible()) d->reject();
  });
}

// The name typed in the dialog's name field.
inline QString NomSaisiDialogue(QFileDialog& ADialogue) {
  auto* LNom = ADialogue.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
  return LNom ? LNom->text() : QString();
}

// Types ANom in the name field and accepts.
inline void AccepterAvecNom(QFileDialog& ADialogue, const QString& ANom) {
  if (auto* LNom = ADialogue.findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
    LNom->setText(ANom);
  static_cast<QDialog&>(ADialogue).accept();
}

// A test folder; the process's current folder, which the folder chooser
// may change, is given back afterwards.
class DossierEssaiDialogues : public DossierEssai {
 protected:
  void SetUp() override {
    DossierEssai::SetUp();
    ApplicationQt();
    FDossierCourant = QDir::currentPath();
  }
  void TearDown() override {
    QDir::setCurrent(FDossierCourant);
    DossierEssai::TearDown();
  }
  QString FDossierCourant;
};

}  // namespace tessaron::essai
