// The staff's rights profiles, functions, members and user copies in a
// school base: the predefined profile ensured and protected at every
// initial-rows step (made through its service), also after the table was
// emptied, and given to new
// members; the older layouts of the rights converted; a base holding them
// written to a file and read back with the same articles.
#include <gtest/gtest.h>

#include <boost/describe.hpp>
#include <boost/mp11/algorithm.hpp>
#include <string>
#include <type_traits>
#include <vector>

#include "essais/DossierEssai.h"
#include "school/base/BaseXiSco.h"
#include "school/forms/people/FormesScoAuthentifiantsAutorisations.h"
#include "school/forms/tests/FormesScoEssai.h"
#include "school/forms/tests/ProfilsPersonnelEssai.h"
#include "school/model/people/TablesScoAuthentifiants.h"
#include "school/model/people/TablesScoPersonnels.h"
#include "school/model/settings/TablesScoAdministration.h"

namespace tessaron {
namespace formes_personnels_profils_test {

using namespace essai;

TEST(FormesPersonnelsProfils, Profil1AssureEtProtegeAChaquePassage) {
  TBaseFormesScoEssai b;
  essai_formes::TProfilsPersonnelEssai LProfils(b.Xi());
  b.Nouvelle();
  TXiAutorisationPersonnel* t = b.Xi()->XiAutorisationPersonnel();
  for (int LPassage = 0; LPassage < 3; ++LPassage) {
    SCOPED_TRACE(LPassage);
    if (LPassage == 2) {
      t->Vider();
      EXPECT_EQ(t->NumeroProfilParDefaut(), 0u);
      TypePersonnel m;
      b.Xi()->XiPersonnel()->ValeursParDefaut(m);
      EXPECT_EQ(m.NumeroAutorisation, 0u);
    }
    if (LPassage > 0)
      b.Xi()->TraiterArticlesInitiaux(&TXiAutorisationPersonnel::ClasseStatique(), false);
    ASSERT_EQ(t->NbArticles(), 1);
    const uint32_t p = t->NumeroProfilParDefaut();
    ASSERT_NE(p, 0u);
    const TypeAutorisationPersonnel& a = t->Article(p);
    EXPECT_EQ(a.Libelle, u"Profil 1");
    EXPECT_EQ(a.OrigineCreation, OCAPe_Pre_Profil1);
    EXPECT_EQ(a.DelaiDeconnexion, 7200u);
    EXPECT_TRUE(a.Autorisations[MCP_Malvero].AutAbsence.AutoriserSaisie_AbsenceRepas);
    EXPECT_FALSE(a.Autorisations[MCP_Net].AutAbsence.AutoriserSaisie_AbsenceRepas);
    EXPECT_FALSE(t->PeutModifier(p));
    EXPECT_FALSE(t->PeutSupprimer(p));
    TypePersonnel m;
    b.Xi()->XiPersonnel()->ValeursParDefaut(m);
    EXPECT_EQ(m.NumeroAutorisation, p);
  }
  // Made through the profiles' service, at the first pass and once emptied.
  EXPECT_EQ(LProfils.Appels,
            (std::vector<std::string>{"CreerSurModele Profil 1", "CreerSurModele Profil 1"}));
}

// Every right of a rubric (nested records included) set to AValeur.
template <class T>
void ToutMettre(T& ARubrique, bool AValeur) {
  boost::mp11::mp_for_each<boost::describe::describe_members<T, boost::describe::mod_public>>(
      [&](auto D) {
        auto& c = ARubrique.*D.pointer;
        if constexpr (std::is_same_v<std::remove_cvref_t<decltype(c)>, bool>)
          c = AValeur;
        else
          ToutMettre(c, AValeur);
      });
}

// One table per older layout: every older right v (true, then false), and
// what the current rubric receives.
TEST(FormesPersonnelsProfils, AnciennesRubriquesConverties) {
  for (const bool v : {true, false}) {
    SCOPED_TRACE(v);
    // Same fields, same order; the slot search is new.
    {
      TypeRubriqueAutorisationAvant2405 a;
      ToutMettre(a, v);
      TypeRubriqueAutorisation e;
      ToutMettre(e, v);
      e.RechercherCreneau = false;
      EXPECT_EQ(ConvertirRubrique(a), e);
    }
    // The pupils' memos are granted; the last three rights are new.
    {
      TypeRubriqueAutorisationAvant24 a;
      ToutMettre(a, v);
      TypeRubriqueAutorisation e;
      ToutMettre(e, v);
      e.AutEleve.ConsulterMemosEleves = e.AutEleve.ModifierMemosEleves = true;
      e.AccesKIVSalles = e.AccesTravailAFaire = e.RechercherCreneau = false;
      EXPECT_EQ(ConvertirRubrique(a), e);
    }
    // Before 23 and before 22: the call sheet rights become the old-style
    // roll call's, the calls in the teacher's name, the punishment entries
    // are not granted, the home page is; before 22 every pupil right is.
    for (const bool LAvant22 : {false, true}) {
      SCOPED_TRACE(LAvant22 ? "avant 22" : "avant 23");
      TypeRubriqueAutorisation e;
      ToutMettre(e, v);
      auto& b = e.AutAbsence;
      b.AutoriserAppelAuNomDuProf_NouvelleFeuille = b.AutoriserAppelAuNomDuProf_DefautCarnet =
          false;
      b.AutoriserAppelAuNomDuProf_ObservationsParents =
          b.AutoriserAppelAuNomDuProf_AutresObservations = false;
      e.AutEleve.ConsulterMemosEleves = e.AutEleve.ModifierMemosEleves = true;
      if (LAvant22) e.AutEleve.ConsulterTrombinoscope = true;
      e.AutPunition.AutoriserSaisie_DefautCarnet =
          e.AutPunition.AutoriserSaisie_ObservationsParents = false;
      e.AutInfos.AccesPageAccueil = true;
      e.AccesKIVSalles = e.AccesTravailAFaire = e.RechercherCreneau = false;
      if (LAvant22) {
        TypeNetRubriqueAutorisationAvant22 a;
        ToutMettre(a, v);
        EXPECT_EQ(ConvertirRubrique(a), e);
      } else {
        TypeNetRubriqueAutorisationAvant23 a;
        ToutMettre(a, v);
        EXPECT_EQ(ConvertirRubrique(a), e);
      }
    }
    // Before 21: eight absence rights, three school-life ones; every pupil
    // right granted, no punishment or staff-information right.
    {
      TypeNETRubriqueAutorisationAvant21 a;
      ToutMettre(a, v);
      TypeRubriqueAutorisation e;
      e.SaisieAutorisee = v;
      ToutMettre(e.AutCompetence, v);
      auto& b = e.AutAbsence;
      b.AutoriserSaisie_Absence = b.ModifierMotifs_Absence = b.AutoriserSaisie_AbsenceRepas = v;
      b.AutoriserSaisie_AbsenceInternat = b.AutoriserEnvoi_Courrier = b.AutoriserEnvoi_SMS = v;
      b.AutoriserSaisie_AncienAppel = b.SaisieSimplifiee_AncienAppel = v;
      auto& w = e.AutVieEtablissement;
      w.ConsulterActualites = w.ConsulterAgenda = w.ConsulterMenus = v;
      ToutMettre(e.AutEleve, true);
      EXPECT_EQ(ConvertirRubrique(a), e);
    }
  }
}

class FormesPersonnelsFichier : public essai::DossierEssai {};

TEST_F(FormesPersonnelsFichier, EcritsEtRelusALIdentique) {
  const UString LFichier = CheminU("personnels.nbe");
  TFichiersScoEssai LFichiers(TNetBaseFormesSco::VersionProgrammeSco(), PCV_NEBRIX);
  TypeAutorisationPersonnel LProfil;
  TypeFonctionPersonnel LFonction;
  TypePersonnel LMembre;
  TypeCopieGroupeUtilisateur LGroupe;
  TypeCopieUtilisateur LCopie;
  {
    TBaseFormesScoEssai w;
    essai_formes::TProfilsPersonnelEssai LProfils(w.Xi());
    w.Nouvelle();
    TBaseXiSco* x = w.Xi();
    x->XiAutorisationPersonnel()->ValeursParDefaut(LProfil);
    LProfil.Libelle = u"Direction";
    LProfil.DeconnexionAuto = true;
    LProfil.DelaiDeconnexion = 900;
    LProfil.Autorisations[MCP_Net].AutInfos.EstAutoriseATelechargerClient = true;
    LProfil.Autorisations[MCP_Malvero].RechercherCreneau = true;
    const uint32_t p = x->XiAutorisationPersonnel()->CreerArticle(LProfil);
    x->XiFonctionPersonnel()->ValeursParDefaut(LFonction);
    LFonction.Nom = u"Intendant";
    LFonction.GenreFonction = FP_Administratif;
    const uint32_t f = x->XiFonctionPersonnel()->CreerArticle(LFonction);
    LGroupe.Nom = u"Administration";
    const uint32_t g = x->XiCopieGroupeUtilisateur()->CreerArticle(LGroupe);
    LCopie.Nom = u"Lambert";
    LCopie.Prenom = u"Éric";
    LCopie.NumeroCopieGroupe = g;
    const uint32_t c = x->XiCopieUtilisateur()->CreerArticle(LCopie);
    TypeAuthentifiant a;
    x->XiAuthentifiant()->ValeursParDefaut(a);
    a.Login.SetEnClair(u"e.lambert");
    x->XiPersonnel()->ValeursParDefaut(LMembre);
    LMembre.Nom = u"LAMBERT";
    LMembre.Prenom = u"Éric";
    LMembre.NumeroAuthentifiant = x->XiAuthentifiant()->CreerArticle(a);
    // One login of each kind: a kind and population hold a login once.
    a.GenreAuthentifiant = GAut_ENT;
    LMembre.NumeroAuthentifiantENT = x->XiAuthentifiant()->CreerArticle(a);
    LMembre.NumeroAutorisation = p;
    LMembre.NumeroFonction = f;
    LMembre.NumeroCopieUtilisateur = c;
    LMembre.EtatLienUtilisateur = ELU_Etabli;
    LMembre.AutoriseSanction = true;
    LMembre.PresidentConseil = true;
    x->XiPersonnel()->CreerArticle(LMembre);
    const IPtr<IErreur> e = w.Ecrire(LFichier);
    ASSERT_FALSE(e) << ArbreErreurs(e);
  }
  TBaseFormesScoEssai r;
  essai_formes::TProfilsPersonnelEssai LProfils(r.Xi());
  const IPtr<IErreur> e = r.Lire(LFichier);
  ASSERT_FALSE(e) << ArbreErreurs(e);
  TBaseXiSco* x = r.Xi();
  const uint32_t p = x->XiAutorisationPersonnel()->GetNumerosArticles().back();
  const TypeAutorisationPersonnel& LProfilLu = x->XiAutorisationPersonnel()->Article(p);
  EXPECT_EQ(LProfilLu.Libelle, LProfil.Libelle);
  EXPECT_EQ(LProfilLu.Autorisations, LProfil.Autorisations);
  EXPECT_EQ(LProfilLu.DeconnexionAuto, LProfil.DeconnexionAuto);
  EXPECT_EQ(LProfilLu.DelaiDeconnexion, LProfil.DelaiDeconnexion);
  EXPECT_NE(x->XiAutorisationPersonnel()->NumeroProfilParDefaut(),
            0u);  // "Profil 1", read and ensured
  const std::vector<uint32_t> LMembres =
      x->XiPersonnel()->ListerParNomEtPrenom(u"LAMBERT", u"Éric");
  ASSERT_EQ(LMembres.size(), 1u);
  const TypePersonnel& m = x->XiPersonnel()->Article(LMembres[0]);
  EXPECT_EQ(m.NumeroAutorisation, p);
  EXPECT_EQ(x->XiFonctionPersonnel()->Article(m.NumeroFonction).Nom, u"Intendant");
  EXPECT_EQ(x->XiFonctionPersonnel()->GetGenreFonction(m.NumeroFonction), FP_Administratif);
  EXPECT_EQ(m.EtatLienUtilisateur, ELU_Etabli);
  EXPECT_TRUE(m.AutoriseSanction);
  EXPECT_TRUE(m.PresidentConseil);
  EXPECT_TRUE(m.DestinataireInfosGenerales);
  EXPECT_EQ(x->XiPersonnel()->TrouverParLogin(u"E.LAMBERT"), LMembres[0]);
  const TypeCopieUtilisateur& LCopieLue =
      x->XiCopieUtilisateur()->Article(m.NumeroCopieUtilisateur);
  EXPECT_EQ(LCopieLue.Nom, LCopie.Nom);
  EXPECT_EQ(LCopieLue.Prenom, LCopie.Prenom);
  // Copies bound to nothing (no users base here): found by name.
  EXPECT_EQ(x->XiCopieUtilisateur()->TrouverParNomEtPrenom(u"Lambert", u"Éric"),
            m.NumeroCopieUtilisateur);
  EXPECT_EQ(x->XiCopieGroupeUtilisateur()->TrouverParNom(u"Administration"),
            LCopieLue.NumeroCopieGroupe);
  EXPECT_EQ(x->XiCopieGroupeUtilisateur()->Article(LCopieLue.NumeroCopieGroupe).Nom,
            u"Administration");
}

}  // namespace formes_personnels_profils_test
}  // namespace tessaron
