// The verifiers of the pupils' internships: internships, their date
// periods, campaigns and the resources attached to them, masters,
// companies, offers, head offices, trades, the links to masters and
// teachers, follow-ups. An internship's pupil belongs to a resource of its
// campaign (else the pupil's last class joins the campaign, or without one
// the internship goes); a date period while the campaign holds none of the
// pupil's resources goes.
#include <algorithm>
#include <map>
#include <set>
#include <vector>

#include "database/ServiceBaseXi.h"
#include "foundation/noyau/ChainesRessources.h"
#include "foundation/noyau/Format.h"
#include "school/base/BaseXiSco.h"
#include "school/interfaces/life/ServiceSco_MaitreDeStage.h"
#include "school/interfaces/life/ServiceSco_RelationSessionDeStageRessource.h"
#include "school/interfaces/life/ServiceSco_Stage.h"
#include "school/model/life/TableSco_DatesStage.h"
#include "school/model/life/TableSco_LettreType.h"
#include "school/model/life/TableSco_RelationSessionDeStageRessource.h"
#include "school/model/life/TableSco_SessionDeStage.h"
#include "school/model/life/TableSco_Stage.h"
#include "school/model/life/TableSco_SuiviStage.h"
#include "school/model/settings/ParametresAnnee.h"
#include "school/model/structure/TableSco_Classe.h"
#include "school/queries/life/RequetesEleve.h"
#include "school/queries/life/RequetesVisuEleve.h"
#include "school/verification/CorrecteurAuthentifiant.h"
#include "school/verification/DeclarationVerificateur.h"
#include "school/verification/VerificationArticleSco.h"

