// The deletions of classes and groups that hold grading services, every
// service the real one: a class's services go with their sub-services and
// tests, a group's service keeps its parts in the other classes, a group's
// services go with it, an old group's pass to the current group of its
// name, and a history duplicate takes the group's grading data.
#include <gtest/gtest.h>

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "essais/RefusEssai.h"
#include "school/interfaces/grading/ServiceSco_Service.h"
#include "school/interfaces/structure/ServiceSco_Classe.h"
#include "school/interfaces/structure/ServiceSco_Groupe.h"
#include "school/interfaces/timetable/ServiceSco_Cours.h"
#include "school/model/grading/TableSco_Service.h"
#include "school/model/grading/TablesScoDevoirsNotes.h"
#include "school/model/life/TableSco_Eleve.h"
#include "school/model/people/TableSco_Professeur.h"
#include "school/model/structure/TableSco_Classe.h"
#include "school/model/structure/TableSco_Correspondance.h"
#include "school/model/structure/TableSco_Groupe.h"
#include "school/model/structure/TableSco_Matiere.h"
#include "school/model/structure/TableSco_PartieDeClasse.h"
#include "school/model/structure/TableSco_Partition.h"
#include "school/model/structure/TableSco_RelationGroupeComposante.h"
#include "school/model/structure/TableSco_SousMatiere.h"
#include "school/model/timetable/TableSco_Cours.h"
#include "school/model/timetable/TableSco_RelationCoursRessource.h"
#include "school/people/tests/CoursRetraitEssai.h"
#include "school/structure/CompositionGroupe.h"
#include "school/structure/tests/EcoleEssai.h"

namespace tessaron {
namespace essai_suppression_services {

using essai::Refus;

// Two classes of two halves each; the group Latin takes a half of each.
class SuppressionAvecServices : public ::testing::Test {
 protected:
  SuppressionAvecServices()
      : Classes(E.Service<IServiceClasse>()),
        Groupes(E.Service<IServiceGroupe>()),
        S(E.Service<IServiceService>()),
        ModeleCours(E.Base.CoursValide()) {
    E.Refs.Utiliser(B()->XiAlternance(), ModeleCours.NumeroAlternance);
    E.Refs.Utiliser(B()->XiMatiere(), ModeleCours.NumeroMatiere);
    E.Refs.Utiliser(B()->XiModalite(), ModeleCours.NumeroModalite);
    E.Refs.Utiliser(B()->XiPonderation(), ModeleCours.NumeroPonderation);
    essai_structure::SubstituerDouble<IServiceCours, essai_people::TCoursRetraitEssai>(
        &E.Proxies, B(), &E.Journal);
    uint32_t LVide = 0;
    Classes->Creer(u"", true, LVide);
    B()->XiClasse()->SetNumeroClasseVide(LVide);
    K1 = Classe(u"4A", P1);
    K2 = Classe(u"4B", P2);
    Latin = Groupe(u"Latin", {P1, P2});
    TypeMatiere m;
    B()->XiMatiere()->ValeursParDefaut(m);
    m.Libelle = m.Code = u"Lettres";
    Matiere = E.Refs.Creer(B()->XiMatiere(), m);
    TypeSousMatiere sm;
    B()->XiSousMatiere()->ValeursParDefaut(sm);
    sm.NumeroMatiereMere = Matiere;
    sm.Libelle = u"Oral";
    SousMatiere = E.Refs.Creer(B()->XiSousMatiere(), sm);
    TypeProfesseur p;
    B()->XiProfesseur()->ValeursParDefaut(p);
    p.Nom = u"Cicéron";
    Prof = E.Refs.Creer(B()->XiProfesseur(), p);
  }
  ~SuppressionAvecServices() override {
    Classes = nullptr;
    Groupes = nullptr;
    S = nullptr;
  }

  TBaseXiSco* B() { return &*E.Base; }
  TXiService* T() { return B()->XiService(); }

