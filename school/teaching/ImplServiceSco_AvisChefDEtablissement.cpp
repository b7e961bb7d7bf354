// The head teacher's opinions (IServiceAvisChefDEtablissement). The
// predefined opinions refuse the setters and the deletion; rewriting one
// whole does not ask. A deleted opinion's exam records keep everything but
// their reference to it, which is cleared in the deletion's level.
#include <vector>

#include "database/ServiceBaseXi.h"
#include "school/base/BaseXiSco.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/grading/ServiceSco_AvisChefDEtablissement.h"
#include "school/interfaces/grading/ServiceSco_InfosBrevetEleve.h"
#include "school/model/grading/TablesScoBulletins.h"
#include "school/model/grading/TablesScoCompetences.h"

namespace tessaron {

namespace service_avis_chef_etablissement {

constexpr auto& Avis = TableSco<&TBaseXiSco::XiAvisChefDEtablissement>;

// The pupils' exam records that named the opinion name none.
void LibererLesInfosBrevet(TAppelDeclare& AAppel) {
  TBaseXiSco* B = AAppel.Base;
  const std::vector<uint32_t> LInfos =
      B->XiInfosBrevetEleve()->ListerInfosDeLAvisChefDEtablissement(AAppel.Numero);
  if (LInfos.empty()) return;
  IPtr<IServiceInfosBrevetEleve> s = ServiceRequis<IServiceInfosBrevetEleve>(B);
  for (uint32_t i : LInfos) s->ModifierAvisChefDEtablissement(i, 0);
}

}  // namespace service_avis_chef_etablissement

const TDeclarationService& DeclarationServiceAvisChefDEtablissement() {
  using namespace service_avis_chef_etablissement;
  using enum TypeOperationDeclaree;
  static const TDeclarationService d{
      .Nom = u"TServiceAvisChefDEtablissement",
      .Interface = IServiceAvisChefDEtablissement::IID,
      .Table = &Avis,
      .Operations = {{.Methode = u"CreerSurModele", .Genre = CreationSurModele},
                     {.Methode = u"ModifierSurModele",
                      .Genre = ModificationSurModele,
                      .ControlerParDefaut = false},
                     {.Methode = u"ModifierLibelle", .Genre = Modification},
                     {.Methode = u"ModifierOrdre", .Genre = Modification},
                     {.Methode = u"ModifierActivation", .Genre = Modification, .Champ = u"Actif"},
                     {.Methode = u"Supprimer",
                      .Genre = Suppression,
                      .Avant = &LibererLesInfosBrevet},
                     {.Methode = u"SupprimerTableau",
                      .Genre = Suppression,
                      .Tableau = true,
                      .Avant = &LibererLesInfosBrevet}},
  };
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceAvisChefDEtablissement);

}  // namespace tessaron
