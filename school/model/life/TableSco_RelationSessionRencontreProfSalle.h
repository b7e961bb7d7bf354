// The room where a teacher receives during a meeting session. Index 1
// (teacher, session, room) is unique; index 2 (room, session, teacher) and
// index 3 (session, teacher, room) are not. The three references are
// required and the empty teacher is forbidden: a new record names the empty
// teacher and the empty room, so its creator must name a real teacher.
#pragma once

#include <cstdint>
#include <vector>

#include "school/model/core/TableSco.h"

namespace tessaron {

class TXiProfesseur;
class TXiSalle;

struct TypeRelationSessionRencontreProfSalle {
  uint32_t Ident = 0;
  uint32_t NumeroProfesseur = 0;
  uint32_t NumeroSalle = 0;
  uint32_t NumeroSessionRencontre = 0;
};
TS_DECRIRE_RECORD(TypeRelationSessionRencontreProfSalle,
                  (Ident, NumeroProfesseur, NumeroSalle, NumeroSessionRencontre))

class TXiRelationSessionRencontreProfSalle_Base
    : public TXiSco<TypeRelationSessionRencontreProfSalle> {
 public:
  TS_CLASSE(TXiRelationSessionRencontreProfSalle_Base,
            TXiSco<TypeRelationSessionRencontreProfSalle>)
  // The teachers, rooms and sessions (none: not checked).
  explicit TXiRelationSessionRencontreProfSalle_Base(TXiProfesseur* AProfesseurs = nullptr,
                                                     TXiSalle* ASalles = nullptr,
                                                     TXiClientServeur_* ASessions = nullptr);
  void DeclarerReferencements() override;
  void DeclarerValeursInterdites() override;

  TXiProfesseur* Professeurs() const { return FProfesseurs; }
  TXiSalle* Salles() const { return FSalles; }
  TIndexComparaison_* IndexProfesseurSessionSalle() const { return FIndexProfesseurSessionSalle; }
  TIndexComparaison_* IndexSalleSessionProfesseur() const { return FIndexSalleSessionProfesseur; }
  TIndexComparaison_* IndexSessionProfesseurSalle() const { return FIndexSessionProfesseurSalle; }

 protected:
  ~TXiRelationSessionRencontreProfSalle_Base() override = default;

 private:
  TXiProfesseur* FProfesseurs;
  TXiSalle* FSalles;
  TXiClientServeur_* FSessions;
  TIndexComparaison_* FIndexProfesseurSessionSalle;
  TIndexComparaison_* FIndexSalleSessionProfesseur;
  TIndexComparaison_* FIndexSessionProfesseurSalle;
};

class TXiRelationSessionRencontreProfSalle : public TXiRelationSessionRencontreProfSalle_Base {
 public:
  TS_CLASSE(TXiRelationSessionRencontreProfSalle, TXiRelationSessionRencontreProfSalle_Base)
  using TXiRelationSessionRencontreProfSalle_Base::TXiRelationSessionRencontreProfSalle_Base;

  // The empty teacher and the empty room.
  void ValeursParDefaut(TypeRelationSessionRencontreProfSalle& AEnregistrement) override;

  std::vector<uint32_t> ListerParProfesseur(uint32_t AProfesseur);
  std::vector<uint32_t> ListerParSalle(uint32_t ASalle);
  std::vector<uint32_t> ListerParSession(uint32_t ASession);
  // The teacher's rooms of the session.
  std::vector<uint32_t> ListerParSessionEtProfesseur(uint32_t ASession, uint32_t AProfesseur);

 protected:
  ~TXiRelationSessionRencontreProfSalle() override = default;
};

}  // namespace tessaron
