// Fuzz target: a "BaseKiV.ini" of outside (the export folder is shared with
// other programs) read, its export sections listed, rewritten and read
// again: what was read must write back to a text that reads the same.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "foundation/noyau/Exceptions.h"
#include "school/tasks/IniBaseKiV.h"

using namespace tessaron;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AOctets, size_t ATaille) {
  TIniBaseKiV i;
  try {
    i.Analyser(std::string_view(reinterpret_cast<const char*>(AOctets), ATaille));
  } catch (const Exception&) {
    return 0;
  }
  i.Etablissements(u"MALVERO");
  i.DefinirExport(u"MALVERO", u"/base.kiv", {u"A", u"", u"B"});
  const std::string t = i.Texte();
  TIniBaseKiV j;
  j.Analyser(t);  // our own text never fails to read
  if (j.Texte() != t) std::abort();
  return 0;
}
