// HTTP requests that run on a thread of their own so that the main thread
// never waits on the network. The feature creates its service object, gives
// it a started TThreadRequeteHttp and calls Demarrer; on the first idle pass
// after the thread has finished, the service leaves the main-loop services,
// joins the thread and hands the answer (or the error) to its handler on the
// main thread.
//
// The thread touches only its own request and answer fields; the main thread
// reads them after Termine() and the join.
#pragma once

#include <atomic>
#include <cstdint>
#include <exception>
#include <memory>
#include <thread>
#include <vector>

#include "foundation/noyau/Chaine.h"
#include "service/application/ServiceCorva.h"

namespace tessaron {

// A piece of network work on a secondary thread. An exception of the work is
// kept, never lost nor raised on the thread; Termine() becomes true in every
// case. The destructor joins the thread.
class TThreadCommunicationReseau {
 public:
  TThreadCommunicationReseau() = default;
  virtual ~TThreadCommunicationReseau();
  TThreadCommunicationReseau(const TThreadCommunicationReseau&) = delete;
  TThreadCommunicationReseau& operator=(const TThreadCommunicationReseau&) = delete;

  bool Termine() const { return FTermine.load(std::memory_order_acquire); }
  // Waits for the thread's end (no limit: the work bounds its own time).
  void Attendre();
  // The exception that ended the work, or none. After Attendre.
  std::exception_ptr ExceptionARedeclencher() const { return FExceptionARedeclencher; }

 protected:
  // Starts the thread; called by the most derived constructor, once.
  void Lancer();
  virtual void Travail() = 0;

 private:
  std::thread FFil;
  std::atomic<bool> FTermine{false};
  std::exception_ptr FExceptionARedeclencher;
};

// Time limits of a request in milliseconds: name resolution, connection,
// sending and receiving (the longest time without a byte), and the whole
// request, so that a stop waiting for it always ends.
struct TypeTimeOutsRequeteHttp {
  int32_t Resolution = 10000;
  int32_t Connexion = 10000;
  int32_t Envoi = 30000;
  int32_t Reception = 30000;
  int32_t Total = 60000;
};

// One HTTP request over HTTP/1.1 (HTTPS when the URL says so), started at
// construction. A status other than "200" ends it with an exception whose
// message is the status text; the answer's bytes are kept all the same.
class TThreadRequeteHttp final : public TThreadCommunicationReseau {
 public:
  TThreadRequeteHttp(UString AUrl, std::vector<uint8_t> ARequete, UString AEntetes,
                     UString AMethode, TypeTimeOutsRequeteHttp ATimeOuts = {});
  ~TThreadRequeteHttp() override;

  const std::vector<uint8_t>& Reponse() const { return FReponse; }
  const UString& TypeMimeReponse() const { return FTypeMimeReponse; }

 protected:
  void Travail() override;

 private:
  const UString FUrl;
  const UString FMethode;
  const UString FEntetes;
  const std::vector<uint8_t> FRequete;
  const TypeTimeOutsRequeteHttp FTimeOuts;
  std::vector<uint8_t> FReponse;
  UString FTypeMimeReponse;
};

// The main-loop side: an idle service that collects its finished thread and
// delivers the result. Deactivating it (the services being stopped) waits
// for a running thread and drops its result.
class TServiceCommunicationReseauThreadSecondaire : public TObjetInterfacable,
                                                    public virtual IServiceCorva {
 public:
  TS_CLASSE(TServiceCommunicationReseauThreadSecondaire, TObjetInterfacable)
  TS_INTERFACES(IServiceCorva)
  TServiceCommunicationReseauThreadSecondaire() : TObjetInterfacable(true) {}
  ~TServiceCommunicationReseauThreadSecondaire() override;

  // Takes the running thread.
  void SetThread(std::unique_ptr<TThreadCommunicationReseau> AThread) {
    FThread = std::move(AThread);
  }
  // Joins the idle main-loop services, active.
  void Demarrer();

  bool GetServiceActif() override { return FThread != nullptr; }
  void SetServiceActif(bool AServiceActif) override;
  bool Invoquer() override;
  bool EntrerInvocation() override;
  void SortirInvocation() override { --FEntrees; }

 protected:
  // Main thread, once, after the join.
  virtual void Livrer(TThreadCommunicationReseau& AThread) = 0;

 private:
  std::unique_ptr<TThreadCommunicationReseau> FThread;
  int32_t FEntrees = 0;
};

// Delivers an HTTP request's answer, its MIME type and the kept exception
// (passed, not raised) to Traiter.
class TServiceRequeteHttpThreadSecondaire : public TServiceCommunicationReseauThreadSecondaire {
 public:
  TS_CLASSE(TServiceRequeteHttpThreadSecondaire, TServiceCommunicationReseauThreadSecondaire)
  using TServiceCommunicationReseauThreadSecondaire::TServiceCommunicationReseauThreadSecondaire;

 protected:
  virtual void Traiter(const std::vector<uint8_t>& AReponse, const UString& ATypeMime,
                       std::exception_ptr AException) = 0;
  void Livrer(TThreadCommunicationReseau& AThread) override;
};

}  // namespace tessaron
