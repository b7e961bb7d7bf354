// The entries of a written archive, by name, with their content (empty when
// the archive cannot be opened).
#pragma once

#include <zip.h>

#include <map>
#include <string>

namespace tessaron::essai {

inline std::map<std::string, std::string> EntreesZip(const std::string& AZip) {
  std::map<std::string, std::string> r;
  int LErreur = 0;
  zip_t* z = zip_open(AZip.c_str(), ZIP_RDONLY, &LErreur);
  if (!z) return r;
  for (zip_int64_t i = 0; i < zip_get_num_entries(z, 0); ++i) {
    zip_stat_t s;
    zip_stat_index(z, i, 0, &s);
    std::string c(s.size, '\0');
    zip_file_t* f = zip_fopen_index(z, i, 0);
    zip_fread(f, c.data(), s.size);
    zip_fclose(f);
    r[s.name] = c;
  }
  zip_close(z);
  return r;
}

}  // namespace tessaron::essai
