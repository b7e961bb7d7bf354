// The links of items and sub-items to levels and of those links to teachers
// and staff: each interface's slots, parameter names, rights and bindings as
// the clients know them, and the item-level service's arrays (an empty one,
// an item already linked under both policies, one link per language subject).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "essais/RefusEssai.h"
#include "foundation/services/InterfaceInvocable.h"
#include "invocation/ProxyServiceInvocable.h"
#include "school/base/tests/BaseScoEssai.h"
#include "school/base/tests/ReferencesRequisesEssai.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/grading/ServiceSco_RelationItemNiveau.h"
#include "school/interfaces/grading/ServiceSco_RelationItemNiveauPersonnel.h"
#include "school/interfaces/grading/ServiceSco_RelationItemNiveauProfesseur.h"
#include "school/interfaces/grading/ServiceSco_RelationSousItemNiveau.h"
#include "school/interfaces/grading/ServiceSco_RelationSousItemNiveauPersonnel.h"
#include "school/interfaces/grading/ServiceSco_RelationSousItemNiveauProfesseur.h"
#include "school/model/grading/TablesScoCompetences.h"
#include "school/model/people/TableSco_Personnel.h"
#include "school/model/people/TableSco_Professeur.h"
#include "school/model/structure/TableSco_Classe.h"
#include "school/model/structure/TableSco_Matiere.h"
#include "school/model/structure/TableSco_Niveau.h"
#include "service/base/ResultatOperationTableau.h"
#include "service/base/SerialisateurNumeroArticle.h"

