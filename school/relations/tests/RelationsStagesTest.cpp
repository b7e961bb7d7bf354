// The internship links beyond the frame: the hierarchical order of a new
// supervisor or referent teacher (the internship's rows plus 1, never
// renumbered); a session's resources: a class, group or class part in use
// by a pupil's internship kept, the group setter's order of checks, the
// array creation that reports nothing but journals its failures.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "database/tests/BaseTransEssai.h"
#include "essais/RefusEssai.h"
#include "school/base/tests/BaseScoEssai.h"
#include "school/base/tests/ReferencesRequisesEssai.h"
#include "school/frame/ServiceDeclare.h"
#include "school/frame/tests/JournalExceptionsEssai.h"
#include "school/interfaces/grading/ServiceSco_Bulletin.h"
#include "school/interfaces/life/ServiceSco_RelationSessionDeStageRessource.h"
#include "school/interfaces/life/ServiceSco_RelationStageMaitreDeStage.h"
#include "school/interfaces/life/ServiceSco_RelationStagePeriodeNotation.h"
#include "school/interfaces/life/ServiceSco_RelationStageProfesseur.h"
#include "school/model/grading/TableSco_PeriodeNotation.h"
#include "school/model/grading/TableSco_RelationPeriodeNotationClasse.h"
#include "school/model/grading/TablesScoBulletins.h"
#include "school/model/life/TableSco_DatesStage.h"
#include "school/model/life/TableSco_Eleve.h"
#include "school/model/life/TableSco_MaitreDeStage.h"
#include "school/model/life/TableSco_RelationRessourceEleve.h"
#include "school/model/life/TableSco_RelationSessionDeStageRessource.h"
#include "school/model/life/TableSco_RelationStageMaitreDeStage.h"
#include "school/model/life/TableSco_RelationStagePeriodeNotation.h"
#include "school/model/life/TableSco_RelationStageProfesseur.h"
#include "school/model/life/TableSco_SessionDeStage.h"
#include "school/model/life/TableSco_Stage.h"
#include "school/model/people/TableSco_Professeur.h"
#include "school/model/structure/TableSco_Classe.h"
#include "school/model/structure/TableSco_Groupe.h"
#include "school/model/structure/TableSco_Salle.h"
#include "school/relations/tests/DoublesCompetencesEssai.h"

namespace tessaron {
namespace essai_relations_stages {

// Two internships, four supervisors, four teachers.
class RelationsStages : public ::testing::Test {
 public:
  RelationsStages() {
    // The base knows its transactions and its proxy list before the declared services are made on
    // it. The destructor undoes this with the list first and the transactions last.
    TSetupBaseXi::SetBaseTrans(&*Base, Transactions.get());
    TSetupBaseXi::SetListeProxies(&*Base, &Proxies);
    CreerServicesDeclares(&Proxies, nullptr, &*Base);
    for (uint32_t* s : {&Stage, &AutreStage}) {
      TypeStage r;
      Base->XiStage()->ValeursParDefaut(r);
      *s = Refs.Creer(Base->XiStage(), r);
    }
    // Four of each are needed because the order test links three, deletes one and then links a
    // fourth that was never linked before.
    for (int i = 0; i < 4; ++i) {
      TypeMaitreDeStage m;
      Base->XiMaitreDeStage()->ValeursParDefaut(m);
      m.Nom = u"M" + U(std::to_string(i));
      Maitres.push_back(Refs.Creer(Base->XiMaitreDeStage(), m));
      TypeProfesseur p;
      Base->XiProfesseur()->ValeursParDefaut(p);
      p.Nom = u"P" + U(std::to_string(i));
      Professeurs.push_back(Refs.Creer(Base->XiProfesseur(), p));
    }
  }
  ~RelationsStages() override {
    TSetupBaseXi::SetListeProxies(&*Base, nullptr);
    Proxies.Vider();
    TSetupBaseXi::SetBaseTrans(&*Base, nullptr);
  }

