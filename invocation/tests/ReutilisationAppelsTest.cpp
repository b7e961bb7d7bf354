// The call workspaces and byte buffers that proxies and interlocutors keep
// from one call to the next: a call made while serving a call, calls from two
// threads served by one proxy, a call after one that raised, and values of
// one call never reaching the next.
#include <gtest/gtest.h>

#include <string>
#include <thread>

#include "essais/InterlocuteurBoucle.h"
#include "foundation/serialisation/Resultat.h"
#include "invocation/ImplServiceGestionProxies.h"
#include "invocation/NetInvocateurService.h"
#include "invocation/ProxyGeneriqueServiceInvocable.h"
#include "invocation/ReserveOctets.h"
#include "invocation/tests/ServicesEssaiInvocation.h"

namespace tessaron {
// Names of this file apart from those of the other tests of the folder.
namespace essai_reutilisation {
namespace {

// Calculer appends to its out text (a stale value would show) and, while
// AFacteur is above 0, calls itself again through FRappel (the calling side
// of a proxy) before it reads its own arguments once more.
class TServiceReentrant : public TServiceInvocable, public virtual IServiceCalculEssai {
 public:
  TS_CLASSE(TServiceReentrant, TServiceInvocable)
  TS_INTERFACES(IServiceCalculEssai)
  using TServiceInvocable::TServiceInvocable;
  int64_t Calculer(const UString& ANom, int32_t& ACompteur, UString& ATexte,
                   int32_t AFacteur) override {
    UString LInterieur;
    if (AFacteur > 0 && FRappel) {
      int32_t LCompteur = ACompteur * 10;
      FRappel->Calculer(ANom + u"<", LCompteur, LInterieur, AFacteur - 1);
      LInterieur += u"#" + U(std::to_string(LCompteur));
    }
    ATexte += ANom + u"/" + U(std::to_string(ACompteur)) + u"[" + LInterieur + u"]";
    ACompteur += 1;
    return int64_t{AFacteur} * 1000 + static_cast<int64_t>(ANom.size());
  }
  void Doubler(std::span<int32_t> AValeurs, std::span<UString> ANoms) override {
    for (auto& v : AValeurs) v *= 2;
    for (auto& n : ANoms) n += n;
  }
  void Echouer(const UString& AMessage, int32_t AGenre) override {
    if (AGenre == 0) throw EExceptionSerialisable(AMessage);
    throw EConvertError(AMessage);
  }
  std::vector<UString> Lister(const std::vector<uint32_t>& ANumeros) override {
    std::vector<UString> r;
    for (uint32_t n : ANumeros) r.push_back(U(std::to_string(n)));
    return r;
  }
  IServiceCalculEssai* FRappel = nullptr;

