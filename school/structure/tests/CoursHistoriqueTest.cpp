// The historical courses service on a small school, its later services
// recorded: the refusals with their messages, the copies of a father's sons
// and one copy per run of weeks with the same resources, the history
// cancellation made or extended, the removal of every historisation with
// both locks given back after a failure, and the administrator's right.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "essais/RefusEssai.h"
#include "foundation/noyau/FormatDate.h"
#include "school/interfaces/timetable/ServiceSco_AnnulationCours.h"
#include "school/interfaces/timetable/ServiceSco_AnnulationCoursDirect.h"
#include "school/interfaces/timetable/ServiceSco_CoursHistoriqueDirect.h"
#include "school/interfaces/timetable/ServiceSco_Substitut.h"
#include "school/interfaces/timetable/ServiceSco_SubstitutDirect.h"
#include "school/model/settings/ParametresAnnee.h"
#include "school/model/settings/ParametresConfiguration.h"
#include "school/model/timetable/TableSco_AnnulationCours.h"
#include "school/model/timetable/TableSco_Cours.h"
#include "school/model/timetable/TableSco_RelationCoursRessource.h"
#include "school/model/timetable/TableSco_RelationCoursSubstitut.h"
#include "school/structure/ImplServiceSco_CoursHistoriqueDirect.h"
#include "school/structure/tests/EcoleEssai.h"