namespace tessaron {
namespace relations_niveaux_items_test {
namespace {

using essai::Refus;
using FTable = TXiClientServeur_* (*)(TBaseXiSco*);

// Turns a table accessor of the base into a plain function. The accessors return different table
// classes, so pointers to them have different types and could not share one field. Here the result
// is converted to the common base class, and each instance has the type FTable. For example,
// T<&TBaseXiSco::XiNiveau>(b) answers b->XiNiveau().
template <auto F>
TXiClientServeur_* T(TBaseXiSco* b) {
  return (b->*F)();
}

// Ties a parameter name to the table its numbers belong to. A client's numbers are translated
// through that table, so a wrong binding would make a call reach a row of another table.
struct TLiaison {
  const char16_t* Parametre;  // "ATableau...Elements" for an array's elements
  // A function and not a table pointer: the list of expectations is shared by the tests, while
  // each test has its own base. The table is found at the moment of the check, from the base in
  // use.
  FTable Table;
};

// What one interface must look like. SupprimerTableau has no field here because its two parameters
// are the same for the six interfaces; the test adds them itself.
struct TInterfaceAttendue {
  TGUID Guid;
  // Each slot's parameters in order, as the clients send them.
  std::vector<std::u16string_view> Creer, CreerTableau, Supprimer;
  // The interface's own table, where its links are stored. The number answered by Creer and the
  // numbers given to Supprimer and SupprimerTableau must be bound to it.
  FTable Propre;
  // The bindings are listed once for the interface and not slot by slot; the test applies each one
  // to the slots that have the parameter.
  std::vector<TLiaison> Liaisons;
};

// Built on the first call and kept for the whole run. This is sound because the list holds only
// string literals, identifiers and functions, and nothing that belongs to one test's base.
const std::vector<TInterfaceAttendue>& Attendues() {
  using B = TBaseXiSco;
  static const std::vector<TInterfaceAttendue> v = {
      {IServiceRelationItemNiveau::IID,
       {u"ANumeroNiveau", u"ANumeroItem", u"ANumeroMatiereLVE", u"ANumeroCree"},
       {u"ANumeroNiveau", u"ATableauItems", u"ANumeroMatiereLVE", u"AOption"},
       {u"ANumeroRelationItemNiveau"},
       &T<&B::XiRelationItemNiveau>,
       {{u"ANumeroNiveau", &T<&B::XiNiveau>},
        {u"ANumeroItem", &T<&B::XiCompetence>},
        {u"ATableauItems.Elements", &T<&B::XiCompetence>},
        {u"ANumeroMatiereLVE", &T<&B::XiMatiere>}}},
      {IServiceRelationItemNiveauPersonnel::IID,
       {u"ANumeroPersonnel", u"ANumeroRelationItemNiveau", u"ANumeroClasse", u"ANumeroCree"},
       {u"ANumeroRelationItemNiveau", u"ANumeroClasse", u"ATableauPersonnels", u"AOption"},
       {u"ANumeroRelationItemNiveauPersonnel"},
       &T<&B::XiRelationItemNiveauPersonnel>,
       {{u"ANumeroPersonnel", &T<&B::XiPersonnel>},
        {u"ATableauPersonnels.Elements", &T<&B::XiPersonnel>},
        {u"ANumeroRelationItemNiveau", &T<&B::XiRelationItemNiveau>},
        {u"ANumeroClasse", &T<&B::XiClasse>}}},
      {IServiceRelationItemNiveauProfesseur::IID,
       {u"ANumeroProfesseur", u"ANumeroRelationItemNiveau", u"ANumeroClasse", u"ANumeroCree"},
       {u"ANumeroRelationItemNiveau", u"ANumeroClasse", u"ATableauProfesseurs", u"AOption"},
       {u"ANumeroRelationItemNiveauProfesseur"},
       &T<&B::XiRelationItemNiveauProfesseur>,
       {{u"ANumeroProfesseur", &T<&B::XiProfesseur>},
        {u"ATableauProfesseurs.Elements", &T<&B::XiProfesseur>},
        {u"ANumeroRelationItemNiveau", &T<&B::XiRelationItemNiveau>},
        {u"ANumeroClasse", &T<&B::XiClasse>}}},
      {IServiceRelationSousItemNiveau::IID,
       {u"ANumeroNiveau", u"ANumeroSousItem", u"ANumeroCree"},
       {u"ANumeroNiveau", u"ATableauSousItems", u"AOption"},
       {u"ANumeroRelationSousItemNiveau"},
       &T<&B::XiRelationSousItemNiveau>,
       {{u"ANumeroNiveau", &T<&B::XiNiveau>},
        {u"ANumeroSousItem", &T<&B::XiSousItem>},
        {u"ATableauSousItems.Elements", &T<&B::XiSousItem>}}},
      {IServiceRelationSousItemNiveauPersonnel::IID,
       {u"ANumeroPersonnel", u"ANumeroRelationSousItemNiveau", u"ANumeroClasse", u"ANumeroCree"},
       {u"ANumeroRelationSousItemNiveau", u"ANumeroClasse", u"ATableauPersonnels", u"AOption"},
       {u"ANumeroRelationSousItemNiveauPersonnel"},
       &T<&B::XiRelationSousItemNiveauPersonnel>,
       {{u"ANumeroPersonnel", &T<&B::XiPersonnel>},
        {u"ATableauPersonnels.Elements", &T<&B::XiPersonnel>},
        {u"ANumeroRelationSousItemNiveau", &T<&B::XiRelationSousItemNiveau>},
        {u"ANumeroClasse", &T<&B::XiClasse>}}},
      {IServiceRelationSousItemNiveauProfesseur::IID,
       {u"ANumeroProfesseur", u"ANumeroRelationSousItemNiveau", u"ANumeroClasse", u"ANumeroCree"},
       {u"ANumeroRelationSousItemNiveau", u"ANumeroClasse", u"ATableauProfesseurs", u"AOption"},
       {u"ANumeroRelationSousItemNiveauProfesseur"},
       &T<&B::XiRelationSousItemNiveauProfesseur>,
       {{u"ANumeroProfesseur", &T<&B::XiProfesseur>},
        {u"ATableauProfesseurs.Elements", &T<&B::XiProfesseur>},
        {u"ANumeroRelationSousItemNiveau", &T<&B::XiRelationSousItemNiveau>},
        {u"ANumeroClasse", &T<&B::XiClasse>}}},
  };
  return v;
}

class RelationsNiveauxItems : public ::testing::Test {
 protected:
  RelationsNiveauxItems() {
    TSetupBaseXi::SetListeProxies(&*Base, &Proxies);
    CreerServicesDeclares(&Proxies, nullptr, &*Base);
  }
  // Same order as the base needs: it lets go of the list first, then the list is emptied.
  ~RelationsNiveauxItems() override {
    TSetupBaseXi::SetListeProxies(&*Base, nullptr);
    Proxies.Vider();
  }
  // Answers the table a parameter's numbers are bound to, or null when its serializer is not the
  // one for row numbers. Null differs from the tables expected, so an unbound parameter fails the
  // comparison instead of being skipped.
  TXiClientServeur_* TableLiee(TInfoMethodeServiceInvocable* AMethode, const UString& ANom) {
    auto* s =
        dynamic_cast<TSerialisateurNumeroArticle*>(AMethode->GetSerialisateurParametre(ANom).get());
    return s ? s->Table() : nullptr;
  }
  TBaseScoEssai Base;
  TReferencesRequisesEssai Refs;
  TListeProxiesServicesInvocables Proxies;
};

TEST_F(RelationsNiveauxItems, SlotsDroitsEtLiaisons) {
  for (const TInterfaceAttendue& a : Attendues()) {
    const TInterfaceInvocable* i = InterfaceInvocable(a.Guid);
    ASSERT_TRUE(i);
    SCOPED_TRACE(VersUtf8(UString(i->Nom)));
    const auto& m = i->Methodes();
    // The order counts as well as the names: the method at position k is compared with the slot at
    // position k. Moving a method in the interface would therefore fail here even with its name
    // and parameters unchanged.
    const std::vector<std::pair<std::u16string_view, std::vector<std::u16string_view>>> LSlots = {
        {u"Creer", a.Creer},
        {u"CreerTableau", a.CreerTableau},
        {u"Supprimer", a.Supprimer},
        {u"SupprimerTableau", {u"ATableauArticles", u"AOption"}}};
    // Has to stop the test and not just report, because the loop below uses the same index for
    // both lists.
    ASSERT_EQ(m.size(), LSlots.size());
    for (size_t k = 0; k < m.size(); ++k) {
      SCOPED_TRACE(VersUtf8(m[k].Nom));
      EXPECT_EQ(m[k].Nom, LSlots[k].first);
      std::vector<std::u16string_view> p;
      for (const TInfoParametreMethode& x : m[k].Parametres) p.push_back(x.Nom);
      EXPECT_EQ(p, LSlots[k].second);
      EXPECT_EQ(m[k].Droit, u"Base.Modifier");
      // Only the two array slots answer a result object. Creer and Supprimer have none: they give
      // their answer through a parameter or by raising.
      EXPECT_EQ(static_cast<bool>(m[k].TypeResultat), m[k].Nom.ends_with(u"Tableau"));
    }

    IPtr<IProxyServiceInvocable> LProxy = Proxies.GetProxy(a.Guid);
    ASSERT_TRUE(LProxy);
    EXPECT_EQ(LProxy->GetTypesDeClient(), 10u);
    // The first half of the loop checks the description of the interface. From here on it is the
    // proxy's own information that is read, since the bindings to tables are found there.
    IPtr<IInfoServiceInvocable> LInfo =
        As<IAvecInfoServiceInvocable>(LProxy)->GetInfoServiceInvocable();
    TXiClientServeur_* LPropre = a.Propre(&*Base);
    for (const auto& [LMethode, LParametres] : LSlots) {
      TInfoMethodeServiceInvocable* d = LInfo->GetInfoMethodeDeNom(UString(LMethode));
      ASSERT_TRUE(d);
      for (const TLiaison& l : a.Liaisons) {
        const UString LNom = l.Parametre;
        // Removes the nine characters of ".Elements" to find the parameter that carries the array.
        // "ATableauItems.Elements", 22 characters long, gives "ATableauItems".
        const UString LBase = LNom.ends_with(u".Elements") ? LNom.substr(0, LNom.size() - 9) : LNom;
        // A slot without this parameter has nothing to compare: ANumeroItem is in Creer but not in
        // CreerTableau, where ATableauItems takes its place.
        if (std::find(LParametres.begin(), LParametres.end(), LBase) == LParametres.end()) continue;
        // The full name is used here, with its suffix, because the binding belongs to the elements
        // and not to the array.
        EXPECT_EQ(TableLiee(d, LNom), l.Table(&*Base)) << VersUtf8(LNom);
      }
    }
    // The created number is an output, yet it needs its binding as much as the inputs do, to be
    // sent back to the client in its own terms.
    EXPECT_EQ(TableLiee(LInfo->GetInfoMethodeDeNom(u"Creer"), u"ANumeroCree"), LPropre);
    EXPECT_EQ(TableLiee(LInfo->GetInfoMethodeDeNom(u"Supprimer"), UString(a.Supprimer[0])),
              LPropre);
    EXPECT_EQ(
        TableLiee(LInfo->GetInfoMethodeDeNom(u"SupprimerTableau"), u"ATableauArticles.Elements"),
        LPropre);
  }
}

// A level, three items, two language subjects.
class ItemsDUnNiveau : public RelationsNiveauxItems {
 protected:
  // S can be fetched in the initializer because the base fixture's constructor has already run and
  // declared the services.
  ItemsDUnNiveau() : S(Proxies.GetService<IServiceRelationItemNiveau>()) {
    TypeNiveau v;
    Base->XiNiveau()->ValeursParDefaut(v);
    v.Libelle = u"6EME";
    Niveau = Refs.Creer(Base->XiNiveau(), v);
    // The three items differ by identifier, label and order: C0, C1 and C2, with orders 0 to 2.
    for (int k = 0; k < 3; ++k) {
      TypeCompetence c;
      c.IdCompetence = c.Libelle = u"C" + U(std::to_string(k));
      c.Ordre = k;
      Items.push_back(Refs.Creer(Base->XiCompetence(), c));
    }
    for (const char16_t* n : {u"ANG", u"ESP"}) {
      TypeMatiere m;
      Base->XiMatiere()->ValeursParDefaut(m);
      m.Code = m.Libelle = n;
      Langues.push_back(Refs.Creer(Base->XiMatiere(), m));
    }
  }
  // The service is let go before the base fixture's destructor detaches and empties the list it
  // came from.
  ~ItemsDUnNiveau() override { S = nullptr; }
  // Inside this fixture and its tests, this name hides the function template T declared above.
  TXiRelationItemNiveau* T() const { return Base->XiRelationItemNiveau(); }
  IPtr<IServiceRelationItemNiveau> S;
  uint32_t Niveau = 0;
  std::vector<uint32_t> Items, Langues;
};

TEST_F(ItemsDUnNiveau, CreerTableauSelonLaPolitique) {
  // Leve tells whether the policy raises when an element fails.
  struct TCas {
    TypeOptionOperationTableau Option;
    bool Leve;
  };
  for (const TCas& c : {TCas{OOT_AnnulerSiErreur, true}, TCas{OOT_ContinuerSiErreur, false},
                        TCas{OOT_ContinuerSiErreurRetourSucces, false}}) {
    SCOPED_TRACE(int(c.Option));
    // Each case starts from an empty table, as the one before leaves one or three rows behind.
    T()->Vider();
    // Empty: nothing made; a result only when always returned.
    IPtr<IResultat> r = S->CreerTableau(Niveau, std::vector<uint32_t>{}, 0, c.Option);
    EXPECT_EQ(static_cast<bool>(r), c.Option == OOT_ContinuerSiErreurRetourSucces);
    EXPECT_EQ(T()->NbArticles(), 0);
    // The second item already linked with no subject.
    uint32_t n = 0;
    // The item already linked is the middle one, so the array has a good element on each side of
    // the failure. The first shows whether finished work is undone, the last whether the call goes
    // on after an error.
    S->Creer(Niveau, Items[1], 0, n);
    // Cleared so that a result from the empty array cannot be mistaken for that of the next call,
    // which assigns nothing when it raises.
    r = nullptr;
    const std::string m = Refus([&] { r = S->CreerTableau(Niveau, Items, 0, c.Option); });
    if (c.Leve) {
      EXPECT_EQ(m, "Erreur(s) lors de la création d'un tableau d'articles");
      // Only the link made beforehand remains: that of the first item, should it have been made
      // before the failure, is undone with the rest.
      EXPECT_EQ(T()->NbArticles(), 1);
      continue;
    }
    EXPECT_EQ(m, "(rien)");
    // One link from before plus those of the first and third items.
    EXPECT_EQ(T()->NbArticles(), 3);
    std::vector<uint32_t> LEnErreur;
    NumerosEnErreurDeResultat(r, LEnErreur);
    // The element of the array is listed, on the items' table: a remote
    // caller reads it by the item's Ident.
    EXPECT_EQ(LEnErreur, std::vector<uint32_t>{Items[1]});
    // The table is a field of the concrete class and not of the interface, hence the cast.
    auto* LTableau = dynamic_cast<TResultatOperationTableau*>(r.get());
    ASSERT_TRUE(LTableau);
    EXPECT_EQ(LTableau->FTable, Base->XiCompetence());
  }
}

// A link is unique for its level, item and language subject taken together, and 0, no subject,
// counts as one of the values. The same item can so be linked three times to one level here.
TEST_F(ItemsDUnNiveau, UnLienParMatiereDeLangue) {
  for (uint32_t LLangue : {0u, Langues[0], Langues[1]}) {
    uint32_t n = 0;
    S->Creer(Niveau, Items[0], LLangue, n);
    EXPECT_EQ(T()->Article(n).NumeroMatiereLVE, LLangue);
  }
  EXPECT_EQ(T()->NbArticles(), 3);
  for (uint32_t LLangue : {0u, Langues[1]}) {
    // Starts from 5 so that the 0 read after the refusal shows that the service reset it.
    uint32_t n = 5;
    EXPECT_NE(Refus([&] { S->Creer(Niveau, Items[0], LLangue, n); }), "(rien)");
    EXPECT_EQ(n, 0u);
  }
  // An array for the same level and a subject already taken by the first item.
  EXPECT_EQ(Refus([&] { S->CreerTableau(Niveau, Items, Langues[0], OOT_AnnulerSiErreur); }),
            "Erreur(s) lors de la création d'un tableau d'articles");
  // One clash is enough to cancel the whole array: the second and third items were free for this
  // subject, but no link is kept for them.
  EXPECT_EQ(T()->NbArticles(), 3);
  // The same call without the clashing item goes through and adds two links to the three.
  S->CreerTableau(Niveau, std::vector<uint32_t>{Items[1], Items[2]}, Langues[0],
                  OOT_AnnulerSiErreur);
  EXPECT_EQ(T()->NbArticles(), 5);
}

}  // namespace
}  // namespace relations_niveaux_items_test
}  // namespace tessaron
