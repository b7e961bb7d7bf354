// The alternations and subject-constraints services as a remote caller
// meets them: every method refused to a consulting user, the three
// operations over every class refused to a modifying one, and the calls
// each may make going through.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "essais/InterlocuteurBoucle.h"
#include "invocation/NetInvocateurService.h"
#include "invocation/ProxyGeneriqueServiceInvocable.h"
#include "school/courses/ImplServiceSco_ContrainteMatiereClasse.h"
#include "school/courses/tests/BaseServicesRelationsEssai.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/structure/ServiceSco_Alternance.h"
#include "school/model/timetable/TableSco_ContrainteMatiereClasse.h"

namespace tessaron {
namespace droits_alternance_contraintes {
namespace {

// Calls go from generic client proxies through a looped pair of endpoints to the services in the
// server's proxy list, where an authorisation object answers for a chosen caller level. The
// fixture keeps one proxy per interface, and swapping the authorisation object changes who is
// calling without rebuilding them. The test then replays the calls at rising levels and sorts each
// outcome into refused or not. The enumerators must stay in ascending order of rights, because the
// authorisation compares them with >=.
enum class TAppelant { Consultation, Modification, Administrateur };

// Stands in for the connected user: the answer depends only on the name of the right asked for and
// the level fixed at construction, so a refusal reflects the right attached to the method called.
class TCanalEssai : public TObjetInterfacable, public virtual IAutorisationInvocation {
 public:
  TS_CLASSE(TCanalEssai, TObjetInterfacable)
  TS_INTERFACES(IAutorisationInvocation)
  explicit TCanalEssai(TAppelant AAppelant) : TObjetInterfacable(true), FAppelant(AAppelant) {}
  bool AutoriserInvocation(const TGUID&, IProxyServiceInvocable*, int32_t,
                           const UString& ADroit) override {
    if (ADroit == u"Base.Modifier") return FAppelant >= TAppelant::Modification;
    if (ADroit == u"AdministrateurOuSuperviseur") return FAppelant >= TAppelant::Administrateur;
    // A right with any other name is refused even to the administrator, so a method asking for one
    // could not pass the positive checks.
    return false;
  }

 private:
  TAppelant FAppelant;
};

class DroitsAlternanceContraintes : public ::testing::Test, public TBaseServicesRelationsEssai {
 protected:
  // The two endpoints are linked first, then the services are put in the server's list, and only
  // then are the client proxies built on the client end.
  void SetUp() override {
    Serveur->Relier(Client.get());
    Client->Relier(Serveur.get());
    CreerServicesDeclares(Serveur->GetListeProxies(), nullptr, &*Base);
    Contraintes =
        Nouveau<TServiceContrainteMatiereClasse>(Serveur->GetListeProxies(), nullptr, &*Base);
    // The order of this list fixes the positions in ProxiesClient: 0 for the alternations, 1 for
    // the constraints. A() and C() rely on it.
    for (const TGUID& g : {IServiceAlternance::IID, IServiceContrainteMatiereClasse::IID}) {
      IPtr<TProxyGeneriqueServiceInvocable> p = Nouveau<TProxyGeneriqueServiceInvocable>(
          Nouveau<TInfoServiceInvocableAuto>(InterfaceInvocable(g)->Type()), false,
          KTousTypesDeClient);
      p->SetInvocateurService(
          Nouveau<TNetInvocateurService>(Client, 1, KIdentifiantListeProxiesPropre));
      ProxiesClient.push_back(p);
    }
  }
  // Cuts the proxies off from the client endpoint before the authorisation is removed and the
  // server's list is emptied.
  void TearDown() override {
    for (auto& p : ProxiesClient) p->SetInvocateurService(nullptr);
    Serveur->SetAutorisationInvocation(nullptr);
    Serveur->GetListeProxies()->Vider();
  }
  // Takes effect for the calls that follow; the client proxies stay the same.
  void Appelant(TAppelant a) { Serveur->SetAutorisationInvocation(Nouveau<TCanalEssai>(a)); }
  IPtr<IServiceAlternance> A() { return As<IServiceAlternance>(ProxiesClient[0]); }
  IPtr<IServiceContrainteMatiereClasse> C() {
    return As<IServiceContrainteMatiereClasse>(ProxiesClient[1]);
  }
  // True only when the message of the exception contains the refusal word. A call that fails for
  // another reason gives false, exactly like one that succeeds, so a false result proves that the
  // rights check was passed and nothing more.
  static bool Refuse(const std::function<void()>& AAppel) {
    try {
      AAppel();
    } catch (const Exception& e) {
      return e.Message().find(u"refusé") != UString::npos;
    }
    return false;
  }

