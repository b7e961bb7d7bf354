// What evaluations assess: an entry of an evaluation acquired by default
// gives its class's pupils the acquired level once, never for an archived
// evaluation nor one not acquired by default; CreerAvecElementPilier makes
// nothing; deleting entries deletes their results and the evaluations left
// without entries, keeping one that still has another.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "essais/RefusEssai.h"
#include "school/base/tests/BaseScoEssai.h"
#include "school/base/tests/ReferencesRequisesEssai.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/grading/ServiceSco_RelationEvaluationSousItem.h"
#include "school/model/grading/TablesScoDevoirsNotes.h"
#include "school/model/grading/TablesScoHistoriques.h"
#include "school/model/people/TableSco_Personnel.h"
#include "school/relations/tests/DoublesCompetencesEssai.h"
#include "school/relations/tests/SocleEssai.h"

namespace tessaron {
namespace entrees_evaluation_test {
namespace {

using essai::Refus;

// A class of three pupils, a framework's sub-item and item, the acquired
// level, and a staff member's evaluations of the class.
class EntreesEvaluation : public ::testing::Test {
 protected:
  // The services are in place before the data, and the doubles come after the declared services
  // because they fill only the gaps. The entry service is looked up last.
  EntreesEvaluation() {
    TSetupBaseXi::SetListeProxies(&*Base, &Proxies);
    CreerServicesDeclares(&Proxies, nullptr, &*Base);
    essai_competences::InscrireDoubles(&Proxies, &*Base);
    S = essai_socle::Socle(&*Base, Refs);
    Classe = essai_socle::Classe(&*Base, Refs, u"5A");
    for (int k = 0; k < 3; ++k) {
      Eleves.push_back(essai_socle::Eleve(&*Base, Refs, u"Évalué " + U(std::to_string(k))));
      essai_socle::Inscrire(&*Base, Refs, Classe, Eleves.back());
    }
    // Adds an acquired level only if the base has none; the number is read back from the table
    // afterwards, so both paths end with the same lookup.
    if (!Base->XiNiveauDAcquisition()->GetNumeroNiveauAcquis()) {
      TypeNiveauDAcquisition v;
      Base->XiNiveauDAcquisition()->ValeursParDefaut(v);
      v.OrigineCreation = OCNDA_Acquis;
      v.Libelle = v.Abreviation = u"A";
      v.Ordre = 77;
      Refs.Creer(Base->XiNiveauDAcquisition(), v);
    }
    Acquis = Base->XiNiveauDAcquisition()->GetNumeroNiveauAcquis();
    E = Proxies.GetService<IServiceRelationEvaluationSousItem>();
  }
  ~EntreesEvaluation() override {
    // Releases the service before the list that supplied it is detached and emptied.
    E = nullptr;
    TSetupBaseXi::SetListeProxies(&*Base, nullptr);
    Proxies.Vider();
  }
  // Creates an evaluation of the fixture's class with a new staff member as its author. The static
  // counter goes on across tests, so names and labels never repeat within a run.
  uint32_t Evaluation(bool AAcquiseParDefaut) {
    static int LRang = 0;
    TypePersonnel p;
    Base->XiPersonnel()->ValeursParDefaut(p);
    // The increment happens here, and the label below reuses the same number.
    p.Nom = u"Évaluateur " + U(std::to_string(++LRang));
    TypeEvaluation e;
    Base->XiEvaluation()->ValeursParDefaut(e);
    e.Libelle = u"Évaluation " + U(std::to_string(LRang));
    e.GenreIndividu = GIA_Personnel;
    e.NumeroIndividu = Refs.Creer(Base->XiPersonnel(), p);
    e.NumeroService = 0;
    // The evaluation reaches its pupils through the class itself, as it has no service.
    e.GenreRessource = TypeGenreRessource::Classe;
    e.NumeroRessource = Classe;
    e.DateValidation = Base->ParametresAnnee()->GetPremiereDate() + 20;
    e.AcquiseParDefaut = AAcquiseParDefaut;
    Refs.Completer(Base->XiEvaluation(), &e);
    return Refs.Creer(Base->XiEvaluation(), e);
  }
  // Names no class and no default level: the case using it expects no result at all.
  uint32_t Archivee() {
    TypeEvaluationHistorique e;
    Base->XiEvaluationHistorique()->ValeursParDefaut(e);
    e.Libelle = u"Archivée";
    Refs.Completer(Base->XiEvaluationHistorique(), &e);
    return Refs.Creer(Base->XiEvaluationHistorique(), e);
  }
  int32_t NbResultats() const { return Base->XiRelationEvaluationEleve()->NbArticles(); }

