// The repair of a father short of a room group: the missing occurrences
// added through the course correction service at the first attempt, a
// stop at the next, a stop with its own text when the repair fails.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/noyau/Format.h"
#include "school/courses/tests/FractionnementEssai.h"
#include "school/engine/VerificateurCoursPere.h"
#include "school/model/structure/TableSco_Salle.h"

namespace tessaron {
namespace essai_verificateur_cours_pere {
namespace {

class VerificateurCoursPere : public ::testing::Test, public TBaseFractEssai {
 public:
  // A father with the room group once, two sons at the same place with it
  // once each.
  VerificateurCoursPere() {
    TypeSalle s;
    Base->XiSalle()->ValeursParDefaut(s);
    s.Nom = u"GS";
    s.NombreDOccurences = 3;
    Groupe = FRefs.Creer(Base->XiSalle(), s);
    Pere = Cours(TypeStatutCours::EnseignementNormal, 1, 40, 1, 40, TypeParenteCours::CoursPere);
    Relier(Pere, TypeGenreRessource::Salle, Groupe, SemainesDe(1, 40));
    for (int32_t k = 0; k < 2; ++k)
      Relier(Fils(Pere), TypeGenreRessource::Salle, Groupe, SemainesDe(1, 40));
  }
  size_t Occurrences() {
    return Base->XiRelationCoursRessource()
        ->ListerRelationsDuCoursEtRessource(Pere, TypeGenreRessource::Salle, Groupe)
        .size();
  }

  uint32_t Groupe = 0, Pere = 0;
  TVerificateurNombreDOccurenceGroupeDeSalleDeCoursPere V{&*Base};
};

TEST_F(VerificateurCoursPere, AjouteLesOccurrencesManquantes) {
  ASSERT_TRUE(V.Tester(Pere));
  bool arret = false;
  EXPECT_EQ(
      V.Corriger(Pere, 1, arret),
      Format(u"Ajout des occurences manquantes du groupe de salle GS au cours père %d.", {Pere}));
  EXPECT_FALSE(arret);
  EXPECT_EQ(Occurrences(), 2u);
  EXPECT_FALSE(V.Tester(Pere));
  EXPECT_EQ(Transactions->GetTransactionCourante(), nullptr);
}

TEST_F(VerificateurCoursPere, ArretApresUnPremierEssai) {
  ASSERT_TRUE(V.Tester(Pere));
  bool arret = false;
  EXPECT_EQ(
      V.Corriger(Pere, 2, arret),
      Format(u"Echec de la correction du nombre d'occurences du groupe de salle du cours père %d.",
             {Pere}));
  EXPECT_TRUE(arret);
  EXPECT_EQ(Occurrences(), 1u);
}

TEST_F(VerificateurCoursPere, ArretQuandLaCorrectionEchoue) {
  Proxies.SetProxy(IServiceCorrectionCoursDirect::IID, nullptr);
  ASSERT_TRUE(V.Tester(Pere));
  bool arret = false;
  EXPECT_EQ(V.Corriger(Pere, 1, arret),
            Format(u"Erreur imprévue à la correction "
                   u"TVerificateurNombreDOccurenceGroupeDeSalleDeCoursPere du cours %d.",
                   {Pere}));
  EXPECT_TRUE(arret);
  EXPECT_EQ(Occurrences(), 1u);
}

}  // namespace
}  // namespace essai_verificateur_cours_pere
}  // namespace tessaron
