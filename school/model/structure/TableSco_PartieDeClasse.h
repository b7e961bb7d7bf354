// The class parts: the pieces of a class, each in one class and, as a rule,
// in one partition of it, named uniquely within its partition (the parts
// without partition share partition 0, whatever their class). A part
// generated for a subject names that subject in ValeurGeneration, through
// the table that the base gives the generation kind. Beside its rows the
// table keeps the number of the empty part (NumeroPartieVide), which it
// protects from modification and deletion.
#pragma once

#include <cstdint>
#include <vector>

#include "school/model/core/TableSco.h"
#include "school/model/structure/TableSco_Classe.h"
#include "school/model/structure/TableSco_Matiere.h"
#include "school/model/structure/TableSco_Partition.h"
#include "school/model/structure/Type_FantomitudePartie.h"
#include "school/model/structure/Type_GenreGenerationAutomatiquePartie.h"

namespace tessaron {

struct TypePartieDeClasse {
  uint32_t Ident = 0;
  UString Nom;  // (NumeroPartition, Nom) unique
  uint32_t Effectif = 0;
  bool HorsEnseignement = false;
  uint32_t NumeroClasse = 0;
  uint32_t NumeroPartition = 0;
  uint32_t NumeroDivisionGEP = 0;
  UString NomDivisionGEP;
  TypeGenreGenerationAutomatiquePartie GenerationAutomatique = GAPAucun;
  uint32_t ValeurGeneration = 0;  // GAPMatiere: a subject
  TypeFantomitudePartie Fantomitude = fPartieNonFantome;
};
TS_DECRIRE_RECORD(TypePartieDeClasse, (Ident, Nom, Effectif, HorsEnseignement, NumeroClasse,
                                       NumeroPartition, NumeroDivisionGEP, NomDivisionGEP,
                                       GenerationAutomatique, ValeurGeneration, Fantomitude))

class TXiPartieDeClasse_Base : public TXiSco<TypePartieDeClasse> {
 public:
  TS_CLASSE(TXiPartieDeClasse_Base, TXiSco<TypePartieDeClasse>)
  // The references' targets (none: not checked); the subjects are reached
  // through the base's table of the kind GAPMatiere.
  TXiPartieDeClasse_Base(TXiClasse* AClasses, TXiClientServeur_* ADivisionsGEP,
                         TXiMatiere* AMatieres, TXiPartition* APartitions);
  void DeclarerReferencements() override;

 protected:
  ~TXiPartieDeClasse_Base() override = default;

  TXiClasse* FClasses;
  TXiClientServeur_* FDivisionsGEP;
  TXiMatiere* FMatieres;
  TXiPartition* FPartitions;
  TIndexComparaison_* FIndexPartitionNom;
  TIndexComparaison_* FIndexClassePartitionNom;
  TIndexComparaison_* FIndexClasse;
  TIndexComparaison_* FIndexDivisionGEP;
  TIndexComparaison_* FIndexGeneration;
};

class TXiPartieDeClasse : public TXiPartieDeClasse_Base {
 public:
  TS_CLASSE(TXiPartieDeClasse, TXiPartieDeClasse_Base)
  using TXiPartieDeClasse_Base::TXiPartieDeClasse_Base;

  // No class, national class nor generation.
  void ValeursParDefaut(TypePartieDeClasse& AEnregistrement) override;
  // False for the empty part.
  bool PeutModifier(uint32_t ANumero) override;
  bool PeutSupprimer(uint32_t ANumero) override;

  uint32_t NumeroPartieVide() const { return NumeroDesigne(0); }
  void SetNumeroPartieVide(uint32_t ANumero) { DesignerNumero(0, ANumero); }

  // 0 when none.
  uint32_t ChercherPartieParNom(uint32_t ANumeroPartition, UStringView ANom);
  // Lists in the order of their index.
  std::vector<uint32_t> ListerPartiesDePartition(uint32_t ANumeroPartition);
  std::vector<uint32_t> ListerPartiesDeClasse(uint32_t ANumeroClasse);
  // The same into AParties (emptied first): no allocation once its capacity
  // holds the class's parts.
  void ListerPartiesDeClasse(uint32_t ANumeroClasse, std::vector<uint32_t>& AParties);
  std::vector<uint32_t> ListerPartiesDeDivisionGEP(uint32_t ANumeroDivisionGEP);
  // The parts generated for the subject.
  std::vector<uint32_t> ListerPartiesDeMatiere(uint32_t ANumeroMatiere);
  // The parts of the class whose partition is not ANumeroPartition.
  std::vector<uint32_t> ListerPartiesDeClasseHorsPartition(uint32_t ANumeroClasse,
                                                           uint32_t ANumeroPartition);

  // 0, false or the empty text when absent.
  uint32_t GetNumeroClasse(uint32_t ANumero) const;
  uint32_t GetNumeroPartition(uint32_t ANumero) const;
  UString GetNom(uint32_t ANumero) const;
  // The part's partition has parts of variable size.
  bool EstPartieGaev(uint32_t ANumero) const;
  // Generated from the school-life product.
  bool EstPartieGenereeMalvero(uint32_t ANumero) const;

  // Sets in increasing number, ANumero left out: the other parts of its
  // class; the other parts of its partition (for a part without partition,
  // or an absent one, every part without partition, whatever its class).
  std::vector<uint32_t> EnsemblePartiesDeLaClasse(uint32_t ANumero);
  std::vector<uint32_t> EnsemblePartiesSoeurs(uint32_t ANumero);
  // AAutre is in EnsemblePartiesSoeurs(ANumero).
  bool EstPartieSoeur(uint32_t ANumero, uint32_t AAutre);
  // The class's parts whose partition has parts of variable size, in
  // increasing number.
  std::vector<uint32_t> EnsemblePartiesGaevDeClasse(uint32_t ANumeroClasse);

 protected:
  ~TXiPartieDeClasse() override = default;
};

}  // namespace tessaron
