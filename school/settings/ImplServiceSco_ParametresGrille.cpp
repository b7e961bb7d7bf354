// The weekly grid's parameters' service: rows of the parameter frame, the
// lunch break's serving periods kept within it, the continuous day, the
// first day of the week. Every index and every value that would make the
// grid impossible is checked before anything is written; the grid
// notifications go out once the change is for good.
#include <cmath>
#include <vector>

#include "database/ActionsApresValidation.h"
#include "database/PorteeTransaction.h"
#include "database/Ressources.h"
#include "database/ServiceBaseXi.h"
#include "foundation/noyau/ChainesRessources.h"
#include "invocation/InvocateurMultipleCS.h"
#include "school/base/BaseXiSco.h"
#include "school/interfaces/core/ExceptionsServices.h"
#include "school/interfaces/settings/NotifSco_Grille.h"
#include "school/interfaces/settings/ServiceSco_ParametresAnnee.h"
#include "school/interfaces/settings/ServiceSco_ParametresConfiguration.h"
#include "school/interfaces/settings/ServiceSco_ParametresGrille.h"
#include "school/model/settings/ParametresAnnee.h"
#include "school/model/settings/ParametresConfiguration.h"
#include "school/model/settings/ParametresGrille.h"
#include "school/settings/DeplacementAnnee.h"
#include "school/settings/ServicesParametres.h"

