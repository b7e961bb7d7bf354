// The administration endpoint: the credentials check as one table over
// request records, the call run as the super-user, rights checked by the
// engine before an operation runs, the typed faults, and the WSDL generated
// from the port descriptions and served with the request's host and root.
#include <arpa/inet.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "database/BaseXiUTI.h"
#include "essais/HorlogeEssai.h"
#include "foundation/noyau/FormatDate.h"
#include "foundation/noyau/RepertoireTemporaire.h"
#include "foundation/noyau/RessourcesNommees.h"
#include "foundation/objets/DictionnaireExtensions.h"
#include "invocation/GestionUtilisateurConnecte.h"
#include "web/AdministrationSoap.h"
#include "web/EchangeConnexionHttp.h"
#include "web/TraitementRequeteSoapAdmin.h"
#include "web/TraitementRequeteWsdl.h"
#include "web/ValeursSoapDecrites.h"
#include "web/WsdlSoap.h"
#include "web/tests/PortSoapAdminEssai.h"

namespace tessaron {
namespace test_administration_soap {
namespace {

// Tries the text as IPv4, then as IPv6, so "::1" takes the second path. Text that is neither stops
// the test program, since it can only be a mistake in a test. Ports are given in host order and
// converted here.
sockaddr_storage AdresseAdmin(const char* AIP, uint16_t APort) {
  sockaddr_storage r{};
  auto& v4 = reinterpret_cast<sockaddr_in&>(r);
  if (::inet_pton(AF_INET, AIP, &v4.sin_addr) == 1) {
    v4.sin_family = AF_INET;
    v4.sin_port = htons(APort);
    return r;
  }
  auto& v6 = reinterpret_cast<sockaddr_in6&>(r);
  if (::inet_pton(AF_INET6, AIP, &v6.sin6_addr) != 1) std::abort();
  v6.sin6_family = AF_INET6;
  v6.sin6_port = htons(APort);
  return r;
}

// The defaults describe a remote client on plain HTTP; a test changes the fields its case is
// about.
struct TRequeteAdmin {
  std::string Cible = "/kiv/administration/serveur/EssaiAdmin";
  std::vector<std::pair<std::string, std::string>> Entetes;
  const char* Distant = "192.168.1.20";
  const char* Local = "192.168.1.5";
  // Shows up in the WSDL address when the request has no Host header.
  uint16_t PortLocal = 80;
  bool Https = false;
};

// Builds the exchange under the server's root, with the port name as the last part of the target.
// No status is set, so GetStatut() still reads 0 when the handler let the call through; the tables
// below use 0 in that sense.
IPtr<TEchangeConnexionHttp> EchangeAdmin(const TRequeteAdmin& ARequete) {
  auto e = Nouveau<TEchangeConnexionHttp>(u"/kiv/administration/serveur");
  TypeRequeteHttp& r = e->Requete();
  r.SetMethode("POST");
  r.Cible = ARequete.Cible;
  r.Https = ARequete.Https;
  for (const auto& [n, v] : ARequete.Entetes) r.AjouterEntete(n, v);
  r.AdresseLocale = AdresseAdmin(ARequete.Local, ARequete.PortLocal);
  r.AdresseDistante = AdresseAdmin(ARequete.Distant, 50123);
  e->DecoderAdressesEtUrl();
  return e;
}

// Stands in for the SOAP engine and counts the calls, which tells a request that passed the
// credentials check from a refused one.
class TInvocateurCompteur : public IInvocateurSoap {
 public:
  void DispatchSOAP(UStringView, std::string_view, std::string_view, std::string& ASortie,
                    TOptionsSoap) override {
    ++Appels;
    ASortie = "<ok/>";
  }
  int Appels = 0;
};

// Lets a test choose the expected credentials. Left as it is built, Attendus stands for a server
// that cannot read its own, the Absents rows below.
class TSoapAdminEssai : public TTraitementRequeteSoapAdmin {
 public:
  using TTraitementRequeteSoapAdmin::TTraitementRequeteSoapAdmin;
  TIdentifiantsAdmin Attendus;

