// The identity of the Tessaron server: its version, its application
// information (product, kind, names, version labels, folders, the naming
// texts of its pipes and shared files), the execution context of a server
// instance under the product's folders, and the argument vector a
// command-line text stands for.
#pragma once

#include <array>
#include <vector>

#include "foundation/noyau/ChainesRessources.h"
#include "foundation/objets/ObjetInterfacable.h"
#include "foundation/serialisation/InformationApplication.h"
#include "foundation/serialisation/PaysDistribution.h"
#include "foundation/serialisation/TypeProduitCorvalis.h"
#include "foundation/serialisation/TypeVersion.h"
#include "service/application/ParametresServicesNT.h"

namespace tessaron {

struct IContexteExecution;

TS_RESOURCESTRING(RS_NomMonoposte, u"Monoposte");
TS_RESOURCESTRING(RS_NomClient, u"Client");
TS_RESOURCESTRING(RS_NomServeur, u"Serveur");
TS_RESOURCESTRING(RS_NomRelais, u"Relais");
TS_RESOURCESTRING(RS_NomAdministrationServeur, u"Administration Serveur");
TS_RESOURCESTRING(RS_NomAdministrationRelais, u"Administration Relais");
TS_RESOURCESTRING(RS_NomAdministrationMalveroNet, u"Administration MALVERO.net");

// The built-in version of this build of the server (24.0.5.17).
TypeVersion VersionTessaron();

// Application kinds (positions of the kind table).
inline constexpr int32_t KGenreMonoposte = 0;
inline constexpr int32_t KGenreServeur = 2;
inline constexpr int32_t KGenreAdminServeur = 7;
inline constexpr int32_t KGenreIndefini = 13;
// "MONOPOSTE" ... "INDEFINI", by kind.
inline constexpr std::array<UStringView, 14> KIdentifiantsGenres = {
    u"MONOPOSTE",       u"CLIENT",          u"SERVEUR",      u"RELAIS",      u"POINTNET",
    u"CONTROLEUR",      u"SERVICEWEB",      u"ADMINSERVEUR", u"ADMINRELAIS", u"ADMINSERVEURHTTP",
    u"ADMINCONTROLEUR", u"ADMINSERVICEWEB", u"TULVANEX",     u"INDEFINI"};

// The year label of a major version of a product ("2013" for KIV 24, "23"
// for KIV 23).
UString AnneeVersionProduit(TypeProduitCorvalis AProduit, int32_t AMajeure);
// The published major AOffset steps from AMajeure (see GetVersionVoisine).
int32_t VersionVoisineProduit(TypeProduitCorvalis AProduit, int32_t AMajeure, int32_t ADecalage);
// The application name of a kind of a product ("Serveur KIV"); empty for a
// combination without one.
UString NomApplicationProduit(TypeProduitCorvalis AProduit, int32_t AGenre);
// The short name of a product ("KIV"; "Tulvanex" for kind 12 of MALVERO).
UString NomCourtProduit(TypeProduitCorvalis AProduit, int32_t AGenre);

// The general application information. The common and user data folders
// are the data root and $XDG_DATA_HOME (else ~/.local/share) unless the
// machine's key "SOFTWARE\Corvalis\SurchargeRepertoiresWindows" names others
// (values "CSIDL_COMMON_APPDATA", "CSIDL_APPDATA": absolute paths only; an
// unreadable key store is ignored).
class TInformationApplication : public TObjetInterfacable, public virtual IInformationApplication {
 public:
  TS_CLASSE(TInformationApplication, TObjetInterfacable)
  TS_INTERFACES(IInformationApplication)
  // A product named ANomProduit (the server's kind, KIV's year labels): the
  // tools and tests that only need a name and a version.
  TInformationApplication(UString ANomProduit, TypeVersion AVersion);

  UString GetNomProduit() override { return FNomProduit; }
  UString VersionEnTexte(const TypeVersion& AVersion) override { return AVersion.EnChaine(); }
  TypeVersion GetVersion() override { return FVersion; }
  UString GetRepertoireDonnees() override { return FRepertoireDonnees; }
  // Creates the folder and its parents when missing; a folder that cannot
  // be created raises EOSError. A "/" is added at the end when missing. The
  // data root and the folders down to this one are then checked and repaired
  // (VerifierDossiersDonnees): EDossierDonnees when one is refused.
  void SetRepertoireDonnees(const UString& ARepertoire) override;
  // "Tessaron", "Serveur", "Administration"; empty for any other number.
  UString GetTexteNommage(int32_t ANumero) override;
  uint8_t GetTypeApplication() override { return static_cast<uint8_t>(FGenre); }
  UString GetLibelleVersionAutre(const TypeVersion& AVersion, int32_t ANombre,
                                 uint8_t ATypeApplication, uint8_t AProduit,
                                 uint32_t AOptions) override;