namespace tessaron {

namespace parametres_grille {

using I = IServiceParametresGrille;
using J = IParametresGrilleRW;
using R = TReglagesParametres<I, J>;

constexpr uint32_t KServicesDemiPension = 4;
// Serves two numberings: day indexes run from 0 to 6 (ControlerJour refuses 7), while the first
// day of the week runs from 1 to 7 (ModifierPremierJourSemaine accepts 7).
constexpr uint32_t KJoursSemaine = 7;

[[noreturn]] void Refuser() {
  throw EOperationNonApplicable(Charger(RS_BaseModificationImpossible));
}

// The index is unsigned, so one upper bound is enough: 0 to 3 pass, and the callers' casts to
// int32_t then lose nothing.
void ControlerService(uint32_t AService) {
  if (AService >= KServicesDemiPension) Refuser();
}
void ControlerJour(uint32_t AJour) {
  if (AJour >= KJoursSemaine) Refuser();
}
// A lunch break within the day, its start not after its end.
void ControlerDemiPension(const J& j, uint32_t ADebut, uint32_t AFin) {
  // Equal bounds are accepted and mean an empty break. The end may equal the number of places, as
  // it is the first place after the break: with 10 places, 8 to 10 and 10 to 10 pass, 10 to 11 is
  // refused.
  if (ADebut > AFin || AFin > j.GetPlacesParJour()) Refuser();
}

// The grid's definition changed: the clients redraw it after the commit.
void AnnoncerDefinition(TBaseXiSco* B) {
  // The lambda keeps only the base's pointer and looks the notifier up when it runs, so the base
  // must still exist at that moment.
  AjouterActionApresValidation(B, [B] {
    B->GestionnaireInvocateurs()
        ->GetInvocateurMultipleType<INotifieurCSGrille>()
        ->GetInvocateur()
        ->ApresChangementDefinitionGrille();
  });
}

void ModifierJoursLibres(TBaseXiSco* B, J& j, TypeDemiJournee ADemiJour, uint32_t AJour,
                         bool AValeur) {
  ControlerJour(AJour);
  // Compared before the write, since afterwards the two would be equal. The write itself is
  // unconditional; only the announcement depends on the change.
  const bool LChange = j.GetJoursLibres(static_cast<int32_t>(ADemiJour), int32_t(AJour)) != AValeur;
  j.SetJoursLibres(static_cast<int32_t>(ADemiJour), int32_t(AJour), AValeur);
  if (LChange) AnnoncerDefinition(B);
}

void ModifierJoursLibresDeLaJournee(TBaseXiSco* B, J& j, uint32_t AJour, bool AValeur) {
  ControlerJour(AJour);
  TPorteeTransaction t(B, 0, TypeRepliTransaction::Tables);
  // Each half-day goes through ModifierJoursLibres only if it differs, so a day already at the
  // value writes and announces nothing.
  for (TypeDemiJournee d : {TypeDemiJournee::Matin, TypeDemiJournee::ApresMidi})
    if (j.GetJoursLibres(static_cast<int32_t>(d), int32_t(AJour)) != AValeur)
      ModifierJoursLibres(B, j, d, AJour, AValeur);
  t.Valider();
}

void ModifierDemiPensionDebutFin(TBaseXiSco* B, J& j, uint32_t ADebut, uint32_t AFin) {
  ControlerDemiPension(j, ADebut, AFin);
  const bool LChange = ADebut != j.GetDebutDemiPension() || AFin != j.GetFinDemiPension();
  j.SetDebutDemiPension(ADebut);
  j.SetFinDemiPension(AFin);
  if (LChange) AnnoncerDefinition(B);
}

// Each serving period brought within the lunch break (unsigned, the break
// checked not inverted), unless the break's activation is on.
void AjusterServicesALaDemiPension(TBaseXiSco* B, J& j) {
  if (j.GetActivationDemiPension()) return;
  TPorteeTransaction t(B, 0, TypeRepliTransaction::Tables);
  const uint32_t Bd = j.GetDebutDemiPension(), E = j.GetFinDemiPension();
  // Length given to a period that falls outside the break: one place, or none when the break is
  // empty.
  const uint32_t d = Bd != E ? 1 : 0;
  for (int32_t i = 0; i < int32_t(KServicesDemiPension); ++i) {
    uint32_t s = j.GetDebutServiceDemiPension(i), e = j.GetFinServiceDemiPension(i);
    // An empty period is first given the break's first place; in an empty break the clamps below
    // bring it back to empty. With a break of 8 to 8, a period of 0 to 0 becomes 8 to 9, then 8 to
    // 8.
    if (s == e) {
      s = Bd;
      e = Bd + 1;
    }
    // For a break of 8 to 12, a period of 6 to 14 becomes 8 to 12, 2 to 5 becomes 8 to 9, and 14
    // to 16 becomes 11 to 12: a period wholly outside keeps one place at the nearer edge.
    if (s < Bd) s = Bd;
    if (e <= Bd) e = Bd + d;
    // The subtraction is unsigned, hence the test of E against d before it.
    if (s >= E) s = E >= d ? E - d : 0;
    if (e > E) e = E;
    if (s != j.GetDebutServiceDemiPension(i) || e != j.GetFinServiceDemiPension(i)) {
      j.SetDebutServiceDemiPension(i, s);
      j.SetFinServiceDemiPension(i, e);
    }
  }
  t.Valider();
}

// The places of 4 hours, a sixth of a day, at most the day less a sequence.
uint32_t DebutDemiPensionParDefaut(const J& j) {
  // The place's duration is a fraction of a day: an hour is 1/24, and (1/6) / (1/24) gives a break
  // starting at place 4.
  const double LPlace = static_cast<double>(j.GetDureePlace());
  // The negated comparison refuses a NaN along with zero and negative durations; the second test
  // keeps the unsigned subtraction below from wrapping.
  if (!(LPlace > 0) || j.GetPlacesParSequence() > j.GetPlacesParJour()) Refuser();
  uint32_t b = static_cast<uint32_t>(std::ceil((1.0 / 6.0) / LPlace));
  // When four hours cover the whole day, the break takes the last sequence: a day of 4 one-hour
  // places with sequences of 2 starts it at 2, and it ends at 4.
  if (b >= j.GetPlacesParJour()) b = j.GetPlacesParJour() - j.GetPlacesParSequence();
  return b;
}

void ReinitialiserDemiPension(J& j, bool AJourneeContinue) {
  // A continuous day puts an empty break at the end of the day: with 10 places, start and end are
  // both 10. The other case can refuse, and does so before any write here.
  const uint32_t b = AJourneeContinue ? j.GetPlacesParJour() : DebutDemiPensionParDefaut(j);
  j.SetDebutDemiPension(b);
  j.SetFinDemiPension(AJourneeContinue ? b : b + j.GetPlacesParSequence());
  // Switching the activation off also matters to AjusterServicesALaDemiPension, which returns at
  // once while it is on.
  j.SetActivationDemiPension(false);
  j.SetActivationRepartitionDemiPension(false);
  for (int32_t i = 0; i < int32_t(KServicesDemiPension); ++i) {
    j.SetDebutServiceDemiPension(i, b);
    j.SetFinServiceDemiPension(i, b + 1);
    j.SetEffectifServiceDemiPension(i, 0);
    j.SetServiceDemiPensionActif(i, false);
  }
}

void ModifierJourneeContinue(TBaseXiSco* B, J& j, bool AValeur, bool AActualiserServicesDP,
                             bool AInitJoursLibres) {
  TPorteeTransaction t(B, 0, TypeRepliTransaction::Tables);
  // Kept from before the write: the reset depends on a real change, so setting the same value
  // again does not put the break back to its default.
  const bool LAncienne = j.GetJourneeContinue();
  // Checked before the first write: nothing is left of a refused change.
  if (AValeur != LAncienne && !AValeur) DebutDemiPensionParDefaut(j);
  j.SetJourneeContinue(AValeur);
  if (AValeur != LAncienne) ReinitialiserDemiPension(j, AValeur);
  bool LAnnoncer = AValeur != LAncienne;
  if (AActualiserServicesDP) {
    // Runs after the reset so that it works on the new break. On turning to a continuous day of 10
    // places, the reset periods of 10 to 11 become 10 to 10.
    AjusterServicesALaDemiPension(B, j);
    LAnnoncer = true;
  }
  if (AInitJoursLibres && j.GetJourneeContinue()) {
    // Rank among the open days, not the weekday: if days 0, 1 and 3 are open, ranks 0, 1 and 2 are
    // cleared. It stays below 7, so ControlerJour never refuses here.
    uint32_t LRang = 0;
    for (int32_t d = 0; d < int32_t(KJoursSemaine); ++d)
      if (j.GetJoursOuvres(d)) ModifierJoursLibresDeLaJournee(B, j, LRang++, false);
    LAnnoncer = true;
  }
  if (LAnnoncer) AnnoncerDefinition(B);
  t.Valider();
}

// Week 1 starts on the new first weekday: the year is brought within 52 of
// its weeks, without carrying the base over, and the minimum date of
// effect back to that weekday.
void ModifierPremierJourSemaine(TBaseXiSco* B, J& j, uint32_t AValeur) {
  if (AValeur < 1 || AValeur > KJoursSemaine) Refuser();
  TParametresAnnee* a = B->ParametresAnnee();
  const TDateTime W = DebutSemaineDe(a->GetPremiereDate(), AValeur);
  // 52 weeks are 364 days, the last being W + 363. With W at 1000, a last date of 1364 is brought
  // back to 1363, and one of 1363 is left alone.
  if (W.Valeur + 364 <= a->GetDerniereDate().Valeur) {
    std::vector<TypePartiesAvecDatesDEleve> LIgnores;
    ServiceRequis<IServiceParametresAnnee>(B)->AffecterPremiereDateEtDerniere(
        a->GetPremiereDate(), TDateTime(W.Valeur + 363), false, true, false, true, LIgnores);
  }
  j.SetPremierJourSemaine(AValeur);
  const double d = B->ParametresConfiguration()->GetDateEffetMinimum().Valeur;
  // These three values are not treated as dates; moving them to the start of a week could turn
  // them into other numbers.
  if (d == -1 || d == -2 || d == -3) return;
  double LNouvelle = DebutSemaineDe(TDateTime(d), AValeur).Valeur;
  // A minimum date falling before week 1 is replaced by -1, one of the values left untouched
  // above.
  if (LNouvelle < W.Valeur) LNouvelle = -1;
  ServiceRequis<IServiceParametresConfiguration>(B)->ModifierDateEffetMinimum(TDateTime(LNouvelle));
}

const TDeclarationServiceParametres& Declaration() {
  static const TDeclarationServiceParametres d{
      u"TServiceParametresGrille",
      I::IID,
      &JeuParametres<J, &TBaseXiSco::ParametresGrille>,
      {
          Avant(R::Reglage(u"ModifierPlacesParSequence", &I::ModifierPlacesParSequence,
                           &J::SetPlacesParSequence),
                [](TAppelParametres& a) {
                  // ReinitialiserDemiPension adds this number to the break's start to find its
                  // end, so zero would leave an empty break.
                  if (a.Argument<uint32_t>(0) == 0) Refuser();
                }),
          Avant(R::Reglage(u"ModifierSequencesParJour", &I::ModifierSequencesParJour,
                           &J::SetSequencesParJour),
                [](TAppelParametres& a) {
                  if (a.Argument<uint32_t>(0) == 0) Refuser();
                }),
          Avant(
              R::Reglage(u"ModifierDureeSequence", &I::ModifierDureeSequence, &J::SetDureeSequence),
              [](TAppelParametres& a) {
                if (!(static_cast<double>(a.Argument<TypeDuree>(0)) > 0)) Refuser();
              }),
          R::Code(u"ModifierPremierJourSemaineAvecVerificationAnneeSansModifTouteBase",
                  &I::ModifierPremierJourSemaineAvecVerificationAnneeSansModifTouteBase,
                  [](TAppelParametres& a, J& j, uint32_t v) {
                    ModifierPremierJourSemaine(a.Base, j, v);
                  }),
          R::Code(u"ModifierJoursConcernesDemiPension", &I::ModifierJoursConcernesDemiPension,
                  [](TAppelParametres&, J& j, uint32_t AJour, bool v) {
                    ControlerJour(AJour);
                    j.SetJoursConcernesDemiPension(int32_t(AJour), v);
                  }),
          R::Code(u"ModifierDemiPensionServiceActif", &I::ModifierDemiPensionServiceActif,
                  [](TAppelParametres&, J& j, uint32_t s, bool v) {
                    ControlerService(s);
                    j.SetServiceDemiPensionActif(int32_t(s), v);
                  }),
          R::Code(u"MettreDemiPensionServicesInactifFrom", &I::MettreDemiPensionServicesInactifFrom,
                  [](TAppelParametres&, J& j, uint32_t s) {
                    ControlerService(s);
                    // Goes from the given period to the last: from 2, periods 2 and 3 are switched
                    // off while 0 and 1 keep their state.
                    for (uint32_t i = s; i < KServicesDemiPension; ++i)
                      j.SetServiceDemiPensionActif(int32_t(i), false);
                  }),
          R::Code(u"ModifierDemiPensionServiceEffectif", &I::ModifierDemiPensionServiceEffectif,
                  [](TAppelParametres&, J& j, uint32_t s, uint32_t v) {
                    ControlerService(s);
                    j.SetEffectifServiceDemiPension(int32_t(s), v);
                  }),
          R::Code(u"ModifierDemiPensionServiceDebutFin", &I::ModifierDemiPensionServiceDebutFin,
                  [](TAppelParametres&, J& j, uint32_t s, uint32_t ADebut, uint32_t AFin) {
                    ControlerService(s);
                    j.SetDebutServiceDemiPension(int32_t(s), ADebut);
                    j.SetFinServiceDemiPension(int32_t(s), AFin);
                  }),
          R::Code(u"ModifierDemiPensionDebutFin", &I::ModifierDemiPensionDebutFin,
                  [](TAppelParametres& a, J& j, uint32_t ADebut, uint32_t AFin) {
                    ModifierDemiPensionDebutFin(a.Base, j, ADebut, AFin);
                  }),
          EnTransaction(R::Code(u"ModifierDemiPensionDebutFinEtMAJServicesDPInactif",
                                &I::ModifierDemiPensionDebutFinEtMAJServicesDPInactif,
                                [](TAppelParametres& a, J& j, uint32_t ADebut, uint32_t AFin) {
                                  // The order matters: the periods are adjusted to the break read
                                  // back from the set, so the new bounds must be written first. If
                                  // the bounds are refused, the periods are not touched.
                                  ModifierDemiPensionDebutFin(a.Base, j, ADebut, AFin);
                                  AjusterServicesALaDemiPension(a.Base, j);
                                })),
          R::Code(u"ModifierDemiPensionActivations", &I::ModifierDemiPensionActivations,
                  [](TAppelParametres&, J& j, bool AActivation, bool ARepartition) {
                    j.SetActivationDemiPension(AActivation);
                    j.SetActivationRepartitionDemiPension(ARepartition);
                  }),
          R::Code(u"ModifierJourneeContinue", &I::ModifierJourneeContinue,
                  [](TAppelParametres& a, J& j, bool v, bool s, bool l) {
                    ModifierJourneeContinue(a.Base, j, v, s, l);
                  }),
          R::Code(u"ModifierJoursLibres", &I::ModifierJoursLibres,
                  [](TAppelParametres& a, J& j, TypeDemiJournee d, uint32_t AJour, bool v) {
                    ModifierJoursLibres(a.Base, j, d, AJour, v);
                  }),
          R::Code(u"ModifierJoursLibresDeLaJournee", &I::ModifierJoursLibresDeLaJournee,
                  [](TAppelParametres& a, J& j, uint32_t AJour, bool v) {
                    ModifierJoursLibresDeLaJournee(a.Base, j, AJour, v);
                  }),
          R::Code(u"ModifierAvecHeuresPleinesApresMidi", &I::ModifierAvecHeuresPleinesApresMidi,
                  [](TAppelParametres& a, J& j, bool v) {
                    // Read before the setter, so that rewriting the same value sends no
                    // notification to the clients.
                    const bool LChange = j.GetAvecHeuresPleinesApresMidi() != v;
                    j.SetAvecHeuresPleinesApresMidi(v);
                    if (LChange) AnnoncerDefinition(a.Base);
                  }),
          R::Reglage(u"ModifierGrilleImposeeparKIV", &I::ModifierGrilleImposeeparKIV,
                     &J::SetGrilleImposeeparKIV),
          R::Code(u"ModifierPlaceDemiJourneeAbsence", &I::ModifierPlaceDemiJourneeAbsence,
                  [](TAppelParametres& a, J& j, uint32_t v) {
                    const bool LChange = j.GetPlaceDemiJourneeAbsence() != v;
                    j.SetPlaceDemiJourneeAbsence(v);
                    if (!LChange) return;
                    TBaseXiSco* B = a.Base;
                    AjouterActionApresValidation(B, [B] {
                      B->GestionnaireInvocateurs()
                          ->GetInvocateurMultipleType<INotifieurCSGrille>()
                          ->GetInvocateur()
                          ->ApresChangementPlaceDemiJourneeAbsence();
                    });
                  }),
      }};
  return d;
}

}  // namespace parametres_grille

const TDeclarationServiceParametres& DeclarationServiceParametresGrille() {
  return parametres_grille::Declaration();
}

TS_DECLARER_SERVICE_PARAMETRES(DeclarationServiceParametresGrille);

}  // namespace tessaron
