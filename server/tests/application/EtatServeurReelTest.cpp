// The state adapter, the monitoring report and the publication
// administration of the real server application, on the base it serves and
// with its real transport on loopback: a connected client is listed with its
// loopback address, the report tells the base loaded and in service, going
// in and out of service journals its texts, a stop refused for a connected
// client becomes the adapter's fault without entry, and a refused super-user
// password the other fault.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <string>

#include "database/BaseXiUTI.h"
#include "essais/DossierEssai.h"
#include "essais/PortsLibres.h"
#include "essais/UtilisateursEssai.h"
#include "foundation/objets/DictionnaireExtensions.h"
#include "foundation/systeme/BoucleMessages.h"
#include "foundation/systeme/XMLUtils.h"
#include "invocation/GestionUtilisateurConnecte.h"
#include "network/ClientProtocole.h"
#include "network/CvServeur.h"
#include "school/files/ListeNetBases.h"
#include "school/model/people/I_DroitDeKIV.h"
#include "school/tasks/ExploitationArchiveServeur.h"
#include "server/AdminServeurPublication.h"
#include "server/ApplicationServeurKIV.h"
#include "server/AuxSWEtatServeur.h"
#include "server/ImplInfosSurveillanceServeurDonnees.h"
#include "service/application/InstancesApplication.h"
#include "service/application/LigneDeCommande.h"
#include "service/application/ServiceCorva.h"

namespace tessaron {
namespace etat_serveur_reel_test {
namespace {

class TServeurEtatEssai : public TApplicationServeurKiV {
 public:
  TS_CLASSE(TServeurEtatEssai, TApplicationServeurKiV)

 protected:
  ~TServeurEtatEssai() override = default;
};

uint16_t PortLibreEtat(int AType) {
  return essai::PortBoucleLibre(AType);
}

class EtatServeurReel : public essai::DossierEssai {
 protected:
  static constexpr const char* KDossier =
      "donnees/Corvalis/KIV/SERVEUR/VERSION 24-0 (2013)/FR/Serveurs/Lycee-3/";

  void SetUp() override {
    ASSERT_EQ(TSingletonDictionnaireExtensions::FormatterExtensions(), u"");
    essai::DossierEssai::SetUp();
    TServicesApplication::Finaliser();
    TLigneDeCommande::DefinirParametres({u"/opt/tessaron/Tessaron", u"-Serveur", u"Lycee-3"});
    PortTcp = PortLibreEtat(SOCK_STREAM);
    Ecrire(std::string(KDossier) + "config.xcfg",
           "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<ROOT><ParametresConnexionServeur "
           "VERSION=\"1\"><PortTCP>" +
               std::to_string(PortTcp) + "</PortTCP><PortUDP>" +
               std::to_string(PortLibreEtat(SOCK_DGRAM)) +
               "</PortUDP><AdresseEcoute>127.0.0.1</AdresseEcoute></ParametresConnexionServeur></"
               "ROOT>\n");
    Serveur = Nouveau<TServeurEtatEssai>();
    Serveur->Initialiser();
    Serveur->Demarrer();
  }
  void TearDown() override {
    Serveur->Arreter();
    Serveur->Finaliser();
    Serveur = nullptr;
    LibererInstancesReservees();
    TSingletonDictionnaireExtensions::ViderExtensions();
    TLigneDeCommande::DefinirParametres({});
    TServicesApplication::Finaliser();
    essai::DossierEssai::TearDown();
  }
  std::string JournalAdmin() const {
    return Lire(std::string(KDossier) + "JournauxAdmin/JournalAdmin.xml");
  }
  size_t Occurrences(const std::string& ATexte) const {
    const std::string j = JournalAdmin();
    size_t n = 0;
    for (size_t p = j.find(ATexte); p != std::string::npos; p = j.find(ATexte, p + 1)) ++n;
    return n;
  }
  UString Rapport(bool AStatistiques) {
    TDocumentXML d;
    const TNoeudXML r = d.Nouveau(AStatistiques ? u"statistiques" : u"ROOT");
    IPtr<IInfosSurveillanceServeur> i = ExtensionInfosSurveillanceServeur();
    if (!i) return {};
    AStatistiques ? i->AjouterStatistiques(r) : i->AjouterInformations(r);
    return r.Xml();
  }

