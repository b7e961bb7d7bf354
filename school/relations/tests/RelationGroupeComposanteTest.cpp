// The components of a group through their service: created and deleted in
// process, refused to a remote caller.
#include <gtest/gtest.h>

#include <string>

#include "essais/RefusEssai.h"
#include "school/base/tests/BaseScoEssai.h"
#include "school/base/tests/ReferencesRequisesEssai.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/structure/ServiceSco_RelationGroupeComposante.h"
#include "school/model/structure/TableSco_Classe.h"
#include "school/model/structure/TableSco_Groupe.h"
#include "school/model/structure/TableSco_RelationGroupeComposante.h"

namespace tessaron {
namespace essai_relation_groupe_composante {

using essai::Refus;

// One group and one class are enough: the relation is created, refused and deleted through the
// interface got from Proxies, while the table is read directly from Base to check each effect.
TEST(RelationGroupeComposante, EnProcessusSeulement) {
  TBaseScoEssai Base;
  TListeProxiesServicesInvocables Proxies;
  TReferencesRequisesEssai Refs;
  // The services are declared into Proxies before the base receives the list and before GetService
  // looks one up.
  CreerServicesDeclares(&Proxies, nullptr, &*Base);
  TSetupBaseXi::SetListeProxies(&*Base, &Proxies);
  IPtr<IServiceRelationGroupeComposante> s = Proxies.GetService<IServiceRelationGroupeComposante>();
  TypeGroupe g;
  Base->XiGroupe()->ValeursParDefaut(g);
  g.NomKIV = g.NomMALVERO = u"G";
  const uint32_t LGroupe = Refs.Creer(Base->XiGroupe(), g);
  TypeClasse k;
  Base->XiClasse()->ValeursParDefaut(k);
  k.Nom = u"6A";
  const uint32_t LClasse = Refs.Creer(Base->XiClasse(), k);
  uint32_t n = 0;
  s->Creer(LGroupe, TypeGenreRessource::Classe, LClasse, n);
  ASSERT_NE(n, 0u);
  EXPECT_EQ(Base->XiRelationGroupeComposante()->Article(n).NumeroComposante, LClasse);
  // Only one relation was created here, so n + 50 names no row; the refusal must leave row n in
  // place for the deletion that follows.
  EXPECT_EQ(Refus([&] { s->Supprimer(n + 50); }), "Article inexistant");
  s->Supprimer(n);
  EXPECT_EQ(Base->XiRelationGroupeComposante()->NbArticles(), 0);
  TypeOctets LReponse;
  // The expected text is about the kind of service, so the call through the proxy list must be
  // refused for that reason and not for its empty arguments.
  EXPECT_EQ(Refus([&] {
              Proxies.InvoquerViaProxy(IServiceRelationGroupeComposante::IID, 3, LReponse, {}, {},
                                       nullptr);
            }),
            "L'invocation à distance n'est pas autorisée pour ce type de service");
  // The interface is released and the base loses its pointer to Proxies before the list is
  // emptied.
  s = nullptr;
  TSetupBaseXi::SetListeProxies(&*Base, nullptr);
  Proxies.Vider();
}

}  // namespace essai_relation_groupe_composante
}  // namespace tessaron
