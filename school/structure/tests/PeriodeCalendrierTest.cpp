// The calendar periods service over a small base: a weekly cut written and
// cut again (nothing created the second time), the forced creation's
// underscores and its fifth failure. The relation service is a double that
// writes its rows.
#include <gtest/gtest.h>

#include "foundation/noyau/FormatDate.h"
#include "invocation/ProxyGeneriqueServiceInvocable.h"
#include "school/base/tests/BaseScoEssai.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/structure/ServiceSco_PeriodeCalendrier.h"
#include "school/interfaces/structure/ServiceSco_RelationAlternancePeriodeCalendrierCalendrier.h"
#include "school/model/structure/TableSco_Alternance.h"
#include "school/model/structure/TableSco_Calendrier.h"
#include "school/model/structure/TableSco_PeriodeCalendrier.h"
#include "school/model/structure/TableSco_RelationAlternancePeriodeCalendrierCalendrier.h"

namespace tessaron {
namespace periode_calendrier_test {

// Runs the real calendar periods service against a small base, with only the relation service
// replaced. The fixture links base and proxy list, creates the declared services, puts the double
// behind a minimal proxy and then asks for the service under test. The tests compare row counts
// before and after a call, so that repeated or failed work shows up as a change. Teardown undoes
// the links in a set order.
class TProxyEssai : public TProxyServiceInvocable {
 public:
  TS_CLASSE(TProxyEssai, TProxyServiceInvocable)
  explicit TProxyEssai(const TGUID& AGuid)
      : TProxyServiceInvocable(AGuid, false, KTousTypesDeClient) {}
  bool AucunParametreEnSortie() override { return true; }
  // Nothing is carried out by number here: the tests depend on the service object set on the
  // proxy, not on serialised calls.
  void Invoquer(int32_t, const IPtr<IContexteSerialisation>&, TypeOctets&,
                const TypeOctets&) override {}
};

class TRelationsEssai
    : public TObjetInterfacable,
      public TNonApplicable_IServiceRelationAlternancePeriodeCalendrierCalendrier {
 public:
  TS_CLASSE(TRelationsEssai, TObjetInterfacable)
  TS_INTERFACES(IServiceRelationAlternancePeriodeCalendrierCalendrier)
  explicit TRelationsEssai(TBaseXiSco* ABase) : TObjetInterfacable(true), B(ABase) {}
  // Writes the row for real and gives its number back through the last parameter, since the weekly
  // test later looks the relation up in the table.
  void Creer(const TypeOrigineCreationRAPCC& o, uint32_t a, uint32_t p, uint32_t c,
             uint32_t& n) override {
    TypeRelationAlternancePeriodeCalendrierCalendrier r;
    r.OrigineCreation = o;
    r.NumeroAlternance = a;
    r.NumeroPeriodeCalendrier = p;
    r.NumeroCalendrier = c;
    n = B->XiRelationAlternancePeriodeCalendrierCalendrier()->CreerArticle(r);
  }
  IPtr<IResultat> SupprimerTableau(std::span<const uint32_t> l,
                                   const TypeOptionOperationTableau&) override {
    for (uint32_t n : l) B->XiRelationAlternancePeriodeCalendrierCalendrier()->Supprimer(n);
    return nullptr;
  }

 private:
  // Not owned. The fixture declares the base before the proxy list that holds this double, so the
  // base is destroyed after it.
  TBaseXiSco* B;
};

class PeriodesCalendrier : public ::testing::Test {
 protected:
  PeriodesCalendrier() {
    // The base is given the list before any service is created on it, and the destructor takes it
    // back.
    TSetupBaseXi::SetListeProxies(&*Base, &Proxies);
    CreerServicesDeclares(&Proxies, nullptr, &*Base);
    IPtr<IProxyServiceInvocable> p =
        Nouveau<TProxyEssai>(IServiceRelationAlternancePeriodeCalendrierCalendrier::IID);
    // The proxy is given its service before it joins the list, so the list never holds it empty.
    p->SetService(IPtr<IInterface>(Nouveau<TRelationsEssai>(&*Base)));
    Proxies.AjouterProxy(p);
    TXiAlternance* a = Base->XiAlternance();
    // The base may already have its standard empty alternation. One is created only when the
    // recorded number leads to no row, and its number is then recorded as the standard one.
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
    // Asked for last, once the double, the empty alternation and the calendar are in place.
    S = Proxies.GetService<IServicePeriodeCalendrier>();
  }
  // The service is released first, then the base forgets the list, and only then is the list
  // emptied, so the base does not keep a pointer to a list being torn down.
  ~PeriodesCalendrier() override {
    S = nullptr;
    TSetupBaseXi::SetListeProxies(&*Base, nullptr);
    Proxies.Vider();
  }
  struct TComptes {
    int32_t Alternances, Periodes, Relations;
    bool operator==(const TComptes&) const = default;
  };
  // Only numbers of rows are compared. Equal counts show that nothing was added or removed on
  // balance, but a row changed in place would not be seen.
  TComptes Comptes() const {
    return {Base->XiAlternance()->NbArticles(), Base->XiPeriodeCalendrier()->NbArticles(),
            Base->XiRelationAlternancePeriodeCalendrierCalendrier()->NbArticles()};
  }

