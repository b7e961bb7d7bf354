// The school's base-file administration: the object that the server creates
// at start and registers under IAuxSWGestionFichierBase. It works on the
// displayed base through the displayed-base manager (GestionnaireNetBaseAffichee.h),
// reads identity cards (UtilitaireParametresBase.h), extracts replacement
// archives through the extractors registered in the service locator
// (IExtracteursArchivesBase) and asks the base's hosted-files service for
// the next-year zip. Also the data server's activity as the administration
// sees it, over the data server module. Main thread only.
#pragma once

#include "school/files/AuxSWGestionFichierBase.h"

namespace tessaron {

class TModuleServeurDonnees;

// The archive extractors the administration needs; the object is
// registered in the service locator by whoever provides them. Names of the
// entries are joined to the destination with the checked join.
struct IExtracteursArchivesBase : public virtual IInterface {
  TS_INTERFACE(IExtracteursArchivesBase, "{BF8A21A2-62BF-4936-9448-1D7DED600431}");
  // Restores the complete base archive AArchive into ADestination (the base
  // and its users' files, no annexed files); answers the file name of the
  // base in the archive. Raises on failure.
  virtual UString ExtraireArchiveBaseComplete(const UString& AArchive,
                                              const UString& ADestination) = 0;
  // Restores the hosted archive AArchive, for a base that is not loaded, with
  // its photos, letters, archived mails, attached documents, internet
  // categories and quizzes, into ADestination; answers the base's file name.
  virtual UString ExtraireArchiveHebergement(const UString& AArchive,
                                             const UString& ADestination) = 0;
  // Simulates the restoring of the archive AArchive (complete, or hosted
  // with AHebergement) into ADestination: the entries are checked and the
  // targets probed, nothing restored. Raises when an entry would fail.
  virtual void SimulerExtraction(const UString& AArchive, const UString& ADestination,
                                 bool AHebergement) = 0;
  // Only checks the consistency of the hosted archive held in AFlux (for a
  // loaded base or not); raises when it is not consistent.
  virtual void AnalyserArchiveHebergement(TStream& AFlux, bool ABaseChargee) = 0;
};

// The registered extractors; nil when none.
IPtr<IExtracteursArchivesBase> ExtensionExtracteursArchivesBase();

// The data server of a data server module.
class TActiviteModuleServeurDonnees : public TObjetInterfacable,
                                      public virtual IActiviteServeurDonnees {
 public:
  TS_CLASSE(TActiviteModuleServeurDonnees, TObjetInterfacable)
  TS_INTERFACES(IActiviteServeurDonnees)
  // AModule: not owned, outlives the object.
  explicit TActiviteModuleServeurDonnees(TModuleServeurDonnees& AModule)
      : TObjetInterfacable(true), FModule(AModule) {}
  bool EstActif() override;
  // Takes the server out of service through its bound transport (the
  // clients are told), else stops the TCP and UDP parts.
  void Desactiver(bool AForce) override;

 private:
  TModuleServeurDonnees& FModule;
};

class TAuxSWGestionFichierBaseCustomSco : public TAuxSWGestionFichierBase {
 public:
  TS_CLASSE(TAuxSWGestionFichierBaseCustomSco, TAuxSWGestionFichierBase)
  using TAuxSWGestionFichierBase::TAuxSWGestionFichierBase;

  // Raises TExceptionBasePublieeNonChargee ("1001") without a loaded base;
  // the failures of the hosted-files service go on to the caller.
  void FabriquerZipPreparationAnneeSuivanteEx(bool AForcerEcrasement,
                                              bool ATesterContenuBase) override;

  bool FermerBaseCourante() override;
  bool CreerBase(const UString& AFichier) override;
  bool OuvrirBase(const UString& AFichier) override;
  void EnregistrerBase() override;
  void EnregistrerBaseSous(const UString& AFichier) override;
  int32_t GenreFichier(const UString& AExtension) override {
    return GenreFichierExtension(AExtension);
  }
  // An archive: its inner kind known and its extraction simulated into a
  // folder of the private temporary folder; a base or a backup: its header
  // and parameters read.
  void VerifierBaseDeRemplacement(const UString& ASource, int32_t AGenre) override;
  UString ExtraireArchiveDeRemplacement(const UString& AArchive,
                                        const UString& ADestination) override;
  void VerifierArchiveHebergement(TStream& AFlux) override;
  // The card of the loaded base when AFichier is its file; else the card
  // stored in the file, or in the base inside an archive.
  UString LireCarteIdentite(const UString& AFichier, const UString& ANomFichierBase) override;
};

}  // namespace tessaron
