#include "console/controls/saisies/Saisies.h"

#include <QKeyEvent>
#include <algorithm>
#include <charconv>
#include <memory>
#include <string>
#include <utility>

#include "console/controls/dessin/BoucleQt.h"
#include "console/controls/dessin/ConversionQt.h"
#include "console/controls/dessin/CvForme.h"
#include "console/controls/listes/VclListe.h"
#include "console/controls/saisies/CvEditEntier.h"
#include "console/controls/saisies/CvEditHeure.h"
#include "console/controls/skin/CvSkinnable.h"
#include "console/controls/skin/I_ControleFacadeEdition.h"
#include "foundation/noyau/ChainesRessources.h"
#include "foundation/noyau/Exceptions.h"
#include "foundation/noyau/Format.h"
#include "foundation/objets/I_MessageSimple.h"
#include "service/http/CvIPAddress.h"

namespace tessaron {

TS_RESOURCESTRING(RS_SaisieIncorrecte, u"Saisie incorrecte");
TS_RESOURCESTRING(RS_NombreHorsBornes, u"Le nombre saisi doit être compris entre %d et %d.");
TS_RESOURCESTRING(
    RS_ServiceIntrouvable,
    u"Impossible de trouver le service %s. Vérifier l'orthographe ou définir le service.");
TS_RESOURCESTRING(RS_PortInvalide, u"%d n'est pas un numéro de port valide.");
TS_RESOURCESTRING(
    RS_PortReserve,
    u"%d est un numéro de port TCP réservé. Il est possible que cela pose des problèmes de "
    u"compatibilité avec d'autres applications.");

namespace {

constexpr uint16_t KBoutonFermer = 8;  // the single close button
constexpr int32_t KGenreInformation = 0;
constexpr int32_t KGenreInformationSaisie = 3;
constexpr int32_t KLongueurNomService = 30;

void AfficherMessageSaisie(const UString& AMessage, const UString& ATitre, int32_t AGenre) {
  if (const auto LPile = HandlerMessagesCourant())
    LPile->AfficherMessageSimple(true, AMessage, ATitre, AGenre, KBoutonFermer, nullptr, false,
                                 false);
}

// An error (bit 4) also refuses the value.
bool EstAcceptee(uint8_t AEtat) {
  return (AEtat & FinSaisieAcceptee) && !(AEtat & (FinSaisieAnnulee | FinSaisieErreur));
}

// What every field adds to its edit: the end state written by its keys and
// by leaving it, and the interface the input watch drives.
template <class TEdit>
class TChampsSaisie : public TEdit, public IControleDynamiqueSaisie {
 public:
  TChampsSaisie() {
    this->setFrame(false);
    this->hide();
  }
  bool Obligatoire = false;
  TypeFiltreValidation Filtre;
  TypeProcKeyOverride KeyOverride;
  TypeToucheDeValidation ToucheValidation = tvAucune;

  bool EstVideObligatoire() const { return Obligatoire && this->text().isEmpty(); }
  void EnregistrerFinSaisie(bool AValidee) override {
    if (!AValidee || EstVideObligatoire())
      SetEtatFinSaisie(FinSaisieAnnulee, false);
    else
      SetEtatFinSaisie(FinSaisieAcceptee | FinSaisieToucheValidation, false);
  }
  bool EstActif() override { return this->isVisible(); }
  QWidget* GetHandle() override { return this; }

 protected:
  bool ChercherInterface(const TGUID& AGuid, void** ASortie) override {
    if (AGuid == IControleDynamiqueSaisie::IID) {
      *ASortie = static_cast<IControleDynamiqueSaisie*>(this);
      return true;
    }
    return TEdit::ChercherInterface(AGuid, ASortie);
  }

  bool event(QEvent* AEvenement) override {
    if (AEvenement->type() == QEvent::ShortcutOverride) {
      switch (static_cast<QKeyEvent*>(AEvenement)->key()) {
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Escape:
        case Qt::Key_Left:
        case Qt::Key_Right:
          AEvenement->accept();
          return true;
        default:
          break;
      }
    }
    if (AEvenement->type() == QEvent::KeyPress &&
        TraiterTouche(*static_cast<QKeyEvent*>(AEvenement)))
      return true;
    return TEdit::event(AEvenement);
  }

