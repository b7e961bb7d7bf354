// Random texts: each character uniform over its pool (no modulo bias) under a
// source that gives every byte value once per round, the pools and the
// obligatory classes, the errors of impossible draws; and the checks of a
// text against its rules.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "database/Codage.h"
#include "database/SourceAleatoire.h"
#include "database/tests/SourceAleatoireEssai.h"
#include "essais/Textes.h"
#include "foundation/noyau/Exceptions.h"

namespace tessaron {
namespace {

using essai::TSourceCompteur;

TEST(Codage, ChaqueCaractereAutantDeFoisSansBiaisModulo) {
  // Two rounds of 256 bytes: a draw by plain modulo would favour the first
  // characters of the pool in the first round and the others in the second.
  struct TCas {
    TypesPwdChar Possibles;
    int32_t Tirages;  // the draws that two rounds of 256 bytes accept
    int32_t Fois;     // each character of the pool that many times
  };
  const TCas LCas[] = {
      {{tcMaj}, 506, 22},               // 23 characters: 253, 254 and 255 drawn again
      {{tcNum, tcMin, tcMaj}, 432, 8},  // the session key's 54 characters
      {{tcSpe}, 500, 50},
      {{tcNum}, 512, 64},
  };
  for (const auto& c : LCas) {
    TSourceCompteur LSource;
    TSourceAleatoireRemplacee LRemplacee(LSource);
    const UString t = TCustomCodage::GetRandomString(c.Tirages, false, c.Possibles, {});
    ASSERT_EQ(t.size(), static_cast<size_t>(c.Tirages));
    std::map<char16_t, int32_t> LNombres;
    for (char16_t x : t) ++LNombres[x];
    UString LReserve;
    for (TypePwdChar k : {tcNum, tcLet, tcMin, tcMaj, tcSpe})
      if (c.Possibles.Contient(k)) LReserve += TCustomCodage::CaracteresTirage(k);
    EXPECT_EQ(LNombres.size(), LReserve.size()) << essai::S(t);
    for (const auto& [x, n] : LNombres) {
      EXPECT_NE(LReserve.find(x), UString::npos);
      EXPECT_EQ(n, c.Fois) << essai::S(UString(1, x));
    }
  }
}

TEST(Codage, LesTiragesRestentDansLeursClasses) {
  const UString LPermis = u"23456789ABCDEFGHJKMNPQRSTUVWXYZ";
  for (int k = 0; k < 50; ++k) {
    const UString t = TCustomCodage::GetRandomString(8, false, {tcNum, tcMaj}, {});
    ASSERT_EQ(t.size(), 8u);
    for (char16_t x : t) EXPECT_NE(LPermis.find(x), UString::npos) << essai::S(t);
  }
  // No 0, 1, i, l or o is ever drawn.
  for (TypePwdChar c : {tcNum, tcLet, tcMin, tcMaj, tcSpe})
    for (char16_t x : UStringView(u"01ilo")) {
      EXPECT_EQ(TCustomCodage::CaracteresTirage(c).find(x), UStringView::npos);
    }
}

TEST(Codage, SansRepetitionChaqueCaractereUneFois) {
  const UString t = TCustomCodage::GetRandomString(10, true, {tcSpe}, {});
  EXPECT_EQ(std::set<char16_t>(t.begin(), t.end()).size(), 10u);
}

TEST(Codage, UneReserveTropPetiteLeve) {
  EXPECT_THROW(TCustomCodage::GetRandomString(11, true, {tcSpe}, {}), EArgumentException);
  EXPECT_THROW(TCustomCodage::GetRandomString(3, false, {}, {}), EArgumentException);
  EXPECT_EQ(TCustomCodage::GetRandomString(0, false, {}, {}), u"");
}

TEST(Codage, ClassesObligatoires) {
  // Two obligatory classes for two characters: one of each, in class order.
  for (int k = 0; k < 20; ++k) {
    const UString t = TCustomCodage::GetRandomString(2, false, {}, {tcNum, tcMaj});
    ASSERT_EQ(t.size(), 2u);
    EXPECT_NE(TCustomCodage::CaracteresTirage(tcNum).find(t[0]), UStringView::npos);
    EXPECT_NE(TCustomCodage::CaracteresTirage(tcMaj).find(t[1]), UStringView::npos);
  }
  // Every obligatory class shows in a longer text.
  for (int k = 0; k < 20; ++k) {
    const UString t = TCustomCodage::GetRandomString(6, false, {tcMin}, {tcNum, tcSpe});
    ASSERT_EQ(t.size(), 6u);
    TypesPwdChar LManquants;
    bool a = false, b = false, c = false;
    EXPECT_TRUE(TCustomCodage::VerifierString(t, 6, false, {tcNum, tcSpe}, {},
                                              KOccurencesSansLimite, LManquants, a, b, c))
        << essai::S(t);
  }
  // The only obligatory class exhausted: the text ends there. Bytes: the
  // class (1 of 2: tcSpe), the character (0 of 10: "&"), twice.
  essai::TSourceScriptee LSource({1, 0, 1, 0});
  TSourceAleatoireRemplacee LRemplacee(LSource);
  TypeOccurences LMax = KOccurencesSansLimite;
  LMax[tcSpe] = 2;
  EXPECT_EQ(TCustomCodage::GetRandomString(5, false, {tcNum}, {tcSpe}, LMax), u"&&");
}

TEST(Codage, VerifierStringSignaleChaqueErreur) {
  struct TCas {
    const char16_t* Texte;
    int32_t Min;
    bool SansRepetition;
    TypesPwdChar Obligatoires;
    TypePwdChar ClasseMin;  // with a minimum of 2 when tcSpe is not the one
    bool AvecMin;
    TypesPwdChar Manquants;
    bool TropCourt, Repetitions, Chaines;
  };
  const TCas LCas[] = {
      {u"Xy7#pq", 6, true, {tcNum, tcSpe}, tcNum, false, {}, false, false, false},
      {u"abc", 4, false, {}, tcNum, false, {}, true, false, false},
      {u"aab", 0, true, {}, tcNum, false, {}, false, true, false},
      {u"aab", 0, false, {}, tcNum, false, {}, false, false, false},
      {u"abcd", 0, false, {tcNum, tcMaj}, tcNum, false, {tcNum, tcMaj}, false, false, false},
      {u"ab é", 0, false, {tcSpe}, tcNum, false, {}, false, false, false},  // space, é: special
      {u"ab1", 0, false, {tcMin}, tcNum, true, {tcNum}, false, false, false},
      {u"SeCrEt", 0, false, {}, tcNum, false, {}, false, false, true},
  };
  for (const auto& c : LCas) {
    TypeOccurences LMin = KOccurencesSansLimite;
    if (c.AvecMin) LMin[c.ClasseMin] = 2;
    TypesPwdChar LManquants = {tcLet};  // overwritten
    bool LTropCourt = true, LRepetitions = true, LChaines = true;
    const bool r = TCustomCodage::VerifierString(c.Texte, c.Min, c.SansRepetition, c.Obligatoires,
                                                 {u"autre", u"secret"}, LMin, LManquants,
                                                 LTropCourt, LRepetitions, LChaines);
    const std::string n = essai::S(c.Texte);
    EXPECT_EQ(LManquants, c.Manquants) << n;
    EXPECT_EQ(LTropCourt, c.TropCourt) << n;
    EXPECT_EQ(LRepetitions, c.Repetitions) << n;
    EXPECT_EQ(LChaines, c.Chaines) << n;
    EXPECT_EQ(r, c.Manquants.EstVide() && !c.TropCourt && !c.Repetitions && !c.Chaines) << n;
  }
}

}  // namespace
}  // namespace tessaron
