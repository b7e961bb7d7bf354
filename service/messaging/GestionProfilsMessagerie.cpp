// The messaging profiles and their settings file element.
#include "service/messaging/GestionProfilsMessagerie.h"

#include <string>

#include "database/ChiffrementCorva.h"
#include "foundation/noyau/Exceptions.h"
#include "foundation/noyau/Format.h"
#include "foundation/noyau/Guid.h"
#include "foundation/objets/DictionnaireExtensions.h"
#include "foundation/systeme/XMLUtils.h"
#include "service/messaging/ControleParametresSmtp.h"

namespace tessaron {

namespace {

constexpr UStringView KElementProfils = u"PROFILSMESSAGERIE";
constexpr UStringView KElementProfil = u"PROFIL";
// Written at each save that reaches the settings file. The reader takes the older login and
// password layout for version 1 only, so profiles read from such a file are converted by the next
// save.
constexpr int32_t KVersionProfils = 2;

// The text of the child ANom of AElement; empty when absent.
UString TexteEnfantProfil(const TNoeudXML& AElement, UStringView ANom) {
  UString r;
  TNoeudXML e = ChercherElementParTag(AElement, ANom);
  if (!e) return r;
  // One value may be spread over several nodes: text "ab", CDATA "c" and text "d" read as "abcd".
  // Comments and nested elements add nothing.
  for (TNoeudXML n = e.PremierFils(); n; n = n.FrereSuivant())
    if (n.TypeNoeud() == TEXT_NODE || n.TypeNoeud() == CDATA_SECTION_NODE) r += n.Valeur();
  return r;
}

// A decimal number up to AMaximum; 0 for any other text.
uint32_t EntierProfil(UStringView ATexte, uint32_t AMaximum) {
  // Ten digits are enough for UINT32_MAX (4294967295) and keep the uint64_t sum far from overflow.
  // Leading zeros count: "0000000025" gives 25, but one more zero gives 0.
  if (ATexte.empty() || ATexte.size() > 10) return 0;
  uint64_t v = 0;
  for (char16_t c : ATexte) {
    if (c < u'0' || c > u'9') return 0;
    v = v * 10 + uint64_t(c - u'0');
  }
  // Too large a number is dropped, not clamped: "70000" with a maximum of 65535 gives 0, a port
  // that ParametresSmtpIncomplets then reports as incomplete.
  return v > AMaximum ? 0 : uint32_t(v);
}

// True for "true" in any letter case. Everything else is false, including "1" and the empty text
// of an absent element.
bool BooleenProfil(UStringView ATexte) {
  return MajusculesLocale(ATexte) == u"TRUE";
}

int ChiffreHexaProfil(char16_t c) {
  if (c >= u'0' && c <= u'9') return c - u'0';
  if (c >= u'A' && c <= u'F') return c - u'A' + 10;
  if (c >= u'a' && c <= u'f') return c - u'a' + 10;
  return -1;
}

// The bytes of a hexadecimal text; false when it is not one.
bool OctetsHexaProfil(UStringView ATexte, std::vector<uint8_t>& AOctets) {
  // Two digits make one byte, the high half first: "4F" gives 4 * 16 + 15 = 79. An empty text
  // succeeds with no bytes. After a bad digit AOctets keeps the bytes decoded so far, so callers
  // must use it only when the result is true.
  if (ATexte.size() % 2 != 0) return false;
  AOctets.clear();
  for (size_t i = 0; i < ATexte.size(); i += 2) {
    const int h = ChiffreHexaProfil(ATexte[i]), l = ChiffreHexaProfil(ATexte[i + 1]);
    if (h < 0 || l < 0) return false;
    AOctets.push_back(uint8_t(h * 16 + l));
  }
  return true;
}

// An encrypted value from its text form; an empty value when the text is
// not one or its container cannot be read.
template <typename TValeur>
TValeur ValeurChiffreeProfil(UStringView ATexte) {
  TValeur r;
  std::vector<uint8_t> LOctets;
  // The hexadecimal form is checked first, so DepuisChaine is never handed a text with other
  // characters. The bytes themselves are not used; the trial decryption below decides whether the
  // value is kept.
  if (ATexte.size() >= 8 && OctetsHexaProfil(ATexte, LOctets)) {
    TValeur v = TValeur::DepuisChaine(ATexte);
    UString LClair;
    if (v.TryGetEnClair(LClair)) return v;
  }
  r.SetEnClair(u"");
  return r;
}

// The older reversible stored password: its hexadecimal decoded back to the
// clear text, stored again as a clear password; empty when it cannot be.
TypeMotDePasseChiffre AncienMotDePasseProfil(UStringView ATexte) {
  TypeMotDePasseChiffre r;
  std::vector<uint8_t> LOctets;
  UString LClair;
  // The decoder is called only with exactly the byte count of the older container. A wrong length,
  // a bad digit or an Exception from the decoder all end in an empty password, so one damaged
  // entry does not stop the other profiles from loading.
  if (OctetsHexaProfil(ATexte, LOctets) && LOctets.size() == TypeMotDePasseChiffreV1().size()) {
    try {
      LClair = TChiffrementCorva::DecoderAncienneForme(LOctets);
    } catch (const Exception&) {
      LClair.clear();
    }
  }
  r.SetEnClair(LClair);
  return r;
}

}  // namespace

TArrayProfilMessagerie LireProfilsMessagerie(const TNoeudXML& AElement, int32_t AVersion) {
  TArrayProfilMessagerie r;
  if (!AElement) return r;
  for (TNoeudXML e = AElement.PremierFils(); e; e = e.FrereSuivant()) {
    // Skips the white space and comments between elements, and elements of other names.
    if (e.TypeNoeud() != ELEMENT_NODE || e.Nom() != KElementProfil) continue;
    TypeProfilMessagerie p;
    TypeParametresSmtp& s = p.Parametres;
    p.Identifiant = TexteEnfantProfil(e, u"IDENTIFIANTPROFIL");
    p.Nom = TexteEnfantProfil(e, u"NOM");
    s.NomServeur = TexteEnfantProfil(e, u"NOMSERVEUR");
    // EntierProfil has already limited the value to 65535, so the narrowing cast loses nothing.
    s.PortTcpServeur = uint16_t(EntierProfil(TexteEnfantProfil(e, u"PORTIPSERVEUR"), 65535));
    s.AvecAuthentification = BooleenProfil(TexteEnfantProfil(e, u"AVECAUTHENTIFICATION"));
    const UString LLogin = TexteEnfantProfil(e, u"IDENTIFIANT");
    const UString LMotDePasse = TexteEnfantProfil(e, u"MOTDEPASSE");
    // Only version 1 takes this branch. Version 0, meaning an absent or unreadable attribute, is
    // read in the current encrypted form like version 2.
    if (AVersion == 1) {
      // The login in clear, the password in the older reversible form.
      s.Identifiant.SetEnClair(LLogin);
      s.Identifiant.FModeComparaison = 0;
      s.MotDePasse = AncienMotDePasseProfil(LMotDePasse);
    } else {
      s.Identifiant = ValeurChiffreeProfil<TypeLoginChiffre>(LLogin);
      s.MotDePasse = ValeurChiffreeProfil<TypeMotDePasseChiffre>(LMotDePasse);
    }
    s.TLSImplicite = BooleenProfil(TexteEnfantProfil(e, u"TLSIMPLICITE"));
    s.IgnorerStartTls = BooleenProfil(TexteEnfantProfil(e, u"IGNORERSTARTTLS"));
    s.TimeOut = EntierProfil(TexteEnfantProfil(e, u"TIMEOUT"), UINT32_MAX);
    r.push_back(std::move(p));
  }
  return r;
}

// The element names must stay the same as those LireProfilsMessagerie looks for, since a name it
// does not find reads as an empty text, 0 or false without any error. Login and password always go
// out in the encrypted text form, which is why the caller must mark the element with
// KVersionProfils.
void EcrireProfilsMessagerie(const TNoeudXML& AElement, const TArrayProfilMessagerie& AProfils) {
  auto Booleen = [](bool b) { return UString(b ? u"true" : u"false"); };
  for (const TypeProfilMessagerie& p : AProfils) {
    const TypeParametresSmtp& s = p.Parametres;
    TNoeudXML e = AjouterElementXml(AElement, KElementProfil, u"");
    AjouterElementXml(e, u"IDENTIFIANTPROFIL", p.Identifiant);
    AjouterElementXml(e, u"NOM", p.Nom);
    AjouterElementXml(e, u"NOMSERVEUR", s.NomServeur);
    AjouterElementXml(e, u"PORTIPSERVEUR", DepuisUtf8(std::to_string(s.PortTcpServeur)));
    AjouterElementXml(e, u"AVECAUTHENTIFICATION", Booleen(s.AvecAuthentification));
    AjouterElementXml(e, u"IDENTIFIANT", s.Identifiant.VersChaine());
    AjouterElementXml(e, u"MOTDEPASSE", s.MotDePasse.VersChaine());
    AjouterElementXml(e, u"TLSIMPLICITE", Booleen(s.TLSImplicite));
    AjouterElementXml(e, u"IGNORERSTARTTLS", Booleen(s.IgnorerStartTls));
    AjouterElementXml(e, u"TIMEOUT", DepuisUtf8(std::to_string(s.TimeOut)));
  }
}

TGestionProfilsMessagerie::TGestionProfilsMessagerie(
    IPtr<IPersistanceParametresApplicatif> AParametres)
    : TObjetInterfacable(true), FParametres(std::move(AParametres)) {
  Relire();
}

void TGestionProfilsMessagerie::Relire() {
  if (!FParametres) return;
  // The version as written: 0 when the attribute is absent.
  TNoeudXML LElement = ChercherElementParTag(FParametres->GetRacine(), KElementProfils);
  if (!LElement) return;
  // The limit INT32_MAX makes the cast to int32_t below exact. An absent or malformed version
  // becomes 0.
  const uint32_t LVersion = EntierProfil(LElement.Attribut(u"VERSION"), INT32_MAX);
  // When the element holds the same identifier twice, the later profile replaces the earlier one.
  // The key is copied into the map before the move assignment empties p.
  for (TypeProfilMessagerie& p : LireProfilsMessagerie(LElement, int32_t(LVersion)))
    FProfils[p.Identifiant] = std::move(p);
}

TArrayProfilMessagerie TGestionProfilsMessagerie::RecupererListe() {
  TArrayProfilMessagerie r;
  r.reserve(FProfils.size());
  for (const auto& [i, p] : FProfils) r.push_back(p);
  return r;
}

// Compares ANom with each stored name in upper case, so "Support" clashes with "SUPPORT".
// AIdentifiantExclu leaves out the profile being modified, which may thus keep its own name or
// change only its case; nullptr checks against all of them. Callers run it before touching
// FProfils, so a refusal leaves both the map and the file as they were.
void TGestionProfilsMessagerie::VerifierNom(const UString& ANom,
                                            const UString* AIdentifiantExclu) const {
  const UString LNom = MajusculesLocale(ANom);
  for (const auto& [i, p] : FProfils) {
    if (AIdentifiantExclu && i == *AIdentifiantExclu) continue;
    if (MajusculesLocale(p.Nom) == LNom)
      throw Exception(Format(RS_ProfilMessagerieNomExistant, {ANom}));
  }
}

void TGestionProfilsMessagerie::AjouterProfil(const TypeProfilMessagerie& AProfil) {
  VerifierNom(AProfil.Nom, nullptr);
  // Works on a copy because the caller's profile is const. Any identifier it carries is replaced
  // by the new GUID, which the caller can learn only through RecupererListe.
  TypeProfilMessagerie p = AProfil;
  p.Identifiant = NouveauGUID().VersTexte();
  FProfils[p.Identifiant] = std::move(p);
  Enregistrer();
}

void TGestionProfilsMessagerie::ModifierProfil(const UString& AIdentifiant,
                                               const TypeProfilMessagerie& AProfil) {
  VerifierNom(AProfil.Nom, &AIdentifiant);
  TypeProfilMessagerie p = AProfil;
  // The profile is stored under the identifier it is reached by.
  p.Identifiant = AIdentifiant;
  FProfils[AIdentifiant] = std::move(p);
  Enregistrer();
}

void TGestionProfilsMessagerie::SupprimerProfil(const UString& AIdentifiant) {
  // Erasing an unknown identifier does nothing, but the save below still runs.
  FProfils.erase(AIdentifiant);
  Enregistrer();
}

// Writes the whole list again rather than the one changed profile. The map is already changed when
// this runs, so without a settings file the change lasts as long as this object.
void TGestionProfilsMessagerie::Enregistrer() {
  if (!FParametres) return;
  TNoeudXML LElement;
  FParametres->GetElement(KElementProfils, KVersionProfils, LElement, true);
  if (LElement) EcrireProfilsMessagerie(LElement, RecupererListe());
  // A failed save is reported by the settings file itself.
  FParametres->Enregistrer();
}

// Defined here so that the header does not need to include ControleParametresSmtp.h.
bool TypeParametresSmtp::SontIncomplets() const {
  return ParametresSmtpIncomplets(*this);
}

IPtr<IGestionProfilsMessagerie> GetGestionProfilsMessagerie() {
  return GetExtensionTypee<IGestionProfilsMessagerie>();
}

}  // namespace tessaron
