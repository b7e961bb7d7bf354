// The internships over the small school with half-boarders: the session's
// periods copied earliest end first with a planned lunch per worked day the
// pupil lunches (never a dinner he does not take), the periods before the
// year kept, an interruption cutting the periods and the absences after it,
// a deletion taking all its absences, the sessions lost one by one, and the
// failures that report themselves and change nothing.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "essais/RefusEssai.h"
#include "school/interfaces/life/ServiceSco_RelationStageMaitreDeStage.h"
#include "school/interfaces/life/ServiceSco_RelationStageProfesseur.h"
#include "school/model/life/TableSco_MaitreDeStage.h"
#include "school/model/life/TableSco_RelationStageMaitreDeStage.h"
#include "school/model/life/TableSco_RelationStagePeriodeNotation.h"
#include "school/model/life/TableSco_RelationStageProfesseur.h"
#include "school/model/people/TableSco_Professeur.h"
#include "school/services/tests/StagesEssai.h"

namespace tessaron {

const TDeclarationService& DeclarationServiceStage();
const TDeclarationService& DeclarationServiceSessionDeStage();

namespace essai_stages {
namespace {

using essai_structure::TAppelantDistant;
using essai_structure::TConnexion;

using essai::Refus;

std::set<TRepas> Union(std::set<TRepas> a, const std::set<TRepas>& b) {
  a.insert(b.begin(), b.end());
  return a;
}

class Stages : public ::testing::Test {
 protected:
  Stages() : S(K.E.Service<IServiceStage>()) { Pupille = K.Eleve(u"Martin"); }
  ~Stages() override { S = nullptr; }

  TBaseXiSco* B() { return K.B(); }
  uint32_t Stage(uint32_t ASession = 0) {
    uint32_t n = 0;
    S->Creer(ASession, Pupille, K.Entreprise, 0, n);
    return n;
  }

