// The whole-base verifier of a school base: one declared table verifier per
// row of LignesVerificateursSco that a unit declares, the communication
// tables' by TVerificateurBaseCP, the school tables' by
// TVerificateurBaseSco, in the rows' order. The pass is TVerificateurBase's.
#pragma once

#include <cstdint>

#include "database/VerificateurBase.h"

namespace tessaron {

class TBaseXiSco;

// The option byte of the background passes of a school base.
inline constexpr uint8_t KOptionsVerificationBaseSco = COptVerifExplicite;

class TVerificateurBaseCP : public TVerificateurBase {
 public:
  TS_CLASSE(TVerificateurBaseCP, TVerificateurBase)
  TVerificateurBaseCP(TBaseXiSco* ABase, bool AVerificationFinLecture,
                      uint8_t AOptionsAuto = KOptionsVerificationBaseSco);
  // The declared verifiers of the communication tables.
  void CreerVerificateursTables() override;

 protected:
  // The declared verifiers of the rows of that kind whose table the base has.
  void CreerVerificateursDeclares(bool ACP);
};

class TVerificateurBaseSco : public TVerificateurBaseCP {
 public:
  TS_CLASSE(TVerificateurBaseSco, TVerificateurBaseCP)
  using TVerificateurBaseCP::TVerificateurBaseCP;
  // The inherited ones, then those of the school tables.
  void CreerVerificateursTables() override;
};

// The verifier the instanciators give a school base (none for another
// base): option byte 4, the end-of-read pass when the library option
// netbase.verificationpostlecture is set.
IPtr<IInterface> CreerVerificateurBaseSco(TBaseXi* ABase);

}  // namespace tessaron
