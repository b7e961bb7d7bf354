/*
 * Turns one settings text into the behaviour of the blacklist and of the presence limiter, and
 * logs the connections to a daily HTML file. The text is loaded from the application's settings
 * store or handed to Initialiser, which parses it whole, saves it, replaces the address rules,
 * then applies the level to both attached objects and sets the timer. Attacher must come before
 * Initialiser for the rules to reach the blacklist, since without it they are only parsed and
 * saved. At levels 2 to 4 the timer writes the log; the two mode setters reapply the level and
 * save at once.
 */
#include "network/ParametreSecuriteClientServeur.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <string>

#include "foundation/noyau/Format.h"
#include "foundation/noyau/FormatDate.h"
#include "foundation/noyau/HorlogeMurale.h"
#include "foundation/noyau/OutilsChaine.h"
#include "foundation/noyau/SystemeFichiers.h"
#include "foundation/objets/DictionnaireExtensions.h"
#include "foundation/objets/JournauxEvenements.h"
#include "foundation/serialisation/InformationApplication.h"
#include "foundation/serialisation/Ressources.h"
#include "foundation/systeme/BoucleMessages.h"
#include "foundation/systeme/CvPath.h"
#include "foundation/systeme/XMLUtils.h"
#include "network/BlackListageLimitationDemandeDePresence.h"
#include "network/ConversionChaine.h"
#include "service/application/PersistanceParametresApplicatif.h"

