// The edits of a history course over weeks: each error with its class and
// text, the group change's checks, the removal of a resource with its
// groups, and the addition of a class, whole or not at all.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "school/courses/tests/FractionnementEssai.h"
#include "school/engine/EditionsCoursHistorique.h"
#include "school/interfaces/core/ExceptionsServices.h"
#include "school/model/settings/OptionsNebrix.h"
#include "school/model/structure/TableSco_Groupe.h"
#include "school/model/structure/TableSco_RelationGroupeComposante.h"

namespace tessaron {
namespace essai_editions_cours_historique {
namespace {

using G = TypeGenreRessource;

// Drives the edits of a history course against a recording environment. Groupe builds the groups,
// Present reads back the weeks a resource really holds, and Erreur turns an outcome into
// comparable text. Most tests edit weeks D of a course spanning 1..40, which forces a split, then
// check the course, the journal of calls and the transactions. The journal accumulates, so tests
// that compare its content clear it after their preparation.
class EditionsCoursHistorique : public ::testing::Test, public TBaseFractEssai {
 public:
  // Creates a group and one relation for each class given, and returns the group's article number.
  // The counter FNoms keeps the names distinct, so two groups may share the same classes and still
  // be different groups, as g1 and g1bis are.
  uint32_t Groupe(std::initializer_list<uint32_t> AClasses) {
    TypeGroupe g;
    Base->XiGroupe()->ValeursParDefaut(g);
    g.NomKIV = u"G" + IntVersTexte(++FNoms);
    g.NomMALVERO = g.NomKIV;
    const uint32_t n = FRefs.Creer(Base->XiGroupe(), g);
    for (uint32_t c : AClasses) {
      TypeRelationGroupeComposante r;
      r.NumeroGroupe = n;
      r.NumeroComposante = c;
      r.GenreComposante = G::Classe;
      Base->XiRelationGroupeComposante()->CreerArticle(r);
    }
    return n;
  }
  // Weeks between 1 and 52 in which the course holds the resource, empty when it does not hold it
  // at all. Reading weeks and not mere presence lets the tests check an edit limited to D.
  TypeDomaine Present(uint32_t ACours, G AGenre, uint32_t ARessource) {
    TypeDomaine d;
    Base->XiRelationCoursRessource()->DomaineRessourceDansCours(AGenre, ARessource, d,
                                                                SemainesDe(1, 52), ACours);
    return d;
  }
  // Reduces an action to one string so that class and text are checked together: the bare message
  // if E was raised, the message prefixed with "autre : " for another Exception, "aucune" if
  // nothing was raised. A right text with the wrong class therefore fails the comparison. The
  // handler for E must stay before the one for Exception, which would otherwise catch it first.
  template <class E>
  static std::string Erreur(const std::function<void()>& AAction) {
    try {
      AAction();
    } catch (const E& e) {
      return VersUtf8(e.Message());
    } catch (const Exception& e) {
      return "autre : " + VersUtf8(e.Message());
    }
    return "aucune";
  }

