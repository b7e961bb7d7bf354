// The server pilot, its deferred jobs and the real base in service and
// service control they act on.
#include "server/PilotageServeur.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>
#include <string>

#include "foundation/noyau/CasseAscii.h"
#include "foundation/noyau/Exceptions.h"
#include "foundation/noyau/Format.h"
#include "foundation/noyau/FormatDate.h"
#include "foundation/noyau/SystemeFichiers.h"
#include "foundation/objets/AdminJournal.h"
#include "foundation/objets/DictionnaireExtensions.h"
#include "foundation/objets/I_MessageSimple.h"
#include "foundation/systeme/CvDirectory.h"
#include "foundation/systeme/CvFile.h"
#include "foundation/systeme/CvPath.h"
#include "network/CvServeur.h"
#include "network/ErreursActivationDesactivationServeur.h"
#include "school/base/BaseXiSco.h"
#include "school/base/I_AdminGestionArchivageSauvegarde.h"
#include "school/base/ParametrageCreationBase.h"
#include "school/files/GestionnaireNetBaseAffichee.h"
#include "school/files/ListeNetBases.h"
#include "school/tasks/ExploitationArchiveServeur.h"
#include "school/tasks/ExtractionArchiveSure.h"
#include "server/ServiceInfosFichiersServeur.h"
#include "service/application/ApplicationCorva.h"
#include "service/application/ImplServiceCP_InfosFichiersServeur.h"
#include "service/application/ServiceNTCorva.h"
#include "service/base/ApplicationCommuneCorva.h"

