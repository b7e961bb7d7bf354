// The client of the hosted upload service of DBF exports: whether the
// service answers, whether the export concerns the base the hosted platform
// works on, the upload of the zip with its size, name, count and MD5, and
// the user's message for a success or a failure, with a connectivity
// diagnosis when the service does not answer. The service and test-site
// addresses come from the key store (Software\Corvalis\ExportDBF), defaults
// ours. The credentials go in one Basic header, never traced.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "foundation/noyau/Chaine.h"
#include "foundation/noyau/ChainesRessources.h"
#include "foundation/noyau/Exceptions.h"
#include "foundation/noyau/Flux.h"
#include "foundation/objets/ObjetInterfacable.h"
#include "school/exchange/TransportSoapWinHttp.h"

namespace tessaron {

TS_RESOURCESTRING(RS_ZipTropGrandPourEnvoi,
                  u"Le fichier d'export (%d octets) dépasse la taille que le service accepte.");

// The faults of the service (remotable exceptions of the same names).
TS_DECLARER_EXCEPTION(FileSizeFaultException, ERemotableException);
TS_DECLARER_EXCEPTION(FileHashMd5FaultException, ERemotableException);
TS_DECLARER_EXCEPTION(FileNameFaultException, ERemotableException);
TS_DECLARER_EXCEPTION(FileNbInZipFileFaultException, ERemotableException);
TS_DECLARER_EXCEPTION(ServerSideFaultException, ERemotableException);
TS_DECLARER_EXCEPTION(WorkingDatabaseFullPathFaultException, ERemotableException);
TS_DECLARER_EXCEPTION(ExtensionXmlFaultException, ERemotableException);

// A remotable object: only the properties set (their _Specified flag) are
// written into a request.
class TEnvoiFichier {
 public:
  virtual ~TEnvoiFichier() = default;
  void SetCheminCompletBaseTravail(const UString& A) {
    FCheminCompletBaseTravail = A;
    FCheminCompletBaseTravail_Specified = true;
  }
  void SetExtensionXml(const UString& A) {
    FExtensionXml = A;
    FExtensionXml_Specified = true;
  }
  void SetFichiers(std::vector<uint8_t> A) {
    FFichiers = std::move(A);
    FFichiers_Specified = true;
  }
  void SetHashMD5(const UString& A) {
    FHashMD5 = A;
    FHashMD5_Specified = true;
  }
  void SetNbFichiersDsZip(int32_t A) {
    FNbFichiersDsZip = A;
    FNbFichiersDsZip_Specified = true;
  }
  void SetNomFichierZip(const UString& A) {
    FNomFichierZip = A;
    FNomFichierZip_Specified = true;
  }
  void SetTailleFichiers(int32_t A) {
    FTailleFichiers = A;
    FTailleFichiers_Specified = true;
  }
  // The data-contract elements of the set properties, in name order.
  std::vector<TElementSoap> Elements() const;

