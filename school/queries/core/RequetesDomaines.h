// The query object of the week domains that follow from the calendar of the
// year rather than from courses: the weeks without any worked day (cached),
// the weeks of the periods of a calendar, the periods falling on week A or
// week B, the closed weeks of each calendar, and the week-A / week-B domains
// after the year's dates move.
//
// Closed weeks are kept per calendar rank in a map: a rank is any number a
// calendar holds, and a rank never written reads as no closed week.
#pragma once

#include <cstdint>
#include <map>

#include "database/BaseXi.h"
#include "foundation/noyau/Ensembles.h"
#include "foundation/noyau/TypesNumeriques.h"
#include "school/model/settings/ParametresAnnee.h"
#include "school/model/settings/ParametresConfiguration.h"
#include "school/model/settings/ParametresGrille.h"
#include "school/model/structure/TableSco_Calendrier.h"
#include "school/model/structure/TableSco_JourFerie.h"
#include "school/model/structure/TableSco_PeriodeCalendrier.h"
#include "school/model/structure/TableSco_RelationAlternancePeriodeCalendrierCalendrier.h"
#include "valeurs/Domaine.h"

namespace tessaron {

// The closed weeks of the calendars, by calendar rank.
using TypeDomainesClotures = std::map<uint32_t, TypeDomaine>;

class TRequetesDomaines : public TRequetesXi {
 public:
  TS_CLASSE(TRequetesDomaines, TRequetesXi)
  // References kept as given, none owned.
  TRequetesDomaines(TXiCalendrier* ACalendriers, TXiPeriodeCalendrier* APeriodes,
                    TXiRelationAlternancePeriodeCalendrierCalendrier* ARelationsAlternance,
                    TXiJourFerie* AJoursFeries, TParametresAnnee* AAnnee,
                    TParametresGrille* AGrille, TParametresConfiguration* AConfiguration);

  // The weeks without any worked day, computed first when the cache is not
  // valid.
  void GetDomaineSemainesChomees(TypeDomaine& ADomaine);
  TypeDomaine DomaineSemainesChomees() {
    TypeDomaine r;
    GetDomaineSemainesChomees(r);
    return r;
  }
  // Whether the cache was valid; it is not afterwards.
  bool InvaliderDomaineSemainesChomees();
  // AAnciennes: the cached weeks (empty when the cache was not valid);
  // ANouvelles: the weeks recomputed, now cached.
  void RecalculerDomaineSemainesChomees(TypeDomaine& AAnciennes, TypeDomaine& ANouvelles);
  // The weeks without worked day for those dates, the grid's working days
  // and the public holidays; days before the first week are ignored.
  void CalculerDomaineSemainesChomees(TDateTime APremiereDate, TDateTime ADateDebutPremiereSemaine,
                                      TDateTime ADerniereDate, TDateTime ADateFinDerniereSemaine,
                                      TypeDomaine& ADomaine) const;
  // The weeks of ADomaine that have a worked day.
  int32_t NombreSemainesNonChomees(const TypeDomaine& ADomaine);

  // The weeks of the periods of the calendar (ACalendrier 0: of the table)
  // that meet ADomaine; the full year when a single period stands or when
  // the result covers the school year. Empty for an empty ADomaine.
  void DomainePeriodesRecouvrantes(const TypeDomaine& ADomaine, uint32_t ACalendrier,
                                   TypeDomaine& AResultat);
  // DomainePeriodesRecouvrantes less, with ASansClotures, the closed weeks of
  // the calendar (without calendar: the weeks closed in every calendar).
  void DomaineOuvertCalendrier(uint32_t ACalendrier, const TypeDomaine& ADomaine,
                               bool ASansClotures, TypeDomaine& AResultat);

  // The period's weeks lie within week A or within week B.
  bool EstPeriodeDeQuinzaine(uint32_t APeriode);
  // The fortnight periods of the calendar (0: of the whole table), sorted;
  // true when there is one.
  bool PeriodesDeQuinzaine(TypeEnsembleCardinal& APeriodes, uint32_t ACalendrier);
  // The union of the weeks of PeriodesDeQuinzaine.
  void DomainePeriodesDeQuinzaine(uint32_t ACalendrier, TypeDomaine& AResultat);
  // The period's weeks have no worked day.
  bool EstPeriodeChomee(uint32_t APeriode);
  bool PeriodesChomees(TypeEnsembleCardinal& APeriodes, uint32_t ACalendrier);

  // The week-A and week-B domains after the year's dates move by ADecalage
  // weeks: AChomees are the weeks without worked day, AH, AA and AB the
  // current frequency domains, AModeleA and AModeleB the model domains.
  static void RecalculerQuinzaines(int32_t ADecalage, const TypeDomaine& AChomees,
                                   const TypeDomaine& AH, const TypeDomaine& AA,
                                   const TypeDomaine& AB, const TypeDomaine& AModeleA,
                                   const TypeDomaine& AModeleB, TypeDomaine& ANouveauA,
                                   TypeDomaine& ANouveauB);

  // Closed weeks of a calendar rank; empty for a rank never written.
  TypeDomaine DomaineClotures(uint32_t ARang) const;
  void SetDomaineClotures(uint32_t ARang, const TypeDomaine& ADomaine);
  // The closed weeks of the calendar's rank (rank 0 without calendar or for
  // an absent one).
  TypeDomaine DomaineCloturesDeCalendrier(uint32_t ACalendrier) const;
  // The whole map, for the engine to save, empty and restore.
  const TypeDomainesClotures& DomainesClotures() const { return FDomainesClotures; }
  void SetDomainesClotures(const TypeDomainesClotures& ADomaines) { FDomainesClotures = ADomaines; }
  void ViderDomainesClotures() { FDomainesClotures.clear(); }

  TXiCalendrier* Calendriers() const { return FCalendriers; }
  TXiPeriodeCalendrier* Periodes() const { return FPeriodes; }
  TParametresAnnee* Annee() const { return FAnnee; }
  TParametresGrille* Grille() const { return FGrille; }

 protected:
  ~TRequetesDomaines() override = default;

 private:
  // The periods linked to the calendar, sorted.
  TypeEnsembleCardinal PeriodesDuCalendrier(uint32_t ACalendrier);

  TXiCalendrier* FCalendriers;
  TXiPeriodeCalendrier* FPeriodes;
  TXiRelationAlternancePeriodeCalendrierCalendrier* FRelationsAlternance;
  TXiJourFerie* FJoursFeries;
  TParametresAnnee* FAnnee;
  TParametresGrille* FGrille;
  [[maybe_unused]] TParametresConfiguration* FConfiguration;

  TypeDomaine FDomaineSemainesChomees;
  bool FDomaineSemainesChomeesValide = false;
  TypeDomainesClotures FDomainesClotures;
};

}  // namespace tessaron
