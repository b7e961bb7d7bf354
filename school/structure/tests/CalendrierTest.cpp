// The calendars service over a small base (the real periods service, doubles
// of the relations and classes services that write or note), and its rules
// table-tested: ranks closing up after a deletion, the first calendar given
// to the classes without one, a held rank refused, the cut of a period with
// its labels and colours, the custom calendar names.
#include <gtest/gtest.h>

#include <map>

#include "essais/RefusEssai.h"
#include "invocation/ProxyGeneriqueServiceInvocable.h"
#include "school/base/tests/BaseScoEssai.h"
#include "school/base/tests/ReferencesRequisesEssai.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/structure/ServiceSco_Calendrier.h"
#include "school/interfaces/structure/ServiceSco_Classe.h"
#include "school/interfaces/structure/ServiceSco_PeriodeCalendrier.h"
#include "school/interfaces/structure/ServiceSco_RelationAlternancePeriodeCalendrierCalendrier.h"
#include "school/model/structure/TableSco_Alternance.h"
#include "school/model/structure/TableSco_Calendrier.h"
#include "school/model/structure/TableSco_Classe.h"
#include "school/model/structure/TableSco_PeriodeCalendrier.h"
#include "school/model/structure/TableSco_RelationAlternancePeriodeCalendrierCalendrier.h"
#include "school/structure/CalendrierRegles.h"
#include "school/structure/tests/EcoleEssai.h"

