// The application's windows disabled and enabled again around a wait.
#include "console/controls/messages/CvFenetresDesactivees.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>
#include <vector>

namespace tessaron {

// Keeps the application's top-level windows from taking input during a wait, then gives it back.
// Desactiver appends each window it turned off to a list of guarded pointers and Reactiver goes
// through that list, so several Desactiver calls add up and one Reactiver undoes them together.
// The waiting object drives both from DesactiverAutresFenetres.
struct TFenetresDesactivees::TEtat {
  std::vector<QPointer<QWidget>> Fenetres;
};

TFenetresDesactivees::TFenetresDesactivees() : F(std::make_unique<TEtat>()) {}

TFenetresDesactivees::~TFenetresDesactivees() = default;

void TFenetresDesactivees::Desactiver(QWidget* AGarder) {
  for (QWidget* LFenetre : QApplication::topLevelWidgets()) {
    if (LFenetre == AGarder || !LFenetre->isVisible() || !LFenetre->isEnabled()) continue;
    LFenetre->setEnabled(false);
    F->Fenetres.emplace_back(LFenetre);
  }
}

void TFenetresDesactivees::Reactiver() {
  std::vector<QPointer<QWidget>> LFenetres;
  // Emptied before any window is touched, so a nested call made while setEnabled runs finds an
  // empty list.
  LFenetres.swap(F->Fenetres);
  for (const QPointer<QWidget>& LFenetre : LFenetres)
    if (LFenetre) LFenetre->setEnabled(true);
}

bool TFenetresDesactivees::Vide() const {
  return F->Fenetres.empty();
}

TAttenteRetourAsynchroneConsole::TAttenteRetourAsynchroneConsole() = default;

TAttenteRetourAsynchroneConsole::TAttenteRetourAsynchroneConsole(TBoucleMessages& ABoucle)
    : TAttenteRetourAsynchrone(ABoucle) {}

TAttenteRetourAsynchroneConsole::~TAttenteRetourAsynchroneConsole() {
  // A wait destroyed without being ended still gives the windows back.
  FFenetres.Reactiver();
}

void TAttenteRetourAsynchroneConsole::DesactiverAutresFenetres(bool ADesactiver) {
  TAttenteRetourAsynchrone::DesactiverAutresFenetres(ADesactiver);
  if (ADesactiver)
    FFenetres.Desactiver(nullptr);
  else
    FFenetres.Reactiver();
}

}  // namespace tessaron
