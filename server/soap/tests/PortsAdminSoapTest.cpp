// Every administration port type of the server (but the users one, which
// needs the server's folders) behind the administration endpoint, as the
// server registers them: each operation is refused without
// credentials, passes the engine's right check with them (the call runs as
// the super-user), and is refused by the engine itself to any other user.
#include <arpa/inet.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/objets/DictionnaireExtensions.h"
#include "foundation/systeme/BoucleMessages.h"
#include "invocation/GestionUtilisateurConnecte.h"
#include "server/SWArchivageSauvegarde.h"
#include "server/SWGestionFichierBase.h"
#include "server/soap/PortsSWServeur.h"
#include "server/soap/SWAdministrationServeur.h"
#include "web/AdministrationSoap.h"
#include "web/EchangeConnexionHttp.h"
#include "web/MoteurSoap.h"
#include "web/TraitementRequeteSoapAdmin.h"

namespace tessaron {
namespace test_ports_admin_soap {
namespace {

// The connected user: the super-user is number 1.
class TUtilisateurEssai : public TObjetInterfacable, public virtual IGestionUtilisateurConnecte {
 public:
  TS_CLASSE(TUtilisateurEssai, TObjetInterfacable)
  TS_INTERFACES(IGestionUtilisateurConnecte)
  TUtilisateurEssai() : TObjetInterfacable(true) {}
  void GetTout(TypeContexteUtilisateurConnecte& AContexte) override { AContexte = Contexte; }
  void SetTout(const TypeContexteUtilisateurConnecte& AContexte) override { Contexte = AContexte; }
  void DefinirSuperUtilisateur() override { Contexte.NumeroUtilisateur = 1; }
  bool EstSuperUtilisateur() override { return Contexte.NumeroUtilisateur == 1; }
  uint32_t GetNumeroUtilisateur() override { return Contexte.NumeroUtilisateur; }
  // Public so that the fixture can choose the user before a call and the tests can read who is in
  // place after it.
  TypeContexteUtilisateurConnecte Contexte;
};

// The engine, its calls counted.
class TInvocateurCompte : public IInvocateurSoap {
 public:
  // Keeps a reference, not a copy: the engine has to outlive this object. Placed between the
  // endpoint and the engine, it tells a call the endpoint stopped from one the engine refused,
  // which the text of the answer alone would not prove.
  explicit TInvocateurCompte(TMoteurSoap& AMoteur) : FMoteur(AMoteur) {}
  void DispatchSOAP(UStringView AChemin, std::string_view AAction, std::string_view AEntree,
                    std::string& ASortie, TOptionsSoap AOptions) override {
    // Counted before the engine is entered, so a call that ends in a fault, or in an exception, is
    // counted too.
    ++Appels;
    FMoteur.DispatchSOAP(AChemin, AAction, AEntree, ASortie, AOptions);
  }
  int Appels = 0;

 private:
  TMoteurSoap& FMoteur;
};

class TSoapAdminPortsEssai : public TTraitementRequeteSoapAdmin {
 public:
  using TTraitementRequeteSoapAdmin::TTraitementRequeteSoapAdmin;

