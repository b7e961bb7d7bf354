// Named streams and their collection: keys of ASCII case only, order of
// addition, ownership of the stream.
#include <gtest/gtest.h>

#include "school/exchange/FluxImportExport.h"

namespace tessaron {
namespace {

// A stream that says when it is freed.
class TFluxTemoin : public TMemoryStream {
 public:
  // The flag is kept by reference and written in the destructor, so it must be declared before the
  // stream and outlive it.
  explicit TFluxTemoin(bool& ALibere) : FLibere(ALibere) {}
  ~TFluxTemoin() override { FLibere = true; }

 private:
  bool& FLibere;
};

// Gives a named entry with an empty stream that it owns (the true), so tests on names have nothing
// to free.
IPtr<IFluxImportExport> Flux(const UString& ANom) {
  return Nouveau<TFluxImportExport>(ANom, new TMemoryStream, true, 0.0, UString());
}

TEST(CollectionFluxImportExport, ClesSansCasseAscii) {
  auto c = Nouveau<TCollectionFluxImportExport>();
  EXPECT_TRUE(c->Ajouter(Flux(u"KIV_MATIERE.DBF")));
  // The same letters in another case are a duplicate: the addition returns false and the first
  // entry stays, as the count of 3 and the name found below confirm.
  EXPECT_FALSE(c->Ajouter(Flux(u"kiv_matiere.dbf")));
  EXPECT_TRUE(c->Ajouter(Flux(u"É.XML")));
  EXPECT_TRUE(c->Ajouter(Flux(u"é.XML")));  // accented capitals are other names
  EXPECT_EQ(c->GetNombre(), 3);
  EXPECT_TRUE(c->Contient(u"Kiv_Matiere.DBF"));
  // The search ignores case, but the entry keeps the spelling under which it was added.
  EXPECT_EQ(c->Chercher(u"kiv_MATIERE.dbf")->GetNom(), u"KIV_MATIERE.DBF");
  EXPECT_FALSE(c->Chercher(u"é.xml") == c->Chercher(u"É.xml"));
  EXPECT_EQ(c->Chercher(u"absent"), nullptr);
  // A null entry is refused with false, like a duplicate.
  EXPECT_FALSE(c->Ajouter(nullptr));
}

TEST(CollectionFluxImportExport, OrdreDAjoutEtPositions) {
  auto c = Nouveau<TCollectionFluxImportExport>();
  for (const char16_t* n : {u"C", u"A", u"B"}) c->Ajouter(Flux(n));
  std::vector<UString> LNoms;
  auto e = c->GetEnumerator();
  while (e.MoveNext()) LNoms.push_back(e.Current()->GetNom());
  EXPECT_EQ(LNoms, (std::vector<UString>{u"C", u"A", u"B"}));
  EXPECT_EQ(c->GetFlux(1)->GetNom(), u"A");
  // Positions run from 0 to 2 here; one outside that range gives null instead of raising.
  EXPECT_EQ(c->GetFlux(3), nullptr);
  EXPECT_EQ(c->GetFlux(-1), nullptr);
}

TEST(FluxImportExport, ProprieteDuFlux) {
  bool LLibere = false;
  // A local object, so the entry is given false for ownership: freeing it from the collection
  // would destroy it twice.
  TFluxTemoin LAMoi(LLibere);
  {
    auto c = Nouveau<TCollectionFluxImportExport>();
    c->Ajouter(Nouveau<TFluxImportExport>(u"a", &LAMoi, false, 46000.5, u"d"));
    EXPECT_EQ(c->GetFlux(0)->GetStream(), &LAMoi);
    EXPECT_EQ(c->GetFlux(0)->GetDate(), 46000.5);
    EXPECT_EQ(c->GetFlux(0)->GetDescription(), u"d");
  }
  EXPECT_FALSE(LLibere);  // not owned: it survives the collection
  bool LLibere2 = false;
  { auto f = Nouveau<TFluxImportExport>(u"b", new TFluxTemoin(LLibere2), true, 0.0, UString()); }
  EXPECT_TRUE(LLibere2);
}

}  // namespace
}  // namespace tessaron
