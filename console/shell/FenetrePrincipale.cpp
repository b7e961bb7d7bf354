/*
 * Builds the window's widgets by hand and keeps them in step with the server model, which decides
 * the rows and the login states. For the list's commands, a button, menu item or double click
 * reaches a Cmd method, which copies the target's identifier, checks the permission and runs the
 * model call through Executer. Changes come back through SurChangement to Rafraichir, which
 * rebuilds the rows, restores the selection by identifier and updates tabs and commands. A
 * server's page is built at its first login, then only hidden or shown. The collection holds the
 * tabs' objects, while MontrerObjet chooses the visible sheet.
 */
#include "console/shell/FenetrePrincipale.h"

#include <QEvent>
#include <QObject>
#include <QString>
#include <QWidget>
#include <algorithm>
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "console/controls/dessin/Canvas.h"
#include "console/controls/dessin/ConversionQt.h"
#include "console/controls/listes/CvInfoColonnes.h"
#include "console/controls/listes/CvSkinListe.h"
#include "console/controls/listes/VclListe.h"
#include "console/controls/messages/CvFichePatience.h"
#include "console/controls/modeles/CollectionAffichage.h"
#include "console/controls/modeles/ObjetAffichage.h"
#include "console/controls/saisies/CvControleCollectionAffichage.h"
#include "console/controls/saisies/CvLabel.h"
#include "console/controls/saisies/CvSkinMemo.h"
#include "console/controls/saisies/CvbsSkinPageControl.h"
#include "console/controls/skin/CvPopupMenu.h"
#include "console/controls/skin/CvSkinnable.h"
#include "console/controls/skin/CvbsSkinBoxCtrls.h"
#include "console/controls/skin/CvbsSkinCtrls.h"
#include "console/controls/skin/I_GestionSkin.h"
#include "console/shell/DialogueConnexion.h"
#include "console/shell/PresentationServeurs.h"
#include "console/shell/ServeursConsole.h"
#include "foundation/noyau/EffacementSecret.h"
#include "foundation/noyau/Exceptions.h"
#include "foundation/noyau/Format.h"
#include "foundation/objets/I_MessageSimple.h"
#include "foundation/systeme/CvPatience.h"
#include "foundation/systeme/XMLUtils.h"

namespace tessaron {

namespace {

// Both the collection address of the list's tab and the name AfficherPage accepts for it.
constexpr char16_t KIDPageServeurs[] = u"Serveurs";
constexpr int32_t KMarge = 4;
constexpr int32_t KHauteurOnglets = 23;
constexpr int32_t KHauteurBouton = 26;
constexpr int32_t KEcartBoutons = 6;

// Runs its function on each resize of the widget it watches: the pages
// place their children by hand, as the library's controls expect.
class TDispositionFenetre : public QObject {
 public:
  // The widget is the QObject parent, so the filter is freed with it and needs no other owner.
  // Nothing is placed here: the first layout comes with the first Show or Resize event, and the
  // controls the function uses must exist by then.
  TDispositionFenetre(QWidget* AWidget, std::function<void()> ADisposer)
      : QObject(AWidget), FDisposer(std::move(ADisposer)) {
    AWidget->installEventFilter(this);
  }
  bool eventFilter(QObject*, QEvent* AEvenement) override {
    if (AEvenement->type() == QEvent::Resize || AEvenement->type() == QEvent::Show) FDisposer();
    // False lets the widget handle the event as well; true would swallow it.
    return false;
  }

 private:
  std::function<void()> FDisposer;
};

// The skin the window's controls take: skin 0 (the display setting), else
// skin 1; none without a skin manager.
TCvbsSkinData* SkinFenetre(int32_t ANumero) {
  IPtr<IGestionSkin> LGestion = GestionSkin();
  if (!LGestion) return nullptr;
  // A number without a skin falls back to the manager's default. The result can be null, and the
  // callers hand it on untested.
  if (TCvbsSkinData* s = LGestion->GetSkinData(ANumero)) return s;
  return LGestion->GetSkinDataDefaut();
}

// The parent widget owns the button through Qt, so the pointer is not deleted by hand. ANom must
// be Latin-1 text.
TCvbsSkinButton* NouveauBouton(QWidget* AParent, const char* ANom,
                               const TChaineRessource& ACaption) {
  auto* b = new TCvbsSkinButton(AParent);
  b->setObjectName(QString::fromLatin1(ANom));
  b->SetCaption(Charger(ACaption));
  return b;
}

TCvLabel* NouveauLibelle(QWidget* AParent, const TChaineRessource& ACaption, int32_t ALargeur) {
  auto* l = new TCvLabel(AParent);
  // Over the page's own painting, sized to the text.
  l->SetTransparent(true);
  l->SetAutoSize(false);
  l->SetCaption(Charger(ACaption));
  l->resize(ALargeur, 17);
  return l;
}

// Places the buttons from the left along the bottom of AParent.
void PlacerBoutons(QWidget* AParent, const std::vector<TCvbsSkinButton*>& ABoutons) {
  int32_t x = 0;
  // bottom() is the last row inside the rectangle, hence the + 1: in a page 400 high starting at 0
  // it is 399, so y is 374 and the button fills rows 374 to 399.
  const int32_t y = AParent->contentsRect().bottom() - KHauteurBouton + 1;
  for (TCvbsSkinButton* b : ABoutons) {
    // Hidden on purpose (not merely before the page is first shown).
    if (b->isHidden() && b->testAttribute(Qt::WA_WState_ExplicitShowHide)) continue;
    b->move(AParent->contentsRect().left() + x, y);
    b->resize(b->width(), KHauteurBouton);
    // Only a placed button advances x, so a hidden one leaves no gap: widths of 80, 90 and 75
    // start at 0, 86 and 182.
    x += b->width() + KEcartBoutons;
  }
}

}  // namespace

// The window's state and commands. The lambdas given to the model and to the widgets capture this
// object's address, so it must stay where it is while they can be called; the owner's unique_ptr
// sees to that.
struct TFenetrePrincipale::TImpl {
  class TColonneServeurs;

