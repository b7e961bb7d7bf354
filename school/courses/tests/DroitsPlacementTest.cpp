// The rights of the placement service as a remote caller meets them: the
// right to modify for every operation, to administer for the switch of the
// violations, and the closed-week depose option kept to administrators.
#include <gtest/gtest.h>

#include <string>

#include "essais/InterlocuteurBoucle.h"
#include "essais/RefusEssai.h"
#include "foundation/objets/DictionnaireExtensions.h"
#include "invocation/GestionUtilisateurConnecte.h"
#include "invocation/NetInvocateurService.h"
#include "invocation/ProxyGeneriqueServiceInvocable.h"
#include "school/courses/tests/BasePlacementEssai.h"
#include "school/interfaces/timetable/DroitsArgumentsCours.h"

namespace tessaron {

using essai::MessageLeve;
namespace essai_droits_placement {
namespace {

using essai_placement::TBasePlacementEssai;

// The order of the values matters: the channel compares them with >=, so each level must come
// after the levels whose rights it includes.
enum class TAppelant { Consultation, Modification, Administrateur };

// Turns a caller level into answers to the server's requests for rights. Consultation obtains
// nothing, Modification obtains "Base.Modifier", and Administrateur obtains that and
// "AdministrateurOuSuperviseur".
class TCanalAppelantEssai : public TObjetInterfacable, public virtual IAutorisationInvocation {
 public:
  TS_CLASSE(TCanalAppelantEssai, TObjetInterfacable)
  TS_INTERFACES(IAutorisationInvocation)
  explicit TCanalAppelantEssai(TAppelant AAppelant)
      : TObjetInterfacable(true), FAppelant(AAppelant) {}
  bool AutoriserInvocation(const TGUID&, IProxyServiceInvocable*, int32_t,
                           const UString& ADroit) override {
    if (ADroit == u"Base.Modifier") return FAppelant >= TAppelant::Modification;
    if (ADroit == u"AdministrateurOuSuperviseur") return FAppelant >= TAppelant::Administrateur;
    // A right with another name is refused even to an administrator, so an operation declared with
    // an unexpected right would fail in the tests instead of passing unnoticed.
    return false;
  }

