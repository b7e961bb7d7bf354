#include "network/EnvoiHost.h"

#include <iterator>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "foundation/serialisation/ChaineCourte.h"
#include "foundation/systeme/XMLUtils.h"

namespace tessaron {

namespace {

// Capacities of the ANSI short strings of the binary layouts.
constexpr size_t KCapaciteNomFichierEH = 50;
constexpr size_t KCapaciteHostEH = 31;
constexpr size_t KCapaciteNomApplicationEH = 255;
constexpr size_t KAbsentEH = static_cast<size_t>(-1);

// Offsets of a server layout; KAbsentEH where the layout lacks the field.
// Every layout starts with the file name (51 bytes) and the host (32).
struct TDispositionServeurEH {
  size_t Taille;
  size_t Port;
  size_t NomApplication;
  size_t Version;
  size_t IdentServeurDonnees;
};
constexpr TDispositionServeurEH KDispositionsServeurEH[] = {
    {108, 84, KAbsentEH, 92, KAbsentEH},  // VHS_HostServeurOldMv1
    {360, 84, 88, 344, KAbsentEH},        // VHS_HostServeur1
    {109, 83, KAbsentEH, 89, 105},        // VHS_HostServeurOldMv
    {361, 83, 85, 341, 357},              // VHS_HostServeur2
};
constexpr size_t KNomFichierEH = 0;
constexpr size_t KHostServeurEH = 51;

// Offsets of a client layout. Every layout starts with the kind of process.
struct TDispositionClientEH {
  size_t Taille;
  size_t GenreProduit;
  size_t Host;
  size_t Version;
};
constexpr TDispositionClientEH KDispositionsClientEH[] = {
    {53, KAbsentEH, 1, 37},    // VHC_HostClientOldMv
    {305, KAbsentEH, 1, 289},  // VHC_HostClientAvant2012
    {306, 1, 2, 290},          // VHC_HostClientAvant2013
};

void EcrireU16EH(uint8_t* p, uint16_t v) {
  p[0] = static_cast<uint8_t>(v);
  p[1] = static_cast<uint8_t>(v >> 8);
}
void EcrireU32EH(uint8_t* p, uint32_t v) {
  for (int k = 0; k < 4; ++k) p[k] = static_cast<uint8_t>(v >> (8 * k));
}
uint16_t LireU16EH(const uint8_t* p) {
  return static_cast<uint16_t>(p[0] | p[1] << 8);
}
uint32_t LireU32EH(const uint8_t* p) {
  return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

// The first four numbers of the version as 32-bit integers, zeros after.
void EcrireVersionEH(uint8_t* p, const TypeVersion& AVersion) {
  for (size_t k = 0; k < 4; ++k)
    EcrireU32EH(p + 4 * k, k < AVersion.Numeros.size() ? AVersion.Numeros[k] : 0);
}
// Four integers, each giving one number (its low byte).
TypeVersion LireVersionEH(const uint8_t* p) {
  TypeVersion v;
  for (size_t k = 0; k < 4; ++k) v.Numeros.push_back(static_cast<uint8_t>(LireU32EH(p + 4 * k)));
  return v;
}

// A kind of process read from a byte: values outside the enumeration are
// unknown.
TypeGenreProcess GenreProcessDeOctetEH(uint8_t AOctet) {
  return AOctet <= GP_ServiceWeb ? static_cast<TypeGenreProcess>(AOctet) : GP_Inconnu;
}

// The name of an enumeration value; empty outside the name table.
template <class E>
UString NomValeurEH(E AValeur) {
  const std::vector<UString>& n = InfoType<E>()->NomsEnumeration;
  const auto k = static_cast<size_t>(static_cast<std::make_unsigned_t<std::underlying_type_t<E>>>(
      static_cast<std::underlying_type_t<E>>(AValeur)));
  return k < n.size() ? n[k] : UString();
}
// The value named ANom (without regard to case); AValeur is kept for a name
// the table does not hold.
template <class E>
void LireValeurEH(const UString& ANom, E& AValeur) {
  if (ANom.empty()) return;
  const TInfoType* t = InfoType<E>();
  const int k = t->IndiceEnumeration(ANom);
  if (k < 0 || t->NomsEnumeration[static_cast<size_t>(k)].empty()) return;
  AValeur = static_cast<E>(k);
}

// A decimal number of digits only (blanks around allowed) not above AMax.
bool LireDecimalEH(const UString& ATexte, uint64_t AMax, uint64_t& AValeur) {
  size_t d = 0, f = ATexte.size();
  const auto LBlanc = [](char16_t c) {
    return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n';
  };
  while (d < f && LBlanc(ATexte[d])) ++d;
  while (f > d && LBlanc(ATexte[f - 1])) --f;
  if (d == f) return false;
  uint64_t v = 0;
  for (size_t k = d; k < f; ++k) {
    const char16_t c = ATexte[k];
    if (c < u'0' || c > u'9') return false;
    v = v * 10 + static_cast<uint64_t>(c - u'0');
    if (v > AMax) return false;
  }
  AValeur = v;
  return true;
}

UString DecimalEH(uint64_t AValeur) {
  return DepuisUtf8(std::to_string(AValeur));
}

// The child elements of a record's root, looked up by name.
class TEnfantsXmlEH {
 public:
  explicit TEnfantsXmlEH(const TNoeudXML& AElement) {
    for (TNoeudXML n = AElement.PremierFils(); n; n = n.FrereSuivant())
      if (n.TypeNoeud() == ELEMENT_NODE) FElements.push_back({n.Nom(), n});
  }
  // The first element of that name, nil when none.
  TNoeudXML Premier(std::u16string_view ANom) const {
    for (const auto& [LNom, n] : FElements)
      if (LNom == ANom) return n;
    return TNoeudXML();
  }
  std::vector<TNoeudXML> Tous(std::u16string_view ANom) const {
    std::vector<TNoeudXML> r;
    for (const auto& [LNom, n] : FElements)
      if (LNom == ANom) r.push_back(n);
    return r;
  }
  // The text of the first element of that name; false when there is none.
  bool Texte(std::u16string_view ANom, UString& ATexte) const {
    const TNoeudXML n = Premier(ANom);
    if (!n) return false;
    ATexte = LireTexteNoeud(n);
    return true;
  }

 private:
  std::vector<std::pair<UString, TNoeudXML>> FElements;
};

// The number held by the element of that name: false when the element is
// missing or does not hold a number up to AMax; AValeur is then kept.
template <class T>
bool LireNombreEH(const TEnfantsXmlEH& AEnfants, std::u16string_view ANom, uint64_t AMax,
                  T& AValeur) {
  UString t;
  uint64_t v = 0;
  if (!AEnfants.Texte(ANom, t) || !LireDecimalEH(t, AMax, v)) return false;
  AValeur = static_cast<T>(v);
  return true;
}

std::vector<uint8_t> OctetsDeTexteEH(const std::string& ATexte) {
  return std::vector<uint8_t>(ATexte.begin(), ATexte.end());
}

}  // namespace

// --- TEnvoiHost.

void TEnvoiHost::EcrireXml(const TNoeudXML& AElement) const {
  AjouterElementXml(AElement, u"GenreProcess", NomValeurEH(FGenreProcess));
  AjouterElementXml(AElement, u"GenreProduit", NomValeurEH(FGenreProduit));
  for (uint8_t n : FVersion.Numeros) AjouterElementXml(AElement, u"NumeroVersion", DecimalEH(n));
  AjouterElementXml(AElement, u"StrVersion", FStrVersion);
  AjouterElementXml(AElement, u"PaysDistribution", NomValeurEH(FPaysDeDistribution));
}

bool TEnvoiHost::LireXml(const TNoeudXML& AElement) {
  const TEnfantsXmlEH e(AElement);
  UString t;
  bool r = true;
  if (e.Texte(u"GenreProcess", t))
    LireValeurEH(t, FGenreProcess);
  else
    r = false;
  if (e.Texte(u"GenreProduit", t))
    LireValeurEH(t, FGenreProduit);
  else
    r = false;
  // A version without numbers is written without elements: kept as it was.
  const std::vector<TNoeudXML> LNumeros = e.Tous(u"NumeroVersion");
  if (!LNumeros.empty()) {
    TypeVersion v;
    for (const TNoeudXML& n : LNumeros) {
      uint64_t x = 0;
      if (!LireDecimalEH(LireTexteNoeud(n), 255, x)) {
        r = false;
        x = 0;
      }
      v.Numeros.push_back(static_cast<uint8_t>(x));
    }
    FVersion = std::move(v);
  }
  if (e.Texte(u"StrVersion", t)) FStrVersion = t;
  if (e.Texte(u"PaysDistribution", t)) LireValeurEH(t, FPaysDeDistribution);
  return r;
}

std::vector<uint8_t> TEnvoiHost::SerialiserXml() const {
  TDocumentXML d;
  EcrireXml(d.Nouveau(u"Root"));
  return OctetsDeTexteEH(VersUtf8(d.Xml()));
}

bool TEnvoiHost::EstXml(const uint8_t* ABuffer, size_t ATaille) {
  return ATaille > 2 && ABuffer[0] == '<' && ABuffer[1] == '?';
}

bool TEnvoiHost::DeserialiserXml(const uint8_t* ABuffer, size_t ATaille) {
  if (ATaille > KTailleMaxEnvoiHost) return false;
  try {
    TDocumentXML d;
    d.ChargerOctets(std::string_view(reinterpret_cast<const char*>(ABuffer), ATaille));
    return LireXml(d.DocumentElement());
  } catch (const std::exception&) {
    return false;  // a document that does not load is a record that does not read
  }
}

// --- TEnvoiHostServeur.

std::vector<uint8_t> TEnvoiHostServeur::Serialiser(TypeVersionHostServeur AVersion) const {
  if (AVersion == VHS_HostServeur) return SerialiserXml();
  if (AVersion > VHS_HostServeur2) return {};
  const TDispositionServeurEH& d = KDispositionsServeurEH[AVersion];
  std::vector<uint8_t> b(d.Taille, 0);
  DepuisTexteAnsi(b.data() + KNomFichierEH, KCapaciteNomFichierEH, FNomFichier);
  DepuisTexteAnsi(b.data() + KHostServeurEH, KCapaciteHostEH, FHost);
  EcrireU16EH(b.data() + d.Port, FPortTCP);
  if (d.NomApplication != KAbsentEH)
    DepuisTexteAnsi(b.data() + d.NomApplication, KCapaciteNomApplicationEH, FNomApplication);
  EcrireVersionEH(b.data() + d.Version, FVersion);
  if (d.IdentServeurDonnees != KAbsentEH)
    EcrireU32EH(b.data() + d.IdentServeurDonnees, FIdentServeurDonnees);
  return b;
}

bool TEnvoiHostServeur::Deserialiser(const uint8_t* ABuffer, size_t ATaille,
                                     TypeVersionHostServeur& AVersion) {
  if (EstXml(ABuffer, ATaille)) {
    AVersion = VHS_HostServeur;
    return DeserialiserXml(ABuffer, ATaille);
  }
  for (size_t v = 0; v < std::size(KDispositionsServeurEH); ++v) {
    const TDispositionServeurEH& d = KDispositionsServeurEH[v];
    if (ATaille != d.Taille) continue;
    // A length beyond its capacity: damaged, nothing is taken.
    if (ABuffer[KNomFichierEH] > KCapaciteNomFichierEH || ABuffer[KHostServeurEH] > KCapaciteHostEH)
      return false;
    AVersion = static_cast<TypeVersionHostServeur>(v);
    FNomFichier = VersTexteAnsi(ABuffer + KNomFichierEH, KCapaciteNomFichierEH);
    FHost = VersTexteAnsi(ABuffer + KHostServeurEH, KCapaciteHostEH);
    FPortTCP = LireU16EH(ABuffer + d.Port);
    FVersion = LireVersionEH(ABuffer + d.Version);
    if (d.IdentServeurDonnees != KAbsentEH)
      FIdentServeurDonnees = LireU32EH(ABuffer + d.IdentServeurDonnees);
    return true;
  }
  return false;
}

TypeVersionHostServeur TEnvoiHostServeur::GetVersionDepuisClient(
    TypeVersionHostClient AVersionClient) {
  switch (AVersionClient) {
    case VHC_HostClientOldMv:
      return VHS_HostServeurOldMv;
    case VHC_HostClientAvant2012:
    case VHC_HostClientAvant2013:
      return VHS_HostServeur2;
    case VHC_HostClient:
      break;
  }
  return VHS_HostServeur;
}

void TEnvoiHostServeur::EcrireXml(const TNoeudXML& AElement) const {
  TEnvoiHost::EcrireXml(AElement);
  AjouterElementXml(AElement, u"NomFichier", FNomFichier);
  AjouterElementXml(AElement, u"Host", FHost);
  AjouterElementXml(AElement, u"PortTcp", DecimalEH(FPortTCP));
  AjouterElementXml(AElement, u"IdentServeurDonnees", DecimalEH(FIdentServeurDonnees));
  AjouterElementXml(AElement, u"IdentifiantBase", FIdentifiantBase);
}

bool TEnvoiHostServeur::LireXml(const TNoeudXML& AElement) {
  bool r = TEnvoiHost::LireXml(AElement);
  const TEnfantsXmlEH e(AElement);
  if (!e.Texte(u"NomFichier", FNomFichier)) r = false;
  if (!e.Texte(u"Host", FHost)) r = false;
  if (!LireNombreEH(e, u"PortTcp", 0xFFFF, FPortTCP)) r = false;
  if (!LireNombreEH(e, u"IdentServeurDonnees", 0xFFFFFFFF, FIdentServeurDonnees)) r = false;
  if (!e.Texte(u"IdentifiantBase", FIdentifiantBase)) return false;
  return r;
}

// --- TEnvoiHostClient.

std::vector<uint8_t> TEnvoiHostClient::Serialiser(TypeVersionHostClient AVersion) const {
  if (AVersion == VHC_HostClient) return SerialiserXml();
  if (AVersion > VHC_HostClientAvant2013) return {};
  const TDispositionClientEH& d = KDispositionsClientEH[AVersion];
  std::vector<uint8_t> b(d.Taille, 0);
  b[0] = FGenreProcess;
  if (d.GenreProduit != KAbsentEH) b[d.GenreProduit] = FGenreProduit;
  DepuisTexteAnsi(b.data() + d.Host, KCapaciteHostEH, FHost);
  EcrireVersionEH(b.data() + d.Version, FVersion);
  return b;
}

bool TEnvoiHostClient::Deserialiser(const uint8_t* ABuffer, size_t ATaille,
                                    TypeVersionHostClient& AVersion) {
  if (EstXml(ABuffer, ATaille)) {
    AVersion = VHC_HostClient;
    return DeserialiserXml(ABuffer, ATaille);
  }
  for (size_t v = 0; v < std::size(KDispositionsClientEH); ++v) {
    const TDispositionClientEH& d = KDispositionsClientEH[v];
    if (ATaille != d.Taille) continue;
    if (ABuffer[d.Host] > KCapaciteHostEH) return false;
    AVersion = static_cast<TypeVersionHostClient>(v);
    // The product kind of the 306-byte layout is not taken.
    FGenreProcess = GenreProcessDeOctetEH(ABuffer[0]);
    FHost = VersTexteAnsi(ABuffer + d.Host, KCapaciteHostEH);
    FVersion = LireVersionEH(ABuffer + d.Version);
    return true;
  }
  return false;
}

void TEnvoiHostClient::EcrireXml(const TNoeudXML& AElement) const {
  TEnvoiHost::EcrireXml(AElement);
  AjouterElementXml(AElement, u"Host", FHost);
  for (uint32_t a : FAdressesIpLocales)
    AjouterElementXml(AElement, u"AdresseIpLocale", DecimalEH(a));
  UString LOptions = u";";
  if (FOptions.Contient(OL_MiseAJour)) LOptions += u"MAJ;";
  AjouterElementXml(AElement, u"Options", LOptions);
}

bool TEnvoiHostClient::LireXml(const TNoeudXML& AElement) {
  bool r = TEnvoiHost::LireXml(AElement);
  const TEnfantsXmlEH e(AElement);
  if (!e.Texte(u"Host", FHost)) r = false;
  const std::vector<TNoeudXML> LAdresses = e.Tous(u"AdresseIpLocale");
  if (!LAdresses.empty()) {
    std::vector<uint32_t> a;
    for (const TNoeudXML& n : LAdresses) {
      uint64_t x = 0;
      if (LireDecimalEH(LireTexteNoeud(n), 0xFFFFFFFF, x))
        a.push_back(static_cast<uint32_t>(x));
      else
        r = false;
    }
    FAdressesIpLocales = std::move(a);
  }
  UString t;
  if (e.Texte(u"Options", t)) {
    FOptions = {};
    if (t.find(u";MAJ;") != UString::npos) FOptions.Inclure(OL_MiseAJour);
  }
  return r;
}

}  // namespace tessaron
