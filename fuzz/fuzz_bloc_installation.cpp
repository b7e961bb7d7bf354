// Fuzz target: the installation block of the command line ("INSTALLATION_HB"
// followed by a block). A read may refuse the text with one of its two
// messages; it must never crash, leak or overrun. A block read carries a
// valid instance name, is written back and read again unchanged.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "foundation/noyau/Exceptions.h"
#include "foundation/noyau/Ressources.h"
#include "service/administration/ApplicationInstallationHebergee.h"
#include "service/application/RessourcesApplications.h"
#include "service/application/ServiceControlManager.h"

using namespace tessaron;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AOctets, size_t ATaille) {
  const UString LTexte =
      DepuisUtf8(std::string_view(reinterpret_cast<const char*>(AOctets), ATaille));
  TypeParamInstallationHebergee LParam;
  try {
    LireParamInstallationHebergee(LTexte, LParam);
  } catch (const EConvertError& e) {
    if (e.Message() != Charger(RS_ChaineTronquee) && e.Message() != Charger(RS_ParametreIncorrect))
      std::abort();
    if (!(LParam == TypeParamInstallationHebergee{})) std::abort();
    return 0;
  }
  const UString& LNom = LParam.ConfigInstallationServiceNT.GUID;
  if (!LNom.empty() && !NomInstanceValide(LNom)) std::abort();
  TypeParamInstallationHebergee LRelu;
  LireParamInstallationHebergee(EcrireParamInstallationHebergee(LParam), LRelu);
  if (!(LRelu == LParam)) std::abort();
  return 0;
}
