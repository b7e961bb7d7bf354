// The course verifier's article rules, one table of cases per family, over
// a small timetable: each case damages a course, a correcting pass runs,
// the report and the course afterwards are checked.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "school/interfaces/timetable/ServiceSco_Cours.h"
#include "school/model/settings/ParametresGrille.h"
#include "school/model/structure/TableSco_Calendrier.h"
#include "school/model/structure/TableSco_Matiere.h"
#include "school/model/structure/TableSco_RelationClasseMatiere.h"
#include "school/model/structure/TableSco_Salle.h"
#include "school/model/timetable/TableSco_RelationCours.h"
#include "school/model/timetable/TableSco_RelationCoursSubstitut.h"
#include "school/patchers/ListePatcheursNetBaseNebrix.h"
#include "school/patchers/ListePatcheursNetBaseNebrixRegles.h"
#include "school/verification/DeclarationVerificateur.h"
#include "school/verification/tests/EmploiDuTempsVerifieEssai.h"

namespace tessaron {
namespace {

// Plain substring search, so an empty piece matches any text. Expected fragments must therefore be
// non-empty to prove anything.
bool TexteContient(const UString& ATexte, const UString& AMorceau) {
  return ATexte.find(AMorceau) != UString::npos;
}

// Fixture for the cases below. A test builds courses in the small timetable E, damages rows by
// direct table writes, runs Passe, then compares the returned report text and the rows read back.
// All helpers work on the one base held by E, so a second Passe sees what the first one corrected.
// The order matters: relations and rows must be complete before the pass, since the rules compare
// one with the other.
class VerificateurCours : public ::testing::Test {
 public:
  VerificateurCours() { Prof = E.Professeur(); }
  // Builds a new verifier for the call, from the declaration registered under the class name, and
  // flattens the whole error tree into one text that the tests search. The default options include
  // COptVerifCorriger, so a plain Passe() writes to the base. Tests that must leave the rows alone
  // pass the two other flags without it.
  UString Passe(uint8_t AOptions = COptVerifCorriger | COptVerifExplicite | COptVerifManuelle) {
    auto v = Nouveau<TVerificateurTableSco>(E.B(), E.B()->XiCours(),
                                            *VerificateurDeclare(u"TVerificateurCours"));
    return TexteCompletErreur(v->VerifierSpecifiques(CreerOptionsVerification(AOptions), nullptr));
  }
  // A sound placed course on Monday's second place, weeks 1 to 10.
  uint32_t Cours(uint32_t APlace = 1, uint32_t ADuree = 1) {
    // Places count from 0, so the default 1 is the second place. Courses made here share the
    // teacher Prof and the same weeks, which is why tests needing several of them ask for
    // different places, such as 3 and 4.
    return E.Cours(APlace, ADuree, SemainesDe(1, 10), {{TypeGenreRessource::Professeur, Prof}});
  }
  // Reads a copy of the row, lets the caller change it and writes the whole row back. A failed
  // ASSERT leaves this function but not the calling test, so later checks still run after a
  // refused write.
  void Modifier(uint32_t n, const std::function<void(TypeCours&)>& AChanger) {
    TypeCours c = E.B()->XiCours()->Article(n);
    AChanger(c);
    // Written without the checks: broken references included.
    ASSERT_TRUE(E.B()->XiCours()->DoModifier(n, &c));
  }
  // Callers compare the result with nullptr to tell a deleted course from a kept one, and must do
  // so before dereferencing it.
  const TypeCours* Lire(uint32_t n) { return E.B()->XiCours()->TrouverArticle(n); }
  TXiRelationCoursRessource* Relations() { return E.B()->XiRelationCoursRessource(); }
  // The precise group names of the course's relations, in their order.
  std::vector<UString> NomsGroupes(uint32_t n) {
    // Gives one entry per relation, with an empty string where no name is set. Positions therefore
    // stay aligned with the relation list, and a test can tell which relation lost its name.
    std::vector<UString> r;
    for (uint32_t x : Relations()->ListerRelationsDuCours(n))
      r.push_back(Relations()->Article(x).NomGroupe);
    return r;
  }
  // Pairs names with relations by position. The list must be as long as the course's relations:
  // {B, C, B} needs a course with exactly three resources. The size check stops before anything is
  // written.
  void Nommer(uint32_t n, const std::vector<UString>& ANoms) {
    const std::vector<uint32_t> x = Relations()->ListerRelationsDuCours(n);
    ASSERT_EQ(x.size(), ANoms.size());
    for (size_t i = 0; i < x.size(); ++i) {
      TypeRelationCoursRessource y = Relations()->Article(x[i]);
      y.NomGroupe = ANoms[i];
      ASSERT_TRUE(Relations()->DoModifier(x[i], &y));
    }
  }
  // Records the father and son link as a relation row and leaves the two course rows untouched.
  // Parente and NumeroCoursPere have to be set separately, so calling this alone creates a
  // disagreement between rows and relations.
  uint32_t Relier(uint32_t APere, uint32_t AFils) {
    TypeRelationCours r;
    r.NumeroCoursPere = APere;
    r.NumeroCoursFils = AFils;
    return E.B()->XiRelationCours()->CreerArticle(r);
  }
  uint32_t PPJ() { return E.B()->ParametresGrille()->GetPlacesParJour(); }
  // The number of places in the week doubles as the mark of an unplaced course. With places
  // counted from 0, it is the first value past the grid: 5 days of 10 places give places 0 to 49,
  // and 50 means not placed.
  uint32_t NonPlace() { return E.B()->ParametresGrille()->GetPlacesParSemaine(); }

