// The civilities, departments, countries, towns, addresses, professions and
// situations tables: their unique keys and lookups, the protected
// civilities, the normal form of a department's code, the tolerant search of
// a town, and the department an address falls in.
#include <gtest/gtest.h>

#include <initializer_list>

#include "database/BaseXi.h"
#include "school/model/people/TableSco_Civilite.h"
#include "school/model/people/TableSco_Coordonnees.h"
#include "school/model/people/TableSco_RelationProfessionSituation.h"
#include "school/model/structure/TableSco_Departement.h"
#include "school/model/structure/TableSco_Pays.h"
#include "school/model/structure/TableSco_Ville.h"

namespace tessaron {

namespace table_sco_coordonnees_test {

// This base holds only the eight tables the tests need and links them to one another, so places,
// addresses and professions can be tested without the larger base of resources. CreerTables
// creates the tables, passes the referenced ones to those that depend on them and registers them
// all with the base. The fixture below owns one such base per test and ends it through Detruire.
// Its helpers each fill a row, create it and return its number, which later rows use as a
// reference. A bad reference or a repeated key comes back as an exception from CreerArticle.
class TBaseLieuxEssai : public TBaseXi {
 public:
  TS_CLASSE(TBaseLieuxEssai, TBaseXi)
  TBaseLieuxEssai() : TBaseXi(0) {}
  // Order matters here: a table receives pointers to the tables it refers to, and these members
  // start as nullptr. Creating Villes before Departements, or Relations before Professions and
  // Situations, would pass on a null pointer.
  void CreerTables() override {
    Civilites = CreerNonCompte<TXiCivilite>();
    Departements = CreerNonCompte<TXiDepartement>();
    Pays = CreerNonCompte<TXiPays>();
    Villes = CreerNonCompte<TXiVille>(Departements);
    Coordonnees = CreerNonCompte<TXiCoordonnees>(nullptr, Departements, Pays, Villes);
    Professions = CreerNonCompte<TXiProfession>();
    Situations = CreerNonCompte<TXiSituation>();
    Relations = CreerNonCompte<TXiRelationProfessionSituation>(Professions, Situations);
    // The list type is spelled out because the pointers have different types, from which the loop
    // could not deduce a common one.
    for (TXiClientServeur_* t :
         std::initializer_list<TXiClientServeur_*>{Civilites, Departements, Pays, Villes,
                                                   Coordonnees, Professions, Situations, Relations})
      AjouterTable(t);
  }
  TXiCivilite* Civilites = nullptr;
  TXiDepartement* Departements = nullptr;
  TXiPays* Pays = nullptr;
  TXiVille* Villes = nullptr;
  TXiCoordonnees* Coordonnees = nullptr;
  TXiProfession* Professions = nullptr;
  TXiSituation* Situations = nullptr;
  TXiRelationProfessionSituation* Relations = nullptr;

 protected:
  // The destructor is protected, so a base cannot be a local variable or be deleted directly by a
  // test; the fixture goes through Detruire.
  ~TBaseLieuxEssai() override = default;
};

class CoordonneesTest : public ::testing::Test {
 protected:
  // A raw pointer that the fixture owns. The helpers use the table pointers without calling
  // CreerTables themselves, so they rely on it having run by the time CreerNonCompte returns.
  TBaseLieuxEssai* Base = CreerNonCompte<TBaseLieuxEssai>();
  ~CoordonneesTest() override { Base->Detruire(); }

  // The defaults are set first and the origin and name written over them; the other way round, the
  // initialisation could undo the caller's values.
  uint32_t Civilite(TypeOrigineCreationCivilite AOrigine, UStringView ANom) {
    TypeCivilite r;
    Base->Civilites->InitialiserArticle(&r);
    r.OrigineCreation = AOrigine;
    r.Nom = UString(ANom);
    return Base->Civilites->CreerArticle(r);
  }
  // The code is stored as given, without going through NormaliserCode, so the tests pass it in its
  // normal form, such as "075".
  uint32_t Departement(UStringView ACode) {
    TypeDepartement r;
    r.Code = UString(ACode);
    return Base->Departements->CreerArticle(r);
  }
  // A department of 0 means none and is accepted; any other number must be that of an existing
  // department.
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
  // Either number may be 0, for an address without a town or without a department of its own.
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
  // Two user civilities exist, so this origin cannot lead to a single row and the answer is 0.
  EXPECT_EQ(Base->Civilites->TrouverParOrigine(OCC_Utilisateur), 0u);
  EXPECT_EQ(Base->Civilites->TrouverParNom(u"M."), m);
  // The name is new, so the refusal comes from the origin: a predefined one can be used once. The
  // next line is the reverse, a free origin with a name already taken.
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
  // An unknown town gives an empty label and not an exception, unlike the department of an unknown
  // address, which throws.
  EXPECT_TRUE(Base->Villes->GetLibelle(b + 100).empty());
  // The label is new, so only the missing department can cause the refusal.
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
  // With no department of its own, the address takes that of its town: PARIS lies in d75. In the
  // next line the address names d13 itself, and this wins over the town. With neither, the result
  // is 0.
  EXPECT_EQ(Base->Coordonnees->GetNumeroDepartement(Adresse(paris, 0)), d75);
  EXPECT_EQ(Base->Coordonnees->GetNumeroDepartement(Adresse(paris, d13)), d13);
  EXPECT_EQ(Base->Coordonnees->GetNumeroDepartement(Adresse(0, 0)), 0u);
  EXPECT_THROW(Base->Coordonnees->GetNumeroDepartement(999), EExceptionArticleInexistant);
  // Of the three addresses created above, only the second names d13.
  EXPECT_EQ(Base->Coordonnees->ListerParDepartement(d13).size(), 1u);