  TBaseScoEssai Base;
  IPtr<TBaseTransEssai> Transactions = Nouveau<TBaseTransEssai>(&*Base);
  TListeProxiesServicesInvocables Proxies;
  TReferencesRequisesEssai Refs;
  uint32_t Stage = 0, AutreStage = 0;
  std::vector<uint32_t> Maitres, Professeurs;
};

// Both ordered tables: link three in turn, delete the second, link a fourth.
template <class IService, class TTable>
void OrdresDesTroisPuisDuQuatrieme(IService* S, TTable* T, uint32_t AStage, uint32_t AAutreStage,
                                   const std::vector<uint32_t>& ALies) {
  // Sized to four at once because Creer writes the new link's number straight into n[i].
  std::vector<uint32_t> n(4);
  for (int i = 0; i < 3; ++i) S->Creer(AStage, ALies[i], n[i]);
  // Reads the row again at each use, so the checks after the deletion see what the table holds
  // then and not values remembered from before.
  const auto Ordre = [&](uint32_t r) { return T->Article(r).OrdreHierarchique; };
  EXPECT_EQ((std::vector<int32_t>{Ordre(n[0]), Ordre(n[1]), Ordre(n[2])}),
            (std::vector<int32_t>{1, 2, 3}));
  // Another internship's rows do not count.
  uint32_t LAutre = 0;
  // The same supervisor or teacher is linked to the other internship, which has no row yet: 0 rows
  // plus 1 gives 1, although three rows exist in the table by now.
  S->Creer(AAutreStage, ALies[0], LAutre);
  EXPECT_EQ(Ordre(LAutre), 1);
  // Removing order 2 leaves 1 and 3. The gap stays, so an order is neither a position in the list
  // nor a count of the rows.
  S->Supprimer(n[1]);
  EXPECT_EQ((std::vector<int32_t>{Ordre(n[0]), Ordre(n[2])}), (std::vector<int32_t>{1, 3}));
  // Two rows left: the fourth repeats order 3.
  S->Creer(AStage, ALies[3], n[3]);
  // Two rows plus 1 gives 3, the order n[2] already has. Orders can therefore repeat within one
  // internship and cannot serve as a key.
  EXPECT_EQ(Ordre(n[3]), 3);
}

TEST_F(RelationsStages, OrdreHierarchiqueDUnNouveauLien) {
  {
    SCOPED_TRACE("maîtres de stage");
    // The pointer comes from a temporary that lives until the end of this full statement, so the
    // service stays held for the whole call of the template. Keeping the raw pointer any longer
    // would not be covered.
    OrdresDesTroisPuisDuQuatrieme(Proxies.GetService<IServiceRelationStageMaitreDeStage>().get(),
                                  Base->XiRelationStageMaitreDeStage(), Stage, AutreStage, Maitres);
  }
  {
    SCOPED_TRACE("professeurs référents");
    OrdresDesTroisPuisDuQuatrieme(Proxies.GetService<IServiceRelationStageProfesseur>().get(),
                                  Base->XiRelationStageProfesseur(), Stage, AutreStage,
                                  Professeurs);
  }
}

// A session with one internship of pupil E (45010 to 45020); E in class K
// from AEntree to ASortie; two groups; a room.
class RessourcesSession : public RelationsStages {
 public:
  RessourcesSession() {
    // The base class constructor has already filled Proxies, so the service can be fetched here.
    S = Proxies.GetService<IServiceRelationSessionDeStageRessource>();
    TypeSessionDeStage se;
    Base->XiSessionDeStage()->ValeursParDefaut(se);
    se.Libelle = u"Session";
    Session = Refs.Creer(Base->XiSessionDeStage(), se);
    TypeEleve e;
    Base->XiEleve()->ValeursParDefaut(e);
    e.Nom = u"E";
    E = Refs.Creer(Base->XiEleve(), e);
    TypeStage st;
    Base->XiStage()->ValeursParDefaut(st);
    st.NumeroEleve = E;
    st.NumeroSessionDeStage = Session;
    const uint32_t LStage = Refs.Creer(Base->XiStage(), st);
    // The dates sit in a row of their own that refers to the internship, so the internship must be
    // made first to have a number. The class membership is left to each test, through Inscrire.
    TypeDatesStage d;
    d.NumeroStage = LStage;
    d.DateDebut = TDateTime(45010.0);
    d.DateFin = TDateTime(45020.0);
    Refs.Creer(Base->XiDatesStage(), d);
    TypeClasse k;
    Base->XiClasse()->ValeursParDefaut(k);
    k.Nom = u"K";
    K = Refs.Creer(Base->XiClasse(), k);
    for (uint32_t* g : {&G1, &G2}) {
      TypeGroupe r;
      Base->XiGroupe()->ValeursParDefaut(r);
      r.NomKIV = r.NomMALVERO = u"G" + U(std::to_string(Base->XiGroupe()->NbArticles()));
      *g = Refs.Creer(Base->XiGroupe(), r);
    }
    TypeSalle sa;
    Base->XiSalle()->ValeursParDefaut(sa);
    sa.Nom = u"Salle";
    Salle = Refs.Creer(Base->XiSalle(), sa);
  }
  // The service is let go before the base class destructor empties the list it was fetched from.
  ~RessourcesSession() override { S = nullptr; }
  // Enrols pupil E in the class for the given dates. These rows link the session's pupil to a
  // class, and so decide whether that class is in use during the internship.
  void Inscrire(uint32_t AClasse, double AEntree, double ASortie) {
    TypeRelationRessourceEleve r;
    r.GenreRessource = TypeGenreRessource::Classe;
    r.NumeroRessource = AClasse;
    r.NumeroEleve = E;
    r.DateDebut = TDateTime(AEntree);
    r.DateFin = TDateTime(ASortie);
    Refs.Creer(Base->XiRelationRessourceEleve(), r);
  }
  // Links the resource to the fixture's one session through the service and gives back the link's
  // number.
  uint32_t Lier(TypeGenreRessource AGenre, uint32_t ARessource) {
    uint32_t n = 0;
    S->Creer(Session, AGenre, ARessource, n);
    return n;
  }

