// The scheduled archive of a school base: the task TTacheArchivageCP wakes
// once a day at the archive time, and the work object TArchivageBaseCP
// (TArchivageBaseNebrix for the school base) decides whether an archive is
// due, moves the date of the next one on, builds a complete archive of the
// base named after the base and the moment (Lycee_20140626_14h05.arch.zip)
// in the archive folder, then deletes the oldest archives of that base
// beyond the maximum kept. Success and failure go to the event journals, the
// administration journal and the base's publisher ("ETATAPPLICATION").
//
// The archive folder comes from parameters a client may set: it is only
// used as a folder; the file names come from the base file's name. Archive
// names read back from the folder are checked by AnalyserNomArchive. Main
// thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "foundation/objets/AdminJournal.h"
#include "foundation/systeme/CvPatience.h"
#include "protocol/ControleEtatApplication.h"
#include "school/model/settings/ParametresArchivage.h"
#include "service/application/Sauvegarde.h"

namespace tessaron {

class TBaseXi;
class TNetBase;
class TPublisher;

// ---------------------------------------------------------------------------
// Archive file names.

inline constexpr char16_t KExtensionArchive[] = u".arch.zip";

// ABase (the base file's name without folder and extension), "_", the date
// "yyyymmdd", "_", "hh", "h", "nn", ".arch.zip", from the local date-time ADate.
UString NomFichierArchive(UStringView ABase, double ADate);
// The name ends with ".arch.zip", in any case.
bool EstNomArchive(UStringView ANom);
// Reads an archive name: the base name (everything before the last 15
// characters of the name less ".arch.zip"), the date part ("_yyyymmdd_hhhnn",
// letters in any case) and its date-time (seconds 0). False for any other
// name or a date the calendar refuses; the outputs are then unspecified.
bool AnalyserNomArchive(UStringView ANom, UString& ABase, UString& APartieDate, TDateTime& ADate);

// One archive of a base found in the folder.
struct TypeArchiveTrouvee {
  UString Nom;
  TDateTime Date;
};
// The archives of ABase in the listing ANoms (file names of one folder): the
// names that AnalyserNomArchive reads with exactly ABase as base name
// (letter case counts), sorted by name without regard to case.
std::vector<TypeArchiveTrouvee> ArchivesDeLaBase(std::span<const UString> ANoms, UStringView ABase);
// The entries to delete so that at most AMaximum (at least 1) remain: each
// time the oldest by calendar day, the first in AArchives' order among those
// of one day. Indices into AArchives, in deletion order.
std::vector<size_t> ArchivesAPurger(std::span<const TypeArchiveTrouvee> AArchives,
                                    int32_t AMaximum);

// ---------------------------------------------------------------------------
// The archive builder, reached through one factory.

// Builds the complete archive of a base into a file. Contract: the archive
// is written under a temporary name beside AChemin and renamed over AChemin
// once whole, so that a failed build never destroys an archive already at
// AChemin (a manual and a scheduled archive of one minute share a name).
// Raises an Exception (the platform's class) on failure.
struct IConstructeurArchiveBase : public virtual IInterface {
  TS_INTERFACE(IConstructeurArchiveBase, "{636C6CFD-D08E-42DE-97B2-CDE371B2B803}");
  // ABase: the school base; ACheminBase: the base file's path that names it
  // inside the archive; AOptions: what the archive holds (242 + 1 photos,
  // + 4 letter models, + 8 attached documents).
  virtual void LancerConstruction(TBaseXi* ABase, const UString& ACheminBase, int32_t AOptions,
                                  const UString& AChemin) = 0;
};
using TFabriqueConstructeurArchive = std::function<IPtr<IConstructeurArchiveBase>()>;
// Sets the factory (nil: the product's, which has no builder yet).
void DefinirFabriqueConstructeurArchive(TFabriqueConstructeurArchive AFabrique);
// The factory's builder; nil when none is available.
IPtr<IConstructeurArchiveBase> CreerConstructeurArchive();

// ---------------------------------------------------------------------------

class TTacheArchivageCP : public TTacheSauvegarde, public virtual IControleEtatApplication {
 public:
  TS_CLASSE(TTacheArchivageCP, TTacheSauvegarde)
  TS_INTERFACES(IControleEtatApplication)
  // Own-timer mode, inactive; re-planned (keeping its activity) whenever a
  // parameter of AParametres changes. None of the three is owned.
  TTacheArchivageCP(TNetBase* ANetBase, TBaseXi* ABaseXiSco, TParametresCPArchivage* AParametres);
  ~TTacheArchivageCP() override;

