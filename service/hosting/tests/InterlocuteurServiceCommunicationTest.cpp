// The service channel between interlocutors over message-mode pipes: the
// proxy exchange at opening, calls both ways (nested), the fixed and session
// keys and the per-channel login, the bytes on the socket against `openssl
// enc`, what a hostile peer writes, the negotiated close, interruptions and
// the watchdog, a broadcast to three peers, and a peer process killed or
// silent during a call.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cstring>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "essais/DossierEssai.h"
#include "essais/HorlogeEssai.h"
#include "foundation/noyau/Exceptions.h"
#include "foundation/objets/DictionnaireExtensions.h"
#include "foundation/systeme/BoucleMessages.h"
#include "foundation/systeme/Chiffrement.h"
#include "foundation/systeme/CvRegistry.h"
#include "invocation/ImplServiceGestionProxies.h"
#include "invocation/NetInvocateurService.h"
#include "invocation/ProxyGeneriqueServiceInvocable.h"
#include "invocation/ServiceInvocable.h"
#include "service/base/GestionUtilisateurConnecte.h"
#include "service/hosting/tests/ServicesEssaiCanal.h"
#include "service/pipes/InterlocuteurServiceCommunication.h"
#include "service/pipes/PointDAttacheTubesNommes.h"
#include "service/pipes/TimeoutInterlocuteurServiceCommunication.h"

namespace tessaron {
namespace test_interlocuteur_service_communication {
namespace {

using namespace std::chrono_literals;

constexpr char16_t KNomTube[] = u"\\\\.\\pipe\\Corvalis\\Essai\\Canal\\Interlocuteurs";
constexpr uint32_t KTypeAnnonce = KTypeDeClientAdministration;

// The test's services: Echo and the notifications travel with the fixed key.
class TServiceEssaiCanal : public TServiceInvocable,
                           public virtual IServiceEssaiCanal,
                           public virtual INotificationEssaiCanal {
 public:
  TS_CLASSE(TServiceEssaiCanal, TServiceInvocable)
  TS_INTERFACES(IServiceEssaiCanal, INotificationEssaiCanal)
  TServiceEssaiCanal(TInterlocuteurLocalServiceCommunication* ALocal)
      : TServiceInvocable(ALocal->GetListeProxies()), FLocal(ALocal) {}

  int32_t Ajouter(int32_t AValeur, const UString& ANom) override {
    ++Appels;
    return AValeur + static_cast<int32_t>(ANom.size());
  }
  int32_t Echo(int32_t AValeur) override {
    ++Appels;
    if (IPtr<IGestionUtilisateurConnecte> g = GetGestionUtilisateurConnecte())
      Statuts.push_back(g->GetStatut());
    return AValeur + 1000;
  }
  // Calls Echo back on the caller's side while the caller waits.
  int32_t Rappeler(int32_t AValeur) override {
    ++Appels;
    auto LDistants = FLocal->GetInterlocuteursDistants();
    if (LDistants.size() != 1) throw Exception(u"un seul pair attendu");
    return 2 * LDistants[0]->GetListeProxies()->GetService<IServiceEssaiCanal>()->Echo(AValeur);
  }
  // The status of the request's user in each Echo, with a user manager.
  std::vector<uint8_t> Statuts;
  int32_t Patienter() override {
    ++Appels;
    if (SurPatienter) SurPatienter();
    return 1;
  }
  void Noter(int32_t AValeur, const UString& ATexte) override {
    Notes.push_back(std::to_string(AValeur) + " " + VersUtf8(ATexte));
  }
  void Fermer() override { ++Appels; }

  int Appels = 0;
  std::vector<std::string> Notes;
  std::function<void()> SurPatienter;

 protected:
  void DeclarerProxies() override {
    auto LInfo = InfoServiceInvocable<IServiceEssaiCanal>();
    for (const char16_t* m : {u"Echo", u"Rappeler", u"Patienter"})
      LInfo->GetInfoMethodeDeNom(m)->FAutorisationsSpeciales |= KAutorisationCleFixe;
    RecenserProxy(Nouveau<TProxyGeneriqueServiceInvocable>(LInfo, false, KTousTypesDeClient));
    RecenserProxy(
        Nouveau<TProxyGeneriqueServiceInvocable>(InfoNotifications(), true, KTousTypesDeClient));
  }

 public:
  static IPtr<IInfoServiceInvocable> InfoNotifications() {
    auto LInfo = InfoServiceInvocable<INotificationEssaiCanal>();
    LInfo->GetInfoMethodeDeNom(u"Noter")->FAutorisationsSpeciales |= KAutorisationCleFixe;
    LInfo->GetInfoMethodeDeNom(u"Fermer")->FAutorisationsSpeciales |=
        KAutorisationCleFixe | KAutorisationFermetureNegociee;
    return LInfo;
  }

 private:
  TInterlocuteurLocalServiceCommunication* FLocal;
};

// Records the events of a local interlocutor.
class TAbonneCanal : public TObjetInterfacable,
                     public virtual IAbonneInterlocuteurServiceCommunication {
 public:
  TS_CLASSE(TAbonneCanal, TObjetInterfacable)
  TS_INTERFACES(IAbonneInterlocuteurServiceCommunication)
  TAbonneCanal() : TObjetInterfacable(true) {}
  void SurConnexion(const IPtr<IInterlocuteur>&) override { ++Connexions; }
  void SurDeconnexion(const IPtr<IInterlocuteur>&) override { ++Deconnexions; }
  void SurTrace(const UString&) override {}
  void SurErreur(const IPtr<IInterlocuteur>&, const UString& AMessage) override {
    Erreurs.push_back(VersUtf8(AMessage));
  }
  void SurDebutAttenteAppelSynchrone(const IPtr<IInterlocuteur>& i, int32_t n) override {
    ++Attentes;
    if (SurDebut) SurDebut(i, n);
  }
  void SurFinAttenteAppelSynchrone(const IPtr<IInterlocuteur>&, int32_t) override { ++FinsAttente; }

  bool AErreur(const std::string& AMessage) const {
    for (auto& e : Erreurs)
      if (e == AMessage) return true;
    return false;
  }

  int Connexions = 0, Deconnexions = 0, Attentes = 0, FinsAttente = 0;
  std::vector<std::string> Erreurs;
  std::function<void(const IPtr<IInterlocuteur>&, int32_t)> SurDebut;
};

struct TCote {
  IPtr<TInterlocuteurLocalServiceCommunication> Local;
  IPtr<TAbonneCanal> Abonne;
  IPtr<TServiceEssaiCanal> Service;

