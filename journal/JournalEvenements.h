// The event journals of the server: an HTML file that a browser shows as a
// filterable table (TJournalEvenementsHTML, "JournalEvenements/Journal.log"
// of the data folder, one script call a line, rotated past 1,000,000 bytes
// into at most 10 "Backup_…" files), the system log (TJournalEvenementsWindows,
// syslog(3) through a sink that tests replace), and TJournaux, which owns
// both and is registered under IJournauxEvenements. Writing never raises: an
// event that cannot be written is lost. Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "foundation/objets/JournauxEvenements.h"

namespace tessaron {

class TFileStream;

// The base of both journals: the categories by key. Declares "Interne"
// (message identifier 1, mandatory, levels 1).
class TCustomJournalEvenements : public TObjetInterfacable, public virtual IJournalEvenements {
 public:
  TS_CLASSE(TCustomJournalEvenements, TObjetInterfacable)
  TS_INTERFACES(IJournalEvenements)
  TCustomJournalEvenements();
  void DeclarerCategorie(const UString& AIdent, const UString& ANom, const UString& ADescription,
                         int32_t AIDMessages, bool AObligatoire, uint32_t ANiveauMax,
                         uint32_t ANiveau) override;
  const TCategorie* SetNiveauActivation(const UString& AIdent, uint32_t ANiveau) override;
  // Nil when the key is not declared.
  const TCategorie* GetCategorie(const UString& AIdent) const;
  // The category exists and its activation level is at least ANiveau.
  bool EstActive(const UString& AIdent, uint32_t ANiveau) const;

 private:
  std::map<UString, TCategorie> FCategories;
};

// The text of a script string literal holding ATexte exactly: "\" "\\", a
// double quote "\"", an apostrophe "\'", CR "\r", LF "\n", "<" "\x3C", ">"
// "\x3E", "&" "\x26", U+2028/9 "\u2028"/"\u2029", other control characters
// "\xNN"; so that no value breaks the line or closes the script.
UString EchapperChaineScript(const UString& ATexte);
// The page header of the HTML journal (UTF-8 byte order mark first).
const std::string& EnteteJournalEvenementsHTML();

class TJournalEvenementsHTML : public TCustomJournalEvenements,
                               public virtual IJournalEvenementsFichier {
 public:
  TS_CLASSE(TJournalEvenementsHTML, TCustomJournalEvenements)
  TS_INTERFACES(IJournalEvenements, IJournalEvenementsFichier)
  // ARepertoire ends with "/"; the file is ARepertoire + ANom (or "Journal")
  // + ".log". The folder is created when missing.
  explicit TJournalEvenementsHTML(const UString& ARepertoire, const UString& ANom = {});
  ~TJournalEvenementsHTML() override;

  void EcrireEvenement(const UString& ACategorie, const UString& APriorite,
                       const UString& AInformation, const UString& ADetail,
                       uint32_t ANiveau) override;
  // Copies the journal to "<name>.html" of the display folder; opens nothing.
  void Afficher() override;
  UString GetNomFichier() override { return FFichier; }
  TStream* GetFlux() override;
  int32_t GetNbSauvegardesMax() override { return FNbSauvegardesMax; }
  void SetNbSauvegardesMax(int32_t ANombre) override { FNbSauvegardesMax = ANombre; }

  UString GetRepertoire() const { return FRepertoire; }
  void SetTailleMax(int64_t AOctets) { FTailleMax = AOctets; }
  // The display folder (the private temporary folder unless set).
  void SetRepertoireAffichage(const UString& ARepertoire) { FRepertoireAffichage = ARepertoire; }

 private:
  bool Ouvrir();
  void Fermer();
  bool EcrireOctets(const std::string& AOctets);
  UString Ligne(const UString& APid, const UString& ANom, const UString& APriorite,
                const UString& AInformation, const UString& ADetail, const UString& ADate,
                const UString& AHeure) const;
  // Renames the file to a backup, starts a new one and trims the backups.
  void Tourner(const UString& APid, const UString& ADate, const UString& AHeure,
               double AMaintenant);
  void PurgerSauvegardes();

  UString FRepertoire;
  UString FNom;
  UString FFichier;
  UString FRepertoireAffichage;
  int64_t FTailleMax = 1000000;
  int32_t FNbSauvegardesMax = 10;
  std::unique_ptr<TFileStream> FFlux;
};

// Event types of the system log, as the event log numbers them.
enum TypeEvenementLog : uint16_t {
  EVENTLOG_ERROR_TYPE = 1,
  EVENTLOG_WARNING_TYPE = 2,
  EVENTLOG_INFORMATION_TYPE = 4,
  EVENTLOG_AUDIT_SUCCESS = 8,
  EVENTLOG_AUDIT_FAILURE = 16,
};

// Where the system log's messages go: syslog(3) unless a test set a sink.
// APriorite is a syslog priority (facility | level).
using TPuitsSyslog =
    std::function<void(const std::string& AIdent, int APriorite, const std::string& AMessage)>;
class TPuitsSyslogEssai {
 public:
  explicit TPuitsSyslogEssai(TPuitsSyslog APuits);
  ~TPuitsSyslogEssai();
  TPuitsSyslogEssai(const TPuitsSyslogEssai&) = delete;
  TPuitsSyslogEssai& operator=(const TPuitsSyslogEssai&) = delete;

