// Block allocators: objects built in blocks small and large (a table read
// whole takes one block of huge pages), recycled, visited and destroyed.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "database/AllocateurObjets.h"

namespace tessaron {
namespace {

int GVivants = 0;

struct TObjetEssai {
  TObjetEssai() { ++GVivants; }
  ~TObjetEssai() { --GVivants; }
  std::string Texte = "un texte trop long pour tenir dans la chaîne même";
  uint64_t Valeurs[4] = {};
};

TAllocateurObjets NouvelAllocateur(int32_t APremierBloc) {
  return TAllocateurObjets(
      sizeof(TObjetEssai), alignof(TObjetEssai), APremierBloc,
      [](void* p) { new (p) TObjetEssai(); },
      [](void* p) { static_cast<TObjetEssai*>(p)->~TObjetEssai(); });
}

TEST(AllocateurObjets, PetitsEtGrandsBlocsRecyclesVisitesDetruits) {
  struct TCas {
    const char* Nom;
    int32_t Avant;   // handed out before the announcement
    int32_t Prevus;  // 0: blocks grow from the first
    int32_t Nombre;
  };
  const TCas LCas[] = {
      {"small blocks growing", 0, 0, 5000},
      {"one large block announced", 0, 100000, 100000},
      {"large block, then more", 0, 60000, 90000},
      // Past a few huge pages the block announced is faulted in at once.
      {"block faulted in ahead", 0, 250000, 250000},
      // The first block still has room: it is used up before the next.
      {"announced with room left", 10, 250000, 250000},
  };
  for (const TCas& c : LCas) {
    SCOPED_TRACE(c.Nom);
    GVivants = 0;
    {
      TAllocateurObjets a = NouvelAllocateur(16);
      std::vector<TObjetEssai*> LObjets;
      for (int32_t i = 0; i < c.Nombre; ++i) {
        if (i == c.Avant && c.Prevus) a.Prevoir(c.Prevus);
        auto* o = static_cast<TObjetEssai*>(a.AllouerObjet());
        ASSERT_EQ(reinterpret_cast<uintptr_t>(o) % alignof(TObjetEssai), 0u);
        o->Valeurs[0] = uint64_t(i);
        LObjets.push_back(o);
      }
      EXPECT_EQ(std::set<TObjetEssai*>(LObjets.begin(), LObjets.end()).size(), LObjets.size());
      for (int32_t i = 0; i < c.Nombre; ++i) ASSERT_EQ(LObjets[size_t(i)]->Valeurs[0], uint64_t(i));
      // Every other one given back, then taken again from the recycle list.
      for (size_t i = 0; i < LObjets.size(); i += 2) a.DetruireObjet(LObjets[i]);
      EXPECT_EQ(GVivants, c.Nombre / 2);
      for (size_t i = 0; i < LObjets.size(); i += 2) {
        auto* o = static_cast<TObjetEssai*>(a.AllouerObjet());
        EXPECT_EQ(o->Texte.size(),
                  std::strlen("un texte trop long pour tenir dans la chaîne même"));
      }
      EXPECT_EQ(a.NbObjets(), c.Nombre);
      EXPECT_EQ(GVivants, c.Nombre);
      a.Clear();
      EXPECT_EQ(GVivants, 0);
      EXPECT_EQ(a.NbObjets(), 0);
      // Usable again after Clear, and its destructor destroys what remains.
      a.Prevoir(c.Prevus);
      for (int32_t i = 0; i < 10; ++i) a.AllouerObjet();
    }
    EXPECT_EQ(GVivants, 0);
  }
}

// Objects that count their destructions, which another thread may run.
std::atomic<int> GDetruits{0};
struct TObjetCompte {
  ~TObjetCompte() { ++GDetruits; }
  std::string Texte;
};

// Emptied on a thread of its own, the allocator is empty at once and gives
// new objects from blocks of its own; every object of the blocks given away
// is destroyed once, by the next such emptying or the allocator's end.
TEST(AllocateurObjets, ViderEnArrierePlanDetruitChaqueObjetUneFois) {
  GDetruits = 0;
  constexpr int KAnciens = 20000, KNouveaux = 3000;
  {
    TAllocateurObjets a(
        sizeof(TObjetCompte), alignof(TObjetCompte), 16, [](void* p) { new (p) TObjetCompte(); },
        [](void* p) { static_cast<TObjetCompte*>(p)->~TObjetCompte(); });
    std::set<void*> LAnciens;
    for (int i = 0; i < KAnciens; ++i) {
      auto* o = static_cast<TObjetCompte*>(a.AllouerObjet());
      o->Texte = "ancien objet numéro " + std::to_string(i);
      LAnciens.insert(o);
    }
    // One given back: the recycle list goes with the blocks.
    a.DetruireObjet(*LAnciens.begin());
    a.ClearEnArrierePlan();
    EXPECT_EQ(a.NbObjets(), 0);
    std::vector<TObjetCompte*> LNouveaux;
    // Never the place of an object given away while its block lives. The
    // emptying's thread destroys every object before it frees a block: an
    // old address may come back from the system then, once all are
    // destroyed.
    for (int i = 0; i < KNouveaux; ++i) {
      auto* o = static_cast<TObjetCompte*>(a.AllouerObjet());
      if (LAnciens.count(o) != 0) {
        ASSERT_GE(GDetruits.load(), KAnciens) << i;
      }
      EXPECT_EQ(o->Texte, "");
      o->Texte = "nouvel objet numéro " + std::to_string(i);
      LNouveaux.push_back(o);
    }
    for (int i = 0; i < KNouveaux; ++i)
      ASSERT_EQ(LNouveaux[size_t(i)]->Texte, "nouvel objet numéro " + std::to_string(i));
    EXPECT_EQ(a.NbObjets(), KNouveaux);
    a.ClearEnArrierePlan();
    EXPECT_GE(GDetruits.load(), KAnciens);
    // An empty allocator emptied again, then used.
    a.ClearEnArrierePlan();
    a.AllouerObjet();
  }
  EXPECT_EQ(GDetruits.load(), KAnciens + KNouveaux + 1);
}

}  // namespace
}  // namespace tessaron
