// The pupils' ECTS credits (IServiceECTSEleve): creation, the number of
// credits set, deletion one by one or by array.
#include "school/base/BaseXiSco.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/grading/ServiceSco_ECTSEleve.h"
#include "school/model/grading/TablesScoDevoirsNotes.h"
#include "school/model/grading/TablesScoLivretScolaire.h"
#include "school/model/life/TableSco_Eleve.h"

namespace tessaron {

namespace service_ects_eleve {

// Passed by address in the declaration below: the first is the table the service writes, the other
// two are those that the parameters of Creer refer to.
constexpr auto& Credits = TableSco<&TBaseXiSco::XiECTSEleve>;
constexpr auto& Eleves = TableSco<&TBaseXiSco::XiEleve>;
constexpr auto& RelationsPeriodes = TableSco<&TBaseXiSco::XiRelationPeriodeNotationService>;

}  // namespace service_ects_eleve

const TDeclarationService& DeclarationServiceECTSEleve() {
  using enum TypeOperationDeclaree;
  using namespace service_ects_eleve;
  // Built once, on the first call, and returned by reference. No operation has an Avant, Apres or
  // Remplacer step, so creating or deleting credits starts no further work from here. Modifier
  // names its field, NbECTS, because the method's name does not say which one it writes; the pupil
  // and the period relation are given at creation and no operation here changes them.
  static const TDeclarationService d{
      .Nom = u"TServiceECTSEleve",
      .Interface = IServiceECTSEleve::IID,
      .Table = &Credits,
      .Operations = {{.Methode = u"Creer", .Genre = Creation},
                     {.Methode = u"Modifier", .Genre = Modification, .Champ = u"NbECTS"},
                     {.Methode = u"Supprimer", .Genre = Suppression},
                     {.Methode = u"SupprimerTableau", .Genre = Suppression, .Tableau = true}},
      .Liens = {{u"Creer", u"ANumeroEleve", &Eleves},
                {u"Creer", u"ANumeroRelationPeriodeNotationService", &RelationsPeriodes}},
  };
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceECTSEleve);

}  // namespace tessaron
