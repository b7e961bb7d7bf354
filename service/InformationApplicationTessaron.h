// The identity of the Tessaron server: its version, its application
// information (product, version, data folder, the naming texts of its pipes
// and shared files) and the description of the managed service of one server
// instance, with the argument vector its command-line text stands for.
#pragma once

#include <vector>

#include "foundation/objets/ObjetInterfacable.h"
#include "foundation/serialisation/InformationApplication.h"
#include "foundation/serialisation/TypeVersion.h"
#include "service/ParametresServicesNT.h"

namespace tessaron {

// The version of this build of the server.
TypeVersion VersionTessaron();

class TInformationApplication : public TObjetInterfacable, public virtual IInformationApplication {
 public:
  TS_CLASSE(TInformationApplication, TObjetInterfacable)
  TS_INTERFACES(IInformationApplication)
  TInformationApplication(UString ANomProduit, TypeVersion AVersion);

  UString GetNomProduit() override { return FNomProduit; }
  UString VersionEnTexte(const TypeVersion& AVersion) override { return AVersion.EnChaine(); }
  TypeVersion GetVersion() override { return FVersion; }
  UString GetRepertoireDonnees() override { return FRepertoireDonnees; }
  // Creates the folder (mode 0770) when it is missing; a folder that cannot
  // be created raises EOSError. A "/" is added at the end when missing.
  void SetRepertoireDonnees(const UString& ARepertoire) override;
  // "Tessaron", "Serveur", "Administration"; empty for any other number.
  UString GetTexteNommage(int32_t ANumero) override;

 private:
  UString FNomProduit;
  TypeVersion FVersion;
  UString FRepertoireDonnees;
};

// The folder of a component's shared files (the list of administrable
// servers): the data root's folder named by the identifier, created when
// missing; ends with "/". EConvertError when the identifier is not a plain
// folder name.
UString RepertoireComposant(const UString& AIdComposant);

// The managed service of one server instance: identifier "<product><major>
// <minor><CRC-32 of the instance name in upper-case hexadecimal>Service",
// title "<product><major><minor> <instance name>", command line
// ` -Serveur "<instance name>"`; the rest as given.
class TParametresServicesNTMultiServeur : public TObjetInterfacable, public virtual IParametresServicesNT {
 public:
  TS_CLASSE(TParametresServicesNTMultiServeur, TObjetInterfacable)
  TS_INTERFACES(IParametresServicesNT)
  TParametresServicesNTMultiServeur(UString AProduit, TypeVersion AVersion, UString ANomServeur,
                                    UString ADescription, UString ARepertoireDonnees, UString AGroupe,
                                    std::vector<UString> ADependances);

  UString GetIdentifiant() override;
  UString GetTitre() override;
  UString GetDescription() override { return FDescription; }
  UString GetRepertoireDonnees() override { return FRepertoireDonnees; }
  UString GetParametresLigneDeCommande() override;
  UString GetGroupe() override { return FGroupe; }
  std::vector<UString> GetDependances() override { return FDependances; }

 private:
  UString FProduit;
  TypeVersion FVersion;
  UString FNomServeur, FDescription, FRepertoireDonnees, FGroupe;
  std::vector<UString> FDependances;
};

// The arguments of a command-line text: separated by spaces, a part between
// double quotation marks kept whole (the marks removed). No other escape.
std::vector<UString> DecouperLigneDeCommande(UStringView ATexte);

}  // namespace tessaron
