// The ICAP scan client against an engine of the tests' own on 127.0.0.1:
// the exact request bytes, the Host header's port, the answers (clean,
// infected with or without a threat name, another status, one in pieces,
// none), a refused connection, a silent engine bounded by the lowered
// time-out, control characters of a name kept out of the headers, the
// result's messages, cancellation and stored form, and the check of new
// parameters with the test file.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/noyau/Flux.h"
#include "foundation/objets/DictionnaireExtensions.h"
#include "foundation/serialisation/BinaryFormatter.h"
#include "network/ClientIcap.h"
#include "network/tests/MoteurIcapEssai.h"

namespace tessaron {
namespace client_icap_test {

using essai::TMoteurIcapEssai;
using essai::TStockageSseEssai;

TypeParametresSse ParametresEssai(uint16_t APort) {
  TypeParametresSse p;
  p.FInterrogerServeur = true;
  p.SetAdresseIpTexte(u"127.0.0.1");
  p.FPortTcpServeur = APort;
  p.FTypeDeClient = u"Tessaron 24.0 - Client Essai";
  return p;
}

std::span<const uint8_t> Octets(const std::string& ATexte) {
  return {reinterpret_cast<const uint8_t*>(ATexte.data()), ATexte.size()};
}

uint16_t PortFerme() {
  return essai::PortFermeEssai();
}

TEST(ClientIcap, OctetsExactsDeLaRequete) {
  TMoteurIcapEssai LMoteur({"ICAP/1.0 204 Unmodified\r\n\r\n"});
  const TypeParametresSse p = ParametresEssai(LMoteur.Port());
  EXPECT_EQ(AnalyserFichierSse(Octets("%PDF-1.4 contenu"), u"rapport final.pdf", p), nullptr);
  const std::string h = "127.0.0.1:" + std::to_string(LMoteur.Port());
  EXPECT_EQ(
      LMoteur.Requete(),
      "RESPMOD icap://" + h + "/AVSCAN?action=scan ICAP/1.0\r\nHost: " + h +
          "\r\nUser-Agent: Tessaron 24.0 - Client Essai\r\nAllow: 204\r\nConnection: close\r\n"
          "Encapsulated: req-hdr=0, res-hdr=34, res-body=81\r\n\r\n"
          "GET rapport_final.pdf HTTP/1.1\r\n\r\n"
          "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n"
          "10\r\n%PDF-1.4 contenu\r\n0\r\n\r\n");
}

TEST(ClientIcap, NomsEtHoteDansLEntete) {
  const std::pair<const char16_t*, const char*> LNoms[] = {
      {u"rapport final.pdf", "rapport_final.pdf"}, {u"", "/"},
      {u"a\r\nX-Evil: 1.txt", "a__X-Evil:_1.txt"}, {u"tab\tdel\x7f.doc", "tab_del_.doc"},
      {u"élève été.odt", "eleve_ete.odt"},
  };
  for (const auto& [n, r] : LNoms) EXPECT_EQ(NomRequeteIcap(n), r) << r;
  const std::pair<uint16_t, const char*> LPorts[] = {{1344, "\r\nHost: 127.0.0.1\r\n"},
                                                     {1345, "\r\nHost: 127.0.0.1:1345\r\n"}};
  for (const auto& [port, hote] : LPorts) {
    const std::string m = MessageIcap(Octets("x"), u"f", ParametresEssai(port));
    EXPECT_NE(m.find(hote), std::string::npos) << port;
  }
  // A file of 255 bytes announces its size in upper case.
  EXPECT_NE(MessageIcap(Octets(std::string(255, 'z')), u"f", ParametresEssai(1344))
                .find("\r\n\r\nFF\r\nzzz"),
            std::string::npos);
}

struct TCasReponse {
  const char* Nom;
  std::vector<std::string> Morceaux;
  bool Resultat;
  TypeNatureResultatSse Nature;
  const char16_t* Virus;
  const char16_t* Reponse;
};

TEST(ClientIcap, ReponsesDuMoteur) {
  const TCasReponse LCas[] = {
      {"propre", {"ICAP/1.0 204 Unmodified\r\nISTag: \"1\"\r\n\r\n"}, false, sseInfecte, u"", u""},
      {"infecte",
       {"ICAP/1.0 200 OK\r\nX-Infection-Found: Type=0; Resolution=2; Threat=EICAR Test "
        "String;\r\n\r\nHTTP/1.1"},
       true,
       sseInfecte,
       u"EICAR Test String",
       u"ICAP/1.0 200 OK\r\nX-Infection-Found: Type=0; Resolution=2; Threat=EICAR Test String;"},
      {"infecte sans nom",
       {"ICAP/1.0 200 OK\r\nX-Violations-Found: 1\r\n\r\n"},
       true,
       sseInfecte,
       u"",
       u"ICAP/1.0 200 OK\r\nX-Violations-Found: 1"},
      {"menace sans point-virgule",
       {"ICAP/1.0 200 OK\r\nX: Threat=W32.Sans\r\n\r\n"},
       true,
       sseInfecte,
       u"",
       u"ICAP/1.0 200 OK\r\nX: Threat=W32.Sans"},
      {"autre statut",
       {"ICAP/1.0 500 Server Error\r\n\r\n"},
       true,
       sseEchecAnalyseReponse,
       u"",
       u"ICAP/1.0 500 Server Error"},
      {"casse differente",
       {"icap/1.0 204 Unmodified\r\n\r\n"},
       true,
       sseEchecAnalyseReponse,
       u"",
       u"icap/1.0 204 Unmodified"},
      {"en trois morceaux",
       {"ICAP/1.0 2", "00 OK\r\nX-Infection-Found: Threat=W32.Morceaux;", "\r\n\r\n"},
       true,
       sseInfecte,
       u"W32.Morceaux",
       u"ICAP/1.0 200 OK\r\nX-Infection-Found: Threat=W32.Morceaux;"},
      {"entete sans fin puis fermeture",
       {"ICAP/1.0 503 Busy"},
       true,
       sseEchecAnalyseReponse,
       u"",
       u"ICAP/1.0 503 Busy"},
      {"fermeture sans reponse", {}, true, sseEchecReception, u"", u""},
  };
  for (const TCasReponse& c : LCas) {
    TMoteurIcapEssai LMoteur(c.Morceaux);
    const IPtr<IResultatSse> r =
        AnalyserFichierSse(Octets("contenu"), u"devoir.odt", ParametresEssai(LMoteur.Port()));
    ASSERT_EQ(r != nullptr, c.Resultat) << c.Nom;
    if (!r) continue;
    EXPECT_EQ(r->GetNature(), c.Nature) << c.Nom;
    EXPECT_EQ(r->GetNomVirus(), c.Virus) << c.Nom;
    EXPECT_EQ(r->GetReponse(), c.Reponse) << c.Nom;
    EXPECT_EQ(r->GetNomFichier(), u"devoir.odt") << c.Nom;
    EXPECT_EQ(r->GetNomServeur(), u"127.0.0.1:" + DepuisUtf8(std::to_string(LMoteur.Port())))
        << c.Nom;
    EXPECT_EQ(r->GetCodeErreur(), 0) << c.Nom;
  }
}

TEST(ClientIcap, EchecsReseau) {
  TypeParametresSse p = ParametresEssai(PortFerme());
  p.FNomServeur = u"moteur";
  IPtr<IResultatSse> r = AnalyserFichierSse(Octets("x"), u"a.txt", p);
  ASSERT_TRUE(r);
  EXPECT_EQ(r->GetNature(), sseEchecConnexion);
  EXPECT_EQ(r->GetCodeErreur(), 10061);
  EXPECT_EQ(r->GetMessage(), u"La connexion au serveur Symantec Scan Engine moteur (127.0.0.1:" +
                                 DepuisUtf8(std::to_string(p.FPortTcpServeur)) +
                                 u") a échoué (10061).");

  // A silent engine: the receive ends at the lowered time-out.
  const int32_t LDelai = GetDelaiIcapMs();
  SetDelaiIcapMs(200);
  {
    TMoteurIcapEssai LMuet({}, true);
    r = AnalyserFichierSse(Octets("x"), u"a.txt", ParametresEssai(LMuet.Port()));
  }
  SetDelaiIcapMs(LDelai);
  ASSERT_TRUE(r);
  EXPECT_EQ(r->GetNature(), sseEchecReception);
  EXPECT_EQ(r->GetCodeErreur(), 10060);

  // Querying off: no contact, no result.
  p.FInterrogerServeur = false;
  EXPECT_EQ(AnalyserFichierSse(Octets("x"), u"a.txt", p), nullptr);
}

// A file larger than the socket's buffers leaves in several sends and
// arrives whole, its size announced once.
TEST(ClientIcap, GrosFichierEnvoyeEntier) {
  TMoteurIcapEssai LMoteur({"ICAP/1.0 204 Unmodified\r\n\r\n"});
  std::string LFichier(3 * 1024 * 1024 + 7, 'a');
  for (size_t i = 0; i < LFichier.size(); i += 4093) LFichier[i] = static_cast<char>('A' + i % 26);
  EXPECT_EQ(AnalyserFichierSse(Octets(LFichier), u"gros.bin", ParametresEssai(LMoteur.Port())),
            nullptr);
  const std::string q = LMoteur.Requete();
  EXPECT_TRUE(q.ends_with("\r\n\r\n300007\r\n" + LFichier + "\r\n0\r\n\r\n")) << q.size();
}

TEST(ClientIcap, NomAvecRetourALaLigneNEcritPasDEntete) {
  TMoteurIcapEssai LMoteur({"ICAP/1.0 204 Unmodified\r\n\r\n"});
  EXPECT_EQ(AnalyserFichierSse(Octets("x"), u"a\r\nX-Evil: 1\r\n\r\n.txt",
                               ParametresEssai(LMoteur.Port())),
            nullptr);
  const std::string q = LMoteur.Requete();
  EXPECT_NE(q.find("GET a__X-Evil:_1____.txt HTTP/1.1\r\n\r\n"), std::string::npos) << q;
  EXPECT_EQ(q.find("\r\nX-Evil"), std::string::npos);
}

// The message, cancellation and exception of each nature.
TEST(ResultatSse, MessagesEtAnnulation) {
  struct TCas {
    TypeNatureResultatSse Nature;
    bool Annulation;
    const char16_t* Message;
  };
  const TCas LCas[] = {
      {sseInfecte, false, u"Le fichier \"cours.pdf\" est infecté par le virus \"W32.X\"."},
      {sseEchecConnexion, true,
       u"La connexion au serveur Symantec Scan Engine moteur a échoué (10060)."},
      {sseEchecEnvoi, true,
       u"Les données n'ont pas pu être envoyées au serveur Symantec Scan Engine moteur (10060)."},
      {sseEchecReception, true,
       u"Le serveur Symantec Scan Engine moteur n'a pas répondu ou la réponse est incomplète "
       u"(10060)."},
      {sseEchecAnalyseReponse, false,
       u"Le serveur Symantec Scan Engine moteur a répondu ceci :\r\nICAP/1.0 500 X"},
  };
  for (const TCas& c : LCas) {
    IPtr<TResultatSse> r = Nouveau<TResultatSse>();
    r->SetNature(c.Nature);
    r->SetNomServeur(u"moteur");
    r->SetNomFichier(u"cours.pdf");
    r->SetNomVirus(u"W32.X");
    r->SetCodeErreur(10060);
    r->SetReponse(u"ICAP/1.0 500 X");
    EXPECT_TRUE(r->EstErreur());
    EXPECT_EQ(r->EstAnnulation(), c.Annulation) << int(c.Nature);
    EXPECT_EQ(r->GetMessage(), c.Message);
    std::unique_ptr<EResultat> e = r->CreerException();
    EXPECT_EQ(dynamic_cast<EResultatAnnulation*>(e.get()) != nullptr, c.Annulation)
        << int(c.Nature);
    EXPECT_EQ(e->Message(), c.Message);
  }
}

TEST(ResultatSse, FormeStockeeRelue) {
  IPtr<TResultatSse> r = Nouveau<TResultatSse>();
  r->SetNomServeur(u"moteur (10.0.0.5:1345)");
  r->SetNomFichier(u"élève.pdf");
  r->SetNature(sseEchecAnalyseReponse);
  r->SetCodeErreur(-7);
  r->SetNomVirus(u"W32.Y");
  r->SetReponse(u"ICAP/1.0 418 Teapot");
  TMemoryStream LFlux;
  IPtr<TBinaryFormatter> f = Nouveau<TBinaryFormatter>(ENC_UTF8, false, &LFlux);
  f->EcrireObjet(static_cast<TObjetInterfacable*>(r.get()), TFSTout::Instance());
  LFlux.SetPosition(0);
  IPtr<IInterface> LLu = f->LireInterface(TFSTout::Instance());
  EXPECT_EQ(LFlux.GetPosition(), LFlux.GetSize());
  auto* l = dynamic_cast<TResultatSse*>(LLu.get());
  ASSERT_TRUE(l);
  EXPECT_EQ(l->GetNomServeur(), r->GetNomServeur());
  EXPECT_EQ(l->GetNomFichier(), r->GetNomFichier());
  EXPECT_EQ(l->GetNature(), sseEchecAnalyseReponse);
  EXPECT_EQ(l->GetCodeErreur(), -7);
  EXPECT_EQ(l->GetNomVirus(), u"W32.Y");
  EXPECT_EQ(l->GetReponse(), u"ICAP/1.0 418 Teapot");

  // A nature out of range is refused: the nature byte follows the two
  // names; patch it in the stored bytes of a result with empty texts.
  IPtr<TResultatSse> v = Nouveau<TResultatSse>();
  v->SetNature(sseEchecReception);
  TMemoryStream LVide;
  IPtr<TBinaryFormatter> g = Nouveau<TBinaryFormatter>(ENC_UTF8, false, &LVide);
  v->Serialiser(g.get(), TFSTout::Instance());
  std::vector<uint8_t> o(static_cast<size_t>(LVide.GetSize()));
  LVide.SetPosition(0);
  LVide.Read(o.data(), static_cast<int64_t>(o.size()));
  size_t n = 0;
  for (size_t i = 0; i < o.size(); ++i)
    if (o[i] == sseEchecReception) ++n, o[i] = 9;
  ASSERT_EQ(n, 1u);
  TMemoryStream LAbime;
  LAbime.Write(o.data(), static_cast<int64_t>(o.size()));
  LAbime.SetPosition(0);
  IPtr<TBinaryFormatter> h = Nouveau<TBinaryFormatter>(ENC_UTF8, false, &LAbime);
  IPtr<TResultatSse> w = Nouveau<TResultatSse>();
  EXPECT_THROW(w->Deserialiser(h.get(), TFSTout::Instance()), EReadError);
}

class DefinitionParametresSse : public ::testing::Test {
 protected:
  DefinitionParametresSse() {
    Stockage->Stocke.FInterrogerServeur = true;
    Stockage->Stocke.FNomServeur = u"ancien";
  }
  IPtr<TStockageSseEssai> Stockage = Nouveau<TStockageSseEssai>();
  TInscriptionExtensions FInscription{IStockageParametresSse::IID, Stockage};
};

TEST_F(DefinitionParametresSse, SansInterrogationStockeSansContact) {
  DefinirParametresSse(false, u"127.0.0.1", PortFerme());
  ASSERT_EQ(Stockage->Ecritures, 1);
  EXPECT_FALSE(Stockage->Stocke.FInterrogerServeur);
  EXPECT_EQ(Stockage->Stocke.FNomServeur, u"127.0.0.1");
  EXPECT_EQ(Stockage->Stocke.GetAdresseIpTexte(), u"127.0.0.1");
}

TEST_F(DefinitionParametresSse, MoteurQuiSignaleLeFichierDeTest) {
  TMoteurIcapEssai LMoteur(
      {"ICAP/1.0 200 OK\r\nX-Infection-Found: Type=0; Resolution=2; Threat=EICAR Test "
       "String;\r\n\r\n"});
  DefinirParametresSse(true, u"127.0.0.1", LMoteur.Port());
  ASSERT_EQ(Stockage->Ecritures, 1);
  EXPECT_TRUE(Stockage->Stocke.FInterrogerServeur);
  EXPECT_EQ(Stockage->Stocke.FPortTcpServeur, LMoteur.Port());
  // The test file travels whole, under its name, with the defaults' client.
  const std::string q = LMoteur.Requete();
  const std::string LTest = FichierTestAntiVirus();
  ASSERT_EQ(LTest.size(), 68u);
  EXPECT_TRUE(LTest.starts_with("X5O!P%@AP"));
  EXPECT_NE(LTest.find("EICAR-STANDARD-ANTIVIRUS-TEST-FILE"), std::string::npos);
  EXPECT_NE(q.find("GET eicar.com HTTP/1.1"), std::string::npos);
  EXPECT_NE(q.find("User-Agent: C_ParametresSseParDefaut\r\n"), std::string::npos);
  EXPECT_NE(q.find("\r\n44\r\n" + LTest + "\r\n0\r\n\r\n"), std::string::npos);
}

struct TCasDefinition {
  const char* Nom;
  std::vector<std::string> Morceaux;
  const char16_t* Debut;
};

TEST_F(DefinitionParametresSse, EchecsDuTestNeStockentRien) {
  const TCasDefinition LCas[] = {
      {"rien vu",
       {"ICAP/1.0 204 Unmodified\r\n\r\n"},
       u"Symantec Scan Engine sur 127.0.0.1 (127.0.0.1:"},
      {"autre menace",
       {"ICAP/1.0 200 OK\r\nX: Threat=W32.Autre;\r\n\r\n"},
       u"Le fichier \"eicar.com\" est infecté par le virus \"W32.Autre\"."},
      {"sans nom",
       {"ICAP/1.0 200 OK\r\n\r\n"},
       u"Le fichier \"eicar.com\" est infecté par le virus \"\"."},
      {"autre statut",
       {"ICAP/1.0 500 Erreur\r\n\r\n"},
       u"Le serveur Symantec Scan Engine 127.0.0.1 (127.0.0.1:"},
  };
  for (const TCasDefinition& c : LCas) {
    TMoteurIcapEssai LMoteur(c.Morceaux);
    try {
      DefinirParametresSse(true, u"127.0.0.1", LMoteur.Port());
      ADD_FAILURE() << c.Nom;
    } catch (const Exception& e) {
      EXPECT_TRUE(e.Message().starts_with(c.Debut)) << c.Nom << ": " << VersUtf8(e.Message());
    }
  }
  EXPECT_EQ(Stockage->Ecritures, 0);
  EXPECT_EQ(Stockage->Stocke.FNomServeur, u"ancien");
}

// A name that does not resolve keeps 0.0.0.0: the connection fails at once,
// the unspecified address naming no engine.
TEST_F(DefinitionParametresSse, NomNonResoluEchecDeConnexion) {
  try {
    DefinirParametresSse(true, u"moteur.invalid", 1344);
    ADD_FAILURE();
  } catch (const EResultatAnnulation& e) {
    EXPECT_EQ(
        e.Message(),
        u"La connexion au serveur Symantec Scan Engine moteur.invalid (0.0.0.0) a échoué (10049).");
  }
  EXPECT_EQ(Stockage->Ecritures, 0);
}

TEST(DefinitionParametresSseSeule, SansStockageEchoue) {
  EXPECT_THROW(DefinirParametresSse(false, u"", 1344), Exception);
}

}  // namespace client_icap_test
}  // namespace tessaron
