// The server's auxiliaries of the displayed-base manager: save, save under
// another name, copy, close, read and create a base file, and the backup copy
// (".bak") of an existing base file before it is overwritten. They call the
// stored base's own operations for the connected user, and report their
// errors through the manager's dialogue, which on the server raises
// EExceptionGestionFichierADistance. TInstanciateurGestionNetBaseAfficheeServeur
// installs them into every manager it makes.
//
// Companions: a base file's other files of the same name (another
// extension, less the working files of TNetBaseFichiers::GetExtensionsFichiersBase)
// and the users' files of its companion folder follow it when it is backed
// up or copied. Main thread only.
#pragma once

#include <cstdint>

#include "database/ListeNetFormatterClass.h"
#include "foundation/objets/JournauxEvenements.h"
#include "invocation/GestionUtilisateurConnecte.h"
#include "school/files/GestionnaireNetBaseAffichee.h"

namespace tessaron {

// AFichier with ASuffixe inserted before its extension, in the folder of
// AFichier (a name without folder is made absolute); unchanged when the
// trimmed suffix is empty.
void InsererSuffixeNomFichier(const UString& ASuffixe, UString& AFichier);
// "_V_" and the first three numbers of AVersion (missing ones 0) joined by "_".
UString SuffixeVersion(const TypeVersion& AVersion);
// Copies the closed base file ASource and its companions to ACible; false
// (AMessage: why) at the first failure.
bool CopierFichierBaseEtCompagnons(const UString& ASource, const UString& ACible,
                                   UString& AMessage);

struct ICreerCopieDeSauvegardeNetBase : public virtual IInterface {
  TS_INTERFACE(ICreerCopieDeSauvegardeNetBase, "{AB655A7A-1827-49F6-99D7-8FD497C95F27}");
  // Keeps the existing base file AFichier, with its companions, under its
  // backup name; false when the copy failed (not an error: journalled).
  virtual bool CreerCopieDeSauvegarde(const UString& AFichier,
                                      const TypeVersion& AVersionProgramme) = 0;
};

// The backup name: AFichier with ".bak", and before it "VersionInconnue"
// when the file's version cannot be read, or SuffixeVersion of the file's
// version when it differs from the program's.
class TAuxCreerCopieDeSauvegardeNetBase : public TObjetInterfacable,
                                          public virtual ICreerCopieDeSauvegardeNetBase {
 public:
  TS_CLASSE(TAuxCreerCopieDeSauvegardeNetBase, TObjetInterfacable)
  TS_INTERFACES(ICreerCopieDeSauvegardeNetBase)
  // ALecteurVersion: reads the version of a base file.
  explicit TAuxCreerCopieDeSauvegardeNetBase(IPtr<IListeNetFormatterClass> ALecteurVersion)
      : TObjetInterfacable(true), FLecteurVersion(std::move(ALecteurVersion)) {}
  bool CreerCopieDeSauvegarde(const UString& AFichier,
                              const TypeVersion& AVersionProgramme) override;
  // The backup name of AFichier (its version read).
  UString NomCopieDeSauvegarde(const UString& AFichier, const TypeVersion& AVersionProgramme);

 private:
  IPtr<IListeNetFormatterClass> FLecteurVersion;
};

// What every writing auxiliary holds: the dialogue, the application
// information, the events journal (may be nil) and the connected user (nil:
// kind and number 0).
class TAuxEnregistrementFichier : public TObjetInterfacable {
 public:
  TS_CLASSE(TAuxEnregistrementFichier, TObjetInterfacable)
  TAuxEnregistrementFichier(IPtr<IIHMGestionFichier> AIHM,
                            IPtr<IInformationApplication> AInformation,
                            IPtr<IJournauxEvenements> AJournaux,
                            IPtr<IGestionUtilisateurConnecte> AUtilisateur);

  // Before the base file is written: a base read from an older version
  // (first three numbers) is kept with its companions and companion folder
  // under its name + SuffixeVersion + ".bak" (once: an existing one is the
  // genuine older file and stays); otherwise the base file alone is copied
  // to its name with ".bak". A failed copy is journalled, never raised.
  void CopieDeSecoursAvantEcriture(TNetBase* ABase);

