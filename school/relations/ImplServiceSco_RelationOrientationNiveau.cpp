// The service of the orientations offered after a level, each with a nature:
// creation from its three numbers, the whole-record change, the nature's
// setter, deletion and the array deletion. The table refuses a second row
// of one (level, orientation) pair. No transaction of its own for a scalar
// operation: its writes belong to the caller's.
#include "school/base/BaseXiSco.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/life/ServiceSco_RelationOrientationNiveau.h"
#include "school/model/grading/TablesScoExamens.h"
#include "school/model/life/TablesScoOrientation.h"
#include "school/model/structure/TableSco_Niveau.h"

namespace tessaron {

const TDeclarationService& DeclarationServiceRelationOrientationNiveau() {
  using enum TypeOperationDeclaree;
  using enum TypeControleLien;
  auto Orientations = &TableSco<&TBaseXiSco::XiOrientation>;
  auto Niveaux = &TableSco<&TBaseXiSco::XiNiveau>;
  auto Natures = &TableSco<&TBaseXiSco::XiNature>;
  static const TDeclarationService d{
      .Nom = u"TServiceRelationOrientationNiveau",
      .Interface = IServiceRelationOrientationNiveau::IID,
      .Table = &TableSco<&TBaseXiSco::XiRelationOrientationNiveau>,
      .Operations = {{.Methode = u"Creer", .Genre = Creation},
                     {.Methode = u"Modifier", .Genre = ModificationSurModele},
                     {.Methode = u"ModifierNature",
                      .Genre = Modification,
                      .Champ = u"NumeroNature"},
                     {.Methode = u"Supprimer", .Genre = Suppression},
                     {.Methode = u"SupprimerTableau", .Genre = Suppression, .Tableau = true}},
      .Liens = {{u"Creer", u"ANumeroOrientation", Orientations, Existant},
                {u"Creer", u"ANumeroNiveau", Niveaux, Existant},
                {u"Creer", u"ANumeroNature", Natures, ZeroOuExistant},
                {u"ModifierNature", u"ANumeroNature", Natures, ZeroOuExistant}},
  };
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceRelationOrientationNiveau);

}  // namespace tessaron
