// Operations of the application-programming events and of table events, and
// the words that stand for them in event paths.
#pragma once

#include <cstdint>

namespace tessaron {

enum TypeOperation : uint8_t {
  cNotifGenerique,
  cNotifAvantCreation,
  cNotifApresCreation,
  cNotifAvantModification,
  cNotifApresModification,
  cNotifAvantSuppression,
  cNotifApresSuppression
};

// Opening and closing of bases.
enum TypeOperationOuverture : uint8_t {
  cNotifAvantOuverture,
  cNotifApresOuverture,
  cNotifAvantFermeture,
  cNotifApresFermeture
};

// "NotifGenerique", "AvantCreation" ... "ApresSuppression".
const char16_t* MotOperation(TypeOperation AOperation);

// Words of the event families.
inline constexpr char16_t CMotApi[] = u"API";
inline constexpr char16_t CMotXics[] = u"XICS";
inline constexpr char16_t CMotParamBase[] = u"PARAMBASE";
inline constexpr char16_t CMotMono[] = u"MONO";
inline constexpr char16_t CMotOn[] = u"ON";
inline constexpr char16_t CMotOff[] = u"OFF";

}  // namespace tessaron
