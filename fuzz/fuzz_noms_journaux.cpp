// Fuzz target: names that reach the journal of absence operations (any file
// of its folder) and the mask of a base's backups (a base name a client
// gives). The bytes are read twice: one character per byte, then one UTF-16
// unit per pair of bytes. A journal name that is accepted is rebuilt from its
// day into itself; a mask is empty or one file name in the backup folder,
// ending with "*.sauv" and holding no other wildcard, no separator or drive
// and no control character.
#include <cstdint>
#include <cstdlib>

#include "school/base/TachesAutoNebrix.h"
#include "school/tasks/JournalisationOperationAbsence.h"

using namespace tessaron;

namespace {

constexpr char16_t KFuzzRepertoire[] = u"/srv/sauv/";

void VerifierFuzzJournal(const UString& ANom) {
  double LJour = 0;
  if (LireNomJournalOperationAbsence(ANom, LJour) && NomJournalOperationAbsence(LJour) != ANom)
    std::abort();

  const UString LMasque = MasqueFichiersSauvegarde(KFuzzRepertoire, ANom);
  if (LMasque.empty()) return;
  const UStringView LDossier(KFuzzRepertoire);
  if (!LMasque.starts_with(LDossier) || !LMasque.ends_with(u"*.sauv")) std::abort();
  const UStringView LFichier = UStringView(LMasque).substr(LDossier.size());
  if (LFichier.size() <= 6) std::abort();
  for (size_t i = 0; i < LFichier.size(); ++i) {
    const char16_t c = LFichier[i];
    if (c == u'/' || c == u'\\' || c == u':' || c == u'?' || c < u' ' ||
        (c == u'*' && i != LFichier.size() - 6))
      std::abort();
  }
  if (LFichier == u".." || LFichier.front() == u'*') std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AOctets, size_t ATaille) {
  UString LOctets(AOctets, AOctets + ATaille);
  VerifierFuzzJournal(LOctets);
  UString LUnites;
  for (size_t i = 0; i + 1 < ATaille; i += 2)
    LUnites.push_back(static_cast<char16_t>(AOctets[i] | (AOctets[i + 1] << 8)));
  VerifierFuzzJournal(LUnites);
  return 0;
}