namespace tessaron {

// The markers are filled in order: the pupil's name, then the campaign's label. A translation or
// rewording has to keep that order.
TS_RESOURCESTRING(
    RS_EleveAbsentDesRessourcesDeSession,
    u"L'élève %s n'est présent dans aucune des ressources de la session %s du stage.");
// Here the first marker is the class and the second the campaign, as in the refusal text that
// follows.
TS_RESOURCESTRING(RS_ClasseAjouteeALaSession,
                  u"La classe %s a été ajoutée à la session %s du stage.");
TS_RESOURCESTRING(RS_ClasseNonAjouteeALaSession,
                  u"La classe %s n'a pas été ajoutée à la session %s du stage.");
TS_RESOURCESTRING(RS_SuppressionStageSansClasse,
                  u"Suppression du stage car l'élève %s n'a pas de classe.");
TS_RESOURCESTRING(RS_SuppressionStageImpossible, u"La suppression du stage n'a pu être effectuée.");
TS_RESOURCESTRING(RS_StageSansRessourceDeLEleve,
                  u"Il n'y a pas de ressource liée à l'élève %s dans les dates du stage");
TS_RESOURCESTRING(RS_SuppressionDatesStageIncoherentes,
                  u"Suppression des dates du stage incohérentes");
TS_RESOURCESTRING(RS_NumeroLettreTypeIncorrect, u"NumeroLettreType incorrect");

namespace verification_stages {

// An unchecked cast: it is valid only for a check whose FXiObj is the internships' table. The two
// classes using it are declared under Stage and nowhere else.
inline TXiStage* Stages(TXiClientServeur_* AXi) {
  return static_cast<TXiStage*>(AXi);
}

// Whether the pupil belongs to the resource at some time of the school
// year.
inline bool EleveDansRessourceSurAnnee(TBaseXiSco* ABase, uint32_t AEleve,
                                       TypeGenreRessource AGenre, uint32_t ARessource) {
  // The bounds are the first and last dates of the school year, not those of the internship, so a
  // pupil who left the group before the internship began still counts as belonging to it.
  TParametresAnnee* a = ABase->ParametresAnnee();
  return ABase->RequetesEleve()->EstEleveDansRessource(
      AEleve, AGenre, ARessource, a->GetPremiereDate(), a->GetDerniereDate(), TypeModeGAEV::mgTous);
}

// The internship's pupil belongs, at some time of the year, to a group or
// a class of its campaign; an internship of a previous year's campaign is
// not tested. The pupil's last class of the year joins the campaign; a
// pupil without class loses the internship. A class the relations'
// service refuses is tried again up to the framework's cap.
class TVerificateurElevePresentRessourceSession : public TVerificationArticleSco {
 public:
  // Tester leaves the names, the class and the campaign in members, and Corriger works from them
  // without reading the internship again. The two must therefore run in this order on the same
  // internship.
  TS_CLASSE(TVerificateurElevePresentRessourceSession, TVerificationArticleSco)
  void Tester(uint32_t n, TOptionsVerificationArticle&, IPtr<IErreur>& AErreur) override {
    AErreur.reset();
    // Everything Corriger reads is emptied first, before the early returns, so no class or
    // campaign of the internship tested before can be carried over.
    FChaineEleve.clear();
    FChaineSession.clear();
    FNumeroClasseAAjouter = 0;
    FNumeroSessionAModifier = 0;
    const TypeStage* s = Stages(FXiObj)->TrouverArticle(n);
    if (!s || !FBaseSco) return;
    // An internship attached to a past campaign and to no current one has no resource to compare
    // with, so it passes.
    if (s->NumeroSessionStageHistorique != 0 && s->NumeroSessionDeStage == 0) return;
    TXiRelationSessionDeStageRessource* r = FBaseSco->XiRelationSessionDeStageRessource();
    // The first resource containing the pupil ends the test. A campaign without groups or classes
    // gives the loops nothing to find, and the internship is reported.
    for (TypeGenreRessource g : {TypeGenreRessource::Groupe, TypeGenreRessource::Classe})
      for (uint32_t k : r->ListerRessourcesDeSession(s->NumeroSessionDeStage, g))
        if (EleveDansRessourceSurAnnee(FBaseSco, s->NumeroEleve, g, k)) return;
    // The names are looked up only once the error is certain. If the campaign is not found,
    // FChaineSession stays empty and the message is still produced.
    FChaineEleve = FBaseSco->RequetesVisuEleve()->NomEleve(s->NumeroEleve, MNP_Nom_Prenom);
    if (const TypeSessionDeStage* c =
            FBaseSco->XiSessionDeStage()->TrouverArticle(s->NumeroSessionDeStage))
      FChaineSession = c->Libelle;
    AErreur = GenerationErreurStandard(
        Format(RS_EleveAbsentDesRessourcesDeSession, {FChaineEleve, FChaineSession}), n);
    FNumeroSessionAModifier = s->NumeroSessionDeStage;
    // Prepares the choice made in Corriger: a class that can be found there is added to the
    // campaign, otherwise the internship is deleted.
    FNumeroClasseAAjouter = FBaseSco->RequetesEleve()->ClasseDEleveSurAnnee(s->NumeroEleve);
  }
  void Corriger(uint32_t n, TOptionsVerificationArticle& AOptions,
                IPtr<IErreur>& AErreur) override {
    AErreur.reset();
    if (const TypeClasse* c = FBaseSco->XiClasse()->TrouverArticle(FNumeroClasseAAjouter)) {
      // Copied before the service is called, so that neither message reads through c after the
      // tables may have changed.
      const UString LClasse = c->Nom;
      // A refusal becomes a message instead of leaving the correction. Both outcomes return
      // without setting the interruption, since the internship still exists and can be tested
      // again.
      try {
        uint32_t LCree = 0;
        ServiceRequis<IServiceRelationSessionDeStageRessource>(FBaseXi)->Creer(
            FNumeroSessionAModifier, TypeGenreRessource::Classe, FNumeroClasseAAjouter, LCree);
        AErreur = Nouveau<TErreur>(Format(RS_ClasseAjouteeALaSession, {LClasse, FChaineSession}));
      } catch (const Exception&) {
        AErreur =
            Nouveau<TErreur>(Format(RS_ClasseNonAjouteeALaSession, {LClasse, FChaineSession}));
      }
      return;
    }
    // Reached when the class number matches no class in the table. The interruption is set before
    // the attempt, so it holds even if the deletion throws and the message reports a failure.
    AOptions.SetInterrompu(true);
    try {
      ServiceRequis<IServiceStage>(FBaseXi)->Supprimer(n);
      AErreur = Nouveau<TErreur>(Format(RS_SuppressionStageSansClasse, {FChaineEleve}));
    } catch (const Exception&) {
      AErreur = Nouveau<TErreur>(Charger(RS_SuppressionStageImpossible));
    }
  }

