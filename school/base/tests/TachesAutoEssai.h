// A container of a base's tasks whose three tasks record what they are told
// ("sauvegarde on", "archivage run"...) in a trace that outlives them.
#pragma once

#include <string>
#include <vector>

#include "school/base/TachesAutoNebrix.h"
#include "service/application/Sauvegarde.h"

namespace tessaron::essai {

// A task that records what it is told.
class TTacheTrace : public TTacheSauvegarde {
 public:
  TS_CLASSE(TTacheTrace, TTacheSauvegarde)
  TTacheTrace(const char* ANom, std::vector<std::string>& ATrace)
      : TTacheSauvegarde(true), FNom(ANom), FTrace(ATrace) {}
  // The inherited switch runs first, so an entry is added only once it has returned; repeating the
  // same value adds another entry.
  void SetActive(bool AActive) override {
    TTacheSauvegarde::SetActive(AActive);
    // With FNom "archivage" and AActive false, the entry is "archivage off".
    FTrace.push_back(FNom + (AActive ? " on" : " off"));
  }
  // The inherited Executer is not called, so a run leaves only its entry in the trace.
  void Executer() override { FTrace.push_back(FNom + " run"); }

 private:
  std::string FNom;
  // Held by reference and shared by the three tasks of a container, so one vector keeps the order
  // of calls across tasks.
  std::vector<std::string>& FTrace;
};

// Only the three task getters give out something; the other overrides do nothing or return empty
// results, and none writes to the trace.
class TTachesTrace : public TTachesAutoNebrix {
 public:
  TS_CLASSE(TTachesTrace, TTachesAutoNebrix)
  explicit TTachesTrace(std::vector<std::string>& ATrace)
      : FSauvegarde(Nouveau<TTacheTrace>("sauvegarde", ATrace)),
        FArchivage(Nouveau<TTacheTrace>("archivage", ATrace)),
        FCompactage(Nouveau<TTacheTrace>("compactage", ATrace)) {}
  void Suspendre(bool) override {}
  void ExecuterSauvegardesEnAttente() override {}
  void Desactiver() override {}
  // Each call gives the same task, so what a caller switches or runs through the interface lands
  // in the shared trace.
  void GetTacheSauvegarde(IPtr<ITachePlanifieeSauvegarde>& t) override {
    t = IPtr<ITachePlanifieeSauvegarde>(FSauvegarde);
  }
  void GetTacheArchivage(IPtr<ITachePlanifieeSauvegarde>& t) override {
    t = IPtr<ITachePlanifieeSauvegarde>(FArchivage);
  }
  void GetTacheCompactage(IPtr<ITachePlanifieeSauvegarde>& t) override {
    t = IPtr<ITachePlanifieeSauvegarde>(FCompactage);
  }
  void SauvegarderManuellement(TypesActionAFaireAvant) override {}
  // The output is cleared so that no earlier text of the caller's passes for a result.
  void GetTexte(UString& t) override { t.clear(); }
  void GetMasqueFichiersSauvegarde(const UString&, bool, UString& m) override { m.clear(); }
  void ArchiverManuellement() override {}
  void GetSauvegarde(IPtr<ISauvegardable>& s) override { s = nullptr; }
  void GetArchivage(IPtr<ISauvegardable>& s) override { s = nullptr; }

 private:
  IPtr<TTacheTrace> FSauvegarde, FArchivage, FCompactage;
};

}  // namespace tessaron::essai
