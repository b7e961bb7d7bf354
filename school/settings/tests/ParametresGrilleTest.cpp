// The weekly grid's parameters' service on a small base: the refusals of
// an index outside its range and of an impossible grid (nothing written),
// the serving periods fitted into the lunch break, the continuous day, the
// first day of the week moving the year's end, and the notifications.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "invocation/InvocateurMultipleCS.h"
#include "school/interfaces/settings/NotifSco_Grille.h"
#include "school/interfaces/settings/ServiceSco_ParametresGrille.h"
#include "school/model/settings/ParametresAnnee.h"
#include "school/model/settings/ParametresConfiguration.h"
#include "school/model/settings/ParametresGrille.h"
#include "school/settings/ServicesParametres.h"
#include "school/settings/tests/CoursEssai.h"
#include "school/settings/tests/TransactionsEcoleEssai.h"
#include "school/structure/tests/EcoleEssai.h"

namespace tessaron {
namespace essai_parametres_grille {

using essai_parametres::TCoursEssai;
using essai_parametres::TTransactionsEcoleEssai;
using essai_structure::InscrireDouble;
using essai_structure::TEcoleEssai;

// Checks the grid's service by calling it and then reading the grid, year and configuration
// records of the same school. SetUp registers the services, gives the grid known dimensions
// through the model, and last subscribes a listener that counts the two kinds of notification. The
// tests compare the stored values and those counts, so a refusal must both raise its message and
// leave the grid and the counters alone. Values set straight on the model skip the service's
// checks, which lets a test start from a state the service would refuse.
class TEcouteGrille : public TObjetInterfacable, public virtual INotifieurCSGrille {
 public:
  TS_CLASSE(TEcouteGrille, TObjetInterfacable)
  TS_INTERFACES(INotifieurCSGrille)
  TEcouteGrille() : TObjetInterfacable(true) {}
  void ApresChangementDefinitionGrille() override { ++Definition; }
  void ApresChangementPlaceDemiJourneeAbsence() override { ++DemiJournee; }
  int Definition = 0;
  int DemiJournee = 0;
};

// Monday 1 September 2025.
constexpr double KLundi = 45901;

// A grid of 2 places of 30 minutes per sequence, 10 sequences a day.
class GrilleEssai : public ::testing::Test {
 protected:
  void SetUp() override {
    InscrireDouble<IServiceCours, TCoursEssai>(&E.Proxies, &*E.Base, &E.Journal);
    CreerServicesParametres(&E.Proxies, nullptr, &*E.Base);
    G()->SetPlacesParSequence(2);
    G()->SetSequencesParJour(10);
    // Durations are fractions of a day: 1/24 is one hour, so a place lasts 30 minutes. With 2
    // places in each of 10 sequences the day has 20 places, the figure behind the limits tested
    // below.
    G()->SetDureeSequence(TypeDuree(1.0 / 24.0));
    G()->SetPremierJourSemaine(2);
    E.Base->GestionnaireInvocateurs()->GetInvocateurMultipleType<INotifieurCSGrille>()->Abonner(
        IPtr<INotifieurCSGrille>(Ecoute.get()));
  }
  TParametresGrille* G() { return E.Base->ParametresGrille(); }
  IPtr<IServiceParametresGrille> Service() { return E.Service<IServiceParametresGrille>(); }
  // Turns the outcome of a call into text, so that a call that wrongly succeeds gives "(rien)" and
  // fails the comparison with its case named, while the remaining cases still run.
  std::string Message(const std::function<void()>& AAppel) {
    try {
      AAppel();
    } catch (const Exception& e) {
      return VersUtf8(e.Message());
    }
    return "(rien)";
  }

