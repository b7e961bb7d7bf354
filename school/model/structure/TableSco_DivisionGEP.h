// The divisions of the national staging data (the national classes, whole
// or in parts), one row per name and part flag in each establishment of
// the base. A new division takes the principal establishment and the
// default contract, so that it is valid as created.
#pragma once

#include <cstdint>
#include <functional>

#include "foundation/noyau/Listes.h"
#include "school/model/core/TableSco.h"

namespace tessaron {

struct TypeDivisionGEP {
  uint32_t Ident = 0;
  UString Nom;  // (NumeroEtablissementBase, Partie, Nom) unique
  uint32_t Effectif = 0;
  bool Partie = false;
  uint32_t NumeroProfPrincipal = 0;
  bool Traite = false;
  UString ANFF;
  uint32_t NumeroEtablissementBase = 0;
  uint32_t NumeroContrat = 0;
};
TS_DECRIRE_RECORD(TypeDivisionGEP, (Ident, Nom, Effectif, Partie, NumeroProfPrincipal, Traite, ANFF,
                                    NumeroEtablissementBase, NumeroContrat))

class TXiDivisionGEP_Base : public TXiSco<TypeDivisionGEP> {
 public:
  TS_CLASSE(TXiDivisionGEP_Base, TXiSco<TypeDivisionGEP>)
  // The references' targets (none: not checked).
  TXiDivisionGEP_Base(TXiClientServeur_* AContrats, TXiClientServeur_* AEtablissementsBase,
                      TXiClientServeur_* AProfesseursGEP);
  void DeclarerReferencements() override;

  TIndexComparaison_* IndexEtablissementPartieNom() const { return FIndexEtablissementPartieNom; }
  TIndexComparaison_* IndexPartieNom() const { return FIndexPartieNom; }
  TIndexComparaison_* IndexContrat() const { return FIndexContrat; }
  TIndexComparaison_* IndexProfPrincipal() const { return FIndexProfPrincipal; }

 protected:
  ~TXiDivisionGEP_Base() override = default;

 private:
  TXiClientServeur_* FContrats;
  TXiClientServeur_* FEtablissementsBase;
  TXiClientServeur_* FProfesseursGEP;
  TIndexComparaison_* FIndexEtablissementPartieNom;
  TIndexComparaison_* FIndexPartieNom;
  TIndexComparaison_* FIndexContrat;
  TIndexComparaison_* FIndexProfPrincipal;
};

class TXiDivisionGEP : public TXiDivisionGEP_Base {
 public:
  TS_CLASSE(TXiDivisionGEP, TXiDivisionGEP_Base)
  // AContratParDefaut and AEtablissementPrincipal give a new row its
  // contract and establishment, read at each creation (none: 0).
  TXiDivisionGEP(TXiClientServeur_* AContrats, TXiClientServeur_* AEtablissementsBase,
                 TXiClientServeur_* AProfesseursGEP,
                 std::function<uint32_t()> AContratParDefaut = {},
                 std::function<uint32_t()> AEtablissementPrincipal = {});

  void ValeursParDefaut(TypeDivisionGEP& AEnregistrement) override;

  // 0 when none.
  uint32_t GetNumeroParNom(uint32_t AEtablissement, bool APartie, UStringView ANom);
  // The division of that name and part flag in any establishment, the
  // lowest article number among equal ones; 0 when none.
  uint32_t ChercherParNom(UStringView ANom, bool APartie);
  TCardinalDynArray ListerParEtablissementBase(uint32_t AEtablissement);
  TCardinalDynArray ListerParContrat(uint32_t AContrat);
  TCardinalDynArray ListerParProfPrincipal(uint32_t AProfesseurGEP);

 protected:
  ~TXiDivisionGEP() override = default;

 private:
  std::function<uint32_t()> FContratParDefaut;
  std::function<uint32_t()> FEtablissementPrincipal;
};

}  // namespace tessaron
