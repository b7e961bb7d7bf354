// The work sessions of the client/server school bases: a session may always
// start on a client's base; on the server's, only while the base is not in
// service (the data server diffuses nothing then).
//
// One thread at a time (the thread that holds the base).
#pragma once

#include "database/NetSessionDeTravail.h"

namespace tessaron {

struct IControleBase;

class TSessionDeTravailCP : public TNetSessionDeTravail {
 public:
  TS_CLASSE(TSessionDeTravailCP, TNetSessionDeTravail)
  using TNetSessionDeTravail::TNetSessionDeTravail;
  bool PeutDebuter() override { return true; }
};

class TSessionDeTravailCPServeur : public TSessionDeTravailCP {
 public:
  TS_CLASSE(TSessionDeTravailCPServeur, TSessionDeTravailCP)
  // AControle (the stored base, which owns the session) is not counted.
  TSessionDeTravailCPServeur(TGestionnaireInvocateursMultiples* AGestionnaire,
                             IControleBase* AControle)
      : TSessionDeTravailCP(AGestionnaire, nullptr), FControle(AControle) {}
  // False while the base is in service.
  bool PeutDebuter() override;

 private:
  IControleBase* FControle;
};

}  // namespace tessaron
