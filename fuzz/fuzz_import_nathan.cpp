// Fuzz target: a publisher's exercise base from outside, as the import reads
// it. The input is the file's bytes: loaded under the import's bound (a
// document type refused), then its vocabulary and exercises read into
// questions, in the tree and as one list. A refusal of the whole file is an
// EDocumentQCM; anything else escaping, a crash, a leak, or counts that do
// not add up stop the run. No folder is given, so no picture is opened.
#include <cstdint>
#include <vector>

#include "school/teaching/DocumentQCM.h"
#include "school/teaching/ImportQCM.h"
#include "school/teaching/UtilitaireImportNathan.h"

using namespace tessaron;

namespace {

size_t QuestionsDe(const TGroupementsNathan& AListe) {
  size_t r = 0;
  for (size_t i = 0; i < AListe.Count(); ++i)
    r += AListe[i].Questions.size() + QuestionsDe(AListe[i].Childs);
  return r;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AOctets, size_t ATaille) {
  TDocumentXML d;
  if (!ChargerDocumentImportQCM(std::vector<uint8_t>(AOctets, AOctets + ATaille),
                                CCleChiffrementQCMParDefaut, d))
    return 0;
  if (DetecterFormatQCM(d) != 1) return 0;
  UString LNiveau, LLibelle;
  TComptesImportQCM c;
  try {
    const auto LArbre = TUtilitaireImportNathan::ImportNathanTree(&d, {}, LNiveau, c);
    if (!LArbre || int64_t(QuestionsDe(*LArbre)) + c.Ignorees != c.Trouvees) __builtin_trap();
    const TArrayQuestions q = TUtilitaireImportNathan::ImportNathan(&d, {}, LLibelle, LNiveau, c);
    if (int64_t(q.size()) != c.Converties) __builtin_trap();
  } catch (const EDocumentQCM&) {
  }
  return 0;
}
