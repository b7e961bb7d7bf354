// Meta-information registry and its critical section.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <thread>

#include "foundation/noyau/Chaine.h"
#include "foundation/noyau/Exceptions.h"
#include "foundation/objets/MetaInfo.h"

namespace tessaron {
namespace {

// Checks that a registry of meta-information keeps one entry for each declared class or type and
// that names lead back to it. The classes form a chain, TMetaB under TMetaA under
// TObjetInterfacable, while a second TMetaA in a nested namespace supplies a clash of names. The
// registry tests declare through GetMetaInfoClasse or GetMetaInfo on a local TListeMetaInfo,
// search with GetMetaInfoParNom, and compare raw pointers, because the identity of the entry is
// what counts. The last test stands apart: two threads count under a critical section that the
// main thread finalises meanwhile.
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

// The registry's rules are checked on registries of the tests' own: the
// process-wide one keeps what the program declared.

TEST(MetaInfo, ClasseDeriveeCreeSonParentEtResteUnique) {
  TListeMetaInfo l;
  auto b = l.GetMetaInfoClasse(&TMetaB::ClasseStatique());
  ASSERT_TRUE(b);
  // The entry's name is in upper case although the class was declared as TMetaB.
  EXPECT_EQ(b->GetNom(), u"TMETAB");
  // TMetaA was not declared by hand: asking for TMetaB registered its ancestors too, which is why
  // the name search below finds it.
  auto a = b->GetMetaInfoParent();
  ASSERT_TRUE(a);
  EXPECT_EQ(a->GetClasse(), &TMetaA::ClasseStatique());
  EXPECT_EQ(l.GetMetaInfoClasse(&TMetaB::ClasseStatique()).get(), b.get());
  EXPECT_EQ(l.GetMetaInfoParNom(u"tmetaa").get(), a.get());
  EXPECT_EQ(a->GetMetaInfoParent()->GetNom(), u"TOBJETINTERFACABLE");
  // The chain stops at TObjetInterfacable, whose parent is null, so code that climbs it must test
  // for null.
  EXPECT_FALSE(a->GetMetaInfoParent()->GetMetaInfoParent());
}

// A registry made where another was gives its own classes, never the other's.
TEST(MetaInfo, RegistreRefaitAuMemeEndroit) {
  // An optional builds its value in its own storage, so each emplace puts the new registry at the
  // address of the one just reset. An answer remembered by registry address alone would show up
  // here as a stale entry.
  std::optional<TListeMetaInfo> l;
  for (int k = 0; k < 3; ++k) {
    SCOPED_TRACE(k);
    l.emplace();
    auto b = l->GetMetaInfoClasse(&TMetaB::ClasseStatique());
    ASSERT_TRUE(b);
    EXPECT_EQ(l->GetMetaInfoParNom(u"TMetaB").get(), b.get());
    EXPECT_EQ(l->GetMetaInfoParNom(u"TMETAA").get(), b->GetMetaInfoParent().get());
    EXPECT_EQ(l->GetMetaInfoClasse(&TMetaB::ClasseStatique()).get(), b.get());
    l.reset();
  }
}

TEST(MetaInfo, DeuxClassesDeMemeNomRendentLeNomAmbigu) {
  TListeMetaInfo l;
  auto a1 = l.GetMetaInfoClasse(&TMetaA::ClasseStatique());
  // The two classes share a simple name but have distinct ClasseStatique objects, and that is what
  // keeps their entries apart.
  auto a2 = l.GetMetaInfoClasse(&autre_unite::TMetaA::ClasseStatique());
  EXPECT_NE(a1.get(), a2.get());
  EXPECT_EQ(l.GetMetaInfoClasse(&TMetaA::ClasseStatique()).get(), a1.get());
  // An ambiguous name gives null rather than either of the two entries; the search by class above
  // still works.
  EXPECT_FALSE(l.GetMetaInfoParNom(u"TMetaA"));
}

TEST(MetaInfo, TypeDeclareSousPlusieursNoms) {
  TListeMetaInfo l;
  constexpr TGUID g = TGUID::Depuis("{0B0B0B0B-0000-0000-0000-00000000B001}");
  // The alias "Boolean" differs from the main name by case alone. Repeating a name within one
  // declaration is accepted, unlike taking the name of another entry.
  auto m = l.GetMetaInfo(g, u"BOOLEAN", {u"BOOL", u"Boolean"});
  EXPECT_EQ(l.GetMetaInfoParNom(u"boolean").get(), m.get());
  EXPECT_EQ(l.GetMetaInfoParNom(u"Bool").get(), m.get());
  EXPECT_EQ(m->GetNom(), u"BOOLEAN");
  // A GUID declared again gives the first declaration, whatever the name.
  EXPECT_EQ(l.GetMetaInfo(g, u"AUTRE").get(), m.get());
  // The second declaration returned the first entry, and its new name was not added as an alias.
  EXPECT_FALSE(l.GetMetaInfoParNom(u"AUTRE"));
  TGUID LGuid;
  l.GetGuidMetaInfo(m, LGuid);
  EXPECT_EQ(LGuid, g);
}

// A name belongs to its first declaration: a later type under it, or a class
// named like a type, is refused and leaves every name as it was.
TEST(MetaInfo, NomDejaPrisRefuse) {
  TListeMetaInfo l;
  constexpr TGUID g1 = TGUID::Depuis("{0B0B0B0B-0000-0000-0000-00000000B001}");
  constexpr TGUID g2 = TGUID::Depuis("{0B0B0B0B-0000-0000-0000-00000000B002}");
  auto LBooleen = l.GetMetaInfo(g1, u"BOOLEAN", {u"BOOL"});
  auto LClasse = l.GetMetaInfoClasse(&TMetaA::ClasseStatique());
  // Takes the name TMetaB for a type before the class TMetaB is declared, which sets up the last
  // case of the table.
  auto LType = l.GetMetaInfo(TGUID::Depuis("{0B0B0B0B-0000-0000-0000-00000000B003}"), u"TMetaB");
  struct Cas {
    const char* Nom;
    std::function<void()> Declarer;
    const char16_t* Message;
  };
  // In the second case the main name NOUVEAU is free and the alias is taken, so the whole
  // declaration must be refused. The messages quote the name in upper case, whatever the spelling
  // given.
  const Cas LCas[] = {
      {"nom d'un type", [&] { l.GetMetaInfo(g2, u"boolean"); },
       u"Le nom \"BOOLEAN\" est déjà celui d'autres méta-informations."},
      {"autre nom d'un type", [&] { l.GetMetaInfo(g2, u"NOUVEAU", {u"Bool"}); },
       u"Le nom \"BOOL\" est déjà celui d'autres méta-informations."},
      {"nom d'une classe", [&] { l.GetMetaInfo(g2, u"TMETAA"); },
       u"Le nom \"TMETAA\" est déjà celui d'autres méta-informations."},
      {"classe du nom d'un type", [&] { l.GetMetaInfoClasse(&TMetaB::ClasseStatique()); },
       u"Le nom \"TMETAB\" est déjà celui d'autres méta-informations."},
  };
  for (const auto& c : LCas) {
    SCOPED_TRACE(c.Nom);
    try {
      c.Declarer();
      ADD_FAILURE() << "declared";
    } catch (const Exception& e) {
      EXPECT_EQ(e.Message(), c.Message);
    }
    // Checked after each refusal: the earlier names still lead to their owners, and NOUVEAU is
    // unknown although one refused declaration began with it.
    EXPECT_EQ(l.GetMetaInfoParNom(u"BOOLEAN").get(), LBooleen.get());
    EXPECT_EQ(l.GetMetaInfoParNom(u"BOOL").get(), LBooleen.get());
    EXPECT_EQ(l.GetMetaInfoParNom(u"TMETAA").get(), LClasse.get());
    EXPECT_EQ(l.GetMetaInfoParNom(u"TMETAB").get(), LType.get());
    EXPECT_FALSE(l.GetMetaInfoParNom(u"NOUVEAU"));
  }
  // The refused GUID was not kept: it is declared later under a free name.
  auto LNouveau = l.GetMetaInfo(g2, u"NOUVEAU");
  EXPECT_NE(LNouveau.get(), LBooleen.get());
  EXPECT_EQ(l.GetMetaInfoParNom(u"nouveau").get(), LNouveau.get());
}

// A name is found whatever its case, accented or not, and only whole.
TEST(MetaInfo, NomTrouveQuelleQueSoitLaCasse) {
  TListeMetaInfo l;
  auto b = l.GetMetaInfoClasse(&TMetaB::ClasseStatique());
  auto m =
      l.GetMetaInfo(TGUID::Depuis("{0B0B0B0B-0000-0000-0000-00000000B004}"), u"Entier", {u"INT"});
  auto e = l.GetMetaInfo(TGUID::Depuis("{0B0B0B0B-0000-0000-0000-00000000B005}"), u"Élève_1");
  struct Cas {
    const char16_t* Nom;
    IMetaInfo* Attendu;
  };
  // Case is folded for accented letters too, but accents count: "élève_1" is found and "Eleve_1"
  // is not. A trailing space, a mere prefix such as "TMeta" and the empty name give null.
  const Cas LCas[] = {{u"TMetaB", b.get()},  {u"TMETAB", b.get()},  {u"tmetab", b.get()},
                      {u"Entier", m.get()},  {u"ENTIER", m.get()},  {u"int", m.get()},
                      {u"élève_1", e.get()}, {u"ÉLÈVE_1", e.get()}, {u"Eleve_1", nullptr},
                      {u"TMetaB ", nullptr}, {u"TMeta", nullptr},   {u"TMeta@", nullptr},
                      {u"", nullptr}};
  for (const auto& c : LCas)
    EXPECT_EQ(l.GetMetaInfoParNom(c.Nom).get(), c.Attendu) << VersUtf8(c.Nom);
  // A class of the same name declared later makes the name ambiguous under
  // every spelling, while each class keeps its own meta-information.
  auto a = l.GetMetaInfoClasse(&TMetaA::ClasseStatique());
  // TMetaA was already registered as the parent of TMetaB; this second class is what makes the
  // name ambiguous.
  auto LAutre = l.GetMetaInfoClasse(&autre_unite::TMetaA::ClasseStatique());
  for (const char16_t* n : {u"TMetaA", u"tmetaa", u"TMETAA"})
    EXPECT_FALSE(l.GetMetaInfoParNom(n)) << VersUtf8(n);
  EXPECT_EQ(l.GetMetaInfoClasse(&TMetaA::ClasseStatique()).get(), a.get());
  EXPECT_EQ(l.GetMetaInfoClasse(&autre_unite::TMetaA::ClasseStatique()).get(), LAutre.get());
}

TEST(MetaInfo, NomJamaisDeclare) {
  TListeMetaInfo l;
  EXPECT_FALSE(l.GetMetaInfoParNom(u"PERSONNE"));
  EXPECT_FALSE(TSingletonMetaInfo::GetMetaInfoParNom(u"PERSONNE"));
}

TEST(MetaInfo, GuidGenerePourUneClasse) {
  TListeMetaInfo l;
  auto m = l.GetMetaInfoClasse(&TMetaB::ClasseStatique());
  TGUID g1, g2;
  // No GUID was given for the class, so one is made. Two readings must agree, which rules out a
  // new GUID at each call.
  l.GetGuidMetaInfo(m, g1);
  l.GetGuidMetaInfo(m, g2);
  EXPECT_FALSE(g1.EstNul());
  EXPECT_EQ(g1, g2);
}

TEST(SectionCritique, SupprimeeUneFoisALaDerniereSortie) {
  TSectionCritiqueAutoInitialisee s;
  std::atomic<int> LDedans{0};
  // A plain int on purpose of the check: increments would be lost without mutual exclusion, so the
  // total of 2 x 2000 = 4000 proves that the section excludes.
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
  // Finalised while this thread holds the section and the others may still be entering or waiting.
  // The section must go on excluding until the last exit.
  s.Finaliser();
  s.Sortir();
  t1.join();
  t2.join();
  EXPECT_EQ(LCompteur, 4000);
  // Read after both joins, when no thread can enter any more.
  EXPECT_FALSE(s.PlateformeInitialisee());
  EXPECT_EQ(s.Etat(), 0x80000000u);
  EXPECT_GE(s.Suppressions(), 1);
}

}  // namespace
}  // namespace tessaron