namespace tessaron {
namespace calendrier_test {

// The function gets the colours already worn and the neighbours' colours as two separate lists,
// because it treats them differently: a worn colour only makes a candidate less likely, while a
// neighbour's colour rules it out.
TEST(ReglesCalendrier, CouleurDUnePeriodeNouvelle) {
  // P takes a colour number counted from 1 and the palette is indexed from 0, so P(7) reads
  // element 6.
  const auto P = [](int k) { return CPaletteCouleursPeriodes[size_t(k - 1)]; };
  struct TCas {
    const char* Nom;
    std::vector<TColor> Periodes, Voisines;
    TColor Attendue;
  };
  // All ten candidates, 7 to 16. Given as neighbours in the last row, they leave nothing to
  // choose, and the expected answer is then 0 rather than a repeated colour.
  std::vector<TColor> LToutes;
  for (int k = 7; k <= 16; ++k) LToutes.push_back(P(k));
  // In the second row 7 is worn twice, 8 and 9 once and 10 not at all, so 10 wins although lower
  // numbers exist. In the tie row 8 and 10 to 16 are all unworn, and 8 is taken as the lowest.
  const std::vector<TCas> LCas{
      {"aucune période: la plus basse de 7 à 16", {}, {}, P(7)},
      {"la moins portée", {P(7), P(8), P(9), P(7)}, {}, P(10)},
      {"les voisines exclues", {}, {P(7), P(8)}, P(9)},
      {"égalité: le plus petit numéro", {P(7), P(9)}, {}, P(8)},
      {"les couleurs 1 à 6 ne comptent pas", {P(6), P(1)}, {}, P(7)},
      {"une couleur hors palette ignorée", {0x123456}, {}, P(7)},
      {"toutes voisines: aucune", {}, LToutes, 0},
  };
  for (const TCas& c : LCas)
    EXPECT_EQ(CouleurNouvellePeriode(c.Periodes, c.Voisines), c.Attendue) << c.Nom;
}

// The first half takes A or 1 and the second B or 2: a letter after a label ending in a digit, a
// digit after any other, so that "P2" becomes "P2A" and not "P21".
TEST(ReglesCalendrier, SuffixesDesDeuxMoities) {
  struct TCas {
    UString Libelle, Abreviation;
    bool Seconde;
    UString LibelleAttendu, AbreviationAttendue;
  };
  // The abbreviation does not simply gain the suffix: "Noël" with "No" gives "l1", built on the
  // last letter of the label, whereas the single letter "E" is kept and gives "EA". Leading
  // underscores are dropped from the label. A label with nothing else in it yields the bare suffix
  // for both strings, even when an abbreviation such as "X" was given.
  const std::vector<TCas> LCas{
      {u"P2", u"P2", false, u"P2A", u"2A"},
      {u"P2", u"P2", true, u"P2B", u"2B"},
      {u"Noël", u"No", false, u"Noël1", u"l1"},
      {u"Noël", u"No", true, u"Noël2", u"l2"},
      {u"__T1", u"E", false, u"T1A", u"EA"},
      {u"", u"X", false, u"1", u"1"},
      {u"_", u"", true, u"2", u"2"},
  };
  for (const TCas& c : LCas) {
    // SuffixerLibelle rewrites both strings in place, so it works on copies; the case keeps its
    // source label for the failure message.
    UString l = c.Libelle, a = c.Abreviation;
    SuffixerLibelle(l, a, c.Seconde);
    EXPECT_EQ(l, c.LibelleAttendu) << VersUtf8(c.Libelle);
    EXPECT_EQ(a, c.AbreviationAttendue) << VersUtf8(c.Libelle);
  }
}

// The name function learns which names are taken through a predicate, so these rules are tested
// without a base.
TEST(ReglesCalendrier, NomsDesNouveauxCalendriers) {
  const auto Aucun = [](const UString&) { return false; };
  // Answers that only "Personnalisé1" is in use, which pushes the custom model on to its second
  // name.
  const auto Premier = [](const UString& n) { return n == u"Personnalisé1"; };
  EXPECT_EQ(NomNouveauCalendrier(TypeModeleCalendrier::Trimestriel, Premier), u"Trimestriel");
  EXPECT_EQ(NomNouveauCalendrier(TypeModeleCalendrier::PourTestAuto, Aucun), u"(pathologique)");
  EXPECT_EQ(NomNouveauCalendrier(TypeModeleCalendrier::Personnalise, Aucun), u"Personnalisé1");
  // Only "1" is looked for: a third custom calendar is "Personnalisé2" too.
  EXPECT_EQ(NomNouveauCalendrier(TypeModeleCalendrier::Personnalise, Premier), u"Personnalisé2");
}

// A proxy that merely carries a local object: Ajouter gives it the double through SetService.
// Invoquer has an empty body, so a call arriving in serialised form would do nothing and leave its
// output untouched.
class TProxyEssai : public TProxyServiceInvocable {
 public:
  TS_CLASSE(TProxyEssai, TProxyServiceInvocable)
  explicit TProxyEssai(const TGUID& AGuid)
      : TProxyServiceInvocable(AGuid, false, KTousTypesDeClient) {}
  bool AucunParametreEnSortie() override { return true; }
  void Invoquer(int32_t, const IPtr<IContexteSerialisation>&, TypeOctets&,
                const TypeOctets&) override {}
};

// Stands in for the relations service by writing straight to the real table, so that what the
// calendars service creates or deletes through it can be read back from the base. Only the
// overridden methods have a behaviour of their own here; the others come from the TNonApplicable
// base.
class TRelationsEssai
    : public TObjetInterfacable,
      public TNonApplicable_IServiceRelationAlternancePeriodeCalendrierCalendrier {
 public:
  TS_CLASSE(TRelationsEssai, TObjetInterfacable)
  TS_INTERFACES(IServiceRelationAlternancePeriodeCalendrierCalendrier)
  explicit TRelationsEssai(TBaseXiSco* ABase) : TObjetInterfacable(true), B(ABase) {}
  void Creer(const TypeOrigineCreationRAPCC& o, uint32_t a, uint32_t p, uint32_t c,
             uint32_t& n) override {
    // No check is made on the three numbers before the record is written; the number of the new
    // relation goes back through n.
    TypeRelationAlternancePeriodeCalendrierCalendrier r;
    r.OrigineCreation = o;
    r.NumeroAlternance = a;
    r.NumeroPeriodeCalendrier = p;
    r.NumeroCalendrier = c;
    n = B->XiRelationAlternancePeriodeCalendrierCalendrier()->CreerArticle(r);
  }
  // Does nothing, so a calendar made in these tests gets no annual periods through this service. A
  // test that needs a period has to create it with Periode.
  void CreerAnnuellesCalendrier(uint32_t) override {}
  IPtr<IResultat> SupprimerTableau(std::span<const uint32_t> l,
                                   const TypeOptionOperationTableau&) override {
    // The relations go one by one in the order given. The option is ignored and the result is
    // always null, so no count of successes or errors can be expected from this double.
    for (uint32_t n : l) B->XiRelationAlternancePeriodeCalendrierCalendrier()->Supprimer(n);
    return nullptr;
  }

 private:
  // Not owned: the base must outlive the double, which the order of the fixture's fields ensures.
  TBaseXiSco* B;
};

// Writes the preferred calendar of the classes it is given.
class TClassesEssai : public TObjetInterfacable, public TNonApplicable_IServiceClasse {
 public:
  TS_CLASSE(TClassesEssai, TObjetInterfacable)
  TS_INTERFACES(IServiceClasse)
  explicit TClassesEssai(TBaseXiSco* ABase) : TObjetInterfacable(true), B(ABase) {}
  IPtr<IResultat> ModifierCalendrierPreferentielTableau(
      std::span<const uint32_t> l, uint32_t c, const TypeOptionOperationTableau&) override {
    for (uint32_t n : l) {
      // The record is copied, changed in one field and written back whole, so the class keeps
      // everything else. A calendar number of 0 is written like any other.
      TypeClasse k = B->XiClasse()->Article(n);
      k.NumeroCalendrierPreferentiel = c;
      B->XiClasse()->Modifier(n, k);
    }
    return nullptr;
  }

