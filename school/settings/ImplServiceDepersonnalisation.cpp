// The anonymisation of a school base (IServiceDepersonnalisation): in one
// transaction of the base, each owning service deletes its pupils' records
// older than a year (its own cut-off), in the order the clients know:
// absences, boarding and meal absences, lateness, exemptions, punishments,
// sanctions, pupil files, observations, memos, infirmary visits; then every
// pupil's medical file goes, whatever its date. The owners of lateness,
// punishments and sanctions are not served yet: when their table holds a
// record older than a year, the call fails as a missing service does
// ("Service non recensé"), and the transaction gives back what was deleted
// before. A failure anywhere leaves every record. Registered with the
// school services' client types. Main thread only.
#include <algorithm>
#include <vector>

#include "database/PorteeTransaction.h"
#include "database/ServiceBaseXi.h"
#include "foundation/noyau/ChainesRessources.h"
#include "foundation/noyau/Format.h"
#include "invocation/ProxyGeneriqueServiceInvocable.h"
#include "invocation/Ressources.h"
#include "school/base/BaseXiSco.h"
#include "school/base/ServicesInscrits.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/life/ServiceSco_AbsenceEleve.h"
#include "school/interfaces/life/ServiceSco_AbsenceInternat.h"
#include "school/interfaces/life/ServiceSco_AbsenceRepas.h"
#include "school/interfaces/life/ServiceSco_Dispense.h"
#include "school/interfaces/life/ServiceSco_Dossier.h"
#include "school/interfaces/life/ServiceSco_DossierMedical.h"
#include "school/interfaces/life/ServiceSco_MemoEleve.h"
#include "school/interfaces/life/ServiceSco_ObservationIndividuEleve.h"
#include "school/interfaces/life/ServiceSco_PassageInfirmerie.h"
#include "school/interfaces/life/ServiceSco_Punition.h"
#include "school/interfaces/life/ServiceSco_Retard.h"
#include "school/interfaces/life/ServiceSco_Sanction.h"
#include "school/interfaces/settings/ServiceDepersonnalisation.h"
#include "school/model/life/DateUnAnAvant.h"
#include "school/model/life/TableSco_DossierMedical.h"
#include "school/model/life/TableSco_Punition.h"
#include "school/model/life/TableSco_Retard.h"
#include "school/model/life/TableSco_Sanction.h"
#include "school/queries/core/RequetesPlaces.h"
#include "service/base/ServiceNebrix.h"

namespace tessaron {

namespace service_depersonnalisation {

// The day a year and a day before today: what is dated up to it goes.
double Limite() {
  return DateUnAnAvantAujourdhui().Valeur - 1;
}

template <class T, class F>
bool Contient(T* ATable, F&& AAncien) {
  for (uint32_t n : ATable->GetNumerosArticles())
    if (AAncien(ATable->Article(n))) return true;
  return false;
}

// A lateness at a place of the year up to the cut-off's.
bool RetardsAnciens(TBaseXiSco* B) {
  TRequetesPlaces* q = B->RequetesPlaces();
  const TDateTime LLimite(Limite());
  if (LLimite.Valeur < q->DateDePlaceAbsolue(0).Valeur) return false;
  const int32_t p = q->PlaceAbsolueDeDateHeure(LLimite);
  return p >= 0 && Contient(B->XiRetard(), [p](const TypeRetard& r) {
           return r.Place <= static_cast<uint32_t>(p);
         });
}

bool PunitionsAnciennes(TBaseXiSco* B) {
  const double l = Limite();
  return Contient(B->XiPunition(),
                  [l](const TypePunition& r) { return r.DateDemande.Valeur <= l; });
}

bool SanctionsAnciennes(TBaseXiSco* B) {
  const double l = Limite();
  return Contient(B->XiSanction(),
                  [l](const TypeSanction& r) { return r.DateDemande.Valeur <= l; });
}

// The owner's purge, called only when there are old records to hand over
// (a base that does not serve it fails as its absence does).
template <class I>
void PurgerSiAnciens(TBaseXiSco* B, bool (*AAnciens)(TBaseXiSco*), void (I::*APurge)()) {
  if (AAnciens(B)) (ServiceRequis<I>(B).get()->*APurge)();
}

}  // namespace service_depersonnalisation

class TServiceDepersonnalisation : public TServiceNebrix,
                                   public virtual IServiceDepersonnalisation {
 public:
  TS_CLASSE(TServiceDepersonnalisation, TServiceNebrix)
  TS_INTERFACES(IServiceDepersonnalisation)
  TServiceDepersonnalisation(TListeProxiesServicesInvocables* AListe, TNetBase* ANetBase,
                             TBaseXiSco* ABase)
      : TServiceNebrix(AListe, ANetBase, ABase), B(ABase) {}

  void SupprimerDonneesEleveDePlusDUnAn() override {
    using namespace service_depersonnalisation;
    TPorteeTransaction LTransaction(B, 0, TypeRepliTransaction::Tables);
    ServiceRequis<IServiceAbsenceEleve>(B)->SupprimerToutesLesAbsencesEleveDePlusDUnAn();
    ServiceRequis<IServiceAbsenceInternat>(B)->SupprimerToutesLesAbsencesInternatDePlusDUnAn();
    ServiceRequis<IServiceAbsenceRepas>(B)->SupprimerToutesLesAbsencesRepasDePlusDUnAn();
    PurgerSiAnciens(B, &RetardsAnciens, &IServiceRetard::SupprimerTousLesRetardsEleveDePlusDUnAn);
    ServiceRequis<IServiceDispense>(B)->SupprimerToutesLesDispensesDePlusDUnAn();
    PurgerSiAnciens(B, &PunitionsAnciennes,
                    &IServicePunition::SupprimerToutesLesPunitionsDePlusDUnAn);
    PurgerSiAnciens(B, &SanctionsAnciennes,
                    &IServiceSanction::SupprimerToutesLesSanctionsDePlusDUnAn);
    ServiceRequis<IServiceDossier>(B)->SupprimerTousLesDossiersDePlusDUnAn();
    ServiceRequis<IServiceObservationIndividuEleve>(B)->SupprimerToutesLesObservationsDePlusDUnAn();
    ServiceRequis<IServiceMemoEleve>(B)->SupprimerTousLesMemosEleveDePlusDUnAn();
    ServiceRequis<IServicePassageInfirmerie>(B)->SupprimerTousLesPassagesInfirmerieDePlusDUnAn();
    std::vector<uint32_t> LDossiers = B->XiDossierMedical()->GetNumerosArticles();
    if (!LDossiers.empty()) {
      std::sort(LDossiers.begin(), LDossiers.end());
      ServiceRequis<IServiceDossierMedical>(B)->SupprimerTableau(LDossiers, OOT_ContinuerSiErreur);
    }
    LTransaction.Valider();
  }

 protected:
  void DeclarerProxies() override {
    RecenserProxy(Nouveau<TProxyGeneriqueServiceInvocable>(
        InfoServiceInvocable<IServiceDepersonnalisation>(), false, KTypesDeClientServicesDeclares));
  }

 private:
  TBaseXiSco* B;
};

TS_INSCRIRE_SERVICE(TServiceDepersonnalisation);

}  // namespace tessaron
