// The course service as a remote caller meets it: modifying calls refused
// to a consulting user, the calendar replacement and the correction path to
// a modifying one, and the calendar replacement for every calendar (-1 on
// the wire) passing its binding.
#include <gtest/gtest.h>

#include <vector>

#include "essais/InterlocuteurBoucle.h"
#include "invocation/NetInvocateurService.h"
#include "invocation/ProxyGeneriqueServiceInvocable.h"
#include "school/courses/tests/BaseCoursDirectEssai.h"
#include "school/model/structure/TableSco_Calendrier.h"

namespace tessaron {
namespace droits_cours_direct {
namespace {

// Remote calls to the course service travel from two client proxies, one per interface, over a
// looped pair of endpoints to a single service object published on the server. An authorisation
// object on the server decides by caller level, and the tests change level by replacing it.
// Results are read straight from the fixture's base, so the tests see what a remote call really
// wrote. The levels are compared with >= and must stay in ascending order.
enum class TAppelant { Consultation, Modification, Administrateur };

class TCanalCoursDirectEssai : public TObjetInterfacable, public virtual IAutorisationInvocation {
 public:
  TS_CLASSE(TCanalCoursDirectEssai, TObjetInterfacable)
  TS_INTERFACES(IAutorisationInvocation)
  explicit TCanalCoursDirectEssai(TAppelant AAppelant)
      : TObjetInterfacable(true), FAppelant(AAppelant) {}
  // Only the name of the right counts. With Modification, Base.Modifier passes and
  // AdministrateurOuSuperviseur does not; an unknown name is refused at every level.
  bool AutoriserInvocation(const TGUID&, IProxyServiceInvocable*, int32_t,
                           const UString& ADroit) override {
    if (ADroit == u"Base.Modifier") return FAppelant >= TAppelant::Modification;
    if (ADroit == u"AdministrateurOuSuperviseur") return FAppelant >= TAppelant::Administrateur;
    return false;
  }

 private:
  TAppelant FAppelant;
};

class DroitsCoursDirect : public ::testing::Test, public TBaseCoursDirectEssai {
 protected:
  // The endpoints must be linked and the service published before a proxy is used. The one object
  // in Publie serves both interfaces.
  void SetUp() override {
    Serveur->Relier(Client.get());
    Client->Relier(Serveur.get());
    Publie = Nouveau<TServiceCoursDirect>(Serveur->GetListeProxies(), nullptr, &*Base);
    // Distant() reads position 0 and Correction() position 1, so this order must match them.
    for (const TGUID& g : {IServiceCoursDirect::IID, IServiceCorrectionCoursDirect::IID}) {
      IPtr<TProxyGeneriqueServiceInvocable> p = Nouveau<TProxyGeneriqueServiceInvocable>(
          Nouveau<TInfoServiceInvocableAuto>(InterfaceInvocable(g)->Type()), false,
          KTousTypesDeClient);
      p->SetInvocateurService(
          Nouveau<TNetInvocateurService>(Client, 1, KIdentifiantListeProxiesPropre));
      ProxiesClient.push_back(p);
    }
  }
  // The proxies let go of the client endpoint first, then the server loses its authorisation and
  // its published services.
  void TearDown() override {
    for (auto& p : ProxiesClient) p->SetInvocateurService(nullptr);
    Serveur->SetAutorisationInvocation(nullptr);
    Serveur->GetListeProxies()->Vider();
  }
  void Appelant(TAppelant a) {
    Serveur->SetAutorisationInvocation(Nouveau<TCanalCoursDirectEssai>(a));
  }
  IPtr<IServiceCoursDirect> Distant() { return As<IServiceCoursDirect>(ProxiesClient[0]); }
  IPtr<IServiceCorrectionCoursDirect> Correction() {
    return As<IServiceCorrectionCoursDirect>(ProxiesClient[1]);
  }
  // Tells a refusal from every other outcome by the text of the message. An exception with another
  // text counts as not refused, which is why the tests also check the base after a call that
  // should succeed.
  template <class F>
  static bool Refuse(F&& AAppel) {
    try {
      AAppel();
    } catch (const Exception& e) {
      return e.Message().find(u"refusé") != UString::npos;
    }
    return false;
  }
  // Starts from the table's default values, so that only the label and the rank are set by hand,
  // and returns the number of the new record.
  uint32_t Calendrier() {
    TypeCalendrier k;
    Base->XiCalendrier()->ValeursParDefaut(k);
    k.Libelle = u"K";
    k.Rang = 4;
    return Base->XiCalendrier()->CreerArticle(k);
  }

