// The description of the managed service of one server instance, as its
// application registers it in the service locator, its accessor, and the
// classes that build it from the product, the version and the server name.
#pragma once

#include <vector>

#include "foundation/noyau/Chaine.h"
#include "foundation/noyau/ChainesRessources.h"
#include "foundation/objets/ObjetInterfacable.h"
#include "foundation/serialisation/InformationApplication.h"
#include "foundation/serialisation/TypeVersion.h"

namespace tessaron {

TS_RESOURCESTRING(RS_DescriptionServiceKiV, u"Service du Serveur KiV");

struct IParametresServicesNT : public virtual IInterface {
  TS_INTERFACE(IParametresServicesNT, "{EEF86A50-6129-4117-A006-BE19E2768419}");
  // The instance's name in the service manager.
  virtual UString GetIdentifiant() = 0;
  // The display title, without the "Corva - " prefix.
  virtual UString GetTitre() = 0;
  virtual UString GetDescription() = 0;
  // The instance's data folder.
  virtual UString GetRepertoireDonnees() = 0;
  // The arguments put on the service's command line, as one text (shown,
  // never parsed again: GetArguments is the vector itself).
  virtual UString GetParametresLigneDeCommande() = 0;
  // A load-order group (no effect here), may be empty.
  virtual UString GetGroupe() = 0;
  virtual std::vector<UString> GetDependances() = 0;
  virtual UString GetNomService() { return GetIdentifiant(); }
  // The program the service runs; empty: the running program.
  virtual UString GetExecutable() { return {}; }
  // The arguments, one element each.
  virtual std::vector<UString> GetArguments() { return {}; }
};

// The description registered in the service locator; nil when none is (or
// off the main thread).
IPtr<IParametresServicesNT> GetParametresServicesNT();

// Whether a server name may name a service and be one command-line argument:
// no double quotation mark, no control character, no "/" or "\" (the empty
// name is allowed: its checksum is 0).
bool NomServeurServiceValide(UStringView ANom);

class TParametresServiceNT : public TObjetInterfacable, public virtual IParametresServicesNT {
 public:
  TS_CLASSE(TParametresServiceNT, TObjetInterfacable)
  TS_INTERFACES(IParametresServicesNT)
  TParametresServiceNT(UString ANomService, UString ADescription, UString AExecutable,
                       std::vector<UString> AArguments, UString AGroupe,
                       std::vector<UString> ADependances, UString ARepertoireDonnees);

  UString GetIdentifiant() override { return FNomService; }
  UString GetTitre() override { return FNomService; }
  UString GetDescription() override { return FDescription; }
  UString GetRepertoireDonnees() override { return FRepertoireDonnees; }
  // Each argument after a blank; one holding a blank between double
  // quotation marks.
  UString GetParametresLigneDeCommande() override;
  UString GetGroupe() override { return FGroupe; }
  std::vector<UString> GetDependances() override { return FDependances; }
  UString GetExecutable() override { return FExecutable; }
  std::vector<UString> GetArguments() override { return FArguments; }

 protected:
  UString FNomService, FDescription, FExecutable;
  std::vector<UString> FArguments;
  UString FGroupe;
  std::vector<UString> FDependances;
  UString FRepertoireDonnees;
};

// The CRC-32 of the data root's absolute path (links resolved), which tells
// apart the services of two data roots on one machine.
uint32_t CrcRacineDonneesService();

// The identifier AIdentifiant had before it carried the data root's
// checksum ("...BC4822AD-1F2E3D4CService" gives "...BC4822ADService"); empty
// for an identifier without it.
UString IdentifiantServiceSansRacine(UStringView AIdentifiant);

// One service per server instance: the service name
// "<prefix><V1><V2><CRC-32 of the server name>-<CrcRacineDonneesService>
// Service" (checksums in upper-case hexadecimal), fixed at construction;
// "<prefix><V1><V2><CRC-32 of the server name>Service" instead when a service
// is installed under that name in this data root (the manager's folder
// holds it): a service installed before keeps its name. The display name
// "<display prefix><V1><V2> <suffix>" is computed at each call from the
// version, the arguments are {"-Serveur", <server name>}. EConvertError
// "Paramètre incorrect" for a name NomServeurServiceValide refuses, before
// anything is built.
class TParametresServicesNTMultiServeur : public TParametresServiceNT {
 public:
  TS_CLASSE(TParametresServicesNTMultiServeur, TParametresServiceNT)
  // The display prefix is AProduit; the suffix is the server name.
  TParametresServicesNTMultiServeur(UString AProduit, TypeVersion AVersion, UString ANomServeur,
                                    UString ADescription, UString ARepertoireDonnees,
                                    UString AGroupe, std::vector<UString> ADependances);
  // The version is AInformation's.
  TParametresServicesNTMultiServeur(IPtr<IInformationApplication> AInformation,
                                    UString APrefixeService, UString APrefixeTitre,
                                    UString ANomServeur, UString ADescription, UString AExecutable,
                                    UString ARepertoireDonnees, UString AGroupe);

  UString GetTitre() override;
  UString GetParametresLigneDeCommande() override;
  virtual UString GetSuffixeTitre() { return FNomServeur; }
  const UString& NomServeur() const { return FNomServeur; }
  // The checksum of the server name.
  uint32_t Crc() const { return FCrc; }

 private:
  TypeVersion Version();

  IPtr<IInformationApplication> FInformation;
  TypeVersion FVersion;
  UString FPrefixeTitre;
  UString FNomServeur;
  uint32_t FCrc = 0;
};

// The display-name suffix is " (<checksum in upper-case hexadecimal>)".
class TParametresServicesNTMultiServeurInfosXFCG : public TParametresServicesNTMultiServeur {
 public:
  TS_CLASSE(TParametresServicesNTMultiServeurInfosXFCG, TParametresServicesNTMultiServeur)
  TParametresServicesNTMultiServeurInfosXFCG(IPtr<IInformationApplication> AInformation,
                                             UString APrefixeService, UString APrefixeTitre,
                                             UString ANomServeur, UString ADescription,
                                             UString AExecutable, UString ARepertoireDonnees,
                                             UString AGroupe);
  UString GetSuffixeTitre() override { return FSuffixe; }

 private:
  UString FSuffixe;
};

// The service of the timetable server instance ANomServeur: "Tessaron",
// "KIV Serveur", the group "KIV", the running program.
IPtr<IParametresServicesNT> CreerParametresServiceNTKiV(IPtr<IInformationApplication> AInformation,
                                                        const UString& ANomServeur,
                                                        const UString& ARepertoireDonnees);

}  // namespace tessaron
