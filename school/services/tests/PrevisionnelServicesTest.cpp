// The forecast services on a small school of one level, one MEF, forecast
// classes and subject-per-MEF relations: a father made from a relation with
// its children, courses, alignments and needs; a like father found again;
// the durations a father receives met by its children; the alignments; the
// deletion cascade; the pupil count computed again; a hierarchy that loops;
// the field setters' cascades; every relation of a MEF for a class;
// and forced deactivation kept to the connection that asked for it. The
// link services of the association tables are doubles that write their
// tables and call back as the real ones will.
#include <gtest/gtest.h>

#include <algorithm>
#include <span>
#include <string>
#include <vector>

#include "essais/RefusEssai.h"
#include "foundation/noyau/Exceptions.h"
#include "foundation/objets/DictionnaireExtensions.h"
#include "invocation/GestionUtilisateurConnecte.h"
#include "school/interfaces/forecast/ServiceSco_RelationServicePrevisionnelMatiereMEF.h"
#include "school/interfaces/forecast/ServiceSco_RelationServicesPrevisionnels.h"
#include "school/interfaces/forecast/ServiceSco_RelationStructureServiceClassePrev.h"
#include "school/interfaces/forecast/ServiceSco_ServicePrevisionnel.h"
#include "school/interfaces/forecast/ServiceSco_StructureClassePrev.h"
#include "school/model/core/Type_Cours.h"
#include "school/model/forecast/TableSco_AlignementMatierePrevisionnel.h"
#include "school/model/forecast/TableSco_AlignementPrevisionnel.h"
#include "school/model/forecast/TableSco_ClassePrev.h"
#include "school/model/forecast/TableSco_CoursPrevisionnel.h"
#include "school/model/forecast/TableSco_ProfesseurPrevisionnel.h"
#include "school/model/forecast/TableSco_RelationClassePrevMEF.h"
#include "school/model/forecast/TableSco_RelationServicePrevisionnelMatiereMEF.h"
#include "school/model/forecast/TableSco_RelationServicesPrevisionnels.h"
#include "school/model/forecast/TableSco_RelationStructureServiceClassePrev.h"
#include "school/model/forecast/TableSco_ServicePrevisionnel.h"
#include "school/model/forecast/TableSco_StructureClassePrev.h"
#include "school/model/structure/TableSco_Discipline.h"
#include "school/model/structure/TableSco_MEF.h"
#include "school/model/structure/TableSco_Matiere.h"
#include "school/model/structure/TableSco_Ponderation.h"
#include "school/model/structure/TableSco_RelationMatiereMEF.h"
#include "school/queries/forecast/RequetesPrevisionnels.h"
#include "school/services/ImplServiceSco_ServicePrevisionnelDurees.h"
#include "school/services/tests/PrevisionnelEssai.h"

