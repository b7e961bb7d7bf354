// The pupil-absence rules: defaults, the retired number, the internship
// rule under the engineering option, and the checks every set passes.
#include <gtest/gtest.h>

#include "school/model/settings/OptionsNebrix.h"
#include "school/model/settings/ParametresAbsenceEleve.h"
#include "school/model/settings/tests/HarnaisParametres.h"

namespace tessaron {

namespace parametres_absence_eleve_test {

using namespace harnais_parametres;

IPtr<TParametresAbsenceEleve> AbsencesNeuves() {
  auto a = Nouveau<TParametresAbsenceEleve>(true);
  a->InitialiserValeursParDefaut();
  return a;
}

}  // namespace parametres_absence_eleve_test

using namespace parametres_absence_eleve_test;

TEST(ParametresAbsenceEleve, CorpsDUneNouvelleBase) {
  // DemiJourneeBruteBulletin .. SaisieAbsOuverteAutorisee, DureeRetardDefaut 5, six Booleans,
  // the thresholds 3 and 4, ReglerAdminAbsDElevesSortis, DureeDAlerteMemoEleve 3.
  const std::vector<uint8_t> LAttendu = {1, 0, 0, 0, 5, 0, 0, 0, 0, 0, 0, 0, 1, 1,
                                         3, 0, 0, 0, 4, 0, 0, 0, 0, 3, 0, 0, 0};
  // Integers take four bytes, low byte first, so a duration of 5 reads 5, 0, 0, 0. The whole body
  // is 27 bytes, the size also given to VerifierJeu below; a new field changes both.
  EXPECT_EQ(Corps(*AbsencesNeuves()), LAttendu);
}

TEST(ParametresAbsenceEleve, NumeroDeuxRejoueSansEffet) {
  TMontage m(AbsencesNeuves());
  const auto LAvant = Corps(*m.Jeu);
  const TypeTableauParametres t{CreerParametreBooleen(false, u"ADemiJourneeBruteBulletin")};
  // Number 2 is still accepted on replay, where it changes no field and records no command. Asking
  // to modify it is refused with ERangeError.
  m.Jeu->RestaurerParametre(2, Dictionnaire(t));
  EXPECT_EQ(Corps(*m.Jeu), LAvant);
  EXPECT_TRUE(m.Persistance->Commandes.empty());
  EXPECT_THROW(m.Jeu->ModifierParametre(2, {}, true), ERangeError);
}

TEST(ParametresAbsenceEleve, AbsencesEnStageSelonLOption) {
  struct TCas {
    bool Option, PriseEnCompte, Attendu;
  };
  // The full truth table: the result is false only when the option is on and the setting is off.
  // With the option off, the setting has no influence.
  const TCas LCas[] = {
      {false, false, true}, {false, true, true}, {true, false, false}, {true, true, true}};
  for (const auto& c : LCas) {
    auto o = OptionsNebrixParDefaut();
    o.EnleveDJOuLEleveEstEnStageDansLeDecompteDesAbsences = c.Option;
    // Must stay alive until PrendreEnCompteAbsencesEnStage is called, since the option is looked
    // up in the process-wide record. It ends with each iteration, so the next case starts from the
    // usual options.
    TOptionsNebrixTemporaires LOptions(o);
    auto a = AbsencesNeuves();
    a->SetPriseEnCompteAbsSaisieDElevesEnStageDansCalculDJ(c.PriseEnCompte);
    EXPECT_EQ(a->PrendreEnCompteAbsencesEnStage(), c.Attendu) << c.Option << c.PriseEnCompte;
  }
}

TEST(ParametresAbsenceEleve, PasseLeHarnaisDesJeux) {
  // Passes a factory rather than one object, so the harness can build new sets itself.
  VerifierJeu([] { return IPtr<TParametresDecrits>(AbsencesNeuves()); }, 27);
}

}  // namespace tessaron
