// The container of a school base's automatic tasks on the server: it creates
// the backup, archive and compaction tasks with the base (inactive, on their
// own timers), keeps them in step with the base's parameters once the base
// is read (applying the server's backup and archive model first), lets the
// data server switch them with the base's putting in service, offers the
// manual backup and archive, and frees everything when the base frees it.
// TTachesAutoServeurKIV adds the export to the school-life product and the
// five scheduled calendar exports, which follow "PEXPICAL".
//
// The container owns its tasks and work objects; its base pointers are
// cleared when the base is destroyed (after which it no longer touches the
// base). Main thread only.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "foundation/objets/AdminJournal.h"
#include "foundation/systeme/CvPatience.h"
#include "school/base/TachesAutoNebrix.h"
#include "school/model/settings/ParametresTachesAuto.h"
#include "school/tasks/ExportEmploiDuTempsVersENT.h"

namespace tessaron {

class TArchivageBaseNebrix;
class TBaseXiSco;
class TExportAutoMALVEROServeur;
class TGestionnaireInvocateursMultiples;
class TNetBase;
class TPublisher;
class TSauvegardeBaseCP;
class TTacheArchivageCP;
class TTacheCompactage;
class TTacheExportAutoICAL;
class TTacheExportAutoMALVEROServeur;
class TTacheSauvegardeCP;
struct IControleurEtatApplication;
enum TypeEvenementNetBase : uint8_t;

class TImplTachesAutoNebrix : public TTachesAutoNebrix {
 public:
  TS_CLASSE(TImplTachesAutoNebrix, TTachesAutoNebrix)
  // Compaction every minute beyond 130 % or 2,097,152 bytes of growth.
  static constexpr int32_t KPeriodeCompactage = 1;
  static constexpr int32_t KSeuilCompactage = 130;
  static constexpr int32_t KCroissanceCompactage = 2097152;

  // AModele, AControleur, AProgression and AJournalAdmin may be nil. Creates
  // the tasks; once built, registers the backup and archive tasks with the
  // controller, follows the base's events and registers itself in ABaseXiSco
  // under TTachesAutoNebrix (the base frees it).
  TImplTachesAutoNebrix(TGestionnaireInvocateursMultiples* AGestionnaireEvenements,
                        IPtr<IControleurEtatApplication> AControleur,
                        IPtr<IModeleSauvegardeArchivage> AModele, TNetBase* ANetBase,
                        TBaseXiSco* ABaseXiSco, IPtr<IProgression> AProgression,
                        IPtr<IAdminJournalEvenement> AJournalAdmin);
  void AfterConstruction() override;

  void Suspendre(bool ASuspendre) override;
  void ExecuterSauvegardesEnAttente() override;
  void Desactiver() override;
  void GetTacheSauvegarde(IPtr<ITachePlanifieeSauvegarde>& ATache) override;
  void GetTacheArchivage(IPtr<ITachePlanifieeSauvegarde>& ATache) override;
  void GetTacheCompactage(IPtr<ITachePlanifieeSauvegarde>& ATache) override;
  void SauvegarderManuellement(TypesActionAFaireAvant AActions) override;
  void GetTexte(UString& ATexte) override { ATexte.clear(); }
  void GetMasqueFichiersSauvegarde(const UString& ANomBase, bool AVide, UString& AMasque) override;
  void ArchiverManuellement() override;
  void GetSauvegarde(IPtr<ISauvegardable>& ASauvegarde) override;
  void GetArchivage(IPtr<ISauvegardable>& AArchivage) override;

  // Reloads the backup and archive tasks and leaves them and the compaction
  // inactive; makes the backup and archive folders when missing.
  virtual void Recharger();
  // The end of the constructor; nothing here.
  virtual void ApresCreation() {}

  // The base's backup folder, from which the mask of its backups is made.
  virtual UString RepertoireSauvegarde();

  TNetBase* NetBase() const { return FNetBase; }
  TBaseXiSco* BaseXiSco() const { return FBaseXiSco; }
  TTacheSauvegardeCP* TacheSauvegarde() const { return FTacheSauvegarde.get(); }
  TTacheArchivageCP* TacheArchivage() const { return FTacheArchivage.get(); }
  TTacheCompactage* TacheCompactage() const { return FTacheCompactage.get(); }

