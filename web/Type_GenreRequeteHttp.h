// The kinds of request that the router keeps apart. The connection server
// uses only GRH_Get (GET and HEAD) and GRH_Post.
#pragma once

#include <cstdint>

namespace tessaron {

enum TypeGenreRequeteHttp : uint8_t { GRH_Get, GRH_Post, GRH_Put, GRH_Delete };
inline constexpr int KNombreGenresRequeteHttp = 4;

}  // namespace tessaron
