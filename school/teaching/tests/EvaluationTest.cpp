// The competence evaluations: fresh GUIDs for an author's evaluations, the
// two ways of setting the validation date, the group and language-service
// rules, the post-processing of an evaluation newly acquired by default,
// the array antedating under the policies and the deletion with its links.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/noyau/Exceptions.h"
#include "foundation/objets/DictionnaireExtensions.h"
#include "foundation/serialisation/Resultat.h"
#include "invocation/GestionUtilisateurConnecte.h"
#include "school/frame/tests/JournalExceptionsEssai.h"
#include "school/interfaces/grading/ServiceSco_Evaluation.h"
#include "school/interfaces/grading/ServiceSco_EvaluationHistorique.h"
#include "school/interfaces/timetable/DroitsArgumentsCours.h"
#include "school/model/grading/TablesScoHistoriques.h"
#include "school/model/people/TableSco_Personnel.h"
#include "school/model/people/TableSco_Professeur.h"
#include "school/model/structure/TableSco_Classe.h"
#include "school/model/structure/TableSco_Groupe.h"
#include "school/teaching/tests/CompetencesEssai.h"
#include "service/base/ResultatBaseSco.h"

namespace tessaron {
namespace essai_evaluation {

using namespace essai_competences;
using L = std::vector<std::string>;

class Evaluation : public ::testing::Test {
 protected:
  Evaluation() {
    Prof = C.Creer(E.Base->XiProfesseur(), [](TypeProfesseur& p) { p.Nom = u"PROF"; });
    Perso = C.Creer(E.Base->XiPersonnel(), [](TypePersonnel& p) { p.Nom = u"PERSO"; });
  }
  ~Evaluation() override { S = nullptr; }
  TXiEvaluation* T() const { return E.Base->XiEvaluation(); }
  uint32_t DeProfesseur(const char16_t* ALibelle = u"Éval") {
    uint32_t n = 0;
    S->CreerDeProfesseur(GIA_Professeur, Prof, 0, ALibelle, n);
    return n;
  }
  uint32_t Groupe(const char16_t* ANom) {
    return C.Creer(E.Base->XiGroupe(), [&](TypeGroupe& g) {
      g.NomKIV = ANom;
      g.NomMALVERO = ANom;
    });
  }

