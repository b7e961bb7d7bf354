// The staff service on the small school: the logins a creation gives or
// takes (kind and population forced, another's refused), the function's
// rule on the sanction right and the parents' information, the users-base
// link, the whole-record change that keeps what the server owns, and who
// may change a member's web password.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "school/frame/tests/ConnexionEssai.h"
#include "school/interfaces/people/ServiceSco_Authentifiant.h"
#include "school/interfaces/people/ServiceSco_Personnel.h"
#include "school/interfaces/settings/ServiceSco_FichierExterne.h"
#include "school/model/grading/TablesScoConseils.h"
#include "school/model/people/TableSco_Coordonnees.h"
#include "school/model/people/TableSco_FonctionPersonnel.h"
#include "school/model/people/TableSco_Personnel.h"
#include "school/model/people/TablesScoPersonnels.h"
#include "school/model/settings/TableCP_FichierExterne.h"
#include "school/model/settings/TableSco_CopieUtilisateur.h"
#include "school/model/structure/TableSco_Pays.h"
#include "school/people/tests/ProfesseurEssai.h"
#include "school/queries/grading/RequetesConseils.h"
#include "school/structure/tests/EcoleEssai.h"
#include "service/base/ResultatOperationTableau.h"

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

// --- Logins after creation.

// A new workspace login drops the single-sign-on one; the member ends with
// none.
TEST_F(Personnels, LeLoginENTSupprimeLeLoginCAS) {
  const uint32_t n = Creer(u"Sso");
  S()->ModifierLoginCAS(n, essai_professeur::Login(u"cas-sso"));
  const uint32_t LCAS = P(n).NumeroAuthentifiantCAS;
  ASSERT_NE(LCAS, 0u);
  EXPECT_EQ(Login(LCAS).GenreAuthentifiant, GAut_CAS);
  S()->ModifierLoginENT(n, essai_professeur::Login(u"ent-sso"));
  EXPECT_FALSE(E.Base->XiAuthentifiant()->ArticleExiste(LCAS));
  EXPECT_EQ(P(n).NumeroAuthentifiantCAS, 0u);
  EXPECT_EQ(Login(P(n).NumeroAuthentifiantENT).Login.GetEnClair(), u"ent-sso");
}

// An unknown member's workspace login cannot be changed; his other logins
// are missing articles. No login is made.
TEST_F(Personnels, UnMembreInconnu) {
  const int32_t LLogins = E.Base->XiAuthentifiant()->NbArticles();
  EXPECT_EQ(Refus([&] { S()->ModifierLoginENT(9999, essai_professeur::Login(u"ent-x")); }),
            "Modification impossible");
  EXPECT_EQ(Refus([&] { S()->ModifierLoginCAS(9999, essai_professeur::Login(u"cas-x")); }),
            "Article inexistant");
  EXPECT_EQ(E.Base->XiAuthentifiant()->NbArticles(), LLogins);
}

// Whatever kind and population the caller sends, a login keeps its
// field's: the web one, and a new imported one (whose password change is
// an initialisation, the caller's record forced too).
TEST_F(Personnels, UnLoginGardeLeGenreEtLaPopulationDeSonChamp) {
  const uint32_t n = Creer(u"Genres");
  TypeAuthentifiant a = Login(P(n).NumeroAuthentifiant);
  a.GenreAuthentifiant = GAut_CAS;
  a.GenreConnexion = GConnex_Eleves;
  a.Login.SetEnClair(u"web-genres");
  S()->ModifierAuthentifiant(n, a, false);
  EXPECT_EQ(Login(P(n).NumeroAuthentifiant).GenreAuthentifiant, GAut_Nebrix);
  EXPECT_EQ(Login(P(n).NumeroAuthentifiant).GenreConnexion, GConnex_PersonnelProfs);
  EXPECT_EQ(Login(P(n).NumeroAuthentifiant).Login.GetEnClair(), u"web-genres");

  TypeAuthentifiant i;
  E.Base->XiAuthentifiant()->InitialiserArticle(&i);
  i.GenreAuthentifiant = GAut_Nebrix;
  i.GenreConnexion = GConnex_Eleves;
  i.GenreModifMDP = TMMDP_Utilisateur;
  S()->ModifierAuthentifiantImportENT(n, i, false);
  const uint32_t LImport = P(n).NumeroAuthentifiantImportENT;
  ASSERT_NE(LImport, 0u);
  for (const TypeAuthentifiant& r : {Login(LImport), i}) {
    EXPECT_EQ(r.GenreAuthentifiant, GAut_ImportENT);
    EXPECT_EQ(r.GenreConnexion, GConnex_PersonnelProfs);
    EXPECT_EQ(r.GenreModifMDP, TMMDP_Initialisation);
  }
  // A second call rewrites the same record.
  S()->ModifierAuthentifiantImportENT(n, i, false);
  EXPECT_EQ(P(n).NumeroAuthentifiantImportENT, LImport);
}

