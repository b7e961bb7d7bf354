// ecrire_ecole_sco FICHIER [GRAINE] [--taille standard|realiste|grande]
//                  [--premier-jour AAAA-MM-JJ]
// ecrire_ecole_sco FICHIER --civilites N
//
// Writes a school base to a new base file in the current layout of the
// school's base files, at the version of this build, as the server writes
// its own bases: the server opens the file as its start-up base. The first
// form writes the generated school of EcoleGenereeSco.h (size "realiste" by
// default, seed 2026 by default, its year from Monday 1 September 2025 or
// the Monday given; the same seed, size and first day give the same
// school); the second, a new school base with N civilities beside its
// initial records (the base of the base-file benchmarks). An existing file
// is refused. Prints the file's path, its records and its size.
#include <sys/stat.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "bench/EcoleGenereeSco.h"
#include "bench/EcritureBaseEcole.h"
#include "foundation/noyau/FormatDate.h"
#include "school/model/people/TableSco_Civilite.h"

namespace tessaron {
namespace {

struct TArguments {
  std::string Fichier;
  banc::TTailleEcole Taille = banc::KEcoleRealiste;
  TDateTime PremierJour = banc::TEcoleGenereeSco::PremierJour();
  // A base of civilities instead of a school.
  std::optional<uint32_t> Civilites;
};

[[noreturn]] void Echouer(const std::string& AMessage) {
  std::fprintf(stderr, "ecrire_ecole_sco : %s\n", AMessage.c_str());
  std::exit(2);
}

std::optional<uint32_t> Nombre(std::string_view ATexte) {
  if (ATexte.empty() || ATexte.size() > 9) return std::nullopt;
  uint32_t r = 0;
  for (char c : ATexte) {
    if (c < '0' || c > '9') return std::nullopt;
    r = r * 10 + uint32_t(c - '0');
  }
  return r;
}

// A Monday written AAAA-MM-JJ.
std::optional<TDateTime> Lundi(std::string_view ATexte) {
  if (ATexte.size() != 10 || ATexte[4] != '-' || ATexte[7] != '-') return std::nullopt;
  const std::optional<uint32_t> a = Nombre(ATexte.substr(0, 4)), m = Nombre(ATexte.substr(5, 2)),
                                j = Nombre(ATexte.substr(8, 2));
  double d = 0;
  if (!a || !m || !j || !TryEncoderDate(int32_t(*a), int32_t(*m), int32_t(*j), d) ||
      JourDeLaSemaine(d) != 2)
    return std::nullopt;
  return TDateTime(d);
}

TArguments LireArguments(int argc, char** argv) {
  TArguments r;
  std::optional<uint32_t> LGraine;
  bool LTaille = false;
  bool LPremierJour = false;
  for (int i = 1; i < argc; ++i) {
    const std::string_view a = argv[i];
    if (a == "--taille") {
      if (++i == argc) Echouer("taille manquante après --taille");
      const std::string_view t = argv[i];
      LTaille = true;
      if (t == "standard")
        r.Taille = banc::KEcoleStandard;
      else if (t == "realiste")
        r.Taille = banc::KEcoleRealiste;
      else if (t == "grande")
        r.Taille = banc::KGrandeEcole;
      else
        Echouer("taille inconnue « " + std::string(t) + " » (standard, realiste ou grande)");
    } else if (a == "--premier-jour") {
      if (++i == argc) Echouer("date manquante après --premier-jour");
      const std::optional<TDateTime> d = Lundi(argv[i]);
      if (!d)
        Echouer("premier jour invalide « " + std::string(argv[i]) + " » (un lundi AAAA-MM-JJ)");
      r.PremierJour = *d;
      LPremierJour = true;
    } else if (a == "--civilites") {
      if (++i == argc) Echouer("nombre manquant après --civilites");
      r.Civilites = Nombre(argv[i]);
      if (!r.Civilites) Echouer("nombre de civilités invalide « " + std::string(argv[i]) + " »");
    } else if (r.Fichier.empty() && !a.starts_with("-")) {
      r.Fichier = a;
    } else if (!LGraine && !a.starts_with("-")) {
      LGraine = Nombre(a);
      if (!LGraine)
        Echouer("graine invalide « " + std::string(a) + " » (un entier de 0 à 999999999)");
    } else {
      Echouer("argument inattendu « " + std::string(a) + " »");
    }
  }
  if (r.Fichier.empty())
    Echouer(
        "usage : ecrire_ecole_sco FICHIER [GRAINE] [--taille standard|realiste|grande] "
        "[--premier-jour AAAA-MM-JJ] | FICHIER --civilites N");
  if (r.Civilites && (LGraine || LTaille || LPremierJour))
    Echouer("--civilites ne prend ni graine, ni taille, ni premier jour");
  if (LGraine) r.Taille.Graine = *LGraine;
  return r;
}

int Ecrire(const TArguments& AArguments) {
  struct stat s {};
  if (::stat(AArguments.Fichier.c_str(), &s) == 0)
    Echouer("le fichier " + AArguments.Fichier + " existe déjà");
  std::string LErreur;
  int64_t LArticles = 0;
  try {
    // Destroyed after the writer, which lets go of the base first.
    std::unique_ptr<banc::TEcoleGenereeSco> LEcole;
    std::unique_ptr<TBaseScoEssai> LBase;
    banc::TEcritureBaseEcole LEcriture;
    TBaseXiSco* b = nullptr;
    if (AArguments.Civilites) {
      LBase = std::make_unique<TBaseScoEssai>();
      b = &**LBase;
      LEcriture.Lier(b);
      TypeCivilite c;
      b->XiCivilite()->ValeursParDefaut(c);
      for (uint32_t i = 0; i < *AArguments.Civilites; ++i) {
        c.Nom = u"Civilité " + DepuisUtf8(std::to_string(i));
        b->XiCivilite()->CreerArticle(c);
      }
    } else {
      LEcole = std::make_unique<banc::TEcoleGenereeSco>(
          AArguments.Taille, [&](TBaseXiSco* ABase) { LEcriture.Lier(ABase); },
          AArguments.PremierJour);
      b = &*LEcole->Base;
    }
    const IPtr<IErreur> e = LEcriture.Creer(AArguments.Fichier);
    if (e && e->EstErreur())
      LErreur = banc::TexteErreur(e);
    else if (e)
      std::fprintf(stderr, "ecrire_ecole_sco : %s\n", banc::TexteErreur(e).c_str());
    for (TXiClientServeur_* t : b->Tables())
      if (t) LArticles += t->NbArticles();
  } catch (const Exception& x) {
    LErreur = VersUtf8(x.Message());
  }
  if (!LErreur.empty()) {
    // The file was not there before: what a failed write left of it goes.
    ::unlink(AArguments.Fichier.c_str());
    ::unlink((AArguments.Fichier + ".tmp").c_str());
    // The first causes: the rest repeats them table after table.
    constexpr size_t KLongueurMax = 600;
    if (LErreur.size() > KLongueurMax) {
      size_t n = KLongueurMax;
      while (n > 0 && (uint8_t(LErreur[n]) & 0xC0) == 0x80) --n;
      LErreur = LErreur.substr(0, n) + "…";
    }
    Echouer("écriture de " + AArguments.Fichier + " impossible : " + LErreur);
  }
  if (::stat(AArguments.Fichier.c_str(), &s) != 0)
    Echouer("le fichier " + AArguments.Fichier + " n'a pas été écrit");
  std::printf("%s : %lld articles, %lld octets\n", AArguments.Fichier.c_str(),
              static_cast<long long>(LArticles), static_cast<long long>(s.st_size));
  return 0;
}

}  // namespace
}  // namespace tessaron

int main(int argc, char** argv) {
  return tessaron::Ecrire(tessaron::LireArguments(argc, argv));
}
