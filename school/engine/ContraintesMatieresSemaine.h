// Four children of a subject pair (ContraintesMatieres.h) that place a
// course carrying one of the pair's subjects against its cousins carrying
// the other: two days apart (TContrainteDeuxJoursMatiere), no direct
// succession of the second after the first (TContrainteSuccessionMatieres),
// an imposed succession in adjacent half-days or days
// (TContrainteSuccessionImposee) and the first subject before the second in
// the week (TContrainteOrdreHebdo). The last two relax over the whole week
// (TContrainteTransitoireGlobale).
//
// Each runs through the cousin cycle called by its pair: Initialiser,
// Appliquer per cousin (the cousin current in the course table), Finaliser.
// Place ranges are computed in signed arithmetic and clipped to their day:
// a range that would start before its day or end past it is cut, an empty
// one forbids nothing. Caller's thread only.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "foundation/noyau/Ensembles.h"
#include "school/engine/ContraintesMatieres.h"
#include "school/engine/TableauDomaine.h"
#include "valeurs/Domaine.h"

namespace tessaron {

// --- Place ranges (relative to the day), public for the tests. Empty when
// Fin < Debut.

struct TypePlageRelative {
  int64_t Debut = 0;
  int64_t Fin = -1;
  bool Vide() const { return Fin < Debut; }
  friend bool operator==(const TypePlageRelative&, const TypePlageRelative&) = default;
};

// The last start place forbidden before the first cousin of the first
// subject in the weekly order: APlaceBloqueur - d - AIndice, d being the
// course's duration with one such cousin, else 1 - the first one's
// duration; negative: none.
int64_t BorneOrdreHebdo(uint32_t APlaceBloqueur, uint32_t ANbBloqueurs, uint32_t ADureeCours,
                        uint32_t ADureePremierBloqueur, uint32_t AIndice);

// The places a start must meet to be forbidden in an unacceptable morning
// or afternoon of the imposed succession, for a course of ADuree places
// whose subject span is AF..AL, clipped to 0..APlacesParJour - 1.
TypePlageRelative PlageMatinSuccessionImposee(uint32_t ADebutDP, uint32_t AFinDP, uint32_t ADuree,
                                              uint32_t AF, uint32_t AL, uint32_t APlacesParJour);
TypePlageRelative PlageSoirSuccessionImposee(uint32_t ADebutDP, uint32_t AFinDP, uint32_t ADuree,
                                             uint32_t AF, uint32_t AL, uint32_t APlacesParJour);

// --- Zones of a day and their chains.

enum TypePlageJour : uint8_t { cMatin, cSoir, cJournee };

struct TypePlageConnexe {
  uint32_t JourConnexe = 0;
  TypePlageJour PlageConnexe = cMatin;
  bool SautSemaineConnexe = false;
  friend bool operator==(const TypePlageConnexe&, const TypePlageConnexe&) = default;
};
using TypePlagesConnexes = std::vector<TypePlageConnexe>;

// The zones that follow (AEnAvant) or precede (AJour, APlage) while the
// zone just added is free (ALibre(day, zone)), stopping when the chain comes
// back to its start; at most 3 * ANombreJours zones.
template <class FLibre>
void PlagesConnexes(uint32_t AJour, TypePlageJour APlage, bool AEnAvant, uint32_t ANombreJours,
                    const FLibre& ALibre, TypePlagesConnexes& AChaine) {
  AChaine.clear();
  if (ANombreJours == 0) return;
  uint32_t jour = AJour;
  TypePlageJour plage = APlage;
  bool saut = false;
  // Back at the start at the latest after every zone of the week; the
  // counter only guards the loop.
  for (uint32_t garde = 0; garde < 3 * ANombreJours; ++garde) {
    if (plage == cJournee) {
      if (AEnAvant) {
        saut = saut || jour + 1 == ANombreJours;
        jour = jour + 1 == ANombreJours ? 0 : jour + 1;
      } else {
        saut = saut || jour == 0;
        jour = jour == 0 ? ANombreJours - 1 : jour - 1;
      }
    } else if ((plage == cMatin) == AEnAvant) {
      plage = plage == cMatin ? cSoir : cMatin;  // the same day's other half
    } else if (AEnAvant) {                       // afternoon -> next morning
      saut = saut || jour + 1 == ANombreJours;
      jour = jour + 1 == ANombreJours ? 0 : jour + 1;
      plage = cMatin;
    } else {  // morning -> previous afternoon
      saut = saut || jour == 0;
      jour = jour == 0 ? ANombreJours - 1 : jour - 1;
      plage = cSoir;
    }
    if (jour == AJour && plage == APlage) return;
    AChaine.push_back({jour, plage, saut});
    if (!ALibre(jour, plage)) return;
  }
}

// The marks of the imposed succession per working day and zone: 1 (after a
// cousin), 2 (before one) and 4 (a cousin's own zone), as the weeks holding
// each bit.
using TypeDomainesRemplis =
    std::array<std::array<std::array<TypeDomaine, 2>, 3>, 7>;  // [day][zone][jump]
struct TypeMarquesSuccession {
  std::array<std::array<std::array<TypeDomaine, 3>, 3>, 7> Bits{};  // [day][zone][bit 1, 2, 4]
  uint32_t Marque(uint32_t AJour, TypePlageJour APlage, int32_t ASemaine) const {
    const auto& b = Bits[AJour][APlage];
    return (b[0].Contient(ASemaine) ? 1u : 0u) | (b[1].Contient(ASemaine) ? 2u : 0u) |
           (b[2].Contient(ASemaine) ? 4u : 0u);
  }
  // The weeks whose mark is exactly AMarque.
  TypeDomaine SemainesDeMarque(uint32_t AJour, TypePlageJour APlage, uint32_t AMarque) const;
};
// The marks of the zones the cousins filled (ARemplis), for ANombreJours
// working days (at most 7) and the grid's free half-days ALibres
// ([half-day][day]); whole days when AParJoursEntiers.
void CalculerMarquesSuccessionImposee(const TypeDomainesRemplis& ARemplis, bool AParJoursEntiers,
                                      uint32_t ANombreJours,
                                      const std::array<std::array<bool, 7>, 2>& ALibres,
                                      TypeMarquesSuccession& AMarques);

// --- The constraints.

class TContrainteDeuxJoursMatiere : public TContrainteIndirecteCours {
 public:
  TContrainteDeuxJoursMatiere(TBaseXiSco* ABase, const TypeDiagnostics& ADiagnostics,
                              TypeDiagnostic ADiagnosticPourViolation,
                              TContrainteCoupleMatieres* AMere);