 private:
  UString FCheminCompletBaseTravail, FExtensionXml, FHashMD5, FNomFichierZip;
  std::vector<uint8_t> FFichiers;
  int32_t FNbFichiersDsZip = 0, FTailleFichiers = 0;
  bool FCheminCompletBaseTravail_Specified = false, FExtensionXml_Specified = false,
       FFichiers_Specified = false, FHashMD5_Specified = false, FNbFichiersDsZip_Specified = false,
       FNomFichierZip_Specified = false, FTailleFichiers_Specified = false;
};
class TEnvoiFichier2 : public TEnvoiFichier {};

struct TReponseCheminCompletBaseCouranteServeur {
  virtual ~TReponseCheminCompletBaseCouranteServeur() = default;
  UString CheminCompletBaseCouranteServeur;
  bool CheminCompletBaseTravailDifferentBaseCouranteServeur = false;
  UString ExtensionXml;
  bool CheminCompletBaseCouranteServeur_Specified = false;
  bool CheminCompletBaseTravailDifferentBaseCouranteServeur_Specified = false;
  bool ExtensionXml_Specified = false;
};
struct TReponseCheminCompletBaseCouranteServeur2 : TReponseCheminCompletBaseCouranteServeur {};

struct IDbfFileUploaderWcfService : public virtual IInterface {
  TS_INTERFACE(IDbfFileUploaderWcfService, "{218DC96A-6F9C-46EE-06EE-D93C034106E5}");
  virtual UString Echo(const UString& AValue) = 0;
  virtual void Upload(const TEnvoiFichier& AData) = 0;
  virtual TReponseCheminCompletBaseCouranteServeur
  WorkingAndCurrentServerDataBaseFullPathAreTheyDifferent(
      const UString& AWorkingDataBaseFullPath) = 0;
};

// The service's namespaces and each operation's SOAP action.
inline constexpr const char* KEspaceServiceDbfFileUploader = "http://tempuri.org/";
inline constexpr const char* KEspaceDonneesDbfFileUploader =
    "http://schemas.datacontract.org/2004/07/Corvalis.Hosting.DbfFileUploader.Business.Dto";
UString ActionSoapDbfFileUploader(const char* AOperation);
// The result of AOperation in a response of the service; its faults raised
// as their classes (LireReponseSoap).
TElementSoap LireReponseDbfFileUploader(std::string_view AReponse, const char* AOperation);
// Registers the client of IDbfFileUploaderWcfService with the factory.
void DeclarerClientDbfFileUploader();

struct TypeResultatRequete {
  UString TexteException;
  UString StatutReponse;
  UString StrStatutReponse;
};

// Lines and named sections of a connectivity test; a text shown while it runs.
struct IJournalTestConnexion {
  virtual ~IJournalTestConnexion() = default;
  virtual void Ligne(const UString& ATexte) = 0;
  virtual void OuvrirSection(const UString& ANom) = 0;
  virtual void FermerSection() = 0;
};
struct IProgressionTestConnexion {
  virtual ~IProgressionTestConnexion() = default;
  virtual void Afficher(const UString& ATexte) = 0;
};

// Host names resolved by the system; tests put their own.
struct IResolveurNoms {
  virtual ~IResolveurNoms() = default;
  // 0 when resolved, else the error code (with its text in AMessage).
  virtual int32_t Resoudre(const UString& AHote, UString& AMessage) = 0;
};
void SetResolveurNomsEssai(IResolveurNoms* AResolveur);

// Connectivity flags.
enum : uint8_t {
  KCnxDns = 1,
  KCnxDnsEditeur = 2,
  KCnxHttp = 4,
  KCnxHttpEditeur = 8,
  KCnxHttps = 16,
  KCnxHttpsEditeur = 32,
  KCnxSite = 64,
  KCnxSiteEditeur = 128
};
// AHote: a name, or "name:port" in place of the scheme's port.
bool TesterRequeteHttpGet(bool AAsynchrone, const UString& AHote, IJournalTestConnexion* AJournal,
                          TypeResultatRequete& AResultat, bool ASecurise, const UString& APage);
uint8_t TesterAccesSite(bool AAsynchrone, const UString& AHote, TypeResultatRequete* AResultats,
                        IJournalTestConnexion* AJournal, const UString& APage);
uint16_t TesterAccesInternet(bool AAsynchrone, IJournalTestConnexion* AJournal, bool AAvecSitesTest,
                             TypeResultatRequete* AResultats,
                             IProgressionTestConnexion* AProgression);
uint8_t TesterAccesInternetSessionCourante(bool AAsynchrone, IJournalTestConnexion* AJournal,
                                           IProgressionTestConnexion* AProgression);
// The user's text for the flags of a failed connectivity test.
UString MessageConnectiviteExportDBF(uint8_t AFlags);

// The key store's addresses, each with its default.
UString AdresseServiceExportDBF();      // "AdresseService"
UString HoteSiteEditeur();              // "SiteEditeur"
std::vector<UString> HotesSitesTest();  // "SiteTest1", "SiteTest2"

class TExportDBF {
 public:
  // The key store's service address when AAdresseServiceWeb is empty.
  explicit TExportDBF(const UString& AAdresseServiceWeb = {});

  IPtr<IDbfFileUploaderWcfService> CreerProxy();
  bool ServeurActif();
  bool LExportConcerneLaBaseCourante();
  // False, nothing sent, for an empty stream; Exception, nothing sent, for
  // a stream of 2 GiB or more.
  bool EnvoiFlux(TMemoryStream& AStream);
  // AException nil after a success.
  UString ConstruitMessageIntelligible(const Exception* AException);

  // "Authorization: Basic " and the one-line Base64 of the upper-cased
  // "user:password" in code page 1252.
  static UString EnteteAutorisation(const UString& AUserName, const UString& APassword);
  // The file name after the last "\", "/" or ":".
  static UString NomFichierSansDossier(const UString& ANomFichier);

  UString AdresseServiceWeb;
  UString UserName;
  UString Password;
  int32_t NbFichiersZippes = 0;
  UString NomFichier;
  UString CheminCompletBaseLastExport;
  UString CheminCompletBaseDeTravail;
  int32_t CodeStatut = 0;
};

}  // namespace tessaron
