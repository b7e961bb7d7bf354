// The frame's association vocabulary over a service of the tests' own on the
// item-level links (a level checked by the service, an item the table
// requires, a subject the table lets be 0, the three unique together):
// creations from fields and from arrays, the whole-record write, the
// deletions and their arrays under the three policies, a row named twice,
// and through a loopback dispatch the refusals of a local-only service and
// of an administrator's method, and the reply naming a row already deleted.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "essais/InterlocuteurBoucle.h"
#include "essais/RefusEssai.h"
#include "foundation/noyau/Exceptions.h"
#include "invocation/DroitsServices.h"
#include "invocation/NetInvocateurService.h"
#include "invocation/ProxyGeneriqueServiceInvocable.h"
#include "school/base/tests/BaseScoEssai.h"
#include "school/base/tests/ReferencesRequisesEssai.h"
#include "school/frame/ServiceDeclare.h"
#include "school/frame/tests/ServicesEssaiCadre.h"
#include "school/model/grading/TablesScoCompetences.h"
#include "school/model/structure/TableSco_Matiere.h"
#include "school/model/structure/TableSco_Niveau.h"
#include "service/base/ResultatOperationTableau.h"

namespace tessaron {
namespace relation_essai_cadre_test {
namespace {

using essai::Refus;

constexpr auto& Liens = TableSco<&TBaseXiSco::XiRelationItemNiveau>;
constexpr auto& Niveaux = TableSco<&TBaseXiSco::XiNiveau>;
constexpr auto& Items = TableSco<&TBaseXiSco::XiCompetence>;
constexpr auto& Matieres = TableSco<&TBaseXiSco::XiMatiere>;

const TDeclarationService& DeclarationEssai() {
  using enum TypeOperationDeclaree;
  using enum TypeControleLien;
  static const TDeclarationService d{
      .Nom = u"TServiceRelationEssaiCadre",
      .Interface = IServiceRelationEssaiCadre::IID,
      .Table = &Liens,
      .Operations = {{.Methode = u"CreerSurModele", .Genre = CreationSurModele},
                     {.Methode = u"Creer", .Genre = Creation},
                     {.Methode = u"CreerTableau",
                      .Genre = Creation,
                      .ChampsDesParametres = {{u"ATableauItems", u"NumeroItem"}},
                      .Tableau = true},
                     {.Methode = u"CreerTableauAvecNiveaux",
                      .Genre = Creation,
                      .ChampsDesParametres = {{u"ATableauNiveaux", u"NumeroNiveau"}},
                      .Tableau = true,
                      .TableResultat = &Niveaux},
                     {.Methode = u"Modifier", .Genre = ModificationSurModele},
                     {.Methode = u"Supprimer", .Genre = Suppression},
                     {.Methode = u"SupprimerTableau", .Genre = Suppression, .Tableau = true},
                     {.Methode = u"Detruire", .Genre = Suppression},
                     {.Methode = u"DetruireTableau", .Genre = Suppression, .Tableau = true},
                     {.Methode = u"SupprimerToutes", .Genre = SuppressionTotale}},
      .Liens = {{u"Creer", u"ANumeroNiveau", &Niveaux, Existant},
                {u"Creer", u"ANumeroItem", &Items},
                {u"Creer", u"ANumeroMatiereLVE", &Matieres},
                {u"CreerTableau", u"ANumeroNiveau", &Niveaux, Existant},
                {u"CreerTableau", u"ATableauItems.Elements", &Items},
                {u"CreerTableau", u"ANumeroMatiereLVE", &Matieres},
                {u"CreerTableauAvecNiveaux", u"ATableauNiveaux.Elements", &Niveaux, Existant},
                {u"CreerTableauAvecNiveaux", u"ANumeroItem", &Items}},
  };
  return d;
}

const TDeclarationService& DeclarationLocale() {
  static const TDeclarationService d{
      .Nom = u"TServiceRelationEssaiCadreLocal",
      .Interface = IServiceRelationEssaiCadreLocal::IID,
      .Table = &Liens,
      .Operations = {{.Methode = u"Creer", .Genre = TypeOperationDeclaree::Creation}},
      .Locale = true,
  };
  return d;
}

// Two levels, three items, a subject.
class RelationEssaiCadre : public ::testing::Test {
 protected:
  RelationEssaiCadre() {
    TSetupBaseXi::SetListeProxies(&*Base, &Proxies);
    Nouveau<TServiceDeclare>(&Proxies, nullptr, &*Base, DeclarationEssai());
    Nouveau<TServiceDeclare>(&Proxies, nullptr, &*Base, DeclarationLocale());
    S = Proxies.GetService<IServiceRelationEssaiCadre>();
    for (const char16_t* n : {u"6EME", u"5EME"}) {
      TypeNiveau v;
      Base->XiNiveau()->ValeursParDefaut(v);
      v.Libelle = n;
      N.push_back(Refs.Creer(Base->XiNiveau(), v));
    }
    for (const char16_t* c : {u"C1", u"C2", u"C3"}) {
      TypeCompetence k;
      k.IdCompetence = k.Libelle = c;
      k.Ordre = static_cast<int32_t>(I.size());
      I.push_back(Refs.Creer(Base->XiCompetence(), k));
    }
    TypeMatiere m;
    Base->XiMatiere()->ValeursParDefaut(m);
    m.Code = u"ANG";
    m.Libelle = u"Anglais";
    M = Refs.Creer(Base->XiMatiere(), m);
  }
  ~RelationEssaiCadre() override {
    S = nullptr;
    TSetupBaseXi::SetListeProxies(&*Base, nullptr);
    Proxies.Vider();
  }
  TXiRelationItemNiveau* T() const { return Base->XiRelationItemNiveau(); }
  uint32_t Lier(uint32_t ANiveau, uint32_t AItem, uint32_t AMatiere = 0) {
    uint32_t n = 0;
    S->Creer(ANiveau, AItem, AMatiere, n);
    return n;
  }
  static std::vector<uint32_t> EnErreur(const IPtr<IResultat>& r) {
    std::vector<uint32_t> v;
    NumerosEnErreurDeResultat(r, v);
    return v;
  }

