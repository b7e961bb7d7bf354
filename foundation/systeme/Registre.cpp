#include "foundation/systeme/Registre.h"

#include "foundation/noyau/ChainesRessources.h"
#include "foundation/noyau/Format.h"
#include "foundation/systeme/MagasinCles.h"
#include "foundation/systeme/Ressources.h"

namespace tessaron {

TS_RESOURCESTRING(RS_RegistreCreateKey, u"CreateKey failed for path \"%s\"");
TS_RESOURCESTRING(RS_RegistreSetValue, u"RegSetValueEx failed for path \"%s\" key \"%s\"");
TS_RESOURCESTRING(RS_RegistreOpenKey, u"OpenKey failed for path \"%s\"");

namespace {
constexpr int32_t ERROR_FILE_NOT_FOUND = 2;

struct TEtatRegistreApplication {
  std::unique_ptr<TRegistre> Registre;
  UString CleBase;
};

TEtatRegistreApplication& EtatRegistreApplication() {
  static TEtatRegistreApplication LEtat;
  return LEtat;
}
}  // namespace

int32_t TRegistre::LireEntier(UStringView ANom, int32_t ADefaut, int32_t) {
  FEnErreur = false;
  FMessageErreur.clear();
  try {
    if (!TMagasinCles::CleExiste(HKEY_CURRENT_USER, FRacine)) {
      FEnErreur = true;
      FMessageErreur = Format(RS_OuvertureCleRegistre, {FRacine, ERROR_FILE_NOT_FOUND});
      return ADefaut;
    }
    TValeurRegistre v;
    if (!TMagasinCles::LireValeur(HKEY_CURRENT_USER, FRacine, ANom, v) || v.Type != rdInteger) {
      FEnErreur = true;
      FMessageErreur = Format(RS_CleRegistreIntrouvable, {UString(ANom), FRacine});
      return ADefaut;
    }
    return static_cast<int32_t>(v.Entier);
  } catch (const Exception& e) {
    FEnErreur = true;
    FMessageErreur = e.Message();
    return ADefaut;
  }
}

void TRegistre::Ecrire(uint32_t ARacine, UStringView APath, UStringView ANom, UStringView AValeur) {
  FEnErreur = false;
  const auto LEchec = [&](UString AMessage) {
    FMessageErreur = std::move(AMessage);
    FEnErreur = true;
  };
  if (APath.size() > KTailleMaxTexteRegistre)
    return LEchec(Format(RS_RegistreCreateKey, {UString(APath)}));
  try {
    TMagasinCles::CreerCle(ARacine, APath);
  } catch (const Exception&) {
    return LEchec(Format(RS_RegistreCreateKey, {UString(APath)}));
  }
  if (ANom.size() > KTailleMaxTexteRegistre || AValeur.size() > KTailleMaxTexteRegistre)
    return LEchec(Format(RS_RegistreSetValue, {UString(APath), UString(ANom)}));
  try {
    TValeurRegistre v;
    v.Type = rdString;
    v.Chaine = UString(AValeur);
    TMagasinCles::EcrireValeur(ARacine, APath, ANom, v);
  } catch (const Exception&) {
    LEchec(Format(RS_RegistreSetValue, {UString(APath), UString(ANom)}));
  }
}

UString TRegistre::Lire(uint32_t ARacine, UStringView APath, UStringView ANom) {
  FEnErreur = false;
  const auto LEchec = [&](UString AMessage) {
    FMessageErreur = std::move(AMessage);
    FEnErreur = true;
    return UString();
  };
  try {
    if (APath.size() > KTailleMaxTexteRegistre || !TMagasinCles::CleExiste(ARacine, APath))
      return LEchec(Format(RS_RegistreOpenKey, {UString(APath)}));
  } catch (const Exception&) {
    return LEchec(Format(RS_RegistreOpenKey, {UString(APath)}));
  }
  TValeurRegistre v;
  bool LLue = false;
  try {
    LLue =
        ANom.size() <= KTailleMaxTexteRegistre && TMagasinCles::LireValeur(ARacine, APath, ANom, v);
  } catch (const Exception&) {
  }
  // Whatever its type; a value too long for the buffer is not read.
  UString r = !LLue                ? UString()
              : v.Type == rdString ? v.Chaine
                                   : DepuisUtf8(std::to_string(v.Entier));
  if (!LLue || r.size() > KTailleMaxValeurLue)
    return LEchec(Format(RS_CleRegistreIntrouvable, {UString(ANom), UString(APath)}));
  if (const size_t z = r.find(u'\0'); z != UString::npos) r.resize(z);
  return r;
}

void TRegistre::EcrireClef(UStringView APath, UStringView ANom, UStringView AValeur) {
  Ecrire(HKEY_LOCAL_MACHINE, APath, ANom, AValeur);
}
UString TRegistre::LireClef(UStringView APath, UStringView ANom) {
  return Lire(HKEY_LOCAL_MACHINE, APath, ANom);
}
void TRegistre::EcrireUserClef(UStringView APath, UStringView ANom, UStringView AValeur) {
  Ecrire(HKEY_CURRENT_USER, APath, ANom, AValeur);
}
UString TRegistre::LireUserClef(UStringView APath, UStringView ANom) {
  return Lire(HKEY_CURRENT_USER, APath, ANom);
}

void InitialiserRegistreApplication(UStringView AProduit, int32_t AMajeur, int32_t AMineur) {
  auto& e = EtatRegistreApplication();
  e.Registre = std::make_unique<TRegistre>();
  e.CleBase = u"Software\\Corvalis\\" + UString(AProduit) + u"\\" +
              DepuisUtf8(std::to_string(AMajeur)) + u"." + DepuisUtf8(std::to_string(AMineur)) +
              u"\\";
}

void LibererRegistreApplication() {
  auto& e = EtatRegistreApplication();
  e.Registre.reset();
  e.CleBase.clear();
}

bool RegistreApplicationExiste() {
  return EtatRegistreApplication().Registre != nullptr;
}

TRegistre* RegistreApplication() {
  return EtatRegistreApplication().Registre.get();
}

const UString& CleBaseRegistreApplication() {
  return EtatRegistreApplication().CleBase;
}

UString LireValeurSession(UStringView ANom) {
  auto& e = EtatRegistreApplication();
  if (!e.Registre) return {};
  UString r = e.Registre->LireUserClef(e.CleBase + u"Session", ANom);
  return e.Registre->EnErreur() ? UString() : r;
}

}  // namespace tessaron
