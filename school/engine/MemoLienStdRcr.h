// The memo of a course context's DomaineLienStdRcr over one resource pass of
// a constraint set. In a cousin pass each indirect constraint asks, for each
// cousin, the weeks in which the evaluated resource shares pupils with the
// cousin's class or part; the answer depends on the cousin's relation
// (course, kind, resource), the day evaluated, the weeks asked and, fixed
// over the pass, the evaluated resource: the memo is keyed on exactly those,
// so the constraints after the first find the answer of the same cousin.
//
// A small flat table emptied in O(1) at the start of each pass; nothing is
// allocated once it exists. Entries are probed over a short window of cases
// and the oldest is overwritten when the window is full: a miss only costs
// the query again. Caller's thread only.
#pragma once

#include <array>
#include <cstdint>

#include "valeurs/Domaine.h"
#include "valeurs/GenreRessource.h"

namespace tessaron {

// What an answer of DomaineLienStdRcr depends on, besides the evaluated
// resource.
struct TypeCleLienStdRcr {
  uint32_t NumeroCours = 0;
  uint32_t NumeroRessource = 0;
  uint32_t Jour = 0;  // the day asked ($FFFFFFFF: the cousin's)
  TypeGenreRessource GenreRessource = TypeGenreRessource::Professeur;
  TypeDomaine Domaine;

  friend bool operator==(const TypeCleLienStdRcr&, const TypeCleLienStdRcr&) = default;
};

class TMemoLienStdRcr {
 public:
  static constexpr uint32_t KNombreCases = 1024;  // a power of two
  static constexpr uint32_t KFenetre = 4;         // cases probed per key

  // Every entry dropped; the answers are now those for the resource
  // (AGenre, ANumero).
  void Vider(TypeGenreRessource AGenre, uint32_t ANumero);
  bool EstPourRessource(TypeGenreRessource AGenre, uint32_t ANumero) const {
    return FGenre == AGenre && FNumero == ANumero;
  }
  // True with the answer when the key is held; counts the question.
  bool Chercher(const TypeCleLienStdRcr& ACle, TypeDomaine& AResultat);
  void Memoriser(const TypeCleLienStdRcr& ACle, const TypeDomaine& AResultat);

  // Questions and answers found, since the memo was made.
  uint64_t Questions() const { return FQuestions; }
  uint64_t Trouves() const { return FTrouves; }

 private:
  struct TypeCase {
    TypeCleLienStdRcr Cle;
    TypeDomaine Resultat;
    uint32_t Generation = 0;  // a case of another generation is free
  };
  static uint32_t Hacher(const TypeCleLienStdRcr& ACle);

  std::array<TypeCase, KNombreCases> FCases{};
  uint32_t FGeneration = 1;
  uint32_t FRemplacement = 0;  // the window's case overwritten next
  TypeGenreRessource FGenre = TypeGenreRessource::Groupe;
  uint32_t FNumero = 0;
  uint64_t FQuestions = 0;
  uint64_t FTrouves = 0;
};

}  // namespace tessaron
