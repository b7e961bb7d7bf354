// The TCP connection journal as the rest of the server writes to it: one line
// per event of the client connections (opened, closed, identification,
// authentication, login, logout), in a daily journal that the administrator
// switches on and off. Registered in the service locator.
#pragma once

#include <initializer_list>

#include "foundation/noyau/Format.h"
#include "foundation/objets/ObjetInterfacable.h"

namespace tessaron {

struct ITraceurEvenementsTcp : public virtual IInterface {
  TS_INTERFACE(ITraceurEvenementsTcp, "{80346874-B748-4633-9B7C-FADE9A181658}");
  virtual bool EstActif() = 0;
  // Switch the journal on (off) and save the switch.
  virtual void Activer() = 0;
  virtual void Desactiver() = 0;
  // A formatted line (written only while on).
  virtual void Tracer(UStringView AFormat, std::initializer_list<TArgFormat> AArgs) = 0;
  // The same, formatting only while on.
  virtual void TracerSiActif(UStringView AFormat, std::initializer_list<TArgFormat> AArgs) = 0;
};

// The registered journal; nil when none.
IPtr<ITraceurEvenementsTcp> GetTraceurEvenementsTcp();
// A line through the registered journal, when there is one.
void TracerEvenementTcp(UStringView AFormat, std::initializer_list<TArgFormat> AArgs);

}  // namespace tessaron