 private:
  TBaseXiSco* B;
};

// Fixture joining a base, a list of service proxies and the calendars service. Records that only
// set the scene are written directly to the tables, while calendars and periods go through their
// services, so that the rules under test apply to them.
class Calendriers : public ::testing::Test {
 protected:
  // The steps depend on each other: the base learns its proxy list, the declared services are
  // created, the two doubles are added, and S is fetched last, when the services it relies on are
  // registered.
  Calendriers() {
    TSetupBaseXi::SetListeProxies(&*Base, &Proxies);
    CreerServicesDeclares(&Proxies, nullptr, &*Base);
    Ajouter(IServiceRelationAlternancePeriodeCalendrierCalendrier::IID,
            IPtr<IInterface>(Nouveau<TRelationsEssai>(&*Base)));
    Ajouter(IServiceClasse::IID, IPtr<IInterface>(Nouveau<TClassesEssai>(&*Base)));
    TXiAlternance* a = Base->XiAlternance();
    // The empty alternation is created only when the base lacks it. SetNumeroStd then records its
    // number under OCA_Vide, which is how GetNumeroStd finds it again.
    if (!a->ArticleExiste(a->GetNumeroStd(OCA_Vide))) {
      TypeAlternance v;
      a->ValeursParDefaut(v);
      v.OrigineCreation = OCA_Vide;
      v.Code = u"Vide";
      a->SetNumeroStd(OCA_Vide, a->CreerArticle(v));
    }
    S = Proxies.GetService<IServiceCalendrier>();
  }
  ~Calendriers() override {
    // S is released and the base detached from the list before the list is emptied. Otherwise the
    // base would still point at proxies that are being let go.
    S = nullptr;
    TSetupBaseXi::SetListeProxies(&*Base, nullptr);
    Proxies.Vider();
  }
  void Ajouter(const TGUID& AGuid, IPtr<IInterface> AService) {
    IPtr<IProxyServiceInvocable> p = Nouveau<TProxyEssai>(AGuid);
    p->SetService(AService);
    Proxies.AjouterProxy(p);
  }
  // A rank of 0 asks for the next free one, so three such calls on an empty base give 1, 2 and 3.
  // Any other value asks for that exact rank and can be refused.
  uint32_t Creer(const UString& ALibelle, uint32_t ARang,
                 TypeModeleCalendrier AModele = TypeModeleCalendrier::Personnalise) {
    uint32_t n = 0;
    S->Creer(ALibelle, AModele, ARang, n);
    return n;
  }
  // Written directly to the table, not through the classes double. ACalendrier of 0 makes a class
  // without preferred calendar.
  uint32_t Classe(const UString& ANom, uint32_t ACalendrier) {
    TypeClasse c;
    Base->XiClasse()->ValeursParDefaut(c);
    c.Nom = ANom;
    c.NumeroCalendrierPreferentiel = ACalendrier;
    return Refs.Creer(Base->XiClasse(), c);
  }
  uint32_t Rang(uint32_t C) { return Base->XiCalendrier()->GetRang(C); }
  // A period of the calendar through the empty alternation.
  uint32_t Periode(uint32_t C, const UString& ALibelle, int32_t ADe, int32_t AA,
                   const UString& AAbreviation) {
    TypePeriodeCalendrier p;
    Base->XiPeriodeCalendrier()->ValeursParDefaut(p);
    // The label also serves as root label, so both start equal.
    p.Libelle = p.LibelleRacine = ALibelle;
    p.Abreviation = AAbreviation;
    p.DomainePeriode.AjouterIntervalle(ADe, AA);
    uint32_t n = 0;
    Proxies.GetService<IServicePeriodeCalendrier>()->CreerSurModele(p, C, n);
    return n;
  }
  static TypeDomaine Semaines(int32_t ADe, int32_t AA) {
    TypeDomaine d;
    d.AjouterIntervalle(ADe, AA);
    return d;
  }

