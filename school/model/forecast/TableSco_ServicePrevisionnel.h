// The forecast teaching services: the hours of a subject that a forecast
// class needs, as whole-class, split-class and reduced-group durations. A
// father service is its own father (NumeroServicePere is its own number);
// a son names its father; a regroupement gathers services across classes; a
// service joins an alignment through an alignment-subject row. A new service
// is a father with the default weighting.
#pragma once

#include <cstdint>
#include <vector>

#include "foundation/noyau/Ensembles.h"
#include "school/model/core/TableSco.h"
#include "school/model/core/Type_Cours.h"
#include "school/model/forecast/TableSco_AlignementMatierePrevisionnel.h"
#include "school/model/forecast/TableSco_ClassePrev.h"
#include "school/model/forecast/Type_GenreDureePrev.h"
#include "school/model/structure/TableSco_Discipline.h"
#include "school/model/structure/TableSco_Matiere.h"
#include "school/model/structure/TableSco_Ponderation.h"
#include "valeurs/Duree.h"

namespace tessaron {

struct TypeServicePrevisionnel {
  uint32_t Ident = 0;
  bool EstPere = false;
  bool EstRegroupement = false;
  bool Desactive = false;
  uint32_t NombreDeFils = 0;
  uint32_t NumeroAlignementMatiere = 0;
  uint32_t NumeroServicePere = 0;
  uint32_t NumeroDiscipline = 0;
  uint32_t NumeroClassePrev = 0;
  uint32_t NumeroMatiere = 0;
  uint32_t Effectif = 0;
  TypeDuree DureeClasse;
  TypeDuree DureeDedoublee;
  TypeDuree DureeReduite;
  uint32_t NumeroPonderation = 0;
  TypeModaliteDElection ModaliteDElection = TypeModaliteDElection::SansModalite;
  bool CreationManuelle = false;
};
TS_DECRIRE_RECORD(TypeServicePrevisionnel,
                  (Ident, EstPere, EstRegroupement, Desactive, NombreDeFils,
                   NumeroAlignementMatiere, NumeroServicePere, NumeroDiscipline, NumeroClassePrev,
                   NumeroMatiere, Effectif, DureeClasse, DureeDedoublee, DureeReduite,
                   NumeroPonderation, ModaliteDElection, CreationManuelle))

class TXiServicePrevisionnel_Base : public TXiSco<TypeServicePrevisionnel> {
 public:
  TS_CLASSE(TXiServicePrevisionnel_Base, TXiSco<TypeServicePrevisionnel>)
  // The references' targets (none: not checked).
  TXiServicePrevisionnel_Base(TXiAlignementMatierePrevisionnel* AAlignementsMatiere,
                              TXiClassePrev* AClassesPrev, TXiDiscipline* ADisciplines,
                              TXiMatiere* AMatieres, TXiPonderation* APonderations);
  void DeclarerReferencements() override;

  // Fathers first, then by forecast class, subject and election mode.
  TIndexComparaison_* IndexPereClasseMatiereModalite() const {
    return FIndexPereClasseMatiereModalite;
  }
  // By discipline, forecast class, then longest whole-class duration first.
  TIndexComparaison_* IndexDisciplineClasseDuree() const { return FIndexDisciplineClasseDuree; }
  TIndexComparaison_* IndexClassePrevMatiere() const { return FIndexClassePrevMatiere; }
  TIndexComparaison_* IndexDisciplineClasseMatiere() const { return FIndexDisciplineClasseMatiere; }
  TIndexComparaison_* IndexMatiereClasseDesactive() const { return FIndexMatiereClasseDesactive; }
  TIndexComparaison_* IndexAlignementMatiere() const { return FIndexAlignementMatiere; }
  // Regroupements first, then fathers, then by forecast class, subject and
  // election mode.
  TIndexComparaison_* IndexRegroupementPereClasse() const { return FIndexRegroupementPereClasse; }
  TIndexComparaison_* IndexPonderation() const { return FIndexPonderation; }
  TIndexComparaison_* IndexServicePere() const { return FIndexServicePere; }

  TXiAlignementMatierePrevisionnel* AlignementsMatiere() const { return FAlignementsMatiere; }
  TXiPonderation* Ponderations() const { return FPonderations; }

 protected:
  ~TXiServicePrevisionnel_Base() override = default;

