// The absenteeism survey's service of a base (IServiceGestionDEP): the two
// values of the base's survey parameters, and the closed half-days, each a
// whole day within the school year (one per date and half-day, the table
// refusing a second). A month's closed half-days are replaced in one
// transaction; those outside given dates are deleted under the caller's
// policy, the whole array in one transaction. Main thread only.
#include <cmath>
#include <cstdint>
#include <set>
#include <span>
#include <utility>
#include <vector>

#include "database/PorteeTransaction.h"
#include "database/ServiceBaseXi.h"
#include "foundation/noyau/ChainesRessources.h"
#include "foundation/noyau/FormatDate.h"
#include "school/base/BaseXiSco.h"
#include "school/base/ServicesAssociation.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/life/ServiceSco_GestionDEP.h"
#include "school/model/life/TableSco_DemiJourneeFermeeDEP.h"
#include "school/model/settings/ParametresAnnee.h"
#include "school/model/settings/ParametresExamens.h"
#include "school/queries/life/RequetesDEP.h"
#include "service/base/ResultatBase.h"
#include "service/base/ServiceBase.h"

namespace tessaron {

TS_RESOURCESTRING(RS_DateHorsAnneeScolaire, u"Date hors année scolaire");
// The exception is declared first and then registered by the next line under the same name.
// AvantAjout raises it with the text above.
TS_DECLARER_EXCEPTION_SERIALISABLE(EErreurDEPDateHorsAnneeScolaire, EExceptionSerialisable);
TS_DECLARER_CLASSE_SERIALISABLE(EErreurDEPDateHorsAnneeScolaire);

namespace service_gestion_dep {

constexpr auto& Fermees = TableSco<&TBaseXiSco::XiDemiJourneeFermeeDEP>;

// Both ends belong to the year. The bounds are read at each call, so a change of the year's dates
// counts from the next test.
bool DansLAnnee(TBaseXiSco* B, double ADate) {
  const TParametresAnnee* a = B->ParametresAnnee();
  return ADate >= a->GetPremiereDate().Valeur && ADate <= a->GetDerniereDate().Valeur;
}

// Within the school year, at 00:00.
void AvantAjout(TAppelDeclare& a) {
  auto& r = *static_cast<TypeDemiJourneeFermeeDEP*>(a.Enregistrement);
  if (!DansLAnnee(a.Base, r.Date.Valeur))
    throw EErreurDEPDateHorsAnneeScolaire(Charger(RS_DateHorsAnneeScolaire));
  // The record is changed in place before it is created. The fraction of a date is its time, so
  // 45200.75 becomes 45200: without this, two rows of the same day and half-day could differ by
  // the hour and pass for distinct ones.
  r.Date = TDateTime{std::floor(r.Date.Valeur)};
}

// The private deletion: the table's refusal checked, then deleted.
void SupprimerFermee(TBaseXiSco* B, uint32_t n) {
  // Shared by the month's replacement and the deletion outside dates, so both obey the same
  // refusal.
  TXiDemiJourneeFermeeDEP* t = B->XiDemiJourneeFermeeDEP();
  TServiceBase::ControlerArticleSupprimable(t, n);
  t->Supprimer(n);
}

// Holds the methods written by hand, while AjouterUneDemiJourneeFermee comes from the declaration
// below. TNonApplicable_IServiceGestionDEP stands in for what this class doesn't override.
class TMethodesDEP : public TObjetInterfacable, public TNonApplicable_IServiceGestionDEP {
 public:
  TS_CLASSE(TMethodesDEP, TObjetInterfacable)
  TS_INTERFACES(IServiceGestionDEP)
  // The survey parameters are kept from the service's creation.
  explicit TMethodesDEP(TBaseXiSco* ABase)
      : TObjetInterfacable(true), FBase(ABase), FDEP(ABase->ParametresDEP()) {}

  void ModifierSeuil(double AValeurSeuil) override { FDEP->SetSeuilDEP(AValeurSeuil); }
  void ModifierNbDemiJourneesOuvrees(int32_t AValeur) override {
    FDEP->SetNombreDemiJourneesOuvrees(AValeur);
  }

  // Rows found in both the month and the given list are kept with their numbers. If the 3rd and
  // 4th are closed and the 4th and 5th are given, the 3rd is deleted, the 4th is left alone and
  // the 5th is made. Leaving before Valider undoes both steps.
  void ModifierDemiJourneesFermeesDuMois(uint16_t AAnnee, uint16_t AMois,
                                         std::span<const TypeDateEtDemiJournee> AFermees) override {
    TPorteeTransaction LPortee(FBase, 0, TypeRepliTransaction::Tables);
    SupprimerCellesDuMoisNonDonnees(AAnnee, AMois, AFermees);
    AjouterCellesDonnees(AFermees);
    LPortee.Valider();
  }

