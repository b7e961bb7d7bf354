// The subjects of each MEF, with their weighting, discipline, numbers of
// pupils and weekly durations; a row may be a sub-relation of another row
// (its mother). A new row takes the default weighting and the forecast's
// default number of pupils per group.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "school/model/core/TableSco.h"
#include "school/model/core/Type_Cours.h"
#include "school/model/settings/ParametresPrevisionnel.h"
#include "school/model/structure/TableSco_Discipline.h"
#include "school/model/structure/TableSco_MEF.h"
#include "school/model/structure/TableSco_Matiere.h"
#include "school/model/structure/TableSco_Ponderation.h"
#include "valeurs/Duree.h"

namespace tessaron {

struct TypeRelationMatiereMEF {
  uint32_t Ident = 0;
  uint32_t NumeroRelationMere = 0;
  uint32_t NumeroMatiere = 0;
  uint32_t NumeroMEF = 0;
  uint32_t NumeroPonderation = 0;
  uint32_t NumeroDiscipline = 0;
  uint32_t Effectif = 0;
  uint32_t EffectifParGroupe = 0;
  TypeDuree DureeMinimum;
  TypeDuree DureeMaximum;
  TypeDuree DureeDedoublee;
  TypeDuree DureeClasseEtablissement;
  TypeDuree DureeDedoubleeEtablissement;
  TypeDuree DureeReduiteEtablissement;
  TypeModaliteDElection ModaliteDElection = TypeModaliteDElection::SansModalite;
  bool DepuisGEP = false;
  bool Desactivee = false;
  bool CreationManuelle = false;
};
TS_DECRIRE_RECORD(TypeRelationMatiereMEF,
                  (Ident, NumeroRelationMere, NumeroMatiere, NumeroMEF, NumeroPonderation,
                   NumeroDiscipline, Effectif, EffectifParGroupe, DureeMinimum, DureeMaximum,
                   DureeDedoublee, DureeClasseEtablissement, DureeDedoubleeEtablissement,
                   DureeReduiteEtablissement, ModaliteDElection, DepuisGEP, Desactivee,
                   CreationManuelle))

class TXiRelationMatiereMEF_Base : public TXiSco<TypeRelationMatiereMEF> {
 public:
  TS_CLASSE(TXiRelationMatiereMEF_Base, TXiSco<TypeRelationMatiereMEF>)
  // The references' targets (none: not checked).
  TXiRelationMatiereMEF_Base(TXiDiscipline* ADisciplines, TXiMatiere* AMatieres, TXiMEF* AMEF,
                             TXiPonderation* APonderations);
  void DeclarerReferencements() override;
  void DeclarerValeursInterdites() override;

  // By MEF, subject and election mode.
  TIndexComparaison_* IndexMEFMatiereModalite() const { return FIndexMEFMatiereModalite; }
  TXiPonderation* Ponderations() const { return FPonderations; }

  std::vector<uint32_t> ListerParMatiere(uint32_t AMatiere);
  std::vector<uint32_t> ListerParMEF(uint32_t AMEF);
  std::vector<uint32_t> ListerParDiscipline(uint32_t ADiscipline);
  std::vector<uint32_t> ListerParPonderation(uint32_t APonderation);
  // The MEF's rows whose Effectif is AEffectif.
  std::vector<uint32_t> ListerParMEFEtEffectif(uint32_t AMEF, uint32_t AEffectif);
  // The subject's rows whose EffectifParGroupe is AEffectifParGroupe.
  std::vector<uint32_t> ListerParMatiereEtEffectifParGroupe(uint32_t AMatiere,
                                                            uint32_t AEffectifParGroupe);
  // The subject's rows whose NumeroDiscipline is ADiscipline.
  std::vector<uint32_t> ListerParMatiereEtDiscipline(uint32_t AMatiere, uint32_t ADiscipline);
  // (subject of the mother relation, or of ANumero without one; subject of
  // ANumero); (0, 0) when absent.
  std::pair<uint32_t, uint32_t> GetMatiereEtMatiereMere(uint32_t ANumero) const;

 protected:
  ~TXiRelationMatiereMEF_Base() override = default;

 private:
  std::vector<uint32_t> ListerSurMatiere(uint32_t AMatiere,
                                         uint32_t TypeRelationMatiereMEF::*AChamp,
                                         uint32_t AValeur);

  TXiDiscipline* FDisciplines;
  TXiMatiere* FMatieres;
  TXiMEF* FMEF;
  TXiPonderation* FPonderations;
  TIndexComparaison_* FIndexMEFMatiereModaliteMere;
  TIndexComparaison_* FIndexMatiereMEFModaliteMere;
  TIndexComparaison_* FIndexMEFMatiereModalite;
  TIndexComparaison_* FIndexMEFDurees;
  TIndexComparaison_* FIndexDiscipline;
  TIndexComparaison_* FIndexPonderation;
  TIndexComparaison_* FIndexMere;
};

class TXiRelationMatiereMEF : public TXiRelationMatiereMEF_Base {
 public:
  TS_CLASSE(TXiRelationMatiereMEF, TXiRelationMatiereMEF_Base)
  // AParametres gives a new row its pupils per group (none: 0).
  TXiRelationMatiereMEF(const IParametresPrevisionnel* AParametres, TXiDiscipline* ADisciplines,
                        TXiMatiere* AMatieres, TXiMEF* AMEF, TXiPonderation* APonderations)
      : TXiRelationMatiereMEF_Base(ADisciplines, AMatieres, AMEF, APonderations),
        FParametres(AParametres) {}

  void ValeursParDefaut(TypeRelationMatiereMEF& AEnregistrement) override;

 protected:
  ~TXiRelationMatiereMEF() override = default;

 private:
  const IParametresPrevisionnel* FParametres;
};

}  // namespace tessaron
