/*
 * Turns the declaration of a stored table into a table of a file base, with the stored form that
 * suits the base's product and version. InstancierTable leads: it gets the version numbers from
 * VersionDepuis and the form from ChoisirForme, creates the table, then attaches what the
 * declaration adds. Both helpers go through ProduitDeDeclaration, so they agree on the product
 * even when the base's own is outside the list.
 */
#include "school/forms/core/FormeStockee.h"

#include "database/BaseXi.h"
#include "database/DictionnaireConvertisseurs.h"
#include "database/NetXi.h"
#include "database/XiCS.h"

namespace tessaron {

TypeProduitCorvalis ProduitDeDeclaration(const TDeclarationTableStockee& ADeclaration,
                                         TypeProduitCorvalis AProduit) {
  // Outside the range, the declaration's own substitute is used, then PCV_QT, so the result is
  // always a valid product.
  if (AProduit >= PCV_NEBRIX && AProduit <= PCV_QT) return AProduit;
  const TypeProduitCorvalis p = ADeclaration.ProduitHorsListe;
  return p >= PCV_NEBRIX && p <= PCV_QT ? p : PCV_QT;
}

std::array<TypeVersion, 4> DepuisProduits(TypeVersion ANebrix, TypeVersion AKiv,
                                          TypeVersion AMalvero, TypeVersion AQt) {
  return {std::move(ANebrix), std::move(AKiv), std::move(AMalvero), std::move(AQt)};
}

TDeclarationTableStockee DeclarerTable(const char16_t* ANom, const TClasse* AClasseTable,
                                       TNetBase::TConstructeurNetXi AFormeCourante,
                                       std::array<TypeVersion, 4> ADepuis) {
  TDeclarationTableStockee d;
  d.Nom = ANom;
  d.ClasseTable = AClasseTable;
  d.FormeCourante = AFormeCourante;
  d.Depuis = std::move(ADepuis);
  return d;
}

const TypeVersion& VersionDepuis(const TDeclarationTableStockee& ADeclaration,
                                 TypeProduitCorvalis AProduit) {
  // The array starts at 0, so PCV_NEBRIX to PCV_QT must run from 1 to 4, in the order of
  // DepuisProduits.
  return ADeclaration.Depuis[ProduitDeDeclaration(ADeclaration, AProduit) - 1];
}

TNetBase::TConstructeurNetXi ChoisirForme(const TDeclarationTableStockee& ADeclaration,
                                          const TypeVersion& AVersion,
                                          TypeProduitCorvalis AProduit) {
  const int p = ProduitDeDeclaration(ADeclaration, AProduit);
  for (const TFormeSelonVersion& f : ADeclaration.FormesAnciennes) {
    if (f.Produits != 0 && ((f.Produits >> p) & 1) == 0) continue;
    // The first threshold above the version wins, so old forms must be listed by rising threshold.
    // With 10 then 20, version 15 takes the second form and version 20 the current one.
    if (AVersion < f.Seuil) return f.Forme;
  }
  return ADeclaration.FormeCourante;
}

TNetXi* InstancierTable(TNetBase& ABase, const TDeclarationTableStockee& ADeclaration) {
  const TypeProduitCorvalis LProduit = ABase.GetProduit();
  const TypeVersion& LDepuis = VersionDepuis(ADeclaration, LProduit);
  // An obsolete stored table has no memory table: no table's class derives
  // from the stored forms' class.
  const TClasse& LClasse =
      ADeclaration.ClasseTable ? *ADeclaration.ClasseTable : TNetXi::ClasseStatique();
  TNetXi* n = ABase.CreerNetXi(ChoisirForme(ADeclaration, ABase.GetVersion(), LProduit), LClasse,
                               static_cast<int32_t>(LDepuis.Numeros.size()), LDepuis.Numeros.data(),
                               ADeclaration.Nom);
  if (n && ADeclaration.ActionsPostLecture) ADeclaration.ActionsPostLecture(*n);
  if (ADeclaration.Convertisseurs && ABase.GetConvertisseurs())
    ADeclaration.Convertisseurs(ABase, *ABase.GetConvertisseurs());
  if (ADeclaration.ClasseTable && ABase.GetBaseXi()) {
    // CreateurSurBase takes precedence; Createur is used only without it.
    if (ADeclaration.CreateurSurBase)
      ABase.GetBaseXi()->DeclarerGestionnaireArticlesInitiaux(*ADeclaration.ClasseTable,
                                                              ADeclaration.CreateurSurBase(ABase));
    else if (ADeclaration.Createur)
      ABase.GetBaseXi()->DeclarerGestionnaireArticlesInitiaux(
          *ADeclaration.ClasseTable, ADeclaration.Createur(ABase.GetBaseXi()));
  }
  return n;
}

}  // namespace tessaron
