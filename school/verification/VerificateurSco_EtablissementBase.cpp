// The verifier of the base's establishments: a lost establishment record is
// made again empty; the base must hold one main establishment.
#include "database/PorteeTransaction.h"
#include "database/Ressources.h"
#include "database/ServiceBaseXi.h"
#include "foundation/noyau/ChainesRessources.h"
#include "school/base/BaseXiSco.h"
#include "school/interfaces/structure/ServiceSco_Etablissement.h"
#include "school/interfaces/structure/ServiceSco_EtablissementBase.h"
#include "school/model/structure/TableSco_EtablissementBase.h"
#include "school/verification/DeclarationVerificateur.h"
#include "school/verification/Ressources.h"
#include "school/verification/VerificationArticleSco.h"

namespace tessaron {

TS_RESOURCESTRING(RS_AucunEtablissementPrincipal, u"Aucun établissement principal");
TS_RESOURCESTRING(RS_PromotionEtablissementPrincipal,
                  u"Promotion de l'établissement secondaire en établissement principal");
TS_RESOURCESTRING(RS_PromotionEtablissementImpossible,
                  u"Promotion impossible de l'établissement secondaire en établissement principal");

// A new empty establishment, tied to the base's establishment.
class TCorrecteurEtablissementDEtablissementBase : public TCorrecteurArticle {
 public:
  TS_CLASSE(TCorrecteurEtablissementDEtablissementBase, TCorrecteurArticle)
  using TCorrecteurArticle::TCorrecteurArticle;
  void Corriger(uint32_t ANumeroArticle, IPtr<IErreur>& AErreur) override {
    try {
      // Both or neither: a refused tie leaves no new establishment behind.
      TPorteeTransaction LNiveau(FBaseXi, 0, TypeRepliTransaction::Tables);
      uint32_t LEtablissement = 0;
      ServiceRequis<IServiceEtablissement>(FBaseXi)->Creer(u"", u"", {}, LEtablissement);
      ServiceRequis<IServiceEtablissementBase>(FBaseXi)->ModifierEtablissement(ANumeroArticle,
                                                                               LEtablissement);
      LNiveau.Valider();
      AErreur = GenererErreurCorrection(Charger(RS_VerifModificationEffectuee), ANumeroArticle);
    } catch (const Exception&) {
      AErreur =
          GenererErreurCorrection(Charger(RS_VerifModificationArticleImpossible), ANumeroArticle);
    }
  }
};

// The table has a main establishment; a single one is promoted, several
// are only reported.
class TVerificateurPresenceEtablissementPrincipal : public TVerificationArticleSco {
 public:
  TS_CLASSE(TVerificateurPresenceEtablissementPrincipal, TVerificationArticleSco)
  void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
              IPtr<IErreur>& AErreur) override {
    AErreur.reset();
    if (Table()->GetNumeroEtablissementPrincipal() != 0) return;
    AErreur = GenerationErreurStandard(Charger(RS_AucunEtablissementPrincipal), ANumeroArticle);
  }
  void Corriger(uint32_t, TOptionsVerificationArticle& AOptions, IPtr<IErreur>& AErreur) override {
    AErreur.reset();
    const std::vector<uint32_t> LEtablissements = Table()->GetNumerosArticles();
    // Which of several becomes the main one is not for a verifier to
    // choose: the loop ends on the report.
    if (LEtablissements.size() != 1) {
      AOptions.Continuer = false;
      return;
    }
    try {
      ServiceRequis<IServiceEtablissementBase>(FBaseXi)->ModifierRang(LEtablissements.front(),
                                                                      Et_Principal);
      AErreur = Nouveau<TErreur>(Charger(RS_PromotionEtablissementPrincipal));
      AOptions.Continuer = true;
    } catch (const Exception&) {
      AOptions.SetInterrompu(true);
      AErreur = Nouveau<TErreur>(Charger(RS_PromotionEtablissementImpossible));
    }
  }

 private:
  TXiEtablissementBase* Table() const { return static_cast<TXiEtablissementBase*>(FXiObj); }
};

namespace {

IPtr<ICorrecteurArticle> CorrecteurEtablissement(const UString& AChamp) {
  return Nouveau<TCorrecteurEtablissementDEtablissementBase>(AChamp);
}

const TDeclarationVerificateur& VerificateurEtablissementBase() {
  static const TDeclarationVerificateur d{
      u"TVerificateurEtablissementBase",
      u"TXiEtablissementBase",
      {CorrecteurPropre(u"NumeroEtablissement", &CorrecteurEtablissement),
       Modification(u"NumeroEnteteParDefaut", &EntetePrincipal)},
      {&FabriquerVerification<TVerificateurPresenceEtablissementPrincipal>}};
  return d;
}
TS_DECLARER_VERIFICATEUR(VerificateurEtablissementBase);

}  // namespace

}  // namespace tessaron
