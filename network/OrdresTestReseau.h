// The test orders: three requests by which a logged client measures how the
// server treats synchronous and asynchronous orders. The server waits the
// delay asked, at most the cap (a peer may not hold the main thread longer),
// or raises when asked, and answers the order's number. It never sends them.
#pragma once

#include <cstdint>
#include <functional>

#include "protocol/OrdreReseau.h"

namespace tessaron {

// The longest wait a test order may ask, in milliseconds.
inline constexpr uint32_t KDelaiMaxOrdresTestParDefaut = 1000;

class TTestEnvoiOrdresReseauAsynchroneEtSynchrone : public TRequeteReseau {
 public:
  TS_CLASSE(TTestEnvoiOrdresReseauAsynchroneEtSynchrone, TRequeteReseau)
  using TRequeteReseau::TRequeteReseau;

  // FNumero (32-bit unsigned), FLeverException (1 byte), FDelai (32-bit
  // unsigned).
  void SerialiserParametres(IFormatter* AFormateur) override;
  void DeserialiserParametres(IFormatter* AFormateur) override;
  // The result, then FNumero.
  void SerialiserReponse(IFormatter* AFormateur, TCustomFormatSerialisation* AContexte) override;
  void DeserialiserReponse(IFormatter* AFormateur, TCustomFormatSerialisation* AContexte) override;

  uint32_t FNumero = 0;
  bool FLeverException = false;
  uint32_t FDelai = 0;

  // The cap of the wait (settings) and the wait itself (tests replace it).
  static inline uint32_t DelaiMax = KDelaiMaxOrdresTestParDefaut;
  static inline std::function<void(uint32_t AMillisecondes)> Attendre;

 protected:
  void DoExecuter(IPtr<IResultat>& AResultat) override;
};

class TPremierOrdre : public TTestEnvoiOrdresReseauAsynchroneEtSynchrone {
 public:
  TS_CLASSE(TPremierOrdre, TTestEnvoiOrdresReseauAsynchroneEtSynchrone)
  using TTestEnvoiOrdresReseauAsynchroneEtSynchrone::TTestEnvoiOrdresReseauAsynchroneEtSynchrone;
};
class TDeuxiemeOrdre : public TTestEnvoiOrdresReseauAsynchroneEtSynchrone {
 public:
  TS_CLASSE(TDeuxiemeOrdre, TTestEnvoiOrdresReseauAsynchroneEtSynchrone)
  using TTestEnvoiOrdresReseauAsynchroneEtSynchrone::TTestEnvoiOrdresReseauAsynchroneEtSynchrone;
};
class TTroisiemeOrdre : public TTestEnvoiOrdresReseauAsynchroneEtSynchrone {
 public:
  TS_CLASSE(TTroisiemeOrdre, TTestEnvoiOrdresReseauAsynchroneEtSynchrone)
  using TTestEnvoiOrdresReseauAsynchroneEtSynchrone::TTestEnvoiOrdresReseauAsynchroneEtSynchrone;
};

}  // namespace tessaron