 protected:
  TIdentifiantsAdmin IdentifiantsAttendus() override { return {true, u"admin", u"sécret"}; }
};

sockaddr_storage AdressePortsAdmin(const char* AIP) {
  // Zeroed first, since the IPv4 form fills only the beginning of this larger structure. The port
  // goes in network byte order, hence htons.
  sockaddr_storage r{};
  auto& v4 = reinterpret_cast<sockaddr_in&>(r);
  ::inet_pton(AF_INET, AIP, &v4.sin_addr);
  v4.sin_family = AF_INET;
  v4.sin_port = htons(80);
  return r;
}

class PortsAdminSoap : public ::testing::Test {
 protected:
  PortsAdminSoap() {
    // Local to the constructor: once it has run, the tests work on Registre alone.
    TEnregistrementSoapAdmin LEnregistrement(Registre);
    // The five server-wide port types are registered together.
    LEnregistrement.Enregistrer(DescriptionPortSoap_ISWEtatServeur(),
                                [](TRegistreSoap& R) { EnregistrerPortsSWServeur(R); });
    // An empty function, as for the next three: the one given with ISWEtatServeur has put these
    // port types in the registry.
    LEnregistrement.Enregistrer(DescriptionPortSoap_ISWPublicationServeur(), [](TRegistreSoap&) {});
    LEnregistrement.Enregistrer(DescriptionPortSoap_ISWDebogage(), [](TRegistreSoap&) {});
    LEnregistrement.Enregistrer(DescriptionPortSoap_ISWParametresMiseAJourAutomatique(),
                                [](TRegistreSoap&) {});
    LEnregistrement.Enregistrer(DescriptionPortSoap_ISWInfosHebergement(), [](TRegistreSoap&) {});
    LEnregistrement.Enregistrer(DescriptionPortSoap_ISWGestionFichierBase(),
                                [](TRegistreSoap& R) { EnregistrerPortSWGestionFichierBase(R); });
    LEnregistrement.Enregistrer(
        DescriptionPortSoap_ISWGestionFichierBaseNebrix(),
        [](TRegistreSoap& R) { EnregistrerPortSWGestionFichierBaseNebrix(R); });
    LEnregistrement.Enregistrer(DescriptionPortSoap_ISWArchivageSauvegarde(),
                                [](TRegistreSoap& R) { EnregistrerPortSWArchivageSauvegarde(R); });
    // Antivirus, security, journal, statistics and monitoring.
    EnregistrerPortsSWAdministration(LEnregistrement);
    LEnregistrement.Demarrer(false);
    // Any number but 1 would do: it makes the current user an ordinary one. The second test relies
    // on it for its refusals, and the first expects to find 7 again after each call.
    Utilisateur->Contexte.NumeroUtilisateur = 7;
  }

  // The operation element is empty, whatever parameters the operation declares. The answers may
  // therefore be faults about the call itself, and the tests look only at the texts that concern
  // rights and unknown operations.
  static std::string Enveloppe(const TDescriptionPortSoap& APort,
                               const TOperationSoapDecrite& AOperation) {
    const std::string o = VersUtf8(AOperation.Nom);
    return "<e:Envelope xmlns:e=\"http://schemas.xmlsoap.org/soap/envelope/\" xmlns:p=\"" +
           VersUtf8(APort.Espace) + "\"><e:Body><p:" + o + "/></e:Body></e:Envelope>";
  }

  // The exchange of one call through the endpoint from a remote peer.
  IPtr<TEchangeConnexionHttp> Appeler(const TDescriptionPortSoap& APort,
                                      const TOperationSoapDecrite& AOperation, bool AIdentifiants) {
    auto e = Nouveau<TEchangeConnexionHttp>(u"/kiv/administration/serveur");
    TypeRequeteHttp& r = e->Requete();
    r.SetMethode("POST");
    // The port type is named twice, by the end of the path and by the SOAPAction header, which is
    // its namespace, "#" and the operation, the whole in quotes.
    r.Cible = "/kiv/administration/serveur/" + VersUtf8(APort.NomCourt);
    r.AjouterEntete("SOAPAction",
                    "\"" + VersUtf8(APort.Espace) + "#" + VersUtf8(AOperation.Nom) + "\"");
    // Without credentials the header is left out altogether, rather than sent with a wrong
    // password.
    if (AIdentifiants)
      r.AjouterEntete("Authorization",
                      VersUtf8(EnteteAutorisationBasic(u"admin", u"sécret", false)));
    r.AdresseLocale = AdressePortsAdmin("192.168.1.5");
    r.AdresseDistante = AdressePortsAdmin("192.168.1.20");
    // Works from the target and the two addresses, so it has to follow their assignment.
    e->DecoderAdressesEtUrl();
    const std::string c = Enveloppe(APort, AOperation);
    e->AjouterAuCorps(c.data(), static_cast<int64_t>(c.size()));
    // Built over the counter and not over the engine, otherwise Appels would not move. The handler
    // ends with this function; the answer stays in the exchange.
    TSoapAdminPortsEssai h(&Invocateur);
    h.VerifierEtComposerReponse(*e);
    return e;
  }

