// The work session of a base: announces to the subscribers of
// TSessionDeTravailChangeEvent that a working session starts or ends.
#pragma once

#include "foundation/objets/ObjetInterfacable.h"
#include "foundation/services/InvocateurMultiple.h"

namespace tessaron {

struct ISessionDeTravail : public virtual IInterface {
  TS_INTERFACE(ISessionDeTravail, "{ABDCEADC-0EEF-4706-AD17-CE837023DE36}");
  virtual void TerminerSession() = 0;
  virtual void DebuterSession() = 0;
  virtual bool EstEnCours() = 0;
};

using TSessionDeTravailChangeEvent = TPtrMethode<ISessionDeTravail*>;

class TNetSessionDeTravail : public TObjetInterfacable, public virtual ISessionDeTravail {
 public:
  TS_CLASSE(TNetSessionDeTravail, TObjetInterfacable)
  TS_INTERFACES(ISessionDeTravail)
  // The manager is not owned; AInterface is kept until destruction.
  TNetSessionDeTravail(TGestionnaireInvocateursMultiples* AGestionnaire,
                       IPtr<IInterface> AInterface);
  ~TNetSessionDeTravail() override;

  void TerminerSession() override;
  void DebuterSession() override;
  bool EstEnCours() override { return FEnCours; }
  // Whether a session may start; never here.
  virtual bool PeutDebuter() { return false; }
  IInterface* GetInterface() const { return FInterface.get(); }

 private:
  void Notifier();
  TGestionnaireInvocateursMultiples* FGestionnaire;
  bool FEnCours = false;
  IPtr<IInterface> FInterface;
};

}  // namespace tessaron
