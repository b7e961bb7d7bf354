// Zip archives written for the tests of base archives: entries in the order
// given, each with its content and a stored modification time.
#pragma once

#include <zip.h>

#include <cstdio>
#include <ctime>
#include <string>
#include <vector>

namespace tessaron::essai {

struct TEntreeArchiveBase {
  std::string Nom;
  std::string Contenu;
  time_t Date = 0;  // 0: the time of writing
};

// Writes the archive AChemin (replaced) and returns its bytes; empty when
// libzip refuses.
inline std::string EcrireArchiveBase(const std::string& AChemin,
                                     const std::vector<TEntreeArchiveBase>& AEntrees) {
  int LErreur = 0;
  zip_t* z = zip_open(AChemin.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &LErreur);
  if (!z) return {};
  std::vector<std::string> LContenus;
  LContenus.reserve(AEntrees.size());
  for (const TEntreeArchiveBase& e : AEntrees) {
    LContenus.push_back(e.Contenu);
    zip_source_t* s = zip_source_buffer(z, LContenus.back().data(), LContenus.back().size(), 0);
    const zip_int64_t i = zip_file_add(z, e.Nom.c_str(), s, ZIP_FL_ENC_UTF_8);
    if (i < 0) {
      zip_source_free(s);
      zip_discard(z);
      return {};
    }
    if (e.Date != 0) zip_file_set_mtime(z, static_cast<zip_uint64_t>(i), e.Date, 0);
  }
  if (zip_close(z) != 0) {
    zip_discard(z);
    return {};
  }
  FILE* f = std::fopen(AChemin.c_str(), "rb");
  if (!f) return {};
  std::string r;
  char LTampon[4096];
  for (size_t n; (n = std::fread(LTampon, 1, sizeof LTampon, f)) > 0;) r.append(LTampon, n);
  std::fclose(f);
  return r;
}

// A local time as mktime reads it.
inline time_t InstantLocalBase(int AAnnee, int AMois, int AJour, int AHeure, int AMinute,
                               int ASeconde) {
  struct tm t {};
  t.tm_year = AAnnee - 1900;
  t.tm_mon = AMois - 1;
  t.tm_mday = AJour;
  t.tm_hour = AHeure;
  t.tm_min = AMinute;
  t.tm_sec = ASeconde;
  t.tm_isdst = -1;
  return std::mktime(&t);
}

}  // namespace tessaron::essai
