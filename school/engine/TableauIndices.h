// TTableauIndices: a growable array of record numbers, kept sorted and
// without duplicates when filled through Inserer (Ajouter appends as is). The
// constraint context holds one for the cousin courses to ignore. It is
// serialisable: a count (Integer) then the numbers (Cardinal); a count read
// from outside is checked against the bytes left and a sane maximum before
// anything is allocated.
#pragma once

#include <cstdint>
#include <memory>

#include "foundation/objets/MetaInfo.h"
#include "foundation/serialisation/Serialisation.h"

namespace tessaron {

class TTableauIndices : public TObjetSerialisable {
 public:
  TS_CLASSE(TTableauIndices, TObjetSerialisable)
  // The growth step of a read array.
  static constexpr int32_t KPasLecture = 16;
  // The most numbers a read array takes.
  static constexpr int32_t KNombreMaxLecture = 16 * 1024 * 1024;

  explicit TTableauIndices(bool ALibererSurDerniereReference, int32_t APas = KPasLecture);

  int32_t Capacite() const { return FCapacite; }
  int32_t Nombre() const { return FNombre; }
  int32_t Pas() const { return FPas; }
  // The item at a 0-based position (debug builds check it).
  uint32_t GetElement0(int32_t APosition) const;

  // Frees the buffer: capacity and count 0.
  void Vider();
  // The 1-based position of x when present, else where it would be inserted.
  int32_t ChercherPosition(uint32_t x) const;
  bool Chercher(uint32_t x, int32_t& APosition) const;
  bool Contient(uint32_t x) const {
    int32_t p;
    return Chercher(x, p);
  }
  // Linear scan: the 1-based position of the first equal item.
  bool ChercherSequentiel(uint32_t x, int32_t& APosition) const;
  // False when x is present; otherwise inserted at its sorted position.
  bool Inserer(uint32_t x);
  // Appends x, duplicates included.
  bool Ajouter(uint32_t x);
  void Copier(const TTableauIndices& ASource);
  void Concatener(const TTableauIndices& ASource);
  // Keeps the first occurrence of each value, in order.
  virtual void Dedoublonner();

  // Enumeration: for (uint32_t n : tableau).
  const uint32_t* begin() const { return FElements.get(); }
  const uint32_t* end() const { return FElements.get() + FNombre; }

  void Serialiser(IFormatter* AFormatter, TCustomFormatSerialisation* AFormat) override;
  // EReadError (nothing kept) for a negative count, or one that the bytes
  // left or KNombreMaxLecture cannot hold.
  void Deserialiser(IFormatter* AFormatter, TCustomFormatSerialisation* AFormat) override;

  static void DeclarerInstanciateursClasse(const TClasse& AClasse, IInterface* AMetaInfo);

 protected:
  ~TTableauIndices() override;

 private:
  void Reserver(int32_t ACapacite);

  int32_t FCapacite = 0;
  int32_t FNombre = 0;
  int32_t FPas;
  std::unique_ptr<uint32_t[]> FElements;
};

// Creates an empty array of step 16 when one is read.
class TInstanciateurTableauIndices : public TInstanciateurObjetSerialisable {
 public:
  TS_CLASSE(TInstanciateurTableauIndices, TInstanciateurObjetSerialisable)
  using TInstanciateurObjetSerialisable::TInstanciateurObjetSerialisable;
  IInterface* InstancierObjetSerialisable(bool ALibererSurDerniereReference) override;
};

}  // namespace tessaron
