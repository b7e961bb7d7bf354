// Fuzz target: what the school base's data server reads from its clients. The
// first byte chooses the reader of the rest: 0, the parameters of the
// connection test command; 1, the deleted articles of the teacher grading
// client, over the tests' stored table "ARTICLE" found through the
// serialisation context.
#include <cstdint>

#include "essais/ArticlesEssai.h"
#include "foundation/noyau/Flux.h"
#include "foundation/serialisation/BinaryFormatter.h"
#include "school/base/ArticlesSupprimes.h"
#include "school/files/ModuleScoServeurDonnees.h"

using namespace tessaron;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AOctets, size_t ATaille) {
  if (ATaille == 0) return 0;
  // Released in reverse order: the formatter, the context, the stored form, its table.
  auto LTable = Nouveau<essai::TXiArticlesEssai>();
  auto LNetXi = Nouveau<essai::TNetXiArticlesEssai>(LTable.get());
  IPtr<IContexteSerialisation> LContexte = Nouveau<TContexteSerialisation>();
  LContexte->SetObjet(u"ARTICLE", LNetXi.get());
  TMemoryStream LFlux(std::vector<uint8_t>(AOctets + 1, AOctets + ATaille));
  auto LFormateur = Nouveau<TBinaryFormatter>(ENC_UTF8, false, &LFlux);
  LFormateur->SetContexte(LContexte);
  try {
    if (AOctets[0] == 0) {
      Nouveau<TCommandeTestConnexion>(true)->DeserialiserParametres(LFormateur.get());
    } else if (AOctets[0] == 1) {
      Nouveau<TNetArticlesSupprimes>(true)->Deserialiser(LFormateur.get(), TFSTout::Instance());
    }
  } catch (const Exception&) {
  }
  return 0;
}
