// The display queries of the host companies and of their people: a
// company's address lines, postcode, town and country; a master's
// civility, name (in a mode of CModesNomResponsable) and the address of
// his company, never his own, with no department code; and the same texts
// for a company through its contact person. The masters' and contacts'
// queries are a person's display interface (IRequetesVisuIndividu). A
// company or person that does not exist gives an empty text.
#pragma once

#include <cstdint>

#include "database/BaseXi.h"
#include "school/model/life/TableSco_Entreprise.h"
#include "school/model/life/TableSco_MaitreDeStage.h"
#include "school/queries/people/ModesNomEtPrenom.h"
#include "school/queries/people/RequetesVisuCoordonnees.h"
#include "school/queries/people/RequetesVisuIndividu.h"

namespace tessaron {

class TRequetesVisuEntreprise : public TRequetesXi {
 public:
  TS_CLASSE(TRequetesVisuEntreprise, TRequetesXi)
  // Kept as given, none owned; either may be none (its texts are empty).
  TRequetesVisuEntreprise(TXiEntreprise* AEntreprises, TRequetesVisuCoordonnees* AVisuCoordonnees)
      : FEntreprises(AEntreprises), FVisuCoordonnees(AVisuCoordonnees) {}

  // Of TXiEntreprise::GetCoordonnees.
  UString GetAdresse1(uint32_t AEntreprise);
  UString GetAdresse2(uint32_t AEntreprise);
  UString GetAdresse3(uint32_t AEntreprise);
  UString GetAdresse4(uint32_t AEntreprise);
  UString GetCodePostal(uint32_t AEntreprise);
  // Of the company's address record, by TRequetesVisuCoordonnees.
  UString GetVille(uint32_t AEntreprise);
  UString GetPays(uint32_t AEntreprise);

 protected:
  ~TRequetesVisuEntreprise() override = default;

 private:
  TXiEntreprise* FEntreprises;
  TRequetesVisuCoordonnees* FVisuCoordonnees;
};

// The name of a company's person in a mode: civility, Nom and Prenoms
// (every first-name mode gives Prenoms, the second and third are empty),
// trimmed; empty for a mode beyond the last.
UString NomPersonneEntreprise(const TypeMaitreDeStage& APersonne, UStringView ACivilite,
                              TypeModeNomEtPrenom AMode);

class TRequetesVisuMaitreDeStage : public TRequetesVisu, public virtual IRequetesVisuIndividu {
 public:
  TS_CLASSE(TRequetesVisuMaitreDeStage, TRequetesVisu)
  TS_INTERFACES(IRequetesVisuIndividu)
  // Kept as given, none owned; any may be none (its texts are empty).
  TRequetesVisuMaitreDeStage(TXiMaitreDeStage* AMaitres, TRequetesVisuCivilite* AVisuCivilite,
                             TRequetesVisuEntreprise* AVisuEntreprise)
      : FMaitres(AMaitres), FVisuCivilite(AVisuCivilite), FVisuEntreprise(AVisuEntreprise) {}

  UString FormaterNom(const TypeMaitreDeStage& AMaitre, TypeModeNomEtPrenom AMode);
  UString NomMaitreDeStage(uint32_t AMaitre, TypeModeNomEtPrenom AMode);
  UString GetCivilite(uint32_t AMaitre) override;
  UString GetNom(uint32_t AMaitre, TypeModeNomEtPrenom AMode) override {
    return NomMaitreDeStage(AMaitre, AMode);
  }
  // The company's address.
  UString GetAdresse1(uint32_t AMaitre) override;
  UString GetAdresse2(uint32_t AMaitre) override;
  UString GetAdresse3(uint32_t AMaitre) override;
  UString GetAdresse4(uint32_t AMaitre) override;
  UString GetCodePostal(uint32_t AMaitre) override;
  UString GetVille(uint32_t AMaitre) override;
  // Always empty.
  UString GetCodeDepartement(uint32_t /*AMaitre*/) override { return {}; }
  UString GetPays(uint32_t AMaitre) override;

 protected:
  ~TRequetesVisuMaitreDeStage() override = default;

 private:
  // The master's company; 0 when the master is none.
  uint32_t Entreprise(uint32_t AMaitre) const;

  TXiMaitreDeStage* FMaitres;
  TRequetesVisuCivilite* FVisuCivilite;
  TRequetesVisuEntreprise* FVisuEntreprise;
};

// Over company numbers: the person shown is the company's contact.
class TRequetesVisuResponsableEntreprise : public TRequetesXi,
                                           public virtual IRequetesVisuIndividu {
 public:
  TS_CLASSE(TRequetesVisuResponsableEntreprise, TRequetesXi)
  TS_INTERFACES(IRequetesVisuIndividu)
  // Kept as given, none owned; any may be none (its texts are empty).
  TRequetesVisuResponsableEntreprise(TXiEntreprise* AEntreprises, TXiMaitreDeStage* AMaitres,
                                     TRequetesVisuCivilite* AVisuCivilite,
                                     TRequetesVisuCoordonnees* AVisuCoordonnees)
      : FMaitres(AMaitres),
        FVisuCivilite(AVisuCivilite),
        FAdresses{AEntreprises, AVisuCoordonnees} {}

  // Empty names and civility without contact: every mode gives an empty text.
  UString NomResponsable(uint32_t AEntreprise, TypeModeNomEtPrenom AMode);
  UString GetCivilite(uint32_t AEntreprise) override;
  UString GetNom(uint32_t AEntreprise, TypeModeNomEtPrenom AMode) override {
    return NomResponsable(AEntreprise, AMode);
  }
  UString GetAdresse1(uint32_t AEntreprise) override;
  UString GetAdresse2(uint32_t AEntreprise) override;
  UString GetAdresse3(uint32_t AEntreprise) override;
  UString GetAdresse4(uint32_t AEntreprise) override;
  UString GetCodePostal(uint32_t AEntreprise) override;
  UString GetVille(uint32_t AEntreprise) override;
  // Always empty.
  UString GetCodeDepartement(uint32_t /*AEntreprise*/) override { return {}; }
  UString GetPays(uint32_t AEntreprise) override;

 protected:
  ~TRequetesVisuResponsableEntreprise() override = default;

 private:
  // False without contact.
  bool Responsable(uint32_t AEntreprise, TypeMaitreDeStage& AResponsable) const;

  TXiMaitreDeStage* FMaitres;
  TRequetesVisuCivilite* FVisuCivilite;
  // The company's texts.
  struct TAdresses {
    TXiEntreprise* Entreprises;
    TRequetesVisuCoordonnees* VisuCoordonnees;
  } FAdresses;
};

}  // namespace tessaron
