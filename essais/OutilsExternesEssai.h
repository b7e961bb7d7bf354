// Outside programs that check what the system writes (openssl, xmllint,
// unzip, Debian's python3 with dbfread), run with an argument vector, never
// through a shell. A program that is missing gives the code -1, so that the
// test that needs it fails.
#pragma once

#include <fcntl.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

namespace tessaron::essai {

struct TResultatOutil {
  int Code = -1;
  std::string Sortie;  // the standard output
};

// Runs AArguments[0] (looked up in PATH) with AEntree as its standard input
// (a file; /dev/null when empty); ADossier receives the captured output.
inline TResultatOutil LancerOutil(std::vector<std::string> AArguments, const std::string& ADossier,
                                  const std::string& AEntree = {}) {
  TResultatOutil r;
  const std::string LSortie = ADossier + "/.sortie-outil";
  std::vector<char*> v;
  for (auto& a : AArguments) v.push_back(a.data());
  v.push_back(nullptr);
  posix_spawn_file_actions_t LActions;
  posix_spawn_file_actions_init(&LActions);
  posix_spawn_file_actions_addopen(&LActions, 0, AEntree.empty() ? "/dev/null" : AEntree.c_str(),
                                   O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&LActions, 1, LSortie.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                   0600);
  posix_spawn_file_actions_addopen(&LActions, 2, "/dev/null", O_WRONLY, 0);
  pid_t p = 0;
  const int e = ::posix_spawnp(&p, v[0], &LActions, nullptr, v.data(), environ);
  posix_spawn_file_actions_destroy(&LActions);
  if (e != 0) return r;
  int LEtat = 0;
  ::waitpid(p, &LEtat, 0);
  r.Code = WIFEXITED(LEtat) ? WEXITSTATUS(LEtat) : -1;
  if (WIFEXITED(LEtat) && WEXITSTATUS(LEtat) == 127) r.Code = -1;  // not found by the child
  std::ifstream f(LSortie, std::ios::binary);
  std::ostringstream o;
  o << f.rdbuf();
  r.Sortie = o.str();
  ::unlink(LSortie.c_str());
  return r;
}

}  // namespace tessaron::essai
