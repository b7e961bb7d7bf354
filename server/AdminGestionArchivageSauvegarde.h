// The backup and archive administration of the school base in service
// (IAdminGestionArchivageSauvegarde): TAdminClientServeurGestionArchivageSauvegarde
// reads and changes the parameters of the base and checks their folders
// through the server files service published on interlocutor 1;
// TAdminServeurGestionArchivageSauvegarde adds the manual backup, the manual
// archive and the special archive.
//
// The school base is the current base of the list of open bases, else the
// base of rank 0, else none; without it the reads answer empty values and
// the changes do nothing. A refused change, a failed manual backup and a
// failed special archive are journalled ("HIST", status 2) and raised to the
// caller: the console must never show a failure as done. Main thread only.
#pragma once

#include <cstdint>

#include "foundation/noyau/ChainesRessources.h"
#include "school/base/I_AdminGestionArchivageSauvegarde.h"
#include "server/ServiceInfosFichiersServeur.h"

namespace tessaron {

class TBaseXiSco;
class TGestionnaireInvocateursMultiples;
struct IListeNetBases;

TS_RESOURCESTRING(RS_AGASConfigurationErronee, u"Configuration erronée : répertoire");
TS_RESOURCESTRING(RS_AGASSansBaseChargee, u"Opération invalide sans base chargée");

// The folder checks: with creation (114), without (50); the faults that make
// a folder unusable.
inline const TypesExisteAVerifier KVerificationsRepertoireAGAS = {
    eTAV_ExisteRepertoire, eTAV_UNCOuLocalSiEnServiceWindows, eTAV_DroitReelDEcrire,
    eTAV_CreerRepertoire};
inline const TypesExisteAVerifier KControlesRepertoireAGAS = {
    eTAV_ExisteRepertoire, eTAV_UNCOuLocalSiEnServiceWindows, eTAV_DroitReelDEcrire};
inline const TypesExisteCptr KEchecsRepertoireAGAS = {
    eTEC_NomRepertoireVide, eTEC_RepertoireNotExiste, eTEC_PasDroitEcriture};

// The special archive's file name at ADate: "yyyy_mm_dd_hh_nn.zip".
UString NomFichierArchiveSpeciale(TDateTime ADate);

class TAdminClientServeurGestionArchivageSauvegarde
    : public TObjetInterfacable,
      public virtual IAdminGestionArchivageSauvegarde {
 public:
  TS_CLASSE(TAdminClientServeurGestionArchivageSauvegarde, TObjetInterfacable)
  TS_INTERFACES(IAdminGestionArchivageSauvegarde)
  // AGestionnaire (the application's multicast manager) is not owned.
  TAdminClientServeurGestionArchivageSauvegarde(TGestionnaireInvocateursMultiples* AGestionnaire,
                                                IPtr<IListeNetBases> AListe);

  void GetParametresArchivage(TypeParametresArchivage& AParametres) override;
  void GetParametresSauvegarde(TypeParametresSauvegarde& AParametres) override;
  // 0 without a base; a frequency of 0 or less counts as 24.
  int32_t NombreSauvegardesParJour() override;
  void VerifierRepertoireArchivage(UString& ARepertoire) override;
  void VerifierRepertoireSauvegarde(UString& ARepertoire) override;
  bool RepertoireArchivageOK() override;
  bool RepertoireSauvegardeOK() override;
  bool BaseChargee() override;
  void Reinitialiser(bool ARAJDate) override;
  void InitialiserArchivage(bool ARAJDate) override;
  void InitialiserSauvegarde() override;
  void ModifierParametresArchivage(const TypeParametresArchivage& AParametres) override;
  void ModifierParametresSauvegarde(const TypeParametresSauvegarde& AParametres) override;
  // Nothing in this class.
  void SauvegarderManuellement() override {}
  void ArchiverManuellement() override {}
  void LancerArchivageSpecial() override {}

 protected:
  // The school base; false (ABase nil) when there is none.
  virtual bool GetBaseScolaire(TBaseXiSco*& ABase);
  virtual TParametresCPSauvegarde* ParametresSauvegarde(TBaseXiSco* ABase);
  virtual TParametresCPArchivage* ParametresArchivage(TBaseXiSco* ABase);
  // The single-station flag given to the parameter services.
  virtual bool Monoposte() { return false; }
  // The server files service of interlocutor 1; nil when not published.
  virtual IPtr<IServiceInfosFichiersServeurCP> ServiceInfosFichiers();

  // Journals AMessage ("HIST", 2) and raises it.
  [[noreturn]] static void JournaliserEtLever(const UString& AMessage);

  IListeNetBases* Liste() const { return FListe.get(); }

 private:
  UString VerifierRepertoire(bool AArchivage);
  bool RepertoireOK(bool AArchivage);

  TGestionnaireInvocateursMultiples* FGestionnaire;
  IPtr<IListeNetBases> FListe;
};

class TAdminServeurGestionArchivageSauvegarde
    : public TAdminClientServeurGestionArchivageSauvegarde {
 public:
  TS_CLASSE(TAdminServeurGestionArchivageSauvegarde, TAdminClientServeurGestionArchivageSauvegarde)
  using TAdminClientServeurGestionArchivageSauvegarde::
      TAdminClientServeurGestionArchivageSauvegarde;

  // The base's backup work object run now; a failure raises.
  void SauvegarderManuellement() override;
  // The base's archive work object run now (it journals its outcome).
  void ArchiverManuellement() override;
  // The archive of the whole base (annexes 191: all but the profiles and the
  // in-memory base) named by NomFichierArchiveSpeciale at the tasks' clock in
  // the folders manager's "ARCHIVESPECIALE" folder. Raises
  // "Configuration erronée : répertoire" when that folder is not set or
  // missing, "Opération invalide sans base chargée" without a base, and
  // the builder's errors. A second archive of the same minute replaces the
  // first once it is whole.
  void LancerArchivageSpecial() override;
};

}  // namespace tessaron
