// The web-administration parameters in the settings file.
#include "service/administration/ParametresServiceWebAdmin.h"

#include "foundation/noyau/OutilsChaine.h"
#include "foundation/objets/DictionnaireExtensions.h"

namespace tessaron {

namespace {

constexpr UStringView KElementWebAdmin = u"PARAMETRESSERVICEWEBADMIN";
constexpr UStringView KAdministrableWebAdmin = u"ADMINISTRABLE";
constexpr UStringView KPortWebAdmin = u"PORTTCP";
constexpr UStringView KAuthentificationWebAdmin = u"AUTHENTIFICATIONREQUISE";
constexpr UStringView KPortTLSWebAdmin = u"PORTTLS";
constexpr UStringView KProxysWebAdmin = u"PROXYSCONFIANCE";
constexpr UStringView KHttpsRequisWebAdmin = u"HTTPSREQUIS";

UString TexteFilsWebAdmin(const TNoeudXML& AElement, UStringView ANom) {
  UString r;
  if (TNoeudXML e = ChercherElementParTag(AElement, ANom))
    for (TNoeudXML n = e.PremierFils(); n; n = n.FrereSuivant())
      if (n.TypeNoeud() == TEXT_NODE || n.TypeNoeud() == CDATA_SECTION_NODE) r += n.Valeur();
  return r;
}

// "1"/"0" (any integer: not 0 is on); ADefaut when absent or unreadable.
bool BooleenFilsWebAdmin(const TNoeudXML& AElement, UStringView ANom, bool ADefaut) {
  if (!ChercherElementParTag(AElement, ANom)) return ADefaut;
  int32_t v = 0;
  if (!detail::LireEntier(TexteFilsWebAdmin(AElement, ANom), v)) return ADefaut;
  return v != 0;
}

}  // namespace

TParametresServiceWebAdmin::TParametresServiceWebAdmin(
    IPtr<IPersistanceParametresApplicatif> AParametres)
    : TObjetInterfacable(true), FParametres(std::move(AParametres)) {
  Lire();
}

void TParametresServiceWebAdmin::Lire() {
  TNoeudXML LElement;
  int32_t LVersion = 0;
  bool LConfiguration = false;
  if (!FParametres ||
      !FParametres->ChercherElement(KElementWebAdmin, LElement, LVersion, LConfiguration))
    return;
  int32_t v = 0;
  if (!detail::LireEntier(TexteFilsWebAdmin(LElement, KAdministrableWebAdmin), v)) v = 0;
  FAdministrable = static_cast<uint8_t>(v) != 0;
  FPortTCP = TexteFilsWebAdmin(LElement, KPortWebAdmin);
  FAuthentificationRequise = BooleenFilsWebAdmin(LElement, KAuthentificationWebAdmin, true);
  FPortTLS = TexteFilsWebAdmin(LElement, KPortTLSWebAdmin);
  FProxysConfiance = TexteFilsWebAdmin(LElement, KProxysWebAdmin);
  FHttpsRequis = BooleenFilsWebAdmin(LElement, KHttpsRequisWebAdmin, false);
}

void TParametresServiceWebAdmin::Enregistrer() {
  if (!FParametres) return;
  TNoeudXML LElement;
  FParametres->GetElement(KElementWebAdmin, 1, LElement, true);
  if (FAdministrable) AjouterElementXml(LElement, KAdministrableWebAdmin, u"1");
  AjouterElementXml(LElement, KPortWebAdmin, FPortTCP);
  // The console's settings only when they differ from their defaults.
  if (!FAuthentificationRequise) AjouterElementXml(LElement, KAuthentificationWebAdmin, u"0");
  if (!FPortTLS.empty()) AjouterElementXml(LElement, KPortTLSWebAdmin, FPortTLS);
  if (!FProxysConfiance.empty()) AjouterElementXml(LElement, KProxysWebAdmin, FProxysConfiance);
  if (FHttpsRequis) AjouterElementXml(LElement, KHttpsRequisWebAdmin, u"1");
  FParametres->Enregistrer();
}

void TParametresServiceWebAdmin::SetPortTCP(const UString& APortTCP) {
  FPortTCP = APortTCP;
  Enregistrer();
}

void TParametresServiceWebAdmin::SetAdministrable(bool AAdministrable) {
  FAdministrable = AAdministrable;
  Enregistrer();
}

void TParametresServiceWebAdmin::SetAuthentificationRequise(bool AValeur) {
  FAuthentificationRequise = AValeur;
  Enregistrer();
}

void TParametresServiceWebAdmin::SetPortTLS(const UString& AValeur) {
  FPortTLS = AValeur;
  Enregistrer();
}

void TParametresServiceWebAdmin::SetProxysConfiance(const UString& AValeur) {
  FProxysConfiance = AValeur;
  Enregistrer();
}

void TParametresServiceWebAdmin::SetHttpsRequis(bool AValeur) {
  FHttpsRequis = AValeur;
  Enregistrer();
}

IPtr<IGestionParametresServiceWebAdmin> GetGestionParametresServiceWebAdmin() {
  return GetExtensionTypee<IGestionParametresServiceWebAdmin>();
}

}  // namespace tessaron
