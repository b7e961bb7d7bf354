// The HTTP day logs on a test clock: the events log's elements and its file
// (well-formed whatever a request holds, checked by xmllint), the trace with
// its masked bodies, the network trace, the manager's isolation of journal
// failures, day files, their mode and their purge.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "essais/DossierEssai.h"
#include "foundation/noyau/FormatDate.h"
#include "service/application/tests/HorlogeTachesEssai.h"
#include "web/EchangeConnexionHttp.h"
#include "web/JournauxHttp.h"
#include "web/TraitementRequeteHttp.h"

namespace tessaron {
namespace test_journaux_http {
namespace {

// Date plus fraction of a day: 14.5 hours / 24 is about 0.604. The fixture's clock starts here,
// which is why the expected entries read 14:30:00 and the day file is named 2014-06-26.
const double K26Juin = EncoderDate(2014, 6, 26) + (14.0 + 30.0 / 60) / 24;  // 14:30:00

// Writes an IPv4 address through a sockaddr_in view of zeroed storage. AIP must be a dotted
// literal; anything else stops the test program instead of leaving a zero address.
sockaddr_storage AdresseJh(const char* AIP, uint16_t APort) {
  sockaddr_storage r{};
  auto& v4 = reinterpret_cast<sockaddr_in&>(r);
  if (::inet_pton(AF_INET, AIP, &v4.sin_addr) != 1) std::abort();
  v4.sin_family = AF_INET;
  v4.sin_port = htons(APort);
  return r;
}

// An aggregate with defaults, so {} is a plain GET of "/". The case tables fill it by position:
// method, target, headers, body.
struct TRequete {
  std::string Methode = "GET";
  std::string Cible = "/";
  std::vector<std::pair<std::string, std::string>> Entetes;
  std::string Corps;
};

// Fills the request by hand instead of parsing bytes. The fixed remote address is the one expected
// in the IP attribute of the events log.
IPtr<TEchangeConnexionHttp> Echange(const TRequete& ARequete) {
  auto e = Nouveau<TEchangeConnexionHttp>(u"");
  TypeRequeteHttp& r = e->Requete();
  r.SetMethode(ARequete.Methode);
  r.Cible = ARequete.Cible;
  for (const auto& [n, v] : ARequete.Entetes) r.AjouterEntete(n, v);
  r.AdresseLocale = AdresseJh("127.0.0.1", 8080);
  r.AdresseDistante = AdresseJh("10.0.0.2", 50123);
  e->AjouterAuCorps(ARequete.Corps.data(), static_cast<int64_t>(ARequete.Corps.size()));
  // Called last, once the target, the headers and both addresses are in place.
  e->DecoderAdressesEtUrl();
  return e;
}

// A handler of public content: bodies go to the trace.
class TTraitementPublic : public TTraitementRequeteHttp {
 public:
  // Composes nothing: the tests set the answer's text themselves and pass the handler only for its
  // choice of trace text.
  void ComposerReponse(IConnexionHttp&) override {}
  // Ignores the content type and lets the body through in visible form, where an event without a
  // handler shows only a byte count.
  UString TexteCorpsPourTrace(std::string_view ACorps, UStringView, bool AReponse) override {
    return TexteCorpsVisible(ACorps, AReponse);
  }
};

// Says it is active and interested in every event, so that the manager does reach Enregistrer,
// which throws.
class TJournalEnPanne : public TObjetInterfacable, public virtual IJournalHttp {
 public:
  TS_CLASSE(TJournalEnPanne, TObjetInterfacable)
  TS_INTERFACES(IJournalHttp)
  TJournalEnPanne() : TObjetInterfacable(true) {}
  bool GetActif() override { return true; }
  void SetActif(bool) override {}
  bool EstInteressePar(const TEvenementHttp&) override { return true; }
  void Enregistrer(const TEvenementHttp&) override { throw Exception(u"panne"); }
};

// Three journals registered with one manager, writing under the test folder at the time of a test
// clock. A test sends events through the manager, then reads the day files back.
class JournauxHttp : public essai::DossierEssai {
 protected:
  void SetUp() override {
    // Comes first because the journal paths below are taken from the test folder.
    essai::DossierEssai::SetUp();
    // The path carries only a folder and an extension; the day is put before it, so
    // J/Evenements/.log becomes J/Evenements/2014-06-26.log. The 5 is the size limit in MiB that
    // the purge test goes past.
    Evenements =
        Nouveau<TJournalHttpEvenementsStats>(u"Console_Evenements", CheminU("J/Evenements/.log"),
                                             true, 5, true, u"", u"EvenementsConsole");
    Traces =
        Nouveau<TTraceHttpCommun>(u"Console_Traces", CheminU("J/Traces/.txt"), true, 5, true, u"");
    TracesICS = Nouveau<TTraceHttpICS>(u"Console_TracesICS", CheminU("J/TracesICS/.txt"), true, 5,
                                       true, u"");
    Gestionnaire.AjouterJournal(Evenements.get());
    Gestionnaire.AjouterJournal(Traces.get());
    Gestionnaire.AjouterJournal(TracesICS.get());
    // The casts give the list a single element type, since the three pointers have different
    // classes.
    for (TCustomJournal* j : {static_cast<TCustomJournal*>(Evenements.get()),
                              static_cast<TCustomJournal*>(Traces.get()),
                              static_cast<TCustomJournal*>(TracesICS.get())})
      j->SetActif(true);
  }
  void TearDown() override {
    // The manager lets go of its journals before the base class ends the test folder.
    Gestionnaire.Vider();
    essai::DossierEssai::TearDown();
  }
  // The response event of an exchange answered with AStatut.
  void Repondre(TEchangeConnexionHttp& e, uint16_t AStatut, TTraitementRequeteHttp* t = nullptr) {
    // The status is set before the event is made, because the journal takes the S attribute from
    // the exchange.
    e.SetStatutReponse(AStatut, u"x");
    Gestionnaire.EnregistrerPuisLibererEvenement(
        std::make_unique<TEnvoiReponseHttp>(IPtr<IConnexionHttp>(&e), UString(), t));
  }
  // True only when xmllint parses the file with exit code 0. An absent file or a machine without
  // xmllint therefore also gives false, and the test fails rather than passing unchecked.
  bool XmlBienForme(const std::string& ANom) {
    const std::string c = "xmllint --noout '" + Chemin(ANom) + "' 2>/dev/null";
    return std::system(c.c_str()) == 0;
  }
  // Searches again one character after each match, so overlapping matches count: "aa" is found
  // twice in "aaa".
  static size_t Occurrences(const std::string& ATexte, const std::string& AMotif) {
    size_t n = 0;
    for (size_t p = ATexte.find(AMotif); p != std::string::npos; p = ATexte.find(AMotif, p + 1))
      ++n;
    return n;
  }

