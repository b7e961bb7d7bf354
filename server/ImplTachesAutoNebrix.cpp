// The container of a school base's automatic tasks on the server.
#include "server/ImplTachesAutoNebrix.h"

#include "database/BaseXi.h"
#include "database/NetBase.h"
#include "database/PorteeTransaction.h"
#include "database/ServiceBaseXi.h"
#include "foundation/noyau/Flux.h"
#include "foundation/noyau/SystemeFichiers.h"
#include "foundation/objets/DictionnaireExtensions.h"
#include "foundation/objets/JournauxEvenements.h"
#include "foundation/systeme/CvPath.h"
#include "protocol/ControleEtatApplication.h"
#include "school/base/BaseXiSco.h"
#include "school/files/FluxNetBaseServices.h"
#include "school/model/settings/GestionnaireRepertoires.h"
#include "school/model/settings/ParametresTachesAuto.h"
#include "school/tasks/ExportEmploiDuTempsVersICAL.h"
#include "school/tasks/SauvegardeCP.h"
#include "school/tasks/ServiceArchivage.h"
#include "school/tasks/ServiceSauvegarde.h"
#include "school/tasks/TacheArchivageCP.h"
#include "server/ExportAutoMalVero.h"
#include "server/ServicesAdministrationServeur.h"
#include "server/TacheCompactage.h"
#include "service/base/NotificationChgtKIV.h"

