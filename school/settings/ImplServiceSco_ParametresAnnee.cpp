// The school year's parameters' service. The plain settings are rows of the
// parameter frame; the grading dates keep their order and follow the year;
// the move of the year's dates carries the base over in one transaction
// (ImplServiceSco_ParametresAnnee: the steps, each a function).
#include <algorithm>
#include <cmath>
#include <vector>

#include "database/ActionsApresValidation.h"
#include "database/PorteeTransaction.h"
#include "database/ServiceBaseXi.h"
#include "foundation/noyau/FormatDate.h"
#include "invocation/InvocateurMultipleCS.h"
#include "school/base/BaseXiSco.h"
#include "school/interfaces/grading/ServiceSco_PeriodeNotation.h"
#include "school/interfaces/grading/ServiceSco_RelationPeriodeNotationClasse.h"
#include "school/interfaces/settings/NotifSco_Annee.h"
#include "school/interfaces/settings/ServiceSco_ParametresAnnee.h"
#include "school/interfaces/structure/ServiceSco_PeriodeCalendrier.h"
#include "school/interfaces/timetable/ServiceSco_Cours.h"
#include "school/interfaces/timetable/ServiceSco_CoursLocal.h"
#include "school/model/grading/TableSco_PeriodeNotation.h"
#include "school/model/grading/TableSco_RelationPeriodeNotationClasse.h"
#include "school/model/settings/ParametresAnnee.h"
#include "school/model/settings/ParametresGrille.h"
#include "school/model/structure/TableSco_Calendrier.h"
#include "school/model/structure/TableSco_RelationAlternancePeriodeCalendrierCalendrier.h"
#include "school/model/timetable/TableSco_Cours.h"
#include "school/settings/DecalageAnnee.h"
#include "school/settings/DeplacementAnnee.h"
#include "school/settings/ServicesParametres.h"

