// The establishment queries (addresses, coordinates, telephones, towns,
// national numbers), contracts of groups, course labels, service quotas,
// the national group of a course, and the national structures: civilities
// of staging teachers, the correspondence of groups with staging groups and
// the classes of a staging group.
#include <gtest/gtest.h>

#include <vector>

#include "school/queries/timetable/tests/BaseEtablissementsEssai.h"

namespace tessaron {

namespace requetes_etablissement_test {

using namespace base_etablissements_essai;

// One hour as a fraction of a day, the unit of TypeDuree: 18 hours become 0.75.
constexpr double HeureEt = 1.0 / 24;

// The fixture owns a fresh base for each test and fills it with two departments, a town in each
// and one country. Its helpers insert a row and return its number, and the rows refer to each
// other by these numbers, so a test builds from the inside out: address, then establishment, then
// establishment of the base. Zero as a number means no link. Numbers such as 999 or a known number
// plus 100 play the missing row.
class RequetesEtablissementTest : public ::testing::Test {
 protected:
  // Declared first because the members below insert rows in their own initialisers, and members
  // are initialised in declaration order.
  TBaseEtablissementsEssaiPossedee Base;
  uint32_t Dep75 = Departement(u"075");
  uint32_t Dep13 = Departement(u"013");
  // Has to follow Dep75, whose number it stores; moved above it, it would read an uninitialised
  // value.
  uint32_t Paris = Ville(u"PARIS", Dep75);
  uint32_t Marseille = Ville(u"MARSEILLE", Dep13);
  uint32_t France = Pays(u"FR", u"FRANCE", u"FRANCAISE");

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
  uint32_t Pays(UStringView ACode, UStringView ANom, UStringView ANationalite) {
    TypePays r;
    r.Code = UString(ACode);
    r.Nom = UString(ANom);
    r.Nationalite = UString(ANationalite);
    return Base->LesPays->CreerArticle(r);
  }
  // With ADepartement at 0 the address has no department of its own, which lets a test tell the
  // stored value from the one deduced from the town.
  uint32_t Adresse(uint32_t AVille, uint32_t ADepartement = 0) {
    TypeCoordonnees c;
    Base->Adresses->InitialiserArticle(&c);
    c.Adresse1 = u"1 rue de la Paix";
    c.Adresse4 = u"BP 4";
    c.CodePostal = u"75002";
    c.NumeroVille = AVille;
    c.NumeroDepartement = ADepartement;
    c.NumeroPays = France;
    // These two flags are the opposite of what a new address holds, so a test can tell that they
    // were really read from the row.
    c.AdressePrivee = true;
    c.CourrierPapierAutorise = false;
    c.TelephoneFixe = u"0102030405";
    // A prefix and a number. The establishment queries are expected to return the number without
    // the prefix.
    c.TelephonePortable = {u"+33", u"0607080910"};
    c.AutreTelephone = u"0199999999";
    c.Email = u"secretariat@lycee.fr";
    c.SiteInternet = u"lycee.fr";
    return Base->Adresses->CreerArticle(c);
  }
  // AAdresse may be 0 for an establishment without address. The row starts from the table's
  // defaults, and three fields are then set.
  uint32_t Etablissement(UStringView ANom, uint32_t AAdresse, UStringView ARNE = u"") {
    TypeEtablissement e;
    Base->Etablissements->InitialiserArticle(&e);
    e.Nom = UString(ANom);
    e.NumeroCoordonnees = AAdresse;
    e.NumeroRNE = UString(ARNE);
    return Base->Etablissements->CreerArticle(e);
  }
  // Makes an establishment one of the base's own, under a given rank. The result is the number of
  // this new row, which is not to be confused with AEtablissement.
  uint32_t EtablissementBase(uint32_t AEtablissement, TypeRangEtablissement ARang) {
    TypeEtablissementBase b;
    Base->EtablissementsBase->InitialiserArticle(&b);
    b.Rang = ARang;
    b.NumeroEtablissement = AEtablissement;
    b.NumeroEnteteParDefaut = Entete;
    return Base->EtablissementsBase->CreerArticle(b);
  }

