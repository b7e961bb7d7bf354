// The ranks of siblings in the progression tables: the sub-folders of one
// parent and the elements of one folder, numbered by Ordre from 1. Shared
// by the folder-tree and folder-element services: a rank set alone or with
// the others renumbered around it, two ranks swapped, a gap closed after a
// removal. Each walks a snapshot of the rows taken before it writes; the
// caller holds the level the writes belong to. Main thread only.
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "database/Xi.h"

namespace tessaron {
namespace rangs_freres {

// Writes ARang on row ANumero when it holds another.
template <class T>
void EcrireRang(TXiClientServeur<T>* ATable, uint32_t ANumero, int32_t ARang) {
  T r = ATable->Article(ANumero);
  if (r.Ordre == ARang) return;
  r.Ordre = ARang;
  ATable->Modifier(ANumero, r);
}

// A position kept within [1, ANombre]: 0, negatives and ranks past the last
// sibling are no places in the list.
inline int32_t RangBorne(int32_t APosition, size_t ANombre) {
  const int32_t LDernier = static_cast<int32_t>(std::max<size_t>(ANombre, 1));
  return std::clamp(APosition, 1, LDernier);
}

// Row ANumero, one of AFreres (the siblings in rank order, the row
// included), moved to APosition (bounded as RangBorne says). Alone, its
// rank is set; with AContinuite, the others are renumbered 1, 2, 3... in
// list order around it. Nothing is written when the row already holds
// the position.
template <class T>
void ModifierRang(TXiClientServeur<T>* ATable, std::vector<uint32_t> AFreres, uint32_t ANumero,
                  int32_t APosition, bool AContinuite) {
  const int32_t LPosition = RangBorne(APosition, AFreres.size());
  if (ATable->Article(ANumero).Ordre == LPosition) return;
  if (!AContinuite || AFreres.size() <= 1) {
    EcrireRang(ATable, ANumero, LPosition);
    return;
  }
  AFreres.erase(std::remove(AFreres.begin(), AFreres.end(), ANumero), AFreres.end());
  AFreres.insert(AFreres.begin() + (LPosition - 1), ANumero);
  for (size_t i = 0; i < AFreres.size(); ++i)
    EcrireRang(ATable, AFreres[i], static_cast<int32_t>(i) + 1);
}

// After a removal at rank ARang: each of ASuivants (the siblings from that
// rank on) one rank lower.
template <class T>
void FermerTrou(TXiClientServeur<T>* ATable, const std::vector<uint32_t>& ASuivants,
                int32_t ARang) {
  for (uint32_t n : ASuivants) {
    const int32_t o = ATable->Article(n).Ordre;
    if (o >= ARang) EcrireRang(ATable, n, o - 1);
  }
}

// The ranks of two rows swapped.
template <class T>
void EchangerRangs(TXiClientServeur<T>* ATable, uint32_t ASource, uint32_t ACible) {
  const int32_t LSource = ATable->Article(ASource).Ordre;
  EcrireRang(ATable, ASource, ATable->Article(ACible).Ordre);
  EcrireRang(ATable, ACible, LSource);
}

}  // namespace rangs_freres
}  // namespace tessaron
