// Fuzz target: the school model's parameter sets fed outside input. The first
// byte chooses a set; the second whether the rest is a stored body
// (DeserialiserDepuisBase) or a recorded change to replay (RestaurerParametre):
// a parameter number, then named values, each a key chosen among the set's
// own keys or taken from the input, a kind and its bytes. Refusals are the
// system's exceptions and leave the set as it was; a body read is written
// and read back unchanged. A first byte 0xFF replays a change of the
// scheduled-task settings instead.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <vector>

#include "foundation/noyau/Exceptions.h"
#include "foundation/noyau/Flux.h"
#include "foundation/serialisation/BinaryFormatter.h"
#include "school/model/settings/ParametresAbsenceEleve.h"
#include "school/model/settings/ParametresAnnee.h"
#include "school/model/settings/ParametresCalculateur.h"
#include "school/model/settings/ParametresConfiguration.h"
#include "school/model/settings/ParametresContact.h"
#include "school/model/settings/ParametresExamens.h"
#include "school/model/settings/ParametresImpression.h"
#include "school/model/settings/ParametresLibelle.h"
#include "school/model/settings/ParametresNotation.h"
#include "school/model/settings/ParametresPrevisionnel.h"
#include "school/model/settings/ParametresPropriete.h"
#include "school/model/settings/ParametresRencontres.h"
#include "school/model/settings/ParametresRessources.h"
#include "school/model/settings/ParametresSauvegarde.h"
#include "school/model/settings/ParametresSite.h"
#include "school/model/settings/ParametresStatistiques.h"
#include "school/model/settings/ParametresTachesAuto.h"

using namespace tessaron;

namespace {

// A set given its defaults under a fixed clock and random source.
template <class T>
IPtr<TParametresDecrits> JeuFuzzFixe(IPtr<T> AJeu) {
  static const TSourceHeureCouranteModele LHeure([] { return TDateTime(45726.375); });
  static const TSourceAleatoirePropriete LAlea([] { return 4242u; });
  AJeu->InitialiserValeursParDefaut();
  return IPtr<TParametresDecrits>(AJeu);
}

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
      [] {
        static const IPtr<TParametresGrille> LGrilleCalcul = [] {
          auto g = Nouveau<TParametresGrille>(true);
          g->InitialiserValeursParDefaut();
          return g;
        }();
        auto c = Nouveau<TParametresCalculateur>(LGrilleCalcul.get(), true);
        c->InitialiserValeursParDefaut();
        return IPtr<TParametresDecrits>(c);
      },
      [] {
        // The configuration over a year that lives as long as the process.
        static const TSourceAujourdhuiModele LAujourdhuiConfiguration(
            [] { return TDateTime(45726.0); });
        static const IPtr<TParametresGrille> LGrilleConfiguration = [] {
          auto g = Nouveau<TParametresGrille>(true);
          g->InitialiserValeursParDefaut();
          return g;
        }();
        static const IPtr<TParametresAnnee> LAnneeConfiguration = [] {
          auto a = Nouveau<TParametresAnnee>(LGrilleConfiguration.get(), true);
          a->InitialiserValeursParDefaut();
          return a;
        }();
        auto c = Nouveau<TParametresConfiguration>(LAnneeConfiguration.get(), true);
        c->InitialiserValeursParDefaut();
        return IPtr<TParametresDecrits>(c);
      },
      [] {
        auto a = Nouveau<TParametresAbsenceEleve>(true);
        a->InitialiserValeursParDefaut();
        return IPtr<TParametresDecrits>(a);
      },
      [] {
        auto n = Nouveau<TParametresNotation>(true);
        n->InitialiserValeursParDefaut();
        return IPtr<TParametresDecrits>(n);
      },
      [] {
        auto i = Nouveau<TParametresImpression>(true);
        i->InitialiserValeursParDefaut();
        return IPtr<TParametresDecrits>(i);
      },
      [] {
        auto l = Nouveau<TParametresLibelle>(true);
        l->InitialiserValeursParDefaut();
        return IPtr<TParametresDecrits>(l);
      },
      [] {
        auto r = Nouveau<TParametresRessources>(true);
        r->InitialiserValeursParDefaut();
        return IPtr<TParametresDecrits>(r);
      },
      [] {
        auto p = Nouveau<TParametresPrevisionnel>(true);
        p->InitialiserValeursParDefaut();
        return IPtr<TParametresDecrits>(p);
      },
      // Archiving, backups, exams and properties: defaults under a fixed
      // clock and random source, no base file.
      [] { return JeuFuzzFixe(Nouveau<TParametresArchivage>(true)); },
      [] { return JeuFuzzFixe(Nouveau<TParametresArchivageMonoposte>(true)); },
      [] { return JeuFuzzFixe(Nouveau<TParametresSauvegarde>(true)); },
      [] { return JeuFuzzFixe(Nouveau<TParametresSauvegardeMonoposte>(true)); },
      [] { return JeuFuzzFixe(Nouveau<TParametresBrevet>(true)); },
      [] { return JeuFuzzFixe(Nouveau<TParametresDEP>(true)); },
      [] { return JeuFuzzFixe(Nouveau<TParametresExportNotanet>(true)); },
      [] { return JeuFuzzFixe(Nouveau<TParametresGEP>(true)); },
      [] { return JeuFuzzFixe(Nouveau<TParametresPropriete>(true)); },
      [] { return JeuFuzzFixe(Nouveau<TParametresSite>(true)); },
      [] { return JeuFuzzFixe(Nouveau<TParametresContact>(true)); },
      [] { return JeuFuzzFixe(Nouveau<TParametresStatistiques>(true)); },
      [] { return JeuFuzzFixe(Nouveau<TParametresRencontres>(true)); },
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
    if (LCle < 0xF0)
      LNom = LCles[LCle % LCles.size()];
    else
      for (int32_t c = l.Octet() % 8; c > 0; --c) LNom += static_cast<char16_t>(l.Octet());
    IPtr<ICustomParametre> v;
    switch (l.Octet() % 7) {
      case 0:
        v = CreerParametreBooleen(l.Octet() & 1, LNom);
        break;
      case 1:
        v = CreerParametreCardinal(l.Valeur<uint32_t>(), LNom);
        break;
      case 2:
        v = CreerParametreInteger(l.Valeur<int32_t>(), LNom);
        break;
      case 3:
        v = CreerParametreInt64(l.Valeur<int64_t>(), LNom);
        break;
      case 4:
        v = CreerParametreReal(l.Valeur<double>(), LNom);
        break;
      case 5:
        v = CreerParametreDateTime(l.Valeur<double>(), LNom);
        break;
      default:
        v = CreerParametreString(UString(l.Octet() % 4, u'x'), LNom);
        break;
    }
    if (!d.GetParametre(LNom)) d.Ajouter(LNom, v);
  }
  AJeu.RestaurerParametre(LNumero, d);
}

