// The link check between class parts with the overlap analysis: courses of
// the two parts at the same place refuse the link whichever part has fewer
// courses, a substitute in the way refuses it unless forced (then it loses
// the weeks where they meet), and a check leaves links and courses as they
// were. The real link-record service; substitutes are a recording double.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "database/ServiceBaseXi.h"
#include "essais/RefusEssai.h"
#include "foundation/noyau/FormatDate.h"
#include "invocation/ServiceInvocable.h"
#include "school/base/ServicesAssociation.h"
#include "school/base/tests/ReferencesRequisesEssai.h"
#include "school/engine/tests/BaseAnneeEssai.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/life/ServiceSco_Eleve.h"
#include "school/interfaces/structure/ServiceSco_GestionParties.h"
#include "school/interfaces/timetable/ProxiesServicesCours.h"
#include "school/interfaces/timetable/ServiceSco_Cours.h"
#include "school/interfaces/timetable/ServiceSco_PlacementCoursDirect.h"
#include "school/interfaces/timetable/ServiceSco_Substitut.h"
#include "school/model/life/TableSco_Eleve.h"
#include "school/model/life/TableSco_RelationRessourceEleve.h"
#include "school/model/settings/OptionsNebrix.h"
#include "school/model/settings/ParametresAnnee.h"
#include "school/model/structure/TableSco_RelationPartiesDeClasse.h"
#include "school/model/timetable/TableSco_AnnulationCours.h"
#include "school/structure/ImplServiceSco_GestionParties.h"

namespace tessaron {
namespace lien_parties_cours_test {
namespace {

using G = TypeGenreRessource;
using S = TypeStatutCours;
using essai::Semaines;

const TypeDomaine KAnnee = Semaines({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});

class TServiceCoursEssai : public TServiceInvocable, public TNonApplicable_IServiceCours {
 public:
  TS_CLASSE(TServiceCoursEssai, TServiceInvocable)
  TS_INTERFACES(IServiceCours)
  using TServiceInvocable::TServiceInvocable;
  void DomaineAnnulationSurPlace(uint32_t, const TypePlaceEtDuree&, TypeDomaine& ADomaine,
                                 const TypeCausesAnnulationCours&) override {
    ADomaine.Vider();
  }
  // Raises as the course service of a base without a violation manager.
  void ActiverViolations(const TypeOptionViolation&) override {
    if (SansGestionViolations) throw EOperationNonApplicable(u"Violations non activables");
  }
  bool SansGestionViolations = false;

 protected:
  void DeclarerProxies() override { RecenserProxy(CreerProxyServiceCours(IServiceCours::IID)); }
};

class TSubstitutsEssai : public TServiceInvocable, public TNonApplicable_IServiceSubstitut {
 public:
  TS_CLASSE(TSubstitutsEssai, TServiceInvocable)
  TS_INTERFACES(IServiceSubstitut)
  TSubstitutsEssai(TListeProxiesServicesInvocables* AListe, std::vector<std::string>* AJournal)
      : TServiceInvocable(AListe), J(AJournal) {}
  void VerrouillerMajAnnulationsPourFairePlace() override {}
  void DeverrouillerMajAnnulationsPourFairePlace() override {}
  void EnleverDomaineSubstitutMemeVerrouille(uint32_t s, const TypeDomaine& d, uint32_t) override {
    J->push_back("enlever " + std::to_string(s) + " " + VersUtf8(d.ToString()));
  }

 protected:
  void DeclarerProxies() override {
    RecenserProxy(CreerProxyServiceAssociation(IServiceSubstitut::IID, nullptr));
  }

 private:
  std::vector<std::string>* J;
};

// The temporary pupil of a pupil check, written in the table.
class TElevesEssai : public TServiceInvocable, public TNonApplicable_IServiceEleve {
 public:
  TS_CLASSE(TElevesEssai, TServiceInvocable)
  TS_INTERFACES(IServiceEleve)
  TElevesEssai(TListeProxiesServicesInvocables* AListe, TBaseXiSco* ABase)
      : TServiceInvocable(AListe), B(ABase) {}
  void Creer(const UString& ANom, const UString& APrenom, TDateTime,
             uint32_t& ANumeroCree) override {
    TypeEleve e;
    B->XiEleve()->ValeursParDefaut(e);
    e.Nom = ANom;
    e.Prenom = APrenom;
    // Rows of its own: the check's simulation rolls them back with it.
    ANumeroCree = TReferencesRequisesEssai().Creer(B->XiEleve(), e);
  }

