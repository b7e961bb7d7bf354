// Tessaron: the school-timetabling data server.
//
// The program runs its unit initialisations (language module, options), then
// builds its application object from the command line: "INSTALLATION_HB"
// (followed by an installation block), "INSTALLATION_SERVICEWINDOWS" and
// "SIGNALEMENT_APPADMIN" make the installation run; otherwise, outside the
// service manager and without leave to run so, the program only says why it
// cannot start; else it runs the server of the instance named by "-Serveur"
// until it is stopped (SIGTERM). The command line is checked first: "-h" or
// "--help" prints the usage and ends (status 0); a parameter the program does
// not read ends it with a line naming it and the usage on standard error
// (status 2).
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "foundation/noyau/Exceptions.h"
#include "foundation/systeme/Traduction.h"
#include "server/AdministrationHttpServeurSco.h"
#include "server/ApplicationServeurKIV.h"
#include "server/InitialisationUnites.h"
#include "server/LigneDeCommandeServeur.h"
#include "service/application/ApplicationMinAffichageMessage.h"
#include "service/application/ServiceNTCorva.h"
#include "service/http/TelechargementLangueHttp.h"

using namespace tessaron;

namespace {

constexpr int KStatutUsage = 2;

// The usage or the refusal of the command line; -1 when the program runs.
int VerifierLigneDeCommande(int argc, char** argv) {
  std::vector<UString> LParametres;
  for (int i = 1; i < argc; ++i) LParametres.push_back(DepuisUtf8(argv[i]));
  const TypeAnalyseLigneDeCommande LAnalyse = AnalyserLigneDeCommandeServeur(LParametres);
  const std::string LProgramme = argc > 0 ? std::string(argv[0]) : std::string("Tessaron");
  const std::string LUsage =
      VersUtf8(TexteUsageServeur(DepuisUtf8(LProgramme.substr(LProgramme.find_last_of('/') + 1))));
  switch (LAnalyse.Verdict) {
    case TypeVerdictLigneDeCommande::VLC_Lancer:
      return -1;
    case TypeVerdictLigneDeCommande::VLC_Aide:
      std::fputs(LUsage.c_str(), stdout);
      return EXIT_SUCCESS;
    case TypeVerdictLigneDeCommande::VLC_Erreur:
      break;
  }
  std::fprintf(stderr, "Tessaron: %s\n%s", VersUtf8(LAnalyse.Erreur).c_str(), LUsage.c_str());
  return KStatutUsage;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    if (const int LStatut = VerifierLigneDeCommande(argc, argv); LStatut >= 0) return LStatut;
    InstallerTelechargementLangueHttp();
    ChargerLangueAuDemarrage();
    // The options records take their defaults and files first; the common
    // options are then read from the key store over them.
    InitialiserUnites();
    LireOptionsCommunProduits();
    IPtr<TApplicationCorva> LApplication = CreerApplication();
    if (auto* LServeur = dynamic_cast<TRiruzuzeridErizediRaz*>(LApplication.get()))
      InstallerAdministrationHttp(*LServeur);
    TInstanceApplicationCorva::EnregistrerInstance(LApplication.get());
    const int LCode = LApplication->Run();
    TSingletonServiceNTCorva::SignalerFinApplicationAuServiceControlManager();
    return LCode;
  } catch (const Exception& e) {
    std::fprintf(stderr, "Tessaron: %s\n", e.what());
    return EXIT_FAILURE;
  }
}
