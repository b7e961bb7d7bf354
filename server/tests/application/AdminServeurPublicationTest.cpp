// The publication administration over a fake data server that asks its
// checks before going into service as the real one does: the super-user
// check, the journal entries of going in and out of service, the saved
// parameters, the start-up setting of a server installed as a service; and
// the SOAP adapter's contexts, faults and disconnection.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "database/BaseXiUTI.h"
#include "database/OptionsCommunProduits.h"
#include "essais/JournalEssai.h"
#include "foundation/objets/DictionnaireExtensions.h"
#include "foundation/serialisation/InformationApplication.h"
#include "invocation/ProxyGeneriqueServiceInvocable.h"
#include "invocation/ProxyServiceInvocable.h"
#include "invocation/ServiceInvocable.h"
#include "network/ErreursActivationDesactivationServeur.h"
#include "network/tests/ServeurNeutreEssai.h"
#include "protocol/ParametresConnexionServeur.h"
#include "school/files/GestionBaseDemarrageServeur.h"
#include "server/AdminServeurPublication.h"

namespace tessaron {
namespace admin_serveur_publication_test {

// Keeps its parameters; going into service asks the checks first, then
// raises what the test set.
class TServeurPublicationEssai : public essai::TServeurNeutreEssai {
 public:
  TS_CLASSE(TServeurPublicationEssai, essai::TServeurNeutreEssai)
  bool GetAvecUdp() override { return AvecUdp; }
  void SetAvecUdp(bool v) override { AvecUdp = v; }
  UString GetPortUdp() override { return PortUdp; }
  void SetPortUdp(const UString& p) override { PortUdp = p; }
  UString GetPortTcp() override { return PortTcp; }
  void SetPortTcp(const UString& p) override { PortTcp = p; }
  UString GetAdresseLocaleTcp() override { return Adresse; }
  void SetAdresseLocaleTcp(const UString& a) override { Adresse = a; }
  void ReinitialiserPorts() override { PortUdp = PortTcp = u"0"; }
  // The context is stored first and Actif set last. A refusal by a check, or the error a test set,
  // therefore leaves Actif as it was, while the context can still be read afterwards.
  void Activer(const TypeContexteActivation& c) override {
    ContexteActivation = c;
    // The checks are subscribers to the activation query event. They refuse by raising from this
    // call, which then leaves Activer. The cast is to a reference, so an invoker of another type
    // would raise std::bad_cast instead of giving a null pointer.
    IPtr<IInterface> i = Gestionnaire.GetInvocateurMultiple(InfoType<TEvenementQueryActivation>());
    dynamic_cast<IInvocateurMultiple<TPtrMethode<const TypeContexteActivation&>>&>(*i)
        .GetInvocateur()(c);
    // An empty std::function tests false, so a test that sets nothing gets a plain success. Coming
    // after the checks, this error is reached only when none of them refused.
    if (Erreur) Erreur();
    Actif = true;
  }
  // Context and force flag are recorded before the error is raised, so a test can check what was
  // asked even when the stop fails.
  void Desactiver(const TypeContexteDesactivation& c, bool AForcer) override {
    ContexteDesactivation = c;
    Force = AForcer;
    if (Erreur) Erreur();
    Actif = false;
  }
  // Here the error comes before the recording: a disconnection that fails leaves no trace in
  // Deconnectes.
  void DeconnecterClient(int32_t AIdent, TypeModeDeconnexionApplicatif AMotif) override {
    if (Erreur) Erreur();
    Deconnectes.push_back({AIdent, AMotif});
  }

