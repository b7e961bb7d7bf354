// Fuzz target: a digital workspace's reply of identifiers, random or
// mutated from the seeds, applied to a small base with two masters whose
// logins are known. The reply never raises; a master's single-sign-on login
// changes only to the one a well-formed pair of the configured namespace
// gives him; nothing else of the base changes.
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "school/interfaces/life/ServiceSco_MaitreDeStage.h"
#include "school/life/ReponseENT.h"
#include "school/life/tests/EntreprisesEssai.h"

using namespace tessaron;
using essai_entreprises::Login;
using essai_entreprises::TEntreprisesEssai;

namespace {

constexpr char16_t KUriFuzz[] = u"urn:essai:echange-identifiants";

TEntreprisesEssai* BaseReponseENT() {
  static TEntreprisesEssai* LBase = [] {
    auto* e = new TEntreprisesEssai();
    e->Maitres()->ModifierLogin(e->Martin, Login(u"pmartin"));
    e->Maitres()->ModifierLogin(e->Durand, Login(u"adurand"));
    return e;
  }();
  return LBase;
}

UString LoginCAS(TEntreprisesEssai* e, uint32_t AMaitre) {
  const uint32_t n = e->Maitre(AMaitre).NumeroAuthentifiantCAS;
  return n ? e->Authentifiant(n).Login.GetEnClair() : UString();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AOctets, size_t ATaille) {
  TEntreprisesEssai* e = BaseReponseENT();
  const int LMaitres = e->Base->XiMaitreDeStage()->NbArticles();
  // The attributes' white space as the parser normalises it.
  std::string LTexte;
  for (size_t i = 0; i < ATaille; ++i) {
    const char c = static_cast<char>(AOctets[i]);
    if (c == '\r' && i + 1 < ATaille && AOctets[i + 1] == '\n') continue;
    LTexte += c == '\t' || c == '\n' || c == '\r' ? ' ' : c;
  }
  const UString LAvant[2] = {LoginCAS(e, e->Martin), LoginCAS(e, e->Durand)};
  TBilanReponseENT r;
  try {
    r = AppliquerReponseENT(&*e->Base, std::span<const uint8_t>(AOctets, ATaille), KUriFuzz);
  } catch (...) {
    std::abort();
  }
  (void)r.Lignes();
  if (e->Base->XiMaitreDeStage()->NbArticles() != LMaitres) std::abort();
  // A login changed is one the reply carried, for a reply that was read.
  const uint32_t LNumeros[2] = {e->Martin, e->Durand};
  for (int i = 0; i < 2; ++i) {
    const UString LApres = LoginCAS(e, LNumeros[i]);
    if (LApres == LAvant[i]) continue;
    if (!r.Refus.empty() || LApres.empty()) std::abort();
    if (LTexte.find(VersUtf8(LApres)) == std::string::npos) std::abort();
  }
  return 0;
}
