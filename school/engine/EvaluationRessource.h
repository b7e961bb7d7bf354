// The scoring of a resource's day when the best place of a course is
// sought: for each place left possible, the statistics of the resource's day
// without and with the course (grouped free time, holes, free day, wishes,
// odd free ranges, useless half-hours, places busy in the twin week), turned
// into the calculator's option scores and weighted by its weights.
//
// One evaluator per course evaluation, switched to each scored resource by
// ReInitialiser. EvaluerJournee allocates nothing; the day without the
// course is computed once per (day, course, resource, week, twin week).
#pragma once

#include <cstdint>

#include "school/engine/OccupationRessource.h"
#include "school/model/settings/ParametresSelonPays.h"

namespace tessaron {

class TMasqueCours;

// Statistics of one day.
struct TypeStatistiquesSurJournee {
  int32_t Regroupement = 0;  // sum of the squares of the free ranges' lengths
  int32_t DureeTrous = 0;    // places of the holes between courses, each capped
  int32_t JourneeLibre = 0;  // 1 for a day without covered place
  int32_t VoeuRessource = 0;
  int32_t CoursImpair = 0;    // free ranges not a multiple of a sequence
  int32_t TrousDemiH = 0;     // free ranges shorter than a sequence
  int32_t TrouQuinzaine = 0;  // places busy in the twin week, free in this one

  void Init() { *this = TypeStatistiquesSurJournee(); }
  void AjouterPlageLibre(uint32_t APlacesParSequence, uint32_t ANombrePlaces, bool ACompterImpairs);
  TypeOptions ToOptions(uint32_t APlacesParSequence) const;
  friend bool operator==(const TypeStatistiquesSurJournee&,
                         const TypeStatistiquesSurJournee&) = default;
};

// The statistics of one day: O covered places, T places covered in the twin
// week, U unavailable places, V wished places.
void EvaluerJournee(const TypeParametresJournee& AParam, TypePlacesJour O, TypePlacesJour T,
                    TypePlacesJour U, TypePlacesJour V, TypeStatistiquesSurJournee& S);

// What the scoring needs of a course's place values.
class IValeursPlacesScorees {
 public:
  virtual bool Possible(int32_t ASemaine, uint32_t APlace) const = 0;
  // Adds the resource's score of the place (no diagnostic).
  virtual void IncrementerPlace(int32_t ASemaine, uint32_t APlace, int32_t AValeur) = 0;

 protected:
  ~IValeursPlacesScorees() = default;
};

// The course scored and, in the single-place mode, its place and weeks.
struct TypeCoursAScorer {
  uint32_t NumeroCours = 0;
  const TMasqueCours* Masque = nullptr;  // none: the day is scored without the course's places
  bool AvecPlaceUnique = false;
  uint32_t PlaceUnique = 0;
  TypeDomaine DomaineUnique;
};

class TEvaluationRessource : public TOccupationRessource {
 public:
  // APourNbRessources: how many resources' scores one place value adds up;
  // each score is bounded so that their sum stays within 32 bits.
  TEvaluationRessource(TBaseXiSco* ABase, uint32_t ANombrePlaces,
                       const TypeDomaine& ADomaineEvaluation, TypeGenreRessource AGenreRessource,
                       uint32_t ANumeroRessource, bool ARemplirCousins, int32_t APourNbRessources);

  // Switches to another resource: empty table, reference day forgotten,
  // weights and the teacher's occupied half-days read again.
  void ReInitialiser(TypeGenreRessource AGenre, uint32_t ANumero);

  // Scores every possible place of every week of ADomaine kept by the
  // evaluation (only the single place in that mode). AMasqueARetirer: the
  // course taken out of the resource's day, for a son its father's mask (the
  // son's places are its own), else the course's; the score does not depend
  // on it.
  void Appliquer(IValeursPlacesScorees& AValeurs, const TypeCoursAScorer& ACours,
                 const TypeDomaine& ADomaine, const TMasqueCours* AMasqueARetirer = nullptr);

  // The score of the course at place APlace of week ASemaine, ATwin the other
  // week of its fortnight (ASemaine itself when none).
  int32_t EvaluerPlace(uint32_t ANumeroCours, int32_t ASemaine, uint32_t APlace,
                       const TMasqueCours* AMasque, int32_t ATwin);

  bool SansOptionCoursImpairs() const { return FSansOptionCoursImpairs; }
  int32_t MinValeur() const { return FMinValeur; }
  int32_t MaxValeur() const { return FMaxValeur; }
  const TypeOptions& Poids() const { return FPoids; }
  // Reference days computed since creation (tests and benchmarks).
  uint64_t NombreJourneesDeReference() const { return FJourneesDeReference; }

 private:
  void LirePoids();

  bool FSansOptionCoursImpairs = false;
  TypeStatistiquesSurJournee FStatsDepart;
  TypeOptions FNombresDepart{};
  uint32_t FNumeroRessourceCourante = 0;
  uint32_t FNumeroCoursCourantCalcul = 0;
  uint32_t FJourCourant = UINT32_MAX;
  int32_t FSemaineCourante = INT32_MAX;
  int32_t FTwinCourant = 0;  // the twin week is part of the key: the reference day reads it
  int32_t FMinValeur = -2147483647;
  int32_t FMaxValeur = 2147483647;
  TypeIntegerParSemaine FAutreSemaineMemeQuinzaine{};
  TypeOptions FPoids{};
  uint32_t FCoursDuree = 0;  // the course whose duration FDuree holds
  uint32_t FDuree = 0;
  uint64_t FJourneesDeReference = 0;
};

// The percentage of normal, non-son courses whose duration is not a multiple
// of a sequence, cached per base and thread.
int32_t PourcentageCoursImpairs(TBaseXiSco& ABase);
// Forget the cached percentage (courses changed).
void InvaliderPourcentageCoursImpairs();

}  // namespace tessaron
