// TessaronServices: the command line of the service manager, for the
// administrators of the machine (and anyone, for the queries).
//
//   TessaronServices installer IDENT TITRE PROGRAMME [ARGUMENT...]
//   TessaronServices demarrer|arreter|supprimer|etat IDENT
//   TessaronServices lister [CRITERE]
//   TessaronServices unite IDENT [notify]
//
// Exit code 0 on success, 1 when the manager refused or failed (the reason on
// standard error), 2 for a command line it does not understand.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "service/application/ServiceControlManager.h"

using namespace tessaron;

namespace {

// Returns the exit code so that main can print the usage and leave in one statement.
int Usage() {
  std::fputs(
      "usage: TessaronServices installer IDENT TITRE PROGRAMME [ARGUMENT...]\n"
      "       TessaronServices demarrer|arreter|supprimer|etat IDENT\n"
      "       TessaronServices lister [CRITERE]\n"
      "       TessaronServices unite IDENT [notify]\n",
      stderr);
  return 2;
}

// A zero AErreur means a refusal with no system error behind it; strerror would then describe a
// success, hence the plain "échec".
int Echec(const char* ACommande, int AErreur) {
  std::fprintf(stderr, "TessaronServices %s : %s\n", ACommande,
               AErreur != 0 ? std::strerror(AErreur) : "échec");
  return 1;
}

// One line per service with four tab-separated columns, shared by "etat" and "lister" so that
// scripts can split both alike.
void AfficherInfos(const TypeInfosServiceNT& i) {
  std::printf("%s\t%s\t%s\t%s\n", VersUtf8(i.Ident).c_str(), VersUtf8(i.LibelleEtat()).c_str(),
              VersUtf8(i.LibelleModeDemarrage()).c_str(), VersUtf8(i.Titre).c_str());
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> a(argv + 1, argv + argc);
  if (a.empty()) return Usage();
  const std::string& c = a[0];
  // Four words are the command and its three required values; the rest goes to the program. With
  // "installer X T /bin/p -v", LArguments holds just "-v". Too few words fall through to the
  // usage.
  if (c == "installer" && a.size() >= 4) {
    std::vector<UString> LArguments;
    for (size_t i = 4; i < a.size(); ++i) LArguments.push_back(DepuisUtf8(a[i]));
    // Cleared so that a refusal that sets no errno is not reported with the text of an older
    // error.
    errno = 0;
    if (!TServiceControlManager::InstallerServiceNT(DepuisUtf8(a[1]), DepuisUtf8(a[2]), u"",
                                                    DepuisUtf8(a[3]), LArguments, u"", {}))
      return Echec(c.c_str(), errno);
    return 0;
  }
  if ((c == "demarrer" || c == "arreter" || c == "supprimer") && a.size() == 2) {
    // The three commands share one call and differ by the requested state: 4 for demarrer, 1 for
    // arreter, 0 for supprimer.
    uint32_t LEtat = c == "demarrer" ? 4 : c == "arreter" ? 1 : 0;
    uint32_t LCode = 0;
    errno = 0;
    if (!TServiceControlManager::ChangerEtatServiceNT(DepuisUtf8(a[1]), LEtat, LCode)) {
      if (LCode != 0)
        std::fprintf(stderr, "TessaronServices %s : code de sortie %u\n", c.c_str(), LCode);
      return Echec(c.c_str(), errno);
    }
    return 0;
  }
  if (c == "etat" && a.size() == 2) {
    TypeInfosServiceNT i;
    if (!TServiceControlManager::GetInfosServiceNT(DepuisUtf8(a[1]), i))
      return Echec(c.c_str(), errno);
    AfficherInfos(i);
    return 0;
  }
  if (c == "lister" && a.size() <= 2) {
    // Rejected entries go to standard error after the list, so standard output holds services
    // only; they leave the exit code at 0.
    std::vector<UString> LRejets;
    for (const TypeInfosServiceNT& i : TServiceControlManager::ListerServicesCorva(
             a.size() == 2 ? DepuisUtf8(a[1]) : UString(), u"", &LRejets))
      AfficherInfos(i);
    for (const UString& r : LRejets) std::fprintf(stderr, "%s\n", VersUtf8(r).c_str());
    return 0;
  }
  if (c == "unite" && (a.size() == 2 || (a.size() == 3 && a[2] == "notify"))) {
    TypeEnregistrementInstance e;
    UString LErreur;
    if (!TServiceControlManager::LireEnregistrement(DepuisUtf8(a[1]), e, LErreur)) {
      std::fprintf(stderr, "TessaronServices unite : %s\n", VersUtf8(LErreur).c_str());
      return 1;
    }
    // The condition above already checked the third word, so the count alone tells whether
    // "notify" was given.
    std::fputs(TexteUniteSystemd(e, a.size() == 3).c_str(), stdout);
    return 0;
  }
  return Usage();
}
