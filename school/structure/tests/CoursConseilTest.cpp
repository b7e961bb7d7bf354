// The council courses and the courses hindering council sessions on a small
// school, the council and label services recorded: unplacing by state and
// forcing, the place of an unplaced or failed council, locking, courses of
// other statuses left alone, the council's cascade (its kept courses, the
// labels of the courses it hinders) undone with the course when it fails;
// the records made for a session once, the labels a session put on a
// course removed when it leaves pcgAnnule or its record goes, the priority
// refused for a course a council needs; and both over the real dispatch.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "database/tests/BaseTransEssai.h"
#include "essais/RefusEssai.h"
#include "foundation/services/InterfaceInvocable.h"
#include "school/interfaces/grading/ServiceSco_ConseilDeClasse.h"
#include "school/interfaces/grading/ServiceSco_CoursConseilDeClasse.h"
#include "school/interfaces/grading/ServiceSco_CoursGenantSession.h"
#include "school/interfaces/timetable/ServiceSco_RelationCoursEtiquette.h"
#include "school/model/grading/TablesScoConseils.h"
#include "school/model/people/TableSco_Professeur.h"
#include "school/model/settings/HorlogeModele.h"
#include "school/model/settings/ParametresGrille.h"
#include "school/model/structure/TableSco_Salle.h"
#include "school/model/timetable/TableSco_Cours.h"
#include "school/model/timetable/TableSco_EtiquetteCours.h"
#include "school/model/timetable/TableSco_RelationCoursEtiquette.h"
#include "school/model/timetable/TableSco_RelationCoursRessource.h"
#include "school/queries/core/RequetesPlaces.h"
#include "school/structure/ImplServiceSco_CoursConseilDeClasse.h"
#include "school/structure/tests/EcoleEssai.h"
#include "service/base/ResultatOperationTableau.h"

namespace tessaron {

// Runs the council course service and the service for courses hindering a session against a small
// school, built afresh for each test by the fixture. Rows are mostly written straight into the
// tables by the fixture's helpers, a service method is called, and the test then reads back both
// the tables and a journal of calls. Two neighbouring services are replaced by doubles that write
// in that journal; a call text planted in its Echecs makes the matching call fail, which is how
// undoing is tested. The last two tests leave direct calls aside: one compares GUIDs and method
// order, the other goes through remote callers with rights, idents and transactions.
const TDeclarationService& DeclarationServiceCoursGenantSession();

namespace essai_cours_conseil {

using essai::Refus;
using essai_structure::TDouble;
using G = TypeGenreRessource;

// Text of a domain as it stands in the journal. The label double and the expected values both go
// through it, so the two spellings cannot drift apart.
std::string D(const TypeDomaine& d) {
  return VersUtf8(d.ToString());
}

// Both bounds are included: Semaines(5, 5) is week 5 alone, the whole domain of the fixture's
// session.
TypeDomaine Semaines(int32_t ADebut, int32_t AFin) {
  TypeDomaine d;
  d.AjouterIntervalle(ADebut, AFin);
  return d;
}

// The labels removed where the course runs, in the table as the service does.
class TEtiquetagesEssai : public TDouble, public TNonApplicable_IServiceRelationCoursEtiquette {
 public:
  TS_CLASSE(TEtiquetagesEssai, TDouble)
  TS_INTERFACES(IServiceRelationCoursEtiquette)
  using TDouble::TDouble;
  // The rows go first and the call is noted last, so a failure planted for this call strikes after
  // the deletion. The state of the course is not looked at here: labels on the domain go whatever
  // it is.
  void SupprimerSiCoursNonAnnule(uint32_t c, const TypeDomaineHebdomadaire& d) override {
    for (uint32_t n : B->XiRelationCoursEtiquette()->ListerEtiquetagesDuCoursSurDomaine(c, d))
      B->XiRelationCoursEtiquette()->Supprimer(n);
    J->Noter("SupprimerSiCoursNonAnnule " + N(c) + " " + D(d));
  }
};

// Notes the request and leaves the kept-course rows in their table, so tests can check that the
// council service was asked, not what it would have removed.
class TConseilsEssai : public TDouble, public TNonApplicable_IServiceConseilDeClasse {
 public:
  TS_CLASSE(TConseilsEssai, TDouble)
  TS_INTERFACES(IServiceConseilDeClasse)
  using TDouble::TDouble;
  void SupprimerMaintiensDeCoursSousConseil(uint32_t k) override {
    J->Noter("SupprimerMaintiens " + N(k));
  }
};

// A school with a one-day council session on day 0 of week 5, where grid
// places are session places.
class Conseils : public ::testing::Test {
 protected:
  Conseils() {
    using essai_structure::InscrireDouble;
    // The doubles are registered before the council course service is made and before either
    // service under test is asked for.
    InscrireDouble<IServiceRelationCoursEtiquette, TEtiquetagesEssai>(&E.Proxies, &*E.Base,
                                                                      &E.Journal);
    InscrireDouble<IServiceConseilDeClasse, TConseilsEssai>(&E.Proxies, &*E.Base, &E.Journal);
    Nouveau<TServiceCoursConseilDeClasse>(&E.Proxies, nullptr, &*E.Base);
    S = E.Service<IServiceCoursConseilDeClasse>();
    Genants = E.Service<IServiceCoursGenantSession>();
    TypeSessionConseil s;
    E.Base->XiSessionConseil()->ValeursParDefaut(s);
    s.Libelle = u"T1";
    // Start and end are the same date, so the session covers week 5 only. A label in week 9
    // therefore has to survive whatever is done for the session.
    s.DateDebut = s.DateFin = E.Base->RequetesPlaces()->DateDeJourEtSemaine(0, KSemaine);
    // With no offset, the grid's own step and a full day's length, place 3 of day 0 means the same
    // moment in the session and in the timetable.
    s.PlaceRelativeAEdT = 0;
    s.PlacesParSequence = E.Base->ParametresGrille()->GetPlacesParSequence();
    s.DureeParJour = E.Base->ParametresGrille()->GetPlacesParJour();
    Session = E.Refs.Creer(E.Base->XiSessionConseil(), s);
    TypeProfesseur p;
    E.Base->XiProfesseur()->ValeursParDefaut(p);
    p.Nom = u"MARTIN";
    Prof = E.Refs.Creer(E.Base->XiProfesseur(), p);
  }
  // The services are let go in the destructor's body, while the school they came from is still
  // whole.
  ~Conseils() override {
    S = nullptr;
    Genants = nullptr;
  }

