// The GEP disciplines service of a base (IServiceDisciplineGEP), called by
// the clients and the imports. A deletion first detaches the GEP
// discipline from the base's disciplines through their service, then from
// the GEP teachers' relations (deleted) and GEP teaching services through
// theirs (detached), under OOT_AnnulerSiErreur; any refusal undoes the
// whole deletion. The base's disciplines
// stay, without GEP discipline. Rights are checked at dispatch. Main
// thread only.
#include <vector>

#include "database/ServiceBaseXi.h"
#include "school/base/BaseXiSco.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/structure/ServiceSco_Discipline.h"
#include "school/interfaces/structure/ServiceSco_DisciplineGEP.h"
#include "school/interfaces/structure/ServiceSco_RelationProfesseurGEPDisciplineGEP.h"
#include "school/interfaces/structure/ServiceSco_ServiceGEP.h"
#include "school/model/structure/TableSco_Discipline.h"
#include "school/model/structure/TableSco_DisciplineGEP.h"
#include "school/model/structure/TableSco_RelationProfesseurGEPDisciplineGEP.h"
#include "school/model/structure/TableSco_ServiceGEP.h"

namespace tessaron {

namespace service_discipline_gep {

constexpr auto& DisciplinesGEP = TableSco<&TBaseXiSco::XiDisciplineGEP>;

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
  if (const std::vector<uint32_t> l = B->XiServiceGEP()->ListerParDiscipline(a.Numero); !l.empty())
    ServiceRequis<IServiceServiceGEP>(B)->ModifierDisciplineGEPTableau(l, 0, OOT_AnnulerSiErreur);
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
