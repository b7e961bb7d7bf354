// How a container (group box, skinned panel, title panel) greys out its
// whole content when disabled: it owns a TCvTransmetteurActivation, answers
// ITransmetteurActivable by forwarding to it, and calls
// MAJActivationDesDescandants when its own enabled state changes
// (QEvent::EnabledChange in its changeEvent). The toolkit disables
// descendants of a disabled widget on their own; the transmitter sets each
// child's own flag as well, so that a child disabled by itself comes back
// when the container is enabled again. Main thread only.
#pragma once

#include <vector>

#include "console/controls/dessin/Evenements.h"
#include "foundation/objets/ObjetInterfacable.h"

class QWidget;

namespace tessaron {

struct ITransmetteurActivable : public virtual IInterface {
  TS_INTERFACE(ITransmetteurActivable, "{FA3FC292-502A-49F1-B424-7FA518C6347D}");
  virtual TNotifyEvent GetSurActivation() = 0;
  virtual void SetSurActivation(TNotifyEvent AValeur) = 0;
  virtual void MAJActivationDesDescandants(bool AActivation) = 0;
};

class TCvTransmetteurActivation {
 public:
  // AParent: the container, which owns the transmitter.
  explicit TCvTransmetteurActivation(QWidget* AParent);
  TCvTransmetteurActivation(const TCvTransmetteurActivation&) = delete;
  TCvTransmetteurActivation& operator=(const TCvTransmetteurActivation&) = delete;
  ~TCvTransmetteurActivation();

  const TNotifyEvent& GetSurActivationB() const { return FSurActivation; }
  void SetSurActivationB(TNotifyEvent AValeur) { FSurActivation = std::move(AValeur); }

  // Sets the enabled state of each child widget of AControl, first to last,
  // except those of AControlsAIgnorer, and walks on into the children that
  // do not transmit themselves (with nothing ignored). Nothing for nil.
  static void TransmettreActivation(QWidget* AControl, bool AActivation,
                                    const std::vector<QWidget*>& AControlsAIgnorer = {});
  // TransmettreActivation over the container; on enabling, SurActivation
  // with the container as sender; then the container repaints.
  void MAJActivationDesDescandants(bool AActivation);

  QWidget* Parent() const { return FParent; }

 private:
  TNotifyEvent FSurActivation;
  QWidget* FParent;
};

// The ITransmetteurActivable of a widget, nil when it has none.
IPtr<ITransmetteurActivable> TransmetteurDe(QWidget* AControl);

}  // namespace tessaron
