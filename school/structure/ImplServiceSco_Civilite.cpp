// The civilities service of a base (IServiceCivilite), called by the
// clients and the base's converters. The four predefined civilities are
// protected by their table. A deletion first gives civility 0, in this
// order, to the inspectors, parents, pupils, staff, teachers, national
// parents and internship masters that carry it, through their services
// under OOT_AnnulerSiErreur (a service is needed only when someone of its
// table carries the civility, else "Service non recensé" undoes the
// deletion); any refusal undoes every detachment. Rights are checked at
// dispatch. Main thread only.
#include "database/ServiceBaseXi.h"
#include "school/base/BaseXiSco.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/life/ServiceSco_Eleve.h"
#include "school/interfaces/life/ServiceSco_MaitreDeStage.h"
#include "school/interfaces/people/ServiceSco_Civilite.h"
#include "school/interfaces/people/ServiceSco_InspecteurPedagogique.h"
#include "school/interfaces/people/ServiceSco_Personnel.h"
#include "school/interfaces/people/ServiceSco_Professeur.h"
#include "school/interfaces/people/ServiceSco_Responsable.h"
#include "school/interfaces/people/ServiceSco_ResponsableGEP.h"
#include "school/model/life/TableSco_Eleve.h"
#include "school/model/life/TablesScoStages.h"
#include "school/model/people/TableSco_Civilite.h"
#include "school/model/people/TableSco_InspecteurPedagogique.h"
#include "school/model/people/TableSco_Professeur.h"
#include "school/model/people/TableSco_Responsable.h"
#include "school/model/people/TableSco_ResponsableGEP.h"
#include "school/model/people/TablesScoPersonnels.h"

namespace tessaron {

namespace service_civilite {

constexpr auto& Civilites = TableSco<&TBaseXiSco::XiCivilite>;

template <class I>
void Detacher(TBaseXiSco* B, TXiClientServeur_* ATable, uint32_t ACivilite) {
  if (auto l = ArticlesDontChampVaut(ATable, u"NumeroCivilite", ACivilite); !l.empty())
    ServiceRequis<I>(B)->ModifierCiviliteTableau(l, 0, OOT_AnnulerSiErreur);
}

void LibererCivilite(TAppelDeclare& a) {
  TBaseXiSco* B = a.Base;
  const uint32_t c = a.Numero;
  Detacher<IServiceInspecteurPedagogique>(B, B->XiInspecteurPedagogique(), c);
  Detacher<IServiceResponsable>(B, B->XiResponsable(), c);
  Detacher<IServiceEleve>(B, B->XiEleve(), c);
  Detacher<IServicePersonnel>(B, B->XiPersonnel(), c);
  Detacher<IServiceProfesseur>(B, B->XiProfesseur(), c);
  Detacher<IServiceResponsableGEP>(B, B->XiResponsableGEP(), c);
  Detacher<IServiceMaitreDeStage>(B, B->XiMaitreDeStage(), c);
}

}  // namespace service_civilite

const TDeclarationService& DeclarationServiceCivilite() {
  using enum TypeOperationDeclaree;
  using namespace service_civilite;
  static const TDeclarationService d{
      .Nom = u"TServiceCivilite",
      .Interface = IServiceCivilite::IID,
      .Table = &Civilites,
      .Operations = {{.Methode = u"CreerSurModele", .Genre = CreationSurModele},
                     {.Methode = u"Creer",
                      .Genre = Creation,
                      .ChampsDesParametres = {{u"ANomCivilite", u"Nom"}}},
                     {.Methode = u"ModifierNom",
                      .Genre = Modification,
                      .ControlerParDefaut = false},
                     {.Methode = u"ModifierOrigineCreation",
                      .Genre = Modification,
                      .ControlerParDefaut = false},
                     {.Methode = u"Supprimer", .Genre = Suppression, .Avant = &LibererCivilite}},
  };
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceCivilite);

}  // namespace tessaron
