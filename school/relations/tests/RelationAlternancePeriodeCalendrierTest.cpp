// The relations of alternations, calendar periods and calendars beyond the
// frame: a calendar's annual rows, a period leaving or replaced in a
// calendar, the copy of a period's alternations, the alternation's weeks
// after a deletion. The alternations and periods services are recording
// doubles that change their tables directly; a refusal of theirs must leave
// the three tables as they were.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "database/BaseXi.h"
#include "invocation/ServiceInvocable.h"
#include "school/base/ServicesAssociation.h"
#include "school/base/tests/BaseScoEssai.h"
#include "school/base/tests/ReferencesRequisesEssai.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/structure/ServiceSco_Alternance.h"
#include "school/interfaces/structure/ServiceSco_PeriodeCalendrier.h"
#include "school/interfaces/structure/ServiceSco_RelationAlternancePeriodeCalendrierCalendrier.h"
#include "school/model/structure/TableSco_Alternance.h"
#include "school/model/structure/TableSco_Calendrier.h"
#include "school/model/structure/TableSco_PeriodeCalendrier.h"
#include "school/model/structure/TableSco_RelationAlternancePeriodeCalendrierCalendrier.h"

namespace tessaron {
namespace essai_relation_alternance_periode_calendrier {

using TRelation = TypeRelationAlternancePeriodeCalendrierCalendrier;

TypeDomaine Semaines(int32_t APremiere, int32_t ADerniere, int32_t APas = 1) {
  TypeDomaine d;
  for (int32_t s = APremiere; s <= ADerniere; s += APas) d.AjouterSemaine(s);
  return d;
}

// The calls the doubles were asked, and those told to fail.
struct TJournal {
  std::vector<std::string> Appels;
  std::set<std::string> Echecs;
  void Noter(const std::string& AAppel) {
    Appels.push_back(AAppel);
    if (Echecs.contains(AAppel)) throw Exception(u"refusé");
  }
};

class TServiceEssai : public TServiceInvocable {
 public:
  TS_CLASSE(TServiceEssai, TServiceInvocable)
  TServiceEssai(TListeProxiesServicesInvocables* AListe, TBaseXiSco* ABase, TJournal* AJournal)
      : TServiceInvocable(AListe), B(ABase), J(AJournal) {}
  TBaseXiSco* B;
  TJournal* J;
};

class TAlternancesEssai : public TServiceEssai, public TNonApplicable_IServiceAlternance {
 public:
  TS_CLASSE(TAlternancesEssai, TServiceEssai)
  TS_INTERFACES(IServiceAlternance)
  using TServiceEssai::TServiceEssai;
  void ModifierDomaineAlternance(uint32_t a, const TypeDomaine& d) override {
    J->Noter("ModifierDomaineAlternance " + std::to_string(a) + " " + VersUtf8(d.ToString()));
    TypeAlternance r = B->XiAlternance()->Article(a);
    r.DomaineAlternance = d;
    B->XiAlternance()->Modifier(a, r);
  }

 protected:
  void DeclarerProxies() override {
    RecenserProxy(CreerProxyServiceAssociation(IServiceAlternance::IID, nullptr));
  }
};

// Deletes the period with its rows.
class TPeriodesEssai : public TServiceEssai, public TNonApplicable_IServicePeriodeCalendrier {
 public:
  TS_CLASSE(TPeriodesEssai, TServiceEssai)
  TS_INTERFACES(IServicePeriodeCalendrier)
  using TServiceEssai::TServiceEssai;
  void Supprimer(uint32_t p) override {
    J->Noter("SupprimerPeriode " + std::to_string(p));
    TXiRelationAlternancePeriodeCalendrierCalendrier* t =
        B->XiRelationAlternancePeriodeCalendrierCalendrier();
    for (uint32_t n : t->ListerRelationsDePeriode(p)) t->Supprimer(n);
    B->XiPeriodeCalendrier()->Supprimer(p);
  }

