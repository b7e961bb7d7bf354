// The platform's plain notification, as the controls' events take it: the
// sender is the control (or object) that fires it. No toolkit header.
#pragma once

#include <functional>

class QObject;

namespace tessaron {

using TNotifyEvent = std::function<void(QObject* Sender)>;

}  // namespace tessaron
