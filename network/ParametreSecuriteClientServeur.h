// The security settings of the client/server protocol: a level from 1 to 4,
// the address rules, the rule mode, the peer filtering and the two modes (no
// blacklisting, blacklisting by machine). They are kept in the application
// settings, turned into the parameters of the blacklisting and of the
// presence limiter, and a main-loop timer writes the day's connection log.
//
// A settings text is parsed and checked whole before anything changes: a
// text that is refused raises and leaves the stored text, the rules, the
// level and the modes as they were.
//
// Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "foundation/noyau/Chaine.h"
#include "foundation/noyau/ChainesRessources.h"
#include "foundation/noyau/Exceptions.h"
#include "foundation/noyau/TypesNumeriques.h"
#include "foundation/objets/ObjetInterfacable.h"
#include "foundation/systeme/I_FournisseurLogStatistiques.h"
#include "network/BlackListageClientServeur.h"
#include "network/I_AdminParametreSecuriteClientServeur.h"
#include "protocol/ModuleServeurDonnees.h"
#include "service/application/PersistanceParametresApplicatif.h"

namespace tessaron {

class TClassLimitationDemandeDePresence;

TS_DECLARER_EXCEPTION(EParametreSecuriteClientServeur, Exception);
TS_RESOURCESTRING(
    RS_ParametresSecuriteVersionInconnue,
    u"Paramètres de sécurité refusés : version '%s' inconnue (attendue : 'version 1.0')");
TS_RESOURCESTRING(RS_ParametresSecuriteAdresseInvalide,
                  u"Paramètres de sécurité refusés : '%s' n'est pas une adresse IPv4");

inline constexpr char16_t KVersionParametresSecurite[] = u"version 1.0";

// One "IP:" item of a settings text.
struct TypeRegleParametreSecurite {
  UString Adresse1;
  UString Adresse2;
  TypeParametreSecuriteClientServeur Genre1 = ParametreSecuriteClientServeur_Erreur;
  TypeParametreSecuriteClientServeur Genre2 = ParametreSecuriteClientServeur_Erreur;
};

// A settings text once read: each value present, in the text's order.
struct TypeTexteParametresSecurite {
  std::vector<TypeRegleParametreSecurite> Regles;
  bool NiveauPresent = false;
  int32_t NiveauSecurite = 0;
  bool GererParInterdictionPresent = false;
  bool GererParInterdiction = false;
  bool FiltrageDesApplicationsPresent = false;
  bool FiltrageDesApplications = false;
};

// The kind named ANom (its enumeration name); ParametreSecuriteClientServeur_Erreur
// otherwise.
TypeParametreSecuriteClientServeur GenreParametreSecuriteDepuisNom(UStringView ANom);
UString NomGenreParametreSecurite(TypeParametreSecuriteClientServeur AGenre);

// Reads a whole settings text. Raises EParametreSecuriteClientServeur for a
// first item other than "version 1.0" or an address that is neither empty nor
// a dotted IPv4 address, and EConvertError for a level or Boolean value that
// is not a 32-bit integer. Reading stops at the first empty item; unknown
// items are skipped.
TypeTexteParametresSecurite LireTexteParametresSecurite(const UString& ATexte);

class TParametreSecuriteClientServeur : public TParametresSecuriteServeurDonnees,
                                        public virtual IAdminParametresSecuriteClientServeur,
                                        public virtual IFournisseurLogStatistiques {
 public:
  TS_CLASSE(TParametreSecuriteClientServeur, TParametresSecuriteServeurDonnees)
  TS_INTERFACES(IAdminParametresSecuriteClientServeur, IFournisseurLogStatistiques)
  // The local wall-clock date and time (the log's day, the header's time).
  using THorlogeParametres = std::function<TDateTime()>;

  // AParametres: the settings store, kept for the object's life (nil: nothing
  // is read nor saved). AMalusConnexionReduit: "Connexion" costs 1 point.
  // Reads the stored settings (Charger).
  TParametreSecuriteClientServeur(IPtr<IPersistanceParametresApplicatif> AParametres,
                                  bool AMalusConnexionReduit);
  ~TParametreSecuriteClientServeur() override;

  // Keeps both (not owned; either may be nil) and applies the level to them.
  void Attacher(TClassBlackListageClientServeur* ABlackListage,
                TClassLimitationDemandeDePresence* ALimitation);
  // Charger, then Initialiser with the text held.
  void ChargerEtInitialiser() override;
  void Charger();
  void Sauver();
  void AppliquerNiveauBlacklistage();
  void AppliquerNiveauPresence();
  // The log timer: running at levels 2 to 4, every 10 minutes at level 4,
  // every 30 otherwise.
  void ArmerTimer() override;
  // The timer's tick: appends the state of the day to the day's log, which is
  // created with its header (folders 0700). Raises on a folder or file error;
  // the timer journals it and keeps running.
  void EcrireLogConnexions();
  // The day's log, and the day before's.
  UString GetFichierLog(TDateTime ADate);
  UString GetFichierLogVeille();

  // --- IAdminParametresSecuriteClientServeur
  UString GetParametres() override { return FTousParametres; }
  UString GetInfosSurveillance() override;
  // Replaces the settings with ATexte (nothing for an empty text). The text
  // is read whole first (LireTexteParametresSecurite's errors): a refused
  // text changes nothing. Then it is stored and saved, the rules replaced
  // and the level applied.
  void Initialiser(const UString& ATexte) override;
  bool GetModePasDeBlacklistage() override { return FModePasDeBlacklistage; }
  // Each mode setter stores the mode, empties the blacklist and applies the
  // level when a blacklisting is attached, then saves.
  void SetModePasDeBlacklistage(bool AValeur) override;
  bool GetModeBlacklistageMachine() override { return FModeMachine; }
  void SetModeBlacklistageMachine(bool AValeur) override;
  int32_t GetNiveauSecurite() override { return FNiveauSecurite; }
  // Stores the level only: applied and saved by the next Initialiser or mode change.
  void SetNiveauSecurite(int32_t AValeur) override { FNiveauSecurite = AValeur; }

  // --- IFournisseurLogStatistiques
  UString GetCheminLogHier() override { return GetFichierLogVeille(); }
  UString GetSousRepertoire() override { return u"ConnexionsTCP"; }
  UString GetNomLog() { return u"ConnexionsTCP"; }

  void SetNomsRepertoiresLog(const UString& AJournal, const UString& ALog) override {
    FNomRepertoireJournal = AJournal;
    FNomRepertoireLog = ALog;
  }
  TGUID GuidAdministration() const override { return IAdminParametresSecuriteClientServeur::IID; }
  const UString& NomRepertoireJournal() const { return FNomRepertoireJournal; }
  const UString& NomRepertoireLog() const { return FNomRepertoireLog; }
  // The data folder of the log; the application's when empty (the default).
  void SetRepertoireDonnees(const UString& ARepertoire) { FRepertoireDonnees = ARepertoire; }
  void SetHorloge(THorlogeParametres AHorloge) { FHorloge = std::move(AHorloge); }

  bool GetGererParInterdiction() const { return FGererParInterdiction; }
  bool GetFiltrageDesApplications() const { return FFiltrageDesApplications; }
  bool TimerActif() const { return FTimerActif; }
  uint32_t IntervalleTimer() const { return FIntervalleTimer; }
  TClassBlackListageClientServeur* BlackListage() const { return FBlackListage; }
  TClassLimitationDemandeDePresence* LimitationPresence() const { return FLimitation; }

 private:
  UString TexteValeurs() const;
  TDateTime Maintenant() const;
  UString RepertoireDonnees() const;
  UString RepertoireLog();
  void LibererTimer();
  void TopTimer();

  IPtr<IPersistanceParametresApplicatif> FParametres;
  TClassBlackListageClientServeur* FBlackListage = nullptr;
  TClassLimitationDemandeDePresence* FLimitation = nullptr;
  UString FTousParametres;
  UString FNomRepertoireJournal;
  UString FNomRepertoireLog;
  bool FMalusConnexionReduit;
  bool FModePasDeBlacklistage = false;
  bool FModeMachine = false;
  bool FTimerActif = false;
  uint32_t FIntervalleTimer = 1800000;
  uint32_t FIdTimer = 0;
  bool FGererParInterdiction = true;
  bool FFiltrageDesApplications = false;
  int32_t FNiveauSecurite = 3;
  // The machine threshold of the last level applied (before the no-blacklisting factor).
  uint32_t FSeuilMachine = 0;
  UString FRepertoireDonnees;
  THorlogeParametres FHorloge;
};

// The factory of the data server modules: settings on that application
// settings store (nil: none), attached to the blacklisting and the limiter
// (not owned; either may be nil), "Connexion" at its level's penalty.
TFabriqueParametresSecurite FabriqueParametresSecuriteClientServeur(
    TClassBlackListageClientServeur* ABlackListage, TClassLimitationDemandeDePresence* ALimitation);

// The settings registered in the service locator; nil when none.
IPtr<IAdminParametresSecuriteClientServeur> GetAdminParametresSecuriteClientServeur();

}  // namespace tessaron
