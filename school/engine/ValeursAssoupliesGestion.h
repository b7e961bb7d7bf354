// The relaxed place values as the violation manager reads them: the values,
// their relaxations and the potential violations recorded at each place.
#pragma once

#include <memory>

#include "school/engine/GestionViolations.h"

namespace tessaron {

class TBaseXiSco;
class TJeuDAssouplissements;
struct TypeInfoGrilleCalcul;

// Fresh relaxed values over the grid, relaxing within AAssouplissements
// (none: nothing is relaxed). ABase and AAssouplissements outlive them.
std::unique_ptr<IValeursAssouplies> CreerValeursAssoupliesGestion(
    TBaseXiSco* ABase, const TypeInfoGrilleCalcul& AGrille,
    TJeuDAssouplissements* AAssouplissements);

}  // namespace tessaron
