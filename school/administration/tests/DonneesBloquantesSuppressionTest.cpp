// The blocking data of resource deletions, over a small school of the
// tests' own.
#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "foundation/noyau/FormatDate.h"
#include "school/administration/DonneesBloquantesSuppression.h"
#include "school/base/tests/BaseScoEssai.h"
#include "school/base/tests/ReferencesRequisesEssai.h"

namespace tessaron {
namespace essai_donnees_bloquantes {

using namespace suppression_ressources;
using G = TypeGenreRessource;
using N = std::vector<uint32_t>;

// The teacher, group, class... deletion services' ignored kinds.
constexpr TypesDonneesBloquantesSR KIgnoreesServices =
    (1u << 10) | (1u << 12) | (1u << 14) | (1u << 16);
// Nothing is forced here, so the set is kinds 0 to 8, 0x1FF. Pupils (9) and every course or
// council kind (10 to 17) stay outside it: they may be listed, but do not block unless a test adds
// their bit.
const TypesDonneesBloquantesSR KProtegees = DonneesProtegeesSR({});

// Each test gets a new fixture, hence a new base and a name counter back at zero. The helpers
// below each write one kind of row and most return its number, which later helpers take as a key,
// so a test creates its rows from the resources down to the marks.
class DonneesBloquantes : public ::testing::Test {
 protected:
  // Base, Refs and Debut are all initialised before this body runs, although they are declared
  // further down, so the body may use the three of them.
  DonneesBloquantes() {
    Base->ParametresAnnee()->SetPremiereDate(Debut);
    // The year lasts 40 whole weeks: 7 * 40 - 1 = 279, so its last day is Debut + 279.
    Base->ParametresAnnee()->SetDerniereDate(Debut + 7.0 * 40 - 1);
    // The courses made by Cours start from this same valid record, so the four rows it points to
    // are handed to Refs once, before any test creates a course.
    const TypeCours c = Base.CoursValide();
    Refs.Utiliser(Base->XiMatiere(), c.NumeroMatiere);
    Refs.Utiliser(Base->XiAlternance(), c.NumeroAlternance);
    Refs.Utiliser(Base->XiModalite(), c.NumeroModalite);
    Refs.Utiliser(Base->XiPonderation(), c.NumeroPonderation);
  }

