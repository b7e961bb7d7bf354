// What the engine answers to the course services (TAppelsMoteurCours,
// school/base/CompactageCours.h): the split of a course and the violation
// manager's updates of a course and after a merge. The substitutions and
// overlaps after a merge keep the seam's own answer (nothing).
//
// The base's relaxations are the ones given (SetAssouplissements, not
// owned); without, a set built from the base on first need, kept. Main
// thread only.
#pragma once

#include <cstdint>
#include <memory>

#include "school/base/CompactageCours.h"

namespace tessaron {

class TJeuDAssouplissements;

class TAppelsMoteurCoursMoteur : public TAppelsMoteurCours {
 public:
  TS_CLASSE(TAppelsMoteurCoursMoteur, TAppelsMoteurCours)
  explicit TAppelsMoteurCoursMoteur(TBaseXiSco* ABase);

  TypeRefus FractionnerCours(uint32_t ACours, const TypeDomaine& ADomaine, TypeModeAuto AMode,
                             uint32_t& ANouveau) override;
  void MajViolationsCoursNumero(uint32_t ACours, const TypeDomaine& ADomaine) override;
  void MajSurCompactageCoursNumero(uint32_t AA, uint32_t AB) override;

  void SetAssouplissements(TJeuDAssouplissements* AAssouplissements) {
    FAssouplissements = AAssouplissements;
  }
  TJeuDAssouplissements* Assouplissements();

 protected:
  ~TAppelsMoteurCoursMoteur() override;

 private:
  TBaseXiSco* FBase;
  TJeuDAssouplissements* FAssouplissements = nullptr;
  std::unique_ptr<TJeuDAssouplissements> FAssouplissementsPropres;
};

// Registers the engine's answers in ABase (which frees them), in place of
// those before.
void InstallerAppelsMoteurCours(TBaseXiSco* ABase);

}  // namespace tessaron
