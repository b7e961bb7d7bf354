/*
 * Carries operations on meetings over to the service that does the work, adding only the arguments
 * that Deposer fixes. The public operations hand a lambda to one template, which blocks the API
 * events on the base's publisher, looks the service up, runs the lambda and lifts the block on the
 * way out. Deposer goes through Placer and takes its block there. The base pointer received at
 * construction is the one piece of state.
 */
#include "school/courses/APIRencontre.h"

#include "database/PublishSubscribeStd.h"
#include "database/ServiceBaseXi.h"
#include "school/base/BaseXiSco.h"
#include "school/base/ServicesInscrits.h"
#include "school/interfaces/life/ServiceSco_RencontreDirect.h"
#include "school/interfaces/timetable/ProxiesServicesCours.h"

namespace tessaron {

namespace api_rencontre {

// The place that means "not placed" in a meeting session's grid (minutes).
constexpr uint32_t KPlaceAucune = 1440;

// Calls AAppel on the base's meetings service with the base's API events
// blocked for the call, whatever happens.
template <class F>
decltype(auto) Transmettre(TBaseXiSco* ABase, F&& AAppel) {
  // A guard object rather than two plain calls, so the block is lifted on a normal return, when
  // the lambda raises and when the service lookup raises. A base without a publisher runs the call
  // with no block.
  struct TBlocage {
    explicit TBlocage(TPublisherStd* APublisher) : FPublisher(APublisher) {
      if (FPublisher) FPublisher->BloquerApi();
    }
    ~TBlocage() {
      if (FPublisher) FPublisher->DebloquerApi();
    }
    TBlocage(const TBlocage&) = delete;
    TBlocage& operator=(const TBlocage&) = delete;
    TPublisherStd* FPublisher;
  } LBlocage(ABase->Publisher());
  // The pointer from the lookup is a temporary that lives until the end of this statement, so a
  // lambda must not keep the reference it receives. decltype(auto) lets one template serve both
  // the void and the bool operations.
  return AAppel(*ServiceRequis<IServiceRencontreDirect>(ABase));
}

}  // namespace api_rencontre

TAPIRencontre::TAPIRencontre(TListeProxiesServicesInvocables* AListe, TNetBase* ANetBase,
                             TBaseXiSco* ABase)
    : TServiceNebrix(AListe, ANetBase, ABase), FBaseXiSco(ABase) {}

void TAPIRencontre::DeclarerProxies() {
  RecenserProxy(CreerProxyServiceCours(IServiceRencontre::IID));
}

void TAPIRencontre::Verrouiller(std::span<const uint32_t> ARencontres) {
  api_rencontre::Transmettre(FBaseXiSco,
                             [&](IServiceRencontreDirect& s) { s.Verrouiller(ARencontres); });
}

void TAPIRencontre::Deverrouiller(std::span<const uint32_t> ARencontres) {
  api_rencontre::Transmettre(FBaseXiSco,
                             [&](IServiceRencontreDirect& s) { s.Deverrouiller(ARencontres); });
}

void TAPIRencontre::ModifierDurees(std::span<const uint32_t> ARencontres, uint32_t ADuree,
                                   std::vector<uint32_t>& ARefusees) {
  // Emptied outside the lambda, so old refusals are gone even if the service lookup raises.
  ARefusees.clear();
  api_rencontre::Transmettre(FBaseXiSco, [&](IServiceRencontreDirect& s) {
    s.ModifierDurees(ARencontres, ADuree, ARefusees);
  });
}

bool TAPIRencontre::Placer(uint32_t ANumeroRencontre, const TypeEtatCours& AEtat, uint32_t APlace,
                           uint32_t ADuree, const TypeOptionsPoseRencontre& AOptions) {
  return api_rencontre::Transmettre(FBaseXiSco, [&](IServiceRencontreDirect& s) {
    return s.Placer(ANumeroRencontre, AEtat, APlace, ADuree, AOptions);
  });
}

bool TAPIRencontre::FairePlace(uint32_t ANumeroRencontre, uint32_t APlace, uint32_t ADuree,
                               bool AForcerVerrous) {
  return api_rencontre::Transmettre(FBaseXiSco, [&](IServiceRencontreDirect& s) {
    return s.FairePlace(ANumeroRencontre, APlace, ADuree, AForcerVerrous);
  });
}

bool TAPIRencontre::Deposer(uint32_t ANumeroRencontre, const TypeOptionsPoseRencontre& AOptions) {
  return Placer(ANumeroRencontre, TypeEtatCours::APoser, api_rencontre::KPlaceAucune, 0, AOptions);
}

TS_INSCRIRE_SERVICE(TAPIRencontre);

}  // namespace tessaron
