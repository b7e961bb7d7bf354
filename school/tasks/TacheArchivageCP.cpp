/*
 * Runs the daily archive of a base, from planning to purge. The task turns HeureArchivage into a
 * daily start and follows parameter changes; TArchivageBaseCP registers with it and, on each run,
 * records the next date, then builds an archive if the recorded date has come. Archiver names the
 * file, calls the derived class's Construire, reports the outcome and purges old files, recognised
 * by parsing the very names NomFichierArchive writes. Parameters are read afresh at each stage, so
 * a change made during a run can show in the next stage. Failures reach the journals, the base's
 * publisher or a timed message and are not returned through AErreur.
 */
#include "school/tasks/TacheArchivageCP.h"

#include <fnmatch.h>

#include <algorithm>
#include <chrono>
#include <cmath>

#include "database/BaseXi.h"
#include "database/NetBase.h"
#include "database/ServiceBaseXi.h"
#include "foundation/noyau/ChainesRessources.h"
#include "foundation/noyau/Format.h"
#include "foundation/noyau/FormatDate.h"
#include "foundation/objets/I_MessageSimple.h"
#include "foundation/objets/JournauxEvenements.h"
#include "foundation/systeme/CvDirectory.h"
#include "foundation/systeme/CvFile.h"
#include "foundation/systeme/CvPath.h"
#include "school/files/FluxNetBaseServices.h"
#include "school/tasks/SauvegardeCP.h"
#include "school/tasks/ServiceArchivage.h"
#include "service/application/ApplicationCorva.h"
#include "service/application/ServiceNTCorva.h"

