// The history of averages over a small school: the tree made by naming a
// record's father, the setters checked in the table of their genre, a
// father deleted with its children (and what still names them), the purge
// of the former people and classes after a batch, the subject-group array
// under both policies, and the numbers and rights of a remote caller.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "essais/RefusEssai.h"
#include "school/frame/tests/JournalExceptionsEssai.h"
#include "school/interfaces/grading/ServiceSco_EleveHistorique.h"
#include "school/interfaces/grading/ServiceSco_Historique.h"
#include "school/interfaces/grading/ServiceSco_ProfesseurHistorique.h"
#include "school/model/grading/TablesScoHistoriques.h"
#include "school/model/structure/TableSco_MetaMatiere.h"
#include "school/structure/tests/EcoleEssai.h"
#include "service/base/ResultatOperationTableau.h"
#include "service/base/SerialisateurNumeroArticle.h"

namespace tessaron {

const TDeclarationService& DeclarationServiceHistorique();

namespace essai_historique {
namespace {

using namespace essai_structure;
using essai::Refus;
using V = std::vector<uint32_t>;

// The former teachers' and pupils' services live in folders above: their
// batch deletions noted, then done in the table.
std::string Noter(TJournal* AJournal, const char* AService, std::span<const uint32_t> ANumeros) {
  std::string s = std::string(AService) + ".SupprimerTableau";
  for (uint32_t n : ANumeros) s += " " + std::to_string(n);
  AJournal->Noter(s);
  return s;
}

class TProfesseursHistoriquesEssai : public TDouble, public IServiceProfesseurHistorique {
 public:
  TS_CLASSE(TProfesseursHistoriquesEssai, TDouble)
  TS_INTERFACES(IServiceProfesseurHistorique)
  using TDouble::TDouble;
  void Creer(const UString&, const UString&, uint32_t, uint32_t&) override {
    J->Noter("ProfesseurHistorique.Creer");
  }
  void Supprimer(uint32_t n) override { J->Noter("ProfesseurHistorique.Supprimer " + N(n)); }
  IPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ANumeros,
                                   const TypeOptionOperationTableau&) override {
    Noter(J, "ProfesseurHistorique", ANumeros);
    for (uint32_t n : ANumeros) B->XiProfesseurHistorique()->Supprimer(n);
    return nullptr;
  }
};

class TElevesHistoriquesEssai : public TDouble, public TNonApplicable_IServiceEleveHistorique {
 public:
  TS_CLASSE(TElevesHistoriquesEssai, TDouble)
  TS_INTERFACES(IServiceEleveHistorique)
  using TDouble::TDouble;
  IPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ANumeros,
                                   const TypeOptionOperationTableau&) override {
    Noter(J, "EleveHistorique", ANumeros);
    for (uint32_t n : ANumeros) B->XiEleveHistorique()->Supprimer(n);
    return nullptr;
  }
};

class Historiques : public ::testing::Test {
 protected:
  Historiques() : S(E.Service<IServiceHistorique>()) {
    InscrireDouble<IServiceProfesseurHistorique, TProfesseursHistoriquesEssai>(&E.Proxies, &*E.Base,
                                                                               &E.Journal);
    InscrireDouble<IServiceEleveHistorique, TElevesHistoriquesEssai>(&E.Proxies, &*E.Base,
                                                                     &E.Journal);
    Eleve = EleveHistorique(u"Durand");
  }
  ~Historiques() override { S = nullptr; }

