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
#include "school/model/life/TableSco_RelationRessourceEleve.h"
#include "school/model/settings/ParametresAnnee.h"
#include "school/model/structure/TableSco_Classe.h"
#include "school/model/structure/TableSco_Groupe.h"
#include "school/model/structure/TableSco_Matiere.h"
#include "school/model/structure/TableSco_RelationGroupeComposante.h"
#include "school/model/structure/TableSco_SousMatiere.h"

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

// Groups and attachments: a group G of class A, its whole-group service
// with a row per period and its part for A.
class PeriodesDeGroupe : public PeriodesDeService {
 protected:
  static constexpr double KDebut = 45901, KFin = 46206;

  PeriodesDeGroupe() {
    Base->ParametresAnnee()->SetPremiereDate(KDebut);
    Base->ParametresAnnee()->SetDerniereDate(KFin);
  }
  uint32_t Classe(const char16_t* ANom, TypeGenreNotation AGenre) {
    TypeClasse c;
    Base->XiClasse()->ValeursParDefaut(c);
    c.Nom = ANom;
    c.GenreNotation = AGenre;
    return Refs.Creer(Base->XiClasse(), c);
  }
  uint32_t Groupe(const char16_t* ANom, TypeGenreNotation AGenre, std::vector<uint32_t> AClasses) {
    TypeGroupe g;
    Base->XiGroupe()->ValeursParDefaut(g);
    g.NomKIV = g.NomMALVERO = ANom;
    g.GenreNotation = AGenre;
    const uint32_t n = Refs.Creer(Base->XiGroupe(), g);
    for (uint32_t c : AClasses) {
      TypeRelationGroupeComposante r;
      Base->XiRelationGroupeComposante()->ValeursParDefaut(r);
      r.NumeroGroupe = n;
      r.NumeroComposante = c;
      r.GenreComposante = TypeGenreRessource::Classe;
      Refs.Creer(Base->XiRelationGroupeComposante(), r);
    }
    return n;
  }
  // A pupil in the class all year.
  void EleveDans(uint32_t AClasse) {
    TypeEleve e;
    Base->XiEleve()->ValeursParDefaut(e);
    e.Nom = u"E" + U(std::to_string(++FEleves));
    const uint32_t n = Refs.Creer(Base->XiEleve(), e);
    TypeRelationRessourceEleve r;
    Base->XiRelationRessourceEleve()->ValeursParDefaut(r);
    r.GenreRessource = TypeGenreRessource::Classe;
    r.NumeroRessource = AClasse;
    r.NumeroEleve = n;
    r.DateDebut = KDebut;
    r.DateFin = KFin;
    Refs.Creer(Base->XiRelationRessourceEleve(), r);
  }
  // A service of the group (and of the class for a part), under APere;
  // its own root without one.
  uint32_t ServiceDe(uint32_t AGroupe, uint32_t AClasse, TypeGenreService AGenre, uint32_t APere,
                     uint32_t AMatiere = 0) {
    TypeService s;
    Base->XiService()->ValeursParDefaut(s);
    s.GenreService = AGenre;
    s.NumeroClasse = AClasse;
    s.NumeroGroupe = AGroupe;
    if (AMatiere) {
      s.NumeroMatiere = AMatiere;
    } else if (AGenre == GS_Matiere) {
      TypeMatiere m;
      Base->XiMatiere()->ValeursParDefaut(m);
      m.Libelle = u"G" + U(std::to_string(++FMatieres));
      s.NumeroMatiere = Refs.Creer(Base->XiMatiere(), m);
    } else {
      TypeSousMatiere m;
      Base->XiSousMatiere()->ValeursParDefaut(m);
      m.Libelle = u"SG" + U(std::to_string(++FMatieres));
      m.NumeroMatiereMere = Base->XiService()->Article(APere).NumeroMatiere;
      s.NumeroMatiere = Refs.Creer(Base->XiSousMatiere(), m);
    }
    if (APere) s.IdentServicePere = Base->XiService()->GetIdent(APere);
    const uint32_t n = Refs.Creer(Base->XiService(), s);
    if (!APere) {
      s = Base->XiService()->Article(n);
      s.IdentServicePere = s.Ident;
      Base->XiService()->Modifier(n, s);
    }
    return n;
  }
  // A row per period, inactive, or as "100111" says.
  void Rangees(uint32_t AService, const std::string& AActivites = "000000") {
    for (int k = 0; k < 6; ++k) {
      uint32_t n = 0;
      S->Creer(P[k], AService, n);
      S->ModifierPeriodeActive(n, AActivites[k] == '1');
    }
  }
  void Rattacher(uint32_t AService, uint32_t ACible) {
    TypeService s = Base->XiService()->Article(AService);
    s.IdentServiceRattachement = Base->XiService()->GetIdent(ACible);
    Base->XiService()->Modifier(AService, s);
  }
  bool EstRattache(uint32_t AService) {
    return Base->XiService()->Article(AService).IdentServiceRattachement != 0;
  }
  void Basculer(uint32_t AService, int APeriode, bool AActif) {
    S->ModifierActivitePeriodeEtServicesConnexes(Rangee(AService, APeriode), AActif);
  }

