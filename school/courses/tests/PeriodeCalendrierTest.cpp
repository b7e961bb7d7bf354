// The calendar periods service over a small base: a weekly cut written and
// cut again (nothing created the second time), the forced creation's
// underscores and its fifth failure; the weekly upkeep of one week, the
// change of a period's weeks carried to its alternations, the colour update
// by array. The alternation and relation services are the real ones.
#include <gtest/gtest.h>

#include "database/ServiceBaseXi.h"
#include "essais/RefusEssai.h"
#include "foundation/noyau/FormatDate.h"
#include "invocation/ProxyGeneriqueServiceInvocable.h"
#include "school/base/tests/BaseScoEssai.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/life/ServiceSco_AbsenceEleve.h"
#include "school/interfaces/life/ServiceSco_AbsenceInternat.h"
#include "school/interfaces/life/ServiceSco_Retard.h"
#include "school/interfaces/life/ServiceSco_SessionRencontre.h"
#include "school/interfaces/structure/ServiceSco_Calendrier.h"
#include "school/interfaces/structure/ServiceSco_GestionFrequences.h"
#include "school/interfaces/structure/ServiceSco_JourFerie.h"
#include "school/interfaces/structure/ServiceSco_PeriodeCalendrier.h"
#include "school/interfaces/structure/ServiceSco_RelationAlternancePeriodeCalendrierCalendrier.h"
#include "school/interfaces/timetable/ServiceSco_AbsenceRessource.h"
#include "school/interfaces/timetable/ServiceSco_Substitut.h"
#include "school/model/life/TablesScoRencontres.h"
#include "school/model/settings/ParametresAnnee.h"
#include "school/model/settings/ParametresGrille.h"
#include "school/model/structure/TableSco_Alternance.h"
#include "school/model/structure/TableSco_Calendrier.h"
#include "school/model/structure/TableSco_JourFerie.h"
#include "school/model/structure/TableSco_PeriodeCalendrier.h"
#include "school/model/structure/TableSco_RelationAlternancePeriodeCalendrierCalendrier.h"
#include "school/queries/core/RequetesDomaines.h"
#include "school/structure/PeriodeCalendrierDecoupage.h"
#include "valeurs/Calendrier.h"

