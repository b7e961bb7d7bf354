// The record lists and sorted sets of the school model over week sets, and
// the reading and writing of every list and sorted set of the model
// (references, intervals, date-times, week sets) through a formatter.
//
// A list or a set travels as its two fields: the count (signed 32-bit), then
// the array of items (a 32-bit length and the items). The array may be longer
// than the count (the spare slots of the original's storage); they are read
// and dropped. Reading bounds the array's length by the bytes that remain,
// checks the count against it, each reference's kind against 0..4 and, for a
// set, that its items ascend strictly; a refused value raises EReadError
// (ERangeError for a kind) and leaves the target as it was.
#pragma once

#include <cstdint>
#include <span>
#include <type_traits>
#include <vector>

#include "foundation/noyau/Ensembles.h"
#include "foundation/noyau/Exceptions.h"
#include "foundation/noyau/Listes.h"
#include "foundation/noyau/Ressources.h"
#include "foundation/serialisation/Serialisation.h"
#include "valeurs/Domaine.h"
#include "valeurs/GenreRessource.h"
#include "valeurs/IntervalDateTime.h"

namespace tessaron {

// Order of week sets in lists: the 8 bytes as a signed 64-bit integer (the set
// holding the highest differing week is the greater).
struct TOrdreDomaineListe {
  static bool Inferieur(const TypeDomaine& A, const TypeDomaine& B) {
    return int64_t(A.ValeurBrute()) < int64_t(B.ValeurBrute());
  }
  static int32_t Comparer(const TypeDomaine& A, const TypeDomaine& B) {
    return Inferieur(A, B) ? -1 : (Inferieur(B, A) ? 1 : 0);
  }
};
using TypeListeDomaine = TypeListe<TypeDomaine, TOrdreDomaineListe>;

// An article number and a week set.
struct TypeCardinalDomaine {
  uint32_t Numero = 0;
  TypeDomaine Domaine;

