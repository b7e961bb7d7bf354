// The Live@edu sign-on: the "GetSLT" request with its values escaped, the
// endpoint's answer read into a token or an error, the sign-in URL with its
// values percent-encoded, the client certificate found by thumbprint or by
// domain, and the manager's pool: an answer reaches the main thread once,
// a full queue answers at once, a manager gone drops the late answer. One
// request goes over loopback through the HTTP client to a local fake.
#include <arpa/inet.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "essais/DossierEssai.h"
#include "essais/ServeurHttpEssai.h"
#include "foundation/noyau/Exceptions.h"
#include "foundation/systeme/CryptographieMS.h"
#include "service/hosting/GestionSSOVoviVev.h"
#include "service/messaging/Certificat.h"

// POSIX leaves it to the program to declare this variable; posix_spawnp gets it below so that
// openssl runs with the test's own environment.
extern char** environ;

namespace tessaron {
namespace test_sso_vovivev {
namespace {

// Builds an answer as the exchange hands it over: the status as text and the body as raw bytes,
// without a terminating zero.
TypeReponseGetSLT Reponse(const char16_t* AStatut, const std::string& ACorps) {
  return {AStatut, std::vector<uint8_t>(ACorps.begin(), ACorps.end())};
}

// The namespace is a parameter so that a case can place SLT outside the configured one. AJeton is
// inserted without escaping, so it must already be valid XML text.
std::string EnveloppeJeton(const std::string& AEspace, const std::string& AJeton) {
  return "<?xml version=\"1.0\"?><S:Envelope "
         "xmlns:S=\"http://schemas.xmlsoap.org/soap/envelope/\"><S:Body>"
         "<GetSLTResponse xmlns=\"" +
         AEspace + "\"><SLT>" + AJeton + "</SLT></GetSLTResponse></S:Body></S:Envelope>";
}

// Served with status 200 below, so the failure has to be recognised from the body and not from the
// status.
const std::string KFaute =
    "<soap:Envelope "
    "xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\"><soap:Body><soap:Fault>"
    "<faultstring>Compte inconnu</faultstring></soap:Fault></soap:Body></soap:Envelope>";

TEST(SSOVoviVev, LectureDeLaReponse) {
  TypeConfigurationVoviVev c;
  c.EspaceNomsService = u"urn:essai:csa";
  struct TCas {
    const char* Nom;
    TypeReponseGetSLT Reponse;
    bool Jeton;
    // The token when Jeton is true, otherwise the error text.
    UString Attendu;
  };
  // An SLT element in a foreign namespace does not count as a token, and the whole body then
  // becomes the error. Plain text is trimmed at both ends. An empty body gives an empty error, so
  // only the returned false tells that case from a success.
  const TCas LCas[] = {
      {"jeton", Reponse(u"200", EnveloppeJeton("urn:essai:csa", "t0k+n/=")), true, u"t0k+n/="},
      {"jeton prefixe",
       Reponse(u"200", "<e xmlns:csa=\"urn:essai:csa\"><csa:SLT>abc</csa:SLT></e>"), true, u"abc"},
      {"autre espace", Reponse(u"200", EnveloppeJeton("urn:autre", "x")), false,
       DepuisUtf8(EnveloppeJeton("urn:autre", "x"))},
      {"faute SOAP", Reponse(u"200", KFaute), false, u"Compte inconnu"},
      {"statut 500", Reponse(u"500", "\r\n  Erreur interne du service \n"), false,
       u"Erreur interne du service"},
      {"pas du XML", Reponse(u"200", "<<pas du xml"), false, u"<<pas du xml"},
      {"vide", Reponse(u"200", ""), false, u""},
  };
  for (const TCas& x : LCas) {
    UString LJeton, LErreur;
    EXPECT_EQ(LireReponseGetSLT(c, x.Reponse, LJeton, LErreur), x.Jeton) << x.Nom;
    EXPECT_EQ(x.Jeton ? LJeton : LErreur, x.Attendu) << x.Nom;
  }
}

TEST(SSOVoviVev, UrlDeConnexionParType) {
  TypeConfigurationVoviVev c;
  c.HotePageConnexion = u"connexion.essai";
  c.RetourOutlook = u"https://messagerie.essai/edu";
  c.RetourSkyDrive = u"http://fichiers.essai/home.aspx?provision=1";
  c.RetourOfficeLive = u"http://bureau.essai";
  // The part common to the three kinds; only wp, wreply, id and slt vary after it.
  const UString LDebut =
      u"https://connexion.essai/ppsecure/post.srf?wa=wsignin1.0&rpsnv=11&rver=5.5.4177.0&wp=";
  // Values are encoded so that they cannot split the query: the token a&b=c+d becomes
  // a%26b%3Dc%2Bd, and the space in the identifier becomes %20 rather than a plus sign.
  EXPECT_EQ(
      ConstruireUrlConnexionVoviVev(c, UL_Outlook, u"12 34", u"a&b=c+d"),
      LDebut + u"MBI_SSL&wreply=https%3A%2F%2Fmessagerie.essai%2Fedu&id=12%2034&slt=a%26b%3Dc%2Bd");
  // The question mark and equals sign of the return address are encoded too, so provision=1 stays
  // inside wreply instead of becoming a parameter of the sign-in page.
  EXPECT_EQ(
      ConstruireUrlConnexionVoviVev(c, UL_SkyDrive, u"1", u"t"),
      LDebut + u"MBI&wreply=http%3A%2F%2Ffichiers.essai%2Fhome.aspx%3Fprovision%3D1&id=1&slt=t");
  EXPECT_EQ(ConstruireUrlConnexionVoviVev(c, UL_OfficeLive, u"1", u"t"),
            LDebut + u"MBI&wreply=http%3A%2F%2Fbureau.essai&id=1&slt=t");
  try {
    // A value the function has no case for. The try block, rather than EXPECT_THROW, lets the
    // message be compared; ADD_FAILURE reports a call that returns normally.
    ConstruireUrlConnexionVoviVev(c, static_cast<TypeUrlLive>(7), u"1", u"t");
    ADD_FAILURE();
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), u"Type non connu");
  }
}

TEST(SSOVoviVev, RequeteAvecSesValeursEchappees) {
  TypeConfigurationVoviVev c;
  // The identifier lands in a quoted attribute, where a bare quote would end the value; the
  // address lands in element text, where the angle brackets and the ampersand are what must be
  // escaped.
  const std::string r = ConstruireRequeteGetSLT(c, u"9\"8", u"a<b>&c@college.fr", u"1036");
  EXPECT_NE(r.find("<Value>a&lt;b&gt;&amp;c@college.fr</Value>"), std::string::npos);
  EXPECT_NE(r.find("id=\"9&quot;8\""), std::string::npos);
  // The configuration is left untouched, so the namespace expected here is its default.
  for (const char* p : {"<lcid>1036</lcid>", "PASSID_SIGNINNAME", "<LoginSeconds>5</LoginSeconds>",
                        "version=\"eshHeader25\"", "<GetSLT xmlns=\"urn:vovivev:identification\">"})
    EXPECT_NE(r.find(p), std::string::npos) << p;
}

// Runs openssl with AArguments, its output silenced; true when it succeeded.
bool OpenSslSSO(std::vector<std::string> AArguments) {
  // posix_spawnp finds the program through its own second argument; the list still has to start
  // with argv[0], by convention the program's name.
  AArguments.insert(AArguments.begin(), "openssl");
  // The pointers aim into the strings of AArguments, which must not change until the spawn is
  // done. The null pointer added last marks the end of the list.
  std::vector<char*> v;
  for (auto& a : AArguments) v.push_back(a.data());
  v.push_back(nullptr);
  posix_spawn_file_actions_t LActions;
  posix_spawn_file_actions_init(&LActions);
  // These actions apply in the child only, so the test's own output keeps working.
  posix_spawn_file_actions_addopen(&LActions, 2, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&LActions, 1, "/dev/null", O_WRONLY, 0);
  pid_t p = 0;
  // The error number is returned directly, not left in errno.
  const int r = ::posix_spawnp(&p, "openssl", &LActions, nullptr, v.data(), environ);
  posix_spawn_file_actions_destroy(&LActions);
  if (r != 0) return false;
  int e = 0;
  ::waitpid(p, &e, 0);
  // A process ended by a signal has no exit status and counts as a failure.
  return WIFEXITED(e) && WEXITSTATUS(e) == 0;
}

// A store of two certificates with their keys, and the manager's seams.
class GestionSSOVoviVev : public essai::DossierEssai {
 protected:
  void SetUp() override {
    essai::DossierEssai::SetUp();
    Magasin = Chemin("MY");
    std::filesystem::create_directories(Magasin);
    // Each certificate has its own domain as common name, so a test can pick a.pem with college.fr
    // and b.pem with lycee.fr, or either one by thumbprint.
    Fabriquer("a.pem", "/O=Etablissement/CN=college.fr");
    Fabriquer("b.pem", "/O=Etablissement/CN=lycee.fr");
  }
  // openssl writes the key to the final file and the certificate beside it; the certificate is
  // then appended and its own file removed, so the store holds one file per identity.
  void Fabriquer(const std::string& ANom, const std::string& ASujet) {
    const std::string f = Magasin + "/" + ANom;
    ASSERT_TRUE(
        OpenSslSSO({"req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1",
                    "-nodes", "-keyout", f, "-out", f + ".crt", "-subj", ASujet, "-days", "30"}));
    std::ifstream c(f + ".crt");
    // Append mode keeps the key already in the file. The temporary stream closes at the end of the
    // statement, which flushes it.
    std::ofstream(f, std::ios::app) << c.rdbuf();
    std::filesystem::remove(f + ".crt");
  }
  // Computes the thumbprint from the generated file, since the keys, and so the certificates,
  // differ at each run.
  UString Empreinte(const std::string& ANom) {
    std::string o = Lire("MY/" + ANom);
    IPtr<ICertificat> c = CreerCertificat();
    c->DeserialiserCertificat(std::vector<uint8_t>(o.begin(), o.end()));
    TypeEmpreinteSHA1 e;
    c->Empreinte(e);
    return OctetsEnHexa(e.data(), e.size());
  }

