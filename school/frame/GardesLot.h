// The two guards of an operation that moves many courses at once (a class's
// or a resource's deletion, a change of the year): the base's locked weeks
// cleared for the time of the batch, and the update of the make-room
// cancellations suspended (IServiceSubstitut). Each gives back what it took
// on every exit, also when the batch raises; TGardesLot takes both, the week
// lock first, and gives them back in reverse order. Main thread only.
#pragma once

#include "database/ServiceBaseXi.h"
#include "school/base/BaseXiSco.h"
#include "school/interfaces/settings/ServiceSco_ParametresConfiguration.h"
#include "school/interfaces/timetable/ServiceSco_Substitut.h"
#include "school/model/settings/ParametresConfiguration.h"
#include "valeurs/Domaine.h"

namespace tessaron {

// The locked weeks kept, emptied, and given back at the end of the scope:
// through the configuration service when one is registered, else straight
// into the configuration parameters (all that its operation does).
class TGardeSemainesVerrouillees {
 public:
  explicit TGardeSemainesVerrouillees(TBaseXiSco* ABase)
      : FBase(ABase), FVerrous(ABase->ParametresConfiguration()->GetDomaineVerrouSemaines()) {
    Ecrire(TypeDomaine());
  }
  ~TGardeSemainesVerrouillees() {
    try {
      Ecrire(FVerrous);
    } catch (...) {
      // Leaving already: the caller's rollback restores the parameters.
    }
  }
  TGardeSemainesVerrouillees(const TGardeSemainesVerrouillees&) = delete;
  TGardeSemainesVerrouillees& operator=(const TGardeSemainesVerrouillees&) = delete;
  const TypeDomaine& Gardees() const { return FVerrous; }

 private:
  void Ecrire(const TypeDomaine& ADomaine) {
    if (IPtr<IServiceParametresConfiguration> s =
            ServiceRecense<IServiceParametresConfiguration>(FBase)) {
      s->ModifierDomaineVerrouillageSemaines(ADomaine);
      return;
    }
    FBase->ParametresConfiguration()->SetDomaineVerrouSemaines(ADomaine);
  }
  TBaseXiSco* FBase;
  TypeDomaine FVerrous;
};

// The make-room updates suspended until the end of the scope; nothing to
// suspend without a substitutes service.
class TGardeFairePlace {
 public:
  explicit TGardeFairePlace(TBaseXiSco* ABase)
      : FSubstitut(ServiceRecense<IServiceSubstitut>(ABase)) {
    if (FSubstitut) FSubstitut->VerrouillerMajAnnulationsPourFairePlace();
  }
  ~TGardeFairePlace() {
    if (!FSubstitut) return;
    try {
      FSubstitut->DeverrouillerMajAnnulationsPourFairePlace();
    } catch (...) {
      // Leaving already: the caller's rollback restores the counters.
    }
  }
  TGardeFairePlace(const TGardeFairePlace&) = delete;
  TGardeFairePlace& operator=(const TGardeFairePlace&) = delete;

 private:
  IPtr<IServiceSubstitut> FSubstitut;
};

// Both guards; members are destroyed in reverse order, so the make-room
// updates resume before the locked weeks come back.
class TGardesLot {
 public:
  explicit TGardesLot(TBaseXiSco* ABase) : FSemaines(ABase), FFairePlace(ABase) {}

 private:
  TGardeSemainesVerrouillees FSemaines;
  TGardeFairePlace FFairePlace;
};

}  // namespace tessaron