  // Links a normal course to the course standing in for it over the given weeks. Returns the new
  // relation's number, which the caller tests against 0.
  uint32_t Substituer(uint32_t ANormal, uint32_t ASubstitut, const TypeDomaine& ASemaines) {
    TypeRelationCoursSubstitut r;
    r.NumeroCoursNormal = ANormal;
    r.NumeroCoursSubstitut = ASubstitut;
    r.Domaine = ASemaines;
    return E.B()->XiRelationCoursSubstitut()->CreerArticle(r);
  }
  // A father of length 2 holding its sons' teachers; its sons at its
  // start, of those periods, each with the teachers given (a fresh one when
  // none), all under one identifier.
  struct TFils {
    TypeGenrePeriode Periode;
    std::vector<uint32_t> Professeurs;
  };
  // Returns the sons in the order of AFils; the father is reached through a son's NumeroCoursPere.
  // Callers that take the first son must pass at least one entry.
  std::vector<uint32_t> Famille(const std::vector<TFils>& AFils) {
    // The father starts with no resource and receives them from its sons in the loop. Its place is
    // 1, while a son's 0 is counted from the father's start.
    const uint32_t p = E.Cours(1, 2, SemainesDe(1, 10), {});
    Modifier(p, [](TypeCours& c) {
      c.Parente = TypeParenteCours::CoursPere;
      c.ModeRepartitionReel = TypeModeRepartition::Personnalise;
    });
    std::vector<uint32_t> LFils;
    // Teachers already given to the father. When two sons share a teacher, the sons get a relation
    // apiece but the father gets a single one, so the family does not hold a duplicate of its own
    // making.
    std::set<uint32_t> LPere;
    for (const TFils& k : AFils) {
      std::vector<uint32_t> LProfs = k.Professeurs;
      // A fresh teacher per son means that sons declared without teachers differ in their
      // resources, and that the father ends up with one relation per son.
      if (LProfs.empty()) LProfs.push_back(E.Professeur());
      const uint32_t f = E.Cours(0, 1, SemainesDe(1, 10), {});
      for (uint32_t x : LProfs) {
        E.Relier(f, {TypeGenreRessource::Professeur, x}, SemainesDe(1, 10));
        if (!LPere.contains(x)) E.Relier(p, {TypeGenreRessource::Professeur, x}, SemainesDe(1, 10));
        LPere.insert(x);
      }
      // Turns the finished course into a son, on its own row. The matching relation comes just
      // after with Relier(p, f); both are needed for the parentage rule to find the family
      // coherent.
      Modifier(f, [&](TypeCours& c) {
        c.Parente = TypeParenteCours::CoursFils;
        c.NumeroCoursPere = p;
        c.Periode = k.Periode;
        // The same arbitrary number for the whole family, so that brothers share an identifier.
        // Two sons running in all weeks with different teachers already break the identifier rule
        // this way, so tests using such families look for their own fragment instead of comparing
        // the full report.
        c.IdentifiantCours = 77;
      });
      Relier(p, f);
      LFils.push_back(f);
    }
    return LFils;
  }

