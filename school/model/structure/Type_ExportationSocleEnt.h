// One target of the exports to a digital workspace: the partner, whether the
// export goes to a folder or to an address, and both. Stored as it is in a
// record field (one byte, one byte, two strings).
//
// The folder and the address are read from the base: an export that uses
// them must join the folder under its own root (TPath::CheminVerifie) and
// send only over HTTPS.
#pragma once

#include <cstdint>

#include "foundation/noyau/Chaine.h"
#include "foundation/serialisation/InfoType.h"

namespace tessaron {

// The workspace partner, by the number the exports give it.
using TypeSocleEntPartenaire = uint8_t;

enum TypeSocleEntDestination : uint8_t { TSED_Chemin, TSED_Url };
TS_DECRIRE_ENUM(TypeSocleEntDestination, TSED_Chemin, TSED_Url)

struct TypeExportationSocleEnt {
  TypeSocleEntPartenaire SocleEntPartenaire = 0;
  TypeSocleEntDestination SocleEntDestination = TSED_Chemin;
  UString CheminExportationSocleEnt;
  UString UrlExportationSocleEnt;

  friend bool operator==(const TypeExportationSocleEnt&, const TypeExportationSocleEnt&) = default;
};
TS_DECRIRE_RECORD(TypeExportationSocleEnt, (SocleEntPartenaire, SocleEntDestination,
                                            CheminExportationSocleEnt, UrlExportationSocleEnt))

}  // namespace tessaron
