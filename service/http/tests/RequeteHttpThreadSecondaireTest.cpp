// HTTP requests on a secondary thread: the answer or the error reaches the
// handler on an idle pass once the thread has finished, the service leaves
// the main-loop services then, and stopping the services waits for a running
// request and drops its result.
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

#include "database/BaseXi.h"
#include "database/NetBase.h"
#include "essais/ServeurHttpEssai.h"
#include "foundation/noyau/Exceptions.h"
#include "foundation/services/InvocateurMultiple.h"
#include "service/http/RequeteHttpThreadSecondaire.h"
#include "service/http/RequeteHttpThreadSecondaireBaseXi.h"

namespace tessaron {
namespace test_requete_http_thread {
namespace {

using essai::TServeurHttpEssai;

// Keeps what the last delivery brought and counts the deliveries, so that a test can tell none,
// one and several apart.
class TServiceEssai : public TServiceRequeteHttpThreadSecondaire {
 public:
  TS_CLASSE(TServiceEssai, TServiceRequeteHttpThreadSecondaire)
  int Livraisons = 0;
  std::string Reponse;
  UString TypeMime;
  UString Erreur;

 protected:
  void Traiter(const std::vector<uint8_t>& AReponse, const UString& ATypeMime,
               std::exception_ptr AException) override {
    ++Livraisons;
    Reponse.assign(AReponse.begin(), AReponse.end());
    TypeMime = ATypeMime;
    // A null exception pointer means success and gives an empty text. The field is rewritten at
    // each delivery, so no old error remains.
    Erreur = AException ? MessageDe(AException) : UString();
  }
};

// The path and the query are fixed because the first test compares them with the request target
// the server received.
UString Url(const TServeurHttpEssai& AServeur) {
  return u"http://127.0.0.1:" + DepuisUtf8(std::to_string(AServeur.Port())) + u"/rapport?x=1";
}

// Runs idle passes until the service has delivered (or a few seconds passed).
void AttendreLivraison(TServiceEssai& AService) {
  // 500 passes with pauses of 10 ms make about five seconds. Running out of time is not reported
  // here, so the callers check Livraisons afterwards.
  for (int i = 0; i < 500 && AService.Livraisons == 0; ++i) {
    // Traiter runs inside this call, on the test's own thread, which is why the fields of the
    // service are read without a lock.
    TServicesApplication::Invoquer(dsiIdle);
    if (AService.Livraisons == 0) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
}

struct CasReponse {
  int Statut;
  const char* Texte;
  const char16_t* Erreur;
};

TEST(RequeteHttpThreadSecondaire, ReponseOuErreurLivreesSurLeFilPrincipal) {
  // An HTTP error status still delivers the body and the MIME type; the reason phrase of the
  // status arrives beside them as the error message.
  for (const CasReponse& c :
       {CasReponse{200, "OK", u""}, CasReponse{404, "Not Found", u"Not Found"},
        CasReponse{500, "Internal Server Error", u"Internal Server Error"}}) {
    // The lambda refers to c, which is valid because the server is destroyed at the end of the
    // same loop turn.
    TServeurHttpEssai LServeur([&](const essai::TRequeteHttpRecue&) {
      return TServeurHttpEssai::Reponse(c.Statut, c.Texte, "corps",
                                        {"Content-Type: application/xml"});
    });
    IPtr<TServiceEssai> s = Nouveau<TServiceEssai>();
    // The service takes ownership of the thread object, which must be in place before Demarrer.
    s->SetThread(std::make_unique<TThreadRequeteHttp>(Url(LServeur),
                                                      std::vector<uint8_t>{'<', 'a', '/', '>'},
                                                      u"Content-Type: application/xml", u"POST"));
    s->Demarrer();
    EXPECT_TRUE(s->GetServiceActif());
    AttendreLivraison(*s);
    EXPECT_EQ(s->Livraisons, 1) << c.Statut;
    EXPECT_EQ(s->Reponse, "corps") << c.Statut;
    EXPECT_EQ(s->TypeMime, u"application/xml") << c.Statut;
    EXPECT_EQ(s->Erreur, UString(c.Erreur)) << c.Statut;
    // Collected: out of the services, thread gone; a further pass does nothing.
    EXPECT_FALSE(s->GetServiceActif());
    // Enlever returns false when the service is no longer registered, so this confirms that
    // delivery already took it out.
    EXPECT_FALSE(TServicesApplication::Enlever(IPtr<IServiceCorva>(s.get())));
    TServicesApplication::Invoquer(dsiIdle);
    EXPECT_EQ(s->Livraisons, 1);

    // Asserted, not just expected, because the next line reads the first element. A count of one
    // also excludes a silent resend.
    ASSERT_EQ(LServeur.Requetes().size(), 1u);
    const auto r = LServeur.Requetes()[0];
    EXPECT_EQ(r.Methode, "POST");
    EXPECT_EQ(r.Cible, "/rapport?x=1");
    EXPECT_EQ(r.Version, "HTTP/1.1");
    EXPECT_EQ(r.Entete("Content-Type"), "application/xml");
    EXPECT_EQ(r.Corps, "<a/>");
  }
}

TEST(RequeteHttpThreadSecondaire, ServeurInjoignableLivreUneErreur) {
  uint16_t LPort;
  {
    // The server lives only long enough to obtain a port number; once it is destroyed nothing
    // listens there and the connection fails.
    TServeurHttpEssai LFerme([](const essai::TRequeteHttpRecue&) { return std::string(); });
    LPort = LFerme.Port();
  }
  IPtr<TServiceEssai> s = Nouveau<TServiceEssai>();
  s->SetThread(
      std::make_unique<TThreadRequeteHttp>(u"http://127.0.0.1:" + DepuisUtf8(std::to_string(LPort)),
                                           std::vector<uint8_t>{}, u"", u"POST"));
  s->Demarrer();
  AttendreLivraison(*s);
  EXPECT_EQ(s->Livraisons, 1);
  // Only the presence of a message is checked, as its wording depends on the system.
  EXPECT_FALSE(s->Erreur.empty());
}

TEST(RequeteHttpThreadSecondaire, ArreterLesServicesAttendLaRequeteEtNeLivreRien) {
  TServeurHttpEssai LServeur(
      [](const essai::TRequeteHttpRecue&) { return TServeurHttpEssai::KSansReponse; });
  IPtr<TServiceEssai> s = Nouveau<TServiceEssai>();
  TypeTimeOutsRequeteHttp LCourts;
  // Stopping waits for the running request, so these short limits bound the duration of the test
  // as well.
  LCourts.Envoi = 300;
  LCourts.Reception = 300;
  s->SetThread(std::make_unique<TThreadRequeteHttp>(Url(LServeur), std::vector<uint8_t>{}, u"",
                                                    u"GET", LCourts));
  s->Demarrer();
  TServicesApplication::Invoquer(dsiIdle);  // still running: nothing delivered
  EXPECT_EQ(s->Livraisons, 0);
  TServicesApplication::Arreter();  // waits for the request's own time limit
  EXPECT_FALSE(s->GetServiceActif());
  // The request has ended by now, so an idle pass would deliver its result if stopping had not
  // dropped it.
  TServicesApplication::Invoquer(dsiIdle);
  EXPECT_EQ(s->Livraisons, 0);
  // The return value is ignored: the service must be absent from the shared list for the following
  // tests, whether or not it was still there.
  TServicesApplication::Enlever(IPtr<IServiceCorva>(s.get()));
}

// With no limit on sending and receiving, the whole request's limit still
// ends a request that the server never answers.
TEST(RequeteHttpThreadSecondaire, LeDelaiTotalBorneUneRequeteSansReponse) {
  TServeurHttpEssai LServeur(
      [](const essai::TRequeteHttpRecue&) { return TServeurHttpEssai::KSansReponse; });
  IPtr<TServiceEssai> s = Nouveau<TServiceEssai>();
  TypeTimeOutsRequeteHttp LSansInactivite;
  // Zero means no limit, which leaves Total as the only thing able to end this request.
  LSansInactivite.Envoi = 0;
  LSansInactivite.Reception = 0;
  LSansInactivite.Total = 300;
  s->SetThread(std::make_unique<TThreadRequeteHttp>(Url(LServeur), std::vector<uint8_t>{}, u"",
                                                    u"GET", LSansInactivite));
  s->Demarrer();
  // Unlike a stop of the services, a request ended by its time limit is delivered, once and with
  // an error.
  AttendreLivraison(*s);
  EXPECT_EQ(s->Livraisons, 1);
  EXPECT_FALSE(s->Erreur.empty());
}

class TBaseEssai : public TBaseXi {
 public:
  TS_CLASSE(TBaseEssai, TBaseXi)
  TBaseEssai() : TBaseXi(0) {}
  void CreerTables() override {}

 protected:
  // The protected destructor rules out a local variable and a plain delete; the test below
  // destroys its bases through Detruire.
  ~TBaseEssai() override = default;
};

class TServiceBaseEssai : public TServiceRequeteHttpThreadSecondaireBaseXi {
 public:
  TS_CLASSE(TServiceBaseEssai, TServiceRequeteHttpThreadSecondaireBaseXi)
  using TServiceRequeteHttpThreadSecondaireBaseXi::TServiceRequeteHttpThreadSecondaireBaseXi;
  int Livraisons = 0;
  TBaseXi* BaseALaLivraison = nullptr;

 protected:
  void Traiter(const std::vector<uint8_t>&, const UString&, std::exception_ptr) override {
    ++Livraisons;
    // The base is read at the moment of delivery, because a notification may have detached it
    // since the service was created.
    BaseALaLivraison = GetBase();
  }
};

// Holds plain pointers without owning them. They stay valid because the service announces its own
// destruction, upon which its entry is removed.
class TDetenteurEssai : public IDetenteurRequetesHttpBaseXi {
 public:
  void RequeteCreee(TServiceRequeteHttpThreadSecondaireBaseXi* r) override {
    Requetes.push_back(r);
  }
  void RequeteDetruite(TServiceRequeteHttpThreadSecondaireBaseXi* r) override {
    std::erase(Requetes, r);
  }
  std::vector<TServiceRequeteHttpThreadSecondaireBaseXi*> Requetes;
};

// The answer is held back until the notifications have been sent, so the
// handler runs after them.
TEST(RequeteHttpThreadSecondaireBaseXi,
     LaFermetureDeSaBaseAvantLaReponseLaisseLeTraitementSansBase) {
  // unique_ptr needs this deleter because the bases are created outside reference counting and
  // have no accessible destructor.
  const auto LDetruire = [](TBaseEssai* b) { b->Detruire(); };
  const std::unique_ptr<TBaseEssai, decltype(LDetruire)> LBase(CreerNonCompte<TBaseEssai>(),
                                                               LDetruire);
  const std::unique_ptr<TBaseEssai, decltype(LDetruire)> LAutre(CreerNonCompte<TBaseEssai>(),
                                                                LDetruire);
  struct TCas {
    const char* Nom;
    TBaseXi* Base;
    TypeOperationOuverture Operation;
    bool BaseGardee;
  };
  // Only the notification sent after the closing of the service's own base detaches it. The one
  // sent before closing leaves the base in place, and so does the closing of another base.
  const TCas LCas[] = {
      {"sa base fermée", LBase.get(), cNotifApresFermeture, false},
      {"sa base avant fermeture", LBase.get(), cNotifAvantFermeture, true},
      {"une autre base fermée", LAutre.get(), cNotifApresFermeture, true},
  };
  for (const TCas& c : LCas) {
    // The mutex, the condition and the flag are declared before the server, whose handler uses
    // them by reference, so they are destroyed after it.
    std::mutex m;
    std::condition_variable cv;
    bool LRepondre = false;
    TServeurHttpEssai LServeur([&](const essai::TRequeteHttpRecue&) {
      std::unique_lock l(m);
      // The predicate covers both orders: if the flag is set before the handler gets here, wait
      // returns at once instead of missing the notification. It also absorbs spurious wakeups.
      cv.wait(l, [&] { return LRepondre; });
      return TServeurHttpEssai::Reponse(200, "OK", "corps", {});
    });
    // The manager and the holder must outlive the service, which is released in the inner block
    // and informs the holder then.
    TGestionnaireInvocateursMultiples LGestionnaire;
    TDetenteurEssai LDetenteur;
    {
      IPtr<TServiceBaseEssai> s =
          Nouveau<TServiceBaseEssai>(LBase.get(), &LGestionnaire, &LDetenteur);
      // The service registers with its holder on construction, before it has a thread or is
      // started.
      ASSERT_EQ(LDetenteur.Requetes.size(), 1u);
      s->SetThread(
          std::make_unique<TThreadRequeteHttp>(Url(LServeur), std::vector<uint8_t>{}, u"", u"GET"));
      s->Demarrer();
      // The notification goes out while the flag is still false, so the request cannot have
      // completed and the delivery necessarily comes later.
      LGestionnaire.GetInvocateurMultipleType<TNotifOpenCloseBaseXi>()->GetInvocateur()(
          c.Base, c.Operation);
      {
        // The flag changes under the mutex the handler waits with; otherwise the change could fall
        // between its test and its sleep, and the wakeup would be lost.
        std::lock_guard l(m);
        LRepondre = true;
      }
      cv.notify_all();
      // Same bounded wait as AttendreLivraison, whose parameter type does not accept this service.
      for (int i = 0; i < 500 && s->Livraisons == 0; ++i) {
        TServicesApplication::Invoquer(dsiIdle);
        if (s->Livraisons == 0) std::this_thread::sleep_for(std::chrono::milliseconds(10));
      }
      EXPECT_EQ(s->Livraisons, 1) << c.Nom;
      // A detached service still delivers its answer: the handler runs once in each case, and must
      // be ready for GetBase to return null.
      EXPECT_EQ(s->BaseALaLivraison, c.BaseGardee ? LBase.get() : nullptr) << c.Nom;
    }
    // Destroyed: told to the holder, unsubscribed (a later notification
    // reaches nobody).
    EXPECT_TRUE(LDetenteur.Requetes.empty()) << c.Nom;
    // Sent for the very base the service was tied to, so a subscription left behind would call
    // into a destroyed object.
    LGestionnaire.GetInvocateurMultipleType<TNotifOpenCloseBaseXi>()->GetInvocateur()(
        LBase.get(), cNotifApresFermeture);
  }
}

}  // namespace
}  // namespace test_requete_http_thread
}  // namespace tessaron
