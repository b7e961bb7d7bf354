// The stored form of the pupil copies leaves the memory-only fields alone:
// an existing copy read again keeps its address copy, its to-do mark and
// its national identifier, and a copy written and read back into a new
// record has them at their defaults. A base holding pupil copies with
// their grants, groups and subjects is written and read back the same.
#include <gtest/gtest.h>

#include "essais/DossierEssai.h"
#include "foundation/noyau/FormatDate.h"
#include "school/base/BaseXiSco.h"
#include "school/forms/life/FormesScoElevesEntetes.h"
#include "school/forms/tests/ArticlesRequisEssai.h"
#include "school/forms/tests/FormesScoEssai.h"

namespace tessaron {
namespace formes_eleves_gep_essai {
using namespace essai;

// Tests the pupil copies at two levels. The first test calls the table's two conversion functions
// on records held in local variables, with no file involved. The second writes a whole base to a
// file with one object and reads it with another. While writing, the numbers returned at creation
// serve as link values; after reading, the pupil is looked up again by name, and the number found
// leads to its grants, groups and subjects.
TEST(FormesElevesGEP, LesChampsEnMemoireSeuleNiLusNiEcrits) {
  TBaseFormesScoEssai b({&DeclarationEleveGEP()});
  b.Instancier(TypeVersion{24, 0, 0, 0}, PCV_NEBRIX);
  TNetXi* f = b.Net->GetNetTableParNom(u"ELEVEGEP");
  ASSERT_NE(f, nullptr);
  TypeNetEleveGEP s;
  s.Nom = u"Martin";
  s.IdPrv = 12;
  TypeEleveGEP m;
  // All three values differ from the 0, false and 0 expected of a new record below, so a
  // conversion that reset them would show.
  m.NumeroCoordonneesMemoire = 5;
  m.ATraiter = true;
  m.IdentSconet = 77;
  IPtr<IErreur> e;
  f->ConvertirEnMemoire(&s, &m, e, 1);
  EXPECT_EQ(m.Nom, u"Martin");
  EXPECT_EQ(m.IdPrv, 12u);
  EXPECT_EQ(m.NumeroCoordonneesMemoire, 5u);
  EXPECT_TRUE(m.ATraiter);
  EXPECT_EQ(m.IdentSconet, 77u);

  // m still holds 5, true and 77 here, so the defaults found in n show that none of them passed
  // through w.
  TypeNetEleveGEP w;
  f->ConvertirEnStockage(&m, &w, e, 1, 1);
  TypeEleveGEP n;
  f->ConvertirEnMemoire(&w, &n, e, 0);
  EXPECT_EQ(n.Nom, u"Martin");
  EXPECT_EQ(n.IdPrv, 12u);
  EXPECT_EQ(n.NumeroCoordonneesMemoire, 0u);
  EXPECT_FALSE(n.ATraiter);
  EXPECT_EQ(n.IdentSconet, 0u);
}

class FichierElevesGEP : public DossierEssai {};

TEST_F(FichierElevesGEP, LesCopiesEtLeursLiensSeRelisent) {
  const UString LFichier = CheminU("copies.nbe");
  // Both pupils share this birth date, so the lookups after reading can only tell them apart by
  // name and first name.
  const TDateTime LNaissance = EncoderDate(2011, 3, 14);
  {
    // The writing base lives in this inner block and is destroyed before the reading starts; what
    // r holds comes from the file.
    TBaseFormesScoEssai w;
    w.Nouvelle();
    TArticlesRequisEssai A(w);
    TBaseXiSco* x = w.Xi();
    const uint32_t e = A.Creer(x->XiEleveGEP(), [&](TypeEleveGEP& r) {
      r.Nom = u"DURAND";
      r.Prenom = u"Jean";
      r.Prenom2 = u"Émile";
      r.NumeroNational = u"123456789AB";
      r.InfoNaissance.Date = LNaissance;
      r.InfoAnneeEnCours.Redoublant = true;
      r.InfoAnneePrecedente.NomClasse = u"4B";
      r.DateEntreeEtablissement = EncoderDate(2023, 9, 4);
      r.AdhesionTransport = true;
      r.IdPrv = 4242;
      r.DateModifSconet = EncoderDate(2024, 1, 2);
    });
    A.Creer(x->XiEleveGEP(), [&](TypeEleveGEP& r) {
      r.Nom = u"MARTIN";
      r.Prenom = u"Léa";
      r.InfoNaissance.Date = LNaissance;
    });
    TypeBourse LBourse;
    LBourse.Code = u"NAT";
    const uint32_t b = x->XiBourse()->CreerArticle(LBourse);
    const uint32_t g = A.Creer(u"GROUPEGEP");
    const uint32_t m = A.Creer(u"MATIEREGEP");
    // The relations come last because they store the numbers of the pupil, grant, group and
    // subject created above.
    A.Creer(x->XiRelationBourseEleveGEP(), [&](TypeRelationBourseEleveGEP& r) {
      r.NumeroBourse = b;
      r.NumeroEleveGEP = e;
    });
    A.Creer(x->XiRelationGroupeEleveGEP(), [&](TypeRelationGroupeEleveGEP& r) {
      r.NumeroEleveGEP = e;
      r.NumeroGroupeGEP = g;
    });
    A.Creer(x->XiRelationMatiereEleveGEP(), [&](TypeRelationMatiereEleveGEP& r) {
      r.NumeroEleveGEP = e;
      r.NumeroMatiereGEP = m;
      r.Rang = 2;
      r.ModaliteDElection = TypeModaliteDElection::Facultative;
    });
    const IPtr<IErreur> LErreur = w.Ecrire(LFichier);
    ASSERT_FALSE(LErreur) << ArbreErreurs(LErreur);
  }
  TBaseFormesScoEssai r;
  const IPtr<IErreur> LErreur = r.Lire(LFichier);
  ASSERT_FALSE(LErreur) << ArbreErreurs(LErreur);
  TBaseXiSco* x = r.Xi();
  EXPECT_EQ(x->XiEleveGEP()->NbArticles(), 2);
  // The number used while writing went out of scope with its block; this one is found from the
  // pupil's identity and is the key for the link checks below.
  const uint32_t e =
      x->XiEleveGEP()->TrouverParNomPrenomEtDateNaissance(u"DURAND", u"Jean", LNaissance);
  ASSERT_NE(e, 0u);
  const TypeEleveGEP& c = x->XiEleveGEP()->Article(e);
  EXPECT_EQ(c.Prenom2, u"Émile");
  EXPECT_EQ(c.NumeroNational, u"123456789AB");
  EXPECT_TRUE(c.InfoAnneeEnCours.Redoublant);
  EXPECT_EQ(c.InfoAnneePrecedente.NomClasse, u"4B");
  EXPECT_EQ(c.DateEntreeEtablissement, EncoderDate(2023, 9, 4));
  EXPECT_TRUE(c.AdhesionTransport);
  EXPECT_EQ(c.IdPrv, 4242u);
  EXPECT_EQ(c.DateModifSconet, EncoderDate(2024, 1, 2));
  // The creation code above sets neither of these two numbers, so there is no exact value to
  // compare and the test only requires them to be non-zero.
  EXPECT_NE(c.NumeroEtablissementBase, 0u);
  EXPECT_NE(c.InfoAnneeEnCours.NumeroRegimeSortie, 0u);
  EXPECT_NE(x->XiEleveGEP()->TrouverParNomPrenomEtDateNaissance(u"MARTIN", u"Léa", LNaissance), 0u);

  // This list holds grant numbers, which are read straight from XiBourse. The subject list further
  // down holds relation numbers instead, so its entries are read from the relation table itself.
  const TCardinalDynArray LBourses = x->XiRelationBourseEleveGEP()->ListerBoursesDEleveGEP(e);
  ASSERT_EQ(LBourses.size(), 1u);
  EXPECT_EQ(x->XiBourse()->Article(LBourses[0]).Code, u"NAT");
  EXPECT_EQ(x->XiRelationGroupeEleveGEP()->ListerParEleveGEP(e).size(), 1u);
  const TCardinalDynArray LMatieres = x->XiRelationMatiereEleveGEP()->ListerParEleveGEP(e);
  // Stops the test on an empty list, since the next lines index its first entry.
  ASSERT_EQ(LMatieres.size(), 1u);
  EXPECT_EQ(x->XiRelationMatiereEleveGEP()->Article(LMatieres[0]).Rang, 2u);
  EXPECT_EQ(x->XiRelationMatiereEleveGEP()->Article(LMatieres[0]).ModaliteDElection,
            TypeModaliteDElection::Facultative);
}

}  // namespace formes_eleves_gep_essai
}  // namespace tessaron
