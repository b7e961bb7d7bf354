// Error reports. Every exception that reaches the server's message loop is
// written to the exception, administration and event journals and, when the
// administrator allowed it (element "TypeParamRapportErreur", attribute
// "ActiveAuto" of the settings file), posted as an XML report over HTTP from
// a secondary thread. Reports are opt-in and go only to a configured
// address: the test option's URL when it is on, else the attribute
// "Adresse" of the same element (empty by default: nothing is sent).
#pragma once

#include <cstdint>
#include <ctime>
#include <string>

#include "foundation/noyau/Chaine.h"
#include "foundation/serialisation/TypeVersion.h"
#include "service/administration/ImplServiceAdministrationApplicatifServeur.h"
#include "service/http/RequeteHttpThreadSecondaire.h"

namespace tessaron {

struct IAdminJournalEvenement;
struct IInformationApplication;
struct IJournalException;
struct IJournauxEvenements;
struct IPersistanceParametresApplicatif;

// An exception as the frame reports it. There is no code address on this
// platform: Adresse stays 0 unless a caller knows better.
struct TypeExceptionRapportee {
  UString NomClasse;
  UString Message;
  uint32_t Adresse = 0;
};

struct IGestionRapportErreur : public virtual IInterface {
  TS_INTERFACE(IGestionRapportErreur, "{F141560C-E0AE-45E3-95F6-8A7F71C61B62}");
  // Main thread. Journals the exception and sends a report when the policy says so.
  virtual void GererException(IInterface* AEmetteur, const TypeExceptionRapportee& AException) = 0;
};

// The policy, kept in the settings file given.
class TStockagePolitiqueRapportErreur : public TObjetInterfacable,
                                        public virtual IStockagePolitiqueRapportErreur {
 public:
  TS_CLASSE(TStockagePolitiqueRapportErreur, TObjetInterfacable)
  TS_INTERFACES(IStockagePolitiqueRapportErreur)
  explicit TStockagePolitiqueRapportErreur(IPtr<IPersistanceParametresApplicatif> APersistance);
  // Reloads the file; false when the element is absent or unreadable.
  bool GetEnvoiAutomatique() override;
  // Writes the attribute (creating the element) and saves the file.
  void SetEnvoiAutomatique(bool AValeur) override;
  // The attribute "Adresse" of the element; empty when absent.
  UString GetAdresseRapports() override;

 private:
  IPtr<IPersistanceParametresApplicatif> FPersistance;
};

// What a report holds, in document order.
struct TypeContenuRapportErreur {
  UString NomProduit;
  UString NomComposant;
  UString PaysDistrib;
  TypeVersion Version;
  uint32_t Adresse = 0;
  UString IdClient;
  UString IdMachine;
  UString Os;
  UString NomClasse;
  UString CauseTechnique;
  UString Commentaire;
  UString FormatDecimal;
  UString DateMachine;
  UString AffichageCourant;
  bool Debug = false;
  bool DisqueDistant = false;
  bool Admin = false;
};

// The report document in UTF-8, declaration first. Less-than, greater-than
// and apostrophe signs of the comment become blanks.
std::string DocumentRapportErreur(const TypeContenuRapportErreur& AContenu);
// "yyyy-mm-ddThh:nn:ss.zzz" of ALocal, then "+hh:mm" or "-hh:mm" of the
// offset from UTC (seconds east), or "Z" for no offset.
UString DateMachineRapport(const std::tm& ALocal, int32_t AMillisecondes, int64_t ADecalageUtc);
// The fields that the machine gives: host[.domain], the system's name and
// release, the locale's decimal separator, now, whether the program lies on
// a remote file system, whether the process is root or an administrator,
// the debug option.
void RemplirEnvironnementRapport(TypeContenuRapportErreur& AContenu);

// A report on its way: the thread's answer and error are dropped.
class TServiceRapportErreur : public TServiceRequeteHttpThreadSecondaire {
 public:
  TS_CLASSE(TServiceRapportErreur, TServiceRequeteHttpThreadSecondaire)
  using TServiceRequeteHttpThreadSecondaire::TServiceRequeteHttpThreadSecondaire;
  // Posts ADocument to AUrl on a thread of its own and joins the idle
  // main-loop services until it is collected. Failures are dropped.
  static void Envoyer(const UString& AUrl, std::string ADocument);

 protected:
  void Traiter(const std::vector<uint8_t>&, const UString&, std::exception_ptr) override {}
};

class TGestionRapportErreur : public TObjetInterfacable, public virtual IGestionRapportErreur {
 public:
  TS_CLASSE(TGestionRapportErreur, TObjetInterfacable)
  TS_INTERFACES(IGestionRapportErreur)
  explicit TGestionRapportErreur(IPtr<IInformationApplication> AInformation);

  // What the user is looking at; empty here.
  virtual UString GetAffichageCourant() { return {}; }
  void GererException(IInterface*, const TypeExceptionRapportee&) override {}

  // The report's content for this application and machine (date: now).
  TypeContenuRapportErreur ContenuRapport(const TypeExceptionRapportee& AException,
                                          const UString& ACommentaire);
  // Builds and sends a report to AUrl; nothing for an empty address. Never raises.
  void EnvoyerRapport(const TypeExceptionRapportee& AException, const UString& ACommentaire,
                      const UString& AUrl);

 protected:
  IPtr<IInformationApplication> FInformation;
};

// The server's manager: the three journals, then the report. Installed as
// the application frame's journal of unhandled exceptions while it lives
// (the previous journal still receives them first).
class TGestionRapportErreurService : public TGestionRapportErreur {
 public:
  TS_CLASSE(TGestionRapportErreurService, TGestionRapportErreur)
  TGestionRapportErreurService(IPtr<IInformationApplication> AInformation,
                               IPtr<IStockagePolitiqueRapportErreur> APolitique,
                               IPtr<IJournauxEvenements> AJournaux,
                               IPtr<IAdminJournalEvenement> AAdminJournal,
                               IPtr<IJournalException> AJournalException);
  ~TGestionRapportErreurService() override;

  void GererException(IInterface* AEmetteur, const TypeExceptionRapportee& AException) override;
  // The address a report goes to: the test option's URL when on, else the
  // policy's address.
  UString AdresseRapports();

 private:
  IPtr<IStockagePolitiqueRapportErreur> FPolitique;
  IPtr<IJournauxEvenements> FJournaux;
  IPtr<IAdminJournalEvenement> FAdminJournal;
  IPtr<IJournalException> FJournalException;
  bool FInstalle = false;
};

}  // namespace tessaron