  // Fields are destroyed in reverse order: S first, then the proxies with their doubles, and the
  // base last. The doubles hold a plain pointer to the base, so Base must stay declared before
  // Proxies.
  TBaseScoEssai Base;
  TListeProxiesServicesInvocables Proxies;
  TReferencesRequisesEssai Refs;
  IPtr<IServiceCalendrier> S;
};

TEST_F(Calendriers, LaSuppressionResserreLesRangs) {
  // The initialisers run from left to right, so c1, c2 and c3 get ranks 1, 2 and 3.
  const uint32_t c1 = Creer(u"Un", 0), c2 = Creer(u"Deux", 0), c3 = Creer(u"Trois", 0);
  EXPECT_EQ(Rang(c3), 3u);
  // Deleting from the middle shows both sides: the calendar before the gap stays at 1, the one
  // after it moves from 3 to 2.
  S->Supprimer(c2);
  EXPECT_EQ(Rang(c1), 1u);
  EXPECT_EQ(Rang(c3), 2u);
  EXPECT_FALSE(Base->XiCalendrier()->ArticleExiste(c2));
}

TEST_F(Calendriers, LeSuivantDevientLePremierCalendrierDesClasses) {
  const uint32_t c1 = Creer(u"Un", 0), c2 = Creer(u"Deux", 0);
  // One class for each starting state: no calendar, the calendar about to be deleted, and the one
  // that will become first. All three must end on c2.
  const uint32_t LSans = Classe(u"6A", 0), LDuPremier = Classe(u"6B", c1),
                 LAutre = Classe(u"6C", c2);
  // Creer alone gives the first calendar to nobody.
  EXPECT_EQ(Base->XiClasse()->Article(LSans).NumeroCalendrierPreferentiel, 0u);
  S->Supprimer(c1);
  EXPECT_EQ(Rang(c2), 1u);
  for (uint32_t k : {LSans, LDuPremier, LAutre})
    EXPECT_EQ(Base->XiClasse()->Article(k).NumeroCalendrierPreferentiel, c2);
}

// The same through the real classes service of a small school: the class
// without calendar, and the one of the deleted calendar, take the next.
TEST(CalendriersEcole, LeSuivantVaAuxClassesParLeServiceDesClasses) {
  essai_structure::TEcoleEssai E;
  IPtr<IServiceCalendrier> s = E.Service<IServiceCalendrier>();
  uint32_t c1 = 0, c2 = 0;
  s->Creer(u"Un", TypeModeleCalendrier::Personnalise, 0, c1);
  s->Creer(u"Deux", TypeModeleCalendrier::Personnalise, 0, c2);
  auto Classe = [&](const UString& ANom, uint32_t ACalendrier) {
    TypeClasse c;
    E.Base->XiClasse()->ValeursParDefaut(c);
    c.Nom = ANom;
    c.NumeroCalendrierPreferentiel = ACalendrier;
    return E.Refs.Creer(E.Base->XiClasse(), c);
  };
  // Only these two states are checked here, since the class already on c2 would not show whether
  // the service was called.
  const uint32_t LSans = Classe(u"6A", 0), LDuPremier = Classe(u"6B", c1);
  s->Supprimer(c1);
  EXPECT_EQ(E.Base->XiCalendrier()->GetRang(c2), 1u);
  for (uint32_t k : {LSans, LDuPremier})
    EXPECT_EQ(E.Base->XiClasse()->Article(k).NumeroCalendrierPreferentiel, c2);
  const uint32_t LVide = E.Base->XiClasse()->NumeroClasseVide();
  // The default class, when the school has one, also has no calendar but must stay without one. A
  // number of 0 means there is no such class and nothing to check.
  if (LVide) {
    EXPECT_EQ(E.Base->XiClasse()->Article(LVide).NumeroCalendrierPreferentiel, 0u);
  }
}

TEST_F(Calendriers, UnRangDejaTenuEstRefuse) {
  // Rank 1 is asked for explicitly, so the second request for it collides with a calendar that
  // really holds it.
  const uint32_t c1 = Creer(u"Un", 1);
  const int32_t LAvant = Base->XiCalendrier()->NbArticles();
  EXPECT_NE(essai::MessageLeve([&] { Creer(u"Autre", 1); }), "");
  EXPECT_EQ(Base->XiCalendrier()->NbArticles(), LAvant);
  EXPECT_EQ(Rang(c1), 1u);
  // The refused creation must not have used up a rank: the next free one is still 2.
  EXPECT_EQ(Rang(Creer(u"Deux", 0)), 2u);
}

// The weeks cut out become a new period with the first suffix, while the existing period keeps its
// number and the remaining weeks and is renamed with the second suffix.
TEST_F(Calendriers, ScinderSansLibelleSuffixeLesDeuxMoities) {
  struct TCas {
    UString Source, Abreviation, Nouvelle, Renommee;
  };
  for (const TCas& c :
       {TCas{u"P2", u"P2", u"P2A", u"P2B"}, TCas{u"Noël", u"No", u"Noël1", u"Noël2"}}) {
    // Each case has a calendar of its own, so its periods do not meet those of the other case.
    const uint32_t C = Creer(c.Source, 0);
    const uint32_t P = Periode(C, c.Source, 1, 20, c.Abreviation);
    uint32_t N = 0;
    // No label is passed, which is what makes the service derive both names from the existing
    // period.
    S->ScinderNouvellePeriode(C, UString(), Semaines(10, 12), N);
    // Stops the test here if no period was made, since the following lines read article N.
    ASSERT_NE(N, 0u);
    TXiPeriodeCalendrier* t = Base->XiPeriodeCalendrier();
    EXPECT_EQ(t->Article(N).Libelle, c.Nouvelle);
    EXPECT_EQ(t->Article(N).DomainePeriode, Semaines(10, 12));
    EXPECT_EQ(t->Article(P).Libelle, c.Renommee);
    // The cut lies inside the period, so what remains is in two pieces, one on each side of it; a
    // period's domain need not be continuous.
    EXPECT_EQ(t->Article(P).DomainePeriode, Semaines(1, 20) - Semaines(10, 12));
    // The new period is in the calendar, with a colour of the palette.
    EXPECT_TRUE(
        Base->XiRelationAlternancePeriodeCalendrierCalendrier()->ExisteRelationPeriodeCalendrier(
            N, C));
    // Index 6 is colour 7, the lowest candidate. The second calendar expects it too, although the
    // first already has a period wearing it, so only the colours of the calendar being cut count.
    EXPECT_EQ(t->Article(N).Couleur, CPaletteCouleursPeriodes[6]);
  }
}

TEST_F(Calendriers, UneScissionMalFormeeEstRefuseeSansRienChanger) {
  const uint32_t C = Creer(u"C", 0);
  // The single period of weeks 1 to 10 against which the wrong cuts are judged: the same weeks
  // again, and weeks 9 to 12, which run past its end.
  Periode(C, u"P1", 1, 10, u"P1");
  const int32_t LAvant = Base->XiPeriodeCalendrier()->NbArticles();
  uint32_t N = 0;
  // Keyed by the expected message, so the cases run in the order of the messages and not as
  // written. That is harmless because no case may change anything.
  const std::map<std::string, TypeDomaine> LCas{
      {"Le domaine spécifié est vide", TypeDomaine()},
      {"La période spécifiée existe déjà sur ce calendrier", Semaines(1, 10)},
      {"Le domaine spécifié n'est pas une scission de période existante", Semaines(9, 12)},
  };
  for (const auto& c : LCas)
    EXPECT_EQ(essai::Refus([&] { S->ScinderNouvellePeriode(C, UString(), c.second, N); }), c.first);
  // The weeks are well formed here, so the refusal can only come from calendar 0.
  EXPECT_EQ(essai::Refus([&] { S->ScinderNouvellePeriode(0, UString(), Semaines(1, 2), N); }),
            "Article inexistant");
  EXPECT_EQ(Base->XiPeriodeCalendrier()->NbArticles(), LAvant);
  // A missing calendar has its own message in ChangerModele, different from the one
  // ScinderNouvellePeriode gives.
  EXPECT_EQ(essai::Refus([&] { S->ChangerModele(0, TypeModeleCalendrier::Personnalise, N); }),
            "Erreur calendrier inexistant");
}

}  // namespace calendrier_test
}  // namespace tessaron
