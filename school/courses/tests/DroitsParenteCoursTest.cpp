// The parent service and the substitution of the resource service as a
// remote caller meets them: a consulting user is refused CoursPeresEnSimples
// and AppliquerSubstitutionRessources and nothing changes; a modifying user
// reaches the parent service with the courses bound by Ident, and a
// substitution map crosses the wire whole and is applied.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "essais/InterlocuteurBoucle.h"
#include "essais/RefusEssai.h"
#include "invocation/NetInvocateurService.h"
#include "invocation/ProxyGeneriqueServiceInvocable.h"
#include "school/courses/tests/BaseParenteEssai.h"

namespace tessaron {

using essai::MessageLeve;
namespace essai_droits_parente {

// Stands in for the server's authorisation channel: it grants "Base.Modifier" when built with true
// and refuses any other right. A test installs one on Serveur, then calls through the proxies in
// ProxiesClient, whose invoker goes by way of Client. Refusal and acceptance therefore differ only
// by the channel in place, while the proxies, the published services and Base stay the same.
class TCanalParenteEssai : public TObjetInterfacable, public virtual IAutorisationInvocation {
 public:
  TS_CLASSE(TCanalParenteEssai, TObjetInterfacable)
  TS_INTERFACES(IAutorisationInvocation)
  explicit TCanalParenteEssai(bool AModification)
      : TObjetInterfacable(true), FModification(AModification) {}
  bool AutoriserInvocation(const TGUID&, IProxyServiceInvocable*, int32_t,
                           const UString& ADroit) override {
    return ADroit == u"Base.Modifier" && FModification;
  }

 private:
  bool FModification;
};

// Publishes the two services on the server side and builds one client proxy for each. Tests
// prepare and check data directly in Base, and use the proxies only for the calls under test.
class DroitsParenteCours : public ::testing::Test, public essai_parente::TBaseParenteEssai {
 protected:
  // The two ends are linked both ways before anything is published, since a call has to reach the
  // server and its answer has to come back to the client.
  void SetUp() override {
    Serveur->Relier(Client.get());
    Client->Relier(Serveur.get());
    PublieParente =
        Nouveau<TServiceParenteCoursDirect>(Serveur->GetListeProxies(), nullptr, &*Base);
    PublieRessources =
        Nouveau<TServiceRessourceCoursDirect>(Serveur->GetListeProxies(), nullptr, &*Base);
    // The order of this list fixes the indices the tests use: ProxiesClient[0] is the parent
    // service and ProxiesClient[1] the resource service. Reordering it would make the As<>
    // conversions in the tests ask the wrong proxy.
    for (const TGUID& g : {IServiceParenteCoursDirect::IID, IServiceRessourceCoursDirect::IID}) {
      IPtr<TProxyGeneriqueServiceInvocable> p = Nouveau<TProxyGeneriqueServiceInvocable>(
          Nouveau<TInfoServiceInvocableAuto>(InterfaceInvocable(g)->Type()), false,
          KTousTypesDeClient);
      p->SetInvocateurService(
          Nouveau<TNetInvocateurService>(Client, 1, KIdentifiantListeProxiesPropre));
      ProxiesClient.push_back(p);
    }
  }
  // Undoes SetUp from the client inwards: the proxies lose their invoker first, then the server
  // loses its channel and its list of published services.
  void TearDown() override {
    for (const IPtr<TProxyGeneriqueServiceInvocable>& p : ProxiesClient)
      p->SetInvocateurService(nullptr);
    Serveur->SetAutorisationInvocation(nullptr);
    Serveur->GetListeProxies()->Vider();
  }

