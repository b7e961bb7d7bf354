// The declaration shared by the links of items and sub-items to levels and
// of those links to teachers and staff: Creer from the linked numbers,
// CreerTableau (one Creer per element of its array, a partial creation
// result naming the failed elements on their own table), Supprimer of a
// deletable row and SupprimerTableau; no check beyond the table's, no
// cascade.
#pragma once

#include <utility>
#include <vector>

#include "school/frame/ServiceDeclare.h"

namespace tessaron {

// A number parameter of Creer and CreerTableau and the table it designates.
struct TLienNiveauDeclare {
  UString Parametre;
  TXiClientServeur_* (*Table)(TBaseXiSco* ABase);
};

// ATableau: CreerTableau's array and the field its elements fill.
inline TDeclarationService DeclarationLienNiveau(UString ANom, const TGUID& AInterface,
                                                 TXiClientServeur_* (*ATable)(TBaseXiSco*),
                                                 std::pair<UString, UString> ATableau,
                                                 const std::vector<TLienNiveauDeclare>& ALiens) {
  using enum TypeOperationDeclaree;
  TDeclarationService d{
      .Nom = std::move(ANom),
      .Interface = AInterface,
      .Table = ATable,
      .Operations = {{.Methode = u"Creer", .Genre = Creation},
                     {.Methode = u"CreerTableau",
                      .Genre = Creation,
                      .ChampsDesParametres = {ATableau},
                      .Tableau = true},
                     {.Methode = u"Supprimer", .Genre = Suppression},
                     {.Methode = u"SupprimerTableau", .Genre = Suppression, .Tableau = true}},
  };
  // The array's elements are CreerTableau's, the number they stand for
  // Creer's; the others both. The failed elements CreerTableau lists are
  // the array's: its result names them on their table, so that a remote
  // caller reads them by their Idents.
  const UString LParElement = u"A" + ATableau.second;
  const UString LElements = ATableau.first + u".Elements";
  for (const TLienNiveauDeclare& l : ALiens) {
    if (!l.Parametre.ends_with(u".Elements")) d.Liens.push_back({u"Creer", l.Parametre, l.Table});
    if (l.Parametre != LParElement) d.Liens.push_back({u"CreerTableau", l.Parametre, l.Table});
    if (l.Parametre == LElements) d.Operations[1].TableResultat = l.Table;
  }
  return d;
}

}  // namespace tessaron
