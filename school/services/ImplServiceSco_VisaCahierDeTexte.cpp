// The visas of workbook entries (IServiceVisaCahierDeTexte): the copy of a
// whole visa and the deletions the workbook needs; plain record keeping.
// Called in process. Main thread only.
#include "school/base/BaseXiSco.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/grading/ServiceSco_VisaCahierDeTexte.h"
#include "school/model/grading/TablesScoCahierDeTexte.h"

namespace tessaron {

namespace service_visa_cahier_de_texte {

TXiClientServeur_* Visas(TBaseXiSco* b) {
  return b->XiVisaCahierDeTexte();
}

}  // namespace service_visa_cahier_de_texte

const TDeclarationService& DeclarationServiceVisaCahierDeTexte() {
  using enum TypeOperationDeclaree;
  using namespace service_visa_cahier_de_texte;
  static const TDeclarationService d{
      .Nom = u"TServiceVisaCahierDeTexte",
      .Interface = IServiceVisaCahierDeTexte::IID,
      .Table = &Visas,
      .Operations = {{.Methode = u"CreerSurModele", .Genre = CreationSurModele},
                     {.Methode = u"Supprimer", .Genre = Suppression},
                     {.Methode = u"SupprimerTableau", .Genre = Suppression, .Tableau = true}},
      .Locale = true,
  };
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceVisaCahierDeTexte);

}  // namespace tessaron