  // By default the course takes places 2 and 3 in weeks 1 to 40, session week included. It has no
  // teacher or room until Relier gives it one, so on its own it shares nothing with a council.
  uint32_t Cours(TypeStatutCours AStatut, TypeEtatCours AEtat, uint32_t APlace = KPlace,
                 uint32_t ADuree = 2) {
    TypeCours c;
    E.Base->XiCours()->ValeursParDefaut(c);
    c.StatutCours = AStatut;
    c.Etat = AEtat;
    c.Place = APlace;
    c.Duree = ADuree;
    c.DomaineCours = Semaines(1, 40);
    c.DomainePotentiel = c.DomaineCours;
    return E.Refs.Creer(E.Base->XiCours(), c);
  }
  // A council of the session, its course at KPlace + 1 with the teacher.
  uint32_t Conseil(TypeEtatCours AEtat) {
    TypeConseilDeClasse k;
    E.Base->XiConseilDeClasse()->ValeursParDefaut(k);
    k.NumeroSession = Session;
    // Place 3 with length 1 falls inside the 2 to 3 of a default course, so a shared teacher or
    // room is enough to make the two clash. The place is written whatever the state, even for
    // APoser.
    k.NumeroCours = Cours(TypeStatutCours::ConseilDeClasse, AEtat, KPlace + 1, 1);
    Relier(k.NumeroCours, G::Professeur, Prof);
    return E.Refs.Creer(E.Base->XiConseilDeClasse(), k);
  }
  uint32_t CoursDe(uint32_t AConseil) {
    return E.Base->XiConseilDeClasse()->Article(AConseil).NumeroCours;
  }
  // The link covers weeks 1 to 40 like the courses themselves, so a resource tied to two courses
  // is shared in the session's week too.
  void Relier(uint32_t ACours, G AGenre, uint32_t ARessource) {
    TypeRelationCoursRessource r;
    E.Base->XiRelationCoursRessource()->ValeursParDefaut(r);
    r.NumeroCours = ACours;
    r.GenreRessource = AGenre;
    r.NumeroRessource = ARessource;
    r.RessourceObligatoire = true;
    r.DomaineRelation = Semaines(1, 40);
    E.Refs.Creer(E.Base->XiRelationCoursRessource(), r);
  }
  // Writes the record straight into the table, past the service: no label is removed and no
  // priority refused while a test sets its scene. The leading 0 is only a filler, the number being
  // the one CreerArticle returns.
  uint32_t Genant(uint32_t ACours, TypePrioriteCoursGenant APriorite) {
    TypeCoursGenantSession g{0, Session, ACours, APriorite};
    return E.Base->XiCoursGenantSession()->CreerArticle(g);
  }
  // The course labelled in each week of ASemaines.
  void Etiqueter(uint32_t ACours, std::initializer_list<uint32_t> ASemaines) {
    // One label serves the whole test; it is made on first use, 0 meaning not made yet.
    if (!FEtiquette) {
      TypeEtiquetteCours e;
      E.Base->XiEtiquetteCours()->ValeursParDefaut(e);
      e.Raison = u"Conseil";
      FEtiquette = E.Refs.Creer(E.Base->XiEtiquetteCours(), e);
    }
    // One row per week, so {5, 9} gives two rows and Etiquetages counts 2, then 1 once the
    // session's week has been cleared.
    for (uint32_t s : ASemaines) {
      TypeRelationCoursEtiquette r{0, ACours, FEtiquette, s};
      E.Base->XiRelationCoursEtiquette()->CreerArticle(r);
    }
  }
  size_t Etiquetages(uint32_t ACours) {
    return E.Base->XiRelationCoursEtiquette()->ListerEtiquetagesDuCours(ACours).size();
  }
  // Returns a reference to the table's row. Copy it when the values before a change are needed for
  // comparison.
  const TypeCours& Lu(uint32_t ACours) { return E.Base->XiCours()->Article(ACours); }
  // Must give the very text a double notes, as it serves both as expected entry and as key for a
  // planted failure.
  std::string Appel(const char* APrefixe, uint32_t ACours) {
    return std::string(APrefixe) + " " + std::to_string(ACours);
  }