namespace tessaron {

namespace {

constexpr UStringView KPilHist = u"HIST";

// Callers here pass status 0 for a success and 2 for a failure. With no administration journal
// registered the entry is dropped.
void PilJournalAdmin(const UString& AMessage, int32_t AStatut) {
  try {
    if (IPtr<IAdminJournalEvenement> j = GetAdminJournalEvenement())
      j->AjouterEvenement(UString(KPilHist), AStatut, AMessage);
  } catch (...) {
    // Writing to a journal never fails the caller.
  }
}

// The error is thrown again to recover its type, as an exception_ptr does not show it. The
// project's own Exception is tried before std::exception; a type that is neither gives an empty
// text.
UString PilMessageErreur(std::exception_ptr AErreur) {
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

// The suppression handler: nothing shown, an answer at once.
int32_t PilReponseSansMessage(const UString&, const UString&, int32_t AGenre) {
  // Kinds 3 and 4 are answered with 1, the others with IDYES, so a question asked during a job
  // does not wait for a user.
  return AGenre == 3 || AGenre == 4 ? 1 : IDYES;
}

}  // namespace

// --- Checks and retries.

bool VerifierCheminServeur(const UString& AChemin, TypesExisteAVerifier AVerifier) {
  // Collects the reasons for refusal; an empty set means that the path passed. The function never
  // returns false: it returns true or raises.
  TypesExisteCptr LCptr;
  // The files service the server publishes to its clients; a server that
  // has not published it yet checks with the same function.
  TListeProxiesServicesInvocables* LListe = GetListeProxiesInterlocuteur(1);
  IPtr<IServiceInfosFichiersServeurCP> LService;
  // The service is asked for only when its proxy is registered; otherwise LService stays nil and
  // the check is made directly.
  if (LListe && LListe->ProxyRecense(IServiceInfosFichiersServeur::IID))
    LService = LListe->GetService<IServiceInfosFichiersServeur>();
  if (LService)
    LService->ExisteRepertoireOuFichier(AVerifier, AChemin, LCptr);
  else
    ExisteRepertoireOuFichier(AVerifier, AChemin, LCptr);
  if (LCptr.EstVide()) return true;
  // Only one reason is reported. "Not local" wins over "does not exist", and a reason that none of
  // the tests below names gets the general message.
  const TChaineRessource* LMessage = &RS_PilNonUtilisable;
  if (LCptr.Contient(eTEC_NotLocal))
    LMessage = AVerifier.Contient(eTAV_ExisteFichier) ? &RS_PilFichierDoitEtreLocal
                                                      : &RS_PilRepertoireDoitEtreLocal;
  else if (LCptr.Contient(eTEC_FichierNotExiste))
    LMessage = &RS_PilFichierNExistePas;
  else if (LCptr.Contient(eTEC_RepertoireNotExiste))
    LMessage = &RS_PilRepertoireNExistePas;
  throw Exception(Format(*LMessage, {AChemin}));
}

// Tries until the service starts or an error is final. An activation error handles itself through
// GererErreur: true means try again, false means give up. The context lives outside the loop, so
// what GererErreur changes in it holds for the next attempt.
bool MettreEnServiceAvecReprise(IControleServiceServeurDonnees& AControle) {
  TypeContexteActivation LContexte;
  LContexte.Init({}, true, true);
  for (;;) {
    try {
      AControle.MettreEnService(LContexte);
      return true;
    } catch (const EErreurActivationServeur& e) {
      if (!e.GererErreur(LContexte)) return false;
    } catch (...) {
      // Any other error ends the attempts. Inside a job the message is answered by the
      // TSuspensionMessages handler, so nothing is shown.
      MessageSimpleSansTitre(PilMessageErreur(std::current_exception()));
      return false;
    }
  }
}

// The context is taken by value: changes made between attempts carry over from one to the next but
// do not reach the caller.
bool ArreterServiceAvecReprise(IControleServiceServeurDonnees& AControle,
                               TypeContexteDesactivation AContexte) {
  for (;;) {
    try {
      AControle.ArreterService(AContexte);
      return true;
    } catch (const EErreurDesactivationServeur& e) {
      if (!e.GererErreur(AContexte)) return false;
    } catch (...) {
      MessageSimpleSansTitre(PilMessageErreur(std::current_exception()));
      return false;
    }
  }
}

// Pushes a silent message handler for the life of the object. FPile is set only after the push, so
// the destructor pops exactly when something was pushed.
TSuspensionMessages::TSuspensionMessages() {
  IPtr<IPileGestionMessageSimple> LPile = HandlerMessagesCourant();
  if (!LPile) return;
  LPile->Empiler(Nouveau<TGestionMessageSimpleCallback>(&PilReponseSansMessage, false));
  FPile = LPile;
}

// Pops from the stack kept at construction and not from the one current now. With FPile nil the
// cast gives nil and nothing is popped.
TSuspensionMessages::~TSuspensionMessages() {
  if (auto* p = dynamic_cast<IPileGestionMessageSimple*>(FPile.get())) p->Depiler();
}

// --- The jobs.

bool TTraitementArchivageSauvegardeAvantMiseEnServiceDiffere::Executer() {
  // Declared first in the job, so the silent handler is in place for the whole task and is removed
  // when the job returns or raises.
  TSuspensionMessages LSuspension;
  if (FBase) FBase->ExecuterTache(FAction);
  return true;
}

bool TTraitementArretServeurDiffere::Executer() {
  TSuspensionMessages LSuspension;
  TypeContexteDesactivation LContexte;
  LContexte.Init({}, MDA_DeconnexionParAdministrateurAvantRedemarrage, false);
  // Without a service control the job reports a failure.
  return FControle && ArreterServiceAvecReprise(*FControle, LContexte);
}

bool TTraitementMiseEnServiceServeurDiffere::Executer() {
  TSuspensionMessages LSuspension;
  // Nothing is put in service when the replacement left no base loaded, for instance when the
  // former one could not be reopened either.
  if (!FBase || !FControle || !FBase->EstChargee()) return false;
  // When the replacement job could not save the former base, that base is still open and its
  // changes are unwritten. Requiring a save here would fail for the same reason and keep the
  // server stopped, so the save is skipped and the kept base goes back in service.
  const bool LBaseGardee = FRemplacement && FRemplacement->EchecEnregistrement();
  if (!LBaseGardee && !FBase->EnregistrerSiNecessaire()) return false;
  return MettreEnServiceAvecReprise(*FControle);
}

bool TTraitementRemplacementBaseDiffere::PeutEtreExecute() {
  // This method may be called again until the job is allowed to run. FPrepare is set before the
  // work, so the save and the closing are attempted once, even if they raise.
  if (!FPrepare) {
    FPrepare = true;
    TSuspensionMessages LSuspension;
    if (FBase && FBase->EstChargee() && RemplaceLaBase()) {
      // Taken while the base is still open: without a chosen target, the new base takes the place
      // of the current file.
      if (FCible.empty()) FCible = FBase->NomFichierComplet();
      // Closing drops what was not written: the work since the last save
      // is written first, and a base that cannot be saved stays open.
      if (FBase->EnregistrerSiNecessaire()) {
        FBase->FermerElementaire();
      } else {
        // Read twice later: the job's own Executer gives up before it touches the open base, and
        // the job that restarts the service skips its save.
        FEchecEnregistrement = true;
        PilJournalAdmin(Format(RS_PilEchecEnregistrement, {FBase->NomFichierComplet()}), 2);
      }
    }
  }
  // Saving and closing only prepare the job; the inherited conditions still decide when it runs.
  return TTraitementDiffereApresSortieSaisieEtFermetureFiches::PeutEtreExecute();
}

// The way back after a failed change or creation. The empty target makes Lire open the former file
// where it is, without saving it elsewhere. A failure is swallowed; the restart job then finds no
// loaded base and stops there.
void TTraitementRemplacementBaseDiffere::ReouvrirAncienne() {
  if (FAncienne.empty() || !FBase) return;
  try {
    FBase->Lire(FAncienne, UString());
  } catch (...) {
  }
}

// Extracts the archive into the target's folder and returns the path of the base to open. With
// FCible "/d/Ecole.kiv", the folder is "/d/" and the name proposed is "Ecole"; ANomBase then
// receives the name actually extracted, from which the returned path is built.
UString TTraitementChangerDeBaseDiffere::ExtraireArchive(UString& ANomBase,
                                                         TExtractionArchiveSure& AExtraction) {
  IPtr<IExtracteurArchiveBase> x = CreerExtracteurArchive();
  if (!x) LeverNonDisponible(u"ExtraireArchive");
  const UString LRepertoire = TPath::ExtractFilePath(FCible);
  // Without a target (no base was in service) there is no folder to go to.
  if (LRepertoire.empty()) throw Exception(Format(RS_PilNonUtilisable, {FFichier}));
  // Nothing of the target's folder is touched until the whole base is out.
  ANomBase =
      AExtraction.Extraire(*x, FFichier, LRepertoire, 0,
                           TPath::ChangeFileExt(TPath::ExtractFileName(FCible), u""), u".kiv");
  // The name becomes part of a path, so one that is not a simple file name is refused. The
  // extraction is undone before raising.
  if (!TGestionExploitationArchiveServeur::EstNomSimple(ANomBase)) {
    AExtraction.Annuler();
    throw Exception(Format(RS_PilNonUtilisable, {FFichier}));
  }
  return TPath::CheminVerifie(LRepertoire, ANomBase + u".kiv");
}

// Runs after PeutEtreExecute has saved and closed the former base. Journals the result in both
// cases, then on a failure restores the files and reopens the former base.
bool TTraitementChangerDeBaseDiffere::Executer() {
  TSuspensionMessages LSuspension;
  if (FFichier.empty() || FEchecEnregistrement || !FBase) return false;
  const UString LDate = FormaterDate(u"dd/mm/yyyy", TFile::LastWriteTime(FFichier).Valeur);
  const UString LNomFichier = TPath::ExtractFileName(FFichier);
  UString LJournal, LAOuvrir, LCible;
  // Declared outside the try block: a failure of Lire comes after the extraction has ended, and
  // Annuler must still be able to undo it.
  TExtractionArchiveSure LExtraction;
  bool LSucces = false;
  try {
    // The extension is compared in lower case, so ".ZIP" is an archive too.
    if (MinusculesAscii(TPath::ExtractFileExt(FFichier)) == u".zip") {
      UString LNomBase = TPath::ChangeFileExt(TPath::ExtractFileName(FCible), u"");
      // Filled before the extraction with the target's name, so that a failed extraction still has
      // a journal text, and again afterwards with the name the extraction gave.
      LJournal = Format(RS_PilChargementArchive, {LNomFichier, LDate, LNomBase});
      LAOuvrir = ExtraireArchive(LNomBase, LExtraction);
      LJournal = Format(RS_PilChargementArchive, {LNomFichier, LDate, LNomBase});
    } else {
      LAOuvrir = FFichier;
      // Only this branch sets LCible. An extracted base already lies in the target's folder and is
      // opened there, while a plain file is read and then saved as the target.
      LCible = FCible;
      LJournal = Format(RS_PilChargementDe, {LNomFichier, LDate});
      if (!FCible.empty())
        LJournal +=
            Format(RS_PilEnBase, {TPath::ChangeFileExt(TPath::ExtractFileName(FCible), u"")});
    }
    LSucces = FBase->Lire(LAOuvrir, LCible);
  } catch (...) {
    // A raised error and a false return are treated alike below.
    LSucces = false;
  }
  PilJournalAdmin(LJournal, LSucces ? 0 : 2);
  if (!LSucces) {
    // The files the archive replaced come back before the former base opens.
    LExtraction.Annuler();
    ReouvrirAncienne();
  }
  return LSucces;
}

// Closes the former base, creates the new one at FCible and journals the result. When the save
// failed beforehand it returns at once, leaving the former base open.
bool TTraitementCreerBaseDiffere::Executer() {
  TSuspensionMessages LSuspension;
  if (FEchecEnregistrement || !FBase) return false;
  bool LSucces = false;
  try {
    FBase->FermerElementaire();
    LSucces = FBase->Creer(FCible, FGrille);
  } catch (...) {
    LSucces = false;
  }
  PilJournalAdmin(Format(RS_PilCreationBase, {FCible}), LSucces ? 0 : 2);
  if (!LSucces) {
    // A failed creation may leave a base open, which is closed before the former one is read. An
    // error in this closing must not prevent the reopening.
    try {
      FBase->FermerElementaire();
    } catch (...) {
    }
    ReouvrirAncienne();
  }
  return LSucces;
}

// --- TPilotageServeur.

TPilotageServeur::TPilotageServeur(IPtr<IBaseEnServicePilotee> ABase,
                                   IPtr<IControleServiceServeurDonnees> AControle,
                                   IPtr<IGestionTraitementDiffere> AGestionTraitementDiffere)
    : TObjetInterfacable(true),
      FBase(std::move(ABase)),
      FControle(std::move(AControle)),
      FGestionTraitementDiffere(std::move(AGestionTraitementDiffere)) {}

// Completes a bare file name with the former base's folder: "Ecole2.kiv" next to "/d/Ecole.kiv"
// gives "/d/Ecole2.kiv". A name that has a folder is kept as it is.
UString TPilotageServeur::CibleVerifiee(const UString& AFichierEnregistrerSous,
                                        const UString& AAncienne) {
  const UString LCible = TPath::ExtractFilePath(AFichierEnregistrerSous).empty()
                             ? TPath::ExtractFilePath(AAncienne) + AFichierEnregistrerSous
                             : AFichierEnregistrerSous;
  // Only the folder is checked, since the target file may not exist yet. When the program runs as
  // a service, the folder must also be local. A refusal raises from VerifierCheminServeur.
  TypesExisteAVerifier LVerifier{eTAV_ExisteRepertoire};
  if (TSingletonServiceNTCorva::EstLance()) LVerifier.Inclure(eTAV_Local);
  VerifierCheminServeur(TPath::ExtractFilePath(LCible), LVerifier);
  return LCible;
}

// Queues the work and returns: true means that the jobs are waiting, not that the base was
// changed. They are queued in the order they must run: save and archive, stop, change, restart.
bool TPilotageServeur::ChangerDeBase(const UString& AFichierACharger,
                                     const UString& AFichierEnregistrerSous,
                                     TypesActionAFaireAvant AFaireAvant) {
  if (!FBase || !FGestionTraitementDiffere || !FBase->EstChargee()) return false;
  if (AFichierACharger.empty() && AFichierEnregistrerSous.empty()) return false;
  // Read once, before anything runs, and used for both the stop and the restart: a server that was
  // not in service is not started by a change of base.
  const bool LEnService = FControle && FControle->EstEnService();
  if (!AFichierACharger.empty())
    VerifierCheminServeur(AFichierACharger, {eTAV_NomFichierComplet, eTAV_ExisteFichier});
  // The order of this list puts the save before the archive, whatever the caller's set.
  for (TypeActionAFaireAvant a : {eAAFA_Sauvegarde, eAAFA_Archivage})
    if (AFaireAvant & EnsembleAAFA(a))
      FGestionTraitementDiffere->Differer(
          Nouveau<TTraitementArchivageSauvegardeAvantMiseEnServiceDiffere>(FBase, a));
  const UString LAncienne = FBase->NomFichierComplet();
  const UString LCible = AFichierEnregistrerSous.empty()
                             ? UString()
                             : CibleVerifiee(AFichierEnregistrerSous, LAncienne);
  // The restart job receives this same object, not a copy, because it asks it later whether the
  // save failed.
  auto LChangement =
      Nouveau<TTraitementChangerDeBaseDiffere>(FBase, AFichierACharger, LCible, LAncienne);
  if (LEnService)
    FGestionTraitementDiffere->Differer(Nouveau<TTraitementArretServeurDiffere>(FControle));
  FGestionTraitementDiffere->Differer(IPtr<ITraitementDiffere>(LChangement));
  if (LEnService)
    FGestionTraitementDiffere->Differer(Nouveau<TTraitementMiseEnServiceServeurDiffere>(
        FBase, FControle, IPtr<TTraitementRemplacementBaseDiffere>(LChangement)));
  return true;
}

bool TPilotageServeur::CreerBase(const UString& AFichierEnregistrerSous,
                                 const TypeParametresGrilleNouvelleBase& AGrille) {
  if (!FBase || !FGestionTraitementDiffere || !FBase->EstChargee()) return false;
  if (AFichierEnregistrerSous.empty()) return false;
  const UString LAncienne = FBase->NomFichierComplet();
  // Resolved before the first job is queued, so a refused folder leaves the queue as it was.
  const UString LCible = CibleVerifiee(AFichierEnregistrerSous, LAncienne);
  auto LCreation = Nouveau<TTraitementCreerBaseDiffere>(FBase, LCible, AGrille, LAncienne);
  // The stop and the restart are queued here without asking whether the server is in service.
  FGestionTraitementDiffere->Differer(Nouveau<TTraitementArretServeurDiffere>(FControle));
  FGestionTraitementDiffere->Differer(IPtr<ITraitementDiffere>(LCreation));
  FGestionTraitementDiffere->Differer(Nouveau<TTraitementMiseEnServiceServeurDiffere>(
      FBase, FControle, IPtr<TTraitementRemplacementBaseDiffere>(LCreation)));
  return true;
}

void TPilotageServeur::ArchiverManuellement() {
  if (IPtr<IAdminGestionArchivageSauvegarde> a = ExtensionAdminGestionArchivageSauvegarde())
    a->ArchiverManuellement();
}

// --- The server's base in service and service control.

namespace {

// Keeps no pointer to the base: each call looks up rank 0 of the list of open bases again, because
// the jobs close that base and open another between two calls.
class TPilBaseEnServiceServeur : public TObjetInterfacable, public virtual IBaseEnServicePilotee {
 public:
  TS_CLASSE(TPilBaseEnServiceServeur, TObjetInterfacable)
  TS_INTERFACES(IBaseEnServicePilotee)
  TPilBaseEnServiceServeur() : TObjetInterfacable(true) {}

