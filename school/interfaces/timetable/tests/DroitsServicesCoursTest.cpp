// The rights of the course services as a remote caller meets them: the
// import management called through the dispatch by each kind of request
// user, and the helper that keeps the forcing arguments to administrators
// and to the server's own work.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "essais/InterlocuteurBoucle.h"
#include "foundation/objets/DictionnaireExtensions.h"
#include "foundation/serialisation/Resultat.h"
#include "invocation/GestionUtilisateurConnecte.h"
#include "invocation/NetInvocateurService.h"
#include "invocation/ProxyGeneriqueServiceInvocable.h"
#include "invocation/ServiceInvocable.h"
#include "school/interfaces/timetable/DroitsArgumentsCours.h"
#include "school/interfaces/timetable/ProxiesServicesCours.h"
#include "school/interfaces/timetable/ServiceSco_GestionImportation.h"

namespace tessaron {
namespace droits_cours {
namespace {

// The kinds of request users, and what the data server grants each: the
// right to modify from the modifying user up, to administer from the
// administrator up (a server peer acts as the supervisor).
enum class TAppelant { Consultation, Restreint, Modification, Administrateur, PairServeur };

// Plays the server's rights check: asked about a right by its name, it answers from the kind of
// caller given at construction. The service, the proxy and the method index are ignored, so the
// outcome depends on the name of the right alone.
class TCanalAppelantEssai : public TObjetInterfacable, public virtual IAutorisationInvocation {
 public:
  TS_CLASSE(TCanalAppelantEssai, TObjetInterfacable)
  TS_INTERFACES(IAutorisationInvocation)
  explicit TCanalAppelantEssai(TAppelant AAppelant)
      : TObjetInterfacable(true), FAppelant(AAppelant) {}
  bool AutoriserInvocation(const TGUID&, IProxyServiceInvocable*, int32_t,
                           const UString& ADroit) override {
    // The comparison rests on the declaration order of TAppelant: Restreint (1) is below
    // Modification (2) and refused, PairServeur (4) is above it and granted. A new kind must be
    // inserted at its rank.
    if (ADroit == u"Base.Modifier") return FAppelant >= TAppelant::Modification;
    if (ADroit == u"AdministrateurOuSuperviseur") return FAppelant >= TAppelant::Administrateur;
    // A right under another name is refused to everyone, so a method that asks for an unexpected
    // right shows up in the test as a refusal, even for the administrator.
    return false;
  }