  bool AvecUdp = true;
  UString PortUdp = u"55200", PortTcp = u"49500", Adresse;
  // Force starts at true so that finding it false after a stop shows the administration passed
  // false itself.
  bool Actif = false, Force = true;
  // Shared by Activer, Desactiver and DeconnecterClient. It stays in force until a test assigns
  // another value, so a later step that must succeed has to reset it with {}.
  std::function<void()> Erreur;
  TypeContexteActivation ContexteActivation;
  TypeContexteDesactivation ContexteDesactivation;
  std::vector<std::pair<int32_t, TypeModeDeconnexionApplicatif>> Deconnectes;
};

// Holds the saved parameters in memory and counts the saves. The constructor seeds the guard's
// identification delay with 7, a value the fake server does not carry, so a save that rebuilt the
// parameters from the server alone would lose it.
class TStockageEssai : public TObjetInterfacable,
                       public virtual IStockageParametresConnexionServeur {
 public:
  TS_CLASSE(TStockageEssai, TObjetInterfacable)
  TS_INTERFACES(IStockageParametresConnexionServeur)
  TStockageEssai() : TObjetInterfacable(true) { Stocke.Garde.DelaiIdentification = 7; }
  void Charger(TypeParametresConnexionServeur& p) override { p = Stocke; }
  void Sauver(const TypeParametresConnexionServeur& p) override {
    Stocke = p;
    ++Sauvegardes;
  }
  TypeParametresConnexionServeur Stocke;
  int Sauvegardes = 0;
};

// Only the "load the base at start-up" flag has an effect here. The base name and the file access
// do nothing, and GetNomBase leaves its argument as the caller passed it.
class TBaseDemarrageEssai : public TObjetInterfacable, public virtual IGestionBaseDemarrageServeur {
 public:
  TS_CLASSE(TBaseDemarrageEssai, TObjetInterfacable)
  TS_INTERFACES(IGestionBaseDemarrageServeur)
  TBaseDemarrageEssai() : TObjetInterfacable(true) {}
  bool GetChargementBase() override { return Chargement; }
  void SetChargementBase(bool v) override { Chargement = v; }
  void GetNomBase(UString&) override {}
  void SetNomBase(const UString&) override {}
  void Lire() override {}
  void Ecrire() override {}
  bool Chargement = false;
};

class TInformationEssai : public TObjetInterfacable, public virtual IInformationApplication {
 public:
  TS_CLASSE(TInformationEssai, TObjetInterfacable)
  TS_INTERFACES(IInformationApplication)
  TInformationEssai() : TObjetInterfacable(true) {}
  UString GetNomProduit() override { return u"KIV"; }
  // This name opens the message expected when a server installed as a service refuses to give up
  // loading its base, so changing it changes that test.
  UString GetNomApplication() override { return u"Serveur KIV"; }
  UString VersionEnTexte(const TypeVersion&) override { return {}; }
};

// A users base whose super user has the given password (none: no base).
class AdminServeurPublication : public ::testing::Test {
 protected:
  // The option belongs to the whole process, not to the fixture. It is saved here and put back in
  // the destructor, otherwise a test that turns it on would change the result of the tests run
  // after it.
  AdminServeurPublication() { LOptionAvant = OptionsCommunProduits().autoriser_mdpSPR_vide; }
  ~AdminServeurPublication() override {
    // The administration goes first because its last function reads Utilisateurs. The base is
    // destroyed explicitly further down, since it is held by a raw pointer that releases nothing
    // by itself.
    Admin = nullptr;
    OptionsCommunProduits().autoriser_mdpSPR_vide = LOptionAvant;
    if (Utilisateurs) Utilisateurs->Detruire();
  }

  // The users base is passed as a function reading the member, not as a pointer, so a test may
  // replace or remove the base after this call and the administration sees the change. AEstService
  // is captured by value and stays fixed for the object built here.
  void Creer(bool AEstService = false) {
    Admin = Nouveau<TAdminServeurPublicationSco>(
        Information, IPtr<IServeur>(Serveur.get()),
        IPtr<IStockageParametresConnexionServeur>(Stockage.get()),
        IPtr<IAdminJournalEvenement>(Journal.get()),
        IPtr<IGestionBaseDemarrageServeur>(BaseDemarrage.get()),
        [AEstService] { return AEstService; }, [this] { return Utilisateurs; });
  }
  // Overwrites Utilisateurs without destroying the previous base, so a caller that already has one
  // must destroy it first. The ASSERT only leaves this helper: on failure the test is marked
  // failed but its body goes on.
  void MotDePasseSPR(const UString& AClair) {
    Utilisateurs = CreerNonCompte<TBaseXiUTI>(0, 0u);
    Utilisateurs->InitialiserNouvelleBase();
    TypeMotDePasseChiffre m;
    m.SetEnClair(AClair);
    ASSERT_TRUE(ModifierMotDePasseUtilisateur(
        Utilisateurs, Utilisateurs->Utilisateurs()->NumeroSuperviseur(), m, true));
  }