// A new initial web login replaces the number; the old record stays until
// the logins' service deletes it. Single sign-on becomes none.
TEST_F(Personnels, UnLoginInitialRemplaceLeNumero) {
  const uint32_t n = Creer(u"Initial");
  const uint32_t LAncien = P(n).NumeroAuthentifiant;
  S()->AffecterAuthentifiantInitialDeGenre(n, GAut_Nebrix);
  EXPECT_NE(P(n).NumeroAuthentifiant, LAncien);
  EXPECT_TRUE(E.Base->XiAuthentifiant()->ArticleExiste(LAncien));
  EXPECT_EQ(Login(P(n).NumeroAuthentifiant).GenreAuthentifiant, GAut_Nebrix);
  S()->ModifierLoginCAS(n, essai_professeur::Login(u"cas-initial"));
  S()->AffecterAuthentifiantInitialDeGenre(n, GAut_CAS);
  EXPECT_EQ(P(n).NumeroAuthentifiantCAS, 0u);
}

// The logins' service deleting a member's login gives him a new one of
// its kind first, so the deletion is not refused.
TEST_F(Personnels, LeServiceDesLoginsDonneUnNouveauLogin) {
  const uint32_t n = Creer(u"Relogin");
  const uint32_t LAncien = P(n).NumeroAuthentifiantENT;
  E.Service<IServiceAuthentifiant>()->SupprimerTableau(std::vector<uint32_t>{LAncien},
                                                       OOT_AnnulerSiErreur);
  EXPECT_FALSE(E.Base->XiAuthentifiant()->ArticleExiste(LAncien));
  ASSERT_TRUE(E.Base->XiAuthentifiant()->ArticleExiste(P(n).NumeroAuthentifiantENT));
  EXPECT_EQ(Login(P(n).NumeroAuthentifiantENT).GenreAuthentifiant, GAut_ENT);
}

// The batches: a random workspace login and a random web password each.
TEST_F(Personnels, LesLotsDeLoginsEtDeMotsDePasse) {
  const uint32_t a = Creer(u"LotA"), b = Creer(u"LotB");
  const std::vector<uint32_t> v = {a, b};
  const auto Texte = [&](uint32_t n, uint32_t TypePersonnel::*c) {
    return Login(P(n).*c).Login.GetEnClair();
  };
  const UString LEntA = Texte(a, &TypePersonnel::NumeroAuthentifiantENT);
  S()->ModifierLoginENTTableau(v, OOT_AnnulerSiErreur);
  EXPECT_NE(Texte(a, &TypePersonnel::NumeroAuthentifiantENT), LEntA);
  EXPECT_NE(Texte(a, &TypePersonnel::NumeroAuthentifiantENT),
            Texte(b, &TypePersonnel::NumeroAuthentifiantENT));
  const UString LMotB = Login(P(b).NumeroAuthentifiant).MotDePasse.GetEnClair();
  IPtr<IResultat> r = S()->AffecterMotDePasseAleatoireTableau(v, OOT_ContinuerSiErreurRetourSucces);
  ASSERT_TRUE(r);
  EXPECT_EQ(As<IResultatOperationTableau>(r)->GetNbSucces(), 2);
  EXPECT_NE(Login(P(b).NumeroAuthentifiant).MotDePasse.GetEnClair(), LMotB);
}

// --- Contact details.