  TBaseScoEssai Base;
  TReferencesRequisesEssai Refs;
  TListeProxiesServicesInvocables Proxies;
  IPtr<IServiceRelationEssaiCadre> S;
  std::vector<uint32_t> N, I;
  uint32_t M = 0;
};

// Each refusal leaves the created number 0, whatever the caller's variable
// held, and no row beyond those before.
TEST_F(RelationEssaiCadre, CreationsSelonLesReferencesEtLaCle) {
  struct TCas {
    const char* Nom;
    int Niveau, Item;  // index + 1 into N and I; 0 for none, -1 for no article
    bool Matiere;
    std::string Refus;  // the message's start; "(rien)" for a row made
  };
  const TCas LCas[] = {
      {"matière 0 admise", 1, 1, false, "(rien)"},
      {"la matière fait partie de la clé", 1, 1, true, "(rien)"},
      // The memory base's table has no stored form to say "Cet article existe déjà".
      {"même triplet", 1, 1, false, "Erreur : création de l'article impossible"},
      {"item 0 refusé par la table", 1, 0, false, "Erreur de référencement"},
      {"item inexistant", 1, -1, false, "Erreur de référencement"},
      {"niveau 0 refusé par le service", 0, 1, false, "Article inexistant"},
      {"niveau inexistant", -1, 1, false, "Article inexistant"},
  };
  const auto Numero = [](const std::vector<uint32_t>& v, int i) {
    return i > 0 ? v[static_cast<size_t>(i - 1)] : i == 0 ? 0u : 9999u;
  };
  for (const TCas& c : LCas) {
    SCOPED_TRACE(c.Nom);
    const int LAvant = T()->NbArticles();
    uint32_t n = 777;
    const std::string m =
        Refus([&] { S->Creer(Numero(N, c.Niveau), Numero(I, c.Item), c.Matiere ? M : 0, n); });
    EXPECT_EQ(m.substr(0, c.Refus.size()), c.Refus) << m;
    if (c.Refus == "(rien)") {
      ASSERT_TRUE(T()->ArticleExiste(n));
      EXPECT_EQ(T()->Article(n).NumeroMatiereLVE, c.Matiere ? M : 0u);
      EXPECT_EQ(T()->NbArticles(), LAvant + 1);
    } else {
      EXPECT_EQ(n, 0u);
      EXPECT_EQ(T()->NbArticles(), LAvant);
    }
  }
}

TEST_F(RelationEssaiCadre, CreationSurModeleEtEnregistrementEntierGardantLIdent) {
  TypeRelationItemNiveau r{.Ident = 4242, .NumeroNiveau = N[0], .NumeroItem = I[0]};
  uint32_t n = 777;
  S->CreerSurModele(r, n);
  ASSERT_TRUE(T()->ArticleExiste(n));
  const uint32_t LIdent = T()->GetIdent(n);
  EXPECT_NE(LIdent, 4242u);

  r = {.Ident = 1, .NumeroNiveau = N[1], .NumeroItem = I[1], .NumeroMatiereLVE = M};
  S->Modifier(n, r);
  EXPECT_EQ(T()->GetIdent(n), LIdent);
  EXPECT_EQ(T()->Article(n).NumeroNiveau, N[1]);
  EXPECT_EQ(T()->Article(n).NumeroMatiereLVE, M);
  EXPECT_EQ(r.Ident, LIdent);  // the var record comes back with it

  // A broken reference in the record received: refused, the row as it was.
  TypeRelationItemNiveau LCasse{.NumeroNiveau = N[0], .NumeroItem = 9999};
  EXPECT_TRUE(Refus([&] { S->Modifier(n, LCasse); }).starts_with("Erreur de référencement"));
  EXPECT_EQ(T()->Article(n).NumeroItem, I[1]);
  EXPECT_EQ(Refus([&] { S->Modifier(9999, r); }), "Article inexistant");
}

// The deletions and their arrays, Detruire as Supprimer: an empty array, a
// row named twice, under each policy.
TEST_F(RelationEssaiCadre, SuppressionsEnTableauSelonLaPolitique) {
  struct TCas {
    TypeOptionOperationTableau Option;
    bool Leve;            // the array result raised
    bool ResultatSiVide;  // an empty array answers an (empty) result
  };
  const TCas LCas[] = {{OOT_AnnulerSiErreur, true, false},
                       {OOT_ContinuerSiErreur, false, false},
                       {OOT_ContinuerSiErreurRetourSucces, false, true}};
  for (const bool LDetruire : {false, true})
    for (const TCas& c : LCas) {
      SCOPED_TRACE(std::to_string(int(c.Option)) + (LDetruire ? " Detruire" : " Supprimer"));
      T()->Vider();
      const auto Tableau = [&](const std::vector<uint32_t>& v) {
        return LDetruire ? S->DetruireTableau(v, c.Option) : S->SupprimerTableau(v, c.Option);
      };
      IPtr<IResultat> r = Tableau({});
      EXPECT_EQ(static_cast<bool>(r), c.ResultatSiVide);
      if (r) {
        auto t = Supports<IResultatOperationTableau>(r);
        ASSERT_TRUE(t);
        EXPECT_EQ(t->GetNbSucces(), 0);
        EXPECT_EQ(t->GetNbErreurs(), 0);
      }

      const uint32_t a = Lier(N[0], I[0]), b = Lier(N[0], I[1]);
      r = nullptr;
      const std::string m = Refus([&] { r = Tableau({a, b, a}); });
      if (c.Leve) {
        EXPECT_EQ(m, "Erreur(s) lors de la suppression d'un tableau d'articles");
        // The array's own level undone: nothing deleted.
        EXPECT_TRUE(T()->ArticleExiste(a));
        EXPECT_TRUE(T()->ArticleExiste(b));
        continue;
      }
      EXPECT_EQ(m, "(rien)");
      EXPECT_FALSE(T()->ArticleExiste(a));
      EXPECT_FALSE(T()->ArticleExiste(b));
      EXPECT_EQ(EnErreur(r), std::vector<uint32_t>{a});
      EXPECT_EQ(Supports<IResultatOperationTableau>(r)->GetNbSucces(), 2);
    }
  const uint32_t a = Lier(N[1], I[2]);
  S->Detruire(a);
  EXPECT_FALSE(T()->ArticleExiste(a));
  EXPECT_EQ(Refus([&] { S->Detruire(a); }), "Article inexistant");
  EXPECT_EQ(Refus([&] { S->Supprimer(0); }), "Article inexistant");
}

// An item already linked fails alone when the policy goes on; under the
// cancelling one nothing stays linked.
TEST_F(RelationEssaiCadre, CreationsEnTableauSelonLaPolitique) {
  for (const TypeOptionOperationTableau o :
       {OOT_AnnulerSiErreur, OOT_ContinuerSiErreur, OOT_ContinuerSiErreurRetourSucces}) {
    SCOPED_TRACE(int(o));
    T()->Vider();
    EXPECT_EQ(static_cast<bool>(S->CreerTableau(N[0], std::vector<uint32_t>{}, 0, o)),
              o == OOT_ContinuerSiErreurRetourSucces);
    EXPECT_EQ(T()->NbArticles(), 0);
    Lier(N[0], I[1]);
    IPtr<IResultat> r;
    const std::string m = Refus([&] { r = S->CreerTableau(N[0], I, 0, o); });
    if (o == OOT_AnnulerSiErreur) {
      EXPECT_EQ(m, "Erreur(s) lors de la création d'un tableau d'articles");
      EXPECT_EQ(T()->NbArticles(), 1);
      continue;
    }
    EXPECT_EQ(m, "(rien)");
    EXPECT_EQ(T()->NbArticles(), 3);
    EXPECT_EQ(EnErreur(r), std::vector<uint32_t>{I[1]});
    EXPECT_EQ(Supports<IResultatOperationTableau>(r)->GetNbSucces(), 2);
    ASSERT_EQ(r->GetResultats().size(), 1u);
    EXPECT_TRUE(VersUtf8(r->GetResultats()[0]->GetMessage())
                    .starts_with("Erreur : création de l'article impossible"));
  }
  // The fixed level checked once, before any element, whatever the policy.
  T()->Vider();
  EXPECT_EQ(Refus([&] { S->CreerTableau(0, I, 0, OOT_ContinuerSiErreurRetourSucces); }),
            "Article inexistant");
  EXPECT_EQ(T()->NbArticles(), 0);
  // Each level checked by the service as its element comes; the result
  // lists levels.
  IPtr<IResultat> r =
      S->CreerTableauAvecNiveaux(std::vector<uint32_t>{N[1], 9999, 0}, I[0], OOT_ContinuerSiErreur);
  EXPECT_EQ(EnErreur(r), (std::vector<uint32_t>{9999u, 0u}));
  ASSERT_EQ(r->GetResultats().size(), 2u);
  for (const IPtr<IResultat>& x : r->GetResultats())
    EXPECT_EQ(VersUtf8(x->GetMessage()), "Article inexistant");
  ASSERT_EQ(T()->NbArticles(), 1);
  EXPECT_EQ(T()->Article(T()->GetNumerosArticles().front()).NumeroNiveau, N[1]);
}

// A channel granting reads to all, changes from a modifying connection on,
// administrators' methods to an administrator.
class TCanal : public TObjetInterfacable, public virtual IAutorisationInvocation {
 public:
  TS_CLASSE(TCanal, TObjetInterfacable)
  TS_INTERFACES(IAutorisationInvocation)
  explicit TCanal(bool AAdministrateur)
      : TObjetInterfacable(true), FAdministrateur(AAdministrateur) {}
  bool AutoriserInvocation(const TGUID&, IProxyServiceInvocable*, int32_t,
                           const UString& ADroit) override {
    return ADroit == u"Lecture" || ADroit == u"Base.Modifier" ||
           (ADroit == u"AdministrateurOuSuperviseur" && FAdministrateur);
  }

