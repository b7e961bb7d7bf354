// The groups of the national staging data, one row per name in each
// establishment of the base. A new group takes the principal establishment
// and the default contract, so that it is valid as created.
#pragma once

#include <cstdint>
#include <functional>

#include "foundation/noyau/Listes.h"
#include "school/model/core/TableSco.h"

namespace tessaron {

struct TypeGroupeGEP {
  uint32_t Ident = 0;
  UString Nom;  // (NumeroEtablissementBase, Nom) unique
  uint32_t Effectif = 0;
  bool Traite = false;
  UString ANFF;
  uint32_t NumeroEtablissementBase = 0;
  uint32_t NumeroContrat = 0;
};
TS_DECRIRE_RECORD(TypeGroupeGEP,
                  (Ident, Nom, Effectif, Traite, ANFF, NumeroEtablissementBase, NumeroContrat))

class TXiGroupeGEP_Base : public TXiSco<TypeGroupeGEP> {
 public:
  TS_CLASSE(TXiGroupeGEP_Base, TXiSco<TypeGroupeGEP>)
  // The references' targets (none: not checked).
  TXiGroupeGEP_Base(TXiClientServeur_* AContrats, TXiClientServeur_* AEtablissementsBase);
  void DeclarerReferencements() override;

  TIndexComparaison_* IndexEtablissementNom() const { return FIndexEtablissementNom; }
  TIndexComparaison_* IndexContrat() const { return FIndexContrat; }

 protected:
  ~TXiGroupeGEP_Base() override = default;

 private:
  TXiClientServeur_* FContrats;
  TXiClientServeur_* FEtablissementsBase;
  TIndexComparaison_* FIndexEtablissementNom;
  TIndexComparaison_* FIndexContrat;
};

class TXiGroupeGEP : public TXiGroupeGEP_Base {
 public:
  TS_CLASSE(TXiGroupeGEP, TXiGroupeGEP_Base)
  // AContratParDefaut and AEtablissementPrincipal give a new row its
  // contract and establishment, read at each creation (none: 0).
  TXiGroupeGEP(TXiClientServeur_* AContrats, TXiClientServeur_* AEtablissementsBase,
               std::function<uint32_t()> AContratParDefaut = {},
               std::function<uint32_t()> AEtablissementPrincipal = {});

  void ValeursParDefaut(TypeGroupeGEP& AEnregistrement) override;

  // 0 when none.
  uint32_t GetNumeroParNom(uint32_t AEtablissement, UStringView ANom);
  // By name.
  TCardinalDynArray ListerParEtablissementBase(uint32_t AEtablissement);
  TCardinalDynArray ListerParContrat(uint32_t AContrat);

 protected:
  ~TXiGroupeGEP() override = default;

 private:
  std::function<uint32_t()> FContratParDefaut;
  std::function<uint32_t()> FEtablissementPrincipal;
};

}  // namespace tessaron
