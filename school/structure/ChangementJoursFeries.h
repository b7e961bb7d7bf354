// The change of the public holidays that five operations of the holidays
// service share: intervals removed, then added, clipped to the school year
// and kept out of the locked weeks, the holidays merged and labelled, and,
// in the repercussion stage, the complete holiday weeks carried into the week
// frequencies, the substitute courses and the absences. The operations
// differ only by the flags they pass (CAppelantsFeries, as data). Holidays
// are whole days: the change computes on day numbers and writes TDateTime
// values at the record. Main thread only.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "school/model/settings/VacancesScolaires.h"
#include "valeurs/IntervalDateTime.h"

namespace tessaron {

class TBaseXiSco;

// The callers of the change, in the order of CAppelantsFeries.
enum class TypeAppelantFeries : uint8_t {
  ModifierLesDatesFeriees,
  SansRepercutionBase,
  AjouterUnFerie,
  AjouterUnFerieSansRepercutionCours,
};

struct TypeDrapeauxFeries {
  bool Conserver = false;       // substitutes between the new dates kept as exceptional courses
  bool SupprimerCours = false;  // courses left without a week deleted
  bool Repercuter = false;      // the A/B rhythm restarts after each changed week
  bool Repercution = false;     // the repercussion stage runs at all
  bool Accepter = false;        // a partial change of locked weeks accepted
  bool Forcer = false;          // locked weeks changed too
};

// One row of the callers' table: each flag given by the caller or fixed.
enum class TypeSourceDrapeau : uint8_t { Donne, Vrai, Faux };
struct TLigneAppelantFeries {
  TypeAppelantFeries Appelant;
  TypeSourceDrapeau Conserver, SupprimerCours, Repercuter, Repercution, Accepter, Forcer;
};
extern const std::array<TLigneAppelantFeries, 4> CAppelantsFeries;

// The flags of AAppelant: those of ADonnes where its row says given.
TypeDrapeauxFeries DrapeauxDeLAppelant(TypeAppelantFeries AAppelant,
                                       const TypeDrapeauxFeries& ADonnes);

struct TypeResultatChangementFeries {
  bool SemainesModifiees = false;
  bool ModifPartielle = false;
  bool DesCoursDepositionnes = false;
};

// Runs the change in a transaction of its own on ABase, under the make-room
// lock of the substitutes (released after the rollback when it fails).
// ALibelles: the national vacation table whose labels the holidays take
// (none: labels kept). A change touching locked weeks without Accepter nor
// Forcer leaves everything as it was and is only traced.
TypeResultatChangementFeries ChangerJoursFeries(TBaseXiSco* ABase,
                                                const TIntervalDatetimeDynArray& ARetraits,
                                                const TIntervalDatetimeDynArray& AAjouts,
                                                const TypeDrapeauxFeries& ADrapeaux,
                                                const TypeTableauVacancesScolaires& ALibelles);

// Touching or overlapping holidays merged, in the order of their first day;
// the merged one keeps the first's number and takes a label when it had none.
void RegrouperJoursFeries(TBaseXiSco* ABase);

// Holidays wholly outside [PremiereDate, DerniereDate] deleted, the others
// clipped at either end or both.
void BornerJoursFeriesALAnnee(TBaseXiSco* ABase);

}  // namespace tessaron
