// The service of the teachers' activities outside teaching, with their
// weekly duration: the frame's creations, the duration's setter, deletion
// and the array deletion whose successes are not counted. The table
// refuses a second link of a pair. Main thread only.
#include "school/base/BaseXiSco.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/forecast/ServiceSco_RelationProfAHE.h"
#include "school/model/forecast/TableSco_RelationProfAHE.h"
#include "school/model/people/TableSco_Professeur.h"

namespace tessaron {

const TDeclarationService& DeclarationServiceRelationProfAHE() {
  using enum TypeOperationDeclaree;
  using enum TypeControleLien;
  static const TDeclarationService d{
      .Nom = u"TServiceRelationProfAHE",
      .Interface = IServiceRelationProfAHE::IID,
      .Table = &TableSco<&TBaseXiSco::XiRelationProfAHE>,
      .Operations = {{.Methode = u"CreerSurModele", .Genre = CreationSurModele},
                     {.Methode = u"Creer", .Genre = Creation},
                     {.Methode = u"ModifierDuree",
                      .Genre = Modification,
                      .Champ = u"DureeAHE",
                      .ControlerParDefaut = false},
                     {.Methode = u"Supprimer", .Genre = Suppression, .ControlerParDefaut = false},
                     {.Methode = u"SupprimerTableau",
                      .Genre = Suppression,
                      .Tableau = true,
                      .SansSucces = true,
                      .ControlerParDefaut = false}},
      .Liens = {{.Methode = u"Creer",
                 .Parametre = u"ANumeroProfesseur",
                 .Table = &TableSco<&TBaseXiSco::XiProfesseur>,
                 .Controle = Existant},
                {.Methode = u"Creer",
                 .Parametre = u"ANumeroAHE",
                 .Table = &TableSco<&TBaseXiSco::XiAHE>,
                 .Controle = Existant}},
  };
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceRelationProfAHE);

}  // namespace tessaron
