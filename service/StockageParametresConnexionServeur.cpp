// The data server's network parameters in the settings file.
#include "service/StockageParametresConnexionServeur.h"

#include "foundation/noyau/ChainesRessources.h"
#include "foundation/noyau/Exceptions.h"
#include "foundation/noyau/Format.h"
#include "foundation/objets/DictionnaireExtensions.h"

namespace tessaron {

namespace {

constexpr UStringView KElementConnexion = u"ParametresConnexionServeur";
TS_RESOURCESTRING(RS_StockConnexionNonEnregistre,
                  u"Impossible d'enregistrer les paramètres de connexion (%s)");

// The text of the child ANom; false when the child is absent.
bool StockConnexionTexte(const TNoeudXML& AElement, UStringView ANom, UString& ATexte) {
  TNoeudXML e = ChercherElementParTag(AElement, ANom);
  if (!e) return false;
  ATexte.clear();
  for (TNoeudXML n = e.PremierFils(); n; n = n.FrereSuivant())
    if (n.TypeNoeud() == TEXT_NODE || n.TypeNoeud() == CDATA_SECTION_NODE) ATexte += n.Valeur();
  return true;
}

}  // namespace

TStockageParametresConnexionServeur::TStockageParametresConnexionServeur(
    IPtr<IPersistanceParametresApplicatif> AParametres)
    : TObjetInterfacable(true), FParametres(std::move(AParametres)) {}

void TStockageParametresConnexionServeur::Charger(TypeParametresConnexionServeur& AServeur) {
  if (!FParametres) return;
  TNoeudXML LElement = ChercherElementParTag(FParametres->GetRacine(), KElementConnexion);
  if (!LElement) return;
  UString t;
  if (StockConnexionTexte(LElement, u"DeconnexionClientsTcpMorts", t))
    AServeur.DeconnexionClientsTcpMorts = t == u"true";
  if (StockConnexionTexte(LElement, u"ActivationUDP", t)) AServeur.ActivationUDP = t != u"false";
  if (StockConnexionTexte(LElement, u"PortUDP", t) && !t.empty()) AServeur.PortUDP = t;
  if (StockConnexionTexte(LElement, u"PortTCP", t) && !t.empty()) AServeur.PortTCP = t;
  if (StockConnexionTexte(LElement, u"AdresseEcoute", t) && !t.empty()) AServeur.AdresseEcoute = t;
}

void TStockageParametresConnexionServeur::Sauver(const TypeParametresConnexionServeur& AServeur) {
  if (!FParametres) return;
  TNoeudXML LElement;
  FParametres->GetElement(KElementConnexion, 1, LElement, true);
  AjouterElementXml(LElement, u"DeconnexionClientsTcpMorts",
                    AServeur.DeconnexionClientsTcpMorts ? u"true" : u"false");
  AjouterElementXml(LElement, u"ActivationUDP", AServeur.ActivationUDP ? u"true" : u"false");
  AjouterElementXml(LElement, u"PortUDP", AServeur.PortUDP);
  AjouterElementXml(LElement, u"PortTCP", AServeur.PortTCP);
  AjouterElementXml(LElement, u"AdresseEcoute", AServeur.AdresseEcoute);
  if (!FParametres->Enregistrer())
    throw EWriteError(Format(RS_StockConnexionNonEnregistre, {KElementConnexion}));
}

IPtr<IStockageParametresConnexionServeur> GetStockageParametresConnexionServeur() {
  return GetExtensionTypee<IStockageParametresConnexionServeur>();
}

}  // namespace tessaron
