// The project's writer of school base files (ecrire_ecole_sco) run as a
// child process, for the whole-system tests that start the server on a base
// it wrote.
#pragma once

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "essais/ProgrammesEssai.h"

namespace tessaron::essai {

// Runs the writer with AArguments, its output in ASortie; its exit status
// (-1 when it could not run).
inline int EcrireEcole(const std::vector<std::string>& AArguments, const std::filesystem::path& ASortie) {
  const std::string LProgramme = CheminDepuisProgramme(TESSARON_PROGRAMME_ECOLE);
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
    ::execv(LProgramme.c_str(), LArguments.data());
    ::_exit(127);
  }
  int LStatut = 0;
  if (::waitpid(p, &LStatut, 0) != p) return -1;
  return WIFEXITED(LStatut) ? WEXITSTATUS(LStatut) : 128 + WTERMSIG(LStatut);
}

}  // namespace tessaron::essai
