// Round trips of a small service call (an integer, a short text, a var
// integer and a result) from logged clients whose frames are encrypted both
// ways, to a data server over loopback that checks the method's right and
// runs it in the connection's user context; with 1, 8, 16, 64 and 256
// clients, each on a thread of its own while the main thread serves: the
// work of one call must not grow with the number of logged clients. Beside
// it, a plain TCP echo over loopback of the same request and reply sizes,
// with as many clients, also the baseline of the built program's many
// clients (bench_programme_serveur.cpp). The in-process round trip of two
// interlocutors joined back to back is BM_AllerRetourInterlocuteursBoucle.
//
// Reported: requests per second of wall-clock time ("requetes/s") and the
// serving thread's allocations per request ("allocations/requete"). The
// machine running the benchmarks may be loaded: compare the two in one run.
#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "bench/CompteurAllocations.h"
#include "bench/EchoTcp.h"
#include "bench/ServicesBenchServeur.h"
#include "foundation/objets/DictionnaireExtensions.h"
#include "invocation/ServiceInvocable.h"
#include "network/ClientProtocole.h"
#include "network/CvServeur.h"
#include "network/CvServeurDonnees.h"
#include "network/InterlocuteurReseau.h"
#include "protocol/OrdreReseau.h"
#include "service/base/ApplicationCommuneCorva.h"
#include "service/base/GestionUtilisateurConnecte.h"

namespace tessaron {
namespace banc_serveur {
namespace {

constexpr uint32_t KInterlocuteurBanc = 5;

class TServiceBenchServeur : public TServiceInvocable, public virtual IServiceBenchServeur {
 public:
  TS_CLASSE(TServiceBenchServeur, TServiceInvocable)
  TS_INTERFACES(IServiceBenchServeur)
  using TServiceInvocable::TServiceInvocable;
  int32_t Ajouter(int32_t AValeur, const UString& ANom, int32_t& ATotal) override {
    ATotal += AValeur;
    return static_cast<int32_t>(ANom.size());
  }

