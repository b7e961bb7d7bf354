// The stored form of the constraint engine's violations (and their older
// layout, never converted): its stored records and declaration.
#pragma once

#include <array>
#include <cstdint>

#include "school/forms/core/FormeStockee.h"
#include "school/model/timetable/Type_QuantiteViolation.h"
#include "valeurs/Domaine.h"

namespace tessaron {

// The identity of a violation as stored: the kind and the four one-byte
// fields as bytes, so that any stored value reads.
struct TypeNetIdentiteViolation {
  uint8_t FGenreRessource = 0;
  uint32_t FIdentRessource = 0;
  uint8_t FPremierJour = 0;
  uint8_t FDernierJour = 0;
  uint8_t FPlage = 0;
  uint8_t FDiagnostic = 0;
  uint32_t FIdentContrainteMatiere = 0;
};
TS_DECRIRE_RECORD(TypeNetIdentiteViolation,
                  (FGenreRessource, FIdentRessource, FPremierJour, FDernierJour, FPlage,
                   FDiagnostic, FIdentContrainteMatiere))

// The weekly blocks (4368 and 208 bytes) are copied byte for byte.
struct TypeNetViolation {
  uint32_t Ident = 0;
  TypeDomaine FDomaineViole;
  TypeQuantiteViolationHebdo FQuantiteHebdo{};
  TypeValeursHebdomadaires FNbComplicesHebdo{};
  uint32_t FDebutDP = 0;
  uint32_t FDureeDP = 0;
  TypeNetIdentiteViolation FNetIdentite;
};
TS_DECRIRE_RECORD(TypeNetViolation, (Ident, FDomaineViole, FQuantiteHebdo, FNbComplicesHebdo,
                                     FDebutDP, FDureeDP, FNetIdentite))

// The older weekly quantity: 52 weeks of 21 bytes, never converted.
struct TypeQuantiteViolationHebdoAvant2400 {
  std::array<uint8_t, 52 * 21> Octets{};
};
TS_DECRIRE_RECORD(TypeQuantiteViolationHebdoAvant2400, (Octets))

struct TypeNetViolationAvant2400 {
  uint32_t Ident = 0;
  TypeDomaine FDomaineViole;
  TypeQuantiteViolationHebdoAvant2400 FQuantiteHebdo;
  TypeValeursHebdomadaires FNbComplicesHebdo{};
  uint32_t FDebutDP = 0;
  uint32_t FDureeDP = 0;
  TypeNetIdentiteViolation FNetIdentite;
};
TS_DECRIRE_RECORD(TypeNetViolationAvant2400, (Ident, FDomaineViole, FQuantiteHebdo,
                                              FNbComplicesHebdo, FDebutDP, FDureeDP, FNetIdentite))

const TDeclarationTableStockee& DeclarationViolation();

// The stored tables of this unit, appended to AListe.
void AjouterDeclarationsViolations(TListeDeclarationsTables& AListe);

}  // namespace tessaron
