// The data server's network parameters in the settings file.
#include "service/administration/StockageParametresConnexionServeur.h"

#include <cstdint>
#include <string>

#include "foundation/noyau/ChainesRessources.h"
#include "foundation/noyau/Exceptions.h"
#include "foundation/noyau/Format.h"
#include "foundation/objets/DictionnaireExtensions.h"

namespace tessaron {

namespace {

// Copies the data server's network parameters between a TypeParametresConnexionServeur and one
// element of the settings file. Charger overlays what the file holds on the values the caller
// passes in, so the caller must fill the structure with its defaults first. Sauver writes the
// settings back under the same child names and raises if the file cannot be saved. A change to a
// name or a text form has to be made in both methods.
constexpr UStringView KElementConnexion = u"ParametresConnexionServeur";
TS_RESOURCESTRING(RS_StockConnexionNonEnregistre,
                  u"Impossible d'enregistrer les paramètres de connexion (%s)");
TS_RESOURCESTRING(RS_StockConnexionNombre,
                  u"Réglage %s de %s invalide : « %s » n'est pas un nombre entier positif");

// The text of the child ANom; false when the child is absent.
bool StockConnexionTexte(const TNoeudXML& AElement, UStringView ANom, UString& ATexte) {
  // An element that is present but empty returns true with an empty text, which callers tell apart
  // from an absent one. ATexte is changed only when the element exists.
  TNoeudXML e = ChercherElementParTag(AElement, ANom);
  if (!e) return false;
  ATexte.clear();
  for (TNoeudXML n = e.PremierFils(); n; n = n.FrereSuivant())
    if (n.TypeNoeud() == TEXT_NODE || n.TypeNoeud() == CDATA_SECTION_NODE) ATexte += n.Valeur();
  return true;
}

// The unsigned decimal number of the child ANom into AValeur (at most
// AMaximum); an absent child leaves it. Another text leaves it too and, for
// the first such child, names it in AErreur.
template <typename T>
void StockConnexionNombre(const TNoeudXML& AElement, UStringView ANom, T& AValeur,
                          uint64_t AMaximum, UString& AErreur) {
  UString t;
  if (!StockConnexionTexte(AElement, ANom, t)) return;
  uint64_t v = 0;
  // Twenty digits are enough for the largest 64-bit value, 18446744073709551615. Leading zeros
  // count towards the limit.
  bool LLu = !t.empty() && t.size() <= 20;
  for (char16_t c : t) {
    if (!LLu) break;
    // Tests v * 10 + digit <= AMaximum without computing a product that could overflow. With a
    // maximum of 4294967295 and v at 429496729, a 5 gives the limit 429496729 and passes, while a
    // 6 gives 429496728 and is refused. Signs and spaces fail the digit test.
    LLu = c >= u'0' && c <= u'9' && v <= (AMaximum - (c - u'0')) / 10;
    // Also runs for a refused character, but the loop then stops and v is not stored.
    v = v * 10 + (c - u'0');
  }
  if (LLu) {
    AValeur = static_cast<T>(v);
  } else if (AErreur.empty()) {
    // Only the first bad setting is named, and later ones do not replace the message.
    AErreur = Format(RS_StockConnexionNombre, {UString(ANom), UString(KElementConnexion), t});
  }
}

}  // namespace

TStockageParametresConnexionServeur::TStockageParametresConnexionServeur(
    IPtr<IPersistanceParametresApplicatif> AParametres)
    : TObjetInterfacable(true), FParametres(std::move(AParametres)) {}

void TStockageParametresConnexionServeur::Charger(TypeParametresConnexionServeur& AServeur) {
  // Built without settings, the object loads and saves nothing and raises no error.
  if (!FParametres) return;
  TNoeudXML LElement = ChercherElementParTag(FParametres->GetRacine(), KElementConnexion);
  if (!LElement) return;
  UString t;
  // The two switches treat unexpected text differently. This one is on only for exactly "true",
  // while ActivationUDP is off only for exactly "false". An empty element thus turns the first off
  // and the second on.
  if (StockConnexionTexte(LElement, u"DeconnexionClientsTcpMorts", t))
    AServeur.DeconnexionClientsTcpMorts = t == u"true";
  if (StockConnexionTexte(LElement, u"ActivationUDP", t)) AServeur.ActivationUDP = t != u"false";
  // An empty port or address counts as not set and keeps the caller's value.
  if (StockConnexionTexte(LElement, u"PortUDP", t) && !t.empty()) AServeur.PortUDP = t;
  if (StockConnexionTexte(LElement, u"PortTCP", t) && !t.empty()) AServeur.PortTCP = t;
  if (StockConnexionTexte(LElement, u"AdresseEcoute", t) && !t.empty()) AServeur.AdresseEcoute = t;
  // Shared by the four reads below, so that a bad number does not stop the others from being read.
  UString LErreur;
  TypeGardeReception& g = AServeur.Garde;
  StockConnexionNombre(LElement, u"OctetsEnAttenteMax", g.OctetsEnAttenteMax, UINT64_MAX, LErreur);
  StockConnexionNombre(LElement, u"DelaiTramePartielle", g.DelaiTramePartielle, UINT32_MAX,
                       LErreur);
  StockConnexionNombre(LElement, u"DelaiTramePartielleLogue", g.DelaiTramePartielleLogue,
                       UINT32_MAX, LErreur);
  StockConnexionNombre(LElement, u"DelaiIdentification", g.DelaiIdentification, UINT32_MAX,
                       LErreur);
  // Raised last: by then AServeur holds every valid setting, and those with a bad number keep the
  // caller's value. A caller that catches the error can go on with that mixture.
  if (!LErreur.empty()) throw EConvertError(LErreur);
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
  // The receiving guard only when it is not the default one.
  const TypeGardeReception& g = AServeur.Garde;
  // A default-built guard serves as the reference. A delay equal to its default is not written
  // here, and Charger leaves the caller's value for a child it does not find.
  const TypeGardeReception d;
  if (g.OctetsEnAttenteMax != d.OctetsEnAttenteMax)
    AjouterElementXml(LElement, u"OctetsEnAttenteMax",
                      DepuisUtf8(std::to_string(g.OctetsEnAttenteMax)));
  if (g.DelaiTramePartielle != d.DelaiTramePartielle)
    AjouterElementXml(LElement, u"DelaiTramePartielle",
                      DepuisUtf8(std::to_string(g.DelaiTramePartielle)));
  if (g.DelaiTramePartielleLogue != d.DelaiTramePartielleLogue)
    AjouterElementXml(LElement, u"DelaiTramePartielleLogue",
                      DepuisUtf8(std::to_string(g.DelaiTramePartielleLogue)));
  if (g.DelaiIdentification != d.DelaiIdentification)
    AjouterElementXml(LElement, u"DelaiIdentification",
                      DepuisUtf8(std::to_string(g.DelaiIdentification)));
  // The elements above change only the document in memory. This call writes the file, so a failure
  // has to reach the caller.
  if (!FParametres->Enregistrer())
    throw EWriteError(Format(RS_StockConnexionNonEnregistre, {KElementConnexion}));
}

IPtr<IStockageParametresConnexionServeur> GetStockageParametresConnexionServeur() {
  return GetExtensionTypee<IStockageParametresConnexionServeur>();
}

}  // namespace tessaron