 protected:
  void DeclarerProxies() override {
    RecenserProxy(Nouveau<TProxyGeneriqueServiceInvocable>(
        InfoServiceInvocable<IServiceBenchServeur>(), false, KTousTypesDeClient));
  }
};

class TGestionBaseBanc : public TObjetInterfacable, public virtual IGestionBaseUtilisateurs {
 public:
  TS_CLASSE(TGestionBaseBanc, TObjetInterfacable)
  TS_INTERFACES(IGestionBaseUtilisateurs)
  explicit TGestionBaseBanc(TBaseXiUTI* ABase) : TObjetInterfacable(true), Base(ABase) {}
  TBaseXiUTI* GetBaseUtilisateurs() override { return Base; }
  TBaseXiUTI* Base;
};

// Counts the bytes of the last request written and of the replies read.
class TCanalCompte : public ICanalClientProtocole {
 public:
  explicit TCanalCompte(std::unique_ptr<ICanalClientProtocole> ACanal) : F(std::move(ACanal)) {}
  void Ecrire(const std::vector<uint8_t>& AOctets) override {
    DernierEcrit = AOctets.size();
    Lus = 0;
    F->Ecrire(AOctets);
  }
  bool Lire(std::vector<uint8_t>& AOctets, int ADelaiMs) override {
    const size_t LAvant = AOctets.size();
    const bool r = F->Lire(AOctets, ADelaiMs);
    Lus += AOctets.size() - LAvant;
    return r;
  }
  std::unique_ptr<ICanalClientProtocole> F;
  size_t DernierEcrit = 0, Lus = 0;
};

// A data server with one user and the service, on the main thread's loop.
class TServeurBanc {
 public:
  TServeurBanc() {
    Base = CreerNonCompte<TBaseXiUTI>(0, 0u);
    Base->InitialiserNouvelleBase();
    TypeServeurDonnees d;
    d.GUID = d.NomSysteme = u"DS";
    DS = Base->ServeursDonnees()->CreerArticle(d);
    TypeGroupeUtilisateurs g;
    Base->Groupes()->ValeursParDefaut(g);
    g.Nom = u"Modif";
    g.ConnexionAutorisee[GCM_KIV] = true;
    const uint32_t LGroupe = Base->Groupes()->CreerArticle(g);
    TypeUtilisateur u;
    Base->Utilisateurs()->ValeursParDefaut(u);
    u.LoginUtilisateur.SetEnClair(u"lea");
    u.MotDePasse.SetEnClair(u"Modif-3");
    u.Nom = u"lea";
    TypeAffectationUtilisateur f;
    f.NumeroServeurDonnees = DS;
    f.NumeroUtilisateur = Base->Utilisateurs()->CreerArticle(u);
    f.NumeroGroupeUtilisateurs = LGroupe;
    Base->Affectations()->CreerArticle(f);
    Gestion = Nouveau<TGestionUtilisateurConnecte>(Nouveau<TGestionBaseBanc>(Base));
    Gestion->DefinirSuperUtilisateur();
    TSingletonDictionnaireExtensions::AjouterExtension(IGestionUtilisateurConnecte::IID, Gestion);
    Interlocuteurs = Nouveau<TGestionnaireInterlocuteurs>();
    TSingletonDictionnaireExtensions::AjouterExtension(IGestionnaireInterlocuteurs::IID,
                                                       Interlocuteurs);
    Cv = Nouveau<TCvServeurDonnees>(nullptr, CreerCoucheSocketBoucle());
    Cv->SetBaseUtilisateurs(Base);
    Cv->SetServeurDonneesCourant(DS);
    Cv->SetAdresseLocaleTcp(u"127.0.0.1");
    Cv->SetPortTcp(u"0");
    // The server program's orders: a server without a table refuses them all.
    auto LOrdres = std::make_shared<TTableOrdres>();
    DeclarerOrdresReseauServeur(*LOrdres);
    Cv->SetTableOrdres(std::move(LOrdres));
    IPtr<IInterlocuteur> i;
    CreerInterlocuteurClientUnique(KInterlocuteurBanc, IPtr<ICommuniquantReseau>(Cv.get()), TCP, i,
                                   0);
    Nouveau<TServiceBenchServeur>(i->GetListeProxies());
    const uint32_t LNumeros[] = {KInterlocuteurBanc};
    Interlocuteurs->AjouterInterlocuteur(LNumeros, i);
    TypeContexteActivation a;
    Cv->Activer(a, true);
  }
  ~TServeurBanc() {
    Interlocuteurs->ViderInterlocuteurs();
    Cv = nullptr;
    TSingletonDictionnaireExtensions::SupprimerExtension(IGestionnaireInterlocuteurs::IID);
    TSingletonDictionnaireExtensions::SupprimerExtension(IGestionUtilisateurConnecte::IID);
    Base->Detruire();
  }
  uint16_t Port() const { return Cv->ServeurTcp()->GetPortNum(); }

