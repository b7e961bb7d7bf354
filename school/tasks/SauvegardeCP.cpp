/*
 * Plans and carries out the numbered backups of a school base. The task turns the stored
 * parameters into a period and a first start, and plans again whenever they change; it is kept
 * inactive while they are being set. The backup object registers itself with the task and, on each
 * run, picks the number, the folder and the file name, has the base write a copy, then records the
 * number and date. Both sides share the task's execution counter, which chooses the file to
 * replace. Failures go to the base's subscribers and to two journals, and a manual run also
 * returns them to its caller.
 */
#include "school/tasks/SauvegardeCP.h"

#include <algorithm>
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
#include "school/tasks/ServiceSauvegarde.h"
#include "service/application/ApplicationMinAffichageMessage.h"
#include "service/application/ServiceNTCorva.h"

namespace tessaron {

namespace {

TS_RESOURCESTRING(RS_SCPRepertoireInaccessible,
                  u"Impossible d'accéder ou de créer le  répertoire de sauvegarde '%s'.");
// Put before the message in the returned error only; the journals receive the message without it.
TS_RESOURCESTRING(RS_SCPErreurSauvegarder, u"Erreur TSauvegardeBase.Sauvegarder : ");
TS_RESOURCESTRING(RS_SCPSauvegardeEnCours, u"Sauvegarde en cours");
TS_RESOURCESTRING(RS_SCPSuccesSauvegarde, u"Succès sauvegarde");
TS_RESOURCESTRING(RS_SCPEchecSauvegarde, u"Echec sauvegarde");
TS_RESOURCESTRING(RS_SCPInformations, u"Informations");
TS_RESOURCESTRING(RS_SCPAnomalie, u"Anomalie");
TS_RESOURCESTRING(
    RS_SCPRepertoireNonAccessible,
    u"Le répertoire de destination de la sauvegarde automatique n'est pas accessible");

constexpr const char16_t* KSCPCategorie = u"Sauvegarde";
constexpr const char16_t* KSCPHistorique = u"HIST";
constexpr const char16_t* KSCPManuelle = u"SauvegarderManuellement";
constexpr const char16_t* KSCPErreurEmplacement =
    u"EErreurMiseEnServiceEmplacementSauvegardeEnLectureSeule";
// Dates and periods are in days; multiplying by this gives the whole milliseconds in which the
// schedule is computed.
constexpr double KSCPMsParJour = 86400000.0;

// The seconds are dropped, not rounded: 8:05:59 gives "08:05".
UString HeureMinutesSCP(double ADate) {
  int32_t h = 0, m = 0, s = 0;
  DecoderHeure(ADate, h, m, s);
  return Format(u"%.2d:%.2d", {h, m});
}

// A local absolute folder, existing or created with its parents. Anything
// else (a relative name, a drive, a network share) is refused: the folder
// comes from parameters a client may set.
}  // namespace

// Has a side effect: a missing folder is created, even when the caller is only checking. "/data/s"
// is accepted, "data/s" and "//data/s" are not. The empty test comes first so that the first
// character can be read.
bool RepertoireTacheDisponible(const UString& ARepertoire) {
  if (ARepertoire.empty() || ARepertoire[0] != u'/' || ARepertoire.starts_with(u"//")) return false;
  return TDirectory::Exists(ARepertoire) || TDirectory::CreateDirectory(ARepertoire);
}

// ---------------------------------------------------------------------------

TTacheSauvegardeCP::TTacheSauvegardeCP(TNetBase* ANetBase, TBaseXi* ABaseXiSco,
                                       TParametresCPSauvegarde* AParametres)
    : TTacheSauvegarde(false),
      FNetBase(ANetBase),
      FBaseXiSco(ABaseXiSco),
      FParametres(AParametres),
      FJour(1.0) {
  SetActive(false);
  // The publisher is kept so that the destructor unsubscribes from the very one used here. Without
  // parameters there is no subscription, and the task is planned from default values.
  FPublisherParametres = FParametres ? FParametres->Publisher() : nullptr;
  if (FPublisherParametres)
    FPublisherParametres->GestionAbonnementParametreBase(
        true, FParametres, cNotifApresModification, u"",
        &TTacheSauvegardeCP::SurChangementParametres, this);
}

TTacheSauvegardeCP::~TTacheSauvegardeCP() {
  // Must mirror the constructor's subscription: the publisher holds this object's bare address and
  // would otherwise call a destroyed task.
  if (FPublisherParametres)
    FPublisherParametres->GestionAbonnementParametreBase(
        false, FParametres, cNotifApresModification, u"",
        &TTacheSauvegardeCP::SurChangementParametres, this);
}

void TTacheSauvegardeCP::SurChangementParametres(void* AContexte, TPublisher*,
                                                 std::span<const UString>, void*) {
  // AContexte is the address given at subscription. With false, a task that was active becomes
  // active again on its new schedule.
  static_cast<TTacheSauvegardeCP*>(AContexte)->RechargerParametres(false);
}

void TTacheSauvegardeCP::TraiterErreur(const Exception&) {
  FDerniereExecutionEnEchec = true;
}

// Displays nothing when there is no error or when the service is running.
void TTacheSauvegardeCP::TraiterErreurSauvegarde(const IPtr<IErreur>& AErreur) {
  if (!AErreur || TSingletonServiceNTCorva::EstLance()) return;
  MessageSimpleSansTitre(TexteErreur(AErreur));
}

// The base must be present and loaded in addition to the inherited conditions; the pointer is
// tested before it is used.
bool TTacheSauvegardeCP::PeutExecuter() {
  return TTacheSauvegarde::PeutExecuter() && FActive && FNetBase && FNetBase->EstChargee();
}

// The base is the day of AMaintenant at midnight plus ADecalage; the time of day in AMaintenant
// has no effect. With no offset, a period of one hour and a last backup at 10:20 today, k is 10 +
// 1 and the result 11:00. A last backup from an earlier day gives k = 1, one period after the
// base.
double TTacheSauvegardeCP::PremiereExecution(double AMaintenant, double ADecalage,
                                             int64_t APeriodeMs, double ADerniere) {
  // Closed form in whole milliseconds: k = floor((last - base) / period) + 1
  // when the last backup is at or after the base, else 1.
  const int64_t LBase = std::llround((std::trunc(AMaintenant) + ADecalage) * KSCPMsParJour);
  const int64_t LDerniere = std::llround(ADerniere * KSCPMsParJour);
  // At least 1, so the division below is defined for a zero or negative period.
  const int64_t LPeriode = APeriodeMs > 0 ? APeriodeMs : 1;
  // The + 1 keeps the result strictly after the last backup: one made at 11:00 exactly leads to
  // 12:00, not to 11:00 again. Whole milliseconds make this exact, where fractions of a day could
  // fall just below the multiple.
  const int64_t k = LDerniere >= LBase ? (LDerniere - LBase) / LPeriode + 1 : 1;
  return static_cast<double>(LBase + k * LPeriode) / KSCPMsParJour;
}

void TTacheSauvegardeCP::Planifier(const TypeParametresSauvegarde& AParametres) {
  // The frequency is a number of backups a day: 4 gives 21,600,000 ms, six hours. Zero or less
  // counts as 24, one an hour.
  double LPeriodeMs = AParametres.FrequenceSauvegarde > 0
                          ? KSCPMsParJour / AParametres.FrequenceSauvegarde
                          : KSCPMsParJour / 24.0;
  // This option divides the period by 60, so hours become minutes: the six hours above become six
  // minutes.
  if (OptionsCommunProduits().sauvegardeserveur.enminutes) LPeriodeMs /= 60.0;
  const int64_t LPeriode = std::max<int64_t>(1, std::llround(LPeriodeMs));
  // Takes up the recorded number, so the numbering goes on from the last backup written, not from
  // 1, after a restart.
  FCompteurExecutions = AParametres.CompteurDerniereSauvegarde;
  SetPeriode(TypeDuree(static_cast<double>(LPeriode) / KSCPMsParJour));
  SetDebut(PremiereExecution(MaintenantTachesPlanifiees(), FDecalage, LPeriode,
                             AParametres.DateDerniereSauvegarde));
}

void TTacheSauvegardeCP::RechargerParametres(bool ADesactiver) {
  // The state is read before SetActive(false) clears it. The task is stopped while period and
  // start change, so it cannot run on a mix of old and new values. ADesactiver leaves it stopped.
  const bool LActive = FActive;
  SetActive(false);
  TypeParametresSauvegarde p;
  if (FParametres) FParametres->LireParametres(p);
  Planifier(p);
  if (LActive && !ADesactiver) SetActive(true);
  NotifierChangement();
}

void TTacheSauvegardeCP::VerifierAvantMiseEnService() {
  if (!FParametres) return;
  // The folder is completed before the parameters are read, so the copy in p contains the result.
  FParametres->CompleterRepertoireSauvegarde();
  TypeParametresSauvegarde p;
  FParametres->LireParametres(p);
  if (!p.SauvegardeActive) return;
  // The right to write is tested second, since the first call may have just created the folder.
  // Parameters whose backup is not active are accepted above without looking at the folder.
  if (RepertoireTacheDisponible(p.RepertoireSauvegarde) &&
      TFile::DroitReelDEcrireDansRepertoire(p.RepertoireSauvegarde))
    return;
  LeverErreurActivation(KSCPErreurEmplacement, UString(), Charger(RS_SCPRepertoireNonAccessible));
}

void TTacheSauvegardeCP::ControlerAvantActivation(const TypeContexteActivation&) {
  VerifierAvantMiseEnService();
}

// ---------------------------------------------------------------------------

TSauvegardeBaseCP::TSauvegardeBaseCP(TTacheSauvegardeCP* ATache, IPtr<IProgression> AProgression,
                                     IPtr<IAdminJournalEvenement> AJournalAdmin)
    : TObjetInterfacable(true),
      FProgression(std::move(AProgression)),
      FJournalAdmin(std::move(AJournalAdmin)),
      FTache(ATache) {}

// Registers once construction is over, so the task is given a complete object.
void TSauvegardeBaseCP::AfterConstruction() {
  TObjetInterfacable::AfterConstruction();
  if (FTache) FTache->AjouterSauvegardable(IPtr<ISauvegardable>(this));
}

void TSauvegardeBaseCP::Detacher() {
  if (FTache) FTache->EnleverSauvegardable(IPtr<ISauvegardable>(this));
}

// Reads the parameters at each call, so a changed folder applies from the next backup.
void TSauvegardeBaseCP::GetRepertoire(UString& ARepertoire) {
  TypeParametresSauvegarde p;
  if (FTache && FTache->Parametres()) FTache->Parametres()->LireParametres(p);
  ARepertoire = p.RepertoireSauvegarde;
}

// The counter is written on at least two digits before the extension: 3 gives "03.sauv", 12 gives
// "12.sauv". The name stays empty when the base has no file name, which Sauvegarder treats as a
// failure.
void TSauvegardeBaseCP::GetNomFichier(UString& ANomFichier) {
  const UString LBase = FTache && FTache->NetBase() ? FTache->NetBase()->GetChemin() : UString();
  const int32_t n = FTache ? FTache->GetCompteurExecutions() : 1;
  ANomFichier.clear();
  if (TPath::ExtractFileName(LBase).empty()) return;
  ANomFichier =
      TPath::ChangeFileExt(TPath::ExtractFileName(LBase), Format(u"%2.2d%s", {n, u".sauv"}));
}

void TSauvegardeBaseCP::SignalerErreur(const UString&) {}

// Needs a task. The two failures differ: an unusable folder or name fills AErreur, whereas a
// failed copy only sets FCopieEchouee and leaves AErreur null, so a caller must not take a null
// error for a written backup.
void TSauvegardeBaseCP::Sauvegarder(IPtr<IErreur>& AErreur) {
  AErreur = nullptr;
  FCopieEchouee = false;
  TypeParametresSauvegarde p;
  if (FTache->Parametres()) FTache->Parametres()->LireParametres(p);
  const int32_t LCompteur = FTache->GetCompteurExecutions();
  // The numbers turn from 1 to the frequency, so old files are replaced in rotation: with 4
  // backups a day, a counter of 5 goes back to 1 and the file numbered 01 is written again.
  if (LCompteur == 0 || LCompteur > p.FrequenceSauvegarde) FTache->SetCompteurExecutions(1);
  const int32_t n = FTache->GetCompteurExecutions();

  UString LRepertoire;
  GetRepertoire(LRepertoire);
  UString LNom;
  GetNomFichier(LNom);
  if (!RepertoireTacheDisponible(LRepertoire) || LNom.empty()) {
    const UString LMessage = Format(RS_SCPRepertoireInaccessible, {LRepertoire});
    AErreur = Nouveau<TErreur>(Charger(RS_SCPErreurSauvegarder) + LMessage);
    SignalerEchec(HeureMinutesSCP(MaintenantTachesPlanifiees()));
    JournaliserEvenement(Charger(RS_SCPAnomalie), UString(), LMessage, 1);
    JournaliserAdministration(LMessage);
    return;
  }
  FFichier = TPath::Make(LRepertoire, LNom);
  // Taken before the copy: this start time becomes both the file's creation date and the recorded
  // date. Copier needs it and FFichier set.
  FDateSauvegarde = MaintenantTachesPlanifiees();
  // The number and date are recorded only for a backup that was written: a
  // failed one must not pass for done, and the schedule in memory goes on.
  if (!Copier()) {
    FCopieEchouee = true;
    return;
  }
  try {
    p.CompteurDerniereSauvegarde = n;
    p.DateDerniereSauvegarde = FDateSauvegarde;
    // Goes through the registered backup service when there is one, otherwise changes the
    // parameters directly; the same number and date are recorded either way.
    if (IPtr<IServiceSauvegarde> s = ServiceRecense<IServiceSauvegarde>(FTache->BaseXiSco()))
      s->ModifierParametres(GetOrigine() != 0, p.SauvegardeActive, p.FrequenceSauvegarde,
                            p.RepertoireSauvegarde, p.CompteurDerniereSauvegarde,
                            p.DateDerniereSauvegarde);
    else
      ModifierParametresSauvegarde(FTache->BaseXiSco(), FTache->Parametres(), p);
  } catch (const std::exception&) {
    // The backup file is written; its record is best effort.
  }
}

void TSauvegardeBaseCP::SauvegarderManuellement(IPtr<IErreur>& AErreur) {
  // Moves to the next number itself, so a manual backup does not overwrite the latest one;
  // Sauvegarder then brings it back to 1 if it passes the frequency.
  FTache->SetCompteurExecutions(FTache->GetCompteurExecutions() + 1);
  struct TJournalManuel {
    TSauvegardeBaseCP* Moi;
    // Written by a destructor, the manual entry comes after those of the backup itself and is made
    // even if Sauvegarder throws.
    ~TJournalManuel() {
      Moi->JournaliserEvenement(Charger(RS_SCPInformations), KSCPManuelle, KSCPManuelle, 2);
    }
  } LJournal{this};
  Sauvegarder(AErreur);
  // The scheduled run reports a failed copy through the journals alone; the
  // caller of a manual backup is told.
  if (!AErreur && FCopieEchouee)
    AErreur = Nouveau<TErreur>(Charger(RS_SCPEchecSauvegarde) + u"-" + FFichier);
}

bool TSauvegardeBaseCP::Copier() {
  // Subscribers are told of the replacement before the copy starts, while the former file of that
  // number is still there.
  if (TFile::Exists(FFichier)) SignalerPurge();
  UString LMessage;
  if (CreerCopieBase(FFichier, Charger(RS_SCPSauvegardeEnCours), LMessage)) {
    TFile::ModifierDateDeCreationDuFichier(FFichier, FDateSauvegarde);
    JournaliserEvenement(Charger(RS_SCPInformations), Charger(RS_SCPSuccesSauvegarde), FFichier, 1);
    return true;
  }
  // From here the copy has failed: subscribers get the time, the event journal the path and the
  // reason, the administration journal the path alone.
  SignalerEchec(HeureMinutesSCP(MaintenantTachesPlanifiees()));
  JournaliserEvenement(Charger(RS_SCPAnomalie), Charger(RS_SCPEchecSauvegarde) + u"\r\n" + FFichier,
                       LMessage, 1);
  JournaliserAdministration(Charger(RS_SCPEchecSauvegarde) + u"-" + FFichier);
  return false;
}

// Brings both kinds of failure, an error handed back and an exception, to false with a text in
// AMessage. Without a base it returns false and leaves AMessage as it was.
bool TSauvegardeBaseCP::CreerCopieBase(const UString& AChemin, const UString& ATitre,
                                       UString& AMessage) {
  if (FProgression) FProgression->SetChangeTitre(ATitre);
  TNetBase* LBase = FTache ? FTache->NetBase() : nullptr;
  if (!LBase) return false;
  try {
    // Written beside and put in place once whole: a failure leaves the
    // former backup of that number as it was.
    IPtr<IErreur> e;
    LBase->EcrireCopie(AChemin, e, false, true);
    if (!e) return true;
    AMessage = e->GetMessage();
  } catch (const Exception& x) {
    AMessage = x.Message();
  }
  return false;
}

void TSauvegardeBaseCP::SignalerEchec(const UString& AHeure) {
  Publier(NomEvenementEtatApplication(ECA_EchecSauvegarde), AHeure);
}

// The argument joins the backup folder to the base's own file name, without the backup number.
// FFichier must already be set.
void TSauvegardeBaseCP::SignalerPurge() {
  const UString LBase = FTache && FTache->NetBase() ? FTache->NetBase()->GetChemin() : UString();
  Publier(NomEvenementEtatApplication(ECA_PurgeRepertoireSauvegarde),
          TPath::ExtractFilePath(FFichier) + TPath::ExtractFileName(LBase));
}

// AArgument is a copy owned by this call, and subscribers receive its address: they may use it
// during the notification but must not keep it. Without a base or publisher nothing is sent.
void TSauvegardeBaseCP::Publier(const char16_t* AEvenement, UString AArgument) {
  TBaseXi* LBase = FTache ? FTache->BaseXiSco() : nullptr;
  if (!LBase || !LBase->Publisher()) return;
  const UString LChemin[] = {KEvenementEtatApplication, AEvenement};
  LBase->Publisher()->Notifier(std::span<const UString>(LChemin), &AArgument);
}

void TSauvegardeBaseCP::JournaliserEvenement(const UString& APriorite, const UString& AInformation,
                                             const UString& ADetail, int32_t ANiveau) {
  // The catch also protects SauvegarderManuellement: this is called from a destructor there, and
  // an exception leaving a destructor ends the program.
  try {
    if (IPtr<IJournauxEvenements> j = GetJournauxEvenements())
      j->AjouterEvenement(KSCPCategorie, APriorite, ANiveau, AInformation, ADetail);
  } catch (const std::exception&) {
    // Writing to a journal never stops a backup.
  }
}

void TSauvegardeBaseCP::JournaliserAdministration(const UString& AMessage) {
  try {
    // The journal given at construction takes precedence; the shared one is looked up at each call
    // otherwise, and may be absent.
    IPtr<IAdminJournalEvenement> j = FJournalAdmin ? FJournalAdmin : GetAdminJournalEvenement();
    if (j) j->AjouterEvenement(KSCPHistorique, 2, AMessage);
  } catch (const std::exception&) {
    // As above.
  }
}

}  // namespace tessaron
