// Message boxes and the queue of pending messages.
#include "console/controls/messages/CvMessages.h"

#include <QCoreApplication>
#include <algorithm>
#include <memory>
#include <utility>

#include "console/controls/dessin/BoucleQt.h"
#include "console/controls/dessin/ConversionQt.h"
#include "console/controls/dessin/CouleurActive.h"
#include "console/controls/dessin/CvGraphicType.h"
#include "console/controls/dessin/Graphiques.h"
#include "console/controls/formes/CvPanelArrondi.h"
#include "console/controls/formes/CvPanelTitre.h"
#include "console/controls/modeles/JeuxCouleurs.h"
#include "console/controls/skin/CvbsSkinData.h"
#include "foundation/serialisation/InformationApplication.h"
#include "foundation/systeme/CvPath.h"

namespace tessaron {

namespace {

// The mascot's bitmap is a strip of 18 x 18 pictures; the title shows the
// fourth.
constexpr int32_t KCoteZorbelin = 18;
constexpr int32_t KImageZorbelin = 3;

UString CaptionMessage(const TChaineRessource& ATitre) {
  return Charger(ATitre) + u" - " + NomApplicationMessages();
}

TJeuxCouleurs JeuMessage(TCvbsSkinData* ASkinData) {
  return ASkinData ? ASkinData->SkinJeuxCouleurs() : JeuCouleursSouris();
}

// The rounded shape's border, both states, in ACouleur.
void ColorerBordure(TCvCustomArrondi& AArrondi, TColor ACouleur) {
  if (TCvCouleurActive* c = AArrondi.CouleurBordure()) {
    c->SetCouleurActive(ACouleur);
    c->SetCouleurInactive(ACouleur);
  }
}

}  // namespace

// Without application information, the name is the program's file name less its extension, such as
// "console" for "console.exe".
UString NomApplicationMessages() {
  if (const IPtr<IInformationApplication> LInfo = GetInformationApplication())
    return LInfo->GetNomProduit() + u" " + LInfo->VersionEnTexte(LInfo->GetVersion());
  const UString LProgramme = DepuisQString(QCoreApplication::applicationFilePath());
  return TPath::ChangeFileExt(TPath::ExtractFileName(LProgramme), u"");
}

// --- TCvCustomMessage ------------------------------------------------------

TCvCustomMessage::TCvCustomMessage(QWidget* AOwner) : TCvCustomBoiteDeDialogue(AOwner) {}

TCvCustomMessage::TCvCustomMessage(QWidget* AOwner, TCvBDBoutons ABoutons, UStringView ACaption,
                                   const TClasseCadre* AClasseCadre, TCvbsSkinData* ASkinData)
    : TCvCustomBoiteDeDialogue(AOwner, ABoutons, ACaption, AClasseCadre, nullptr, ASkinData),
      FInitialisationMessage(true) {}

TCvCustomMessage::~TCvCustomMessage() = default;

// The base comes first: AppliquerStyle uses Titre() and PanelContenu() without a null test, so
// both must exist by then. AppliquerStyle and ChargerImageTitre are the steps that the kinds of
// box refine.
void TCvCustomMessage::Initialiser() {
  TCvCustomBoiteDeDialogue::Initialiser();
  if (!FInitialisationMessage) return;
  AppliquerStyle();
  ChargerImageTitre();
  MettreEnPageBarre();
}

// Derived boxes call this first and set what differs afterwards, since it resets the title's
// colour and FEnFile.
void TCvCustomMessage::AppliquerStyle() {
  TCvCustomPanelTitre* t = Titre();
  t->SetBoutonFermer(false);
  TFont& f = t->Font();
  f.SetSize(9);
  f.Style = TFontStyles{fsBold};
  f.Color = clBlack;
  t->ArrangerTitre();
  t->update();

  TCvCustomPanelArrondi* LContenu = PanelContenu();
  LContenu->SetParentColor(false);
  LContenu->SetColor(clWhite);
  LContenu->SetParentRayonCourbure(true);
  LContenu->SetParentCoinsArrondis(true);
  LContenu->SetBorderWidth(6);

  SetBordure(true);
  SetLargeurBordure(3);
  SetOnInitialiseSkinData([this](TCvbsSkinData* ASkinData) { SurSkinMessage(ASkinData); });

  const TJeuxCouleurs j = JeuMessage(GetCvSkinData());
  t->SetColor(j.CouleurClaire);
  SetColor(j.CouleurLight);
  ColorerBordure(Arrondi(), j.CouleurFoncee);
  InvalidateNC();
  FEnFile = false;
}

void TCvCustomMessage::SurSkinMessage(TCvbsSkinData* ASkinData) {
  if (ASkinData == nullptr) return;
  SetColor(ASkinData->SkinJeuxCouleurs().CouleurLight);
  ColorerBordure(Arrondi(), JeuCouleursSouris().CouleurFoncee);
  InvalidateNC();
  MettreEnPageBarre();
}

void TCvCustomMessage::showEvent(QShowEvent* AEvenement) {
  TCvCustomBoiteDeDialogue::showEvent(AEvenement);
  if (FInitialisationMessage) SurAffichage();
}

void TCvCustomMessage::SurAffichage() {
  FocaliserBoutonParDefaut();
}

// CvBFermer must be the whole set, while CvBYes need only be in it: {CvBYes, CvBNo} focuses
// CvBYes, and {CvBNo, CvBCancel} leaves the focus where it was.
void TCvCustomMessage::FocaliserBoutonParDefaut() {
  const TCvBDBoutons b = Boutons();
  if (b == TCvBDBoutons{CvBFermer})
    DonnerFocusAuBouton(CvBFermer);
  else if (b.Contient(CvBYes))
    DonnerFocusAuBouton(CvBYes);
}

// A box outside the queue is shown at once, even over another, and the call lasts until it closes.
// A queued box takes its turn. Without waiting, the call may return before the box has been shown,
// and the caller must not use it afterwards, as the queue deletes it once closed. A box that is
// waited for is not deleted here and stays the caller's to free.
void TCvCustomMessage::Afficher(bool AAttendre) {
  TPileMessagesEnAttente& LPile = TSingletonPileMessagesEnAttente::GetPile();
  if (!FEnFile) {
    LPile.AfficherModal(this);
  } else {
    LPile.Empiler(this);
    if (!AAttendre) {
      FLibererALaFermeture = true;
      return;
    }
    LPile.AttendreAucunMessageVisible();
  }
  // Shows what is left in the queue, including boxes added while a direct one was open. A box that
  // waited may already have been shown by an idle pass during the wait; it has then left the queue
  // and is not shown again.
  LPile.AfficherEnAttente();
}

// --- Information boxes -----------------------------------------------------

TCvMessagesInformations::TCvMessagesInformations(QWidget* AOwner, UStringView ACaption,
                                                 const TClasseCadre* AClasseCadre,
                                                 TCvbsSkinData* ASkinData)
    : TCvCustomMessage(AOwner, TCvBDBoutons{CvBFermer}, ACaption, AClasseCadre, ASkinData) {}

// Set after the base, whose AppliquerStyle turns the title's close button off.
void TCvMessagesInformations::Initialiser() {
  TCvCustomMessage::Initialiser();
  SetBoutonFermerTitre(true);
}

void TCvMessagesInformations::FocaliserBoutonParDefaut() {
  DonnerFocusAuBouton(CvBFermer);
}

TCvCustomInformation::TCvCustomInformation(QWidget* AOwner)
    : TCvCustomInformation(AOwner, nullptr, nullptr) {}

TCvCustomInformation::TCvCustomInformation(QWidget* AOwner, const TClasseCadre* AClasseCadre,
                                           TCvbsSkinData* ASkinData)
    : TCvMessagesInformations(AOwner, CaptionMessage(SCvMessagesInformation), AClasseCadre,
                              ASkinData) {}

// Both settings follow the base call, which would undo them. Joining the queue sets this box apart
// from the confirmation and TCvCustomZorbelin, which by default are shown directly.
void TCvCustomInformation::AppliquerStyle() {
  TCvMessagesInformations::AppliquerStyle();
  Titre()->SetColor(KCouleurTitreInformation);
  SetEnFile(true);
}

void TCvCustomInformation::ChargerImageTitre() {
  const std::unique_ptr<TCvPngImage> LImage =
      ChargerGraphique<TCvPngImage>(u"MessageInformationIcone");
  SetImage(LImage.get());
}

TCvCustomZorbelin::TCvCustomZorbelin(QWidget* AOwner)
    : TCvCustomZorbelin(AOwner, u"", nullptr, nullptr) {}

TCvCustomZorbelin::TCvCustomZorbelin(QWidget* AOwner, UStringView ACaption,
                                     const TClasseCadre* AClasseCadre, TCvbsSkinData* ASkinData)
    : TCvMessagesInformations(AOwner, ACaption, AClasseCadre, ASkinData) {}

void TCvCustomZorbelin::AppliquerStyle() {
  TCvMessagesInformations::AppliquerStyle();
  Titre()->SetColor(KCouleurTitreZorbelin);
}

// Copies columns 3 * 18 = 54 to 71 of the strip, each bitmap with its own row length: in a strip
// 72 wide, the first pixel of row 1 goes from index 72 + 54 = 126 to index 18. The limits on the
// height and on xs keep the reads inside a smaller strip; pixels not copied keep what the new
// bitmap held.
void TCvCustomZorbelin::ChargerImageTitre() {
  const std::unique_ptr<TBitmap> LBande = ChargerGraphique<TBitmap>(u"Zorbelin");
  TBitmap LImage(KCoteZorbelin, KCoteZorbelin);
  LImage.SetTransparent(true);  // on magenta, the title's transparent colour
  const int32_t LLargeurBande = LBande->Width();
  const int32_t LHauteur = std::min(KCoteZorbelin, LBande->Height());
  const uint32_t* LSource = LBande->Pixels();
  uint32_t* LCible = LImage.Pixels();
  for (int32_t y = 0; y < LHauteur; ++y)
    for (int32_t x = 0; x < KCoteZorbelin; ++x) {
      const int32_t xs = KImageZorbelin * KCoteZorbelin + x;
      if (xs < LLargeurBande)
        LCible[size_t(y) * size_t(KCoteZorbelin) + size_t(x)] =
            LSource[size_t(y) * size_t(LLargeurBande) + size_t(xs)];
    }
  SetImage(&LImage);
  Resize();
}

// --- Confirmation boxes ----------------------------------------------------

TCvcustomConfirmation::TCvcustomConfirmation(QWidget* AOwner)
    : TCvcustomConfirmation(AOwner, TCvBDBoutons{CvBYes, CvBNo}, nullptr, nullptr) {}

TCvcustomConfirmation::TCvcustomConfirmation(QWidget* AOwner, TCvBDBoutons ABoutons,
                                             const TClasseCadre* AClasseCadre,
                                             TCvbsSkinData* ASkinData)
    : TCvCustomMessage(AOwner, ABoutons, CaptionMessage(SCvMessagesConfirmation), AClasseCadre,
                       ASkinData) {}

void TCvcustomConfirmation::AppliquerStyle() {
  TCvCustomMessage::AppliquerStyle();
  Titre()->SetColor(KCouleurTitreConfirmation);
}

void TCvcustomConfirmation::ChargerImageTitre() {
  const std::unique_ptr<TCvPngImage> LImage =
      ChargerGraphique<TCvPngImage>(u"MessageConfirmationIcone");
  SetImage(LImage.get());
}

// --- The queue of pending messages -----------------------------------------

void TPileMessagesEnAttente::AfterConstruction() {
  TServiceCorvaNonReentrant::AfterConstruction();
  TServicesApplication::Ajouter(IPtr<IServiceCorva>(this), dsiIdle, psiEnPremier, true);
}

bool TPileMessagesEnAttente::Invoquer() {
  // Not over a message box being shown (an idle pass also runs inside its
  // modal loop and inside a waiting Afficher): the next pass after it.
  if (AucunMessageVisible()) AfficherEnAttente();
  return true;
}

// Despite the name, the order is first in, first out: boxes enter at the back and
// AfficherEnAttente takes them from the front.
void TPileMessagesEnAttente::Empiler(TCvCustomMessage* AMessage) {
  FFile.emplace_back(AMessage);
}

// Modal loops nest, so when ShowModal returns the last entry is this box's own. The guard removes
// it even if ShowModal throws. Adding or removing entries elsewhere would make pop_back drop
// another box's.
void TPileMessagesEnAttente::AfficherModal(TCvCustomMessage* ABoite) {
  FAffiches.emplace_back(ABoite);
  struct TRetrait {
    std::vector<QPointer<TCvCustomMessage>>& Liste;
    ~TRetrait() { Liste.pop_back(); }
  } LRetrait{FAffiches};
  ABoite->ShowModal();
}

void TPileMessagesEnAttente::AfficherEnAttente() {
  while (!FFile.empty()) {
    // The QPointer turns null if the box is destroyed during its modal loop, which keeps the
    // delete below from running on it a second time.
    QPointer<TCvCustomMessage> LBoite = FFile.front();
    // Taken out before the show: the modal loop can lead back here through another box's Afficher,
    // which would otherwise show this one again.
    FFile.pop_front();
    if (!LBoite) continue;
    AfficherModal(LBoite);
    // Freed at once: its modal loop has returned, so nothing of it is on the
    // stack. A deferred delete posted here, outside any event (an idle pass
    // runs as the loop is about to sleep), would wait for that loop's end.
    if (LBoite && LBoite->LibererALaFermeture()) delete LBoite.data();
  }
}

// More than a question: it also hides boxes that are answered but still on screen. With A
// unanswered and B above it just answered, B is hidden, then A gives false. An answered box may be
// unable to leave its modal loop while an inner wait runs above it on the stack, so it is hidden
// here rather than blocking that wait.
bool TPileMessagesEnAttente::AucunMessageVisible() {
  for (auto it = FAffiches.rbegin(); it != FAffiches.rend(); ++it) {
    TCvCustomMessage* m = *it;
    if (m == nullptr || !m->isVisible()) continue;
    if (m->ModalResult() == mrNone) return false;
    m->hide();
  }
  return true;
}

void TPileMessagesEnAttente::AttendreAucunMessageVisible() {
  AttendreEnTraitantEvenementsJusqua([this] { return AucunMessageVisible(); });
}

// Undoes the registration made in AfterConstruction, which ends the idle calls to Invoquer.
void TPileMessagesEnAttente::Desinscrire() {
  TServicesApplication::Enlever(IPtr<IServiceCorva>(this));
}

// --- The process-wide queue ------------------------------------------------

namespace {

// Never destroyed: the process's finalisation list frees the stack at exit,
// after the statics' destructors may have run.
IPtr<TPileMessagesEnAttente>& InstancePile() {
  static auto* const LInstance = new IPtr<TPileMessagesEnAttente>();
  return *LInstance;
}

}  // namespace

// Makes the queue on first use. Ask again rather than keep the reference, since Finaliser lets go
// of the instance.
TPileMessagesEnAttente& TSingletonPileMessagesEnAttente::GetPile() {
  IPtr<TPileMessagesEnAttente>& LInstance = InstancePile();
  if (!LInstance) {
    LInstance = Nouveau<TPileMessagesEnAttente>();
    // Once: an instance made again after Finaliser is freed by the same call.
    static const bool LInscrit =
        (InscrirePourFinalisation(&TSingletonPileMessagesEnAttente::Finaliser), true);
    (void)LInscrit;
  }
  return *LInstance;
}

bool TSingletonPileMessagesEnAttente::Existe() {
  return InstancePile() != nullptr;
}

// The slot is emptied before the queue is withdrawn, so a second call does nothing, and LPile
// keeps the queue alive while Desinscrire runs.
void TSingletonPileMessagesEnAttente::Finaliser() {
  if (IPtr<TPileMessagesEnAttente> LPile = std::exchange(InstancePile(), nullptr))
    LPile->Desinscrire();
}

}  // namespace tessaron
