// Tessaron: the school-timetabling data server.
//
// The program loads its language module (it does not start without one),
// then reads its first argument: "INSTALLATION_HB" (followed by an
// installation block), "INSTALLATION_SERVICEWINDOWS" and
// "SIGNALEMENT_APPADMIN" make the installation run, which installs, starts
// or records the server instance and ends. Otherwise, outside the service
// manager and without leave to run so, it only says why it cannot start;
// else it runs the server of the instance named by "-Serveur" until it is
// stopped: it opens its administration pipe, records itself in the list of
// administrable servers and announces itself to the listening consoles.
#include <cstdio>
#include <cstdlib>

#include "foundation/noyau/Exceptions.h"
#include "foundation/objets/DictionnaireExtensions.h"
#include "foundation/systeme/DossiersConnus.h"
#include "foundation/systeme/Traduction.h"
#include "school/model/valeurs/UtilitaireSco_Duree.h"
#include "service/ApplicationCommuneCorva.h"
#include "service/ApplicationInstallationHebergee.h"
#include "service/ApplicationMinAffichageMessage.h"
#include "service/ImplGestionAdministrationADistance.h"
#include "service/InformationApplicationTessaron.h"
#include "service/InstancesApplication.h"
#include "service/LigneDeCommande.h"
#include "service/RessourcesApplications.h"
#include "service/ServiceControlManager.h"
#include "service/ServiceNTCorva.h"
#include "service/TelechargementLangueHttp.h"

using namespace tessaron;

namespace {

constexpr UStringView KProduit = u"Tessaron";
// The component whose data folder holds the list of administrable servers.
constexpr UStringView KIdComposant = u"Tessaron";
constexpr uint32_t KEstimationTempsArret = 5000;
// Servers of one version that may run side by side on this machine (one per instance).
constexpr int32_t KNombreMaxServeurs = 64;

// The server of one instance: reports its states to the service manager and
// serves until it is asked to stop.
class TApplicationServeurTessaron : public TApplicationCommuneCorva {
 public:
  TS_CLASSE(TApplicationServeurTessaron, TApplicationCommuneCorva)
  TApplicationServeurTessaron(IPtr<IInformationApplication> AInformation, IPtr<IParametresServicesNT> AParametres,
                              IPtr<IContexteExecution> AContexte)
      : TApplicationCommuneCorva(true),
        FInformation(std::move(AInformation)),
        FParametres(std::move(AParametres)),
        FContexte(std::move(AContexte)) {}

  void CreerInformationApplication(IPtr<IInterface>& AInformationApplication) override {
    FInformation->SetRepertoireDonnees(FContexte->GetRepertoire());
    AInformationApplication = FInformation;
  }
  void Initialiser() override {
    TApplicationCommuneCorva::Initialiser();
    TSingletonDictionnaireExtensions::AjouterExtension(IParametresServicesNT::IID, FParametres);
    TSingletonDictionnaireExtensions::AjouterExtension(IContexteExecution::IID, FContexte);
    TSingletonServiceNTCorva::Demarrer(FParametres, KEstimationTempsArret);
    IPtr<IPersistanceParametresApplicatif> LParametres =
        Nouveau<TPersistanceParametresApplicatif>(FInformation->GetRepertoireDonnees() + u"config.xcfg");
    TSingletonDictionnaireExtensions::AjouterExtension(IPersistanceParametresApplicatif::IID, LParametres);
    auto LAdministration = Nouveau<TGestionAdministrationADistance>(FInformation, UString(KIdComposant),
                                                                    FParametres, LParametres, FContexte);
    TSingletonDictionnaireExtensions::AjouterExtension(IGestionAdministrationADistance::IID,
                                                       IPtr<IGestionAdministrationADistance>(LAdministration));
  }
  void Demarrer() override {
    TApplicationCommuneCorva::Demarrer();
    const UString LVersion = FInformation->GetVersion().EnChaine();
    VerifierNombreInstances(true, UString(KProduit) + u" " + LVersion, KNombreMaxServeurs);
    // One server per execution context.
    if (!ReserverInstance(UString(KProduit) + u" " + LVersion + u" " + FContexte->GetNomInstance(), {}, 1)) {
      TSingletonServiceNTCorva::SignalerRaisonArret(TypeRaisonArretServiceNT::RA_ServeurMemeContexteExecution);
      throw EAbort(UString());
    }
    IPtr<IGestionAdministrationADistance> LAdministration = GetGestionAdministrationADistance();
    if (LAdministration) LAdministration->Lancer(KLancerEnregistrer);
    TSingletonServiceNTCorva::SetStatutDemarre();
    if (LAdministration) LAdministration->Lancer(KLancerActiver | KLancerSignaler);
  }
  void Arreter() override {
    TSingletonServiceNTCorva::SetStatutArretEnCours(KEstimationTempsArret);
    TApplicationCommuneCorva::Arreter();
  }
  void Finaliser() override {
    TSingletonDictionnaireExtensions::SupprimerExtension(IGestionAdministrationADistance::IID);
    TSingletonDictionnaireExtensions::SupprimerExtension(IPersistanceParametresApplicatif::IID);
    TSingletonDictionnaireExtensions::SupprimerExtension(IContexteExecution::IID);
    TSingletonDictionnaireExtensions::SupprimerExtension(IParametresServicesNT::IID);
    TApplicationCommuneCorva::Finaliser();
  }

