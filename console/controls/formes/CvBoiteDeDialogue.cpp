/*
 * Builds and runs a frameless dialog box made of a title, a content panel that can hold a frame,
 * and a bar of buttons chosen by kind. The constructor only stores its arguments; Initialiser, run
 * from AfterConstruction, creates the parts in order and then applies skin, buttons, image and
 * frame. Sizes are driven by the content: the client size is converted to a window size by adding
 * title, bar and borders, and Resize places the parts inside it. A click, Escape or the title's
 * close button records a kind in FDernierBouton and closes the box, and ShowModal turns that kind
 * into the result. The skinned variant adds colours taken from the skin and a title that follows
 * activation.
 */
#include "console/controls/formes/CvBoiteDeDialogue.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QScreen>
#include <QStyle>
#include <algorithm>
#include <cstdlib>

#include "console/controls/dessin/Canvas.h"
#include "console/controls/dessin/CouleurActive.h"
#include "console/controls/dessin/Graphiques.h"
#include "console/controls/formes/CvFrame.h"
#include "console/controls/formes/CvPanelArrondi.h"
#include "console/controls/formes/CvPanelTitre.h"
#include "console/controls/formes/CvSkinPanelTitre.h"
#include "console/controls/formes/SaisieFenetre.h"
#include "console/controls/modeles/FormeArrondieGeometrie.h"
#include "console/controls/modeles/JeuxCouleurs.h"
#include "console/controls/skin/CvbsSkinCtrls.h"
#include "console/controls/skin/CvbsSkinData.h"
#include "foundation/noyau/ChainesRessources.h"
#include "foundation/noyau/Exceptions.h"