 protected:
  TypeIdentificationUtilisateur Utilisateur() const;
  // The application's version, else the base's program version.
  TypeVersion VersionProgramme(TNetBase* ABase) const;
  void Journaliser(const UString& ACategorie, const UString& ATitre, int32_t ANiveau,
                   const UString& ATexte);
  // Through the dialogue (raises on the server).
  void Signaler(const UString& AMessage, const UString& ATitre);

  IPtr<IIHMGestionFichier> FIHM;
  IPtr<IInformationApplication> FInformation;
  IPtr<IJournauxEvenements> FJournaux;
  IPtr<IGestionUtilisateurConnecte> FUtilisateur;
};

class TAuxCreerCopieBase : public TAuxEnregistrementFichier, public virtual ICreerCopieBase {
 public:
  TS_CLASSE(TAuxCreerCopieBase, TAuxEnregistrementFichier)
  TS_INTERFACES(ICreerCopieBase)
  TAuxCreerCopieBase(IPtr<IIHMGestionFichier> AIHM, IPtr<IGestionUtilisateurConnecte> AUtilisateur,
                     IPtr<IInformationApplication> AInformation,
                     IPtr<ICreerCopieDeSauvegardeNetBase> ASauvegarde,
                     bool AAvecParametresUtilisateurs);
  bool CreerUneCopie(TNetBase* ABase, UString& ARepertoire) override;
  bool CopierVers(TNetBase* ABase, const UString& ANomFichier, UString& AMessage) override;

 private:
  IPtr<ICreerCopieDeSauvegardeNetBase> FSauvegarde;
  bool FAvecParametresUtilisateurs;
};

class TAuxEnregistrerSousServeur : public TAuxEnregistrementFichier,
                                   public virtual IEnregistrerSous {
 public:
  TS_CLASSE(TAuxEnregistrerSousServeur, TAuxEnregistrementFichier)
  TS_INTERFACES(IEnregistrerSous)
  TAuxEnregistrerSousServeur(IPtr<IIHMGestionFichier> AIHM,
                             IPtr<ICreerCopieDeSauvegardeNetBase> ASauvegarde,
                             IPtr<ICreerCopieBase> ACopie,
                             IPtr<IInformationApplication> AInformation,
                             IPtr<IJournauxEvenements> AJournaux,
                             IPtr<IGestionUtilisateurConnecte> AUtilisateur);
  bool EnregistrerSous(TNetBase* ABase, const UString& ATitre, bool AForcer,
                       const UString& ANomFichier, IProgression* AProgression,
                       const UString& ARepertoire) override;

 private:
  IPtr<ICreerCopieDeSauvegardeNetBase> FSauvegarde;
  IPtr<ICreerCopieBase> FCopie;
};

class TAuxEnregistrerBaseServeur : public TAuxEnregistrementFichier,
                                   public virtual IEnregistrerBase {
 public:
  TS_CLASSE(TAuxEnregistrerBaseServeur, TAuxEnregistrementFichier)
  TS_INTERFACES(IEnregistrerBase)
  TAuxEnregistrerBaseServeur(IPtr<IIHMGestionFichier> AIHM, bool ACopieAvantEcriture,
                             IPtr<ICreerCopieBase> ACopie, IPtr<IEnregistrerSous> AEnregistrerSous,
                             IPtr<IInformationApplication> AInformation,
                             IPtr<IJournauxEvenements> AJournaux,
                             IPtr<IGestionUtilisateurConnecte> AUtilisateur);
  bool Enregistrer(TNetBase* ABase, IProgression* AProgression) override;

 private:
  bool FCopieAvantEcriture;
  IPtr<ICreerCopieBase> FCopie;
  IPtr<IEnregistrerSous> FEnregistrerSous;
};

// With AEnregistrerAvantFermeture (the server's option): the close
// confirmation saves a modified base, and the close always saves first,
// closing even when that save fails.
class TAuxGestionFermetureBaseServeur : public TAuxEnregistrementFichier,
                                        public virtual IGestionFermetureBase {
 public:
  TS_CLASSE(TAuxGestionFermetureBaseServeur, TAuxEnregistrementFichier)
  TS_INTERFACES(IGestionFermetureBase)
  TAuxGestionFermetureBaseServeur(IPtr<IIHMGestionFichier> AIHM, bool AEnregistrerAvantFermeture,
                                  IPtr<IInformationApplication> AInformation,
                                  IPtr<IGestionUtilisateurConnecte> AUtilisateur,
                                  IPtr<IEnregistrerBase> AEnregistrer);
  bool GestionConfirmationFermeture(TNetBase* ABase, bool AQuitterApplication) override;
  bool FermerBase(TNetBase* ABase, bool AEcrireParametresUtilisateurSiNecessaire) override;

 private:
  bool FEnregistrerAvantFermeture;
  IPtr<IEnregistrerBase> FEnregistrer;
};

class TAuxLireBaseServeur : public TAuxEnregistrementFichier, public virtual ILireBase {
 public:
  TS_CLASSE(TAuxLireBaseServeur, TAuxEnregistrementFichier)
  TS_INTERFACES(ILireBase)
  // AVersionsComparees: a base of another program version (first two
  // numbers) is saved under a new name after its read.
  TAuxLireBaseServeur(IPtr<IIHMGestionFichier> AIHM, bool AVersionsComparees,
                      IPtr<IInformationApplication> AInformation,
                      IPtr<IEnregistrerSous> AEnregistrerSous,
                      IPtr<IGestionUtilisateurConnecte> AUtilisateur);
  bool LireBase(TNetBase* ABase, const UString& ANomFichier, TypeOptionsLireBase AOptions,
                const UString& ANomFichierEnregistrerSous, IProgression* AProgression) override;

