// Parameter-set and table events of a base.
#include "database/PublisherBaseXi.h"

#include "database/XiObj.h"

namespace tessaron {

void TPublisherParametresBase::InhiberEvenementsBase() {
  TPublisherStd::InhiberEvenementsBase();
  ActivationEvenement({UString(CMotParamBase)}, false);
}

void TPublisherParametresBase::DesinhiberEvenementsBase() {
  ActivationEvenement({UString(CMotParamBase)}, true);
  TPublisherStd::DesinhiberEvenementsBase();
}

std::vector<UString> TPublisherParametresBase::EvenementParametreBase(
    const TObjetInterfacable* AParametres, TypeOperation AOperation, UStringView ANomParametre) {
  std::vector<UString> r{CMotParamBase,
                         AParametres ? UString(AParametres->ClassName()) : UString()};
  if (AOperation != cNotifGenerique) {
    r.emplace_back(MotOperation(AOperation));
    if (!ANomParametre.empty()) r.emplace_back(ANomParametre);
  }
  return r;
}

void TPublisherParametresBase::NotifierParametreBase(const TObjetInterfacable* AParametres,
                                                     TypeOperation AOperation, void* AArgument,
                                                     UStringView ANomParametre) {
  Notifier(EvenementParametreBase(AParametres, AOperation, ANomParametre), AArgument);
}

bool TPublisherParametresBase::GestionAbonnementParametreBase(
    bool AAbonner, const TObjetInterfacable* AParametres, TypeOperation AOperation,
    UStringView ANomParametre, TCallbackNotification ARoutine, void* AContexte) {
  return AbonnerOuDesabonner(AAbonner,
                             EvenementParametreBase(AParametres, AOperation, ANomParametre),
                             ARoutine, AContexte);
}

TPublisherBaseXi::TPublisherBaseXi(std::function<bool()> AModificationsSimulees)
    : FModificationsSimulees(std::move(AModificationsSimulees)) {}

bool TPublisherBaseXi::NotificationsSuspendues() {
  return FModificationsSimulees && FModificationsSimulees();
}

void TPublisherBaseXi::InhiberEvenementsBase() {
  TPublisherParametresBase::InhiberEvenementsBase();
  ActivationEvenement({UString(CMotXics)}, false);
}

void TPublisherBaseXi::DesinhiberEvenementsBase() {
  ActivationEvenement({UString(CMotXics)}, true);
  TPublisherParametresBase::DesinhiberEvenementsBase();
}

std::vector<UString> TPublisherBaseXi::EvenementTable(const TCustomXi* ATable,
                                                      TypeOperation AOperation, uint32_t ANumero) {
  std::vector<UString> r{CMotXics};
  if (ATable) r.emplace_back(ATable->ClassName());
  if (AOperation != cNotifGenerique || ANumero != 0) r.emplace_back(MotOperation(AOperation));
  if (ANumero != 0) r.push_back(U(std::to_string(ANumero)));
  return r;
}

bool TPublisherBaseXi::AbonnerTable(const TCustomXi* ATable, TypeOperation AOperation,
                                    uint32_t ANumero, TCallbackNotification ARoutine,
                                    void* AContexte) {
  if (!Abonner(EvenementTable(ATable, AOperation, ANumero), ARoutine, AContexte)) return false;
  ++FAbonnementsParTable[ATable];
  return true;
}

bool TPublisherBaseXi::DesabonnerTable(const TCustomXi* ATable, TypeOperation AOperation,
                                       uint32_t ANumero, TCallbackNotification ARoutine,
                                       void* AContexte) {
  if (!Desabonner(EvenementTable(ATable, AOperation, ANumero), ARoutine, AContexte)) return false;
  auto it = FAbonnementsParTable.find(ATable);
  if (it != FAbonnementsParTable.end() && --it->second <= 0) FAbonnementsParTable.erase(it);
  return true;
}

void TPublisherBaseXi::NotifierTable(const TCustomXi* ATable, TypeOperation AOperation,
                                     void* AArgument, uint32_t ANumero) {
  if (NotificationsSuspendues()) return;
  if (!FAbonnementsParTable.count(ATable) && !FAbonnementsParTable.count(nullptr)) return;
  Notifier(EvenementTable(ATable, AOperation, ANumero), AArgument);
}

int32_t TPublisherBaseXi::NbAbonnementsTable(const TCustomXi* ATable) const {
  auto it = FAbonnementsParTable.find(ATable);
  return it == FAbonnementsParTable.end() ? 0 : it->second;
}

}  // namespace tessaron
