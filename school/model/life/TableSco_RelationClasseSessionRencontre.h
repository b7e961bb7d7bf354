// The classes invited to a meeting session. Index 1 (NumeroSession,
// NumeroClasse) is unique: a class is invited at most once to a session;
// index 2 (NumeroClasse, NumeroSession) is not. Both references are
// required.
#pragma once

#include <cstdint>
#include <vector>

#include "school/model/core/TableSco.h"

namespace tessaron {

struct TypeRelationClasseSessionRencontre {
  uint32_t Ident = 0;
  uint32_t NumeroClasse = 0;
  uint32_t NumeroSession = 0;
};
TS_DECRIRE_RECORD(TypeRelationClasseSessionRencontre, (Ident, NumeroClasse, NumeroSession))

class TXiRelationClasseSessionRencontre : public TXiSco<TypeRelationClasseSessionRencontre> {
 public:
  TS_CLASSE(TXiRelationClasseSessionRencontre, TXiSco<TypeRelationClasseSessionRencontre>)
  // The classes and sessions (none: not checked).
  explicit TXiRelationClasseSessionRencontre(TXiClientServeur_* AClasses = nullptr,
                                             TXiClientServeur_* ASessions = nullptr);
  void DeclarerReferencements() override;

  // The relations of the class, by session.
  std::vector<uint32_t> ListerParClasse(uint32_t AClasse);
  // The relations of the session, by class.
  std::vector<uint32_t> ListerParSession(uint32_t ASession);
  // The classes invited to the session, in increasing number.
  std::vector<uint32_t> ListerClassesDeSession(uint32_t ASession);
  bool ClasseDansSession(uint32_t AClasse, uint32_t ASession);

 protected:
  ~TXiRelationClasseSessionRencontre() override = default;

 private:
  TXiClientServeur_* FClasses;
  TXiClientServeur_* FSessions;
  TIndexComparaison_* FIndexSessionClasse;
  TIndexComparaison_* FIndexClasseSession;
};

}  // namespace tessaron
