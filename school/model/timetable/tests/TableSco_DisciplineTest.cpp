// The disciplines, the teacher-discipline relations and their main
// discipline, the inspectors and their towns, the disciplinary poles and
// their relations: lookups, defaults, refused rows and protections.
#include <gtest/gtest.h>

#include "foundation/objets/DictionnaireExtensions.h"
#include "school/model/timetable/tests/BaseDisciplinesNiveauxEssai.h"
#include "valeurs/UtilitaireSco_Duree.h"

namespace tessaron {

namespace table_sco_discipline_test {

using namespace base_disciplines_niveaux_essai;

// Checks the discipline tables of a base that the fixture builds anew for each test. The fixture
// creates the initial rows, and its two helpers then add disciplines and weekly contributions
// through the same creation path the tests probe. Refusals reach the tests as exceptions thrown by
// the tables, so the helpers let them pass. Durations are fractions of a day, so one hour is 1/24.
// The sum of hours is computed both with and without a registered durations tool, so no tool may
// be registered beforehand.
constexpr double KHeure = 1.0 / 24;

// The durations tool registered for the life of the object.
class TOutilDureeEnregistreDN : public TInscriptionExtensions {
 public:
  // The tool is registered first, then its identifier is handed to the base class, which ties the
  // registration to this object's life.
  TOutilDureeEnregistreDN() {
    EnregistrerOutilDuree();
    Adopter(IOutilDuree::IID);
  }
};

class DisciplineTest : public ::testing::Test {
 protected:
  // Declaration order matters: members are initialised from top to bottom, and the initial rows
  // and both table pointers are taken from Base.
  TBaseDisciplinesNiveauxEssaiPossedee Base;
  TArticlesInitiauxDNEssai I = CreerArticlesInitiauxDNEssai(Base.get());
  TXiDiscipline* Disciplines = Base->Disciplines;
  TXiRelationProfesseurDiscipline* Relations = Base->RelationsProfDiscipline;

