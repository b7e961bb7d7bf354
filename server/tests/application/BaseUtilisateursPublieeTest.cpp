// The server's users base reached by a client on interlocutor 8, as the
// server publishes it: the published-base service there gives the
// identifier of the users base's list, the proxy-management service of that
// list gives its proxies and its annex-data manager, and a call through a
// proxy so fetched changes the installed base in a transaction of its own.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "essais/CanalDroitsEssai.h"
#include "essais/DossierEssai.h"
#include "essais/InterlocuteurBoucle.h"
#include "foundation/objets/DictionnaireExtensions.h"
#include "foundation/services/InvocateurMultiple.h"
#include "invocation/ImplServiceGestionProxies.h"
#include "invocation/NetInvocateurService.h"
#include "invocation/ProxyGeneriqueServiceInvocable.h"
#include "school/files/GestionBaseUtilisateurs.h"
#include "server/ImplServiceBasePubliee.h"
#include "server/ServiceBasePubliee.h"
#include "service/base/ApplicationCommuneCorva.h"
#include "service/base/IntfServiceVoviVev.h"
#include "service/base/ServiceBaseUtilisateurs.h"
#include "service/base/ServiceUtilisateur.h"

namespace tessaron {
namespace test_base_utilisateurs_publiee {
namespace {

class BaseUtilisateursPubliee : public essai::DossierEssai {
 protected:
  void SetUp() override {
    DossierEssai::SetUp();
    std::filesystem::create_directories(Chemin("donnees"));
    // Interlocutor 8 of the server, joined back to back to a client.
    FInscriptions.Ajouter(IGestionnaireInterlocuteurs::IID, FInterlocuteurs);
    Serveur->Relier(Client.get());
    Client->Relier(Serveur.get());
    const uint32_t LNumeros[] = {KInterlocuteurPublicationBaseUTI};
    FInterlocuteurs->AjouterInterlocuteur(LNumeros, Serveur);
    Serveur->SetAutorisationInvocation(Nouveau<essai::TCanalDroitsEssai>(true));
    // The server's users base, read from its file, and the published-base
    // service of interlocutor 8 over its manager.
    Gestion = Nouveau<TGestionBaseUtilisateurs>(
        IPtr<IInstanciateurBaseUtilisateurs>(Nouveau<TInstanciateurBaseUTIScoServeur>(&FNotif)),
        UString());
    Gestion->SetNomFichier(CheminU("donnees/utilisateurs.profils"));
    Gestion->Initialiser();
    ASSERT_EQ(Gestion->Charger(false), CBU_Cree);
    CreerServiceBasePublieeBaseUtilisateurs(Serveur->GetListeProxies(),
                                            IPtr<IGestionNetBaseUtilisateurs>(Gestion.get()));
    // The client's copy of the base is the base itself: Idents come back
    // as its own numbers.
    Client->SetContexteSerialisation(Gestion->GetNetBase()->GetContexteSerialisation());
  }
  void TearDown() override {
    FRecus.Vider();
    Client->GetGestionnaireInvocateursMultiples()->ViderListeProxies();
    Gestion->Liberer();
    Gestion = nullptr;
    Serveur->SetAutorisationInvocation(nullptr);
    Serveur->GetListeProxies()->Vider();
    FInscriptions.Retirer();
    DossierEssai::TearDown();
  }
  // The identifier of the users base's list, asked on interlocutor 8.
  TGUID IdentifiantListe() {
    auto p = Nouveau<TProxyGeneriqueServiceInvocable>(InfoServiceInvocable<IServiceBasePubliee>(),
                                                      false, KTousTypesDeClient);
    p->SetInvocateurService(Nouveau<TNetInvocateurService>(Client, KTypesDeClientBaseUtilisateurs,
                                                           KIdentifiantListeProxiesPropre));
    return As<IServiceBasePubliee>(p)->IdentifiantReseauBasePubliee();
  }
  // The proxies of the list AListe, fetched through its proxy-management service.
  TListeProxiesServicesInvocables& Recuperer(const TGUID& AListe) {
    Invocateur = Nouveau<TNetInvocateurService>(Client, KTypesDeClientBaseUtilisateurs, AListe);
    RecupererProxiesDistants(&FRecus, Invocateur, Client->GetGestionnaireInvocateursMultiples());
    return FRecus;
  }

  IPtr<TInterlocuteurBoucle> Serveur =
      Nouveau<TInterlocuteurBoucle>(KTypesDeClientBaseUtilisateurs);
  IPtr<TInterlocuteurBoucle> Client = Nouveau<TInterlocuteurBoucle>(KTypesDeClientBaseUtilisateurs);
  IPtr<TGestionBaseUtilisateurs> Gestion;
  IPtr<TNetInvocateurService> Invocateur;

 private:
  TGestionnaireInvocateursMultiples FNotif;
  IPtr<TGestionnaireInterlocuteurs> FInterlocuteurs = Nouveau<TGestionnaireInterlocuteurs>();
  TInscriptionExtensions FInscriptions;
  TListeProxiesServicesInvocables FRecus;
};

TEST_F(BaseUtilisateursPubliee, UnClientDeLInterlocuteur8ObtientLaListeEtSesServices) {
  TListeProxiesServicesInvocables* LListe = Gestion->GetNetBase()->GetListeProxies();
  ASSERT_TRUE(LListe);
  const TGUID LIdentifiant = IdentifiantListe();
  EXPECT_EQ(LIdentifiant, LListe->IdentifiantReseau());

  TListeProxiesServicesInvocables& LRecus = Recuperer(LIdentifiant);
  EXPECT_TRUE(Invocateur->GetGestionDonneesAnnexes()) << "the list's annex-data manager";
  EXPECT_TRUE(LRecus.GetService<IServiceVoviVev>());
  IPtr<IServiceUtilisateur> LUtilisateurs = LRecus.GetService<IServiceUtilisateur>();
  ASSERT_TRUE(LUtilisateurs);
  // A call through the fetched proxy reaches the installed base, and its
  // transaction is closed when it returns.
  TBaseXiUTI* b = Gestion->GetBaseUtilisateurs();
  const uint32_t LSuperviseur = b->Utilisateurs()->NumeroSuperviseur();
  TypeMotDePasseChiffre LMotDePasse;
  LMotDePasse.SetEnClair(u"Nouveau-1");
  LUtilisateurs->ModifierMotDePasse(LSuperviseur, LMotDePasse);
  EXPECT_EQ(b->Utilisateurs()->Article(LSuperviseur).MotDePasse.GetEnClair(), u"Nouveau-1");
  EXPECT_FALSE(b->TransactionEnCours());

  // Once the base is freed, the list is gone: the identifier is refused.
  Gestion->Liberer();
  try {
    IdentifiantListe();
    ADD_FAILURE() << "an identifier without a base";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), u"Base publiée introuvable");
  }
}

}  // namespace
}  // namespace test_base_utilisateurs_publiee
}  // namespace tessaron
