// The guesses of the supervisor's password over HTTP, per caller address, by
// the desktop login's rule: the fourth wrong password in a row refuses the
// address for two minutes, whatever it sends then; a right one forgets its
// failures; an address that did not fail is never refused. A refusal is
// journalled at most once a minute per address. The table keeps at most
// KAdressesMax addresses, the least recently seen forgotten first. Time from
// the loops' clock (HorlogeCourante). Main thread only.
#pragma once

#include <chrono>
#include <cstddef>
#include <map>

#include "foundation/noyau/Chaine.h"
#include "foundation/systeme/Horloge.h"

namespace tessaron {

class TEssaisMotDePasseHttp {
 public:
  static constexpr int KEchecsAvantRefus = 4;
  static constexpr std::chrono::seconds KDureeRefus{120};
  static constexpr std::chrono::seconds KIntervalleJournal{60};
  static constexpr size_t KAdressesMax = 4096;

  // Whether AAdresse is refused now; AJournaliser true when this refusal is
  // to be journalled.
  bool Refusee(const UString& AAdresse, bool& AJournaliser);
  // A wrong password from AAdresse; true when it refuses the address now
  // (to be journalled).
  bool Echec(const UString& AAdresse);
  void Succes(const UString& AAdresse);

 private:
  struct TEtat {
    int Echecs = 0;
    TInstant Jusqua{};
    TInstant DernierJournal{};
    TInstant Vu{};
  };
  TEtat& Etat(const UString& AAdresse, TInstant AMaintenant);

  std::map<UString, TEtat> FEtats;
};

}  // namespace tessaron