  TBaseScoEssai Base;
  TReferencesRequisesEssai Refs;
  TListeProxiesServicesInvocables Proxies;
  essai_socle::TSocle S;
  uint32_t Classe = 0, Acquis = 0;
  std::vector<uint32_t> Eleves;
  IPtr<IServiceRelationEvaluationSousItem> E;
};

TEST_F(EntreesEvaluation, ResultatsParDefautSelonLEvaluation) {
  struct TCas {
    const char* Nom;
    bool Archivee, AcquiseParDefaut;
    // Results expected for one entry; each case creates two entries, hence the doubling in the
    // checks.
    int32_t Resultats;
  };
  for (const TCas& c :
       {TCas{"archivée", true, true, 0}, TCas{"sans acquis par défaut", false, false, 0},
        TCas{"acquise par défaut", false, true, 3}}) {
    SCOPED_TRACE(c.Nom);
    // The cases share one base, so results left by an earlier case would distort the count.
    Base->XiRelationEvaluationEleve()->Vider();
    const uint32_t LEvaluation = c.Archivee ? Archivee() : Evaluation(c.AcquiseParDefaut);
    const TypeGenreEvaluation g = c.Archivee ? tGE_EvaluationHistorique : tGE_Evaluation;
    uint32_t n = 0, m = 0;
    // Two entries on the same evaluation, one by sub-item and one by item. Acquired by default,
    // each gives the 3 pupils a result, 6 in all.
    E->CreerAvecSousItem(g, LEvaluation, S.SousItem, n);
    E->CreerAvecCompetence(g, LEvaluation, S.Competence, m);
    ASSERT_NE(n, 0u);
    ASSERT_NE(m, 0u);
    EXPECT_EQ(NbResultats(), 2 * c.Resultats);
    // Again, on one entry and on all: nothing more.
    E->PostTraitementSurAcquisParDefaut(g, LEvaluation, n);
    E->PostTraitementSurAcquisParDefaut(g, LEvaluation, 0);
    EXPECT_EQ(NbResultats(), 2 * c.Resultats);
    // Looks at the first entry's results; in the cases expecting none the loop does not run.
    for (uint32_t r : Base->XiRelationEvaluationEleve()->ListerRelationsDeLaRelationEvaluation(n)) {
      const TypeRelationEvaluationEleve x = Base->XiRelationEvaluationEleve()->Article(r);
      EXPECT_EQ(x.NumeroNiveauDAcquisition, Acquis);
      EXPECT_TRUE(x.Observation.empty());
    }
  }
}

TEST_F(EntreesEvaluation, CreerAvecElementPilierNeFaitRien) {
  const uint32_t LEvaluation = Evaluation(true);
  // Starts at a value other than 0, so the check below proves that the call itself resets the
  // number.
  uint32_t n = 5;
  E->CreerAvecElementPilier(tGE_Evaluation, LEvaluation, S.Element, n);
  EXPECT_EQ(n, 0u);
  EXPECT_EQ(Base->XiRelationEvaluationSousItem()->NbArticles(), 0);
  EXPECT_EQ(NbResultats(), 0);
}

TEST_F(EntreesEvaluation, SupprimerEtNettoyerLesEvaluations) {
  // Two evaluations acquired by default: the first will have two entries, the second one.
  const uint32_t LGardee = Evaluation(true), LVidee = Evaluation(true);
  uint32_t a = 0, b = 0, c = 0;
  E->CreerAvecSousItem(tGE_Evaluation, LGardee, S.SousItem, a);
  E->CreerAvecCompetence(tGE_Evaluation, LGardee, S.Competence, b);
  E->CreerAvecSousItem(tGE_Evaluation, LVidee, S.SousItem, c);
  // Three entries times three pupils.
  ASSERT_EQ(NbResultats(), 9);
  // An empty array does nothing.
  EXPECT_FALSE(E->SupprimerRelationsEtNettoyerEvaluations(std::vector<uint32_t>{}));
  // Takes one of the first evaluation's two entries and the only entry of the second, so just the
  // second is left without any and is deleted.
  E->SupprimerRelationsEtNettoyerEvaluations(std::vector<uint32_t>{a, c});
  EXPECT_FALSE(Base->XiRelationEvaluationSousItem()->ArticleExiste(a));
  EXPECT_FALSE(Base->XiRelationEvaluationSousItem()->ArticleExiste(c));
  EXPECT_TRUE(Base->XiEvaluation()->ArticleExiste(LGardee));
  EXPECT_FALSE(Base->XiEvaluation()->ArticleExiste(LVidee));
  // The deleted entries' results went with them.
  EXPECT_EQ(NbResultats(), 3);
  // Deletes the remaining entry through the single-entry method; its 3 results, the last of the 9,
  // go with it.
  E->Supprimer(b);
  EXPECT_EQ(NbResultats(), 0);
  // An unknown entry: the frame's refusal, nothing deleted.
  EXPECT_EQ(Refus([&] { E->Supprimer(999); }), "Article inexistant");
}

}  // namespace
}  // namespace entrees_evaluation_test
}  // namespace tessaron
