// A child process that opens a file through a network file in a mode and
// holds it until released: the other process of the sharing tests.
#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <vector>

#include "database/FichierReseau.h"

namespace tessaron::essai {

class TDetenteur {
 public:
  TDetenteur(const UString& ANom, TypeModeOuvertureFichier AMode) {
    int LVersParent[2], LVersEnfant[2];
    if (::pipe(LVersParent) != 0 || ::pipe(LVersEnfant) != 0) return;
    FPid = ::fork();
    if (FPid == 0) {
      // The other holders' ends: their children must see the end of file
      // when the parent releases them, whatever the order.
      for (int fd : Ouverts()) ::close(fd);
      ::close(LVersParent[0]);
      ::close(LVersEnfant[1]);
      char c = 'x';
      IPtr<TFichierReseau> f;
      try {
        f = TFichierReseau::CreerFichier(ANom, AMode, {}, false, false, false);
        c = 'o';
      } catch (...) {
      }
      (void)!::write(LVersParent[1], &c, 1);
      (void)!::read(LVersEnfant[0], &c, 1);  // end of file when the parent releases
      ::_exit(0);
    }
    ::close(LVersParent[1]);
    ::close(LVersEnfant[0]);
    FVersEnfant = LVersEnfant[1];
    Ouverts().push_back(FVersEnfant);
    char c = 0;
    (void)!::read(LVersParent[0], &c, 1);
    ::close(LVersParent[0]);
    FOuvert = c == 'o';
  }
  TDetenteur(const TDetenteur&) = delete;
  TDetenteur& operator=(const TDetenteur&) = delete;
  ~TDetenteur() { Liberer(); }

  bool Ouvert() const { return FOuvert; }
  void Liberer() {
    if (FPid <= 0) return;
    std::erase(Ouverts(), FVersEnfant);
    ::close(FVersEnfant);
    ::waitpid(FPid, nullptr, 0);
    FPid = -1;
  }

 private:
  static std::vector<int>& Ouverts() {
    static std::vector<int> v;
    return v;
  }
  pid_t FPid = -1;
  int FVersEnfant = -1;
  bool FOuvert = false;
};

}  // namespace tessaron::essai
