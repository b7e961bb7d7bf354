// Defaults that depend on the distribution country of the build: the record
// read by the parameter sets of a new base, and the free half-days.
#pragma once

#include <array>
#include <cstdint>

#include "foundation/noyau/Chaine.h"
#include "foundation/serialisation/PaysDistribution.h"
#include "valeurs/Duree.h"
#include "valeurs/IntervalDateTime.h"

namespace tessaron {

// The row of a half-day in TypeDemiJoursLibres.
constexpr size_t RangDemiJournee(TypeDemiJournee ADemiJournee) {
  return static_cast<size_t>(ADemiJournee);
}

// Free half-days: [half-day][working-day rank 0..6].
using TypeDemiJoursLibres = std::array<std::array<bool, 7>, 2>;

// Calculator option weights, indexed by option kind.
using TypeOptions = std::array<int32_t, 11>;

struct TypeOptionsSecondairesEtalementCours {
  int32_t Regroupement = 0;
  int32_t JourneeLibre = 0;
  bool EtatCoche = false;
};

struct TypeParametresSelonPays {
  uint32_t PlacesParSequenceDef = 0;
  uint32_t SequencesParJourDef = 0;
  bool RegrouperAutourDemiPensionDef = false;
  bool CompterTrousAutourDPProfDef = false;
  bool CompterTrousAutourDPClasseDef = false;
  bool EtalerCoursSurSemaineDef = false;
  TypeOptions OptionsCalculDef{};
  int32_t TailleNumeroNationalEleve = 0;
  TypeDuree QuotiteProfesseurParDefautDef;
  int32_t NombreSemainesParDefaut = 0;
  TypeDemiJoursLibres JoursLibresDef{};
  bool VerrouillageActifDef = false;
  int32_t NbSemainesT1 = 0;
  int32_t NbSemainesT2 = 0;
  int32_t NbSemainesS1 = 0;
  UString IndicatifTelephoniqueDef;
  TypeOptionsSecondairesEtalementCours OptionsSecondairesEtalementCours;
};

// The defaults of APays: FRANCE's values, then the country's differences.
void ValeursParDefautSelonPays(TypeParametresSelonPays& AValeurs,
                               TypePaysDistribution APays = GetPaysDistribution());

}  // namespace tessaron
