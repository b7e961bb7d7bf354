// The contract of the digital textbook services: each interface under its
// GUID as the publisher's clients know it (not an RFC 4122 variant, kept as
// written), its methods in slot order and the right each declares.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "foundation/services/InterfaceInvocable.h"
#include "school/interfaces/grading/ServiceSco_IManuel.h"

namespace tessaron {
namespace contrat_imanuel {
namespace {

template <class I>
const TInterfaceInvocable* De() {
  return &InterfaceInvocableDe(static_cast<I*>(nullptr));
}

struct TContrat {
  const TInterfaceInvocable* Interface;
  const char* Guid;
  std::vector<std::pair<std::string, std::string>> Methodes;  // name, right
};

TEST(ContratServicesIManuel, GuidsMethodesEtDroits) {
  const std::string M = "Base.Modifier";
  const TContrat LContrats[] = {
      {De<IServiceIManuel>(),
       "{2C25FF07-E67B-4C56-C964-2F43F28226A3}",
       {{"Creer", M},
        {"ModifierTitre", M},
        {"ModifierInfos", M},
        {"ModifierEtat", M},
        {"Supprimer", M},
        {"GererStructureEleves", M},
        {"GererStructureElevesTableau", M},
        {"GererCleActivation", M}}},
      {De<IServiceIManuelSSO>(),
       "{2C25FF07-E67B-4C56-C964-2F43F28333B6}",
       {{"DemanderURLConnexionUtilisateurConnecte", "Lecture"}}},
  };
  for (const TContrat& c : LContrats) {
    SCOPED_TRACE(VersUtf8(c.Interface->Nom));
    EXPECT_EQ(VersUtf8(c.Interface->Guid.VersTexte()), c.Guid);
    EXPECT_EQ(InterfaceInvocable(c.Interface->Guid), c.Interface);
    std::vector<std::pair<std::string, std::string>> LMethodes;
    for (const TInfoMethodeType& m : c.Interface->Methodes())
      LMethodes.emplace_back(VersUtf8(m.Nom), VersUtf8(m.Droit));
    EXPECT_EQ(LMethodes, c.Methodes);
  }
  // The variant bits say Microsoft's reserved layout: read and written as
  // the raw 128 bits.
  EXPECT_EQ(IServiceIManuel::IID.D4[0], 0xC9);
}

}  // namespace
}  // namespace contrat_imanuel
}  // namespace tessaron
