// The one source of the random draws of the process: the protocol's session
// keys, challenges and challenge fillers, generated logins, passwords and
// private identifiers. By default it reads the system's secure generator
// (database/NombreAleatoire); a test installs a source of its own for the
// time of a scope. Integers are drawn uniformly by rejection, from as few
// bytes as the bound needs, so no value of the bound is favoured.
#pragma once

#include <cstddef>
#include <cstdint>

namespace tessaron {

class ISourceAleatoire {
 public:
  virtual ~ISourceAleatoire() = default;
  // Fills ATaille bytes; raises when no random bytes can be had.
  virtual void Remplir(uint8_t* AOctets, size_t ATaille) = 0;
};

// ATaille random bytes from the current source.
void TirerOctetsAleatoires(void* AOctets, size_t ATaille);
// A value drawn uniformly from 0 .. ABorne - 1; 0 for a bound of 0 or 1.
uint32_t TirerEntierAleatoire(uint32_t ABorne);

// Installs ASource (not owned) as the process's source until destruction,
// which puts the previous one back. For tests, on one thread.
class TSourceAleatoireRemplacee {
 public:
  explicit TSourceAleatoireRemplacee(ISourceAleatoire& ASource);
  ~TSourceAleatoireRemplacee();
  TSourceAleatoireRemplacee(const TSourceAleatoireRemplacee&) = delete;
  TSourceAleatoireRemplacee& operator=(const TSourceAleatoireRemplacee&) = delete;

 private:
  ISourceAleatoire* FPrecedente;
};

}  // namespace tessaron
