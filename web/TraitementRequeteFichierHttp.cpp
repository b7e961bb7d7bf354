// The published-file and translation handlers of the web spaces.
#include "web/TraitementRequeteFichierHttp.h"

#include <cmath>
#include <memory>
#include <string>

#include "database/OptionsCommunProduits.h"
#include "foundation/noyau/CasseAscii.h"
#include "foundation/noyau/Flux.h"
#include "foundation/noyau/OutilsChaine.h"
#include "foundation/noyau/SystemeFichiers.h"
#include "foundation/systeme/CvFile.h"
#include "web/DeclarationFichiersHttp.h"
#include "web/GestionnaireTraductionHttp.h"
#include "web/UtilitaireConnexionHttp.h"

namespace tessaron {

namespace {

constexpr double KJoursCacheFichierHttp = 365;

// The option is read again at each call, so the caching headers and the 304 test both follow its
// present value.
bool ModeRessourceFichierHttp() {
  return OptionsCommunProduitsFichiersInternet().ActiverLectureRessource;
}

// The extension of a URL's last segment, at most 20 characters.
UString ExtensionUrlFichierHttp(UStringView AUrl) {
  // A dot before the last separator belongs to a folder, so "/E_1.2/fichier" has no extension.
  // Both separators count because ReponseCachable passes names already split with "\", while
  // TypeMIMEUrl passes the routing URL.
  const size_t LBarre = AUrl.find_last_of(u"/\\");
  const size_t LPoint = AUrl.rfind(u'.');
  if (LPoint == UStringView::npos || (LBarre != UStringView::npos && LPoint < LBarre)) return {};
  return UString(AUrl.substr(LPoint + 1, 20));
}

}  // namespace

TTraitementRequeteFichierHttp::TTraitementRequeteFichierHttp()
    : FDateApplication(DateProgramme()) {}

TDateTime TTraitementRequeteFichierHttp::DateProgramme() {
  static const TDateTime LDate = [] {
    std::string LProgramme;
    if (!SystemeFichiers().LireLien("/proc/self/exe", LProgramme)) return TDateTime();
    // The date is a count of days, so v * 86400 is in seconds. The floor drops the fraction, which
    // an HTTP date cannot carry, and the 1e-4 keeps a whole second that the double holds slightly
    // too low from falling to the second before.
    const double v = TFile::LastWriteTime(DepuisUtf8(LProgramme));
    return TDateTime(std::floor(v * 86400.0 + 1e-4) / 86400.0);
  }();
  return LDate;
}

// "/E_3_C_ab12/js/app.js" becomes "\E_3_C_ab12\js\app.js"; S is "E_3_C_ab12" and R is "js\app.js",
// which gives space 3, checksum "ab12" and name "js\app.js". "/index.html" keeps space 0 and
// checksum "0" and only loses its first separator.
TTraitementRequeteFichierHttp::TypeUrlDecomposee TTraitementRequeteFichierHttp::DecomposerUrl(
    UStringView AUrl) {
  TypeUrlDecomposee r;
  r.Nom = UString(AUrl);
  for (char16_t& c : r.Nom)
    if (c == u'/') c = u'\\';
  UStringView LReste = r.Nom;
  const size_t p1 = LReste.find(u'\\');
  LReste = p1 == UStringView::npos ? UStringView() : LReste.substr(p1 + 1);
  const size_t p2 = LReste.find(u'\\');
  UStringView S = LReste.substr(0, p2);
  const UStringView R = p2 == UStringView::npos ? UStringView() : LReste.substr(p2 + 1);
  if (S.starts_with(u"E_")) {
    // The checksum waits in a local until the number has been read, so a prefix such as
    // "E_x_C_ab12" leaves r.CRC at "0".
    UString LCRC = r.CRC;
    if (const size_t c = S.find(u"_C_"); c != UStringView::npos) {
      LCRC = UString(S.substr(c + 3));
      S = S.substr(0, c);
    }
    int32_t LEspace = 0;
    // "E_C_…": the cut leaves less than the two characters to drop.
    const UStringView LNombre = S.size() >= 2 ? S.substr(2) : UStringView();
    if (detail::LireEntier(LNombre, LEspace) && LEspace >= 0) {
      r.CRC = std::move(LCRC);
      // Only the low byte is kept: 257 gives space 1.
      r.Espace = static_cast<uint8_t>(LEspace & 0xFF);
      // R is a view into r.Nom itself, so it is copied to a new string before r.Nom is replaced. S
      // and LNombre point there too and must not be read after this line.
      r.Nom = UString(R);
    }
  } else if (!r.Nom.empty() && r.Nom.front() == u'\\') {
    r.Nom.erase(0, 1);
  }
  return r;
}

TTraitementRequeteFichierHttp::TypeUrlDecomposee TTraitementRequeteFichierHttp::UrlDecomposee(
    IConnexionHttp& aConnexion) {
  // Decoding comes before the split, so a separator that appears through decoding splits the name
  // as well.
  return DecomposerUrl(DecoderUrl(aConnexion.GetUrlAiguillage()));
}

UString TTraitementRequeteFichierHttp::TypeMIMEUrl(IConnexionHttp& aConnexion) {
  return GetTypeMIME(ExtensionUrlFichierHttp(aConnexion.GetUrlAiguillage()));
}

bool TTraitementRequeteFichierHttp::DoitEnvoyer(IConnexionHttp& aConnexion,
                                                const TInfosPublicationFichierEspaces* AInfos) {
  if (!ModeRessourceFichierHttp()) return true;
  if (AInfos != nullptr && !AInfos->CRC().empty()) {
    // The header may hold quotes or several tags, so the checksum is searched for inside it,
    // without regard to ASCII case. A header without it means another content and forces a full
    // answer; a match still leaves the decision to the date below.
    const UString LEtag(Rogner(aConnexion.GetEnteteConnu(HttpHeaderIfNoneMatch)));
    if (!LEtag.empty() &&
        MinusculesAscii(LEtag).find(MinusculesAscii(AInfos->CRC())) == UString::npos)
      return true;
  }
  const UString LDepuis(Rogner(aConnexion.GetEnteteConnu(HttpHeaderIfModifiedSince)));
  if (LDepuis.empty()) return true;
  try {
    // Equal dates mean the copy is current: the browser sends back the Last-Modified it got, which
    // is FDateApplication. This works only because DateProgramme has no fraction of a second. A
    // date that cannot be read gets the full answer.
    return TUtilitaireConnexionHttp::RFC1123_StrToDate(LDepuis) < FDateApplication;
  } catch (const std::exception&) {
    return true;
  }
}

void TTraitementRequeteFichierHttp::ReponseCachable(IConnexionHttp& aConnexion,
                                                    const UString& aNomFichier) {
  const UString LExtension = MinusculesAscii(ExtensionUrlFichierHttp(aNomFichier));
  if (ModeRessourceFichierHttp() && (LExtension == u"css" || LExtension == u"js"))
    aConnexion.AutoriserCacheJusquA(TDateTime(FDateApplication + KJoursCacheFichierHttp));
  else
    aConnexion.InterdireCache();
}

bool TTraitementRequeteFichierHttpPublie::Verifier(IConnexionHttp& aClient) {
  // The address check goes first and sets its own answer, so a refused caller gets the same 403
  // whether or not the file exists.
  if (!TTraitementRequeteFichierHttp::Verifier(aClient)) return false;
  IPtr<TInfosPublicationFichierEspaces> LInfos;
  if (FDeclarationFichiers == nullptr ||
      !FDeclarationFichiers->GetFichier(MinusculesAscii(UrlDecomposee(aClient).Nom), LInfos)) {
    aClient.RepondreNonTrouve();
    return false;
  }
  return true;
}

void TTraitementRequeteFichierHttpPublie::ComposerReponse(IConnexionHttp& aConnexion) {
  aConnexion.SetCharset(u"");
  const TypeUrlDecomposee LUrl = UrlDecomposee(aConnexion);
  // Set before the early returns, so that 304 and 404 answers are also followed under the file's
  // name.
  aConnexion.GetSuiviConnexion().NomAppel = LUrl.Nom;
  IPtr<TInfosPublicationFichierEspaces> LInfos;
  if (FDeclarationFichiers == nullptr || !FDeclarationFichiers->GetFichier(LUrl.Nom, LInfos))
    LInfos = nullptr;
  // Tested before the stream is asked for, so a 304 opens no file. Without a record DoitEnvoyer
  // goes by the date alone.
  if (!DoitEnvoyer(aConnexion, LInfos.get())) {
    aConnexion.RepondreNonModifie();
    return;
  }
  std::unique_ptr<TStream> LFlux;
  if (FDeclarationFichiers != nullptr)
    LFlux = FDeclarationFichiers->GetStreamFichier(LUrl.Nom, LUrl.Espace);
  if (!LFlux || !LInfos) {
    aConnexion.RepondreNonTrouve();
    return;
  }
  // The connection takes over the stream; LFlux is empty from here on.
  aConnexion.SetFluxReponse(std::move(LFlux));
  AppliquerTypeMIME(aConnexion, TypeMIMEUrl(aConnexion));
  aConnexion.SetLastModified(FDateApplication);
  if (!ModeRessourceFichierHttp()) {
    // Three cases: no caching outside resource mode, a fixed end date for scripts and style
    // sheets, and for other files caching with the checksum as ETag. That tag is what DoitEnvoyer
    // looks for in If-None-Match, and both sides leave it out when the record has no checksum.
    aConnexion.InterdireCache();
  } else if (LInfos->EstUnFichierJsOuCss()) {
    aConnexion.AutoriserCacheJusquA(TDateTime(FDateApplication + KJoursCacheFichierHttp));
  } else {
    aConnexion.AutoriserCache();
    if (!LInfos->CRC().empty()) aConnexion.SetETag(u"\"" + LInfos->CRC() + u"\"");
  }
  // Tells caches to keep one copy for each accepted encoding, so that a compressed body does not
  // reach a browser that cannot read it.
  aConnexion.SetVary(u"Accept-Encoding");
}

// "/E_1_C_ab/traductions.js" splits into "", "E_1_C_ab" and "traductions.js". The empty part
// before the first "/" counts, so a further folder or a final "/" makes four parts and the URL is
// left to other handlers. The parts are views into aUrl, and the comparison is case-sensitive.
bool TFiltreRequeteFichierTraduction::EstConcernePar(UStringView aUrl) {
  std::vector<UStringView> LParties;
  size_t d = 0;
  for (;;) {
    const size_t p = aUrl.find(u'/', d);
    LParties.push_back(aUrl.substr(d, p == UStringView::npos ? UStringView::npos : p - d));
    if (p == UStringView::npos) break;
    d = p + 1;
  }
  return LParties.size() == 3 && LParties[2] == u"traductions.js" &&
         LParties[1].starts_with(u"E_") && LParties[1].find(u"_C_") != UStringView::npos;
}

void TTraitementRequeteFichierTraduction::ComposerReponse(IConnexionHttp& aConnexion) {
  const TypeUrlDecomposee LUrl = UrlDecomposee(aConnexion);
  aConnexion.GetSuiviConnexion().NomAppel = LUrl.Nom;
  // A translation script has no catalogue record, hence the null: only the date decides.
  if (!DoitEnvoyer(aConnexion, nullptr)) {
    aConnexion.RepondreNonModifie();
    return;
  }
  UString LTexte;
  // The text is given only under its own checksum. Otherwise a new script could be kept by the
  // browser, for as long as ReponseCachable allows, under the URL of an older one. LTexte stays
  // empty without a manager or on another checksum, and both end in the 404 below.
  if (FGestionnaireTraductionHttp != nullptr &&
      FGestionnaireTraductionHttp->GetCRC32(LUrl.Espace) == LUrl.CRC)
    LTexte = FGestionnaireTraductionHttp->GetPage(LUrl.Espace);
  if (LTexte.empty()) {
    aConnexion.RepondreNonTrouve();
    return;
  }
  aConnexion.SetTexteReponse(LTexte);
  AppliquerTypeMIME(aConnexion, TypeMIMEUrl(aConnexion));
  aConnexion.SetLastModified(FDateApplication);
  ReponseCachable(aConnexion, LUrl.Nom);
  aConnexion.SetVary(u"Accept-Encoding");
}

}  // namespace tessaron
