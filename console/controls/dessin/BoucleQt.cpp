// The main loop inside Qt's: one socket notifier on the loop's wake
// descriptor runs its work in passes; the dispatcher's aboutToBlock arms that
// descriptor, runs the idle services and wakes Qt again when they ask for
// another pass; the loop's waits become nested Qt loops.
#include "console/controls/dessin/BoucleQt.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QEventLoop>
#include <QSocketNotifier>
#include <utility>

#include "console/controls/dessin/ApplicationQt.h"
#include "foundation/noyau/Exceptions.h"
#include "foundation/objets/I_MessageSimple.h"
#include "foundation/systeme/BoucleMessages.h"
#include "service/application/ApplicationCorva.h"
#include "service/application/Ressources.h"
#include "service/application/ServiceCorva.h"

namespace tessaron {

namespace {

// Messages handled in one pass before Qt's events get their turn.
constexpr size_t KMessagesParPasse = 64;

TGestionnaireErreurApplication& GestionnaireErreur() {
  static TGestionnaireErreurApplication LGestionnaire;
  return LGestionnaire;
}

void GestionnaireErreurParDefaut(const std::exception& AErreur) {
  if (!SignalerErreurApplication(AErreur)) return;  // an abort
  const auto* e = dynamic_cast<const Exception*>(&AErreur);
  MessageSimpleSansTitre(e ? e->Message() : DepuisUtf8(AErreur.what()));
}

// Runs AAction, handing what it raises to the error handler.
template <class TAction>
void SansException(TAction&& AAction) {
  try {
    AAction();
  } catch (const std::exception& e) {
    GererErreurApplication(e);
  } catch (...) {
    GererErreurApplication(Exception(Charger(RS_ExceptionInconnue)));
  }
}

TBoucleQt::TEtat* GServie = nullptr;

}  // namespace

struct TBoucleQt::TEtat {
  TBoucleMessages& Boucle;
  TEtat* Precedente = nullptr;
  std::unique_ptr<QSocketNotifier> Notificateur;
  QMetaObject::Connection AvantSommeil;
  TBoucleMessages::TAttenteHote AttentePrecedente;
  // Set while ExecuterBoucleQt runs Qt's application loop for this one.
  bool QuitterQtSurFin = false;

  explicit TEtat(TBoucleMessages& ABoucle) : Boucle(ABoucle) {}

  void Passe() {
    // An exception of one message is reported and the next ones still run.
    for (size_t LEssais = 0; LEssais < KMessagesParPasse; ++LEssais) {
      bool LFini = false;
      SansException([&] {
        Boucle.TraiterMessagesEnAttente(KMessagesParPasse);
        LFini = true;
      });
      if (LFini) break;
    }
    QuitterQtSiFini();
  }

  void QuitterQtSiFini() {
    if (QuitterQtSurFin && Boucle.EstTermine()) QCoreApplication::exit(0);
  }

