// Reference counting, aggregation, extensions and class finalisation.
#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>

#include "foundation/noyau/Exceptions.h"
#include "foundation/objets/ObjetInterfacable.h"

namespace tessaron {
namespace {

// Checks the life cycle of interfaced objects: when the last reference frees them, who counts once
// they are aggregated, and what a failed creation leaves behind. The test classes write their
// names to a journal from their destructors, so a test reads both the fact and the order of
// destruction. CreerNonCompte gives a bare pointer on which the tests take references themselves,
// while Nouveau gives a counted reference from the start. Two further tests run TListeFinalisation
// on lists of their own, and the last one reads the class descriptors.
struct IEssai : public virtual IInterface {
  TS_INTERFACE(IEssai, "{11111111-2222-3333-4444-555555555555}");
  virtual int Valeur() = 0;
};

struct IAutre : public virtual IInterface {
  TS_INTERFACE(IAutre, "{AAAAAAAA-2222-3333-4444-555555555555}");
  virtual int Autre() = 0;
};

// Counts destructions, in order, through a shared journal.
std::vector<std::string>* GJournal = nullptr;

class TEssai : public TObjetInterfacable, public virtual IEssai {
 public:
  TS_CLASSE(TEssai, TObjetInterfacable)
  TS_INTERFACES(IEssai)
  TEssai(bool ALiberer, std::string ANom = "essai", bool AAutoReference = false)
      : TObjetInterfacable(ALiberer), FNom(std::move(ANom)) {
    // The count goes from 0 to 1 and back to 0 while the object is still being built. This must
    // not count as a last release, even with ALiberer true.
    if (AAutoReference) {
      IPtr<IEssai> LMoi(this);  // taken and dropped inside the constructor
    }
  }
  ~TEssai() override {
    // The journal is optional, since an object may die outside a fixture test, when the pointer is
    // null.
    if (GJournal) GJournal->push_back(FNom);
  }
  int Valeur() override { return 7; }

 private:
  std::string FNom;
};

class TAutre : public TObjetInterfacable, public virtual IAutre {
 public:
  TS_CLASSE(TAutre, TObjetInterfacable)
  TS_INTERFACES(IAutre)
  TAutre(bool ALiberer, std::string ANom) : TObjetInterfacable(ALiberer), FNom(std::move(ANom)) {}
  ~TAutre() override {
    if (GJournal) GJournal->push_back(FNom);
  }
  int Autre() override { return 9; }

 private:
  std::string FNom;
};

class TExtensible : public TObjetInterfacableExtensible {
 public:
  TS_CLASSE(TExtensible, TObjetInterfacableExtensible)
  TExtensible(bool ALiberer, std::string ANom)
      : TObjetInterfacableExtensible(ALiberer), FNom(std::move(ANom)) {}
  ~TExtensible() override {
    if (GJournal) GJournal->push_back(FNom);
  }

