// The companies and their people, the offers and the follow-up of
// internships: a new company extracted and listed first, the default
// address; head offices, insurers, domains and trades with their lists and
// the deletions they refuse; the people's defaults, their names unique
// within a company whatever the case, the exact and approximate searches,
// the contact; the offers' three required references; the events' defaults
// and authors; the masters and teachers of an internship by order, its
// grading periods.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "database/InfosChamps.h"
#include "school/model/life/tests/BaseStagesEssai.h"

namespace tessaron {

namespace table_sco_entreprises_stages_test {

using namespace base_stages_essai;
using V = std::vector<uint32_t>;

// Checks the tables around internships: companies, their people, offers, follow-up events and the
// links to trades, masters, teachers and grading periods. Rows are made through LigneStage, which
// takes a table and a function that fills the record, and the numbers it returns are compared with
// the tables' lists. Three exceptions tell the refusals apart: one for a duplicate key, one for a
// reference that is missing or designates no row, one for deleting a row still in use. Rows must
// therefore be created after those they designate and deleted before them.
class EntreprisesStagesTest : public ::testing::Test {
 protected:
  // The company name does not have to be unique: the first test creates two called Acme.
  uint32_t Entreprise(const char16_t* ANom, bool AExtrait = true) {
    return LigneStage(Base->Entreprises, [&](TypeEntreprise& r) {
      r.RaisonSociale = ANom;
      r.EstExtrait = AExtrait;
    });
  }
  uint32_t Authentifiant() {
    // The login is created on the first call and reused afterwards, so the people made by Personne
    // in one test share it. A count by login further down relies on this.
    if (FAuthentifiant == 0)
      FAuthentifiant =
          LigneStage(Base->Authentifiants, [](base_sco_essai::TypeEssaiSco& r) { r.Nom = u"a"; });
    return FAuthentifiant;
  }
  uint32_t Personne(uint32_t AEntreprise, const char16_t* ANom, const char16_t* APrenoms,
                    bool AResponsable = false) {
    return LigneStage(Base->Maitres, [&](TypeMaitreDeStage& r) {
      r.NumeroEntreprise = AEntreprise;
      r.Nom = ANom;
      r.Prenoms = APrenoms;
      r.EstResponsableEntreprise = AResponsable;
      // Both logins are required for a person, so the helper fills the two with the same number; a
      // test that needs to tell them apart creates its people itself.
      r.NumeroAuthentifiant = r.NumeroAuthentifiantENT = Authentifiant();
    });
  }

  // Each call creates a new pupil and a new internship, so two calls give two independent
  // internships.
  uint32_t Stage() {
    const uint32_t e =
        LigneStage(Base->Eleves, [](base_sco_essai::TypeEssaiSco& r) { r.Nom = u"Durand"; });
    return LigneStage(Base->Stages, [&](TypeStage& r) { r.NumeroEleve = e; });
  }
  TBaseStagesEssaiPossedee Base;

