// The disciplines table: the teaching disciplines in the national sense (a
// teacher is recruited in one, subjects belong to one), each tied to the
// national staging discipline it corresponds to.
#pragma once

#include <cstdint>
#include <vector>

#include "school/model/core/TableSco.h"

namespace tessaron {

struct TypeDiscipline {
  uint32_t Ident = 0;
  UString Nom;  // unique
  uint32_t NumeroDisciplineGEP = 0;
  UString Libelle;
};
TS_DECRIRE_RECORD(TypeDiscipline, (Ident, Nom, NumeroDisciplineGEP, Libelle))

class TXiDiscipline_Base : public TXiSco<TypeDiscipline> {
 public:
  TS_CLASSE(TXiDiscipline_Base, TXiSco<TypeDiscipline>)
  // ADisciplinesGEP: the national staging disciplines (none: not checked).
  explicit TXiDiscipline_Base(TXiClientServeur_* ADisciplinesGEP);
  void DeclarerReferencements() override;

  TIndexComparaison_* IndexNom() const { return FIndexNom; }
  TIndexComparaison_* IndexDisciplineGEP() const { return FIndexDisciplineGEP; }
  TIndexComparaison_* IndexLibelle() const { return FIndexLibelle; }
  TIndexComparaison_* IndexLibelleNom() const { return FIndexLibelleNom; }

 protected:
  ~TXiDiscipline_Base() override = default;

 private:
  TXiClientServeur_* FDisciplinesGEP;
  TIndexComparaison_* FIndexNom;
  TIndexComparaison_* FIndexDisciplineGEP;
  TIndexComparaison_* FIndexLibelle;
  TIndexComparaison_* FIndexLibelleNom;
};

class TXiDiscipline : public TXiDiscipline_Base {
 public:
  TS_CLASSE(TXiDiscipline, TXiDiscipline_Base)
  explicit TXiDiscipline(TXiClientServeur_* ADisciplinesGEP)
      : TXiDiscipline_Base(ADisciplinesGEP) {}

  // 0 when none.
  uint32_t ChercherParNom(UStringView ANom);
  // The first discipline tied to the staging discipline; 0 when none, and
  // at once for 0.
  uint32_t ChercherParDisciplineGEP(uint32_t ANumeroDisciplineGEP);
  std::vector<uint32_t> ListerDisciplinesDeDisciplineGEP(uint32_t ANumeroDisciplineGEP);

 protected:
  ~TXiDiscipline() override = default;
};

}  // namespace tessaron