 private:
  int FEleves = 0, FMatieres = 0;
};

// A group of classes of several rhythms: a trimester switched on switches
// on the year, and the semesters unless one is active while a class of its
// pupils is semester-graded; switched off, the semesters follow the last
// trimester, the year stays; the year switches all the others.
TEST_F(PeriodesDeGroupe, UnGroupeDeRythmesMelanges) {
  const uint32_t b = Classe(u"B", TypeGenreNotation::Semestrielle);
  struct Cas {
    bool AvecClasseSemestrielle;
    std::string Apres;
  };
  const Cas LCas[] = {{true, "110101"}, {false, "110111"}};
  for (const Cas& c : LCas) {
    const uint32_t g =
        Groupe(c.AvecClasseSemestrielle ? u"GM" : u"GT", TypeGenreNotation::Multiple, {A, b});
    EleveDans(A);
    if (c.AvecClasseSemestrielle) {
      // Its pupils only: the rhythms are those of the pupils' classes.
      const uint32_t LAutre = Classe(u"B2", TypeGenreNotation::Semestrielle);
      TypeRelationGroupeComposante r;
      Base->XiRelationGroupeComposante()->ValeursParDefaut(r);
      r.NumeroGroupe = g;
      r.NumeroComposante = LAutre;
      r.GenreComposante = TypeGenreRessource::Classe;
      Refs.Creer(Base->XiRelationGroupeComposante(), r);
      EleveDans(LAutre);
    }
    const uint32_t s = ServiceDe(g, 0, GS_Matiere, 0);
    Rangees(s);
    Basculer(s, 0, true);
    EXPECT_EQ(Activites(s), "100111") << c.AvecClasseSemestrielle;
    S->ModifierPeriodeActive(Rangee(s, 4), false);
    Basculer(s, 1, true);
    EXPECT_EQ(Activites(s), c.Apres) << c.AvecClasseSemestrielle;
    Basculer(s, 0, false);
    EXPECT_EQ(Activites(s), c.Apres == "110101" ? "010101" : "010111");
    Basculer(s, 1, false);
    EXPECT_EQ(Activites(s), "000001");
    // The year: every trimester and semester follows.
    Basculer(s, 5, true);
    EXPECT_EQ(Activites(s), "111111");
    Basculer(s, 5, false);
    EXPECT_EQ(Activites(s), "000000");
  }
}

// A class part's row reaches the sub-services of its whole-group service
// through their parts for its class.
TEST_F(PeriodesDeGroupe, LesSousServicesDUnePartieDeGroupe) {
  const uint32_t g = Groupe(u"G", TypeGenreNotation::Trimestrielle, {A});
  const uint32_t LDeG = ServiceDe(g, 0, GS_Matiere, 0);
  const uint32_t LSousDeG = ServiceDe(g, 0, GS_SousMatiere, LDeG);
  const uint32_t LPart =
      ServiceDe(g, A, GS_Matiere, LDeG, Base->XiService()->Article(LDeG).NumeroMatiere);
  ServiceDe(g, A, GS_SousMatiere, LSousDeG, Base->XiService()->Article(LSousDeG).NumeroMatiere);
  Rangees(LSousDeG);
  uint32_t n = 0;
  S->Creer(P[0], LPart, n);
  S->ModifierActivitePeriodeEtServicesConnexes(n, true);
  EXPECT_EQ(Activites(LSousDeG), "100111");
}

