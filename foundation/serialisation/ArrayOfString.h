// The serialisable array of texts: texts compared by TMethodesString (without
// case, in the French order; mode 1 descending), with an iterator. Used for
// the file lists of bases among others.
#pragma once

#include <cstdint>
#include <vector>

#include "foundation/serialisation/CustomArray.h"

namespace tessaron {

class TArrayOfString;

// Walks the texts of an array from the first: MoveNext, then Current.
class TIterateurArrayOfString {
 public:
  explicit TIterateurArrayOfString(const TArrayOfString* ATableau) : FTableau(ATableau) {}
  bool MoveNext();
  UString Current() const;

 private:
  const TArrayOfString* FTableau;  // not counted
  int32_t FIndiceCourant = -1;
};

class TArrayOfString : public TCustomArray {
 public:
  TS_CLASSE_ARRAY(TArrayOfString, TCustomArray)
  TArrayOfString(int32_t ATaille, int32_t AIncrement);

  // The element type's description (TMethodesString's).
  static IPtr<IMetaInfo> DeclarerMetaInfoElements();

  int32_t GetNombreElements() const override { return static_cast<int32_t>(FElements.size()); }
  void SetNombreElements(int32_t ANombre) override;
  int32_t GetTaille() const override { return FTaille; }
  void SetTaille(int32_t ATaille) override;
  void LibererElement(int32_t I) override;
  int ComparerElements(int32_t I, int32_t J, IInterface* AParam, int32_t AMode) override;
  int32_t SerialiserElement(int32_t I, IFormatter* AFormatter,
                            TCustomFormatSerialisation* AFormat) override;
  int32_t DeserialiserElement(int32_t I, IFormatter* AFormatter,
                              TCustomFormatSerialisation* AFormat) override;
  void Supprimer(int32_t I) override;
  bool EstElementNul(int32_t I) override;
  void Assigner(TCustomArray* ASource) override;
  // EInvalidCast for a source that is not a TArrayOfString.
  void AjouterTableau(TCustomArray* ASource) override;
  void EnleverTableau(TCustomArray* ASource) override;
  void Echanger(int32_t I, int32_t J) override;
  void Deplacer(int32_t I, int32_t J) override;
  // The parameters are text parameters (IParametreString); another kind
  // raises EInvalidCast.
  void LireElementParametre(int32_t I, ICustomParametre* AParametre) override;
  void EcrireElementParametre(int32_t I, ICustomParametre* AParametre) override;
  void InsererParametre(ICustomParametre* AParametre, int32_t I) override;
  int32_t AjouterParametre(ICustomParametre* AParametre) override;
  int32_t EnleverParametre(ICustomParametre* AParametre, int32_t ANombre) override;
  bool ChercherParametre(ICustomParametre* AParametre, int32_t AMode, bool AVersLaFin,
                         int32_t ADebut, int32_t& APos, IInterface* AParam) override;

  // The text at AIndice, empty outside 0..count-1.
  UString GetElement(int32_t AIndice) const;
  // Nothing while ToujoursTrie is set or outside the elements; clears Trie.
  void SetElement(int32_t AIndice, const UString& AValeur);
  // Appends (clears Trie), or with ToujoursTrie inserts at the sorted place
  // (nothing when an equal text is there and duplicates are refused). The
  // position of the text.
  int32_t Ajouter(const UString& AValeur);
  // Nothing while ToujoursTrie is set or outside 0..count; clears Trie.
  void Inserer(const UString& AValeur, int32_t APos);
  // Removes the text found, at most ANombre times (-1: all); how many went.
  int32_t Enlever(const UString& AValeur, int32_t ANombre);
  bool EnleverTout(const UString& AValeur) { return Enlever(AValeur, -1) > 0; }
  // From ADebut forward or backward, by bisection when sorted under AMode and
  // AParam. APos: the element found; else the sorted place (forward, the
  // count when none; backward, -1 when none), or where a linear search ended.
  bool Chercher(const UString& AValeur, int32_t AMode, bool AVersLaFin, int32_t ADebut,
                int32_t& APos, IInterface* AParam);
  // Chercher under the held mode and parameter.
  bool Trouver(const UString& AValeur, int32_t& APos, bool AVersLaFin, int32_t ADebut);

  TIterateurArrayOfString GetEnumerator() const { return TIterateurArrayOfString(this); }

 protected:
  ~TArrayOfString() override;

 private:
  void InsererA(const UString& AValeur, int32_t APos);

  std::vector<UString> FElements;  // the elements: its size is the count
  int32_t FTaille;                 // the capacity, at least the count
};

}  // namespace tessaron
