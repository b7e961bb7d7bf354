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

// Both messages are template arguments of the name check below, so they must stay declared ahead
// of that class.
TS_RESOURCESTRING(RS_CopieGroupeNomVide,
                  u"La copie groupe utilisateur n°%d a un champ nom non renseigné.");
TS_RESOURCESTRING(RS_CopieGroupeNomPasAJour,
                  u"La copie groupe utilisateur n°%d a un champ nom pas à jour.");

// The whole check comes from the template; this class adds its own name and binds it to the group
// copies and to NomGroupeOriginal.
class TVerificateurCopieGroupeUtilisateurNumeroOriginal
    : public TVerificationNumeroOriginalDeCopie<TypeCopieGroupeUtilisateur,
                                                TXiCopieGroupeUtilisateur, &NomGroupeOriginal> {
 public:
  TS_CLASSE(TVerificateurCopieGroupeUtilisateurNumeroOriginal,
            TVerificationArticleScoCorrectionModification)
};

// The same NomGroupeOriginal serves the number check and this one, so both look the original up in
// the same way.
class TVerificateurCopieGroupeUtilisateurNom
    : public TVerificationNomDeCopie<TypeCopieGroupeUtilisateur, TXiCopieGroupeUtilisateur,
                                     &NomGroupeOriginal, RS_CopieGroupeNomVide,
                                     RS_CopieGroupeNomPasAJour> {
 public:
  TS_CLASSE(TVerificateurCopieGroupeUtilisateurNom, TVerificationArticleSco)
};

namespace {

const TDeclarationVerificateur& VerificateurCopieGroupeUtilisateur() {
  // Built on the first call and kept for the whole run, so the reference returned stays valid. The
  // empty list means no modification is declared here, unlike the user copies; the number check
  // comes before the name check.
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