  TEcoleEssai E;
  // Built from E, so it must be declared after it: members are constructed in declaration order
  // and destroyed in reverse.
  TTransactionsEcoleEssai T{E};
  IPtr<TEcouteGrille> Ecoute = Nouveau<TEcouteGrille>();
};

TEST_F(GrilleEssai, IndicesHorsLimitesEtGrilleImpossibleRefuses) {
  // A valid break, 8 to 10, is stored first; the inverted cases pass 10 and 8, so a partial write
  // would be visible at the end.
  G()->SetDebutDemiPension(8);
  G()->SetFinDemiPension(10);
  const auto s = [&] { return Service(); };
  // Each index sits just outside its range: services run from 0 to 3, days from 0 to 6, and the
  // first day of the week from 1 to 7. The break from 18 to 21 is in the right order but ends past
  // the day's 20 places.
  const std::pair<const char*, std::function<void()>> LCas[] = {
      {"service 4 actif", [&] { s()->ModifierDemiPensionServiceActif(4, true); }},
      {"services inactifs depuis 4", [&] { s()->MettreDemiPensionServicesInactifFrom(4); }},
      {"effectif du service 4", [&] { s()->ModifierDemiPensionServiceEffectif(4, 3); }},
      {"bornes du service 4", [&] { s()->ModifierDemiPensionServiceDebutFin(4, 8, 9); }},
      {"jour 7 de demi-pension", [&] { s()->ModifierJoursConcernesDemiPension(7, true); }},
      {"demi-journée libre du jour 7",
       [&] { s()->ModifierJoursLibres(TypeDemiJournee::Matin, 7, true); }},
      {"journée libre 7", [&] { s()->ModifierJoursLibresDeLaJournee(7, true); }},
      {"premier jour 0",
       [&] { s()->ModifierPremierJourSemaineAvecVerificationAnneeSansModifTouteBase(0); }},
      {"premier jour 8",
       [&] { s()->ModifierPremierJourSemaineAvecVerificationAnneeSansModifTouteBase(8); }},
      {"aucune place par séquence", [&] { s()->ModifierPlacesParSequence(0); }},
      {"aucune séquence", [&] { s()->ModifierSequencesParJour(0); }},
      {"séquence de durée nulle", [&] { s()->ModifierDureeSequence(TypeDuree(0)); }},
      {"demi-pension inversée", [&] { s()->ModifierDemiPensionDebutFin(10, 8); }},
      {"demi-pension hors de la journée", [&] { s()->ModifierDemiPensionDebutFin(18, 21); }},
      {"demi-pension inversée, services",
       [&] { s()->ModifierDemiPensionDebutFinEtMAJServicesDPInactif(10, 8); }},
  };
  for (const auto& [LNom, LAppel] : LCas) {
    SCOPED_TRACE(LNom);
    EXPECT_EQ(Message(LAppel), "Modification impossible");
  }
  // The cases share one grid, so these checks after the loop cover them together.
  EXPECT_EQ(G()->GetPlacesParSequence(), 2u);
  EXPECT_EQ(G()->GetSequencesParJour(), 10u);
  EXPECT_EQ(G()->GetPremierJourSemaine(), 2u);
  EXPECT_EQ(G()->GetDebutDemiPension(), 8u);
  EXPECT_EQ(G()->GetFinDemiPension(), 10u);
  EXPECT_EQ(Ecoute->Definition, 0);
}

TEST_F(GrilleEssai, ServicesDesactivesAPartirDUnRang) {
  for (int32_t i = 0; i < 4; ++i) G()->SetServiceDemiPensionActif(i, true);
  // The rank given is included: 2 switches off services 2 and 3 and keeps 0 and 1.
  Service()->MettreDemiPensionServicesInactifFrom(2);
  EXPECT_TRUE(G()->GetServiceDemiPensionActif(0));
  EXPECT_TRUE(G()->GetServiceDemiPensionActif(1));
  EXPECT_FALSE(G()->GetServiceDemiPensionActif(2));
  EXPECT_FALSE(G()->GetServiceDemiPensionActif(3));
}

TEST_F(GrilleEssai, ServicesRamenesDansLaDemiPension) {
  struct TCas {
    const char* Nom;
    // B and E are the new break, s and e the service's period beforehand, Debut and Fin the period
    // expected. A period outside the break becomes one place at the nearer end: with a break from
    // 8 to 12, 2 to 4 becomes 8 to 9 and 13 to 15 becomes 11 to 12. An empty period, 5 to 5, is
    // treated likewise. When the break starts and ends at 8, both bounds are 8, as the start may
    // not fall before the break.
    uint32_t B, E, s, e, Debut, Fin;
  } const LCas[] = {
      {"début égal à la fin", 8, 12, 5, 5, 8, 9},
      {"avant la pause", 8, 12, 2, 4, 8, 9},
      {"après la pause", 8, 12, 13, 15, 11, 12},
      {"pause d'une place, service après", 8, 8, 9, 10, 8, 8},
      {"dans la pause", 8, 12, 9, 11, 9, 11},
  };
  for (const TCas& c : LCas) {
    SCOPED_TRACE(c.Nom);
    // The periods are fitted only while the half-board is off, so it is switched off before the
    // call.
    G()->SetActivationDemiPension(false);
    G()->SetDebutServiceDemiPension(0, c.s);
    G()->SetFinServiceDemiPension(0, c.e);
    Service()->ModifierDemiPensionDebutFinEtMAJServicesDPInactif(c.B, c.E);
    EXPECT_EQ(G()->GetDebutServiceDemiPension(0), c.Debut);
    EXPECT_EQ(G()->GetFinServiceDemiPension(0), c.Fin);
  }
  // Activated, the periods stay as they are.
  G()->SetActivationDemiPension(true);
  // From 2 to 3 lies before the break and would be moved to 8 if the half-board were off, so an
  // unchanged start shows that the activation is respected.
  G()->SetDebutServiceDemiPension(0, 2);
  G()->SetFinServiceDemiPension(0, 3);
  Service()->ModifierDemiPensionDebutFinEtMAJServicesDPInactif(8, 12);
  EXPECT_EQ(G()->GetDebutServiceDemiPension(0), 2u);
}

TEST_F(GrilleEssai, JourneeContinueEtRetour) {
  Service()->ModifierJourneeContinue(true, false, false);
  // A continuous day has no break: both bounds go to the end of the day, place 20 here, which
  // leaves an empty interval.
  EXPECT_EQ(G()->GetDebutDemiPension(), G()->GetPlacesParJour());
  EXPECT_EQ(G()->GetFinDemiPension(), G()->GetPlacesParJour());
  EXPECT_EQ(Ecoute->Definition, 1);
  // Places of 30 minutes: the break starts after 4 hours, one sequence long.
  Service()->ModifierJourneeContinue(false, false, false);
  // Four hours at 30 minutes a place make 8, and a sequence adds 2 places, hence 10.
  EXPECT_EQ(G()->GetDebutDemiPension(), 8u);
  EXPECT_EQ(G()->GetFinDemiPension(), 10u);
  for (int32_t i = 0; i < 4; ++i) {
    // The four services restart with the break's first place, 8 to 9, and switched off.
    EXPECT_EQ(G()->GetDebutServiceDemiPension(i), 8u);
    EXPECT_EQ(G()->GetFinServiceDemiPension(i), 9u);
    EXPECT_FALSE(G()->GetServiceDemiPensionActif(i));
  }
  EXPECT_EQ(Ecoute->Definition, 2);
}

TEST_F(GrilleEssai, JourneeContinueLibereLesDemiJourneesOuvrees) {
  // All 14 half-days start free, so any that is no longer free afterwards was changed by the call.
  for (int32_t d = 0; d < 7; ++d)
    for (int32_t h = 0; h < 2; ++h) G()->SetJoursLibres(h, d, true);
  Service()->ModifierJourneeContinue(true, false, true);
  // The free half-days are compared with the number of worked days, not with which days are
  // worked. With five worked days, ranks 0 to 4 would no longer be free and ranks 5 and 6 would
  // stay so.
  uint32_t LOuvres = 0;
  for (int32_t d = 0; d < 7; ++d) LOuvres += G()->GetJoursOuvres(d) ? 1 : 0;
  for (uint32_t r = 0; r < 7; ++r) {
    SCOPED_TRACE(r);
    EXPECT_EQ(G()->GetJoursLibres(0, int32_t(r)), r >= LOuvres);
    EXPECT_EQ(G()->GetJoursLibres(1, int32_t(r)), r >= LOuvres);
  }
}

// A zero place duration would divide by zero: refused, the day not changed.
TEST_F(GrilleEssai, SansDureeDePlaceLaJourneeNeChangePas) {
  // The day starts continuous because it is the return to a day with a break that needs the place
  // duration to find where the break starts. The zero is set on the model, since the service
  // refuses it.
  G()->SetJourneeContinue(true);
  G()->SetDureeSequence(TypeDuree(0));
  EXPECT_EQ(Message([&] { Service()->ModifierJourneeContinue(false, false, false); }),
            "Modification impossible");
  // Still continuous: the refusal came before the flag was written.
  EXPECT_TRUE(G()->GetJourneeContinue());
  EXPECT_EQ(Ecoute->Definition, 0);
}

TEST_F(GrilleEssai, PremierJourDeLaSemaineEtFinDeLAnnee) {
  TParametresAnnee* a = E.Base->ParametresAnnee();
  // A year from Wednesday 3 September 2025 to 31 August 2026, weeks from
  // Tuesday: 364 days from the Monday before its start.
  G()->SetPremierJourSemaine(3);
  a->SetPremiereDate(TDateTime(KLundi + 2));
  a->SetDerniereDate(TDateTime(KLundi + 364));
  // Makes sure the model kept this date as given; otherwise the shortening checked below could
  // come from the setter rather than from the service.
  ASSERT_EQ(a->GetDerniereDate().Valeur, KLundi + 364);
  E.Base->ParametresConfiguration()->SetDateEffetMinimum(TDateTime(-2));
  // The year may cover 52 weeks, 364 days, counted from the start of its first week. With weeks
  // from Tuesday that start is KLundi + 1 and the last date fits; from Monday it is KLundi, so the
  // last date allowed becomes KLundi + 363.
  Service()->ModifierPremierJourSemaineAvecVerificationAnneeSansModifTouteBase(2);
  EXPECT_EQ(G()->GetPremierJourSemaine(), 2u);
  EXPECT_EQ(a->GetPremiereDate().Valeur, KLundi + 2);
  // The Monday before the first date, plus 363 days: a Sunday.
  EXPECT_EQ(a->GetDerniereDate().Valeur, KLundi + 363);
  // The value -2 is kept as it is, not brought back to a first day of the week like the date in
  // the next test.
  EXPECT_EQ(E.Base->ParametresConfiguration()->GetDateEffetMinimum().Valeur, -2);
}

TEST_F(GrilleEssai, DateDEffetMinimumRameneeAuPremierJour) {
  TParametresAnnee* a = E.Base->ParametresAnnee();
  a->SetPremiereDate(TDateTime(KLundi));
  a->SetDerniereDate(TDateTime(KLundi + 300));
  // A Thursday of week 3: back to the Sunday before it.
  E.Base->ParametresConfiguration()->SetDateEffetMinimum(TDateTime(KLundi + 17));
  // Day 1 is Sunday. The week holding KLundi + 17 then starts at KLundi + 13, which becomes the
  // new date of effect. The year now counts from KLundi - 1, and its end at KLundi + 300 is still
  // within the limit, so it does not move.
  Service()->ModifierPremierJourSemaineAvecVerificationAnneeSansModifTouteBase(1);
  EXPECT_EQ(E.Base->ParametresConfiguration()->GetDateEffetMinimum().Valeur, KLundi + 13);
  EXPECT_EQ(a->GetDerniereDate().Valeur, KLundi + 300);
}

TEST_F(GrilleEssai, NotificationsSeulementSurChangement) {
  // The current value is read rather than assumed, so the first call is a true non-change whatever
  // the default is.
  const uint32_t p = G()->GetPlaceDemiJourneeAbsence();
  Service()->ModifierPlaceDemiJourneeAbsence(p);
  EXPECT_EQ(Ecoute->DemiJournee, 0);
  Service()->ModifierPlaceDemiJourneeAbsence(p + 1);
  EXPECT_EQ(Ecoute->DemiJournee, 1);
  const bool h = G()->GetAvecHeuresPleinesApresMidi();
  Service()->ModifierAvecHeuresPleinesApresMidi(h);
  // Still zero after the half-day place has moved: that change raises its own notification and not
  // the one for the grid's definition.
  EXPECT_EQ(Ecoute->Definition, 0);
  Service()->ModifierAvecHeuresPleinesApresMidi(!h);
  EXPECT_EQ(Ecoute->Definition, 1);
}

}  // namespace essai_parametres_grille
}  // namespace tessaron
