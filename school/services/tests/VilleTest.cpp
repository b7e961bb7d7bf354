// The towns and the staging responsibles over a small school: a label and
// a department code turned into a town (found, completed, or made with its
// department), a blank label making nothing, a deletion clearing every
// reference in one transaction, the staging responsible's deletion keeping
// its relations, and the in-process interfaces refused to remote callers.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "essais/RefusEssai.h"
#include "school/interfaces/people/ServiceSco_ResponsableGEP.h"
#include "school/interfaces/structure/ServiceSco_Departement.h"
#include "school/interfaces/structure/ServiceSco_Ville.h"
#include "school/model/life/TableSco_CoordonneesMemoire.h"
#include "school/model/life/TableSco_Eleve.h"
#include "school/model/life/TableSco_EleveGEP.h"
#include "school/model/people/TableSco_Professeur.h"
#include "school/model/people/TableSco_RelationEleveGEPResponsableGEP.h"
#include "school/model/people/TableSco_ResponsableGEP.h"
#include "school/model/structure/TableSco_Departement.h"
#include "school/services/tests/DoublesResponsablesEssai.h"

namespace tessaron {

// Drives the town and staging-responsible services over a school built in memory, and checks each
// result in the stored tables rather than through the services themselves. Each fixture takes its
// service S from the school E, acts through it and reads the records back through B().
// SuppressionVille extends the town fixture with one record per referring table, so that a
// deletion can be followed, or made to fail midway through Journal.Echecs. Refus turns a thrown
// refusal into text, and the two declarations below build the remote callers whose calls must be
// refused.
const TDeclarationService& DeclarationServiceIntegriteVille();
const TDeclarationService& DeclarationServiceResponsableGEP();

namespace essai_villes {
namespace {

using essai::Refus;
using essai_responsables::TEcoleResponsables;
using essai_structure::TConnexion;

class Villes : public TEcoleResponsables {
 protected:
  Villes() : S(E.Service<IServiceVille>()) {}
  // The service is let go while E, which belongs to the base part of the fixture, still stands;
  // the base is torn down after this body.
  ~Villes() override { S = nullptr; }

  // Goes through the department service and returns the number it hands out; d starts at 0, so a
  // creation that wrote nothing would show as department 0.
  uint32_t Departement(const char16_t* ACode) {
    uint32_t d = 0;
    E.Service<IServiceDepartement>()->Creer(ACode, u"D", d);
    return d;
  }
  // The 77 is a mark: when a test reads 0 back, the service wrote that 0 itself, as with a blank
  // label. A service that left its output alone would give 77.
  uint32_t Trouver(const char16_t* ALibelle, const char16_t* ACode) {
    uint32_t n = 77;
    S->TrouverOuModifierOuCreerVille(ALibelle, ACode, n);
    return n;
  }
  // Returns a copy, so a value read here is not changed by a later call on the service.
  TypeVille V(uint32_t n) { return B()->XiVille()->Article(n); }
  int32_t NbVilles() { return B()->XiVille()->NbArticles(); }
  int32_t NbDepartements() { return B()->XiDepartement()->NbArticles(); }

