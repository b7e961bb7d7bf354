// The meeting settings: default legends, the keys of a changed legend, and
// the checks every set passes.
#include <gtest/gtest.h>

#include "school/model/settings/ParametresRencontres.h"
#include "school/model/settings/tests/HarnaisParametres.h"

namespace tessaron {

namespace parametres_rencontres_test {

using namespace harnais_parametres;

// Builds a meeting set with its default values and compares it with expected texts, with the bytes
// of its stored body, and with the command a change records. The tests start from a fresh set each
// time, so none depends on another. The length of the body is computed from the legends
// themselves, so the shared harness check follows a change of wording.
IPtr<TParametresRencontres> RencontresNeuves() {
  auto r = Nouveau<TParametresRencontres>(true);
  r->InitialiserValeursParDefaut();
  return r;
}

// Two bytes for the Booleans, then for each wish two texts, each a 4-byte length followed by its
// UTF-8 bytes. Accents count for two bytes, so the size is taken after conversion.
size_t LongueurCorpsRencontres(const TParametresRencontres& r) {
  size_t n = 2;
  for (int32_t k = 0; k < CNombreVoeuxRencontre; ++k) {
    n += 4 + VersUtf8(r.GetLegendesParent(static_cast<TypeVoeuRencontre>(k))).size();
    n += 4 + VersUtf8(r.GetLegendesProf(static_cast<TypeVoeuRencontre>(k))).size();
  }
  return n;
}

}  // namespace parametres_rencontres_test

using namespace parametres_rencontres_test;

TEST(ParametresRencontres, LegendesParDefaut) {
  auto r = RencontresNeuves();
  EXPECT_FALSE(r->GetAutoriserPasDeRencontreParent());
  EXPECT_FALSE(r->GetAutoriserPasDeRencontreProf());
  EXPECT_EQ(r->GetLegendesParent(TypeVoeuRencontre::Facultatif),
            u"La rencontre aura lieu uniquement si le professeur le souhaite");
  EXPECT_EQ(r->GetLegendesProf(TypeVoeuRencontre::Facultatif),
            u"La rencontre aura lieu uniquement si le responsable le souhaite");
  for (auto v : {TypeVoeuRencontre::Souhaite, TypeVoeuRencontre::Indispensable,
                 TypeVoeuRencontre::PasRencontre})
    EXPECT_EQ(r->GetLegendesParent(v), r->GetLegendesProf(v));
  EXPECT_EQ(r->GetLegendesProf(TypeVoeuRencontre::Indispensable),
            u"La rencontre aura lieu en priorité");
  EXPECT_EQ(r->GetLegendesProf(TypeVoeuRencontre::PasRencontre), u"La rencontre n'aura pas lieu");
  // The body: two Booleans, then the parent legends before the teacher ones.
  const auto LCorps = Corps(*r);
  // Stops the test here if the body is too short, since the lines below index into it.
  ASSERT_GT(LCorps.size(), 10u);
  EXPECT_EQ(LCorps[0], 0);
  EXPECT_EQ(LCorps[1], 0);
  // The first legend starts at byte 6: two Booleans, then the four bytes of its length.
  const auto LPremiere = VersUtf8(r->GetLegendesParent(TypeVoeuRencontre::Facultatif));
  EXPECT_EQ(std::string(LCorps.begin() + 6,
                        LCorps.begin() + 6 + static_cast<std::ptrdiff_t>(LPremiere.size())),
            LPremiere);
}

TEST(ParametresRencontres, LegendeProfesseurEnregistree) {
  TMontage m(RencontresNeuves());
  auto& r = static_cast<TParametresRencontres&>(*m.Jeu);
  r.SetLegendesProf(TypeVoeuRencontre::Indispensable, u"Priorité absolue");
  ASSERT_EQ(m.Persistance->Commandes.size(), 1u);
  const auto& c = m.Persistance->Commandes[0];
  EXPECT_EQ(c.Numero, TParametresRencontres::NoLegendesProf);
  const auto d = Dictionnaire(c.Parametres);
  // The wish is recorded as its ordinal, 2 for Indispensable, beside the new text.
  EXPECT_EQ(d.GetInteger(u"AVoeuRencontreLegendesProf"), 2);
  EXPECT_EQ(d.GetString(u"ALegendesProf"), u"Priorité absolue");
  EXPECT_TRUE(m.Evenements.empty());
  // Four wishes have ordinals 0 to 3, so 4 is the first value refused.
  EXPECT_THROW(r.GetLegendesParent(static_cast<TypeVoeuRencontre>(4)), ERangeError);
}

TEST(ParametresRencontres, PasseLeHarnaisDesJeux) {
  VerifierJeu([] { return IPtr<TParametresDecrits>(RencontresNeuves()); },
              LongueurCorpsRencontres(*RencontresNeuves()));
}

}  // namespace tessaron
