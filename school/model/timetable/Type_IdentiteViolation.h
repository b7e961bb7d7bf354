// The identity of a violation of the constraint engine: which resource,
// which days, which part of the day and which diagnostic. Identities are
// compared through a canonical 16-byte image of their stored layout (kind
// byte, three zero bytes, resource number little-endian, the four one-byte
// fields, the subject constraint little-endian), built from the fields: the
// filler bytes of the C++ record never take part, so equal identities stay
// equal whatever memory they were built in.
#pragma once

#include <array>
#include <cstdint>

#include "database/InfosChamps.h"
#include "school/model/timetable/Type_Diagnostic.h"
#include "valeurs/GenreRessource.h"

namespace tessaron {

// A day of the week, 0 to 6.
using TypeJourSemaine = uint8_t;

enum TypePlageViolation : uint8_t {
  pvInvalide,
  pvMatin,
  pvSoir,
  pvMatinOuSoir,
  pvJournee,
  pvSemaine,
  pvTransitoire
};
TS_DECRIRE_ENUM(TypePlageViolation, pvInvalide, pvMatin, pvSoir, pvMatinOuSoir, pvJournee,
                pvSemaine, pvTransitoire)

struct TypeIdentiteViolation {
  TypeGenreRessource FGenreRessource = TypeGenreRessource::Professeur;
  uint32_t FNumeroRessource = 0;
  TypeJourSemaine FPremierJour = 0;
  TypeJourSemaine FDernierJour = 0;
  TypePlageViolation FPlage = pvInvalide;
  TypeDiagnostic FDiagnostic = DiagAucun;
  uint32_t FNumeroContrainteMatiere = 0;  // 0: none
};
TS_DECRIRE_RECORD(TypeIdentiteViolation,
                  (FGenreRessource, FNumeroRessource, FPremierJour, FDernierJour, FPlage,
                   FDiagnostic, FNumeroContrainteMatiere))

using TypeImageIdentiteViolation = std::array<uint8_t, 16>;

TypeImageIdentiteViolation ImageIdentiteViolation(const TypeIdentiteViolation& AIdentite);
// The images compared byte by byte, unsigned: -1, 0 or 1.
int ComparerIdentitesViolations(const TypeIdentiteViolation& A, const TypeIdentiteViolation& B);

class TComparerIdentiteViolation : public TClasseNonInstanciable {
 public:
  // ComparerIdentitesViolations over the values at A and B; the comparer of
  // every field of type TypeIdentiteViolation.
  static TComparateurValeur GetComparateur();
};

}  // namespace tessaron
