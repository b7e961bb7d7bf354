// The compaction of a base in service: every minute the task looks at the
// size of the open base file and, when it has grown too much since the last
// compaction (over a percentage of the reference size, or by a number of
// bytes whatever the percentage), or once a day when it changed at all, has
// the base write itself whole to its file, which gives back a compact file
// (the write goes through a temporary file put in place once whole: a failed
// one leaves the former file). A failed write is tried once more; every
// failure goes to the event journals. Main thread only; the write runs
// inside the timer tick.
#pragma once

#include <cstdint>

#include "service/application/Sauvegarde.h"

namespace tessaron {

class TNetBase;

class TTacheCompactage : public TTacheSauvegarde, public virtual ISauvegardable {
 public:
  TS_CLASSE(TTacheCompactage, TTacheSauvegarde)
  TS_INTERFACES(ISauvegardable)
  static constexpr int32_t KPeriodeMinutes = 1;
  static constexpr int32_t KSeuilPourcentage = 130;
  static constexpr int32_t KCroissanceMin = 2097152;

  // Own-timer mode, inactive; first run one period from now. ANetBase is not
  // owned and outlives the task.
  TTacheCompactage(TNetBase* ANetBase, int32_t APeriodeMinutes = KPeriodeMinutes,
                   int32_t ASeuilPourcentage = KSeuilPourcentage,
                   int32_t ACroissanceMin = KCroissanceMin);
  void AfterConstruction() override;

  // True plans the next run one period from now and takes the current size
  // as the reference; false forgets the reference.
  void SetActive(bool AActive) override;
  // Outside a service, shows the error's text in a message.
  void TraiterErreurSauvegarde(const IPtr<IErreur>& AErreur) override;
  // Not suspended, active, the base loaded and in service.
  bool PeutExecuter() override;

  // ISauvegardable: the compaction when it is due.
  void SignalerErreur(const UString&) override {}
  void Sauvegarder(IPtr<IErreur>& AErreur) override;

  // The size in bytes of the open base file (fstat of its descriptor); 0
  // without an open file or when it cannot be read.
  int64_t TailleBase();
  // Whether a size calls for a compaction against a reference (not forced).
  static bool CroissanceExcessive(int64_t ATaille, int64_t AReference, int32_t ASeuilPourcentage,
                                  int32_t ACroissanceMin);

  int64_t GetTailleReference() const { return FTailleReference; }
  double GetJourDernierForcage() const { return FJourDernierForcage; }
  TNetBase* NetBase() const { return FNetBase; }
  // Forgets the work object it registered (before the task is released).
  void Detacher();

 private:
  // Writes the base to its file; the failure's message, empty on success.
  UString EcrireBase();
  static void Journaliser(const UString& APriorite, const UString& ADetail);

  int32_t FSeuilPourcentage;
  int32_t FCroissanceMin;
  TNetBase* FNetBase;
  int64_t FTailleReference = 0;
  double FJourDernierForcage;
  IPtr<ISauvegardable> FRelais;
};

}  // namespace tessaron
