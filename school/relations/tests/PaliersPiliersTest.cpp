// The pillars of a stage over two stages P and Q and pillars X, Y, Z (Z the
// computing one): ranks swapped without ever sharing one, even across
// stages; the sub-items of a link leaving its sub-items, and only those;
// the deletion that takes the class links (their pupils' records with them)
// and the pillar elements of its pillar and stage, undone whole when an
// element refuses; the reload of the computing pillar through a double of
// the stored forms' tool, and its clear refusals; the registration as the
// clients know it.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "essais/RefusEssai.h"
#include "foundation/services/InterfaceInvocable.h"
#include "school/base/OutilsImportCompetences.h"
#include "school/base/tests/BaseScoEssai.h"
#include "school/base/tests/ReferencesRequisesEssai.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/core/ExceptionsServices.h"
#include "school/interfaces/grading/ServiceSco_ElementPilierDeCompetence.h"
#include "school/interfaces/grading/ServiceSco_RelationClassePilierDeCompetence.h"
#include "school/interfaces/grading/ServiceSco_RelationPalierPilierDeCompetence.h"
#include "school/interfaces/grading/ServiceSco_SousItem.h"
#include "school/relations/tests/ClientDistantEssai.h"
#include "school/relations/tests/DoublesCompetencesEssai.h"
#include "school/relations/tests/SocleEssai.h"
#include "service/base/SerialisateurArticle.h"
#include "service/base/SerialisateurNumeroArticle.h"

namespace tessaron {
namespace paliers_piliers_test {
namespace {

using essai::Refus;
using essai_competences::InscrireDouble;

// The sub-items' and elements' services above this folder, straight in
// their tables; an element named in Refuse raises.
class TSousItemsEssai : public TObjetInterfacable, public TNonApplicable_IServiceSousItem {
 public:
  TS_CLASSE(TSousItemsEssai, TObjetInterfacable)
  TS_INTERFACES(IServiceSousItem)
  explicit TSousItemsEssai(TBaseXiSco* ABase) : TObjetInterfacable(true), B(ABase) {}
  void Supprimer(uint32_t n) override { B->XiSousItem()->Supprimer(n); }

