#include "school/courses/ImplServiceSco_CoursHistorique.h"

#include "database/PorteeTransaction.h"
#include "database/ServiceBaseXi.h"
#include "school/base/BaseXiSco.h"
#include "school/base/ServicesInscrits.h"
#include "school/interfaces/timetable/ProxiesServicesCours.h"
#include "school/interfaces/timetable/ServiceSco_CoursHistoriqueDirect.h"
#include "school/interfaces/timetable/ServiceSco_HabillageCoursDirect.h"
#include "school/model/settings/ParametresAnnee.h"
#include "school/model/timetable/TableSco_Cours.h"

namespace tessaron {

namespace cours_historique {
namespace {

// The base's API events blocked for the life of the guard, whatever happens.
class TBlocageApi {
 public:
  explicit TBlocageApi(TBaseXi* ABase) : FPublisher(ABase ? ABase->Publisher() : nullptr) {
    if (FPublisher) FPublisher->BloquerApi();
  }
  ~TBlocageApi() {
    if (FPublisher) FPublisher->DebloquerApi();
  }
  TBlocageApi(const TBlocageApi&) = delete;
  TBlocageApi& operator=(const TBlocageApi&) = delete;

 private:
  TPublisherStd* FPublisher;
};

}  // namespace
}  // namespace cours_historique

// --- TAPICoursHistorique

TAPICoursHistorique::TAPICoursHistorique(TListeProxiesServicesInvocables* AListe, TNetBase* ANetBase,
                                         TBaseXiSco* ABase)
    : TServiceNebrix(AListe, ANetBase, ABase), FBase(ABase) {}

void TAPICoursHistorique::DeclarerProxies() {
  RecenserProxy(CreerProxyServiceCours(IServiceCoursHistorique::IID));
}

std::vector<uint32_t> TAPICoursHistorique::Historiser(uint32_t ACoursModele, const TypeDomaine& ADomaineEffet,
                                                      const TypeOptionsHistorisation& AOptions) {
  if (AOptions.EstVide()) {
    const TypeCours* c = FBase->XiCours()->TrouverArticle(ACoursModele);
    if (c && (c->Etat == TypeEtatCours::EnEchec || c->Etat == TypeEtatCours::APoser)) return {};
  }
  if (!AOptions.Contient(cHistoAvecOubli) &&
      (FBase->ParametresAnnee()->GetDomaineAnneeScolaire() - ADomaineEffet).EstVide())
    return {};
  cours_historique::TBlocageApi LBlocage(FBase);
  return ServiceRequis<IServiceCoursHistoriqueDirect>(FBase)->Historiser(ACoursModele, ADomaineEffet, AOptions);
}

void TAPICoursHistorique::Supprimer(uint32_t ACoursHisto, const TypeDomaine& ASurDomaine, uint32_t ADeposePar,
                                    bool AConserverAnnulation) {
  cours_historique::TBlocageApi LBlocage(FBase);
  ServiceRequis<IServiceCoursHistoriqueDirect>(FBase)->Supprimer(ACoursHisto, ASurDomaine, ADeposePar,
                                                                 AConserverAnnulation);
}

uint32_t TAPICoursHistorique::AnnulerPourHistorique(uint32_t ANumeroCours, const TypeDomaine& ADomaineAnnulation) {
  cours_historique::TBlocageApi LBlocage(FBase);
  return ServiceRequis<IServiceCoursHistoriqueDirect>(FBase)->AnnulerPourHistorique(ANumeroCours,
                                                                                    ADomaineAnnulation);
}

void TAPICoursHistorique::SupprimerLesHistorisations(const TypeDomaine& ASurDomaine) {
  cours_historique::TBlocageApi LBlocage(FBase);
  ServiceRequis<IServiceCoursHistoriqueDirect>(FBase)->SupprimerLesHistorisations(ASurDomaine);
}

// --- TAPIHabillageCours

TAPIHabillageCours::TAPIHabillageCours(TListeProxiesServicesInvocables* AListe, TNetBase* ANetBase,
                                       TBaseXiSco* ABase)
    : TServiceNebrix(AListe, ANetBase, ABase), FBase(ABase) {}

void TAPIHabillageCours::DeclarerProxies() {
  RecenserProxy(CreerProxyServiceCours(IServiceHabillageCours::IID));
}

TypeRefusNommageGroupeCours TAPIHabillageCours::NommerGroupe(std::span<const uint32_t> AListeCours,
                                                             const UString& ANom, const TypeDomaine& ADomaine,
                                                             bool APourKIV, uint32_t& ANumeroGroupe) {
  cours_historique::TBlocageApi LBlocage(FBase);
  return ServiceRequis<IServiceHabillageCoursDirect>(FBase)->NommerGroupe(AListeCours, ANom, ADomaine, APourKIV,
                                                                          false, ANumeroGroupe);
}

TypeRefusNommageGroupeCours TAPIHabillageCours::TesterNommerGroupe(std::span<const uint32_t> AListeCours,
                                                                   const TypeDomaine& ADomaine) {
  cours_historique::TBlocageApi LBlocage(FBase);
  IPtr<IServiceHabillageCoursDirect> s = ServiceRequis<IServiceHabillageCoursDirect>(FBase);
  // A trial: nothing of it stays.
  TPorteeTransaction LTransaction(CreerTransaction(1));
  uint32_t LGroupe = 0;
  return s->NommerGroupe(AListeCours, UString(), ADomaine, true, true, LGroupe);
}

TS_INSCRIRE_SERVICE(TAPICoursHistorique);
TS_INSCRIRE_SERVICE(TAPIHabillageCours);

}  // namespace tessaron
