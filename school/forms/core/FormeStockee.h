// A stored table declared as data: its stored name, its memory table class,
// its since-version per product, its forms by file version, its initial-record
// creator, its converters and its post-read actions. InstancierTable is the
// instanciator of every declared table: it chooses the form of the file base's
// version and product and declares the table to the file base.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "database/NetBase.h"
#include "foundation/serialisation/TypeProduitCorvalis.h"
#include "foundation/serialisation/TypeVersion.h"

namespace tessaron {

class TDictionnaireConvertisseurs;
struct IGestionnaireArticlesInitiaux;

// One row of a table's cascade of forms: a file whose version is below Seuil
// takes Forme (none: the table is not stored in such files). Produits limits
// the row to some products (bit n = product n; 0: every product).
struct TFormeSelonVersion {
  TypeVersion Seuil;
  TNetBase::TConstructeurNetXi Forme = nullptr;
  uint8_t Produits = 0;
};

struct TDeclarationTableStockee {
  // Upper-case table name, kept by the older forms.
  UString Nom;
  // The memory table's class; none for an obsolete stored table.
  const TClasse* ClasseTable = nullptr;
  TNetBase::TConstructeurNetXi FormeCourante = nullptr;
  // By ascending threshold: the first row whose threshold is above the
  // version (and whose products hold the product) wins, else the current form.
  std::vector<TFormeSelonVersion> FormesAnciennes;
  // Since-version for the products 1 to 4; the empty version: every version.
  std::array<TypeVersion, 4> Depuis;
  // What a product outside 1..4 counts as: the last branch by default.
  TypeProduitCorvalis ProduitHorsListe = PCV_QT;
  // The initial-record creator (registered whatever form was chosen).
  std::function<IPtr<IGestionnaireArticlesInitiaux>(TBaseXi* ABaseXi)> Createur;
  // A creator that needs the stored base itself (its file's name); taken in
  // place of Createur when set.
  std::function<IPtr<IGestionnaireArticlesInitiaux>(TNetBase& ABase)> CreateurSurBase;
  // Registers the table's converters; called only while the base holds a
  // converter dictionary (a converting read).
  std::function<void(TNetBase& ABase, TDictionnaireConvertisseurs& ADictionnaire)> Convertisseurs;
  // Adds post-read actions to the form chosen (never called without one).
  std::function<void(TNetXi& AForme)> ActionsPostLecture;
};

// Declarations of stored tables, as a group of them adds its own.
using TListeDeclarationsTables = std::vector<const TDeclarationTableStockee*>;

// The since-versions of the products 1 to 4 (the empty version: every version).
std::array<TypeVersion, 4> DepuisProduits(TypeVersion ANebrix, TypeVersion AKiv,
                                          TypeVersion AMalvero, TypeVersion AQt = TypeVersion());
// A declaration holding its name, memory table class (none for an obsolete
// table), current form and since-versions; the caller fills the rest.
TDeclarationTableStockee DeclarerTable(const char16_t* ANom, const TClasse* AClasseTable,
                                       TNetBase::TConstructeurNetXi AFormeCourante,
                                       std::array<TypeVersion, 4> ADepuis = {});

// The product as the declaration counts it: 1..4, else ProduitHorsListe.
TypeProduitCorvalis ProduitDeDeclaration(const TDeclarationTableStockee& ADeclaration,
                                         TypeProduitCorvalis AProduit);
const TypeVersion& VersionDepuis(const TDeclarationTableStockee& ADeclaration,
                                 TypeProduitCorvalis AProduit);
// The form for a file of that version and product (none: not stored).
TNetBase::TConstructeurNetXi ChoisirForme(const TDeclarationTableStockee& ADeclaration,
                                          const TypeVersion& AVersion,
                                          TypeProduitCorvalis AProduit);

// Declares the table to ABase (TNetBase::CreerNetXi, whose placeholder
// persistence takes the table when no form is chosen or the version is older
// than the since-version), adds the post-read actions to the form, registers
// the converters when the dictionary exists and the creator in the memory
// base. Returns the form, or none.
TNetXi* InstancierTable(TNetBase& ABase, const TDeclarationTableStockee& ADeclaration);

// The instanciator of the table that ADeclaration declares (a function
// returning the table's declaration, built once).
template <const TDeclarationTableStockee& (*ADeclaration)()>
struct TInstanciateurDeclare {
  static TNetXi* Instancier(TNetBase& ABase) { return InstancierTable(ABase, ADeclaration()); }
};

}  // namespace tessaron
