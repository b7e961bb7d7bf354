// The date ranges of the internship sessions. Index 1 (NumeroSession,
// DateDebut) and index 2 (NumeroSession, DateFin descending) are not unique;
// the session is required. The table checks nothing about the dates.
#pragma once

#include <cstdint>
#include <vector>

#include "foundation/noyau/TypesNumeriques.h"
#include "school/model/core/TableSco.h"

namespace tessaron {

struct TypeDatesSession {
  uint32_t Ident = 0;
  uint32_t NumeroSession = 0;
  TDateTime DateDebut;
  TDateTime DateFin;
};
TS_DECRIRE_RECORD(TypeDatesSession, (Ident, NumeroSession, DateDebut, DateFin))

class TXiDatesSession_Base : public TXiSco<TypeDatesSession> {
 public:
  TS_CLASSE(TXiDatesSession_Base, TXiSco<TypeDatesSession>)
  // The sessions (none: not checked).
  explicit TXiDatesSession_Base(TXiClientServeur_* ASessions = nullptr);
  void DeclarerReferencements() override;

  TIndexComparaison_* IndexSessionDebut() const { return FIndexSessionDebut; }
  TIndexComparaison_* IndexSessionFin() const { return FIndexSessionFin; }

 protected:
  ~TXiDatesSession_Base() override = default;

 private:
  TXiClientServeur_* FSessions;
  TIndexComparaison_* FIndexSessionDebut;
  TIndexComparaison_* FIndexSessionFin;
};

class TXiDatesSession : public TXiDatesSession_Base {
 public:
  TS_CLASSE(TXiDatesSession, TXiDatesSession_Base)
  using TXiDatesSession_Base::TXiDatesSession_Base;

  // The ranges of the session, the latest end first.
  std::vector<uint32_t> ListerParSession(uint32_t ANumeroSession);
  // The range of the session that ends last; 0 when none.
  uint32_t GetDernieresDates(uint32_t ANumeroSession);

 protected:
  ~TXiDatesSession() override = default;
};

}  // namespace tessaron
