// The pupils' pillar records over a fixture of two classes of three pupils,
// a pillar coded "LVE-A2" and another, a level with an item and a sub-item,
// and two language subjects the first class is graded in (one each for the
// second): the language pillar's records follow the pupils' language
// services, each once; the certificate record follows the records of its
// level; a frozen result blocks the deletion of its record unless told to
// unlock; a base without the language pillar changes nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "essais/RefusEssai.h"
#include "school/base/tests/BaseScoEssai.h"
#include "school/base/tests/ReferencesRequisesEssai.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/grading/ServiceSco_RelationClassePilierDeCompetence.h"
#include "school/interfaces/grading/ServiceSco_RelationElevePilierDeCompetence.h"
#include "school/model/grading/TableSco_Service.h"
#include "school/model/grading/TablesScoHistoriques.h"
#include "school/model/settings/HorlogeModele.h"
#include "school/model/settings/ParametresNotation.h"
#include "school/model/structure/TableSco_Matiere.h"
#include "school/relations/tests/DoublesCompetencesEssai.h"
#include "school/relations/tests/SocleEssai.h"

namespace tessaron {
namespace eleves_piliers_test {
namespace {

using essai::Refus;

// Checks how pupils' pillar records are created, linked to certificate records and deleted, by
// calling the real services and then reading the tables. Each test first calls Construire, which
// attaches the service list, registers the doubles and builds the school data; before that P is
// null and the vectors are empty. The tests act through P, or through the class-link service, and
// read the outcome through T() and Brevets(). They rely on the order in which Construire fills
// Eleves, Classes and ServicesA.
class ElevesPiliers : public ::testing::Test {
 protected:
  // Kept out of the constructor because a test chooses whether the language pillar carries the
  // code "LVE-A2". With false the pillar still exists, coded "LANGUE", so records can be made on
  // it by hand.
  void Construire(bool AAvecLVE) {
    TSetupBaseXi::SetListeProxies(&*Base, &Proxies);
    CreerServicesDeclares(&Proxies, nullptr, &*Base);
    // Comes after the declared services, since a double is registered only for an interface the
    // list does not have yet.
    essai_competences::InscrireDoubles(&Proxies, &*Base);
    Palier = essai_socle::Palier(&*Base, Refs, 1);
    Langue = essai_socle::Pilier(&*Base, Refs, 1, AAvecLVE ? u"LVE-A2" : u"LANGUE");
    Autre = essai_socle::Pilier(&*Base, Refs, 2, u"MATH");
    S.Palier = Palier;
    // The items and sub-items hang from the other pillar, not the language one. Level and pillar
    // are set before Items receives S.
    S.Pilier = Autre;
    essai_socle::Items(&*Base, Refs, 1, S);
    for (const char16_t* n : {u"ANG", u"ESP"}) {
      TypeMatiere m;
      Base->XiMatiere()->ValeursParDefaut(m);
      m.Code = m.Libelle = n;
      m.EstLVE = true;
      Langues.push_back(Refs.Creer(Base->XiMatiere(), m));
    }
    // Fills Eleves class by class: indexes 0 to 2 are pupils of 3A, 3 to 5 pupils of 3B. Tests
    // pick pupils by these positions.
    for (const char16_t* k : {u"3A", u"3B"}) {
      Classes.push_back(essai_socle::Classe(&*Base, Refs, k));
      for (int i = 0; i < 3; ++i) {
        Eleves.push_back(essai_socle::Eleve(&*Base, Refs, UString(k) + U(std::to_string(i))));
        essai_socle::Inscrire(&*Base, Refs, Classes.back(), Eleves.back());
      }
    }
    // 3A is graded in both subjects and 3B in the first alone; the expected counts of language
    // records come from this difference.
    ServicesA = {Service(Classes[0], Langues[0]), Service(Classes[0], Langues[1])};
    ServiceB = Service(Classes[1], Langues[0]);
    for (uint32_t k : Classes)
      for (uint32_t p : {Langue, Autre}) {
        // Written straight in the table rather than through the class-link service, so the links
        // exist while no pupil has a record yet.
        TypeRelationClassePilierDeCompetence r;
        r.NumeroClasse = k;
        r.NumeroPilierDeCompetence = p;
        r.NumeroPalier = Palier;
        Refs.Creer(Base->XiRelationClassePilierDeCompetence(), r);
      }
    P = Proxies.GetService<IServiceRelationElevePilierDeCompetence>();
  }
  ~ElevesPiliers() override {
    // The service pointer is dropped and the base detached from the list before the list is
    // emptied, so neither still refers to it.
    P = nullptr;
    TSetupBaseXi::SetListeProxies(&*Base, nullptr);
    Proxies.Vider();
  }
  uint32_t Service(uint32_t AClasse, uint32_t AMatiere) {
    TypeService s;
    Base->XiService()->ValeursParDefaut(s);
    s.GenreService = GS_Matiere;
    s.NumeroMatiere = AMatiere;
    s.NumeroClasse = AClasse;
    Refs.Completer(Base->XiService(), &s);
    return Refs.Creer(Base->XiService(), s);
  }
  TXiRelationElevePilierDeCompetence* T() const {
    return Base->XiRelationElevePilierDeCompetence();
  }
  TXiInfosBrevetEleve* Brevets() const { return Base->XiInfosBrevetEleve(); }
  // Creates a record at the fixture's first level and returns its number. AService is 0 for a
  // record tied to no language service.
  uint32_t Creer(uint32_t AEleve, uint32_t APilier, uint32_t AService) {
    uint32_t n = 0;
    P->Creer(AEleve, APilier, Palier, AService, n);
    return n;
  }

