/*
 * Guards the SOAP handling with a Basic credentials check and runs the accepted call as the
 * super-user. Verifier comes first: it settles transport, availability of the expected
 * credentials, the address's past failures and at last the credentials, and writes the refusal
 * itself. ComposerReponse then switches the user and calls the base, which asks OptionsAppel
 * whether this request may change anything. The expected credentials are read anew at both stages,
 * so a password set in between counts at once. FEssais carries the wrong attempts from one request
 * to the next.
 */
#include "web/TraitementRequeteSoapAdmin.h"

#include <openssl/crypto.h>

#include "database/BaseXiUTI.h"
#include "foundation/noyau/Base64.h"
#include "foundation/noyau/ChainesRessources.h"
#include "foundation/noyau/Encodage.h"
#include "foundation/noyau/Format.h"
#include "invocation/GestionUtilisateurConnecte.h"

namespace tessaron {

namespace {

TS_RESOURCESTRING(
    RS_AdresseRefuseeSoapAdmin,
    u"Console d'administration : l'adresse %s est refusée un moment après des mots de passe faux");
TS_RESOURCESTRING(RS_TropDEssaisSoapAdmin,
                  u"Trop de mots de passe faux : réessayez dans quelques minutes");
TS_RESOURCESTRING(
    RS_MotDePasseRefuseSoapAdmin,
    u"Console d'administration : identifiant ou mot de passe du superviseur refusé (adresse %s)");
TS_RESOURCESTRING(RS_IdentificationSoapAdmin,
                  u"Identifiez-vous pour ouvrir la console d'administration.");
TS_RESOURCESTRING(
    RS_IdentifiantsRefusesSoapAdmin,
    u"Identifiant ou mot de passe refusé : rien n'a été modifié. Rechargez la page pour les saisir "
    u"de nouveau.");
TS_RESOURCESTRING(
    RS_AideIdentificationSoapAdmin,
    u"Identifiant : %s. Mot de passe : celui du superviseur, défini sur le serveur par "
    u"« TessaronConsole mot-de-passe-spr ».");

// The body of a page's 401: what happened, the login and where the password is set.
UString PageIdentificationSoapAdmin(bool ARefuses) {
  // Escapes one character at a time, so the "&" of an entity just written is not escaped again.
  // The login comes from the users base and may hold any of these characters.
  const auto h = [](UStringView t) {
    UString r;
    for (const char16_t c : t) {
      if (c == u'&')
        r += u"&amp;";
      else if (c == u'<')
        r += u"&lt;";
      else if (c == u'>')
        r += u"&gt;";
      else if (c == u'"')
        r += u"&quot;";
      else
        r += c;
    }
    return r;
  };
  return u"<!DOCTYPE html><html lang=\"fr\"><head><meta charset=\"utf-8\"><title>Console "
         u"d'administration</title>"
         u"</head><body><p id=\"identification\">" +
         h(Charger(ARefuses ? RS_IdentifiantsRefusesSoapAdmin : RS_IdentificationSoapAdmin)) +
         u"</p><p id=\"aide\">" +
         h(Format(RS_AideIdentificationSoapAdmin, {LoginSuperUtilisateur()})) +
         u"</p></body></html>";
}

// Characters of code 32 or below off both ends.
UStringView RognerAutorisationSoapAdmin(UStringView ATexte) {
  // For a text of blanks only, d reaches f, the second loop does not run and the result is empty;
  // VerifierIdentifiants then treats the header as absent.
  size_t d = 0;
  size_t f = ATexte.size();
  while (d < f && ATexte[d] <= u' ') ++d;
  while (f > d && ATexte[f - 1] <= u' ') --f;
  return ATexte.substr(d, f - d);
}

// An empty A never matches: EnteteAutorisationBasic returns an empty text when code page 1252
// cannot hold the credentials, and that must not equal an empty header. CRYPTO_memcmp reads
// A.size() bytes of both, hence the size test before it; its time does not depend on where they
// differ.
bool EgalTempsConstantSoapAdmin(const std::string& A, const std::string& B) {
  return !A.empty() && A.size() == B.size() && CRYPTO_memcmp(A.data(), B.data(), A.size()) == 0;
}

}  // namespace

// Each missing link (base, users, supervisor number, record) returns the default value, with
// Disponibles false. Callers must test that flag before using the two texts.
TIdentifiantsAdmin IdentifiantsSuperUtilisateur() {
  TIdentifiantsAdmin r;
  try {
    TBaseXiUTI* LBase = GetBaseUtilisateurs();
    if (!LBase || !LBase->Utilisateurs()) return r;
    TXiUtilisateur* LUtilisateurs = LBase->Utilisateurs();
    const uint32_t LNumero = LUtilisateurs->NumeroSuperviseur();
    const TypeUtilisateur* LArticle = LNumero ? LUtilisateurs->TrouverArticle(LNumero) : nullptr;
    if (!LArticle) return r;
    r.Login = LArticle->LoginUtilisateur.GetEnClair();
    r.MotDePasse = LArticle->MotDePasse.GetEnClair();
    r.Disponibles = !r.MotDePasse.empty();
  } catch (const std::exception&) {
    // A record that cannot be decrypted: nothing to expect.
    r = {};
  }
  // All or nothing: a login read beside an empty password is dropped too.
  if (!r.Disponibles) r = {};
  return r;
}

// Unlike IdentifiantsSuperUtilisateur, does not look at the password, so the sign-in page can name
// the login even before a password is set. A missing record or an empty login gives
// CLoginSuperviseur.
UString LoginSuperUtilisateur() {
  try {
    TBaseXiUTI* LBase = GetBaseUtilisateurs();
    TXiUtilisateur* LUtilisateurs = LBase ? LBase->Utilisateurs() : nullptr;
    const uint32_t LNumero = LUtilisateurs ? LUtilisateurs->NumeroSuperviseur() : 0;
    const TypeUtilisateur* LArticle = LNumero ? LUtilisateurs->TrouverArticle(LNumero) : nullptr;
    if (LArticle) {
      UString LLogin = LArticle->LoginUtilisateur.GetEnClair();
      if (!LLogin.empty()) return LLogin;
    }
  } catch (const std::exception&) {
    // A record that cannot be decrypted: the built-in login.
  }
  return CLoginSuperviseur;
}

// Builds the whole header value to compare with the one received: login "a" and password "b" give
// "a:b", then "Basic YTpi". A character such as "é" is one byte in code page 1252 (E9) and two in
// UTF-8 (C3 A9), so the two forms differ in Base64.
UString EnteteAutorisationBasic(UStringView ALogin, UStringView AMotDePasse, bool AUtf8) {
  UString LClair = UString(ALogin) + u":" + UString(AMotDePasse);
  std::string LOctets;
  if (AUtf8) {
    LOctets = VersUtf8(LClair);
  } else {
    for (const char16_t c : LClair) {
      const uint8_t o = CaractereVersCp1252(c);
      // A character without a form here must not match its replacement.
      if (Cp1252VersCaractere(o) != c) return {};
      LOctets += static_cast<char>(o);
    }
  }
  return u"Basic " + DepuisUtf8(EncoderBase64(LOctets.data(), LOctets.size()));
}

// The base's check runs first; a request it refuses is neither challenged nor counted as an
// attempt.
bool TTraitementRequeteSoapAdmin::Verifier(IConnexionHttp& aClient) {
  return TTraitementRequeteSoap::Verifier(aClient) && VerifierIdentifiants(aClient);
}

bool TTraitementRequeteSoapAdmin::VerifierIdentifiants(IConnexionHttp& aClient, bool APage) {
  // When no credentials are required, none of the tests below run, the https one included.
  if (!FAuthentificationRequise) return true;
  // The caller's address and scheme, never a trusted proxy's.
  const bool LBouclage = ClientLocalHttp(aClient);
  const bool LHttps = ClientHttpsHttp(aClient);
  if (FHttpsRequis && !LHttps && !LBouclage) {
    aClient.RepondreInterdit();
    aClient.SetContentType(u"text/plain");
    aClient.SetCharset(u"utf-8");
    aClient.SetTexteReponse(u"HTTPS requis : " + FAdresseHttps);
    return false;
  }
  const TIdentifiantsAdmin LAttendus = IdentifiantsAttendus();
  // Loopback callers pass here without credentials, but ModificationsPermises then answers false
  // and OptionsAppel limits their call to soConsultationSeule.
  if (!LAttendus.Disponibles) {
    // Nothing to check against: the local administrator only.
    if (LBouclage) return true;
    aClient.SetStatutEtRaison(503, u"Service Unavailable");
    aClient.SetContentType(u"text/plain");
    aClient.SetCharset(u"utf-8");
    aClient.SetTexteReponse(u"Mot de passe du superviseur non défini");
    return false;
  }
  // The flag is set even when no warning function is assigned, so MotsDePasseEnClairVus tells the
  // fact in both cases.
  if (!LHttps && !LBouclage && !FMotsDePasseEnClairVus) {
    FMotsDePasseEnClairVus = true;
    if (FAvertissement) FAvertissement(KAvertissementMotsDePasseEnClair);
  }
  const auto LDemander = [&](bool ARefuses) {
    aClient.RepondreNonAutorise(u"Basic realm=\"" + UString(KDomaineAdminSoap) + u"\"");
    if (!APage) return;
    aClient.SetContentType(u"text/html");
    aClient.SetCharset(u"utf-8");
    aClient.SetTexteReponse(PageIdentificationSoapAdmin(ARefuses));
  };
  // A request without credentials is a first visit, not a wrong guess: it gets the challenge and
  // FEssais is not told.
  if (RognerAutorisationSoapAdmin(aClient.GetEnteteConnu(HttpHeaderAuthorization)).empty()) {
    LDemander(false);
    return false;
  }
  // An address that guessed wrong too often is not heard for a while.
  const std::unique_ptr<TIPAddress> LClient = AdresseClientHttp(aClient);
  const UString LAdresse = LClient ? LClient->ToString() : aClient.GetAdresseIPDistante();
  bool LJournaliser = false;
  // Tested before the credentials, so during the refusal even the right password gets 429.
  // LJournaliser tells whether this refusal is to be logged.
  if (FEssais.Refusee(LAdresse, LJournaliser)) {
    if (LJournaliser && FAvertissement)
      FAvertissement(Format(RS_AdresseRefuseeSoapAdmin, {LAdresse}));
    aClient.SetStatutEtRaison(429, u"Too Many Requests");
    aClient.SetContentType(u"text/plain");
    aClient.SetCharset(u"utf-8");
    aClient.SetTexteReponse(Charger(RS_TropDEssaisSoapAdmin));
    return false;
  }
  if (!IdentifiantsRecus(aClient, LAttendus)) {
    if (FAvertissement) FAvertissement(Format(RS_MotDePasseRefuseSoapAdmin, {LAdresse}));
    // The attempt that makes Echec return true logs two warnings: the wrong password, then the
    // refusal of its address.
    if (FEssais.Echec(LAdresse) && FAvertissement)
      FAvertissement(Format(RS_AdresseRefuseeSoapAdmin, {LAdresse}));
    if (APage)
      LDemander(true);
    else
      aClient.RepondreInterdit();
    return false;
  }
  FEssais.Succes(LAdresse);
  return true;
}

bool TTraitementRequeteSoapAdmin::IdentifiantsRecus(IConnexionHttp& aClient,
                                                    const TIdentifiantsAdmin& AAttendus) {
  // Without this test, empty expected texts would build "Basic Og==", the Base64 of ":", and a
  // client sending just that would be accepted.
  if (!AAttendus.Disponibles) return false;
  const std::string LRecue = VersUtf8(
      UString(RognerAutorisationSoapAdmin(aClient.GetEnteteConnu(HttpHeaderAuthorization))));
  bool LAccepte = false;
  // Browsers differ in how they encode the credentials, so both encodings are tried.
  for (const bool LUtf8 : {false, true}) {
    const std::string LAttendue =
        VersUtf8(EnteteAutorisationBasic(AAttendus.Login, AAttendus.MotDePasse, LUtf8));
    // Both forms are compared, so the time does not tell which one matched.
    LAccepte |= EgalTempsConstantSoapAdmin(LAttendue, LRecue);
  }
  return LAccepte;
}

// Asked again when the request is answered: the password may have been set
// since its headers were checked.
bool TTraitementRequeteSoapAdmin::ModificationsPermises(IConnexionHttp& aClient) {
  return !FAuthentificationRequise || IdentifiantsRecus(aClient, IdentifiantsAttendus());
}

// Called by the base's ComposerReponse, which adds the result to the version's options just before
// the dispatch.
TOptionsSoap TTraitementRequeteSoapAdmin::OptionsAppel(IConnexionHttp& aConnexion) {
  return ModificationsPermises(aConnexion) ? TOptionsSoap{0} : TOptionsSoap{soConsultationSeule};
}

void TTraitementRequeteSoapAdmin::ComposerReponse(IConnexionHttp& aConnexion) {
  // Must stay a named local that outlives the base's call: its destruction is what brings the
  // previous user back, also when the call leaves by an exception.
  TContexteUtilisateurConnecteSauve LSauve;
  if (LSauve.Gestion()) LSauve.Gestion()->DefinirSuperUtilisateur();
  TTraitementRequeteSoap::ComposerReponse(aConnexion);
}

}  // namespace tessaron