  // A logged-in server's page.
  struct TPageServeur {
    // The model's identifier and the key in FPagesServeurs; the tab's own address is derived from
    // it and differs.
    UString Ident;
    TObjetAffichage* Objet = nullptr;
    // The sheet and the controls belong to their Qt parents; these pointers only reach them.
    TCvbsSkinTabSheet* Feuille = nullptr;
    TCvbsSkinEdit* EditNom = nullptr;
    TCvbsSkinEdit* EditDescriptif = nullptr;
    TCvSkinMemo* MemoJournal = nullptr;
  };

  TImpl(TFenetrePrincipale& AFenetre, TServeursConsole& AServeurs);
  ~TImpl();

  void Construire();
  void ConstruirePageServeurs();
  TPageServeur& ConstruirePageServeur(const UString& AIdent);

  // The pointer leads into the model's own list and is good only until that list is rebuilt, so
  // copy what is needed before a long call.
  const TypeServeurConsole* ServeurDeLigne(int32_t ARow) const;
  const TypeServeurConsole* Selection() const;
  void Rafraichir();
  void MettreAJourCommandes();
  void MontrerObjet(TObjetAffichage* AObjet);
  void MontrerCourant();

  // Runs AAction under a wait screen titled ATexte (the server's name in
  // it); a failure shows its cause and answers false.
  bool Executer(const TChaineRessource& ATexte, const UString& ANom,
                const std::function<void()>& AAction);
  void Echec(const UString& ANom, const UString& ACause);

  void CmdDemarrer();
  void CmdArreter();
  void CmdConnecter();
  void CmdInstaller();
  void CmdDesinstaller();
  void CmdValider(const UString& AIdent);
  void CmdArreterServeur(const UString& AIdent);
  void CmdDeconnecter(const UString& AIdent);
  void ChargerLibelles(TPageServeur& APage);
  void ChargerJournal(TPageServeur& APage);

  TFenetrePrincipale& FFenetrePrincipale;
  TServeursConsole& FServeurs;
  TSaisieMotDePasse FSaisie;
  // Read once at construction and then used for both visibility and permissions.
  bool FAdministrateur = false;
  TCollectionAffichage FCollection;
  TObjetAffichage* FObjetServeurs = nullptr;
  QWidget* FFenetre = nullptr;
  TCvControleCollectionAffichage* FOnglets = nullptr;
  TCvbsSkinPageControl* FPages = nullptr;
  TCvbsSkinTabSheet* FFeuilleServeurs = nullptr;
  TCvSkinListe* FListe = nullptr;
  TCvbsSkinButton* FBtnDemarrer = nullptr;
  TCvbsSkinButton* FBtnArreter = nullptr;
  TCvbsSkinButton* FBtnConnecter = nullptr;
  TCvbsSkinButton* FBtnInstaller = nullptr;
  TCvbsSkinButton* FBtnDesinstaller = nullptr;
  TCvbsSkinButton* FBtnActualiser = nullptr;
  TMenuItem* FMenuDemarrer = nullptr;
  TMenuItem* FMenuArreter = nullptr;
  TMenuItem* FMenuConnecter = nullptr;
  TMenuItem* FMenuInstaller = nullptr;
  TMenuItem* FMenuDesinstaller = nullptr;
  // Keyed by server identifier. Entries are not erased at logout, so a reference to a page stays
  // valid across a long call and the next login finds the page again.
  std::map<UString, std::unique_ptr<TPageServeur>> FPagesServeurs;
  // The page shown: the tabs forget their current page while they are
  // disabled (by a wait screen), the window does not.
  TObjetAffichage* FObjetCourant = nullptr;
  // The selected server, kept across the list's refreshes.
  UString FIdentSelectionne;
  // True while Rafraichir empties and refills the selection, so that SurSelection ignores those
  // steps.
  bool FEnRafraichissement = false;
};

// A column of the list: the servers' texts on the list's canvas.
class TFenetrePrincipale::TImpl::TColonneServeurs : public TCvInfoColonneSkinnee {
 public:
  // The column stores no server text: each cell is read from the model when it is painted, so
  // repainting the viewport is enough to show new values.
  TColonneServeurs(TImpl& AImpl, TypeColonneServeurs AColonne, int32_t ALargeur)
      : TCvInfoColonneSkinnee(TitreColonneServeurs(AColonne), {}, ALargeur),
        FImpl(AImpl),
        FColonne(AColonne) {
    SetEditable(false);
  }
  void DessinerCellule(int32_t ACol, int32_t ARow, TRect& ARect, TListKiVDrawState AEtat) override {
    TypeInfosCellule i;
    InitialiserParametresCellule(i, ACol, ARow, ARect, AEtat);
    const TypeServeurConsole* s = FImpl.ServeurDeLigne(ARow);
    // DT_NOPREFIX draws an ampersand in a name as it is, and DT_END_ELLIPSIS shortens a text wider
    // than its cell. A row without a server gives null above and draws an empty text.
    AfficherChaine(i, false, DT_LEFT | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS,
                   s ? TexteColonneServeurs(*s, FColonne) : UString());
  }
  void DessinerCelluleTitre(int32_t, int32_t, TRect& ARect, TListKiVDrawState) override {
    AfficherTitre(ARect, Nom);
  }