  // Gives N1, N2, N3 and so on, so that no two rows of a test share a name. The characters are
  // plain ASCII, which makes the copy one by one into a UString correct.
  UString Nom() {
    const std::string s = "N" + std::to_string(++FCompteur);
    return UString(s.begin(), s.end());
  }
  uint32_t Classe() {
    TypeClasse c;
    Base->XiClasse()->ValeursParDefaut(c);
    c.Nom = Nom();
    return Refs.Creer(Base->XiClasse(), c);
  }
  // With GAPDedoublement the partition is an automatic one, whose parts are reported under kind 8
  // when they are analysed themselves; the default gives an ordinary partition.
  uint32_t Partition(uint32_t AClasse,
                     TypeGenreGenerationAutomatiquePartie AGeneration = GAPAucun) {
    TypePartition p;
    Base->XiPartition()->ValeursParDefaut(p);
    p.Nom = Nom();
    p.NumeroClasse = AClasse;
    p.GenerationAutomatique = AGeneration;
    return Refs.Creer(Base->XiPartition(), p);
  }
  // The class is stored on the part as well as on the partition and nothing here compares the two:
  // callers pass the class that APartition was created with.
  uint32_t Partie(uint32_t AClasse, uint32_t APartition) {
    TypePartieDeClasse p;
    Base->XiPartieDeClasse()->ValeursParDefaut(p);
    p.Nom = Nom();
    p.NumeroClasse = AClasse;
    p.NumeroPartition = APartition;
    return Refs.Creer(Base->XiPartieDeClasse(), p);
  }
  uint32_t Groupe() {
    TypeGroupe g;
    Base->XiGroupe()->ValeursParDefaut(g);
    g.NomKIV = g.NomMALVERO = Nom();
    return Refs.Creer(Base->XiGroupe(), g);
  }
  void Composante(uint32_t AGroupe, G AGenre, uint32_t AComposante) {
    TypeRelationGroupeComposante r;
    r.NumeroGroupe = AGroupe;
    r.GenreComposante = AGenre;
    r.NumeroComposante = AComposante;
    Refs.Creer(Base->XiRelationGroupeComposante(), r);
  }
  uint32_t Professeur() {
    TypeProfesseur p;
    Base->XiProfesseur()->ValeursParDefaut(p);
    p.Nom = Nom();
    return Refs.Creer(Base->XiProfesseur(), p);
  }
  uint32_t Salle() {
    TypeSalle s;
    Base->XiSalle()->ValeursParDefaut(s);
    s.Nom = Nom();
    return Refs.Creer(Base->XiSalle(), s);
  }
  uint32_t Eleve() {
    TypeEleve e;
    Base->XiEleve()->ValeursParDefaut(e);
    e.Nom = Nom();
    return Refs.Creer(Base->XiEleve(), e);
  }
  // The dates bound the pupil's stay in the resource. They decide to which part a mark belongs
  // when a pupil moves from one part to another.
  void Appartenance(uint32_t AEleve, G AGenre, uint32_t ARessource, TDateTime ADebut,
                    TDateTime AFin) {
    TypeRelationRessourceEleve r;
    r.NumeroEleve = AEleve;
    r.GenreRessource = AGenre;
    r.NumeroRessource = ARessource;
    r.DateDebut = ADebut;
    r.DateFin = AFin;
    Refs.Creer(Base->XiRelationRessourceEleve(), r);
  }
  // Writes the course first, because its number is the key of the relation rows, then one relation
  // per resource. AMatiere at 0 keeps the subject of the valid record.
  uint32_t Cours(TypeStatutCours AStatut, std::vector<std::pair<G, uint32_t>> ARessources,
                 uint32_t AMatiere = 0) {
    TypeCours c = Base.CoursValide();
    c.StatutCours = AStatut;
    if (AMatiere) c.NumeroMatiere = AMatiere;
    const uint32_t n = Base->XiCours()->CreerArticle(c);
    for (auto [g, r] : ARessources) {
      TypeRelationCoursRessource x;
      Base->XiRelationCoursRessource()->ValeursParDefaut(x);
      x.NumeroCours = n;
      x.GenreRessource = g;
      x.NumeroRessource = r;
      // The relation covers weeks 1 to 52, and its subject and alternation are copied from the
      // course so that both rows agree.
      x.DomaineRelation.AjouterIntervalle(1, 52);
      x.NumeroMatiere = c.NumeroMatiere;
      x.NumeroAlternance = c.NumeroAlternance;
      Refs.Creer(Base->XiRelationCoursRessource(), x);
    }
    return n;
  }
  // A 0 for the class or the group means that the service has none.
  uint32_t Service(uint32_t AClasse, uint32_t AGroupe, uint32_t AProfesseur,
                   bool ACoEnseignement = false) {
    TypeService s;
    s.GenreService = GS_Matiere;
    s.NumeroClasse = AClasse;
    s.NumeroGroupe = AGroupe;
    s.NumeroProfesseur = AProfesseur;
    s.EstEnCoEnseignement = ACoEnseignement;
    const uint32_t n = Refs.Creer(Base->XiService(), s);
    // A main service is its own father. Its Ident is read back from the created row, so the link
    // needs this second write.
    TypeService x = Base->XiService()->Article(n);
    x.IdentServicePere = x.Ident;
    Base->XiService()->Modifier(n, x);
    return n;
  }
  // A sub-subject service of APere taught by AProfesseur.
  uint32_t SousService(uint32_t APere, uint32_t AProfesseur) {
    // Copying the father keeps its class and group. Ident is cleared so that the new row does not
    // carry the father's, and the link to the father goes through Ident, not through the row
    // number that APere holds.
    TypeService s = Base->XiService()->Article(APere);
    s.Ident = 0;
    s.GenreService = GS_SousMatiere;
    s.NumeroProfesseur = AProfesseur;
    s.EstEnCoEnseignement = false;
    s.IdentServicePere = Base->XiService()->Article(APere).Ident;
    s.NumeroMatiere = 0;
    return Refs.Creer(Base->XiService(), s);
  }
  // AEleve at 0 creates the assessment without any mark. The number returned is the assessment's,
  // and it is this number, not that of the mark, that the tests expect in the DBSR_Notes list.
  uint32_t Devoir(uint32_t AService, TDateTime ADate, uint32_t AEleve) {
    TypeDevoir d;
    Base->XiDevoir()->InitialiserArticle(&d);
    d.NumeroService = AService;
    d.DateDevoir = ADate;
    const uint32_t n = Base->XiDevoir()->CreerArticle(d);
    if (AEleve) {
      TypeNoteDEleve x;
      x.NumeroDevoir = n;
      x.NumeroEleve = AEleve;
      Base->XiNoteDEleve()->CreerArticle(x);
    }
    return n;
  }
  // AEleve at 0 makes an appraisal that belongs to no pupil, as the rank-9 one of the class parts
  // test.
  uint32_t Appreciation(uint32_t AService, uint32_t AEleve, uint32_t AClasse, uint32_t ARang) {
    TypeAppreciation a;
    a.NumeroService = AService;
    a.NumeroEleve = AEleve;
    a.NumeroClasse = AClasse;
    a.Rang = ARang;
    return Base->XiAppreciation()->CreerArticle(a);
  }

  struct TSortie {
    N Supprimables, Interdites, CoEnseignement;
    TypeListesDonneesBloquantesSR Listes;
  };
  // Runs the teacher analysis with the services' ignored kinds and returns fresh outputs, so that
  // results of several calls can be held side by side.
  TSortie Professeurs(const N& AProfs, TypesDonneesBloquantesSR AProt, bool AComplete,
                      TypeEnsembleStatut AForcer = {}) {
    TSortie s;
    AnalyserSuppressionProfesseurs(*Base, AProfs, KIgnoreesServices, AProt, AForcer, AComplete,
                                   s.Supprimables, s.Listes, s.Interdites, s.CoEnseignement);
    return s;
  }

  // Used in two ways: with a dot for the helpers of the test base, and through -> or * for the
  // TBaseXiSco under test.
  TBaseScoEssai Base;
  TReferencesRequisesEssai Refs;
  const TDateTime Debut = EncoderDate(2025, 9, 1);