 private:
  uint32_t FAuthentifiant = 0;
};

TEST_F(EntreprisesStagesTest, UneNouvelleEntrepriseEstExtraiteEtSonAdresseParDefaut) {
  const uint32_t a = Entreprise(u"Acme", false);
  const uint32_t b = Entreprise(u"Acme");
  // Extracted companies come first: b is listed before a although a was created earlier.
  EXPECT_EQ(Base->Entreprises->IndexExtrait()->ListeNumeros(), (V{b, a}));
  // No address: the address table's default record.
  const TypeCoordonnees c = Base->Entreprises->GetCoordonnees(b);
  EXPECT_TRUE(c.CourrierPapierAutorise);
  // A number without a company gets the same default address as a company that has none.
  EXPECT_TRUE(Base->Entreprises->GetCoordonnees(b + 7).CourrierPapierAutorise);
  TypeCoordonnees k;
  Base->Coordonnees->ValeursParDefaut(k);
  k.Adresse1 = u"1 rue Haute";
  // The opposite of the default value, so that reading false back proves that the stored address
  // was used and not the default record.
  k.CourrierPapierAutorise = false;
  const uint32_t LAdresse = Base->Coordonnees->CreerArticle(k);
  TypeEntreprise e = Base->Entreprises->Article(a);
  e.NumeroCoordonnees = LAdresse;
  Base->Entreprises->Modifier(a, e);
  EXPECT_EQ(Base->Entreprises->GetCoordonnees(a).Adresse1, u"1 rue Haute");
  EXPECT_FALSE(Base->Entreprises->GetCoordonnees(a).CourrierPapierAutorise);
}

// A row whose reference is missing is refused; the table stays as it was.
template <class T, class F>
void ExpectReferenceRefusee(TXiSco<T>* ATable, F AFiller) {
  // T is deduced from the table's TXiSco<T> base, so one helper serves tables of different
  // records. The filler has to set the required references that are not under test, or the row
  // could be refused because of one of them.
  const int32_t LAvant = ATable->NbArticles();
  EXPECT_THROW(LigneStage(ATable, AFiller), EExceptionReferencementInvalide);
  EXPECT_EQ(ATable->NbArticles(), LAvant);
}

// Three reference lists whose labels are unique whatever the case.
TEST_F(EntreprisesStagesTest, LesLibellesDesListesSontUniques) {
  LigneStage(Base->Domaines, [](TypeDomaineProfessionnel& r) { r.Libelle = u"B\u00e2timent"; });
  LigneStage(Base->Metiers, [](TypeMetier& r) { r.Libelle = u"Ma\u00e7on"; });
  LigneStage(Base->Fonctions, [](TypeFonctionEntreprise& r) { r.Nom = u"G\u00e9rant"; });
  // The clash depends on folding case beyond US-ASCII: the stored label has U+00E2 where this one
  // has U+00C2.
  EXPECT_THROW(
      LigneStage(Base->Domaines, [](TypeDomaineProfessionnel& r) { r.Libelle = u"B\u00c2TIMENT"; }),
      EExceptionCreationImpossible);
  EXPECT_THROW(LigneStage(Base->Metiers, [](TypeMetier& r) { r.Libelle = u"ma\u00e7on"; }),
               EExceptionCreationImpossible);
  EXPECT_THROW(
      LigneStage(Base->Fonctions, [](TypeFonctionEntreprise& r) { r.Nom = u"G\u00c9RANT"; }),
      EExceptionCreationImpossible);
  // Accents count: another label.
  EXPECT_NE(LigneStage(Base->Metiers, [](TypeMetier& r) { r.Libelle = u"Macon"; }), 0u);
}

// A head office with its insurer and address; the companies of a head
// office, domain or insurer; what a designated record refuses.
TEST_F(EntreprisesStagesTest, LesSiegesEtLesRattachementsDesEntreprises) {
  const uint32_t LAssurance =
      LigneStage(Base->Assurances, [](TypeCompagnieAssurance& r) { r.Nom = u"Mutuelle"; });
  TypeCoordonnees k;
  Base->Coordonnees->ValeursParDefaut(k);
  const uint32_t LAdresse = Base->Coordonnees->CreerArticle(k);
  // The head offices made here share the name Groupe, which is accepted. An insurer or address of
  // 0 means none.
  auto Siege = [&](uint32_t AAssurance, uint32_t AAdresse) {
    return LigneStage(Base->Sieges, [&](TypeSiegeSocial& r) {
      r.Nom = u"Groupe";
      r.NumeroCompagnieAssurance = AAssurance;
      r.NumeroCoordonnees = AAdresse;
    });
  };
  const uint32_t s1 = Siege(LAssurance, LAdresse);
  const uint32_t s2 = Siege(0, 0);  // same name, no insurer, no address
  // A single insurer has been created, so 9 designates no row. Only this reference is set, as a
  // head office can do without the others.
  ExpectReferenceRefusee(Base->Sieges, [&](TypeSiegeSocial& r) { r.NumeroCompagnieAssurance = 9; });
  ExpectReferenceRefusee(Base->Sieges,
                         [&](TypeSiegeSocial& r) { r.NumeroCoordonnees = LAdresse + 9; });
  EXPECT_EQ(Base->Sieges->Article(s1).NumeroCoordonnees, LAdresse);

  const uint32_t LDomaine =
      LigneStage(Base->Domaines, [](TypeDomaineProfessionnel& r) { r.Libelle = u"Industrie"; });
  // Within this test the lambda hides the fixture's method of the same name; it sets the three
  // references instead of the extraction flag.
  auto Entreprise = [&](uint32_t ASiege, uint32_t ADomaine, uint32_t AAssurance) {
    return LigneStage(Base->Entreprises, [&](TypeEntreprise& r) {
      r.RaisonSociale = u"Acme";
      r.NumeroSiegeSocial = ASiege;
      r.NumeroDomaineProfessionnel = ADomaine;
      r.NumeroCompagnieAssurance = AAssurance;
    });
  };
  // The companies are created in the order b, a, c, and the lists below follow it: b then c for
  // head office s2, a then c for the insurer.
  const uint32_t b = Entreprise(s2, LDomaine, 0);
  const uint32_t a = Entreprise(s1, 0, LAssurance);
  const uint32_t c = Entreprise(s2, LDomaine, LAssurance);
  // Each row holds one number just past the last one created, and 0 elsewhere. As 0 is accepted
  // for these references, the refusal comes from the other value.
  const struct {
    uint32_t Siege, Domaine, Assurance;
  } LRefus[] = {{s2 + 1, 0, 0}, {0, LDomaine + 1, 0}, {0, 0, LAssurance + 1}};
  for (const auto& x : LRefus)
    ExpectReferenceRefusee(Base->Entreprises, [&](TypeEntreprise& r) {
      r.NumeroSiegeSocial = x.Siege;
      r.NumeroDomaineProfessionnel = x.Domaine;
      r.NumeroCompagnieAssurance = x.Assurance;
    });
  auto* t = Base->Entreprises;
  EXPECT_EQ(t->ListerParSiegeSocial(s2), (V{b, c}));
  EXPECT_EQ(t->ListerParSiegeSocial(s1), (V{a}));
  EXPECT_EQ(t->ListerParDomaineProfessionnel(LDomaine), (V{b, c}));
  EXPECT_EQ(t->ListerParCompagnieAssurance(LAssurance), (V{a, c}));
  EXPECT_EQ(t->ListerParSiegeSocial(s2 + 5), V{});

  // A designated head office, insurer, domain or address stays.
  EXPECT_THROW(Base->Sieges->Supprimer(s1), EExceptionReferencementArticleSurSuppression);
  // The insurer is held by head office s1 and by companies a and c, the domain by b and c, and the
  // address by s1 alone.
  EXPECT_THROW(Base->Assurances->Supprimer(LAssurance),
               EExceptionReferencementArticleSurSuppression);
  EXPECT_THROW(Base->Domaines->Supprimer(LDomaine), EExceptionReferencementArticleSurSuppression);
  EXPECT_THROW(Base->Coordonnees->Supprimer(LAdresse),
               EExceptionReferencementArticleSurSuppression);
  EXPECT_EQ(Base->Sieges->NbArticles(), 2);
  // The order matters: a is the only company of s1, so once it is gone the head office can be
  // deleted, which was refused a few lines above.
  Base->Entreprises->Supprimer(a);
  Base->Sieges->Supprimer(s1);
  EXPECT_EQ(t->ListerParSiegeSocial(s1), V{});
}

// A trade is linked to a company once; the lists of a company (by trade)
// and of a trade.
TEST_F(EntreprisesStagesTest, LesMetiersDesEntreprises) {
  const uint32_t e = Entreprise(u"Acme"), f = Entreprise(u"Bolt");
  // Soudeur is created before Macon to get the lower number, which the order expected below
  // depends on.
  const uint32_t LSoudeur =
      LigneStage(Base->Metiers, [](TypeMetier& r) { r.Libelle = u"Soudeur"; });
  const uint32_t LMacon = LigneStage(Base->Metiers, [](TypeMetier& r) { r.Libelle = u"Macon"; });
  auto* t = Base->MetiersEntreprises;
  auto Lien = [&](uint32_t AEntreprise, uint32_t AMetier) {
    return LigneStage(t, [&](TypeRelationEntrepriseMetier& r) {
      r.NumeroEntreprise = AEntreprise;
      r.NumeroMetier = AMetier;
    });
  };
  // The declarators run from left to right, so the Macon link is created first. The list of
  // company e still starts with e1: the trade number decides, not the order of creation.
  const uint32_t e2 = Lien(e, LMacon), e1 = Lien(e, LSoudeur), f1 = Lien(f, LSoudeur);
  // Index 1 orders a company's links by trade number.
  ASSERT_LT(LSoudeur, LMacon);
  EXPECT_EQ(t->ListerParEntreprise(e), (V{e1, e2}));
  EXPECT_EQ(t->ListerParMetier(LSoudeur), (V{e1, f1}));
  EXPECT_EQ(t->ListerParMetier(LMacon + 1), V{});
  // The first two cases show that neither side may be 0, the last two that the company and the
  // trade must exist.
  const struct {
    uint32_t Entreprise, Metier;
  } LRefus[] = {{0, LMacon}, {e, 0}, {f + 1, LMacon}, {e, LMacon + 1}};
  // The pair already exists. The exception differs from the one for a bad reference, so the two
  // causes can be told apart.
  EXPECT_THROW(Lien(e, LMacon), EExceptionCreationImpossible);
  for (const auto& x : LRefus)
    ExpectReferenceRefusee(t, [&](TypeRelationEntrepriseMetier& r) {
      r.NumeroEntreprise = x.Entreprise;
      r.NumeroMetier = x.Metier;
    });
  EXPECT_THROW(Base->Metiers->Supprimer(LMacon), EExceptionReferencementArticleSurSuppression);
  // Company f is held by its single link, f1.
  EXPECT_THROW(Base->Entreprises->Supprimer(f), EExceptionReferencementArticleSurSuppression);
}

TEST_F(EntreprisesStagesTest, LesPersonnesDUneEntreprise) {
  const uint32_t e = Entreprise(u"Acme"), f = Entreprise(u"Bolt");
  TypeMaitreDeStage d;
  Base->Maitres->ValeursParDefaut(d);
  EXPECT_TRUE(d.DestinataireBulletin);
  EXPECT_TRUE(d.DestinataireLettre);
  EXPECT_TRUE(d.EstExtrait);
  EXPECT_FALSE(d.EstMaitreDeStage);
  EXPECT_FALSE(d.EstResponsableEntreprise);

  // The two trailing spaces are stored on purpose; the searches below depend on them. The same
  // name is accepted again for company f, as names are unique within one company only.
  const uint32_t h = Personne(e, u"Dupont", u"H\u00e9l\u00e8ne  ");
  const uint32_t g = Personne(f, u"Dupont", u"H\u00e9l\u00e8ne  ");
  const uint32_t j = Personne(e, u"Petit", u"Jean");
  // Differs from the first person by case alone, trailing spaces included, and is therefore a
  // duplicate within company e.
  EXPECT_THROW(Personne(e, u"DUPONT", u"h\u00e9l\u00e8ne  "), EExceptionCreationImpossible);
  EXPECT_THROW(Personne(f + 1, u"Martin", u"Luc"), EExceptionReferencementInvalide);
  auto* t = Base->Maitres;
  // Both modes trim the input and ignore case: PETIT with a leading space and jean with a trailing
  // one find j. The approximate mode also gets past accents and the stored trailing spaces, so
  // HELENE finds h in company e and g in company f. It does not accept another letter: Dupond
  // finds nobody.
  const struct {
    uint32_t Entreprise;
    const char16_t* Nom;
    const char16_t* Prenoms;
    bool Approche;
    uint32_t Attendu;
  } LCas[] = {{e, u"HELENE", u"", false, 0},
              {e, u" DUPONT ", u"HELENE", true, h},
              {f, u"dupont", u"helene", true, g},
              {e, u"Dupont", u"HELENE", false, 0},
              // Exact: the trimmed input misses the stored trailing spaces.
              {e, u"dupont", u"H\u00e9l\u00e8ne  ", false, 0},
              {e, u" PETIT", u"jean ", false, j},
              {e, u"Dupond", u"Helene", true, 0},
              {f + 1, u"Dupont", u"Helene", true, 0}};
  for (const auto& c : LCas)
    EXPECT_EQ(t->ChercherDansEntreprise(c.Entreprise, c.Nom, c.Prenoms, c.Approche), c.Attendu)
        << c.Entreprise << " " << c.Approche;

  // Of two contacts, the first by Nom, then Prenoms.
  TypeMaitreDeStage r;
  // None of the people created so far is marked as a contact, so the search has to answer false.
  EXPECT_FALSE(t->ChercherResponsableEntreprise(e, r));
  Personne(e, u"Martin", u"Zoe", true);
  // Anne is created after Zoe and still has to be the one returned: the order of the names
  // decides, not that of creation.
  const uint32_t LPremier = Personne(e, u"Martin", u"Anne", true);
  ASSERT_TRUE(t->ChercherResponsableEntreprise(e, r));
  EXPECT_EQ(r.Ident, t->Article(LPremier).Ident);
  EXPECT_EQ(r.Prenoms, u"Anne");
  // Five people share the login: the three of the start and the two contacts. The two refused
  // creations left nothing in the index.
  EXPECT_EQ(t->ListerParAuthentifiant(Authentifiant()).size(), 5u);
  // Names and logins are masked in the dumps, the company is not.
  for (const auto& [LChamp, LMasque] :
       {std::pair{u"Nom", true}, std::pair{u"Prenoms", true},
        std::pair{u"NumeroAuthentifiant", true}, std::pair{u"NumeroEntreprise", false}}) {
    UString v;
    // Reads the text of a single field, found by its name. The company number is included as a
    // field that must stay readable; without it, masking everything would pass.
    t->GetInfosChamps().GetInfoChamp(LChamp)->StrContenuChamp(&t->Article(h), v);
    EXPECT_EQ(v == TexteValeurMasquee, LMasque) << VersUtf8(LChamp);
  }
}

// The person of a login of each kind and the people of a civility, each
// through its own index; the two logins are required, every other target
// must exist when set.
TEST_F(EntreprisesStagesTest, LesPersonnesParConnexionEtCivilite) {
  const uint32_t e = Entreprise(u"Acme");
  auto Login = [&](const char16_t* ANom) {
    return LigneStage(Base->Authentifiants, [&](base_sco_essai::TypeEssaiSco& r) { r.Nom = ANom; });
  };
  // Three logins, so that the web, workspace and CAS references can point at different rows.
  const uint32_t a = Login(u"a"), b = Login(u"b"), c = Login(u"c");
  const uint32_t m = LigneStage(Base->Civilites, [](TypeCivilite& r) { r.Nom = u"Mme"; });
  const uint32_t f =
      LigneStage(Base->Fonctions, [](TypeFonctionEntreprise& r) { r.Nom = u"Tuteur"; });
  struct TPersonne {
    const char16_t* Nom;
    uint32_t Web, ENT, CAS, Civilite, Fonction;
  };
  auto Creer = [&](const TPersonne& p) {
    return LigneStage(Base->Maitres, [&](TypeMaitreDeStage& r) {
      r.NumeroEntreprise = e;
      r.Nom = p.Nom;
      r.NumeroAuthentifiant = p.Web;
      r.NumeroAuthentifiantENT = p.ENT;
      r.NumeroAuthentifiantCAS = p.CAS;
      r.NumeroCivilite = p.Civilite;
      r.NumeroFonctionEntreprise = p.Fonction;
    });
  };
  // The first person has a as web login and b as workspace login, the second the reverse. A list
  // that read the other login's index would return the wrong person instead of an empty result.
  const uint32_t p1 = Creer({u"Un", a, b, c, 0, f});
  const uint32_t p2 = Creer({u"Deux", b, a, 0, m, 0});
  auto* t = Base->Maitres;
  EXPECT_EQ(t->ListerParAuthentifiant(a), (V{p1}));
  EXPECT_EQ(t->ListerParAuthentifiant(b), (V{p2}));
  EXPECT_EQ(t->ListerParAuthentifiantENT(a), (V{p2}));
  EXPECT_EQ(t->ListerParAuthentifiantENT(b), (V{p1}));
  EXPECT_EQ(t->ListerParAuthentifiantCAS(c), (V{p1}));
  // Login a is used for the web and the workspace but for nobody's CAS, so this list has to be
  // empty.
  EXPECT_EQ(t->ListerParAuthentifiantCAS(a), V{});
  EXPECT_EQ(t->ListerParCivilite(m), (V{p2}));
  EXPECT_EQ(t->ListerParCivilite(m + 1), V{});
  // Each person has one fault: a required login left at 0, or a number one past the last row
  // created for a reference that could have been left at 0.
  const TPersonne LRefus[] = {{u"Sans web", 0, a, 0, 0, 0},
                              {u"Sans ENT", a, 0, 0, 0, 0},
                              {u"CAS", a, a, c + 1, 0, 0},
                              {u"Civilite", a, a, 0, m + 1, 0},
                              {u"Fonction", a, a, 0, 0, f + 1}};
  for (const TPersonne& p : LRefus) {
    EXPECT_THROW(Creer(p), EExceptionReferencementInvalide) << VersUtf8(p.Nom);
    EXPECT_EQ(t->NbArticles(), 2);
  }
  // The function is held by the first person and the civility by the second.
  EXPECT_THROW(Base->Fonctions->Supprimer(f), EExceptionReferencementArticleSurSuppression);
  EXPECT_THROW(Base->Civilites->Supprimer(m), EExceptionReferencementArticleSurSuppression);
}

TEST_F(EntreprisesStagesTest, UneOffreExigeEntrepriseSujetEtType) {
  const uint32_t e = Entreprise(u"Acme");
  const uint32_t s = LigneStage(Base->Sujets, [](TypeSujetDeStage& r) { r.Libelle = u"Soudure"; });
  // Labels of subjects are unique whatever the case, like those of the other lists.
  EXPECT_THROW(LigneStage(Base->Sujets, [](TypeSujetDeStage& r) { r.Libelle = u"SOUDURE"; }),
               EExceptionCreationImpossible);
  const uint32_t t = LigneStage(Base->Types, [](TypeTypeDeStage& r) { r.Libelle = u"T"; });
  auto Offre = [&](uint32_t AEntreprise, uint32_t ASujet, uint32_t AType) {
    return LigneStage(Base->Offres, [&](TypeOffreDeStage& r) {
      r.NumeroEntreprise = AEntreprise;
      r.NumeroSujetDeStage = ASujet;
      r.NumeroTypeDeStage = AType;
    });
  };
  // After the offer with nothing set, each of the next three lacks one reference only, which shows
  // that all three are required.
  EXPECT_THROW(Offre(0, 0, 0), EExceptionReferencementInvalide);
  EXPECT_THROW(Offre(0, s, t), EExceptionReferencementInvalide);
  EXPECT_THROW(Offre(e, 0, t), EExceptionReferencementInvalide);
  EXPECT_THROW(Offre(e, s, 0), EExceptionReferencementInvalide);
  // Two identical offers are accepted: no uniqueness applies to company, subject and type.
  const uint32_t a = Offre(e, s, t), b = Offre(e, s, t);
  EXPECT_EQ(Base->Offres->ListerParEntreprise(e), (V{a, b}));
  EXPECT_EQ(Base->Offres->ListerParSujetDeStage(s), (V{a, b}));
  EXPECT_THROW(Base->Sujets->Supprimer(s), EExceptionReferencementArticleSurSuppression);
}

TEST_F(EntreprisesStagesTest, LeSuiviDUnStage) {
  const uint32_t e =
      LigneStage(Base->Eleves, [](base_sco_essai::TypeEssaiSco& r) { r.Nom = u"Durand"; });
  const uint32_t LStage = LigneStage(Base->Stages, [&](TypeStage& r) { r.NumeroEleve = e; });
  const uint32_t o =
      LigneStage(Base->ObjetsDossier, [](base_sco_essai::TypeEssaiSco& r) { r.Nom = u"Visite"; });
  const uint32_t p =
      LigneStage(Base->Professeurs, [](base_sco_essai::TypeEssaiSco& r) { r.Nom = u"Prof"; });
  const uint32_t q =
      LigneStage(Base->Personnels, [](base_sco_essai::TypeEssaiSco& r) { r.Nom = u"Perso"; });
  // The rest depends on this equality. With the same number in both tables, the kind of author
  // alone separates the teacher from the staff member, so a list by author that ignored it would
  // return two events.
  ASSERT_EQ(p, q);  // one number in two tables
  auto Suivi = [&](TypeGenreIndividuAuteur AGenre, uint32_t AIndividu, TDateTime ADate) {
    return LigneStage(Base->Suivis, [&](TypeSuiviStage& r) {
      r.NumeroStage = LStage;
      r.NumeroObjetDossier = o;
      r.Date = ADate;
      // With 0 the author is left as the defaults set it, which is the administration, and AGenre
      // is not used.
      if (AIndividu != 0) {
        r.GenreIndividu = AGenre;
        r.NumeroIndividu = AIndividu;
      }
    });
  };
  TypeSuiviStage d;
  Base->Suivis->ValeursParDefaut(d);
  EXPECT_TRUE(d.PublicationWeb);
  EXPECT_EQ(d.GenreIndividu, GIA_Administratif);
  const uint32_t LAdministration = Suivi(GIA_Administratif, 0, Jour(9));
  const uint32_t LProfesseur = Suivi(GIA_Professeur, p, Jour(3));
  const uint32_t LPersonnel = Suivi(GIA_Personnel, q, Jour(5));
  // No teacher has this number, so the author has to exist in the table that goes with its kind.
  EXPECT_THROW(Suivi(GIA_Professeur, p + 1, Jour(1)), EExceptionReferencementInvalide);
  EXPECT_EQ(Base->Suivis->ListerParAuteur(p, GIA_Professeur), (V{LProfesseur}));
  EXPECT_EQ(Base->Suivis->ListerParAuteur(q, GIA_Personnel), (V{LPersonnel}));
  // Sorted by date and not by creation: day 3 for the teacher, 5 for the staff member, 9 for the
  // administration, which was entered first.
  EXPECT_EQ(Base->Suivis->ListerParStage(LStage), (V{LProfesseur, LPersonnel, LAdministration}));
  // The internship is given but not the object. An event without an individual was accepted above,
  // so the missing object explains the refusal.
  EXPECT_THROW(LigneStage(Base->Suivis, [&](TypeSuiviStage& r) { r.NumeroStage = LStage; }),
               EExceptionReferencementInvalide);

  // Two masters of equal order come in link order.
  const uint32_t LEntreprise = Entreprise(u"Acme");
  const uint32_t m1 = Personne(LEntreprise, u"Zola", u"Emile"),
                 m2 = Personne(LEntreprise, u"Abel", u"Anne");
  const uint32_t m3 = Personne(LEntreprise, u"Cyr", u"Paul");
  auto Lien = [&](uint32_t AMaitre, int32_t AOrdre) {
    return LigneStage(Base->MaitresDeStages, [&](TypeRelationStageMaitreDeStage& r) {
      r.NumeroStage = LStage;
      r.NumeroMaitreDeStage = AMaitre;
      r.OrdreHierarchique = AOrdre;
    });
  };
  // The orders are 2, 1 and 1: b and c come before a, and the tie between them goes to b, the link
  // created first.
  const uint32_t a = Lien(m1, 2), b = Lien(m2, 1), c = Lien(m3, 1);
  // The order is not part of the unique key: the same master cannot be linked twice to an
  // internship, even at another rank.
  EXPECT_THROW(Lien(m1, 5), EExceptionCreationImpossible);
  EXPECT_EQ(Base->MaitresDeStages->ListerParStage(LStage), (V{b, c, a}));
  EXPECT_EQ(Base->MaitresDeStages->ListerParMaitreDeStage(m3), (V{c}));
  EXPECT_THROW(Base->Stages->Supprimer(LStage), EExceptionReferencementArticleSurSuppression);
}

// What the services of letter and SMS models, places and objects read
// before a deletion: the events of each, through its own index.
TEST_F(EntreprisesStagesTest, LesSuivisParModeleLieuEtObjet) {
  const uint32_t s = Stage();
  auto Objet = [&](const char16_t* ANom) {
    return LigneStage(Base->ObjetsDossier, [&](base_sco_essai::TypeEssaiSco& r) { r.Nom = ANom; });
  };
  const uint32_t o1 = Objet(u"Visite"), o2 = Objet(u"Appel");
  struct TSuivi {
    uint32_t Objet, Lettre, Lieu, SMS;
  };
  // The values come in the order of TSuivi: object, letter, place, SMS. Letter, place and SMS
  // numbers are arbitrary here, as the test creates no rows for them.
  auto Suivi = [&](const TSuivi& x) {
    return LigneStage(Base->Suivis, [&](TypeSuiviStage& r) {
      r.NumeroStage = s;
      r.NumeroObjetDossier = x.Objet;
      r.NumeroLettreType = x.Lettre;
      r.NumeroLieuDossier = x.Lieu;
      r.NumeroSMSType = x.SMS;
    });
  };
  // Each value apart from the others' so that a list read through another
  // index finds nothing.
  const uint32_t a = Suivi({o1, 11, 21, 31}), b = Suivi({o2, 12, 22, 31});
  // Shares its object and letter with a but has neither place nor SMS, which gives the lists
  // several rows and an event to find under 0.
  const uint32_t c = Suivi({o1, 11, 0, 0});
  auto* t = Base->Suivis;
  // The searches run while this array is built; the loop only compares results. Place 0 returns c,
  // so 0 is an ordinary key of that index. The last case looks for 21, a place number, among the
  // SMS models and must find nothing.
  const struct {
    const char* Liste;
    V Obtenu, Attendu;
  } LCas[] = {{"objet", t->ListerParObjetDossier(o1), V{a, c}},
              {"objet 2", t->ListerParObjetDossier(o2), V{b}},
              {"lettre", t->ListerParLettreType(11), V{a, c}},
              {"lettre 2", t->ListerParLettreType(12), V{b}},
              {"lieu", t->ListerParLieuDossier(22), V{b}},
              {"sans lieu", t->ListerParLieuDossier(0), V{c}},
              {"sms", t->ListerParSMSType(31), V{a, b}},
              {"sms inconnu", t->ListerParSMSType(21), V{}}};
  for (const auto& x : LCas) EXPECT_EQ(x.Obtenu, x.Attendu) << x.Liste;
  EXPECT_THROW(Base->ObjetsDossier->Supprimer(o2), EExceptionReferencementArticleSurSuppression);
}

// The teachers of an internship by order, equal orders in link order, once
// each; the internships of a teacher by internship number.
TEST_F(EntreprisesStagesTest, LesProfesseursDUnStage) {
  const uint32_t s = Stage(), u = Stage();
  auto Prof = [&](const char16_t* ANom) {
    return LigneStage(Base->Professeurs, [&](base_sco_essai::TypeEssaiSco& r) { r.Nom = ANom; });
  };
  const uint32_t p = Prof(u"Abel"), q = Prof(u"Brun"), r = Prof(u"Cyr");
  auto* t = Base->ProfesseursDeStages;
  auto Lien = [&](uint32_t AStage, uint32_t AProfesseur, int32_t AOrdre) {
    return LigneStage(t, [&](TypeRelationStageProfesseur& x) {
      x.NumeroStage = AStage;
      x.NumeroProfesseur = AProfesseur;
      x.OrdreHierarchique = AOrdre;
    });
  };
  // The orders are 2, 1 and 1. Between the two equal ones, Cyr comes before Brun although his
  // teacher number is higher, because his link was created first.
  const uint32_t LSecond = Lien(s, p, 2), LPremier = Lien(s, r, 1), LEgal = Lien(s, q, 1);
  // A link of the same teacher to the other internship, the only row that holds u.
  const uint32_t LAutre = Lien(u, p, 0);
  EXPECT_EQ(t->ListerParStage(s), (V{LPremier, LEgal, LSecond}));
  // Listed by internship, not by rank: the link to s comes first with order 2, the link to u after
  // it with order 0.
  EXPECT_EQ(t->ListerParProfesseur(p), (V{LSecond, LAutre}));
  EXPECT_EQ(t->ListerParProfesseur(r + 1), V{});
  // Both sides are required and must exist; u + 1 and r + 1 are one past the last internship and
  // the last teacher created.
  const struct { uint32_t Stage, Professeur; } LRefus[] = {{0, q}, {u, 0}, {u + 1, q}, {u, r + 1}};
  // Teacher p is already linked to s, and another rank does not make it a new pair.
  EXPECT_THROW(Lien(s, p, 5), EExceptionCreationImpossible);
  for (const auto& x : LRefus)
    ExpectReferenceRefusee(t, [&](TypeRelationStageProfesseur& y) {
      y.NumeroStage = x.Stage;
      y.NumeroProfesseur = x.Professeur;
    });
  EXPECT_THROW(Base->Professeurs->Supprimer(q), EExceptionReferencementArticleSurSuppression);
  EXPECT_THROW(Base->Stages->Supprimer(u), EExceptionReferencementArticleSurSuppression);
  // Removing its last link frees the internship: the deletion refused just above now succeeds.
  t->Supprimer(LAutre);
  EXPECT_TRUE(Base->Stages->Supprimer(u));
}

// The grading periods of an internship: the link of a pair, the links and
// periods of an internship by period number, once each.
TEST_F(EntreprisesStagesTest, LesPeriodesDeNotationDUnStage) {
  const uint32_t s = Stage(), u = Stage();
  auto Periode = [&](const char16_t* ANom) {
    return LigneStage(Base->PeriodesNotation,
                      [&](base_sco_essai::TypeEssaiSco& r) { r.Nom = ANom; });
  };
  const uint32_t t1 = Periode(u"T1"), t2 = Periode(u"T2"), t3 = Periode(u"T3");
  auto* t = Base->PeriodesDeStages;
  auto Lien = [&](uint32_t AStage, uint32_t APeriode) {
    return LigneStage(t, [&](TypeRelationStagePeriodeNotation& x) {
      x.NumeroStage = AStage;
      x.NumeroPeriodeNotation = APeriode;
    });
  };
  // The link to the third period is created before the one to the first, so the lists below can
  // show that they sort by period number and not by link number.
  const uint32_t s3 = Lien(s, t3), s1 = Lien(s, t1), u3 = Lien(u, t3);
  EXPECT_EQ(t->Chercher(s, t3), s3);
  EXPECT_EQ(t->Chercher(u, t3), u3);
  // The period exists but is not linked to this internship; the answer is 0, as for an internship
  // that does not exist.
  EXPECT_EQ(t->Chercher(s, t2), 0u);
  EXPECT_EQ(t->Chercher(u + 1, t1), 0u);
  EXPECT_EQ(t->ListerParStage(s), (V{s1, s3}));
  // Same order as the list just above, but it gives the numbers of the periods instead of those of
  // the links.
  EXPECT_EQ(t->ListerPeriodesDeStage(s), (V{t1, t3}));
  EXPECT_EQ(t->ListerPeriodesDeStage(u + 1), V{});
  // Both internships share this period: a pair is unique, a period is not.
  EXPECT_EQ(t->ListerParPeriodeNotation(t3), (V{s3, u3}));
  EXPECT_EQ(t->ListerParPeriodeNotation(t2), V{});
  // One fault in each case: no internship, no period, an unknown internship, an unknown period.
  // None of the pairs exists already, so a duplicate cannot be the cause.
  const struct { uint32_t Stage, Periode; } LRefus[] = {{0, t2}, {s, 0}, {u + 1, t2}, {s, t3 + 1}};
  EXPECT_THROW(Lien(s, t1), EExceptionCreationImpossible);
  for (const auto& x : LRefus)
    ExpectReferenceRefusee(t, [&](TypeRelationStagePeriodeNotation& y) {
      y.NumeroStage = x.Stage;
      y.NumeroPeriodeNotation = x.Periode;
    });
  // The first period is held by link s1, and internship s by both of its links.
  EXPECT_THROW(Base->PeriodesNotation->Supprimer(t1), EExceptionReferencementArticleSurSuppression);
  EXPECT_THROW(Base->Stages->Supprimer(s), EExceptionReferencementArticleSurSuppression);
}

}  // namespace table_sco_entreprises_stages_test

}  // namespace tessaron
