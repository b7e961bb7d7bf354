// The pupils' national-exam records (IServiceInfosBrevetEleve): the creation
// that a new pupil and the base's patchers call, a pupil's record on a level
// of the common base. The other operations come with the grading services.
// Main thread only.
#include "school/base/BaseXiSco.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/grading/ServiceSco_InfosBrevetEleve.h"
#include "school/model/grading/TablesScoCompetences.h"
#include "school/model/life/TableSco_Eleve.h"

namespace tessaron {

namespace service_infos_brevet_eleve {

TXiClientServeur_* InfosBrevet(TBaseXiSco* b) {
  return b->XiInfosBrevetEleve();
}
TXiClientServeur_* ElevesBrevet(TBaseXiSco* b) {
  return b->XiEleve();
}
TXiClientServeur_* PaliersBrevet(TBaseXiSco* b) {
  return b->XiPalier();
}

}  // namespace service_infos_brevet_eleve

const TDeclarationService& DeclarationServiceInfosBrevetEleve() {
  using enum TypeOperationDeclaree;
  using namespace service_infos_brevet_eleve;
  static const TDeclarationService d{
      .Nom = u"TServiceInfosBrevetEleve",
      .Interface = IServiceInfosBrevetEleve::IID,
      .Table = &InfosBrevet,
      .Operations = {{.Methode = u"Creer", .Genre = Creation}},
      .Liens = {{.Methode = u"Creer",
                 .Parametre = u"ANumeroEleve",
                 .Table = &ElevesBrevet,
                 .Controle = TypeControleLien::Existant},
                {.Methode = u"Creer",
                 .Parametre = u"ANumeroPalier",
                 .Table = &PaliersBrevet,
                 .Controle = TypeControleLien::Existant}},
  };
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceInfosBrevetEleve);

}  // namespace tessaron
