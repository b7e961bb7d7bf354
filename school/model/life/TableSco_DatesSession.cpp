// The date ranges of the internship sessions.
#include "school/model/life/TableSco_DatesSession.h"

namespace tessaron {

// --- TXiDatesSession_Base

TXiDatesSession_Base::TXiDatesSession_Base(TXiClientServeur_* ASessions) : FSessions(ASessions) {
  FIndexSessionDebut = CreerIndex(false, {u"NumeroSession", u"DateDebut"});
  // The "!" sorts DateFin in descending order; both queries below depend on it.
  FIndexSessionFin = CreerIndex(false, {u"NumeroSession", u"!DateFin"});
}

void TXiDatesSession_Base::DeclarerReferencements() {
  TXiSco<TypeDatesSession>::DeclarerReferencements();
  // Unlike the target pointer, which may be null, the session number in a record is required.
  if (FSessions) DeclarerReference({u"NumeroSession"}, FSessions, false);
}

// --- TXiDatesSession

std::vector<uint32_t> TXiDatesSession::ListerParSession(uint32_t ANumeroSession) {
  TypeDatesSession LCle;
  LCle.NumeroSession = ANumeroSession;
  return IndexSessionFin()->ChercherNumeros(&LCle, 1);
}

uint32_t TXiDatesSession::GetDernieresDates(uint32_t ANumeroSession) {
  TypeDatesSession LCle;
  LCle.NumeroSession = ANumeroSession;
  // Only the session is compared, so the first match in descending DateFin order is the latest
  // end.
  return IndexSessionFin()->Chercher(&LCle, 1);
}

}  // namespace tessaron
