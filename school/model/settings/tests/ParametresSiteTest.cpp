// The multi-site settings: defaults from the places of a day, the stored
// body byte by byte, refused activations, and the checks every set passes.
#include <gtest/gtest.h>

#include "school/model/settings/ParametresSite.h"
#include "school/model/settings/tests/HarnaisParametres.h"

namespace tessaron {

namespace parametres_site_test {

using namespace harnais_parametres;

// Checks how the multi-site defaults follow from the number of places in a day, then how the set
// is stored and what it refuses. A table of day lengths drives the first test, with values changed
// beforehand so that the defaults have something to put back. The second compares the whole body
// with a byte list, then uses that body as the witness that refused values leave no trace.
IPtr<TParametresSite> SiteNeuf() {
  auto s = Nouveau<TParametresSite>(true);
  s->InitialiserValeursParDefaut();
  return s;
}

}  // namespace parametres_site_test

using namespace parametres_site_test;

TEST(ParametresSite, ValeursParDefautSelonLesPlacesDuJour) {
  struct TCas {
    int32_t PlacesParJour;  // -1: InitialiserValeursParDefaut
    std::array<int32_t, 3> Pauses;
    int32_t ParJour;
  };
  // In these cases the second pause is half the places rounded down and the third is the places
  // less one, neither below 1: 10 gives 5 and 9, 3 gives 1 and 2. The changes a day are the places
  // less one, capped at 3, but 0 and 1 place give 3.
  const TCas LCas[] = {
      {10, {1, 5, 9}, 3}, {2, {1, 1, 1}, 1},  {3, {1, 1, 2}, 2},    {1, {1, 1, 1}, 3},
      {0, {1, 1, 1}, 3},  {-1, {1, 1, 1}, 3}, {20, {1, 10, 19}, 3},
  };
  for (const auto& c : LCas) {
    SCOPED_TRACE(c.PlacesParJour);
    auto s = Nouveau<TParametresSite>(true);
    // Moved away from the defaults first, so the checks below fail if applying them skips the
    // activation or a pause.
    s->SetGenreActivation(TypeGenreActivation::SurPauses);
    s->SetActivationPause(TypeGenrePauseSite::gpsPause2, true);
    // The marker -1 has to be tested before the cast, which would turn it into a huge unsigned
    // count.
    if (c.PlacesParJour < 0)
      s->InitialiserValeursParDefaut();
    else
      s->AppliquerParametresParDefaut(static_cast<uint32_t>(c.PlacesParJour));
    EXPECT_EQ(s->GetGenreActivation(), TypeGenreActivation::Aucune);
    for (int32_t k = 0; k < 3; ++k) {
      EXPECT_FALSE(s->GetActivationPause(static_cast<TypeGenrePauseSite>(k)));
      EXPECT_EQ(s->GetPositionPause(static_cast<TypeGenrePauseSite>(k)),
                c.Pauses[static_cast<size_t>(k)])
          << k;
    }
    for (auto r : {TypeGenreRessourceSite::grsProfesseur, TypeGenreRessourceSite::grsEleve}) {
      EXPECT_EQ(s->GetMaxChangements(r), c.ParJour);
      EXPECT_EQ(s->GetMaxChangementsHebdo(r), 3 * c.ParJour);
    }
  }
}

TEST(ParametresSite, CorpsEtValeursRefusees) {
  auto s = SiteNeuf();
  s->AppliquerParametresParDefaut(10);
  s->SetActivationPause(TypeGenrePauseSite::gpsPause3, true);
  // 4 bytes of activation, 3 pause flags, 3 positions (12), then two Integers a day (8) and two a
  // week (8) make 35, the size given to the harness below.
  const std::vector<uint8_t> LAttendu = {
      0x00, 0x00, 0x00, 0x00,                                                  // Aucune
      0x00, 0x00, 0x01,                                                        // pauses open
      0x01, 0x00, 0x00, 0x00, 0x05, 0x00, 0x00, 0x00, 0x09, 0x00, 0x00, 0x00,  // positions
      0x03, 0x00, 0x00, 0x00, 0x03, 0x00, 0x00, 0x00,                          // per day
      0x09, 0x00, 0x00, 0x00, 0x09, 0x00, 0x00, 0x00,                          // per week
  };
  EXPECT_EQ(Corps(*s), LAttendu);

  // An activation after SurPauses, set, replayed or stored: refused.
  TMontage m(SiteNeuf());
  const auto LAvant = Corps(*m.Jeu);
  auto& LSite = static_cast<TParametresSite&>(*m.Jeu);
  EXPECT_THROW(LSite.SetGenreActivation(static_cast<TypeGenreActivation>(3)), ERangeError);
  TypeTableauParametres t{CreerParametreInteger(3, u"AGenreActivation")};
  EXPECT_THROW(m.Jeu->RestaurerParametre(TParametresSite::NoGenreActivation, Dictionnaire(t)),
               ERangeError);
  auto LCorps = LAvant;
  // The first byte is the low byte of the activation Integer, so the stored value becomes 3.
  LCorps[0] = 3;
  EXPECT_THROW(LireCorps(*m.Jeu, LCorps), ERangeError);
  EXPECT_THROW(LSite.GetMaxChangements(static_cast<TypeGenreRessourceSite>(2)), ERangeError);
  // One comparison covers the refusals above: the setter, the replay and the read all left the set
  // as it was.
  EXPECT_EQ(Corps(*m.Jeu), LAvant);

  // The pupils' changes a day set to their value: nothing recorded.
  LSite.SetMaxChangements(TypeGenreRessourceSite::grsEleve, 3);
  EXPECT_TRUE(m.Persistance->Commandes.empty());
  LSite.SetMaxChangements(TypeGenreRessourceSite::grsEleve, 2);
  ASSERT_EQ(m.Persistance->Commandes.size(), 1u);
  const auto d = Dictionnaire(m.Persistance->Commandes[0].Parametres);
  // The pupils are recorded by their ordinal, 1.
  EXPECT_EQ(d.GetInteger(u"AGenreMaxChangements"), 1);
  EXPECT_EQ(d.GetInteger(u"AMaxChangements"), 2);
  EXPECT_TRUE(m.Evenements.empty());
}

TEST(ParametresSite, PasseLeHarnaisDesJeux) {
  VerifierJeu([] { return IPtr<TParametresDecrits>(SiteNeuf()); }, 35);
}

}  // namespace tessaron
