// The internship subjects' service of a base (IServiceSujetDeStage). A
// label changes without any check of protection; a deletion takes the
// subject's offers, then its internships with all that hangs on them,
// through their services. Main thread only.
#include <cstdint>

#include "database/ServiceBaseXi.h"
#include "school/base/BaseXiSco.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/life/ServiceSco_OffreDeStage.h"
#include "school/interfaces/life/ServiceSco_Stage.h"
#include "school/interfaces/life/ServiceSco_SujetDeStage.h"
#include "school/model/life/TablesScoStages.h"

namespace tessaron {

namespace service_sujet_de_stage {

// Leaves the plain creations and the label change to the declaration, and adds a single hook,
// AvantSuppression, for what depends on a subject. Both deletion methods name that hook, so a
// subject deleted alone and one deleted in an array clear their dependants the same way. The hook
// works on the one subject whose number the call carries.
constexpr auto& Sujets = TableSco<&TBaseXiSco::XiSujetDeStage>;

// Goes through the services rather than the tables, so that the hooks of offers and internships
// run too. It must come before the subject's own deletion, while the records found by its number
// still point to an existing subject.
void AvantSuppression(TAppelDeclare& a) {
  TBaseXiSco* B = a.Base;
  // An empty list skips the call, so a subject without offers never asks for their service. The
  // same holds for internships below, and each list lives only within its own test.
  if (auto l = B->XiOffreDeStage()->ListerParSujetDeStage(a.Numero); !l.empty())
    ServiceRequis<IServiceOffreDeStage>(B)->SupprimerTableau(l, OOT_AnnulerSiErreur);
  if (auto l = B->XiStage()->ListerParSujetDeStage(a.Numero); !l.empty())
    ServiceRequis<IServiceStage>(B)->SupprimerTableau(l, OOT_AnnulerSiErreur);
}

}  // namespace service_sujet_de_stage

const TDeclarationService& DeclarationServiceSujetDeStage() {
  using enum TypeOperationDeclaree;
  using namespace service_sujet_de_stage;
  // CreerSurModele receives a whole record, hence the link marked Enregistrement instead of one on
  // a single number.
  static const TDeclarationService d{
      .Nom = u"TServiceSujetDeStage",
      .Interface = IServiceSujetDeStage::IID,
      .Table = &Sujets,
      .Operations = {{.Methode = u"CreerSurModele", .Genre = CreationSurModele},
                     {.Methode = u"Creer", .Genre = Creation},
                     {.Methode = u"ModifierLibelle",
                      .Genre = Modification,
                      .ControlerParDefaut = false},
                     {.Methode = u"Supprimer",
                      .Genre = Suppression,
                      .ControlerParDefaut = false,
                      .Avant = &AvantSuppression},
                     {.Methode = u"SupprimerTableau",
                      .Genre = Suppression,
                      .Tableau = true,
                      .GarderPrecedents = true,
                      .ControlerParDefaut = false,
                      .Avant = &AvantSuppression}},
      .Liens = {{.Methode = u"CreerSurModele",
                 .Parametre = u"ASujetDeStage",
                 .Table = &Sujets,
                 .Enregistrement = true}},
  };
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceSujetDeStage);

}  // namespace tessaron