  struct TRecu {
    TDataDemandeUrlConnexionClientLourd Demande;
    UString Url, Erreur;
  };
  // A null AEchange leaves the manager to its real HTTP client. The store function ignores its
  // argument and gives the test's directory. The lambdas capture the fixture, so the manager must
  // not outlive it.
  IPtr<TGestionSSOVoviVevServeur> Creer(TGestionSSOVoviVevServeur::TFonctionEchange AEchange) {
    return Nouveau<TGestionSSOVoviVevServeur>(
        Infos, Configuration,
        [this](const TDataDemandeUrlConnexionClientLourd& d, const UString& u, const UString& e) {
          // Recus needs no lock: answers get here through tasks that Traiter runs on the test's
          // thread, or within Demander itself when the queue is full.
          Recus.push_back({d, u, e});
        },
        std::move(AEchange), [this](const UString&) { return Magasin; },
        [this](std::function<void()> t) {
          // Workers post from their own threads while the test waits, hence the lock around
          // Postes.
          std::lock_guard v(Verrou);
          Postes.push_back(std::move(t));
          Condition.notify_all();
        });
  }
  // AConnexion comes back in TRecu::Demande, which tells a test which request an answer belongs
  // to.
  void Demander(TGestionSSOVoviVevServeur& g, TypeUrlLive ATypeUrl, const UString& AAdresse,
                int32_t AConnexion = 7) {
    auto* d = new TDataDemandeUrlConnexionClientLourd;
    d->FIdentConnexion = AConnexion;
    d->FWindowsLiveID = AAdresse;
    g.DemanderUrlConnexion(ATypeUrl, d, true);
  }
  // Waits (at most 30 s) for n answers posted to the main thread.
  void Attendre(size_t n) {
    std::unique_lock v(Verrou);
    // The predicate is tested before any wait, so answers posted earlier count. On a timeout
    // ASSERT_TRUE leaves this helper only, not its caller.
    ASSERT_TRUE(
        Condition.wait_for(v, std::chrono::seconds(30), [&] { return Postes.size() >= n; }));
  }
  // Then runs them here.
  void Traiter(size_t n) {
    Attendre(n);
    std::vector<std::function<void()>> t;
    {
      std::lock_guard v(Verrou);
      // Takes every pending task, even beyond n, and empties the queue, so the next call counts
      // from zero.
      t.swap(Postes);
    }
    // Run with the lock released: a task that posted another one would otherwise block on Verrou.
    for (auto& f : t) f();
  }

