// The planned class structures (needs) of the forecast services: a split
// need always in two, a father's needs by the kinds it has, a grouped need
// that loses one father's link only, the array with an unknown number, and
// the grouping of two classes' needs with its undoing, each refused or
// undone whole when it cannot be done.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "essais/RefusEssai.h"
#include "school/model/forecast/TableSco_AlignementPrevisionnel.h"
#include "school/model/forecast/TableSco_ProfesseurPrevisionnel.h"
#include "school/services/tests/PrevisionnelEssai.h"

namespace tessaron {
namespace essai_previsionnel_besoins {
namespace {

using essai::Refus;
using essai_previsions::H;
using essai_previsions::TPrevisions;

// The class has the same name as the kit's method that lists a service's needs, and so hides it.
// That is why the tests below write TPrevisions::Besoins(p) in full.
class Besoins : public TPrevisions {
 protected:
  // A father written as is, without its children or needs.
  uint32_t PereNu(double c, double d, double r, bool ADesactive = false) {
    // Starts from the table's defaults and replaces only the fields the tests depend on. As no
    // need comes with the father, a test can create needs itself and know where each one came
    // from.
    TypeServicePrevisionnel x;
    B()->XiServicePrevisionnel()->ValeursParDefaut(x);
    x.NumeroClassePrev = Classe;
    x.NumeroMatiere = Matiere;
    x.NumeroDiscipline = Discipline;
    x.DureeClasse = H(c);
    x.DureeDedoublee = H(d);
    x.DureeReduite = H(r);
    x.Desactive = ADesactive;
    uint32_t n = 0;
    S()->CreerSurModele(x, n);
    return n;
  }
  uint32_t Aligne(uint32_t s) { return B()->XiServicePrevisionnel()->GetNumeroAlignement(s); }
  // Sorted, so that the comparisons do not depend on the order in which the link table lists its
  // rows.
  std::vector<uint32_t> ServicesDe(uint32_t b) {
    std::vector<uint32_t> l = B()->XiRelationStructureServiceClassePrev()->ListerServices(b);
    std::sort(l.begin(), l.end());
    return l;
  }
};

TEST_F(Besoins, DedoubleToujoursEnDeux) {
  uint32_t n = 0;
  // Five structures are asked for each time. The split need stores 2 whatever was asked, while the
  // reduced one keeps the 5.
  SB()->Creer(Discipline, gdpDedoublee, 5, n);
  EXPECT_EQ(B()->XiStructureClassePrev()->Article(n).NombreStructures, 2u);
  SB()->Creer(Discipline, gdpReduite, 5, n);
  EXPECT_EQ(B()->XiStructureClassePrev()->Article(n).NombreStructures, 5u);
  // The table's defaults: count not fixed.
  TypeStructureClassePrev d;
  B()->XiStructureClassePrev()->ValeursParDefaut(d);
  EXPECT_EQ(d.Effectif, -1);
  // The same count is expected further down on needs made from a father, where the caller gives no
  // number of structures.
  EXPECT_EQ(d.NombreStructures, 4294967195u);
}

TEST_F(Besoins, ParGenreDuPere) {
  // All three kinds are requested, so a kind missing from the result was left out because of the
  // father and not because of the request.
  const TypeGenresDureePrev LTous{gdpClasse, gdpDedoublee, gdpReduite};
  // With 2 class hours, 0 split hours and 1 reduced hour, the father gets two needs: the split
  // kind is skipped because its duration is zero.
  const uint32_t p = PereNu(2, 0, 1);
  SB()->CreerDeServicePrevPourGenresDuree(p, LTous);
  EXPECT_EQ(TPrevisions::Besoins(p), (std::vector<std::pair<int, uint32_t>>{
                                         {gdpClasse, 4294967195u}, {gdpReduite, 4294967195u}}));
  // Same durations as before, but the father is deactivated, so no need at all is created.
  const uint32_t q = PereNu(2, 0, 1, true);
  SB()->CreerDeServicePrevPourGenresDuree(q, LTous);
  EXPECT_TRUE(TPrevisions::Besoins(q).empty());
  // An unknown father is refused with an error, unlike the deactivated one, which is passed over
  // silently.
  EXPECT_EQ(Refus([&] { SB()->CreerDeServicePrevPourGenresDuree(999, LTous); }),
            "Article inexistant");
}

TEST_F(Besoins, BesoinRegroupePerdUnLienSeulement) {
  const uint32_t p = PereNu(2, 0, 0), q = PereNu(2, 0, 0);
  uint32_t b = 0, l = 0;
  // The need is created without a father and then linked by hand to p and q, which makes it a
  // grouped need without going through Regrouper.
  SB()->Creer(Discipline, gdpClasse, 1, b);
  ServiceRequis<IServiceRelationStructureServiceClassePrev>(B())->Creer(b, p, l);
  ServiceRequis<IServiceRelationStructureServiceClassePrev>(B())->Creer(b, q, l);
  // Two links lead to the need at this point. Removing it for p must cut p's link only, since q
  // still uses it.
  SB()->SupprimerDeServicePrevPourGenresDuree(p, TypeGenresDureePrev{gdpClasse});
  EXPECT_TRUE(B()->XiStructureClassePrev()->ArticleExiste(b));
  EXPECT_EQ(ServicesDe(b), std::vector<uint32_t>{q});
  // Alone now: the need goes with its link.
  SB()->SupprimerDeServicePrevPourGenresDuree(q, TypeGenresDureePrev{gdpClasse});
  EXPECT_FALSE(B()->XiStructureClassePrev()->ArticleExiste(b));
  EXPECT_EQ(B()->XiRelationStructureServiceClassePrev()->NbArticles(), 0);
}

TEST_F(Besoins, TableauAvecUnNumeroInconnu) {
  uint32_t a = 0, b = 0;
  SB()->Creer(Discipline, gdpClasse, 1, a);
  SB()->Creer(Discipline, gdpClasse, 1, b);
  // The unknown number stands between two valid ones. The change to b therefore proves that the
  // run goes on after the error instead of stopping at it.
  const IPtr<IResultat> r = SB()->ModifierNombreStructuresTableau(std::vector<uint32_t>{a, 999, b},
                                                                  3, OOT_ContinuerSiErreur);
  IPtr<IResultatOperationTableau> o = As<IResultatOperationTableau>(r);
  // Must hold before going on, because o is dereferenced just below.
  ASSERT_TRUE(o);
  std::vector<uint32_t> LErreurs;
  o->GetNumerosEnErreur(LErreurs);
  EXPECT_EQ(LErreurs, std::vector<uint32_t>{999});
  // Three numbers went in: one is reported in error and two are counted as successes.
  EXPECT_EQ(o->GetNbSucces(), 2);
  for (uint32_t n : {a, b})
    EXPECT_EQ(B()->XiStructureClassePrev()->Article(n).NombreStructures, 3u);
}

// --- Grouping the whole-class needs of two classes.

class Regroupement : public Besoins {
 protected:
  // Builds two fathers with 2 class hours each, in two classes holding the same MEF, and keeps the
  // whole-class need and the first child of each. Taking [0] relies on Pere having given each
  // father at least one child.
  Regroupement() {
    P1 = Pere(2, 0, 0);
    P2 = Pere(2, 0, 0, NouvelleClasse(u"6B"));
    B1 = B()->XiRelationStructureServiceClassePrev()->GetStructureDeGenreDuree(P1, gdpClasse);
    B2 = B()->XiRelationStructureServiceClassePrev()->GetStructureDeGenreDuree(P2, gdpClasse);
    F1 = FilsDe(P1)[0];
    F2 = FilsDe(P2)[0];
  }
  uint32_t P1 = 0, P2 = 0, B1 = 0, B2 = 0, F1 = 0, F2 = 0;
};

TEST_F(Regroupement, RegrouperPuisDefaireRendLesBesoinsEtLesAlignements) {
  ASSERT_NE(B1, 0u);
  ASSERT_NE(B2, 0u);
  ASSERT_NE(Aligne(F1), Aligne(F2));
  // Both alignments are read before the grouping, which changes them. The smaller number is the
  // one expected to survive.
  const uint32_t LPlusPetit = std::min(Aligne(F1), Aligne(F2));
  uint32_t n = 0;
  SB()->Regrouper(std::vector<uint32_t>{B1, B2}, n);
  // The first need becomes the grouped one and its number is returned. The second disappears, and
  // its father is now linked to B1.
  EXPECT_EQ(n, B1);
  EXPECT_FALSE(B()->XiStructureClassePrev()->ArticleExiste(B2));
  EXPECT_EQ(ServicesDe(B1), (std::vector<uint32_t>{P1, P2}));
  EXPECT_EQ(Aligne(F1), LPlusPetit);
  EXPECT_EQ(Aligne(F2), LPlusPetit);
  // Each child had its own alignment before. Only the kept one remains, so the emptied alignment
  // is deleted too.
  EXPECT_EQ(B()->XiAlignementPrevisionnel()->NbArticles(), 1);
  EXPECT_NE(B()->XiAlignementPrevisionnel()->Article(LPlusPetit).Couleur, 536870911);

  // Undoing must separate the needs and also the children's alignments, which the grouping had
  // merged.
  SB()->SupprimerLeRegroupement(B1);
  // A need of its own for each father (a freed number may serve again).
  EXPECT_EQ(B()->XiStructureClassePrev()->NbArticles(), 2);
  EXPECT_EQ(B()->XiRelationStructureServiceClassePrev()->NbArticles(), 2);
  for (uint32_t p : {P1, P2})
    EXPECT_EQ(TPrevisions::Besoins(p),
              (std::vector<std::pair<int, uint32_t>>{{gdpClasse, 4294967195u}}));
  // Different numbers are not enough, since one child could be left with none. Both must be
  // non-zero as well as distinct.
  EXPECT_NE(Aligne(F1), 0u);
  EXPECT_NE(Aligne(F2), 0u);
  EXPECT_NE(Aligne(F1), Aligne(F2));
  // Each child keeps a teacher row on its own line.
  for (uint32_t f : {F1, F2})
    EXPECT_EQ(B()->XiProfesseurPrevisionnel()
                  ->ListerParAlignementMatiere(L(f).NumeroAlignementMatiere)
                  .size(),
              1u);
}

// Each refusal must come before anything is written, so the links are compared with their initial
// state after all the cases have run.
TEST_F(Regroupement, RefusAvantToutChangement) {
  uint32_t n = 0, LAutreDiscipline = 0;
  // Created under discipline 0, where B1 has the kit's discipline. The kind is the same, so the
  // discipline alone makes the pair impossible to group.
  SB()->Creer(0, gdpClasse, 1, LAutreDiscipline);
  struct Cas {
    const char* Nom;
    std::vector<uint32_t> Besoins;
  };
  const Cas LCas[] = {
      {"un seul", {B1}}, {"aucun", {}}, {"autre discipline", {B1, LAutreDiscipline}}};
  for (const Cas& c : LCas) {
    // Names the case in a failure message, as the three share the same expectation.
    SCOPED_TRACE(c.Nom);
    EXPECT_EQ(Refus([&] { SB()->Regrouper(c.Besoins, n); }),
              "Ces besoins ne sont pas regroupables");
  }
  EXPECT_EQ(ServicesDe(B1), std::vector<uint32_t>{P1});
  EXPECT_EQ(ServicesDe(B2), std::vector<uint32_t>{P2});
  // B1 is linked to P1 alone, so there is no grouping to undo. The refusal must leave the need in
  // place.
  EXPECT_EQ(Refus([&] { SB()->SupprimerLeRegroupement(B1); }),
            "Ce besoin n'est pas un regroupement");
  EXPECT_TRUE(B()->XiStructureClassePrev()->ArticleExiste(B1));
}

TEST_F(Regroupement, DegroupementDontLAlignementEchoueNeChangeRien) {
  uint32_t n = 0;
  SB()->Regrouper(std::vector<uint32_t>{B1, B2}, n);
  // Read after the grouping, so this is the alignment both children share and must still share
  // after the failure.
  const uint32_t A = Aligne(F1);
  // The children share a line: detaching one copies its teacher rows.
  E.Journal.Echecs.insert("ProfPrev.CreerSurModele");
  // Only the fact of a refusal is checked, not its wording. The name that was set to fail is the
  // text TProfsPrevEssai::CreerSurModele notes before writing its row.
  EXPECT_NE(Refus([&] { SB()->SupprimerLeRegroupement(B1); }), "(rien)");
  // The grouping must stand as it was: one need, linked to both fathers, with both children on
  // alignment A.
  EXPECT_EQ(ServicesDe(B1), (std::vector<uint32_t>{P1, P2}));
  EXPECT_EQ(B()->XiStructureClassePrev()->NbArticles(), 1);
  EXPECT_EQ(Aligne(F1), A);
  EXPECT_EQ(Aligne(F2), A);
}

TEST_F(Regroupement, AlignementImpossibleDefaitTout) {
  // Children out of every alignment: nothing to group them into.
  S()->SupprimerAlignement(F1);
  // Both children are taken out, so neither can offer an alignment for the other to join.
  S()->SupprimerAlignement(F2);
  uint32_t n = 0;
  EXPECT_EQ(Refus([&] {
              SB()->Regrouper(std::vector<uint32_t>{B1, B2}, n);
            }),
            "Alignement impossible.");
  // B2 still existing with its own link shows that the merging of the needs was undone along with
  // the failed alignment.
  EXPECT_TRUE(B()->XiStructureClassePrev()->ArticleExiste(B2));
  EXPECT_EQ(ServicesDe(B1), std::vector<uint32_t>{P1});
  EXPECT_EQ(ServicesDe(B2), std::vector<uint32_t>{P2});
}

}  // namespace
}  // namespace essai_previsionnel_besoins
}  // namespace tessaron
