// The registry of a base's services: created in the order of their names
// whatever the order of registration, a name registered twice refused before
// anything is created, and the process's registry as the units filled it.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "foundation/noyau/Exceptions.h"
#include "school/base/ServicesInscrits.h"

namespace tessaron {
namespace services_inscrits_test {
namespace {

TFabriqueService Noter(std::vector<std::string>& ACrees, const char* ANom) {
  return [&ACrees, ANom](TListeProxiesServicesInvocables*, TNetBase*, TBaseXiSco*) {
    ACrees.push_back(ANom);
  };
}

TEST(RegistreServices, CreesParNomUnNomEnDoubleArreteAvantToute) {
  std::vector<std::string> LCrees;
  TRegistreServices r;
  r.Inscrire(u"TServiceZ", Noter(LCrees, "Z"));
  r.Inscrire(u"TServiceA", Noter(LCrees, "A"));
  r.Inscrire(u"TServiceM", Noter(LCrees, "M"));
  r.Creer(nullptr, nullptr, nullptr);
  EXPECT_EQ(LCrees, (std::vector<std::string>{"A", "M", "Z"}));

  LCrees.clear();
  r.Inscrire(u"TServiceM", Noter(LCrees, "M2"));
  try {
    r.Creer(nullptr, nullptr, nullptr);
    ADD_FAILURE() << "a name registered twice was accepted";
  } catch (const EInvalidOperation& e) {
    EXPECT_EQ(e.Message(), u"Service déclaré deux fois : TServiceM");
  }
  EXPECT_TRUE(LCrees.empty());
}

TEST(RegistreServices, LeProcessusALesServicesDeSesUnites) {
  std::vector<std::string> LNoms;
  for (const TServiceInscrit* s : ServicesInscrits()) LNoms.push_back(VersUtf8(s->Nom));
  for (const char* n :
       {"TServiceCoursLocal", "TServiceGestionImportation", "TServiceParametresCalculateur"})
    EXPECT_NE(std::find(LNoms.begin(), LNoms.end(), n), LNoms.end()) << n;
}

}  // namespace
}  // namespace services_inscrits_test
}  // namespace tessaron
