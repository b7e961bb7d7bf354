// The orders of the competence framework kept dense under their unique
// indexes, for the services of pillars, stages, elements and items: the
// swap of two orders through a temporary one, and the renumbering of a
// list to 1, 2, 3... in two passes, so that no write on the way meets an
// order another record holds. Both write through the table (its checks
// raise); run them in one transaction. Main thread only.
#pragma once

#include <climits>
#include <cstdint>
#include <functional>
#include <set>
#include <utility>
#include <vector>

#include "database/Xi.h"

namespace tessaron::ordres_competences {

// A and B exchange their orders: A takes B's, B the temporary order
// ATemporaire, B is written, then A, then B takes A's old order.
template <class T>
void Echanger(TXiClientServeur<T>* ATable, uint32_t A, uint32_t B, int32_t ATemporaire) {
  T a, b;
  ATable->LireExistant(A, a);
  ATable->LireExistant(B, b);
  const int32_t LOrdreA = a.Ordre;
  a.Ordre = b.Ordre;
  b.Ordre = ATemporaire;
  ATable->Modifier(B, b);
  ATable->Modifier(A, a);
  b.Ordre = LOrdreA;
  ATable->Modifier(B, b);
}

// One article's order written (through its service or its table).
using TEcrireOrdre = std::function<void(uint32_t ANumero, int32_t AOrdre)>;

// The order written straight through the table.
template <class T>
TEcrireOrdre EcrireDansLaTable(TXiClientServeur<T>* ATable) {
  return [ATable](uint32_t n, int32_t o) {
    T r;
    ATable->LireExistant(n, r);
    r.Ordre = o;
    ATable->Modifier(n, r);
  };
}

// The articles of AArticles (in their present order) with a positive order
// get 1, 2, 3...; those at 0 and below stay where they are and take no
// number. Those that move first take orders no article of ATable holds
// (from INT_MIN + 1 up, INT_MIN being a swap's temporary order), then their
// final ones.
template <class T>
void Renumeroter(TXiClientServeur<T>* ATable, const std::vector<uint32_t>& AArticles,
                 const TEcrireOrdre& AEcrire) {
  std::vector<std::pair<uint32_t, int32_t>> LDeplaces;
  int32_t LCompteur = 1;
  for (uint32_t n : AArticles) {
    const int32_t o = ATable->Article(n).Ordre;
    if (o <= 0) continue;
    if (o != LCompteur) LDeplaces.emplace_back(n, LCompteur);
    ++LCompteur;
  }
  if (LDeplaces.empty()) return;
  std::set<int32_t> LTenus;
  for (int32_t i = 1; i <= ATable->NbArticles(); ++i)
    if (const T* r = ATable->TrouverArticle(ATable->NumeroDeRang(i))) LTenus.insert(r->Ordre);
  int32_t LTemporaire = INT_MIN + 1;
  for (const auto& [n, LFinal] : LDeplaces) {
    while (LTenus.contains(LTemporaire)) ++LTemporaire;
    AEcrire(n, LTemporaire++);
  }
  for (const auto& [n, LFinal] : LDeplaces) AEcrire(n, LFinal);
}

}  // namespace tessaron::ordres_competences