 private:
  TBaseXiSco* B;
};

uint32_t GElementRefuse = 0;

class TElementsEssai : public TObjetInterfacable,
                       public TNonApplicable_IServiceElementPilierDeCompetence {
 public:
  TS_CLASSE(TElementsEssai, TObjetInterfacable)
  TS_INTERFACES(IServiceElementPilierDeCompetence)
  explicit TElementsEssai(TBaseXiSco* ABase) : TObjetInterfacable(true), B(ABase) {}
  IPtr<IResultat> SupprimerTableau(std::span<const uint32_t> l,
                                   const TypeOptionOperationTableau&) override {
    for (uint32_t n : l) {
      if (n == GElementRefuse) throw EOperationNonApplicable(u"élément refusé");
      B->XiElementPilierDeCompetence()->Supprimer(n);
    }
    return nullptr;
  }

 private:
  TBaseXiSco* B;
};

// The stored forms' tool: the codes it was given; Fichier false as when
// no framework file could be read.
class TOutilsEssai : public TObjetInterfacable, public virtual IOutilsImportCompetences {
 public:
  TS_CLASSE(TOutilsEssai, TObjetInterfacable)
  TS_INTERFACES(IOutilsImportCompetences)
  TOutilsEssai() : TObjetInterfacable(true) {}
  bool ImporterPilier(const UString& ACode) override {
    Codes.push_back(VersUtf8(ACode));
    return Fichier;
  }
  std::vector<std::string> Codes;
  bool Fichier = true;
};

class PaliersPiliers : public ::testing::Test {
 protected:
  PaliersPiliers() {
    GElementRefuse = 0;
    TSetupBaseXi::SetListeProxies(&*Base, &Proxies);
    CreerServicesDeclares(&Proxies, nullptr, &*Base);
    essai_competences::InscrireDoubles(&Proxies, &*Base);
    InscrireDouble<IServiceSousItem, TSousItemsEssai>(&Proxies, &*Base);
    InscrireDouble<IServiceElementPilierDeCompetence, TElementsEssai>(&Proxies, &*Base);
    P = essai_socle::Palier(&*Base, Refs, 1);
    Q = essai_socle::Palier(&*Base, Refs, 2);
    X = essai_socle::Pilier(&*Base, Refs, 1);
    Y = essai_socle::Pilier(&*Base, Refs, 2);
    Z = essai_socle::Pilier(&*Base, Refs, 3, u"INFCOM");
    S = Proxies.GetService<IServiceRelationPalierPilierDeCompetence>();
  }
  ~PaliersPiliers() override {
    S = nullptr;
    TSetupBaseXi::SetListeProxies(&*Base, nullptr);
    Proxies.Vider();
  }
  TXiRelationPalierPilierDeCompetence* T() const {
    return Base->XiRelationPalierPilierDeCompetence();
  }
  uint32_t Lien(uint32_t APalier, uint32_t APilier, int32_t AOrdre) {
    uint32_t n = 0;
    S->Creer(APalier, APilier, false, true, false, u"", false, u"", u"", AOrdre, n);
    return n;
  }
  int32_t Ordre(uint32_t n) const { return T()->Article(n).OrdreDansPalier; }
  // One element, item and sub-item of the pillar at the stage, ranked ARang.
  essai_socle::TSocle Items(uint32_t APalier, uint32_t APilier, int ARang) {
    essai_socle::TSocle s;
    s.Palier = APalier;
    s.Pilier = APilier;
    essai_socle::Items(&*Base, Refs, ARang, s);
    return s;
  }
  TOutilsEssai* InscrireOutils() {
    IPtr<TOutilsEssai> o = Nouveau<TOutilsEssai>();
    IPtr<IProxyServiceInvocable> p =
        Nouveau<essai_competences::TProxyDouble>(IOutilsImportCompetences::IID);
    p->SetService(IPtr<IInterface>(static_cast<IOutilsImportCompetences*>(o.get())));
    Proxies.AjouterProxy(p);
    return o.get();
  }

