// The occupation of one resource over the weeks of an evaluation: per week
// and day, the places its courses cover, its hard and soft unavailable
// places, its wished places and how many courses touch the morning, the
// lunch break and the afternoon. The scoring of a resource's day
// (EvaluationRessource.h) reads it.
//
// The places of one day are one 64-bit word: a day longer than 64 places
// keeps its first 64 (debug builds assert that the grid has no such day).
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "school/engine/TableauDomaine.h"
#include "school/model/settings/DateEffet.h"
#include "valeurs/Domaine.h"
#include "valeurs/GenreRessource.h"

namespace tessaron {

class TBaseXiSco;

// Places 0..63 of one day, bit p for place p.
using TypePlacesJour = uint64_t;
inline constexpr uint32_t KMaxPlacesJour = 64;

// Places ADebut..AFin of a day (empty when inverted; cut at 63).
TypePlacesJour PlacesDeAa(uint32_t ADebut, uint32_t AFin);

// The grid and calculator settings that the occupation and the scoring of a
// day use, read once from the base.
struct TypeParametresJournee {
  uint32_t PlacesParJour = 0;
  uint32_t PlacesParSemaine = 0;
  uint32_t PlacesParSequence = 1;
  uint32_t DebutDemiPension = 0;
  uint32_t FinDemiPension = 0;
  bool DemiPensionActive = false;
  uint8_t JoursDemiPension = 0;  // bit d: the lunch break applies on day d
  // The lunch rules of the day's statistics, with the length of the first
  // lunch service (0 when the lunch break is not active).
  bool RegrouperAutourDemiPension = false;
  uint32_t LongueurServiceDemiPension = 0;
  bool HeuresPleinesApresMidi = false;
  // The longest hole counted: max(PlacesParJour - FinDemiPension, DebutDemiPension).
  uint32_t MaxDureeLibre = 0;

  static TypeParametresJournee DeLaBase(const TBaseXiSco& ABase);
  TypeZoneJournee ZoneDePlace(uint32_t APlace) const {
    return APlace < DebutDemiPension ? TypeZoneJournee::ZMatin
                                     : (APlace < FinDemiPension ? TypeZoneJournee::ZDemiPension
                                                                : TypeZoneJournee::ZApresMidi);
  }
};

// One day of one week.
struct TypeOccupationParJour {
  std::array<int32_t, 3> NBCours{};  // courses touching each zone
  std::array<bool, 3> CoursIsole{};  // one short course alone (morning, afternoon)
  TypePlacesJour Indisponible = 0;
  TypePlacesJour IndispoSouple = 0;
  TypePlacesJour Voeu = 0;
  TypePlacesJour PlacesOccupees = 0;

  bool _Occupe(TypeZoneJournee X) const { return NBCours[size_t(X)] > 0; }
  bool _JourLibre() const { return PlacesOccupees == 0; }
  // Free half-days: a free morning unless ignored, a free afternoon unless
  // ignored; 1 instead of 2 when the lunch break is occupied.
  uint32_t DJLibres(bool AIgnorerMatin, bool AIgnorerApresM) const;
  // The places of the occupied zones neither covered nor unavailable.
  uint32_t GetDureeInutile(const TypeParametresJournee& AParam) const;
  TypePlacesJour PlacesPrises() const { return PlacesOccupees | Indisponible; }
};

class TOccupationRessource {
 public:
  // The resource's wishes and unavailabilities are loaded when ANumeroRessource
  // is not 0 (a class part takes its class's); with ARemplirCousins also its
  // placed courses other than fathers.
  TOccupationRessource(TBaseXiSco* ABase, uint32_t ANombrePlaces,
                       const TypeDomaine& ADomaineEvaluation, TypeGenreRessource AGenreRessource,
                       uint32_t ANumeroRessource, bool ARemplirCousins);
  virtual ~TOccupationRessource() = default;
  TOccupationRessource(const TOccupationRessource&) = delete;
  TOccupationRessource& operator=(const TOccupationRessource&) = delete;

  // A course over APlaceDebut..APlaceFin (places of the week, one day) in
  // the weeks of ADomaine kept by the evaluation. The course number and
  // ATracer do not change the result.
  void AjouterOccupation(uint32_t APlaceDebut, uint32_t APlaceFin, uint32_t ANumeroCours,
                         const TypeDomaine& ADomaine, bool ATracer = false);
  void AjouterVoeu(uint32_t APlaceDebut, uint32_t APlaceFin, const TypeDomaine& ADomaine);
  void AjouterIndisponibilite(uint32_t APlaceDebut, uint32_t APlaceFin,
                              const TypeDomaine& ADomaine);
  void AjouterIndisponibiliteSouple(uint32_t APlaceDebut, uint32_t APlaceFin,
                                    const TypeDomaine& ADomaine);
  // The placed normal courses, other than fathers, of these course-resource
  // relations.
  void AjouterOccupationDesCoursDeRelation(const std::vector<uint32_t>& AListeRelations);
  // Those of the resource and its linked resources at the current date.
  void AjouterOccupationDesCoursCousins(const TypeDateEffet& ADateEffet = {});

  // A copy of one day (weeks 1..52, days 0..6).
  TypeOccupationParJour GetOccupationJour(int32_t ASemaine, int32_t AJour) const;
  TypeOccupationHebdomadaireParZone OccupationHebdomadaireParZone(int32_t ASemaine) const;
  TypeOccupationHebdomadaireParZone OccupationHebdomadaireParZone(
      const TypeDomaine& ADomaine) const;
  TypeOccupationAnnuelleParZone OccupationAnnuelleParZone(const TypeDomaine& ADomaine) const;
  TypeOccupationAnnuelleParZone OccupationAnnuelleParZone() const {
    return OccupationAnnuelleParZone(FDomaineEvaluation);
  }

  TypeGenreRessource GenreRessource() const { return FGenreRessource; }
  uint32_t NumeroRessource() const { return FNumeroRessource; }
  const TypeDomaine& DomaineEvaluation() const { return FDomaineEvaluation; }
  const TypeParametresJournee& Parametres() const { return FParam; }
  bool AvecIndispoSouples() const { return FAvecIndispoSouples; }

 protected:
  using TypeSemaineOccupation = std::array<TypeOccupationParJour, 7>;

  TypeOccupationParJour& Jour(int32_t ASemaine, uint32_t AJour) {
    return FTableOccupation[size_t(ASemaine - 1)][AJour];
  }
  const TypeOccupationParJour& Jour(int32_t ASemaine, uint32_t AJour) const {
    return FTableOccupation[size_t(ASemaine - 1)][AJour];
  }
  // Empties the table and reads the kind's soft-unavailability setting.
  void Vider();
  void ChargerDisponibilites();

  TBaseXiSco* FBase;
  uint32_t FNumeroRessource;
  TypeGenreRessource FGenreRessource;
  TypeDomaine FDomaineEvaluation;
  uint32_t FNombrePlaces;
  TypeParametresJournee FParam;
  std::array<TypeSemaineOccupation, 52> FTableOccupation{};
  bool FAvecIndispoSouples = false;

 private:
  enum class TypeAjout : uint8_t { Voeu, Indisponible, IndispoSouple };
  void AjouterPlages(uint32_t APlaceDebut, uint32_t APlaceFin, const TypeDomaine& ADomaine,
                     TypeAjout AAjout);
  void AjouterCoursDeRelation(uint32_t ARelation, bool ANormauxSeuls);
};

}  // namespace tessaron