  // The weeks edited throughout. Taken from a course of weeks 1..40 they leave 11..40, so the
  // course has to be split.
  const TypeDomaine D = SemainesDe(1, 10);
};

TEST_F(EditionsCoursHistorique, GenresRefuses) {
  const uint32_t h = Historique(1, 40, 1, 40);
  const std::string LGroupes =
      "Méthode interdite aux groupes, utiliser RemplacerNomGroupeCoursHisto";
  const std::string LProfsSalles = "Méthode pas prévue pour profs ou salles, besoin justifié ???";
  // The actions capture h and the fixture by reference and run only in the loop below, while both
  // are still alive.
  struct Cas {
    const char* nom;
    std::function<void()> action;
    std::string texte;
  } cas[] = {
      {"enlever un groupe", [&] { EnleverRessourceCoursHistorique(&*Base, h, D, 1, G::Groupe); },
       LGroupes},
      {"ajouter un groupe",
       [&] { AjouterRessourceCoursHistorique(&*Base, h, D, false, 1, G::Groupe); }, LGroupes},
      {"ajouter un professeur",
       [&] { AjouterRessourceCoursHistorique(&*Base, h, D, false, 1, G::Professeur); },
       LProfsSalles},
      {"ajouter une salle",
       [&] { AjouterRessourceCoursHistorique(&*Base, h, D, false, 1, G::Salle); }, LProfsSalles},
  };
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.nom);
    EXPECT_EQ(Erreur<EArgumentInvalide>(k.action), k.texte);
  }
  // Shared by all the cases: a kind refused must not have caused a single recorded call.
  EXPECT_TRUE(Journal.Appels.empty());
}

TEST_F(EditionsCoursHistorique, FractionnementRefuse) {
  const uint32_t h = Historique(1, 40, 1, 40);
  // Makes the split unable to produce its second course, which is how the refusal is provoked.
  CoursFract->SansDuplicata = true;
  EXPECT_EQ(Erreur<EEtapeRefusee>([&] { FractionnerCoursHistorique(&*Base, h, D); }),
            "Refus fractionnement historique ???");
  // Nothing to split is no refusal.
  const uint32_t court = Historique(1, 10, 1, 10);
  // The course covers exactly 1..10, so D takes all of it and no second course is needed. The
  // result is 0 without an exception, even though SansDuplicata is still set.
  EXPECT_EQ(FractionnerCoursHistorique(&*Base, court, D), 0u);
}

TEST_F(EditionsCoursHistorique, ChangerGroupe) {
  const uint32_t c1 = Classe(), c2 = Classe();
  // g1 and g1bis have the same components, g2 has none in common with g1, and g12 adds c2, which
  // the courses below do not contain. These four cover the accepted and refused combinations.
  const uint32_t g1 = Groupe({c1}), g1bis = Groupe({c1}), g2 = Groupe({c2}), g12 = Groupe({c1, c2});
  const std::string LAjout =
      "ajout sur historique possible seulement avec groupe dont composantes déjà présentes";
  const std::string LRemplacement =
      "remplacement sur historique possible seulement avec groupe même composantes";
  struct Cas {
    const char* nom;
    // An ancien of 0 asks for an addition, another value for a replacement; the two follow
    // different rules and give different messages.
    uint32_t ancien, nouveau;
    std::string erreur;  // empty: accepted
  } cas[] = {
      {"nouveau groupe dont une composante manque", 0, g12, LAjout},
      {"remplacement par d'autres composantes", g1, g2, LRemplacement},
      {"nouveau groupe aux composantes présentes", 0, g1bis, ""},
      {"remplacement aux mêmes composantes", g1, g1bis, ""},
  };
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.nom);
    // A new course for each case, so that a split or a group left by one case cannot influence the
    // next.
    const uint32_t h = Historique(1, 40, 1, 40);
    Relier(h, G::Classe, c1, SemainesDe(1, 40));
    Relier(h, G::Groupe, g1, SemainesDe(1, 40));
    const int32_t LAvant = NbCours();
    uint32_t n = 0;
    if (!k.erreur.empty()) {
      EXPECT_EQ(Erreur<EOperationNonApplicable>(
                    [&] { n = ChangerGroupeCoursHistorique(&*Base, h, D, k.ancien, k.nouveau); }),
                k.erreur);
      // The count would have grown by one if the check on components came after the split.
      EXPECT_EQ(NbCours(), LAvant) << "refused before the split";
      continue;
    }
    n = ChangerGroupeCoursHistorique(&*Base, h, D, k.ancien, k.nouveau);
    EXPECT_NE(n, 0u);
    // The edited weeks stay on h: it holds the new group over exactly 1..10, and the course
    // returned in n is another one.
    EXPECT_EQ(Present(h, G::Groupe, g1bis), D);
    // One line covers both forms: after an addition (ancien is 0) g1 must still be there, after a
    // replacement it must be gone.
    EXPECT_EQ(Present(h, G::Groupe, g1).EstVide(), k.ancien != 0);
    const std::vector<uint32_t> r =
        Base->XiRelationCoursRessource()->ListerRelationsDuCoursEtRessource(h, G::Groupe, g1bis);
    // ASSERT and not EXPECT, because r[0] is read just after and would be out of bounds on an
    // empty list.
    ASSERT_EQ(r.size(), 1u);
    const TypeRelationCoursRessource& x = Base->XiRelationCoursRessource()->Article(r[0]);
    // The relation created for the new group must carry the table's empty subject and empty
    // alternation, not numbers left at an arbitrary value.
    EXPECT_EQ(x.NumeroMatiere, Base->XiMatiere()->NumeroMatiereVide());
    EXPECT_EQ(x.NumeroAlternance, Base->XiAlternance()->GetNumeroStd(OCA_Vide));
  }
  const uint32_t h = Historique(1, 40, 1, 40);
  // With neither an old nor a new group there is nothing to do: the result is 0 and the course
  // keeps 1..40, so it has not been split.
  EXPECT_EQ(ChangerGroupeCoursHistorique(&*Base, h, D, 0, 0), 0u);
  EXPECT_EQ(Lire(h).DomainePotentiel, SemainesDe(1, 40));
}

