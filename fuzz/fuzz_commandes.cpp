// Fuzz target: the reader of modification-command streams (the bytes that a
// client receives from its server) over the tests' layout: command sections,
// envelopes by short type name or class name, the target found by stored
// name, the article applied to a table.
#include <cstdint>
#include <vector>

#include "database/LectureEcritureCommandesModifications.h"
#include "essais/CommandesEssai.h"
#include "essais/MiseEnPageEssai.h"

using namespace tessaron;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AOctets, size_t ATaille) {
  // Released in reverse order: the context, the stored form, its table.
  auto LTable = Nouveau<essai::TXiArticlesEssai>();
  auto LNetXi = Nouveau<essai::TNetXiCommandeEssai>(LTable.get());
  IPtr<IContexteSerialisation> LContexte = Nouveau<TContexteSerialisation>();
  LContexte->SetObjet(u"ARTICLE", LNetXi.get());
  {
    TLectureEcritureCommandesModifications LCommandes(Nouveau<essai::TListeNetFormatterClassEssai>(), LContexte);
    try {
      LCommandes.LireCommandes(std::vector<uint8_t>(AOctets, AOctets + ATaille));
    } catch (const Exception&) {
    }
  }
  return 0;
}
