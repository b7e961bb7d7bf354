// The sub-subjects table: named divisions of one subject, each label unique
// within its subject.
#pragma once

#include <cstdint>
#include <vector>

#include "school/model/core/TableSco.h"
#include "school/model/structure/TableSco_Matiere.h"

namespace tessaron {

struct TypeSousMatiere {
  uint32_t Ident = 0;
  uint32_t NumeroMatiereMere = 0;
  UString Libelle;  // unique within its subject
};
TS_DECRIRE_RECORD(TypeSousMatiere, (Ident, NumeroMatiereMere, Libelle))

class TXiSousMatiere_Base : public TXiSco<TypeSousMatiere> {
 public:
  TS_CLASSE(TXiSousMatiere_Base, TXiSco<TypeSousMatiere>)
  explicit TXiSousMatiere_Base(TXiMatiere* AMatieres);
  void DeclarerReferencements() override;

  TIndexComparaison_* IndexMatiereLibelle() const { return FIndexMatiereLibelle; }
  TIndexComparaison_* IndexLibelle() const { return FIndexLibelle; }

 protected:
  ~TXiSousMatiere_Base() override = default;

 private:
  TXiMatiere* FMatieres;
  TIndexComparaison_* FIndexMatiereLibelle;
  TIndexComparaison_* FIndexLibelle;
};

class TXiSousMatiere : public TXiSousMatiere_Base {
 public:
  TS_CLASSE(TXiSousMatiere, TXiSousMatiere_Base)
  explicit TXiSousMatiere(TXiMatiere* AMatieres);

  uint32_t ChercherParMatiereEtLibelle(uint32_t AMatiere, UStringView ALibelle);
  // Exactly, or approximately (AApproche): the row found belongs to
  // AMatiere. 0 when none.
  uint32_t ChercherSousMatiere(uint32_t AMatiere, UStringView ALibelle, bool AApproche);
  std::vector<uint32_t> ListerSousMatieres(uint32_t AMatiere);
  // 0 when absent.
  uint32_t GetNumeroMatiereMere(uint32_t ANumero) const;
  // The empty text when absent.
  UString GetLibelle(uint32_t ANumero) const;

 protected:
  ~TXiSousMatiere() override = default;
};

}  // namespace tessaron
