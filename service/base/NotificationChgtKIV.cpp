#include "service/base/NotificationChgtKIV.h"

#include "foundation/objets/DictionnaireExtensions.h"

namespace tessaron {

namespace {
// The highest bit of a consumer number is ignored.
uint32_t ConsommateurNotifChgt(uint8_t AConsommateur) {
  return AConsommateur % 128u;
}
}  // namespace

void TNotificationChgtKIV::MarquerChangement(uint8_t AChangement) {
  FMarques[CConsommateurExportMalVero].set(AChangement);
  FMarques[CConsommateurExportSocleEnt].set(AChangement);
}

bool TNotificationChgtKIV::EstChangementMarque(uint8_t AChangement, uint8_t AConsommateur) {
  const auto it = FMarques.find(ConsommateurNotifChgt(AConsommateur));
  return it != FMarques.end() && it->second.test(AChangement);
}

bool TNotificationChgtKIV::EstChangementMarquePourUnConsommateur(uint8_t AChangement) {
  return EstChangementMarque(AChangement, CConsommateurExportMalVero) ||
         EstChangementMarque(AChangement, CConsommateurExportSocleEnt);
}

void TNotificationChgtKIV::EffacerMarques(uint8_t AConsommateur) {
  FMarques.erase(ConsommateurNotifChgt(AConsommateur));
}

IPtr<INotificationChgtKIV> GetNotificationChgtKIV() {
  return GetExtensionTypee<INotificationChgtKIV>();
}

IPtr<INotificationChgtKIV> RecenserNotificationChgtKIV() {
  if (IPtr<INotificationChgtKIV> n = GetNotificationChgtKIV()) return n;
  IPtr<INotificationChgtKIV> n = Nouveau<TNotificationChgtKIV>();
  TSingletonDictionnaireExtensions::AjouterExtension(INotificationChgtKIV::IID, n);
  return n;
}

}  // namespace tessaron
