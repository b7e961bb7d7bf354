// How a subject came to be: created by a user (0), the empty subject, the
// subject not designated or the subject of room reservations. Stored as its
// ordinal.
#pragma once

#include <cstdint>

#include "foundation/serialisation/InfoType.h"

namespace tessaron {

enum TypeOrigineCreationMatiere : uint8_t {
  OCMa_Utilisateur,
  OCMa_Vide,
  OCMa_Util_NonDesignee,
  OCMa_Util_ReservationSalle
};
TS_DECRIRE_ENUM(TypeOrigineCreationMatiere, OCMa_Utilisateur, OCMa_Vide, OCMa_Util_NonDesignee,
                OCMa_Util_ReservationSalle)

}  // namespace tessaron
