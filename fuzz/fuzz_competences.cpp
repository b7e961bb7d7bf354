// Fuzz target: the competence framework file, read then imported. The input
// is the file's content; refusals of the reader are EConvertError. A file
// that reads is imported twice into one school base whose competence
// services write straight to the tables (sub-items loaded, then kept when
// results use them; with deletion): a refusal of a table or an invalid
// sub-item order is an Exception, anything else escaping, or a crash, stops
// the run, and so does an import that leaves its forced flag on.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "foundation/noyau/Exceptions.h"
#include "school/base/tests/BaseScoEssai.h"
#include "school/forms/grading/FormesScoCompetencesImport.h"
#include "school/forms/tests/ServicesCompetencesEssai.h"

using namespace tessaron;

namespace {

void VerifierCompetences(bool ACondition) {
  if (!ACondition) __builtin_trap();
}

// One base for the run, its competence tables emptied for each input.
TBaseXiSco* BaseCompetences() {
  static TBaseScoEssai LBase;
  static essai::TServicesCompetencesBase LServices(&*LBase);
  for (TXiClientServeur_* t :
       {static_cast<TXiClientServeur_*>(LBase->XiPalier()),
        static_cast<TXiClientServeur_*>(LBase->XiPilierDeCompetence()),
        static_cast<TXiClientServeur_*>(LBase->XiRelationPalierPilierDeCompetence()),
        static_cast<TXiClientServeur_*>(LBase->XiElementPilierDeCompetence()),
        static_cast<TXiClientServeur_*>(LBase->XiCompetence()),
        static_cast<TXiClientServeur_*>(LBase->XiSousItem())})
    t->Vider();
  LServices.Journal.clear();
  return &*LBase;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AOctets, size_t ATaille) {
  TFichierCompetences f;
  try {
    f = TFichierCompetences::Lire(
        std::string_view(reinterpret_cast<const char*>(AOctets), ATaille));
  } catch (const EConvertError&) {
    return 0;
  }
  IPtr<TImportateurCompetences> i =
      Nouveau<TImportateurCompetences>(BaseCompetences(), std::move(f));
  for (int32_t LMode : {0, 1}) {
    try {
      i->ImporterTout(3, true, LMode);
    } catch (const Exception&) {
    }
    VerifierCompetences(!i->Force);
  }
  return 0;
}
