// The downloader of language modules over the HTTP client: a synchronous
// GET of the whole URL, its status and body. Credentials written in the URL
// are sent as basic authentication, over HTTPS or to this machine only;
// they are never traced.
#pragma once

#include <cstdint>
#include <string>

#include "foundation/systeme/ChangementDeLangue.h"

namespace tessaron {

class TTelechargementLangueHttp : public ITelechargementLangue {
 public:
  // Raises EExceptionWinhttp for a URL that does not parse (12005), a
  // transport failure, or credentials towards plain HTTP on another machine.
  int32_t Telecharger(const UString& AUrl, std::string& ACorps) override;
};

// The program's downloader, installed by InstallerTelechargementLangueHttp.
void InstallerTelechargementLangueHttp();

}  // namespace tessaron
