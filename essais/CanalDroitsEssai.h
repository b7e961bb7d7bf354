// A channel's rights check for the tests of services called remotely.
#pragma once

#include <algorithm>
#include <utility>
#include <vector>

#include "invocation/Interlocuteur.h"

namespace tessaron::essai {

// Records every right it is asked, in order, and grants them all (or none
// when AAccorder is false), except the rights of ASauf, which get the
// opposite answer.
class TCanalDroitsEssai : public TObjetInterfacable, public virtual IAutorisationInvocation {
 public:
  TS_CLASSE(TCanalDroitsEssai, TObjetInterfacable)
  TS_INTERFACES(IAutorisationInvocation)
  explicit TCanalDroitsEssai(bool AAccorder = true, std::vector<UString> ASauf = {})
      : TObjetInterfacable(true), FAccorder(AAccorder), FSauf(std::move(ASauf)) {}
  bool AutoriserInvocation(const TGUID&, IProxyServiceInvocable*, int32_t,
                           const UString& ADroit) override {
    Droits.push_back(ADroit);
    return FAccorder != (std::find(FSauf.begin(), FSauf.end(), ADroit) != FSauf.end());
  }
  std::vector<UString> Droits;

 private:
  bool FAccorder;
  std::vector<UString> FSauf;
};

}  // namespace tessaron::essai