namespace tessaron {
namespace essai_cours_historique {

using essai::Refus;
using essai_structure::TDouble;

// Both the journal entries and the expected strings pass through this rendering, so the tests
// compare weeks without depending on how a domain is spelled out.
std::string D(const TypeDomaine& d) {
  return VersUtf8(d.ToString());
}

// Copies made as substitutes of the historical role, in the tables.
class TSubstitutsDirectsEssai : public TDouble, public TNonApplicable_IServiceSubstitutDirect {
 public:
  TS_CLASSE(TSubstitutsDirectsEssai, TDouble)
  TS_INTERFACES(IServiceSubstitutDirect)
  using TDouble::TDouble;
  // Two week domains come in: a goes into the journal, s becomes the weeks of the copy and of its
  // link. The call is noted before anything is written, so a call named in Echecs raises with the
  // tables unchanged.
  uint32_t CreerSubstitutPlace(uint32_t c, const TypeDomaine& a, const TypeDomaine& s, uint32_t,
                               uint32_t, const TypeForcageSubstitut&, const TypeDomaine&,
                               const TypeRoleSubstitut& r, bool) override {
    // The suffix appears only for the historical role, so an expected string that ends in " histo"
    // checks the role as well as the course and the weeks.
    J->Noter("CreerSubstitutPlace " + N(c) + " " + D(a) +
             (r == cRolePourHistorique ? " histo" : ""));
    // The copy starts from the model's whole row: place, duration and the other fields carry over,
    // and only the four set below differ.
    TypeCours h = B->XiCours()->Article(c);
    h.StatutCours = TypeStatutCours::EnseignementHistorique;
    // The model may be a son. Without these two lines its copy would stay tied to the father; a
    // copy of f1, son of p, becomes a simple course with father 0.
    h.Parente = TypeParenteCours::CoursSimple;
    h.NumeroCoursPere = 0;
    h.DomaineCours = s;
    const uint32_t n = B->XiCours()->CreerArticle(h);
    // The link ties model c to copy n over the same weeks the copy was given.
    TypeRelationCoursSubstitut l{0, c, n, s};
    B->XiRelationCoursSubstitut()->CreerArticle(l);
    return n;
  }
  // Noted only, nothing moves in the tables: a test can count the transfers but can't look for
  // their effect.
  void TransfererAmenagementsCours(uint32_t a, uint32_t b, const TypeDomaine& d,
                                   const TypeTransfertAmenagements&) override {
    J->Noter("TransfererAmenagements " + N(a) + " " + N(b) + " " + D(d));
  }
};

class TAnnulationsDirectesEssai : public TDouble,
                                  public TNonApplicable_IServiceAnnulationCoursDirect {
 public:
  TS_CLASSE(TAnnulationsDirectesEssai, TDouble)
  TS_INTERFACES(IServiceAnnulationCoursDirect)
  using TDouble::TDouble;
  // The number of the new row goes back through n. The cancellation test later reads the row with
  // the number the service returned.
  void Creer(uint32_t c, const TypeCauseAnnulationCours& g, uint32_t k, const TypeDomaine& d,
             uint32_t& n) override {
    J->Noter("Annulation.Creer " + N(c) + " " + D(d));
    TypeAnnulationCours a{0, c, g, k, d};
    n = B->XiAnnulationCours()->CreerArticle(a);
  }
  // The weeks e are taken out before the weeks a are put in, so a week present in both ends up in
  // the cancellation. With weeks 2 to 3 stored, nothing to remove and week 7 to add, the row holds
  // 2, 3 and 7.
  void ModifierDomaine(uint32_t n, const TypeDomaine& e, const TypeDomaine& a) override {
    J->Noter("Annulation.ModifierDomaine " + N(n) + " -" + D(e) + " +" + D(a));
    TypeAnnulationCours r = B->XiAnnulationCours()->Article(n);
    r.DomaineAnnulation = (r.DomaineAnnulation - e) + a;
    B->XiAnnulationCours()->Modifier(n, r);
  }
};

class TAnnulationsEssai : public TDouble, public TNonApplicable_IServiceAnnulationCours {
 public:
  TS_CLASSE(TAnnulationsEssai, TDouble)
  TS_INTERFACES(IServiceAnnulationCours)
  using TDouble::TDouble;
  // No row is written here. The lock test names this call in Echecs to make the removal fail
  // halfway.
  void AjouterPourLeCours(uint32_t c, const TypeCauseAnnulationCours&, uint32_t,
                          const TypeDomaine& d) override {
    J->Noter("AjouterPourLeCours " + N(c) + " " + D(d));
  }
};

// The facade's make-room lock, and what it saw of the locked weeks.
class TSubstitutsEssai : public TDouble, public TNonApplicable_IServiceSubstitut {
 public:
  TS_CLASSE(TSubstitutsEssai, TDouble)
  TS_INTERFACES(IServiceSubstitut)
  using TDouble::TDouble;
  // The locked weeks are read at the moment of the call, which lets a test see whether the service
  // had already emptied them when it took this lock.
  void VerrouillerMajAnnulationsPourFairePlace() override {
    J->Noter("Verrouiller " + D(B->ParametresConfiguration()->GetDomaineVerrouSemaines()));
  }
  void DeverrouillerMajAnnulationsPourFairePlace() override { J->Noter("Deverrouiller"); }
  void MettreAJourAnnulationsPourFairePlace(const TypeDomaine& d) override {
    J->Noter("MettreAJour " + D(d));
  }
};

// Each test gets its own school, doubles and service, so journals and rows never pass from one
// test to another.
class CoursHistoriques : public ::testing::Test {
 protected:
  CoursHistoriques() {
    TParametresAnnee* a = E.Base->ParametresAnnee();
    a->SetPremiereDate(EncoderDate(2025, 9, 1));
    // The year holds 40 whole weeks: 7 x 40 - 1 = 279 days after the first day is the last day of
    // week 40. The tests use weeks up to 40, so a shorter year would change what they check.
    a->SetDerniereDate(EncoderDate(2025, 9, 1) + (7.0 * 40 - 1));
    using essai_structure::InscrireDouble;
    // These four services are not among the doubles the school registers itself. InscrireDouble
    // leaves an interface alone when the list already has a proxy for it.
    InscrireDouble<IServiceSubstitutDirect, TSubstitutsDirectsEssai>(&E.Proxies, &*E.Base,
                                                                     &E.Journal);
    InscrireDouble<IServiceAnnulationCoursDirect, TAnnulationsDirectesEssai>(&E.Proxies, &*E.Base,
                                                                             &E.Journal);
    InscrireDouble<IServiceAnnulationCours, TAnnulationsEssai>(&E.Proxies, &*E.Base, &E.Journal);
    InscrireDouble<IServiceSubstitut, TSubstitutsEssai>(&E.Proxies, &*E.Base, &E.Journal);
    // The created object is not kept here: the service is fetched from the list just below, by its
    // interface, as its callers would do.
    Nouveau<TServiceCoursHistoriqueDirect>(&E.Proxies, nullptr, &*E.Base);
    S = E.Service<IServiceCoursHistoriqueDirect>();
  }
  // The body runs before the members are destroyed, so the service is let go while the school it
  // works on is still whole.
  ~CoursHistoriques() override { S = nullptr; }
  // A normal course on weeks 1 to 10.
  uint32_t Cours(TypeEtatCours AEtat, TypeParenteCours AParente = TypeParenteCours::CoursSimple,
                 uint32_t APere = 0) {
    TypeCours c;
    E.Base->XiCours()->ValeursParDefaut(c);
    c.Etat = AEtat;
    c.Place = 4;
    c.Duree = 2;
    c.Parente = AParente;
    // Every test course runs on weeks 1 to 10. Historising with weeks 6 to 40 therefore leaves
    // weeks 1 to 5 to the past, the figure most expectations below rest on.
    c.DomaineCours.AjouterIntervalle(1, 10);
    c.DomainePotentiel = c.DomaineCours;
    c.NumeroCoursPere = APere;
    return E.Refs.Creer(E.Base->XiCours(), c);
  }
  // Both ends are included: Semaines(1, 5) is five weeks and Semaines(7, 7) is week 7 alone.
  static TypeDomaine Semaines(int32_t ADebut, int32_t AFin) {
    TypeDomaine d;
    d.AjouterIntervalle(ADebut, AFin);
    return d;
  }