  TXiHistorique* T() const { return E.Base->XiHistorique(); }
  const TypeHistorique& H(uint32_t n) const { return T()->Article(n); }
  uint32_t EleveHistorique(const char16_t* ANom) {
    TypeEleveHistorique e;
    E.Base->XiEleveHistorique()->InitialiserArticle(&e);
    e.Nom = ANom;
    return E.Refs.Creer(E.Base->XiEleveHistorique(), e);
  }
  uint32_t ProfesseurHistorique(const char16_t* ANom) {
    TypeProfesseurHistorique p;
    E.Base->XiProfesseurHistorique()->InitialiserArticle(&p);
    p.Nom = ANom;
    return E.Refs.Creer(E.Base->XiProfesseurHistorique(), p);
  }
  uint32_t ClasseHistorique(const char16_t* ANom) {
    TypeClasseHistorique c;
    E.Base->XiClasseHistorique()->InitialiserArticle(&c);
    c.Nom = ANom;
    return E.Refs.Creer(E.Base->XiClasseHistorique(), c);
  }
  uint32_t MetaMatiere(const char16_t* ACode) {
    TypeMetaMatiere m;
    E.Base->XiMetaMatiere()->ValeursParDefaut(m);
    m.Libelle = ACode;
    return E.Refs.Creer(E.Base->XiMetaMatiere(), m);
  }
  // A record of the former pupil AEleve (the fixture's by default), a year
  // of its own; a father (its own) when APere is 0, else APere's child.
  uint32_t Historique(uint32_t APere, uint32_t AEleve = 0,
                      const std::function<void(TypeHistorique&)>& AAffecter = {}) {
    uint32_t n = 0;
    TypeHistorique h;
    T()->InitialiserArticle(&h);
    h.Annee = ++FAnnee;
    h.GenreEleveHistorique = EH_EleveHistorique;
    h.NumeroEleve = AEleve ? AEleve : Eleve;
    if (AAffecter) AAffecter(h);
    S->CreerSurModele(h, n);
    S->ModifierIdentPere(n, APere ? H(APere).Ident : H(n).Ident);
    return n;
  }

  TEcoleEssai E;
  IPtr<IServiceHistorique> S;
  uint32_t Eleve = 0;

