// The historical evaluations (IServiceEvaluationHistorique): creation and
// the whole-record change without further check, the change of author
// (both fields together, over the base's author kinds), and the deletion,
// which takes the evaluation's links to items through the entries'
// service. Rights: Base.Modifier. Main thread only.
#include "database/ServiceBaseXi.h"
#include "school/base/BaseXiSco.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/grading/ServiceSco_EvaluationHistorique.h"
#include "school/interfaces/grading/ServiceSco_RelationEvaluationSousItem.h"
#include "school/model/grading/TablesScoCompetences.h"
#include "school/model/grading/TablesScoHistoriques.h"

namespace tessaron {

namespace service_evaluation_historique {

// Describes the historical evaluations to the service frame as a static declaration: its
// operations name their methods, and a few carry a hook. The two author changes share one function
// that does the change itself, and the two deletions share one that first clears the links to
// items. The hooks keep no state of their own; they work from the call's base, record number and
// named parameters.
constexpr auto& Historiques = TableSco<&TBaseXiSco::XiEvaluationHistorique>;

// Reads the whole record, sets two fields and writes it back, so the other fields keep their
// values. A single write carries number and kind together: a number stored under the previous kind
// would point to another person.
void ChangerAuteur(TAppelDeclare& AAppel) {
  TXiEvaluationHistorique* t = AAppel.Base->XiEvaluationHistorique();
  TypeEvaluationHistorique r;
  t->LireExistant(AAppel.Numero, r);
  r.NumeroIndividu = Parametre<uint32_t>(AAppel, u"ANumeroIndividu");
  r.GenreIndividu = Parametre<TypeGenreIndividuAuteur>(AAppel, u"AGenreIndividu");
  t->Modifier(AAppel.Numero, r);
}

// The kind tGE_EvaluationHistorique is part of the search key: the links of historical evaluation
// 12 are not those of ordinary evaluation 12, which are listed under tGE_Evaluation. With no link
// the service isn't asked for at all.
void SupprimerLiens(TAppelDeclare& AAppel) {
  TBaseXiSco* B = AAppel.Base;
  if (const auto l = B->XiRelationEvaluationSousItem()->ListerRelationsDeLEvaluation(
          tGE_EvaluationHistorique, AAppel.Numero);
      !l.empty())
    ServiceRequis<IServiceRelationEvaluationSousItem>(B)->SupprimerTableau(l, OOT_AnnulerSiErreur);
}

}  // namespace service_evaluation_historique

const TDeclarationService& DeclarationServiceEvaluationHistorique() {
  using enum TypeOperationDeclaree;
  using namespace service_evaluation_historique;
  // Built on the first call and kept for the rest of the program, so later calls return the same
  // object. Both author changes also need an entry in LiensGenre, because the table
  // ANumeroIndividu refers to depends on AGenreIndividu.
  static const TDeclarationService d{
      .Nom = u"TServiceEvaluationHistorique",
      .Interface = IServiceEvaluationHistorique::IID,
      .Table = &Historiques,
      .Operations = {{.Methode = u"CreerSurModele", .Genre = CreationSurModele},
                     {.Methode = u"ModifierSurModele",
                      .Genre = ModificationSurModele,
                      .ControlerParDefaut = false},
                     {.Methode = u"ModifierNumeroIndividu",
                      .Genre = Modification,
                      .Remplacer = &ChangerAuteur},
                     {.Methode = u"ModifierNumeroIndividuTableau",
                      .Genre = Modification,
                      .Tableau = true,
                      .Remplacer = &ChangerAuteur},
                     {.Methode = u"Supprimer", .Genre = Suppression, .Avant = &SupprimerLiens},
                     {.Methode = u"SupprimerTableau",
                      .Genre = Suppression,
                      .Tableau = true,
                      .Avant = &SupprimerLiens}},
      .LiensGenre = {{.Methode = u"ModifierNumeroIndividu",
                      .Parametre = u"ANumeroIndividu",
                      .ParametreGenre = u"AGenreIndividu",
                      .TypeGenre = &InfoType<TypeGenreIndividuAuteur>},
                     {.Methode = u"ModifierNumeroIndividuTableau",
                      .Parametre = u"ANumeroIndividu",
                      .ParametreGenre = u"AGenreIndividu",
                      .TypeGenre = &InfoType<TypeGenreIndividuAuteur>}},
  };
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceEvaluationHistorique);

}  // namespace tessaron