  // The remote interlocutor of the one channel (nil when none).
  IPtr<TInterlocuteurDistantServiceCommunication> Distant() const {
    auto d = Local->GetInterlocuteursDistants();
    return IPtr<TInterlocuteurDistantServiceCommunication>(
        d.size() == 1 ? dynamic_cast<TInterlocuteurDistantServiceCommunication*>(d[0].get())
                      : nullptr);
  }
  IPtr<IServiceEssaiCanal> Pair() const {
    return Distant()->GetListeProxies()->GetService<IServiceEssaiCanal>();
  }
};

TCote CreerCote(uint32_t ATypeDeClient, IPtr<IPointDAttacheCanauxCommunication> APointDAttache) {
  TCote c;
  c.Local = Nouveau<TInterlocuteurLocalServiceCommunication>(
      ATypeDeClient, std::move(APointDAttache), KTypeAnnonce,
      KIdentifiantInterlocuteursServiceCommunication);
  c.Abonne = Nouveau<TAbonneCanal>();
  c.Local->GetAbonnes()->Abonner(IPtr<IAbonneInterlocuteurServiceCommunication>(c.Abonne));
  c.Service = Nouveau<TServiceEssaiCanal>(c.Local.get());
  return c;
}

IPtr<IPointDAttacheCanauxCommunication> PointServeur() {
  return Nouveau<TPointDAttacheServeurTubesNommes>(KNomTube, u"D:(D;;GA;;;NU)(A;;GA;;;WD)", 50,
                                                   0x10000, 0x10000, PIPE_UNLIMITED_INSTANCES,
                                                   PIPE_TYPE_MESSAGE, 0x40080003);
}
IPtr<IPointDAttacheCanauxCommunication> PointClient() {
  return Nouveau<TPointDAttacheClientTubeNomme>(KNomTube, PIPE_READMODE_MESSAGE, 0xC0000000u);
}

class CanalServiceCommunication : public essai::DossierEssai {
 protected:
  void SetUp() override {
    essai::DossierEssai::SetUp();
    FBoucle = std::make_unique<TBoucleMessages>(FHorloge);
    FBoucle->SetSurInactivite([](bool& AFini) { AFini = TServicesApplication::Invoquer(dsiIdle); });
  }
  void TearDown() override {
    // A stop lets pending writes finish for up to 3 s of the loop's clock:
    // the test's clock moves meanwhile so that no stop waits for ever.
    std::atomic<bool> LArrete{false};
    std::thread LTemps([&] {
      while (!LArrete) {
        FHorloge.Avancer(1000ms);
        ::usleep(5000);
      }
    });
    for (auto it = FCotes.rbegin(); it != FCotes.rend(); ++it) it->Local->SetServiceActif(false);
    LArrete = true;
    LTemps.join();
    FCotes.clear();
    FBoucle.reset();
    essai::DossierEssai::TearDown();
  }

