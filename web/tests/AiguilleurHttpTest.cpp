/*
 * Checks how a request URL is matched to a handler, how IPv4 ranges are parsed and tested, and
 * which client address a handler judges. The dispatcher tests register raw handler pointers, then
 * compare the pointer that a lookup returns. The address tests fill an exchange with a peer and
 * headers, have it decode them, and only then ask a handler to verify it. The trusted proxies are
 * process-wide state, so a test that sets them has to put them back.
 */
#include <arpa/inet.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "web/AiguilleurHttp.h"
#include "web/EchangeConnexionHttp.h"

namespace tessaron {
namespace {

// A handler that notes whether it answered.
class TTraitementNote : public TTraitementRequeteHttp {
 public:
  // The counter belongs to the test and must outlive the handler, since the destructor writes to
  // it. Null means that the destruction is not counted.
  explicit TTraitementNote(int* ADetruits = nullptr) : FDetruits(ADetruits) {}
  ~TTraitementNote() override {
    if (FDetruits) ++*FDetruits;
  }
  // Counts the call and sets 200, so a refused request shows twice: the count stays at 0 and the
  // status differs.
  void ComposerReponse(IConnexionHttp& c) override {
    ++Reponses;
    c.SetStatut(200);
  }
  int Reponses = 0;

 private:
  int* FDetruits;
};

// Accepts the URLs that start with a given text and records what it was asked, which lets a test
// see the exact form of the URL that reaches a filter.
class TFiltreCommencePar : public TFiltreTraitementRequeteHttp {
 public:
  TFiltreCommencePar(TypeGenreRequeteHttp g, UString p)
      : TFiltreTraitementRequeteHttp(g), FDebut(std::move(p)) {}
  bool EstConcernePar(UStringView AUrl) override {
    // Recorded before the comparison, so refused URLs are in the list too. It is a copy because
    // the view need not outlive the call.
    Vues.emplace_back(AUrl);
    // Compares code units as they are, with no case folding or decoding. A URL shorter than the
    // prefix gives a shorter piece, hence false.
    return AUrl.substr(0, FDebut.size()) == FDebut;
  }
  std::vector<UString> Vues;

