// The navigation tabs across the top of the console's server pages: one
// display collection (modeles/CollectionAffichage.h) shown as a row or a
// column of tabs, one TGraphicTab per visible page, the collection's first
// page at the start. A click activates a page; hovering a tab for a moment
// (the process-wide TUTabTimer), or right-clicking it, drops down a menu of
// its sub-pages. The control only raises events: the console's page engine
// shows the pages and subclasses these classes (tab class, colours, region,
// drawing). Main thread only.
#pragma once

#include <QPointer>
#include <QRegion>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "console/controls/dessin/Canvas.h"
#include "console/controls/modeles/CollectionAffichage.h"
#include "console/controls/skin/CvbsSkinCtrls.h"
#include "foundation/noyau/HorlogeMurale.h"

class QTimer;

namespace tessaron {

class TCvControleCollectionAffichage;
class TCvPopupMenu;
class TGraphicTab;
class TMenuItem;

enum TOrientationGraphicTab : uint8_t { OGT_Horizontal, OGT_Vertical };

// Asked before a click or a menu choice activates a page.
using TNotifyQueryActionObjetAffichage =
    std::function<void(QObject* Sender, TObjetAffichage* AObjetAffichage, bool& AActiver)>;
// A page became current through the control; the mouse entered or left a tab.
using TNotifyActionObjetAffichage =
    std::function<void(QObject* Sender, TObjetAffichage* AObjetAffichage)>;
// Makes the tab of AObjet for AControle (the class of tab to create).
using TClasseOnglet =
    std::function<TGraphicTab*(TCvControleCollectionAffichage* AControle, TObjetAffichage* AObjet)>;

// While true (a page engine changing pages), every control refuses every
// activation.
extern bool ChangementPageEnCours;

// An item of a tab's drop-down menu: a visible sub-page, with its own
// visible sub-pages (then no click of its own).
struct TElementMenuOnglet {
  TObjetAffichage* Objet = nullptr;
  UString Libelle;
  bool Coche = false;
  std::vector<TElementMenuOnglet> SousElements;
};

class TGraphicTab : public QWidget {
 public:
  // A tab of AControle (its parent) showing AObjet (see the control's
  // CreerOnglet for its setting up).
  TGraphicTab(TCvControleCollectionAffichage* AControle, TObjetAffichage* AObjet);
  ~TGraphicTab() override;

  TObjetAffichage* ObjetAffichage() const { return FObjetAffichage; }
  TCvControleCollectionAffichage* Controle() const { return FControle; }
  const UString& Texte() const { return FTexte; }
  bool Enfonce() const { return FEnfonce; }
  bool Survole() const { return FSurvole; }
  bool EnDestruction() const { return FEnDestruction; }
  // Read once, at creation, from the virtual of that name.
  bool AccepteReactivationLu() const { return FAccepteReactivation; }
  const QRegion& Region() const { return FRegion; }
  // The tab's hint text, the page's Aide; the tab shows no hint of its own.
  const UString& Hint() const { return FHint; }

  // The text (ATexte, else the caption of the control's variant) and the
  // tab's width (height when vertical): max(40, LargeurPourVariante).
  void DefinirTexte(const UString* ATexte = nullptr);
  // The font the tab is drawn with now (ChoisirPolice).
  TFont Police() const;
  // Paints the tab on ACanvas (also what its paint event does).
  void PeindreSur(TCanvas& ACanvas);

  // The mouse entered or left the tab (also the toolkit's enter and leave).
  void EntreeSouris();
  void SortieSouris();
  // Pops the drop-down menu up when APoint (client coordinates) is inside
  // the tab, and returns once it closed and its command ran: true when
  // shown. The menu is freed afterwards, from the event loop.
  bool OuvrirMenu(const QPoint& APoint);
  // The menu while it is shown, else none.
  TCvPopupMenu* MenuOuvert() const { return FMenu; }
  // The items of the drop-down menu: the visible sub-pages, recursively.
  std::vector<TElementMenuOnglet> ElementsMenu() const;