 private:
  UString FChaineEleve;
  UString FChaineSession;
  uint32_t FNumeroClasseAAjouter = 0;
  uint32_t FNumeroSessionAModifier = 0;
};

// The date periods of an internship whose campaign holds resources of
// which none is the pupil's during the year go, but those that ended
// before the year. Kept as found: once a period is covered (the pupil in
// one of the resources, or the period before the year) the following
// periods of the internship are covered too.
class TVerificateurCoherenceStageClasseEtGroupe : public TVerificationArticleSco {
 public:
  TS_CLASSE(TVerificateurCoherenceStageClasseEtGroupe, TVerificationArticleSco)
  void DebutPasse() override { FDatesStageParStage.clear(); }
  void Tester(uint32_t n, TOptionsVerificationArticle&, IPtr<IErreur>& AErreur) override {
    AErreur.reset();
    // The internship may be tested again within the same pass; its former result goes first,
    // otherwise periods that are now in order would remain marked for removal.
    FDatesStageParStage.erase(n);
    const TypeStage* s = Stages(FXiObj)->TrouverArticle(n);
    if (!s || !FBaseSco) return;
    const double LPremiere = FBaseSco->ParametresAnnee()->GetPremiereDate().Valeur;
    TXiRelationSessionDeStageRessource* r = FBaseSco->XiRelationSessionDeStageRessource();
    const std::vector<uint32_t> LRessources = r->ListerParSession(s->NumeroSessionDeStage);
    // Declared outside the loop on purpose: it carries over from one period to the next. Say the
    // year starts on day 100 and the pupil is in no resource: periods ending on days 90 and 120
    // are both kept, as the first one sets the flag, while a period ending on day 120 alone is
    // recorded for removal.
    bool LCouvert = false;
    for (uint32_t d : PeriodesDansLOrdre(n)) {
      const TypeDatesStage& p = FBaseSco->XiDatesStage()->Article(d);
      for (uint32_t k : LRessources) {
        const TypeRelationSessionDeStageRessource& x = r->Article(k);
        // The date comparison comes first and spares the membership query for a period already
        // over. A period ending on the very first day of the year is not before it.
        if (p.DateFin.Valeur < LPremiere ||
            EleveDansRessourceSurAnnee(FBaseSco, s->NumeroEleve, x.GenreRessource,
                                       x.NumeroRessource))
          LCouvert = true;
      }
      // A campaign without resources records nothing. Indexing the map creates the entry at the
      // first recorded period, so the presence of n in it means that at least one period must go.
      if (!LRessources.empty() && !LCouvert) FDatesStageParStage[n].insert(d);
    }
    if (FDatesStageParStage.contains(n))
      AErreur = GenerationErreurStandard(
          Format(RS_StageSansRessourceDeLEleve,
                 {FBaseSco->RequetesVisuEleve()->NomEleve(s->NumeroEleve, MNP_Nom_Prenom)}),
          n);
  }
  void Corriger(uint32_t n, TOptionsVerificationArticle& AOptions,
                IPtr<IErreur>& AErreur) override {
    AErreur.reset();
    auto it = FDatesStageParStage.find(n);
    // Nothing was recorded for this internship, so it is left as it is and no message is given.
    if (it == FDatesStageParStage.end()) return;
    // ModifierDates is given the periods to keep, not those to remove. With periods 4, 5 and 6 and
    // 5 recorded, the intervals of 4 and 6 are passed; if all were recorded, the list is empty.
    std::vector<TypeIntervalDateTime> LGardees;
    for (uint32_t d : PeriodesDansLOrdre(n))
      if (!it->second.contains(d)) {
        const TypeDatesStage& p = FBaseSco->XiDatesStage()->Article(d);
        LGardees.push_back({p.DateDebut, p.DateFin});
      }
    // Erased after the loop, which still reads the set through it; from here on the iterator is no
    // longer valid.
    FDatesStageParStage.erase(it);
    AOptions.SetInterrompu(true);
    ServiceRequis<IServiceStage>(FBaseXi)->ModifierDates(
        n, LGardees, FBaseSco->ParametresAnnee()->GetPremiereDate());
    AErreur = Nouveau<TErreur>(Charger(RS_SuppressionDatesStageIncoherentes));
  }

