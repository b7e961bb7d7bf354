// The display queries of responsibles: a responsible's civility, name (in a
// mode of CModesNomResponsable), address lines, postcode, town, department
// code and country, for screens, letters and exports; the same texts as a
// person's display interface (IRequetesVisuIndividu). A responsible that
// does not exist gives an empty text. The display queries of family links
// and of pupil-responsible relations have no operation of their own.
#pragma once

#include <cstdint>

#include "database/BaseXi.h"
#include "school/model/people/TableSco_Responsable.h"
#include "school/queries/people/ModesNomEtPrenom.h"
#include "school/queries/people/RequetesVisuCoordonnees.h"
#include "school/queries/people/RequetesVisuIndividu.h"

namespace tessaron {

class TRequetesVisuResponsable : public TRequetesVisu, public virtual IRequetesVisuIndividu {
 public:
  TS_CLASSE(TRequetesVisuResponsable, TRequetesVisu)
  TS_INTERFACES(IRequetesVisuIndividu)
  // References kept as given, none owned; any may be none (the texts that
  // need it are then empty).
  TRequetesVisuResponsable(TXiResponsable* AResponsables, TRequetesVisuCivilite* AVisuCivilite,
                           TRequetesVisuCoordonnees* AVisuCoordonnees)
      : FResponsables(AResponsables),
        FVisuCivilite(AVisuCivilite),
        FVisuCoordonnees(AVisuCoordonnees) {}

  // The label of the record's civility prefixed to the name in AMode,
  // trimmed; empty for a mode beyond the last.
  UString FormaterNom(const TypeResponsable& AResponsable, TypeModeNomEtPrenom AMode);
  // FormaterNom of the stored record.
  UString NomResponsable(uint32_t AResponsable, TypeModeNomEtPrenom AMode);

  // The person's display interface.
  UString GetCivilite(uint32_t AResponsable) override;
  UString GetNom(uint32_t AResponsable, TypeModeNomEtPrenom AMode) override {
    return NomResponsable(AResponsable, AMode);
  }
  // Of the address given by TXiResponsable::GetCoordonnees.
  UString GetAdresse1(uint32_t AResponsable) override;
  UString GetAdresse2(uint32_t AResponsable) override;
  UString GetAdresse3(uint32_t AResponsable) override;
  UString GetAdresse4(uint32_t AResponsable) override;
  UString GetCodePostal(uint32_t AResponsable) override;
  // Of the responsible's address record, by TRequetesVisuCoordonnees.
  UString GetVille(uint32_t AResponsable) override;
  UString GetCodeDepartement(uint32_t AResponsable) override;
  UString GetPays(uint32_t AResponsable) override;

  TXiResponsable* Responsables() const { return FResponsables; }

 protected:
  ~TRequetesVisuResponsable() override = default;

 private:
  const TypeResponsable* Responsable(uint32_t AResponsable) const;
  // The text of an address display query for the responsible's address.
  UString TexteAdresse(uint32_t AResponsable,
                       void (TRequetesVisuCoordonnees::*AOperation)(uint32_t, UString&));

  TXiResponsable* FResponsables;
  TRequetesVisuCivilite* FVisuCivilite;
  TRequetesVisuCoordonnees* FVisuCoordonnees;
};

}  // namespace tessaron
