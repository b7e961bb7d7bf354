/*
 * Passes no activation on: the constructor records the parent, both forwarding methods return
 * without acting, and a caller of TransmetteurDe must accept nil for every widget.
 */
#include "console/controls/CvTransmetteurActivation.h"

#include <QWidget>

namespace tessaron {

TCvTransmetteurActivation::TCvTransmetteurActivation(QWidget* AParent) : FParent(AParent) {}
TCvTransmetteurActivation::~TCvTransmetteurActivation() { FParent = nullptr; }
void TCvTransmetteurActivation::TransmettreActivation(QWidget*, bool, const std::vector<QWidget*>&) {}
void TCvTransmetteurActivation::MAJActivationDesDescandants(bool) {}
IPtr<ITransmetteurActivable> TransmetteurDe(QWidget*) { return nullptr; }

}  // namespace tessaron
