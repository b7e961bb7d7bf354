// The installation run of the server: the short-lived application built when
// the program's first argument is "INSTALLATION_HB", "INSTALLATION_SERVICEWINDOWS"
// or "SIGNALEMENT_APPADMIN". It installs, starts or removes the instance's
// managed service, writes the web-administration port of its settings, or
// records the program's version in the list of administrable servers, and
// ends. Also the parameter block of "INSTALLATION_HB" and its text form.
#pragma once

#include <cstdint>

#include "foundation/serialisation/InformationApplication.h"
#include "service/application/ApplicationCorva.h"
#include "service/application/ContexteExecution.h"
#include "service/application/ParametresServicesNT.h"

namespace tessaron {

enum class TypeGenreActionInstallationHebergee : uint8_t {
  GAIH_Aucune,
  GAIH_Installation,
  GAIH_Desinstallation,
};

struct TypeConfigInstallationServiceNT {
  TypeGenreActionInstallationHebergee Action =
      TypeGenreActionInstallationHebergee::GAIH_Installation;
  UString GUID;  // the instance name of the server
  bool operator==(const TypeConfigInstallationServiceNT&) const = default;
};

struct TypeConfigAdministrationDistance {
  UString AdresseEcoute = u"localhost";
  UString PortEcoute = u"8081";
  bool operator==(const TypeConfigAdministrationDistance&) const = default;
};

struct TypeParamInstallationHebergee {
  TypeConfigInstallationServiceNT ConfigInstallationServiceNT;
  TypeConfigAdministrationDistance ConfigAdministrationDistance;
  bool operator==(const TypeParamInstallationHebergee&) const = default;
};

// The longest block read, in characters.
inline constexpr size_t KTailleMaxParamInstallationHebergee = 1024;

// The block as text: "CIHB1", the action's name, the instance name, the
// address and the port, each followed by ";", with every ";" and "\" inside a
// field preceded by "\".
UString EcrireParamInstallationHebergee(const TypeParamInstallationHebergee& AParam);
// Reads a block. A "\" takes the next character as it is; a "\" at the end,
// or characters after the last ";", raise EConvertError "Chaîne de caractères
// tronquée". Anything else that is not five fields tagged "CIHB1" with a known
// action, an instance name that is empty or valid for the service manager,
// an address of at most 255 characters without control characters and a port
// that is empty or from 1 to 65535, or a block longer than
// KTailleMaxParamInstallationHebergee, raises EConvertError "Paramètre
// incorrect". AParam is changed only on success.
void LireParamInstallationHebergee(UStringView ATexte, TypeParamInstallationHebergee& AParam);

// Run modes given by the main program.
inline constexpr int32_t KModeInstallationDemarrer = 1;         // start the service once installed
inline constexpr int32_t KModeInstallationSignalerVersion = 2;  // record the version in the list

class TApplicationInstallationHebergee : public TApplicationCorva {
 public:
  TS_CLASSE(TApplicationInstallationHebergee, TApplicationCorva)
  // AMode: 0 for "INSTALLATION_HB", 1 for "INSTALLATION_SERVICEWINDOWS", 2 for
  // "SIGNALEMENT_APPADMIN". ARepertoireDonnees: the instance's data folder,
  // which holds its settings file "config.xcfg".
  TApplicationInstallationHebergee(const TypeParamInstallationHebergee& AParam, int32_t AMode,
                                   IPtr<IInformationApplication> AInformationApplication,
                                   UString ARepertoireDonnees,
                                   IPtr<IParametresServicesNT> AParametresServicesNT,
                                   IPtr<IContexteExecution> AContexteExecution,
                                   UString AIdComposant);

  const TypeParamInstallationHebergee& Param() const { return FParam; }

  // The given information, its data folder set to the instance's.
  void CreerInformationApplication(IPtr<IInterface>& AInformationApplication) override;
  // Registers the service description, the settings file and the
  // web-administration parameters in the service locator.
  void Initialiser() override;
  // Does the whole run and ends the loop. Refused (EInvalidOperation) to a
  // caller outside the administrators group, before anything is written.
  void Demarrer() override;
  void Finaliser() override;

 protected:
  ~TApplicationInstallationHebergee() override;

 private:
  void SignalerVersion();
  void InstallerService();

  TypeParamInstallationHebergee FParam;
  int32_t FMode;
  IPtr<IInformationApplication> FInformationApplication;
  UString FRepertoireDonnees;
  IPtr<IParametresServicesNT> FParametresServicesNT;
  IPtr<IContexteExecution> FContexteExecution;
  UString FIdComposant;
};

}  // namespace tessaron
