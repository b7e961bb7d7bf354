// The host structures, head offices and activity sectors: the cascades of
// their deletions onto sanctions, companies and specialities, the head
// office's contact details reached through their service, the array
// deletion of head offices that answers nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "database/XiCS.h"
#include "foundation/noyau/Exceptions.h"
#include "school/frame/tests/JournalExceptionsEssai.h"
#include "school/interfaces/life/ServiceSco_Sanction.h"
#include "school/interfaces/life/ServiceSco_SecteurDActivite.h"
#include "school/interfaces/life/ServiceSco_SiegeSocial.h"
#include "school/interfaces/life/ServiceSco_Specialite.h"
#include "school/interfaces/life/ServiceSco_StructureAccueil.h"
#include "school/life/tests/EntreprisesEssai.h"
#include "school/model/life/TableSco_Sanction.h"
#include "school/model/life/TableSco_SiegeSocial.h"
#include "school/model/life/TablesScoOrientation.h"
#include "school/model/life/TablesScoStages.h"

namespace tessaron {
namespace test_accueil_stages {

using essai_entreprises::TEntreprisesEssai;
using essai_structure::TDouble;
using essai_structure::TProxyDouble;

// Sanctions, whose service a later subsystem builds: the host structure set
// in the table, as the service will.
class TSanctionsEssai : public TDouble, public TNonApplicable_IServiceSanction {
 public:
  // Declares the class and its base to the interface runtime; the IServiceSanction line under it
  // is the single interface the double answers for.
  TS_CLASSE(TSanctionsEssai, TDouble)
  TS_INTERFACES(IServiceSanction)
  using TDouble::TDouble;
  // The call is noted before the row is touched, so an entry listed in the journal's Echecs stops
  // here with the sanction unchanged. The text has the form "Sanction.ModifierStructureAccueil 3
  // 0" for sanction 3 being cleared; a test that plans a failure must build the same string.
  void ModifierStructureAccueil(uint32_t n, uint32_t s) override {
    J->Noter("Sanction.ModifierStructureAccueil " + N(n) + " " + N(s));
    // The whole record is copied, one field changed and the copy written back, so the sanction's
    // other fields keep their values.
    TypeSanction r = B->XiSanction()->Article(n);
    r.NumeroStructureAccueil = s;
    B->XiSanction()->Modifier(n, r);
  }
};

// Googletest builds a new fixture, and so a new E, for each test: numbers, journal entries and
// planned failures do not carry over from one test to the next. The helpers that create through a
// service give back the number from its out-parameter; those that write a table directly set up a
// case without running any service operation.
class AccueilStages : public ::testing::Test {
 protected:
  IPtr<IServiceStructureAccueil> Structures() { return E.Service<IServiceStructureAccueil>(); }
  IPtr<IServiceSiegeSocial> Sieges() { return E.Service<IServiceSiegeSocial>(); }
  IPtr<IServiceSecteurDActivite> Secteurs() { return E.Service<IServiceSecteurDActivite>(); }
  // Puts TSanctionsEssai behind the IServiceSanction identifier. It must run before the deletion
  // under test, since the cascade looks the service up by that identifier; a test that skips it
  // runs with the sanctions' service that E supplies.
  void DoublerSanctions() {
    IPtr<IProxyServiceInvocable> p = Nouveau<TProxyDouble>(IServiceSanction::IID);
    // The double gets the same base and journal as the rest of E, so what it writes shows in the
    // tables the assertions read, and its entries and failures are those of E.Journal.
    p->SetService(IPtr<IInterface>(Nouveau<TSanctionsEssai>(&*E.Base, &E.Journal)));
    E.Proxies.SetProxy(IServiceSanction::IID, p);
  }
  uint32_t Structure(const UString& ANom) {
    uint32_t n = 0;
    Structures()->Creer(ANom, n);
    return n;
  }
  uint32_t Siege(const UString& ANom) {
    uint32_t n = 0;
    Sieges()->Creer(ANom, n);
    return n;
  }
  // Written to the table and not through the service, so the journal's "Sanction." entries come
  // from the cascade alone. A structure number of 0 stands for none.
  uint32_t Sanction(uint32_t AStructure) {
    TypeSanction s;
    E.Base->XiSanction()->ValeursParDefaut(s);
    s.NumeroStructureAccueil = AStructure;
    return E.Refs.Creer(E.Base->XiSanction(), s);
  }
  uint32_t Coordonnees(const UString& AAdresse1) {
    TypeCoordonnees c;
    E.Base->XiCoordonnees()->ValeursParDefaut(c);
    c.Adresse1 = AAdresse1;
    return E.Base->XiCoordonnees()->CreerArticle(c);
  }
  // Looks the record up again at each call, so an assertion made after an operation sees the
  // current row. A test that needs the earlier state has to copy it by value first.
  const TypeSiegeSocial& SiegeDe(uint32_t n) { return E.Base->XiSiegeSocial()->Article(n); }
  const TypeStructureAccueil& StructureDe(uint32_t n) {
    return E.Base->XiStructureAccueil()->Article(n);
  }

