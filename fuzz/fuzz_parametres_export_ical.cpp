// Fuzz target: the stored settings document of the scheduled calendar
// export, as the administration may have stored anything, read for each
// kind of resource. Nothing may crash, loop or raise out of the reader.
#include <cstdint>
#include <memory>
#include <vector>

#include "foundation/noyau/Flux.h"
#include "foundation/serialisation/Proprietes.h"
#include "school/tasks/ExportEmploiDuTempsVersICAL.h"

using namespace tessaron;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AOctets, size_t ATaille) {
  const std::vector<uint8_t> LDocument(AOctets, AOctets + ATaille);
  const TLecteurParametresExportICAL LLecteur = [&]() -> std::unique_ptr<TStream> {
    return std::make_unique<TMemoryStream>(LDocument);
  };
  for (const TypeExportAutoICal g :
       {TypeExportAutoICal::teiCal_Prof, TypeExportAutoICal::teiCal_Classe,
        TypeExportAutoICal::teiCal_Groupe, TypeExportAutoICal::teiCal_Eleve,
        TypeExportAutoICal::teiCal_Salle}) {
    const TOptionsCibleICALAutoSco o = LireOptionsExportAutoIcal(LLecteur, g);
    // What was read must write back.
    TProprietes p;
    o.EcrireProps(p);
  }
  return 0;
}
