// Work that a benchmark leaves for after the run (files to remove, shared
// fixtures to free): the program's main runs it once every benchmark is done.
#pragma once

#include <functional>

namespace tessaron::banc {

// Registers F to run after the benchmarks; returns true so that a file can
// register from a static initialiser.
bool ApresLesMesures(std::function<void()> F);

}  // namespace tessaron::banc