  std::string Magasin;
  // Shared with the manager: a SetInfos made after Creer applies to the requests that follow.
  IPtr<TInfosVoviVev> Infos = Nouveau<TInfosVoviVev>();
  TypeConfigurationVoviVev Configuration;
  std::vector<TRecu> Recus;
  std::mutex Verrou;
  std::condition_variable Condition;
  std::vector<std::function<void()>> Postes;
};

TEST_F(GestionSSOVoviVev, CertificatParEmpreinteOuParDomaine) {
  const UString LEmpreinteB = Empreinte("b.pem");
  // The thumbprint wins over the domain: college.fr alone would give a.pem.
  EXPECT_EQ(FichierCertificatVoviVev(Magasin, LEmpreinteB, u"college.fr"), Magasin + "/b.pem");
  // Any case, spaces and colons ignored.
  UString LEspacee;
  // Puts a space before each pair of digits except the first and lowers the case, so AB12CD
  // becomes ab 12 cd.
  for (size_t i = 0; i < LEmpreinteB.size(); ++i)
    LEspacee += (i && i % 2 == 0 ? u" " : u"") +
                UString(1, static_cast<char16_t>(std::tolower(LEmpreinteB[i])));
  EXPECT_EQ(FichierCertificatVoviVev(Magasin, LEspacee, u""), Magasin + "/b.pem");
  // With no thumbprint the domain decides, whatever its case.
  EXPECT_EQ(FichierCertificatVoviVev(Magasin, u"", u"COLLEGE.fr"), Magasin + "/a.pem");
  // A thumbprint that matches nothing does not fall back to the domain, although college.fr has a
  // certificate here. With both values empty nothing is chosen by default.
  for (auto [e, d] :
       {std::pair<UString, UString>{u"00112233445566778899AABBCCDDEEFF00112233", u"college.fr"},
        {u"", u"autre.fr"},
        {u"", u""}}) {
    try {
      FichierCertificatVoviVev(Magasin, e, d);
      ADD_FAILURE() << VersUtf8(d);
    } catch (const Exception& x) {
      EXPECT_EQ(x.Message(), u"Certificat Live@Edu introuvable");
    }
  }
  EXPECT_THROW(FichierCertificatVoviVev(Chemin("absent"), LEmpreinteB, u""), Exception);
}

// Through the HTTP client to a fake endpoint on loopback: the request's
// path, headers and body; the URL comes back; a 500 gives the raw answer.
TEST_F(GestionSSOVoviVev, JetonObtenuAupresDUnPointDAccesLocal) {
  std::vector<std::string> LReponses = {
      "HTTP/1.1 200 OK\r\nContent-Type: text/xml\r\nContent-Length: " +
          std::to_string(EnveloppeJeton("urn:vovivev:identification", "J3T0N").size()) +
          "\r\n\r\n" + EnveloppeJeton("urn:vovivev:identification", "J3T0N"),
      "HTTP/1.1 500 Erreur\r\nContent-Length: 16\r\n\r\n  Panne interne\r\n"};
  // Each request takes the next answer. No lock is needed, because the second request leaves only
  // after the first has been answered; there are exactly two answers to give.
  size_t LIndice = 0;
  essai::TServeurHttpEssai LServeur(
      [&](const essai::TRequeteHttpRecue&) { return LReponses[LIndice++]; });
  Configuration.HoteIdentification = u"127.0.0.1";
  Configuration.PortIdentification = LServeur.Port();
  Configuration.HttpsIdentification = false;
  Configuration.RetourOutlook = u"https://messagerie.essai/edu";
  // The second value is the identifier found again as id in the URLs and the request, the third
  // the thumbprint, here empty, and the fourth the domain that selects a.pem.
  Infos->SetInfos({true, u"4242", u"", u"college.fr"});
  IPtr<TGestionSSOVoviVevServeur> g = Creer(nullptr);
  Demander(*g, UL_Outlook, u"lea@college.fr");
  // Handling the first answer before the next request keeps Recus in the order of the requests.
  Traiter(1);
  Demander(*g, UL_Outlook, u"lea@college.fr");
  Traiter(1);
  ASSERT_EQ(Recus.size(), 2u);
  EXPECT_EQ(Recus[0].Demande.FIdentConnexion, 7);
  EXPECT_NE(Recus[0].Url.find(u"wp=MBI_SSL&"), UString::npos);
  EXPECT_NE(Recus[0].Url.find(u"&id=4242&slt=J3T0N"), UString::npos);
  EXPECT_EQ(Recus[0].Erreur, u"");
  EXPECT_EQ(Recus[1].Url, u"");
  // The body of the 500 comes back as the error, without its leading spaces and line end.
  EXPECT_EQ(Recus[1].Erreur, u"Panne interne");

  const auto LRequetes = LServeur.Requetes();
  ASSERT_EQ(LRequetes.size(), 2u);
  const essai::TRequeteHttpRecue& r = LRequetes[0];
  EXPECT_EQ(r.Methode, "POST");
  EXPECT_EQ(r.Cible, "/pksecure/PPSACredentialPK.srf?id=4242");
  EXPECT_EQ(r.Entete("SOAPAction"), "\"#GetSLT\"");
  EXPECT_EQ(r.Entete("Content-Type"), "text/xml; charset=\"utf-8\"");
  EXPECT_NE(r.Corps.find("<Value>lea@college.fr</Value>"), std::string::npos);
  EXPECT_NE(r.Corps.find("id=\"4242\""), std::string::npos);
}

// An endpoint over HTTPS whose certificate no known authority signed is
// refused before anything is sent: the security error comes back.
TEST_F(GestionSSOVoviVev, AutoriteInconnueRefusee) {
  const std::string c = Chemin("serveur.pem"), k = Chemin("serveur.key");
  // The alternative name matches the address called, so the unknown authority, not a wrong name,
  // is the reason to refuse. Both files stay outside the MY store, where the client certificate is
  // looked up.
  ASSERT_TRUE(
      OpenSslSSO({"req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1",
                  "-nodes", "-keyout", k, "-out", c, "-subj", "/CN=127.0.0.1", "-addext",
                  "subjectAltName=IP:127.0.0.1", "-days", "30"}));
  // A free port, then openssl's TLS server on it.
  const int s = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  // The port is left at zero, so bind picks a free one. getsockname then writes it into this
  // structure, which the connection attempts below reuse.
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t n = sizeof a;
  ASSERT_EQ(::bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a), 0);
  ASSERT_EQ(::getsockname(s, reinterpret_cast<sockaddr*>(&a), &n), 0);
  const uint16_t LPort = ntohs(a.sin_port);
  ::close(s);
  std::vector<std::string> v = {
      "openssl", "s_server", "-quiet", "-www", "-accept", "127.0.0.1:" + std::to_string(LPort),
      "-cert",   c,          "-key",   k};
  std::vector<char*> p;
  for (auto& x : v) p.push_back(x.data());
  p.push_back(nullptr);
  posix_spawn_file_actions_t f;
  posix_spawn_file_actions_init(&f);
  posix_spawn_file_actions_addopen(&f, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&f, 2, "/dev/null", O_WRONLY, 0);
  pid_t LServeur = 0;
  ASSERT_EQ(::posix_spawnp(&LServeur, "openssl", &f, nullptr, p.data(), environ), 0);
  posix_spawn_file_actions_destroy(&f);
  // Stops and reaps the server however the test ends, including an ASSERT that returns early.
  struct TArret {
    pid_t p;
    ~TArret() {
      ::kill(p, SIGTERM);
      ::waitpid(p, nullptr, 0);
    }
  } LArret{LServeur};
  // Ready once it accepts a connection (10 s at most).
  bool LPret = false;
  // 200 attempts 50 ms apart make the 10 s. Each uses a new socket, since POSIX leaves a socket's
  // state unspecified after a failed connect.
  for (int i = 0; i < 200 && !LPret; ++i) {
    const int t = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    LPret = ::connect(t, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0;
    ::close(t);
    if (!LPret) std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  ASSERT_TRUE(LPret);

  Configuration.HoteIdentification = u"127.0.0.1";
  Configuration.PortIdentification = LPort;
  Configuration.HttpsIdentification = true;
  // A thumbprint present in the store, so the certificate lookup succeeds and the failure can only
  // come later.
  Infos->SetInfos({true, u"1", Empreinte("a.pem"), u""});
  IPtr<TGestionSSOVoviVevServeur> g = Creer(nullptr);
  Demander(*g, UL_Outlook, u"lea@college.fr");
  Traiter(1);
  ASSERT_EQ(Recus.size(), 1u);
  EXPECT_EQ(Recus[0].Url, u"");
  EXPECT_NE(Recus[0].Erreur.find(u"sécurité"), UString::npos) << VersUtf8(Recus[0].Erreur);
}

// Every failure ends as an empty URL and its text; the certificate's file
// goes to the exchange; an unknown kind asks the endpoint nothing.
TEST_F(GestionSSOVoviVev, EchecsRenvoyesAuDemandeur) {
  std::vector<std::string> LCertificats;
  std::mutex v;
  IPtr<TGestionSSOVoviVevServeur> g = Creer([&](const TypeConfigurationVoviVev&, const UString&,
                                                const UString&, const std::string& ACorps,
                                                const std::string& ACertificat) {
    // The exchange runs on a worker thread, so the list is filled under a lock.
    std::lock_guard l(v);
    LCertificats.push_back(ACertificat);
    // No account: the sign-in name is empty and the service answers its fault.
    return ACorps.find("<Value></Value>") != std::string::npos
               ? Reponse(u"200", KFaute)
               : Reponse(u"200", EnveloppeJeton(VersUtf8(Configuration.EspaceNomsService), "t"));
  });
  Infos->SetInfos({true, u"1", Empreinte("b.pem"), u""});
  Demander(*g, UL_SkyDrive, u"");
  Traiter(1);
  // A kind with no URL; the certificate list checked at the end shows that it never reached the
  // exchange.
  Demander(*g, static_cast<TypeUrlLive>(9), u"lea@lycee.fr");
  Traiter(1);
  // With thumbprint and domain both empty, the domain comes from the address: autre.fr has no
  // certificate, college.fr gives a.pem.
  Infos->SetInfos({true, u"1", u"", u""});
  Demander(*g, UL_OfficeLive, u"paul@autre.fr");
  Traiter(1);
  Demander(*g, UL_OfficeLive, u"paul@college.fr");
  Traiter(1);
  ASSERT_EQ(Recus.size(), 4u);
  EXPECT_EQ(Recus[0].Erreur, u"Compte inconnu");
  EXPECT_EQ(Recus[1].Erreur, u"Type non connu");
  EXPECT_EQ(Recus[2].Erreur, u"Certificat Live@Edu introuvable");
  EXPECT_EQ(Recus[3].Erreur, u"");
  EXPECT_NE(Recus[3].Url.find(u"wp=MBI&"), UString::npos);
  for (size_t i : {0, 1, 2}) EXPECT_EQ(Recus[i].Url, u"") << i;
  // Two entries for four requests: the unknown kind and the missing certificate stop before the
  // exchange.
  EXPECT_EQ(LCertificats, (std::vector<std::string>{Magasin + "/b.pem", Magasin + "/a.pem"}));
}

// With one worker busy and the queue full, the next request is answered at
// once; a manager freed before its answers are handed back sends nothing.
TEST_F(GestionSSOVoviVev, FilePleineEtGestionnaireDisparu) {
  Configuration.NombreTravailleurs = 1;
  Configuration.TailleFile = 1;
  Infos->SetInfos({true, u"1", Empreinte("a.pem"), u""});
  std::mutex m;
  std::condition_variable c;
  bool LEntre = false, LLibere = false;
  // Holds the only worker inside the exchange until LLibere is set. The 30 s limit keeps a failed
  // assertion from blocking the manager's end forever.
  IPtr<TGestionSSOVoviVevServeur> g = Creer([&](auto&&...) {
    std::unique_lock l(m);
    LEntre = true;
    c.notify_all();
    c.wait_for(l, std::chrono::seconds(30), [&] { return LLibere; });
    return Reponse(u"500", "occupe");
  });
  Demander(*g, UL_Outlook, u"a@college.fr", 1);
  {
    std::unique_lock l(m);
    // Until the worker has taken request 1, it may still fill the queue's single place, and
    // request 2 would then be the one refused.
    ASSERT_TRUE(c.wait_for(l, std::chrono::seconds(30), [&] { return LEntre; }));
  }
  // Request 2 takes the one place in the queue, so request 3 is refused; its answer is already in
  // Recus when Demander returns, with no task to run.
  Demander(*g, UL_Outlook, u"b@college.fr", 2);
  Demander(*g, UL_Outlook, u"c@college.fr", 3);
  ASSERT_EQ(Recus.size(), 1u);
  EXPECT_EQ(Recus[0].Demande.FIdentConnexion, 3);
  EXPECT_EQ(Recus[0].Erreur, u"Trop de demandes de connexion Live@Edu en cours");
  {
    std::lock_guard l(m);
    LLibere = true;
  }
  c.notify_all();
  // Waits for the answer without running it, so that it is still pending when the manager is
  // freed.
  Attendre(1);
  g = nullptr;
  // The answers handed back run after the manager went: dropped.
  Traiter(1);
  // The one entry is still the refusal of request 3.
  EXPECT_EQ(Recus.size(), 1u);
}

}  // namespace
}  // namespace test_sso_vovivev
}  // namespace tessaron
