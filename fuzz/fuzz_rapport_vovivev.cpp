// Fuzz target: a Live@edu report read back from the outside tool, through
// AnalyserRapportTexte on people in memory. A bad report raises the system's
// exceptions and nothing else; nothing crashes, leaks or overruns.
#include <cstdint>
#include <string_view>
#include <vector>

#include "foundation/noyau/Exceptions.h"
#include "server/SynchroVoviVev.h"

namespace {

class TSynchroFuzzVovi : public tessaron::TGestionSynchroVoviVev {
 public:
  size_t Traites = 0;

 protected:
  using U = TypeUtilisateur;
  using S = tessaron::UString;
  void CollecterUtilisateurs() override {}
  void GetNomPrenom(const U&, S&, S&) override {}
  void GetInfosDistribution(const U&, S&, S&, S&) override {}
  void CreerCompteVoviVev(const U&, tessaron::UStringView,
                          const tessaron::TypeMotDePasseChiffre&) override {}
  bool IdentifierUtilisateurRapport(const tessaron::TypeElementRapportVoviVev& e, U& u) override {
    u = {static_cast<uint8_t>(e.Genre & 3), 0};
    return e.Genre >= 0 && e.Genre <= 4;
  }
  void TraiterUtilisateurRapport(const U&, const tessaron::TypeElementRapportVoviVev&) override {
    ++Traites;
  }
  void CollecterComptesActifs() override {}
  void CollecterClasses() override {}
  S GetEmailVoviVev(const U&) override { return {}; }
  S GetGuidVoviVev(const U&) override { return {}; }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AData, size_t ASize) {
  TSynchroFuzzVovi s;
  try {
    s.AnalyserRapportTexte(std::string_view(reinterpret_cast<const char*>(AData), ASize));
  } catch (const tessaron::Exception&) {
    // A bad report: refused with the system's exceptions only.
  }
  return 0;
}