 protected:
  TIdentifiantsAdmin IdentifiantsAttendus() override { return Attendus; }
};

// An encoder of the test's own, so that the expected headers do not depend on the function under
// test. Three bytes make 24 bits, cut into four groups of six, and "=" fills the places of missing
// bytes: "Ma" gives n = 0x4D6100, indexes 19, 22 and 4, so "TWE=".
std::string Base64Essai(const std::string& A) {
  static const char K[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string r;
  for (size_t i = 0; i < A.size(); i += 3) {
    // Without the cast to an unsigned byte, \xE9 could be a negative char whose sign bits would
    // spill over the rest of n.
    uint32_t n = static_cast<uint8_t>(A[i]) << 16;
    if (i + 1 < A.size()) n |= static_cast<uint8_t>(A[i + 1]) << 8;
    if (i + 2 < A.size()) n |= static_cast<uint8_t>(A[i + 2]);
    r += K[(n >> 18) & 63];
    r += K[(n >> 12) & 63];
    r += i + 1 < A.size() ? K[(n >> 6) & 63] : '=';
    r += i + 2 < A.size() ? K[n & 63] : '=';
  }
  return r;
}

// The password "sécret": é is one byte in code page 1252, two in UTF-8.
const std::string KJusteCp1252 = "Basic " + Base64Essai(
                                                "admin:s\xE9"
                                                "cret");
// The literal is cut after the escape because a hexadecimal escape takes in the hex digits that
// follow: the c of "cret" would be read as part of it.
const std::string KJusteUtf8 = "Basic " + Base64Essai(
                                              "admin:s\xC3\xA9"
                                              "cret");

// The rows fix an order of checks. Required HTTPS comes first: a remote plain request gets 403
// even without a header, while loopback is exempt. Then a missing or blank header gets 401 and a
// wrong one 403. When the server cannot read its credentials, a remote client gets 503, but a
// direct loopback peer is let in without a password.
TEST(SoapAdmin, VerifierEtDispatch) {
  enum TypeAttendus { Lisibles, Absents };
  struct TCas {
    const char* Nom;
    bool Requise;
    TypeAttendus Attendus;
    const char* Distant;
    bool Https;
    bool HttpsRequis;
    const char* Autorisation;  // nil: no header
    int Statut;                // 0: dispatched
    // Through a trusted proxy on 127.0.0.1 (the peer then): the client it
    // forwards, and the scheme it says.
    const char* Transmis = nullptr;
    const char* Protocole = nullptr;
  };
  // Drops the six characters of "Basic " and puts the scheme in lower case. The row expects 403
  // with the right password, so the scheme is compared with its case.
  const std::string KBasicMinuscule = "basic " + KJusteCp1252.substr(6);
  const std::string KAvecTabulations = " \t" + KJusteCp1252 + "\t ";
  const std::string KFaux = "Basic " + Base64Essai("admin:secret");
  // The right password without "admin:" in front, which must not pass for a match.
  const std::string KMotDePasseSeul = "Basic " + Base64Essai(
                                                     "s\xE9"
                                                     "cret");
  const TCas LCas[] = {
      {"propriété éteinte", false, Lisibles, "192.168.1.20", false, false, nullptr, 0},
      {"absente", true, Lisibles, "192.168.1.20", false, false, nullptr, 401},
      {"vide", true, Lisibles, "192.168.1.20", false, false, "", 401},
      {"blanche", true, Lisibles, "192.168.1.20", false, false, " \t ", 401},
      {"basic en minuscules", true, Lisibles, "192.168.1.20", false, false, KBasicMinuscule.c_str(),
       403},
      {"fausse", true, Lisibles, "192.168.1.20", false, false, KFaux.c_str(), 403},
      {"sans identifiant", true, Lisibles, "192.168.1.20", false, false, KMotDePasseSeul.c_str(),
       403},
      {"juste", true, Lisibles, "192.168.1.20", false, false, KJusteCp1252.c_str(), 0},
      {"juste entre tabulations", true, Lisibles, "192.168.1.20", false, false,
       KAvecTabulations.c_str(), 0},
      {"juste en UTF-8", true, Lisibles, "192.168.1.20", false, false, KJusteUtf8.c_str(), 0},
      {"bouclage sans en-tête", true, Lisibles, "127.0.0.1", false, false, nullptr, 401},
      {"https exigé, http distant", true, Lisibles, "192.168.1.20", false, true, nullptr, 403},
      {"https exigé, http distant juste", true, Lisibles, "192.168.1.20", false, true,
       KJusteCp1252.c_str(), 403},
      {"https exigé, https", true, Lisibles, "192.168.1.20", true, true, nullptr, 401},
      {"https exigé, https juste", true, Lisibles, "192.168.1.20", true, true, KJusteCp1252.c_str(),
       0},
      {"https exigé, bouclage http", true, Lisibles, "::1", false, true, KJusteCp1252.c_str(), 0},
      {"illisibles, distant", true, Absents, "192.168.1.20", false, false, KJusteCp1252.c_str(),
       503},
      {"illisibles, bouclage", true, Absents, "127.0.0.1", false, false, nullptr, 0},
      {"illisibles, bouclage IPv6", true, Absents, "::1", false, false, nullptr, 0},
      // A forwarded client is remote, whatever the proxy's own address.
      {"proxy local, illisibles", true, Absents, "127.0.0.1", false, false, nullptr, 503,
       "203.0.113.9"},
      {"proxy local, https exigé, http transmis", true, Lisibles, "127.0.0.1", false, true,
       KJusteCp1252.c_str(), 403, "203.0.113.9"},
      {"proxy local, https exigé, https transmis", true, Lisibles, "127.0.0.1", false, true,
       KJusteCp1252.c_str(), 0, "203.0.113.9", "https"},
  };
  for (const TCas& c : LCas) {
    SCOPED_TRACE(c.Nom);
    TInvocateurCompteur LInvocateur;
    TSoapAdminEssai h(&LInvocateur);
    h.SetAuthentificationRequise(c.Requise);
    h.SetHttpsRequis(c.HttpsRequis);
    // The address that a refusal for lack of HTTPS must offer in its text.
    h.SetAdresseHttps(u"https://serveur:8443/kiv/administration/serveur");
    if (c.Attendus == Lisibles) h.Attendus = {true, u"admin", u"sécret"};
    TRequeteAdmin r;
    r.Distant = c.Distant;
    r.Https = c.Https;
    r.Entetes = {{"SOAPAction", "\"urn:x#y\""}};
    if (c.Autorisation) r.Entetes.push_back({"Authorization", c.Autorisation});
    if (c.Transmis) r.Entetes.push_back({"X-Forwarded-For", c.Transmis});
    if (c.Protocole) r.Entetes.push_back({"X-Forwarded-Proto", c.Protocole});
    SetProxysConfianceHttp(c.Transmis ? u"127.0.0.1" : u"");
    auto e = EchangeAdmin(r);
    h.VerifierEtComposerReponse(*e);
    SetProxysConfianceHttp(u"");
    // A refused request must not reach the engine, and an accepted one must reach it once.
    EXPECT_EQ(LInvocateur.Appels, c.Statut == 0 ? 1 : 0);
    EXPECT_EQ(e->GetStatut(), c.Statut == 0 ? 0 : c.Statut);
    EXPECT_EQ(e->EnteteReponse(HttpHeaderWwwAuthenticate),
              c.Statut == 401 ? u"Basic realm=\"MvSrvAdmin\"" : u"");
    // In this table these are the rows refused for their scheme, so the text must tell the client
    // which address to use.
    if (c.HttpsRequis && c.Statut == 403 && !c.Https) {
      EXPECT_NE(e->GetTexteReponse().find(u"https://serveur:8443/kiv/administration/serveur"),
                UString::npos);
    }
  }
}

// Wrong passwords from one address: the fourth refuses it a while (429 even
// with the right one, journalled once); another address is still heard.
TEST(SoapAdmin, MotsDePasseFauxRefusentLAdresse) {
  // A clock moved by hand lets the refusal run out without waiting.
  essai::THorlogeEssai LHorloge(TInstant(std::chrono::hours(1)));
  TSubstitutionHorloge LSubstitution(LHorloge);
  TInvocateurCompteur LInvocateur;
  TSoapAdminEssai h(&LInvocateur);
  h.Attendus = {true, u"admin", u"sécret"};
  std::vector<UString> LJournal;
  h.SetAvertissement([&](const UString& m) { LJournal.push_back(m); });
  const std::string KFaux = "Basic " + Base64Essai("admin:faux");
  auto Statut = [&](const char* ADistant, const std::string& AAutorisation) {
    TRequeteAdmin r;
    r.Distant = ADistant;
    // Over HTTPS the warning about clear-text passwords does not come up, so the journal holds
    // just the entries counted below.
    r.Https = true;
    r.Entetes = {{"SOAPAction", "\"urn:x#y\""}, {"Authorization", AAutorisation}};
    auto e = EchangeAdmin(r);
    h.VerifierEtComposerReponse(*e);
    return e->GetStatut();
  };
  // The fourth wrong password still gets 403; the refusal it triggers shows from the next request
  // on.
  for (int i = 0; i < 4; ++i) EXPECT_EQ(Statut("192.168.1.20", KFaux), 403) << i;
  // Each wrong password, then the address refused.
  ASSERT_EQ(LJournal.size(), 5u);
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(LJournal[i],
              u"Console d'administration : identifiant ou mot de passe du superviseur refusé "
              u"(adresse 192.168.1.20)");
  }
  EXPECT_NE(LJournal[4].find(u"192.168.1.20 est refusée un moment"), UString::npos);
  // The right password does not lift the refusal, and this attempt adds nothing to the journal,
  // which still has five entries below.
  EXPECT_EQ(Statut("192.168.1.20", KJusteCp1252), 429);
  EXPECT_EQ(Statut("192.168.1.21", KJusteCp1252), 0);
  EXPECT_EQ(LInvocateur.Appels, 1);
  EXPECT_EQ(LJournal.size(), 5u);
  // Three minutes are enough for the refusal to end; the test does not fix its exact length.
  LHorloge.Avancer(std::chrono::minutes(3));
  EXPECT_EQ(Statut("192.168.1.20", KJusteCp1252), 0);
}

// A page the browser shows: missing and wrong credentials both get the
// challenge (a wrong password is asked again, not kept behind a 403), with a
// page naming the login and where its password is set; the SOAP calls keep
// their 403.
TEST(SoapAdmin, UnePageRedemandeLesIdentifiants) {
  TInvocateurCompteur LInvocateur;
  TSoapAdminEssai h(&LInvocateur);
  h.Attendus = {true, u"admin", u"sécret"};
  // Ends with two entries, one for each row with the wrong password. The row without a header adds
  // none, since nothing was tried.
  std::vector<UString> LJournal;
  h.SetAvertissement([&](const UString& m) { LJournal.push_back(m); });
  const std::string KFaux = "Basic " + Base64Essai("admin:faux");
  const struct {
    const char* Autorisation;  // nil: no header
    bool Page;
    int Statut;  // 0: accepted
    const char* Texte;
  } KCas[] = {
      {nullptr, true, 401, "Identifiez-vous pour ouvrir la console"},
      {KFaux.c_str(), true, 401, "Identifiant ou mot de passe refusé : rien n'a été modifié"},
      {KFaux.c_str(), false, 403, nullptr},
      {KJusteCp1252.c_str(), true, 0, nullptr}};
  for (const auto& c : KCas) {
    SCOPED_TRACE(std::string(c.Autorisation ? c.Autorisation : "-") + (c.Page ? " page" : " soap"));
    TRequeteAdmin r;
    // Keeps the warning about clear-text passwords out of the journal, whose size is checked at
    // the end.
    r.Https = true;
    if (c.Autorisation) r.Entetes = {{"Authorization", c.Autorisation}};
    auto e = EchangeAdmin(r);
    // The result says whether the request may go on. When it is false the refusal is already
    // written in the exchange, and the lines below read it from there.
    EXPECT_EQ(h.VerifierIdentifiants(*e, c.Page), c.Statut == 0);
    if (c.Statut == 0) continue;
    EXPECT_EQ(e->GetStatut(), c.Statut);
    const std::string LCorps = VersUtf8(e->GetTexteReponse());
    if (c.Statut == 401) {
      EXPECT_EQ(e->EnteteReponse(HttpHeaderWwwAuthenticate), u"Basic realm=\"MvSrvAdmin\"");
      EXPECT_NE(LCorps.find(c.Texte), std::string::npos) << LCorps;
      // The users base's supervisor (none here: the built-in login).
      EXPECT_NE(
          LCorps.find(
              "Identifiant : SPR. Mot de passe : celui du superviseur, défini sur le serveur par "
              "« TessaronConsole mot-de-passe-spr »."),
          std::string::npos)
          << LCorps;
    }
  }
  // The two wrong passwords, journalled each.
  EXPECT_EQ(LJournal.size(), 2u);
}

// The last argument picks the encoding of the login and password, true for UTF-8 and false for
// code page 1252. A character that the code page lacks gives an empty header instead of an
// approximate one.
TEST(SoapAdmin, EnteteBasicEtCaracteresHorsCp1252) {
  EXPECT_EQ(EnteteAutorisationBasic(u"Aladdin", u"open sesame", false),
            u"Basic QWxhZGRpbjpvcGVuIHNlc2FtZQ==");
  EXPECT_EQ(VersUtf8(EnteteAutorisationBasic(u"admin", u"sécret", true)), KJusteUtf8);
  // Ω has no code-page 1252 form: no "?" stand-in that "admin:?" would match.
  EXPECT_EQ(EnteteAutorisationBasic(u"admin", u"Ω", false), u"");
  TInvocateurCompteur LInvocateur;
  TSoapAdminEssai h(&LInvocateur);
  h.Attendus = {true, u"admin", u"Ω"};
  TRequeteAdmin r;
  r.Entetes = {{"Authorization", "Basic " + Base64Essai("admin:?")}};
  auto e = EchangeAdmin(r);
  EXPECT_FALSE(h.Verifier(*e));
  EXPECT_EQ(e->GetStatut(), 403);
}

// Leads the service locator to a users base. It holds a plain pointer and does not free the base;
// the test that made it does.
class TBaseUtilisateursAdminEssai : public TObjetInterfacable,
                                    public virtual IGestionBaseUtilisateurs {
 public:
  TS_CLASSE(TBaseUtilisateursAdminEssai, TObjetInterfacable)
  TS_INTERFACES(IGestionBaseUtilisateurs)
  explicit TBaseUtilisateursAdminEssai(TBaseXiUTI* ABase) : TObjetInterfacable(true), Base(ABase) {}
  TBaseXiUTI* GetBaseUtilisateurs() override { return Base; }
  TBaseXiUTI* Base;
};

TEST(SoapAdmin, AvertissementUneFoisPourLeHttpDistant) {
  TInvocateurCompteur LInvocateur;
  TSoapAdminEssai h(&LInvocateur);
  h.Attendus = {true, u"admin", u"sécret"};
  std::vector<UString> LAvertissements;
  h.SetAvertissement([&](const UString& ATexte) { LAvertissements.push_back(ATexte); });
  // After each request, the warnings given so far.
  const struct {
    const char* Distant;
    bool Https;
    size_t Avertissements;
  } LRequetes[] = {{"127.0.0.1", false, 0},
                   {"192.168.1.20", true, 0},
                   {"192.168.1.20", false, 1},
                   {"10.0.0.3", false, 1}};
  // One handler serves the four requests, because the warning is remembered between them. Loopback
  // and HTTPS raise none, the first remote HTTP request raises one, and a second remote address
  // adds nothing.
  for (const auto& q : LRequetes) {
    TRequeteAdmin r;
    r.Distant = q.Distant;
    r.Https = q.Https;
    r.Entetes = {{"Authorization", KJusteCp1252}};
    auto e = EchangeAdmin(r);
    EXPECT_TRUE(h.Verifier(*e));
    EXPECT_EQ(LAvertissements.size(), q.Avertissements) << q.Distant;
  }
  EXPECT_EQ(LAvertissements, std::vector<UString>{KAvertissementMotsDePasseEnClair});
}

// The default expectation reads the super-user of the users base in the
// service locator: none without a base or with an empty password.
TEST(SoapAdmin, IdentifiantsDeLaBaseDesUtilisateurs) {
  // Nothing is registered in the service locator yet, so there is no base to read.
  EXPECT_FALSE(IdentifiantsSuperUtilisateur().Disponibles);
  // Created outside reference counting, hence the explicit Detruire at the end. The inner block
  // closes first, which ends the registration before the base it leads to is destroyed.
  TBaseXiUTI* LBase = CreerNonCompte<TBaseXiUTI>(0, 0u);
  LBase->InitialiserNouvelleBase();
  {
    TInscriptionExtensions LInscription(IGestionBaseUtilisateurs::IID,
                                        Nouveau<TBaseUtilisateursAdminEssai>(LBase));
    // The base is now reachable, but its supervisor has no password yet. This counts as
    // unavailable, so that an empty password cannot be what the endpoint expects.
    EXPECT_FALSE(IdentifiantsSuperUtilisateur().Disponibles);
    const uint32_t LSuperviseur = LBase->Utilisateurs()->NumeroSuperviseur();
    TypeMotDePasseChiffre LMotDePasse;
    LMotDePasse.SetEnClair(u"sécret-1");
    ASSERT_TRUE(ModifierMotDePasseUtilisateur(LBase, LSuperviseur, LMotDePasse, true));
    const TIdentifiantsAdmin LIds = IdentifiantsSuperUtilisateur();
    ASSERT_TRUE(LIds.Disponibles);
    EXPECT_EQ(LIds.MotDePasse, u"sécret-1");
    EXPECT_EQ(LIds.Login,
              LBase->Utilisateurs()->TrouverArticle(LSuperviseur)->LoginUtilisateur.GetEnClair());

    // The handler's own expectation, from a remote peer.
    TInvocateurCompteur LInvocateur;
    // The class itself and not TSoapAdminEssai, whose override would hide the reading through the
    // locator. No option is set on it either, so the refusal below also shows that credentials are
    // required by default.
    TTraitementRequeteSoapAdmin h(&LInvocateur);
    TRequeteAdmin r;
    r.Entetes = {
        {"Authorization", VersUtf8(EnteteAutorisationBasic(LIds.Login, u"sécret-1", false))}};
    auto e = EchangeAdmin(r);
    EXPECT_TRUE(h.Verifier(*e));
    // The login stays right and the password alone differs.
    r.Entetes = {
        {"Authorization", VersUtf8(EnteteAutorisationBasic(LIds.Login, u"sécret-2", false))}};
    e = EchangeAdmin(r);
    EXPECT_FALSE(h.Verifier(*e));
    EXPECT_EQ(e->GetStatut(), 403);
  }
  LBase->Detruire();
}

// --- The call as the super-user, the rights, the faults.

class TUtilisateurAdminEssai : public TObjetInterfacable,
                               public virtual IGestionUtilisateurConnecte {
 public:
  TS_CLASSE(TUtilisateurAdminEssai, TObjetInterfacable)
  TS_INTERFACES(IGestionUtilisateurConnecte)
  TUtilisateurAdminEssai() : TObjetInterfacable(true) {}
  // GetTout and SetTout copy the whole context out and back in, the means to save the current user
  // before a call and restore it afterwards.
  void GetTout(TypeContexteUtilisateurConnecte& AContexte) override { AContexte = Contexte; }
  void SetTout(const TypeContexteUtilisateurConnecte& AContexte) override { Contexte = AContexte; }
  void DefinirSuperUtilisateur() override { Contexte.NumeroUtilisateur = 1; }
  bool EstSuperUtilisateur() override { return Contexte.NumeroUtilisateur == 1; }
  uint32_t GetNumeroUtilisateur() override { return Contexte.NumeroUtilisateur; }
  TypeContexteUtilisateurConnecte Contexte;
};

// Gives the engine one operation per situation: structured values, the current user, the kinds of
// fault, a secret parameter and an operation that declares no right.
class TPortAdminEssai : public TObjetInterfacable, public virtual IPortSoapAdminEssai {
 public:
  TS_CLASSE(TPortAdminEssai, TObjetInterfacable)
  TS_INTERFACES(IPortSoapAdminEssai)
  TPortAdminEssai() : TObjetInterfacable(true) {}
  // Returns one copy of Couple per colour, with that colour in place of its own: two colours give
  // an array of two records, and an empty list gives an empty one.
  std::vector<TypeCoupleEssai> Echanger(const TypeCoupleEssai& Couple,
                                        const std::vector<TypeCouleurEssai>& Couleurs) override {
    std::vector<TypeCoupleEssai> r;
    for (TypeCouleurEssai c : Couleurs) {
      r.push_back(Couple);
      r.back().Couleur = c;
    }
    return r;
  }
  // Reports who the current user is while the operation runs, which a test could not see from
  // outside. It gives -1 when no user manager is registered.
  int32_t Qui() override {
    auto g = GetGestionUtilisateurConnecte();
    return g ? static_cast<int32_t>(g->GetNumeroUtilisateur()) : -1;
  }
  void Echouer(int32_t Code) override {
    // A TDateTime counts in days, so 18.75 / 24 is the fraction of a day for 18:45, and the fault
    // carries 2015-06-30T18:45:00.
    if (Code == 1000)
      throw admin_soap::REFichierDejaExistantAvecDate(
          TDateTime(EncoderDate(2015, 6, 30) + 18.75 / 24));
    if (Code == 1001) throw admin_soap::ERemotableException(u"Aucune base chargée", 1001);
    throw Exception(u"Échec <interne>");
  }
  void ChangerMotDePasse(const UString&) override {}
  void SansDroit() override {}
};

// The prefixes x and d are declared by the envelope in Appeler, so this element makes sense inside
// that envelope.
std::string KCode(const char* AValeur) {
  return std::string("<Code x:type=\"d:int\">") + AValeur + "</Code>";
}

// Sets up a registry with the test port and sends calls through the whole path: handler,
// credentials, engine, implementation. FDroits keeps the rights asked for and FCrees the number of
// implementations made, so a test can tell how far a refused call went.
class SoapAdminAppels : public ::testing::Test {
 protected:
  void SetUp() override {
    // Replaces the decision about rights: "Administrateur" is granted and other names are refused,
    // without looking at the current user.
    FRegistre.SetAutorisation([this](const UString& ADroit) {
      FDroits.push_back(ADroit);
      return ADroit == u"Administrateur";
    });
    // A local object is enough: the port stays in FRegistre after it is gone.
    TEnregistrementSoapAdmin LEnregistrement(FRegistre);
    LEnregistrement.Enregistrer(DescriptionPortSoap_IPortSoapAdminEssai(),
                                [this](TRegistreSoap& ARegistre) {
                                  // The factory runs when a call needs an implementation, not at
                                  // registration, which is why FCrees is still 0 after a refusal.
                                  EnregistrerPortSoap_IPortSoapAdminEssai(ARegistre, [this] {
                                    ++FCrees;
                                    auto i = Nouveau<TPortAdminEssai>();
                                    return IPtr<IPortSoapAdminEssai>(i.get());
                                  });
                                });
  }
  // The SOAPAction header joins the port's namespace and the operation with "#", and the body
  // repeats both. AParametres goes in as raw XML, so the caller must pass well-formed elements.
  // The text returned is a result or a fault alike.
  std::string Appeler(const std::string& AOperation, const std::string& AParametres = {}) {
    TMoteurSoap LMoteur(FRegistre);
    TSoapAdminEssai h(&LMoteur);
    h.Attendus = {true, u"admin", u"sécret"};
    TRequeteAdmin r;
    r.Entetes = {{"SOAPAction", "\"urn:MvSvcAdminServeurSco-PortEssaiAdmin#" + AOperation + "\""},
                 {"Authorization", KJusteCp1252}};
    auto e = EchangeAdmin(r);
    const std::string LCorps =
        "<e:Envelope xmlns:e=\"http://schemas.xmlsoap.org/soap/envelope/\" "
        "xmlns:x=\"http://www.w3.org/2001/XMLSchema-instance\" "
        "xmlns:d=\"http://www.w3.org/2001/XMLSchema\" "
        "xmlns:p=\"urn:MvSvcAdminServeurSco-PortEssaiAdmin\"><e:Body><p:" +
        AOperation + ">" + AParametres + "</p:" + AOperation + "></e:Body></e:Envelope>";
    e->AjouterAuCorps(LCorps.data(), static_cast<int64_t>(LCorps.size()));
    h.VerifierEtComposerReponse(*e);
    return VersUtf8(e->GetTexteReponse());
  }
  TRegistreSoap FRegistre;
  int FCrees = 0;
  std::vector<UString> FDroits;
};

TEST_F(SoapAdminAppels, SuperUtilisateurPendantLAppelPuisLePrecedent) {
  auto LUtilisateur = Nouveau<TUtilisateurAdminEssai>();
  // An ordinary user, so that the 1 answered by Qui can only come from the change made for the
  // call.
  LUtilisateur->Contexte.NumeroUtilisateur = 42;
  TInscriptionExtensions LInscription(IGestionUtilisateurConnecte::IID, LUtilisateur);
  EXPECT_NE(Appeler("Qui").find("<return xsi:type=\"xsd:int\">1</return>"), std::string::npos);
  EXPECT_EQ(LUtilisateur->Contexte.NumeroUtilisateur, 42u);
  // Also when the operation fails.
  EXPECT_NE(Appeler("Echouer", KCode("7")).find("<faultstring>Échec &lt;interne&gt;</faultstring>"),
            std::string::npos);
  // The exception leaves the operation early, and the previous user must come back on that path
  // too.
  EXPECT_EQ(LUtilisateur->Contexte.NumeroUtilisateur, 42u);
}

TEST_F(SoapAdminAppels, DroitsEtFautes) {
  // No right declared: refused before any implementation is made.
  const std::string LSansDroit = Appeler("SansDroit");
  // The refusal comes back as a fault in the envelope and names no right.
  EXPECT_NE(LSansDroit.find("Opération non autorisée"), std::string::npos) << LSansDroit;
  EXPECT_EQ(FCrees, 0);
  const std::string LDate = Appeler("Echouer", KCode("1000"));
  EXPECT_NE(LDate.find("<faultstring>Fichier déjà existant</faultstring>"), std::string::npos)
      << LDate;
  EXPECT_NE(LDate.find("REFichierDejaExistantAvecDate"), std::string::npos);
  EXPECT_NE(LDate.find(">1000</Code>"), std::string::npos);
  EXPECT_NE(LDate.find(">2015-06-30T18:45:00</DateFichier>"), std::string::npos);
  const std::string LCodee = Appeler("Echouer", KCode("1001"));
  EXPECT_NE(LCodee.find("<faultstring>Aucune base chargée</faultstring>"), std::string::npos)
      << LCodee;
  EXPECT_NE(LCodee.find(">1001</Code>"), std::string::npos);
  // Two entries for the two Echouer calls: SansDroit was refused without asking the authorisation,
  // as it had no right to submit.
  EXPECT_EQ(FDroits, (std::vector<UString>{u"Administrateur", u"Administrateur"}));
}

// The envelopes python3-suds sent for the calls above (second prefix for
// the Body, xsi:type everywhere, arrayType under its own prefix, the WSDL's
// array type names), read by the engine as they came.
TEST_F(SoapAdminAppels, EnveloppesDeSuds) {
  const struct {
    const char16_t* Ressource;
    const char* Operation;
    // Fragments that must be found in the answer; the rest of the text is left free.
    std::vector<const char*> Attendus;
  } LCas[] = {
      {u"SudsEchanger",
       "Echanger",
       {"<return xsi:type=\"SOAP-ENC:Array\" SOAP-ENC:arrayType=\"NS2:TypeCoupleEssai[2]\">",
        "<Nom xsi:type=\"xsd:string\">été</Nom>",
        "<Couleur xsi:type=\"NS2:TypeCouleurEssai\">ceBleu</Couleur>",
        "<Couleur xsi:type=\"NS2:TypeCouleurEssai\">ceRouge</Couleur>",
        "<item xsi:type=\"xsd:double\">-1.5</item>"}},
      // No user manager here: the operation answers -1.
      {u"SudsQui", "Qui", {"<return xsi:type=\"xsd:int\">-1</return>"}},
      {u"SudsEchouer", "Echouer", {"<faultstring>Échec &lt;interne&gt;</faultstring>"}},
  };
  // The engine is called directly, without the handler, so neither the credentials nor the
  // super-user play a part in these answers.
  TMoteurSoap LMoteur(FRegistre);
  for (const auto& c : LCas) {
    SCOPED_TRACE(c.Operation);
    std::string LSortie;
    LMoteur.DispatchSOAP(u"/soap",
                         std::string("urn:MvSvcAdminServeurSco-PortEssaiAdmin#") + c.Operation,
                         TRessourcesNommees::Obtenir(c.Ressource).Contenu(), LSortie,
                         TTraitementRequeteSoap::KOptionsSoap11);
    for (const char* a : c.Attendus)
      EXPECT_NE(LSortie.find(a), std::string::npos) << a << "\n" << LSortie;
  }
}

// The trace of a request shows its call, a parameter marked secret masked;
// an envelope that is no call of a port, and answers, are masked whole.
TEST_F(SoapAdminAppels, TraceMasqueLeSecret) {
  // The handler receives no request here; it is used for the trace text it makes from a body.
  TMoteurSoap LMoteur(FRegistre);
  TTraitementRequeteSoapAdmin h(&LMoteur);
  const std::string LEnveloppe =
      "<e:Envelope xmlns:e=\"http://schemas.xmlsoap.org/soap/envelope/\" "
      "xmlns:p=\"urn:MvSvcAdminServeurSco-PortEssaiAdmin\"><e:Body><p:ChangerMotDePasse>"
      "<MotDePasse>Tres-Secret</MotDePasse></p:ChangerMotDePasse></e:Body></e:Envelope>";
  // The last argument is false for a request and true for an answer. The mask has a fixed text, so
  // the trace does not give away the length of the password.
  EXPECT_EQ(h.TexteCorpsPourTrace(LEnveloppe, u"text/xml", false),
            u"ChangerMotDePasse(MotDePasse=********)");
  EXPECT_EQ(h.TexteCorpsPourTrace(TRessourcesNommees::Obtenir(u"SudsEchouer").Contenu(),
                                  u"text/xml", false),
            u"Echouer(Code=7)");
  // The same envelope taken as an answer is reduced to its size and type, since an answer has no
  // parameters marked secret to go by.
  EXPECT_EQ(h.TexteCorpsPourTrace(LEnveloppe, u"text/xml", true),
            u"[" + U(std::to_string(LEnveloppe.size())) + u" octets, text/xml]");
  // The size is counted in bytes: this text has 18.
  EXPECT_EQ(h.TexteCorpsPourTrace("<pas une enveloppe", u"text/xml", false),
            u"[18 octets, text/xml]");
}

// Without an authorisation of its own, the registry runs an operation only
// for the super-user the endpoint puts in place, and only with its right.
TEST(SoapAdminEnregistrement, AutorisationParDefaut) {
  TRegistreSoap LRegistre;
  TEnregistrementSoapAdmin LEnregistrement(LRegistre);
  LEnregistrement.Enregistrer(DescriptionPortSoap_IPortSoapAdminEssai(), [](TRegistreSoap& R) {
    EnregistrerPortSoap_IPortSoapAdminEssai(R, [] {
      auto i = Nouveau<TPortAdminEssai>();
      return IPtr<IPortSoapAdminEssai>(i.get());
    });
  });
  // Comes after the ports are registered. The argument true is refused, as the next test shows.
  LEnregistrement.Demarrer(false);
  auto LUtilisateur = Nouveau<TUtilisateurAdminEssai>();
  LUtilisateur->Contexte.NumeroUtilisateur = 42;
  TInscriptionExtensions LInscription(IGestionUtilisateurConnecte::IID, LUtilisateur);
  TMoteurSoap LMoteur(LRegistre);
  // Sends an operation either through the handler, which puts the super-user in place, or straight
  // to the engine while user 42 is current. The contrast shows that the right is tied to the user,
  // not to the operation alone.
  auto Appel = [&](const std::string& AOperation, bool AParHandler) {
    const std::string LCorps =
        "<e:Envelope xmlns:e=\"http://schemas.xmlsoap.org/soap/envelope/\" "
        "xmlns:p=\"urn:MvSvcAdminServeurSco-PortEssaiAdmin\"><e:Body><p:" +
        AOperation + "/></e:Body></e:Envelope>";
    if (!AParHandler) {
      std::string s;
      LMoteur.DispatchSOAP(u"/soap", "", LCorps, s, TTraitementRequeteSoap::KOptionsSoap11);
      return s;
    }
    TSoapAdminEssai h(&LMoteur);
    h.Attendus = {true, u"admin", u"sécret"};
    TRequeteAdmin r;
    // There is no SOAPAction header here, so the engine has to find the operation from the element
    // in the body and its namespace.
    r.Entetes = {{"Authorization", KJusteCp1252}};
    auto e = EchangeAdmin(r);
    e->AjouterAuCorps(LCorps.data(), static_cast<int64_t>(LCorps.size()));
    h.VerifierEtComposerReponse(*e);
    return VersUtf8(e->GetTexteReponse());
  };
  EXPECT_NE(Appel("Qui", true).find(">1</return>"), std::string::npos);
  EXPECT_NE(Appel("Qui", false).find("Opération non autorisée"), std::string::npos);
  // Being the super-user does not make up for an operation that declares no right.
  EXPECT_NE(Appel("SansDroit", true).find("Opération non autorisée"), std::string::npos);
}

TEST(SoapAdminEnregistrement, RefusEtStyleDocument) {
  TRegistreSoap LRegistre;
  TEnregistrementSoapAdmin e(LRegistre);
  TDescriptionPortSoap LAutre{u"IAutre", u"urn:Autre-PortX", u"X", {}};
  EXPECT_THROW(e.Enregistrer(LAutre, [](TRegistreSoap&) {}), EInvalidOperation);
  // A description whose port the callback does not register.
  EXPECT_THROW(e.Enregistrer(DescriptionPortSoap_IPortSoapAdminEssai(), [](TRegistreSoap&) {}),
               EInvalidOperation);
  // The document style is refused with an exception instead of being served in another style.
  EXPECT_THROW(e.Demarrer(true), EInvalidOperation);
}

// --- The WSDL.

std::string ServirWsdl(const TRequeteAdmin& ARequete) {
  // Reads the WSDL from its named resource; the host and root of the request are put in when the
  // answer is composed.
  TTraitementRequeteWsdl h(KRessourceWsdlAdminSoap);
  auto e = EchangeAdmin(ARequete);
  h.VerifierEtComposerReponse(*e);
  EXPECT_EQ(e->GetContentType(), u"text/xml");
  EXPECT_EQ(e->GetCharset(), u"utf-8");
  return VersUtf8(e->GetTexteReponse());
}

// xmllint's verdict on the text (a missing tool fails).
int Xmllint(const std::string& ATexte) {
  const std::string LChemin = VersUtf8(RepertoireTemporairePrive()) + "/wsdl-essai.xml";
  // Binary mode keeps the CRLF line ends as they are. The stream is a temporary that closes at the
  // end of this statement, so xmllint reads a complete file.
  std::ofstream(LChemin, std::ios::binary) << ATexte;
  // Zero means well-formed. With --noout xmllint reports errors without printing the document
  // back.
  return std::system(("xmllint --noout '" + LChemin + "'").c_str());
}

TEST(SoapAdminWsdl, GenereDesDescriptionsEtServiAvecLHoteEtLaRacine) {
  TRegistreSoap LRegistre;
  TEnregistrementSoapAdmin LEnregistrement(LRegistre);
  LEnregistrement.Enregistrer(DescriptionPortSoap_IPortSoapAdminEssai(), [](TRegistreSoap& R) {
    // The factory returns null because no operation is called: the WSDL needs the description of
    // the port, not an implementation.
    EnregistrerPortSoap_IPortSoapAdminEssai(R, [] { return IPtr<IPortSoapAdminEssai>(); });
  });
  LEnregistrement.Demarrer(false);
  // Read after registration and start, which must both be done for the generated text to be there
  // under this name.
  const std::string LBrut(TRessourcesNommees::Obtenir(KRessourceWsdlAdminSoap).Contenu());
  // The stored text starts with the UTF-8 byte order mark.
  EXPECT_EQ(LBrut.substr(0, 3), "\xEF\xBB\xBF");

  TRequeteAdmin r;
  r.Cible = "/kiv/administration/serveur/AdminServeurSco.wsdl";
  r.Entetes = {{"Host", "serveur.lycee:8080"}};
  const std::string w = ServirWsdl(r);
  EXPECT_EQ(Xmllint(w), 0);
  // The line ends and the indentation belong to several of these fragments, so a change in the
  // layout of the WSDL fails here as well as a change in its content.
  for (const char* LAttendu :
       {"<soap:address "
        "location=\"http://serveur.lycee:8080/kiv/administration/serveur/EssaiAdmin\"/>",
        "soapAction=\"urn:MvSvcAdminServeurSco-PortEssaiAdmin#Echanger\"",
        "<port name=\"PortEssaiAdmin\" binding=\"tns:BindingEssaiAdmin\">",
        "<binding name=\"BindingEssaiAdmin\" type=\"tns:IPortSoapAdminEssai\">",
        "<message name=\"RequeteEchanger\">\r\n    <part name=\"Couple\" "
        "type=\"tns:TypeCoupleEssai\"/>\r\n"
        "    <part name=\"Couleurs\" type=\"tns:ArrayOfTypeCouleurEssai\"/>",
        "<message name=\"ReponseEchanger\">\r\n    <part name=\"return\" "
        "type=\"tns:ArrayOfTypeCoupleEssai\"/>",
        "<message name=\"ReponseEchouer\"/>",
        "<xs:all>\r\n          <xs:element name=\"Nom\" type=\"xs:string\"/>\r\n"
        "          <xs:element name=\"Nombre\" type=\"xs:int\"/>\r\n"
        "          <xs:element name=\"Couleur\" type=\"tns:TypeCouleurEssai\"/>\r\n"
        "          <xs:element name=\"Mesures\" type=\"tns:ArrayOfdouble\"/>",
        "wsdl:arrayType=\"xs:double[]\"", "<xs:enumeration value=\"ceVert\"/>",
        "<xs:complexType name=\"REFichierDejaExistantAvecDate\">",
        "targetNamespace=\"http://tessaron.example/frahtm/MvAdminServeurSco.html\"",
        "<service name=\"MvAdminServeurSco\">"}) {
    EXPECT_NE(w.find(LAttendu), std::string::npos) << LAttendu;
  }

  // No Host: the local address and port; https: its scheme.
  r.Entetes.clear();
  r.Https = true;
  // The scheme follows the request and the port is the local one, written out as it is: 80 stays
  // in the address even with https.
  EXPECT_NE(ServirWsdl(r).find(
                "location=\"https://192.168.1.5:80/kiv/administration/serveur/EssaiAdmin\""),
            std::string::npos);
  // A Host holding XML characters never goes in raw.
  r.Entetes = {{"Host", "a\"><x y=\"&"}};
  const std::string LHostile = ServirWsdl(r);
  EXPECT_EQ(LHostile.find("a\"><x"), std::string::npos);
  EXPECT_NE(LHostile.find("a&quot;&gt;&lt;x y=&quot;&amp;"), std::string::npos);
  // The escaped name must also leave the document as a whole well-formed.
  EXPECT_EQ(Xmllint(LHostile), 0);
}

// Ports in the order given; a clash of operation or type names refused
// rather than written as a WSDL a client would misread.
TEST(SoapAdminWsdl, OrdreDesPortsEtConflits) {
  const TDescriptionTypeSoap& LInt = DescriptionTypeSoap<int32_t>();
  TDescriptionPortSoap LB{u"IB", u"urn:x-PortB", u"B", {{u"Lire", {}, &LInt, u"d"}}};
  TDescriptionPortSoap LA{
      u"IA", u"urn:x-PortA", u"A", {{u"Ecrire", {{u"V", &LInt}}, nullptr, u"d"}}};
  // The parameters hold pointers, so the descriptions must outlive them. PortB is given before
  // PortA, against alphabetical order, so that a sorted output would be noticed.
  TParametresWsdl p{u"S", u"urn:cible", {&LB, &LA}, {}};
  const std::string w = EcrireWsdl(p);
  const size_t LPortB = w.find("<port name=\"PortB\"");
  ASSERT_NE(LPortB, std::string::npos);
  EXPECT_LT(LPortB, w.find("<port name=\"PortA\""));
  EXPECT_NE(w.find("<part name=\"V\" type=\"xs:int\"/>"), std::string::npos);
  EXPECT_EQ(Xmllint(w), 0);

  // Another port with an operation Lire, which LB already has. The names must differ across the
  // ports of one WSDL, even though each port has its own namespace.
  TDescriptionPortSoap LAutreLire{u"IC", u"urn:x-PortC", u"C", {{u"Lire", {}, nullptr, u"d"}}};
  p.Ports.push_back(&LAutreLire);
  EXPECT_THROW(EcrireWsdl(p), EInvalidOperation);
  // A record without fields under a name that the test port already uses: one type name would have
  // two meanings.
  TDescriptionTypeSoap LFaux{TDescriptionTypeSoap::dtRecord, u"TypeCoupleEssai", {}, {}, nullptr};
  // The list of ports is replaced too, so that the refusal below comes from the type and not from
  // the two Lire operations.
  p.Ports = {&DescriptionPortSoap_IPortSoapAdminEssai()};
  p.TypesSupplementaires = {&LFaux};
  EXPECT_THROW(EcrireWsdl(p), EInvalidOperation);
}

TEST(SoapAdminWsdl, ReponsePrechargeeEtRessourceAbsente) {
  // A preloaded text is served as given: the {RequestHost} mark stays in place, and no content
  // type is set.
  TTraitementRequeteHttpAvecReponsePrechargee h(u"corps {RequestHost}");
  auto e = EchangeAdmin({});
  h.VerifierEtComposerReponse(*e);
  EXPECT_EQ(e->GetTexteReponse(), u"corps {RequestHost}");
  EXPECT_EQ(e->GetContentType(), u"");
  // A missing resource is found when the handler is built, not at the first request.
  EXPECT_THROW(TTraitementRequeteWsdl(u"WsdlAbsent"), EResNotFound);
}

}  // namespace
}  // namespace test_administration_soap
}  // namespace tessaron
