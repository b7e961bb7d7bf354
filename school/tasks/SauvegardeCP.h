// The scheduled backup of a school base: the task TTacheSauvegardeCP decides
// when (FrequenceSauvegarde slots a day from midnight plus an offset, the
// first strictly after the last backup), and the work object
// TSauvegardeBaseCP writes a complete copy of the base into the backup folder
// under a numbered rotation name (Lycee.kiv gives Lycee01.sauv,
// Lycee02.sauv ...), records the number and date in the base's backup
// parameters once the copy is written, and reports success and failure to
// the event journals, the administration journal and the base's publisher
// ("ETATAPPLICATION" events). The task also refuses the putting of the base
// in service when its folder cannot be written.
//
// The backup folder comes from parameters a client may set: it is used only
// as a folder (created, checked writable); the file names come from the base
// file's name. Main thread only.
#pragma once

#include <cstdint>
#include <span>

#include "foundation/objets/AdminJournal.h"
#include "foundation/systeme/CvPatience.h"
#include "protocol/ControleEtatApplication.h"
#include "school/model/settings/ParametresSauvegarde.h"
#include "service/application/Sauvegarde.h"

namespace tessaron {

class TBaseXi;
class TNetBase;
class TPublisher;

// A backup or archive folder: a local absolute folder (no relative path, no
// "//" share), created with its parents when missing.
bool RepertoireTacheDisponible(const UString& ARepertoire);

class TTacheSauvegardeCP : public TTacheSauvegarde, public virtual IControleEtatApplication {
 public:
  TS_CLASSE(TTacheSauvegardeCP, TTacheSauvegarde)
  TS_INTERFACES(IControleEtatApplication)
  // Own-timer mode, inactive, offset 0; re-planned (keeping its activity)
  // whenever a parameter of AParametres changes. None of the three is owned;
  // they outlive the task.
  TTacheSauvegardeCP(TNetBase* ANetBase, TBaseXi* ABaseXiSco, TParametresCPSauvegarde* AParametres);
  ~TTacheSauvegardeCP() override;

  // Records that the last run failed.
  void TraiterErreur(const Exception& AException) override;
  // Outside a service, shows the error's text in a message.
  void TraiterErreurSauvegarde(const IPtr<IErreur>& AErreur) override;
  // Not suspended, active, and the base is loaded.
  bool PeutExecuter() override;
  // Reads the parameters and plans; active again only when it was and
  // ADesactiver is false. Announces the change.
  virtual void RechargerParametres(bool ADesactiver);
  // Period and first slot from the parameters; the run count from the last
  // backup's number.
  void Planifier(const TypeParametresSauvegarde& AParametres);
  // Settles the default folder, then raises
  // EErreurMiseEnServiceEmplacementSauvegardeEnLectureSeule when backups are
  // on and the folder cannot really be written.
  void VerifierAvantMiseEnService();
  // IControleEtatApplication: VerifierAvantMiseEnService, whatever the context.
  void ControlerAvantActivation(const TypeContexteActivation& AContexte) override;

  // The time of day (in days) added to midnight for the first slot.
  void SetDecalage(double ADecalage) { FDecalage = ADecalage; }
  double GetDecalage() const { return FDecalage; }
  bool DerniereExecutionEnEchec() const { return FDerniereExecutionEnEchec; }
  TNetBase* NetBase() const { return FNetBase; }
  TBaseXi* BaseXiSco() const { return FBaseXiSco; }
  TParametresCPSauvegarde* Parametres() const { return FParametres; }

  // The first slot midnight(AMaintenant) + ADecalage + k x APeriodeMs, k >= 1,
  // strictly after ADerniere; in whole milliseconds.
  static double PremiereExecution(double AMaintenant, double ADecalage, int64_t APeriodeMs,
                                  double ADerniere);

 private:
  static void SurChangementParametres(void* AContexte, TPublisher*, std::span<const UString>,
                                      void*);

  TNetBase* FNetBase;
  TBaseXi* FBaseXiSco;
  TParametresCPSauvegarde* FParametres;
  TypeDuree FJour;
  double FDecalage = 0;
  bool FDerniereExecutionEnEchec = false;
  TPublisherParametresBase* FPublisherParametres = nullptr;
};

class TSauvegardeBaseCP : public TObjetInterfacable, public virtual ISauvegardable {
 public:
  TS_CLASSE(TSauvegardeBaseCP, TObjetInterfacable)
  TS_INTERFACES(ISauvegardable)
  // Registers itself with ATache once built; AProgression may be nil (the
  // server has none); AJournalAdmin nil takes the registered journal.
  TSauvegardeBaseCP(TTacheSauvegardeCP* ATache, IPtr<IProgression> AProgression,
                    IPtr<IAdminJournalEvenement> AJournalAdmin);
  void AfterConstruction() override;
  // Removes itself from the task (the task holds it until then).
  void Detacher();

  // Publishes the purge event: the backup's folder followed by the base's file name.
  virtual void SignalerPurge();
  virtual int32_t GetOrigine() { return 0; }
  virtual void GetRepertoire(UString& ARepertoire);
  // The base file's name with its extension replaced by the run's number and ".sauv".
  virtual void GetNomFichier(UString& ANomFichier);

  void SignalerErreur(const UString& AMessage) override;
  // One backup under the task's run number; a folder that cannot be reached
  // gives AErreur. A failed copy is journalled and published.
  void Sauvegarder(IPtr<IErreur>& AErreur) override;
  // A backup now, suspended or inactive task included; journalled. A copy
  // that could not be written gives AErreur too ("Echec sauvegarde-<file>").
  void SauvegarderManuellement(IPtr<IErreur>& AErreur);
  // Writes the copy to FFichier and reports it; true on success.
  bool Copier();
  // The base's copy of itself with its companion files; false and the
  // failure's message when it could not be written.
  bool CreerCopieBase(const UString& AChemin, const UString& ATitre, UString& AMessage);
  // Publishes the failure event with the time text "hh:mm".
  void SignalerEchec(const UString& AHeure);

  const UString& Fichier() const { return FFichier; }

 private:
  void Publier(const char16_t* AEvenement, UString AArgument);
  void JournaliserEvenement(const UString& APriorite, const UString& AInformation,
                            const UString& ADetail, int32_t ANiveau);
  void JournaliserAdministration(const UString& AMessage);

  UString FFichier;
  IPtr<IProgression> FProgression;
  IPtr<IAdminJournalEvenement> FJournalAdmin;
  TTacheSauvegardeCP* FTache;
  TDateTime FDateSauvegarde;
  bool FCopieEchouee = false;
};

}  // namespace tessaron