 private:
  TPuitsSyslog FAncien;
};

// The event source of the system log.
class TEventLogger {
 public:
  explicit TEventLogger(UString ANomSource);
  // The registration of the message file has no meaning here: nothing.
  void AjouterClesDeRegistre(const UString& AFichierMessages);
  // "[identifier] " + the message, at the syslog level of the type.
  void LogMessage(const UString& AMessage, TypeEvenementLog AType, int32_t ACategorie,
                  int32_t AIdentifiant);
  void EcrireMessageErreur(const UString& AMessage, int32_t AIdentifiant, int32_t ACategorie);
  void EcrireMessageAvertissement(const UString& AMessage, int32_t AIdentifiant,
                                  int32_t ACategorie);
  void EcrireMessageInformation(const UString& AMessage, int32_t AIdentifiant, int32_t ACategorie);
  void EcrireMessageSuccesSecurite(const UString& AMessage, int32_t AIdentifiant,
                                   int32_t ACategorie);
  void EcrireMessageEchecSecurite(const UString& AMessage, int32_t AIdentifiant,
                                  int32_t ACategorie);
  const UString& NomSource() const { return FNomSource; }

 private:
  UString FNomSource;
};

// The system log: "Informations" LOG_INFO, "Avertissement" LOG_WARNING,
// "SuccesSecurite" LOG_NOTICE and "EchecSecurite" LOG_WARNING (both
// LOG_AUTHPRIV), anything else LOG_ERR.
class TJournalEvenementsWindows : public TCustomJournalEvenements {
 public:
  TS_CLASSE(TJournalEvenementsWindows, TCustomJournalEvenements)
  // The source is the program's name.
  TJournalEvenementsWindows();
  void EcrireEvenement(const UString& ACategorie, const UString& APriorite,
                       const UString& AInformation, const UString& ADetail,
                       uint32_t ANiveau) override;
  // Opens nothing.
  void Afficher() override {}

 private:
  TEventLogger FLogger;
};

class TJournaux : public TObjetInterfacable, public virtual IJournauxEvenements {
 public:
  TS_CLASSE(TJournaux, TObjetInterfacable)
  TS_INTERFACES(IJournauxEvenements)
  // ARepertoireDonnees ends with "/": the HTML journal goes to its
  // "JournalEvenements/". Both slots empty until Initialiser.
  explicit TJournaux(UString ARepertoireDonnees);

  void Initialiser() override;
  void EcrireEvenement(const UString& ACategorie, const UString& APriorite,
                       const UString& AInformation, const UString& ADetail,
                       uint32_t ANiveau) override;
  void DeclarerCategorie(const UString& AIdent, const UString& ANom, const UString& ADescription,
                         int32_t AIDMessages, bool AObligatoire, uint32_t ANiveauMax,
                         uint32_t ANiveau) override;
  void SetNiveauActivation(const UString& AIdent, uint32_t ANiveau) override;
  void SetJournalActif(int32_t AIndice, bool AActif) override;
  IPtr<IJournalEvenements> GetJournal(int32_t AIndice) override;
  UString GetNomFichier(int32_t AIndice) override;
  TStream* GetFlux(int32_t AIndice) override;
  void Afficher(int32_t AIndice) override;
  void AjouterEvenement(const UString& ACategorie, const UString& ATitre, int32_t ANiveau,
                        const UString& ATexte, const UString& ATexte2) override;
  // Puts a journal in a slot (0 or 1).
  void SetJournal(int32_t AIndice, IPtr<IJournalEvenements> AJournal);

 private:
  UString FRepertoireDonnees;
  IPtr<IJournalEvenements> FJournaux[2];
  bool FActifs[2] = {true, true};
};

}  // namespace tessaron