 protected:
  ~TApplicationServeurTessaron() override = default;

 private:
  IPtr<IInformationApplication> FInformation;
  IPtr<IParametresServicesNT> FParametres;
  IPtr<IContexteExecution> FContexte;
};

IPtr<TApplicationCorva> CreerApplication() {
  using enum TypeGenreActionInstallationHebergee;
  const UString LPremier = TLigneDeCommande::ParamStr(1);
  int32_t LMode = -1;
  TypeParamInstallationHebergee LParam;
  if (LPremier == u"INSTALLATION_HB") {
    LMode = 0;
    if (TLigneDeCommande::ParamCount() >= 2) LireParamInstallationHebergee(TLigneDeCommande::ParamStr(2), LParam);
  } else if (LPremier == u"INSTALLATION_SERVICEWINDOWS") {
    LMode = KModeInstallationDemarrer;
    LParam = {{GAIH_Installation, u""}, {u"", u""}};
  } else if (LPremier == u"SIGNALEMENT_APPADMIN") {
    LMode = KModeInstallationSignalerVersion;
    LParam = {{GAIH_Aucune, u""}, {u"", u""}};
  }
  UString LNomInstance = LMode >= 0 ? LParam.ConfigInstallationServiceNT.GUID : UString();
  if (LNomInstance.empty() && !TLigneDeCommande::ValeurParam(u"Serveur", LNomInstance))
    LNomInstance = NomInstanceParDefaut();
  if (!NomInstanceValide(LNomInstance)) throw EConvertError(Charger(RS_ParametreIncorrect));

  IPtr<IContexteExecution> LContexte;
  CreerContexteExecution(LNomInstance, RepertoireRacineDonnees(), LContexte);
  IPtr<IInformationApplication> LInformation =
      Nouveau<TInformationApplication>(UString(KProduit), VersionTessaron());
  IPtr<IParametresServicesNT> LParametres = Nouveau<TParametresServicesNTMultiServeur>(
      UString(KProduit), VersionTessaron(), LNomInstance, Charger(RS_DescriptionServeurTessaron),
      LContexte->GetRepertoire(), UString(), std::vector<UString>{});
  if (LMode >= 0)
    return Nouveau<TApplicationInstallationHebergee>(LParam, LMode, LInformation, LContexte->GetRepertoire(),
                                                     LParametres, LContexte, UString(KIdComposant));
  IPtr<TApplicationCorva> LMessage;
  if (ApplicationMessageSiHorsService(LMessage)) return LMessage;
  return Nouveau<TApplicationServeurTessaron>(LInformation, LParametres, LContexte);
}

}  // namespace

int main() {
  try {
    InstallerTelechargementLangueHttp();
    EnregistrerOutilDuree();
    ChargerLangueAuDemarrage();
    LireOptionsCommunProduits();
    IPtr<TApplicationCorva> LApplication = CreerApplication();
    TInstanceApplicationCorva::EnregistrerInstance(LApplication.get());
    const int LCode = LApplication->Run();
    TSingletonServiceNTCorva::SignalerFinApplicationAuServiceControlManager();
    return LCode;
  } catch (const Exception& e) {
    std::fprintf(stderr, "Tessaron: %s\n", e.what());
    return EXIT_FAILURE;
  }
}