  TBoucleMessages Boucle;
  TBaseXiUTI* Base = nullptr;
  uint32_t DS = 0;
  IPtr<TGestionUtilisateurConnecte> Gestion;
  IPtr<TGestionnaireInterlocuteurs> Interlocuteurs;
  IPtr<TCvServeurDonnees> Cv;
};

// Requests per second of wall-clock time, all clients together (the rate
// counters of the library go by the main thread's CPU time).
void Debit(benchmark::State& AEtat, int64_t ANombre, std::chrono::steady_clock::time_point ADebut) {
  const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - ADebut).count();
  AEtat.counters["requetes/s"] = s > 0 ? static_cast<double>(ANombre) / s : 0.0;
}

// The sizes of one call's request and reply frames, measured on the wire.
std::pair<size_t, size_t> GTaillesAppel{0, 0};

void BM_ServeurAllerRetourClientsLogues(benchmark::State& AEtat) {
  const int LNbClients = static_cast<int>(AEtat.range(0));
  TServeurBanc LServeur;
  if (!LServeur.Cv->EstActifTcp()) return AEtat.SkipWithError("serveur inactif");
  std::atomic<int> LPrets{0}, LFinis{0}, LErreurs{0};
  std::mutex LVerrou;
  std::string LPremiereErreur;  // shown when a client fails
  std::atomic<bool> LArret{false};
  std::atomic<int64_t> LFaits{0};
  std::vector<std::thread> LClients;
  const uint16_t LPort = LServeur.Port();
  for (int k = 0; k < LNbClients; ++k)
    LClients.emplace_back([&, k] {
      try {
        auto LCanal = std::make_unique<TCanalCompte>(
            TClientProtocole::ConnecterTcp(u"127.0.0.1", LPort, false));
        TCanalCompte* LCompte = LCanal.get();
        TClientProtocole c(std::move(LCanal));
        c.EnvoyerHost(GP_Client, u"poste");
        c.Ouvrir(u"lea", u"Modif-3", LServeur.DS);
        IPtr<IServiceBenchServeur> s = c.Service<IServiceBenchServeur>(KInterlocuteurBanc);
        int32_t LTotal = 0;
        s->Ajouter(1, u"Mathématiques", LTotal);
        if (k == 0) GTaillesAppel = {LCompte->DernierEcrit, LCompte->Lus};
        ++LPrets;
        while (!LArret) {
          s->Ajouter(1, u"Mathématiques", LTotal);
          ++LFaits;
        }
      } catch (const std::exception& e) {
        {
          std::lock_guard LGarde(LVerrou);
          if (LPremiereErreur.empty()) LPremiereErreur = e.what();
        }
        ++LErreurs;
        ++LPrets;
      } catch (...) {
        ++LErreurs;
        ++LPrets;
      }
      ++LFinis;
    });
  // The waits for the clients to start and to finish never sleep: nothing
  // would wake the loop once the last client has counted.
  const auto LServir = [&] {
    if (!LServeur.Boucle.TraiterMessage()) std::this_thread::yield();
  };
  while (LPrets < LNbClients) LServir();
  const int64_t LDebut = LFaits;
  const uint64_t LAllocationsAvant = banc::AllocationsDuFil();
  const auto LT0 = std::chrono::steady_clock::now();
  for (auto _ : AEtat) {
    const int64_t LCible = LFaits + LNbClients;
    while (LFaits < LCible && LErreurs == 0) LServeur.Boucle.TraiterUnMessage();
  }
  const int64_t LNombre = LFaits - LDebut;
  Debit(AEtat, LNombre, LT0);
  // The main thread's allocations (operator new) per request.
  if (LNombre > 0)
    AEtat.counters["allocations/requete"] =
        static_cast<double>(banc::AllocationsDuFil() - LAllocationsAvant) /
        static_cast<double>(LNombre);
  LArret = true;
  while (LFinis < LNbClients) LServir();
  for (auto& t : LClients) t.join();
  if (LErreurs > 0) return AEtat.SkipWithError(("un client a échoué : " + LPremiereErreur).c_str());
  AEtat.counters["octets_requete"] = static_cast<double>(GTaillesAppel.first);
  AEtat.counters["octets_reponse"] = static_cast<double>(GTaillesAppel.second);
}

void BM_EchoTcpBoucleLocaleMemesTailles(benchmark::State& AEtat) {
  const int LNbClients = static_cast<int>(AEtat.range(0));
  // The sizes of the service call when it ran first, else typical ones.
  const size_t LRequete = GTaillesAppel.first ? GTaillesAppel.first : 200;
  const size_t LReponse = GTaillesAppel.second ? GTaillesAppel.second : 150;
  banc::TEchoTcp LEcho(LNbClients, LRequete, LReponse);
  if (!LEcho.Pret()) return AEtat.SkipWithError("écho impossible");
  const int64_t LDebut = LEcho.Faits();
  const auto LT0 = std::chrono::steady_clock::now();
  for (auto _ : AEtat) {
    const int64_t LCible = LEcho.Faits() + LNbClients;
    while (LEcho.Faits() < LCible) std::this_thread::yield();
  }
  Debit(AEtat, LEcho.Faits() - LDebut, LT0);
  AEtat.counters["octets_requete"] = static_cast<double>(LRequete);
  AEtat.counters["octets_reponse"] = static_cast<double>(LReponse);
}

BENCHMARK(BM_ServeurAllerRetourClientsLogues)
    ->Arg(1)
    ->Arg(8)
    ->Arg(16)
    ->Arg(64)
    ->Arg(256)
    ->UseRealTime()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EchoTcpBoucleLocaleMemesTailles)
    ->Arg(1)
    ->Arg(8)
    ->Arg(16)
    ->Arg(64)
    ->Arg(256)
    ->UseRealTime()
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace banc_serveur
}  // namespace tessaron
