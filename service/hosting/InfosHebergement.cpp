// The hosting information and its settings file element.
#include "service/hosting/InfosHebergement.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <set>
#include <string>

#include "foundation/noyau/ChainesRessources.h"
#include "foundation/noyau/Encodage.h"
#include "foundation/noyau/Exceptions.h"
#include "foundation/noyau/FormatDate.h"
#include "foundation/objets/DictionnaireExtensions.h"
#include "foundation/systeme/XMLUtils.h"
#include "service/application/TachePlanifiee.h"

namespace tessaron {

TS_RESOURCESTRING(RS_DateHebergementHorsLimites, u"Date d'hébergement hors limites");

namespace {

constexpr UStringView KElementHebergement = u"HEBERGEMENT";

UString TexteEnfantHebergement(const TNoeudXML& AElement, UStringView ANom, bool& APresent) {
  UString r;
  TNoeudXML e = ChercherElementParTag(AElement, ANom);
  APresent = bool(e);
  if (!e) return r;
  for (TNoeudXML n = e.PremierFils(); n; n = n.FrereSuivant())
    if (n.TypeNoeud() == TEXT_NODE || n.TypeNoeud() == CDATA_SECTION_NODE) r += n.Valeur();
  return r;
}

TDateTime DateEnfantHebergement(const TNoeudXML& AElement, UStringView ANom) {
  bool LPresent = false;
  TDateTime d;
  if (!DateHebergementDepuisTexte(TexteEnfantHebergement(AElement, ANom, LPresent), d))
    return TDateTime();
  return d;
}

// A readers' list from its text form; empty when it cannot be read.
TypeLoginChiffre LecteursHebergement(UStringView ATexte) {
  try {
    TypeLoginChiffre v = TypeLoginChiffre::DepuisChaine(ATexte);
    UString LClair;
    bool LHexa = std::all_of(ATexte.begin(), ATexte.end(), [](char16_t c) {
      return (c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'F') || (c >= u'a' && c <= u'f');
    });
    if (LHexa && v.TryGetEnClair(LClair)) return v;
  } catch (const Exception&) {
  }
  TypeLoginChiffre r;
  r.SetEnClair(u"");
  return r;
}

// The whole number of ATexte[APos, APos + ALongueur); -1 when not digits.
int32_t NombreHebergement(UStringView ATexte, size_t APos, size_t ALongueur) {
  if (APos + ALongueur > ATexte.size()) return -1;
  int32_t v = 0;
  for (size_t i = APos; i < APos + ALongueur; ++i) {
    if (ATexte[i] < u'0' || ATexte[i] > u'9') return -1;
    v = v * 10 + (ATexte[i] - u'0');
  }
  return v;
}

}  // namespace

std::vector<UString> DecouperLoginsHebergement(UStringView ATexte) {
  std::vector<UString> r;
  if (ATexte.empty()) return r;
  UString LCourant;
  for (size_t i = 0; i < ATexte.size(); ++i) {
    if (ATexte[i] == u'\\' && i + 1 < ATexte.size()) {
      LCourant += ATexte[++i];
    } else if (ATexte[i] == u';') {
      r.push_back(LCourant);
      LCourant.clear();
    } else {
      LCourant += ATexte[i];
    }
  }
  r.push_back(LCourant);
  return r;
}

UString JoindreLoginsHebergement(const std::vector<UString>& ALogins) {
  UString r;
  for (size_t k = 0; k < ALogins.size(); ++k) {
    if (k) r += u';';
    for (char16_t c : ALogins[k]) {
      if (c == u';' || c == u'\\') r += u'\\';
      r += c;
    }
  }
  return r;
}

UString DateHebergementVersTexte(TDateTime ADate) {
  int32_t a = 0, m = 0, j = 0, h = 0, n = 0, s = 0;
  DecoderDate(ADate, a, m, j);
  DecoderHeure(ADate, h, n, s);
  char t[32];
  std::snprintf(t, sizeof t, "%04d-%02d-%02dT%02d:%02d:%02d", a, m, j, h, n, s);
  return DepuisUtf8(t);
}

bool DateHebergementDepuisTexte(UStringView ATexte, TDateTime& ADate) {
  const int32_t a = NombreHebergement(ATexte, 0, 4), m = NombreHebergement(ATexte, 5, 2),
                j = NombreHebergement(ATexte, 8, 2);
  if (a < 0 || m < 0 || j < 0 || ATexte[4] != u'-' || ATexte[7] != u'-') return false;
  double d = 0;
  if (!TryEncoderDate(a, m, j, d)) return false;
  if (ATexte.size() > 10) {
    const int32_t h = NombreHebergement(ATexte, 11, 2), n = NombreHebergement(ATexte, 14, 2),
                  s = NombreHebergement(ATexte, 17, 2);
    if (ATexte[10] != u'T' || h < 0 || h > 23 || n < 0 || n > 59 || s < 0 || s > 59 ||
        ATexte[13] != u':' || ATexte[16] != u':')
      return false;
    const double LHeure = (h * 3600.0 + n * 60.0 + s) / 86400.0;
    d = d >= 0 ? d + LHeure : d - LHeure;
  }
  ADate = TDateTime(d);
  return true;
}

TypeLoginChiffre LecteursHebergementDepuisTexte(UStringView ATexte) {
  return LecteursHebergement(ATexte);
}

TypeInfosHebergement LireInfosHebergement(const TNoeudXML& AElement) {
  TypeInfosHebergement r;
  if (!AElement) return r;
  r.DateEcheanceHebergement = DateEnfantHebergement(AElement, u"DATEECHEANCEHEBERGEMENT");
  r.DateEcheanceCertificat = DateEnfantHebergement(AElement, u"DATEECHEANCECERTIFICAT");
  TNoeudXML LMessages = ChercherElementParTag(AElement, u"MESSAGES");
  for (TNoeudXML e = LMessages ? LMessages.PremierFils() : TNoeudXML(); e; e = e.FrereSuivant()) {
    if (e.TypeNoeud() != ELEMENT_NODE || e.Nom() != u"MESSAGE") continue;
    TypeMessageHebergement m;
    bool LPresent = false;
    m.Identifiant = TexteEnfantHebergement(e, u"IDENTIFIANT", LPresent);
    m.StrMessage = TexteEnfantHebergement(e, u"TEXTE", LPresent);
    m.DateFinValidite = DateEnfantHebergement(e, u"DATEFINVALIDITE");
    m.UsersDejaLus = LecteursHebergement(TexteEnfantHebergement(e, u"USERSDEJALUS", LPresent));
    r.MessagesHTML.push_back(std::move(m));
  }
  return r;
}

// --- TInfosHebergement

TInfosHebergement::TInfosHebergement(TFonctionMaintenantHebergement AMaintenant)
    : TObjetInterfacable(true), FMaintenant(std::move(AMaintenant)) {}

TDateTime TInfosHebergement::Maintenant() const {
  return FMaintenant ? FMaintenant() : MaintenantTachesPlanifiees();
}

TypeEtatCertificatHebergement TInfosHebergement::EtatCertificat() {
  const double LDate = FInfos.DateEcheanceCertificat;
  if (LDate == 0) return TypeEtatCertificatHebergement::Aucun;
  const double LAujourdhui = std::floor(double(Maintenant()));
  if (LAujourdhui >= LDate) return TypeEtatCertificatHebergement::Expire;
  if (LAujourdhui >= LDate - 20) return TypeEtatCertificatHebergement::BientotExpire;
  return TypeEtatCertificatHebergement::Valide;
}

void TInfosHebergement::MarquerLesMessagesLus(const TypeLoginChiffre& ALogin,
                                              const std::vector<UString>& AIdentifiants) {
  UString LLogin;
  if (!ALogin.TryGetEnClair(LLogin)) return;
  for (TypeMessageHebergement& m : FInfos.MessagesHTML) {
    if (std::find(AIdentifiants.begin(), AIdentifiants.end(), m.Identifiant) == AIdentifiants.end())
      continue;
    UString LLecteurs;
    if (!m.UsersDejaLus.TryGetEnClair(LLecteurs)) LLecteurs.clear();
    std::set<UString> LEnsemble;
    for (UString& l : DecouperLoginsHebergement(LLecteurs)) LEnsemble.insert(std::move(l));
    LEnsemble.insert(LLogin);
    const TypeLoginChiffre LAvant = m.UsersDejaLus;
    m.UsersDejaLus.SetEnClair(
        JoindreLoginsHebergement(std::vector<UString>(LEnsemble.begin(), LEnsemble.end())));
    m.UsersDejaLus.FModeComparaison = LAvant.FModeComparaison;
  }
}

// --- TInfosHebergementServeur

TInfosHebergementServeur::TInfosHebergementServeur(
    IPtr<IPersistanceParametresApplicatif> AParametres, TFonctionEnvoi AEnvoyerChangement,
    TFonctionMaintenantHebergement AMaintenant)
    : TInfosHebergement(std::move(AMaintenant)),
      FParametres(std::move(AParametres)),
      FEnvoyerChangement(std::move(AEnvoyerChangement)) {
  Lire();
}

void TInfosHebergementServeur::Lire() {
  FInfos = {};
  if (FParametres)
    FInfos =
        LireInfosHebergement(ChercherElementParTag(FParametres->GetRacine(), KElementHebergement));
  Purger();
  FJourPurge = int32_t(std::floor(double(Maintenant())));
}

void TInfosHebergementServeur::Purger() {
  const double LMaintenant = Maintenant();
  auto& l = FInfos.MessagesHTML;
  const size_t LAvant = l.size();
  l.erase(std::remove_if(l.begin(), l.end(),
                         [&](const TypeMessageHebergement& m) {
                           return double(m.DateFinValidite) < LMaintenant;
                         }),
          l.end());
  if (l.size() != LAvant) Ecrire();
}

TypeInfosHebergement TInfosHebergementServeur::GetInfos() {
  const int32_t LJour = int32_t(std::floor(double(Maintenant())));
  if (LJour != FJourPurge) {
    Purger();
    FJourPurge = LJour;
  }
  return FInfos;
}

void TInfosHebergementServeur::SetInfos(const TypeInfosHebergement& AInfos) {
  // A date that cannot be written is refused before anything changes.
  auto Valide = [](TDateTime d) { return double(d) == 0 || DateDansLimites(d); };
  bool LValides = Valide(AInfos.DateEcheanceHebergement) && Valide(AInfos.DateEcheanceCertificat);
  for (const TypeMessageHebergement& m : AInfos.MessagesHTML)
    LValides = LValides && Valide(m.DateFinValidite);
  if (!LValides) throw ERangeError(Charger(RS_DateHebergementHorsLimites));
  FInfos = AInfos;
  Ecrire();
  if (FEnvoyerChangement) FEnvoyerChangement(FInfos);
}

void TInfosHebergementServeur::MarquerLesMessagesLus(const TypeLoginChiffre& ALogin,
                                                     const std::vector<UString>& AIdentifiants) {
  TInfosHebergement::MarquerLesMessagesLus(ALogin, AIdentifiants);
  if (FEnvoyerChangement) FEnvoyerChangement(FInfos);
  Ecrire();
}

void TInfosHebergementServeur::Ecrire() {
  if (!FParametres) return;
  TNoeudXML e;
  FParametres->GetElement(KElementHebergement, 1, e, true);
  if (!e) return;
  if (double(FInfos.DateEcheanceHebergement) != 0)
    AjouterElementXml(e, u"DATEECHEANCEHEBERGEMENT",
                      DateHebergementVersTexte(FInfos.DateEcheanceHebergement));
  if (double(FInfos.DateEcheanceCertificat) != 0)
    AjouterElementXml(e, u"DATEECHEANCECERTIFICAT",
                      DateHebergementVersTexte(FInfos.DateEcheanceCertificat));
  const double LMaintenant = Maintenant();
  TNoeudXML LMessages = AjouterElementXml(e, u"MESSAGES", u"");
  for (const TypeMessageHebergement& m : FInfos.MessagesHTML) {
    if (double(m.DateFinValidite) < LMaintenant) continue;
    TNoeudXML x = AjouterElementXml(LMessages, u"MESSAGE", u"");
    AjouterElementXml(x, u"IDENTIFIANT", m.Identifiant);
    AjouterElementXml(x, u"TEXTE", m.StrMessage);
    AjouterElementXml(x, u"DATEFINVALIDITE", DateHebergementVersTexte(m.DateFinValidite));
    AjouterElementXml(x, u"USERSDEJALUS", m.UsersDejaLus.VersChaine());
  }
  // A failed save is reported by the settings file itself.
  FParametres->Enregistrer();
}

IPtr<IInfosHebergement> ExtensionInfosHebergement() {
  return GetExtensionTypee<IInfosHebergement>();
}

}  // namespace tessaron
