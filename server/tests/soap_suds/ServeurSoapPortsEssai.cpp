// The tests' administration server with the server's real port types over a
// data root of the test's own (its second argument): the connection server
// on a loopback port (its first argument; 0 for any), the administration
// endpoint with the credentials of the users base's super-user ("SPR"), the
// WSDL route, and one route per port. The services found at each call are
// the real ones over files of the data root: the users base
// ("utilisateurs.profils", password "ancien-mdp"), the administration
// journal, the settings file "config.xcfg" (client/server security, the
// antivirus parameters, the hosting number), the super-user's password
// file "mdpspr" and the backup and archive administration (no base open);
// "profils/remplacement.profils" is a users file whose super-user's password
// is "remplace-mdp" and that names the data server "DS-ESSAI". The data
// server is a neutral one that prints what it is handed ("serveur-donnees
// <number>", "blacklist-effacee").
//
// With --superviseur-verrouille the users table refuses every change of the
// super-user (a hook). Prints "ready <port>" once listening, then serves
// until a client stops it (ISWDebogage.ArreterServeur: status 0) or it is
// killed.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "database/BaseXiUTI.h"
#include "database/MotDePasseChiffre.h"
#include "database/XiObj.h"
#include "foundation/objets/DictionnaireExtensions.h"
#include "foundation/services/InvocateurMultiple.h"
#include "foundation/systeme/BoucleMessages.h"
#include "foundation/systeme/Horloge.h"
#include "journal/AdminJournalServeur.h"
#include "network/ParametreSecuriteClientServeur.h"
#include "network/tests/ServeurNeutreEssai.h"
#include "school/files/GestionBaseUtilisateurs.h"
#include "server/AdminGestionArchivageSauvegarde.h"
#include "server/FichierMDPSPR.h"
#include "server/SWArchivageSauvegarde.h"
#include "server/SWGestionFichierBase.h"
#include "server/SWGestionUtilisateurs.h"
#include "server/SurveillanceSW.h"
#include "server/soap/PortsSWServeur.h"
#include "service/application/PersistanceParametresApplicatif.h"
#include "service/base/GestionUtilisateurConnecte.h"
#include "service/messaging/ParametresAntiVirus.h"
#include "web/AdministrationSoap.h"
#include "web/AiguilleurHttp.h"
#include "web/MoteurSoap.h"
#include "web/TraitementRequeteSoapAdmin.h"
#include "web/TraitementRequeteWsdl.h"
#include "web/tests/ServeurAdminSoapEssai.h"

namespace tessaron {
namespace {

namespace fs = std::filesystem;

class TServeurDonneesEssai : public essai::TServeurNeutreEssai {
 public:
  TS_CLASSE(TServeurDonneesEssai, essai::TServeurNeutreEssai)
  void SetServeurDonneesCourant(uint32_t AValeur) override {
    std::printf("serveur-donnees %u\n", static_cast<unsigned>(AValeur));
    std::fflush(stdout);
  }
  void EffacerBlackListe() override {
    std::printf("blacklist-effacee\n");
    std::fflush(stdout);
  }
};

// Refuses every change of the super-user's article, as a table's hook may.
class THookSuperviseurVerrouille : public THookXi {
 public:
  TS_CLASSE(THookSuperviseurVerrouille, THookXi)
  explicit THookSuperviseurVerrouille(TXiUtilisateur* ATable) : THookXi(ATable), FTable(ATable) {}
  bool AvantModification(uint32_t ANumero, const void*, const void*) override {
    return ANumero != FTable->NumeroSuperviseur();
  }
  std::unique_ptr<TCopieHookXi> InitTrans() override { return nullptr; }
  void Rollback(TCopieHookXi*) override {}
  void Commit(TCopieHookXi*) override {}