  TEcoleEssai E;
  TCadreEssai C{E};
  IPtr<IServiceEvaluation> S = E.Service<IServiceEvaluation>();
  uint32_t Prof = 0, Perso = 0;
};

TEST_F(Evaluation, DeuxEvaluationsNePartagentPasLeurGUID) {
  const uint32_t a = DeProfesseur(u"A"), b = DeProfesseur(u"B");
  EXPECT_NE(T()->Article(a).IdentifiantGUID, T()->Article(b).IdentifiantGUID);
  EXPECT_EQ(T()->Article(a).GenreIndividu, GIA_Professeur);
  EXPECT_EQ(T()->Article(a).NumeroIndividu, Prof);
  TypeEvaluation r = T()->Article(a);
  uint32_t n = 0;
  EXPECT_ANY_THROW(S->CreerSurModele(r, n));
  EXPECT_EQ(T()->NbArticles(), 2);
}

// A teacher's connection, no administrator.
class TConnexionProfesseurEssai : public TObjetInterfacable,
                                  public virtual IGestionUtilisateurConnecte,
                                  public virtual IDroitsRequeteCours {
 public:
  TS_CLASSE(TConnexionProfesseurEssai, TObjetInterfacable)
  TS_INTERFACES(IGestionUtilisateurConnecte, IDroitsRequeteCours)
  explicit TConnexionProfesseurEssai(uint32_t AIdent) : TObjetInterfacable(true), FIdent(AIdent) {}
  int32_t GetIdentConnexion() override { return 3; }
  uint8_t GetGenreUtilisateur() override { return 1; }
  uint32_t GetIdentEtendu() override { return FIdent; }
  bool RequeteAdministrateur() override { return false; }

 private:
  uint32_t FIdent;
};

// A teacher's connection that names another author writes itself as the
// author; the server's own work names whom it likes.
TEST_F(Evaluation, LAuteurDUneConnexionDeProfesseur) {
  const uint32_t LAutre =
      C.Creer(E.Base->XiProfesseur(), [](TypeProfesseur& p) { p.Nom = u"AUTRE"; });
  uint32_t n = 0;
  {
    auto c = Nouveau<TConnexionProfesseurEssai>(E.Base->XiProfesseur()->GetIdent(Prof));
    TInscriptionExtensions u(IGestionUtilisateurConnecte::IID, c);
    TInscriptionExtensions d(IDroitsRequeteCours::IID, c);
    S->CreerDeProfesseur(GIA_Professeur, LAutre, 0, u"Moi", n);
    EXPECT_EQ(T()->Article(n).NumeroIndividu, Prof);
    S->CreerDePersonnel(GIA_Personnel, Perso, TypeGenreRessource::Classe, 0, 0, u"Moi aussi", n);
    EXPECT_EQ(T()->Article(n).GenreIndividu, GIA_Professeur);
    EXPECT_EQ(T()->Article(n).NumeroIndividu, Prof);
  }
  S->CreerDeProfesseur(GIA_Professeur, LAutre, 0, u"Serveur", n);
  EXPECT_EQ(T()->Article(n).NumeroIndividu, LAutre);
}

// D0, antedated to D1 then D2: the origin stays D0; a plain change to D3
// forgets it, and the next antedating records D3.
TEST_F(Evaluation, AntidaterGardeLaPremiereOrigine) {
  const uint32_t e = DeProfesseur();
  S->ModifierDateValidation(e, 46000);
  S->Antidater(e, 45990);
  S->Antidater(e, 45980);
  EXPECT_EQ(T()->Article(e).DateValidation, 45980);
  EXPECT_EQ(T()->Article(e).DateOrigine, 46000);
  S->ModifierDateValidation(e, 46010);
  EXPECT_EQ(T()->Article(e).DateOrigine, 0);
  S->Antidater(e, 45970);
  EXPECT_EQ(T()->Article(e).DateOrigine, 46010);
  EXPECT_EQ(T()->Article(e).DateValidation, 45970);
}

// The second of three is no evaluation: cancelling, the first stays
// antedated, the third is not and the call fails; continuing, the others
// are antedated and nothing is reported.
TEST_F(Evaluation, AntidaterUnTableau) {
  const uint32_t a = DeProfesseur(u"A"), b = DeProfesseur(u"B");
  S->ModifierDateValidation(a, 46000);
  S->ModifierDateValidation(b, 46000);
  const uint32_t t[] = {a, 999, b};
  EXPECT_THROW(S->AntidaterTableau(t, 45900, OOT_AnnulerSiErreur), EResultat);
  EXPECT_EQ(T()->Article(a).DateValidation, 45900);
  EXPECT_EQ(T()->Article(b).DateValidation, 46000);
  TJournalExceptionsInscrit j;
  S->AntidaterTableau(t, 45900, OOT_ContinuerSiErreur);
  EXPECT_EQ(T()->Article(a).DateValidation, 45900);
  EXPECT_EQ(T()->Article(b).DateValidation, 45900);
  EXPECT_EQ(T()->Article(b).DateOrigine, 46000);
  // The caller hears nothing of the failure: the journal has it.
  ASSERT_EQ(j.Entrees().size(), 1u);
  EXPECT_EQ(j.Entrees()[0].Contexte, "IServiceEvaluation.AntidaterTableau");
  EXPECT_TRUE(j.Entrees()[0].Message.starts_with("élément d'Ident 0 : ")) << j.Entrees()[0].Message;
}

// The array change of group has no result slot: under a continuing policy
// a failed element is undone alone and written to the exception journal;
// under the cancelling one the call fails and nothing changes.
TEST_F(Evaluation, ModifierGroupeTableauJournaliseSesEchecs) {
  TJournalExceptionsInscrit j;
  const uint32_t g1 = Groupe(u"G1"), g2 = Groupe(u"G2");
  uint32_t a = 0, b = 0;
  S->CreerDePersonnel(GIA_Personnel, Perso, TypeGenreRessource::Groupe, g1, 0, u"A", a);
  S->CreerDePersonnel(GIA_Personnel, Perso, TypeGenreRessource::Classe, 0, 0, u"B", b);
  const uint32_t t[] = {a, b};
  EXPECT_ANY_THROW(S->ModifierGroupeTableau(t, g2, OOT_AnnulerSiErreur));
  EXPECT_EQ(T()->Article(a).NumeroRessource, g1);
  EXPECT_TRUE(j.Entrees().empty());
  S->ModifierGroupeTableau(t, g2, OOT_ContinuerSiErreur);
  EXPECT_EQ(T()->Article(a).NumeroRessource, g2);
  ASSERT_EQ(j.Entrees().size(), 1u);
  EXPECT_EQ(j.Entrees()[0].Contexte, "IServiceEvaluation.ModifierGroupeTableau");
  EXPECT_TRUE(j.Entrees()[0].Message.starts_with("élément d'Ident " +
                                                 std::to_string(T()->GetIdent(b)) + " : "))
      << j.Entrees()[0].Message;
  // A group that is not one fails every element, each checked in turn.
  j.Entrees().clear();
  S->ModifierGroupeTableau(t, g2 + 100, OOT_ContinuerSiErreur);
  EXPECT_EQ(T()->Article(a).NumeroRessource, g2);
  EXPECT_EQ(j.Entrees().size(), 2u);
}

// Only a group's evaluation changes group; a class's raises the message.
TEST_F(Evaluation, ModifierGroupe) {
  const uint32_t g1 = Groupe(u"G1"), g2 = Groupe(u"G2");
  const uint32_t k = C.Creer(E.Base->XiClasse(), [](TypeClasse& c) { c.Nom = u"3A"; });
  uint32_t LDuGroupe = 0, LDeClasse = 0;
  S->CreerDePersonnel(GIA_Personnel, Perso, TypeGenreRessource::Groupe, g1, 0, u"G", LDuGroupe);
  S->CreerDePersonnel(GIA_Personnel, Perso, TypeGenreRessource::Classe, k, 0, u"K", LDeClasse);
  S->ModifierGroupe(LDuGroupe, g2);
  EXPECT_EQ(T()->Article(LDuGroupe).NumeroRessource, g2);
  try {
    S->ModifierGroupe(LDeClasse, g2);
    ADD_FAILURE() << "accepté";
  } catch (const TExceptionMauvaisGenreDeRessource& e) {
    EXPECT_EQ(e.Message(), u"Le genre de la ressource est incompatible avec la modification");
  }
  EXPECT_EQ(T()->Article(LDeClasse).NumeroRessource, k);
}

// A language service only on a staff member's evaluation; a teacher's is
// left alone without error.
TEST_F(Evaluation, LeServiceLVEDUnePersonneSeulement) {
  const uint32_t s = C.Creer(E.Base->XiService(), [](TypeService&) {});
  const uint32_t LProf = DeProfesseur();
  uint32_t LPerso = 0;
  S->CreerDePersonnel(GIA_Personnel, Perso, TypeGenreRessource::Classe, 0, 0, u"P", LPerso);
  S->ModifierServiceLVE(LProf, s);
  S->ModifierServiceLVE(LPerso, s);
  EXPECT_EQ(T()->Article(LProf).NumeroService, 0u);
  EXPECT_EQ(T()->Article(LPerso).NumeroService, s);
}

// The post-processing runs on the change from not acquired to acquired
// only; the deletion hands the evaluation's links to their service.
TEST_F(Evaluation, AcquiseParDefautEtSuppression) {
  InscrireDoublesCompetences(E);
  const uint32_t e = DeProfesseur();
  S->ModifierAcquiseParDefaut(e, true);
  S->ModifierAcquiseParDefaut(e, true);
  S->ModifierAcquiseParDefaut(e, false);
  EXPECT_EQ(E.Journal.Appels,
            (L{"Entree.PostTraitementSurAcquisParDefaut " + std::to_string(e) + " 0"}));
  const uint32_t i = C.Item(C.Element(C.Pilier(1), C.Palier(1), 1), 1);
  C.Creer(E.Base->XiRelationEvaluationSousItem(), [&](TypeRelationEvaluationSousItem& r) {
    r.NumeroEvaluation = e;
    r.NumeroCompetence = i;
  });
  E.Journal.Appels.clear();
  S->Supprimer(e);
  EXPECT_FALSE(T()->ArticleExiste(e));
  EXPECT_EQ(E.Journal.Appels, (L{"Entree.SupprimerTableau 1"}));
}

// A historical evaluation's author changes both fields together; its
// deletion hands its links (of the historical kind only) to their service.
TEST_F(Evaluation, EvaluationHistorique) {
  InscrireDoublesCompetences(E);
  IPtr<IServiceEvaluationHistorique> h = E.Service<IServiceEvaluationHistorique>();
  TypeEvaluationHistorique r;
  E.Base->XiEvaluationHistorique()->InitialiserArticle(&r);
  r.IdentifiantGUID = NouveauGUID();
  r.GenreIndividu = GIA_Professeur;
  r.NumeroIndividu = Prof;
  E.Refs.Completer(E.Base->XiEvaluationHistorique(), &r);  // its subject and level
  uint32_t n = 0;
  h->CreerSurModele(r, n);
  h->ModifierNumeroIndividu(n, Perso, GIA_Personnel);
  EXPECT_EQ(E.Base->XiEvaluationHistorique()->Article(n).GenreIndividu, GIA_Personnel);
  EXPECT_EQ(E.Base->XiEvaluationHistorique()->Article(n).NumeroIndividu, Perso);
  const uint32_t i = C.Item(C.Element(C.Pilier(1), C.Palier(1), 1), 1);
  const uint32_t LCourante = DeProfesseur();
  auto Lien = [&](TypeGenreEvaluation g, uint32_t e) {
    C.Creer(E.Base->XiRelationEvaluationSousItem(), [&](TypeRelationEvaluationSousItem& x) {
      x.GenreEvaluation = g;
      x.NumeroEvaluation = e;
      x.NumeroCompetence = i;
    });
  };
  Lien(tGE_EvaluationHistorique, n);
  Lien(tGE_Evaluation, LCourante);
  h->Supprimer(n);
  EXPECT_FALSE(E.Base->XiEvaluationHistorique()->ArticleExiste(n));
  EXPECT_EQ(E.Journal.Appels, (L{"Entree.SupprimerTableau 1"}));
  EXPECT_EQ(E.Base->XiRelationEvaluationSousItem()->NbArticles(), 1);
}

}  // namespace essai_evaluation
}  // namespace tessaron
