// The links between pupils and responsibles beyond the frame: the flags a
// legal rank gives, the CAS login that goes with a responsible's last link
// and stays with two, the exchange of the legal ranks (new rows, ranks
// swapped, logins kept).
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "database/PorteeTransaction.h"
#include "database/tests/BaseTransEssai.h"
#include "essais/RefusEssai.h"
#include "invocation/ProxyServiceInvocable.h"
#include "school/base/tests/BaseScoEssai.h"
#include "school/base/tests/ReferencesRequisesEssai.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/people/ServiceSco_Authentifiant.h"
#include "school/interfaces/people/ServiceSco_RelationEleveResponsable.h"
#include "school/interfaces/people/ServiceSco_Responsable.h"
#include "school/model/life/TableSco_Eleve.h"
#include "school/model/people/TableSco_Authentifiant.h"
#include "school/model/people/TableSco_Coordonnees.h"
#include "school/model/people/TableSco_RelationEleveResponsable.h"
#include "school/model/people/TableSco_Responsable.h"

namespace tessaron {
namespace essai_relation_eleve_responsable {

using essai::Refus;

// A proxy that serves the double it is given, in process only.
class TProxyDoubleEssai : public TProxyServiceInvocable {
 public:
  TS_CLASSE(TProxyDoubleEssai, TProxyServiceInvocable)
  explicit TProxyDoubleEssai(const TGUID& AGuid)
      : TProxyServiceInvocable(AGuid, false, KTousTypesDeClient) {}
  // The proxy is registered as local only: calls reach the double given to SetService, and the
  // empty Invoquer below has nothing to carry.
  bool AucunParametreEnSortie() override { return true; }
  void Invoquer(int32_t, const IPtr<IContexteSerialisation>&, TypeOctets&,
                const TypeOctets&) override {}
};

// The recipients' re-derivation, written to the table.
class TResponsablesEssai : public TObjetInterfacable, public TNonApplicable_IServiceResponsable {
 public:
  TS_CLASSE(TResponsablesEssai, TObjetInterfacable)
  TS_INTERFACES(IServiceResponsable)
  explicit TResponsablesEssai(TBaseXiSco* ABase) : TObjetInterfacable(true), B(ABase) {}
  // Rewrites the flag row by row on the table itself, so that a test reads the result at once. The
  // options are ignored and the null result means that no element failed.
  IPtr<IResultat> ModifierDestinataireInfosGeneralesTableau(
      std::span<const uint32_t> ATableau, bool AValeur,
      const TypeOptionOperationTableau&) override {
    for (uint32_t n : ATableau) {
      TypeResponsable r = B->XiResponsable()->Article(n);
      r.DestinataireInfosGenerales = AValeur;
      B->XiResponsable()->Modifier(n, r);
    }
    return nullptr;
  }
  // Writes nothing and reports no error: paper mail leaves no trace in the tables under this
  // double.
  IPtr<IResultat> ModifierAutorisationCourrierPapierTableau(
      std::span<const uint32_t>, bool, const TypeOptionOperationTableau&) override {
    return nullptr;
  }
  // Borrowed, not owned: the base must outlive the double. The fixture sees to it by emptying
  // Proxies in its destructor, while Base still stands.
  TBaseXiSco* B;
};
// Answers only the deletion of a login, done directly on the table, so that LoginPresent sees
// whether the row is gone.
class TAuthentifiantsEssai : public TObjetInterfacable,
                             public TNonApplicable_IServiceAuthentifiant {
 public:
  TS_CLASSE(TAuthentifiantsEssai, TObjetInterfacable)
  TS_INTERFACES(IServiceAuthentifiant)
  explicit TAuthentifiantsEssai(TBaseXiSco* ABase) : TObjetInterfacable(true), B(ABase) {}
  void Supprimer(uint32_t ANumeroAuthentifiant) override {
    B->XiAuthentifiant()->Supprimer(ANumeroAuthentifiant);
  }
  TBaseXiSco* B;
};

// Two pupils, three responsibles; R1 has a CAS login.
class RelationEleveResponsable : public ::testing::Test {
 public:
  // The order counts: transactions first, then the declared services, then the doubles over two of
  // them, and only then is the list handed to the base and S taken from it.
  RelationEleveResponsable() {
    TSetupBaseXi::SetBaseTrans(&*Base, Transactions.get());
    CreerServicesDeclares(&Proxies, nullptr, &*Base);
    // Registered after the declared services, so that the double is the last proxy set under its
    // IID.
    Doubler<IServiceResponsable>(Nouveau<TResponsablesEssai>(&*Base));
    Doubler<IServiceAuthentifiant>(Nouveau<TAuthentifiantsEssai>(&*Base));
    TSetupBaseXi::SetListeProxies(&*Base, &Proxies);
    S = Proxies.GetService<IServiceRelationEleveResponsable>();
    // Each name carries the row count before its own insertion, which grows with each row, so the
    // two pupils never share a name.
    for (uint32_t* e : {&E1, &E2}) {
      TypeEleve r;
      Base->XiEleve()->ValeursParDefaut(r);
      r.Nom = u"E" + U(std::to_string(Base->XiEleve()->NbArticles()));
      *e = Refs.Creer(Base->XiEleve(), r);
    }
    for (uint32_t* p : {&R1, &R2, &R3}) {
      TypeResponsable r;
      Base->XiResponsable()->ValeursParDefaut(r);
      r.Nom = u"R" + U(std::to_string(Base->XiResponsable()->NbArticles()));
      *p = Refs.Creer(Base->XiResponsable(), r);
    }
    // The login is made directly in its table and tied to R1 by a read, change and rewrite of his
    // row. R2 and R3 keep the default, so only R1 can show the loss of a login.
    TypeAuthentifiant a;
    Base->XiAuthentifiant()->InitialiserArticle(&a);
    LoginCAS = Base->XiAuthentifiant()->CreerArticle(a);
    TypeResponsable r = Base->XiResponsable()->Article(R1);
    r.NumeroAuthentifiantCAS = LoginCAS;
    Base->XiResponsable()->Modifier(R1, r);
  }
  // S is released before the list it came from is emptied. The base is detached from the list and
  // from the transactions because both are destroyed before Base, which would otherwise keep
  // pointers to dead objects.
  ~RelationEleveResponsable() override {
    S = nullptr;
    TSetupBaseXi::SetListeProxies(&*Base, nullptr);
    Proxies.Vider();
    TSetupBaseXi::SetBaseTrans(&*Base, nullptr);
  }
  // Wraps the service in an in-process proxy and files it under the interface's IID, the key by
  // which GetService finds it.
  template <class I>
  void Doubler(IPtr<IInterface> AService) {
    IPtr<IProxyServiceInvocable> p = Nouveau<TProxyDoubleEssai>(I::IID);
    p->SetService(AService);
    Proxies.SetProxy(I::IID, p);
  }
  // Links through the service and not the table, so that the flags of the rank are applied as in
  // real use. Returns the number of the row created.
  uint32_t Lien(uint32_t AEleve, uint32_t AResponsable, uint32_t ARang) {
    uint32_t n = 0;
    S->Creer(AEleve, AResponsable, ARang, n);
    return n;
  }
  // Looks at both ends: R1 must still refer to the login and the login's row must still exist.
  // Losing either one gives false.
  bool LoginPresent() const {
    return Base->XiResponsable()->Article(R1).NumeroAuthentifiantCAS == LoginCAS &&
           Base->XiAuthentifiant()->ArticleExiste(LoginCAS);
  }
  // (responsible, rank) of the pupil's links, by responsible.
  std::vector<std::pair<uint32_t, uint32_t>> Rangs(uint32_t AEleve) const {
    // Sorted by responsible and then by rank, so that the expected lists do not depend on the
    // order in which the table lists its rows.
    std::vector<std::pair<uint32_t, uint32_t>> l;
    for (uint32_t n : Base->XiRelationEleveResponsable()->ListerParEleve(AEleve)) {
      const TypeRelationEleveResponsable& r = Base->XiRelationEleveResponsable()->Article(n);
      l.emplace_back(r.NumeroResponsable, r.ResponsableLegal);
    }
    std::sort(l.begin(), l.end());
    return l;
  }

