// The Live@edu port type's test server: the connection server on a
// loopback port (first argument; 0 for any), the administration SOAP
// endpoint with the Live@edu port and the WSDL route, credentials admin /
// "sécret", the exchange folder given as second argument. One teacher
// without address and one class in memory; a report's GUID makes the
// teacher's account active. Prints "ready <port>" once listening, then
// serves until killed.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "foundation/objets/DictionnaireExtensions.h"
#include "foundation/systeme/BoucleMessages.h"
#include "foundation/systeme/Horloge.h"
#include "server/IntfSWVoviVev.h"
#include "server/SWVoviVev.h"
#include "web/AdministrationSoap.h"
#include "web/CompresseursHttp.h"
#include "web/ServeurConnexionHttp.h"
#include "web/TraitementRequeteSoapAdmin.h"
#include "web/TraitementRequeteWsdl.h"

namespace tessaron {
namespace {

class TSoapAdminVoviVevEssai : public TTraitementRequeteSoapAdmin {
 public:
  using TTraitementRequeteSoapAdmin::TTraitementRequeteSoapAdmin;

 protected:
  // The accented password makes the client's character encoding count: credentials sent in another
  // encoding would not compare equal.
  TIdentifiantsAdmin IdentifiantsAttendus() override { return {true, u"admin", u"sécret"}; }
};

class TSynchroUnProfesseur : public TGestionSynchroVoviVev {
 protected:
  // The teacher is listed without address until CreerCompteVoviVev has stored one, then is
  // reported through AjouterEmailExistant. A second export therefore differs from the first.
  void CollecterUtilisateurs() override {
    if (FEmail.empty())
      FListeUtilisateursSansEmail.push_back({1, 1});
    else
      AjouterEmailExistant(FEmail);
  }
  void GetNomPrenom(const TypeUtilisateur&, UString& ANom, UString& APrenom) override {
    ANom = u"Le Gall";
    APrenom = u"Anne-Marie";
  }
  void GetInfosDistribution(const TypeUtilisateur&, UString&, UString&, UString&) override {}
  void CreerCompteVoviVev(const TypeUtilisateur&, UStringView AEmail,
                          const TypeMotDePasseChiffre&) override {
    FEmail = AEmail;
  }
  // The user is filled in before the test, so it means something only when the result is true: an
  // element of kind 1 whose name is exactly "Le Gall".
  bool IdentifierUtilisateurRapport(const TypeElementRapportVoviVev& AElement,
                                    TypeUtilisateur& AUtilisateur) override {
    AUtilisateur = {1, 1};
    return AElement.Genre == 1 && AElement.Nom == u"Le Gall";
  }
  void TraiterUtilisateurRapport(const TypeUtilisateur&,
                                 const TypeElementRapportVoviVev& AElement) override {
    // A report without a GUID leaves the one already stored.
    if (AElement.HasGuid) FGuid = AElement.Guid;
  }
  void CollecterComptesActifs() override {
    // Active accounts stay empty until a report has supplied a GUID, so a client must have the
    // report analysed before it exports them.
    if (!FGuid.empty()) FListeUtilisateursCompteActif.push_back({1, 1});
  }
  void CollecterClasses() override { FListeClasses = {{u"6A", 3}}; }
  UString GetEmailVoviVev(const TypeUtilisateur&) override { return FEmail; }
  UString GetGuidVoviVev(const TypeUtilisateur&) override { return FGuid; }

 private:
  // Kept for the life of the process and shared by all requests; only a restart brings back a
  // teacher without address.
  UString FEmail, FGuid;
};

// The loop has no exit, so the locals that the lambdas capture by reference stay alive as long as
// requests can arrive.
[[noreturn]] void Servir(int APort, const UString& ADossier) {
  TBoucleMessages LBoucle{HorlogeReelle()};
  // Wakes the loop to hand the listener's calls over.
  LBoucle.CreerTimer(10, [] {});
  TInscriptionExtensions LInfos(IInfosVoviVev::IID,
                                IPtr<IInterface>(Nouveau<TInfosVoviVev>().get()));
  TSynchroUnProfesseur LSynchro;
  TRegistreSoap LRegistre;
  // Grants the administrator's right and no other.
  LRegistre.SetAutorisation([](const UString& ADroit) { return ADroit == u"Administrateur"; });
  TEnregistrementSoapAdmin LEnregistrement(LRegistre);
  LEnregistrement.Enregistrer(DescriptionPortSoap_ISWVoviVev(), [&](TRegistreSoap& R) {
    // Unlike the unit tests, a folder function is passed here. It holds its own copy of the path.
    EnregistrerPortSWVoviVev(
        R, [&] { return &LSynchro; }, [ADossier] { return ADossier; });
  });
  LEnregistrement.Demarrer(false);
  TMoteurSoap LMoteur(LRegistre);
  auto LAiguilleur = Nouveau<TAiguilleurHttp>();
  LAiguilleur->AjouterLien(GRH_Post, u"VoviVev", new TSoapAdminVoviVevEssai(&LMoteur));
  LAiguilleur->AjouterLien(GRH_Get, KRouteWsdlAdminSoap,
                           new TTraitementRequeteWsdl(KRessourceWsdlAdminSoap));
  // Declared before the server, which receives its address.
  TGestionnaireCompresseursHttp LCompresseurs;
  auto S = Nouveau<TServeurConnexionHttp>(
      u"http://127.0.0.1:" + U(std::to_string(APort)) + u"/kiv/administration/serveur/", nullptr,
      false, LAiguilleur.get(), &LCompresseurs);
  S->SetRacineServeur(u"/kiv/administration/serveur");
  S->SetServiceActif(true);
  bool LPret = false;
  for (;;) {
    LBoucle.AttendreMessage();
    while (LBoucle.TraiterMessage()) {
    }
    // SortirInvocation runs only after a successful EntrerInvocation. One turn hands over one call
    // at most; the timer above brings the next turn even when no other message arrives.
    if (S->EntrerInvocation()) {
      S->Invoquer();
      S->SortirInvocation();
    }
    // The port read here is the real one, which the caller needs when it asked for 0. LPret keeps
    // the line from being printed again.
    if (!LPret && S->PortEcoute() != 0) {
      LPret = true;
      std::printf("ready %d\n", static_cast<int>(S->PortEcoute()));
      // Output to a pipe is buffered and the process is ended by a kill, so without the flush the
      // waiting parent might never see the line.
      std::fflush(stdout);
    }
  }
}

}  // namespace
}  // namespace tessaron

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s PORT EXCHANGE_FOLDER\n", argv[0]);
    return 2;
  }
  // A port that is not a number becomes 0 through atoi, and so means any port. Servir does not
  // return, hence no exit code after it.
  tessaron::Servir(std::atoi(argv[1]), tessaron::DepuisUtf8(argv[2]));
}
