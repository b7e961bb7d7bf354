// The service of the placement supervisors of an internship: a new link is
// ordered after the internship's rows in this table (their count plus 1, the
// first link 1); neither a deletion nor ModifierOrdreHierarchique renumbers
// the others, so the stored orders may have gaps or repeats. The internship
// and the supervisor must exist.
#include "school/base/BaseXiSco.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/life/ServiceSco_RelationStageMaitreDeStage.h"
#include "school/model/life/TableSco_MaitreDeStage.h"
#include "school/model/life/TableSco_RelationStageMaitreDeStage.h"
#include "school/model/life/TableSco_Stage.h"

namespace tessaron {

namespace relation_stage_maitre_de_stage {

constexpr auto& Relations = TableSco<&TBaseXiSco::XiRelationStageMaitreDeStage>;
constexpr auto& Stages = TableSco<&TBaseXiSco::XiStage>;
constexpr auto& MaitreDeStages = TableSco<&TBaseXiSco::XiMaitreDeStage>;

void OrdreApresLesAutres(TAppelDeclare& AAppel) {
  auto& r = *static_cast<TypeRelationStageMaitreDeStage*>(AAppel.Enregistrement);
  r.OrdreHierarchique =
      static_cast<int32_t>(
          AAppel.Base->XiRelationStageMaitreDeStage()->ListerParStage(r.NumeroStage).size()) +
      1;
}

}  // namespace relation_stage_maitre_de_stage

const TDeclarationService& DeclarationServiceRelationStageMaitreDeStage() {
  using enum TypeOperationDeclaree;
  using enum TypeControleLien;
  using namespace relation_stage_maitre_de_stage;
  static const TDeclarationService d{
      .Nom = u"TServiceRelationStageMaitreDeStage",
      .Interface = IServiceRelationStageMaitreDeStage::IID,
      .Table = &Relations,
      .Operations = {{.Methode = u"CreerSurModele", .Genre = CreationSurModele},
                     {.Methode = u"Creer", .Genre = Creation, .Avant = &OrdreApresLesAutres},
                     {.Methode = u"ModifierAppreciation",
                      .Genre = Modification,
                      .ControlerParDefaut = false},
                     {.Methode = u"ModifierOrdreHierarchique", .Genre = Modification},
                     {.Methode = u"Supprimer", .Genre = Suppression, .ControlerParDefaut = false},
                     {.Methode = u"SupprimerTableau",
                      .Genre = Suppression,
                      .Tableau = true,
                      .ControlerParDefaut = false}},
      .Liens = {{.Methode = u"CreerSurModele",
                 .Parametre = u"ARelationStageMaitreDeStage",
                 .Table = &Relations,
                 .Enregistrement = true},
                {u"Creer", u"ANumeroStage", &Stages, Existant},
                {u"Creer", u"ANumeroMaitreDeStage", &MaitreDeStages, Existant}},
  };
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceRelationStageMaitreDeStage);

}  // namespace tessaron
