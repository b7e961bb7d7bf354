// The journal of absence operations: one entry appended to the open journal
// of the day (what each absence creation or deletion costs the service that
// journals it), beside a plain append of the same bytes to an open file; and
// the list of the fifteen journals sent to a client, each of 2,000 lines.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "bench/Nettoyages.h"
#include "essais/NetBaseEssai.h"
#include "foundation/noyau/FormatDate.h"
#include "foundation/systeme/CvFile.h"
#include "protocol/ModuleServeurDonnees.h"
#include "school/tasks/JournalisationOperationAbsence.h"
#include "service/application/tests/HorlogeTachesEssai.h"

namespace tessaron {
// Names of this file apart from those of the other benchmarks.
namespace banc_journal_absences {
namespace {

constexpr int KLignesParJournal = 2000;
const double KJour = EncoderDate(2026, 3, 10);

std::string Dossier() {
  const char* d = std::getenv("TMPDIR");
  return std::string(d ? d : "/tmp") + "/tessaron_bench_journal_" + std::to_string(getpid());
}

class TJournalBanc : public TJournalisationOperationAbsenceSco {
 public:
  TS_CLASSE(TJournalBanc, TJournalisationOperationAbsenceSco)
  explicit TJournalBanc(TBaseXi* ABase)
      : TJournalisationOperationAbsenceSco(ABase, nullptr, nullptr, nullptr) {}
  UString RepertoireJournaux() override { return DepuisUtf8(Dossier() + "/"); }
  UString NomUtilisateur() override { return u"DUPONT Jean"; }
};

const std::vector<UString> KChamps{u"MARTIN Léa", u"4ème B", u"10/03/2026", u"08:00",
                                   u"10/03/2026", u"17:00",  u"Maladie",    u""};

struct TJournalPrepare {
  TJournalPrepare() {
    std::filesystem::create_directories(Dossier());
    // Fourteen earlier days, full.
    std::string LLigne = "10/03/2026\t10:15:07\tcréation\tDUPONT Jean";
    for (const UString& c : KChamps) LLigne += "\t" + VersUtf8(c);
    LLigne += "\r\n";
    for (int j = 1; j < 15; ++j) {
      std::ofstream f(Dossier() + "/" + VersUtf8(NomJournalOperationAbsence(KJour - j)),
                      std::ios::binary);
      for (int i = 0; i < KLignesParJournal; ++i) f << LLigne;
    }
    Base = CreerNonCompte<essai::TBaseNBXi>();
    Journal = CreerNonCompte<TJournalBanc>(Base);
    Journal->MettreAJourTimerJournal();
    for (int i = 0; i < KLignesParJournal; ++i)
      Journal->JournaliserOperationAbsence(TOA_Creation, std::span<const UString>(KChamps));
  }
  ~TJournalPrepare() { Base->Detruire(); }

  essai::THorlogeTaches Horloge{KJour + 10.25 / 24};
  essai::TBaseNBXi* Base = nullptr;
  TJournalBanc* Journal = nullptr;
};

TJournalPrepare* GJournal = nullptr;

TJournalPrepare& Journal() {
  if (!GJournal) GJournal = new TJournalPrepare;
  return *GJournal;
}

void BM_JournalAbsences_Entree(benchmark::State& AEtat) {
  TJournalPrepare& j = Journal();
  for (auto _ : AEtat)
    j.Journal->JournaliserOperationAbsence(TOA_Suppression, std::span<const UString>(KChamps));
}
BENCHMARK(BM_JournalAbsences_Entree)->Unit(benchmark::kMicrosecond);

// The same line appended with one write to a file held open.
void BM_JournalAbsences_AjoutBrut(benchmark::State& AEtat) {
  std::string LLigne = "10/03/2026\t10:15:07\tsuppression\tDUPONT Jean";
  for (const UString& c : KChamps) LLigne += "\t" + VersUtf8(c);
  LLigne += "\r\n";
  const std::string LFichier = Dossier() + "/brut.txt";
  std::filesystem::create_directories(Dossier());
  const int f = ::open(LFichier.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
  for (auto _ : AEtat)
    if (::write(f, LLigne.data(), LLigne.size()) != static_cast<ssize_t>(LLigne.size()))
      std::abort();
  ::close(f);
  ::unlink(LFichier.c_str());
}
BENCHMARK(BM_JournalAbsences_AjoutBrut)->Unit(benchmark::kMicrosecond);

void BM_JournalAbsences_ListeJournaux(benchmark::State& AEtat) {
  TJournalPrepare& j = Journal();
  int64_t LOctets = 0;
  for (auto _ : AEtat) {
    auto LListe = j.Journal->GetListeStreamJounaux();
    if (LListe->Count() != 15) std::abort();
    LOctets = 0;
    for (size_t i = 0; i < LListe->Count(); ++i) LOctets += (*LListe)[i].Stream->GetSize();
  }
  AEtat.SetBytesProcessed(int64_t(AEtat.iterations()) * LOctets);
}
BENCHMARK(BM_JournalAbsences_ListeJournaux)->Unit(benchmark::kMillisecond);

const bool KNettoyage = banc::ApresLesMesures([] {
  delete GJournal;
  GJournal = nullptr;
  std::error_code e;
  std::filesystem::remove_all(Dossier(), e);
});

}  // namespace
}  // namespace banc_journal_absences
}  // namespace tessaron
