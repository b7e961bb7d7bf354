// Command line read from /proc/self: the arguments as the program received
// them, parameter 0 replaced by the resolved path of the executable so that
// two copies of the program in different folders differ.
#include "service/application/LigneDeCommande.h"

#include <algorithm>
#include <mutex>
#include <string>

#include "foundation/noyau/SystemeFichiers.h"

namespace tessaron {

namespace {

// Keeps one list of arguments for the whole process, read from /proc on first use and guarded by
// one mutex. The first "--" after the program splits it: the switch searches see what comes
// before, ParamsDbg returns what comes after. ParamCount finds that limit and ParamStr enforces
// it, so the searches built on them stay within it. DefinirParametres replaces the list and resets
// the cached count.
struct TParametres {
  std::mutex Verrou;
  bool Lus = false;
  std::vector<UString> Liste;
  int32_t NbOrdinaires = 0;  // 0: not computed yet
};

TParametres& Parametres() {
  static TParametres LParametres;
  return LParametres;
}

std::vector<UString> LireParametresProcessus() {
  std::vector<UString> LListe;
  std::string LContenu;
  LireFichierEntier("/proc/self/cmdline", LContenu);  // unreadable: no arguments
  size_t LDebut = 0;
  // Each argument ends with a NUL, so an empty argument is kept and the last NUL adds no entry:
  // "p\0\0x\0" gives "p", "" and "x".
  while (LDebut < LContenu.size()) {
    size_t LFin = LContenu.find('\0', LDebut);
    if (LFin == std::string::npos) LFin = LContenu.size();
    LListe.push_back(DepuisUtf8(std::string_view(LContenu).substr(LDebut, LFin - LDebut)));
    LDebut = LFin + 1;
  }
  std::string LChemin;
  if (SystemeFichiers().LireLien("/proc/self/exe", LChemin) && !LChemin.empty()) {
    UString LProgramme = DepuisUtf8(LChemin);
    if (LListe.empty())
      LListe.push_back(LProgramme);
    else
      LListe[0] = LProgramme;
  }
  return LListe;
}

// Under the lock.
const std::vector<UString>& Liste(TParametres& AParametres) {
  if (!AParametres.Lus) {
    AParametres.Liste = LireParametresProcessus();
    AParametres.Lus = true;
  }
  return AParametres.Liste;
}

int32_t Separateur(const std::vector<UString>& AListe) {
  for (size_t i = 1; i < AListe.size(); ++i)
    if (AListe[i] == u"--") return int32_t(i);
  return -1;
}

}  // namespace

int32_t TLigneDeCommande::ParamCount() {
  TParametres& p = Parametres();
  std::lock_guard LVerrou(p.Verrou);
  if (p.NbOrdinaires == 0) {
    const auto& LListe = Liste(p);
    int32_t LSeparateur = Separateur(LListe);
    // With "p a b -- c" the separator is at 3 and the count is 2, the program not being counted. A
    // count of 0 is simply computed again at the next call.
    p.NbOrdinaires =
        LSeparateur >= 0 ? LSeparateur - 1 : std::max<int32_t>(int32_t(LListe.size()) - 1, 0);
  }
  return p.NbOrdinaires;
}

UString TLigneDeCommande::ParamStr(int32_t AIndex) {
  // ParamCount takes the same mutex, which is not recursive, so it must be called before the lock
  // below.
  if (AIndex < 0 || AIndex > ParamCount()) return {};
  TParametres& p = Parametres();
  std::lock_guard LVerrou(p.Verrou);
  const auto& LListe = Liste(p);
  return size_t(AIndex) < LListe.size() ? LListe[size_t(AIndex)] : UString();
}

bool TLigneDeCommande::IemeParametreEst(int32_t AIndex, UStringView aCommutateur) {
  UString LParametre = ParamStr(AIndex);
  // The length test also guarantees a first character for the next test. The comparison is
  // case-sensitive.
  if (LParametre.size() != aCommutateur.size() + 1) return false;
  return (LParametre[0] == u'-' || LParametre[0] == u'/') &&
         UStringView(LParametre).substr(1) == aCommutateur;
}

bool TLigneDeCommande::ParametrePresent(UStringView aCommutateur) {
  for (int32_t i = 0, n = ParamCount(); i <= n; ++i)
    if (IemeParametreEst(i, aCommutateur)) return true;
  return false;
}

bool TLigneDeCommande::ValeurParam(UStringView aCommutateur, UString& aValeur) {
  for (int32_t i = 0, n = ParamCount(); i <= n; ++i) {
    if (!IemeParametreEst(i, aCommutateur)) continue;
    // When the switch is the last ordinary parameter, ParamStr gives an empty text and the result
    // is still true.
    aValeur = ParamStr(i + 1);
    return true;
  }
  return false;
}

std::vector<UString> TLigneDeCommande::ParamsDbg() {
  TParametres& p = Parametres();
  std::lock_guard LVerrou(p.Verrou);
  const auto& LListe = Liste(p);
  int32_t LSeparateur = Separateur(LListe);
  if (LSeparateur < 0) return {};
  return {LListe.begin() + LSeparateur + 1, LListe.end()};
}

void TLigneDeCommande::DefinirParametres(std::vector<UString> AParametres) {
  TParametres& p = Parametres();
  std::lock_guard LVerrou(p.Verrou);
  p.Liste = std::move(AParametres);
  // An empty list counts as not read, so the next access reads the process's own arguments again.
  p.Lus = !p.Liste.empty();
  p.NbOrdinaires = 0;
}

}  // namespace tessaron