  static constexpr int32_t KSemaine = 5;
  static constexpr uint32_t KPlace = 2;
  // Declared before the two service pointers, and so destroyed after them.
  essai_structure::TEcoleEssai E;
  IPtr<IServiceCoursConseilDeClasse> S;
  IPtr<IServiceCoursGenantSession> Genants;
  uint32_t Session = 0, Prof = 0;

 private:
  uint32_t FEtiquette = 0;
};

// --- Council courses.

TEST_F(Conseils, UnplacingFollowsTheStateAndTheForcing) {
  // Pose and EnEchec are unplaced without forcing, Impose only with it. A course already APoser is
  // left alone even when forced, and its cascade does not run.
  const struct {
    TypeEtatCours Avant;
    bool Forcer;
    TypeEtatCours Apres;
    bool Depose;
  } KCas[] = {
      {TypeEtatCours::Pose, false, TypeEtatCours::APoser, true},
      {TypeEtatCours::EnEchec, false, TypeEtatCours::APoser, true},
      {TypeEtatCours::Impose, false, TypeEtatCours::Impose, false},
      {TypeEtatCours::Impose, true, TypeEtatCours::APoser, true},
      {TypeEtatCours::APoser, true, TypeEtatCours::APoser, false},
  };
  for (const auto& c : KCas) {
    SCOPED_TRACE(std::to_string(int(c.Avant)) + (c.Forcer ? " forcé" : ""));
    // All the cases share one school and one journal; without this the calls of earlier cases
    // would be counted again.
    E.Journal.Appels.clear();
    const uint32_t k = Conseil(c.Avant);
    // A kept course: the cascade has something to release.
    TypeRelationConseilCoursMaintenu m{
        0, k, Cours(TypeStatutCours::EnseignementNormal, TypeEtatCours::Pose)};
    E.Base->XiRelationConseilCoursMaintenu()->CreerArticle(m);
    S->Depositionner(CoursDe(k), c.Forcer);
    EXPECT_EQ(Lu(CoursDe(k)).Etat, c.Apres);
    // An unplaced course reads 65535. One left alone keeps place 3, and that includes the APoser
    // case, which shows its row was not rewritten.
    EXPECT_EQ(Lu(CoursDe(k)).Place, c.Depose ? 65535u : KPlace + 1);
    // The whole list is compared, so the council service must be asked exactly once, for this
    // council and not for those of earlier cases.
    EXPECT_EQ(E.Journal.De("SupprimerMaintiens"),
              c.Depose ? std::vector<std::string>{Appel("SupprimerMaintiens", k)}
                       : std::vector<std::string>{});
  }
}

TEST_F(Conseils, StateAndPlaceWrittenWithNoPlaceWhenUnplacedOrFailed) {
  // A fixed time lets the modification date be compared exactly. It is declared before the clock
  // source, whose lambda holds it by reference, so it outlives that source.
  const TDateTime LMaintenant = 46000.5;
  TSourceHeureCouranteModele LHorloge([&] { return LMaintenant; });
  const struct {
    TypeEtatCours Etat;
    uint32_t Place, Duree, PlaceLue;
  } KCas[] = {
      {TypeEtatCours::APoser, 10, 3, 65535},
      {TypeEtatCours::EnEchec, 10, 3, 65535},
      {TypeEtatCours::Pose, 10, 3, 10},
      // Outside the grid: stored as given, the council's bounds are its callers'.
      {TypeEtatCours::Impose, 100000, 70000, 100000},
  };
  for (const auto& c : KCas) {
    SCOPED_TRACE(int(c.Etat));
    // Starts from place 3 and length 1, values no case expects afterwards, so a write that did not
    // happen would show.
    const uint32_t k = Conseil(TypeEtatCours::Pose);
    S->ModifieEtatPlaceEtDuree(CoursDe(k), c.Etat, c.Place, c.Duree);
    const TypeCours& r = Lu(CoursDe(k));
    EXPECT_EQ(r.Etat, c.Etat);
    EXPECT_EQ(r.Place, c.PlaceLue);
    // The length is stored even where the place is dropped: APoser with 10 and 3 reads back 65535
    // and 3.
    EXPECT_EQ(r.Duree, c.Duree);
    EXPECT_EQ(r.DerniereModif.Valeur, LMaintenant.Valeur);
  }
}

TEST_F(Conseils, LockingGoesBetweenPlacedAndImposedOnly) {
  const uint32_t c = CoursDe(Conseil(TypeEtatCours::Pose));
  S->Verrouiller(c);
  EXPECT_EQ(Lu(c).Etat, TypeEtatCours::Impose);
  // Locking twice is harmless: the second call finds Impose and leaves it. Unlocking twice below
  // does the same with Pose.
  S->Verrouiller(c);
  EXPECT_EQ(Lu(c).Etat, TypeEtatCours::Impose);
  S->Deverrouiller(c);
  EXPECT_EQ(Lu(c).Etat, TypeEtatCours::Pose);
  S->Deverrouiller(c);
  EXPECT_EQ(Lu(c).Etat, TypeEtatCours::Pose);
  // Neither state has a place to lock, so both calls pass without a refusal and without changing
  // anything.
  for (TypeEtatCours e : {TypeEtatCours::EnEchec, TypeEtatCours::APoser}) {
    const uint32_t x = CoursDe(Conseil(e));
    S->Verrouiller(x);
    EXPECT_EQ(Lu(x).Etat, e);
    S->Deverrouiller(x);
    EXPECT_EQ(Lu(x).Etat, e);
  }
  S->ModifierDerniereModif(c, 45000.25);
  EXPECT_EQ(Lu(c).DerniereModif.Valeur, 45000.25);
  EXPECT_TRUE(E.Journal.Appels.empty());
}

TEST_F(Conseils, ACourseOfAnotherStatusIsLeftAsItIs) {
  const uint32_t c = Cours(TypeStatutCours::EnseignementNormal, TypeEtatCours::Pose);
  // Copied by value on purpose: through the reference Lu returns, the checks below would compare
  // the row with itself.
  const TypeCours LAvant = Lu(c);
  // Forced, so that the course's status alone can explain why it stays placed. None of the four
  // calls raises an error; they simply do nothing.
  S->Depositionner(c, true);
  S->Verrouiller(c);
  S->ModifieEtatPlaceEtDuree(c, TypeEtatCours::APoser, 7, 7);
  S->ModifierDerniereModif(c, 45000.25);
  EXPECT_EQ(Lu(c).Etat, LAvant.Etat);
  EXPECT_EQ(Lu(c).Place, LAvant.Place);
  EXPECT_EQ(Lu(c).Duree, LAvant.Duree);
  EXPECT_EQ(Lu(c).DerniereModif.Valeur, LAvant.DerniereModif.Valeur);
  EXPECT_TRUE(E.Journal.Appels.empty());
}

TEST_F(Conseils, AnUnknownCourseIsRefusedAndNothingChanges) {
  const uint32_t c = CoursDe(Conseil(TypeEtatCours::Pose));
  // A number well past the few courses made here, so no row answers to it.
  const uint32_t x = c + 100;
  // Refus returns the text of the refusal, or "(rien)" when the call goes through. All four calls
  // run while the list is being built, before the first comparison.
  for (const std::string& LRefus :
       {Refus([&] { S->Depositionner(x, true); }), Refus([&] { S->Verrouiller(x); }),
        Refus([&] { S->ModifieEtatPlaceEtDuree(x, TypeEtatCours::APoser, 1, 1); }),
        Refus([&] { S->ModifierDerniereModif(x, 1); })})
    EXPECT_EQ(LRefus, "Article inexistant");
  // The good course comes first, so it is handled before the unknown one fails. Only then does
  // finding it still placed prove an undo.
  const uint32_t LTableau[] = {c, x};
  EXPECT_NE(Refus([&] { S->DepositionnerTableau(LTableau, false, OOT_AnnulerSiErreur); }),
            "(rien)");
  EXPECT_EQ(Lu(c).Etat, TypeEtatCours::Pose) << "the whole array undone";
  std::vector<uint32_t> LEchecs;
  // The same array in the other mode: the unknown number comes back in the result instead of as an
  // exception, and the good course stays unplaced.
  NumerosEnErreurDeResultat(S->DepositionnerTableau(LTableau, false, OOT_ContinuerSiErreur),
                            LEchecs);
  EXPECT_EQ(LEchecs, std::vector<uint32_t>{x});
  EXPECT_EQ(Lu(c).Etat, TypeEtatCours::APoser);
}

// The labels of the courses the council hinders, over the session's weeks:
// only those listed for the session that share its teacher.
TEST_F(Conseils, UnplacingRemovesTheLabelsOfTheCoursesTheCouncilHinders) {
  const uint32_t k = Conseil(TypeEtatCours::Pose);
  // The plain case: listed for the session and sharing the council's teacher. The next two courses
  // each lack one of these conditions and must keep both labels.
  const uint32_t LGene = Cours(TypeStatutCours::EnseignementNormal, TypeEtatCours::Pose);
  Relier(LGene, G::Professeur, Prof);
  Genant(LGene, pcgAnnule);
  const uint32_t LNonListe = Cours(TypeStatutCours::EnseignementNormal, TypeEtatCours::Pose);
  Relier(LNonListe, G::Professeur, Prof);
  const uint32_t LSansProf = Cours(TypeStatutCours::EnseignementNormal, TypeEtatCours::Pose);
  Genant(LSansProf, pcgAnnule);
  // A room of the council's course is shared as well as a teacher.
  TypeSalle LSalle;
  E.Base->XiSalle()->ValeursParDefaut(LSalle);
  LSalle.Nom = u"S1";
  const uint32_t LNumeroSalle = E.Refs.Creer(E.Base->XiSalle(), LSalle);
  Relier(CoursDe(k), G::Salle, LNumeroSalle);
  const uint32_t LMemeSalle = Cours(TypeStatutCours::EnseignementNormal, TypeEtatCours::Pose);
  Relier(LMemeSalle, G::Salle, LNumeroSalle);
  Genant(LMemeSalle, pcgObligatoire);
  // All four carry the same labels, one inside the session and one outside, so any difference at
  // the end comes from the choice of courses.
  for (uint32_t c : {LGene, LNonListe, LSansProf, LMemeSalle}) Etiqueter(c, {KSemaine, 9});
  S->Depositionner(CoursDe(k), false);
  const std::string LSession = " " + D(Semaines(KSemaine, KSemaine));
  // The session's order: by priority, then course.
  EXPECT_EQ(E.Journal.De("SupprimerSiCoursNonAnnule"),
            (std::vector<std::string>{Appel("SupprimerSiCoursNonAnnule", LMemeSalle) + LSession,
                                      Appel("SupprimerSiCoursNonAnnule", LGene) + LSession}));
  EXPECT_EQ(Etiquetages(LGene), 1u) << "week 9 lies outside the session";
  EXPECT_EQ(Etiquetages(LNonListe), 2u);
  EXPECT_EQ(Etiquetages(LSansProf), 2u);
  // No council kept a course: nothing asked of the council service.
  EXPECT_TRUE(E.Journal.De("SupprimerMaintiens").empty());
}

TEST_F(Conseils, AFailedCascadeLeavesTheCouncilCourseAsItWas) {
  const uint32_t k = Conseil(TypeEtatCours::Pose);
  // Without a kept course the council service would not be called, and the planted failure would
  // never strike.
  TypeRelationConseilCoursMaintenu m{
      0, k, Cours(TypeStatutCours::EnseignementNormal, TypeEtatCours::Pose)};
  E.Base->XiRelationConseilCoursMaintenu()->CreerArticle(m);
  E.Journal.Echecs.insert(Appel("SupprimerMaintiens", k));
  // The new state is Impose, not an unplacing: the cascade runs for this change of state, place
  // and length as well, and its failure reaches the caller.
  EXPECT_EQ(Refus([&] { S->ModifieEtatPlaceEtDuree(CoursDe(k), TypeEtatCours::Impose, 9, 4); }),
            "refusé par le double");
  // Back to Pose, place 3 and length 1 instead of Impose, 9 and 4: none of the three values may
  // survive a failed cascade.
  EXPECT_EQ(Lu(CoursDe(k)).Etat, TypeEtatCours::Pose);
  EXPECT_EQ(Lu(CoursDe(k)).Place, KPlace + 1);
  EXPECT_EQ(Lu(CoursDe(k)).Duree, 1u);
}

// --- Courses hindering a session.

TEST_F(Conseils, RecordsForASessionAreMadeOnceForTheCoursesThatCanHinder) {
  const uint32_t LNormal = Cours(TypeStatutCours::EnseignementNormal, TypeEtatCours::Pose);
  const uint32_t LPere = Cours(TypeStatutCours::EnseignementNormal, TypeEtatCours::Pose);
  // A copy is changed and written back, since the Cours helper has no parameter for the parentage.
  TypeCours p = Lu(LPere);
  p.Parente = TypeParenteCours::CoursPere;
  E.Base->XiCours()->Modifier(LPere, p);
  const uint32_t LConseil = CoursDe(Conseil(TypeEtatCours::Pose));
  const uint32_t LAnnule = Cours(TypeStatutCours::EnseignementNormal, TypeEtatCours::Pose);
  // Recorded beforehand with a priority other than the one new records get, so an overwrite would
  // be seen.
  Genant(LAnnule, pcgAnnule);
  Genants->CreerPourSession(Session);
  // The second call must find the records of the first and add none.
  Genants->CreerPourSession(Session);
  TXiCoursGenantSession* t = E.Base->XiCoursGenantSession();
  // One record for LNormal and the earlier one for LAnnule. The parent course and the council's
  // own course get none, for which ChercherCoursGenant answers 0.
  EXPECT_EQ(t->NbArticles(), 2);
  EXPECT_EQ(t->GetPrioriteCoursDansSession(LNormal, Session), pcgObligatoire);
  EXPECT_EQ(t->GetPrioriteCoursDansSession(LAnnule, Session), pcgAnnule) << "kept as it was";
  EXPECT_EQ(t->ChercherCoursGenant(Session, LPere), 0u);
  EXPECT_EQ(t->ChercherCoursGenant(Session, LConseil), 0u);
  EXPECT_EQ(Refus([&] { Genants->CreerPourSession(Session + 10); }), "Article inexistant");
}

TEST_F(Conseils, LeavingCancelledRemovesTheSessionsLabelsOfTheCourse) {
  // Labels go only when the priority was pcgAnnule and becomes something else. Setting pcgAnnule
  // again, entering it, or moving between the two others removes nothing.
  const struct {
    TypePrioriteCoursGenant Avant, Apres;
    bool Otees;
  } KCas[] = {
      {pcgAnnule, pcgObligatoire, true},
      {pcgAnnule, pcgNonObligatoire, true},
      {pcgAnnule, pcgAnnule, false},
      {pcgObligatoire, pcgAnnule, false},
      {pcgNonObligatoire, pcgObligatoire, false},
  };
  for (const auto& c : KCas) {
    SCOPED_TRACE(std::to_string(int(c.Avant)) + " -> " + std::to_string(int(c.Apres)));
    E.Journal.Appels.clear();
    const uint32_t x = Cours(TypeStatutCours::EnseignementNormal, TypeEtatCours::Pose);
    Etiqueter(x, {KSemaine, 9});
    const uint32_t g = Genant(x, c.Avant);
    Genants->ModifierPriorite(g, c.Apres);
    EXPECT_EQ(E.Base->XiCoursGenantSession()->Article(g).Priorite, c.Apres);
    // Of the labels in weeks 5 and 9, the one in week 9 is outside the session and stays in all
    // the cases.
    EXPECT_EQ(Etiquetages(x), c.Otees ? 1u : 2u);
    EXPECT_EQ(E.Journal.De("SupprimerSiCoursNonAnnule").size(), c.Otees ? 1u : 0u);
  }
}

TEST_F(Conseils, ARecordGoesWithTheSessionsLabelsAndAFailureKeepsBoth) {
  const uint32_t x = Cours(TypeStatutCours::EnseignementNormal, TypeEtatCours::Pose);
  Etiqueter(x, {KSemaine});
  const uint32_t g = Genant(x, pcgAnnule);
  // The label double notes the domain after the course number, so the planted text needs it too;
  // without it the key would match no call.
  E.Journal.Echecs.insert(Appel("SupprimerSiCoursNonAnnule", x) + " " +
                          D(Semaines(KSemaine, KSemaine)));
  EXPECT_EQ(Refus([&] { Genants->ModifierPriorite(g, pcgObligatoire); }), "refusé par le double");
  // The label call failed, so the new priority must not remain without the removal that goes with
  // it.
  EXPECT_EQ(E.Base->XiCoursGenantSession()->Article(g).Priorite, pcgAnnule);
  EXPECT_EQ(Refus([&] { Genants->Supprimer(g); }), "refusé par le double");
  EXPECT_TRUE(E.Base->XiCoursGenantSession()->ArticleExiste(g));
  // The record is still pcgAnnule after both refusals, so the next deletion has labels to remove
  // and can now succeed.
  E.Journal.Echecs.clear();
  Genants->Supprimer(g);
  EXPECT_FALSE(E.Base->XiCoursGenantSession()->ArticleExiste(g));
  EXPECT_EQ(Etiquetages(x), 0u);
}

TEST_F(Conseils, AMandatoryPriorityIsRefusedToACourseACouncilNeeds) {
  // Its number is not needed: it is enough that a placed council holds the teacher at place 3 of
  // the session.
  Conseil(TypeEtatCours::Pose);
  const uint32_t LGene = Cours(TypeStatutCours::EnseignementNormal, TypeEtatCours::Pose);
  Relier(LGene, G::Professeur, Prof);
  // Same places as LGene but no teacher, so the council does not need it and pcgObligatoire is
  // accepted further down.
  const uint32_t LLibre = Cours(TypeStatutCours::EnseignementNormal, TypeEtatCours::Pose);
  const uint32_t LSansRecord = Cours(TypeStatutCours::EnseignementNormal, TypeEtatCours::Pose);
  const uint32_t g = Genant(LGene, pcgAnnule);
  const uint32_t l = Genant(LLibre, pcgAnnule);
  // A course with no record for the session gets false even for a priority that is otherwise
  // accepted, and no exception.
  EXPECT_FALSE(Genants->ChangerPrioriteDeSession(LSansRecord, Session, pcgNonObligatoire));
  // LGene takes places 2 and 3 with the council's teacher, so it cannot be mandatory. The refusal
  // is the answer false, whereas an unknown session raises an error.
  EXPECT_FALSE(Genants->ChangerPrioriteDeSession(LGene, Session, pcgObligatoire));
  EXPECT_EQ(E.Base->XiCoursGenantSession()->Article(g).Priorite, pcgAnnule);
  EXPECT_TRUE(Genants->ChangerPrioriteDeSession(LGene, Session, pcgNonObligatoire));
  EXPECT_EQ(E.Base->XiCoursGenantSession()->Article(g).Priorite, pcgNonObligatoire);
  EXPECT_TRUE(Genants->ChangerPrioriteDeSession(LLibre, Session, pcgObligatoire));
  EXPECT_EQ(E.Base->XiCoursGenantSession()->Article(l).Priorite, pcgObligatoire);
  EXPECT_EQ(Refus([&] { Genants->ChangerPrioriteDeSession(LLibre, Session + 10, pcgAnnule); }),
            "Article inexistant");
  // The array form: a false answer is no failure, the others are changed.
  Genants->ModifierPriorite(g, pcgAnnule);
  // Both records are back at pcgAnnule before the array call; LLibre was already pcgObligatoire,
  // and its change could not be seen otherwise.
  Genants->ModifierPriorite(l, pcgAnnule);
  const uint32_t LTableau[] = {LGene, LLibre};
  std::vector<uint32_t> LEchecs;
  // OOT_AnnulerSiErreur makes this telling: if the false for LGene counted as a failure, the
  // change to LLibre would be undone with it.
  NumerosEnErreurDeResultat(Genants->ChangerPrioriteDuTableauDeSession(
                                LTableau, Session, pcgObligatoire, OOT_AnnulerSiErreur),
                            LEchecs);
  EXPECT_TRUE(LEchecs.empty());
  EXPECT_EQ(E.Base->XiCoursGenantSession()->Article(g).Priorite, pcgAnnule);
  EXPECT_EQ(E.Base->XiCoursGenantSession()->Article(l).Priorite, pcgObligatoire);
}

// --- Over the real dispatch.

// The clients call by slot: each interface under its GUID, its methods in order.
TEST(ContratConseils, GuidsAndSlotOrder) {
  // The null pointers only choose the interface by their type.
  const struct {
    const TInterfaceInvocable* Interface;
    const char* Guid;
    std::vector<std::string> Methodes;
  } KContrats[] = {
      {&InterfaceInvocableDe(static_cast<IServiceCoursConseilDeClasse*>(nullptr)),
       "{1EA36FDF-26BA-46FF-A847-B04CE355014E}",
       {"Depositionner", "DepositionnerTableau", "Deverrouiller", "Verrouiller",
        "ModifieEtatPlaceEtDuree", "ModifierDerniereModif"}},
      {&InterfaceInvocableDe(static_cast<IServiceCoursGenantSession*>(nullptr)),
       "{B11146B5-9BF3-4B85-BC26-09D38896437C}",
       {"Creer", "ModifierPriorite", "ModifierPrioriteTableau", "ChangerPrioriteDeSession",
        "ChangerPrioriteDuTableauDeSession", "CreerPourSession", "Supprimer", "SupprimerTableau"}},
  };
  for (const auto& c : KContrats) {
    SCOPED_TRACE(c.Guid);
    EXPECT_EQ(VersUtf8(c.Interface->Guid.VersTexte()), c.Guid);
    std::vector<std::string> LNoms;
    for (const TInfoMethodeType& m : c.Interface->Methodes()) LNoms.push_back(VersUtf8(m.Nom));
    // Comparing whole lists catches a method added, removed, renamed or moved, each of which would
    // shift or break a slot.
    EXPECT_EQ(LNoms, c.Methodes);
  }
}

using TAppelantConseil = essai_structure::TAppelantServicePropre<IServiceCoursConseilDeClasse,
                                                                 TServiceCoursConseilDeClasse>;

TEST_F(Conseils, RemoteCallersNeedTheRightToModifyAndNameCoursesByIdent) {
  const uint32_t c = CoursDe(Conseil(TypeEtatCours::Pose));
  // Remote callers name a course by its ident, while the table reads below keep using its number
  // c.
  const uint32_t LIdent = E.Base->XiCours()->GetIdent(c);
  // Each remote call runs in a transaction of its own.
  IPtr<TBaseTransEssai> LTransactions = Nouveau<TBaseTransEssai>(&*E.Base);
  TSetupBaseXi::SetBaseTrans(&*E.Base, LTransactions.get());
  // A shared_ptr calls its deleter even when it holds null, so the transactions are detached
  // however the test ends. Being declared after LTransactions it is destroyed first, and the base
  // never points to a freed object.
  const std::shared_ptr<void> LDetacher(
      nullptr, [&](void*) { TSetupBaseXi::SetBaseTrans(&*E.Base, nullptr); });
  TAppelantConseil LConsultation(E, essai_structure::TConnexion::Consultation);
  // The refusal comes from the connection's right, as the same call with the same ident succeeds
  // just below under Modification.
  EXPECT_NE(Refus([&] { LConsultation->Verrouiller(LIdent); }).find("refusé"), std::string::npos);
  EXPECT_EQ(Lu(c).Etat, TypeEtatCours::Pose);
  TAppelantConseil LModification(E, essai_structure::TConnexion::Modification);
  EXPECT_EQ(Refus([&] { LModification->Verrouiller(LIdent); }), "(rien)");
  EXPECT_EQ(Lu(c).Etat, TypeEtatCours::Impose);
  const uint32_t LIdents[] = {LIdent};
  // Forcing is needed here: the course has just been locked, and an Impose course stays in place
  // without it.
  LModification->DepositionnerTableau(LIdents, true, OOT_AnnulerSiErreur);
  EXPECT_EQ(Lu(c).Etat, TypeEtatCours::APoser);

  const uint32_t x = Cours(TypeStatutCours::EnseignementNormal, TypeEtatCours::Pose);
  const uint32_t g = Genant(x, pcgAnnule);
  essai_structure::TAppelantDistant<IServiceCoursGenantSession> LGenants(
      E, DeclarationServiceCoursGenantSession(), essai_structure::TConnexion::Modification);
  // Course and session both travel as idents, and the boolean answer has to come back through the
  // dispatch.
  EXPECT_TRUE(LGenants->ChangerPrioriteDeSession(E.Base->XiCours()->GetIdent(x),
                                                 E.Base->XiSessionConseil()->GetIdent(Session),
                                                 pcgNonObligatoire));
  EXPECT_EQ(E.Base->XiCoursGenantSession()->Article(g).Priorite, pcgNonObligatoire);
}

}  // namespace essai_cours_conseil
}  // namespace tessaron
