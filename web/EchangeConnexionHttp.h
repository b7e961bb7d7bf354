// The exchange that handlers receive: TEchangeServeurHttp with the
// IConnexionHttp view of it, its connection notes, response text or stream,
// routing URL, content type and charset, the decoded addresses and URL, the
// request number, the attached objects and the server's root path. Created
// by the server's exchange factory on the listener thread; used by one
// thread at a time.
#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "foundation/noyau/Flux.h"
#include "service/http/UrlHttp.h"
#include "web/ConnexionHttp.h"
#include "web/EchangeServeurHttp.h"

namespace tessaron {

class TEchangeConnexionHttp : public TEchangeServeurHttp, public virtual IConnexionHttp {
 public:
  TS_CLASSE(TEchangeConnexionHttp, TEchangeServeurHttp)
  TS_INTERFACES(IConnexionHttp)
  // ACheminRacine: the server's root path ("/kiv/administration/serveur").
  explicit TEchangeConnexionHttp(UStringView ACheminRacine);

  // Called once when the headers are in: the addresses from the request's
  // transport addresses, and the URL from the scheme, the Host header (else
  // the local address and port) and the target as received.
  void DecoderAdressesEtUrl();
  const TypeUrlDecomposee& UrlDecomposee() const { return FUrl; }
  // The request's Content-Length; 0 when absent or unreadable.
  int64_t ContentLengthRequete() const;
  // The text after "boundary=" in the request's Content-Type.
  UString FrontiereMultiPartie() const;
  bool EstMultiPartie() const;
  // A field of the multipart body (a view into the body).
  bool ExtraireChampMultiPartie(UStringView ANom, std::string_view& AValeur,
                                UString& ANomFichier) const;
  // The status with its standard reason, the response stream freed, and the
  // standard page as response text when the status has a message.
  void RepondreStatutAvecPage(uint16_t AStatut);

