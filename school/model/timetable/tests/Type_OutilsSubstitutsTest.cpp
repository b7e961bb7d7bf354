// The working records of the substitute services: the per-kind resources
// to and from their indexed form, the rights precisions distributed by
// holder and gathered back in the holders' order.
#include <gtest/gtest.h>

#include "school/model/timetable/Type_OutilsSubstituts.h"

namespace tessaron {

namespace type_outils_substituts_test {

TEST(OutilsSubstitutsTest, ModelesRCRParGenre) {
  TypeDomaine d;
  d.AjouterSemaine(3);
  TypeRecModelesRCRTmp::TypeParGenre t;
  for (int32_t k = 0; k < KNombreGenresRessource; ++k) t[k] = {{uint32_t(10 + k), d}};
  const TypeRecModelesRCRTmp r = TypeRecModelesRCRTmp::DeTableau(t);
  EXPECT_EQ(r.ModelesProfesseur[0].NumeroRessource, 10u);
  EXPECT_EQ(r.ModelesGroupe[0].NumeroRessource, 11u);
  EXPECT_EQ(r.ModelesClasse[0].NumeroRessource, 12u);
  EXPECT_EQ(r.ModelesPartieDivision[0].NumeroRessource, 13u);
  EXPECT_EQ(r.ModelesSalle[0].NumeroRessource, 14u);
  EXPECT_EQ(r.EnTableau(), t);
}

TEST(OutilsSubstitutsTest, PrecisionsDroitsParDetenteur) {
  const TypeModelePrecisionsDroitsTmp LListe = {
      {GPD_SuppressionCours, GPDP_Professeur, 1},
      {GPD_ReservationSalleHebdo, GPDP_GroupeUtilisateur, 2},
      {GPD_SuppressionCours, GPDP_Professeur, 3},
      {GPD_SuppressionCours, static_cast<TypeGenrePrecisionDroitPour>(7), 9},  // no such holder
      {GPD_ReservationSalleHebdo, GPDP_Utilisateur, 4},
  };
  const TypeRecModelePrecisionsDroitsTmp r = TypeRecModelePrecisionsDroitsTmp::DeListe(LListe);
  EXPECT_EQ(r.ModelesProfesseur, TypeModelePrecisionsDroitsTmp({LListe[0], LListe[2]}));
  EXPECT_EQ(r.ModelesGroupeUtilisateur, TypeModelePrecisionsDroitsTmp({LListe[1]}));
  EXPECT_EQ(r.ModelesUtilisateur, TypeModelePrecisionsDroitsTmp({LListe[4]}));
  EXPECT_TRUE(r.ModelesProfilProfesseur.empty());
  EXPECT_EQ(r.EnListe(),
            TypeModelePrecisionsDroitsTmp({LListe[1], LListe[4], LListe[0], LListe[2]}));
}

}  // namespace type_outils_substituts_test

}  // namespace tessaron