  IPtr<TInterlocuteurBoucle> Serveur = Nouveau<TInterlocuteurBoucle>(0);
  IPtr<TInterlocuteurBoucle> Client = Nouveau<TInterlocuteurBoucle>(1);
  IPtr<TServiceParenteCoursDirect> PublieParente;
  IPtr<TServiceRessourceCoursDirect> PublieRessources;
  std::vector<IPtr<TProxyGeneriqueServiceInvocable>> ProxiesClient;
};

// Each refusal is checked twice, by the text of the exception and by reading Base again, because a
// message alone would not show that the operation stopped before writing.
TEST_F(DroitsParenteCours, ConsultationRefusee) {
  IPtr<IServiceParenteCoursDirect> LParente = As<IServiceParenteCoursDirect>(ProxiesClient[0]);
  IPtr<IServiceRessourceCoursDirect> LRessources =
      As<IServiceRessourceCoursDirect>(ProxiesClient[1]);
  std::vector<uint32_t> f;
  const uint32_t p = Pere(TypeEtatCours::APoser, 0, f);
  const uint32_t s1 = NouvelleSalle();
  const uint32_t r = Relation(p, TypeGenreRessource::Salle, s1);
  // The remote call takes the course's Ident, while p remains the article number used for local
  // reads such as Lire(p). The two must not be exchanged.
  const std::vector<uint32_t> LPeres{Base->XiCours()->Article(p).Ident};
  // Installed once the course, room and relation exist, so that only the remote calls below are
  // made as a consulting user.
  Serveur->SetAutorisationInvocation(Nouveau<TCanalParenteEssai>(false));
  {
    SCOPED_TRACE("CoursPeresEnSimples");
    const std::string m = MessageLeve(
        [&] { LParente->CoursPeresEnSimples(Annuel(), LPeres, true, SemainesDe(1, 52)); });
    EXPECT_NE(m.find("refusé"), std::string::npos) << m;
    // The call asked for the father to become simple, so a course that is still CoursPere shows
    // that the service did not run.
    EXPECT_EQ(Lire(p).Parente, TypeParenteCours::CoursPere);
  }
  {
    SCOPED_TRACE("AppliquerSubstitutionRessources");
    IPtr<TSubstitutionRessources> LCarte =
        Nouveau<TSubstitutionRessources>(nullptr, SemainesDe(1, 52));
    // The map would give relation r another room over weeks 1 to 52. A call that got through would
    // thus be visible as a room number other than s1.
    LCarte->SetSubstitution(r, SemainesDe(1, 52), NouvelleSalle());
    const TSubstitutionRessources* c = LCarte.get();
    const std::string m =
        MessageLeve([&] { LRessources->AppliquerSubstitutionRessources(Annuel(), c); });
    EXPECT_NE(m.find("refusé"), std::string::npos) << m;
    EXPECT_EQ(Base->XiRelationCoursRessource()->Article(r).NumeroRessource, s1);
  }
  // A modifying user reaches the service, the course bound by its Ident.
  Serveur->SetAutorisationInvocation(Nouveau<TCanalParenteEssai>(true));
  // This operation reports its refusals as a returned value, so an empty TypeRefus means both that
  // the channel let the call through and that the service accepted it. The proxy is the one
  // refused earlier; only the server's channel has changed.
  EXPECT_EQ(LParente->AncrerSeancesPere(LPeres[0], true), TypeRefus{});
}

// The map travels with its filter and weekly rooms (numbers as they are);
// the server applies it as a local caller's.
TEST_F(DroitsParenteCours, SubstitutionAppliqueeAPartirDuReseau) {
  Facade2->EcrireAjouts = true;
  IPtr<IServiceRessourceCoursDirect> LRessources =
      As<IServiceRessourceCoursDirect>(ProxiesClient[1]);
  const uint32_t s1 = NouvelleSalle(), s2 = NouvelleSalle();
  TypeCours x = Modele(TypeStatutCours::EnseignementNormal, TypeParenteCours::CoursSimple, 6, 40);
  x.Etat = TypeEtatCours::Pose;
  x.Place = 4;
  const uint32_t c = Creer(x);
  // The relation covers weeks 6 to 40, the same weeks as the course and as the substitution below,
  // so the old room has no week left to keep once the map is applied.
  const uint32_t r = Relation(c, TypeGenreRessource::Salle, s1, SemainesDe(6, 40));
  IPtr<TSubstitutionRessources> LCarte =
      Nouveau<TSubstitutionRessources>(nullptr, SemainesDe(1, 52));
  // Unlike the course lists, which are sent as Idents, r and s2 go into the map as plain article
  // numbers.
  LCarte->SetSubstitution(r, SemainesDe(6, 40), s2);
  Serveur->SetAutorisationInvocation(Nouveau<TCanalParenteEssai>(true));
  const TSubstitutionRessources* LEnvoi = LCarte.get();
  LRessources->AppliquerSubstitutionRessources(Annuel(), LEnvoi);
  TXiRelationCoursRessource* t = Base->XiRelationCoursRessource();
  std::vector<std::string> LSalles;
  for (uint32_t n : t->ListerRelationsDuCoursDeGenre(c, TypeGenreRessource::Salle)) {
    const TypeRelationCoursRessource& y = t->Article(n);
    // Relations with an empty domain are left out, so the comparison covers only rooms that really
    // occupy weeks.
    if (!TypeDomaine(y.DomaineRelation).EstVide())
      LSalles.push_back(std::to_string(y.NumeroRessource) + " " +
                        VersUtf8(TypeDomaine(y.DomaineRelation).ToString()));
  }
  // With s1 replaced over the whole of 6..40, a single entry must remain, s2 followed by
  // "[6..40]". A leftover week of s1, or a domain cut in two, would change the list.
  EXPECT_EQ(LSalles, (std::vector<std::string>{std::to_string(s2) + " [6..40]"}));
  // Changing the room must not depose the course, which was created as Pose.
  EXPECT_EQ(Lire(c).Etat, TypeEtatCours::Pose);
}

}  // namespace essai_droits_parente
}  // namespace tessaron
