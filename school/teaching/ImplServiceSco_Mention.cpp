// The mentions of the pupils' grading periods (IServiceMention): the
// predefined ones may be renamed and deleted like the others; a deletion
// takes with it the pupil-period relations that carry the mention, with
// their comments, in its level. Main thread only.
#include "foundation/noyau/Format.h"
#include "invocation/Ressources.h"
#include "school/base/BaseXiSco.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/grading/ServiceSco_Mention.h"
#include "school/model/grading/TablesScoBulletins.h"
#include "school/model/grading/TablesScoDevoirsNotes.h"

namespace tessaron {

namespace service_mention {

TXiClientServeur_* Mentions(TBaseXiSco* b) {
  return b->XiMention();
}

// The relations go through their own service, which is not served yet: a
// mention that some pupil carries cannot be deleted until it is.
void SupprimerLesRelations(TAppelDeclare& AAppel) {
  if (!AAppel.Base->XiRelationPeriodeNotationEleve()
           ->ListerRelationsDeLaMention(AAppel.Numero)
           .empty())
    throw Exception(Format(RS_ServiceNonRecense, {u"IServiceRelationPeriodeNotationEleve"}));
}

}  // namespace service_mention

const TDeclarationService& DeclarationServiceMention() {
  using enum TypeOperationDeclaree;
  using namespace service_mention;
  static const TDeclarationService d{
      .Nom = u"TServiceMention",
      .Interface = IServiceMention::IID,
      .Table = &Mentions,
      .Operations = {{.Methode = u"CreerSurModele", .Genre = CreationSurModele},
                     {.Methode = u"Creer", .Genre = Creation},
                     {.Methode = u"ModifierLibelle",
                      .Genre = Modification,
                      .ControlerParDefaut = false},
                     {.Methode = u"Supprimer",
                      .Genre = Suppression,
                      .ControlerParDefaut = false,
                      .Avant = &SupprimerLesRelations},
                     {.Methode = u"SupprimerTableau",
                      .Genre = Suppression,
                      .Tableau = true,
                      .ControlerParDefaut = false,
                      .Avant = &SupprimerLesRelations}},
  };
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceMention);

}  // namespace tessaron