  IPtr<TInterlocuteurBoucle> Serveur = Nouveau<TInterlocuteurBoucle>(0);
  IPtr<TInterlocuteurBoucle> Client = Nouveau<TInterlocuteurBoucle>(1);
  IPtr<TServiceCoursDirect> Publie;
  std::vector<IPtr<TProxyGeneriqueServiceInvocable>> ProxiesClient;
};

TEST_F(DroitsCoursDirect, DroitsParOperation) {
  const uint32_t c = Creer(Modele());
  // Read back from the base, so the correction call below is handed the course as stored.
  TypeCours m = Lire(c);
  const std::vector<uint32_t> LListe{c};
  Appelant(TAppelant::Consultation);
  EXPECT_TRUE(Refuse([&] {
    Distant()->ModifierSite(TypeDateEffet{0, 0, false, false, true}, LListe, SemainesDe(1, 4), 0);
  }));
  Appelant(TAppelant::Modification);
  // The same level passes the ordinary modification further down, so this refusal comes from the
  // stricter right.
  EXPECT_TRUE(
      Refuse([&] { Distant()->RemplacerCalendrier(TServiceCoursDirect::KTousCalendriers, 0); }));
  EXPECT_TRUE(Refuse([&] { Correction()->DoModifierCours_Corr(c, m); }));
  EXPECT_TRUE(Refuse([&] { Correction()->DoSupprimerCours_Corr(c); }));
  // The deletion was refused before it reached the course.
  EXPECT_TRUE(Base->XiCours()->ArticleExiste(c));
  // The modifying user may modify.
  EXPECT_FALSE(Refuse([&] { Distant()->ModifierSemaineDansDomaineAppel(c, 3, false); }));
  // Week 3 is read from the base itself: the call was not only let through but carried out.
  EXPECT_TRUE(Lire(c).DomaineAppel.Contient(3));
}

// Three courses separate the cases: one on calendar K, one left on the model's calendar, and one
// on K whose status is a replacement. The first two must end on 0 and the third must keep K.
TEST_F(DroitsCoursDirect, RemplacerCalendrierDeTousADistance) {
  const uint32_t K = Calendrier();
  TypeCours m = Modele();
  m.NumeroCalendrier = K;
  const uint32_t a = Creer(m);
  const uint32_t b = Creer(Modele());
  TypeCours s = Modele(TypeStatutCours::EnseignementRemplacement);
  s.NumeroCalendrier = K;
  const uint32_t LSubstitut = Creer(s);
  Appelant(TAppelant::Administrateur);
  // Taken after the courses are created, so that only the remote call can move the counter.
  const int32_t LValidations = Transactions->Validations;
  const TypeRefusMultiple r =
      Distant()->RemplacerCalendrier(TServiceCoursDirect::KTousCalendriers, 0);
  EXPECT_TRUE(r.empty());
  EXPECT_EQ(Lire(a).NumeroCalendrier, 0u);
  EXPECT_EQ(Lire(b).NumeroCalendrier, 0u);
  // Only normal courses.
  EXPECT_EQ(Lire(LSubstitut).NumeroCalendrier, K);
  // Two normal courses are covered by the call, yet a single commit is counted: the replacement is
  // one transaction, not one per course.
  EXPECT_EQ(Transactions->Validations, LValidations + 1);
}

}  // namespace
}  // namespace droits_cours_direct
}  // namespace tessaron
