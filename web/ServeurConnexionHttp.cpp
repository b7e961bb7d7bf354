/*
 * Turns an exchange handed over by the listener into an answer, in two steps on the main thread.
 * VerifierEntetes runs before the body is read and leaves the status at 0 when reading may go on;
 * TraiterRequete runs once the body is in and passes the exchange to the handler the router finds.
 * Finaliser then makes the handler's text or stream into the bytes of the body, and the outcome
 * goes to the journal. The router, the compressors and the journal are borrowed pointers that may
 * be null.
 */
#include "web/ServeurConnexionHttp.h"

#include "foundation/noyau/ComparaisonLocale.h"
#include "foundation/noyau/Format.h"
#include "service/http/UrlHttp.h"
#include "web/Ressources.h"
#include "web/TypesMIME.h"

namespace tessaron {

namespace {

// The cast is unchecked: it holds because NouvelEchange creates a TEchangeConnexionHttp. A
// subclass that overrides NouvelEchange must keep to that type.
TEchangeConnexionHttp& ConnexionScx(TEchangeServeurHttp& AEchange) {
  return static_cast<TEchangeConnexionHttp&>(AEchange);
}

bool EgalSansCasseScx(UStringView A, UStringView B) {
  return ComparerSelonLocale(A, B, NORM_IGNORECASE) == 0;
}

}  // namespace

TServeurConnexionHttp::TServeurConnexionHttp(UStringView APrefixeUrl, TEcrivainTraces AEcrivain,
                                             bool AActif, TAiguilleurHttp* AAiguilleur,
                                             TGestionnaireCompresseursHttp* ACompresseurs,
                                             TGestionnaireJournauxHttp* AJournaux)
    : TServeurHttp(APrefixeUrl, std::move(AEcrivain), AActif),
      FAiguilleur(AAiguilleur),
      FCompresseurs(ACompresseurs),
      FJournaux(AJournaux),
      FTypesCompressibles{TTypesMIME::C_ApplicationMsWord(),
                          u"application/vnd.ms-excel",
                          u"application/vnd.ms-powerpoint",
                          TTypesMIME::C_ApplicationJavascript(),
                          u"application/json",
                          u"application/xhtml+xml",
                          u"image/bmp",
                          u"image/png",
                          u"image/ico",
                          u"image/gif",
                          u"image/tiff",
                          u"text/css",
                          u"text/html",
                          TTypesMIME::C_TextePlain()} {}

// Runs on the listener thread and reads FRacineServeur there without a lock, hence the rule that
// the root is set before requests arrive.
IPtr<TEchangeServeurHttp> TServeurConnexionHttp::NouvelEchange() {
  auto e = Nouveau<TEchangeConnexionHttp>(FRacineServeur);
  if (!NomServeur().empty()) e->SetEnteteReponse(HttpHeaderServer, NomServeur());
  return e;
}

void TServeurConnexionHttp::VerifierEntetes(TEchangeServeurHttp& AEchange) {
  TEchangeConnexionHttp& e = ConnexionScx(AEchange);
  // Every body is bounded, whatever the verb; a POST's handler sets its own below.
  e.SetTailleMaxCorps(TTraitementRequeteHttp::KTailleMaxContentLengthParDefaut);
  // Declared outside the try, so that the report at the end still names the handler when an
  // exception cuts the work short.
  TTraitementRequeteHttp* t = nullptr;
  try {
    if (!FAiguilleur) throw Exception(Charger(RS_AiguilleurNonAssigne));
    e.DecoderAdressesEtUrl();
    Journaliser(std::make_unique<TReceptionEnteteRequeteHttp>(IPtr<IConnexionHttp>(&e)));
    // A client that asks to close is answered with the same header, whatever the case of the word.
    if (EgalSansCasseScx(e.GetEnteteConnu(HttpHeaderConnection), u"close"))
      e.SetConnection(u"close");
    // Defaults for handlers that set no type of their own; Finaliser clears them again when the
    // body stays empty.
    e.SetContentType(u"text/html");
    e.SetCharset(u"utf-8");
    e.InterdireCache();
    // An empty routing address under a non-empty root means the root was asked for without its
    // final slash. The redirect adds the slash and keeps the other parts of the address held in
    // LUrl.
    if (!FRacineServeur.empty() && e.GetUrlAiguillage().empty()) {
      TypeUrlDecomposee LUrl = e.UrlDecomposee();
      LUrl.ParamUrl += u"/";
      e.RedirigerDefinitivement(ComposerUrl(LUrl));
      Finaliser(e, true);
      return;
    }
    if (e.GetVerbe() == HttpVerbPOST) {
      if (FAiguilleur->TrouverTraitement(GRH_Post, e.GetUrlAiguillage(), t) && t) {
        // The caller's address and credentials first: the body of a request
        // that would be refused is never read.
        if (!t->Verifier(e)) {
          Finaliser(e, true);
          JournaliserReponse(e, t);
          return;
        }
        // With a limit of 1000 and an announced length of 1500, VerifierPost is not called, the
        // tracking text quotes 1500 and the request is refused. The limit is also set on the
        // exchange, since a body may turn out longer than announced.
        const int64_t n = e.ContentLengthRequete();
        e.SetTailleMaxCorps(t->TailleMaxContentLength());
        if (n <= t->TailleMaxContentLength() && t->VerifierPost(e)) return;
        // A reason already written by VerifierPost is kept; the general text only fills a gap.
        if (e.GetSuiviConnexion().Erreur.empty())
          e.GetSuiviConnexion().Erreur = n > t->TailleMaxContentLength()
                                             ? Format(RS_ContentLengthTropGrand, {n})
                                             : Charger(RS_EchecVerifierPost);
        e.RepondreInterdit();
      } else {
        e.RepondreNonTrouve();
      }
      Finaliser(e, true);
    }
  } catch (const std::exception& x) {
    e.GetSuiviConnexion().MessageException = MessageDe(x);
    e.ComposerPage500(MessageDe(x));
  }
  // A status of 0 means that no answer exists yet: the body is read next and TraiterRequete makes
  // the report.
  if (e.Statut() != 0) JournaliserReponse(e, t);
}

void TServeurConnexionHttp::Journaliser(std::unique_ptr<TEvenementHttp> AEvenement) {
  if (FJournaux) FJournaux->EnregistrerPuisLibererEvenement(std::move(AEvenement));
}

void TServeurConnexionHttp::JournaliserReponse(TEchangeConnexionHttp& e,
                                               TTraitementRequeteHttp* ATraitement) {
  if (FJournaux)
    FJournaux->EnregistrerPuisLibererEvenement(
        std::make_unique<TEnvoiReponseHttp>(IPtr<IConnexionHttp>(&e), UString(), ATraitement));
}

// May run several times for one exchange: while a handler keeps it deferred, TServeurHttp holds
// the call and comes back here on a later pass. The report to the journal is made on the pass that
// ends the exchange.
void TServeurConnexionHttp::TraiterRequete(TEchangeServeurHttp& AEchange) {
  TEchangeConnexionHttp& e = ConnexionScx(AEchange);
  TTraitementRequeteHttp* t = nullptr;
  try {
    if (e.CorpsDepasse()) {
      // The body went past its limit while it was read (a chunked body or
      // another verb's): refused as an oversize announcement is.
      const int64_t n = static_cast<int64_t>(e.Corps().size());
      if (e.GetSuiviConnexion().Erreur.empty())
        e.GetSuiviConnexion().Erreur = Format(RS_ContentLengthTropGrand, {n});
      e.RepondreInterdit();
      // TraiterAppel keeps a call whose exchange is still deferred, so the flag must drop for this
      // refusal to leave.
      e.SetDiffere(false);
      Finaliser(e, true);
      JournaliserReponse(e, nullptr);
      return;
    }
    // Set before the handler runs, because the test after it takes any status other than 200 as a
    // final answer.
    e.SetStatutReponse(200, u"OK");
    const HTTP_VERB v = e.GetVerbe();
    if (v != HttpVerbGET && v != HttpVerbHEAD && v != HttpVerbPOST) {
      e.SetStatutReponse(501, u"501 Unimplemented");
      // The body is set directly and Finaliser is not run, so no stream or text may remain beside
      // it.
      e.SetFluxReponse(nullptr);
      e.SetTexteReponse(u"");
      e.SetCorpsReponse("501 Unimplemented", u"text/plain");
      JournaliserReponse(e, nullptr);
      return;
    }
    // HEAD shares the GET handlers: the handler does its full work and Finaliser leaves the bytes
    // out.
    if (!FAiguilleur || !FAiguilleur->TrouverTraitement(v == HttpVerbPOST ? GRH_Post : GRH_Get,
                                                        e.GetUrlAiguillage(), t))
      t = nullptr;
    // A deferred exchange comes back: its body was reported the first time.
    if (v == HttpVerbPOST && !e.Differe())
      Journaliser(std::make_unique<TReceptionDonneesRequeteHttp>(IPtr<IConnexionHttp>(&e), t));
    if (t) {
      t->VerifierEtComposerReponse(e);
      // A handler that defers and also sets, say, 404 has in fact answered: the deferral is
      // cancelled and the answer goes out now.
      if (e.Differe() && e.Statut() != 200) e.SetDiffere(false);
      if (e.Differe()) return;
    } else {
      e.RepondreNonTrouve();
    }
    Finaliser(e, v != HttpVerbHEAD);
  } catch (const std::exception& x) {
    e.GetSuiviConnexion().MessageException = MessageDe(x);
    e.ComposerPage500(MessageDe(x));
    e.SetDiffere(false);
  }
  JournaliserReponse(e, t);
}

// Compares the whole content type, so a type carrying a charset suffix would not match; the
// charset is kept apart through SetCharset.
bool TServeurConnexionHttp::EstCompressible(UStringView AContentType) const {
  for (const UString& t : FTypesCompressibles)
    if (EgalSansCasseScx(t, AContentType)) return true;
  return false;
}

// Works from text to stream, then from stream to body bytes. A stream takes precedence over a
// text, and with neither of them the body already set is left as it is.
void TServeurConnexionHttp::Finaliser(TEchangeConnexionHttp& e, bool AAvecCorps) {
  if (!e.GetFluxReponse() && !e.GetTexteReponse().empty()) {
    const std::string LUtf8 = VersUtf8(e.GetTexteReponse());
    e.SetFluxReponse(
        std::make_unique<TMemoryStream>(std::vector<uint8_t>(LUtf8.begin(), LUtf8.end())));
    e.SetCharset(u"utf-8");
  }
  if (TStream* LFlux = e.GetFluxReponse()) {
    std::unique_ptr<TMemoryStream> LSortie;
    bool LCompresse = false;
    UString LFormat;
    bool LProduit = true;
    if (FCompresseurs) {
      // The switch belongs to a manager shared by all answers. It is turned off for this one when
      // the type is not in the list, then put back on both paths; otherwise one image of another
      // type would stop compression for later answers.
      const bool LActif = FCompresseurs->Actif();
      if (!e.GetContentType().empty() && !EstCompressible(e.GetContentType()))
        FCompresseurs->SetActif(false);
      try {
        LProduit = FCompresseurs->CompresserStream(*LFlux, LSortie, LCompresse, LFormat, e);
      } catch (...) {
        FCompresseurs->SetActif(LActif);
        throw;
      }
      FCompresseurs->SetActif(LActif);
    } else {
      LSortie = std::make_unique<TMemoryStream>();
      LFlux->SetPosition(0);
      LSortie->CopyFrom(*LFlux, 0);
    }
    // CompresserStream must have filled LSortie whenever it returns true, as the stream is used
    // here without a test.
    if (LProduit) {
      std::string LOctets(static_cast<size_t>(LSortie->GetSize()), '\0');
      LSortie->SetPosition(0);
      if (!LOctets.empty())
        LSortie->ReadBuffer(LOctets.data(), static_cast<int64_t>(LOctets.size()));
      if (AAvecCorps) {
        e.SetCorpsReponse(std::move(LOctets));
      } else {
        e.SetCorpsReponse({});
        // The length announced is that of the bytes after compression: a page of 5000 bytes
        // reduced to 1200 announces 1200, with an empty body.
        e.SetEnteteReponse(HttpHeaderContentLength, U(std::to_string(LOctets.size())));
      }
      if (LCompresse) e.SetEnteteReponse(HttpHeaderContentEncoding, LFormat);
    } else {
      e.RepondreNonAcceptable();
      e.SetCorpsReponse({});
    }
  }
  if (e.CorpsReponse().empty()) {
    e.SetContentType(u"");
    e.SetCharset(u"");
  }
}

}  // namespace tessaron
