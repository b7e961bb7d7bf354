// The groups of rooms: one row makes a room (NumeroSalle) a member of a
// room used as a group (NumeroGroupe), with a priority; groups may nest. The
// walks up the groups stop when a group comes back, so that a cycle of
// memberships, which the table does not refuse, cannot hold them.
#pragma once

#include <cstdint>
#include <vector>

#include "school/model/core/TableSco.h"
#include "school/model/structure/TableSco_Salle.h"

namespace tessaron {

struct TypeRelationSalles {
  uint32_t Ident = 0;
  uint32_t NumeroGroupe = 0;
  uint32_t NumeroSalle = 0;
  uint32_t PrioriteSalle = 0;
};
TS_DECRIRE_RECORD(TypeRelationSalles, (Ident, NumeroGroupe, NumeroSalle, PrioriteSalle))

// Options of ListerRelationsDuGroupeDeSalles, combined by or.
inline constexpr uint32_t CRelationsSallesSimples = 1;    // members that are simple rooms
inline constexpr uint32_t CRelationsSallesMultiples = 2;  // members that are multiple rooms
inline constexpr uint32_t CRelationsSousGroupes = 4;  // the simple members of each multiple member

// Flags of GenreSalle.
inline constexpr int32_t CGenreSalleSimple = 1;
inline constexpr int32_t CGenreSalleMultiple = 2;
inline constexpr int32_t CGenreSalleDansGroupe = 4;
inline constexpr int32_t CGenreSalleDansGroupeDeGroupe = 8;

class TXiRelationSalles_Base : public TXiSco<TypeRelationSalles> {
 public:
  TS_CLASSE(TXiRelationSalles_Base, TXiSco<TypeRelationSalles>)
  explicit TXiRelationSalles_Base(TXiSalle* ASalles);
  // Both fields to the rooms, never none.
  void DeclarerReferencements() override;
  // The empty room, in both fields.
  void DeclarerValeursInterdites() override;

  // (NumeroGroupe, NumeroSalle), unique.
  TIndexComparaison_* IndexGroupe() const { return FIndexGroupe; }
  // (NumeroSalle, NumeroGroupe).
  TIndexComparaison_* IndexSalle() const { return FIndexSalle; }
  // (NumeroGroupe, PrioriteSalle).
  TIndexComparaison_* IndexPriorite() const { return FIndexPriorite; }
  TXiSalle* Salles() const { return FSalles; }

 protected:
  ~TXiRelationSalles_Base() override = default;

 private:
  TXiSalle* FSalles;
  TIndexComparaison_* FIndexGroupe;
  TIndexComparaison_* FIndexSalle;
  TIndexComparaison_* FIndexPriorite;
};

class TXiRelationSalles : public TXiRelationSalles_Base {
 public:
  TS_CLASSE(TXiRelationSalles, TXiRelationSalles_Base)
  explicit TXiRelationSalles(TXiSalle* ASalles);

  // The rows whose member is ASalle.
  std::vector<uint32_t> ListerRelationsDeSalle(uint32_t ASalle);
  // The smallest group that ASalle is a member of; 0 when none.
  uint32_t ChercherGroupeDeSalle(uint32_t ASalle);
  // The topmost group above ASalle through ChercherGroupeDeSalle; 0 when
  // ASalle is in no group or when the walk comes back to a group.
  uint32_t ChercherGroupeRacine(uint32_t ASalle);
  // The same, ASalle itself in place of 0.
  uint32_t SalleRacine(uint32_t ASalle);
  // AGroupe is ASalle or one of the groups met walking up from ASalle.
  bool EstDansGroupe(uint32_t ASalle, uint32_t AGroupe);
  // The rows of AGroupe's members in increasing room number, as AOptions
  // chooses (CRelationsSalles..., CRelationsSousGroupes one level down).
  std::vector<uint32_t> ListerRelationsDuGroupeDeSalles(uint32_t AGroupe, uint32_t AOptions);
  // The member rooms of those rows.
  std::vector<uint32_t> ListerSallesDuGroupe(uint32_t AGroupe, uint32_t AOptions);
  // The occurrences of those rooms, summed.
  int32_t NombreOccurrencesDuGroupe(uint32_t AGroupe, uint32_t AOptions);
  // The greatest priority of the simple and multiple members; 0 when none.
  uint32_t PrioriteMaxDuGroupe(uint32_t AGroupe);
  // The flags CGenreSalle... of the room; 0 when it is no room.
  int32_t GenreSalle(uint32_t ASalle);

 protected:
  ~TXiRelationSalles() override = default;
};

}  // namespace tessaron
