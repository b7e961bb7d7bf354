// The verifier of the inspectors: a lost login becomes a fresh one of its
// kind, other lost references are cleared.
#include "database/Ressources.h"
#include "database/ServiceBaseXi.h"
#include "school/interfaces/people/ServiceSco_InspecteurPedagogique.h"
#include "school/model/people/TableSco_Authentifiant.h"
#include "school/verification/DeclarationVerificateur.h"
#include "school/verification/Ressources.h"

namespace tessaron {

// NumeroAuthentifiant and NumeroAuthentifiantENT: the inspector's initial
// login of that kind; any other field is left alone.
class TCorrecteurAuthentifiantDInspecteur : public TCorrecteurArticle {
 public:
  TS_CLASSE(TCorrecteurAuthentifiantDInspecteur, TCorrecteurArticle)
  using TCorrecteurArticle::TCorrecteurArticle;
  void Corriger(uint32_t ANumeroArticle, IPtr<IErreur>& AErreur) override {
    AErreur.reset();
    TypeGenreAuthentifiant LGenre;
    if (FNomChamp == u"NumeroAuthentifiant")
      LGenre = GAut_Nebrix;
    else if (FNomChamp == u"NumeroAuthentifiantENT")
      LGenre = GAut_ENT;
    else
      return;
    try {
      ServiceRequis<IServiceInspecteurPedagogique>(FBaseXi)->AffecterAuthentifiantInitialDeGenre(
          ANumeroArticle, LGenre);
      AErreur = GenererErreurCorrection(Charger(RS_VerifModificationEffectuee), ANumeroArticle);
    } catch (const Exception&) {
      AErreur =
          GenererErreurCorrection(Charger(RS_VerifModificationArticleImpossible), ANumeroArticle);
    }
  }
};

namespace {

IPtr<ICorrecteurArticle> CorrecteurAuthentifiant(const UString& AChamp) {
  return Nouveau<TCorrecteurAuthentifiantDInspecteur>(AChamp);
}

const TDeclarationVerificateur& VerificateurInspecteurPedagogique() {
  static const TDeclarationVerificateur d{
      u"TVerificateurInspecteurPedagogique",
      u"TXiInspecteurPedagogique",
      {Modification(u"NumeroCivilite"), Modification(u"NumeroAuthentifiantCAS"),
       Modification(u"NumeroAuthentifiantImportENT"), Modification(u"NumeroCoordonnees"),
       CorrecteurPropre(u"NumeroAuthentifiant", &CorrecteurAuthentifiant),
       CorrecteurPropre(u"NumeroAuthentifiantENT", &CorrecteurAuthentifiant)},
      {}};
  return d;
}
TS_DECLARER_VERIFICATEUR(VerificateurInspecteurPedagogique);

}  // namespace

}  // namespace tessaron