namespace tessaron {

namespace {

TS_RESOURCESTRING(RS_BDOui, u"&Oui");
TS_RESOURCESTRING(RS_BDOuiPourTous, u"Oui pour tous");
TS_RESOURCESTRING(RS_BDNon, u"&Non");
TS_RESOURCESTRING(RS_BDNonPourTous, u"Non pour tous");
TS_RESOURCESTRING(RS_BDAnnuler, u"&Annuler");
TS_RESOURCESTRING(RS_BDValider, u"&Valider");
TS_RESOURCESTRING(RS_BDReessayer, u"&Réessayer");
TS_RESOURCESTRING(RS_BDVoirDonnees, u"Voir les données concernées");
TS_RESOURCESTRING(RS_BDExtraireDonnees, u"Extraire les données concernées");
TS_RESOURCESTRING(RS_BDFermer, u"&Fermer");
TS_RESOURCESTRING(RS_BDCreer, u"&Créer");
TS_RESOURCESTRING(RS_BDInterrompre, u"&Interrompre");
TS_RESOURCESTRING(RS_BDExporter, u"&Exporter");
TS_RESOURCESTRING(RS_BDRapportErreur, u"&Envoyer le rapport");
TS_RESOURCESTRING(RS_BDSuppression, u"Confirmer la suppression");
TS_RESOURCESTRING(RS_BDInutilise, u"Inutilisé");
TS_RESOURCESTRING(RS_BDTranstypage, u"Transtypage de classe incorrect");

// Per kind, by ordinal: its caption and its modal result.
struct TDescriptionBouton {
  const TChaineRessource* Libelle;
  TModalResult Resultat;
};
// Indexed by the kind's ordinal, so the rows must follow the order of TCvBDBouton. A row left out
// at the end would be zero-filled, with a null caption that LibelleBoutonBD dereferences. Several
// kinds share mrOk, so the modal result alone does not tell which of them was clicked.
constexpr TDescriptionBouton KBoutons[KNombreCvBDBoutons] = {
    {nullptr, mrNone},
    {&RS_BDOui, mrYes},
    {&RS_BDOuiPourTous, mrYesToAll},
    {&RS_BDNon, mrNo},
    {&RS_BDNonPourTous, mrNoToAll},
    {&RS_BDAnnuler, mrCancel},
    {&RS_BDValider, mrOk},
    {&RS_BDReessayer, mrRetry},
    {&RS_BDVoirDonnees, mrOk},
    {&RS_BDExtraireDonnees, mrOk},
    {&RS_BDFermer, mrOk},
    {&RS_BDCreer, mrNone},
    {&RS_BDInterrompre, mrNone},
    {&RS_BDExporter, mrOk},
    {&RS_BDRapportErreur, mrOk},
    {&RS_BDSuppression, mrYes},
};

constexpr int32_t KHauteurBarre = 30;
constexpr int32_t KEcartSansSkin = 2;
constexpr int32_t KEcartTitre = 4;      // below the title, and above the bar
constexpr int32_t KMargeBasBarre = 12;  // the bar's bottom from the window's, less the border

// Takes an int so that a value cast from outside the enumeration is refused as well; CvBAucun,
// whose row has no caption, is not a kind either.
bool EstGenre(int32_t AOrdinal) {
  return AOrdinal > CvBAucun && AOrdinal < KNombreCvBDBoutons;
}

}  // namespace

UString LibelleBoutonBD(TCvBDBouton ABouton) {
  if (!EstGenre(ABouton)) return {};
  return Charger(*KBoutons[ABouton].Libelle);
}

// ---------------------------------------------------------------------------
// TCvCustomBoiteDeDialogue

TCvCustomBoiteDeDialogue::TCvCustomBoiteDeDialogue(QWidget* AOwner)
    : TCvCustomBoiteDeDialogue(AOwner, {}, u"", nullptr, nullptr, nullptr) {}

TCvCustomBoiteDeDialogue::TCvCustomBoiteDeDialogue(QWidget* AOwner, TCvBDBoutons ABoutons,
                                                   UStringView ACaption,
                                                   const TClasseCadre* AClasseCadre,
                                                   const TGraphic* AImage, TCvbsSkinData* ASkinData)
    : TCvForme(AOwner),
      TSkinnableDelegue(this),
      TArrondissableParDelegation(this),
      FBoutonsCreation(ABoutons),
      FCaptionCreation(ACaption),
      FClasseCadreCreation(AClasseCadre),
      FImageCreation(AImage ? AImage->Cloner() : nullptr),
      FSkinDataCreation(ASkinData) {
  // Nothing more is built here: a virtual call such as CreerTitre would not reach a derived class
  // from a constructor. The title accessors therefore have to wait until AfterConstruction has
  // run.
  setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
}

TCvCustomBoiteDeDialogue::~TCvCustomBoiteDeDialogue() {
  // Comes first, since Resize and SurHauteurTitreChange do nothing once Destroying() is true, and
  // taking the parts down can still cause layout calls.
  MarquerDestruction();
  // The title and the buttons call back into the box: they go first.
  LibererCadre();
  // The buttons are Qt children of the bar and are deleted with it, so their pointers are only
  // cleared afterwards. A deleted child also leaves its parent's list, so Qt does not delete it a
  // second time.
  delete FBarreBoutons;
  FBarreBoutons = nullptr;
  FBoutonsBD.fill(nullptr);
  delete FTitre;
  FTitre = nullptr;
}

void TCvCustomBoiteDeDialogue::AfterConstruction() {
  // The virtual call reaches the override of the class actually built, which is how the skinned
  // box adds its own steps.
  Initialiser();
}

void TCvCustomBoiteDeDialogue::Initialiser() {
  const TJeuxCouleurs LViolette = JeuCouleursViolette();
  // The rounded shape.
  SetRayonCourbure(8);
  // The links are cut so that radius and corners of a rounded ancestor are not taken over by the
  // box.
  SetParentRayonCourbure(false);
  SetParentCoinsArrondis(false);
  SetMAJRegion(true);
  SetBordure(true);
  SetLargeurBordure(2);
  Arrondi().CouleurBordure()->SetCouleurActive(LViolette.CouleurFoncee);
  // No skin callback while the title, the panel and the bar are still to be made; it is installed
  // further down, once they exist.
  CvSkinInformations().SetOnInitialiseSkinData(nullptr);
  // The form.
  FBorderWidth = 8;
  resize(424, 211);
  SetKeyPreview(true);
  OnKeyDown = [this](QObject*, uint16_t& AKey, bool) {
    if (AKey != VK_ESCAPE) return;
    // Zero marks the key as handled. Escape records the choice and closes without calling any
    // button's handler or OnBoutonFermerTitreClick.
    AKey = 0;
    FDernierBouton = ChoixEchap();
    close();
  };
  // Qt otherwise reports moves only while a mouse button is down, and mouseMoveEvent has to change
  // the cursor over the edges before any press.
  setMouseTracking(true);
  // The title.
  FTitre = CreerTitre();
  FTitre->setGeometry(FBorderWidth, FBorderWidth, std::max(0, width() - 2 * FBorderWidth),
                      FTitre->height());
  FTitre->show();
  // The content panel.
  FPanelContenu = new TCvCustomPanelArrondi(this);
  FPanelContenu->SetParentRayonCourbure(false);
  FPanelContenu->SetParentCoinsArrondis(false);
  // With no rounded corner on the panel, BordsContenu adds nothing to the size conversions.
  FPanelContenu->SetCoinsArrondis({});
  FPanelContenu->SetParentColor(true);
  SetAlign(FPanelContenu, alClient);
  FPanelContenu->show();
  SetColor(LViolette.CouleurClaire);
  // The buttons' state.
  SetCaption(FCaptionCreation);
  FBoutons = {};
  FDernierBouton = CvBAucun;
  FLargeurs.fill(0);
  FOnBoutonClick.fill(nullptr);
  FActifs.fill(true);
  FActifs[CvBAucun] = false;
  for (int32_t k = 0; k < KNombreCvBDBoutons; ++k)
    FLibelles[size_t(k)] = LibelleBoutonBD(TCvBDBouton(k));
  // The bar.
  FBarreBoutons = new QWidget(this);
  FBarreBoutons->resize(0, 0);
  FBarreBoutons->show();
  // Called by hand because Qt holds back the resize event of a hidden widget until it is shown.
  Resize();
  // The skin comes before the buttons, so that CreerBoutons finds it and measures skinned widths.
  // The callback is not yet installed, hence the explicit layout.
  if (FSkinDataCreation) {
    CvSkinInformations().SetCvSkinData(FSkinDataCreation);
    MettreEnPageBarre();
  }
  CvSkinInformations().SetOnInitialiseSkinData([this](TCvbsSkinData*) { MettreEnPageBarre(); });
  // Both branches end in MettreEnPageBarre, the first one through CreerBoutons.
  if (!FBoutonsCreation.EstVide())
    SetBoutons(FBoutonsCreation);
  else
    MettreEnPageBarre();
  if (FImageCreation) SetImage(FImageCreation.get());
  FImageCreation.reset();
  // SetClassOfCadre sizes the box from the frame and may throw EInvalidCast; without a class the
  // box gets the default client size of 300 x 100.
  if (FClasseCadreCreation)
    SetClassOfCadre(FClasseCadreCreation);
  else
    TaillerSelonContenu();
  QStyle* LStyle = style();
  // The scroll bar's thickness serves as the side of the bottom-right resize grip, which the
  // Resize below computes again with it.
  FLargeurAscenseurVertical = LStyle->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
  FHauteurAscenseurHorizontal = FLargeurAscenseurVertical;
  Resize();
}

// Runs before FTitre is assigned, as CreerTitre has not returned yet, so it must work on ATitre
// only.
void TCvCustomBoiteDeDialogue::PreparerTitre(TCvCustomPanelTitre* ATitre) {
  ATitre->SetBoutonAide(false);
  ATitre->OnAideClick = [this](QObject*) {
    // The handler is looked up at the click, so it can be assigned or replaced after the title has
    // been prepared.
    if (OnBoutonAideTitreClick) OnBoutonAideTitreClick(this);
  };
  ATitre->SetBoutonFermer(true);
  ATitre->OnFermerClick = [this](QObject*) { ClicFermerTitre(); };
  ATitre->SetBoutonConfiguration(false);
  ATitre->OnConfigurationClick = [this](QObject*) {
    if (OnBoutonConfigutationTitreClick) OnBoutonConfigutationTitreClick(this);
  };
  ATitre->SetImage(nullptr);
  ATitre->SetParentRayonCourbure(true);
  ATitre->SetParentCoinsArrondis(true);
  ATitre->SetVertAutoSize(true);
  ATitre->SetVerticalAlignment(taVerticalCenter);
  ATitre->SetBasculeCours(false);
  ATitre->SetDegrade(false);
  // A press on the title, not on its buttons, goes on to the box, which
  // drags itself (mousePressEvent).
  ATitre->SurHauteurChange = [this](QObject*, int32_t AAncienne, int32_t ANouvelle) {
    SurHauteurTitreChange(AAncienne, ANouvelle);
  };
}

TCvCustomPanelTitre* TCvCustomBoiteDeDialogue::CreerTitre() {
  auto* LTitre = new TCvPanelTitre(this);
  LTitre->Font().SetSize(9);
  LTitre->Font().Style = TFontStyles{fsBold};
  LTitre->Font().Color = clWhite;
  PreparerTitre(LTitre);
  LTitre->SetColor(JeuCouleursViolette().CouleurFoncee);
  return LTitre;
}

bool TCvCustomBoiteDeDialogue::ChercherInterface(const TGUID& AGuid, void** ASortie) {
  if (AGuid == ISkinnable::IID) {
    *ASortie = static_cast<ISkinnable*>(this);
    return true;
  }
  if (AGuid == IArrondissable::IID) {
    *ASortie = static_cast<IArrondissable*>(this);
    return true;
  }
  return TComposantInterfacable::ChercherInterface(AGuid, ASortie);
}

// --- The title's properties.

UString TCvCustomBoiteDeDialogue::Caption() const {
  return FTitre->Caption();
}

void TCvCustomBoiteDeDialogue::SetCaption(UStringView AValeur) {
  FTitre->SetCaption(AValeur);
  // The frameless box draws its own title, but the window system still takes the name of the
  // window from here.
  setWindowTitle(QString::fromUtf16(AValeur.data(), qsizetype(AValeur.size())));
}

bool TCvCustomBoiteDeDialogue::Aide() const {
  return FTitre->BoutonAide();
}
void TCvCustomBoiteDeDialogue::SetAide(bool AValeur) {
  FTitre->SetBoutonAide(AValeur);
}
bool TCvCustomBoiteDeDialogue::Configuration() const {
  return FTitre->BoutonConfiguration();
}
void TCvCustomBoiteDeDialogue::SetConfiguration(bool AValeur) {
  FTitre->SetBoutonConfiguration(AValeur);
}
bool TCvCustomBoiteDeDialogue::BoutonFermerTitre() const {
  return FTitre->BoutonFermer();
}
void TCvCustomBoiteDeDialogue::SetBoutonFermerTitre(bool AValeur) {
  FTitre->SetBoutonFermer(AValeur);
}
TPicture& TCvCustomBoiteDeDialogue::Image() {
  return FTitre->Image();
}
void TCvCustomBoiteDeDialogue::SetImage(const TGraphic* AGraphique) {
  FTitre->SetImage(AGraphique);
}

TCvFlatBoutonImage* TCvCustomBoiteDeDialogue::BoutonPersonnelTitre(
    UStringView ANomBoutonPerso) const {
  return FTitre->BoutonPersonnel(ANomBoutonPerso);
}

TCvFlatBoutonImage* TCvCustomBoiteDeDialogue::AjouterBoutonTitre(int32_t APosition,
                                                                 UStringView ANom) {
  return FTitre->AjouterBouton(APosition, ANom);
}

void TCvCustomBoiteDeDialogue::SupprimerBoutonTitre(UStringView ANom) {
  FTitre->SupprimerBouton(ANom);
}

// --- The buttons.

void TCvCustomBoiteDeDialogue::SetBoutons(TCvBDBoutons ABoutons) {
  // The buttons are made anew even for kinds that stay, so a pointer obtained from Bouton does not
  // outlive this call. Captions, enabled states and handlers are stored by kind and carry over.
  FBoutons = {};
  FLargeurs.fill(0);
  for (TCvbsSkinButton*& LBouton : FBoutonsBD) {
    delete LBouton;
    LBouton = nullptr;
  }
  // Copied kind by kind to leave CvBAucun out: an empty FBoutons then means that there is no
  // button, which the size computations rely on.
  for (int32_t k = CvBAucun + 1; k < KNombreCvBDBoutons; ++k)
    if (ABoutons.Contient(TCvBDBouton(k))) FBoutons.Inclure(TCvBDBouton(k));
  CreerBoutons();
}

void TCvCustomBoiteDeDialogue::CreerBoutons() {
  if (FBarreBoutons == nullptr) return;
  // isHidden rather than isVisible: before the box is shown isVisible is false for the bar too,
  // and restoring that value would hide it explicitly.
  const bool LVisible = !FBarreBoutons->isHidden();
  FBarreBoutons->hide();
  TCvbsSkinData* LSkin = GetCvSkinData();
  // Made in order of kind, each at the end of the window's focus chain: the
  // tab order runs from the lowest kind to the highest (the toolkit's
  // setTabOrder, chained pair by pair, misplaces the last ones).
  for (int32_t k = CvBAucun + 1; k < KNombreCvBDBoutons; ++k) {
    const auto LGenre = TCvBDBouton(k);
    if (!FBoutons.Contient(LGenre)) continue;
    TCvbsSkinButton* LBouton = nullptr;
    try {
      LBouton = new TCvbsSkinButton(FBarreBoutons);
      if (LSkin) LBouton->SetSkinData(LSkin);
      LBouton->SetCaption(FLibelles[size_t(k)]);
      // The kind is captured by value; the loop variable is gone when the click comes.
      LBouton->OnClick = [this, LGenre](QObject*) { ClicBouton(LGenre); };
      LBouton->setEnabled(FActifs[size_t(k)]);
      LBouton->show();
      FLargeurs[size_t(k)] = LBouton->width();
      // Stored last, so a button deleted in the handler below has left no pointer behind and its
      // slot stays null.
      FBoutonsBD[size_t(k)] = LBouton;
    } catch (...) {
      // A button that cannot be made is left out; the others stay.
      delete LBouton;
      FBoutons.Exclure(LGenre);
    }
  }
  FBarreBoutons->setVisible(LVisible);
  MettreEnPageBarre();
}

TCvbsSkinButton* TCvCustomBoiteDeDialogue::Bouton(TCvBDBouton ATypeBouton) const {
  // Null for a kind that is valid but not in the present set, as well as for CvBAucun.
  return EstGenre(ATypeBouton) ? FBoutonsBD[ATypeBouton] : nullptr;
}

void TCvCustomBoiteDeDialogue::SetOnBoutonClick(TCvBDBouton ATypeBouton,
                                                TNotifyEvent AOnBoutonClick) {
  if (!EstGenre(ATypeBouton)) return;
  // Kept whether or not the button exists yet; ClicBouton looks it up at the time of the click.
  FOnBoutonClick[ATypeBouton] = std::move(AOnBoutonClick);
}

void TCvCustomBoiteDeDialogue::SetBoutonActif(TCvBDBouton ATypeBouton, bool AActif) {
  if (!EstGenre(ATypeBouton)) return;
  // The state is kept for a kind without a button too, and CreerBoutons applies it when that
  // button is made.
  FActifs[ATypeBouton] = AActif;
  for (size_t k = 0; k < FBoutonsBD.size(); ++k)
    if (FBoutonsBD[k]) FBoutonsBD[k]->setEnabled(FActifs[k]);
  update();
}

void TCvCustomBoiteDeDialogue::DonnerFocusAuBouton(TCvBDBouton ATypeBouton) {
  if (TCvbsSkinButton* LBouton = Bouton(ATypeBouton))
    LBouton->setFocus(Qt::OtherFocusReason);
  else if (FBarreBoutons)
    FBarreBoutons->setFocus(Qt::OtherFocusReason);
}

TModalResult TCvCustomBoiteDeDialogue::ResultatBouton(TCvBDBouton ATypeBouton) {
  // CvBAucun is let through here, unlike in EstGenre: its row gives mrNone.
  return ATypeBouton < KNombreCvBDBoutons ? KBoutons[ATypeBouton].Resultat : mrNone;
}

TCvBDBouton TCvCustomBoiteDeDialogue::ChoixEchap() const {
  // The first kind present wins: with CvBNo and CvBNoToAll the answer is CvBNoToAll. When none of
  // the three is there the result is CvBFermer, even if the box has no such button.
  for (TCvBDBouton k : {CvBCancel, CvBNoToAll, CvBNo})
    if (FBoutons.Contient(k)) return k;
  return CvBFermer;
}

void TCvCustomBoiteDeDialogue::ClicBouton(TCvBDBouton ATypeBouton) {
  // Recorded before the handler runs, so that the handler already sees the choice.
  FDernierBouton = ATypeBouton;
  // The handler may delete the box. The QPointer then becomes null and close is not called on a
  // dead object.
  QPointer<TCvCustomBoiteDeDialogue> LSoi(this);
  if (FBoutons.Contient(ATypeBouton) && FOnBoutonClick[ATypeBouton])
    FOnBoutonClick[ATypeBouton](FBoutonsBD[ATypeBouton]);
  if (LSoi) close();
}

void TCvCustomBoiteDeDialogue::ClicFermerTitre() {
  FDernierBouton = ChoixEchap();
  // Guards against a box deleted by the handler, as in ClicBouton.
  QPointer<TCvCustomBoiteDeDialogue> LSoi(this);
  if (OnBoutonFermerTitreClick) OnBoutonFermerTitreClick(this);
  if (LSoi) close();
}

TCvCustomBoiteDeDialogue* TCvCustomBoiteDeDialogue::BoiteDeDialogueParente(QObject* AControl) {
  auto* LControle = qobject_cast<QWidget*>(AControl);
  if (LControle == nullptr) return nullptr;
  // Starts at the parent, so a box given as AControl does not find itself. parentWidget also
  // crosses window borders, so a control in a window owned by a box reaches that box.
  for (QWidget* p = LControle->parentWidget(); p; p = p->parentWidget())
    if (auto* LBoite = dynamic_cast<TCvCustomBoiteDeDialogue*>(p)) return LBoite;
  return nullptr;
}

// --- Showing.

void TCvCustomBoiteDeDialogue::Afficher(bool AAttendre) {
  (void)AAttendre;
  // Modal whatever AAttendre says; the result is dropped.
  ShowModal();
}

TModalResult TCvCustomBoiteDeDialogue::ShowModal() {
  // Cleared at each showing: a box closed without a recorded choice returns mrNone instead of the
  // previous answer.
  FDernierBouton = CvBAucun;
  TCvForme::ShowModal();
  return ResultatBouton(FDernierBouton);
}

// --- The frame.

void TCvCustomBoiteDeDialogue::LibererCadre() {
  delete FCadre;
  FCadre = nullptr;
  FClasseCadre = nullptr;
}

void TCvCustomBoiteDeDialogue::SetClassOfCadre(const TClasseCadre* AClasse) {
  // The old frame goes before the new one is made, so a failed creation below leaves the box with
  // no frame, at its default size.
  if (FCadre) {
    LibererCadre();
    TaillerSelonContenu();
  }
  if (AClasse == nullptr) return;
  TCvCustomFrame* LCadre = AClasse->Creer(this);
  // Checked before FCadre is assigned; the wrong object is deleted and the box keeps no trace of
  // it.
  if (dynamic_cast<TCvFrame*>(LCadre) == nullptr) {
    delete LCadre;
    throw EInvalidCast(Charger(RS_BDTranstypage));
  }
  FCadre = LCadre;
  FClasseCadre = AClasse;
  // The frame stays unaligned while the box takes its size from it. Aligned to the client area
  // first, it would be stretched to the panel and its own size would be lost.
  SetAlign(LCadre, alNone);
  LCadre->SetParent(FPanelContenu);
  TaillerSelonContenu();
  SetAlign(LCadre, alClient);
}

// --- Sizes.

int32_t TCvCustomBoiteDeDialogue::HauteurTitreEtBarre() const {
  int32_t h = 0;
  // With a title 24 high placed at the border this adds 0 + 24 + 4 = 28; the bar adds 30 + 4,
  // which makes 62 in all.
  if (FTitre) h += (FTitre->y() - FBorderWidth) + FTitre->height() + KEcartTitre;
  if (FBarreBoutons && !FBoutons.EstVide()) h += FBarreBoutons->height() + KEcartTitre;
  return h;
}

int32_t TCvCustomBoiteDeDialogue::BordsContenu() const {
  if (FPanelContenu == nullptr || FPanelContenu->GetCoinsArrondis().EstVide()) return 0;
  return 2 * FPanelContenu->BorderWidth();
}

int32_t TCvCustomBoiteDeDialogue::ClientHeight() const {
  // For a box 211 high with a border of 8, a title of 24 and a bar of 30: 211 - 16 - 62 = 133, the
  // panel having no corners.
  return height() - 2 * FBorderWidth - HauteurTitreEtBarre() - BordsContenu();
}

void TCvCustomBoiteDeDialogue::SetClientHeight(int32_t AValeur) {
  // The flag makes Resize return at once if the resize event comes during the call. The layout is
  // then done a single time below, unless Resize itself is the caller and will finish it.
  FConversionHauteur = true;
  resize(width(), AValeur + HauteurTitreEtBarre() + BordsContenu() + 2 * FBorderWidth);
  FConversionHauteur = false;
  if (!FDansResize) Resize();
}

int32_t TCvCustomBoiteDeDialogue::ClientWidth() const {
  return width() - 2 * FBorderWidth - BordsContenu();
}

void TCvCustomBoiteDeDialogue::SetClientWidth(int32_t AValeur) {
  FConversionLargeur = true;
  resize(AValeur + BordsContenu() + 2 * FBorderWidth, height());
  FConversionLargeur = false;
  if (!FDansResize) Resize();
}

void TCvCustomBoiteDeDialogue::SetColor(TColor AValeur) {
  FColor = AValeur;
  update();
}

void TCvCustomBoiteDeDialogue::SetBorderWidth(int32_t AValeur) {
  // Compared before the clamp, so a negative value goes on and is stored as 0.
  if (AValeur == FBorderWidth) return;
  FBorderWidth = std::max(0, AValeur);
  Resize();
}

void TCvCustomBoiteDeDialogue::TaillerSelonContenu() {
  if (FCadre) {
    // Both sizes are read first: SetClientWidth lays the box out, which can change the height of a
    // frame aligned to the panel.
    const int32_t LLargeur = FCadre->width(), LHauteur = FCadre->height();
    SetClientWidth(LLargeur);
    SetClientHeight(LHauteur);
  } else {
    SetClientWidth(300);
    SetClientHeight(100);
  }
  Resize();
}

void TCvCustomBoiteDeDialogue::AdjustClientRect(TRect& ARect) {
  // For a box of 424 x 211, border 8, title 24 and bar 30, the rectangle becomes {8, 8, 416, 203},
  // then Top 36, then {8, 40, 416, 173}. Its height of 133 must agree with ClientHeight, so the
  // two have to be changed together.
  ARect = ARect.Inflate(-FBorderWidth, -FBorderWidth);
  if (FTitre) ARect.Top += (FTitre->y() - FBorderWidth) + FTitre->height() + KEcartTitre;
  if (FBarreBoutons && !FBoutons.EstVide()) {
    ARect.Top += KEcartTitre;
    ARect.Bottom -= FBarreBoutons->height();
  }
}

bool TCvCustomBoiteDeDialogue::SansSkin() {
  return GetCvSkinData() == nullptr;
}

// --- The bar.

void TCvCustomBoiteDeDialogue::MettreEnPageBarre() {
  if (FBarreBoutons == nullptr) {
    setMinimumWidth(0);
    TaillerSelonContenu();
    return;
  }
  int32_t LLargeur = 0, LHauteur = 0;
  if (!FBoutons.EstVide()) {
    LHauteur = KHauteurBarre;
    // Without a skin, buttons of 80 and 90 give 1 + 82 + 92 = 175, and a minimum window width of
    // 191.
    LLargeur = 1;
    for (int32_t k = CvBAucun + 1; k < KNombreCvBDBoutons; ++k) {
      if (!FBoutons.Contient(TCvBDBouton(k))) continue;
      // Read again on each pass, because a change of skin may have altered the button's width.
      if (FBoutonsBD[size_t(k)]) FLargeurs[size_t(k)] = FBoutonsBD[size_t(k)]->width();
      LLargeur += FLargeurs[size_t(k)] + (SansSkin() ? KEcartSansSkin : 0);
    }
  }
  FBarreBoutons->resize(LLargeur, LHauteur);
  // Set before the box is sized, so that content narrower than the bar cannot make the window too
  // small for its buttons.
  setMinimumWidth(LLargeur + 16);
  TaillerSelonContenu();
  PlacerBoutons();
}

void TCvCustomBoiteDeDialogue::PlacerBoutons() {
  FX = FBarreBoutons ? FBarreBoutons->width() : ClientWidth();
  const int32_t LEcart = SansSkin() ? KEcartSansSkin : 0;
  // From the highest kind down, starting at the right edge, so the lowest kind ends up leftmost,
  // matching the tab order. In a bar 300 wide without a skin, buttons of 80 and 90 land at x = 128
  // and x = 210.
  for (int32_t k = KNombreCvBDBoutons - 1; k > CvBAucun; --k) {
    TCvbsSkinButton* LBouton = FBoutonsBD[size_t(k)];
    if (LBouton == nullptr || !FBoutons.Contient(TCvBDBouton(k))) continue;
    LBouton->move(FX - LBouton->width(), 0);
    FX = LBouton->x() - LEcart;
  }
}

// --- Layout.

void TCvCustomBoiteDeDialogue::Resize() {
  if (FConversionHauteur || FConversionLargeur || FTitre == nullptr || Destroying()) return;
  // Saved and restored rather than just cleared, so that a nested call does not end the protection
  // of the outer one.
  const bool LDejaDansResize = FDansResize;
  FDansResize = true;
  FPoignee = {width() - FLargeurAscenseurVertical, height() - FHauteurAscenseurHorizontal, width(),
              height()};
  // The rectangle has changed size, and AppliquerArrondis would otherwise go on using the region
  // it computed before.
  SetMAJRegion(true);
  const int32_t LInterieur = ClientHeight();
  const int32_t LLargeurClient = std::max(0, width() - 2 * FBorderWidth);
  FTitre->setGeometry(FBorderWidth, FBorderWidth, LLargeurClient, FTitre->height());
  FTitre->ArrangerTitre();
  // Arranging may change the title's height. If it goes from 24 to 40, ClientHeight falls from 133
  // to 117 and the box grows by 16 to give the content its 133 back.
  if (ClientHeight() != LInterieur) SetClientHeight(LInterieur);
  Realign();
  // Aligning the content may have moved them by their anchors: placed last.
  FTitre->setGeometry(FBorderWidth, FBorderWidth, LLargeurClient, FTitre->height());
  if (FBarreBoutons && !FBoutons.EstVide()) {
    FBarreBoutons->setGeometry(FBorderWidth,
                               FBorderWidth + height() - FBarreBoutons->height() - KMargeBasBarre,
                               LLargeurClient, FBarreBoutons->height());
    PlacerBoutons();
  }
  FDansResize = LDejaDansResize;
  InvalidateNC();
}

void TCvCustomBoiteDeDialogue::SurHauteurTitreChange(int32_t AAncienne, int32_t ANouvelle) {
  // During Resize the height is already compensated there; doing it here as well would count it
  // twice.
  if (FDansResize || Destroying()) return;
  // The content keeps its height: the box takes the difference.
  SetClientHeight(ClientHeight() + ANouvelle - AAncienne);
}

void TCvCustomBoiteDeDialogue::resizeEvent(QResizeEvent* AEvenement) {
  TCvForme::resizeEvent(AEvenement);
  Resize();
}

// --- Hit test, moving and resizing.

int32_t TCvCustomBoiteDeDialogue::TesterZone(const QPoint& APoint) const {
  if (!FResizeable) return HTCLIENT;
  // As the rounded forms count: y from below the title (its height + 4).
  const int32_t t = FTitre ? FTitre->height() : 0;
  const TPoint p{APoint.x(), APoint.y() - t - 4};
  // The grip is tested first, as the bottom and right bands overlap it and would otherwise hide
  // it.
  if (FPoignee.Contains({APoint.x(), APoint.y()})) return HTBOTTOMRIGHT;
  if (std::abs(p.Y + t + 4 - height()) < 8) return HTBOTTOM;
  if (std::abs(p.X - width()) < 8) return HTRIGHT;
  // The offsets reduce to y + 4 < 8, so the top band covers y = 0 to 3, while the left one covers
  // x = 0 to 7. In a corner where two bands meet, the earlier test wins.
  if (std::abs(p.Y + t + 8) < 8) return HTTOP;
  if (std::abs(p.X) < 8) return HTLEFT;
  return HTCLIENT;
}

void TCvCustomBoiteDeDialogue::mousePressEvent(QMouseEvent* AEvenement) {
  const QPoint p = AEvenement->position().toPoint();
  // The box's own surface and its title drag; the content does not.
  QWidget* LSous = childAt(p);
  const bool LSurBoite =
      LSous == nullptr || LSous == FTitre || (FTitre && FTitre->isAncestorOf(LSous));
  if (AEvenement->button() != Qt::LeftButton || !LSurBoite) {
    TCvForme::mousePressEvent(AEvenement);
    return;
  }
  // The screen position is used because the box moves under the pointer, which would shift
  // positions relative to it.
  FSaisie.Commencer(this, TesterZone(p), AEvenement->globalPosition().toPoint());
  AEvenement->accept();
}

void TCvCustomBoiteDeDialogue::mouseMoveEvent(QMouseEvent* AEvenement) {
  // Outside a drag a move only updates the cursor to match the zone that a press would take.
  if (!FSaisie.EnCours()) {
    setCursor(CurseurZoneSaisie(TesterZone(AEvenement->position().toPoint())));
    TCvForme::mouseMoveEvent(AEvenement);
    return;
  }
  FSaisie.Suivre(this, AEvenement->globalPosition().toPoint());
}

void TCvCustomBoiteDeDialogue::mouseReleaseEvent(QMouseEvent* AEvenement) {
  if (FSaisie.EnCours()) {
    FSaisie.Finir();
    AEvenement->accept();
    return;
  }
  TCvForme::mouseReleaseEvent(AEvenement);
}

// --- Painting and showing.

void TCvCustomBoiteDeDialogue::paintEvent(QPaintEvent*) {
  TCanvas c(this);
  // The background goes first, since the border is painted over it. FRegion is a member because
  // the region must last from one paint to the next.
  c.Brush().Color = FColor;
  c.FillRect(Bounds(0, 0, width(), height()));
  AppliquerArrondis(true, &c, FRegion, Bounds(0, 0, width(), height()), false);
}

void TCvCustomBoiteDeDialogue::showEvent(QShowEvent* AEvenement) {
  TCvForme::showEvent(AEvenement);
  // Centred at the first showing only: a box hidden and shown again stays where the user left it.
  if (FCentree) return;
  FCentree = true;
  // Centred on the screen of the window it belongs to.
  QWidget* LProprietaire = parentWidget() ? parentWidget()->window() : QApplication::activeWindow();
  // The active window may be this box itself, in which case its own screen is used.
  QScreen* LEcran = LProprietaire && LProprietaire != this ? LProprietaire->screen() : screen();
  if (LEcran == nullptr) LEcran = QGuiApplication::primaryScreen();
  // Qt sets WA_Moved when a position was given explicitly; such a position is respected.
  if (LEcran == nullptr || testAttribute(Qt::WA_Moved)) return;
  QRect LCadre = geometry();
  LCadre.moveCenter(LEcran->geometry().center());
  move(LCadre.topLeft());
}

// ---------------------------------------------------------------------------
// TCvBoiteDeDialogueGenerale

UString TCvBoiteDeDialogueGenerale::Inutilise() {
  return Charger(RS_BDInutilise);
}

// ---------------------------------------------------------------------------
// TCvCustomSkinBoiteDeDialogue

TCvCustomSkinBoiteDeDialogue::TCvCustomSkinBoiteDeDialogue(QWidget* AOwner)
    : TCvCustomSkinBoiteDeDialogue(AOwner, {}, u"", nullptr, nullptr) {}

TCvCustomSkinBoiteDeDialogue::TCvCustomSkinBoiteDeDialogue(QWidget* AOwner, TCvBDBoutons ABoutons,
                                                           UStringView ACaption,
                                                           const TClasseCadre* AClasseCadre,
                                                           TCvbsSkinData* ASkinData)
    : TCvBoiteDeDialogueGenerale(AOwner, ABoutons, ACaption, AClasseCadre, nullptr, ASkinData) {
  // The title is active while the application is and this box has focus.
  connect(
      qApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState AEtat) {
        // Being the active window is not enough: the title is also shown inactive when the whole
        // application loses activation. Changes between windows of the application come through
        // changeEvent.
        SuivreActivation(AEtat == Qt::ApplicationActive && QApplication::activeWindow() == this);
      });
}

