// TessaronConsole: the administration console of the servers of this
// machine, on the command line. The supervisor's password is read from the
// environment variable TESSARON_MOT_DE_PASSE_SPR (empty when unset), never
// from the arguments.
//
//   TessaronConsole serveurs
//   TessaronConsole ecouter SECONDES
//   TessaronConsole libelles IDENT [NOM DESCRIPTIF]
//   TessaronConsole journal IDENT [CATEGORIE...]
//   TessaronConsole stopper IDENT
//   TessaronConsole services
//   TessaronConsole demarrer|arreter IDENT
//
// IDENT is the service identifier of a server in the list of administrable
// servers. Exit code 0 on success, 1 on a failure (the reason on standard
// error), 2 for a command line it does not understand.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "foundation/noyau/Exceptions.h"
#include "service/ConsoleAdministration.h"
#include "service/ImplGestionAdministrationADistance.h"
#include "service/InformationApplicationTessaron.h"
#include "service/PersistanceInfosServeursAdministres.h"
#include "service/ServiceControlManager.h"

using namespace tessaron;

namespace {

constexpr UStringView KIdComposantConsole = u"Tessaron";
constexpr std::chrono::seconds KDelaiConnexion{10};

int Usage() {
  std::fputs(
      "usage: TessaronConsole serveurs\n"
      "       TessaronConsole ecouter SECONDES\n"
      "       TessaronConsole libelles IDENT [NOM DESCRIPTIF]\n"
      "       TessaronConsole journal IDENT [CATEGORIE...]\n"
      "       TessaronConsole stopper IDENT\n"
      "       TessaronConsole services\n"
      "       TessaronConsole demarrer|arreter IDENT\n",
      stderr);
  return 2;
}

IPtr<IInformationApplication> Information() {
  return Nouveau<TInformationApplication>(UString(u"Tessaron"), VersionTessaron());
}

std::vector<TypeInfosServeurAdministre> Serveurs() {
  IPtr<IInformationApplication> LInfo = Information();
  TPersistanceInfosServeursAdministres LListe(
      RepertoireComposant(UString(KIdComposantConsole)),
      NomVerrouServeursAdministres(LInfo->GetTexteNommage(1), KIdComposantConsole, LInfo->GetVersion(),
                                   LInfo->GetTexteNommage(3)));
  return LListe.GetInfosServeursAdministres();
}

UString TubeDe(const UString& AIdent) {
  for (const auto& s : Serveurs())
    if (s.IdentifiantServiceWindows == AIdent) return s.NomTubeNomme;
  throw Exception(u"Serveur inconnu : " + AIdent);
}

UString MotDePasse() {
  const char* v = std::getenv("TESSARON_MOT_DE_PASSE_SPR");
  return v ? DepuisUtf8(v) : UString();
}

void Ecrire(const UString& ATexte) { std::printf("%s\n", VersUtf8(ATexte).c_str()); }

int Executer(const std::vector<UString>& a) {
  const UString& c = a[0];
  if (c == u"serveurs" && a.size() == 1) {
    for (const auto& s : Serveurs())
      Ecrire(s.IdentifiantServiceWindows + u"\t" + s.Version.EnChaine() + u"\t" + s.Nom + u"\t" + s.Descriptif);
    return 0;
  }
  if (c == u"ecouter" && a.size() == 2) {
    const int LSecondes = std::atoi(VersUtf8(a[1]).c_str());
    if (LSecondes <= 0) return Usage();
    int LAnnonces = 0;
    const bool r = EcouterAnnoncesServeurs(NomTubeAnnonce(Information().get(), UString(KIdComposantConsole),
                                                          VersionTessaron()),
                                           std::chrono::seconds(LSecondes), [&] { ++LAnnonces; },
                                           [&] { return LAnnonces > 0; });
    if (r) Ecrire(u"annonce");
    return r ? 0 : 1;
  }
  if (c == u"services" && a.size() == 1) {
    for (const auto& i : TServiceControlManager::ListerServicesCorva(u"", u""))
      Ecrire(i.Ident + u"\t" + i.LibelleEtat() + u"\t" + i.Titre);
    return 0;
  }
  if ((c == u"demarrer" || c == u"arreter") && a.size() == 2) {
    uint32_t LEtat = c == u"demarrer" ? 4 : 1, LCode = 0;
    if (TServiceControlManager::ChangerEtatServiceNT(a[1], LEtat, LCode)) return 0;
    std::fprintf(stderr, "TessaronConsole %s : échec (code %u)\n", VersUtf8(c).c_str(), LCode);
    return 1;
  }
  if (a.size() < 2) return Usage();
  if (c == u"libelles" && (a.size() == 2 || a.size() == 4)) {
    TConnexionConsoleAdministration LConnexion(TubeDe(a[1]), MotDePasse(), KDelaiConnexion);
    if (a.size() == 4) LConnexion.Administration()->AffecterLibelles(a[2], a[3]);
    UString LNom, LDescriptif;
    LConnexion.Administration()->GetLibelles(LNom, LDescriptif);
    Ecrire(LNom + u"\t" + LDescriptif);
    return 0;
  }
  if (c == u"journal") {
    TConnexionConsoleAdministration LConnexion(TubeDe(a[1]), MotDePasse(), KDelaiConnexion);
    const std::vector<UString> LCategories(a.begin() + 2, a.end());
    Ecrire(LConnexion.Administration()->GetJournal(LCategories, 0));
    return 0;
  }
  if (c == u"stopper" && a.size() == 2) {
    TConnexionConsoleAdministration LConnexion(TubeDe(a[1]), MotDePasse(), KDelaiConnexion);
    LConnexion.Administration()->StopperApplication();
    return 0;
  }
  return Usage();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return Usage();
  std::vector<UString> LArguments;
  for (int i = 1; i < argc; ++i) LArguments.push_back(DepuisUtf8(argv[i]));
  try {
    return Executer(LArguments);
  } catch (const Exception& e) {
    std::fprintf(stderr, "TessaronConsole: %s\n", e.what());
    return 1;
  }
}