// Made on first need with only the value given; the next setter writes in
// them and makes none.
TEST_F(Personnels, LesCoordonneesSontCreeesAuPremierBesoin) {
  const uint32_t n = Creer(u"Contact");
  ASSERT_EQ(P(n).NumeroCoordonnees, 0u);
  TypeCoordonnees d;
  E.Base->XiCoordonnees()->ValeursParDefaut(d);
  S()->ModifierAvecSMS(n, !d.SMSAutorise);
  const uint32_t c = P(n).NumeroCoordonnees;
  ASSERT_NE(c, 0u);
  TypeCoordonnees r = E.Base->XiCoordonnees()->Article(c);
  EXPECT_EQ(r.SMSAutorise, !d.SMSAutorise);
  EXPECT_EQ(r.EmailAutorise, d.EmailAutorise);
  EXPECT_EQ(r.CourrierPapierAutorise, d.CourrierPapierAutorise);
  EXPECT_EQ(r.NumeroPays, d.NumeroPays);
  EXPECT_EQ(r.Email, d.Email);
  const size_t LAvant = E.Base->XiCoordonnees()->GetNumerosArticles().size();
  S()->ModifierTelephonePortable(n, u"0601020304");
  S()->ModifierIndicatif(n, u"+33");
  EXPECT_EQ(E.Base->XiCoordonnees()->GetNumerosArticles().size(), LAvant);
  EXPECT_EQ(P(n).NumeroCoordonnees, c);
  EXPECT_EQ(E.Base->XiCoordonnees()->Article(c).TelephonePortable.Numero, u"0601020304");
  EXPECT_EQ(E.Base->XiCoordonnees()->Article(c).TelephonePortable.Indicatif, u"+33");
}

// The country's batch counts no successes: one failure under the going-on
// policy gives a result with it and a count of 0, the others written.
TEST_F(Personnels, LeLotDePaysNeCompteAucunSucces) {
  const uint32_t a = Creer(u"PaysA"), b = Creer(u"PaysB");
  S()->ModifierAvecSMS(b, true);
  TypePays LNouveau;
  E.Base->XiPays()->ValeursParDefaut(LNouveau);
  LNouveau.Nom = u"Pays du lot";
  LNouveau.Nationalite = u"du lot";
  const uint32_t LPays = E.Refs.Creer(E.Base->XiPays(), LNouveau);
  IPtr<IResultat> r = S()->ModifierPaysTableau(std::vector<uint32_t>{a, 99999, b}, LPays,
                                               OOT_ContinuerSiErreurRetourSucces);
  ASSERT_TRUE(r);
  EXPECT_TRUE(r->EstErreur());
  EXPECT_EQ(As<IResultatOperationTableau>(r)->GetNbSucces(), 0);
  EXPECT_EQ(E.Base->XiCoordonnees()->Article(P(a).NumeroCoordonnees).NumeroPays, LPays);
  EXPECT_EQ(E.Base->XiCoordonnees()->Article(P(b).NumeroCoordonnees).NumeroPays, LPays);
}

// Another member's contact details are not taken: two holders would lose
// them together.
TEST_F(Personnels, LesCoordonneesDUnAutreNeSontPasPrises) {
  const uint32_t a = Creer(u"RefA"), b = Creer(u"RefB");
  S()->ModifierAvecSMS(a, true);
  const uint32_t c = P(a).NumeroCoordonnees;
  EXPECT_EQ(Refus([&] { S()->ModifierReferenceCoordonnees(b, c, true); }),
            "Modification impossible");
  EXPECT_EQ(P(b).NumeroCoordonnees, 0u);
  EXPECT_TRUE(E.Base->XiCoordonnees()->ArticleExiste(c));
}

// --- Photos.

// The external files' service of the tests: each file noted by its name
// and kind, its row made.
class TFichiersEssai : public essai_structure::TDouble,
                       public TNonApplicable_IServiceFichierExterne {
 public:
  TS_CLASSE(TFichiersEssai, essai_structure::TDouble)
  TS_INTERFACES(IServiceFichierExterne)
  using TDouble::TDouble;
  void CreerFichier(const UString& ANom, uint32_t AGenre, const TFluxSerialisable*&,
                    uint32_t& ANumeroCree) override {
    J->Noter("CreerFichier " + VersUtf8(ANom) + " " + N(AGenre));
    TypeFichierExterne f;
    B->XiFichierExterne()->InitialiserArticle(&f);
    f.CheminRelatif = ANom;
    f.Genre = AGenre;
    ANumeroCree = B->XiFichierExterne()->CreerArticle(f);
  }
  void SupprimerFichier(uint32_t n, bool AAccepteAbsent) override {
    J->Noter("SupprimerFichier " + std::string(AAccepteAbsent ? "absent accepté" : "exigé"));
    B->XiFichierExterne()->Supprimer(n);
  }
};

