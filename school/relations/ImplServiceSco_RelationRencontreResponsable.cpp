// The service of the responsibles invited to a parent-teacher meeting:
// creation with no test of its own, the responsible's setter (0 accepted),
// deletion and the array deletion (no success counted).
#include "school/base/BaseXiSco.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/life/ServiceSco_RelationRencontreResponsable.h"
#include "school/model/life/TableSco_RelationRencontreResponsable.h"
#include "school/model/life/TableSco_Rencontre.h"
#include "school/model/people/TableSco_Responsable.h"

namespace tessaron {

namespace relation_rencontre_responsable {

// Describes a service wholly as data, with no method body written by hand: each operation names
// its method, its kind and its options, and applies to the rows of Relations. The two other tables
// are there for the links, as the places where the meeting and responsible numbers given by a
// caller are looked up.
constexpr auto& Relations = TableSco<&TBaseXiSco::XiRelationRencontreResponsable>;
constexpr auto& Rencontres = TableSco<&TBaseXiSco::XiRencontre>;
constexpr auto& Responsables = TableSco<&TBaseXiSco::XiResponsable>;

}  // namespace relation_rencontre_responsable

const TDeclarationService& DeclarationServiceRelationRencontreResponsable() {
  using enum TypeOperationDeclaree;
  using enum TypeControleLien;
  using namespace relation_rencontre_responsable;
  // Methods, parameters and the modified field are matched by text, so a rename in the interface
  // or the record must be repeated here. ModifierResponsable accepts 0 or an existing responsible,
  // whereas Creer keeps the default link control for both its numbers. No operation modifies the
  // meeting, so moving an invitation means deleting it and creating another.
  static const TDeclarationService d{
      .Nom = u"TServiceRelationRencontreResponsable",
      .Interface = IServiceRelationRencontreResponsable::IID,
      .Table = &Relations,
      .Operations = {{.Methode = u"Creer", .Genre = Creation},
                     {.Methode = u"ModifierResponsable",
                      .Genre = Modification,
                      .Champ = u"NumeroResponsable",
                      .ControlerParDefaut = false},
                     {.Methode = u"Supprimer", .Genre = Suppression, .ControlerParDefaut = false},
                     {.Methode = u"SupprimerTableau",
                      .Genre = Suppression,
                      .Tableau = true,
                      .SansSucces = true,
                      .ControlerParDefaut = false}},
      .Liens = {{u"Creer", u"ANumeroRencontre", &Rencontres},
                {u"Creer", u"ANumeroResponsable", &Responsables},
                {u"ModifierResponsable", u"ANumeroResponsable", &Responsables, ZeroOuExistant}},
  };
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceRelationRencontreResponsable);

}  // namespace tessaron
