// One identification of a desktop client against users bases of 2,000 and
// 20,000 users: for each user a cipher built from his login and a trial
// decryption of the 72-byte block, which decrypts for the last user only.
// Beside it, the floor of that work: one bare AES-128-CBC decryption of 72
// bytes (80: the cipher takes whole blocks) per user, the cipher built once.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <vector>

#include "foundation/systeme/Chiffrement.h"
#include "network/CvServeur.h"
#include "network/tests/CoucheSocketEssai.h"
#include "protocol/ChiffreurClientServeur.h"

namespace tessaron {
namespace banc_login {
namespace {

UString LoginBancLg(int i) {
  char b[16];
  std::snprintf(b, sizeof b, "user%05d", i);
  return DepuisUtf8(b);
}

void BM_IdentificationParBaseUtilisateurs(benchmark::State& AEtat) {
  const int n = static_cast<int>(AEtat.range(0));
  TBaseXiUTI* b = CreerNonCompte<TBaseXiUTI>(0, 0u);
  b->InitialiserNouvelleBase();
  for (int i = 0; i < n; ++i) {
    TypeUtilisateur u;
    b->Utilisateurs()->ValeursParDefaut(u);
    u.LoginUtilisateur.SetEnClair(LoginBancLg(i));
    u.MotDePasse.SetEnClair(u"secret");
    u.Nom = LoginBancLg(i);
    b->Utilisateurs()->CreerArticle(u);
  }
  {
    IPtr<TCvServeur> s =
        Nouveau<TCvServeur>(nullptr, std::make_unique<essai::TCoucheSocketEssai>());
    s->SetBaseUtilisateurs(b);
    TypeLoginChiffre l, v;
    l.SetEnClair(LoginBancLg(n - 1));
    v.SetEnClair(u"");
    const std::vector<uint8_t> LBloc =
        TChiffreurClientServeur(l, v).Chiffrer(std::vector<uint8_t>(16, 5));
    for (auto _ : AEtat) {
      TypeIdentificationClient A;
      if (!s->Identifier(GP_Client, 0, ML_ModeAdministratif, LBloc.data(),
                         static_cast<uint32_t>(LBloc.size()), A))
        AEtat.SkipWithError("the block must decrypt for one user");
      benchmark::DoNotOptimize(A.IdentUtilisateur);
    }
  }
  b->Detruire();
}
BENCHMARK(BM_IdentificationParBaseUtilisateurs)
    ->Arg(2000)
    ->Arg(20000)
    ->Unit(benchmark::kMillisecond);

void BM_DechiffrementAes72ParUtilisateur(benchmark::State& AEtat) {
  const int n = static_cast<int>(AEtat.range(0));
  TChiffreurAES128 c(u"une cle", CRYPT_MODE_CBC);
  const std::vector<uint8_t> LBloc = c.Chiffrer(std::vector<uint8_t>(71, 5));
  std::vector<uint8_t> LClair(LBloc.size());
  for (auto _ : AEtat) {
    for (int i = 0; i < n; ++i) {
      size_t t = 0;
      benchmark::DoNotOptimize(c.TryDechiffrer(LBloc.data(), LClair.data(), LBloc.size(), t));
    }
  }
}
BENCHMARK(BM_DechiffrementAes72ParUtilisateur)
    ->Arg(2000)
    ->Arg(20000)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace banc_login
}  // namespace tessaron
