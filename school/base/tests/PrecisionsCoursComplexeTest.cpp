#include "school/base/PrecisionsCoursComplexe.h"

#include <gtest/gtest.h>

#include <vector>

namespace tessaron {
namespace essai_precisions_cours_complexe {

TEST(PrecisionsCoursComplexe, TextesDesModes) {
  const std::vector<std::pair<TypeModeRepartitionCours, UString>> cas = {
      {rModeRepartitionQuelconque, u"aucun/quelconque"},
      {rModeRepartitionStd, u"std"},
      {rModeRepartitionQuinzaines, u"quinzaines"},
      {rModeRepartitionAlternance, u"alternance"},
      {rModeRepartitionAlternanceQuinzaines, u"alternance par quinzaines"},
      {rModeRepartitionStdPermutable, u"std permutable"},
      {rModeRepartitionQuinzainesClasses, u"alternance de classes"},
      {static_cast<TypeModeRepartitionCours>(7), u"bug?"},
  };
  for (const auto& [mode, texte] : cas) EXPECT_EQ(StrModeRepartition(mode), texte) << int(mode);
}

TEST(PrecisionsCoursComplexe, TextesDesRepartissabilites) {
  // Bits 0 to 7 in the declared order.
  EXPECT_EQ(BitRepartissabilite(rRessourceSansProf), 1u);
  EXPECT_EQ(BitRepartissabilite(rNonInitialise), 0x80u);
  const std::vector<std::pair<TypeRepartissabilites, UString>> cas = {
      {0, u""},
      {BitRepartissabilite(rNonInitialise), u"rNonInitialise"},
      {BitRepartissabilite(rIncompatibiliteGAEV), u""},
      {BitRepartissabilite(rDedoublementsDifferentsDansMemeGroupe), u""},
      {static_cast<TypeRepartissabilites>(BitRepartissabilite(rRessourceSurDomainePartiel) |
                                          BitRepartissabilite(rRessourceSansProf)),
       u"rRessourceSansProf rRessourceSurDomainePartiel "},
      {0xFF,
       u"rRessourceSansProf rRessourcePlusieursProfs rClasseDedoubleePlusDeDeuxFois rRessourceMalDivisee "
       u"rRessourceSurDomainePartiel rNonInitialise"},
  };
  for (const auto& [rep, texte] : cas) EXPECT_EQ(StrRepartissabilites(rep), texte) << int(rep);
}

}  // namespace essai_precisions_cours_complexe
}  // namespace tessaron
