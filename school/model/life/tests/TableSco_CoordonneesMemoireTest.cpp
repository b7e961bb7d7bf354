// The kept addresses of the national import data: one Ident on two rows,
// the cleared record as default, the lists by country and town, and the
// references to the place tables.
#include <gtest/gtest.h>

#include <initializer_list>

#include "database/BaseXi.h"
#include "school/model/life/TableSco_CoordonneesMemoire.h"
#include "school/model/structure/TableSco_Pays.h"
#include "school/model/structure/TableSco_Ville.h"

namespace tessaron {

namespace table_sco_coordonnees_memoire_test {

// Builds a base of four tables and checks how address rows behave in it. The address table
// receives the department, country and town tables when it is made, so every address can be
// checked against them. The fixture makes a base for each test, and its helper stores addresses
// that differ only in those three references. The tests then read the rows back through the lists,
// or expect an exception when a number names no row.
class TBaseCoordonneesMemoireEssai : public TBaseXi {
 public:
  TS_CLASSE(TBaseCoordonneesMemoireEssai, TBaseXi)
  TBaseCoordonneesMemoireEssai() : TBaseXi(0) {}
  void CreerTables() override {
    // The order matters: the towns take the departments' table and the addresses take all three,
    // so each pointer must be set before it is passed on.
    Departements = CreerNonCompte<TXiDepartement>();
    Pays = CreerNonCompte<TXiPays>();
    Villes = CreerNonCompte<TXiVille>(Departements);
    Coordonnees = CreerNonCompte<TXiCoordonneesMemoire>(Departements, Pays, Villes);
    for (TXiClientServeur_* t :
         std::initializer_list<TXiClientServeur_*>{Departements, Pays, Villes, Coordonnees})
      AjouterTable(t);
  }
  TXiDepartement* Departements = nullptr;
  TXiPays* Pays = nullptr;
  TXiVille* Villes = nullptr;
  TXiCoordonneesMemoire* Coordonnees = nullptr;

 protected:
  ~TBaseCoordonneesMemoireEssai() override = default;
};

class CoordonneesMemoireTest : public ::testing::Test {
 protected:
  TBaseCoordonneesMemoireEssai* Base = CreerNonCompte<TBaseCoordonneesMemoireEssai>();
  ~CoordonneesMemoireTest() override { Base->Detruire(); }

  uint32_t Adresse(uint32_t AVille, uint32_t APays, uint32_t ADepartement = 0) {
    TypeCoordonnees r;
    // Clearing comes first, since it would wipe the three numbers set below.
    Base->Coordonnees->InitialiserArticle(&r);
    r.NumeroVille = AVille;
    r.NumeroPays = APays;
    r.NumeroDepartement = ADepartement;
    return Base->Coordonnees->CreerArticle(r);
  }
};

TEST_F(CoordonneesMemoireTest, DeuxAdressesDUnMemeIdent) {
  const uint32_t a = Adresse(0, 0);
  // A copy kept under the Ident of the first, as a reading does.
  TypeCoordonnees r = Base->Coordonnees->Article(a);
  r.Adresse1 = u"copie";
  // DoCreer stores the record with the Ident it already carries, so b is a new row number with a's
  // Ident.
  const uint32_t b = Base->Coordonnees->DoCreer(&r);
  ASSERT_NE(b, 0u);
  EXPECT_EQ(Base->Coordonnees->Article(b).Ident, Base->Coordonnees->Article(a).Ident);
  EXPECT_EQ(Base->Coordonnees->NbArticles(), 2);
  // The cleared record: no paper mail, unlike the base's addresses.
  TypeCoordonnees n;
  Base->Coordonnees->InitialiserArticle(&n);
  EXPECT_FALSE(n.CourrierPapierAutorise);
}

TEST_F(CoordonneesMemoireTest, ListesParPaysEtVilleEtReferences) {
  TypeDepartement d;
  d.Code = u"075";
  const uint32_t d75 = Base->Departements->CreerArticle(d);
  TypeVille v;
  v.Libelle = u"PARIS";
  v.NumeroDepartement = d75;
  const uint32_t paris = Base->Villes->CreerArticle(v);
  TypePays p;
  p.Nom = u"FRANCE";
  p.Nationalite = u"FRANCAISE";
  const uint32_t fr = Base->Pays->CreerArticle(p);
  const uint32_t a = Adresse(paris, fr);
  const uint32_t b = Adresse(0, fr, d75);
  const uint32_t c = Adresse(paris, 0);
  EXPECT_EQ(Base->Coordonnees->ListerParPays(fr), (std::vector<uint32_t>{a, b}));
  EXPECT_EQ(Base->Coordonnees->ListerParVille(paris), (std::vector<uint32_t>{a, c}));
  // Zero lists the addresses without a town, here b alone.
  EXPECT_EQ(Base->Coordonnees->ListerParVille(0), (std::vector<uint32_t>{b}));
  EXPECT_TRUE(Base->Villes->EstReference(paris));
  EXPECT_TRUE(Base->Departements->EstReference(d75));
  // Each table holds one row, so the number after it names nothing; the other references stay at
  // zero, which is accepted.
  EXPECT_THROW(Adresse(paris + 1, 0), EExceptionReferencementInvalide);
  EXPECT_THROW(Adresse(0, fr + 1), EExceptionReferencementInvalide);
  EXPECT_THROW(Adresse(0, 0, d75 + 1), EExceptionReferencementInvalide);
}

}  // namespace table_sco_coordonnees_memoire_test

}  // namespace tessaron
