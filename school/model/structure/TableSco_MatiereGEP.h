// The national subjects of the staging data: one row per code and per
// registration number in each establishment of the base. A new row takes
// the principal establishment.
#pragma once

#include <cstdint>
#include <functional>

#include "foundation/noyau/Listes.h"
#include "school/model/core/TableSco.h"

namespace tessaron {

struct TypeMatiereGEP {
  uint32_t Ident = 0;
  UString Matricule;  // (NumeroEtablissementBase, Matricule) unique
  UString Code;       // (NumeroEtablissementBase, Code) unique
  UString Libelle;
  UString LibelleLong;
  bool ETP = false;
  bool Traite = false;
  uint32_t NumeroEtablissementBase = 0;
};
TS_DECRIRE_RECORD(TypeMatiereGEP, (Ident, Matricule, Code, Libelle, LibelleLong, ETP, Traite,
                                   NumeroEtablissementBase))

class TXiMatiereGEP_Base : public TXiSco<TypeMatiereGEP> {
 public:
  TS_CLASSE(TXiMatiereGEP_Base, TXiSco<TypeMatiereGEP>)
  // AEtablissementsBase: the establishments of the base (none: not checked).
  explicit TXiMatiereGEP_Base(TXiClientServeur_* AEtablissementsBase);
  void DeclarerReferencements() override;

  TIndexComparaison_* IndexEtablissementCode() const { return FIndexEtablissementCode; }
  TIndexComparaison_* IndexEtablissementMatricule() const { return FIndexEtablissementMatricule; }
  TIndexComparaison_* IndexLibelleLong() const { return FIndexLibelleLong; }
  TIndexComparaison_* IndexLibelle() const { return FIndexLibelle; }

 protected:
  ~TXiMatiereGEP_Base() override = default;

 private:
  TXiClientServeur_* FEtablissementsBase;
  TIndexComparaison_* FIndexEtablissementCode;
  TIndexComparaison_* FIndexEtablissementMatricule;
  TIndexComparaison_* FIndexLibelleLong;
  TIndexComparaison_* FIndexLibelle;
};

class TXiMatiereGEP : public TXiMatiereGEP_Base {
 public:
  TS_CLASSE(TXiMatiereGEP, TXiMatiereGEP_Base)
  // AEtablissementPrincipal gives a new row its establishment, read at each
  // creation (none: 0).
  explicit TXiMatiereGEP(TXiClientServeur_* AEtablissementsBase,
                         std::function<uint32_t()> AEtablissementPrincipal = {});

  void ValeursParDefaut(TypeMatiereGEP& AEnregistrement) override;

  // 0 when none.
  uint32_t GetNumeroParCode(uint32_t AEtablissement, UStringView ACode);
  uint32_t GetNumeroParMatricule(uint32_t AEtablissement, UStringView AMatricule);
  // By registration number.
  TCardinalDynArray ListerParEtablissementBase(uint32_t AEtablissement);
  // The empty text when the row is absent.
  UString GetCode(uint32_t ANumero) const;
  // Libelle; LibelleLong when Libelle is empty and AVersLibelleLong asks.
  UString GetLibelle(uint32_t ANumero, bool AVersLibelleLong) const;

 protected:
  ~TXiMatiereGEP() override = default;

 private:
  std::function<uint32_t()> FEtablissementPrincipal;
};

}  // namespace tessaron