namespace tessaron {

namespace parametres_annee {

using I = IServiceParametresAnnee;
using J = IParametresAnneeRW;
using R = TReglagesParametres<I, J>;

// --- Grading dates.

void ModifierDateNotationFin(J& j, TDateTime D);

// Keeps the grading start on or before the grading end. A start later than the end is not refused:
// the old end becomes the start and the new date becomes the end. With 10 to 20 stored and D = 30,
// the start is set to 20, then the call to ModifierDateNotationFin finds 20 <= 30 and sets the end
// to 30.
void ModifierDateNotationDebut(J& j, TDateTime D) {
  const TDateTime LFin = j.GetDateNotationFin();
  // Equal dates are accepted, giving a grading range of a single day.
  if (LFin.Valeur >= D.Valeur) {
    j.SetDateNotationDebut(D);
    return;
  }
  // The start has to be written before the other function is called, because that one reads it
  // again. It then holds LFin, which is earlier than D, so the second call takes its direct branch
  // and the two functions do not keep calling each other.
  j.SetDateNotationDebut(LFin);
  ModifierDateNotationFin(j, D);
}

// The mirror of the function above. With 10 to 20 stored and D = 5, the end is set to 10, then
// ModifierDateNotationDebut finds 10 >= 5 and sets the start to 5.
void ModifierDateNotationFin(J& j, TDateTime D) {
  const TDateTime LDebut = j.GetDateNotationDebut();
  if (LDebut.Valeur <= D.Valeur) {
    j.SetDateNotationFin(D);
    return;
  }
  // Written first for the same reason as in the other function: the next call compares D with this
  // end, not with the old one.
  j.SetDateNotationFin(LDebut);
  ModifierDateNotationDebut(j, D);
}

// An official period's end; the classes closed on its old end follow (the
// day before it, for a period another one follows).
void ModifierDateFinPeriodeNotationOfficielle(TBaseXiSco* B, J& j, TypePeriodeNotationOfficielle P,
                                              TDateTime D) {
  // The old end must be read before the next line overwrites it; it is the only way to recognise
  // the classes that were closed on it.
  TDateTime E = j.GetDateFinPeriodeNotation(static_cast<int32_t>(P));
  j.SetDateFinPeriodeNotation(static_cast<int32_t>(P), D);
  const double F = j.GetPremiereDate().Valeur;
  // The third trimester, the second semester and the continuous period are not in the list: their
  // closing date is compared with the end itself, not with the day before.
  const bool LSuivie = P == TypePeriodeNotationOfficielle::PremierTrimestre ||
                       P == TypePeriodeNotationOfficielle::SecondTrimestre ||
                       P == TypePeriodeNotationOfficielle::PremierSemestre;
  // Old and new ends are moved back together or not at all, and only when both fall after the
  // year's first day. With a first day of 50, an old end of 100 and a new one of 110, the classes
  // closed on 99 move to 109.
  if (LSuivie && E.Valeur > F && D.Valeur > F) {
    E = TDateTime(E.Valeur - 1);
    D = TDateTime(D.Valeur - 1);
  }
  // For the continuous period the setting is written, but no class is closed by it.
  if (P == TypePeriodeNotationOfficielle::PeriodeContinue) return;
  // Zero means that the base has no period for this official one; the new end stays in the
  // settings and there is no class to update.
  const uint32_t LPeriode = B->XiPeriodeNotation()->GetNumeroStd(P);
  if (LPeriode == 0) return;
  TXiRelationPeriodeNotationClasse* t = B->XiRelationPeriodeNotationClasse();
  const std::vector<uint32_t> LRelations = t->ListerRelationsDeLaPeriode(LPeriode);
  for (uint32_t n : LRelations) {
    // The relation is checked again because a service call has run since the list was made. The
    // dates are compared by whole day, the time being dropped. A class closed on some other day no
    // longer follows the official end, so its date is kept.
    if (!t->ArticleExiste(n) ||
        std::trunc(t->Article(n).DateClotureVS.Valeur) != std::trunc(E.Valeur))
      continue;
    ServiceRequis<IServiceRelationPeriodeNotationClasse>(B)->ModifierDateClotureVS(n, D);
  }
}

// The official grading dates laid over the year again: trimesters at a
// quarter and half of it, semesters at half.
void ReinitialiserDatesNotation(TBaseXiSco* B, J& j) {
  using enum TypePeriodeNotationOfficielle;
  // Reads the year's dates from the settings, so the caller must have written the new ones
  // beforehand.
  const double F = j.GetPremiereDate().Valeur, L = j.GetDerniereDate().Valeur;
  // Whole days, rounded down. For a year of 303 days Q is 75 and S is 151: the trimesters end at F
  // + 75, F + 150 and L, the semesters at F + 151 and L. The second trimester and the first
  // semester can thus end a day apart.
  const double Q = double(int64_t(std::trunc(L - F)) / 4);
  const double S = double(int64_t(std::trunc(L - F)) / 2);
  ModifierDateNotationDebut(j, TDateTime(F));
  ModifierDateNotationFin(j, TDateTime(L));
  const std::pair<TypePeriodeNotationOfficielle, double> LFins[] = {
      {PremierTrimestre, F + Q}, {SecondTrimestre, F + 2 * Q}, {TroisiemeTrimestre, L},
      {PremierSemestre, F + S},  {SecondSemestre, L},          {PeriodeContinue, L}};
  // Goes through the function for one period instead of the setter, so that the classes closed on
  // each old end are moved too.
  for (const auto& [p, d] : LFins) ModifierDateFinPeriodeNotationOfficielle(B, j, p, TDateTime(d));
}

// Only the last date moved: the periods ending after it are brought back.
void AjusterDatesNotationALaDerniereDate(TBaseXiSco* B, J& j) {
  using enum TypePeriodeNotationOfficielle;
  // Reached only when the first date has not changed, so F is still the base of the ends already
  // stored.
  const double F = j.GetPremiereDate().Valeur, L = j.GetDerniereDate().Valeur;
  const double Q = double(int64_t(std::trunc(L - F)) / 4);
  const double S = double(int64_t(std::trunc(L - F)) / 2);
  ModifierDateNotationFin(j, TDateTime(L));
  // True when a stored end falls beyond the new last day. An end still inside the year is kept,
  // even if it was chosen by hand. If a year of 300 days with ends at 75 and 150 shrinks to 280,
  // both stay and only the periods that close the year move. This local name hides the Apres that
  // wraps rows in other declarations.
  const auto Apres = [&](TypePeriodeNotationOfficielle p) {
    return j.GetDateFinPeriodeNotation(static_cast<int32_t>(p)).Valeur > L;
  };
  if (Apres(PremierTrimestre))
    ModifierDateFinPeriodeNotationOfficielle(B, j, PremierTrimestre, TDateTime(F + Q));
  if (Apres(SecondTrimestre))
    ModifierDateFinPeriodeNotationOfficielle(B, j, SecondTrimestre, TDateTime(F + 2 * Q));
  // No test here, nor for the second semester and the continuous period: they end with the year,
  // so they follow the last day whether it moved earlier or later.
  ModifierDateFinPeriodeNotationOfficielle(B, j, TroisiemeTrimestre, TDateTime(L));
  if (Apres(PremierSemestre))
    ModifierDateFinPeriodeNotationOfficielle(B, j, PremierSemestre, TDateTime(F + S));
  ModifierDateFinPeriodeNotationOfficielle(B, j, SecondSemestre, TDateTime(L));
  ModifierDateFinPeriodeNotationOfficielle(B, j, PeriodeContinue, TDateTime(L));
}

// The user's grading periods kept within the year.
void BornerPeriodesUtilisateur(TBaseXiSco* B, J& j) {
  const double F = j.GetPremiereDate().Valeur, L = j.GetDerniereDate().Valeur;
  // std::clamp is undefined when its lower bound exceeds the upper one; the max keeps the bounds
  // in order even if L were before F.
  const auto Borner = [&](double d) { return std::clamp(d, F, std::max(F, L)); };
  TXiPeriodeNotation* t = B->XiPeriodeNotation();
  const std::vector<uint32_t> LPeriodes = t->GetNumerosArticles();
  for (uint32_t n : LPeriodes) {
    // The standard periods are left out here, as their ends come from the official dates handled
    // above.
    if (!t->ArticleExiste(n) || t->EstPeriodeStd(n)) continue;
    const TypePeriodeNotation p = t->Article(n);
    if (p.OrigineCreation != OCPN_Utilisateur) continue;
    // A date that is not positive counts as not set and stays out of the clamping; otherwise it
    // would be pulled up to the first day of the year.
    const double s = p.DateDebut.Valeur > 0 ? Borner(p.DateDebut.Valeur) : 0;
    // The end is never before the start just bounded. In a year from 100 to 400, a period from 50
    // to 90 becomes 100 to 100, and one from 350 to 450 becomes 350 to 400.
    const double e = p.DateFin.Valeur > 0 ? std::max(s, Borner(p.DateFin.Valeur)) : 0;
    // Periods already within the year are not written again.
    if (s != p.DateDebut.Valeur || e != p.DateFin.Valeur)
      ServiceRequis<IServicePeriodeNotation>(B)->ModifierDateDebutEtFin(n, TDateTime(s),
                                                                        TDateTime(e));
  }
}

// --- The year's two dates.

void ModifierPremiereEtDerniereDate(TAppelParametres& a, J& j, TDateTime APremiere,
                                    TDateTime ADerniere) {
  TBaseXiSco* B = a.Base;
  // The range is checked before either date is written. The third argument is worked out from the
  // new first date and the first day of the week held by the grid's parameters.
  ControlerPlageAnnee(APremiere, ADerniere,
                      DebutSemaineDe(APremiere, B->ParametresGrille()->GetPremierJourSemaine()));
  // The old dates have to be kept here, since the two sets below replace them.
  const double F0 = j.GetPremiereDate().Valeur, L0 = j.GetDerniereDate().Valeur;
  j.SetPremiereDate(APremiere);
  j.SetDerniereDate(ADerniere);
  // Compares what the settings now hold, not the argument, so a date counts as moved only if the
  // stored value really differs.
  const bool LPremiere = j.GetPremiereDate().Valeur != F0;
  const bool LDerniere = j.GetDerniereDate().Valeur != L0;
  // A new first date shifts the base of every quarter and half, so all the ends are laid out
  // again, whether or not the last date moved too. The lighter adjustment serves only when the
  // last date moved alone.
  if (LPremiere)
    ReinitialiserDatesNotation(B, j);
  else if (LDerniere)
    AjusterDatesNotationALaDerniereDate(B, j);
  // With neither date moved, the user's periods are not looked at and no announcement is queued.
  if (!LPremiere && !LDerniere) return;
  BornerPeriodesUtilisateur(B, j);
  // Announced once the dates are for good; a rollback drops it.
  AjouterActionApresValidation(B, [B] {
    // This runs after the function has returned, which is why B is captured by value: a reference
    // to the local pointer would no longer be valid.
    B->GestionnaireInvocateurs()
        ->GetInvocateurMultipleType<INotifieurCSAnnee>()
        ->GetInvocateur()
        ->ApresChangementDatesAnnee();
  });
}

// --- Frequencies.

TypeGenrePeriode PeriodeDeFrequence(TypeFrequencePlace f) {
  // Gives the period a course must carry to belong to the frequency. Any value other than QZ1 and
  // QZ2 falls to SemaineAB.
  switch (f) {
    case TypeFrequencePlace::QZ1:
      return TypeGenrePeriode::SemaineA;
    case TypeFrequencePlace::QZ2:
      return TypeGenrePeriode::SemaineB;
    default:
      return TypeGenrePeriode::SemaineAB;
  }
}

// A placed normal course of that frequency on the new weeks: unplaced
// when none of its potential weeks is left.
void ActualiserCours(TBaseXiSco* B, uint32_t n, const TypeDomaine& V) {
  TypeCours c;
  B->XiCours()->LireExistant(n, c);
  // The weeks come from the potential domain, not from the weeks the course has now, so a week
  // lost in an earlier change can come back. With V = {1, 3, 5} and a potential of {3, 5, 7}, the
  // course is placed on {3, 5}.
  const TypeDomaine X = V * c.DomainePotentiel;
  if (X.EstVide()) {
    // The course is taken off over the full range of weeks, and the option passed lets a locked
    // one be taken off as well.
    TypeDomaine LTout;
    LTout.AjouterIntervalle(KPremiereSemaineDomaine, KDerniereSemaineDomaine);
    ServiceRequis<IServiceCours>(B)->Deposer(TypeDateEffet::MakeAnnuelAction(),
                                             std::vector<uint32_t>{n}, LTout,
                                             TypeOptionsDeposeCours{cAutoriserDeposeVerrouilles});
    return;
  }
  // Only the weeks change in the record read above; the rest is written back as read. The
  // arrangements are brought up to date afterwards, because that call receives just the number and
  // not the new record.
  c.DomaineCours = X;
  ServiceRequis<IServiceCoursBasNiveau>(B)->DoModifierCours(n, c);
  ActualiserArrangementsDuCours(B, n);
}

void ModifierDomainesFrequences(TAppelParametres& a, J& j, TypeFrequencePlace f,
                                const TypeDomaine& V, bool AvecActualisationDomainesCours) {
  // When false, no course is touched and only the frequency's weeks are written.
  if (AvecActualisationDomainesCours) {
    TXiCours* t = a.Base->XiCours();
    // Sorted by identifier so that the order of treatment does not depend on how the table lists
    // its articles. The comparison reads the table, so the sort is finished before any course is
    // modified.
    std::vector<uint32_t> LCours = t->GetNumerosArticles();
    std::sort(LCours.begin(), LCours.end(),
              [t](uint32_t x, uint32_t y) { return t->GetIdent(x) < t->GetIdent(y); });
    const TypeGenrePeriode G = PeriodeDeFrequence(f);
    for (uint32_t n : LCours) {
      // Updating one course may affect others in the list, hence the new check at each turn.
      if (!t->ArticleExiste(n)) continue;
      const TypeCours c = t->Article(n);
      // The period must match exactly: for QZ1 only the SemaineA courses are taken, and a
      // SemaineAB course stays as it is.
      if ((c.Etat == TypeEtatCours::Impose || c.Etat == TypeEtatCours::Pose) && c.Periode == G &&
          c.StatutCours == TypeStatutCours::EnseignementNormal)
        ActualiserCours(a.Base, n, V);
    }
  }
  // Written after the courses, which received V as an argument and do not depend on the stored
  // weeks.
  j.SetDomaineFrequence(static_cast<int32_t>(f), V);
}

// The weekly calendar's periods of one alternation take the new colour.
void ModifierCouleursFrequences(TAppelParametres& a, J& j, TypeFrequencePlace f, int32_t AValeur,
                                bool AMAJPeriodesHebdo, const TypeOptionOperationTableau& AOption) {
  TBaseXiSco* B = a.Base;
  // Read before the overwrite because the calendar's service is given both the old colour and the
  // new one.
  const int32_t LAncienne = j.GetCouleurFrequence(static_cast<int32_t>(f));
  j.SetCouleurFrequence(static_cast<int32_t>(f), AValeur);
  if (!AMAJPeriodesHebdo) return;
  std::vector<uint32_t> LHebdos;
  for (uint32_t c : B->XiCalendrier()->GetNumerosArticles())
    if (B->XiCalendrier()->Article(c).ModeleCalendrier == TypeModeleCalendrier::Hebdomadaire)
      LHebdos.push_back(c);
  // The periods are recoloured only if there is exactly one weekly calendar. With none, or with
  // several, the frequency's own colour still changes and nothing else does.
  if (LHebdos.size() != 1) return;
  TXiRelationAlternancePeriodeCalendrierCalendrier* r =
      B->XiRelationAlternancePeriodeCalendrierCalendrier();
  // Keeps the periods tied to this calendar by a single relation. One that has two or more
  // relations with it is not specific to one alternation, so it does not take the colour.
  std::vector<uint32_t> LPeriodes;
  for (uint32_t p : r->PeriodesDuCalendrier(LHebdos[0], 1))
    if (r->ListerRelationsDePeriodeEtCalendrier(p, LHebdos[0]).size() == 1) LPeriodes.push_back(p);
  if (LPeriodes.empty()) return;
  ServiceRequis<IServicePeriodeCalendrier>(B)
      ->ActualiserCouleurSurModificationCouleurFrequenceTableau(
          LPeriodes, j.GetDomaineFrequence(static_cast<int32_t>(f)), LAncienne, AValeur, AOption);
}

// Built once, at the first call. Rows whose function needs only part of the call go through a
// small lambda that picks the base or the settings. The entries after the rows tie the pupil and
// class part numbers inside AElevesEnErreur to their tables; both methods that fill this list need
// their own entries.
const TDeclarationServiceParametres& Declaration() {
  static const TDeclarationServiceParametres d{
      u"TServiceParametresAnnee",
      I::IID,
      &JeuParametres<J, &TBaseXiSco::ParametresAnnee>,
      {
          EnTransaction(R::Code(u"ModifierPremiereEtDerniereDate",
                                &I::ModifierPremiereEtDerniereDate,
                                &ModifierPremiereEtDerniereDate)),
          R::Reglage(u"ModifierNombreSemaines", &I::ModifierNombreSemaines, &J::SetNombreSemaines),
          R::Code(u"ModifierDomainesFrequences", &I::ModifierDomainesFrequences,
                  &ModifierDomainesFrequences),
          EnTransaction(R::Code(u"ModifierCouleursFrequences", &I::ModifierCouleursFrequences,
                                &ModifierCouleursFrequences)),
          R::Reglage(u"ModifierFrequencesActives", &I::ModifierFrequencesActives,
                     &J::SetFrequencesActives),
          R::Code(u"ModifierDateFinPeriodeNotationOfficielle",
                  &I::ModifierDateFinPeriodeNotationOfficielle,
                  [](TAppelParametres& a, J& j, TypePeriodeNotationOfficielle p, TDateTime d) {
                    // The function takes the base rather than the call, because the resets after a
                    // change of the year's dates use it too.
                    ModifierDateFinPeriodeNotationOfficielle(a.Base, j, p, d);
                  }),
          R::Code(u"ModifierDateNotationDebut", &I::ModifierDateNotationDebut,
                  [](TAppelParametres&, J& j, TDateTime d) { ModifierDateNotationDebut(j, d); }),
          R::Code(u"ModifierDateNotationFin", &I::ModifierDateNotationFin,
                  [](TAppelParametres&, J& j, TDateTime d) { ModifierDateNotationFin(j, d); }),
          R::Reglage(u"ModifierAnneeScolaire", &I::ModifierAnneeScolaire, &J::SetAnneeScolaire),
          R::Code(u"AffecterPremiereDateEtDerniere", &I::AffecterPremiereDateEtDerniere,
                  [](TAppelParametres& a, J&, TDateTime F, TDateTime L, bool AForcer, bool AExemple,
                     bool ASupprimer, bool ASansNotification,
                     std::vector<TypePartiesAvecDatesDEleve>& AEnErreur) {
                    // The braces fill the request by position. Four of the values are booleans, so
                    // two of them swapped would still compile: keep them in the order of the
                    // structure's fields.
                    DeplacerAnnee(a.Base, {F, L, AForcer, AExemple, ASupprimer, ASansNotification},
                                  AEnErreur);
                  }),
          R::Fonction(u"AffecterPremiereDate", &I::AffecterPremiereDate,
                      [](TAppelParametres& a, J& j, TDateTime F, bool ADerniere, bool AForcer,
                         bool AExemple, bool ASupprimer, bool ASansNotification,
                         std::vector<TypePartiesAvecDatesDEleve>& AEnErreur) {
                        // Only the first date is given, so the last one is worked out from the
                        // dates now stored and from ADerniere. This must be done before
                        // DeplacerAnnee, which moves those dates.
                        const TDateTime L = DerniereDateAvecPremiere(
                            F, j.GetDerniereDate(), j.GetDateFinDerniereSemaine(), ADerniere,
                            a.Base->ParametresGrille()->GetPremierJourSemaine());
                        DeplacerAnnee(a.Base,
                                      {F, L, AForcer, AExemple, ASupprimer, ASansNotification},
                                      AEnErreur);
                        // A Fonction row has to return a result object; this one has none to give
                        // and returns a null pointer. The pupils in error come back through
                        // AEnErreur.
                        return IPtr<IResultat>();
                      }),
          R::Fonction(u"VerifierCoursSurChangementFrequences",
                      &I::VerifierCoursSurChangementFrequences,
                      [](TAppelParametres& a, J&, const std::vector<TypeDomaine>& AAnciens,
                         const std::vector<TypeDomaine>& ANouveaux, bool ASupprimer) {
                        return TraiterCoursSurModificationFrequences(a.Base, AAnciens, ANouveaux,
                                                                     ASupprimer);
                      }),
      },
      {},
      false,
      {{u"AffecterPremiereDateEtDerniere", u"AElevesEnErreur.Elements.NumeroEleve", &TableEleves},
       {u"AffecterPremiereDateEtDerniere",
        u"AElevesEnErreur.Elements.ListeParties.Elements.NumeroPartie", &TablePartiesDeClasse},
       {u"AffecterPremiereDate", u"AElevesEnErreur.Elements.NumeroEleve", &TableEleves},
       {u"AffecterPremiereDate", u"AElevesEnErreur.Elements.ListeParties.Elements.NumeroPartie",
        &TablePartiesDeClasse}}};
  return d;
}

}  // namespace parametres_annee

// Makes the declaration reachable from outside parametres_annee, whose aliases I, J and R belong
// to this service alone.
const TDeclarationServiceParametres& DeclarationServiceParametresAnnee() {
  return parametres_annee::Declaration();
}

TS_DECLARER_SERVICE_PARAMETRES(DeclarationServiceParametresAnnee);

}  // namespace tessaron