  // Members are destroyed in reverse order, so the service pointer and the list go before the base
  // they work on.
  TBaseScoEssai Base;
  TReferencesRequisesEssai Refs;
  TListeProxiesServicesInvocables Proxies;
  uint32_t Palier = 0, Langue = 0, Autre = 0, ServiceB = 0;
  essai_socle::TSocle S;
  std::vector<uint32_t> Langues, Classes, Eleves, ServicesA;
  IPtr<IServiceRelationElevePilierDeCompetence> P;
};

TEST_F(ElevesPiliers, SansPilierLVERienNeChange) {
  Construire(false);
  for (uint32_t e : Eleves) P->AjouterLVE(e);
  P->AjouterLVESurChangementStickerLVE(Langues[0], false, true);
  EXPECT_EQ(T()->NbArticles(), 0);
  // A record made by hand gives the next call something it could remove: the subject losing its
  // language mark must leave it alone.
  const uint32_t n = Creer(Eleves[0], Langue, 0);
  P->AjouterLVESurChangementStickerLVE(Langues[0], true, false);
  EXPECT_TRUE(T()->ArticleExiste(n));
  // The certificate record is made, never linked.
  const uint32_t i = Brevets()->ChercherInfos(Eleves[0], Palier);
  ASSERT_NE(i, 0u);
  EXPECT_EQ(Brevets()->Article(i).NumeroRelationElevePilier, 0u);
}

TEST_F(ElevesPiliers, UneLigneParEleveEtServiceDeLangue) {
  Construire(true);
  // The second pass finds every record in place, so the totals below are those of a single pass.
  for (int k = 0; k < 2; ++k)
    for (uint32_t e : Eleves) P->AjouterLVE(e);
  // Each pupil of 3A once per language service, each of 3B once.
  EXPECT_EQ(T()->NbArticles(), 3 * 2 + 3);
  // Both of 3A's services list three records, one for each of its pupils.
  for (uint32_t s : ServicesA) EXPECT_EQ(T()->ListerRelationsDuService(s).size(), 3u);
  EXPECT_EQ(T()->ListerRelationsDuService(ServiceB).size(), 3u);
  // A subject becoming a language adds nothing already there; both marks
  // equal do nothing.
  P->AjouterLVESurChangementStickerLVE(Langues[0], false, true);
  // With the first call the old and new marks differ, but the three pupils of 3A and three of 3B
  // already have their record for this subject; the total stays 9.
  P->AjouterLVESurChangementStickerLVE(Langues[0], true, true);
  EXPECT_EQ(T()->NbArticles(), 9);
  // The certificate record is linked to the pupil's first language record
  // and keeps it.
  const uint32_t i = Brevets()->ChercherInfos(Eleves[0], Palier);
  ASSERT_NE(i, 0u);
  const uint32_t LLien = Brevets()->Article(i).NumeroRelationElevePilier;
  EXPECT_EQ(T()->Article(LLien).NumeroPilierDeCompetence, Langue);
  // One certificate record per pupil, 6 in all, although the pupils of 3A have two language
  // records each.
  EXPECT_EQ(Brevets()->NbArticles(), 6);
}

TEST_F(ElevesPiliers, LeDernierEnregistrementDuNiveauEmporteLeBrevet) {
  Construire(true);
  const uint32_t e = Eleves[0];
  // The other pillar's record comes first, so the certificate record must then take up the link
  // when the language record arrives.
  const uint32_t LAutre = Creer(e, Autre, 0);
  const uint32_t LLangue = Creer(e, Langue, ServicesA[0]);
  const uint32_t i = Brevets()->ChercherInfos(e, Palier);
  EXPECT_EQ(Brevets()->Article(i).NumeroRelationElevePilier, LLangue);
  // Removes the linked record while another of the same level remains: the certificate record
  // stays and its link returns to 0.
  P->Supprimer(LLangue, false);
  ASSERT_TRUE(Brevets()->ArticleExiste(i));
  EXPECT_EQ(Brevets()->Article(i).NumeroRelationElevePilier, 0u);
  // This was the pupil's last record at the level, so the certificate record goes too.
  P->Supprimer(LAutre, false);
  EXPECT_FALSE(Brevets()->ArticleExiste(i));
  EXPECT_EQ(Refus([&] { P->Supprimer(LAutre, false); }), "Article inexistant");
}

TEST_F(ElevesPiliers, UnResultatGeleBloqueLaSuppressionSansDeverrouiller) {
  Construire(true);
  double LAujourdhui = static_cast<double>(Base->ParametresAnnee()->GetPremiereDate()) + 30;
  // The clock reads LAujourdhui by reference; the variable is declared first so that it outlives
  // the clock.
  TSourceAujourdhuiModele LHorloge([&] { return TDateTime(LAujourdhui); });
  Base->ParametresNotation()->SetVerrouValidationsAnneesEnCours(true);
  Base->ParametresNotation()->SetVerrouApresNbJours(1);
  TypeNiveauDAcquisition v;
  Base->XiNiveauDAcquisition()->ValeursParDefaut(v);
  v.OrigineCreation = OCNDA_Acquis;
  v.Libelle = v.Abreviation = u"Acquis";
  v.Ordre = 60;
  // Reuses the acquired level when the base already has one and creates it from v otherwise.
  const uint32_t LAcquis = Base->XiNiveauDAcquisition()->GetNumeroNiveauAcquis()
                               ? Base->XiNiveauDAcquisition()->GetNumeroNiveauAcquis()
                               : Refs.Creer(Base->XiNiveauDAcquisition(), v);
  const uint32_t n = Creer(Eleves[0], Autre, 0);
  TypeRelationEleveCompetence c;
  c.NumeroEleve = Eleves[0];
  c.NumeroCompetence = S.Competence;
  // Ties the result to record n, which makes it part of what deleting n has to remove.
  c.NumeroRelationElevePilier = n;
  c.NumeroNiveauDAcquisition = LAcquis;
  // The lock date lies 5 days before the model's today, against a setting of 1 day, so the result
  // counts as frozen.
  c.DateVerrou = LAujourdhui - 5;
  const uint32_t LGele = Refs.Creer(Base->XiRelationEleveCompetence(), c);
  TypeRelationEleveElementPilier x;
  x.NumeroEleve = Eleves[0];
  x.NumeroElementPilier = S.Element;
  x.NumeroRelationElevePilier = n;
  // An element result without a lock date, tied to the same record: it shows whether a refused
  // deletion leaves the rest in place.
  const uint32_t LElement = Refs.Creer(Base->XiRelationEleveElementPilier(), x);
  const uint32_t i = Brevets()->ChercherInfos(Eleves[0], Palier);

  EXPECT_EQ(Refus([&] { P->Supprimer(n, false); }),
            "Tentative de suppression d'un article référencé");
  // Nothing of the deletion stays: the element's result, the frozen one,
  // the certificate record.
  EXPECT_TRUE(T()->ArticleExiste(n));
  EXPECT_TRUE(Base->XiRelationEleveCompetence()->ArticleExiste(LGele));
  EXPECT_TRUE(Base->XiRelationEleveElementPilier()->ArticleExiste(LElement));
  EXPECT_TRUE(Brevets()->ArticleExiste(i));

  // The same deletion with the unlocking flag set now takes the record, both results and the
  // certificate record.
  P->SupprimerTableau(std::vector<uint32_t>{n}, true, OOT_AnnulerSiErreur);
  EXPECT_FALSE(T()->ArticleExiste(n));
  EXPECT_EQ(Base->XiRelationEleveCompetence()->NbArticles(), 0);
  EXPECT_EQ(Base->XiRelationEleveElementPilier()->NbArticles(), 0);
  EXPECT_FALSE(Brevets()->ArticleExiste(i));
}

TEST_F(ElevesPiliers, UnLienDeClasseDonneEtRepredLesEnregistrementsDesEleves) {
  Construire(true);
  IPtr<IServiceRelationClassePilierDeCompetence> k =
      Proxies.GetService<IServiceRelationClassePilierDeCompetence>();
  // A second level, with no class link from Construire, so the records counted at it come from
  // this test alone.
  const uint32_t LPalier = essai_socle::Palier(&*Base, Refs, 2);
  // One pupil of 3A already has his English record at that level.
  uint32_t LDejaLa = 0;
  // Made before the class link: creating the link must add only the Spanish record for this pupil
  // and keep this one.
  P->Creer(Eleves[0], Langue, LPalier, ServicesA[0], LDejaLa);
  uint32_t n = 0;
  k->Creer(Classes[0], Langue, LPalier, n);
  // The first three pupils are 3A's and have one record per language service, so 2 each; 3B has no
  // link at this level yet and gets 0.
  for (int e = 0; e < 6; ++e)
    EXPECT_EQ(T()->ListerRelationsDeLEleveSurPilierEtPalier(Eleves[e], Langue, LPalier).size(),
              e < 3 ? 2u : 0u);
  EXPECT_TRUE(T()->ArticleExiste(LDejaLa));
  uint32_t m = 0;
  k->Creer(Classes[1], Autre, LPalier, m);
  // 3A gives 3 pupils times 2 services, 6 records; the other pillar gives 3B one record per pupil,
  // 3 more.
  EXPECT_EQ(T()->ListerRelationsDuPalier(LPalier).size(), 6u + 3u);
  // Deleting the links takes back every record of the level, including the one created by hand
  // before the link.
  k->SupprimerTableau(std::vector<uint32_t>{n, m}, OOT_AnnulerSiErreur);
  EXPECT_TRUE(T()->ListerRelationsDuPalier(LPalier).empty());
  EXPECT_EQ(Base->XiRelationClassePilierDeCompetence()->ListerRelationsDuPalier(LPalier).size(),
            0u);
  // The class and level exist; the unknown pillar number alone brings the refusal.
  EXPECT_EQ(Refus([&] { k->Creer(Classes[0], 999, LPalier, n); }), "Article inexistant");
}

// 3A's archived entry X has only 3A's results, entry Y results of both
// classes: X goes with its evaluation, of Y only 3A's result.
TEST_F(ElevesPiliers, UnLienDeClasseSupprimeAvecDesEntreesArchiveesPartagees) {
  Construire(true);
  essai_competences::InscrireDoubles(&Proxies, &*Base);
  // Makes an archived evaluation with one entry on the fixture's sub-item and returns both
  // numbers, evaluation first. Each call passes its own identifier.
  const auto Archivee = [&](const char16_t* ANom, const char* AGuid) {
    TypeEvaluationHistorique e;
    Base->XiEvaluationHistorique()->ValeursParDefaut(e);
    e.Libelle = ANom;
    e.IdentifiantGUID = TGUID::Depuis(AGuid);
    Refs.Completer(Base->XiEvaluationHistorique(), &e);
    const uint32_t LEvaluation = Refs.Creer(Base->XiEvaluationHistorique(), e);
    TypeRelationEvaluationSousItem x;
    x.GenreEvaluation = tGE_EvaluationHistorique;
    x.NumeroEvaluation = LEvaluation;
    x.NumeroSousItem = S.SousItem;
    return std::pair{LEvaluation, Refs.Creer(Base->XiRelationEvaluationSousItem(), x)};
  };
  // Gives a pupil a bare result on an entry, with no level set; only its existence matters here.
  const auto Resultat = [&](uint32_t AEntree, uint32_t AEleve) {
    TypeRelationEvaluationEleve r;
    r.NumeroRelationEvaluationSousItem = AEntree;
    r.NumeroEleve = AEleve;
    return Refs.Creer(Base->XiRelationEvaluationEleve(), r);
  };
  const auto [LEvaluationX, X] = Archivee(u"X", "{00000000-0000-0000-0000-0000000000A1}");
  const auto [LEvaluationY, Y] = Archivee(u"Y", "{00000000-0000-0000-0000-0000000000A2}");
  Resultat(X, Eleves[0]);
  Resultat(Y, Eleves[1]);
  // Index 4 is a pupil of 3B, which makes entry Y shared between the classes.
  const uint32_t LDeB = Resultat(Y, Eleves[4]);
  // Finds the link Construire wrote for 3A and the other pillar, the one whose sub-item both
  // entries assess.
  const uint32_t LLien =
      Base->XiRelationClassePilierDeCompetence()->ChercherRelation(Classes[0], Autre, Palier);
  ASSERT_NE(LLien, 0u);
  // The deletion is expected to go through, "(rien)" standing for no refusal.
  EXPECT_EQ(Refus([&] {
              Proxies.GetService<IServiceRelationClassePilierDeCompetence>()->Supprimer(LLien);
            }),
            "(rien)");
  EXPECT_FALSE(Base->XiRelationClassePilierDeCompetence()->ArticleExiste(LLien));
  EXPECT_FALSE(Base->XiRelationEvaluationSousItem()->ArticleExiste(X));
  EXPECT_FALSE(Base->XiEvaluationHistorique()->ArticleExiste(LEvaluationX));
  EXPECT_TRUE(Base->XiRelationEvaluationSousItem()->ArticleExiste(Y));
  EXPECT_TRUE(Base->XiEvaluationHistorique()->ArticleExiste(LEvaluationY));
  // Comparing the whole list shows both halves at once: the result of 3A's pupil is gone from Y
  // and 3B's is the only one left.
  EXPECT_EQ(Base->XiRelationEvaluationEleve()->ListerRelationsDeLaRelationEvaluation(Y),
            std::vector<uint32_t>{LDeB});
}

}  // namespace
}  // namespace eleves_piliers_test
}  // namespace tessaron