 private:
  uint32_t FAnnee = 2000;
};

// Its own Ident makes a record a father, another's its child; an Ident that
// is no record is refused and changes nothing.
TEST_F(Historiques, LePereSeNommeParSonIdent) {
  const uint32_t f = Historique(0), c = Historique(f);
  EXPECT_TRUE(H(f).EstPere);
  EXPECT_EQ(H(f).IdentHistoriquePere, H(f).Ident);
  EXPECT_FALSE(H(c).EstPere);
  EXPECT_EQ(H(c).IdentHistoriquePere, H(f).Ident);
  EXPECT_EQ(T()->FilsDeHistorique(f), V{c});

  const uint32_t g = Historique(0);
  S->ModifierIdentPere(g, H(f).Ident);
  EXPECT_FALSE(H(g).EstPere);
  EXPECT_EQ(T()->FilsDeHistorique(f), (V{c, g}));
  S->ModifierIdentPere(c, H(c).Ident);
  EXPECT_TRUE(H(c).EstPere);

  // The Ident 9999 names nothing; the number of a record is not its Ident.
  for (const uint32_t LIdent : {0u, 9999u}) {
    SCOPED_TRACE(LIdent);
    EXPECT_EQ(Refus([&] { S->ModifierIdentPere(g, LIdent); }), "Article inexistant");
    EXPECT_EQ(H(g).IdentHistoriquePere, H(f).Ident);
  }
}

// Each number is looked up in the table of its genre: a former teacher's
// number is no current teacher (the school has none). 0 clears every
// reference but the pupil's.
TEST_F(Historiques, ChaqueNumeroDansLaTableDeSonGenre) {
  const uint32_t p = ProfesseurHistorique(u"Martin"), k = ClasseHistorique(u"3A");
  const uint32_t e = EleveHistorique(u"Petit"), m = MetaMatiere(u"SCI");
  const uint32_t n = Historique(0);
  const uint32_t LNiveau = E.Niveau(OCN_Pre_6EME);
  struct Cas {
    const char* Nom;
    std::function<void()> Appel;
    const char* Refus;  // nullptr: accepted
    std::function<bool(const TypeHistorique&)> Attendu;
  };
  const Cas LCas[] = {
      {"former teacher", [&] { S->ModifierNumeroProfesseur(n, PH_ProfesseurHistorique, p); },
       nullptr,
       [&](const TypeHistorique& h) {
         return h.GenreProfesseurHistorique == PH_ProfesseurHistorique && h.NumeroProfesseur == p;
       }},
      {"former teacher's number as a current one",
       [&] { S->ModifierNumeroProfesseur(n, PH_Professeur, p); }, "Article inexistant",
       [&](const TypeHistorique& h) { return h.NumeroProfesseur == p; }},
      {"no teacher", [&] { S->ModifierNumeroProfesseur(n, PH_Professeur, 0); }, nullptr,
       [&](const TypeHistorique& h) {
         return h.GenreProfesseurHistorique == PH_Professeur && h.NumeroProfesseur == 0;
       }},
      {"former class", [&] { S->ModifierNumeroClasse(n, CH_ClasseHistorique, k); }, nullptr,
       [&](const TypeHistorique& h) {
         return h.GenreClasseHistorique == CH_ClasseHistorique && h.NumeroClasse == k;
       }},
      {"former class's number as a current one", [&] { S->ModifierNumeroClasse(n, CH_Classe, k); },
       "Article inexistant", [&](const TypeHistorique& h) { return h.NumeroClasse == k; }},
      {"no class", [&] { S->ModifierNumeroClasse(n, CH_Classe, 0); }, nullptr,
       [&](const TypeHistorique& h) { return h.NumeroClasse == 0; }},
      {"another former pupil", [&] { S->ModifierNumeroEleve(n, EH_EleveHistorique, e); }, nullptr,
       [&](const TypeHistorique& h) { return h.NumeroEleve == e; }},
      {"no pupil", [&] { S->ModifierNumeroEleve(n, EH_EleveHistorique, 0); }, "Article inexistant",
       [&](const TypeHistorique& h) { return h.NumeroEleve == e; }},
      {"former pupil's number as a current one", [&] { S->ModifierNumeroEleve(n, EH_Eleve, e); },
       "Article inexistant",
       [&](const TypeHistorique& h) {
         return h.GenreEleveHistorique == EH_EleveHistorique && h.NumeroEleve == e;
       }},
      {"subject group", [&] { S->ModifierNumeroMetaMatiere(n, m); }, nullptr,
       [&](const TypeHistorique& h) { return h.NumeroMetaMatiere == m; }},
      {"unknown subject group", [&] { S->ModifierNumeroMetaMatiere(n, m + 100); },
       "Article inexistant", [&](const TypeHistorique& h) { return h.NumeroMetaMatiere == m; }},
      {"no subject group", [&] { S->ModifierNumeroMetaMatiere(n, 0); }, nullptr,
       [&](const TypeHistorique& h) { return h.NumeroMetaMatiere == 0; }},
      {"level", [&] { S->ModifierNumeroNiveau(n, LNiveau); }, nullptr,
       [&](const TypeHistorique& h) { return h.NumeroNiveau == LNiveau; }},
      {"no level", [&] { S->ModifierNumeroNiveau(n, 0); }, nullptr,
       [&](const TypeHistorique& h) { return h.NumeroNiveau == 0; }},
      {"averages as given",
       [&] {
         S->ModifierMoyenneEleve(n, 1450);
         S->ModifierMoyenneClasse(n, 65535);
       },
       nullptr,
       [&](const TypeHistorique& h) { return h.MoyenneEleve == 1450 && h.MoyenneClasse == 65535; }},
      {"unknown record", [&] { S->ModifierMoyenneEleve(n + 100, 1); }, "Article inexistant",
       [&](const TypeHistorique& h) { return h.MoyenneEleve == 1450; }},
  };
  for (const Cas& c : LCas) {
    SCOPED_TRACE(c.Nom);
    EXPECT_EQ(Refus(c.Appel), c.Refus ? c.Refus : "(rien)");
    EXPECT_TRUE(c.Attendu(H(n)));
  }
}

// A father goes with its three children, and with a record that names one
// of them as its father (a damaged tree); another father and a child
// deleted alone leave the rest.
TEST_F(Historiques, UnPerePartAvecSesEnfants) {
  const uint32_t f = Historique(0);
  const uint32_t c1 = Historique(f), c2 = Historique(f), c3 = Historique(f);
  const uint32_t LEgare = Historique(0);
  S->ModifierIdentPere(LEgare, H(c2).Ident);
  const uint32_t g = Historique(0), d1 = Historique(g), d2 = Historique(g);
  ASSERT_EQ(T()->NbArticles(), 8);

  S->Supprimer(d1);
  EXPECT_FALSE(T()->ArticleExiste(d1));
  EXPECT_EQ(T()->NbArticles(), 7);

  S->Supprimer(f);
  for (uint32_t x : {f, c1, c2, c3, LEgare}) EXPECT_FALSE(T()->ArticleExiste(x)) << x;
  EXPECT_TRUE(T()->ArticleExiste(g));
  EXPECT_EQ(T()->FilsDeHistorique(g), V{d2});
  EXPECT_EQ(Refus([&] { S->Supprimer(f); }), "Article inexistant");
}

// After a batch that did not stop, every former teacher, pupil and class
// that nothing refers to goes, whatever the batch deleted; those a record
// still names stay. A batch stopped by its failure purges nothing.
TEST_F(Historiques, LeTableauPurgeLesOrphelins) {
  const uint32_t PGarde = ProfesseurHistorique(u"Garde"), POrphelin = ProfesseurHistorique(u"Seul");
  const uint32_t KGarde = ClasseHistorique(u"3A"), KOrphelin = ClasseHistorique(u"3B");
  const uint32_t EOrphelin = EleveHistorique(u"Seul");
  const uint32_t f = Historique(0);
  const uint32_t c = Historique(f, 0, [&](TypeHistorique& h) {
    h.GenreProfesseurHistorique = PH_ProfesseurHistorique;
    h.NumeroProfesseur = PGarde;
    h.GenreClasseHistorique = CH_ClasseHistorique;
    h.NumeroClasse = KGarde;
  });
  auto Existe = [](TXiClientServeur_* t, uint32_t n) { return t->ArticleExiste(n); };
  TBaseXiSco* B = &*E.Base;

  // Stopped by the unknown number: nothing deleted, nothing purged.
  EXPECT_EQ(Refus([&] {
              S->SupprimerTableau(V{999, f}, OOT_AnnulerSiErreur);
            }),
            "Erreur(s) lors de la suppression d'un tableau d'articles");
  EXPECT_TRUE(Existe(T(), f));
  EXPECT_TRUE(Existe(B->XiProfesseurHistorique(), POrphelin));

  // Stopped after a deletion: that one stays done, still nothing purged.
  const uint32_t g = Historique(0);
  EXPECT_EQ(Refus([&] {
              S->SupprimerTableau(V{g, 999, f}, OOT_AnnulerSiErreur);
            }),
            "Erreur(s) lors de la suppression d'un tableau d'articles");
  EXPECT_FALSE(Existe(T(), g));
  EXPECT_TRUE(Existe(T(), f));
  EXPECT_TRUE(Existe(B->XiProfesseurHistorique(), POrphelin));

  EXPECT_TRUE(E.Journal.Appels.empty());

  // An empty batch answers nil and purges, the former people through their
  // services.
  EXPECT_FALSE(S->SupprimerTableau(V{}, OOT_AnnulerSiErreur));
  EXPECT_EQ(E.Journal.Appels,
            (std::vector<std::string>{
                "ProfesseurHistorique.SupprimerTableau " + std::to_string(POrphelin),
                "EleveHistorique.SupprimerTableau " + std::to_string(EOrphelin)}));
  EXPECT_FALSE(Existe(B->XiProfesseurHistorique(), POrphelin));
  EXPECT_FALSE(Existe(B->XiClasseHistorique(), KOrphelin));
  EXPECT_FALSE(Existe(B->XiEleveHistorique(), EOrphelin));
  EXPECT_TRUE(Existe(B->XiProfesseurHistorique(), PGarde));
  EXPECT_TRUE(Existe(B->XiClasseHistorique(), KGarde));
  EXPECT_TRUE(Existe(B->XiEleveHistorique(), Eleve));

  // Going on past the unknown number: the father goes with its child, the
  // failure is reported, and what the child named is purged.
  IPtr<IResultat> r = S->SupprimerTableau(V{999, f}, OOT_ContinuerSiErreur);
  EXPECT_TRUE(r);
  EXPECT_FALSE(Existe(T(), f));
  EXPECT_FALSE(Existe(T(), c));
  EXPECT_FALSE(Existe(B->XiProfesseurHistorique(), PGarde));
  EXPECT_FALSE(Existe(B->XiClasseHistorique(), KGarde));
  EXPECT_FALSE(Existe(B->XiEleveHistorique(), Eleve));
}

// Cancelling, one unknown number leaves every record as it was and raises;
// going on, the others change, the caller hears nothing and the failure is
// in the exception journal.
TEST_F(Historiques, LeGroupeDeMatieresEnTableau) {
  const uint32_t m = MetaMatiere(u"SCI");
  const uint32_t a = Historique(0), b = Historique(0);
  const V LListe{a, 999, b};
  {
    TJournalExceptionsInscrit j;
    EXPECT_EQ(Refus([&] { S->ModifierNumeroMetaMatiereTableau(LListe, m, OOT_AnnulerSiErreur); }),
              "Erreur(s) lors de la modification d'un tableau d'articles");
    EXPECT_EQ(H(a).NumeroMetaMatiere, 0u);
    EXPECT_EQ(H(b).NumeroMetaMatiere, 0u);
    EXPECT_TRUE(j.Entrees().empty());
  }
  TJournalExceptionsInscrit j;
  EXPECT_EQ(Refus([&] { S->ModifierNumeroMetaMatiereTableau(LListe, m, OOT_ContinuerSiErreur); }),
            "(rien)");
  EXPECT_EQ(H(a).NumeroMetaMatiere, m);
  EXPECT_EQ(H(b).NumeroMetaMatiere, m);
  ASSERT_EQ(j.Entrees().size(), 1u);
  EXPECT_EQ(j.Entrees()[0].Contexte, "IServiceHistorique.ModifierNumeroMetaMatiereTableau");
  EXPECT_EQ(j.Entrees()[0].Classe, "EExceptionArticleInexistant");
}

// Over the wire, a teacher travels as the Ident of the table its genre
// names (the client's serialiser writes it from the number, the service's
// reads it back); a deletion wants the administrator's right.
TEST_F(Historiques, ADistanceLesNumerosSelonLeGenre) {
  // Idents far from the numbers, so that one read as a number names nothing.
  E.Base->XiProfesseurHistorique()->SetDernierIdent(100);
  T()->SetDernierIdent(200);
  const uint32_t p = ProfesseurHistorique(u"Martin"), n = Historique(0);
  ASSERT_NE(E.Base->XiProfesseurHistorique()->GetIdent(p), p);
  ASSERT_NE(T()->GetIdent(n), n);
  const std::vector<TXiClientServeur_*> LTables =
      E.Base->GenresAssoc()->Tables(InfoType<TypeGenreProfesseurHistorique>());
  const auto LDeclarer = [&](IInfoServiceInvocable* i) {
    DeclarerSerialisateurNumeroEtGenreArticle(i, u"ModifierNumeroProfesseur", u"ANumeroProfesseur",
                                              int32_t(LTables.size()) - 1, LTables,
                                              u"AGenreProfesseurHistorique");
  };
  TAppelantDistant<IServiceHistorique> d(E, DeclarationServiceHistorique(),
                                         TConnexion::Modification, LDeclarer);
  const uint32_t LIdent = T()->GetIdent(n);
  d->ModifierNumeroProfesseur(LIdent, PH_ProfesseurHistorique, p);
  EXPECT_EQ(H(n).GenreProfesseurHistorique, PH_ProfesseurHistorique);
  EXPECT_EQ(H(n).NumeroProfesseur, p);

  EXPECT_ANY_THROW(d->Supprimer(LIdent));
  EXPECT_ANY_THROW(d->SupprimerTableau(V{LIdent}, OOT_AnnulerSiErreur));
  EXPECT_TRUE(T()->ArticleExiste(n));
  TAppelantDistant<IServiceHistorique> a(E, DeclarationServiceHistorique(),
                                         TConnexion::Administrateur);
  EXPECT_FALSE(a->SupprimerTableau(V{LIdent}, OOT_AnnulerSiErreur));
  EXPECT_FALSE(T()->ArticleExiste(n));
}

}  // namespace
}  // namespace essai_historique
}  // namespace tessaron
