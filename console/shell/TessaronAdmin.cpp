// TessaronAdmin: the desktop console of the servers of this machine. It runs
// on X11 (QT_QPA_PLATFORM is set to "xcb" when unset: forms, ghosts and
// bubbles are placed at screen points, which native Wayland refuses). Its
// application object registers the console's services, then makes the
// servers model (listening to the servers' announcements, the list read
// once) and shows the main window; "TessaronAdmin prêt" on standard output
// says the window is shown. Closing the window, SIGTERM or SIGINT end the
// loop; the window and the model are freed, the services removed, status 0.
// A failure at start-up is one line on standard error naming its cause,
// status 1.
#include <signal.h>
#include <xcb/xcb.h>

#include <QEvent>
#include <QObject>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "console/controls/dessin/ApplicationQt.h"
#include "console/shell/ApplicationCommuneGraphique.h"
#include "console/shell/FenetrePrincipale.h"
#include "console/shell/ServeursConsole.h"
#include "foundation/noyau/Exceptions.h"
#include "foundation/serialisation/InformationApplication.h"

using namespace tessaron;

namespace {

// One line on standard error: the program's name and the cause.
void Signaler(const std::string& ACause) {
  std::string LLigne = "TessaronAdmin: " + ACause;
  for (char& c : LLigne)
    if (c == '\n' || c == '\r') c = ' ';
  LLigne += '\n';
  std::fputs(LLigne.c_str(), stderr);
  std::fflush(stderr);
}

void JournalTessaronAdmin(const UString& ANomClasse, const UString& AMessage) {
  Signaler(VersUtf8(AMessage.empty() ? ANomClasse : AMessage));
}

// On X11, whether the display answers: Qt's own failure to reach it aborts
// the process after several lines.
bool AffichageJoignable() {
  const char* LPlateforme = std::getenv("QT_QPA_PLATFORM");
  if (LPlateforme == nullptr || std::strcmp(LPlateforme, "xcb") != 0) return true;
  xcb_connection_t* LConnexion = xcb_connect(nullptr, nullptr);
  const bool LJoignable = xcb_connection_has_error(LConnexion) == 0;
  xcb_disconnect(LConnexion);
  if (!LJoignable) {
    const char* LAffichage = std::getenv("DISPLAY");
    Signaler(std::string("affichage X11 injoignable (DISPLAY=") + (LAffichage ? LAffichage : "") +
             ")");
  }
  return LJoignable;
}

// Says the program is ready once the window has painted for the first time
// (shown and exposed), then leaves it.
class TAnnonceurPret : public QObject {
 public:
  explicit TAnnonceurPret(QWidget* AFenetre) : QObject(AFenetre) {
    AFenetre->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* AObjet, QEvent* AEvenement) override {
    if (AEvenement->type() == QEvent::Paint) {
      AObjet->removeEventFilter(this);
      std::fputs("TessaronAdmin prêt\n", stdout);
      std::fflush(stdout);
    }
    return false;
  }
};

class TApplicationTessaronAdmin : public TApplicationCommuneGraphique {
 public:
  TS_CLASSE(TApplicationTessaronAdmin, TApplicationCommuneGraphique)
  TApplicationTessaronAdmin() : TApplicationCommuneGraphique(true) {}

  void Demarrer() override {
    TApplicationCommuneGraphique::Demarrer();
    FServeurs = std::make_unique<TServeursConsole>(GetInformationApplication());
    FServeurs->EcouterAnnonces();
    FServeurs->Rafraichir();
    FFenetre = std::make_unique<TFenetrePrincipale>(*FServeurs);
    new TAnnonceurPret(FFenetre->Fenetre());
    FFenetre->Fenetre()->show();
  }

  // The window before the model it shows, both before the services go.
  void Arreter() override {
    FFenetre.reset();
    FServeurs.reset();
    TApplicationCommuneGraphique::Arreter();
  }

 protected:
  ~TApplicationTessaronAdmin() override = default;

 private:
  std::unique_ptr<TServeursConsole> FServeurs;
  std::unique_ptr<TFenetrePrincipale> FFenetre;
};

}  // namespace

int main(int argc, char** argv) {
  ::setenv("QT_QPA_PLATFORM", "xcb", 0);
  // The main loop takes SIGTERM and SIGINT from a descriptor once the
  // application is initialised, blocking them on its own thread; Qt's
  // threads, made before, must block them too or the first of them would
  // end the process at once. Blocked from here, a stop asked during the
  // start-up waits for the loop.
  sigset_t LArret;
  sigemptyset(&LArret);
  sigaddset(&LArret, SIGTERM);
  sigaddset(&LArret, SIGINT);
  ::pthread_sigmask(SIG_BLOCK, &LArret, nullptr);
  InstallerJournalErreursApplication(&JournalTessaronAdmin);
  if (!AffichageJoignable()) return EXIT_FAILURE;
  try {
    TApplicationQt LQt(argc, argv);
    IPtr<TApplicationTessaronAdmin> LApplication = Nouveau<TApplicationTessaronAdmin>();
    TInstanceApplicationCorva::EnregistrerInstance(LApplication.get());
    return LApplication->Run();
  } catch (const Exception& e) {
    Signaler(VersUtf8(e.Message()));
  } catch (const std::exception& e) {
    Signaler(e.what());
  }
  return EXIT_FAILURE;
}
