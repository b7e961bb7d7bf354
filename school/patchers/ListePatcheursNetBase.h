// The patcher list of a stored base: repair routines, each bound to a set of
// products, a half-open version window and options, run in list order at the
// end of each reading of the base from its file (TNetBase::ExecuterPatchs
// runs the list that the base's personalisation gives). A kind of base
// derives its list, declares its routines as methods without arguments and
// registers them in RemplirListe. The routines report through AjouterErreur
// and AjouterBilan; Executer hands the report back under a line of hyphens.
//
// One list lives for one reading, on the thread that reads the base.
#pragma once

#include <cstdint>
#include <memory>
#include <type_traits>
#include <vector>

#include "database/InterfacesNetBase.h"
#include "foundation/serialisation/Resultat.h"
#include "foundation/serialisation/TypeProduitCorvalis.h"
#include "foundation/serialisation/TypeVersion.h"
#include "school/patchers/RapportPatcheur.h"

namespace tessaron {

class TBaseXi;

enum TypeOptionApplicationPatch : uint8_t { OAP_SurConversionBase, OAP_DebugSeulement };
TS_DECRIRE_ENUM(TypeOptionApplicationPatch, OAP_SurConversionBase, OAP_DebugSeulement)
using TypeOptionsApplicationPatch =
    TEnsemble<TypeOptionApplicationPatch, OAP_SurConversionBase, OAP_DebugSeulement>;

class TListePatcheursNetBase;

// A routine of the list: a method without arguments of the list's class
// (registered through a cast to the base class; it is called on the list
// that registered it).
using TypeProcedurePatch = void (TListePatcheursNetBase::*)();

struct TypePatcheur {
  TypeProduitsCorvalis Produits;
  // An empty version is an absent bound.
  TypeVersion VersionMin;
  TypeVersion VersionMax;
  TypeOptionsApplicationPatch Options;
  TypeProcedurePatch FctPatch = nullptr;
};

// The running rule of one entry: whether it runs for a base of AProduit and
// AVersion (AConversion: the base is being converted; ADebug: the process's
// debug option). Product values above 15 run nothing.
bool DoitExecuterPatcheur(const TypePatcheur& APatcheur, uint8_t AProduit,
                          const TypeVersion& AVersion, bool AConversion, bool ADebug);

class TListePatcheursNetBase : public TObjetInterfacable, public virtual IListePatcheursNetBase {
 public:
  TS_CLASSE(TListePatcheursNetBase, TObjetInterfacable)
  TS_INTERFACES(IListePatcheursNetBase)
  // ABase is not owned. SetBase and RemplirListe run once the object is
  // built (AfterConstruction), so that a derived list's overrides answer.
  TListePatcheursNetBase(TBaseXi* ABase, TypeProduitCorvalis AProduit, TypeVersion AVersion);
  void AfterConstruction() override;

  // Runs the entries that the running rule selects, in list order, each
  // with its counters at 0. Catches nothing: a routine's exception leaves at
  // once. AErreur: nil when no routine wrote a line, else 36 hyphens over
  // the report root.
  void Executer(TNetBase* ABase, bool AConversion, IPtr<IErreur>& AErreur) override;

  const std::vector<TypePatcheur>& Patcheurs() const { return FPatcheurs; }
  const TypeVersion& Version() const { return FVersion; }
  uint8_t Produit() const { return FProduit; }
  TBaseXi* Base() const { return FBase; }
  TRapportPatcheur& Rapport() { return *FRapport; }

  // --- For the routines.
  // Appends AErreur under the report root, created with the list's class
  // name on the first line.
  void AjouterErreur(const IPtr<IErreur>& AErreur);
  // "%s - (%d corrigées, %d non corrigées)" when either counter is above 0.
  void AjouterBilan(const UString& ATitre);
  // The report root; verification rules create it themselves when nil.
  IPtr<IErreur>& Erreurs() { return FErreurs; }
  uint32_t NbCorriges = 0;
  uint32_t NbNonCorriges = 0;

 protected:
  virtual void SetBase(TBaseXi* ABase) { FBase = ABase; }
  virtual void RemplirListe() = 0;

  // --- Registration (RemplirListe).
  void Ajouter(TypeProduitsCorvalis AProduits, TypeVersion AVersionMin, TypeVersion AVersionMax,
               TypeOptionsApplicationPatch AOptions, TypeProcedurePatch AFct);
  // No version window.
  void Ajouter(TypeProduitsCorvalis AProduits, TypeOptionsApplicationPatch AOptions,
               TypeProcedurePatch AFct) {
    Ajouter(AProduits, {}, {}, AOptions, AFct);
  }
  // An upper bound only.
  void AjouterAvant(TypeProduitsCorvalis AProduits, TypeVersion AVersionMax,
                    TypeOptionsApplicationPatch AOptions, TypeProcedurePatch AFct) {
    Ajouter(AProduits, {}, std::move(AVersionMax), AOptions, AFct);
  }
  // Both bounds.
  void AjouterEntre(TypeProduitsCorvalis AProduits, TypeVersion AVersionMin,
                    TypeVersion AVersionMax, TypeOptionsApplicationPatch AOptions,
                    TypeProcedurePatch AFct) {
    Ajouter(AProduits, std::move(AVersionMin), std::move(AVersionMax), AOptions, AFct);
  }

  // Remaps the product before the list is filled (constructor of a kind).
  void SetProduit(uint8_t AProduit) { FProduit = AProduit; }

 private:
  TBaseXi* FBase = nullptr;
  std::vector<TypePatcheur> FPatcheurs;
  TypeVersion FVersion;
  uint8_t FProduit;
  IPtr<IErreur> FErreurs;
  std::unique_ptr<TRapportPatcheur> FRapport;
};

// The registration of a routine of a derived list.
template <class L>
TypeProcedurePatch ProcedurePatch(void (L::*AFct)()) {
  static_assert(std::is_base_of_v<TListePatcheursNetBase, L>);
  return static_cast<TypeProcedurePatch>(AFct);
}

}  // namespace tessaron
