// Fuzz target: the record of an installed service instance, as read back
// from the data root where it may be damaged or edited. A read may refuse the
// text; it must never crash, leak or overrun. A record read is valid (its
// name and argument vector pass the checks), is written back and read again
// unchanged, and its systemd unit holds only the lines the unit is made of:
// no field can add a line of its own.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "service/application/ServiceControlManager.h"

using namespace tessaron;

namespace {

bool LigneDUniteAdmise(std::string_view l) {
  static constexpr std::string_view KDebuts[] = {"[Unit]",
                                                 "[Service]",
                                                 "[Install]",
                                                 "Description=",
                                                 "Requires=",
                                                 "After=",
                                                 "StartLimitIntervalSec=",
                                                 "StartLimitBurst=",
                                                 "Type=",
                                                 "ExecStart=",
                                                 "Restart=",
                                                 "RestartSec=",
                                                 "User=",
                                                 "AmbientCapabilities=",
                                                 "WantedBy="};
  if (l.empty()) return true;
  for (std::string_view d : KDebuts)
    if (l.starts_with(d)) return true;
  return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AOctets, size_t ATaille) {
  const std::string_view LTexte(reinterpret_cast<const char*>(AOctets), ATaille);
  TypeEnregistrementInstance e;
  UString LErreur;
  if (!LireEnregistrementInstance(LTexte, e, LErreur)) {
    if (LErreur.empty()) std::abort();
    return 0;
  }
  if (!NomInstanceValide(e.Ident) || e.Arguments.size() < 2 || e.Arguments.back() != u"-svc" ||
      e.Arguments.front().empty() || e.Arguments.front()[0] != u'/')
    std::abort();
  TypeEnregistrementInstance LRelu;
  if (!LireEnregistrementInstance(EcrireEnregistrementInstance(e), LRelu, LErreur) || !(LRelu == e))
    std::abort();
  for (bool LNotify : {false, true}) {
    const std::string u = TexteUniteSystemd(e, LNotify);
    size_t p = 0;
    while (p < u.size()) {
      const size_t f = u.find('\n', p);
      if (f == std::string::npos || !LigneDUniteAdmise(std::string_view(u).substr(p, f - p)))
        std::abort();
      p = f + 1;
    }
  }
  return 0;
}
