// The verifier of the letter headers: no reference of its own; the base
// has a main header, made from the first header or created.
#include "database/PorteeTransaction.h"
#include "database/ServiceBaseXi.h"
#include "foundation/noyau/ChainesRessources.h"
#include "school/base/BaseXiSco.h"
#include "school/interfaces/structure/ServiceSco_Entete.h"
#include "school/model/structure/TableSco_Entete.h"
#include "school/verification/DeclarationVerificateur.h"

namespace tessaron {

TS_RESOURCESTRING(RS_EntetePrincipalInexistant, u"Entete principal inexistant");
TS_RESOURCESTRING(RS_EntetePrincipal, u"Principal");
TS_RESOURCESTRING(RS_CreationEntetePrincipalImpossible,
                  u"Impossible de créer un entete principal. Pathologique");
TS_RESOURCESTRING(RS_PromotionEntetePrincipalImpossible,
                  u"Impossible de modifier un entete \"utilisateur\" en \"principal\" alors que "
                  u"XiEntete.NumeroEntetePrincipal n'existe pas. XiEntete.NumeroEntetePrincipal "
                  u"invalide ?");

// The main header designates an existing header. Without headers one is
// created; otherwise the one of smallest Ident becomes the main one. A
// refused change leaves the table as it was and is tried again, up to the
// framework's cap.
class TVerificateurExistenceEntetePrincipal : public TVerificationTable {
 public:
  TS_CLASSE(TVerificateurExistenceEntetePrincipal, TVerificationTable)
  void Tester(TOptionsVerificationArticle&, IPtr<IErreur>& AErreur) override {
    AErreur.reset();
    TXiEntete* t = Table();
    if (!t || t->ArticleExiste(t->NumeroEnteteParDefaut())) return;
    AErreur = GenerationErreurStandard(Charger(RS_EntetePrincipalInexistant), 0);
  }
  void Corriger(TOptionsVerificationArticle&, IPtr<IErreur>& AErreur) override {
    AErreur.reset();
    TXiEntete* t = Table();
    if (!t) return;
    const bool LCreation = t->NbArticles() == 0;
    try {
      TPorteeTransaction LNiveau(FBaseXi, 0, TypeRepliTransaction::Tables);
      IPtr<IServiceEntete> s = ServiceRequis<IServiceEntete>(FBaseXi);
      TypeEntete LEntete;
      uint32_t LNumero = 0;
      if (LCreation) {
        t->ValeursParDefaut(LEntete);
        LEntete.OrigineCreation = OCE_Pre_Principal;
        LEntete.Libelle = Charger(RS_EntetePrincipal);
        s->CreerSurModele(LEntete, LNumero);
      } else {
        LNumero = t->IndexIdent()->NumeroDeRang(1);
        t->LireExistant(LNumero, LEntete);
        LEntete.OrigineCreation = OCE_Pre_Principal;
        s->ModifierSurModele(LNumero, LEntete);
      }
      t->SetNumeroEnteteParDefaut(LNumero);
      LNiveau.Valider();
    } catch (const Exception&) {
      AErreur = Nouveau<TErreur>(Charger(LCreation ? RS_CreationEntetePrincipalImpossible
                                                   : RS_PromotionEntetePrincipalImpossible));
    }
  }

 private:
  TXiEntete* Table() const { return dynamic_cast<TXiEntete*>(FXiObj); }
};

namespace {

const TDeclarationVerificateur& VerificateurEnteteCP() {
  static const TDeclarationVerificateur d{
      u"TVerificateurEnteteCP",
      u"TXiEnteteCP",
      {},
      {&FabriquerVerification<TVerificateurExistenceEntetePrincipal>}};
  return d;
}
TS_DECLARER_VERIFICATEUR(VerificateurEnteteCP);

}  // namespace

}  // namespace tessaron
