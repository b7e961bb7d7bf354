// Resource kinds and resource references of the timetable: the five kinds
// (teacher, group, class, class part, room), a resource named by its kind and
// its article number, the per-kind split of a list of references, the week
// set of each resource, and the sorted set and the list of references with the
// comparers that let a reference or a set of references serve as a hash key.
//
// A kind is one byte in memory and travels as a 32-bit ordinal that readers
// check against 0..4; a reference travels as (kind, 32-bit number). Lists and
// sets of references are read and written by ListesModele.h.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>

#include "foundation/noyau/Ensembles.h"
#include "foundation/noyau/Listes.h"
#include "foundation/serialisation/InfoType.h"
#include "valeurs/Domaine.h"

namespace tessaron {

enum class TypeGenreRessource : uint8_t { Professeur, Groupe, Classe, PartieDivision, Salle };
TS_DECRIRE_ENUM(TypeGenreRessource, Professeur, Groupe, Classe, PartieDivision, Salle)
inline constexpr int32_t KNombreGenresRessource = 5;

// Set of kinds, one byte, bit = ordinal.
using TypeGenresRessource = TEnsemble<TypeGenreRessource, 0, 4>;
static_assert(sizeof(TypeGenresRessource) == 1);

// The kind of record an availability belongs to.
enum class TypeGenreArticleDispo : uint8_t { GA_Professeur, GA_Classe, GA_Salle, GA_Cours };
TS_DECRIRE_ENUM(TypeGenreArticleDispo, GA_Professeur, GA_Classe, GA_Salle, GA_Cours)

// One resource: its kind and its article number in the table of that kind.
struct TypeGenreRessourceEtNumero {
  TypeGenreRessource Genre = TypeGenreRessource::Professeur;
  uint32_t Numero = 0;

  void Init(TypeGenreRessource AGenre, uint32_t ANumero) {
    Genre = AGenre;
    Numero = ANumero;
  }
  friend bool operator==(const TypeGenreRessourceEtNumero& A, const TypeGenreRessourceEtNumero& B) {
    return A.Genre == B.Genre && A.Numero == B.Numero;
  }
  // By kind, then by number.
  friend bool operator<(const TypeGenreRessourceEtNumero& A, const TypeGenreRessourceEtNumero& B) {
    return A.Genre != B.Genre ? A.Genre < B.Genre : A.Numero < B.Numero;
  }
};
TS_DECRIRE_RECORD(TypeGenreRessourceEtNumero, (Genre, Numero))

inline TypeGenreRessourceEtNumero CreerGenreRessourceEtNumero(TypeGenreRessource AGenre,
                                                              uint32_t ANumero) {
  TypeGenreRessourceEtNumero r;
  r.Init(AGenre, ANumero);
  return r;
}

using TGenreRessourceEtNumeroDynArray = std::vector<TypeGenreRessourceEtNumero>;

// A kind and a position in that kind's array of numbers.
struct TypeGenreRessourceEtIndice {
  TypeGenreRessource Genre = TypeGenreRessource::Professeur;
  int32_t Indice = 0;
  friend bool operator==(const TypeGenreRessourceEtIndice&,
                         const TypeGenreRessourceEtIndice&) = default;
};
TS_DECRIRE_RECORD(TypeGenreRessourceEtIndice, (Genre, Indice))
using TGenreRessourceEtIndiceDynArray = std::vector<TypeGenreRessourceEtIndice>;

// The article numbers of each kind.
using TypeTableauNumerosRessourcesParGenre = TTableauEnum<TypeGenreRessource, TCardinalDynArray>;

// The article numbers of each kind, with, when built from a list of
// references, the kind and per-kind position of each reference of that list.
struct TypeRecNumerosRessourcesParGenre {
  TCardinalDynArray NumerosProfesseur;
  TCardinalDynArray NumerosGroupe;
  TCardinalDynArray NumerosClasse;
  TCardinalDynArray NumerosPartieDivision;
  TCardinalDynArray NumerosSalle;
  TGenreRessourceEtIndiceDynArray Permutation;

  TCardinalDynArray& Numeros(TypeGenreRessource AGenre);
  const TCardinalDynArray& Numeros(TypeGenreRessource AGenre) const;

  // The five arrays taken over in kind order; no permutation.
  static TypeRecNumerosRessourcesParGenre DepuisTableau(
      const TypeTableauNumerosRessourcesParGenre& ATableau);
  TypeTableauNumerosRessourcesParGenre EnTableau() const;
  // Each number appended to its kind's array in list order; the permutation
  // records where each went.
  static TypeRecNumerosRessourcesParGenre DepuisListe(
      const TGenreRessourceEtNumeroDynArray& AListe);
  // The list rebuilt in its first order from the permutation. Raises
  // ERangeError when an entry of the permutation names no number (a record
  // not built from a list, or altered since).
  TGenreRessourceEtNumeroDynArray EnListe() const;

