// The rights of the substitute service as a remote caller meets them: the
// right to modify, to administer for the compaction of every substitute,
// and the forcing through locked weeks kept to administrators.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "essais/InterlocuteurBoucle.h"
#include "essais/RefusEssai.h"
#include "foundation/objets/DictionnaireExtensions.h"
#include "invocation/GestionUtilisateurConnecte.h"
#include "invocation/NetInvocateurService.h"
#include "invocation/ProxyGeneriqueServiceInvocable.h"
#include "school/courses/tests/BaseSubstitutsEssai.h"
#include "school/interfaces/timetable/DroitsArgumentsCours.h"
#include "school/model/timetable/TableSco_AnnulationCours.h"

namespace tessaron {

using essai::MessageLeve;
namespace essai_droits_substitut {
namespace {

// Ranked from the fewest rights to the most, because the channel decides with >=. For example
// Modification >= Administrateur is false, which is what refuses the compaction below.
enum class TAppelant { Consultation, Modification, Administrateur };

// Answers the server's requests for rights according to the caller's level: none for Consultation,
// "Base.Modifier" from Modification upwards, "AdministrateurOuSuperviseur" for Administrateur
// alone. Other names are refused at every level.
class TCanalSubstitutEssai : public TObjetInterfacable, public virtual IAutorisationInvocation {
 public:
  TS_CLASSE(TCanalSubstitutEssai, TObjetInterfacable)
  TS_INTERFACES(IAutorisationInvocation)
  explicit TCanalSubstitutEssai(TAppelant AAppelant)
      : TObjetInterfacable(true), FAppelant(AAppelant) {}
  bool AutoriserInvocation(const TGUID&, IProxyServiceInvocable*, int32_t,
                           const UString& ADroit) override {
    if (ADroit == u"Base.Modifier") return FAppelant >= TAppelant::Modification;
    if (ADroit == u"AdministrateurOuSuperviseur") return FAppelant >= TAppelant::Administrateur;
    return false;
  }

