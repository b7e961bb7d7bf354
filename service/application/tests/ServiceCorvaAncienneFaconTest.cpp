// Main-loop services over a data store: the lists of objects and of
// interfaces, the results handed to subscribers, the data of ended threads
// dropped on each pass, the ownership of the store, and the process-wide
// access points that create their service only when they must.
#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "foundation/noyau/Exceptions.h"
#include "service/application/ServiceCorvaAncienneFacon.h"

namespace tessaron {
namespace service_ancienne_facon_test {

class TObjetEssai : public TObjetInterfacable {
 public:
  TS_CLASSE(TObjetEssai, TObjetInterfacable)
  TObjetEssai() : TObjetInterfacable(true) {}
};

// Its pass gives the first interface of the calling thread's list, if any.
class TServiceEssai : public TServiceInterfaces {
 public:
  TS_CLASSE(TServiceEssai, TServiceInterfaces)
  using TServiceInterfaces::TServiceInterfaces;
  int Passes = 0;
  void Traiter(IPtr<IInterface>& AResultat) override {
    ++Passes;
    auto& e = Liste().Elements;
    AResultat = e.empty() ? nullptr : e.front();
  }
};

class TServiceObjetsEssai : public TServiceObjets {
 public:
  TS_CLASSE(TServiceObjetsEssai, TServiceObjets)
  using TServiceObjets::TServiceObjets;
  void Traiter(IPtr<IInterface>& AResultat) override { AResultat = nullptr; }
};

struct TRecepteur {
  std::vector<IInterface*> Recus;
  void Sur(IInterface* i) { Recus.push_back(i); }
};

// A store that says when it is freed.
class TStockageTemoin : public TStockageInterfaces {
 public:
  TStockageTemoin(const void* AProprietaire, bool& ALibere)
      : TStockageInterfaces(AProprietaire), FLibere(ALibere) {}
  ~TStockageTemoin() override { FLibere = true; }

