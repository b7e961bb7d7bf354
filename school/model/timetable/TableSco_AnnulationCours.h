// The course cancellations: one row per course and cause (a resource's
// absence, a manual cancellation, a holiday, a class council ...) with the
// weeks in which the course does not take place. The cause number is a row
// of the table that the base associates with the cause's kind (the resource
// absences for cacAbsence); the number of a kind without table is not
// checked.
//
// Index 1 (NumeroCours, GenreCauseAnnulation, NumeroCauseAnnulation, unique)
// gives a course's cancellations, index 2 (GenreCauseAnnulation,
// NumeroCauseAnnulation) those of a cause. An operation "on D" takes the
// cancellations whose weeks meet the week set D. None fails on an absent row
// unless said.
#pragma once

#include <cstdint>
#include <vector>

#include "school/model/core/TableSco.h"
#include "valeurs/Domaine.h"
#include "valeurs/GenreRessource.h"

namespace tessaron {

class TXiCours;

enum TypeCauseAnnulationCours : uint8_t {
  cacAbsence,
  cacManuelle,
  cacPourFairePlace,
  cacTemporaire,
  cacSubstitut,
  cacSessionConseil,
  cacConseilDeClasse,
  cacJourFerie,
  cacHistorique,
  cacMalveroSuperposition
};
TS_DECRIRE_ENUM(TypeCauseAnnulationCours, cacAbsence, cacManuelle, cacPourFairePlace, cacTemporaire,
                cacSubstitut, cacSessionConseil, cacConseilDeClasse, cacJourFerie, cacHistorique,
                cacMalveroSuperposition)
using TypeCausesAnnulationCours = TEnsemble<TypeCauseAnnulationCours, 0, 9>;

struct TypeAnnulationCours {
  uint32_t Ident = 0;
  uint32_t NumeroCours = 0;
  TypeCauseAnnulationCours GenreCauseAnnulation = cacAbsence;
  uint32_t NumeroCauseAnnulation = 0;
  TypeDomaine DomaineAnnulation;
};
TS_DECRIRE_RECORD(TypeAnnulationCours, (Ident, NumeroCours, GenreCauseAnnulation,
                                        NumeroCauseAnnulation, DomaineAnnulation))

class TXiAnnulationCours_Base : public TXiSco<TypeAnnulationCours> {
 public:
  TS_CLASSE(TXiAnnulationCours_Base, TXiSco<TypeAnnulationCours>)
  // AAbsences: the resource absences, whose rows have the fields
  // GenreRessource (TypeGenreRessource) and NumeroRessource.
  TXiAnnulationCours_Base(TXiClientServeur_* AAbsences, TXiCours* ACours);
  void DeclarerReferencements() override;

  TIndexComparaison_* IndexCours() const { return FIndexCours; }
  TIndexComparaison_* IndexCause() const { return FIndexCause; }
  TXiClientServeur_* Absences() const { return FAbsences; }
  TXiCours* Cours() const { return FCours; }

 protected:
  ~TXiAnnulationCours_Base() override = default;

 private:
  TXiClientServeur_* FAbsences;
  TXiCours* FCours;
  TIndexComparaison_* FIndexCours;
  TIndexComparaison_* FIndexCause;
};

class TXiAnnulationCours : public TXiAnnulationCours_Base {
 public:
  TS_CLASSE(TXiAnnulationCours, TXiAnnulationCours_Base)
  using TXiAnnulationCours_Base::TXiAnnulationCours_Base;

  // 0 when none.
  uint32_t ChercherAnnulation(uint32_t ACours, TypeCauseAnnulationCours AGenre, uint32_t ACause);
  // In the order of index 1.
  std::vector<uint32_t> ListerAnnulationsDuCours(uint32_t ACours);
  std::vector<uint32_t> ListerAnnulationsDuCoursSurDomaine(uint32_t ACours,
                                                           const TypeDomaine& ADomaine);
  std::vector<uint32_t> ListerAnnulationsDAbsence(uint32_t AAbsence);
  // The courses of ListerAnnulationsDAbsence.
  std::vector<uint32_t> CoursAnnulesParAbsence(uint32_t AAbsence);
  std::vector<uint32_t> ListerAnnulationsDeCause(TypeCauseAnnulationCours AGenre);
  std::vector<uint32_t> ListerAnnulationsSurDomaine(const TypeDomaine& ADomaine);

  // Raises EExceptionArticleInexistant when absent.
  bool EstAnnulationDAbsence(uint32_t AAnnulation) const;
  bool EstDeCause(uint32_t AAnnulation, TypeCauseAnnulationCours AGenre) const;
  bool EstAnnuleParCause(uint32_t ACours, TypeCauseAnnulationCours AGenre,
                         const TypeDomaine& ADomaine);
  bool EstAnnuleManuellement(uint32_t ACours, const TypeDomaine& ADomaine);
  bool EstAnnuleParHistorique(uint32_t ACours, const TypeDomaine& ADomaine);

  // Empty when absent.
  TypeDomaine GetDomaineAnnulation(uint32_t AAnnulation) const;
  TypeDomaine DomaineAnnulationDeCause(uint32_t ACours, TypeCauseAnnulationCours AGenre,
                                       uint32_t ACause);
  // The union of the weeks of the course's cancellations of those causes.
  TypeDomaine DomaineAnnuleDuCours(uint32_t ACours, TypeCausesAnnulationCours AGenres);

  // The absences (of a kind of AGenres) that cancel the course on ADomaine,
  // in the order of index 1, with the weeks of ADomaine they cancel. Raises
  // EExceptionArticleInexistant when such an absence is missing.
  void AbsencesAnnulantCours(uint32_t ACours, const TypeDomaine& ADomaine,
                             std::vector<uint32_t>& AAbsences, TypeDomaine& ASemaines,
                             TypeGenresRessource AGenres);
  // Those of one kind, and of one resource unless ARessource is 0.
  void AbsencesDeRessourceAnnulantCours(uint32_t ACours, const TypeDomaine& ADomaine,
                                        std::vector<uint32_t>& AAbsences, uint32_t ARessource,
                                        TypeGenreRessource AGenre);
  // The course's absence cancellations on ADomaine whose absence is of
  // (AGenre, ARessource); a missing absence is skipped.
  std::vector<uint32_t> AnnulationsDuCoursParAbsenceDeRessource(const TypeDomaine& ADomaine,
                                                                TypeGenreRessource AGenre,
                                                                uint32_t ACours,
                                                                uint32_t ARessource);

  // The resource of an absence; false when it is absent.
  bool RessourceDAbsence(uint32_t AAbsence, TypeGenreRessource& AGenre, uint32_t& ARessource) const;

 protected:
  ~TXiAnnulationCours() override = default;
};

}  // namespace tessaron