 private:
  TAppelant FAppelant;
};

// The serving side: each method only notes its name in Appels, which tells a call that reached the
// service from one stopped on the way.
class TGestionImportationEssai : public TServiceInvocable,
                                 public TNonApplicable_IServiceGestionImportation {
 public:
  TS_CLASSE(TGestionImportationEssai, TServiceInvocable)
  TS_INTERFACES(IServiceGestionImportation)
  explicit TGestionImportationEssai(TListeProxiesServicesInvocables* AListe)
      : TServiceInvocable(AListe) {}
  void VerouillerLeVerificateur() override { Appels.push_back("VerouillerLeVerificateur"); }
  void DeverouillerLeVerificateur() override { Appels.push_back("DeverouillerLeVerificateur"); }
  void SupprimerLesArticlesOrphelins() override {
    Appels.push_back("SupprimerLesArticlesOrphelins");
  }
  std::vector<std::string> Appels;

 protected:
  void DeclarerProxies() override {
    // The proxy comes from the same factory as in the real services, so the rights met by the test
    // are those of the real declaration.
    RecenserProxy(CreerProxyServiceCours(IServiceGestionImportation::IID));
  }
};

class DroitsServicesCours : public ::testing::Test {
 protected:
  void SetUp() override {
    Serveur->Relier(Client.get());
    Client->Relier(Serveur.get());
    Service = Nouveau<TGestionImportationEssai>(Serveur->GetListeProxies());
    // The client's proxy is built for all client types, unlike the serving one, which
    // CreerProxyServiceCours limits to KTypesDeClientServicesCours.
    Proxy = Nouveau<TProxyGeneriqueServiceInvocable>(
        InfoServiceInvocable<IServiceGestionImportation>(), false, KTousTypesDeClient);
    Proxy->SetInvocateurService(
        Nouveau<TNetInvocateurService>(Client, 1, KIdentifiantListeProxiesPropre));
  }
  // The links are undone by hand before the members go: the proxy drops the invoker built over
  // Client, the server drops the last caller's check, and its list drops the proxy of the service.
  void TearDown() override {
    Proxy->SetInvocateurService(nullptr);
    Serveur->SetAutorisationInvocation(nullptr);
    Serveur->GetListeProxies()->Vider();
  }
  // Members are destroyed in reverse order, so the two ends declared here outlive the service and
  // the proxy that use them.
  IPtr<TInterlocuteurBoucle> Serveur = Nouveau<TInterlocuteurBoucle>(0);
  IPtr<TInterlocuteurBoucle> Client = Nouveau<TInterlocuteurBoucle>(1);
  IPtr<TGestionImportationEssai> Service;
  IPtr<TProxyGeneriqueServiceInvocable> Proxy;
};

TEST_F(DroitsServicesCours, LaGestionDesImportationsSelonLAppelant) {
  struct TCas {
    TAppelant Appelant;
    std::vector<std::string> Executes;
  };
  const std::vector<std::string> LModifier = {"VerouillerLeVerificateur",
                                              "DeverouillerLeVerificateur"};
  const std::vector<std::string> LTout = {"VerouillerLeVerificateur", "DeverouillerLeVerificateur",
                                          "SupprimerLesArticlesOrphelins"};
  const TCas LCas[] = {
      {TAppelant::Consultation, {}},        {TAppelant::Restreint, {}},
      {TAppelant::Modification, LModifier}, {TAppelant::Administrateur, LTout},
      {TAppelant::PairServeur, LTout},
  };
  // One proxy and one service serve all the cases; only the check installed on the server changes
  // from one caller to the next.
  IPtr<IServiceGestionImportation> s = As<IServiceGestionImportation>(Proxy);
  for (const TCas& c : LCas) {
    SCOPED_TRACE(static_cast<int>(c.Appelant));
    Serveur->SetAutorisationInvocation(Nouveau<TCanalAppelantEssai>(c.Appelant));
    Service->Appels.clear();
    int LRefus = 0;
    // Each call has its own try block, so a refused method does not keep the following ones from
    // being tried.
    for (auto m : {&IServiceGestionImportation::VerouillerLeVerificateur,
                   &IServiceGestionImportation::DeverouillerLeVerificateur,
                   &IServiceGestionImportation::SupprimerLesArticlesOrphelins}) {
      try {
        (s.get()->*m)();
      } catch (const Exception& e) {
        ++LRefus;
        // Only two fragments of the message are looked for; the text between them is left free.
        EXPECT_NE(e.Message().find(u"Appel de la méthode"), UString::npos) << VersUtf8(e.Message());
        EXPECT_NE(e.Message().find(u"refusé"), UString::npos) << VersUtf8(e.Message());
      }
    }
    EXPECT_EQ(Service->Appels, c.Executes);
    // Together with the list above, this shows that each method either ran or was refused: the
    // modifying user has 2 calls and 1 refusal, the consulting user 0 calls and 3 refusals.
    EXPECT_EQ(LRefus, 3 - int(c.Executes.size()));
  }
}

// --- The forcing arguments.

class TUtilisateurRequeteEssai : public TObjetInterfacable,
                                 public virtual IGestionUtilisateurConnecte {
 public:
  TS_CLASSE(TUtilisateurRequeteEssai, TObjetInterfacable)
  TS_INTERFACES(IGestionUtilisateurConnecte)
  explicit TUtilisateurRequeteEssai(int32_t AConnexion)
      : TObjetInterfacable(true), Connexion(AConnexion) {}
  int32_t GetIdentConnexion() override { return Connexion; }
  int32_t Connexion;
};

// Answers the helper's question whether the request comes from an administrator, with the value
// fixed at construction.
class TDroitsRequeteEssai : public TObjetInterfacable, public virtual IDroitsRequeteCours {
 public:
  TS_CLASSE(TDroitsRequeteEssai, TObjetInterfacable)
  TS_INTERFACES(IDroitsRequeteCours)
  explicit TDroitsRequeteEssai(bool AAdministrateur)
      : TObjetInterfacable(true), Administrateur(AAdministrateur) {}
  bool RequeteAdministrateur() override { return Administrateur; }
  bool Administrateur;
};

// True when ControlerArgumentsReserves let the arguments pass.
template <class... A>
bool Passe(const A&... AArguments) {
  // Only EResultat counts as a refusal. Another exception leaves this function and fails the test
  // instead of passing for a refusal.
  try {
    ControlerArgumentsReserves(AArguments...);
    return true;
  } catch (const EResultat& e) {
    EXPECT_EQ(e.Message(), u"Droits insuffisants");
    return false;
  }
}

TEST(ArgumentsReservesCours, RefusesAuModificateurAdmisPourLAdministrateurEtLeServeur) {
  struct TCas {
    const char* Appelant;
    int32_t Connexion;  // 0: the server's own work
    int Droits;         // 0 none registered, 1 modifying user, 2 administrator
    bool Passe;
  };
  // Two rows settle the doubtful cases: a connected user with no rights registered is refused, and
  // connection 0 passes although its registered rights are not an administrator's.
  const TCas LCas[] = {
      {"modificateur", 7, 1, false},
      {"sans droits recensés", 7, 0, false},
      {"administrateur", 7, 2, true},
      {"serveur", 0, 1, true},
  };
  for (const TCas& c : LCas) {
    SCOPED_TRACE(c.Appelant);
    // The registrations are objects of the loop body, so each case sets up its own user and
    // rights.
    TInscriptionExtensions LUtilisateur(IGestionUtilisateurConnecte::IID,
                                        Nouveau<TUtilisateurRequeteEssai>(c.Connexion));
    TInscriptionExtensions LDroits;
    // With 0 nothing is registered and the helper finds no rights object; 1 registers one that
    // answers false, 2 one that answers true.
    if (c.Droits)
      LDroits.Ajouter(IDroitsRequeteCours::IID, Nouveau<TDroitsRequeteEssai>(c.Droits == 2));
    // From here each reserved value is tried under its own argument type, alone or inside a set,
    // as the helper must recognise it in both forms.
    EXPECT_EQ(Passe(cForcerSemainesMemeVerrouillees), c.Passe);
    EXPECT_EQ(Passe(TypeOptionsAnnulationCours{cForcerSemainesVerrouillees}), c.Passe);
    // cExtraireCoursDepose is accepted from everyone further down, so here cAutoriserDeposeCloture
    // alone decides the outcome.
    EXPECT_EQ(Passe(TypeOptionsDeposeCours{cExtraireCoursDepose, cAutoriserDeposeCloture}),
              c.Passe);
    EXPECT_EQ(Passe(TypeOptionsSuppressionCours{cSupprimerAussiSurDomaineCloture}), c.Passe);
    EXPECT_EQ(Passe(TypeOptionsModifRessource{cAussiDomaineCloture}), c.Passe);
    EXPECT_EQ(Passe(cModifDomainePourRemplacementImport), c.Passe);
    EXPECT_EQ(Passe(cModifDomainePourFractionnementSansDepose), c.Passe);
    // One reserved value among others is enough.
    EXPECT_EQ(Passe(cForcerNon, TypeOptionsDeposeCours{}, cModifDomainePourRemplacementImport),
              c.Passe);
    // The ordinary values pass for everyone.
    EXPECT_TRUE(Passe(cForcerNon, cForcerSemainesSaufVerrouillees, cModifDomaineToutesContraintes,
                      cModifDomaineAutoriserReductionVerrouilles,
                      TypeOptionsDeposeCours{cAutoriserDeposeVerrouilles, cExtraireCoursDepose},
                      TypeOptionsSuppressionCours{cAutoriserSuppressionVerrouilles},
                      TypeOptionsAnnulationCours{cAutoriserAnnulerCoursPere},
                      TypeOptionsModifRessource{cSansGererComposantes}));
  }
}

}  // namespace
}  // namespace droits_cours
}  // namespace tessaron