 private:
  // The internship's periods from the earliest start: the first period is
  // the one the covered flag starts with.
  std::vector<uint32_t> PeriodesDansLOrdre(uint32_t AStage) const {
    TXiDatesStage* t = FBaseSco->XiDatesStage();
    std::vector<uint32_t> r = t->ListerParStage(AStage);
    // Equal start dates are settled by the period number. std::sort does not preserve the order of
    // equal elements, and the covered flag depends on the order, so the result has to be the same
    // at each call.
    std::sort(r.begin(), r.end(), [t](uint32_t a, uint32_t b) {
      const double da = t->Article(a).DateDebut.Valeur, db = t->Article(b).DateDebut.Valeur;
      return da != db ? da < db : a < b;
    });
    return r;
  }
  std::map<uint32_t, std::set<uint32_t>> FDatesStageParStage;
};

// A follow-up's letter model is none (0), free (all bits set) or a model
// of the base; another one becomes none.
class TVerificateurLettreTypeDeSuiviStage : public TVerificationArticleScoCorrectionModification {
 public:
  TS_CLASSE(TVerificateurLettreTypeDeSuiviStage, TVerificationArticleScoCorrectionModification)
  void Tester(uint32_t n, TOptionsVerificationArticle&, IPtr<IErreur>& AErreur) override {
    AErreur.reset();
    const TypeSuiviStage* s = static_cast<TXiSuiviStage*>(FXiObj)->TrouverArticle(n);
    if (!s || !FBaseSco) return;
    const uint32_t l = s->NumeroLettreType;
    // The two special values are excluded before the lookup because they name no model:
    // 4294967295, all bits set, would not be found in the table and a free letter would be
    // reported as an error.
    if (l != 0 && l != UINT32_MAX && !FBaseSco->XiLettreType()->ArticleExiste(l))
      AErreur = GenerationErreurStandard(Charger(RS_NumeroLettreTypeIncorrect), n);
  }
  void CorrigerArticle(void* AArticle) override {
    // AArticle has to be a record of the follow-ups' table, as the cast checks nothing. Zero is
    // the value for no model, so the corrected follow-up passes the next test.
    static_cast<TypeSuiviStage*>(AArticle)->NumeroLettreType = 0;
  }
};

}  // namespace verification_stages

namespace {

using namespace verification_stages;

// Pairs each identifier field of a master with its own kind of authentication; the two fields
// share one corrector declaration and differ by this entry.
constexpr TChampAuthentifiant KChampsMaitreDeStage[] = {{u"NumeroAuthentifiant", GAut_Nebrix},
                                                        {u"NumeroAuthentifiantENT", GAut_ENT}};
const TDeclarationCorrecteurAuthentifiant KCorrecteurMaitreDeStage{
    u"TCorrecteurAuthentifiantDeMaitreDeStage", KChampsMaitreDeStage,
    &AffecterAuthentifiantInitial<IServiceMaitreDeStage>};

// One factory serves both fields: the verifier declaration below names it twice, and AChamp tells
// the corrector which of the two it is built for.
IPtr<ICorrecteurArticle> CorrecteurAuthentifiantDeMaitreDeStage(const UString& AChamp) {
  return Nouveau<TCorrecteurAuthentifiantInitial>(KCorrecteurMaitreDeStage, AChamp);
}

using TCorrecteurs = std::vector<TCorrecteurDeclare>;

// The corrector list is wrapped in parentheses because the preprocessor does not treat braces as
// grouping: without them the commas of the list would split it into several macro arguments. The
// two check classes follow as separate arguments.
TS_VERIFICATEUR(Stage,
                (TCorrecteurs{Suppression(u"NumeroEleve"), Modification(u"NumeroSessionDeStage"),
                              Suppression(u"NumeroOffreDeStage"), Suppression(u"NumeroEntreprise"),
                              Suppression(u"NumeroSujetDeStage"),
                              Modification(u"NumeroSessionStageHistorique")}),
                &FabriquerVerification<TVerificateurElevePresentRessourceSession>,
                &FabriquerVerification<TVerificateurCoherenceStageClasseEtGroupe>);
TS_VERIFICATEUR(DatesStage, (TCorrecteurs{Suppression(u"NumeroStage")}));
TS_VERIFICATEUR(SessionDeStage, (TCorrecteurs{Suppression(u"NumeroTypeDeStage")}));
// Two of the identifier fields have correctors of their own, built by the factory above;
// NumeroAuthentifiantCAS is handled by the ordinary Modification, like the other references of the
// master.
TS_VERIFICATEUR(
    MaitreDeStage,
    (TCorrecteurs{
        CorrecteurPropre(u"NumeroAuthentifiant", &CorrecteurAuthentifiantDeMaitreDeStage),
        CorrecteurPropre(u"NumeroAuthentifiantENT", &CorrecteurAuthentifiantDeMaitreDeStage),
        Modification(u"NumeroAuthentifiantCAS"), Modification(u"NumeroCivilite"),
        Modification(u"NumeroCoordonnees"), Modification(u"NumeroFonctionEntreprise"),
        Suppression(u"NumeroEntreprise")}));
TS_VERIFICATEUR(Entreprise, (TCorrecteurs{Modification(u"NumeroCoordonnees"),
                                          Modification(u"NumeroDomaineProfessionnel"),
                                          Modification(u"NumeroCompagnieAssurance"),
                                          Modification(u"NumeroSiegeSocial")}));
TS_VERIFICATEUR(OffreDeStage,
                (TCorrecteurs{Suppression(u"NumeroEntreprise"), Suppression(u"NumeroTypeDeStage"),
                              Suppression(u"NumeroSujetDeStage")}));
TS_VERIFICATEUR(SiegeSocial, (TCorrecteurs{Suppression(u"NumeroCoordonnees"),
                                           Suppression(u"NumeroCompagnieAssurance")}));
TS_VERIFICATEUR(RelationEntrepriseMetier,
                (TCorrecteurs{Suppression(u"NumeroEntreprise"), Suppression(u"NumeroMetier")}));
TS_VERIFICATEUR(RelationSessionDeStageRessource, (TCorrecteurs{Suppression(u"NumeroSessionDeStage"),
                                                               Suppression(u"NumeroRessource")}));
TS_VERIFICATEUR(RelationStageMaitreDeStage,
                (TCorrecteurs{Suppression(u"NumeroStage"), Suppression(u"NumeroMaitreDeStage")}));
TS_VERIFICATEUR(RelationStageProfesseur,
                (TCorrecteurs{Suppression(u"NumeroStage"), Suppression(u"NumeroProfesseur")}));
// NumeroLettreType is absent from the field correctors and has a check class instead, since it
// accepts a value that names no model yet must be kept.
TS_VERIFICATEUR(SuiviStage,
                (TCorrecteurs{Suppression(u"NumeroStage"), Suppression(u"NumeroObjetDossier"),
                              Modification(u"NumeroLieuDossier"), Modification(u"NumeroSMSType"),
                              Modification(u"NumeroMaitreDeStage"),
                              Modification(u"NumeroIndividu")}),
                &FabriquerVerification<TVerificateurLettreTypeDeSuiviStage>);

}  // namespace

}  // namespace tessaron
