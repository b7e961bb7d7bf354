// Login look-ups in a users base of 10,000 users: by a mode-1 login (found
// through the index, then compared under its mode) and by a mode-3 login
// (the index alone), beside a std::unordered_map of the normalised logins.
// Each search encrypts nothing: the logins searched are built beforehand.
// Then the save of a stored users base of 2,000 and of 20,000 users after a
// commit changing one user, beside a plain write and fsync of as many bytes.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "database/BaseXiUTI.h"
#include "database/NetBaseUTI.h"
#include "foundation/noyau/OutilsChaine.h"
#include "foundation/services/InvocateurMultiple.h"

namespace tessaron {
// Names of this file apart from those of the other benchmarks.
namespace banc_base_utilisateurs {
namespace {

constexpr int KNombreUtilisateurs = 10000;

UString NomLogin(int i) {
  return u"Utilisateur" + DepuisUtf8(std::to_string(i)) + u"é";
}

// One base for every benchmark of the file, built at first use.
struct TBaseBanc {
  TBaseXiUTI* Base = CreerNonCompte<TBaseXiUTI>(0, 0u);
  std::vector<TypeLoginChiffre> Mode1, Mode3;
  std::unordered_map<UString, uint32_t> Normalises;
  TBaseBanc() {
    TXiUtilisateur* t = Base->Utilisateurs();
    for (int i = 0; i < KNombreUtilisateurs; ++i) {
      TypeUtilisateur r;
      t->ValeursParDefaut(r);
      r.Nom = NomLogin(i);
      r.LoginUtilisateur.SetEnClair(NomLogin(i));
      const uint32_t n = t->CreerArticle(r);
      Normalises.emplace(NormaliserPourComparaison(NomLogin(i), 3), n);
    }
    for (int i = 0; i < KNombreUtilisateurs; i += 7) {
      TypeLoginChiffre l;
      l.SetEnClair(NomLogin(i));
      Mode1.push_back(l);
      l.FModeComparaison = 3;
      Mode3.push_back(l);
    }
  }
};

TBaseBanc& Banc() {
  static TBaseBanc* LBanc = new TBaseBanc();  // lives with the process
  return *LBanc;
}

void Rechercher(benchmark::State& AEtat, const std::vector<TypeLoginChiffre>& ALogins) {
  TXiUtilisateur* t = Banc().Base->Utilisateurs();
  size_t i = 0;
  for (auto _ : AEtat) {
    benchmark::DoNotOptimize(t->GetUtilisateurParLogin(ALogins[i]));
    if (++i == ALogins.size()) i = 0;
  }
  AEtat.SetItemsProcessed(AEtat.iterations());
}

void BM_BaseUtilisateurs_LoginMode1(benchmark::State& AEtat) {
  Rechercher(AEtat, Banc().Mode1);
}
BENCHMARK(BM_BaseUtilisateurs_LoginMode1);

void BM_BaseUtilisateurs_LoginMode3(benchmark::State& AEtat) {
  Rechercher(AEtat, Banc().Mode3);
}
BENCHMARK(BM_BaseUtilisateurs_LoginMode3);

// The same searches in a hash map of normalised logins: each login is
// decrypted and normalised, then looked up.
void BM_BaseUtilisateurs_TableHachageNormalisee(benchmark::State& AEtat) {
  const auto& LLogins = Banc().Mode3;
  const auto& LTable = Banc().Normalises;
  size_t i = 0;
  for (auto _ : AEtat) {
    benchmark::DoNotOptimize(LTable.find(NormaliserPourComparaison(LLogins[i].GetEnClair(), 3)));
    if (++i == LLogins.size()) i = 0;
  }
  AEtat.SetItemsProcessed(AEtat.iterations());
}
BENCHMARK(BM_BaseUtilisateurs_TableHachageNormalisee);

// A stored users base of ANombre users in a file of a folder of its own.
struct TBaseStockeeBanc {
  std::string Dossier;
  TBaseXiUTI* Xi = CreerNonCompte<TBaseXiUTI>(0, 0u);
  TGestionnaireInvocateursMultiples Notifications;
  IPtr<TNetBaseUTI> Net;
  explicit TBaseStockeeBanc(int ANombre) {
    char LModele[] = "/tmp/banc_base_utilisateurs_XXXXXX";
    if (::mkdtemp(LModele)) Dossier = LModele;
    Net = Nouveau<TNetBaseUTI>(0u, Xi, 0u,
                               IPtr<IPersonnalisationNetBase>(Nouveau<TPersonnalisationBaseUTI>()),
                               &Notifications);
    IPtr<IErreur> e;
    Net->TerminerLecture(nullptr, true, e);
    TXiUtilisateur* t = Xi->Utilisateurs();
    for (int i = 0; i < ANombre; ++i) {
      TypeUtilisateur r;
      t->ValeursParDefaut(r);
      r.Nom = NomLogin(i);
      r.LoginUtilisateur.SetEnClair(NomLogin(i));
      r.MotDePasse.SetEnClair(u"mot de passe");
      t->CreerArticle(r);
    }
    Net->CreerBase(DepuisUtf8(Dossier + "/utilisateurs.profils"), {}, e, {}, nullptr);
  }
  ~TBaseStockeeBanc() {
    Net = nullptr;
    Xi->Detruire();
    std::error_code LErreur;
    std::filesystem::remove_all(Dossier, LErreur);
  }
  uintmax_t Taille() const {
    std::error_code LErreur;
    const uintmax_t n = std::filesystem::file_size(Dossier + "/utilisateurs.profils", LErreur);
    return LErreur ? 0 : n;
  }
};

void BM_BaseUtilisateurs_EnregistrementApresCommit(benchmark::State& AEtat) {
  TBaseStockeeBanc LBase(static_cast<int>(AEtat.range(0)));
  TXiUtilisateur* t = LBase.Xi->Utilisateurs();
  const uint32_t n = t->GetUtilisateurParLoginEnClair(NomLogin(0));
  int LTour = 0;
  for (auto _ : AEtat) {
    IPtr<ITransactionBase> LTransaction = LBase.Net->CreerTransaction(false);
    TypeUtilisateur r = *static_cast<const TypeUtilisateur*>(t->Enregistrement(n));
    r.Prenom = DepuisUtf8(std::to_string(++LTour));
    t->Modifier(n, r);
    LTransaction->Commit();
  }
  AEtat.counters["octets"] = static_cast<double>(LBase.Taille());
}
BENCHMARK(BM_BaseUtilisateurs_EnregistrementApresCommit)
    ->Arg(2000)
    ->Arg(20000)
    ->Unit(benchmark::kMillisecond);

// The floor: the same number of bytes written to a new file, synchronised,
// then renamed over the previous one.
void BM_BaseUtilisateurs_EcritureEtFsync(benchmark::State& AEtat) {
  TBaseStockeeBanc LBase(static_cast<int>(AEtat.range(0)));
  const std::vector<char> LOctets(LBase.Taille(), 'x');
  const std::string LTemporaire = LBase.Dossier + "/brut.tmp", LCible = LBase.Dossier + "/brut";
  for (auto _ : AEtat) {
    const int f = ::open(LTemporaire.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (f < 0 ||
        ::write(f, LOctets.data(), LOctets.size()) != static_cast<ssize_t>(LOctets.size()) ||
        ::fsync(f) != 0) {
      if (f >= 0) ::close(f);
      AEtat.SkipWithError("write");
      break;
    }
    ::close(f);
    ::rename(LTemporaire.c_str(), LCible.c_str());
  }
  AEtat.counters["octets"] = static_cast<double>(LOctets.size());
}
BENCHMARK(BM_BaseUtilisateurs_EcritureEtFsync)
    ->Arg(2000)
    ->Arg(20000)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace banc_base_utilisateurs
}  // namespace tessaron