  // Declared before the manager and the journals, so it is destroyed after them.
  essai::THorlogeTaches Horloge{K26Juin};
  TGestionnaireJournauxHttp Gestionnaire;
  IPtr<TJournalHttpEvenementsStats> Evenements;
  IPtr<TTraceHttpCommun> Traces;
  IPtr<TTraceHttpICS> TracesICS;
};

// The cases share one day file and the whole file is compared after each. An entry must therefore
// take the place of the closing tag, which is then written again after it.
TEST_F(JournauxHttp, ElementsDuJournalDesEvenements) {
  const struct {
    const char* Nom;
    TRequete Requete;
    uint16_t Statut;
    // Notes carried by the exchange. In the last case 7 and 9 come out as NS and NO, the three
    // texts as A, ERR and E, and the URI is left out.
    TSuiviConnexionHttp Suivi;
    // A 200 writes no S, and each "/" of the URI becomes two backslashes. Tab, CR and LF become
    // character references, as an XML reader would turn them into spaces in an attribute; the
    // \x01, which XML 1.0 cannot hold even as a reference, becomes "?". In the forwarded address
    // the comma and the angle brackets become "?" too.
    std::string Element;
  } KCas[] = {
      {"200 sans S",
       {"GET", "/a/b.html", {}, {}},
       200,
       {},
       R"(<E H="14:30:00" IP="10.0.0.2" M="GET" URI="\\a\\b.html" />)"},
      {"404",
       {"GET", "/rien", {}, {}},
       404,
       {},
       R"(<E H="14:30:00" IP="10.0.0.2" M="GET" URI="\\rien" S="404" />)"},
      {"mandataire",
       {"GET", "/p", {{"X-Forwarded-For", "1.2.3.4, <5>"}}, {}},
       200,
       {},
       R"(<E H="14:30:00" IP="10.0.0.2" M="GET" URI="\\p" X="1.2.3.4? ?5?" />)"},
      {"appel nommé, texte hostile",
       {"POST", "/soap", {}, {}},
       500,
       {7, 9, u"Appel\"<&>", u"a\tb\r\nc", u"x\x01y"},
       "<E H=\"14:30:00\" IP=\"10.0.0.2\" M=\"POST\" S=\"500\" NS=\"7\" NO=\"9\" "
       "A=\"Appel&quot;&lt;&amp;&gt;\" "
       "ERR=\"a&#9;b&#13;&#10;c\" E=\"x?y\" />"},
  };
  // Declaration, stylesheet and root tag stand on one line here, with the first line break after
  // the root tag.
  std::string LAttendu =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?><?xml-stylesheet "
      "href=\"Journaux/Console_Evenements.xsl\" "
      "type=\"text/xsl\"?><Console_Evenements>\r\n";
  for (const auto& c : KCas) {
    SCOPED_TRACE(c.Nom);
    auto e = Echange(c.Requete);
    e->GetSuiviConnexion() = c.Suivi;
    Repondre(*e, c.Statut);
    LAttendu += c.Element + "\r\n";
    EXPECT_EQ(Lire("J/Evenements/2014-06-26.log"), LAttendu + "\r\n</Console_Evenements>");
    EXPECT_TRUE(XmlBienForme("J/Evenements/2014-06-26.log"));
    // The notes are reset once written.
    EXPECT_TRUE(e->GetSuiviConnexion().Erreur.empty());
    // Otherwise the next request on the same connection would be logged with this one's session.
    EXPECT_EQ(e->GetSuiviConnexion().NumeroSession, 0u);
  }
  // Headers and data events are not the events log's.
  auto e = Echange({"POST", "/p", {}, "x"});
  Gestionnaire.EnregistrerPuisLibererEvenement(
      std::make_unique<TReceptionEnteteRequeteHttp>(IPtr<IConnexionHttp>(e.get())));
  // Four cases gave four elements; the header event must not add a fifth.
  EXPECT_EQ(Occurrences(Lire("J/Evenements/2014-06-26.log"), "<E "), std::size(KCas));
}

TEST_F(JournauxHttp, FichierDuJourReprisEtPurge) {
  struct stat LEtat {};
  // The temporary pointer lives until the end of the full statement, so the exchange outlasts the
  // call that takes it by reference.
  Repondre(*Echange({}), 200);
  // An ASSERT, since the mode read next means nothing if stat failed.
  ASSERT_EQ(::stat(Chemin("J/Evenements/2014-06-26.log").c_str(), &LEtat), 0);
  // The mask keeps the permission bits: the owner alone may read and write the log.
  EXPECT_EQ(LEtat.st_mode & 0777, 0600u);
  // Another journal object on the same day file (a restart): one header, one end tag.
  Gestionnaire.Vider();
  // With the manager emptied, this drops the fixture's own reference, so the first journal is gone
  // before the second takes up the file.
  Evenements.reset();
  Evenements =
      Nouveau<TJournalHttpEvenementsStats>(u"Console_Evenements", CheminU("J/Evenements/.log"),
                                           true, 5, true, u"", u"EvenementsConsole");
  Evenements->SetActif(true);
  Gestionnaire.AjouterJournal(Evenements.get());
  Repondre(*Echange({}), 200);
  const std::string f = Lire("J/Evenements/2014-06-26.log");
  EXPECT_EQ(Occurrences(f, "<?xml version"), 1u);
  EXPECT_EQ(Occurrences(f, "<E "), 2u);
  EXPECT_EQ(Occurrences(f, "</Console_Evenements>"), 1u);
  EXPECT_TRUE(XmlBienForme("J/Evenements/2014-06-26.log"));

  // The next day: six older files of 1 MiB over a 5 MiB limit; the first
  // write deletes the oldest names first, a foreign extension is kept.
  const std::string KMio(1048576, 'x');
  // These five make exactly 5 MiB, and the few bytes of 2014-06-26.log go past the limit. Deleting
  // 2014-06-20.log brings the .log files down to a little over 4 MiB, so 2014-06-21.log stays.
  for (const char* n :
       {"2014-06-20.log", "2014-06-21.log", "2014-06-22.log", "2014-06-23.log", "2014-06-24.log"})
    Ecrire(std::string("J/Evenements/") + n, KMio);
  Ecrire("J/Evenements/notes.txt", KMio);
  // 86400000 ms is 24 hours: the clock now stands on 2014-06-27.
  Horloge.Avancer(86400000, 3600000);
  // The clock alone does not change the file; the journal moves to the new day at its next write.
  EXPECT_EQ(Evenements->GetNomFichierLog(), CheminU("J/Evenements/2014-06-26.log"));
  Repondre(*Echange({}), 200);
  EXPECT_FALSE(Existe("J/Evenements/2014-06-20.log"));
  EXPECT_TRUE(Existe("J/Evenements/2014-06-21.log"));
  EXPECT_TRUE(Existe("J/Evenements/notes.txt"));
  EXPECT_TRUE(XmlBienForme("J/Evenements/2014-06-27.log"));
  EXPECT_EQ(Occurrences(Lire("J/Evenements/2014-06-27.log"), "<E "), 1u);
}

TEST_F(JournauxHttp, TraceDesRequetesCorpsMasques) {
  TTraitementPublic LPublic;
  // Without a handler, bodies and query are given by size: "x=1" is 3 bytes, the form 11 (its
  // accented letter takes two) and the answer 9. With the public handler the request body gets one
  // dot per non-ASCII byte, so "..t..", while the answer gets one per character, the emoji
  // included. A request for n=TRACES leaves nothing, even with that handler.
  const struct {
    const char* Nom;
    TRequete Requete;
    TTraitementRequeteHttp* Traitement;
    std::string Reponse;  // the text the handler answers
    std::string Attendu;
  } KCas[] = {
      {"masqué par défaut",
       {"POST",
        "/admin?x=1",
        {{"Content-Type", "application/x-www-form-urlencoded"}},
        "mdp=S3cr\xC3\xA9t"},
       nullptr,
       "jeton=ABC",
       "14:30:00 (#1), <<<<<<<<<<<<<<<<<<<<<<<<<<<<<<<<<<<<<<<<<<<<<<<<<\r\n"
       "POST /admin?[3 octets] HTTP/1.1\r\n\r\n"
       "[11 octets, application/x-www-form-urlencoded]\r\n"
       "14:30:00 (#1), >>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>\r\n\r\n"
       "[9 octets, text/plain; charset=utf-8]\r\n"},
      {"contenu public",
       {"POST", "/f", {}, "\xC3\xA9t\xC3\xA9"},
       &LPublic,
       "\xC3\xA9t\xC3\xA9 \xF0\x9F\x98\x80",
       "14:30:00 (#1), <<<<<<<<<<<<<<<<<<<<<<<<<<<<<<<<<<<<<<<<<<<<<<<<<\r\n"
       "POST /f HTTP/1.1\r\n\r\n"
       "..t..\r\n"
       "14:30:00 (#1), >>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>\r\n\r\n"
       ".t. .\r\n"},
      {"n=Traces", {"GET", "/p?n=TRACES", {}, {}}, &LPublic, "x", ""},
  };
  for (const auto& c : KCas) {
    SCOPED_TRACE(c.Nom);
    // Each case starts without a file, so the comparison covers its own three events only; the
    // journal has to make its folder again.
    std::filesystem::remove_all(Chemin("J/Traces"));
    auto e = Echange(c.Requete);
    IPtr<IConnexionHttp> i(e.get());
    // Header, data, response: the order in which the expected text lists them.
    Gestionnaire.EnregistrerPuisLibererEvenement(std::make_unique<TReceptionEnteteRequeteHttp>(i));
    Gestionnaire.EnregistrerPuisLibererEvenement(
        std::make_unique<TReceptionDonneesRequeteHttp>(i, c.Traitement));
    // Type and charset appear in the masked answer's line, so they are set before the response
    // event is sent.
    e->SetContentType(u"text/plain");
    e->SetCharset(u"utf-8");
    e->SetTexteReponse(DepuisUtf8(c.Reponse));
    Repondre(*e, 200, c.Traitement);
    std::string LAttendu = c.Attendu;
    // The request number belongs to the exchange and is not fixed by the table, so "(#1)" in the
    // expected text is replaced by the real one.
    const std::string LNumero = "(#" + std::to_string(e->GetNumeroRequete()) + ")";
    // Going on from p + 1 ends the loop even when the real number is 1 and the replacement equals
    // the text sought.
    for (size_t p = LAttendu.find("(#1)"); p != std::string::npos; p = LAttendu.find("(#1)", p + 1))
      LAttendu.replace(p, 4, LNumero);
    EXPECT_EQ(Lire("J/Traces/2014-06-26.txt"), LAttendu);
  }
}

TEST_F(JournauxHttp, TraceReseauEtPannesIsolees) {
  // A failing journal first: the others still write, the caller sees nothing.
  TGestionnaireJournauxHttp g;
  // Added before the working journal: an exception that left the manager's loop would keep the
  // network trace from being written.
  g.AjouterJournal(Nouveau<TJournalEnPanne>());
  g.AjouterJournal(TracesICS.get());
  EXPECT_NO_THROW(
      g.EnregistrerPuisLibererEvenement(std::make_unique<TEvenementICS>(u"connexion ouverte")));
  EXPECT_EQ(Lire("J/TracesICS/2014-06-26.txt"), "14:30:00 : connexion ouverte\r\n");
  // Inactive: nothing.
  TracesICS->SetActif(false);
  g.EnregistrerPuisLibererEvenement(std::make_unique<TEvenementICS>(u"ignoré"));
  EXPECT_EQ(Lire("J/TracesICS/2014-06-26.txt"), "14:30:00 : connexion ouverte\r\n");
  g.Vider();
  // A folder that cannot be made: the line is lost, nothing raised.
  Ecrire("bloque", "fichier");
  // "bloque" is a plain file, so the folder "bloque/sous" cannot be created beneath it.
  auto j = Nouveau<TTraceHttpICS>(u"Bloque", CheminU("bloque/sous/.txt"), true, 5, true, u"");
  j->SetActif(true);
  // Called without the manager, which would hide an exception: the journal itself has to swallow
  // the failure.
  EXPECT_NO_THROW(j->Enregistrer(TEvenementICS(u"perdu")));
}

// Only texts are read from the journal, so its path need not exist. An empty stylesheet leaves out
// the whole xml-stylesheet instruction, and empty attributes leave a bare <R>.
TEST(JournalHttpXml, EnteteEtPied) {
  const struct {
    const char16_t* Feuille;
    const char16_t* Attributs;
    std::u16string Entete;
  } KCas[] = {
      {u"", u"", u"<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<R>\r\n"},
      {u"s.xsl", u"v=\"1\"",
       u"<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<?xml-stylesheet href=\"s.xsl\" "
       u"type=\"text/xsl\"?>\r\n"
       u"<R v=\"1\">\r\n"},
  };
  for (const auto& c : KCas) {
    auto j = Nouveau<TJournalHttpXml>(u"X", u"/nulle/part/.xml", u"R", c.Feuille, true, 0, false,
                                      u"", false, u"", c.Attributs);
    // Unlike the events log, the base class ends the declaration and the stylesheet instruction
    // with a line break each.
    EXPECT_EQ(j->Entete(), c.Entete);
    EXPECT_EQ(j->PiedDePage(), u"\r\n</R>");
    EXPECT_EQ(j->ElementEntree(), u"Event");
    EXPECT_EQ(j->TypeContenu(), u"text/xml");
  }
}

}  // namespace
}  // namespace test_journaux_http
}  // namespace tessaron