  IPtr<IServiceRelationSessionDeStageRessource> S;
  uint32_t Session = 0, E = 0, K = 0, G1 = 0, G2 = 0, Salle = 0;
};

TEST_F(RessourcesSession, UneRessourceEnUsageNeSeSupprimePas) {
  struct TCas {
    const char* Nom;
    double Entree, Sortie;
    bool EnUsage;
  };
  // The internship runs from 45010 to 45020. Leaving the class on 45010 still counts as in use, so
  // the first day is included; leaving on 45005 or entering on 45021 shares no day with it and
  // lets the link go.
  const TCas LCas[] = {
      {"dans la classe pendant le stage", 44800, 45100, true},
      {"sortie le premier jour du stage", 44800, 45010, true},
      {"sortie avant le stage", 44800, 45005, false},
      {"entrée après le stage", 45021, 45100, false},
  };
  for (const TCas& c : LCas) {
    SCOPED_TRACE(c.Nom);
    // Without this the enrolment of an earlier case would remain, and the stay from 44800 to 45100
    // of the first one would keep K in use in all the cases after it.
    Base->XiRelationRessourceEleve()->Vider();
    Inscrire(K, c.Entree, c.Sortie);
    const uint32_t n = Lier(TypeGenreRessource::Classe, K);
    // Refus gives back the message of the exception, or "(rien)" when none is raised, so one
    // comparison covers both outcomes.
    const std::string LRefus = essai::Refus([&] { S->Supprimer(n); });
    EXPECT_EQ(LRefus, c.EnUsage ? "Suppression impossible" : "(rien)");
    EXPECT_EQ(Base->XiRelationSessionDeStageRessource()->ArticleExiste(n), c.EnUsage);
    // A refused deletion leaves the link in place. It is removed directly in the table, which does
    // not apply the service's refusal, so that the next case can link K again.
    if (c.EnUsage) Base->XiRelationSessionDeStageRessource()->Supprimer(n);
  }
}

TEST_F(RessourcesSession, UneSalleOuUnProfesseurJamaisEnUsage) {
  // The pupil is in class K for the whole internship, the situation that keeps a class link in
  // place. The room's link goes all the same.
  Inscrire(K, 44800, 45100);
  const uint32_t n = Lier(TypeGenreRessource::Salle, Salle);
  S->Supprimer(n);
  EXPECT_FALSE(Base->XiRelationSessionDeStageRessource()->ArticleExiste(n));
}

TEST_F(RessourcesSession, LeGroupeDejaMisPasseAvantLeGenre) {
  const uint32_t LClasse = Lier(TypeGenreRessource::Classe, K);
  const uint32_t LGroupe = Lier(TypeGenreRessource::Groupe, G1);
  // The number the class row holds already: nothing to do, no refusal.
  EXPECT_EQ(essai::Refus([&] { S->ModifierGroupe(LClasse, K); }), "(rien)");
  // Class and group numbers come from different tables and may coincide. If K equalled G1, passing
  // G1 would take the "already holds it" path and raise nothing, so G2 is used in that case to
  // reach the check of the kind.
  const uint32_t LAutre = K == G1 ? G2 : G1;
  EXPECT_EQ(essai::Refus([&] { S->ModifierGroupe(LClasse, LAutre); }),
            "Le genre de la ressource est incompatible avec la modification");
  S->ModifierGroupe(LGroupe, G2);
  EXPECT_EQ(Base->XiRelationSessionDeStageRessource()->Article(LGroupe).NumeroRessource, G2);
}

TEST_F(RessourcesSession, LaCreationParTableauNeRapporteRienMaisJournalise) {
  TJournalExceptionsInscrit LJournal;
  // G1 is linked beforehand so that the array below contains one failure, and contains it first.
  Lier(TypeGenreRessource::Groupe, G1);
  const uint32_t LGroupes[] = {G1, G2};
  for (TypeOptionOperationTableau o :
       {OOT_AnnulerSiErreur, OOT_ContinuerSiErreur, OOT_ContinuerSiErreurRetourSucces}) {
    SCOPED_TRACE(int(o));
    // The journal gathers entries over the three passes, so it is emptied to make entry 0 the
    // first failure of the current policy.
    LJournal.Entrees().clear();
    // The result is null under all three policies, and no exception comes out even under the
    // cancelling one. A caller cannot learn of a failure from this call.
    EXPECT_FALSE(S->CreerTableau(Session, TypeGenreRessource::Groupe, LGroupes, o));
    // In the first pass G2 is linked although G1 failed under the cancelling policy. The link is
    // not removed between passes, so in the later ones this shows that it stays.
    EXPECT_NE(Base->XiRelationSessionDeStageRessource()->Chercher(Session,
                                                                  TypeGenreRessource::Groupe, G2),
              0u);
    // G1 was linked already: its failure goes to the journal, by Idents.
    ASSERT_FALSE(LJournal.Entrees().empty());
    EXPECT_EQ(LJournal.Entrees()[0].Contexte,
              "IServiceRelationSessionDeStageRessource.CreerTableau");
    // rfind with position 0 tests whether the message starts with this text; what follows the
    // colon is left open. The numbers in it are the Idents of the session and the group, not their
    // row numbers.
    EXPECT_EQ(LJournal.Entrees()[0].Message.rfind(
                  "session " + std::to_string(Base->XiSessionDeStage()->GetIdent(Session)) +
                      ", ressource " + std::to_string(Base->XiGroupe()->GetIdent(G1)) + " : ",
                  0),
              0u);
  }
}

// The report-card service's write, straight to its table.
class TBulletinsEssai : public TObjetInterfacable, public TNonApplicable_IServiceBulletin {
 public:
  TS_CLASSE(TBulletinsEssai, TObjetInterfacable)
  TS_INTERFACES(IServiceBulletin)
  explicit TBulletinsEssai(TBaseXiSco* ABase) : TObjetInterfacable(true), B(ABase) {}
  // Does nothing but the table write, so a change of the report card made through the service can
  // be read back from the table at once.
  void Modifier(uint32_t ANumeroBulletin, TypeBulletin& ABulletin) override {
    B->XiBulletin()->Modifier(ANumeroBulletin, ABulletin);
  }
  TBaseXiSco* B;
};

// The session's pupil E in class K all year; K's report-card model for
// period P1; a second period P2.
class PeriodesStage : public RessourcesSession {
 public:
  PeriodesStage() {
    // The double joins the list before any link is made, because making a link may switch on
    // sections of the report card through this service.
    essai_competences::InscrireDouble<IServiceBulletin, TBulletinsEssai>(&Proxies, &*Base);
    P = Proxies.GetService<IServiceRelationStagePeriodeNotation>();
    // From day 1 with no end, so that the pupil's class is K whatever the dates of the internship
    // or the period.
    Inscrire(K, 1.0, CDateSansFin);
    // The session holds a single internship, made by RessourcesSession, so the first of the list
    // is that one.
    LeStage = Base->XiStage()->ListerParSessionDeStage(Session).front();
    for (uint32_t* p : {&P1, &P2}) {
      TypePeriodeNotation r;
      Base->XiPeriodeNotation()->ValeursParDefaut(r);
      r.Libelle = u"Période " + U(std::to_string(Base->XiPeriodeNotation()->NbArticles()));
      *p = Refs.Creer(Base->XiPeriodeNotation(), r);
    }
    TypeBulletin b;
    Base->XiBulletin()->ValeursParDefaut(b);
    b.Nom = u"Modèle";
    Bulletin = Refs.Creer(Base->XiBulletin(), b);
    // This row ties K and P1 to the report card. It is the path from the internship to Bulletin:
    // its pupil, his class, the period, then the model. P2 has no such row.
    TypeRelationPeriodeNotationClasse l;
    Base->XiRelationPeriodeNotationClasse()->ValeursParDefaut(l);
    l.NumeroClasse = K;
    l.NumeroPeriodeNotation = P1;
    l.NumeroBulletin = Bulletin;
    Refs.Creer(Base->XiRelationPeriodeNotationClasse(), l);
  }
  ~PeriodesStage() override { P = nullptr; }
  // The four flags come in the same order as in the Avant and Apres lists of the test below;
  // changing one order means changing the other.
  std::vector<bool> Sections() const {
    const TypeBulletin& b = Base->XiBulletin()->Article(Bulletin);
    return {b.AfficherInfosGeneralesStages, b.AfficherEntrepriseStage,
            b.AfficherAppreciationsProfReferents, b.AfficherAppreciationsMDS};
  }
  // Sorted so that the tests can compare with {P1, P2}, which counts on P1, made first, having the
  // smaller number.
  std::vector<uint32_t> PeriodesDuStage() const {
    std::vector<uint32_t> l =
        Base->XiRelationStagePeriodeNotation()->ListerPeriodesDeStage(LeStage);
    std::sort(l.begin(), l.end());
    return l;
  }

