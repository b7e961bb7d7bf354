// The service of the referent teachers of an internship: a new link is
// ordered after the internship's rows in this table (their count plus 1, the
// first link 1); neither a deletion nor ModifierOrdreHierarchique renumbers
// the others, so the stored orders may have gaps or repeats. The internship
// and the teacher must exist.
#include "school/base/BaseXiSco.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/life/ServiceSco_RelationStageProfesseur.h"
#include "school/model/life/TableSco_RelationStageProfesseur.h"
#include "school/model/life/TableSco_Stage.h"
#include "school/model/people/TableSco_Professeur.h"

namespace tessaron {

namespace relation_stage_professeur {

constexpr auto& Relations = TableSco<&TBaseXiSco::XiRelationStageProfesseur>;
constexpr auto& Stages = TableSco<&TBaseXiSco::XiStage>;
constexpr auto& Professeurs = TableSco<&TBaseXiSco::XiProfesseur>;

void OrdreApresLesAutres(TAppelDeclare& AAppel) {
  auto& r = *static_cast<TypeRelationStageProfesseur*>(AAppel.Enregistrement);
  r.OrdreHierarchique =
      static_cast<int32_t>(
          AAppel.Base->XiRelationStageProfesseur()->ListerParStage(r.NumeroStage).size()) +
      1;
}

}  // namespace relation_stage_professeur

const TDeclarationService& DeclarationServiceRelationStageProfesseur() {
  using enum TypeOperationDeclaree;
  using enum TypeControleLien;
  using namespace relation_stage_professeur;
  static const TDeclarationService d{
      .Nom = u"TServiceRelationStageProfesseur",
      .Interface = IServiceRelationStageProfesseur::IID,
      .Table = &Relations,
      .Operations = {{.Methode = u"Creer", .Genre = Creation, .Avant = &OrdreApresLesAutres},
                     {.Methode = u"ModifierOrdreHierarchique", .Genre = Modification},
                     {.Methode = u"ModifierAppreciation", .Genre = Modification},
                     {.Methode = u"Supprimer", .Genre = Suppression},
                     {.Methode = u"SupprimerTableau", .Genre = Suppression, .Tableau = true}},
      .Liens = {{u"Creer", u"ANumeroStage", &Stages, Existant},
                {u"Creer", u"ANumeroProfesseur", &Professeurs, Existant}},
  };
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceRelationStageProfesseur);

}  // namespace tessaron
