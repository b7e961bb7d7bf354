// Extended resource keys: TypeRessourceEx names one resource of the school
// base by its kind and record number, over more kinds than the timetable's own
// (pupils, guardians, staff, subjects, partitions too). TDomaineParRessourceEx
// keeps, for such resources, the weeks on which each one is concerned, merging
// and subtracting weeks as courses are added and removed.
#pragma once

#include <cstddef>
#include <cstdint>
#include <unordered_map>

#include "foundation/serialisation/InfoType.h"
#include "valeurs/Domaine.h"

namespace tessaron {

enum TypeGenreRessourceEx : uint8_t {
  ProfesseurEx,
  GroupeEx,
  ClasseEx,
  PartieEx,
  SalleEx,
  EleveEx,
  ResponsableEx,
  PersonnelEx,
  MatiereEx,
  PartitionEx,
  InvalideEx,
};
TS_DECRIRE_ENUM(TypeGenreRessourceEx, ProfesseurEx, GroupeEx, ClasseEx, PartieEx, SalleEx, EleveEx,
                ResponsableEx, PersonnelEx, MatiereEx, PartitionEx, InvalideEx)

struct TypeRessourceEx {
  TypeGenreRessourceEx Genre = InvalideEx;
  uint8_t FReserve[3] = {};  // cleared by Init
  uint32_t Numero = 0;

  // Clears the record, then sets kind and number.
  void Init(TypeGenreRessourceEx AGenre, uint32_t ANumero) {
    *this = TypeRessourceEx();
    Genre = AGenre;
    Numero = ANumero;
  }
  void InitInvalide() { Init(InvalideEx, 0); }
  // Number 0, or the invalid kind.
  bool EstInvalide() const { return Numero == 0 || Genre == InvalideEx; }

  friend bool operator==(const TypeRessourceEx& A, const TypeRessourceEx& B) {
    return A.Genre == B.Genre && A.Numero == B.Numero;
  }
  // By kind, then by number.
  friend bool operator<(const TypeRessourceEx& A, const TypeRessourceEx& B) {
    return A.Genre != B.Genre ? A.Genre < B.Genre : A.Numero < B.Numero;
  }
};
TS_DECRIRE_RECORD(TypeRessourceEx, (Genre, FReserve, Numero))
static_assert(sizeof(TypeRessourceEx) == 8);

// Equality and hash of extended resource keys (the hash puts the kind in the
// low byte and the number above it).
struct TComparateurRessourceEx {
  static bool Egaux(const TypeRessourceEx& A, const TypeRessourceEx& B) { return A == B; }
  static uint32_t Hachage(const TypeRessourceEx& A) { return uint32_t(A.Genre) + (A.Numero << 8); }
  bool operator()(const TypeRessourceEx& A, const TypeRessourceEx& B) const { return Egaux(A, B); }
  size_t operator()(const TypeRessourceEx& A) const { return Hachage(A); }
};

// The week set of each resource. No resource is kept with an empty set by
// Enlever; Ajouter of an empty set adds the resource with it.
class TDomaineParRessourceEx {
 public:
  using TDictionnaire = std::unordered_map<TypeRessourceEx, TypeDomaine, TComparateurRessourceEx,
                                           TComparateurRessourceEx>;

  // The resource's weeks become their union with ADomaine.
  void Ajouter(const TypeRessourceEx& ARessource, const TypeDomaine& ADomaine);
  void Ajouter(TypeGenreRessourceEx AGenre, uint32_t ANumero, const TypeDomaine& ADomaine);
  // Takes the weeks of ADomaine out of the resource's set, and the resource
  // out when none is left; nothing for an absent resource.
  void Enlever(const TypeRessourceEx& ARessource, const TypeDomaine& ADomaine);
  void Enlever(TypeGenreRessourceEx AGenre, uint32_t ANumero, const TypeDomaine& ADomaine);
  // True, and its weeks, when the resource is present.
  bool Chercher(const TypeRessourceEx& ARessource, TypeDomaine& ADomaine) const;
  size_t Nombre() const { return FDomaines.size(); }
  void Vider() { FDomaines.clear(); }
  TDictionnaire::const_iterator begin() const { return FDomaines.begin(); }
  TDictionnaire::const_iterator end() const { return FDomaines.end(); }

 private:
  TDictionnaire FDomaines;
};

}  // namespace tessaron
