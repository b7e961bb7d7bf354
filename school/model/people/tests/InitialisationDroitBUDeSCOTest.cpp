// The initial rights of the users base's groups: school-life defaults and the
// start's groups by name and level, the cut of stored rights (short arrays
// included) and the conversions of older school-life sets.
#include <gtest/gtest.h>

#include "school/model/people/DroitsKIV.h"
#include "school/model/people/ImplInitialisationDroitBUDeSCO.h"

namespace tessaron {

namespace initialisation_droit_bu_test {

using E = TypeEnsembleDroitsKIV;

// Both bounds of a range are included, so {58, 58} stands for the single right 58 and {61, 71} for
// eleven rights.
E Ens(std::initializer_list<TypePlageDroits> APlages) {
  return EnsembleDePlages(APlages);
}

// The 6-bit number held by the six rights from APremier (weight 1 first).
unsigned Nombre6(const E& s, unsigned APremier) {
  // A right missing from the set adds nothing, so an empty set gives 0 and the result stays
  // between 0 and 63.
  unsigned r = 0;
  for (unsigned i = 0; i < 6; ++i)
    if (s.test(APremier + i)) r |= 1u << i;
  return r;
}

// GoogleTest builds a new fixture for each TEST_F, so FInit is created afresh and no test sees
// what another did with it.
class InitialisationDroitBUDeSCOTest : public ::testing::Test {
 protected:
  IPtr<TInitialisationDroitBUDeSCO> FInit = Nouveau<TInitialisationDroitBUDeSCO>();

