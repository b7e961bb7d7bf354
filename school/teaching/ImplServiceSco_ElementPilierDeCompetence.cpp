// The elements of a competence pillar at a stage
// (IServiceElementPilierDeCompetence): creation without order check; the
// swap of two orders goes through -1; the deletion takes the element's
// items, its pupils' results and its evaluation entries, then gives the
// remaining elements of the same pillar and stage the orders 1..n (0 and
// below stay), in two passes under the unique (pillar, stage, order)
// index. Rights: AdministrateurOuSuperviseur. Main thread only.
#include <vector>

#include "database/ServiceBaseXi.h"
#include "school/base/BaseXiSco.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/grading/ServiceSco_Competence.h"
#include "school/interfaces/grading/ServiceSco_ElementPilierDeCompetence.h"
#include "school/interfaces/grading/ServiceSco_RelationEleveElementPilier.h"
#include "school/interfaces/grading/ServiceSco_RelationEvaluationSousItem.h"
#include "school/model/grading/TablesScoCompetences.h"
#include "school/teaching/OrdresCompetences.h"
#include "service/base/ServiceBase.h"

namespace tessaron {

namespace service_element_pilier {

// The table of the service itself, then the two tables its parameters refer to; an element's
// pillar and stage together mark out the group in which its order is unique.
constexpr auto& Elements = TableSco<&TBaseXiSco::XiElementPilierDeCompetence>;
constexpr auto& PiliersElement = TableSco<&TBaseXiSco::XiPilierDeCompetence>;
constexpr auto& PaliersElement = TableSco<&TBaseXiSco::XiPalier>;

void EchangerOrdre(TAppelDeclare& AAppel) {
  const uint32_t B = Parametre<uint32_t>(AAppel, u"ANumeroElementPilierB");
  // The call's own article is the first element. The second arrives as a plain parameter and is
  // written too, so its right to be modified is checked here, before either order changes.
  TServiceBase::ControlerArticleModifiable(AAppel.Table, B);
  // With orders 2 and 5, writing 5 on the first element at once would collide with the second
  // under the unique index. One of them waits at -1, so -1 must not be held by another element of
  // the group.
  ordres_competences::Echanger(AAppel.Base->XiElementPilierDeCompetence(), AAppel.Numero, B, -1);
}

// Runs before the row goes, while the dependent records can still be found by the element's
// number. Each kind is deleted through its own service, so that the service's further steps apply,
// and an empty list makes no call.
void SupprimerDependances(TAppelDeclare& AAppel) {
  TBaseXiSco* B = AAppel.Base;
  const uint32_t e = AAppel.Numero;
  if (const auto l = B->XiCompetence()->ListerCompetencesDeLElement(e); !l.empty())
    ServiceRequis<IServiceCompetence>(B)->SupprimerTableau(l, OOT_AnnulerSiErreur);
  if (const auto l = B->XiRelationEleveElementPilier()->ListerRelationsDeLElementPilier(e);
      !l.empty())
    ServiceRequis<IServiceRelationEleveElementPilier>(B)->SupprimerTableau(l, OOT_AnnulerSiErreur);
  // This service offers a call that tidies the evaluations along with the relations, used here in
  // place of a plain array deletion.
  if (const auto l = B->XiRelationEvaluationSousItem()->ListerRelationsDeLElementPilier(e);
      !l.empty())
    ServiceRequis<IServiceRelationEvaluationSousItem>(B)->SupprimerRelationsEtNettoyerEvaluations(
        l);
}

void RenumeroterLesAutres(TAppelDeclare& AAppel) {
  TXiElementPilierDeCompetence* t = AAppel.Base->XiElementPilierDeCompetence();
  // The element is already deleted, so its pillar and stage come from the record carried by the
  // call. They choose the group to close up: after order 2 of 1, 2, 3, 4 is deleted, the remaining
  // 1, 3, 4 become 1, 2, 3.
  const auto& r = *static_cast<const TypeElementPilierDeCompetence*>(AAppel.Enregistrement);
  ordres_competences::Renumeroter(
      t, t->ListerElementsDuPilierEtPalier(r.NumeroPilierDeCompetence, r.NumeroPalier),
      ordres_competences::EcrireDansLaTable(t));
}

}  // namespace service_element_pilier

const TDeclarationService& DeclarationServiceElementPilierDeCompetence() {
  using enum TypeOperationDeclaree;
  using enum TypeControleLien;
  using namespace service_element_pilier;
  // Both deletions carry the same two steps, so an array of elements leaves neither dependent
  // records nor gaps in the orders. EchangerOrdre replaces the generic modification because it
  // writes two rows, and its second element is declared as a link that must exist.
  static const TDeclarationService d{
      .Nom = u"TServiceElementPilierDeCompetence",
      .Interface = IServiceElementPilierDeCompetence::IID,
      .Table = &Elements,
      .Operations =
          {{.Methode = u"CreerSurModele", .Genre = CreationSurModele},
           {.Methode = u"Creer", .Genre = Creation},
           {.Methode = u"ModifierCode", .Genre = Modification, .Champ = u"CodeReference"},
           {.Methode = u"ModifierPalier", .Genre = Modification, .Champ = u"NumeroPalier"},
           {.Methode = u"ModifierLibelle", .Genre = Modification},
           {.Methode = u"EchangerOrdre", .Genre = Modification, .Remplacer = &EchangerOrdre},
           {.Methode = u"Supprimer",
            .Genre = Suppression,
            .Avant = &SupprimerDependances,
            .Apres = &RenumeroterLesAutres},
           {.Methode = u"SupprimerTableau",
            .Genre = Suppression,
            .Tableau = true,
            .Avant = &SupprimerDependances,
            .Apres = &RenumeroterLesAutres}},
      .Liens = {{.Methode = u"EchangerOrdre",
                 .Parametre = u"ANumeroElementPilierB",
                 .Table = &Elements,
                 .Controle = Existant},
                {.Methode = u"Creer",
                 .Parametre = u"ANumeroPilierDeCompetence",
                 .Table = &PiliersElement},
                {.Methode = u"Creer", .Parametre = u"ANumeroPalier", .Table = &PaliersElement},
                {.Methode = u"ModifierPalier",
                 .Parametre = u"ANumeroPalier",
                 .Table = &PaliersElement,
                 .Controle = Existant}},
  };
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceElementPilierDeCompetence);

}  // namespace tessaron