 protected:
  void DeclarerProxies() override {
    RecenserProxy(CreerProxyServiceAssociation(IServiceEleve::IID, nullptr));
  }

 private:
  TBaseXiSco* B;
};

// A depose takes the course off the grid (state only), a son only when its
// options allow it, as the placement service does. Each depose is noted
// with the options that matter and the state of the courses deposed before.
class TPlacementEssai : public TServiceInvocable,
                        public TNonApplicable_IServicePlacementCoursDirect {
 public:
  TS_CLASSE(TPlacementEssai, TServiceInvocable)
  TS_INTERFACES(IServicePlacementCoursDirect)
  TPlacementEssai(TListeProxiesServicesInvocables* AListe, TBaseXiSco* ABase,
                  std::vector<std::string>* AJournal)
      : TServiceInvocable(AListe), B(ABase), J(AJournal) {}
  TypeRefusMultiple Deposer(const TypeDateEffet&, std::span<const uint32_t> AListe,
                            const TypeDomaine& ADomaine, const TypeDomaine& AProteges,
                            const TypeOptionsDeposeCours& AOptions) override {
    TypeRefusMultiple r;
    for (uint32_t c : AListe) {
      std::string e = "deposer " + std::to_string(c);
      if (ADomaine != TypeDomaine::DepuisValeur(TypeDomaine::Masque) || AProteges != ADomaine)
        e += " partiel";
      for (auto [o, n] : {std::pair{cAutoriserDeposeFils, " fils"},
                          std::pair{cAutoriserDeposeCloture, " cloture"},
                          std::pair{cAutoriserDeposeVerrouilles, " verrous"}})
        if (AOptions.Contient(o)) e += n;
      for (uint32_t d : Deposes)
        if (B->XiCours()->Article(d).Etat != TypeEtatCours::Pose)
          e += " " + std::to_string(d) + " encore depose";
      J->push_back(e);
      TypeCours x = B->XiCours()->Article(c);
      if (x.Parente == TypeParenteCours::CoursFils && !AOptions.Contient(cAutoriserDeposeFils)) {
        AjouterRefusMultiple(r, CODE_REFUS_COURS_FILS, 0);
        continue;
      }
      x.Etat = TypeEtatCours::APoser;
      B->XiCours()->Modifier(c, x);
      Deposes.push_back(c);
    }
    return r;
  }

 protected:
  void DeclarerProxies() override {
    RecenserProxy(CreerProxyServiceAssociation(IServicePlacementCoursDirect::IID, nullptr));
  }

 private:
  TBaseXiSco* B;
  std::vector<std::string>* J;
  std::vector<uint32_t> Deposes;
};

TypeOptionsNebrix SansLiensDansCoursEtGroupe() {
  TypeOptionsNebrix o = OptionsNebrix();
  o.LiensPossiblesDansCoursEtGroupe = false;
  return o;
}

// A class with two parts P and Q of one partition, over weeks 1 to 10.
class LienPartiesCours : public ::testing::Test {
 protected:
  LienPartiesCours() {
    auto* a = Base->ParametresAnnee();
    a->SetPremiereDate(EncoderDate(2025, 9, 1));
    a->SetDerniereDate(EncoderDate(2025, 11, 9));
    TSetupBaseXi::SetListeProxies(Base.B(), &Proxies);
    CreerServicesDeclares(&Proxies, nullptr, Base.B());
    ServiceCours = Nouveau<TServiceCoursEssai>(&Proxies);
    Nouveau<TSubstitutsEssai>(&Proxies, &Journal);
    Nouveau<TElevesEssai>(&Proxies, Base.B());
    Nouveau<TPlacementEssai>(&Proxies, Base.B(), &Journal);
    Nouveau<TServiceGestionParties>(&Proxies, nullptr, Base.B());
    L = Proxies.GetService<IServiceGestionParties>();
    I = Proxies.GetService<IServiceIntegriteGestionParties>();
    const uint32_t k = Base.Classe();
    P = Base.Partie(k);
    Q = Base.Partie(k);
  }
  ~LienPartiesCours() override {
    L = nullptr;
    I = nullptr;
    ServiceCours = nullptr;
    TSetupBaseXi::SetListeProxies(Base.B(), nullptr);
    Proxies.Vider();
  }
  // A simple course placed at APlace over weeks 1 to 10 with the part.
  uint32_t Cours(uint32_t APartie, uint32_t APlace, S AStatut = S::EnseignementNormal) {
    const uint32_t c = Base.Cours(1, KAnnee);
    TypeCours x = Base->XiCours()->Article(c);
    x.Periode = TypeGenrePeriode::SemaineAB;
    x.Place = APlace;
    x.Etat = TypeEtatCours::Pose;
    x.StatutCours = AStatut;
    Base->XiCours()->Modifier(c, x);
    Base.Ressource(c, G::PartieDivision, APartie, KAnnee);
    return c;
  }
  // Cancelled over the whole year.
  void Annuler(uint32_t ACours) {
    TypeAnnulationCours a;
    Base->XiAnnulationCours()->ValeursParDefaut(a);
    a.NumeroCours = ACours;
    a.GenreCauseAnnulation = cacManuelle;
    a.DomaineAnnulation = KAnnee;
    Refs.Creer(Base->XiAnnulationCours(), a);
  }
  // The links and the courses' places and weeks.
  std::tuple<std::vector<std::tuple<uint32_t, uint32_t, bool>>, std::vector<std::string>> Etat() {
    std::vector<std::tuple<uint32_t, uint32_t, bool>> l;
    for (uint32_t n : *Base->XiRelationPartiesDeClasse()) {
      const TypeRelationPartiesDeClasse& r = Base->XiRelationPartiesDeClasse()->Article(n);
      l.emplace_back(r.NumeroPartie1, r.NumeroPartie2, r.Obligatoire);
    }
    std::vector<std::string> c;
    for (uint32_t n : *Base->XiCours()) {
      const TypeCours& x = Base->XiCours()->Article(n);
      c.push_back(std::to_string(n) + "@" + std::to_string(x.Place) + "/" +
                  std::to_string(int(x.Etat)) + VersUtf8(x.DomaineCours.ToString()));
    }
    return {l, c};
  }