 protected:
  void DeclarerProxies() override {
    RecenserProxy(CreerProxyServiceAssociation(IServicePeriodeCalendrier::IID, nullptr));
  }
};

// A base with the empty alternation, the whole-year period and two
// calendars; the declared service and the two doubles.
class RelationAlternancePeriodeCalendrier : public ::testing::Test {
 protected:
  RelationAlternancePeriodeCalendrier() {
    Vide = Alternance(u"", OCA_Vide);
    Annee = Periode(u"Année complète", Semaines(1, 52));
    Base->XiPeriodeCalendrier()->SetNumeroAnneeComplete(Annee);
    C1 = Calendrier(1);
    C2 = Calendrier(2);
    CreerServicesDeclares(&Proxies, nullptr, &*Base);
    Alternances = Nouveau<TAlternancesEssai>(&Proxies, &*Base, &Journal);
    Periodes = Nouveau<TPeriodesEssai>(&Proxies, &*Base, &Journal);
    TSetupBaseXi::SetListeProxies(&*Base, &Proxies);
    S = Proxies.GetService<IServiceRelationAlternancePeriodeCalendrierCalendrier>();
  }
  ~RelationAlternancePeriodeCalendrier() override {
    S = nullptr;
    TSetupBaseXi::SetListeProxies(&*Base, nullptr);
    Proxies.Vider();
  }
  uint32_t Alternance(const char16_t* ACode,
                      TypeOrigineCreationAlternance AOrigine = OCA_Utilisateur,
                      TypeDomaine ADomaine = {}) {
    TypeAlternance a;
    Base->XiAlternance()->ValeursParDefaut(a);
    a.Code = ACode;
    a.OrigineCreation = AOrigine;
    a.DomaineAlternance = ADomaine;
    const uint32_t n = Refs.Creer(Base->XiAlternance(), a);
    if (AOrigine != OCA_Utilisateur) Base->XiAlternance()->SetNumeroStd(AOrigine, n);
    return n;
  }
  uint32_t Periode(const char16_t* ALibelle, TypeDomaine ADomaine) {
    TypePeriodeCalendrier p;
    Base->XiPeriodeCalendrier()->ValeursParDefaut(p);
    p.Libelle = ALibelle;
    p.DomainePeriode = ADomaine;
    return Refs.Creer(Base->XiPeriodeCalendrier(), p);
  }
  uint32_t Calendrier(uint32_t ARang) {
    TypeCalendrier c;
    Base->XiCalendrier()->ValeursParDefaut(c);
    c.Libelle = u"Calendrier " + U(std::to_string(ARang));
    c.ModeleCalendrier = TypeModeleCalendrier::Personnalise;
    c.Rang = ARang;
    return Refs.Creer(Base->XiCalendrier(), c);
  }
  uint32_t Ligne(uint32_t AAlternance, uint32_t APeriode, uint32_t ACalendrier,
                 TypeOrigineCreationRAPCC AOrigine = OCRAPCC_Expl_Hebdo) {
    TRelation r{0, AOrigine, AAlternance, APeriode, ACalendrier};
    return T()->CreerArticle(r);
  }
  TXiRelationAlternancePeriodeCalendrierCalendrier* T() const {
    return Base->XiRelationAlternancePeriodeCalendrierCalendrier();
  }
  uint32_t Origine(uint32_t AAlternance, uint32_t APeriode, uint32_t ACalendrier) const {
    const uint32_t n = T()->ChercherRelation(AAlternance, ACalendrier, APeriode);
    return n ? uint32_t(T()->Article(n).OrigineCreation) : 99;
  }
  // The three tables, row by row.
  std::string Tables() const {
    std::string s;
    for (uint32_t n : Base->XiAlternance()->GetNumerosArticles()) {
      const TypeAlternance& a = Base->XiAlternance()->Article(n);
      s += "A" + std::to_string(n) + VersUtf8(a.Code) + VersUtf8(a.DomaineAlternance.ToString()) +
           ";";
    }
    for (uint32_t n : Base->XiPeriodeCalendrier()->GetNumerosArticles())
      s += "P" + std::to_string(n) +
           VersUtf8(Base->XiPeriodeCalendrier()->Article(n).DomainePeriode.ToString()) + ";";
    for (uint32_t n : T()->GetNumerosArticles()) {
      const TRelation& r = T()->Article(n);
      s += "R" + std::to_string(n) + ":" + std::to_string(r.OrigineCreation) + "," +
           std::to_string(r.NumeroAlternance) + "," + std::to_string(r.NumeroPeriodeCalendrier) +
           "," + std::to_string(r.NumeroCalendrier) + ";";
    }
    return s;
  }
  std::string N(uint32_t n) const { return std::to_string(n); }