  // Declared first because Transactions is initialised from it, and therefore destroyed last.
  TBaseScoEssai Base;
  IPtr<TBaseTransEssai> Transactions = Nouveau<TBaseTransEssai>(&*Base);
  TListeProxiesServicesInvocables Proxies;
  TReferencesRequisesEssai Refs;
  IPtr<IServiceRelationEleveResponsable> S;
  uint32_t E1 = 0, E2 = 0, R1 = 0, R2 = 0, R3 = 0, LoginCAS = 0;
};

TEST_F(RelationEleveResponsable, LesDrapeauxDuRangLegal) {
  TypeRelationEleveResponsable d;
  Base->XiRelationEleveResponsable()->ValeursParDefaut(d);
  struct TCas {
    uint32_t Rang;
    bool Bulletin, InfosEleve, InfosProfesseur, Acces;
  };
  // Rank 1 forces the report card and the pupil's information on and the teachers' information
  // off. The other ranks keep the table's defaults, read into d rather than written here. Only
  // ranks 1 and 2 open the parents' space: rank 3 is treated as rank 0.
  const TCas LCas[] = {
      {1, true, true, false, true},
      {2, d.DestinataireBulletin, d.DestinataireInfosEleve, d.DestinataireInfosProfesseur, true},
      {0, d.DestinataireBulletin, d.DestinataireInfosEleve, d.DestinataireInfosProfesseur, false},
      {3, d.DestinataireBulletin, d.DestinataireInfosEleve, d.DestinataireInfosProfesseur, false},
  };
  for (const TCas& c : LCas) {
    SCOPED_TRACE(c.Rang);
    // The cases all link the same pair, E1 and R1, so each one runs in its own transaction,
    // cancelled at the end, to leave the table empty for the next rank.
    TPorteeTransaction t(&*Base);
    const TypeRelationEleveResponsable& r =
        Base->XiRelationEleveResponsable()->Article(Lien(E1, R1, c.Rang));
    EXPECT_EQ(std::make_tuple(r.DestinataireBulletin, r.DestinataireInfosEleve,
                              r.DestinataireInfosProfesseur, r.AccesEspaceParents),
              std::make_tuple(c.Bulletin, c.InfosEleve, c.InfosProfesseur, c.Acces));
    // The meeting flag stays at its default whatever the rank.
    EXPECT_EQ(r.DestinataireInfosRencontre, d.DestinataireInfosRencontre);
    EXPECT_EQ(r.ResponsableLegal, c.Rang);
    t.Annuler();
  }
  // Responsible 0 does not exist and is refused. The count of zero that follows covers this
  // refusal and also the four cancelled cases above.
  uint32_t n = 7;
  EXPECT_EQ(Refus([&] { S->Creer(E1, 0, 1, n); }), "Article inexistant");
  EXPECT_EQ(Base->XiRelationEleveResponsable()->NbArticles(), 0);
}

TEST_F(RelationEleveResponsable, LeLoginCASPartAvecLeDernierLien) {
  // R1 has two links, one per pupil. Deleting the first leaves him one, so the login must stay;
  // deleting the second leaves none, and the login goes.
  const uint32_t LDeE1 = Lien(E1, R1, 1);
  const uint32_t LDeE2 = Lien(E2, R1, 1);
  S->Supprimer(LDeE1);
  EXPECT_TRUE(LoginPresent());
  S->Supprimer(LDeE2);
  // The reference in R1's row is cleared as well as the login's row deleted, so that no
  // responsible points at a missing login.
  EXPECT_EQ(Base->XiResponsable()->Article(R1).NumeroAuthentifiantCAS, 0u);
  EXPECT_FALSE(Base->XiAuthentifiant()->ArticleExiste(LoginCAS));
  // A link already deleted is refused, not passed over in silence.
  EXPECT_EQ(Refus([&] { S->Supprimer(LDeE2); }), "Article inexistant");
}

TEST_F(RelationEleveResponsable, PermuterLesResponsablesLegaux) {
  Lien(E1, R1, 1);
  // Only a first legal responsible: nothing changes.
  S->PermuterResponsablesLegaux(E1, 1, 2);
  EXPECT_EQ(Rangs(E1), (std::vector<std::pair<uint32_t, uint32_t>>{{R1, 1}}));
  const uint32_t LSecond = Lien(E1, R2, 2);
  Lien(E1, R3, 0);
  // A copy, taken before the exchange, because the row it comes from is about to be replaced.
  TypeRelationEleveResponsable LAvant = Base->XiRelationEleveResponsable()->Article(LSecond);
  S->PermuterResponsablesLegaux(E1, 1, 2);
  // Ranks 1 and 2 change places, R1 going from 1 to 2 and R2 from 2 to 1; R3, at rank 0, is not
  // concerned.
  EXPECT_EQ(Rangs(E1), (std::vector<std::pair<uint32_t, uint32_t>>{{R1, 2}, {R2, 1}, {R3, 0}}));
  // R1's only pupil is E1: his CAS login stays.
  EXPECT_TRUE(LoginPresent());
  // New rows, every other field kept.
  const uint32_t LNouveau = Base->XiRelationEleveResponsable()->TrouverRelation(E1, R2);
  // A different Ident shows that the link was made anew and not rewritten.
  EXPECT_NE(Base->XiRelationEleveResponsable()->GetIdent(LNouveau), LAvant.Ident);
  TypeRelationEleveResponsable LApres = Base->XiRelationEleveResponsable()->Article(LNouveau);
  LApres.Ident = LAvant.Ident;
  // R2's rank is the one value expected to differ, 2 before and 1 after. The flags must come from
  // the old row: the exchange does not apply those that a creation at rank 1 would give.
  LAvant.ResponsableLegal = 1;
  EXPECT_EQ(std::make_tuple(LApres.DestinataireBulletin, LApres.DestinataireInfosEleve,
                            LApres.AccesEspaceParents, LApres.ResponsableLegal),
            std::make_tuple(LAvant.DestinataireBulletin, LAvant.DestinataireInfosEleve,
                            LAvant.AccesEspaceParents, LAvant.ResponsableLegal));
  // Over pupils: E2 without legal responsibles changes nothing and fails nothing.
  const uint32_t LEleves[] = {E1, E2};
  // A second exchange undoes the first, so E1 returns to R1 at 1 and R2 at 2, while E2, which has
  // no link at all, gets none.
  IPtr<IResultat> r =
      S->PermuterResponsablesLegauxDesEleves(LEleves, 1, 2, OOT_ContinuerSiErreurRetourSucces);
  EXPECT_EQ(Rangs(E1), (std::vector<std::pair<uint32_t, uint32_t>>{{R1, 1}, {R2, 2}, {R3, 0}}));
  EXPECT_TRUE(Rangs(E2).empty());
  EXPECT_TRUE(LoginPresent());
}

// The recipients of a second legal responsible against the first one's
// address (R1: "12 rue des Écoles", 75005) and the pupil's separate meetings.
TEST_F(RelationEleveResponsable, DestinatairesSelonLAdresse) {
  // Makes a new row of coordinates at each call and points the responsible to it; the old row is
  // not changed, so nobody else's address can move with it.
  const auto Adresse = [&](uint32_t AResponsable, const UString& AAdresse1, const UString& ACode) {
    TypeCoordonnees c;
    Base->XiCoordonnees()->ValeursParDefaut(c);
    c.Adresse1 = AAdresse1;
    c.CodePostal = ACode;
    TypeResponsable r = Base->XiResponsable()->Article(AResponsable);
    r.NumeroCoordonnees = Base->XiCoordonnees()->CreerArticle(c);
    Base->XiResponsable()->Modifier(AResponsable, r);
  };
  struct TCas {
    const char* Nom;
    UString Adresse1, Code;
    bool AvecPremier, RencontresSeparees;
    bool Bulletin, InfosEleve, Rencontre;  // of the second's link
  };
  // The second responsible at the first one's address receives nothing, except the meetings when
  // the pupil's are separate. Another address, another postal code or no first responsible gives
  // him all three. Case, accents and outer blanks do not count: "  12 RUE DES ECOLES" with " 75005
  // " equals "12 rue des Écoles" with "75005". An empty Adresse1 does not count as another address
  // either.
  const TCas LCas[] = {
      {"même adresse", u"12 rue des Écoles", u"75005", true, false, false, false, false},
      {"même adresse, rencontres séparées", u"12 rue des Écoles", u"75005", true, true, false,
       false, true},
      {"autre adresse", u"3 place Carnot", u"75005", true, false, true, true, true},
      {"autre code postal", u"12 rue des Écoles", u"69001", true, false, true, true, true},
      {"sans premier responsable légal", u"12 rue des Écoles", u"75005", false, false, true, true,
       true},
      {"casse, accents et blancs", u"  12 RUE DES ECOLES\t", u" 75005 ", true, false, false, false,
       false},
      {"Adresse1 vide", u"", u"75005", true, false, false, false, false},
  };
  // Set outside the transactions of the loop, so that R1 keeps this address when each case is
  // cancelled.
  Adresse(R1, u"12 rue des Écoles", u"75005");
  for (const TCas& c : LCas) {
    SCOPED_TRACE(c.Nom);
    TPorteeTransaction t(&*Base);
    Adresse(R2, c.Adresse1, c.Code);
    TypeEleve e = Base->XiEleve()->Article(E1);
    e.Attestations.RencontresSepareesDesResponsables = c.RencontresSeparees;
    Base->XiEleve()->Modifier(E1, e);
    // Without this link R1 still has his address but is not a legal responsible of E1, so there is
    // nothing to compare R2's address with.
    if (c.AvecPremier) Lien(E1, R1, 1);
    const uint32_t LSecond = Lien(E1, R2, 2);
    // A link of rank 0 keeps its flags.
    const uint32_t LAutre = Lien(E1, R3, 0);
    // Held by value, so that the comparison below is made against the flags from before the
    // re-derivation.
    const TypeRelationEleveResponsable LAutreAvant =
        Base->XiRelationEleveResponsable()->Article(LAutre);
    // The creation of the link gave flags by rank alone; the address and the separate meetings are
    // taken into account here.
    S->ReinitialiserDestinatairesBulletinRencontresEtInfosEleve();
    const TypeRelationEleveResponsable& r = Base->XiRelationEleveResponsable()->Article(LSecond);
    EXPECT_EQ(std::make_tuple(r.DestinataireBulletin, r.DestinataireInfosEleve,
                              r.DestinataireInfosRencontre),
              std::make_tuple(c.Bulletin, c.InfosEleve, c.Rencontre));
    const TypeRelationEleveResponsable& a = Base->XiRelationEleveResponsable()->Article(LAutre);
    EXPECT_EQ(std::make_tuple(a.DestinataireBulletin, a.DestinataireInfosEleve,
                              a.DestinataireInfosRencontre),
              std::make_tuple(LAutreAvant.DestinataireBulletin, LAutreAvant.DestinataireInfosEleve,
                              LAutreAvant.DestinataireInfosRencontre));
    // The parents' space follows the same rule.
    S->ReinitialiserAccesEspaceParents();
    // The expected access is the same as for the report card: at the first one's address the
    // second loses the access that rank 2 gave him when the link was created.
    EXPECT_EQ(Base->XiRelationEleveResponsable()->Article(LSecond).AccesEspaceParents, c.Bulletin);
    EXPECT_FALSE(Base->XiRelationEleveResponsable()->Article(LAutre).AccesEspaceParents);
    // Puts back E1's row and R2's address and removes the three links, which the next case creates
    // again.
    t.Annuler();
  }
}

// A selection of pupils without legal responsibles changes nothing.
TEST_F(RelationEleveResponsable, SelectionSansResponsableLegal) {
  // Both links are given the opposite of what a re-derivation would be seen to change: a report
  // card at rank 0, and none at rank 1. Any row touched by mistake shows.
  const uint32_t n = Lien(E2, R3, 0);
  TypeRelationEleveResponsable r = Base->XiRelationEleveResponsable()->Article(n);
  r.DestinataireBulletin = true;
  Base->XiRelationEleveResponsable()->Modifier(n, r);
  const uint32_t LPremier = Lien(E1, R1, 1);
  TypeRelationEleveResponsable p = Base->XiRelationEleveResponsable()->Article(LPremier);
  p.DestinataireBulletin = false;
  Base->XiRelationEleveResponsable()->Modifier(LPremier, p);
  const uint32_t LEleves[] = {E2};
  // E2 has only a link of rank 0, so no legal responsible is found. If that empty outcome were
  // taken for the whole table, R1's link to E1 would get its report card back, which the second
  // check below excludes.
  S->ReinitialiserDestinatairesBulletinRencontresEtInfosElevePourResponsablesDEleves(LEleves);
  EXPECT_TRUE(Base->XiRelationEleveResponsable()->Article(n).DestinataireBulletin);
  EXPECT_FALSE(Base->XiRelationEleveResponsable()->Article(LPremier).DestinataireBulletin);
  // The whole table: the first legal responsible's row gets its report cards.
  S->ReinitialiserDestinatairesBulletinRencontresEtInfosEleve();
  // Confirms that the flag of LPremier was really there to be changed, so that its staying false
  // above means something.
  EXPECT_TRUE(Base->XiRelationEleveResponsable()->Article(LPremier).DestinataireBulletin);
}

}  // namespace essai_relation_eleve_responsable
}  // namespace tessaron
