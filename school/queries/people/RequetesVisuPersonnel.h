// The display queries of staff members: a staff member's name in a form of
// TypeModeNomEtPrenom, with the civility of his record. A record that does
// not exist gives an empty text.
#pragma once

#include <cstdint>

#include "database/BaseXi.h"
#include "school/model/people/TableSco_Civilite.h"
#include "school/model/people/TablesScoPersonnels.h"
#include "school/queries/people/RequetesVisuProfesseur.h"

namespace tessaron {

class TRequetesVisuPersonnel : public TRequetesVisu {
 public:
  TS_CLASSE(TRequetesVisuPersonnel, TRequetesVisu)
  // References kept as given, none owned; either may be none (names are then
  // empty, or without civility).
  TRequetesVisuPersonnel(TXiPersonnel* APersonnels, TXiCivilite* ACivilites)
      : FPersonnels(APersonnels), FCivilites(ACivilites) {}

  // The name of the record in the form AMode (Prenom where the forms take
  // the first names), trimmed.
  UString FormaterNom(const TypePersonnel& APersonnel, TypeModeNomEtPrenom AMode) const;
  // FormaterNom of the stored record APersonnel.
  UString NomPersonnel(uint32_t APersonnel, TypeModeNomEtPrenom AMode) const;

 protected:
  ~TRequetesVisuPersonnel() override = default;

 private:
  TXiPersonnel* FPersonnels;
  TXiCivilite* FCivilites;
};

}  // namespace tessaron
