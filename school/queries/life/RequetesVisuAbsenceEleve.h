// The display texts of pupils' absences, for the screens and the journal of
// absence operations: the column titles, an absence's period ("le 02/09 de
// 10h00 à 14h00", "depuis le ..."), its dates in the French short digit
// format, its hours from the hour labels, the pupil's and the reporting
// teacher's names. A missing absence gives empty texts.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "database/BaseXi.h"
#include "foundation/noyau/Chaine.h"

namespace tessaron {

class TParametresGrille;
class TRequetesAbsenceEleve;
class TRequetesVisuEleve;
class TRequetesVisuProfesseur;
class TXiAbsenceEleve;
class TXiLibelleHoraire;

// What TRequetesVisuAbsenceEleve reads.
struct TCiblesRequetesVisuAbsenceEleve {
  TXiAbsenceEleve* Absences = nullptr;
  TXiLibelleHoraire* LibellesHoraires = nullptr;
  TRequetesAbsenceEleve* RequetesAbsence = nullptr;
  TRequetesVisuEleve* VisuEleve = nullptr;
  TRequetesVisuProfesseur* VisuProfesseur = nullptr;
  TParametresGrille* Grille = nullptr;
};

class TRequetesVisuAbsenceEleve : public TRequetesVisu {
 public:
  TS_CLASSE(TRequetesVisuAbsenceEleve, TRequetesVisu)
  explicit TRequetesVisuAbsenceEleve(const TCiblesRequetesVisuAbsenceEleve& ACibles) : F(ACibles) {}

  // "DATE_ABSENCE", "ÉLÈVE", "PROFESSEUR" (upper-cased by the locale).
  static std::array<UString, 3> TitresColonnes();
  // The period with hours and year, the pupil (name, first name), the
  // reporting teacher (civility, name, first name) or "aucun"; empty for
  // a missing absence.
  std::vector<UString> TextesAbsence(uint32_t ANumero);
  UString TextePeriode(uint32_t ANumero, bool AAvecHeures, bool AAvecAnnee);
  // "dd/mm", with the year "dd/mm/yy"; empty when the day is not positive.
  UString TexteDateDebut(uint32_t ANumero, bool AAvecAnnee);
  UString TexteDateFin(uint32_t ANumero, bool AAvecAnnee);
  // The start label of the first place; the end of the effective last
  // place (the next place's start label, the day's last end label).
  UString TexteHeureDebut(uint32_t ANumero);
  UString TexteHeureFin(uint32_t ANumero);

 protected:
  ~TRequetesVisuAbsenceEleve() override = default;

 private:
  TCiblesRequetesVisuAbsenceEleve F;
};

}  // namespace tessaron
