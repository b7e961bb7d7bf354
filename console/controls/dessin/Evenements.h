// The platform's plain notification, as the controls' events take it: the
// sender is the control (or object) that fires it. No toolkit header.
#pragma once

#include <cstdint>
#include <functional>

class QObject;

namespace tessaron {

using TNotifyEvent = std::function<void(QObject* Sender)>;

enum TMouseButton : uint8_t { mbLeft, mbRight, mbMiddle };

// The keys and buttons held, as a set of bits.
using TShiftState = uint8_t;
constexpr TShiftState ssShift = 0x01, ssAlt = 0x02, ssCtrl = 0x04, ssLeft = 0x08, ssRight = 0x10,
                      ssMiddle = 0x20, ssDouble = 0x40;

// A mouse press or release at (X, Y) in the sender's coordinates.
using TMouseEvent = std::function<void(QObject* Sender, TMouseButton Button, TShiftState Shift,
                                       int32_t X, int32_t Y)>;

}  // namespace tessaron
