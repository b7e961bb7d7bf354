// The teacher's creation (the three forms, the initial logins, the
// constraints record, the default levels, the availabilities), the array
// policy, the identity and contact operations, and what a client may not
// change through a whole record.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "school/frame/tests/ConnexionEssai.h"
#include "school/interfaces/timetable/ServiceSco_Disponibilite.h"
#include "school/model/people/TableSco_AutorisationProfesseur.h"
#include "school/model/people/TableSco_Civilite.h"
#include "school/model/people/TableSco_RelationProfNiveau.h"
#include "school/model/settings/HorlogeModele.h"
#include "school/model/timetable/TableSco_Disponibilite.h"
#include "school/people/tests/ProfesseurEssai.h"
#include "service/base/ResultatOperationTableau.h"

namespace tessaron {
namespace test_professeur {

using V = std::vector<uint32_t>;

using essai_professeur::AuthentifiantLibre;
using essai_professeur::Login;
using essai_professeur::Refus;
using essai_professeur::TProfesseursEssai;

constexpr const char* KParDefaut = "Le traitement n'est pas autorisé sur un article par défaut";

class Professeur : public ::testing::Test {
 protected:
  TProfesseursEssai E;
  IPtr<IServiceProfesseur> S() { return E.Profs(); }
  std::vector<uint32_t> Niveaux(uint32_t p) {
    return E.Base->XiRelationProfNiveau()->ListerParProf(p);
  }
  uint32_t Disponibilite(uint32_t AProfesseur) {
    TypeDisponibilite d;
    E.Base->XiDisponibilite()->ValeursParDefaut(d);
    d.NumeroArticle = AProfesseur;
    d.PlaceFin = 1;
    return E.Base->XiDisponibilite()->CreerArticle(d);
  }
  int Articles() {
    return E.Base->XiProfesseur()->NbArticles() + E.Base->XiAuthentifiant()->NbArticles() +
           E.Base->XiContraintesProfesseur()->NbArticles() +
           E.Base->XiRelationProfNiveau()->NbArticles();
  }
};

// --- Creation.

TEST_F(Professeur, CreerDonneSesContraintesSesTroisLoginsEtSesNiveaux) {
  const uint32_t n = E.Creer(u"Durand", u"Paul");
  const TypeProfesseur& p = E.Prof(n);
  EXPECT_EQ(p.Nom, u"Durand");
  TypeContraintesProfesseur d;
  E.Base->XiContraintesProfesseur()->ValeursParDefaut(d);
  d.Ident = E.Contraintes(n).Ident;
  EXPECT_TRUE(TInfosChamps::De(InfoType<TypeContraintesProfesseur>())
                  .CompareContenus(&d, &E.Contraintes(n))
                  .empty());
  const struct {
    uint32_t TypeProfesseur::*Champ;
    TypeGenreAuthentifiant Genre;
  } KLogins[] = {{&TypeProfesseur::NumeroAuthentifiant, GAut_Nebrix},
                 {&TypeProfesseur::NumeroAuthentifiantENT, GAut_ENT},
                 {&TypeProfesseur::NumeroAuthentifiantTulvanex, GAut_Tulvanex}};
  for (const auto& l : KLogins) {
    ASSERT_NE(p.*l.Champ, 0u);
    EXPECT_EQ(E.Authentifiant(p.*l.Champ).GenreAuthentifiant, l.Genre);
    EXPECT_EQ(E.Authentifiant(p.*l.Champ).GenreConnexion, GConnex_PersonnelProfs);
  }
  // A random web password; none for the workspace and the grading client.
  EXPECT_FALSE(E.Authentifiant(p.NumeroAuthentifiant).MotDePasse.GetEnClair().empty());
  EXPECT_TRUE(E.Authentifiant(p.NumeroAuthentifiantTulvanex).MotDePasse.GetEnClair().empty());
  EXPECT_EQ(p.NumeroAuthentifiantCAS, 0u);
  // One link per predefined level, order 2.
  const std::vector<uint32_t> LNiveaux = Niveaux(n);
  EXPECT_EQ(LNiveaux.size(), 8u);
  for (uint32_t r : LNiveaux) EXPECT_EQ(E.Base->XiRelationProfNiveau()->Article(r).Ordre, 2);
}

// The empty teacher's availabilities go to the new one, copied by their
// service.
TEST_F(Professeur, CreerEtLesDisponibilitesDuProfesseurVide) {
  const uint32_t LSans = E.Creer(u"Sans");
  TXiDisponibilite* t = E.Base->XiDisponibilite();
  EXPECT_TRUE(t->ListerDisponibilitesDArticle(LSans, TypeGenreArticleDispo::GA_Professeur).empty());
  Disponibilite(E.Vide());
  const uint32_t n = E.Creer(u"Avec");
  const std::vector<uint32_t> LCopies =
      t->ListerDisponibilitesDArticle(n, TypeGenreArticleDispo::GA_Professeur);
  ASSERT_EQ(LCopies.size(), 1u);
  EXPECT_EQ(t->Article(LCopies[0]).PlaceFin, 1u);
}

TEST_F(Professeur, CreerSurModeleGardeUnLoginLibreEtRefuseCeuxDAutrui) {
  const uint32_t LAutre = E.Creer(u"Autre");
  const uint32_t LLibre = AuthentifiantLibre(&*E.Base, GAut_Nebrix);
  TypeProfesseur r;
  E.Base->XiProfesseur()->ValeursParDefaut(r);
  r.Nom = u"Modele";
  r.NumeroAuthentifiant = LLibre;
  r.NumeroFichierExternePhoto = 77;
  r.NumeroVoviVev = 78;
  uint32_t n = 0;
  S()->CreerSurModele(r, n);
  EXPECT_EQ(E.Prof(n).NumeroAuthentifiant, LLibre);
  EXPECT_NE(E.Prof(n).NumeroAuthentifiantENT, 0u);
  EXPECT_NE(E.Prof(n).NumeroAuthentifiantTulvanex, 0u);
  EXPECT_EQ(E.Prof(n).NumeroFichierExternePhoto, 0u);
  EXPECT_EQ(E.Prof(n).NumeroVoviVev, 0u);
  // The caller's model is the record made.
  EXPECT_EQ(r.NumeroContraintes, E.Prof(n).NumeroContraintes);

  const uint32_t LLibre2 = AuthentifiantLibre(&*E.Base, GAut_Nebrix);
  const struct {
    const char* Cas;
    void (*Poser)(TypeProfesseur&, const TypeProfesseur& AAutre, uint32_t ALibre);
  } KRefus[] = {
      {"login web d'un autre", [](TypeProfesseur& m, const TypeProfesseur& o,
                                  uint32_t) { m.NumeroAuthentifiant = o.NumeroAuthentifiant; }},
      {"login du client de notation d'un autre",
       [](TypeProfesseur& m, const TypeProfesseur& o, uint32_t) {
         m.NumeroAuthentifiantCAS = o.NumeroAuthentifiantTulvanex;
       }},
      {"un login dans deux champs",
       [](TypeProfesseur& m, const TypeProfesseur&, uint32_t l) {
         m.NumeroAuthentifiant = m.NumeroAuthentifiantENT = l;
       }},
  };
  for (const auto& c : KRefus) {
    SCOPED_TRACE(c.Cas);
    TypeProfesseur m;
    E.Base->XiProfesseur()->ValeursParDefaut(m);
    m.Nom = u"Refuse";
    c.Poser(m, E.Prof(LAutre), LLibre2);
    const int LAvant = Articles();
    EXPECT_EQ(Refus([&] { S()->CreerSurModele(m, n); }), "Modification impossible");
    EXPECT_EQ(Articles(), LAvant);
  }
}

TEST_F(Professeur, CreerAvecInfosCompletCreeSesLogins) {
  TypeTableauTentativeConnexionCompte t{};
  t[10] = 4;
  uint32_t n = 0;
  S()->CreerAvecInfosCompletAvecAuthEtContraintesDef(
      u"Complet", u"Jean", u"CJ", u"", 2, 0, u"", E.Prof(E.Vide()).NumeroStatut, TypeDuree(),
      TypeDuree(), TypeDuree(), TypeDuree(), false, 0, 0, 0, u"", u"", u"", 0, 0, 0,
      E.Prof(E.Vide()).NumeroMatierePref, E.Prof(E.Vide()).NumeroAutorisation, 0, u"", 0, 0, 0, 0,
      0, 0, 0, TypeSupport::Principal, 0, 0, 0, 0, u"", u"", false, u"", 0, t, false, false, n);
  EXPECT_EQ(E.Prof(n).NombreDOccurences, 2);
  EXPECT_EQ(E.Prof(n).TentativeConnexionCompteAvecEchec[10], 4);
  EXPECT_NE(E.Prof(n).NumeroAuthentifiant, 0u);
  EXPECT_NE(E.Prof(n).NumeroContraintes, 0u);
  // No default levels but through Creer.
  EXPECT_TRUE(Niveaux(n).empty());
}

// --- The array policy, on a plain setter: the reserved teacher fails.

TEST_F(Professeur, TableauxSelonLOption) {
  const uint32_t a = E.Creer(u"A"), b = E.Creer(u"B");
  const std::vector<uint32_t> LTableau = {a, b, E.Vide()};
  const struct {
    TypeOptionOperationTableau Option;
    bool Leve;
  } KCas[] = {{OOT_AnnulerSiErreur, true},
              {OOT_ContinuerSiErreur, false},
              {OOT_ContinuerSiErreurRetourSucces, false}};
  for (const auto& c : KCas) {
    SCOPED_TRACE(int(c.Option));
    const UString v = u"x" + U(std::to_string(int(c.Option)));
    std::vector<uint32_t> LEchecs;
    if (c.Leve) {
      try {
        S()->ModifierAbreviationNomTableau(LTableau, v, c.Option);
        ADD_FAILURE() << "no raise";
      } catch (const EResultat& x) {
        NumerosEnErreurDeResultat(x.GetResultat(), LEchecs);
      }
      // The whole array runs in one level: the first failure undoes it.
      EXPECT_NE(E.Prof(a).AbreviationNom, v);
    } else {
      IPtr<IResultat> r = S()->ModifierAbreviationNomTableau(LTableau, v, c.Option);
      NumerosEnErreurDeResultat(r, LEchecs);
      EXPECT_EQ(E.Prof(a).AbreviationNom, v);
      EXPECT_EQ(E.Prof(b).AbreviationNom, v);
    }
    EXPECT_EQ(LEchecs, std::vector<uint32_t>{E.Vide()});
  }
  // Nothing failed: a result only when asked for.
  EXPECT_FALSE(S()->ModifierInfosTableau(V{a}, u"i", OOT_ContinuerSiErreur));
  EXPECT_TRUE(S()->ModifierInfosTableau(V{a}, u"i", OOT_ContinuerSiErreurRetourSucces));
  EXPECT_FALSE(S()->ModifierInfosTableau(V{}, u"i", OOT_AnnulerSiErreur));
  EXPECT_TRUE(S()->ModifierInfosTableau(V{}, u"i", OOT_ContinuerSiErreurRetourSucces));
}

// --- Identity.

TEST_F(Professeur, RefusDesNumerosInconnusEtDesProfesseursReserves) {
  const uint32_t LAbsent = E.Base->XiProfesseur()->DernierIdent() + 100;
  for (uint32_t r : {E.Vide(), E.NonDesigne()}) {
    EXPECT_EQ(Refus([&] { S()->ModifierNom(r, u"X"); }), KParDefaut);
    EXPECT_EQ(Refus([&] { S()->ModifierAdresse1(r, u"X"); }), KParDefaut);
    EXPECT_EQ(Refus([&] { S()->ModifierMaxHeuresParJour(r, 3); }), KParDefaut);
  }
  EXPECT_EQ(Refus([&] { S()->ModifierNom(LAbsent, u"X"); }), "Article inexistant");
  EXPECT_EQ(Refus([&] { S()->ModifierCivilite(E.Creer(u"C"), 999); }), "Article inexistant");
}

TEST_F(Professeur, ModifierCivilite) {
  TypeCivilite c;
  E.Base->XiCivilite()->ValeursParDefaut(c);
  c.Nom = u"M.";
  const uint32_t LCivilite = E.Base->XiCivilite()->CreerArticle(c);
  const uint32_t n = E.Creer(u"Civil");
  S()->ModifierCivilite(n, LCivilite);
  EXPECT_EQ(E.Prof(n).NumeroCivilite, LCivilite);
  S()->ModifierCivilite(n, 0);
  EXPECT_EQ(E.Prof(n).NumeroCivilite, 0u);
}

// In process: the Ident and what hangs on the teacher stay the stored ones.
TEST_F(Professeur, ModifierSurModeleGardeCeQuiPendAuProfesseur) {
  const uint32_t n = E.Creer(u"Garde"), LAutre = E.Creer(u"Autre");
  S()->ModifierAdresse1(n, u"1 rue");
  const TypeProfesseur LAvant = E.Prof(n);
  TypeProfesseur m = E.Prof(LAutre);
  m.Nom = u"Garde2";
  m.NumeroFichierExternePhoto = 55;
  m.TentativeConnexionCompteAvecEchec[0] = 9;
  m.ParametresInternet = u"vole";
  S()->ModifierSurModele(n, m, false);
  const TypeProfesseur& p = E.Prof(n);
  EXPECT_EQ(p.Nom, u"Garde2");
  EXPECT_EQ(p.Ident, LAvant.Ident);
  EXPECT_EQ(p.NumeroAuthentifiant, LAvant.NumeroAuthentifiant);
  EXPECT_EQ(p.NumeroAuthentifiantENT, LAvant.NumeroAuthentifiantENT);
  EXPECT_EQ(p.NumeroAuthentifiantTulvanex, LAvant.NumeroAuthentifiantTulvanex);
  EXPECT_EQ(p.NumeroCoordonnees, LAvant.NumeroCoordonnees);
  EXPECT_EQ(p.NumeroContraintes, LAvant.NumeroContraintes);
  EXPECT_EQ(p.NumeroFichierExternePhoto, 0u);
  EXPECT_EQ(p.TentativeConnexionCompteAvecEchec, LAvant.TentativeConnexionCompteAvecEchec);
  EXPECT_EQ(p.ParametresInternet, LAvant.ParametresInternet);
  // The caller's model is the record written.
  EXPECT_EQ(m.Ident, LAvant.Ident);
}

// --- Contact details.

TEST_F(Professeur, LesCoordonneesCreeesAuPremierChampPuisModifiees) {
  const uint32_t n = E.Creer(u"Adresse");
  ASSERT_EQ(E.Prof(n).NumeroCoordonnees, 0u);
  const int LAvant = E.Base->XiCoordonnees()->NbArticles();
  S()->ModifierAdresse1(n, u"1 rue des Lilas");
  const uint32_t c = E.Prof(n).NumeroCoordonnees;
  ASSERT_NE(c, 0u);
  EXPECT_EQ(E.Base->XiCoordonnees()->NbArticles(), LAvant + 1);
  TypeCoordonnees d;
  E.Base->XiCoordonnees()->ValeursParDefaut(d);
  d.Adresse1 = u"1 rue des Lilas";
  d.Ident = E.Base->XiCoordonnees()->Article(c).Ident;
  EXPECT_TRUE(TInfosChamps::De(InfoType<TypeCoordonnees>())
                  .CompareContenus(&d, &E.Base->XiCoordonnees()->Article(c))
                  .empty());
  S()->ModifierTelephonePortable(n, u"0601020304");
  S()->ModifierIndicatif(n, u"+33");
  EXPECT_EQ(E.Prof(n).NumeroCoordonnees, c);
  EXPECT_EQ(E.Base->XiCoordonnees()->NbArticles(), LAvant + 1);
  EXPECT_EQ(E.Base->XiCoordonnees()->Article(c).TelephonePortable.Numero, u"0601020304");
  EXPECT_EQ(E.Base->XiCoordonnees()->Article(c).TelephonePortable.Indicatif, u"+33");
}

// The address goes through the contact details' rule even on a new record.
TEST_F(Professeur, ModifierEmailSansCoordonnees) {
  const uint32_t n = E.Creer(u"Courriel");
  S()->ModifierEmail(n, u"paul@ecole.fr", true);
  const TypeCoordonnees& c = E.Base->XiCoordonnees()->Article(E.Prof(n).NumeroCoordonnees);
  EXPECT_EQ(c.Email, u"paul@ecole.fr");
  EXPECT_TRUE(c.EmailAutorise);
}

TEST_F(Professeur, ModifierNumeroCoordonneesRefuseCellesDAutrui) {
  const uint32_t a = E.Creer(u"Un"), b = E.Creer(u"Deux");
  S()->ModifierAdresse1(a, u"A");
  S()->ModifierAdresse1(b, u"B");
  const TypeProfesseur LAvant = E.Prof(b);
  EXPECT_EQ(Refus([&] { S()->ModifierNumeroCoordonnees(b, E.Prof(a).NumeroCoordonnees, true); }),
            "Modification impossible");
  EXPECT_EQ(E.Prof(b).NumeroCoordonnees, LAvant.NumeroCoordonnees);
}

// --- As a client's connection.

// A modifying connection's whole record changes the teacher's fields, never
// his logins, contact details, photo, counters or (not administering)
// profile; an administrator's changes the profile.
TEST_F(Professeur, ModifierSurModeleDUneConnexionNeTouchePasAuxEnregistrementsProteges) {
  const uint32_t n = E.Creer(u"Client"), LAutre = E.Creer(u"Victime");
  S()->ModifierAdresse1(LAutre, u"chez la victime");
  S()->ModifierDateDerniereTentativeConnexionCompteAvecEchec(n, HeureCouranteModele());
  TypeAutorisationProfesseur a;
  E.Base->XiAutorisationProfesseur()->ValeursParDefaut(a);
  a.Libelle = u"Profil admin";
  const uint32_t LProfil = E.Base->XiAutorisationProfesseur()->CreerArticle(a);
  const TypeProfesseur LAvant = E.Prof(n);
  const TypeProfesseur o = E.Prof(LAutre);
  auto Modele = [&] {
    TypeProfesseur m = E.Prof(n);
    m.Commentaire = u"changé";
    m.NumeroAuthentifiant = o.NumeroAuthentifiant;
    m.NumeroAuthentifiantENT = o.NumeroAuthentifiantENT;
    m.NumeroAuthentifiantTulvanex = o.NumeroAuthentifiantTulvanex;
    m.NumeroCoordonnees = o.NumeroCoordonnees;
    m.NumeroAutorisation = LProfil;
    m.TentativeConnexionCompteAvecEchec = {};
    return m;
  };
  {
    essai_connexion::TSousConnexion c(essai_connexion::TGenreConnexion::Utilisateur, 0);
    TypeProfesseur m = Modele();
    S()->ModifierSurModele(n, m, false);
  }
  const TypeProfesseur& p = E.Prof(n);
  EXPECT_EQ(p.Commentaire, u"changé");
  EXPECT_EQ(p.NumeroAuthentifiant, LAvant.NumeroAuthentifiant);
  EXPECT_EQ(p.NumeroAuthentifiantENT, LAvant.NumeroAuthentifiantENT);
  EXPECT_EQ(p.NumeroAuthentifiantTulvanex, LAvant.NumeroAuthentifiantTulvanex);
  EXPECT_EQ(p.NumeroCoordonnees, LAvant.NumeroCoordonnees);
  EXPECT_EQ(p.NumeroAutorisation, LAvant.NumeroAutorisation);
  EXPECT_EQ(p.TentativeConnexionCompteAvecEchec[0], 1);
  {
    essai_connexion::TSousConnexion c(essai_connexion::TGenreConnexion::Utilisateur, 0, true);
    TypeProfesseur m = Modele();
    S()->ModifierSurModele(n, m, false);
  }
  EXPECT_EQ(E.Prof(n).NumeroAutorisation, LProfil);
  EXPECT_EQ(E.Prof(n).NumeroAuthentifiant, LAvant.NumeroAuthentifiant);
}

}  // namespace test_professeur
}  // namespace tessaron
