// The enumerations and small sets of a course (status, kinship, placement
// state, failure reason, distribution modes, election modality, export and
// printing options), the place-and-length record that the queries and the
// placement engine pass around, and the 40-element set of course fields
// that ChampsDifferents answers.
//
// Each enumeration is one byte, stored as its ordinal in the order declared
// here; the sets keep the original byte layout (TEnsemble).
#pragma once

#include <cstdint>

#include "foundation/serialisation/InfoType.h"
#include "valeurs/Domaine.h"
#include "valeurs/EnumeresModele.h"

namespace tessaron {

enum class TypeStatutCours : uint8_t {
  EnseignementNormal,
  ConseilDeClasse,
  EnseignementRemplacement,
  EnseignementAnnule,
  EnseignementPermanence,
  EnseignementHistorique
};
TS_DECRIRE_ENUM(TypeStatutCours, EnseignementNormal, ConseilDeClasse, EnseignementRemplacement,
                EnseignementAnnule, EnseignementPermanence, EnseignementHistorique)
// Set of statuses, one byte, bit = ordinal.
using TypeStatutsCours = TEnsemble<TypeStatutCours, 0, 5>;

enum class TypeParenteCours : uint8_t { CoursSimple, CoursPere, CoursFils };
TS_DECRIRE_ENUM(TypeParenteCours, CoursSimple, CoursPere, CoursFils)
using TypeParentesCours = TEnsemble<TypeParenteCours, 0, 2>;

enum class TypeEtatCours : uint8_t { EnEchec, Impose, Pose, APoser };
TS_DECRIRE_ENUM(TypeEtatCours, EnEchec, Impose, Pose, APoser)

enum class TypeRaisonEchec : uint8_t {
  Indetermine,
  DomaineCloture,
  PasDePlace,
  PlageTropPetite,
  TropCoursMM,
  TropDureeCoursMM,
  PlageAvecInterclasse,
  PasDePlaceAvecPlagesLibres,
  PlageAvecDP,
  AucuneSolution,
  QuinzaineCoursFilsIncompatibleDomaine,
  PasEnEchec
};
TS_DECRIRE_ENUM(TypeRaisonEchec, Indetermine, DomaineCloture, PasDePlace, PlageTropPetite,
                TropCoursMM, TropDureeCoursMM, PlageAvecInterclasse, PasDePlaceAvecPlagesLibres,
                PlageAvecDP, AucuneSolution, QuinzaineCoursFilsIncompatibleDomaine, PasEnEchec)

enum class TypeModeRepartition : uint8_t {
  Aucun,
  Simple,
  Alterne,
  SimpleQ,
  AlterneQ,
  Personnalise,
  QUnProf,
  AUnProf,
  SimplePermutable,
  QuinzainesClasses
};
TS_DECRIRE_ENUM(TypeModeRepartition, Aucun, Simple, Alterne, SimpleQ, AlterneQ, Personnalise,
                QUnProf, AUnProf, SimplePermutable, QuinzainesClasses)

// The distribution mode of the course-generation services.
enum TypeModeRepartitionCours : uint8_t {
  rModeRepartitionQuelconque,
  rModeRepartitionStd,
  rModeRepartitionQuinzaines,
  rModeRepartitionAlternance,
  rModeRepartitionAlternanceQuinzaines,
  rModeRepartitionStdPermutable,
  rModeRepartitionQuinzainesClasses
};
TS_DECRIRE_ENUM(TypeModeRepartitionCours, rModeRepartitionQuelconque, rModeRepartitionStd,
                rModeRepartitionQuinzaines, rModeRepartitionAlternance,
                rModeRepartitionAlternanceQuinzaines, rModeRepartitionStdPermutable,
                rModeRepartitionQuinzainesClasses)

// The frequency weeks a course may choose.
enum class TypeSemaineFrequence : uint8_t { S1, S2 };
TS_DECRIRE_ENUM(TypeSemaineFrequence, S1, S2)
using TypeChoixSemaine = TEnsemble<TypeSemaineFrequence, 0, 1>;

enum TypeHomogeneCours : uint8_t {
  hHomogeneOccupation,
  hHomogeneMatiere,
  hHomogeneSite,
  hHomogene
};
TS_DECRIRE_ENUM(TypeHomogeneCours, hHomogeneOccupation, hHomogeneMatiere, hHomogeneSite, hHomogene)
using TypeHomogeneiteCours = TEnsemble<TypeHomogeneCours, 0, 3>;

enum class TypeModaliteDElection : uint8_t {
  SansModalite,
  Sans,
  Obligatoire,
  Facultative,
  Normale,
  Extra
};
TS_DECRIRE_ENUM(TypeModaliteDElection, SansModalite, Sans, Obligatoire, Facultative, Normale, Extra)

enum TypeStatusExportationMalVero : uint8_t {
  SMv_ExporterNotation,
  SMv_ExporterKIV,
  SMv_NonExporte,
  SMv_ExporterSeulementNotation
};
TS_DECRIRE_ENUM(TypeStatusExportationMalVero, SMv_ExporterNotation, SMv_ExporterKIV, SMv_NonExporte,
                SMv_ExporterSeulementNotation)

enum TypeStatutExportationSTSWEB : uint8_t {
  SESTS_ManuelAutoriserExportAPriori,
  SESTS_ManuelNonExporter
};
TS_DECRIRE_ENUM(TypeStatutExportationSTSWEB, SESTS_ManuelAutoriserExportAPriori,
                SESTS_ManuelNonExporter)

enum TypeImpMonoBloc : uint8_t { TISC_Regroupement, TISC_Groupes, TISC_Parties };
TS_DECRIRE_ENUM(TypeImpMonoBloc, TISC_Regroupement, TISC_Groupes, TISC_Parties)
using TypeImpsMonoBloc = TEnsemble<TypeImpMonoBloc, 0, 2>;

enum TypeImpSeancesProfs : uint8_t { TISP_Aucun, TISP_Classes, TISP_Parties, TISP_Groupes };
TS_DECRIRE_ENUM(TypeImpSeancesProfs, TISP_Aucun, TISP_Classes, TISP_Parties, TISP_Groupes)

// Eight flags (elements 0 to 7), one byte.
using TypeSmallSet = TEnsemble<uint8_t, 0, 7>;
// Sixteen information flags (elements 0 to 15), two bytes.
using TypeInfosCours = TEnsemble<uint8_t, 0, 15>;

static_assert(sizeof(TypeChoixSemaine) == 1 && sizeof(TypeSmallSet) == 1 &&
              sizeof(TypeHomogeneiteCours) == 1 && sizeof(TypeImpsMonoBloc) == 1 &&
              sizeof(TypeInfosCours) == 2);

// The element of Familles that marks a course removed from the grid to make
// room for another.
inline constexpr uint8_t KFamilleCoursVire = 7;

// True for Impose only.
bool EtatEstImpose(TypeEtatCours AEtat);
// The course-generation mode's distribution mode; rModeRepartitionQuelconque
// gives Personnalise, an unknown value Aucun.
TypeModeRepartition ModeRepartitionDeModeCours(TypeModeRepartitionCours AMode);

// Place, length and weeks of a course.
struct TypePlaceEtDuree {
  uint32_t Place = 0;
  uint32_t Duree = 0;
  TypeGenrePeriode Periode = TypeGenrePeriode::SemaineAB;
  TypeDomaine Domaine;

