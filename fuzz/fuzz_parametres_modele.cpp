// Fuzz target: the school model's parameter sets fed outside input. The first
// byte chooses a set; the second whether the rest is a stored body
// (DeserialiserDepuisBase) or a recorded change to replay (RestaurerParametre):
// a parameter number, then named values, each a key chosen among the set's
// own keys or taken from the input, a kind and its bytes. Refusals are the
// system's exceptions and leave the set as it was; a body read is written
// and read back unchanged.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <vector>

#include "foundation/noyau/Exceptions.h"
#include "foundation/noyau/Flux.h"
#include "foundation/serialisation/BinaryFormatter.h"
#include "school/model/ParametresAnnee.h"

using namespace tessaron;

namespace {

// Every set of the model, with its defaults.
const std::vector<std::function<IPtr<TParametresDecrits>()>>& JeuxFuzz() {
  static const std::vector<std::function<IPtr<TParametresDecrits>()>> LJeux = {
      [] {
        auto g = Nouveau<TParametresGrille>(true);
        g->InitialiserValeursParDefaut();
        return IPtr<TParametresDecrits>(g);
      },
      [] {
        // The year over a grid that lives as long as the process.
        static const IPtr<TParametresGrille> LGrille = [] {
          auto g = Nouveau<TParametresGrille>(true);
          g->InitialiserValeursParDefaut();
          return g;
        }();
        static const TSourceAujourdhuiModele LAujourdhui([] { return TDateTime(45726.0); });
        auto a = Nouveau<TParametresAnnee>(LGrille.get(), true);
        a->InitialiserValeursParDefaut();
        return IPtr<TParametresDecrits>(a);
      },
  };
  return LJeux;
}

std::vector<uint8_t> InstantaneFuzz(TParametresDecrits& AJeu) {
  TMemoryStream flux;
  auto f = Nouveau<TBinaryFormatter>(ENC_UTF8, false, &flux);
  AJeu.SerialiserPourRollback(f.get(), nullptr);
  return flux.Octets();
}

// Reads the input from its front.
struct TLecteurFuzz {
  const uint8_t* p;
  size_t n;
  uint8_t Octet() {
    if (n == 0) return 0;
    --n;
    return *p++;
  }
  template <class T>
  T Valeur() {
    T v{};
    uint8_t b[sizeof(T)] = {};
    for (auto& x : b) x = Octet();
    std::memcpy(&v, b, sizeof v);
    return v;
  }
};

void RejouerFuzz(TParametresDecrits& AJeu, TLecteurFuzz& l) {
  const auto& LDesc = AJeu.Description().Parametres;
  std::vector<UString> LCles;
  for (const auto& p : LDesc) {
    for (int32_t k = 0; k < p.NbIndices(); ++k) LCles.push_back(p.CleIndice(k));
    LCles.push_back(p.CleValeur());
  }
  const int32_t LNumero = static_cast<int8_t>(l.Octet());
  TDictionnaireParametres d;
  const int32_t LNombre = l.Octet() % 6;
  for (int32_t k = 0; k < LNombre; ++k) {
    const uint8_t LCle = l.Octet();
    UString LNom;
    if (LCle < 0xF0) LNom = LCles[LCle % LCles.size()];
    else
      for (int32_t c = l.Octet() % 8; c > 0; --c) LNom += static_cast<char16_t>(l.Octet());
    IPtr<ICustomParametre> v;
    switch (l.Octet() % 7) {
      case 0: v = CreerParametreBooleen(l.Octet() & 1, LNom); break;
      case 1: v = CreerParametreCardinal(l.Valeur<uint32_t>(), LNom); break;
      case 2: v = CreerParametreInteger(l.Valeur<int32_t>(), LNom); break;
      case 3: v = CreerParametreInt64(l.Valeur<int64_t>(), LNom); break;
      case 4: v = CreerParametreReal(l.Valeur<double>(), LNom); break;
      case 5: v = CreerParametreDateTime(l.Valeur<double>(), LNom); break;
      default: v = CreerParametreString(UString(l.Octet() % 4, u'x'), LNom); break;
    }
    if (!d.GetParametre(LNom)) d.Ajouter(LNom, v);
  }
  AJeu.RestaurerParametre(LNumero, d);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AOctets, size_t ATaille) {
  TLecteurFuzz l{AOctets, ATaille};
  const auto& LJeux = JeuxFuzz();
  auto LJeu = LJeux[l.Octet() % LJeux.size()]();
  const bool LCorps = (l.Octet() & 1) == 0;
  const auto LAvant = InstantaneFuzz(*LJeu);
  try {
    if (LCorps) {
      TMemoryStream flux(std::vector<uint8_t>(l.p, l.p + l.n));
      auto f = Nouveau<TBinaryFormatter>(ENC_UTF8, false, &flux);
      LJeu->DeserialiserDepuisBase(f.get(), nullptr);
      // Written and read again, the set is the same.
      TMemoryStream sortie;
      auto fs = Nouveau<TBinaryFormatter>(ENC_UTF8, false, &sortie);
      LJeu->Serialiser(fs.get(), nullptr);
      auto LCopie = LJeux[static_cast<size_t>(AOctets[0]) % LJeux.size()]();
      sortie.SetPosition(0);
      LCopie->DeserialiserDepuisBase(fs.get(), nullptr);
      if (InstantaneFuzz(*LCopie) != InstantaneFuzz(*LJeu)) std::abort();
    } else {
      RejouerFuzz(*LJeu, l);
    }
  } catch (const Exception&) {
    // Refused, body or change, the set is as it was.
    if (InstantaneFuzz(*LJeu) != LAvant) std::abort();
  }
  return 0;
}
