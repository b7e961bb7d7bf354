// The elements of a progression folder
// (IServiceRelationDossierProgressionElement): a lesson content or a
// homework placed after the folder's last element, for a teacher, and the
// deletions of placements. Called in process. Main thread only.
#include <cstdint>

#include "database/ServiceBaseXi.h"
#include "school/base/BaseXiSco.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/grading/ServiceSco_RelationDossierProgressionElement.h"
#include "school/model/grading/TablesScoCahierDeTexte.h"
#include "school/model/people/TableSco_Professeur.h"

namespace tessaron {

namespace relation_dossier_progression_element {

TXiClientServeur_* Relations(TBaseXiSco* b) {
  return b->XiRelationDossierProgressionElement();
}
TXiClientServeur_* Dossiers(TBaseXiSco* b) {
  return b->XiDossierProgression();
}
TXiClientServeur_* Professeurs(TBaseXiSco* b) {
  return b->XiProfesseur();
}

// After the folder's last element, whatever its kind.
void Ranger(TAppelDeclare& AAppel) {
  auto& r = *static_cast<TypeRelationDossierProgressionElement*>(AAppel.Enregistrement);
  r.Ordre = AAppel.Base->XiRelationDossierProgressionElement()->DernierOrdreDuDossier(
                r.NumeroDossierProgression) +
            1;
}

}  // namespace relation_dossier_progression_element

const TDeclarationService& DeclarationServiceRelationDossierProgressionElement() {
  using enum TypeOperationDeclaree;
  using namespace relation_dossier_progression_element;
  static const TDeclarationService d{
      .Nom = u"TServiceRelationDossierProgressionElement",
      .Interface = IServiceRelationDossierProgressionElement::IID,
      .Table = &Relations,
      .Operations = {{.Methode = u"CreerSurModele", .Genre = CreationSurModele},
                     {.Methode = u"Creer", .Genre = Creation, .Avant = &Ranger},
                     {.Methode = u"Supprimer", .Genre = Suppression},
                     {.Methode = u"SupprimerTableau", .Genre = Suppression, .Tableau = true}},
      .Liens = {{.Methode = u"Creer",
                 .Parametre = u"ANumeroDossierProgression",
                 .Table = &Dossiers,
                 .Controle = TypeControleLien::Existant},
                {.Methode = u"Creer",
                 .Parametre = u"ANumeroProfesseur",
                 .Table = &Professeurs,
                 .Controle = TypeControleLien::Existant}},
      .LiensGenre = {{u"Creer", u"ANumeroElementCDT", u"AGenreElementCDT",
                      &InfoType<TypeGenreElementCDT>}},
      .Locale = true,
  };
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceRelationDossierProgressionElement);

}  // namespace tessaron
