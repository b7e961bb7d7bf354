// TNetBase: the stored form of one in-memory base. It owns the base-file
// container, the stored data of every table (one TNetXi per table), the
// versions and the states of the base, and it runs every read, conversion,
// creation, write, close and flush of the base. Whatever is particular to a
// kind of base reaches it through its personalisation (IPersonnalisationNetBase,
// given by the base's instanciator) and through its virtual operations. The
// interfaces it offers and uses are declared apart, in InfosNetBase.h and
// InterfacesNetBase.h.
//
// The read path works on an in-memory copy of the base file while the file
// itself stays open and locked in the mode it was opened with; a failed read
// leaves the base closed. A full write goes through the container, which
// replaces the file through a temporary file while keeping it locked.
//
// One thread at a time (the thread that holds the base).
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "database/FichierNetBase.h"
#include "database/FichiersBase.h"
#include "database/InfosNetBase.h"
#include "database/InterfacesNetBase.h"
#include "database/ListeNetFormatterClass.h"
#include "database/NetSessionDeTravail.h"
#include "database/PersistanceXi.h"
#include "database/Type_ModeOuvertureFichier.h"
#include "database/Type_PublishSubscribeStd.h"
#include "foundation/serialisation/Resultat.h"
#include "foundation/serialisation/TypeVersion.h"
#include "foundation/services/InvocateurMultiple.h"

namespace tessaron {

class TLectureEcritureCommandesModifications;

class TBaseXi;
class TNetBase;
class TNetXi;
class TCustomNetDonnee;
class TDictionnaireConvertisseurs;
class TListeProxiesServicesInvocables;
class TXiClientServeur_;
struct IProgression;

// --- Events.

enum TypeEvenementNetBase : uint8_t {
  evt_NomBaseChange,
  evt_ChargementBaseChange,
  evt_AvantLectureDonnees,
  evt_FinLectureDonnees,
  evt_FinLectureBase,
  evt_FinLectureParametresUtilisateurs,
  evt_DebutEnregistrerSous,
  evt_FinEnregistrerSous,
  evt_DebutEnregistrer,
  evt_FinEnregistrer,
  evt_AvantEcritureBase,
  evt_AvantFermetureBase,
  evt_DestructionBase,
  evt_ReussiteEcritureBase,
  evt_EchecEcritureBase
};
TS_DECRIRE_ENUM(TypeEvenementNetBase, evt_NomBaseChange, evt_ChargementBaseChange,
                evt_AvantLectureDonnees, evt_FinLectureDonnees, evt_FinLectureBase,
                evt_FinLectureParametresUtilisateurs, evt_DebutEnregistrerSous,
                evt_FinEnregistrerSous, evt_DebutEnregistrer, evt_FinEnregistrer,
                evt_AvantEcritureBase, evt_AvantFermetureBase, evt_DestructionBase,
                evt_ReussiteEcritureBase, evt_EchecEcritureBase)

// Announced on the base's own multicast manager.
using TEvenementNetBase = TPtrMethode<TNetBase*, TypeEvenementNetBase>;
// Announced on the notification manager of the in-memory base.
using TNotifOpenCloseBaseXi = TPtrMethode<TBaseXi*, TypeOperationOuverture>;

// The user whose parameter files are read or written: kind, number and
// version name the files (CheminsAnnexesBase).
struct TypeIdentificationUtilisateur {
  uint8_t Genre = 0;
  uint32_t Numero = 0;
  uint8_t Version = 0;
};

// The defaults of a personalisation: GOF_LectureEcriture alone, a plain
// serialisation context, container and work session, no patches,
// publication of the base of number 0 only.
class TPersonnalisationNetBase : public TObjetInterfacable,
                                 public virtual IPersonnalisationNetBase {
 public:
  TS_CLASSE(TPersonnalisationNetBase, TObjetInterfacable)
  TS_INTERFACES(IPersonnalisationNetBase)
  explicit TPersonnalisationNetBase(IPtr<IListeNetFormatterClass> AListe = nullptr)
      : TObjetInterfacable(true), FListe(std::move(AListe)) {}

  void CreerContexteSerialisation(TNetBase* ABase,
                                  IPtr<IContexteSerialisation>& AContexte) override;
  // The base-file container over plain binary formatters.
  void CreerFichierNetBase(TNetBase* ABase, IPtr<IFichierNetBase>& AFichier) override;
  void GetModesOuvertureParDefaut(TNetBase* ABase, TypeModesOuverture& AModes) override;
  void CreerSessionDeTravail(TGestionnaireInvocateursMultiples* AGestionnaire, TNetBase* ABase,
                             IPtr<ISessionDeTravail>& ASession, IControleBase* AControle) override;
  void GetListePatcheurs(TNetBase*, IPtr<IListePatcheursNetBase>& AListe) override {
    AListe = nullptr;
  }
  void GetControleApresPatchs(TNetBase*, IPtr<IControleApresPatchs>& AControle) override {
    AControle = nullptr;
  }
  void ApresVider(TNetBase*) override {}
  void ApresInstancierNetDonnees(TNetBase*) override {}
  void PublierBase(TNetBase* ABase) override;
  void DepublierBase(TNetBase* ABase) override;
  void AvantFermeture(TNetBase*) override {}
  void GetListeNetFormatterClass(IPtr<IListeNetFormatterClass>& AListe) override {
    AListe = FListe;
  }
  IPtr<IInterface> CreerVerifiable(TBaseXi*) override { return nullptr; }
  bool NouvelIdentifiantSurEnregistrerSous() override { return true; }

  // The base published by the defaults (none when nothing is published).
  static TNetBase* BasePubliee();

 private:
  IPtr<IListeNetFormatterClass> FListe;
};

// --- Read providers: what the container reads from during a read.

class TFournisseurFluxLecture : public TObjetInterfacable, public virtual IFournisseurFluxLecture {
 public:
  TS_CLASSE(TFournisseurFluxLecture, TObjetInterfacable)
  TS_INTERFACES(IFournisseurFluxLecture)
  TFournisseurFluxLecture() : TObjetInterfacable(true) {}
  ~TFournisseurFluxLecture() override;
  void InstallerFlux(IFichierNetBase* AFichier) override;
  void RestaurerFlux(IFichierNetBase* AFichier) override;

