// The web-administration parameters in the settings file.
#include "service/administration/ParametresServiceWebAdmin.h"

#include "foundation/noyau/Format.h"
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
constexpr UStringView KAdresseWebAdmin = u"ADRESSEECOUTE";

UString TexteFilsWebAdmin(const TNoeudXML& AElement, UStringView ANom) {
  UString r;
  if (TNoeudXML e = ChercherElementParTag(AElement, ANom))
    for (TNoeudXML n = e.PremierFils(); n; n = n.FrereSuivant())
      if (n.TypeNoeud() == TEXT_NODE || n.TypeNoeud() == CDATA_SECTION_NODE) r += n.Valeur();
  return r;
}

// ASCII letters only: the words of a switch.
bool EgalSansCasseAsciiWebAdmin(UStringView A, UStringView B) {
  if (A.size() != B.size()) return false;
  for (size_t i = 0; i < A.size(); ++i) {
    char16_t a = A[i], b = B[i];
    if (a >= u'A' && a <= u'Z') a = static_cast<char16_t>(a - u'A' + u'a');
    if (b >= u'A' && b <= u'Z') b = static_cast<char16_t>(b - u'A' + u'a');
    if (a != b) return false;
  }
  return true;
}

UStringView RognerWebAdmin(UStringView t) {
  while (!t.empty() && t.front() <= u' ') t.remove_prefix(1);
  while (!t.empty() && t.back() <= u' ') t.remove_suffix(1);
  return t;
}

}  // namespace

bool LireInterrupteurParametres(UStringView ATexte, bool& AValeur) {
  const UStringView t = RognerWebAdmin(ATexte);
  if (EgalSansCasseAsciiWebAdmin(t, u"true")) {
    AValeur = true;
    return true;
  }
  if (EgalSansCasseAsciiWebAdmin(t, u"false")) {
    AValeur = false;
    return true;
  }
  int32_t v = 0;
  if (!detail::LireEntier(t, v)) return false;
  AValeur = v != 0;
  return true;
}

// The switch ANom of AElement, ADefaut when absent; an unreadable text keeps
// ADefaut and adds a line to FErreursLecture.
bool TParametresServiceWebAdmin::LireInterrupteur(const TNoeudXML& AElement, UStringView ANom,
                                                  bool ADefaut) {
  if (!ChercherElementParTag(AElement, ANom)) return ADefaut;
  const UString t = TexteFilsWebAdmin(AElement, ANom);
  bool v = ADefaut;
  if (LireInterrupteurParametres(t, v)) return v;
  FErreursLecture.push_back(
      ANom == KAdministrableWebAdmin
          ? Format(RS_InterrupteurConsoleIllisible, {UString(ANom), t})
          : Format(RS_ReglageConsoleIllisible, {UString(ANom), t, UString(ADefaut ? u"1" : u"0")}));
  return ADefaut;
}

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
  FErreursLecture.clear();
  FAdministrable = LireInterrupteur(LElement, KAdministrableWebAdmin, false);
  FPortTCP = TexteFilsWebAdmin(LElement, KPortWebAdmin);
  FAuthentificationRequise = LireInterrupteur(LElement, KAuthentificationWebAdmin, true);
  FPortTLS = TexteFilsWebAdmin(LElement, KPortTLSWebAdmin);
  FProxysConfiance = TexteFilsWebAdmin(LElement, KProxysWebAdmin);
  FHttpsRequis = LireInterrupteur(LElement, KHttpsRequisWebAdmin, false);
  FAdresseEcoute = UString(RognerWebAdmin(TexteFilsWebAdmin(LElement, KAdresseWebAdmin)));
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
  if (!FAdresseEcoute.empty()) AjouterElementXml(LElement, KAdresseWebAdmin, FAdresseEcoute);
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

void TParametresServiceWebAdmin::SetAdresseEcoute(const UString& AValeur) {
  FAdresseEcoute = AValeur;
  Enregistrer();
}

IPtr<IGestionParametresServiceWebAdmin> GetGestionParametresServiceWebAdmin() {
  return GetExtensionTypee<IGestionParametresServiceWebAdmin>();
}

}  // namespace tessaron
