// The table of towns: a name, the department it lies in and its national
// statistical code. Two towns of one name lie in different departments. A
// name typed or imported is also found tolerantly, ignoring case and
// accents, when no other town bears it.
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

class TXiVille_Base : public TXiSco<TypeVille> {
 public:
  TS_CLASSE(TXiVille_Base, TXiSco<TypeVille>)
  // The departments, target of NumeroDepartement (none: not checked).
  explicit TXiVille_Base(TXiDepartement* ADepartements) : FDepartements(ADepartements) {
    FIndexLibelleDepartement = CreerIndex(true, {u"Libelle", u"NumeroDepartement"});
    FIndexDepartement = CreerIndex(false, {u"NumeroDepartement"});
  }
  void DeclarerReferencements() override {
    TXiSco<TypeVille>::DeclarerReferencements();
    if (FDepartements) DeclarerReference({u"NumeroDepartement"}, FDepartements, true);
  }

  TIndexComparaison_* IndexLibelleDepartement() const { return FIndexLibelleDepartement; }
  TIndexComparaison_* IndexDepartement() const { return FIndexDepartement; }

 protected:
  ~TXiVille_Base() override = default;

 private:
  TXiDepartement* FDepartements;
  TIndexComparaison_* FIndexLibelleDepartement;
  TIndexComparaison_* FIndexDepartement;
};

class TXiVille : public TXiVille_Base {
 public:
  TS_CLASSE(TXiVille, TXiVille_Base)
  explicit TXiVille(TXiDepartement* ADepartements = nullptr) : TXiVille_Base(ADepartements) {}

  // The town of exactly that name and department; 0 when none.
  uint32_t TrouverParLibelleEtDepartement(UStringView ALibelle, uint32_t ADepartement);
  // The one town whose name is ALibelle ignoring case and accents; 0 when
  // none, when two towns bear it, and (ASansDepartement) when the town has a
  // department. Searched from the name reduced to US-ASCII.
  uint32_t TrouverParLibelle(UStringView ALibelle, bool ASansDepartement);
  std::vector<uint32_t> ListerParDepartement(uint32_t ADepartement);
  // Empty when absent.
  UString GetLibelle(uint32_t ANumero) const {
    const TypeVille* r = TrouverArticle(ANumero);
    return r ? r->Libelle : UString();
  }

 protected:
  ~TXiVille() override = default;
};

}  // namespace tessaron