  bool EstChargee() override {
    IPtr<IListeNetBasesEtendue> l = ExtensionListeNetBases();
    return l && l->BaseChargee(0);
  }
  UString NomFichierComplet() override {
    TNetBase* b = NetBase();
    return b ? b->GetChemin() : UString();
  }
  bool EnregistrerSiNecessaire() override {
    TNetBase* b = NetBase();
    // No base, or a base whose file is not open, counts as a failed save, so PeutEtreExecute does
    // not go on to close it.
    if (!b || !b->VerifierFichierOuvert(false)) return false;
    // An unmodified base is still written when its file has another version than the program: both
    // conditions must hold to skip the save.
    if (b->GetVersionFichier() == b->GetVersionProgramme() && !b->EstModifiee()) return true;
    try {
      // Errors become false here because the jobs decide on the returned value alone.
      return EnregistrerBaseAffichee(Nouveau<TIHMGestionFichierADistance>());
    } catch (...) {
      return false;
    }
  }
  void FermerElementaire() override {
    FermerBaseAfficheeElementaire(false, Nouveau<TIHMGestionFichierADistance>());
  }
  bool Lire(const UString& AFichier, const UString& ACible) override {
    TBaseXi* LBase = nullptr;
    UString LTraces;
    // An empty target opens the file in place; a given one forces the save under that name.
    const TypeOptionsLireBase LOptions = ACible.empty()
                                             ? TypeOptionsLireBase{OLB_NePasEnregistrerSous}
                                             : TypeOptionsLireBase{OLB_ForcerEnregistrerSousForce};
    // LireBaseAffichee returns a number, of which only 0 is a success.
    return LireBaseAffichee(AFichier, Nouveau<TIHMGestionFichierADistance>(), ACible, LOptions,
                            LBase, LTraces) == 0;
  }
  bool Creer(const UString& AFichier, const TypeParametresGrilleNouvelleBase& AGrille) override {
    // Never over an existing file: the creation would replace it.
    if (TFile::Exists(AFichier)) return false;
    auto LParametres = Nouveau<TParametrageCreationBaseSCO>();
    LParametres->SetGrille(AGrille);
    TBaseXi* LBase = nullptr;
    // The parameters are passed as a plain pointer; LParametres keeps them alive until the call
    // returns.
    return CreerBaseAffichee(Nouveau<TIHMGestionFichierADistance>(), LParametres.get(), AFichier,
                             LBase);
  }
  void ExecuterTache(TypeActionAFaireAvant AAction) override {
    IPtr<IListeNetBasesEtendue> l = ExtensionListeNetBases();
    // With no base at rank 0 the task is skipped silently, and the job that asked for it still
    // returns true.
    if (!l || !l->BaseChargee(0)) return;
    if (TTachesAutoNebrix* t = TachesAutoDeLaBase(l->GetBaseXi(0)))
      t->SauvegarderManuellement(EnsembleAAFA(AAction));
  }