 private:
  std::string FNom;
};

// Lends its vector to the global pointer for the length of one test. References that are local to
// a test body end before TearDown, so their destructions still reach a live journal.
class ObjetInterfacable : public ::testing::Test {
 protected:
  void SetUp() override { GJournal = &FJournal; }
  void TearDown() override { GJournal = nullptr; }
  std::vector<std::string> FJournal;
};

TEST_F(ObjetInterfacable, ConstructeurQuiPrendEtRelacheUneReferenceSurvit) {
  // The pointer holds no reference: the object stays at count 0 until r takes the first one, and
  // the release of r frees it.
  TEssai* o = CreerNonCompte<TEssai>(true, "auto", true);
  EXPECT_TRUE(FJournal.empty());
  {
    IPtr<IEssai> r(o);
    EXPECT_EQ(r->Valeur(), 7);
  }
  EXPECT_EQ(FJournal, std::vector<std::string>{"auto"});
}

TEST_F(ObjetInterfacable, SansLibererSurDerniereReferencePuisLiberer) {
  TEssai* o = CreerNonCompte<TEssai>(false);
  { IPtr<IEssai> r(o); }
  // With ALiberer false, reaching 0 is not enough to free the object; an explicit Liberer is
  // needed.
  EXPECT_TRUE(FJournal.empty()) << "the last release of a non-counted object must not free it";
  o->Liberer();
  EXPECT_EQ(FJournal.size(), 1u);

  TEssai* p = CreerNonCompte<TEssai>(false, "differe");
  {
    IPtr<IEssai> r(p);
    // Liberer at count 1 records the request, and the release of r at the end of the block carries
    // it out.
    p->Liberer();
    EXPECT_EQ(FJournal.size(), 1u) << "Liberer with a reference held must wait";
  }
  EXPECT_EQ(FJournal.back(), "differe");
}

TEST_F(ObjetInterfacable, DetruireAvecReferencesDiffereLaLiberation) {
  TEssai* o = CreerNonCompte<TEssai>(false, "explicite");
  IPtr<IEssai> r(o);
  // Like Liberer, Detruire waits for the references held: the object still answers through r, then
  // goes with it.
  o->Detruire();
  EXPECT_TRUE(FJournal.empty());
  EXPECT_EQ(r->Valeur(), 7);
  r.reset();
  EXPECT_EQ(FJournal, std::vector<std::string>{"explicite"});
}

TEST_F(ObjetInterfacable, QueryInterfaceEtEstReferenceUnique) {
  IPtr<IEssai> r = Nouveau<TEssai>(true);
  auto* o = dynamic_cast<TEssai*>(r.get());
  EXPECT_TRUE(o->EstReferenceUnique());
  {
    IPtr<IEssai> deux = r;
    EXPECT_FALSE(o->EstReferenceUnique());
  }
  EXPECT_TRUE(Supports<IAvecConteneur>(r));
  // Starts non-null so that the null read afterwards proves that a failed query clears its output.
  void* LSortie = reinterpret_cast<void*>(1);
  EXPECT_EQ(r->QueryInterface(IAutre::IID, &LSortie), E_NOINTERFACE);
  EXPECT_EQ(LSortie, nullptr);
  EXPECT_FALSE(Supports<IAutre>(r));
  // The same missing interface gives null through Supports and an exception through As.
  EXPECT_THROW(As<IAutre>(r), EInvalidCast);

  TEssai* z = CreerNonCompte<TEssai>(false, "zero");
  // Unique means a count of exactly 1, so an object that nobody references is not unique.
  EXPECT_FALSE(z->EstReferenceUnique());
  z->Liberer();
}

TEST_F(ObjetInterfacable, SetConteneurDeplaceLesReferences) {
  IPtr<IAutre> LConteneur = Nouveau<TAutre>(true, "conteneur");
  auto* c = dynamic_cast<TAutre*>(LConteneur.get());
  TEssai* a = CreerNonCompte<TEssai>(true, "agrege");
  IPtr<IEssai> r1(a), r2(a);
  EXPECT_EQ(a->CompteurReferences(), 2);
  // The two references held on the aggregated object are added to the container's own: 1 + 2 = 3,
  // and the object's own count falls to 0.
  ASSERT_TRUE(a->SetConteneur(static_cast<IAutre*>(c), true));
  EXPECT_EQ(a->CompteurReferences(), 0);
  EXPECT_EQ(c->CompteurReferences(), 3);
  // An object that already has a container refuses another call, even for the same container.
  EXPECT_FALSE(a->SetConteneur(static_cast<IAutre*>(c), true));
  // Counting and queries go to the container.
  {
    IPtr<IEssai> r3(a);
    EXPECT_EQ(c->CompteurReferences(), 4);
  }
  auto LParAgrege = Supports<IAutre>(r1);
  ASSERT_TRUE(LParAgrege);
  EXPECT_EQ(LParAgrege->Autre(), 9);
  // The container does not implement IEssai, so the query fails although r1 itself is an IEssai.
  EXPECT_FALSE(Supports<IEssai>(r1)) << "queries are answered by the container";
  EXPECT_EQ(a->GetConteneur().get(), static_cast<IInterface*>(c));
  LParAgrege.reset();
  // The last release made through the aggregated object: it goes first, then the container.
  LConteneur.reset();
  // The count goes from 3 to 2 with LConteneur and to 1 here, so nothing is destroyed before r1
  // goes.
  r2.reset();
  EXPECT_TRUE(FJournal.empty());
  r1.reset();
  EXPECT_EQ(FJournal, (std::vector<std::string>{"agrege", "conteneur"}));
}

TEST_F(ObjetInterfacable, AjouterInterfaceFaitUnSeulObjet) {
  IPtr<IInterfaceExtensible> LConteneur = Nouveau<TExtensible>(true, "conteneur");
  IPtr<IAvecConteneur> LExtension = Nouveau<TEssai>(true, "extension");
  ASSERT_TRUE(LConteneur->AjouterInterface(IEssai::IID, LExtension));
  auto LEssai = Supports<IEssai>(LConteneur);
  ASSERT_TRUE(LEssai);
  // The container has no IEssai of its own; the call reaches the extension.
  EXPECT_EQ(LEssai->Valeur(), 7);
  // Queries on the extension are answered by the container.
  EXPECT_TRUE(Supports<IInterfaceExtensible>(LEssai));

  IPtr<IAvecConteneur> LSeconde = Nouveau<TEssai>(true, "seconde");
  EXPECT_FALSE(LConteneur->AjouterInterface(IEssai::IID, LSeconde)) << "GUID already there";
  EXPECT_EQ(Supports<IEssai>(LConteneur).get(), LEssai.get()) << "the first extension stays";
  // LSeconde is a TEssai and cannot supply IAutre, so the container checks the object as well as
  // the GUID.
  EXPECT_FALSE(LConteneur->AjouterInterface(IAutre::IID, LSeconde)) << "not implemented";
  EXPECT_FALSE(LConteneur->AjouterInterface(IEssai::IID, LExtension)) << "already contained";
  LSeconde.reset();
  // None of the refusals kept a reference: releasing LSeconde destroys it at once.
  EXPECT_EQ(FJournal, std::vector<std::string>{"seconde"});

  LExtension.reset();
  LConteneur.reset();
  EXPECT_EQ(FJournal.size(), 1u) << "a reference through the extension keeps both alive";
  // The last reference goes through the extension, so the extension is destroyed first and its
  // container after it.
  LEssai.reset();
  EXPECT_EQ(FJournal, (std::vector<std::string>{"seconde", "extension", "conteneur"}));
}

TEST_F(ObjetInterfacable, ConteneurLibereSesExtensions) {
  IPtr<IInterfaceExtensible> LConteneur = Nouveau<TExtensible>(true, "conteneur");
  // The reference returned by Nouveau is a temporary that ends with this statement, which leaves
  // the container to keep the extension alive.
  LConteneur->AjouterInterface(IEssai::IID, Nouveau<TEssai>(true, "ext"));
  LConteneur.reset();
  // The order is the reverse of the previous test, because here the last release is made on the
  // container.
  EXPECT_EQ(FJournal, (std::vector<std::string>{"conteneur", "ext"}));
}

TEST(ClasseFinalisable, OrdreInverseEtExceptionsAvalees) {
  static std::vector<int> LOrdre;
  // The vector is static so that the lambdas can use it without a capture; it would keep its
  // content if the test were repeated in one process.
  LOrdre.clear();
  TListeFinalisation l;
  l.Inscrire([] { LOrdre.push_back(1); });
  l.Inscrire([] { throw std::runtime_error("x"); });
  l.Inscrire([] { LOrdre.push_back(3); });
  EXPECT_EQ(l.Executer(), 0);
  // The finalisers run as 3, the one that throws, then 1: the exception neither leaves Executer
  // nor stops the older entries.
  EXPECT_EQ(LOrdre, (std::vector<int>{3, 1}));
  EXPECT_EQ(l.Nombre(), 0u);
}

TEST(ClasseFinalisable, BoucleBorneeQuandUnFinaliseurSeReinscrit) {
  static TListeFinalisation* GListe;
  static int GAppels;
  TListeFinalisation l;
  GListe = &l;
  GAppels = 0;
  struct Local {
    // A static function of a local class cannot reach the automatic variables of the test, hence
    // the static list pointer and counter.
    static void Finaliser() {
      ++GAppels;
      GListe->Inscrire(&Local::Finaliser);
    }
  };
  l.Inscrire(&Local::Finaliser);
  // Each call registers the next, so the list would not run dry by itself. Executer gives up after
  // 101 calls and still leaves the list empty.
  EXPECT_EQ(l.Executer(), 101);
  EXPECT_EQ(GAppels, 101);
  EXPECT_EQ(l.Nombre(), 0u);
}

// Holds a counted child, then fails in its constructor or in AfterConstruction.
class TEchecCreation : public TObjetInterfacable, public virtual IEssai {
 public:
  TS_CLASSE(TEchecCreation, TObjetInterfacable)
  TS_INTERFACES(IEssai)
  enum TypeEchec { Aucun, DansLeConstructeur, DansAfterConstruction };
  explicit TEchecCreation(TypeEchec AEchec)
      : TObjetInterfacable(true), FEnfant(Nouveau<TEssai>(true, "enfant")), FEchec(AEchec) {
    // The child is already built at this point. As the constructor does not complete, the
    // destructor of this class does not run, but its members are destroyed.
    if (FEchec == DansLeConstructeur) throw std::runtime_error("constructeur");
  }
  ~TEchecCreation() override {
    if (GJournal) GJournal->push_back("parent");
  }
  void AfterConstruction() override {
    TObjetInterfacable::AfterConstruction();
    // The object is complete here, so whoever created it must destroy it in full, destructor
    // included.
    if (FEchec == DansAfterConstruction) throw std::runtime_error("AfterConstruction");
  }
  int Valeur() override { return 1; }

