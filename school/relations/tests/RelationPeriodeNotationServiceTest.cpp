// The grading periods of grading services: the propagation of a period's
// activity to the service's other periods and sub-services, the deletion
// of a row with its pupils' bonuses, the references the pupils' and levels'
// rows require.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "database/BaseXi.h"
#include "school/base/tests/BaseScoEssai.h"
#include "school/base/tests/ReferencesRequisesEssai.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/grading/ServiceSco_RelationEleveService.h"
#include "school/interfaces/grading/ServiceSco_RelationPeriodeNotationEleve.h"
#include "school/interfaces/grading/ServiceSco_RelationPeriodeNotationService.h"
#include "school/model/grading/TableSco_PeriodeNotation.h"
#include "school/model/grading/TableSco_RelationPeriodeNotationClasse.h"
#include "school/model/grading/TableSco_Service.h"
#include "school/model/grading/TablesScoBulletins.h"
#include "school/model/grading/TablesScoDevoirsNotes.h"
#include "school/model/life/TableSco_Eleve.h"
#include "school/model/structure/TableSco_Classe.h"
#include "school/model/structure/TableSco_Matiere.h"

namespace tessaron {
namespace essai_relation_periode_notation_service {
namespace {

// The six predefined periods; a trimester-graded class A, its subject
// service with a sub-service, each with a row per period, all inactive.
class PeriodesDeService : public ::testing::Test {
 protected:
  PeriodesDeService() {
    CreerServicesDeclares(&Proxies, nullptr, &*Base);
    TSetupBaseXi::SetListeProxies(&*Base, &Proxies);
    S = Proxies.GetService<IServiceRelationPeriodeNotationService>();
    const struct {
      TypeOrigineCreationPeriodeNotation Origine;
      const char16_t* Libelle;
      TypeGenreNotation Genre;
    } KPeriodes[] = {{OCPN_Pre_Trimestre1, u"T1", TypeGenreNotation::Trimestrielle},
                     {OCPN_Pre_Trimestre2, u"T2", TypeGenreNotation::Trimestrielle},
                     {OCPN_Pre_Trimestre3, u"T3", TypeGenreNotation::Trimestrielle},
                     {OCPN_Pre_Semestre1, u"S1", TypeGenreNotation::Semestrielle},
                     {OCPN_Pre_Semestre2, u"S2", TypeGenreNotation::Semestrielle},
                     {OCPN_Pre_Annuelle, u"AC", TypeGenreNotation::Annuelle}};
    int32_t k = 0;
    for (const auto& d : KPeriodes) {
      TypePeriodeNotation p;
      Base->XiPeriodeNotation()->ValeursParDefaut(p);
      p.OrigineCreation = d.Origine;
      p.Libelle = d.Libelle;
      p.InfosPeriodeNotation.GenreNotation = d.Genre;
      P[k] = Refs.Creer(Base->XiPeriodeNotation(), p);
      Base->XiPeriodeNotation()->SetNumeroStd(k, P[k]);
      ++k;
    }
    TypeClasse c;
    Base->XiClasse()->ValeursParDefaut(c);
    c.Nom = u"A";
    c.GenreNotation = TypeGenreNotation::Trimestrielle;
    A = Refs.Creer(Base->XiClasse(), c);
    Matiere = Service(GS_Matiere, 0);
    SousMatiere = Service(GS_SousMatiere, Matiere);
    for (uint32_t s : {Matiere, SousMatiere})
      for (uint32_t p : P) {
        uint32_t n = 0;
        S->Creer(p, s, n);
        S->ModifierPeriodeActive(n, false);
      }
  }
  ~PeriodesDeService() override {
    S = nullptr;
    TSetupBaseXi::SetListeProxies(&*Base, nullptr);
    Proxies.Vider();
  }
  uint32_t Service(TypeGenreService AGenre, uint32_t APere) {
    TypeMatiere m;
    Base->XiMatiere()->ValeursParDefaut(m);
    m.Libelle = u"M" + U(std::to_string(++FMatieres));
    TypeService s;
    Base->XiService()->ValeursParDefaut(s);
    s.GenreService = AGenre;
    s.NumeroClasse = A;
    s.NumeroMatiere = Refs.Creer(Base->XiMatiere(), m);
    if (APere) s.IdentServicePere = Base->XiService()->GetIdent(APere);
    const uint32_t n = Refs.Creer(Base->XiService(), s);
    if (!APere) {
      s = Base->XiService()->Article(n);
      s.IdentServicePere = s.Ident;
      Base->XiService()->Modifier(n, s);
    }
    return n;
  }
  uint32_t Rangee(uint32_t AService, int APeriode) {
    for (uint32_t r : ArticlesDontChampVaut(Base->XiRelationPeriodeNotationService(),
                                            u"NumeroService", AService))
      if (Base->XiRelationPeriodeNotationService()->Article(r).NumeroPeriodeNotation == P[APeriode])
        return r;
    return 0;
  }
  // The activity of the service's rows, T1 T2 T3 S1 S2 AC: "100111".
  std::string Activites(uint32_t AService) {
    std::string r;
    for (int k = 0; k < 6; ++k)
      r += Base->XiRelationPeriodeNotationService()->Article(Rangee(AService, k)).PeriodeActive
               ? '1'
               : '0';
    return r;
  }
  void Cloturer(int APeriode) {
    TypeRelationPeriodeNotationClasse r;
    r.NumeroClasse = A;
    r.NumeroPeriodeNotation = P[APeriode];
    r.NoteCloturee = true;
    Refs.Creer(Base->XiRelationPeriodeNotationClasse(), r);
  }