 private:
  // Created by a lambda run as a member initialiser, after Base. It exists so that
  // EtablissementBase has a header to refer to.
  uint32_t Entete = [this] {
    TypeEntete r;
    return Base->Entetes->CreerArticle(r);
  }();
};

// --- Addresses and establishments.

TEST_F(RequetesEtablissementTest, AddressWithTheNamesOfItsPlaces) {
  const TRequetesCoordonnees& q = *Base->RequetesCoordonnees;
  // The address stores town and country as numbers; the query has to resolve them to the names
  // checked below.
  const TypeInfosAdresse a = q.GetInfosAdresse(Adresse(Paris));
  EXPECT_EQ(a.Adresse1, u"1 rue de la Paix");
  EXPECT_EQ(a.Adresse4, u"BP 4");
  EXPECT_EQ(a.CodePostal, u"75002");
  EXPECT_EQ(a.Ville, u"PARIS");
  EXPECT_EQ(a.Pays, u"FRANCE");
  EXPECT_EQ(a.NumeroVille, Paris);
  EXPECT_EQ(a.NumeroPays, France);
  // Without a department of its own, the town's.
  EXPECT_EQ(a.NumeroDepartement, Dep75);
  EXPECT_EQ(a.CodeDepartement, u"075");
  EXPECT_TRUE(a.AdressePrivee);
  EXPECT_FALSE(a.CourrierPapierAutorise);
  // Its own department first.
  EXPECT_EQ(q.GetInfosAdresse(Adresse(Paris, Dep13)).CodeDepartement, u"013");

  // A missing address reads as a new one.
  const TypeInfosAdresse v = q.GetInfosAdresse(999);
  EXPECT_TRUE(v.Adresse1.empty());
  EXPECT_TRUE(v.Ville.empty());
  EXPECT_TRUE(v.Pays.empty());
  EXPECT_TRUE(v.CodeDepartement.empty());
  EXPECT_EQ(v.NumeroVille, 0u);
  EXPECT_EQ(v.NumeroDepartement, 0u);
  EXPECT_EQ(v.NumeroPays, 0u);
  EXPECT_FALSE(v.AdressePrivee);
  EXPECT_TRUE(v.CourrierPapierAutorise);
  EXPECT_THROW(Base->Adresses->GetNumeroDepartement(999), EExceptionArticleInexistant);
}

// The address's generic telephones take on a role in an establishment: the fixed line becomes the
// secretariat's, the mobile the TelScolarite number and the other one the fax.
TEST_F(RequetesEtablissementTest, CoordinatesAndTelephonesOfAnEstablishment) {
  const TRequetesEtablissement& q = *Base->RequetesEtablissement;
  const uint32_t e = Etablissement(u"LYCEE", Adresse(Paris));
  const TypeCoordonneesEtablissement c = q.CoordonneesDEtablissement(e);
  EXPECT_EQ(c.Adresse1, u"1 rue de la Paix");
  EXPECT_EQ(c.CodePostal, u"75002");
  EXPECT_EQ(c.NumeroVille, Paris);
  // Unlike GetInfosAdresse, this query does not fall back on the town's department: the address
  // has none, so 0 is returned.
  EXPECT_EQ(c.NumeroDepartement, 0u);  // as stored
  EXPECT_EQ(c.NumeroPays, France);
  EXPECT_EQ(c.TelSecretariat, u"0102030405");
  EXPECT_EQ(c.TelScolarite, u"0607080910");  // without its prefix
  EXPECT_EQ(c.Fax, u"0199999999");
  EXPECT_EQ(c.EMail, u"secretariat@lycee.fr");
  EXPECT_EQ(c.SiteInternet, u"lycee.fr");
  const TypeInfosTelephoneEtablissement t = q.TelephonesDEtablissement(e);
  EXPECT_EQ(t.TelSecretariat, u"0102030405");
  EXPECT_EQ(t.TelScolarite, u"0607080910");
  EXPECT_EQ(t.Fax, u"0199999999");
  EXPECT_EQ(q.AdresseDEtablissement(e).Ville, u"PARIS");

  // Without address, or missing: the empty values.
  for (uint32_t x : {Etablissement(u"COLLEGE", 0), e + 100}) {
    // Two different ways to have no address, an existing establishment with number 0 and an
    // establishment that does not exist, must read the same.
    const TypeCoordonneesEtablissement v = q.CoordonneesDEtablissement(x);
    EXPECT_TRUE(v.Adresse1.empty() && v.TelSecretariat.empty() && v.TelScolarite.empty() &&
                v.EMail.empty())
        << x;
    EXPECT_EQ(v.NumeroVille, 0u);
    EXPECT_TRUE(q.AdresseDEtablissement(x).Ville.empty());
  }
}

// The town is reached through the address, so D, which has none, belongs to no town. A and C share
// Paris through two separate addresses and come back in creation order.
TEST_F(RequetesEtablissementTest, EstablishmentsOfATown) {
  const TRequetesEtablissement& q = *Base->RequetesEtablissement;
  const uint32_t a = Etablissement(u"A", Adresse(Paris));
  Etablissement(u"B", Adresse(Marseille));
  const uint32_t c = Etablissement(u"C", Adresse(Paris));
  Etablissement(u"D", 0);
  EXPECT_EQ(q.EtablissementsDeVille(Paris), (std::vector<uint32_t>{a, c}));
  EXPECT_EQ(q.NombreEtablissementsDeVille(Paris), 2);
  EXPECT_EQ(q.NombreEtablissementsDeVille(Marseille + 100), 0);
}

TEST_F(RequetesEtablissementTest, EstablishmentsOfTheBase) {
  const TRequetesEtablissementBase& q = *Base->RequetesEtablissementBase;
  const uint32_t e = Etablissement(u"LYCEE", Adresse(Paris), u"0750001A");
  const uint32_t f = Etablissement(u"ANNEXE", 0, u"0750002B");
  // The queries below take p and s, the numbers of these rows, and have to follow them to e and f.
  const uint32_t p = EtablissementBase(e, Et_Principal);
  const uint32_t s = EtablissementBase(f, Et_Secondaire);
  TypeEtablissement r;
  uint32_t n = 0;
  EXPECT_TRUE(q.EtablissementEtNumeroDEtablissementBase(s, n, r));
  EXPECT_EQ(n, f);
  EXPECT_EQ(r.Nom, u"ANNEXE");
  EXPECT_EQ(q.NumeroEtablissementDEtablissementBase(p), e);
  EXPECT_EQ(q.RNEDEtablissementBase(s), u"0750002B");
  EXPECT_EQ(q.RNEPrincipal(), u"0750001A");
  // The secondary row does have an RNE, as the row query above shows, but asking by that rank is
  // expected to give an empty string.
  EXPECT_TRUE(q.RNEDeRang(Et_Secondaire).empty());
  // Follows three links: row p, establishment e, then its address and the mobile number there.
  EXPECT_EQ(q.CoordonneesDEtablissementBase(p).TelScolarite, u"0607080910");

  // A missing row: nothing written, empty values.
  n = 77;
  r.Nom = u"X";
  EXPECT_FALSE(q.EtablissementEtNumeroDEtablissementBase(s + 100, n, r));
  EXPECT_FALSE(q.EtablissementDEtablissementBase(s + 100, r));
  EXPECT_EQ(n, 77u);
  EXPECT_EQ(r.Nom, u"X");
  EXPECT_EQ(q.NumeroEtablissementDEtablissementBase(s + 100), 0u);
  EXPECT_TRUE(q.RNEDEtablissementBase(s + 100).empty());
  EXPECT_TRUE(q.CoordonneesDEtablissementBase(s + 100).Adresse1.empty());
}

// --- Contracts of groups.

class ContratsEtablissementTest : public RequetesEtablissementTest {
 protected:
  // The contract is also registered as the default one, because ContratDeGroupeValide is expected
  // to answer with it when the classes give no single contract.
  uint32_t Defaut = [this] {
    const uint32_t d = ContratEssaiEt(Base->Contrats, u"");
    Base->Contrats->SetNumeroContratParDefaut(d);
    return d;
  }();
  uint32_t A = ContratEssaiEt(Base->Contrats, u"1");
  uint32_t B = ContratEssaiEt(Base->Contrats, u"2");
  uint32_t Derogatoire = ContratEssaiEt(Base->Contrats, KCodeContratDerogatoire);
  // Counts the groups made so far and gives each a letter, GA, GB and so on, so that names stay
  // distinct within a test.
  int FNumero = 0;