  TCote Serveur() {
    TCote c = CreerCote(0, PointServeur());
    c.Local->SetServiceActif(true);
    FCotes.push_back(c);
    return c;
  }
  // Started without waiting: the callers pump until the channel is open.
  TCote Client() {
    TCote c = CreerCote(0, PointClient());
    c.Local->Demarrer();
    FCotes.push_back(c);
    return c;
  }
  // Server and client, connected, each with the other's proxies.
  void Relier(TCote& AServeur, TCote& AClient) {
    AServeur = Serveur();
    AClient = Client();
    ASSERT_TRUE(Pomper(
        [&] { return AServeur.Abonne->Connexions == 1 && AClient.Abonne->Connexions == 1; }));
  }

  // Runs the main loop until APredicat holds; false when the loop ran dry
  // for a long while (the real time of a stuck test, never a measure).
  template <class P>
  bool Pomper(P&& APredicat) {
    for (int k = 0; k < 200000 && !APredicat(); ++k) {
      if (FBoucle->TraiterMessage()) continue;
      TServicesApplication::Invoquer(dsiIdle);
      if (!APredicat()) ::usleep(100);
    }
    return APredicat();
  }

  // A raw peer, on a thread of its own (the server waits in its opening
  // call meanwhile): connects a message-mode socket to the pipe, reads the
  // server's opening request, writes AEnvoi when given, then reads until the
  // end of the stream (10 s at most) and closes.
  struct TPairBrut {
    std::thread Fil;
    std::atomic<bool> Fini{false};
    std::vector<uint8_t> Premier;
    bool FinDeFlux = false;
    ~TPairBrut() {
      if (Fil.joinable()) Fil.join();
    }
  };
  static void LancerPairBrut(TPairBrut& APair, std::optional<TypeOctets> AEnvoi) {
    APair.Fil = std::thread([&APair, AEnvoi = std::move(AEnvoi)] {
      sockaddr_un a{};
      a.sun_family = AF_UNIX;
      const std::string LChemin = CheminSocketTube(KNomTube);
      std::memcpy(a.sun_path, LChemin.c_str(), LChemin.size() + 1);
      const int s = ::socket(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0);
      timeval LDelai{10, 0};
      ::setsockopt(s, SOL_SOCKET, SO_RCVTIMEO, &LDelai, sizeof LDelai);
      if (::connect(s, reinterpret_cast<sockaddr*>(&a), sizeof(a)) == 0) {
        std::vector<uint8_t> r(1 << 16);
        const ssize_t n = ::recv(s, r.data(), r.size(), 0);
        r.resize(n > 0 ? static_cast<size_t>(n) : 0);
        APair.Premier = std::move(r);
        if (AEnvoi) {
          (void)!::send(s, AEnvoi->data(), AEnvoi->size(), MSG_NOSIGNAL);
          char c[64];
          APair.FinDeFlux = ::recv(s, c, sizeof c, 0) == 0;
        }
      }
      ::close(s);
      APair.Fini = true;
    });
  }

  // A peer process: a client side whose work runs once connected, then
  // serves until its channel closes. The process is forked before this
  // process starts any thread; it starts when Liberer is called.
  struct TProcessus {
    pid_t Pid = -1;
    int Depart = -1;
    void Liberer() {
      const char c = 1;
      (void)!::write(Depart, &c, 1);
      ::close(Depart);
    }
  };
  TProcessus PairProcessus(std::function<void(TCote&)> ATravail) {
    int t[2];
    EXPECT_EQ(0, ::pipe(t));
    const pid_t p = ::fork();
    if (p != 0) {
      ::close(t[0]);
      return {p, t[1]};
    }
    // The peer never outlives the test, whatever ends it.
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    ::close(t[1]);
    char c;
    if (::read(t[0], &c, 1) != 1) ::_exit(2);
    essai::THorlogeEssai LHorloge;
    TBoucleMessages LBoucle(LHorloge);
    TCote LCote = CreerCote(0, PointClient());
    // Set up before connecting: the other side's calls may arrive while this
    // side still waits for the proxies it asked for.
    ATravail(LCote);
    LCote.Local->SetServiceActif(true);
    while (LCote.Abonne->Connexions == 0 && LCote.Local->GetServiceActif())
      LBoucle.TraiterUnMessage();
    while (LCote.Abonne->Deconnexions == 0 && LCote.Local->GetServiceActif())
      LBoucle.TraiterUnMessage();
    ::_exit(0);
  }

