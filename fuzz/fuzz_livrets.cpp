// Fuzz target: the report-book reference file ("Livrets.xml") as the
// program's folder would hold it: read into values (a size cap, no document
// type followed), then loaded into a school base with its declared
// services, the load rolled back after each input. Neither the reading nor
// the load may crash, leak or overrun; a file that does not read changes
// nothing.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>
#include <string_view>

#include "database/PorteeTransaction.h"
#include "foundation/noyau/Anomalies.h"
#include "foundation/noyau/Exceptions.h"
#include "foundation/noyau/RepertoireTemporaire.h"
#include "invocation/ProxyGeneriqueServiceInvocable.h"
#include "school/base/BaseXiSco.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/grading/ServiceSco_LivretScolaire.h"
#include "school/model/grading/TablesScoLivretScolaire.h"
#include "school/teaching/LivretsXml.h"

using namespace tessaron;

namespace {

class TBaseLivretsFuzz {
 public:
  TBaseLivretsFuzz() : FBase(CreerNonCompte<TBaseXiSco>()) {
    FBase->InitialiserBaseVide();
    TSetupBaseXi::SetListeProxies(FBase, &FProxies);
    CreerServicesDeclares(&FProxies, nullptr, FBase);
    FFichier = VersUtf8(RepertoireTemporairePrive()) + "/livrets-fuzz-" +
               std::to_string(::getpid()) + ".xml";
    FichierLivretsEssai() = DepuisUtf8(FFichier);
    InstallerGestionnaireAnomalie([](const UString&) {});
  }
  void Charger(std::string_view AOctets) {
    std::ofstream(FFichier, std::ios::binary | std::ios::trunc)
        .write(AOctets.data(), static_cast<std::streamsize>(AOctets.size()));
    const int32_t LAvant = FBase->XiEnseignementLivretScolaire()->NbArticles();
    TPorteeTransaction LPortee(FBase, 0, TypeRepliTransaction::Tables);
    bool LLisible = true;
    try {
      LireLivrets(AOctets);
    } catch (const Exception&) {
      LLisible = false;
    }
    try {
      FProxies.GetService<IServiceLivretScolaire>()->SynchroniserBaseDepuisXml();
    } catch (const Exception&) {
    }
    if (!LLisible && FBase->XiEnseignementLivretScolaire()->NbArticles() != LAvant) std::abort();
    LPortee.Annuler();
  }

 private:
  TBaseXiSco* FBase;
  TListeProxiesServicesInvocables FProxies;
  std::string FFichier;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AOctets, size_t ATaille) {
  static TBaseLivretsFuzz* LBase = new TBaseLivretsFuzz();
  LBase->Charger(std::string_view(reinterpret_cast<const char*>(AOctets), ATaille));
  return 0;
}
