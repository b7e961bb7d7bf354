/*
 * Turns the HTTP events of a request into text in day or month log files. The manager takes
 * ownership of an event and hands it to the active journals that accept its kind; these read the
 * connection it holds and build their text from it. EcrireLigne writes a line together with the
 * journal's footer and swallows failures. The XML journals share one attribute escaper, while the
 * traces write plain text. The events journal reads the connection's tracking record and
 * reinitialises it once its element is written.
 */
#include "web/JournauxHttp.h"

#include "foundation/noyau/ComparaisonLocale.h"
#include "foundation/noyau/Format.h"
#include "journal/InstantJournal.h"
#include "web/FiltreFailleXSS.h"
#include "web/TraitementRequeteHttp.h"

namespace tessaron {

namespace {

// "HH:MM:SS" of the journals' clock.
UString HeureJhttp() {
  // The clock is read once, so the three fields belong to the same instant even when the minute or
  // hour turns.
  const TypeInstantJournal i = DecomposerInstant(MaintenantJournal());
  return ChiffresJournal(i.Heure, 2) + u":" + ChiffresJournal(i.Minute, 2) + u":" +
         ChiffresJournal(i.Seconde, 2);
}

// Appends to a tag that is still open: the caller adds the closing " />" afterwards. Only the
// value is escaped; the name is written as given.
void AttributJhttp(UString& AElement, UStringView ANom, UStringView AValeur) {
  AElement += u" ";
  AElement += ANom;
  AElement += u"=\"";
  AElement += EchapperAttributJournalXml(AValeur);
  AElement += u"\"";
}

UString EnteteXmlJhttp() {
  return u"<?xml version=\"1.0\" encoding=\"UTF-8\"?>";
}

UString ContentTypeReponseJhttp(IConnexionHttp& c) {
  UString t = c.GetContentType();
  // "text/html" with charset "utf-8" gives "text/html; charset=utf-8". An empty type stays empty,
  // even when a charset is set.
  if (!t.empty() && !c.GetCharset().empty()) t += u"; charset=" + c.GetCharset();
  return t;
}

}  // namespace

// Works on UTF-16 units and keeps surrogates only in valid pairs, so the result can be encoded as
// UTF-8 and read by an XML parser. For example, a<"b" becomes a&lt;&quot;b&quot;.
UString EchapperAttributJournalXml(UStringView ATexte) {
  UString r;
  r.reserve(ATexte.size());
  for (size_t i = 0; i < ATexte.size(); ++i) {
    const char16_t c = ATexte[i];
    // The "continue" in these cases goes to the next character of the loop, past the tests below.
    // Tab, LF and CR depend on it, since they are under 0x20 and would otherwise also add a "?".
    switch (c) {
      case u'&':
        r += u"&amp;";
        continue;
      case u'<':
        r += u"&lt;";
        continue;
      case u'>':
        r += u"&gt;";
        continue;
      case u'"':
        r += u"&quot;";
        continue;
      // An XML parser turns a literal tab or line break in an attribute into a space; a character
      // reference keeps it.
      case u'\t':
        r += u"&#9;";
        continue;
      case u'\n':
        r += u"&#10;";
        continue;
      case u'\r':
        r += u"&#13;";
        continue;
      default:
        break;
    }
    if (c < 0x20 || c == 0xFFFE || c == 0xFFFF) {
      r += u'?';
    } else if (c >= 0xD800 && c <= 0xDBFF) {
      // The bound is tested before the next unit is read, so a high surrogate at the very end
      // becomes "?".
      if (i + 1 < ATexte.size() && ATexte[i + 1] >= 0xDC00 && ATexte[i + 1] <= 0xDFFF) {
        r += c;
        // Takes the low half here as well; left to the next turn, it would look unpaired and add a
        // "?".
        r += ATexte[++i];
      } else {
        r += u'?';
      }
    } else if (c >= 0xDC00 && c <= 0xDFFF) {
      r += u'?';
    } else {
      r += c;
    }
  }
  return r;
}

// The body is read through FConnexion because AConnexion has already been moved into the base
// class. Without a connection the buffer is empty.
TReceptionDonneesRequeteHttp::TReceptionDonneesRequeteHttp(IPtr<IConnexionHttp> AConnexion,
                                                           TTraitementRequeteHttp* ATraitement)
    : TEvenementConnexion(GEH_DonneesRequete, std::move(AConnexion), ATraitement),
      FPostedDataBuffer(FConnexion ? std::string(FConnexion->GetCorpsRequete()) : std::string()) {}

// The event is freed on return, whichever way the loop goes, so a journal must not keep a
// reference to it. The try block is inside the loop: when one journal fails, the following ones
// are still offered the event.
void TGestionnaireJournauxHttp::EnregistrerPuisLibererEvenement(
    std::unique_ptr<TEvenementHttp> AEvenement) {
  if (!AEvenement) return;
  for (const IPtr<IJournalHttp>& j : FJournaux) {
    try {
      if (j->GetActif() && j->EstInteressePar(*AEvenement)) j->Enregistrer(*AEvenement);
    } catch (...) {
      // A journal never fails the request.
    }
  }
}

TJournalHttpCommun::TJournalHttpCommun(UString ANom, UString AModeleChemin, bool AQuotidien,
                                       int32_t ATailleMaxMo, bool AAdministrable, UString APrefixe)
    : TCustomJournal(std::move(ANom), std::move(AModeleChemin), false, ATailleMaxMo,
                     AAdministrable),
      FQuotidien(AQuotidien),
      FPrefixe(std::move(APrefixe)) {
  // The files hold addresses and URLs.
  SetModeFichier(0600);
}

// Dates count in days. A monthly journal leaves the day out, so all the dates of a month give the
// same file name.
UString TJournalHttpCommun::NomFichierPour(double ADate) {
  const TypeInstantJournal i = DecomposerInstant(ADate);
  UString LDate = ChiffresJournal(i.Annee, 4) + u"-" + ChiffresJournal(i.Mois, 2);
  if (FQuotidien) LDate += u"-" + ChiffresJournal(i.Jour, 2);
  return Repertoire() + FPrefixe + LDate + Extension();
}

// Worked out anew at each call, so the name changes by itself when the day or month does.
UString TJournalHttpCommun::NomFichierCourant() {
  return NomFichierPour(MaintenantJournal());
}

void TJournalHttpCommun::EcrireLigne(const UString& ATexte) {
  try {
    EcrireLigneAvecPied(ATexte, PiedDePage());
  } catch (...) {
    // The line is lost; the request goes on.
  }
}

TJournalHttpXml::TJournalHttpXml(UString ANom, UString AModeleChemin, UString AElementRacine,
                                 UString AFeuilleStyle, bool AQuotidien, int32_t ATailleMaxMo,
                                 bool AAdministrable, UString APrefixe, bool AOption,
                                 UString AElementEntree, UString AAttributsRacine)
    : TJournalHttpCommun(std::move(ANom), std::move(AModeleChemin), AQuotidien, ATailleMaxMo,
                         AAdministrable, std::move(APrefixe)),
      FElementRacine(std::move(AElementRacine)),
      FFeuilleStyle(std::move(AFeuilleStyle)),
      FElementEntree(AElementEntree.empty() ? UString(u"Event") : std::move(AElementEntree)),
      FAttributsRacine(std::move(AAttributsRacine)),
      FOption(AOption) {}

// Leaves the root element open; PiedDePage closes it with the same name. The root name and its
// attributes are inserted as they are, so they must already be well-formed XML, whereas the style
// sheet name is escaped.
UString TJournalHttpXml::Entete() {
  UString r = EnteteXmlJhttp() + u"\r\n";
  if (!FFeuilleStyle.empty())
    r += u"<?xml-stylesheet href=\"" + EchapperAttributJournalXml(FFeuilleStyle) +
         u"\" type=\"text/xsl\"?>\r\n";
  r += u"<" + FElementRacine;
  if (!FAttributsRacine.empty()) r += u" " + FAttributsRacine;
  return r + u">\r\n";
}

UString TJournalHttpXml::PiedDePage() {
  return u"\r\n</" + FElementRacine + u">";
}

// The journal's name serves as the root tag and must therefore be a valid XML element name.
// PiedDePage has to use the same one.
UString TJournalHttp::Entete() {
  return EnteteXmlJhttp() + u"<?xml-stylesheet href=\"Journaux/" +
         EchapperAttributJournalXml(GetNom()) + u".xsl\" type=\"text/xsl\"?><" + GetNom() +
         u">\r\n";
}

UString TJournalHttp::PiedDePage() {
  return u"\r\n</" + GetNom() + u">";
}

bool TJournalHttpEvenements::EstInteressePar(const TEvenementHttp& AEvenement) {
  switch (AEvenement.FGenre) {
    case GEH_Activation:
    case GEH_ErreurActivation:
    case GEH_Desativation:
    case GEH_Reponse:
      return true;
    default:
      return false;
  }
}

void TJournalHttpEvenements::Enregistrer(const TEvenementHttp& AEvenement) {
  // The activation kinds pass EstInteressePar too, but only a response gives an element.
  if (AEvenement.FGenre != GEH_Reponse) return;
  // The kind alone does not prove the class of the event, so the cast is checked before the
  // connection is used.
  const auto* LEvenement = dynamic_cast<const TEvenementConnexion*>(&AEvenement);
  if (!LEvenement || !LEvenement->FConnexion) return;
  IConnexionHttp& c = *LEvenement->FConnexion;
  TSuiviConnexionHttp& s = c.GetSuiviConnexion();
  UString e = u"<E";
  AttributJhttp(e, u"H", HeureJhttp());
  AttributJhttp(e, u"IP", c.GetAdresseIPDistante());
  AttributJhttp(e, u"M", TFiltreFailleXSS::AutoriserAlphabetique(c.GetNomVerbe(), u"?"));
  // A request with a call name is identified by the "A" attribute below instead of its URI.
  if (s.NomAppel.empty())
    AttributJhttp(e, u"URI", TFiltreFailleXSS::FiltrerURIPourLog(c.GetUrlAiguillage(), u"?"));
  // Left out for the usual 200, so an element without "S" means status 200.
  if (c.GetStatut() != 200) AttributJhttp(e, u"S", U(std::to_string(c.GetStatut())));
  const UString LTransmis = c.GetXForwardedFor();
  if (!LTransmis.empty())
    AttributJhttp(e, u"X", TFiltreFailleXSS::FiltrerXForwardedForPourLog(LTransmis, u"?"));
  if (s.NumeroSession != 0) AttributJhttp(e, u"NS", U(std::to_string(s.NumeroSession)));
  if (s.NumeroOrdre != 0) AttributJhttp(e, u"NO", U(std::to_string(s.NumeroOrdre)));
  if (!s.NomAppel.empty()) AttributJhttp(e, u"A", s.NomAppel);
  if (!s.Erreur.empty()) AttributJhttp(e, u"ERR", s.Erreur);
  if (!s.MessageException.empty()) AttributJhttp(e, u"E", s.MessageException);
  e += u" />";
  Ecrire(e);
  // Comes last because the attributes above read this same record through the reference s.
  s.Init();
}

TJournalHttpEvenementsStats::TJournalHttpEvenementsStats(UString ANom, UString AModeleChemin,
                                                         bool AQuotidien, int32_t ATailleMaxMo,
                                                         bool AAdministrable, UString APrefixe,
                                                         UString AIdentifiant)
    : TJournalHttpEvenements(std::move(ANom), std::move(AModeleChemin), AQuotidien, ATailleMaxMo,
                             AAdministrable, std::move(APrefixe)),
      FIdentifiant(std::move(AIdentifiant)) {}

UString TJournalHttpEvenementsStats::GetNomFichierLog() {
  return NomFichierPour(MaintenantJournal() - 1.0);
}

bool TTraceHttpCommun::EstInteressePar(const TEvenementHttp& AEvenement) {
  return AEvenement.FGenre == GEH_EnteteRequete || AEvenement.FGenre == GEH_DonneesRequete ||
         AEvenement.FGenre == GEH_Reponse;
}

void TTraceHttpCommun::Enregistrer(const TEvenementHttp& AEvenement) {
  const auto* LEvenement = dynamic_cast<const TEvenementConnexion*>(&AEvenement);
  if (!LEvenement || !LEvenement->FConnexion) return;
  IConnexionHttp& c = *LEvenement->FConnexion;
  // Tested for each event before anything is written, so none of the three steps leaves a partial
  // trace.
  if (ComparerSelonLocale(c.GetParametre(u"n"), u"Traces", NORM_IGNORECASE) == 0) return;
  const int32_t LNumero = static_cast<int32_t>(c.GetNumeroRequete());
  switch (AEvenement.FGenre) {
    case GEH_EnteteRequete: {
      Ecrire(Format(u"%s (#%d), <<<<<<<<<<<<<<<<<<<<<<<<<<<<<<<<<<<<<<<<<<<<<<<<<",
                    {HeureJhttp(), LNumero}));
      UString LLigne = c.GetNomVerbe() + u" " + c.GetUrlAiguillage();
      // The query may carry what a body would (a password, a token): its
      // length only, as a masked body.
      const UString LRequete = c.GetParametresUrl();
      // Drops the leading "?" so that a bare "?" counts as no query. With "?a=é", the three
      // characters left make four UTF-8 bytes, and the line shows "?[4 octets]".
      const UStringView LValeurs =
          UStringView(LRequete).substr(!LRequete.empty() && LRequete[0] == u'?' ? 1 : 0);
      if (!LValeurs.empty())
        LLigne += Format(u"?[%d octets]", {static_cast<int64_t>(VersUtf8(LValeurs).size())});
      Ecrire(LLigne + u" " + c.GetVersionHttp());
      Ecrire(u"");
      break;
    }
    case GEH_DonneesRequete: {
      // This cast is unchecked: an event of this kind must be built as a
      // TReceptionDonneesRequeteHttp. The GEH_Reponse case below relies on TEnvoiReponseHttp in
      // the same way.
      const auto& d = static_cast<const TReceptionDonneesRequeteHttp&>(AEvenement);
      const UString LType = c.GetEnteteConnu(HttpHeaderContentType);
      // The handler decides how its body is shown; without one, the static masking applies, so the
      // raw body is not written here.
      Ecrire(LEvenement->FTraitement
                 ? LEvenement->FTraitement->TexteCorpsPourTrace(d.FPostedDataBuffer, LType, false)
                 : TTraitementRequeteHttp::TexteCorpsMasque(d.FPostedDataBuffer, LType));
      break;
    }
    case GEH_Reponse: {
      const auto& r = static_cast<const TEnvoiReponseHttp&>(AEvenement);
      Ecrire(Format(u"%s (#%d), >>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>",
                    {HeureJhttp(), LNumero}));
      Ecrire(r.FEntete);
      std::string LCorps;
      // A response body comes from a stream or, failing that, from a text, which is converted to
      // UTF-8 so both reach the masking hook as bytes.
      if (TStream* f = c.GetFluxReponse()) {
        // The whole stream is read from its start, then its position is put back, so that another
        // reader of it carries on where it was.
        const int64_t LPosition = f->GetPosition();
        LCorps.resize(static_cast<size_t>(f->GetSize()));
        f->SetPosition(0);
        if (!LCorps.empty()) f->ReadBuffer(LCorps.data(), static_cast<int64_t>(LCorps.size()));
        f->SetPosition(LPosition);
      } else {
        LCorps = VersUtf8(c.GetTexteReponse());
      }
      const UString LType = ContentTypeReponseJhttp(c);
      Ecrire(LEvenement->FTraitement
                 ? LEvenement->FTraitement->TexteCorpsPourTrace(LCorps, LType, true)
                 : TTraitementRequeteHttp::TexteCorpsMasque(LCorps, LType));
      break;
    }
    default:
      break;
  }
}

void TTraceHttpICS::Enregistrer(const TEvenementHttp& AEvenement) {
  // An event of another class is ignored without a line.
  if (const auto* e = dynamic_cast<const TEvenementICS*>(&AEvenement))
    Ecrire(Format(u"%s : %s", {HeureJhttp(), e->GetMessage()}));
}

}  // namespace tessaron
