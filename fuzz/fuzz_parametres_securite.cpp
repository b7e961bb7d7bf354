// Fuzz target: the security settings texts that the console, SOAP calls and
// the settings file hand to Initialiser. Each run starts from a known text;
// a text that is read changes the settings, a refused one raises
// EParametreSecuriteClientServeur or EConvertError and leaves everything as
// it was (text, rules, level, Booleans, thresholds, presence limits).
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "foundation/noyau/Exceptions.h"
#include "network/BlackListageLimitationDemandeDePresence.h"
#include "network/ParametreSecuriteClientServeur.h"

using namespace tessaron;

namespace {

constexpr char16_t KFpsDepart[] =
    u"version "
    u"1.0;NiveauSecurite:2;BOOLEAN:GererParInterdiction:0;BOOLEAN:FiltrageDesApplications:1;"
    u"IP:10.0.0.1:10.0.0.20:ParametreSecuriteClientServeur_AdresseControlee:x;"
    u"IP:::ParametreSecuriteClientServeur_AdresseRelais:ParametreSecuriteClientServeur_"
    u"AdresseClient;";

struct TFpsEtat {
  UString Texte;
  int32_t Niveau;
  bool Interdiction, Filtrage;
  size_t Regles;
  uint32_t SeuilIP, SeuilMachine, PresenceMax, PresencePause;
  bool operator==(const TFpsEtat&) const = default;
};

TFpsEtat Releve(TParametreSecuriteClientServeur& P, TClassBlackListageClientServeur& B,
                TClassLimitationDemandeDePresence& L) {
  return {P.GetParametres(),
          P.GetNiveauSecurite(),
          B.FGererParInterdiction,
          B.FFiltrageDesApplications,
          B.Regles().size(),
          B.GetLimiteBlackListage(EntiteIP),
          B.GetLimiteBlackListage(EntiteMachine),
          L.FNombreSignalerPresenceParSecondeMaximum,
          L.FDelaiLimitationPourLesDemandesDePresenceEnSecondes};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AOctets, size_t ATaille) {
  if (ATaille > 8192) return 0;
  static TClassBlackListageClientServeur B;
  static TClassLimitationDemandeDePresence L([] { return TDateTime(46000.5); });
  static IPtr<TParametreSecuriteClientServeur> P = [] {
    auto p = Nouveau<TParametreSecuriteClientServeur>(nullptr, false);
    p->Attacher(&B, &L);
    return p;
  }();
  P->Initialiser(KFpsDepart);
  const TFpsEtat LAvant = Releve(*P, B, L);
  const UString LTexte =
      DepuisUtf8(std::string_view(reinterpret_cast<const char*>(AOctets), ATaille));
  try {
    P->Initialiser(LTexte);
  } catch (const EParametreSecuriteClientServeur&) {
    if (!(Releve(*P, B, L) == LAvant)) std::abort();
    return 0;
  } catch (const EConvertError&) {
    if (!(Releve(*P, B, L) == LAvant)) std::abort();
    return 0;
  }
  // A text that was read is the one held, and reading it again gives the same settings.
  if (!LTexte.empty() && P->GetParametres() != LTexte) std::abort();
  const TFpsEtat LApres = Releve(*P, B, L);
  P->Initialiser(P->GetParametres());
  if (!(Releve(*P, B, L) == LApres)) std::abort();
  return 0;
}