namespace tessaron {
namespace periode_calendrier_test {

// A proxy that only hands its object to in-process callers.
class TProxyEssai : public TProxyServiceInvocable {
 public:
  TS_CLASSE(TProxyEssai, TProxyServiceInvocable)
  explicit TProxyEssai(const TGUID& AGuid)
      : TProxyServiceInvocable(AGuid, false, KTousTypesDeClient) {}
  bool AucunParametreEnSortie() override { return true; }
  void Invoquer(int32_t, const IPtr<IContexteSerialisation>&, TypeOctets&,
                const TypeOctets&) override {}
};

// The later services the operations call, noting each call (the sessions'
// one writes the move).
class TSessionsEssai : public TObjetInterfacable, public TNonApplicable_IServiceSessionRencontre {
 public:
  TS_CLASSE(TSessionsEssai, TObjetInterfacable)
  TS_INTERFACES(IServiceSessionRencontre)
  TSessionsEssai(TBaseXiSco* ABase, std::vector<std::string>* AJournal)
      : TObjetInterfacable(true), B(ABase), J(AJournal) {}
  IPtr<IResultat> ModifierPeriodeCalendrierTableau(std::span<const uint32_t> ASessions,
                                                   uint32_t APeriode,
                                                   const TypeOptionOperationTableau&) override {
    std::string l = "Sessions";
    for (uint32_t n : ASessions) {
      l += " " + std::to_string(n);
      TypeSessionRencontre r = B->XiSessionRencontre()->Article(n);
      r.NumeroPeriodeCalendrier = APeriode;
      B->XiSessionRencontre()->Modifier(n, r);
    }
    J->push_back(l + " -> " + std::to_string(APeriode));
    return nullptr;
  }
  TBaseXiSco* B;
  std::vector<std::string>* J;
};

class TCalendriersEssai : public TObjetInterfacable, public TNonApplicable_IServiceCalendrier {
 public:
  TS_CLASSE(TCalendriersEssai, TObjetInterfacable)
  TS_INTERFACES(IServiceCalendrier)
  explicit TCalendriersEssai(std::vector<std::string>* AJournal)
      : TObjetInterfacable(true), J(AJournal) {}
  void ReinitialiserDeModele(const TypeModeleCalendrier& AModele, TDateTime APremiere,
                             TDateTime ADerniere, const std::vector<TypeDomaine>& f) override {
    J->push_back("Reinitialiser " + std::to_string(int(AModele)) + " " +
                 std::to_string(int(APremiere.Valeur)) + " " +
                 std::to_string(int(ADerniere.Valeur)) + " " + std::to_string(f.size()));
  }
  void Supprimer(uint32_t ACalendrier) override {
    J->push_back("Calendrier.Supprimer " + std::to_string(ACalendrier));
  }
  std::vector<std::string>* J;
};

class TJoursFeriesEssai : public TObjetInterfacable, public TNonApplicable_IServiceJourFerie {
 public:
  TS_CLASSE(TJoursFeriesEssai, TObjetInterfacable)
  TS_INTERFACES(IServiceJourFerie)
  explicit TJoursFeriesEssai(std::vector<std::string>* AJournal)
      : TObjetInterfacable(true), J(AJournal) {}
  void ModifierLesDatesFeriees(const std::vector<TypeIntervalDateTime>& ASupprimer,
                               const std::vector<TypeIntervalDateTime>& AAjouter, bool AAccepter,
                               bool ARepercuter, bool ASupprimerCours, bool AConserver,
                               const std::vector<TypeVacanceScolaire>& ALibelles,
                               bool& ADeposes) override {
    const auto Texte = [](const std::vector<TypeIntervalDateTime>& l) {
      std::string r;
      for (const TypeIntervalDateTime& i : l)
        r += std::to_string(int(i.DateDebut.Valeur)) + "-" + std::to_string(int(i.DateFin.Valeur));
      return r;
    };
    J->push_back("Feries " + Texte(ASupprimer) + " " + Texte(AAjouter) + " " +
                 std::to_string(AAccepter) + std::to_string(ARepercuter) +
                 std::to_string(ASupprimerCours) + std::to_string(AConserver) + " " +
                 std::to_string(ALibelles.size()));
    ADeposes = false;
  }
  std::vector<std::string>* J;
};

// The services the real holidays service carries a change to: the
// substitutes' lock and clean-up, the frequencies, the absences' recounts.
class TSuitesFeriesEssai : public TObjetInterfacable,
                           public TNonApplicable_IServiceSubstitut,
                           public TNonApplicable_IServiceGestionFrequences,
                           public TNonApplicable_IServiceAbsenceEleve,
                           public TNonApplicable_IServiceRetard,
                           public TNonApplicable_IServiceAbsenceInternat,
                           public TNonApplicable_IServiceAbsenceRessource {
 public:
  TS_CLASSE(TSuitesFeriesEssai, TObjetInterfacable)
  TS_INTERFACES(IServiceSubstitut, IServiceGestionFrequences, IServiceAbsenceEleve, IServiceRetard,
                IServiceAbsenceInternat, IServiceAbsenceRessource)
  explicit TSuitesFeriesEssai(std::vector<std::string>* AJournal)
      : TObjetInterfacable(true), J(AJournal) {}
  void VerrouillerMajAnnulationsPourFairePlace() override { J->push_back("Verrouiller"); }
  void DeverrouillerMajAnnulationsPourFairePlace() override { J->push_back("Deverrouiller"); }
  void SupprimerCoursDeSubstitutionEtAnnulationsEntreLesDates(
      TDateTime, TDateTime, const TypeCausesAnnulationCours&) override {
    J->push_back("SupprimerSubstituts");
  }
  void MajDomainesFrequencesApresModifSemainesFeriees(const TypeDomaine&, const TypeDomaine& n,
                                                      bool, bool, bool& d) override {
    J->push_back("Frequences " + VersUtf8(n.ToString()));
    d = false;
  }
  void ConvertirSuivantJoursOuvresEtFeries(bool) override { J->push_back("AbsencesEleves"); }
  void ConvertirSuivantJoursOuvresEtFeries() override { J->push_back("RetardsEtInternat"); }
  void CreerLesAnnulationsCoursManquantesDues() override { J->push_back("AnnulationsDues"); }
  std::vector<std::string>* J;
};

class PeriodesCalendrier : public ::testing::Test {
 protected:
  PeriodesCalendrier() {
    TSetupBaseXi::SetListeProxies(&*Base, &Proxies);
    CreerServicesDeclares(&Proxies, nullptr, &*Base);
    TXiAlternance* a = Base->XiAlternance();
    if (!a->ArticleExiste(a->GetNumeroStd(OCA_Vide))) {
      TypeAlternance v;
      a->ValeursParDefaut(v);
      v.OrigineCreation = OCA_Vide;
      v.Code = u"Vide";
      a->SetNumeroStd(OCA_Vide, a->CreerArticle(v));
    }
    TypeCalendrier c;
    c.Libelle = u"Hebdo";
    c.ModeleCalendrier = TypeModeleCalendrier::Hebdomadaire;
    c.Rang = 1;
    Calendrier = Base->XiCalendrier()->CreerArticle(c);
    S = Proxies.GetService<IServicePeriodeCalendrier>();
  }
  ~PeriodesCalendrier() override {
    S = nullptr;
    TSetupBaseXi::SetListeProxies(&*Base, nullptr);
    Proxies.Vider();
  }
  struct TComptes {
    int32_t Alternances, Periodes, Relations;
    bool operator==(const TComptes&) const = default;
  };
  TComptes Comptes() const {
    return {Base->XiAlternance()->NbArticles(), Base->XiPeriodeCalendrier()->NbArticles(),
            Base->XiRelationAlternancePeriodeCalendrierCalendrier()->NbArticles()};
  }