 private:
  UString FDebut;
};

// Registered and requested URLs are brought to one form: leading slash, forward slashes, lower
// case, percent escapes decoded. So log%2Ehtml and LOG.HTML both become /log.html. A decoded NUL
// stays part of the URL: if it ended the text, /log.html%00.png would wrongly find log.html.
TEST(AiguilleurHttp, LiensNormalisesEtDecodes) {
  auto a = Nouveau<TAiguilleurHttp>();
  auto* LLog = new TTraitementNote;
  auto* LIndex = new TTraitementNote;
  a->AjouterLien(GRH_Get, u"log.html", LLog);
  a->AjouterLien(GRH_Get, u"\\Dossier\\Index.HTML", LIndex);
  a->AjouterLien(GRH_Get, u"/b", new TTraitementNote);
  a->AjouterLien(GRH_Get, u"/a", new TTraitementNote);
  const struct {
    const char16_t* Url;
    TTraitementRequeteHttp* Attendu;
  } KCas[] = {
      {u"LOG.HTML", LLog},
      {u"/log.html", LLog},
      {u"log.html", LLog},
      {u"log%2Ehtml", LLog},
      {u"/dossier/index.html", LIndex},
      {u"\\DOSSIER\\index.html", LIndex},
      {u"/log.htm", nullptr},
      {u"/log.html%00", nullptr},
      {u"/log.html%00.png", nullptr},
  };
  for (const auto& c : KCas) {
    // Starts at null for each case, so a handler found by the previous case cannot pass for this
    // one, and a failed lookup is seen to leave null.
    TTraitementRequeteHttp* t = nullptr;
    EXPECT_EQ(a->TrouverTraitement(GRH_Get, c.Url, t), c.Attendu != nullptr) << VersUtf8(c.Url);
    EXPECT_EQ(t, c.Attendu) << VersUtf8(c.Url);
  }
  // Sorted by URL, whatever the order of addition.
  const auto& l = a->Liens(GRH_Get);
  std::vector<UString> LUrls;
  for (int i = 0; i < l.Nombre(); ++i)
    LUrls.push_back(static_cast<TLienUrlTraitementRequeteHttp*>(l.Element(i))->Url());
  EXPECT_EQ(LUrls, (std::vector<UString>{u"/a", u"/b", u"/dossier/index.html", u"/log.html"}));
  // Another kind knows none of them.
  TTraitementRequeteHttp* t = nullptr;
  EXPECT_FALSE(a->TrouverTraitement(GRH_Post, u"/log.html", t));
}

// The dispatcher owns the handlers and filters it is given, including a handler it does not keep.
// /X normalises to /x, so it is a duplicate and its handler is destroyed at once.
TEST(AiguilleurHttp, PremierDeDeuxLiensGardeEtTousLiberes) {
  int LDetruits = 0;
  {
    auto a = Nouveau<TAiguilleurHttp>();
    auto* LPremier = new TTraitementNote(&LDetruits);
    a->AjouterLien(GRH_Get, u"/x", LPremier);
    a->AjouterLien(GRH_Get, u"/X", new TTraitementNote(&LDetruits));
    EXPECT_EQ(LDetruits, 1);  // the second link is not kept
    EXPECT_EQ(a->Liens(GRH_Get).Nombre(), 1);
    TTraitementRequeteHttp* t = nullptr;
    ASSERT_TRUE(a->TrouverTraitement(GRH_Get, u"/x", t));
    EXPECT_EQ(t, LPremier);
    a->AjouterFiltre(new TFiltreCommencePar(GRH_Get, u"/f"), new TTraitementNote(&LDetruits));
    a->SetTraitementParDefaut(GRH_Post, new TTraitementNote(&LDetruits));
  }
  // One destroyed as a duplicate, then three with the dispatcher at the end of the block: the
  // first link, the filter's handler and the default.
  EXPECT_EQ(LDetruits, 4);
}

// Filters get the URL undecoded: f1 matches on the literal text %20, which decoding would have
// turned into a space. Both filters accept /traduction%20fr.js, so the order of addition decides.
TEST(AiguilleurHttp, FiltresVoientLUrlRecueEtDefaut) {
  auto a = Nouveau<TAiguilleurHttp>();
  auto* f1 = new TFiltreCommencePar(GRH_Get, u"/traduction%20");
  auto* f2 = new TFiltreCommencePar(GRH_Get, u"/traduction");
  auto* t1 = new TTraitementNote;
  auto* t2 = new TTraitementNote;
  auto* LDefaut = new TTraitementNote;
  a->AjouterFiltre(f1, t1);
  a->AjouterFiltre(f2, t2);
  a->AjouterLien(GRH_Get, u"/lien", new TTraitementNote);
  TTraitementRequeteHttp* t = nullptr;
  ASSERT_TRUE(a->TrouverTraitement(GRH_Get, u"/traduction%20fr.js", t));
  EXPECT_EQ(t, t1);  // the first filter added that accepts
  EXPECT_EQ(f1->Vues.back(), u"/traduction%20fr.js");
  ASSERT_TRUE(a->TrouverTraitement(GRH_Get, u"/traductionX", t));
  EXPECT_EQ(t, t2);
  // No link, filter or default answers here. The same URL succeeds below once a default is set.
  EXPECT_FALSE(a->TrouverTraitement(GRH_Get, u"/autre", t));
  a->SetTraitementParDefaut(GRH_Get, LDefaut);
  ASSERT_TRUE(a->TrouverTraitement(GRH_Get, u"/autre", t));
  EXPECT_EQ(t, LDefaut);
  EXPECT_EQ(a->GetTraitementParDefaut(GRH_Get), LDefaut);
  // A link without handler is found, with no handler: callers answer 404.
  a->AjouterLien(GRH_Get, u"/vide", nullptr);
  // A default exists by now, yet the link wins over it. t still held LDefaut, so the null below
  // shows that the lookup overwrote it.
  EXPECT_TRUE(a->TrouverTraitement(GRH_Get, u"/vide", t));
  EXPECT_EQ(t, nullptr);
}

TEST(PlagesAdressesIp, TextesEtAppartenance) {
  const struct {
    const char16_t* Texte;
    // False as soon as one piece fails to parse, even though the remaining pieces stay usable.
    bool Valide;
    // The normalised text: spaces dropped, each piece closed by a semicolon, and a failed piece
    // written as two quotes.
    const char16_t* EnChaine;
    std::vector<const char16_t*> Dedans;
    std::vector<const char16_t*> Dehors;
  } KCas[] = {
      {u"10.0.0.1-10.0.0.255;192.168.1.10",
       true,
       u"10.0.0.1-10.0.0.255;192.168.1.10;",
       {u"10.0.0.1", u"10.0.0.255", u"10.0.0.77", u"192.168.1.10"},
       {u"10.0.1.0", u"192.168.1.11", u"10.0.0.0"}},
      // Unsigned host-order comparison: the second number counts more than the last.
      {u"10.0.0.200-11.0.0.1",
       true,
       u"10.0.0.200-11.0.0.1;",
       {u"10.0.1.5", u"10.255.255.255", u"11.0.0.1"},
       {u"10.0.0.199", u"11.0.0.2", u"9.255.255.255"}},
      {u"128.0.0.0-255.255.255.255",
       true,
       u"128.0.0.0-255.255.255.255;",
       {u"200.1.1.1", u"255.255.255.255"},
       {u"127.255.255.255", u"1.0.0.0"}},
      {u" 127.0.0.1 ;  10.0.0.1 - 10.0.0.3 ;",
       true,
       u"127.0.0.1;10.0.0.1-10.0.0.3;",
       {u"127.0.0.1", u"10.0.0.2"},
       {u"10.0.0.4"}},
      // A piece that does not parse is kept empty, the others still work.
      {u"abc;10.0.0.5", false, u"\"\";10.0.0.5;", {u"10.0.0.5"}, {u"0.0.0.0"}},
      {u"10.0.0.1-", false, u"\"\";", {}, {u"10.0.0.1"}},
      {u"", true, u"", {}, {u"127.0.0.1"}},
  };
  for (const auto& c : KCas) {
    TPlagesAdressesIp p;
    EXPECT_EQ(p.Initialiser(c.Texte), c.Valide) << VersUtf8(c.Texte);
    EXPECT_EQ(p.EnChaine(), c.EnChaine) << VersUtf8(c.Texte);
    // The address returned by Parse is a temporary that lives until the end of the full
    // expression, so the raw pointer holds during the call.
    for (const char16_t* a : c.Dedans)
      EXPECT_TRUE(p.Contient(TIPAddress::Parse(a).get()))
          << VersUtf8(c.Texte) << " " << VersUtf8(a);
    for (const char16_t* a : c.Dehors)
      EXPECT_FALSE(p.Contient(TIPAddress::Parse(a).get()))
          << VersUtf8(c.Texte) << " " << VersUtf8(a);
    EXPECT_FALSE(p.Contient(nullptr));
  }
  TPlageAdressesIp LUne;
  const auto LAdresse = TIPAddress::Parse(u"10.1.2.3");
  // A single range is written without the semicolon, which the list adds. A failed second
  // initialisation discards the earlier address instead of keeping it.
  EXPECT_TRUE(LUne.Initialiser(LAdresse.get()));
  EXPECT_EQ(LUne.EnChaine(), u"10.1.2.3");
  EXPECT_FALSE(LUne.Initialiser(LAdresse.get(), nullptr));
  EXPECT_EQ(LUne.EnChaine(), u"\"\"");
}

sockaddr_storage AdresseAt(const char* AIP) {
  sockaddr_storage r{};
  auto& v4 = reinterpret_cast<sockaddr_in&>(r);
  if (::inet_pton(AF_INET, AIP, &v4.sin_addr) == 1) {
    v4.sin_family = AF_INET;
    return r;
  }
  auto& v6 = reinterpret_cast<sockaddr_in6&>(r);
  if (::inet_pton(AF_INET6, AIP, &v6.sin6_addr) != 1) std::abort();
  v6.sin6_family = AF_INET6;
  return r;
}

// The process-wide trusted proxies, restored after each test.
class VerifierAdresses : public ::testing::Test {
 protected:
  // Runs even when a fatal assertion leaves the test early, so the list does not leak into later
  // tests. An empty text means no trusted proxy.
  void TearDown() override { SetProxysConfianceHttp(u""); }
};

TEST_F(VerifierAdresses, PairTransportEtProxysDeConfiance) {
  const struct {
    const char* Pair;
    const char* XForwardedFor;  // null: none
    bool SansProxy;
    bool AvecProxy;  // with 10.9.9.9 a trusted proxy
  } KCas[] = {
      {"127.0.0.1", nullptr, true, true},
      {"::1", nullptr, true, true},
      {"::ffff:127.0.0.1", nullptr, true, true},  // an IPv4-mapped peer is IPv4
      {"10.0.0.5", nullptr, false, false},
      {"fe80::1", nullptr, false, false},
      {"10.0.0.5", "127.0.0.1", false, false},  // not a trusted proxy
      {"10.9.9.9", "127.0.0.1", false, true},
      // The last address counts, the one the trusted proxy saw: those before
      // it may be the client's own.
      {"10.9.9.9", "127.0.0.1, 10.0.0.5", false, false},
      {"10.9.9.9", "10.0.0.5, 127.0.0.1", false, true},
      {"10.9.9.9", "10.0.0.5, 127.0.0.1, 10.9.9.9", false, true},  // trusted proxies skipped
      {"10.9.9.9", "", false, false},
      {"10.9.9.9", "bidon", false, false},
  };
  for (bool LProxy : {false, true}) {
    SetProxysConfianceHttp(LProxy ? u"10.9.9.9" : u"");
    for (const auto& c : KCas) {
      auto e = Nouveau<TEchangeConnexionHttp>(u"/");
      e->Requete().SetMethode("GET");
      e->Requete().Cible = "/log.html";
      e->Requete().AdresseLocale = AdresseAt("127.0.0.1");
      e->Requete().AdresseDistante = AdresseAt(c.Pair);
      // Null adds no header at all, while an empty text adds an empty header.
      if (c.XForwardedFor) e->Requete().AjouterEntete("X-Forwarded-For", c.XForwardedFor);
      // Has to follow the peer and headers, from which it works out the client address that the
      // handler checks.
      e->DecoderAdressesEtUrl();
      TTraitementNote t;
      t.SetIpsAutorisees(u"127.0.0.1");
      t.VerifierEtComposerReponse(*e);
      const bool LAttendu = LProxy ? c.AvecProxy : c.SansProxy;
      EXPECT_EQ(t.Reponses, LAttendu ? 1 : 0)
          << c.Pair << " " << (c.XForwardedFor ? c.XForwardedFor : "-") << LProxy;
      EXPECT_EQ(e->Statut(), LAttendu ? 200 : 403) << c.Pair;
    }
  }
  // A trusted proxy on this machine: the client it forwards is judged, not
  // the proxy; without a forwarded address the peer is the client.
  SetProxysConfianceHttp(u"127.0.0.1");
  // The proxy's own address is also the one allowed, so judging the peer by mistake would admit
  // all three cases.
  for (const auto& [LTransmis, LAdmis] : std::vector<std::pair<const char*, bool>>{
           {"203.0.113.9", false}, {"127.0.0.1, 203.0.113.9", false}, {nullptr, true}}) {
    auto e = Nouveau<TEchangeConnexionHttp>(u"/");
    e->Requete().AdresseDistante = AdresseAt("127.0.0.1");
    if (LTransmis) e->Requete().AjouterEntete("X-Forwarded-For", LTransmis);
    e->DecoderAdressesEtUrl();
    TTraitementNote t;
    t.SetIpsAutorisees(u"127.0.0.1");
    EXPECT_EQ(t.Verifier(*e), LAdmis) << (LTransmis ? LTransmis : "-");
    EXPECT_EQ(ClientLocalHttp(*e), LAdmis) << (LTransmis ? LTransmis : "-");
  }
  SetProxysConfianceHttp(u"");

  // No ranges: everyone.
  auto e = Nouveau<TEchangeConnexionHttp>(u"/");
  e->Requete().AdresseDistante = AdresseAt("8.8.8.8");
  e->DecoderAdressesEtUrl();
  TTraitementNote t;
  // A handler without ranges admits everyone, whereas an empty range list, tested above, contains
  // no address.
  EXPECT_TRUE(t.Verifier(*e));
  EXPECT_EQ(t.ConcatenerLignesHtml(u"a", u"b"), u"a<BR>b");
  // 10 * 1024 * 1024 bytes, for a handler that sets no limit of its own.
  EXPECT_EQ(t.TailleMaxContentLength(), 10485760);
}

}  // namespace
}  // namespace tessaron
