// The sanction natures (IServiceNatureSanction): every kind accepted, the
// templates kept through a change of kind; deleting a nature deletes its
// sanctions first. Main thread only.
#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "database/ServiceBaseXi.h"
#include "school/base/BaseXiSco.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/life/ServiceSco_NatureSanction.h"
#include "school/interfaces/life/ServiceSco_Sanction.h"
#include "school/life/ModelesMessagesNature.h"
#include "school/model/life/TablesScoPunitions.h"

namespace tessaron {

namespace service_nature_sanction {

// Describes the sanction natures' service almost wholly by declaration, with a single hook of its
// own. A change of kind is a plain write of the field GenreSanction, which is why nothing else in
// the nature moves with it. Both deletions run SupprimerSanctions first, and the message template
// operations are appended from a shared list.
constexpr auto& Natures = TableSco<&TBaseXiSco::XiNatureSanction>;

// Hands the sanctions to their own service instead of removing them from the table directly. A
// nature without sanctions returns early, and that service is then not asked for.
void SupprimerSanctions(TAppelDeclare& a) {
  std::vector<uint32_t> L = a.Base->XiSanction()->ListerParNature(a.Numero);
  if (L.empty()) return;
  // Gives the array deletion a fixed, ascending order of numbers.
  std::sort(L.begin(), L.end());
  ServiceRequis<IServiceSanction>(a.Base)->SupprimerTableau(L, OOT_AnnulerSiErreur);
}

}  // namespace service_nature_sanction

const TDeclarationService& DeclarationServiceNatureSanction() {
  using enum TypeOperationDeclaree;
  using namespace service_nature_sanction;
  // The lambda runs once, on the first call; it is needed because the shared entries are added to
  // r before it becomes the const description.
  static const TDeclarationService d = [] {
    TDeclarationService r{
        .Nom = u"TServiceNatureSanction",
        .Interface = IServiceNatureSanction::IID,
        .Table = &Natures,
        .Operations =
            {{.Methode = u"CreerSurModele", .Genre = CreationSurModele},
             {.Methode = u"Creer",
              .Genre = Creation,
              .ChampsDesParametres = {{u"AGenre", u"GenreSanction"}}},
             {.Methode = u"ModifierSurModele", .Genre = ModificationSurModele},
             {.Methode = u"ModifierLibelle", .Genre = Modification},
             {.Methode = u"ModifierGenre", .Genre = Modification, .Champ = u"GenreSanction"},
             {.Methode = u"Supprimer", .Genre = Suppression, .Avant = &SupprimerSanctions},
             {.Methode = u"SupprimerTableau",
              .Genre = Suppression,
              .Tableau = true,
              .Avant = &SupprimerSanctions}},
        .Liens = {{.Methode = u"CreerSurModele",
                   .Parametre = u"ANatureSanction",
                   .Table = &Natures,
                   .Enregistrement = true},
                  {.Methode = u"ModifierSurModele",
                   .Parametre = u"ANatureSanction",
                   .Table = &Natures,
                   .Enregistrement = true}},
    };
    // The template setters, as every nature's service has them.
    for (TOperationDeclaree& o : OperationsModelesMessages()) r.Operations.push_back(std::move(o));
    // The links go with the operations appended just above; a template setter added without its
    // link would lose the check declared for its parameter.
    for (TLienDeclare& l : LiensModelesMessages()) r.Liens.push_back(std::move(l));
    return r;
  }();
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceNatureSanction);

}  // namespace tessaron
