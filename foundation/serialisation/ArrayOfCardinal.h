// Serialisable arrays of 32-bit unsigned numbers (article numbers): the
// elements are compared by TMethodesCardinal (unsigned; mode 1 descending),
// none counts as null and an emptied element is 0. TArrayOfCardinal is the
// class that streams name; TArrayOfNumero (ArrayOfNumero.h) keeps itself
// sorted without duplicates.
//
// The capacity is a setting only: memory follows the elements, so a capacity
// read from a stream allocates nothing, and a negative one is a read error.
#pragma once

#include <cstdint>
#include <vector>

#include "foundation/serialisation/CustomArray.h"

namespace tessaron {

class TArrayOfCardinal_;

// Walks the numbers of an array from the first: MoveNext, then Current.
class TIterateurArrayOfCardinal_ {
 public:
  explicit TIterateurArrayOfCardinal_(const TArrayOfCardinal_* ATableau) : FTableau(ATableau) {}
  bool MoveNext();
  uint32_t Current() const;

 private:
  const TArrayOfCardinal_* FTableau;  // not counted
  int32_t FIndiceCourant = -1;
};

class TArrayOfCardinal_ : public TCustomArray {
 public:
  TS_CLASSE(TArrayOfCardinal_, TCustomArray)
  TArrayOfCardinal_(int32_t ATaille, int32_t AIncrement);

  // The element type's description (TMethodesCardinal's).
  static IPtr<IMetaInfo> DeclarerMetaInfoElements();

  int32_t GetNombreElements() const override { return static_cast<int32_t>(FElements.size()); }
  void SetNombreElements(int32_t ANombre) override;
  int32_t GetTaille() const override { return FTaille; }
  // While reading a stream, a negative capacity raises EReadError.
  void SetTaille(int32_t ATaille) override;
  void LibererElement(int32_t I) override;
  int ComparerElements(int32_t I, int32_t J, IInterface* AParam, int32_t AMode) override;
  int32_t SerialiserElement(int32_t I, IFormatter* AFormatter,
                            TCustomFormatSerialisation* AFormat) override;
  int32_t DeserialiserElement(int32_t I, IFormatter* AFormatter,
                              TCustomFormatSerialisation* AFormat) override;
  void Deserialiser(IFormatter* AFormatter, TCustomFormatSerialisation* AFormat) override;
  void Supprimer(int32_t I) override;
  bool EstElementNul(int32_t I) override;
  // EInvalidCast for a source that is not an array of numbers.
  void Assigner(TCustomArray* ASource) override;
  void AjouterTableau(TCustomArray* ASource) override;
  void EnleverTableau(TCustomArray* ASource) override;
  void Echanger(int32_t I, int32_t J) override;
  // EInvalidOperation while ToujoursTrie is set: nothing is removed.
  void Deplacer(int32_t I, int32_t J) override;
  // The parameters are number parameters (IParametreCardinal); another kind
  // raises EInvalidCast.
  void LireElementParametre(int32_t I, ICustomParametre* AParametre) override;
  void EcrireElementParametre(int32_t I, ICustomParametre* AParametre) override;
  void InsererParametre(ICustomParametre* AParametre, int32_t I) override;
  int32_t AjouterParametre(ICustomParametre* AParametre) override;
  int32_t EnleverParametre(ICustomParametre* AParametre, int32_t ANombre) override;
  bool ChercherParametre(ICustomParametre* AParametre, int32_t AMode, bool AVersLaFin,
                         int32_t ADebut, int32_t& APos, IInterface* AParam) override;

  // The number at AIndice, 0 outside 0..count-1.
  uint32_t GetElement(int32_t AIndice) const;
  // Nothing while ToujoursTrie is set or outside the elements; clears Trie.
  void SetElement(int32_t AIndice, uint32_t AValeur);
  // Appends (clears Trie), or with ToujoursTrie inserts at the sorted place
  // (nothing when the number is there and duplicates are refused). The
  // position of the number.
  int32_t Ajouter(uint32_t AValeur);
  // Nothing while ToujoursTrie is set or outside 0..count; clears Trie.
  void InsererA(uint32_t AValeur, int32_t APos);
  // Removes the number found, at most ANombre times (-1: all); how many went.
  int32_t Enlever(uint32_t AValeur, int32_t ANombre);
  bool EnleverTout(uint32_t AValeur) { return Enlever(AValeur, -1) > 0; }
  // From ADebut forward or backward, by bisection when sorted under AMode and
  // AParam. APos: the element found; else the sorted place (forward, the
  // count when none; backward, -1 when none), or where a linear search ended.
  bool Trouver(uint32_t AValeur, int32_t AMode, bool AVersLaFin, int32_t ADebut, int32_t& APos,
               IInterface* AParam);
  // Trouver under the held mode and parameter.
  bool TrouverSelonTri(uint32_t AValeur, int32_t& APos, bool AVersLaFin, int32_t ADebut);
  bool Contient(uint32_t AValeur) {
    int32_t LPos = 0;
    return TrouverSelonTri(AValeur, LPos, true, 0);
  }

  TIterateurArrayOfCardinal_ GetEnumerator() const { return TIterateurArrayOfCardinal_(this); }

 protected:
  ~TArrayOfCardinal_() override;
  const std::vector<uint32_t>& Elements() const { return FElements; }

 private:
  void Inserer(uint32_t AValeur, int32_t APos);

  std::vector<uint32_t> FElements;  // the elements: its size is the count
  int32_t FTaille;                  // the capacity, at least the count
  bool FEnLecture = false;          // inside Deserialiser
};

class TArrayOfCardinal : public TArrayOfCardinal_ {
 public:
  TS_CLASSE_ARRAY(TArrayOfCardinal, TArrayOfCardinal_)
  using TArrayOfCardinal_::TArrayOfCardinal_;

 protected:
  ~TArrayOfCardinal() override = default;
};

}  // namespace tessaron