void TCvCustomSkinBoiteDeDialogue::Initialiser() {
  TCvBoiteDeDialogueGenerale::Initialiser();
  // Replaces the callback installed by the base, which only lays out the bar; InitSkinData does
  // that too. It has to come after the base call, which would overwrite it.
  CvSkinInformations().SetOnInitialiseSkinData(
      [this](TCvbsSkinData* ASkinData) { InitSkinData(ASkinData); });
  // A skin attached during the base call was not seen by this callback, so it is applied now.
  if (TCvbsSkinData* LSkin = GetCvSkinData()) InitSkinData(LSkin);
}

TCvCustomPanelTitre* TCvCustomSkinBoiteDeDialogue::CreerTitre() {
  // No text or background colour is set, unlike in the base class.
  auto* LTitre = new TCvSkinPanelTitreDlg(this);
  LTitre->Font().SetSize(9);
  PreparerTitre(LTitre);
  return LTitre;
}

TCvSkinPanelTitreDlg* TCvCustomSkinBoiteDeDialogue::TitreDlg() const {
  return dynamic_cast<TCvSkinPanelTitreDlg*>(Titre());
}

void TCvCustomSkinBoiteDeDialogue::InitSkinData(TCvbsSkinData* ASkinData) {
  const TJeuxCouleurs& j = ASkinData->SkinJeuxCouleurs();
  // The qualified name calls the base setter directly, whatever a derived class overrides.
  TCvCustomBoiteDeDialogue::SetColor(j.CouleurLight);
  InvalidateNC();
  Arrondi().CouleurBordure()->SetCouleurActive(j.CouleurFoncee);
  // Button widths and the gap between them depend on the skin, so the bar is measured again, and
  // with it the box.
  MettreEnPageBarre();
}

void TCvCustomSkinBoiteDeDialogue::SuivreActivation(bool AActive) {
  // Acts on a real change only, as the application's signal and changeEvent can both report the
  // same one.
  if (TCvSkinPanelTitreDlg* t = TitreDlg(); t && t->Active() != AActive) {
    t->SetActive(AActive);
    update();
  }
}

void TCvCustomSkinBoiteDeDialogue::changeEvent(QEvent* AEvenement) {
  TCvBoiteDeDialogueGenerale::changeEvent(AEvenement);
  if (AEvenement->type() == QEvent::ActivationChange) SuivreActivation(isActiveWindow());
}

void TCvCustomSkinBoiteDeDialogue::showEvent(QShowEvent* AEvenement) {
  // Before the base call, so that any layout it causes is done when the box is centred.
  CvSkinInformations().InitSiNecessaire();
  TCvBoiteDeDialogueGenerale::showEvent(AEvenement);
}

}  // namespace tessaron
