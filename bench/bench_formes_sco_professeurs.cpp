// The stored form of the teachers over the generated school's teachers
// (150 by default, 3,000 in the large case): their section written through
// the current form, read back through it, and read through the layout of
// files below 21 (origin from the name, birth town looked up, two post-read
// actions per teacher, which find no service to call). Compare with
// bench_formes_stockees' generic form and bench_formes_sco's whole base.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <vector>

#include "bench/EcoleGenereeSco.h"
#include "school/forms/tests/FormesScoMatieresProfesseursEssai.h"

namespace tessaron {
namespace banc_formes_sco_professeurs {

using namespace essai;
using namespace formes_mp;

// The generated school's teachers (ANombre of them) in a stored base
// declaring the subjects and the teachers with the form of ADeclaration.
class TProfesseursGeneres {
 public:
  TProfesseursGeneres(int32_t ANombre, const TDeclarationTableStockee& ADeclaration)
      : Ecole(Taille(ANombre)), Declaration(ADeclaration) {
    Net = Nouveau<TNetBaseFormesSco>(0u, &*Ecole.Base, 0u,
                                     IPtr<IPersonnalisationNetBase>(Nouveau<TPersonnalisationNB>()),
                                     &Notifications);
    Net->Declarations = {&DeclarationMatiere(), &Declaration};
    Net->SetProduit(PCV_NEBRIX);
    Net->SetVersion(TNetBaseFormesSco::VersionProgrammeSco(), false);
  }
  ~TProfesseursGeneres() { Net = nullptr; }
  // The generated teachers have no logins, status nor constraints: the
  // errors of their required references are raised once the section is
  // whole.
  std::vector<uint8_t> Section() {
    TMemoryStream f;
    try {
      Net->GetNetTableParNom(u"PROFESSEUR")
          ->Serialiser(Nouveau<TBinaryFormatter>(ENC_UTF8, false, &f).get(), nullptr);
    } catch (const Exception&) {
    }
    return std::move(f.Octets());
  }
  static banc::TTailleEcole Taille(int32_t ANombre) {
    banc::TTailleEcole t = banc::KEcoleStandard;
    t.Professeurs = static_cast<uint32_t>(ANombre);
    return t;
  }

  banc::TEcoleGenereeSco Ecole;
  TDeclarationTableStockee Declaration;
  TGestionnaireInvocateursMultiples Notifications;
  IPtr<TNetBaseFormesSco> Net;
};

void BM_ProfesseursEcrits(benchmark::State& AEtat) {
  TProfesseursGeneres g(static_cast<int32_t>(AEtat.range(0)), DeclarationProfesseur());
  size_t LOctets = 0;
  for (auto _ : AEtat) {
    auto o = g.Section();
    LOctets = o.size();
    benchmark::DoNotOptimize(o);
  }
  AEtat.SetBytesProcessed(int64_t(AEtat.iterations()) * int64_t(LOctets));
}
BENCHMARK(BM_ProfesseursEcrits)->Arg(150)->Arg(3000)->Unit(benchmark::kMillisecond);

// Reads ASection at AVersion into new bases holding a discipline and an
// establishment (the targets of the older layout's actions).
void LireProfesseurs(benchmark::State& AEtat, const std::vector<uint8_t>& ASection,
                     const TypeVersion& AVersion) {
  for (auto _ : AEtat) {
    AEtat.PauseTiming();
    auto b = std::make_unique<TBaseFormesScoEssai>(
        TListeDeclarationsTables{&DeclarationMatiere(), &DeclarationProfesseur()});
    b->Instancier(AVersion, PCV_NEBRIX);
    TBaseXiSco* x = b->Xi();
    TypeDiscipline d;
    x->XiDiscipline()->ValeursParDefaut(d);
    d.Nom = u"MATHS";
    x->XiDiscipline()->CreerArticle(d);
    TypeEtablissement e;
    x->XiEtablissement()->ValeursParDefaut(e);
    x->XiEtablissement()->CreerArticle(e);
    AEtat.ResumeTiming();
    b->LireSection(u"PROFESSEUR", ASection.data(), ASection.size());
    if (b->Xi()->XiProfesseur()->NbArticles() < AEtat.range(0)) std::abort();
    AEtat.PauseTiming();
    b.reset();
    AEtat.ResumeTiming();
  }
  AEtat.SetItemsProcessed(int64_t(AEtat.iterations()) * AEtat.range(0));
  AEtat.SetBytesProcessed(int64_t(AEtat.iterations()) * int64_t(ASection.size()));
}

void BM_ProfesseursLus(benchmark::State& AEtat) {
  const std::vector<uint8_t> LSection =
      TProfesseursGeneres(static_cast<int32_t>(AEtat.range(0)), DeclarationProfesseur()).Section();
  LireProfesseurs(AEtat, LSection, TNetBaseFormesSco::VersionProgrammeSco());
}
BENCHMARK(BM_ProfesseursLus)->Arg(150)->Arg(3000)->Unit(benchmark::kMillisecond);

void BM_ProfesseursLusAvant21(benchmark::State& AEtat) {
  using TEncodeur = TEncodeurProfesseur<TypeNetProfesseurAvant21>;
  TEncodeur::Complement() = [](const TypeProfesseur& m, TypeNetProfesseurAvant21& s) {
    s.IdentDiscipline = 1;
    s.IdentEtablissementVS = 1;
    s.LieuNaissance = m.Nom.size() % 2 ? u"Lyon" : u"Paris";
  };
  const std::vector<uint8_t> LSection =
      TProfesseursGeneres(static_cast<int32_t>(AEtat.range(0)),
                          DeclarationEncodeur<TEncodeur>(DeclarationProfesseur()))
          .Section();
  TEncodeur::Complement() = nullptr;
  LireProfesseurs(AEtat, LSection, TypeVersion{20, 5, 0, 0});
}
BENCHMARK(BM_ProfesseursLusAvant21)->Arg(150)->Arg(3000)->Unit(benchmark::kMillisecond);

}  // namespace banc_formes_sco_professeurs
}  // namespace tessaron
