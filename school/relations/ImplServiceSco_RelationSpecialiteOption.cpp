// The service of the links between specialities and options: creation
// (the option comes first among the arguments and is checked first, the
// speciality first in the record) and deletion, which takes the
// establishments' rows of the pair first, all or none. No transaction of
// its own beyond the deletion's level: its writes belong to the caller's.
#include <vector>

#include "database/ServiceBaseXi.h"
#include "school/base/BaseXiSco.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/life/ServiceSco_RelationOptionEtablissement.h"
#include "school/interfaces/life/ServiceSco_RelationSpecialiteOption.h"
#include "school/model/life/TablesScoOrientation.h"

namespace tessaron {

namespace relation_specialite_option {

// The establishments offering the pair lose it first.
void SupprimerEtablissements(TAppelDeclare& a) {
  const std::vector<uint32_t> l =
      a.Base->XiRelationOptionEtablissement()->ListerParRelationSpecialiteOption(a.Numero);
  if (l.empty()) return;
  ServiceRequis<IServiceRelationOptionEtablissement>(a.Base)->SupprimerTableau(l,
                                                                               OOT_AnnulerSiErreur);
}

}  // namespace relation_specialite_option

const TDeclarationService& DeclarationServiceRelationSpecialiteOption() {
  using enum TypeOperationDeclaree;
  using enum TypeControleLien;
  auto Specialites = &TableSco<&TBaseXiSco::XiSpecialite>;
  auto Options = &TableSco<&TBaseXiSco::XiOption>;
  static const TDeclarationService d{
      .Nom = u"TServiceRelationSpecialiteOption",
      .Interface = IServiceRelationSpecialiteOption::IID,
      .Table = &TableSco<&TBaseXiSco::XiRelationSpecialiteOption>,
      .Operations = {{.Methode = u"Creer", .Genre = Creation},
                     {.Methode = u"Supprimer",
                      .Genre = Suppression,
                      .ControlerParDefaut = false,
                      .Avant = &relation_specialite_option::SupprimerEtablissements}},
      .Liens = {{u"Creer", u"ANumeroOption", Options, Existant},
                {u"Creer", u"ANumeroSpecialite", Specialites, Existant}},
  };
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceRelationSpecialiteOption);

}  // namespace tessaron