// Stored under PERSONNELS\<Ident>.jpg as a photo; a new one replaces the
// former file; without the files' service the member is left without
// photo; an unknown member or one without photo changes nothing.
TEST_F(Personnels, LesPhotosEtLeServiceDesFichiers) {
  const uint32_t n = Creer(u"Photo");
  TFluxSerialisable LFlux;
  const TFluxSerialisable* LPhoto = &LFlux;
  S()->SupprimerPhoto(n);
  S()->SupprimerPhoto(99999);
  S()->AffecterPhoto(99999, LPhoto);
  S()->AffecterPhoto(n, LPhoto);
  EXPECT_EQ(P(n).NumeroFichierExternePhoto, 0u);

  essai_structure::SubstituerDouble<IServiceFichierExterne, TFichiersEssai>(&E.Proxies, &*E.Base,
                                                                            &E.Journal);
  S()->AffecterPhoto(n, LPhoto);
  const uint32_t f = P(n).NumeroFichierExternePhoto;
  ASSERT_NE(f, 0u);
  const std::string LNom =
      "CreerFichier PERSONNELS\\" + std::to_string(E.Base->XiPersonnel()->GetIdent(n)) + ".jpg 10";
  EXPECT_EQ(E.Journal.Appels, (std::vector<std::string>{LNom}));
  S()->AffecterPhoto(n, LPhoto);
  EXPECT_EQ(E.Journal.Appels,
            (std::vector<std::string>{LNom, "SupprimerFichier absent accepté", LNom}));
  S()->SupprimerPhotoPourTableau(std::vector<uint32_t>{n}, OOT_AnnulerSiErreur);
  EXPECT_EQ(P(n).NumeroFichierExternePhoto, 0u);
  EXPECT_EQ(E.Journal.Appels.size(), 4u);
  TFluxSerialisable* LLue = nullptr;
  E.Service<IServicePhotoPersonnel>()->LirePhoto(n, LLue);
  EXPECT_EQ(LLue, nullptr);
}

// --- Class councils.

TEST_F(Personnels, LePresidentDUnConseilEstRemplace) {
  const uint32_t a = Creer(u"PresA"), b = Creer(u"PresB");
  S()->ModifierPresidentConseil(a, true);
  S()->ModifierPresidentConseil(b, true);
  TypeConseilDeClasse c;
  E.Base->XiConseilDeClasse()->ValeursParDefaut(c);
  const uint32_t k = E.Refs.Creer(E.Base->XiConseilDeClasse(), c);
  const auto President = [&] {
    uint32_t LConvocation = 0;
    return E.Base->RequetesConseils()->PresidentDuConseil(k, LConvocation);
  };
  S()->RemplacerPresidentDuConseilDeClassePar(k, a);
  EXPECT_EQ(President(), a);
  // Another council's president, or a member not presiding: nothing.
  S()->EnleverPresidentDuConseilDeClasse(k, b);
  EXPECT_EQ(President(), a);
  S()->RemplacerPresidentDuConseilDeClassePar(k, b);
  EXPECT_EQ(President(), b);
  EXPECT_EQ(E.Base->XiConvocationConseil()->GetNumerosArticles().size(), 1u);
  S()->RemplacerPresidentDuConseilDeClassePar(k, b);
  EXPECT_EQ(President(), b);
  EXPECT_EQ(Refus([&] { S()->RemplacerPresidentDuConseilDeClassePar(k, 0); }),
            "Article inexistant");
  EXPECT_EQ(President(), b);
  S()->EnleverPresidentDuConseilDeClasse(k, b);
  EXPECT_EQ(President(), 0u);
}

}  // namespace essai_personnel
}  // namespace tessaron