  friend bool operator==(const TypeRecNumerosRessourcesParGenre&,
                         const TypeRecNumerosRessourcesParGenre&) = default;
};
TS_DECRIRE_RECORD(TypeRecNumerosRessourcesParGenre,
                  (NumerosProfesseur, NumerosGroupe, NumerosClasse, NumerosPartieDivision,
                   NumerosSalle, Permutation))

// The natures are {Professeur}, {Groupe, Classe, PartieDivision} and {Salle}:
// true when B is not of A's nature.
bool GenresDeNaturesDifferentes(TypeGenreRessource A, TypeGenreRessource B);
// The kind of ordinal 1..4 of a wider enumeration of kinds; Professeur for
// any other ordinal.
TypeGenreRessource GenreRessourceDepuisOrdinal(int32_t AOrdinal);
// Classe gives GA_Classe, Salle GA_Salle, every other kind GA_Professeur.
TypeGenreArticleDispo GenreArticleDispoDeGenreRessource(TypeGenreRessource AGenre);

// Equality and hash of references for hash maps: the hash is the kind's
// ordinal OR (number << 8), 32-bit.
struct TComparateurGenreEtNumero {
  static bool Equals(const TypeGenreRessourceEtNumero& A, const TypeGenreRessourceEtNumero& B) {
    return A == B;
  }
  static uint32_t GetHashCode(const TypeGenreRessourceEtNumero& A) {
    return uint32_t(A.Genre) | (A.Numero << 8);
  }
  bool operator()(const TypeGenreRessourceEtNumero& A, const TypeGenreRessourceEtNumero& B) const {
    return Equals(A, B);
  }
  size_t operator()(const TypeGenreRessourceEtNumero& A) const { return GetHashCode(A); }
};
// The one shared comparer of references.
inline constexpr TComparateurGenreEtNumero KComparateurGenreEtNumero{};

// The weeks each resource is concerned in. Enlever never leaves an entry
// with an empty week set; Ajouter of an empty set for a new resource adds it.
class TDomaineParRessource
    : public std::unordered_map<TypeGenreRessourceEtNumero, TypeDomaine, TComparateurGenreEtNumero,
                                TComparateurGenreEtNumero> {
 public:
  // The resource's weeks become their union with ADomaine.
  void Ajouter(const TypeGenreRessourceEtNumero& ARessource, const TypeDomaine& ADomaine);
  void Ajouter(TypeGenreRessource AGenre, uint32_t ANumero, const TypeDomaine& ADomaine) {
    Ajouter(CreerGenreRessourceEtNumero(AGenre, ANumero), ADomaine);
  }
  // The resource loses the weeks of ADomaine, and its entry when none is
  // left; nothing for a resource without an entry.
  void Enlever(const TypeGenreRessourceEtNumero& ARessource, const TypeDomaine& ADomaine);
  void Enlever(TypeGenreRessource AGenre, uint32_t ANumero, const TypeDomaine& ADomaine) {
    Enlever(CreerGenreRessourceEtNumero(AGenre, ANumero), ADomaine);
  }
};

// Sorted set of references, by kind then number.
using TypeEnsembleGenreRessourceEtNumero = TypeEnsemble<TypeGenreRessourceEtNumero>;

// List of references in insertion order; it offers no sort.
class TypeListeGenreRessourceEtNumero : public TypeListe<TypeGenreRessourceEtNumero> {
  using TBase = TypeListe<TypeGenreRessourceEtNumero>;

 public:
  TypeListeGenreRessourceEtNumero() = default;
  TypeListeGenreRessourceEtNumero(const TBase& AListe) : TBase(AListe) {}
  template <class... A>
  void AddNoDup(A&&...) = delete;
  template <class... A>
  void SortInPlace(A&&...) = delete;
  template <class... A>
  void GetSort(A&&...) = delete;
};

// Equality and hash of sets of references for hash maps keyed by a set: the
// hash is FNV-1a over, for each reference in set order, the kind's ordinal
// then bytes 0, 1 and 2 of the number.
struct TComparateurEnsembleRessources {
  static bool Equals(const TypeEnsembleGenreRessourceEtNumero& A,
                     const TypeEnsembleGenreRessourceEtNumero& B) {
    return A == B;
  }
  static uint32_t GetHashCode(const TypeEnsembleGenreRessourceEtNumero& A);
  bool operator()(const TypeEnsembleGenreRessourceEtNumero& A,
                  const TypeEnsembleGenreRessourceEtNumero& B) const {
    return Equals(A, B);
  }
  size_t operator()(const TypeEnsembleGenreRessourceEtNumero& A) const { return GetHashCode(A); }
};
// The one shared comparer of sets of references.
inline constexpr TComparateurEnsembleRessources KComparateurEnsembleRessources{};

}  // namespace tessaron
