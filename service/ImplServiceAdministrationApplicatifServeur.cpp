// The administration channel's services and the supervisor's login.
#include "service/ImplServiceAdministrationApplicatifServeur.h"

#include <algorithm>
#include <array>

#include "database/BaseXiUTI.h"
#include "foundation/noyau/Exceptions.h"
#include "foundation/objets/AdminJournal.h"
#include "foundation/objets/DictionnaireExtensions.h"
#include "foundation/services/InfoServiceInvocable.h"
#include "foundation/systeme/BoucleMessages.h"
#include "foundation/systeme/CryptographieMS.h"
#include "invocation/ProxyGeneriqueServiceInvocable.h"
#include "service/ApplicationCorva.h"
#include "service/RessourcesApplications.h"
#include "service/ServiceASGestionUtilisateurs.h"
#include "service/SessionWinHttp.h"

namespace tessaron {

namespace {

constexpr size_t KNombreMaxDefisAuthentification = 32;

// After the supervisor's login, the channel holds every declared right.
class TAutorisationCanalSuperviseur : public TObjetInterfacable, public virtual IAutorisationInvocation {
 public:
  TS_CLASSE(TAutorisationCanalSuperviseur, TObjetInterfacable)
  TS_INTERFACES(IAutorisationInvocation)
  TAutorisationCanalSuperviseur() : TObjetInterfacable(true) {}
  bool AutoriserInvocation(const TGUID&, IProxyServiceInvocable*, int32_t, const UString&) override { return true; }
};

UString MotDePasseSuperviseur() {
  TBaseXiUTI* LBase = GetBaseUtilisateurs();
  if (!LBase) return {};
  const TypeUtilisateur* LSuperviseur =
      LBase->Utilisateurs()->TrouverArticle(LBase->Utilisateurs()->NumeroSuperviseur());
  UString LClair;
  if (LSuperviseur && LSuperviseur->MotDePasse.TryGetEnClair(LClair)) return LClair;
  return {};
}

TypeEmpreinteSHA256 EmpreinteReponse(const UString& ADefi, const UString& AMotDePasse) {
  return CalculerSHA256Texte(ADefi + u":" + AMotDePasse);
}

std::array<uint8_t, 16> MasqueCle(const UString& ADefi, const UString& AMotDePasse) {
  const TypeEmpreinteSHA256 e = CalculerSHA256Texte(u"cle:" + ADefi + u":" + AMotDePasse);
  std::array<uint8_t, 16> m;
  std::copy_n(e.begin(), m.size(), m.begin());
  return m;
}

bool MemesOctets(const TypeEmpreinteSHA256& A, const TypeEmpreinteSHA256& B) {
  uint8_t LDifference = 0;
  for (size_t i = 0; i < A.size(); ++i) LDifference |= static_cast<uint8_t>(A[i] ^ B[i]);
  return LDifference == 0;
}

void JournaliserAdministration(int32_t AStatut, const UString& AMessage) {
  if (IPtr<IAdminJournalEvenement> LJournal = GetAdminJournalEvenement())
    LJournal->AjouterEvenement(u"HIST", AStatut, AMessage);
}

}  // namespace

IPtr<IStockagePolitiqueRapportErreur> GetStockagePolitiqueRapportErreur() {
  return GetExtensionTypee<IStockagePolitiqueRapportErreur>();
}

// --- TServiceAdministrationApplicatifServeurAS

void TServiceAdministrationApplicatifServeurAS::DeclarerProxies() {
  RecenserProxy(Nouveau<TProxyGeneriqueServiceInvocable>(InfoServiceInvocable<IServiceAdministrationApplicatifServeur>(),
                                                         false, KTousTypesDeClient));
}

void TServiceAdministrationApplicatifServeurAS::StopperApplication() {
  if (FGestion->SurArretDemande) {
    FGestion->SurArretDemande();
  } else if (TApplicationCorva* LApplication = TInstanceApplicationCorva::Instance()) {
    LApplication->Boucle().Quitter();
  }
}

void TServiceAdministrationApplicatifServeurAS::GetLibelles(UString& ANom, UString& ADescriptif) {
  ANom = FGestion->Nom();
  ADescriptif = FGestion->Descriptif();
}

void TServiceAdministrationApplicatifServeurAS::AffecterLibelles(const UString& ANom, const UString& ADescriptif) {
  if (ANom.size() > KLongueurMaxNomServeur || ADescriptif.size() > KLongueurMaxDescriptifServeur)
    throw EConvertError(Charger(RS_ParametreIncorrect));
  FGestion->AffecterLibelles(ANom, ADescriptif);
}

UString TServiceAdministrationApplicatifServeurAS::GetJournal(std::span<const UString> ACategories,
                                                              int32_t AIndiceJournal) {
  IPtr<IAdminJournalEvenement> LJournal = GetAdminJournalEvenement();
  return LJournal ? LJournal->GetJournalXML(std::vector<UString>(ACategories.begin(), ACategories.end()),
                                            AIndiceJournal)
                  : UString();
}

void TServiceAdministrationApplicatifServeurAS::ReinitParamWinhttp() {
  TSingletonSessionWinHttp::Reinitialiser(TSingletonSessionWinHttp::GetInfoProxy());
}

bool TServiceAdministrationApplicatifServeurAS::GetConfigRapportErreur() {
  IPtr<IStockagePolitiqueRapportErreur> LStockage = GetStockagePolitiqueRapportErreur();
  return LStockage && LStockage->GetEnvoiAutomatique();
}

void TServiceAdministrationApplicatifServeurAS::SetConfigRapportErreur(bool ActiveAuto) {
  if (IPtr<IStockagePolitiqueRapportErreur> LStockage = GetStockagePolitiqueRapportErreur())
    LStockage->SetEnvoiAutomatique(ActiveAuto);
}

void TServiceAdministrationApplicatifServeurAS::GenererException() {
  TApplicationCorva* LApplication = TInstanceApplicationCorva::Instance();
  TBoucleMessages& LBoucle = LApplication ? LApplication->Boucle() : TBoucleMessages::Principale();
  LBoucle.Poster([] { throw Exception(Charger(RS_ExceptionTestRapportErreur)); });
}

// --- TServiceASAuthentification

void TServiceASAuthentification::DeclarerProxies() {
  auto LInfo = InfoServiceInvocable<IServiceASAuthentification>();
  for (const char16_t* m :
       {u"AuthentificationSprNecessaire", u"GetValeurAChiffrer", u"GetNumeroUtilisateur", u"GetCleChiffrement"})
    LInfo->GetInfoMethodeDeNom(m)->FAutorisationsSpeciales |= KAutorisationCleFixe;
  RecenserProxy(Nouveau<TProxyGeneriqueServiceInvocable>(LInfo, false, KTousTypesDeClient));
}

bool TServiceASAuthentification::AuthentificationSprNecessaire() {
  TBaseXiUTI* LBase = GetBaseUtilisateurs();
  return LBase && LBase->Utilisateurs()->MotDePasseSuperviseurDefini();
}

UString TServiceASAuthentification::GetValeurAChiffrer() {
  IPtr<TInterlocuteurDistantServiceCommunication> LCanal(TInterlocuteurDistantServiceCommunication::EnCoursDeService());
  if (!LCanal) throw Exception(Charger(RS_AuthentificationRefusee));
  if (FDefis.size() >= KNombreMaxDefisAuthentification) {
    std::erase_if(FDefis, [](const auto& d) { return d.first->GetCanal() == -1; });
    if (FDefis.size() >= KNombreMaxDefisAuthentification) FDefis.erase(FDefis.begin());
  }
  std::erase_if(FDefis, [&](const auto& d) { return d.first == LCanal; });
  UString LDefi = OctetsEnHexa16(NouveauGUID());
  FDefis.emplace_back(LCanal, LDefi);
  return LDefi;
}

uint32_t TServiceASAuthentification::GetNumeroUtilisateur() {
  TBaseXiUTI* LBase = GetBaseUtilisateurs();
  return LBase ? LBase->Utilisateurs()->NumeroSuperviseur() : 0;
}

UString TServiceASAuthentification::GetCleChiffrement(const UString& AReponse) {
  IPtr<TInterlocuteurDistantServiceCommunication> LCanal(TInterlocuteurDistantServiceCommunication::EnCoursDeService());
  auto it = std::find_if(FDefis.begin(), FDefis.end(), [&](const auto& d) { return LCanal && d.first == LCanal; });
  if (it == FDefis.end()) throw Exception(Charger(RS_AuthentificationRefusee));
  const UString LDefi = std::move(it->second);
  FDefis.erase(it);
  const UString LMotDePasse = MotDePasseSuperviseur();
  TypeEmpreinteSHA256 LRecue;
  bool LAccepte = false;
  try {
    HexaEnOctets32(AReponse, LRecue);
    LAccepte = MemesOctets(LRecue, EmpreinteReponse(LDefi, LMotDePasse));
  } catch (const EConvertError&) {
  }
  if (!LAccepte) {
    JournaliserAdministration(2, Charger(RS_EchecConnexionSuperviseur));
    throw Exception(Charger(RS_AuthentificationRefusee));
  }
  TGUID LCle;
  FGestion->GetInterlocuteur()->GenererCle(LCle);
  std::array<uint8_t, 16> LOctets = LCle.Octets();
  const std::array<uint8_t, 16> LMasque = MasqueCle(LDefi, LMotDePasse);
  for (size_t i = 0; i < LOctets.size(); ++i) LOctets[i] ^= LMasque[i];
  LCanal->SetAutorisationInvocation(Nouveau<TAutorisationCanalSuperviseur>());
  LCanal->SetAuthentifie(true);
  JournaliserAdministration(0, Charger(RS_ConnexionSuperviseur));
  return OctetsEnHexa16(TGUID::DepuisOctets(LOctets.data()));
}

// --- The console's side

UString ReponseAuthentification(const UString& ADefi, const UString& AMotDePasse) {
  return OctetsEnHexa32(EmpreinteReponse(ADefi, AMotDePasse));
}

TGUID DemasquerCleSession(const UString& ADefi, const UString& AMotDePasse, const UString& ACleMasquee) {
  std::array<uint8_t, 16> LOctets;
  HexaEnOctets(ACleMasquee, LOctets.data(), LOctets.size());
  const std::array<uint8_t, 16> LMasque = MasqueCle(ADefi, AMotDePasse);
  for (size_t i = 0; i < LOctets.size(); ++i) LOctets[i] ^= LMasque[i];
  return TGUID::DepuisOctets(LOctets.data());
}

void ConnecterSuperviseur(IServiceASAuthentification* AService, const UString& AMotDePasse,
                          IInterlocuteurLocalServiceCommunication* AInterlocuteur) {
  const UString LDefi = AService->GetValeurAChiffrer();
  const UString LCle = AService->GetCleChiffrement(ReponseAuthentification(LDefi, AMotDePasse));
  AInterlocuteur->SetCle(DemasquerCleSession(LDefi, AMotDePasse, LCle));
}

}  // namespace tessaron
