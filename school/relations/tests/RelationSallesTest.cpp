// The room groups beyond the frame: a room's availabilities follow its
// membership (its own go when it joins, the group's copied when it
// leaves), the priorities renumbered in the array's order, and the move of
// members into another group after its highest priority.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "essais/RefusEssai.h"
#include "school/base/tests/BaseScoEssai.h"
#include "school/base/tests/ReferencesRequisesEssai.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/structure/ServiceSco_RelationSalles.h"
#include "school/interfaces/timetable/ServiceSco_Disponibilite.h"
#include "school/model/structure/TableSco_RelationSalles.h"
#include "school/model/structure/TableSco_Salle.h"
#include "school/model/timetable/TableSco_Disponibilite.h"

namespace tessaron {
namespace essai_relation_salles {
namespace {

using TArticles = std::vector<uint32_t>;

// The availabilities' service, above this folder: deletions in the table,
// copies noted.
class TDisponibilitesEssai : public TObjetInterfacable,
                             public TNonApplicable_IServiceDisponibilite {
 public:
  TS_CLASSE(TDisponibilitesEssai, TObjetInterfacable)
  TS_INTERFACES(IServiceDisponibilite)
  TDisponibilitesEssai(TBaseXiSco* ABase, std::vector<std::string>* AAppels)
      : TObjetInterfacable(true), B(ABase), J(AAppels) {}
  // Deletes in the table as well as noting the call, so that Disponibilites() counts what is
  // really left. The note keeps the number of elements, not which ones: a room with one
  // availability gives "SupprimerTableau 1".
  IPtr<IResultat> SupprimerTableau(std::span<const uint32_t> t,
                                   const TypeOptionOperationTableau&) override {
    J->push_back("SupprimerTableau " + std::to_string(t.size()));
    for (uint32_t n : t) B->XiDisponibilite()->Supprimer(n);
    return nullptr;
  }
  // The genre passed is ignored: the source's availabilities are looked up as a room's, so this
  // double serves rooms and groups of rooms. One call gives one note, however many availabilities
  // are copied, even none.
  IPtr<IResultat> CopierArticle(const TypeGenreArticleDispo&, uint32_t ASource,
                                uint32_t ADestination, const TypeOptionOperationTableau&) override {
    J->push_back("CopierArticle " + std::to_string(ASource) + " " + std::to_string(ADestination));
    for (uint32_t n : B->XiDisponibilite()->ListerDisponibilitesDArticle(
             ASource, TypeGenreArticleDispo::GA_Salle)) {
      // Taken by value: the changes below leave the source's own availability as it was, still
      // counted for the source.
      TypeDisponibilite d = B->XiDisponibilite()->Article(n);
      // Cleared so that the copy is created as a new article instead of carrying the source's
      // number.
      d.Ident = 0;
      d.NumeroArticle = ADestination;
      B->XiDisponibilite()->CreerArticle(d);
    }
    return nullptr;
  }

 private:
  TBaseXiSco* B;
  std::vector<std::string>* J;
};

// Puts the double in the proxies' list under IServiceDisponibilite. Invoquer does nothing, so the
// notes in Appels come from calls made directly on the service given to SetService, not from
// serialized ones.
class TProxyDisponibilites : public TProxyServiceInvocable {
 public:
  TS_CLASSE(TProxyDisponibilites, TProxyServiceInvocable)
  TProxyDisponibilites()
      : TProxyServiceInvocable(IServiceDisponibilite::IID, false, KTousTypesDeClient) {}
  bool AucunParametreEnSortie() override { return true; }
  void Invoquer(int32_t, const IPtr<IContexteSerialisation>&, TypeOctets&,
                const TypeOctets&) override {}
};

class RelationSalles : public ::testing::Test {
 protected:
  // The double is added and the list handed to the base before S is fetched, so the room groups'
  // service finds the availabilities' service when a link is created or deleted.
  RelationSalles() {
    CreerServicesDeclares(&Proxies, nullptr, &*Base);
    IPtr<IProxyServiceInvocable> p = Nouveau<TProxyDisponibilites>();
    p->SetService(IPtr<IInterface>(Nouveau<TDisponibilitesEssai>(&*Base, &Appels)));
    Proxies.AjouterProxy(p);
    TSetupBaseXi::SetListeProxies(&*Base, &Proxies);
    S = Proxies.GetService<IServiceRelationSalles>();
  }
  // S is released and the base detached before the list is emptied. Emptying it here matters too:
  // the double keeps the address of Appels, which is declared last and so destroyed before
  // Proxies.
  ~RelationSalles() override {
    S = nullptr;
    TSetupBaseXi::SetListeProxies(&*Base, nullptr);
    Proxies.Vider();
  }
  // A group is a room like another, made here with more than one occurrence; the tests use 2 to 4
  // for groups and keep the default 1 for plain rooms.
  uint32_t Salle(const char16_t* ANom, int32_t AOccurences = 1) {
    TypeSalle s;
    Base->XiSalle()->ValeursParDefaut(s);
    s.Nom = ANom;
    s.NombreDOccurences = AOccurences;
    return Refs.Creer(Base->XiSalle(), s);
  }
  void Disponibilite(uint32_t ASalle) {
    TypeDisponibilite d;
    d.GenreArticle = TypeGenreArticleDispo::GA_Salle;
    d.NumeroArticle = ASalle;
    d.PlaceFin = 3;
    Base->XiDisponibilite()->CreerArticle(d);
  }
  size_t Disponibilites(uint32_t ASalle) {
    return Base->XiDisponibilite()
        ->ListerDisponibilitesDArticle(ASalle, TypeGenreArticleDispo::GA_Salle)
        .size();
  }
  // Gives the new link's number, or 0 if the service leaves it unset.
  uint32_t Lien(uint32_t AGroupe, uint32_t ASalle, uint32_t APriorite) {
    uint32_t n = 0;
    S->Creer(AGroupe, ASalle, APriorite, n);
    return n;
  }
  // Read from the table, not through the service, so the tests check what was stored.
  uint32_t Priorite(uint32_t ALien) {
    return Base->XiRelationSalles()->Article(ALien).PrioriteSalle;
  }