  // Qt is about to sleep with its own queue empty.
  void SurAvantSommeil() {
    SansException([&] {
      if (Boucle.EstTermine()) return QuitterQtSiFini();
      // Work waiting: the notifier's pass takes it first.
      if (!Boucle.PreparerSommeilHote()) return;
      // Idle passes are the latest served loop's.
      if (GServie != this) return;
      TServicesApplication::Invoquer(dsiBouclePrincApp);
      bool LFini = true;
      if (!Boucle.TraiterInactivite(LFini)) LFini = TServicesApplication::Invoquer(dsiIdle);
      if (!LFini) {
        QAbstractEventDispatcher::instance()->wakeUp();
        return;
      }
      // The services may have posted work or made timers: armed again.
      Boucle.PreparerSommeilHote();
    });
  }
};

TBoucleQt::TBoucleQt(TBoucleMessages& ABoucle) : F(std::make_unique<TEtat>(ABoucle)) {
  TEtat* LEtat = F.get();
  LEtat->Notificateur =
      std::make_unique<QSocketNotifier>(ABoucle.DescripteurReveil(), QSocketNotifier::Read);
  QObject::connect(LEtat->Notificateur.get(), &QSocketNotifier::activated,
                   [LEtat] { LEtat->Passe(); });
  LEtat->AvantSommeil = QObject::connect(QAbstractEventDispatcher::instance(),
                                         &QAbstractEventDispatcher::aboutToBlock,
                                         [LEtat] { LEtat->SurAvantSommeil(); });
  // Qt's events are this loop's messages too (the predicate of a pumping wait
  // may hang on them): the wait ends once Qt has slept and handled what woke
  // it, as a wait for a message would, or when the loop's condition holds.
  LEtat->AttentePrecedente = ABoucle.SetAttenteHote([](const std::function<bool()>& ACondition) {
    int LSommeils = 0;
    AttendreEnTraitantEvenementsJusqua([&] { return ACondition() || LSommeils++ > 0; });
  });
  LEtat->Precedente = std::exchange(GServie, LEtat);
}

TBoucleQt::~TBoucleQt() {
  QObject::disconnect(F->AvantSommeil);
  F->Boucle.SetAttenteHote(std::move(F->AttentePrecedente));
  if (GServie == F.get()) {
    GServie = F->Precedente;
  } else {
    // Not the latest: taken out of the chain where it stands.
    for (TEtat* e = GServie; e; e = e->Precedente)
      if (e->Precedente == F.get()) e->Precedente = F->Precedente;
  }
}

TBoucleMessages* TBoucleQt::Servie() {
  return GServie ? &GServie->Boucle : nullptr;
}

void AttendreEnTraitantEvenementsJusqua(const std::function<bool()>& ACondition) {
  auto LFermeture = [] {
    return QCoreApplication::closingDown() || (GServie && GServie->Boucle.EstTermine());
  };
  if (ACondition() || LFermeture()) return;
  QEventLoop LBoucle;
  const QMetaObject::Connection LConnexion = QObject::connect(
      QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, &LBoucle, [&] {
        bool LQuitter = true;
        SansException([&] { LQuitter = ACondition() || LFermeture(); });
        if (LQuitter) LBoucle.quit();
      });
  LBoucle.exec();
  QObject::disconnect(LConnexion);
}

TGestionnaireErreurApplication SetGestionnaireErreurApplication(
    TGestionnaireErreurApplication AGestionnaire) {
  return std::exchange(GestionnaireErreur(), std::move(AGestionnaire));
}

void GererErreurApplication(const std::exception& AErreur) {
  try {
    // A copy: the handler may replace itself.
    TGestionnaireErreurApplication LGestionnaire = GestionnaireErreur();
    if (LGestionnaire)
      LGestionnaire(AErreur);
    else
      GestionnaireErreurParDefaut(AErreur);
  } catch (const std::exception& e) {
    SignalerErreurApplication(e);
  } catch (...) {
    SignalerErreurApplication(Exception(Charger(RS_ExceptionInconnue)));
  }
}

void ExecuterSansException(const std::function<void()>& AAction) {
  SansException(AAction);
}

void ExecuterBoucleQt(TBoucleMessages& ABoucle) {
  std::unique_ptr<TBoucleQt> LServie;
  if (TBoucleQt::Servie() != &ABoucle) LServie = std::make_unique<TBoucleQt>(ABoucle);
  TBoucleQt::TEtat* LEtat = GServie;
  const bool LAvant = std::exchange(LEtat->QuitterQtSurFin, true);
  while (!ABoucle.EstTermine()) {
    QCoreApplication::exec();
    // Qt's loop quit by someone else: the application closes as if asked to.
    if (!ABoucle.EstTermine()) {
      ABoucle.Quitter();
      while (!ABoucle.EstTermine()) SansException([&] { ABoucle.TraiterUnMessage(); });
    }
  }
  LEtat->QuitterQtSurFin = LAvant;
}

// ---------------------------------------------------------------------------

namespace {

int& PreparerPlateforme(int& AArgc) {
  ::setenv("QT_NO_GLIB", "1", 1);
  return AArgc;
}

}  // namespace

TApplicationQt::TApplicationQt(int& AArgc, char** AArgv)
    : QApplication(PreparerPlateforme(AArgc), AArgv),
      FBoucle(std::make_unique<TBoucleQt>(TBoucleMessages::Principale())) {}

TApplicationQt::~TApplicationQt() = default;

bool TApplicationQt::notify(QObject* ADestinataire, QEvent* AEvenement) {
  bool LTraite = false;
  SansException([&] { LTraite = QApplication::notify(ADestinataire, AEvenement); });
  return LTraite;
}

void TApplicationCorvaQt::ExecuterTours() {
  ExecuterBoucleQt(Boucle());
}

}  // namespace tessaron
