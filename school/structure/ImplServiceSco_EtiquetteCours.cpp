// The course labels service of a base (IServiceEtiquetteCours), called by
// the clients, by the initial-record creator of the labels table (the
// predefined labels, their reason corrected) and by the base's patchers.
// The reason, wording and code setters refuse what the table refuses to
// modify; the whole-record ModifierSurModele checks existence alone; the
// predefined labels are refused deletion. After a change of a label that
// a course carries, the timetable-change marker is set, so that clients
// redraw. A deletion first deletes the label's course-label rows. Rights
// are checked at dispatch. Main thread only.
#include <cstdint>
#include <vector>

#include "database/ServiceBaseXi.h"
#include "school/base/BaseXiSco.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/timetable/ServiceSco_EtiquetteCours.h"
#include "school/interfaces/timetable/ServiceSco_RelationCoursEtiquette.h"
#include "school/model/timetable/TableSco_EtiquetteCours.h"
#include "school/model/timetable/TableSco_RelationCoursEtiquette.h"
#include "service/base/NotificationChgtKIV.h"

namespace tessaron {

namespace service_etiquette_cours {

// The marker set when a course carries the label.
void MarquerSiPortee(TAppelDeclare& a) {
  if (a.Base->XiRelationCoursEtiquette()->ListerEtiquetagesDEtiquette(a.Numero).empty()) return;
  if (IPtr<INotificationChgtKIV> n = GetNotificationChgtKIV()) n->MarquerChangement(0);
}

void ModifierLibelle(TAppelDeclare& a) {
  TXiEtiquetteCours* t = a.Base->XiEtiquetteCours();
  TypeEtiquetteCours r;
  t->LireExistant(a.Numero, r);
  r.Libelles[Parametre<TypeGenreRessource>(a, u"AGenreRessource")] =
      Parametre<UString>(a, u"ALibelle");
  t->Modifier(a.Numero, r);
  MarquerSiPortee(a);
}

void SupprimerEtiquetages(TAppelDeclare& a) {
  const std::vector<uint32_t> l =
      a.Base->XiRelationCoursEtiquette()->ListerEtiquetagesDEtiquette(a.Numero);
  if (!l.empty())
    ServiceRequis<IServiceRelationCoursEtiquette>(a.Base)->SupprimerTableau(l, OOT_AnnulerSiErreur);
}

constexpr auto& Etiquettes = TableSco<&TBaseXiSco::XiEtiquetteCours>;

}  // namespace service_etiquette_cours

const TDeclarationService& DeclarationServiceEtiquetteCours() {
  using enum TypeOperationDeclaree;
  using namespace service_etiquette_cours;
  static const TDeclarationService d{
      .Nom = u"TServiceEtiquetteCours",
      .Interface = IServiceEtiquetteCours::IID,
      .Table = &Etiquettes,
      .Operations =
          {{.Methode = u"CreerSurModele", .Genre = CreationSurModele},
           {.Methode = u"Creer", .Genre = Creation},
           {.Methode = u"ModifierSurModele",
            .Genre = ModificationSurModele,
            .ControlerParDefaut = false,
            .Apres = &MarquerSiPortee},
           {.Methode = u"ModifierRaison", .Genre = Modification, .Apres = &MarquerSiPortee},
           {.Methode = u"ModifierLibelle", .Genre = Modification, .Remplacer = &ModifierLibelle},
           {.Methode = u"ModifierCode", .Genre = Modification, .Apres = &MarquerSiPortee},
           {.Methode = u"Supprimer", .Genre = Suppression, .Avant = &SupprimerEtiquetages}},
  };
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceEtiquetteCours);

}  // namespace tessaron
