// The whole-base verifier of a school base over the generated school
// (EcoleGenereeSco.h, standard size, with every registered service): a
// pass that only checks (options 4 + 8, the monitoring report's), beside
// one walk that reads every record of the tables that have a verifier.
// The ratio is the cost of the references and rules over the reading of
// what they judge. After the run, one more pass timed per check prints the
// verifier's TOP 10 (the library option database.coutVerificateurs), each
// line followed by the verifier and the check it names.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "bench/BaseCourante.h"
#include "bench/BaseServicesBanc.h"
#include "bench/EcoleGenereeSco.h"
#include "bench/Nettoyages.h"
#include "database/OptionsLibrairies.h"
#include "database/OptionsVerification.h"
#include "database/VerificateurBase.h"
#include "database/VerificateurTable.h"
#include "school/verification/DeclarationVerificateur.h"
#include "school/verification/VerificateurBaseSco.h"

namespace tessaron {
namespace banc_verificateurs_base {
namespace {

struct TEcoleVerifiee {
  TEcoleVerifiee()
      : Ecole(banc::KEcoleStandard),
        Services(&*Ecole.Base, true),
        Verificateur(Nouveau<TVerificateurBaseSco>(B(), false)) {
    for (const TLigneVerificateurSco& l : LignesVerificateursSco())
      if (VerificateurDeclare(l.Verificateur))
        if (TXiClientServeur_* t = TableDeclaree(B(), l.Table)) Tables.push_back(t);
  }
  TBaseXiSco* B() { return &*Ecole.Base; }

  // The monitoring report's pass; its text.
  UString Passe() {
    IPtr<IErreur> r;
    Verificateur->Verifier(CreerOptionsVerification(COptVerifExplicite | COptVerifManuelle), r);
    return r ? TexteCompletErreur(r) : UString();
  }
  // Every record of the verified tables read once; the records read.
  size_t Lecture() {
    size_t LLus = 0;
    for (TXiClientServeur_* t : Tables) {
      TCustomXi::TBufferTmp LTampon(t);
      for (uint32_t n : t->GetNumerosArticles()) LLus += t->LireArticle(n, LTampon.Get());
    }
    return LLus;
  }
  size_t Articles() {
    size_t LNombre = 0;
    for (TXiClientServeur_* t : Tables) LNombre += t->NbArticles();
    return LNombre;
  }

  // A pass timed per check: the verifier's TOP 10 lines, each followed by
  // the verifier and the check of its rank.
  std::string Top10() {
    std::ostringstream LSortie;
    std::streambuf* LAvant = std::cerr.rdbuf(LSortie.rdbuf());
    const bool LCout = OptionsLibrairies().database.coutVerificateurs;
    OptionsLibrairies().database.coutVerificateurs = true;
    try {
      Passe();
    } catch (...) {
      OptionsLibrairies().database.coutVerificateurs = LCout;
      std::cerr.rdbuf(LAvant);
      throw;
    }
    OptionsLibrairies().database.coutVerificateurs = LCout;
    std::cerr.rdbuf(LAvant);
    std::istringstream LLignes(LSortie.str());
    std::string r;
    for (std::string l; std::getline(LLignes, l);) {
      r += l + '\n';
      const std::string KRang = VersUtf8(u"vérificateur n°"), KTable = " de la table ";
      const size_t p = l.find(KRang), q = l.find(KTable);
      if (p == std::string::npos || q == std::string::npos) continue;
      const size_t LRang = std::stoul(l.substr(p + KRang.size()));
      const std::string LTable = l.substr(q + KTable.size());
      for (TXiClientServeur_* t : Tables) {
        if (VersUtf8(UString(t->ClassName())) != LTable) continue;
        TVerificateurTable* v = Verificateur->GetVerificateurTable(t);
        if (LRang >= 1 && LRang <= v->VerificateursArticles().size())
          r += "       " + VersUtf8(UString(v->ClassName())) + "." +
               VersUtf8(UString(v->VerificateursArticles()[LRang - 1]->ClassName())) + '\n';
        break;
      }
    }
    return r;
  }

  banc::TEcoleGenereeSco Ecole;
  banc::TBaseServicesBanc Services;
  IPtr<TVerificateurBaseSco> Verificateur;
  std::vector<TXiClientServeur_*> Tables;
};

TEcoleVerifiee& Ecole() {
  return banc::BaseCourante<TEcoleVerifiee>();
}

std::string GTop10;

// Each pass marks the clashing courses (EstExtrait, the one write a
// check-only pass makes). "rapport" is the length of the report, "lignes"
// its lines.
void BM_VerificateurBaseSco_Passe12(benchmark::State& AEtat) {
  TEcoleVerifiee& e = Ecole();
  UString LTexte;
  for (auto _ : AEtat) LTexte = e.Passe();
  size_t LLignes = 0;
  for (char16_t c : LTexte) LLignes += c == u'\n';
  AEtat.counters["rapport"] = double(LTexte.size());
  AEtat.counters["lignes"] = double(LLignes);
  AEtat.counters["verificateurs"] = double(e.Tables.size());
  AEtat.counters["articles"] = double(e.Articles());
  GTop10 = e.Top10();
}
BENCHMARK(BM_VerificateurBaseSco_Passe12)->Unit(benchmark::kMillisecond)->Iterations(1);

// The baseline: every record of the verified tables read once.
void BM_VerificateurBaseSco_Lecture(benchmark::State& AEtat) {
  TEcoleVerifiee& e = Ecole();
  for (auto _ : AEtat) benchmark::DoNotOptimize(e.Lecture());
  AEtat.counters["verificateurs"] = double(e.Tables.size());
  AEtat.counters["articles"] = double(e.Articles());
}
BENCHMARK(BM_VerificateurBaseSco_Lecture)->Unit(benchmark::kMillisecond);

const bool KTop10 = banc::ApresLesMesures([] {
  if (!GTop10.empty()) std::cout << "\nBM_VerificateurBaseSco_Passe12:\n" << GTop10 << std::flush;
});

}  // namespace
}  // namespace banc_verificateurs_base
}  // namespace tessaron
