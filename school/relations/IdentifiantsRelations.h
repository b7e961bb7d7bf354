// The identifiers of the association services: each interface's GUID, the
// one its clients send, in alphabetical order of the interfaces. Each
// interface's declaration (school/interfaces/<subject>/ServiceSco_Relation*.itf)
// carries the same GUID.
#pragma once

#include <span>
#include <string_view>

namespace tessaron {

struct TIdentifiantRelation {
  std::u16string_view Interface;
  std::string_view Guid;  // "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}"
};

// The 99 association interfaces.
std::span<const TIdentifiantRelation> IdentifiantsRelations();

}  // namespace tessaron