  virtual void DessinerTexte(TCanvas& ACanvas);
  // The drop-down menu of the sub-pages in the page's colours, none when
  // there is nothing to show.
  virtual std::unique_ptr<TCvPopupMenu> CreerMenu();
  virtual bool AccepteReactivation() const { return false; }
  virtual bool DansZoneSupplementaire(const QPoint& APointEcran) const;
  virtual void OngletClick();
  virtual QRegion CreerRegion() const;
  virtual TColor CouleurSurvol() const;
  virtual TPoint PositionTexte(TCanvas& ACanvas) const;
  // The tab's bottom-left corner on the screen.
  virtual QPoint PositionMenu() const;
  virtual int32_t LargeurPourVariante(int32_t AVariante) const;
  // APoint (screen coordinates unless AClient) lies in the tab's region.
  virtual bool ContientPoint(const QPoint& APoint, bool AClient = false) const;

 protected:
  void paintEvent(QPaintEvent* AEvent) override;
  void mousePressEvent(QMouseEvent* AEvent) override;
  void mouseReleaseEvent(QMouseEvent* AEvent) override;
  void enterEvent(QEnterEvent* AEvent) override;
  void leaveEvent(QEvent* AEvent) override;
  void contextMenuEvent(QContextMenuEvent* AEvent) override;

 private:
  friend class TCvControleCollectionAffichage;
  friend class TUTabTimer;
  UString TexteVariante(int32_t AVariante) const;
  void RemplirMenu(TMenuItem& AParent, const std::vector<TElementMenuOnglet>& AElements);
  void MenuFerme();
  void ChoisirElementMenu(TObjetAffichage* AObjet);

  TObjetAffichage* FObjetAffichage;
  TCvControleCollectionAffichage* FControle;
  UString FTexte;
  UString FHint;
  bool FEnfonce = false;
  QRegion FRegion;
  bool FAccepteReactivation = false;
  bool FSurvole = false;
  bool FEnDestruction = false;
  TCvPopupMenu* FMenu = nullptr;
};

// The hover timer of every tab control of the process (interval 100 ms):
// counts the time a tab is hovered, opens its menu after the delay (1500
// ms, at once when the last menu closed less than that ago) and closes it
// when the cursor goes elsewhere. The toolkit's timer calls Tick; tests call
// it themselves, with the cursor and the application's state replaced.
class TUTabTimer {
 public:
  // The timer, made at the first use, freed at the end of the process.
  static TUTabTimer& Instance();
  // The timer when it was made, else none.
  static TUTabTimer* Existant();

  TGraphicTab* Onglet() const { return FOnglet; }
  TInstantMural DerniereFermeture() const { return FDerniereFermeture; }
  int32_t Delai() const { return FDelai; }
  int32_t Ecoule() const { return FEcoule; }
  int32_t Interval() const { return 100; }
  bool Enabled() const { return FEnMarche; }

  void Demarrer(TGraphicTab* AOnglet);
  void Arreter();
  // One tick (Hover step 3).
  void Tick();

  // The cursor on the screen (the toolkit's unless replaced).
  std::function<QPoint()> PositionCurseur;
  // The application is the active one (the toolkit's state unless replaced).
  std::function<bool()> ApplicationActive;
  // The toolkit's timer calls Tick every 100 ms while running; tests turn
  // it off and call Tick themselves.
  bool TicksDeLaBoucle = true;

 private:
  friend class TGraphicTab;
  TUTabTimer();
  QPoint Curseur() const;

  TGraphicTab* FOnglet = nullptr;
  TInstantMural FDerniereFermeture{};
  int32_t FDelai = 1500;
  int32_t FEcoule = 0;
  bool FEnMarche = false;
  QPointer<QTimer> FMinuterie;
};

class TCvControleCollectionAffichage : public QWidget {
 public:
  // Silver unselected tabs, left-aligned, horizontal, overlap 5, tabs 20
  // high in a control 23 high, radius 13, text margin 10; "Arial" 9.
  explicit TCvControleCollectionAffichage(QWidget* AParent = nullptr);
  ~TCvControleCollectionAffichage() override;

  // The end of loading from a form: the overlap becomes -2.
  void Loaded();

