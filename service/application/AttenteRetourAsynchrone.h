// Waiting on the main thread for an asynchronous operation that another
// thread completes (an HTTP request of service/http/ClientHttp.h): between two
// checks of its completion the waiting thread keeps handling its message
// loop, so that timers and posted work go on; the completing thread wakes it
// with Signaler; the user can cancel the wait.
#pragma once

#include <atomic>

#include "foundation/objets/ObjetInterfacable.h"

namespace tessaron {

class TBoucleMessages;

struct IAttenteRetourAsynchrone : public virtual IInterface {
  TS_INTERFACE(IAttenteRetourAsynchrone, "{6D833844-7B19-415A-8A8E-41181CDF1B18}");
  // True keeps the application's other windows from taking input while the
  // operation runs, false gives it back. A server has no windows: the state
  // is only remembered.
  virtual void DesactiverAutresFenetres(bool ADesactiver) = 0;
  // One wait step, on the loop's thread: raises EAbort "Le traitement a été
  // interrompu." once cancelled, EAbort "Fermeture de l'application en
  // cours" once the loop has taken its quit message; returns at once when
  // ATermine is set; otherwise handles one message of the loop, or sleeps
  // until one arrives.
  virtual void AttendreRetour(const std::atomic<bool>* ATermine) = 0;
  // Any thread: wakes the waiting thread.
  virtual void Signaler() = 0;
  // Any thread: cancels the wait (the next step raises) and wakes the thread.
  virtual void Annuler() = 0;
};

// The waiting object over a message loop, which must outlive it (the main
// thread's by default).
class TAttenteRetourAsynchrone : public TObjetInterfacable,
                                 public virtual IAttenteRetourAsynchrone {
 public:
  TS_CLASSE(TAttenteRetourAsynchrone, TObjetInterfacable)
  TS_INTERFACES(IAttenteRetourAsynchrone)
  TAttenteRetourAsynchrone();
  explicit TAttenteRetourAsynchrone(TBoucleMessages& ABoucle);

  void DesactiverAutresFenetres(bool ADesactiver) override { FFenetresDesactivees = ADesactiver; }
  void AttendreRetour(const std::atomic<bool>* ATermine) override;
  void Signaler() override;
  void Annuler() override;
  bool EstAnnule() const { return FAnnule.load(); }
  bool FenetresDesactivees() const { return FFenetresDesactivees; }

 private:
  TBoucleMessages& FBoucle;
  std::atomic<bool> FAnnule = false;
  bool FFenetresDesactivees = false;
};

}  // namespace tessaron