  IPtr<TServeurPublicationEssai> Serveur = Nouveau<TServeurPublicationEssai>();
  IPtr<TStockageEssai> Stockage = Nouveau<TStockageEssai>();
  IPtr<essai::TJournalEssai> Journal = Nouveau<essai::TJournalEssai>();
  IPtr<TBaseDemarrageEssai> BaseDemarrage = Nouveau<TBaseDemarrageEssai>();
  IPtr<IInformationApplication> Information = Nouveau<TInformationEssai>();
  // Null stands for a server without users base. Whoever sets it to null must call Detruire first,
  // as the destructor then skips it.
  TBaseXiUTI* Utilisateurs = nullptr;
  IPtr<TAdminServeurPublicationSco> Admin;
  bool LOptionAvant = false;
};

// The limit is checked on both sides: 7 characters are refused and 8 accepted. With the option on,
// both the empty password and the one of 7 characters pass, so the option lifts the length rule as
// a whole and not just for an empty password.
TEST_F(AdminServeurPublication, LeMotDePasseSPRDoitDepasserSeptCaracteresSaufOption) {
  struct TCas {
    const char16_t* Nom;
    bool AvecBase;
    const char16_t* MotDePasse;
    bool OptionVide;
    bool Accepte;
  };
  const TCas LCas[] = {
      {u"7 caractères", true, u"abcdefg", false, false},
      {u"8 caractères", true, u"abcdefgh", false, true},
      {u"7 caractères, option", true, u"abcdefg", true, true},
      {u"vide, option", true, u"", true, true},
      {u"vide", true, u"", false, false},
      // Code units: 8 accented letters are 8, not 16 bytes.
      {u"8 accentuées", true, u"éèêëàâäç", false, true},
      {u"sans base d'utilisateurs", false, u"", false, false},
  };
  for (const TCas& c : LCas) {
    SCOPED_TRACE(VersUtf8(c.Nom));
    // The base of the previous case is destroyed here because MotDePasseSPR would drop its
    // pointer, and set to null so that the case without base really runs without one.
    if (Utilisateurs) Utilisateurs->Detruire();
    Utilisateurs = nullptr;
    if (c.AvecBase) MotDePasseSPR(c.MotDePasse);
    OptionsCommunProduits().autoriser_mdpSPR_vide = c.OptionVide;
    Creer();
    // Cleared after the administration is built, so that the comparison below covers the entries
    // of this one request.
    Journal->Evenements.clear();
    Serveur->Actif = false;
    TypeContexteActivation LContexte;
    if (c.Accepte) {
      EXPECT_NO_THROW(Admin->MettreEnService(LContexte));
      EXPECT_TRUE(Serveur->Actif);
      EXPECT_EQ(Journal->Evenements,
                std::vector<UString>{u"HIST/0/Mise en service de la base courante"});
    } else {
      try {
        Admin->MettreEnService(LContexte);
        // Reached only if nothing was raised. Without it, a server that wrongly accepts would skip
        // the handler and its checks.
        ADD_FAILURE() << "mise en service acceptée";
      } catch (const EErreurMiseEnServiceMdPAdminNonValide& e) {
        EXPECT_TRUE(e.Titre().empty());
        EXPECT_EQ(e.Message(), Charger(RS_MotDePasseSPRObligatoire));
        // The comparison above takes the expected text from the same resource, so it could not
        // notice a damaged text. This one fixes a piece of it, line break and accent included.
        EXPECT_NE(e.Message().find(u".\r\nDe même"), UString::npos);
      }
      // The refusal comes out of the query event, before Actif is set. The journal holds the
      // password request alone: this refusal is not also recorded as a failed start.
      EXPECT_FALSE(Serveur->Actif);
      EXPECT_EQ(Journal->Evenements, std::vector<UString>{u"HIST/0/Demande du mot de passe SPR"});
    }
    Admin = nullptr;
  }
}

TEST_F(AdminServeurPublication, DetruiteOuSansControleElleNeRefusePasLaMiseEnService) {
  Creer();
  // No users base exists in this test, a case that a living administration refuses. The direct
  // Activer below can succeed only if the destroyed one no longer answers the query event.
  Admin = nullptr;
  TypeContexteActivation LContexte;
  EXPECT_NO_THROW(Serveur->Activer(LContexte));
  // The last argument, false, builds an administration that does not hook its check into the
  // server. Storage, journal and start-up base are null as well, so going into service must also
  // work without them.
  Admin = Nouveau<TAdminServeurPublicationSco>(
      Information, IPtr<IServeur>(Serveur.get()), nullptr, nullptr, nullptr, [] { return false; },
      [] { return nullptr; }, false);
  EXPECT_NO_THROW(Admin->MettreEnService(LContexte));
}

// The console's request checks the password even without the server's own check.
TEST_F(AdminServeurPublication, LaConsoleDemandeLeMotDePasseSPRMemeSansControle) {
  for (const auto& [LMotDePasse, LAccepte] :
       {std::pair{u"abcdefg", false}, std::pair{u"abcdefgh", true}}) {
    SCOPED_TRACE(VersUtf8(LMotDePasse));
    if (Utilisateurs) Utilisateurs->Detruire();
    MotDePasseSPR(LMotDePasse);
    OptionsCommunProduits().autoriser_mdpSPR_vide = false;
    // The last argument is false again, so the server's own activation asks nothing. The refusal
    // expected for 7 characters must then come from MettreEnServiceDepuisConsole itself, while 8
    // characters go through to the server.
    Admin = Nouveau<TAdminServeurPublicationSco>(
        Information, IPtr<IServeur>(Serveur.get()), nullptr,
        IPtr<IAdminJournalEvenement>(Journal.get()), nullptr, [] { return false; },
        [this] { return Utilisateurs; }, false);
    Journal->Evenements.clear();
    Serveur->Actif = false;
    TypeContexteActivation LContexte;
    if (LAccepte) {
      EXPECT_NO_THROW(Admin->MettreEnServiceDepuisConsole(LContexte));
      EXPECT_EQ(Journal->Evenements,
                std::vector<UString>{u"HIST/0/Mise en service de la base courante"});
    } else {
      EXPECT_THROW(Admin->MettreEnServiceDepuisConsole(LContexte),
                   EErreurMiseEnServiceMdPAdminNonValide);
      EXPECT_EQ(Journal->Evenements, std::vector<UString>{u"HIST/0/Demande du mot de passe SPR"});
    }
    // In the refused case the request must stop before it reaches the server, hence Actif still
    // false.
    EXPECT_EQ(Serveur->Actif, LAccepte);
    Admin = nullptr;
  }
}

// The users base has a password long enough for the check, so the failures below come from the
// error set in the fake server and not from a refused password.
TEST_F(AdminServeurPublication, MiseEnServiceEtArretJournalisentLeurIssue) {
  MotDePasseSPR(u"motdepasse");
  Creer();
  struct TCas {
    const char16_t* Nom;
    bool Arret;
    std::function<void()> Erreur;
    std::vector<UString> Attendus;
  };
  // Attendus is the whole journal of the case. A failure is recorded with the exception's message
  // in brackets, for instance "(port fermé)". A stop refused because clients are connected is the
  // exception: it reaches the caller and leaves the journal empty.
  const TCas LCas[] = {
      {u"arrêt", true, {}, {u"HIST/0/Arrêt de la mise en service"}},
      {u"arrêt, clients connectés",
       true,
       [] { throw EErreurArretMiseEnServiceClientsConnectes(u"KIV"); },
       {}},
      {u"arrêt, autre échec",
       true,
       [] { throw EInvalidOperation(u"port fermé"); },
       {u"HIST/2/Échec lors de l'arrêt de la mise en service (port fermé)"}},
      {u"mise en service, échec",
       false,
       [] { throw EErreurMiseEnServiceBaseNonChargee(u"", u"Pas de base chargée"); },
       {u"HIST/2/Échec lors de la mise en service de la base courante (Pas de base chargée)"}},
  };
  for (const TCas& c : LCas) {
    SCOPED_TRACE(VersUtf8(c.Nom));
    Journal->Evenements.clear();
    // Assigned in each case, the empty function included, so the error of one case does not leak
    // into the next.
    Serveur->Erreur = c.Erreur;
    if (c.Arret) {
      TypeContexteDesactivation LContexte;
      if (c.Erreur) {
        // The two failing stops raise different types, so this only checks that the failure
        // reaches the caller. The journal comparison below tells them apart.
        EXPECT_ANY_THROW(Admin->ArreterMiseEnService(LContexte));
      } else {
        EXPECT_NO_THROW(Admin->ArreterMiseEnService(LContexte));
      }
      EXPECT_FALSE(Serveur->Force);
    } else {
      TypeContexteActivation LContexte;
      EXPECT_THROW(Admin->MettreEnService(LContexte), EErreurMiseEnServiceBaseNonChargee);
    }
    EXPECT_EQ(Journal->Evenements, c.Attendus);
  }
}

TEST_F(AdminServeurPublication, ChaqueReglageEstSauveAvecLesAutresValeursDuStockage) {
  Creer();
  // Set on the server directly, behind the administration's back, so nothing is saved yet. The
  // address must then appear in the storage with the save caused by the port change, which shows
  // that a save takes the server's current values along.
  Serveur->SetAdresseLocaleTcp(u"10.0.0.2");
  Admin->SetPortTCP(u"50000");
  EXPECT_EQ(Stockage->Sauvegardes, 1);
  EXPECT_EQ(Stockage->Stocke.PortTCP, u"50000");
  EXPECT_EQ(Stockage->Stocke.PortUDP, u"55200");
  EXPECT_EQ(Stockage->Stocke.AdresseEcoute, u"10.0.0.2");
  // The receiving guard is not the server's: the stored one stays.
  EXPECT_EQ(Stockage->Stocke.Garde.DelaiIdentification, 7u);
  Admin->SetActiverUDP(false);
  EXPECT_FALSE(Stockage->Stocke.ActivationUDP);
  // The fake server resets both ports to "0" and the result is saved. With the two settings above,
  // that makes three calls and three saves, one for each.
  Admin->InitialiserParametres();
  EXPECT_EQ(Stockage->Stocke.PortTCP, u"0");
  EXPECT_EQ(Stockage->Sauvegardes, 3);
}

TEST_F(AdminServeurPublication, UnServiceInstalleChargeToujoursLaBaseAuDemarrage) {
  for (bool LService : {false, true}) {
    SCOPED_TRACE(LService);
    Creer(LService);
    // Starts at true so that a refusal that had already written the new value would show as false.
    BaseDemarrage->Chargement = true;
    if (LService) {
      try {
        Admin->SetRechargerDerniereBase(false);
        ADD_FAILURE() << "accepté";
      } catch (const EExceptionGestionPublication& e) {
        EXPECT_EQ(e.Message(),
                  u"Serveur KIV étant associé à un service Windows, le chargement automatique de "
                  u"la base est "
                  u"obligatoire.");
      }
      EXPECT_TRUE(BaseDemarrage->Chargement);
    } else {
      Admin->SetRechargerDerniereBase(false);
      EXPECT_FALSE(BaseDemarrage->Chargement);
    }
    // Asking for the load is accepted in both cases. Only turning it off is refused, and only for
    // a server installed as a service.
    EXPECT_NO_THROW(Admin->SetRechargerDerniereBase(true));
    EXPECT_TRUE(Admin->GetRechargerDerniereBase());
  }
}

// --- The adapter, through the service locator.

class AuxSWPublicationServeur : public AdminServeurPublication {
 protected:
  // The administration must exist before it is registered, hence Creer first. The adapter receives
  // no argument: it finds both interfaces through the registrations made here.
  AuxSWPublicationServeur() {
    MotDePasseSPR(u"motdepasse");
    Creer();
    Inscription.Ajouter(IAdministrationGestionPublication::IID, IPtr<IInterface>(Admin.get()));
    Inscription.Ajouter(IAdminJournalEvenement::IID, IPtr<IInterface>(Journal.get()));
  }
  // A derived destructor runs before that of its base, so the registrations are withdrawn before
  // AdminServeurPublication releases Admin.
  ~AuxSWPublicationServeur() override { Inscription.Retirer(); }