  essai_structure::TEcoleEssai E;
  IPtr<IServiceCoursHistoriqueDirect> S;
};

// One course serves for all the refusals, so their order matters: the first needs it normal but
// unplaced, the last three need the status changed further down.
TEST_F(CoursHistoriques, RefusalsCarryTheirMessages) {
  const uint32_t c = Cours(TypeEtatCours::APoser);
  EXPECT_EQ(Refus([&] { S->RendreHistorique(c, Semaines(1, 3)); }),
            "Seul un cours normal placé peut devenir historique");
  // The number c + 50 lies past the last course created. Only a fragment of the message is
  // compared.
  EXPECT_EQ(Refus([&] { S->Historiser(c + 50, Semaines(1, 3), {}); }).find("passage en argument") !=
                std::string::npos,
            true);
  TypeCours r = E.Base->XiCours()->Article(c);
  // From here on the course is no longer a normal one, which is what the next three refusals
  // depend on.
  r.StatutCours = TypeStatutCours::EnseignementPermanence;
  E.Base->XiCours()->Modifier(c, r);
  EXPECT_EQ(Refus([&] { S->Historiser(c, Semaines(1, 3), {}); }),
            "Un cours historique doit provenir d'un cours annuel");
  EXPECT_EQ(Refus([&] { S->AnnulerPourHistorique(c, Semaines(1, 3)); }),
            "Annulations spéciales cacHistorique seulement sur cours normaux");
  // Same course and same weeks as two calls above, with one option more: the different message
  // shows that this option has a check of its own, answered first.
  EXPECT_EQ(Refus([&] { S->Historiser(c, Semaines(1, 3), {cHistoAvecOubli}); }),
            "Réservé à un cours normal");
  // The refusals must come before any call to another service, even a harmless one.
  EXPECT_TRUE(E.Journal.Appels.empty());
}

TEST_F(CoursHistoriques, AnUnplacedModelGivesNoCopyWithoutTheOption) {
  const uint32_t c = Cours(TypeEtatCours::APoser);
  EXPECT_TRUE(S->Historiser(c, Semaines(6, 40), {}).empty());
  EXPECT_TRUE(E.Journal.De("CreerSubstitutPlace").empty());
  // With it, no copy either (the model is not placed), but the weeks it
  // no longer runs are cancelled for history.
  EXPECT_TRUE(S->Historiser(c, Semaines(6, 40), {cHistoMemeSiNonPlace}).empty());
  // The whole journal is compared, not a filtered part, so any further call would fail the test.
  // The course ran on 1 to 10 and keeps 6 to 40, which leaves 1 to 5 to cancel.
  EXPECT_EQ(E.Journal.Appels, std::vector<std::string>{"Annulation.Creer " + std::to_string(c) +
                                                       " " + D(Semaines(1, 5))});
}

TEST_F(CoursHistoriques, AFatherGivesCopiesOfItsSons) {
  // The father is created first because the sons carry its number.
  const uint32_t p = Cours(TypeEtatCours::Pose, TypeParenteCours::CoursPere);
  const uint32_t f1 = Cours(TypeEtatCours::Pose, TypeParenteCours::CoursFils, p);
  const uint32_t f2 = Cours(TypeEtatCours::Pose, TypeParenteCours::CoursFils, p);
  const std::vector<uint32_t> r = S->Historiser(p, Semaines(6, 40), {});
  // Two copies for three courses: the father itself gives none. The size is asserted before the
  // details so that a wrong count stops the test here.
  ASSERT_EQ(r.size(), 2u);
  // The journal keeps the order of the calls, so the sons must be handled in the order f1, f2.
  EXPECT_EQ(E.Journal.De("CreerSubstitutPlace"),
            (std::vector<std::string>{
                "CreerSubstitutPlace " + std::to_string(f1) + " " + D(Semaines(1, 5)) + " histo",
                "CreerSubstitutPlace " + std::to_string(f2) + " " + D(Semaines(1, 5)) + " histo"}));
  EXPECT_EQ(E.Journal.De("TransfererAmenagements").size(), 2u);
}

// The resource is there on weeks 1 to 3 only. The past weeks 1 to 5 therefore split into 1 to 3
// with it and 4 to 5 without it, one copy each.
TEST_F(CoursHistoriques, OneCopyPerRunOfTheSameResources) {
  // The state differs from the other tests on purpose of coverage: an imposed course is also
  // accepted as a placed one.
  const uint32_t c = Cours(TypeEtatCours::Impose);
  TypeRelationCoursRessource r;
  E.Base->XiRelationCoursRessource()->ValeursParDefaut(r);
  r.NumeroCours = c;
  r.DomaineRelation = Semaines(1, 3);
  E.Refs.Creer(E.Base->XiRelationCoursRessource(), r);
  const std::vector<uint32_t> h = S->Historiser(c, Semaines(6, 40), {});
  EXPECT_EQ(h.size(), 2u);
  EXPECT_EQ(E.Journal.De("CreerSubstitutPlace"),
            (std::vector<std::string>{
                "CreerSubstitutPlace " + std::to_string(c) + " " + D(Semaines(1, 3)) + " histo",
                "CreerSubstitutPlace " + std::to_string(c) + " " + D(Semaines(4, 5)) + " histo"}));
}

TEST_F(CoursHistoriques, TheHistoryCancellationIsMadeOrExtended) {
  const uint32_t c = Cours(TypeEtatCours::Pose);
  // With no weeks and no cancellation yet, the answer is 0 and no service is called.
  EXPECT_EQ(S->AnnulerPourHistorique(c, TypeDomaine()), 0u);
  EXPECT_TRUE(E.Journal.Appels.empty());
  const uint32_t a = S->AnnulerPourHistorique(c, Semaines(2, 3));
  ASSERT_NE(a, 0u);
  // With no weeks again but a cancellation in place, the answer is the number of the existing one.
  EXPECT_EQ(S->AnnulerPourHistorique(c, TypeDomaine()), a);
  // The same number comes back: the row was extended by week 7, not doubled by a second one.
  EXPECT_EQ(S->AnnulerPourHistorique(c, Semaines(7, 7)), a);
  TypeDomaine LAttendu = Semaines(2, 3);
  LAttendu.AjouterSemaine(7);
  EXPECT_EQ(E.Base->XiAnnulationCours()->Article(a).DomaineAnnulation, LAttendu);
}

TEST_F(CoursHistoriques, RemovingEveryHistorisationGivesBothLocksBack) {
  const TypeDomaine LVerrous = Semaines(2, 4);
  E.Base->ParametresConfiguration()->SetDomaineVerrouSemaines(LVerrous);
  // An empty domain ends the call before either lock is touched, hence the empty journal.
  S->SupprimerLesHistorisations(TypeDomaine());
  EXPECT_TRUE(E.Journal.Appels.empty());
  const uint32_t c = Cours(TypeEtatCours::Pose);
  S->AnnulerPourHistorique(c, Semaines(1, 5));
  // The preparation above has been noted too. Clearing it makes front() the first call of the
  // removal itself.
  E.Journal.Appels.clear();
  // The name must match the journal text in full, weeks included: the cancellation made above
  // covers 1 to 5.
  E.Journal.Echecs.insert("AjouterPourLeCours " + std::to_string(c) + " " + D(Semaines(1, 5)));
  EXPECT_NE(Refus([&] { S->SupprimerLesHistorisations(Semaines(1, 40)); }), "(rien)");
  // The lock entry shows an empty domain although weeks 2 to 4 were locked, so the locked weeks
  // had been lifted by then. The last entry and the weeks read back show both restored despite the
  // exception.
  EXPECT_EQ(E.Journal.Appels.front(), "Verrouiller " + D(TypeDomaine()));
  EXPECT_EQ(E.Journal.Appels.back(), "Deverrouiller");
  EXPECT_EQ(E.Base->ParametresConfiguration()->GetDomaineVerrouSemaines(), LVerrous);
}

using TAppelantHistorique = essai_structure::TAppelantServicePropre<IServiceCoursHistoriqueDirect,
                                                                    TServiceCoursHistoriqueDirect>;

TEST_F(CoursHistoriques, RemovingEveryHistorisationIsAnAdministratorsCall) {
  TAppelantHistorique c(E, essai_structure::TConnexion::Modification);
  const std::string LRefus = Refus([&] { c->SupprimerLesHistorisations(Semaines(1, 40)); });
  EXPECT_NE(LRefus.find("refusé"), std::string::npos) << LRefus;
  // A double that fails also says "refusé" in its message, so the empty journal is what proves
  // that the refusal came from the rights and not from a double.
  EXPECT_TRUE(E.Journal.Appels.empty());
  // This second caller has its own server end and service but shares the school with the first.
  // Only the absence of a rights refusal is checked, since the call may still fail for another
  // reason.
  TAppelantHistorique a(E, essai_structure::TConnexion::Administrateur);
  // Past the rights: the test base has no transactions to open.
  EXPECT_EQ(Refus([&] { a->SupprimerLesHistorisations(TypeDomaine()); }).find("refusé"),
            std::string::npos);
}

}  // namespace essai_cours_historique
}  // namespace tessaron
