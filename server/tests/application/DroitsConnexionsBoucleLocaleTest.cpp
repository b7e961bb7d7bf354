// The rights of each connection over loopback through the real dispatch:
// two clients logged at once, a consultation group's user and a
// modification group's user, call a service that reports what the
// registered rights object answers during their request; requests
// interleaved, each sees his own rights; switching one connection changes
// only its answers; a group change reaches the open connection at its next
// request; a disconnection takes the rights away.
#include <gtest/gtest.h>

#include <string>

#include "essais/UtilisateursEssai.h"
#include "foundation/objets/DictionnaireExtensions.h"
#include "invocation/ServiceInvocable.h"
#include "network/ClientProtocole.h"
#include "network/CvServeurDonnees.h"
#include "network/EvenementsClientServeur.h"
#include "network/InterlocuteurReseau.h"
#include "school/people/DroitsConnexion.h"
#include "server/ApplicationServeurKIV.h"
#include "server/EtapesServeur.h"
#include "server/tests/application/ServiceDroitsEssai.h"
#include "service/base/GestionUtilisateurConnecte.h"

namespace tessaron {
namespace {

// Runs a data server and up to two protocol clients in one process, over real loopback sockets.
// The fixture fills a users base, registers one rights object for the whole process and exposes a
// small service; a client's call travels through the server's dispatch to that service, which asks
// the registered object for its rights. That single object must therefore answer according to the
// connection being served, and as the automatically logged supervisor outside any request. The
// tests change a connection, a group or the application's own login, then compare the service's
// answers.
constexpr uint32_t KInterlocuteurEssai = 5;
constexpr uint8_t KGenreCours = 107;

// Holds a plain pointer and doesn't own the base: the fixture destroys it in TearDown, after the
// registrations are withdrawn.
class TGestionBaseEssaiDc : public TObjetInterfacable, public virtual IGestionBaseUtilisateurs {
 public:
  TS_CLASSE(TGestionBaseEssaiDc, TObjetInterfacable)
  TS_INTERFACES(IGestionBaseUtilisateurs)
  explicit TGestionBaseEssaiDc(TBaseXiUTI* ABase) : TObjetInterfacable(true), Base(ABase) {}
  TBaseXiUTI* GetBaseUtilisateurs() override { return Base; }
  TBaseXiUTI* Base;
};

// "modify courses/in consultation/supervisor", as the request's rights say.
class TServiceDroitsEssai : public TServiceInvocable, public virtual IServiceDroitsEssai {
 public:
  TS_CLASSE(TServiceDroitsEssai, TServiceInvocable)
  TS_INTERFACES(IServiceDroitsEssai)
  using TServiceInvocable::TServiceInvocable;
  // The rights object is looked up at each call and never kept, so the text reflects the request
  // in progress. Booleans print as 1 or 0: "0/1/0" is a user in consultation who can't modify
  // courses and isn't supervisor.
  UString Droits() override {
    IPtr<IDroitDeKIV> d = GetDroitDeKIV();
    if (!d) return u"aucun";
    return U(std::to_string(d->PeutModifier(KGenreCours)) + "/" +
             std::to_string(d->EstEnConsultation()) + "/" + std::to_string(d->EstSuperviseur()));
  }

