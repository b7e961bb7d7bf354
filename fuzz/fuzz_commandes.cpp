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
  auto* LTable = Creer<essai::TXiArticlesCommandeEssai>();
  auto* LNetXi = Creer<essai::TNetXiCommandeEssai>(LTable);
  IPtr<IContexteSerialisation> LContexte(Creer<TContexteSerialisation>());
  LContexte->SetObjet(u"ARTICLE", LNetXi);
  {
    TLectureEcritureCommandesModifications LCommandes(
        IPtr<IListeNetFormatterClass>(Creer<essai::TListeNetFormatterClassEssai>()), LContexte);
    try {
      LCommandes.LireCommandes(std::vector<uint8_t>(AOctets, AOctets + ATaille));
    } catch (const Exception&) {
    }
  }
  LContexte = nullptr;
  LNetXi->Detruire();
  LTable->Detruire();
  return 0;
}