// The resource leaves over D with the groups it belongs to; the course,
// left with nothing there, loses D.
TEST_F(EditionsCoursHistorique, EnleverRessource) {
  const uint32_t c1 = Classe(), c2 = Classe();
  // c1 is the only component of g1, so removing c1 must take g1 with it, while c2 belongs to no
  // group and stays.
  const uint32_t g1 = Groupe({c1});
  const uint32_t h = Historique(1, 40, 1, 40);
  Relier(h, G::Classe, c1, SemainesDe(1, 40));
  Relier(h, G::Groupe, g1, SemainesDe(1, 40));
  Relier(h, G::Classe, c2, SemainesDe(1, 40));
  const uint32_t n = EnleverRessourceCoursHistorique(&*Base, h, D, c1, G::Classe);
  EXPECT_NE(n, 0u);
  EXPECT_TRUE(Present(h, G::Classe, c1).EstVide());
  EXPECT_TRUE(Present(h, G::Groupe, g1).EstVide());
  EXPECT_FALSE(Present(h, G::Classe, c2).EstVide());
  // c2 still occupies the course over D, so no deletion may be asked for.
  EXPECT_TRUE(AppelsCommencantPar("CoursHistorique.Supprimer").empty());

  // Here c1 is the only resource, so its removal leaves weeks 1..10 without any.
  const uint32_t seul = Historique(1, 40, 1, 40);
  Relier(seul, G::Classe, c1, SemainesDe(1, 40));
  EnleverRessourceCoursHistorique(&*Base, seul, D, c1, G::Classe);
  // The journal has not been cleared since the start of the test, so this single entry also
  // confirms that the first course caused no deletion.
  EXPECT_EQ(AppelsCommencantPar("CoursHistorique.Supprimer"),
            std::vector<std::string>{"CoursHistorique.Supprimer " + std::to_string(seul) +
                                     " [1..10] 0 conserver"});
}

TEST_F(EditionsCoursHistorique, AjouterClasseDejaPresenteDansUneSemaine) {
  const uint32_t c1 = Classe();
  const uint32_t h = Historique(1, 40, 1, 40);
  // Weeks 10..12 meet D, 1..10, in week 10 alone. That one shared week is enough to make the whole
  // addition do nothing and return 0, even with forcing requested.
  Relier(h, G::Classe, c1, SemainesDe(10, 12));
  const int32_t LAvant = NbCours();
  // Drops what the preparation recorded, so that the empty journal checked below concerns the
  // addition alone.
  Journal.Appels.clear();
  EXPECT_EQ(AjouterRessourceCoursHistorique(&*Base, h, D, true, c1, G::Classe), 0u);
  EXPECT_EQ(NbCours(), LAvant);
  EXPECT_TRUE(Journal.Appels.empty());
}

