// The teachers of a progression (IServiceRelationProgressionProfesseur):
// a teacher related once, owner or not; the ownership of several relations
// changed at once. Called in process. Main thread only.
#include <cstdint>

#include "database/ServiceBaseXi.h"
#include "school/base/BaseXiSco.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/grading/ServiceSco_RelationProgressionProfesseur.h"
#include "school/model/grading/TablesScoCahierDeTexte.h"
#include "school/model/people/TableSco_Professeur.h"

namespace tessaron {

namespace relation_progression_professeur {

TXiClientServeur_* Relations(TBaseXiSco* b) {
  return b->XiRelationProgressionProfesseur();
}
TXiClientServeur_* Progressions(TBaseXiSco* b) {
  return b->XiProgression();
}
TXiClientServeur_* Professeurs(TBaseXiSco* b) {
  return b->XiProfesseur();
}

}  // namespace relation_progression_professeur

const TDeclarationService& DeclarationServiceRelationProgressionProfesseur() {
  using enum TypeOperationDeclaree;
  using namespace relation_progression_professeur;
  static const TDeclarationService d{
      .Nom = u"TServiceRelationProgressionProfesseur",
      .Interface = IServiceRelationProgressionProfesseur::IID,
      .Table = &Relations,
      .Operations = {{.Methode = u"Creer", .Genre = Creation},
                     {.Methode = u"ModifierProprieteTableau",
                      .Genre = Modification,
                      .Champ = u"Proprietaire",
                      .Tableau = true},
                     {.Methode = u"Supprimer", .Genre = Suppression}},
      .Liens = {{.Methode = u"Creer",
                 .Parametre = u"ANumeroProgression",
                 .Table = &Progressions,
                 .Controle = TypeControleLien::Existant},
                {.Methode = u"Creer",
                 .Parametre = u"ANumeroProfesseur",
                 .Table = &Professeurs,
                 .Controle = TypeControleLien::Existant}},
      .Locale = true,
  };
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceRelationProgressionProfesseur);

}  // namespace tessaron
