// The level-wide forecast structures: how the hours that a level's MEF
// prescribe for a subject are organised into classes and groups. One row per
// (level, subject, election mode, sub-subject, discipline, duration kind,
// duration, weighting); the duration is compared with the tolerance of
// durations.
#pragma once

#include <cstdint>
#include <vector>

#include "school/model/core/TableSco.h"
#include "school/model/core/Type_Cours.h"
#include "school/model/forecast/Type_GenreDureePrev.h"
#include "school/model/structure/TableSco_Discipline.h"
#include "school/model/structure/TableSco_Matiere.h"
#include "school/model/structure/TableSco_Niveau.h"
#include "school/model/structure/TableSco_Ponderation.h"
#include "valeurs/Duree.h"

namespace tessaron {

struct TypeStructurePRV {
  uint32_t Ident = 0;
  uint32_t NumeroNiveau = 0;
  uint32_t NumeroMatiere = 0;
  uint32_t NumeroSousMatiere = 0;
  uint32_t NumeroDiscipline = 0;
  uint32_t NumeroPonderation = 0;
  TypeDuree DureeMEF;
  uint32_t EffectifReel = 0;
  uint32_t NombreClasses = 0;
  uint32_t NombreGroupes = 0;
  TypeGenreDureePrev GenreDuree = gdpClasse;
  TypeModaliteDElection Modalite = TypeModaliteDElection::SansModalite;
};
TS_DECRIRE_RECORD(TypeStructurePRV, (Ident, NumeroNiveau, NumeroMatiere, NumeroSousMatiere,
                                     NumeroDiscipline, NumeroPonderation, DureeMEF, EffectifReel,
                                     NombreClasses, NombreGroupes, GenreDuree, Modalite))

class TXiStructurePRV_Base : public TXiSco<TypeStructurePRV> {
 public:
  TS_CLASSE(TXiStructurePRV_Base, TXiSco<TypeStructurePRV>)
  // The references' targets (none: not checked).
  TXiStructurePRV_Base(TXiDiscipline* ADisciplines, TXiMatiere* AMatieres, TXiNiveau* ANiveaux,
                       TXiPonderation* APonderations);
  void DeclarerReferencements() override;
  void DeclarerValeursInterdites() override;

  TIndexComparaison_* IndexCle() const { return FIndexCle; }

  // The row of the whole key, 0 when none.
  uint32_t ChercherParCle(uint32_t ANiveau, uint32_t AMatiere, TypeModaliteDElection AModalite,
                          uint32_t ASousMatiere, uint32_t ADiscipline,
                          TypeGenreDureePrev AGenreDuree, TypeDuree ADureeMEF,
                          uint32_t APonderation);
  std::vector<uint32_t> ListerParNiveau(uint32_t ANiveau);
  std::vector<uint32_t> ListerParMatiere(uint32_t AMatiere);
  std::vector<uint32_t> ListerParDiscipline(uint32_t ADiscipline);
  std::vector<uint32_t> ListerParSousMatiere(uint32_t ASousMatiere);
  std::vector<uint32_t> ListerParPonderation(uint32_t APonderation);
  // NombreGroupes when AGroupes, else NombreClasses; 0 when absent.
  uint32_t GetNombreClassesOuGroupes(uint32_t ANumero, bool AGroupes) const;

 protected:
  ~TXiStructurePRV_Base() override = default;

 private:
  TXiDiscipline* FDisciplines;
  TXiMatiere* FMatieres;
  TXiNiveau* FNiveaux;
  TXiPonderation* FPonderations;
  TIndexComparaison_* FIndexCle;
  TIndexComparaison_* FIndexMatiere;
  TIndexComparaison_* FIndexDiscipline;
  TIndexComparaison_* FIndexSousMatiere;
  TIndexComparaison_* FIndexPonderation;
};

class TXiStructurePRV : public TXiStructurePRV_Base {
 public:
  TS_CLASSE(TXiStructurePRV, TXiStructurePRV_Base)
  using TXiStructurePRV_Base::TXiStructurePRV_Base;

  void ValeursParDefaut(TypeStructurePRV& AEnregistrement) override;

 protected:
  ~TXiStructurePRV() override = default;
};

}  // namespace tessaron
