// The holders that the parameter serialisers make for one value while a call
// is marshalled (SerialisateursValeurs.cpp, SerialisateursTableaux.cpp); not
// for other callers. A holder owns its value: values of a described type are
// constructed by their type's operations and destroyed with the holder.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "foundation/serialisation/InfoType.h"
#include "foundation/services/InfoParametreServiceInvocable.h"

namespace tessaron::outils_serialisateurs {

// Values of types known by their description, in this program's memory;
// small ones inside the object, without allocation.
class TStockageValeurs {
 public:
  TStockageValeurs() = default;
  // ADeplacable: always allocated, so that the values can move to another stock.
  TStockageValeurs(const TInfoType* AType, size_t ANombre, bool ADeplacable = false);
  ~TStockageValeurs() { Liberer(); }
  TStockageValeurs(const TStockageValeurs&) = delete;
  TStockageValeurs& operator=(const TStockageValeurs&) = delete;
  // Takes the values of a stock made movable.
  TStockageValeurs& operator=(TStockageValeurs&& AAutre) noexcept;
  void* Element(size_t AIndice) const { return FMemoire + AIndice * FType->TailleCpp; }
  void* Adresse() const { return FMemoire; }

 private:
  void Liberer();
  const TInfoType* FType = nullptr;
  size_t FConstruits = 0;
  unsigned char* FMemoire = nullptr;
  alignas(16) unsigned char FInterne[48];
};

// One value of a described type.
class TConteneurParametreValeur : public TConteneurParametre {
 public:
  TConteneurParametreValeur(UString ANom, const TInfoType* AType);

 private:
  TStockageValeurs FStockage;
};

// FTaille bytes of an unbound raw value.
class TConteneurParametreOctets : public TConteneurParametre {
 public:
  TConteneurParametreOctets(UString ANom, int32_t ATaille);

 private:
  std::vector<uint8_t> FValeur;
};

// A record and one holder per field.
class TConteneurParametreRecord : public TConteneurParametreValeur {
 public:
  using TConteneurParametreValeur::TConteneurParametreValeur;
  std::vector<TConteneurParametre*> FChamps;
};

// An array's holder keeps the holder of one element.
class TConteneurParametreTableau : public TConteneurParametre {
 public:
  using TConteneurParametre::TConteneurParametre;
  TConteneurParametre* FConteneurElement = nullptr;
};

// A dynamic or fixed-size array of a described type.
class TConteneurParametreTableauValeur : public TConteneurParametreTableau {
 public:
  TConteneurParametreTableauValeur(UString ANom, const TInfoType* AType);

 private:
  TStockageValeurs FStockage;
};

// An open array: its value and the elements it read.
class TConteneurParametreTableauOuvert : public TConteneurParametreTableau {
 public:
  explicit TConteneurParametreTableauOuvert(UString ANom);
  TypeTableauOuvert FValeur;
  TStockageValeurs FElements;
};

}  // namespace tessaron::outils_serialisateurs
