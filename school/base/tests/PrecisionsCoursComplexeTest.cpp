/*
 * Checks the texts given to distribution modes and to sets of repartissabilites, then the decision
 * ChargerOuDefauts takes after trying to read stored precisions. That function gets its reading,
 * its defaults and its trace as callbacks, so the tests drive it with lambdas that throw or
 * record, with no base behind them. The cases are tables walked by a loop, and each failure
 * message names its row.
 */
#include "school/base/PrecisionsCoursComplexe.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "database/XiObj.h"

namespace tessaron {
namespace essai_precisions_cours_complexe {

TEST(PrecisionsCoursComplexe, TextesDesModes) {
  // The last row casts 7, a value outside the named modes listed above it, and expects the text
  // "bug?" instead of a failure.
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
  // Names come out in bit order, not in the order the bits were combined:
  // rRessourceSurDomainePartiel with rRessourceSansProf gives rRessourceSansProf first. Each name
  // is followed by a space except rNonInitialise. Two of the eight bits have no text, so 0xFF
  // yields six names.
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

// The fallback to the defaults: only damaged precisions are replaced, and
// the replacement of stored precisions is traced.
TEST(PrecisionsCoursComplexe, RepliSurLesDefautsSeulementPourDesPrecisionsAbimees) {
  // Selects what the reading callback throws; Aucune lets it return normally.
  enum Faute { Aucune, Precision, ArticleManquant, Autre };
  struct Cas {
    const char* Nom;
    bool AvaitPrecisions;
    Faute Levee;
    bool Defauts;   // the defaults were applied
    bool Trace;     // a fallback line was traced
    bool Propagee;  // the failure reached the caller
  };
  // Having nothing stored leads to the defaults without a trace, as nothing is being replaced. The
  // two kinds of damage are absorbed and traced, while an unexpected fault must neither apply the
  // defaults nor be swallowed.
  const std::vector<Cas> cas = {
      {"lecture sans faute", true, Aucune, false, false, false},
      {"aucune precision stockee", false, Aucune, true, false, false},
      {"forme inconnue", true, Precision, true, true, false},
      {"article manquant", true, ArticleManquant, true, true, false},
      {"faute inattendue", true, Autre, false, false, true},
  };
  for (const Cas& c : cas) {
    bool defauts = false;
    std::vector<UString> traces;
    bool propagee = false;
    // When the call throws, the assignment to r never happens and it stays false, so the
    // comparison of r with Defauts also holds for the row whose fault propagates.
    bool r = false;
    try {
      r = ChargerOuDefauts(
          42, c.AvaitPrecisions,
          [&c] {
            switch (c.Levee) {
              case Aucune: break;
              case Precision: throw ExceptionPrecisions(u"FormatPrecision inconnu pour SaisiePrecision");
              case ArticleManquant: throw EExceptionArticleInexistant();
              case Autre: throw std::runtime_error("disque");
            }
          },
          [&defauts] { defauts = true; }, [&traces](const UString& t) { traces.push_back(t); });
    } catch (const std::runtime_error&) {
      propagee = true;
    }
    EXPECT_EQ(defauts, c.Defauts) << c.Nom;
    EXPECT_EQ(r, c.Defauts) << c.Nom;
    EXPECT_EQ(traces.size(), c.Trace ? 1u : 0u) << c.Nom;
    EXPECT_EQ(propagee, c.Propagee) << c.Nom;
  }
  std::vector<UString> traces;
  ChargerOuDefauts(
      42, true, [] { throw ExceptionPrecisions(u"FormatPrecision inconnu pour SaisiePrecision"); }, [] {},
      [&traces](const UString& t) { traces.push_back(t); });
  // Fatal, because the next lines index traces[0]. The traced line must carry both the number
  // passed in, 42, and the text of the exception.
  ASSERT_EQ(traces.size(), 1u);
  EXPECT_NE(traces[0].find(u"42"), UString::npos);
  EXPECT_NE(traces[0].find(u"FormatPrecision inconnu pour SaisiePrecision"), UString::npos);
}

}  // namespace essai_precisions_cours_complexe
}  // namespace tessaron
