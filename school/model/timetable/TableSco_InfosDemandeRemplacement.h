// The replacement requests of cancelled courses: which teacher was asked to
// replace a cancellation in which week, whether the teacher is excluded
// from it and the letter sent.
#pragma once

#include <cstdint>
#include <vector>

#include "school/model/core/TableSco.h"
#include "valeurs/Domaine.h"

namespace tessaron {

struct TypeInfosDemandeRemplacement {
  uint32_t Ident = 0;
  uint32_t NumeroAnnulation = 0;
  uint32_t SemaineRemplacement = 0;  // 1 to 52
  uint32_t NumeroProfesseur = 0;
  bool EstProfesseurExclu = false;
  uint32_t NumeroLettreEnvoyee = 0;  // 0: none
};
TS_DECRIRE_RECORD(TypeInfosDemandeRemplacement,
                  (Ident, NumeroAnnulation, SemaineRemplacement, NumeroProfesseur,
                   EstProfesseurExclu, NumeroLettreEnvoyee))

class TXiInfosDemandeRemplacement_Base : public TXiSco<TypeInfosDemandeRemplacement> {
 public:
  TS_CLASSE(TXiInfosDemandeRemplacement_Base, TXiSco<TypeInfosDemandeRemplacement>)
  TXiInfosDemandeRemplacement_Base(TXiClientServeur_* AAnnulations, TXiClientServeur_* ALettres,
                                   TXiClientServeur_* AProfesseurs);
  void DeclarerReferencements() override;

  TIndexComparaison_* IndexAnnulation() const { return FIndex[0]; }
  TIndexComparaison_* IndexLettre() const { return FIndex[1]; }
  TIndexComparaison_* IndexProfesseur() const { return FIndex[2]; }

 protected:
  ~TXiInfosDemandeRemplacement_Base() override = default;

 private:
  TXiClientServeur_* FAnnulations;
  TXiClientServeur_* FLettres;
  TXiClientServeur_* FProfesseurs;
  TIndexComparaison_* FIndex[3];
};

class TXiInfosDemandeRemplacement : public TXiInfosDemandeRemplacement_Base {
 public:
  TS_CLASSE(TXiInfosDemandeRemplacement, TXiInfosDemandeRemplacement_Base)
  using TXiInfosDemandeRemplacement_Base::TXiInfosDemandeRemplacement_Base;

  // In index order.
  std::vector<uint32_t> ListerDemandesDAnnulation(uint32_t AAnnulation);
  std::vector<uint32_t> ListerDemandesDeLettre(uint32_t ALettre);
  std::vector<uint32_t> ListerDemandesDeProfesseur(uint32_t AProfesseur);
  // Those of the cancellation whose week belongs to ADomaine.
  std::vector<uint32_t> ListerDemandesDAnnulationSurDomaine(uint32_t AAnnulation,
                                                            const TypeDomaine& ADomaine);

 protected:
  ~TXiInfosDemandeRemplacement() override = default;
};

}  // namespace tessaron
