// The teachers left out of the restricted teaching team of a class, each
// pair once, possibly as a substitute.
#pragma once

#include <cstdint>
#include <vector>

#include "school/model/core/TableSco.h"
#include "school/model/people/TableSco_Professeur.h"
#include "school/model/structure/TableSco_Classe.h"

namespace tessaron {

// Describes one teacher and class pair and the table that stores it. The base class holds the
// indexes and the reference targets, which the derived class uses to list rows from either side of
// the pair.
struct TypeHorsEquipePedagogiqueRestreinte {
  uint32_t Ident = 0;
  uint32_t NumeroProfesseur = 0;
  uint32_t NumeroClasse = 0;
  // Not part of the unique key, so one pair cannot have both a substitute row and an ordinary one.
  bool EstRemplacant = false;
};
// The indexes and references quote these field names as strings, so renaming a field means
// changing them too.
TS_DECRIRE_RECORD(TypeHorsEquipePedagogiqueRestreinte,
                  (Ident, NumeroProfesseur, NumeroClasse, EstRemplacant))

class TXiHorsEquipePedagogiqueRestreinte_Base : public TXiSco<TypeHorsEquipePedagogiqueRestreinte> {
 public:
  TS_CLASSE(TXiHorsEquipePedagogiqueRestreinte_Base, TXiSco<TypeHorsEquipePedagogiqueRestreinte>)
  TXiHorsEquipePedagogiqueRestreinte_Base(TXiClasse* AClasses, TXiProfesseur* AProfesseurs);
  void DeclarerReferencements() override;

 protected:
  // Being protected, it stops outside code from deleting the table directly or declaring one as a
  // local variable.
  ~TXiHorsEquipePedagogiqueRestreinte_Base() override = default;

  // Either target may be null, in which case DeclarerReferencements skips its reference.
  TXiClasse* FClasses;
  TXiProfesseur* FProfesseurs;
  TIndexComparaison_* FIndexProfesseurClasse;
  TIndexComparaison_* FIndexClasse;
};

class TXiHorsEquipePedagogiqueRestreinte : public TXiHorsEquipePedagogiqueRestreinte_Base {
 public:
  TS_CLASSE(TXiHorsEquipePedagogiqueRestreinte, TXiHorsEquipePedagogiqueRestreinte_Base)
  using TXiHorsEquipePedagogiqueRestreinte_Base::TXiHorsEquipePedagogiqueRestreinte_Base;

  // Rows.
  std::vector<uint32_t> ListerHorsEquipeDeClasse(uint32_t ANumeroClasse);
  std::vector<uint32_t> ListerHorsEquipeDeProfesseur(uint32_t ANumeroProfesseur);
  // The teachers of the class's rows.
  std::vector<uint32_t> ListerProfesseursHorsEquipe(uint32_t ANumeroClasse);

 protected:
  ~TXiHorsEquipePedagogiqueRestreinte() override = default;
};

}  // namespace tessaron
