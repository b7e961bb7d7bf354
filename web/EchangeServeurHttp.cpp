/*
 * Keeps the response as bytes while it is built: each setter converts and checks its text first,
 * then stores it, so a refused value leaves the earlier one in place. PreparerReponse comes last
 * and gathers status, reason, headers, body and disconnect flag into FReponse. The request side
 * goes the other way: headers stay as received in FRequete and are decoded at each read.
 */
#include "web/EchangeServeurHttp.h"

#include "foundation/noyau/ComparaisonLocale.h"
#include "foundation/noyau/Encodage.h"
#include "foundation/noyau/FluxTexte.h"
#include "foundation/noyau/Format.h"
#include "web/Ressources.h"
#include "web/UtilitaireConnexionHttp.h"

namespace tessaron {

namespace {

// The cast keeps bytes 0x80 to 0xFF positive where char is signed.
UString DepuisCp1252Esh(std::string_view AOctets) {
  UString r;
  r.reserve(AOctets.size());
  for (char c : AOctets) r += Cp1252VersCaractere(static_cast<uint8_t>(c));
  return r;
}

// US-ASCII, "?" for any other character; CR, LF and NUL refused.
std::string VersAsciiEsh(UStringView ATexte) {
  std::string r;
  r.reserve(ATexte.size());
  for (char16_t c : ATexte) {
    // CR or LF would end the header line and let the rest of the value pass as further headers, so
    // the whole value is refused instead of cleaned.
    if (c == u'\r' || c == u'\n' || c == 0)
      throw EEnteteReponseHttpInvalide(Format(RS_EnteteReponseInvalide, {ATexte}));
    // The loop goes by UTF-16 unit: "é" gives one "?", a character held as a surrogate pair gives
    // two.
    r += c < 0x80 ? static_cast<char>(c) : '?';
  }
  return r;
}

// Plain widening is enough here: the stored response values come from VersAsciiEsh or from a
// decimal count, so each byte is below 0x80.
UString DepuisAsciiEsh(std::string_view AOctets) {
  return UString(AOctets.begin(), AOctets.end());
}

// Guards the index into FEntetes, which has HttpHeaderResponseMaximum entries; a negative or too
// large identifier raises ERangeError.
size_t IndexReponseEsh(HTTP_HEADER_ID AIdentifiant) {
  if (AIdentifiant < 0 || AIdentifiant >= HttpHeaderResponseMaximum)
    throw ERangeError(
        Format(RS_IdentifiantEnteteReponseHorsLimites, {static_cast<int>(AIdentifiant)}));
  return static_cast<size_t>(AIdentifiant);
}

// The charset declared here must match the encoding used by ComposerPage500, and "%s" takes a
// message that is already escaped.
constexpr std::u16string_view KPage500Esh =
    u"<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Transitional//EN\" "
    u"\"http://www.w3.org/TR/xhtml1/DTD/xhtml1-transitional.dtd\">\r\n"
    u"<html xmlns=\"http://www.w3.org/1999/xhtml\">\r\n"
    u"<head>\r\n"
    u"<meta http-equiv=\"Content-Type\" content=\"text/html; charset=UTF-8\" />\r\n"
    u"<title>Internal Server Error</title>\r\n"
    u"</head>\r\n"
    u"<body>\r\n"
    u"<p>%s</p>\r\n"
    u"</body>\r\n"
    u"</html>\r\n";

}  // namespace

TEchangeServeurHttp::TEchangeServeurHttp() : TObjetInterfacable(true) {}

UString TEchangeServeurHttp::EnteteRequete(HTTP_HEADER_ID AIdentifiant) const {
  // An identifier outside the request range reads as an absent header, where the response
  // accessors raise.
  if (AIdentifiant < 0 || AIdentifiant >= HttpHeaderRequestMaximum) return {};
  return DepuisCp1252Esh(FRequete.EntetesConnus[static_cast<size_t>(AIdentifiant)]);
}

UString TEchangeServeurHttp::EnteteRequeteInconnu(UStringView ANom) const {
  for (const auto& e : FRequete.EntetesInconnus)
    if (ComparerSelonLocale(DepuisCp1252Esh(e.Nom), ANom, NORM_IGNORECASE) == 0)
      return DepuisCp1252Esh(e.Valeur);
  return {};
}

void TEchangeServeurHttp::AjouterAuCorps(const void* AOctets, int64_t ACompte) {
  // A negative count cast to size_t would become a huge length, hence the test before the append.
  if (ACompte <= 0) return;
  FCorps.append(static_cast<const char*>(AOctets), static_cast<size_t>(ACompte));
}

UString TEchangeServeurHttp::EnteteReponse(HTTP_HEADER_ID AIdentifiant) const {
  return DepuisAsciiEsh(FEntetes[IndexReponseEsh(AIdentifiant)]);
}

void TEchangeServeurHttp::SetEnteteReponse(HTTP_HEADER_ID AIdentifiant, UStringView AValeur) {
  const size_t i = IndexReponseEsh(AIdentifiant);
  FEntetes[i] = VersAsciiEsh(AValeur);
}

UString TEchangeServeurHttp::AutreEnteteReponse(TypeAutreEnteteReponseHttp AEntete) const {
  return DepuisAsciiEsh(FAutresEntetes.at(AEntete));
}

void TEchangeServeurHttp::SetAutreEnteteReponse(TypeAutreEnteteReponseHttp AEntete,
                                                UStringView AValeur) {
  std::string LValeur = VersAsciiEsh(AValeur);
  FAutresEntetes.at(AEntete) = std::move(LValeur);
}

void TEchangeServeurHttp::SetEnteteReponseDate(HTTP_HEADER_ID AIdentifiant, TDateTime ADate) {
  SetEnteteReponse(AIdentifiant, TUtilitaireConnexionHttp::RFC1123_Date(ADate));
}

UString TEchangeServeurHttp::Raison() const {
  return DepuisAsciiEsh(FRaison);
}

void TEchangeServeurHttp::SetStatutReponse(uint16_t AStatut, UStringView ARaison) {
  // Converted before either field is written, so a refused reason leaves the old status and reason
  // together.
  std::string LRaison = VersAsciiEsh(ARaison);
  FStatut = AStatut;
  FRaison = std::move(LRaison);
}

void TEchangeServeurHttp::SetCorpsReponse(std::string AOctets, UStringView AContentType) {
  // The content type goes first because it can raise; body and length are then still the old pair.
  // The length counts bytes, so "é" in UTF-8 adds 2.
  SetEnteteReponse(HttpHeaderContentType, AContentType);
  FCorpsReponse = std::move(AOctets);
  FEntetes[HttpHeaderContentLength] = std::to_string(FCorpsReponse.size());
}

void TEchangeServeurHttp::SetCorpsReponse(std::string AOctets) {
  FCorpsReponse = std::move(AOctets);
  FEntetes[HttpHeaderContentLength] = std::to_string(FCorpsReponse.size());
}

// The message goes into the body only, so a line break in it does not meet the refusal that
// applies to headers and reasons.
void TEchangeServeurHttp::ComposerPage500(UStringView AMessage) {
  const UString LPage = Format(KPage500Esh, {EchapperTexteXml(AMessage, false)});
  SetStatutReponse(500, u"Internal Server Error");
  SetCorpsReponse(VersUtf8(LPage), u"text/html; charset=utf-8");
}

const TypeReponseHttp& TEchangeServeurHttp::PreparerReponse() {
  FReponse.Statut = FStatut;
  FReponse.Raison = FRaison;
  for (size_t i = 0; i < FEntetes.size(); ++i) FReponse.EntetesConnus[i] = FEntetes[i];
  // FReponse is reused between calls; without the clear, a second call would send the named
  // headers twice.
  FReponse.EntetesInconnus.clear();
  // The two named headers are added only when set, whereas the known ones are passed on even when
  // empty.
  if (!FAutresEntetes[erhProxyConnection].empty())
    FReponse.EntetesInconnus.emplace_back("Proxy-Connection", FAutresEntetes[erhProxyConnection]);
  if (!FAutresEntetes[erhContentDisposition].empty())
    FReponse.EntetesInconnus.emplace_back("Content-Disposition",
                                          FAutresEntetes[erhContentDisposition]);
  FReponse.Corps = FCorpsReponse;
  FReponse.Deconnecter = FDeconnecter;
  return FReponse;
}

}  // namespace tessaron
