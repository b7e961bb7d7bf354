// The compaction of courses. Two normal courses with the same
// IdentifiantCours and NumeroCalendrier are pieces of one course that a
// split or a duplication produced: when they are compatible (same teaching,
// place, duration and resources on disjoint weeks) one is merged into the
// other, which takes its relations and weeks, and the absorbed course is
// deleted through the course facade. A father merges with a father whose
// sons pair up one to one with its own.
//
// TAppelsMoteurCours is what the course services ask of the timetable
// engine (the split of a course, the violations, the substitutions and the
// overlaps after a merge): the engine registers its own in the base; without
// it a split is refused (CODE_REFUS_NON_IMPLEMENTE) and the rest does
// nothing. Main thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "foundation/objets/ObjetInterfacable.h"
#include "school/interfaces/core/ServiceSco_CoursTypes.h"
#include "school/model/timetable/ResultatPlacement.h"
#include "school/model/timetable/TableSco_Cours.h"
#include "school/model/timetable/TableSco_RelationCoursRessource.h"
#include "valeurs/Domaine.h"

namespace tessaron {

class TBaseXi;
class TBaseXiSco;
class TServiceAccesCoursDirect;
struct IServiceCoursBasNiveau;

class TAppelsMoteurCours : public TObjetInterfacable {
 public:
  TS_CLASSE(TAppelsMoteurCours, TObjetInterfacable)
  // Registers itself in ABase (which frees it) once created, in place of
  // the one before; created with CreerNonCompte.
  explicit TAppelsMoteurCours(TBaseXi* ABase);
  void AfterConstruction() override;

  // Splits the course: it keeps ADomaine and a new course (ANouveau) takes
  // the rest; the refusals, empty on success. Called in a transaction.
  virtual TypeRefus FractionnerCours(uint32_t ACours, const TypeDomaine& ADomaine,
                                     TypeModeAuto AMode, uint32_t& ANouveau);
  // The violations of the course over ADomaine.
  virtual void MajViolationsCoursNumero(uint32_t ACours, const TypeDomaine& ADomaine);
  // B was merged into A (A placed, not a father).
  virtual void MajSurCompactageCoursNumero(uint32_t AA, uint32_t AB);
  // The auxiliary substitution after B was merged into A.
  virtual void SubstitutionApresFusion(uint32_t AB, uint32_t AA);
  // The substitutes of the normal course B over ADomaine now belong to A.
  virtual void SubstitutsApresCompactage(uint32_t AB, uint32_t AA, const TypeDomaine& ADomaine);
  // The overlaps of B (code 7) after it was absorbed.
  virtual void AnalyserSuperpositionApresCompactage(uint32_t AB);
  // A bracket of the father-course optimisations over ADomaine, for a batch
  // of deletions; closed by LibererOptimisationsCoursPeres.
  virtual void FixerOptimisationsCoursPeres(const TypeDomaine& ADomaine);
  virtual void LibererOptimisationsCoursPeres();

 protected:
  ~TAppelsMoteurCours() override = default;

 private:
  TBaseXi* FBase;
};

// The registered one; a default one (refusing splits, doing nothing else)
// when none is.
TAppelsMoteurCours* GetAppelsMoteurCours(const TBaseXi* ABase);

class TCompactageCours {
 public:
  // AAcces reads and moves annexes, AEcrivain writes; none is owned.
  TCompactageCours(TBaseXiSco* ABase, TServiceAccesCoursDirect* AAcces,
                   IServiceCoursBasNiveau* AEcrivain);

  // B (number AB) may be merged into A (number AA); the relations are read
  // from the table.
  bool PiecesCompatibles(const TypeCours& A, uint32_t AA, const TypeCours& B, uint32_t AB);
  bool PiecesCompatibles(uint32_t AA, uint32_t AB);
  // The first course other than ACours with its identifier and calendar that
  // it may absorb, 0 when none; a father's partner must pair its sons.
  uint32_t TrouverPartenaire(uint32_t ACours);
  // Merges every partner of ACours's root into it; whether one was.
  bool CompacterCours(uint32_t ACours);
  // B merged into A when both exist and are compatible (fathers: their sons
  // paired one to one); false and nothing changed otherwise.
  bool CompacterDeuxCours(uint32_t AA, uint32_t AB);
  // B's relations, weeks and annexes into A, B then deleted.
  void FusionnerCours(uint32_t AA, uint32_t AB);

 private:
  // The relation of ACours at the rank of ARelation among the relations of
  // its own course with the same resource; 0 when none.
  uint32_t RelationCorrespondante(const TypeRelationCoursRessource& ARelation, uint32_t ACours);
  bool RelationsEquivalentes(uint32_t AA, uint32_t AB);
  bool RessourcesEgales(uint32_t AA, uint32_t AB);
  // A pairing of AA's sons with AB's (same order as AA's); empty when one
  // finds none.
  std::vector<uint32_t> ApparierFils(uint32_t AA, uint32_t AB);
  // The weeks, the whole year when they cover the school year.
  TypeDomaine AnneeSiComplete(const TypeDomaine& ADomaine) const;
  void Fusionner(uint32_t AA, uint32_t AB);
  void Supprimer(uint32_t ACours);

  TBaseXiSco* FBase;
  TServiceAccesCoursDirect* FAcces;
  IServiceCoursBasNiveau* FEcrivain;
};

}  // namespace tessaron
