// Where a message model is offered (bit n = value n), and the products that
// use a model or send a message.
#pragma once

#include <cstdint>

#include "foundation/serialisation/InfoType.h"
#include "school/model/core/TablesScoCommun.h"

namespace tessaron {

enum TypeOptionVisibiliteMessage : uint8_t {
  OVM_Administrateur,
  OVM_Client,
  OVM_Eleves,
  OVM_HTTP,
  OVM_Stages,
  OVM_VS
};
TS_DECRIRE_ENUM(TypeOptionVisibiliteMessage, OVM_Administrateur, OVM_Client, OVM_Eleves, OVM_HTTP,
                OVM_Stages, OVM_VS)
using TypeOptionsVisibiliteMessage =
    TEnsemble<TypeOptionVisibiliteMessage, OVM_Administrateur, OVM_VS>;

}  // namespace tessaron