 protected:
  virtual void RemplirFlux(TMemoryStream* AFlux, IFichierNetBase* AFichier) = 0;

 private:
  IPtr<TFichierReseau> FFichierConteneur;
  IPtr<TFichierReseau> FFichierMemoire;
  bool FInstalle = false;
};

// A copy of the whole content of the container's open (locked) file.
class TFournisseurFluxLectureFichiersVerrouilles : public TFournisseurFluxLecture {
 public:
  TS_CLASSE(TFournisseurFluxLectureFichiersVerrouilles, TFournisseurFluxLecture)
 protected:
  void RemplirFlux(TMemoryStream* AFlux, IFichierNetBase* AFichier) override;
};

// One length-prefixed block read from a binary formatter.
class TFournisseurFluxLectureFluxAgglomere : public TFournisseurFluxLecture {
 public:
  TS_CLASSE(TFournisseurFluxLectureFluxAgglomere, TFournisseurFluxLecture)
  explicit TFournisseurFluxLectureFluxAgglomere(IBinaryFormatter* AFormatter)
      : FFormatter(AFormatter) {}

 protected:
  void RemplirFlux(TMemoryStream* AFlux, IFichierNetBase* AFichier) override;

 private:
  IBinaryFormatter* FFormatter;
};

// --- The stored base.

class TNetBase : public TObjetInterfacable,
                 public TNetBaseFichiers,
                 public virtual INetBaseFichier,
                 public virtual IBaseDeDonnees,
                 public virtual IControleBase {
 public:
  TS_CLASSE(TNetBase, TObjetInterfacable)
  TS_INTERFACES(IInfosNetBase, INetBaseFichier, IBaseDeDonnees, IControleBase)
  // Freed on last release. AEtatsInitiaux: the initial state set (state 9
  // makes a working copy, which does not keep the personalisation).
  TNetBase(uint32_t ANumeroBase, TBaseXi* ABaseXi, uint32_t AEtatsInitiaux,
           IPtr<IPersonnalisationNetBase> APersonnalisation,
           TGestionnaireInvocateursMultiples* AGestionnaireNotif);
  void AfterConstruction() override;

  // --- Virtual operations.
  virtual bool EstChargee();
  virtual void SetBaseXi(TBaseXi* ABaseXi);
  virtual void AvantLectureBase(IPtr<IErreur>& AErreur);
  virtual void ApresLectureBase(IProgression* AProgression, IPtr<IErreur>& AErreur);
  virtual void ApresChargement() {}
  virtual void ApresEnregistrerSous(const UString& /*ANomFichier*/,
                                    IProgression* /*AProgression*/) {}
  virtual void InstancierNetDonnees() { InstancierParametres(); }
  virtual void InstancierParametres() {}
  virtual void CopierParametres(TNetBase* AAutre);
  virtual void SurEvenement(TypeEvenementNetBase AEvenement, IPtr<IErreur>& AErreur);
  // 1 accepted, -1 refused (AErreur says why), 0 not decided.
  virtual int32_t VerifierVersion(IListeNetFormatterClass* AListe, int32_t ACodeLecture,
                                  IPtr<IErreur>& AErreur, TypeProduitCorvalis AProduit,
                                  const TypeVersion& AVersion);
  virtual void OuvrirFichier(const TypeModesOuverture& AModes,
                             IGestionResultatVerrouillageFichier* AGestion,
                             IRecuperationBackup* ARecuperation);
  virtual void GetListeFichiersSupplementaires(std::vector<UString>& AListe) { AListe.clear(); }
  virtual bool GererParametresUtilisateurs(bool /*ALecture*/) { return false; }
  virtual bool AvecParametresUtilisateursParDefaut() { return true; }
  virtual void TerminerLecture(IInitialiseurNetBase* AInitialiseur, bool ACompleter,
                               IPtr<IErreur>& AErreur);
  virtual void CreerBase(const UString& ANomFichier, const TypeModesOuverture& AModes,
                         IPtr<IErreur>& AErreur, const TypeIdentificationUtilisateur& AUtilisateur,
                         IProgression* AProgression);
  virtual bool PreparerLecture(int32_t) { return true; }
  virtual bool ConvertirDepuisVersion(const TypeVersion&, int32_t, IProgression*) { return true; }
  virtual void FermerEtSauverParametres(bool ASauver,
                                        const TypeIdentificationUtilisateur& AUtilisateur,
                                        IProgression* AProgression);
  // The container deletes the base file; when it did (or there was none),
  // the supplementary files are deleted too, failures ignored.
  virtual bool SupprimerFichiersAnnexes();
  virtual void ApresEchec() {}
  virtual void GetVersionProgramme(TypeVersion& AVersion);
  // The stored form of the table of ATableClasse, stored since the version
  // of AVersion; none (with a persistence that only gives Idents) when this
  // base's version is older or AClasse is none.
  using TConstructeurNetXi = TNetXi* (*)(TNetBase* ABase, int32_t ALongueurVersion,
                                         const uint8_t* AVersion, IPtr<ISessionDeTravail> ASession,
                                         const UString& ANom, TXiClientServeur_* ATable,
                                         TBaseXi* ABaseXi);
  virtual TNetXi* CreerNetXi(TConstructeurNetXi AClasse, const TClasse& ATableClasse,
                             int32_t ALongueurVersion, const uint8_t* AVersion,
                             const UString& ANom);
  virtual void Vider();
  virtual void Lire(IFournisseurFluxLecture* AFournisseur, IProgression* AProgression,
                    IPtr<IErreur>& AErreur);
  virtual void EcrireBase(IBinaryFormatter* AFormatter, IProgression* AProgression,
                          IPtr<IErreur>& AErreur);
  virtual void Fermer();
  virtual void LireParametresUtilisateurs(IBinaryFormatter* /*AFormatter*/,
                                          IProgression* /*AProgression*/) {}
  virtual void SauverCourants(int32_t ANumero);
  virtual void RestaurerCourants(int32_t ANumero);
  virtual UString GetNomFichierParametresUtilisateurs(
      const TypeIdentificationUtilisateur& AUtilisateur);
  virtual UString GetNomFichierImp(const TypeIdentificationUtilisateur& AUtilisateur);
  virtual void InitialiserParametresUtilisateurs(IPtr<IErreur>& AErreur) { AErreur = nullptr; }
  virtual void EcrireParametresUtilisateurs(IBinaryFormatter* /*AFormatter*/,
                                            IPtr<IErreur>& AErreur) {
    AErreur = nullptr;
  }
  virtual void ApresLectureParametresUtilisateurs(IPtr<IErreur>& AErreur) { AErreur = nullptr; }
  // False when the container refuses the name (it keeps the old one).
  virtual bool SetChemin(const UString& ANomFichier, bool AMemoireSeulement);

  // --- IBaseDeDonnees.
  bool AvecNumero() override { return FNumeroBase != 0; }
  bool AvecTransaction() override { return false; }
  bool DemanderFlush() override;
  void Flush() override;

  // --- IControleBase.
  bool GetSuiviModifications() override { return FSuiviModifications; }
  void SetSuiviModifications(bool AValeur) override { FSuiviModifications = AValeur; }
  bool GetDiffusionModifications() override { return FSqueletteActif; }
  void SetSqueletteActif(bool AValeur) override;

  // --- IInfosNetBase.
  uint8_t GetProduitSecondaire() override { return FProduitSecondaire; }
  TypeVersion GetVersionFichier() override { return FVersionFichier; }
  TypeVersion GetVersion() override { return FVersion; }
  TypeVersion GetVersionProgramme() override;
  uint32_t GetEtats() override { return FEtats; }
  uint32_t GetNumeroBase() override { return FNumeroBase; }
  bool EstLectureFluxPartielle() override;
  bool GetDrapeauLibre() override { return (FDrapeaux & 1) != 0; }
  bool GetNouvelleBaseCommeExemple() override { return (FDrapeaux & 2) != 0; }
  void SetDrapeauLibre(bool AValeur) override;
  void SetNouvelleBaseCommeExemple(bool AValeur) override;

  // --- INetBaseFichier.
  void AjouterEtat(int32_t AEtat) override;
  bool AEtat(int32_t AEtat) override {
    return AEtat >= 0 && AEtat < 32 && (FEtats >> AEtat & 1) != 0;
  }
  void SetProduit(TypeProduitCorvalis AProduit) override { FProduit = AProduit; }
  IPtr<IContexteSerialisation> GetContexteSerialisation() override { return FContexte; }
  // The command reader and writer; null without a formatter registry.
  TLectureEcritureCommandesModifications* GetLectureEcritureCommandes() const {
    return FLectureEcritureCommandes.get();
  }
  IPtr<IListeNetFormatterClass> GetListeNetFormatterClass() override { return FListeFormatters; }
  TypeModeOuvertureFichier GetModeOuverture() override { return FModeOuverture; }
  void SetFormateurLecture(TNetFormatter* AFormatter) override { FFormateurLecture = AFormatter; }

  // --- States, versions, identity.
  void RetirerEtat(int32_t AEtat);
  // With AFichier the file and written versions follow; a change of the
  // first three numbers rebuilds the stored data.
  void SetVersion(const TypeVersion& AVersion, bool AFichier);
  TypeVersion GetVersionEcrite() const { return FVersionEcrite; }
  TypeProduitCorvalis GetProduit() const { return FProduit; }
  // The product of the running program: by default that of the layout it writes.
  virtual TypeProduitCorvalis GetProduitProgramme();
  UString GetIdentifiantBase();
  // The rank of the base in the list of open bases (0: the main base, which
  // the clients see); the list sets it.
  int32_t GetRangBase() const { return FRangBase; }
  void SetRangBase(int32_t ARang) { FRangBase = ARang; }
  void SetIdentifiantBase(const UString& AIdentifiant) { FIdentifiantBase = AIdentifiant; }
  void NouvelIdentifiantBase();

  // --- Stored data.
  TCustomNetDonnee* GetNetDonneeParNom(const UString& ANom);
  TNetXi* GetNetTableParNom(const UString& ANom);
  TNetXi* GetNetTableParNum(int32_t AIndice) const;
  int32_t GetNombreNetTables() const { return static_cast<int32_t>(FNetTables.size()); }
  int32_t GetNombreNetDonnees() const { return static_cast<int32_t>(FNetDonnees.size()); }
  // Registers the datum (owned) under its name; a stored table also joins
  // the stored tables. The container writes the data in this order.
  void AjouterNetDonnee(TCustomNetDonnee* ADonnee);

  // --- Collaborators.
  void SetControleursPostLecture(std::vector<IPtr<IControleurPostLecture>> AControleurs);
  void SetControleursPreEcriture(std::vector<IPtr<IControleurPreEcriture>> AControleurs);
  // Replaces the own proxy list (owned) and installs the proxies again.
  void SetListeProxies(TListeProxiesServicesInvocables* AListe);
  void SetSecondeListeProxies(TListeProxiesServicesInvocables* AListe);
  TListeProxiesServicesInvocables* GetListeProxies() const { return FListeProxies.get(); }
  void SetGestionResultatVerrouillage(IPtr<IGestionResultatVerrouillageFichier> AGestion) {
    FGestionVerrouillage = std::move(AGestion);
  }
  void SetCompactage(IPtr<ICompactageNetBase> ACompactage) { FCompactage = std::move(ACompactage); }
  void SetGestionSquelette(IPtr<IGestionSqueletteNetBase> AGestion) {
    FGestionSquelette = std::move(AGestion);
  }
  IPtr<IGestionSqueletteNetBase> GetGestionSquelette() const { return FGestionSquelette; }
  void SetDebug(IPtr<IDebugNetBase> ADebug) { FDebug = std::move(ADebug); }
  const IPtr<IDebugNetBase>& GetDebug() const { return FDebug; }
  void SetTranslateurNom(IPtr<INetTranslateurNomNetDonnee> ATranslateur) {
    FTranslateur = std::move(ATranslateur);
  }
  void SetShiftAutorise(bool AValeur) { FShiftAutorise = AValeur; }
  IPtr<IInterface> GetVerifiable() const { return FVerifiable; }

  // --- Reading and writing.
  // Version and layout of a file; raises EExceptionNet unless accepted.
  void VerifierFichier(const UString& ANomFichier, TNetFormatterClass& AClasse,
                       TypeProduitCorvalis& AProduit, TypeVersion& AVersion);
  // Reads the base from its file. On failure the base is closed and
  // EExceptionAbandonLecture (or the open's failure) is raised.
  void LireBaseDepuisFichiers(const UString& ANomFichier, const TypeModesOuverture& AModes,
                              IPtr<IErreur>& AErreur, IRecuperationBackup* ARecuperation,
                              IGestionResultatVerrouillageFichier* AGestion,
                              const TypeIdentificationUtilisateur& AUtilisateur,
                              IProgression* AProgression);
  void LireBaseDepuisStream(IBinaryFormatter* AFormatter, IBinaryFormatter* AFormatterParametres,
                            IPtr<IErreur>& AErreur, IProgression* AProgression);
  // 1 when the file can be read by this base, else 0.
  int32_t EstLisible(const UString& ANomFichier);
  void CreerNouvelleBase(const UString& ANomFichier, const TypeModesOuverture& AModes,
                         IPtr<IErreur>& AErreur, const TypeIdentificationUtilisateur& AUtilisateur,
                         IProgression* AProgression, IInitialiseurNetBase* AInitialiseur);
  // AModeParametres: 2 always writes the users' parameters, 1 when the base
  // manages them, 0 never.
  void EnregistrerBase(const TypeIdentificationUtilisateur& AUtilisateur, IPtr<IErreur>& AErreur,
                       int32_t AModeParametres, IProgression* AProgression);
  // EcrireBase with the events of success and failure; raises on failure.
  void Ecrire(IBinaryFormatter* AFormatter, IProgression* AProgression, IPtr<IErreur>& AErreur);
  void EcrireDansFlux(TStream* AFlux, IProgression* AProgression, IPtr<IErreur>& AErreur);
  void EcrireVersFormateurAvecTaille(IBinaryFormatter* AFormatter, bool AVerifier);

  // --- Closing.
  void FermerBase();
  // A working copy of this base (state 9): same number, base, identifier.
  IPtr<TNetBase> Cloner();
  // A new base of this class (Cloner); descendants give their own.
  virtual IPtr<TNetBase> NouvelleInstance(uint32_t ANumeroBase, TBaseXi* ABaseXi,
                                          uint32_t AEtatsInitiaux,
                                          IPtr<IPersonnalisationNetBase> APersonnalisation,
                                          TGestionnaireInvocateursMultiples* AGestionnaireNotif);

  // --- Queries.
  bool EstModifiee();
  bool FichierAccessible();
  UString GetNomFichier();
  UString GetNomAffichage();
  const UString& GetChemin() const { return FChemin; }
  int64_t GetTailleBase();
  bool VerifierFichierOuvert(bool AReouvrir);
  TBaseXi* GetBaseXi() const { return FBaseXi; }
  IFichierNetBase* GetFichierNetBase() const { return FFichierNetBase.get(); }
  IPtr<IPersonnalisationNetBase> GetPersonnalisation() const { return FPersonnalisation; }
  IPtr<ISessionDeTravail> GetSessionDeTravail() const { return FSession; }
  TGestionnaireInvocateursMultiples* GetGestionnaireInvocateurs() const {
    return FGestionnaire.get();
  }
  TGestionnaireInvocateursMultiples* GetGestionnaireNotifications() const {
    return FGestionnaireNotif;
  }
  TDictionnaireConvertisseurs* GetConvertisseurs() const { return FConvertisseurs.get(); }
  TNetBase* GetBaseSource() const { return FBaseSource.get(); }
  TNetFormatter* GetFormateurLecture() const { return FFormateurLecture; }

  // Users' parameter files: reading and saving them belong to the
  // companion-file operations (empty bodies until those are joined).
  void LireFichierParametresUtilisateurs(const TypeIdentificationUtilisateur& AUtilisateur,
                                         IProgression* AProgression);
  void LireParametresUtilisateursDepuis(IBinaryFormatter* AFormatter, IProgression* AProgression,
                                        IPtr<IErreur>& AErreur,
                                        const IPtr<IErreur>& AErreurPrecedente);
  void SauverParametresUtilisateurs(const TypeIdentificationUtilisateur& AUtilisateur,
                                    IProgression* AProgression);

 protected:
  void Annoncer(TypeEvenementNetBase AEvenement);
  void NotifierBaseXi(TypeOperationOuverture AOperation);
  void InstallerProxies();
  // The verifiable of the personalisation replaces the base's.
  void RemplacerVerifiable();
  // Registration of a verifiable with the registry of verifiables, and its
  // end-of-read check; nothing until verification is wired in.
  virtual void InscrireVerifiable(IInterface* AVerifiable, bool AInscrire);
  virtual void VerifierFinLecture(IInterface* AVerifiable, IPtr<IErreur>& AErreur);
  // Saves the users' parameters (always, or when the base manages them);
  // a failure is journalled, never raised.
  void SauverParametresUtilisateursJournalise(const TypeIdentificationUtilisateur& AUtilisateur,
                                              IProgression* AProgression, bool AToujours);
  void ControlerApresLecture(IPtr<IErreur>& AErreur);
  void ControlerAvantEcriture();
  // EInvalidOperation for a base created without personalisation.
  void VerifierConteneur();
  void ViderNetDonnees();
  void PreparerProgression(IProgression* AProgression);
  void ExecuterPatchs(IPtr<IErreur>& AErreur);
  void EnvoyerAuDebug(const IPtr<IErreur>& AErreur);
  // The Shift key held down on the thread that opens the base; never here.
  virtual bool ToucheShiftEnfoncee() { return false; }
  ~TNetBase() override;
  void BeforeDestruction() override;

  uint32_t FNumeroBase;

 private:
  // Bidon persistences of the tables without stored form (owned).
  std::vector<IPtr<IPersistanceXi>> FPersistancesBidon;
  TBaseXi* FBaseXiCreation;
  IPtr<IPersonnalisationNetBase> FPersonnalisationCreation;
  void LibererPersistancesBidon();
  void LireBaseDepuisFichiersUneFois(const UString& ANomFichier, const TypeModesOuverture& AModes,
                                     IPtr<IErreur>& AErreur, IRecuperationBackup* ARecuperation,
                                     IGestionResultatVerrouillageFichier* AGestion,
                                     const TypeIdentificationUtilisateur& AUtilisateur,
                                     IProgression* AProgression, bool ACompactageAutorise);

  TGestionnaireInvocateursMultiples* FGestionnaireNotif;
  std::unique_ptr<TGestionnaireInvocateursMultiples> FGestionnaire;
  bool FFlushDemande = false;
  IPtr<IInterface> FVerifiable;
  IPtr<ISessionDeTravail> FSession;
  IPtr<IFichierNetBase> FFichierNetBase;
  bool FSuiviModifications = false;
  bool FSqueletteActif = false;
  IPtr<IGestionResultatVerrouillageFichier> FGestionVerrouillage;
  IPtr<ICompactageNetBase> FCompactage;
  IPtr<IGestionSqueletteNetBase> FGestionSquelette;
  IPtr<IContexteSerialisation> FContexte;
  // Created when the personalisation gives a formatter registry.
  std::unique_ptr<TLectureEcritureCommandesModifications> FLectureEcritureCommandes;
  IPtr<IDebugNetBase> FDebug;
  uint32_t FEtats;
  UString FIdentifiantBase;
  // Where the file's read of the last Lire stopped when it failed there
  // (the container's place, offset and cause); empty otherwise.
  UString FSituationEchecLecture;
  uint8_t FDrapeaux = 0;
  IPtr<INetTranslateurNomNetDonnee> FTranslateur;
  std::unique_ptr<TDictionnaireConvertisseurs> FConvertisseurs;
  IPtr<TNetBase> FBaseSource;
  std::vector<IPtr<IControleurPostLecture>> FControleursPostLecture;
  std::vector<IPtr<IControleurPreEcriture>> FControleursPreEcriture;
  TBaseXi* FBaseXi = nullptr;
  IPtr<IPersonnalisationNetBase> FPersonnalisation;
  IPtr<IListeNetFormatterClass> FListeFormatters;
  TypeModeOuvertureFichier FModeOuverture = GOF_Aucun;
  bool FShiftAutorise = false;
  std::unique_ptr<TListeProxiesServicesInvocables> FListeProxies;
  std::unique_ptr<TListeProxiesServicesInvocables> FSecondeListeProxies;
  int32_t FProfondeurTransaction = 0;
  int32_t FRangBase = 0;
  TypeVersion FVersion;
  TypeVersion FVersionFichier;
  TypeVersion FVersionEcrite;
  TypeProduitCorvalis FProduit = PCV_NONASSIGNE;
  uint8_t FProduitSecondaire = 0;
  UString FChemin;
  UString FNomAffichage;
  // Owned: freed with Detruire when the registry is emptied.
  std::map<UString, TCustomNetDonnee*> FNetDonnees;
  std::vector<TNetXi*> FNetTables;
  TNetFormatter* FFormateurLecture = nullptr;

 protected:
  friend class TNetBaseTrans;
  void SetProfondeurTransaction(int32_t AProfondeur) {
    FProfondeurTransaction = AProfondeur < 0 ? 0 : AProfondeur;
    InstallerProxies();
  }
  int32_t GetProfondeurTransaction() const { return FProfondeurTransaction; }

  // Companion files, save-as and users' parameters.
 public:
  // Copies the base file alone to ADestination (from disk unless the base
  // holds it exclusively); the failure in AErreur.
  void CopierFichierBase(const UString& ADestination, IPtr<IErreur>& AErreur);
  // The base file and, with AAvecFichiersUtilisateurs, its users' files.
  void CopierBaseEtFichiers(const UString& ADestination, IPtr<IErreur>& AErreur,
                            bool AAvecFichiersUtilisateurs);
  // The base (from its open file) and its users' files into the compressor.
  bool AjouterAuZip(TCompresseurZip* ACompresseur, bool AAvecFichiersUtilisateurs);
  // Writes the current content into ADestination while the base keeps its
  // own file; its users' files follow with AAvecFichiersUtilisateurs. A file
  // already there is replaced once the copy is written, and with
  // ASupprimerMemeNom the companions of that former base then go. Every
  // failure ends in AErreur and leaves no unwritten copy nor a damaged former file.
  void EcrireCopie(const UString& ADestination, IPtr<IErreur>& AErreur, bool ASupprimerMemeNom,
                   bool AAvecFichiersUtilisateurs);
  void EcrireCopie(const UString& ADestination, bool ASupprimerMemeNom, IPtr<IErreur>& AErreur) {
    EcrireCopie(ADestination, AErreur, ASupprimerMemeNom, false);
  }
  // The base goes on living in ADestination (AModes empty: the defaults of
  // the personalisation), its users' files following it. A file already there
  // and its companions are replaced only once the base is written. A failed
  // open leaves the base untouched (the exception goes on); a failed write
  // (EExceptionEcritureFichier, or a refused pre-write control) leaves the
  // base on its old file and ADestination as it was, and goes on to the
  // caller. AErreur: the failure of the users' files' copy.
  void EnregistrerSous(const UString& ADestination, const TypeModesOuverture& AModes,
                       IPtr<IErreur>& AErreur, IGestionResultatVerrouillageFichier* AGestion,
                       bool AAvecFichiersUtilisateurs,
                       const TypeIdentificationUtilisateur& AUtilisateur,
                       IProgression* AProgression);
  // Writes the users' parameters (EcrireParametresUtilisateurs) into
  // ANomFichier through a temporary file; nothing on an unready disk. A
  // failure is journalled and raised; the file keeps its former content.
  void EcrireFichierParametresUtilisateurs(const UString& ANomFichier, IProgression* AProgression);

 private:
  // The container may copy its file by name unless the base holds it exclusively.
  bool CopieParFichierAutorisee();
};

}  // namespace tessaron
