// Meta-information registry and its critical section.
#include <gtest/gtest.h>

#include <thread>

#include "foundation/objets/MetaInfo.h"

namespace tessaron {
namespace {

class TMetaA : public TObjetInterfacable {
 public:
  TS_CLASSE(TMetaA, TObjetInterfacable)
  using TObjetInterfacable::TObjetInterfacable;
};
class TMetaB : public TMetaA {
 public:
  TS_CLASSE(TMetaB, TMetaA)
  using TMetaA::TMetaA;
};

namespace autre_unite {
class TMetaA : public TObjetInterfacable {
 public:
  TS_CLASSE(TMetaA, TObjetInterfacable)
  using TObjetInterfacable::TObjetInterfacable;
};
}  // namespace autre_unite

TEST(MetaInfo, ClasseDeriveeCreeSonParentEtResteUnique) {
  auto b = TSingletonMetaInfo::GetMetaInfoClasse(&TMetaB::ClasseStatique());
  ASSERT_TRUE(b);
  EXPECT_EQ(b->GetNom(), u"TMETAB");
  auto a = b->GetMetaInfoParent();
  ASSERT_TRUE(a);
  EXPECT_EQ(a->GetClasse(), &TMetaA::ClasseStatique());
  EXPECT_EQ(TSingletonMetaInfo::GetMetaInfoClasse(&TMetaB::ClasseStatique()).get(), b.get());
  EXPECT_EQ(a->GetMetaInfoParent()->GetNom(), u"TOBJETINTERFACABLE");
  EXPECT_FALSE(a->GetMetaInfoParent()->GetMetaInfoParent());
}

TEST(MetaInfo, DeuxClassesDeMemeNomRendentLeNomAmbigu) {
  auto a1 = TSingletonMetaInfo::GetMetaInfoClasse(&TMetaA::ClasseStatique());
  auto a2 = TSingletonMetaInfo::GetMetaInfoClasse(&autre_unite::TMetaA::ClasseStatique());
  EXPECT_NE(a1.get(), a2.get());
  EXPECT_FALSE(TSingletonMetaInfo::GetMetaInfoParNom(u"TMetaA"));
}

TEST(MetaInfo, TypeDeclareSousPlusieursNoms) {
  constexpr TGUID g = TGUID::Depuis("{0B0B0B0B-0000-0000-0000-00000000B001}");
  auto m = TSingletonMetaInfo::GetMetaInfo(g, u"BOOLEAN", {u"BOOL"});
  EXPECT_EQ(TSingletonMetaInfo::GetMetaInfoParNom(u"boolean").get(), m.get());
  EXPECT_EQ(TSingletonMetaInfo::GetMetaInfoParNom(u"Bool").get(), m.get());
  EXPECT_EQ(m->GetNom(), u"BOOLEAN");
  // A GUID declared again gives the first declaration, whatever the name.
  EXPECT_EQ(TSingletonMetaInfo::GetMetaInfo(g, u"AUTRE").get(), m.get());
  EXPECT_FALSE(TSingletonMetaInfo::GetMetaInfoParNom(u"AUTRE"));
  TGUID LGuid;
  TSingletonMetaInfo::GetGuidMetaInfo(m, LGuid);
  EXPECT_EQ(LGuid, g);
}

TEST(MetaInfo, NomJamaisDeclare) {
  EXPECT_FALSE(TSingletonMetaInfo::GetMetaInfoParNom(u"PERSONNE"));
}

TEST(MetaInfo, GuidGenerePourUneClasse) {
  auto m = TSingletonMetaInfo::GetMetaInfoClasse(&TMetaB::ClasseStatique());
  TGUID g1, g2;
  TSingletonMetaInfo::GetGuidMetaInfo(m, g1);
  TSingletonMetaInfo::GetGuidMetaInfo(m, g2);
  EXPECT_FALSE(g1.EstNul());
  EXPECT_EQ(g1, g2);
}

TEST(SectionCritique, SupprimeeUneFoisALaDerniereSortie) {
  TSectionCritiqueAutoInitialisee s;
  std::atomic<int> LDedans{0};
  int LCompteur = 0;
  auto travail = [&] {
    for (int i = 0; i < 2000; ++i) {
      s.Entrer();
      ++LDedans;
      ++LCompteur;
      --LDedans;
      s.Sortir();
    }
  };
  std::thread t1(travail), t2(travail);
  s.Entrer();
  s.Finaliser();
  s.Sortir();
  t1.join();
  t2.join();
  EXPECT_EQ(LCompteur, 4000);
  EXPECT_FALSE(s.PlateformeInitialisee());
  EXPECT_EQ(s.Etat(), 0x80000000u);
  EXPECT_GE(s.Suppressions(), 1);
}

}  // namespace
}  // namespace tessaron
