// The table of towns: a name, the department it lies in and its national
// statistical code. Two towns of one name lie in different departments.
#pragma once

#include <cstdint>
#include <vector>

#include "school/model/core/TableSco.h"
#include "school/model/structure/TableSco_Departement.h"

namespace tessaron {

struct TypeVille {
  uint32_t Ident = 0;
  UString Libelle;  // (Libelle, NumeroDepartement) unique
  uint32_t NumeroDepartement = 0;
  UString CodeCommuneInsee;
};
TS_DECRIRE_RECORD(TypeVille, (Ident, Libelle, NumeroDepartement, CodeCommuneInsee))

class TXiVille : public TXiSco<TypeVille> {
 public:
  TS_CLASSE(TXiVille, TXiSco<TypeVille>)
  // The departments, target of NumeroDepartement (none: not checked).
  explicit TXiVille(TXiDepartement* ADepartements = nullptr) : FDepartements(ADepartements) {
    FIndexLibelleDepartement = CreerIndex(true, {u"Libelle", u"NumeroDepartement"});
    FIndexDepartement = CreerIndex(false, {u"NumeroDepartement"});
  }
  void DeclarerReferencements() override {
    TXiSco<TypeVille>::DeclarerReferencements();
    if (FDepartements) DeclarerReference({u"NumeroDepartement"}, FDepartements, true);
  }

  TIndexComparaison_* IndexLibelleDepartement() const { return FIndexLibelleDepartement; }

  // The town of exactly that name and department; 0 when none.
  uint32_t TrouverParLibelleEtDepartement(UStringView ALibelle, uint32_t ADepartement) {
    TypeVille LCle;
    LCle.Libelle = UString(ALibelle);
    LCle.NumeroDepartement = ADepartement;
    return FIndexLibelleDepartement->Chercher(&LCle, 2);
  }
  std::vector<uint32_t> ListerParDepartement(uint32_t ADepartement) {
    TypeVille LCle;
    LCle.NumeroDepartement = ADepartement;
    return FIndexDepartement->ChercherNumeros(&LCle, 1);
  }
  // Empty when absent.
  UString GetLibelle(uint32_t ANumero) const {
    const TypeVille* r = TrouverArticle(ANumero);
    return r ? r->Libelle : UString();
  }

 protected:
  ~TXiVille() override = default;

 private:
  TXiDepartement* FDepartements;
  TIndexComparaison_* FIndexLibelleDepartement;
  TIndexComparaison_* FIndexDepartement;
};

}  // namespace tessaron