  int32_t GetGenreApplication() override { return FGenre; }
  UString GetNomApplication() override { return FNomApplication; }
  UString GetNomProduitAnnee() override { return FNomProduit + u" " + FAnnee; }
  UString GetLibelleVersionApplication(int32_t ANombre, IInterface* AContexteExecution,
                                       uint32_t AOptions) override;
  UString GetLibelleVersion(const TypeVersion& AVersion, int32_t ANombre,
                            IInterface* AContexteExecution, uint32_t AOptions) override;
  int32_t GetVersionVoisine(uint8_t AProduit, int32_t AMajeure, int32_t ADecalage) override;
  UString GetNomProduitRapport() override { return FNomProduitRapport; }
  UString GetIdentifiantGenre() override;
  UString GetAnnee() override { return FAnnee; }
  UString GetCodePays() override { return CodePaysDistribution(FPays); }
  uint8_t GetProduit() override { return FProduit; }
  UString GetRepertoire(int32_t AGenreDossier, int32_t AProfondeur, const UString& ASousDossier,
                        uint32_t AOptions) override;
  UString GetRepertoirePour(const UString& AIdentifiantGenre, int32_t AGenreDossier,
                            const UString& ASousDossier, uint32_t AOptions,
                            int32_t AProfondeur) override;

  const UString& RepertoireDonneesCommunes() const { return FRepertoireCommun; }
  const UString& RepertoireDonneesUtilisateur() const { return FRepertoireUtilisateur; }

 protected:
  // The product classes give the version, the year label and the report
  // name they chose.
  TInformationApplication(TypeProduitCorvalis AProduit, TypeVersion AVersion, int32_t AGenre,
                          UString AAnnee, UString ANomProduitRapport);

 private:
  void TrouverRepertoires();
  UString Libelle(const TypeVersion& AVersion, int32_t ANombre, IInterface* AContexteExecution,
                  uint32_t AOptions, TypeProduitCorvalis AProduit, const UString& ANomApplication,
                  const UString& ANomCourt);

  TypeProduitCorvalis FProduit;
  TypeVersion FVersion;
  int32_t FGenre;
  UString FAnnee;
  UString FNomProduitRapport;
  UString FNomProduit;
  UString FNomApplication;
  TypePaysDistribution FPays;
  UString FRepertoireCommun, FRepertoireUtilisateur;
  UString FRepertoireDonnees;
};

// The school products: names and year labels of the product.
class TInformationApplicationCustomSco : public TInformationApplication {
 public:
  TS_CLASSE(TInformationApplicationCustomSco, TInformationApplication)
  TInformationApplicationCustomSco(TypeProduitCorvalis AProduit, TypeVersion AVersion,
                                   int32_t AGenre, UString ANomProduitRapport);
};

// The timetable product: the built-in version when AVersion is empty, the
// report name "KIV".
class TInformationApplicationKIV : public TInformationApplicationCustomSco {
 public:
  TS_CLASSE(TInformationApplicationKIV, TInformationApplicationCustomSco)
  TInformationApplicationKIV(TypeProduitCorvalis AProduit, TypeVersion AVersion, int32_t AGenre);
};

// The folder under which the server keeps its instances: the common data,
// Corvalis, the product, the kind, the version folder and the country,
// created.
UString RepertoireServeurs(IInformationApplication& AInformation);
// The execution context of a server instance: ANomInstance, else the switch
// "Serveur", else NomInstanceParDefaut, under RepertoireServeurs and
// "Serveurs". Its folder is the instance's data folder.
void CreerContexteExecutionServeur(IInformationApplication& AInformation,
                                   const UString& ANomInstance,
                                   IPtr<IContexteExecution>& AContexte);

// The folder of a component's shared files (the list of administrable
// servers): the data root's folder named by the identifier, created when
// missing; ends with "/". EConvertError when the identifier is not a plain
// folder name.
UString RepertoireComposant(const UString& AIdComposant);

// The arguments of a command-line text: separated by spaces, a part between
// double quotation marks kept whole (the marks removed). No other escape.
std::vector<UString> DecouperLigneDeCommande(UStringView ATexte);

}  // namespace tessaron