  TInscriptionExtensions Inscription;
  // Built before the constructor body runs, that is before anything is registered. The adapter
  // must therefore look the administration up when it is called, not when it is created.
  IPtr<TAuxSWPublicationServeur> Aux = Nouveau<TAuxSWPublicationServeur>();
};

TEST_F(AuxSWPublicationServeur, LesContextesEtLesDeuxRefusAttendusDevenantDesFautes) {
  for (bool LForcer : {false, true}) {
    Aux->ArreterMiseEnService(LForcer);
    EXPECT_EQ(Serveur->ContexteDesactivation.Motif, MDA_ArretFonctionServeur);
    // Forcing means not checking the clients: LForcer true gives VerifierClients false, and the
    // other way round.
    EXPECT_EQ(Serveur->ContexteDesactivation.VerifierClients, !LForcer);
    EXPECT_TRUE(Serveur->ContexteDesactivation.Protocoles.EstVide());
  }
  Aux->MettreEnService();
  EXPECT_TRUE(Serveur->ContexteActivation.VerifierEmplacementBase);
  EXPECT_TRUE(Serveur->ContexteActivation.VerifierArchiveSauvegarde);

  Journal->Evenements.clear();
  // Kept in a variable so that its message can be compared with that of the fault. The adapter
  // changes the type of the exception but must keep the text.
  const EErreurArretMiseEnServiceClientsConnectes LClients(u"KIV");
  Serveur->Erreur = [&LClients] { throw LClients; };
  try {
    Aux->ArreterMiseEnService(false);
    ADD_FAILURE() << "arrêt accepté";
  } catch (const REDesactivationImpossibleClientsConnectes& e) {
    EXPECT_EQ(e.Message(), LClients.Message());
  }
  EXPECT_TRUE(Journal->Evenements.empty());

  // The error is removed first, so that the refusal expected below comes from the missing users
  // base. The administration reads Utilisateurs again at the call and finds null.
  Serveur->Erreur = {};
  Utilisateurs->Detruire();
  Utilisateurs = nullptr;
  EXPECT_THROW(Aux->MettreEnService(), REMiseEnServiceImpossibleMdpSPRNonValide);
  // Any other failure passes unchanged.
  Serveur->Erreur = [] { throw EInvalidOperation(u"autre"); };
  EXPECT_THROW(Aux->ArreterMiseEnService(true), EInvalidOperation);
}

TEST_F(AuxSWPublicationServeur, SeulsLesParametresChangesSontEcrits) {
  BaseDemarrage->Chargement = true;
  TInfosPublication LInfos = Aux->GetParametresPublication();
  EXPECT_TRUE(LInfos.ActiverUdp);
  EXPECT_EQ(LInfos.PortUdp, u"55200");
  EXPECT_EQ(LInfos.PortTcp, u"49500");
  EXPECT_TRUE(LInfos.RechargerDerniereBase);
  // Giving back the values just read must save nothing. Changing the TCP port alone then causes a
  // single save.
  Aux->SetParametresPublication(LInfos);
  EXPECT_EQ(Stockage->Sauvegardes, 0);
  LInfos.PortTcp = u"50000";
  Aux->SetParametresPublication(LInfos);
  EXPECT_EQ(Stockage->Sauvegardes, 1);
  EXPECT_EQ(Serveur->PortTcp, u"50000");
}

TEST_F(AuxSWPublicationServeur, UneDeconnexionJournaliseEtUnEchecJournaliseRemonte) {
  Aux->DeconnecterClient({12, u"Dupont"});
  // An ASSERT, because the next lines index the vector and must not run if it is empty.
  ASSERT_EQ(Serveur->Deconnectes.size(), 1u);
  EXPECT_EQ(Serveur->Deconnectes[0].first, 12);
  EXPECT_EQ(Serveur->Deconnectes[0].second, MDA_DeconnexionParAdministrateur);
  EXPECT_EQ(Journal->Evenements,
            std::vector<UString>{u"HIST/0/Déconnexion de l'utilisateur Dupont"});

  Journal->Evenements.clear();
  // The failure leaves two entries, one naming the user and one with the exception's text, and the
  // exception still goes up to the caller with its own type.
  Serveur->Erreur = [] { throw EListError(u"connexion inconnue"); };
  EXPECT_THROW(Aux->DeconnecterClient({13, u"Durand"}), EListError);
  EXPECT_EQ(Journal->Evenements,
            (std::vector<UString>{u"HIST/2/Echec lors de la déconnexion de l'utilisateur Durand",
                                  u"TRACE/2/connexion inconnue"}));
}

// Runs without the fixture, so no administration is registered. Building the adapter succeeds and
// the first call that needs the administration raises.
TEST(AuxSWPublicationServeurSeul, SansAdministrationEnregistreeLAppelEchoue) {
  auto LAux = Nouveau<TAuxSWPublicationServeur>();
  EXPECT_THROW(LAux->GetParametresPublication(), EInvalidOperation);
}

}  // namespace admin_serveur_publication_test
}  // namespace tessaron

