// The order by which a timetable client tells the server that it changed
// data of the base: four flags, one per kind of change. The server marks
// each kind in the application's timetable-change notification; the
// scheduled export reads and clears the marks later. No answer content.
#pragma once

#include "protocol/OrdreReseau.h"

namespace tessaron {

class TOrdreNotificationChangementKIV : public TRequeteReseau {
 public:
  TS_CLASSE(TOrdreNotificationChangementKIV, TRequeteReseau)
  using TRequeteReseau::TRequeteReseau;

  // The four flags as four Booleans, in field order.
  void SerialiserParametres(IFormatter* AFormateur) override;
  void DeserialiserParametres(IFormatter* AFormateur) override;

  bool ChangementKIV = false;         // change number 0
  bool ChangementAbsences = false;    // 1
  bool ChangementGAEV = false;        // 2
  bool ChangementRessources = false;  // 3

  // Makes the class known to the reader of network orders (also done when
  // the unit loads); may be called again.
  static void DeclarerClasse();

 protected:
  // Marks each flagged change in the registered notification; nothing when
  // none is registered.
  void DoExecuter(IPtr<IResultat>& AResultat) override;
};

}  // namespace tessaron