  TBaseScoEssai Base;
  TListeProxiesServicesInvocables Proxies;
  TReferencesRequisesEssai Refs;
  IPtr<IServiceRelationSalles> S;
  std::vector<std::string> Appels;
};

// R and G have one availability each. Joining deletes R's, hence the count of 0; leaving copies
// G's to R.
TEST_F(RelationSalles, LesDisponibilitesSuiventLAppartenance) {
  const uint32_t G = Salle(u"G", 3), R = Salle(u"R"), Nue = Salle(u"Nue");
  Disponibilite(R);
  Disponibilite(G);
  const uint32_t l = Lien(G, R, 1);
  EXPECT_EQ(Disponibilites(R), 0u);
  S->Supprimer(l);
  // The whole list is compared, so the order counts and an extra call fails the test. The first
  // note dates from the joining, the second from the deletion of the link.
  EXPECT_EQ(Appels,
            (std::vector<std::string>{"SupprimerTableau 1", "CopierArticle " + std::to_string(G) +
                                                                " " + std::to_string(R)}));
  // A room without availabilities, in a group without any: no call.
  Appels.clear();
  const uint32_t H = Salle(u"H", 2);
  S->Supprimer(Lien(H, Nue, 1));
  EXPECT_TRUE(Appels.empty());
}

// The old priorities 5, 2 and 9 play no part: a, b and c get 1, 2 and 3 from their places in the
// array. With 999 passed over, b gets 2, not 3.
TEST_F(RelationSalles, MiseAJourPrioriteDansLOrdreDuTableau) {
  const uint32_t G = Salle(u"G", 4);
  const uint32_t a = Lien(G, Salle(u"A"), 5), b = Lien(G, Salle(u"B"), 2),
                 c = Lien(G, Salle(u"C"), 9);
  // A link that is no article uses up no number.
  IPtr<IResultat> r = S->MiseAJourPrioriteTableau(TArticles{a, 999, b, c}, OOT_ContinuerSiErreur);
  EXPECT_EQ(Priorite(a), 1u);
  EXPECT_EQ(Priorite(b), 2u);
  EXPECT_EQ(Priorite(c), 3u);
  IPtr<IResultatOperationTableau> t = Supports<IResultatOperationTableau>(r);
  ASSERT_TRUE(t);
  // Three successes for four elements: 999 is not counted, and the option let b and c be treated
  // after it.
  EXPECT_EQ(t->GetNbSucces(), 3);
}

TEST_F(RelationSalles, RaccrochementApresLaPrioriteMax) {
  const uint32_t G = Salle(u"G", 4), H = Salle(u"H", 4), A = Salle(u"A"), B = Salle(u"B");
  const TArticles LLiens = {Lien(G, A, 1), Lien(G, B, 2)};
  // The 4 is the highest priority to number after. H has no member yet, so the 5 and 6 expected
  // below come from this argument and not from H's content.
  S->RaccrochementGroupeTableau(LLiens, H, 4, OOT_AnnulerSiErreur);
  TXiRelationSalles* t = Base->XiRelationSalles();
  std::vector<std::pair<uint32_t, uint32_t>> LMembres;
  for (uint32_t n : t->ListerRelationsDuGroupeDeSalles(H, CRelationsSallesSimples))
    LMembres.emplace_back(t->Article(n).NumeroSalle, t->Article(n).PrioriteSalle);
  // Sorted by room number, so the check does not depend on the order in which the table lists the
  // links. A was created before B and is expected first.
  std::ranges::sort(LMembres);
  EXPECT_EQ(LMembres, (std::vector<std::pair<uint32_t, uint32_t>>{{A, 5}, {B, 6}}));
  // The rooms have moved, not been added to a second group: G keeps no link.
  EXPECT_TRUE(t->ListerRelationsDuGroupeDeSalles(G, CRelationsSallesSimples).empty());
}

// A room that fails to join (already in the new group) stays in its old
// group with its old priority and its own availabilities; the number it
// used up is skipped, the next room's is the one the array gives it.
TEST_F(RelationSalles, RaccrochementDUneSalleQuiEchoueLaLaisseDansSonGroupe) {
  const uint32_t G = Salle(u"G", 4), H = Salle(u"H", 4), A = Salle(u"A"), B = Salle(u"B"),
                 C = Salle(u"C");
  Disponibilite(G);
  // B is in H before the move, which is what makes its turn fail. Its priority there, 1, must
  // still be 1 at the end.
  const uint32_t LDejaDansH = Lien(H, B, 1);
  // B's priority in G is 7, unlike its place in the array (2) and the number it would get in H
  // (6), so finding 7 again shows that it was kept, not renumbered.
  const uint32_t la = Lien(G, A, 1), lb = Lien(G, B, 7), lc = Lien(G, C, 3);
  Appels.clear();
  IPtr<IResultat> r =
      S->RaccrochementGroupeTableau(TArticles{la, lb, lc}, H, 4, OOT_ContinuerSiErreur);
  IPtr<IResultatOperationTableau> t = Supports<IResultatOperationTableau>(r);
  ASSERT_TRUE(t);
  EXPECT_EQ(t->GetNbSucces(), 2);
  TXiRelationSalles* x = Base->XiRelationSalles();
  // Checked first, since the lines below read the article of this link.
  ASSERT_TRUE(x->ArticleExiste(lb));
  EXPECT_EQ(x->Article(lb).NumeroGroupe, G);
  EXPECT_EQ(Priorite(lb), 7u);
  EXPECT_TRUE(x->ArticleExiste(LDejaDansH));
  std::vector<std::pair<uint32_t, uint32_t>> LMembres;
  for (uint32_t n : x->ListerRelationsDuGroupeDeSalles(H, CRelationsSallesSimples))
    LMembres.emplace_back(x->Article(n).NumeroSalle, x->Article(n).PrioriteSalle);
  std::ranges::sort(LMembres);
  // Numbering after 4, A takes 5, B uses up 6 and fails, C takes 7. B's line is its earlier link
  // to H, with its own priority.
  EXPECT_EQ(LMembres, (std::vector<std::pair<uint32_t, uint32_t>>{{A, 5}, {B, 1}, {C, 7}}));
  // B's copy of G's availabilities undone with it.
  EXPECT_EQ(Disponibilites(B), 0u);
  // G's own availability is neither moved nor deleted by the departures.
  EXPECT_EQ(Disponibilites(G), 1u);
}

}  // namespace
}  // namespace essai_relation_salles
}  // namespace tessaron