namespace tessaron {
namespace admin_serveur_publication_test {

// A service that can be registered and found but does nothing: the changes are ignored and Creer
// answers number 0. The test below uses only its identity.
class TServiceServeurDonneesEssai : public TServiceInvocable,
                                    public virtual IServiceServeurDonnees {
 public:
  TS_CLASSE(TServiceServeurDonneesEssai, TServiceInvocable)
  TS_INTERFACES(IServiceServeurDonnees)
  explicit TServiceServeurDonneesEssai(TListeProxiesServicesInvocables* AListe)
      : TServiceInvocable(AListe) {}
  void Creer(const UString&, uint32_t& ANumeroCree) override { ANumeroCree = 0; }
  void ModifierNomSysteme(uint32_t, const UString&) override {}
  void ModifierNomPublie(uint32_t, const UString&) override {}
  void ModifierNomBaseAssociee(uint32_t, const UString&) override {}
  void ModifierAdresseIpEcoute(uint32_t, const UString&) override {}
  void ModifierPortTcpEcoute(uint32_t, const UString&) override {}
  void ModifierAdresseIpEcouteAdmin(uint32_t, const UString&) override {}
  void ModifierPortTcpEcouteAdmin(uint32_t, const UString&) override {}
  void ModifierAdressesIpLocales(uint32_t, const std::vector<UString>&) override {}
  void ModifierNomMachineLocale(uint32_t, const UString&) override {}
  void ModifierAdressePublique(uint32_t, const UString&) override {}
  void ModifierPortTcpPublic(uint32_t, const UString&) override {}
  void SupprimerAssociationPosteHote(uint32_t) override {}
  void Supprimer(uint32_t) override {}

 protected:
  // Declares the proxy through which a list of services knows this interface. Without it the
  // service would have nothing to offer under IServiceServeurDonnees.
  void DeclarerProxies() override {
    RecenserProxy(Nouveau<TProxyGeneriqueServiceInvocable>(
        InfoServiceInvocable<IServiceServeurDonnees>(), false, KTousTypesDeClient));
  }
};

// The data-servers service of a users base: none without list, none when
// the list lacks it (no error), the registered one otherwise.
TEST(ServiceServeurDonneesDeLaBase, AbsentSansListeOuSansService) {
  EXPECT_EQ(GetServiceServeurDonnees(nullptr), nullptr);
  TBaseXiUTI* b = CreerNonCompte<TBaseXiUTI>(0, 0u);
  b->InitialiserNouvelleBase();
  EXPECT_EQ(GetServiceServeurDonnees(b), nullptr);
  TListeProxiesServicesInvocables LListe;
  TSetupBaseXi::SetListeProxies(b, &LListe);
  EXPECT_EQ(GetServiceServeurDonnees(b), nullptr);
  // Building the service with the list is enough to register it, as no other call is made before
  // it is found. The base still points to the same list, so the next lookup sees the addition.
  auto LService = Nouveau<TServiceServeurDonneesEssai>(&LListe);
  // The expected pointer is cast to the interface because the object has several bases, whose
  // addresses may differ within the same object.
  EXPECT_EQ(GetServiceServeurDonnees(b).get(),
            static_cast<IServiceServeurDonnees*>(LService.get()));
  // The list is a local variable of the test, so the base is detached from it before being
  // destroyed. The service, declared after the list, goes before it when the test ends.
  TSetupBaseXi::SetListeProxies(b, nullptr);
  b->Detruire();
}

}  // namespace admin_serveur_publication_test
}  // namespace tessaron