 private:
  TXiUtilisateur* FTable;
};

// The manager of the users file AFichier, opened (created when missing).
IPtr<TGestionBaseUtilisateurs> OuvrirBaseUtilisateurs(
    TGestionnaireInvocateursMultiples& ANotifications, const fs::path& AFichier) {
  auto g = Nouveau<TGestionBaseUtilisateurs>(
      IPtr<IInstanciateurBaseUtilisateurs>(
          Nouveau<TInstanciateurBaseUTI>(&ANotifications, PCV_KIV, 0, false)),
      UString());
  g->SetNomFichier(DepuisUtf8(AFichier.string()));
  g->Initialiser();
  const int32_t LCode = g->Charger(false);
  if (LCode != CBU_Cree && LCode != CBU_Lu) {
    std::fprintf(stderr, "users file %s: code %d\n", AFichier.c_str(), static_cast<int>(LCode));
    std::exit(3);
  }
  return g;
}

// A users file at AFichier whose super-user (login "SPR") has the password
// AMotDePasse; ADonnees, when given, names one data server. The manager
// stays open when AGarder (then returned), else it is released.
IPtr<TGestionBaseUtilisateurs> EcrireBaseUtilisateurs(
    TGestionnaireInvocateursMultiples& ANotifications, const fs::path& AFichier,
    const char16_t* AMotDePasse, const char16_t* ADonnees, bool AGarder) {
  IPtr<TGestionBaseUtilisateurs> g = OuvrirBaseUtilisateurs(ANotifications, AFichier);
  TBaseXiUTI* b = g->GetBaseUtilisateurs();
  TypeMotDePasseChiffre m;
  m.SetEnClair(AMotDePasse);
  if (!ModifierMotDePasseUtilisateur(b, b->Utilisateurs()->NumeroSuperviseur(), m, true)) {
    std::fprintf(stderr, "users file %s: no super-user\n", AFichier.c_str());
    std::exit(3);
  }
  if (ADonnees) {
    TypeServeurDonnees d;
    b->ServeursDonnees()->ValeursParDefaut(d);
    d.GUID = d.NomSysteme = ADonnees;
    b->ServeursDonnees()->CreerArticle(d);
  }
  if (!g->Ecrire()) {
    std::fprintf(stderr, "users file %s: not written\n", AFichier.c_str());
    std::exit(3);
  }
  if (AGarder) return g;
  g->Liberer();
  return nullptr;
}

// The short names of the ports this server has, one route each.
constexpr const char16_t* KPortsEssai[] = {u"InfosHebergement",
                                           u"AntiVirus",
                                           u"HistoriqueAdministration",
                                           u"GestionStatistiques",
                                           u"ParametresSecurite",
                                           u"GestionUtilisateurs",
                                           u"Debogage",
                                           u"GestionFichierBase",
                                           u"SurveillanceServeur",
                                           u"PublicationServeur",
                                           u"ArchivageSauvegarde",
                                           u"EtatServeur",
                                           u"GestionFichierBaseNebrix",
                                           u"ParametresMiseAJourAutomatique"};

int Servir(int APort, const fs::path& ARacine, bool ASuperviseurVerrouille) {
  TBoucleMessages LBoucle{HorlogeReelle()};
  // Wakes the loop to hand the listener's calls over.
  LBoucle.CreerTimer(10, [] {});
  fs::create_directories(ARacine / "profils");
  const UString LRacine = DepuisUtf8(ARacine.string()) + u"/";

  TInscriptionExtensions LServices;
  LServices.Ajouter(IAdminJournalEvenement::IID,
                    IPtr<IInterface>(Nouveau<TAdminServeurJournalEvenement>(LRacine)));
  auto LReglages = Nouveau<TPersistanceParametresApplicatif>(LRacine + u"config.xcfg");
  LServices.Ajouter(IPersistanceParametresApplicatif::IID, LReglages);
  LServices.Ajouter(IAdminParametresSecuriteClientServeur::IID,
                    IPtr<IInterface>(Nouveau<TParametreSecuriteClientServeur>(LReglages, false)));
  LServices.Ajouter(IStockageParametresSse::IID, IPtr<IInterface>(Nouveau<TParametresAntiVirus>(
                                                     LReglages, u"Tessaron - Client essai")));
  LServices.Ajouter(IFichierMDPSPRPourServiceNT::IID,
                    IPtr<IInterface>(Nouveau<TFichierMDPSPRPourServiceNT>(LRacine + u"mdpspr")));
  LServices.Ajouter(IServeur::IID, IPtr<IInterface>(Nouveau<TServeurDonneesEssai>()));

  TGestionnaireInvocateursMultiples LNotifications;
  EcrireBaseUtilisateurs(LNotifications, ARacine / "profils" / "remplacement.profils",
                         u"remplace-mdp", u"DS-ESSAI", false);
  IPtr<TGestionBaseUtilisateurs> LUtilisateurs = EcrireBaseUtilisateurs(
      LNotifications, ARacine / "utilisateurs.profils", u"ancien-mdp", nullptr, true);
  if (ASuperviseurVerrouille) {
    TXiUtilisateur* u = LUtilisateurs->GetBaseUtilisateurs()->Utilisateurs();
    u->AjouterHook(CreerNonCompte<THookSuperviseurVerrouille>(u));
  }
  LServices.Ajouter({IGestionBaseUtilisateurs::IID, IGestionNetBaseUtilisateurs::IID},
                    LUtilisateurs);
  // No base is open.
  LServices.Ajouter(
      IAdminGestionArchivageSauvegarde::IID,
      IPtr<IInterface>(Nouveau<TAdminServeurGestionArchivageSauvegarde>(&LNotifications, nullptr)));
  LServices.Ajouter(IGestionUtilisateurConnecte::IID,
                    IPtr<IInterface>(Nouveau<TGestionUtilisateurConnecte>()));

  TRegistreSoap LRegistre;
  {
    TEnregistrementSoapAdmin e(LRegistre);
    e.Enregistrer(DescriptionPortSoap_ISWInfosHebergement(),
                  [](TRegistreSoap& r) { EnregistrerPortsSWServeur(r); });
    EnregistrerPortsSWAdministration(e, &SourcesSurveillanceServeurSW);
    e.Enregistrer(DescriptionPortSoap_ISWGestionUtilisateurs(), [ARacine](TRegistreSoap& r) {
      EnregistrerPortSWGestionUtilisateurs(
          r, [ARacine] { return std::vector<std::string>{(ARacine / "profils").string()}; });
    });
    e.Enregistrer(DescriptionPortSoap_ISWDebogage(), [](TRegistreSoap&) {});
    e.Enregistrer(DescriptionPortSoap_ISWGestionFichierBase(),
                  [](TRegistreSoap& r) { EnregistrerPortSWGestionFichierBase(r); });
    e.Enregistrer(DescriptionPortSoap_ISWPublicationServeur(), [](TRegistreSoap&) {});
    e.Enregistrer(DescriptionPortSoap_ISWArchivageSauvegarde(),
                  [](TRegistreSoap& r) { EnregistrerPortSWArchivageSauvegarde(r); });
    e.Enregistrer(DescriptionPortSoap_ISWEtatServeur(), [](TRegistreSoap&) {});
    e.Enregistrer(DescriptionPortSoap_ISWGestionFichierBaseNebrix(),
                  [](TRegistreSoap& r) { EnregistrerPortSWGestionFichierBaseNebrix(r); });
    e.Enregistrer(DescriptionPortSoap_ISWParametresMiseAJourAutomatique(), [](TRegistreSoap&) {});
    e.Demarrer(false);
  }
  TMoteurSoap LMoteur(LRegistre);
  auto LAiguilleur = Nouveau<TAiguilleurHttp>();
  for (const char16_t* p : KPortsEssai)
    LAiguilleur->AjouterLien(GRH_Post, p, new TTraitementRequeteSoapAdmin(&LMoteur));
  LAiguilleur->AjouterLien(GRH_Get, KRouteWsdlAdminSoap,
                           new TTraitementRequeteWsdl(KRessourceWsdlAdminSoap));
  essai::ServirAdminSoapEssai(APort, LAiguilleur.get(), LBoucle);
  LServices.Retirer();
  LUtilisateurs->Liberer();
  return 0;
}

}  // namespace
}  // namespace tessaron

int main(int argc, char** argv) {
  const bool LVerrouille = argc == 4 && std::strcmp(argv[3], "--superviseur-verrouille") == 0;
  if (argc != 3 && !LVerrouille) {
    std::fprintf(stderr, "usage: %s PORT DATA_ROOT [--superviseur-verrouille]\n", argv[0]);
    return 2;
  }
  return tessaron::Servir(std::atoi(argv[1]), argv[2], LVerrouille);
}