 private:
  bool& FLibere;
};

TEST(ServiceInterfaces, ListeSansDoublonEtResultatDiffuse) {
  auto s = Nouveau<TServiceEssai>();
  TRecepteur r;
  s->SurResultat()->Abonner(PtrMethode<&TRecepteur::Sur>(&r));
  // Nothing in the list: the pass gives nil, nobody is called.
  EXPECT_TRUE(s->Invoquer());
  EXPECT_TRUE(r.Recus.empty());

  IPtr<IInterface> a = Nouveau<TObjetEssai>(), b = Nouveau<TObjetEssai>();
  struct Cas {
    bool Ajout;
    IPtr<IInterface> Interface;
    bool Attendu;
  };
  const Cas LCas[] = {{true, a, true},  {true, a, false},  {true, b, true},
                      {false, a, true}, {false, a, false}, {true, a, true}};
  for (const Cas& c : LCas)
    EXPECT_EQ(c.Ajout ? s->Ajouter(c.Interface) : s->Enlever(c.Interface), c.Attendu);

  EXPECT_TRUE(s->Invoquer());
  EXPECT_EQ(r.Recus, (std::vector<IInterface*>{b.get()}));
  EXPECT_EQ(s->Passes, 2);
}

TEST(ServiceInterfaces, LeStockageDuServiceEstLibereAvecLui) {
  bool LPropreLibere = false, LPreteLibere = false;
  TStockageTemoin LPrete(nullptr, LPreteLibere);
  {
    auto s = Nouveau<TServiceEssai>(std::make_unique<TStockageTemoin>(nullptr, LPropreLibere));
    auto t = Nouveau<TServiceEssai>(&LPrete);
    IPtr<IInterface> a = Nouveau<TObjetEssai>();
    EXPECT_TRUE(t->Ajouter(a));
    EXPECT_EQ(LPrete.GetDonnees()->Elements.size(), 1u);
  }
  EXPECT_TRUE(LPropreLibere);
  EXPECT_FALSE(LPreteLibere);
}

TEST(ServiceInterfaces, LesDonneesDesThreadsTerminesSontAbandonneesAChaquePasse) {
  TStockageInterfacesParThread LStockage(nullptr);
  auto s = Nouveau<TServiceEssai>(&LStockage);
  IPtr<IInterface> a = Nouveau<TObjetEssai>();
  std::thread([&] { s->Ajouter(a); }).join();
  EXPECT_EQ(LStockage.NombreThreads(), 1);
  TRecepteur r;
  s->SurResultat()->Abonner(PtrMethode<&TRecepteur::Sur>(&r));
  s->Invoquer();
  // The ended thread's list is gone; this thread's own is new and empty.
  EXPECT_EQ(LStockage.NombreThreads(), 1);
  EXPECT_TRUE(r.Recus.empty());
  EXPECT_FALSE(s->Enlever(a));
}

TEST(ServiceObjets, PositionsEtRetraitSansLiberer) {
  TStockageObjetsParThread LStockage(nullptr, false);
  auto s = Nouveau<TServiceObjetsEssai>(&LStockage);
  auto a = Nouveau<TObjetEssai>(), b = Nouveau<TObjetEssai>();
  EXPECT_EQ(s->Chercher(a.get()), -1);
  EXPECT_TRUE(s->Ajouter(a.get()));
  EXPECT_TRUE(s->Ajouter(b.get()));
  EXPECT_FALSE(s->Ajouter(a.get()));
  EXPECT_EQ(s->Chercher(b.get()), 1);
  EXPECT_TRUE(s->Enlever(a.get()));
  EXPECT_FALSE(s->Enlever(a.get()));
  EXPECT_EQ(s->Chercher(b.get()), 0);
  EXPECT_EQ(a->CompteurReferences(), 1);  // taken out, not freed
}

TEST(ServiceObjets, StockageAbsentOuDUneAutreSorte) {
  auto a = Nouveau<TObjetEssai>();
  auto LSansStockage = Nouveau<TServiceObjetsEssai>(nullptr);
  EXPECT_THROW(LSansStockage->Ajouter(a.get()), EInvalidOperation);
  TStockageInterfaces LInterfaces(nullptr);
  auto LAutreSorte = Nouveau<TServiceObjetsEssai>(&LInterfaces);
  EXPECT_THROW(LAutreSorte->Chercher(a.get()), EInvalidCast);
}

// A process-wide service made on demand.
IPtr<TServiceEssai>* GServiceSingleton = nullptr;
class TSingletonEssai : public TSingletonServiceInterfaces<TSingletonEssai> {
 public:
  static int Creations;
  static void GetService(bool ACreerSiAbsent, IPtr<IServiceCorva>& AService) {
    if (!*GServiceSingleton && ACreerSiAbsent) {
      *GServiceSingleton = Nouveau<TServiceEssai>();
      ++Creations;
    }
    AService = *GServiceSingleton ? IPtr<IServiceCorva>(GServiceSingleton->get()) : nullptr;
  }
};
int TSingletonEssai::Creations = 0;

TEST(SingletonServiceInterfaces, SeulLAjoutCreeLeService) {
  IPtr<TServiceEssai> LService;
  GServiceSingleton = &LService;
  TSingletonEssai::Creations = 0;
  IPtr<IInterface> a = Nouveau<TObjetEssai>();
  EXPECT_FALSE(TSingletonEssai::Enlever(a));
  EXPECT_FALSE(TSingletonEssai::GetServiceActif());
  EXPECT_EQ(TSingletonEssai::Creations, 0);
  EXPECT_TRUE(TSingletonEssai::Ajouter(a));
  EXPECT_FALSE(TSingletonEssai::Ajouter(a));
  EXPECT_TRUE(TSingletonEssai::Enlever(a));
  EXPECT_EQ(TSingletonEssai::Creations, 1);
  GServiceSingleton = nullptr;
}

}  // namespace service_ancienne_facon_test
}  // namespace tessaron