  void Appliquer(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override;
  void Initialiser(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override;
  // The preference values of whole days, then the inherited.
  void Finaliser(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override;
  // With the pair's DeuxJours record.
  void PlagerViolation(uint32_t ADebutComplicite, uint32_t AFinComplicite,
                       TypePlageViolation APlage, uint32_t AFinMatin, uint32_t ADebutSoir) override;

  const TypeEnsembleCardinal& JoursInterdits() const { return FJoursInterdits; }
  // The value each working day received at the last Finaliser.
  const std::array<int32_t, 7>& ValeursJours() const { return FValeursJours; }

 private:
  TContrainteCoupleMatieres& Couple() const { return *FCouple; }

  TContrainteCoupleMatieres* FCouple;
  TypeEnsembleCardinal FJoursInterdits;
  std::array<int32_t, 7> FValeursJours{};
  TTableauDomaine FExclus;
};

class TContrainteTransitoireGlobale : public TContrainteIndirecteCours {
 public:
  // The violation over the whole week with the pair's record of that kind.
  void PlagerTransitoire(TypeIncompatibiliteMatiereClasse AGenre);

 protected:
  TContrainteTransitoireGlobale(TBaseXiSco* ABase, const TypeDiagnostics& ADiagnostics,
                                TypeDiagnostic ADiagnosticPourViolation,
                                TContrainteCoupleMatieres* AMere);
  TContrainteCoupleMatieres& Couple() const { return *FCouple; }

 private:
  TContrainteCoupleMatieres* FCouple;
};

class TContrainteSuccessionImposee : public TContrainteTransitoireGlobale {
 public:
  TContrainteSuccessionImposee(TBaseXiSco* ABase, const TypeDiagnostics& ADiagnostics,
                               TypeDiagnostic ADiagnosticPourViolation,
                               TContrainteCoupleMatieres* AMere);

  void Appliquer(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override;
  void Initialiser(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override;
  void Finaliser(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override;

  bool ParJoursEntiers() const { return FParJoursEntiers; }
  const TypeDomaine& DomaineRempli(uint32_t AJour, TypePlageJour APlage, bool ASaut) const {
    return FDomaineRempli[AJour][APlage][ASaut ? 1 : 0];
  }
  const TypeDomaine& DomaineAvecCousins() const { return FDomaineAvecCousins; }

 private:
  bool FParJoursEntiers = false;
  TypeDomainesRemplis FDomaineRempli{};
  TypeDomaine FDomaineAvecCousins;
  TypeMarquesSuccession FMarques;
};

class TContrainteSuccessionMatieres : public TContrainteIndirecteCours {
 public:
  TContrainteSuccessionMatieres(TBaseXiSco* ABase, const TypeDiagnostics& ADiagnostics,
                                TypeDiagnostic ADiagnosticPourViolation,
                                TContrainteCoupleMatieres* AMere);

  void Appliquer(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override;
  // With the pair's SuccessionInterdite record.
  void PlagerViolation(uint32_t ADebutComplicite, uint32_t AFinComplicite,
                       TypePlageViolation APlage, uint32_t AFinMatin, uint32_t ADebutSoir) override;

 private:
  // The course's child carrying the subject under the father optimisation,
  // else the course.
  uint32_t FilsDeMatiere(uint32_t ACours, uint32_t AMatiere) const;
  void MaitreEsclave(uint32_t AMaitre, uint32_t AEsclave);

  TContrainteCoupleMatieres* FCouple;
  TTableauDomaine FExclus;
};

class TContrainteOrdreHebdo : public TContrainteTransitoireGlobale {
 public:
  TContrainteOrdreHebdo(TBaseXiSco* ABase, const TypeDiagnostics& ADiagnostics,
                        TypeDiagnostic ADiagnosticPourViolation, TContrainteCoupleMatieres* AMere);

  void Appliquer(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override;
  void Initialiser(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override;
  void Finaliser(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override;

  static constexpr uint32_t KAucunePlace = 0xFFFFFFFF;

 private:
  TTableauParSemaine<uint32_t> FPlaceAvecBloqueur{};
  TTableauParSemaine<uint32_t> FPremierBloqueur{};
  TTableauParSemaine<uint32_t> FNbBloqueurs{};
  TTableauParSemaine<uint32_t> FPlaceAvecBloquable{};
  TTableauParSemaine<uint32_t> FPremierBloquable{};
};

}  // namespace tessaron