 private:
  TAppelant FAppelant;
};

// Supplies a connected user to the calls made on Direct, which do not come through the loop. The
// number returned is arbitrary and is not compared.
class TUtilisateurDroitsSubstitutEssai : public TObjetInterfacable,
                                         public virtual IGestionUtilisateurConnecte {
 public:
  TS_CLASSE(TUtilisateurDroitsSubstitutEssai, TObjetInterfacable)
  TS_INTERFACES(IGestionUtilisateurConnecte)
  TUtilisateurDroitsSubstitutEssai() : TObjetInterfacable(true) {}
  int32_t GetIdentConnexion() override { return 7; }
};

// Tells the service whether the request is an administrator's. The tests register it beside the
// connected user to exercise the check on forcing arguments, which the channel does not see in a
// direct call.
class TDroitsRequeteSubstitutEssai : public TObjetInterfacable, public virtual IDroitsRequeteCours {
 public:
  TS_CLASSE(TDroitsRequeteSubstitutEssai, TObjetInterfacable)
  TS_INTERFACES(IDroitsRequeteCours)
  explicit TDroitsRequeteSubstitutEssai(bool AAdministrateur)
      : TObjetInterfacable(true), Administrateur(AAdministrateur) {}
  bool RequeteAdministrateur() override { return Administrateur; }
  bool Administrateur;
};

// The substitute operations are reached in two ways: through Proxy, where the server's channel
// decides, and through Direct, where the registered extensions decide. Base is shared, so the
// effect of either is read with the same helpers.
class DroitsSubstitut : public ::testing::Test, public TBaseSubstitutsEssai {
 protected:
  void SetUp() override {
    Serveur->Relier(Client.get());
    Client->Relier(Serveur.get());
    // Creating the service on the server's list publishes it for the client's calls.
    Distant = Nouveau<TServiceSubstitutDirect>(Serveur->GetListeProxies(), nullptr, &*Base);
    Proxy = Nouveau<TProxyGeneriqueServiceInvocable>(
        InfoServiceInvocable<IServiceSubstitutDirect>(), false, KTousTypesDeClient);
    Proxy->SetInvocateurService(
        Nouveau<TNetInvocateurService>(Client, 1, KIdentifiantListeProxiesPropre));
  }
  void TearDown() override {
    // Detaches the invoker, which was built on Client, before the server's channel and list are
    // cleared.
    Proxy->SetInvocateurService(nullptr);
    Serveur->SetAutorisationInvocation(nullptr);
    Serveur->GetListeProxies()->Vider();
  }
  IPtr<TInterlocuteurBoucle> Serveur = Nouveau<TInterlocuteurBoucle>(0);
  IPtr<TInterlocuteurBoucle> Client = Nouveau<TInterlocuteurBoucle>(1);
  IPtr<TServiceSubstitutDirect> Distant;
  IPtr<TProxyGeneriqueServiceInvocable> Proxy;
};

// The blocks share the substitute x and run in order: a refused change must leave weeks 3..4 for
// the accepted one to extend to 3..5.
TEST_F(DroitsSubstitut, SelonLAppelant) {
  IPtr<IServiceSubstitutDirect> s = As<IServiceSubstitutDirect>(Proxy);
  const uint32_t n = Normal(1, 40, 1, 40);
  const uint32_t x = Substitut(3, 4, n);
  {
    SCOPED_TRACE("consultation: ModifierDomaineSubstitut refusé");
    Serveur->SetAutorisationInvocation(Nouveau<TCanalSubstitutEssai>(TAppelant::Consultation));
    // Asks for one more week than x has, so that a change made in spite of the refusal would show
    // in DomaineCours.
    const std::string m = MessageLeve([&] { s->ModifierDomaineSubstitut(x, SemainesDe(3, 5)); });
    EXPECT_NE(m.find("refusé"), std::string::npos) << m;
    EXPECT_EQ(Lire(x).DomaineCours, SemainesDe(3, 4));
  }
  {
    SCOPED_TRACE("modification: CompacterTousSubstituts refusé");
    Serveur->SetAutorisationInvocation(Nouveau<TCanalSubstitutEssai>(TAppelant::Modification));
    // The same level is allowed to change one substitute in the next block; what it lacks is the
    // right to act on all of them.
    const std::string m = MessageLeve([&] { s->CompacterTousSubstituts(false); });
    EXPECT_NE(m.find("refusé"), std::string::npos) << m;
  }
  {
    SCOPED_TRACE("modification: ModifierDomaineSubstitut passe");
    Serveur->SetAutorisationInvocation(Nouveau<TCanalSubstitutEssai>(TAppelant::Modification));
    // Same arguments as the call refused to the consulting user, so only the level explains the
    // different outcome.
    EXPECT_EQ(MessageLeve([&] { s->ModifierDomaineSubstitut(x, SemainesDe(3, 5)); }), "");
    EXPECT_EQ(Lire(x).DomaineCours, SemainesDe(3, 5));
  }
  {
    SCOPED_TRACE("administrateur: CompacterTousSubstituts passe");
    Serveur->SetAutorisationInvocation(Nouveau<TCanalSubstitutEssai>(TAppelant::Administrateur));
    EXPECT_EQ(MessageLeve([&] { s->CompacterTousSubstituts(false); }), "");
  }
}

// The bulk removal of substitutes and cancellations forces locked weeks:
// an administrator's only; so is cancelling a course through them.
TEST_F(DroitsSubstitut, SuppressionsEnMasseEtAnnulationForcee) {
  IPtr<IServiceSubstitutDirect> s = As<IServiceSubstitutDirect>(Proxy);
  const uint32_t n = Normal(1, 40, 1, 40);
  const uint32_t x = Substitut(3, 4, n);
  // Week 3 is one of the two weeks of x, so a removal that went through would leave only week 4.
  const TypeCardinalDomaine LCours[] = {{x, SemainesDe(3, 3)}};
  Serveur->SetAutorisationInvocation(Nouveau<TCanalSubstitutEssai>(TAppelant::Modification));
  const std::string m =
      MessageLeve([&] { s->SupprimerCoursDeSubstitutionEtAnnulations(LCours, {}); });
  EXPECT_NE(m.find("refusé"), std::string::npos) << m;
  EXPECT_EQ(Lire(x).DomaineCours, SemainesDe(3, 4));

  // From here on the test leaves the proxy and calls Direct, so the user and the rights must be
  // supplied through registered extensions.
  TInscriptionExtensions LUtilisateur(IGestionUtilisateurConnecte::IID,
                                      Nouveau<TUtilisateurDroitsSubstitutEssai>());
  TInscriptionExtensions LDroits(IDroitsRequeteCours::IID,
                                 Nouveau<TDroitsRequeteSubstitutEssai>(false));
  // The test locks no week itself: it is the request to force, carried by the option, that is
  // refused to a user who is not an administrator.
  TypeOptionsAnnulationCours o;
  o.Inclure(cForcerSemainesVerrouillees);
  TypeDomaine LAnnule;
  std::vector<uint32_t> LCrees;
  EXPECT_EQ(MessageLeve([&] {
              Direct->AnnulerCours(n, SemainesDe(5, 5), cacManuelle, 0, o, LAnnule, LCrees);
            }),
            "Droits insuffisants");
  // The exception must come before anything is written, so the table of cancellations is still
  // empty.
  EXPECT_EQ(Base->XiAnnulationCours()->NbArticles(), 0);
}

// Forcing through locked weeks: an administrator's, and the server's own.
TEST_F(DroitsSubstitut, ForcageVerrouille) {
  // Week 3 alone is locked, so of the weeks 3..5 given to x, week 3 needs forcing and week 5 can
  // be removed normally.
  Verrouiller(SemainesDe(3, 3));
  const uint32_t n = Normal(1, 40, 1, 40);
  const uint32_t x = Substitut(3, 5, n);
  TInscriptionExtensions LUtilisateur(IGestionUtilisateurConnecte::IID,
                                      Nouveau<TUtilisateurDroitsSubstitutEssai>());
  {
    TInscriptionExtensions LDroits(IDroitsRequeteCours::IID,
                                   Nouveau<TDroitsRequeteSubstitutEssai>(false));
    // Refused as a whole: x keeps 3..5, week 3 included.
    EXPECT_EQ(MessageLeve([&] {
                Direct->EnleverDomaineSubstitut(x, SemainesDe(3, 3), 0,
                                                cForcerSemainesMemeVerrouillees);
              }),
              "Droits insuffisants");
    EXPECT_EQ(Lire(x).DomaineCours, SemainesDe(3, 5));
    // The same user may remove week 5, which is not locked, without forcing. This leaves 3..4 and
    // shows that the earlier refusal was about the forcing and not about the operation.
    EXPECT_EQ(
        MessageLeve([&] { Direct->EnleverDomaineSubstitut(x, SemainesDe(5, 5), 0, cForcerNon); }),
        "");
    EXPECT_EQ(Lire(x).DomaineCours, SemainesDe(3, 4));
    // The weeks a historical course loses go from its own substitutes, locked
    // weeks included: the server's own forcing, not the user's.
    const uint32_t h = Substitut(10, 12, n, TypeStatutCours::EnseignementHistorique);
    // y depends on h and lives only in week 12. Reducing h from 10..12 to 10..11 takes away its
    // single week, so y must disappear altogether.
    const uint32_t y = Substitut(12, 12, h);
    // Locked after h and y are created, so that the lock bears on the removal and not on their
    // creation.
    Verrouiller(SemainesDe(12, 12));
    // Succeeds although the registered rights still say the user is not an administrator: the user
    // asked for no forcing, and the service forces week 12 on its own account.
    EXPECT_EQ(MessageLeve([&] { Direct->ModifierDomaineSubstitut(h, SemainesDe(10, 11)); }), "");
    EXPECT_FALSE(Existe(y));
    // Puts the lock on week 3 again, which the administrator's call below has to force.
    Verrouiller(SemainesDe(3, 3));
  }
  // The registration of the previous block has ended with it, so this one answers for the last
  // call.
  TInscriptionExtensions LDroits(IDroitsRequeteCours::IID,
                                 Nouveau<TDroitsRequeteSubstitutEssai>(true));
  EXPECT_EQ(MessageLeve([&] {
              Direct->EnleverDomaineSubstitut(x, SemainesDe(3, 3), 0,
                                              cForcerSemainesMemeVerrouillees);
            }),
            "");
  // x had 3..4 after the ordinary removal, and losing locked week 3 leaves week 4 alone.
  EXPECT_EQ(Lire(x).DomaineCours, SemainesDe(4, 4));
}

}  // namespace
}  // namespace essai_droits_substitut
}  // namespace tessaron
