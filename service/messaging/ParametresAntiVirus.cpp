// The antivirus scan engine's settings: text conversions and the settings
// file element.
#include "service/messaging/ParametresAntiVirus.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <cstring>
#include <string>

#include "foundation/noyau/ChainesRessources.h"
#include "foundation/noyau/Encodage.h"
#include "foundation/noyau/Exceptions.h"
#include "foundation/noyau/Format.h"
#include "foundation/objets/DictionnaireExtensions.h"
#include "foundation/systeme/XMLUtils.h"

namespace tessaron {

TS_RESOURCESTRING(
    RS_SseEtatInvalide,
    u"\"%s\" n'est pas un état valide pour l'interrogation du serveur Symantec Scan Engine.");
TS_RESOURCESTRING(RS_SseAdresseInvalide, u"\"%s\" n'est pas une adresse IP v4 valide.");
TS_RESOURCESTRING(RS_SsePortInvalide, u"\"%s\" n'est pas un port TCP valide.");
TS_RESOURCESTRING(RS_SseNonEnregistre,
                  u"Impossible d'enregistrer les paramètres de l'antivirus (%s)");

namespace {

constexpr UStringView KElementSse = u"SymantecScanEngine";
// These two words are both the stored values and the only texts SetInterrogerServeurTexte accepts,
// compared exactly, accents and case included. Changing one makes settings files already written
// raise the state error.
constexpr UStringView KSseActive = u"Activé";
constexpr UStringView KSseDesactive = u"Désactivé";

// The text of the child ANom; false when absent.
bool TexteEnfantSse(const TNoeudXML& AElement, UStringView ANom, UString& ATexte) {
  // The result separates an absent child, which leaves ATexte untouched, from an empty one, which
  // clears it and returns true.
  TNoeudXML e = ChercherElementParTag(AElement, ANom);
  if (!e) return false;
  ATexte.clear();
  for (TNoeudXML n = e.PremierFils(); n; n = n.FrereSuivant())
    if (n.TypeNoeud() == TEXT_NODE || n.TypeNoeud() == CDATA_SECTION_NODE) ATexte += n.Valeur();
  return true;
}

// Whether ATexte goes to the ANSI code page and back unchanged.
bool EstTexteAnsiSse(UStringView ATexte) {
  // A character with no place in the code page does not survive the round trip, and one such
  // character is enough to refuse the text.
  for (char16_t c : ATexte)
    if (Cp1252VersCaractere(CaractereVersCp1252(c)) != c) return false;
  return true;
}

}  // namespace

UString TypeParametresSse::GetInterrogerServeurTexte() const {
  return UString(FInterrogerServeur ? KSseActive : KSseDesactive);
}

void TypeParametresSse::SetInterrogerServeurTexte(UStringView ATexte) {
  if (ATexte == KSseActive)
    FInterrogerServeur = true;
  else if (ATexte == KSseDesactive)
    FInterrogerServeur = false;
  else
    throw Exception(Format(RS_SseEtatInvalide, {UString(ATexte)}));
}

void TypeParametresSse::SetNomServeur(UStringView ANom) {
  // The name is kept even when it cannot be resolved. An empty name skips the lookup and leaves
  // the address alone.
  FNomServeur = UString(ANom);
  if (ANom.empty()) return;
  addrinfo LIndications{};
  LIndications.ai_family = AF_INET;
  LIndications.ai_socktype = SOCK_STREAM;
  addrinfo* LResultat = nullptr;
  // This lookup may wait on the network, and it blocks the calling thread meanwhile. On failure
  // there is no result list to free, hence the direct return.
  if (::getaddrinfo(VersUtf8(ANom).c_str(), nullptr, &LIndications, &LResultat) != 0) return;
  for (addrinfo* a = LResultat; a; a = a->ai_next)
    if (a->ai_family == AF_INET) {
      std::memcpy(FAdresseIpServeur.data(),
                  &reinterpret_cast<const sockaddr_in*>(a->ai_addr)->sin_addr, 4);
      break;
    }
  ::freeaddrinfo(LResultat);
}

UString TypeParametresSse::GetAdresseIpTexte() const {
  const auto& a = FAdresseIpServeur;
  return DepuisUtf8(std::to_string(a[0]) + "." + std::to_string(a[1]) + "." + std::to_string(a[2]) +
                    "." + std::to_string(a[3]));
}

void TypeParametresSse::SetAdresseIpTexte(UStringView ATexte) {
  in_addr LAdresse{};
  // inet_pton takes the strict dotted form only; the broadcast address is
  // refused as the platform's parser does.
  if (!EstTexteAnsiSse(ATexte) || ATexte.size() > 15 ||
      ::inet_pton(AF_INET, VersUtf8(ATexte).c_str(), &LAdresse) != 1 ||
      LAdresse.s_addr == INADDR_BROADCAST)
    throw Exception(Format(RS_SseAdresseInvalide, {UString(ATexte)}));
  // Reached only after every check has passed, so a refused text leaves the previous address in
  // place.
  std::memcpy(FAdresseIpServeur.data(), &LAdresse, 4);
}

UString TypeParametresSse::GetPortTexte() const {
  return DepuisUtf8(std::to_string(FPortTcpServeur));
}

void TypeParametresSse::SetPortTexte(UStringView ATexte) {
  UStringView t = ATexte;
  // One leading "+" is accepted and not counted among the five characters: "+1344" gives 1344,
  // while "+" alone is refused.
  if (!t.empty() && t.front() == u'+') t.remove_prefix(1);
  uint32_t v = 0;
  // Five digits bound v to 99999, so it cannot overflow. LLu stays false after the first bad
  // character, and the range test then refuses values such as 65536.
  bool LLu = !t.empty() && t.size() <= 5;
  for (char16_t c : t) {
    LLu = LLu && c >= u'0' && c <= u'9';
    if (LLu) v = v * 10 + (c - u'0');
  }
  if (!LLu || v > 65535) throw Exception(Format(RS_SsePortInvalide, {UString(ATexte)}));
  FPortTcpServeur = static_cast<uint16_t>(v);
}

UString TypeParametresSse::GetAdresseEtPortTexte() const {
  UString r = GetAdresseIpTexte();
  if (FPortTcpServeur != KPortIcapParDefaut) r += u":" + GetPortTexte();
  return r;
}

UString TypeParametresSse::GetLibelleServeur() const {
  const UString LAdresse = GetAdresseEtPortTexte();
  if (FNomServeur.empty()) return LAdresse;
  if (FNomServeur.find(LAdresse) != UString::npos) return FNomServeur;
  return FNomServeur + u" (" + LAdresse + u")";
}

// ---- TParametresAntiVirus ------------------------------------------------------

TParametresAntiVirus::TParametresAntiVirus(IPtr<IPersistanceParametresApplicatif> AParametres,
                                           UString ATypeDeClient)
    : TObjetInterfacable(true),
      FParametres(std::move(AParametres)),
      FTypeDeClient(std::move(ATypeDeClient)) {}

TypeParametresSse TParametresAntiVirus::GetParametresSse() {
  if (FLu) return FCache;
  // Starts from the defaults, so a missing file, element or child keeps its default value. A child
  // that is present but empty is different: the state, address and port setters refuse an empty
  // text.
  TypeParametresSse p = C_ParametresSseParDefaut;
  p.FTypeDeClient = FTypeDeClient;
  TNoeudXML LElement;
  int32_t LVersion = 0;
  bool LConfiguration = false;
  if (FParametres &&
      FParametres->ChercherElement(KElementSse, LElement, LVersion, LConfiguration) && LElement) {
    UString t;
    if (TexteEnfantSse(LElement, u"InterrogerServeur", t)) p.SetInterrogerServeurTexte(t);
    if (TexteEnfantSse(LElement, u"AdresseIpServeur", t)) p.SetAdresseIpTexte(t);
    // A host name that resolves overrides the stored address.
    if (TexteEnfantSse(LElement, u"NomServeur", t)) p.SetNomServeur(t);
    if (TexteEnfantSse(LElement, u"PortIpServeur", t)) p.SetPortTexte(t);
  }
  // The cache is filled only once every setter has returned. If one raises, FLu stays false and
  // the next call reads the file again.
  FCache = p;
  FLu = true;
  return FCache;
}

void TParametresAntiVirus::SetParametresSse(const TypeParametresSse& AParametres) {
  // Without a settings file the call returns quietly and the cache keeps its former content.
  if (!FParametres) return;
  TNoeudXML LElement;
  FParametres->GetElement(KElementSse, 1, LElement, true);
  if (LElement) {
    AjouterElementXml(LElement, u"InterrogerServeur", AParametres.GetInterrogerServeurTexte());
    AjouterElementXml(LElement, u"NomServeur", AParametres.FNomServeur);
    AjouterElementXml(LElement, u"AdresseIpServeur", AParametres.GetAdresseIpTexte());
    AjouterElementXml(LElement, u"PortIpServeur", AParametres.GetPortTexte());
    // The cache takes the new values before the save, so later reads return them even if the save
    // below raises.
    FCache = AParametres;
    // The client type belongs to this object and is not stored in the file; whatever value the
    // caller's record carries is replaced.
    FCache.FTypeDeClient = FTypeDeClient;
    FLu = true;
  }
  // A false result becomes an EWriteError, so the caller learns that the settings did not reach
  // the file.
  if (!FParametres->Enregistrer())
    throw EWriteError(Format(RS_SseNonEnregistre, {UString(KElementSse)}));
}

IPtr<IStockageParametresSse> GetStockageParametresSse() {
  return GetExtensionTypee<IStockageParametresSse>();
}

}  // namespace tessaron
