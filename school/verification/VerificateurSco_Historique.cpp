// The verifiers of the history kept from previous years: results, pupils,
// classes, teachers, staff and internship campaigns. A history pupil
// without date of birth that matches one present pupil is joined to it by
// the pupils' service.
#include "database/ServiceBaseXi.h"
#include "foundation/noyau/ChainesRessources.h"
#include "foundation/noyau/Format.h"
#include "school/base/BaseXiSco.h"
#include "school/interfaces/life/ServiceSco_Eleve.h"
#include "school/model/grading/TablesScoHistoriques.h"
#include "school/model/life/TableSco_Eleve.h"
#include "school/verification/DeclarationVerificateur.h"
#include "school/verification/Ressources.h"
#include "school/verification/VerificationArticleSco.h"

namespace tessaron {

TS_RESOURCESTRING(RS_HistoriqueDateNaissanceZero,
                  u"existe dans la table historique avec une date de naissance à zéro");
TS_RESOURCESTRING(RS_FoisDansLaTableDesEleves, u"fois dans la table des élèves");
TS_RESOURCESTRING(RS_HistoriqueCorrectionEffectuee, u"Correction effectuée");
TS_RESOURCESTRING(RS_HistoriqueCorrectionImpossible, u"Correction impossible");

namespace verification_historiques {

// The history class loses its level, written to the table directly.
class TCorrecteurNiveauDeClasseHistorique : public TCorrecteurArticle {
 public:
  TS_CLASSE(TCorrecteurNiveauDeClasseHistorique, TCorrecteurArticle)
  using TCorrecteurArticle::TCorrecteurArticle;
  void Corriger(uint32_t n, IPtr<IErreur>& AErreur) override {
    auto* t = static_cast<TXiClasseHistorique*>(FXiObj);
    TypeClasseHistorique c;
    const bool LFait = t->Lire(n, c) && (c.NumeroNiveau = 0, t->DoModifier(n, &c));
    AErreur = GenererErreurCorrection(
        Charger(LFait ? RS_VerifModificationEffectuee : RS_VerifModificationArticleImpossible), n);
  }
};

// A history pupil without date of birth whose name is that of current
// pupils: one present on the year's first day is joined to it; several are
// reported, the loop ended. A join the service does not make is tried
// again up to the framework's cap.
class TVerificateurDoublonDateNaissanceZero : public TVerificationArticleSco {
 public:
  TS_CLASSE(TVerificateurDoublonDateNaissanceZero, TVerificationArticleSco)
  void Tester(uint32_t n, TOptionsVerificationArticle&, IPtr<IErreur>& AErreur) override {
    AErreur.reset();
    const TypeEleveHistorique* h = static_cast<TXiEleveHistorique*>(FXiObj)->TrouverArticle(n);
    if (!h || h->DateDeNaissance.Valeur != 0 || !FBaseSco) return;
    const std::vector<uint32_t> LEleves = Homonymes(*h);
    if (LEleves.size() > 1)
      AErreur = GenerationErreurStandard(
          Format(u"%s %s %d %s", {h->Nom, h->Prenom, static_cast<int32_t>(LEleves.size()),
                                  Charger(RS_FoisDansLaTableDesEleves)}),
          n);
    else if (LEleves.size() == 1 && Present(LEleves.front()))
      AErreur = GenerationErreurStandard(
          Format(u"%s %s %s", {h->Nom, h->Prenom, Charger(RS_HistoriqueDateNaissanceZero)}), n);
  }
  void Corriger(uint32_t n, TOptionsVerificationArticle& AOptions,
                IPtr<IErreur>& AErreur) override {
    AErreur.reset();
    const TypeEleveHistorique h = static_cast<TXiEleveHistorique*>(FXiObj)->Article(n);
    const std::vector<uint32_t> LEleves = Homonymes(h);
    if (LEleves.size() != 1) {
      AErreur = Nouveau<TErreur>(Format(
          u"%s %s %d %s %s",
          {h.Nom, h.Prenom, static_cast<int32_t>(LEleves.size()),
           Charger(RS_FoisDansLaTableDesEleves), Charger(RS_HistoriqueCorrectionImpossible)}));
      AOptions.Continuer = false;
      return;
    }
    const uint32_t LEleve = LEleves.front();
    TypeEleve e = FBaseSco->XiEleve()->Article(LEleve);
    const TDateTime LNaissance = e.InfoNaissance.Date;
    e.InfoNaissance.Date = 0;
    IPtr<IServiceEleve> s = ServiceRequis<IServiceEleve>(FBaseXi);
    s->ModifierSurModele(LEleve, e, true, false, false, false, false);
    s->ModifierDateNaissance(LEleve, LNaissance);
    AErreur = Nouveau<TErreur>(
        Format(u"%s %s %s", {h.Nom, h.Prenom, Charger(RS_HistoriqueCorrectionEffectuee)}));
    AOptions.Continuer = true;
  }

 private:
  // The current pupils of that name and first name.
  std::vector<uint32_t> Homonymes(const TypeEleveHistorique& AHistorique) const {
    TypeEleve LCle;
    LCle.Nom = AHistorique.Nom;
    LCle.Prenom = AHistorique.Prenom;
    return FBaseSco->XiEleve()->Index(RIE_Nom)->ChercherNumeros(&LCle, 2);
  }
  // In the establishment on the year's first day.
  bool Present(uint32_t AEleve) const {
    const TypeEleve& e = FBaseSco->XiEleve()->Article(AEleve);
    const double LPremiere = FBaseSco->ParametresAnnee()->GetPremiereDate().Valeur;
    return e.DateEntreeEtablissement.Valeur <= LPremiere &&
           (e.DateSortieEtablissement.Valeur == 0 || e.DateSortieEtablissement.Valeur >= LPremiere);
  }
};

}  // namespace verification_historiques

namespace {

using namespace verification_historiques;

IPtr<ICorrecteurArticle> CorrecteurNiveauDeClasseHistorique(const UString& AChamp) {
  return Nouveau<TCorrecteurNiveauDeClasseHistorique>(AChamp);
}

#define TS_VERIFICATEUR_HISTORIQUE(Nom, ACorrecteurs, ...)                \
  const TDeclarationVerificateur& Verificateur##Nom() {                   \
    static const TDeclarationVerificateur d{                              \
        u"TVerificateur" #Nom, u"TXi" #Nom, ACorrecteurs, {__VA_ARGS__}}; \
    return d;                                                             \
  }                                                                       \
  TS_DECLARER_VERIFICATEUR(Verificateur##Nom)

using TCorrecteurs = std::vector<TCorrecteurDeclare>;

TS_VERIFICATEUR_HISTORIQUE(EleveHistorique, {},
                           &FabriquerVerification<TVerificateurDoublonDateNaissanceZero>);
TS_VERIFICATEUR_HISTORIQUE(ClasseHistorique,
                           (TCorrecteurs{CorrecteurPropre(u"NumeroNiveau",
                                                          &CorrecteurNiveauDeClasseHistorique)}));
TS_VERIFICATEUR_HISTORIQUE(ProfesseurHistorique, (TCorrecteurs{Modification(u"NumeroCivilite")}));
TS_VERIFICATEUR_HISTORIQUE(PersonnelHistorique, (TCorrecteurs{Modification(u"NumeroCivilite"),
                                                              Modification(u"NumeroFonction")}));
TS_VERIFICATEUR_HISTORIQUE(SessionDeStageHistorique,
                           (TCorrecteurs{Suppression(u"NumeroTypeDeStage")}));

#undef TS_VERIFICATEUR_HISTORIQUE

}  // namespace

}  // namespace tessaron
