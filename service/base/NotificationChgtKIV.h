// The marks of timetable changes: which kinds of change (timetable, absences,
// group memberships, resources, numbered as TypeModificationExportAutoMv; any
// number 0 to 255) happened since each automatic export last ran. Services
// and orders mark a kind for every consumer; each export asks for its own
// consumer number and clears its own marks after its run. One object lives
// for the whole server application in the service locator; marks are kept in
// memory only. Main thread only; nothing is locked.
#pragma once

#include <bitset>
#include <cstdint>
#include <map>

#include "foundation/objets/ObjetInterfacable.h"

namespace tessaron {

// Consumers of the marks.
inline constexpr uint8_t CConsommateurExportMalVero = 0;
inline constexpr uint8_t CConsommateurExportSocleEnt = 1;

struct INotificationChgtKIV : public virtual IInterface {
  TS_INTERFACE(INotificationChgtKIV, "{74E6CD8F-1746-4E8B-AA9E-BEFDEB07C036}");
  // Marks AChangement for every consumer.
  virtual void MarquerChangement(uint8_t AChangement) = 0;
  // Whether AChangement is marked for AConsommateur (taken modulo 128).
  virtual bool EstChangementMarque(uint8_t AChangement, uint8_t AConsommateur) = 0;
  // Whether AChangement is marked for consumer 0 or consumer 1.
  virtual bool EstChangementMarquePourUnConsommateur(uint8_t AChangement) = 0;
  // Removes every mark of AConsommateur (taken modulo 128).
  virtual void EffacerMarques(uint8_t AConsommateur) = 0;
};

class TNotificationChgtKIV : public TObjetInterfacable, public virtual INotificationChgtKIV {
 public:
  TS_CLASSE(TNotificationChgtKIV, TObjetInterfacable)
  TS_INTERFACES(INotificationChgtKIV)
  TNotificationChgtKIV() : TObjetInterfacable(true) {}

  void MarquerChangement(uint8_t AChangement) override;
  bool EstChangementMarque(uint8_t AChangement, uint8_t AConsommateur) override;
  bool EstChangementMarquePourUnConsommateur(uint8_t AChangement) override;
  void EffacerMarques(uint8_t AConsommateur) override;

 private:
  // Consumer -> its marked kinds; a consumer without an entry has none.
  std::map<uint32_t, std::bitset<256>> FMarques;
};

// The marks registered in the service locator; nil when none.
IPtr<INotificationChgtKIV> GetNotificationChgtKIV();
// The same under the name of the administration interfaces' accessors.
inline IPtr<INotificationChgtKIV> ExtensionNotificationChgtKIV() {
  return GetNotificationChgtKIV();
}
// Registers a new, empty marks object in the service locator, unless one is
// there already; answers the registered one.
IPtr<INotificationChgtKIV> RecenserNotificationChgtKIV();

}  // namespace tessaron