namespace tessaron {

namespace {

// Key under which the folders manager is asked for the import folder, in AffecterRepertoireImport.
constexpr const char16_t* KTANRepertoireImport = u"IMPORTKIV";

// Runs AModification inside a transaction of the base when it has a stored
// form (committed, or rolled back when it raises); directly otherwise.
template <class F>
void DansTransactionTAN(TBaseXi* ABase, F&& AModification) {
  // Without a stored form there is nothing to commit or roll back, so a modification that raises
  // here keeps what it had already changed.
  if (!ABase->BaseTrans()) {
    AModification();
    return;
  }
  ExecuterEnTransaction(ABase, AModification);
}

}  // namespace

TImplTachesAutoNebrix::TImplTachesAutoNebrix(
    TGestionnaireInvocateursMultiples* AGestionnaireEvenements,
    IPtr<IControleurEtatApplication> AControleur, IPtr<IModeleSauvegardeArchivage> AModele,
    TNetBase* ANetBase, TBaseXiSco* ABaseXiSco, IPtr<IProgression> AProgression,
    IPtr<IAdminJournalEvenement> AJournalAdmin)
    : FGestionnaireEvenements(AGestionnaireEvenements),
      FModeleSauvegardeArchivage(std::move(AModele)),
      FControleurEtatApplication(std::move(AControleur)),
      FNetBase(ANetBase),
      FBaseXiSco(ABaseXiSco) {
  // Each task is created before the work object that uses it, because the latter receives the task
  // as a plain pointer. The destructor undoes this in the opposite order. Nothing is subscribed or
  // registered yet: that waits for AfterConstruction.
  FTacheSauvegarde =
      Nouveau<TTacheSauvegardeCP>(ANetBase, ABaseXiSco, ABaseXiSco->ParametresSauvegarde());
  FSauvegarde = Nouveau<TSauvegardeBaseCP>(FTacheSauvegarde.get(), AProgression, AJournalAdmin);
  FTacheArchivage =
      Nouveau<TTacheArchivageCP>(ANetBase, ABaseXiSco, ABaseXiSco->ParametresArchivage());
  FArchivage = Nouveau<TArchivageBaseNebrix>(FTacheArchivage.get(), AProgression, AJournalAdmin);
  FTacheCompactage = Nouveau<TTacheCompactage>(ANetBase, KPeriodeCompactage, KSeuilCompactage,
                                               KCroissanceCompactage);
}

void TImplTachesAutoNebrix::AfterConstruction() {
  TTachesAutoNebrix::AfterConstruction();
  // Lets the derived class create its own tasks. A virtual call made in the constructor would not
  // reach it, hence this place. It also has to precede SuivreBase, since a read of the base calls
  // Recharger, which uses those tasks.
  ApresCreation();
  if (FControleurEtatApplication) {
    FControleurEtatApplication->AjouterControle(IPtr<IControleEtatApplication>(FTacheSauvegarde));
    FControleurEtatApplication->AjouterControle(IPtr<IControleEtatApplication>(FTacheArchivage));
    // The backup and archive failures and purges reach the controller.
    FControleurEtatApplication->AbonnerEvenements(FBaseXiSco->Publisher());
  }
  SuivreBase(true);
  // Registered under the abstract class, so the base's users find the container without knowing
  // which implementation it is.
  FBaseXiSco->AjouterObjetDeClasse(TTachesAutoNebrix::ClasseStatique(), this);
}

TImplTachesAutoNebrix::~TImplTachesAutoNebrix() {
  // The controller is released first, while both tasks still exist to be named in the removal.
  if (FControleurEtatApplication) {
    FControleurEtatApplication->SupprimerControle(IPtr<IControleEtatApplication>(FTacheSauvegarde));
    FControleurEtatApplication->SupprimerControle(IPtr<IControleEtatApplication>(FTacheArchivage));
    // The base frees its objects before its publisher.
    if (FBaseXiSco) FControleurEtatApplication->DesabonnerEvenements(FBaseXiSco->Publisher());
  }
  // Must come before FNetBase is cleared: without a base SuivreBase returns at once and the
  // subscription would remain on a destroyed object.
  SuivreBase(false);
  FNetBase = nullptr;
  // The work object holds a plain pointer to its task, so it is detached and released before the
  // task is. The same order holds for the archive below.
  FSauvegarde->Detacher();
  FSauvegarde = nullptr;
  FTacheSauvegarde->SetActive(false);
  FTacheSauvegarde = nullptr;
  FArchivage->Detacher();
  FArchivage = nullptr;
  FTacheArchivage->SetActive(false);
  FTacheArchivage = nullptr;
  FTacheCompactage->Detacher();
  // The task is made inactive before the reference is dropped, because another holder, given it by
  // GetTacheCompactage, may keep it alive.
  FTacheCompactage->SetActive(false);
  FTacheCompactage = nullptr;
}

// Subscribes to the base's events or unsubscribes, and may be repeated: FSuitBase records the
// present state, and asking for it again does nothing.
void TImplTachesAutoNebrix::SuivreBase(bool ASuivre) {
  if (ASuivre == FSuitBase || !FNetBase) return;
  TGestionnaireInvocateursMultiples* g = FNetBase->GetGestionnaireInvocateurs();
  if (!g) return;
  auto LInvocateur = g->GetInvocateurMultipleType<TEvenementNetBase>();
  const auto LAbonne = TEvenementNetBase::De<&TImplTachesAutoNebrix::SurEvenementBase>(this);
  if (ASuivre)
    LInvocateur->Abonner(LAbonne);
  else
    LInvocateur->Desabonner(LAbonne);
  // Reached only when the change was really made; with no event manager the flag keeps its value
  // and a later call can try again.
  FSuitBase = ASuivre;
}

// Reacts to two events only. The destruction of the base makes the container forget it; the end of
// a data read applies the model, sets the import folder and reloads the tasks, in that order, so
// that the tasks start from the final settings.
void TImplTachesAutoNebrix::SurEvenementBase(TNetBase* ANetBase, TypeEvenementNetBase AEvenement) {
  if (AEvenement == evt_DestructionBase) {
    // Unsubscribed while the pointer is still valid. The destructor's own call then finds no base
    // and does nothing.
    SuivreBase(false);
    FNetBase = nullptr;
    return;
  }
  if (AEvenement != evt_FinLectureDonnees || !ANetBase) return;
  // A read from a stream (a client's copy, a transfer) reloads nothing.
  if (ANetBase->AEtat(EtatsNetBase::LectureFlux)) return;
  if (FModeleSauvegardeArchivage && FModeleSauvegardeArchivage->GetModeleActif()) {
    // A model that cannot be applied never stops the base's read.
    try {
      AppliquerModele();
    } catch (const Exception& e) {
      if (IPtr<IJournauxEvenements> j = GetJournauxEvenements())
        j->AjouterEvenement(u"Base", u"Anomalie", 1, e.Message(),
                            u"Modèle de sauvegarde et d'archivage");
    }
  }
  AffecterRepertoireImport();
  // Virtual: in the derived class this also reloads the exports.
  Recharger();
}

// Puts the active model's backup and archive settings into the base. The base's current values are
// read first and handed to the model, so what the model leaves alone is written back as it was.
void TImplTachesAutoNebrix::AppliquerModele() {
  TParametresArchivage* LArchivage = FBaseXiSco->ParametresArchivage();
  TypeParametresArchivage a;
  LArchivage->LireParametres(a);
  UString LRepertoire;
  FModeleSauvegardeArchivage->GetModeleArchivage(a, LRepertoire);
  // A model without folder (no folder manager) leaves the base's own.
  if (!LRepertoire.empty())
    a.RepertoireArchivage = TPath::Make(LRepertoire, LArchivage->SousRepertoire());
  // Goes through the archiving service when the base has one registered, and otherwise changes the
  // settings directly with the same values.
  if (auto s = ServiceRecense<IServiceArchivage>(FBaseXiSco))
    s->ModifierParametres(false, a.ArchivageActif, a.OptionsArchivage, a.HeureArchivage,
                          a.NombreArchivesMax, a.RepertoireArchivage, a.DateProchainArchivage,
                          a.AvecPhoto, a.AvecDocJoint, a.AvecLettreType);
  else
    ModifierParametresArchivage(FBaseXiSco, LArchivage, a);

  TParametresSauvegarde* LSauvegarde = FBaseXiSco->ParametresSauvegarde();
  TypeParametresSauvegarde b;
  LSauvegarde->LireParametres(b);
  TDateTime LPointInitial;
  // The variable is used a second time: without this, a model with no backup folder would leave
  // the archive folder in it, and backups would be sent there.
  LRepertoire.clear();
  FModeleSauvegardeArchivage->GetModeleSauvegarde(b, LPointInitial, LRepertoire);
  if (!LRepertoire.empty())
    b.RepertoireSauvegarde = TPath::Make(LRepertoire, LSauvegarde->SousRepertoire());
  if (auto s = ServiceRecense<IServiceSauvegarde>(FBaseXiSco))
    s->ModifierParametres(false, b.SauvegardeActive, b.FrequenceSauvegarde, b.RepertoireSauvegarde,
                          b.CompteurDerniereSauvegarde, b.DateDerniereSauvegarde);
  else
    ModifierParametresSauvegarde(FBaseXiSco, LSauvegarde, b);
  // The starting point is not part of the stored settings, so it is given directly to the task.
  FTacheSauvegarde->SetDecalage(LPointInitial.Valeur);
}

void TImplTachesAutoNebrix::AffecterRepertoireImport() {
  const UString LRepertoire = RepertoireDuGestionnaire(KTANRepertoireImport);
  TParametresTachesAuto* LTaches = FBaseXiSco->ParametresTachesAuto();
  // No configured folder leaves the base's own reading folder as it is.
  if (LRepertoire.empty() || !LTaches) return;
  // The whole structure is read, one field changed and the whole written back, which preserves the
  // other reading settings.
  TypeParametresLectureAutoKiV p = LTaches->GetParametresLectureAutoKiV();
  p.RepertoireDeLecture = LRepertoire;
  DansTransactionTAN(FBaseXiSco, [&] { LTaches->SetParametresLectureAutoKiV(p); });
}

// Brings the tasks into line with the settings the base now holds. The derived class extends it
// and calls this version first.
void TImplTachesAutoNebrix::Recharger() {
  FTacheSauvegarde->RechargerParametres(true);
  FTacheArchivage->RechargerParametres(true);
  // Nothing runs on a base just read until it is put in service.
  FTacheCompactage->SetActive(false);
  // Folders from the base's parameters: local absolute folders only; a
  // failure is reported by the tasks when they run or at the putting in service.
  TypeParametresArchivage a;
  // The answers of the two folder checks are not used here: an unavailable folder does not stop
  // the reload.
  FBaseXiSco->ParametresArchivage()->LireParametres(a);
  RepertoireTacheDisponible(a.RepertoireArchivage);
  RepertoireTacheDisponible(FBaseXiSco->ParametresSauvegarde()->GetRepertoireSauvegarde());
  // The workspace and iCalendar exports reload here once they exist.
}

// Applies the same state to the three tasks, so that true has to be followed by a call with false
// for them to resume.
void TImplTachesAutoNebrix::Suspendre(bool ASuspendre) {
  FTacheSauvegarde->Suspendre(ASuspendre);
  FTacheArchivage->Suspendre(ASuspendre);
  FTacheCompactage->Suspendre(ASuspendre);
}

// Despite the name, pending compaction is run too, after the backup and the archive.
void TImplTachesAutoNebrix::ExecuterSauvegardesEnAttente() {
  FTacheSauvegarde->ExecuterSauvegardeEnAttente();
  FTacheArchivage->ExecuterSauvegardeEnAttente();
  FTacheCompactage->ExecuterSauvegardeEnAttente();
}

void TImplTachesAutoNebrix::Desactiver() {
  // Concerns the backup and the archive only; the compaction task keeps its state.
  FTacheSauvegarde->SetActive(false);
  FTacheArchivage->SetActive(false);
}

void TImplTachesAutoNebrix::GetTacheSauvegarde(IPtr<ITachePlanifieeSauvegarde>& ATache) {
  // The caller receives a counted reference, so the task object can outlive this container.
  ATache = IPtr<ITachePlanifieeSauvegarde>(FTacheSauvegarde);
}

void TImplTachesAutoNebrix::GetTacheArchivage(IPtr<ITachePlanifieeSauvegarde>& ATache) {
  ATache = IPtr<ITachePlanifieeSauvegarde>(FTacheArchivage);
}

void TImplTachesAutoNebrix::GetTacheCompactage(IPtr<ITachePlanifieeSauvegarde>& ATache) {
  ATache = IPtr<ITachePlanifieeSauvegarde>(FTacheCompactage);
}

// AActions is a set of bits, and each action is tested separately: both may run in one call, the
// backup before the archive. A set holding neither does nothing.
void TImplTachesAutoNebrix::SauvegarderManuellement(TypesActionAFaireAvant AActions) {
  if (AActions & EnsembleAAFA(eAAFA_Sauvegarde)) {
    // A failure is journalled and published by the work object.
    IPtr<IErreur> LErreur;
    FSauvegarde->SauvegarderManuellement(LErreur);
  }
  if (AActions & EnsembleAAFA(eAAFA_Archivage)) FArchivage->ArchiverManuellement();
}

UString TImplTachesAutoNebrix::RepertoireSauvegarde() {
  // The base may be absent, in which case the answer is empty.
  return FBaseXiSco ? FBaseXiSco->ParametresSauvegarde()->GetRepertoireSauvegarde() : UString();
}

void TImplTachesAutoNebrix::GetMasqueFichiersSauvegarde(const UString& ANomBase, bool AVide,
                                                        UString& AMasque) {
  AMasque.clear();
  if (AVide) return;
  // The name given by the caller comes first, then the file of the followed base, then an empty
  // name. FNetBase has to be tested because it becomes nil when the base is destroyed. AVide
  // returns earlier, with an empty mask.
  const UString LNom = !ANomBase.empty() ? ANomBase
                       : FNetBase        ? FNetBase->GetNomFichier()
                                         : UString();
  AMasque = MasqueFichiersSauvegarde(RepertoireSauvegarde(), LNom);
}

void TImplTachesAutoNebrix::ArchiverManuellement() {
  // Same action as the archive part of SauvegarderManuellement, without the choice of actions.
  FArchivage->ArchiverManuellement();
}

void TImplTachesAutoNebrix::GetSauvegarde(IPtr<ISauvegardable>& ASauvegarde) {
  ASauvegarde = IPtr<ISauvegardable>(FSauvegarde);
}

void TImplTachesAutoNebrix::GetArchivage(IPtr<ISauvegardable>& AArchivage) {
  AArchivage = IPtr<ISauvegardable>(FArchivage);
}

// ---------------------------------------------------------------------------

void TTachesAutoServeurKIV::ApresCreation() {
  // Creates the export tasks, each scheduled from the base's settings, and subscribes to the
  // changes of those settings last, so that a notification finds the tasks already there.
  FTacheExportMalvero =
      Nouveau<TTacheExportAutoMALVEROServeur>(BaseXiSco(), BaseXiSco()->ParametresTachesAuto());
  FExportMalvero = Nouveau<TExportAutoMALVEROServeur>(FTacheExportMalvero.get(), nullptr, nullptr);
  FTacheExportENT = Nouveau<TTacheExportEmploiDuTempsVersENT>(BaseXiSco(), nullptr, nullptr, false,
                                                              FGestionnaireEvenements);
  FTacheExportENT->Reprogrammer();
  // The stored settings document beside the base file, read afresh at each
  // run; none while nothing was stored.
  TNetBase* LNetBase = NetBase();
  // The lambda keeps the base's pointer and not the container. The file path is worked out at each
  // run, so a base saved under another name is followed; the tasks that hold the lambda must not
  // run once the base is gone.
  const TLecteurParametresExportICAL LLecteur = [LNetBase]() -> std::unique_ptr<TStream> {
    const UString LBase = LNetBase ? LNetBase->GetChemin() : UString();
    const UString LFichier = FichierParametresExportICAL(LBase);
    std::string LOctets;
    // A missing path and an unreadable file are treated alike: no stream, hence no stored
    // settings.
    if (LFichier.empty() || !LireFichierEntier(VersUtf8(LFichier), LOctets)) return nullptr;
    return std::make_unique<TMemoryStream>(std::vector<uint8_t>(LOctets.begin(), LOctets.end()));
  };
  // The order matters: the position in the vector has to equal the value of the kind, because
  // TacheExportICal and SurChangementExportICal use that value as an index.
  for (const TypeExportAutoICal g :
       {TypeExportAutoICal::teiCal_Prof, TypeExportAutoICal::teiCal_Classe,
        TypeExportAutoICal::teiCal_Groupe, TypeExportAutoICal::teiCal_Eleve,
        TypeExportAutoICal::teiCal_Salle}) {
    FTachesExportICal.push_back(Nouveau<TTacheExportAutoICAL>(BaseXiSco(), g, nullptr, LLecteur));
    FTachesExportICal.back()->Reprogrammer();
  }
  GererAbonnements(true);
}

TTacheExportAutoICAL* TTachesAutoServeurKIV::TacheExportICal(TypeExportAutoICal AGenre) const {
  const size_t n = static_cast<size_t>(AGenre);
  // A kind outside the vector answers nil, as does any kind before the tasks are created or after
  // they are released.
  return n < FTachesExportICal.size() ? FTachesExportICal[n].get() : nullptr;
}

TTachesAutoServeurKIV::~TTachesAutoServeurKIV() {
  // Done first, so that no settings change can reach tasks being released. The parent's destructor
  // runs afterwards, so the base is still reachable here.
  GererAbonnements(false);
  if (FTacheExportENT) FTacheExportENT->SetActive(false);
  FTacheExportENT = nullptr;
  for (auto& t : FTachesExportICal) t->SetActive(false);
  FTachesExportICal.clear();
  // As for the backup, the work object lets go of its task before the task disappears.
  FExportMalvero->Detacher();
  FExportMalvero = nullptr;
  FTacheExportMalvero->SetActive(false);
  FTacheExportMalvero = nullptr;
}

// Subscribes or unsubscribes the two settings callbacks. Each has its own flag, so repeated calls
// never subscribe twice, and one can be in place while the other still waits for its task.
void TTachesAutoServeurKIV::GererAbonnements(bool AAbonner) {
  TBaseXiSco* b = BaseXiSco();
  TParametresTachesAuto* p = b ? b->ParametresTachesAuto() : nullptr;
  TPublisherParametresBase* LPublisher = p ? p->Publisher() : nullptr;
  // Without a publisher the flags do not move, and the next Recharger tries again.
  if (!LPublisher) return;
  if (AAbonner != FAbonneExportICal) {
    LPublisher->GestionAbonnementParametreBase(AAbonner, p, cNotifApresModification, u"PEXPICAL",
                                               &TTachesAutoServeurKIV::SurChangementExportICal,
                                               this);
    FAbonneExportICal = AAbonner;
  }
  // "PSEEXPORT" is followed while its export task exists.
  if (AAbonner != FAbonneExportENT && (FTacheExportENT || !AAbonner)) {
    LPublisher->GestionAbonnementParametreBase(AAbonner, p, cNotifApresModification, u"PSEEXPORT",
                                               &TTachesAutoServeurKIV::SurChangementExportENT,
                                               this);
    FAbonneExportENT = AAbonner;
  }
}

void TTachesAutoServeurKIV::SurChangementExportENT(void* AContexte, TPublisher*,
                                                   std::span<const UString>, void*) {
  // The callback is static; the context is the container given at subscription.
  auto* LTaches = static_cast<TTachesAutoServeurKIV*>(AContexte);
  if (LTaches->FTacheExportENT) LTaches->FTacheExportENT->Reprogrammer();
}

void TTachesAutoServeurKIV::SurChangementExportICal(void* AContexte, TPublisher*,
                                                    std::span<const UString>, void* AArgument) {
  // The argument is the rank of the kind whose settings changed.
  auto* LTaches = static_cast<TTachesAutoServeurKIV*>(AContexte);
  const auto* LValeur = static_cast<const TypeValeurParametre*>(AArgument);
  if (LValeur && std::holds_alternative<int32_t>(*LValeur)) {
    // A valid rank reschedules one task: 2 concerns the groups, third in the creation order. With
    // five tasks, -1 or 5 falls through to the loop below and reschedules them all, as does an
    // argument that is missing or not an integer.
    const int32_t n = std::get<int32_t>(*LValeur);
    if (n >= 0 && size_t(n) < LTaches->FTachesExportICal.size()) {
      LTaches->FTachesExportICal[size_t(n)]->Reprogrammer();
      return;
    }
  }
  for (auto& t : LTaches->FTachesExportICal) t->Reprogrammer();
}

void TTachesAutoServeurKIV::Recharger() {
  // The parent first: backup, archive and compaction are settled before the exports.
  TImplTachesAutoNebrix::Recharger();
  IPtr<INotificationChgtKIV> LMarques = GetNotificationChgtKIV();
  // The marks of each consumer are cleared before its task is reloaded, so changes noted before
  // this read are no longer pending for that export.
  if (LMarques) LMarques->EffacerMarques(CConsommateurExportMalVero);
  FTacheExportMalvero->RechargerParametres(false);
  if (LMarques) LMarques->EffacerMarques(CConsommateurExportSocleEnt);
  if (FTacheExportENT) FTacheExportENT->Reprogrammer();
  // The base's settings may have had no publisher when the tasks were made,
  // and a base read from its file brings its calendar settings without a
  // "PEXPICAL" change.
  GererAbonnements(true);
  for (auto& t : FTachesExportICal) t->Reprogrammer();
}

TTachesAutoServeurKIV* CreerTachesAutoServeur(
    TNetBase* ANetBase, TBaseXiSco* ABaseXiSco,
    TGestionnaireInvocateursMultiples* AGestionnaireEvenements) {
  // Created outside reference counting: the object registers itself on the base, which frees it,
  // so the caller must not delete the pointer returned. The extensions looked up here may be nil;
  // the controller and the model are tested before each use.
  return CreerNonCompte<TTachesAutoServeurKIV>(
      AGestionnaireEvenements, GetExtensionTypee<IControleurEtatApplication>(),
      GetExtensionTypee<IModeleSauvegardeArchivage>(), ANetBase, ABaseXiSco, IPtr<IProgression>(),
      GetExtensionTypee<IAdminJournalEvenement>());
}

}  // namespace tessaron
