// The display query of course tags: the predefined tag a course earns over
// some weeks from its status, cancellations, absences and, for a
// replacement, how it compares with its nominal course; and the text shown
// for it (the tag's label per resource kind or its default label, the
// teacher's, with the replaced teachers' names or the mark of mixed teacher
// absences). It reads only; an absent course earns no tag and no text.
#pragma once

#include <cstdint>

#include "database/BaseXi.h"
#include "foundation/noyau/ChainesRessources.h"
#include "school/model/timetable/Type_EtiquetteCours.h"
#include "school/queries/timetable/RequetesSubstituts.h"
#include "valeurs/Domaine.h"
#include "valeurs/GenreRessource.h"

namespace tessaron {

TS_RESOURCESTRING(RS_EtiquetteRemplacementDe, u"Remplacement de %s");
TS_RESOURCESTRING(RS_EtiquetteAbsencesDeProfesseur, u"Absences de professeur");

class TRequetesAbsenceRessource;
class TRequetesVisuProfesseur;
class TXiAbsenceRessource;
class TXiEtiquetteCours;
class TXiRelationCoursEtiquette;
class TXiRelationCoursRessource;
class TXiRelationCoursSubstitut;

class TRequetesVisuEtiquetteCours : public TRequetesXi {
 public:
  TS_CLASSE(TRequetesVisuEtiquetteCours, TRequetesXi)
  // None owned; all outlive the query.
  TRequetesVisuEtiquetteCours(TXiEtiquetteCours* AEtiquettes, TXiCours* ACours,
                              TXiAnnulationCours* AAnnulations, TXiAbsenceRessource* AAbsences,
                              TXiRelationCoursEtiquette* ARelationsEtiquette,
                              TXiRelationCoursRessource* ARelationsCours,
                              TXiRelationCoursSubstitut* ARelationsSubstitut,
                              TRequetesSubstituts* ASubstituts,
                              TRequetesAbsenceRessource* ARequetesAbsences,
                              TRequetesVisuProfesseur* AVisuProfesseur);

  // The tag the course earns over ADomaine. AAbsencesProfesseur is set when
  // the course is cancelled by teacher absences of different motives (the
  // course then earns no tag).
  TypeOrigineCreationEtiquetteCours EtiquetteAutomatiqueDeCours(uint32_t ACours,
                                                                const TypeDomaine& ADomaine,
                                                                bool ADetail,
                                                                bool& AAbsencesProfesseur);
  // The text of that tag: its label for AGenre with AParGenre, else its
  // default label; "Remplacement de ..." (with ADetail) or the label of a
  // maintained course for a replacement of teachers; "Absences de
  // professeur" for mixed teacher absences.
  void LibelleEtiquetteDeCours(uint32_t ACours, const TypeDomaine& ADomaine, bool ADetail,
                               bool AParGenre, TypeGenreRessource AGenre, UString& ATexte);
  void LibelleEtiquetteDeCoursDefaut(uint32_t ACours, const TypeDomaine& ADomaine, bool ADetail,
                                     UString& ATexte);

  // The tag of a replacement course from its comparison with its nominal
  // course (ComparerSubstitutAuNominal), its council cancellations aside.
  static TypeOrigineCreationEtiquetteCours OrigineDeRemplacement(
      TypeComparaisonSubstitut AComparaison, bool ADetail);

  TXiEtiquetteCours* Etiquettes() const { return FEtiquettes; }
  TXiRelationCoursEtiquette* RelationsEtiquette() const { return FRelationsEtiquette; }

 protected:
  ~TRequetesVisuEtiquetteCours() override = default;

 private:
  TypeOrigineCreationEtiquetteCours EtiquetteDeCoursNormal(uint32_t ACours,
                                                           const TypeDomaine& ADomaine,
                                                           bool& AAbsencesProfesseur);
  // The label of the predefined tag of that origin; empty for none.
  UString LibelleOrigine(TypeOrigineCreationEtiquetteCours AOrigine, bool AParGenre,
                         TypeGenreRessource AGenre);

  TXiEtiquetteCours* FEtiquettes;
  TXiCours* FCours;
  TXiAnnulationCours* FAnnulations;
  TXiAbsenceRessource* FAbsences;
  TXiRelationCoursEtiquette* FRelationsEtiquette;
  TXiRelationCoursRessource* FRelationsCours;
  TXiRelationCoursSubstitut* FRelationsSubstitut;
  TRequetesSubstituts* FSubstituts;
  TRequetesAbsenceRessource* FRequetesAbsences;
  TRequetesVisuProfesseur* FVisuProfesseur;
};

}  // namespace tessaron