  // Every field of the period, alternation and relation records, by number:
  // equal before and after an operation that failed.
  std::string Empreinte() const {
    std::string r;
    const auto D = [](const TypeDomaine& d) { return std::to_string(d.Valeur()); };
    for (uint32_t n : Base->XiPeriodeCalendrier()->GetNumerosArticles()) {
      const TypePeriodeCalendrier& p = Base->XiPeriodeCalendrier()->Article(n);
      r += "P" + std::to_string(n) + " " + std::to_string(int(p.OrigineCreation)) + " " +
           VersUtf8(p.Libelle) + " " + D(p.DomainePeriode) + " " + VersUtf8(p.Abreviation) + " " +
           VersUtf8(p.LibelleRacine) + " " + std::to_string(p.Couleur) +
           std::to_string(p.EstCloturee) + ";";
    }
    for (uint32_t n : Base->XiAlternance()->GetNumerosArticles()) {
      const TypeAlternance& a = Base->XiAlternance()->Article(n);
      r += "A" + std::to_string(n) + " " + std::to_string(int(a.OrigineCreation)) + " " +
           VersUtf8(a.Code) + " " + std::to_string(a.Numerateur) + " " +
           std::to_string(a.ChoixFrequence.Contient(0)) +
           std::to_string(a.ChoixFrequence.Contient(1)) +
           std::to_string(a.ChoixFrequence.Contient(2)) + " " + D(a.DomaineAlternance) + ";";
    }
    for (uint32_t n : Relations()->GetNumerosArticles()) {
      const TypeRelationAlternancePeriodeCalendrierCalendrier& l = Relations()->Article(n);
      r += "R" + std::to_string(n) + " " + std::to_string(int(l.OrigineCreation)) + " " +
           std::to_string(l.NumeroAlternance) + " " + std::to_string(l.NumeroPeriodeCalendrier) +
           " " + std::to_string(l.NumeroCalendrier) + ";";
    }
    return r;
  }
  static TypeDomaine Semaines(int32_t APremiere, int32_t ADerniere) {
    TypeDomaine d;
    d.AjouterIntervalle(APremiere, ADerniere);
    return d;
  }
  TXiPeriodeCalendrier* Periodes() const { return Base->XiPeriodeCalendrier(); }
  TXiRelationAlternancePeriodeCalendrierCalendrier* Relations() const {
    return Base->XiRelationAlternancePeriodeCalendrierCalendrier();
  }
  // Week q of the year made a complete holiday week.
  void RendreFeriee(int32_t q) {
    TypeJourFerie j;
    j.DateDebut = Base->ParametresAnnee()->GetDateDebutPremiereSemaine() + 7.0 * (q - 1);
    j.DateFin = j.DateDebut + 6;
    Base->XiJourFerie()->CreerArticle(j);
    Base->RequetesDomaines()->InvaliderDomaineSemainesChomees();
  }
  uint32_t Calendrier2(int32_t ARang) {
    TypeCalendrier c;
    c.Libelle = u"Autre" + U(std::to_string(ARang));
    c.ModeleCalendrier = TypeModeleCalendrier::Personnalise;
    c.Rang = ARang;
    return Base->XiCalendrier()->CreerArticle(c);
  }
  uint32_t Periode(const char16_t* ALibelle, const TypeDomaine& d, uint32_t ACalendrier) {
    uint32_t n = 0;
    S->Creer(OCPC_Utilisateur, ALibelle, d, ACalendrier, n);
    return n;
  }
  void Relier(uint32_t A, uint32_t P, uint32_t C) {
    TypeRelationAlternancePeriodeCalendrierCalendrier r{0, OCRAPCC_Utilisateur, A, P, C};
    Relations()->CreerArticle(r);
  }
  uint32_t AlternanceVide() const { return Base->XiAlternance()->GetNumeroStd(OCA_Vide); }
  uint32_t Alternance(const char16_t* ACode, const TypeDomaine& d) {
    TypeAlternance a;
    Base->XiAlternance()->ValeursParDefaut(a);
    a.Code = ACode;
    a.DomaineAlternance = d;
    return Base->XiAlternance()->CreerArticle(a);
  }

  template <class I>
  void Recenser(IPtr<IInterface> AService) {
    IPtr<IProxyServiceInvocable> p = Nouveau<TProxyEssai>(I::IID);
    p->SetService(AService);
    Proxies.AjouterProxy(p);
  }

