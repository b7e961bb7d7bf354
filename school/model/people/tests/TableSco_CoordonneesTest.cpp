// The civilities, departments, countries, towns and addresses tables: their
// unique keys and lookups, and the department an address falls in.
#include <gtest/gtest.h>

#include <initializer_list>

#include "database/BaseXi.h"
#include "school/model/people/TableSco_Civilite.h"
#include "school/model/people/TableSco_Coordonnees.h"
#include "school/model/structure/TableSco_Departement.h"
#include "school/model/structure/TableSco_Pays.h"
#include "school/model/structure/TableSco_Ville.h"

namespace tessaron {

namespace table_sco_coordonnees_test {

class TBaseLieuxEssai : public TBaseXi {
 public:
  TS_CLASSE(TBaseLieuxEssai, TBaseXi)
  TBaseLieuxEssai() : TBaseXi(0) {}
  void CreerTables() override {
    Civilites = CreerNonCompte<TXiCivilite>();
    Departements = CreerNonCompte<TXiDepartement>();
    Pays = CreerNonCompte<TXiPays>();
    Villes = CreerNonCompte<TXiVille>(Departements);
    Coordonnees = CreerNonCompte<TXiCoordonnees>(nullptr, Departements, Pays, Villes);
    for (TXiClientServeur_* t :
         std::initializer_list<TXiClientServeur_*>{Civilites, Departements, Pays, Villes, Coordonnees})
      AjouterTable(t);
  }
  TXiCivilite* Civilites = nullptr;
  TXiDepartement* Departements = nullptr;
  TXiPays* Pays = nullptr;
  TXiVille* Villes = nullptr;
  TXiCoordonnees* Coordonnees = nullptr;

 protected:
  ~TBaseLieuxEssai() override = default;
};

class CoordonneesTest : public ::testing::Test {
 protected:
  TBaseLieuxEssai* Base = CreerNonCompte<TBaseLieuxEssai>();
  ~CoordonneesTest() override { Base->Detruire(); }

  uint32_t Civilite(TypeOrigineCreationCivilite AOrigine, UStringView ANom) {
    TypeCivilite r;
    Base->Civilites->InitialiserArticle(&r);
    r.OrigineCreation = AOrigine;
    r.Nom = UString(ANom);
    return Base->Civilites->CreerArticle(r);
  }
  uint32_t Departement(UStringView ACode) {
    TypeDepartement r;
    r.Code = UString(ACode);
    return Base->Departements->CreerArticle(r);
  }
  uint32_t Ville(UStringView ALibelle, uint32_t ADepartement) {
    TypeVille r;
    r.Libelle = UString(ALibelle);
    r.NumeroDepartement = ADepartement;
    return Base->Villes->CreerArticle(r);
  }
  uint32_t Pays(UStringView ANom, UStringView ANationalite, UStringView ACode = u"") {
    TypePays r;
    r.Nom = UString(ANom);
    r.Nationalite = UString(ANationalite);
    r.Code = UString(ACode);
    return Base->Pays->CreerArticle(r);
  }
  uint32_t Adresse(uint32_t AVille, uint32_t ADepartement) {
    TypeCoordonnees r;
    Base->Coordonnees->InitialiserArticle(&r);
    r.NumeroVille = AVille;
    r.NumeroDepartement = ADepartement;
    return Base->Coordonnees->CreerArticle(r);
  }
};

TEST_F(CoordonneesTest, CivilitiesByNameAndPredefinedOrigin) {
  const uint32_t m = Civilite(OCC_Pre_Monsieur, u"M.");
  Civilite(OCC_Utilisateur, u"Dr");
  Civilite(OCC_Utilisateur, u"Pr");  // user civilities share the origin
  EXPECT_EQ(Base->Civilites->TrouverParOrigine(OCC_Pre_Monsieur), m);
  EXPECT_EQ(Base->Civilites->TrouverParOrigine(OCC_Pre_Madame), 0u);
  EXPECT_EQ(Base->Civilites->TrouverParOrigine(OCC_Utilisateur), 0u);
  EXPECT_EQ(Base->Civilites->TrouverParNom(u"M."), m);
  EXPECT_THROW(Civilite(OCC_Pre_Monsieur, u"Monsieur"), EExceptionCreationImpossible);
  EXPECT_THROW(Civilite(OCC_Utilisateur, u"M."), EExceptionCreationImpossible);
}

TEST_F(CoordonneesTest, UniqueKeysOfPlaces) {
  const uint32_t d75 = Departement(u"075");
  const uint32_t d13 = Departement(u"013");
  EXPECT_THROW(Departement(u"075"), EExceptionCreationImpossible);
  EXPECT_EQ(Base->Departements->TrouverParCode(u"013"), d13);
  EXPECT_EQ(Base->Departements->GetCode(d75), u"075");

  // Towns of one name lie in different departments.
  const uint32_t a = Ville(u"SAINT-DENIS", d75);
  const uint32_t b = Ville(u"SAINT-DENIS", d13);
  EXPECT_THROW(Ville(u"SAINT-DENIS", d13), EExceptionCreationImpossible);
  EXPECT_EQ(Base->Villes->TrouverParLibelleEtDepartement(u"SAINT-DENIS", d13), b);
  EXPECT_EQ(Base->Villes->ListerParDepartement(d75), (std::vector<uint32_t>{a}));
  EXPECT_EQ(Base->Villes->GetLibelle(a), u"SAINT-DENIS");
  EXPECT_TRUE(Base->Villes->GetLibelle(b + 100).empty());
  EXPECT_THROW(Ville(u"NULLE PART", d13 + 100), EExceptionReferencementInvalide);

  // Countries: the code may repeat, the nationality may not, empty included.
  Pays(u"FRANCE", u"FRANCAISE", u"FR");
  const uint32_t x = Pays(u"REUNION", u"", u"FR");
  EXPECT_THROW(Pays(u"MAYOTTE", u""), EExceptionCreationImpossible);
  EXPECT_EQ(Base->Pays->GetNom(x), u"REUNION");
}

TEST_F(CoordonneesTest, DepartmentOfAnAddress) {
  const uint32_t d75 = Departement(u"075");
  const uint32_t d13 = Departement(u"013");
  const uint32_t paris = Ville(u"PARIS", d75);
  EXPECT_EQ(Base->Coordonnees->GetNumeroDepartement(Adresse(paris, 0)), d75);
  EXPECT_EQ(Base->Coordonnees->GetNumeroDepartement(Adresse(paris, d13)), d13);
  EXPECT_EQ(Base->Coordonnees->GetNumeroDepartement(Adresse(0, 0)), 0u);
  EXPECT_THROW(Base->Coordonnees->GetNumeroDepartement(999), EExceptionArticleInexistant);
  EXPECT_EQ(Base->Coordonnees->ListerParDepartement(d13).size(), 1u);

  // A new address allows paper mail only.
  TypeCoordonnees r;
  Base->Coordonnees->InitialiserArticle(&r);
  EXPECT_TRUE(r.CourrierPapierAutorise);
  EXPECT_FALSE(r.SMSAutorise || r.EmailAutorise || r.AdressePrivee);
}

}  // namespace table_sco_coordonnees_test

}  // namespace tessaron