  // The order of these members matters, as they are built in the order of declaration: the engine
  // takes the registry, the counter takes the engine, and the locator entry below takes the user
  // object.
  TRegistreSoap Registre;
  TMoteurSoap Moteur{Registre};
  TInvocateurCompte Invocateur{Moteur};
  IPtr<TUtilisateurEssai> Utilisateur = Nouveau<TUtilisateurEssai>();
  TInscriptionExtensions Inscription{IGestionUtilisateurConnecte::IID,
                                     IPtr<IInterface>(Utilisateur.get())};
  // The stop's posted work stays queued.
  TBoucleMessages Boucle;
};

// Both tests walk this list, so a port type registered in the fixture but not added here is not
// tested. The local static is built at the first call, once the descriptions can be obtained.
const std::vector<const TDescriptionPortSoap*>& PortsAdminServeur() {
  static const std::vector<const TDescriptionPortSoap*> r = {
      &DescriptionPortSoap_ISWEtatServeur(),
      &DescriptionPortSoap_ISWPublicationServeur(),
      &DescriptionPortSoap_ISWDebogage(),
      &DescriptionPortSoap_ISWParametresMiseAJourAutomatique(),
      &DescriptionPortSoap_ISWInfosHebergement(),
      &DescriptionPortSoap_ISWGestionFichierBase(),
      &DescriptionPortSoap_ISWGestionFichierBaseNebrix(),
      &DescriptionPortSoap_ISWArchivageSauvegarde(),
      &DescriptionPortSoap_ISWAntiVirus(),
      &DescriptionPortSoap_ISWParametresSecurite(),
      &DescriptionPortSoap_ISWHistoriqueAdministration(),
      &DescriptionPortSoap_ISWGestionStatistiques(),
      &DescriptionPortSoap_ISWSurveillanceServeur(),
  };
  return r;
}

TEST_F(PortsAdminSoap, ChaqueOperationRefuseeSansIdentifiantsEtJoignableAvec) {
  int LOperations = 0;
  for (const TDescriptionPortSoap* p : PortsAdminServeur()) {
    for (const TOperationSoapDecrite& o : p->Operations) {
      SCOPED_TRACE(VersUtf8(p->NomCourt + u"." + o.Nom));
      ++LOperations;
      // An operation declared with some other right, or with none, fails here before it is called.
      EXPECT_TRUE(o.Droit == u"Administrateur" || o.Droit == KDroitConsultationSoap)
          << VersUtf8(o.Droit);

      const int LAvant = Invocateur.Appels;
      auto LSans = Appeler(*p, o, false);
      EXPECT_EQ(LSans->GetStatut(), 401);
      // The 401 together with an unchanged count shows that the endpoint itself refused, without
      // entering the engine.
      EXPECT_EQ(Invocateur.Appels, LAvant);

      auto LAvec = Appeler(*p, o, true);
      EXPECT_EQ(Invocateur.Appels, LAvant + 1);
      const std::string r = VersUtf8(LAvec->GetTexteReponse());
      // The fixture registers no service but the connected user, so many operations can only
      // answer with a fault. That is accepted: what counts is an envelope that speaks neither of a
      // missing right nor of an unknown name.
      EXPECT_NE(r.find("Envelope"), std::string::npos) << r;
      EXPECT_EQ(r.find("non autorisée"), std::string::npos) << r;
      EXPECT_EQ(r.find("inconnu"), std::string::npos) << r;
      // The previous user is back after the call.
      EXPECT_EQ(Utilisateur->Contexte.NumeroUtilisateur, 7u);
    }
  }
  // Empty operation lists would let the loops pass without checking anything.
  EXPECT_GT(LOperations, 0);
}

// Past the endpoint (another route, a missed check), the engine still
// refuses every operation to a user who is not the super-user.
TEST_F(PortsAdminSoap, LeMoteurRefuseChaqueOperationHorsSuperUtilisateur) {
  for (const TDescriptionPortSoap* p : PortsAdminServeur()) {
    for (const TOperationSoapDecrite& o : p->Operations) {
      SCOPED_TRACE(VersUtf8(p->NomCourt + u"." + o.Nom));
      std::string r;
      // Goes straight to the engine, past the endpoint that would have put the super-user in
      // place: the call runs as user 7.
      Moteur.DispatchSOAP(u"/soap", VersUtf8(p->Espace) + "#" + VersUtf8(o.Nom), Enveloppe(*p, o),
                          r, TTraitementRequeteSoap::KOptionsSoap11);
      EXPECT_NE(r.find("Opération non autorisée"), std::string::npos) << r;
    }
  }
}

}  // namespace
}  // namespace test_ports_admin_soap
}  // namespace tessaron