namespace tessaron {

TS_RESOURCESTRING(RS_PscErreurLog, u"Journal des connexions non écrit : %s");
TS_RESOURCESTRING(
    RS_PscNonEnregistres,
    u"Paramètres de sécurité appliqués mais non enregistrés dans le fichier de configuration");
TS_RESOURCESTRING(RS_PscDossierLog, u"Dossier du journal des connexions inutilisable : %s (%s)");

namespace {

constexpr UStringView KPscSection = u"PARAMETRESSECURITECLIENTSERVEUR";
constexpr UStringView KPscTousParametres = u"TOUSPARAMETRES";
constexpr UStringView KPscModePasDeBlacklistage = u"MODEPASDEBLACKLISTAGE";
constexpr UStringView KPscModeMachine = u"MODEMACHINE";
constexpr int32_t KPscVersionSection = 1;
constexpr uint32_t KPscIntervalleNormal = 1800000;
constexpr uint32_t KPscIntervalleNiveau4 = 600000;

// Durations are fractions of a day, as TDateTime counts them, so they can be added to a date
// directly.
constexpr double KPscSeconde = 1.0 / 86400.0;
constexpr double KPscMinute = 1.0 / 1440.0;

// The values of levels 2 to 4.
struct TPscNiveau {
  double DelaiSortieIP;
  double DelaiSortieMachine;
  double Permanence;
  int32_t LignesMax;
  uint32_t Penalite;
  uint32_t SeuilMachine;
  uint32_t ValeurSortie;
};
// Indexed by level minus 2. At level 2 an address has an exit delay of 1 min 59 s, a machine 59 s,
// and the machine threshold is 500.
constexpr TPscNiveau KPscNiveaux[3] = {
    {KPscMinute + 59 * KPscSeconde, 59 * KPscSeconde, 31 * KPscMinute, 1000, 5, 500, 300},
    {KPscMinute + 59 * KPscSeconde, 59 * KPscSeconde, 31 * KPscMinute, 1000, 20, 300, 200},
    {10 * KPscMinute, 5 * KPscMinute, 11 * KPscMinute, 500, 20, 300, 200},
};
// Presence answers per clock second and pause, levels 1 to 4.
constexpr uint32_t KPscPresenceMax[4] = {1000, 200, 100, 50};
constexpr uint32_t KPscPresencePause[4] = {0, 5, 20, 30};

// The position of a name is the numeric value of its kind: both conversions below rely on it, so
// the table and the enumeration must keep the same order.
constexpr const char16_t* KPscNomsGenres[KNombreParametresSecurite] = {
    u"ParametreSecuriteClientServeur_Erreur",
    u"ParametreSecuriteClientServeur_Aucune",
    u"ParametreSecuriteClientServeur_AdresseControlee",
    u"ParametreSecuriteClientServeur_AdressePrivilegiee",
    u"ParametreSecuriteClientServeur_AdresseInderdite",
    u"ParametreSecuriteClientServeur_AdresseServeur",
    u"ParametreSecuriteClientServeur_AdresseServeurHttp",
    u"ParametreSecuriteClientServeur_AdresseRelais",
    u"ParametreSecuriteClientServeur_AdresseServiceWeb",
    u"ParametreSecuriteClientServeur_AdresseClient",
};

// Text that is not an integer raises, so that a damaged settings text is refused instead of being
// read as 0.
int32_t PscEntier(const UString& ATexte) {
  int32_t v = 0;
  if (!detail::LireEntier(ATexte, v)) throw EConvertError(Format(RS_EntierInvalide, {ATexte}));
  return v;
}

// An empty address is accepted because a rule without addresses is an application rule.
void PscVerifierAdresse(const UString& AAdresse) {
  if (AAdresse.empty()) return;
  in_addr a{};
  const std::string t = VersUtf8(AAdresse);
  // inet_pton stops at the first NUL, so an address followed by a NUL and more text would pass on
  // its beginning alone without this search.
  if (t.find('\0') != std::string::npos || inet_pton(AF_INET, t.c_str(), &a) != 1)
    throw EParametreSecuriteClientServeur(Format(RS_ParametresSecuriteAdresseInvalide, {AAdresse}));
}

// The product is computed on 64 bits and capped: 4294967 gives 4294967000, while 4294968 would
// exceed 32 bits and gives 4294967295 instead of wrapping to a small threshold.
uint32_t PscFoisMille(uint32_t AValeur) {
  const uint64_t r = uint64_t{AValeur} * 1000u;
  return r > UINT32_MAX ? UINT32_MAX : static_cast<uint32_t>(r);
}

// Keeps the last two digits: 7 gives "07" and 123 gives "23".
UString PscDeuxChiffres(int32_t AValeur) {
  UString r;
  r += static_cast<char16_t>(u'0' + (AValeur / 10) % 10);
  r += static_cast<char16_t>(u'0' + AValeur % 10);
  return r;
}

UString PscNombre(int64_t AValeur) {
  return DepuisUtf8(std::to_string(AValeur));
}

// "yyyy-mm-dd".
UString PscJour(TDateTime ADate) {
  int32_t a = 0, m = 0, j = 0;
  DecoderDate(ADate, a, m, j);
  UString r = PscNombre(a);
  while (r.size() < 4) r.insert(r.begin(), u'0');
  return r + u"-" + PscDeuxChiffres(m) + u"-" + PscDeuxChiffres(j);
}

UString PscHeure(TDateTime ADate) {
  int32_t h = 0, mi = 0, s = 0;
  DecoderHeure(ADate, h, mi, s);
  return PscDeuxChiffres(h) + u":" + PscDeuxChiffres(mi) + u":" + PscDeuxChiffres(s);
}

TDateTime PscHorlogeSysteme() {
  const std::time_t t = SecondesMurales();
  std::tm l{};
  localtime_r(&t, &l);
  // A leap second can make tm_sec 60; it is held at 59 so that the time never runs into the next
  // minute, or past midnight into the next day.
  return EncoderDate(l.tm_year + 1900, l.tm_mon + 1, l.tm_mday) +
         (l.tm_hour * 3600 + l.tm_min * 60 + std::min(l.tm_sec, 59)) * KPscSeconde;
}

// The folder exists (created 0700 when missing) and is a real folder that
// no one outside the service and its group can write: a world-writable one
// of ours is brought back to 0700, one of another owner is refused.
// The data folder itself (ARacine) may be reached through a link.
void PscAssurerDossier(const UString& ADossier, bool ARacine = false) {
  ISystemeFichiers& s = SystemeFichiers();
  const std::string d = VersUtf8(ADossier);
  auto Refuser = [&](const char* ARaison) {
    throw EOSError(Format(RS_PscDossierLog, {ADossier, DepuisUtf8(ARaison)}));
  };
  // A folder that already exists is not an error here; the checks that follow decide whether it
  // can be used.
  if (s.CreerDossier(d, 0700) != 0 && errno != EEXIST) Refuser(std::strerror(errno));
  struct stat e {};
  // Except for the root, the state read is that of the link itself, so a symbolic link to a folder
  // fails the folder test below.
  if ((ARacine ? s.EtatChemin(d, &e) : s.EtatLien(d, &e)) != 0) Refuser(std::strerror(errno));
  if (!S_ISDIR(e.st_mode)) Refuser("pas un dossier");
  // Only the write bit for others counts; a folder that its group can write is accepted as it
  // stands.
  if ((e.st_mode & S_IWOTH) == 0) return;
  if (e.st_uid != ::geteuid()) Refuser("modifiable par d'autres");
  if (s.ChangerMode(d, 0700) != 0) Refuser(std::strerror(errno));
}

// A write may take only part of the bytes, so the loop goes on from where the last one stopped. An
// interrupted call is tried again; a result of 0 is an error, as retrying it could loop forever.
void PscEcrireTout(int AFichier, const std::string& AOctets, const UString& ANom) {
  ISystemeFichiers& s = SystemeFichiers();
  size_t n = 0;
  while (n < AOctets.size()) {
    const ssize_t r = s.Ecrire(AFichier, AOctets.data() + n, AOctets.size() - n);
    if (r < 0 && errno == EINTR) continue;
    if (r <= 0)
      throw EOSError(Format(RS_PscErreurLog, {ANom + u" : " + DepuisUtf8(std::strerror(errno))}));
    n += static_cast<size_t>(r);
  }
}

void PscLigne(std::string& AOctets, UStringView ATexte) {
  AOctets += VersUtf8(ATexte);
  AOctets += "\r\n";
}

}  // namespace

// An unknown name gives the error kind and does not raise, so a rule with an unrecognised kind
// still enters the parsed rules.
TypeParametreSecuriteClientServeur GenreParametreSecuriteDepuisNom(UStringView ANom) {
  for (size_t i = 0; i < KNombreParametresSecurite; ++i)
    if (ANom == KPscNomsGenres[i]) return static_cast<TypeParametreSecuriteClientServeur>(i);
  return ParametreSecuriteClientServeur_Erreur;
}

UString NomGenreParametreSecurite(TypeParametreSecuriteClientServeur AGenre) {
  return AGenre < KNombreParametresSecurite ? UString(KPscNomsGenres[AGenre])
                                            : UString(KPscNomsGenres[0]);
}

// Splits the text on semicolons, then each item on colons. After the version,
// "NiveauSecurite:3;BOOLEAN:GererParInterdiction:1;" gives level 3 and that switch on, both marked
// present. Items of an unknown kind are skipped; a wrong version, address or number raises, and
// the caller then gets no partial result.
TypeTexteParametresSecurite LireTexteParametresSecurite(const UString& ATexte) {
  using C = TMethodesConversionChaine;
  TypeTexteParametresSecurite r;
  UString LReste = ATexte;
  const UString LVersion = C::DecodeTexte(LReste, u";");
  if (LVersion != KVersionParametresSecurite)
    throw EParametreSecuriteClientServeur(Format(RS_ParametresSecuriteVersionInconnue, {LVersion}));
  while (!LReste.empty()) {
    UString LItem = C::DecodeTexte(LReste, u";");
    // An empty item ends the reading, so whatever follows two semicolons in a row is ignored.
    if (LItem.empty()) break;
    const UString LGenre = C::DecodeTexte(LItem, u":");
    if (LGenre == u"IP") {
      TypeRegleParametreSecurite g;
      g.Adresse1 = C::DecodeTexte(LItem, u":");
      g.Adresse2 = C::DecodeTexte(LItem, u":");
      g.Genre1 = GenreParametreSecuriteDepuisNom(C::DecodeTexte(LItem, u":"));
      g.Genre2 = GenreParametreSecuriteDepuisNom(C::DecodeTexte(LItem, u":"));
      PscVerifierAdresse(g.Adresse1);
      PscVerifierAdresse(g.Adresse2);
      r.Regles.push_back(std::move(g));
    } else if (LGenre == u"BOOLEAN") {
      const UString LNom = C::DecodeTexte(LItem, u":");
      const bool v = PscEntier(LItem) != 0;
      if (LNom == u"GererParInterdiction") {
        r.GererParInterdictionPresent = true;
        r.GererParInterdiction = v;
      } else if (LNom == u"FiltrageDesApplications") {
        r.FiltrageDesApplicationsPresent = true;
        r.FiltrageDesApplications = v;
      }
    } else if (LGenre == u"NiveauSecurite") {
      // The presence marks let Initialiser tell a value given in the text from one left out, which
      // must keep its current setting.
      r.NiveauPresent = true;
      r.NiveauSecurite = PscEntier(LItem);
    }
  }
  return r;
}

// --- TParametreSecuriteClientServeur

TParametreSecuriteClientServeur::TParametreSecuriteClientServeur(
    IPtr<IPersistanceParametresApplicatif> AParametres, bool AMalusConnexionReduit)
    : FParametres(std::move(AParametres)), FMalusConnexionReduit(AMalusConnexionReduit) {
  // The default text is set first, so that a store without this section still leaves a text that
  // ChargerEtInitialiser can parse. The constructor only loads: level and rules take effect in
  // Initialiser.
  FTousParametres = TexteValeurs();
  Charger();
}

TParametreSecuriteClientServeur::~TParametreSecuriteClientServeur() {
  LibererTimer();
}

// Must stay readable by LireTexteParametresSecurite: the same version, item names and separators.
// It holds no address rule.
UString TParametreSecuriteClientServeur::TexteValeurs() const {
  return UString(KVersionParametresSecurite) + u";NiveauSecurite:" + PscNombre(FNiveauSecurite) +
         u";BOOLEAN:GererParInterdiction:" + (FGererParInterdiction ? u"1" : u"0") +
         u";BOOLEAN:FiltrageDesApplications:" + (FFiltrageDesApplications ? u"1" : u"0") + u";";
}

TDateTime TParametreSecuriteClientServeur::Maintenant() const {
  return FHorloge ? FHorloge() : PscHorlogeSysteme();
}

void TParametreSecuriteClientServeur::Attacher(TClassBlackListageClientServeur* ABlackListage,
                                               TClassLimitationDemandeDePresence* ALimitation) {
  FBlackListage = ABlackListage;
  FLimitation = ALimitation;
  AppliquerNiveauBlacklistage();
  AppliquerNiveauPresence();
}

void TParametreSecuriteClientServeur::ChargerEtInitialiser() {
  Charger();
  Initialiser(FTousParametres);
}

// Without a store, or without the section in it, the current values stay. A section of another
// version is not read.
void TParametreSecuriteClientServeur::Charger() {
  if (!FParametres) return;
  TNoeudXML LElement;
  int32_t LVersion = 0;
  bool LARecrire = false;
  if (!FParametres->ChercherElement(KPscSection, LElement, LVersion, LARecrire)) return;
  if (LVersion == KPscVersionSection) {
    if (TNoeudXML t = ChercherElementParTag(LElement, KPscTousParametres))
      FTousParametres = LireTexteNoeud(t);
    if (ChercherElementParTag(LElement, KPscModePasDeBlacklistage))
      FModePasDeBlacklistage =
          LireBooleenXml(LElement, KPscModePasDeBlacklistage, FModePasDeBlacklistage);
    // The machine mode is read last because its setter saves all three settings: called earlier,
    // it would write the old text and mode over those not yet loaded.
    if (ChercherElementParTag(LElement, KPscModeMachine))
      SetModeBlacklistageMachine(LireBooleenXml(LElement, KPscModeMachine, FModeMachine));
  }
  if (LARecrire) Sauver();
}

void TParametreSecuriteClientServeur::Sauver() {
  if (!FParametres) return;
  TNoeudXML LElement;
  FParametres->GetElement(KPscSection, KPscVersionSection, LElement, true);
  AjouterElementXml(LElement, KPscTousParametres, FTousParametres);
  AjouterElementXmlBooleen(LElement, KPscModePasDeBlacklistage, FModePasDeBlacklistage);
  AjouterElementXmlBooleen(LElement, KPscModeMachine, FModeMachine);
  // The settings in force stay applied; the journal says they were not kept.
  if (!FParametres->Enregistrer()) {
    IPtr<IJournauxEvenements> j;
    // The qualified name is needed, as the member Charger hides the function that loads a resource
    // text.
    if (JournauxEvenementsDisponibles(j) && j)
      j->AjouterEvenement(u"Sécurité", u"Erreur", 2, tessaron::Charger(RS_PscNonEnregistres),
                          u"TParametreSecuriteClientServeur");
  }
}

// An empty text changes nothing. A text that does not parse raises before the stored settings, the
// rules or the timer are touched.
void TParametreSecuriteClientServeur::Initialiser(const UString& ATexte) {
  if (ATexte.empty()) return;
  // Everything is read and checked before anything changes.
  const TypeTexteParametresSecurite t = LireTexteParametresSecurite(ATexte);
  FTousParametres = ATexte;
  Sauver();
  if (t.GererParInterdictionPresent) FGererParInterdiction = t.GererParInterdiction;
  if (t.FiltrageDesApplicationsPresent) FFiltrageDesApplications = t.FiltrageDesApplications;
  if (t.NiveauPresent) FNiveauSecurite = t.NiveauSecurite;
  if (FBlackListage) {
    // The rules in the text replace the earlier ones; without this they would pile up at each
    // call.
    FBlackListage->EffacerIP();
    for (const TypeRegleParametreSecurite& g : t.Regles) {
      // One address is enough to make it an address rule, which uses only the first kind. With
      // both empty, the two kinds form an application rule.
      if (!g.Adresse1.empty() || !g.Adresse2.empty())
        FBlackListage->AutorisationPlageIP(g.Adresse1, g.Adresse2, g.Genre1);
      else
        FBlackListage->InterdictionApplication(g.Genre1, g.Genre2);
    }
  }
  AppliquerNiveauBlacklistage();
  AppliquerNiveauPresence();
  ArmerTimer();
}

// Copies the switches, then the level's values, and computes the two thresholds last, since they
// depend on both modes. A level outside 1 to 4 changes none of the level's own values and keeps
// the last threshold recorded.
void TParametreSecuriteClientServeur::AppliquerNiveauBlacklistage() {
  TClassBlackListageClientServeur* b = FBlackListage;
  if (!b) return;
  b->FBLackListageUniquementParIP = !FModeMachine;
  b->FModePasDeBlacklistage = FModePasDeBlacklistage;
  b->FGererParInterdiction = FGererParInterdiction;
  b->FFiltrageDesApplications = FFiltrageDesApplications;
  if (FNiveauSecurite == 1) {
    b->FDesactiverLaBlackListe = true;
    b->FDelaiDePermanenceDansLaBlackListe = 59 * KPscMinute;
  } else if (FNiveauSecurite >= 2 && FNiveauSecurite <= 4) {
    const TPscNiveau& n = KPscNiveaux[FNiveauSecurite - 2];
    b->FDesactiverLaBlackListe = false;
    b->SetDelaiSortieBlackList(EntiteIP, n.DelaiSortieIP);
    b->SetDelaiSortieBlackList(EntiteMachine, n.DelaiSortieMachine);
    b->FDelaiDePermanenceDansLaBlackListe = n.Permanence;
    b->FLimiteNombreEnregistrementBlackList = n.LignesMax;
    // The reduced penalty replaces the level's 5 or 20 by 1 for this event alone.
    b->DeclarerEvenement(u"Connexion", false, true, FMalusConnexionReduit ? 1 : n.Penalite, 0);
    b->DeclarerEvenement(u"IdentificationMachine", true, false, n.Penalite, 0);
    b->DeclarerEvenement(u"Identification", true, true, 100, 0);
    b->DeclarerEvenement(u"Authentification", true, true, 100, n.Penalite);
    b->DeclarerEvenement(u"EchangeDonnées", true, true, 500, 0);
    FSeuilMachine = n.SeuilMachine;
    b->SetValeurSortieBlacklistage(EntiteMachine, n.ValeurSortie);
    b->SetValeurSortieBlacklistage(EntiteIP, n.ValeurSortie);
  }
  // The machine threshold of the last level applied, never one already
  // multiplied for the no-blacklisting mode.
  if (FSeuilMachine == 0) FSeuilMachine = b->GetLimiteBlackListage(EntiteMachine);
  uint32_t LSeuilMachine = FSeuilMachine;
  uint32_t LSeuilIP;
  // Outside machine mode, addresses take over the machine's threshold, exit delay and exit value,
  // replacing what the level set for them above. At level 2 their exit delay thus becomes 59 s
  // instead of 1 min 59 s.
  if (!FModeMachine) {
    LSeuilIP = LSeuilMachine;
    b->SetDelaiSortieBlackList(EntiteIP, b->GetDelaiSortieBlackList(EntiteMachine));
    b->SetValeurSortieBlacklistage(EntiteIP, b->GetValeurSortieBlacklistage(EntiteMachine));
  } else {
    // In machine mode an address gets ten times the machine threshold: at level 2, 500 for a
    // machine and 5000 for an address. The mode without blacklisting then raises these to 500000
    // and 5000000.
    const uint64_t d = uint64_t{LSeuilMachine} * 10u;
    LSeuilIP = d > UINT32_MAX ? UINT32_MAX : static_cast<uint32_t>(d);
  }
  if (FModePasDeBlacklistage) {
    LSeuilMachine = PscFoisMille(LSeuilMachine);
    LSeuilIP = PscFoisMille(LSeuilIP);
  }
  b->SetLimiteBlackListage(EntiteMachine, LSeuilMachine);
  b->SetLimiteBlackListage(EntiteIP, LSeuilIP);
}

void TParametreSecuriteClientServeur::AppliquerNiveauPresence() {
  // The test also guards the table index, which is the level minus 1: level 3 gives 100 answers
  // per second and a pause of 20 s. Another level leaves the limiter unchanged.
  if (!FLimitation || FNiveauSecurite < 1 || FNiveauSecurite > 4) return;
  FLimitation->FNombreSignalerPresenceParSecondeMaximum = KPscPresenceMax[FNiveauSecurite - 1];
  FLimitation->FDelaiLimitationPourLesDemandesDePresenceEnSecondes =
      KPscPresencePause[FNiveauSecurite - 1];
}

void TParametreSecuriteClientServeur::ArmerTimer() {
  const bool LActif = FNiveauSecurite >= 2 && FNiveauSecurite <= 4;
  const uint32_t LIntervalle = FNiveauSecurite == 4 ? KPscIntervalleNiveau4 : KPscIntervalleNormal;
  // When nothing changes, the running timer keeps its phase, so applying settings repeatedly does
  // not put off the next log. Going from level 2 to 3 keeps the 30 min timer; going to 4 replaces
  // it with one of 10 min.
  if (LActif == FTimerActif && LIntervalle == FIntervalleTimer) return;
  LibererTimer();
  FIntervalleTimer = LIntervalle;
  FTimerActif = LActif;
  if (LActif)
    FIdTimer = TBoucleMessages::Principale().CreerTimer(LIntervalle, [this] { TopTimer(); });
}

void TParametreSecuriteClientServeur::LibererTimer() {
  // An identifier of 0 means no timer. The callback holds a bare pointer to this object, so the
  // destructor must come through here before the object goes away.
  if (FIdTimer != 0) TBoucleMessages::Principale().LibererTimer(FIdTimer);
  FIdTimer = 0;
  FTimerActif = false;
}

// A failed log is reported in the event journal and goes no further, so the exception does not
// reach the message loop and the timer stays set for the next attempt.
void TParametreSecuriteClientServeur::TopTimer() {
  try {
    EcrireLogConnexions();
  } catch (const std::exception& e) {
    IPtr<IJournauxEvenements> j;
    if (JournauxEvenementsDisponibles(j) && j)
      j->AjouterEvenement(u"Sécurité", u"Erreur", 2, Format(RS_PscErreurLog, {MessageDe(e)}),
                          u"TParametreSecuriteClientServeur");
  }
}

// A folder set on this object wins over the application's; the result is empty when neither is
// available.
UString TParametreSecuriteClientServeur::RepertoireDonnees() const {
  if (!FRepertoireDonnees.empty()) return FRepertoireDonnees;
  IPtr<IInformationApplication> i = GetInformationApplication();
  return i ? i->GetRepertoireDonnees() : UString();
}

UString TParametreSecuriteClientServeur::RepertoireLog() {
  return TPath::CheminVerifie(RepertoireDonnees(),
                              FNomRepertoireJournal + u"/" + FNomRepertoireLog);
}

UString TParametreSecuriteClientServeur::GetFichierLog(TDateTime ADate) {
  return TPath::Make(RepertoireLog(), PscJour(ADate) + u".log");
}

UString TParametreSecuriteClientServeur::GetFichierLogVeille() {
  // One day is 1.0 in a TDateTime.
  return GetFichierLog(Maintenant() - 1.0);
}

void TParametreSecuriteClientServeur::EcrireLogConnexions() {
  // The clock is read once, so that the file name, the title and the time of the entry agree even
  // around midnight.
  const TDateTime LMaintenant = Maintenant();
  const UString LDossier = RepertoireLog();
  const UString LDonnees = RepertoireDonnees();
  // Parents come first: each call creates a single level, and the next folder needs the one above
  // it.
  PscAssurerDossier(LDonnees, true);
  PscAssurerDossier(TPath::CheminVerifie(LDonnees, FNomRepertoireJournal));
  PscAssurerDossier(LDossier);
  const UString LFichier = TPath::Make(LDossier, PscJour(LMaintenant) + u".log");

  ISystemeFichiers& s = SystemeFichiers();
  TDescripteurFichier f(
      s.Ouvrir(VersUtf8(LFichier), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0640));
  if (!f.Valide())
    throw EOSError(Format(RS_PscErreurLog, {LFichier + u" : " + DepuisUtf8(std::strerror(errno))}));
  struct stat e {};
  if (s.EtatOuvert(f.Get(), &e) != 0 || !S_ISREG(e.st_mode))
    throw EOSError(Format(RS_PscErreurLog, {LFichier}));

  std::string o;
  // Only an empty file gets the byte order mark, the styles and the day's title; later entries of
  // the same day are added below them. The size comes from the opened file itself.
  if (e.st_size == 0) {
    o = "\xEF\xBB\xBF";
    PscLigne(o, u"<HTML><HEAD><STYLE type=\"text/css\">");
    PscLigne(o,
             u".titre {border-left: 1px solid black; border-top: 1px solid black; border-bottom: "
             u"1px solid black}");
    PscLigne(o, u".titreborddroit {border: 1px solid black}");
    PscLigne(o,
             u".contenu, .contenuborddroit, .contenubordgauche {border-bottom: 1px solid #999999}");
    PscLigne(o, u".contenu {border-left: 1px solid grey}");
    PscLigne(o, u".contenubordgauche {border-left: 1px solid black}");
    PscLigne(o, u".contenuborddroit {border-left: 1px solid grey; border-right: 1px solid black}");
    PscLigne(o,
             u".body, .titre, .titreborddroit, .contenu, .contenuborddroit, .contenubordgauche "
             u"{font-family: Verdana, Arial, Helvetica, sans-serif; font-size: 10px}");
    PscLigne(o, u"</STYLE></HEAD>");
    PscLigne(o, u"<BODY class=body>");
    int32_t a = 0, m = 0, j = 0;
    DecoderDate(LMaintenant, a, m, j);
    PscLigne(o, u"Suivi des connexions du " + PscDeuxChiffres(j) + u"/" + PscDeuxChiffres(m) +
                    u"/" + PscNombre(a) + u"<BR><BR>");
  }
  PscLigne(o, u"<br><hr align=\"left\" width=\"800px\">" + PscHeure(LMaintenant) + u"<br>");
  PscLigne(o,
           FLimitation
               ? FLimitation->ProduireChainePourAffichageHTMLEvenementLimitationDemandeDePresence()
               : UString());
  PscLigne(o, u"<table><tr><td width=440px class=body valign=\"top\">Adresses IP connectées");
  PscLigne(
      o, (FBlackListage ? FBlackListage->ProduireChainePourAffichageHTMLBlackListIP() : UString()) +
             u"</td><td class=body valign=\"top\">");
  PscLigne(o, u"Postes connectés identifiés");
  PscLigne(o, u"</td></tr></table>");
  // The whole entry is built in memory first, so an error while producing it leaves no partial
  // entry in the file.
  PscEcrireTout(f.Get(), o, LFichier);
}

UString TParametreSecuriteClientServeur::GetInfosSurveillance() {
  UString r = u"IPPosteConnecte?";
  if (FBlackListage) r += FBlackListage->ProduireChainePourAffichageBlackListIP();
  r += u"?PosteConnecteIdentifie??DateHeureSaturation?";
  if (FLimitation)
    r += FLimitation->ProduireChainePourAffichageEvenementLimitationDemandeDePresence();
  r += u"?";
  return r;
}

void TParametreSecuriteClientServeur::SetModePasDeBlacklistage(bool AValeur) {
  FModePasDeBlacklistage = AValeur;
  if (FBlackListage) {
    // The entries gathered under the former mode are dropped before the thresholds change. Without
    // a blacklist attached, the mode is only kept and saved.
    FBlackListage->EffacerBlacklist();
    AppliquerNiveauBlacklistage();
  }
  Sauver();
}

void TParametreSecuriteClientServeur::SetModeBlacklistageMachine(bool AValeur) {
  FModeMachine = AValeur;
  if (FBlackListage) {
    FBlackListage->EffacerBlacklist();
    AppliquerNiveauBlacklistage();
  }
  Sauver();
}

TFabriqueParametresSecurite FabriqueParametresSecuriteClientServeur(
    TClassBlackListageClientServeur* ABlackListage,
    TClassLimitationDemandeDePresence* ALimitation) {
  // The function captures both pointers without owning them, so the two objects must outlive it
  // and the settings objects it creates. Those arrive loaded and attached, but their text is not
  // applied until ChargerEtInitialiser or Initialiser runs.
  return [ABlackListage,
          ALimitation](IInterface* AParametres) -> IPtr<TParametresSecuriteServeurDonnees> {
    auto p = Nouveau<TParametreSecuriteClientServeur>(
        Supports<IPersistanceParametresApplicatif>(AParametres), false);
    p->Attacher(ABlackListage, ALimitation);
    return p;
  };
}

IPtr<IAdminParametresSecuriteClientServeur> GetAdminParametresSecuriteClientServeur() {
  return GetExtensionTypee<IAdminParametresSecuriteClientServeur>();
}

}  // namespace tessaron