// The scheduled-task settings (first byte 0xFF): a recorded change to
// replay, its values named by the set's short codes or by the input.
void RejouerTachesAutoFuzz(TLecteurFuzz& l) {
  auto LJeu = Nouveau<TParametresTachesAuto>(true);
  LJeu->InitialiserValeursParDefaut();
  auto LInstantane = [](TParametresTachesAuto& AJeu) {
    TMemoryStream flux;
    auto f = Nouveau<TBinaryFormatter>(ENC_UTF8, false, &flux);
    AJeu.SerialiserPourRollback(f.get(), nullptr);
    return flux.Octets();
  };
  std::vector<UString> LCodes;
  for (int32_t n : {0, 7, 8, 9, 10})
    for (const auto& c : TParametresTachesAuto::Codes(n)) LCodes.push_back(c);
  const int32_t LNumero = l.Octet() % 12;
  TDictionnaireParametres d;
  for (int32_t k = l.Octet() % 12; k > 0; --k) {
    const uint8_t LCle = l.Octet();
    UString LNom;
    if (LCle < 0xF0)
      LNom = LCodes[LCle % LCodes.size()];
    else
      for (int32_t c = l.Octet() % 6; c > 0; --c) LNom += static_cast<char16_t>(l.Octet());
    IPtr<ICustomParametre> v;
    switch (l.Octet() % 6) {
      case 0:
        v = CreerParametreBooleen(l.Octet() & 1, LNom);
        break;
      case 1:
        v = CreerParametreCardinal(l.Valeur<uint32_t>(), LNom);
        break;
      case 2:
        v = CreerParametreInteger(l.Valeur<int32_t>(), LNom);
        break;
      case 3:
        v = CreerParametreReal(l.Valeur<double>(), LNom);
        break;
      case 4:
        v = CreerParametreDateTime(l.Valeur<double>(), LNom);
        break;
      default:
        v = CreerParametreString(UString(l.Octet() % 4, u'x'), LNom);
        break;
    }
    if (!d.GetParametre(LNom)) d.Ajouter(LNom, v);
  }
  const auto LAvant = LInstantane(*LJeu);
  try {
    LJeu->RestaurerParametre(LNumero, d);
  } catch (const Exception&) {
    if (LInstantane(*LJeu) != LAvant) std::abort();
    return;
  }
  // What was accepted goes through a snapshot unchanged.
  const auto LApres = LInstantane(*LJeu);
  auto LCopie = Nouveau<TParametresTachesAuto>(true);
  TMemoryStream flux(LApres);
  auto f = Nouveau<TBinaryFormatter>(ENC_UTF8, false, &flux);
  LCopie->DeserialiserPourRollback(f.get(), nullptr);
  if (LInstantane(*LCopie) != LApres) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AOctets, size_t ATaille) {
  TLecteurFuzz l{AOctets, ATaille};
  if (ATaille > 0 && AOctets[0] == 0xFF) {
    l.Octet();
    RejouerTachesAutoFuzz(l);
    return 0;
  }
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
