// A new base gets its predefined absence and lateness motives through the
// motive services themselves (the initial records of their tables).
#include <gtest/gtest.h>

#include "database/BaseXi.h"
#include "invocation/ProxyServiceInvocable.h"
#include "school/forms/life/FormesScoMotifsPersonnels.h"
#include "school/forms/tests/FormesScoEssai.h"
#include "school/forms/tests/FormesScoGroupesEssai.h"
#include "school/frame/ServiceDeclare.h"
#include "school/model/life/TableSco_MotifAbsenceEleve.h"
#include "school/model/life/TableSco_MotifRetard.h"

namespace tessaron {
// Builds a new base with the two motive services attached to it and checks that creating the base
// fills both tables. The services are registered in a proxy list that the base consults, so the
// list has to be in place before the base is created and detached before it disappears. These
// declarations stand in the outer namespace on purpose: inside the test's own namespace they would
// name different functions and fail to link.
const TDeclarationService& DeclarationServiceMotifAbsenceEleve();
const TDeclarationService& DeclarationServiceMotifRetard();

namespace motifs_predefinis_essai {
namespace {

TEST(MotifsPredefinis, NouvelleBase) {
  TListeDeclarationsTables LDeclarations;
  // The table declarations are collected before the base object is built, because its constructor
  // receives them.
  AjouterDeclarationsMotifsPersonnels(LDeclarations);
  essai::TBaseFormesScoEssai b{LDeclarations};
  TListeProxiesServicesInvocables LProxies;
  // The base gets the address of the list while it is still empty; the two services added next are
  // then found through that same list.
  TSetupBaseXi::SetListeProxies(b.Xi(), &LProxies);
  Nouveau<TServiceDeclare>(&LProxies, nullptr, b.Xi(), DeclarationServiceMotifAbsenceEleve());
  Nouveau<TServiceDeclare>(&LProxies, nullptr, b.Xi(), DeclarationServiceMotifRetard());
  b.Instancier(essai::TNetBaseFormesSco::VersionProgrammeSco(), PCV_NEBRIX);
  // The services must be registered by this point, since the initial motives are written through
  // them while the base is being created.
  b.Nouvelle();
  // A number other than 0 shows that the motive yet to be given exists in the table.
  EXPECT_NE(b.Xi()->XiMotifAbsenceEleve()->GetNumeroMotifNonEncoreConnu(), 0u);
  EXPECT_NE(b.Xi()->XiMotifRetard()->GetNumeroMotifNonEncoreConnu(), 0u);
  // More than one record: the absence table must hold other predefined motives besides the one yet
  // to be given.
  EXPECT_GT(b.Xi()->XiMotifAbsenceEleve()->NbArticles(), 1);
  // The list is declared after the base and is therefore destroyed first. Detaching it keeps the
  // base from holding a pointer to a dead list, and emptying it drops the services while the base
  // they refer to still exists.
  TSetupBaseXi::SetListeProxies(b.Xi(), nullptr);
  LProxies.Vider();
}

}  // namespace
}  // namespace motifs_predefinis_essai
}  // namespace tessaron