 private:
  bool FAdministrateur;
};

// A client over a loopback to a list of its own holding the fixture's
// service: the client sends and reads Idents as they travel.
class TClientEssai {
 public:
  TClientEssai(TBaseXiSco* ABase, bool AAdministrateur) {
    FServeur->Relier(FClient.get());
    FClient->Relier(FServeur.get());
    Nouveau<TServiceDeclare>(FServeur->GetListeProxies(), nullptr, ABase, DeclarationEssai());
    FServeur->SetAutorisationInvocation(Nouveau<TCanal>(AAdministrateur));
    FProxy = Nouveau<TProxyGeneriqueServiceInvocable>(
        InfoServiceInvocable<IServiceRelationEssaiCadre>(), false, KTousTypesDeClient);
    FProxy->SetInvocateurService(
        Nouveau<TNetInvocateurService>(FClient, 1, KIdentifiantListeProxiesPropre));
  }
  ~TClientEssai() {
    FProxy->SetInvocateurService(nullptr);
    FServeur->SetAutorisationInvocation(nullptr);
    FServeur->GetListeProxies()->Vider();
  }
  TClientEssai(const TClientEssai&) = delete;
  TClientEssai& operator=(const TClientEssai&) = delete;
  IPtr<IServiceRelationEssaiCadre> operator->() const {
    return As<IServiceRelationEssaiCadre>(FProxy);
  }

