// The service of the teachers accompanying an absent group, class or class
// part: creation from the absence and the teacher, deletion, and the array
// deletion whose successes are not counted. The table refuses a second row
// of one (absence, teacher) pair. No transaction of its own for a scalar
// operation: its writes belong to the caller's.
#include "school/base/BaseXiSco.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/timetable/ServiceSco_RelationAbsenceRessourceProf.h"
#include "school/model/people/TableSco_Professeur.h"
#include "school/model/timetable/TableSco_AbsenceRessource.h"
#include "school/model/timetable/TableSco_RelationAbsenceRessourceProf.h"

namespace tessaron {

const TDeclarationService& DeclarationServiceRelationAbsenceRessourceProf() {
  using enum TypeOperationDeclaree;
  using enum TypeControleLien;
  static const TDeclarationService d{
      .Nom = u"TServiceRelationAbsenceRessourceProf",
      .Interface = IServiceRelationAbsenceRessourceProf::IID,
      .Table = &TableSco<&TBaseXiSco::XiRelationAbsenceRessourceProf>,
      .Operations = {{.Methode = u"Creer", .Genre = Creation},
                     {.Methode = u"Supprimer", .Genre = Suppression, .ControlerParDefaut = false},
                     {.Methode = u"SupprimerTableau",
                      .Genre = Suppression,
                      .Tableau = true,
                      .SansSucces = true,
                      .ControlerParDefaut = false}},
      .Liens = {{.Methode = u"Creer",
                 .Parametre = u"ANumeroAbsenceRessource",
                 .Table = &TableSco<&TBaseXiSco::XiAbsenceRessource>,
                 .Controle = Existant},
                {.Methode = u"Creer",
                 .Parametre = u"ANumeroProf",
                 .Table = &TableSco<&TBaseXiSco::XiProfesseur>,
                 .Controle = Existant}},
  };
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceRelationAbsenceRessourceProf);

}  // namespace tessaron