  TEcoleStages K;
  IPtr<IServiceStage> S;
  uint32_t Pupille = 0;
};

TEST_F(Stages, LaSessionDonneSesPeriodesEtLesRepas) {
  // Stored May first: the internship takes them earliest end first.
  const uint32_t LSession =
      K.Session(u"Printemps", Intervalles({{Date(5, 11), Date(5, 15)}, {Date(3, 2), Date(3, 6)}}));
  const uint32_t LClasse = K.Classe(u"3A", Pupille);

  const uint32_t n = Stage();
  EXPECT_TRUE(K.Periodes(n).empty());
  EXPECT_TRUE(K.Prevus.empty());
  S->ModifierNumeroSessionDeStage(n, LSession, true);
  EXPECT_EQ(B()->XiStage()->Article(n).NumeroSessionDeStage, LSession);
  EXPECT_EQ(K.Periodes(n), (std::vector<std::pair<double, double>>{{Date(3, 2), Date(3, 6)},
                                                                   {Date(5, 11), Date(5, 15)}}));
  // Four lunches a week, Wednesday and every dinner left out.
  EXPECT_EQ(K.Prevus, Union(TEcoleStages::Dejeuners(Pupille, Date(3, 2), Date(3, 6)),
                            TEcoleStages::Dejeuners(Pupille, Date(5, 11), Date(5, 15))));
  EXPECT_EQ(K.Prevus.size(), 8u);
  EXPECT_NE(B()->XiRelationSessionDeStageRessource()->Chercher(LSession, TypeGenreRessource::Classe,
                                                               LClasse),
            0u);
  // Moved again: the relation is not made twice.
  S->ModifierNumeroSessionDeStage(n, LSession, true);
  EXPECT_EQ(B()->XiRelationSessionDeStageRessource()->ListerParSession(LSession).size(), 1u);
  EXPECT_EQ(K.Prevus.size(), 8u);

  // To no session: no period left in the year, no absence.
  S->ModifierNumeroSessionDeStage(n, 0, true);
  EXPECT_TRUE(K.Periodes(n).empty());
  EXPECT_TRUE(K.Prevus.empty());
}

// A period before the year's first date stays; one in the year is
// replaced with its absences.
TEST_F(Stages, LaDateReferenteGardeLesPeriodesAnterieures) {
  const uint32_t n = Stage();
  S->ModifierDates(
      n,
      Intervalles({{Date(6, 2, 2025), Date(6, 6, 2025)}, {Date(10, 6, 2025), Date(10, 10, 2025)}}),
      TDateTime(0));
  EXPECT_EQ(K.Prevus, TEcoleStages::Dejeuners(Pupille, Date(10, 6, 2025), Date(10, 10, 2025)));
  const uint32_t LSession = K.Session(u"Mars", Intervalles({{Date(3, 2), Date(3, 6)}}));
  S->ModifierNumeroSessionDeStage(n, LSession, false);
  EXPECT_EQ(K.Periodes(n), (std::vector<std::pair<double, double>>{
                               {Date(6, 2, 2025), Date(6, 6, 2025)}, {Date(3, 2), Date(3, 6)}}));
  EXPECT_EQ(K.Prevus, TEcoleStages::Dejeuners(Pupille, Date(3, 2), Date(3, 6)));
  EXPECT_TRUE(B()->XiRelationSessionDeStageRessource()->ListerParSession(LSession).empty());
}

TEST_F(Stages, UneInterruptionCoupeLesPeriodesEtLesRepas) {
  const uint32_t LSession =
      K.Session(u"Mars-avril", Intervalles({{Date(3, 2), Date(3, 20)}, {Date(4, 1), Date(4, 10)}}));
  const uint32_t n = Stage();
  S->ModifierNumeroSessionDeStage(n, LSession, false);
  const TDateTime LInterruption(Date(3, 12) + 0.5);
  S->ModifierDateInterruption(n, LInterruption);
  ASSERT_EQ(K.Periodes(n).size(), 1u);
  EXPECT_EQ(K.Periodes(n)[0].first, Date(3, 2));
  EXPECT_EQ(K.Periodes(n)[0].second, LInterruption.Valeur);
  EXPECT_EQ(B()->XiStage()->Article(n).DateInterruption.Valeur, LInterruption.Valeur);
  // The 12th kept, every later day given back.
  EXPECT_EQ(K.Prevus, TEcoleStages::Dejeuners(Pupille, Date(3, 2), Date(3, 12)));

  // Taken back: the last period ends with the session's last; April is not
  // made again.
  S->ModifierDateInterruption(n, TDateTime(0));
  ASSERT_EQ(K.Periodes(n).size(), 1u);
  EXPECT_EQ(K.Periodes(n)[0].second, Date(4, 10));
  EXPECT_EQ(B()->XiStage()->Article(n).DateInterruption.Valeur, 0);
  EXPECT_EQ(K.Prevus, TEcoleStages::Dejeuners(Pupille, Date(3, 2), Date(4, 10)));
}

// Its masters, teachers and grading periods go through their real
// association services; the other internship's stay.
TEST_F(Stages, LaSuppressionEmporteToutCeQuiEnDepend) {
  const uint32_t LSession = K.Session(u"Mars", Intervalles({{Date(3, 2), Date(3, 6)}}));
  const uint32_t n = Stage(), m = Stage();
  S->ModifierNumeroSessionDeStage(n, LSession, false);
  S->ModifierNumeroSessionDeStage(m, LSession, false);
  uint32_t LSuivi = 0;
  K.E.Service<IServiceSuiviStage>()->Creer(n, K.Objet, TDateTime(Date(3, 3)), GIA_Administratif, 0,
                                           LSuivi);
  TypeMaitreDeStage x;
  B()->XiMaitreDeStage()->ValeursParDefaut(x);
  x.Nom = u"Tuteur";
  const uint32_t LMaitre = K.E.Refs.Creer(B()->XiMaitreDeStage(), x);
  TypeProfesseur p;
  B()->XiProfesseur()->ValeursParDefaut(p);
  p.Nom = u"Referent";
  const uint32_t LProfesseur = K.E.Refs.Creer(B()->XiProfesseur(), p);
  struct Liens {
    uint32_t Maitre = 0, Professeur = 0, Periode = 0;
  };
  const auto Lier = [&](uint32_t AStage) {
    Liens l;
    K.E.Service<IServiceRelationStageMaitreDeStage>()->Creer(AStage, LMaitre, l.Maitre);
    K.E.Service<IServiceRelationStageProfesseur>()->Creer(AStage, LProfesseur, l.Professeur);
    TypeRelationStagePeriodeNotation r;
    r.NumeroStage = AStage;
    l.Periode = K.E.Refs.Creer(B()->XiRelationStagePeriodeNotation(), r);
    return l;
  };
  const Liens LDuStage = Lier(n), LDeLAutre = Lier(m);
  // The other internship holds the same days: deleting the first takes them
  // all, as its own.
  S->Supprimer(n);
  EXPECT_FALSE(B()->XiStage()->ArticleExiste(n));
  EXPECT_TRUE(K.Periodes(n).empty());
  EXPECT_FALSE(B()->XiSuiviStage()->ArticleExiste(LSuivi));
  EXPECT_FALSE(B()->XiRelationStageMaitreDeStage()->ArticleExiste(LDuStage.Maitre));
  EXPECT_FALSE(B()->XiRelationStageProfesseur()->ArticleExiste(LDuStage.Professeur));
  EXPECT_FALSE(B()->XiRelationStagePeriodeNotation()->ArticleExiste(LDuStage.Periode));
  EXPECT_TRUE(B()->XiRelationStageMaitreDeStage()->ArticleExiste(LDeLAutre.Maitre));
  EXPECT_TRUE(B()->XiRelationStageProfesseur()->ArticleExiste(LDeLAutre.Professeur));
  EXPECT_TRUE(B()->XiRelationStagePeriodeNotation()->ArticleExiste(LDeLAutre.Periode));
  EXPECT_TRUE(B()->XiMaitreDeStage()->ArticleExiste(LMaitre));
  EXPECT_TRUE(K.Prevus.empty());
  EXPECT_EQ(K.E.Journal.De("Doc"), (std::vector<std::string>{"Doc Suivi " + std::to_string(LSuivi),
                                                             "Doc Stage " + std::to_string(n)}));
  EXPECT_EQ(K.Periodes(m).size(), 1u);
  EXPECT_EQ(Refus([&] { S->Supprimer(n); }), "Article inexistant");
}

// Losing one session: the internship with the other one stays, periods
// kept; without the other, it goes.
TEST_F(Stages, EnleverUneSessionSupprimeLeStageSansAutre) {
  const uint32_t LSession = K.Session(u"Mars", Intervalles({{Date(3, 2), Date(3, 6)}}));
  const uint32_t LHistorique = K.Historique(u"2024");
  struct Cas {
    const char* Nom;
    bool AvecAutre;
    bool Historique;  // the past session taken away
  };
  const Cas LCas[] = {{"courante, avec historique", true, false},
                      {"courante seule", false, false},
                      {"historique, avec courante", true, true},
                      {"historique seule", false, true}};
  for (const Cas& c : LCas) {
    SCOPED_TRACE(c.Nom);
    const uint32_t n = Stage();
    if (!c.Historique || c.AvecAutre) S->ModifierNumeroSessionDeStage(n, LSession, false);
    if (c.Historique || c.AvecAutre) S->ModifierNumeroSessionStageHistorique(n, LHistorique);
    if (c.Historique)
      S->EnleverSessionDeStageHistorique(n);
    else
      S->EnleverSessionDeStage(n);
    EXPECT_EQ(B()->XiStage()->ArticleExiste(n), c.AvecAutre);
    if (c.AvecAutre) {
      const TypeStage& r = B()->XiStage()->Article(n);
      EXPECT_EQ(r.NumeroSessionDeStage, c.Historique ? LSession : 0u);
      EXPECT_EQ(r.NumeroSessionStageHistorique, c.Historique ? 0u : LHistorique);
      EXPECT_EQ(K.Periodes(n).size(), 1u);
      S->Supprimer(n);
    }
    EXPECT_TRUE(K.Prevus.empty());
  }
}

// The arrays run element by element without an enclosing level: under
// OOT_AnnulerSiErreur the elements before the failure stay moved.
TEST_F(Stages, LesTableauxGardentLesElementsFaits) {
  const uint32_t LSession = K.Session(u"Mars", Intervalles({{Date(3, 2), Date(3, 6)}}));
  const uint32_t a = Stage(), b = Stage();
  const uint32_t t[] = {a, 999, b};
  EXPECT_THROW(S->ModifierNumerosSessionDeStageTableau(t, LSession, false, OOT_AnnulerSiErreur),
               EResultat);
  EXPECT_EQ(B()->XiStage()->Article(a).NumeroSessionDeStage, LSession);
  EXPECT_EQ(K.Periodes(a).size(), 1u);
  EXPECT_EQ(B()->XiStage()->Article(b).NumeroSessionDeStage, 0u);
  const IPtr<IResultat> r =
      S->ModifierNumerosSessionDeStageTableau(t, LSession, false, OOT_ContinuerSiErreur);
  ASSERT_TRUE(r);
  EXPECT_EQ(B()->XiStage()->Article(b).NumeroSessionDeStage, LSession);
  EXPECT_EQ(K.Periodes(b).size(), 1u);
  // Both in the session without a past one: the array takes them away.
  EXPECT_FALSE(
      S->EnleverSessionDeTableauStages(std::vector<uint32_t>{a, b}, OOT_ContinuerSiErreur));
  EXPECT_FALSE(B()->XiStage()->ArticleExiste(a) || B()->XiStage()->ArticleExiste(b));
  EXPECT_TRUE(K.Prevus.empty());
}

// Over the wire: the periods travel as records, the numbers as Idents;
// a consulting user changes nothing, a session's deletion is an
// administrator's.
TEST_F(Stages, AppelsDistantsEtDroits) {
  const uint32_t LSession = K.Session(u"Mars", {});
  const uint32_t n = Stage();
  const uint32_t LIdent = B()->XiStage()->GetIdent(n);
  const auto LDates = Intervalles({{Date(3, 2), Date(3, 6)}});
  {
    TAppelantDistant<IServiceStage> c(K.E, DeclarationServiceStage(), TConnexion::Consultation);
    EXPECT_NE(Refus([&] { c->ModifierDates(LIdent, LDates, TDateTime(0)); }), "(rien)");
    EXPECT_TRUE(K.Periodes(n).empty());
  }
  TAppelantDistant<IServiceStage> c(K.E, DeclarationServiceStage(), TConnexion::Modification);
  c->ModifierDates(LIdent, LDates, TDateTime(0));
  EXPECT_EQ(K.Periodes(n), (std::vector<std::pair<double, double>>{{Date(3, 2), Date(3, 6)}}));
  EXPECT_EQ(K.Prevus, TEcoleStages::Dejeuners(Pupille, Date(3, 2), Date(3, 6)));
  c->ModifierNumeroSessionDeStage(LIdent, B()->XiSessionDeStage()->GetIdent(LSession), false);
  EXPECT_EQ(B()->XiStage()->Article(n).NumeroSessionDeStage, LSession);
  EXPECT_EQ(Refus([&] { c->ModifierNumeroSessionDeStage(LIdent + 500, 0, false); }),
            "Article inexistant");

  const uint32_t LIdentSession = B()->XiSessionDeStage()->GetIdent(LSession);
  {
    TAppelantDistant<IServiceSessionDeStage> m(K.E, DeclarationServiceSessionDeStage(),
                                               TConnexion::Modification);
    EXPECT_NE(Refus([&] { m->Supprimer(LIdentSession); }), "(rien)");
    EXPECT_TRUE(B()->XiSessionDeStage()->ArticleExiste(LSession));
  }
  TAppelantDistant<IServiceSessionDeStage> a(K.E, DeclarationServiceSessionDeStage(),
                                             TConnexion::Administrateur);
  a->Supprimer(LIdentSession);
  EXPECT_FALSE(B()->XiSessionDeStage()->ArticleExiste(LSession));
  EXPECT_FALSE(B()->XiStage()->ArticleExiste(n));
}

// Each refusal reports itself and leaves the internship, its periods and
// the absences as they were.
TEST_F(Stages, LesEchecsSontSignalesEtNeChangentRien) {
  const uint32_t LMars = K.Session(u"Mars", Intervalles({{Date(3, 2), Date(3, 6)}}));
  const uint32_t LMai = K.Session(u"Mai", Intervalles({{Date(5, 11), Date(5, 15)}}));
  const uint32_t n = Stage();
  S->ModifierNumeroSessionDeStage(n, LMars, false);
  TypeStage LOrphelin;
  B()->XiStage()->ValeursParDefaut(LOrphelin);
  uint32_t LSansEleve = 0;
  S->CreerSurModele(LOrphelin, LSansEleve);
  struct Cas {
    const char* Nom;
    std::function<void()> Appel;
    std::string Message;
  };
  const Cas LCas[] = {
      {"un repas refusé pendant le déplacement",
       [&] {
         K.E.Journal.Echecs = {"Repas+ " + std::to_string(Pupille) + " " +
                               std::to_string(static_cast<int32_t>(Date(5, 12))) + " 0"};
         S->ModifierNumeroSessionDeStage(n, LMai, false);
       },
       "refusé par le double"},
      {"une session inconnue", [&] { S->ModifierNumeroSessionDeStage(n, 999, false); },
       "Article inexistant"},
      {"un stage inconnu déplacé", [&] { S->ModifierNumeroSessionDeStage(999, LMai, false); },
       "Article inexistant"},
      {"un stage inconnu interrompu",
       [&] { S->ModifierDateInterruption(999, TDateTime(Date(3, 4))); }, "Article inexistant"},
      {"une période à l'envers",
       [&] {
         S->ModifierDates(n, Intervalles({{Date(5, 11), Date(5, 15)}, {Date(5, 20), Date(5, 18)}}),
                          TDateTime(0));
       },
       "Le début d'une période de stage est après sa fin"},
      {"un élève inexistant",
       [&] {
         S->ModifierDates(LSansEleve, Intervalles({{Date(5, 11), Date(5, 15)}}), TDateTime(0));
       },
       "Article inexistant"},
      {"une entreprise à 0", [&] { S->ModifierEntreprise(n, 0); }, "Article inexistant"},
      {"un sujet à 0", [&] { S->ModifierSujetDeStage(n, 0); }, "Article inexistant"},
      {"un élève inconnu à la création",
       [&] {
         uint32_t c = 0;
         S->Creer(LMars, 999, K.Entreprise, 0, c);
       },
       "Article inexistant"},
  };
  for (const Cas& c : LCas) {
    SCOPED_TRACE(c.Nom);
    const TypeStage LAvant = B()->XiStage()->Article(n);
    const auto LPeriodes = K.Periodes(n);
    const std::set<TRepas> LPrevus = K.Prevus;
    const int32_t LStages = B()->XiStage()->NbArticles();
    EXPECT_EQ(Refus(c.Appel), c.Message);
    K.E.Journal.Echecs.clear();
    const TypeStage& r = B()->XiStage()->Article(n);
    EXPECT_EQ(r.NumeroSessionDeStage, LAvant.NumeroSessionDeStage);
    EXPECT_EQ(r.NumeroEntreprise, LAvant.NumeroEntreprise);
    EXPECT_EQ(K.Periodes(n), LPeriodes);
    EXPECT_TRUE(K.Periodes(LSansEleve).empty());
    EXPECT_EQ(B()->XiStage()->NbArticles(), LStages);
    // The double keeps no level: only the calls that did not reach it.
    if (std::string(c.Nom).starts_with("un repas")) continue;
    EXPECT_EQ(K.Prevus, LPrevus);
  }
  // The offer may be cleared.
  TypeOffreDeStage o;
  B()->XiOffreDeStage()->ValeursParDefaut(o);
  const uint32_t LOffre = K.E.Refs.Creer(B()->XiOffreDeStage(), o);
  S->ModifierOffreDeStage(n, LOffre);
  S->ModifierOffreDeStage(n, 0);
  EXPECT_EQ(B()->XiStage()->Article(n).NumeroOffreDeStage, 0u);
}

}  // namespace
}  // namespace essai_stages
}  // namespace tessaron
