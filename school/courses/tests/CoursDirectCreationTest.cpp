// Creation and duplication of courses by the course service: simple
// courses (their checks, the frequency, the two roads of their resources),
// the imports cut into day-long courses, sons (the history inside their
// transaction) and duplicates; and the bounds on what a client may ask.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "school/base/tests/ReferencesRequisesEssai.h"
#include "school/courses/tests/APICoursNormalEssai.h"
#include "school/interfaces/core/ExceptionsServicesSco.h"
#include "school/model/settings/ParametresAnnee.h"
#include "school/model/settings/ParametresGrille.h"
#include "school/model/timetable/TableSco_MemoCours.h"

namespace tessaron {
namespace essai_cours_direct_creation {
namespace {

class CreationCours : public ::testing::Test, public TBaseApiCoursEssai {
 public:
  TReferencesRequisesEssai Refs;
  int32_t NbCours() { return Base->XiCours()->NbArticles(); }
  // Compares only the beginning of each journal entry, so a caller may name a service, a method,
  // or a method with its first arguments, and leave out the rest.
  bool Appele(const std::string& ADebut) {
    for (const std::string& a : Journal.Appels)
      if (a.rfind(ADebut, 0) == 0) return true;
    return false;
  }
  // Fortnights A (odd weeks) and B (even weeks) of the year.
  void Quinzaines() {
    // Weeks are dealt alternately, 1 to A, 2 to B and so on up to 52. The three frequencies must
    // agree, A and B sharing out exactly the weeks of H, because the creation compares a course's
    // weeks with those of its fortnight.
    TypeDomaine a, b;
    for (int32_t s = 1; s <= 52; ++s) (s % 2 ? a : b).AjouterSemaine(s);
    Base->ParametresAnnee()->SetDomaineFrequence(int32_t(TypeFrequencePlace::H), SemainesDe(1, 52));
    Base->ParametresAnnee()->SetDomaineFrequence(int32_t(TypeFrequencePlace::QZ1), a);
    Base->ParametresAnnee()->SetDomaineFrequence(int32_t(TypeFrequencePlace::QZ2), b);
  }
  // Shortcut with the usual values. The true passed to the service allows a course without
  // resources, which the default empty list of rooms needs; a test of that refusal has to call the
  // service itself.
  std::vector<uint32_t> CreerSimples(int32_t ANombre, const TypeDomaine& ADomaine,
                                     std::vector<uint32_t> ASalles = {},
                                     TypeGenrePeriode AQuinzaine = TypeGenrePeriode::SemaineAB,
                                     int32_t ADuree = 2) {
    return Direct->CreerCoursSimples(ANombre, AQuinzaine, ADomaine, ADuree, Matiere(), ASalles,
                                     TypeGenreRessource::Salle, 0, true, 0, {});
  }
  // Only the exception type E is caught. Another type goes through and fails the test, so each use
  // checks the class of the error as well as its text. The fixed answer at the end stands for a
  // call that raised nothing.
  template <class E, class F>
  std::string Message(F&& AAppel) {
    try {
      AAppel();
    } catch (const E& e) {
      return VersUtf8(e.Message());
    }
    return "(rien)";
  }
};

TEST_F(CreationCours, ZeroCoursNeVerifieRien) {
  // Each argument would be unacceptable for a real creation: no weeks, a duration of 0, numbers
  // matching no article, and no permission to go without resources. Asking for zero courses has to
  // return before any of them is looked at.
  EXPECT_TRUE(Direct
                  ->CreerCoursSimples(0, TypeGenrePeriode::SemaineAB, TypeDomaine(), 0, 999, {},
                                      TypeGenreRessource::Salle, 999, false, 0, {})
                  .empty());
  EXPECT_EQ(NbCours(), 0);
}

TEST_F(CreationCours, RefusDesArgumentsAvantToutCours) {
  // The fortnight weeks have to be set first, as one case depends on them to tell that its weeks
  // and its fortnight do not meet.
  Quinzaines();
  Matiere();
  // A small limit makes the bound cheap to reach: 5 courses are the most allowed, and the case
  // asking for 6 is the first one over it.
  Direct->SetCoursParAppelMax(5);
  struct Cas {
    int32_t Nombre;
    TypeDomaine Domaine;
    int32_t Duree;
    TypeGenrePeriode Quinzaine;
    const char* Texte;
  };
  // Only even weeks, so all of them belong to fortnight B and none to A. The same weeks are
  // refused with one fortnight and accepted with the other.
  const TypeDomaine B = SemainesDe(2, 2) + SemainesDe(4, 4) + SemainesDe(6, 6);
  for (const Cas& k : {
           Cas{1, TypeDomaine(), 2, TypeGenrePeriode::SemaineAB,
               "Création cours domaine potentiel vide"},
           Cas{1, SemainesDe(1, 10), 0, TypeGenrePeriode::SemaineAB, "Création cours durée 0"},
           Cas{3, B, 2, TypeGenrePeriode::SemaineA,
               "Création cours sur fréquence incompatible avec son domaine potentiel"},
           Cas{-1, SemainesDe(1, 10), 2, TypeGenrePeriode::SemaineAB,
               "Création cours nombre de cours négatif : -1"},
           Cas{6, SemainesDe(1, 10), 2, TypeGenrePeriode::SemaineAB,
               "Création cours : 6 cours demandés, au plus 5 par appel"},
       })
    EXPECT_EQ(Message<EExceptionSerialisable>(
                  [&] { CreerSimples(k.Nombre, k.Domaine, {}, k.Quinzaine, k.Duree); }),
              k.Texte);
  // A negative duration is told apart from a duration of 0: it is an invalid argument, and only
  // the type of the exception is checked.
  EXPECT_THROW(CreerSimples(1, SemainesDe(1, 10), {}, TypeGenrePeriode::SemaineAB, -3),
               EArgumentInvalide);
  // Counted once after all the refusals, which is enough: a course left behind by one of them
  // would still be there.
  EXPECT_EQ(NbCours(), 0);
  // Fortnight B on B weeks passes.
  EXPECT_EQ(CreerSimples(3, B, {}, TypeGenrePeriode::SemaineB).size(), 3u);
  EXPECT_EQ(Message<EArgumentInvalide>([&] {
              Direct->CreerCoursSimples(1, TypeGenrePeriode::SemaineAB, SemainesDe(1, 4), 2,
                                        Matiere(), {}, TypeGenreRessource::Salle, 0, false, 0, {});
            }),
            "Création cours sans ressource sans autorisation");
}

TEST_F(CreationCours, CoursSimplesEtLeursChamps) {
  Quinzaines();
  const std::vector<uint32_t> r =
      CreerSimples(2, SemainesDe(1, 20), {}, TypeGenrePeriode::SemaineA, 3);
  ASSERT_EQ(r.size(), 2u);
  for (uint32_t n : r) {
    const TypeCours c = Lire(n);
    // The fortnight asked for is not stored as such. SemaineA becomes the period SemaineQ together
    // with the choice of week S1, so code reading a course has to look at both fields.
    EXPECT_EQ(c.Periode, TypeGenrePeriode::SemaineQ);
    EXPECT_TRUE(c.ChoixSemaine.Contient(TypeSemaineFrequence::S1));
    EXPECT_FALSE(c.ChoixSemaine.Contient(TypeSemaineFrequence::S2));
    EXPECT_EQ(c.Duree, 3u);
    EXPECT_EQ(c.Etat, TypeEtatCours::APoser);
    // An unplaced course holds the number of places in a week, one past the last valid place since
    // places count from 0. It cannot be mistaken for a course at place 0.
    EXPECT_EQ(c.Place, Base->ParametresGrille()->GetPlacesParSemaine());
    // A course without a father names itself, so this field is never 0 and cannot serve alone to
    // recognise a son.
    EXPECT_EQ(c.NumeroCoursPere, n);
    EXPECT_NE(c.IdentifiantCours, 0u);
  }
  // The identifier is distinct from one course to the next even when both come from the same call.
  EXPECT_NE(Lire(r[0]).IdentifiantCours, Lire(r[1]).IdentifiantCours);
}

// The room takes one of two roads depending on whether the caller already has a transaction open.
// Both must end with the room on the course, but only the first may go through the resource
// service.
TEST_F(CreationCours, RessourcesParLeRedacteurSousLaTransactionDeLAppelant) {
  const uint32_t s = NouvelleSalle();
  // Without a transaction: through the facade's resource change.
  const std::vector<uint32_t> a = CreerSimples(1, SemainesDe(1, 10), {s});
  EXPECT_TRUE(
      Appele("Ressource.ModifierRessources " + std::to_string(a[0]) + " 4 " + std::to_string(s)));
  Journal.Appels.clear();
  // Under the caller's transaction: straight to the writer.
  IPtr<ITransactionBase> t = Base->DebuterTransaction(0);
  // The call is the same as before; the transaction opened just above is the only difference. It
  // has to be committed before the relations are examined as a finished result.
  const std::vector<uint32_t> b = CreerSimples(1, SemainesDe(1, 10), {s});
  t->Commit();
  // The bare prefix covers every call to the resource service, so none at all may appear under the
  // caller's transaction. The relation read next proves that the room was still written.
  EXPECT_FALSE(Appele("Ressource."));
  EXPECT_EQ(RessourcesDe(b[0], TypeGenreRessource::Salle), std::vector<uint32_t>{s});
  // A refused resource refuses the creation, nothing kept.
  Ressources->Refuser = true;
  // The count is taken here because the two courses made above stay in the base; only the refused
  // one must leave no trace.
  const int32_t LAvant = NbCours();
  EXPECT_EQ(Message<ERessourceRefuseeDansCours>([&] { CreerSimples(1, SemainesDe(1, 10), {s}); }),
            "Création de cours refusée car ressource refusée");
  EXPECT_EQ(NbCours(), LAvant);
}

TEST_F(CreationCours, ImportCoenseignementEnCoursDUneJournee) {
  // One place per sequence and ten sequences give days of 10 places. The test relies on that
  // figure, so it is asserted before any duration is cut.
  Base->ParametresGrille()->SetPlacesParSequence(1);
  Base->ParametresGrille()->SetSequencesParJour(10);
  ASSERT_EQ(Base->ParametresGrille()->GetPlacesParJour(), 10u);
  // Full days come first and the remainder last: 25 gives 10, 10 and 5. The import below must
  // produce one course per piece, in that order.
  EXPECT_EQ(Direct->DecouperDuree(25), (std::vector<uint32_t>{10, 10, 5}));
  const std::vector<uint32_t> LClasses{Classe(u"6A"), Classe(u"6B")};
  const std::vector<uint32_t> LProfs{Professeur(u"P1")};
  const std::vector<uint32_t> r = Direct->CreerCoursImportCoenseignement(
      25, Matiere(), LClasses, LProfs, {}, Base.CoursValide().NumeroModalite, u"GR1");
  ASSERT_EQ(r.size(), 3u);
  std::vector<uint32_t> LDurees;
  for (uint32_t n : r) {
    LDurees.push_back(Lire(n).Duree);
    // The cut divides the duration only. Each piece carries all the classes and the teacher, as if
    // it were the whole lesson.
    EXPECT_EQ(RessourcesDe(n, TypeGenreRessource::Classe), LClasses);
    EXPECT_EQ(RessourcesDe(n, TypeGenreRessource::Professeur), LProfs);
  }
  EXPECT_EQ(LDurees, (std::vector<uint32_t>{10, 10, 5}));
  // The group name given to the import is not a field of the course. It is passed on as a
  // precision of a relation between course and resource, through the resource service.
  EXPECT_TRUE(Appele("Ressource.ModifierPrecisionDeRelation"));
}

TEST_F(CreationCours, ImportsRefusesAvantToutCours) {
  Base->ParametresGrille()->SetPlacesParSequence(1);
  Base->ParametresGrille()->SetSequencesParJour(10);
  // With days of 10 places, a duration of 60 would become 6 courses, one above this limit. The
  // bound therefore applies to the courses obtained after the cut, not to the single lesson asked
  // for.
  Direct->SetCoursParAppelMax(5);
  const std::vector<uint32_t> LClasses{Classe(u"6A")};
  const std::vector<uint32_t> LProfs{Professeur(u"P1")};
  const uint32_t m = Matiere(), o = Base.CoursValide().NumeroModalite;
  EXPECT_EQ(Message<EArgumentInvalide>([&] {
              Direct->CreerCoursImportCoenseignement(60, m, LClasses, LProfs, {}, o, u"");
            }),
            "Création cours : 6 cours demandés, au plus 5 par appel");
  EXPECT_EQ(Message<EArgumentInvalide>(
                [&] { Direct->CreerCoursImportCoenseignement(-4, m, LClasses, {}, {}, o, u""); }),
            "Création cours durée négative : -4");
  EXPECT_EQ(Message<EArgumentInvalide>(
                [&] { Direct->CreerCoursImportCoenseignement(4, m, {}, {}, {}, o, u""); }),
            "Import cours coenseignement: vide de ressources");
  EXPECT_EQ(Message<EArgumentInvalide>([&] {
              Direct->CreerCoursImportNonCoenseignement(m, LClasses, {}, std::vector<int32_t>{}, o,
                                                        u"");
            }),
            "Import cours non coenseignement: aucune durée");
  // There are no durations here either, yet with one teacher the message differs from the previous
  // one. The comparison of teachers with courses, 1 against 0, therefore comes before the check
  // for an empty list.
  EXPECT_EQ(Message<EArgumentInvalide>([&] {
              Direct->CreerCoursImportNonCoenseignement(m, LClasses, LProfs, std::vector<int32_t>{},
                                                        o, u"");
            }),
            "Import cours non coenseignement: plus de profs que de cours");
  EXPECT_EQ(NbCours(), 0);
  // One teacher, two durations: the first one only, cut by day.
  const std::vector<uint32_t> r = Direct->CreerCoursImportNonCoenseignement(
      m, LClasses, LProfs, std::vector<int32_t>{12, 3}, o, u"");
  // The duration 12 is cut into 10 and 2, which makes the two courses. Had the duration 3 been
  // used as well, there would be three.
  ASSERT_EQ(r.size(), 2u);
  EXPECT_EQ(RessourcesDe(r[1], TypeGenreRessource::Professeur), LProfs);
}

TEST_F(CreationCours, CreerFilsDureeEtBornes) {
  const uint32_t p = Simple(1, 40, 4);
  // A duration of 0 asks for whatever remains of the father. The father lasts 4 and the son starts
  // at 1, so the son gets 4 - 1 = 3.
  const uint32_t f =
      Direct->CreerFils(TypeDateEffet{}, p, TypeGenrePeriode::SemaineAB, 1, 0, 0, 0, 0);
  const TypeCours s = Lire(f);
  EXPECT_EQ(s.Duree, 3u);
  EXPECT_EQ(s.Place, 1u);
  EXPECT_EQ(s.Parente, TypeParenteCours::CoursFils);
  EXPECT_EQ(s.NumeroCoursPere, p);
  const TypeCours LPere = Lire(p);
  // The first son changes its father too: a simple course becomes a father with a personalised
  // distribution. Both changes belong to the creation and have to be kept or undone with it.
  EXPECT_EQ(LPere.Parente, TypeParenteCours::CoursPere);
  EXPECT_EQ(LPere.ModeRepartitionReel, TypeModeRepartition::Personnalise);
  EXPECT_TRUE(
      Appele("Substitut.TransfererAmenagements " + std::to_string(p) + " " + std::to_string(f)));
  struct Cas {
    uint32_t Place, Duree;
    TypeGenrePeriode Quinzaine;
    const char* Texte;
  };
  // The father lasts 4. Place 4 is the first place after its end, so even the automatic duration
  // is refused; place 2 with duration 3 ends at 5, one too far; the last one fits in length but
  // asks for a fortnight inside a father of every week.
  for (const Cas& k :
       {Cas{4, 0, TypeGenrePeriode::SemaineAB,
            "Création de cours fils commençant après la fin du père"},
        Cas{2, 3, TypeGenrePeriode::SemaineAB, "Création de cours fils finissant après son père"},
        Cas{0, 1, TypeGenrePeriode::SemaineQ, "Création de cours fils semaineQ dans père AB"}}) {
    // Writes the father's period explicitly before each case, so the fortnight refusal does not
    // depend on how the father was built.
    TypeCours x = Lire(p);
    x.Periode = TypeGenrePeriode::SemaineAB;
    Base->XiCours()->Modifier(p, x);
    EXPECT_EQ(Message<EArgumentInvalide>([&] {
                Direct->CreerFils(TypeDateEffet{}, p, k.Quinzaine, k.Place, k.Duree, 0, 0, 0);
              }),
              k.Texte);
  }
  // The father here is itself a son, so the tree stays one level deep: a son cannot be divided
  // again.
  EXPECT_EQ(Message<EArgumentInvalide>([&] {
              Direct->CreerFils(TypeDateEffet{}, f, TypeGenrePeriode::SemaineAB, 0, 1, 0, 0, 0);
            }),
            "Création de cours fils d'un cours déjà fils");
}

TEST_F(CreationCours, CreerFilsEchoueSansGarderLHistorique) {
  const uint32_t p = Simple(1, 40, 4);
  const int32_t LAvant = NbCours();
  // Makes the history double really write a copy. Without it there would be no historical article
  // whose removal could be verified.
  Historique->Copier = true;
  // The failure is placed on the transfer made towards the new son, so the history and the son
  // have already been written when it strikes.
  Journal.Echecs = {"Substitut.TransfererAmenagements"};
  EXPECT_ANY_THROW(
      Direct->CreerFils(TypeDateEffet{}, p, TypeGenrePeriode::SemaineAB, 1, 0, 0, 0, 0));
  // Proves that the history step was reached. Without this check, the unchanged count could simply
  // mean that the creation stopped before writing anything.
  EXPECT_TRUE(Appele("CoursHistorique.Historiser " + std::to_string(p)));
  // Neither the history copy nor the son nor the father's change stays.
  EXPECT_EQ(NbCours(), LAvant);
  EXPECT_EQ(Lire(p).Parente, TypeParenteCours::CoursSimple);
}

TEST_F(CreationCours, DupliquerUnParModeleZeroPourLAbsent) {
  const uint32_t a = Simple(), b = Simple();
  // A number well above the last course created, so it matches none. It sits between two valid
  // models to show that an absent one neither stops the others nor shifts their results.
  const uint32_t LAbsent = b + 100;
  const std::vector<uint32_t> r = Direct->Dupliquer(std::vector<uint32_t>{a, LAbsent, b}, 0,
                                                    SemainesDe(1, 10), 0, dupCreerSurModele);
  ASSERT_EQ(r.size(), 3u);
  EXPECT_NE(r[0], 0u);
  // The zero keeps the answer aligned with the request, position by position. A caller must test
  // for it before using the number.
  EXPECT_EQ(r[1], 0u);
  EXPECT_NE(r[2], 0u);
  for (uint32_t n : {r[0], r[2]}) {
    EXPECT_EQ(Lire(n).DomainePotentiel, SemainesDe(1, 10));
    EXPECT_TRUE(Lire(n).EstExtrait);
  }
  EXPECT_EQ(Compteur(), 0);
  // An absent model is tolerated but an empty set of weeks is not: that makes the whole call
  // invalid and raises.
  EXPECT_THROW(Direct->Dupliquer(std::vector<uint32_t>{a}, 0, TypeDomaine(), 0, dupCreerSurModele),
               EDomaineRefusePourCours);
}

TEST_F(CreationCours, DupliquerSansLesSalles) {
  const uint32_t c = Simple();
  const uint32_t s1 = NouvelleSalle();
  Salle(c, SemainesDe(1, 40), s1);
  const uint32_t LProf = Professeur(u"P1");
  // The teacher is present only from week 5, while the room covers all the model's weeks. This
  // difference makes the copied weeks worth checking.
  Ressources->ModifierRessources(TypeDateEffet{}, std::vector<uint32_t>{c},
                                 TypeGenreRessource::Professeur, {}, {LProf}, SemainesDe(5, 40),
                                 {});
  // The same model is given twice, which is allowed: each occurrence asks for a duplicate of its
  // own.
  const std::vector<uint32_t> r = Direct->Dupliquer(
      std::vector<uint32_t>{c, c}, 0, SemainesDe(1, 10), 0, dupCreerSurModeleSansLesSalles);
  EXPECT_TRUE(RessourcesDe(r[0], TypeGenreRessource::Salle).empty());
  EXPECT_EQ(RessourcesDe(r[0], TypeGenreRessource::Professeur), std::vector<uint32_t>{LProf});
  const uint32_t LRelation = Base->XiRelationCoursRessource()->ChercherRelation(
      r[0], TypeGenreRessource::Professeur, LProf);
  // The teacher's weeks are cut to those of the duplicate: 5 to 40 on the model and 1 to 10 on the
  // copy leave 5 to 10. Copying them unchanged would give the teacher weeks that the course does
  // not have.
  EXPECT_EQ(Base->XiRelationCoursRessource()->Article(LRelation).DomaineRelation,
            SemainesDe(5, 10));
  const std::vector<uint32_t> t =
      Direct->Dupliquer(std::vector<uint32_t>{c}, 0, SemainesDe(1, 10), 0, dupCreerSurModele);
  EXPECT_EQ(RessourcesDe(t[0], TypeGenreRessource::Salle), std::vector<uint32_t>{s1});
}

// A duplicate takes its model's precision entries, availabilities and
// family relations in every mode; its memos over the duplicate's weeks
// only in the modes that keep the model (not a creation on a model, not a
// simple copy). A model without any calls none of the services that have
// nothing to copy.
TEST_F(CreationCours, DupliquerCopieLesAnnexesDuModele) {
  const uint32_t c = Simple();
  const uint32_t LProf = Professeur(u"P1");
  Ressources->ModifierRessources(TypeDateEffet{}, std::vector<uint32_t>{c},
                                 TypeGenreRessource::Professeur, {}, {LProf}, SemainesDe(1, 40),
                                 {});
  // A precision entry hangs on the relation between the course and the teacher, not on the course.
  // The relation is looked up first, and the duplicate will need its own entry on its own
  // relation.
  const uint32_t LRelation =
      Base->XiRelationCoursRessource()->ChercherRelation(c, TypeGenreRessource::Professeur, LProf);
  TypeSaisiePrecision sp;
  Base->XiSaisiePrecision()->ValeursParDefaut(sp);
  sp.NumeroRelationCoursRessource = LRelation;
  sp.NomGroupePrecise = u"G1";
  Refs.Creer(Base->XiSaisiePrecision(), sp);
  TypeDisponibilite d;
  Base->XiDisponibilite()->ValeursParDefaut(d);
  d.GenreArticle = TypeGenreArticleDispo::GA_Cours;
  d.NumeroArticle = c;
  Refs.Creer(Base->XiDisponibilite(), d);
  TypeRelationFamille rf;
  Base->XiRelationFamille()->ValeursParDefaut(rf);
  rf.GenreFamilleElement = FAM_Cours;
  rf.NumeroElement = c;
  Refs.Creer(Base->XiRelationFamille(), rf);
  // One memo lies inside the weeks 1 to 10 of the duplicates, the other wholly outside. The second
  // must not be copied in any mode.
  for (const auto& [LTexte, LSemaines] :
       {std::pair{u"Sortie", SemainesDe(3, 8)}, std::pair{u"Oral", SemainesDe(20, 30)}}) {
    TypeMemoCours m;
    Base->XiMemoCours()->ValeursParDefaut(m);
    m.Libelle = LTexte;
    m.NumeroCours = c;
    m.Domaine = LSemaines;
    Refs.Creer(Base->XiMemoCours(), m);
  }
  struct Cas {
    TypeModeDuplicationCours Mode;
    bool Memos;
  };
  for (const Cas& k :
       {Cas{dupFractionnement, true}, Cas{dupCreerSurModele, false},
        Cas{dupCreerSurModeleSansLesSalles, true}, Cas{dupDupliquerEnSimple, false}}) {
    SCOPED_TRACE(int(k.Mode));
    // The journal is emptied for each mode, otherwise the calls made for the previous duplicate
    // could answer for this one.
    Journal.Appels.clear();
    const std::vector<uint32_t> r =
        Direct->Dupliquer(std::vector<uint32_t>{c}, 0, SemainesDe(1, 10), 0, k.Mode);
    ASSERT_EQ(r.size(), 1u);
    ASSERT_NE(r[0], 0u);
    const std::string n = std::to_string(r[0]), m = std::to_string(c);
    const uint32_t LCopie = Base->XiRelationCoursRessource()->ChercherRelation(
        r[0], TypeGenreRessource::Professeur, LProf);
    ASSERT_NE(LCopie, 0u);
    EXPECT_TRUE(Appele("SaisiePrecision.CreerSurModele " + std::to_string(LCopie)));
    const std::vector<uint32_t> LSaisies =
        Base->XiSaisiePrecision()->ListerParRelationCoursRessource(LCopie);
    // Exactly one entry is expected on the new relation, so a copy made twice would be noticed as
    // well as a missing one.
    ASSERT_EQ(LSaisies.size(), 1u);
    EXPECT_EQ(VersUtf8(Base->XiSaisiePrecision()->Article(LSaisies[0]).NomGroupePrecise), "G1");
    EXPECT_TRUE(Appele("Disponibilite.CopierArticle 3 " + m + " " + n));
    EXPECT_TRUE(Appele("RelationFamille.CopierArticles 7 " + m + " " + n));
    // The weeks are part of the expected entry: the memo goes with 3 to 8, which fit whole in the
    // duplicate. Comparing with Memos checks presence in some modes and absence in the others.
    EXPECT_EQ(
        Appele("MemoCours.Affecter " + n + " " + VersUtf8(SemainesDe(3, 8).ToString()) + " Sortie"),
        k.Memos);
    EXPECT_FALSE(Appele("MemoCours.Affecter " + n + " " + VersUtf8(SemainesDe(20, 30).ToString())));
  }
  Journal.Appels.clear();
  // A course with no precision, availability or memo. Its duplicate must still be made, while the
  // three services named below stay unused.
  const uint32_t LNu = Simple();
  ASSERT_NE(
      Direct->Dupliquer(std::vector<uint32_t>{LNu}, 0, SemainesDe(1, 10), 0, dupFractionnement)[0],
      0u);
  // The family service, when there, finds the model's relations itself.
  for (const char* s : {"SaisiePrecision.", "Disponibilite.", "MemoCours."})
    EXPECT_FALSE(Appele(s)) << s;
}

// The sub-families given to a creation file the new courses; an unknown
// one is refused before any course is made.
TEST_F(CreationCours, CreerCoursSimplesDansDesSousFamilles) {
  TypeSousFamille sf;
  Base->XiSousFamille()->ValeursParDefaut(sf);
  sf.Nom = u"SF";
  const uint32_t f = Refs.Creer(Base->XiSousFamille(), sf);
  const uint32_t LSousFamilles[] = {f};
  const std::vector<uint32_t> r =
      Direct->CreerCoursSimples(2, TypeGenrePeriode::SemaineAB, SemainesDe(1, 10), 2, Matiere(), {},
                                TypeGenreRessource::Salle, 0, true, 0, LSousFamilles);
  ASSERT_EQ(r.size(), 2u);
  // One call files both courses together, with their numbers in a single list, rather than one
  // call per course.
  EXPECT_TRUE(Appele("RelationFamille.MettreAJourSousFamillesElements 7 " + NumerosEssai(r) + " " +
                     std::to_string(f) + " []"));
  const int32_t LAvant = NbCours();
  // A number that matches no sub-family. The count after the refusal shows that it is checked
  // before the courses are written, or that they are undone.
  const uint32_t LAbsente[] = {f + 100};
  EXPECT_THROW(
      Direct->CreerCoursSimples(1, TypeGenrePeriode::SemaineAB, SemainesDe(1, 10), 2, Matiere(), {},
                                TypeGenreRessource::Salle, 0, true, 0, LAbsente),
      Exception);
  EXPECT_EQ(NbCours(), LAvant);
}

// A father is duplicated with its sons, so the refusal of one son cancels the father's copy as
// well. The other model of the same call must not suffer from it.
TEST_F(CreationCours, FilsRefuseAnnuleSeulementLeModeleDeSonPere) {
  const uint32_t p = Simple(1, 40, 4);
  const uint32_t f =
      Direct->CreerFils(TypeDateEffet{}, p, TypeGenrePeriode::SemaineAB, 0, 2, 0, 0, 0);
  const uint32_t LAutre = Simple();
  // The son's duplication refused.
  Direct->DuplicationsRefusees = {f};
  const int32_t LAvant = NbCours();
  const std::vector<uint32_t> r = Direct->Dupliquer(std::vector<uint32_t>{p, LAutre}, 0,
                                                    SemainesDe(1, 10), 0, dupCreerSurModele);
  ASSERT_EQ(r.size(), 2u);
  // The refused model answers 0 at its own position, like an absent one, and the call as a whole
  // does not raise.
  EXPECT_EQ(r[0], 0u);
  EXPECT_NE(r[1], 0u);
  // One more course and no other: the copy of LAutre. A father's copy left without its son would
  // make it two.
  EXPECT_EQ(NbCours(), LAvant + 1);
}

TEST_F(CreationCours, LaFacadeAnnonceLesCoursCrees) {
  // This call goes through Api, the facade, where the other creations of this fixture use Direct.
  // The announcement of new courses is expected at that level.
  const std::vector<uint32_t> r =
      Api->CreerCoursSimples(2, TypeGenrePeriode::SemaineAB, SemainesDe(1, 10), 2, Matiere(), {},
                             TypeGenreRessource::Salle, 0, true, 0, {});
  ASSERT_EQ(r.size(), 2u);
  // The whole list is compared, so there must be one event per course, in the order of creation,
  // and no other course event.
  EXPECT_EQ(EvenementsCours(), (std::vector<std::string>{"ApresCreation " + std::to_string(r[0]),
                                                         "ApresCreation " + std::to_string(r[1])}));
  // The publisher must not stay blocked after the call, or later announcements would be held back.
  EXPECT_FALSE(Base->Publisher()->GetBlocageApi());
}

}  // namespace
}  // namespace essai_cours_direct_creation
}  // namespace tessaron
