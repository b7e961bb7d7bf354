// The pupils' evaluations of report-book items
// (IServiceEvaluationLivretScolaire). The items of the other teachings
// (EnsAutres) are not evaluable: a creation or a change of one is left
// undone without error (a creation answers 0). The array creation gathers
// the evaluations made, increasing.
#include <cstdint>
#include <set>
#include <vector>

#include "database/ServiceBaseXi.h"
#include "school/base/BaseXiSco.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/grading/ServiceSco_EvaluationLivretScolaire.h"
#include "school/model/grading/TablesScoLivretScolaire.h"
#include "school/model/life/TableSco_Eleve.h"
#include "service/base/ResultatBase.h"

namespace tessaron {

namespace service_evaluation_livret {

// Declares the evaluations of report-book items and adds one hand-written method, the creation for
// several pupils. Single creation and the value changes pass through a hook that marks the call as
// ignored when the item can't be evaluated. The array creation calls the service's own Creer for
// each pupil, so the same hook decides there too, and a number left at 0 tells it that nothing was
// made.
constexpr auto& Evaluations = TableSco<&TBaseXiSco::XiEvaluationLivretScolaire>;
constexpr auto& Items = TableSco<&TBaseXiSco::XiItemLivretScolaire>;
constexpr auto& Eleves = TableSco<&TBaseXiSco::XiEleve>;

// Goes from the item to its teaching and tests that teaching's kind. An item that isn't found
// counts as not evaluable, and the && keeps the null pointer from being read.
bool EstEvaluable(TBaseXiSco* B, uint32_t AItem) {
  const TypeItemLivretScolaire* i = B->XiItemLivretScolaire()->TrouverArticle(AItem);
  return i && B->XiEnseignementLivretScolaire()->GetGenreEnseignement(
                  i->NumeroEnseignementLivretScolaire) != EnsAutres;
}

// Sets a flag instead of throwing, so in ModifierTableau an item that can't be evaluated doesn't
// count as a failed element.
void IgnorerSiNonEvaluable(TAppelDeclare& AAppel) {
  const auto& e = *static_cast<const TypeEvaluationLivretScolaire*>(AAppel.Enregistrement);
  if (!EstEvaluable(AAppel.Base, e.NumeroItemLivretScolaire)) AAppel.Ignorer = true;
}

// Implements CreerTableau alone; the other operations come from the declaration below, and the
// TNonApplicable base fills their places in the interface.
class TMethodesEvaluation : public TObjetInterfacable,
                            public TNonApplicable_IServiceEvaluationLivretScolaire {
 public:
  TS_CLASSE(TMethodesEvaluation, TObjetInterfacable)
  TS_INTERFACES(IServiceEvaluationLivretScolaire)
  explicit TMethodesEvaluation(TBaseXiSco* ABase) : TObjetInterfacable(true), FBase(ABase) {}

  IPtr<IResultat> CreerTableau(std::span<const uint32_t> ATableauEleve,
                               uint32_t ANumeroItemLivretScolaire, int32_t AEvaluation,
                               const TypeOptionOperationTableau& AOption,
                               std::vector<uint32_t>& ANumerosCrees) override {
    // Emptied before anything can throw, so the caller never reads numbers left from an earlier
    // call.
    ANumerosCrees.clear();
    IPtr<IServiceEvaluationLivretScolaire> s =
        ServiceRequis<IServiceEvaluationLivretScolaire>(FBase);
    // A set gives the increasing order whatever the order of the pupils, and holds a number once.
    std::set<uint32_t> LCrees;
    IPtr<IResultat> r =
        ExecuterSurTableauEnNiveaux(FBase, CreerResultatCreationTableauPartielle(0),
                                    FBase->XiEleve(), ATableauEleve, AOption, [&](uint32_t e) {
                                      // Starts again at 0 for each pupil, so a skipped creation
                                      // can't pass on the previous pupil's number. If Creer
                                      // throws, the insertion isn't reached; the test after the
                                      // loop handles numbers inserted whose record has gone since.
                                      // With 41, 42 and 43 gathered and 42 undone, the caller gets
                                      // 41 and 43.
                                      uint32_t n = 0;
                                      s->Creer(e, ANumeroItemLivretScolaire, AEvaluation, n);
                                      if (n) LCrees.insert(n);
                                    });
    // A failed element under a continuing policy is undone alone.
    for (uint32_t n : LCrees)
      if (FBase->XiEvaluationLivretScolaire()->ArticleExiste(n)) ANumerosCrees.push_back(n);
    return r;
  }

 private:
  // A plain pointer that this object doesn't delete; the base must outlive it.
  TBaseXiSco* FBase;
};

}  // namespace service_evaluation_livret

const TDeclarationService& DeclarationServiceEvaluationLivretScolaire() {
  using enum TypeOperationDeclaree;
  using namespace service_evaluation_livret;
  // CreerTableau has no entry in Operations because MethodesPropres supplies it, yet its
  // parameters still need their links declared here.
  static const TDeclarationService d{
      .Nom = u"TServiceEvaluationLivretScolaire",
      .Interface = IServiceEvaluationLivretScolaire::IID,
      .Table = &Evaluations,
      .Operations = {{.Methode = u"Creer", .Genre = Creation, .Avant = &IgnorerSiNonEvaluable},
                     {.Methode = u"Modifier",
                      .Genre = Modification,
                      .Champ = u"Evaluation",
                      .Avant = &IgnorerSiNonEvaluable},
                     {.Methode = u"ModifierTableau",
                      .Genre = Modification,
                      .Champ = u"Evaluation",
                      .Tableau = true,
                      .Avant = &IgnorerSiNonEvaluable},
                     {.Methode = u"Supprimer", .Genre = Suppression},
                     {.Methode = u"SupprimerTableau", .Genre = Suppression, .Tableau = true}},
      .Liens = {{u"Creer", u"ANumeroEleve", &Eleves},
                {u"Creer", u"ANumeroItemLivretScolaire", &Items, TypeControleLien::Existant},
                {u"CreerTableau", u"ATableauEleve.Elements", &Eleves},
                {u"CreerTableau", u"ANumeroItemLivretScolaire", &Items},
                {u"CreerTableau", u"ANumerosCrees.Elements", &Evaluations}},
      .MethodesPropres = [](TBaseXiSco* b) -> IPtr<IInterface> {
        return Nouveau<TMethodesEvaluation>(b);
      },
  };
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceEvaluationLivretScolaire);

}  // namespace tessaron
