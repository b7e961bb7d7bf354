// The handler that answers with a file: the name taken from the routing URL
// and joined under the handler's root folder by the checked join (no
// absolute name, "..", NUL or link out of the root: 404 as a missing file),
// 304 when the client's copy is current, otherwise the file as the response
// stream with its content type (no charset), Last-Modified and the caching
// rule. Derived handlers replace the name, the freshness test and the
// caching rule. Main thread only.
#pragma once

#include "web/TraitementRequeteHttp.h"

namespace tessaron {

class TTraitementRequeteHttpFichier : public TTraitementRequeteHttp {
 public:
  // ARacine: the folder the names resolve under; empty answers 404 to all.
  explicit TTraitementRequeteHttpFichier(UString ARacine = {}) : FRacine(std::move(ARacine)) {}

  void ComposerReponse(IConnexionHttp& aConnexion) override;
  // The routing URL, every "\" made "/", URL-decoded.
  virtual UString GetNomFichier(IConnexionHttp& aConnexion);
  // True unless If-Modified-Since reads as a date not earlier than the
  // file's (to the second); an unreadable header counts as modified.
  virtual bool EstModifie(IConnexionHttp& aConnexion, const UString& AChemin);
  virtual UString GetTypeMIME(UStringView AExtension);
  virtual void AppliquerTypeMIME(IConnexionHttp& aConnexion, UStringView AContentType);
  // Pragma and Cache-Control "no-cache".
  virtual void ReponseCachable(IConnexionHttp& aConnexion, const UString& AChemin);
  // Files served are public: the trace may hold them.
  UString TexteCorpsPourTrace(std::string_view ACorps, UStringView AContentType,
                              bool AReponse) override;

  const UString& Racine() const { return FRacine; }
  void SetRacine(UString ARacine) { FRacine = std::move(ARacine); }
  // The file's native path under the root; empty when refused.
  UString CheminSousRacine(UStringView ANom) const;

 private:
  UString FRacine;
};

}  // namespace tessaron
