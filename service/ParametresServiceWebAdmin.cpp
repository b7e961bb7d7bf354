// The web-administration parameters in the settings file.
#include "service/ParametresServiceWebAdmin.h"

#include "foundation/noyau/OutilsChaine.h"
#include "foundation/objets/DictionnaireExtensions.h"

namespace tessaron {

namespace {

constexpr UStringView KElementWebAdmin = u"PARAMETRESSERVICEWEBADMIN";
constexpr UStringView KAdministrableWebAdmin = u"ADMINISTRABLE";
constexpr UStringView KPortWebAdmin = u"PORTTCP";

UString TexteFilsWebAdmin(const TNoeudXML& AElement, UStringView ANom) {
  UString r;
  if (TNoeudXML e = ChercherElementParTag(AElement, ANom))
    for (TNoeudXML n = e.PremierFils(); n; n = n.FrereSuivant())
      if (n.TypeNoeud() == TEXT_NODE || n.TypeNoeud() == CDATA_SECTION_NODE) r += n.Valeur();
  return r;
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
}

void TParametresServiceWebAdmin::Enregistrer() {
  if (!FParametres) return;
  TNoeudXML LElement;
  FParametres->GetElement(KElementWebAdmin, 1, LElement, true);
  if (FAdministrable) AjouterElementXml(LElement, KAdministrableWebAdmin, u"1");
  AjouterElementXml(LElement, KPortWebAdmin, FPortTCP);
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

IPtr<IGestionParametresServiceWebAdmin> GetGestionParametresServiceWebAdmin() {
  return GetExtensionTypee<IGestionParametresServiceWebAdmin>();
}

}  // namespace tessaron