namespace tessaron {

namespace {

TS_RESOURCESTRING(RS_ACPRepertoireIntrouvable,
                  u"Le répertoire d'archivage n'a pas été trouvé : l'archivage a échoué !");
TS_RESOURCESTRING(RS_ACPSousRepertoire,
                  u"Impossible de créer ou d'accéder au sous-répertoire d'archivage '%s'.");
TS_RESOURCESTRING(RS_ACPDestructionEnEchec,
                  u"Un problème est survenu lors de la destruction d'anciennes archives !");
TS_RESOURCESTRING(RS_ACPArchivageEnCours, u"Archivage en cours");
TS_RESOURCESTRING(RS_ACPSucces, u"Succès archivage");
TS_RESOURCESTRING(RS_ACPEchec, u"Echec archivage");
TS_RESOURCESTRING(RS_ACPInformations, u"Informations");
TS_RESOURCESTRING(RS_ACPAnomalie, u"Anomalie");
TS_RESOURCESTRING(RS_ACPNonAccessible,
                  u"Le répertoire de destination de l'archivage n'est pas accessible");

constexpr const char16_t* KACPCategorie = u"Archivage";
constexpr const char16_t* KACPHistorique = u"HIST";
constexpr const char16_t* KACPManuel = u"SauvegarderManuellement";
constexpr const char16_t* KACPErreurEmplacement =
    u"EErreurMiseEnServiceEmplacementArchivageEnLectureSeule";
// Must equal the length of KExtensionArchive: EgauxSansCasseACP refuses texts of different sizes,
// so any other value would make EstNomArchive reject every name.
constexpr size_t KACPLongueurExtension = 9;
// One underscore, eight date digits, one underscore, two hour digits, the letter h and two minute
// digits: 1 + 8 + 1 + 2 + 1 + 2 = 15.
constexpr size_t KACPLongueurDate = 15;
// Checks the shape only. Month 19, day 39 or hour 29 still pass, which is why AnalyserNomArchive
// tests the calendar and the clock afterwards.
constexpr const char* KACPMasqueDate =
    "_[1-9][0-9][0-9][0-9][0-1][0-9][0-3][0-9]_[0-2][0-9]h[0-5][0-9]";
constexpr double KACPMsParJour = 86400000.0;

// Folds A to Z and nothing else, whatever the locale: É and é stay different.
char16_t MinusculeAsciiACP(char16_t c) {
  return c >= u'A' && c <= u'Z' ? c + (u'a' - u'A') : c;
}

bool EgauxSansCasseACP(UStringView a, UStringView b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (MinusculeAsciiACP(a[i]) != MinusculeAsciiACP(b[i])) return false;
  return true;
}

// A strict total order for sorting. Case is ignored first, then a shorter text precedes a longer
// one that begins with it. The exact comparison settles texts differing only in case, so "Lycee"
// comes before "lycee" rather than being equal to it.
bool AvantSansCasseACP(const UString& a, const UString& b) {
  const size_t n = std::min(a.size(), b.size());
  for (size_t i = 0; i < n; ++i) {
    const char16_t x = MinusculeAsciiACP(a[i]), y = MinusculeAsciiACP(b[i]);
    if (x != y) return x < y;
  }
  if (a.size() != b.size()) return a.size() < b.size();
  return a < b;
}

// Expects digits only and tests nothing; the mask has already vetted them. "2024" builds up as 2,
// 20, 202, 2024, and the pieces passed here have at most four digits, far from overflow.
int32_t EntierACP(UStringView ATexte) {
  int32_t v = 0;
  for (char16_t c : ATexte) v = v * 10 + (c - u'0');
  return v;
}

// The date-time written "hh:nn:ss:z" or with a date before it; "z" is the
// milliseconds without padding.
// A date a client set outside the calendar's limits is written "?".
UString AvecMillisecondesACP(UStringView AFormat, double ADate) {
  if (!DateDansLimites(ADate)) return u"?";
  // Milliseconds are split off before formatting, so the formatter receives whole seconds. Half a
  // day plus 5 ms is 43200005: 43200000 is written 12:00:00 and the remainder is appended as ":5".
  const int64_t LMs = std::llround(ADate * KACPMsParJour);
  const double LArrondie = static_cast<double>(LMs - LMs % 1000) / KACPMsParJour;
  return FormaterDate(AFormat, LArrondie) + u":" + DepuisUtf8(std::to_string(LMs % 1000));
}

UString EntierTexteACP(int64_t v) {
  return DepuisUtf8(std::to_string(v));
}

// A local absolute folder, existing or created with its parents. Anything
// else (a relative name, a drive, a network share) is refused: the folder
// comes from parameters a client may set.
TFabriqueConstructeurArchive& FabriqueACP() {
  // Built on the first call, so a factory may be set during static initialisation of another unit.
  // It stays empty until DefinirFabriqueConstructeurArchive fills it.
  static TFabriqueConstructeurArchive LFabrique;
  return LFabrique;
}

}  // namespace

// ---------------------------------------------------------------------------

UString NomFichierArchive(UStringView ABase, double ADate) {
  // Year, month, day, hour and minute go into the name with fixed widths; seconds are decoded but
  // dropped. Base Lycee on 15 March 2024 at 22:30 gives "Lycee_20240315_22h30" followed by the
  // extension. AnalyserNomArchive depends on this layout: change both together.
  int32_t a = 0, m = 0, j = 0, h = 0, n = 0, s = 0;
  DecoderDate(ADate, a, m, j);
  DecoderHeure(ADate, h, n, s);
  return Format(u"%0:s_%1:.4d%2:.2d%3:.2d_%4:.2d%5:s%6:.2d%7:s",
                {UString(ABase), a, m, j, h, u"h", n, KExtensionArchive});
}

bool EstNomArchive(UStringView ANom) {
  return ANom.size() >= KACPLongueurExtension &&
         EgauxSansCasseACP(ANom.substr(ANom.size() - KACPLongueurExtension), KExtensionArchive);
}

// The inverse of NomFichierArchive. The three results are assigned only after every test has
// passed, so a refused name leaves the caller's variables as they were.
bool AnalyserNomArchive(UStringView ANom, UString& ABase, UString& APartieDate, TDateTime& ADate) {
  if (!EstNomArchive(ANom)) return false;
  const UStringView LReste = ANom.substr(0, ANom.size() - KACPLongueurExtension);
  // Equality is refused too: a name made of the date part alone has no base name in front of it.
  if (LReste.size() <= KACPLongueurDate) return false;
  const UStringView LDate = LReste.substr(LReste.size() - KACPLongueurDate);
  // The mask only holds ASCII: any other character fails it.
  std::string LAscii;
  for (char16_t c : LDate) {
    if (c == 0 || c > 0x7F) return false;
    LAscii.push_back(static_cast<char>(c));
  }
  if (::fnmatch(KACPMasqueDate, LAscii.c_str(), FNM_CASEFOLD) != 0) return false;
  // Fixed positions in "_20240315_22h30": year at 1, month at 5, day at 7, hour at 10, minute at
  // 13.
  const int32_t a = EntierACP(LDate.substr(1, 4)), m = EntierACP(LDate.substr(5, 2)),
                j = EntierACP(LDate.substr(7, 2)), h = EntierACP(LDate.substr(10, 2)),
                n = EntierACP(LDate.substr(13, 2));
  const std::chrono::year_month_day LJour{std::chrono::year(a), std::chrono::month(m),
                                          std::chrono::day(j)};
  // Catches what the mask lets through, such as 20230229, month 00 or hour 27.
  if (!LJour.ok() || h > 23 || n > 59) return false;
  double LValeur = 0;
  if (!TryEncoderDate(a, m, j, LValeur)) return false;
  ABase = UString(LReste.substr(0, LReste.size() - KACPLongueurDate));
  APartieDate = UString(LDate);
  // Before day 0 the time of day counts backwards.
  const double LHeure = (h * 60 + n) / 1440.0;
  // For 22h30 the fraction is 1350 / 1440 = 0.9375. It is subtracted from a negative day, so day
  // -2 at that time is -2.9375 and truncation still gives the day.
  ADate = LValeur < 0 ? LValeur - LHeure : LValeur + LHeure;
  return true;
}

// The base name must match exactly, case included, although the extension may be in either case.
// "Lycee2" archives are thus left out when "Lycee" is asked for. The sort makes the result
// independent of the order the folder was listed in.
std::vector<TypeArchiveTrouvee> ArchivesDeLaBase(std::span<const UString> ANoms,
                                                 UStringView ABase) {
  std::vector<TypeArchiveTrouvee> r;
  for (const UString& LNom : ANoms) {
    UString LBase, LPartie;
    TDateTime LDate;
    if (AnalyserNomArchive(LNom, LBase, LPartie, LDate) && LBase == ABase)
      r.push_back({LNom, LDate});
  }
  std::stable_sort(r.begin(), r.end(),
                   [](const TypeArchiveTrouvee& x, const TypeArchiveTrouvee& y) {
                     return AvantSansCasseACP(x.Nom, y.Nom);
                   });
  return r;
}

std::vector<size_t> ArchivesAPurger(std::span<const TypeArchiveTrouvee> AArchives,
                                    int32_t AMaximum) {
  // At least one archive is kept, even for a zero or negative maximum; raising it first also
  // prevents a negative value from becoming a huge size_t.
  const size_t LMaximum = static_cast<size_t>(std::max(AMaximum, 1));
  std::vector<size_t> r;
  if (AArchives.size() <= LMaximum) return r;
  // Oldest day first; one day keeps the listing's order.
  std::vector<size_t> LOrdre(AArchives.size());
  for (size_t i = 0; i < LOrdre.size(); ++i) LOrdre[i] = i;
  // Only whole days are compared, so the stable sort matters: within one day the incoming order
  // stands, and names sorted by ArchivesDeLaBase put earlier times first.
  std::stable_sort(LOrdre.begin(), LOrdre.end(), [&](size_t x, size_t y) {
    return std::trunc(AArchives[x].Date.Valeur) < std::trunc(AArchives[y].Date.Valeur);
  });
  // Leaves indexes into AArchives, not names. With five archives and a maximum of 3, the two
  // oldest remain in the list.
  LOrdre.resize(AArchives.size() - LMaximum);
  return LOrdre;
}

void DefinirFabriqueConstructeurArchive(TFabriqueConstructeurArchive AFabrique) {
  FabriqueACP() = std::move(AFabrique);
}

IPtr<IConstructeurArchiveBase> CreerConstructeurArchive() {
  // Null when no factory was set; Construire turns that into an error message.
  return FabriqueACP() ? FabriqueACP()() : nullptr;
}

// ---------------------------------------------------------------------------

TTacheArchivageCP::TTacheArchivageCP(TNetBase* ANetBase, TBaseXi* ABaseXiSco,
                                     TParametresCPArchivage* AParametres)
    : TTacheSauvegarde(false),
      FNetBase(ANetBase),
      FBaseXiSco(ABaseXiSco),
      FParametres(AParametres),
      FJour(1.0) {
  // Starts inactive and must be activated from outside: RechargerParametres restores activity but
  // does not turn it on by itself.
  SetActive(false);
  // Kept so that the destructor unsubscribes from the same publisher.
  FPublisherParametres = FParametres ? FParametres->Publisher() : nullptr;
  if (FPublisherParametres)
    FPublisherParametres->GestionAbonnementParametreBase(
        true, FParametres, cNotifApresModification, u"",
        &TTacheArchivageCP::SurChangementParametres, this);
}

// The subscription carries this as its context; left in place, a later parameter change would call
// RechargerParametres on a destroyed task.
TTacheArchivageCP::~TTacheArchivageCP() {
  if (FPublisherParametres)
    FPublisherParametres->GestionAbonnementParametreBase(
        false, FParametres, cNotifApresModification, u"",
        &TTacheArchivageCP::SurChangementParametres, this);
}

void TTacheArchivageCP::SurChangementParametres(void* AContexte, TPublisher*,
                                                std::span<const UString>, void*) {
  static_cast<TTacheArchivageCP*>(AContexte)->RechargerParametres(false);
}

void TTacheArchivageCP::TraiterErreurSauvegarde(const IPtr<IErreur>& AErreur) {
  // In a service, or without an error, no message is shown.
  if (!AErreur || TSingletonServiceNTCorva::EstLance()) return;
  MessageSimpleSansTitre(TexteErreur(AErreur));
}

bool TTacheArchivageCP::PeutExecuter() {
  return TTacheSauvegarde::PeutExecuter() && FActive && FNetBase && FNetBase->EstChargee();
}

void TTacheArchivageCP::Planifier(const TypeParametresArchivage& AParametres) {
  SetPeriode(FJour);
  const double LMaintenant = MaintenantTachesPlanifiees();
  // Keeps the time of day and drops any date part: 45000.75 gives 0.75.
  const double LHeure =
      AParametres.HeureArchivage.Valeur - std::floor(AParametres.HeureArchivage.Valeur);
  double LDebut = std::floor(LMaintenant) + LHeure;
  // A slot already past today moves to tomorrow. At 45000.5, time 0.75 gives 45000.75 and time
  // 0.25 gives 45001.25. A slot exactly equal to the present is kept, unlike in ProchaineDate.
  if (LMaintenant > LDebut) LDebut += 1.0;
  SetDebut(LDebut);
}

// Stops the task before changing its period and start, then restores the activity it had unless
// ADesactiver asks otherwise. Without parameters the default record is planned. The change is
// announced in every case.
void TTacheArchivageCP::RechargerParametres(bool ADesactiver) {
  TypeParametresArchivage p;
  if (FParametres) FParametres->LireParametres(p);
  const bool LActive = FActive;
  SetActive(false);
  Planifier(p);
  if (LActive && !ADesactiver) SetActive(true);
  NotifierChangement();
}

void TTacheArchivageCP::VerifierAvantMiseEnService() {
  if (!FParametres) return;
  // Must precede the reading, so that the folder tested below is the completed one.
  FParametres->CompleterRepertoireArchivage();
  TypeParametresArchivage p;
  FParametres->LireParametres(p);
  if (!p.ArchivageActif) return;
  // The order counts: the first call creates a missing folder, the second tries real writing in
  // it. With archiving off, neither is reached.
  if (RepertoireTacheDisponible(p.RepertoireArchivage) &&
      TFile::DroitReelDEcrireDansRepertoire(p.RepertoireArchivage))
    return;
  LeverErreurActivation(KACPErreurEmplacement, UString(), Charger(RS_ACPNonAccessible));
}

void TTacheArchivageCP::ControlerAvantActivation(const TypeContexteActivation&) {
  VerifierAvantMiseEnService();
}

// ---------------------------------------------------------------------------

TArchivageBaseCP::TArchivageBaseCP(TTacheArchivageCP* ATache, IPtr<IProgression> AProgression,
                                   IPtr<IAdminJournalEvenement> AJournalAdmin)
    : TObjetInterfacable(true),
      FProgression(std::move(AProgression)),
      FTache(ATache),
      FJournalAdmin(std::move(AJournalAdmin)) {}

// Registration waits for the whole object, derived part included, because the task may then call
// Sauvegarder, which ends in the derived class's Construire.
void TArchivageBaseCP::AfterConstruction() {
  TObjetInterfacable::AfterConstruction();
  if (FTache) FTache->AjouterSauvegardable(IPtr<ISauvegardable>(this));
}

void TArchivageBaseCP::Detacher() {
  if (FTache) FTache->EnleverSauvegardable(IPtr<ISauvegardable>(this));
}

// Reads the set anew on each call; without a task or parameters it returns the default record.
TypeParametresArchivage TArchivageBaseCP::LireParametres() const {
  TypeParametresArchivage p;
  if (FTache && FTache->Parametres()) FTache->Parametres()->LireParametres(p);
  return p;
}

// The base file's name without folder or extension: "/data/Lycee.kiv" gives "Lycee". Archiver
// writes names with it and the purge filters with it, so both must keep using this method.
UString TArchivageBaseCP::NomBase() const {
  const UString LChemin = FTache && FTache->NetBase() ? FTache->NetBase()->GetChemin() : UString();
  return TPath::ChangeFileExt(TPath::ExtractFileName(LChemin), u"");
}

void TArchivageBaseCP::SignalerErreur(const UString&) {}

UString TArchivageBaseCP::TexteParametres(const UString& ATitre,
                                          const TypeParametresArchivage& AParametres) {
  UString t = u"--------------" + ATitre + u"----------------" + u"\r\n";
  t += u"          Heure archivage         : " +
       AvecMillisecondesACP(u"hh:nn:ss", AParametres.HeureArchivage.Valeur -
                                             std::floor(AParametres.HeureArchivage.Valeur)) +
       u"\r\n";
  // The platform's default date-time format is the French one.
  t += u"          Date prochain archivage : " +
       (DateDansLimites(AParametres.DateProchainArchivage.Valeur)
            ? FormaterDate(u"dd/mm/yyyy hh:nn:ss", AParametres.DateProchainArchivage.Valeur)
            : UString(u"?")) +
       u"\r\n";
  t += u"          Repertoire archivage    : " + AParametres.RepertoireArchivage + u"\r\n";
  t += u"          Nombre d'archives      : " + EntierTexteACP(AParametres.NombreArchivesMax);
  // Wraps the whole block, title line included, in the inactive mention.
  if (!AParametres.ArchivageActif) t = u"          ARCHIVAGE INACTIF + (" + t + u")";
  return t + u"\r\n" + u"------------------------------";
}

// Strictly after AMaintenant, so a run exactly on time does not record its own slot again: at
// 45000.75 with time 0.75 the result is 45001.75. The sum starts within the current day, so one
// added day is enough.
double TArchivageBaseCP::ProchaineDate(double AMaintenant, double AHeure) {
  double r = std::floor(AMaintenant) + (AHeure - std::floor(AHeure));
  while (!(r > AMaintenant)) r += 1.0;
  return r;
}

void TArchivageBaseCP::Sauvegarder(IPtr<IErreur>& AErreur) {
  // Cleared and not set again here: failures are reported by other means.
  AErreur = nullptr;
  TypeParametresArchivage p = LireParametres();
  std::vector<UString> LTrace{u"TArchivageBase.Sauvegarder > ARCHIVAGE",
                              TexteParametres(u"PARAMETRES DE L'ARCHIVAGE", p)};
  // When archiving is off, no date is recorded and nothing is built, but the trace is still
  // journalled.
  if (p.ArchivageActif) {
    const double LMaintenant = MaintenantTachesPlanifiees();
    // Saved before p receives the next date; the decision to archive further down depends on this
    // old value.
    const double LDue = p.DateProchainArchivage.Valeur;
    // The gap in milliseconds, for the trace only. Clamping keeps a wildly distant date within
    // what int64_t holds, since llround has no defined result beyond it. A run two seconds late is
    // traced as "+ 2000".
    const int64_t LEcart =
        std::llround(std::clamp((LMaintenant - LDue) * KACPMsParJour, -1e15, 1e15));
    if (LEcart >= 0)
      LTrace.push_back(u"(OK) Now = DateProchainArchivage + " + EntierTexteACP(LEcart));
    else
      LTrace.push_back(u"(Problème) Now = DateProchainArchivage - " + EntierTexteACP(-LEcart));
    LTrace.push_back(u"DateProchainArchivage = " +
                     AvecMillisecondesACP(u"dd/mm/yyyy hh:nn:ss", LDue));

    // The next date is recorded before the archive is made, whatever comes of it.
    p.DateProchainArchivage = ProchaineDate(LMaintenant, p.HeureArchivage.Valeur);
    LTrace.push_back(TexteParametres(u"PARAMETRES DU PROCHAIN ARCHIVAGE ", p));
    // Goes through the enrolled service when there is one, otherwise writes the task's set
    // directly. A failure here must not prevent the archive itself.
    try {
      if (IPtr<IServiceArchivage> s =
              ServiceRecense<IServiceArchivage>(FTache ? FTache->BaseXiSco() : nullptr))
        s->ModifierParametres(GetOrigine(), p.ArchivageActif, p.OptionsArchivage, p.HeureArchivage,
                              p.NombreArchivesMax, p.RepertoireArchivage, p.DateProchainArchivage,
                              p.AvecPhoto, p.AvecDocJoint, p.AvecLettreType);
      else
        ModifierParametresArchivage(FTache ? FTache->BaseXiSco() : nullptr,
                                    FTache ? FTache->Parametres() : nullptr, p);
    } catch (const std::exception&) {
      // The record of the next date is best effort.
    }
    // A recorded date still ahead means no archive in this run; a date of 0 counts as past. The
    // folder message appears only when Archiver returns false, not when the build fails.
    if (!(LDue > LMaintenant) && !Archiver(LTrace))
      MessageSimpleTemporise(Charger(RS_ACPRepertoireIntrouvable), UString(), 5000, 0, 8, 0);
  }
  LTrace.push_back(u"TArchivageBase.Sauvegarder > FIN");
  UString LTexte;
  for (size_t i = 0; i < LTrace.size(); ++i) LTexte += (i ? u"\r\n" : u"") + LTrace[i];
  JournaliserEvenement(Charger(RS_ACPInformations), LTexte, UString(), 2);
}

// Returns false only when the folder is unavailable. A failed build has already been journalled
// and published here, so it still returns true.
bool TArchivageBaseCP::Archiver(std::vector<UString>& ATrace) {
  const TypeParametresArchivage p = LireParametres();
  const UString LRepertoire = p.RepertoireArchivage;
  // The folder is created with its parents; the archives go in the folder itself.
  if (!RepertoireTacheDisponible(LRepertoire)) {
    const UString LMessage = Format(RS_ACPSousRepertoire, {LRepertoire});
    ATrace.push_back(LMessage);
    JournaliserEvenement(Charger(RS_ACPAnomalie), LMessage, UString(), 1);
    JournaliserAdministration(LMessage);
    SignalerEchec(FormaterDate(u"dd/mm/yyyy", MaintenantTachesPlanifiees()));
    return false;
  }
  const UString LChemin =
      TPath::Make(LRepertoire, NomFichierArchive(NomBase(), MaintenantTachesPlanifiees()));
  if (FProgression) FProgression->SetChangeTitre(Charger(RS_ACPArchivageEnCours));
  UString LMessage;
  // LMessage is filled by Construire on failure and becomes the detail of the journal entry.
  if (Construire(LChemin, LMessage)) {
    ATrace.push_back(Charger(RS_ACPSucces) + u"-" + LChemin);
    JournaliserEvenement(Charger(RS_ACPInformations), Charger(RS_ACPSucces), LChemin, 1);
  } else {
    SignalerEchec(FormaterDate(u"dd/mm/yyyy", MaintenantTachesPlanifiees()));
    const UString LTexte = Charger(RS_ACPEchec) + u"-" + LChemin;
    ATrace.push_back(LTexte);
    JournaliserAdministration(LTexte);
    JournaliserEvenement(Charger(RS_ACPAnomalie), Charger(RS_ACPEchec) + u"\r\n" + LChemin,
                         LMessage, 1);
  }
  // Runs last so that the new archive counts among those kept: with a maximum of 3 and three files
  // already present, a successful fourth makes the oldest go.
  DetruireAnciennesArchivesSiBesoin();
  return true;
}

void TArchivageBaseCP::DetruireAnciennesArchivesSiBesoin() {
  const TypeParametresArchivage p = LireParametres();
  UString LRapport = u"DetruireAnciennesArchivesSiBesoin >>>\r\n";
  std::vector<UString> LNoms;
  // Every file, then the names read as archives of exactly this base: a base
  // name holding wildcard characters cannot widen the listing. Every
  // archive counts, however many the folder holds.
  TDirectory::ListerFichiers(p.RepertoireArchivage, u"*", LNoms);
  const std::vector<TypeArchiveTrouvee> LArchives = ArchivesDeLaBase(LNoms, NomBase());
  bool LEchec = false;
  // The indexes refer to LArchives. A file that cannot be deleted is noted and the loop goes on; a
  // single message at the end covers all the failures.
  for (size_t i : ArchivesAPurger(LArchives, p.NombreArchivesMax)) {
    const UString LChemin = TPath::Make(p.RepertoireArchivage, LArchives[i].Nom);
    if (TFile::Delete(LChemin)) {
      // Goes only when now empty.
      TDirectory::Delete(p.RepertoireArchivage, false);
    } else {
      LRapport += u"Impossible de supprimer l'archive " + LChemin + u"\r\n";
      LEchec = true;
    }
  }
  if (LEchec) MessageSimpleTemporise(Charger(RS_ACPDestructionEnEchec), UString(), 10000, 0, 8, 0);
  JournaliserEvenement(Charger(RS_ACPInformations), LRapport, UString(), 2);
}

// Archives at once, without looking at ArchivageActif or DateProchainArchivage and without
// recording a next date.
void TArchivageBaseCP::ArchiverManuellement() {
  std::vector<UString> LTrace{KACPManuel};
  struct TJournalManuel {
    TArchivageBaseCP* Moi;
    std::vector<UString>& Trace;
    // Writing the journal from a destructor ensures the trace is recorded even if Archiver raises.
    // LTrace is declared before LJournal, so it is still alive at that point, and the reference
    // sees the lines added meanwhile.
    ~TJournalManuel() {
      UString LTexte;
      for (size_t i = 0; i < Trace.size(); ++i) LTexte += (i ? u"\r\n" : u"") + Trace[i];
      Moi->JournaliserEvenement(Charger(RS_ACPInformations), LTexte, KACPManuel, 2);
    }
  } LJournal{this, LTrace};
  Archiver(LTrace);
}

void TArchivageBaseCP::SignalerEchec(const UString& ADate) {
  TBaseXi* LBase = FTache ? FTache->BaseXiSco() : nullptr;
  if (!LBase || !LBase->Publisher()) return;
  // The event carries a pointer to this local copy, valid only during the call to Notifier; a
  // subscriber that needs the date later must copy it.
  UString LArgument = ADate;
  const UString LChemin[] = {KEvenementEtatApplication,
                             NomEvenementEtatApplication(ECA_EchecArchivage)};
  LBase->Publisher()->Notifier(std::span<const UString>(LChemin), &LArgument);
}

void TArchivageBaseCP::JournaliserEvenement(const UString& APriorite, const UString& AInformation,
                                            const UString& ADetail, int32_t ANiveau) {
  try {
    if (IPtr<IJournauxEvenements> j = GetJournauxEvenements())
      j->AjouterEvenement(KACPCategorie, APriorite, ANiveau, AInformation, ADetail);
  } catch (const std::exception&) {
    // Writing to a journal never stops an archive.
  }
}

void TArchivageBaseCP::JournaliserAdministration(const UString& AMessage) {
  try {
    // The journal given at construction comes first; otherwise the registered one is looked up at
    // each write, and nothing is written when neither exists.
    IPtr<IAdminJournalEvenement> j = FJournalAdmin ? FJournalAdmin : GetAdminJournalEvenement();
    if (j) j->AjouterEvenement(KACPHistorique, 2, AMessage);
  } catch (const std::exception&) {
    // As above.
  }
}

// ---------------------------------------------------------------------------

int32_t TArchivageBaseNebrix::OptionsConstruction(const TypeParametresArchivage& AParametres) {
  // The three added values are bits that 242 (128 + 64 + 32 + 16 + 2) leaves at zero, so each sum
  // is a distinct combination: photos alone give 243, all three give 255.
  return 242 + (AParametres.AvecPhoto ? 1 : 0) + (AParametres.AvecLettreType ? 4 : 0) +
         (AParametres.AvecDocJoint ? 8 : 0);
}

bool TArchivageBaseNebrix::Construire(const UString& AChemin, UString& AMessage) {
  const TypeParametresArchivage p = LireParametres();
  IPtr<IConstructeurArchiveBase> LConstructeur = CreerConstructeurArchive();
  // A missing factory or task gives false with a message, so Archiver reports it like any other
  // failed build.
  if (!LConstructeur || !Tache()) {
    AMessage = Format(RS_FonctionNonDisponible, {UString(u"TConstructeurArchiveBaseComplete")});
    return false;
  }
  // LancerConstruction has no result to test: a normal return counts as success, and a raised
  // Exception becomes false plus its text, which lets Archiver go on to its reports.
  try {
    const UString LBase = Tache()->NetBase() ? Tache()->NetBase()->GetChemin() : UString();
    LConstructeur->LancerConstruction(Tache()->BaseXiSco(), LBase, OptionsConstruction(p), AChemin);
    return true;
  } catch (const Exception& x) {
    AMessage = x.Message();
    return false;
  }
}

}  // namespace tessaron
