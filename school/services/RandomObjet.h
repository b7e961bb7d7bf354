// Random values of the kinds the school base handles: speakable words
// (TRandomMot) and numbers, sets of numbers, week domains, dates, e-mail-like
// texts and orders (TRandomObjet). Every draw comes from the engine given;
// the services draw from MoteurAleatoireObjets(), seeded once per process
// from the system. Nothing that protects anything draws from them
// (database/NombreAleatoire.h does). Not thread-safe: one engine, one thread.
#pragma once

#include <bitset>
#include <cstdint>
#include <random>
#include <span>

#include "foundation/noyau/Chaine.h"
#include "foundation/noyau/TypesNumeriques.h"
#include "valeurs/Domaine.h"

namespace tessaron {

using TMoteurAleatoire = std::mt19937;

// The services' engine: the one a TSubstitutionMoteurAleatoire put in place,
// else the process's own. Main thread only.
TMoteurAleatoire& MoteurAleatoireObjets();

// Puts AMoteur in the process's engine's place until destroyed (tests).
class TSubstitutionMoteurAleatoire {
 public:
  explicit TSubstitutionMoteurAleatoire(TMoteurAleatoire& AMoteur);
  ~TSubstitutionMoteurAleatoire();
  TSubstitutionMoteurAleatoire(const TSubstitutionMoteurAleatoire&) = delete;
  TSubstitutionMoteurAleatoire& operator=(const TSubstitutionMoteurAleatoire&) = delete;

 private:
  TMoteurAleatoire* FAncien;
};

class TRandomMot {
 public:
  // A word of alternating vowel and consonant groups drawn by weight, ending
  // with a vowel group before any cut; ALongueurMax 0 or less: no maximum,
  // 1: one letter a to z; ALongueurMin 0: no minimum.
  static UString GetMot(TMoteurAleatoire& AMoteur, int32_t ALongueurMax, int32_t ALongueurMin);

  // The letter groups and their weights, vowels first (tests).
  struct TGroupe {
    const char16_t* Lettres;
    uint32_t Poids;
  };
  static std::span<const TGroupe> Groupes();
  static constexpr size_t KNombreVoyelles = 15;
};

class TRandomObjet {
 public:
  // min(ARang, ANombre) draws of 1 to ARang, those up to 255 kept (a draw
  // repeated is not drawn again). ARang 0 gives the empty set.
  static std::bitset<256> GetEnsembleCardinal(TMoteurAleatoire& AMoteur, uint32_t ARang,
                                              uint32_t ANombre);
  static std::bitset<256> GetEnsembleCardinal(TMoteurAleatoire& AMoteur, uint32_t ANombre) {
    return GetEnsembleCardinal(AMoteur, ANombre, ANombre);
  }
  // A number from 1 to AMaxElement outside AInterdits. Raises
  // EInvalidArgument when none is left (AMaxElement 0, or every number
  // forbidden) instead of drawing for ever.
  static uint32_t GetCardinal(TMoteurAleatoire& AMoteur, uint32_t AMaxElement,
                              std::span<const uint32_t> AInterdits = {});
  // A date at midnight between the two (either order, both included), the
  // spread of each part divided by ANombreAppels (below 1 counts as 1).
  static TDateTime GetDate(TMoteurAleatoire& AMoteur, TDateTime ADateAvant, TDateTime ADateApres,
                           int32_t ANombreAppels);
  // Within the last twelve months up to ANow; between 24 and 13 months
  // before ANow.
  static TDateTime GetDateMoinsDUnAn(TMoteurAleatoire& AMoteur, TDateTime ANow);
  static TDateTime GetDatePlusDUnAn(TMoteurAleatoire& AMoteur, TDateTime ANow);
  // word "@" word domain-code, about ALongueurMax long.
  static UString GetEmail(TMoteurAleatoire& AMoteur, int32_t ALongueurMax);
  // GetEnsembleCardinal(52, ANombreElements) as weeks.
  static TypeDomaine GetListeSemaines(TMoteurAleatoire& AMoteur, uint32_t ANombreElements);
  // 1 to 2147483646.
  static int32_t GetOrdre(TMoteurAleatoire& AMoteur);

  // The 264 domain codes in order (tests).
  static std::span<const char16_t* const> CodesDomaines();

  // Uniform integer in 0 .. ABorne - 1 (0 for a bound of 0); uniform real in
  // [0, 1); a normal real by the polar method.
  static uint32_t Entier(TMoteurAleatoire& AMoteur, uint32_t ABorne);
  static double Reel(TMoteurAleatoire& AMoteur);
  static double Normal(TMoteurAleatoire& AMoteur, double AMoyenne, double AEcartType);
};

}  // namespace tessaron
