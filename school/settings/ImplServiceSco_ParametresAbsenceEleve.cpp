// The pupils' absences parameters' service.
#include <vector>

#include "database/ServiceBaseXi.h"
#include "school/base/BaseXiSco.h"
#include "school/interfaces/life/ServiceSco_AbsenceEleve.h"
#include "school/interfaces/people/ServiceSco_AutorisationProfesseur.h"
#include "school/interfaces/settings/ServiceSco_ParametresAbsence.h"
#include "school/model/life/TableSco_AbsenceEleve.h"
#include "school/model/people/TableSco_AutorisationProfesseur.h"
#include "school/model/settings/ParametresAbsenceEleve.h"
#include "school/settings/ServicesParametres.h"

namespace tessaron {

namespace parametres_absence_eleve {

using I = IServiceParametresAbsence;
using J = IParametresAbsenceEleveRW;
using R = TReglagesParametres<I, J>;

// A new rule: the absences' report half-days recomputed under it, then the
// setting (the set ignores an unchanged one).
void DemiJourneeBrute(TAppelParametres& AAppel, J& AJeu, bool ABrute, bool AAvecAbsPersonnalise) {
  // The test must come before the set below: once the setting held ABrute the two sides would be
  // equal and the recomputation would never start. For the same reason ABrute is handed to the
  // absences' service as an argument, since the stored setting still holds the old rule during
  // that call.
  if (ABrute != AJeu.GetDemiJourneeBruteBulletin())
    ServiceRequis<IServiceAbsenceEleve>(AAppel.Base)
        ->RecalculerDJBulletinDesAbsences(ABrute, AAvecAbsPersonnalise, OOT_AnnulerSiErreur);
  AJeu.SetDemiJourneeBruteBulletin(ABrute);
}

// An unchanged value does nothing; a new one is written, then the absences
// recomputed under the current raw rule when asked.
void CoursDansDJ(TAppelParametres& AAppel, J& AJeu, bool APrise, bool AModifierExistant,
                 bool AAvecAbsPersonnalise) {
  // The early return also covers AModifierExistant: asking again with the value already stored
  // starts no recomputation, even when that flag is true.
  if (APrise == AJeu.GetPriseEnCompteCoursCalculDansDJ()) return;
  // Written before the recomputation because the call below does not carry APrise; only the stored
  // setting can give the new value to code that needs it.
  AJeu.SetPriseEnCompteCoursCalculDansDJ(APrise);
  // When false, this function leaves the existing absences as they were computed and only the
  // setting changes.
  if (AModifierExistant)
    ServiceRequis<IServiceAbsenceEleve>(AAppel.Base)
        ->RecalculerDJBulletinDesAbsences(AJeu.GetDemiJourneeBruteBulletin(), AAvecAbsPersonnalise,
                                          OOT_AnnulerSiErreur);
}

// Every teacher profile gets the permission on both sides (written, changed
// or not; one that cannot be read is skipped); forbidden, the open absences
// are closed where the absences' service ends them.
void PermissionAbsencesOuvertes(TAppelParametres& AAppel) {
  // Argument 0 is the value given to ModifierSaisieAbsOuverteAutorisee, the row this step is
  // attached to in Declaration.
  const bool LAutorisee = AAppel.Argument<bool>(0);
  TXiAutorisationProfesseur* p = AAppel.Base->XiAutorisationProfesseur();
  // Ranks start at 1. The numbers are gathered before the first write, so the walk by rank cannot
  // be upset by what ModifierSurModele does to the table.
  std::vector<uint32_t> LProfils;
  for (int32_t i = 1; i <= p->NbArticles(); ++i) LProfils.push_back(p->NumeroDeRang(i));
  for (uint32_t n : LProfils) {
    TypeAutorisationProfesseur r;
    if (!p->Lire(n, r)) continue;
    // Only the two flags change in the record just read. The record is then handed back whole, so
    // the profile's other permissions go back with the values they had.
    r.AutModeEnseignant.AutAbsence.SaisieAbsenceOuverte = LAutorisee;
    r.AutInternet.AutAbsence.SaisieAbsenceOuverte = LAutorisee;
    ServiceRequis<IServiceAutorisationProfesseur>(AAppel.Base)->ModifierSurModele(n, r);
  }
  // Reads the stored setting, already written by the row this step follows. When open absences are
  // allowed, the profiles are the only thing to update and no absence is touched.
  if (AAppel.JeuDe<J>().GetSaisieAbsOuverteAutorisee()) return;
  TXiAbsenceEleve* a = AAppel.Base->XiAbsenceEleve();
  // An open absence is recognised by the marker CPlaceFinAbsenceOuverte in PlaceFin. The numbers
  // are listed first so that no absence is closed while the table is still being walked by rank;
  // an absence that cannot be read is left out.
  std::vector<uint32_t> LOuvertes;
  for (int32_t i = 1; i <= a->NbArticles(); ++i) {
    const uint32_t n = a->NumeroDeRang(i);
    TypeAbsenceEleve r;
    if (a->Lire(n, r) && r.PlaceFin == CPlaceFinAbsenceOuverte) LOuvertes.push_back(n);
  }
  // The service is asked for inside the loop, so with no open absence it is not requested at all.
  for (uint32_t n : LOuvertes) ServiceRequis<IServiceAbsenceEleve>(AAppel.Base)->Fermer(n, 0);
}

// The table is a function-local static: built at the first call, then shared by later ones, so the
// reference stays valid. A Reglage row ties a method of the interface straight to a setter, while
// a Code row runs a function above. The rows that also write absences or profiles are wrapped in
// EnTransaction, with Apres inside it so that the follow-up step shares the transaction.
const TDeclarationServiceParametres& Declaration() {
  static const TDeclarationServiceParametres d{
      u"TServiceParametresAbsenceEleve",
      I::IID,
      &JeuParametres<J, &TBaseXiSco::ParametresAbsenceEleve>,
      {
          EnTransaction(R::Code(u"ModifierDemiJourneeBruteBulletin",
                                &I::ModifierDemiJourneeBruteBulletin, &DemiJourneeBrute)),
          R::Reglage(u"ModifierReglementAbsenceAuto", &I::ModifierReglementAbsenceAuto,
                     &J::SetReglementAbsenceAuto),
          EnTransaction(R::Code(u"ModifierPriseEnCompteCoursCalculDansDJ",
                                &I::ModifierPriseEnCompteCoursCalculDansDJ, &CoursDansDJ)),
          // All or nothing: profiles and absences with the setting.
          EnTransaction(Apres(
              R::Reglage(u"ModifierSaisieAbsOuverteAutorisee",
                         &I::ModifierSaisieAbsOuverteAutorisee, &J::SetSaisieAbsOuverteAutorisee),
              &PermissionAbsencesOuvertes)),
          R::Reglage(u"ModifierDureeRetardDefaut", &I::ModifierDureeRetardDefaut,
                     &J::SetDureeRetardDefaut),
          R::Reglage(u"ModifierAutorisationProfASupprimerAbsenceVS",
                     &I::ModifierAutorisationProfASupprimerAbsenceVS,
                     &J::SetAutorisationProfASupprimerAbsenceVS),
          R::Reglage(u"ModifierSaisieAbsDElevesEnStageAutorise",
                     &I::ModifierSaisieAbsDElevesEnStageAutorise,
                     &J::SetSaisieAbsDElevesEnStageAutorise),
          R::Reglage(u"ModifierPriseEnCompteAbsSaisieDElevesEnStageDansCalculDJ",
                     &I::ModifierPriseEnCompteAbsSaisieDElevesEnStageDansCalculDJ,
                     &J::SetPriseEnCompteAbsSaisieDElevesEnStageDansCalculDJ),
          R::Reglage(u"ModifierConvocationAutomatiqueSurAbsence",
                     &I::ModifierConvocationAutomatiqueSurAbsence,
                     &J::SetConvocationAutomatiqueSurAbsence),
          R::Reglage(u"ModifierConvocationDossierVieScolaire",
                     &I::ModifierConvocationDossierVieScolaire,
                     &J::SetConvocationDossierVieScolaire),
          R::Reglage(u"ModifierMesureAbsenteismeSelonNonJustifie",
                     &I::ModifierMesureAbsenteismeSelonNonJustifie,
                     &J::SetMesureAbsenteismeSelonNonJustifie),
          R::Reglage(u"ModifierSeuilDJAlerteFamille", &I::ModifierSeuilDJAlerteFamille,
                     &J::SetSeuilAlerteFamille),
          R::Reglage(u"ModifierSeuilDJAlerteAcademie", &I::ModifierSeuilDJAlerteAcademie,
                     &J::SetSeuilAlerteAcademie),
          R::Reglage(u"ModifierReglerAdminAbsDElevesSortis",
                     &I::ModifierReglerAdminAbsDElevesSortis, &J::SetReglerAdminAbsDElevesSortis),
          R::Reglage(u"ModifierDureeAlerteMemo", &I::ModifierDureeAlerteMemo,
                     &J::SetDureeDAlerteMemoEleve),
      }};
  return d;
}

}  // namespace parametres_absence_eleve

// The name visible outside the nested namespace. Each service has its own function called
// Declaration, and the nested namespaces keep them from clashing.
const TDeclarationServiceParametres& DeclarationServiceParametresAbsenceEleve() {
  return parametres_absence_eleve::Declaration();
}

// The macro receives the name of the function above, which must therefore be declared before this
// line.
TS_DECLARER_SERVICE_PARAMETRES(DeclarationServiceParametresAbsenceEleve);

}  // namespace tessaron
