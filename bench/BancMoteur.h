// What bench_moteur.cpp shares with the program's other units
// (bench_moteur_*.cpp): the school of the chosen size, the course set over
// it, the courses evaluated, one evaluation, the medians and the checksum
// text.
#pragma once

#include <cstdint>
#include <ctime>
#include <string>
#include <vector>

#include "bench/EcoleGenereeMoteur.h"
#include "school/engine/JeuDeContraintesCours.h"

namespace tessaron {
class TDiagnostics;
class TValeursPlaces;
}  // namespace tessaron

namespace tessaron::banc::bench_moteur {

std::string Hexa(uint64_t AValeur);
TEcoleGenereeMoteur& Ecole();
// The set of the school, built at first use and freed by main.
TJeuDeContraintesCours& JeuDeCours();
// Every course of the school that still exists.
const std::vector<uint32_t>& CoursEvalues();
// One evaluation of the course in that mode over the school's working
// weeks (the single place: the course's own place when placed, else 0).
void EvaluerUnCours(TJeuDeContraintesCours& AJeu, TValeursPlaces& AVP, TDiagnostics* ADiagnostics,
                    uint32_t ACours, TypeModeEvaluationCours AMode);
// The AQ quantile of ADurees (sorted in place), 0 when empty.
double Quantile(std::vector<double>& ADurees, double AQ);

// FNV-1a, 64 bits, over whole words: every case's checksum.
struct TSomme {
  uint64_t Valeur = 0xcbf29ce484222325ull;
  void Ajouter(uint64_t AMot) {
    for (int i = 0; i < 8; ++i) {
      Valeur ^= (AMot >> (8 * i)) & 0xFF;
      Valeur *= 0x100000001b3ull;
    }
  }
};

// The calling thread's CPU time in microseconds: on a loaded machine the
// pairs' ratios are read from it rather than from the wall clock.
inline double MicrosecondesCpu() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return double(t.tv_sec) * 1e6 + double(t.tv_nsec) / 1e3;
}

}  // namespace tessaron::banc::bench_moteur
