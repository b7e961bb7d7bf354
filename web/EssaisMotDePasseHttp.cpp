/*
 * Keeps one TEtat per address that has failed. Echec creates or updates the entry and starts the
 * refusal, Refusee reads it and ends an expired refusal, and Succes removes it. Refusee adds no
 * entry, so addresses that merely call do not fill the table.
 */
#include "web/EssaisMotDePasseHttp.h"

#include <algorithm>

namespace tessaron {

TEssaisMotDePasseHttp::TEtat& TEssaisMotDePasseHttp::Etat(const UString& AAdresse,
                                                          TInstant AMaintenant) {
  auto it = FEtats.find(AAdresse);
  if (it == FEtats.end()) {
    // Makes room before the insertion, by a scan of the whole table for the oldest Vu.
    if (FEtats.size() >= KAdressesMax)
      FEtats.erase(std::min_element(FEtats.begin(), FEtats.end(), [](const auto& a, const auto& b) {
        return a.second.Vu < b.second.Vu;
      }));
    it = FEtats.emplace(AAdresse, TEtat{}).first;
  }
  it->second.Vu = AMaintenant;
  return it->second;
}

bool TEssaisMotDePasseHttp::Refusee(const UString& AAdresse, bool& AJournaliser) {
  AJournaliser = false;
  const auto it = FEtats.find(AAdresse);
  if (it == FEtats.end()) return false;
  const TInstant LMaintenant = HorlogeCourante().Maintenant();
  TEtat& e = it->second;
  if (e.Echecs < KEchecsAvantRefus) return false;
  if (LMaintenant >= e.Jusqua) {
    // The refusal is over: one more failure refuses it again.
    e.Echecs = KEchecsAvantRefus - 1;
    return false;
  }
  e.Vu = LMaintenant;
  // Echec sets DernierJournal when the refusal starts at 0 s, so a call at 59 s is not journalled
  // and one at 60 s is.
  if (LMaintenant - e.DernierJournal >= KIntervalleJournal) {
    e.DernierJournal = LMaintenant;
    AJournaliser = true;
  }
  return true;
}

bool TEssaisMotDePasseHttp::Echec(const UString& AAdresse) {
  const TInstant LMaintenant = HorlogeCourante().Maintenant();
  TEtat& e = Etat(AAdresse, LMaintenant);
  if (++e.Echecs < KEchecsAvantRefus) return false;
  // Held at the threshold; a failure counted during a refusal restarts its full duration.
  e.Echecs = KEchecsAvantRefus;
  e.Jusqua = LMaintenant + KDureeRefus;
  e.DernierJournal = LMaintenant;
  return true;
}

void TEssaisMotDePasseHttp::Succes(const UString& AAdresse) {
  FEtats.erase(AAdresse);
}

}  // namespace tessaron
