// Paths of the build's own programs and libraries. The test programs get
// them relative to their own folder, so that the build folder's absolute
// path stays out of their compile flags: the compiler cache hashes those,
// and a build in another clone then reuses the units.
#pragma once

#include <filesystem>
#include <string>
#include <system_error>

namespace tessaron::essai {

// ARelatif, relative to the running program's folder, as an absolute path.
inline std::string CheminDepuisProgramme(const char* ARelatif) {
  std::error_code e;
  const std::filesystem::path LProgramme = std::filesystem::read_symlink("/proc/self/exe", e);
  return (LProgramme.parent_path() / ARelatif).lexically_normal().string();
}

}  // namespace tessaron::essai
