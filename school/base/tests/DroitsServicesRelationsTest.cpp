// The rights of the marking, replacement-request and course relation
// services as a remote caller meets them: every slot refused to a
// consulting user, every one open to a modifying user but the removal of
// substitutes, which an administrator alone runs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "essais/InterlocuteurBoucle.h"
#include "invocation/NetInvocateurService.h"
#include "invocation/ProxyGeneriqueServiceInvocable.h"
#include "invocation/ServiceInvocable.h"
#include "school/base/ServicesAssociation.h"
#include "school/interfaces/grading/ServiceSco_RelationConseilCoursMaintenu.h"
#include "school/interfaces/timetable/ServiceSco_InfosDemandeRemplacement.h"
#include "school/interfaces/timetable/ServiceSco_ModificationRessource.h"
#include "school/interfaces/timetable/ServiceSco_RelationCoursEtiquette.h"
#include "school/interfaces/timetable/ServiceSco_RelationCoursSubstitut.h"

namespace tessaron {
namespace droits_relations {
namespace {

// Checks who may call which slot, through two looped interlocutors: Serveur holds the service and
// its proxies, Client carries the remote calls. Each test goes through the three caller levels and
// puts a fresh authorisation on Serveur for each one. The first test invokes raw slot numbers on
// Serveur with empty arguments and looks only at whether the refusal comes back. The second calls
// one method through Proxy, so the call crosses from Client to Serveur and leaves a trace in
// Appels when it is carried out.
enum class TAppelant { Consultation, Modification, Administrateur };

class TCanalAppelantEssai : public TObjetInterfacable, public virtual IAutorisationInvocation {
 public:
  TS_CLASSE(TCanalAppelantEssai, TObjetInterfacable)
  TS_INTERFACES(IAutorisationInvocation)
  explicit TCanalAppelantEssai(TAppelant AAppelant)
      : TObjetInterfacable(true), FAppelant(AAppelant) {}
  // Only the name of the right counts: interface, proxy and slot are ignored. Any other name is
  // refused, even to an administrator.
  bool AutoriserInvocation(const TGUID&, IProxyServiceInvocable*, int32_t,
                           const UString& ADroit) override {
    // The comparisons rely on the order of TAppelant, lowest rights first. Modification passes
    // here but fails on the next line, and Consultation fails both.
    if (ADroit == u"Base.Modifier") return FAppelant >= TAppelant::Modification;
    if (ADroit == u"AdministrateurOuSuperviseur") return FAppelant >= TAppelant::Administrateur;
    return false;
  }