  TBaseScoEssai Base;
  TListeProxiesServicesInvocables Proxies;
  IPtr<IServicePeriodeCalendrier> S;
  uint32_t Calendrier = 0;
};

TEST_F(PeriodesCalendrier, UnDecoupageHebdomadaireRefaitNeCreeRien) {
  TypeDomaine H;
  H.AjouterIntervalle(1, 3);  // week 4 a holiday week
  const std::vector<TypeDomaine> f{H, TypeDomaine(), TypeDomaine()};
  // Wednesday 4 September to Wednesday 25 September 2024: weeks 1 to 4 from Monday the 2nd.
  const TDateTime LDebut(EncoderDate(2024, 9, 4)), LFin(EncoderDate(2024, 9, 25));
  // Differences are used because the base is not empty at the start: the fixture has put at least
  // the empty alternation in it.
  const TComptes LAvant = Comptes();
  S->CreerPourCalendrier(TypeModeleCalendrier::Hebdomadaire, Calendrier, LDebut, LFin, f);
  const TComptes LApres = Comptes();
  // One period and one alternation for each of the four weeks, the holiday week included.
  EXPECT_EQ(LApres.Periodes - LAvant.Periodes, 4);
  EXPECT_EQ(LApres.Alternances - LAvant.Alternances, 4);
  TXiPeriodeCalendrier* t = Base->XiPeriodeCalendrier();
  TypeDomaine s4;
  s4.AjouterSemaine(4);
  const uint32_t p4 = t->ChercherParDomaineEtLibelle(s4, u"Semaine fériée 4");
  // Zero is the answer for not found, so the lookups must pass before the rows are read.
  ASSERT_NE(p4, 0u);
  EXPECT_EQ(t->Article(p4).Abreviation, u"F");
  EXPECT_EQ(t->Article(p4).Couleur, 255);
  const uint32_t f4 = Base->XiAlternance()->ChercherParCode(u"F4");
  ASSERT_NE(f4, 0u);
  EXPECT_EQ(Base->XiAlternance()->Article(f4).Numerateur, 0u);
  // Ties the two lookups together: in this calendar the holiday period must lead to the
  // alternation F4, through the row the double wrote.
  EXPECT_EQ(
      Base->XiRelationAlternancePeriodeCalendrierCalendrier()->AlternanceDePeriodeDansCalendrier(
          p4, Calendrier),
      f4);
  // The same arguments again. The comparison covers relations as well as periods and alternations,
  // so a link made twice would also fail.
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
  // The label L and the weeks 1 to 5 are asked for five times. Each time the labels already taken
  // push the new one a further underscore along, from none to four.
  for (const char16_t* l : LAttendus) {
    S->ForcerCreerSurModele(m, 0, n);
    ASSERT_NE(n, 0u);
    // This is the check that proves a new row was made: n keeps its earlier value between turns,
    // so being non-zero says little after the first.
    EXPECT_EQ(Base->XiPeriodeCalendrier()->Article(n).Libelle, l);
  }
  const TComptes LAvant = Comptes();
  // A sixth request finds all five labels taken. It must throw, and the counts must show that no
  // half-made period, alternation or relation stays behind.
  EXPECT_ANY_THROW(S->ForcerCreerSurModele(m, 0, n));
  EXPECT_EQ(Comptes(), LAvant);
}

}  // namespace periode_calendrier_test
}  // namespace tessaron
