// The console's start page and base upload.
#include "web/TraitementRequeteAdministrationADistance.h"

#include <exception>
#include <memory>

#include "database/OptionsLibrairies.h"
#include "foundation/noyau/ChainesRessources.h"
#include "foundation/noyau/Exceptions.h"
#include "foundation/noyau/Flux.h"
#include "foundation/serialisation/BinaryFormatter.h"
#include "web/DeclarationFichiersHttp.h"
#include "web/GenerationPageHtml.h"
#include "web/GestionnaireTraductionHttp.h"
#include "web/TraitementRequeteSoapAdmin.h"

namespace tessaron {

namespace {

TS_RESOURCESTRING(RS_UploadNomFichierInvalide, u"Nom de fichier invalide");

}  // namespace

// The base check comes first and ends the matter when it fails. The credentials are then checked
// through FControleAdmin; when it is null, the base check alone decides.
bool TTraitementRequeteHttpAdmin::Verifier(IConnexionHttp& aClient) {
  if (!TTraitementRequeteHttp::Verifier(aClient)) return false;
  return FControleAdmin == nullptr || FControleAdmin->VerifierIdentifiants(aClient, true);
}

// The result is ready to stand in HTML, and ComposerPage writes its title without escaping it
// again. Characters are replaced one by one, so an ampersand is escaped once: "A&B" gives
// "A&amp;B" after the fixed title and a space.
UString TitreConsoleAdministration(UStringView ANomServeur) {
  UString r = KTitreConsoleAdministration;
  if (ANomServeur.empty()) return r;
  r += u' ';
  for (char16_t c : ANomServeur)
    r += c == u'<'   ? UString(u"&lt;")
         : c == u'>' ? UString(u"&gt;")
         : c == u'&' ? UString(u"&amp;")
                     : UString(1, c);
  return r;
}

// ATitre must already be fit for HTML. The three pointers may be null; the page is then composed
// without what they provide.
TTraitementRequeteAdministrationADistance::TTraitementRequeteAdministrationADistance(
    UString ATitre, TGestionnaireTraductionHttp* AGestionnaireTraductions,
    TDeclarationFichiersHttp* ADeclarationFichiers, uint8_t aGenreEspace,
    TTraitementRequeteSoapAdmin* AControleAdmin)
    : TTraitementRequeteHttpAdmin(AControleAdmin),
      FTitre(std::move(ATitre)),
      FGenreEspace(aGenreEspace),
      FDeclarationFichiers(ADeclarationFichiers),
      FGestionnaireTraductions(AGestionnaireTraductions) {}

// Builds the whole page as one string. An empty argument adds no start parameter, so the script
// receives only the values that exist.
UString TTraitementRequeteAdministrationADistance::ComposerPage(UStringView AProfil,
                                                                UStringView AConsultationSeule,
                                                                UStringView ALoginSuperviseur) {
  UString r = TGenerationPageHtml::GetDoctype(XHTML_10_Transitionnal);
  r += u"<html lang=\"fr\" xmlns=\"http://www.w3.org/1999/xhtml\">";
  r += u" <head>\r\n";
  r += u" <title>" + FTitre + u"</title>\r\n";
  r += u"<meta http-equiv=\"X-UA-Compatible\" content=\"IE=edge\" />\r\n";
  r += u"<meta http-equiv=\"Content-Type\" content=\"text/html; charset=UTF-8\">\r\n";
  // An empty icon of its own: browsers ask for "/favicon.ico" otherwise,
  // outside the console's root, and log the 404.
  r += u"<link rel=\"icon\" href=\"data:,\" />\r\n";
  if (FDeclarationFichiers != nullptr)
    r += FDeclarationFichiers->ComposeCssEtScriptDEspace(FGenreEspace, 0);
  // The checksum in the address: new texts, new address.
  const UString LCRC = FGestionnaireTraductions != nullptr
                           ? FGestionnaireTraductions->GetCRC32(FGenreEspace)
                           : UString();
  // The script is declared even without a translation manager; its address then carries an empty
  // checksum.
  r += TGenerationPageHtml::GetDeclarationFichierJs(FGenreEspace, LCRC, u"traductions.js");
  // Filled completely before it is read: the debug comment in the head and the onload call in the
  // body both write out what has been added by then.
  TypeParametresStartHtml LParametres;
  const bool LDebug = OptionsLibrairies().debug;
  if (LDebug) LParametres.Add(u"modeOptimise", true, u"OptionsLib.debug");
  // The start parameters write it as a script string fit for the attribute:
  // it reaches the script unchanged and ends nothing.
  if (!AProfil.empty()) LParametres.Add(u"profilConnexion", AProfil, u"aProfilConnexion");
  if (!AConsultationSeule.empty())
    LParametres.Add(u"consultationSeule", AConsultationSeule, u"aConsultationSeule");
  // The login to type, named by the page's messages.
  if (!ALoginSuperviseur.empty())
    LParametres.Add(u"loginSuperviseur", ALoginSuperviseur, u"aLoginSuperviseur");
  if (LDebug) r += LParametres.GetCommentaireParametres();
  r += u" </head>\r\n";
  r += u" <body scroll=\"no\" style=\"overflow:hidden\" onload=\"new Main().start(" +
       LParametres.GetParametres() + u");\">\r\n";
  r += u"   <div id=\"bloquer\" class=\"BloquerInterface NePasImprimer\" "
       u"style=\"display:none;\"><table "
       u"class=\"Table\" border=\"0\" cellspacing=\"0\" "
       u"cellpadding=\"0\"><tr><td></td></tr></table></div>\r\n";
  r += u"   <div id=\"div\" style=\"height : 100%;\"></div>\r\n";
  r += u" </body>\r\n";
  r += u"</html>\r\n";
  return r;
}

// Leaves the page as text: Finaliser later turns it into UTF-8 bytes and compresses it if need be.
// The read-only message is passed only when an access control exists and denies changes to this
// client.
void TTraitementRequeteAdministrationADistance::ComposerReponse(IConnexionHttp& aClient) {
  const bool LConsultation =
      ControleAdmin() != nullptr && !ControleAdmin()->ModificationsPermises(aClient);
  const UString LPage =
      ComposerPage(aClient.GetParametre(u"profil"),
                   LConsultation ? Charger(RS_ConsultationSeuleSoap) : UString(),
                   ControleAdmin() != nullptr ? LoginSuperUtilisateur() : UString());
  aClient.SetContentType(u"text/html");
  aClient.SetCharset(u"utf-8");
  aClient.SetTexteReponse(LPage);
}

// Replaces the handler's default size limit with that of a base upload. VerifierEntetes compares
// the announced length with it and bounds the reading of the body by it.
TTraitementRequeteUploadBase::TTraitementRequeteUploadBase(
    TDeposerBase ADeposer, TTraitementRequeteSoapAdmin* AControleAdmin)
    : TTraitementRequeteHttpAdmin(AControleAdmin), FDeposer(std::move(ADeposer)) {
  SetTailleMaxContentLength(KTailleMaxUploadBase);
}

// Adds the right to modify to the inherited check. As VerifierEntetes calls it before the body is
// read, a read-only client is refused without its file being received. The refusal is composed
// here in full, and FRefus is told when it is set.
bool TTraitementRequeteUploadBase::Verifier(IConnexionHttp& aClient) {
  if (!TTraitementRequeteHttpAdmin::Verifier(aClient)) return false;
  if (!ControleAdmin() || ControleAdmin()->ModificationsPermises(aClient)) return true;
  aClient.RepondreInterdit();
  aClient.SetContentType(u"text/plain");
  aClient.SetCharset(u"utf-8");
  aClient.SetTexteReponse(Charger(RS_ConsultationSeuleSoap));
  if (FRefus) FRefus(Charger(RS_ConsultationSeuleSoap));
  return false;
}

// Keeps what follows the last slash, backslash or colon: "C:\data\base.dat" gives "base.dat" and
// "C:base" gives "base". An empty result means the name is refused, as for "data/", "." or "..".
UString TTraitementRequeteUploadBase::NomFichierNu(UStringView ANom) {
  const size_t p = ANom.find_last_of(u"/\\:");
  const UStringView LNom = p == UStringView::npos ? ANom : ANom.substr(p + 1);
  if (LNom.empty() || LNom == u"." || LNom == u"..") return {};
  // One control character refuses the whole name; it is not removed, which would store the file
  // under a name nobody gave.
  for (char16_t c : LNom)
    if (c < 0x20 || c == 0x7F) return {};
  return UString(LNom);
}

// The outcome is in the text: "1|" and the path on success, "0|" and the message on failure. The
// HTTP status is not changed here for a failure, so the page must read the prefix.
void TTraitementRequeteUploadBase::ComposerReponse(IConnexionHttp& aClient) {
  UString LReponse;
  try {
    const UString LNomChoisi = aClient.GetParametre(u"NomFichier");
    UString LNomNavigateur;
    std::unique_ptr<TStream> LFlux = aClient.GetFichierPoste(u"fichier", LNomNavigateur);
    // A missing file becomes an empty stream, so that the store is still called and can give its
    // own message.
    if (!LFlux) LFlux = std::make_unique<TMemoryStream>();
    // A view on one of the two strings above, which must outlive it. The name typed in the form
    // wins over the one sent by the browser.
    const UStringView LNomRecu =
        LNomChoisi.empty() ? UStringView(LNomNavigateur) : UStringView(LNomChoisi);
    // Only a bare name reaches the store: no folder of the request's choosing.
    const UString LNom = NomFichierNu(LNomRecu);
    // Without a file the store says what is missing; with one, its name must hold.
    if (LNom.empty() && LFlux->GetSize() > 0) throw Exception(Charger(RS_UploadNomFichierInvalide));
    if (!FDeposer) throw Exception(Charger(RS_UploadNomFichierInvalide));
    UString LChemin;
    // The success text is set only after the store returns, so an exception on the way yields the
    // "0|" answer.
    FDeposer(LNom, *LFlux, LChemin);
    LReponse = u"1|" + LChemin;
  } catch (const std::exception& e) {
    // Exceptions not derived from std::exception pass through here and end as a 500 page in
    // TraiterAppel.
    LReponse = u"0|" + MessageDe(e);
  }
  aClient.SetContentType(u"text/plain");
  aClient.SetCharset(u"utf-8");
  aClient.SetTexteReponse(LReponse);
}

}  // namespace tessaron