  IPtr<IServiceRelationStagePeriodeNotation> P;
  uint32_t LeStage = 0, P1 = 0, P2 = 0, Bulletin = 0;
};

TEST_F(PeriodesStage, LesQuatreSectionsSeulementQuandToutesEteintes) {
  const std::vector<bool> LToutes(4, true);
  struct TCas {
    const char* Nom;
    std::vector<bool> Avant, Apres;
  };
  // The sections come on together only when the four are off. One already on, here the third, is
  // taken as a choice made for this report card, and the other three stay off.
  const TCas LCas[] = {
      {"toutes éteintes", {false, false, false, false}, LToutes},
      {"une allumée", {false, false, true, false}, {false, false, true, false}},
  };
  for (const TCas& c : LCas) {
    SCOPED_TRACE(c.Nom);
    // The link of the previous case must go, since Creer does nothing for a period already linked
    // and the sections would not be looked at.
    Base->XiRelationStagePeriodeNotation()->Vider();
    TypeBulletin b = Base->XiBulletin()->Article(Bulletin);
    b.AfficherInfosGeneralesStages = c.Avant[0];
    b.AfficherEntrepriseStage = c.Avant[1];
    b.AfficherAppreciationsProfReferents = c.Avant[2];
    b.AfficherAppreciationsMDS = c.Avant[3];
    Base->XiBulletin()->Modifier(Bulletin, b);
    uint32_t n = 0;
    P->Creer(LeStage, P1, n);
    EXPECT_NE(n, 0u);
    EXPECT_EQ(Sections(), c.Apres);
  }
  // Already linked: nothing made, the number made left 0.
  uint32_t n = 77;
  P->Creer(LeStage, P1, n);
  EXPECT_EQ(n, 0u);
  EXPECT_EQ(PeriodesDuStage(), std::vector<uint32_t>{P1});
}

TEST_F(PeriodesStage, CreationParTableauAvecSuppressionDifferentielle) {
  const uint32_t LStages[] = {LeStage};
  const uint32_t LDeux[] = {P1, P2}, LP2[] = {P2};
  // The third argument decides about links that the array leaves out: false keeps them, true
  // deletes them.
  P->CreerTableau(LStages, LDeux, false, OOT_AnnulerSiErreur);
  EXPECT_EQ(PeriodesDuStage(), (std::vector<uint32_t>{P1, P2}));
  // P2 is linked already, yet nothing is raised under the cancelling policy: an existing link is
  // passed over and is not a failure here. P1, missing from the array, stays.
  P->CreerTableau(LStages, LP2, false, OOT_AnnulerSiErreur);
  EXPECT_EQ(PeriodesDuStage(), (std::vector<uint32_t>{P1, P2}));
  // The same array with the deletion switched on: P1 goes because it is not listed, and P2 is
  // kept.
  P->CreerTableau(LStages, LP2, true, OOT_AnnulerSiErreur);
  EXPECT_EQ(PeriodesDuStage(), std::vector<uint32_t>{P2});
  // No period and the differential deletion: every link of the internship goes.
  P->CreerTableau(LStages, {}, true, OOT_ContinuerSiErreur);
  EXPECT_TRUE(PeriodesDuStage().empty());
}

}  // namespace essai_relations_stages
}  // namespace tessaron
