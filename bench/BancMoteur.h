// What bench_moteur.cpp shares with the program's other units
// (bench_moteur_*.cpp): the school of the chosen size, the course set over
// it, the courses evaluated, one evaluation, the medians and the checksum
// text.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "bench/EcoleGenereeMoteur.h"
#include "engine/JeuDeContraintesCours.h"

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
void EvaluerUnCours(TJeuDeContraintesCours& AJeu, TValeursPlaces& AVP, TDiagnostics* ADiagnostics, uint32_t ACours,
                    TypeModeEvaluationCours AMode);
// The AQ quantile of ADurees (sorted in place), 0 when empty.
double Quantile(std::vector<double>& ADurees, double AQ);

}  // namespace tessaron::banc::bench_moteur
