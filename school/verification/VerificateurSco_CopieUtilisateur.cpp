// The verifier of the user copies: each copy follows its user of the users
// base (number, name, first name, group on the current data server).
#include "foundation/noyau/ChainesRessources.h"
#include "foundation/noyau/Format.h"
#include "school/model/settings/TableSco_CopieUtilisateur.h"
#include "school/verification/CopiesUtilisateurs.h"
#include "school/verification/DeclarationVerificateur.h"
#include "school/verification/Ressources.h"
#include "school/verification/VerificationArticleSco.h"

namespace tessaron {

// The first two messages go to the shared name template; the first name and group messages are
// formatted in this file, with the copy's number for %d.
TS_RESOURCESTRING(RS_CopieUtilisateurNomVide,
                  u"La copie utilisateur n°%d a un champ nom non renseigné.");
TS_RESOURCESTRING(RS_CopieUtilisateurNomPasAJour,
                  u"La copie utilisateur n°%d a un champ nom pas à jour.");
TS_RESOURCESTRING(RS_CopieUtilisateurPrenomPasAJour,
                  u"La copie utilisateur n°%d a un champ prenom pas à jour.");
TS_RESOURCESTRING(RS_CopieUtilisateurGroupePasAJour,
                  u"La copie utilisateur n°%d a un champ NumeroCopieGroupe pas à jour.");

namespace {

// The cast is unchecked: it holds because these checks are declared for the table
// TXiCopieUtilisateur, so FXiObj is that table.
TXiCopieUtilisateur* CopiesUtilisateurs(TXiClientServeur_* AXi) {
  return static_cast<TXiCopieUtilisateur*>(AXi);
}

// Returns its own record, which Corriger may change freely before handing it to Modifier.
TypeCopieUtilisateur LireCopieUtilisateur(TXiClientServeur_* AXi, uint32_t ANumero) {
  TypeCopieUtilisateur c;
  CopiesUtilisateurs(AXi)->LireExistant(ANumero, c);
  return c;
}

}  // namespace

class TVerificateurCopieUtilisateurNumeroOriginal
    : public TVerificationNumeroOriginalDeCopie<TypeCopieUtilisateur, TXiCopieUtilisateur,
                                                &NomUtilisateurOriginal> {
 public:
  TS_CLASSE(TVerificateurCopieUtilisateurNumeroOriginal,
            TVerificationArticleScoCorrectionModification)
};

class TVerificateurCopieUtilisateurNom
    : public TVerificationNomDeCopie<TypeCopieUtilisateur, TXiCopieUtilisateur,
                                     &NomUtilisateurOriginal, RS_CopieUtilisateurNomVide,
                                     RS_CopieUtilisateurNomPasAJour> {
 public:
  TS_CLASSE(TVerificateurCopieUtilisateurNom, TVerificationArticleSco)
};

// Written out by hand because the shared templates cover the number and the name alone.
class TVerificateurCopieUtilisateurPrenom : public TVerificationArticleSco {
 public:
  TS_CLASSE(TVerificateurCopieUtilisateurPrenom, TVerificationArticleSco)
  void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
              IPtr<IErreur>& AErreur) override {
    AErreur.reset();
    const TypeCopieUtilisateur c = LireCopieUtilisateur(FXiObj, ANumeroArticle);
    const auto o = UtilisateurOriginal(BaseUtilisateursVerifiee(), c.NumeroOriginal);
    // A copy without an original raises nothing here. An empty first name in the copy is reported
    // when the original has one.
    if (o && o->Prenom != c.Prenom)
      AErreur = GenerationErreurStandard(
          Format(RS_CopieUtilisateurPrenomPasAJour, {ANumeroArticle}), ANumeroArticle);
  }
  void Corriger(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions,
                IPtr<IErreur>& AErreur) override {
    AErreur.reset();
    // Tried once; the later checks still run on the copy.
    AOptions.Continuer = false;
    TypeCopieUtilisateur c = LireCopieUtilisateur(FXiObj, ANumeroArticle);
    const auto o = UtilisateurOriginal(BaseUtilisateursVerifiee(), c.NumeroOriginal);
    // Tests the fault again on fresh data, so nothing is written when the original is gone or the
    // names already agree.
    if (!o || o->Prenom == c.Prenom) return;
    c.Prenom = o->Prenom;
    CopiesUtilisateurs(FXiObj)->Modifier(ANumeroArticle, c);
  }
};

// Compares groups by their number in the users base, since the copy stores the number of a group
// copy and not that of the group itself.
class TVerificateurCopieUtilisateurNumeroCopieGroupe
    : public TVerificationArticleScoCorrectionModification {
 public:
  TS_CLASSE(TVerificateurCopieUtilisateurNumeroCopieGroupe,
            TVerificationArticleScoCorrectionModification)
  void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
              IPtr<IErreur>& AErreur) override {
    AErreur.reset();
    TBaseXiUTI* u = BaseUtilisateursVerifiee();
    const TypeCopieUtilisateur c = LireCopieUtilisateur(FXiObj, ANumeroArticle);
    // A copy that names no group is left alone, as is one without an original; so is the whole
    // check when there is no users base.
    if (!u || c.NumeroOriginal == 0 || c.NumeroCopieGroupe == 0) return;
    TypeCopieGroupeUtilisateur g;
    // A link to a group copy that does not exist counts as group 0. For a user of group 7, a link
    // to the copy whose original is 7 passes; a link to the copy of group 5, or to a missing one,
    // is reported.
    const uint32_t LGroupeCopie = Groupes()->Lire(c.NumeroCopieGroupe, g) ? g.NumeroOriginal : 0;
    if (GroupeOriginalDeLUtilisateur(u, c.NumeroOriginal) != LGroupeCopie)
      AErreur = GenerationErreurStandard(
          Format(RS_CopieUtilisateurGroupePasAJour, {ANumeroArticle}), ANumeroArticle);
  }
  // Changes the record handed in and writes nothing itself. It goes the other way round from
  // Tester: from the user's original group to the number of that group's copy.
  void CorrigerArticle(void* AArticle) override {
    auto* c = static_cast<TypeCopieUtilisateur*>(AArticle);
    c->NumeroCopieGroupe = Groupes()->TrouverParNumeroOriginal(
        GroupeOriginalDeLUtilisateur(BaseUtilisateursVerifiee(), c->NumeroOriginal));
  }

 private:
  // Looked up by name in the school base at each use, so no pointer is kept between two calls.
  TXiCopieGroupeUtilisateur* Groupes() const {
    return static_cast<TXiCopieGroupeUtilisateur*>(
        TableDeclaree(BaseSco(), u"TXiCopieGroupeUtilisateur"));
  }
};

namespace {

const TDeclarationVerificateur& VerificateurCopieUtilisateur() {
  // The modification declared for NumeroCopieGroupe names the field the last check repairs. That
  // check comes last, after the number check, because it finds the user through NumeroOriginal.
  static const TDeclarationVerificateur d{
      u"TVerificateurCopieUtilisateur",
      u"TXiCopieUtilisateur",
      {Modification(u"NumeroCopieGroupe")},
      {&FabriquerVerification<TVerificateurCopieUtilisateurNumeroOriginal>,
       &FabriquerVerification<TVerificateurCopieUtilisateurNom>,
       &FabriquerVerification<TVerificateurCopieUtilisateurPrenom>,
       &FabriquerVerification<TVerificateurCopieUtilisateurNumeroCopieGroupe>}};
  return d;
}
TS_DECLARER_VERIFICATEUR(VerificateurCopieUtilisateur);

}  // namespace

}  // namespace tessaron
