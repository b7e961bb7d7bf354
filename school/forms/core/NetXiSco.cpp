#include "school/forms/core/NetXiSco.h"

#include "foundation/noyau/Exceptions.h"
#include "school/base/BaseXiSco.h"

namespace tessaron {

namespace {
TBaseXiSco* BaseScoNetXi(TBaseXi* ABase) {
  if (!ABase) return nullptr;
  auto* LBase = dynamic_cast<TBaseXiSco*>(ABase);
  if (!LBase) throw EInvalidCast(u"Invalid class typecast");
  return LBase;
}
}  // namespace

TNetXiSco::TNetXiSco(TObjetInterfacable* AOwner, int32_t ALongueurVersion, const uint8_t* AVersion,
                     IPtr<ISessionDeTravail> ASession, UString ANom, TXiClientServeur_* ATable,
                     TBaseXi* ABase)
    : TNetXiTrans(AOwner, ALongueurVersion, AVersion, std::move(ASession), std::move(ANom), ATable,
                  ABase),
      FBaseXiSco(BaseScoNetXi(ABase)) {}

TActionPostLectureArticleSco::TActionPostLectureArticleSco(TBaseXi* ABaseXi)
    : FBaseXiSco(BaseScoNetXi(ABaseXi)) {
  if (!FBaseXiSco) throw EInvalidCast(u"Invalid class typecast");
}

}  // namespace tessaron
