// The SOAP handler of the administration services: the base's handling
// behind a check of HTTP Basic credentials against the super-user of the
// users base, and the call run as the super-user. Credentials are required
// by default. When none can be expected (no users base, a super-user record
// or password that cannot be read, an empty password) only loopback peers
// are served, so that the administrator can set the password; others get
// 503. With HttpsRequis, a non-loopback peer over plain http gets 403
// naming the https address, before any credentials are looked at.
#pragma once

#include <functional>

#include "web/EssaisMotDePasseHttp.h"
#include "web/TraitementRequeteSoap.h"

namespace tessaron {

// The warning of passwords sent over plain http.
inline constexpr char16_t KAvertissementMotsDePasseEnClair[] =
    u"Les mots de passe de l'administration à distance traversent le réseau en clair (http) : "
    u"réglez PORTTLS pour l'administration en https, et HTTPSREQUIS pour refuser le http.";

// "MvSrvAdmin".
inline constexpr char16_t KDomaineAdminSoap[] = u"MvSrvAdmin";

// The super-user's clear login and password; Disponibles false when they
// cannot be had (or the password is empty).
struct TIdentifiantsAdmin {
  bool Disponibles = false;
  UString Login;
  UString MotDePasse;
};

// The super-user's credentials as the users base registered in the service
// locator holds them.
TIdentifiantsAdmin IdentifiantsSuperUtilisateur();
// The super-user's clear login, with or without a password ("SPR" when the
// users base cannot tell).
UString LoginSuperUtilisateur();

// "Basic " + Base64 of ALogin ":" AMotDePasse in code page 1252 (AUtf8
// false) or UTF-8; empty when a character has no code-page 1252 form.
UString EnteteAutorisationBasic(UStringView ALogin, UStringView AMotDePasse, bool AUtf8);

class TTraitementRequeteSoapAdmin : public TTraitementRequeteSoap {
 public:
  explicit TTraitementRequeteSoapAdmin(IInvocateurSoap* AInvocateur)
      : TTraitementRequeteSoap(AInvocateur) {}

  bool Verifier(IConnexionHttp& aClient) override;
  // The credentials part of Verifier alone, for the console's other
  // handlers: the same settings and realm. APage: the request is a page the
  // browser shows, so wrong credentials get the challenge again (401, not
  // 403: the browser asks anew instead of keeping them) and both 401s carry
  // a page naming the login to type and where the password is set.
  bool VerifierIdentifiants(IConnexionHttp& aClient, bool APage = false);
  // The call runs as the super-user; the previous user comes back after.
  void ComposerReponse(IConnexionHttp& aConnexion) override;
  // The request may change something: no credentials are asked, or the
  // supervisor's password is set and the request carries it. Without that
  // password, the local requests that VerifierIdentifiants lets in only
  // read the server's state.
  bool ModificationsPermises(IConnexionHttp& aClient);

  bool AuthentificationRequise() const { return FAuthentificationRequise; }
  void SetAuthentificationRequise(bool AValeur) { FAuthentificationRequise = AValeur; }
  bool HttpsRequis() const { return FHttpsRequis; }
  void SetHttpsRequis(bool AValeur) { FHttpsRequis = AValeur; }
  // The https address named by the 403 of HttpsRequis.
  void SetAdresseHttps(UString AValeur) { FAdresseHttps = std::move(AValeur); }

  // The administration journal's warnings: once in the handler's life (once
  // per start), on the first remote peer over plain http whose credentials
  // are checked, KAvertissementMotsDePasseEnClair; an address refused after
  // wrong passwords (TEssaisMotDePasseHttp), at most once a minute each;
  // each wrong password, with its address.
  void SetAvertissement(std::function<void(const UString&)> AAvertissement) {
    FAvertissement = std::move(AAvertissement);
  }
  bool MotsDePasseEnClairVus() const { return FMotsDePasseEnClairVus; }

 protected:
  // The expected credentials; by default those of the users base.
  virtual TIdentifiantsAdmin IdentifiantsAttendus() { return IdentifiantsSuperUtilisateur(); }
  TOptionsSoap OptionsAppel(IConnexionHttp& aConnexion) override;

 private:
  static bool IdentifiantsRecus(IConnexionHttp& aClient, const TIdentifiantsAdmin& AAttendus);
  bool FAuthentificationRequise = true;
  bool FHttpsRequis = false;
  bool FMotsDePasseEnClairVus = false;
  UString FAdresseHttps;
  std::function<void(const UString&)> FAvertissement;
  TEssaisMotDePasseHttp FEssais;
};

}  // namespace tessaron