  UString GetAdresseIPDistante() override { return FAdresseDistante.IP; }
  bool EstAdresseDistanteIPv6() override { return !FAdresseDistante.IPV4; }
  UString GetAdresseIPLocale() override { return FAdresseLocale.IP; }
  UString GetPortLocal() override { return FAdresseLocale.Port; }
  HTTP_VERB GetVerbe() override { return Requete().Verbe; }
  UString GetNomVerbe() override;
  UString GetChemin() override { return FUrl.ParamUrl; }
  UString GetCheminRelatif() override;
  UString GetUrlAiguillage() override;
  void SetUrlAiguillage(UStringView AValeur) override;
  UString GetParametresUrl() override { return FUrl.ExtraInfo; }
  UString GetEntetesBruts() override { return {}; }
  UString GetEnteteConnu(HTTP_HEADER_ID AIdentifiant) override {
    return EnteteRequete(AIdentifiant);
  }
  UString GetEnteteInconnu(UStringView ANom) override { return EnteteRequeteInconnu(ANom); }
  UString GetXForwardedFor() override { return EnteteRequeteInconnu(u"x-forwarded-for"); }
  UString GetUserAgent() override { return EnteteRequete(HttpHeaderUserAgent); }
  UString GetAccept() override { return EnteteRequete(HttpHeaderAccept); }
  std::string_view GetCorpsRequete() override { return Corps(); }
  std::unique_ptr<TListeFormatsCompressionHttp> GetFormatsCompression() override;
  UString GetParametre(UStringView ANom) override;
  std::unique_ptr<TFluxSerialisable> GetFichierPoste(UStringView ANomChamp,
                                                     UString& ANomFichier) override;
  UString GetCorpsRequeteTexte() override;
  TSuiviConnexionHttp& GetSuiviConnexion() override { return FSuivi; }
  UString GetChaineProxy() override;
  uint32_t GetNumeroRequete() override { return FNumeroRequete; }
  UString GetVersionHttp() override;
  bool EstHttps() override { return FUrl.Https; }
  bool GetDiffere() override { return Differe(); }
  void SetDiffere(bool AValeur) override { TEchangeServeurHttp::SetDiffere(AValeur); }
  uint16_t GetStatut() override { return Statut(); }
  void SetStatut(uint16_t AValeur) override { SetStatutReponse(AValeur, u""); }
  UString GetContentType() override { return FContentType; }
  void SetContentType(UStringView AValeur) override;
  UString GetCharset() override { return FCharset; }
  void SetCharset(UStringView AValeur) override;
  void SetLastModified(TDateTime AValeur) override {
    SetEnteteReponseDate(HttpHeaderLastModified, AValeur);
  }
  UString GetVary() override { return EnteteReponse(HttpHeaderVary); }
  void SetVary(UStringView AValeur) override { SetEnteteReponse(HttpHeaderVary, AValeur); }
  UString GetETag() override { return EnteteReponse(HttpHeaderEtag); }
  void SetETag(UStringView AValeur) override { SetEnteteReponse(HttpHeaderEtag, AValeur); }
  UString GetLocation() override { return EnteteReponse(HttpHeaderLocation); }
  void SetLocation(UStringView AValeur) override { SetEnteteReponse(HttpHeaderLocation, AValeur); }
  TStream* GetFluxReponse() override { return FFluxReponse.get(); }
  void SetFluxReponse(std::unique_ptr<TStream> AValeur) override {
    FFluxReponse = std::move(AValeur);
  }
  UString GetTexteReponse() override { return FTexteReponse; }
  void SetTexteReponse(UStringView AValeur) override { FTexteReponse = AValeur; }
  UString GetConnection() override { return EnteteReponse(HttpHeaderConnection); }
  void SetConnection(UStringView AValeur) override {
    SetEnteteReponse(HttpHeaderConnection, AValeur);
  }
  UString GetProxyConnection() override { return AutreEnteteReponse(erhProxyConnection); }
  void SetProxyConnection(UStringView AValeur) override {
    SetAutreEnteteReponse(erhProxyConnection, AValeur);
  }
  UString GetContentDisposition() override { return AutreEnteteReponse(erhContentDisposition); }
  void SetContentDisposition(UStringView AValeur) override {
    SetAutreEnteteReponse(erhContentDisposition, AValeur);
  }
  UString GetCacheControl() override { return EnteteReponse(HttpHeaderCacheControl); }
  void SetCacheControl(UStringView AValeur) override {
    SetEnteteReponse(HttpHeaderCacheControl, AValeur);
  }
  UString GetPragma() override { return EnteteReponse(HttpHeaderPragma); }
  void SetPragma(UStringView AValeur) override { SetEnteteReponse(HttpHeaderPragma, AValeur); }
  void RepondreNonModifie() override { RepondreStatutAvecPage(304); }
  void RepondreNonAutorise(UStringView AWwwAuthenticate) override;
  void RepondreInterdit() override { RepondreStatutAvecPage(403); }
  void RepondreNonTrouve() override { RepondreStatutAvecPage(404); }
  void RepondreNonAcceptable() override { RepondreStatutAvecPage(406); }
  void RedirigerDefinitivement(UStringView AUrl) override;
  void RedirigerTemporairement(UStringView AUrl) override;
  void SetStatutEtRaison(uint16_t AStatut, UStringView ARaison) override {
    SetStatutReponse(AStatut, ARaison);
  }
  void InterdireCache() override;
  void InterdireCacheStrict() override;
  void AutoriserCache() override;
  void AutoriserCacheJusquA(TDateTime ADate) override;
  TObjetInterfacable* GetObjetAssocie(const TClasse& AClasse) override;
  void AssocierObjet(const TClasse& AClasse, TObjetInterfacable* AObjet, bool APossede) override;
  void DissocierObjet(const TClasse& AClasse) override;

 protected:
  ~TEchangeConnexionHttp() override;

 private:
  void EcrireContentType();

  TSuiviConnexionHttp FSuivi;
  std::unique_ptr<TStream> FFluxReponse;
  UString FTexteReponse;
  UString FUrlAiguillage;
  bool FUrlAiguillageDefinie = false;
  UString FContentType;
  UString FCharset;
  TypeAdresseIP FAdresseLocale;
  TypeAdresseIP FAdresseDistante;
  TypeUrlDecomposee FUrl;
  uint32_t FNumeroRequete;
  std::unique_ptr<std::unordered_map<const TClasse*, TObjetInterfacable*>> FObjetsAssocies;
  std::unique_ptr<std::vector<TPossede<TObjetInterfacable>>> FObjetsPossedes;
  UString FCheminRacine;
};

}  // namespace tessaron
