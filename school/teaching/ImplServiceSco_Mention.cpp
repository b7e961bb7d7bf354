// The mentions of the pupils' grading periods (IServiceMention): the
// predefined ones may be renamed and deleted like the others; a deletion
// takes with it the pupil-period relations that carry the mention, with
// their comments, in its level. Main thread only.
#include <vector>

#include "database/ServiceBaseXi.h"
#include "school/base/BaseXiSco.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/grading/ServiceSco_Mention.h"
#include "school/interfaces/grading/ServiceSco_RelationPeriodeNotationEleve.h"
#include "school/model/grading/TablesScoBulletins.h"
#include "school/model/grading/TablesScoDevoirsNotes.h"

namespace tessaron {

namespace service_mention {

constexpr auto& Mentions = TableSco<&TBaseXiSco::XiMention>;

// The pupil-period relations that carry the mention go, through their own
// service, with their comments.
void SupprimerLesRelations(TAppelDeclare& AAppel) {
  TBaseXiSco* B = AAppel.Base;
  const std::vector<uint32_t> LRelations =
      B->XiRelationPeriodeNotationEleve()->ListerRelationsDeLaMention(AAppel.Numero);
  if (LRelations.empty()) return;
  ServiceRequis<IServiceRelationPeriodeNotationEleve>(B)->SupprimerTableau(LRelations,
                                                                           OOT_AnnulerSiErreur);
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
