// The service of the subject-resource relaxations: creation from a record or
// from its four keys, and deletion, one or an array (successes not
// counted). A creation the table refuses (an existing key, an absent
// subject) raises; so does a deletion of an absent relaxation or of the
// table's default one. No transaction of its own: the writes belong to
// the caller's.
#include "school/base/BaseXiSco.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/timetable/ServiceSco_RelationAssouplissementMatiereRessource.h"
#include "school/model/timetable/TableSco_RelationAssouplissementMatiereRessource.h"

namespace tessaron {

const TDeclarationService& DeclarationServiceRelationAssouplissementMatiereRessource() {
  using enum TypeOperationDeclaree;
  static const TDeclarationService d{
      .Nom = u"TServiceRelationAssouplissementMatiereRessource",
      .Interface = IServiceRelationAssouplissementMatiereRessource::IID,
      .Table = &TableSco<&TBaseXiSco::XiRelationAssouplissementMatiereRessource>,
      .Operations = {{.Methode = u"CreerSurModele", .Genre = CreationSurModele},
                     {.Methode = u"Creer", .Genre = Creation},
                     {.Methode = u"Supprimer", .Genre = Suppression},
                     // A default relaxation is refused ("un article par défaut").
                     {.Methode = u"SupprimerTableau",
                      .Genre = Suppression,
                      .Tableau = true,
                      .SansSucces = true}},
      .Liens = {{u"Creer", u"ANumeroMatiere", &TableSco<&TBaseXiSco::XiMatiere>}},
      .LiensGenre = {{u"Creer", u"ANumeroRessource", u"AGenreRessource",
                      &InfoType<TypeGenreRessource>}},
  };
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceRelationAssouplissementMatiereRessource);

}  // namespace tessaron
