// The comments on orientation (IServiceCommentaireOrientation): unique
// texts; a deletion still referenced is refused by the table.
#include "school/base/BaseXiSco.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/life/ServiceSco_CommentaireOrientation.h"
#include "school/model/life/TablesScoOrientation.h"

namespace tessaron {

namespace service_commentaire_orientation {

// A function giving the table for a base; the declaration stores its address and needs no open
// base.
constexpr auto& Commentaires = TableSco<&TBaseXiSco::XiCommentaireOrientation>;

}  // namespace service_commentaire_orientation

const TDeclarationService& DeclarationServiceCommentaireOrientation() {
  using namespace service_commentaire_orientation;
  using enum TypeOperationDeclaree;
  // No operation has a hook, so the generic handling does all the work. Modifier writes the single
  // field Libelle, while ModifierSurModele takes a whole record; a rule added to one has to be
  // declared on the other too.
  static const TDeclarationService d{
      .Nom = u"TServiceCommentaireOrientation",
      .Interface = IServiceCommentaireOrientation::IID,
      .Table = &Commentaires,
      .Operations = {{.Methode = u"Creer", .Genre = Creation},
                     {.Methode = u"Modifier", .Genre = Modification, .Champ = u"Libelle"},
                     {.Methode = u"ModifierSurModele", .Genre = ModificationSurModele},
                     {.Methode = u"Supprimer", .Genre = Suppression}},
  };
  return d;
}
// Hands over the function, not its result; the static declaration is built when it is first
// called.
TS_DECLARER_SERVICE(DeclarationServiceCommentaireOrientation);

}  // namespace tessaron
