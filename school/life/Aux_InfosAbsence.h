// The courses under one resource absence: for each course, the pieces of it
// (week place, length, week) that the absence hits, with the absent
// resources through which it was found. The resource-absence service builds
// one per absence and operation to cancel those courses and to find the
// substitutes to undo. The pieces are computed at the first walk and kept:
// the object never sees later changes. Also a walk of the absence by
// half-days and, at one week place, the course under the absence and who
// replaces it. Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <vector>

#include "foundation/noyau/Ensembles.h"
#include "school/model/core/Type_Cours.h"
#include "valeurs/GenreRessource.h"
#include "valeurs/IntervalDateTime.h"

namespace tessaron {

class TBaseXiSco;

// Which linked resources count as absent.
enum class TypeOptionParcoursAbsenceRessource : uint8_t { opaAvecClasseMere, opaAvecComposantes };
using TypeOptionsParcoursAbsenceRessource = TEnsemble<TypeOptionParcoursAbsenceRessource, 0, 1>;

// One piece of a course under the absence.
class TInfosCoursSurAbsence {
 public:
  TInfosCoursSurAbsence(int32_t APlace, uint32_t ASemaine, int32_t ADuree)
      : FPlace(APlace), FDuree(ADuree), FSemaine(ASemaine) {}
  void AjouterRessource(const TypeGenreRessourceEtNumero& ARessource) {
    FRessources.Add(ARessource);
  }

  int32_t FPlace;  // week place where the piece starts
  int32_t FDuree;  // its number of places
  uint32_t FSemaine;
  TypeEnsembleGenreRessourceEtNumero FRessources;  // sorted, no repeats
};

struct TypeInfoCoursSousAbsence {
  uint32_t NumeroCours = 0;
  uint32_t Place = 0;
  uint32_t Duree = 0;
  int32_t Semaine = 0;
  TypeEnsembleGenreRessourceEtNumero RessourcesAbs;
};

// The visitor of ParcourirCours: the piece and the absence number; true
// stops the walk. The course of the piece is the walk's current course.
using TypeProcedureParcoursCoursAbsence =
    std::function<bool(uint32_t ACours, const TInfosCoursSurAbsence& APiece, uint32_t AAbsence)>;

class TInfosAbsences {
 public:
  // AAbsence is read at the first walk (EExceptionArticleInexistant when it
  // is absent). With APrendreEnComptePrioriteAbsences, a teacher's piece
  // leaves out the places where the course's classes (or every class part)
  // are absent themselves.
  TInfosAbsences(TBaseXiSco* ABaseXiSco, uint32_t ANumeroAbsence,
                 bool APrendreEnComptePrioriteAbsences,
                 TypeOptionsParcoursAbsenceRessource AOptionsCoursSurAbsence);
  TInfosAbsences(const TInfosAbsences&) = delete;
  TInfosAbsences& operator=(const TInfosAbsences&) = delete;

  // The half-day pieces of the absence, in order: false when the walk is
  // over (the outputs then unset).
  bool PremiereDemiJournee(uint32_t& APlaceDebut, uint32_t& APlaceFin,
                           TypeDemiJournee& ADemiJournee);
  bool DemiJourneeSuivante(uint32_t& APlaceDebut, uint32_t& APlaceFin,
                           TypeDemiJournee& ADemiJournee);

  // Each piece of a course with a status of AStatutsDuCours, in increasing
  // course number then in the order found; a course gone since is skipped.
  // APlaceMin, APLaceMax: absolute bounds the piece must meet (0: none).
  // The visitor's last answer (false when never called).
  bool ParcourirCours(const TypeProcedureParcoursCoursAbsence& AFaireCeQuIlFaut,
                      TypeStatutsCours AStatutsDuCours, bool AIgnorerCoursHistorises,
                      uint32_t APlaceMin, uint32_t APLaceMax);
  std::vector<TypeInfoCoursSousAbsence> InfosCoursSousAbsence(TypeStatutsCours AStatutsDuCours,
                                                              bool AIgnorerCoursHistorises,
                                                              uint32_t APlaceMin,
                                                              uint32_t APLaceMax);

  // The first course under the absence at week place APlace of ASemaine
  // (its seven low bits) that is not a father course, else the last father
  // met, else 0.
  uint32_t GetCoursSousAbsencePourPlaceEtSemaine(uint32_t APlace, uint32_t ASemaine,
                                                 TypeStatutsCours AStatutsDuCours);
  // The teachers replacing that course at the place; the set untouched when
  // there is no course.
  void RemplirRemplacantsAbsencePourPlaceEtSemaine(TypeEnsembleCardinal& ARemplacants,
                                                   uint32_t APlace, uint32_t ASemaine);
  int32_t GetRemplacantAbsencePourPlaceEtSemaine(uint32_t APlace, uint32_t ASemaine);
  static int32_t GetRemplacantAbsencePourPlaceEtSemaine(TBaseXiSco* ABaseXiSco,
                                                        uint32_t ANumeroAbsence, uint32_t APlace,
                                                        uint32_t ASemaine);
  // -1 when the substitutes covering the place are all study periods, -4
  // when they all keep the course's teachers and classes (moved), otherwise
  // the replacing teacher, 0 for none, 2147483647 for several.
  static int32_t GetRemplacantCoursPourPlaceEtSemaine(TBaseXiSco* ABaseXiSco, uint32_t ANumeroCours,
                                                      uint32_t APlace, uint32_t ASemaine);

 private:
  void ConstruireInfosCours();
  void ParcourirCoursDeRessource(const TypeGenreRessourceEtNumero& ARessource, uint32_t APlaceDebut,
                                 uint32_t APlaceFin);
  bool CoursSousAbsenceDansSemaine(uint32_t ACours, uint32_t ASemaine, uint32_t a,
                                   uint32_t b) const;
  void NoterCoursSousAbsence(uint32_t ACours, uint32_t a, uint32_t b,
                             const TypeGenreRessourceEtNumero& ARessource, uint32_t ASemaine);
  bool PlaceCouverteParClasses(uint32_t ACours, uint32_t APlace, uint32_t ASemaine) const;
  void AjouterPiece(uint32_t ACours, int32_t APlace, int32_t ADuree, uint32_t ASemaine,
                    const TypeGenreRessourceEtNumero& ARessource, bool AFusionner);
  void FinDemiJournee(uint32_t APlace, uint32_t& AFin, TypeDemiJournee& ADemiJournee) const;
  uint32_t PlaceSuivante(uint32_t APlace) const;
  bool DemiJourneeDe(uint32_t ADebut, uint32_t& APlaceDebut, uint32_t& APlaceFin,
                     TypeDemiJournee& ADemiJournee);

  TBaseXiSco* FBaseXiSco;
  uint32_t FNumeroAbsence;
  uint32_t FPlaceCouranteSurParcourirDemiJournee = 0;
  bool FPrendreEnComptePrioriteAbsences;
  TypeOptionsParcoursAbsenceRessource FOptionsCoursSurAbsence;
  bool FConstruit = false;
  // By course number; a course's pieces in the order they were added.
  std::map<uint32_t, std::vector<TInfosCoursSurAbsence>> FInfosCoursNumeroSurAbsence;
};

}  // namespace tessaron
