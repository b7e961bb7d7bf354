// The login of a person of the school base with an encrypted block, which the
// data server runs at every encrypted login: over 120 teachers, each a key
// derivation from two logins and a trial decryption of a 72-byte block (the
// block decrypts for one teacher). Beside it, 120 decryptions of a 56-byte
// block with a session key given as a text, the cipher built each time.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <type_traits>
#include <vector>

#include "protocol/ChiffreurClientServeur.h"
#include "school/base/BaseXiSco.h"
#include "school/base/EntetesBaseSco.h"
#include "school/files/ModuleScoServeurDonnees.h"

namespace tessaron {
// Names of this file apart from those of the other benchmarks.
namespace banc_login_chiffre {
namespace {

constexpr int KProfesseurs = 120;

TypeLoginChiffre LoginBanc(UStringView ATexte) {
  TypeLoginChiffre r;
  r.SetEnClair(ATexte);
  return r;
}

UString LoginProfesseur(int i) {
  char b[16];
  std::snprintf(b, sizeof b, "prof%03d", i);
  return DepuisUtf8(b);
}

class TModuleBanc : public TModuleScoServeurDonnees {
 public:
  TModuleBanc()
      : TModuleScoServeurDonnees(nullptr, nullptr, u"KIV", PCV_KIV, u"49500", u"55200", 0) {}
  using TModuleScoServeurDonnees::SetBaseXi;
};

// A record of the table at its defaults.
template <class TTable>
uint32_t NouvelBanc(TTable* ATable) {
  std::remove_cvref_t<decltype(*ATable->TrouverArticle(0))> r;
  ATable->ValeursParDefaut(r);
  return ATable->CreerArticle(r);
}

uint32_t AuthentifiantBanc(TBaseXiSco* ABase, UStringView ALogin) {
  TypeAuthentifiant a;
  ABase->XiAuthentifiant()->ValeursParDefaut(a);
  a.Login.SetEnClair(ALogin);
  a.MotDePasse.SetEnClair(u"secret");
  return ABase->XiAuthentifiant()->CreerArticle(a);
}

void BM_IdentifierLoginChiffre_120Professeurs(benchmark::State& AEtat) {
  auto* b = CreerNonCompte<TBaseXiSco>();
  b->InitialiserBaseVide();
  const uint32_t LMatiere = NouvelBanc(b->XiMatiere());
  const uint32_t LStatut = NouvelBanc(b->XiStatut());
  const uint32_t LProfil = NouvelBanc(b->XiAutorisationProfesseur());
  for (int i = 0; i < KProfesseurs; ++i) {
    TypeProfesseur p;
    b->XiProfesseur()->ValeursParDefaut(p);
    p.Nom = LoginProfesseur(i);
    p.NumeroAuthentifiant = AuthentifiantBanc(b, LoginProfesseur(i));
    p.NumeroAuthentifiantENT = AuthentifiantBanc(b, u"");
    p.NumeroAuthentifiantTulvanex = AuthentifiantBanc(b, u"");
    p.NumeroAutorisation = LProfil;
    p.NumeroContraintes = NouvelBanc(b->XiContraintesProfesseur());
    p.NumeroMatierePref = LMatiere;
    p.NumeroStatut = LStatut;
    b->XiProfesseur()->CreerArticle(p);
  }
  {
    TModuleBanc LModule;
    LModule.SetBaseXi(b);
    const TypeLoginChiffre LInvite = LoginBanc(u"invite");
    TChiffreurClientServeur LChiffreur(LInvite, LoginBanc(LoginProfesseur(KProfesseurs / 2)));
    const std::vector<uint8_t> LBloc = LChiffreur.Chiffrer(std::vector<uint8_t>(16, 3));
    for (auto _ : AEtat) {
      TypeSortiesLoginChiffre o;
      const int32_t n = LModule.IdentifierLoginChiffre(
          LBloc.data(), static_cast<int32_t>(LBloc.size()), ML_ModeEnseignant, LInvite, o);
      if (n != 1) AEtat.SkipWithError("the block must decrypt for one teacher");
      benchmark::DoNotOptimize(o.IdentPersonne);
    }
    LModule.SetBaseXi(nullptr);
  }
  b->Detruire();
}
BENCHMARK(BM_IdentifierLoginChiffre_120Professeurs)->Unit(benchmark::kMicrosecond);

void BM_DechiffrementBloc56_120Fois(benchmark::State& AEtat) {
  const UString LCle = u"cle de session de soixante caracteres..........................";
  const std::vector<uint8_t> LBloc =
      TChiffreurClientServeur(LCle).Chiffrer(std::vector<uint8_t>(15, 3));
  std::vector<uint8_t> LClair(15);
  for (auto _ : AEtat) {
    for (int i = 0; i < KProfesseurs; ++i) {
      TChiffreurClientServeur c(LCle);
      benchmark::DoNotOptimize(c.TryDechiffrer(LBloc.data(), 56, 15, LClair.data()));
    }
  }
}
BENCHMARK(BM_DechiffrementBloc56_120Fois)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace banc_login_chiffre
}  // namespace tessaron