  TBaseScoEssai Base;
  TReferencesRequisesEssai Refs;
  TListeProxiesServicesInvocables Proxies;
  uint32_t P = 0, Q = 0, X = 0, Y = 0, Z = 0;
  IPtr<IServiceRelationPalierPilierDeCompetence> S;
};

// The (stage, rank) key would refuse any write that gave two rows of a
// stage one rank: each swap that succeeds went through without it.
TEST_F(PaliersPiliers, EchangeDesOrdresSansJamaisPartagerUnRang) {
  const uint32_t LPX = Lien(P, X, 1), LPY = Lien(P, Y, 2), LQX = Lien(Q, X, 7);
  const uint32_t LAbsent = T()->DernierIdent() + 100;
  struct Cas {
    const char* Nom;
    uint32_t A, B;
    int32_t OrdreA, OrdreB;
    const char* Refus;
  };
  const Cas LCas[] = {
      {"deux rangs d'un palier", LPX, LPY, 2, 1, "(rien)"},
      {"de retour", LPX, LPY, 1, 2, "(rien)"},
      {"deux paliers", LPX, LQX, 7, 1, "(rien)"},
      {"de retour entre paliers", LQX, LPX, 7, 1, "(rien)"},
      {"un lien avec lui-même", LPY, LPY, 2, 2, "(rien)"},
      {"B inconnu", LPX, LAbsent, 1, 0, "Article inexistant"},
      {"A inconnu", LAbsent, LPX, 0, 1, "Article inexistant"},
  };
  for (const Cas& c : LCas) {
    SCOPED_TRACE(c.Nom);
    EXPECT_EQ(Refus([&] { S->EchangerOrdreDansPalier(c.A, c.B); }), c.Refus);
    if (c.A != LAbsent) {
      EXPECT_EQ(Ordre(c.A), c.OrdreA);
    }
    if (c.B != LAbsent) {
      EXPECT_EQ(Ordre(c.B), c.OrdreB);
    }
  }
  EXPECT_EQ(Ordre(LQX), 7);
}

// The smallest rank taken in B's stage: the first write is refused and the
// swap leaves both rows as they were.
TEST_F(PaliersPiliers, EchangeRefuseQuandLePlusPetitRangEstPris) {
  const uint32_t a = Lien(P, X, 1), b = Lien(P, Y, 2);
  Lien(P, Z, std::numeric_limits<int32_t>::min());
  EXPECT_EQ(Refus([&] { S->EchangerOrdreDansPalier(a, b); }),
            "Erreur : modification de l'article impossible");
  EXPECT_EQ(Ordre(a), 1);
  EXPECT_EQ(Ordre(b), 2);
}

TEST_F(PaliersPiliers, SansSousItemsSupprimeCeuxDuPilierAuPalier) {
  const uint32_t n = Lien(P, X, 1);
  const essai_socle::TSocle a = Items(P, X, 1), b = Items(P, X, 2);
  // Another stage of the pillar, another pillar of the stage.
  const essai_socle::TSocle LAutrePalier = Items(Q, X, 3), LAutrePilier = Items(P, Y, 4);
  S->ModifierAvecSousItems(n, true);
  EXPECT_EQ(Base->XiSousItem()->NbArticles(), 4);
  EXPECT_TRUE(T()->Article(n).AvecSousItems);
  S->ModifierAvecSousItems(n, false);
  EXPECT_FALSE(T()->Article(n).AvecSousItems);
  EXPECT_FALSE(Base->XiSousItem()->ArticleExiste(a.SousItem));
  EXPECT_FALSE(Base->XiSousItem()->ArticleExiste(b.SousItem));
  EXPECT_TRUE(Base->XiSousItem()->ArticleExiste(LAutrePalier.SousItem));
  EXPECT_TRUE(Base->XiSousItem()->ArticleExiste(LAutrePilier.SousItem));
  // The items stay.
  EXPECT_TRUE(Base->XiCompetence()->ArticleExiste(a.Competence));
}

class PaliersPiliersClasses : public PaliersPiliers {
 protected:
  PaliersPiliersClasses() {
    for (const char16_t* k : {u"3A", u"3B"}) {
      Classes.push_back(essai_socle::Classe(&*Base, Refs, k));
      for (int i = 0; i < 3; ++i) {
        const uint32_t e = essai_socle::Eleve(&*Base, Refs, UString(k) + U(std::to_string(i)));
        essai_socle::Inscrire(&*Base, Refs, Classes.back(), e);
      }
    }
    IPtr<IServiceRelationClassePilierDeCompetence> k =
        Proxies.GetService<IServiceRelationClassePilierDeCompetence>();
    for (uint32_t c : Classes) {
      uint32_t n = 0;
      k->Creer(c, X, P, n);
      ClassesPX.push_back(n);
    }
    k->Creer(Classes[0], X, Q, ClasseQX);
    k->Creer(Classes[0], Y, P, ClassePY);
    Lien(P, Y, 2);
    Lien(Q, X, 1);
    PX = Lien(P, X, 1);
    ElementPX = Element(P, X);
    ElementQX = Element(Q, X);
  }
  // An element without items, as the elements' double deletes it.
  uint32_t Element(uint32_t APalier, uint32_t APilier) {
    TypeElementPilierDeCompetence e;
    Base->XiElementPilierDeCompetence()->ValeursParDefaut(e);
    e.NumeroPilierDeCompetence = APilier;
    e.NumeroPalier = APalier;
    e.Ordre = 1;
    e.Libelle = u"Élément";
    return Refs.Creer(Base->XiElementPilierDeCompetence(), e);
  }
  TXiRelationClassePilierDeCompetence* Classe() const {
    return Base->XiRelationClassePilierDeCompetence();
  }
  TXiRelationElevePilierDeCompetence* Eleves() const {
    return Base->XiRelationElevePilierDeCompetence();
  }
  std::vector<uint32_t> Classes, ClassesPX;
  uint32_t ClasseQX = 0, ClassePY = 0, PX = 0, ElementPX = 0, ElementQX = 0;
};

TEST_F(PaliersPiliersClasses, LaSuppressionEmporteLesLiensDeClasseEtLesElements) {
  ASSERT_EQ(Eleves()->ListerRelationsDuPalier(P).size(), 6u + 3u);
  S->Supprimer(PX);
  EXPECT_FALSE(T()->ArticleExiste(PX));
  for (uint32_t n : ClassesPX) EXPECT_FALSE(Classe()->ArticleExiste(n));
  EXPECT_FALSE(Base->XiElementPilierDeCompetence()->ArticleExiste(ElementPX));
  // The pupils' records on X at P went with their class links; the others stay.
  EXPECT_EQ(Eleves()->ListerRelationsDuPalier(P).size(), 3u);
  EXPECT_EQ(Eleves()->ListerRelationsDuPalier(Q).size(), 3u);
  EXPECT_TRUE(Classe()->ArticleExiste(ClasseQX));
  EXPECT_TRUE(Classe()->ArticleExiste(ClassePY));
  EXPECT_TRUE(Base->XiElementPilierDeCompetence()->ArticleExiste(ElementQX));
  EXPECT_EQ(Refus([&] { S->Supprimer(PX); }), "Article inexistant");
}

// An element that refuses cancels the whole deletion: the class links and
// their pupils' records are back.
TEST_F(PaliersPiliersClasses, UnElementRefuseAnnuleToute) {
  GElementRefuse = ElementPX;
  EXPECT_EQ(Refus([&] { S->Supprimer(PX); }), "élément refusé");
  EXPECT_TRUE(T()->ArticleExiste(PX));
  for (uint32_t n : ClassesPX) EXPECT_TRUE(Classe()->ArticleExiste(n));
  EXPECT_EQ(Eleves()->ListerRelationsDuPalier(P).size(), 9u);
  EXPECT_TRUE(Base->XiElementPilierDeCompetence()->ArticleExiste(ElementPX));
}

// The class links' service refusing 3B's link, as the real one reports an
// element that fails: raised under the cancelling policy, listed otherwise.
class TClassesRefusantEssai : public TObjetInterfacable,
                              public virtual IServiceRelationClassePilierDeCompetence {
 public:
  TS_CLASSE(TClassesRefusantEssai, TObjetInterfacable)
  TS_INTERFACES(IServiceRelationClassePilierDeCompetence)
  TClassesRefusantEssai(TBaseXiSco* ABase, uint32_t ARefuse)
      : TObjetInterfacable(true), B(ABase), FRefuse(ARefuse) {}
  void Creer(uint32_t, uint32_t, uint32_t, uint32_t& n) override { n = 0; }
  void Supprimer(uint32_t) override {}
  IPtr<IResultat> SupprimerTableau(std::span<const uint32_t> l,
                                   const TypeOptionOperationTableau& AOption) override {
    for (uint32_t n : l) {
      if (n != FRefuse) {
        B->XiRelationClassePilierDeCompetence()->Supprimer(n);
        continue;
      }
      if (AOption == OOT_AnnulerSiErreur) throw EOperationNonApplicable(u"lien de classe refusé");
    }
    return nullptr;
  }

 private:
  TBaseXiSco* B;
  uint32_t FRefuse;
};

// A class link that cannot go is skipped: the deletion goes on and
// completes, that link alone left.
TEST_F(PaliersPiliersClasses, UnLienDeClasseRefuseEstPasse) {
  IPtr<IProxyServiceInvocable> p =
      Nouveau<essai_competences::TProxyDouble>(IServiceRelationClassePilierDeCompetence::IID);
  p->SetService(IPtr<IInterface>(Nouveau<TClassesRefusantEssai>(&*Base, ClassesPX[1])));
  Proxies.SetProxy(IServiceRelationClassePilierDeCompetence::IID, p);
  EXPECT_EQ(Refus([&] { S->Supprimer(PX); }), "(rien)");
  EXPECT_FALSE(T()->ArticleExiste(PX));
  EXPECT_FALSE(Classe()->ArticleExiste(ClassesPX[0]));
  EXPECT_TRUE(Classe()->ArticleExiste(ClassesPX[1]));
  EXPECT_FALSE(Base->XiElementPilierDeCompetence()->ArticleExiste(ElementPX));
}

TEST_F(PaliersPiliers, RechargementDuPilierInformatique) {
  // No tool on the base: a clear refusal, nothing imported.
  EXPECT_EQ(Refus([&] { S->RechargerSousItemsDepuisXML(); }),
            "L'import du référentiel de compétences n'est pas disponible sur cette base");
  TOutilsEssai* o = InscrireOutils();
  S->RechargerSousItemsDepuisXML();
  EXPECT_EQ(o->Codes, std::vector<std::string>{"INFCOM"});
  // No file beside the program: said, not passed over.
  o->Fichier = false;
  EXPECT_EQ(Refus([&] { S->RechargerSousItemsDepuisXML(); }),
            "Le référentiel de compétences est introuvable ou illisible");
  // No computing pillar: nothing asked of the file.
  o->Codes.clear();
  Base->XiPilierDeCompetence()->Supprimer(Z);
  EXPECT_EQ(Refus([&] { S->RechargerSousItemsDepuisXML(); }), "Article inexistant");
  EXPECT_TRUE(o->Codes.empty());
}

// Over the dispatch: the swap by Idents; the reload refused to a modifying
// connection, served to an administrator's (refused here for want of the
// tool, which this base lacks).
TEST(PaliersPiliersDistants, EchangeParIdentsEtRechargementAuxAdministrateurs) {
  TBaseScoEssai Base;
  TReferencesRequisesEssai Refs;
  const uint32_t p = essai_socle::Palier(&*Base, Refs, 1);
  essai_socle::Pilier(&*Base, Refs, 3, u"INFCOM");
  TXiRelationPalierPilierDeCompetence* t = Base->XiRelationPalierPilierDeCompetence();
  std::vector<uint32_t> l;
  for (int32_t o : {1, 2}) {
    TypeRelationPalierPilierDeCompetence r;
    t->ValeursParDefaut(r);
    r.NumeroPalier = p;
    r.NumeroPilierDeCompetence = essai_socle::Pilier(&*Base, Refs, o);
    r.OrdreDansPalier = o;
    l.push_back(Refs.Creer(t, r));
  }
  {
    essai_client_distant::TClientEssai c(&*Base, false);
    IPtr<IServiceRelationPalierPilierDeCompetence> s =
        c.Service<IServiceRelationPalierPilierDeCompetence>();
    s->EchangerOrdreDansPalier(t->GetIdent(l[0]), t->GetIdent(l[1]));
    EXPECT_EQ(t->Article(l[0]).OrdreDansPalier, 2);
    EXPECT_EQ(t->Article(l[1]).OrdreDansPalier, 1);
    EXPECT_NE(Refus([&] { s->RechargerSousItemsDepuisXML(); }).find("refusé"), std::string::npos);
  }
  essai_client_distant::TClientEssai c(&*Base, true);
  EXPECT_EQ(Refus([&] {
              c.Service<IServiceRelationPalierPilierDeCompetence>()->RechargerSousItemsDepuisXML();
            }),
            "L'import du référentiel de compétences n'est pas disponible sur cette base");
}

// Slots, parameter names and rights as the clients know them, and the
// tables the numbers and the record are bound to.
TEST_F(PaliersPiliers, InscriptionCommeLesClientsLaConnaissent) {
  const TInterfaceInvocable* i = InterfaceInvocable(IServiceRelationPalierPilierDeCompetence::IID);
  ASSERT_TRUE(i);
  struct Slot {
    std::u16string_view Nom;
    std::vector<std::u16string_view> Parametres;
  };
  const UString r = u"ANumeroRelationPalierPilierDeCompetence";
  const Slot LSlots[] = {
      {u"Creer",
       {u"ANumeroPalier", u"ANumeroPilierDeCompetence", u"ALectureSeule", u"AAvecSousItems",
        u"AAvecValidationDomaine", u"AReferenceBO", u"ADepuisXML", u"AIdLPC", u"ACodeNOTANET",
        u"AOrdreDansPalier", u"ANumeroCree"}},
      {u"ModifierAvecSousItems", {r, u"AAvecSousItems"}},
      {u"ModifierAvecValidationDomaine", {r, u"AAvecValidationDomaine"}},
      {u"ModifierLectureSeule", {r, u"ALectureSeule"}},
      {u"EchangerOrdreDansPalier", {u"ANumeroRelationA", u"ANumeroRelationB"}},
      {u"RechargerSousItemsDepuisXML", {}},
      {u"Supprimer", {r}},
      {u"Modifier", {r, u"ARelationPalierPilierDeCompetence"}},
  };
  const auto& m = i->Methodes();
  ASSERT_EQ(m.size(), std::size(LSlots));
  for (size_t k = 0; k < m.size(); ++k) {
    SCOPED_TRACE(VersUtf8(m[k].Nom));
    EXPECT_EQ(m[k].Nom, LSlots[k].Nom);
    std::vector<std::u16string_view> p;
    for (const TInfoParametreMethode& x : m[k].Parametres) p.push_back(x.Nom);
    EXPECT_EQ(p, LSlots[k].Parametres);
    EXPECT_EQ(m[k].Droit, m[k].Nom == u"RechargerSousItemsDepuisXML"
                              ? u"AdministrateurOuSuperviseur"
                              : u"Base.Modifier");
  }
  IPtr<IProxyServiceInvocable> LProxy =
      Proxies.GetProxy(IServiceRelationPalierPilierDeCompetence::IID);
  ASSERT_TRUE(LProxy);
  EXPECT_EQ(LProxy->GetTypesDeClient(), 10u);
  IPtr<IInfoServiceInvocable> LInfo =
      As<IAvecInfoServiceInvocable>(LProxy)->GetInfoServiceInvocable();
  ASSERT_TRUE(LInfo);
  struct Liaison {
    std::u16string_view Methode, Parametre;
    TXiClientServeur_* Table;
  };
  const Liaison LLiaisons[] = {
      {u"Creer", u"ANumeroPalier", Base->XiPalier()},
      {u"Creer", u"ANumeroPilierDeCompetence", Base->XiPilierDeCompetence()},
      {u"Creer", u"ANumeroCree", T()},
      {u"ModifierAvecSousItems", r, T()},
      {u"ModifierAvecValidationDomaine", r, T()},
      {u"ModifierLectureSeule", r, T()},
      {u"EchangerOrdreDansPalier", u"ANumeroRelationA", T()},
      {u"EchangerOrdreDansPalier", u"ANumeroRelationB", T()},
      {u"Supprimer", r, T()},
      {u"Modifier", r, T()},
  };
  for (const Liaison& l : LLiaisons) {
    SCOPED_TRACE(VersUtf8(UString(l.Methode) + u"." + UString(l.Parametre)));
    TInfoMethodeServiceInvocable* d = LInfo->GetInfoMethodeDeNom(UString(l.Methode));
    ASSERT_TRUE(d);
    auto* s = dynamic_cast<TSerialisateurNumeroArticle*>(
        d->GetSerialisateurParametre(UString(l.Parametre)).get());
    ASSERT_TRUE(s);
    EXPECT_EQ(s->Table(), l.Table);
  }
  TInfoMethodeServiceInvocable* d = LInfo->GetInfoMethodeDeNom(u"Modifier");
  ASSERT_TRUE(d);
  EXPECT_TRUE(dynamic_cast<TSerialisateurArticle*>(
      d->GetSerialisateurParametre(u"ARelationPalierPilierDeCompetence").get()));
}

}  // namespace
}  // namespace paliers_piliers_test
}  // namespace tessaron
