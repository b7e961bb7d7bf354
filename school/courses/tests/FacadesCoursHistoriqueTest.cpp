// The history and group-naming facades over a school base: when Historiser
// goes to the direct service and when it answers nothing, the API events
// blocked during each forward and unblocked after it, also when it raises,
// and the naming trial that leaves the base as it was.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "database/ServiceBaseXi.h"
#include "essais/RefusEssai.h"
#include "school/base/BaseXiSco.h"
#include "school/base/tests/BaseScoEssai.h"
#include "school/courses/ImplServiceSco_CoursHistorique.h"
#include "school/interfaces/timetable/ServiceSco_CoursHistoriqueDirect.h"
#include "school/interfaces/timetable/ServiceSco_HabillageCoursDirect.h"
#include "school/structure/ImplServiceSco_CoursHistoriqueDirect.h"
#include "service/application/tests/BaseServiceEssai.h"

namespace tessaron {
namespace facades_historique {
namespace {

// The direct services: each call noted with whether the API events were
// blocked at the time; raises on demand.
class TDirectsEssai : public TObjetInterfacable,
                      public TNonApplicable_IServiceCoursHistoriqueDirect,
                      public TNonApplicable_IServiceHabillageCoursDirect {
 public:
  TS_CLASSE(TDirectsEssai, TObjetInterfacable)
  TS_INTERFACES(IServiceCoursHistoriqueDirect, IServiceHabillageCoursDirect)
  explicit TDirectsEssai(TBaseXiSco* ABase) : TObjetInterfacable(true), B(ABase) {}
  // The answer is the course number plus 100, so a test can tell that it came back from here and
  // for which course: 5 gives 105. With Echec set, Noter raises first and nothing is answered.
  std::vector<uint32_t> Historiser(uint32_t ACours, const TypeDomaine&,
                                   const TypeOptionsHistorisation&) override {
    Noter("Historiser");
    return {ACours + 100};
  }
  void SupprimerLesHistorisations(const TypeDomaine&) override {
    Noter("SupprimerLesHistorisations");
  }
  // The base is changed before Noter is called, so with Echec set the raise comes when the base is
  // already altered, and the trial has something to undo. When Modele has no subject the list is
  // not read, and its numbers need not exist.
  TypeRefusNommageGroupeCours NommerGroupe(std::span<const uint32_t> AListeCours, const UString&,
                                           const TypeDomaine&, bool, bool APourTest,
                                           uint32_t& ANumeroGroupe) override {
    // Naming changes the base: a course of the list fails, another is created.
    if (Modele.NumeroMatiere) {
      TypeCours c;
      B->XiCours()->Lire(AListeCours[0], c);
      c.Etat = TypeEtatCours::EnEchec;
      B->XiCours()->Modifier(AListeCours[0], c);
      ANumeroGroupe = B->XiCours()->CreerArticle(Modele);
    }
    Noter(APourTest ? "NommerGroupe test" : "NommerGroupe");
    // Without a model the group number is a fixed 7. With one it is the number of the course just
    // created, which a test can look up in the table.
    if (!Modele.NumeroMatiere) ANumeroGroupe = 7;
    return Refus;
  }
  std::vector<std::string> Appels;
  bool Echec = false;
  TypeCours Modele;  // a course NommerGroupe creates, when it has a subject
  TypeRefusNommageGroupeCours Refus;

 private:
  // The call is recorded before the raise, so Appels also holds the calls that failed. The
  // blocking is read at that moment, while the facade's call is still running.
  void Noter(const std::string& AAppel) {
    Appels.push_back(AAppel + (B->Publisher()->GetBlocageApi() ? " bloqué" : ""));
    if (Echec) throw Exception(u"refusé");
  }
  TBaseXiSco* B;
};

// Invoquer does nothing, so a call reaches the direct services only through the object given to
// SetService in SetUp.
class TProxyDirectEssai : public TProxyServiceInvocable {
 public:
  TS_CLASSE(TProxyDirectEssai, TProxyServiceInvocable)
  explicit TProxyDirectEssai(const TGUID& AGuid)
      : TProxyServiceInvocable(AGuid, false, KTousTypesDeClient) {}
  bool AucunParametreEnSortie() override { return true; }
  void Invoquer(int32_t, const IPtr<IContexteSerialisation>&, TypeOctets&,
                const TypeOctets&) override {}
};

class FacadesCoursHistorique : public ::testing::Test {
 protected:
  void SetUp() override {
    // One Directs object stands behind both interfaces, so the calls of the two facades land in a
    // single list, in the order they were made.
    for (const TGUID& g : {IServiceCoursHistoriqueDirect::IID, IServiceHabillageCoursDirect::IID}) {
      IPtr<IProxyServiceInvocable> p = Nouveau<TProxyDirectEssai>(g);
      p->SetService(IPtr<IInterface>(Directs));
      Proxies.AjouterProxy(p);
    }
    Historique = Nouveau<TAPICoursHistorique>(&Proxies, nullptr, &*Base);
    Habillage = Nouveau<TAPIHabillageCours>(&Proxies, nullptr, &*Base);
    TSetupBaseXi::SetListeProxies(&*Base, &Proxies);
    TSetupBaseXi::SetBaseTrans(&*Base, Trans.get());
  }
  // Base is declared first and so destroyed last: it would outlive Trans and Proxies, whose plain
  // pointers it was given in SetUp. They are taken back here while everything still exists.
  void TearDown() override {
    TSetupBaseXi::SetBaseTrans(&*Base, nullptr);
    TSetupBaseXi::SetListeProxies(&*Base, nullptr);
    Proxies.Vider();
  }
  // The row is written straight to the table from a valid course with only its state changed; no
  // course service takes part.
  uint32_t Cours(TypeEtatCours AEtat) {
    TypeCours c = Base.CoursValide();
    c.Etat = AEtat;
    return Base->XiCours()->CreerArticle(c);
  }

