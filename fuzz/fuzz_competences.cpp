// Fuzz target: the reader of the competence framework file. The input is the
// file's content; refusals are EConvertError, anything else escaping, or a
// crash, stops the run.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "foundation/noyau/Exceptions.h"
#include "school/base/FormesScoCompetencesImport.h"

using namespace tessaron;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AOctets, size_t ATaille) {
  try {
    const TFichierCompetences f = TFichierCompetences::Lire(
        std::string_view(reinterpret_cast<const char*>(AOctets), ATaille));
    for (const auto& p : f.Piliers)
      for (const auto& l : p.Liens)
        for (const auto& e : l.Elements)
          for (const auto& c : e.Competences)
            for (const auto& s : c.SousItems) (void)EntierDepuisTexte(s.Ordre);
  } catch (const EConvertError&) {
  }
  return 0;
}