 private:
  IPtr<IEssai> FEnfant;
  TypeEchec FEchec;
};

// The sanitizer build reports any leak of these cases at exit.
TEST_F(ObjetInterfacable, UneCreationQuiEchoueNeLaisseRien) {
  EXPECT_THROW(Nouveau<TEchecCreation>(TEchecCreation::DansLeConstructeur), std::runtime_error);
  // No "parent" entry: the child was released as a member of a half-built object.
  EXPECT_EQ(FJournal, std::vector<std::string>{"enfant"});
  FJournal.clear();
  EXPECT_THROW(Nouveau<TEchecCreation>(TEchecCreation::DansAfterConstruction), std::runtime_error);
  // The destructor body runs before the members are destroyed, so the parent is written first.
  EXPECT_EQ(FJournal, (std::vector<std::string>{"parent", "enfant"}));
  FJournal.clear();
  EXPECT_THROW(CreerNonCompte<TEchecCreation>(TEchecCreation::DansAfterConstruction),
               std::runtime_error);
  EXPECT_EQ(FJournal, (std::vector<std::string>{"parent", "enfant"}));
}

TEST_F(ObjetInterfacable, NouveauCompteLObjetQuoiQueDemandeSonConstructeur) {
  {
    // ALiberer is false, yet the last release frees the object without a call to Liberer: Nouveau
    // overrides what the constructor asked for.
    IPtr<TEssai> r = Nouveau<TEssai>(false, "compte");
    EXPECT_TRUE(r->EstConstruit());
    EXPECT_TRUE(r->EstReferenceUnique());
    IPtr<IEssai> i = r;
    EXPECT_EQ(i->Valeur(), 7);
  }
  EXPECT_EQ(FJournal, std::vector<std::string>{"compte"});
  // A constructor that takes and drops a reference to itself.
  IPtr<IEssai> r = Nouveau<TEssai>(true, "auto", true);
  // Still a single entry, that of the first object: the second survived its own constructor and is
  // held by r.
  EXPECT_TRUE(FJournal.size() == 1u);
}

TEST_F(ObjetInterfacable, DeuxThreadsPartagentUnObjetDetruitUneFois) {
  constexpr int KTours = 1'000'000;
  IPtr<IEssai> LPartage = Nouveau<TEssai>(true, "partage");
  auto LTravail = [](IPtr<IEssai> ASource) {
    for (int i = 0; i < KTours; ++i) {
      IPtr<IEssai> LCopie = ASource;
      // The move hands the reference over, so each turn should add one and release one; a single
      // lost update would show in the final count.
      IPtr<IEssai> LDeplacee = std::move(LCopie);
    }
  };
  std::thread a(LTravail, LPartage), b(LTravail, LPartage);
  a.join();
  b.join();
  EXPECT_TRUE(FJournal.empty());
  // Both threads and their copies are gone after the joins, so LPartage must hold the one
  // remaining reference.
  EXPECT_TRUE(dynamic_cast<TEssai*>(LPartage.get())->EstReferenceUnique());
  LPartage.reset();
  EXPECT_EQ(FJournal, std::vector<std::string>{"partage"});
}

TEST_F(ObjetInterfacable, EgaliteDUnObjetVuParDeuxInterfaces) {
  class TDouble : public TObjetInterfacable, public virtual IEssai, public virtual IAutre {
   public:
    TS_CLASSE(TDouble, TObjetInterfacable)
    TS_INTERFACES(IEssai, IAutre)
    TDouble() : TObjetInterfacable(true) {}
    int Valeur() override { return 1; }
    int Autre() override { return 2; }
  };
  IPtr<IEssai> a = Nouveau<TDouble>();
  IPtr<IAutre> b = As<IAutre>(a);
  ASSERT_NE(static_cast<void*>(a.get()), static_cast<void*>(b.get()));  // two sub-objects
  // Equality compares the objects behind the interfaces, not the addresses, which were just shown
  // to differ.
  EXPECT_TRUE(a == b);
  EXPECT_TRUE(b == a);
  IPtr<IAutre> c = Nouveau<TDouble>();
  EXPECT_FALSE(a == c);
  // A null reference equals another null one, whatever the interfaces, and differs from any
  // object.
  EXPECT_FALSE(IPtr<IEssai>() == b);
  EXPECT_TRUE(IPtr<IEssai>() == IPtr<IAutre>());
}

TEST(Classe, NomsOriginauxEtHeritage) {
  // The class descriptor keeps the case of the declaration.
  EXPECT_EQ(UString(TEssai::ClasseStatique().Nom), u"TEssai");
  EXPECT_TRUE(TExtensible::ClasseStatique().HeriteDe(TObjetInterfacable::ClasseStatique()));
  EXPECT_FALSE(TObjetInterfacable::ClasseStatique().HeriteDe(TExtensible::ClasseStatique()));
}

}  // namespace
}  // namespace tessaron
