// The mounted network file systems (cifs, smb3, nfs, nfs4), read from the
// kernel's mount table (/proc/self/mountinfo) through the file-system seam.
// The table is outside input (some systems let any user name a mount
// point): every field is bounded, octal escapes ("\040") are decoded
// strictly, and a line that cannot be read is skipped. No toolkit.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace tessaron {

struct TMontage {
  std::string PointMontage;  // absolute, escapes decoded, no repeated nor trailing slash
  std::string Type;
  std::string Source;
  bool operator==(const TMontage&) const = default;
};

inline constexpr size_t KLongueurMaxChampMontage = 4096;
inline constexpr size_t KNombreMaxMontages = 65536;

// Every readable line of a mountinfo text, in order.
std::vector<TMontage> LireTableMontages(std::string_view AContenu);
bool EstTypeReseau(std::string_view AType);
// The network mounts of the table at AChemin; none when it cannot be read.
std::vector<TMontage> MontagesReseau(const std::string& AChemin = "/proc/self/mountinfo");
// The mount AChemin lies strictly below (its deepest one), nil when none:
// a mount point itself is not below its mount. Repeated and trailing
// slashes do not count.
// A folder can be chosen when it is a directory strictly below a mount.
bool EstDossier(const std::string& AChemin);
// The names of AChemin's sub-folders, sorted; none when it cannot be read.
std::vector<std::string> SousDossiers(const std::string& AChemin);
const TMontage* MontageContenant(std::string_view AChemin, const std::vector<TMontage>& AMontages);

}  // namespace tessaron