  TBaseScoEssai Base;
  TListeProxiesServicesInvocables Proxies;
  std::vector<std::string> Journal;
  IPtr<IServicePeriodeCalendrier> S;
  uint32_t Calendrier = 0;
};

TEST_F(PeriodesCalendrier, UnDecoupageHebdomadaireRefaitNeCreeRien) {
  TypeDomaine H;
  H.AjouterIntervalle(1, 3);  // week 4 a holiday week
  const std::vector<TypeDomaine> f{H, TypeDomaine(), TypeDomaine()};
  // Wednesday 4 September to Wednesday 25 September 2024: weeks 1 to 4 from Monday the 2nd.
  const TDateTime LDebut(EncoderDate(2024, 9, 4)), LFin(EncoderDate(2024, 9, 25));
  const TComptes LAvant = Comptes();
  S->CreerPourCalendrier(TypeModeleCalendrier::Hebdomadaire, Calendrier, LDebut, LFin, f);
  const TComptes LApres = Comptes();
  EXPECT_EQ(LApres.Periodes - LAvant.Periodes, 4);
  EXPECT_EQ(LApres.Alternances - LAvant.Alternances, 4);
  TXiPeriodeCalendrier* t = Base->XiPeriodeCalendrier();
  TypeDomaine s4;
  s4.AjouterSemaine(4);
  const uint32_t p4 = t->ChercherParDomaineEtLibelle(s4, u"Semaine fériée 4");
  ASSERT_NE(p4, 0u);
  EXPECT_EQ(t->Article(p4).Abreviation, u"F");
  EXPECT_EQ(t->Article(p4).Couleur, 255);
  const uint32_t f4 = Base->XiAlternance()->ChercherParCode(u"F4");
  ASSERT_NE(f4, 0u);
  EXPECT_EQ(Base->XiAlternance()->Article(f4).Numerateur, 0u);
  EXPECT_EQ(
      Base->XiRelationAlternancePeriodeCalendrierCalendrier()->AlternanceDePeriodeDansCalendrier(
          p4, Calendrier),
      f4);
  S->CreerPourCalendrier(TypeModeleCalendrier::Hebdomadaire, Calendrier, LDebut, LFin, f);
  EXPECT_EQ(Comptes(), LApres);
}

TEST_F(PeriodesCalendrier, LaCreationForceePrefixeJusquAQuatreSoulignes) {
  TypePeriodeCalendrier m;
  Base->XiPeriodeCalendrier()->ValeursParDefaut(m);
  m.Libelle = u"L";
  m.DomainePeriode.AjouterIntervalle(1, 5);
  uint32_t n = 0;
  const char16_t* LAttendus[] = {u"L", u"_L", u"__L", u"___L", u"____L"};
  for (const char16_t* l : LAttendus) {
    S->ForcerCreerSurModele(m, 0, n);
    ASSERT_NE(n, 0u);
    EXPECT_EQ(Base->XiPeriodeCalendrier()->Article(n).Libelle, l);
  }
  const std::string LAvant = Empreinte();
  EXPECT_ANY_THROW(S->ForcerCreerSurModele(m, 0, n));
  EXPECT_EQ(Empreinte(), LAvant);
}

// A weekly period whose week became a complete holiday week: what was still
// automatic follows (abbreviation, root label, colour, its alternation "2"
// now "F2" with numerator 0); the label a user typed stays.
TEST_F(PeriodesCalendrier, LaSemaineDevenueFerieeNeChangeQueLAutomatique) {
  TParametresAnnee* y = Base->ParametresAnnee();
  TypeDomaine s2;
  s2.AjouterSemaine(2);
  const std::vector<TypeDomaine> f{Semaines(1, 4), s2, TypeDomaine()};
  const TDateTime LDebut = y->GetDateDebutPremiereSemaine();
  S->CreerPourCalendrier(TypeModeleCalendrier::Hebdomadaire, Calendrier, LDebut, LDebut + 27, f);
  const uint32_t p2 = Periodes()->ChercherParDomaineEtLibelle(s2, u"Semaine 2");
  ASSERT_NE(p2, 0u);
  EXPECT_EQ(Periodes()->Article(p2).Couleur, y->GetCouleurFrequence(TypeFrequencePlace::QZ1));
  const uint32_t a2 = Base->XiAlternance()->ChercherParCode(u"2");
  ASSERT_NE(a2, 0u);
  S->ModifierLibelle(p2, u"Ma semaine");
  RendreFeriee(2);
  ASSERT_TRUE(Base->RequetesDomaines()->DomaineSemainesChomees().Contient(2));
  S->MettreAJourHebdoSelonFrequence(p2);
  const TypePeriodeCalendrier p = Periodes()->Article(p2);
  EXPECT_EQ(p.Libelle, u"Ma semaine");
  EXPECT_EQ(p.Abreviation, u"F");
  EXPECT_EQ(p.LibelleRacine, u"F");
  EXPECT_EQ(p.Couleur, 255);
  EXPECT_EQ(Base->XiAlternance()->Article(a2).Code, u"F2");
  EXPECT_EQ(Base->XiAlternance()->Article(a2).Numerateur, 0u);
  EXPECT_EQ(Relations()->AlternanceDePeriodeDansCalendrier(p2, Calendrier), a2);

  // Without a weekly calendar the upkeep is refused.
  TypeCalendrier c = Base->XiCalendrier()->Article(Calendrier);
  c.ModeleCalendrier = TypeModeleCalendrier::Personnalise;
  Base->XiCalendrier()->Modifier(Calendrier, c);
  EXPECT_NE(essai::MessageLeve([&] { S->MettreAJourHebdoSelonFrequence(p2); }), "");
}

// The period's weeks go from 1-10 to other weeks: an alternation that still
// fits keeps its weeks and its relation; one that does not takes the new
// weeks in place of the old, or, when the paired calendar (position 2 for a
// calendar of odd rank) has it, leaves the period.
TEST_F(PeriodesCalendrier, ChangerLesSemainesPorteLeChangementAuxAlternances) {
  struct TCas {
    const char* Nom;
    int32_t Premiere, Derniere;  // the period's new weeks
    bool Voisine;                // A has weeks 11-20 through a second period
    bool DansCalendrierPaire;    // A related to a period of the calendar at position 2
    TypeDomaine AlternanceApres;
    bool RelationGardee;
  };
  const TCas LCas[] = {
      {"compatible", 1, 9, true, false, Semaines(1, 20), true},
      {"étendue", 1, 12, false, false, Semaines(1, 12), true},
      {"étendue, calendrier pair", 1, 12, false, true, Semaines(1, 10), false},
  };
  int32_t i = 0;
  for (const TCas& k : LCas) {
    SCOPED_TRACE(k.Nom);
    // Each case its own calendar at position 2, periods and alternation.
    const UString x = U(std::to_string(++i));
    const uint32_t C2 = Calendrier2(2);
    const uint32_t P = Periode((u"P" + x).c_str(), Semaines(1, 10), Calendrier);
    const uint32_t A = Alternance((u"A" + x).c_str(), Semaines(1, 10));
    Relier(A, P, Calendrier);
    if (k.Voisine) {
      const uint32_t Q = Periode((u"Q" + x).c_str(), Semaines(11, 20), Calendrier);
      Relier(A, Q, Calendrier);
      TypeAlternance a = Base->XiAlternance()->Article(A);
      a.DomaineAlternance = Semaines(1, 20);
      Base->XiAlternance()->Modifier(A, a);
    }
    if (k.DansCalendrierPaire) {
      const uint32_t R = Periode((u"R" + x).c_str(), Semaines(1, 10), C2);
      Relier(A, R, C2);
    }
    S->ModifierDomaineAvecModificationAlternances(P, Semaines(k.Premiere, k.Derniere));
    EXPECT_EQ(Periodes()->Article(P).DomainePeriode, Semaines(k.Premiere, k.Derniere));
    EXPECT_EQ(Base->XiAlternance()->Article(A).DomaineAlternance, k.AlternanceApres);
    EXPECT_EQ(Relations()->ChercherRelationParAlternancePeriodeCalendrier(A, P, Calendrier) != 0,
              k.RelationGardee);
    // Out of position 2 for the next case.
    TypeCalendrier c = Base->XiCalendrier()->Article(C2);
    c.Rang = 100 + uint32_t(i);
    Base->XiCalendrier()->Modifier(C2, c);
  }
}

// The colour update by array: each period whose weeks lie in the frequency's
// and whose colour is the old one takes the new; the others stay.
TEST_F(PeriodesCalendrier, LaCouleurDeFrequenceParTableau) {
  const uint32_t a = Periode(u"A", Semaines(1, 2), 0), b = Periode(u"B", Semaines(1, 5), 0),
                 c = Periode(u"C", Semaines(2, 3), 0);
  for (uint32_t n : {a, b}) S->ModifierCouleur(n, 10);
  S->ModifierCouleur(c, 11);
  IPtr<IResultat> r = S->ActualiserCouleurSurModificationCouleurFrequenceTableau(
      std::vector<uint32_t>{a, b, c}, Semaines(1, 4), 10, 20, OOT_ContinuerSiErreurRetourSucces);
  EXPECT_EQ(Periodes()->Article(a).Couleur, 20);
  EXPECT_EQ(Periodes()->Article(b).Couleur, 10);  // week 5 outside
  EXPECT_EQ(Periodes()->Article(c).Couleur, 11);  // another colour
}

// A deleted period's meeting sessions go to the whole-year period through
// the meeting-sessions service; without that service the deletion fails and
// leaves the period.
TEST_F(PeriodesCalendrier, LaSuppressionDeplaceLesSessionsDeRencontre) {
  // The whole-year period, which a session's period must name.
  if (Periodes()->NumeroAnneeComplete() == 0) {
    uint32_t LAnnee = 0;
    S->Creer(OCPC_Pre_AnneeComplete, u"Année complète", Semaines(1, 52), 0, LAnnee);
    Periodes()->SetNumeroAnneeComplete(LAnnee);
  }
  ASSERT_NE(Periodes()->NumeroAnneeComplete(), 0u);
  const uint32_t P = Periode(u"P", Semaines(1, 5), Calendrier);
  TypeSessionRencontre r;
  Base->XiSessionRencontre()->ValeursParDefaut(r);
  r.NumeroPeriodeCalendrier = P;
  const uint32_t n = Base->XiSessionRencontre()->CreerArticle(r);
  const std::string LAvant = Empreinte();
  EXPECT_NE(essai::MessageLeve([&] { S->Supprimer(P); }).find("Service non recensé"),
            std::string::npos);
  EXPECT_EQ(Empreinte(), LAvant);
  Recenser<IServiceSessionRencontre>(Nouveau<TSessionsEssai>(&*Base, &Journal));
  S->Supprimer(P);
  EXPECT_FALSE(Periodes()->ArticleExiste(P));
  EXPECT_EQ(Journal, std::vector<std::string>{"Sessions " + std::to_string(n) + " -> " +
                                              std::to_string(Periodes()->NumeroAnneeComplete())});
  // A period no session uses asks nothing of that service.
  Journal.clear();
  S->Supprimer(Periode(u"Q", Semaines(1, 5), Calendrier));
  EXPECT_TRUE(Journal.empty());
}

// A deleted period that held the only weeks of the annual alternation "Q1":
// Q1 gets the whole year and the QZ1 choice back, with its row of the
// whole-year period without calendar and in every calendar. The whole-year
// period itself is neither changed nor deleted.
TEST_F(PeriodesCalendrier, UneAlternanceAnnuelleVideeRetrouveLAnnee) {
  if (Periodes()->NumeroAnneeComplete() == 0) {
    uint32_t n = 0;
    S->Creer(OCPC_Pre_AnneeComplete, u"Année complète", Semaines(1, 52), 0, n);
    Periodes()->SetNumeroAnneeComplete(n);
  }
  const uint32_t LAnnee = Periodes()->NumeroAnneeComplete();
  const uint32_t C2 = Calendrier2(2);
  const uint32_t Q1 = Alternance(u"Q1", Semaines(3, 5));
  const uint32_t P = Periode(u"P", Semaines(3, 5), Calendrier);
  Relier(Q1, P, Calendrier);
  S->Supprimer(P);
  const TypeAlternance a = Base->XiAlternance()->Article(Q1);
  EXPECT_EQ(a.DomaineAlternance, TypeDomaine::DepuisValeur(TypeDomaine::Masque));
  EXPECT_EQ(a.ChoixFrequence, CChoixFrequenceQZ1);
  for (uint32_t c : {0u, Calendrier, C2})
    EXPECT_NE(Relations()->ChercherRelationParAlternancePeriodeCalendrier(Q1, LAnnee, c), 0u) << c;

  const TypePeriodeCalendrier LAvant = Periodes()->Article(LAnnee);
  EXPECT_ANY_THROW(S->Supprimer(LAnnee));
  EXPECT_ANY_THROW(S->ModifierDomaine(LAnnee, Semaines(1, 10)));
  ASSERT_TRUE(Periodes()->ArticleExiste(LAnnee));
  EXPECT_EQ(Periodes()->Article(LAnnee).DomainePeriode, LAvant.DomainePeriode);
}

// A period shared by two calendars stays in the reference one; a copy under
// a free label takes its rows in the other: L_1, then L_1_2 while L_1 (same
// weeks) exists.
TEST_F(PeriodesCalendrier, DetacherNommeLaCopieL1PuisL12) {
  const uint32_t C2 = Calendrier2(2);
  const uint32_t P = Periode(u"L", Semaines(1, 5), Calendrier);
  for (const char16_t* LAttendu : {u"L_1", u"L_1_2"}) {
    SCOPED_TRACE(VersUtf8(LAttendu));
    Relier(AlternanceVide(), P, C2);
    S->DetacherDesAutresCalendriers(P, Calendrier);
    EXPECT_EQ(Relations()->CalendriersDeLaPeriode(P), std::vector<uint32_t>{Calendrier});
    const uint32_t LCopie = Periodes()->ChercherParDomaineEtLibelle(Semaines(1, 5), LAttendu);
    ASSERT_NE(LCopie, 0u);
    EXPECT_EQ(Relations()->CalendriersDeLaPeriode(LCopie), std::vector<uint32_t>{C2});
  }
  // Held by the reference calendar alone: nothing to do.
  const TComptes LAvant = Comptes();
  S->DetacherDesAutresCalendriers(P, Calendrier);
  EXPECT_EQ(Comptes(), LAvant);
}

// The copy takes the source's place in the calendar; with the same weeks its
// label gets its "_".
TEST_F(PeriodesCalendrier, DupliquerRemplaceLaSourceDansLeCalendrier) {
  const uint32_t C2 = Calendrier2(2);
  const uint32_t P = Periode(u"L", Semaines(1, 5), Calendrier);
  Relier(AlternanceVide(), P, C2);
  uint32_t LCopie = 0;
  S->Dupliquer(P, C2, false, LCopie);
  ASSERT_NE(LCopie, 0u);
  EXPECT_EQ(Periodes()->Article(LCopie).Libelle, u"_L");
  EXPECT_EQ(Periodes()->Article(LCopie).OrigineCreation, OCPC_Utilisateur);
  EXPECT_EQ(Relations()->CalendriersDeLaPeriode(P), std::vector<uint32_t>{Calendrier});
  EXPECT_EQ(Relations()->CalendriersDeLaPeriode(LCopie), std::vector<uint32_t>{C2});
}

// A new school year, periods kept: the weekly calendar is cut again through
// the calendars service; in another calendar a period ending on the old last
// week follows the new one (extended or cut), one starting after it goes.
TEST_F(PeriodesCalendrier, LeChangementDAnneeEtendCoupeOuSupprimeLesPeriodes) {
  struct TCas {
    const char* Nom;
    int32_t NouveauNombre;
    TypeDomaine B;  // weeks 21-36 before
    bool CGarde;    // weeks 33-36 before
  };
  const TCas LCas[] = {
      {"deux semaines de plus", 38, Semaines(21, 38), true},
      {"plus courte", 30, Semaines(21, 30), false},
  };
  Recenser<IServiceCalendrier>(Nouveau<TCalendriersEssai>(&Journal));
  int32_t i = 0;
  for (const TCas& k : LCas) {
    SCOPED_TRACE(k.Nom);
    const UString x = U(std::to_string(++i));
    const uint32_t C2 = Calendrier2(1 + i);
    const uint32_t A = Periode((u"A" + x).c_str(), Semaines(1, 20), C2);
    const uint32_t B = Periode((u"B" + x).c_str(), Semaines(21, 36), C2);
    const uint32_t C = Periode((u"C" + x).c_str(), Semaines(33, 36), C2);
    Periode((u"D" + x).c_str(), Semaines(1, 10), C2);
    Journal.clear();
    const TDateTime LDebut(EncoderDate(2025, 9, 3)), LFin(EncoderDate(2026, 6, 30));
    S->MettreAJourSurChangementAnneeScolaire(true, k.NouveauNombre, 36, LDebut, LFin,
                                             std::vector<TypeDomaine>(3));
    ASSERT_EQ(Journal.size(), 1u);
    EXPECT_EQ(Journal[0].rfind("Reinitialiser 2 ", 0), 0u) << Journal[0];
    EXPECT_EQ(Periodes()->Article(A).DomainePeriode, Semaines(1, 20));
    EXPECT_EQ(Periodes()->Article(B).DomainePeriode, k.B);
    EXPECT_EQ(Periodes()->ArticleExiste(C), k.CGarde);
  }
}

// The test calendar: the holidays asked of the holidays service (the year's
// dates removed, weeks 14 to 23 added), then its six periods, the two
// "normal" ones with an alternation of their own; a year ending before week
// 11 leaves a period description without weeks: refused, nothing written.
TEST_F(PeriodesCalendrier, LeCalendrierDeTestEtSesSixPeriodes) {
  Recenser<IServiceJourFerie>(Nouveau<TJoursFeriesEssai>(&Journal));
  TParametresAnnee* y = Base->ParametresAnnee();
  const TDateTime d = y->GetDateDebutPremiereSemaine();
  TDateTime LPremiere = d, LDerniere = y->GetDateFinDerniereSemaine();
  const TComptes LAvant = Comptes();
  S->CreerPourCalendrier(TypeModeleCalendrier::PourTestAuto, Calendrier, LPremiere, LDerniere, {});
  ASSERT_EQ(Journal.size(), 1u);
  EXPECT_EQ(Journal[0], "Feries " + std::to_string(int(d.Valeur)) + "-" +
                            std::to_string(int(LDerniere.Valeur)) + " " +
                            std::to_string(int(d.Valeur) + 7 * 13) + "-" +
                            std::to_string(int(d.Valeur) + 7 * 22) + " 1100 0");
  EXPECT_EQ(Comptes().Periodes - LAvant.Periodes, 6);
  const uint32_t LDerniereSemaine = y->GetNumeroDerniereSemaine();
  struct TAttendue {
    const char16_t* Libelle;
    int32_t Premiere, Derniere;
    const char16_t* Code;
  };
  const TAttendue LAttendues[] = {
      {u"TestNormal1", 1, 10, u"N1"},
      {u"TestMono1", 11, 11, nullptr},
      {u"TestMono2", 12, 12, nullptr},
      {u"TestPatho1", 13, 14, nullptr},
      {u"TestPatho2", 15, 20, nullptr},
      {u"TestNormal2", 21, std::min(52, int32_t(LDerniereSemaine)), u"N2"}};
  for (const TAttendue& a : LAttendues) {
    SCOPED_TRACE(VersUtf8(a.Libelle));
    const uint32_t P =
        Periodes()->ChercherParDomaineEtLibelle(Semaines(a.Premiere, a.Derniere), a.Libelle);
    ASSERT_NE(P, 0u);
    if (a.Code) {
      EXPECT_EQ(Relations()->AlternanceDePeriodeDansCalendrier(P, Calendrier),
                Base->XiAlternance()->ChercherParCode(a.Code));
    } else {
      EXPECT_NE(Relations()->ChercherRelationParAlternancePeriodeCalendrier(AlternanceVide(), P,
                                                                            Calendrier),
                0u);
    }
  }

  // A year of 10 weeks: "TestMono1" (week 11) has none left.
  TBaseScoEssai b;
  TListeProxiesServicesInvocables l;
  TSetupBaseXi::SetListeProxies(&*b, &l);
  CreerServicesDeclares(&l, nullptr, &*b);
  std::vector<std::string> LJournal;
  IPtr<IProxyServiceInvocable> p = Nouveau<TProxyEssai>(IServiceJourFerie::IID);
  p->SetService(Nouveau<TJoursFeriesEssai>(&LJournal));
  l.AjouterProxy(p);
  TParametresAnnee* z = b->ParametresAnnee();
  z->SetDerniereDate(z->GetDateDebutPremiereSemaine() + 7 * 9 + 4);
  ASSERT_EQ(z->GetNumeroDerniereSemaine(), 10u);
  const int32_t LPeriodes = b->XiPeriodeCalendrier()->NbArticles();
  EXPECT_EQ(essai::MessageLeve([&] {
              l.GetService<IServicePeriodeCalendrier>()->CreerPourCalendrier(
                  TypeModeleCalendrier::PourTestAuto, 0, z->GetDateDebutPremiereSemaine(),
                  z->GetDateFinDerniereSemaine(), {});
            }),
            "Un des domaines de périodes dépasse la fin d'année");
  EXPECT_EQ(b->XiPeriodeCalendrier()->NbArticles(), LPeriodes);
  TSetupBaseXi::SetListeProxies(&*b, nullptr);
  l.Vider();
}

// The test calendar against the real holidays service: the year's holidays
// give way to one holiday from week 14 to week 23, whose complete weeks
// reach the frequencies, and the six periods follow.
TEST_F(PeriodesCalendrier, LeCalendrierDeTestParLeVraiServiceDesFeries) {
  IPtr<IInterface> LSuites(
      static_cast<IServiceSubstitut*>(Nouveau<TSuitesFeriesEssai>(&Journal).get()));
  for (const TGUID& g :
       {IServiceSubstitut::IID, IServiceGestionFrequences::IID, IServiceAbsenceEleve::IID,
        IServiceRetard::IID, IServiceAbsenceInternat::IID, IServiceAbsenceRessource::IID}) {
    IPtr<IProxyServiceInvocable> p = Nouveau<TProxyEssai>(g);
    p->SetService(LSuites);
    Proxies.AjouterProxy(p);
  }
  TParametresAnnee* y = Base->ParametresAnnee();
  const TDateTime d = y->GetDateDebutPremiereSemaine();
  RendreFeriee(5);
  const TComptes LAvant = Comptes();
  S->CreerPourCalendrier(TypeModeleCalendrier::PourTestAuto, Calendrier, d,
                         y->GetDateFinDerniereSemaine(), {});
  const int32_t j = int32_t(Base->ParametresGrille()->GetPremierJourSemaine());
  TXiJourFerie* f = Base->XiJourFerie();
  ASSERT_EQ(f->NbArticles(), 1);
  const uint32_t n = f->ChercherParDateDebut(TMethodesCalendrier::Date(14, j, d));
  ASSERT_NE(n, 0u);
  EXPECT_EQ(f->Article(n).DateFin.Valeur, TMethodesCalendrier::Date(23, j, d).Valeur);
  ASSERT_FALSE(Journal.empty());
  EXPECT_EQ(Journal.front(), "Verrouiller");
  EXPECT_EQ(Journal.back(), "Deverrouiller");
  bool LFrequences = false;
  for (const std::string& l : Journal)
    LFrequences = LFrequences || l.starts_with("Frequences [14..22");
  EXPECT_TRUE(LFrequences);
  EXPECT_EQ(Comptes().Periodes - LAvant.Periodes, 6);
}

// A new school year, periods kept, with the real calendars service: the
// weekly calendar is cut again over the new dates, one period a week.
TEST_F(PeriodesCalendrier, LeChangementDAnneeRecoupeLHebdomadaireParLeVraiServiceDesCalendriers) {
  // The whole-year period, which the annual relations of the new cut name.
  if (Periodes()->NumeroAnneeComplete() == 0) {
    uint32_t n = 0;
    S->Creer(OCPC_Pre_AnneeComplete, u"Année complète", Semaines(1, 52), 0, n);
    Periodes()->SetNumeroAnneeComplete(n);
  }
  const TDateTime LDebut(EncoderDate(2024, 9, 4)), LFin(EncoderDate(2024, 9, 25));
  TypeDomaine H;
  H.AjouterIntervalle(1, 6);
  const std::vector<TypeDomaine> f{H, TypeDomaine(), TypeDomaine()};
  S->CreerPourCalendrier(TypeModeleCalendrier::Hebdomadaire, Calendrier, LDebut, LFin, f);
  ASSERT_EQ(Relations()->NbPeriodesDuCalendrier(Calendrier, 1), 4);
  S->MettreAJourSurChangementAnneeScolaire(true, 6, 4, LDebut, LFin + 14.0, f);
  const std::vector<uint32_t> LPeriodes = Relations()->PeriodesDuCalendrier(Calendrier, 1);
  TypeDomaine LSemaines;
  for (uint32_t p : LPeriodes) {
    EXPECT_EQ(Periodes()->Article(p).DomainePeriode.NombreSemaines(), 1) << p;
    LSemaines.AjouterDomaine(Periodes()->Article(p).DomainePeriode);
  }
  EXPECT_EQ(LPeriodes.size(), 6u);
  EXPECT_EQ(LSemaines, Semaines(1, 6));
}

// A trimester cut whose predefined "T1" another alternation's code holds:
// that one takes the first free renaming code; with the 22 taken the cut is
// refused by name and writes nothing.
TEST_F(PeriodesCalendrier, LeCodeT1PrisEstRenommeOuLaCoupeRefusee) {
  TParametresAnnee* y = Base->ParametresAnnee();
  const uint32_t LAutre = Alternance(u"T1", Semaines(1, 2));
  const std::vector<UString> LCandidats = CandidatsRenommage(u"T1");
  ASSERT_EQ(LCandidats.size(), 22u);
  for (size_t i = 0; i < LCandidats.size(); ++i) Alternance(LCandidats[i].c_str(), Semaines(1, 2));
  const std::string LAvant = Empreinte();
  const std::string LRefus = essai::MessageLeve([&] {
    S->CreerPourCalendrier(TypeModeleCalendrier::Trimestriel, Calendrier,
                           y->GetDateDebutPremiereSemaine(), y->GetDateFinDerniereSemaine(), {});
  });
  EXPECT_EQ(
      LRefus,
      "Aucun code libre pour renommer l'alternance T1 : les 22 lettres de renommage sont prises");
  EXPECT_EQ(Empreinte(), LAvant);
  EXPECT_EQ(Base->XiAlternance()->Article(LAutre).Code, u"T1");

  // One candidate freed: the other alternation takes it.
  Base->XiAlternance()->Supprimer(Base->XiAlternance()->ChercherParCode(LCandidats[3]));
  S->CreerPourCalendrier(TypeModeleCalendrier::Trimestriel, Calendrier,
                         y->GetDateDebutPremiereSemaine(), y->GetDateFinDerniereSemaine(), {});
  EXPECT_EQ(Base->XiAlternance()->Article(LAutre).Code, LCandidats[3]);
  EXPECT_NE(Base->XiAlternance()->GetNumeroStd(OCA_PreSiTrim_T1), LAutre);
}

// Giving a period the alternation it already has changes no relation nor
// alternation.
TEST_F(PeriodesCalendrier, LaMemeAlternanceNeChangeRien) {
  const uint32_t P = Periode(u"P", Semaines(1, 10), Calendrier);
  const uint32_t A = Alternance(u"A", Semaines(1, 10));
  S->ModifierAlternance(P, A);
  ASSERT_EQ(Relations()->AlternanceDePeriodeDansCalendrier(P, Calendrier), A);
  std::vector<TypeRelationAlternancePeriodeCalendrierCalendrier> LAvant;
  for (uint32_t n : Relations()->GetNumerosArticles()) LAvant.push_back(Relations()->Article(n));
  const TypeAlternance a = Base->XiAlternance()->Article(A);
  S->ModifierAlternance(P, A);
  std::vector<TypeRelationAlternancePeriodeCalendrierCalendrier> LApres;
  for (uint32_t n : Relations()->GetNumerosArticles()) LApres.push_back(Relations()->Article(n));
  ASSERT_EQ(LApres.size(), LAvant.size());
  for (size_t i = 0; i < LAvant.size(); ++i) {
    EXPECT_EQ(LApres[i].Ident, LAvant[i].Ident);
    EXPECT_EQ(LApres[i].NumeroAlternance, LAvant[i].NumeroAlternance);
  }
  EXPECT_EQ(Base->XiAlternance()->Article(A).DomaineAlternance, a.DomaineAlternance);
  EXPECT_EQ(Base->XiAlternance()->Article(A).ChoixFrequence, a.ChoixFrequence);
}

}  // namespace periode_calendrier_test
}  // namespace tessaron
