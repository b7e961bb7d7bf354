// The request as every HTTP handler sees it: IConnexionHttp (addresses,
// verb, URL, headers, parameters, form fields and uploaded files, status,
// response headers, response text or stream, caching, objects attached to
// the request), the notes that the day log writes about a request
// (TSuiviConnexionHttp) and the address record. Implemented by
// TEchangeConnexionHttp (web/EchangeConnexionHttp.h); main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "foundation/noyau/Chaine.h"
#include "foundation/noyau/TypesNumeriques.h"
#include "foundation/objets/ObjetInterfacable.h"
#include "web/FormatsCompressionHttp.h"
#include "web/RequeteHttp.h"

namespace tessaron {

class TStream;
class TFluxSerialisable;  // foundation/serialisation/BinaryFormatter.h, for GetFichierPoste's
                          // callers

// An address of the connection as text.
struct TypeAdresseIP {
  UString IP;
  UString Port;
  bool IPV4 = false;
};

// What the day log notes about a request; handlers fill the name and
// numbers, the connection server the error and the exception's message.
class TSuiviConnexionHttp {
 public:
  uint32_t NumeroSession = 0;
  uint32_t NumeroOrdre = 0;
  UString NomAppel;
  UString Erreur;
  UString MessageException;
  // Numbers 0, texts empty.
  void Init();
};

struct IConnexionHttp : public virtual IInterface {
  TS_INTERFACE(IConnexionHttp, "{DBC6D389-1EC8-4552-AF85-D101108DA655}");

  // Remote IP text; true when the remote address is not IPv4; local IP; local port.
  virtual UString GetAdresseIPDistante() = 0;
  virtual bool EstAdresseDistanteIPv6() = 0;
  virtual UString GetAdresseIPLocale() = 0;
  virtual UString GetPortLocal() = 0;
  // The verb; its text: "GET", "HEAD", "POST", else the enumeration's name
  // ("HttpVerbPUT").
  virtual HTTP_VERB GetVerbe() = 0;
  virtual UString GetNomVerbe() = 0;
  // The URL path as received (escapes kept); the path after the server's
  // root path (empty when it lies elsewhere); the routing URL: the text set
  // by SetUrlAiguillage, else the relative path.
  virtual UString GetChemin() = 0;
  virtual UString GetCheminRelatif() = 0;
  virtual UString GetUrlAiguillage() = 0;
  virtual void SetUrlAiguillage(UStringView AValeur) = 0;
  // The query with its leading "?"; always empty.
  virtual UString GetParametresUrl() = 0;
  virtual UString GetEntetesBruts() = 0;
  virtual UString GetEnteteConnu(HTTP_HEADER_ID AIdentifiant) = 0;
  virtual UString GetEnteteInconnu(UStringView ANom) = 0;
  // The "x-forwarded-for" header: data to log, never an identity.
  virtual UString GetXForwardedFor() = 0;
  virtual UString GetUserAgent() = 0;
  virtual UString GetAccept() = 0;
  // The body's bytes; the accepted content codings, a new list owned by the caller.
  virtual std::string_view GetCorpsRequete() = 0;
  virtual std::unique_ptr<TListeFormatsCompressionHttp> GetFormatsCompression() = 0;
  // A parameter of a POST body (multipart or URL-encoded), else of the query.
  virtual UString GetParametre(UStringView ANom) = 0;
  // An uploaded file of a multipart POST: a new stream, owned by the caller,
  // empty when the field is missing; its file name in ANomFichier.
  virtual std::unique_ptr<TFluxSerialisable> GetFichierPoste(UStringView ANomChamp,
                                                             UString& ANomFichier) = 0;
  // The body as UTF-8 text.
  virtual UString GetCorpsRequeteTexte() = 0;
  virtual TSuiviConnexionHttp& GetSuiviConnexion() = 0;
  // The proxy chain of "x-forwarded-for" and the remote IP: data, never an identity.
  virtual UString GetChaineProxy() = 0;
  virtual uint32_t GetNumeroRequete() = 0;
  // "HTTP/1.1".
  virtual UString GetVersionHttp() = 0;
  virtual bool EstHttps() = 0;
  virtual bool GetDiffere() = 0;
  virtual void SetDiffere(bool AValeur) = 0;
  // 0 until set; SetStatut leaves the reason empty.
  virtual uint16_t GetStatut() = 0;
  virtual void SetStatut(uint16_t AValeur) = 0;
  // Content-Type is the content type, followed by "; charset=" and the
  // charset when one is set.
  virtual UString GetContentType() = 0;
  virtual void SetContentType(UStringView AValeur) = 0;
  virtual UString GetCharset() = 0;
  virtual void SetCharset(UStringView AValeur) = 0;
  virtual void SetLastModified(TDateTime AValeur) = 0;
  virtual UString GetVary() = 0;
  virtual void SetVary(UStringView AValeur) = 0;
  virtual UString GetETag() = 0;
  virtual void SetETag(UStringView AValeur) = 0;
  virtual UString GetLocation() = 0;
  virtual void SetLocation(UStringView AValeur) = 0;
  // The response stream (the exchange owns it and takes over a new one).
  virtual TStream* GetFluxReponse() = 0;
  virtual void SetFluxReponse(std::unique_ptr<TStream> AValeur) = 0;
  virtual UString GetTexteReponse() = 0;
  virtual void SetTexteReponse(UStringView AValeur) = 0;
  // Response headers; a value holding CR, LF or NUL raises
  // EEnteteReponseHttpInvalide.
  virtual UString GetConnection() = 0;
  virtual void SetConnection(UStringView AValeur) = 0;
  virtual UString GetProxyConnection() = 0;
  virtual void SetProxyConnection(UStringView AValeur) = 0;
  virtual UString GetContentDisposition() = 0;
  virtual void SetContentDisposition(UStringView AValeur) = 0;
  virtual UString GetCacheControl() = 0;
  virtual void SetCacheControl(UStringView AValeur) = 0;
  virtual UString GetPragma() = 0;
  virtual void SetPragma(UStringView AValeur) = 0;
  // Status pages: 304; 401 with WWW-Authenticate; 403; 404; 406; 301 and
  // 302 with Location.
  virtual void RepondreNonModifie() = 0;
  virtual void RepondreNonAutorise(UStringView AWwwAuthenticate) = 0;
  virtual void RepondreInterdit() = 0;
  virtual void RepondreNonTrouve() = 0;
  virtual void RepondreNonAcceptable() = 0;
  virtual void RedirigerDefinitivement(UStringView AUrl) = 0;
  virtual void RedirigerTemporairement(UStringView AUrl) = 0;
  virtual void SetStatutEtRaison(uint16_t AStatut, UStringView ARaison) = 0;
  // Pragma and Cache-Control "no-cache"; the strict form adds "no-store,
  // must-revalidate" and an Expires of 2001; AutoriserCache empties them.
  virtual void InterdireCache() = 0;
  virtual void InterdireCacheStrict() = 0;
  virtual void AutoriserCache() = 0;
  virtual void AutoriserCacheJusquA(TDateTime ADate) = 0;
  // The object attached under a class, or null. An owned object (created by
  // CreerNonCompte) is freed with the exchange; a second attachment under
  // the same class replaces the first in the lookup; DissocierObjet forgets
  // the object without freeing it.
  virtual TObjetInterfacable* GetObjetAssocie(const TClasse& AClasse) = 0;
  virtual void AssocierObjet(const TClasse& AClasse, TObjetInterfacable* AObjet, bool APossede) = 0;
  virtual void DissocierObjet(const TClasse& AClasse) = 0;
};

}  // namespace tessaron
