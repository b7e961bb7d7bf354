// The test base of the stored-base benchmarks: classes, then pupils spread
// over them in turn.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "essais/NetBaseEssai.h"

namespace tessaron::banc {

// AClasses classes "Classe <i>", then AEleves pupils named ANomEleve(i),
// pupil i in class i % AClasses.
template <class TNomEleve>
void RemplirClassesEleves(essai::TBaseNBXi& AXi, int AClasses, int AEleves, TNomEleve ANomEleve) {
  std::vector<uint32_t> LClasses;
  LClasses.reserve(static_cast<size_t>(AClasses));
  for (int i = 0; i < AClasses; ++i) {
    essai::TypeClasseNB c;
    c.Nom = DepuisUtf8("Classe " + std::to_string(i));
    AXi.Classes->CreerArticle(c);
    LClasses.push_back(c.Ident);
  }
  for (int i = 0; i < AEleves; ++i) {
    essai::TypeEleveNB p;
    p.Nom = ANomEleve(i);
    p.NumeroClasse = LClasses[static_cast<size_t>(i % AClasses)];
    AXi.Eleves->CreerArticle(p);
  }
}

}  // namespace tessaron::banc
