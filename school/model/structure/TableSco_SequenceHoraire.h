// The display codes of the sequences of the day: for each sequence number,
// the label shown for it and whether it is shown on screen and printed.
#pragma once

#include <cstdint>
#include <vector>

#include "school/model/core/TableSco.h"

namespace tessaron {

struct TypeSequenceHoraire {
  uint32_t Ident = 0;
  uint32_t Sequence = 0;  // unique
  UString Code;
  bool AffichageEcran = false;
  bool AffichageImpression = false;
};
TS_DECRIRE_RECORD(TypeSequenceHoraire, (Ident, Sequence, Code, AffichageEcran, AffichageImpression))

class TXiSequenceHoraire_Base : public TXiSco<TypeSequenceHoraire> {
 public:
  TS_CLASSE(TXiSequenceHoraire_Base, TXiSco<TypeSequenceHoraire>)
  TXiSequenceHoraire_Base() { FIndexSequence = CreerIndex(true, {u"Sequence"}); }

  TIndexComparaison_* IndexSequence() const { return FIndexSequence; }

 protected:
  ~TXiSequenceHoraire_Base() override = default;

 private:
  TIndexComparaison_* FIndexSequence;
};

class TXiSequenceHoraire : public TXiSequenceHoraire_Base {
 public:
  TS_CLASSE(TXiSequenceHoraire, TXiSequenceHoraire_Base)

  // The row of that sequence number; 0 when none.
  uint32_t ChercherSequenceHoraire(uint32_t ASequence);
  // False, and the record cleared, when there is no row.
  bool LireSequenceHoraire(uint32_t ASequence, TypeSequenceHoraire& AEnregistrement);
  // Every row, by increasing sequence number.
  void TableauSequencesHoraires(std::vector<TypeSequenceHoraire>& ASequences);

 protected:
  ~TXiSequenceHoraire() override = default;
};

}  // namespace tessaron