 private:
  bool FVersionsComparees;
  IPtr<IEnregistrerSous> FEnregistrerSous;
};

class TAuxCreerBaseServeur : public TAuxEnregistrementFichier, public virtual ICreerBase {
 public:
  TS_CLASSE(TAuxCreerBaseServeur, TAuxEnregistrementFichier)
  TS_INTERFACES(ICreerBase)
  TAuxCreerBaseServeur(IPtr<IIHMGestionFichier> AIHM, IPtr<IInformationApplication> AInformation,
                       IPtr<IGestionUtilisateurConnecte> AUtilisateur,
                       IPtr<ICreerCopieDeSauvegardeNetBase> ASauvegarde);
  bool CreerBase(TNetBase* ABase, IParametrageCreationBase* AParametrage,
                 IProgression* AProgression, const UString& ANomFichierOuRepertoire) override;

 private:
  IPtr<ICreerCopieDeSauvegardeNetBase> FSauvegarde;
};

// Installs the server's auxiliaries into each manager: the version reader of
// the backups is that of the list's default instanciator; the connected user
// and the events journal are those of the service locator when the
// instanciator is given none.
class TInstanciateurGestionNetBaseAfficheeServeur : public TInstanciateurGestionNetBaseAffichee {
 public:
  TS_CLASSE(TInstanciateurGestionNetBaseAfficheeServeur, TInstanciateurGestionNetBaseAffichee)
  TInstanciateurGestionNetBaseAfficheeServeur(
      IPtr<IIHMGestionFichier> AIHM, uint8_t AOptions, IPtr<IListeNetBasesEtendue> AListeNetBases,
      IPtr<IInformationApplication> AInformationApplication,
      IPtr<IGestionUtilisateurConnecte> AUtilisateur = nullptr,
      IPtr<IJournauxEvenements> AJournaux = nullptr);

 protected:
  void InstallerAuxiliaires(IIHMGestionFichier* AIHM, IListeNetBasesEtendue* AListe,
                            TGestionnaireNetBaseAffichee& AGestionnaire) override;

 private:
  IPtr<IGestionUtilisateurConnecte> FUtilisateur;
  IPtr<IJournauxEvenements> FJournaux;
};

}  // namespace tessaron