  void focusOutEvent(QFocusEvent* AEvenement) override {
    TEdit::focusOutEvent(AEvenement);
    const uint8_t LEtat = GetEtatFinSaisie();
    if (LEtat == 0)
      SetEtatFinSaisie(EstVideObligatoire() ? FinSaisieAnnulee : FinSaisieParClic, true);
    else if ((LEtat & FinSaisieSortieChamp) && EstVideObligatoire())
      SetEtatFinSaisie(FinSaisieAnnulee, false);
  }

 private:
  // True when the key is consumed here.
  bool TraiterTouche(QKeyEvent& AEvenement) {
    if (AEvenement.key() == Qt::Key_Escape) {
      SetEtatFinSaisie(FinSaisieAnnulee, false);
      AEvenement.accept();
      return true;
    }
    const bool LSelection = this->hasSelectedText();
    const int LCaret = this->cursorPosition();
    const bool LDebut = !LSelection && LCaret == 0;
    const bool LFin = !LSelection && LCaret == this->text().size();
    TypeToucheDeValidation LTouche = tvAucune;
    const TypeFiltreValidation& LFiltre =
        Filtre ? Filtre : TypeFiltreValidation(ValidationParRetour);
    if (LFiltre(AEvenement.key(), uint32_t(AEvenement.modifiers()), LDebut, LTouche, LFin) &&
        !EstVideObligatoire()) {
      ToucheValidation = LTouche;
      SetEtatFinSaisie(FinSaisieAcceptee | FinSaisieToucheValidation, false);
      AEvenement.accept();
      return true;
    }
    // A claimed Tab that does not validate stays in the field (no focus
    // move, which would end the input as left).
    if (AEvenement.key() == Qt::Key_Tab || AEvenement.key() == Qt::Key_Backtab) {
      AEvenement.accept();
      return true;
    }
    if (!KeyOverride || AEvenement.text().size() != 1 || AEvenement.text()[0].unicode() < 0x20)
      return false;
    char16_t LCar = AEvenement.text()[0].unicode();
    KeyOverride(LCar);
    if (LCar == 0) {
      AEvenement.accept();
      return true;
    }
    if (LCar == AEvenement.text()[0].unicode()) return false;
    QKeyEvent LRemplacee(QEvent::KeyPress, AEvenement.key(), AEvenement.modifiers(),
                         QString(QChar(LCar)));
    TEdit::event(&LRemplacee);
    AEvenement.accept();
    return true;
  }
};

class TChampsSaisieSimple : public TChampsSaisie<TCvbsSkinEdit> {};
class TChampsSaisieHeure : public TChampsSaisie<TCvEditHeure> {};
class TChampsSaisieEntier : public TChampsSaisie<TCvEditEntier> {};

struct TParametresSaisie {
  QWidget* Parent = nullptr;
  TRect Rect;
  bool AutoSelect = false;
  bool Obligatoire = false;
  TypeFiltreValidation Filtre;
  bool VerifierVideEnSortie = false;
};

// Runs the input of AChamp (made by the caller, its text set): steps as the
// console's in-place inputs run them. AApresMessage is checked whenever the
// state says accepted and may refuse. True when accepted.
template <class TChamp>
bool ExecuterSaisie(TChamp& AChamp, const TParametresSaisie& AParametres,
                    TypeToucheDeValidation& ATouche,
                    const std::function<bool()>& AApresAcceptation = nullptr) {
  ATouche = tvAucune;
  auto* LForme =
      AParametres.Parent ? dynamic_cast<TCvForme*>(AParametres.Parent->window()) : nullptr;
  const bool LKeyPreview = LForme && LForme->KeyPreview();
  if (LForme) LForme->SetKeyPreview(false);
  SetEtatFinSaisie(0, true);
  InstallerControleDynamique(
      IPtr<IControleDynamiqueSaisie>(static_cast<IControleDynamiqueSaisie*>(&AChamp)));
  TGestionnaireErreurApplication LPrecedent;
  // Whatever happens: the error handler and key preview back, the field
  // unregistered (the mouse watch removed) before it is freed.
  struct TRestauration {
    TCvForme* Forme;
    bool KeyPreview;
    TGestionnaireErreurApplication* Precedent;
    ~TRestauration() {
      SetGestionnaireErreurApplication(std::move(*Precedent));
      if (Forme) Forme->SetKeyPreview(KeyPreview);
      InstallerControleDynamique(nullptr);
    }
  } LRestauration{LForme, LKeyPreview, &LPrecedent};

  if (AParametres.Parent) {
    AChamp.setParent(AParametres.Parent);
    AChamp.setFont(AParametres.Parent->font());
  }
  if (AParametres.AutoSelect)
    AChamp.selectAll();
  else
    AChamp.setCursorPosition(AChamp.text().size());
  AChamp.Obligatoire = AParametres.Obligatoire;
  AChamp.Filtre = AParametres.Filtre;
  const TGestionnaireErreurApplication LGestion = [&LPrecedent](const std::exception& e) {
    SetEtatFinSaisie(FinSaisieErreur, false);
    if (LPrecedent)
      LPrecedent(e);
    else
      AfficherMessageSaisie(MessageDe(e), UString(), KGenreInformation);
  };
  LPrecedent = SetGestionnaireErreurApplication(LGestion);

  if (AParametres.Rect.IsEmpty()) {
    AChamp.hide();
  } else {
    const TRect& r = AParametres.Rect;
    AChamp.setGeometry(r.Left, r.Top, r.Width(), r.Height());
    AChamp.show();
    if (AChamp.focusPolicy() != Qt::NoFocus) AChamp.setFocus(Qt::OtherFocusReason);
  }
  AttendreEnTraitantEvenementsJusqua([&] {
    try {
      if (AApresAcceptation && GetEtatFinSaisie() != 0 && EstAcceptee(GetEtatFinSaisie()) &&
          !AApresAcceptation())
        SetEtatFinSaisie(FinSaisieAnnulee, true);
    } catch (const std::exception& e) {
      LGestion(e);
    }
    return GetEtatFinSaisie() != 0;
  });
  AChamp.hide();
  ATouche = AChamp.ToucheValidation;
  const uint8_t LEtat = GetEtatFinSaisie();
  if (AParametres.VerifierVideEnSortie && (LEtat & FinSaisieSortieChamp) &&
      AChamp.EstVideObligatoire())
    SetEtatFinSaisie(FinSaisieAnnulee, true);
  return EstAcceptee(GetEtatFinSaisie());
}

TRect RectEdition(IControleFacadeEdition& AFacade) {
  TRect r;
  AFacade.GetRectEdition(0, r);
  return r;
}

}  // namespace

TypeToucheDeValidation ToucheDeValidation(int AToucheQt, std::initializer_list<int> AAcceptees,
                                          bool ADebut, bool AFin, uint32_t AModificateurs) {
  const bool LMaj = AModificateurs & ModificateurMaj;
  const bool LCtrl = AModificateurs & ModificateurCtrl;
  // Shift+Tab arrives as Backtab: the Tab key.
  const int LTouche = AToucheQt == Qt::Key_Backtab ? int(Qt::Key_Tab)
                      : AToucheQt == Qt::Key_Enter ? int(Qt::Key_Return)
                                                   : AToucheQt;
  if (std::find(AAcceptees.begin(), AAcceptees.end(), LTouche) == AAcceptees.end()) return tvAucune;
  switch (LTouche) {
    case Qt::Key_Tab:
      return LMaj || AToucheQt == Qt::Key_Backtab ? tvTabulationArriere : tvTabulationAvant;
    case Qt::Key_Return:
      return LMaj ? tvAucune : tvRetour;
    case Qt::Key_PageUp:
      return tvPageHaut;
    case Qt::Key_PageDown:
      return tvPageBas;
    case Qt::Key_End:
      return LCtrl ? tvFin : tvAucune;
    case Qt::Key_Home:
      return LCtrl ? tvDebut : tvAucune;
    case Qt::Key_Left:
      return LCtrl || ADebut ? tvFlecheGauche : tvAucune;
    case Qt::Key_Up:
      return LMaj ? tvAucune : tvFlecheHaut;
    case Qt::Key_Right:
      return LCtrl || AFin ? tvFlecheDroite : tvAucune;
    case Qt::Key_Down:
      return LMaj ? tvAucune : tvFlecheBas;
    default:
      return tvAucune;
  }
}

bool ValidationParRetour(int AToucheQt, uint32_t AModificateurs, bool ADebut,
                         TypeToucheDeValidation& ATouche, bool AFin) {
  ATouche = ToucheDeValidation(AToucheQt, {Qt::Key_Return}, ADebut, AFin, AModificateurs);
  return ATouche != tvAucune;
}

bool ValidationParRetourOuTabulation(int AToucheQt, uint32_t AModificateurs, bool ADebut,
                                     TypeToucheDeValidation& ATouche, bool AFin) {
  ATouche =
      ToucheDeValidation(AToucheQt, {Qt::Key_Return, Qt::Key_Tab}, ADebut, AFin, AModificateurs);
  return ATouche != tvAucune;
}

bool ValidationParRetourTabulationOuDroite(int AToucheQt, uint32_t AModificateurs, bool ADebut,
                                           TypeToucheDeValidation& ATouche, bool AFin) {
  ATouche = ToucheDeValidation(AToucheQt, {Qt::Key_Return, Qt::Key_Tab, Qt::Key_Right}, ADebut,
                               AFin, AModificateurs);
  if (ATouche == tvAucune) return false;
  ATouche = tvRetour;
  return true;
}

bool SaisirTexte(QWidget* AParent, const TRect& ARect, int32_t ALongueurMax, bool AAutoSelect,
                 bool AObligatoire, TypeFiltreValidation AFiltre, bool AVerifierVideEnSortie,
                 TypeToucheDeValidation& ATouche, UString& ATexte,
                 TypeProcKeyOverride AKeyOverride) {
  auto LChamp = std::make_unique<TChampsSaisieSimple>();
  if (ALongueurMax > 0) LChamp->setMaxLength(ALongueurMax);
  LChamp->setText(VersQString(ATexte));
  LChamp->KeyOverride = std::move(AKeyOverride);
  if (!ExecuterSaisie(
          *LChamp,
          {AParent, ARect, AAutoSelect, AObligatoire, std::move(AFiltre), AVerifierVideEnSortie},
          ATouche))
    return false;
  ATexte = DepuisQString(LChamp->text());
  return true;
}

bool SaisirTexteDansListe(TKiVCustomAbstractList& AListe, int32_t ACol, int32_t ARow,
                          int32_t ALongueurMax, bool AAutoSelect, bool AObligatoire,
                          TypeFiltreValidation AFiltre, TypeToucheDeValidation& ATouche,
                          UString& ATexte, TypeProcKeyOverride AKeyOverride) {
  if (AListe.ModeInteraction() & ModeListeCreation) AFiltre = ValidationParRetourTabulationOuDroite;
  return SaisirTexte(AListe.viewport(), AListe.RectangleCellule(ACol, ARow), ALongueurMax,
                     AAutoSelect, AObligatoire, std::move(AFiltre), true, ATouche, ATexte,
                     std::move(AKeyOverride));
}

bool SaisirTexteDansControle(QWidget& AControle, IControleFacadeEdition& AFacade,
                             int32_t ALongueurMax, bool AAutoSelect, bool AObligatoire,
                             TypeFiltreValidation AFiltre, TypeToucheDeValidation& ATouche,
                             UString& ATexte, TypeProcKeyOverride AKeyOverride) {
  ATouche = tvAucune;
  if (SaisieDynamiqueEnCours(false)) return false;
  return SaisirTexte(&AControle, RectEdition(AFacade), ALongueurMax, AAutoSelect, AObligatoire,
                     std::move(AFiltre), false, ATouche, ATexte, std::move(AKeyOverride));
}

bool SaisirHeure(QWidget* AParent, const TRect& ARect, char16_t ASeparateur, bool AAutoSelect,
                 bool AObligatoire, TypeFiltreValidation AFiltre, TypeToucheDeValidation& ATouche,
                 double& AHeure, UString& ATexteHeure) {
  ATexteHeure.clear();
  auto LChamp = std::make_unique<TChampsSaisieHeure>();
  LChamp->SetSeparateur(ASeparateur);
  LChamp->SetHeure(AHeure);
  if (!ExecuterSaisie(
          *LChamp, {AParent, ARect, AAutoSelect, AObligatoire, std::move(AFiltre), false}, ATouche))
    return false;
  AHeure = LChamp->GetHeure();
  ATexteHeure = DepuisQString(LChamp->displayText());
  return true;
}

bool SaisirHeureDansControle(QWidget& AControle, IControleFacadeEdition& AFacade,
                             char16_t ASeparateur, bool AAutoSelect, bool AObligatoire,
                             TypeFiltreValidation AFiltre, TypeToucheDeValidation& ATouche,
                             double& AHeure, UString& ATexteHeure) {
  ATouche = tvAucune;
  if (SaisieDynamiqueEnCours(false)) return false;
  return SaisirHeure(&AControle, RectEdition(AFacade), ASeparateur, AAutoSelect, AObligatoire,
                     std::move(AFiltre), ATouche, AHeure, ATexteHeure);
}

bool SaisirEntier(QWidget* AParent, const TRect& ARect, bool ANegatif, int32_t AMin, int32_t AMax,
                  bool AAutoSelect, bool AObligatoire, TypeFiltreValidation AFiltre,
                  TypeToucheDeValidation& ATouche, int32_t& AValeur, bool& AEstVide,
                  bool AVideAutorise, bool ADemarrerSansValeur, const UString& AMessageHorsBornes) {
  auto LChamp = std::make_unique<TChampsSaisieEntier>();
  LChamp->SetBornes(ANegatif, AMin, AMax);
  LChamp->SetAutoriserVide(AVideAutorise);
  if (ADemarrerSansValeur)
    LChamp->SetIndefini();
  else
    LChamp->SetValeur(AValeur);
  TChampsSaisieEntier& c = *LChamp;
  const auto LVerifier = [&c, AMin, AMax, &AMessageHorsBornes] {
    if (c.EstIndefini()) return false;
    if (c.EstDansBornes()) return true;
    AfficherMessageSaisie(
        AMessageHorsBornes.empty() ? Format(RS_NombreHorsBornes, {AMin, AMax}) : AMessageHorsBornes,
        Charger(RS_SaisieIncorrecte), KGenreInformationSaisie);
    return false;
  };
  if (!ExecuterSaisie(c, {AParent, ARect, AAutoSelect, AObligatoire, std::move(AFiltre), false},
                      ATouche, LVerifier))
    return false;
  AValeur = c.Valeur();
  AEstVide = c.EstVide();
  return true;
}

bool SaisirEntier(QWidget* AParent, const TRect& ARect, bool ANegatif, int32_t AMin, int32_t AMax,
                  bool AAutoSelect, bool AObligatoire, TypeFiltreValidation AFiltre,
                  TypeToucheDeValidation& ATouche, int32_t& AValeur, bool ADemarrerSansValeur,
                  const UString& AMessageHorsBornes) {
  bool LVide = false;
  return SaisirEntier(AParent, ARect, ANegatif, AMin, AMax, AAutoSelect, AObligatoire,
                      std::move(AFiltre), ATouche, AValeur, LVide, false, ADemarrerSansValeur,
                      AMessageHorsBornes);
}

bool SaisirPort(UString& APort, TypeProtocolePort AProtocole, QWidget* AParent, const TRect& ARect,
                TypeToucheDeValidation& ATouche, bool AAvecNomsServices,
                bool ASansAvertissementReserve, bool AAttendreMessages,
                TypeFiltreValidation AFiltre) {
  (void)AAttendreMessages;  // the message service's calls return once the message is closed
  ATouche = tvAucune;
  if (SaisieDynamiqueEnCours(false)) return false;
  if (!AFiltre) AFiltre = ValidationParRetourOuTabulation;
  UString LTexte = APort;
  if (AAvecNomsServices) {
    if (!SaisirTexte(AParent, ARect, KLongueurNomService, true, true, std::move(AFiltre), false,
                     ATouche, LTexte))
      return false;
    std::erase(LTexte, u' ');
  } else {
    int32_t LValeur = 0;
    const std::string s(LTexte.begin(), LTexte.end());
    const auto [LFin, LErreur] = std::from_chars(s.data(), s.data() + s.size(), LValeur);
    if (LErreur != std::errc() || LFin != s.data() + s.size() ||
        LTexte.find_first_not_of(u"-0123456789") != UString::npos)
      LValeur = 49500;
    if (!SaisirEntier(AParent, ARect, false, 1, 99999, true, true, std::move(AFiltre), ATouche,
                      LValeur))
      return false;
    const std::string d = std::to_string(LValeur);
    LTexte.assign(d.begin(), d.end());
  }
  APort = LTexte;
  int32_t LNumero = 0;
  const int32_t LProtocole = AProtocole == ppUdp   ? CProtocolePortUdp
                             : AProtocole == ppTcp ? CProtocolePortTcp
                                                   : -1;
  switch (ClasserPort(LTexte, LProtocole, LNumero)) {
    case CP_PortDynamique:
      return true;
    case CP_ServiceInconnu:
      AfficherMessageSaisie(Format(RS_ServiceIntrouvable, {LTexte}), UString(), KGenreInformation);
      return true;
    case CP_HorsLimites:
      AfficherMessageSaisie(Format(RS_PortInvalide, {LNumero}), UString(), KGenreInformation);
      return false;
    case CP_PortValide:
      if (!ASansAvertissementReserve)
        AfficherMessageSaisie(Format(RS_PortReserve, {LNumero}), UString(), KGenreInformation);
      return true;
  }
  return false;
}

}  // namespace tessaron
