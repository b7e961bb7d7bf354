/*
 * Answers a SOAP request through the invoker the handler was given. ComposerReponse finds the
 * version and the action in the headers, lets PreparerInvocation and OptionsAppel act, then
 * dispatches the body and stores the answer in the connection. A std::exception raised on the way
 * ends there as a fault text. FOptions is rewritten by each call and read again at its end to
 * choose the content type.
 */
#include "web/TraitementRequeteSoap.h"

#include "foundation/noyau/Encodage.h"
#include "foundation/noyau/OutilsChaine.h"

namespace tessaron {

namespace {

// Quotes stay as they are: the result goes into element content, not into an attribute.
UString EchapperTrs(UStringView ATexte) {
  UString r;
  for (const char16_t c : ATexte) {
    switch (c) {
      case u'&':
        r += u"&amp;";
        break;
      case u'<':
        r += u"&lt;";
        break;
      case u'>':
        r += u"&gt;";
        break;
      default:
        r += c;
    }
  }
  return r;
}

}  // namespace

UString TTraitementRequeteSoap::EnveloppeFaute(UStringView AMessage) {
  return u"<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
         u"<soapenv:Envelope xmlns:soapenv=\"http://schemas.xmlsoap.org/soap/envelope/\">\r\n"
         u"  <soapenv:Body>\r\n"
         u"    <soapenv:Fault>\r\n"
         u"      <faultcode>soapenv:Server</faultcode>\r\n"
         u"      <faultstring>" +
         EchapperTrs(AMessage) +
         u"</faultstring>\r\n"
         u"    </soapenv:Fault>\r\n"
         u"  </soapenv:Body>\r\n"
         u"</soapenv:Envelope>\r\n";
}

UString TTraitementRequeteSoap::TexteCorpsPourTrace(std::string_view ACorps,
                                                    UStringView AContentType, bool AReponse) {
  // Without an invoker, or when it gives an empty text, the base class decides what the trace
  // shows.
  if (!AReponse && FInvocateurSoap) {
    UString LTexte = FInvocateurSoap->TexteTrace(ACorps);
    if (!LTexte.empty()) return LTexte;
  }
  return TTraitementRequeteHttp::TexteCorpsPourTrace(ACorps, AContentType, AReponse);
}

void TTraitementRequeteSoap::ComposerReponse(IConnexionHttp& aConnexion) {
  FOptions = 0;
  try {
    UString LAction(Rogner(aConnexion.GetEnteteInconnu(u"SOAPAction")));
    // A header of just two quotes is not empty, so it still selects SOAP 1.1.
    if (!LAction.empty()) {
      FOptions = KOptionsSoap11;
    } else {
      FOptions = KOptionsSoap12;
      const UString LType = aConnexion.GetEnteteConnu(HttpHeaderContentType);
      const size_t p = LType.find(u"action=\"");
      if (p != UString::npos) {
        // Skips the 8 characters of the pattern: with action="urn:a" at position 0, d is 8 and f
        // is 13, which leaves urn:a. Without a closing quote the rest of the header is taken.
        const size_t d = p + 8;
        const size_t f = LType.find(u'"', d);
        LAction = LType.substr(d, f == UString::npos ? UString::npos : f - d);
      }
    }
    PreparerInvocation(aConnexion, LAction);
    // The extra options go to this call only; FOptions keeps the version's, which the content type
    // below depends on.
    const TOptionsSoap LOptionsAppel = FOptions | OptionsAppel(aConnexion);
    // Leading blanks off, then code page 1252; the quotes of the header's value off.
    size_t LDebut = 0;
    while (LDebut < LAction.size() && (LAction[LDebut] == u' ' || LAction[LDebut] == u'\t'))
      ++LDebut;
    UStringView LVue = UStringView(LAction).substr(LDebut);
    // A lone quote is both front and back; the size test keeps size() - 2 from wrapping round.
    if (LVue.size() >= 2 && LVue.front() == u'"' && LVue.back() == u'"')
      LVue = LVue.substr(1, LVue.size() - 2);
    std::string LAnsi;
    for (const char16_t c : LVue) LAnsi += static_cast<char>(CaractereVersCp1252(c));
    // Thrown inside the try, so the client gets it as a fault like a failure of the invocation.
    if (!FInvocateurSoap) throw Exception(u"Invocateur SOAP non assigné");
    std::string LSortie;
    FInvocateurSoap->DispatchSOAP(u"/soap", LAnsi, aConnexion.GetCorpsRequete(), LSortie,
                                  LOptionsAppel);
    aConnexion.SetTexteReponse(DepuisUtf8(LSortie));
    aConnexion.SetCharset(u"UTF-8");
  } catch (const std::exception& e) {
    aConnexion.SetTexteReponse(EnveloppeFaute(MessageDe(e)));
    aConnexion.SetCharset(u"UTF-8");
  }
  aConnexion.SetContentType((FOptions & soSOAP12) ? u"application/soap+xml" : u"text/xml");
}

}  // namespace tessaron