// Switching off a period of a class service switches off, in the parent of
// a service attached to it, the same period; an attachment that no longer
// holds in any period of the class's rhythm is undone.
TEST_F(PeriodesDeGroupe, LesRattachementsSuiventLesPeriodes) {
  const uint32_t g = Groupe(u"G", TypeGenreNotation::Trimestrielle, {A});
  const uint32_t LDeG = ServiceDe(g, 0, GS_Matiere, 0);
  const uint32_t LPart =
      ServiceDe(g, A, GS_Matiere, LDeG, Base->XiService()->Article(LDeG).NumeroMatiere);
  Rangees(LDeG, "110111");
  Basculer(Matiere, 0, true);
  Basculer(Matiere, 1, true);
  EXPECT_EQ(Activites(Matiere), "110111");
  Rattacher(LPart, Matiere);
  // T2 still holds both.
  Basculer(Matiere, 0, false);
  EXPECT_EQ(Activites(Matiere), "010111");
  EXPECT_EQ(Activites(LDeG), "010111");
  EXPECT_TRUE(EstRattache(LPart));
  Basculer(Matiere, 1, false);
  EXPECT_EQ(Activites(Matiere), "000000");
  EXPECT_EQ(Activites(LDeG), "000000");
  EXPECT_FALSE(EstRattache(LPart));
}

// The group's own period switched off: its parts' attachments are checked.
TEST_F(PeriodesDeGroupe, UnGroupeDesactiveDetacheSesParties) {
  const uint32_t g = Groupe(u"G", TypeGenreNotation::Trimestrielle, {A});
  const uint32_t LDeG = ServiceDe(g, 0, GS_Matiere, 0);
  const uint32_t LPart =
      ServiceDe(g, A, GS_Matiere, LDeG, Base->XiService()->Article(LDeG).NumeroMatiere);
  Rangees(LDeG, "100111");
  Basculer(Matiere, 2, true);
  Rattacher(LPart, Matiere);
  Basculer(LDeG, 0, false);
  EXPECT_EQ(Activites(LDeG), "000000");
  EXPECT_FALSE(EstRattache(LPart));
  // Attached to a class service active where the group is: kept.
  Rattacher(LPart, Matiere);
  Basculer(LDeG, 2, true);
  Basculer(LDeG, 0, true);
  Basculer(LDeG, 0, false);
  EXPECT_EQ(Activites(LDeG), "001111");
  EXPECT_TRUE(EstRattache(LPart));
}

// The parent of an attached service must have a row for the period:
// without one the switch fails as "Article inexistant" and nothing stays.
TEST_F(PeriodesDeGroupe, UnParentSansRangeeFaitEchouer) {
  const uint32_t g = Groupe(u"G", TypeGenreNotation::Trimestrielle, {A});
  const uint32_t LDeG = ServiceDe(g, 0, GS_Matiere, 0);
  const uint32_t LPart =
      ServiceDe(g, A, GS_Matiere, LDeG, Base->XiService()->Article(LDeG).NumeroMatiere);
  Basculer(Matiere, 0, true);
  Rattacher(LPart, Matiere);
  std::string LMessage;
  try {
    Basculer(Matiere, 0, false);
  } catch (const Exception& e) {
    LMessage = VersUtf8(e.Message());
  }
  EXPECT_NE(LMessage.find("inexistant"), std::string::npos) << LMessage;
  EXPECT_EQ(Activites(Matiere), "100111");
  EXPECT_TRUE(EstRattache(LPart));
}

}  // namespace
}  // namespace essai_relation_periode_notation_service
}  // namespace tessaron
