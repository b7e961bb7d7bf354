// Tessaron: the school-timetabling data server.
//
// The program runs its unit initialisations (language module, options), then
// builds its application object from the command line: "INSTALLATION_HB"
// (followed by an installation block), "INSTALLATION_SERVICEWINDOWS" and
// "SIGNALEMENT_APPADMIN" make the installation run; otherwise, outside the
// service manager and without leave to run so, the program only says why it
// cannot start; else it runs the server of the instance named by "-Serveur"
// until it is stopped (SIGTERM).
#include <cstdio>
#include <cstdlib>

#include "foundation/noyau/Exceptions.h"
#include "foundation/systeme/Traduction.h"
#include "server/ApplicationServeurKIV.h"
#include "server/InitialisationUnites.h"
#include "service/ApplicationMinAffichageMessage.h"
#include "service/ServiceNTCorva.h"
#include "service/TelechargementLangueHttp.h"

using namespace tessaron;

int main() {
  try {
    InstallerTelechargementLangueHttp();
    ChargerLangueAuDemarrage();
    // The options records take their defaults and files first; the common
    // options are then read from the key store over them.
    InitialiserUnites();
    LireOptionsCommunProduits();
    IPtr<TApplicationCorva> LApplication = CreerApplication();
    TInstanceApplicationCorva::EnregistrerInstance(LApplication.get());
    const int LCode = LApplication->Run();
    TSingletonServiceNTCorva::SignalerFinApplicationAuServiceControlManager();
    return LCode;
  } catch (const Exception& e) {
    std::fprintf(stderr, "Tessaron: %s\n", e.what());
    return EXIT_FAILURE;
  }
}
