/*
 * Draws title and text cells on the inner list's canvas and finds the colours of the skinned list
 * around it. The drawing methods return without a list or canvas, then set brush and font and hand
 * over to the text routines. Colour lookups start from ListeSkinneeProprietaire, which gives null
 * unless the list is in skinned mode and its parent implements the interface.
 */
#include "console/controls/listes/CvInfoColonnes.h"

#include "console/controls/dessin/Canvas.h"
#include "console/controls/dessin/CvDessinTexte.h"
#include "console/controls/listes/VclListe.h"
#include "console/controls/modeles/Couleurs.h"
#include "console/controls/skin/CvbsSkinData.h"

namespace tessaron {

namespace {
constexpr int32_t KMargeCellule = 2;
}  // namespace

void InitialiserParametresCellule(TypeInfosCellule& AInfosCellule, int32_t ACol, int32_t ARow,
                                  const TRect& ARect, TListKiVDrawState AState) {
  AInfosCellule.Col = ACol;
  AInfosCellule.Row = ARow;
  AInfosCellule.Rect = ARect;
  AInfosCellule.State = AState;
}

// The cast goes sideways from the parent widget to the interface, so it needs a parent whose real
// type implements both; it also gives null when there is no parent.
IListeSkinneeProprietaire* ListeSkinneeProprietaire(TKiVStringList* AListe) {
  if (AListe == nullptr || !AListe->ModeHabille()) return nullptr;
  return dynamic_cast<IListeSkinneeProprietaire*>(AListe->parentWidget());
}

// A null list, a plain list and a skinned list without skin data all end in the same default set.
void JeuCouleursListe(TKiVStringList* AListe, TJeuxCouleurs& AJeu) {
  IListeSkinneeProprietaire* LProprietaire = ListeSkinneeProprietaire(AListe);
  TCvbsSkinData* LSkinData = LProprietaire != nullptr ? LProprietaire->SkinDataListe() : nullptr;
  AJeu = LSkinData != nullptr ? LSkinData->SkinJeuxCouleurs() : JeuCouleursSouris();
}

TColor TCvInfoColonneClientGraphique::CouleurNonEditable() const {
  return clGray;
}

void TCvInfoColonneClientGraphique::AfficherTitre(const TRect& ARect, UStringView AChaine) {
  if (KivStringList == nullptr || KivStringList->CanevasDessin() == nullptr) return;
  TCanvas& LCanvas = *KivStringList->CanevasDessin();
  AfficherTitreEnCouleurSurFondEnCouleur(ARect, AChaine, LCanvas.Brush().Color,
                                         LCanvas.Font().Color);
}

void TCvInfoColonneClientGraphique::AfficherTitreEnCouleurSurFondEnCouleur(const TRect& ARect,
                                                                           UStringView AChaine,
                                                                           TColor ACouleurFond,
                                                                           TColor ACouleurTexte) {
  if (KivStringList == nullptr || KivStringList->CanevasDessin() == nullptr) return;
  TCanvas& LCanvas = *KivStringList->CanevasDessin();
  // Bold style and both colours stay on the canvas after the call; nothing here puts back the
  // earlier ones.
  LCanvas.Font().Style.Inclure(fsBold);
  LCanvas.Font().Color = ACouleurTexte;
  LCanvas.Brush().Color = ACouleurFond;
  DessinerTexteCentre(LCanvas, ARect, AChaine, KivStringList->isEnabled());
}

void TCvInfoColonneClientGraphique::AfficherChaine(const TypeInfosCellule& AInfosCellule,
                                                   bool ACouleurNonEditable, uint32_t AFormat,
                                                   UStringView AChaine) {
  if (KivStringList == nullptr || KivStringList->CanevasDessin() == nullptr) return;
  TCanvas& LCanvas = *KivStringList->CanevasDessin();
  // A selected cell keeps the brush already on the canvas, so the non-editable colour does not
  // hide the selection.
  if (ACouleurNonEditable && !AInfosCellule.State.Contient(gdSelected)) {
    LCanvas.Brush().Color = CouleurNonEditable();
  }
  EffacerEtDessinerTexte(LCanvas, AInfosCellule.Rect, KMargeCellule, AFormat, AChaine,
                         KMargeCellule);
}

TColor TCvInfoColonneSkinnee::CouleurNonEditable() const {
  IListeSkinneeProprietaire* LProprietaire = ListeSkinneeProprietaire(KivStringList);
  if (LProprietaire == nullptr) return clWhite;
  TCvbsSkinData* LSkinData = LProprietaire->SkinDataListe();
  return LSkinData != nullptr ? LSkinData->SkinJeuxCouleurs().CouleurLegere : clGray;
}

}  // namespace tessaron