  const TOptionsNebrixTemporaires Options{SansLiensDansCoursEtGroupe()};
  essai::TBaseAnnee Base;
  TListeProxiesServicesInvocables Proxies;
  std::vector<std::string> Journal;
  TReferencesRequisesEssai Refs;
  IPtr<TServiceCoursEssai> ServiceCours;
  IPtr<IServiceGestionParties> L;
  IPtr<IServiceIntegriteGestionParties> I;
  uint32_t P = 0, Q = 0;
};

TEST_F(LienPartiesCours, CoursSimultanesQuellePartieQueCeSoit) {
  const uint32_t cp = Cours(P, 3);
  const uint32_t cq = Cours(Q, 3);
  Cours(Q, 20);  // Q has more relations: P is examined
  const auto LAvant = Etat();
  for (const auto& [x, y] : {std::pair{P, Q}, std::pair{Q, P}}) {
    std::vector<uint32_t> LSimultanes, LCommuns, LGroupes;
    EXPECT_EQ(I->DiagnostiquerLien(x, y, LSimultanes, LCommuns, LGroupes), 0x0020);
    EXPECT_EQ(LSimultanes, std::vector<uint32_t>{cq});
    EXPECT_EQ(I->CausesRefusLien(x, y), 0x0020);
  }
  Cours(P, 30);
  Cours(P, 31);  // now Q is examined
  std::vector<uint32_t> LSimultanes, LCommuns, LGroupes;
  EXPECT_EQ(I->DiagnostiquerLien(P, Q, LSimultanes, LCommuns, LGroupes), 0x0020);
  EXPECT_EQ(LSimultanes, std::vector<uint32_t>{cp});
  EXPECT_NE(
      essai::Refus([&] { L->LierLesParties(P, Q, false, false); }).find("cours en même temps"),
      std::string::npos);
  // At different places nothing is in the way.
  const uint32_t r = Base->XiRelationPartiesDeClasse()->NbArticles();
  EXPECT_EQ(r, 0u);
  EXPECT_EQ(std::get<0>(Etat()), std::get<0>(LAvant));
}

TEST_F(LienPartiesCours, SubstitutSimultaneRefuseOuForce) {
  const uint32_t s = Cours(P, 5, S::EnseignementRemplacement);
  Cours(Q, 5);
  const auto LAvant = Etat();
  EXPECT_EQ(I->CausesRefusLien(P, Q), 0x0040);
  EXPECT_EQ(Etat(), LAvant);
  L->LierLesParties(P, Q, false, true);
  EXPECT_EQ(Journal, std::vector<std::string>{"enlever " + std::to_string(s) + " [1..10]"});
  EXPECT_EQ(Base->XiRelationPartiesDeClasse()->NbArticles(), 2);
}

TEST_F(LienPartiesCours, SansCoursEnMemeTempsLeLienSeFait) {
  Cours(P, 3);
  Cours(Q, 4);
  EXPECT_EQ(I->CausesRefusLien(P, Q), 0);
  L->LierLesParties(P, Q, false, false);
  EXPECT_EQ(Base->XiRelationPartiesDeClasse()->NbArticles(), 2);
}

// Pupil mode: pupils of both parts over the whole period decide alone;
// otherwise the courses refuse, and nothing of the temporary pupil stays.
TEST_F(LienPartiesCours, ModeElevesAvecElevesCommuns) {
  Cours(P, 3);
  Cours(Q, 3);
  const TDateTime d = EncoderDate(2025, 9, 1), f = EncoderDate(2025, 11, 9);
  const int32_t LEleves = Base->XiEleve()->NbArticles();
  EXPECT_EQ(I->CausesRefusLienSurPeriode(P, Q, d, f), 0x0020);
  EXPECT_EQ(Base->XiEleve()->NbArticles(), LEleves);
  EXPECT_EQ(Base->XiRelationRessourceEleve()->NbArticles(), 0);
  TypeEleve e;
  Base->XiEleve()->ValeursParDefaut(e);
  e.Nom = u"Commun";
  const uint32_t x = Refs.Creer(Base->XiEleve(), e);
  for (uint32_t p : {P, Q}) {
    TypeRelationRessourceEleve m;
    Base->XiRelationRessourceEleve()->ValeursParDefaut(m);
    m.GenreRessource = G::PartieDivision;
    m.NumeroRessource = p;
    m.NumeroEleve = x;
    m.DateDebut = d - 10;
    m.DateFin = f + 10;
    Base->XiRelationRessourceEleve()->CreerArticle(m);
  }
  EXPECT_EQ(I->CausesRefusLienSurPeriode(P, Q, d, f), 0);
  std::vector<uint32_t> LNonLiables{99};
  I->PartiesNonLiablesSurPeriode(P, 0, LNonLiables, d, f);
  EXPECT_TRUE(LNonLiables.empty());
  EXPECT_EQ(Base->XiRelationRessourceEleve()->NbArticles(), 2);
}

// Pupil mode without GAEV: a course meets the link only in the weeks it
// still takes place; cancelled all along, it refuses nothing.
TEST_F(LienPartiesCours, ModeElevesSansLesSemainesAnnulees) {
  const TDateTime d = EncoderDate(2025, 9, 1), f = EncoderDate(2025, 11, 9);
  const uint32_t cp = Cours(P, 3);
  const uint32_t cq = Cours(Q, 3);
  // Uncancelled they refuse it (ModeElevesAvecElevesCommuns).
  for (uint32_t c : {cp, cq}) Annuler(c);
  EXPECT_EQ(I->CausesRefusLienSurPeriode(P, Q, d, f), 0);
  // A link of records still meets them.
  EXPECT_EQ(I->CausesRefusLien(P, Q), 0x0020);
}

// The dry runs switch violations off around the check; a base without a
// violation manager has none to switch and still gets its causes.
TEST_F(LienPartiesCours, EssaisSansGestionDesViolations) {
  Cours(P, 3);
  Cours(Q, 3);
  ServiceCours->SansGestionViolations = true;
  const TDateTime d = EncoderDate(2025, 9, 1), f = EncoderDate(2025, 11, 9);
  EXPECT_EQ(I->CausesRefusLienSurPeriode(P, Q, d, f), 0x0020);
  EXPECT_FALSE(I->LienPossibleAvant(P, Q, f));
}

// Pupil mode, sibling courses kept from sharing pupils: each child course of
// the examined part is taken off the grid in a simulation of its own, and a
// sibling holding the other part at its former place refuses the link, over
// the child's potential weeks even when it is cancelled all year (the
// course analysis with the link then skips it). Each depose is undone before
// the next, and the check leaves the courses and pupils as they were.
TEST_F(LienPartiesCours, ModeElevesFreresHorsGrille) {
  const TDateTime d = EncoderDate(2025, 9, 1), f = EncoderDate(2025, 11, 9);
  const uint32_t LPere = Base.Pere(2, KAnnee, TypeGenrePeriode::SemaineAB);
  TypeCours x = Base->XiCours()->Article(LPere);
  x.Place = 10;
  x.Etat = TypeEtatCours::Pose;
  Base->XiCours()->Modifier(LPere, x);
  auto Fils = [&](uint32_t APartie, uint32_t APlace) {
    const uint32_t c = Base.Fils(LPere, APlace, 1, KAnnee);
    TypeCours y = Base->XiCours()->Article(c);
    y.Etat = TypeEtatCours::Pose;
    Base->XiCours()->Modifier(c, y);
    Base.Ressource(c, G::PartieDivision, APartie, KAnnee);
    Annuler(c);
    return c;
  };
  const uint32_t c1 = Fils(P, 0);
  const uint32_t c3 = Fils(P, 1);
  Fils(Q, 0);  // beside c1
  Cours(Q, 30);
  Cours(Q, 31);  // P is examined
  const std::string LOptions = " fils cloture verrous";
  const std::vector<std::string> LDeposes{"deposer " + std::to_string(c1) + LOptions,
                                          "deposer " + std::to_string(c3) + LOptions};
  // A substitute child course is taken off the grid too, but refuses nothing.
  const struct {
    bool Empecher;
    S Statut;
    uint16_t Causes;
    std::vector<std::string> Deposes;
  } LCas[] = {
      {false, S::EnseignementNormal, 0, {}},
      {true, S::EnseignementNormal, 0x0020, LDeposes},
      {true, S::EnseignementRemplacement, 0, LDeposes},
  };
  for (const auto& k : LCas) {
    SCOPED_TRACE(testing::Message() << k.Empecher << " " << int(k.Statut));
    TypeCours y = Base->XiCours()->Article(c1);
    y.StatutCours = k.Statut;
    Base->XiCours()->Modifier(c1, y);
    const auto LAvant = Etat();
    const int32_t LEleves = Base->XiEleve()->NbArticles();
    TypeOptionsNebrix o = OptionsNebrix();
    o.GestionSemaines.EmpecherElevesEnCommunCoursFreres = k.Empecher;
    const TOptionsNebrixTemporaires LOptionsCas(o);
    Journal.clear();
    EXPECT_EQ(I->CausesRefusLienSurPeriode(P, Q, d, f), k.Causes);
    EXPECT_EQ(Journal, k.Deposes);
    EXPECT_EQ(Etat(), LAvant);
    EXPECT_EQ(Base->XiEleve()->NbArticles(), LEleves);
    EXPECT_EQ(Base->XiRelationRessourceEleve()->NbArticles(), 0);
  }
}

}  // namespace
}  // namespace lien_parties_cours_test
}  // namespace tessaron
