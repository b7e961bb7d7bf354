// Initial articles that cannot be made yet because the service that makes
// them is not registered (its subsystem is not built): while a lot is open
// on the thread, each such failure is gathered instead of traced one by one,
// and the outermost lot journals one line that sums them up (articles,
// tables, the services' GUIDs). A base's reads and creations open a lot.
#pragma once

#include <cstdint>
#include <vector>

#include "foundation/noyau/Chaine.h"

namespace tessaron {

class TLotArticlesInitiaux {
 public:
  TLotArticlesInitiaux();
  // The outermost lot journals its summary ("TRACE", status 2), if any.
  ~TLotArticlesInitiaux();
  TLotArticlesInitiaux(const TLotArticlesInitiaux&) = delete;
  TLotArticlesInitiaux& operator=(const TLotArticlesInitiaux&) = delete;
};

// True when AMessage says that a service is not registered and a lot is
// open: the failure of the article AArticle of table ATable is gathered (an
// article failing again in the same lot counts once). False otherwise: the
// caller traces the failure itself.
bool RecueillirServiceNonRecense(UStringView ATable, int64_t AArticle, const UString& AMessage);

// False when a lot is open and ANotice was already noted in it, true
// otherwise: a notice said once per base read or creation (a base made and
// read back completes its initial articles twice).
bool NoterUneFoisDansLeLot(const UString& ANotice);

// The summary line: the number of articles and of tables, the services in
// the order first met (the first three named, the others counted).
UString ResumeServicesNonRecenses(size_t AArticles, size_t ATables,
                                  const std::vector<UString>& AServices);

}  // namespace tessaron
