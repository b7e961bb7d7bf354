/*
 * Builds the list of table declarations on first use and looks tables up in it by name. Later
 * calls share the same constant list.
 */
#include "school/base/FormesStockeesSco.h"

#include "school/base/FormeStockee.h"

namespace tessaron {

const TListeDeclarationsTables& DeclarationsTablesSco() {
  static const TListeDeclarationsTables LListe = [] {
    TListeDeclarationsTables l;
    // The order of these calls fixes the order of the list.
    AjouterDeclarationsClassesCours(l);
    AjouterDeclarationsMatieresProfesseurs(l);
    AjouterDeclarationsNiveauxAlternances(l);
    AjouterDeclarationsEtablissementsGroupes(l);
    AjouterDeclarationsRelations(l);
    AjouterDeclarationsRelationsElevesSalles(l);
    AjouterDeclarationsAbsencesAuthentification(l);
    AjouterDeclarationsElevesEntetes(l);
    AjouterDeclarationsEntreprisesInternet(l);
    return l;
  }();
  return LListe;
}

const TDeclarationTableStockee* DeclarationTableSco(const UString& ANom) {
  // Linear search with an exact name comparison; the first match wins.
  for (const TDeclarationTableStockee* d : DeclarationsTablesSco())
    if (d->Nom == ANom) return d;
  return nullptr;
}

}  // namespace tessaron
