/*
 * Turns one server's record into the text of each list cell and into the set of commands its
 * buttons may offer, and turns the journal's XML into display lines. The functions keep no state
 * and query neither the service manager nor a server: they judge only the record they are given,
 * so an answer is as old as that record's last refresh. Journal text goes through
 * LireEvenementsJournal first, then each event through LigneEvenementJournal.
 */
#include "console/shell/PresentationServeurs.h"

#include "foundation/systeme/XMLUtils.h"
#include "service/application/ServiceNTCorva.h"

namespace tessaron {

UString TitreColonneServeurs(TypeColonneServeurs AColonne) {
  switch (AColonne) {
    case csNom:
      return Charger(SFenetreColNom);
    case csDescriptif:
      return Charger(SFenetreColDescriptif);
    case csVersion:
      return Charger(SFenetreColVersion);
    case csEtat:
      return Charger(SFenetreColEtat);
    case csModeDemarrage:
      return Charger(SFenetreColModeDemarrage);
    case csConnexion:
      return Charger(SFenetreColConnexion);
    case csRaisonArret:
      return Charger(SFenetreColRaisonArret);
  }
  return {};
}

UString TexteColonneServeurs(const TypeServeurConsole& AServeur, TypeColonneServeurs AColonne) {
  switch (AColonne) {
    case csNom:
      return NomServeurAdministre(AServeur.Infos);
    // The labels the server's administration gives it.
    case csDescriptif:
      // With one label empty, plain concatenation yields the other alone, so no stray dash shows;
      // "A" and "B" give "A - B", "A" and "" give "A".
      return AServeur.Infos.Nom.empty() || AServeur.Infos.Descriptif.empty()
                 ? AServeur.Infos.Nom + AServeur.Infos.Descriptif
                 : AServeur.Infos.Nom + u" - " + AServeur.Infos.Descriptif;
    case csVersion:
      return AServeur.Infos.Version.EnChaine();
    case csEtat:
      return AServeur.Installe || AServeur.HorsGestionnaire ? AServeur.LibelleEtat
                                                            : Charger(SFenetreNonInstalle);
    case csModeDemarrage:
      return AServeur.Installe ? AServeur.LibelleModeDemarrage : UString();
    case csConnexion:
      return AServeur.Connecte ? Charger(SFenetreConnecte) : UString();
    case csRaisonArret:
      return AServeur.Installe && AServeur.Etat == SERVICE_STOPPED ? AServeur.RaisonArret
                                                                   : UString();
  }
  // Reached only by a value outside the enumeration, which gives an empty cell.
  return {};
}

TCommandesServeur CommandesPermises(const TypeServeurConsole* AServeur, bool AAdministrateur) {
  TCommandesServeur c;
  // With no server selected, every command keeps its default of false.
  if (!AServeur) return c;
  const TypeServeurConsole& s = *AServeur;
  const bool LArrete = s.Installe && s.Etat == SERVICE_STOPPED;
  c.Demarrer = LArrete;
  // A server starting or running (or paused) may be stopped; one already
  // stopping may not.
  c.Arreter =
      s.Installe && s.Etat != 0 && s.Etat != SERVICE_STOPPED && s.Etat != SERVICE_STOP_PENDING;
  // For a server running outside the manager this is the only command possible, since the others
  // need an installed service or none running. A paused server does not qualify.
  c.Connecter = (s.Installe || s.HorsGestionnaire) && s.Etat == SERVICE_RUNNING && !s.Connecte;
  // A service of an instance that already runs outside the manager would
  // not start: installed once it has stopped.
  c.Installer = AAdministrateur && !s.Installe && !s.HorsGestionnaire;
  // Shares the stopped condition with Demarrer; TServeursConsole::Desinstaller checks the state
  // again and raises if the server has started meanwhile.
  c.Desinstaller = AAdministrateur && LArrete;
  return c;
}

std::vector<TypeEvenementJournalConsole> LireEvenementsJournal(const UString& AXml) {
  std::vector<TypeEvenementJournalConsole> LEvenements;
  if (AXml.empty()) return LEvenements;
  TDocumentXML LDocument;
  LDocument.ChargerTexte(AXml);
  for (const TNoeudXML& e : SelectionnerNoeuds(LDocument.Document(), u"/ROOT/EVENTS/EVENT")) {
    TypeEvenementJournalConsole v;
    v.Date = LireChaineXml(e, u"DATE", {});
    v.Categorie = LireChaineXml(e, u"CATEGORIE", {});
    v.Statut = LireChaineXml(e, u"STATUT", {});
    v.Message = LireChaineXml(e, u"MESSAGE", {});
    LEvenements.push_back(std::move(v));
  }
  return LEvenements;
}

// Statut is left out of the line. A space is added only after existing text: an empty date,
// category "X" and message "m" give "[X] m".
UString LigneEvenementJournal(const TypeEvenementJournalConsole& AEvenement) {
  UString LLigne = AEvenement.Date;
  if (!AEvenement.Categorie.empty()) {
    if (!LLigne.empty()) LLigne += u' ';
    LLigne += u"[" + AEvenement.Categorie + u"]";
  }
  if (!AEvenement.Message.empty()) {
    if (!LLigne.empty()) LLigne += u' ';
    LLigne += AEvenement.Message;
  }
  return LLigne;
}

}  // namespace tessaron
