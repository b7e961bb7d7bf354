// URLs, the texts of the HTTP client's error codes, the Basic authorisation
// header and the proxy diagnosis.
#include "service/http/UrlHttp.h"

#include <algorithm>
#include <string>

#include "foundation/noyau/Base64.h"
#include "foundation/noyau/Encodage.h"
#include "foundation/noyau/Format.h"
#include "service/application/Ressources.h"

namespace tessaron {

namespace {

// Pairs an error code with its text resource. TexteErreurWinhttp takes the first match in the
// table, so a code raised without an entry here shows the general text instead.
struct TTexteCodeWinhttp {
  uint32_t Code;
  const TChaineRessource* Texte;
};

// The texts of the codes the client raises.
constexpr TTexteCodeWinhttp KTextesCodesWinhttp[] = {
    {ERROR_NOT_ENOUGH_MEMORY, &RS_WinhttpMemoire},
    {ERROR_INVALID_PARAMETER, &RS_WinhttpParametre},
    {ERROR_WINHTTP_TIMEOUT, &RS_WinhttpDelai},
    {ERROR_WINHTTP_INTERNAL_ERROR, &RS_WinhttpErreurInterne},
    {ERROR_WINHTTP_INVALID_URL, &RS_WinhttpUrlInvalide},
    {ERROR_WINHTTP_UNRECOGNIZED_SCHEME, &RS_WinhttpSchemaInconnu},
    {ERROR_WINHTTP_NAME_NOT_RESOLVED, &RS_WinhttpNomNonResolu},
    {ERROR_WINHTTP_OPERATION_CANCELLED, &RS_WinhttpAnnulee},
    {ERROR_WINHTTP_CANNOT_CONNECT, &RS_WinhttpConnexionImpossible},
    {ERROR_WINHTTP_CONNECTION_ERROR, &RS_WinhttpConnexionInterrompue},
    {ERROR_WINHTTP_RESEND_REQUEST, &RS_WinhttpRenvoyer},
    {ERROR_WINHTTP_INVALID_SERVER_RESPONSE, &RS_WinhttpReponseInvalide},
    {ERROR_WINHTTP_INVALID_HEADER, &RS_WinhttpEnteteInvalide},
    {ERROR_WINHTTP_REDIRECT_FAILED, &RS_WinhttpRedirection},
    {ERROR_WINHTTP_SECURE_FAILURE, &RS_WinhttpSecurite},
    {ERROR_WINHTTP_AUTO_PROXY_SERVICE_ERROR, &RS_WinhttpAucunProxy},
    {ERROR_WINHTTP_CLIENT_CERT_NO_PRIVATE_KEY, &RS_WinhttpCertificatSansCle},
    {ERROR_WINHTTP_CLIENT_CERT_NO_ACCESS_PRIVATE_KEY, &RS_WinhttpCertificatCleInaccessible},
};

char16_t MinusculeAsciiUrl(char16_t c) {
  return c >= u'A' && c <= u'Z' ? char16_t(c - u'A' + u'a') : c;
}

bool EgalAsciiSansCasseUrl(UStringView A, UStringView B) {
  if (A.size() != B.size()) return false;
  for (size_t i = 0; i < A.size(); ++i)
    if (MinusculeAsciiUrl(A[i]) != MinusculeAsciiUrl(B[i])) return false;
  return true;
}

bool EstAlphaNumAsciiUrl(char16_t c) {
  return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9');
}

bool EstControleUrl(char16_t c) {
  return c < 0x20 || c == 0x7F;
}

// A server name that a URL can carry as it stands: no separator of the URL,
// no blank, no control character.
bool NomServeurComposable(UStringView ANom) {
  if (ANom.empty()) return false;
  // ":" is let through, so an IPv6 address without its brackets, such as ::1, counts as a server
  // name.
  for (char16_t c : ANom)
    if (EstControleUrl(c) || c == u' ' || c == u'/' || c == u'?' || c == u'#' || c == u'@')
      return false;
  return true;
}

// The port text after ":", "" for the scheme's default; false when it is
// not a number of 0 to 65535.
bool LirePortUrl(UStringView ATexte, uint16_t ADefaut, uint16_t& APort) {
  if (ATexte.empty()) {
    APort = ADefaut;
    return true;
  }
  // At most five digits keeps v below 100000, far from overflow, so the 65535 test is exact.
  // "00080" reads as 80, "000080" is refused.
  if (ATexte.size() > 5) return false;
  uint32_t v = 0;
  for (char16_t c : ATexte) {
    if (c < u'0' || c > u'9') return false;
    v = v * 10 + (c - u'0');
  }
  if (v > 65535) return false;
  // An explicit port 0 means the default too: ":0" on an https URL gives 443.
  APort = v == 0 ? ADefaut : static_cast<uint16_t>(v);
  return true;
}

// Cuts the URL from left to right: scheme, authority, credentials, host and port, then path and
// the rest. r is filled as the parts are found, so a false return can leave it half filled, and
// Https is set but not cleared: the caller must pass a fresh record.
bool DecomposerUrlHttp(UStringView AUrl, TypeUrlDecomposee& r) {
  for (char16_t c : AUrl)
    if (EstControleUrl(c)) return false;
  const size_t LDeuxPoints = AUrl.find(u':');
  if (LDeuxPoints == UStringView::npos) return false;
  const UStringView LSchema = AUrl.substr(0, LDeuxPoints);
  if (EgalAsciiSansCasseUrl(LSchema, u"https"))
    r.Https = true;
  else if (!EgalAsciiSansCasseUrl(LSchema, u"http"))
    return false;
  // The colon exists, so the start of this substr is at most the text's size and cannot throw;
  // once "//" has matched, the offset of 3 is in range as well.
  if (AUrl.substr(LDeuxPoints + 1, 2) != u"//") return false;
  const UStringView LReste = AUrl.substr(LDeuxPoints + 3);
  // No separator gives npos, which min turns into the end of the text. With "srv?x=1" after the
  // slashes, the authority is "srv", the path is empty and ExtraInfo is "?x=1".
  const size_t LFinAutorite = std::min(LReste.find_first_of(u"/?#"), LReste.size());
  UStringView LAutorite = LReste.substr(0, LFinAutorite);
  // The last "@" ends the credentials and the first ":" inside them ends the identifier, so
  // "u:a:b@c@srv" gives the identifier "u", the password "a:b@c" and the host "srv".
  const size_t LArobase = LAutorite.rfind(u'@');
  if (LArobase != UStringView::npos) {
    const UStringView LUtilisateur = LAutorite.substr(0, LArobase);
    const size_t LSeparateur = LUtilisateur.find(u':');
    r.Identifiant = UString(LUtilisateur.substr(0, LSeparateur));
    if (LSeparateur != UStringView::npos)
      r.MotDePasse = UString(LUtilisateur.substr(LSeparateur + 1));
    LAutorite.remove_prefix(LArobase + 1);
  }
  UStringView LHote;
  UStringView LPort;
  if (!LAutorite.empty() && LAutorite.front() == u'[') {
    // Brackets hold an IPv6 address whose own colons must not be taken for the port: "[::1]:8080"
    // gives the host "::1" and the port "8080". After "]" either nothing or ":" may follow.
    const size_t LFin = LAutorite.find(u']');
    if (LFin == UStringView::npos) return false;
    LHote = LAutorite.substr(1, LFin - 1);
    if (LHote.find(u'[') != UStringView::npos) return false;
    const UStringView LApres = LAutorite.substr(LFin + 1);
    if (!LApres.empty()) {
      if (LApres.front() != u':') return false;
      LPort = LApres.substr(1);
    }
  } else {
    // Without brackets the first ":" starts the port, so a bare "::1" leaves an empty host and is
    // refused below.
    const size_t LSeparateur = LAutorite.find(u':');
    LHote = LAutorite.substr(0, LSeparateur);
    if (LSeparateur != UStringView::npos) LPort = LAutorite.substr(LSeparateur + 1);
  }
  if (!NomServeurComposable(LHote)) return false;
  if (!LirePortUrl(LPort, r.Https ? 443 : 80, r.PortTcp)) return false;
  r.NomServeur = UString(LHote);
  const UStringView LChemin = LReste.substr(LFinAutorite);
  const size_t LFinChemin = std::min(LChemin.find_first_of(u"?#"), LChemin.size());
  r.ParamUrl = UString(LChemin.substr(0, LFinChemin));
  r.ExtraInfo = UString(LChemin.substr(LFinChemin));
  return true;
}

UString Base64Url(const std::vector<uint8_t>& AOctets) {
  return DepuisUtf8(EncoderBase64(AOctets.data(), AOctets.size()));
}

}  // namespace

UString TexteErreurWinhttp(uint32_t ACode) {
  for (const auto& t : KTextesCodesWinhttp)
    if (t.Code == ACode) return Charger(*t.Texte);
  return Charger(RS_WinhttpErreurNonPrecisee);
}

EExceptionWinhttp::EExceptionWinhttp(uint32_t ACode)
    : Exception(ACode == 0 ? Charger(RS_EchecRequeteHttp)
                           : Format(RS_EchecRequeteHttpCode, {ACode, TexteErreurWinhttp(ACode)})),
      FCode(ACode) {}

// Empties AResultat before reading AUrl, so AUrl must not view a text held by AResultat.
bool TryDecomposerUrl(TypeUrlDecomposee& AResultat, UStringView AUrl) {
  AResultat = {};
  // A scheme other than https parses as http; Protocole keeps it as written.
  size_t i = 0;
  while (i < AUrl.size() && EstAlphaNumAsciiUrl(AUrl[i])) ++i;
  UString LTexte(AUrl);
  UString LProtocole;
  // The scheme is rewritten because the parser knows http and https alone: a text beginning with
  // "ftp:" is parsed as "http:", gets port 80 by default and keeps "ftp" in Protocole. The scan
  // stops at the first sign that is neither letter nor digit, so "a+b:" is not rewritten and fails
  // in the parser.
  if (i > 0 && i < AUrl.size() && AUrl[i] == u':') {
    LProtocole = UString(AUrl.substr(0, i));
    if (!EgalAsciiSansCasseUrl(LProtocole, u"https")) LTexte = u"http" + UString(AUrl.substr(i));
  }
  TypeUrlDecomposee r;
  if (!DecomposerUrlHttp(LTexte, r)) return false;
  r.Protocole = std::move(LProtocole);
  // Handed over on success only; after a failure AResultat stays empty rather than half filled.
  AResultat = std::move(r);
  return true;
}

TypeUrlDecomposee DecomposerUrl(UStringView AUrl) {
  TypeUrlDecomposee r;
  if (!TryDecomposerUrl(r, AUrl)) throw EExceptionWinhttp(ERROR_WINHTTP_INVALID_URL);
  return r;
}

bool TryComposerUrl(const TypeUrlDecomposee& AUrl, UString& AResultat) {
  AResultat.clear();
  if (!NomServeurComposable(AUrl.NomServeur)) return false;
  for (const UString* t : {&AUrl.Identifiant, &AUrl.MotDePasse, &AUrl.ParamUrl, &AUrl.ExtraInfo})
    for (char16_t c : *t)
      if (EstControleUrl(c)) return false;
  // What the parser would read back as part of another field.
  if (AUrl.Identifiant.find_first_of(u":/?#") != UString::npos ||
      AUrl.MotDePasse.find_first_of(u"/?#") != UString::npos ||
      AUrl.ParamUrl.find_first_of(u"?#") != UString::npos ||
      (!AUrl.ExtraInfo.empty() && AUrl.ExtraInfo[0] != u'?' && AUrl.ExtraInfo[0] != u'#') ||
      (AUrl.NomServeur.find(u':') != UString::npos &&
       AUrl.NomServeur.find_first_of(u"[]") != UString::npos) ||
      (AUrl.NomServeur.find(u':') == UString::npos && AUrl.NomServeur.front() == u'['))
    return false;
  UString r = AUrl.Https ? u"https://" : u"http://";
  if (!AUrl.Identifiant.empty() || !AUrl.MotDePasse.empty()) {
    r += AUrl.Identifiant;
    // A password without identifier is still written, as ":p@", which the parser reads back as an
    // empty identifier and "p".
    if (!AUrl.MotDePasse.empty()) r += u':' + AUrl.MotDePasse;
    r += u'@';
  }
  if (AUrl.NomServeur.find(u':') != UString::npos)
    r += u'[' + AUrl.NomServeur + u']';
  else
    r += AUrl.NomServeur;
  if (AUrl.PortTcp != 0 && AUrl.PortTcp != (AUrl.Https ? 443 : 80))
    r += u':' + U(std::to_string(AUrl.PortTcp));
  // A path "a" is written as "/a", since otherwise it would run into the server name or port. An
  // empty path adds nothing.
  if (!AUrl.ParamUrl.empty() && AUrl.ParamUrl[0] != u'/') r += u'/';
  r += AUrl.ParamUrl;
  r += AUrl.ExtraInfo;
  // The first ":" of r is the one after the scheme, so the text before it is replaced: "http"
  // gives way to "ftp" when Protocole says so. Https alone decides which port counts as the
  // default.
  if (!AUrl.Protocole.empty()) r = AUrl.Protocole + r.substr(r.find(u':'));
  AResultat = std::move(r);
  return true;
}

UString ComposerUrl(const TypeUrlDecomposee& AUrl) {
  UString r;
  if (!TryComposerUrl(AUrl, r)) throw EExceptionWinhttp(ERROR_WINHTTP_INVALID_URL);
  return r;
}

bool EstHoteBouclage(UStringView AHote) {
  if (!AHote.empty() && AHote.front() == u'[' && AHote.back() == u']')
    AHote = AHote.substr(1, AHote.size() - 2);
  if (EgalAsciiSansCasseUrl(AHote, u"localhost") || AHote == u"::1") return true;
  // 127.x.x.x written as four decimal numbers.
  if (AHote.substr(0, 4) != u"127.") return false;
  // A prefix test alone would accept a server name such as "127.0.0.1.example"; the loop refuses
  // it at the "e". "127..0.1" fails on the empty group and "127.1" on the count of dots.
  int LPoints = 0;
  int LChiffres = 0;
  int LValeur = 0;
  for (char16_t c : AHote) {
    if (c == u'.') {
      if (LChiffres == 0) return false;
      ++LPoints;
      LChiffres = 0;
      LValeur = 0;
    } else if (c >= u'0' && c <= u'9') {
      LValeur = LValeur * 10 + (c - u'0');
      if (++LChiffres > 3 || LValeur > 255) return false;
    } else {
      return false;
    }
  }
  return LPoints == 3 && LChiffres > 0;
}

bool IdentifiantsAutorises(const TypeUrlDecomposee& AUrl) {
  return AUrl.Https || EstHoteBouclage(AUrl.NomServeur);
}

UString EnteteAuthentificationBasique(const TypeUrlDecomposee& AUrl) {
  if (AUrl.Identifiant.empty()) return {};
  if (!IdentifiantsAutorises(AUrl))
    throw EExceptionWinhttp(0, Format(RS_IdentifiantsHorsHttps, {AUrl.NomServeur}));
  return u"Authorization: Basic " +
         Base64Url(TEncodage::ANSI().Encoder(AUrl.Identifiant + u':' + AUrl.MotDePasse));
}

// AUrl can be filled although the result is false, for example by an ftp target, so it counts only
// after true.
bool RedirectionPermise(bool ADepuisHttps, UStringView AUrlCible, TypeUrlDecomposee& AUrl) {
  if (!TryDecomposerUrl(AUrl, AUrlCible)) return false;
  // Any scheme parses as http: the target's must really be http or https.
  if (!EgalAsciiSansCasseUrl(AUrl.Protocole, AUrl.Https ? u"https" : u"http")) return false;
  return AUrl.Https || !ADepuisHttps;
}

int ParametresUrl(const TypeUrlDecomposee& AUrl, std::vector<UString>* AListe) {
  if (AListe) AListe->clear();
  const UStringView LExtra = AUrl.ExtraInfo;
  if (LExtra.empty() || LExtra[0] != u'?') return 0;
  UStringView LRequete = LExtra.substr(1);
  LRequete = LRequete.substr(0, LRequete.find(u'#'));
  int n = 0;
  size_t LDebut = 0;
  // "?a=1&&b&" gives "a=1", "" and "b", so 3: the last "&" moves LDebut to the end and the loop
  // stops. A lone "?" gives 0.
  while (LDebut < LRequete.size()) {
    const size_t LFin = std::min(LRequete.find(u'&', LDebut), LRequete.size());
    if (AListe) AListe->emplace_back(LRequete.substr(LDebut, LFin - LDebut));
    ++n;
    LDebut = LFin + 1;
  }
  return n;
}

void VerifierVersionHttpProxy(UStringView AStatut, UStringView AVersionReponse,
                              UStringView AVersionAttendue, UStringView AEntetesBrutes) {
  if (AStatut == u"200") return;
  if (!(AVersionReponse < AVersionAttendue && AVersionAttendue == u"HTTP/1.1" &&
        AVersionReponse == u"HTTP/1.0" && AStatut == u"407"))
    return;
  if (AEntetesBrutes.find(u"Proxy-Authenticate: NTLM") == UStringView::npos) return;
  // The opening bracket is part of the search: a Via header ending in "(squid/2.6.STABLE21)"
  // matches "2.6", while "Server: squid/2.6.STABLE21" does not.
  for (UStringView LVersion : {u"2.4", u"2.5", u"2.6", u"2.7", u"3.0", u"3.1"}) {
    if (AEntetesBrutes.find(u"(squid/" + UString(LVersion)) != UStringView::npos)
      throw Exception(Format(RS_ProxySquidHttp10, {LVersion, AEntetesBrutes}));
  }
  throw Exception(Format(RS_ProxyHttp10, {AEntetesBrutes}));
}

}  // namespace tessaron
