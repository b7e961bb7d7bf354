// The links of the base's teachers with the persons of the staging data: a
// teacher may be linked to persons of several establishments. A link keeps
// the person's national number; NumeroProfesseurGEP is 0 once the person
// is no longer there.
#pragma once

#include <cstdint>

#include "foundation/noyau/Listes.h"
#include "school/model/core/TableSco.h"
#include "school/model/structure/TableSco_ProfesseurGEP.h"

namespace tessaron {

struct TypeRelationProfesseurProfesseurGEP {
  uint32_t Ident = 0;
  uint32_t NumeroProfesseur = 0;  // (NumeroProfesseur, NumeroProfesseurGEP) unique
  uint32_t NumeroProfesseurGEP = 0;
  UString NumeroIndividuGEP;
};
TS_DECRIRE_RECORD(TypeRelationProfesseurProfesseurGEP,
                  (Ident, NumeroProfesseur, NumeroProfesseurGEP, NumeroIndividuGEP))

class TXiRelationProfesseurProfesseurGEP_Base : public TXiSco<TypeRelationProfesseurProfesseurGEP> {
 public:
  TS_CLASSE(TXiRelationProfesseurProfesseurGEP_Base, TXiSco<TypeRelationProfesseurProfesseurGEP>)
  // AProfesseurs: the base's teachers (none: not checked); AProfesseursGEP
  // the staff, read by the searches by establishment.
  TXiRelationProfesseurProfesseurGEP_Base(TXiClientServeur_* AProfesseurs,
                                          TXiProfesseurGEP* AProfesseursGEP);
  void DeclarerReferencements() override;

  TIndexComparaison_* IndexProfesseurGEP() const { return FIndexProfesseurGEP; }
  TIndexComparaison_* IndexProfesseurProfesseurGEP() const { return FIndexProfesseurProfesseurGEP; }

 protected:
  ~TXiRelationProfesseurProfesseurGEP_Base() override = default;
  TXiProfesseurGEP* ProfesseursGEP() const { return FProfesseursGEP; }

 private:
  TXiClientServeur_* FProfesseurs;
  TXiProfesseurGEP* FProfesseursGEP;
  TIndexComparaison_* FIndexProfesseurGEP;
  TIndexComparaison_* FIndexProfesseurProfesseurGEP;
};

class TXiRelationProfesseurProfesseurGEP : public TXiRelationProfesseurProfesseurGEP_Base {
 public:
  TS_CLASSE(TXiRelationProfesseurProfesseurGEP, TXiRelationProfesseurProfesseurGEP_Base)
  using TXiRelationProfesseurProfesseurGEP_Base::TXiRelationProfesseurProfesseurGEP_Base;

  // 0 when none.
  uint32_t GetNumeroRelation(uint32_t AProfesseur, uint32_t AProfesseurGEP);
  TCardinalDynArray ListerParProfesseur(uint32_t AProfesseur);
  TCardinalDynArray ListerParProfesseurGEP(uint32_t AProfesseurGEP);
  // The persons of a teacher's links (0 for a person no longer there).
  TCardinalDynArray ListerProfesseursGEP(uint32_t AProfesseur);
  // The first person of the teacher that belongs to establishment
  // AEtablissement; 0 when none.
  uint32_t GetProfesseurGEPDansEtablissement(uint32_t AProfesseur, uint32_t AEtablissement);
  // Whether the teacher is linked to an existing person of another
  // establishment than AEtablissement.
  bool EstLieAutreEtablissement(uint32_t AProfesseur, uint32_t AEtablissement);
  // The first link of the person; 0 when none.
  uint32_t GetNumeroParProfesseurGEP(uint32_t AProfesseurGEP);
  // The teacher of the person's first link; 0 when none.
  uint32_t GetProfesseurDeProfesseurGEP(uint32_t AProfesseurGEP);
  // Whether a link keeps that national number (by the locale, case
  // ignored) with a person that is gone or belongs to AEtablissement.
  bool ExisteIndividuGEP(UStringView ANumeroIndividu, uint32_t AEtablissement);

 protected:
  ~TXiRelationProfesseurProfesseurGEP() override = default;
};

}  // namespace tessaron