 private:
  IPtr<TInterlocuteurBoucle> FServeur = Nouveau<TInterlocuteurBoucle>(0);
  IPtr<TInterlocuteurBoucle> FClient = Nouveau<TInterlocuteurBoucle>(1);
  IPtr<TProxyGeneriqueServiceInvocable> FProxy;
};

TEST_F(RelationEssaiCadre, AppelsDistants) {
  // The local-only service: refused remotely, served in process.
  TypeOctets LReponse;
  EXPECT_EQ(Refus([&] {
              Proxies.InvoquerViaProxy(IServiceRelationEssaiCadreLocal::IID, 3, LReponse, {}, {},
                                       nullptr);
            }),
            "L'invocation à distance n'est pas autorisée pour ce type de service");
  uint32_t n = 0;
  Proxies.GetService<IServiceRelationEssaiCadreLocal>()->Creer(N[0], I[2], 0, n);
  EXPECT_TRUE(T()->ArticleExiste(n));

  const uint32_t a = Lier(N[0], I[0]), b = Lier(N[0], I[1]);
  const uint32_t LIdentA = T()->GetIdent(a), LIdentB = T()->GetIdent(b);
  {
    TClientEssai c(&*Base, false);
    EXPECT_NE(Refus([&] { c->SupprimerToutes(); }).find("refusé"), std::string::npos);
    EXPECT_EQ(T()->NbArticles(), 3);
    EXPECT_EQ(Refus([&] { c->Supprimer(LIdentB + 1000); }), "Article inexistant");
    // The row named twice: deleted once, and the reply names it by the
    // Ident it bore.
    IPtr<IResultat> r = c->SupprimerTableau(std::vector<uint32_t>{LIdentA, LIdentB, LIdentA},
                                            OOT_ContinuerSiErreur);
    EXPECT_FALSE(T()->ArticleExiste(a));
    EXPECT_FALSE(T()->ArticleExiste(b));
    EXPECT_EQ(EnErreur(r), std::vector<uint32_t>{LIdentA});
  }
  {
    TClientEssai c(&*Base, true);
    c->SupprimerToutes();
    EXPECT_EQ(T()->NbArticles(), 0);
  }
}

}  // namespace
}  // namespace relation_essai_cadre_test
}  // namespace tessaron
