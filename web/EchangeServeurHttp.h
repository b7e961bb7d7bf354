// The raw form of one HTTP exchange: the request record as the listener
// received it, the body's bytes, and the response being built in the form
// the listener sends (status, reason, known headers by identifier, the two
// further headers sent by name, body bytes, disconnect flag). Request header
// values are read as code page 1252; response header values are written as
// US-ASCII (code page 20127), "?" for any other character, and a value
// holding CR, LF or NUL is refused. Used by one thread at a time: the
// listener while it receives and sends, the main thread in between.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "foundation/noyau/Chaine.h"
#include "foundation/noyau/Exceptions.h"
#include "foundation/noyau/TypesNumeriques.h"
#include "foundation/objets/ObjetInterfacable.h"
#include "web/RequeteHttp.h"

namespace tessaron {

// A response header value or reason phrase that would split the response.
TS_DECLARER_EXCEPTION(EEnteteReponseHttpInvalide, Exception);

// The response headers that the HTTP service does not list, sent by name.
enum TypeAutreEnteteReponseHttp : uint8_t { erhProxyConnection, erhContentDisposition };

class TEchangeServeurHttp : public TObjetInterfacable {
 public:
  TS_CLASSE(TEchangeServeurHttp, TObjetInterfacable)
  TEchangeServeurHttp();

  // The request record, filled by the listener before the first main-thread call.
  TypeRequeteHttp& Requete() { return FRequete; }
  const TypeRequeteHttp& Requete() const { return FRequete; }
  uint64_t IdentifiantRequete() const { return FRequete.Identifiant; }

  // A known request header (code page 1252); empty when absent.
  UString EnteteRequete(HTTP_HEADER_ID AIdentifiant) const;
  // The first unlisted request header of that name (without case, in the
  // user's locale); empty when none.
  UString EnteteRequeteInconnu(UStringView ANom) const;

  std::string_view Corps() const { return FCorps; }
  // Appends a received chunk; a count of 0 or less appends nothing.
  void AjouterAuCorps(const void* AOctets, int64_t ACompte);

  UString EnteteReponse(HTTP_HEADER_ID AIdentifiant) const;
  // Raises EEnteteReponseHttpInvalide for a value holding CR, LF or NUL,
  // the header unchanged.
  void SetEnteteReponse(HTTP_HEADER_ID AIdentifiant, UStringView AValeur);
  UString AutreEnteteReponse(TypeAutreEnteteReponseHttp AEntete) const;
  void SetAutreEnteteReponse(TypeAutreEnteteReponseHttp AEntete, UStringView AValeur);
  // Last-Modified or Expires from a local date and time (RFC 1123 form).
  void SetEnteteReponseDate(HTTP_HEADER_ID AIdentifiant, TDateTime ADate);

  uint16_t Statut() const { return FStatut; }
  UString Raison() const;
  // Same refusal as the headers for the reason phrase.
  void SetStatutReponse(uint16_t AStatut, UStringView ARaison);

  // The body, Content-Length as its count, Content-Type as given.
  void SetCorpsReponse(std::string AOctets, UStringView AContentType);
  // The body, Content-Length as its count, Content-Type unchanged.
  void SetCorpsReponse(std::string AOctets);
  std::string_view CorpsReponse() const { return FCorpsReponse; }

  // The 500 page with the message (escaped for HTML).
  void ComposerPage500(UStringView AMessage);

  // The response record for the listener: views into this exchange, valid
  // until it changes.
  const TypeReponseHttp& PreparerReponse();

  // The largest body the listener reads for this request, set when the
  // headers are checked (-1: the listener's own limit alone). Past it the
  // listener stops reading, marks the body as exceeded with the count
  // received, and hands the exchange over for its answer; the connection
  // then closes.
  int64_t TailleMaxCorps() const { return FTailleMaxCorps; }
  void SetTailleMaxCorps(int64_t AValeur) { FTailleMaxCorps = AValeur; }
  bool CorpsDepasse() const { return FCorpsDepasse; }
  void SetCorpsDepasse(bool AValeur) { FCorpsDepasse = AValeur; }

  bool Deconnecter() const { return FDeconnecter; }
  void SetDeconnecter(bool AValeur) { FDeconnecter = AValeur; }

  // Deferral: the handler answers later; the server notes when it began and
  // answers with the 500 page after the delay (ms, 0 for no limit).
  bool Differe() const { return FDiffere; }
  void SetDiffere(bool AValeur) { FDiffere = AValeur; }
  uint32_t DebutDiffere() const { return FDebutDiffere; }
  void SetDebutDiffere(uint32_t ATicks) { FDebutDiffere = ATicks; }
  uint32_t DelaiDiffere() const { return FDelaiDiffere; }
  void SetDelaiDiffere(uint32_t AMillisecondes) { FDelaiDiffere = AMillisecondes; }

 protected:
  ~TEchangeServeurHttp() override = default;

 private:
  TypeRequeteHttp FRequete;
  std::string FCorps;
  std::string FCorpsReponse;
  uint16_t FStatut = 0;
  std::string FRaison;
  std::array<std::string, HttpHeaderResponseMaximum> FEntetes;
  std::array<std::string, 2> FAutresEntetes;
  TypeReponseHttp FReponse;
  bool FDeconnecter = false;
  int64_t FTailleMaxCorps = -1;
  bool FCorpsDepasse = false;
  bool FDiffere = false;
  uint32_t FDebutDiffere = 0;
  uint32_t FDelaiDiffere = 300000;
};

}  // namespace tessaron
