// Fuzz target: archive file names as the archive folder and remote callers
// bring them. The bytes are read twice: one character per byte, then one
// UTF-16 unit per pair of bytes. A name must never crash the reader, and
// every name it accepts is rebuilt from its base name and date-time into
// itself, letter case aside.
#include <cstdint>
#include <cstdlib>

#include "school/tasks/TacheArchivageCP.h"

using namespace tessaron;

namespace {

char16_t MinusculeFuzzNom(char16_t c) {
  return c >= u'A' && c <= u'Z' ? c + (u'a' - u'A') : c;
}

void VerifierFuzzNom(const UString& ANom) {
  UString LBase, LPartie;
  TDateTime LDate;
  if (!AnalyserNomArchive(ANom, LBase, LPartie, LDate)) return;
  if (LPartie.size() != 15 || LBase.empty()) std::abort();
  const UString LRefait = NomFichierArchive(LBase, LDate.Valeur);
  if (LRefait.size() != ANom.size()) std::abort();
  for (size_t i = 0; i < ANom.size(); ++i)
    if (MinusculeFuzzNom(LRefait[i]) != MinusculeFuzzNom(ANom[i])) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AOctets, size_t ATaille) {
  UString LOctets(AOctets, AOctets + ATaille);
  VerifierFuzzNom(LOctets);
  UString LUnites;
  for (size_t i = 0; i + 1 < ATaille; i += 2)
    LUnites.push_back(static_cast<char16_t>(AOctets[i] | (AOctets[i + 1] << 8)));
  VerifierFuzzNom(LUnites);
  return 0;
}
