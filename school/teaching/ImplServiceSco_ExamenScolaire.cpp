// The national exam series (IServiceExamenScolaire): plain creation and
// origin setter; the whole-record change keeps the Ident and skips the
// default-record check; a deletion first takes the series off its classes
// and pupils and deletes its tests, in the deletion's level. Main thread
// only.
#include <vector>

#include "database/ServiceBaseXi.h"
#include "school/base/BaseXiSco.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/grading/ServiceSco_ExamenScolaire.h"
#include "school/interfaces/grading/ServiceSco_RelationExamenScolaireMetaMatiere.h"
#include "school/interfaces/life/ServiceSco_Eleve.h"
#include "school/interfaces/structure/ServiceSco_Classe.h"
#include "school/model/grading/TablesScoExamens.h"
#include "school/model/life/TableSco_Eleve.h"
#include "school/model/structure/TableSco_Classe.h"

namespace tessaron {

namespace service_examen_scolaire {

// Declares the exam series service, whose one piece of hand-written logic is the clean-up before a
// deletion. That hook finds the records that name the series and hands each group to its own
// service: classes, then pupils, then tests. Both forms of deletion use it.
constexpr auto& Examens = TableSco<&TBaseXiSco::XiExamenScolaire>;

// Each group of numbers is gathered into a vector before its records change. That matters because
// the changes clear or remove the very field value the search goes by.
void LibererLesInscrits(TAppelDeclare& AAppel) {
  TBaseXiSco* B = AAppel.Base;
  const uint32_t n = AAppel.Numero;
  const std::vector<uint32_t> LClasses =
      ArticlesDontChampVaut(B->XiClasse(), u"NumeroExamenScolaire", n);
  if (!LClasses.empty()) {
    IPtr<IServiceClasse> s = ServiceRequis<IServiceClasse>(B);
    // Writing 0 takes the class off the series; the class itself stays.
    for (uint32_t k : LClasses) s->ModifierExamenScolaire(k, 0);
  }
  // Searched after the classes have been changed, so the list shows the pupils as they stand at
  // that point.
  const std::vector<uint32_t> LEleves =
      ArticlesDontChampVaut(B->XiEleve(), u"NumeroExamenScolaire", n);
  if (!LEleves.empty())
    ServiceRequis<IServiceEleve>(B)->ModifierExamenScolaireTableau(LEleves, 0, OOT_AnnulerSiErreur);
  const std::vector<uint32_t> LEpreuves =
      ArticlesDontChampVaut(B->XiRelationExamenScolaireMetaMatiere(), u"NumeroExamenScolaire", n);
  // Tests are deleted, not set to 0 like the classes and pupils. An empty list avoids asking for
  // the service.
  if (!LEpreuves.empty()) {
    IPtr<IServiceRelationExamenScolaireMetaMatiere> s =
        ServiceRequis<IServiceRelationExamenScolaireMetaMatiere>(B);
    for (uint32_t r : LEpreuves) s->Supprimer(r);
  }
}

}  // namespace service_examen_scolaire

const TDeclarationService& DeclarationServiceExamenScolaire() {
  using enum TypeOperationDeclaree;
  using namespace service_examen_scolaire;
  // The deletion hook must be named on both Supprimer and SupprimerTableau; an entry without it
  // would leave classes, pupils and tests naming a deleted series.
  static const TDeclarationService d{
      .Nom = u"TServiceExamenScolaire",
      .Interface = IServiceExamenScolaire::IID,
      .Table = &Examens,
      .Operations = {{.Methode = u"Creer", .Genre = Creation},
                     {.Methode = u"ModifierOrigineCreation", .Genre = Modification},
                     {.Methode = u"Modifier",
                      .Genre = ModificationSurModele,
                      .ControlerParDefaut = false},
                     {.Methode = u"Supprimer", .Genre = Suppression, .Avant = &LibererLesInscrits},
                     {.Methode = u"SupprimerTableau",
                      .Genre = Suppression,
                      .Tableau = true,
                      .Avant = &LibererLesInscrits}},
  };
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceExamenScolaire);

}  // namespace tessaron
