// Dialog boxes: the console's modal boxes (questions, messages, editors shown
// in a box). A borderless, rounded, screen-centred form of three parts stacked
// vertically: a title panel that also drags the box, a content panel holding
// one frame made from a frame class, and a bar of buttons chosen among sixteen
// kinds. The button that closed the box gives its modal result, the platform's
// numbers, so callers test it as they would a standard message box.
// TCvBoiteDeDialogueGenerale is the published box; the skinned boxes take their
// colours from the skin data and use the skinned dialog title.
//
// Geometry: the box keeps a border of BorderWidth (8) all round, inside which
// lies what the platform calls the client area; its ClientHeight and
// ClientWidth are the content's, the title and the bar added on the way.
// Create boxes with CreerComposant (the creation steps run in
// AfterConstruction, where overrides apply); made without a builder. Main
// thread only.
#pragma once

#include <QPoint>
#include <array>
#include <cstdint>
#include <memory>

#include "console/controls/dessin/CvForme.h"
#include "console/controls/dessin/Evenements.h"
#include "console/controls/formes/CvArrondi.h"
#include "console/controls/formes/SaisieFenetre.h"
#include "console/controls/modeles/Geometrie.h"
#include "console/controls/skin/CvSkinnableDelegue.h"
#include "foundation/noyau/Chaine.h"
#include "foundation/serialisation/InfoType.h"
#include "foundation/serialisation/TypesGraphiques.h"

