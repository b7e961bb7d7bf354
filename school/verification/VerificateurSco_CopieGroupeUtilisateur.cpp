// The verifier of the group copies: each copy follows its group of the
// users base (number, name).
#include "foundation/noyau/ChainesRessources.h"
#include "foundation/noyau/Format.h"
#include "school/model/settings/TableSco_CopieUtilisateur.h"
#include "school/verification/CopiesUtilisateurs.h"
#include "school/verification/DeclarationVerificateur.h"
#include "school/verification/Ressources.h"
#include "school/verification/VerificationArticleSco.h"

namespace tessaron {

TS_RESOURCESTRING(RS_CopieGroupeNomVide,
                  u"La copie groupe utilisateur n°%d a un champ nom non renseigné.");
TS_RESOURCESTRING(RS_CopieGroupeNomPasAJour,
                  u"La copie groupe utilisateur n°%d a un champ nom pas à jour.");

namespace {

TXiCopieGroupeUtilisateur* CopiesGroupes(TXiClientServeur_* AXi) {
  return static_cast<TXiCopieGroupeUtilisateur*>(AXi);
}

TypeCopieGroupeUtilisateur LireCopieGroupe(TXiClientServeur_* AXi, uint32_t ANumero) {
  TypeCopieGroupeUtilisateur c;
  CopiesGroupes(AXi)->LireExistant(ANumero, c);
  return c;
}

}  // namespace

class TVerificateurCopieGroupeUtilisateurNumeroOriginal
    : public TVerificationArticleScoCorrectionModification {
 public:
  TS_CLASSE(TVerificateurCopieGroupeUtilisateurNumeroOriginal,
            TVerificationArticleScoCorrectionModification)
  void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
              IPtr<IErreur>& AErreur) override {
    AErreur.reset();
    TBaseXiUTI* u = BaseUtilisateursVerifiee();
    const TypeCopieGroupeUtilisateur c = LireCopieGroupe(FXiObj, ANumeroArticle);
    if (u && c.NumeroOriginal != 0 && !NomGroupeOriginal(u, c.NumeroOriginal))
      AErreur = GenerationErreurStandard(Charger(RS_VerifNumeroOriginalIncorrect), ANumeroArticle);
  }
  void CorrigerArticle(void* AArticle) override {
    static_cast<TypeCopieGroupeUtilisateur*>(AArticle)->NumeroOriginal = 0;
  }
};

class TVerificateurCopieGroupeUtilisateurNom : public TVerificationArticleSco {
 public:
  TS_CLASSE(TVerificateurCopieGroupeUtilisateurNom, TVerificationArticleSco)
  void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
              IPtr<IErreur>& AErreur) override {
    AErreur.reset();
    const TypeCopieGroupeUtilisateur c = LireCopieGroupe(FXiObj, ANumeroArticle);
    const auto o = NomGroupeOriginal(BaseUtilisateursVerifiee(), c.NumeroOriginal);
    if (o && *o != c.Nom)
      AErreur = GenerationErreurStandard(Format(RS_CopieGroupeNomPasAJour, {ANumeroArticle}),
                                         ANumeroArticle);
    else if (c.Nom.empty())
      AErreur =
          GenerationErreurStandard(Format(RS_CopieGroupeNomVide, {ANumeroArticle}), ANumeroArticle);
  }
  void Corriger(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions,
                IPtr<IErreur>& AErreur) override {
    AErreur.reset();
    // Tried once; the later checks still run on the copy.
    AOptions.Continuer = false;
    TypeCopieGroupeUtilisateur c = LireCopieGroupe(FXiObj, ANumeroArticle);
    if (c.NumeroOriginal != 0) {
      const auto o = NomGroupeOriginal(BaseUtilisateursVerifiee(), c.NumeroOriginal);
      if (!o || *o == c.Nom) return;
      c.Nom = *o;
      CopiesGroupes(FXiObj)->Modifier(ANumeroArticle, c);
    } else if (c.Nom.empty()) {
      CopiesGroupes(FXiObj)->Supprimer(ANumeroArticle);
    }
  }
};

namespace {

const TDeclarationVerificateur& VerificateurCopieGroupeUtilisateur() {
  static const TDeclarationVerificateur d{
      u"TVerificateurCopieGroupeUtilisateur",
      u"TXiCopieGroupeUtilisateur",
      {},
      {&FabriquerVerification<TVerificateurCopieGroupeUtilisateurNumeroOriginal>,
       &FabriquerVerification<TVerificateurCopieGroupeUtilisateurNom>}};
  return d;
}
TS_DECLARER_VERIFICATEUR(VerificateurCopieGroupeUtilisateur);

}  // namespace

}  // namespace tessaron
