// The course engine's layer over the constraint frame (Contraintes.h):
// every constraint of a course's set derives from TContrainteCours (direct)
// or TContrainteIndirecteCours (over the cousins of each evaluated
// resource). Each carries its relaxable side (TViolable), which it prepares
// before it writes; an indirect one also keeps, per day of the week, the
// places at which a cousin is in the way, and walks the cousins with the
// cousin current in the course table, the course-resource relation table
// and the context's table of in-the-way places.
//
// The walk leaves the base's current records as it found them, also when a
// constraint raises; an interrupted pass also gives its intermediate values
// back to their pool and lets the place values go of the constraint. It
// allocates nothing per cousin. Caller's thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "school/engine/Contraintes.h"
#include "school/engine/TableauDomaine.h"
#include "school/engine/TypesViolation.h"
#include "school/model/settings/ParametresCalculateur.h"
#include "valeurs/Domaine.h"

namespace tessaron {

class TContexteContraintesCours;
class TViolable;
struct TypeCours;
struct TypeRelationCoursRessource;

// The context of a constraint's set as a course context: EInvalidCast for
// another context, none outside a set. ContexteCoursAutre answers the
// cases other than a set with a course context.
TContexteContraintesCours* ContexteCoursAutre(const TContrainte& AContrainte);
inline TContexteContraintesCours* ContexteCoursDe(const TContrainte& AContrainte) {
  const TJeuDeContraintes* jeu = AContrainte.Jeu();
  if (TContexteContraintesCours* c = jeu ? jeu->ContexteDeCours() : nullptr) return c;
  return ContexteCoursAutre(AContrainte);
}

class TContrainteCours : public TContrainte {
 public:
  ~TContrainteCours() override;

  // The base's trace, then the violable side prepared over ADomaine.
  // Concrete constraints call it first.
  void Appliquer(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override;

  TContexteContraintesCours* ContexteCours() const { return ContexteCoursDe(*this); }
  TViolable& Violable() const { return *FViolable; }

 protected:
  TContrainteCours(TBaseXiSco* ABase, const TypeDiagnostics& ADiagnostics,
                   TypeDiagnostic ADiagnosticPourViolation, TContrainte* AContrainteMere);

  std::unique_ptr<TViolable> FViolable;
};

class TContrainteIndirecteCours : public TContrainteIndirecte {
 public:
  ~TContrainteIndirecteCours() override;

  // The indirect text, " pour cousin " and the course current in the course
  // table.
  UString StrPourTrace() const override;
  // The base's, then one table of PlacesParJour places per day of the week.
  void Initialiser(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override;
  // For each cousin relation whose course exists and whose true weeks meet
  // the relation's within ADomaine: Appliquer over those weeks, the cousin
  // current; Initialiser before and Finaliser after, once.
  void AppliquerSurCousins(std::span<const uint32_t> ACousins, TValeursPlaces& AValeursPlaces,
                           const TypeDomaine& ADomaine) override;
  // The day tables freed, the place values rid of this constraint, then the
  // base's.
  void Finaliser(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override;
  // Forwarded to the violable side.
  virtual void PlagerViolation(uint32_t ADebutComplicite, uint32_t AFinComplicite,
                               TypePlageViolation APlage, uint32_t AFinMatin, uint32_t ADebutSoir);

  // Every day table emptied, a missing one made.
  void ViderPlacesGenantesParJour();
  // Every day table freed; the days stay.
  void LibererPlacesGenantesParJour();
  // The in-the-way places of the context's current entry added to the day
  // table of the current course's real place, when both exist.
  void AjouterPlacesGenantesDuCousin();

  TContexteContraintesCours* ContexteCours() const { return ContexteCoursDe(*this); }
  TViolable& Violable() const { return *FViolable; }
  // The cousin of the walk: the course table's and the relation table's
  // current records.
  const TypeCours& CoursCourant() const;
  const TypeRelationCoursRessource& RelationCourante() const;

  // Per day of the week, per place of the day, the weeks in which a cousin
  // is in the way; between Initialiser and Finaliser only.
  std::vector<std::unique_ptr<TTableauDomaine>> PlacesOuCousinGenantParJour;

 protected:
  TContrainteIndirecteCours(TBaseXiSco* ABase, const TypeDiagnostics& ADiagnostics,
                            TypeDiagnostic ADiagnosticPourViolation, TContrainte* AContrainteMere);

  std::unique_ptr<TViolable> FViolable;

 private:
  class TPasse;
  // What an interrupted pass leaves: slots, day tables, the place values'
  // hold on this constraint.
  void AbandonnerPasse(TValeursPlaces& AValeursPlaces);
  // A day table of APlaces places, empty: one kept from an earlier pass
  // when there is one.
  std::unique_ptr<TTableauDomaine> TableJour(int32_t APlaces);
  void GarderTablesJours();

  // Day tables freed by a pass, reused by the next one.
  std::vector<std::unique_ptr<TTableauDomaine>> FTablesLibres;
};

}  // namespace tessaron