  essai::THorlogeEssai FHorloge;
  std::unique_ptr<TBoucleMessages> FBoucle;
  std::vector<TCote> FCotes;
};

std::string EnTexte(const std::exception_ptr& e) {
  try {
    std::rethrow_exception(e);
  } catch (const Exception& x) {
    return VersUtf8(x.Message());
  } catch (...) {
    return "?";
  }
}

template <class F>
std::string Erreur(F&& AAppel) {
  try {
    AAppel();
  } catch (...) {
    return EnTexte(std::current_exception());
  }
  return "";
}

TEST_F(CanalServiceCommunication,
       BothSidesExchangeProxiesAtOnceWithEqualCallNumbersAndCallEachOther) {
  TCote s = Serveur();
  // Both sides start their numbering at the same point: the two opening
  // requests carry the same call number.
  s.Local->DonneesPartagees()->GetServiceCommunication()->SetDernierNumeroAppel(40);
  TCote c = CreerCote(0, PointClient());
  c.Local->DonneesPartagees()->GetServiceCommunication()->SetDernierNumeroAppel(40);
  c.Local->Demarrer();
  FCotes.push_back(c);
  ASSERT_TRUE(Pomper([&] { return s.Abonne->Connexions == 1 && c.Abonne->Connexions == 1; }));
  EXPECT_TRUE(s.Abonne->Erreurs.empty());
  EXPECT_TRUE(c.Abonne->Erreurs.empty());
  // Each opening call waited once and ended once.
  EXPECT_EQ(1, s.Abonne->Attentes);
  EXPECT_EQ(1, c.Abonne->FinsAttente);

  EXPECT_EQ(1007, c.Pair()->Echo(7));
  EXPECT_EQ(1008, s.Pair()->Echo(8));
  // A -> B -> A: the server calls the client back while the client waits.
  EXPECT_EQ(2 * 1005, c.Pair()->Rappeler(5));
  EXPECT_EQ(2, s.Service->Appels);
  EXPECT_EQ(2, c.Service->Appels);
}

TEST_F(CanalServiceCommunication, TheSessionKeyServesOnlyChannelsThatLoggedIn) {
  TCote s, c;
  Relier(s, c);
  // The fixed key works before any session key; the session key does not.
  EXPECT_EQ(1001, c.Pair()->Echo(1));
  EXPECT_EQ("Clé de chiffrement non définie.", Erreur([&] { c.Pair()->Ajouter(1, u"abc"); }));
  EXPECT_EQ(1, s.Service->Appels);

  TGUID LCle;
  s.Local->GenererCle(LCle);
  c.Local->SetCle(LCle);
  s.Distant()->SetAuthentifie(true);
  EXPECT_EQ(4, c.Pair()->Ajouter(1, u"abc"));

  // A second client knowing the key, whose channel has not logged in, is
  // refused: its channel closes and nothing runs.
  TCote d = Client();
  ASSERT_TRUE(Pomper([&] { return d.Abonne->Connexions == 1; }));
  d.Local->SetCle(LCle);
  const int LAvant = s.Service->Appels;
  EXPECT_EQ("Le canal de communication a été fermé.",
            Erreur([&] { d.Pair()->Ajouter(1, u"abc"); }));
  EXPECT_EQ(LAvant, s.Service->Appels);
  EXPECT_TRUE(Pomper([&] { return s.Abonne->AErreur("Clé de chiffrement non définie."); }));
  // The logged-in channel goes on; forgetting the key stops it.
  EXPECT_EQ(5, c.Pair()->Ajouter(2, u"abc"));
  c.Local->OublierCle();
  EXPECT_EQ("Clé de chiffrement non définie.", Erreur([&] { c.Pair()->Ajouter(1, u"abc"); }));
}

TEST_F(CanalServiceCommunication, ARequestRunsAsTheSupervisorOnlyOnceItsChannelLoggedIn) {
  auto LGestion = Nouveau<TGestionUtilisateurConnecte>();
  TInscriptionExtensions LInscription(IGestionUtilisateurConnecte::IID, LGestion);
  // The server's own work runs as someone else meanwhile.
  TypeContexteUtilisateurConnecte LServeur;
  LServeur.IdentConnexion = 77;
  LServeur.Statut = 2;  // consultation
  LGestion->SetTout(LServeur);
  TCote s, c;
  Relier(s, c);
  EXPECT_EQ(1001, c.Pair()->Echo(1));
  s.Distant()->SetAuthentifie(true);
  EXPECT_EQ(1002, c.Pair()->Echo(2));
  EXPECT_EQ(s.Service->Statuts, (std::vector<uint8_t>{KStatutNonAutorise, KStatutAutoriseModif}));
  TypeContexteUtilisateurConnecte LApres;
  LGestion->GetTout(LApres);
  EXPECT_EQ(LApres, LServeur);
}

// Allows every call it is asked about (a method that declares no right is
// refused before it is asked).
class TAutorisationEssai : public TObjetInterfacable, public virtual IAutorisationInvocation {
 public:
  TS_CLASSE(TAutorisationEssai, TObjetInterfacable)
  TS_INTERFACES(IAutorisationInvocation)
  TAutorisationEssai() : TObjetInterfacable(true) {}
  bool AutoriserInvocation(const TGUID&, IProxyServiceInvocable*, int32_t,
                           const UString&) override {
    ++Demandes;
    return true;
  }
  int Demandes = 0;
};

TEST_F(CanalServiceCommunication, TheAuthorisationHookOfAChannelChecksOnlyItsOwnCalls) {
  TCote s = Serveur();
  TCote c = Client();
  ASSERT_TRUE(Pomper([&] { return s.Abonne->Connexions == 1 && c.Abonne->Connexions == 1; }));
  auto LCanalC = s.Distant();
  TCote d = Client();
  ASSERT_TRUE(Pomper([&] { return s.Abonne->Connexions == 2 && d.Abonne->Connexions == 1; }));
  auto LHook = Nouveau<TAutorisationEssai>();
  LCanalC->SetAutorisationInvocation(IPtr<IAutorisationInvocation>(LHook));
  // Echo declares no right: refused on the channel with a hook, served on the other.
  const std::string LRefus = Erreur([&] { c.Pair()->Echo(1); });
  EXPECT_NE(std::string::npos, LRefus.find("refusé")) << LRefus;
  EXPECT_EQ(1002, d.Pair()->Echo(2));
  EXPECT_EQ(1, s.Service->Appels);
}

// An interlocutor that records the interruptions asked of it.
class TInterlocuteurInterrompu : public TInterlocuteur,
                                 public virtual IInterlocuteurDistantServiceCommunication {
 public:
  TS_CLASSE(TInterlocuteurInterrompu, TInterlocuteur)
  TS_INTERFACES(IInterlocuteurDistantServiceCommunication)
  TInterlocuteurInterrompu() : TInterlocuteur(0) {}
  void InvoquerADistance(const TGUID&, const TGUID&, TypeOctets&, bool, uint32_t, TypeOctets&&,
                         TypeOctets&&, int32_t) override {}
  void InterrompreAppelSynchrone(int32_t ANumeroAppel, const UString& AMessage) override {
    Interruptions.push_back(std::to_string(ANumeroAppel) + " " + VersUtf8(AMessage));
  }
  void SetAuthentifie(bool) override {}
  bool GetAuthentifie() override { return false; }
  TypeCanal GetCanal() override { return 1; }
  std::vector<std::string> Interruptions;
};

TEST_F(CanalServiceCommunication, TheWatchdogCountsTicksModuloTwoToThe32AndInterruptsEachCallOnce) {
  // The clock's milliseconds are 10 short of 2^32: the ticks wrap during the waits.
  FHorloge.Avancer(std::chrono::milliseconds((int64_t{1} << 32) - 10));
  auto i = Nouveau<TInterlocuteurInterrompu>();
  auto LGarde = Nouveau<TTimeoutInterlocuteurServiceCommunication>(30000);
  auto LSansLimite = Nouveau<TTimeoutInterlocuteurServiceCommunication>(0);
  LGarde->DebutAttenteAppelSynchrone(IPtr<IInterlocuteur>(i), 5);
  LSansLimite->DebutAttenteAppelSynchrone(IPtr<IInterlocuteur>(i), 6);
  FHorloge.Avancer(15000ms);
  LGarde->DebutAttenteAppelSynchrone(IPtr<IInterlocuteur>(i), 7);
  struct TEtape {
    std::chrono::milliseconds Avance;
    std::vector<std::string> Attendu;
  } LEtapes[] = {
      {15000ms, {}},                                             // call 5 at exactly the maximum
      {1ms, {"5 La durée d'exécution maximale est dépassée."}},  // one past it
      {10000ms, {"5 La durée d'exécution maximale est dépassée."}},  // once only
      {5001ms,
       {"5 La durée d'exécution maximale est dépassée.",  // then call 7
        "7 La durée d'exécution maximale est dépassée."}},
  };
  for (const TEtape& e : LEtapes) {
    FHorloge.Avancer(e.Avance);
    LGarde->Verifier();
    LSansLimite->Verifier();
    EXPECT_EQ(e.Attendu, i->Interruptions);
  }
  // The end of a wait removes its entry only.
  LGarde->FinAttenteAppelSynchrone(IPtr<IInterlocuteur>(i), 5);
  ASSERT_EQ(1u, LGarde->AppelsEnCours().size());
  EXPECT_EQ(7, LGarde->AppelsEnCours()[0].NumeroAppel);
  LGarde->FinAttenteAppelSynchrone(IPtr<IInterlocuteur>(i), 7);
  LSansLimite->FinAttenteAppelSynchrone(IPtr<IInterlocuteur>(i), 6);
  EXPECT_TRUE(LGarde->AppelsEnCours().empty());
}

// Runs openssl enc on AEntree with the key's bytes and a zero vector.
std::vector<uint8_t> OpensslEnc(const std::string& ADossier, const std::vector<uint8_t>& AEntree,
                                const TGUID& ACle, bool ADechiffrer) {
  const std::string e = ADossier + "/entree", s = ADossier + "/sortie";
  std::ofstream(e, std::ios::binary)
      .write(reinterpret_cast<const char*>(AEntree.data()),
             static_cast<std::streamsize>(AEntree.size()));
  std::string LCle;
  for (uint8_t o : ACle.Octets()) {
    char h[3];
    std::snprintf(h, sizeof h, "%02x", o);
    LCle += h;
  }
  const pid_t p = ::fork();
  if (p == 0) {
    ::execlp("openssl", "openssl", "enc", ADechiffrer ? "-d" : "-e", "-aes-128-cbc", "-K",
             LCle.c_str(), "-iv", "00000000000000000000000000000000", "-in", e.c_str(), "-out",
             s.c_str(), static_cast<char*>(nullptr));
    ::_exit(127);
  }
  int LEtat = 0;
  ::waitpid(p, &LEtat, 0);
  EXPECT_TRUE(WIFEXITED(LEtat) && WEXITSTATUS(LEtat) == 0);
  std::ifstream f(s, std::ios::binary);
  return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

int32_t Entier(const std::vector<uint8_t>& m, size_t p) {
  int32_t v;
  std::memcpy(&v, m.data() + p, 4);
  return v;
}

TEST_F(CanalServiceCommunication, TheOpeningRequestIsTheFixedKeyOfTheKeyStoreOverTheRemoteRequest) {
  const TGUID LCle = TGUID::Depuis("{00112233-4455-6677-8899-AABBCCDDEEFF}");
  {
    TRegistry r(HKEY_LOCAL_MACHINE);
    ASSERT_TRUE(r.OpenKey(CKeyReglagesCanal, true));
    r.WriteString(CValeurCleFixeCanal, LCle.VersTexte());
  }
  ASSERT_EQ(LCle, CleFixeCanal());
  TCote s = Serveur();
  TPairBrut b;
  LancerPairBrut(b, std::nullopt);
  ASSERT_TRUE(Pomper([&] { return b.Fini.load(); }));
  const std::vector<uint8_t> m = b.Premier;
  ASSERT_GE(m.size(), KTailleEnteteMessageCanal);
  EXPECT_EQ(3, Entier(m, 0));
  EXPECT_EQ(static_cast<int32_t>(KAutorisationCleFixe), Entier(m, 4));
  EXPECT_NE(0, Entier(m, 8));
  ASSERT_EQ(m.size() - KTailleEnteteMessageCanal, static_cast<size_t>(Entier(m, 12)));
  EXPECT_EQ(0, m[16]);
  EXPECT_EQ(KIdentifiantInterlocuteursServiceCommunication, TGUID::DepuisOctets(m.data() + 17));
  EXPECT_EQ((std::vector<uint8_t>{0, 0, 0}), std::vector<uint8_t>(m.begin() + 33, m.begin() + 36));

  const std::vector<uint8_t> LCorps(m.begin() + 36, m.end());
  const std::vector<uint8_t> LClair = OpensslEnc(Chemin(), LCorps, LCle, true);
  const TypeRequeteDistante r = DecoderRequete(LClair);
  EXPECT_EQ(KIdentifiantListeProxiesPropre, r.IdentifiantListe);
  EXPECT_EQ(IServiceGestionProxies::IID, r.GuidService);
  EXPECT_EQ(LCorps, OpensslEnc(Chemin(), LClair, LCle, false));
}

// What a hostile peer writes: each closes its channel with a message and runs nothing.
TEST_F(CanalServiceCommunication, MalformedMessagesCloseTheChannelAndRunNothing) {
  TChiffreurAES128 LFixe(CleFixeCanal(), CRYPT_MODE_CBC);
  TCote s = Serveur();
  // A request of the test service, well formed, encrypted as asked.
  const TypeOctets LRequete =
      EncoderRequete(KIdentifiantListeProxiesPropre, IServiceEssaiCanal::IID, 4, {}, {});
  const TypeOctets LChiffree = LFixe.Chiffrer(LRequete);
  const auto Message = [&](int32_t AGenre, int32_t F, int32_t N, uint8_t R,
                           const TypeOctets& ACorps) {
    TypeOctets m = EncoderMessageCanal(F, 9, false, TGUID(), ACorps);
    std::memcpy(m.data(), &AGenre, 4);
    std::memcpy(m.data() + 12, &N, 4);
    m[16] = R;
    return m;
  };
  const auto Tronque = [](TypeOctets m, size_t ATaille) {
    m.resize(ATaille);
    return m;
  };
  const auto n = static_cast<int32_t>(LChiffree.size());
  const int32_t K = KAutorisationCleFixe;
  struct TCas {
    const char* Nom;
    TypeOctets Message;
    const char* Erreur;  // empty: the cipher's own message
  } LCas[] = {
      {"genre 4", Message(4, K, n, 0, LChiffree), "Les données reçues ont un format incorrect"},
      {"N plus grand que la trame", Message(3, K, n + 1, 0, LChiffree),
       "Les données reçues ont un format incorrect"},
      {"N negatif", Message(3, K, -1, 0, LChiffree), "Les données reçues ont un format incorrect"},
      {"N plus petit", Message(3, K, n - 16, 0, LChiffree),
       "Les données reçues ont un format incorrect"},
      {"drapeau 2", Message(3, K, n, 2, LChiffree), "Les données reçues ont un format incorrect"},
      {"entete tronquee", Tronque(Message(3, K, 0, 0, {}), 20),
       "Les données reçues ont un format incorrect"},
      {"corps non multiple de 16", Message(3, K, 5, 0, TypeOctets(5, 7)), ""},
      {"rembourrage faux", Message(3, K, 16, 0, TypeOctets(16, 0x55)), ""},
      {"requete trop courte", Message(3, K, 16, 0, LFixe.Chiffrer(TypeOctets(10, 1))),
       "La requête provenant du processus distant a un format incorrect"},
      {"cle de session absente", Message(3, 0, n, 0, LChiffree), "Clé de chiffrement non définie."},
  };
  for (const TCas& c : LCas) {
    SCOPED_TRACE(c.Nom);
    s.Abonne->Erreurs.clear();
    TPairBrut b;
    LancerPairBrut(b, c.Message);
    ASSERT_TRUE(Pomper([&] { return b.Fini.load(); }));
    EXPECT_FALSE(b.Premier.empty());  // the server's opening request
    EXPECT_TRUE(b.FinDeFlux);
    ASSERT_TRUE(Pomper([&] {
      return s.Local->GetInterlocuteursDistants().empty() && !s.Abonne->Erreurs.empty();
    }));
    if (*c.Erreur) {
      EXPECT_TRUE(s.Abonne->AErreur(c.Erreur)) << s.Abonne->Erreurs[0];
    }
    EXPECT_EQ(0, s.Service->Appels);
  }
}

TEST_F(CanalServiceCommunication, ANegotiatedCloseEndsTheChannelOnBothSides) {
  TCote s, c;
  Relier(s, c);
  auto LFermer = Supports<INotificationEssaiCanal>(
      c.Distant()->GetListeProxies()->ServiceOuProxy(INotificationEssaiCanal::IID));
  ASSERT_TRUE(LFermer);
  LFermer->Fermer();
  // Each side closes on its own (the sender once the request is written, the
  // receiver once it is served), whichever sees the end of the stream first.
  ASSERT_TRUE(Pomper([&] {
    return s.Local->GetInterlocuteursDistants().empty() &&
           c.Local->GetInterlocuteursDistants().empty();
  }));
  EXPECT_EQ(1, s.Service->Appels);  // served before the close
  EXPECT_EQ(1, s.Abonne->Deconnexions);
  EXPECT_EQ(1, c.Abonne->Deconnexions);
}

TEST_F(CanalServiceCommunication, InterruptionsEndOnlyTheCallTheyName) {
  TCote s, c;
  Relier(s, c);
  // No call waits with that number: nothing happens.
  c.Distant()->InterrompreAppelSynchrone(12345, u"rien");
  EXPECT_EQ(1003, c.Pair()->Echo(3));
  int32_t LNumero = 0;
  c.Abonne->SurDebut = [&](const IPtr<IInterlocuteur>&, int32_t n) { LNumero = n; };
  // While the client waits for Patienter, its call is interrupted.
  s.Service->SurPatienter = [&] {
    const int LFins = c.Abonne->FinsAttente;
    c.Distant()->InterrompreAppelSynchrone(LNumero + 1, u"autre");
    c.Distant()->InterrompreAppelSynchrone(LNumero, u"arrêt demandé");
    Pomper([&] { return c.Abonne->FinsAttente > LFins; });
  };
  bool LAbandon = false;
  try {
    c.Pair()->Patienter();
  } catch (const EAbort& e) {
    LAbandon = true;
    EXPECT_EQ(u"arrêt demandé", e.Message());
  }
  EXPECT_TRUE(LAbandon);
  // The late reply is dropped; the channel goes on.
  EXPECT_EQ(1004, c.Pair()->Echo(4));
}

TEST_F(CanalServiceCommunication, TheWatchdogInterruptsACallPastTheMaximumOnce) {
  TCote s, c;
  Relier(s, c);
  auto LGarde = Nouveau<TTimeoutInterlocuteurServiceCommunication>(30000);
  c.Abonne->SurDebut = [&](const IPtr<IInterlocuteur>& i, int32_t n) {
    LGarde->DebutAttenteAppelSynchrone(i, n);
  };
  struct TRelaisFin : public TAbonneCanal {
    IGestionAttenteMaxInterlocuteurServiceCommunication* Garde = nullptr;
    void SurFinAttenteAppelSynchrone(const IPtr<IInterlocuteur>& i, int32_t n) override {
      TAbonneCanal::SurFinAttenteAppelSynchrone(i, n);
      Garde->FinAttenteAppelSynchrone(i, n);
    }
  };
  auto LFin = Nouveau<TRelaisFin>();
  LFin->Garde = LGarde.get();
  c.Local->GetAbonnes()->Abonner(IPtr<IAbonneInterlocuteurServiceCommunication>(LFin));
  s.Service->SurPatienter = [&] {
    // Exactly the maximum is not past it.
    FHorloge.Avancer(30000ms);
    for (int k = 0; k < 5; ++k) TServicesApplication::Invoquer(dsiIdle);
    EXPECT_FALSE(LGarde->AppelsEnCours().at(0).InterruptionDemandee);
    FHorloge.Avancer(1ms);
    Pomper([&] { return LFin->FinsAttente == 1; });
  };
  EXPECT_EQ("La durée d'exécution maximale est dépassée.", Erreur([&] { c.Pair()->Patienter(); }));
  EXPECT_TRUE(LGarde->AppelsEnCours().empty());
  EXPECT_EQ(1005, c.Pair()->Echo(5));
}

TEST_F(CanalServiceCommunication, AnAsynchronousCallOfTheLocalInterlocutorReachesEveryPeerAlike) {
  TCote s = Serveur();
  std::vector<TCote> LClients;
  for (int k = 0; k < 3; ++k) {
    LClients.push_back(Client());
    ASSERT_TRUE(Pomper(
        [&] { return s.Abonne->Connexions == k + 1 && LClients.back().Abonne->Connexions == 1; }));
  }
  auto LProxy = Nouveau<TProxyGeneriqueServiceInvocable>(TServiceEssaiCanal::InfoNotifications(),
                                                         true, KTousTypesDeClient);
  LProxy->SetInvocateurService(Nouveau<TNetInvocateurService>(
      IPtr<IInterlocuteur>(s.Local), KTypeAnnonce, KIdentifiantListeProxiesPropre));
  Supports<INotificationEssaiCanal>(IPtr<IProxyServiceInvocable>(LProxy))->Noter(7, u"sept élèves");
  ASSERT_TRUE(Pomper([&] {
    for (auto& c : LClients)
      if (c.Service->Notes.empty()) return false;
    return true;
  }));
  for (auto& c : LClients) EXPECT_EQ(std::vector<std::string>{"7 sept élèves"}, c.Service->Notes);
  // A synchronous call through the local interlocutor sends nothing.
  TypeOctets LReponse{1};
  s.Local->InvoquerADistance(KIdentifiantListeProxiesPropre, IServiceEssaiCanal::IID, LReponse,
                             false, KAutorisationCleFixe, {}, {}, 4);
  EXPECT_TRUE(LReponse.empty());
}

TEST_F(CanalServiceCommunication, APeerProcessKilledDuringACallEndsItWithTheChannelClosed) {
  TProcessus p = PairProcessus([](TCote& c) { c.Service->SurPatienter = [] { ::pause(); }; });
  TCote s = Serveur();
  p.Liberer();
  ASSERT_TRUE(Pomper([&] { return s.Abonne->Connexions == 1; }));
  EXPECT_EQ(1009, s.Pair()->Echo(9));
  s.Abonne->SurDebut = [&](const IPtr<IInterlocuteur>&, int32_t) { ::kill(p.Pid, SIGKILL); };
  EXPECT_EQ("Le canal de communication a été fermé.", Erreur([&] { s.Pair()->Patienter(); }));
  int LEtat = 0;
  ::waitpid(p.Pid, &LEtat, 0);
  EXPECT_TRUE(s.Local->GetInterlocuteursDistants().empty());
  EXPECT_EQ(1, s.Abonne->Deconnexions);
}

TEST_F(CanalServiceCommunication, TheWatchdogEndsACallThatAPeerProcessNeverAnswers) {
  // A caught signal ends pause(): the peer must still never answer.
  TProcessus p = PairProcessus([](TCote& c) {
    c.Service->SurPatienter = [] {
      for (;;) ::pause();
    };
  });
  TCote s = Serveur();
  p.Liberer();
  ASSERT_TRUE(Pomper([&] { return s.Abonne->Connexions == 1; }));
  auto LGarde = Nouveau<TTimeoutInterlocuteurServiceCommunication>(30000);
  s.Abonne->SurDebut = [&](const IPtr<IInterlocuteur>& i, int32_t n) {
    LGarde->DebutAttenteAppelSynchrone(i, n);
    FHorloge.Avancer(30001ms);
  };
  EXPECT_EQ("La durée d'exécution maximale est dépassée.", Erreur([&] { s.Pair()->Patienter(); }));
  ::kill(p.Pid, SIGKILL);
  int LEtat = 0;
  ::waitpid(p.Pid, &LEtat, 0);
}

}  // namespace
}  // namespace test_interlocuteur_service_communication
}  // namespace tessaron