  // Declared before Prof: members are built in this order, and the constructor body needs a
  // complete timetable to create the teacher.
  essai::TEmploiDuTempsVerifieEssai E;
  uint32_t Prof = 0;
  // Written by a case's Abimer and read by its Apres. The case functions capture nothing, so the
  // fixture is their one way to pass a number on. The framework builds a new fixture per test,
  // hence nothing leaks from one case to the next.
  uint32_t Calendrier = 0;
  // The course a case checks, when the check needs its number; a room.
  uint32_t Cible = 0, Salle = 0;
};

// The baseline for the table below: the untouched course gives an entirely empty report, so what a
// case finds on it comes from the damage done.
TEST_F(VerificateurCours, UnCoursSainNEstPasSignale) {
  Cours();
  EXPECT_EQ(Passe(COptVerifExplicite | COptVerifManuelle), u"");
}

// A damaged course: what the report says and what the course becomes.
struct TCasCours {
  // Becomes the end of the test's name, so it must be unique within the table and made of letters,
  // digits or underscores.
  const char* Nom;
  // Damages a sound course (or builds its own case); the course checked.
  std::function<uint32_t(VerificateurCours&, uint32_t)> Abimer;
  // Fragments that must all be in the report. Their order in it is not checked.
  std::vector<const char16_t*> Textes;
  // Null: the course is deleted.
  std::function<void(VerificateurCours&, const TypeCours&)> Apres;
};

class CasCours : public VerificateurCours, public ::testing::WithParamInterface<TCasCours> {};

// Runs one row of the table. A sound course is created even for cases that build their own, and
// Abimer returns the number to follow, which may be another course: a father or a substitute, for
// example.
TEST_P(CasCours, RapportEtCorrection) {
  const TCasCours& k = GetParam();
  const uint32_t n = k.Abimer(*this, Cours());
  const UString r = Passe();
  for (const char16_t* t : k.Textes) EXPECT_TRUE(TexteContient(r, t)) << VersUtf8(r);
  // An empty function stands for an expected deletion. Otherwise the course must still exist
  // before it is dereferenced for the case's own checks.
  if (!k.Apres) {
    EXPECT_EQ(Lire(n), nullptr) << VersUtf8(r);
  } else {
    ASSERT_NE(Lire(n), nullptr) << VersUtf8(r);
    k.Apres(*this, *Lire(n));
  }
  // Repaired: a second pass finds nothing on it.
  const UString LSeconde = Passe(COptVerifExplicite | COptVerifManuelle);
  // Searches for this course's lines alone, as other courses of the case may still be reported.
  // The closing > is part of the key: without it, course 1 would also match course 12.
  EXPECT_FALSE(TexteContient(LSeconde, u">TXiCours>" + U(std::to_string(n)) + u">"))
      << VersUtf8(LSeconde);
}

const TCasCours KCasCours[] = {
    {"DureeNulleSupprime",
     [](VerificateurCours& t, uint32_t n) {
       t.Modifier(n, [](TypeCours& c) { c.Duree = 0; });
       return n;
     },
     {u"TVerificateurDureeNulleDeCours>TXiCours>", u"Duree 0", u"Suppression article effectuée"},
     nullptr},
    {"FilsSansPereDevientSimple",
     [](VerificateurCours& t, uint32_t n) {
       // 9999 matches no course here and no father relation exists, so the relations win over the
       // row: both the parentage and the father's number are reset.
       t.Modifier(n, [](TypeCours& c) {
         c.Parente = TypeParenteCours::CoursFils;
         c.NumeroCoursPere = 9999;
       });
       return n;
     },
     {u"Désynchronisation entre Parente / NumeroCoursPere et les relations cours ",
      u"Modification article effectuée"},
     [](VerificateurCours&, const TypeCours& c) {
       EXPECT_EQ(c.Parente, TypeParenteCours::CoursSimple);
       EXPECT_EQ(c.NumeroCoursPere, 0u);
     }},
    {"PereSansFilsDevientSimpleNonPlace",
     [](VerificateurCours& t, uint32_t n) {
       // Marked as a father without any son relation. The course survives as a simple one, but it
       // loses its place, its weeks and its period. Its state becomes EnEchec, where the cases
       // that unplace a course further down expect APoser.
       t.Modifier(n, [](TypeCours& c) {
         c.Parente = TypeParenteCours::CoursPere;
         c.ModeRepartitionReel = TypeModeRepartition::Personnalise;
         c.Periode = TypeGenrePeriode::SemaineA;
       });
       return n;
     },
     {u"Cours père sans fils"},
     [](VerificateurCours& t, const TypeCours& c) {
       EXPECT_EQ(c.Parente, TypeParenteCours::CoursSimple);
       EXPECT_EQ(c.Etat, TypeEtatCours::EnEchec);
       EXPECT_EQ(c.Place, t.NonPlace());
       EXPECT_EQ(c.Periode, TypeGenrePeriode::SemaineQ);
       EXPECT_TRUE(c.DomaineCours.EstVide());
     }},
    {"MatiereSupprimeeDevientLaMatiereReservee",
     [](VerificateurCours& t, uint32_t n) {
       t.Modifier(n, [](TypeCours& c) { c.NumeroMatiere = 9999; });
       return n;
     },
     {u"NumeroMatiere  : référencement incorrrect pour le cours numero = "},
     [](VerificateurCours& t, const TypeCours& c) {
       EXPECT_EQ(c.NumeroMatiere, MatiereReservee(t.E.B()));
     }},
    // Past the end of the day: shortened to end with it, never deleted.
    {"CoursDebordantLaGrilleRaccourci",
     [](VerificateurCours& t, uint32_t n) {
       t.Modifier(n, [&](TypeCours& c) {
         // The last place of the third day. With 10 places a day this is 2 * 10 + 10 - 1 = 29, and
         // the day ends with place 29, so of the three places asked for just one fits and the
         // length becomes 1.
         c.Place = 2 * t.PPJ() + t.PPJ() - 1;
         c.Duree = 3;
       });
       return n;
     },
     {u"Cours débordant de la grille"},
     [](VerificateurCours&, const TypeCours& c) { EXPECT_EQ(c.Duree, 1u); }},
    {"ChoixSemaineVideDonneLesDeuxSemaines",
     [](VerificateurCours& t, uint32_t n) {
       t.Modifier(n, [](TypeCours& c) { c.ChoixSemaine = {}; });
       return n;
     },
     {u"TVerificateurChoixSemaineNonVideDeCours>TXiCours>", u"Choix semaine vide"},
     [](VerificateurCours&, const TypeCours& c) {
       EXPECT_EQ(c.ChoixSemaine,
                 (TypeChoixSemaine{TypeSemaineFrequence::S1, TypeSemaineFrequence::S2}));
     }},
    {"VerrouJauneSurCoursNonPlaceRetire",
     [](VerificateurCours& t, uint32_t n) {
       // State, place and weeks are set together as an unplaced course requires. The yellow lock
       // is then the one thing left out of step.
       t.Modifier(n, [&](TypeCours& c) {
         c.Etat = TypeEtatCours::APoser;
         c.Place = t.NonPlace();
         c.DomaineCours.Vider();
         c.VerrouJaune = true;
       });
       return n;
     },
     {u"Verrou jaune sur cours non placé"},
     [](VerificateurCours&, const TypeCours& c) { EXPECT_FALSE(c.VerrouJaune); }},
    {"CoursNonPlaceHorsNonPlace",
     [](VerificateurCours& t, uint32_t n) {
       // The place is left at 1 on purpose: an unplaced state with a place inside the grid is the
       // disagreement under test.
       t.Modifier(n, [&](TypeCours& c) {
         c.Etat = TypeEtatCours::APoser;
         c.DomaineCours.Vider();
       });
       return n;
     },
     {u"Place <> NONPLACE pour état non placé"},
     [](VerificateurCours& t, const TypeCours& c) { EXPECT_EQ(c.Place, t.NonPlace()); }},
    {"DureePlusLongueQueLeJourRamenee",
     [](VerificateurCours& t, uint32_t n) {
       // Unplaced first, so the length is measured against the day alone and not against a
       // starting place. With 10 places a day, 12 is brought back to 10.
       t.Modifier(n, [&](TypeCours& c) {
         c.Etat = TypeEtatCours::APoser;
         c.Place = t.NonPlace();
         c.DomaineCours.Vider();
         c.Duree = t.PPJ() + 2;
       });
       return n;
     },
     {u"Duree > Places Par Jour"},
     [](VerificateurCours& t, const TypeCours& c) { EXPECT_EQ(c.Duree, t.PPJ()); }},
    {"InfosCoursDePereSurCoursSimpleEfface",
     [](VerificateurCours& t, uint32_t n) {
       t.Modifier(n, [](TypeCours& c) { c.InfosCours.Inclure(0); });
       return n;
     },
     {u"InfosCours (pour cours fils ou simple)"},
     [](VerificateurCours&, const TypeCours& c) { EXPECT_FALSE(c.InfosCours.Contient(0)); }},
    {"CalendrierInexistantDevientLePremierCompatible",
     [](VerificateurCours& t, uint32_t n) {
       // The only calendar the case creates, kept in the fixture because Apres must recognise its
       // number after the correction replaces the dangling 9999.
       TypeCalendrier k{0, u"K", {}, 1};
       t.Calendrier = t.E.B()->XiCalendrier()->CreerArticle(k);
       t.Modifier(n, [](TypeCours& c) { c.NumeroCalendrier = 9999; });
       return n;
     },
     {u"TVerificateurNumeroCalendrierDeCours>TXiCours>", u"NumeroCalendrier"},
     [](VerificateurCours& t, const TypeCours& c) { EXPECT_EQ(c.NumeroCalendrier, t.Calendrier); }},
    // Week 45 lies past the year's 40 weeks.
    {"SubstitutHorsAnneeRameneALAnnee",
     [](VerificateurCours& t, uint32_t n) {
       // Week 45 goes into both domains. The second expected text already quotes the potential
       // domain as [1..10], so that domain is corrected before the course's own weeks are compared
       // with it; reversing the two rules would change the message.
       t.Modifier(n, [](TypeCours& c) {
         c.StatutCours = TypeStatutCours::EnseignementRemplacement;
         c.DomainePotentiel.AjouterSemaine(45);
         c.DomaineCours.AjouterSemaine(45);
       });
       return n;
     },
     {u"DomainePotentiel non conforme pour le cours à la semaine numéro ",
      u"DomaineCours [1..10,45] non conforme au domaine potentiel [1..10] pour le cours à la "
      u"semaine "},
     [](VerificateurCours&, const TypeCours& c) {
       EXPECT_EQ(c.DomainePotentiel, SemainesDe(1, 10));
       EXPECT_EQ(c.DomaineCours, SemainesDe(1, 10));
     }},
    {"DomaineCoursPlaceHorsPotentielRecalcule",
     [](VerificateurCours& t, uint32_t n) {
       // The potential domain still covers weeks 1 to 10, and the placed course is expected to
       // take it whole again. The shorter domain is not taken as a choice to be kept.
       t.Modifier(n, [](TypeCours& c) { c.DomaineCours = SemainesDe(1, 5); });
       return n;
     },
     {u"TVerificateurDomaineCoursDeCours>TXiCours>",
      u"DomaineCours [1..5] non conforme aux périodes (cours "},
     [](VerificateurCours&, const TypeCours& c) { EXPECT_EQ(c.DomaineCours, SemainesDe(1, 10)); }},
    {"DomaineCoursDeCoursNonPlaceVide",
     [](VerificateurCours& t, uint32_t n) {
       // The weeks 1 to 10 are deliberately not emptied here, unlike in the neighbouring unplaced
       // cases.
       t.Modifier(n, [&](TypeCours& c) {
         c.Etat = TypeEtatCours::APoser;
         c.Place = t.NonPlace();
       });
       return n;
     },
     {u"DomaineCours non vide"},
     [](VerificateurCours&, const TypeCours& c) { EXPECT_TRUE(c.DomaineCours.EstVide()); }},
    {"CoursPeriodeQPlaceHorsAnneeDeplace",
     [](VerificateurCours& t, uint32_t n) {
       // A placed course of period Q is not given another period: it is expected to be unplaced,
       // with its weeks emptied.
       t.Modifier(n, [](TypeCours& c) {
         c.Periode = TypeGenrePeriode::SemaineQ;
         c.DomainePotentiel.AjouterSemaine(45);
       });
       return n;
     },
     {u"Cours PeriodeQ et placé "},
     [](VerificateurCours& t, const TypeCours& c) {
       EXPECT_EQ(c.Etat, TypeEtatCours::APoser);
       EXPECT_EQ(c.Place, t.NonPlace());
       EXPECT_TRUE(c.DomaineCours.EstVide());
     }},
    {"ConseilSansConseilDeClasseSupprime",
     [](VerificateurCours& t, uint32_t n) {
       t.Modifier(n, [](TypeCours& c) { c.StatutCours = TypeStatutCours::ConseilDeClasse; });
       return n;
     },
     {u"ConseilDeClasse inexistant", u"Suppression du cours "},
     nullptr},
    {"CoEnseignementAUnSeulProfesseurRetire",
     [](VerificateurCours& t, uint32_t n) {
       t.Modifier(n, [](TypeCours& c) { c.CoEnseignement = true; });
       return n;
     },
     {u"TVerificateurCoenseignementDeCours>TXiCours>", u"CoEnseignement"},
     [](VerificateurCours&, const TypeCours& c) { EXPECT_FALSE(c.CoEnseignement); }},
    // An unplaced normal course has no lesson a substitute could stand for.
    {"SubstitutDUnCoursNonAnnulableSupprime",
     [](VerificateurCours& t, uint32_t n) {
       // The normal course is unplaced before the substitute is linked to it, so week 3 has
       // nothing to replace. The number returned is the substitute's, since that is the course
       // expected to disappear.
       t.Modifier(n, [&](TypeCours& c) {
         c.Etat = TypeEtatCours::APoser;
         c.Place = t.NonPlace();
         c.DomaineCours.Vider();
       });
       const uint32_t s =
           t.E.Cours(5, 1, SemainesDe(3, 3), {{TypeGenreRessource::Professeur, t.Prof}},
                     TypeStatutCours::EnseignementRemplacement);
       EXPECT_NE(t.Substituer(n, s, SemainesDe(3, 3)), 0u);
       return s;
     },
     {u"Cours normal ", u" pas annulable sur le domaine substitué"},
     nullptr},
    {"SubstitutNonPlaceSupprime",
     [](VerificateurCours& t, uint32_t n) {
       // The status decides the outcome: a normal course may stay unplaced, but one with this
       // status is deleted when it has no place.
       t.Modifier(n, [&](TypeCours& c) {
         c.StatutCours = TypeStatutCours::EnseignementAnnule;
         c.Etat = TypeEtatCours::APoser;
         c.Place = t.NonPlace();
       });
       return n;
     },
     {u"Cours substitut non placé", u"Suppression article effectuée"},
     nullptr},
    // Placed but off the grid: unplaced through the course service.
    {"CoursPlaceHorsGrilleDeplace",
     [](VerificateurCours& t, uint32_t n) {
       // Three past the unplaced mark while the state still says placed. NonPlace itself would be
       // a legitimate value for an unplaced course.
       t.Modifier(n, [&](TypeCours& c) { c.Place = t.NonPlace() + 3; });
       return n;
     },
     {u"Début cours placé hors grille"},
     [](VerificateurCours& t, const TypeCours& c) {
       EXPECT_EQ(c.Etat, TypeEtatCours::APoser);
       EXPECT_EQ(c.Place, t.NonPlace());
     }},
    {"SonDUnPerePlaceHorsGrilleDeplaceLaFamille",
     [](VerificateurCours& t, uint32_t) {
       // The damage is on the son, but the father's number is returned: the correction is expected
       // to unplace the father too, not just the son at fault.
       const uint32_t f = t.Famille({{TypeGenrePeriode::SemaineAB, {}}}).at(0);
       t.Modifier(f, [&](TypeCours& c) { c.Place = t.NonPlace(); });
       return t.Lire(f)->NumeroCoursPere;
     },
     {u"Cours fils en place NONPLACE"},
     [](VerificateurCours& t, const TypeCours& c) {
       EXPECT_EQ(c.Etat, TypeEtatCours::APoser);
       EXPECT_EQ(c.Place, t.NonPlace());
     }},
    // Only the name given twice goes; the name given once stays.
    {"NomDeGroupeDupliqueEfface",
     [](VerificateurCours& t, uint32_t n) {
       // Two more teachers bring the course to three relations, the number Nommer needs for its
       // three names. B, C, B then becomes empty, C, empty: both holders of the repeated name lose
       // it, not just the second.
       for (int i = 0; i < 2; ++i)
         t.E.Relier(n, {TypeGenreRessource::Professeur, t.E.Professeur()}, SemainesDe(1, 10));
       t.Nommer(n, {u"B", u"C", u"B"});
       return t.Cible = n;
     },
     {u"TVerificateurNomDeGroupePreciseDeCours>TXiCours>",
      u"Duplication de nom(s) de groupe précisé : \"B\"\r\n", u"Modification article effectuée"},
     [](VerificateurCours& t, const TypeCours&) {
       EXPECT_EQ(t.NomsGroupes(t.Cible), (std::vector<UString>{u"", u"C", u""}));
     }},
    // A father holding a room group once while its two sons use it at
    // once: the missing copy is added through the course correction
    // service (on a father, it used to fail on course 0).
    {"PereAvecTropPeuDeGroupeDeSallesComplete",
     [](VerificateurCours& t, uint32_t) {
       // Both sons run in all weeks, so they need the room group at the same time. The group has 3
       // occurrences, enough for both. The father holds one and must end with 2, the number its
       // sons use, not the 3 the group offers.
       const std::vector<uint32_t> f =
           t.Famille({{TypeGenrePeriode::SemaineAB, {}}, {TypeGenrePeriode::SemaineAB, {}}});
       TypeSalle s;
       t.E.B()->XiSalle()->ValeursParDefaut(s);
       s.Nom = u"GS";
       s.NombreDOccurences = 3;
       t.Salle = t.E.Refs.Creer(t.E.B()->XiSalle(), s);
       t.Cible = t.Lire(f[0])->NumeroCoursPere;
       for (uint32_t c : {t.Cible, f[0], f[1]})
         t.E.Relier(c, {TypeGenreRessource::Salle, t.Salle}, SemainesDe(1, 10));
       return t.Cible;
     },
     {u"TVerificateurNombreDOccurenceGroupeDeSalleDeCoursPere>TXiCours>",
      u" ne contient pas suffisament d'occurence du groupe de salle GS",
      u"Ajout des occurences manquantes du groupe de salle GS au cours père "},
     [](VerificateurCours& t, const TypeCours&) {
       EXPECT_EQ(
           t.Relations()
               ->ListerRelationsDuCoursEtRessource(t.Cible, TypeGenreRessource::Salle, t.Salle)
               .size(),
           2u);
     }},
    {"CoursSansRessourceSupprime",
     [](VerificateurCours& t, uint32_t) {
       // Created straight from the model row, with no relation attached. It is unplaced so that
       // the case does not depend on a place in the grid.
       TypeCours c = t.E.Modele;
       c.Duree = 1;
       c.Etat = TypeEtatCours::APoser;
       c.Place = t.NonPlace();
       return t.E.B()->XiCours()->CreerArticle(c);
     },
     {u"Cours sans ressource"},
     nullptr},
};

INSTANTIATE_TEST_SUITE_P(Regles, CasCours, ::testing::ValuesIn(KCasCours),
                         [](const auto& AInfo) { return std::string(AInfo.param.Nom); });

// A historic course off the grid has no service to repair it: reported,
// left as it is, and the second attempt ends the loop.
TEST_F(VerificateurCours, HistoriqueHorsGrilleIrreparable) {
  // Nearly the same damage as CoursPlaceHorsGrilleDeplace, but the historic status changes the
  // result: the place must still be NonPlace() + 1 after a correcting pass.
  const uint32_t n = Cours();
  Modifier(n, [&](TypeCours& c) {
    c.StatutCours = TypeStatutCours::EnseignementHistorique;
    c.Place = NonPlace() + 1;
  });
  const UString r = Passe();
  EXPECT_TRUE(TexteContient(r, u"Début cours placé hors grille")) << VersUtf8(r);
  EXPECT_TRUE(TexteContient(r, u"Réparation cours hors grille impossible")) << VersUtf8(r);
  ASSERT_NE(Lire(n), nullptr);
  EXPECT_EQ(Lire(n)->Place, NonPlace() + 1);
}

// Son of one course and father of another: the relations cannot make it
// sound; the second attempt goes to the deletion, and the loop ends there.
TEST_F(VerificateurCours, FilsEtPereVaALaSuppressionAuSecondEssai) {
  // Three places for three courses of the same teacher, so they do not overlap in time.
  const uint32_t n = Cours(), p = Cours(3), f = Cours(4);
  // The middle course n is son of p and father of f through the relations alone; the three rows
  // are not edited. No single parentage value can agree with both relations.
  Relier(p, n);
  Relier(n, f);
  const UString r = Passe();
  const UString LLigne =
      u"TVerificateurParenteEtCoursPereDeCours>TXiCours>" + U(std::to_string(n)) + u"> ";
  const size_t i = r.find(LLigne);
  ASSERT_NE(i, UString::npos) << VersUtf8(r);
  // Cuts the report down to this course's entry, up to the next ¤. If there is none, the length is
  // still large enough for substr to run to the end of the text.
  const UString LBloc = r.substr(i, r.find(u"¤", i) - i);
  const size_t m = LBloc.find(u"Modification article effectuée");
  EXPECT_NE(m, UString::npos) << VersUtf8(LBloc);
  // The search starts at m, so the deletion must come after the modification. The text stops
  // before the outcome word: reaching the deletion is what counts here, whether or not it
  // succeeded.
  EXPECT_NE(LBloc.find(u"Suppression article", m), UString::npos) << VersUtf8(LBloc);
}

// A council course has no subject and is not reported for it.
TEST_F(VerificateurCours, ConseilSansMatiereNonSignale) {
  const uint32_t n = Cours();
  Modifier(n, [](TypeCours& c) {
    c.StatutCours = TypeStatutCours::ConseilDeClasse;
    c.NumeroMatiere = 0;
  });
  // The pass is read-only because this council course has no class council behind it, and a
  // correcting pass would delete it for that other rule.
  EXPECT_FALSE(TexteContient(Passe(COptVerifExplicite | COptVerifManuelle), u"NumeroMatiere"));
}

// Without correction nothing is written.
TEST_F(VerificateurCours, SansCorrectionRienNEstEcrit) {
  const uint32_t n = Cours();
  // Two faults with different corrections: a zero length leads to deletion and the extra flag to a
  // rewrite. Finding the row with its flag intact shows that neither was carried out.
  Modifier(n, [](TypeCours& c) {
    c.Duree = 0;
    c.InfosCours.Inclure(0);
  });
  const UString r = Passe(COptVerifExplicite | COptVerifManuelle);
  EXPECT_TRUE(TexteContient(r, u"Duree 0")) << VersUtf8(r);
  ASSERT_NE(Lire(n), nullptr);
  EXPECT_TRUE(Lire(n)->InfosCours.Contient(0));
}

// Run alone through the patchers' registry, under the summary.
TEST_F(VerificateurCours, VerifierChoixSemaineNonVideSeul) {
  const uint32_t n = Cours();
  Modifier(n, [](TypeCours& c) { c.ChoixSemaine = {}; });
  IPtr<IErreur> LMere;
  // Reaches the rule by its class and method names, without going through Passe. LMere starts
  // empty and receives the report; the text "non disponible" would show that the name was not
  // found.
  ExecuterRegleVerification(E.B(), u"TVerificateurCours", u"VerifierChoixSemaineNonVide", LMere);
  ASSERT_TRUE(LMere);
  const UString r = TexteCompletErreur(LMere);
  EXPECT_TRUE(TexteContient(r, u"RÉSUMÉ CORRECTIONS")) << VersUtf8(r);
  EXPECT_FALSE(TexteContient(r, u"non disponible")) << VersUtf8(r);
  EXPECT_FALSE(Lire(n)->ChoixSemaine.EstVide());
}

// Two sons of one father under one identifier: only the two weeks of a
// fortnight with the same resources may share it.
struct TCasIdentifiant {
  const char* Nom;
  TypeGenrePeriode Premier, Second;
  bool MemesRessources;
  bool Faute;
};

class CasIdentifiantFils : public VerificateurCours,
                           public ::testing::WithParamInterface<TCasIdentifiant> {};

TEST_P(CasIdentifiantFils, FrereDeMemeIdentifiant) {
  const TCasIdentifiant& k = GetParam();
  const uint32_t LCommun = E.Professeur();
  // The conditional creates a second teacher just when the resources must differ; otherwise both
  // sons hold LCommun.
  const std::vector<uint32_t> LSecond{k.MemesRessources ? LCommun : E.Professeur()};
  const std::vector<uint32_t> f = Famille({{k.Premier, {LCommun}}, {k.Second, LSecond}});
  const UString r = Passe();
  const UString LFaute =
      u"TVerificateurIdentifiantCoursFils>TXiCours>" + U(std::to_string(f[0])) + u">";
  // Checks both ways: the line must be present when a fault is expected and absent when it is not.
  EXPECT_EQ(TexteContient(r, LFaute), k.Faute) << VersUtf8(r);
  ASSERT_NE(Lire(f[0]), nullptr) << VersUtf8(r);
  ASSERT_NE(Lire(f[1]), nullptr) << VersUtf8(r);
  if (!k.Faute) {
    EXPECT_EQ(Lire(f[0])->IdentifiantCours, 77u);
    return;
  }
  EXPECT_TRUE(TexteContient(r, u"Frère de même identifiant (" + U(std::to_string(f[1])) + u")"))
      << VersUtf8(r);
  // The first son tested gives the identifier up (the service may give it
  // a fresh one); its brother keeps it.
  EXPECT_NE(Lire(f[0])->IdentifiantCours, 77u);
  // Once the first son has given up 77, its brother no longer shares it with anyone, so there is
  // no reason to change it as well.
  EXPECT_EQ(Lire(f[1])->IdentifiantCours, 77u);
}

// Weeks A and B with the same teacher may share the identifier. Different teachers, or sons that
// both run in all weeks, make it a fault.
INSTANTIATE_TEST_SUITE_P(
    Regles, CasIdentifiantFils,
    ::testing::Values(TCasIdentifiant{"QuinzaineMemesRessources", TypeGenrePeriode::SemaineA,
                                      TypeGenrePeriode::SemaineB, true, false},
                      TCasIdentifiant{"QuinzaineRessourcesDifferentes", TypeGenrePeriode::SemaineA,
                                      TypeGenrePeriode::SemaineB, false, true},
                      TCasIdentifiant{"ToutesSemaines", TypeGenrePeriode::SemaineAB,
                                      TypeGenrePeriode::SemaineAB, false, true}),
    [](const auto& AInfo) { return std::string(AInfo.param.Nom); });

// The course service refusing every change of distribution mode.
class TCoursRefusantLeModeEssai : public essai_structure::TDouble,
                                  public TNonApplicable_IServiceCours {
 public:
  TS_CLASSE(TCoursRefusantLeModeEssai, essai_structure::TDouble)
  TS_INTERFACES(IServiceCours)
  using TDouble::TDouble;
  // Refuses whatever the course and the mode. TNonApplicable_IServiceCours supplies the rest of
  // the interface, so this is the one call given a behaviour here.
  TypeRefus ModifierModeRepartitionReelCours(uint32_t, const TypeModeRepartition&) override {
    return TypeRefus{CODE_REFUS_COURS_VERROUILLE};
  }
};

// A name given twice in a father: the names go; when two of its sons run
// at once in one half of the fortnight, its distribution mode goes too
// (to the custom one), unless the course service refuses.
struct TCasNomGroupePere {
  const char* Nom;
  TypeGenrePeriode Premier, Second;
  bool Refus;
  TypeModeRepartition Mode;
};

class CasNomGroupePere : public VerificateurCours,
                         public ::testing::WithParamInterface<TCasNomGroupePere> {};

TEST_P(CasNomGroupePere, NomsEffacesEtModeDeRepartition) {
  const TCasNomGroupePere& k = GetParam();
  // The double must be in place before the pass, which is when the correction asks the service to
  // change the mode.
  if (k.Refus)
    essai_structure::SubstituerDouble<IServiceCours, TCoursRefusantLeModeEssai>(&E.Proxies, E.B(),
                                                                                &E.Journal);
  const std::vector<uint32_t> f = Famille({{k.Premier, {}}, {k.Second, {}}});
  const uint32_t p = Lire(f[0])->NumeroCoursPere;
  // Famille leaves the father in the custom mode, which is also the mode expected after a
  // correction. Starting from Simple makes the change visible.
  Modifier(p, [](TypeCours& c) { c.ModeRepartitionReel = TypeModeRepartition::Simple; });
  // The two sons have a fresh teacher apiece, so the father has exactly two relations to name.
  Nommer(p, {u"G", u"G"});
  const UString r = Passe();
  const UString LNumero = U(std::to_string(p));
  EXPECT_TRUE(TexteContient(r, u"TVerificateurNomDeGroupePreciseDeCours>TXiCours>" + LNumero +
                                   u"> Duplication de nom(s) de groupe précisé : \"G\""))
      << VersUtf8(r);
  EXPECT_EQ(NomsGroupes(p), (std::vector<UString>{u"", u""}));
  EXPECT_FALSE(TexteContient(r, u"Modification article impossible")) << VersUtf8(r);
  ASSERT_NE(Lire(p), nullptr);
  EXPECT_EQ(Lire(p)->ModeRepartitionReel, k.Mode);
  // The refusal must be reported when the service refuses and stay out of the report otherwise.
  // The names are cleared in both cases: that write does not depend on the mode being accepted.
  EXPECT_EQ(
      TexteContient(
          r, u"Suppression du mode de répartition impossible pour le cours numéro " + LNumero),
      k.Refus)
      << VersUtf8(r);
}

// AB and A meet in week A, so the mode goes. A and B never meet, so Simple stays. B and B do meet,
// but the refusal leaves Simple in place.
INSTANTIATE_TEST_SUITE_P(
    Regles, CasNomGroupePere,
    ::testing::Values(
        TCasNomGroupePere{"FilsEnsemblePerdentLeMode", TypeGenrePeriode::SemaineAB,
                          TypeGenrePeriode::SemaineA, false, TypeModeRepartition::Personnalise},
        TCasNomGroupePere{"FilsDesDeuxQuinzainesGardentLeMode", TypeGenrePeriode::SemaineA,
                          TypeGenrePeriode::SemaineB, false, TypeModeRepartition::Simple},
        TCasNomGroupePere{"RefusDuServiceRapporte", TypeGenrePeriode::SemaineB,
                          TypeGenrePeriode::SemaineB, true, TypeModeRepartition::Simple}),
    [](const auto& AInfo) { return std::string(AInfo.param.Nom); });

// The subjects a class gets from a course need their class-subject
// relation; the report names each missing pair and changes nothing.
TEST_F(VerificateurCours, RelationClasseMatiereManquanteSignaleeSeulement) {
  TypeMatiere m;
  E.B()->XiMatiere()->ValeursParDefaut(m);
  m.Code = u"MA";
  m.Libelle = u"Maths";
  const uint32_t LMatiere = E.B()->XiMatiere()->CreerArticle(m);
  const uint32_t k1 = E.Classe(), k2 = E.Classe();
  TypeRelationClasseMatiere x;
  E.B()->XiRelationClasseMatiere()->ValeursParDefaut(x);
  // Only k2 is given its relation with the subject, so the same course holds one complete pair and
  // one missing pair.
  x.NumeroClasse = k2;
  x.NumeroMatiere = LMatiere;
  E.B()->XiRelationClasseMatiere()->CreerArticle(x);
  const uint32_t n = E.Cours(1, 1, SemainesDe(1, 10),
                             {{TypeGenreRessource::Professeur, Prof},
                              {TypeGenreRessource::Classe, k1},
                              {TypeGenreRessource::Classe, k2}});
  Modifier(n, [&](TypeCours& c) { c.NumeroMatiere = LMatiere; });
  const UString r = Passe();
  const auto Ligne = [&](uint32_t k) {
    return u" Classe " + U(std::to_string(k)) + u" Matiere " + U(std::to_string(LMatiere)) + u" !!";
  };
  EXPECT_TRUE(TexteContient(r, u"** Manque Relation Classe Matiere Cours " + U(std::to_string(n)) +
                                   u" **. Manque appel à"))
      << VersUtf8(r);
  EXPECT_TRUE(TexteContient(r, Ligne(k1))) << VersUtf8(r);
  EXPECT_FALSE(TexteContient(r, Ligne(k2))) << VersUtf8(r);
  ASSERT_NE(Lire(n), nullptr);
  // Zero means that no relation was found: even the correcting pass did not create the missing
  // pair.
  EXPECT_EQ(E.B()->XiRelationClasseMatiere()->ChercherRelation(k1, LMatiere), 0u);
}

// The single-rule class methods run through the patchers' registry.
TEST_F(VerificateurCours, MethodesDeClasseDisponibles) {
  // Checks that the four names can be reached, not what the rules do. No course is created, so a
  // rule may have nothing to report and leave LMere empty; that counts as available.
  for (const char16_t* m :
       {u"VerifierDomainesCoursHorsPotentiel", u"VerifierIdentifiantCoursFils",
        u"VerifierPrecisionDeGroupeSiUnSeulProfesseur", u"VerifierChoixSemaineNonVide"}) {
    IPtr<IErreur> LMere;
    ExecuterRegleVerification(E.B(), u"TVerificateurCours", m, LMere);
    const UString r = LMere ? TexteCompletErreur(LMere) : UString();
    EXPECT_FALSE(TexteContient(r, u"non disponible")) << VersUtf8(m) << VersUtf8(r);
  }
}

// The patch list's rows of the course verifiers, at their versions.
class TListeReglesCoursEssai : public TCustomListePatcheursNetBaseNebrix {
 public:
  TS_CLASSE(TListeReglesCoursEssai, TCustomListePatcheursNetBaseNebrix)
  using TCustomListePatcheursNetBaseNebrix::TCustomListePatcheursNetBaseNebrix;