 protected:
  void DeclarerProxies() override {
    RecenserProxy(Nouveau<TProxyGeneriqueServiceInvocable>(
        InfoServiceInvocable<IServiceCalculEssai>(), false, KTousTypesDeClient));
  }
};

// A server and a client joined back to back, the client holding the server's
// proxies; AServeur, when given, serves instead of a new interlocutor.
struct TPaire {
  explicit TPaire(IPtr<TInterlocuteurBoucle> AServeur = nullptr)
      : Serveur(AServeur ? AServeur : Nouveau<TInterlocuteurBoucle>(0)),
        Client(Nouveau<TInterlocuteurBoucle>(KTypeDeClientNotification)) {
    Serveur->Relier(Client.get());
    Client->Relier(Serveur.get());
    RecupererProxiesDistants(&Recus,
                             Nouveau<TNetInvocateurService>(Client, KTypeDeClientNotification,
                                                            KIdentifiantListeProxiesPropre),
                             nullptr);
    Calcul = Recus.GetService<IServiceCalculEssai>();
  }
  ~TPaire() {
    Calcul = nullptr;
    Recus.Vider();  // the proxies hold the invoker, which holds the client
  }
  IPtr<TInterlocuteurBoucle> Serveur, Client;
  TListeProxiesServicesInvocables Recus;
  IPtr<IServiceCalculEssai> Calcul;
};

IPtr<TInterlocuteurBoucle> ServeurAvecService(TServiceReentrant** AService) {
  auto LServeur = Nouveau<TInterlocuteurBoucle>(0);
  Nouveau<TServiceGestionProxies>(LServeur->GetListeProxies(),
                                  LServeur->GetGestionnaireInvocateursMultiples());
  IPtr<TServiceReentrant> LService = Nouveau<TServiceReentrant>(LServeur->GetListeProxies());
  if (AService) *AService = LService.get();  // kept alive by its proxy in the server's list
  return LServeur;
}

struct TCasAppel {
  const char16_t* Nom;
  int32_t Compteur;
  int32_t Facteur;
  int64_t Resultat;
  int32_t CompteurApres;
  const char16_t* Texte;
};

TEST(ReutilisationAppels, AppelsSuccessifsNeGardentRienDuPrecedent) {
  TPaire p(ServeurAvecService(nullptr));
  ASSERT_TRUE(p.Calcul);
  // Longer, shorter, empty and non-ASCII texts one after the other: each
  // call sees only its own values (the out text starts empty every time).
  const TCasAppel LCas[] = {
      {u"mathématiques", 4, 2, 2013, 5, u"mathématiques/4[]"},
      {u"eps", 0, 1, 1003, 1, u"eps/0[]"},
      {u"", -3, 0, 0, -2, u"/-3[]"},
      {u"mathématiques", 4, 2, 2013, 5, u"mathématiques/4[]"},
  };
  for (int LTour = 0; LTour < 2; ++LTour)
    for (const auto& c : LCas) {
      SCOPED_TRACE(std::to_string(LTour) + " " + VersUtf8(c.Nom));
      int32_t LCompteur = c.Compteur;
      UString LTexte = u"ancien";  // an out parameter's value never travels
      EXPECT_EQ(p.Calcul->Calculer(c.Nom, LCompteur, LTexte, c.Facteur), c.Resultat);
      EXPECT_EQ(LCompteur, c.CompteurApres);
      EXPECT_EQ(LTexte, c.Texte);
    }
  // A call larger than the buffers kept, between two small ones.
  for (size_t LTaille : {size_t{3}, size_t{70000}, size_t{3}}) {
    const UString LNom(LTaille, u'é');
    int32_t LCompteur = 0;
    UString LTexte;
    EXPECT_EQ(p.Calcul->Calculer(LNom, LCompteur, LTexte, 0), static_cast<int64_t>(LTaille));
    EXPECT_EQ(LTexte, LNom + u"/0[]");
  }
  // Open arrays (holders rebuilt at every call) of other sizes in turn.
  for (int n : {3, 1, 5}) {
    std::vector<int32_t> LValeurs(static_cast<size_t>(n), 7);
    std::vector<UString> LNoms(static_cast<size_t>(n), u"é");
    p.Calcul->Doubler(LValeurs, LNoms);
    EXPECT_EQ(LValeurs, std::vector<int32_t>(static_cast<size_t>(n), 14));
    EXPECT_EQ(LNoms, std::vector<UString>(static_cast<size_t>(n), u"éé"));
  }
}

TEST(ReutilisationAppels, AppelFaitEnServantUnAppel) {
  // While it serves, the service calls itself through the client's proxy:
  // the same method of both proxies is in progress at every level.
  TServiceReentrant* LService = nullptr;
  TPaire p(ServeurAvecService(&LService));
  LService->FRappel = p.Calcul.get();
  for (int LTour = 0; LTour < 3; ++LTour) {
    int32_t LCompteur = 2;
    UString LTexte;
    EXPECT_EQ(p.Calcul->Calculer(u"élève", LCompteur, LTexte, 2), 2005);
    EXPECT_EQ(LCompteur, 3);
    // Each level read its own arguments back after the level below returned.
    EXPECT_EQ(LTexte, u"élève/2[élève</20[élève<</200[]#201]#21]");
  }
  LService->FRappel = nullptr;
}

TEST(ReutilisationAppels, AppelApresUnAppelQuiAEchoue) {
  TPaire p(ServeurAvecService(nullptr));
  for (int32_t LGenre : {0, 1, 0}) {
    EXPECT_THROW(p.Calcul->Echouer(u"refusé : élève", LGenre), EExceptionSerialisable);
    int32_t LCompteur = 1;
    UString LTexte;
    EXPECT_EQ(p.Calcul->Calculer(u"cours", LCompteur, LTexte, 0), 5);
    EXPECT_EQ(LTexte, u"cours/1[]");
    try {
      p.Calcul->Echouer(u"deuxième", LGenre);
      ADD_FAILURE();
    } catch (const EExceptionSerialisable& e) {
      EXPECT_EQ(e.Message(), u"deuxième");
    }
  }
  EXPECT_EQ(p.Calcul->Lister({3, 14}), (std::vector<UString>{u"3", u"14"}));
}

TEST(ReutilisationAppels, DeuxFilsServisParLeMemeProxy) {
  // Two pairs whose servers list the same serving proxy: the two threads'
  // calls are decoded and encoded by it at the same time.
  TPaire a(ServeurAvecService(nullptr));
  auto LServeurB = Nouveau<TInterlocuteurBoucle>(0);
  Nouveau<TServiceGestionProxies>(LServeurB->GetListeProxies(),
                                  LServeurB->GetGestionnaireInvocateursMultiples());
  LServeurB->GetListeProxies()->AjouterProxy(
      a.Serveur->GetListeProxies()->GetProxy(IServiceCalculEssai::IID));
  TPaire b(LServeurB);
  ASSERT_TRUE(a.Calcul && b.Calcul);
  auto LAppeler = [](IServiceCalculEssai* ACalcul, const UString& APrefixe, int* AErreurs) {
    for (int32_t k = 0; k < 400; ++k) {
      const UString LNom = APrefixe + U(std::string(static_cast<size_t>(k % 37), 'x'));
      int32_t LCompteur = k;
      UString LTexte;
      const int64_t r = ACalcul->Calculer(LNom, LCompteur, LTexte, 0);
      if (r != static_cast<int64_t>(LNom.size()) || LCompteur != k + 1 ||
          LTexte != LNom + u"/" + U(std::to_string(k)) + u"[]")
        ++*AErreurs;
    }
  };
  int LErreursA = 0, LErreursB = 0;
  std::thread LFil(LAppeler, b.Calcul.get(), UString(u"é"), &LErreursB);
  LAppeler(a.Calcul.get(), u"a", &LErreursA);
  LFil.join();
  EXPECT_EQ(LErreursA, 0);
  EXPECT_EQ(LErreursB, 0);
}

TEST(ReserveOctets, RendLesTamponsAvecLeurCapacite) {
  TReserveOctets r;
  EXPECT_EQ(r.Prendre().capacity(), 0u);
  TypeOctets LTampon(100, 1);
  const uint8_t* LMemoire = LTampon.data();
  r.Rendre(std::move(LTampon));
  EXPECT_TRUE(LTampon.empty());
  TypeOctets LRepris = r.Prendre();
  EXPECT_TRUE(LRepris.empty());
  EXPECT_EQ(LRepris.data(), LMemoire);
  EXPECT_EQ(r.Prendre().capacity(), 0u);  // given once only
  // Not kept: without capacity, too large, beyond the bound.
  r.Rendre(TypeOctets());
  r.Rendre(TypeOctets(TReserveOctets::KCapaciteMaximale + 1));
  EXPECT_EQ(r.Prendre().capacity(), 0u);
  for (size_t k = 0; k < TReserveOctets::KNombreMaximal + 3; ++k) r.Rendre(TypeOctets(8));
  size_t LGardes = 0;
  while (r.Prendre().capacity() > 0) ++LGardes;
  EXPECT_EQ(LGardes, TReserveOctets::KNombreMaximal);
}

}  // namespace
}  // namespace essai_reutilisation
}  // namespace tessaron
