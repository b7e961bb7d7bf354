// The responsibles' verifier and those of their contact details,
// civilities and families, over the doubles of AuthentifiantsEssai.h. Two
// civilities of one predefined origin, which the table's origin index
// refuses, are written into the stored records.
#include <gtest/gtest.h>

#include "school/interfaces/people/ServiceSco_Civilite.h"
#include "school/interfaces/people/ServiceSco_Coordonnees.h"
#include "school/model/people/TableSco_Civilite.h"
#include "school/model/people/TableSco_RelationEleveResponsable.h"
#include "school/model/settings/TableSco_Famille.h"
#include "school/model/settings/TableSco_RelationFamille.h"
#include "school/model/settings/TableSco_SousFamille.h"
#include "school/verification/tests/AuthentifiantsEssai.h"

namespace tessaron::essai_personnes {
namespace {

constexpr const char16_t* KVerificateurResponsables = u"TVerificateurResponsable";

// The stored record of article n, changed in place: neither the table's
// checks nor its indexes see it, as a record read from an older file.
template <class T, class F>
void EcrireStocke(TXiClientServeur<T>* ATable, uint32_t n, F AChanger) {
  AChanger(*const_cast<T*>(ATable->TrouverArticle(n)));
}

class TCivilitesEssai : public TDouble, public TNonApplicable_IServiceCivilite {
 public:
  TS_CLASSE(TCivilitesEssai, TDouble)
  TS_INTERFACES(IServiceCivilite)
  using TDouble::TDouble;
  void ModifierOrigineCreation(uint32_t n, const TypeOrigineCreationCivilite& o) override {
    J->Noter("Civilite.ModifierOrigineCreation " + N(n));
    EcrireStocke(B->XiCivilite(), n, [&](TypeCivilite& c) { c.OrigineCreation = o; });
  }
};

class TCoordonneesEssai : public TDouble, public TNonApplicable_IServiceCoordonnees {
 public:
  TS_CLASSE(TCoordonneesEssai, TDouble)
  TS_INTERFACES(IServiceCoordonnees)
  using TDouble::TDouble;
  void Supprimer(uint32_t n) override {
    J->Noter("Coordonnees.Supprimer " + N(n));
    B->XiCoordonnees()->DoSupprimer(n);
  }
};

class VerificationResponsables : public TAuthentifiantsVerifiesEssai {
 protected:
  VerificationResponsables() {
    Inscrire<IServiceCivilite, TCivilitesEssai>();
    Inscrire<IServiceCoordonnees, TCoordonneesEssai>();
    // Every responsible linked to a pupil.
    for (size_t i = 0; i < Responsables.size(); ++i) Lier(Eleves[i], Responsables[i]);
  }
  uint32_t Lier(uint32_t e, uint32_t r) {
    TypeRelationEleveResponsable x;
    B()->XiRelationEleveResponsable()->ValeursParDefaut(x);
    x.NumeroEleve = e;
    x.NumeroResponsable = r;
    return Refs.Creer(B()->XiRelationEleveResponsable(), x);
  }
  TypeResponsable Resp(uint32_t n) { return B()->XiResponsable()->Article(n); }
};

// A lost login or workspace login: a default one through the service,
// nothing secret in the report.
TEST_F(VerificationResponsables, LoginCasseRemplaceParDefaut) {
  const uint32_t r = Responsables[0];
  const uint32_t LAncien = Resp(r).NumeroAuthentifiantENT;
  B()->XiAuthentifiant()->DoSupprimer(LAncien);
  const UString t = Passe(KVerificateurResponsables);
  EXPECT_TRUE(Contient(t,
                       u"Resp1 a des authentifiants invalide : L'authentifiant ENT n'est pas "
                       u"valide."))
      << VersUtf8(t);
  EXPECT_EQ(Journal.De("Responsable.Authentifiant"),
            std::vector<std::string>{"Responsable.AuthentifiantENTParDefaut " + Nu(r)});
  EXPECT_TRUE(B()->XiAuthentifiant()->ArticleExiste(Resp(r).NumeroAuthentifiantENT));
  EXPECT_FALSE(Contient(t, u"secret"));
  EXPECT_FALSE(Contient(t, u"tirage"));
}

// A lasting refusal of the service ends at the framework's cap.
TEST_F(VerificationResponsables, LoginRefuseFinitAuPlafond) {
  const uint32_t r = Responsables[1];
  B()->XiAuthentifiant()->DoSupprimer(Resp(r).NumeroAuthentifiant);
  Journal.Echecs.insert("Responsable.AuthentifiantParDefaut " + Nu(r));
  const UString t = Seule(KVerificateurResponsables, u"VerifierAuthentifiantsDesResponsables");
  EXPECT_TRUE(Contient(t, u"Modification article impossible"));
  EXPECT_TRUE(Contient(t, u"NOMBRE MAXIMUM DE CORRECTIONS ATTEINT (100)")) << VersUtf8(t);
}

// The CAS login of a responsible linked to no pupil goes; a linked one
// keeps it.
TEST_F(VerificationResponsables, CASInutiliseSupprime) {
  const uint32_t LSeul = Responsables[2], LLie = Responsables[0];
  for (const uint32_t r : {LSeul, LLie}) {
    TypeResponsable x = Resp(r);
    x.NumeroAuthentifiantCAS = LoginFrais(B(), GAut_CAS, GConnex_Resp);
    B()->XiResponsable()->Modifier(r, x);
  }
  const uint32_t LCAS = Resp(LSeul).NumeroAuthentifiantCAS;
  for (uint32_t k : B()->XiRelationEleveResponsable()->GetNumerosArticles())
    if (B()->XiRelationEleveResponsable()->Article(k).NumeroResponsable == LSeul)
      B()->XiRelationEleveResponsable()->DoSupprimer(k);
  const UString t =
      Seule(KVerificateurResponsables, u"VerifierAuthentifiantCASDesResponsablesNonUtilises");
  EXPECT_TRUE(Contient(t, u"Le responsable abc sans élève lié avec un authentifiant CAS"))
      << VersUtf8(t);
  EXPECT_EQ(Resp(LSeul).NumeroAuthentifiantCAS, 0u);
  EXPECT_FALSE(B()->XiAuthentifiant()->ArticleExiste(LCAS));
  EXPECT_NE(Resp(LLie).NumeroAuthentifiantCAS, 0u);
}

// Keys with blanks trimmed, or suffixed on the three texts when the
// trimmed key is taken.
TEST_F(VerificationResponsables, ClesRogneesOuSuffixees) {
  for (const bool LPris : {false, true}) {
    SCOPED_TRACE(LPris ? "clé rognée prise" : "clé rognée libre");
    const uint32_t r = Responsables[LPris ? 0 : 1];
    TypeResponsable x = Resp(r);
    const UString LNom = x.Nom;
    if (LPris) {
      TypeResponsable y = x;
      TypeCoordonnees c = B()->XiCoordonnees()->Article(x.NumeroCoordonnees);
      y.NumeroAuthentifiant = LoginFrais(B(), GAut_Nebrix, GConnex_Resp);
      y.NumeroAuthentifiantENT = LoginFrais(B(), GAut_ENT, GConnex_Resp);
      y.NumeroCoordonnees = Refs.Creer(B()->XiCoordonnees(), c);
      Lier(Eleves[5], Refs.Creer(B()->XiResponsable(), y));
    }
    x.Nom = LNom + u" ";
    B()->XiResponsable()->Modifier(r, x);
    Journal.Appels.clear();
    const UString t = Passe(KVerificateurResponsables);
    EXPECT_TRUE(Contient(t, LPris ? u"existe déjà sans espace" : u"contient des espaces"))
        << VersUtf8(t);
    const std::string s = LPris ? "_1" : "";
    EXPECT_EQ(
        Journal.De("Responsable.ModifierSurModeleAvecCoordonnees"),
        std::vector<std::string>{"Responsable.ModifierSurModeleAvecCoordonnees " + Nu(r) + " " +
                                 VersUtf8(LNom) + s + "|" + s + "|1 rue " + VersUtf8(LNom) + s});
  }
}

// Contact details shared by two responsibles are reported, not changed;
// unused ones go through their service.
TEST_F(VerificationResponsables, CoordonneesPartageesSignaleesInutiliseesSupprimees) {
  TypeResponsable x = Resp(Responsables[1]);
  x.NumeroCoordonnees = Resp(Responsables[0]).NumeroCoordonnees;
  const uint32_t LLibre = Resp(Responsables[1]).NumeroCoordonnees;
  B()->XiResponsable()->Modifier(Responsables[1], x);
  const UString t = Passe(u"TVerificateurCoordonnees");
  EXPECT_TRUE(Contient(t, u"Article est trop référencé !!!"));
  EXPECT_EQ(Resp(Responsables[1]).NumeroCoordonnees, Resp(Responsables[0]).NumeroCoordonnees);
  EXPECT_FALSE(B()->XiCoordonnees()->ArticleExiste(LLibre));
  EXPECT_EQ(Journal.De("Coordonnees."),
            std::vector<std::string>{"Coordonnees.Supprimer " + Nu(LLibre)});
}

// Two civilities of one predefined origin: the first in article order
// becomes a user's, the second keeps the origin and passes.
TEST_F(VerificationResponsables, OrigineCreationPredefinieEnDoubleRendueUtilisateur) {
  B()->XiCivilite()->Vider();
  std::vector<uint32_t> c;
  for (const char16_t* n : {u"Mme", u"Madame"}) {
    TypeCivilite x;
    B()->XiCivilite()->ValeursParDefaut(x);
    x.Nom = n;
    c.push_back(B()->XiCivilite()->CreerArticle(x));
    EcrireStocke(B()->XiCivilite(), c.back(),
                 [](TypeCivilite& y) { y.OrigineCreation = OCC_Pre_Madame; });
  }
  const UString t = Passe(u"TVerificateurCivilite");
  EXPECT_EQ(t.find(u"Trop d'articles preexistants de type OCC_Pre_Madame !!!"),
            t.rfind(u"Trop d'articles preexistants de type OCC_Pre_Madame !!!"))
      << VersUtf8(t);
  EXPECT_TRUE(Contient(t, u"Trop d'articles preexistants de type OCC_Pre_Madame !!!"))
      << VersUtf8(t);
  EXPECT_EQ(Journal.De("Civilite."),
            std::vector<std::string>{"Civilite.ModifierOrigineCreation " + Nu(c[0])});
  EXPECT_EQ(B()->XiCivilite()->Article(c[0]).OrigineCreation, OCC_Utilisateur);
  EXPECT_EQ(B()->XiCivilite()->Article(c[1]).OrigineCreation, OCC_Pre_Madame);
  EXPECT_EQ(Passe(u"TVerificateurCivilite"), UString());
}

// A family of no kind that sorts (none, or only groups) goes; so does a
// family link whose sub-family belongs to another family.
TEST_F(VerificationResponsables, FamillesSansGenreEtLiensIncoherentsSupprimes) {
  auto Famille = [&](const char16_t* ANom, std::initializer_list<TypeGenreFamille> AGenres) {
    TypeFamille f;
    f.Nom = ANom;
    for (TypeGenreFamille g : AGenres) f.GenresFamille.Inclure(g);
    return B()->XiFamille()->CreerArticle(f);
  };
  const uint32_t LClasses = Famille(u"Classes", {FAM_Classe, FAM_Groupe});
  const uint32_t LSalles = Famille(u"Salles", {FAM_Salle});
  const uint32_t LVide = Famille(u"Vide", {});
  const uint32_t LGroupes = Famille(u"Groupes", {FAM_Aucun, FAM_Groupe});
  TypeSousFamille s;
  s.Nom = u"Sous";
  s.NumeroFamille = LClasses;
  const uint32_t LSous = B()->XiSousFamille()->CreerArticle(s);
  auto Lien = [&](uint32_t AFamille, uint32_t AClasse) {
    TypeRelationFamille r;
    r.NumeroElement = AClasse;
    r.GenreFamilleElement = FAM_Classe;
    r.NumeroFamille = AFamille;
    r.NumeroSousFamille = LSous;
    return B()->XiRelationFamille()->CreerArticle(r);
  };
  const uint32_t LCoherent = Lien(LClasses, Classes[0]), LIncoherent = Lien(LSalles, Classes[1]);

  const UString f = Passe(u"TVerificateurFamille");
  for (uint32_t n : {LVide, LGroupes})
    EXPECT_TRUE(Contient(f, u"GenreFamille incorrect pour la Famille numéro " + U(Nu(n))))
        << VersUtf8(f);
  EXPECT_TRUE(B()->XiFamille()->ArticleExiste(LClasses));
  EXPECT_TRUE(B()->XiFamille()->ArticleExiste(LSalles));
  EXPECT_FALSE(B()->XiFamille()->ArticleExiste(LVide));
  EXPECT_FALSE(B()->XiFamille()->ArticleExiste(LGroupes));

  const UString r = Passe(u"TVerificateurRelationFamille");
  EXPECT_TRUE(Contient(
      r, u"Incohérence numeroFamille pour la Relation Famille numéro " + U(Nu(LIncoherent))))
      << VersUtf8(r);
  EXPECT_FALSE(Contient(r, u"numéro " + U(Nu(LCoherent)))) << VersUtf8(r);
  EXPECT_TRUE(B()->XiRelationFamille()->ArticleExiste(LCoherent));
  EXPECT_FALSE(B()->XiRelationFamille()->ArticleExiste(LIncoherent));
}

// A check-only pass over these faults changes nothing and calls nothing.
TEST_F(VerificationResponsables, PasseSansCorrectionNeChangeRien) {
  B()->XiAuthentifiant()->DoSupprimer(Resp(Responsables[0]).NumeroAuthentifiant);
  TypeResponsable x = Resp(Responsables[1]);
  x.Nom = u" Resp2";
  B()->XiResponsable()->Modifier(Responsables[1], x);
  const auto LAvant = Etat();
  const UString t = Passe(KVerificateurResponsables, false);
  EXPECT_TRUE(Contient(t, u"n'est pas valide"));
  EXPECT_TRUE(Contient(t, u"contient des espaces"));
  EXPECT_EQ(Etat(), LAvant);
  EXPECT_EQ(Journal.Appels, std::vector<std::string>{});
}

}  // namespace
}  // namespace tessaron::essai_personnes
