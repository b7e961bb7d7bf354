// The week grid of a resource: for each place of the working week and each
// fortnight, the course occupying it (or, for rooms, how many courses) and
// the availability marks (wishes, soft and hard unavailabilities,
// priorities) covering it, for the resource and the resources linked to it.
// The query keeps no state and changes nothing.
//
// A cell is 32 bits: bits 0..23 the value (a course number, a count, or
// KValeurPlusieursCoursKIV for several different courses), bits 24..30 the
// flags below, bit 31 never set. A value is only written through
// DefinirValeurCelluleKIV, which keeps the flags. Grid 0 is fortnight A,
// grid 1 fortnight B.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "database/BaseXi.h"
#include "school/model/settings/DateEffet.h"
#include "school/model/timetable/TableSco_Disponibilite.h"
#include "valeurs/Domaine.h"
#include "valeurs/GenreRessource.h"

namespace tessaron {

class TParametresAnnee;
class TParametresGrille;
class TRequetesCoursDeRessource;
class TRequetesRessource;
class TRequetesSubstituts;
class TXiCours;
class TXiPartieDeClasse;
class TXiRelationCoursRessource;
class TXiRelationSalles;
class TXiSalle;

// One grid: a cell per week place, 0 .. PlacesParSemaine - 1.
using TypeSimpleKIVRessource = std::vector<uint32_t>;
// The pair handled together: [0] fortnight A, [1] fortnight B.
using TypeGrillesKIVRessource = std::array<TypeSimpleKIVRessource, 2>;

inline constexpr uint32_t KMasqueValeurKIV = 0x00FFFFFFu;
inline constexpr uint32_t KMasqueFlagsKIV = 0x7F000000u;
// The value of a cell that several different courses occupy.
inline constexpr uint32_t KValeurPlusieursCoursKIV = 16777215u;
// The priority mark covers every week of the fortnight within the asked weeks.
inline constexpr uint32_t KFlagPrioriteQuinzaineKIV = 1u << 24;
inline constexpr uint32_t KFlagPriorite2KIV = 1u << 25;
inline constexpr uint32_t KFlagPriorite1KIV = 1u << 26;
// The wish or unavailability mark covers every week of the fortnight.
inline constexpr uint32_t KFlagVoeuIndispoQuinzaineKIV = 1u << 27;
inline constexpr uint32_t KFlagVoeuKIV = 1u << 28;
inline constexpr uint32_t KFlagIndisponibiliteSoupleKIV = 1u << 29;
inline constexpr uint32_t KFlagIndisponibiliteDureKIV = 1u << 30;

inline uint32_t ValeurCelluleKIV(uint32_t ACellule) {
  return ACellule & KMasqueValeurKIV;
}
inline uint32_t FlagsCelluleKIV(uint32_t ACellule) {
  return ACellule & KMasqueFlagsKIV;
}
// The value masked to bits 0..23; the cell's flags are kept.
inline void DefinirValeurCelluleKIV(uint32_t& ACellule, uint32_t AValeur) {
  ACellule = (ACellule & ~KMasqueValeurKIV) | (AValeur & KMasqueValeurKIV);
}
// The flag of an availability kind; 0 for a value outside the enumeration.
uint32_t FlagDeGenreDisponibiliteKIV(TypeGenreDisponibilite AGenre);

class TRequetesCalculDisponibilite : public TRequetesXi {
 public:
  TS_CLASSE(TRequetesCalculDisponibilite, TRequetesXi)
  // References kept as given, none owned.
  TRequetesCalculDisponibilite(TXiDisponibilite* ADisponibilites, TXiCours* ACours,
                               TXiRelationCoursRessource* ARelationsCours, TXiSalle* ASalles,
                               TXiRelationSalles* ARelationsSalles, TXiPartieDeClasse* AParties,
                               TParametresAnnee* AAnnee, TParametresGrille* AGrille,
                               TRequetesSubstituts* ASubstituts, TRequetesRessource* ARessources,
                               TRequetesCoursDeRessource* ACoursDeRessource);

  // Both grids sized to PlacesParSemaine cells, all 0.
  void DimensionnerGrilles(TypeGrillesKIVRessource& AGrilles) const;
  // Every cell of both grids set to 0; the sizes are kept.
  static void ViderGrilles(TypeGrillesKIVRessource& AGrilles);

  // The grids of the resource and of the resources linked to it (groups
  // too with AAvecGroupes) over ADomaine; with AAvecAnnulations every
  // status but councils is read and a course cancelled in a week of
  // ADomaine is left out. AGrilles are sized by the caller and only cleared
  // here; nothing is written past their ends.
  void CalculerDisponibilites(const TypeDateEffet& ADateEffet, TypeGenreRessource AGenre,
                              uint32_t ANumero, bool AAvecGroupes, const TypeDomaine& ADomaine,
                              bool AAvecAnnulations, TypeGrillesKIVRessource& AGrilles);
  // One resource's grids (cleared first): its courses (counted with
  // AComptage, otherwise their numbers) and, unless it is a group, the
  // marks of the availabilities it reads.
  void MarquerRessource(TypeGenreRessource AGenre, uint32_t ANumero, const TypeDomaine& ADomaine,
                        bool AAvecAnnulations, bool AComptage, TypeGrillesKIVRessource& AGrilles);
  // ORs the marks of the article's availabilities meeting ADomaine.
  void MarquerDisponibilites(TypeGenreArticleDispo AGenre, uint32_t AArticle,
                             const TypeDomaine& ADomaine, TypeGrillesKIVRessource& AGrilles);

 protected:
  ~TRequetesCalculDisponibilite() override = default;

 private:
  uint32_t PlacesParSemaine() const;

  TXiDisponibilite* FDisponibilites;
  TXiCours* FCours;
  TXiRelationCoursRessource* FRelationsCours;
  TXiSalle* FSalles;
  TXiRelationSalles* FRelationsSalles;
  TXiPartieDeClasse* FParties;
  TParametresAnnee* FAnnee;
  TParametresGrille* FGrille;
  TRequetesSubstituts* FSubstituts;
  TRequetesRessource* FRessources;
  [[maybe_unused]] TRequetesCoursDeRessource* FCoursDeRessource;
};

}  // namespace tessaron