 private:
  TXiAlignementMatierePrevisionnel* FAlignementsMatiere;
  TXiClassePrev* FClassesPrev;
  TXiDiscipline* FDisciplines;
  TXiMatiere* FMatieres;
  TXiPonderation* FPonderations;
  TIndexComparaison_* FIndexPereClasseMatiereModalite;
  TIndexComparaison_* FIndexDisciplineClasseDuree;
  TIndexComparaison_* FIndexClassePrevMatiere;
  TIndexComparaison_* FIndexDisciplineClasseMatiere;
  TIndexComparaison_* FIndexMatiereClasseDesactive;
  TIndexComparaison_* FIndexAlignementMatiere;
  TIndexComparaison_* FIndexRegroupementPereClasse;
  TIndexComparaison_* FIndexPonderation;
  TIndexComparaison_* FIndexServicePere;
};

class TXiServicePrevisionnel : public TXiServicePrevisionnel_Base {
 public:
  TS_CLASSE(TXiServicePrevisionnel, TXiServicePrevisionnel_Base)
  TXiServicePrevisionnel(TXiAlignementMatierePrevisionnel* AAlignementsMatiere,
                         TXiClassePrev* AClassesPrev, TXiDiscipline* ADisciplines,
                         TXiMatiere* AMatieres, TXiPonderation* APonderations)
      : TXiServicePrevisionnel_Base(AAlignementsMatiere, AClassesPrev, ADisciplines, AMatieres,
                                    APonderations) {}

  // A father, without election mode or discipline, with the default
  // weighting.
  void ValeursParDefaut(TypeServicePrevisionnel& AEnregistrement) override;

  std::vector<uint32_t> ListerParAlignementMatiere(uint32_t AAlignementMatiere);
  std::vector<uint32_t> ListerParClassePrev(uint32_t AClassePrev);
  std::vector<uint32_t> ListerParDiscipline(uint32_t ADiscipline);
  std::vector<uint32_t> ListerParMatiere(uint32_t AMatiere);
  std::vector<uint32_t> ListerParPonderation(uint32_t APonderation);
  // Every service of the alignment's subject rows, by increasing number.
  std::vector<uint32_t> ListerParAlignement(uint32_t AAlignement);
  int32_t NombreParAlignement(uint32_t AAlignement);
  int32_t NombreParAlignementMatiere(uint32_t AAlignementMatiere);
  // The class's services; with APeresSeuls, only the fathers that are their
  // own father.
  std::vector<uint32_t> ListerParClassePrevFiltre(uint32_t AClassePrev, bool APeresSeuls);

  // DureeClasse + DureeDedoublee + DureeReduite.
  static TypeDuree DureeTotaleEnreg(const TypeServicePrevisionnel& AEnregistrement);
  // The duration of that kind; zero for another kind.
  static TypeDuree DureeEnreg(TypeGenreDureePrev AGenre,
                              const TypeServicePrevisionnel& AEnregistrement);
  // Zero when absent.
  TypeDuree DureeTotale(uint32_t ANumero) const;
  // Zero when absent or for another kind.
  TypeDuree Duree(TypeGenreDureePrev AGenre, uint32_t ANumero) const;
  // Not a father, and a total duration above zero.
  static bool AUneDuree(const TypeServicePrevisionnel& AEnregistrement);
  // Not deactivated, and AUneDuree.
  static bool EstActifAvecDuree(const TypeServicePrevisionnel& AEnregistrement);
  // A father, neither a regroupement nor deactivated, with a total duration
  // above zero.
  static bool EstPereActifAvecDureeEnreg(const TypeServicePrevisionnel& AEnregistrement);
  // False when absent.
  bool EstPereActifAvecDuree(uint32_t ANumero) const;

  // The first row of the father chain that is its own father; 0 when
  // absent, when the chain reaches 0 or an absent row, or when it loops
  // without reaching one.
  uint32_t Racine(uint32_t ANumero) const;
  bool EstRacine(uint32_t ANumero) const { return ANumero != 0 && Racine(ANumero) == ANumero; }
  // The alignment of the service's alignment-subject row; 0 when none.
  uint32_t GetNumeroAlignement(uint32_t ANumero) const;
  // The services of the service's alignment; {ANumero} without alignment,
  // empty when absent.
  TypeEnsembleCardinal EnsembleAlignes(uint32_t ANumero);

 protected:
  ~TXiServicePrevisionnel() override = default;
};

}  // namespace tessaron