  // Outside a service, shows the error's text in a message.
  void TraiterErreurSauvegarde(const IPtr<IErreur>& AErreur) override;
  // Not suspended, active, and the base is loaded.
  bool PeutExecuter() override;
  // Reads the parameters and plans; active again only when it was and
  // ADesactiver is false. Announces the change.
  virtual void RechargerParametres(bool ADesactiver);
  // One day; the first slot today at the archive time, tomorrow when passed.
  void Planifier(const TypeParametresArchivage& AParametres);
  // Settles the default folder, then raises
  // EErreurMiseEnServiceEmplacementArchivageEnLectureSeule when archives are
  // on and the folder cannot really be written.
  void VerifierAvantMiseEnService();
  void ControlerAvantActivation(const TypeContexteActivation& AContexte) override;

  TNetBase* NetBase() const { return FNetBase; }
  TBaseXi* BaseXiSco() const { return FBaseXiSco; }
  TParametresCPArchivage* Parametres() const { return FParametres; }

 private:
  static void SurChangementParametres(void* AContexte, TPublisher*, std::span<const UString>,
                                      void*);

  TNetBase* FNetBase;
  TBaseXi* FBaseXiSco;
  TParametresCPArchivage* FParametres;
  TypeDuree FJour;
  TPublisherParametresBase* FPublisherParametres = nullptr;
};

class TArchivageBaseCP : public TObjetInterfacable, public virtual ISauvegardable {
 public:
  TS_CLASSE(TArchivageBaseCP, TObjetInterfacable)
  TS_INTERFACES(ISauvegardable)
  // Registers itself with ATache once built; AProgression may be nil (the
  // server has none); AJournalAdmin nil takes the registered journal.
  TArchivageBaseCP(TTacheArchivageCP* ATache, IPtr<IProgression> AProgression,
                   IPtr<IAdminJournalEvenement> AJournalAdmin);
  void AfterConstruction() override;
  // Removes itself from the task (the task holds it until then).
  void Detacher();

  // Builds the archive at AChemin; false and the failure's message otherwise.
  virtual bool Construire(const UString& AChemin, UString& AMessage) = 0;
  virtual bool GetOrigine() { return false; }

  void SignalerErreur(const UString& AMessage) override;
  // The scheduled run: an archive when one is due; the next date is
  // written first.
  void Sauvegarder(IPtr<IErreur>& AErreur) override;
  // The folder, the archive, the purge; false when the folder could not be
  // created or reached.
  bool Archiver(std::vector<UString>& ATrace);
  // Deletes the oldest archives of the base beyond the maximum (at least 1:
  // the archive just built always stays).
  void DetruireAnciennesArchivesSiBesoin();
  // An archive now, whatever the dates and the activity say; journalled.
  void ArchiverManuellement();
  // Publishes the failure event with the date text.
  void SignalerEchec(const UString& ADate);

  // The parameter block of the trace under ATitre.
  static UString TexteParametres(const UString& ATitre, const TypeParametresArchivage& AParametres);
  // The first date today + AHeure (its fraction), a day later at a time,
  // strictly after AMaintenant.
  static double ProchaineDate(double AMaintenant, double AHeure);

 protected:
  TTacheArchivageCP* Tache() const { return FTache; }
  TypeParametresArchivage LireParametres() const;

 private:
  void JournaliserEvenement(const UString& APriorite, const UString& AInformation,
                            const UString& ADetail, int32_t ANiveau);
  void JournaliserAdministration(const UString& AMessage);
  UString NomBase() const;

  IPtr<IProgression> FProgression;
  TTacheArchivageCP* FTache;
  IPtr<IAdminJournalEvenement> FJournalAdmin;
};

// The school base's archive, through the builder of the factory.
class TArchivageBaseNebrix : public TArchivageBaseCP {
 public:
  TS_CLASSE(TArchivageBaseNebrix, TArchivageBaseCP)
  using TArchivageBaseCP::TArchivageBaseCP;
  // The options of the parameters; without a builder, false with the
  // not-available text and no file written.
  bool Construire(const UString& AChemin, UString& AMessage) override;
  // 242, + 1 photos, + 4 letter models, + 8 attached documents.
  static int32_t OptionsConstruction(const TypeParametresArchivage& AParametres);
};

}  // namespace tessaron
