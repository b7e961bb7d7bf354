// The pupils' absence verifier over the generated school's 1,500 pupils,
// given 30,000 absences of 20 each (days apart, a morning or an afternoon,
// each with its follow-up; every hundredth pupil's first three absences
// overlap in a chain): a pass that only checks (options 4 + 8) runs its
// references and its three rules (follow-up, overlaps through the
// (pupil, PlaceDebut) index, bounds of the year), beside one walk that
// reads every absence. The ratio is the cost of the rules over the reading
// of what they judge.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <vector>

#include "bench/BaseCourante.h"
#include "bench/BaseServicesBanc.h"
#include "bench/EcoleGenereeSco.h"
#include "database/OptionsVerification.h"
#include "database/VerificateurTable.h"
#include "school/model/life/TableSco_AbsenceEleve.h"
#include "school/model/life/TableSco_MotifAbsenceEleve.h"
#include "school/model/life/TableSco_SuiviAbsenceRetard.h"
#include "school/verification/DeclarationVerificateur.h"

namespace tessaron {
namespace banc_verificateurs_absences {
namespace {

constexpr uint32_t KParEleve = 20;
constexpr uint32_t KAbsences = 30000;
constexpr uint32_t KPpj = banc::TEcoleGenereeSco::KPlacesParJour;
// Every KChaine-th pupil's absences 0, 1 and 2 overlap.
constexpr uint32_t KChaine = 100;

// The first place of the worked day AJour (0: Monday of week 1).
uint32_t PremierePlace(uint32_t AJour) {
  return ((AJour / 5) * 7 + AJour % 5) * KPpj;
}

banc::TTailleEcole Taille() {
  banc::TTailleEcole t = banc::KEcoleStandard;
  t.Absences = 0;
  return t;
}

struct TEcoleAbsences {
  TEcoleAbsences() : Ecole(Taille()), Services(&*Ecole.Base, true) {
    TBaseXiSco* b = B();
    TXiMotifAbsenceEleve* m = b->XiMotifAbsenceEleve();
    TypeMotifAbsenceEleve LMotif;
    m->InitialiserMotifPredefini(OCMAE_Expl_MotifNonEncoreConnu, LMotif);
    LMotif.OrigineCreation = OCMAE_Expl_MotifNonEncoreConnu;
    LMotif.Libelle = u"Motif non encore connu";
    m->CreerArticle(LMotif);
    m->ValeursParDefaut(LMotif);
    LMotif.Libelle = u"Malade";
    const uint32_t LMalade = m->CreerArticle(LMotif);
    const std::vector<uint32_t>& LEleves = Ecole.Eleves;
    if (LEleves.size() * KParEleve < KAbsences) std::abort();
    TXiAbsenceEleve* t = b->XiAbsenceEleve();
    TXiSuiviAbsenceRetard* s = b->XiSuiviAbsenceRetard();
    for (uint32_t i = 0; i < KAbsences; ++i) {
      const uint32_t e = i / KParEleve, j = i % KParEleve;
      TypeAbsenceEleve a;
      t->ValeursParDefaut(a);
      a.NumeroEleve = LEleves[e];
      a.PlaceDebut = PremierePlace(j * 9 + e % 7) + (j % 2) * 4;
      a.PlaceFin = a.PlaceDebut + 2;
      if (e % KChaine == 0 && j < 3) {
        a.PlaceDebut = PremierePlace(e % 7) + j;
        a.PlaceFin = a.PlaceDebut + 2;
      }
      a.NumeroMotif = LMalade;
      a.DemiJourneesBulletin = 1;
      TypeSuiviAbsenceRetard f;
      s->ValeursParDefaut(f);
      f.GenreAbsenceRetard = GAR_Absence;
      f.NumeroElement = t->CreerArticle(a);
      s->CreerArticle(f);
    }
  }
  TBaseXiSco* B() { return &*Ecole.Base; }

  // The declared verifier's check-only pass; the report's length.
  size_t Passe() {
    const TDeclarationVerificateur* d = VerificateurDeclare(u"TVerificateurAbsenceEleve");
    auto v = Nouveau<TVerificateurTableSco>(B(), B()->XiAbsenceEleve(), *d);
    const IPtr<IOptionsVerification> o =
        CreerOptionsVerification(COptVerifExplicite | COptVerifManuelle);
    size_t LTexte = TexteCompletErreur(v->VerifierReferencements(o, nullptr)).size();
    LTexte += TexteCompletErreur(v->VerifierSpecifiques(o, nullptr)).size();
    return LTexte;
  }

  banc::TEcoleGenereeSco Ecole;
  banc::TBaseServicesBanc Services;
};

TEcoleAbsences& Ecole() {
  return banc::BaseCourante<TEcoleAbsences>();
}

// "rapport" is the report's length: the chains' overlaps alone.
void BM_VerificateurAbsenceEleve_Passe(benchmark::State& AEtat) {
  TEcoleAbsences& e = Ecole();
  size_t LTexte = 0;
  for (auto _ : AEtat) LTexte = e.Passe();
  AEtat.counters["rapport"] = double(LTexte);
  AEtat.SetItemsProcessed(int64_t(AEtat.iterations()) * KAbsences);
}
BENCHMARK(BM_VerificateurAbsenceEleve_Passe)->Unit(benchmark::kMillisecond);

// The baseline: every absence read once.
void BM_VerificateurAbsenceEleve_Lecture(benchmark::State& AEtat) {
  TEcoleAbsences& e = Ecole();
  TXiAbsenceEleve* t = e.B()->XiAbsenceEleve();
  for (auto _ : AEtat) {
    size_t LLus = 0;
    for (uint32_t n : t->GetNumerosArticles()) LLus += t->TrouverArticle(n) != nullptr;
    benchmark::DoNotOptimize(LLus);
  }
  AEtat.SetItemsProcessed(int64_t(AEtat.iterations()) * KAbsences);
}
BENCHMARK(BM_VerificateurAbsenceEleve_Lecture)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace banc_verificateurs_absences
}  // namespace tessaron
