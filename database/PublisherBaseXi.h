// The publishers of a base: events on parameter sets ("PARAMBASE", the set's
// class name, operation, parameter name) and on tables ("XICS", the table's
// class name, operation, article number). Table and application-programming
// events are held while the base has a transaction in progress; parameter
// events never are. Each base owns one TPublisherBaseXi.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <vector>

#include "database/PublishSubscribeStd.h"

namespace tessaron {

class TObjetInterfacable;
class TCustomXi;

class TPublisherParametresBase : public TPublisherStd {
 public:
  bool NotificationsSuspendues() override { return false; }
  void InhiberEvenementsBase() override;
  void DesinhiberEvenementsBase() override;

  // "PARAMBASE", the set's class name, then (unless generic) the operation's
  // word and, when given, the parameter name.
  static std::vector<UString> EvenementParametreBase(const TObjetInterfacable* AParametres,
                                                     TypeOperation AOperation,
                                                     UStringView ANomParametre);
  void NotifierParametreBase(const TObjetInterfacable* AParametres, TypeOperation AOperation,
                             void* AArgument, UStringView ANomParametre);
  bool GestionAbonnementParametreBase(bool AAbonner, const TObjetInterfacable* AParametres,
                                      TypeOperation AOperation, UStringView ANomParametre,
                                      TCallbackNotification ARoutine, void* AContexte);
};

class TPublisherBaseXi : public TPublisherParametresBase {
 public:
  // AModificationsSimulees tells whether the base's changes are simulated at
  // the moment (none: never); nothing is published meanwhile.
  explicit TPublisherBaseXi(std::function<bool()> AModificationsSimulees = nullptr);
  bool NotificationsSuspendues() override;
  void InhiberEvenementsBase() override;
  void DesinhiberEvenementsBase() override;

  // "XICS", the table's class name (when a table is given), the operation's
  // word (unless generic with no number), then the number (unless 0).
  static std::vector<UString> EvenementTable(const TCustomXi* ATable, TypeOperation AOperation,
                                             uint32_t ANumero);
  // Subscribe on that path; the table's subscription count follows (no table:
  // every table).
  bool AbonnerTable(const TCustomXi* ATable, TypeOperation AOperation, uint32_t ANumero,
                    TCallbackNotification ARoutine, void* AContexte);
  bool DesabonnerTable(const TCustomXi* ATable, TypeOperation AOperation, uint32_t ANumero,
                       TCallbackNotification ARoutine, void* AContexte);
  // Unless notifications are held, and only when someone subscribed through
  // the table or to every table.
  void NotifierTable(const TCustomXi* ATable, TypeOperation AOperation, void* AArgument,
                     uint32_t ANumero);
  int32_t NbAbonnementsTable(const TCustomXi* ATable) const;

 private:
  std::function<bool()> FModificationsSimulees;
  std::map<const TCustomXi*, int32_t> FAbonnementsParTable;
};

}  // namespace tessaron