TEST_F(EditionsCoursHistorique, AjouterClasse) {
  // Shows how the forcing passed on is chosen: without forcer it is cForcerNon; with it, priority
  // locks give cForcerSemainesSaufVerrouillees and secondary locks
  // cForcerSemainesMemeVerrouillees.
  struct Cas {
    const char* nom;
    bool forcer;
    TypeModeVerrouSemaines verrous;
    TypeForcageSubstitut forcage;
  } cas[] = {
      {"sans forcer", false, cVerrousSemainesSecondaires, cForcerNon},
      {"verrous prioritaires", true, cVerrousSemainesPrioritaires, cForcerSemainesSaufVerrouillees},
      {"verrous secondaires", true, cVerrousSemainesSecondaires, cForcerSemainesMemeVerrouillees},
  };
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.nom);
    // Starts from the current options and changes only the lock mode, so the remaining settings
    // are those of the other tests.
    TypeOptionsNebrix o = OptionsNebrix();
    o.GestionSemaines.ModeVerrou = k.verrous;
    TOptionsNebrixTemporaires LOptions(o);
    Journal.Appels.clear();
    const uint32_t c1 = Classe();
    const uint32_t absence = Absence(c1, 3, 2, 2);
    // Taught in weeks 1-8 of D only.
    const uint32_t h = Historique(1, 40, 1, 8);
    // The counter runs on across the cases, so each case compares with its own starting value.
    const int32_t LValidees = Transactions->Validations;
    const uint32_t n = AjouterRessourceCoursHistorique(&*Base, h, D, k.forcer, c1, G::Classe);
    EXPECT_NE(n, 0u);
    EXPECT_EQ(Present(h, G::Classe, c1), SemainesDe(1, 8));
    // The whole list is compared, so room must be made exactly once, for the new class, with h as
    // the course concerned and the forcing of the case.
    EXPECT_EQ(AppelsCommencantPar("Substitut.FairePlace"),
              std::vector<std::string>{"Substitut.FairePlace " + std::to_string(int(G::Classe)) +
                                       " " + std::to_string(c1) + " [1..8] 2 2 " +
                                       std::to_string(h) + " " + std::to_string(int(k.forcage))});
    // The new class's absences cancel the course.
    EXPECT_EQ(
        AppelsCommencantPar("Substitut.AnnulerCours"),
        std::vector<std::string>{"Substitut.AnnulerCours " + std::to_string(h) + " [3] " +
                                 std::to_string(int(cacAbsence)) + " " + std::to_string(absence)});
    // At least one validation is required, without fixing how many; the next check makes sure that
    // no transaction remains open.
    EXPECT_GT(Transactions->Validations, LValidees);
    EXPECT_EQ(Transactions->GetTransactionCourante(), nullptr);
  }
}

// Anything that raises rolls the whole addition back, the split included.
TEST_F(EditionsCoursHistorique, AjouterClasseQuiEchoueNeLaisseRien) {
  // The two steps are made to fail in turn, so the rollback is tested from two different points of
  // the addition.
  for (const char* e : {"Substitut.FairePlace", "Substitut.TransfererAmenagements"}) {
    SCOPED_TRACE(e);
    // Replaces the previous list instead of adding to it, so that one step alone fails in each
    // round.
    Journal.Echecs = {e};
    const uint32_t c1 = Classe();
    const uint32_t h = Historique(1, 40, 1, 40);
    const int32_t LAvant = NbCours();
    const int32_t LAnnulees = Transactions->Annulations;
    EXPECT_THROW(AjouterRessourceCoursHistorique(&*Base, h, D, false, c1, G::Classe), Exception);
    // The split made for weeks 1..10 would have left one course more; together with the domain
    // still at 1..40, this shows that it was undone.
    EXPECT_EQ(NbCours(), LAvant);
    EXPECT_EQ(Lire(h).DomainePotentiel, SemainesDe(1, 40));
    EXPECT_TRUE(Present(h, G::Classe, c1).EstVide());
    // Exactly one rollback, for the addition as a whole.
    EXPECT_EQ(Transactions->Annulations, LAnnulees + 1);
    EXPECT_EQ(Transactions->GetTransactionCourante(), nullptr);
    // Back to zero, so a suspension begun during the addition has been ended even though an
    // exception cut it short.
    EXPECT_EQ(FacadeFract->Suspensions, 0);
  }
}

}  // namespace
}  // namespace essai_editions_cours_historique
}  // namespace tessaron
