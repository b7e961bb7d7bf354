// A group of identical forecast courses (how many, how long, every other
// week, for a split class) and the list of such groups that makes up a
// forecast course. The list is the model's copy-on-write list; it shows
// itself to type descriptions as a dynamic array of its items, and every
// write through that face first gives the list storage of its own.
#pragma once

#include <cstddef>
#include <cstdint>

#include "foundation/noyau/Listes.h"
#include "foundation/serialisation/InfoType.h"
#include "valeurs/Duree.h"

namespace tessaron {

struct TypeCompositionCoursPrev {
  uint32_t NombreCours = 0;
  TypeDuree DureeCours;
  bool Quinzaine = false;
  bool Dedoublement = false;

  // Same duration (under the tolerance), fortnight and split, whatever the
  // number of courses.
  static bool Compatible(const TypeCompositionCoursPrev& A, const TypeCompositionCoursPrev& B) {
    return A.DureeCours == B.DureeCours && A.Quinzaine == B.Quinzaine &&
           A.Dedoublement == B.Dedoublement;
  }
  friend bool operator==(const TypeCompositionCoursPrev& A, const TypeCompositionCoursPrev& B) {
    return A.NombreCours == B.NombreCours && Compatible(A, B);
  }
  // The shorter duration, or the same duration and fewer courses.
  friend bool operator<(const TypeCompositionCoursPrev& A, const TypeCompositionCoursPrev& B) {
    if (A.DureeCours < B.DureeCours) return true;
    return A.DureeCours == B.DureeCours && A.NombreCours < B.NombreCours;
  }
};
TS_DECRIRE_RECORD(TypeCompositionCoursPrev, (NombreCours, DureeCours, Quinzaine, Dedoublement))

class TypeListeCompositionCoursPrev : public TypeListe<TypeCompositionCoursPrev> {
  using Base = TypeListe<TypeCompositionCoursPrev>;

 public:
  using value_type = TypeCompositionCoursPrev;

  // Checked reads (a negative position counts from the end); ERangeError
  // out of range.
  const TypeCompositionCoursPrev& operator[](int32_t N) const { return Base::operator[](N); }
  // Checked, and the storage made the list's own first.
  TypeCompositionCoursPrev& operator[](int32_t N) {
    (void)Base::operator[](N);
    return Ecrire()[N < 0 ? N + Count() : N];
  }

  // The dynamic-array face of the type description.
  size_t size() const { return size_t(Count()); }
  void resize(size_t ATaille) { SetCount(int32_t(ATaille)); }
  TypeCompositionCoursPrev* data() { return Count() > 0 ? Ecrire() : nullptr; }
  TypeCompositionCoursPrev& operator[](size_t N) { return (*this)[int32_t(N)]; }
};

struct IFormatterTypesSimples;
// One composition in a stream (the items of the list's stored form).
int32_t EcrireElement(IFormatterTypesSimples* F, const TypeCompositionCoursPrev& X);
int32_t LireElement(IFormatterTypesSimples* F, TypeCompositionCoursPrev& X);

}  // namespace tessaron
