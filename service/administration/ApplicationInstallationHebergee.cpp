// The installation run and its parameter block.
#include "service/administration/ApplicationInstallationHebergee.h"

#include <algorithm>
#include <array>

#include "foundation/noyau/Exceptions.h"
#include "foundation/noyau/Format.h"
#include "foundation/noyau/Ressources.h"
#include "foundation/objets/DictionnaireExtensions.h"
#include "service/administration/ParametresServiceWebAdmin.h"
#include "service/administration/PersistanceInfosServeursAdministres.h"
#include "service/application/Administrateurs.h"
#include "service/application/InformationApplicationTessaron.h"
#include "service/application/LigneDeCommande.h"
#include "service/application/PersistanceParametresApplicatif.h"
#include "service/application/RessourcesApplications.h"
#include "service/application/ServiceControlManager.h"

namespace tessaron {

namespace {

constexpr UStringView KEtiquetteBlocInstallation = u"CIHB1";
constexpr size_t KNombreChampsBlocInstallation = 5;

constexpr std::array<std::pair<TypeGenreActionInstallationHebergee, UStringView>, 3>
    KNomsActionsInstallation{{
        {TypeGenreActionInstallationHebergee::GAIH_Aucune, u"GAIH_Aucune"},
        {TypeGenreActionInstallationHebergee::GAIH_Installation, u"GAIH_Installation"},
        {TypeGenreActionInstallationHebergee::GAIH_Desinstallation, u"GAIH_Desinstallation"},
    }};

[[noreturn]] void BlocInstallationIncorrect() {
  throw EConvertError(Charger(RS_ParametreIncorrect));
}

void AjouterChampBlocInstallation(UString& ATexte, UStringView AChamp) {
  for (char16_t c : AChamp) {
    if (c == u';' || c == u'\\') ATexte += u'\\';
    ATexte += c;
  }
  ATexte += u';';
}

// The address is kept as text: bounded, without control characters.
bool AdresseEcouteValide(UStringView AAdresse) {
  return AAdresse.size() <= 255 && std::none_of(AAdresse.begin(), AAdresse.end(),
                                                [](char16_t c) { return c < u' ' || c == 0x7F; });
}

bool PortEcouteValide(UStringView APort) {
  if (APort.empty()) return true;
  if (APort.size() > 5) return false;
  uint32_t LValeur = 0;
  for (char16_t c : APort) {
    if (c < u'0' || c > u'9') return false;
    LValeur = LValeur * 10 + uint32_t(c - u'0');
  }
  return LValeur >= 1 && LValeur <= 65535;
}

}  // namespace

UString EcrireParamInstallationHebergee(const TypeParamInstallationHebergee& AParam) {
  UString LTexte;
  AjouterChampBlocInstallation(LTexte, KEtiquetteBlocInstallation);
  UStringView LAction = u"";
  for (const auto& [LGenre, LNom] : KNomsActionsInstallation)
    if (LGenre == AParam.ConfigInstallationServiceNT.Action) LAction = LNom;
  AjouterChampBlocInstallation(LTexte, LAction);
  AjouterChampBlocInstallation(LTexte, AParam.ConfigInstallationServiceNT.GUID);
  AjouterChampBlocInstallation(LTexte, AParam.ConfigAdministrationDistance.AdresseEcoute);
  AjouterChampBlocInstallation(LTexte, AParam.ConfigAdministrationDistance.PortEcoute);
  return LTexte;
}

void LireParamInstallationHebergee(UStringView ATexte, TypeParamInstallationHebergee& AParam) {
  if (ATexte.size() > KTailleMaxParamInstallationHebergee) BlocInstallationIncorrect();
  std::vector<UString> LChamps;
  UString LChamp;
  bool LChampEntame = false;
  for (size_t i = 0; i < ATexte.size(); ++i) {
    char16_t c = ATexte[i];
    if (c == u'\\') {
      if (++i == ATexte.size()) throw EConvertError(Charger(RS_ChaineTronquee));
      LChamp += ATexte[i];
      LChampEntame = true;
    } else if (c == u';') {
      LChamps.push_back(std::move(LChamp));
      LChamp.clear();
      LChampEntame = false;
    } else {
      LChamp += c;
      LChampEntame = true;
    }
  }
  if (LChampEntame) throw EConvertError(Charger(RS_ChaineTronquee));
  if (LChamps.size() != KNombreChampsBlocInstallation || LChamps[0] != KEtiquetteBlocInstallation)
    BlocInstallationIncorrect();
  TypeParamInstallationHebergee LParam;
  auto LAction = std::find_if(KNomsActionsInstallation.begin(), KNomsActionsInstallation.end(),
                              [&](const auto& a) { return a.second == LChamps[1]; });
  if (LAction == KNomsActionsInstallation.end()) BlocInstallationIncorrect();
  LParam.ConfigInstallationServiceNT.Action = LAction->first;
  if (!LChamps[2].empty() && !NomInstanceValide(LChamps[2])) BlocInstallationIncorrect();
  if (!AdresseEcouteValide(LChamps[3]) || !PortEcouteValide(LChamps[4]))
    BlocInstallationIncorrect();
  LParam.ConfigInstallationServiceNT.GUID = std::move(LChamps[2]);
  LParam.ConfigAdministrationDistance.AdresseEcoute = std::move(LChamps[3]);
  LParam.ConfigAdministrationDistance.PortEcoute = std::move(LChamps[4]);
  AParam = std::move(LParam);
}

// ---------------------------------------------------------------------------

TApplicationInstallationHebergee::TApplicationInstallationHebergee(
    const TypeParamInstallationHebergee& AParam, int32_t AMode,
    IPtr<IInformationApplication> AInformationApplication, UString ARepertoireDonnees,
    IPtr<IParametresServicesNT> AParametresServicesNT, IPtr<IContexteExecution> AContexteExecution,
    UString AIdComposant)
    : TApplicationCorva(true),
      FParam(AParam),
      FMode(AMode),
      FInformationApplication(std::move(AInformationApplication)),
      FRepertoireDonnees(std::move(ARepertoireDonnees)),
      FParametresServicesNT(std::move(AParametresServicesNT)),
      FContexteExecution(std::move(AContexteExecution)),
      FIdComposant(std::move(AIdComposant)) {}

TApplicationInstallationHebergee::~TApplicationInstallationHebergee() = default;

void TApplicationInstallationHebergee::CreerInformationApplication(
    IPtr<IInterface>& AInformationApplication) {
  if (FInformationApplication) FInformationApplication->SetRepertoireDonnees(FRepertoireDonnees);
  AInformationApplication = FInformationApplication;
}

void TApplicationInstallationHebergee::Initialiser() {
  TApplicationCorva::Initialiser();
  TSingletonDictionnaireExtensions::AjouterExtension(IParametresServicesNT::IID,
                                                     FParametresServicesNT);
  IPtr<IPersistanceParametresApplicatif> LParametres = Nouveau<TPersistanceParametresApplicatif>(
      FInformationApplication ? FInformationApplication->GetRepertoireDonnees() + u"config.xcfg"
                              : FRepertoireDonnees + u"config.xcfg");
  TSingletonDictionnaireExtensions::AjouterExtension(IPersistanceParametresApplicatif::IID,
                                                     LParametres);
  TSingletonDictionnaireExtensions::AjouterExtension(
      IGestionParametresServiceWebAdmin::IID, Nouveau<TParametresServiceWebAdmin>(LParametres));
}

void TApplicationInstallationHebergee::Demarrer() {
  TApplicationCorva::Demarrer();
  if (!EstMembreAdministrateurs())
    throw EInvalidOperation(Charger(RS_AdministrateurRequisInstallation));
  if (!FParam.ConfigAdministrationDistance.PortEcoute.empty()) {
    IPtr<IGestionParametresServiceWebAdmin> LWebAdmin = GetGestionParametresServiceWebAdmin();
    LWebAdmin->SetPortTCP(FParam.ConfigAdministrationDistance.PortEcoute);
    LWebAdmin->SetAdministrable(true);
  }
  if (FMode & KModeInstallationSignalerVersion) SignalerVersion();
  switch (FParam.ConfigInstallationServiceNT.Action) {
    case TypeGenreActionInstallationHebergee::GAIH_Installation:
      InstallerService();
      break;
    case TypeGenreActionInstallationHebergee::GAIH_Desinstallation: {
      const UString LIdentifiant = FParametresServicesNT->GetIdentifiant();
      if (TServiceControlManager::ServiceNTEstInstalle(LIdentifiant) &&
          !TServiceControlManager::DesinstallerServiceNT(LIdentifiant))
        throw EOSError(Format(RS_DesinstallationServiceImpossible, {LIdentifiant}));
      break;
    }
    case TypeGenreActionInstallationHebergee::GAIH_Aucune:
      break;
  }
  Boucle().Quitter();
}

void TApplicationInstallationHebergee::SignalerVersion() {
  if (!FInformationApplication) return;
  const TypeVersion LVersion = FInformationApplication->GetVersion();
  TPersistanceInfosServeursAdministres LListe(
      RepertoireComposant(FIdComposant),
      NomVerrouServeursAdministres(FInformationApplication->GetTexteNommage(1), FIdComposant,
                                   LVersion, FInformationApplication->GetTexteNommage(3)));
  LListe.MettreAJourVersionInstallation(TLigneDeCommande::ParamStr(0), LVersion);
}

void TApplicationInstallationHebergee::InstallerService() {
  const UString LIdentifiant = FParametresServicesNT->GetIdentifiant();
  if (!TServiceControlManager::ServiceNTEstInstalle(LIdentifiant) &&
      !TServiceControlManager::InstallerServiceNT(
          LIdentifiant, FParametresServicesNT->GetTitre(), FParametresServicesNT->GetDescription(),
          TLigneDeCommande::ParamStr(0),
          DecouperLigneDeCommande(FParametresServicesNT->GetParametresLigneDeCommande()),
          FParametresServicesNT->GetGroupe(), FParametresServicesNT->GetDependances()))
    throw EOSError(Format(RS_InstallationServiceImpossible, {LIdentifiant}));
  if (FMode & KModeInstallationDemarrer) {
    uint32_t LEtat = 4, LCodeSpecifique = 0;
    TServiceControlManager::ChangerEtatServiceNT(LIdentifiant, LEtat, LCodeSpecifique);
  }
}

void TApplicationInstallationHebergee::Finaliser() {
  for (const TGUID& LGuid : {IGestionParametresServiceWebAdmin::IID,
                             IPersistanceParametresApplicatif::IID, IParametresServicesNT::IID})
    TSingletonDictionnaireExtensions::SupprimerExtension(LGuid);
  TApplicationCorva::Finaliser();
}

}  // namespace tessaron
