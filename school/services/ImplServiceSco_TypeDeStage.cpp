// The internship types' service of a base (IServiceTypeDeStage). The
// predefined types are protected: their label stays and they are not
// deleted. A deletion takes the type's sessions (and with them the
// internships nothing else holds), then its offers, through their services;
// past sessions of the type stay. Main thread only.
#include <cstdint>

#include "database/ServiceBaseXi.h"
#include "school/base/BaseXiSco.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/life/ServiceSco_OffreDeStage.h"
#include "school/interfaces/life/ServiceSco_SessionDeStage.h"
#include "school/interfaces/life/ServiceSco_TypeDeStage.h"
#include "school/model/life/TablesScoStages.h"

namespace tessaron {

namespace service_type_de_stage {

constexpr auto& Types = TableSco<&TBaseXiSco::XiTypeDeStage>;

void AvantSuppression(TAppelDeclare& a) {
  TBaseXiSco* B = a.Base;
  if (auto l = B->XiSessionDeStage()->ListerParTypeDeStage(a.Numero); !l.empty())
    ServiceRequis<IServiceSessionDeStage>(B)->SupprimerTableau(l, OOT_AnnulerSiErreur);
  if (auto l = B->XiOffreDeStage()->ListerParTypeDeStage(a.Numero); !l.empty())
    ServiceRequis<IServiceOffreDeStage>(B)->SupprimerTableau(l, OOT_AnnulerSiErreur);
}

}  // namespace service_type_de_stage

const TDeclarationService& DeclarationServiceTypeDeStage() {
  using enum TypeOperationDeclaree;
  using namespace service_type_de_stage;
  static const TDeclarationService d{
      .Nom = u"TServiceTypeDeStage",
      .Interface = IServiceTypeDeStage::IID,
      .Table = &Types,
      .Operations = {{.Methode = u"CreerSurModele", .Genre = CreationSurModele},
                     {.Methode = u"Creer", .Genre = Creation},
                     {.Methode = u"ModifierLibelle", .Genre = Modification},
                     {.Methode = u"Supprimer", .Genre = Suppression, .Avant = &AvantSuppression},
                     {.Methode = u"SupprimerTableau",
                      .Genre = Suppression,
                      .Tableau = true,
                      .GarderPrecedents = true,
                      .Avant = &AvantSuppression}},
      .Liens = {{.Methode = u"CreerSurModele",
                 .Parametre = u"ATypeDeStage",
                 .Table = &Types,
                 .Enregistrement = true}},
  };
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceTypeDeStage);

}  // namespace tessaron
