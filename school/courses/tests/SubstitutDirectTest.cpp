// The substitute service: the weeks of a substitute changed and removed,
// its split, the compaction of equal substitutes and the make-room lock.
#include <gtest/gtest.h>

#include <string>

#include "essais/RefusEssai.h"
#include "foundation/objets/DictionnaireExtensions.h"
#include "invocation/GestionUtilisateurConnecte.h"
#include "school/courses/tests/BaseSubstitutsEssai.h"
#include "school/model/timetable/TableSco_RelationCoursRessource.h"
#include "school/model/timetable/TableSco_RelationCoursSubstitut.h"

namespace tessaron {

using essai::Refus;
namespace essai_substitut_direct {
namespace {

// Runs the substitute operations through Direct and Facade, then reads the outcome back from the
// tables of Base and from the call journal. Helpers inherited from the base class build normal
// courses, substitutes and resource relations before the operation under test. Two counters are
// shared by these operations: MajAnnulations holds back the make-room upkeep and Compactage
// suspends merging. Many tests therefore finish by checking that both are back at their starting
// value, after a refusal or a failure as well as after a success. Where an absent or fresh journal
// entry matters, the journal is emptied between the preparation and the call.
class SubstitutDirect : public ::testing::Test, public TBaseSubstitutsEssai {
 protected:
  // Zero means nobody holds the make-room lock; any other value after an operation shows a raise
  // without its matching release.
  int32_t Verrou() const { return MajAnnulations->Compteur(); }
  // Above zero, compaction is suspended and CompacterSubstitut leaves equal substitutes apart.
  int32_t VerrouCompactage() const { return Compactage->Compteur(); }
  // Gives relation numbers, not resource numbers: each must be passed to Article to read the
  // resource and its weeks.
  std::vector<uint32_t> RelationsRessources(uint32_t c) {
    return Base->XiRelationCoursRessource()->ListerRelationsDuCours(c);
  }
};

// --- Refusals, before anything is written.

TEST_F(SubstitutDirect, RefusAvantEcriture) {
  const uint32_t n = Normal(1, 40, 1, 40);
  const uint32_t s = Substitut(3, 4, n);
  // Holds the same weeks 3 to 4 as s, so week 3 alone would be a valid part to split off and the
  // refusal can come only from the missing place.
  const uint32_t LNonPlace = NonPlace(3, 4);
  // The rows run in order on the same s, so each relies on the previous one having left it
  // untouched. Messages are compared whole, so rewording one in the service breaks its row. For a
  // split, s holds weeks 3 to 4: asking for 3 to 4 leaves no remainder and asking for 4 to 5 steps
  // outside with week 5, and both get the same message.
  struct {
    const char* Cas;
    std::function<void()> Appel;
    std::string Message;
  } const KCas[] = {
      {"domaine d'un normal", [&] { Direct->ModifierDomaineSubstitut(n, SemainesDe(1, 2)); },
       "Erreur Substituts : impossible de modifier un cours normal"},
      {"domaine vide", [&] { Direct->ModifierDomaineSubstitut(s, TypeDomaine()); },
       "Erreur Substituts : modification de domaine impossible"},
      {"enlever d'un normal",
       [&] { Direct->EnleverDomaineSubstitut(n, SemainesDe(3, 3), 0, cForcerNon); },
       "Seulement accepté sur substitut"},
      {"fraction vide", [&] { Direct->FractionnerSubstitutNumero(s, TypeDomaine(), 0); },
       "Fractionnement doit laisser un résidu"},
      {"fraction d'un normal", [&] { Direct->FractionnerSubstitutNumero(n, SemainesDe(3, 3), 0); },
       "Pas un substitut"},
      {"fraction de toutes ses semaines",
       [&] { Direct->FractionnerSubstitutNumero(s, SemainesDe(3, 4), 0); },
       "Fractionnement substitut: mauvais domaine"},
      {"fraction hors de ses semaines",
       [&] { Direct->FractionnerSubstitutNumero(s, SemainesDe(4, 5), 0); },
       "Fractionnement substitut: mauvais domaine"},
      {"fraction non placée",
       [&] { Direct->FractionnerSubstitutNumero(LNonPlace, SemainesDe(3, 3), 0); },
       "Fractionnement sur substitut local tmp"},
      {"compacter un normal", [&] { Direct->CompacterSubstitut(n); }, ""},
      {"forçage hors limites",
       [&] { Direct->EnleverDomaineSubstitut(s, SemainesDe(3, 3), 0, TypeForcageSubstitut(3)); },
       "Argument hors limites : AForcer"},
  };
  // Counted after the preparation, so an unwanted split would show as one more course and an
  // unwanted deletion as one fewer.
  const int32_t LCours = NbCours();
  for (const auto& k : KCas) {
    SCOPED_TRACE(k.Cas);
    EXPECT_EQ(Refus(k.Appel), k.Message);
    EXPECT_EQ(NbCours(), LCours);
    // Checked even in rows that act on another course, because later rows need s with its original
    // weeks.
    EXPECT_EQ(Lire(s).DomaineCours, SemainesDe(3, 4));
    EXPECT_EQ(Verrou(), 0);
    EXPECT_EQ(VerrouCompactage(), 0);
  }
  // An unknown number: the table's missing article.
  EXPECT_THROW(Direct->ModifierDomaineSubstitut(4242, SemainesDe(1, 1)),
               EExceptionArticleInexistant);
  EXPECT_THROW(Direct->EnleverDomaineSubstitut(4242, SemainesDe(1, 1), 0, cForcerNon),
               EExceptionArticleInexistant);
  EXPECT_THROW(Direct->CompacterSubstitut(4242), EExceptionArticleInexistant);
}

// --- ModifierDomaineSubstitut

TEST_F(SubstitutDirect, ModifierDomaineSuitLesRelations) {
  const uint32_t n = Normal(1, 40, 1, 40);
  // A one-week substitute: its relation follows the new weeks.
  const uint32_t s1 = Substitut(5, 5, n);
  // Ressource returns the number of the relation, not of the room, which is why it is looked up
  // below in the relation table.
  const uint32_t LSalle = Ressource(s1, TypeGenreRessource::Salle, NouvelleSalle());
  // Weeks 5 and 6 to 7 have nothing in common, so a relation merely intersected with the new weeks
  // would end up empty; one that covered the whole old domain takes the whole new one.
  Direct->ModifierDomaineSubstitut(s1, SemainesDe(6, 7));
  EXPECT_EQ(Lire(s1).DomaineCours, SemainesDe(6, 7));
  EXPECT_EQ(Lire(s1).DomainePotentiel, SemainesDe(6, 7));
  EXPECT_EQ(DomaineRelation(n, s1), SemainesDe(6, 7));
  EXPECT_EQ(Base->XiRelationCoursRessource()->Article(LSalle).DomaineRelation, SemainesDe(6, 7));
  EXPECT_TRUE(Appele("Memo.Corriger " + std::to_string(s1)));
  // Only week 5 is detached from the lesson book: it is the week the substitute lost.
  EXPECT_TRUE(Appele("CahierDeTexte.Detacher " + std::to_string(s1) + " " +
                     VersUtf8(SemainesDe(5, 5).ToString())));

  // A relation that covered part of several weeks stays.
  const uint32_t n2 = Normal(1, 40, 1, 40);
  const uint32_t s2 = Substitut(10, 12);
  // Linked by hand to cover weeks 10 to 11 of 10 to 12, since passing the normal course to
  // Substitut links all the weeks.
  RelationSubstitut(n2, s2, SemainesDe(10, 11));
  // Widening to week 14 loses none of the relation's weeks and must not add 13 and 14 to it.
  Direct->ModifierDomaineSubstitut(s2, SemainesDe(10, 14));
  EXPECT_EQ(DomaineRelation(n2, s2), SemainesDe(10, 11));
  EXPECT_EQ(Verrou(), 0);
}

// --- EnleverDomaineSubstitut

TEST_F(SubstitutDirect, EnleverDomaine) {
  // Locks only weeks used by the last three rows; the first two work on earlier weeks.
  Verrouiller(SemainesDe(20, 21));
  const uint32_t n = Normal(1, 40, 1, 40);
  // P to D are the substitute's weeks, EnleveP to EnleveD those to remove, Reste what it keeps and
  // Rendu what the call returns. In the last row, removing 21 to 23 from 20 to 23 spares locked
  // week 21: 22 to 23 are returned and 20 to 21 stay. An empty return is ambiguous: it comes both
  // when everything asked was locked and when the whole substitute was deleted, so callers must
  // test existence to tell these apart.
  struct {
    const char* Cas;
    int32_t P, D;
    int32_t EnleveP, EnleveD;
    TypeForcageSubstitut Forcer;
    bool Supprime;
    TypeDomaine Reste;
    TypeDomaine Rendu;
  } const KCas[] = {
      {"toutes ses semaines", 3, 4, 1, 40, cForcerNon, true, {}, {}},
      {"une semaine", 5, 7, 6, 6, cForcerNon, false, SemainesDe(5, 5) + SemainesDe(7, 7),
       SemainesDe(6, 6)},
      {"semaines verrouillées sans forcer",
       20,
       22,
       20,
       21,
       cForcerSemainesSaufVerrouillees,
       false,
       SemainesDe(20, 22),
       {}},
      {"semaines verrouillées, verrous compris", 20, 22, 20, 21, cForcerSemainesMemeVerrouillees,
       false, SemainesDe(22, 22), SemainesDe(20, 21)},
      {"verrouillées et libres", 20, 23, 21, 23, cForcerNon, false, SemainesDe(20, 21),
       SemainesDe(22, 23)},
  };
  for (const auto& k : KCas) {
    SCOPED_TRACE(k.Cas);
    // Earlier rows leave their remainders linked to the same normal course, so the checks look at
    // this substitute and do not count those of the course.
    const uint32_t s = Substitut(k.P, k.D, n);
    const TypeDomaine r =
        Direct->EnleverDomaineSubstitut(s, SemainesDe(k.EnleveP, k.EnleveD), 0, k.Forcer);
    EXPECT_EQ(r, k.Rendu);
    EXPECT_EQ(Existe(s), !k.Supprime);
    if (!k.Supprime) {
      EXPECT_EQ(Lire(s).DomaineCours, k.Reste);
      EXPECT_EQ(DomaineRelation(n, s), k.Reste);
    } else {
      // Deletion must take the relation along, or the normal course would stay linked to a course
      // that no longer exists.
      EXPECT_TRUE(Base->XiRelationCoursSubstitut()->ListerRelationsDuCoursSubstitut(s).empty());
    }
    EXPECT_EQ(Verrou(), 0);
  }
}

// The deleted substitute was placed: its deposing course is told, a local
// one as 0; the weeks it freed reach the make-room upkeep.
TEST_F(SubstitutDirect, SuppressionNotifieeEtAnnulationsRevues) {
  const uint32_t n = Normal(1, 40, 1, 40);
  const uint32_t s = Substitut(3, 4, n);
  const uint32_t d = Substitut(8, 8);
  // Creating the courses may log entries too; clearing here ties the expected ones to the removal.
  Journal.Appels.clear();
  // Removing all of its weeks, 3 to 4, amounts to a deletion, and d is named as the course that
  // deposes it.
  Direct->EnleverDomaineSubstitut(s, SemainesDe(3, 4), d, cForcerNon);
  EXPECT_TRUE(Appele("AvantSuppression " + std::to_string(s) + " par " + std::to_string(d)));
  EXPECT_TRUE(Appele("Retirer " + VersUtf8(SemainesDe(3, 4).ToString())));
  const uint32_t LNonPlace = NonPlace(5, 6);
  Journal.Appels.clear();
  Direct->SupprimerSubstitut(LNonPlace, 0, false);
  EXPECT_FALSE(Existe(LNonPlace));
  // Matches on the start of the entry, so a notification about any course, by any other, fails the
  // test.
  EXPECT_TRUE(std::none_of(Journal.Appels.begin(), Journal.Appels.end(), [](const std::string& a) {
    return a.rfind("AvantSuppression", 0) == 0;
  }));
}

// --- FractionnerSubstitutNumero

TEST_F(SubstitutDirect, Fractionner) {
  const uint32_t n = Normal(1, 40, 1, 40);
  const uint32_t s = Substitut(5, 6, n);
  const uint32_t LSalle = NouvelleSalle();
  Ressource(s, TypeGenreRessource::Salle, LSalle);
  // Week 6 moves to a new course while s keeps its number and week 5.
  const uint32_t f = Direct->FractionnerSubstitutNumero(s, SemainesDe(6, 6), 0);
  // Stops the test here, since everything below reads the course numbered f.
  ASSERT_NE(f, 0u);
  ASSERT_NE(f, s);
  EXPECT_EQ(Lire(f).DomaineCours, SemainesDe(6, 6));
  EXPECT_EQ(Lire(f).DomainePotentiel, SemainesDe(6, 6));
  EXPECT_EQ(Lire(f).Place, Lire(s).Place);
  EXPECT_EQ(Lire(s).DomaineCours, SemainesDe(5, 5));
  // The normal course's relation is shared out with the weeks: 5 for s, 6 for f, with no overlap
  // and no gap.
  EXPECT_EQ(DomaineRelation(n, s), SemainesDe(5, 5));
  EXPECT_EQ(DomaineRelation(n, f), SemainesDe(6, 6));
  // The room is carried over through a relation of its own, limited to week 6.
  const std::vector<uint32_t> r = RelationsRessources(f);
  ASSERT_EQ(r.size(), 1u);
  EXPECT_EQ(Base->XiRelationCoursRessource()->Article(r[0]).NumeroRessource, LSalle);
  EXPECT_EQ(Base->XiRelationCoursRessource()->Article(r[0]).DomaineRelation, SemainesDe(6, 6));
  EXPECT_EQ(Verrou(), 0);
}

// --- Compaction

TEST_F(SubstitutDirect, CompacterDeuxEgauxDisjoints) {
  const uint32_t n = Normal(1, 40, 1, 40);
  const uint32_t LProf = 0;
  (void)LProf;
  const uint32_t a = Substitut(3, 4, n);
  const uint32_t b = Substitut(7, 8, n);
  const uint32_t LSalle = NouvelleSalle();
  // Both need the same room: a difference in resources is enough to prevent the merge.
  Ressource(a, TypeGenreRessource::Salle, LSalle);
  Ressource(b, TypeGenreRessource::Salle, LSalle);
  Journal.Appels.clear();
  // The substitute passed in survives and absorbs the other, so a caller can go on using its
  // number.
  Direct->CompacterSubstitut(b);
  EXPECT_TRUE(Existe(b));
  EXPECT_FALSE(Existe(a));
  EXPECT_EQ(Lire(b).DomaineCours, SemainesDe(3, 4) + SemainesDe(7, 8));
  EXPECT_EQ(DomaineRelation(n, b), SemainesDe(3, 4) + SemainesDe(7, 8));
  const std::vector<uint32_t> r = RelationsRessources(b);
  // The two room relations become one over the joined weeks; two relations to the same room would
  // be a failed merge.
  ASSERT_EQ(r.size(), 1u);
  EXPECT_EQ(Base->XiRelationCoursRessource()->Article(r[0]).DomaineRelation,
            SemainesDe(3, 4) + SemainesDe(7, 8));
  EXPECT_TRUE(Appele("AvantSuppression " + std::to_string(a) + " par " + std::to_string(b)));
  EXPECT_EQ(Verrou(), 0);
  EXPECT_EQ(VerrouCompactage(), 0);
}

// Each row starts from two substitutes of one normal course that would merge but for a single
// obstacle. A separate base per row keeps one row's courses from becoming candidates in the next.
TEST(SubstitutDirectCas, CompacterRefuse) {
  struct {
    const char* Cas;
    std::function<void(TBaseSubstitutsEssai&, uint32_t& A, uint32_t& B)> Preparer;
  } const KCas[] = {
      {"semaines communes",
       [](TBaseSubstitutsEssai& e, uint32_t& a, uint32_t& b) {
         const uint32_t n = e.Normal(1, 40, 1, 40);
         // Weeks 3 to 5 and 5 to 6 share week 5, and compaction joins only disjoint weeks.
         a = e.Substitut(3, 5, n);
         b = e.Substitut(5, 6, n);
       }},
      {"précision de droit d'un seul",
       [](TBaseSubstitutsEssai& e, uint32_t& a, uint32_t& b) {
         const uint32_t n = e.Normal(1, 40, 1, 40);
         a = e.Substitut(3, 4, n);
         b = e.Substitut(7, 8, n);
         e.PrecisionSuppression(a, 0);
       }},
      {"lié à deux normaux",
       [](TBaseSubstitutsEssai& e, uint32_t& a, uint32_t& b) {
         const uint32_t n = e.Normal(1, 40, 1, 40);
         const uint32_t m = e.Normal(1, 40, 1, 40);
         a = e.Substitut(3, 4, n);
         b = e.Substitut(7, 8, n);
         // b now replaces two normal courses and a only one, so they no longer stand for the same
         // thing.
         e.RelationSubstitut(m, b, SemainesDe(7, 8));
       }},
      {"durée différente",
       [](TBaseSubstitutsEssai& e, uint32_t& a, uint32_t& b) {
         const uint32_t n = e.Normal(1, 40, 1, 40);
         a = e.Substitut(3, 4, n);
         b = e.Substitut(7, 8, n);
         // Modifier takes the whole record, so it is read first to change the duration alone.
         TypeCours c = e.Lire(a);
         c.Duree = 1;
         e.Base->XiCours()->Modifier(a, c);
       }},
      {"ressources différentes",
       [](TBaseSubstitutsEssai& e, uint32_t& a, uint32_t& b) {
         const uint32_t n = e.Normal(1, 40, 1, 40);
         a = e.Substitut(3, 4, n);
         b = e.Substitut(7, 8, n);
         e.Ressource(a, TypeGenreRessource::Salle, e.NouvelleSalle());
       }},
      {"compactage suspendu",
       [](TBaseSubstitutsEssai& e, uint32_t& a, uint32_t& b) {
         const uint32_t n = e.Normal(1, 40, 1, 40);
         a = e.Substitut(3, 4, n);
         b = e.Substitut(7, 8, n);
         // Raised and left raised, which is why the loop compares the counter with its value
         // before the call and not with zero.
         e.Compactage->IncCompteur(1, 0);
       }},
  };
  for (const auto& k : KCas) {
    SCOPED_TRACE(k.Cas);
    TBaseSubstitutsEssai e;
    uint32_t a = 0, b = 0;
    k.Preparer(e, a, b);
    const int32_t LAvant = e.Compactage->Compteur();
    e.Direct->CompacterSubstitut(b);
    // This is the check that reveals a merge: b, being the one passed in, would survive it anyway.
    EXPECT_TRUE(e.Existe(a));
    EXPECT_TRUE(e.Existe(b));
    EXPECT_EQ(e.Compactage->Compteur(), LAvant);
    EXPECT_EQ(e.MajAnnulations->Compteur(), 0);
  }
}

// A temporary substitute made from s is offered for compaction, and neither may absorb the other.
// The test owns the temporary one and must release it at the end.
TEST_F(SubstitutDirect, CompacterLocalNeFaitRien) {
  const uint32_t n = Normal(1, 40, 1, 40);
  const uint32_t s = Substitut(3, 4, n);
  const uint32_t t = Facade->CreerSubstitutTmp(s, SemainesDe(3, 4), SemainesDe(7, 8), 2);
  Direct->CompacterSubstitut(t);
  EXPECT_TRUE(Existe(s));
  EXPECT_TRUE(Existe(t));
  Facade->LibererSubstitutTmp(t);
}

// Without normal course the candidates are found through the index: equal
// exceptional substitutes merge, the others stay.
TEST_F(SubstitutDirect, CompacterTousSansNormal) {
  const uint32_t a = Substitut(3, 4);
  const uint32_t b = Substitut(7, 8);
  const uint32_t c = Substitut(10, 11);
  // The room is what keeps c apart: its weeks 10 to 11 are disjoint from the others and would not
  // prevent a merge.
  Ressource(c, TypeGenreRessource::Salle, NouvelleSalle());
  const uint32_t n = Normal(1, 40, 1, 40);
  // A pair with a normal course, to show that the same pass handles both kinds.
  const uint32_t d = Substitut(20, 20, n);
  const uint32_t e = Substitut(22, 22, n);
  Direct->CompacterTousSubstituts(false);
  // Exactly one of the two remains, but which one is left open, unlike compaction of a given
  // substitute; the survivor is worked out below before its weeks are read.
  EXPECT_EQ(int32_t(Existe(a)) + int32_t(Existe(b)), 1);
  const uint32_t LReste = Existe(a) ? a : b;
  EXPECT_EQ(Lire(LReste).DomaineCours, SemainesDe(3, 4) + SemainesDe(7, 8));
  EXPECT_TRUE(Existe(c));
  EXPECT_EQ(int32_t(Existe(d)) + int32_t(Existe(e)), 1);
  EXPECT_EQ(VerrouCompactage(), 0);
  EXPECT_EQ(Verrou(), 0);
}

// A failure inside the compaction puts both counters back and the base as
// it was.
TEST_F(SubstitutDirect, CompteursRetablisSurEchec) {
  const uint32_t n = Normal(1, 40, 1, 40);
  const uint32_t a = Substitut(3, 4, n);
  const uint32_t b = Substitut(7, 8, n);
  // Makes the memo correction fail, and stays in force, so the change of weeks further down fails
  // for the same reason.
  Journal.Echecs.insert("Memo.Corriger");
  EXPECT_ANY_THROW(Direct->CompacterSubstitut(b));
  EXPECT_EQ(VerrouCompactage(), 0);
  EXPECT_EQ(Verrou(), 0);
  EXPECT_TRUE(Existe(a));
  EXPECT_EQ(Lire(b).DomaineCours, SemainesDe(7, 8));
  // Weeks 7 to 9 would be accepted otherwise; b must be back at 7 to 8 after the failure.
  EXPECT_ANY_THROW(Direct->ModifierDomaineSubstitut(b, SemainesDe(7, 9)));
  EXPECT_EQ(Lire(b).DomaineCours, SemainesDe(7, 8));
  EXPECT_EQ(Verrou(), 0);
}

// --- The make-room lock

class TUtilisateurSubstitutEssai : public TObjetInterfacable,
                                   public virtual IGestionUtilisateurConnecte {
 public:
  TS_CLASSE(TUtilisateurSubstitutEssai, TObjetInterfacable)
  TS_INTERFACES(IGestionUtilisateurConnecte)
  explicit TUtilisateurSubstitutEssai(int32_t AConnexion)
      : TObjetInterfacable(true), Connexion(AConnexion) {}
  // This number decides whose share of the make-room counter a lock or release through Direct
  // touches.
  int32_t GetIdentConnexion() override { return Connexion; }
  int32_t Connexion;
};

TEST_F(SubstitutDirect, VerrouParConnexion) {
  {
    // The user is registered for this block only; once it ends, connection 7 is no longer the
    // current one but its two locks remain.
    TInscriptionExtensions u(IGestionUtilisateurConnecte::IID,
                             Nouveau<TUtilisateurSubstitutEssai>(7));
    Direct->VerrouillerMajAnnulationsPourFairePlace();
    Direct->VerrouillerMajAnnulationsPourFairePlace();
  }
  // The server's own lock: for nobody.
  Facade->VerrouillerMajAnnulationsPourFairePlace();
  // Two locks from connection 7 and one from the server make three, while the share recorded for 7
  // counts only its own two.
  EXPECT_EQ(Verrou(), 3);
  EXPECT_EQ(MajAnnulations->Parts[7], 2);
  {
    // Another connection lowers no more than it raised.
    TInscriptionExtensions u(IGestionUtilisateurConnecte::IID,
                             Nouveau<TUtilisateurSubstitutEssai>(8));
    // Connection 8 has raised nothing, so its release is ignored and the total stays at three.
    Direct->DeverrouillerMajAnnulationsPourFairePlace();
    EXPECT_EQ(Verrou(), 3);
  }
  // With the counter at three, weeks 4 to 5 are only remembered and no upkeep is run.
  Direct->MettreAJourAnnulationsPourFairePlace(SemainesDe(4, 5));
  EXPECT_FALSE(Appele("Retirer " + VersUtf8(SemainesDe(4, 5).ToString())));
  // The client leaves: its share is taken back without the update...
  MajAnnulations->Quitter(7);
  // Three less the two of connection 7 leaves the server's lock, so the remembered weeks must
  // still wait.
  EXPECT_EQ(Verrou(), 1);
  EXPECT_FALSE(Appele("Retirer " + VersUtf8(SemainesDe(4, 5).ToString())));
  // ...which the next release to zero runs on the deferred weeks.
  Facade->DeverrouillerMajAnnulationsPourFairePlace();
  EXPECT_EQ(Verrou(), 0);
  EXPECT_TRUE(Appele("Retirer " + VersUtf8(SemainesDe(4, 5).ToString())));
  // The remembered weeks are emptied once handled, so a later release does not process them again.
  EXPECT_TRUE(Base->GetCompteursVerrouillages()->DomaineMajAnnulations().EstVide());
  // Never below zero.
  Facade->DeverrouillerMajAnnulationsPourFairePlace();
  EXPECT_EQ(Verrou(), 0);
}

}  // namespace
}  // namespace essai_substitut_direct
}  // namespace tessaron
