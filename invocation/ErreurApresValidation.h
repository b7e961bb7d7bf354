// The kind of error whose call's work stands: a service raises it after
// work that must be kept (an attempt closed on its time-out, its mark
// written), and the per-call transaction of the serving side is validated
// before the error goes back to the caller, instead of rolled back. Any
// exception class may add it as a base.
#pragma once

namespace tessaron {

class IErreurApresValidation {
 public:
  virtual ~IErreurApresValidation() = default;
};

}  // namespace tessaron
