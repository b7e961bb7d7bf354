// What the verifiers of the user and group copies read of the users base:
// nothing while no users base is loaded (a copy is then never judged).
#pragma once

#include <cstdint>
#include <optional>

#include "foundation/noyau/Chaine.h"
#include "foundation/noyau/ChainesRessources.h"
#include "foundation/noyau/Format.h"
#include "school/verification/Ressources.h"
#include "school/verification/VerificationArticleSco.h"

namespace tessaron {

class TBaseXiUTI;

struct TUtilisateurOriginal {
  UString Nom;
  UString Prenom;
};

// The loaded users base; none while none is loaded.
TBaseXiUTI* BaseUtilisateursVerifiee();
// The user of that number; none when absent.
std::optional<TUtilisateurOriginal> UtilisateurOriginal(TBaseXiUTI* ABase, uint32_t ANumero);
// The user's name; none when absent.
std::optional<UString> NomUtilisateurOriginal(TBaseXiUTI* ABase, uint32_t ANumero);
// The name of the group of that number; none when absent.
std::optional<UString> NomGroupeOriginal(TBaseXiUTI* ABase, uint32_t ANumero);
// The user's group on the current data server, 0 when none.
uint32_t GroupeOriginalDeLUtilisateur(TBaseXiUTI* ABase, uint32_t AUtilisateur);

// The checks both kinds of copies share, over the copy record TCopie of
// table TXiCopie and ANomOriginal, the name of the original of a number.
template <class TCopie, class TXiCopie>
struct TCopieVerifiee {
  using TNomOriginal = std::optional<UString> (*)(TBaseXiUTI* ABase, uint32_t ANumero);
  static TCopie Lire(TXiClientServeur_* AXi, uint32_t ANumero) {
    TCopie c;
    static_cast<TXiCopie*>(AXi)->LireExistant(ANumero, c);
    return c;
  }
  static TXiCopie* Table(TXiClientServeur_* AXi) { return static_cast<TXiCopie*>(AXi); }
};

// A NumeroOriginal that names nothing in the users base becomes 0.
template <class TCopie, class TXiCopie,
          typename TCopieVerifiee<TCopie, TXiCopie>::TNomOriginal ANomOriginal>
class TVerificationNumeroOriginalDeCopie : public TVerificationArticleScoCorrectionModification {
 public:
  void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
              IPtr<IErreur>& AErreur) override {
    AErreur.reset();
    TBaseXiUTI* u = BaseUtilisateursVerifiee();
    const TCopie c = TCopieVerifiee<TCopie, TXiCopie>::Lire(FXiObj, ANumeroArticle);
    if (u && c.NumeroOriginal != 0 && !ANomOriginal(u, c.NumeroOriginal))
      AErreur = GenerationErreurStandard(Charger(RS_VerifNumeroOriginalIncorrect), ANumeroArticle);
  }
  void CorrigerArticle(void* AArticle) override {
    static_cast<TCopie*>(AArticle)->NumeroOriginal = 0;
  }
};

// An empty name, or one that is not the original's: the original's name
// taken, or an empty copy of nothing deleted. ANomVide and ANomPasAJour take
// the copy's number.
template <class TCopie, class TXiCopie,
          typename TCopieVerifiee<TCopie, TXiCopie>::TNomOriginal ANomOriginal,
          const TChaineRessource& ANomVide, const TChaineRessource& ANomPasAJour>
class TVerificationNomDeCopie : public TVerificationArticleSco {
 public:
  void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
              IPtr<IErreur>& AErreur) override {
    AErreur.reset();
    const TCopie c = TCopieVerifiee<TCopie, TXiCopie>::Lire(FXiObj, ANumeroArticle);
    const auto o = ANomOriginal(BaseUtilisateursVerifiee(), c.NumeroOriginal);
    if (o && *o != c.Nom)
      AErreur = GenerationErreurStandard(Format(ANomPasAJour, {ANumeroArticle}), ANumeroArticle);
    else if (c.Nom.empty())
      AErreur = GenerationErreurStandard(Format(ANomVide, {ANumeroArticle}), ANumeroArticle);
  }
  void Corriger(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions,
                IPtr<IErreur>& AErreur) override {
    AErreur.reset();
    // Tried once; the later checks still run on the copy.
    AOptions.Continuer = false;
    TCopie c = TCopieVerifiee<TCopie, TXiCopie>::Lire(FXiObj, ANumeroArticle);
    TXiCopie* t = TCopieVerifiee<TCopie, TXiCopie>::Table(FXiObj);
    if (c.NumeroOriginal != 0) {
      const auto o = ANomOriginal(BaseUtilisateursVerifiee(), c.NumeroOriginal);
      if (!o || *o == c.Nom) return;
      c.Nom = *o;
      t->Modifier(ANumeroArticle, c);
    } else if (c.Nom.empty()) {
      t->Supprimer(ANumeroArticle);
    }
  }
};

}  // namespace tessaron
