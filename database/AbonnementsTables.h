// A subscriber's routines on tables of a base, each table's changes heard
// both ways they come: the stored tables publish theirs as "API" events,
// the local writes on the table's own path.
#pragma once

#include <span>
#include <vector>

#include "database/PublisherBaseXi.h"
#include "database/Type_PublishSubscribeStd.h"
#include "database/XiObj.h"

namespace tessaron {

struct TAbonnementTable {
  const TCustomXi* Table;
  TCallbackNotification Routine;
};

// Subscribes (AAbonner) or unsubscribes AContexte's routines on both paths
// of each table; a nil table is passed over.
inline void GererAbonnementsTables(TPublisherBaseXi& APublisher,
                                   std::span<const TAbonnementTable> AAbonnements, void* AContexte,
                                   bool AAbonner) {
  for (const TAbonnementTable& a : AAbonnements) {
    if (!a.Table) continue;
    const std::vector<UString> LApi{UString(CMotApi), UString(a.Table->ClassName())};
    if (AAbonner) {
      APublisher.AbonnerTable(a.Table, cNotifGenerique, 0, a.Routine, AContexte);
      APublisher.Abonner(LApi, a.Routine, AContexte);
    } else {
      APublisher.DesabonnerTable(a.Table, cNotifGenerique, 0, a.Routine, AContexte);
      APublisher.Desabonner(LApi, a.Routine, AContexte);
    }
  }
}

}  // namespace tessaron
