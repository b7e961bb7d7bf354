// The import management of a school base called by a client through the
// dispatch: the purge of the articles nothing refers to runs for an
// administrator only, in a transaction of its own, and keeps what is still
// referred to; the verifier's lock and unlock are the modifying user's.
#include <gtest/gtest.h>

#include "essais/InterlocuteurBoucle.h"
#include "invocation/NetInvocateurService.h"
#include "invocation/ProxyGeneriqueServiceInvocable.h"
#include "school/base/BaseXiSco.h"
#include "school/base/ImplServiceSco_GestionImportation.h"
#include "school/base/tests/BaseScoEssai.h"
#include "service/application/tests/BaseServiceEssai.h"

namespace tessaron {
namespace gestion_importation {
namespace {

// Grants the right to modify, and to administer when asked.
class TCanalEssai : public TObjetInterfacable, public virtual IAutorisationInvocation {
 public:
  TS_CLASSE(TCanalEssai, TObjetInterfacable)
  TS_INTERFACES(IAutorisationInvocation)
  explicit TCanalEssai(bool AAdministrateur)
      : TObjetInterfacable(true), FAdministrateur(AAdministrateur) {}
  bool AutoriserInvocation(const TGUID&, IProxyServiceInvocable*, int32_t,
                           const UString& ADroit) override {
    return ADroit == u"Base.Modifier" ||
           (FAdministrateur && ADroit == u"AdministrateurOuSuperviseur");
  }

 private:
  bool FAdministrateur;
};

class ServiceGestionImportation : public ::testing::Test {
 protected:
  void SetUp() override {
    Serveur->Relier(Client.get());
    Client->Relier(Serveur.get());
    TSetupBaseXi::SetBaseTrans(&*Base, Trans.get());
    Service = Nouveau<TServiceGestionImportation>(Serveur->GetListeProxies(), nullptr, &*Base);
    Proxy = Nouveau<TProxyGeneriqueServiceInvocable>(
        InfoServiceInvocable<IServiceGestionImportation>(), false, KTousTypesDeClient);
    Proxy->SetInvocateurService(
        Nouveau<TNetInvocateurService>(Client, 1, KIdentifiantListeProxiesPropre));
  }
  void TearDown() override {
    Proxy->SetInvocateurService(nullptr);
    Serveur->SetAutorisationInvocation(nullptr);
    Serveur->GetListeProxies()->Vider();
    TSetupBaseXi::SetBaseTrans(&*Base, nullptr);
  }

  TBaseScoEssai Base;
  IPtr<base_service_essai::TBaseTransServiceEssai> Trans =
      Nouveau<base_service_essai::TBaseTransServiceEssai>(&*Base);
  IPtr<TInterlocuteurBoucle> Serveur = Nouveau<TInterlocuteurBoucle>(0);
  IPtr<TInterlocuteurBoucle> Client = Nouveau<TInterlocuteurBoucle>(1);
  IPtr<TServiceGestionImportation> Service;
  IPtr<TProxyGeneriqueServiceInvocable> Proxy;
};

TEST_F(ServiceGestionImportation, LaPurgeDistanteEstAdministrativeEtGardeCeQuiEstReference) {
  TXiAuthentifiant* a = Base->XiAuthentifiant();
  TypeAuthentifiant LLogin;
  const uint32_t LReference = a->CreerArticle(LLogin);
  const uint32_t LOrphelin = a->CreerArticle(LLogin);
  TypeEleve e;
  e.Nom = u"Martin";
  e.NumeroAuthentifiant = LReference;
  e.NumeroAuthentifiantENT = a->CreerArticle(LLogin);
  ASSERT_NE(Base->XiEleve()->CreerArticle(e), 0u);
  IPtr<IServiceGestionImportation> s = As<IServiceGestionImportation>(Proxy);

  // A modifying user locks and unlocks the verifier, but may not purge.
  Serveur->SetAutorisationInvocation(Nouveau<TCanalEssai>(false));
  s->VerouillerLeVerificateur();
  s->DeverouillerLeVerificateur();
  try {
    s->SupprimerLesArticlesOrphelins();
    ADD_FAILURE();
  } catch (const Exception& x) {
    EXPECT_NE(x.Message().find(u"refusé"), UString::npos) << VersUtf8(x.Message());
  }
  EXPECT_TRUE(a->ArticleExiste(LOrphelin));
  EXPECT_TRUE(Trans->Genres.empty());

  Serveur->SetAutorisationInvocation(Nouveau<TCanalEssai>(true));
  s->SupprimerLesArticlesOrphelins();
  EXPECT_FALSE(a->ArticleExiste(LOrphelin));
  EXPECT_TRUE(a->ArticleExiste(LReference));
  EXPECT_EQ(Trans->Genres, std::vector<int32_t>{0});
  EXPECT_EQ(Trans->Validations, 1);
  EXPECT_EQ(Trans->Annulations, 0);
  EXPECT_FALSE(Trans->GetTransactionCourante());
}

}  // namespace
}  // namespace gestion_importation
}  // namespace tessaron