  // A class of two halves, the first answered in APartie.
  uint32_t Classe(const char16_t* ANom, uint32_t& APartie) {
    uint32_t k = 0;
    Classes->Creer(ANom, false, k);
    TypePartition p;
    B()->XiPartition()->ValeursParDefaut(p);
    p.Nom = u"Demi";
    p.NumeroClasse = k;
    const uint32_t LPartition = E.Refs.Creer(B()->XiPartition(), p);
    for (const char16_t* LNom : {u"G1", u"G2"}) {
      TypePartieDeClasse x;
      B()->XiPartieDeClasse()->ValeursParDefaut(x);
      x.Nom = LNom;
      x.NumeroClasse = k;
      x.NumeroPartition = LPartition;
      const uint32_t n = E.Refs.Creer(B()->XiPartieDeClasse(), x);
      if (LNom[1] == u'1') APartie = n;
    }
    return k;
  }
  uint32_t Groupe(const char16_t* ANom, std::initializer_list<uint32_t> AParties) {
    TypeGroupe g;
    B()->XiGroupe()->ValeursParDefaut(g);
    g.NomKIV = g.NomMALVERO = ANom;
    const uint32_t n = E.Refs.Creer(B()->XiGroupe(), g);
    for (uint32_t c : AParties) {
      TypeRelationGroupeComposante r;
      B()->XiRelationGroupeComposante()->ValeursParDefaut(r);
      r.NumeroGroupe = n;
      r.NumeroComposante = c;
      r.GenreComposante = TypeGenreRessource::PartieDivision;
      E.Refs.Creer(B()->XiRelationGroupeComposante(), r);
    }
    return n;
  }
  // A subject service of the class or group, with a sub-service.
  uint32_t Service(uint32_t AClasse, uint32_t AGroupe) {
    TypeService r;
    T()->ValeursParDefaut(r);
    r.GenreService = GS_Matiere;
    r.NumeroMatiere = Matiere;
    r.NumeroClasse = AClasse;
    r.NumeroGroupe = AGroupe;
    r.NumeroProfesseur = Prof;
    uint32_t n = 0, LSous = 0;
    S->Creer(r, {}, n);
    S->CreerSousService(n, SousMatiere, 1, false, false, Prof, LSous);
    return n;
  }
  // A test of AService with a pupil's mark.
  uint32_t Note(uint32_t AService) {
    TypeDevoir d;
    B()->XiDevoir()->ValeursParDefaut(d);
    d.NumeroService = AService;
    d.DateDevoir = B()->ParametresAnnee()->GetPremiereDate() + 3;
    const uint32_t LDevoir = E.Refs.Creer(B()->XiDevoir(), d);
    TypeEleve e;
    B()->XiEleve()->ValeursParDefaut(e);
    e.Nom = u"Martin";
    TypeNoteDEleve x;
    x.NumeroDevoir = LDevoir;
    x.NumeroEleve = E.Refs.Creer(B()->XiEleve(), e);
    E.Refs.Creer(B()->XiNoteDEleve(), x);
    return LDevoir;
  }
  // The services that name AClasse or AGroupe.
  std::vector<uint32_t> DeClasse(uint32_t AClasse) {
    return ArticlesDontChampVaut(T(), u"NumeroClasse", AClasse);
  }
  std::vector<uint32_t> DeGroupe(uint32_t AGroupe) {
    return ArticlesDontChampVaut(T(), u"NumeroGroupe", AGroupe);
  }