  TCollectionAffichage* Collection() const { return FCollection; }
  // Attaches ACollection (none: no tab) and builds its tabs; chooses a
  // current page when there is none usable and the control is enabled.
  void SetCollection(TCollectionAffichage* ACollection);
  // Activates the page at AAdresse and returns its first-level tab; none
  // for an unknown first part, and for the current first-level page unless
  // AForcer. Parts past the last level are ignored.
  TGraphicTab* SelectionnerAdresse(UStringView AAdresse, bool AForcer);
  // Brings the tabs in line with the collection (AGarderOnglets: keep the
  // tabs as they are).
  virtual void Rafraichir(bool AGarderOnglets);
  TGraphicTab* GetGraphicsObjetAffichage(const TObjetAffichage* AObjetAffichage) const;
  TGraphicTab* ChercherOnglet(UStringView AID) const;
  // Lays the tabs out (also on resize).
  void Reorganiser();

  // The tabs, the collection's last visible page first.
  int32_t NombreOnglets() const { return static_cast<int32_t>(FOnglets.size()); }
  TGraphicTab* Onglet(int32_t AIndice) const { return FOnglets[size_t(AIndice)]; }

  TColor CouleurNonSelectionne = clSilver;
  bool CouleurDepuisObjet = true;
  TColor CouleurSelectionne = clRed;
  bool CocheSurMenuObjetCourant = false;
  TLeftRight Alignement() const { return FAlignement; }
  void SetAlignement(TLeftRight AValeur);
  TOrientationGraphicTab Orientation() const { return FOrientation; }
  void SetOrientation(TOrientationGraphicTab AValeur);
  int32_t Chevauchement() const { return FChevauchement; }
  void SetChevauchement(int32_t AValeur);
  uint32_t HauteurOnglet() const { return FHauteurOnglet; }
  uint32_t RayonCourbure = 13;
  uint32_t MargeTexte = 10;
  int32_t VarianteLibelle() const { return FVarianteLibelle; }

  TFont& Font() { return FFont; }
  TFont& PoliceSelection() { return FPoliceSelection; }
  TFont& PoliceInactive() { return FPoliceInactive; }
  TFont& PoliceSurvol() { return FPoliceSurvol; }
  const TFont& Font() const { return FFont; }
  const TFont& PoliceSelection() const { return FPoliceSelection; }
  const TFont& PoliceInactive() const { return FPoliceInactive; }
  const TFont& PoliceSurvol() const { return FPoliceSurvol; }

  TClasseOnglet ClasseOnglet;

  TNotifyQueryActionObjetAffichage OnQueryPageActivate;
  TNotifyActionObjetAffichage OnPageActivate;
  TNotifyActionObjetAffichage OnPageEnter;
  TNotifyActionObjetAffichage OnPageLeave;

  virtual void ViderOnglets();
  virtual void SetHauteurOnglet(uint32_t AValeur);
  virtual void OrdonnerOnglets();
  virtual bool AccepterActivation(TGraphicTab* AOnglet);
  // ADepuisSelection: from SetCollection or SelectionnerAdresse; raises
  // OnPageActivate.
  virtual void NotifierActivation(TGraphicTab* AOnglet, bool ADepuisSelection);
  virtual void VariantesChangees() {}
  virtual void AppliquerCouleurs();

 protected:
  void resizeEvent(QResizeEvent* AEvent) override;
  void changeEvent(QEvent* AEvent) override;

 private:
  friend class TGraphicTab;
  TGraphicTab* CreerOnglet(TObjetAffichage* AObjet);
  void ChangementActivation();

  TCollectionAffichage* FCollection = nullptr;
  TLeftRight FAlignement = taLeftJustify;
  TOrientationGraphicTab FOrientation = OGT_Horizontal;
  int32_t FChevauchement = 5;
  uint32_t FHauteurOnglet = 20;
  int32_t FVarianteLibelle = 0;
  TFont FFont;
  TFont FPoliceSelection;
  TFont FPoliceInactive;
  TFont FPoliceSurvol;
  std::vector<TGraphicTab*> FOnglets;
};

}  // namespace tessaron
