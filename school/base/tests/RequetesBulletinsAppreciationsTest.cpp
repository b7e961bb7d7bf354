// The report-card and appraisal queries of the school base: the layout of a
// pupil's card, the classes and pupils of a layout in a period, a pupil's
// appraisals over a service and its related services, and whether a
// service's tree holds any.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "school/base/FabriqueRequetesSco.h"
#include "school/base/tests/BaseScoEssai.h"
#include "school/base/tests/ReferencesRequisesEssai.h"
#include "school/model/grading/TableSco_PeriodeNotation.h"
#include "school/model/grading/TableSco_RelationPeriodeNotationClasse.h"
#include "school/model/grading/TablesScoBulletins.h"
#include "school/model/life/TableSco_Eleve.h"
#include "school/model/life/TableSco_RelationRessourceEleve.h"
#include "school/model/structure/TableSco_Classe.h"
#include "school/model/structure/TableSco_Matiere.h"
#include "school/model/structure/TableSco_SousMatiere.h"
#include "school/queries/grading/RequetesAppreciation.h"
#include "school/queries/grading/RequetesBulletin.h"

namespace tessaron {
namespace requetes_bulletins_appreciations_test {
namespace {

using V = std::vector<uint32_t>;

constexpr double KDebut = 45901;  // 1 September 2025
constexpr double KFin = 46206;    // 3 July 2026

class RequetesBulletins : public ::testing::Test {
 protected:
  RequetesBulletins() {
    Base->ParametresAnnee()->SetPremiereDate(KDebut);
    Base->ParametresAnnee()->SetDerniereDate(KFin);
  }
  template <class T, class F>
  uint32_t Creer(TXiClientServeur<T>* ATable, F AAffecter) {
    T r;
    ATable->InitialiserArticle(&r);
    AAffecter(r);
    return Refs.Creer(ATable, r);
  }
  uint32_t Classe(const char16_t* ANom) {
    return Creer(Base->XiClasse(), [&](TypeClasse& c) { c.Nom = ANom; });
  }
  uint32_t Eleve(const char16_t* ANom) {
    return Creer(Base->XiEleve(), [&](TypeEleve& e) { e.Nom = ANom; });
  }
  void Dans(uint32_t AEleve, uint32_t AClasse, double ADebut, double AFin) {
    Creer(Base->XiRelationRessourceEleve(), [&](TypeRelationRessourceEleve& r) {
      r.GenreRessource = TypeGenreRessource::Classe;
      r.NumeroRessource = AClasse;
      r.NumeroEleve = AEleve;
      r.DateDebut = ADebut;
      r.DateFin = AFin;
    });
  }
  uint32_t Periode(const char16_t* ALibelle, double ADebut, double AFin) {
    return Creer(Base->XiPeriodeNotation(), [&](TypePeriodeNotation& p) {
      p.Libelle = ALibelle;
      p.DateDebut = ADebut;
      p.DateFin = AFin;
    });
  }
  uint32_t Bulletin(const char16_t* ANom) {
    return Creer(Base->XiBulletin(), [&](TypeBulletin& b) { b.Nom = ANom; });
  }
  void Relation(uint32_t AClasse, uint32_t APeriode, uint32_t ABulletin) {
    Creer(Base->XiRelationPeriodeNotationClasse(), [&](TypeRelationPeriodeNotationClasse& r) {
      r.NumeroClasse = AClasse;
      r.NumeroPeriodeNotation = APeriode;
      r.NumeroBulletin = ABulletin;
    });
  }
  static V Liste(const TypeEnsembleCardinal& AEnsemble) {
    V r;
    for (uint32_t n : AEnsemble) r.push_back(n);
    return r;
  }

