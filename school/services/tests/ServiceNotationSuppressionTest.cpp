// The deletion of grading services over the test school: the co-teaching
// that follows a sub-service's deletion and the heir of its tests, a group
// service deleted with every table that names it filled, a step that fails
// late leaving the base as it was, the distributed group's name, and the
// deletions of sub-subjects and super-subjects through the grading services.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "school/interfaces/grading/ServiceSco_Devoir.h"
#include "school/interfaces/grading/ServiceSco_RelationProfMetaMatiere.h"
#include "school/interfaces/grading/ServiceSco_Service.h"
#include "school/interfaces/structure/ServiceSco_Groupe.h"
#include "school/interfaces/structure/ServiceSco_SousMatiere.h"
#include "school/interfaces/structure/ServiceSco_SurMatiere.h"
#include "school/model/grading/TablesScoBulletins.h"
#include "school/model/grading/TablesScoCompetences.h"
#include "school/model/grading/TablesScoDevoirsNotes.h"
#include "school/model/grading/TablesScoLivretScolaire.h"
#include "school/services/tests/ServiceNotationEssai.h"

namespace tessaron {
namespace essai_service_notation {
namespace {

// Every record of the tables that name a grading service, by table, of the
// services given.
std::vector<std::string> References(TBaseXiSco* B, const std::vector<uint32_t>& AServices) {
  std::vector<std::string> r;
  const auto Compter = [&](const char* ANom, TXiClientServeur_* ATable) {
    size_t n = 0;
    for (uint32_t s : AServices) n += ArticlesDontChampVaut(ATable, u"NumeroService", s).size();
    if (n != 0) r.push_back(std::string(ANom) + " " + std::to_string(n));
  };
  Compter("Devoir", B->XiDevoir());
  Compter("RelationDevoirService", B->XiRelationDevoirService());
  Compter("Appreciation", B->XiAppreciation());
  Compter("AppreciationAnnuelle", B->XiAppreciationAnnuelle());
  Compter("CorrespondanceLivretScolaire", B->XiCorrespondanceLivretScolaire());
  Compter("Evaluation", B->XiEvaluation());
  Compter("RelationElevePilierDeCompetence", B->XiRelationElevePilierDeCompetence());
  Compter("RelationMetaMatiereEleve", B->XiRelationMetaMatiereEleve());
  Compter("RelationPeriodeNotationService", B->XiRelationPeriodeNotationService());
  return r;
}

// A co-teaching sub-service deleted: the father keeps co-teaching while two
// teachers remain, the lowest-numbered taking the service when its own
// teacher left; the deleted one's test and appraisal go to the first other
// sub-service of the group.
TEST_F(Notation, SousServiceDeCoEnseignementSupprime) {
  const uint32_t k = Classe(u"5A", E.Niveau(OCN_Pre_5EME));
  const uint32_t p1 = Professeur(u"Ader"), p2 = Professeur(u"Blériot"), p3 = Professeur(u"Curie");
  const uint32_t e = Eleve(u"Zoé", k);
  struct Cas {
    const char16_t* Matiere;
    std::vector<uint32_t> CoEnseignants;
    uint32_t Supprime;
    bool CoEnseignement;
    uint32_t Responsable;
  };
  const Cas LCas[] = {
      {u"Physique", {p2, p3}, p1, true, p2},
      {u"Chimie", {p2, p3}, p3, true, p1},
      {u"Biologie", {p2}, p2, false, p1},
  };
  for (const Cas& c : LCas) {
    SCOPED_TRACE(VersUtf8(c.Matiere));
    const uint32_t n = CreerEnCoEnseignement(Modele(Matiere(c.Matiere), k, 0, p1), c.CoEnseignants);
    ASSERT_TRUE(T()->Article(n).EstEnCoEnseignement);
    uint32_t LSupprime = 0, LHeritier = 0;
    for (uint32_t s : Fils(n)) {
      if (T()->GetNumeroProfesseur(s) == c.Supprime)
        LSupprime = s;
      else if (LHeritier == 0)
        LHeritier = s;
    }
    ASSERT_NE(LSupprime, 0u);
    const uint32_t d = Devoir(LSupprime, {LSupprime});
    Appreciation(e, k, LSupprime, u"Soigneux");

    S->Supprimer(LSupprime, false);
    EXPECT_FALSE(T()->ArticleExiste(LSupprime));
    EXPECT_EQ(T()->Article(n).EstEnCoEnseignement, c.CoEnseignement);
    EXPECT_EQ(T()->GetNumeroProfesseur(n), c.Responsable);
    EXPECT_EQ(B()->XiDevoir()->Article(d).NumeroService, LHeritier);
    EXPECT_EQ(B()->XiRelationDevoirService()->RelationsDuDevoir(d).size(), 1u);
    EXPECT_NE(B()->XiAppreciation()->ChercherAppreciation(e, k, LHeritier, Periode(), 1), 0u);
  }
}

// A group service of two classes in co-teaching, with tests, appraisals,
// report-book rows, evaluations, pillar and meta-subject rows on it, its
// class parts and sub-services: its deletion takes every one of them, and
// the meta-subject relations nothing teaches any more, without a table's
// reference refusing.
TEST_F(Notation, ServiceDeGroupeSupprimeAvecToutCeQuiLeDesigne) {
  const uint32_t n1 = E.Niveau(OCN_Pre_4EME);
  const uint32_t k1 = Classe(u"4A", n1), k2 = Classe(u"4B", n1);
  const uint32_t g = Groupe(u"Latinistes", {k1, k2});
  const uint32_t p1 = Professeur(u"Cicéron"), p2 = Professeur(u"Sénèque");
  const uint32_t m = Matiere(u"Latin");
  const uint32_t e1 = Eleve(u"Auguste", k1, {g}), e2 = Eleve(u"Livie", k2, {g});
  const std::vector<uint32_t> LCo = {p2};
  const uint32_t n = CreerEnCoEnseignement(Modele(m, 0, g, p1), LCo);
  ASSERT_NE(n, 0u);
  std::vector<uint32_t> LArbre = {n};
  for (uint32_t f : Fils(n)) {
    LArbre.push_back(f);
    for (uint32_t x : Fils(f)) LArbre.push_back(x);
  }
  ASSERT_GE(LArbre.size(), 5u);
  const uint32_t LPartie1 = T()->ChercherService(GS_Matiere, m, k1, g, p1);
  ASSERT_NE(LPartie1, 0u);

  Devoir(n, {LPartie1});
  Appreciation(e1, k1, LPartie1, u"Assidu");
  Evaluation(n);
  TypeAppreciationAnnuelle aa;
  B()->XiAppreciationAnnuelle()->ValeursParDefaut(aa);
  aa.NumeroEleve = e2;
  aa.NumeroNiveau = n1;
  aa.NumeroMetaMatiere = Meta;
  aa.NumeroService = n;
  E.Refs.Creer(B()->XiAppreciationAnnuelle(), aa);
  TypeCorrespondanceLivretScolaire cl;
  B()->XiCorrespondanceLivretScolaire()->ValeursParDefaut(cl);
  cl.NumeroMetaMatiere = Meta;
  cl.NumeroService = n;
  cl.NumeroEleve = e1;
  E.Refs.Creer(B()->XiCorrespondanceLivretScolaire(), cl);
  TypePilierDeCompetence pi;
  B()->XiPilierDeCompetence()->ValeursParDefaut(pi);
  pi.Code = u"P1";
  TypePalier pa;
  B()->XiPalier()->ValeursParDefaut(pa);
  TypeRelationElevePilierDeCompetence ep;
  B()->XiRelationElevePilierDeCompetence()->ValeursParDefaut(ep);
  ep.NumeroEleve = e1;
  ep.NumeroPilierDeCompetence = E.Refs.Creer(B()->XiPilierDeCompetence(), pi);
  ep.NumeroPalier = E.Refs.Creer(B()->XiPalier(), pa);
  ep.NumeroService = LPartie1;
  E.Refs.Creer(B()->XiRelationElevePilierDeCompetence(), ep);
  TypeRelationMetaMatiereEleve me;
  B()->XiRelationMetaMatiereEleve()->ValeursParDefaut(me);
  me.NumeroMetaMatiere = Meta;
  me.NumeroEleve = e2;
  me.NumeroMatiere = m;
  me.NumeroService = n;
  const uint32_t LMe = E.Refs.Creer(B()->XiRelationMetaMatiereEleve(), me);
  ASSERT_FALSE(References(B(), LArbre).empty());
  ASSERT_NE(B()->XiRelationProfMetaMatiere()->ChercherRelation(Meta, n1, p1), 0u);

  const std::vector<uint32_t> LTableau = {n};
  EXPECT_EQ(Refus([&] { S->SupprimerTableau(LTableau, false, OOT_AnnulerSiErreur); }), "(rien)");
  for (uint32_t s : LArbre) EXPECT_FALSE(T()->ArticleExiste(s)) << s;
  EXPECT_EQ(References(B(), LArbre), std::vector<std::string>{});
  EXPECT_EQ(B()->XiRelationMetaMatiereEleve()->Article(LMe).NumeroService, 0u);
  EXPECT_EQ(B()->XiRelationProfMetaMatiere()->ChercherRelation(Meta, n1, p1), 0u);
  EXPECT_EQ(B()->XiRelationProfMetaMatiere()->ChercherRelation(Meta, n1, p2), 0u);
  EXPECT_TRUE(B()->XiGroupe()->ArticleExiste(g));
}

// The teachers' meta-subject relations refuse their deletion.
class TProfsMetaRefusEssai : public essai_structure::TDouble,
                             public TNonApplicable_IServiceRelationProfMetaMatiere {
 public:
  TS_CLASSE(TProfsMetaRefusEssai, TDouble)
  TS_INTERFACES(IServiceRelationProfMetaMatiere)
  using TDouble::TDouble;
  void Supprimer(uint32_t) override {
    throw EResultat(Nouveau<TResultatBaseModificationImpossible>());
  }
};

// A step after the record's own deletion fails: the service, its sons and
// everything that names them are as before.
TEST_F(Notation, UneEtapeTardiveEnEchecLaisseToutEnPlace) {
  const uint32_t k = Classe(u"3C", E.Niveau(OCN_Pre_3EME)), p = Professeur(u"Euler");
  const uint32_t e = Eleve(u"Ada", k);
  const uint32_t n = Creer(Modele(Matiere(u"Algèbre"), k, 0, p));
  uint32_t sm = 0, LSous = 0;
  E.Service<IServiceSousMatiere>()->Creer(T()->GetNumeroMatiere(n), u"Calcul", sm);
  S->CreerSousService(n, sm, 256, false, false, p, LSous);
  ASSERT_NE(LSous, 0u);
  Devoir(n, {n});
  Appreciation(e, k, n, u"Rigoureuse");
  const std::vector<uint32_t> LArbre = {n, LSous};
  const std::vector<std::string> LAvant = References(B(), LArbre);
  const size_t LServices = NombreServices();
  essai_structure::SubstituerDouble<IServiceRelationProfMetaMatiere, TProfsMetaRefusEssai>(
      &E.Proxies, B(), &E.Journal);

  EXPECT_EQ(Refus([&] { S->Supprimer(n, false); }), "Modification impossible");
  EXPECT_EQ(NombreServices(), LServices);
  EXPECT_TRUE(T()->ArticleExiste(LSous));
  EXPECT_EQ(References(B(), LArbre), LAvant);
}

// The group service records the deletion of a group's name.
class TGroupesEssai : public essai_structure::TDouble, public TNonApplicable_IServiceGroupe {
 public:
  TS_CLASSE(TGroupesEssai, TDouble)
  TS_INTERFACES(IServiceGroupe)
  using TDouble::TDouble;
  void SupprimerLeNomDuGroupe(uint32_t g, const TypesForcageDonneesBloquantesSR&) override {
    J->Noter("Groupe.SupprimerLeNomDuGroupe " + N(g));
  }
};

// A group made by distribution loses its name with its last service when
// asked; not otherwise.
TEST_F(Notation, NomDuGroupeRepartiSupprimeAvecSonService) {
  const uint32_t k1 = Classe(u"2A"), k2 = Classe(u"2B"), p = Professeur(u"Pascal");
  const uint32_t m = Matiere(u"Oral");
  for (const bool LAutoriser : {false, true}) {
    SCOPED_TRACE(LAutoriser);
    const uint32_t g = Groupe(LAutoriser ? u"GA" : u"GB", {k1, k2});
    TypeGroupe r = B()->XiGroupe()->Article(g);
    r.CreeParRepartition = true;
    B()->XiGroupe()->Modifier(g, r);
    const uint32_t n = Creer(Modele(m, 0, g, p));
    essai_structure::SubstituerDouble<IServiceGroupe, TGroupesEssai>(&E.Proxies, B(), &E.Journal);
    S->Supprimer(n, LAutoriser);
    EXPECT_FALSE(T()->ArticleExiste(n));
    const std::vector<std::string> LAttendus =
        LAutoriser ? std::vector<std::string>{"Groupe.SupprimerLeNomDuGroupe " + std::to_string(g)}
                   : std::vector<std::string>{};
    EXPECT_EQ(E.Journal.De("Groupe"), LAttendus);
  }
}

// The tests service refuses every deletion.
class TDevoirsRefusEssai : public essai_structure::TDouble, public TNonApplicable_IServiceDevoir {
 public:
  TS_CLASSE(TDevoirsRefusEssai, TDouble)
  TS_INTERFACES(IServiceDevoir)
  using TDouble::TDouble;
  IPtr<IResultat> SupprimerTableau(std::span<const uint32_t>,
                                   const TypeOptionOperationTableau&) override {
    throw EResultat(Nouveau<TResultatBaseModificationImpossible>());
  }
};

// A sub-subject goes with the services built on it, all or nothing; a
// super-subject leaves its services, which lose it.
TEST_F(Notation, SousMatiereEtSurMatiereSupprimees) {
  const uint32_t k = Classe(u"6D", E.Niveau(OCN_Pre_6EME)), p = Professeur(u"Hugo");
  const uint32_t a = Creer(Modele(Matiere(u"Poésie"), k, 0, p)),
                 b = Creer(Modele(Matiere(u"Théâtre"), k, 0, p));
  IPtr<IServiceSousMatiere> LSous = E.Service<IServiceSousMatiere>();
  uint32_t sm = 0;
  LSous->Creer(T()->GetNumeroMatiere(a), u"Sonnets", sm);
  uint32_t sa = 0, sb = 0;
  S->CreerSousService(a, sm, 256, false, false, p, sa);
  ASSERT_NE(sa, 0u);
  Devoir(sa, {sa});

  essai_structure::SubstituerDouble<IServiceDevoir, TDevoirsRefusEssai>(&E.Proxies, B(),
                                                                        &E.Journal);
  EXPECT_NE(Refus([&] { LSous->Supprimer(sm); }), "(rien)");
  EXPECT_TRUE(B()->XiSousMatiere()->ArticleExiste(sm));
  EXPECT_TRUE(T()->ArticleExiste(sa));

  for (uint32_t r : B()->XiRelationDevoirService()->RelationsDuService(sa))
    B()->XiRelationDevoirService()->Supprimer(r);
  B()->XiDevoir()->Supprimer(B()->XiDevoir()->DevoirsDuService(sa).front());
  S->CreerSousService(b, sm, 256, false, false, p, sb);
  LSous->Supprimer(sm);
  EXPECT_FALSE(B()->XiSousMatiere()->ArticleExiste(sm));
  EXPECT_FALSE(T()->ArticleExiste(sa));
  EXPECT_TRUE(T()->ArticleExiste(a));
  EXPECT_EQ(Refus([&] { LSous->Supprimer(999999); }), "Article inexistant");

  IPtr<IServiceSurMatiere> LSur = E.Service<IServiceSurMatiere>();
  uint32_t su = 0;
  LSur->Creer(u"Lettres", su);
  S->ModifierSurMatiere(a, su);
  S->ModifierSurMatiere(b, su);
  LSur->Supprimer(su);
  EXPECT_FALSE(B()->XiSurMatiere()->ArticleExiste(su));
  for (uint32_t s : {a, b}) {
    EXPECT_TRUE(T()->ArticleExiste(s));
    EXPECT_EQ(T()->Article(s).NumeroSurMatiere, 0u);
  }
}

}  // namespace
}  // namespace essai_service_notation
}  // namespace tessaron
