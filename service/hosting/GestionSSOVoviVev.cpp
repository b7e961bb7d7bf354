// The Live@edu sign-on: the token request, its answer, the sign-in URL and
// the pool of workers.
#include "service/hosting/GestionSSOVoviVev.h"

#include <fcntl.h>

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <pugixml.hpp>
#include <string>
#include <thread>
#include <utility>

#include "foundation/noyau/Exceptions.h"
#include "foundation/noyau/Format.h"
#include "foundation/noyau/SystemeFichiers.h"
#include "foundation/objets/DictionnaireExtensions.h"
#include "foundation/systeme/BoucleMessages.h"
#include "foundation/systeme/CryptographieMS.h"
#include "service/http/ClientHttp.h"
#include "service/messaging/Certificat.h"

namespace tessaron {

namespace {

constexpr char KSsoEnveloppeSoap11[] = "http://schemas.xmlsoap.org/soap/envelope/";
constexpr char16_t KSsoCodeLangue[] = u"1036";

void SsoAjouterEchappeXml(std::string& ASortie, UStringView ATexte) {
  for (char c : VersUtf8(ATexte)) {
    switch (c) {
      case '&':
        ASortie += "&amp;";
        break;
      case '<':
        ASortie += "&lt;";
        break;
      case '>':
        ASortie += "&gt;";
        break;
      case '"':
        ASortie += "&quot;";
        break;
      case '\'':
        ASortie += "&apos;";
        break;
      default:
        ASortie += c;
    }
  }
}

// Every byte of the UTF-8 form but the unreserved ones as %XX.
UString SsoEncoderUrl(UStringView ATexte) {
  static constexpr char KHexa[] = "0123456789ABCDEF";
  std::string r;
  for (unsigned char c : VersUtf8(ATexte)) {
    const bool LLibre = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
                        (c >= '0' && c <= '9') || c == '-' || c == '.' || c == '_' || c == '~';
    if (LLibre) {
      r += static_cast<char>(c);
    } else {
      r += '%';
      r += KHexa[c >> 4];
      r += KHexa[c & 15];
    }
  }
  return DepuisUtf8(r);
}

UString SsoRogner(UStringView ATexte) {
  auto Blanc = [](char16_t c) { return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n'; };
  size_t d = 0, f = ATexte.size();
  while (d < f && Blanc(ATexte[d])) ++d;
  while (f > d && Blanc(ATexte[f - 1])) --f;
  return UString(ATexte.substr(d, f - d));
}

std::string_view SsoNomLocal(const char* ANom) {
  std::string_view n(ANom);
  const size_t p = n.find(':');
  return p == std::string_view::npos ? n : n.substr(p + 1);
}

// The namespace URI the element's prefix is bound to, looked up through its
// ancestors.
std::string SsoEspaceNoms(pugi::xml_node ANoeud) {
  std::string_view n(ANoeud.name());
  const size_t p = n.find(':');
  const std::string LAttribut =
      p == std::string_view::npos ? "xmlns" : "xmlns:" + std::string(n.substr(0, p));
  for (pugi::xml_node a = ANoeud; a; a = a.parent())
    if (pugi::xml_attribute x = a.attribute(LAttribut.c_str())) return x.value();
  return {};
}

// The first element, in document order, of that local name and namespace.
pugi::xml_node SsoChercher(pugi::xml_node ARacine, std::string_view ANom,
                           const std::string& AEspace) {
  for (pugi::xml_node n = ARacine.first_child(); n; n = n.next_sibling()) {
    if (n.type() != pugi::node_element) continue;
    if (SsoNomLocal(n.name()) == ANom && SsoEspaceNoms(n) == AEspace) return n;
    if (pugi::xml_node t = SsoChercher(n, ANom, AEspace)) return t;
  }
  return {};
}

// The text of every text node below ANoeud, in order.
void SsoTexte(pugi::xml_node ANoeud, std::string& ATexte) {
  for (pugi::xml_node n = ANoeud.first_child(); n; n = n.next_sibling()) {
    if (n.type() == pugi::node_pcdata || n.type() == pugi::node_cdata)
      ATexte += n.value();
    else if (n.type() == pugi::node_element)
      SsoTexte(n, ATexte);
  }
}

bool SsoHoteLocal(UStringView AHote) {
  return AHote == u"127.0.0.1" || AHote == u"localhost" || AHote == u"::1" || AHote == u"[::1]";
}

TypeReponseGetSLT SsoEchangeHttp(const TypeConfigurationVoviVev& AConfiguration,
                                 const UString& AChemin, const UString& AEntetes,
                                 const std::string& ACorps, const std::string& AFichierCertificat) {
  TClientHttp LClient(nullptr, AConfiguration.HoteIdentification,
                      AConfiguration.PortIdentification);
  const bool LHttps =
      AConfiguration.HttpsIdentification || !SsoHoteLocal(AConfiguration.HoteIdentification);
  TRequeteHttp LRequete(LClient, u"POST", AChemin, LHttps, false, u"HTTP/1.1");
  LRequete.AffecterTimeOuts(AConfiguration.DelaiConnexion, AConfiguration.DelaiConnexion,
                            AConfiguration.DelaiTotal, AConfiguration.DelaiTotal);
  LRequete.AffecterDelaiTotal(AConfiguration.DelaiTotal);
  LRequete.DesactiverCookies();
  if (!AFichierCertificat.empty()) LRequete.AjouterCertificatClient(DepuisUtf8(AFichierCertificat));
  LRequete.Executer(std::vector<uint8_t>(ACorps.begin(), ACorps.end()), AEntetes, false);
  return {LRequete.StatutReponse(), LRequete.Reponse()};
}

std::string SsoMagasinMachine(const UString& ANom) {
  IPtr<IMagasinCertificats> m = OuvrirMagasinCertificats(ANom, true);
  return m ? m->Handle() : std::string();
}

// The thumbprint as upper-case hexadecimal without spaces.
std::string SsoEmpreinteNormalisee(UStringView AEmpreinte) {
  std::string r;
  for (char16_t c : AEmpreinte) {
    if (c == u' ' || c == u':') continue;
    if (c >= u'a' && c <= u'f') c = static_cast<char16_t>(c - u'a' + u'A');
    r += static_cast<char>(c < 128 ? c : '?');
  }
  return r;
}

}  // namespace

// --- Pure parts.

std::string ConstruireRequeteGetSLT(const TypeConfigurationVoviVev& AConfiguration,
                                    UStringView ACodeSiteID, UStringView AWindowsLiveID,
                                    UStringView ACodeLangue) {
  std::string s = "<?xml version=\"1.0\" encoding=\"utf-8\"?>";
  s += "<soap:Envelope xmlns:soap=\"";
  s += KSsoEnveloppeSoap11;
  s += "\"><soap:Header><ppSoapHeader xmlns=\"";
  SsoAjouterEchappeXml(s, AConfiguration.EspaceNomsEntete);
  s += "\" version=\"eshHeader25\"><lcid>";
  SsoAjouterEchappeXml(s, ACodeLangue);
  s += "</lcid><sitetoken><siteheader id=\"";
  SsoAjouterEchappeXml(s, ACodeSiteID);
  s += "\"/></sitetoken></ppSoapHeader></soap:Header><soap:Body><GetSLT xmlns=\"";
  SsoAjouterEchappeXml(s, AConfiguration.EspaceNomsService);
  s += "\"><memberIdIn><PassID><Type>PASSID_SIGNINNAME</Type><Value>";
  SsoAjouterEchappeXml(s, AWindowsLiveID);
  s += "</Value></PassID></memberIdIn><LoginSeconds>5</LoginSeconds></GetSLT></soap:Body></"
       "soap:Envelope>";
  return s;
}

bool LireReponseGetSLT(const TypeConfigurationVoviVev& AConfiguration,
                       const TypeReponseGetSLT& AReponse, UString& AJeton, UString& AErreur) {
  AJeton.clear();
  AErreur.clear();
  const std::string LCorps(AReponse.Corps.begin(), AReponse.Corps.end());
  if (AReponse.Statut != u"200") {
    AErreur = SsoRogner(DepuisUtf8(LCorps));
    return false;
  }
  pugi::xml_document d;
  if (d.load_buffer(LCorps.data(), LCorps.size(), pugi::parse_default & ~pugi::parse_doctype)) {
    if (pugi::xml_node t = SsoChercher(d, "SLT", VersUtf8(AConfiguration.EspaceNomsService))) {
      std::string v;
      for (pugi::xml_node n = t.first_child(); n; n = n.next_sibling())
        if (n.type() == pugi::node_pcdata || n.type() == pugi::node_cdata) v += n.value();
      AJeton = DepuisUtf8(v);
      return true;
    }
    if (pugi::xml_node f = SsoChercher(d, "Fault", KSsoEnveloppeSoap11)) {
      std::string v;
      SsoTexte(f, v);
      AErreur = DepuisUtf8(v);
      return false;
    }
  }
  AErreur = DepuisUtf8(LCorps);
  return false;
}

UString ConstruireUrlConnexionVoviVev(const TypeConfigurationVoviVev& AConfiguration,
                                      TypeUrlLive ATypeUrlLive, UStringView ACodeSiteID,
                                      UStringView AJeton) {
  UString LRetour;
  switch (ATypeUrlLive) {
    case UL_Outlook:
      LRetour = AConfiguration.RetourOutlook;
      break;
    case UL_SkyDrive:
      LRetour = AConfiguration.RetourSkyDrive;
      break;
    case UL_OfficeLive:
      LRetour = AConfiguration.RetourOfficeLive;
      break;
    default:
      throw Exception(Charger(RS_TypeUrlLiveInconnu));
  }
  const bool LSsl = MajusculesLocale(LRetour).rfind(u"HTTPS", 0) == 0;
  return u"https://" + AConfiguration.HotePageConnexion +
         u"/ppsecure/post.srf?wa=wsignin1.0&rpsnv=11&rver=5.5.4177.0&wp=" +
         (LSsl ? u"MBI_SSL" : u"MBI") + u"&wreply=" + SsoEncoderUrl(LRetour) + u"&id=" +
         SsoEncoderUrl(ACodeSiteID) + u"&slt=" + SsoEncoderUrl(AJeton);
}

std::string FichierCertificatVoviVev(const std::string& ADossierMagasin, UStringView AEmpreinte,
                                     UStringView ADomaine) {
  const std::string LEmpreinte = SsoEmpreinteNormalisee(AEmpreinte);
  const UString LDomaine = MajusculesLocale(ADomaine);
  if (!ADossierMagasin.empty() && (!LEmpreinte.empty() || !LDomaine.empty())) {
    ISystemeFichiers& s = SystemeFichiers();
    std::vector<TEntreeDossier> LEntrees;
    const int d = s.Ouvrir(ADossierMagasin, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (d >= 0) {
      s.ListerDossier(d, LEntrees);
      s.Fermer(d);
    }
    std::sort(LEntrees.begin(), LEntrees.end(),
              [](const auto& a, const auto& b) { return a.Nom < b.Nom; });
    for (const TEntreeDossier& e : LEntrees) {
      if (e.Nom.size() <= 4 || e.Nom.compare(e.Nom.size() - 4, 4, ".pem") != 0) continue;
      const std::string LChemin = ADossierMagasin + "/" + e.Nom;
      IPtr<ICertificat> c = CreerCertificat();
      try {
        std::string o;
        if (!LireFichierEntier(LChemin, o)) continue;
        c->DeserialiserCertificat(std::vector<uint8_t>(o.begin(), o.end()));
      } catch (const Exception&) {
        continue;
      }
      bool LMatch = false;
      if (!LEmpreinte.empty()) {
        TypeEmpreinteSHA1 x;
        c->Empreinte(x);
        LMatch = VersUtf8(OctetsEnHexa(x.data(), x.size())) == LEmpreinte;
      } else {
        LMatch = MajusculesLocale(c->NomSujet(CERT_X500_NAME_STR)).find(LDomaine) != UString::npos;
      }
      if (LMatch) return LChemin;
    }
  }
  throw Exception(Charger(RS_CertificatVoviVevIntrouvable));
}

// --- TInfosDemandeUrlConnexion

TInfosDemandeUrlConnexion::TInfosDemandeUrlConnexion(TDataDemandeUrlConnexionClientLourd* ADonnees,
                                                     bool APossedeData)
    : TObjetInterfacable(true), FDonnees(ADonnees), FPossedeData(APossedeData) {}

TInfosDemandeUrlConnexion::~TInfosDemandeUrlConnexion() {
  if (FPossedeData) delete FDonnees;
}

// --- TGestionSSOVoviVevServeur

// What a worker needs, copied on the main thread.
struct TGestionSSOVoviVevServeur::TTravail {
  IPtr<IInfosDemandeUrlConnexion> Infos;
  TypeUrlLive Type = UL_Outlook;
  UString WindowsLiveID;
  TypeInfosVoviVev Reglages;
};

// Shared by the manager, its workers and the answers posted to the main
// thread: an answer posted after the manager went finds Gestion nil.
struct TGestionSSOVoviVevServeur::TEtat {
  TypeConfigurationVoviVev Configuration;
  IPtr<IInfosVoviVev> Infos;
  TFonctionReponse Reponse;
  TFonctionEchange Echange;
  TFonctionMagasin Magasin;
  TFonctionPoster Poster;
  TGestionSSOVoviVevServeur* Gestion = nullptr;  // main thread only
  std::mutex Verrou;
  std::condition_variable Condition;
  std::deque<TTravail> File;
  bool Arret = false;
  std::vector<std::thread> Travailleurs;

  void Travailler(const std::shared_ptr<TEtat>& ASoi);
  void Traiter(TTravail& ATravail);
};

void TGestionSSOVoviVevServeur::TEtat::Traiter(TTravail& ATravail) {
  UString LUrl, LErreur;
  try {
    // The kind first: an unknown kind asks the endpoint nothing.
    ConstruireUrlConnexionVoviVev(Configuration, ATravail.Type, u"", u"");
    const UString& LSite = ATravail.Reglages.CodeSiteID;
    const size_t LArobase = ATravail.WindowsLiveID.find(u'@');
    const UString LDomaine =
        LArobase == UString::npos ? UString() : ATravail.WindowsLiveID.substr(LArobase + 1);
    const std::string LCertificat = FichierCertificatVoviVev(
        Magasin(Configuration.MagasinCertificats), ATravail.Reglages.EmpreinteCertificat, LDomaine);
    const TypeReponseGetSLT r = Echange(
        Configuration, u"/pksecure/PPSACredentialPK.srf?id=" + SsoEncoderUrl(LSite),
        u"SOAPAction: \"#GetSLT\"\r\nContent-Type: text/xml; charset=\"utf-8\"",
        ConstruireRequeteGetSLT(Configuration, LSite, ATravail.WindowsLiveID, KSsoCodeLangue),
        LCertificat);
    UString LJeton;
    if (LireReponseGetSLT(Configuration, r, LJeton, LErreur))
      LUrl = ConstruireUrlConnexionVoviVev(Configuration, ATravail.Type, LSite, LJeton);
  } catch (const Exception& e) {
    LUrl.clear();
    LErreur = e.Message();
  } catch (const std::exception& e) {
    LUrl.clear();
    LErreur = DepuisUtf8(e.what());
  }
  ATravail.Infos->SetUrl(LUrl);
  ATravail.Infos->SetErreur(LErreur);
}

void TGestionSSOVoviVevServeur::TEtat::Travailler(const std::shared_ptr<TEtat>& ASoi) {
  for (;;) {
    TTravail t;
    {
      std::unique_lock v(Verrou);
      Condition.wait(v, [&] { return Arret || !File.empty(); });
      if (Arret) return;
      t = std::move(File.front());
      File.pop_front();
    }
    Traiter(t);
    std::weak_ptr<TEtat> LEtat = ASoi;
    Poster([LEtat, LInfos = std::move(t.Infos)] {
      std::shared_ptr<TEtat> e = LEtat.lock();
      if (e && e->Gestion) e->Gestion->RepondreUrlConnexion(LInfos);
    });
  }
}

TGestionSSOVoviVevServeur::TGestionSSOVoviVevServeur(
    IPtr<IInfosVoviVev> AInfos, TypeConfigurationVoviVev AConfiguration, TFonctionReponse AReponse,
    TFonctionEchange AEchange, TFonctionMagasin AMagasin, TFonctionPoster APoster)
    : TObjetInterfacable(true), F(std::make_shared<TEtat>()) {
  F->Configuration = std::move(AConfiguration);
  F->Infos = std::move(AInfos);
  F->Reponse = std::move(AReponse);
  F->Echange = AEchange ? std::move(AEchange) : TFonctionEchange(SsoEchangeHttp);
  F->Magasin = AMagasin ? std::move(AMagasin) : TFonctionMagasin(SsoMagasinMachine);
  if (APoster) {
    F->Poster = std::move(APoster);
  } else {
    F->Poster = [](std::function<void()> ATravail) {
      TBoucleMessages::Principale().Poster(std::move(ATravail));
    };
  }
  F->Gestion = this;
  const int32_t n = std::max(1, F->Configuration.NombreTravailleurs);
  for (int32_t i = 0; i < n; ++i) F->Travailleurs.emplace_back([e = F] { e->Travailler(e); });
}

TGestionSSOVoviVevServeur::~TGestionSSOVoviVevServeur() {
  F->Gestion = nullptr;
  {
    std::lock_guard v(F->Verrou);
    F->Arret = true;
    F->File.clear();
  }
  F->Condition.notify_all();
  for (std::thread& t : F->Travailleurs) t.join();
}

void TGestionSSOVoviVevServeur::DemanderUrlConnexion(TypeUrlLive ATypeUrlLive,
                                                     TDataDemandeUrlConnexionClientLourd* ADonnees,
                                                     bool APossedeData) {
  IPtr<IInfosDemandeUrlConnexion> LInfos(
      Nouveau<TInfosDemandeUrlConnexion>(ADonnees, APossedeData));
  TTravail t;
  t.Infos = LInfos;
  t.Type = ATypeUrlLive;
  t.WindowsLiveID = ADonnees ? ADonnees->FWindowsLiveID : UString();
  if (F->Infos) t.Reglages = F->Infos->GetInfos();
  {
    std::lock_guard v(F->Verrou);
    if (static_cast<int64_t>(F->File.size()) < std::max(1, F->Configuration.TailleFile)) {
      F->File.push_back(std::move(t));
      F->Condition.notify_one();
      return;
    }
  }
  LInfos->SetUrl(u"");
  LInfos->SetErreur(Charger(RS_FileDemandesVoviVevPleine));
  RepondreUrlConnexion(LInfos);
}

void TGestionSSOVoviVevServeur::RepondreUrlConnexion(
    const IPtr<IInfosDemandeUrlConnexion>& AInfos) {
  TDataDemandeUrlConnexionClientLourd* d = AInfos ? AInfos->GetData() : nullptr;
  if (!d || !F->Reponse) return;
  F->Reponse(*d, AInfos->GetUrl(), AInfos->GetErreur());
}

IPtr<IGestionSSOVoviVev> ExtensionGestionSSOVoviVev() {
  return GetExtensionTypee<IGestionSSOVoviVev>();
}

}  // namespace tessaron
