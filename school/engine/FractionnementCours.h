// The split of a course over a set of weeks D: the course keeps D (within
// the year) and a duplicate takes its other potential weeks, with its
// arrangements there, so that any later change over D touches the first
// course only. A son is split through its father. Only normal and history
// courses split, and only when they have potential weeks outside D.
//
// FractionnerCours runs with the base's course compaction suspended, given
// back when it returns, also when a service raises; it opens no transaction
// of its own (the caller's rolls a refused or failed split back). Main
// thread only.
#pragma once

#include <cstdint>

#include "school/interfaces/core/ServiceSco_CoursTypes.h"
#include "school/model/timetable/ResultatPlacement.h"
#include "school/model/timetable/TableSco_Cours.h"
#include "valeurs/Domaine.h"

namespace tessaron {

class TBaseXiSco;
class TJeuDAssouplissements;

// The refusals (CODE_REFUS_COURS_INEXISTANT, CODE_REFUS_FRACTIONNEMENT or
// the placement services'), empty on success; ANouveauCours the course
// created, 0 when none (also when there was nothing to split).
// AAssouplissements: the base's relaxations, told to the violation manager.
TypeRefus FractionnerCours(TBaseXiSco* ABase, uint32_t ACours, const TypeDomaine& ADomaine,
                           TypeModeAuto AMode, uint32_t& ANouveauCours,
                           TJeuDAssouplissements* AAssouplissements = nullptr);

// The course can be split over ADomaine: normal or history, its potential
// weeks meet ADomaine and some lie outside it (for a normal course, not
// counting the weeks without any worked day).
bool EstFractionnable(TBaseXiSco* ABase, const TypeCours& ACours, const TypeDomaine& ADomaine);

// The steps of one split, for FractionnerCours.
class TFractionnementCours {
 public:
  // ACours read as ACoursLu, not a son.
  TFractionnementCours(TBaseXiSco* ABase, uint32_t ACours, const TypeCours& ACoursLu,
                       const TypeDomaine& ADomaine, TypeModeAuto AMode,
                       TJeuDAssouplissements* AAssouplissements);

  // The placed flags, then the new course over the potential weeks outside
  // D and the moves that follow.
  void SeparerDomaineCours();
  uint32_t NouveauCours() const { return FNouveau; }
  const TypeRefus& Refus() const { return FRefus; }
  // Nothing of the course placed in D (E) / outside D (G).
  bool RienPoseDansDomaine() const { return FRienDansDomaine; }
  bool RienPoseHorsDomaine() const { return FRienHorsDomaine; }

 private:
  void CalculerDrapeauxPose();
  // The duplicate over AReste (D2).
  void DupliquerResteCours(const TypeDomaine& AReste);
  // The course loses ARetire (D3).
  void RetirerDomaineCours(const TypeDomaine& ARetire);

  TBaseXiSco* FBase;
  uint32_t FCours;
  TypeCours FLu;
  TypeDomaine FDomaine;
  TypeModeAuto FMode;
  TJeuDAssouplissements* FAssouplissements;
  bool FRienDansDomaine = false;
  bool FRienHorsDomaine = false;
  uint32_t FNouveau = 0;
  TypeRefus FRefus;
};

}  // namespace tessaron
