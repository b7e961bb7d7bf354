// The teachers' grades service of a base (IServiceGrade), called by the
// clients and by the initial-record creator of the grades table. The
// predefined grades refuse the label's change and the deletion (the
// table's article check); a deletion first gives the grade's teachers no
// grade through the teachers' service, under OOT_AnnulerSiErreur: a
// refusal undoes the whole deletion. Rights are checked at dispatch. Main
// thread only.
#include "database/ServiceBaseXi.h"
#include "school/base/BaseXiSco.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/people/ServiceSco_Grade.h"
#include "school/interfaces/people/ServiceSco_Professeur.h"
#include "school/model/people/TableSco_Grade.h"
#include "school/model/people/TableSco_Professeur.h"

namespace tessaron {

namespace service_grade {

constexpr auto& Grades = TableSco<&TBaseXiSco::XiGrade>;

void LibererGrade(TAppelDeclare& a) {
  if (auto l = ArticlesDontChampVaut(a.Base->XiProfesseur(), u"NumeroGrade", a.Numero); !l.empty())
    ServiceRequis<IServiceProfesseur>(a.Base)->ModifierGradeTableau(l, 0, OOT_AnnulerSiErreur);
}

}  // namespace service_grade

const TDeclarationService& DeclarationServiceGrade() {
  using enum TypeOperationDeclaree;
  using namespace service_grade;
  static const TDeclarationService d{
      .Nom = u"TServiceGrade",
      .Interface = IServiceGrade::IID,
      .Table = &Grades,
      .Operations = {{.Methode = u"CreerSurModele", .Genre = CreationSurModele},
                     {.Methode = u"Creer", .Genre = Creation},
                     {.Methode = u"ModifierLibelle", .Genre = Modification},
                     {.Methode = u"Supprimer", .Genre = Suppression, .Avant = &LibererGrade}},
  };
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceGrade);

}  // namespace tessaron
