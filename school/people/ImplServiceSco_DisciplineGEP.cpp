// The GEP disciplines service of a base (IServiceDisciplineGEP), called by
// the clients and the imports. A deletion first detaches the GEP
// discipline from the base's disciplines through their service, then from
// the GEP teachers' relations (deleted) and GEP teaching services through
// theirs, under OOT_AnnulerSiErreur (the GEP teaching services are not
// served yet: when some point to the GEP discipline, "Service non
// recensé"); any refusal undoes the whole deletion. The base's disciplines
// stay, without GEP discipline. Rights are checked at dispatch. Main
// thread only.
#include <vector>

#include "database/ServiceBaseXi.h"
#include "foundation/noyau/Format.h"
#include "invocation/Ressources.h"
#include "school/base/BaseXiSco.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/core/ExceptionsServices.h"
#include "school/interfaces/structure/ServiceSco_Discipline.h"
#include "school/interfaces/structure/ServiceSco_DisciplineGEP.h"
#include "school/interfaces/structure/ServiceSco_RelationProfesseurGEPDisciplineGEP.h"
#include "school/model/structure/TableSco_Discipline.h"
#include "school/model/structure/TableSco_DisciplineGEP.h"
#include "school/model/structure/TableSco_RelationProfesseurGEPDisciplineGEP.h"
#include "school/model/structure/TableSco_ServiceGEP.h"

namespace tessaron {

namespace service_discipline_gep {

TXiClientServeur_* DisciplinesGEP(TBaseXiSco* b) {
  return b->XiDisciplineGEP();
}

[[noreturn]] void LeverNonRecense(const char16_t* AInterface) {
  throw EOperationNonApplicable(Format(Charger(RS_ServiceNonRecense), {UString(AInterface)}));
}

void DetacherDisciplineGEP(TAppelDeclare& a) {
  TBaseXiSco* B = a.Base;
  if (auto l = ArticlesDontChampVaut(B->XiDiscipline(), u"NumeroDisciplineGEP", a.Numero);
      !l.empty())
    ServiceRequis<IServiceDiscipline>(B)->ModifierDisciplineGEPTableau(l, 0, OOT_AnnulerSiErreur);
  if (auto l = ArticlesDontChampVaut(B->XiRelationProfesseurGEPDisciplineGEP(),
                                     u"NumeroDisciplineGEP", a.Numero);
      !l.empty())
    ServiceRequis<IServiceRelationProfesseurGEPDisciplineGEP>(B)->SupprimerTableau(
        l, OOT_AnnulerSiErreur);
  if (!ArticlesDontChampVaut(B->XiServiceGEP(), u"NumeroDiscipline", a.Numero).empty())
    LeverNonRecense(u"IServiceServiceGEP");
}

}  // namespace service_discipline_gep

const TDeclarationService& DeclarationServiceDisciplineGEP() {
  using enum TypeOperationDeclaree;
  using namespace service_discipline_gep;
  static const TDeclarationService d{
      .Nom = u"TServiceDisciplineGEP",
      .Interface = IServiceDisciplineGEP::IID,
      .Table = &DisciplinesGEP,
      .Operations =
          {{.Methode = u"CreerSurModele", .Genre = CreationSurModele},
           {.Methode = u"Creer", .Genre = Creation},
           {.Methode = u"ModifierLibelle", .Genre = Modification, .ControlerParDefaut = false},
           {.Methode = u"Supprimer", .Genre = Suppression, .Avant = &DetacherDisciplineGEP},
           {.Methode = u"SupprimerTableau",
            .Genre = Suppression,
            .Tableau = true,
            .Avant = &DetacherDisciplineGEP}},
  };
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceDisciplineGEP);

}  // namespace tessaron
