// The two locks that each level of a course's pose takes for itself and
// releases itself, also when something raises: the update of the make-room
// cancellations (through the substitute facade, when one is registered) and
// the compaction of courses (through the course facade, or the base's
// counter without one).
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "database/ServiceBaseXi.h"
#include "school/base/BaseXiSco.h"
#include "school/base/CompteursVerrouillages.h"
#include "school/interfaces/timetable/ServiceSco_Cours.h"
#include "school/interfaces/timetable/ServiceSco_Substitut.h"
#include "valeurs/Domaine.h"

namespace tessaron {

// The make-room cancellations locked for one level of the pose: unlocked
// and brought up to date by Terminer, only unlocked when something raised.
class TVerrouFairePlacePose {
 public:
  explicit TVerrouFairePlacePose(TBaseXiSco* ABase)
      : FSubstitut(ServiceRecense<IServiceSubstitut>(ABase)) {
    if (FSubstitut) FSubstitut->VerrouillerMajAnnulationsPourFairePlace();
  }
  ~TVerrouFairePlacePose() {
    if (!FSubstitut) return;
    try {
      FSubstitut->DeverrouillerMajAnnulationsPourFairePlace();
    } catch (...) {
      // Already leaving on an exception: the caller's rollback restores the counters.
    }
  }
  void Terminer(const TypeDomaine& ADomaine) {
    if (!FSubstitut) return;
    IPtr<IServiceSubstitut> s = std::move(FSubstitut);
    s->DeverrouillerMajAnnulationsPourFairePlace();
    s->MettreAJourAnnulationsPourFairePlace(ADomaine);
  }
  TVerrouFairePlacePose(const TVerrouFairePlacePose&) = delete;
  TVerrouFairePlacePose& operator=(const TVerrouFairePlacePose&) = delete;

 private:
  IPtr<IServiceSubstitut> FSubstitut;
};

// The compaction of courses locked by one level of the pose for its course,
// released by that level only: through the course facade when one is
// registered (which compacts the course once the counter is back to 0), on
// the base's counter otherwise.
class TVerrouCompactagePose {
 public:
  // ACours: the courses whose compaction the release asks for (no 0, which
  // the facade would take for every course).
  TVerrouCompactagePose(TBaseXiSco* ABase, std::vector<uint32_t> ACours)
      : FBase(ABase), FCours(std::move(ACours)) {}
  ~TVerrouCompactagePose() {
    try {
      Liberer();
    } catch (...) {
      // Already leaving on an exception.
    }
  }
  void Prendre() {
    FFacade = ServiceRecense<IServiceCours>(FBase);
    if (FFacade) {
      FFacade->SuspendreCompactage();
    } else if (TGestionCompteurVerrouillage* c = Compteur()) {
      c->IncCompteur(1, 0);
    } else {
      return;
    }
    FPris = true;
  }
  void Liberer() {
    if (!FPris) return;
    FPris = false;
    if (FFacade) {
      FFacade->ReprendreCompactageCours(FCours);
    } else if (TGestionCompteurVerrouillage* c = Compteur()) {
      c->IncCompteur(-1, 0);
    }
  }
  TVerrouCompactagePose(const TVerrouCompactagePose&) = delete;
  TVerrouCompactagePose& operator=(const TVerrouCompactagePose&) = delete;

 private:
  TGestionCompteurVerrouillage* Compteur() const {
    TCompteursVerrouillagesNebrix* c = FBase->GetCompteursVerrouillages();
    return c ? c->PourCompactageCours() : nullptr;
  }
  TBaseXiSco* FBase;
  std::vector<uint32_t> FCours;
  IPtr<IServiceCours> FFacade;
  bool FPris = false;
};

}  // namespace tessaron
