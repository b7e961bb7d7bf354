// The course-resource service as a remote caller meets it: a consulting
// user refused ModifierRessources, a modifying one served with the
// articles bound by Ident.
#include <gtest/gtest.h>

#include <vector>

#include "essais/InterlocuteurBoucle.h"
#include "invocation/NetInvocateurService.h"
#include "invocation/ProxyGeneriqueServiceInvocable.h"
#include "school/courses/tests/BaseRessourcesCoursEssai.h"

namespace tessaron {
namespace droits_ressource_cours_direct {
namespace {

// Grants "Base.Modifier" when built with true and nothing otherwise. The test puts one instance
// after another on Serveur and calls through Distant(), so the same client proxy is first refused
// and then served, with the results read directly from Base.
class TCanalRessourcesEssai : public TObjetInterfacable, public virtual IAutorisationInvocation {
 public:
  TS_CLASSE(TCanalRessourcesEssai, TObjetInterfacable)
  TS_INTERFACES(IAutorisationInvocation)
  explicit TCanalRessourcesEssai(bool AModification)
      : TObjetInterfacable(true), FModification(AModification) {}
  bool AutoriserInvocation(const TGUID&, IProxyServiceInvocable*, int32_t,
                           const UString& ADroit) override {
    return ADroit == u"Base.Modifier" && FModification;
  }

 private:
  bool FModification;
};

// Joins a published service and a client proxy through two linked ends. The base class supplies
// Base and the helpers that create courses, teachers and relations locally, outside the channel.
class DroitsRessourceCoursDirect : public ::testing::Test,
                                   public ressources_cours_essai::TBaseRessourcesCoursEssai {
 protected:
  void SetUp() override {
    // Both links are needed: one carries the call to the server, the other brings the result or
    // the exception back.
    Serveur->Relier(Client.get());
    Client->Relier(Serveur.get());
    Publie = Nouveau<TServiceRessourceCoursDirect>(Serveur->GetListeProxies(), nullptr, &*Base);
    ProxyClient = Nouveau<TProxyGeneriqueServiceInvocable>(
        Nouveau<TInfoServiceInvocableAuto>(
            InterfaceInvocable(IServiceRessourceCoursDirect::IID)->Type()),
        false, KTousTypesDeClient);
    ProxyClient->SetInvocateurService(
        Nouveau<TNetInvocateurService>(Client, 1, KIdentifiantListeProxiesPropre));
  }
  void TearDown() override {
    // The client side is detached first, then the server's channel and published services are
    // dropped.
    ProxyClient->SetInvocateurService(nullptr);
    Serveur->SetAutorisationInvocation(nullptr);
    Serveur->GetListeProxies()->Vider();
  }
  // Converts the proxy on each call, so the tests use the service's interface without seeing that
  // it is remote.
  IPtr<IServiceRessourceCoursDirect> Distant() {
    return As<IServiceRessourceCoursDirect>(ProxyClient);
  }

  IPtr<TInterlocuteurBoucle> Serveur = Nouveau<TInterlocuteurBoucle>(0);
  IPtr<TInterlocuteurBoucle> Client = Nouveau<TInterlocuteurBoucle>(1);
  IPtr<TServiceRessourceCoursDirect> Publie;
  IPtr<TProxyGeneriqueServiceInvocable> ProxyClient;
};

TEST_F(DroitsRessourceCoursDirect, ConsultationRefuseeModificationServie) {
  const uint32_t c = Creer(Modele());
  const uint32_t p = Prof();
  // On the wire, articles travel as their Idents.
  const std::vector<uint32_t> LCours{Base->XiCours()->Article(c).Ident};
  const uint32_t LProf = Base->XiProfesseur()->Article(p).Ident;
  Serveur->SetAutorisationInvocation(Nouveau<TCanalRessourcesEssai>(false));
  try {
    Distant()->ModifierRessources(DateVide(), LCours, TypeGenreRessource::Professeur, {}, {LProf},
                                  SemainesDe(1, 52), {});
    // Reached only if the call returns. ADD_FAILURE records the failure without throwing, so the
    // handler below does not take it for a refusal.
    ADD_FAILURE() << "accepté";
  } catch (const Exception& e) {
    EXPECT_NE(e.Message().find(u"refusé"), UString::npos) << VersUtf8(e.Message());
  }
  // The refused call would have added the teacher to the course, so an empty list shows that
  // nothing was written. The relation needed by the second half is created only after this check,
  // which it would otherwise break.
  EXPECT_TRUE(Relations(c).empty());
  // The modifying user is served (the articles bound by Ident).
  Serveur->SetAutorisationInvocation(Nouveau<TCanalRessourcesEssai>(true));
  const uint32_t r = Relation(c, TypeGenreRessource::Professeur, p);
  TypeMatiere m;
  // The defaults are filled in before the code is set, as the reverse order could overwrite it.
  Base->XiMatiere()->ValeursParDefaut(m);
  m.Code = u"M2";
  const uint32_t LMatiere = Base->XiMatiere()->CreerArticle(m);
  // Course, teacher and subject are all sent as Idents.
  Distant()->ModifierMatiereProfDansCours(LCours[0], LProf,
                                          Base->XiMatiere()->Article(LMatiere).Ident);
  // The stored value is compared with the article number LMatiere and not with the Ident that was
  // sent, which shows that the server translated one into the other and changed the existing
  // relation r.
  EXPECT_EQ(Base->XiRelationCoursRessource()->Article(r).NumeroMatiere, LMatiere);
}

}  // namespace
}  // namespace droits_ressource_cours_direct
}  // namespace tessaron