  // Place 0, length 0, every week (SemaineAB), no week.
  void Vider() { *this = TypePlaceEtDuree(); }
  friend bool operator==(const TypePlaceEtDuree& A, const TypePlaceEtDuree& B) {
    return A.Place == B.Place && A.Duree == B.Duree && A.Periode == B.Periode &&
           A.Domaine == B.Domaine;
  }
  // By Place, then Periode, then Duree, then the week-set order of Domaine.
  friend bool operator<(const TypePlaceEtDuree& A, const TypePlaceEtDuree& B);
};
TS_DECRIRE_RECORD(TypePlaceEtDuree, (Place, Duree, Periode, Domaine))

TypePlaceEtDuree PlaceEtDuree(uint32_t APlace, uint32_t ADuree, TypeGenrePeriode APeriode,
                              const TypeDomaine& ADomaine);

// The course fields that ChampsDifferents compares, by element of its set.
enum class TypeChampCours : uint8_t {
  Ident,
  StatutCours,
  ChoixSemaine,
  DomaineCours,
  DomainePotentiel,
  Place,
  Duree,
  NumeroLibelle,
  Etat,
  Periode,
  RaisonEchec,
  ModeRepartition,
  ModeRepartitionReel,
  Parente,
  IdentifiantCours,
  ModaliteDElection,
  AvecInterClasse,
  InfosCours,
  DerniereModif,
  Fractionnable,
  NumeroMatiere,
  Reserve21,
  NumeroSite,
  NumeroPonderation,
  NumeroAlternance,
  NumeroModalite,
  NumeroCalendrier,
  CoursFilsVolatiles,
  StatusExportationMalVero,
  CoEnseignement,
  PersonnaliseForce,
  ImpressionMonoBloc,
  ImpressionSeancesProfs,
  VerrouJaune
};
inline constexpr int32_t KNombreElementsChampsCours = 40;

// A set of elements 0..39 of course fields, as one 64-bit mask.
struct TypeChampsCours {
  uint64_t Masque = 0;

  bool Contient(TypeChampCours AChamp) const { return (Masque >> uint8_t(AChamp)) & 1u; }
  void Inclure(TypeChampCours AChamp) { Masque |= uint64_t(1) << uint8_t(AChamp); }
  bool EstVide() const { return Masque == 0; }
  friend bool operator==(const TypeChampsCours&, const TypeChampsCours&) = default;
};

}  // namespace tessaron
