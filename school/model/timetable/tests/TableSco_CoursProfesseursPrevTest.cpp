// The forecast courses with their compositions, the forecast teacher needs
// and the tree of their father rows.
#include <gtest/gtest.h>

#include "database/InfosChamps.h"
#include "foundation/noyau/Flux.h"
#include "foundation/serialisation/BinaryFormatter.h"
#include "school/model/timetable/tests/BasePrevisionnelEssai.h"

namespace tessaron {

namespace table_sco_cours_professeurs_prev_test {

using namespace base_previsionnel_essai;

// Durations are fractions of a day, so one hour is 1/24 and Compo(2, 1) holds a DureeCours of
// about 0.0417.
constexpr double KHeure = 1.0 / 24;

// Takes the duration in hours and leaves both flags off by default. No argument is checked here,
// so the tests can build a count of 0 or a duration of -1 hour and hand them to
// AjouterComposition.
TypeCompositionCoursPrev Compo(uint32_t ANombre, double AHeures, bool AQuinzaine = false,
                               bool ADedoublement = false) {
  TypeCompositionCoursPrev c;
  c.NombreCours = ANombre;
  c.DureeCours = TypeDuree(AHeures * KHeure);
  c.Quinzaine = AQuinzaine;
  c.Dedoublement = ADedoublement;
  return c;
}

// Appends the items as given, without the merging of AjouterComposition, so an expected list
// states its items and their order exactly.
TypeListeCompositionCoursPrev Liste(std::initializer_list<TypeCompositionCoursPrev> AItems) {
  TypeListeCompositionCoursPrev l;
  l.Append(AItems);
  return l;
}

// Three relations with different reach: Compatible looks at the duration and the two flags but not
// at the count, equality also needs the same count, and the order goes by duration, then by count.
TEST(CompositionCoursPrevTest, CompatibilityEqualityAndOrder) {
  EXPECT_TRUE(TypeCompositionCoursPrev::Compatible(Compo(2, 1), Compo(7, 1)));
  // The extra 1e-12 / KHeure hours become 1e-12 of a day once multiplied by KHeure, well under a
  // microsecond. Durations are compared with a tolerance, so rounding doesn't split an item in
  // two.
  EXPECT_TRUE(TypeCompositionCoursPrev::Compatible(Compo(2, 1), Compo(2, 1 + 1e-12 / KHeure)));
  EXPECT_FALSE(TypeCompositionCoursPrev::Compatible(Compo(2, 1), Compo(2, 1, true)));
  EXPECT_FALSE(TypeCompositionCoursPrev::Compatible(Compo(2, 1), Compo(2, 1, false, true)));
  EXPECT_FALSE(TypeCompositionCoursPrev::Compatible(Compo(2, 1), Compo(2, 2)));
  EXPECT_EQ(Compo(2, 1), Compo(2, 1));
  EXPECT_FALSE(Compo(2, 1) == Compo(3, 1));
  // Nine courses of one hour come before one course of two hours: the duration decides before the
  // count does.
  EXPECT_LT(Compo(9, 1), Compo(1, 2));
  EXPECT_LT(Compo(1, 1), Compo(2, 1));
  // Quinzaine has no part in this order, although Compatible keeps the two items apart. The order
  // can't stand in for a compatibility check.
  EXPECT_FALSE(Compo(2, 1) < Compo(2, 1, true));
  EXPECT_EQ(Liste({Compo(1, 1)}), Liste({Compo(1, 1)}));
  EXPECT_NE(Liste({Compo(1, 1)}), Liste({Compo(1, 1), Compo(1, 2)}));
}

// Each case adds one item to a list holding Compo(2, 1). A count of 0 or a duration that isn't
// positive is refused; a compatible item adds its count, 2 + 3 = 5; an item with another duration
// or flag goes to the end as a new one.
TEST(CompositionCoursPrevTest, AddingCompositions) {
  struct TCas {
    const char* Nom;
    TypeCompositionCoursPrev Ajout;
    bool Resultat;
    TypeListeCompositionCoursPrev Attendue;
  };
  const TCas LCas[] = {
      {"aucun cours", Compo(0, 1), false, Liste({Compo(2, 1)})},
      {"durée nulle", Compo(3, 0), false, Liste({Compo(2, 1)})},
      {"durée négative", Compo(3, -1), false, Liste({Compo(2, 1)})},
      {"même durée", Compo(3, 1), true, Liste({Compo(5, 1)})},
      {"quinzaine", Compo(3, 1, true), true, Liste({Compo(2, 1), Compo(3, 1, true)})},
      {"dédoublement", Compo(3, 1, false, true), true,
       Liste({Compo(2, 1), Compo(3, 1, false, true)})},
      {"autre durée", Compo(1, 2), true, Liste({Compo(2, 1), Compo(1, 2)})},
  };
  // The record is new in each turn, so no case builds on the one before. The list is checked as
  // well as the result, because a refusal must also leave it as it was.
  for (const TCas& c : LCas) {
    TypeCoursPrevisionnel r;
    r.ListeCompositions = Liste({Compo(2, 1)});
    EXPECT_EQ(TXiCoursPrevisionnel::AjouterComposition(c.Ajout, r), c.Resultat) << c.Nom;
    EXPECT_EQ(r.ListeCompositions, c.Attendue) << c.Nom;
  }
  TypeCoursPrevisionnel r;
  // Starts at 5 to prove that a failed search writes -1 into the index instead of leaving the
  // caller's value.
  int32_t i = 5;
  EXPECT_FALSE(TXiCoursPrevisionnel::IndiceCompositionCompatible(Compo(1, 1), r, i));
  EXPECT_EQ(i, -1);
  // Item 0 has another duration and item 1 another Quinzaine, so the search must pass both and
  // stop at 2. The count of 4 against 1 doesn't matter.
  r.ListeCompositions = Liste({Compo(1, 2), Compo(1, 1, true), Compo(4, 1)});
  EXPECT_TRUE(TXiCoursPrevisionnel::IndiceCompositionCompatible(Compo(1, 1), r, i));
  EXPECT_EQ(i, 2);
}

// Adding to an item changes the record's list only: a copy that shared its
// storage keeps its items.
TEST(CompositionCoursPrevTest, AddingNeverWritesThroughASharedList) {
  TypeCoursPrevisionnel r;
  r.ListeCompositions = Liste({Compo(2, 1)});
  // Two ways to share the storage: a copy of the whole record and a copy of the list alone. Adding
  // 3 to the item of 2 must detach r from both.
  const TypeCoursPrevisionnel LCopie = r;
  const TypeListeCompositionCoursPrev LListe = r.ListeCompositions;
  EXPECT_TRUE(TXiCoursPrevisionnel::AjouterComposition(Compo(3, 1), r));
  EXPECT_EQ(r.ListeCompositions, Liste({Compo(5, 1)}));
  EXPECT_EQ(LCopie.ListeCompositions, Liste({Compo(2, 1)}));
  EXPECT_EQ(LListe, Liste({Compo(2, 1)}));

  // Writing through an index: checked, and never seen through a copy.
  TypeListeCompositionCoursPrev LDeux = Liste({Compo(1, 1), Compo(1, 2)});
  const TypeListeCompositionCoursPrev LAvant = LDeux;
  // A negative index counts from the end, so -1 is the second item here. The write must detach
  // LDeux from LAvant first, or LAvant would show 4 too.
  LDeux[-1].NombreCours = 4;
  EXPECT_EQ(LDeux, Liste({Compo(1, 1), Compo(4, 2)}));
  EXPECT_EQ(LAvant, Liste({Compo(1, 1), Compo(1, 2)}));
  // With two items, 2 is the first index past the end and -3 the first before the start. Both must
  // raise before anything is assigned.
  EXPECT_THROW(LDeux[2].NombreCours = 0, ERangeError);
  EXPECT_THROW(LDeux[-3].NombreCours = 0, ERangeError);
}

// The record's list is rebuilt from the three sources, taken in order. What it held before,
// Compo(9, 3), doesn't survive.
TEST(CompositionCoursPrevTest, RecalculationMergesIntoTheFirstCompatibleItem) {
  TypeCoursPrevisionnel r;
  r.ListeCompositions = Liste({Compo(9, 3)});
  const auto A = Liste({Compo(1, 1), Compo(2, 2)});
  const auto B = Liste({Compo(3, 1), Compo(0, 4)});
  const auto C = Liste({Compo(1, 2, false, true), Compo(1, 2)});
  // A gives 1 x 1 h and 2 x 2 h. B raises the first to 1 + 3 = 4, and its item with a count of 0
  // is dropped. C appends the Dedoublement item, then its plain 2 h item goes back to the second
  // place, 2 + 1 = 3.
  TXiCoursPrevisionnel::RecalculerCompositions(r, A, B, C);
  EXPECT_EQ(r.ListeCompositions, Liste({Compo(4, 1), Compo(3, 2), Compo(1, 2, false, true)}));
  // The record's own list as a source.
  TXiCoursPrevisionnel::RecalculerCompositions(r, r.ListeCompositions, r.ListeCompositions, {});
  // Both sources were the list being rebuilt. Emptying it before they are read would lose the
  // items; read twice, they give 4 + 4 = 8, 3 + 3 = 6 and 1 + 1 = 2.
  EXPECT_EQ(r.ListeCompositions, Liste({Compo(8, 1), Compo(6, 2), Compo(2, 2, false, true)}));
}

// The stored form of the list field (the count, then the array of items,
// each its four fields in order) reads back the same; reading into a list
// that shares its storage leaves the other list as it was, and a refused
// stream leaves the target unchanged.
TEST(CompositionCoursPrevTest, StoredFormOfTheList) {
  // The serialiser is reached through the field's name in the type information, so renaming the
  // field means changing this string. The assertion stops the test before a null pointer is used.
  const TInfoChamp* LChamp =
      TInfosChamps::De(InfoType<TypeCoursPrevisionnel>()).GetInfoChamp(u"ListeCompositions");
  ASSERT_TRUE(LChamp && LChamp->Serialiseur());
  TypeListeCompositionCoursPrev LSource = Liste({Compo(2, 1), Compo(1, 2, true, true)});
  TMemoryStream LFlux;
  auto f = Nouveau<TBinaryFormatter>(ENC_UTF8, false, &LFlux);
  LChamp->Serialiseur()(mSerialise, &LSource, f.get());
  // 36 bytes: 4 for the count, 4 for the array's length, then 14 for each of the two items, made
  // of a 4-byte count, an 8-byte duration and two flags of one byte.
  EXPECT_EQ(LFlux.GetSize(), 4 + 4 + 2 * (4 + 8 + 1 + 1));
  // Writing left the position at the end, and the same stream is now read from its start.
  LFlux.SetPosition(0);
  // The target starts longer than what will be read, three items against two, so an item left over
  // from before would show.
  TypeListeCompositionCoursPrev LLue = Liste({Compo(9, 3), Compo(8, 3, true), Compo(7, 4)});
  const TypeListeCompositionCoursPrev LPartagee = LLue;
  LChamp->Serialiseur()(mDeserialise, &LLue, f.get());
  EXPECT_EQ(LLue, LSource);
  EXPECT_EQ(LPartagee, Liste({Compo(9, 3), Compo(8, 3, true), Compo(7, 4)}));

  // A count beyond the array.
  TMemoryStream LMauvais;
  auto g = Nouveau<TBinaryFormatter>(ENC_UTF8, false, &LMauvais);
  // The stream announces 3 items, then an array of 1, and holds that single item. The mismatch
  // must raise, since items 2 and 3 can't be read.
  g->EcrireInteger(3);
  g->EcrireInteger(1);
  EcrireElement(g.get(), Compo(1, 1));
  LMauvais.SetPosition(0);
  EXPECT_THROW(LChamp->Serialiseur()(mDeserialise, &LLue, g.get()), EReadError);
  // LLue still holds the result of the first, good read, so the list is replaced only once the
  // stream has been accepted.
  EXPECT_EQ(LLue, LSource);
}

// Base is declared first because the initialisers below it run in declaration order and read it:
// the initial rows, the borrowed table pointers, then a subject and a class. GoogleTest builds a
// new fixture for each test, so no rows carry over.
class CoursProfesseursPrevTest : public ::testing::Test {
 protected:
  TBasePrevisionnelEssaiPossedee Base;
  TArticlesInitiauxPrevEssai I = CreerArticlesInitiauxPrevEssai(Base.get());
  TXiCoursPrevisionnel* Cours = Base->CoursPrev;
  TXiProfesseurPrevisionnel* Profs = Base->ProfsPrev;
  TXiRelationProfesseurPrevisionnel* Liens = Base->RelationsProfsPrev;
  uint32_t S = MatiereEssaiDN(Base->Matieres, u"MATHS");
  uint32_t Classe = ClassePrevEssai(Base->ClassesPrev, u"3A");

