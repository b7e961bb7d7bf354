// Fuzz target: a quiz file from outside, as the import reads it. The input
// is the file's bytes: loaded under the import's bound (a document type
// refused), its format detected, a Moodle quiz's questions read with their
// counts. A refusal is an Exception (a root that is no quiz); anything else
// escaping, a crash, a leak or counts that do not add up stop the run.
#include <cstdint>
#include <vector>

#include "foundation/noyau/Exceptions.h"
#include "school/teaching/DocumentQCM.h"
#include "school/teaching/ImportQCM.h"

using namespace tessaron;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AOctets, size_t ATaille) {
  TDocumentXML d;
  if (!ChargerDocumentImportQCM(std::vector<uint8_t>(AOctets, AOctets + ATaille),
                                CCleChiffrementQCMParDefaut, d))
    return 0;
  if (DetecterFormatQCM(d) != 0) return 0;
  UString LTitre, LNiveau, LMatiere;
  TComptesImportQCM c;
  try {
    const TArrayQuestions q = LireQuestionsMoodle(d, u"fuzz.xml", LTitre, LNiveau, LMatiere, c);
    if (int64_t(q.size()) + c.Ignorees > c.Trouvees || c.Converties > c.Trouvees) __builtin_trap();
  } catch (const Exception&) {
  }
  return 0;
}
