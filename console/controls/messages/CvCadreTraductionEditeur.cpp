#include "console/controls/messages/CvCadreTraductionEditeur.h"

#include <string_view>

#include "console/controls/messages/CvMessages.h"
#include "console/controls/messages/CvZorbelinEditeur.h"
#include "foundation/noyau/RessourcesNommees.h"

namespace tessaron {

namespace {

TCvBDBoutons BoutonsDePage(uint16_t ABits) {
  TCvBDBoutons r;
  for (int32_t i = 0; i < KNombreCvBDBoutons; ++i)
    if (ABits & (1u << i)) r.Inclure(TCvBDBouton(i));
  return r;
}

}  // namespace

TCvTraductionEditeur::TCvTraductionEditeur(QWidget* AOwner)
    : TCvTraductionEditeur(AOwner, nullptr, false) {}

TCvTraductionEditeur::TCvTraductionEditeur(QWidget* AOwner, TCvbsSkinData* ASkinData,
                                           bool AAutonome)
    : TCvSkinFrame(AOwner, ASkinData), FSkinData(ASkinData), FAutonome(AAutonome) {
  FPossibles[CvAucun] = {false, {}};
  FPossibles[CvBoite] = {false, {CvBFermer}};
  FPossibles[CvInformation] = {false, {CvBFermer}};
  FPossibles[CvConfirmation] = {false, {CvBCancel, CvBOK}};
  FPossibles[CvAide] = {true, {CvBFermer}};
}

TCvTraductionEditeur::~TCvTraductionEditeur() {
  LibererBoite();
}

void TCvTraductionEditeur::AfterConstruction() {
  TCvSkinFrame::AfterConstruction();
  Construire();
}

QWidget* TCvTraductionEditeur::Contenant() const {
  if (FBoite) return FBoite;
  return FCadre;
}

void TCvTraductionEditeur::VerifierType() {
  if (FChargement || FPossibles[FTypeCourant].Possible || FTypeCourant == CvAucun) return;
  TCvTypeEditeur LPremier = CvAucun;
  for (int32_t i = CvAucun; i <= CvAide; ++i)
    if (FPossibles[size_t(i)].Possible) {
      LPremier = TCvTypeEditeur(i);
      break;
    }
  SetTypeCourant(LPremier);
}

void TCvTraductionEditeur::SetTypeCourant(TCvTypeEditeur AType) {
  const TCvTypeEditeur LAncien = FTypeCourant;
  FTypeCourant = AType;
  VerifierType();
  if ((!FPossibles[AType].Possible && AType != CvAucun) || AType == LAncien) return;
  if (FTypeCourant != AType) return;  // the check built the first possible kind
  if (!FChargement && FCadre) {
    FMiseAJour = true;
    FHeader = FCadre->Header();
    FTexteRiche = FCadre->TexteRiche();
    if (auto* z = dynamic_cast<TCvZorbelinEditeur*>(FBoite); z && LAncien == CvAide)
      FTitre = z->Caption();
    if (FBoite && LAncien == CvBoite) FTitre = FBoite->Caption();
    FMiseAJour = false;
  }
  LibererBoite();
  Construire();
}

void TCvTraductionEditeur::LibererBoite() {
  if (FBoite) {
    delete FBoite;
  } else {
    delete FCadre;
  }
  FBoite = nullptr;
  FCadre = nullptr;
}

void TCvTraductionEditeur::Construire() {
  QWidget* LParent = FAutonome ? nullptr : this;
  const TClasseCadre* LClasse = &ClasseCadre<TCvSkinCadreEditeur>();
  switch (FTypeCourant) {
    case CvAucun:
      FCadre = CreerComposant<TCvSkinCadreEditeur>(this);
      FCadre->SetNeStockePas(true);
      if (!FAutonome) {
        FCadre->SetParent(this);
        FCadre->setGeometry(rect());
        FCadre->show();
      }
      break;
    case CvBoite:
      FBoite = CreerComposant<TCvSkinBoiteDeDialogue>(nullptr, FPossibles[CvBoite].Boutons, FTitre,
                                                      LClasse, FSkinData);
      break;
    case CvInformation:
      FBoite = CreerComposant<TCvInformation>(nullptr, LClasse, FSkinData);
      break;
    case CvConfirmation:
      FBoite = CreerComposant<TCvConfirmation>(nullptr, FPossibles[CvConfirmation].Boutons, LClasse,
                                               FSkinData);
      break;
    case CvAide: {
      TCvZorbelinEditeur* LBoite =
          CreerComposant<TCvZorbelinEditeur>(nullptr, UStringView(), FSkinData, FMode);
      LBoite->SetCaption(FTitre);
      FBoite = LBoite;
      break;
    }
  }
  if (FBoite) {
    FBoite->setObjectName(QStringLiteral("BoiteDialogue"));
    FCadre = dynamic_cast<TCvSkinCadreEditeur*>(FBoite->Cadre());
    if (LParent) {
      FBoite->setParent(this, Qt::Widget);
      FBoite->setGeometry(rect());
      FBoite->show();
    }
  }
  if (!FCadre) return;
  FCadre->SetMode(FMode);
  FCadre->SetTypeEditeur(FTypeCourant);
  AppliquerHeader();
  FCadre->SetTexteRiche(FTexteRiche);
}

void TCvTraductionEditeur::AppliquerHeader() {
  if (FMiseAJour || !FCadre) return;
  FCadre->SetHeader(FHeader);
  if (!FAutonome) {
    QWidget* c = Contenant();
    resize(c->size());
    c->setGeometry(rect());
  }
}

void TCvTraductionEditeur::SetPossibilite(TCvTypeEditeur AType, const TEditeurPossible& AValeur) {
  const bool LBoutonsChanges = !(FPossibles[AType].Boutons == AValeur.Boutons);
  FPossibles[AType] = AValeur;
  VerifierType();
  if (FTypeCourant == AType && (AType == CvBoite || AType == CvConfirmation) && LBoutonsChanges &&
      FBoite)
    FBoite->SetBoutons(AValeur.Boutons);
}

void TCvTraductionEditeur::SetHeader(const TTextHeader& AHeader) {
  FHeader = AHeader;
  AppliquerHeader();
}

UString TCvTraductionEditeur::TexteRiche() const {
  return FCadre ? FCadre->TexteRiche() : FTexteRiche;
}

void TCvTraductionEditeur::SetTexteRiche(UStringView AHtml) {
  FTexteRiche = AHtml;
  if (!FMiseAJour && FCadre) FCadre->SetTexteRiche(FTexteRiche);
}

UString TCvTraductionEditeur::Titre() const {
  if (auto* z = dynamic_cast<TCvZorbelinEditeur*>(FBoite)) return z->Caption();
  if (FBoite && FTypeCourant == CvBoite) return FBoite->Caption();
  return FTitre;
}

void TCvTraductionEditeur::SetTitre(UStringView ATitre) {
  FTitre = ATitre;
  if (auto* z = dynamic_cast<TCvZorbelinEditeur*>(FBoite)) {
    z->SetCaption(FTitre);
  } else if (FBoite && FTypeCourant == CvBoite) {
    FBoite->SetCaption(FTitre);
  }
}

void TCvTraductionEditeur::SetMode(TCvModeEditeur AMode) {
  FMode = AMode;
  if (auto* z = dynamic_cast<TCvZorbelinEditeur*>(FBoite)) {
    z->SetMode(AMode);
  } else if (FCadre) {
    FCadre->SetMode(AMode);
  }
}

int32_t TCvTraductionEditeur::LargeurEditeur() const {
  if (FBoite) return FBoite->ClientWidth();
  return FCadre ? FCadre->width() : width();
}

int32_t TCvTraductionEditeur::HauteurEditeur() const {
  if (FBoite) return FBoite->ClientHeight();
  return FCadre ? FCadre->height() : height();
}

void TCvTraductionEditeur::SetLargeurEditeur(int32_t AValeur) {
  if (FMiseAJour || !FCadre) return;
  if (FBoite) {
    FBoite->SetClientWidth(AValeur);
  } else {
    FCadre->resize(AValeur, FCadre->height());
  }
  if (!FAutonome) {
    resize(Contenant()->size());
    Contenant()->setGeometry(rect());
  }
}

void TCvTraductionEditeur::SetHauteurEditeur(int32_t AValeur) {
  if (FMiseAJour || !FCadre) return;
  if (FBoite) {
    FBoite->SetClientHeight(AValeur);
  } else {
    FCadre->resize(FCadre->width(), AValeur);
  }
  if (!FAutonome) {
    resize(Contenant()->size());
    Contenant()->setGeometry(rect());
  }
}

void TCvTraductionEditeur::ChargerPage(const TPageAide& APage) {
  FChargement = true;
  for (size_t i = 0; i < FPossibles.size(); ++i)
    if (const std::optional<TPossibilitePage>& p = APage.Possibilites[i])
      FPossibles[i] = {p->Possible, BoutonsDePage(p->Boutons)};
  FChargement = false;
  SetTitre(APage.Titre);
  SetHeader({APage.LargeurPage, APage.HauteurPage});
  SetTexteRiche(APage.TexteRiche);
  if (FTypeCourant == TCvTypeEditeur(APage.TypeCourant)) {
    // The same kind: only its possibility may have changed.
    VerifierType();
  } else {
    SetTypeCourant(TCvTypeEditeur(APage.TypeCourant));
  }
  if (FBoite && FTypeCourant == CvBoite) FBoite->SetBoutons(FPossibles[CvBoite].Boutons);
  if (FBoite && FTypeCourant == CvConfirmation)
    FBoite->SetBoutons(FPossibles[CvConfirmation].Boutons);
}

bool TCvTraductionEditeur::ChargerDepuisRessource(UStringView AIdentifiant) {
  const TRessourceNommee* r = TRessourcesNommees::Trouver(AIdentifiant);
  if (!r) return false;
  const std::optional<TPageAide> LPage = LirePageAide(r->Contenu());
  if (!LPage) return false;
  ChargerPage(*LPage);
  return true;
}

}  // namespace tessaron
