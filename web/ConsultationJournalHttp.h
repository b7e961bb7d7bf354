// The journals the console's log page shows (TListeJournauxHttp), each with
// its active flag kept in the application settings when it has a settings
// node, and the page "log.html" itself
// (TTraitementRequeteConsultationJournalHttp): the list of journals with
// their switches, a journal's files, one file, a file deleted. The page
// answers 127.0.0.1 only, with the supervisor's credentials once a password
// is set. A file key from the query is only ever compared
// with the keys the journal lists: the path is built from a listed key,
// joined under the journal's folder by the checked join. Main thread only.
#pragma once

#include <map>

#include "journal/Journal.h"
#include "service/application/PersistanceParametresApplicatif.h"
#include "web/TraitementRequeteHttpFichier.h"

namespace tessaron {

class TTraitementRequeteSoapAdmin;

class TListeJournauxHttp {
 public:
  struct TInfoJournal {
    IPtr<IAdministrationJournal> Journal;
    // The journal's element under the settings root; empty: not kept.
    UString NomNoeudSauvegarde;
  };

  explicit TListeJournauxHttp(IPtr<IPersistanceParametresApplicatif> APersistance = nullptr)
      : FPersistance(std::move(APersistance)) {}

  // A name already listed is ignored; with a settings node the journal's
  // flag is read at once.
  void AjouterJournal(IPtr<IAdministrationJournal> aJournal, const UString& ANomNoeudSauvegarde);
  // The flag from the node's child "ACTIF" (active when an integer above 0);
  // nothing when the element is missing.
  void Lire(const UString& ANom);
  // The node's element replaced by one with "VERSION" 1 and "ACTIF" "1"
  // when active, then the settings saved.
  void Ecrire(const UString& ANom);
  // Nil when no journal has that name.
  IPtr<IAdministrationJournal> GetJournal(const UString& ANom) const;
  // Every journal, by name.
  std::vector<IPtr<IAdministrationJournal>> GetListeJournaux() const;

 private:
  const TInfoJournal* Info(const UString& ANom) const;

  IPtr<IPersistanceParametresApplicatif> FPersistance;
  std::map<UString, TInfoJournal> FListeJournaux;
};

class TTraitementRequeteConsultationJournalHttp : public TTraitementRequeteHttpFichier {
 public:
  // AListeJournauxHttp and AControleAdmin are not owned and outlive the
  // handler. With AControleAdmin, the page asks for the supervisor's
  // credentials as the console's other pages do (none while no password is
  // set: 127.0.0.1 only).
  explicit TTraitementRequeteConsultationJournalHttp(
      TListeJournauxHttp* AListeJournauxHttp,
      TTraitementRequeteSoapAdmin* AControleAdmin = nullptr);

  bool Verifier(IConnexionHttp& aClient) override;
  void ComposerReponse(IConnexionHttp& aConnexion) override;
  UString GetNomFichier(IConnexionHttp& aConnexion) override;
  // Journal files are always served afresh.
  bool EstModifie(IConnexionHttp& aConnexion, const UString& AChemin) override;
  UString GetTypeMIME(UStringView AExtension) override;

  // The keys of a journal's files shown on its page: each name without its
  // extension, those the file-name sanitiser would change left out.
  static std::vector<UString> ClesFichiers(IAdministrationJournal& AJournal);

 private:
  void PageListe(IConnexionHttp& aConnexion);
  void PageJournal(IConnexionHttp& aConnexion, IAdministrationJournal& AJournal,
                   const UString& ANom);
  // The file of a listed key; 404 otherwise.
  void ServirFichier(IConnexionHttp& aConnexion, const UString& ACle);

  TListeJournauxHttp* FListeJournauxHttp;
  TTraitementRequeteSoapAdmin* FControleAdmin;
  UString FNomCourant;
  IPtr<IAdministrationJournal> FJournalCourant;
  UString FNomFichierCourant;
};

// The style sheet that the events journal's day files name
// ("Journaux/<journal>.xsl" beside the log page): the entries as a table, one
// row each (time, address, verb, URI or call, status, forwarded address,
// session, order, error, exception), every value written as text.
// "text/xsl", from 127.0.0.1 as the log page.
class TTraitementRequeteFeuilleStyleJournalHttp : public TTraitementRequeteHttp {
 public:
  TTraitementRequeteFeuilleStyleJournalHttp();
  void ComposerReponse(IConnexionHttp& aClient) override;
  // The style sheet's text.
  static UStringView FeuilleStyle();
};

}  // namespace tessaron