  TBoucleMessages FBoucle;
  IPtr<TServeurEtatEssai> Serveur;
  uint16_t PortTcp = 0;
};

TEST_F(EtatServeurReel, EtatClientsEtRapportDuServeurEnService) {
  ASSERT_TRUE(Serveur->ServeurReseau() && Serveur->ServeurReseau()->EstActif());
  TClientProtocole LClient(TClientProtocole::ConnecterTcp(u"127.0.0.1", PortTcp, true));
  LClient.EnvoyerHost(GP_Client, u"poste-etat");

  IPtr<IAuxSWEtatServeur> a = ExtensionAuxSWEtatServeur();
  ASSERT_TRUE(a);
  const TInfosEtatServeur e = a->GetInfosEtatServeur();
  EXPECT_TRUE(e.Actif);
  EXPECT_TRUE(e.BaseChargee);
  EXPECT_TRUE(e.NomBaseChargee.ends_with(u"Tessaron.kiv")) << VersUtf8(e.NomBaseChargee);
  EXPECT_FALSE(e.ModeExclusif);
  TArrayOfInfosClientConnecte t;
  a->GetClientsConnectes(t);
  ASSERT_EQ(t.size(), 1u);
  EXPECT_EQ(t[0].Protocole, GP_Tcp);
  EXPECT_EQ(t[0].Poste, u"poste-etat");
  EXPECT_EQ(t[0].AdresseIp, 0x7F000001u);
  EXPECT_GT(t[0].PortTcp, 0);
  EXPECT_NE(t[0].PortTcp, PortTcp);
  EXPECT_EQ(t[0].Genre, GC_Client);

  const UString x = Rapport(false);
  EXPECT_NE(x.find(u"<NOMBASECOMPLET>" + NomCompletFichierBaseDeRang(0) +
                   u"</NOMBASECOMPLET>"
                   u"<BASECHARGEE>true</BASECHARGEE><BASEENSERVICE>true</BASEENSERVICE>"),
            UString::npos)
      << VersUtf8(x);
  EXPECT_NE(x.find(u"<REPERTOIREBASE"), UString::npos);
  // A new base holds its two reserved teachers (the empty and the undesignated one).
  EXPECT_NE(x.find(u"<NOMBREPROFSCREES>2</NOMBREPROFSCREES></ROOT>"), UString::npos) << VersUtf8(x);
  const UString s = Rapport(true);
  EXPECT_NE(s.find(u"<base><EtablissementBase nombre="), UString::npos) << VersUtf8(s);
}

// In and out of service through the SOAP adapter: a stop that checks the
// clients is refused while one is connected, without journal entry; a
// forced one passes; going into service needs the super-user's password;
// each journals its text.
TEST_F(EtatServeurReel, EntreeEtSortieDeServiceParLAdaptateur) {
  IPtr<IAuxSWPublicationServeur> p = GetExtensionTypee<IAuxSWPublicationServeur>();
  ASSERT_TRUE(p);
  // A user of the served users base, logged in, in a group on the data
  // server the new base names.
  TBaseXiUTI* b = GetBaseUtilisateurs();
  ASSERT_TRUE(b);
  const uint32_t LDS = Serveur->ServeurReseau()->GetServeurDonneesCourant();
  ASSERT_NE(LDS, 0u);
  ASSERT_EQ(b->ServeursDonnees()->GetServeurDonneesUnique(), LDS);
  essai::CreerUtilisateurEssai(b, LDS, u"lea", u"Modif-123",
                               essai::CreerGroupeEssai(b, u"Modif", GA_Modif));
  TClientProtocole LClient(TClientProtocole::ConnecterTcp(u"127.0.0.1", PortTcp, true));
  LClient.EnvoyerHost(GP_Client, u"poste-lea");
  ASSERT_NO_THROW(LClient.Ouvrir(u"lea", u"Modif-123", LDS));
  const size_t LArrets = Occurrences("Arrêt de la mise en service");
  EXPECT_THROW(p->ArreterMiseEnService(false), REDesactivationImpossibleClientsConnectes);
  EXPECT_TRUE(Serveur->ServeurReseau()->EstActif());
  EXPECT_EQ(Occurrences("Arrêt de la mise en service"), LArrets);
  EXPECT_EQ(Occurrences("Échec lors de l'arrêt"), 0u);

  p->ArreterMiseEnService(true);
  EXPECT_FALSE(Serveur->ServeurReseau()->EstActif());
  EXPECT_EQ(Occurrences("Arrêt de la mise en service"), LArrets + 1);
  const size_t LMises = Occurrences("Mise en service de la base courante");
  // The console's request asks for the super-user's password, which a new
  // server's supervisor has not got yet; once given, the base goes into service.
  EXPECT_THROW(p->MettreEnService(), REMiseEnServiceImpossibleMdpSPRNonValide);
  EXPECT_FALSE(Serveur->ServeurReseau()->EstActif());
  TypeMotDePasseChiffre m;
  m.SetEnClair(u"Console-2026");
  ASSERT_TRUE(ModifierMotDePasseUtilisateur(b, b->Utilisateurs()->NumeroSuperviseur(), m, true));
  p->MettreEnService();
  EXPECT_TRUE(Serveur->ServeurReseau()->EstActif());
  EXPECT_EQ(Occurrences("Mise en service de la base courante"), LMises + 1);
}

// With the super-user check on, the new server's supervisor (no password)
// cannot put the base in service: the adapter answers its fault.
TEST_F(EtatServeurReel, MotDePasseSPRRefuseDevientLaFauteDeLAdaptateur) {
  IPtr<IAuxSWPublicationServeur> p = GetExtensionTypee<IAuxSWPublicationServeur>();
  ASSERT_TRUE(p);
  p->ArreterMiseEnService(true);
  IPtr<IServeur> LServeur = GetExtensionTypee<IServeur>();
  auto LAdmin = Nouveau<TAdminServeurPublicationSco>(Serveur->Information(), LServeur, nullptr,
                                                     nullptr, nullptr, [] { return false; });
  const IPtr<IInterface> LDuServeur =
      TSingletonDictionnaireExtensions::GetExtension(IAdministrationGestionPublication::IID);
  TSingletonDictionnaireExtensions::SupprimerExtension(IAdministrationGestionPublication::IID);
  {
    TInscriptionExtensions LInscription(IAdministrationGestionPublication::IID, LAdmin);
    EXPECT_THROW(p->MettreEnService(), REMiseEnServiceImpossibleMdpSPRNonValide);
    EXPECT_FALSE(Serveur->ServeurReseau()->EstActif());
  }
  LAdmin = nullptr;
  TSingletonDictionnaireExtensions::AjouterExtension(IAdministrationGestionPublication::IID,
                                                     LDuServeur);
}

// A restore is the supervisor's or an administrator's: the server serves
// the supervisor once started; a user of a modification group may not.
TEST_F(EtatServeurReel, LaRestaurationDUneArchiveSelonLUtilisateurServi) {
  IPtr<IDroitDeKIV> d = GetDroitDeKIV();
  IPtr<IGestionExploitationArchive> x = GetExtensionTypee<IGestionExploitationArchive>();
  IPtr<IGestionUtilisateurConnecte> u = GetGestionUtilisateurConnecte();
  ASSERT_TRUE(d && x && u);
  EXPECT_TRUE(d->EstSuperviseur());
  EXPECT_FALSE(d->EstEnConsultation());
  EXPECT_TRUE(d->ADroit(KDroitRestaurerArchives));
  EXPECT_TRUE(x->PeutRestaurer());
  // Never while the network server listens.
  EXPECT_EQ(x->GetOptionsRestauration(), 0);

  TBaseXiUTI* b = GetBaseUtilisateurs();
  const uint32_t LDS = Serveur->ServeurReseau()->GetServeurDonneesCourant();
  const uint32_t LLea = essai::CreerUtilisateurEssai(
      b, LDS, u"lea", u"Modif-123", essai::CreerGroupeEssai(b, u"Modif", GA_Modif));
  TypeContexteUtilisateurConnecte c;
  u->GetTout(c);
  TypeContexteUtilisateurConnecte LLeaServie = c;
  LLeaServie.NumeroUtilisateur = LLea;
  LLeaServie.GenreUtilisateur = 0;
  u->SetTout(LLeaServie);
  EXPECT_FALSE(d->EstSuperviseur());
  EXPECT_FALSE(d->ADroit(KDroitRestaurerArchives));
  EXPECT_FALSE(x->PeutRestaurer());
  u->DefinirSuperUtilisateur();
  EXPECT_TRUE(x->PeutRestaurer());
}

}  // namespace
}  // namespace etat_serveur_reel_test
}  // namespace tessaron
