// The establishment documents attached to agenda events and news items
// (IServiceInternetRelationEvenementDocJointEtablissement,
// IServiceInternetRelationActualiteDocJointEtablissement): twin services
// over their own tables, a document once per owner, both existing. A
// deletion detaches the document and leaves it. Main thread only.
#include <cstdint>

#include "school/base/BaseXiSco.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/life/ServiceSco_InternetRelationActualiteDocJointEtablissement.h"
#include "school/interfaces/life/ServiceSco_InternetRelationEvenementDocJointEtablissement.h"
#include "school/model/life/TablesScoDossiersEleves.h"
#include "school/model/life/TablesScoInternet.h"

namespace tessaron {

namespace service_internet_documents {

// Shared by the twins: the documents come from one table whatever the owner is.
constexpr auto& Documents = TableSco<&TBaseXiSco::XiDocJointEtablissement>;

// Builds the declaration for either twin. ATable is the table of relations, AProprietaires the
// table of owners, and AProprietaire the name of the Creer parameter that holds the owner's
// number. The last two must go together, or the number would be looked up in the wrong table.
TDeclarationService DeclarationDocuments(const char16_t* ANom, const TGUID& AInterface,
                                         TXiClientServeur_* (*ATable)(TBaseXiSco*),
                                         TXiClientServeur_* (*AProprietaires)(TBaseXiSco*),
                                         const char16_t* AProprietaire) {
  using enum TypeOperationDeclaree;
  // Creer needs both ends to exist; 0 is not offered as it would be with ZeroOuExistant. The
  // deletions carry no hook, so they take the relation and leave the document itself. No operation
  // turns ControlerParDefaut off.
  return {
      .Nom = ANom,
      .Interface = AInterface,
      .Table = ATable,
      .Operations = {{.Methode = u"CreerSurModele", .Genre = CreationSurModele},
                     {.Methode = u"Creer", .Genre = Creation},
                     {.Methode = u"Modifier", .Genre = ModificationSurModele},
                     {.Methode = u"Supprimer", .Genre = Suppression},
                     {.Methode = u"SupprimerTableau", .Genre = Suppression, .Tableau = true}},
      .Liens = {{u"Creer", u"ANumeroDocJointEtablissement", &Documents, TypeControleLien::Existant},
                {u"Creer", AProprietaire, AProprietaires, TypeControleLien::Existant}},
  };
}

}  // namespace service_internet_documents

const TDeclarationService& DeclarationServiceInternetRelationEvenementDocJointEtablissement() {
  using namespace service_internet_documents;
  // The builder runs once, on the first call, and its returned value becomes the static object
  // directly.
  static const TDeclarationService d = DeclarationDocuments(
      u"TServiceInternetRelationEvenementDocJointEtablissement",
      IServiceInternetRelationEvenementDocJointEtablissement::IID,
      &TableSco<&TBaseXiSco::XiInternetRelationEvenementDocJointEtablissement>,
      &TableSco<&TBaseXiSco::XiInternetEvenement>, u"ANumeroInternetEvenement");
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceInternetRelationEvenementDocJointEtablissement);

const TDeclarationService& DeclarationServiceInternetRelationActualiteDocJointEtablissement() {
  using namespace service_internet_documents;
  // The owner here is a news item: its table is XiInternetInfosDiverses, while the parameter calls
  // it ANumeroInternetActualite. The string has to follow the parameter's name, not the table's.
  static const TDeclarationService d = DeclarationDocuments(
      u"TServiceInternetRelationActualiteDocJointEtablissement",
      IServiceInternetRelationActualiteDocJointEtablissement::IID,
      &TableSco<&TBaseXiSco::XiInternetRelationActualiteDocJointEtablissement>,
      &TableSco<&TBaseXiSco::XiInternetInfosDiverses>, u"ANumeroInternetActualite");
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceInternetRelationActualiteDocJointEtablissement);

}  // namespace tessaron