  TBaseScoEssai Base;
  TListeProxiesServicesInvocables Proxies;
  TReferencesRequisesEssai Refs;
  TJournal Journal;
  IPtr<TAlternancesEssai> Alternances;
  IPtr<TPeriodesEssai> Periodes;
  IPtr<IServiceRelationAlternancePeriodeCalendrierCalendrier> S;
  uint32_t Vide = 0, Annee = 0, C1 = 0, C2 = 0;
};

// Of the standard alternations only H (weeks 1 to 52) and Q (odd weeks)
// exist: the calendar gets the empty alternation's and H's annual rows, not
// Q's; again, nothing; a standard one without rows (no weeks) gets one too.
TEST_F(RelationAlternancePeriodeCalendrier, AnnuellesDUnCalendrierSelonLesSemainesDesStandards) {
  const uint32_t H = Alternance(u"H", OCA_Pre_H);
  const uint32_t Q = Alternance(u"Q", OCA_Pre_Q);
  Ligne(H, Periode(u"Toutes", Semaines(1, 52)), C2);
  Ligne(Q, Periode(u"Impaires", Semaines(1, 51, 2)), C2);
  const int32_t LAvant = T()->NbArticles();
  S->CreerAnnuellesCalendrier(C1);
  EXPECT_EQ(T()->NbArticles(), LAvant + 2);
  EXPECT_EQ(Origine(Vide, Annee, C1), OCRAPCC_Pre_AltVidePeAnnuelle);
  EXPECT_EQ(Origine(H, Annee, C1), OCRAPCC_Expl_AltAnnuellesPeAnnuelle);
  EXPECT_EQ(Origine(Q, Annee, C1), 99u);
  const std::string LTables = Tables();
  S->CreerAnnuellesCalendrier(C1);
  EXPECT_EQ(Tables(), LTables);

  const uint32_t Q1 = Alternance(u"Q1", OCA_Pre_Q1);
  S->CreerAnnuellesCalendrier(C1);
  EXPECT_EQ(Origine(Q1, Annee, C1), OCRAPCC_Expl_AltAnnuellesPeAnnuelle);
  EXPECT_EQ(T()->NbArticles(), LAvant + 3);
}

TEST_F(RelationAlternancePeriodeCalendrier, AnnuellesSansCalendrierEtCalendrierInconnu) {
  S->CreerAnnuellesCalendrier(0);
  EXPECT_EQ(Origine(Vide, Annee, 0), OCRAPCC_Vide);
  const std::string LTables = Tables();
  EXPECT_THROW(S->CreerAnnuellesCalendrier(999), EExceptionArticleInexistant);
  EXPECT_EQ(Tables(), LTables);
}

TEST_F(RelationAlternancePeriodeCalendrier, DetacherUnePeriodeSelonSesCalendriers) {
  const uint32_t X = Alternance(u"X");
  const uint32_t LPropre = Periode(u"Propre", Semaines(1, 10));
  const uint32_t LPartagee = Periode(u"Partagée", Semaines(11, 20));
  Ligne(Vide, LPropre, C1);
  Ligne(X, LPropre, C1);
  Ligne(Vide, LPartagee, C1);
  Ligne(X, LPartagee, C1);
  const uint32_t LGardee = Ligne(X, LPartagee, C2);

  // Held by C1 alone: the period itself goes, through its service.
  S->DetacherPeriodeCalendrierDuCalendrier(LPropre, C1);
  EXPECT_EQ(Journal.Appels, std::vector<std::string>{"SupprimerPeriode " + N(LPropre)});
  EXPECT_FALSE(Base->XiPeriodeCalendrier()->ArticleExiste(LPropre));

  // Shared with C2: only C1's rows go; the period and C2's row stay.
  Journal.Appels.clear();
  S->DetacherPeriodeCalendrierDuCalendrier(LPartagee, C1);
  EXPECT_TRUE(Base->XiPeriodeCalendrier()->ArticleExiste(LPartagee));
  EXPECT_FALSE(T()->ExisteRelationPeriodeCalendrier(LPartagee, C1));
  EXPECT_EQ(T()->ListerRelationsDePeriode(LPartagee), std::vector<uint32_t>{LGardee});
  for (const std::string& a : Journal.Appels) EXPECT_NE(a.rfind("SupprimerPeriode", 0), 0u) << a;

  // A pair without rows, and numbers that are no articles: nothing changes.
  const std::string LTables = Tables();
  S->DetacherPeriodeCalendrierDuCalendrier(LPartagee, C1);
  EXPECT_THROW(S->DetacherPeriodeCalendrierDuCalendrier(LPartagee, 0), EExceptionArticleInexistant);
  EXPECT_THROW(S->DetacherPeriodeCalendrierDuCalendrier(999, C2), EExceptionArticleInexistant);
  EXPECT_EQ(Tables(), LTables);
}

TEST_F(RelationAlternancePeriodeCalendrier, UnRefusDuServiceDesPeriodesLaisseLesTables) {
  const uint32_t P = Periode(u"Propre", Semaines(1, 10));
  Ligne(Vide, P, C1);
  Journal.Echecs = {"SupprimerPeriode " + N(P)};
  const std::string LTables = Tables();
  EXPECT_ANY_THROW(S->DetacherPeriodeCalendrierDuCalendrier(P, C1));
  EXPECT_EQ(Tables(), LTables);
}

// The alternation keeps the weeks of its remaining periods, in every
// calendar; with none, no weeks; the empty alternation never has any.
TEST_F(RelationAlternancePeriodeCalendrier, SupprimerRecalculeLesSemainesDeLAlternance) {
  const uint32_t X = Alternance(u"X", OCA_Utilisateur, Semaines(1, 20));
  const uint32_t P1 = Periode(u"P1", Semaines(1, 10));
  const uint32_t P2 = Periode(u"P2", Semaines(11, 20));
  const uint32_t r1 = Ligne(X, P1, C1);
  const uint32_t r2 = Ligne(X, P2, C2);
  S->Supprimer(r2);
  EXPECT_EQ(Base->XiAlternance()->Article(X).DomaineAlternance, Semaines(1, 10));
  S->Supprimer(r1);
  EXPECT_EQ(Base->XiAlternance()->Article(X).DomaineAlternance, TypeDomaine());
  EXPECT_EQ(Journal.Appels,
            (std::vector<std::string>{"ModifierDomaineAlternance " + N(X) + " [1..10]",
                                      "ModifierDomaineAlternance " + N(X) + " []"}));

  TypeAlternance v = Base->XiAlternance()->Article(Vide);
  v.DomaineAlternance = Semaines(1, 52);
  Base->XiAlternance()->Modifier(Vide, v);
  Ligne(Vide, P1, C1);
  S->Supprimer(Ligne(Vide, P2, C1));
  EXPECT_EQ(Base->XiAlternance()->Article(Vide).DomaineAlternance, TypeDomaine());
}

TEST_F(RelationAlternancePeriodeCalendrier, UnRefusDeSupprimerLaisseLesTables) {
  const uint32_t X = Alternance(u"X", OCA_Utilisateur, Semaines(1, 10));
  const uint32_t r = Ligne(X, Periode(u"P1", Semaines(1, 10)), C1);
  Journal.Echecs = {"ModifierDomaineAlternance " + N(X) + " []"};
  const std::string LTables = Tables();
  EXPECT_ANY_THROW(S->Supprimer(r));
  EXPECT_EQ(Tables(), LTables);
  // The row of the empty alternation with the whole-year period, no calendar.
  T()->SetNumeroRelationVide(Ligne(Vide, Annee, 0, OCRAPCC_Vide));
  EXPECT_ANY_THROW(S->Supprimer(T()->NumeroRelationVide()));
  EXPECT_TRUE(T()->ArticleExiste(T()->NumeroRelationVide()));
}

TEST_F(RelationAlternancePeriodeCalendrier, CopierNeCopieQueLesAlternancesManquantes) {
  const uint32_t X = Alternance(u"X");
  const uint32_t Y = Alternance(u"Y");
  const uint32_t P1 = Periode(u"P1", Semaines(1, 10));
  const uint32_t P2 = Periode(u"P2", Semaines(11, 20));
  Ligne(Vide, P1, C1);
  Ligne(X, P1, C1);
  Ligne(Y, P1, C1);
  Ligne(Y, P1, C2);
  Ligne(Y, P2, C1, OCRAPCC_Expl_Trimestrielles);
  S->Copier(C1, P1, P2);
  EXPECT_EQ(Origine(Vide, P2, C1), OCRAPCC_Utilisateur);
  EXPECT_EQ(Origine(X, P2, C1), OCRAPCC_Utilisateur);
  EXPECT_EQ(Origine(Y, P2, C1), OCRAPCC_Expl_Trimestrielles);
  EXPECT_EQ(Origine(Y, P2, C2), 99u);
  EXPECT_EQ(T()->ListerRelationsDePeriode(P2).size(), 3u);
}

// The rows move to the new period but for an alternation that has it
// already; the old period, held by C1 alone and still there, is deleted;
// the new one has the empty alternation.
TEST_F(RelationAlternancePeriodeCalendrier, RemplacerUnePeriodeDansUnCalendrier) {
  const uint32_t X = Alternance(u"X");
  const uint32_t Y = Alternance(u"Y");
  const uint32_t P1 = Periode(u"P1", Semaines(1, 10));
  const uint32_t P2 = Periode(u"P2", Semaines(11, 20));
  const uint32_t LDeplacee = Ligne(Y, P1, C1);
  Ligne(X, P1, C1);
  Ligne(X, P2, C1);
  S->RemplacerPeriodeCalendrierDuCalendrierParPeriodeCalendrier(P1, C1, P2, false);
  EXPECT_EQ(T()->Article(LDeplacee).NumeroPeriodeCalendrier, P2);
  EXPECT_EQ(Journal.Appels, std::vector<std::string>{"SupprimerPeriode " + N(P1)});
  EXPECT_EQ(Origine(Vide, P2, C1), OCRAPCC_Pre_AltVidePeriode);
  EXPECT_EQ(T()->ListerRelationsDePeriode(P2).size(), 3u);

  // Kept: the old period stays in the calendar, with the default
  // alternation's row, and is not deleted.
  Journal.Appels.clear();
  const uint32_t P3 = Periode(u"P3", Semaines(21, 30));
  const uint32_t LGardee = Ligne(X, P3, C1);
  S->RemplacerPeriodeCalendrierDuCalendrierParPeriodeCalendrier(P3, C1, P2, true);
  EXPECT_TRUE(Journal.Appels.empty());
  EXPECT_TRUE(Base->XiPeriodeCalendrier()->ArticleExiste(P3));
  EXPECT_EQ(Origine(Vide, P3, C1), OCRAPCC_Pre_AltVidePeriode);
  // X has P2 in the calendar already: its row stays on the old period.
  EXPECT_EQ(T()->Article(LGardee).NumeroPeriodeCalendrier, P3);

  const std::string LTables = Tables();
  EXPECT_THROW(S->RemplacerPeriodeCalendrierDuCalendrierParPeriodeCalendrier(P2, C1, 999, true),
               EExceptionArticleInexistant);
  EXPECT_EQ(Tables(), LTables);
}

}  // namespace essai_relation_alternance_periode_calendrier
}  // namespace tessaron