  static TypeCardinalDomaine Create(uint32_t ANumero, const TypeDomaine& ADomaine) {
    TypeCardinalDomaine r;
    r.Init(ANumero, ADomaine);
    return r;
  }
  void Init(uint32_t ANumero, const TypeDomaine& ADomaine) {
    Numero = ANumero;
    Domaine = ADomaine;
  }
  friend bool operator==(const TypeCardinalDomaine& A, const TypeCardinalDomaine& B) {
    return A.Numero == B.Numero && A.Domaine == B.Domaine;
  }
  // The smaller number, or the same number and the smaller week set
  // (ComparerDomaines).
  friend bool operator<(const TypeCardinalDomaine& A, const TypeCardinalDomaine& B) {
    if (A.Numero != B.Numero) return A.Numero < B.Numero;
    return ComparerDomaines(A.Domaine, B.Domaine) < 0;
  }
};
TS_DECRIRE_RECORD(TypeCardinalDomaine, (Numero, Domaine))
using TypeListeCardinalDomaine = TypeListe<TypeCardinalDomaine>;

namespace detail {

// One item of each element type: a reference as its kind's 32-bit ordinal
// (read back within 0..4) and its number; an interval as its two date-times;
// a week set as one 64-bit integer (read back masked to weeks 1..52).
inline int32_t EcrireElement(IFormatterTypesSimples* F, const TypeGenreRessourceEtNumero& X) {
  int32_t a = F->EcrireValeur(&X.Genre, InfoType<TypeGenreRessource>());
  int32_t b = a == -1 ? -1 : F->EcrireCardinal(X.Numero);
  return b == -1 ? -1 : a + b;
}
inline int32_t LireElement(IFormatterTypesSimples* F, TypeGenreRessourceEtNumero& X) {
  int32_t a = F->LireValeur(&X.Genre, InfoType<TypeGenreRessource>());
  int32_t b = a == -1 ? -1 : F->LireCardinal(X.Numero);
  return b == -1 ? -1 : a + b;
}
inline int32_t EcrireElement(IFormatterTypesSimples* F, const TDateTime& X) {
  return F->EcrireDateHeure(X);
}
inline int32_t LireElement(IFormatterTypesSimples* F, TDateTime& X) {
  return F->LireDateHeure(X);
}
inline int32_t EcrireElement(IFormatterTypesSimples* F, const TypeIntervalDateTime& X) {
  int32_t a = F->EcrireDateHeure(X.DateDebut);
  int32_t b = a == -1 ? -1 : F->EcrireDateHeure(X.DateFin);
  return b == -1 ? -1 : a + b;
}
inline int32_t LireElement(IFormatterTypesSimples* F, TypeIntervalDateTime& X) {
  int32_t a = F->LireDateHeure(X.DateDebut);
  int32_t b = a == -1 ? -1 : F->LireDateHeure(X.DateFin);
  return b == -1 ? -1 : a + b;
}
inline int32_t EcrireElement(IFormatterTypesSimples* F, const TypeDomaine& X) {
  return F->EcrireInt64(int64_t(X.ValeurBrute()));
}
inline int32_t LireElement(IFormatterTypesSimples* F, TypeDomaine& X) {
  int64_t v = 0;
  int32_t n = F->LireInt64(v);
  if (n != -1) X = TypeDomaine::DepuisValeur(uint64_t(v));
  return n;
}
inline int32_t EcrireElement(IFormatterTypesSimples* F, const TypeCardinalDomaine& X) {
  int32_t a = F->EcrireCardinal(X.Numero);
  int32_t b = a == -1 ? -1 : EcrireElement(F, X.Domaine);
  return b == -1 ? -1 : a + b;
}
inline int32_t LireElement(IFormatterTypesSimples* F, TypeCardinalDomaine& X) {
  int32_t a = F->LireCardinal(X.Numero);
  int32_t b = a == -1 ? -1 : LireElement(F, X.Domaine);
  return b == -1 ? -1 : a + b;
}
// The fewest bytes one item takes in a stream.
template <class T>
constexpr int64_t TailleMinimaleElement() {
  if constexpr (std::is_same_v<T, TypeIntervalDateTime>)
    return 16;
  else if constexpr (std::is_same_v<T, TypeCardinalDomaine>)
    return 12;
  else
    return 8;
}

// Writes the count, then the items as a dynamic array (length, items).
template <class T>
int32_t EcrireItemsConteneur(IFormatterTypesSimples* AFormateur, int32_t ACount,
                             const std::vector<T>& AItems) {
  int32_t LTotal = AFormateur->EcrireInteger(ACount);
  if (LTotal == -1) return -1;
  int32_t n = AFormateur->EcrireInteger(int32_t(AItems.size()));
  if (n == -1) return -1;
  LTotal += n;
  for (const T& x : AItems) {
    n = EcrireElement(AFormateur, x);
    if (n == -1) return -1;
    LTotal += n;
  }
  return LTotal;
}

// Reads the count and the array into AItems, cut to the count; -1 on a short
// read in a formatter that is not strict. EReadError when the array's length
// is negative or longer than the bytes that remain, or when the count is
// negative or beyond the array.
template <class T>
int32_t LireItemsConteneur(IFormatterTypesSimples* AFormateur, std::vector<T>& AItems) {
  int32_t LCount = 0, LLongueur = 0;
  int32_t LTotal = AFormateur->LireInteger(LCount);
  if (LTotal == -1) return -1;
  int32_t n = AFormateur->LireInteger(LLongueur);
  if (n == -1) return -1;
  LTotal += n;
  if (LLongueur < 0 || LLongueur * TailleMinimaleElement<T>() > AFormateur->GetFlux()->Restant() ||
      LCount < 0 || LCount > LLongueur)
    throw EReadError(Charger(RS_ErreurLectureFlux));
  AItems.resize(size_t(LLongueur));
  for (T& x : AItems) {
    n = LireElement(AFormateur, x);
    if (n == -1) return -1;
    LTotal += n;
  }
  AItems.resize(size_t(LCount));
  return LTotal;
}

}  // namespace detail

template <class T, class O>
int32_t EcrireListe(IFormatterTypesSimples* AFormateur, const TypeListe<T, O>& AListe) {
  return detail::EcrireItemsConteneur(AFormateur, AListe.Count(), AListe.Items());
}

// Reads a list; on failure the list is unchanged.
template <class T, class O>
int32_t LireListe(IFormatterTypesSimples* AFormateur, TypeListe<T, O>& AListe) {
  std::vector<T> LItems;
  int32_t n = detail::LireItemsConteneur(AFormateur, LItems);
  if (n == -1) return -1;
  AListe.Assign(std::span<const T>(LItems));
  return n;
}

template <class T, class O>
int32_t EcrireEnsemble(IFormatterTypesSimples* AFormateur, const TypeEnsemble<T, O>& AEnsemble) {
  return detail::EcrireItemsConteneur(AFormateur, AEnsemble.Count(), AEnsemble.Items());
}

// Reads a set, refusing items that do not ascend strictly; on failure the
// set is unchanged.
template <class T, class O>
int32_t LireEnsemble(IFormatterTypesSimples* AFormateur, TypeEnsemble<T, O>& AEnsemble) {
  std::vector<T> LItems;
  int32_t n = detail::LireItemsConteneur(AFormateur, LItems);
  if (n == -1) return -1;
  for (size_t i = 1; i < LItems.size(); ++i)
    if (!O::Inferieur(LItems[i - 1], LItems[i])) throw EReadError(Charger(RS_ErreurLectureFlux));
  AEnsemble.Assign(std::span<const T>(LItems));
  return n;
}

}  // namespace tessaron
