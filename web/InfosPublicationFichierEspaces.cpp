// The records of the web file catalogue.
#include "web/InfosPublicationFichierEspaces.h"

#include <algorithm>

#include "foundation/noyau/CasseAscii.h"

namespace tessaron {

TInfosPublicationFichierServeurHttp::TInfosPublicationFichierServeurHttp(UStringView ANom,
                                                                         UString ACRC,
                                                                         UStringView ANomUrl)
    : TObjetInterfacable(true), FCheminRelatif(ANom), FCRC(std::move(ACRC)) {
  // Done before the extension search, so that search has a single separator to look for.
  std::replace(FCheminRelatif.begin(), FCheminRelatif.end(), u'/', u'\\');
  // Whichever comes last decides: "js/App.min.JS" gives ".js", while "v1.2/app" stops at the "\"
  // and leaves the extension empty.
  size_t LPoint = FCheminRelatif.find_last_of(u".\\");
  if (LPoint != UString::npos && FCheminRelatif[LPoint] == u'.')
    FExtension = MinusculesAscii(UStringView(FCheminRelatif).substr(LPoint));
  // Starts again from the names as passed, hence its own change of separators below.
  FUrl = ANomUrl.empty() ? UString(ANom) : UString(ANomUrl);
  std::replace(FUrl.begin(), FUrl.end(), u'\\', u'/');
  FUrl = MinusculesAscii(FUrl);
}

bool TInfosPublicationFichierEspaces::EstUnFichierJsCss(uint8_t AEspace) {
  return EstUnFichierJsOuCss() && GenresEspace.Contient(AEspace);
}

}  // namespace tessaron
