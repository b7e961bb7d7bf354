#include "school/exchange/ExportDBF.h"

#include <netdb.h>
#include <sys/socket.h>

#include <atomic>
#include <limits>

#include "foundation/noyau/Base64.h"
#include "foundation/noyau/Encodage.h"
#include "foundation/noyau/Format.h"
#include "foundation/systeme/CryptographieMS.h"
#include "foundation/systeme/MagasinCles.h"
#include "service/http/ClientHttp.h"

namespace tessaron {

TS_RESOURCESTRING(RS_DbfExportReussi, u"Export réussi");
TS_RESOURCESTRING(RS_DbfExportReussiDetail,
                  u"L'export des fichiers vers MALVERO s'est déroulé avec succès");
TS_RESOURCESTRING(RS_DbfEchecExport, u"Echec de l'export");
TS_RESOURCESTRING(RS_DbfServiceInaccessible,
                  u"Le service d'export vers MALVERO n'est pas accessible. Veuillez vérifier "
                  u"votre numéro d'hébergement dans le menu  : Fichier > Vers MALVERO HEBERGE");
TS_RESOURCESTRING(RS_DbfAuthentificationEchouee,
                  u"L'authentification au service d'export vers MALVERO a échoué.");
TS_RESOURCESTRING(RS_DbfVerifiezConnexion,
                  u"Vérifiez que vous pouvez depuis Internet Explorer vous connecter à la "
                  u"plateforme ");
TS_RESOURCESTRING(RS_DbfExceptionSoap, u"Une exception SOAP a été déclenchée - Code Statut : ");
TS_RESOURCESTRING(RS_DbfMessageServeur, u"Message du serveur : ");
TS_RESOURCESTRING(RS_DbfTailleIncorrecte, u"La taille des fichiers est incorrecte");
TS_RESOURCESTRING(RS_DbfMd5Incorrect, u"La signature MD5 des fichiers est incorrecte");
TS_RESOURCESTRING(RS_DbfNomIncorrect, u"Le nom du fichier est incorrect");
TS_RESOURCESTRING(RS_DbfServeurIndisponible,
                  u"Le service d'export vers MALVERO est actuellement indisponible (maintenance "
                  u"du serveur)");
TS_RESOURCESTRING(RS_DbfNombreIncorrect, u"Le nombre de fichiers zippés est incorrect.");
TS_RESOURCESTRING(RS_DbfPasInternet, u"Vous n'êtes pas connecté à Internet.");
TS_RESOURCESTRING(RS_DbfDnsInconnu,
                  u"Votre serveur DNS ne connaît pas l'adresse %s.\r\nVeuillez contacter votre "
                  u"administrateur réseau.");
TS_RESOURCESTRING(RS_DbfConnexionEchouee,
                  u"La connexion au service d'export vers MALVERO a échoué.");
TS_RESOURCESTRING(RS_DbfMomentanementIndisponible,
                  u"Ce service est momentanément indisponible.\r\nRéessayez ultérieurement ou "
                  u"contactez notre service après-vente par e-mail (vous recevrez une réponse "
                  u"sous 24h00).\r\nMerci de votre compréhension.");

namespace {

constexpr const char16_t* KCleReglagesExportDBF = u"Software\\Corvalis\\ExportDBF";

UString ReglageExportDBF(const char16_t* ANom, const char16_t* ADefaut) {
  TValeurRegistre v;
  if (TMagasinCles::LireValeur(HKEY_LOCAL_MACHINE, KCleReglagesExportDBF, ANom, v) &&
      v.Type == rdString && !v.Chaine.empty())
    return v.Chaine;
  return ADefaut;
}

std::atomic<IResolveurNoms*> GResolveurNomsEssai{nullptr};

class TResolveurNomsSysteme : public IResolveurNoms {
 public:
  int32_t Resoudre(const UString& AHote, UString& AMessage) override {
    addrinfo* r = nullptr;
    addrinfo h{};
    h.ai_socktype = SOCK_STREAM;
    const int e = ::getaddrinfo(VersUtf8(AHote).c_str(), nullptr, &h, &r);
    if (r) ::freeaddrinfo(r);
    if (e != 0) AMessage = DepuisUtf8(::gai_strerror(e));
    return e;
  }
};

IResolveurNoms& ResolveurNoms() {
  static TResolveurNomsSysteme s;
  IResolveurNoms* e = GResolveurNomsEssai.load();
  return e ? *e : s;
}

// "name:port" split; the port 0 when none is written.
void HoteEtPortDbf(const UString& AHote, UString& ANom, uint16_t& APort) {
  ANom = AHote;
  APort = 0;
  const size_t p = AHote.rfind(u':');
  if (p == UString::npos || AHote.find(u':') != p) return;
  uint32_t n = 0;
  for (size_t i = p + 1; i < AHote.size(); ++i) {
    if (AHote[i] < u'0' || AHote[i] > u'9' || n > 65535) return;
    n = n * 10 + uint32_t(AHote[i] - u'0');
  }
  if (n == 0 || n > 65535) return;
  ANom = AHote.substr(0, p);
  APort = uint16_t(n);
}

std::string TexteSoap(const UString& A) {
  return VersUtf8(A);
}

// The client of the upload service over one transport.
class TClientDbfFileUploader : public TObjetInterfacable,
                               public virtual IDbfFileUploaderWcfService {
 public:
  TS_CLASSE(TClientDbfFileUploader, TObjetInterfacable)
  TS_INTERFACES(IDbfFileUploaderWcfService)
  explicit TClientDbfFileUploader(IPtr<IWebNode> ATransport)
      : TObjetInterfacable(true), FTransport(std::move(ATransport)) {}

  UString Echo(const UString& AValue) override {
    return DepuisUtf8(Appeler("Echo", {{"value", TexteSoap(AValue), {}}}).Texte);
  }
  void Upload(const TEnvoiFichier& AData) override {
    Appeler("Upload", {{"data", {}, AData.Elements()}});
  }
  TReponseCheminCompletBaseCouranteServeur WorkingAndCurrentServerDataBaseFullPathAreTheyDifferent(
      const UString& AChemin) override {
    const TElementSoap r = Appeler("WorkingAndCurrentServerDataBaseFullPathAreTheyDifferent",
                                   {{"workingDataBaseFullPath", TexteSoap(AChemin), {}}});
    TReponseCheminCompletBaseCouranteServeur2 v;
    if (const TElementSoap* e = r.Enfant("CheminCompletBaseCouranteServeur")) {
      v.CheminCompletBaseCouranteServeur = DepuisUtf8(e->Texte);
      v.CheminCompletBaseCouranteServeur_Specified = true;
    }
    if (const TElementSoap* e = r.Enfant("CheminCompletBaseTravailDifferentBaseCouranteServeur")) {
      v.CheminCompletBaseTravailDifferentBaseCouranteServeur =
          e->Texte == "true" || e->Texte == "1";
      v.CheminCompletBaseTravailDifferentBaseCouranteServeur_Specified = true;
    }
    if (const TElementSoap* e = r.Enfant("ExtensionXml")) {
      v.ExtensionXml = DepuisUtf8(e->Texte);
      v.ExtensionXml_Specified = true;
    }
    return v;
  }

 private:
  TElementSoap Appeler(const char* AOperation, const std::vector<TElementSoap>& AParametres) {
    FTransport->BeforeExecute(ActionSoapDbfFileUploader(AOperation));
    TMemoryStream LReponse;
    FTransport->Execute(DepuisUtf8(EnveloppeAppelSoap(KEspaceServiceDbfFileUploader, AOperation,
                                                      AParametres, KEspaceDonneesDbfFileUploader)),
                        LReponse);
    const auto& o = LReponse.Octets();
    return LireReponseDbfFileUploader(
        std::string_view(reinterpret_cast<const char*>(o.data()), o.size()), AOperation);
  }
  IPtr<IWebNode> FTransport;
};

UString NomClasseExceptionDbf(const Exception& e) {
  return e.NomClasse();
}

}  // namespace

TElementSoap LireReponseDbfFileUploader(std::string_view AReponse, const char* AOperation) {
  static const TFautesSoap KFautes = {
      {"FileSizeFaultException", [](const UString& m) { throw FileSizeFaultException(m); }},
      {"FileHashMd5FaultException", [](const UString& m) { throw FileHashMd5FaultException(m); }},
      {"FileNameFaultException", [](const UString& m) { throw FileNameFaultException(m); }},
      {"FileNbInZipFileFaultException",
       [](const UString& m) { throw FileNbInZipFileFaultException(m); }},
      {"ServerSideFaultException", [](const UString& m) { throw ServerSideFaultException(m); }},
      {"WorkingDatabaseFullPathFaultException",
       [](const UString& m) { throw WorkingDatabaseFullPathFaultException(m); }},
      {"ExtensionXmlFaultException", [](const UString& m) { throw ExtensionXmlFaultException(m); }},
  };
  return LireReponseSoap(AReponse, AOperation, KFautes);
}

void SetResolveurNomsEssai(IResolveurNoms* AResolveur) {
  GResolveurNomsEssai.store(AResolveur);
}

UString ActionSoapDbfFileUploader(const char* AOperation) {
  return DepuisUtf8(KEspaceServiceDbfFileUploader) + u"IDbfFileUploaderWcfService/" +
         DepuisUtf8(AOperation);
}

void DeclarerClientDbfFileUploader() {
  TFabriqueInvocateursSoapWinHttp::Declarer(
      IDbfFileUploaderWcfService::IID, [](const IPtr<IWebNode>& t, uint8_t) {
        auto c = Nouveau<TClientDbfFileUploader>(t);
        return IPtr<IInterface>(static_cast<IDbfFileUploaderWcfService*>(c.get()));
      });
}

std::vector<TElementSoap> TEnvoiFichier::Elements() const {
  std::vector<TElementSoap> r;
  auto Ajouter = [&](bool ASpecifie, const char* ANom, std::string ATexte) {
    if (ASpecifie) r.push_back({ANom, std::move(ATexte), {}});
  };
  Ajouter(FCheminCompletBaseTravail_Specified, "CheminCompletBaseTravail",
          VersUtf8(FCheminCompletBaseTravail));
  Ajouter(FExtensionXml_Specified, "ExtensionXml", VersUtf8(FExtensionXml));
  Ajouter(FFichiers_Specified, "Fichiers", EncoderBase64(FFichiers.data(), FFichiers.size()));
  Ajouter(FHashMD5_Specified, "HashMD5", VersUtf8(FHashMD5));
  Ajouter(FNbFichiersDsZip_Specified, "NbFichiersDsZip", std::to_string(FNbFichiersDsZip));
  Ajouter(FNomFichierZip_Specified, "NomFichierZip", VersUtf8(FNomFichierZip));
  Ajouter(FTailleFichiers_Specified, "TailleFichiers", std::to_string(FTailleFichiers));
  return r;
}

UString AdresseServiceExportDBF() {
  return ReglageExportDBF(u"AdresseService",
                          u"https://hebergement.corvalis.fr/SvcWbDBFTransfert.svc");
}
UString HoteSiteEditeur() {
  return ReglageExportDBF(u"SiteEditeur", u"www.corvalis.fr");
}
std::vector<UString> HotesSitesTest() {
  return {ReglageExportDBF(u"SiteTest1", u"www.google.com"),
          ReglageExportDBF(u"SiteTest2", u"www.microsoft.com")};
}

bool TesterRequeteHttpGet(bool AAsynchrone, const UString& AHote, IJournalTestConnexion* AJournal,
                          TypeResultatRequete& AResultat, bool ASecurise, const UString& APage) {
  try {
    UString LNom;
    uint16_t LPort;
    HoteEtPortDbf(AHote, LNom, LPort);
    if (!LPort) LPort = ASecurise ? 443 : 80;
    IPtr<IAttenteRetourAsynchrone> LAttente;
    if (AAsynchrone) LAttente = Nouveau<TAttenteRetourAsynchrone>();
    TClientHttp LClient(LAttente, LNom, LPort, TSingletonSessionWinHttp::GetSession(AAsynchrone));
    TRequeteHttp LRequete(LClient, u"GET", u"/" + APage, ASecurise, false, u"HTTP/1.1");
    LRequete.AffecterTimeOuts(2000, 10000, 10000, 10000);
    LRequete.Executer({}, u"", false);
    AResultat.StatutReponse = LRequete.StatutReponse();
    AResultat.StrStatutReponse = LRequete.StrStatutReponse();
    if (AJournal) {
      AJournal->Ligne(u"La connexion a pu être établie à partir de ce poste.");
      AJournal->Ligne(
          Format(u"Code http %s (%s)", {AResultat.StatutReponse, AResultat.StrStatutReponse}));
    }
    return true;
  } catch (const EAbort&) {
    throw;
  } catch (const Exception& e) {
    AResultat.TexteException = e.Message();
    if (AJournal) {
      AJournal->Ligne(u"La connexion a échoué à partir de ce poste.");
      AJournal->Ligne(e.Message());
    }
    return false;
  }
}

uint8_t TesterAccesSite(bool AAsynchrone, const UString& AHote, TypeResultatRequete* AResultats,
                        IJournalTestConnexion* AJournal, const UString& APage) {
  UString LNom, LMessage;
  uint16_t LPort;
  HoteEtPortDbf(AHote, LNom, LPort);
  if (AJournal) AJournal->Ligne(u"Tentative résolution DNS de " + AHote);
  if (const int32_t e = ResolveurNoms().Resoudre(LNom, LMessage); e != 0) {
    if (AJournal)
      AJournal->Ligne(Format(u"Échec de la résolution DNS de %0:s (0x%1:.8x) : %2:s",
                             {AHote, int64_t(uint32_t(e)), LMessage}));
    return 0;
  }
  uint8_t f = KCnxDns;
  if (AJournal) AJournal->Ligne(u"Fin tentative résolution DNS de " + AHote);
  TypeResultatRequete r[2];
  for (int i = 0; i < 2; ++i) {
    const bool LSecurise = i == 1;
    if (AJournal) {
      AJournal->OuvrirSection(u"test");
      AJournal->Ligne((LSecurise ? u"Test https sur https://" : u"Test http sur http://") + AHote);
    }
    if (TesterRequeteHttpGet(AAsynchrone, AHote, AJournal, r[i], LSecurise, APage))
      f |= LSecurise ? KCnxHttps : KCnxHttp;
    if (AResultats) AResultats[i] = r[i];
    if (AJournal) AJournal->FermerSection();
  }
  if (f & KCnxHttps) f |= KCnxSite;
  return f;
}

uint16_t TesterAccesInternet(bool AAsynchrone, IJournalTestConnexion* AJournal, bool AAvecSitesTest,
                             TypeResultatRequete* AResultats,
                             IProgressionTestConnexion* AProgression) {
  if (AProgression) AProgression->Afficher(u"Tentative d'accès au site d'Corvalis");
  uint16_t f = TesterAccesSite(AAsynchrone, HoteSiteEditeur(), AResultats, AJournal, u"trs.html");
  if (f & KCnxDns) f |= KCnxDnsEditeur;
  if (f & KCnxHttp) f |= KCnxHttpEditeur;
  if (f & KCnxHttps) f |= KCnxHttpsEditeur;
  if (f & KCnxSite) f |= KCnxSiteEditeur;
  if (AAvecSitesTest) {
    int n = 0;
    for (const UString& s : HotesSitesTest()) {
      ++n;
      if (f & KCnxSite) break;
      if (AProgression)
        AProgression->Afficher(Format(u"Tentative d'accès au site de test n°%d", {n}));
      f |= TesterAccesSite(AAsynchrone, s, nullptr, AJournal, u"") & 0xFF;
    }
  }
  return f;
}

uint8_t TesterAccesInternetSessionCourante(bool AAsynchrone, IJournalTestConnexion* AJournal,
                                           IProgressionTestConnexion* AProgression) {
  if (AJournal) {
    const UString LEtoiles(47, u'*');
    AJournal->Ligne(LEtoiles);
    AJournal->Ligne(u" Test sur session courante");
    AJournal->Ligne(LEtoiles);
  }
  return uint8_t(TesterAccesInternet(AAsynchrone, AJournal, true, nullptr, AProgression) & 0xFF);
}

UString MessageConnectiviteExportDBF(uint8_t f) {
  if (f == 0) return Charger(RS_DbfPasInternet);
  if (!(f & KCnxDnsEditeur)) {
    UString LNom;
    uint16_t LPort;
    HoteEtPortDbf(HoteSiteEditeur(), LNom, LPort);
    return Format(RS_DbfDnsInconnu, {LNom});
  }
  if (!(f & KCnxHttps) || (f & KCnxHttpsEditeur)) return Charger(RS_DbfConnexionEchouee);
  return Charger(RS_DbfMomentanementIndisponible);
}

TExportDBF::TExportDBF(const UString& AAdresseServiceWeb)
    : AdresseServiceWeb(AAdresseServiceWeb.empty() ? AdresseServiceExportDBF()
                                                   : AAdresseServiceWeb) {}

UString TExportDBF::EnteteAutorisation(const UString& AUserName, const UString& APassword) {
  UString t = AUserName + u":" + APassword;
  // Upper case as the platform upper-cases (ANSI letters, accents kept).
  for (char16_t& c : t) {
    if ((c >= u'a' && c <= u'z') || (c >= 0xE0 && c <= 0xFE && c != 0xF7)) c = char16_t(c - 32);
  }
  const std::vector<uint8_t> o = TEncodage::ANSI().Encoder(t);
  return u"Authorization: Basic " + DepuisUtf8(EncoderBase64(o.data(), o.size()));
}

UString TExportDBF::NomFichierSansDossier(const UString& ANomFichier) {
  const size_t p = ANomFichier.find_last_of(u"\\/:");
  return p == UString::npos ? ANomFichier : ANomFichier.substr(p + 1);
}

IPtr<IDbfFileUploaderWcfService> TExportDBF::CreerProxy() {
  DeclarerClientDbfFileUploader();
  IPtr<IInterface> p;
  TFabriqueInvocateursSoapWinHttp::CreerInvocateur(IDbfFileUploaderWcfService::IID,
                                                   AdresseServiceWeb, p, UString(), 0,
                                                   EnteteAutorisation(UserName, Password), nullptr);
  return IPtr<IDbfFileUploaderWcfService>(dynamic_cast<IDbfFileUploaderWcfService*>(p.get()));
}

bool TExportDBF::ServeurActif() {
  return CreerProxy()->Echo(u"Serveur_Actif") == u"Serveur_Actif";
}

bool TExportDBF::LExportConcerneLaBaseCourante() {
  const TReponseCheminCompletBaseCouranteServeur r =
      CreerProxy()->WorkingAndCurrentServerDataBaseFullPathAreTheyDifferent(
          CheminCompletBaseDeTravail);
  CheminCompletBaseLastExport = r.CheminCompletBaseCouranteServeur;
  return CheminCompletBaseLastExport.empty() ||
         !r.CheminCompletBaseTravailDifferentBaseCouranteServeur;
}

bool TExportDBF::EnvoiFlux(TMemoryStream& AStream) {
  AStream.SetPosition(0);
  const int64_t LTaille = AStream.GetSize();
  if (LTaille == 0) return false;
  // The size travels as a 32-bit integer.
  if (LTaille > std::numeric_limits<int32_t>::max())
    throw Exception(Format(RS_ZipTropGrandPourEnvoi, {LTaille}));
  TEnvoiFichier2 e;
  e.SetCheminCompletBaseTravail(CheminCompletBaseDeTravail);
  e.SetTailleFichiers(int32_t(LTaille));
  e.SetFichiers(AStream.Octets());
  e.SetNomFichierZip(NomFichierSansDossier(NomFichier));
  e.SetNbFichiersDsZip(NbFichiersZippes);
  e.SetHashMD5(OctetsEnHexa16(CalculerMD5Octets(AStream.Octets())));
  CreerProxy()->Upload(e);
  return true;
}

UString TExportDBF::ConstruitMessageIntelligible(const Exception* AException) {
  CodeStatut = 1;
  UString r = Charger(RS_DbfExportReussi) + u"\r\n\r\n" + Charger(RS_DbfExportReussiDetail);
  const UString LEchec = Charger(RS_DbfEchecExport) + u"\r\n\r\n";
  if (AException) {
    CodeStatut = 0;
    r = LEchec;
    const UString c = NomClasseExceptionDbf(*AException);
    const UString LServeur = Charger(RS_DbfMessageServeur);
    if (c == u"EExceptionSoapWinhttp") {
      const uint32_t LCode = static_cast<const EExceptionSoapWinhttp*>(AException)->CodeHttp();
      if (LCode == 400 || LCode == 404)
        r += Charger(RS_DbfServiceInaccessible);
      else if (LCode == 401 || LCode == 403)
        r += Charger(RS_DbfAuthentificationEchouee);
      else
        r += Charger(RS_DbfVerifiezConnexion) + u"https://" + HoteSiteEditeur() + u"\r\n" +
             Charger(RS_DbfExceptionSoap) + DepuisUtf8(std::to_string(LCode)) + u"\r\n" +
             AException->Message();
    } else if (c == u"FileSizeFaultException") {
      r += LServeur + Charger(RS_DbfTailleIncorrecte);
    } else if (c == u"FileHashMd5FaultException") {
      r += LServeur + Charger(RS_DbfMd5Incorrect);
    } else if (c == u"FileNameFaultException") {
      r += LServeur + Charger(RS_DbfNomIncorrect);
    } else if (c == u"ServerSideFaultException") {
      r += LServeur + Charger(RS_DbfServeurIndisponible);
    } else if (c == u"FileNbInZipFileFaultException") {
      r += LServeur + Charger(RS_DbfNombreIncorrect);
    } else {
      r += LServeur + AException->Message();
    }
    return r;
  }
  bool LActif = false;
  try {
    LActif = ServeurActif();
  } catch (const EAbort&) {
    throw;
  } catch (const Exception&) {
  }
  if (!LActif) {
    CodeStatut = 0;
    r = LEchec +
        MessageConnectiviteExportDBF(TesterAccesInternetSessionCourante(true, nullptr, nullptr));
  }
  return r;
}

}  // namespace tessaron
