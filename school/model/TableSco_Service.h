// The grading services: so far only their rows and the tables a service
// refers to.
#pragma once

#include <cstdint>

#include "school/model/ParametresConfiguration.h"
#include "school/model/TableSco.h"

namespace tessaron {

// Holds a grading-service row that is just its number, and a table that keeps a configuration and
// six other tables. The constructor stores the seven pointers as given and nothing in the class
// reads them yet. The defaulted destructor frees none of them, so they must stay alive while the
// table may use them.
struct TypeService {
  uint32_t Ident = 0;
};
TS_DECRIRE_RECORD(TypeService, (Ident))

class TXiService : public TXiSco<TypeService> {
 public:
  TS_CLASSE(TXiService, TXiSco<TypeService>)
  TXiService(const TParametresConfiguration* AConfiguration, TXiClientServeur_* AClasses,
             TXiClientServeur_* AGroupes, TXiClientServeur_* AMatieres, TXiClientServeur_* AProfesseurs,
             TXiClientServeur_* ASousMatieres, TXiClientServeur_* ASurMatieres)
      : FConfiguration(AConfiguration),
        FClasses(AClasses),
        FGroupes(AGroupes),
        FMatieres(AMatieres),
        FProfesseurs(AProfesseurs),
        FSousMatieres(ASousMatieres),
        FSurMatieres(ASurMatieres) {}

 protected:
  ~TXiService() override = default;

  // Protected, so a derived class can reach it, and const, so not through here is the
  // configuration changed.
  const TParametresConfiguration* FConfiguration;
  TXiClientServeur_* FClasses;
  TXiClientServeur_* FGroupes;
  TXiClientServeur_* FMatieres;
  TXiClientServeur_* FProfesseurs;
  TXiClientServeur_* FSousMatieres;
  TXiClientServeur_* FSurMatieres;
};

}  // namespace tessaron
