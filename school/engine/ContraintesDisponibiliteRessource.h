// The resource-level constraints of availability: applied once per resource
// of the evaluated course (the context's RessourceAEvaluer), they forbid the
// start places from which the course would cover a place where the resource
// is unavailable (TContrainteIndisponibilitesEtVoeuxRessource, which also
// adds the resource's wishes and the school's free half-days), absent
// (TContrainteAbsenceRessource), outside its course's weeks for a GAEV part
// (TContrainteChangementSemaineGAEV) or in a class council
// (TContrainteConseilDeClasse).
//
// The course mask of the context restricts each start to the weeks in which
// the course holds the resource there. Caller's thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "school/engine/ContraintesCours.h"
#include "school/engine/TableauDomaine.h"
#include "school/model/timetable/TableSco_Disponibilite.h"
#include "valeurs/GenreRessource.h"

namespace tessaron {

class TOccupationRessource;

// AFaire(record) for each availability record of the article whose weeks
// meet ADomaine, in the order of the table's article index; nothing is
// allocated and no current record moves.
template <class F>
void PourChaqueDisponibilite(TXiDisponibilite& ATable, TypeGenreArticleDispo AGenre,
                             uint32_t AArticle, const TypeDomaine& ADomaine, const F& AFaire) {
  TypeDisponibilite cle;
  cle.GenreArticle = AGenre;
  cle.NumeroArticle = AArticle;
  TParcoursIndex p = ATable.DebutParcoursSurCle(ATable.IndexArticle(), cle, 2);
  for (const TypeDisponibilite* r = nullptr; ATable.ParcoursSuivant(p, r);) {
    if (r->GenreArticle != AGenre || r->NumeroArticle != AArticle) break;
    if (!r->DomaineDisponibilite.EstDisjoint(ADomaine)) AFaire(*r);
  }
}

class TContrainteIndisponibilitesEtVoeuxRessource : public TContrainteCours {
 public:
  // With ASaufPrioriteRemplacement (the substitutes' set), the priority
  // places of the resource are kept: its unavailabilities do not forbid the
  // weeks in which the same place is a priority place.
  TContrainteIndisponibilitesEtVoeuxRessource(TBaseXiSco* ABase,
                                              const TypeDiagnostics& ADiagnostics,
                                              bool ASaufPrioriteRemplacement,
                                              TypeDiagnostic ADiagnosticPourViolation = DiagAucun,
                                              TContrainte* AContrainteMere = nullptr);

  // The inherited test, unless the course is a son of an unplaced father.
  bool Applicable(const TypeDomaine& ADomaine) override;
  void Appliquer(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override;

  bool SaufPrioriteRemplacement() const { return FSaufPrioriteRemplacement; }
  // With oeAvecMeilleurePlace, the wishes and unavailabilities are recorded
  // in this resource evaluation (not owned); none: the set's own evaluator
  // of the running evaluation.
  void SetEvaluationRessource(TOccupationRessource* AEvaluation) {
    FEvaluationRessource = AEvaluation;
  }
  // The priority weeks at a place; empty without ASaufPrioriteRemplacement.
  TypeDomaine SemainesPrioritaires(uint32_t APlace) const {
    return APlace < FPlacesPrioritaires.size() ? FPlacesPrioritaires[APlace] : TypeDomaine();
  }

 private:
  bool FSaufPrioriteRemplacement;
  // Place -> priority weeks of the resource (with ASaufPrioriteRemplacement).
  std::vector<TypeDomaine> FPlacesPrioritaires;
  TOccupationRessource* FEvaluationRessource = nullptr;
};

class TContrainteAbsenceRessource : public TContrainteCours {
 public:
  TContrainteAbsenceRessource(TBaseXiSco* ABase, const TypeDiagnostics& ADiagnostics,
                              TypeDiagnostic ADiagnosticPourViolation = DiagAucun,
                              TContrainte* AContrainteMere = nullptr)
      : TContrainteCours(ABase, ADiagnostics, ADiagnosticPourViolation, AContrainteMere) {}

  // Every absence of the resource, whatever the evaluated weeks.
  void Appliquer(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override;

 private:
  std::vector<uint32_t> FAbsences;  // reused
};

class TContrainteChangementSemaineGAEV : public TContrainteCours {
 public:
  TContrainteChangementSemaineGAEV(TBaseXiSco* ABase, const TypeDiagnostics& ADiagnostics,
                                   TypeDiagnostic ADiagnosticPourViolation = DiagAucun,
                                   TContrainte* AContrainteMere = nullptr)
      : TContrainteCours(ABase, ADiagnostics, ADiagnosticPourViolation, AContrainteMere) {}

  // A part of a GAEV partition is kept within its course's weeks.
  void Appliquer(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override;
};

// The class councils of a resource: the week places q at which a council
// meeting the one-place record (q, 1, SemaineAB, ADomaine) involves it.
class ISourceConseils {
 public:
  virtual ~ISourceConseils() = default;
  virtual void PlacesDeConseils(TypeGenreRessource AGenre, uint32_t ANumero,
                                const TypeDomaine& ADomaine, TypeEnsemblePlaces& APlaces) = 0;
};

class TContrainteConseilDeClasse : public TContrainteCours {
 public:
  TContrainteConseilDeClasse(TBaseXiSco* ABase, const TypeDiagnostics& ADiagnostics,
                             TypeDiagnostic ADiagnosticPourViolation = DiagAucun,
                             TContrainte* AContrainteMere = nullptr)
      : TContrainteCours(ABase, ADiagnostics, ADiagnosticPourViolation, AContrainteMere) {}

  // The inherited test, for a teacher or a room.
  bool Applicable(const TypeDomaine& ADomaine) override;
  void Appliquer(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override;

  // Where the councils come from (not owned), asked once per resource pass;
  // none: the council courses of the base.
  void SetSourceConseils(ISourceConseils* ASource) { FSource = ASource; }

 private:
  ISourceConseils* FSource = nullptr;
  TypeEnsemblePlaces FPlaces;
};

}  // namespace tessaron