  TBaseScoEssai Base;
  TListeProxiesServicesInvocables Proxies;
  // Trans and Directs are built from Base, so they must stay declared after it.
  IPtr<base_service_essai::TBaseTransServiceEssai> Trans =
      Nouveau<base_service_essai::TBaseTransServiceEssai>(&*Base);
  IPtr<TDirectsEssai> Directs = Nouveau<TDirectsEssai>(&*Base);
  IPtr<TAPICoursHistorique> Historique;
  IPtr<TAPIHabillageCours> Habillage;
};

TEST_F(FacadesCoursHistorique, HistoriserSelonLEtatDuModeleLesSemainesEtLesOptions) {
  const TypeDomaine LAnnee = Base->ParametresAnnee()->GetDomaineAnneeScolaire();
  TypeDomaine LPartie = LAnnee;
  // Taking off the first week alone is enough for the weeks to no longer be the whole year.
  LPartie.EnleverSemaine(static_cast<int32_t>(LAnnee.PremiereSemaine()));
  struct TCas {
    const char* Nom;
    TypeEtatCours Etat;
    bool AnneeEntiere;
    TypeOptionsHistorisation Options;
    bool Transmis;
  };
  // Two conditions show in the table, and both must hold for the call to be passed on: the course
  // is placed or cHistoMemeSiNonPlace is given, and the weeks are less than the year or
  // cHistoAvecOubli is given. The last case shows that the first option does not lift the second
  // condition.
  const TCas LCas[] = {
      {"non placé sans option", TypeEtatCours::APoser, false, {}, false},
      {"en échec sans option", TypeEtatCours::EnEchec, false, {}, false},
      {"non placé, même si non placé", TypeEtatCours::APoser, false, {cHistoMemeSiNonPlace}, true},
      {"placé", TypeEtatCours::Pose, false, {}, true},
      {"placé, toute l'année", TypeEtatCours::Impose, true, {}, false},
      {"toute l'année avec oubli", TypeEtatCours::Pose, true, {cHistoAvecOubli}, true},
      {"non placé, toute l'année, même si non placé",
       TypeEtatCours::APoser,
       true,
       {cHistoMemeSiNonPlace},
       false},
  };
  for (const TCas& c : LCas) {
    SCOPED_TRACE(c.Nom);
    Directs->Appels.clear();
    const uint32_t LCours = Cours(c.Etat);
    const std::vector<uint32_t> r =
        Historique->Historiser(LCours, c.AnneeEntiere ? LAnnee : LPartie, c.Options);
    // The answer and the recorded calls are both compared: an empty answer alone would not prove
    // that the direct service was left alone.
    EXPECT_EQ(r, c.Transmis ? std::vector<uint32_t>{LCours + 100} : std::vector<uint32_t>{});
    EXPECT_EQ(Directs->Appels, c.Transmis ? std::vector<std::string>{"Historiser bloqué"}
                                          : std::vector<std::string>{});
  }
}

TEST_F(FacadesCoursHistorique, LesEvenementsApiSontDebloquesApresChaqueTransmissionMemeEnEchec) {
  uint32_t LGroupe = 0;
  // No course 1 or 2 is created. That is enough here, because Directs has no model and does not
  // read the list.
  const uint32_t LListe[] = {1, 2};
  EXPECT_TRUE(Habillage->NommerGroupe(LListe, u"G1", TypeDomaine(), false, LGroupe).EstVide());
  EXPECT_EQ(LGroupe, 7u);
  Historique->SupprimerLesHistorisations(TypeDomaine());
  EXPECT_FALSE(Base->Publisher()->GetBlocageApi());
  Directs->Echec = true;
  EXPECT_THROW(Historique->SupprimerLesHistorisations(TypeDomaine()), Exception);
  EXPECT_THROW(Habillage->NommerGroupe(LListe, u"G1", TypeDomaine(), false, LGroupe), Exception);
  EXPECT_FALSE(Base->Publisher()->GetBlocageApi());
  // A block held by the caller is still held afterwards.
  Base->Publisher()->BloquerApi();
  // The block is taken by the test before the call, and the facade adds and removes its own around
  // a call that raises. The caller's block must survive this, and the single DebloquerApi below
  // must then be enough to lift it, which shows that the facade left none of its own behind.
  EXPECT_THROW(Historique->SupprimerLesHistorisations(TypeDomaine()), Exception);
  EXPECT_TRUE(Base->Publisher()->GetBlocageApi());
  Base->Publisher()->DebloquerApi();
  EXPECT_FALSE(Base->Publisher()->GetBlocageApi());
  // Two calls that succeeded and three that raised, each made while the API was blocked.
  EXPECT_EQ(Directs->Appels,
            (std::vector<std::string>{"NommerGroupe bloqué", "SupprimerLesHistorisations bloqué",
                                      "SupprimerLesHistorisations bloqué", "NommerGroupe bloqué",
                                      "SupprimerLesHistorisations bloqué"}));
}

// The trial names in a simulation that is always abandoned: what the naming
// changed is undone, whether it would succeed, refuse or raise; its refusals
// are the answer.
TEST_F(FacadesCoursHistorique, LEssaiDeNommageLaisseLaBaseInchangee) {
  // A model with a subject switches NommerGroupe to changing the base; without it there would be
  // nothing to undo and the checks below would prove nothing.
  Directs->Modele = Base.CoursValide();
  const uint32_t LCours = Cours(TypeEtatCours::Pose);
  const uint32_t LListe[] = {LCours};
  struct TCas {
    const char* Nom;
    TypeRefusNommageGroupeCours Refus;
    bool Echec;
  };
  const TCas LCas[] = {
      {"réussi", {}, false},
      {"refusé", {crngc_RessourcesDifferentes}, false},
      {"en échec", {}, true},
  };
  for (const TCas& c : LCas) {
    SCOPED_TRACE(c.Nom);
    Directs->Appels.clear();
    Directs->Refus = c.Refus;
    Directs->Echec = c.Echec;
    Trans->Genres.clear();
    // Genres is emptied for each case, but the two counters run on through the loop, so they are
    // compared with their values before the trial.
    const int32_t LValidations = Trans->Validations;
    const int32_t LAnnulations = Trans->Annulations;
    if (c.Echec) {
      EXPECT_THROW(Habillage->TesterNommerGroupe(LListe, TypeDomaine()), Exception);
    } else {
      EXPECT_EQ(Habillage->TesterNommerGroupe(LListe, TypeDomaine()), c.Refus);
    }
    // The word test in the recorded call shows that the facade passed APourTest as true.
    EXPECT_EQ(Directs->Appels, std::vector<std::string>{"NommerGroupe test bloqué"});
    // A single entry means that one transaction was opened for the trial. It ends as one more
    // cancellation and no validation, even when the naming succeeded.
    EXPECT_EQ(Trans->Genres, std::vector<int32_t>{1});
    EXPECT_EQ(Trans->Validations, LValidations);
    EXPECT_EQ(Trans->Annulations, LAnnulations + 1);
    EXPECT_FALSE(Trans->GetTransactionCourante());
    // The naming had created a second course and set LCours to EnEchec. One row left and the state
    // back to Pose show that both changes are gone.
    EXPECT_EQ(Base->XiCours()->NbArticles(), 1);
    EXPECT_EQ(Base->XiCours()->Article(LCours).Etat, TypeEtatCours::Pose);
    EXPECT_FALSE(Base->Publisher()->GetBlocageApi());
  }
  // The naming itself keeps its changes.
  Directs->Echec = false;
  // The last case left Echec set, so both answers are put back to success before the naming
  // proper.
  Directs->Refus = {};
  uint32_t LGroupe = 0;
  EXPECT_TRUE(Habillage->NommerGroupe(LListe, u"G1", TypeDomaine(), false, LGroupe).EstVide());
  // The two rows are LCours and the course created from the model, whose number comes back in
  // LGroupe.
  EXPECT_EQ(Base->XiCours()->NbArticles(), 2);
  EXPECT_TRUE(Base->XiCours()->ArticleExiste(LGroupe));
  EXPECT_EQ(Base->XiCours()->Article(LCours).Etat, TypeEtatCours::EnEchec);
}

// The history facade over the real history service: its refusals come back
// through the facade, and the API is unblocked after them.
TEST(FacadeCoursHistoriqueReelle, LesTransmissionsAtteignentLeServiceDesCoursHistoriques) {
  TBaseScoEssai LBase;
  TListeProxiesServicesInvocables LProxies;
  TSetupBaseXi::SetListeProxies(&*LBase, &LProxies);
  // The object is not kept in a variable: it is built with LProxies, the list through which the
  // facade then finds it.
  Nouveau<TServiceCoursHistoriqueDirect>(&LProxies, nullptr, &*LBase);
  IPtr<TAPICoursHistorique> LFacade = Nouveau<TAPICoursHistorique>(&LProxies, nullptr, &*LBase);
  TypeCours c = LBase.CoursValide();
  // The status is what both calls are refused for. The course is placed and the weeks are only 2
  // to 3, so the facade passes the request on instead of answering nothing itself.
  c.StatutCours = TypeStatutCours::EnseignementPermanence;
  c.Etat = TypeEtatCours::Pose;
  const uint32_t LCours = LBase->XiCours()->CreerArticle(c);
  TypeDomaine LSemaines;
  LSemaines.AjouterIntervalle(2, 3);
  EXPECT_EQ(essai::Refus([&] { LFacade->Historiser(LCours, LSemaines, {cHistoMemeSiNonPlace}); }),
            "Un cours historique doit provenir d'un cours annuel");
  EXPECT_EQ(essai::Refus([&] { LFacade->AnnulerPourHistorique(LCours, LSemaines); }),
            "Annulations spéciales cacHistorique seulement sur cours normaux");
  EXPECT_FALSE(LBase->Publisher()->GetBlocageApi());
  // LProxies is destroyed before LBase, so the base must let go of it first.
  TSetupBaseXi::SetListeProxies(&*LBase, nullptr);
  LProxies.Vider();
}

}  // namespace
}  // namespace facades_historique
}  // namespace tessaron
