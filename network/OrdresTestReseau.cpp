/*
 * Carries a test order from the asking client to the server and back: the parameters go out, the
 * server reads them, runs the wait or the raise, and sends the order's number back. Each reader
 * takes its fields in the exact order and width its writer used, after the base class has handled
 * its own part, so a field changed on one side must change on the other.
 */
#include "network/OrdresTestReseau.h"

#include <chrono>
#include <thread>

#include "foundation/noyau/Ressources.h"

namespace tessaron {

namespace {

// A negative count from the formatter means that the read failed; it becomes an EReadError here.
void OtrLu(int32_t ALu) {
  if (ALu < 0) throw EReadError(Charger(RS_ErreurLectureFlux));
}

}  // namespace

void TTestEnvoiOrdresReseauAsynchroneEtSynchrone::SerialiserParametres(IFormatter* AFormateur) {
  TRequeteReseau::SerialiserParametres(AFormateur);
  AFormateur->EcrireCardinal(FNumero);
  AFormateur->EcrireByte(FLeverException ? 1 : 0);
  AFormateur->EcrireCardinal(FDelai);
}

void TTestEnvoiOrdresReseauAsynchroneEtSynchrone::DeserialiserParametres(IFormatter* AFormateur) {
  TRequeteReseau::DeserialiserParametres(AFormateur);
  uint8_t b = 0;
  OtrLu(AFormateur->LireCardinal(FNumero));
  OtrLu(AFormateur->LireByte(b));
  OtrLu(AFormateur->LireCardinal(FDelai));
  FLeverException = b != 0;
}

void TTestEnvoiOrdresReseauAsynchroneEtSynchrone::SerialiserReponse(
    IFormatter* AFormateur, TCustomFormatSerialisation* AContexte) {
  TRequeteReseau::SerialiserReponse(AFormateur, AContexte);
  AFormateur->EcrireCardinal(FNumero);
}

void TTestEnvoiOrdresReseauAsynchroneEtSynchrone::DeserialiserReponse(
    IFormatter* AFormateur, TCustomFormatSerialisation* AContexte) {
  TRequeteReseau::DeserialiserReponse(AFormateur, AContexte);
  OtrLu(AFormateur->LireCardinal(FNumero));
}

void TTestEnvoiOrdresReseauAsynchroneEtSynchrone::DoExecuter(IPtr<IResultat>& AResultat) {
  AResultat = nullptr;
  if (FLeverException) throw Exception(u"TTestEnvoiOrdresReseauAsynchroneEtSynchrone");
  // With the default cap of 1000, a request for 5000 waits 1000 ms and one for 200 waits 200 ms.
  const uint32_t LDelai = FDelai < DelaiMax ? FDelai : DelaiMax;
  if (LDelai == 0) return;
  if (Attendre)
    Attendre(LDelai);
  else
    std::this_thread::sleep_for(std::chrono::milliseconds(LDelai));
}

TS_DECLARER_CLASSE_SERIALISABLE(TTestEnvoiOrdresReseauAsynchroneEtSynchrone);
TS_DECLARER_CLASSE_SERIALISABLE(TPremierOrdre);
TS_DECLARER_CLASSE_SERIALISABLE(TDeuxiemeOrdre);
TS_DECLARER_CLASSE_SERIALISABLE(TTroisiemeOrdre);

}  // namespace tessaron