 protected:
  void DeclarerProxies() override {
    RecenserProxy(Nouveau<TProxyGeneriqueServiceInvocable>(
        InfoServiceInvocable<IServiceDroitsEssai>(), false, KTousTypesDeClient));
  }
};

// Both groups get every right, so what separates their users is the kind of group, not the bits:
// the consultation group still answers "0/1/0".
TypeDroitsKIV Tout() {
  TypeDroitsKIV d;
  d.Droits1.set();
  d.Droits2.set();
  return d;
}

class DroitsConnexionsBoucleLocale : public ::testing::Test {
 protected:
  // The order matters: base and registrations first, then the server's settings, the automatic
  // login, the service, and activation last, so that a client can connect only once everything is
  // in place.
  void SetUp() override {
    // Created outside reference counting, hence the explicit Detruire in TearDown.
    Base = CreerNonCompte<TBaseXiUTI>(0, 0u);
    Base->InitialiserNouvelleBase();
    TypeServeurDonnees d;
    d.GUID = d.NomSysteme = u"DS1";
    DS = Base->ServeursDonnees()->CreerArticle(d);
    GroupeConsult = Groupe(u"Consult", GA_Consult, Tout());
    GroupeModif = Groupe(u"Modif", GA_Modif, Tout());
    Lea = essai::CreerUtilisateurEssai(Base, DS, u"lea", u"Consult-3", GroupeConsult);
    Paul = essai::CreerUtilisateurEssai(Base, DS, u"paul", u"Modif-2", GroupeModif);

    Gestion = Nouveau<TGestionUtilisateurConnecte>(Nouveau<TGestionBaseEssaiDc>(Base));
    Gestion->DefinirSuperUtilisateur();
    FInscriptions.Ajouter(IGestionBaseUtilisateurs::IID,
                          IPtr<IInterface>(Nouveau<TGestionBaseEssaiDc>(Base)));
    FInscriptions.Ajouter(IGestionUtilisateurConnecte::IID, Gestion);
    Interlocuteurs = Nouveau<TGestionnaireInterlocuteurs>();
    FInscriptions.Ajouter(IGestionnaireInterlocuteurs::IID, Interlocuteurs);

    Cv = Nouveau<TCvServeurDonnees>(nullptr, CreerCoucheSocketBoucle());
    Cv->SetBaseUtilisateurs(Base);
    Cv->SetServeurDonneesCourant(DS);
    Cv->SetAdresseLocaleTcp(u"127.0.0.1");
    // Port 0 lets the system pick a free one; Ouvrir asks the server which port it got.
    Cv->SetPortTcp(u"0");
    Cv->SetTableOrdres(TEtapesServeur::TableOrdresServeur());
    Droits = TEtapesServeur::CreerDroitsConnexionsReseau(Cv.get(), [this] { return DS; });
    ASSERT_TRUE(Droits->LoguerAutomatiquement());
    // One object answers for both interfaces; the cast picks which base serves as its IInterface.
    FInscriptions.Ajouter({IDroitDeKIV::IID, IDroitDeSCO::IID},
                          IPtr<IInterface>(static_cast<IDroitDeKIV*>(Droits.get())));
    IPtr<IInterlocuteur> i;
    CreerInterlocuteurClientUnique(KInterlocuteurEssai, IPtr<ICommuniquantReseau>(Cv.get()), TCP, i,
                                   0);
    // The service is built on the proxy list of the interlocutor, which is then registered under
    // the number that DroitsDe passes from the client side.
    Service = Nouveau<TServiceDroitsEssai>(i->GetListeProxies());
    const uint32_t LNumeros[] = {KInterlocuteurEssai};
    Interlocuteurs->AjouterInterlocuteur(LNumeros, i);
    TypeContexteActivation a;
    Cv->Activer(a, true);
    ASSERT_TRUE(Cv->EstActifTcp());
  }
  // Undoes SetUp from the outside in: clients, service, registrations, rights, server. The base
  // goes last because the objects before it were given its bare pointer.
  void TearDown() override {
    for (auto& c : Clients) c.reset();
    Service = nullptr;
    Interlocuteurs->ViderInterlocuteurs();
    TEtapesServeur::DetacherDroitDeKIV();
    FInscriptions.Retirer();
    Droits = nullptr;
    Cv = nullptr;
    Base->Detruire();
  }
  // The rights are encoded for the kind of group, then stored by changing a copy of the record and
  // writing it back.
  uint32_t Groupe(const char16_t* ANom, TypeGenreAutorisation AGenre, TypeDroitsKIV ADroits) {
    const uint32_t n = essai::CreerGroupeEssai(Base, ANom, AGenre);
    TypeGroupeUtilisateurs g = Base->Groupes()->Article(n);
    g.Droits[GCM_KIV] = EcrireDroitsKIV(ADroits, AGenre);
    Base->Groupes()->Modifier(n, g);
    return n;
  }
  // Client k, connected and logged.
  // AStatut asked: 3 to modify, 5 to consult.
  void Ouvrir(size_t k, const char16_t* ALogin, const char16_t* AMotDePasse, uint8_t AStatut) {
    Clients[k] = std::make_unique<TClientProtocole>(
        TClientProtocole::ConnecterTcp(u"127.0.0.1", Cv->ServeurTcp()->GetPortNum()));
    Clients[k]->EnvoyerHost(GP_Client, u"poste");
    Clients[k]->Ouvrir(ALogin, AMotDePasse, DS, AStatut);
  }
  std::string DroitsDe(size_t k) {
    return VersUtf8(Clients[k]->Service<IServiceDroitsEssai>(KInterlocuteurEssai)->Droits());
  }
  // The server's connection of the client logged as AUtilisateur.
  int32_t ConnexionDe(uint32_t AUtilisateur) {
    // Gives the first connection found for the user, or 0 when there is none; tests that use the
    // number afterwards check it against 0 or expect a record for it.
    const TXiClientConnecte* t = Cv->GetTableClientsConnectes();
    for (uint32_t n : t->NumerosParIdent()) {
      TypeClientIP c;
      t->Lire(n, c);
      if (c.IdentUtilisateur == AUtilisateur) return c.IdentConnexion;
    }
    return 0;
  }

