// The server's command line checked against the parameters it reads.
#include "server/LigneDeCommandeServeur.h"

#include "foundation/noyau/Format.h"

namespace tessaron {

namespace {

// A switch of the server and what its value is (empty: it takes none).
struct TypeCommutateurServeur {
  UStringView Nom;
  // Does two jobs: being non-empty tells the analysis to consume the next parameter, and the words
  // themselves complete the message when that parameter is absent.
  UStringView Valeur;
};
constexpr TypeCommutateurServeur KCommutateursServeur[] = {
    {u"Serveur", u"le nom de l'instance"},
    {u"Port", u"un port"},
    {u"ExeOriginal", u"un chemin"},
    {u"DllConvBase", u"un fichier"},
    {u"logerreurbase", u"un fichier"},
    {u"maj", {}},
    {u"testmaj", {}},
    {u"CopieLocale", {}},
};

// Folds ASCII capitals only, so "SVC" and "Svc" match. The other switches are compared exactly:
// "-port" is unknown.
bool EstSvc(UStringView ANom) {
  if (ANom.size() != 3) return false;
  for (size_t i = 0; i < 3; ++i) {
    char16_t c = ANom[i];
    if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c - u'A' + u'a');
    if (c != u"svc"[i]) return false;
  }
  return true;
}

const TypeCommutateurServeur* CommutateurServeur(UStringView AParametre) {
  // A lone "-" or "/" has no name and counts as unknown.
  if (AParametre.size() < 2 || (AParametre[0] != u'-' && AParametre[0] != u'/')) return nullptr;
  const UStringView LNom = AParametre.substr(1);
  // Static because its address is returned to the caller.
  static constexpr TypeCommutateurServeur KSvc{u"svc", {}};
  if (EstSvc(LNom)) return &KSvc;
  for (const TypeCommutateurServeur& c : KCommutateursServeur)
    if (c.Nom == LNom) return &c;
  return nullptr;
}

TypeAnalyseLigneDeCommande ErreurLigneDeCommande(UString AErreur) {
  return {TypeVerdictLigneDeCommande::VLC_Erreur, std::move(AErreur)};
}

}  // namespace

TypeAnalyseLigneDeCommande AnalyserLigneDeCommandeServeur(std::span<const UString> AParametres) {
  size_t i = 0;
  if (!AParametres.empty()) {
    const UString& LPremier = AParametres[0];
    if (LPremier == u"INSTALLATION_HB") {
      // "--" ends the checked parameters, so it cannot stand for the block.
      if (AParametres.size() < 2 || AParametres[1] == u"--")
        return ErreurLigneDeCommande(
            Format(RS_LigneDeCommandeValeurManquante, {LPremier, u"un bloc d'installation"}));
      i = 2;
    } else if (LPremier == u"INSTALLATION_SERVICEWINDOWS" || LPremier == u"SIGNALEMENT_APPADMIN") {
      i = 1;
    }
  }
  for (; i < AParametres.size(); ++i) {
    const UString& p = AParametres[i];
    if (p == u"--") break;
    // Tested before the table, which does not hold the help switches. In the place of a value they
    // are not seen: "-Serveur -h" takes "-h" as the instance's name.
    if (p == u"-h" || p == u"--help") return {TypeVerdictLigneDeCommande::VLC_Aide, {}};
    const TypeCommutateurServeur* c = CommutateurServeur(p);
    if (!c) return ErreurLigneDeCommande(Format(RS_LigneDeCommandeOptionInconnue, {p}));
    if (c->Valeur.empty()) continue;
    if (i + 1 >= AParametres.size() || AParametres[i + 1] == u"--")
      return ErreurLigneDeCommande(Format(RS_LigneDeCommandeValeurManquante, {p, c->Valeur}));
    // Steps over the value. With "-Port 49500 -maj", i goes from 0 to 1 here, then the loop moves
    // on to "-maj" at 2.
    ++i;
  }
  return {};
}

UString TexteUsageServeur(UStringView AProgramme) {
  return Format(RS_LigneDeCommandeUsage, {AProgramme});
}

}  // namespace tessaron