  IPtr<TInterlocuteurBoucle> Serveur = Nouveau<TInterlocuteurBoucle>(0);
  IPtr<TInterlocuteurBoucle> Client = Nouveau<TInterlocuteurBoucle>(1);
  IPtr<TServiceContrainteMatiereClasse> Contraintes;
  // Filled by SetUp in the order of its interface list and read by index.
  std::vector<IPtr<TProxyGeneriqueServiceInvocable>> ProxiesClient;
};

// The arguments are placeholders such as record 0 or an empty list, since what is judged is the
// rights check and not the work done. The lambdas capture the locals by reference and must not
// outlive the test.
TEST_F(DroitsAlternanceContraintes, DroitsParOperation) {
  const std::vector<uint32_t> LVide;
  uint32_t n = 0;
  TypeAlternance a;
  TypeContrainteMatiereClasse k;
  // Every method of both interfaces, in slot order.
  const std::vector<std::function<void()>> LAlternances{
      [&] { A()->CreerSurModele(a, n); },
      [&] { A()->Creer(OCA_Utilisateur, u"X", 1, CChoixFrequenceH, TypeDomaine(), n); },
      [&] { A()->ModifierCode(0, u"Y"); },
      [&] { A()->ModifierNumerateur(0, 1); },
      [&] { A()->ModifierChoixFrequence(0, CChoixFrequenceH); },
      [&] { A()->ModifierDomaineAlternance(0, TypeDomaine()); },
      [&] { A()->SupprimerpourCalendrierhebdoInutilisees(); },
      [&] { A()->Supprimer(0); },
      [&] { A()->SupprimerTableau(LVide, OOT_AnnulerSiErreur); },
  };
  // These three are named so that the same calls can be replayed for the higher levels after the
  // consulting pass.
  const std::function<void()> LInitialiser = [&] { C()->Initialiser(0, 0, MemeJournee); };
  const std::function<void()> LReinitialiser = [&] { C()->Reinitialiser(); };
  const std::function<void()> LSupprimerToutes = [&] { C()->SupprimerToutes(OOT_AnnulerSiErreur); };
  // The position is what a failure prints: "contrainte 4" is LInitialiser, "contrainte 9" is
  // LSupprimerToutes.
  const std::vector<std::function<void()>> LContraintes{
      [&] { C()->CreerSurModele(k, n); },
      [&] { C()->Creer(0, 0, 0, MemeJournee, 0, gsiAucune, false, false, n); },
      [&] { C()->ModifierMaxHeures(0, 1); },
      [&] { C()->ModifierGenreSuccessionImposee(0, gsiAucune); },
      LInitialiser,
      LReinitialiser,
      [&] { C()->InitialiserDeLaClasse(0); },
      [&] { C()->Supprimer(0, false); },
      [&] { C()->SupprimerTableau(LVide, false, OOT_AnnulerSiErreur); },
      LSupprimerToutes,
  };
  Appelant(TAppelant::Consultation);
  // Consultation is below both thresholds, so all nine calls here and the ten below must be
  // refused whichever of the two rights they ask for.
  for (size_t i = 0; i < LAlternances.size(); ++i)
    EXPECT_TRUE(Refuse(LAlternances[i])) << "alternance " << i;
  for (size_t i = 0; i < LContraintes.size(); ++i)
    EXPECT_TRUE(Refuse(LContraintes[i])) << "contrainte " << i;

  Appelant(TAppelant::Modification);
  // Modification satisfies Base.Modifier but not the administrator right, so a refusal here shows
  // that these calls ask for more than the ordinary right to modify.
  for (const auto& f : {LInitialiser, LReinitialiser, LSupprimerToutes}) EXPECT_TRUE(Refuse(f));
  EXPECT_FALSE(Refuse([&] { A()->SupprimerpourCalendrierhebdoInutilisees(); }));
  EXPECT_FALSE(Refuse([&] { C()->SupprimerTableau(LVide, false, OOT_AnnulerSiErreur); }));

  Appelant(TAppelant::Administrateur);
  EXPECT_FALSE(Refuse(LSupprimerToutes));
  EXPECT_FALSE(Refuse(LReinitialiser));
}

}  // namespace
}  // namespace droits_alternance_contraintes
}  // namespace tessaron
