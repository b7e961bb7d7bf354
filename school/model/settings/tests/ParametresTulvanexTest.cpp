// Deleted records kept in shadow tables, the ident counters of the base of
// origin (layout, round trip, hostile streams) and the set that holds both.
#include <gtest/gtest.h>

#include <vector>

#include "foundation/noyau/Exceptions.h"
#include "foundation/noyau/Flux.h"
#include "foundation/serialisation/BinaryFormatter.h"
#include "school/model/settings/ParametresTulvanex.h"

namespace tessaron {

namespace parametres_tulvanex_test {

// Exercises two stores and the set that holds them: copies of deleted rows, grouped by source
// table, and counters of identifiers kept by table name. Small tables defined here supply the
// rows; a row must be copied while it still exists, then deleted from its table. The counters go
// through a binary formatter over a memory stream, both to fix their layout byte by byte and to
// feed them damaged streams. The last test checks that the set writes nothing for either store and
// that its defaults empty both.
struct TypeEleveTulvanex {
  uint32_t Ident = 0;
  UString Nom;
};
TS_DECRIRE_RECORD(TypeEleveTulvanex, (Ident, Nom))

class TXiElevesTulvanex : public TXiClientServeur<TypeEleveTulvanex> {
 public:
  TS_CLASSE(TXiElevesTulvanex, TXiClientServeur<TypeEleveTulvanex>)
  TXiElevesTulvanex() { FIndexNom = DeclarerIndex(true, {u"Nom"}); }
  // An index on the name in the source table. The test of equal names below shows that the shadow
  // table does not take it over.
  TIndexComparaison_* FIndexNom;
};

// A second table type, so a test can have a table for which no row has been kept yet.
class TXiProfsTulvanex : public TXiClientServeur<TypeEleveTulvanex> {
 public:
  TS_CLASSE(TXiProfsTulvanex, TXiClientServeur<TypeEleveTulvanex>)
};

// Returns the number of the new row, which the tests pass on to copy or delete it. The Ident is
// left at 0 for the table to assign.
uint32_t EleveTulvanex(TXiClientServeur_& ATable, const char16_t* ANom) {
  TypeEleveTulvanex r;
  r.Nom = ANom;
  return ATable.CreerArticle(&r);
}

// The (Ident, name) of every row, in creation order.
std::vector<std::pair<uint32_t, UString>> LignesTulvanex(const TXiClientServeur_& ATable) {
  std::vector<std::pair<uint32_t, UString>> r;
  // Row numbers start at 1 and may have gaps, which give null and are skipped. The loop ends once
  // NbArticles rows are found; the bound of 1000 stops it if the count and the rows disagree.
  for (uint32_t n = 1; r.size() < static_cast<size_t>(ATable.NbArticles()) && n < 1000; ++n)
    if (const auto* e = static_cast<const TypeEleveTulvanex*>(ATable.Enregistrement(n)))
      r.emplace_back(e->Ident, e->Nom);
  return r;
}

std::vector<uint8_t> EcrireCompteurs(TCompteurIdentBaseDOrigine& ACompteurs) {
  // Declared before the formatter that points to it, so it is destroyed after it.
  TMemoryStream flux;
  auto f = Nouveau<TBinaryFormatter>(ENC_UTF8, false, &flux);
  ACompteurs.Serialiser(f.get(), nullptr);
  return flux.Octets();
}

void LireCompteurs(TCompteurIdentBaseDOrigine& ACompteurs, const std::vector<uint8_t>& AOctets) {
  TMemoryStream flux(AOctets);
  auto f = Nouveau<TBinaryFormatter>(ENC_UTF8, false, &flux);
  ACompteurs.Deserialiser(f.get(), nullptr);
}

std::vector<std::pair<UString, uint32_t>> PairesCompteurs(TCompteurIdentBaseDOrigine& ACompteurs) {
  std::vector<std::pair<UString, uint32_t>> r;
  // The walk needs a non-const association, while Compteurs gives a const one; the contents are
  // not changed here.
  auto& a = const_cast<TAssociationStringCardinal&>(ACompteurs.Compteurs());
  UString k;
  uint32_t v = 0;
  // Each call fills k and v and returns false when there is no pair left, so an empty association
  // gives an empty list.
  for (bool b = a.PremiereAssociation(k, v); b; b = a.AssociationSuivante(k, v))
    r.emplace_back(k, v);
  return r;
}

}  // namespace parametres_tulvanex_test

using namespace parametres_tulvanex_test;

TEST(ArticlesSupprimes, CopiesDansLaTableFantome) {
  TPossede<TXiElevesTulvanex> LEleves(CreerNonCompte<TXiElevesTulvanex>());
  TPossede<TXiProfsTulvanex> LProfs(CreerNonCompte<TXiProfsTulvanex>());
  const uint32_t a = EleveTulvanex(*LEleves, u"Ana");
  EleveTulvanex(*LEleves, u"Bob");
  const uint32_t c = EleveTulvanex(*LEleves, u"Cléo");
  TArticlesSupprimes s;
  EXPECT_EQ(s.GetArticles(LEleves.get()), nullptr);

  // Two deletions of one table: one shadow table, two copies with their Ident.
  s.AjouterArticleSupprime(LEleves.get(), a);
  LEleves->Supprimer(a);
  s.AjouterArticleSupprime(LEleves.get(), c);
  LEleves->Supprimer(c);
  EXPECT_EQ(s.NombreTables(), 1u);
  TXiClientServeur_* LOmbre = s.GetArticles(LEleves.get());
  ASSERT_NE(LOmbre, nullptr);
  // The shadow table bears the class name of its source, the name by which a copy is later
  // removed.
  EXPECT_EQ(UString(LOmbre->ClassName()), u"TXiElevesTulvanex");
  // Bob was never passed on, so he is absent, and the copies keep the Idents 1 and 3 instead of
  // being numbered again.
  EXPECT_EQ(LignesTulvanex(*LOmbre),
            (std::vector<std::pair<uint32_t, UString>>{{1, u"Ana"}, {3, u"Cléo"}}));
  // Only the Ident index: two copies of the same name are kept.
  const uint32_t d = EleveTulvanex(*LEleves, u"Ana");
  s.AjouterArticleSupprime(LEleves.get(), d);
  EXPECT_EQ(LOmbre->NbArticles(), 3);

  // A number that is no row: the shadow table exists, empty.
  s.AjouterArticleSupprime(LProfs.get(), 42);
  ASSERT_NE(s.GetArticles(LProfs.get()), nullptr);
  EXPECT_EQ(s.GetArticles(LProfs.get())->NbArticles(), 0);

  // Removed by Ident, under the table's name.
  s.EnleverArticleSupprime(u"TXiElevesTulvanex", 3);
  EXPECT_EQ(LOmbre->NbArticles(), 2);
  // The lookup gives 0 when no row has this Ident.
  EXPECT_EQ(LOmbre->GetNumeroParIdent(3), 0u);
  // In a known table, an Ident already removed or equal to 0 is an error; a name without a shadow
  // table is silently ignored, as shown below.
  EXPECT_THROW(s.EnleverArticleSupprime(u"TXiElevesTulvanex", 3), EExceptionArticleInexistant);
  EXPECT_THROW(s.EnleverArticleSupprime(u"TXiElevesTulvanex", 0), EExceptionArticleInexistant);
  EXPECT_EQ(LOmbre->NbArticles(), 2);
  // A table without deletions: nothing to remove.
  s.EnleverArticleSupprime(u"TXiAbsente", 1);

  s.Vider();
  EXPECT_EQ(s.GetArticles(LEleves.get()), nullptr);
  EXPECT_EQ(s.NombreTables(), 0u);
}

TEST(CompteurIdentBaseDOrigine, FormeStockeeEtRelecture) {
  auto c = Nouveau<TCompteurIdentBaseDOrigine>(true);
  EXPECT_EQ(c->GetCompteurIdent(u"TXiEleves"), 0u);
  // Empties the counters and returns the association itself, ready to be filled.
  auto& a = c->ViderCompteurs();
  // Added in reverse order, so the expected bytes prove that the names are written sorted.
  a.SetValeur(u"b", 7);
  a.SetValeur(u"a", 0x01020304);
  // Version byte, count, then the names in order with their counters.
  const std::vector<uint8_t> LAttendu = {0, 2, 0, 0, 0, 1, 0,   0, 0, 'a', 4, 3,
                                         2, 1, 1, 0, 0, 0, 'b', 7, 0, 0,   0};
  EXPECT_EQ(EcrireCompteurs(*c), LAttendu);

  struct TCas {
    const char* Nom;
    std::vector<std::pair<UString, uint32_t>> Paires;
  };
  // The pairs are listed in the order the association gives them back, since the lists are
  // compared as they stand; "Élèves" comes after the plain letters. 0xFFFFFFFF is the largest
  // counter that fits.
  const TCas LCas[] = {
      {"vide", {}},
      {"un", {{u"TXiProfesseurs", 12}}},
      {"plusieurs",
       {{u"TXiClasses", 1}, {u"TXiCours", 0xFFFFFFFF}, {u"TXiSalles", 3}, {u"Élèves", 9}}},
  };
  for (const auto& k : LCas) {
    SCOPED_TRACE(k.Nom);
    auto e = Nouveau<TCompteurIdentBaseDOrigine>(true);
    auto& x = e->ViderCompteurs();
    for (const auto& [n, v] : k.Paires) x.SetValeur(n, v);
    // Read into an object that held other counters: only those read remain.
    auto r = Nouveau<TCompteurIdentBaseDOrigine>(true);
    r->ViderCompteurs().SetValeur(u"TXiAncienne", 5);
    LireCompteurs(*r, EcrireCompteurs(*e));
    EXPECT_EQ(PairesCompteurs(*r), k.Paires);
    EXPECT_EQ(r->GetCompteurIdent(u"TXiAncienne"), 0u);
    for (const auto& [n, v] : k.Paires) EXPECT_EQ(r->GetCompteurIdent(n), v);
  }
}

TEST(CompteurIdentBaseDOrigine, FluxHostilesRefuses) {
  struct TCas {
    const char* Nom;
    std::vector<uint8_t> Octets;
  };
  // The counts are -1 and 2147483647 in the third and fourth cases, so a count must be checked
  // before it is used to reserve or loop. The fifth announces two pairs and holds one; the last
  // announces a name of 65535 bytes with 4 left.
  const TCas LCas[] = {
      {"vide", {}},
      {"sans nombre", {0}},
      {"nombre négatif", {0, 0xFF, 0xFF, 0xFF, 0xFF}},
      {"nombre immense", {0, 0xFF, 0xFF, 0xFF, 0x7F}},
      {"plus de paires que d'octets", {0, 2, 0, 0, 0, 1, 0, 0, 0, 'a', 4, 3, 2, 1}},
      {"compteur coupé", {0, 1, 0, 0, 0, 1, 0, 0, 0, 'a', 4, 3, 2}},
      {"nom plus long que le flux", {0, 1, 0, 0, 0, 0xFF, 0xFF, 0, 0, 'a', 4, 3, 2}},
  };
  for (const auto& k : LCas) {
    SCOPED_TRACE(k.Nom);
    auto c = Nouveau<TCompteurIdentBaseDOrigine>(true);
    c->ViderCompteurs().SetValeur(u"TXiGarde", 8);
    EXPECT_THROW(LireCompteurs(*c, k.Octets), Exception);
    // The old counter is still there and alone: pairs read before the error, such as "a" in the
    // fifth case, must not be kept.
    EXPECT_EQ(PairesCompteurs(*c), (std::vector<std::pair<UString, uint32_t>>{{u"TXiGarde", 8}}));
  }
}

TEST(ParametresTulvanex, SansParametreEtVideALInitialisation) {
  TPossede<TXiElevesTulvanex> LEleves(CreerNonCompte<TXiElevesTulvanex>());
  auto p = Nouveau<TParametresTulvanex>(true);
  // Both stores are filled first, so the checks after the defaults can't pass on an empty set.
  p->GetCompteurs().ViderCompteurs().SetValeur(u"TXiEleves", 4);
  p->GetArticlesSupprimes().AjouterArticleSupprime(LEleves.get(), EleveTulvanex(*LEleves, u"Ana"));
  // No parameter: no body, a replay does nothing.
  TMemoryStream flux;
  auto f = Nouveau<TBinaryFormatter>(ENC_UTF8, false, &flux);
  p->Serialiser(f.get(), nullptr);
  EXPECT_EQ(flux.GetSize(), 0);
  p->RestaurerParametre(0, TDictionnaireParametres());
  // The replay with an empty dictionary has neither failed nor touched the counters.
  EXPECT_EQ(p->GetCompteurs().GetCompteurIdent(u"TXiEleves"), 4u);

  p->InitialiserValeursParDefaut();
  EXPECT_EQ(p->GetCompteurs().GetCompteurIdent(u"TXiEleves"), 0u);
  EXPECT_EQ(p->GetArticlesSupprimes().GetArticles(LEleves.get()), nullptr);
}

}  // namespace tessaron
