// The national durations of a subject in a national MEF, one row per
// (subject, MEF, election mode). The durations are kept in the import's
// unit.
#pragma once

#include <cstdint>

#include "foundation/noyau/Listes.h"
#include "school/model/core/TableSco.h"
#include "school/model/core/Type_Cours.h"

namespace tessaron {

// Describes the record that holds a subject's durations in an MEF and declares the table that
// stores and searches it. The base class owns the index pointers and the reference targets as
// private members, and the derived class reaches the indexes through the public accessors to run
// its searches. The election mode is part of a row's identity, so one subject and MEF pair can
// have several rows.
struct TypeRelationMatiereMEFGEP {
  uint32_t Ident = 0;
  uint32_t NumeroMatiereGEP = 0;  // (NumeroMatiereGEP, NumeroMEFGEP, ModaliteDElection) unique
  uint32_t NumeroMEFGEP = 0;
  // The durations are plain integers here, whereas TypeRelationMatiereMEF uses TypeDuree. Convert
  // before comparing or copying between the two tables.
  uint32_t DureeService = 0;
  uint32_t DureeMinimum = 0;
  uint32_t DureeMaximum = 0;
  uint32_t DureeDedoublee = 0;
  // SansModalite is a real key value as well as the default, so a key left unset finds the rows
  // without a mode when this field is compared.
  TypeModaliteDElection ModaliteDElection = TypeModaliteDElection::SansModalite;
};
// The list names each field of the struct in its declared order; keep the two in step when a field
// is added or removed.
TS_DECRIRE_RECORD(TypeRelationMatiereMEFGEP,
                  (Ident, NumeroMatiereGEP, NumeroMEFGEP, DureeService, DureeMinimum, DureeMaximum,
                   DureeDedoublee, ModaliteDElection))

class TXiRelationMatiereMEFGEP_Base : public TXiSco<TypeRelationMatiereMEFGEP> {
 public:
  TS_CLASSE(TXiRelationMatiereMEFGEP_Base, TXiSco<TypeRelationMatiereMEFGEP>)
  // The references' targets (none: not checked).
  TXiRelationMatiereMEFGEP_Base(TXiClientServeur_* AMatieresGEP, TXiClientServeur_* AMEFGEP);
  void DeclarerReferencements() override;

  TIndexComparaison_* IndexMatiereMEFModalite() const { return FIndexMatiereMEFModalite; }
  TIndexComparaison_* IndexMEF() const { return FIndexMEF; }

 protected:
  // Being protected, the destructor stops outside code from deleting a table directly or declaring
  // one as a local variable.
  ~TXiRelationMatiereMEFGEP_Base() override = default;

 private:
  // Both targets are held by their general table type, since this class only declares references
  // to them and reads none of their fields.
  TXiClientServeur_* FMatieresGEP;
  TXiClientServeur_* FMEFGEP;
  TIndexComparaison_* FIndexMatiereMEFModalite;
  TIndexComparaison_* FIndexMEF;
};

class TXiRelationMatiereMEFGEP : public TXiRelationMatiereMEFGEP_Base {
 public:
  TS_CLASSE(TXiRelationMatiereMEFGEP, TXiRelationMatiereMEFGEP_Base)
  using TXiRelationMatiereMEFGEP_Base::TXiRelationMatiereMEFGEP_Base;

  TCardinalDynArray ListerParMatiereGEP(uint32_t AMatiereGEP);
  TCardinalDynArray ListerParMEFGEP(uint32_t AMEFGEP);
  TCardinalDynArray ListerParMatiereEtMEF(uint32_t AMatiereGEP, uint32_t AMEFGEP);
  // 0 when none.
  uint32_t GetNumeroRelation(uint32_t AMatiereGEP, uint32_t AMEFGEP,
                             TypeModaliteDElection AModalite);

 protected:
  ~TXiRelationMatiereMEFGEP() override = default;
};

}  // namespace tessaron
