// Fuzz target: the texts of outside that name weeks and languages. The same
// bytes are read as a week-set text ("[1..3,5]"), as a ".lng" language
// configuration and as the "CHAINES" text of a language module. Readings
// may refuse the text; they must never crash, leak or overrun, a week set
// read is written back and read again unchanged, and its last byte stays 0.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "foundation/noyau/Encodage.h"
#include "foundation/noyau/Exceptions.h"
#include "foundation/systeme/ChangementDeLangue.h"
#include "foundation/systeme/TableTraductions.h"
#include "valeurs/Domaine.h"

using namespace tessaron;

namespace {

void LireDomaine(std::string_view AOctets) {
  TypeDomaine d;
  const bool LLu = d.FromString(DepuisUtf8(AOctets));
  if (d.FEmpty != 0 || d.ValeurBrute() != d.Valeur()) std::abort();
  if (!LLu) return;
  TypeDomaine e;
  if (!e.FromString(d.ToString()) || e.ValeurBrute() != d.ValeurBrute()) std::abort();
  if (DecomposerDomaineEnIntervalles(d).size() > 26) std::abort();
}

void LireConfigurationLangue(std::string_view AOctets) {
  UString LTexte;
  for (char c : AOctets) LTexte += Cp1252VersCaractere(static_cast<uint8_t>(c));
  TChangementDeLangue& l = TChangementDeLangue::Instance();
  l.DefinirConfiguration(u"/inexistant/programme/", LTexte);
  for (const char16_t* LLocale : {u"", u"en-GB", u"fr"}) {
    try {
      (void)l.NomModulePourLaLocale(LLocale, false);
    } catch (const Exception&) {
    }
  }
  (void)l.MenuChangementDeLangueAutorise();
  (void)l.CheminMiseAJour();
}

void LireChaines(std::string_view AOctets) {
  TTableTraductions t;
  (void)ChargerChaines(AOctets, t);
  if (t.NombreArticles() < 0) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AOctets, size_t ATaille) {
  const std::string_view LTexte(reinterpret_cast<const char*>(AOctets), ATaille);
  LireDomaine(LTexte);
  LireConfigurationLangue(LTexte);
  LireChaines(LTexte);
  return 0;
}
