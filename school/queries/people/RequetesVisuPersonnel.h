// The display queries of staff members: a member's name in a form of
// TypeModeNomEtPrenom with the civility of his record, and his address; the
// display interface of a person (IRequetesVisuIndividu). A member that does
// not exist gives empty texts.
#pragma once

#include <cstdint>

#include "database/BaseXi.h"
#include "school/model/people/TableSco_Civilite.h"
#include "school/model/people/TableSco_Personnel.h"
#include "school/queries/people/RequetesVisuCoordonnees.h"
#include "school/queries/people/RequetesVisuIndividu.h"
#include "school/queries/people/RequetesVisuProfesseur.h"

namespace tessaron {

class TRequetesVisuPersonnel : public TRequetesVisu, public virtual IRequetesVisuIndividu {
 public:
  TS_CLASSE(TRequetesVisuPersonnel, TRequetesVisu)
  TS_INTERFACES(IRequetesVisuIndividu)
  // References kept as given, none owned; any may be none (names are then
  // empty or without civility, the town, department and country empty).
  TRequetesVisuPersonnel(TXiPersonnel* APersonnels, TXiCivilite* ACivilites,
                         TRequetesVisuCoordonnees* AVisuCoordonnees = nullptr)
      : FPersonnels(APersonnels), FCivilites(ACivilites), FVisuCoordonnees(AVisuCoordonnees) {}

  // The name of the record in the form AMode (Prenom where the forms take
  // the first names), trimmed.
  UString FormaterNom(const TypePersonnel& APersonnel, TypeModeNomEtPrenom AMode) const;
  // FormaterNom of the stored record APersonnel.
  UString NomPersonnel(uint32_t APersonnel, TypeModeNomEtPrenom AMode) const;

  // --- IRequetesVisuIndividu, in its slot order: the fields of the
  // member's address (TXiPersonnel::GetCoordonnees), the town, department
  // and country of his address by the addresses' display queries.
  UString GetCivilite(uint32_t APersonnel) override;
  UString GetNom(uint32_t APersonnel, TypeModeNomEtPrenom AMode) override;
  UString GetAdresse1(uint32_t APersonnel) override;
  UString GetAdresse2(uint32_t APersonnel) override;
  UString GetAdresse3(uint32_t APersonnel) override;
  UString GetAdresse4(uint32_t APersonnel) override;
  UString GetCodePostal(uint32_t APersonnel) override;
  UString GetVille(uint32_t APersonnel) override;
  UString GetCodeDepartement(uint32_t APersonnel) override;
  UString GetPays(uint32_t APersonnel) override;

 protected:
  ~TRequetesVisuPersonnel() override = default;

 private:
  const TypePersonnel* Personnel(uint32_t APersonnel) const;
  UString ChampAdresse(uint32_t APersonnel, UString TypeCoordonnees::*AChamp) const;
  UString TexteAdresse(uint32_t APersonnel,
                       void (TRequetesVisuCoordonnees::*AOperation)(uint32_t, UString&));

  TXiPersonnel* FPersonnels;
  TXiCivilite* FCivilites;
  TRequetesVisuCoordonnees* FVisuCoordonnees;
};

}  // namespace tessaron
