// The project's writer of school base files (ecrire_ecole_sco) and its
// command-line console (TessaronConsole) run as child processes, for the
// whole-system tests.
#pragma once

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "essais/ProgrammesEssai.h"
#include "foundation/noyau/FormatDate.h"
#include "service/application/TachePlanifiee.h"

namespace tessaron::essai {

// The Monday of this week, AAAA-MM-JJ: a school year the writer starts
// there ("--premier-jour") holds today.
inline std::string LundiDeCetteSemaine() {
  const double LAujourdhui = std::floor(MaintenantTachesPlanifiees().Valeur);
  const double LLundi = LAujourdhui - double((JourDeLaSemaine(LAujourdhui) + 5) % 7);
  int32_t a = 0, m = 0, j = 0;
  DecoderDate(LLundi, a, m, j);
  char t[16];
  std::snprintf(t, sizeof t, "%04d-%02d-%02d", a, m, j);
  return t;
}

// Runs AProgramme with AArguments and, besides this process's environment,
// the variables AEnvironnement ("NAME=value" each), its output in ASortie;
// its exit status (-1 when it could not run).
inline int ExecuterProgramme(const std::string& AProgramme,
                             const std::vector<std::string>& AArguments,
                             const std::filesystem::path& ASortie,
                             const std::vector<std::string>& AEnvironnement = {}) {
  const std::string& LProgramme = AProgramme;
  std::vector<char*> LArguments{const_cast<char*>(LProgramme.c_str())};
  for (const std::string& a : AArguments) LArguments.push_back(const_cast<char*>(a.c_str()));
  LArguments.push_back(nullptr);
  const std::string LSortie = ASortie.string();
  const pid_t p = ::fork();
  if (p < 0) return -1;
  if (p == 0) {
    const int f = ::open(LSortie.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (f >= 0) {
      ::dup2(f, 1);
      ::dup2(f, 2);
    }
    for (const std::string& v : AEnvironnement) ::putenv(const_cast<char*>(v.c_str()));
    ::execv(LProgramme.c_str(), LArguments.data());
    ::_exit(127);
  }
  int LStatut = 0;
  if (::waitpid(p, &LStatut, 0) != p) return -1;
  return WIFEXITED(LStatut) ? WEXITSTATUS(LStatut) : 128 + WTERMSIG(LStatut);
}

// Runs the writer with AArguments, its output in ASortie; its exit status
// (-1 when it could not run).
inline int EcrireEcole(const std::vector<std::string>& AArguments,
                       const std::filesystem::path& ASortie) {
  return ExecuterProgramme(CheminDepuisProgramme(TESSARON_PROGRAMME_ECOLE), AArguments, ASortie);
}

// Runs the command-line console with AArguments and the variables
// AEnvironnement, as the server's own user does; its exit status.
inline int ExecuterConsole(const std::vector<std::string>& AArguments,
                           const std::filesystem::path& ASortie,
                           const std::vector<std::string>& AEnvironnement) {
  return ExecuterProgramme(CheminDepuisProgramme(TESSARON_PROGRAMME_CONSOLE), AArguments, ASortie,
                           AEnvironnement);
}

}  // namespace tessaron::essai
