// The administration channel's services and the supervisor's login.
#include "service/administration/ImplServiceAdministrationApplicatifServeur.h"

#include <string.h>

#include <algorithm>
#include <array>

#include "database/BaseXiUTI.h"
#include "foundation/noyau/EffacementSecret.h"
#include "foundation/noyau/Exceptions.h"
#include "foundation/objets/AdminJournal.h"
#include "foundation/objets/DictionnaireExtensions.h"
#include "foundation/services/InfoServiceInvocable.h"
#include "foundation/systeme/BoucleMessages.h"
#include "foundation/systeme/CryptographieMS.h"
#include "invocation/ProxyGeneriqueServiceInvocable.h"
#include "service/application/ApplicationCorva.h"
#include "service/application/RessourcesApplications.h"
#include "service/base/ServiceASGestionUtilisateurs.h"
#include "service/http/SessionWinHttp.h"

namespace tessaron {

namespace {

constexpr size_t KNombreMaxDefisAuthentification = 32;

// After a login, the channel holds every declared right; an
// administrator's, all but "SuperUtilisateur".
class TAutorisationCanalAdministration : public TObjetInterfacable,
                                         public virtual IAutorisationInvocation {
 public:
  TS_CLASSE(TAutorisationCanalAdministration, TObjetInterfacable)
  TS_INTERFACES(IAutorisationInvocation)
  explicit TAutorisationCanalAdministration(bool ASuperUtilisateur)
      : TObjetInterfacable(true), FSuperUtilisateur(ASuperUtilisateur) {}
  bool AutoriserInvocation(const TGUID&, IProxyServiceInvocable*, int32_t,
                           const UString& ADroit) override {
    return FSuperUtilisateur || ADroit != u"SuperUtilisateur";
  }

 private:
  bool FSuperUtilisateur;
};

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
  RecenserProxy(Nouveau<TProxyGeneriqueServiceInvocable>(
      InfoServiceInvocable<IServiceAdministrationApplicatifServeur>(), false, KTousTypesDeClient));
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

void TServiceAdministrationApplicatifServeurAS::AffecterLibelles(const UString& ANom,
                                                                 const UString& ADescriptif) {
  if (ANom.size() > KLongueurMaxNomServeur || ADescriptif.size() > KLongueurMaxDescriptifServeur)
    throw EConvertError(Charger(RS_ParametreIncorrect));
  FGestion->AffecterLibelles(ANom, ADescriptif);
}

UString TServiceAdministrationApplicatifServeurAS::GetJournal(std::span<const UString> ACategories,
                                                              int32_t AIndiceJournal) {
  IPtr<IAdminJournalEvenement> LJournal = GetAdminJournalEvenement();
  return LJournal
             ? LJournal->GetJournalXML(std::vector<UString>(ACategories.begin(), ACategories.end()),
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

TServiceASAuthentification::TServiceASAuthentification(TListeProxiesServicesInvocables* AListe,
                                                       TGestionAdministrationADistance* AGestion)
    : TServiceInvocable(AListe),
      FGestion(AGestion),
      FDefisCrypto(std::make_unique<TDefisAuthentificationAS>([AGestion] {
        return AGestion && AGestion->HorlogeAuthentification ? AGestion->HorlogeAuthentification()
                                                             : TicksMillisecondes();
      })) {}

TServiceASAuthentification::~TServiceASAuthentification() = default;

void TServiceASAuthentification::DeclarerProxies() {
  auto LInfo = InfoServiceInvocable<IServiceASAuthentification>();
  for (const char16_t* m : {u"AuthentificationSprNecessaire", u"GetValeurAChiffrer",
                            u"GetNumeroUtilisateur", u"GetCleChiffrement"})
    LInfo->GetInfoMethodeDeNom(m)->FAutorisationsSpeciales |= KAutorisationCleFixe;
  RecenserProxy(Nouveau<TProxyGeneriqueServiceInvocable>(LInfo, false, KTousTypesDeClient));
}

TGUID TServiceASAuthentification::OuvrirSession(bool ASuperUtilisateur) {
  IPtr<TInterlocuteurDistantServiceCommunication> LCanal(
      TInterlocuteurDistantServiceCommunication::EnCoursDeService());
  TGUID LCle;
  FGestion->GetInterlocuteur()->GenererCle(LCle);
  if (LCanal) {
    LCanal->SetAutorisationInvocation(Nouveau<TAutorisationCanalAdministration>(ASuperUtilisateur));
    LCanal->SetAuthentifie(true);
  }
  JournaliserAdministration(0, Charger(RS_ConnexionSuperviseur));
  return LCle;
}

std::vector<uint8_t> TServiceASAuthentification::AuthentificationSprNecessaire(bool) {
  // Whether the server is hosted is its own setting, not the caller's.
  TBaseXiUTI* LBase = GetBaseUtilisateurs();
  if (LBase && LBase->Utilisateurs()->MotDePasseSuperviseurDefini()) return {};
  TInterlocuteurDistantServiceCommunication* LCanal =
      TInterlocuteurDistantServiceCommunication::EnCoursDeService();
  if (!LCanal) return {};
  // Without a password only the console of this machine gets the key; any
  // other peer is sent to the login, which refuses an empty password.
  if (!LCanal->GetPairLocal()) {
    JournaliserAdministration(2, Charger(RS_ConnexionSansMotDePasseDistante));
    return {};
  }
  const std::array<uint8_t, 16> LCle = OuvrirSession(true).Octets();
  return ChiffrerAS(SecretsAuthentificationAS().CleFixe,
                    std::vector<uint8_t>(LCle.begin(), LCle.end()));
}

std::vector<uint8_t> TServiceASAuthentification::GetValeurAChiffrer() {
  IPtr<TInterlocuteurDistantServiceCommunication> LCanal(
      TInterlocuteurDistantServiceCommunication::EnCoursDeService());
  if (!LCanal) return {};
  if (FDefis.size() >= KNombreMaxDefisAuthentification) {
    std::erase_if(FDefis, [](const auto& d) { return d.first->GetCanal() == -1; });
    if (FDefis.size() >= KNombreMaxDefisAuthentification) FDefis.erase(FDefis.begin());
  }
  std::erase_if(FDefis, [&](const auto& d) { return d.first == LCanal; });
  std::vector<uint8_t> LDefi = FDefisCrypto->Nouveau();
  FDefis.emplace_back(LCanal, LDefi);
  return LDefi;
}

bool TServiceASAuthentification::DefiDuCanalValide(const std::vector<uint8_t>& ADefi) {
  TInterlocuteurDistantServiceCommunication* LCanal =
      TInterlocuteurDistantServiceCommunication::EnCoursDeService();
  auto it = std::find_if(FDefis.begin(), FDefis.end(),
                         [&](const auto& d) { return LCanal && d.first == LCanal; });
  return it != FDefis.end() && MemesOctetsAS(it->second, ADefi) && FDefisCrypto->EstValide(ADefi);
}

namespace {

// The user ANumero may receive the key: the super-user or an administrator
// of the data server, with a password that is not empty.
bool PeutRecevoirCleAS(TBaseXiUTI* ABase, uint32_t ANumero,
                       const TGestionAdministrationADistance* AGestion, bool& ASuperUtilisateur) {
  const TypeUtilisateur* u = ABase->Utilisateurs()->TrouverArticle(ANumero);
  if (!u || ANumero == ABase->Utilisateurs()->NumeroInvite() || u->GenreUtilisateur == GU_Invite)
    return false;
  UString LMotDePasse;
  if (!u->MotDePasse.TryGetEnClair(LMotDePasse) || LMotDePasse.empty()) return false;
  ASuperUtilisateur = ANumero == ABase->Utilisateurs()->NumeroSuperviseur();
  if (ASuperUtilisateur) return true;
  if (!AGestion->ServeurDonneesAuthentification || !ABase->Affectations()) return false;
  return ABase->Affectations()->EstAdministrateur(ANumero,
                                                  AGestion->ServeurDonneesAuthentification());
}

}  // namespace

uint32_t TServiceASAuthentification::GetNumeroUtilisateur(
    const std::vector<uint8_t>& AValeurAChiffrer, const std::vector<uint8_t>& AValeurChiffree,
    uint32_t& AModeComparaisonLogin, uint32_t& AModeComparaisonMotDePasse) {
  AModeComparaisonLogin = 0;
  AModeComparaisonMotDePasse = 0;
  TBaseXiUTI* LBase = GetBaseUtilisateurs();
  if (!LBase || !DefiDuCanalValide(AValeurAChiffrer)) return 0;
  TXiUtilisateur* LTable = LBase->Utilisateurs();
  for (uint32_t n : LTable->GetNumerosArticles()) {
    bool LSuper = false;
    if (!PeutRecevoirCleAS(LBase, n, FGestion, LSuper)) continue;
    const TypeUtilisateur* u = LTable->TrouverArticle(n);
    UString LLogin;
    if (!u->LoginUtilisateur.TryGetEnClair(LLogin)) continue;
    std::vector<uint8_t> LClair;
    if (DechiffrerAS(TexteCleLogin1(LLogin), AValeurChiffree, LClair) &&
        MemesOctetsAS(LClair, AValeurAChiffrer)) {
      AModeComparaisonLogin = u->LoginUtilisateur.FModeComparaison;
      AModeComparaisonMotDePasse = u->MotDePasse.FModeComparaison;
      return n;
    }
  }
  return 0;
}

std::vector<uint8_t> TServiceASAuthentification::GetCleChiffrement(
    uint32_t ANumeroUtilisateur, const std::vector<uint8_t>& AValeurAChiffrer,
    const std::vector<uint8_t>& AValeurChiffree) {
  const bool LDefiValide = DefiDuCanalValide(AValeurAChiffrer);
  // Used once, whatever the answer.
  TInterlocuteurDistantServiceCommunication* LCanal =
      TInterlocuteurDistantServiceCommunication::EnCoursDeService();
  std::erase_if(FDefis, [&](const auto& d) { return LCanal && d.first == LCanal; });
  TBaseXiUTI* LBase = GetBaseUtilisateurs();
  bool LSuper = false;
  if (!LDefiValide || !LBase || !PeutRecevoirCleAS(LBase, ANumeroUtilisateur, FGestion, LSuper)) {
    if (LDefiValide) JournaliserAdministration(2, Charger(RS_EchecConnexionSuperviseur));
    return {};
  }
  const TypeUtilisateur* u = LBase->Utilisateurs()->TrouverArticle(ANumeroUtilisateur);
  UString LLogin, LMotDePasse;
  if (!u->LoginUtilisateur.TryGetEnClair(LLogin) || !u->MotDePasse.TryGetEnClair(LMotDePasse))
    return {};
  const UString LCleTexte =
      TexteCleLogin2(NormaliserSelonMode(LLogin, u->LoginUtilisateur.FModeComparaison),
                     NormaliserSelonMode(LMotDePasse, u->MotDePasse.FModeComparaison));
  std::vector<uint8_t> LClair;
  if (!DechiffrerAS(LCleTexte, AValeurChiffree, LClair) ||
      !MemesOctetsAS(LClair, AValeurAChiffrer)) {
    JournaliserAdministration(2, Charger(RS_EchecConnexionSuperviseur));
    return {};
  }
  const std::array<uint8_t, 16> LCle = OuvrirSession(LSuper).Octets();
  return ChiffrerAS(LCleTexte, std::vector<uint8_t>(LCle.begin(), LCle.end()));
}

// --- The console's side

bool ObtenirCleSessionAS(IServiceASAuthentification* AService, const UString& ALogin,
                         const UString& AMotDePasse, TGUID& ACle) {
  // What the password yields is wiped before it is freed, whatever the way out.
  std::vector<uint8_t> LClair;
  UString LMotDePasseNormalise, LCleTexte;
  struct TEffacement {
    std::vector<uint8_t>& Clair;
    UString& MotDePasse;
    UString& CleTexte;
    ~TEffacement() {
      if (!Clair.empty()) ::explicit_bzero(Clair.data(), Clair.size());
      EffacerSecret(MotDePasse);
      EffacerSecret(CleTexte);
    }
  } LEffacement{LClair, LMotDePasseNormalise, LCleTexte};
  const std::vector<uint8_t> LEnveloppe = AService->AuthentificationSprNecessaire(false);
  if (!LEnveloppe.empty()) {
    if (!DechiffrerAS(SecretsAuthentificationAS().CleFixe, LEnveloppe, LClair) ||
        LClair.size() != 16)
      return false;
    ACle = TGUID::DepuisOctets(LClair.data());
    return true;
  }
  const std::vector<uint8_t> LDefi = AService->GetValeurAChiffrer();
  uint32_t LModeLogin = 0, LModeMotDePasse = 0;
  const uint32_t LNumero = AService->GetNumeroUtilisateur(
      LDefi, ChiffrerAS(TexteCleLogin1(ALogin), LDefi), LModeLogin, LModeMotDePasse);
  if (LNumero == 0) return false;
  LMotDePasseNormalise = NormaliserSelonMode(AMotDePasse, LModeMotDePasse);
  LCleTexte = TexteCleLogin2(NormaliserSelonMode(ALogin, LModeLogin), LMotDePasseNormalise);
  const std::vector<uint8_t> LCle =
      AService->GetCleChiffrement(LNumero, LDefi, ChiffrerAS(LCleTexte, LDefi));
  if (LCle.empty() || !DechiffrerAS(LCleTexte, LCle, LClair) || LClair.size() != 16) return false;
  ACle = TGUID::DepuisOctets(LClair.data());
  return true;
}

void ConnecterSuperviseur(IServiceASAuthentification* AService, const UString& AMotDePasse,
                          IInterlocuteurLocalServiceCommunication* AInterlocuteur,
                          const UString& ALogin) {
  TGUID LCle;
  if (!ObtenirCleSessionAS(AService, ALogin, AMotDePasse, LCle))
    throw Exception(Charger(RS_AuthentificationRefusee));
  AInterlocuteur->SetCle(LCle);
}

}  // namespace tessaron
