// The distribution country (PaysDistribution.h).
#include "foundation/serialisation/PaysDistribution.h"

namespace tessaron {

namespace {
// Fixes one country as a constant and maps a country to its short code by table.
const TypePaysDistribution KPaysDistribution = TypePaysDistribution::FRANCE;
}  // namespace

TypePaysDistribution GetPaysDistribution() {
  return KPaysDistribution;
}

UString CodePaysDistribution(TypePaysDistribution APays) {
  static const char16_t* const KCodes[] = {u"fr", u"it", u"be", u"ch", u"nl", u"al", u"en", u"ar"};
  // KCodes must follow the enum's order, since the ordinal is the index: SUISSE is 3 and gives
  // "ch".
  const auto i = static_cast<int32_t>(APays);
  return i >= 0 && i < static_cast<int32_t>(std::size(KCodes)) ? UString(KCodes[i]) : UString();
}

UString CodePaysDistributionCourant() {
  return CodePaysDistribution(GetPaysDistribution());
}

}  // namespace tessaron