  uint32_t Alignement() {
    TypeAlignementPrevisionnel a;
    Base->Alignements->InitialiserArticle(&a);
    a.NumeroMatiere = S;
    return Base->Alignements->CreerArticle(a);
  }
  uint32_t AlignementMatiere(uint32_t AAlignement) {
    TypeAlignementMatierePrevisionnel a;
    a.NumeroMatiere = S;
    a.NumeroAlignementPrev = AAlignement;
    return Base->AlignementsMatiere->CreerArticle(a);
  }
  // The denominator is fixed at 60, so Ponderation(40) stands for 40/60.
  uint32_t Ponderation(double ANumerateur) {
    TypePonderation p;
    p.Numerateur = ANumerateur;
    p.Denominateur = 60;
    return Base->Ponderations->CreerArticle(p);
  }
  uint32_t Service(uint32_t AAlignementMatiere = 0, uint32_t APonderation = 0) {
    const uint32_t n = ServiceEssai(Base->Services, {.ClassePrev = Classe,
                                                     .Matiere = S,
                                                     .Classe = 2 * KHeure,
                                                     .AlignementMatiere = AAlignementMatiere});
    // The weighting isn't among the arguments given to ServiceEssai, so it is written in a second
    // step through Modifier. With 0 the service keeps the one it was created with.
    if (APonderation != 0) {
      TypeServicePrevisionnel r = Base->Services->Article(n);
      r.NumeroPonderation = APonderation;
      Base->Services->Modifier(n, r);
    }
    return n;
  }
  // Pass 0 for the service or the alignment the course doesn't have. Each course starts with the
  // single item Compo(2, 1), which the lookups and the writing tests rely on.
  uint32_t UnCours(uint32_t AService, uint32_t AAlignement, uint32_t ANiveau = 0) {
    TypeCoursPrevisionnel r;
    Cours->InitialiserArticle(&r);
    r.NumeroServicePrev = AService;
    r.NumeroAlignementPrev = AAlignement;
    r.NumeroNiveau = ANiveau;
    r.ListeCompositions = Liste({Compo(2, 1)});
    return Cours->CreerArticle(r);
  }
  // A 0 stands for no teacher, subject alignment or discipline. ADeLaDiscipline is independent of
  // ADiscipline, and the lists by discipline need both.
  uint32_t Prof(uint32_t ASouhaite, uint32_t APropose, uint32_t AAlignementMatiere = 0,
                uint32_t ADiscipline = 0, bool ADeLaDiscipline = false) {
    TypeProfesseurPrevisionnel r;
    Profs->InitialiserArticle(&r);
    r.NumeroProfSouhaite = ASouhaite;
    r.NumeroProfPropose = APropose;
    r.NumeroAlignementMatiere = AAlignementMatiere;
    r.NumeroDiscipline = ADiscipline;
    r.ProfDeLaDiscipline = ADeLaDiscipline;
    return Profs->CreerArticle(r);
  }
  uint32_t Lien(uint32_t APere, uint32_t AFils) {
    TypeRelationProfesseurPrevisionnel r;
    r.NumeroPere = APere;
    r.NumeroFils = AFils;
    return Liens->CreerArticle(r);
  }
};

TEST_F(CoursProfesseursPrevTest, CourseKeysAndLookups) {
  const uint32_t a = Alignement();
  const uint32_t s1 = Service(), s2 = Service();
  const uint32_t niveau = I.Niveaux[OCN_Pre_3EME];
  // Service s1 and alignment a each serve twice; only the pair (service, alignment) has to be
  // unique.
  const uint32_t c1 = UnCours(s1, 0, niveau), c2 = UnCours(s2, 0), c3 = UnCours(0, a, niveau),
                 c4 = UnCours(s1, a);
  // A 0 counts as a value of the key: (s1, 0) is already c1 and (0, a) is already c3, so both
  // creations fail.
  EXPECT_THROW(UnCours(s1, 0), EExceptionCreationImpossible);
  EXPECT_THROW(UnCours(0, a), EExceptionCreationImpossible);
  EXPECT_EQ(Cours->ChercherParServiceEtAlignement(s1, a), c4);
  EXPECT_EQ(Cours->ChercherParServiceEtAlignement(s2, a), 0u);
  TypeCoursPrevisionnel r;
  EXPECT_EQ(Cours->ChercherParServiceEtAlignement(s2, 0, r), c2);
  EXPECT_EQ(r.NumeroServicePrev, s2);
  EXPECT_EQ(r.ListeCompositions, Liste({Compo(2, 1)}));
  // A miss returns 0 and also empties the record, which still held the list of c2 from the call
  // before.
  EXPECT_EQ(Cours->ChercherParServiceEtAlignement(s2, a, r), 0u);
  EXPECT_EQ(r.ListeCompositions.Count(), 0);
  // The answer is c3, the course of the alignment that has no service, and not c4, which has the
  // same alignment with s1.
  EXPECT_EQ(Cours->ChercherDAlignement(a), c3);
  EXPECT_EQ(Cours->ListerParService(s1), (std::vector<uint32_t>{c1, c4}));
  EXPECT_EQ(Cours->ListerParAlignement(a), (std::vector<uint32_t>{c3, c4}));
  EXPECT_EQ(Cours->ListerParNiveau(niveau), (std::vector<uint32_t>{c1, c3}));
  EXPECT_EQ(Cours->ListerParService(999), std::vector<uint32_t>{});
}

TEST_F(CoursProfesseursPrevTest, ServicesAndWeightingOfACourse) {
  const uint32_t p40 = Ponderation(40), p50 = Ponderation(50);
  const uint32_t a = Alignement(), vide = Alignement();
  const uint32_t am = AlignementMatiere(a);
  // The weightings are attached crosswise: s1, the first service, gets p50, the later-created
  // weighting. Choosing by weighting number instead of service number would give p40 and fail
  // below.
  const uint32_t s1 = Service(am, p50), s2 = Service(am, p40), seul = Service(0, p40);
  const uint32_t cSeul = UnCours(seul, 0), cAlign = UnCours(0, a), cVide = UnCours(0, vide);
  EXPECT_EQ(Cours->ListerServices(cSeul), (std::vector<uint32_t>{seul}));
  // A course without a service reaches its services through the alignment: from a to its row am,
  // then to the services that name am. The alignment vide has no such row, hence the empty list
  // for cVide.
  EXPECT_EQ(Cours->ListerServices(cAlign), (std::vector<uint32_t>{s1, s2}));
  EXPECT_EQ(Cours->ListerServices(cVide), std::vector<uint32_t>{});
  // An absent course raises here, whereas ListerParService answers an unknown service with an
  // empty list.
  EXPECT_THROW(Cours->ListerServices(999), EExceptionArticleInexistant);
  EXPECT_EQ(Cours->GetPonderation(Cours->Article(cSeul)), p40);
  EXPECT_EQ(Cours->GetPonderation(Cours->Article(cAlign)), p50);  // the lowest-numbered service's
  EXPECT_EQ(Cours->GetPonderation(Cours->Article(cVide)), 0u);
  TypeCoursPrevisionnel r;
  // GetPonderation works on a record that needn't be stored, and a service that doesn't exist
  // gives 0 instead of an exception.
  r.NumeroServicePrev = 999;
  EXPECT_EQ(Cours->GetPonderation(r), 0u);
}

// A record read from the table shares the row's list: adding to it leaves
// the row as it was until the record is written back.
TEST_F(CoursProfesseursPrevTest, StoredCompositionsChangeOnlyThroughModifier) {
  const uint32_t c = UnCours(Service(), 0);
  TypeCoursPrevisionnel r = Cours->Article(c);
  TypeCoursPrevisionnel LAutre;
  // The same row is read by a second route, so that both Article and LireExistant are shown to
  // give lists that can be changed freely.
  Cours->LireExistant(c, LAutre);
  EXPECT_TRUE(TXiCoursPrevisionnel::AjouterComposition(Compo(3, 1), r));
  EXPECT_TRUE(TXiCoursPrevisionnel::AjouterComposition(Compo(1, 2), LAutre));
  EXPECT_EQ(Cours->Article(c).ListeCompositions, Liste({Compo(2, 1)}));
  Cours->Modifier(c, r);
  EXPECT_EQ(Cours->Article(c).ListeCompositions, Liste({Compo(5, 1)}));
  // Writing r back didn't reach LAutre, which keeps its own addition to the old list. Writing
  // LAutre back now would replace the 5 with its 2.
  EXPECT_EQ(LAutre.ListeCompositions, Liste({Compo(2, 1), Compo(1, 2)}));
  TypeCoursPrevisionnel LVide;
  Cours->InitialiserArticle(&LVide);
  EXPECT_EQ(LVide.ListeCompositions.Count(), 0);
}

TEST_F(CoursProfesseursPrevTest, TeacherNeeds) {
  TypeProfesseurPrevisionnel r;
  Profs->InitialiserArticle(&r);
  EXPECT_EQ(r.NumeroDiscipline, 0u);
  EXPECT_EQ(r.EtatService, NonAttribue);
  // Every field the reset must clear is moved off its default first. Desactive is set too, because
  // it is the one that must survive.
  r.EtatService = EnEchecRepart;
  r.CauseEchec = ceMaxClasseAtteintPourNiveau;
  r.EstRattache = true;
  r.Desactive = true;
  TXiProfesseurPrevisionnel::ReinitialiserRepartition(r);
  EXPECT_EQ(r.EtatService, NonAttribue);
  EXPECT_EQ(r.CauseEchec, ceInconnu);
  EXPECT_FALSE(r.EstRattache);
  EXPECT_TRUE(r.Desactive);

  const uint32_t a = Alignement();
  const uint32_t am = AlignementMatiere(a);
  TypeDiscipline d;
  d.Nom = u"LETTRES";
  const uint32_t disc = Base->Disciplines->CreerArticle(d);
  // x has a subject alignment and a discipline, y only the discipline, z only the subject
  // alignment, so each list below must take two of the three.
  const uint32_t x = Prof(0, 0, am, disc), y = Prof(0, 0, 0, disc), z = Prof(0, 0, am);
  EXPECT_EQ(Profs->GetNumeroAlignementMatiere(x), am);
  // Goes through two rows, from the teacher need to its subject alignment and from there to the
  // alignment. A missing link or an absent row ends in 0, without an exception.
  EXPECT_EQ(Profs->GetNumeroAlignement(x), a);
  EXPECT_EQ(Profs->GetNumeroAlignement(y), 0u);
  EXPECT_EQ(Profs->GetNumeroAlignement(999), 0u);
  EXPECT_FALSE(TXiProfesseurPrevisionnel::SansAlignementEnreg(Profs->Article(x)));
  EXPECT_TRUE(TXiProfesseurPrevisionnel::SansAlignementEnreg(Profs->Article(y)));
  EXPECT_EQ(Profs->ListerParAlignementMatiere(am), (std::vector<uint32_t>{x, z}));
  EXPECT_EQ(Profs->ListerParDiscipline(disc), (std::vector<uint32_t>{x, y}));
}

TEST_F(CoursProfesseursPrevTest, FatherRowsAndTeacherLists) {
  const uint32_t p = ProfesseurEssaiDN(Base->Professeurs, u"P"),
                 q = ProfesseurEssaiDN(Base->Professeurs, u"Q");
  TypeDiscipline d;
  d.Nom = u"LETTRES";
  const uint32_t disc = Base->Disciplines->CreerArticle(d);
  // Rows a, b and c ask for p; a, b and e have q proposed. Row b has the same discipline as a but
  // not the flag.
  const uint32_t a = Prof(p, q, 0, disc, true), b = Prof(p, q, 0, disc, false), c = Prof(p, 0),
                 e = Prof(0, q, 0, disc, true);
  // Builds the chain a, b, e, and leaves c without a father.
  const uint32_t lb = Lien(a, b), le = Lien(b, e);
  EXPECT_THROW(Lien(c, b), EExceptionCreationImpossible);  // one father per row
  EXPECT_EQ(Liens->GetPereOuLuiMeme(b), a);
  EXPECT_EQ(Liens->GetPereOuLuiMeme(a), a);
  EXPECT_TRUE(Liens->AUnPere(e));
  EXPECT_FALSE(Liens->AUnPere(c));
  EXPECT_EQ(Liens->ChercherRelationDuFils(e), le);
  // The starting row isn't in its own result, and the walk goes past the sons: e is reached
  // through b.
  EXPECT_EQ(Liens->EnsembleDescendants(a), (std::vector<uint32_t>{b, e}));
  EXPECT_EQ(Liens->EnsembleDescendants(c), std::vector<uint32_t>{});
  EXPECT_EQ(Liens->EnsembleRelationsDescendantes(a).Items(), (std::vector<uint32_t>{lb, le}));

  // With true, rows that have a father are listed too; with false they are left out, which drops b
  // here and both b and e for q. The order isn't that of creation: c comes before a.
  EXPECT_EQ(Liens->ListerParProfSouhaite(p, true), (std::vector<uint32_t>{c, a, b}));
  EXPECT_EQ(Liens->ListerParProfSouhaite(p, false), (std::vector<uint32_t>{c, a}));
  EXPECT_EQ(Liens->ListerParProfPropose(q, true), (std::vector<uint32_t>{e, a, b}));
  EXPECT_EQ(Liens->ListerParProfPropose(q, false), (std::vector<uint32_t>{a}));
  // Row b is missing even with true: its discipline matches, but ProfDeLaDiscipline is false.
  EXPECT_EQ(Liens->ListerParProfProposeEtDiscipline(disc, q, true), (std::vector<uint32_t>{e, a}));
  EXPECT_EQ(Liens->ListerParProfProposeEtDiscipline(disc, q, false), (std::vector<uint32_t>{a}));
  EXPECT_EQ(Liens->ListerParProfSouhaite(999, true), std::vector<uint32_t>{});
}

// Rows that are each other's father end the walks instead of repeating them.
TEST_F(CoursProfesseursPrevTest, LoopingFatherRowsEndTheWalks) {
  const uint32_t a = Prof(0, 0), b = Prof(0, 0), c = Prof(0, 0);
  // Each row still has a single father, so the table accepts the loop between a and b, and the
  // walks have to end by themselves.
  const uint32_t lab = Lien(a, b), lba = Lien(b, a), lbc = Lien(b, c);
  // Row a is listed among its own descendants because b leads back to it, and each row appears
  // once.
  EXPECT_EQ(Liens->EnsembleDescendants(a), (std::vector<uint32_t>{a, b, c}));
  EXPECT_EQ(Liens->EnsembleDescendants(c), std::vector<uint32_t>{});
  EXPECT_EQ(Liens->EnsembleRelationsDescendantes(b).Items(),
            (std::vector<uint32_t>{lab, lba, lbc}));
  // Only one step is taken upwards, so the loop can't hold this call.
  EXPECT_EQ(Liens->GetPereOuLuiMeme(a), b);
}

}  // namespace table_sco_cours_professeurs_prev_test

}  // namespace tessaron
