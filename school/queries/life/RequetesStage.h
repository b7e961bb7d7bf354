// The internships' query object: whether a pupil is in internship at a date
// or over a period, the validity period and state of an internship, the
// internships of a session or of a report card, and those that a move of
// the year's first or last date would cut.
//
// EtatStage and the ranges' ends of TXiDatesStage.ListerFinissantApres
// compare calendar days (ComparerParJour); EleveEstEnStage, the validity
// period and the overlaps compare full date-times. A missing internship,
// pupil or link answers 0, empty, false or ES_AVenir; nothing raises.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "database/BaseXi.h"
#include "foundation/noyau/Ensembles.h"
#include "school/model/life/TableSco_DatesStage.h"
#include "school/model/life/TableSco_RelationSessionDeStageRessource.h"
#include "school/model/life/TableSco_Stage.h"
#include "school/model/settings/ParametresAnnee.h"
#include "school/queries/life/RequetesEleve.h"
#include "valeurs/GenreRessource.h"
#include "valeurs/IntervalDateTime.h"

namespace tessaron {

// What the internships ask of the report cards: the report-card queries
// derive from it. Until they are built it answers 0 and empty.
class TRequetesBulletinsEleves : public TRequetesXi {
 public:
  TS_CLASSE(TRequetesBulletinsEleves, TRequetesXi)
  // The report-card layout of the pupil for the grading period; 0 when none.
  virtual uint32_t BulletinDEleve(uint32_t /*AEleve*/, uint32_t /*APeriode*/) { return 0; }
  // The pupils of the layout for the grading period.
  virtual std::vector<uint32_t> ElevesDeBulletin(uint32_t /*ABulletin*/, uint32_t /*APeriode*/) {
    return {};
  }

 protected:
  ~TRequetesBulletinsEleves() override = default;
};

// What TRequetesStage reads (none: answers empty).
struct TCiblesRequetesStage {
  TXiStage* Stages = nullptr;
  TXiDatesStage* Dates = nullptr;
  TXiRelationSessionDeStageRessource* Ressources = nullptr;
  TRequetesEleve* Eleves = nullptr;
  const IParametresAnnee* Annee = nullptr;
  TRequetesBulletinsEleves* Bulletins = nullptr;
};

class TRequetesStage : public TRequetesXi {
 public:
  TS_CLASSE(TRequetesStage, TRequetesXi)
  explicit TRequetesStage(const TCiblesRequetesStage& ACibles) : F(ACibles) {}

  // The internship's ranges in increasing DateFin, equal ends in increasing
  // range number; with ADansAnneeScolaire only those lying wholly within
  // the year (a range across a bound is dropped, not clipped).
  TIntervalDatetimeDynArray PeriodeValiditeStage(uint32_t AStage, bool ADansAnneeScolaire);
  TypeEtatStage EtatStage(uint32_t AStage, TDateTime ADate);
  // At today's date of the model's clock.
  TypeEnsembleCardinal StagesDeSessionParEtat(uint32_t ASession, TypeEnsembleEtatsStage AEtats);
  TypeEnsembleCardinal StagesNonInterrompusDeSession(uint32_t ASession);
  // The pupils of the session's uninterrupted internships who are in the
  // class during the school year.
  TypeEnsembleCardinal ElevesDeSessionDansClasse(uint32_t ASession, uint32_t AClasse);
  bool EleveEstEnStage(uint32_t AEleve, TDateTime ADate);
  std::vector<uint32_t> StagesDEleveSurPeriode(uint32_t AEleve, TDateTime ADebut, TDateTime AFin);
  bool EleveAStageSurPeriode(uint32_t AEleve, TDateTime ADebut, TDateTime AFin);
  TypeEnsembleCardinal SessionsDEleveAvecRessources(uint32_t AEleve, TypeGenreRessource AGenre,
                                                    std::span<const uint32_t> ARessources,
                                                    const TIntervalDatetimeDynArray& AIntervalles);
  bool SessionAEleveDansRessource(uint32_t ASession, uint32_t ARessource,
                                  TypeGenreRessource AGenre);
  bool RelationSessionRessourceUtilisee(uint32_t ARelation);
  uint32_t BulletinDeStage(uint32_t AStage, uint32_t APeriode);
  TypeEnsembleCardinal StagesDeBulletin(uint32_t ABulletin, uint32_t APeriode);
  TypeEnsembleCardinal StagesDebutantAvant(TDateTime ADate);
  TypeEnsembleCardinal StagesFinissantApres(TDateTime ADate);

 protected:
  ~TRequetesStage() override = default;

 private:
  // The internship's ranges, the earliest end first (equal ends by number).
  std::vector<uint32_t> IntervallesParFinCroissante(uint32_t AStage);
  const TypeStage* LireStage(uint32_t AStage) const;

  TCiblesRequetesStage F;
};

}  // namespace tessaron
