// The responsibles attending a meeting. Index 1 (NumeroRencontre,
// NumeroResponsable) is unique: a responsible attends a meeting once; index
// 2 (NumeroResponsable, NumeroRencontre) is not. Both references are
// required.
#pragma once

#include <cstdint>
#include <vector>

#include "school/model/core/TableSco.h"

namespace tessaron {

class TXiRencontre;

struct TypeRelationRencontreResponsable {
  uint32_t Ident = 0;
  uint32_t NumeroRencontre = 0;
  uint32_t NumeroResponsable = 0;
};
TS_DECRIRE_RECORD(TypeRelationRencontreResponsable, (Ident, NumeroRencontre, NumeroResponsable))

class TXiRelationRencontreResponsable_Base : public TXiSco<TypeRelationRencontreResponsable> {
 public:
  TS_CLASSE(TXiRelationRencontreResponsable_Base, TXiSco<TypeRelationRencontreResponsable>)
  // The meetings and responsibles (none: not checked).
  explicit TXiRelationRencontreResponsable_Base(TXiRencontre* ARencontres = nullptr,
                                                TXiClientServeur_* AResponsables = nullptr);
  void DeclarerReferencements() override;

  // The relations of the meeting (index 1), of the responsible (index 2).
  std::vector<uint32_t> ListerParRencontre(uint32_t ARencontre);
  std::vector<uint32_t> ListerParResponsable(uint32_t AResponsable);
  // The responsibles of the meeting, the meetings of the responsible, in
  // increasing number.
  std::vector<uint32_t> ListerResponsablesDeRencontre(uint32_t ARencontre);
  std::vector<uint32_t> ListerRencontresDeResponsable(uint32_t AResponsable);
  // The responsible's meetings of the session (of that pupil), in the order
  // of index 2.
  std::vector<uint32_t> ListerRencontresDeResponsableDansSession(uint32_t AResponsable,
                                                                 uint32_t ASession);
  std::vector<uint32_t> ListerRencontresDeResponsablePourEleve(uint32_t AResponsable,
                                                               uint32_t AEleve, uint32_t ASession);
  // One of the responsible's meetings of the session is with that teacher
  // and pupil.
  bool ResponsableARencontreAvec(uint32_t ASession, uint32_t AResponsable, uint32_t AProfesseur,
                                 uint32_t AEleve);
  // The relation of the meeting and responsible; 0 when none.
  uint32_t TrouverRelation(uint32_t ARencontre, uint32_t AResponsable);
  bool ResponsableDeRencontre(uint32_t ARencontre, uint32_t AResponsable);

 protected:
  ~TXiRelationRencontreResponsable_Base() override = default;

  TIndexComparaison_* FIndexRencontreResponsable;
  TIndexComparaison_* FIndexResponsableRencontre;

 private:
  template <class F>
  std::vector<uint32_t> RencontresDeResponsableSi(uint32_t AResponsable, F AGarder);
  TXiRencontre* FRencontres;
  TXiClientServeur_* FResponsables;
};

// The walks that fill a caller's list (emptied first) allocate nothing once
// it has grown: the engine calls them at every evaluation.
class TXiRelationRencontreResponsable : public TXiRelationRencontreResponsable_Base {
 public:
  TS_CLASSE(TXiRelationRencontreResponsable, TXiRelationRencontreResponsable_Base)
  using TXiRelationRencontreResponsable_Base::TXiRelationRencontreResponsable_Base;

  // The responsibles of the meeting, by responsible.
  void ResponsablesRencontre(uint32_t ARencontre, std::vector<uint32_t>& AResponsables);
  // The meetings of the responsible, of every session, in increasing number.
  void RencontresResponsable(uint32_t AResponsable, std::vector<uint32_t>& ARencontres);

 protected:
  ~TXiRelationRencontreResponsable() override = default;
};

}  // namespace tessaron
