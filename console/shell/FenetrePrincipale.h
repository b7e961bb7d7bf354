// The console's main window: tabs over a display collection, the page
// "Serveurs" with the servers of the machine and their commands, and one
// page per logged-in server (its name and description, its administration
// journal, its stop). Long calls run under a wait screen; a failure shows
// its cause through the simple-message service (the console's message
// boxes). Widgets carry object names: "ListeServeurs", "BtnDemarrer",
// "BtnArreter", "BtnConnecter", "BtnInstaller", "BtnDesinstaller",
// "BtnActualiser" on the list's page; a server's page is "PageServeur_" and
// its identifier, holding "EditNom", "EditDescriptif", "BtnValider",
// "MemoJournal", "BtnActualiserJournal", "BtnArreterServeur" and
// "BtnDeconnecter".
#pragma once

#include <functional>
#include <memory>

#include "foundation/noyau/Chaine.h"

class QWidget;

namespace tessaron {

class TServeursConsole;

class TFenetrePrincipale {
 public:
  // AServeurs outlives the window; the window takes its SurChangement.
  explicit TFenetrePrincipale(TServeursConsole& AServeurs);
  ~TFenetrePrincipale();
  TFenetrePrincipale(const TFenetrePrincipale&) = delete;
  TFenetrePrincipale& operator=(const TFenetrePrincipale&) = delete;

  // The top-level window (owned by this object).
  QWidget* Fenetre() const;

  // How the supervisor's password is asked (SaisirMotDePasseSuperviseur
  // unless replaced): true with the password typed, which the window
  // clears after use.
  using TSaisieMotDePasse =
      std::function<bool(QWidget* AParent, const UString& ANomServeur, UString& AMotDePasse)>;
  void SetSaisieMotDePasse(TSaisieMotDePasse ASaisie);

  // Selects the server's row (the commands act on the selected server),
  // the list's page becoming current; false when the list lacks it.
  bool SelectionnerServeur(const UString& AIdent);
  // The selected server's identifier, empty when none.
  UString ServeurSelectionne() const;
  // The page of a logged-in server, nil when it has none open.
  QWidget* PageServeur(const UString& AIdent) const;
  // Makes the list's page ("Serveurs") or a logged-in server's page (its
  // identifier) current; false when there is no such page.
  bool AfficherPage(const UString& AID);
  // The widget of the current page.
  QWidget* PageCourante() const;

 private:
  struct TImpl;
  std::unique_ptr<TImpl> FImpl;
};

}  // namespace tessaron