 protected:
  ~TImplTachesAutoNebrix() override;

  // The model's settings written into the base's archive and backup
  // parameters, and the backup task's first slot of the day.
  void AppliquerModele();
  // The "IMPORTKIV" folder of the folder manager into the automatic import
  // parameters of the base.
  void AffecterRepertoireImport();

  TGestionnaireInvocateursMultiples* FGestionnaireEvenements;

 private:
  void SurEvenementBase(TNetBase* ANetBase, TypeEvenementNetBase AEvenement);
  void SuivreBase(bool ASuivre);

  IPtr<IModeleSauvegardeArchivage> FModeleSauvegardeArchivage;
  IPtr<IControleurEtatApplication> FControleurEtatApplication;
  TNetBase* FNetBase;
  TBaseXiSco* FBaseXiSco;
  IPtr<TTacheSauvegardeCP> FTacheSauvegarde;
  IPtr<TSauvegardeBaseCP> FSauvegarde;
  IPtr<TTacheArchivageCP> FTacheArchivage;
  IPtr<TArchivageBaseNebrix> FArchivage;
  IPtr<TTacheCompactage> FTacheCompactage;
  // The export to a digital workspace and the five iCalendar exports come
  // with their tasks (not built yet): places 4 and 6 of the constructor.
  bool FSuitBase = false;
};

// The container of the timetable server.
class TTachesAutoServeurKIV : public TImplTachesAutoNebrix {
 public:
  TS_CLASSE(TTachesAutoServeurKIV, TImplTachesAutoNebrix)
  using TImplTachesAutoNebrix::TImplTachesAutoNebrix;

  // The inherited reload; then the school-life export task reloaded between
  // the clearing of the marks of kind 0 and of kind 1.
  void Recharger() override;
  // Creates the school-life export task (own timer) and its work object.
  void ApresCreation() override;
  // The handlers of the scheduled-task parameters ("PSEEXPORT", "PEXPICAL")
  // of the workspace and iCalendar exports; the school-life task follows
  // "PEXPORTMv" itself for its whole life.
  virtual void GererAbonnements(bool AAbonner);

  TTacheExportAutoMALVEROServeur* TacheExportMalvero() const { return FTacheExportMalvero.get(); }
  // The scheduled export to digital workspaces.
  TTacheExportEmploiDuTempsVersENT* TacheExportENT() const { return FTacheExportENT.get(); }
  // The calendar export task of a kind (teachers to rooms).
  TTacheExportAutoICAL* TacheExportICal(TypeExportAutoICal AGenre) const;

 protected:
  ~TTachesAutoServeurKIV() override;

 private:
  static void SurChangementExportICal(void* AContexte, TPublisher*, std::span<const UString>,
                                      void* AArgument);
  static void SurChangementExportENT(void* AContexte, TPublisher*, std::span<const UString>,
                                     void* AArgument);

  IPtr<TTacheExportAutoMALVEROServeur> FTacheExportMalvero;
  IPtr<TExportAutoMALVEROServeur> FExportMalvero;
  // Place 4: the workspace export, following "PSEEXPORT".
  IPtr<TTacheExportEmploiDuTempsVersENT> FTacheExportENT;
  bool FAbonneExportENT = false;
  // Place 6: one calendar export per kind, in the order of TypeExportAutoICal.
  std::vector<IPtr<TTacheExportAutoICAL>> FTachesExportICal;
  bool FAbonneExportICal = false;
};

// The server instanciator's CreerTachesAuto: a TTachesAutoServeurKIV on the
// application's event manager, application-state controller, backup and
// archive model and administration journal as registered in the service
// locator, without progress display. The base frees it.
TTachesAutoServeurKIV* CreerTachesAutoServeur(
    TNetBase* ANetBase, TBaseXiSco* ABaseXiSco,
    TGestionnaireInvocateursMultiples* AGestionnaireEvenements);

}  // namespace tessaron