  TBaseScoEssai Base;
  TListeProxiesServicesInvocables Proxies;
  TReferencesRequisesEssai Refs;
  IPtr<IServiceRelationPeriodeNotationService> S;
  uint32_t P[6] = {};
  uint32_t A = 0, Matiere = 0, SousMatiere = 0;

 private:
  int FMatieres = 0;
};

// For a trimester-graded class, a trimester switched on switches on the
// year and the semesters, and the same trimester of the sub-service; the
// last active trimester switched off switches them off.
TEST_F(PeriodesDeService, UnTrimestreEntraineLAnneeEtLesSemestres) {
  S->ModifierActivitePeriodeEtServicesConnexes(Rangee(Matiere, 0), true);
  EXPECT_EQ(Activites(Matiere), "100111");
  EXPECT_EQ(Activites(SousMatiere), "100111");
  S->ModifierActivitePeriodeEtServicesConnexes(Rangee(Matiere, 1), true);
  S->ModifierActivitePeriodeEtServicesConnexes(Rangee(Matiere, 0), false);
  EXPECT_EQ(Activites(Matiere), "010111");
  S->InverserActivitePeriode(Rangee(Matiere, 1));
  EXPECT_EQ(Activites(Matiere), "000000");
  // Inverted twice: the row comes back, the others stay switched.
  S->InverserActivitePeriode(Rangee(Matiere, 2));
  S->InverserActivitePeriode(Rangee(Matiere, 2));
  EXPECT_EQ(Activites(Matiere), "000000");
}

TEST_F(PeriodesDeService, UnePeriodeClotureeNeBasculeJamais) {
  Cloturer(3);
  S->ModifierActivitePeriodeEtServicesConnexes(Rangee(Matiere, 0), true);
  EXPECT_EQ(Activites(Matiere), "100011");
  // The row alone: nothing propagates.
  S->ModifierPeriodeActive(Rangee(Matiere, 2), true);
  EXPECT_EQ(Activites(Matiere), "101011");
  const std::vector<uint32_t> v{Rangee(SousMatiere, 1)};
  EXPECT_FALSE(S->ModifierActiviteServiceConnexesPourTableau(v, true, OOT_ContinuerSiErreur));
  EXPECT_EQ(Activites(SousMatiere), "110011");
}

// A row's deletion takes its pupils' bonuses; the pupils' period rows
// require their mention.
TEST_F(PeriodesDeService, LesBonusPartentAvecLaRangee) {
  TypeEleve e;
  Base->XiEleve()->ValeursParDefaut(e);
  e.Nom = u"Paul";
  const uint32_t LEleve = Refs.Creer(Base->XiEleve(), e);
  IPtr<IServiceRelationEleveService> b = Proxies.GetService<IServiceRelationEleveService>();
  uint32_t LBonus = 0, LAutre = 0;
  b->Creer(LEleve, Rangee(Matiere, 0), 2, LBonus);
  b->Creer(LEleve, Rangee(Matiere, 1), 2, LAutre);
  S->Supprimer(Rangee(Matiere, 0));
  EXPECT_FALSE(Base->XiRelationEleveService()->ArticleExiste(LBonus));
  EXPECT_TRUE(Base->XiRelationEleveService()->ArticleExiste(LAutre));

  IPtr<IServiceRelationPeriodeNotationEleve> m =
      Proxies.GetService<IServiceRelationPeriodeNotationEleve>();
  uint32_t n = 0;
  EXPECT_THROW(m->Creer(LEleve, P[0], 0, n), Exception);
  TypeMention LMention;
  Base->XiMention()->ValeursParDefaut(LMention);
  LMention.Libelle = u"Félicitations";
  const uint32_t LFelicitations = Refs.Creer(Base->XiMention(), LMention);
  m->Creer(LEleve, P[0], LFelicitations, n);
  EXPECT_THROW(m->ModifierMention(n, 0), Exception);
  EXPECT_EQ(Base->XiRelationPeriodeNotationEleve()->Article(n).NumeroMention, LFelicitations);
}

}  // namespace
}  // namespace essai_relation_periode_notation_service
}  // namespace tessaron