namespace tessaron {

class TCvbsSkinButton;
class TCvbsSkinData;
class TCvCustomFrame;
class TCvCustomPanelArrondi;
class TCvCustomPanelTitre;
class TCvFlatBoutonImage;
class TCvSkinPanelTitreDlg;
class TGraphic;
class TPicture;

// The kinds of buttons of a box, by ordinal.
enum TCvBDBouton : uint8_t {
  CvBAucun,            // never shown
  CvBYes,              // "&Oui", mrYes
  CvBYesToAll,         // "Oui pour tous", mrYesToAll
  CvBNo,               // "&Non", mrNo
  CvBNoToAll,          // "Non pour tous", mrNoToAll
  CvBCancel,           // "&Annuler", mrCancel
  CvBOK,               // "&Valider", mrOk
  CvBRetry,            // "&Réessayer", mrRetry
  CvBVoirDonnees,      // "Voir les données concernées", mrOk
  CvBExtraireDonnees,  // "Extraire les données concernées", mrOk
  CvBFermer,           // "&Fermer", mrOk
  CvBCreer,            // "&Créer", 0
  CvBInterrompre,      // "&Interrompre", 0
  CvBExporter,         // "&Exporter", mrOk
  CvBRappErr,          // "&Envoyer le rapport", mrOk
  CvBSuppression       // "Confirmer la suppression", mrYes
};
inline constexpr int32_t KNombreCvBDBoutons = 16;

// A set of kinds: 16 bits, bit n for the kind of ordinal n.
using TCvBDBoutons = TEnsemble<TCvBDBouton, CvBAucun, CvBSuppression>;

// The caption of a kind (the translated resource string; empty for CvBAucun
// or a value beyond the kinds).
UString LibelleBoutonBD(TCvBDBouton ABouton);

// A frame class as a value: what the box makes in its content panel.
// ClasseCadre<T>() is the class of T, a frame whose constructor takes its
// owner; one object per class, so classes compare by address.
struct TClasseCadre {
  // A new frame of the class owned by AOwner (creation steps run); the
  // caller places it.
  TCvCustomFrame* (*Creer)(QWidget* AOwner);
};
template <class T>
const TClasseCadre& ClasseCadre() {
  static const TClasseCadre LClasse{
      [](QWidget* AOwner) -> TCvCustomFrame* { return CreerComposant<T>(AOwner); }};
  return LClasse;
}

class TCvCustomBoiteDeDialogue : public TCvForme,
                                 public TComposantInterfacable,
                                 public TSkinnableDelegue,
                                 public TArrondissableParDelegation {
 public:
  // An empty box: no buttons, no caption, no frame, no image, no skin data.
  explicit TCvCustomBoiteDeDialogue(QWidget* AOwner = nullptr);
  // Every argument may be empty; AImage is copied, ASkinData is not owned.
  TCvCustomBoiteDeDialogue(QWidget* AOwner, TCvBDBoutons ABoutons, UStringView ACaption,
                           const TClasseCadre* AClasseCadre, const TGraphic* AImage,
                           TCvbsSkinData* ASkinData);
  ~TCvCustomBoiteDeDialogue() override;

  // The creation steps (Initialiser), without any builder.
  void AfterConstruction() override;

  // The title text (the title panel's caption).
  UString Caption() const;
  void SetCaption(UStringView AValeur);
  // The title's help, configuration and close buttons present.
  bool Aide() const;
  void SetAide(bool AValeur);
  bool Configuration() const;
  void SetConfiguration(bool AValeur);
  bool BoutonFermerTitre() const;
  void SetBoutonFermerTitre(bool AValeur);
  // The title's picture.
  TPicture& Image();
  void SetImage(const TGraphic* AGraphique);

  TCvBDBoutons Boutons() const { return FBoutons; }
  // Frees the buttons there were and makes those of ABoutons (CvBAucun
  // ignored), then lays out the bar.
  void SetBoutons(TCvBDBoutons ABoutons);
  // The handler a button of that kind calls (with the button as sender)
  // before the box closes; kept for a kind not in the set but never called
  // while it is not there. Ignored for CvBAucun.
  void SetOnBoutonClick(TCvBDBouton ATypeBouton, TNotifyEvent AOnBoutonClick);
  // Whether the button of that kind is enabled (all at first); ignored for
  // CvBAucun.
  void SetBoutonActif(TCvBDBouton ATypeBouton, bool AActif);
  // The title's extra button of that name, nil when none.
  TCvFlatBoutonImage* BoutonPersonnelTitre(UStringView ANomBoutonPerso) const;
  // The focus to the button of that kind, else to the button bar.
  void DonnerFocusAuBouton(TCvBDBouton ATypeBouton);
  // The modal result of a kind (0 for a value beyond the kinds).
  static TModalResult ResultatBouton(TCvBDBouton ATypeBouton);
  // The kind that last closed the box (a button, Escape, the title's close
  // button); CvBAucun when it was closed otherwise.
  TCvBDBouton DernierBouton() const { return FDernierBouton; }
  // The first parent of AControl that is a box; nil for nil, an object that
  // is not a control, or a chain without a box.
  static TCvCustomBoiteDeDialogue* BoiteDeDialogueParente(QObject* AControl);

  // The class of the frame in the content panel, nil when none.
  const TClasseCadre* ClassOfCadre() const { return FClasseCadre; }
  // Frees the frame there was (the box back to its default content size),
  // then makes one of AClasse (nil: none) and sizes the box to it. A class
  // whose frames are not TCvFrame raises EInvalidCast and leaves no frame.
  void SetClassOfCadre(const TClasseCadre* AClasse);

  // Whether the edges and the grip resize the box (false at first).
  bool Resizeable() const { return FResizeable; }
  void SetResizeable(bool AValeur) { FResizeable = AValeur; }

  // The content's height: the platform's client height less the title (its
  // top + height + 4), the bar (+ 4) when there are buttons, and twice the
  // content panel's BorderWidth when that panel has rounded corners.
  int32_t ClientHeight() const;
  void SetClientHeight(int32_t AValeur);
  // The content's width: the platform's client width less the last term.
  int32_t ClientWidth() const;
  void SetClientWidth(int32_t AValeur);

  // The box's fill and its border of the platform's client area.
  TColor Color() const { return FColor; }
  void SetColor(TColor AValeur);
  int32_t BorderWidth() const { return FBorderWidth; }
  void SetBorderWidth(int32_t AValeur);

  virtual TCvFlatBoutonImage* AjouterBoutonTitre(int32_t APosition, UStringView ANom);
  virtual void SupprimerBoutonTitre(UStringView ANom);
  // Shows the box modally; the base ignores AAttendre.
  virtual void Afficher(bool AAttendre);
  // The modal loop, then ResultatBouton (DernierBouton).
  TModalResult ShowModal() override;

  // The hit code of a point in window coordinates, HTCLIENT unless
  // Resizeable: then the grip (the bottom-right square of the scroll-bar
  // extent) HTBOTTOMRIGHT, under 8 pixels from the bottom HTBOTTOM, from the
  // right HTRIGHT, above y 4 HTTOP, under 8 from the left HTLEFT, in that
  // order.
  int32_t TesterZone(const QPoint& APoint) const;

  TNotifyEvent OnBoutonAideTitreClick, OnBoutonFermerTitreClick, OnBoutonConfigutationTitreClick;

  // The parts, for the boxes built on this one and for tests.
  TCvCustomPanelTitre* Titre() const { return FTitre; }
  TCvCustomPanelArrondi* PanelContenu() const { return FPanelContenu; }
  TCvCustomFrame* Cadre() const { return FCadre; }
  QWidget* BarreBoutons() const { return FBarreBoutons; }
  // The button of that kind, nil when absent.
  TCvbsSkinButton* Bouton(TCvBDBouton ATypeBouton) const;

  // Below the title, and above the bar when there are buttons.
  void AdjustClientRect(TRect& ARect) override;

 protected:
  // The creation steps, in order (see the source).
  virtual void Initialiser();
  // The new title panel, owned and parented by the box, set up.
  virtual TCvCustomPanelTitre* CreerTitre();
  // What every box's title shares: its buttons and their handlers, its
  // radius and corners from the box, its height following its text.
  void PreparerTitre(TCvCustomPanelTitre* ATitre);
  // Places the title and the bar in the client area; the content keeps its
  // height (a title that grows grows the box). Nothing while the box
  // converts its client sizes.
  virtual void Resize();
  // The bar's size and the box's minimum width, the box sized to its
  // content, the buttons placed.
  void MettreEnPageBarre();
  bool ChercherInterface(const TGUID& AGuid, void** ASortie) override;

  void paintEvent(QPaintEvent* AEvenement) override;
  void resizeEvent(QResizeEvent* AEvenement) override;
  void showEvent(QShowEvent* AEvenement) override;
  void mousePressEvent(QMouseEvent* AEvenement) override;
  void mouseMoveEvent(QMouseEvent* AEvenement) override;
  void mouseReleaseEvent(QMouseEvent* AEvenement) override;

 private:
  void CreerBoutons();
  void PlacerBoutons();
  void TaillerSelonContenu();
  void LibererCadre();
  TCvBDBouton ChoixEchap() const;
  void ClicBouton(TCvBDBouton ATypeBouton);
  void ClicFermerTitre();
  void SurHauteurTitreChange(int32_t AAncienne, int32_t ANouvelle);
  int32_t HauteurTitreEtBarre() const;
  int32_t BordsContenu() const;
  bool SansSkin();

  // The creation arguments, used by Initialiser.
  TCvBDBoutons FBoutonsCreation;
  UString FCaptionCreation;
  const TClasseCadre* FClasseCadreCreation = nullptr;
  std::unique_ptr<TGraphic> FImageCreation;
  TCvbsSkinData* FSkinDataCreation = nullptr;

  TRect FPoignee;  // the grip, window coordinates
  int32_t FLargeurAscenseurVertical = 0;
  int32_t FHauteurAscenseurHorizontal = 0;
  bool FResizeable = false;
  TCvCustomPanelTitre* FTitre = nullptr;
  TCvCustomPanelArrondi* FPanelContenu = nullptr;
  TCvCustomFrame* FCadre = nullptr;
  const TClasseCadre* FClasseCadre = nullptr;
  TCvBDBoutons FBoutons;
  QWidget* FBarreBoutons = nullptr;
  std::array<TCvbsSkinButton*, KNombreCvBDBoutons> FBoutonsBD{};
  std::array<int32_t, KNombreCvBDBoutons> FLargeurs{};
  std::array<TNotifyEvent, KNombreCvBDBoutons> FOnBoutonClick{};
  std::array<bool, KNombreCvBDBoutons> FActifs{};
  std::array<UString, KNombreCvBDBoutons> FLibelles{};
  int32_t FX = 0;
  TCvBDBouton FDernierBouton = CvBAucun;
  bool FConversionHauteur = false;
  bool FConversionLargeur = false;
  bool FDansResize = false;
  TColor FColor = 0;
  int32_t FBorderWidth = 8;
  TRegionArrondi FRegion;
  bool FCentree = false;
  // A move or resize done by the mouse where the platform does not.
  TSaisieFenetre FSaisie;
};

// The published box. Color, BorderWidth, BorderIcons and BorderStyle read
// "Inutilisé" and ignore what is written (the box's own are reached through
// TCvCustomBoiteDeDialogue).
class TCvBoiteDeDialogueGenerale : public TCvCustomBoiteDeDialogue {
 public:
  using TCvCustomBoiteDeDialogue::TCvCustomBoiteDeDialogue;

