/*
 * Ties a rounded form to the skin and keeps its title bar in step with window activation. The skin
 * is requested in showEvent and reaches InitSkinData through the handler that InitialiserFiche
 * installs. Activation arrives by two routes, the application state signal and changeEvent, which
 * meet in SuivreActivation. The title properties keep no copy here: they read and write the title
 * bar, so that bar must exist before they are used.
 */
#include "console/controls/formes/CvSkinFormArrondie.h"

#include <QApplication>
#include <QEvent>
#include <typeinfo>

#include "console/controls/dessin/CouleurActive.h"
#include "console/controls/formes/CvSkinPanelTitre.h"
#include "console/controls/skin/CvbsSkinData.h"

namespace tessaron {

TCvSkinFormArrondie::TCvSkinFormArrondie(QWidget* AOwner)
    : TCvCustomFormArrondie(AOwner), TSkinnableDelegue(this) {
  // The title is active while the application is and this form has focus.
  connect(
      qApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState AEtat) {
        // The application state alone is not enough, since another of its windows may be the
        // active one.
        SuivreActivation(AEtat == Qt::ApplicationActive && QApplication::activeWindow() == this);
      });
}

// The comparison makes a repeated notice harmless: when both routes report the same change, the
// second finds Active already equal and does nothing. A title bar of another type gives a null
// pointer and is left alone.
void TCvSkinFormArrondie::SuivreActivation(bool AActive) {
  if (TCvSkinPanelTitreDlg* t = TitreDlg(); t && t->Active() != AActive) {
    t->SetActive(AActive);
    // SetActive changes colours and font first; repaint then draws them immediately instead of
    // waiting for the event loop.
    t->repaint();
  }
}

void TCvSkinFormArrondie::InitialiserFiche() {
  TCvCustomFormArrondie::InitialiserFiche();
  CvSkinInformations().SetOnInitialiseSkinData(
      [this](TCvbsSkinData* ASkinData) { InitSkinData(ASkinData); });
  setMinimumSize(100, 100);
}

// Compares the dynamic type, so a plain TCvSkinFormArrondie gives false and an instance of a
// derived class gives true.
bool TCvSkinFormArrondie::ExigeBuilder() const {
  return typeid(*this) != typeid(TCvSkinFormArrondie);
}

// Creating the title bar also clears OnPostInitSkinData, so a handler assigned before this call is
// lost.
TCvCustomPanelTitre* TCvSkinFormArrondie::CreerBarreDeTitre() {
  OnPostInitSkinData = nullptr;
  return new TCvSkinPanelTitreDlg(this);
}

TCvSkinPanelTitreDlg* TCvSkinFormArrondie::TitreDlg() const {
  return dynamic_cast<TCvSkinPanelTitreDlg*>(BarreDeTitre());
}

bool TCvSkinFormArrondie::ChercherInterface(const TGUID& AGuid, void** ASortie) {
  // The cast comes before the conversion to void*, because with several bases the ISkinnable part
  // may lie at another address than this.
  if (AGuid == ISkinnable::IID) {
    *ASortie = static_cast<ISkinnable*>(this);
    return true;
  }
  return TCvCustomFormArrondie::ChercherInterface(AGuid, ASortie);
}

void TCvSkinFormArrondie::InitSkinData(TCvbsSkinData* ASkinData) {
  const TJeuxCouleurs& j = ASkinData->SkinJeuxCouleurs();
  SetColor(j.CouleurLight);
  Arrondi().CouleurBordure()->SetCouleurActive(j.CouleurFoncee);
  // Called last so that the handler can replace the colours just set.
  if (OnPostInitSkinData) OnPostInitSkinData(ASkinData);
}

UString TCvSkinFormArrondie::Caption() const {
  return BarreDeTitre()->Caption();
}
void TCvSkinFormArrondie::SetCaption(UStringView AValeur) {
  BarreDeTitre()->SetCaption(AValeur);
  // The length is passed explicitly, so the view needs no terminating zero. The window title is
  // set as well because the title bar's text is separate from it.
  setWindowTitle(QString::fromUtf16(AValeur.data(), qsizetype(AValeur.size())));
  PosterRepeintTitre();
}
bool TCvSkinFormArrondie::Aide() const {
  return BarreDeTitre()->BoutonAide();
}
void TCvSkinFormArrondie::SetAide(bool AValeur) {
  BarreDeTitre()->SetBoutonAide(AValeur);
  PosterRepeintTitre();
}
bool TCvSkinFormArrondie::Fermer() const {
  return BarreDeTitre()->BoutonFermer();
}
void TCvSkinFormArrondie::SetFermer(bool AValeur) {
  BarreDeTitre()->SetBoutonFermer(AValeur);
  PosterRepeintTitre();
}
bool TCvSkinFormArrondie::Maximiser() const {
  return BarreDeTitre()->BoutonMaximiser();
}
void TCvSkinFormArrondie::SetMaximiser(bool AValeur) {
  BarreDeTitre()->SetBoutonMaximiser(AValeur);
  PosterRepeintTitre();
}
bool TCvSkinFormArrondie::Configuration() const {
  return BarreDeTitre()->BoutonConfiguration();
}
void TCvSkinFormArrondie::SetConfiguration(bool AValeur) {
  BarreDeTitre()->SetBoutonConfiguration(AValeur);
  PosterRepeintTitre();
}
void TCvSkinFormArrondie::SetImage(const TGraphic* AGraphique) {
  BarreDeTitre()->SetImage(AGraphique);
  PosterRepeintTitre();
}

void TCvSkinFormArrondie::SetIdentifiantAideTitre(UStringView AValeur) {
  SetIdentifiantAide(AValeur);
  BarreDeTitre()->SetIdentifiantAide(AValeur);
}

void TCvSkinFormArrondie::showEvent(QShowEvent* AEvenement) {
  // Done before the base handling so that the form has its skin colours by the time the show is
  // processed.
  CvSkinInformations().InitSiNecessaire();
  TCvCustomFormArrondie::showEvent(AEvenement);
}

void TCvSkinFormArrondie::changeEvent(QEvent* AEvenement) {
  TCvCustomFormArrondie::changeEvent(AEvenement);
  // The base has already seen the event; other kinds of change do not touch the title.
  if (AEvenement->type() != QEvent::ActivationChange) return;
  SuivreActivation(isActiveWindow());
}

}  // namespace tessaron