 private:
  TImpl& FImpl;
  TypeColonneServeurs FColonne;
};

TFenetrePrincipale::TImpl::TImpl(TFenetrePrincipale& AFenetre, TServeursConsole& AServeurs)
    : FFenetrePrincipale(AFenetre),
      FServeurs(AServeurs),
      FSaisie(SaisirMotDePasseSuperviseur),
      FAdministrateur(TServeursConsole::EstAdministrateur()) {}

TFenetrePrincipale::TImpl::~TImpl() {
  // The model outlives the window and both callbacks capture this object; left in place, they
  // would call into freed memory.
  FServeurs.SurChangement = nullptr;
  FServeurs.SurEchecDemarrage = nullptr;
  // The widgets go before the collection their tabs show.
  delete FFenetre;
}

// The order matters: the sheets and the list must exist before the first MontrerObjet, the skin is
// propagated once the list's page has its controls, and the model's callbacks come last because
// Rafraichir touches all of these.
void TFenetrePrincipale::TImpl::Construire() {
  FFenetre = new QWidget(nullptr, Qt::Window);
  FFenetre->setObjectName(QStringLiteral("FenetrePrincipale"));
  FFenetre->setWindowTitle(VersQString(Charger(SFenetreTitre)));
  FFenetre->setMinimumSize(640, 400);
  FFenetre->resize(960, 600);

  FOnglets = new TCvControleCollectionAffichage(FFenetre);
  FOnglets->setObjectName(QStringLiteral("OngletsPages"));
  FPages = new TCvbsSkinPageControl(FFenetre);
  FPages->setObjectName(QStringLiteral("Pages"));
  new TDispositionFenetre(FFenetre, [this] {
    const int32_t w = FFenetre->width();
    const int32_t h = FFenetre->height();
    // At the starting size of 960 by 600, the tabs take 952 by 23 at (4, 4) and the pages 952 by
    // 569 at (4, 27), ending at 596 with the same margin of 4 below.
    FOnglets->setGeometry(KMarge, KMarge, w - 2 * KMarge, KHauteurOnglets);
    FPages->setGeometry(KMarge, KMarge + KHauteurOnglets, w - 2 * KMarge,
                        h - 2 * KMarge - KHauteurOnglets);
  });

  FObjetServeurs = FCollection.Nouveau<TObjetAffichage>(UString(KIDPageServeurs));
  FObjetServeurs->SetLibelle(Charger(SFenetrePageServeurs));
  ConstruirePageServeurs();

  FOnglets->OnPageActivate = [this](QObject*, TObjetAffichage* AObjet) { MontrerObjet(AObjet); };
  FOnglets->SetCollection(&FCollection);
  FOnglets->SelectionnerAdresse(KIDPageServeurs, true);
  // Called directly, so that the first sheet is shown whether or not the selection above raises
  // OnPageActivate.
  MontrerObjet(FObjetServeurs);

  PropagerSkinData(FFenetre, SkinFenetre(0));
  FServeurs.SurChangement = [this] { Rafraichir(); };
  // A start that failed after the manager's wait: shown as a failed command.
  FServeurs.SurEchecDemarrage = [this](const UString& AIdent, const UString& AMessage) {
    // The server may have left the list since its start was requested; the identifier then stands
    // in for the name.
    const TypeServeurConsole* s = FServeurs.Serveur(AIdent);
    Echec(s ? NomServeurAdministre(s->Infos) : AIdent, AMessage);
  };
  // The model may already hold servers, for which no SurChangement will come.
  Rafraichir();
}

void TFenetrePrincipale::TImpl::ConstruirePageServeurs() {
  FFeuilleServeurs = FPages->AjouterPage(Charger(SFenetrePageServeurs));
  FFeuilleServeurs->setObjectName(QStringLiteral("PageServeurs"));
  FListe = new TCvSkinListe(FFeuilleServeurs);
  FListe->setObjectName(QStringLiteral("ListeServeurs"));
  FListe->SetEditable(false);
  // In the order of TypeColonneServeurs, since the index is cast to it below. The widths add up to
  // 920, within the 952 the pages have at the starting size. A column added without a width here
  // would get 0.
  const int32_t LLargeurs[KNombreColonnesServeurs] = {150, 220, 70, 110, 90, 80, 200};
  for (int32_t c = 0; c < KNombreColonnesServeurs; ++c)
    FListe->AjouterColonne(std::make_unique<TColonneServeurs>(
        *this, static_cast<TypeColonneServeurs>(c), LLargeurs[c]));
  FListe->SurSelection = [this](QObject*) {
    // Rafraichir clears the selection before restoring it; handled here, that step would erase the
    // identifier it is about to look for.
    if (FEnRafraichissement) return;
    const TypeServeurConsole* s = Selection();
    // The identifier is kept rather than the row, because a refresh can move the server to another
    // row.
    FIdentSelectionne = s ? s->Infos.IdentifiantServiceWindows : UString();
    MettreAJourCommandes();
  };
  FListe->OnDblClick = [this](QObject*) {
    if (CommandesPermises(Selection(), FAdministrateur).Connecter) CmdConnecter();
  };

  FBtnDemarrer = NouveauBouton(FFeuilleServeurs, "BtnDemarrer", SFenetreBtnDemarrer);
  FBtnArreter = NouveauBouton(FFeuilleServeurs, "BtnArreter", SFenetreBtnArreter);
  FBtnConnecter = NouveauBouton(FFeuilleServeurs, "BtnConnecter", SFenetreBtnConnecter);
  FBtnInstaller = NouveauBouton(FFeuilleServeurs, "BtnInstaller", SFenetreBtnInstaller);
  FBtnDesinstaller = NouveauBouton(FFeuilleServeurs, "BtnDesinstaller", SFenetreBtnDesinstaller);
  FBtnActualiser = NouveauBouton(FFeuilleServeurs, "BtnActualiser", SFenetreBtnActualiser);
  FBtnDemarrer->OnClick = [this](QObject*) { CmdDemarrer(); };
  FBtnArreter->OnClick = [this](QObject*) { CmdArreter(); };
  FBtnConnecter->OnClick = [this](QObject*) { CmdConnecter(); };
  FBtnInstaller->OnClick = [this](QObject*) { CmdInstaller(); };
  FBtnDesinstaller->OnClick = [this](QObject*) { CmdDesinstaller(); };
  // The window is not redrawn from here: it follows when the model raises SurChangement.
  FBtnActualiser->OnClick = [this](QObject*) { FServeurs.Rafraichir(); };
  // Installing and removing instances are the administrators' commands.
  FBtnInstaller->setVisible(FAdministrateur);
  // setVisible(false) marks a button as explicitly hidden, the state PlacerBoutons tests. Without
  // administrator rights, BtnActualiser therefore moves up to follow BtnConnecter directly.
  FBtnDesinstaller->setVisible(FAdministrateur);

  TCvSkinPopupMenu* LMenu = FListe->GetMenuContextuel();
  FMenuDemarrer =
      &LMenu->Items().Ajouter(Charger(SFenetreBtnDemarrer), [this](TMenuItem&) { CmdDemarrer(); });
  FMenuArreter =
      &LMenu->Items().Ajouter(Charger(SFenetreBtnArreter), [this](TMenuItem&) { CmdArreter(); });
  FMenuConnecter = &LMenu->Items().Ajouter(Charger(SFenetreBtnConnecter),
                                           [this](TMenuItem&) { CmdConnecter(); });
  FMenuInstaller = &LMenu->Items().Ajouter(Charger(SFenetreBtnInstaller),
                                           [this](TMenuItem&) { CmdInstaller(); });
  FMenuDesinstaller = &LMenu->Items().Ajouter(Charger(SFenetreBtnDesinstaller),
                                              [this](TMenuItem&) { CmdDesinstaller(); });
  FMenuInstaller->Visible = FAdministrateur;
  FMenuDesinstaller->Visible = FAdministrateur;
  // The rights are worked out again just before the menu opens, in case the server's state has
  // changed since the last update.
  LMenu->OnInitBeforePopup = [this](TCvPopupMenu&) { MettreAJourCommandes(); };

  new TDispositionFenetre(FFeuilleServeurs, [this] {
    const QRect r = FFeuilleServeurs->contentsRect();
    // In a page 500 high the list gets 500 - 26 - 6 = 468 and the buttons start at 474. The max
    // keeps the height from going negative in a very small page.
    FListe->setGeometry(r.left(), r.top(), r.width(),
                        std::max(0, r.height() - KHauteurBouton - KEcartBoutons));
    PlacerBoutons(FFeuilleServeurs, {FBtnDemarrer, FBtnArreter, FBtnConnecter, FBtnInstaller,
                                     FBtnDesinstaller, FBtnActualiser});
  });
}

// Builds the tab's object, a hidden sheet and its controls for a server that has no entry in
// FPagesServeurs yet; CmdConnecter looks there first. The texts stay empty until ChargerLibelles
// and ChargerJournal fill them.
TFenetrePrincipale::TImpl::TPageServeur& TFenetrePrincipale::TImpl::ConstruirePageServeur(
    const UString& AIdent) {
  auto LPage = std::make_unique<TPageServeur>();
  TPageServeur& p = *LPage;
  p.Ident = AIdent;
  // Addresses split at ".": the page's identifier keeps none.
  UString LID = u"Serveur_" + AIdent;
  // For "Base.1" the tab's address becomes "Serveur_Base_1", while the map key, the sheet's object
  // name and the callbacks keep "Base.1".
  std::replace(LID.begin(), LID.end(), u'.', u'_');
  p.Objet = FCollection.Nouveau<TObjetAffichage>(LID);
  // A null object means the address is already taken. Stopping here leaves no sheet and no map
  // entry behind.
  if (!p.Objet) throw Exception(u"Page en double : " + LID);
  // The identifier is captured by value and looked up at each call, since a pointer into the
  // model's list would not survive a rebuild. The tab is visible only for a listed, logged-in
  // server; one gone from the list keeps its last label.
  p.Objet->OnMiseAJour = [this, AIdent](void*, TObjetAffichage* AObjet, bool& AVisible) {
    const TypeServeurConsole* s = FServeurs.Serveur(AIdent);
    AVisible = s && s->Connecte;
    if (s) AObjet->SetLibelle(NomServeurAdministre(s->Infos));
  };
  const TypeServeurConsole* s = FServeurs.Serveur(AIdent);
  p.Objet->SetLibelle(s ? NomServeurAdministre(s->Infos) : AIdent);

  p.Feuille = FPages->AjouterPage(p.Objet->Libelle());
  p.Feuille->setObjectName(VersQString(u"PageServeur_" + AIdent));
  p.Feuille->SetTabVisible(false);
  QWidget* f = p.Feuille;
  TCvLabel* LLibNom = NouveauLibelle(f, SFenetreLibNom, 105);
  TCvLabel* LLibDescriptif = NouveauLibelle(f, SFenetreLibDescriptif, 105);
  TCvLabel* LLibJournal = NouveauLibelle(f, SFenetreLibJournal, 300);
  p.EditNom = new TCvbsSkinEdit(f);
  p.EditNom->setObjectName(QStringLiteral("EditNom"));
  p.EditDescriptif = new TCvbsSkinEdit(f);
  p.EditDescriptif->setObjectName(QStringLiteral("EditDescriptif"));
  TCvbsSkinButton* LValider = NouveauBouton(f, "BtnValider", SFenetreBtnValider);
  p.MemoJournal = new TCvSkinMemo(f);
  p.MemoJournal->setObjectName(QStringLiteral("MemoJournal"));
  p.MemoJournal->setReadOnly(true);
  p.MemoJournal->setLineWrapMode(QPlainTextEdit::NoWrap);
  // The bar is a sibling of the memo, not a part of it: the layout below places it, and
  // MettreAJourBarre has to follow a change of the memo's size or text.
  auto* LBarre = new TCvbsSkinScrollBar(Qt::Vertical, f);
  p.MemoJournal->SetVScrollBar(LBarre);
  TCvbsSkinButton* LActualiser = NouveauBouton(f, "BtnActualiserJournal", SFenetreBtnActualiser);
  TCvbsSkinButton* LArreter = NouveauBouton(f, "BtnArreterServeur", SFenetreBtnArreterServeur);
  TCvbsSkinButton* LDeconnecter = NouveauBouton(f, "BtnDeconnecter", SFenetreBtnDeconnecter);
  LValider->OnClick = [this, AIdent](QObject*) { CmdValider(AIdent); };
  LActualiser->OnClick = [this, AIdent](QObject*) {
    // The page is not in the map yet when this lambda is made, so it is looked up at the click.
    auto i = FPagesServeurs.find(AIdent);
    if (i != FPagesServeurs.end()) ChargerJournal(*i->second);
  };
  LArreter->OnClick = [this, AIdent](QObject*) { CmdArreterServeur(AIdent); };
  LDeconnecter->OnClick = [this, AIdent](QObject*) { CmdDeconnecter(AIdent); };

  // Capturing by [=] copies the TPageServeur that p refers to, with its pointers as they are now.
  // The controls placed here must therefore be created before this line.
  new TDispositionFenetre(f, [=] {
    const QRect r = f->contentsRect();
    const int32_t x0 = r.left();
    const int32_t xe = x0 + 110;
    // In a page 500 wide, le is 390: the description takes all of it, and the name stops at 360.
    const int32_t le = std::max(100, r.width() - 110);
    LLibNom->move(x0, r.top() + 2);
    p.EditNom->setGeometry(xe, r.top(), std::min(le, 360), 17);
    LLibDescriptif->move(x0, r.top() + 26);
    p.EditDescriptif->setGeometry(xe, r.top() + 24, le, 17);
    LValider->move(xe, r.top() + 48);
    LLibJournal->move(x0, r.top() + 84);
    const int32_t yj = r.top() + 102;
    // In a page 500 high starting at 0, bottom() is 499 and hj is 499 - 26 - 6 - 102 = 365, so the
    // memo ends at row 466, above the buttons at 474. It keeps at least 40 rows, even if it then
    // overlaps them.
    const int32_t hj = std::max(40, r.bottom() - KHauteurBouton - KEcartBoutons - yj);
    // The memo gives up 18 columns: 17 for the bar and one left empty between them.
    p.MemoJournal->setGeometry(x0, yj, r.width() - 18, hj);
    LBarre->setGeometry(x0 + r.width() - 17, yj, 17, hj);
    p.MemoJournal->MettreAJourBarre();
    PlacerBoutons(f, {LActualiser, LArreter, LDeconnecter});
  });
  PropagerSkinData(f, SkinFenetre(0));
  auto [i, ok] = FPagesServeurs.emplace(AIdent, std::move(LPage));
  return *i->second;
}

const TypeServeurConsole* TFenetrePrincipale::TImpl::ServeurDeLigne(int32_t ARow) const {
  // With one fixed row, row 1 is index 0 and row 0 gives -1, answered by null. The sign is tested
  // before the conversion to size_t.
  const int32_t LIndice = ARow - FListe->FixedRows();
  const std::vector<TypeServeurConsole>& LServeurs = FServeurs.Serveurs();
  return LIndice >= 0 && size_t(LIndice) < LServeurs.size() ? &LServeurs[size_t(LIndice)] : nullptr;
}

const TypeServeurConsole* TFenetrePrincipale::TImpl::Selection() const {
  if (FListe->NombreLignesSelectionnees() < 1) return nullptr;
  // The selection is numbered from 1.
  return ServeurDeLigne(FListe->GetLigneSelectionnee(1));
}

// Replaces the rows, then selects the remembered server wherever it now stands: if it moves from
// index 2 to index 0, its new row is selected. Also run directly at the end of Construire and
// after a logout.
void TFenetrePrincipale::TImpl::Rafraichir() {
  FEnRafraichissement = true;
  const std::vector<TypeServeurConsole>& LServeurs = FServeurs.Serveurs();
  FListe->Liste().ViderSelection();
  FListe->DefinirNombreLignes(static_cast<int32_t>(LServeurs.size()), 0, 0);
  for (size_t i = 0; i < LServeurs.size(); ++i)
    if (!FIdentSelectionne.empty() &&
        LServeurs[i].Infos.IdentifiantServiceWindows == FIdentSelectionne)
      FListe->AjouterLigneSelectionnee(static_cast<int32_t>(i) + FListe->FixedRows());
  // A server gone from the list is forgotten, so it is not selected again by itself if it comes
  // back later.
  if (FListe->NombreLignesSelectionnees() == 0) FIdentSelectionne.clear();
  FEnRafraichissement = false;
  FListe->Liste().viewport()->update();

  // A server's page stays while it is logged in.
  TypeChangementsUpdateCollectionAffichage LChangements;
  FCollection.Update(nullptr, LChangements);
  if (!LChangements.EstVide()) FOnglets->Rafraichir(false);
  // Must follow the update, as it reads Visible() to leave the page of a server that has logged
  // out.
  MontrerCourant();
  // SurSelection ignored the changes made above, so the buttons and menu items are brought up to
  // date here.
  MettreAJourCommandes();
}

void TFenetrePrincipale::TImpl::MettreAJourCommandes() {
  // One rule feeds both the buttons and the menu, so they cannot disagree. With nothing selected,
  // CommandesPermises receives null.
  const TCommandesServeur c = CommandesPermises(Selection(), FAdministrateur);
  FBtnDemarrer->setEnabled(c.Demarrer);
  FBtnArreter->setEnabled(c.Arreter);
  FBtnConnecter->setEnabled(c.Connecter);
  FBtnInstaller->setEnabled(c.Installer);
  FBtnDesinstaller->setEnabled(c.Desinstaller);
  FMenuDemarrer->Enabled = c.Demarrer;
  FMenuArreter->Enabled = c.Arreter;
  FMenuConnecter->Enabled = c.Connecter;
  FMenuInstaller->Enabled = c.Installer;
  FMenuDesinstaller->Enabled = c.Desinstaller;
}

void TFenetrePrincipale::TImpl::MontrerObjet(TObjetAffichage* AObjet) {
  FObjetCourant = AObjet;
  // The list's sheet is the default, shown for an object that matches no server's page.
  TCvbsSkinTabSheet* LFeuille = FFeuilleServeurs;
  for (auto& [LIdent, p] : FPagesServeurs)
    if (p->Objet == AObjet) LFeuille = p->Feuille;
  // The page control shows the current page alone, under its caption.
  LFeuille->SetTabVisible(true);
  if (LFeuille != FFeuilleServeurs) LFeuille->SetCaption(AObjet->Libelle());
  // The others are hidden after the new sheet is shown, so the control is not left without a
  // visible tab in between.
  for (int32_t i = 0; i < FPages->PageCount(); ++i)
    if (FPages->Page(i) != LFeuille) FPages->Page(i)->SetTabVisible(false);
  FPages->SetTabIndex(0);
}

void TFenetrePrincipale::TImpl::MontrerCourant() {
  TObjetAffichage* LCourant = FObjetCourant;
  // Falls back to the list when nothing has been shown yet or when the current server's page is no
  // longer visible.
  if (!LCourant || !LCourant->Visible()) LCourant = FObjetServeurs;
  // The tabs' current page again, once they are enabled.
  if (FCollection.ObjetAffichageCourant() != LCourant && FOnglets->isEnabled())
    FOnglets->SelectionnerAdresse(LCourant->ID(), true);
  // Done even while the tabs are disabled, so the sheet stays right during a wait; Executer calls
  // this method again afterwards to reselect the tab.
  MontrerObjet(LCourant);
}

// AAction runs before this method returns, which is why the commands can capture their locals by
// reference. Only exceptions derived from std::exception are turned into a message.
bool TFenetrePrincipale::TImpl::Executer(const TChaineRessource& ATexte, const UString& ANom,
                                         const std::function<void()>& AAction) {
  const UString LTexte = Format(ATexte, {ANom});
  IPtr<IProgression> LPatience =
      CreerPatience(FFenetre, LTexte, TCvPatienceOptions{CvPOInfinie}, SkinFenetre(1));
  LPatience->Afficher();
  UString LCause;
  try {
    AAction();
  } catch (const std::exception& e) {
    LCause = MessageDe(e);
    // An empty LCause means success further down, so a failure without a text needs a placeholder.
    if (LCause.empty()) LCause = u"?";
  }
  // The wait screen goes first: MontrerCourant can reselect the tab only once the tabs are
  // enabled, and the failure message should not open over the wait.
  LPatience->Masquer();
  LPatience.reset();
  MontrerCourant();
  if (LCause.empty()) return true;
  Echec(ANom, LCause);
  return false;
}

void TFenetrePrincipale::TImpl::Echec(const UString& ANom, const UString& ACause) {
  // One line: the cause as the model gives it, its first line only.
  const UString LLigne = ACause.substr(0, ACause.find_first_of(u"\r\n"));
  MessageSimple(LLigne, Format(SFenetreEchecTitre, {ANom}));
}

namespace {
// The identifier and the name of a server, read before a long call (the list
// may be rebuilt meanwhile).
struct TCibleServeur {
  UString Ident;
  UString Nom;
};
// Copies the two texts out of the model's list; on null it answers false and leaves ACible
// untouched.
bool CibleDe(const TypeServeurConsole* AServeur, TCibleServeur& ACible) {
  if (!AServeur) return false;
  ACible.Ident = AServeur->Infos.IdentifiantServiceWindows;
  ACible.Nom = NomServeurAdministre(AServeur->Infos);
  return true;
}
}  // namespace

void TFenetrePrincipale::TImpl::CmdDemarrer() {
  TCibleServeur c;
  // The permission is checked here as well as on the button, whose state dates from the last
  // update. The other list commands begin the same way.
  if (!CibleDe(Selection(), c) || !CommandesPermises(Selection(), FAdministrateur).Demarrer) return;
  Executer(SFenetrePatienceDemarrer, c.Nom, [&] { FServeurs.Demarrer(c.Ident); });
}

void TFenetrePrincipale::TImpl::CmdArreter() {
  TCibleServeur c;
  if (!CibleDe(Selection(), c) || !CommandesPermises(Selection(), FAdministrateur).Arreter) return;
  Executer(SFenetrePatienceArreter, c.Nom, [&] { FServeurs.Arreter(c.Ident); });
}

void TFenetrePrincipale::TImpl::CmdInstaller() {
  TCibleServeur c;
  if (!CibleDe(Selection(), c) || !CommandesPermises(Selection(), FAdministrateur).Installer)
    return;
  Executer(SFenetrePatienceInstaller, c.Nom, [&] { FServeurs.Installer(c.Ident); });
}

void TFenetrePrincipale::TImpl::CmdDesinstaller() {
  TCibleServeur c;
  if (!CibleDe(Selection(), c) || !CommandesPermises(Selection(), FAdministrateur).Desinstaller)
    return;
  Executer(SFenetrePatienceDesinstaller, c.Nom, [&] { FServeurs.Desinstaller(c.Ident); });
}

void TFenetrePrincipale::TImpl::CmdConnecter() {
  TCibleServeur c;
  if (!CibleDe(Selection(), c) || !CommandesPermises(Selection(), FAdministrateur).Connecter)
    return;
  UString LMotDePasse;
  // An empty FSaisie counts as a cancelled dialog.
  const bool LValide = FSaisie && FSaisie(FFenetre, c.Nom, LMotDePasse);
  if (!LValide) {
    // Cleared on refusal too, as a replaced FSaisie may have left text in it.
    EffacerSecret(LMotDePasse);
    return;
  }
  // Executer catches the login's std::exception failures, so the clearing on the next line is
  // reached after those as well as after a success.
  const bool LConnecte = Executer(SFenetrePatienceConnecter, c.Nom,
                                  [&] { FServeurs.Connecter(c.Ident, LMotDePasse); });
  EffacerSecret(LMotDePasse);
  if (!LConnecte) return;
  auto i = FPagesServeurs.find(c.Ident);
  // A page left from an earlier login is reused, and its texts are loaded again below.
  TPageServeur& p = i != FPagesServeurs.end() ? *i->second : ConstruirePageServeur(c.Ident);
  TypeChangementsUpdateCollectionAffichage LChangements;
  // The order counts: the update makes the page's object visible now that its server is logged in,
  // the tabs are then rebuilt, and only after that can its address be selected.
  FCollection.Update(nullptr, LChangements);
  FOnglets->Rafraichir(false);
  FOnglets->SelectionnerAdresse(p.Objet->ID(), true);
  MontrerObjet(p.Objet);
  // Read once the page is showing, so a failure here gives a message but leaves the page open.
  ChargerLibelles(p);
  ChargerJournal(p);
}

void TFenetrePrincipale::TImpl::ChargerLibelles(TPageServeur& APage) {
  UString LNom, LDescriptif;
  try {
    FServeurs.GetLibelles(APage.Ident, LNom, LDescriptif);
  } catch (const std::exception& e) {
    // The edits keep what they showed before the failed read.
    Echec(APage.Objet->Libelle(), MessageDe(e));
    return;
  }
  APage.EditNom->setText(VersQString(LNom));
  APage.EditDescriptif->setText(VersQString(LDescriptif));
  // setText leaves the cursor at the end; back at 0, a long text is shown from its beginning.
  APage.EditNom->setCursorPosition(0);
  APage.EditDescriptif->setCursorPosition(0);
}

void TFenetrePrincipale::TImpl::ChargerJournal(TPageServeur& APage) {
  UString LTexte;
  try {
    const UString LXml = FServeurs.GetJournal(APage.Ident, {});
    // The inner try separates two failures: a journal that cannot be parsed is reported in the
    // memo itself, while a failed call shows a message and leaves the memo's old text.
    try {
      for (const TypeEvenementJournalConsole& e : LireEvenementsJournal(LXml)) {
        // The break goes before each line but the first: events "A" and "B" give "A\nB" with no
        // blank line at the end. An empty journal empties the memo.
        if (!LTexte.empty()) LTexte += u'\n';
        LTexte += LigneEvenementJournal(e);
      }
    } catch (const EXMLDocError& e) {
      LTexte = Format(SFenetreJournalIlisible, {e.Message()});
    }
  } catch (const std::exception& e) {
    Echec(APage.Objet->Libelle(), MessageDe(e));
    return;
  }
  APage.MemoJournal->setPlainText(VersQString(LTexte));
  APage.MemoJournal->MettreAJourBarre();
}

void TFenetrePrincipale::TImpl::CmdValider(const UString& AIdent) {
  auto i = FPagesServeurs.find(AIdent);
  if (i == FPagesServeurs.end()) return;
  TPageServeur& p = *i->second;
  const UString LNom = DepuisQString(p.EditNom->text());
  const UString LDescriptif = DepuisQString(p.EditDescriptif->text());
  // On failure the read-back is skipped, so the typed texts stay in the edits and can be
  // corrected.
  if (!Executer(SFenetrePatienceValider, p.Objet->Libelle(),
                [&] { FServeurs.AffecterLibelles(AIdent, LNom, LDescriptif); }))
    return;
  // What the server kept, read back.
  ChargerLibelles(p);
  ChargerJournal(p);
}

void TFenetrePrincipale::TImpl::CmdArreterServeur(const UString& AIdent) {
  auto i = FPagesServeurs.find(AIdent);
  if (i == FPagesServeurs.end()) return;
  // Copied, because an update during the call may change the object's label.
  const UString LNom = i->second->Objet->Libelle();
  Executer(SFenetrePatienceArreter, LNom, [&] { FServeurs.Stopper(AIdent); });
  // Requested after a failure too, since the server's state may have changed even when the call
  // reported an error.
  FServeurs.Rafraichir();
}

void TFenetrePrincipale::TImpl::CmdDeconnecter(const UString& AIdent) {
  try {
    FServeurs.Deconnecter(AIdent);
  } catch (const std::exception& e) {
    Echec(AIdent, MessageDe(e));
  }
  // Also run after a failure. Once the model no longer counts the server as logged in, this hides
  // its tab and returns to the list if its page was current.
  Rafraichir();
}

// ---

TFenetrePrincipale::TFenetrePrincipale(TServeursConsole& AServeurs)
    : FImpl(std::make_unique<TImpl>(*this, AServeurs)) {
  // FImpl is complete at this point, so if Construire throws, its destructor still frees the
  // window and unhooks the model.
  FImpl->Construire();
}

// Defined here because unique_ptr needs the complete TImpl to delete it, and the header only
// declares that type.
TFenetrePrincipale::~TFenetrePrincipale() = default;

QWidget* TFenetrePrincipale::Fenetre() const {
  return FImpl->FFenetre;
}

void TFenetrePrincipale::SetSaisieMotDePasse(TSaisieMotDePasse ASaisie) {
  FImpl->FSaisie = std::move(ASaisie);
}

bool TFenetrePrincipale::SelectionnerServeur(const UString& AIdent) {
  const std::vector<TypeServeurConsole>& LServeurs = FImpl->FServeurs.Serveurs();
  for (size_t i = 0; i < LServeurs.size(); ++i) {
    if (LServeurs[i].Infos.IdentifiantServiceWindows != AIdent) continue;
    AfficherPage(KIDPageServeurs);
    // Remembered at once, so that the next Rafraichir selects this server again.
    FImpl->FIdentSelectionne = AIdent;
    FImpl->FListe->Liste().ViderSelection();
    FImpl->FListe->AjouterLigneSelectionnee(static_cast<int32_t>(i) + FImpl->FListe->FixedRows());
    FImpl->FListe->Liste().viewport()->update();
    FImpl->MettreAJourCommandes();
    return true;
  }
  // Without a match, the current page and the selection stay as they were.
  return false;
}

UString TFenetrePrincipale::ServeurSelectionne() const {
  // Reads the list's actual selection, not the remembered identifier.
  const TypeServeurConsole* s = FImpl->Selection();
  return s ? s->Infos.IdentifiantServiceWindows : UString();
}

QWidget* TFenetrePrincipale::PageServeur(const UString& AIdent) const {
  auto i = FImpl->FPagesServeurs.find(AIdent);
  // The entry outlives the login, so visibility is what tells an open page from one kept for
  // later.
  return i != FImpl->FPagesServeurs.end() && i->second->Objet->Visible() ? i->second->Feuille
                                                                         : nullptr;
}

bool TFenetrePrincipale::AfficherPage(const UString& AID) {
  TObjetAffichage* LObjet = nullptr;
  if (AID == KIDPageServeurs) {
    LObjet = FImpl->FObjetServeurs;
  } else {
    // AID is the server's identifier, not the tab's address; the map leads from one to the other,
    // so "Base.1" selects "Serveur_Base_1". A page hidden since logout is refused.
    auto i = FImpl->FPagesServeurs.find(AID);
    if (i == FImpl->FPagesServeurs.end() || !i->second->Objet->Visible()) return false;
    LObjet = i->second->Objet;
  }
  FImpl->FOnglets->SelectionnerAdresse(LObjet->ID(), true);
  FImpl->MontrerObjet(LObjet);
  return true;
}

QWidget* TFenetrePrincipale::PageCourante() const {
  // MontrerObjet leaves a single visible tab, so the index is resolved among the visible sheets
  // rather than all those of FPages.
  return FImpl->FPages->FeuilleVisible(FImpl->FPages->TabIndex());
}

}  // namespace tessaron
