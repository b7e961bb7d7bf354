// The backup and archive administration of the school base in service.
#include "server/AdminGestionArchivageSauvegarde.h"

#include "database/ServiceBaseXi.h"
#include "foundation/noyau/Exceptions.h"
#include "foundation/noyau/Format.h"
#include "foundation/noyau/FormatDate.h"
#include "foundation/objets/AdminJournal.h"
#include "foundation/systeme/CvDirectory.h"
#include "foundation/systeme/CvPath.h"
#include "school/archives/TypesArchives.h"
#include "school/base/BaseXiSco.h"
#include "school/base/TachesAutoNebrix.h"
#include "school/files/FluxNetBaseServices.h"
#include "school/files/ListeNetBases.h"
#include "school/model/settings/GestionnaireRepertoires.h"
#include "school/tasks/SauvegardeCP.h"
#include "school/tasks/ServiceArchivage.h"
#include "school/tasks/ServiceSauvegarde.h"
#include "school/tasks/TacheArchivageCP.h"
#include "service/application/ApplicationCorva.h"
#include "service/application/TachePlanifiee.h"
#include "service/base/ApplicationCommuneCorva.h"

namespace tessaron {

namespace {

// The %s of these three messages takes the cause of the failure: the text AgasMessage draws from
// the caught exception or, for a manual backup, the message of the IErreur it handed back.
TS_RESOURCESTRING(RS_AGASEchecArchivage,
                  u"Échec de la modification des paramètres d'archivage : %s");
TS_RESOURCESTRING(RS_AGASEchecSauvegarde,
                  u"Échec de la modification des paramètres de sauvegarde : %s");
TS_RESOURCESTRING(RS_AGASEchecSauvegardeManuelle, u"Échec de la sauvegarde manuelle : %s");

// The folders manager's key of the special archives.
constexpr char16_t KAgasArchiveSpeciale[] = u"ARCHIVESPECIALE";
// FAA_Photos ... FAA_JournalEvt and FAA_QCM: no profiles, no in-memory base.
constexpr uint32_t KAgasAnnexesArchiveSpeciale = 191;

// Rethrows the exception to recover its type. Exception comes first so that its own message is
// used as it is, while other standard exceptions have their what() text converted from UTF-8.
// Anything else gives an empty text, so the journal line keeps only its prefix. The pointer must
// not be null: callers pass std::current_exception() from inside a catch block.
UString AgasMessage(std::exception_ptr AErreur) {
  try {
    std::rethrow_exception(AErreur);
  } catch (const Exception& e) {
    return e.Message();
  } catch (const std::exception& e) {
    return DepuisUtf8(e.what());
  } catch (...) {
    return UString();
  }
}

// Called from catch blocks that then rethrow, so an exception leaving here would take the place of
// the original one. Without a journal the message is dropped silently.
void AgasJournal(const UString& AMessage) {
  try {
    if (IPtr<IAdminJournalEvenement> j = GetAdminJournalEvenement())
      j->AjouterEvenement(u"HIST", 2, AMessage);
  } catch (...) {
    // Writing to a journal never hides the failure it reports.
  }
}

// Tells the subscribers of ATache that it changed, so that they re-arm.
void AgasNotifierTache(const IPtr<ITachePlanifieeSauvegarde>& ATache) {
  // The pointer stays null when the scheduler handed out no task; there is then nobody to notify.
  if (!ATache) return;
  IPtr<IInvocateurMultiple<TEvenementChangementTacheSauvegarde>> LEvenements;
  ATache->GetEvenementsChangement(LEvenements);
  if (LEvenements) LEvenements->GetInvocateur()(ATache.get());
}

}  // namespace

// The quoted underscores are literals, mm is the month and nn the minutes: a launch at 14:07 gives
// a name ending in 14_07.zip. Two launches within the same minute get the same name.
UString NomFichierArchiveSpeciale(TDateTime ADate) {
  return FormaterDate(u"yyyy\"_\"mm\"_\"dd\"_\"hh\"_\"nn", ADate.Valeur) + u".zip";
}

// --- TAdminClientServeurGestionArchivageSauvegarde.

TAdminClientServeurGestionArchivageSauvegarde::TAdminClientServeurGestionArchivageSauvegarde(
    TGestionnaireInvocateursMultiples* AGestionnaire, IPtr<IListeNetBases> AListe)
    : TObjetInterfacable(true), FGestionnaire(AGestionnaire), FListe(std::move(AListe)) {}

// Looks at the current rank, then falls back to rank 0 only if no entry exists there; an entry
// whose base is not a TBaseXiSco gives false without trying rank 0. ABase is null whenever the
// result is false, and most methods here then return without doing anything.
bool TAdminClientServeurGestionArchivageSauvegarde::GetBaseScolaire(TBaseXiSco*& ABase) {
  ABase = nullptr;
  if (!FListe) return false;
  TNetBase* b = FListe->NetBaseDeRang(GetRangBaseCourante());
  if (!b) b = FListe->NetBaseDeRang(0);
  if (b) ABase = dynamic_cast<TBaseXiSco*>(b->GetBaseXi());
  return ABase != nullptr;
}

TParametresCPSauvegarde* TAdminClientServeurGestionArchivageSauvegarde::ParametresSauvegarde(
    TBaseXiSco* ABase) {
  return ABase ? ABase->ParametresSauvegarde() : nullptr;
}

TParametresCPArchivage* TAdminClientServeurGestionArchivageSauvegarde::ParametresArchivage(
    TBaseXiSco* ABase) {
  return ABase ? ABase->ParametresArchivage() : nullptr;
}

IPtr<IServiceInfosFichiersServeurCP>
TAdminClientServeurGestionArchivageSauvegarde::ServiceInfosFichiers() {
  TListeProxiesServicesInvocables* l = GetListeProxiesInterlocuteur(1);
  // A service the other side has not registered gives null here, which the folder checks treat as
  // a failed check.
  if (!l || !l->ProxyRecense(IServiceInfosFichiersServeur::IID)) return nullptr;
  return l->GetService<IServiceInfosFichiersServeur>();
}

// Never returns normally: the same text goes to the journal and into a new Exception, so the type
// of the original exception is lost, unlike in the parameter changes, which rethrow it.
void TAdminClientServeurGestionArchivageSauvegarde::JournaliserEtLever(const UString& AMessage) {
  AgasJournal(AMessage);
  throw Exception(AMessage);
}

void TAdminClientServeurGestionArchivageSauvegarde::GetParametresArchivage(
    TypeParametresArchivage& AParametres) {
  // Cleared first, so that a caller without a base reads default values rather than what its
  // variable held before.
  AParametres = {};
  TBaseXiSco* b;
  if (!GetBaseScolaire(b)) return;
  if (TParametresCPArchivage* p = ParametresArchivage(b)) p->LireParametres(AParametres);
}

void TAdminClientServeurGestionArchivageSauvegarde::GetParametresSauvegarde(
    TypeParametresSauvegarde& AParametres) {
  AParametres = {};
  TBaseXiSco* b;
  if (!GetBaseScolaire(b)) return;
  if (TParametresCPSauvegarde* p = ParametresSauvegarde(b)) p->LireParametres(AParametres);
}

// The division is whole: a frequency of 6 gives 4, 5 also gives 4, and anything above 24 gives 0.
// Without a base the result is 0.
int32_t TAdminClientServeurGestionArchivageSauvegarde::NombreSauvegardesParJour() {
  TBaseXiSco* b;
  if (!GetBaseScolaire(b)) return 0;
  TypeParametresSauvegarde p;
  GetParametresSauvegarde(p);
  // The backup task backs up hourly for a frequency of 0 or less.
  return 24 / (p.FrequenceSauvegarde > 0 ? p.FrequenceSauvegarde : 24);
}

// Returns the folder to use: the configured one if it passes the checks, otherwise the default
// one. An empty text means that no folder could be confirmed, because the file service is absent,
// the default was refused or an exception was raised. The saved parameters are not changed.
UString TAdminClientServeurGestionArchivageSauvegarde::VerifierRepertoire(bool AArchivage) {
  try {
    TBaseXiSco* b;
    const bool LBase = GetBaseScolaire(b);
    UString LRepertoire;
    if (AArchivage) {
      TypeParametresArchivage p;
      GetParametresArchivage(p);
      LRepertoire = p.RepertoireArchivage;
    } else {
      TypeParametresSauvegarde p;
      GetParametresSauvegarde(p);
      LRepertoire = p.RepertoireSauvegarde;
    }
    IPtr<IServiceInfosFichiersServeurCP> s = ServiceInfosFichiers();
    if (!s) return UString();
    TypesExisteCptr LCptr;
    s->ExisteRepertoireOuFichier(KVerificationsRepertoireAGAS, LRepertoire, LCptr);
    // The product is a set intersection: only the results listed in KEchecsRepertoireAGAS reject
    // the configured folder. Without a base there is no default to turn to, so the path read above
    // is returned as it stands.
    if (!(LCptr * KEchecsRepertoireAGAS).EstVide() && LBase) {
      if (AArchivage) {
        TParametresCPArchivage* p = ParametresArchivage(b);
        LRepertoire = p ? p->RepertoireParDefaut() : UString();
      } else {
        TParametresCPSauvegarde* p = ParametresSauvegarde(b);
        LRepertoire = p ? p->RepertoireParDefaut() : UString();
      }
      TypesExisteCptr LDefaut;
      s->ExisteRepertoireOuFichier(KVerificationsRepertoireAGAS, LRepertoire, LDefaut);
      // The default folder is held to a stricter test than the configured one: any result at all
      // refuses it, not just those in KEchecsRepertoireAGAS.
      if (!LDefaut.EstVide()) return UString();
    }
    return LRepertoire;
  } catch (...) {
    return UString();
  }
}

// Checks the configured folder alone, with its own set of controls and no fallback to the default.
// A missing service or an exception counts as a failure, so callers need not handle exceptions.
bool TAdminClientServeurGestionArchivageSauvegarde::RepertoireOK(bool AArchivage) {
  try {
    UString LRepertoire;
    if (AArchivage) {
      TypeParametresArchivage p;
      GetParametresArchivage(p);
      LRepertoire = p.RepertoireArchivage;
    } else {
      TypeParametresSauvegarde p;
      GetParametresSauvegarde(p);
      LRepertoire = p.RepertoireSauvegarde;
    }
    IPtr<IServiceInfosFichiersServeurCP> s = ServiceInfosFichiers();
    if (!s) return false;
    TypesExisteCptr LCptr;
    s->ExisteRepertoireOuFichier(KControlesRepertoireAGAS, LRepertoire, LCptr);
    return (LCptr * KEchecsRepertoireAGAS).EstVide();
  } catch (...) {
    return false;
  }
}

void TAdminClientServeurGestionArchivageSauvegarde::VerifierRepertoireArchivage(
    UString& ARepertoire) {
  ARepertoire = VerifierRepertoire(true);
}

void TAdminClientServeurGestionArchivageSauvegarde::VerifierRepertoireSauvegarde(
    UString& ARepertoire) {
  ARepertoire = VerifierRepertoire(false);
}

bool TAdminClientServeurGestionArchivageSauvegarde::RepertoireArchivageOK() {
  return RepertoireOK(true);
}

bool TAdminClientServeurGestionArchivageSauvegarde::RepertoireSauvegardeOK() {
  return RepertoireOK(false);
}

// Looks only at the current rank, without the fallback to rank 0, so this can be false while
// GetBaseScolaire still finds a base.
bool TAdminClientServeurGestionArchivageSauvegarde::BaseChargee() {
  if (!FListe) return false;
  TNetBase* b = FListe->NetBaseDeRang(GetRangBaseCourante());
  return b && b->EstChargee();
}

// Archiving goes first, and an exception there leaves the backup parameters untouched. ARAJDate
// concerns archiving only.
void TAdminClientServeurGestionArchivageSauvegarde::Reinitialiser(bool ARAJDate) {
  InitialiserArchivage(ARAJDate);
  InitialiserSauvegarde();
}

void TAdminClientServeurGestionArchivageSauvegarde::InitialiserArchivage(bool ARAJDate) {
  TBaseXiSco* b;
  if (!GetBaseScolaire(b)) return;
  TParametresCPArchivage* j = ParametresArchivage(b);
  if (!j) return;
  TypeParametresArchivage p;
  j->ParametresParDefaut(ARAJDate, p);
  // Defaults are saved through the same path as a user's change, so they too are journaled on
  // failure and announced to the archiving task.
  ModifierParametresArchivage(p);
}

void TAdminClientServeurGestionArchivageSauvegarde::InitialiserSauvegarde() {
  TBaseXiSco* b;
  if (!GetBaseScolaire(b)) return;
  TParametresCPSauvegarde* j = ParametresSauvegarde(b);
  if (!j) return;
  TypeParametresSauvegarde p;
  j->ParametresParDefaut(p);
  ModifierParametresSauvegarde(p);
}

void TAdminClientServeurGestionArchivageSauvegarde::ModifierParametresArchivage(
    const TypeParametresArchivage& AParametres) {
  TBaseXiSco* b;
  if (!GetBaseScolaire(b)) return;
  try {
    // Either way one transaction of the base: a refused field rolls the set back.
    if (IPtr<IServiceArchivage> s = ServiceRecense<IServiceArchivage>(b))
      s->ModifierParametres(Monoposte(), AParametres.ArchivageActif, AParametres.OptionsArchivage,
                            AParametres.HeureArchivage, AParametres.NombreArchivesMax,
                            AParametres.RepertoireArchivage, AParametres.DateProchainArchivage,
                            AParametres.AvecPhoto, AParametres.AvecDocJoint,
                            AParametres.AvecLettreType);
    else
      tessaron::ModifierParametresArchivage(b, ParametresArchivage(b), AParametres);
    // Reached only once the parameters are written, so the subscribers re-arm on the new values.
    // An exception raised by a subscriber ends in the catch below as well.
    if (TTachesAutoNebrix* t = TachesAutoDeLaBase(b)) {
      IPtr<ITachePlanifieeSauvegarde> LTache;
      t->GetTacheArchivage(LTache);
      AgasNotifierTache(LTache);
    }
  } catch (...) {
    // AgasMessage has finished with its own rethrow by the time it returns, so the bare throw
    // below passes on the original exception, type included.
    AgasJournal(Format(RS_AGASEchecArchivage, {AgasMessage(std::current_exception())}));
    throw;
  }
}

void TAdminClientServeurGestionArchivageSauvegarde::ModifierParametresSauvegarde(
    const TypeParametresSauvegarde& AParametres) {
  TBaseXiSco* b;
  if (!GetBaseScolaire(b)) return;
  try {
    if (IPtr<IServiceSauvegarde> s = ServiceRecense<IServiceSauvegarde>(b))
      s->ModifierParametres(Monoposte(), AParametres.SauvegardeActive,
                            AParametres.FrequenceSauvegarde, AParametres.RepertoireSauvegarde,
                            AParametres.CompteurDerniereSauvegarde,
                            AParametres.DateDerniereSauvegarde);
    else
      tessaron::ModifierParametresSauvegarde(b, ParametresSauvegarde(b), AParametres);
    // Same order as for archiving: write first, then notify, so that the backup task does not
    // re-arm on the old frequency.
    if (TTachesAutoNebrix* t = TachesAutoDeLaBase(b)) {
      IPtr<ITachePlanifieeSauvegarde> LTache;
      t->GetTacheSauvegarde(LTache);
      AgasNotifierTache(LTache);
    }
  } catch (...) {
    AgasJournal(Format(RS_AGASEchecSauvegarde, {AgasMessage(std::current_exception())}));
    throw;
  }
}

// --- TAdminServeurGestionArchivageSauvegarde.

void TAdminServeurGestionArchivageSauvegarde::SauvegarderManuellement() {
  TBaseXiSco* b;
  if (!GetBaseScolaire(b)) return;
  TTachesAutoNebrix* t = TachesAutoDeLaBase(b);
  if (!t) return;
  IPtr<ISauvegardable> LSauvegarde;
  t->GetSauvegarde(LSauvegarde);
  if (!LSauvegarde) return;
  IPtr<IErreur> LErreur;
  try {
    // The base's own backup class has a separate entry for manual runs; any other ISauvegardable
    // goes through its ordinary backup.
    if (auto* s = dynamic_cast<TSauvegardeBaseCP*>(LSauvegarde.get()))
      s->SauvegarderManuellement(LErreur);
    else
      LSauvegarde->Sauvegarder(LErreur);
  } catch (...) {
    JournaliserEtLever(
        Format(RS_AGASEchecSauvegardeManuelle, {AgasMessage(std::current_exception())}));
  }
  // A backup can fail in two ways, by an exception or by filling LErreur. This second case is
  // handled outside the try, otherwise the exception raised here would be caught above and
  // journaled twice.
  if (LErreur) JournaliserEtLever(Format(RS_AGASEchecSauvegardeManuelle, {LErreur->GetMessage()}));
}

void TAdminServeurGestionArchivageSauvegarde::ArchiverManuellement() {
  TBaseXiSco* b;
  if (!GetBaseScolaire(b)) return;
  // Nothing is journaled or wrapped here: an exception from the archiving reaches the caller
  // unchanged, and a base without automatic tasks does nothing.
  if (TTachesAutoNebrix* t = TachesAutoDeLaBase(b)) t->ArchiverManuellement();
}

void TAdminServeurGestionArchivageSauvegarde::LancerArchivageSpecial() {
  UString LRepertoire;
  if (IPtr<IGestionnaireRepertoire> g = GetExtensionTypee<IGestionnaireRepertoire>())
    g->GetRepertoire(KAgasArchiveSpeciale, LRepertoire);
  // Also covers a missing folders manager, which leaves the path empty. The folder is not created
  // here; it must exist beforehand.
  if (LRepertoire.empty() || !TDirectory::Exists(LRepertoire))
    throw Exception(Charger(RS_AGASConfigurationErronee));
  TBaseXiSco* b;
  // Unlike the manual backup and archiving, which return silently, a special archive without a
  // base raises an error.
  if (!GetBaseScolaire(b)) throw Exception(Charger(RS_AGASSansBaseChargee));
  IPtr<IConstructeurArchiveBase> LConstructeur = CreerConstructeurArchive();
  if (!LConstructeur) LeverNonDisponible(u"TConstructeurArchiveBaseComplete");
  // Repeats the search of GetBaseScolaire, current rank then rank 0, so that the path handed to
  // the builder belongs to the same base as b.
  TNetBase* LNetBase = Liste() ? Liste()->NetBaseDeRang(GetRangBaseCourante()) : nullptr;
  if (!LNetBase && Liste()) LNetBase = Liste()->NetBaseDeRang(0);
  const UString LNomBase = LNetBase ? LNetBase->GetChemin() : UString();
  LConstructeur->LancerConstruction(
      b, LNomBase, static_cast<int32_t>(KAgasAnnexesArchiveSpeciale),
      TPath::Make(LRepertoire, NomFichierArchiveSpeciale(MaintenantTachesPlanifiees())));
}

}  // namespace tessaron