  // Holds the base, the proxies, the journal and the ready-made company E.Garage that the tests
  // share.
  TEntreprisesEssai E;
};

// --- Host structures.

TEST_F(AccueilStages, StructureSupprimeeQuitteSesSanctionsEtGardeSesCoordonnees) {
  DoublerSanctions();
  // The second structure is the control: its sanction k must come through the deletion of the
  // first one untouched.
  const uint32_t s = Structure(u"Mairie"), LAutre = Structure(u"Croix-Rouge");
  const uint32_t c = Coordonnees(u"Place de la mairie");
  Structures()->ModiferCoordonnees(s, c);
  // Two sanctions on the same structure show that the cascade goes through all of them and does
  // not stop at the first.
  const uint32_t a = Sanction(s), b = Sanction(s), k = Sanction(LAutre);
  Structures()->Supprimer(s);
  EXPECT_FALSE(E.Base->XiStructureAccueil()->ArticleExiste(s));
  EXPECT_EQ(E.Base->XiSanction()->Article(a).NumeroStructureAccueil, 0u);
  EXPECT_EQ(E.Base->XiSanction()->Article(b).NumeroStructureAccueil, 0u);
  EXPECT_EQ(E.Base->XiSanction()->Article(k).NumeroStructureAccueil, LAutre);
  EXPECT_TRUE(E.Base->XiCoordonnees()->ArticleExiste(c));
  // One entry for a and one for b. A third would mean that the cascade had also called the service
  // for k.
  EXPECT_EQ(E.Journal.De("Sanction.").size(), 2u);
}

// With the sanctions' service itself, a structure that a sanction names is
// cleared from it and goes.
TEST_F(AccueilStages, LeServiceDesSanctionsLibereLaStructureNommee) {
  const uint32_t s = Structure(u"Mairie");
  const uint32_t a = Sanction(s);
  // DoublerSanctions is not called here, so the deletion goes through E's own sanctions' service
  // and the result is read from the tables, not from the journal.
  Structures()->Supprimer(s);
  EXPECT_FALSE(E.Base->XiStructureAccueil()->ArticleExiste(s));
  EXPECT_EQ(E.Base->XiSanction()->Article(a).NumeroStructureAccueil, 0u);
}

// A failing cascade undoes the sanctions already cleared.
TEST_F(AccueilStages, UneSanctionRefuseeAnnuleToutLaSuppression) {
  DoublerSanctions();
  const uint32_t s = Structure(u"Mairie");
  const uint32_t a = Sanction(s), b = Sanction(s);
  // Plans the failure for b alone: if b is 2, the entry is "Sanction.ModifierStructureAccueil 2
  // 0", where the final 0 is the cleared structure number. It has to match the double's text
  // character for character, or nothing would fail.
  E.Journal.Echecs.insert("Sanction.ModifierStructureAccueil " + std::to_string(b) + " 0");
  EXPECT_ANY_THROW(Structures()->Supprimer(s));
  EXPECT_TRUE(E.Base->XiStructureAccueil()->ArticleExiste(s));
  // The double does write a's row when it is called, so finding s here after the failure on b
  // means that write was rolled back with the rest.
  EXPECT_EQ(E.Base->XiSanction()->Article(a).NumeroStructureAccueil, s);
  EXPECT_EQ(E.Base->XiSanction()->Article(b).NumeroStructureAccueil, s);
}

// The whole-record change of either table keeps the stored Ident and
// refuses a number that is no article, creating nothing.
TEST_F(AccueilStages, ModificationSurModeleGardeLIdentEtRefuseLInconnu) {
  const uint32_t s = Structure(u"Mairie");
  // Copied as a plain number before the change, because StructureDe reads the live row.
  const uint32_t LIdent = StructureDe(s).Ident;
  TypeStructureAccueil r = StructureDe(s);
  // A foreign Ident in the model, next to a real change of name, tells the two apart: the name
  // must be taken over and the Ident ignored.
  r.Ident = LIdent + 77;
  r.Nom = u"Hôtel de ville";
  Structures()->ModifierSurModele(s, r);
  EXPECT_EQ(StructureDe(s).Ident, LIdent);
  EXPECT_EQ(StructureDe(s).Nom, u"Hôtel de ville");
  const int LStructures = E.Base->XiStructureAccueil()->NbArticles();
  // Adding 1000 goes well past the few rows the test creates, so the number names no article. The
  // count taken just before shows that the refusal did not add a row.
  EXPECT_THROW(Structures()->ModifierSurModele(s + 1000, r), EExceptionArticleInexistant);
  EXPECT_EQ(E.Base->XiStructureAccueil()->NbArticles(), LStructures);

  const uint32_t h = Siege(u"Groupe Ouest");
  TypeSiegeSocial m = SiegeDe(h);
  // Taken from the copy before the next line alters it; afterwards m no longer holds the stored
  // value.
  const uint32_t LIdentSiege = m.Ident;
  m.Ident = LIdentSiege + 77;
  m.NoSIRET = u"123";
  Sieges()->ModifierSurModele(h, m);
  EXPECT_EQ(SiegeDe(h).Ident, LIdentSiege);
  EXPECT_EQ(SiegeDe(h).NoSIRET, u"123");
  const int LSieges = E.Base->XiSiegeSocial()->NbArticles();
  EXPECT_THROW(Sieges()->ModifierSurModele(h + 1000, m), EExceptionArticleInexistant);
  EXPECT_EQ(E.Base->XiSiegeSocial()->NbArticles(), LSieges);
}

// --- Head offices.

TEST_F(AccueilStages, CoordonneesDuSiegeFaitesPuisModifiees) {
  const uint32_t h = Siege(u"Groupe Ouest");
  const int LAvant = E.Base->XiCoordonnees()->NbArticles();
  TypeCoordonnees c;
  c.Adresse1 = u"1 quai Ouest";
  c.CodePostal = u"29200";
  // The head office starts with contact number 0, so this first call has to create a record and
  // link it. The second call, further down, finds the link and must change that same record: k
  // stays and the count remains LAvant + 1.
  Sieges()->ModifierCoordonnees(h, c);
  const uint32_t k = SiegeDe(h).NumeroCoordonnees;
  // Stops the test here on 0, as the following lines read the contact record by this number.
  ASSERT_NE(k, 0u);
  EXPECT_EQ(E.Base->XiCoordonnees()->NbArticles(), LAvant + 1);
  EXPECT_EQ(E.Coordonnees(k).Adresse1, u"1 quai Ouest");
  c.Adresse1 = u"2 quai Ouest";
  Sieges()->ModifierCoordonnees(h, c);
  EXPECT_EQ(SiegeDe(h).NumeroCoordonnees, k);
  EXPECT_EQ(E.Base->XiCoordonnees()->NbArticles(), LAvant + 1);
  EXPECT_EQ(E.Coordonnees(k).Adresse1, u"2 quai Ouest");
  EXPECT_EQ(E.Coordonnees(k).CodePostal, u"29200");
}

// Each setter reaches its field of the contact details and none of the
// head office's.
TEST_F(AccueilStages, ChaqueSetterDuSiegeVaAuxCoordonnees) {
  const uint32_t h = Siege(u"Groupe Ouest");
  // The setters refuse a head office that has no contact details, so an empty record is linked
  // first; k must then stay the same through all the cases.
  Sieges()->ModifierCoordonnees(h, TypeCoordonnees{});
  const uint32_t k = SiegeDe(h).NumeroCoordonnees;
  // One row per setter: a label for the failure trace, the call as a plain function pointer (the
  // lambdas capture nothing, so they convert), the field it should reach as a pointer to member,
  // and the value expected there.
  struct TCas {
    const char* Nom;
    void (*Appeler)(IServiceSiegeSocial& s, uint32_t n);
    UString TypeCoordonnees::*Champ;
    const char16_t* Attendu;
  };
  // The names do not always match: ModifierFax lands in AutreTelephone and ModifierTelFixe in
  // TelephoneFixe. Each value differs from the others, so a setter that wrote to the wrong field
  // would show.
  const TCas LCas[] = {
      {"Adresse1", [](IServiceSiegeSocial& s, uint32_t n) { s.ModifierAdresse1(n, u"a1"); },
       &TypeCoordonnees::Adresse1, u"a1"},
      {"Adresse2", [](IServiceSiegeSocial& s, uint32_t n) { s.ModifierAdresse2(n, u"a2"); },
       &TypeCoordonnees::Adresse2, u"a2"},
      {"Adresse3", [](IServiceSiegeSocial& s, uint32_t n) { s.ModifierAdresse3(n, u"a3"); },
       &TypeCoordonnees::Adresse3, u"a3"},
      {"Adresse4", [](IServiceSiegeSocial& s, uint32_t n) { s.ModifierAdresse4(n, u"a4"); },
       &TypeCoordonnees::Adresse4, u"a4"},
      {"CodePostal", [](IServiceSiegeSocial& s, uint32_t n) { s.ModifierCodePostal(n, u"75001"); },
       &TypeCoordonnees::CodePostal, u"75001"},
      {"TelFixe", [](IServiceSiegeSocial& s, uint32_t n) { s.ModifierTelFixe(n, u"0102030405"); },
       &TypeCoordonnees::TelephoneFixe, u"0102030405"},
      {"Fax", [](IServiceSiegeSocial& s, uint32_t n) { s.ModifierFax(n, u"0298000000"); },
       &TypeCoordonnees::AutreTelephone, u"0298000000"},
      {"EMail",
       [](IServiceSiegeSocial& s, uint32_t n) { s.ModifierEMail(n, u"siege@exemple.org"); },
       &TypeCoordonnees::Email, u"siege@exemple.org"},
  };
  for (const TCas& c : LCas) {
    SCOPED_TRACE(c.Nom);
    // A copy, not a reference, so that the comparison after the call is with the earlier state.
    const TypeSiegeSocial LAvant = SiegeDe(h);
    c.Appeler(*Sieges(), h);
    EXPECT_EQ(E.Coordonnees(k).*c.Champ, c.Attendu);
    EXPECT_EQ(SiegeDe(h).Nom, LAvant.Nom);
    EXPECT_EQ(SiegeDe(h).NumeroCoordonnees, k);
  }
  // The e-mail's consent is left as it was.
  EXPECT_FALSE(E.Coordonnees(k).EmailAutorise);
  // Kept out of the table because it takes a TypeTelephonePortable, a country code with a number,
  // where the table's fields are plain strings.
  Sieges()->ModifierTelMobile(h, TypeTelephonePortable{u"+33", u"0600000000"});
  EXPECT_EQ(E.Coordonnees(k).TelephonePortable.Numero, u"0600000000");
}

// Without contact details the setters fail and make none; an unknown head
// office is refused.
TEST_F(AccueilStages, SetterDUnSiegeSansCoordonneesRefuse) {
  const uint32_t h = Siege(u"Groupe Ouest");
  const int LAvant = E.Base->XiCoordonnees()->NbArticles();
  EXPECT_ANY_THROW(Sieges()->ModifierAdresse1(h, u"1 quai Ouest"));
  EXPECT_ANY_THROW(Sieges()->ModifierFax(h, u"0298000000"));
  EXPECT_EQ(E.Base->XiCoordonnees()->NbArticles(), LAvant);
  EXPECT_EQ(SiegeDe(h).NumeroCoordonnees, 0u);
  EXPECT_THROW(Sieges()->ModifierAdresse1(h + 1000, u"x"), EExceptionArticleInexistant);
  // This operation creates contact details when a head office has none, so an unknown number must
  // be refused and not treated as that case.
  EXPECT_THROW(Sieges()->ModifierCoordonnees(h + 1000, TypeCoordonnees{}),
               EExceptionArticleInexistant);
}

// Two companies name the head office, the ready-made E.Garage and a new one, so both references
// have to be cleared, while the contact record survives its owner.
TEST_F(AccueilStages, SiegeSupprimeQuitteSesEntreprisesEtGardeSesCoordonnees) {
  const uint32_t h = Siege(u"Groupe Ouest");
  Sieges()->ModifierCoordonnees(h, TypeCoordonnees{});
  const uint32_t k = SiegeDe(h).NumeroCoordonnees;
  uint32_t LAutre = 0;
  E.Entreprises()->Creer(u"Boulangerie", LAutre);
  E.Entreprises()->ModifierSiegeSocial(E.Garage, h);
  E.Entreprises()->ModifierSiegeSocial(LAutre, h);
  Sieges()->Supprimer(h);
  EXPECT_FALSE(E.Base->XiSiegeSocial()->ArticleExiste(h));
  EXPECT_EQ(E.Entreprise(E.Garage).NumeroSiegeSocial, 0u);
  EXPECT_EQ(E.Entreprise(LAutre).NumeroSiegeSocial, 0u);
  EXPECT_TRUE(E.Base->XiCoordonnees()->ArticleExiste(k));
}

// The company's head-office operations reach the head office it names;
// without one they do nothing.
TEST_F(AccueilStages, LEntreprisePasseParLeServiceDesSieges) {
  const int LAvant = E.Base->XiCoordonnees()->NbArticles();
  TypeCoordonnees c;
  c.Adresse1 = u"1 quai Ouest";
  // E.Garage names no head office yet: the call returns without throwing, and the unchanged count
  // shows that no orphan contact record was made.
  E.Entreprises()->ModifierCoordonneesSiegeSocial(E.Garage, c);
  EXPECT_EQ(E.Base->XiCoordonnees()->NbArticles(), LAvant);

  const uint32_t h = Siege(u"Groupe Ouest");
  E.Entreprises()->ModifierSiegeSocial(E.Garage, h);
  E.Entreprises()->ModifierCoordonneesSiegeSocial(E.Garage, c);
  const uint32_t k = SiegeDe(h).NumeroCoordonnees;
  ASSERT_NE(k, 0u);
  EXPECT_EQ(E.Coordonnees(k).Adresse1, u"1 quai Ouest");
  // The address went to the head office's record and not to the company's own.
  EXPECT_NE(E.Entreprise(E.Garage).NumeroCoordonnees, k);

  // Copied after the contact details were linked, so the model already carries k and only NoURSSAF
  // differs from the stored row.
  TypeSiegeSocial m = SiegeDe(h);
  m.NoURSSAF = u"U9";
  E.Entreprises()->ModifierSiegeSocialSurModele(E.Garage, m);
  EXPECT_EQ(SiegeDe(h).NoURSSAF, u"U9");
  EXPECT_EQ(SiegeDe(h).NumeroCoordonnees, k);
}

// Under a continuing policy an unknown number is passed over, unreported
// (the operation answers nothing) but written to the exception journal;
// under OOT_AnnulerSiErreur it goes up.
TEST_F(AccueilStages, TableauDesSiegesSelonLaPolitique) {
  const uint32_t a = Siege(u"Groupe A"), b = Siege(u"Groupe B");
  E.Entreprises()->ModifierSiegeSocial(E.Garage, b);
  const uint32_t LInconnu = b + 1000;
  {
    // The block ends this journal's life before the calls that are expected to throw, so its
    // single entry belongs to the continuing deletion.
    TJournalExceptionsInscrit LJournal;
    // The unknown number stands between two real ones: the deletion of b proves that the loop went
    // on after the failure.
    Sieges()->SupprimerTableau(std::vector<uint32_t>{a, LInconnu, b}, OOT_ContinuerSiErreur);
    ASSERT_EQ(LJournal.Entrees().size(), 1u);
    EXPECT_EQ(LJournal.Entrees()[0].Contexte, "IServiceSiegeSocial.SupprimerTableau");
  }
  EXPECT_FALSE(E.Base->XiSiegeSocial()->ArticleExiste(a));
  EXPECT_FALSE(E.Base->XiSiegeSocial()->ArticleExiste(b));
  EXPECT_EQ(E.Entreprise(E.Garage).NumeroSiegeSocial, 0u);

  const uint32_t c = Siege(u"Groupe C");
  // With the unknown number first, the exception leaves the loop before c is reached.
  EXPECT_ANY_THROW(
      Sieges()->SupprimerTableau(std::vector<uint32_t>{LInconnu, c}, OOT_AnnulerSiErreur));
  EXPECT_TRUE(E.Base->XiSiegeSocial()->ArticleExiste(c));
  // No enclosing level: the element before the failure stays deleted.
  const uint32_t d = Siege(u"Groupe D");
  // Now c comes before the unknown number and d after it, so one call shows both sides of the
  // failure: c is deleted, d is never reached.
  EXPECT_ANY_THROW(
      Sieges()->SupprimerTableau(std::vector<uint32_t>{c, LInconnu, d}, OOT_AnnulerSiErreur));
  EXPECT_FALSE(E.Base->XiSiegeSocial()->ArticleExiste(c));
  EXPECT_TRUE(E.Base->XiSiegeSocial()->ArticleExiste(d));
}

// The same for host structures, whose array answers its failures.
TEST_F(AccueilStages, TableauDesStructuresGardeLesElementsFaits) {
  DoublerSanctions();
  const uint32_t a = Structure(u"Mairie"), b = Structure(u"Croix-Rouge");
  const uint32_t k = Sanction(a);
  const uint32_t LInconnu = b + 1000;
  // The deletion of a is kept along with its cascade, so sanction k is cleared too, while b,
  // placed after the failure, stays.
  EXPECT_ANY_THROW(
      Structures()->SupprimerTableau(std::vector<uint32_t>{a, LInconnu, b}, OOT_AnnulerSiErreur));
  EXPECT_FALSE(E.Base->XiStructureAccueil()->ArticleExiste(a));
  EXPECT_EQ(E.Base->XiSanction()->Article(k).NumeroStructureAccueil, 0u);
  EXPECT_TRUE(E.Base->XiStructureAccueil()->ArticleExiste(b));
}

// --- Activity sectors.

TEST_F(AccueilStages, SecteurSupprimeQuitteSesSpecialites) {
  uint32_t LSecteur = 0, LAutre = 0, LOrientation = 0;
  Secteurs()->Creer(u"Industrie", LSecteur);
  Secteurs()->Creer(u"Tertiaire", LAutre);
  TypeOrientation o;
  E.Base->XiOrientation()->ValeursParDefaut(o);
  o.Libelle = u"Bac professionnel";
  LOrientation = E.Base->XiOrientation()->CreerArticle(o);
  // Both specialities of the deleted sector and the control share one orientation and differ in
  // label and sector, so only the sector can explain which ones change.
  auto Specialite = [&](const UString& ALibelle, uint32_t ASecteur) {
    TypeSpecialite s;
    E.Base->XiSpecialite()->ValeursParDefaut(s);
    s.Libelle = ALibelle;
    s.NumeroOrientation = LOrientation;
    s.NumeroSecteurDActivite = ASecteur;
    return E.Base->XiSpecialite()->CreerArticle(s);
  };
  const uint32_t s1 = Specialite(u"Usinage", LSecteur), s2 = Specialite(u"Soudure", LSecteur);
  const uint32_t s3 = Specialite(u"Vente", LAutre);
  Secteurs()->Supprimer(LSecteur);
  EXPECT_FALSE(E.Base->XiSecteurDActivite()->ArticleExiste(LSecteur));
  EXPECT_EQ(E.Base->XiSpecialite()->Article(s1).NumeroSecteurDActivite, 0u);
  EXPECT_EQ(E.Base->XiSpecialite()->Article(s2).NumeroSecteurDActivite, 0u);
  // The label is still there: the speciality itself outlives its sector and loses just the
  // reference.
  EXPECT_EQ(E.Base->XiSpecialite()->Article(s1).Libelle, u"Usinage");
  EXPECT_EQ(E.Base->XiSpecialite()->Article(s3).NumeroSecteurDActivite, LAutre);
  // In a reference 0 means none, but as the number to delete it is refused like any unknown
  // article.
  EXPECT_THROW(Secteurs()->Supprimer(0), EExceptionArticleInexistant);
}

// A predefined sector is changed and deleted as a user's; its Ident stays.
TEST_F(AccueilStages, SecteurPredefiniModifieEtSupprime) {
  // The row goes straight into the table, which lets the test set the predefined origin itself.
  TypeSecteurDActivite r;
  E.Base->XiSecteurDActivite()->ValeursParDefaut(r);
  r.OrigineCreation = OCSDA_Expl_EnsAgricole;
  r.Libelle = u"Agricole";
  const uint32_t n = E.Base->XiSecteurDActivite()->CreerArticle(r);
  const uint32_t LIdent = E.Base->XiSecteurDActivite()->Article(n).Ident;
  // The stored Ident plus 5 must be ignored while the new label in the same record is taken over.
  // OrigineCreation is left as it was in r, so the later check shows that the change keeps the
  // predefined origin.
  r.Ident = LIdent + 5;
  r.Libelle = u"Agriculture";
  r.Ordre = 9;
  Secteurs()->Modifier(n, r);
  EXPECT_EQ(E.Base->XiSecteurDActivite()->Article(n).Ident, LIdent);
  EXPECT_EQ(E.Base->XiSecteurDActivite()->Article(n).Libelle, u"Agriculture");
  EXPECT_EQ(E.Base->XiSecteurDActivite()->Article(n).OrigineCreation, OCSDA_Expl_EnsAgricole);
  Secteurs()->Supprimer(n);
  EXPECT_FALSE(E.Base->XiSecteurDActivite()->ArticleExiste(n));
}

}  // namespace test_accueil_stages
}  // namespace tessaron
