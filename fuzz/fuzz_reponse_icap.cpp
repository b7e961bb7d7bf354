// Fuzz target: an antivirus engine's answer through the ICAP client's
// reader (header cut at the first empty line, "Threat=" extraction). Any
// bytes give clean or one result nature, with the header kept as ASCII text
// that holds no more characters than the answer has bytes; the result's
// message and stored form are then produced. Nothing may crash, leak or
// overrun.
#include <stdlib.h>

#include <cstdint>
#include <string_view>

#include "foundation/noyau/Flux.h"
#include "foundation/serialisation/BinaryFormatter.h"
#include "network/ClientIcap.h"

using namespace tessaron;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AOctets, size_t ATaille) {
  const std::string_view LReponse(reinterpret_cast<const char*>(AOctets), ATaille);
  IPtr<TResultatSse> r = Nouveau<TResultatSse>();
  const bool LResultat = InterpreterReponseIcap(LReponse, *r);
  if (r->GetReponse().size() > ATaille) abort();
  if (LResultat != !LReponse.starts_with("ICAP/1.0 204 ")) abort();
  if (!LResultat) return 0;
  if (r->GetNature() != sseInfecte && r->GetNature() != sseEchecAnalyseReponse) abort();
  if (r->GetNature() == sseInfecte && !LReponse.starts_with("ICAP/1.0 200 ")) abort();
  if (r->GetNomVirus().find(u';') != UString::npos) abort();
  (void)r->GetMessage();
  TMemoryStream LFlux;
  IPtr<TBinaryFormatter> f = Nouveau<TBinaryFormatter>(ENC_UTF8, false, &LFlux);
  r->Serialiser(f.get(), TFSTout::Instance());
  return 0;
}
