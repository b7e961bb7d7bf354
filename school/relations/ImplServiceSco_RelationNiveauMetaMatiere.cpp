// The subject groups a level shows (IServiceRelationNiveauMetaMatiere).
// Main thread only.
#include "school/base/BaseXiSco.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/grading/ServiceSco_RelationNiveauMetaMatiere.h"
#include "school/model/grading/TablesScoDevoirsNotes.h"
#include "school/model/structure/TableSco_MetaMatiere.h"
#include "school/model/structure/TableSco_Niveau.h"

namespace tessaron {

namespace relation_niveau_meta_matiere {

// Describes the service as data: one constant declaration ties the interface to its table, lists
// the operations and names the tables that their number parameters refer to. The references here
// only shorten the table names, and the declaration keeps their addresses. The closing macro is
// given the function that returns the declaration, not the object itself.
constexpr auto& Relations = TableSco<&TBaseXiSco::XiRelationNiveauMetaMatiere>;
constexpr auto& Niveaux = TableSco<&TBaseXiSco::XiNiveau>;
constexpr auto& MetaMatieres = TableSco<&TBaseXiSco::XiMetaMatiere>;

}  // namespace relation_niveau_meta_matiere

const TDeclarationService& DeclarationServiceRelationNiveauMetaMatiere() {
  using enum TypeOperationDeclaree;
  using enum TypeControleLien;
  using namespace relation_niveau_meta_matiere;
  // Built once, on the first call. Link entries pair with an operation by the text of its name, so
  // renaming AffecterNiveauALaMetaMatiere means changing three strings, which the compiler doesn't
  // compare.
  static const TDeclarationService d{
      .Nom = u"TServiceRelationNiveauMetaMatiere",
      .Interface = IServiceRelationNiveauMetaMatiere::IID,
      .Table = &Relations,
      .Operations = {{.Methode = u"CreerSurModele", .Genre = CreationSurModele},
                     {.Methode = u"AffecterNiveauALaMetaMatiere", .Genre = Creation},
                     {.Methode = u"Supprimer", .Genre = Suppression}},
      .Liens = {{.Methode = u"AffecterNiveauALaMetaMatiere",
                 .Parametre = u"ANumeroNiveau",
                 .Table = &Niveaux,
                 .Controle = Existant},
                {.Methode = u"AffecterNiveauALaMetaMatiere",
                 .Parametre = u"ANumeroMetaMatiere",
                 .Table = &MetaMatieres,
                 .Controle = Existant}},
  };
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceRelationNiveauMetaMatiere);

}  // namespace tessaron
