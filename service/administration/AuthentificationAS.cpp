// The cryptography of the console's login.
#include "service/administration/AuthentificationAS.h"

#include <chrono>
#include <cstring>

#include "foundation/noyau/ChainesRessources.h"
#include "foundation/noyau/Format.h"
#include "foundation/noyau/OutilsChaine.h"
#include "foundation/objets/AdminJournal.h"
#include "foundation/systeme/Chiffrement.h"
#include "foundation/systeme/Horloge.h"
#include "service/application/PersistanceParametresApplicatif.h"

namespace tessaron {

namespace {

// Journalled by AppliquerSecretsAuthentificationAS with the element's name as argument 0 and the
// faulty attribute's name as argument 1; the refused text itself is not passed.
TS_RESOURCESTRING(
    RS_SecretsConsoleInvalides,
    u"Réglage \"%0:s\" ignoré (attribut \"%1:s\" invalide) : la connexion de la console "
    u"garde ses valeurs par défaut");

// Sets just the key and the marker; the two characters keep the member initialisers of the type,
// '#' and ':'.
TypeSecretsAuthentificationAS SecretsParDefautAS() {
  TypeSecretsAuthentificationAS s;
  s.CleFixe = TGUID::Depuis("{6A1F3C92-5B7E-4D08-9E2A-C41B7D35F086}");
  s.Marqueur = 0x54534144u;
  return s;
}

// The single copy of the secrets, behind both the public reader and the public writer. A static
// local is built at first use, so a caller that runs during static initialisation still finds the
// defaults in place.
TypeSecretsAuthentificationAS& SecretsModifiablesAS() {
  static TypeSecretsAuthentificationAS s = SecretsParDefautAS();
  return s;
}

// Low byte first whatever the host's byte order: 0x11223344 is written as 44 33 22 11. LireMot32AS
// must keep the same order.
void EcrireMot32AS(uint8_t* AOctets, uint32_t AValeur) {
  for (int i = 0; i < 4; ++i) AOctets[i] = static_cast<uint8_t>(AValeur >> (8 * i));
}

uint32_t LireMot32AS(const uint8_t* AOctets) {
  uint32_t v = 0;
  // The cast comes before the shift: a byte of 0x80 or more promoted to int would otherwise be
  // shifted into the sign bit.
  for (int i = 0; i < 4; ++i) v |= static_cast<uint32_t>(AOctets[i]) << (8 * i);
  return v;
}

// Common path of both DechiffrerAS overloads and of EstValide. AClair is emptied first and filled
// only on success, so a failed call never leaves a partial or earlier result in it.
bool DechiffrerAvecAS(TChiffreurAES128& AChiffreur, const std::vector<uint8_t>& AChiffre,
                      std::vector<uint8_t>& AClair) {
  AClair.clear();
  // CBC output is a whole number of 16-byte blocks, and padding makes it at least one, so 0 or 17
  // bytes are refused before the cipher is called.
  if (AChiffre.empty() || AChiffre.size() % 16 != 0) return false;
  std::vector<uint8_t> LTampon(AChiffre.size());
  size_t LTaille = 0;
  if (!AChiffreur.TryDechiffrer(AChiffre.data(), LTampon.data(), LTampon.size(), LTaille))
    return false;
  // The buffer was sized for the ciphertext; removing the padding leaves less, for instance 32
  // bytes out of the 48 of a challenge.
  LTampon.resize(LTaille);
  AClair = std::move(LTampon);
  return true;
}

// "31" and "0x1F" both give 31. AValeur is written only on success, and signs or spaces are
// refused like any other non-digit.
bool LireMarqueurAS(const UString& ATexte, uint32_t& AValeur) {
  UStringView t(ATexte);
  uint32_t LBase = 10;
  // A bare "0x" has size 2, stays in base 10 and then fails on its 'x'.
  if (t.size() > 2 && t[0] == u'0' && (t[1] == u'x' || t[1] == u'X')) {
    LBase = 16;
    t.remove_prefix(2);
  }
  // Ten digits are enough for 4294967295, the largest 32-bit value; the limit counts what follows
  // the "0x".
  if (t.empty() || t.size() > 10) return false;
  uint64_t v = 0;
  for (char16_t c : t) {
    int d = -1;
    if (c >= u'0' && c <= u'9')
      d = c - u'0';
    else if (LBase == 16 && c >= u'a' && c <= u'f')
      d = c - u'a' + 10;
    else if (LBase == 16 && c >= u'A' && c <= u'F')
      d = c - u'A' + 10;
    if (d < 0 || static_cast<uint32_t>(d) >= LBase) return false;
    v = v * LBase + static_cast<uint64_t>(d);
    // Tested after each digit, so v is at most 0xFFFFFFFF before the next multiplication and
    // cannot overflow its 64 bits. 4294967296 is refused on its last digit.
    if (v > 0xFFFFFFFFu) return false;
  }
  AValeur = static_cast<uint32_t>(v);
  return true;
}

// One UTF-16 unit, not a surrogate, not a control character.
bool LireCaractereAS(const UString& ATexte, char16_t& AValeur) {
  // A character outside the basic plane takes two units and is refused here; the surrogate test
  // below catches half of such a pair standing alone.
  if (ATexte.size() != 1) return false;
  const char16_t c = ATexte[0];
  if (c < 0x20 || (c >= 0xD800 && c <= 0xDFFF)) return false;
  AValeur = c;
  return true;
}

}  // namespace

TypeLectureSecretsAS AppliquerSecretsAuthentificationAS(
    IPersistanceParametresApplicatif* AParametres) {
  const TypeSecretsAuthentificationAS LDefauts = SecretsParDefautAS();
  // Installed before anything is read, so the early returns below leave the defaults in force,
  // even when an earlier call had set other values.
  DefinirSecretsAuthentificationAS(LDefauts);
  TNoeudXML e;
  int32_t LVersion = 0;
  bool LConfiguration = false;
  if (!AParametres ||
      !AParametres->ChercherElement(KElementSecretsAuthentificationAS, e, LVersion, LConfiguration))
    return TypeLectureSecretsAS::Absents;
  // The attributes are parsed into a copy that is installed only at the end: a bad Separateur also
  // discards a CleFixe that was read correctly.
  TypeSecretsAuthentificationAS s = LDefauts;
  const auto Faute = [&](const char16_t* AAttribut) {
    if (IPtr<IAdminJournalEvenement> LJournal = GetAdminJournalEvenement())
      LJournal->AjouterEvenement(
          u"TRACE", 2,
          Format(RS_SecretsConsoleInvalides,
                 {UString(KElementSecretsAuthentificationAS), UString(AAttribut)}));
    return TypeLectureSecretsAS::Malformes;
  };
  // An absent attribute keeps its default, while one that is present must parse; a null GUID
  // parses but is refused as a key.
  if (e.AAttribut(u"CleFixe") &&
      (!TGUID::EssayerDepuisTexte(e.Attribut(u"CleFixe"), s.CleFixe) || s.CleFixe.EstNul()))
    return Faute(u"CleFixe");
  if (e.AAttribut(u"Marqueur") && !LireMarqueurAS(e.Attribut(u"Marqueur"), s.Marqueur))
    return Faute(u"Marqueur");
  if (e.AAttribut(u"CaractereMarqueur") &&
      !LireCaractereAS(e.Attribut(u"CaractereMarqueur"), s.CaractereMarqueur))
    return Faute(u"CaractereMarqueur");
  if (e.AAttribut(u"Separateur") && !LireCaractereAS(e.Attribut(u"Separateur"), s.Separateur))
    return Faute(u"Separateur");
  DefinirSecretsAuthentificationAS(s);
  return TypeLectureSecretsAS::Lus;
}

const TypeSecretsAuthentificationAS& SecretsAuthentificationAS() {
  return SecretsModifiablesAS();
}

void DefinirSecretsAuthentificationAS(const TypeSecretsAuthentificationAS& ASecrets) {
  SecretsModifiablesAS() = ASecrets;
}

// The cast keeps the low 32 bits, so the count wraps about every 49.7 days. Compare two values by
// unsigned subtraction, not by order.
uint32_t TicksMillisecondes() {
  return static_cast<uint32_t>(
      std::chrono::duration_cast<std::chrono::milliseconds>(HorlogeCourante().Maintenant())
          .count());
}

// One cipher serves the object's whole life, so Nouveau and EstValide share its key.
TDefisAuthentificationAS::TDefisAuthentificationAS(std::function<uint32_t()> AHorloge)
    : FChiffreur(std::make_unique<TChiffreurAES128>(CRYPT_MODE_CBC)),
      FHorloge(std::move(AHorloge)) {}

// Defined here because the header only forward-declares TChiffreurAES128, and unique_ptr needs the
// complete type to delete it.
TDefisAuthentificationAS::~TDefisAuthentificationAS() = default;

std::vector<uint8_t> TDefisAuthentificationAS::Nouveau() {
  uint8_t LClair[KTailleDefiClair];
  EcrireMot32AS(LClair, SecretsAuthentificationAS().Marqueur);
  EcrireMot32AS(LClair + 4, Maintenant());
  // Two passes: i = 8 fills bytes 8 to 23, then i = 24 copies only the 8 bytes left, the minimum
  // keeping memcpy inside the buffer.
  for (size_t i = 8; i < KTailleDefiClair; i += 16) {
    const auto a = TChiffreurAES128::GenererVecteurInitialisation().Octets();
    std::memcpy(LClair + i, a.data(), std::min<size_t>(16, KTailleDefiClair - i));
  }
  return FChiffreur->Chiffrer(LClair, sizeof LClair);
}

bool TDefisAuthentificationAS::EstValide(const std::vector<uint8_t>& ADefi) const {
  if (ADefi.size() != TChiffreurAES128::TailleAvecPadding(KTailleDefiClair)) return false;
  std::vector<uint8_t> LClair;
  if (!DechiffrerAvecAS(*FChiffreur, ADefi, LClair) || LClair.size() != KTailleDefiClair)
    return false;
  if (LireMot32AS(LClair.data()) != SecretsAuthentificationAS().Marqueur) return false;
  // Unsigned subtraction stays right across the wrap: made at 0xFFFFFF00 and checked at
  // 0x00000100, the age is 0x200, or 512 ms. A tick later than the present gives a huge age and is
  // refused.
  return Maintenant() - LireMot32AS(LClair.data() + 4) <= KDureeValiditeDefiMs;
}

UString NormaliserSelonMode(const UString& ATexte, uint32_t AMode) {
  return NormaliserPourComparaison(ATexte, static_cast<int>(AMode));
}

// With the default marker character, the login "ABC" gives "#abc#".
UString TexteCleLogin1(const UString& ALogin) {
  const char16_t m = SecretsAuthentificationAS().CaractereMarqueur;
  return UString(1, m) + NormaliserPourComparaison(ALogin, 3) + UString(1, m);
}

// Joins the texts as received, so the caller normalises both first: "abc" and "xyz" give
// "#abc:xyz#" with the default characters.
UString TexteCleLogin2(const UString& ALoginNormalise, const UString& AMotDePasseNormalise) {
  const TypeSecretsAuthentificationAS& s = SecretsAuthentificationAS();
  return UString(1, s.CaractereMarqueur) + ALoginNormalise + UString(1, s.Separateur) +
         AMotDePasseNormalise + UString(1, s.CaractereMarqueur);
}

std::vector<uint8_t> ChiffrerAS(const UString& ACleTexte, const std::vector<uint8_t>& AClair) {
  TChiffreurAES128 c(UStringView(ACleTexte), CRYPT_MODE_CBC);
  return c.Chiffrer(AClair);
}

std::vector<uint8_t> ChiffrerAS(const TGUID& ACle, const std::vector<uint8_t>& AClair) {
  TChiffreurAES128 c(ACle, CRYPT_MODE_CBC);
  return c.Chiffrer(AClair);
}

bool DechiffrerAS(const UString& ACleTexte, const std::vector<uint8_t>& AChiffre,
                  std::vector<uint8_t>& AClair) {
  TChiffreurAES128 c(UStringView(ACleTexte), CRYPT_MODE_CBC);
  return DechiffrerAvecAS(c, AChiffre, AClair);
}

bool DechiffrerAS(const TGUID& ACle, const std::vector<uint8_t>& AChiffre,
                  std::vector<uint8_t>& AClair) {
  TChiffreurAES128 c(ACle, CRYPT_MODE_CBC);
  return DechiffrerAvecAS(c, AChiffre, AClair);
}

bool MemesOctetsAS(const std::vector<uint8_t>& A, const std::vector<uint8_t>& B) {
  if (A.size() != B.size()) return false;
  uint8_t d = 0;
  // Differences are gathered without an early exit: 0x41 against 0x43 leaves bit 0x02 set in d,
  // and no later byte can clear it.
  for (size_t i = 0; i < A.size(); ++i) d |= static_cast<uint8_t>(A[i] ^ B[i]);
  return d == 0;
}

}  // namespace tessaron
