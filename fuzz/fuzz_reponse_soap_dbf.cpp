// Fuzz target: a response of the upload service of DBF exports, read as the
// answer of each operation: the envelope, a fault mapped to its class, the
// transfer objects. Nothing may crash or allocate without bound; a refusal
// is an exception of ours.
#include <cstdint>
#include <string_view>

#include "foundation/noyau/Exceptions.h"
#include "school/exchange/ExportDBF.h"

using namespace tessaron;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AOctets, size_t ATaille) {
  const std::string_view LReponse(reinterpret_cast<const char*>(AOctets), ATaille);
  for (const char* o :
       {"Echo", "Upload", "WorkingAndCurrentServerDataBaseFullPathAreTheyDifferent"}) {
    try {
      const TElementSoap r = LireReponseDbfFileUploader(LReponse, o);
      for (const char* c : {"CheminCompletBaseCouranteServeur",
                            "CheminCompletBaseTravailDifferentBaseCouranteServeur", "ExtensionXml"})
        (void)r.TexteDe(c);
    } catch (const Exception&) {
    }
  }
  std::vector<uint8_t> v(AOctets, AOctets + ATaille);
  (void)TTransportSoapWinHTTP::EstFauteSoap(v, u"text/xml", false);
  (void)TTransportSoapWinHTTP::EstFauteSoap(v, u"application/soap+xml", true);
  return 0;
}
