#include <gtest/gtest.h>

#include "foundation/noyau/Exceptions.h"
#include "school/forms/core/StructureTable.h"
#include "valeurs/Domaine.h"

namespace tessaron {
namespace structure_table {

TEST(StructureChampChaine, RenduSelonLeDialecte) {
  struct TCas {
    TypeFormatSpecifiqueSQL Format;
    const char16_t* Valeur;
    const char16_t* Rendu;
  } LCas[] = {
      {FSSQL_MySQL, u"a\\b'c", u"'a\\\\b''c'"},  {FSSQL_Oracle, u"a\\b'c", u"'a\\b''c'"},
      {FSSQL_Aucun, u"a\\b'c", u"'a\\b''c'"},    {FSSQL_Oracle, u"l1\r\nl2", u"'l1\\nl2'"},
      {FSSQL_MySQL, u"l1\r\nl2", u"'l1\r\nl2'"}, {FSSQL_Aucun, u"", u"''"},
  };
  for (const auto& c : LCas) {
    TStructureTable t(c.Format);
    TStructureChamp* f = t.AjouterChamp(std::make_unique<TStructureChampChaine>(u"NOM", 20));
    f->SetValeur(UString(c.Valeur));
    EXPECT_EQ(f->GetValeur(), c.Rendu) << VersUtf8(c.Valeur) << " " << int(c.Format);
  }
}

TEST(StructureChampChaine, GardeLesPremiersCaracteresSansCouperUnePaire) {
  TStructureChampChaine f(u"CHEMIN", 255, true);
  f.SetValeur(UString(300, u'x'));
  EXPECT_EQ(f.GetValeur(), u"'" + UString(255, u'x') + u"'");
  EXPECT_EQ(f.GetDeclaration(), u"VARCHAR (255) NOT NULL");
  TStructureChampChaine g(u"C", 3);
  g.SetValeur(u"ab\U0001F600");  // a, b, then a surrogate pair
  EXPECT_EQ(g.GetValeur(), u"'ab'");
  EXPECT_EQ(g.GetDeclaration(), u"VARCHAR (3)");
}

TEST(StructureChampNombre, DeclarationsEtValeurs) {
  struct TCas {
    TypeFormatSpecifiqueSQL Format;
    bool NullInterdit;
    const char16_t* Cardinal;
    const char16_t* Integer;
  } LCas[] = {
      {FSSQL_MySQL, true, u"INTEGER UNSIGNED NOT NULL", u"INTEGER NOT NULL"},
      {FSSQL_Oracle, true, u"INTEGER NOT NULL", u"INTEGER NOT NULL"},
      {FSSQL_Aucun, false, u"INTEGER", u"INTEGER"},
      {FSSQL_MySQL, false, u"INTEGER UNSIGNED", u"INTEGER"},
  };
  for (const auto& c : LCas) {
    TStructureTable t(c.Format);
    t.AjouterChamp(std::make_unique<TStructureChampCardinal>(u"C", c.NullInterdit));
    t.AjouterChamp(std::make_unique<TStructureChampInteger>(u"I", c.NullInterdit));
    EXPECT_EQ(t.GetChamp(0)->GetDeclaration(), c.Cardinal);
    EXPECT_EQ(t.GetChamp(1)->GetDeclaration(), c.Integer);
  }
  TStructureChampCardinal LCardinal(u"C");
  LCardinal.SetValeur(4294967295u);
  EXPECT_EQ(LCardinal.GetValeur(), u"4294967295");
  TStructureChampInteger LInteger(u"I");
  LInteger.SetValeur(int32_t{-7});
  EXPECT_EQ(LInteger.GetValeur(), u"-7");
}

// A value of a kind the column does not take is ignored.
TEST(StructureChamp, ValeurDUnAutreGenreIgnoree) {
  TStructureChampCardinal c(u"C");
  c.SetValeur(12u);
  c.SetValeur(TDateTime(45000.5));
  c.SetValeur(UString(u"99"));
  c.SetValeur(int32_t{-1});
  c.SetValeur(true);
  c.SetValeur(TypeDomaine());
  c.SetValeur(std::vector<int32_t>{1, 2});
  EXPECT_EQ(c.GetValeur(), u"12");
  TStructureChampChaine s(u"S", 10);
  s.SetValeur(5u);
  EXPECT_EQ(s.GetValeur(), u"''");
}

TEST(StructureTable, ChampsIndexClePrimaireEtLignes) {
  TStructureTable t(FSSQL_MySQL);
  t.Nom = u"QTS_ESSAI";
  const TStructureChamp* LIdent =
      t.AjouterChamp(std::make_unique<TStructureChampCardinal>(u"IDENT", true));
  const TStructureChamp* LNom = t.AjouterChamp(std::make_unique<TStructureChampChaine>(u"NOM", 5));
  EXPECT_EQ(LNom->FormatSQL(), FSSQL_MySQL);
  EXPECT_THROW(t.AjouterChamp(std::make_unique<TStructureChampInteger>(u"NOM")), EInvalidOperation);
  EXPECT_EQ(t.NombreChamps(), 2);
  EXPECT_THROW(t.GetChamp(2), EListError);
  EXPECT_EQ(t.ChampParNom(u"NOM"), LNom);
  EXPECT_EQ(t.ChampParNom(u"AUTRE"), nullptr);

  t.DefinirContraintePK(std::make_unique<TStructureContraintePK>(u"PK_A", std::vector{LNom}));
  t.DefinirContraintePK(
      std::make_unique<TStructureContraintePK>(u"PK_QTS_ESSAI", std::vector{LIdent}));
  ASSERT_NE(t.ContraintePK(), nullptr);
  EXPECT_EQ(t.ContraintePK()->Nom(), u"PK_QTS_ESSAI");
  EXPECT_EQ(t.ContraintePK()->GetChamp(0), LIdent);
  t.AjouterIndex(std::make_unique<TStructureIndex>(u"IX", std::vector{LIdent, LNom}, true));
  ASSERT_EQ(t.NombreIndex(), 1);
  EXPECT_EQ(t.GetIndex(0)->NombreChamps(), 2);
  EXPECT_EQ(t.GetIndex(0)->GetChamp(1), LNom);
  EXPECT_THROW(t.GetIndex(0)->GetChamp(2), EListError);
  EXPECT_THROW(t.GetIndex(0)->GetChamp(-1), EListError);

  // Two rows hold their own values, in the table's dialect.
  TStructureLigne l1(t), l2(t);
  ASSERT_NE(l1.GetChamp(u"NOM"), nullptr);
  EXPECT_EQ(l1.GetChamp(u"AUTRE"), nullptr);
  l1.GetChamp(u"NOM")->SetValeur(UString(u"a\\'bcdef"));
  l1.GetChamp(u"IDENT")->SetValeur(3u);
  l2.GetChamp(u"IDENT")->SetValeur(4u);
  EXPECT_EQ(l1.GetChamp(u"NOM")->GetValeur(), u"'a\\\\''bc'");
  EXPECT_EQ(l1.GetChamp(u"IDENT")->GetValeur(), u"3");
  EXPECT_EQ(l2.GetChamp(u"IDENT")->GetValeur(), u"4");
  EXPECT_EQ(l2.GetChamp(u"NOM")->GetValeur(), u"''");
  EXPECT_EQ(l2.GetChamp(u"IDENT")->GetDeclaration(), u"INTEGER UNSIGNED NOT NULL");
}

}  // namespace structure_table
}  // namespace tessaron
