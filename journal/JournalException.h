// The journal of the exceptions that the server catches and records: one
// file a month ("yyyy-mm.log") in the folder "JournalExceptions" of its base
// folder, kept under 5 MiB, each line stamped. Registered in the service
// locator under IJournalException. Writing never raises. Main thread only.
#pragma once

#include <cstdint>

#include "journal/JournalHttpPeriodiqueSimple.h"

namespace tessaron {

struct IJournalException : public virtual IInterface {
  TS_INTERFACE(IJournalException, "{9E99DC7B-4BF8-40F8-926A-439D857866D3}");
  // "[context][class][address] message"; the address as 8 upper-case
  // hexadecimal digits ("00000000" when unknown).
  virtual void EcrireException(const UString& ANomClasse, const UString& AMessage,
                               const UString& AContexte, uint32_t AAdresse = 0) = 0;
  // "[context] message".
  virtual void EcrireMessage(const UString& AContexte, const UString& AMessage) = 0;
};

class TJournalException : public TObjetInterfacable, public virtual IJournalException {
 public:
  TS_CLASSE(TJournalException, TObjetInterfacable)
  TS_INTERFACES(IJournalException)
  // ARepertoireBase ends with "/" (the data folder's "Journaux/" on the server).
  explicit TJournalException(const UString& ARepertoireBase);
  void EcrireException(const UString& ANomClasse, const UString& AMessage, const UString& AContexte,
                       uint32_t AAdresse = 0) override;
  void EcrireMessage(const UString& AContexte, const UString& AMessage) override;
  TJournalHttpPeriodiqueSimple& Journal() { return *FJournal; }

 private:
  IPtr<TJournalHttpPeriodiqueSimple> FJournal;
};

}  // namespace tessaron