  IPtr<IServiceVille> S;
};

TEST_F(Villes, UnLibelleEtUnCodeDonnentUneVille) {
  // Each town set up here serves one branch: Paris for the exact pair, Lille for a label held
  // once, Metz for a label held twice, Brest for a town still without department.
  const uint32_t LParis = Ville(u"Paris", Departement(u"75"));
  const uint32_t LLille = Ville(u"Lille", Departement(u"59"));
  Ville(u"Metz", Departement(u"57"));
  Ville(u"Metz", Departement(u"88"));
  const uint32_t LBrest = Ville(u"Brest");

  // Trimmed, the code matched with its zero.
  EXPECT_EQ(Trouver(u"  Paris\t", u" 75 "), LParis);
  // No code: the only town of the label, whatever its department.
  EXPECT_EQ(Trouver(u"Lille", u""), LLille);
  // No code and two towns of the label: a third without department.
  const int32_t LAvant = NbVilles();
  // Both towns of this label have a department, so neither may be picked and the count must grow
  // by exactly one.
  const uint32_t LMetz = Trouver(u"Metz", u"");
  EXPECT_EQ(NbVilles(), LAvant + 1);
  EXPECT_EQ(V(LMetz).NumeroDepartement, 0u);
  // The only town of the label, without department, completed.
  const uint32_t LFinistere = Departement(u"29");
  // Department 29 was created just before, so completing the town must reuse its number rather
  // than make a second one; the next check compares with that number.
  EXPECT_EQ(Trouver(u"Brest", u"29"), LBrest);
  EXPECT_EQ(V(LBrest).NumeroDepartement, LFinistere);
  // An unknown code: its department made, label empty, then the town in it.
  const uint32_t LNeuf = Trouver(u"Ailleurs", u" 2A ");
  // Stops the test on 0, since the lines below read the town's record and then its department
  // through this number.
  ASSERT_NE(LNeuf, 0u);
  const TypeDepartement& d = B()->XiDepartement()->Article(V(LNeuf).NumeroDepartement);
  EXPECT_EQ(d.Code, u"2A");
  EXPECT_TRUE(d.Libelle.empty());
  EXPECT_EQ(V(LNeuf).Libelle, u"Ailleurs");
}

TEST_F(Villes, UnLibelleVideNeCreeRien) {
  // Both counts are taken before the call: the unchanged number of departments shows that the
  // blank label is refused before code 888 can bring a department into being.
  const int32_t v = NbVilles(), d = NbDepartements();
  EXPECT_EQ(Trouver(u" \t ", u"888"), 0u);
  EXPECT_EQ(NbVilles(), v);
  EXPECT_EQ(NbDepartements(), d);
  // Starts at a value no check expects, so the 0 read after the two refusals shows that a refused
  // creation clears its output too.
  uint32_t n = 5;
  EXPECT_EQ(Refus([&] { S->Creer(u"", 0, n); }), "Modification impossible");
  // Left as constructed, the model has no label and must meet the same refusal as the empty string
  // above.
  TypeVille m;
  EXPECT_EQ(Refus([&] { S->CreerSurModele(m, n); }), "Modification impossible");
  EXPECT_EQ(n, 0u);
  EXPECT_EQ(NbVilles(), v);
}

// Every record of the town, then the town; a failing step undoes the
// steps before it.
class SuppressionVille : public Villes {
 protected:
  // LaVille is the first member declared and is therefore set before the body, which writes its
  // number into six tables. The same record c fills both the coordinates table and its in-memory
  // counterpart.
  SuppressionVille() : LaVille(Ville(u"Nantes")) {
    TypeCoordonnees c;
    B()->XiCoordonnees()->ValeursParDefaut(c);
    c.NumeroVille = LaVille;
    Adresse = B()->XiCoordonnees()->CreerArticle(c);
    Copie = B()->XiCoordonneesMemoire()->CreerArticle(c);
    TypeEleve e;
    B()->XiEleve()->ValeursParDefaut(e);
    e.InfoNaissance.NumeroVilleNaissance = LaVille;
    Eleve = E.Refs.Creer(B()->XiEleve(), e);
    TypeEleveGEP g;
    B()->XiEleveGEP()->ValeursParDefaut(g);
    g.InfoNaissance.NumeroVilleNaissance = LaVille;
    EleveGEP = E.Refs.Creer(B()->XiEleveGEP(), g);
    TypeProfesseur p;
    B()->XiProfesseur()->ValeursParDefaut(p);
    p.NumeroVilleNaissance = LaVille;
    Professeur = E.Refs.Creer(B()->XiProfesseur(), p);
    TypeResponsableGEP r;
    B()->XiResponsableGEP()->ValeursParDefaut(r);
    r.NumeroVille = LaVille;
    ResponsableGEP = E.Refs.Creer(B()->XiResponsableGEP(), r);
  }
  // Reads the six references in a fixed order, so that one comparison covers them all. Within this
  // class the name hides that of the base fixture.
  std::vector<uint32_t> Villes() {
    return {B()->XiCoordonnees()->Article(Adresse).NumeroVille,
            B()->XiCoordonneesMemoire()->Article(Copie).NumeroVille,
            B()->XiEleve()->Article(Eleve).InfoNaissance.NumeroVilleNaissance,
            B()->XiEleveGEP()->Article(EleveGEP).InfoNaissance.NumeroVilleNaissance,
            B()->XiProfesseur()->Article(Professeur).NumeroVilleNaissance,
            B()->XiResponsableGEP()->Article(ResponsableGEP).NumeroVille};
  }
  uint32_t LaVille, Adresse = 0, Copie = 0, Eleve = 0, EleveGEP = 0, Professeur = 0,
                    ResponsableGEP = 0;
};

TEST_F(SuppressionVille, ToutesLesReferencesEffaceesPuisLaVille) {
  // Checks the starting point: without it, six zeros after the deletion could come from references
  // that were never set.
  ASSERT_EQ(Villes(), std::vector<uint32_t>(6, LaVille));
  S->Supprimer(LaVille);
  EXPECT_EQ(Villes(), std::vector<uint32_t>(6, 0u));
  EXPECT_FALSE(B()->XiVille()->ArticleExiste(LaVille));
}

TEST_F(SuppressionVille, UneEtapeEnEchecDefaitLesPrecedentes) {
  // The failure is planted in the teachers' step, while five other tables refer to the town as
  // well. If the steps did not share one transaction, some of the six values would come back as 0.
  Journal.Echecs.insert("Professeur.ModifierVilleNaissanceTableau 1");
  EXPECT_NE(Refus([&] { S->Supprimer(LaVille); }), "(rien)");
  EXPECT_EQ(Villes(), std::vector<uint32_t>(6, LaVille));
  EXPECT_TRUE(B()->XiVille()->ArticleExiste(LaVille));
}

TEST_F(SuppressionVille, LIntegriteCompteEnProcessusSeulement) {
  uint32_t n[9] = {};
  IPtr<IServiceIntegriteVille> s = E.Service<IServiceIntegriteVille>();
  // The table's own refusal only: the references do not stop it.
  EXPECT_TRUE(
      s->CompterReferencesVille(LaVille, n[0], n[1], n[2], n[3], n[4], n[5], n[6], n[7], n[8]));
  EXPECT_EQ(std::vector<uint32_t>(n, n + 9), (std::vector<uint32_t>{1, 1, 1, 0, 0, 1, 0, 0, 0}));
  // The caller connects as an administrator, so the refusal cannot be put down to missing rights.
  essai_structure::TAppelantDistant<IServiceIntegriteVille> c(E, DeclarationServiceIntegriteVille(),
                                                              TConnexion::Administrateur);
  // The remote call names the town by its ident, where the in-process call above takes its record
  // number.
  const uint32_t i = B()->XiVille()->GetIdent(LaVille);
  EXPECT_NE(Refus([&] {
              c->CompterReferencesVille(i, n[0], n[1], n[2], n[3], n[4], n[5], n[6], n[7], n[8]);
            }),
            "(rien)");
}

// --- Staging responsibles.

class ResponsablesGEP : public TEcoleResponsables {
 protected:
  ResponsablesGEP() : S(E.Service<IServiceResponsableGEP>()) {}
  ~ResponsablesGEP() override { S = nullptr; }
  // Creates through the service, not straight in the table, so the tests start from a record made
  // the way the application makes it.
  uint32_t Creer() {
    TypeResponsableGEP r;
    B()->XiResponsableGEP()->ValeursParDefaut(r);
    r.Nom = u"Gep";
    uint32_t n = 0;
    S->CreerSurModele(r, n);
    return n;
  }
  IPtr<IServiceResponsableGEP> S;
};

TEST_F(ResponsablesGEP, LaSuppressionGardeLesRelations) {
  const uint32_t r = Creer();
  int k = 0;
  // Each call makes a new pupil, named Eleve1 then Eleve2 by the counter, and ties it to the same
  // responsible r.
  auto Relation = [&] {
    TypeEleveGEP g;
    B()->XiEleveGEP()->ValeursParDefaut(g);
    g.Nom = u"Eleve" + U(std::to_string(++k));
    TypeRelationEleveGEPResponsableGEP x;
    x.NumeroEleveGEP = E.Refs.Creer(B()->XiEleveGEP(), g);
    x.NumeroResponsableGEP = r;
    return E.Refs.Creer(B()->XiRelationEleveGEPResponsableGEP(), x);
  };
  const uint32_t a = Relation(), b = Relation();
  S->Supprimer(r);
  EXPECT_FALSE(B()->XiResponsableGEP()->ArticleExiste(r));
  for (uint32_t n : {a, b}) {
    // The relation must outlive the responsible with only its reference set to 0; its existence is
    // asserted first because the next line reads it.
    ASSERT_TRUE(B()->XiRelationEleveGEPResponsableGEP()->ArticleExiste(n));
    EXPECT_EQ(B()->XiRelationEleveGEPResponsableGEP()->Article(n).NumeroResponsableGEP, 0u);
  }
  // Without relations, the relations' service is not needed.
  E.Proxies.SetProxy(IServiceRelationEleveGEPResponsableGEP::IID, nullptr);
  // No Refus surrounds this call, so an exception caused by the absent service would fail the
  // test.
  S->Supprimer(Creer());
}

TEST_F(ResponsablesGEP, SettersEtTableVide) {
  const uint32_t r = Creer();
  const uint32_t v = Ville(u"Rennes");
  S->ModifierVille(r, v);
  S->ModifierLibelleVille(r, u"Rennes Cedex");
  EXPECT_EQ(B()->XiResponsableGEP()->Article(r).NumeroVille, v);
  // Number 0 takes the town away; the label written above is a field of its own and must stay.
  S->ModifierVille(r, 0);
  EXPECT_EQ(B()->XiResponsableGEP()->Article(r).NumeroVille, 0u);
  EXPECT_EQ(B()->XiResponsableGEP()->Article(r).Ville, u"Rennes Cedex");
  EXPECT_EQ(Refus([&] { S->ModifierPays(r, 4321); }), "Article inexistant");
  S->Supprimer(r);
  // The table has just been emptied: with nothing to delete the first option gives back no result
  // object, while the second gives one even then.
  EXPECT_EQ(S->SupprimerTous(OOT_ContinuerSiErreur), nullptr);
  EXPECT_NE(S->SupprimerTous(OOT_ContinuerSiErreurRetourSucces), nullptr);
}

TEST_F(ResponsablesGEP, RefuseADistance) {
  const uint32_t r = Creer();
  essai_structure::TAppelantDistant<IServiceResponsableGEP> c(E, DeclarationServiceResponsableGEP(),
                                                              TConnexion::Administrateur);
  EXPECT_NE(Refus([&] { c->ModifierIdPrv(r, 12); }), "(rien)");
  // The stored value is checked as well as the exception: a call that wrote first and refused
  // afterwards would be caught here.
  EXPECT_NE(B()->XiResponsableGEP()->Article(r).IdPrv, 12u);
}

}  // namespace
}  // namespace essai_villes
}  // namespace tessaron