  TBaseScoEssai Base;
  TReferencesRequisesEssai Refs;
};

// Two classes on one layout in the first period, the second on another in
// the second; a pupil who moved from the first class to the second in
// November counts once in the first period.
TEST_F(RequetesBulletins, LeBulletinDUnEleveEtLesElevesDUnBulletin) {
  const uint32_t a = Classe(u"3A"), b = Classe(u"3B");
  const uint32_t p1 = Periode(u"Premier", KDebut, 45991), p2 = Periode(u"Second", 45992, KFin);
  const uint32_t LBleu = Bulletin(u"Bleu"), LVert = Bulletin(u"Vert");
  Relation(a, p1, LBleu);
  Relation(b, p1, LBleu);
  Relation(b, p2, LVert);
  const uint32_t x = Eleve(u"X"), y = Eleve(u"Y"), z = Eleve(u"Z");
  Dans(x, a, KDebut, 45960);
  Dans(x, b, 45961, KFin);
  Dans(y, a, KDebut, KFin);
  TRequetesBulletin* q = Base->RequetesBulletin();
  EXPECT_EQ(q->BulletinDeLEleve(y, p1), LBleu);
  EXPECT_EQ(q->BulletinDeLEleve(y, p2), 0u);  // no relation of 3A with the second period
  EXPECT_EQ(q->BulletinDeLEleve(z, p1), 0u);  // no class
  EXPECT_EQ(Liste(q->ClassesDuBulletin(p1, LBleu)), (V{a, b}));
  EXPECT_EQ(Liste(q->ClassesDuBulletin(p2, LBleu)), V{});
  EXPECT_EQ(Liste(q->ElevesDuBulletin(LBleu, p1)), (V{x, y}));
  EXPECT_EQ(Liste(q->ElevesDuBulletin(LVert, p2)), V{x});
  // What the internships ask goes through the same answers.
  EXPECT_EQ(q->ElevesDeBulletin(LBleu, p1), (V{x, y}));
  EXPECT_EQ(q->BulletinDEleve(y, p1), LBleu);
}

// A pupil's appraisals over a service, with its sub-services when asked;
// the tree of a service holds appraisals as soon as its root or a sibling
// under the root has one.
TEST_F(RequetesBulletins, AppreciationsSurUnServiceEtSonArbre) {
  const uint32_t k = Classe(u"3A");
  const uint32_t e = Eleve(u"E");
  TXiService* ts = Base->XiService();
  // Each service of its own subject or sub-subject: the key is unique.
  int LRang = 0;
  const auto Service = [&](uint32_t APere) {
    const UString LNom = u"M" + UString(1, char16_t(u'a' + LRang++));
    const uint32_t LMatiere =
        APere ? Creer(Base->XiSousMatiere(), [&](TypeSousMatiere& m) { m.Libelle = LNom; })
              : Creer(Base->XiMatiere(), [&](TypeMatiere& m) { m.Code = m.Libelle = LNom; });
    const uint32_t n = Creer(ts, [&](TypeService& s) {
      s.NumeroClasse = k;
      s.NumeroMatiere = LMatiere;
      s.GenreService = APere ? GS_SousMatiere : GS_Matiere;
      s.IdentServicePere = APere ? ts->Article(APere).Ident : 0;
    });
    if (!APere) {
      TypeService s = ts->Article(n);
      s.IdentServicePere = s.Ident;
      ts->Modifier(n, s);
    }
    return n;
  };
  const uint32_t LRacine = Service(0);
  const uint32_t LFils = Service(LRacine), LFrere = Service(LRacine);
  const uint32_t LSeul = Service(0);
  const auto Appreciation = [&](uint32_t AService, uint32_t ARang) {
    return Creer(Base->XiAppreciation(), [&](TypeAppreciation& a) {
      a.NumeroEleve = e;
      a.NumeroClasse = k;
      a.NumeroService = AService;
      a.Rang = ARang;
    });
  };
  TRequetesAppreciation* q = Base->RequetesAppreciation();
  EXPECT_FALSE(q->ServiceAAppreciations(LFils));
  const uint32_t a1 = Appreciation(LFrere, 1);
  const uint32_t a2 = Appreciation(LRacine, 1);
  EXPECT_TRUE(q->ServiceAAppreciations(LFils));
  EXPECT_TRUE(q->ServiceAAppreciations(LRacine));
  EXPECT_FALSE(q->ServiceAAppreciations(LSeul));
  EXPECT_FALSE(q->ServiceAAppreciations(LSeul + 99));
  EXPECT_EQ(Liste(q->AppreciationsDeLEleveSurService(e, LRacine, false)), V{a2});
  EXPECT_EQ(Liste(q->AppreciationsDeLEleveSurService(e, LRacine, true)), (V{a1, a2}));
  EXPECT_EQ(Liste(q->AppreciationsDeLEleveSurService(e + 99, LRacine, true)), V{});

  const uint32_t y = Creer(Base->XiAppreciationAnnuelle(), [&](TypeAppreciationAnnuelle& a) {
    a.NumeroEleve = e;
    a.NumeroService = LSeul;
  });
  EXPECT_TRUE(q->ServiceAAppreciations(LSeul));
  EXPECT_EQ(Liste(q->AppreciationsAnnuellesDeLEleveSurService(e, LSeul, true)), V{y});
}

}  // namespace
}  // namespace requetes_bulletins_appreciations_test
}  // namespace tessaron
