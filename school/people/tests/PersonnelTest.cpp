// The staff service on the small school: the logins a creation gives or
// takes (kind and population forced, another's refused), the function's
// rule on the sanction right and the parents' information, the users-base
// link, the whole-record change that keeps what the server owns, and who
// may change a member's web password.
#include <gtest/gtest.h>

#include <string>

#include "school/frame/tests/ConnexionEssai.h"
#include "school/interfaces/people/ServiceSco_Personnel.h"
#include "school/model/people/TableSco_FonctionPersonnel.h"
#include "school/model/people/TableSco_Personnel.h"
#include "school/model/people/TablesScoPersonnels.h"
#include "school/model/settings/TableSco_CopieUtilisateur.h"
#include "school/people/tests/ProfesseurEssai.h"

namespace tessaron {
namespace essai_personnel {

using essai_connexion::TGenreConnexion;
using essai_connexion::TSousConnexion;
using essai_professeur::Refus;

class Personnels : public ::testing::Test {
 protected:
  IPtr<IServicePersonnel> S() { return E.Service<IServicePersonnel>(); }
  uint32_t Creer(const UString& ANom) {
    uint32_t n = 0;
    S()->Creer(ANom, u"Marie", n);
    return n;
  }
  const TypePersonnel& P(uint32_t n) { return E.Base->XiPersonnel()->Article(n); }
  const TypeAuthentifiant& Login(uint32_t n) { return E.Base->XiAuthentifiant()->Article(n); }
  uint32_t Fonction(TypeGenreFonctionPersonnel AGenre) {
    static int LRang = 0;
    TypeFonctionPersonnel f;
    E.Base->XiFonctionPersonnel()->ValeursParDefaut(f);
    f.Nom = u"Fonction " + U(std::to_string(++LRang));
    f.GenreFonction = AGenre;
    return E.Refs.Creer(E.Base->XiFonctionPersonnel(), f);
  }
  essai_professeur::TProfesseursEssai E;
};

// The web and workspace logins are made, of their kinds and of the staff
// and teachers' population; single sign-on has none.
TEST_F(Personnels, UneCreationDonneLesLoginsInitiaux) {
  const uint32_t n = Creer(u"Leroy");
  const TypePersonnel& r = P(n);
  ASSERT_TRUE(E.Base->XiAuthentifiant()->ArticleExiste(r.NumeroAuthentifiant));
  ASSERT_TRUE(E.Base->XiAuthentifiant()->ArticleExiste(r.NumeroAuthentifiantENT));
  EXPECT_EQ(Login(r.NumeroAuthentifiant).GenreAuthentifiant, GAut_Nebrix);
  EXPECT_EQ(Login(r.NumeroAuthentifiantENT).GenreAuthentifiant, GAut_ENT);
  EXPECT_EQ(Login(r.NumeroAuthentifiant).GenreConnexion, GConnex_PersonnelProfs);
  EXPECT_EQ(r.NumeroAuthentifiantCAS, 0u);
  uint32_t LPresident = 0;
  S()->CreerPresident(u"Blanc", u"Luc", LPresident);
  EXPECT_TRUE(P(LPresident).PresidentConseil);
}

// A free login named by the caller is kept with its field's kind and
// population; another person's is refused and nothing is made; a
// single-sign-on number of no login becomes none.
TEST_F(Personnels, CreerEntierementPrendUnLoginLibreEtRefuseCeluiDUnAutre) {
  const uint32_t LLibre = essai_professeur::AuthentifiantLibre(&*E.Base, GAut_ENT);
  TypeAuthentifiant a = Login(LLibre);
  a.GenreConnexion = GConnex_Eleves;
  E.Base->XiAuthentifiant()->Modifier(LLibre, a);
  const auto Entierement = [&](uint32_t ALogin, uint32_t ACAS) {
    uint32_t n = 0;
    S()->CreerEntierement(OCPe_Utilisateur, u"Roux", u"Eva", 0, 0, ALogin, ACAS, 0, 0, false, false,
                          true, false, n);
    return n;
  };
  const uint32_t n = Entierement(LLibre, 9999);
  EXPECT_EQ(P(n).NumeroAuthentifiant, LLibre);
  EXPECT_EQ(Login(LLibre).GenreAuthentifiant, GAut_Nebrix);
  EXPECT_EQ(Login(LLibre).GenreConnexion, GConnex_PersonnelProfs);
  EXPECT_EQ(P(n).NumeroAuthentifiantCAS, 0u);
  EXPECT_NE(P(n).NumeroAuthentifiantENT, 0u);

  const uint32_t LProf = E.Prof(E.Creer(u"Durand")).NumeroAuthentifiant;
  const size_t LAvant = E.Base->XiPersonnel()->GetNumerosArticles().size();
  EXPECT_EQ(Refus([&] { Entierement(LProf, 0); }), "Modification impossible");
  EXPECT_EQ(E.Base->XiPersonnel()->GetNumerosArticles().size(), LAvant);
}

// A direction function grants the sanction right (nothing takes it back);
// supervision or none takes the parents' information away; school life
// leaves both.
TEST_F(Personnels, LaFonctionDecideDeLaSanctionEtDesInfosParents) {
  struct TCas {
    const char* Nom;
    uint32_t Fonction;
    bool Sanction;
    bool Parents;
  };
  const TCas LCas[] = {{"direction", Fonction(FP_Direction), true, true},
                       {"encadrement", Fonction(FP_Encadrement), false, false},
                       {"aucune", 0, false, false},
                       {"vie scolaire", Fonction(FP_VieScolaire), false, true}};
  for (const TCas& c : LCas) {
    const uint32_t n = Creer(U(std::string("Membre ") + c.Nom));
    S()->ModifierDestinataireInfosParent(n, true);
    S()->ModifierFonction(n, c.Fonction);
    EXPECT_EQ(P(n).NumeroFonction, c.Fonction) << c.Nom;
    EXPECT_EQ(P(n).AutoriseSanction, c.Sanction) << c.Nom;
    EXPECT_EQ(P(n).DestinataireInfosParent, c.Parents) << c.Nom;
  }
  EXPECT_EQ(Refus([&] { S()->ModifierFonction(Creer(u"Faux"), 9999); }), "Article inexistant");
}

TEST_F(Personnels, LeLienUtilisateurEtSonEtat) {
  const uint32_t n = Creer(u"Lien");
  TypeCopieUtilisateur c;
  c.Nom = u"Lien";
  const uint32_t u = E.Refs.Creer(E.Base->XiCopieUtilisateur(), c);
  S()->ModifierLienUtilisateur(n, u);
  EXPECT_EQ(P(n).NumeroCopieUtilisateur, u);
  EXPECT_EQ(P(n).EtatLienUtilisateur, ELU_Etabli);
  S()->ModifierLienUtilisateur(n, 0);
  EXPECT_EQ(P(n).NumeroCopieUtilisateur, 0u);
  EXPECT_EQ(P(n).EtatLienUtilisateur, ELU_Aucun);
}

// The caller's record changes the name; the logins, the import login, the
// profile, the users-base link and the photo stay the stored ones.
TEST_F(Personnels, ModifierSurModeleGardeCeQueLeServeurPossede) {
  const uint32_t n = Creer(u"Modele");
  const TypePersonnel s = P(n);
  TypePersonnel m = s;
  m.Nom = u"Nouveau";
  m.NumeroAuthentifiant = essai_professeur::AuthentifiantLibre(&*E.Base, GAut_Nebrix);
  m.NumeroAuthentifiantENT = essai_professeur::AuthentifiantLibre(&*E.Base, GAut_ENT);
  m.NumeroAuthentifiantImportENT = essai_professeur::AuthentifiantLibre(&*E.Base, GAut_ImportENT);
  m.NumeroAutorisation = s.NumeroAutorisation + 7;
  m.NumeroCopieUtilisateur = 5;
  m.EtatLienUtilisateur = ELU_Etabli;
  m.NumeroFichierExternePhoto = 3;
  S()->ModifierSurModele(n, m);
  const TypePersonnel& r = P(n);
  EXPECT_EQ(r.Nom, u"Nouveau");
  EXPECT_EQ(r.NumeroAuthentifiant, s.NumeroAuthentifiant);
  EXPECT_EQ(r.NumeroAuthentifiantENT, s.NumeroAuthentifiantENT);
  EXPECT_EQ(r.NumeroAuthentifiantImportENT, s.NumeroAuthentifiantImportENT);
  EXPECT_EQ(r.NumeroAutorisation, s.NumeroAutorisation);
  EXPECT_EQ(r.NumeroCopieUtilisateur, s.NumeroCopieUtilisateur);
  EXPECT_EQ(r.EtatLienUtilisateur, s.EtatLienUtilisateur);
  EXPECT_EQ(r.NumeroFichierExternePhoto, s.NumeroFichierExternePhoto);
  // The caller's record comes back as stored.
  EXPECT_EQ(m.NumeroAuthentifiant, s.NumeroAuthentifiant);
}

// A member changes his own web password; another member's needs an
// administrator.
TEST_F(Personnels, LeMotDePasseDUnAutreMembreDemandeLAdministration) {
  const uint32_t a = Creer(u"Moi"), b = Creer(u"Lui");
  const auto MotDePasse = [&](uint32_t n) {
    return Login(P(n).NumeroAuthentifiant).MotDePasse.GetEnClair();
  };
  {
    TSousConnexion c(TGenreConnexion::Personnel, E.Base->XiPersonnel()->GetIdent(a));
    S()->ModifierMotDePasseInternet(a, essai_professeur::MotDePasse(u"a-moi"), false);
    EXPECT_EQ(MotDePasse(a), u"a-moi");
    EXPECT_EQ(Refus([&] {
                S()->ModifierMotDePasseInternet(b, essai_professeur::MotDePasse(u"a-lui"), false);
              }),
              "Droits insuffisants");
    EXPECT_NE(MotDePasse(b), u"a-lui");
  }
  TSousConnexion c(TGenreConnexion::Utilisateur, 0, true);
  S()->ModifierMotDePasseInternet(b, essai_professeur::MotDePasse(u"par-admin"), false);
  EXPECT_EQ(MotDePasse(b), u"par-admin");
}

}  // namespace essai_personnel
}  // namespace tessaron