namespace tessaron {
namespace essai_previsionnel_services {
namespace {

using durees_prev::TFilsDuree;
using durees_prev::TRepartition;
using durees_prev::TypeRepartition;
using essai::Refus;
using essai_previsions::H;
using essai_previsions::TPrevisions;

// --- The per-kind propagation alone, in minutes.

TEST(RepartitionDureeDuGenre, LaDifferenceVaAuPremierFilsDuGenre) {
  using enum TypeRepartition;
  // Each child is its number, a flag that takes it out of the sharing, and its minutes of the
  // kind. Child 8 is flagged with 300 minutes. Were it counted, asking for 90 would lower or
  // delete it, while the table expects a new child.
  const std::vector<TFilsDuree> LUnTrois{{7, false, 180}};
  const std::vector<TFilsDuree> LUnEtDeux{{7, false, 60}, {9, false, 120}};
  const std::vector<TFilsDuree> LSansDuree{{7, false, 0}, {8, true, 300}};
  // Voulue is the father's new total for the kind, in minutes. Attendue is one action only, with
  // the child's number (0 for a child to be made) and the minutes it ends with.
  struct Cas {
    const char* Nom;
    const std::vector<TFilsDuree>* Fils;
    int32_t Voulue;
    bool PereActif;
    TRepartition Attendue;
  };
  const std::vector<TFilsDuree> LAucun;
  // The difference is the wanted total less the sum of the children. For 60 and 120 the sum is
  // 180: asking for 240 gives +60, so child 7 goes to 120, and asking for 120 gives -60, so child
  // 7 reaches 0 and is deleted. Child 9 is untouched in both. An empty result means there is
  // nothing to do.
  const Cas LCas[] = {
      {"3 vers 4: +1 au fils", &LUnTrois, 240, true, {Ajuster, 7, 240}},
      {"3 vers 2: -1 au fils", &LUnTrois, 120, true, {Ajuster, 7, 120}},
      {"3 vers 0: fils supprimé", &LUnTrois, 0, true, {Supprimer, 7, 0}},
      {"même somme: rien", &LUnTrois, 180, true, {}},
      {"1 et 2 vers 4: le premier prend +1", &LUnEtDeux, 240, true, {Ajuster, 7, 120}},
      {"1 et 2 vers 2: le premier disparaît", &LUnEtDeux, 120, true, {Supprimer, 7, 0}},
      {"aucun fils du genre: un nouveau", &LSansDuree, 90, true, {Creer, 0, 90}},
      {"aucun fils, père inactif: rien", &LAucun, 90, false, {}},
      {"aucun fils, baisse: rien", &LSansDuree, -30, true, {}},
  };
  for (const Cas& c : LCas) {
    SCOPED_TRACE(c.Nom);
    EXPECT_EQ(durees_prev::RepartirDureeDuGenre(*c.Fils, c.Voulue, c.PereActif), c.Attendue);
  }
}

// Durations are floating-point values, so two ways of reaching the same length may not compare
// equal. The rule is to convert to whole minutes before comparing; otherwise a rounding residue
// would pass for a change and start a propagation.
TEST(RepartitionDureeDuGenre, ComparaisonEnMinutesEntieres) {
  // 1.5 h reached by two sums of doubles that differ in their last bits.
  EXPECT_EQ(durees_prev::EnMinutes(H(0.1) + H(1.4)), durees_prev::EnMinutes(H(1.5)));
  // This pins the unit as well: two conversions that were wrong in the same way would still
  // satisfy the line above.
  EXPECT_EQ(durees_prev::EnMinutes(H(1.5)), 90);
}

// --- Creation from the relations.

class Creation : public TPrevisions {};

// One relation with two non-zero durations must give a father holding both and one child per kind.
// The third kind, at 0, gives neither a child nor a need.
TEST_F(Creation, PereDUneRelationAvecFilsCoursAlignementsEtBesoins) {
  // Class 2 h, split 1 h (establishment), reduced 0.
  const uint32_t r = Relation(2, 1, 0);
  uint32_t p = 0;
  S()->CreerSelonRelationMatiereMEFPourClassePrev(r, Classe, false, p);
  const TypeServicePrevisionnel f = L(p);
  EXPECT_TRUE(f.EstPere);
  // A top father points to itself, not to 0. Code that climbs the hierarchy has to take a service
  // that is its own father as the end of the climb.
  EXPECT_EQ(f.NumeroServicePere, p);
  EXPECT_EQ(Minutes(f), (std::vector<int32_t>{120, 60, 0}));
  EXPECT_EQ(f.Effectif, 25u);  // computed from the class-per-MEF relation
  const std::vector<uint32_t> LFils = FilsDe(p);
  ASSERT_EQ(LFils.size(), 2u);
  EXPECT_EQ(Minutes(L(LFils[0])), (std::vector<int32_t>{120, 0, 0}));
  EXPECT_EQ(Minutes(L(LFils[1])), (std::vector<int32_t>{0, 60, 0}));
  // Each child carries the father's full 25 pupils, the split one too: the number of groups shows
  // in the needs, not in the pupil count. Each also has its own course and a subject line with
  // exactly one teacher row.
  for (uint32_t c : LFils) {
    SCOPED_TRACE(c);
    EXPECT_FALSE(L(c).EstPere);
    EXPECT_EQ(L(c).Effectif, 25u);
    EXPECT_NE(L(c).NumeroAlignementMatiere, 0u);
    EXPECT_NE(B()->RequetesPrevisionnels()->GetCoursPrevisionnelDeService(c), 0u);
    EXPECT_EQ(B()->XiProfesseurPrevisionnel()
                  ->ListerParAlignementMatiere(L(c).NumeroAlignementMatiere)
                  .size(),
              1u);
  }
  EXPECT_EQ(B()->XiAlignementPrevisionnel()
                ->Article(B()->XiServicePrevisionnel()->GetNumeroAlignement(LFils[0]))
                .Couleur,
            536870911);
  // Needs of the two kinds it has, the whole class not fixed, the split in two.
  EXPECT_EQ(Besoins(p),
            (std::vector<std::pair<int, uint32_t>>{{gdpClasse, 4294967195u}, {gdpDedoublee, 2u}}));
  EXPECT_EQ(B()->XiRelationServicePrevisionnelMatiereMEF()->ListerRelationsMatiereMEF(p),
            std::vector<uint32_t>{r});
}

// The fourth argument is a split duration used when the establishment's own split duration is 0:
// here 1.5 h, so 90 minutes in the second place.
TEST_F(Creation, DureeDedoubleeDeSecoursEtClasseInexistante) {
  const uint32_t r = Relation(0, 0, 0, 1.5);
  uint32_t p = 0;
  S()->CreerSelonRelationMatiereMEFPourClassePrev(r, Classe, false, p);
  EXPECT_EQ(Minutes(L(p)), (std::vector<int32_t>{0, 90, 0}));
  // The count is taken after the first father is made, so the last check shows that the refused
  // call for class 999 left no half-made service behind.
  const int32_t n = B()->XiServicePrevisionnel()->NbArticles();
  EXPECT_EQ(Refus([&] { S()->CreerSelonRelationMatiereMEFPourClassePrev(r, 999, false, p); }),
            "Article inexistant");
  EXPECT_EQ(B()->XiServicePrevisionnel()->NbArticles(), n);
}

// Creation by the pair of relations must be repeatable. The second call has to find the father of
// the first, adding no service, no second link to the subject relation and no further children.
TEST_F(Creation, LeMemeCoupleRetrouveSonPere) {
  const uint32_t r = Relation(2, 1, 0);
  // This form returns no number, unlike the one that takes a class, so the father is found through
  // the list of fathers.
  S()->CreerSelonRelationClassePrevMEF(RelationClasse, r);
  const std::vector<uint32_t> LPeres = Peres();
  ASSERT_EQ(LPeres.size(), 1u);
  const int32_t n = B()->XiServicePrevisionnel()->NbArticles();
  S()->CreerSelonRelationClassePrevMEF(RelationClasse, r);
  EXPECT_EQ(Peres(), LPeres);
  EXPECT_EQ(B()->XiServicePrevisionnel()->NbArticles(), n);
  EXPECT_EQ(B()->XiRelationServicePrevisionnelMatiereMEF()->ListerParService(LPeres[0]).size(), 1u);
  EXPECT_EQ(FilsDe(LPeres[0]).size(), 2u);
}

TEST_F(Creation, DeuxPeresCandidatsLePlusPetitEstPris) {
  // Two like fathers of another MEF's relation: 25 (smaller) and 40.
  const uint32_t LAutre = AutreMEF();
  const uint32_t r2 = Relation(2, 0, 0, 0, LAutre);
  const uint32_t r = Relation(2, 0, 0);
  std::vector<uint32_t> LPeres;
  // This form makes a father at each call without looking for a like one, which is how the test
  // gets two candidates. The last check depends on it: a single father returned twice would end
  // with two links, one to r2 and one to r.
  for (int i = 0; i < 2; ++i) {
    uint32_t p = 0;
    S()->CreerSelonRelationMatiereMEFPourClassePrev(r2, Classe, false, p);
    LPeres.push_back(p);
  }
  S()->CreerSelonRelationClassePrevMEF(RelationClasse, r);
  // The relation r is linked to one existing father, the first made. The other keeps only its link
  // to r2, so the search neither makes a third father nor links both.
  EXPECT_EQ(B()->XiRelationServicePrevisionnelMatiereMEF()->ListerServices(r),
            std::vector<uint32_t>{LPeres[0]});
  EXPECT_EQ(B()->XiRelationServicePrevisionnelMatiereMEF()->ListerParService(LPeres[1]).size(), 1u);
}

// A disabled relation is passed over in silence: the call is not expected to throw, and the
// service count stays the same.
TEST_F(Creation, RelationDesactiveeNeFaitRien) {
  const uint32_t r = Relation(2, 0, 0);
  TypeRelationMatiereMEF x = B()->XiRelationMatiereMEF()->Article(r);
  x.Desactivee = true;
  // Modifier takes a whole record, so the current one is read first and a single field changed; a
  // record built from nothing would overwrite the other fields.
  B()->XiRelationMatiereMEF()->Modifier(r, x);
  const int32_t n = B()->XiServicePrevisionnel()->NbArticles();
  S()->CreerSelonRelationClassePrevMEF(RelationClasse, r);
  EXPECT_EQ(B()->XiServicePrevisionnel()->NbArticles(), n);
}

TEST_F(Creation, FilsEnGroupeRefuseSurRegroupementOuFils) {
  const uint32_t p = Pere(2, 0, 0);
  S()->CreerRegroupement(p);
  ASSERT_TRUE(L(p).EstRegroupement);
  // After the grouping there are three levels: p, its member father, and the member's children.
  // Two steps down from p are therefore needed to reach a real child.
  const uint32_t c = FilsDe(FilsDe(p)[0])[0];
  const int32_t n = B()->XiServicePrevisionnel()->NbArticles();
  uint32_t k = 0;
  for (uint32_t x : {p, c}) {
    SCOPED_TRACE(x);
    // Refus gives the text of the exception, or "(rien)" when none is thrown. Comparing with
    // "(rien)" asks only that the call be refused, whatever the message.
    EXPECT_NE(Refus([&] { S()->CreerFilsEnGroupe(x, H(1), 0, gdpReduite, false, k); }), "(rien)");
  }
  EXPECT_EQ(B()->XiServicePrevisionnel()->NbArticles(), n);
}

// Grouping keeps the father's number for the group itself and puts a new member father below it.
// Code that holds p thus goes on pointing to the top of the hierarchy, while children and needs
// now belong to the member.
TEST_F(Creation, RegroupementDUnPereAvecDeuxFils) {
  const uint32_t p = Pere(2, 1, 0);
  S()->CreerRegroupement(p);
  const TypeServicePrevisionnel g = L(p);
  EXPECT_TRUE(g.EstRegroupement);
  EXPECT_EQ(g.NombreDeFils, 1u);
  // The regroupement, its member and the member's two children: the old
  // children are gone (their numbers may serve again).
  EXPECT_EQ(B()->XiServicePrevisionnel()->NbArticles(), 4);
  const std::vector<uint32_t> LMembres = FilsDe(p);
  ASSERT_EQ(LMembres.size(), 1u);
  const TypeServicePrevisionnel m = L(LMembres[0]);
  EXPECT_TRUE(m.EstPere);
  EXPECT_FALSE(m.EstRegroupement);
  EXPECT_EQ(m.NumeroServicePere, p);
  EXPECT_EQ(FilsDe(LMembres[0]).size(), 2u);
  // The needs move down with the grouping. Left on the group as well, the same hours would be
  // asked for twice.
  EXPECT_TRUE(Besoins(p).empty());
  EXPECT_EQ(Besoins(LMembres[0]).size(), 2u);
  // A grouped father is no top father: nothing more.
  const int32_t n = B()->XiServicePrevisionnel()->NbArticles();
  // The call on a member is ignored rather than refused, so the unchanged row count is what shows
  // that nothing happened.
  S()->CreerRegroupement(LMembres[0]);
  EXPECT_EQ(B()->XiServicePrevisionnel()->NbArticles(), n);
}

// This is the reverse of the grouping: a group may not stay without members. Once its last one
// goes, the service is an ordinary father again, with its own two children and two needs, as
// before CreerRegroupement.
TEST_F(Creation, LeDernierMembreSupprimeRendLeRegroupementOrdinaire) {
  const uint32_t p = Pere(2, 1, 0);
  S()->CreerRegroupement(p);
  S()->Supprimer(FilsDe(p)[0]);
  const TypeServicePrevisionnel r = L(p);
  EXPECT_FALSE(r.EstRegroupement);
  EXPECT_EQ(FilsDe(p).size(), 2u);
  EXPECT_EQ(Besoins(p).size(), 2u);
}

// --- Durations.

class Durees : public TPrevisions {};

TEST_F(Durees, UnRegroupementLesPassePourChaqueMembre) {
  const uint32_t p = Pere(2, 0, 0);
  S()->CreerRegroupement(p);
  // On a father that is already a group, the same call adds a member instead of wrapping it again,
  // hence the two members below.
  S()->CreerRegroupement(p);
  // The group's duration is passed whole to each member, not shared out: both receive 60 minutes,
  // not 30 each. Minutes lists whole class, split and reduced in that order, so the reduced
  // duration is at index 2.
  S()->ActualisationDureeReduite(p, H(1));
  EXPECT_EQ(Minutes(L(p))[2], 60);
  const std::vector<uint32_t> LMembres = FilsDe(p);
  ASSERT_EQ(LMembres.size(), 2u);
  for (uint32_t m : LMembres) {
    SCOPED_TRACE(m);
    EXPECT_EQ(Minutes(L(m))[2], 60);
    // The member's children follow: a new reduced child.
    EXPECT_EQ(FilsDe(m).size(), 2u);
  }
}

TEST_F(Durees, UnFilsClasseEntiereDeTroisSousQuatreDeuxEtZero) {
  // Voulue is in hours and Fils in minutes, so 4 pairs with 240. Besoin tells whether the father
  // still has a need once the duration is set.
  struct Cas {
    double Voulue;
    int32_t Fils;  // -1: deleted
    bool Besoin;
  };
  const Cas LCas[] = {{4, 240, true}, {2, 120, true}, {0, -1, false}};
  for (const Cas& c : LCas) {
    SCOPED_TRACE(c.Voulue);
    // Each case builds its own data: the child deleted for a wanted duration of 0 would be missing
    // from the next case, and each case has to start from 3 h.
    TPrevisions K;
    const uint32_t p = K.Pere(3, 0, 0);
    const uint32_t f = K.FilsDe(p)[0];
    K.S()->ActualisationDureeClasseEntiere(p, H(c.Voulue));
    EXPECT_EQ(K.Minutes(K.L(p))[0], int32_t(c.Voulue * 60));
    if (c.Fils < 0) {
      EXPECT_FALSE(K.B()->XiServicePrevisionnel()->ArticleExiste(f));
    } else {
      EXPECT_EQ(K.Minutes(K.L(f))[0], c.Fils);
    }
    // The whole class is the only kind this father has, so its need must go when that duration
    // falls to 0 and stay otherwise.
    EXPECT_EQ(!K.Besoins(p).empty(), c.Besoin);
  }
}

// The children have 1 h and 2 h, a sum of 3 h, and 4 h are asked for. The missing hour goes whole
// to the first, 60 + 60 = 120 minutes, and the second already had 120. Equal results do not mean
// an equal split.
TEST_F(Durees, FilsDeUnEtDeuxSousQuatre) {
  const uint32_t p = Pere(1, 0, 0);
  const uint32_t f1 = FilsDe(p)[0];
  uint32_t f2 = 0;
  S()->CreerFilsEnGroupe(p, H(2), 25, gdpClasse, false, f2);
  S()->ActualisationDureeClasseEntiere(p, H(4));
  EXPECT_EQ(Minutes(L(f1))[0], 120);
  EXPECT_EQ(Minutes(L(f2))[0], 120);
}

TEST_F(Durees, NouveauGenreFaitUnFilsEtSonBesoin) {
  const uint32_t p = Pere(2, 0, 0);
  // The father had no child of the split kind to adjust, so one is made with 90 minutes of that
  // kind alone and the father's 25 pupils, together with the matching need.
  S()->ActualisationDureeDedoublee(p, H(1.5));
  const std::vector<uint32_t> f = FilsDe(p);
  ASSERT_EQ(f.size(), 2u);
  EXPECT_EQ(Minutes(L(f[1])), (std::vector<int32_t>{0, 90, 0}));
  EXPECT_EQ(L(f[1]).Effectif, 25u);
  EXPECT_EQ(Besoins(p).size(), 2u);
}

TEST_F(Durees, FilsFaitALaMainGardeSaDuree) {
  const uint32_t p = Pere(2, 0, 0);
  const uint32_t f = FilsDe(p)[0];
  // The mark has to be set before the duration changes, since it is the propagation that leaves
  // hand-made children out. The father still takes its 180 minutes while this child stays at 120.
  S()->ModifierCreationManuelle(f, true);
  S()->ActualisationDureeClasseEntiere(p, H(3));
  EXPECT_EQ(Minutes(L(f))[0], 120);
  EXPECT_EQ(Minutes(L(p))[0], 180);
}

TEST_F(Durees, FilsRecoitSonGenreEtGardeSesProfesseurs) {
  const uint32_t p = Pere(2, 0, 0);
  const uint32_t f = FilsDe(p)[0];
  // The call also works on a child: it sets the child's own duration. The subject line must keep
  // its teacher row, so a change of duration may not rebuild the alignment without it.
  S()->ActualisationDureeClasseEntiere(f, H(1));
  const TypeServicePrevisionnel c = L(f);
  EXPECT_EQ(Minutes(c), (std::vector<int32_t>{60, 0, 0}));
  EXPECT_EQ(
      B()->XiProfesseurPrevisionnel()->ListerParAlignementMatiere(c.NumeroAlignementMatiere).size(),
      1u);
}

TEST_F(Durees, MemesDureesNEcriventRien) {
  // Durations equal to the minute: the record keeps its own bits.
  const uint32_t p = Pere(2, 1, 0);
  // The raw double is kept, not the minutes, because the check is about the record not being
  // written at all; in minutes, a needless rewrite would go unseen.
  const double LAvant = double(L(p).DureeClasse);
  // The added 0.0001 h is 0.006 minute, so the three durations equal the stored ones to the minute
  // and the call must leave the record alone.
  S()->ActualisationDuree(p, H(2) + H(0.0001), H(1), H(0));
  EXPECT_EQ(double(L(p).DureeClasse), LAvant);
  // The same call with a real change does write, which shows that the unchanged value above does
  // not come from a call that never writes.
  S()->ActualisationDuree(p, H(3), H(1), H(0));
  EXPECT_EQ(Minutes(L(p))[0], 180);
}

// --- Alignments and deletion.

class Alignements : public TPrevisions {};

// A course hangs either from an alignment or directly from a service, never from both in these
// tests. Removing the alignment hands the same course back to the child, with its level filled in,
// instead of deleting it.
TEST_F(Alignements, SupprimerLAlignementDuSeulFilsLuiRendSonCours) {
  const uint32_t p = Pere(2, 0, 0);
  const uint32_t f = FilsDe(p)[0];
  // A service names its subject line in NumeroAlignementMatiere, and that line belongs to the
  // alignment that GetNumeroAlignement returns. Both numbers must be read first, as the link is
  // gone after the removal.
  const uint32_t A = B()->XiServicePrevisionnel()->GetNumeroAlignement(f);
  const uint32_t C = B()->RequetesPrevisionnels()->GetCoursPrevisionnelDeService(f);
  S()->SupprimerAlignement(f);
  EXPECT_EQ(L(f).NumeroAlignementMatiere, 0u);
  EXPECT_FALSE(B()->XiAlignementPrevisionnel()->ArticleExiste(A));
  const TypeCoursPrevisionnel c = B()->XiCoursPrevisionnel()->Article(C);
  EXPECT_EQ(c.NumeroServicePrev, f);
  EXPECT_EQ(c.NumeroAlignementPrev, 0u);
  EXPECT_EQ(c.NumeroNiveau, Niveau);
}

TEST_F(Alignements, CreerAlignementPrendLeCoursPropreDuFils) {
  const uint32_t p = Pere(2, 0, 0);
  const uint32_t f = FilsDe(p)[0];
  // Creation has already aligned the child, so it is first taken out to give it a course of its
  // own. The teacher rows are counted only after that, which makes the later + 1 mean one row for
  // the new alignment.
  S()->SupprimerAlignement(f);
  const uint32_t C = B()->RequetesPrevisionnels()->GetCoursPrevisionnelDeService(f);
  const int32_t LProfs = B()->XiProfesseurPrevisionnel()->NbArticles();
  S()->CreerAlignement(f);
  const uint32_t A = B()->XiServicePrevisionnel()->GetNumeroAlignement(f);
  ASSERT_NE(A, 0u);
  // The course keeps its number C and only changes holder: alignment A is set and the service goes
  // back to 0. A second course here would count the same hours twice.
  const TypeCoursPrevisionnel c = B()->XiCoursPrevisionnel()->Article(C);
  EXPECT_EQ(c.NumeroAlignementPrev, A);
  EXPECT_EQ(c.NumeroServicePrev, 0u);
  EXPECT_EQ(B()->XiProfesseurPrevisionnel()->NbArticles(), LProfs + 1);
  // Already aligned: nothing more.
  S()->CreerAlignement(f);
  EXPECT_EQ(B()->XiServicePrevisionnel()->GetNumeroAlignement(f), A);
  EXPECT_EQ(B()->XiProfesseurPrevisionnel()->NbArticles(), LProfs + 1);
}

TEST_F(Alignements, DetacherDUnAlignementPartageGardeLesProfesseurs) {
  const uint32_t p = Pere(2, 0, 0);
  const uint32_t f1 = FilsDe(p)[0];
  uint32_t f2 = 0;
  S()->CreerFilsEnGroupe(p, H(1), 25, gdpClasse, false, f2);
  // f2 joins f1's line.
  const uint32_t l1 = L(f1).NumeroAlignementMatiere;
  // The second child leaves its own alignment before joining the first one's line, so that from
  // here on both children share l1.
  S()->SupprimerAlignement(f2);
  S()->ModifierAlignementMatierePrevisionnel(f2, l1);
  const int32_t LProfs = B()->XiProfesseurPrevisionnel()->NbArticles();
  // Detaching from a shared line gives the child a line and an alignment of its own. There is one
  // teacher row on the new line and the total grows by one, so the row was added and not taken
  // from the child that stays.
  S()->DetacherDAlignement(f2, true);
  const uint32_t l2 = L(f2).NumeroAlignementMatiere;
  EXPECT_NE(l2, l1);
  EXPECT_NE(B()->XiServicePrevisionnel()->GetNumeroAlignement(f2),
            B()->XiServicePrevisionnel()->GetNumeroAlignement(f1));
  EXPECT_EQ(B()->XiProfesseurPrevisionnel()->ListerParAlignementMatiere(l2).size(), 1u);
  EXPECT_EQ(B()->XiProfesseurPrevisionnel()->NbArticles(), LProfs + 1);
}

// Deleting the last child does not delete the father: it stays as a disabled service with a child
// count of 0 and no needs, and can be made active again. The child's course does go with it.
TEST_F(Alignements, LeSeulFilsSupprimeDesactiveLePere) {
  const uint32_t p = Pere(2, 0, 0);
  const uint32_t f = FilsDe(p)[0];
  const uint32_t C = B()->RequetesPrevisionnels()->GetCoursPrevisionnelDeService(f);
  S()->Supprimer(f);
  EXPECT_FALSE(B()->XiServicePrevisionnel()->ArticleExiste(f));
  EXPECT_FALSE(B()->XiCoursPrevisionnel()->ArticleExiste(C));
  EXPECT_TRUE(L(p).Desactive);
  EXPECT_EQ(L(p).NombreDeFils, 0u);
  EXPECT_TRUE(Besoins(p).empty());
}

TEST_F(Alignements, SupprimerUnPereEmporteSaHierarchie) {
  const uint32_t p = Pere(2, 1, 0);
  const int32_t n = B()->XiServicePrevisionnel()->NbArticles();
  S()->Supprimer(p);
  // The three rows are the father and its two children. The tables checked next hold what hung
  // from them, and a row left in one of these would point to a service that no longer exists.
  EXPECT_EQ(B()->XiServicePrevisionnel()->NbArticles(), n - 3);
  EXPECT_EQ(B()->XiStructureClassePrev()->NbArticles(), 0);
  EXPECT_EQ(B()->XiCoursPrevisionnel()->NbArticles(), 0);
  EXPECT_EQ(B()->XiAlignementPrevisionnel()->NbArticles(), 0);
  EXPECT_EQ(B()->XiRelationServicePrevisionnelMatiereMEF()->NbArticles(), 0);
}

// --- Fields.

class Champs : public TPrevisions {};

TEST_F(Champs, EffectifRecalculeVautPourLesFils) {
  const uint32_t p = Pere(2, 1, 0);
  S()->ModifierEffectif(p, 3);
  for (uint32_t f : FilsDe(p)) EXPECT_EQ(L(f).Effectif, 3u);
  // For the pupil count this value is not a size but a request to compute again: the 3 typed above
  // is dropped and the 25 of the class-per-MEF relation comes back, for the children too.
  S()->ModifierEffectif(p, 4294967195u);
  EXPECT_EQ(L(p).Effectif, 25u);
  for (uint32_t f : FilsDe(p)) EXPECT_EQ(L(f).Effectif, 25u);
}

TEST_F(Champs, HierarchieQuiBoucleLeve) {
  const uint32_t p = Pere(2, 0, 0);
  const uint32_t f = FilsDe(p)[0];
  // A damaged table: the father hangs from its child.
  TypeServicePrevisionnel r = L(p);
  // The child already has p as its father, so the climb now goes p, f, p and so on, and never
  // meets a service that is its own father. The table is written directly to put in place a link
  // outside the service's own methods.
  r.NumeroServicePere = f;
  B()->XiServicePrevisionnel()->Modifier(p, r);
  // The message must contain "boucle". With no exception Refus gives "(rien)", the search finds
  // nothing and the check fails, so a walk that merely stopped early would be noticed.
  EXPECT_NE(Refus([&] { S()->ModifierEffectif(f, 4294967195u); }).find("boucle"),
            std::string::npos);
  EXPECT_EQ(L(f).Effectif, 25u);
}

TEST_F(Champs, DetacherDeSesRegroupementsCompteLesSucces) {
  const uint32_t p = Pere(2, 0, 0);
  // Service p succeeds although it is in no group, 999 does not exist, and the option carries on
  // past the failure: hence 1 success out of 2.
  const IPtr<IResultat> r = S()->DetacherTableauDeSesRegroupements(
      std::vector<uint32_t>{p, 999}, TypeGenresDureePrev{gdpClasse},
      OOT_ContinuerSiErreurRetourSucces);
  IPtr<IResultatOperationTableau> o = As<IResultatOperationTableau>(r);
  ASSERT_TRUE(o);
  EXPECT_EQ(o->GetNbSucces(), 1);
  // The other array forms count none.
  const IPtr<IResultat> m = S()->ModifierEffectifTableau(std::vector<uint32_t>{p, 999}, 3,
                                                         OOT_ContinuerSiErreurRetourSucces);
  o = As<IResultatOperationTableau>(m);
  ASSERT_TRUE(o);
  EXPECT_EQ(o->GetNbSucces(), 0);
}

// --- Cascades of the field setters.

class Cascades : public TPrevisions {
 public:
  uint32_t AutreDiscipline() {
    TypeDiscipline d;
    // The defaults fill the record before the tested fields are set, so no field is left without a
    // value when the row is created. The other makers below do the same.
    B()->XiDiscipline()->ValeursParDefaut(d);
    d.Nom = u"Sciences";
    return E.Refs.Creer(B()->XiDiscipline(), d);
  }
  uint32_t AutrePonderation() {
    TypePonderation w;
    B()->XiPonderation()->ValeursParDefaut(w);
    w.Numerateur = 3;
    w.Denominateur = 2;
    // The weighting is 3/2, and its number only has to differ from the one the services already
    // carry.
    return B()->XiPonderation()->CreerArticle(w);
  }
  uint32_t AutreMatiere() {
    TypeMatiere m;
    B()->XiMatiere()->ValeursParDefaut(m);
    m.Libelle = u"Anglais";
    return E.Refs.Creer(B()->XiMatiere(), m);
  }
  uint32_t Aligne(uint32_t s) { return B()->XiServicePrevisionnel()->GetNumeroAlignement(s); }
  // A father of the class from a relation without discipline.
  void UnPereSansDiscipline();
  // This looks the need up by service and kind, so the answer follows the links as they are now:
  // after a grouping it is the shared need, and after a setter it may be another one. Call it
  // again after a change rather than keep the number.
  uint32_t BesoinClasse(uint32_t s) {
    return B()->XiRelationStructureServiceClassePrev()->GetStructureDeGenreDuree(s, gdpClasse);
  }
};

// A father of two children, the split one made by hand, whose whole-class
// need is grouped with another class's father: each setter changes the
// father and its automatic child, leaves the hand-made child alone, and
// gives the father a whole-class need of its own, the grouped one staying
// with the other father, its count no longer fixed.
TEST(CascadesDesChamps, VersLesFilsAutomatiquesEtHorsDuRegroupement) {
  using Valeur = uint32_t (*)(const TypeServicePrevisionnel&);
  // One scenario serves four setters. Nouvelle makes a value in the case's own data, Appliquer
  // calls the setter and Lire reads the field back. The values travel as uint32_t, so the election
  // mode is cast both ways, and lambdas without captures convert to these plain pointers.
  struct Cas {
    const char* Nom;
    uint32_t (*Nouvelle)(Cascades&);
    void (*Appliquer)(Cascades&, uint32_t, uint32_t);
    Valeur Lire;
  };
  const Cas LCas[] = {
      {"ModifierDiscipline", [](Cascades& k) { return k.AutreDiscipline(); },
       [](Cascades& k, uint32_t s, uint32_t v) { k.S()->ModifierDiscipline(s, v); },
       [](const TypeServicePrevisionnel& r) { return r.NumeroDiscipline; }},
      {"ModifierPonderation", [](Cascades& k) { return k.AutrePonderation(); },
       [](Cascades& k, uint32_t s, uint32_t v) { k.S()->ModifierPonderation(s, v); },
       [](const TypeServicePrevisionnel& r) { return r.NumeroPonderation; }},
      {"ModifierModaliteDElection",
       [](Cascades&) { return uint32_t(TypeModaliteDElection::Facultative); },
       [](Cascades& k, uint32_t s, uint32_t v) {
         k.S()->ModifierModaliteDElection(s, TypeModaliteDElection(v));
       },
       [](const TypeServicePrevisionnel& r) { return uint32_t(r.ModaliteDElection); }},
      {"ModifierMatiere", [](Cascades& k) { return k.AutreMatiere(); },
       [](Cascades& k, uint32_t s, uint32_t v) { k.S()->ModifierMatiere(s, v); },
       [](const TypeServicePrevisionnel& r) { return r.NumeroMatiere; }},
  };
  for (const Cas& c : LCas) {
    SCOPED_TRACE(c.Nom);
    // New data for each case: the grouping and the hand-made mark of one setter would otherwise
    // change the starting point of the next.
    Cascades K;
    const uint32_t P1 = K.Pere(2, 1, 0);
    // The second father is in another class, with the same subject and discipline by default, so
    // that their whole-class needs can be grouped.
    const uint32_t P2 = K.Pere(2, 0, 0, K.NouvelleClasse(u"6B"));
    const std::vector<uint32_t> f = K.FilsDe(P1);
    ASSERT_EQ(f.size(), 2u);
    K.S()->ModifierCreationManuelle(f[1], true);
    const uint32_t LAncienne = c.Lire(K.L(P1));
    const uint32_t b = K.BesoinClasse(P1);
    uint32_t n = 0;
    // Both fathers now point to the single need n, and b may no longer be used as P1's. The check
    // that follows stops the case if the grouping did not take effect, since the rest would then
    // prove nothing.
    K.SB()->Regrouper(std::vector<uint32_t>{b, K.BesoinClasse(P2)}, n);
    ASSERT_EQ(K.BesoinClasse(P2), n);
    const uint32_t v = c.Nouvelle(K);
    // If the new value equalled the old one, the checks on the children could not tell a change
    // from none.
    ASSERT_NE(v, LAncienne);
    c.Appliquer(K, P1, v);
    EXPECT_EQ(c.Lire(K.L(P1)), v);
    EXPECT_EQ(c.Lire(K.L(f[0])), v);
    // The hand-made child keeps the old value, and so does the other father: the change goes down
    // from P1 to its automatic child and does not cross the grouped need.
    EXPECT_EQ(c.Lire(K.L(f[1])), LAncienne);
    EXPECT_EQ(c.Lire(K.L(P2)), LAncienne);
    // The result must be neither 0, which would leave P1 without a whole-class need, nor n, which
    // would mean that it is still grouped with a service it no longer matches.
    const uint32_t LPropre = K.BesoinClasse(P1);
    EXPECT_NE(LPropre, 0u);
    EXPECT_NE(LPropre, n);
    EXPECT_EQ(K.B()->XiRelationStructureServiceClassePrev()->ListerServices(n),
              std::vector<uint32_t>{P2});
    EXPECT_EQ(K.B()->XiStructureClassePrev()->Article(n).NombreStructures, 4294967195u);
    // P1 ends with two needs: the new whole-class one and the split one, which was never grouped.
    EXPECT_EQ(K.Besoins(P1).size(), 2u);
  }
}

// The discipline is stored on the needs as well as on the service. Written on the shared need
// before P1 left it, the new discipline would also reach the other class.
TEST_F(Cascades, DisciplineDesBesoinsDuPereSeulement) {
  const uint32_t P1 = Pere(2, 1, 0);
  const uint32_t P2 = Pere(2, 0, 0, NouvelleClasse(u"6B"));
  uint32_t n = 0;
  SB()->Regrouper(std::vector<uint32_t>{BesoinClasse(P1), BesoinClasse(P2)}, n);
  const uint32_t d = AutreDiscipline();
  S()->ModifierDiscipline(P1, d);
  // The list is read after the setter, so it holds P1's new whole-class need and not n.
  for (uint32_t b : B()->XiRelationStructureServiceClassePrev()->ListerStructures(P1)) {
    SCOPED_TRACE(b);
    EXPECT_EQ(B()->XiStructureClassePrev()->Article(b).NumeroDiscipline, d);
  }
  // The grouped need left to the other class keeps that class's discipline.
  EXPECT_EQ(B()->XiStructureClassePrev()->Article(n).NumeroDiscipline, Discipline);
}

TEST_F(Cascades, PonderationDUnFilsRendLaDureeDuCoursAuxProfesseurs) {
  const uint32_t p = Pere(2, 0, 0);
  const uint32_t f = FilsDe(p)[0];
  const std::vector<uint32_t> LProfs =
      B()->XiProfesseurPrevisionnel()->ListerParAlignementMatiere(L(f).NumeroAlignementMatiere);
  ASSERT_EQ(LProfs.size(), 1u);
  TypeProfesseurPrevisionnel x = B()->XiProfesseurPrevisionnel()->Article(LProfs[0]);
  // The teacher row is put at 5 h straight in the table, away from the course's 2 h. Without that
  // the row could already hold the right duration and the setter would seem to work while doing
  // nothing.
  x.Duree = H(5);
  B()->XiProfesseurPrevisionnel()->Modifier(LProfs[0], x);
  const uint32_t w = AutrePonderation();
  // On a child, a change of weighting also resets the durations of the teachers on its line to
  // that of the course.
  S()->ModifierPonderation(f, w);
  EXPECT_EQ(L(f).NumeroPonderation, w);
  const uint32_t C = B()->RequetesPrevisionnels()->GetCoursPrevisionnelDeService(f);
  // The expected value is asked of the query instead of being typed, so the test holds the rule
  // that teacher and course agree, not a figure that depends on how the weighting is applied.
  EXPECT_EQ(
      durees_prev::EnMinutes(B()->XiProfesseurPrevisionnel()->Article(LProfs[0]).Duree),
      durees_prev::EnMinutes(B()->RequetesPrevisionnels()->GetDureeCoursPrevisionnel(C, false)));
  // An unknown weighting is refused, the service unchanged; 0 is allowed.
  EXPECT_NE(Refus([&] { S()->ModifierPonderation(f, 999); }), "(rien)");
  EXPECT_EQ(L(f).NumeroPonderation, w);
  EXPECT_EQ(Refus([&] { S()->ModifierPonderation(f, 0); }), "(rien)");
  EXPECT_EQ(L(f).NumeroPonderation, 0u);
}

// An alignment carries a subject, so a child whose subject changes cannot stay on its old one. The
// change is the child's alone: its father keeps the old subject.
TEST_F(Cascades, MatiereDUnFilsLeMetSurUnAlignementDeLaNouvelle) {
  const uint32_t p = Pere(2, 0, 0);
  const uint32_t f = FilsDe(p)[0];
  ASSERT_EQ(B()->XiAlignementPrevisionnel()->Article(Aligne(f)).NumeroMatiere, Matiere);
  const uint32_t m = AutreMatiere();
  S()->ModifierMatiere(f, m);
  EXPECT_EQ(L(f).NumeroMatiere, m);
  EXPECT_EQ(L(p).NumeroMatiere, Matiere);
  // The old alignment went (its number may serve again): one, of the new subject.
  const uint32_t A2 = Aligne(f);
  ASSERT_NE(A2, 0u);
  // The count of 1 is what proves that the old alignment went: as its number may be given again,
  // comparing the two numbers would prove nothing.
  EXPECT_EQ(B()->XiAlignementPrevisionnel()->NbArticles(), 1);
  EXPECT_EQ(B()->XiAlignementPrevisionnel()->Article(A2).NumeroMatiere, m);
  // No subject is refused, nothing changed.
  EXPECT_NE(Refus([&] { S()->ModifierMatiere(f, 0); }), "(rien)");
  EXPECT_EQ(L(f).NumeroMatiere, m);
  EXPECT_EQ(Aligne(f), A2);
}

TEST_F(Cascades, DesactiverUnPerePuisLeReactiver) {
  const uint32_t p = Pere(2, 1, 0);
  const std::vector<uint32_t> f = FilsDe(p);
  ASSERT_EQ(f.size(), 2u);
  // Marking one child as hand-made shows the difference from the field setters: they pass it by,
  // while deactivation reaches it.
  S()->ModifierCreationManuelle(f[1], true);
  S()->ModifierDesactive(p, true);
  EXPECT_TRUE(L(p).Desactive);
  EXPECT_TRUE(Besoins(p).empty());
  // The need rows themselves are gone, not just their links to the father.
  EXPECT_EQ(B()->XiStructureClassePrev()->NbArticles(), 0);
  // Every child follows, the hand-made one too, and leaves its alignment.
  for (uint32_t c : f) {
    SCOPED_TRACE(c);
    EXPECT_TRUE(L(c).Desactive);
    EXPECT_EQ(L(c).NumeroAlignementMatiere, 0u);
  }
  // The children stay in place under the same numbers, disabled. Making the father active again
  // therefore switches them back on instead of making new ones.
  EXPECT_EQ(FilsDe(p), f);
  S()->ModifierDesactive(p, false);
  EXPECT_FALSE(L(p).Desactive);
  // The needs were deleted, so these are made anew, with the starting counts of a new father: not
  // fixed for the whole class, 2 for the split.
  EXPECT_EQ(Besoins(p),
            (std::vector<std::pair<int, uint32_t>>{{gdpClasse, 4294967195u}, {gdpDedoublee, 2u}}));
  for (uint32_t c : f) {
    SCOPED_TRACE(c);
    EXPECT_FALSE(L(c).Desactive);
    // Deactivation cleared the alignment, so each child must get one again, or its course would be
    // left outside any alignment.
    EXPECT_NE(Aligne(c), 0u);
  }
  EXPECT_EQ(FilsDe(p), f);
}

TEST_F(Cascades, ReactiverUnPereSansFilsLesRefait) {
  const uint32_t p = Pere(2, 1, 0);
  // Deleting the children one after the other is how the father gets disabled here:
  // ModifierDesactive is not called before the reactivation.
  for (uint32_t c : FilsDe(p)) S()->Supprimer(c);
  ASSERT_TRUE(L(p).Desactive);
  ASSERT_TRUE(FilsDe(p).empty());
  // With no child left to switch back on, the children are made again from the durations the
  // father kept: 2 h of whole class, then 1 h of split, in that order.
  S()->ModifierDesactive(p, false);
  const std::vector<uint32_t> f = FilsDe(p);
  ASSERT_EQ(f.size(), 2u);
  EXPECT_EQ(Minutes(L(f[0])), (std::vector<int32_t>{120, 0, 0}));
  EXPECT_EQ(Minutes(L(f[1])), (std::vector<int32_t>{0, 60, 0}));
  EXPECT_EQ(Besoins(p).size(), 2u);
}

// Disabling one child is narrower than disabling its father: the child leaves its alignment, which
// disappears because nobody else was on it, but the father stays active and keeps its need.
// Deleting that same only child would have disabled the father.
TEST_F(Cascades, DesactiverUnFilsLuiOteSonAlignement) {
  const uint32_t p = Pere(2, 0, 0);
  const uint32_t f = FilsDe(p)[0];
  const uint32_t A = Aligne(f);
  S()->ModifierDesactive(f, true);
  EXPECT_EQ(L(f).NumeroAlignementMatiere, 0u);
  EXPECT_FALSE(B()->XiAlignementPrevisionnel()->ArticleExiste(A));
  EXPECT_FALSE(L(p).Desactive);
  EXPECT_EQ(Besoins(p).size(), 1u);
  S()->ModifierDesactive(f, false);
  EXPECT_NE(Aligne(f), 0u);
}

TEST(CascadesDiscipline, UnPereSansDisciplinePrendCelleDUnServiceDeLaMatiere) {
  // The service of the subject in the father's own class, then in another
  // class of the MEF only: its own children give no discipline.
  for (bool LAutreClasse : {false, true}) {
    SCOPED_TRACE(LAutreClasse);
    Cascades K;
    // This father has the usual discipline and 3 h, in the father's own class when 0 is passed.
    // The 3 h set it apart from the 2 h father made next, which is picked out by its duration.
    K.Pere(3, 0, 0, LAutreClasse ? K.NouvelleClasse(u"6B") : 0);
    K.UnPereSansDiscipline();
  }
}

// The steps shared by both cases. It returns void because the ASSERT macros of GoogleTest leave
// the function with a bare return.
void Cascades::UnPereSansDiscipline() {
  const uint32_t r = Relation(2, 1, 0);
  TypeRelationMatiereMEF x = B()->XiRelationMatiereMEF()->Article(r);
  // The relation loses its discipline before the father is made from it, so the discipline found
  // later can only come from another service of the subject.
  x.NumeroDiscipline = 0;
  B()->XiRelationMatiereMEF()->Modifier(r, x);
  S()->CreerSelonRelationClassePrevMEF(RelationClasse, r);
  uint32_t p = 0;
  for (uint32_t n : B()->XiServicePrevisionnel()->ListerParClassePrev(Classe))
    if (L(n).EstPere && Minutes(L(n))[0] == 120) p = n;
  ASSERT_NE(p, 0u);
  // The discipline reaches the children and the needs made without one.
  EXPECT_EQ(L(p).NumeroDiscipline, Discipline);
  for (uint32_t f : FilsDe(p)) EXPECT_EQ(L(f).NumeroDiscipline, Discipline);
  const std::vector<uint32_t> b = B()->XiRelationStructureServiceClassePrev()->ListerStructures(p);
  // One need for the whole class and one for the split. The loop below would pass on an empty
  // list, so the size is settled first.
  ASSERT_EQ(b.size(), 2u);
  for (uint32_t n : b)
    EXPECT_EQ(B()->XiStructureClassePrev()->Article(n).NumeroDiscipline, Discipline);
}

// Teacher rows that can be neither made nor given a duration.
class TProfsPrevEnPanne : public essai_previsions::TProfsPrevEssai {
 public:
  TS_CLASSE(TProfsPrevEnPanne, essai_previsions::TProfsPrevEssai)
  using TProfsPrevEssai::TProfsPrevEssai;
  // Both overrides throw the same text: making a row and setting durations are the two points
  // where these cascades reach the teachers, late enough for service rows to have been written
  // already.
  void Creer(uint32_t, uint32_t, uint32_t, uint32_t&) override {
    throw Exception(u"refusé par le double");
  }
  IPtr<IResultat> InitialiserDureeTableau(std::span<const uint32_t>, const TypeDuree&,
                                          const TypeOptionOperationTableau&) override {
    throw Exception(u"refusé par le double");
  }
};

// A cascade that fails undoes the whole change: the service, its children
// and their alignments stay as they were.
TEST(CascadeEnEchec, RienNeChange) {
  // SurLePere chooses the target: the father, whose change has to go down to its children, or its
  // first child, whose change touches its own line.
  struct Cas {
    const char* Nom;
    bool SurLePere;
    void (*Appliquer)(Cascades&, uint32_t);
  };
  const Cas LCas[] = {
      {"pondération d'un fils", false,
       [](Cascades& k, uint32_t s) { k.S()->ModifierPonderation(s, k.AutrePonderation()); }},
      {"matière d'un père", true,
       [](Cascades& k, uint32_t s) { k.S()->ModifierMatiere(s, k.AutreMatiere()); }},
  };
  for (const Cas& c : LCas) {
    SCOPED_TRACE(c.Nom);
    Cascades K;
    // The father is made before the failing double takes the place of the working one: creation
    // makes teacher rows too, and would itself be refused.
    const uint32_t p = K.Pere(2, 1, 0);
    const std::vector<uint32_t> f = K.FilsDe(p);
    const uint32_t LCible = c.SurLePere ? p : f[0];
    std::vector<TypeServicePrevisionnel> LAvant;
    for (uint32_t n : {p, f[0], f[1]}) LAvant.push_back(K.L(n));
    const int32_t LAlignements = K.B()->XiAlignementPrevisionnel()->NbArticles();
    essai_structure::SubstituerDouble<IServiceProfesseurPrevisionnel, TProfsPrevEnPanne>(
        &K.E.Proxies, K.B(), &K.E.Journal);
    // The double's own text is expected, which shows that the cascade got as far as the teacher
    // rows and that the failure reached the caller instead of being swallowed.
    EXPECT_EQ(Refus([&] { c.Appliquer(K, LCible); }), "refusé par le double");
    int i = 0;
    // The order must be the one used to fill LAvant, as i pairs each service with its earlier
    // record by position alone.
    for (uint32_t n : {p, f[0], f[1]}) {
      SCOPED_TRACE(n);
      const TypeServicePrevisionnel& a = LAvant[i++];
      const TypeServicePrevisionnel r = K.L(n);
      EXPECT_EQ(r.NumeroMatiere, a.NumeroMatiere);
      EXPECT_EQ(r.NumeroPonderation, a.NumeroPonderation);
      EXPECT_EQ(r.NumeroAlignementMatiere, a.NumeroAlignementMatiere);
    }
    // A change of subject may make an alignment before it fails, and the count shows that none of
    // these outlives the refusal.
    EXPECT_EQ(K.B()->XiAlignementPrevisionnel()->NbArticles(), LAlignements);
  }
}

// --- Every relation of a MEF for a class.

TEST_F(Cascades, CreerDeMEFPourClassePrev) {
  const uint32_t m2 = AutreMatiere();
  Relation(2, 0, 0);
  const uint32_t r2 = Relation(0, 1, 0);
  TypeRelationMatiereMEF x = B()->XiRelationMatiereMEF()->Article(r2);
  // The helper gives both relations the same subject, so the second is moved to m2. With one
  // subject for both, the two fathers could not be told apart below.
  x.NumeroMatiere = m2;
  B()->XiRelationMatiereMEF()->Modifier(r2, x);
  S()->CreerDeMEFPourClassePrev(MEF, Classe);
  const std::vector<uint32_t> LPeres = Peres();
  ASSERT_EQ(LPeres.size(), 2u);
  EXPECT_EQ(L(LPeres[0]).NumeroMatiere, Matiere);
  EXPECT_EQ(L(LPeres[1]).NumeroMatiere, m2);
  for (uint32_t p : LPeres) {
    SCOPED_TRACE(p);
    EXPECT_EQ(L(p).NumeroClassePrev, Classe);
    // Each relation has a single non-zero duration, whole class for one and split for the other,
    // so each father has one child.
    EXPECT_EQ(FilsDe(p).size(), 1u);
  }
  // Again: the fathers are found, nothing is made.
  const int32_t n = B()->XiServicePrevisionnel()->NbArticles();
  S()->CreerDeMEFPourClassePrev(MEF, Classe);
  EXPECT_EQ(B()->XiServicePrevisionnel()->NbArticles(), n);
  // A class that does not hold the MEF: nothing; unknown numbers: refused.
  const uint32_t LSeule = NouvelleClasse(u"6C");
  const uint32_t LAutreMEF = NouveauMEF(u"6D");
  // The other MEF is given a relation on purpose. Without one, nothing would be made in any case,
  // and the test could not show that it is the missing link between class and MEF that counts.
  Relation(2, 0, 0, 0, LAutreMEF);
  S()->CreerDeMEFPourClassePrev(LAutreMEF, LSeule);
  EXPECT_EQ(B()->XiServicePrevisionnel()->NbArticles(), n);
  // Numbers that do not exist are refused, for the MEF as for the class, while an existing pair
  // that does not belong together is only passed over.
  EXPECT_EQ(Refus([&] { S()->CreerDeMEFPourClassePrev(999, Classe); }), "Article inexistant");
  EXPECT_EQ(Refus([&] { S()->CreerDeMEFPourClassePrev(MEF, 999); }), "Article inexistant");
  EXPECT_EQ(B()->XiServicePrevisionnel()->NbArticles(), n);
}

// --- Forced deactivation.

class Connexion : public TObjetInterfacable, public virtual IGestionUtilisateurConnecte {
 public:
  TS_CLASSE(Connexion, TObjetInterfacable)
  TS_INTERFACES(IGestionUtilisateurConnecte)
  Connexion() : TObjetInterfacable(true) {}
  // The number is read from a public field, so a test can pass for another connection by changing
  // it, without a second object.
  int32_t GetIdentConnexion() override { return Ident; }
  int32_t Ident = 1;
};

class Desactivation : public TPrevisions {};

TEST_F(Desactivation, ForceePourUneConnexionSeulement) {
  IPtr<Connexion> c = Nouveau<Connexion>();
  // The registration is a named local so that it lasts to the end of the test; an unnamed
  // temporary would be destroyed at the end of this statement.
  TInscriptionExtensions LInscription(IGestionUtilisateurConnecte::IID, c);
  const uint32_t r = Relation(2, 0, 0);
  // The request is made while the connection number is 1 and is not withdrawn later, so what
  // differs further down is the connection alone.
  S()->ForcerDesactivationCrees(true);
  S()->CreerSelonRelationClassePrevMEF(RelationClasse, r);
  const uint32_t p1 = Peres().back();
  EXPECT_TRUE(L(p1).Desactive);
  // The father is made but stays bare: a service created disabled gets no children and no needs,
  // as if it had been disabled afterwards and its children removed.
  EXPECT_TRUE(FilsDe(p1).empty());
  EXPECT_TRUE(Besoins(p1).empty());
  // Another connection, another class: active, with its child.
  c->Ident = 2;
  // Another class is needed because the pair already used would find p1 again, disabled, instead
  // of making a new father. The value returned is a class-per-MEF relation and is passed as such.
  const uint32_t k = AutreClasse();
  S()->CreerSelonRelationClassePrevMEF(k, r);
  const uint32_t p2 = Peres().back();
  EXPECT_NE(p2, p1);
  // Same service object and same subject relation, yet this father is active and has its child. A
  // flag common to the whole service would have disabled it too.
  EXPECT_FALSE(L(p2).Desactive);
  EXPECT_EQ(FilsDe(p2).size(), 1u);
}

}  // namespace
}  // namespace essai_previsionnel_services
}  // namespace tessaron