 private:
  static TNetBase* NetBase() {
    IPtr<IListeNetBasesEtendue> l = ExtensionListeNetBases();
    return l ? l->GetNetBase(0) : nullptr;
  }
};

// Asks FServeur for the server at each call, so the server may be made or replaced after this
// object. FServeur must hold a function, since it is called without a test, but that function may
// return nil.
class TPilControleServiceServeur : public TObjetInterfacable,
                                   public virtual IControleServiceServeurDonnees {
 public:
  TS_CLASSE(TPilControleServiceServeur, TObjetInterfacable)
  TS_INTERFACES(IControleServiceServeurDonnees)
  explicit TPilControleServiceServeur(std::function<TCvServeur*()> AServeur)
      : TObjetInterfacable(true), FServeur(std::move(AServeur)) {}
  bool EstEnService() override {
    TCvServeur* s = FServeur();
    return s && s->EstActif();
  }
  void MettreEnService(TypeContexteActivation& AContexte) override {
    TCvServeur* s = FServeur();
    // Without a server, starting raises while stopping does nothing. In the jobs, the stop then
    // succeeds and the restart ends as a failure in MettreEnServiceAvecReprise.
    if (!s) LeverNonDisponible(u"MettreEnService");
    s->Activer(AContexte, false);
  }
  void ArreterService(TypeContexteDesactivation& AContexte) override {
    if (TCvServeur* s = FServeur()) s->Desactiver(AContexte, false);
  }

 private:
  std::function<TCvServeur*()> FServeur;
};

}  // namespace

IPtr<IBaseEnServicePilotee> CreerBaseEnServicePiloteeServeur() {
  return Nouveau<TPilBaseEnServiceServeur>();
}

IPtr<IControleServiceServeurDonnees> CreerControleServiceServeurDonnees(
    std::function<TCvServeur*()> AServeur) {
  return Nouveau<TPilControleServiceServeur>(std::move(AServeur));
}

}  // namespace tessaron