  TBoucleMessages Boucle;
  TBaseXiUTI* Base = nullptr;
  uint32_t DS = 0, GroupeConsult = 0, GroupeModif = 0, Lea = 0, Paul = 0;
  IPtr<TGestionUtilisateurConnecte> Gestion;
  IPtr<TGestionnaireInterlocuteurs> Interlocuteurs;
  TInscriptionExtensions FInscriptions;
  IPtr<TCvServeurDonnees> Cv;
  IPtr<TDroitsConnexions> Droits;
  IPtr<TServiceDroitsEssai> Service;
  std::unique_ptr<TClientProtocole> Clients[2];
};

// The second round asks for lea's rights again just after paul's: rights left over from the
// previous request would show there.
TEST_F(DroitsConnexionsBoucleLocale, EachClientSeesItsOwnRightsRequestsInterleaved) {
  Ouvrir(0, u"lea", u"Consult-3", 5);
  Ouvrir(1, u"paul", u"Modif-2", 3);
  for (int tour = 0; tour < 2; ++tour) {
    EXPECT_EQ(DroitsDe(0), "0/1/0") << "the consultation group's user";
    EXPECT_EQ(DroitsDe(1), "1/0/0") << "the modification group's user";
  }
  // Outside any request: the server's supervisor.
  EXPECT_TRUE(GetDroitDeKIV()->EstSuperviseur());
  EXPECT_TRUE(GetDroitDeKIV()->PeutModifier(KGenreCours));
}

TEST_F(DroitsConnexionsBoucleLocale, SwitchingOneConnectionChangesOnlyItsAnswers) {
  Ouvrir(0, u"lea", u"Consult-3", 5);
  Ouvrir(1, u"paul", u"Modif-2", 3);
  const int32_t paul = ConnexionDe(Paul);
  ASSERT_NE(paul, 0);
  // False puts the connection in consultation, true takes it out again.
  Droits->BasculerConsultation(paul, false);
  EXPECT_EQ(DroitsDe(1), "0/1/0");
  EXPECT_EQ(DroitsDe(0), "0/1/0");
  // Back from consultation for a user who connected in it: nothing to restore to.
  Droits->BasculerConsultation(ConnexionDe(Lea), true);
  EXPECT_EQ(DroitsDe(0), "0/1/0");
  Droits->BasculerConsultation(paul, true);
  EXPECT_EQ(DroitsDe(1), "1/0/0");
}

TEST_F(DroitsConnexionsBoucleLocale, AGroupChangeReachesTheOpenConnectionAtItsNextRequest) {
  Ouvrir(0, u"lea", u"Consult-3", 5);
  Ouvrir(1, u"paul", u"Modif-2", 3);
  ASSERT_EQ(DroitsDe(1), "1/0/0");
  TypeDroitsKIV d = Tout();
  // Without this one bit the first figure falls to 0 while the second stays 0: paul loses the
  // modification of courses without passing into consultation, "0/0/0" and not "0/1/0".
  d.Droits2.reset(185);
  TypeGroupeUtilisateurs g = Base->Groupes()->Article(GroupeModif);
  g.Droits[GCM_KIV] = EcrireDroitsKIV(d, GA_Modif);
  Base->Groupes()->Modifier(GroupeModif, g);
  // The users base's change as the server announces it.
  Cv->Evenement<TEvenementChangementBaseUtilisateurs>()->GetInvocateur()(
      GT_GroupeUtilisateurs, GM_Modification, GroupeModif);
  EXPECT_EQ(DroitsDe(1), "0/0/0");
}

TEST_F(DroitsConnexionsBoucleLocale, ADisconnectedClientTakesItsRightsAway) {
  Ouvrir(1, u"paul", u"Modif-2", 3);
  const int32_t paul = ConnexionDe(Paul);
  ASSERT_NE(Droits->InfoUtilisateur(paul), nullptr);
  Clients[1].reset();
  // The server notices the closed socket only while messages are processed, so the loop runs them
  // until the table is empty. The limit of 200 makes a missed disconnection fail the test instead
  // of hanging it.
  for (int n = 0; n < 200 && Cv->GetTableClientsConnectes()->Nombre() > 0; ++n)
    Boucle.TraiterUnMessage();
  EXPECT_EQ(Droits->InfoUtilisateur(paul), nullptr);
}

// The start's automatic login goes through the application's slot: the
// supervisor, whose own consultation switch changes no client's answers;
// without the supervisor's record, "Echec autologin".
TEST_F(DroitsConnexionsBoucleLocale, TheStartLogsTheSupervisorThroughTheApplicationsSlot) {
  IPtr<TApplicationServeurKiV> LApplication = Nouveau<TApplicationServeurKiV>();
  EXPECT_NO_THROW(TEtapesServeur::LoguerAutomatiquement(*LApplication));
  TInfoUtilisateurLogue* spr =
      TBasesUtilisateurs::GetInfoUtilisateurLogue(CIxBaseUtilisateurApplication);
  ASSERT_NE(spr, nullptr);
  EXPECT_TRUE(spr->EstLogue());
  EXPECT_TRUE(spr->EstSuperviseur());
  Ouvrir(1, u"paul", u"Modif-2", 3);
  // The switch acts on the application's slot, which answers outside requests; paul's connection
  // has its own record and keeps "1/0/0".
  spr->BasculerConsultation(false);
  EXPECT_TRUE(GetDroitDeKIV()->EstEnConsultation());
  EXPECT_FALSE(GetDroitDeKIV()->PeutModifier(KGenreCours));
  EXPECT_EQ(DroitsDe(1), "1/0/0");
  spr->BasculerConsultation(true);
  EXPECT_TRUE(GetDroitDeKIV()->PeutModifier(KGenreCours));

  const uint32_t LSuperviseur = Base->Utilisateurs()->NumeroSuperviseur();
  // With number 0 there is no supervisor to log in, so the second login must throw. It must also
  // leave the slot logged out, not still holding the first login, while paul's open connection
  // goes on unchanged.
  Base->Utilisateurs()->SetNumeroSuperviseur(0);
  try {
    TEtapesServeur::LoguerAutomatiquement(*LApplication);
    ADD_FAILURE() << "the start went on without its supervisor";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), u"Echec autologin");
  }
  EXPECT_FALSE(
      TBasesUtilisateurs::GetInfoUtilisateurLogue(CIxBaseUtilisateurApplication)->EstLogue());
  EXPECT_FALSE(GetDroitDeKIV()->EstSuperviseur());
  EXPECT_EQ(DroitsDe(1), "1/0/0");
  Base->Utilisateurs()->SetNumeroSuperviseur(LSuperviseur);
}

}  // namespace
}  // namespace tessaron