  // A new address allows paper mail only.
  TypeCoordonnees r;
  Base->Coordonnees->InitialiserArticle(&r);
  EXPECT_TRUE(r.CourrierPapierAutorise);
  EXPECT_FALSE(r.SMSAutorise || r.EmailAutorise || r.AdressePrivee);
}

TEST_F(CoordonneesTest, LesCivilitesProtegeesNiModifieesNiSupprimees) {
  TXiCivilite* t = Base->Civilites;
  const uint32_t m = Civilite(OCC_Pre_Monsieur, u"M.");
  const uint32_t d = Civilite(OCC_Utilisateur, u"Dr");
  // A predefined origin does not protect a row by itself; m can be modified until
  // AjouterArticleProtege is called for it.
  EXPECT_TRUE(t->PeutModifier(m));
  t->AjouterArticleProtege(m);
  EXPECT_FALSE(t->PeutModifier(m));
  EXPECT_FALSE(t->PeutSupprimer(m));
  EXPECT_TRUE(t->PeutModifier(d));
  EXPECT_TRUE(t->PeutSupprimer(d));
  // Emptying the table also forgets the protected numbers and restarts the numbering. The new row
  // gets the number m again, so a protection left over from before would wrongly cover it and the
  // last check would fail.
  t->Vider();
  EXPECT_EQ(Civilite(OCC_Pre_Monsieur, u"M."), m);
  EXPECT_TRUE(t->PeutSupprimer(m));
}

// NormaliserCode is static, so this test needs neither the fixture nor a base.
TEST(TXiDepartement, NormaliserCode) {
  // Blanks at both ends are removed and letters put in capitals, then a code made only of the
  // digits 0 to 9 is filled with zeros up to three characters: " 7 " becomes "7", then "007". A
  // sign, a letter, an inner space or a digit of another script prevents the filling, so "2a"
  // gives "2A" and "+5" stays. A longer code such as "0975" is not shortened.
  const std::pair<const char16_t*, const char16_t*> LCas[] = {
      {u"75", u"075"}, {u"1", u"001"},   {u"974", u"974"},
      {u"2a", u"2A"},  {u" 7 ", u"007"}, {u"\t07\n", u"007"},
      {u"", u""},      {u"  ", u""},     {u"+5", u"+5"},
      {u"-5", u"-5"},  {u"$1f", u"$1F"}, {u"0975", u"0975"},
      {u"9a", u"9A"},  {u"2 B", u"2 B"}, {u"\u0667", u"\u0667"},
  };
  for (const auto& [LCode, LAttendu] : LCas)
    EXPECT_EQ(TXiDepartement::NormaliserCode(LCode), LAttendu) << VersUtf8(LCode);
}

TEST_F(CoordonneesTest, UnDepartementParSonCodeNormalise) {
  const uint32_t d75 = Departement(u"075");
  const uint32_t d2a = Departement(u"2A");
  EXPECT_EQ(Base->Departements->TrouverParCodeNormalise(u" 75"), d75);
  EXPECT_EQ(Base->Departements->TrouverParCodeNormalise(u"2a"), d2a);
  // Four digits are already longer than three, so "0075" is not reduced to "075" and finds
  // nothing.
  EXPECT_EQ(Base->Departements->TrouverParCodeNormalise(u"0075"), 0u);
  EXPECT_EQ(Base->Departements->TrouverParCodeNormalise(u""), 0u);
}

TEST_F(CoordonneesTest, RechercheToleranteDUneVille) {
  const uint32_t d93 = Departement(u"093");
  const uint32_t d974 = Departement(u"974");
  const uint32_t a = Ville(u"Saint-Denis", d93);
  const uint32_t b = Ville(u"Saint-Denis", d974);
  const uint32_t o = Ville(u"Orléans", d93);
  // The one town without a department, used to tell the two values of SansDepartement apart.
  const uint32_t s = Ville(u"Sées", 0);
  // This town and the next begin like Saint-Denis. They check that a common beginning neither
  // counts as a match nor makes a name ambiguous.
  Ville(u"Saint-Étienne", d93);
  Ville(u"Sainte-Anne", d974);
  TXiVille* v = Base->Villes;
  // One name in two departments: ambiguous; each found by department.
  EXPECT_EQ(v->TrouverParLibelle(u"Saint-Denis", false), 0u);
  EXPECT_EQ(v->TrouverParLibelleEtDepartement(u"Saint-Denis", d93), a);
  EXPECT_EQ(v->TrouverParLibelleEtDepartement(u"Saint-Denis", d974), b);
  struct TCas {
    const char16_t* Libelle;
    bool SansDepartement;
    uint32_t Attendu;
  };
  // With SansDepartement true, only towns without a department are searched: Sées is found, but
  // Orléans, which lies in d93, gives 0. With false, both are found. Case and accents are ignored,
  // yet the whole label must match, so "Orlean" and "Orléans-la-Source" give 0.
  const TCas LCas[] = {
      {u"Orléans", false, o}, {u"ORLEANS", false, o},
      {u"orleans", false, o}, {u"Orléans", true, 0},
      {u"SEES", true, s},     {u"Sées", false, s},
      {u"Orlean", false, 0},  {u"Orléans-la-Source", false, 0},
      {u"", false, 0},        {u"Zzz", false, 0},
  };
  for (const TCas& c : LCas)
    EXPECT_EQ(v->TrouverParLibelle(c.Libelle, c.SansDepartement), c.Attendu)
        << VersUtf8(c.Libelle) << " " << c.SansDepartement;
  // Once one of the two is gone, the name is no longer ambiguous.
  EXPECT_TRUE(v->Supprimer(a));
  EXPECT_EQ(v->TrouverParLibelle(u"saint-denis", false), b);
}

TEST_F(CoordonneesTest, UneProfessionUneFoisParSituation) {
  // A generic lambda, because professions and situations are unrelated types here that share these
  // two field names.
  auto Libelle = [](auto& r, UStringView ALibelle, UStringView ACode) {
    r.LibelleLong = UString(ALibelle);
    r.CodeSconet = UString(ACode);
  };
  TypeProfession p;
  Libelle(p, u"Cadre", u"10");
  const uint32_t p1 = Base->Professions->CreerArticle(p);
  Libelle(p, u"Ouvrier", u"10");  // a code may repeat, a label may not
  const uint32_t p2 = Base->Professions->CreerArticle(p);
  // p still holds the label Ouvrier, just stored, so creating it again repeats that label.
  EXPECT_THROW(Base->Professions->CreerArticle(p), EExceptionCreationImpossible);
  TypeSituation s;
  Libelle(s, u"Occupe un emploi", u"1");
  const uint32_t s1 = Base->Situations->CreerArticle(s);
  Libelle(s, u"Retraite", u"1");
  const uint32_t s2 = Base->Situations->CreerArticle(s);
  EXPECT_THROW(Base->Situations->CreerArticle(s), EExceptionCreationImpossible);

  auto Relation = [&](uint32_t AProfession, uint32_t ASituation) {
    TypeRelationProfessionSituation r;
    r.NumeroProfession = AProfession;
    r.NumeroSituation = ASituation;
    return Base->Relations->CreerArticle(r);
  };
  // The three relations share professions and situations crosswise, so that each list below has
  // two rows to return and one to leave out.
  const uint32_t r11 = Relation(p1, s1);
  const uint32_t r21 = Relation(p2, s1);
  const uint32_t r12 = Relation(p1, s2);
  EXPECT_THROW(Relation(p1, s1), EExceptionCreationImpossible);
  EXPECT_THROW(Relation(p1, 0), EExceptionReferencementInvalide);
  EXPECT_THROW(Relation(0, s1), EExceptionReferencementInvalide);
  // No profession has the number p2 + 1, while s2 is valid, so the refusal comes from the
  // profession.
  EXPECT_THROW(Relation(p2 + 1, s2), EExceptionReferencementInvalide);
  EXPECT_EQ(Base->Relations->ListerParProfession(p1), (std::vector<uint32_t>{r11, r12}));
  EXPECT_EQ(Base->Relations->ListerParSituation(s1), (std::vector<uint32_t>{r11, r21}));
  EXPECT_TRUE(Base->Relations->ListerParSituation(0).empty());
  // r21 names p2, and that is what makes it count as referenced.
  EXPECT_TRUE(Base->Professions->EstReference(p2));
}

}  // namespace table_sco_coordonnees_test

}  // namespace tessaron
