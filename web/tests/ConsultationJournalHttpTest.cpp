// The log page over exchanges as the listener hands them over: the list and
// journal pages as exact texts, the switches kept in the settings file, a
// file served and deleted, and keys from the query that must never reach a
// file.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>

#include <string>
#include <utility>
#include <vector>

#include "essais/DossierEssai.h"
#include "web/ConsultationJournalHttp.h"
#include "web/EchangeConnexionHttp.h"
#include "web/JournauxHttp.h"

namespace tessaron {
namespace test_consultation_journal {
namespace {

// Drives the log page with no socket: a GET request is built straight into a
// TEchangeConnexionHttp, handed to VerifierEtComposerReponse, and the status, headers and body are
// read back from the same exchange. The fixture registers three journals in one list, and the page
// works on them through that list, so a test can check both what the page says and what it did to
// the journals and to the disk. The request has to be complete, with target, headers and both
// addresses, before DecoderAdressesEtUrl is called on it. Paths come from the test folder,
// including the settings file where a switch may be kept.
IPtr<TEchangeConnexionHttp> Echange(
    const std::string& ACible, const char* APair = "127.0.0.1",
    std::vector<std::pair<std::string, std::string>> AEntetes = {}) {
  auto e = Nouveau<TEchangeConnexionHttp>(u"/");
  TypeRequeteHttp& r = e->Requete();
  r.SetMethode("GET");
  r.Cible = ACible;
  for (const auto& [n, v] : AEntetes) r.AjouterEntete(n, v);
  sockaddr_storage a{};
  auto& v4 = reinterpret_cast<sockaddr_in&>(a);
  v4.sin_family = AF_INET;
  ::inet_pton(AF_INET, "127.0.0.1", &v4.sin_addr);
  r.AdresseLocale = a;
  ::inet_pton(AF_INET, APair, &v4.sin_addr);
  r.AdresseDistante = a;
  e->DecoderAdressesEtUrl();
  e->SetCharset(u"utf-8");
  e->SetStatutReponse(200, u"OK");
  return e;
}

// Returns the whole response body. No response stream and an empty stream both give "", so a test
// that expects "" does not tell them apart.
std::string Corps(TEchangeConnexionHttp& e) {
  TStream* f = e.GetFluxReponse();
  if (!f) return {};
  std::string r(static_cast<size_t>(f->GetSize()), '\0');
  // Composing the reply moves the stream's position, so the read has to start again from 0 to get
  // the number of bytes GetSize announced.
  f->SetPosition(0);
  if (!r.empty()) f->ReadBuffer(r.data(), static_cast<int64_t>(r.size()));
  return r;
}

// Three journals with different roles: Evenements starts active, Traces is registered with no
// settings node, and TracesICS is tied to the node TRACES_ICS.
class ConsultationJournal : public essai::DossierEssai {
 protected:
  void SetUp() override {
    essai::DossierEssai::SetUp();
    Parametres = Nouveau<TPersistanceParametresApplicatif>(CheminU("config.xcfg"));
    // The path ends in a bare extension: a file J/Evenements/20261215.log is then listed under the
    // key 20261215, and a file with another extension in that folder is not listed.
    Evenements =
        Nouveau<TJournalHttpEvenementsStats>(u"Console_Evenements", CheminU("J/Evenements/.log"),
                                             true, 5, true, u"", u"EvenementsConsole");
    Traces =
        Nouveau<TTraceHttpCommun>(u"Console_Traces", CheminU("J/Traces/.txt"), true, 5, true, u"");
    TracesICS = Nouveau<TTraceHttpICS>(u"Console_TracesICS", CheminU("J/TracesICS/.txt"), true, 5,
                                       true, u"");
    Evenements->SetActif(true);
    Liste = std::make_unique<TListeJournauxHttp>(Parametres);
    // The second argument names the node of the settings file that keeps the switch. With an empty
    // name a switch changes the journal in memory and writes nothing.
    Liste->AjouterJournal(Evenements, u"");
    Liste->AjouterJournal(Traces, u"");
    Liste->AjouterJournal(TracesICS, u"TRACES_ICS");
    Page = std::make_unique<TTraitementRequeteConsultationJournalHttp>(Liste.get());
  }
  IPtr<TEchangeConnexionHttp> Demander(const std::string& ACible) {
    auto e = Echange(ACible);
    Page->VerifierEtComposerReponse(*e);
    return e;
  }
  // Parses config.xcfg from the disk at each call, so it shows what was really written and not
  // what Parametres holds in memory. A missing file and a missing TRACES_ICS node both read
  // "absent".
  std::string Reglage() {
    if (!Existe("config.xcfg")) return "absent";
    TDocumentXML d;
    d.ChargerOctets(Lire("config.xcfg"));
    const TNoeudXML n = ChercherElementParTag(d.DocumentElement(), u"TRACES_ICS");
    return n ? VersUtf8(n.Xml()) : std::string("absent");
  }

