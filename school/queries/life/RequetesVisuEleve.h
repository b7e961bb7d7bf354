// The display queries of pupils: a pupil's name in each form of
// TypeModeNomEtPrenom (with its three first names and its formatted first
// first-name), its civility, the lines, town, department and country of its
// address, and its birth date as the French short date. They implement the
// display interface of a person, through which letters and the archive's
// photo names reach pupils. Every operation gives an empty text for a pupil
// that does not exist.
#pragma once

#include <cstdint>

#include "database/BaseXi.h"
#include "school/model/life/TableSco_Eleve.h"
#include "school/queries/people/RequetesVisuCoordonnees.h"
#include "school/queries/people/RequetesVisuIndividu.h"

namespace tessaron {

class TRequetesVisuEleve : public TRequetesVisu, public virtual IRequetesVisuIndividu {
 public:
  TS_CLASSE(TRequetesVisuEleve, TRequetesVisu)
  TS_INTERFACES(IRequetesVisuIndividu)
  // References kept as given, none owned; any may be none (its texts are
  // then empty).
  TRequetesVisuEleve(TXiEleve* AEleves, TRequetesVisuCivilite* AVisuCivilite,
                     TRequetesVisuCoordonnees* AVisuCoordonnees)
      : FEleves(AEleves), FVisuCivilite(AVisuCivilite), FVisuCoordonnees(AVisuCoordonnees) {}

  // The first first-name with its first letter and every letter after a
  // hyphen as written, the others in lower case, cut at its first space
  // from the fourth character on: "ANNE-SOPHIE" gives "Anne-Sophie",
  // "MARIE CLAIRE" "Marie", "LI MEI" "Li mei".
  static UString PremierPrenomFormatte(const TypeEleve& AEleve);
  // The name of the record in the form AMode, trimmed; empty for a form
  // beyond the last.
  UString FormaterNom(const TypeEleve& AEleve, TypeModeNomEtPrenom AMode);
  // FormaterNom of the stored pupil.
  UString NomEleve(uint32_t AEleve, TypeModeNomEtPrenom AMode);
  // The birth date as dd/mm/yyyy, whatever the process's date format; empty
  // without birth date (0) or for a date outside years 1 to 9999.
  UString GetDateNaissance(uint32_t AEleve);

  // --- IRequetesVisuIndividu, in its slot order.
  UString GetCivilite(uint32_t AEleve) override;
  UString GetNom(uint32_t AEleve, TypeModeNomEtPrenom AMode) override {
    return NomEleve(AEleve, AMode);
  }
  // The lines of the address that TXiEleve::GetCoordonnees gives.
  UString GetAdresse1(uint32_t AEleve) override;
  UString GetAdresse2(uint32_t AEleve) override;
  UString GetAdresse3(uint32_t AEleve) override;
  UString GetAdresse4(uint32_t AEleve) override;
  UString GetCodePostal(uint32_t AEleve) override;
  // The town, department code and country of the pupil's address.
  UString GetVille(uint32_t AEleve) override;
  UString GetCodeDepartement(uint32_t AEleve) override;
  UString GetPays(uint32_t AEleve) override;

  TXiEleve* Eleves() const { return FEleves; }

 protected:
  ~TRequetesVisuEleve() override = default;

 private:
  const TypeEleve* Eleve(uint32_t AEleve) const;
  // The line of the pupil's address; empty for a missing pupil.
  UString LigneAdresse(uint32_t AEleve, UString TypeCoordonnees::*AChamp) const;
  // The text of the address display query; empty for a missing pupil.
  UString TexteCoordonnees(uint32_t AEleve,
                           void (TRequetesVisuCoordonnees::*AOperation)(uint32_t, UString&));

  TXiEleve* FEleves;
  TRequetesVisuCivilite* FVisuCivilite;
  TRequetesVisuCoordonnees* FVisuCoordonnees;
};

}  // namespace tessaron