  // A group of AContrat over one class per division contract (0: a class
  // without division).
  uint32_t Groupe(uint32_t AContrat, const std::vector<uint32_t>& AContratsDivisions) {
    const UString LNom = u"G" + UString(1, char16_t(u'A' + FNumero++));
    const uint32_t g = GroupeEssaiEt(Base->LesGroupes, LNom, AContrat);
    int i = 0;
    for (uint32_t k : AContratsDivisions) {
      // Class and division share one name built from the group's: the second class of GA is GA1,
      // in division GA1.
      const UString n = LNom + UString(1, char16_t(u'0' + i++));
      // A contract of 0 creates no division, and the class is then stored with division 0.
      const uint32_t d = k ? DivisionEssaiEt(Base->DivisionsGEP, n, k) : 0;
      ComposanteEssaiEt(Base->Composantes, g, TypeGenreRessource::Classe,
                        ClasseEssaiEt(Base->LesClasses, n, d));
    }
    return g;
  }
};

// The contract reported is the one shared by the classes' divisions, or the default one if they
// disagree, if a class has no division or if there is no class. The group is valid when that
// shared contract is its own or the derogatory one. For example, a group under A with two classes
// under B is invalid and reports B.
TEST_F(ContratsEtablissementTest, ContractOfAGroupAgainstItsClassesDivisions) {
  struct TCas {
    const char* Nom;
    uint32_t ContratGroupe;
    std::vector<uint32_t> ContratsDivisions;
    bool Valide;
    uint32_t Contrat;
  };
  const TCas LCas[] = {
      {"same contract", A, {A, A}, true, A},
      {"two contracts", A, {A, B}, false, Defaut},
      {"classes under the derogatory contract", A, {Derogatoire, Derogatoire}, true, Derogatoire},
      {"classes under another contract", A, {B, B}, false, B},
      {"a class without division", A, {A, 0}, false, Defaut},
      {"no class", A, {}, false, Defaut},
      {"group under the default contract", Defaut, {A}, false, A},
      {"group without contract", 0, {A}, false, A},
  };
  for (const TCas& c : LCas) {
    const uint32_t g = Groupe(c.ContratGroupe, c.ContratsDivisions);
    // A fresh marker for each row, so that a value left by the previous row cannot pass for an
    // answer.
    uint32_t k = 999;
    EXPECT_EQ(Base->RequetesContrat->ContratDeGroupeValide(g, k), c.Valide) << c.Nom;
    EXPECT_EQ(k, c.Contrat) << c.Nom;
  }
  uint32_t k = 999;
  // For a missing group the call returns false and must leave k as it was.
  EXPECT_FALSE(Base->RequetesContrat->ContratDeGroupeValide(Groupe(A, {A}) + 100, k));
  EXPECT_EQ(k, 999u);
}

TEST_F(ContratsEtablissementTest, ThePartsOfAClassCountOnce) {
  const uint32_t g = Groupe(A, {A});
  // Groupe returns the group's number alone, so the class is fetched as the last row of the table.
  // It is the single class created in this test.
  const uint32_t c = Base->LesClasses->GetNumerosArticles().back();
  // The group now contains the class and also a part of it. Both lead to the same class and so to
  // contract A, and the group must stay valid.
  ComposanteEssaiEt(Base->Composantes, g, TypeGenreRessource::PartieDivision,
                    PartieEssaiEt(Base->Parties, c, u"P1"));
  uint32_t k = 0;
  EXPECT_TRUE(Base->RequetesContrat->ContratDeGroupeValide(g, k));
  EXPECT_EQ(k, A);
}

// --- Labels, quotas and national groups of courses.

TEST_F(RequetesEtablissementTest, OriginOfTheLabelOfACourseInAWeek) {
  TypeEtiquetteCours e;
  Base->Etiquettes->InitialiserArticle(&e);
  // An origin other than OCEC_Utilisateur, so that a found label can be told from the fallback
  // answer.
  e.OrigineCreation = OCEC_Pre_AbsProfMotifPerso;
  e.Raison = u"Absence";
  const uint32_t n = Base->Etiquettes->CreerArticle(e);
  // The label is tied to one course in one week. Course 5 has no row of its own in this test; the
  // lookup goes by its number.
  TypeRelationCoursEtiquette r;
  r.NumeroCours = 5;
  r.NumeroEtiquetteCours = n;
  r.Semaine = 12;
  Base->Etiquetages->CreerArticle(r);
  TRequetesEtiquetteCours& q = *Base->RequetesEtiquette;
  EXPECT_EQ(q.OrigineEtiquetteDeCoursEnSemaine(5, 12), OCEC_Pre_AbsProfMotifPerso);
  // Same course in another week, then another course in the same week: both parts of the key must
  // match, otherwise OCEC_Utilisateur is returned.
  EXPECT_EQ(q.OrigineEtiquetteDeCoursEnSemaine(5, 13), OCEC_Utilisateur);
  EXPECT_EQ(q.OrigineEtiquetteDeCoursEnSemaine(6, 12), OCEC_Utilisateur);
}

// A teacher's quota is coherent when it equals the sum of the hours brought by the disciplines. A
// teacher without discipline, or one who does not exist, is accepted.
TEST_F(RequetesEtablissementTest, ServiceQuotaAgainstTheHoursOfTheDisciplines) {
  auto Professeur = [&](UStringView ANom, double AQuotite) {
    TypeProfesseur p;
    Base->Enseignants->InitialiserArticle(&p);
    p.Nom = UString(ANom);
    p.QuotiteService = TypeDuree(AQuotite * HeureEt);
    return Base->Enseignants->CreerArticle(p);
  };
  // Creates a new discipline on each call and links it to the teacher with its share of hours.
  auto Apport = [&](uint32_t AProf, UStringView ADiscipline, double AHeures) {
    TypeDiscipline d;
    d.Nom = UString(ADiscipline);
    TypeRelationProfesseurDiscipline r;
    r.NumeroProfesseur = AProf;
    r.NumeroDiscipline = Base->Disciplines->CreerArticle(d);
    r.ApportHoraire = TypeDuree(AHeures * HeureEt);
    Base->DisciplinesEnseignants->CreerArticle(r);
  };
  TRequetesProfesseur& q = *Base->RequetesProfesseur;
  const uint32_t sans = Professeur(u"SANS", 18);
  EXPECT_TRUE(q.EstQuotiteServiceCoherente(sans));
  EXPECT_TRUE(q.EstQuotiteServiceCoherente(sans + 100));
  const uint32_t juste = Professeur(u"JUSTE", 18);
  // 12 + 6 hours make up the quota of 18.
  Apport(juste, u"MATHS", 12);
  Apport(juste, u"PHYS", 6);
  EXPECT_TRUE(q.EstQuotiteServiceCoherente(juste));
  const uint32_t court = Professeur(u"COURT", 18);
  // Half an hour short of 18 is already enough to be refused.
  Apport(court, u"SVT", 17.5);
  EXPECT_FALSE(q.EstQuotiteServiceCoherente(court));
}

// A course may be linked to several national services, some for a division and some for a group.
// The name wanted is that of the group.
TEST_F(RequetesEtablissementTest, NationalGroupOfACourse) {
  const uint32_t k = ContratEssaiEt(Base->Contrats, u"1");
  TypeGroupeGEP g;
  g.Nom = u"3LV2ESP";
  g.NumeroContrat = k;
  const uint32_t gg = Base->GroupesGEP->CreerArticle(g);
  // AGenre says whether AGroupe is the number of a division or of a group.
  auto Service = [&](TypeGenreGroupeServiceGEP AGenre, uint32_t AGroupe, UStringView AMatricule) {
    TypeServiceGEP s;
    s.GenreGroupe = AGenre;
    s.NumeroGroupe = AGroupe;
    s.Matricule = UString(AMatricule);
    return Base->ServicesGEP->CreerArticle(s);
  };
  auto Lien = [&](uint32_t ACours, uint32_t AService) {
    TypeRelationCoursServiceGEP r;
    r.NumeroCoursKiv = ACours;
    r.NumeroServiceGEP = AService;
    Base->CoursServicesGEP->CreerArticle(r);
  };
  const uint32_t d = DivisionEssaiEt(Base->DivisionsGEP, u"3A", k);
  // The division's service is linked before the group's, so the query cannot simply take the first
  // link it meets.
  Lien(7, Service(EstUneDivisionGEP, d, u"1"));
  Lien(7, Service(EstUnGroupeGEP, gg, u"2"));
  const uint32_t d2 = DivisionEssaiEt(Base->DivisionsGEP, u"3B", k);
  Lien(8, Service(EstUneDivisionGEP, d2, u"3"));
  TRequetesServiceGEP& q = *Base->RequetesServiceGEP;
  EXPECT_EQ(q.NomGroupeGEPDeCours(7), u"3LV2ESP");
  // Course 8 is linked to a division's service alone and course 9 to nothing; both give an empty
  // name.
  EXPECT_TRUE(q.NomGroupeGEPDeCours(8).empty());
  EXPECT_TRUE(q.NomGroupeGEPDeCours(9).empty());
}

// --- National structures.

TEST_F(RequetesEtablissementTest, CivilityOfAStagingTeacherBySex) {
  auto Civilite = [&](TypeOrigineCreationCivilite AOrigine, UStringView ANom) {
    TypeCivilite c;
    c.OrigineCreation = AOrigine;
    c.Nom = UString(ANom);
    return Base->Civilites->CreerArticle(c);
  };
  // A civility made by the user stands beside the three predefined ones and must not be returned
  // for any sex code.
  Civilite(OCC_Utilisateur, u"Dr");
  const uint32_t m = Civilite(OCC_Pre_Monsieur, u"M.");
  const uint32_t mlle = Civilite(OCC_Pre_Mademoiselle, u"Mlle");
  const uint32_t mme = Civilite(OCC_Pre_Madame, u"Mme");
  EXPECT_EQ(Base->Civilites->TrouverParNom(u"Mme"), mme);
  // Sex code and expected civility: 0 gives none, 1 M. and 2 Mme. Codes 3 and 9 both give Mlle, so
  // the last civility is not tied to one code.
  const std::pair<uint32_t, uint32_t> LCas[] = {{0, 0}, {1, m}, {2, mme}, {3, mlle}, {9, mlle}};
  for (const auto& [LSexe, LCivilite] : LCas) {
    TypeProfesseurGEP p;
    Base->ProfesseursGEP->InitialiserArticle(&p);
    // The code is added to the character 0 to give each teacher a distinct identifier, I0 to I9.
    p.NumeroIndividu = u"I" + UString(1, char16_t(u'0' + LSexe));
    p.Sexe = LSexe;
    EXPECT_EQ(
        Base->RequetesStructuresGEP->CiviliteDeProfesseurGEP(Base->ProfesseursGEP->CreerArticle(p)),
        LCivilite)
        << LSexe;
  }
  EXPECT_EQ(Base->RequetesStructuresGEP->CiviliteDeProfesseurGEP(999), 0u);
}

// Sets up three classes, each tied to its own division, and helpers that build both kinds of
// group: staging groups made of divisions, and groups made of classes or parts. The tests then
// check whether a pair corresponds and which parts are mapped to which division.
class CorrespondanceGEPTest : public RequetesEtablissementTest {
 protected:
  uint32_t Contrat = ContratEssaiEt(Base->Contrats, u"1");
  uint32_t DA = DivisionEssaiEt(Base->DivisionsGEP, u"3A", Contrat);
  uint32_t DB = DivisionEssaiEt(Base->DivisionsGEP, u"3B", Contrat);
  uint32_t DC = DivisionEssaiEt(Base->DivisionsGEP, u"3C", Contrat);
  uint32_t CA = ClasseEssaiEt(Base->LesClasses, u"3A", DA);
  uint32_t CB = ClasseEssaiEt(Base->LesClasses, u"3B", DB);
  uint32_t CC = ClasseEssaiEt(Base->LesClasses, u"3C", DC);
  // One counter serves the three helpers below, so a staging group, a group and a part made in
  // turn get the letters A, B and C.
  int FNumero = 0;

