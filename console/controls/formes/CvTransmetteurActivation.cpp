#include "console/controls/formes/CvTransmetteurActivation.h"

#include <QWidget>
#include <algorithm>

namespace tessaron {

TCvTransmetteurActivation::TCvTransmetteurActivation(QWidget* AParent) : FParent(AParent) {}

TCvTransmetteurActivation::~TCvTransmetteurActivation() {
  FParent = nullptr;
}

IPtr<ITransmetteurActivable> TransmetteurDe(QWidget* AControl) {
  return Supports<ITransmetteurActivable>(dynamic_cast<IInterface*>(AControl));
}

void TCvTransmetteurActivation::TransmettreActivation(
    QWidget* AControl, bool AActivation, const std::vector<QWidget*>& AControlsAIgnorer) {
  if (AControl == nullptr) return;
  // A copy: a control reacting to its new state may add or remove children.
  const QObjectList LEnfants = AControl->children();
  for (QObject* LObjet : LEnfants) {
    auto* LEnfant = qobject_cast<QWidget*>(LObjet);
    // Windows of their own (dialogs, pop-ups) are not part of the content.
    if (LEnfant == nullptr || LEnfant->isWindow()) continue;
    if (std::find(AControlsAIgnorer.begin(), AControlsAIgnorer.end(), LEnfant) !=
        AControlsAIgnorer.end())
      continue;
    LEnfant->setEnabled(AActivation);
    if (!TransmetteurDe(LEnfant)) TransmettreActivation(LEnfant, AActivation);
  }
}

void TCvTransmetteurActivation::MAJActivationDesDescandants(bool AActivation) {
  TransmettreActivation(FParent, AActivation);
  if (AActivation && FSurActivation) FSurActivation(FParent);
  if (FParent != nullptr) FParent->update();
}

}  // namespace tessaron