  E VieScolaireInitiale(TypeGenreAutorisation ANiveau, const UString& ANom) {
    TypeDroitsGenreClientMetier d;
    FInit->GetDroitsGroupeInitial(ANiveau, ANom, d);
    // EXPECT rather than ASSERT: the fatal form returns without a value, which does not compile in
    // a method that returns E.
    EXPECT_EQ(d[GCM_VIESCOLAIRE].size(), 32u);
    return OctetsVersEnsemble(d[GCM_VIESCOLAIRE]);
  }
  E VieScolaireDefaut(TypeGenreAutorisation ANiveau) {
    TypeDroitsGenreClientMetier d;
    FInit->GetDroitsParDefaut(ANiveau, d);
    return OctetsVersEnsemble(d[GCM_VIESCOLAIRE]);
  }
};

TEST_F(InitialisationDroitBUDeSCOTest, DefautsParNiveau) {
  const E LModif = Ens({{1, 104}, {106, 118}, {120, 121}, {126, 129}, {140, 191}});
  // Rights 220 to 237 are not all plain switches here: 223 to 228 and 229 to 234 each spell a
  // 6-bit number, checked with Nombre6 below.
  const E LConsult = Ens({{140, 191}, {220, 221}, {225, 225}, {227, 228}, {231, 231}, {233, 237}});
  const struct {
    TypeGenreAutorisation Niveau;
    E VieScolaire;
  } LCas[] = {{GA_Admin, Ens({{1, 255}})},
              {GA_Modif, LModif},
              {GA_ModifRestreinte, LConsult},
              {GA_Consult, LConsult}};
  for (const auto& c : LCas) {
    TypeDroitsGenreClientMetier d;
    FInit->GetDroitsParDefaut(c.Niveau, d);
    EXPECT_EQ(OctetsVersEnsemble(d[GCM_VIESCOLAIRE]), c.VieScolaire) << int(c.Niveau);
    TypeDroitsKIV k;
    InitialiserDroitsKIV(k, c.Niveau);
    // Comparing the stored bytes covers the two sets and the four numbers at once.
    EXPECT_EQ(d[GCM_KIV], EcrireDroitsKIV(k, c.Niveau)) << int(c.Niveau);
  }
  // From 223, the rights present are 225, 227 and 228, of weights 4, 16 and 32, which makes 52.
  // From 229 they are 231, 233 and 234, with the same weights.
  EXPECT_EQ(Nombre6(LConsult, 223), 52u);
  EXPECT_EQ(Nombre6(LConsult, 229), 52u);
  // The defaults are not cut: an adjustment takes GA_Admin down.
  TypeDroitsGenreClientMetier d;
  FInit->GetDroitsParDefaut(GA_Admin, d);
  FInit->AjusterDroits(GA_Admin, d);
  // Of the full set 1 to 255, the adjustment drops 130 to 139 and everything from 192 up.
  EXPECT_EQ(OctetsVersEnsemble(d[GCM_VIESCOLAIRE]), Ens({{1, 129}, {140, 191}}));
}

TEST_F(InitialisationDroitBUDeSCOTest, GroupesInitiauxParNom) {
  // The level counts as well as the name: this group holds 61 to 71 at GA_Modif, but none of these
  // lies in 140 to 191 or 220 to 237, the ranges an adjustment keeps at GA_Consult.
  EXPECT_EQ(VieScolaireInitiale(GA_Consult, u"Conseil de classe"), E());
  EXPECT_EQ(VieScolaireInitiale(GA_Modif, u"Conseil de classe"), Ens({{61, 71}}));
  EXPECT_EQ(VieScolaireInitiale(GA_Consult, u"Surveillants"), Ens({{157, 158}}));
  EXPECT_EQ(VieScolaireInitiale(GA_Admin, u"Infirmier(e)"),
            Ens({{58, 58}, {76, 76}, {140, 140}, {145, 145}, {148, 148}, {164, 164}}));
  EXPECT_EQ(VieScolaireInitiale(GA_ModifRestreinte, u"CPE"),
            Ens({{140, 152}, {154, 161}, {164, 191}, {220, 237}}));
  // Names compared exactly, case included.
  for (auto n : {GA_Admin, GA_Modif, GA_Consult}) {
    // A name that differs only by case matches no group and falls back to the defaults of the
    // level asked for, so the expected set changes with n.
    EXPECT_EQ(VieScolaireInitiale(n, u"cpe"), VieScolaireDefaut(n)) << int(n);
    EXPECT_EQ(VieScolaireInitiale(n, u"Conseil de Classe"), VieScolaireDefaut(n)) << int(n);
  }
}

TEST_F(InitialisationDroitBUDeSCOTest, BlocKIVDesGroupesInitiaux) {
  // The same d serves all the calls below, so each call has to replace the block left by the one
  // before.
  TypeDroitsGenreClientMetier d;
  FInit->GetDroitsGroupeInitial(GA_Modif, u"Modification", d);
  TypeDroitsKIV k;
  LireDroitsKIV(k, GA_Modif, d[GCM_KIV]);
  EXPECT_EQ(d[GCM_KIV].size(), 80u);
  EXPECT_EQ(std::tie(k.Nombre1, k.Nombre2, k.Nombre3, k.Nombre4), std::make_tuple(52, 52, 52, 52));
  EXPECT_TRUE(k.Droits1.test(23) && !k.Droits1.test(22) && !k.Droits1.test(39));
  EXPECT_TRUE(k.Droits2.test(52) && !k.Droits2.test(51));
  // "Consultation" at GA_Consult: its numbers 52 replace the level's 0 and 1.
  FInit->GetDroitsGroupeInitial(GA_Consult, u"Consultation", d);
  LireDroitsKIV(k, GA_Consult, d[GCM_KIV]);
  EXPECT_EQ(std::tie(k.Nombre1, k.Nombre2), std::make_tuple(52, 52));
  EXPECT_TRUE(k.Droits1.test(1) && !k.Droits1.test(2));
  // "Modification" at GA_Consult: its sets cut to the level.
  FInit->GetDroitsGroupeInitial(GA_Consult, u"Modification", d);
  LireDroitsKIV(k, GA_Consult, d[GCM_KIV]);
  EXPECT_TRUE(k.Droits1.test(23) && !k.Droits1.test(30));
  // Any other name: the level's defaults.
  FInit->GetDroitsGroupeInitial(GA_Consult, u"consultation", d);
  TypeDroitsKIV LDefaut;
  InitialiserDroitsKIV(LDefaut, GA_Consult);
  // With the name missed, the first two numbers are again the level's 0 and 1, not the 52 of the
  // group.
  EXPECT_EQ(d[GCM_KIV], EcrireDroitsKIV(LDefaut, GA_Consult));
}

TEST_F(InitialisationDroitBUDeSCOTest, AjusterDesTableauxCourts) {
  // The lengths fall on both sides of the stored sizes: 72 and 80 bytes for the timetable block,
  // 32 for the school-life set. Missing bytes count as rights not held, and extra ones are
  // ignored.
  const struct {
    size_t KIV, VieScolaire;
  } LCas[] = {{0, 0}, {1, 3}, {72, 31}, {73, 32}, {80, 40}, {200, 200}};
  for (const auto& c : LCas) {
    TypeDroitsGenreClientMetier d;
    d[GCM_KIV].assign(c.KIV, 0xFF);
    d[GCM_VIESCOLAIRE].assign(c.VieScolaire, 0xFF);
    FInit->AjusterDroits(GA_Consult, d);
    ASSERT_EQ(d[GCM_KIV].size(), 80u) << c.KIV;
    ASSERT_EQ(d[GCM_VIESCOLAIRE].size(), 32u) << c.VieScolaire;
    const E s = OctetsVersEnsemble(d[GCM_VIESCOLAIRE]);
    E LAttendu;
    // Right n sits in byte n / 8, so 18 bytes reach right 143, 24 reach 191 and 30 reach 239. With
    // 31 bytes all three lines apply; with 3, none does and the set stays empty. The thresholds
    // suit the lengths listed above; a row of 19 to 23, 28 or 29 bytes would need its own
    // expectation.
    if (c.VieScolaire > 17) LAttendu |= Ens({{140, 143}});
    if (c.VieScolaire >= 24) LAttendu |= Ens({{140, 191}});
    if (c.VieScolaire >= 30) LAttendu |= Ens({{220, 237}});
    EXPECT_EQ(s, LAttendu) << c.VieScolaire;
    TypeDroitsKIV k;
    LireDroitsKIV(k, GA_Consult, d[GCM_KIV]);
    // Right 1 is in byte 0, so a single byte is enough to keep it and only the empty block loses
    // it.
    EXPECT_EQ(k.Droits1.test(1), c.KIV > 0) << c.KIV;
  }
}

TEST(ConversionsDroitsSCO, VersionsAnciennes) {
  // The conversions take and return stored bytes; s and e translate, so that the cases can be
  // written as right numbers.
  const auto s = [](std::initializer_list<TypePlageDroits> p) {
    return EnsembleVersOctets(Ens(p));
  };
  const auto e = [](const std::vector<uint8_t>& o) { return OctetsVersEnsemble(o); };
  // Right 37 moves to 177 and, in the next case, 38 takes the number 37. Rights 100 to 103 appear
  // whatever the input holds.
  EXPECT_EQ(e(ConvertirDroitsSCOAvant3010(s({{37, 37}}))), Ens({{100, 103}, {177, 177}}));
  EXPECT_EQ(e(ConvertirDroitsSCOAvant3010(s({{38, 38}}))), Ens({{37, 37}, {100, 103}}));
  EXPECT_EQ(e(ConvertirDroitsSCOAvant3010(
                s({{1, 1}, {73, 75}, {94, 94}, {97, 99}, {140, 140}, {236, 236}}))),
            Ens({{1, 1}, {72, 73}, {100, 103}, {140, 140}, {168, 168}, {178, 178}}));
  EXPECT_EQ(
      e(ConvertirDroitsSCOAvant3020(s({{36, 38}, {88, 90}, {111, 112}, {176, 177}, {235, 235}}))),
      Ens({{36, 37}, {87, 88}, {109, 109}, {176, 178}, {235, 235}}));
  // Rights set from others, and cleared when the source is missing.
  EXPECT_EQ(e(ConvertirDroitsSCOAvant4001(
                s({{8, 8}, {33, 33}, {180, 180}, {105, 105}, {121, 121}, {118, 118}}))),
            Ens({{8, 8}, {33, 33}, {120, 120}, {180, 186}}));
  // Right 191 follows 116: it is added when 116 is there, and a 191 that comes in without 116 is
  // removed.
  EXPECT_EQ(e(ConvertirDroitsSCOAvant4002(s({{116, 116}}))), Ens({{116, 116}, {191, 191}}));
  EXPECT_EQ(e(ConvertirDroitsSCOAvant4002(s({{191, 191}}))), E());
  // Short input: zero past its end; always 32 bytes out.
  EXPECT_EQ(ConvertirDroitsSCOAvant4002(std::vector<uint8_t>{0x02}), s({{1, 1}}));
  // Even an empty array gains 100 to 103, since this conversion grants them without looking at any
  // older right.
  EXPECT_EQ(ConvertirDroitsSCOAvant3010({}), s({{100, 103}}));
}

}  // namespace initialisation_droit_bu_test

}  // namespace tessaron
