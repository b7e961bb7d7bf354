// The father-son links of the forecast services, the two services' father
// fields kept in step: a new link makes the father a father (its own when it
// hangs from none) and hangs the son from it; a deleted link makes the son a
// top service again (a son already gone is left alone, so that a dangling
// link can go). A service is never its own son. Each creation or deletion in
// a level of its own; the array counts no success. Main thread only.
#include <cstdint>

#include "database/ServiceBaseXi.h"
#include "school/base/BaseXiSco.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/core/ExceptionsServices.h"
#include "school/interfaces/forecast/ServiceSco_RelationServicesPrevisionnels.h"
#include "school/interfaces/forecast/ServiceSco_ServicePrevisionnel.h"
#include "school/model/forecast/TableSco_RelationServicesPrevisionnels.h"
#include "school/model/forecast/TableSco_ServicePrevisionnel.h"

namespace tessaron {

namespace relation_services_previsionnels {

constexpr auto& Liens = TableSco<&TBaseXiSco::XiRelationServicesPrevisionnels>;
constexpr auto& Services = TableSco<&TBaseXiSco::XiServicePrevisionnel>;

void RefuserBoucle(TAppelDeclare& a) {
  const auto& r = *static_cast<const TypeRelationServicesPrevisionnels*>(a.Enregistrement);
  if (r.NumeroServicePere == r.NumeroServiceFils)
    throw EArgumentInvalide(u"Un service prévisionnel ne peut pas être son propre fils");
}

void AccrocherFils(TAppelDeclare& a) {
  const auto& r = *static_cast<const TypeRelationServicesPrevisionnels*>(a.Enregistrement);
  const uint32_t P = r.NumeroServicePere, F = r.NumeroServiceFils;
  TXiServicePrevisionnel* t = a.Base->XiServicePrevisionnel();
  IPtr<IServiceServicePrevisionnel> s = ServiceRequis<IServiceServicePrevisionnel>(a.Base);
  TypeServicePrevisionnel p;
  t->LireExistant(P, p);
  s->ModifierPere(P, true, p.NumeroServicePere != 0 ? p.NumeroServicePere : P);
  TypeServicePrevisionnel f;
  t->LireExistant(F, f);
  s->ModifierPere(F, f.EstPere, P);
}

void LibererFils(TAppelDeclare& a) {
  const uint32_t F =
      static_cast<const TypeRelationServicesPrevisionnels*>(a.Enregistrement)->NumeroServiceFils;
  if (a.Base->XiServicePrevisionnel()->ArticleExiste(F))
    ServiceRequis<IServiceServicePrevisionnel>(a.Base)->ModifierPere(F, true, F);
}

}  // namespace relation_services_previsionnels

const TDeclarationService& DeclarationServiceRelationServicesPrevisionnels() {
  using enum TypeOperationDeclaree;
  using enum TypeControleLien;
  using namespace relation_services_previsionnels;
  static const TDeclarationService d{
      .Nom = u"TServiceRelationServicesPrevisionnels",
      .Interface = IServiceRelationServicesPrevisionnels::IID,
      .Table = &Liens,
      .Operations = {{.Methode = u"CreerSurModele",
                      .Genre = CreationSurModele,
                      .Avant = &RefuserBoucle,
                      .Apres = &AccrocherFils},
                     {.Methode = u"Creer",
                      .Genre = Creation,
                      .Avant = &RefuserBoucle,
                      .Apres = &AccrocherFils},
                     {.Methode = u"Supprimer",
                      .Genre = Suppression,
                      .ControlerParDefaut = false,
                      .Avant = &LibererFils},
                     {.Methode = u"SupprimerTableau",
                      .Genre = Suppression,
                      .Tableau = true,
                      .SansSucces = true,
                      .ControlerParDefaut = false,
                      .Avant = &LibererFils}},
      .Liens = {{u"Creer", u"ANumeroServicePere", &Services, Existant},
                {u"Creer", u"ANumeroServiceFils", &Services, Existant}},
  };
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceRelationServicesPrevisionnels);

}  // namespace tessaron
