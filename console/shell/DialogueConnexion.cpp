// The supervisor's login dialog: a skinned dialog box ("&Annuler",
// "&Valider", the latter the default button) over a frame holding the
// server's name, the password edit and the Caps Lock warning. The typed
// text is read once, then the edit's own buffer is overwritten and the edit
// emptied before the box is freed; nothing of it is traced.
#include "console/shell/DialogueConnexion.h"

#include <QShowEvent>
#include <QString>
#include <memory>

#include "console/controls/dessin/ConversionQt.h"
#include "console/controls/formes/CvBoiteDeDialogue.h"
#include "console/controls/formes/CvSkinFrame.h"
#include "console/controls/saisies/CvLabel.h"
#include "console/controls/saisies/CvLabelVerrMaj.h"
#include "console/controls/skin/CvbsSkinBoxCtrls.h"
#include "console/controls/skin/CvbsSkinCtrls.h"
#include "console/controls/skin/I_GestionSkin.h"
#include "foundation/noyau/ChainesRessources.h"
#include "foundation/noyau/EffacementSecret.h"
#include "foundation/noyau/Format.h"

namespace tessaron {

TS_RESOURCESTRING(RS_ConnexionSuperviseurTitre, u"Connexion au serveur");
TS_RESOURCESTRING(RS_ConnexionSuperviseurServeur, u"Serveur : %s");
TS_RESOURCESTRING(RS_ConnexionSuperviseurMotDePasse, u"Mot de passe du superviseur :");

namespace {

constexpr int KMargeConnexion = 10;
constexpr int KLargeurConnexion = 320;

class TCadreConnexion : public TCvSkinFrame {
 public:
  using TCvSkinFrame::TCvSkinFrame;

  TCustomLabel* Serveur = nullptr;
  TCvbsSkinPasswordEdit* MotDePasse = nullptr;
  TCvLabelVerrMaj* VerrMaj = nullptr;

 protected:
  void InitialiserFrame() override {
    const int LLargeur = KLargeurConnexion - 2 * KMargeConnexion;
    resize(KLargeurConnexion, 104);
    Serveur = new TCustomLabel(this);
    Serveur->setObjectName(QStringLiteral("LabelServeur"));
    Serveur->move(KMargeConnexion, KMargeConnexion);
    auto* LLibelle = new TCustomLabel(this);
    LLibelle->SetCaption(Charger(RS_ConnexionSuperviseurMotDePasse));
    LLibelle->move(KMargeConnexion, 36);
    MotDePasse = new TCvbsSkinPasswordEdit(this);
    MotDePasse->setObjectName(QStringLiteral("EditMotDePasse"));
    MotDePasse->setGeometry(KMargeConnexion, 54, LLargeur, 17);
    VerrMaj = new TCvLabelVerrMaj(this);
    VerrMaj->setObjectName(QStringLiteral("LabelVerrMaj"));
    // Its own size follows at its first paint; wide enough before it.
    VerrMaj->setGeometry(KMargeConnexion, 80, LLargeur, 16);
  }
  void showEvent(QShowEvent* AEvenement) override {
    TCvSkinFrame::showEvent(AEvenement);
    MotDePasse->setFocus();
  }
};

// The edit's text, its buffer then overwritten and the edit emptied.
UString PrendreEtEffacer(QLineEdit& AEdit) {
  // Shares the edit's buffer; once the edit holds another text, this copy
  // is its only owner and is written in place.
  QString LTexte = AEdit.text();
  UString LResultat = DepuisQString(LTexte);
  AEdit.setText(QString(LTexte.size(), QChar(u'*')));
  AEdit.clear();
  volatile char16_t* p = reinterpret_cast<char16_t*>(LTexte.data());
  for (qsizetype i = 0; i < LTexte.size(); ++i) p[i] = 0;
  return LResultat;
}

}  // namespace

bool SaisirMotDePasseSuperviseur(QWidget* AParent, const UString& ANomServeur,
                                 UString& AMotDePasse) {
  EffacerSecret(AMotDePasse);
  TCvbsSkinData* LSkin = nullptr;
  if (IPtr<IGestionSkin> LGestion = GestionSkin()) LSkin = LGestion->GetSkinData(1);
  std::unique_ptr<TCvSkinBoiteDeDialogue> LBoite(CreerComposant<TCvSkinBoiteDeDialogue>(
      nullptr, TCvBDBoutons{CvBCancel, CvBOK}, Charger(RS_ConnexionSuperviseurTitre),
      &ClasseCadre<TCadreConnexion>(), LSkin));
  LBoite->setObjectName(QStringLiteral("DialogueConnexion"));
  auto* LCadre = dynamic_cast<TCadreConnexion*>(LBoite->Cadre());
  LCadre->Serveur->SetCaption(Format(RS_ConnexionSuperviseurServeur, {ANomServeur}));
  LBoite->Bouton(CvBOK)->setObjectName(QStringLiteral("BtnValider"));
  LBoite->Bouton(CvBOK)->SetDefault(true);
  LBoite->Bouton(CvBCancel)->setObjectName(QStringLiteral("BtnAnnuler"));
  LBoite->SetClientWidth(LCadre->width());
  LBoite->SetClientHeight(LCadre->height());
  if (AParent) {
    const QRect f = AParent->frameGeometry();
    LBoite->move(f.left() + (f.width() - LBoite->width()) / 2,
                 f.top() + (f.height() - LBoite->height()) / 2);
  }
  LBoite->ShowModal();
  const bool LValide = TCvCustomBoiteDeDialogue::ResultatBouton(LBoite->DernierBouton()) == mrOk;
  UString LTexte = PrendreEtEffacer(*LCadre->MotDePasse);
  // Copied, not moved: a short text's characters would stay behind in
  // the moved-from string.
  if (LValide) AMotDePasse.assign(LTexte);
  EffacerSecret(LTexte);
  return LValide;
}

}  // namespace tessaron