 protected:
  // Replaces the list's content with the rows of the course rules alone, so that running it does
  // not bring in unrelated patches.
  void RemplirListe() override {
    using L = TCustomListePatcheursNetBaseNebrix;
    constexpr auto P = ProcedurePatch<L>;
    AjouterAvant({PCV_KIV}, {20, 0, 1, 2}, {}, P(&L::VerifierPrecisionDeGroupeSiUnSeulProfesseur));
    AjouterAvant({PCV_KIV}, {20, 0, 1, 3}, {},
                 P(&L::VerifierPeriodeDomaineDeRelationCoursRessource));
    AjouterAvant({PCV_KIV}, {22, 0, 1, 9}, {}, P(&L::VerifierSemaineDeRelationCoursEtiquette));
    AjouterAvant({PCV_KIV}, {22, 0, 1, 10}, {}, P(&L::VerifierSiAnnulationsInvalides));
    AjouterAvant({PCV_KIV}, {22, 0, 1, 12}, {}, P(&L::VerifierComposantesGroupeDeRelation));
    AjouterAvant({PCV_KIV}, {24, 0, 1, 2}, {}, P(&L::VerifierChoixSemaineNonVide));
    AjouterAvant({PCV_KIV}, {24, 0, 1, 2}, {}, P(&L::VerifierDomainesHorsPotentiel));
    AjouterAvant({PCV_KIV}, {24}, {}, P(&L::VerifierSuperpositionCours));
  }
};

// A base older than those rows, read through them: each runs its rule (no
// "non disponible" line), and the empty week choice is repaired under the
// summary.
TEST_F(VerificateurCours, ListeDesPatcheursSurUneBaseAncienne) {
  const uint32_t n = Cours();
  Modifier(n, [](TypeCours& c) { c.ChoixSemaine = {}; });
  // The default version stands for the old base, below the versions of the rows, so all eight are
  // due to run.
  auto l = Nouveau<TListeReglesCoursEssai>(E.B(), PCV_KIV, TypeVersion{});
  IPtr<IErreur> e;
  l->Executer(nullptr, false, e);
  ASSERT_TRUE(e);
  const UString r = TexteCompletErreur(e);
  EXPECT_TRUE(TexteContient(r, u"RÉSUMÉ CORRECTIONS")) << VersUtf8(r);
  EXPECT_FALSE(TexteContient(r, u"non disponible")) << VersUtf8(r);
  ASSERT_NE(Lire(n), nullptr) << VersUtf8(r);
  EXPECT_FALSE(Lire(n)->ChoixSemaine.EstVide()) << VersUtf8(r);
}

// A son's class its father lacks goes into the father; the son, placed,
// is first unplaced. Run alone for the patchers.
TEST_F(VerificateurCours, RessourceDeFilsAjouteeAuPere) {
  const uint32_t f = Famille({{TypeGenrePeriode::SemaineAB, {}}}).at(0);
  const uint32_t p = Lire(f)->NumeroCoursPere, k = E.Classe();
  // Added to the son after Famille has copied the teachers to the father, so the class is the one
  // resource the father lacks.
  E.Relier(f, {TypeGenreRessource::Classe, k}, SemainesDe(1, 10));
  IPtr<IErreur> LMere;
  ExecuterRegleVerification(E.B(), u"TVerificateurCours", u"VerifierRessourcesDeCoursFils", LMere);
  ASSERT_TRUE(LMere);
  const UString r = TexteCompletErreur(LMere);
  EXPECT_TRUE(TexteContient(r, u"TVerificateurRessourcesDeCoursFils>TXiCours>" +
                                   U(std::to_string(f)) +
                                   u"> Cours fils avec ressources pas dans le père"))
      << VersUtf8(r);
  // The relation written on the father updates the father without error.
  EXPECT_FALSE(TexteContient(r, u"Erreur à la correction")) << VersUtf8(r);
  ASSERT_NE(Lire(f), nullptr) << VersUtf8(r);
  EXPECT_EQ(Lire(f)->Etat, TypeEtatCours::APoser);
  bool LDansPere = false;
  TXiRelationCoursRessource* t = E.B()->XiRelationCoursRessource();
  // Goes through all the father's relations and remembers a match on both kind and number. The
  // number alone would not do, as a teacher may carry the same one.
  for (uint32_t x : t->ListerRelationsDuCours(p))
    LDansPere |= t->Article(x).GenreRessource == TypeGenreRessource::Classe &&
                 t->Article(x).NumeroRessource == k;
  EXPECT_TRUE(LDansPere) << VersUtf8(r);
}

// Run alone: a precise group name on the one teacher of a course, that the
// national services did not give, is cleared; a course without any keeps
// itself (the check used to find an empty name equal to the national
// services' empty one and delete the course at the second attempt).
TEST_F(VerificateurCours, PrecisionDeGroupeDUnSeulProfesseurVidee) {
  // Two courses with the same single teacher, of which just one will get a group name. The second
  // is the control that must come through unchanged and unreported.
  const uint32_t n = Cours(), LSansNom = Cours(3);
  // The course has one resource, its teacher, so the first relation is the one to name.
  const uint32_t x = E.B()->XiRelationCoursRessource()->ListerRelationsDuCours(n).at(0);
  TypeRelationCoursRessource y = E.B()->XiRelationCoursRessource()->Article(x);
  y.NomGroupe = u"G1";
  ASSERT_TRUE(E.B()->XiRelationCoursRessource()->DoModifier(x, &y));
  IPtr<IErreur> LMere;
  ExecuterRegleVerification(E.B(), u"TVerificateurCours",
                            u"VerifierPrecisionDeGroupeSiUnSeulProfesseur", LMere);
  ASSERT_TRUE(LMere);
  const UString r = TexteCompletErreur(LMere);
  EXPECT_TRUE(TexteContient(r, u"RÉSUMÉ CORRECTIONS")) << VersUtf8(r);
  EXPECT_TRUE(TexteContient(r,
                            u"Cours à un seul prof non fils avec une précision de Groupe non "
                            u"issue des services GEP"))
      << VersUtf8(r);
  // Just the name is cleared: the relation is still read by its number and the course must still
  // exist.
  EXPECT_TRUE(E.B()->XiRelationCoursRessource()->Article(x).NomGroupe.empty());
  ASSERT_NE(Lire(n), nullptr);
  EXPECT_NE(Lire(LSansNom), nullptr);
  EXPECT_FALSE(TexteContient(r, u">TXiCours>" + U(std::to_string(LSansNom)) + u">")) << VersUtf8(r);
}

}  // namespace
}  // namespace tessaron