  static UString Inutilise();
  UString Color() const { return Inutilise(); }
  void SetColor(UStringView) {}
  UString BorderWidth() const { return Inutilise(); }
  void SetBorderWidth(UStringView) {}
  UString BorderIcons() const { return Inutilise(); }
  void SetBorderIcons(UStringView) {}
  UString BorderStyle() const { return Inutilise(); }
  void SetBorderStyle(UStringView) {}
};

// The box in the skin's colours: fill CouleurLight and border CouleurFoncee
// of the skin's colour set at each skin applied, then the buttons placed
// again; the skinned dialog title, active while the box is the active window.
class TCvCustomSkinBoiteDeDialogue : public TCvBoiteDeDialogueGenerale {
 public:
  explicit TCvCustomSkinBoiteDeDialogue(QWidget* AOwner = nullptr);
  TCvCustomSkinBoiteDeDialogue(QWidget* AOwner, TCvBDBoutons ABoutons, UStringView ACaption,
                               const TClasseCadre* AClasseCadre, TCvbsSkinData* ASkinData);

  TCvSkinPanelTitreDlg* TitreDlg() const;

 protected:
  void Initialiser() override;
  TCvCustomPanelTitre* CreerTitre() override;
  void changeEvent(QEvent* AEvenement) override;
  void showEvent(QShowEvent* AEvenement) override;

 private:
  void InitSkinData(TCvbsSkinData* ASkinData);
  void SuivreActivation(bool AActive);
};

class TCvSkinBoiteDeDialogue : public TCvCustomSkinBoiteDeDialogue {
 public:
  using TCvCustomSkinBoiteDeDialogue::TCvCustomSkinBoiteDeDialogue;
};

}  // namespace tessaron
