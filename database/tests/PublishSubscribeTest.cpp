// Publish-subscribe: delivery from the deepest matching node up to the root,
// one subscription per pair, deactivation, the display inhibition and the
// batch signal, unsubscriptions during a delivery, and table events held
// while the base has a transaction in progress.
#include <gtest/gtest.h>

#include "database/PublisherBaseXi.h"
#include "database/Xi.h"

namespace tessaron {

struct TypeLigneEvenement {
  uint32_t Ident = 0;
  UString Nom;
};
TS_DECRIRE_RECORD(TypeLigneEvenement, (Ident, Nom))

class TXiLignesEssai : public TXiClientServeur<TypeLigneEvenement> {
 public:
  TS_CLASSE(TXiLignesEssai, TXiClientServeur<TypeLigneEvenement>)
};

namespace {

// A subscriber that records what it receives.
struct TAbonne {
  UString Nom;
  std::vector<UString>* Journal;
  static void Recevoir(void* AContexte, TPublisher*, std::span<const UString> AMots, void*) {
    auto* a = static_cast<TAbonne*>(AContexte);
    UString s = a->Nom + u":";
    for (const UString& m : AMots) s += u"/" + m;
    a->Journal->push_back(s);
  }
};

class TPublisherEssai : public TPublisherStd {
 public:
  bool FSuspendu = false;
  bool NotificationsSuspendues() override { return FSuspendu; }
};

TEST(PublishSubscribe, DuPlusProfondALaRacine) {
  TPublisherEssai p;
  std::vector<UString> j;
  TAbonne a{u"api", &j}, x{u"x", &j}, r{u"racine", &j};
  EXPECT_TRUE(p.Abonner({u"API"}, &TAbonne::Recevoir, &a));
  EXPECT_TRUE(p.Abonner({u"API", u"X"}, &TAbonne::Recevoir, &x));
  EXPECT_FALSE(p.Abonner({u"API", u"X"}, &TAbonne::Recevoir, &x));
  EXPECT_TRUE(p.AbonnerATout(&TAbonne::Recevoir, &r));
  p.Notifier({u"API", u"X", u"ApresCreation", u"12"});
  EXPECT_EQ(j, (std::vector<UString>{u"x:/ApresCreation/12", u"api:/X/ApresCreation/12",
                                     u"racine:/API/X/ApresCreation/12"}));
  j.clear();
  p.Notifier({u"XICS", u"T"});
  EXPECT_EQ(j, (std::vector<UString>{u"racine:/XICS/T"}));
  // An unsubscription on a path that has no node removes nothing, even when
  // an ancestor holds the pair.
  EXPECT_FALSE(p.Desabonner({u"API", u"Y"}, &TAbonne::Recevoir, &a));
  EXPECT_TRUE(p.Desabonner({u"API"}, &TAbonne::Recevoir, &a));
  EXPECT_FALSE(p.Desabonner({u"API"}, &TAbonne::Recevoir, &a));
}

TEST(PublishSubscribe, DesactivationEtInhibition) {
  TPublisherEssai p;
  std::vector<UString> j;
  TAbonne r{u"r", &j};
  p.AbonnerATout(&TAbonne::Recevoir, &r);
  p.InhiberAffichage();
  p.InhiberAffichage();
  p.Notifier({u"API", u"X"});
  p.Notifier({u"PARAMBASE", u"P"});
  EXPECT_EQ(j, (std::vector<UString>{u"r:/PARAMBASE/P"}));
  p.DesinhiberAffichage();
  p.Notifier({u"API", u"X"});
  EXPECT_EQ(j.size(), 1u);
  p.DesinhiberAffichage();
  p.DesinhiberAffichage();  // nothing at 0
  p.Notifier({u"API", u"X"});
  EXPECT_EQ(j.back(), u"r:/API/X");
  // Deactivation nodes are pruned once active again.
  EXPECT_EQ(p.NbNoeuds(), 1);
}

TEST(PublishSubscribe, BlocageApi) {
  TPublisherEssai p;
  std::vector<UString> j;
  TAbonne m{u"m", &j};
  p.Abonner({u"MONO"}, &TAbonne::Recevoir, &m);
  p.BloquerApi();
  p.BloquerApi();
  EXPECT_TRUE(p.GetBlocageApi());
  p.DebloquerApi();
  p.DebloquerApi();
  p.DebloquerApi();
  EXPECT_FALSE(p.GetBlocageApi());
  EXPECT_EQ(j, (std::vector<UString>{u"m:/ON", u"m:/OFF"}));
  p.FSuspendu = true;
  p.BloquerApi();
  EXPECT_FALSE(p.GetBlocageApi());
}

TEST(PublishSubscribe, MotsDesEvenements) {
  EXPECT_EQ(TPublisherStd::EvenementApi(u"Cours", cNotifApresModification, 12),
            (std::vector<UString>{u"API", u"Cours", u"ApresModification", u"12"}));
  EXPECT_EQ(TPublisherStd::EvenementApi(u"Cours", cNotifGenerique, 0),
            (std::vector<UString>{u"API", u"Cours"}));
  EXPECT_EQ(TPublisherStd::EvenementApi(u"Cours", cNotifGenerique, 3),
            (std::vector<UString>{u"API", u"Cours", u"NotifGenerique", u"3"}));
  const std::vector<UString> w{u"T", u"AvantSuppression", u"7"};
  uint32_t n = 0;
  UString s;
  EXPECT_EQ(TPublisherStd::NetXiOpEtArticle(w, n, s), cNotifAvantSuppression);
  EXPECT_EQ(n, 7u);
  EXPECT_EQ(s, u"T");
  EXPECT_EQ(TPublisherStd::OpEtArticle(std::span<const UString>(w).subspan(1), n),
            cNotifAvantSuppression);
  EXPECT_EQ(TPublisherStd::OpEtArticle({}, n), cNotifGenerique);
  EXPECT_EQ(n, 0u);
  EXPECT_EQ(TPublisherStd::QuelArticle(u"12a"), 0u);
  EXPECT_EQ(TPublisherStd::QuelleOperation(u"Autre"), cNotifGenerique);
}

// A subscriber that unsubscribes itself and the others during a delivery:
// the nodes being walked must stay alive until the delivery returns.
struct TDesabonneur {
  TPublisher* P;
  std::vector<std::vector<UString>> Chemins;
  int Appels = 0;
  static void Recevoir(void* AContexte, TPublisher*, std::span<const UString>, void*) {
    auto* d = static_cast<TDesabonneur*>(AContexte);
    ++d->Appels;
    for (const auto& c : d->Chemins) d->P->Desabonner(c, &TDesabonneur::Recevoir, d);
    d->P->Notifier({u"A", u"B", u"C"});  // nested: nothing left below
  }
};

TEST(PublishSubscribe, DesabonnementPendantUneDiffusion) {
  // The only subscriber of three nested nodes removes itself from all of
  // them while the deepest one is delivering: the walk up through their
  // parents must find them alive.
  TPublisherEssai p;
  TDesabonneur d{&p, {{u"A", u"B", u"C"}, {u"A", u"B"}, {u"A"}}};
  for (const auto& c : d.Chemins) p.Abonner(c, &TDesabonneur::Recevoir, &d);
  EXPECT_EQ(p.NbNoeuds(), 4);
  p.Notifier({u"A", u"B", u"C", u"D"});
  // The nodes above were emptied before the walk reached them.
  EXPECT_EQ(d.Appels, 1);
  EXPECT_EQ(p.NbNoeuds(), 1);  // pruned once the delivery returned
  p.Notifier({u"A", u"B", u"C"});
  EXPECT_EQ(d.Appels, 1);
}

TEST(PublishSubscribe, CopieDesAbonnementsDUnNoeud) {
  // A subscriber removed by an earlier one of the same node is still called
  // from the node's copy.
  TPublisherEssai p;
  std::vector<UString> j;
  TAbonne LAutre{u"autre", &j};
  struct TRetrait {
    TPublisher* P;
    TAbonne* A;
    bool Fait = false;
    static void Recevoir(void* c, TPublisher*, std::span<const UString>, void*) {
      auto* r = static_cast<TRetrait*>(c);
      if (std::exchange(r->Fait, true)) return;
      r->P->Desabonner({u"A"}, &TAbonne::Recevoir, r->A);
      r->P->Notifier({u"A"});  // nested: the removed subscriber is not called
    }
  } LRetrait{&p, &LAutre};
  p.Abonner({u"A"}, &TRetrait::Recevoir, &LRetrait);
  p.Abonner({u"A"}, &TAbonne::Recevoir, &LAutre);
  p.Notifier({u"A", u"B"});
  EXPECT_EQ(j, (std::vector<UString>{u"autre:/B"}));
}

TEST(PublishSubscribe, EvenementsDeTablesEtDeParametres) {
  bool LTransaction = false;
  TPublisherBaseXi p([&] { return LTransaction; });
  struct TDetruire {
    void operator()(TObjetInterfacable* o) const { o->Detruire(); }
  };
  std::unique_ptr<TXiLignesEssai, TDetruire> t(CreerNonCompte<TXiLignesEssai>());
  std::vector<UString> j;
  TAbonne a{u"t", &j}, q{u"p", &j};
  p.NotifierTable(t.get(), cNotifApresCreation, nullptr, 1);  // nobody subscribed
  EXPECT_TRUE(p.AbonnerTable(t.get(), cNotifGenerique, 0, &TAbonne::Recevoir, &a));
  EXPECT_EQ(p.NbAbonnementsTable(t.get()), 1);
  p.NotifierTable(t.get(), cNotifApresCreation, nullptr, 4);
  EXPECT_EQ(j, (std::vector<UString>{u"t:/ApresCreation/4"}));
  EXPECT_EQ(TPublisherBaseXi::EvenementTable(t.get(), cNotifApresCreation, 4),
            (std::vector<UString>{u"XICS", u"TXiLignesEssai", u"ApresCreation", u"4"}));
  // Held during a transaction: table and API events, the batch signal; not
  // parameter events.
  p.GestionAbonnementParametreBase(true, t.get(), cNotifGenerique, u"", &TAbonne::Recevoir, &q);
  LTransaction = true;
  p.NotifierTable(t.get(), cNotifApresSuppression, nullptr, 4);
  p.NotifierApi(u"TXiLignesEssai", cNotifApresCreation, nullptr, 1);
  p.BloquerApi();
  EXPECT_FALSE(p.GetBlocageApi());
  p.NotifierParametreBase(t.get(), cNotifApresModification, nullptr, u"Nom");
  EXPECT_EQ(j.back(), u"p:/ApresModification/Nom");
  EXPECT_EQ(j.size(), 2u);
  LTransaction = false;
  p.InhiberEvenementsBase();
  p.NotifierTable(t.get(), cNotifApresSuppression, nullptr, 4);
  p.NotifierParametreBase(t.get(), cNotifApresModification, nullptr, u"Nom");
  EXPECT_EQ(j.size(), 2u);
  p.DesinhiberEvenementsBase();
  p.NotifierTable(t.get(), cNotifApresSuppression, nullptr, 4);
  EXPECT_EQ(j.back(), u"t:/ApresSuppression/4");
  EXPECT_TRUE(p.DesabonnerTable(t.get(), cNotifGenerique, 0, &TAbonne::Recevoir, &a));
  EXPECT_EQ(p.NbAbonnementsTable(t.get()), 0);
  EXPECT_FALSE(p.DesabonnerTable(t.get(), cNotifGenerique, 0, &TAbonne::Recevoir, &a));
}

}  // namespace
}  // namespace tessaron
