/*
 * Answers a request with a file from the disk folder FRacine. The routing URL becomes a name, then
 * a checked path under the root; the path must be a regular file, and an If-Modified-Since date
 * decides between the content and a 304. The type, date and caching headers are set only for a
 * full answer. The handlers of published files and translations derive from this class, compose
 * their own answers and reuse its type lookup and trace rule.
 */
#include "web/TraitementRequeteHttpFichier.h"

#include <sys/stat.h>

#include <cmath>
#include <memory>

#include "foundation/noyau/Flux.h"
#include "foundation/noyau/OutilsChaine.h"
#include "foundation/noyau/SystemeFichiers.h"
#include "foundation/systeme/CvFile.h"
#include "foundation/systeme/CvPath.h"
#include "web/TypesMIME.h"
#include "web/UtilitaireConnexionHttp.h"

namespace tessaron {

namespace {

// Whole seconds, the precision of an HTTP date: a file written at 10.7 s counts as 10 and equals
// the header sent for it. Uncut, it would look newer at each request.
int64_t SecondesTrf(TDateTime ADate) {
  return static_cast<int64_t>(std::floor(static_cast<double>(ADate) * 86400.0 + 1e-4));
}

}  // namespace

UString TTraitementRequeteHttpFichier::GetNomFichier(IConnexionHttp& aConnexion) {
  UString LNom = aConnexion.GetUrlAiguillage();
  for (char16_t& c : LNom)
    if (c == u'\\') c = u'/';
  return DecoderUrl(LNom);
}

UString TTraitementRequeteHttpFichier::CheminSousRacine(UStringView ANom) const {
  // Without a root no file is served: the empty path becomes a 404 in ComposerReponse.
  if (FRacine.empty()) return {};
  // The routing URL starts with "/": it names a file under the root.
  while (!ANom.empty() && ANom.front() == u'/') ANom.remove_prefix(1);
  // A refused path gives the same empty result, so the client cannot tell it from a missing file.
  try {
    return TPath::CheminVerifie(FRacine, ANom);
  } catch (const ECheminRefuse&) {
    return {};
  }
}

void TTraitementRequeteHttpFichier::ComposerReponse(IConnexionHttp& aConnexion) {
  aConnexion.SetCharset(u"");
  const UString LNom = GetNomFichier(aConnexion);
  const UString LChemin = CheminSousRacine(LNom);
  struct stat LEtat {};
  // The empty path is tested first, before the file system is asked. Folders and devices are
  // answered 404 like missing files.
  if (LChemin.empty() || SystemeFichiers().EtatChemin(VersUtf8(LChemin), &LEtat) != 0 ||
      !S_ISREG(LEtat.st_mode)) {
    aConnexion.RepondreNonTrouve();
    return;
  }
  aConnexion.SetFluxReponse(std::make_unique<TFileStream>(VersUtf8(LChemin), fmOpenRead));
  if (!EstModifie(aConnexion, LChemin)) {
    // A 304 has no body, so the stream opened above is taken off first.
    aConnexion.SetFluxReponse(nullptr);
    aConnexion.RepondreNonModifie();
    return;
  }
  // The dot counts only after the last "/": "/srv/a.b/fichier" has no extension.
  const size_t LBarre = LChemin.rfind(u'/');
  const size_t LPoint = LChemin.rfind(u'.');
  UString LExtension;
  if (LPoint != UString::npos && (LBarre == UString::npos || LPoint > LBarre))
    LExtension = LChemin.substr(LPoint + 1, 20);
  AppliquerTypeMIME(aConnexion, GetTypeMIME(LExtension));
  aConnexion.SetLastModified(TFile::LastWriteTime(LChemin));
  ReponseCachable(aConnexion, LChemin);
}

bool TTraitementRequeteHttpFichier::EstModifie(IConnexionHttp& aConnexion, const UString& AChemin) {
  const UString LEntete(Rogner(aConnexion.GetEnteteConnu(HttpHeaderIfModifiedSince)));
  if (LEntete.empty()) return true;
  // Both the header's date and the file's are read inside the try, so a failure of either sends
  // the file again rather than a doubtful 304.
  try {
    const TDateTime LDate = TUtilitaireConnexionHttp::RFC1123_StrToDate(LEntete);
    return SecondesTrf(TFile::LastWriteTime(AChemin)) > SecondesTrf(LDate);
  } catch (const std::exception&) {
    return true;
  }
}

UString TTraitementRequeteHttpFichier::GetTypeMIME(UStringView AExtension) {
  return TTypesMIMECourants::StrMIMEPourLExtension(AExtension);
}

void TTraitementRequeteHttpFichier::AppliquerTypeMIME(IConnexionHttp& aConnexion,
                                                      UStringView AContentType) {
  aConnexion.SetContentType(AContentType);
}

// The default for derived classes to relax; the path is not used here.
void TTraitementRequeteHttpFichier::ReponseCachable(IConnexionHttp& aConnexion, const UString&) {
  aConnexion.InterdireCache();
}

UString TTraitementRequeteHttpFichier::TexteCorpsPourTrace(std::string_view ACorps,
                                                           UStringView AContentType,
                                                           bool AReponse) {
  // Answers are file content and are shown as UTF-8 text; received bodies are reduced to length
  // and type.
  return AReponse ? TexteCorpsVisible(ACorps, true) : TexteCorpsMasque(ACorps, AContentType);
}

}  // namespace tessaron
