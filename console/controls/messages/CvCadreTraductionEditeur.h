// The translatable text page: a component holding a title, a page header, a
// rich text and the kind of box it is shown in (plain frame, dialog box,
// information box, confirmation box, the mascot's help box), each kind with
// whether it may be used and its buttons. A page of a kind that may not be
// used is shown in the first one that may. Embedded, the box or frame is
// placed inside the component; standalone, the box is its own window. Pages
// are read from the program's named resources (console/controls/modeles/
// PagesAide.h). Main thread only.
#pragma once

#include <array>
#include <cstdint>

#include "console/controls/formes/CvBoiteDeDialogue.h"
#include "console/controls/formes/CvSkinFrame.h"
#include "console/controls/messages/CvSkinCadreEditeur.h"
#include "console/controls/modeles/PagesAide.h"

namespace tessaron {

// Whether a kind of box may be used, and the buttons of that box.
struct TEditeurPossible {
  bool Possible = false;
  TCvBDBoutons Boutons;
  bool operator==(const TEditeurPossible& AAutre) const {
    return Possible == AAutre.Possible && Boutons == AAutre.Boutons;
  }
};

class TCvTraductionEditeur : public TCvSkinFrame {
 public:
  // Embedded, without skin data.
  explicit TCvTraductionEditeur(QWidget* AOwner = nullptr);
  // ASkinData not owned; AAutonome: the box is its own window.
  TCvTraductionEditeur(QWidget* AOwner, TCvbsSkinData* ASkinData, bool AAutonome);
  ~TCvTraductionEditeur() override;
  void AfterConstruction() override;

  TCvTypeEditeur TypeCourant() const { return FTypeCourant; }
  // Builds the box of AType (or of the first possible kind), the content
  // carried over.
  void SetTypeCourant(TCvTypeEditeur AType);
  // Aucun ... Aide, by kind.
  const TEditeurPossible& Possibilite(TCvTypeEditeur AType) const { return FPossibles[AType]; }
  void SetPossibilite(TCvTypeEditeur AType, const TEditeurPossible& AValeur);

  const TTextHeader& Header() const { return FHeader; }
  void SetHeader(const TTextHeader& AHeader);
  // The rich text (HTML): the frame's while there is one.
  UString TexteRiche() const;
  void SetTexteRiche(UStringView AHtml);
  UString Titre() const;
  void SetTitre(UStringView ATitre);
  TCvModeEditeur Mode() const { return FMode; }
  void SetMode(TCvModeEditeur AMode);

  // The box's client size, else the frame's, else the component's.
  int32_t LargeurEditeur() const;
  int32_t HauteurEditeur() const;
  void SetLargeurEditeur(int32_t AValeur);
  void SetHauteurEditeur(int32_t AValeur);

  // The page's values, its kind last (as a stored form is read).
  void ChargerPage(const TPageAide& APage);
  // The page of the named resource AIdentifiant; false, nothing changed,
  // when there is none or it is not a page.
  bool ChargerDepuisRessource(UStringView AIdentifiant);

  bool Autonome() const { return FAutonome; }
  TCvSkinCadreEditeur* Cadre() const { return FCadre; }
  // The box, nil for CvAucun. Named "BoiteDialogue".
  TCvCustomBoiteDeDialogue* Boite() const { return FBoite; }

 private:
  void VerifierType();
  void LibererBoite();
  void Construire();
  void AppliquerHeader();
  QWidget* Contenant() const;

  TCvbsSkinData* FSkinData = nullptr;
  TTextHeader FHeader;
  UString FTexteRiche;
  TCvModeEditeur FMode = CvMVisualisation;
  std::array<TEditeurPossible, KNombreTypesEditeur> FPossibles;
  TCvTypeEditeur FTypeCourant = CvAide;
  TCvSkinCadreEditeur* FCadre = nullptr;
  TCvCustomBoiteDeDialogue* FBoite = nullptr;
  UString FTitre;
  bool FAutonome = false;
  bool FMiseAJour = false;
  bool FChargement = false;
};

}  // namespace tessaron