 private:
  int32_t FCompteur = 0;
};

using FAnalyse =
    std::function<void(TBaseXiSco&, const N&, bool, N&, TypeListesDonneesBloquantesSR&, N&)>;

// Every entry point, with the deletion services' sets.
std::vector<std::pair<const char*, FAnalyse>> Analyses() {
  // No status is forced. The lambdas capture this set by copy, which they need since they outlive
  // the function.
  const TypeEnsembleStatut f;
  return {
      {"professeurs",
       [=](TBaseXiSco& b, const N& r, bool c, N& s, auto& l, N& i) {
         // Teachers have a fourth output, the co-taught courses, which the common signature has no
         // room for; it is dropped here and tested on its own.
         N x;
         AnalyserSuppressionProfesseurs(b, r, KIgnoreesServices, KProtegees, f, c, s, l, i, x);
       }},
      {"groupes",
       [=](TBaseXiSco& b, const N& r, bool c, N& s, auto& l, N& i) {
         // Kind 17 is ignored too, so for groups neither council kind is looked at.
         AnalyserSuppressionGroupes(b, r, KIgnoreesServices | (1u << 17), KProtegees, f, c, s, l,
                                    i);
       }},
      {"groupes hors cours",
       [=](TBaseXiSco& b, const N& r, bool c, N& s, auto& l, N& i) {
         AnalyserSuppressionGroupesHorsCours(b, r, BitsSR(10, 15), KProtegees, c, s, l, i);
       }},
      {"classes",
       [=](TBaseXiSco& b, const N& r, bool c, N& s, auto& l, N& i) {
         AnalyserSuppressionClasses(b, r, KIgnoreesServices, KProtegees, f, c, s, l, i);
       }},
      {"parties",
       [=](TBaseXiSco& b, const N& r, bool c, N& s, auto& l, N& i) {
         AnalyserSuppressionPartiesDeClasse(b, r, KIgnoreesServices, KProtegees, f, c, s, l, i);
       }},
      {"partitions",
       [=](TBaseXiSco& b, const N& r, bool c, N& s, auto& l, N& i) {
         AnalyserSuppressionPartitions(b, r, KIgnoreesServices, KProtegees, f, c, s, l, i);
       }},
      {"matieres",
       [=](TBaseXiSco& b, const N& r, bool c, N& s, auto& l, N& i) {
         // Unlike the others, subjects keep the modified course kinds 10, 12 and 14 in view and
         // ignore just the two council kinds: a course that loses its subject is normally
         // modified, not deleted.
         AnalyserSuppressionMatieres(b, r, (1u << 16) | (1u << 17), KProtegees, f, c, s, l, i);
       }},
      {"salles",
       [=](TBaseXiSco& b, const N& r, bool c, N& s, auto& l, N& i) {
         AnalyserSuppressionSalles(b, r, KIgnoreesServices, KProtegees, f, c, s, l, i);
       }},
  };
}

TEST(DonneesBloquantesGenres, ProtectedKindsOfTheServices) {
  // Each forced kind takes its bits out of 0x1FF. Notes clears bit 0. Appreciations clears three
  // bits, 2 to 4 (0x1C), giving 0x1E3. Evaluations and PartitionSystem clear bits 1 and 8 (0x102),
  // giving 0x0FD. The last case clears bits 5 to 7 (0xE0), giving 0x11F.
  EXPECT_EQ(DonneesProtegeesSR({}), 0x1FFu);
  EXPECT_EQ(DonneesProtegeesSR({FDBSR_Notes}), 0x1FEu);
  EXPECT_EQ(DonneesProtegeesSR({FDBSR_Appreciations}), 0x1E3u);
  EXPECT_EQ(DonneesProtegeesSR({FDBSR_Evaluations, FDBSR_PartitionSystem}), 0x0FDu);
  EXPECT_EQ(DonneesProtegeesSR({FDBSR_Historiques, FDBSR_EvaluationsHistoriques, FDBSR_Exercices}),
            0x11Fu);
  // Both bounds are included: 2^16 - 2^10 = 65536 - 1024 = 0xFC00.
  EXPECT_EQ(BitsSR(10, 15), 0xFC00u);
  EXPECT_EQ(KTousSR, 0x3FFFFu);
}

TEST_F(DonneesBloquantes, EmptyInputAndOutputsLeftByAPreviousCall) {
  Cours(TypeStatutCours::EnseignementNormal, {{G::Classe, Classe()}});
  for (const auto& [LNom, LAnalyse] : Analyses())
    for (bool c : {false, true}) {
      SCOPED_TRACE(std::string(LNom) + (c ? " complete" : ""));
      // The outputs start with leftovers, among them an item in list 11, to prove that they are
      // cleared even when there is nothing to analyse.
      N s{7}, i{8};
      TypeListesDonneesBloquantesSR l;
      l[11] = {3};
      LAnalyse(*Base, {}, c, s, l, i);
      EXPECT_TRUE(s.empty());
      EXPECT_TRUE(i.empty());
      for (const auto& x : l) EXPECT_TRUE(x.empty());
    }
}

// Numbers that name no row and rows pointing to absent rows block nothing.
TEST_F(DonneesBloquantes, AbsentRowsBlockNothing) {
  // This teacher exists, but the service points to an absent class and its single assessment has
  // no mark, so the last check expects the teacher to be deletable.
  const uint32_t t = Professeur();
  const uint32_t s = Service(999, 0, t);
  // Written past the checks, as a damaged base may hold it.
  TypeAppreciation a;
  a.NumeroService = 998;  // no such service
  Base->XiAppreciation()->DoCreer(&a);
  TypeNoteDEleve n;
  n.NumeroDevoir = 997;  // no such assessment
  n.NumeroEleve = 996;
  // As a damaged stored base holds it: the table's checks refuse it.
  Base->XiNoteDEleve()->DoCreer(&n);
  Devoir(s, 0, 0);  // an assessment without marks
  for (const auto& [LNom, LAnalyse] : Analyses())
    for (bool c : {false, true}) {
      SCOPED_TRACE(std::string(LNom) + (c ? " complete" : ""));
      N LSupprimables, i;
      TypeListesDonneesBloquantesSR l;
      // The numbers are passed in descending order and come back ascending. A number without a row
      // counts as deletable, not as forbidden.
      LAnalyse(*Base, {995, 994}, c, LSupprimables, l, i);
      EXPECT_EQ(LSupprimables, (N{994, 995}));
    }
  EXPECT_EQ(Professeurs({t}, KProtegees, false).Supprimables, N{t});
}

TEST_F(DonneesBloquantes, APredefinedRecordIsForbidden) {
  TypeGroupe g;
  Base->XiGroupe()->ValeursParDefaut(g);
  g.NomKIV = g.NomMALVERO = u"VIDE";
  const uint32_t LVide = Refs.Creer(Base->XiGroupe(), g);
  // Registering the row as the base's empty group is what makes it predefined, and that needs its
  // number, hence after the creation.
  Base->XiGroupe()->SetNumeroGroupeVide(LVide);
  const uint32_t LAutre = Groupe();
  for (bool c : {false, true}) {
    N s, i;
    TypeListesDonneesBloquantesSR l;
    AnalyserSuppressionGroupes(*Base, N{LVide, LAutre}, KIgnoreesServices, KProtegees, {}, c, s, l,
                               i);
    // The forbidden group goes to its own list and is left out of the deletable ones; it does not
    // hinder the other group of the same call.
    EXPECT_EQ(i, N{LVide});
    EXPECT_EQ(s, N{LAutre});
  }
}

TEST_F(DonneesBloquantes, ATeachersMarksBlockUnlessForced) {
  const uint32_t t = Professeur(), k = Classe(), e = Eleve();
  const uint32_t d = Devoir(Service(k, 0, t), Debut + 3, e);
  struct TCas {
    TypesForcageDonneesBloquantesSR Forcees;
    bool Complete;
    bool Supprimable;
  };
  // Forcing the marks clears bit 0 and frees the teacher. Forcing the appraisals leaves 0x1E3,
  // where bit 0 is still set, so the mark goes on blocking.
  const TCas LCas[] = {{{}, false, false},
                       {{}, true, false},
                       {{FDBSR_Notes}, false, true},
                       {{FDBSR_Notes}, true, true},
                       {{FDBSR_Appreciations}, false, false}};
  for (const TCas& x : LCas) {
    SCOPED_TRACE(testing::Message() << x.Complete << x.Supprimable);
    const TSortie s = Professeurs({t}, DonneesProtegeesSR(x.Forcees), x.Complete);
    EXPECT_EQ(s.Supprimables, x.Supprimable ? N{t} : N{});
    // The assessment is listed in all five cases: forcing a kind stops it from blocking, not from
    // being reported.
    EXPECT_EQ(s.Listes[DBSR_Notes], N{d});
  }
  // Ignored, the kind is neither looked at nor blocks.
  TSortie s;
  // Bit 0 is both ignored and protected here, and being ignored wins.
  AnalyserSuppressionProfesseurs(*Base, N{t}, KIgnoreesServices | 1u, KProtegees, {}, true,
                                 s.Supprimables, s.Listes, s.Interdites, s.CoEnseignement);
  EXPECT_EQ(s.Supprimables, N{t});
  EXPECT_TRUE(s.Listes[DBSR_Notes].empty());
}

TEST_F(DonneesBloquantes, ACoTaughtServiceBlocksOnlyWhenAllItsTeachersGo) {
  const uint32_t a = Professeur(), b = Professeur(), k = Classe(), e = Eleve();
  // Teacher a holds the main service and b a sub-subject of it, so the mark given in the main
  // service concerns them both.
  const uint32_t s = Service(k, 0, a, true);
  SousService(s, b);
  const uint32_t d = Devoir(s, Debut + 3, e);
  // Data of a kind not protected block nobody.
  Devoir(Service(k, 0, b), Debut + 4, 0);
  for (bool c : {false, true}) {
    SCOPED_TRACE(c);
    const TSortie LDeux = Professeurs({a, b}, KProtegees, c);
    // The asked teachers are judged against the whole request: with a and b both asked, no teacher
    // would remain, so both are blocked. It does not free b that a stays in the end, whereas b
    // asked alone may go.
    EXPECT_EQ(LDeux.Supprimables, N{});
    EXPECT_EQ(LDeux.Listes[DBSR_Notes], N{d});
    for (uint32_t p : {a, b}) {
      const TSortie LUn = Professeurs({p}, KProtegees, c);
      EXPECT_EQ(LUn.Supprimables, N{p});
      EXPECT_TRUE(LUn.Listes[DBSR_Notes].empty());
    }
    EXPECT_EQ(Professeurs({a, b}, DonneesProtegeesSR({FDBSR_Notes}), c).Supprimables, (N{a, b}));
  }
}

TEST_F(DonneesBloquantes, CoTaughtCoursesLosingTheirSecondTeacher) {
  const uint32_t a = Professeur(), b = Professeur(), c = Professeur(), k = Classe();
  auto CoEnseigne = [&](std::vector<std::pair<G, uint32_t>> r) {
    const uint32_t n = Cours(TypeStatutCours::EnseignementNormal, r);
    // Cours has no parameter for co-teaching, so the flag is set by reading the course back and
    // modifying it.
    TypeCours y = Base->XiCours()->Article(n);
    y.CoEnseignement = true;
    Base->XiCours()->Modifier(n, y);
    return n;
  };
  const uint32_t LDeux = CoEnseigne({{G::Professeur, a}, {G::Professeur, b}, {G::Classe, k}});
  const uint32_t LTrois =
      CoEnseigne({{G::Professeur, a}, {G::Professeur, b}, {G::Professeur, c}, {G::Classe, k}});
  // Without a, LDeux falls from two teachers to one and is reported, while LTrois still has two
  // and is not.
  EXPECT_EQ(Professeurs({a}, KProtegees, false).CoEnseignement, N{LDeux});
  const TSortie s = Professeurs({a, b}, KProtegees, false);
  // Without a and b, LTrois falls from three teachers to one and is reported. LDeux has none left,
  // so it moves to the deleted courses instead, although its class remains.
  EXPECT_EQ(s.CoEnseignement, N{LTrois});
  EXPECT_EQ(s.Listes[DBSR_CoursNormalSupprime], N{LDeux});
}

TEST_F(DonneesBloquantes, RoomCoursesAndForcedStatuses) {
  const uint32_t r = Salle(), o = Salle(), k = Classe();
  // Losing r modifies this course, since o remains, but deletes LSeul, which has no other room.
  const uint32_t LPartage =
      Cours(TypeStatutCours::EnseignementNormal, {{G::Salle, r}, {G::Salle, o}, {G::Classe, k}});
  const uint32_t LSeul =
      Cours(TypeStatutCours::EnseignementNormal, {{G::Salle, r}, {G::Classe, k}});
  const uint32_t LRemplacement = Cours(TypeStatutCours::EnseignementRemplacement,
                                       {{G::Salle, r}, {G::Salle, o}, {G::Classe, k}});
  // These two have r as their single room, yet the four lists checked below must not hold them:
  // their statuses count neither as normal nor as replacement courses.
  Cours(TypeStatutCours::EnseignementAnnule, {{G::Salle, r}});
  Cours(TypeStatutCours::EnseignementPermanence, {{G::Salle, r}});
  struct TCas {
    TypeEnsembleStatut Forcer;
    TypesDonneesBloquantesSR Ignorees;
    N Normaux, NormauxModifies, Remplacement, RemplacementModifies;
  };
  // First, the modified kinds are ignored, so LSeul alone shows. With nothing ignored, the two
  // shared courses appear as modified. Forcing a status turns its modified courses into deleted
  // ones: LRemplacement in the third case, LPartage in the fourth, both in spite of their second
  // room.
  const TCas LCas[] = {
      {{}, KIgnoreesServices, {LSeul}, {}, {}, {}},
      {{}, 0, {LSeul}, {LPartage}, {}, {LRemplacement}},
      {{TypeStatutCours::EnseignementRemplacement},
       KIgnoreesServices,
       {LSeul},
       {},
       {LRemplacement},
       {}},
      {{TypeStatutCours::EnseignementNormal}, KIgnoreesServices, {LPartage, LSeul}, {}, {}, {}},
  };
  for (const TCas& x : LCas) {
    for (bool c : {false, true}) {
      N s, i;
      TypeListesDonneesBloquantesSR l;
      AnalyserSuppressionSalles(*Base, N{r}, x.Ignorees, KProtegees, x.Forcer, c, s, l, i);
      // Course kinds are outside KProtegees, so the room may go whatever the lists hold.
      EXPECT_EQ(s, N{r});
      EXPECT_EQ(l[DBSR_CoursNormalSupprime], x.Normaux);
      EXPECT_EQ(l[DBSR_CoursNormalModifie], x.NormauxModifies);
      EXPECT_EQ(l[DBSR_CoursRemplacementSupprime], x.Remplacement);
      EXPECT_EQ(l[DBSR_CoursRemplacementModifie], x.RemplacementModifies);
    }
  }
  // A protected course kind blocks the room.
  N s, i;
  TypeListesDonneesBloquantesSR l;
  // Bit 11 is now protected, and LSeul, which would be deleted, is enough to hold the room back.
  AnalyserSuppressionSalles(*Base, N{r}, 0, 1u << DBSR_CoursNormalSupprime, {}, false, s, l, i);
  EXPECT_EQ(s, N{});
}

TEST_F(DonneesBloquantes, AClassWithPupilsAndMarks) {
  const uint32_t k = Classe(), t = Professeur(), e = Eleve();
  Appartenance(e, G::Classe, k, Debut, Debut + 100);
  const uint32_t d = Devoir(Service(k, 0, t), Debut + 3, e);
  for (bool c : {false, true}) {
    SCOPED_TRACE(c);
    N s, i;
    TypeListesDonneesBloquantesSR l;
    AnalyserSuppressionClasses(*Base, N{k}, KIgnoreesServices, KProtegees, {}, c, s, l, i);
    EXPECT_EQ(s, N{});
    EXPECT_EQ(l[DBSR_Notes], N{d});
    // Kind 9 is not protected, so the pupil is listed without blocking. The partial analysis must
    // list the pupil too, although it stops at the mark: the pupils therefore have to be examined
    // before the marks.
    EXPECT_EQ(l[DBSR_Eleves], N{e});
    // The outputs of the previous call are passed again as they are, which relies on their being
    // cleared on entry.
    AnalyserSuppressionClasses(*Base, N{k}, KIgnoreesServices, DonneesProtegeesSR({FDBSR_Notes}),
                               {}, c, s, l, i);
    EXPECT_EQ(s, N{k});
  }
}

TEST_F(DonneesBloquantes, TheNotDesignatedSubjectTakesItsCoursesAlong) {
  TypeMatiere m;
  Base->XiMatiere()->ValeursParDefaut(m);
  m.Code = u"ND";
  // This origin, not the code or the name, is what makes the courses of U deleted rather than
  // modified.
  m.OrigineCreation = OCMa_Util_NonDesignee;
  const uint32_t U = Refs.Creer(Base->XiMatiere(), m);
  const uint32_t k = Classe();
  const uint32_t n = Cours(TypeStatutCours::EnseignementNormal, {{G::Classe, k}}, U);
  const uint32_t r = Cours(TypeStatutCours::EnseignementRemplacement, {{G::Classe, k}}, U);
  const uint32_t h = Cours(TypeStatutCours::EnseignementHistorique, {{G::Classe, k}}, U);
  // A council of the same subject: its kinds 16 and 17 are ignored in the calls below.
  Cours(TypeStatutCours::ConseilDeClasse, {{G::Classe, k}}, U);
  const uint32_t LAutre = Cours(TypeStatutCours::EnseignementNormal, {{G::Classe, k}});
  // M is the subject of the valid course record, an ordinary one, so its course is expected as
  // modified while those of U are deleted.
  const uint32_t M = Base->XiCours()->Article(LAutre).NumeroMatiere;
  for (bool c : {false, true}) {
    N s, i;
    TypeListesDonneesBloquantesSR l;
    AnalyserSuppressionMatieres(*Base, N{U, M}, (1u << 16) | (1u << 17), KProtegees, {}, c, s, l,
                                i);
    EXPECT_EQ(l[DBSR_CoursNormalSupprime], N{n});
    EXPECT_EQ(l[DBSR_CoursRemplacementSupprime], N{r});
    EXPECT_EQ(l[DBSR_CoursHistoriqueSupprime], N{h});
    EXPECT_EQ(l[DBSR_CoursNormalModifie], N{LAutre});
    // Both subjects may go, since no course kind is protected. The test does not assume which
    // number is the smaller and builds the ascending order from the two.
    EXPECT_EQ(s, M < U ? (N{M, U}) : (N{U, M}));
  }
}

TEST_F(DonneesBloquantes, ClassPartsOfAnAutomaticPartitionAndTheirClass) {
  const uint32_t k = Classe();
  const uint32_t LAuto = Partition(k, GAPDedoublement);
  const uint32_t p1 = Partie(k, LAuto), p2 = Partie(k, LAuto);
  const uint32_t LLibre = Partition(k);
  const uint32_t q = Partie(k, LLibre);
  for (bool c : {false, true}) {
    SCOPED_TRACE(c);
    N s, i;
    TypeListesDonneesBloquantesSR l;
    AnalyserSuppressionPartiesDeClasse(*Base, N{p1, q}, KIgnoreesServices, KProtegees, {}, c, s, l,
                                       i);
    // p1 belongs to the automatic partition and is blocked by kind 8; q comes from an ordinary one
    // and may go.
    EXPECT_EQ(s, N{q});
    EXPECT_EQ(l[DBSR_PartitionSystem], N{p1});
    // Analysed for their partition or class, kind 8 does not count.
    AnalyserSuppressionPartitions(*Base, N{LAuto, LLibre}, KIgnoreesServices, KProtegees, {}, c, s,
                                  l, i);
    EXPECT_EQ(s, (N{LAuto, LLibre}));
    AnalyserSuppressionClasses(*Base, N{k}, KIgnoreesServices, KProtegees, {}, c, s, l, i);
    EXPECT_EQ(s, N{k});
  }
  // A pupil of a part blocks the part, and its partition or class.
  const uint32_t e = Eleve();
  // The pupil is in p2 alone, which is enough to block LAuto; LLibre has no pupil and stays
  // deletable.
  Appartenance(e, G::PartieDivision, p2, Debut, Debut + 10);
  for (bool c : {false, true}) {
    SCOPED_TRACE(c);
    N s, i;
    TypeListesDonneesBloquantesSR l;
    AnalyserSuppressionPartitions(*Base, N{LAuto, LLibre}, KIgnoreesServices, 1u << DBSR_Eleves, {},
                                  c, s, l, i);
    EXPECT_EQ(s, N{LLibre});
    EXPECT_EQ(l[DBSR_Eleves], N{e});
    AnalyserSuppressionClasses(*Base, N{k}, KIgnoreesServices, 1u << DBSR_Eleves, {}, c, s, l, i);
    EXPECT_EQ(s, N{});
    // The pupil of a part blocks the class but is not put in its list: for classes, an empty list
    // 9 does not mean that no pupil blocks. A pupil attached to the class itself is listed.
    EXPECT_EQ(l[DBSR_Eleves], N{});
  }
}

TEST_F(DonneesBloquantes, APartsPupilsMarksAndRankNineAppraisals) {
  const uint32_t k = Classe(), t = Professeur(), e = Eleve(), g = Groupe();
  const uint32_t LPartition = Partition(k);
  const uint32_t p1 = Partie(k, LPartition), p2 = Partie(k, LPartition);
  Composante(g, G::PartieDivision, p1);
  Composante(g, G::PartieDivision, p2);
  const uint32_t s = Service(k, g, t);
  // The two stays follow each other without overlap: days 0 to 10 in p1, days 11 to 100 in p2. The
  // mark of day 5 thus falls to p1 and that of day 20 to p2, though both are in the same service
  // of the group.
  Appartenance(e, G::PartieDivision, p1, Debut, Debut + 10);
  Appartenance(e, G::PartieDivision, p2, Debut + 11, Debut + 100);
  const uint32_t LTot = Devoir(s, Debut + 5, e);
  const uint32_t LTard = Devoir(s, Debut + 20, e);
  const uint32_t a9 = Appreciation(s, 0, k, 9);
  // Kind 8 is taken out so that what blocks here comes from the marks and appraisals.
  const TypesDonneesBloquantesSR LProt = KProtegees & ~(1u << DBSR_PartitionSystem);
  for (bool c : {false, true}) {
    SCOPED_TRACE(c);
    N LSupprimables, i;
    TypeListesDonneesBloquantesSR l;
    // p2 stays: the early mark counts, the late one is p2's; the rank-9
    // appraisal stays with p2.
    AnalyserSuppressionPartiesDeClasse(*Base, N{p1}, KIgnoreesServices, LProt, {}, c, LSupprimables,
                                       l, i);
    EXPECT_EQ(LSupprimables, N{});
    EXPECT_EQ(l[DBSR_Notes], N{LTot});
    EXPECT_TRUE(l[DBSR_AppreciationsAutresRangs].empty());
    // Both asked: p1 finds the rank-9 appraisal, none of the group's parts
    // staying; once p1 stays, p2 does not count it.
    AnalyserSuppressionPartiesDeClasse(*Base, N{p1, p2}, KIgnoreesServices,
                                       1u << DBSR_AppreciationsAutresRangs, {}, c, LSupprimables, l,
                                       i);
    // The parts are examined in turn, and a part found blocked counts as staying for those after
    // it. This differs from the co-teachers above, who are both blocked.
    EXPECT_EQ(LSupprimables, N{p2});
    EXPECT_EQ(l[DBSR_AppreciationsAutresRangs], N{a9});
    // Marks are not protected in this call, and their full list is promised by the complete
    // analysis alone, so the partial one is not held to it.
    if (c) {
      EXPECT_EQ(l[DBSR_Notes], (N{LTot, LTard}));
    }
  }
}

// On random small schools, both modes agree on what may go, and the complete
// lists hold the partial ones.
TEST_F(DonneesBloquantes, CompleteAndPartialAnalysesAgree) {
  // The base is not emptied between seeds: each round adds a new school beside the earlier ones
  // and asks about its own resources.
  for (uint32_t LGraine = 1; LGraine <= 6; ++LGraine) {
    std::mt19937 LAlea(LGraine);
    // The list must not be empty, since the modulo would then divide by zero.
    auto Un = [&](const N& v) { return v[LAlea() % v.size()]; };
    N LClasses, LProfs, LSalles, LGroupes, LParties, LPartitions, LEleves, LServices;
    for (int i = 0; i < 4; ++i) LClasses.push_back(Classe());
    for (int i = 0; i < 5; ++i) LProfs.push_back(Professeur());
    for (int i = 0; i < 3; ++i) LSalles.push_back(Salle());
    for (int i = 0; i < 3; ++i) LGroupes.push_back(Groupe());
    for (int i = 0; i < 12; ++i) LEleves.push_back(Eleve());
    for (uint32_t k : LClasses) {
      // About one partition in three is automatic, so that kind 8 blocks some parts and not
      // others.
      const uint32_t x = Partition(k, LAlea() % 3 == 0 ? GAPDedoublement : GAPAucun);
      LPartitions.push_back(x);
      for (int j = 0; j < 2; ++j) LParties.push_back(Partie(k, x));
    }
    for (uint32_t g : LGroupes) Composante(g, G::PartieDivision, Un(LParties));
    for (uint32_t e : LEleves) {
      if (LAlea() % 4 == 0) Appartenance(e, G::Classe, Un(LClasses), Debut, Debut + 200);
      if (LAlea() % 5 == 0) Appartenance(e, G::PartieDivision, Un(LParties), Debut, Debut + 50);
    }
    // A combination that the services' keys refuse is left out.
    for (int i = 0; i < 10; ++i) {
      const bool LGroupe = LAlea() % 2;
      try {
        // A service is given to a class or to a group, not both. It is stored before its
        // sub-service is tried, so a refusal of the latter still leaves the main service in the
        // list.
        LServices.push_back(Service(LGroupe ? 0 : Un(LClasses), LGroupe ? Un(LGroupes) : 0,
                                    Un(LProfs), LAlea() % 4 == 0));
        if (LAlea() % 3 == 0) SousService(LServices.back(), Un(LProfs));
      } catch (const std::exception&) {
      }
    }
    // Un(LServices) is called just below and needs at least one service.
    ASSERT_FALSE(LServices.empty());
    for (int i = 0; i < 4; ++i)
      Devoir(Un(LServices), Debut + LAlea() % 100, LAlea() % 2 ? Un(LEleves) : 0);
    for (int i = 0; i < 3; ++i)
      Appreciation(Un(LServices), Un(LEleves), Un(LClasses), LAlea() % 10);
    const TypeStatutCours LStatuts[] = {
        TypeStatutCours::EnseignementNormal, TypeStatutCours::EnseignementRemplacement,
        TypeStatutCours::EnseignementHistorique, TypeStatutCours::ConseilDeClasse};
    for (int i = 0; i < 12; ++i) {
      // Every course has a class and a teacher; the rest is drawn. The second teacher may be the
      // same as the first, so a course can hold one resource twice.
      std::vector<std::pair<G, uint32_t>> r{{G::Classe, Un(LClasses)}, {G::Professeur, Un(LProfs)}};
      if (LAlea() % 2) r.push_back({G::Salle, Un(LSalles)});
      if (LAlea() % 2) r.push_back({G::Groupe, Un(LGroupes)});
      if (LAlea() % 3 == 0) r.push_back({G::PartieDivision, Un(LParties)});
      if (LAlea() % 3 == 0) r.push_back({G::Professeur, Un(LProfs)});
      Cours(LStatuts[LAlea() % 4], r);
    }
    struct TCas {
      const char* Nom;
      std::function<void(bool, N&, TypeListesDonneesBloquantesSR&, N&)> Analyse;
    };
    // Pupils (bit 9) and deleted normal courses (bit 11) are added, giving 0x1FF + 0x200 + 0x800 =
    // 0xBFF, so that blocks from these kinds are compared between the two modes as well.
    const TypesDonneesBloquantesSR LProt =
        KProtegees | (1u << DBSR_Eleves) | (1u << DBSR_CoursNormalSupprime);
    const TCas LCas[] = {
        {"professeurs",
         [&](bool c, N& s, auto& l, N& i) {
           N x;
           // Three of the five teachers are asked, so a shared service or course may keep a
           // teacher outside the request.
           AnalyserSuppressionProfesseurs(*Base, N{LProfs[0], LProfs[1], LProfs[2]},
                                          KIgnoreesServices, LProt, {}, c, s, l, i, x);
         }},
        {"groupes",
         [&](bool c, N& s, auto& l, N& i) {
           AnalyserSuppressionGroupes(*Base, LGroupes, KIgnoreesServices, LProt, {}, c, s, l, i);
         }},
        {"classes",
         [&](bool c, N& s, auto& l, N& i) {
           AnalyserSuppressionClasses(*Base, LClasses, KIgnoreesServices, LProt, {}, c, s, l, i);
         }},
        {"parties",
         [&](bool c, N& s, auto& l, N& i) {
           AnalyserSuppressionPartiesDeClasse(*Base, LParties, KIgnoreesServices, LProt, {}, c, s,
                                              l, i);
         }},
        {"partitions",
         [&](bool c, N& s, auto& l, N& i) {
           AnalyserSuppressionPartitions(*Base, LPartitions, KIgnoreesServices, LProt, {}, c, s, l,
                                         i);
         }},
        {"salles",
         [&](bool c, N& s, auto& l, N& i) {
           AnalyserSuppressionSalles(*Base, LSalles, KIgnoreesServices, LProt, {}, c, s, l, i);
         }},
    };
    for (const TCas& x : LCas) {
      SCOPED_TRACE(testing::Message() << x.Nom << " seed " << LGraine);
      N s1, i1, s2, i2;
      TypeListesDonneesBloquantesSR l1, l2;
      x.Analyse(false, s1, l1, i1);
      x.Analyse(true, s2, l2, i2);
      // The deletable and forbidden resources must be identical, because stopping early may not
      // change a verdict. The lists are compared one way, partial within complete, since the
      // partial ones may lack items.
      EXPECT_EQ(s1, s2);
      EXPECT_EQ(i1, i2);
      for (int k = 0; k < KNombreDonneesBloquantesSR; ++k) {
        TypeEnsembleCardinal LComplete;
        LComplete.Add(std::span<const uint32_t>(l2[k]));
        for (uint32_t v : l1[k])
          EXPECT_TRUE(LComplete.Contains(v)) << "kind " << k << " item " << v;
      }
    }
  }
}

}  // namespace essai_donnees_bloquantes
}  // namespace tessaron
