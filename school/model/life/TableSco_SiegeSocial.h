// The head offices of host companies. Indexes, none unique: Nom,
// NumeroCompagnieAssurance, NumeroCoordonnees. The insurance company and
// the address may be none.
#pragma once

#include <cstdint>

#include "foundation/noyau/Chaine.h"
#include "school/model/core/TableSco.h"
#include "school/model/core/TablesScoCommun.h"

namespace tessaron {

// One head office of host companies.
struct TypeSiegeSocial {
  uint32_t Ident = 0;
  UString Nom;
  uint32_t NumeroCoordonnees = 0;
  UString NoSIRET;
  UString NoURSSAF;
  uint32_t NumeroCompagnieAssurance = 0;
  UString PoliceAssurance;
};
TS_DECRIRE_RECORD(TypeSiegeSocial, (Ident, Nom, NumeroCoordonnees, NoSIRET, NoURSSAF,
                                    NumeroCompagnieAssurance, PoliceAssurance))

class TXiSiegeSocial_Base : public TXiSco<TypeSiegeSocial> {
 public:
  TS_CLASSE(TXiSiegeSocial_Base, TXiSco<TypeSiegeSocial>)
  // The insurance companies and addresses (none: not checked).
  TXiSiegeSocial_Base(TXiClientServeur_* AAssurances, TXiClientServeur_* ACoordonnees);
  void DeclarerReferencements() override;

 protected:
  ~TXiSiegeSocial_Base() override = default;

 private:
  TXiClientServeur_* FAssurances;
  TXiClientServeur_* FCoordonnees;
};

class TXiSiegeSocial : public TXiSiegeSocial_Base {
 public:
  TS_CLASSE(TXiSiegeSocial, TXiSiegeSocial_Base)
  TXiSiegeSocial() : TXiSiegeSocial_Base(nullptr, nullptr) {}
  explicit TXiSiegeSocial(TXiClientServeur_* ACoordonnees)
      : TXiSiegeSocial_Base(nullptr, ACoordonnees) {}
  TXiSiegeSocial(TXiClientServeur_* AAssurances, TXiClientServeur_* ACoordonnees)
      : TXiSiegeSocial_Base(AAssurances, ACoordonnees) {}

 protected:
  ~TXiSiegeSocial() override = default;
};

}  // namespace tessaron
