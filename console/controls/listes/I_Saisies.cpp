#include "console/controls/listes/I_Saisies.h"

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>
#include <memory>

namespace tessaron {

namespace {

// Ends the input when a click lands outside it. Only events from the
// platform (spontaneous) count: the toolkit passes an ignored click on to
// the parents as new, non-spontaneous events, which the platform's hook
// never saw.
class TFiltreSouris final : public QObject {
 public:
  bool eventFilter(QObject* AObjet, QEvent* AEvent) override;
};

struct TypeGestionSaisieEnCours {
  IPtr<IControleDynamiqueSaisie> Controle;
  std::unique_ptr<TFiltreSouris> Filtre;
  // Watches the input's widget: destroyed while registered, it is forgotten.
  QMetaObject::Connection Surveillance;
};

uint8_t GEtatFinSaisie = 0;
TypeGestionSaisieEnCours GGestion;
TypeTestSaisieActive GTestSaisieActive;

bool TestSaisieActiveParDefaut() {
  return GGestion.Controle && GGestion.Controle->EstActif();
}

// Left press; presses, releases and double clicks of the right and middle
// buttons; left double click. Not the left release.
bool EstClicSurveille(const QEvent* AEvent) {
  const auto LType = AEvent->type();
  if (LType != QEvent::MouseButtonPress && LType != QEvent::MouseButtonRelease &&
      LType != QEvent::MouseButtonDblClick)
    return false;
  const Qt::MouseButton LBouton = static_cast<const QMouseEvent*>(AEvent)->button();
  if (LBouton == Qt::LeftButton) return LType != QEvent::MouseButtonRelease;
  return LBouton == Qt::RightButton || LBouton == Qt::MiddleButton;
}

bool TFiltreSouris::eventFilter(QObject* AObjet, QEvent* AEvent) {
  if (!AEvent->spontaneous() || !EstClicSurveille(AEvent) || !AObjet->isWidgetType()) return false;
  if (!GGestion.Controle) return false;
  if (EstCibleAutorisee(static_cast<QWidget*>(AObjet), GGestion.Controle->GetHandle()))
    return false;
  SaisieDynamiqueEnCours(false);
  return true;
}

// The registration cleared, the watch stopped; the input released unless it
// is a control being destroyed (its toolkit object outlives its interfaces).
void Desinstaller(bool ARelacher) {
  QObject::disconnect(GGestion.Surveillance);
  GGestion.Filtre.reset();  // a destroyed filter leaves the application's list
  if (!ARelacher) {
    GGestion.Controle.Detacher();
    return;
  }
  // Released last: the input's own destruction may come back here.
  IPtr<IControleDynamiqueSaisie> LAncien = std::move(GGestion.Controle);
  GGestion.Controle = nullptr;
}

}  // namespace

uint8_t GetEtatFinSaisie() {
  return GEtatFinSaisie;
}

void SetEtatFinSaisie(uint8_t AValeur, bool ARemplacer) {
  GEtatFinSaisie = ARemplacer ? AValeur : static_cast<uint8_t>(GEtatFinSaisie | AValeur);
}

void SetTestSaisieActive(TypeTestSaisieActive ATest) {
  GTestSaisieActive = std::move(ATest);
}

bool SaisieDynamiqueEnCours(bool AParProgramme) {
  const bool LActive = GTestSaisieActive ? GTestSaisieActive() : TestSaisieActiveParDefaut();
  if (LActive) SetEtatFinSaisie(AParProgramme ? FinSaisieParProgramme : FinSaisieParClic, true);
  return LActive;
}

void InstallerControleDynamique(IPtr<IControleDynamiqueSaisie> AControle) {
  if (!AControle) {
    Desinstaller(true);
    return;
  }
  QObject::disconnect(GGestion.Surveillance);
  GGestion.Controle = std::move(AControle);
  if (QWidget* LWidget = GGestion.Controle->GetHandle()) {
    const bool LEstLeWidget =
        dynamic_cast<IInterface*>(LWidget) == static_cast<IInterface*>(GGestion.Controle.get());
    GGestion.Surveillance = QObject::connect(LWidget, &QObject::destroyed,
                                             [LEstLeWidget] { Desinstaller(!LEstLeWidget); });
  }
  if (!GGestion.Filtre) {
    GGestion.Filtre = std::make_unique<TFiltreSouris>();
    if (QCoreApplication* LApplication = QCoreApplication::instance())
      LApplication->installEventFilter(GGestion.Filtre.get());
  }
}

IPtr<IControleDynamiqueSaisie> ControleDynamiqueInstalle() {
  return GGestion.Controle;
}

bool EstCibleAutorisee(QWidget* ACible, QWidget* AFenetreSaisie) {
  if (ACible == AFenetreSaisie) return true;
  if (AFenetreSaisie == nullptr || ACible == nullptr) return false;
  // A modal window other than the input's own is in front of the input.
  QWidget* LModale = QApplication::activeModalWidget();
  if (LModale != nullptr && LModale != AFenetreSaisie->window() &&
      !LModale->isAncestorOf(AFenetreSaisie))
    return true;
  return AFenetreSaisie->isAncestorOf(ACible);
}

}  // namespace tessaron
