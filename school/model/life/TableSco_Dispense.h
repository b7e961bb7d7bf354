// The pupils' exemptions: a pupil exempted from a subject from DateDebut to
// DateFin (whole dates, both included). Indexes: 1 (NumeroEleve,
// NumeroMatiere, DateDebut, DateFin) unique, 2 NumeroMatiere,
// 3 (DateDebut, DateFin). The pupil and the subject are required.
#pragma once

#include <cstdint>
#include <vector>

#include "foundation/noyau/Chaine.h"
#include "foundation/noyau/TypesNumeriques.h"
#include "school/model/core/TableSco.h"

namespace tessaron {

struct TypeDispense {
  uint32_t Ident = 0;
  uint32_t NumeroEleve = 0;
  uint32_t NumeroMatiere = 0;
  TDateTime DateDebut = 0;
  TDateTime DateFin = 0;
  UString Commentaire;
};
TS_DECRIRE_RECORD(TypeDispense,
                  (Ident, NumeroEleve, NumeroMatiere, DateDebut, DateFin, Commentaire))

class TXiDispense_Base : public TXiSco<TypeDispense> {
 public:
  TS_CLASSE(TXiDispense_Base, TXiSco<TypeDispense>)
  // The base's order: pupils, subjects (none: not checked).
  explicit TXiDispense_Base(TXiClientServeur_* AEleves = nullptr,
                            TXiClientServeur_* AMatieres = nullptr);
  void DeclarerReferencements() override;

  TIndexComparaison_* IndexCle() const { return FIndex[0]; }
  TIndexComparaison_* IndexMatiere() const { return FIndex[1]; }
  TIndexComparaison_* IndexDates() const { return FIndex[2]; }
  // The distinct subjects of the exemptions.
  int32_t NombreMatieres();

 protected:
  ~TXiDispense_Base() override = default;

 private:
  TXiClientServeur_* FEleves;
  TXiClientServeur_* FMatieres;
  TIndexComparaison_* FIndex[3];
};

class TXiDispense : public TXiDispense_Base {
 public:
  TS_CLASSE(TXiDispense, TXiDispense_Base)
  using TXiDispense_Base::TXiDispense_Base;

  // 0 when none.
  uint32_t TrouverParCle(uint32_t AEleve, uint32_t AMatiere, TDateTime ADebut, TDateTime AFin);
  // By subject, then dates.
  std::vector<uint32_t> ListerParEleve(uint32_t AEleve);
  std::vector<uint32_t> ListerParMatiere(uint32_t AMatiere);
  // DateDebut <= AFin and DateFin >= ADebut; increasing record number.
  std::vector<uint32_t> ListerChevauchant(TDateTime ADebut, TDateTime AFin);
  // Those that began at least a year and a day before today (model clock).
  std::vector<uint32_t> ListerAnciennes();
  // Those that start or end between the dates (both included); one that
  // spans the whole period is not among them. Increasing record number.
  std::vector<uint32_t> ListerBornesDansPeriode(TDateTime ADebut, TDateTime AFin);

 protected:
  ~TXiDispense() override = default;
};

}  // namespace tessaron