  // The divisions are not fields of the staging group: each becomes a relation row, and an empty
  // list gives a group without any.
  uint32_t GroupeGEP(std::initializer_list<uint32_t> ADivisions) {
    TypeGroupeGEP g;
    Base->GroupesGEP->InitialiserArticle(&g);
    g.Nom = u"GG" + UString(1, char16_t(u'A' + FNumero++));
    g.NumeroContrat = Contrat;
    const uint32_t n = Base->GroupesGEP->CreerArticle(g);
    for (uint32_t d : ADivisions) {
      TypeRelationGroupeDivisionGEP r;
      r.GenreRelationRessourceGEP = tgr_GroupeComposante;
      r.NumeroGroupe = n;
      r.NumeroDivision = d;
      Base->RelationsGroupeDivision->CreerArticle(r);
    }
    return n;
  }
  uint32_t Groupe(std::initializer_list<std::pair<TypeGenreRessource, uint32_t>> AComposantes) {
    const uint32_t g =
        GroupeEssaiEt(Base->LesGroupes, u"G" + UString(1, char16_t(u'A' + FNumero++)));
    for (const auto& [LGenre, LNumero] : AComposantes)
      ComposanteEssaiEt(Base->Composantes, g, LGenre, LNumero);
    return g;
  }
  // A part normally takes its division from its class; a non-zero ADivision gives it one of its
  // own.
  uint32_t Partie(uint32_t AClasse, uint32_t ADivision = 0) {
    return PartieEssaiEt(Base->Parties, AClasse, u"P" + UString(1, char16_t(u'A' + FNumero++)),
                         ADivision);
  }
  // Asks the question in both forms, with and without the mapping, and requires the same answer.
  // The mapping is returned for the caller to check.
  TypeCorrespondancePartieDivisionGEP Correspondance(uint32_t AGroupe, uint32_t AGroupeGEP,
                                                     bool AAttendu) {
    // Starts with a false entry, so a test that expects an empty mapping also shows that the call
    // clears what it is given.
    TypeCorrespondancePartieDivisionGEP p{{999, 999}};
    EXPECT_EQ(Base->RequetesStructuresGEP->CorrespondanceGroupeGEP(AGroupe, AGroupeGEP, p),
              AAttendu);
    EXPECT_EQ(Base->RequetesStructuresGEP->EstGroupeCorrespondantGEP(AGroupe, AGroupeGEP),
              AAttendu);
    return p;
  }
  static constexpr TypeGenreRessource Cl = TypeGenreRessource::Classe;
  static constexpr TypeGenreRessource Pa = TypeGenreRessource::PartieDivision;
};

TEST_F(CorrespondanceGEPTest, ClassesAndSingleParts) {
  const uint32_t h = GroupeGEP({DA, DB});
  // Whole classes correspond through their divisions and need no entry in the mapping.
  EXPECT_TRUE(Correspondance(Groupe({{Cl, CA}, {Cl, CB}}), h, true).empty());
  const uint32_t p = Partie(CA);
  // The part p has no division of its own, so it is mapped to DA, the division of its class CA.
  // The whole class CB adds nothing.
  EXPECT_EQ(Correspondance(Groupe({{Pa, p}, {Cl, CB}}), h, true),
            (TypeCorrespondancePartieDivisionGEP{{p, DA}}));
  // A part with a division of its own that agrees, and one that does not.
  const uint32_t q = Partie(CB, DB);
  // Its class is in DA, but its own division is DC, outside the staging group.
  const uint32_t x = Partie(CA, DC);
  // The groups still correspond, as the classes cover DA and DB. The part q is mapped to its own
  // DB, and x, whose division disagrees, is left out of the mapping.
  EXPECT_EQ(Correspondance(Groupe({{Pa, q}, {Pa, x}}), h, true),
            (TypeCorrespondancePartieDivisionGEP{{q, DB}}));
}

// When several parts of one class are in the group, none of them can stand for the division, so
// the class matches without an entry.
TEST_F(CorrespondanceGEPTest, SeveralPartsOfOneClassMapNothing) {
  const uint32_t h = GroupeGEP({DA});
  const uint32_t p1 = Partie(CA), p2 = Partie(CA), p3 = Partie(CA);
  EXPECT_TRUE(Correspondance(Groupe({{Pa, p1}, {Pa, p2}}), h, true).empty());
  // Three parts as well as two: a third part must not be mistaken for a single one after the first
  // two have cancelled out.
  EXPECT_TRUE(Correspondance(Groupe({{Pa, p1}, {Pa, p2}, {Pa, p3}}), h, true).empty());
  // Beside the single part of another class.
  const uint32_t hb = GroupeGEP({DA, DB});
  const uint32_t pb = Partie(CB);
  // The parts of CA are placed on both sides of pb, so the result must not depend on the parts of
  // a class being next to each other.
  EXPECT_EQ(Correspondance(Groupe({{Pa, p1}, {Pa, p2}, {Pa, pb}, {Pa, p3}}), hb, true),
            (TypeCorrespondancePartieDivisionGEP{{pb, DB}}));
}

// Each pair breaks one condition for a match. The mapping returned by the helper is ignored here;
// the two answers it checks are what counts.
TEST_F(CorrespondanceGEPTest, MismatchesCorrespondToNothing) {
  const uint32_t h = GroupeGEP({DA, DB});
  Correspondance(Groupe({{Cl, CA}}), h, false);            // fewer classes
  Correspondance(Groupe({{Cl, CA}, {Cl, CC}}), h, false);  // a division outside
  // Two empty sides are equal but still do not correspond.
  Correspondance(Groupe({}), GroupeGEP({}), false);        // no component
  const uint32_t sans = ClasseEssaiEt(Base->LesClasses, u"3D");
  Correspondance(Groupe({{Cl, CA}, {Cl, sans}}), h, false);  // a class without division
}

TEST_F(CorrespondanceGEPTest, ClassesOfAStagingGroup) {
  ClasseEssaiEt(Base->LesClasses, u"3B bis", DB);  // DB has two classes
  bool LTous = false;
  // DC is given before DA, yet the classes come back as CA, CC, so the order is that of the
  // classes and not of the divisions.
  EXPECT_EQ(Base->RequetesStructuresGEP->ClassesDeGroupeGEP(GroupeGEP({DC, DA}), LTous),
            (std::vector<uint32_t>{CA, CC}));
  // LTous starts false, so the call must have set it. It tells whether a class was found for each
  // division of the group.
  EXPECT_TRUE(LTous);
  // DB has two classes, so neither is chosen: CA remains and LTous has to go back to false.
  EXPECT_EQ(Base->RequetesStructuresGEP->ClassesDeGroupeGEP(GroupeGEP({DA, DB}), LTous),
            (std::vector<uint32_t>{CA}));
  EXPECT_FALSE(LTous);
  const uint32_t vide = DivisionEssaiEt(Base->DivisionsGEP, u"3E", Contrat);
  // A division without class adds nothing either, and leaves the result empty with LTous false.
  EXPECT_TRUE(Base->RequetesStructuresGEP->ClassesDeGroupeGEP(GroupeGEP({vide}), LTous).empty());
  EXPECT_FALSE(LTous);
}

}  // namespace requetes_etablissement_test

}  // namespace tessaron