  // Starts from the table's defaults, then sets the name and the staging discipline. AGEP at 0
  // means no staging discipline; a nonzero number must exist, as the refusal of 999 shows.
  uint32_t Discipline(UStringView ANom, uint32_t AGEP = 0) {
    TypeDiscipline r;
    Disciplines->InitialiserArticle(&r);
    r.Nom = UString(ANom);
    r.NumeroDisciplineGEP = AGEP;
    return Disciplines->CreerArticle(r);
  }
  // Takes hours and stores a fraction of a day: 3 hours become 3/24, or 0.125.
  uint32_t Relation(uint32_t AProfesseur, uint32_t ADiscipline, double AHeures) {
    TypeRelationProfesseurDiscipline r;
    Relations->InitialiserArticle(&r);
    r.NumeroProfesseur = AProfesseur;
    r.NumeroDiscipline = ADiscipline;
    r.ApportHoraire = TypeDuree(AHeures * KHeure);
    return Relations->CreerArticle(r);
  }
};

TEST_F(DisciplineTest, LookupsByNameAndStagingDiscipline) {
  const uint32_t g = LigneNomEssaiDN(Base->DisciplinesGEP, u"L0100");
  const uint32_t a = Discipline(u"LETTRES", g);
  const uint32_t b = Discipline(u"LETTRES MOD", g);
  Discipline(u"MATHS");
  EXPECT_EQ(Disciplines->ChercherParNom(u"LETTRES"), a);
  // Two disciplines share g and the single lookup returns a, while the list below returns both. As
  // a is first by creation and also by name, this does not tell which order decides.
  EXPECT_EQ(Disciplines->ChercherParDisciplineGEP(g), a);
  EXPECT_EQ(Disciplines->ListerDisciplinesDeDisciplineGEP(g), (std::vector<uint32_t>{a, b}));
  // Disciplines without staging discipline are never "tied to" 0.
  EXPECT_EQ(Disciplines->ChercherParDisciplineGEP(0), 0u);
  EXPECT_THROW(Discipline(u"MATHS"), EExceptionCreationImpossible);
  EXPECT_THROW(Discipline(u"PHYS", 999), EExceptionReferencementInvalide);
}

// The recruitment discipline wins only if the teacher has several disciplines and it is one of
// them. Otherwise the greatest contribution decides: with A at 3 hours and B at 5, recruitment in
// A gives A, and recruitment in C gives B.
TEST_F(DisciplineTest, MainDisciplineFollowsRecruitmentOnlyAmongSeveral) {
  const uint32_t A = Discipline(u"A"), B = Discipline(u"B"), C = Discipline(u"C");
  struct TCas {
    const char* Nom;
    // Number of the recruitment discipline, 0 for none.
    uint32_t Recrut;
    bool DeuxDisciplines;
    uint32_t Attendue;
  };
  const TCas LCas[] = {
      {"recruited in A among A 3h, B 5h", A, true, A},
      {"no recruitment: greatest contribution", 0, true, B},
      {"recruited outside his disciplines", C, true, B},
      {"one discipline, recruited elsewhere", C, false, A},
  };
  // Gives the teachers distinct names, P0 to P3. The single digit is enough for ten cases at most.
  int k = 0;
  for (const TCas& c : LCas) {
    SCOPED_TRACE(c.Nom);
    const uint32_t p =
        ProfesseurEssaiDN(Base->Professeurs, UString(u"P") + char16_t(u'0' + k++), c.Recrut);
    Relation(p, A, 3);
    if (c.DeuxDisciplines) Relation(p, B, 5);
    EXPECT_EQ(Relations->GetDisciplinePrincipale(p), c.Attendue);
  }
  // A teacher without relations has no main discipline, and the answer is 0, not an exception.
  EXPECT_EQ(Relations->GetDisciplinePrincipale(ProfesseurEssaiDN(Base->Professeurs, u"SANS")), 0u);
}

TEST_F(DisciplineTest, ContributionsByDecreasingHoursAndTheirSum) {
  const uint32_t A = Discipline(u"A"), B = Discipline(u"B"), C = Discipline(u"C");
  const uint32_t p = ProfesseurEssaiDN(Base->Professeurs, u"P");
  const uint32_t ra = Relation(p, A, 3);
  const uint32_t rb = Relation(p, B, 5);
  const uint32_t rc = Relation(p, C, 3);
  // B leads with 5 hours. A and C tie at 3 hours and keep the order in which they were created.
  EXPECT_EQ(Relations->ListerRelationsDeProfesseur(p), (std::vector<uint32_t>{rb, ra, rc}));
  EXPECT_EQ(Relations->ListerDisciplinesDeProfesseurParApport(p), (std::vector<uint32_t>{B, A, C}));
  // This list ignores the hours: B, though largest, stays between A and C.
  EXPECT_EQ(Relations->ListerDisciplinesDeProfesseur(p), (std::vector<uint32_t>{A, B, C}));
  EXPECT_EQ(Relations->ListerProfesseursDeDiscipline(B), (std::vector<uint32_t>{p}));
  EXPECT_EQ(Relations->ChercherRelation(p, B), rb);
  const std::vector<TypeDuree> LApports = Relations->ListerApportsHoraires(p);
  ASSERT_EQ(LApports.size(), 3u);
  EXPECT_EQ(LApports[0], TypeDuree(5 * KHeure));
  EXPECT_EQ(LApports[2], TypeDuree(3 * KHeure));

  // Without a durations tool, and with one: the same sum.
  ASSERT_FALSE(GetOutilDuree());
  const TypeDuree LSansOutil = Relations->SommeApportsHoraires(p);
  // 5 + 3 + 3 hours.
  EXPECT_EQ(LSansOutil, TypeDuree(11 * KHeure));
  {
    TOutilDureeEnregistreDN LOutil;
    ASSERT_TRUE(GetOutilDuree());
    // Compares the raw values exactly, without tolerance, so both ways of summing must give the
    // same double.
    EXPECT_EQ(Relations->SommeApportsHoraires(p).FValeur, LSansOutil.FValeur);
  }

  // Nothing for a teacher without discipline or a pair without relation.
  const uint32_t q = ProfesseurEssaiDN(Base->Professeurs, u"Q");
  EXPECT_EQ(Relations->SommeApportsHoraires(q).FValeur, 0.0);
  EXPECT_EQ(Relations->GetApportHoraire(q, A).FValeur, 0.0);
  EXPECT_TRUE(Relations->ListerApportsHoraires(q).empty());
}

TEST_F(DisciplineTest, RelationsRefuseTheEmptyTeacherAndDuplicates) {
  const uint32_t A = Discipline(u"A");
  const uint32_t p = ProfesseurEssaiDN(Base->Professeurs, u"P");
  // The empty teacher is an existing row, yet it is refused with the same exception as number 0.
  EXPECT_THROW(Relation(I.ProfesseurVide, A, 1), EExceptionReferencementInvalide);
  EXPECT_THROW(Relation(0, A, 1), EExceptionReferencementInvalide);
  EXPECT_THROW(Relation(p, 0, 1), EExceptionReferencementInvalide);
  Relation(p, A, 1);
  // Uniqueness bears on the teacher and discipline pair; different hours do not make a second
  // relation acceptable.
  EXPECT_THROW(Relation(p, A, 2), EExceptionCreationImpossible);
  // The relation created above still refers to p, which blocks the deletion.
  EXPECT_THROW(Base->Professeurs->Supprimer(p), EExceptionReferencementArticleSurSuppression);

  TypeRelationProfPoleDisciplinaire rp;
  rp.NumeroPole = I.PoleVide;
  rp.NumeroProf = I.ProfesseurVide;
  EXPECT_THROW(Base->RelationsProfPole->CreerArticle(rp), EExceptionReferencementInvalide);
  // Only the teacher changes between the refused row and the accepted one, so the empty pole is a
  // valid reference here while the empty teacher is not.
  rp.NumeroProf = p;
  const uint32_t n = Base->RelationsProfPole->CreerArticle(rp);
  EXPECT_EQ(Base->RelationsProfPole->ListerRelationsDePole(I.PoleVide), (std::vector<uint32_t>{n}));
  EXPECT_EQ(Base->RelationsProfPole->ListerRelationsDeProf(p), (std::vector<uint32_t>{n}));
  EXPECT_THROW(Base->RelationsProfPole->CreerArticle(rp), EExceptionCreationImpossible);
}

TEST_F(DisciplineTest, InspectorsDefaultsOrderAndTowns) {
  TXiInspecteurPedagogique* t = Base->Inspecteurs;
  const uint32_t LLogin = LigneNomEssaiDN(Base->Authentifiants, u"insp");
  // Checks on each call that a new row is extracted by default, then overrides it. The inspectors
  // created here share one login, so a login need not be unique.
  auto Inspecteur = [&](UStringView ANom, bool AExtrait, uint32_t ACoordonnees) {
    TypeInspecteurPedagogique r;
    t->InitialiserArticle(&r);
    EXPECT_TRUE(r.EstExtrait);
    r.Nom = UString(ANom);
    r.EstExtrait = AExtrait;
    r.NumeroAuthentifiant = LLogin;
    r.NumeroAuthentifiantENT = LLogin;
    r.NumeroCoordonnees = ACoordonnees;
    return t->CreerArticle(r);
  };
  TypeCoordonneesEssaiDN c;
  c.NumeroVille = 5;
  const uint32_t LCoord = Base->Coordonnees->CreerArticle(c);
  const uint32_t a = Inspecteur(u"ALAIN", false, LCoord);
  const uint32_t z = Inspecteur(u"ZOE", true, 0);
  const uint32_t b = Inspecteur(u"BRUNO", false, 0);
  // Extracted first, then by name.
  EXPECT_EQ(t->IndexExtrait()->ListeNumeros(), (std::vector<uint32_t>{z, a, b}));
  // Listed by creation, not by name: ZOE comes before BRUNO.
  EXPECT_EQ(t->ListerInspecteursAvecAuthentifiant(LLogin), (std::vector<uint32_t>{a, z, b}));

  // Without coordinates: the coordinates table's default row.
  EXPECT_EQ(t->GetNumeroVille(a), 5u);
  EXPECT_EQ(t->GetNumeroVille(z), KVilleParDefautEssai);
  TypeCoordonneesEssaiDN LLues;
  t->LireCoordonnees(b, &LLues);
  EXPECT_EQ(LLues.NumeroVille, KVilleParDefautEssai);
  // Inspectors without coordinates count under the default town; a is left out because his own row
  // gives town 5.
  EXPECT_EQ(t->ListerInspecteursDeVille(KVilleParDefautEssai), (std::vector<uint32_t>{z, b}));
  EXPECT_EQ(t->NombreInspecteursDeVille(5), 1);
  EXPECT_EQ(t->NombreInspecteursDeVille(6), 0);
  // An unknown inspector throws, unlike a known one without coordinates, who gets the default
  // town.
  EXPECT_THROW(t->GetNumeroVille(999), EExceptionArticleInexistant);
  EXPECT_THROW(t->LireCoordonnees(999, &LLues), EExceptionArticleInexistant);

  // Both logins are required; a name is unique with the first name.
  EXPECT_THROW(Inspecteur(u"ZOE", true, 0), EExceptionCreationImpossible);
  // Neither login is set here, and the initialised row does not supply a valid one.
  TypeInspecteurPedagogique r;
  t->InitialiserArticle(&r);
  r.Nom = u"SANS LOGIN";
  EXPECT_THROW(t->CreerArticle(r), EExceptionReferencementInvalide);

  const uint32_t d = Discipline(u"A");
  TypeRelationInspecteurDiscipline ri;
  ri.NumeroInspecteur = a;
  ri.NumeroDiscipline = d;
  const uint32_t n = Base->RelationsInspecteurDiscipline->CreerArticle(ri);
  EXPECT_EQ(Base->RelationsInspecteurDiscipline->ListerRelationsDInspecteur(a),
            (std::vector<uint32_t>{n}));
  EXPECT_EQ(Base->RelationsInspecteurDiscipline->ListerRelationsDeDiscipline(d),
            (std::vector<uint32_t>{n}));
  EXPECT_THROW(Base->RelationsInspecteurDiscipline->CreerArticle(ri), EExceptionCreationImpossible);
}

TEST_F(DisciplineTest, PolesProtectTheEmptyPoleAndFindPredefinedOnes) {
  TXiPoleDisciplinaire* t = Base->Poles;
  EXPECT_FALSE(t->PeutModifier(I.PoleVide));
  EXPECT_FALSE(t->PeutSupprimer(I.PoleVide));
  EXPECT_EQ(t->GetNumeroStd(OCPD_Vide), I.PoleVide);
  // Being predefined does not protect a pole: this one can be deleted, unlike the empty pole.
  const uint32_t LArts = t->GetNumeroStd(OCPD_Expl_Artistique);
  EXPECT_EQ(t->Article(LArts).Libelle, u"Pôle artistique");
  EXPECT_TRUE(t->PeutSupprimer(LArts));
  EXPECT_EQ(t->GetNumeroStd(OCPD_Utilisateur), 0u);

  // A second row of a predefined origin is refused; users' rows are free.
  TypePoleDisciplinaire r;
  t->InitialiserArticle(&r);
  EXPECT_EQ(r.OrigineCreation, OCPD_Utilisateur);
  // The label is new, so the refusal below comes from the origin alone.
  r.Libelle = u"Autre";
  r.OrigineCreation = OCPD_Expl_Artistique;
  EXPECT_THROW(t->CreerArticle(r), EExceptionCreationImpossible);
  const uint32_t p = ProfesseurEssaiDN(Base->Professeurs, u"P");
  r.OrigineCreation = OCPD_Utilisateur;
  r.NumeroCoordinateur = p;
  const uint32_t u1 = t->CreerArticle(r);
  r.Libelle = u"Encore";
  const uint32_t u2 = t->CreerArticle(r);
  EXPECT_EQ(t->ListerPolesDeCoordinateur(p), (std::vector<uint32_t>{u1, u2}));

  // The empty pole comes back with a rollback and goes with Vider.
  t->DebutTransaction();
  // The designation of the empty pole is part of the transaction: moved to u1, it returns to
  // I.PoleVide on rollback.
  t->SetNumeroPoleVide(u1);
  t->Rollback();
  EXPECT_EQ(t->NumeroPoleVide(), I.PoleVide);
  t->Vider();
  EXPECT_EQ(t->NumeroPoleVide(), 0u);
}

}  // namespace table_sco_discipline_test

}  // namespace tessaron