  const TypesForcageDonneesBloquantesSR Notes{FDBSR_Notes};
  essai_structure::TEcoleEssai E;
  IPtr<IServiceClasse> Classes;
  IPtr<IServiceGroupe> Groupes;
  IPtr<IServiceService> S;
  const TypeCours ModeleCours;
  uint32_t P1 = 0, P2 = 0, K1 = 0, K2 = 0, Latin = 0, Matiere = 0, SousMatiere = 0, Prof = 0;
};

// The class's own service goes with its sub-service and its marked test,
// and a part service a group kept in it after the class left the group;
// the group's service keeps its part in the other class.
TEST_F(SuppressionAvecServices, LaClasseEmporteSesServices) {
  const uint32_t LDeK1 = Service(K1, 0), LDeK2 = Service(K2, 0);
  const uint32_t LDuGroupe = Service(0, Latin);
  const uint32_t LDevoir = Note(LDeK1);
  ASSERT_NE(T()->ChercherServicePartiePourClasse(LDuGroupe, K1), 0u);
  const uint32_t LPartieK2 = T()->ChercherServicePartiePourClasse(LDuGroupe, K2);
  ASSERT_NE(LPartieK2, 0u);
  // The group no longer draws on the class; its services there stay.
  TXiRelationGroupeComposante* tc = B()->XiRelationGroupeComposante();
  tc->Supprimer(tc->ChercherComposante(Latin, TypeGenreRessource::PartieDivision, P1));
  const std::vector<uint32_t> LAvant = DeClasse(K1);
  ASSERT_GE(LAvant.size(), 4u);

  EXPECT_EQ(Refus([&] { Classes->Supprimer(K1, {}, {}); }),
            "Suppression d'une classe avec des notes, appréciations ou évaluations");
  EXPECT_EQ(DeClasse(K1), LAvant);
  EXPECT_EQ(Refus([&] { Classes->Supprimer(K1, Notes, {}); }), "(rien)");
  EXPECT_FALSE(B()->XiClasse()->ArticleExiste(K1));
  EXPECT_EQ(DeClasse(K1), std::vector<uint32_t>{});
  EXPECT_FALSE(B()->XiDevoir()->ArticleExiste(LDevoir));
  EXPECT_EQ(B()->XiNoteDEleve()->NbArticles(), 0);
  for (uint32_t n : {LDeK2, LDuGroupe, LPartieK2}) EXPECT_TRUE(T()->ArticleExiste(n)) << n;
  EXPECT_TRUE(B()->XiGroupe()->ArticleExiste(Latin));
}

// The group's services go with it, sub-services, parts in its classes and
// a marked test included; another group's and the classes' stay.
TEST_F(SuppressionAvecServices, LeGroupeEmporteSesServices) {
  const uint32_t Grec = Groupe(u"Grec", {P1, P2});
  const uint32_t LDuLatin = Service(0, Latin), LDuGrec = Service(0, Grec);
  const uint32_t LDeK1 = Service(K1, 0);
  const uint32_t LDevoir = Note(LDuLatin);
  const std::vector<uint32_t> LDuGrecAvant = DeGroupe(Grec);
  ASSERT_GE(DeGroupe(Latin).size(), 6u);

  EXPECT_EQ(Refus([&] { Groupes->Supprimer(Latin, {}, {}); }),
            "Suppression d'un groupe avec des notes, appréciations ou évaluations");
  EXPECT_TRUE(T()->ArticleExiste(LDuLatin));
  EXPECT_EQ(Refus([&] { Groupes->Supprimer(Latin, Notes, {}); }), "(rien)");
  EXPECT_FALSE(B()->XiGroupe()->ArticleExiste(Latin));
  EXPECT_EQ(DeGroupe(Latin), std::vector<uint32_t>{});
  EXPECT_FALSE(B()->XiDevoir()->ArticleExiste(LDevoir));
  EXPECT_EQ(DeGroupe(Grec), LDuGrecAvant);
  EXPECT_TRUE(T()->ArticleExiste(LDuGrec));
  EXPECT_TRUE(T()->ArticleExiste(LDeK1));
}

// An old group's services go to the current group of its name: its part in
// a class the current group lacks goes, the current group's services get a
// part in the class the old group lacked; its evaluation follows, then the
// old group goes.
TEST_F(SuppressionAvecServices, LAncienGroupePasseSesServicesAuGroupeCourant) {
  uint32_t P3 = 0;
  const uint32_t K3 = Classe(u"4C", P3);
  const uint32_t LAncien = Groupe(u"Latin_01/09/2012", {P1, P3});
  // The old group is only in a history course.
  TypeCours c = ModeleCours;
  c.StatutCours = TypeStatutCours::EnseignementHistorique;
  const uint32_t LCours = E.Refs.Creer(B()->XiCours(), c);
  TypeRelationCoursRessource r;
  B()->XiRelationCoursRessource()->ValeursParDefaut(r);
  r.NumeroCours = LCours;
  r.GenreRessource = TypeGenreRessource::Groupe;
  r.NumeroRessource = LAncien;
  r.DomaineRelation = c.DomaineCours;
  E.Refs.Creer(B()->XiRelationCoursRessource(), r);
  const uint32_t LService = Service(0, LAncien);
  const uint32_t LPartieK1 = T()->ChercherServicePartiePourClasse(LService, K1);
  ASSERT_NE(LPartieK1, 0u);
  ASSERT_NE(T()->ChercherServicePartiePourClasse(LService, K3), 0u);
  ASSERT_EQ(T()->ChercherServicePartiePourClasse(LService, K2), 0u);
  TypeEvaluation v;
  B()->XiEvaluation()->ValeursParDefaut(v);
  v.Libelle = u"Oral";
  v.GenreRessource = TypeGenreRessource::Groupe;
  v.NumeroRessource = LAncien;
  const uint32_t LEvaluation = E.Refs.Creer(B()->XiEvaluation(), v);

  const TypesForcageDonneesBloquantesSR LForcees{FDBSR_Notes, FDBSR_Evaluations};
  EXPECT_EQ(Refus([&] { Groupes->SupprimerLeNomDeLAncienGroupe(LAncien, LForcees); }), "(rien)");
  EXPECT_FALSE(B()->XiGroupe()->ArticleExiste(LAncien));
  EXPECT_EQ(DeGroupe(LAncien), std::vector<uint32_t>{});
  ASSERT_TRUE(T()->ArticleExiste(LService));
  EXPECT_EQ(T()->Article(LService).NumeroGroupe, Latin);
  EXPECT_EQ(T()->ChercherServicePartiePourClasse(LService, K1), LPartieK1);
  EXPECT_NE(T()->ChercherServicePartiePourClasse(LService, K2), 0u);
  EXPECT_EQ(DeClasse(K3), std::vector<uint32_t>{});
  EXPECT_EQ(B()->XiEvaluation()->Article(LEvaluation).NumeroRessource, Latin);
}

// A dated change that keeps the old group for its grading history moves
// its grading services, evaluations and correspondences to the duplicate
// that carries its names on; the old group, renamed, keeps its components.
TEST_F(SuppressionAvecServices, LeDoublonHistoriquePrendLesServicesDuGroupe) {
  const uint32_t LService = Service(0, Latin);
  const std::vector<uint32_t> LServices = DeGroupe(Latin);
  ASSERT_GE(LServices.size(), 6u);
  TypeEvaluation v;
  B()->XiEvaluation()->ValeursParDefaut(v);
  v.Libelle = u"Oral";
  v.GenreRessource = TypeGenreRessource::Groupe;
  v.NumeroRessource = Latin;
  const uint32_t LEvaluation = E.Refs.Creer(B()->XiEvaluation(), v);
  TypeCorrespondance k;
  B()->XiCorrespondance()->ValeursParDefaut(k);
  k.Genre = GroupeKiV;
  k.IdentQRV = B()->XiGroupe()->GetIdent(Latin);
  k.Libelle1KiV = u"LATIN";
  const uint32_t LCorrespondance = E.Refs.Creer(B()->XiCorrespondance(), k);

  uint32_t LNouveau = 0;
  EXPECT_EQ(Refus([&] { LNouveau = DupliquerGroupePourHistorique(B(), Latin, true, true); }),
            "(rien)");
  ASSERT_NE(LNouveau, 0u);
  EXPECT_EQ(B()->XiGroupe()->Article(LNouveau).NomKIV, u"Latin");
  EXPECT_EQ(DeGroupe(Latin), std::vector<uint32_t>{});
  EXPECT_EQ(DeGroupe(LNouveau), LServices);
  EXPECT_EQ(T()->Article(LService).NumeroGroupe, LNouveau);
  EXPECT_EQ(B()->XiEvaluation()->Article(LEvaluation).NumeroRessource, LNouveau);
  EXPECT_EQ(B()->XiCorrespondance()->Article(LCorrespondance).IdentQRV,
            B()->XiGroupe()->GetIdent(LNouveau));
}

}  // namespace essai_suppression_services
}  // namespace tessaron
