// The detailed report of a patcher list: for each pair of messages (public,
// debug), the class of the table concerned and the Idents of its articles.
// The list owns one; the school list's routines report through the list's
// error root and leave it empty.
#pragma once

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "foundation/noyau/Chaine.h"

namespace tessaron {

struct TClasse;
class TXiClientServeur_;

class TRapportPatcheur {
 public:
  struct TEntreeLog {
    UString MessagePublic;
    UString MessageDebug;
    friend auto operator<=>(const TEntreeLog&, const TEntreeLog&) = default;
  };
  struct TInfoLog {
    const TClasse* ClasseXi = nullptr;
    std::vector<uint32_t> Idents;
  };

  // Keys an entry by the two messages: the class of AXi and the Ident of
  // each number of ANumeros that exists in AXi (missing ones skipped).
  // Raises EListError when the pair is already there.
  void Add(const UString& AMessagePublic, const UString& AMessageDebug,
           const std::vector<uint32_t>& ANumeros, const TXiClientServeur_* AXi);

  auto begin() const { return FEntrees.begin(); }
  auto end() const { return FEntrees.end(); }
  size_t size() const { return FEntrees.size(); }

 private:
  std::map<TEntreeLog, TInfoLog> FEntrees;
};

}  // namespace tessaron