  IPtr<TPersistanceParametresApplicatif> Parametres;
  IPtr<TJournalHttpEvenementsStats> Evenements;
  IPtr<TTraceHttpCommun> Traces;
  IPtr<TTraceHttpICS> TracesICS;
  std::unique_ptr<TListeJournauxHttp> Liste;
  // The page holds a bare pointer to the list. Declared after Liste, it is destroyed before it.
  std::unique_ptr<TTraitementRequeteConsultationJournalHttp> Page;
};

// Builds the line expected for one journal; the link offers the opposite of the present state,
// "desactiver" when active. The name goes in as it is, so this suits only names with no character
// to escape.
std::string LigneListe(const std::string& ANom, bool AActif) {
  const std::string h = "/log.html?n=" + ANom;
  return "- <a href=" + h + "><B>" + ANom + "</B></a> - " +
         (AActif ? "Le journal est activé. Cliquez <a href=" + h +
                       "&a=desactiver>ici</a> pour le désactiver."
                 : "Le journal est désactivé. Cliquez <a href=" + h +
                       "&a=activer>ici</a> pour l'activer.") +
         "<BR>";
}

TEST_F(ConsultationJournal, PageListeEtInterrupteurs) {
  auto e = Demander("/log.html");
  EXPECT_EQ(e->Statut(), 200);
  EXPECT_EQ(Corps(*e),
            "<B>Journaux disponibles : </B><BR>" + LigneListe("Console_Evenements", true) +
                LigneListe("Console_Traces", false) + LigneListe("Console_TracesICS", false));

  // The switch is thrown before the page is composed: the answer to the request is the list page,
  // and it already shows the journal as active.
  e = Demander("/log.html?n=Console_Traces&a=activer");
  EXPECT_TRUE(Traces->GetActif());
  EXPECT_NE(Corps(*e).find(LigneListe("Console_Traces", true)), std::string::npos);
  EXPECT_EQ(Reglage(), "absent");  // no settings node: nothing kept

  Demander("/log.html?n=Console_TracesICS&a=activer");
  EXPECT_EQ(Reglage(), "<TRACES_ICS VERSION=\"1\"><ACTIF>1</ACTIF></TRACES_ICS>");
  // A new list reads the flag back from the file.
  TracesICS->SetActif(false);
  // TracesICS was just set to false by hand, so a true after AjouterJournal can only have come
  // from the file written by the earlier request.
  TListeJournauxHttp LRelue(Nouveau<TPersistanceParametresApplicatif>(CheminU("config.xcfg")));
  LRelue.AjouterJournal(TracesICS, u"TRACES_ICS");
  EXPECT_TRUE(TracesICS->GetActif());

  Demander("/log.html?n=Console_TracesICS&a=desactiver");
  EXPECT_FALSE(TracesICS->GetActif());
  // Switching off removes the ACTIF element and keeps the node, where a 0 might be expected. The
  // node without ACTIF has to be read as off, which the second list checks after the flag is
  // forced back to true.
  EXPECT_EQ(Reglage(), "<TRACES_ICS VERSION=\"1\"/>");
  TracesICS->SetActif(true);
  TListeJournauxHttp LRelue2(Nouveau<TPersistanceParametresApplicatif>(CheminU("config.xcfg")));
  LRelue2.AjouterJournal(TracesICS, u"TRACES_ICS");
  EXPECT_FALSE(TracesICS->GetActif());

  // An empty list.
  TListeJournauxHttp LVide;
  TTraitementRequeteConsultationJournalHttp LPageVide(&LVide);
  auto v = Echange("/log.html");
  LPageVide.VerifierEtComposerReponse(*v);
  EXPECT_EQ(Corps(*v), "Aucun journaux trouvé");
}

// The journal's name contains <, >, a double quote and &. They have to come out as entities both
// in the link and in the bold text. The third flag is false here and true in the fixture: this
// journal can't be administered, so its lines carry no switch and no delete link.
TEST_F(ConsultationJournal, TextesEncodes) {
  auto LJournal =
      Nouveau<TTraceHttpCommun>(u"<i>\"J\"&", CheminU("J/Bizarre/.txt"), true, 5, false, u"");
  Ecrire("J/Bizarre/20261216.txt", "x");
  TListeJournauxHttp l;
  l.AjouterJournal(LJournal, u"");
  TTraitementRequeteConsultationJournalHttp LPage(&l);
  auto e = Echange("/log.html");
  LPage.VerifierEtComposerReponse(*e);
  EXPECT_EQ(Corps(*e),
            "<B>Journaux disponibles : </B><BR>- <a href=/log.html?n=&lt;i&gt;&quot;J&quot;&amp;>"
            "<B>&lt;i&gt;&quot;J&quot;&amp;</B></a> - Le journal est désactivé.<BR>");
  // Not administrable: no switch, no delete link, and "effacer" deletes nothing.
  e = Echange("/log.html?n=%3Ci%3E%22J%22%26&a=effacer&d=20261216");
  // The coded name decodes to <i>"J"&. Its & has to be sent as %26, since a plain one would end
  // the parameter n. The delete request is answered with the ordinary journal page, and the file
  // stays.
  LPage.VerifierEtComposerReponse(*e);
  EXPECT_EQ(Corps(*e),
            "Journal : <B>&lt;i&gt;&quot;J&quot;&amp;</B><BR>"
            "- <a href=/log.html?n=&lt;i&gt;&quot;J&quot;&amp;&d=20261216>log du 20261216</a><BR>"
            "<BR><a href=/log.html>Revenir aux journaux</a>");
  EXPECT_TRUE(Existe("J/Bizarre/20261216.txt"));
}

// Two absences differ. A node without ACTIF switches the journal off, as the fifth case shows; no
// node at all, as in the last case, leaves the flag as it was.
TEST_F(ConsultationJournal, LectureDuReglage) {
  // "ACTIF" read as an integer, 0 when unreadable; no element leaves the flag.
  const struct {
    const char* Xml;
    bool Actif;
  } KCas[] = {
      {"<TRACES_ICS VERSION=\"1\"><ACTIF>1</ACTIF></TRACES_ICS>", true},
      {"<TRACES_ICS VERSION=\"1\"><ACTIF>7</ACTIF></TRACES_ICS>", true},
      {"<TRACES_ICS VERSION=\"1\"><ACTIF>0</ACTIF></TRACES_ICS>", false},
      {"<TRACES_ICS VERSION=\"1\"><ACTIF>oui</ACTIF></TRACES_ICS>", false},
      {"<TRACES_ICS VERSION=\"1\"/>", false},
      {"", true},
  };
  for (const auto& c : KCas) {
    SCOPED_TRACE(c.Xml);
    Ecrire("c.xcfg", std::string("<ROOT>") + c.Xml + "</ROOT>");
    // Set to true before each case, so a false proves that the setting was read, and the true of
    // the last case proves that the flag was left alone.
    TracesICS->SetActif(true);
    TListeJournauxHttp l(Nouveau<TPersistanceParametresApplicatif>(CheminU("c.xcfg")));
    l.AjouterJournal(TracesICS, u"TRACES_ICS");
    EXPECT_EQ(TracesICS->GetActif(), c.Actif);
  }
}

// Four files lie in the folder and two are listed, in ascending key order. "a b.log" has the right
// extension, but its key would not come back unchanged from a request, and "autre.txt" has another
// extension.
TEST_F(ConsultationJournal, PageJournalFichierEtEffacement) {
  Ecrire("J/Evenements/20261215.log", "<L><E a=\"1\"/></L>");
  Ecrire("J/Evenements/20261216.log", "<L><E a=\"2\"/></L>");
  Ecrire("J/Evenements/a b.log", "sauté");  // a key the sanitiser changes
  Ecrire("J/Evenements/autre.txt", "autre extension");

  auto e = Demander("/log.html?n=Console_Evenements");
  const std::string h = "/log.html?n=Console_Evenements";
  const std::string LPage =
      "Journal : <B>Console_Evenements</B><BR>"
      "- <a href=" +
      h + "&d=20261215>log du 20261215</a> (<a href=" + h +
      "&a=effacer&d=20261215>effacer</a> ce log)<BR>"
      "- <a href=" +
      h + "&d=20261216>log du 20261216</a> (<a href=" + h +
      "&a=effacer&d=20261216>effacer</a> ce log)<BR>"
      "<BR><a href=/log.html>Revenir aux journaux</a>";
  EXPECT_EQ(Corps(*e), LPage);

  e = Demander("/log.html?n=Console_Evenements&d=20261216");
  EXPECT_EQ(e->Statut(), 200);
  EXPECT_EQ(Corps(*e), "<L><E a=\"2\"/></L>");
  EXPECT_EQ(e->GetContentType(), u"text/xml");
  // Echange had set the charset to "utf-8" in lower case, so the upper case found here shows that
  // serving a file sets the charset itself.
  EXPECT_EQ(e->GetCharset(), u"UTF-8");
  EXPECT_EQ(e->GetPragma(), u"no-cache");
  // Always served afresh.
  e = Echange("/log.html?n=Console_Evenements&d=20261216", "127.0.0.1",
              {{"If-Modified-Since", "Fri, 01 Jan 2100 00:00:00 GMT"}});
  // The date in 2100 is later than the file's last change, so a conditional reply would be a 304.
  // The 200 shows that the header is not taken into account.
  Page->VerifierEtComposerReponse(*e);
  EXPECT_EQ(e->Statut(), 200);

  // The file is deleted before the page is composed, so the answer is the journal page without the
  // line of 20261215.
  e = Demander("/log.html?n=Console_Evenements&a=effacer&d=20261215");
  EXPECT_FALSE(Existe("J/Evenements/20261215.log"));
  EXPECT_TRUE(Existe("J/Evenements/20261216.log"));
  EXPECT_EQ(Corps(*e),
            "Journal : <B>Console_Evenements</B><BR>"
            "- <a href=" +
                h + "&d=20261216>log du 20261216</a> (<a href=" + h +
                "&a=effacer&d=20261216>effacer</a> ce log)<BR>"
                "<BR><a href=/log.html>Revenir aux journaux</a>");

  e = Demander("/log.html?n=Console_Traces");
  EXPECT_EQ(Corps(*e),
            "Journal : <B>Console_Traces</B><BR>Aucun fichier trouvé"
            "<BR><a href=/log.html>Revenir aux journaux</a>");
}

// Every key is tried once for reading and once for deleting, 10 keys and so 20 requests. Each must
// give a 404 with an empty body, and the four files are compared only afterwards, so damage by any
// one request would show.
TEST_F(ConsultationJournal, ClesRefusees) {
  // Files the query might try to reach: beside the journal, above it, absolute.
  Ecrire("J/Evenements/20261216.log", "jour");
  Ecrire("J/x.log", "voisin");
  Ecrire("x.log", "racine");
  Ecrire("J/Evenements/a b.log", "nom non listé");
  // The extension is left out because the journal adds its own: this path followed by ".log" would
  // be the file x.log written above. In the same way "../x" aims at J/x.log.
  const std::string LAbsolu = Chemin("x");
  // Some keys aim at files that exist under a name the page does not list: "a%20b" decodes to "a
  // b". Others are near misses of a valid key, with the extension added or a zero byte at the end.
  const std::string KCles[] = {"../x",   "..%2Fx", "..%2F..%2Fx", "%2E%2E/x",     LAbsolu,
                               "absent", "a%20b",  "a_b",         "20261216.log", "20261216%00"};
  for (const std::string& d : KCles) {
    for (const char* a : {"", "&a=effacer"}) {
      const std::string LCible = "/log.html?n=Console_Evenements" + std::string(a) + "&d=" + d;
      SCOPED_TRACE(LCible);
      auto e = Demander(LCible);
      EXPECT_EQ(e->Statut(), 404);
      EXPECT_EQ(Corps(*e), "");
    }
  }
  EXPECT_EQ(Lire("J/x.log"), "voisin");
  EXPECT_EQ(Lire("x.log"), "racine");
  EXPECT_EQ(Lire("J/Evenements/a b.log"), "nom non listé");
  EXPECT_EQ(Lire("J/Evenements/20261216.log"), "jour");
}

// The journal is looked up before the action is judged: an unknown journal with the unknown action
// "x" gives 404, not 406. Actions are matched exactly, so "Activer" and "activer" with a trailing
// blank are refused. An action without a journal is ignored and the list page comes back.
TEST_F(ConsultationJournal, ActionsJournauxInconnusEtAdresses) {
  const struct {
    const char* Cible;
    uint16_t Statut;
    bool PageListe;
  } KCas[] = {
      {"/log.html?n=Console_Traces&a=supprimer", 406, false},
      {"/log.html?n=Console_Traces&a=Activer", 406, false},
      {"/log.html?n=Console_Traces&a=activer%20", 406, false},
      {"/log.html?n=Inconnu", 404, false},
      {"/log.html?n=Inconnu&d=20261216", 404, false},
      {"/log.html?n=Inconnu&a=effacer&d=20261216", 404, false},
      {"/log.html?n=Inconnu&a=activer", 404, false},
      {"/log.html?n=%3Cscript%3E&a=x", 404, false},
      {"/log.html?a=activer", 200, true},
  };
  for (const auto& c : KCas) {
    SCOPED_TRACE(c.Cible);
    auto e = Demander(c.Cible);
    EXPECT_EQ(e->Statut(), c.Statut);
    // rfind with position 0 can match only at the start, so this asks whether the body begins with
    // the list page's title.
    EXPECT_EQ(Corps(*e).rfind("<B>Journaux disponibles", 0) == 0, c.PageListe);
  }
  EXPECT_FALSE(Traces->GetActif());

  // 127.0.0.1 only, whatever X-Forwarded-For says.
  for (const bool LProxy : {false, true}) {
    auto e = Echange(
        "/log.html?n=Console_Traces&a=activer", "127.0.0.2",
        LProxy ? std::vector<std::pair<std::string, std::string>>{{"X-Forwarded-For", "127.0.0.1"}}
               : std::vector<std::pair<std::string, std::string>>{});
    Page->VerifierEtComposerReponse(*e);
    EXPECT_EQ(e->Statut(), 403);
  }
  // The refused requests asked for "activer", so a flag still false shows that the address is
  // checked before the action is carried out.
  EXPECT_FALSE(Traces->GetActif());
}

}  // namespace
}  // namespace test_consultation_journal
}  // namespace tessaron
