// The identifiers of the association services: the table as the clients
// know it, every interface declared under its row's GUID, and every service
// built so far answering under it on a base's list (a local-only one through
// its local proxy), a GUID no service registers refused.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <string_view>

#include "essais/RefusEssai.h"
#include "foundation/services/InterfaceInvocable.h"
#include "school/base/tests/BaseScoEssai.h"
#include "school/frame/ServiceDeclare.h"
#include "school/relations/IdentifiantsRelations.h"

namespace tessaron {
namespace identifiants_relations_test {
namespace {

using essai::Refus;

UString Minuscules(std::u16string_view s) {
  UString r(s);
  for (char16_t& c : r)
    if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c - u'A' + u'a');
  return r;
}

TGUID Guid(const TIdentifiantRelation& r) {
  TGUID g;
  EXPECT_TRUE(TGUID::EssayerDepuisTexte(U(std::string(r.Guid)), g)) << r.Guid;
  return g;
}

TEST(IdentifiantsRelations, LaTableDesClients) {
  const auto t = IdentifiantsRelations();
  ASSERT_EQ(t.size(), 99u);
  std::set<TGUID> LGuids;
  for (size_t i = 0; i < t.size(); ++i) {
    SCOPED_TRACE(VersUtf8(UString(t[i].Interface)));
    EXPECT_TRUE(t[i].Interface.starts_with(u"IServiceRelation"));
    // Braced, upper case, as the clients send it.
    EXPECT_EQ(t[i].Guid.size(), 38u);
    EXPECT_EQ(VersUtf8(Guid(t[i]).VersTexte()), std::string(t[i].Guid));
    EXPECT_TRUE(LGuids.insert(Guid(t[i])).second);
    if (i > 0) {
      EXPECT_LT(Minuscules(t[i - 1].Interface), Minuscules(t[i].Interface));
    }
  }
  // Some rows as the clients send them.
  const std::map<std::u16string_view, std::string_view> LTemoins = {
      {u"IServiceRelationAbsenceRessourceProf", "{71AC478E-A146-4431-98B6-4798DDB1662C}"},
      {u"IServiceRelationGroupeComposante", "{0CBA7556-DC3B-415D-972A-6AC22BEE77D8}"},
      {u"IServiceRelationItemNiveau", "{42DBBAD0-97C6-49EF-8838-8409886DC0FA}"},
      {u"IServiceRelationSousItemNiveauProfesseur", "{076740FA-4E85-4FA3-BC10-7000CBCBDF5A}"},
      {u"IServiceRelationTravailAFaireEleve", "{51C7C3CB-2CEE-43A2-B261-E9C772B4FC12}"},
  };
  for (const auto& LTemoin : LTemoins) {
    const std::u16string_view LInterface = LTemoin.first;
    const auto it = std::find_if(t.begin(), t.end(), [&](const TIdentifiantRelation& r) {
      return r.Interface == LInterface;
    });
    ASSERT_NE(it, t.end()) << VersUtf8(UString(LInterface));
    EXPECT_EQ(it->Guid, LTemoin.second);
  }
}

// Each row's GUID is that of the interface of its name.
TEST(IdentifiantsRelations, ChaqueInterfaceDeclareeSousSonGuid) {
  for (const TIdentifiantRelation& r : IdentifiantsRelations()) {
    SCOPED_TRACE(VersUtf8(UString(r.Interface)));
    const TInterfaceInvocable* i = InterfaceInvocable(Guid(r));
    ASSERT_TRUE(i);
    EXPECT_EQ(std::u16string_view(i->Nom), r.Interface);
  }
}

// Every association service of the table but the course links is declared
// here and answers on a base's list under its interface's row, each under a
// GUID of its own, the local-only ones refusing a remote call.
TEST(IdentifiantsRelations, ChaqueServiceConstruitRepondSousSonGuid) {
  TBaseScoEssai Base;
  TListeProxiesServicesInvocables Proxies;
  TSetupBaseXi::SetListeProxies(&*Base, &Proxies);
  CreerServicesDeclares(&Proxies, nullptr, &*Base);
  std::map<TGUID, std::u16string_view> LParGuid;
  for (const TIdentifiantRelation& r : IdentifiantsRelations()) LParGuid[Guid(r)] = r.Interface;
  std::set<TGUID> LConstruits;
  for (const TDeclarationService* d : ServicesDeclares()) {
    if (!d->Nom.starts_with(u"TServiceRelation")) continue;
    SCOPED_TRACE(VersUtf8(d->Nom));
    ASSERT_TRUE(LParGuid.contains(d->Interface));
    EXPECT_TRUE(LConstruits.insert(d->Interface).second);
    EXPECT_EQ(u"I" + d->Nom.substr(1), LParGuid[d->Interface]);
    IPtr<IProxyServiceInvocable> p = Proxies.GetProxy(d->Interface);
    ASSERT_TRUE(p);
    EXPECT_TRUE(p->GetService());
    if (!d->Locale) continue;
    TypeOctets LReponse;
    EXPECT_EQ(Refus([&] { Proxies.InvoquerViaProxy(d->Interface, 3, LReponse, {}, {}, nullptr); }),
              "L'invocation à distance n'est pas autorisée pour ce type de service");
  }
  // The course links are declared by the course services (school/courses),
  // above this program.
  const std::set<std::u16string_view> LDesCours = {u"IServiceRelationConseilCoursMaintenu",
                                                   u"IServiceRelationCoursEtiquette",
                                                   u"IServiceRelationCoursSubstitut"};
  for (const auto& [LGuid, LInterface] : LParGuid)
    EXPECT_NE(LConstruits.contains(LGuid), LDesCours.contains(LInterface))
        << VersUtf8(UString(LInterface));
  EXPECT_EQ(LConstruits.size() + LDesCours.size(), 99u);
  TypeOctets LReponse;
  EXPECT_NE(Refus([&] {
              Proxies.InvoquerViaProxy(TGUID::Depuis("{00000000-0000-0000-0000-000000000099}"), 3,
                                       LReponse, {}, {}, nullptr);
            }),
            "(rien)");
  TSetupBaseXi::SetListeProxies(&*Base, nullptr);
  Proxies.Vider();
}

}  // namespace
}  // namespace identifiants_relations_test
}  // namespace tessaron