  IPtr<IResultat> SupprimerDemiJourneesFermeesHorsDates(
      TDateTime ADateMin, TDateTime ADateMax, const TypeOptionOperationTableau& AOption) override {
    TXiDemiJourneeFermeeDEP* t = FBase->XiDemiJourneeFermeeDEP();
    std::vector<uint32_t> L;
    // With ADateMin 45200 this lists up to 45199, and with ADateMax 45230 the next loop starts at
    // 45231, so the two bounds themselves are kept. A minimum of 0 or less has nothing before it.
    if (ADateMin.Valeur > 0) L = t->ListerEntreDates(TDateTime{0}, TDateTime{ADateMin.Valeur - 1});
    for (uint32_t n : t->ListerEntreDates(TDateTime{ADateMax.Valeur + 1}, TDateTime{1e7}))
      L.push_back(n);
    TPorteeTransaction LPortee(FBase, 0, TypeRepliTransaction::Tables);
    IPtr<IResultat> r =
        ExecuterSurTableau(CreerResultatSuppressionTableauPartielle(static_cast<int32_t>(L.size())),
                           t, L, AOption, [&](uint32_t n) {
                             // A level for each row, inside the one for the array: a row that
                             // fails is undone alone, and the policy decides whether the others go
                             // on.
                             TPorteeTransaction LElement(FBase, 0, TypeRepliTransaction::Tables);
                             SupprimerFermee(FBase, n);
                             LElement.Valider();
                           });
    LPortee.Valider();
    return r;
  }

 private:
  void SupprimerCellesDuMoisNonDonnees(uint16_t AAnnee, uint16_t AMois,
                                       std::span<const TypeDateEtDemiJournee> AFermees) {
    double LDebut = 0;
    // A year and month that form no date delete nothing.
    if (!TryEncoderDate(AAnnee, AMois, 1, LDebut)) return;
    const double LFin = LDebut + JoursDuMois(AAnnee, AMois) - 1;
    // The wanted half-days, keyed by whole day and half-day. The stored dates are floored the same
    // way below, so the hour plays no part in the comparison.
    std::set<std::pair<double, TypeDemiJournee>> W;
    for (const TypeDateEtDemiJournee& f : AFermees)
      W.emplace(std::floor(f.Date.Valeur), f.DemiJournee);
    TXiDemiJourneeFermeeDEP* t = FBase->XiDemiJourneeFermeeDEP();
    // LFin is the last day at 00:00; the added fraction takes in a row of that day that carries a
    // time.
    for (uint32_t n : t->ListerEntreDates(TDateTime{LDebut}, TDateTime{LFin + 0.99999})) {
      const TypeDemiJourneeFermeeDEP& r = t->Article(n);
      if (!W.contains({std::floor(r.Date.Valeur), r.DemiJournee})) SupprimerFermee(FBase, n);
    }
  }

  void AjouterCellesDonnees(std::span<const TypeDateEtDemiJournee> AFermees) {
    // Created through the service and not in the table, so that AvantAjout runs for these rows as
    // well.
    IPtr<IServiceGestionDEP> s = ServiceRequis<IServiceGestionDEP>(FBase);
    TRequetesDEP* q = FBase->RequetesDEP();
    for (const TypeDateEtDemiJournee& f : AFermees) {
      // Given half-days that lie outside the school year or are already closed are passed over
      // quietly. Handing them to the service would raise and undo the whole month.
      if (!DansLAnnee(FBase, f.Date.Valeur) || q->EstDemiJourneeFermee(f.DemiJournee, f.Date))
        continue;
      uint32_t LCree = 0;
      s->AjouterUneDemiJourneeFermee(TDateTime{std::floor(f.Date.Valeur)}, f.DemiJournee, LCree);
    }
  }

  // The base is not owned: it must outlive this object.
  TBaseXiSco* FBase;
  IPtr<IParametresDEPRW> FDEP;
};

}  // namespace service_gestion_dep

const TDeclarationService& DeclarationServiceGestionDEP() {
  using enum TypeOperationDeclaree;
  using namespace service_gestion_dep;
  // One operation is declared; .MethodesPropres makes the object that answers for the others, one
  // for the base it is given.
  static const TDeclarationService d{
      .Nom = u"TServiceGestionDEP",
      .Interface = IServiceGestionDEP::IID,
      .Table = &Fermees,
      .Operations = {{.Methode = u"AjouterUneDemiJourneeFermee",
                      .Genre = Creation,
                      .Avant = &AvantAjout}},
      .MethodesPropres = [](TBaseXiSco* b) -> IPtr<IInterface> {
        return Nouveau<service_gestion_dep::TMethodesDEP>(b);
      },
  };
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceGestionDEP);

}  // namespace tessaron
