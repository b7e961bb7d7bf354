/*
 * Puts calls on course history and on group naming through to the base's direct services. Most
 * methods follow one path: a local TBlocageApi is built on the base, the direct service is looked
 * up, and its answer is returned while the block still stands. Historiser differs by answering
 * some requests with an empty list before any block is taken. TesterNommerGroupe differs by
 * wrapping the same naming call as NommerGroupe in a transaction. No state is kept between calls
 * beyond the base pointer.
 */
#include "school/courses/ImplServiceSco_CoursHistorique.h"

#include "database/PorteeTransaction.h"
#include "database/PublishSubscribeStd.h"
#include "database/ServiceBaseXi.h"
#include "school/base/BaseXiSco.h"
#include "school/base/ServicesInscrits.h"
#include "school/interfaces/timetable/ProxiesServicesCours.h"
#include "school/interfaces/timetable/ServiceSco_CoursHistoriqueDirect.h"
#include "school/interfaces/timetable/ServiceSco_HabillageCoursDirect.h"
#include "school/model/settings/ParametresAnnee.h"
#include "school/model/timetable/TableSco_Cours.h"

namespace tessaron {

// --- TAPICoursHistorique

TAPICoursHistorique::TAPICoursHistorique(TListeProxiesServicesInvocables* AListe,
                                         TNetBase* ANetBase, TBaseXiSco* ABase)
    : TServiceNebrix(AListe, ANetBase, ABase), FBase(ABase) {}

void TAPICoursHistorique::DeclarerProxies() {
  RecenserProxy(CreerProxyServiceCours(IServiceCoursHistorique::IID));
}

std::vector<uint32_t> TAPICoursHistorique::Historiser(uint32_t ACoursModele,
                                                      const TypeDomaine& ADomaineEffet,
                                                      const TypeOptionsHistorisation& AOptions) {
  // The course state counts only when no option is given: a model in state EnEchec or APoser then
  // yields an empty list. A number that finds no course is not stopped here and goes on to the
  // direct service.
  if (AOptions.EstVide()) {
    const TypeCours* c = FBase->XiCours()->TrouverArticle(ACoursModele);
    if (c && (c->Etat == TypeEtatCours::EnEchec || c->Etat == TypeEtatCours::APoser)) return {};
  }
  // Subtracting the effect weeks from the school year shows what would stay outside the history.
  // With a year of weeks 1 to 44, an effect on 1 to 44 leaves nothing and returns an empty list,
  // while 1 to 43 leaves week 44 and goes on.
  if (!AOptions.Contient(cHistoAvecOubli) &&
      (FBase->ParametresAnnee()->GetDomaineAnneeScolaire() - ADomaineEffet).EstVide())
    return {};
  // The block is tied to this scope, so it is lifted on a normal return and on an exception alike.
  TBlocageApi LBlocage(FBase);
  return ServiceRequis<IServiceCoursHistoriqueDirect>(FBase)->Historiser(ACoursModele,
                                                                         ADomaineEffet, AOptions);
}

void TAPICoursHistorique::Supprimer(uint32_t ACoursHisto, const TypeDomaine& ASurDomaine,
                                    uint32_t ADeposePar, bool AConserverAnnulation) {
  TBlocageApi LBlocage(FBase);
  ServiceRequis<IServiceCoursHistoriqueDirect>(FBase)->Supprimer(ACoursHisto, ASurDomaine,
                                                                 ADeposePar, AConserverAnnulation);
}

uint32_t TAPICoursHistorique::AnnulerPourHistorique(uint32_t ANumeroCours,
                                                    const TypeDomaine& ADomaineAnnulation) {
  TBlocageApi LBlocage(FBase);
  return ServiceRequis<IServiceCoursHistoriqueDirect>(FBase)->AnnulerPourHistorique(
      ANumeroCours, ADomaineAnnulation);
}

void TAPICoursHistorique::SupprimerLesHistorisations(const TypeDomaine& ASurDomaine) {
  TBlocageApi LBlocage(FBase);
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
                                                             const UString& ANom,
                                                             const TypeDomaine& ADomaine,
                                                             bool APourKIV,
                                                             uint32_t& ANumeroGroupe) {
  TBlocageApi LBlocage(FBase);
  // The false before the group number is the argument that TesterNommerGroupe passes as true; the
  // rest of the call has the same shape.
  return ServiceRequis<IServiceHabillageCoursDirect>(FBase)->NommerGroupe(
      AListeCours, ANom, ADomaine, APourKIV, false, ANumeroGroupe);
}

TypeRefusNommageGroupeCours TAPIHabillageCours::TesterNommerGroupe(
    std::span<const uint32_t> AListeCours, const TypeDomaine& ADomaine) {
  // Declared before the transaction, so destroyed after it: the transaction ends while the API
  // events are still blocked. Swapping the two would lift the block first.
  TBlocageApi LBlocage(FBase);
  IPtr<IServiceHabillageCoursDirect> s = ServiceRequis<IServiceHabillageCoursDirect>(FBase);
  // A trial: nothing of it stays.
  TPorteeTransaction LTransaction(CreerTransaction(1));
  // The direct call needs somewhere to write a group number. It is dropped here, and the caller
  // gets only the refusal value.
  uint32_t LGroupe = 0;
  return s->NommerGroupe(AListeCours, UString(), ADomaine, true, true, LGroupe);
}

TS_INSCRIRE_SERVICE(TAPICoursHistorique);
TS_INSCRIRE_SERVICE(TAPIHabillageCours);

}  // namespace tessaron
