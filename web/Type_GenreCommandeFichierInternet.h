// The command of a declared web file: how it is published when grouping is on.
#pragma once

#include <cstdint>

namespace tessaron {

enum TypeGenreCommandeFichierInternet : uint8_t {
  // Kept published on its own even when grouping is on.
  CommandeFichierInternet_Numeroter,
  CommandeFichierInternet_NePasNumeroter,
  // An ordinary file: a member of its group when grouping is on.
  CommandeFichierInternet_Ignorer,
  // A grouped pseudo-file: the concatenation of the files of its group.
  CommandeFichierInternet_Regrouper
};

}  // namespace tessaron