 private:
  TAppelant FAppelant;
};

// The five services, none carrying anything out but the removal of
// substitutes, which it notes.
class TSubstitutsEssai : public TServiceInvocable,
                         public TNonApplicable_IServiceInfosDemandeRemplacement,
                         public TNonApplicable_IServiceModificationRessource,
                         public TNonApplicable_IServiceRelationCoursEtiquette,
                         public TNonApplicable_IServiceRelationCoursSubstitut,
                         public TNonApplicable_IServiceRelationConseilCoursMaintenu {
 public:
  TS_CLASSE(TSubstitutsEssai, TServiceInvocable)
  TS_INTERFACES(IServiceInfosDemandeRemplacement, IServiceModificationRessource,
                IServiceRelationCoursEtiquette, IServiceRelationCoursSubstitut,
                IServiceRelationConseilCoursMaintenu)
  explicit TSubstitutsEssai(TListeProxiesServicesInvocables* AListe) : TServiceInvocable(AListe) {}
  void EnleverSubstituts(uint32_t ACours, const TypeDomaine&, uint32_t) override {
    // Only the course number is kept, so a call for course 7 leaves "EnleverSubstituts 7".
    Appels.push_back("EnleverSubstituts " + std::to_string(ACours));
  }
  std::vector<std::string> Appels;

 protected:
  // One proxy for each interface of the class. The list has to cover the same interfaces as
  // KInterfaces, whose slots are all invoked through it.
  void DeclarerProxies() override {
    for (const TGUID& g :
         {IServiceInfosDemandeRemplacement::IID, IServiceModificationRessource::IID,
          IServiceRelationCoursEtiquette::IID, IServiceRelationCoursSubstitut::IID,
          IServiceRelationConseilCoursMaintenu::IID})
      RecenserProxy(CreerProxyServiceAssociation(g, nullptr));
  }
};

struct TInterfaceEssai {
  TGUID Guid;
  // Counts the interface's own methods, numbered from slot 3: with 5 methods the slots are 3 to 7.
  int32_t NbMethodes;
};
// The counts are kept by hand and must follow the interfaces. With 4 instead of 5 for the
// substitutes, slot 7 would be tested as past the end, and the administrator, admitted there,
// would fail the test.
const TInterfaceEssai KInterfaces[] = {
    {IServiceInfosDemandeRemplacement::IID, 9},     {IServiceModificationRessource::IID, 10},
    {IServiceRelationCoursEtiquette::IID, 11},      {IServiceRelationCoursSubstitut::IID, 5},
    {IServiceRelationConseilCoursMaintenu::IID, 3},
};
// Slot 7, the fifth and last of its interface. It depends on the order in which the interface
// declares its methods.
constexpr int32_t KEnleverSubstituts = 3 + 4;

class DroitsServicesRelations : public ::testing::Test {
 protected:
  void SetUp() override {
    // Each end gets a plain pointer to the other; the fixture's own references keep both alive
    // during the test.
    Serveur->Relier(Client.get());
    Client->Relier(Serveur.get());
    Substituts = Nouveau<TSubstitutsEssai>(Serveur->GetListeProxies());
    // The calling side: a generic proxy for the substitutes interface, whose invoker goes through
    // Client and names the same proxy list as Refuse does.
    Proxy = Nouveau<TProxyGeneriqueServiceInvocable>(
        InfoServiceInvocable<IServiceRelationCoursSubstitut>(), false, KTousTypesDeClient);
    Proxy->SetInvocateurService(
        Nouveau<TNetInvocateurService>(Client, 1, KIdentifiantListeProxiesPropre));
  }
  // The links are undone while all the members still exist, the calling side first and the
  // server's list last.
  void TearDown() override {
    Proxy->SetInvocateurService(nullptr);
    Serveur->SetAutorisationInvocation(nullptr);
    Serveur->GetListeProxies()->Vider();
  }
  // The dispatch's refusal of that slot, before anything is decoded.
  bool Refuse(const TGUID& AGuid, int32_t AIndice) {
    // With no arguments, an admitted call may throw too, for another reason. So only a message
    // containing "refusé" counts as a refusal; another message, or no exception, gives false.
    TypeOctets LReponse;
    try {
      Serveur->Invoquer(KIdentifiantListeProxiesPropre, AGuid, LReponse, {}, {}, AIndice);
    } catch (const Exception& e) {
      return e.Message().find(u"refusé") != UString::npos;
    }
    return false;
  }
  IPtr<TInterlocuteurBoucle> Serveur = Nouveau<TInterlocuteurBoucle>(0);
  IPtr<TInterlocuteurBoucle> Client = Nouveau<TInterlocuteurBoucle>(1);
  IPtr<TSubstitutsEssai> Substituts;
  IPtr<TProxyGeneriqueServiceInvocable> Proxy;
};

TEST_F(DroitsServicesRelations, ChaqueMethodeSelonLAppelant) {
  for (TAppelant a :
       {TAppelant::Consultation, TAppelant::Modification, TAppelant::Administrateur}) {
    Serveur->SetAutorisationInvocation(Nouveau<TCanalAppelantEssai>(a));
    for (const TInterfaceEssai& i : KInterfaces) {
      for (int32_t k = 3; k < 3 + i.NbMethodes; ++k) {
        SCOPED_TRACE(VersUtf8(i.Guid.VersTexte()) + " " + std::to_string(k) + " " +
                     std::to_string(int(a)));
        const bool LAdministrer =
            i.Guid == IServiceRelationCoursSubstitut::IID && k == KEnleverSubstituts;
        // For Modification, slot 6 of the substitutes is admitted and slot 7 is not; for
        // Consultation every slot is expected to be refused.
        const bool LAdmis =
            a == TAppelant::Administrateur || (a == TAppelant::Modification && !LAdministrer);
        EXPECT_EQ(Refuse(i.Guid, k), !LAdmis);
      }
      // A slot past the interface: refused to everyone.
      EXPECT_TRUE(Refuse(i.Guid, 3 + i.NbMethodes));
    }
  }
}

TEST_F(DroitsServicesRelations, EnleverSubstitutsPourLAdministrateurSeul) {
  IPtr<IServiceRelationCoursSubstitut> s = As<IServiceRelationCoursSubstitut>(Proxy);
  for (TAppelant a :
       {TAppelant::Consultation, TAppelant::Modification, TAppelant::Administrateur}) {
    SCOPED_TRACE(int(a));
    Serveur->SetAutorisationInvocation(Nouveau<TCanalAppelantEssai>(a));
    // Emptied for each caller, so that the checks below see only the calls of this round.
    Substituts->Appels.clear();
    if (a == TAppelant::Administrateur) {
      s->EnleverSubstituts(7, TypeDomaine(), 0);
      EXPECT_EQ(Substituts->Appels, std::vector<std::string>{"EnleverSubstituts 7"});
    } else {
      EXPECT_THROW(s->EnleverSubstituts(7, TypeDomaine(), 0), Exception);
      // The exception alone would not prove that the service was left untouched; the empty list
      // does.
      EXPECT_TRUE(Substituts->Appels.empty());
    }
  }
}

}  // namespace
}  // namespace droits_relations
}  // namespace tessaron
