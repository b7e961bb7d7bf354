// Random sources for tests: every byte value once per round, or scripted
// bytes (then zeros). Install one with TSourceAleatoireRemplacee.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "database/SourceAleatoire.h"

namespace tessaron::essai {

class TSourceCompteur : public ISourceAleatoire {
 public:
  void Remplir(uint8_t* AOctets, size_t ATaille) override {
    for (size_t k = 0; k < ATaille; ++k) AOctets[k] = FSuivant++;
  }

 private:
  uint8_t FSuivant = 0;
};

class TSourceScriptee : public ISourceAleatoire {
 public:
  explicit TSourceScriptee(std::vector<uint8_t> AOctets) : FOctets(std::move(AOctets)) {}
  void Remplir(uint8_t* AOctets, size_t ATaille) override {
    for (size_t k = 0; k < ATaille; ++k)
      AOctets[k] = FPosition < FOctets.size() ? FOctets[FPosition++] : 0;
  }

 private:
  std::vector<uint8_t> FOctets;
  size_t FPosition = 0;
};

}  // namespace tessaron::essai
