// The services this folder declares, compared with a table typed by hand:
// name and interface GUID, one row each; and the rights of their remote
// methods, each method having one.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "foundation/services/InterfaceInvocable.h"
#include "school/frame/ServiceDeclare.h"
#include "school/life/tests/EleveEssai.h"

namespace tessaron {
namespace test_inscriptions_vie_scolaire {

TEST(InscriptionsVieScolaire, CommeAttendu) {
  const std::map<std::string, std::string> KAttendus = {
      {"TServiceCoordonnees", "{A578CE04-FFDE-4CDA-A579-E4A09393AEA9}"},
      {"TServiceCorrespondance", "{A1F92665-F4DF-478E-AA17-965F920F1584}"},
      {"TServiceEleve", "{9A9ECF4F-FFCA-422E-9C8E-92BC88E7E8C7}"},
      {"TServiceEleveGEPDirect", "{B86D2FF0-A692-4962-9BB3-3511FC6B6C85}"},
      {"TServiceRegimeSortie", "{986DD9FE-7836-45C7-913C-968417D00F79}"},
  };
  std::map<std::string, std::string> LDeclares;
  for (const TDeclarationService* d : ServicesDeclaresDe("school/life/"))
    LDeclares[VersUtf8(d->Nom)] = VersUtf8(d->Interface.VersTexte());
  EXPECT_EQ(LDeclares, KAttendus);
}

// Every method of the declared interfaces carries a right: none is left
// open to a consulting connection by omission.
TEST(InscriptionsVieScolaire, UnDroitParMethode) {
  for (const TDeclarationService* d : ServicesDeclaresDe("school/life/")) {
    const TInterfaceInvocable* i = InterfaceInvocable(d->Interface);
    ASSERT_TRUE(i) << VersUtf8(d->Nom);
    for (const TInfoMethodeType& m : i->Methodes())
      EXPECT_FALSE(m.Droit.empty()) << VersUtf8(d->Nom) << "." << VersUtf8(m.Nom);
  }
}

}  // namespace test_inscriptions_vie_scolaire
}  // namespace tessaron