 private:
  TAppelant FAppelant;
};

// Gives the direct calls of ArgumentsReserves a connected user. The connection number is a fixed
// value that no test compares.
class TUtilisateurRequeteEssai : public TObjetInterfacable,
                                 public virtual IGestionUtilisateurConnecte {
 public:
  TS_CLASSE(TUtilisateurRequeteEssai, TObjetInterfacable)
  TS_INTERFACES(IGestionUtilisateurConnecte)
  TUtilisateurRequeteEssai() : TObjetInterfacable(true) {}
  int32_t GetIdentConnexion() override { return 7; }
};

// Answers whether the current request comes from an administrator. This is a separate path from
// the channel above: the channel judges a whole remote operation, while this object is consulted
// about reserved arguments, even in a local call.
class TDroitsRequeteEssai : public TObjetInterfacable, public virtual IDroitsRequeteCours {
 public:
  TS_CLASSE(TDroitsRequeteEssai, TObjetInterfacable)
  TS_INTERFACES(IDroitsRequeteCours)
  explicit TDroitsRequeteEssai(bool AAdministrateur)
      : TObjetInterfacable(true), Administrateur(AAdministrateur) {}
  bool RequeteAdministrateur() override { return Administrateur; }
  bool Administrateur;
};

// Offers two ways to the placement operations: Proxy, which crosses the loop and meets the
// server's channel, and the Placement member used directly by the second test, which does not go
// through the proxy.
class DroitsPlacement : public ::testing::Test, public TBasePlacementEssai {
 protected:
  void SetUp() override {
    Serveur->Relier(Client.get());
    Client->Relier(Serveur.get());
    // Built on the server's proxy list, which is what lets a call from the client find the
    // service; Distant keeps a reference to it for the length of the test.
    Distant = Nouveau<TServicePlacementCoursDirect>(Serveur->GetListeProxies(), nullptr, &*Base);
    Proxy = Nouveau<TProxyGeneriqueServiceInvocable>(
        InfoServiceInvocable<IServicePlacementCoursDirect>(), false, KTousTypesDeClient);
    Proxy->SetInvocateurService(
        Nouveau<TNetInvocateurService>(Client, 1, KIdentifiantListeProxiesPropre));
  }
  void TearDown() override {
    // The invoker was built on Client, so it is detached from the proxy before the server side is
    // emptied.
    Proxy->SetInvocateurService(nullptr);
    Serveur->SetAutorisationInvocation(nullptr);
    Serveur->GetListeProxies()->Vider();
  }
  // The message of what the call raised; empty when it passed.
  IPtr<TInterlocuteurBoucle> Serveur = Nouveau<TInterlocuteurBoucle>(0);
  IPtr<TInterlocuteurBoucle> Client = Nouveau<TInterlocuteurBoucle>(1);
  IPtr<TServicePlacementCoursDirect> Distant;
  IPtr<TProxyGeneriqueServiceInvocable> Proxy;
};

// Climbs through the three levels on one proxy, replacing the server's channel before each call.
TEST_F(DroitsPlacement, SelonLAppelant) {
  IPtr<IServicePlacementCoursDirect> s = As<IServicePlacementCoursDirect>(Proxy);
  const uint32_t c = Simple();
  {
    SCOPED_TRACE("consultation: Placer refusé");
    Serveur->SetAutorisationInvocation(Nouveau<TCanalAppelantEssai>(TAppelant::Consultation));
    std::vector<uint32_t> LCousins;
    uint32_t LFractionne = 0;
    TypeRefus LRefus;
    // The refusal of a right arrives as an exception, whereas LRefus is an output argument of the
    // operation itself. That is why the test reads the message and not LRefus.
    const std::string m = MessageLeve([&] {
      s->Placer(Annuel(), c, 4, TypeGenrePeriode::SemaineAB, 0, SemainesDe(1, 40), {}, {}, LCousins,
                LFractionne, LRefus);
    });
    EXPECT_NE(m.find("refusé"), std::string::npos) << m;
    EXPECT_EQ(Lire(c).Etat, TypeEtatCours::APoser);
  }
  {
    SCOPED_TRACE("modification: ActiverViolations refusé");
    Serveur->SetAutorisationInvocation(Nouveau<TCanalAppelantEssai>(TAppelant::Modification));
    // The right to modify, enough for the other operations, must not be enough here.
    const std::string m = MessageLeve([&] { s->ActiverViolations(cReconstruireViolations); });
    EXPECT_NE(m.find("refusé"), std::string::npos) << m;
  }
  {
    SCOPED_TRACE("administrateur: ActiverViolations atteint le service");
    Serveur->SetAutorisationInvocation(Nouveau<TCanalAppelantEssai>(TAppelant::Administrateur));
    const std::string m = MessageLeve([&] { s->ActiverViolations(cReconstruireViolations); });
    // An error is the expected success here. The text comes from the service's own check, so it
    // proves that the administrator's call passed the channel and reached the service.
    EXPECT_EQ(m, "Violations non activables si G_Violations non définie");
  }
}

// The closed weeks and the special domain modes belong to administrators
// and to the server's own work; nothing is deposed or changed otherwise.
TEST_F(DroitsPlacement, ArgumentsReserves) {
  const uint32_t c = Simple(TypeEtatCours::Pose, 3);
  const uint32_t l[] = {c};
  // Registered for the whole test, so the refused calls and the accepted ones all run with a
  // connected user; only the answer about administration changes between them.
  TInscriptionExtensions LUtilisateur(IGestionUtilisateurConnecte::IID,
                                      Nouveau<TUtilisateurRequeteEssai>());
  {
    // Limited to this block, so that the registration made after it, with true, is the one
    // consulted for the administrator's call.
    TInscriptionExtensions LDroits(IDroitsRequeteCours::IID, Nouveau<TDroitsRequeteEssai>(false));
    EXPECT_EQ(MessageLeve([&] {
                Placement->Deposer(Annuel(), l, SemainesDe(1, 40), {}, {cAutoriserDeposeCloture});
              }),
              "Droits insuffisants");
    // The second reserved argument is a mode and not an option, so it needs its own check; weeks 1
    // to 2 are given so that a change would stand out against the course's 1..40.
    EXPECT_EQ(MessageLeve([&] {
                Placement->ModifierDomaine(Annuel(), l, {}, SemainesDe(1, 2), 0,
                                           cModifDomainePourFractionnementSansDepose);
              }),
              "Droits insuffisants");
    // Read after both refusals: the state would betray a depose, and the domain a change of weeks.
    EXPECT_EQ(Lire(c).Etat, TypeEtatCours::Pose);
    EXPECT_EQ(Lire(c).DomainePotentiel, SemainesDe(1, 40));
    // The ordinary options pass.
    EXPECT_EQ(MessageLeve([&] {
                Placement->Deposer(Annuel(), l, SemainesDe(1, 40), {},
                                   {cAutoriserDeposeVerrouilles});
              }),
              "");
    EXPECT_EQ(Lire(c).Etat, TypeEtatCours::APoser);
  }
  // A second course is needed because the first has just been deposed, and a further depose of it
  // would prove nothing.
  const uint32_t d = Simple(TypeEtatCours::Pose, 3);
  const uint32_t l2[] = {d};
  TInscriptionExtensions LDroits(IDroitsRequeteCours::IID, Nouveau<TDroitsRequeteEssai>(true));
  EXPECT_EQ(MessageLeve([&] {
              Placement->Deposer(Annuel(), l2, SemainesDe(1, 40), {}, {cAutoriserDeposeCloture});
            }),
            "");
  EXPECT_EQ(Lire(d).Etat, TypeEtatCours::APoser);
}

}  // namespace
}  // namespace essai_droits_placement
}  // namespace tessaron
