// The label, substitute and maintained-course services over a school base:
// labels only where a normal course is cancelled, the label a course shows
// by itself never stored, labels carried to added weeks and removed from
// weeks given back, the statuses and public holidays of a substitution, and
// no partial change left by a failing operation, also inside a caller's
// transaction.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "database/ServiceBaseXi.h"
#include "school/base/tests/ReferencesRequisesEssai.h"
#include "school/courses/tests/BaseServicesRelationsEssai.h"
#include "school/interfaces/timetable/ServiceSco_Substitut.h"
#include "school/interfaces/timetable/ServiceSco_SubstitutDirect.h"
#include "school/queries/timetable/RequetesVisuEtiquetteCours.h"
#include "service/base/ResultatOperationTableau.h"

namespace tessaron {
namespace relations_cours {
namespace {

using S = TypeStatutCours;

class RelationsCours : public ::testing::Test, public TBaseServicesRelationsEssai {
 protected:
  TXiRelationCoursEtiquette* Rel() { return Base->XiRelationCoursEtiquette(); }
  // The label of the course in each week that has one, as "week:label".
  std::vector<std::string> Labels(uint32_t ACours) {
    std::vector<std::string> r;
    for (uint32_t n : Rel()->ListerEtiquetagesDuCours(ACours)) {
      const TypeRelationCoursEtiquette& x = Rel()->Article(n);
      r.push_back(std::to_string(x.Semaine) + ":" + std::to_string(x.NumeroEtiquetteCours));
    }
    return r;
  }
  static std::string L(uint32_t ASemaine, uint32_t AEtiquette) {
    return std::to_string(ASemaine) + ":" + std::to_string(AEtiquette);
  }
  uint32_t Creer(uint32_t ACours, uint32_t AEtiquette, uint32_t ASemaine) {
    uint32_t n = 0;
    Etiquettes->Creer(ACours, AEtiquette, ASemaine, n);
    return n;
  }
  uint32_t Relation(uint32_t ANormal, uint32_t ASubstitut, const TypeDomaine& ADomaine) {
    uint32_t n = 0;
    Substituts->Creer(ANormal, ASubstitut, ADomaine, n);
    return n;
  }
  uint32_t Sortie = Etiquette(u"Sortie");
  uint32_t Visite = Etiquette(u"Visite");
};

TEST_F(RelationsCours, UnCoursNormalNEstEtiqueteQueSurSesSemainesAnnulees) {
  const uint32_t LNormal = Cours(S::EnseignementNormal);
  const uint32_t LHistorique = Cours(S::EnseignementHistorique);
  const uint32_t LRemplacement = Cours(S::EnseignementRemplacement);
  EXPECT_EQ(Creer(LNormal, Sortie, 10), 0u);
  EXPECT_EQ(Creer(LHistorique, Sortie, 10), 0u);
  EXPECT_TRUE(Labels(LNormal).empty());
  EXPECT_NE(Creer(LRemplacement, Sortie, 10), 0u);
  EXPECT_EQ(Labels(LRemplacement), std::vector<std::string>{L(10, Sortie)});
  Annuler(LNormal, SemainesDe(10, 10));
  EXPECT_NE(Creer(LNormal, Sortie, 10), 0u);
  // One label per course and week.
  EXPECT_THROW(Creer(LNormal, Visite, 10), Exception);
  EXPECT_EQ(Labels(LNormal), std::vector<std::string>{L(10, Sortie)});
}

TEST_F(RelationsCours, ChangerEtiquetteDuCoursNeStockePasLeTexteQueLeCoursMontre) {
  const uint32_t c = Cours(S::EnseignementNormal);
  Annuler(c, SemainesDe(10, 10));
  Etiquettes->ChangerEtiquetteDuCours(c, Sortie, 10);
  Etiquettes->ChangerEtiquetteDuCours(c, Sortie, 10);
  EXPECT_EQ(Labels(c), std::vector<std::string>{L(10, Sortie)});
  Etiquettes->ChangerEtiquetteDuCours(c, Visite, 10);
  EXPECT_EQ(Labels(c), std::vector<std::string>{L(10, Visite)});
  // A label of the very text the cancelled course shows by itself.
  TypeDomaine LSemaine;
  LSemaine.AjouterSemaine(10);
  bool LAbsences = false;
  TypeEtiquetteCours e;
  Base->XiEtiquetteCours()->ValeursParDefaut(e);
  e.OrigineCreation = Base->RequetesVisuEtiquetteCours()->EtiquetteAutomatiqueDeCours(
      c, LSemaine, false, LAbsences);
  e.Raison = u"Cours annulé";
  for (UString& x : e.Libelles.Elements) x = e.Raison;
  const uint32_t LPropre = Base->XiEtiquetteCours()->CreerArticle(e);
  UString LTexte;
  Base->RequetesVisuEtiquetteCours()->LibelleEtiquetteDeCoursDefaut(c, LSemaine, false, LTexte);
  ASSERT_EQ(LTexte, u"Cours annulé");
  Etiquettes->ChangerEtiquetteDuCours(c, LPropre, 10);
  EXPECT_TRUE(Labels(c).empty());
  EXPECT_THROW(Etiquettes->ChangerEtiquetteDuCours(c, 9999, 10), EExceptionArticleInexistant);
  EXPECT_THROW(Etiquettes->ChangerEtiquetteDuCours(9999, Sortie, 10), EExceptionArticleInexistant);
}

TEST_F(RelationsCours, LEtiquetteDeTouteLAncienneSemaineVaAuxSemainesAjoutees) {
  const uint32_t c = Cours(S::EnseignementRemplacement);
  Creer(c, Sortie, 1);
  Creer(c, Sortie, 2);
  Creer(c, Visite, 5);
  struct TCas {
    const char* Nom;
    TypeDomaine Ancien;
    bool Ajoute;
  };
  const TCas LCas[] = {
      {"une semaine sans étiquette", SemainesDe(1, 3), false},
      {"deux étiquettes", SemainesDe(1, 2) + SemainesDe(5, 5), false},
      {"ancien domaine vide", TypeDomaine(), false},
      {"la même partout", SemainesDe(1, 2), true},
  };
  for (const TCas& x : LCas) {
    SCOPED_TRACE(x.Nom);
    Etiquettes->AjouterDomaineEtiquetteSiPresenteSurToutAncienDomaine(c, x.Ancien,
                                                                      x.Ancien + SemainesDe(8, 9));
    EXPECT_EQ(Rel()->RelationDuCoursEnSemaine(c, 8) != 0, x.Ajoute);
  }
  EXPECT_EQ(Labels(c), (std::vector<std::string>{L(1, Sortie), L(2, Sortie), L(5, Visite),
                                                 L(8, Sortie), L(9, Sortie)}));
}

TEST_F(RelationsCours, AffecterEtiquettesAvecDesTableauxDeLongueursDifferentes) {
  const uint32_t c = Cours(S::EnseignementRemplacement);
  const std::vector<uint32_t> LSemaines{3, 4, 5}, LDeux{Sortie, Visite},
      LTrois{Sortie, Visite, Sortie};
  try {
    Etiquettes->AffecterEtiquettesSemainesSurCours(c, SemainesDe(1, 40), LSemaines, LDeux);
    ADD_FAILURE();
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), u"Modification impossible");
  }
  EXPECT_TRUE(Labels(c).empty());
  // Only the weeks of the domain.
  Etiquettes->AffecterEtiquettesSemainesSurCours(c, SemainesDe(4, 40), LSemaines, LTrois);
  EXPECT_EQ(Labels(c), (std::vector<std::string>{L(4, Visite), L(5, Sortie)}));
}

TEST_F(RelationsCours, ChangerDesCoursEtDomainesRapporteLaSemaineQuiEchoue) {
  const uint32_t a = Cours(S::EnseignementRemplacement);
  const uint32_t b = Cours(S::EnseignementRemplacement);
  Etiquettes->EchecsChanger = {{b, 6}};
  const TypeCardinalDomaineDynArray LCours{TypeCardinalDomaine::Create(a, SemainesDe(5, 6)),
                                           TypeCardinalDomaine::Create(b, SemainesDe(5, 7))};
  TypeCardinalDomaineDynArray LEchecs;
  IPtr<IResultat> r = Etiquettes->ChangerEtiquetteDesCoursEtDomaines(LCours, Sortie, LEchecs,
                                                                     OOT_ContinuerSiErreur);
  ASSERT_TRUE(r);
  ASSERT_EQ(LEchecs.size(), 1u);
  EXPECT_EQ(LEchecs[0].Numero, b);
  EXPECT_EQ(LEchecs[0].Domaine, SemainesDe(6, 6));
  std::vector<uint32_t> LEnErreur;
  NumerosEnErreurDeResultat(r, LEnErreur);
  EXPECT_EQ(LEnErreur, std::vector<uint32_t>{b});
  EXPECT_EQ(As<IResultatOperationTableau>(r)->GetNbSucces(), 1);
  EXPECT_EQ(Labels(a), (std::vector<std::string>{L(5, Sortie), L(6, Sortie)}));
  EXPECT_EQ(Labels(b), (std::vector<std::string>{L(5, Sortie), L(6, Sortie), L(7, Sortie)}));

  // Cancelling on error: the failure raises and nothing of the call stays.
  Etiquettes->EchecsChanger = {{b, 6}};
  EXPECT_THROW(
      Etiquettes->ChangerEtiquetteDesCoursEtDomaines(LCours, Visite, LEchecs, OOT_AnnulerSiErreur),
      Exception);
  EXPECT_EQ(Labels(a), (std::vector<std::string>{L(5, Sortie), L(6, Sortie)}));
  EXPECT_EQ(Labels(b), (std::vector<std::string>{L(5, Sortie), L(6, Sortie), L(7, Sortie)}));
  EXPECT_FALSE(Base->TransactionEnCours());
}

TEST_F(RelationsCours, ChangerEtiquetteDesCoursEnEchecNeLaisseRien) {
  const uint32_t a = Cours(S::EnseignementRemplacement);
  const std::vector<uint32_t> LCours{a, 9999};
  EXPECT_THROW(Etiquettes->ChangerEtiquetteDesCours(LCours, Sortie, 4),
               EExceptionArticleInexistant);
  EXPECT_TRUE(Labels(a).empty());
  // Inside a caller's transaction that goes on and commits.
  IPtr<ITransactionBase> t = Base->DebuterTransaction(0);
  const uint32_t LAvant = Creer(a, Visite, 2);
  EXPECT_THROW(Etiquettes->ChangerEtiquetteDesCours(LCours, Sortie, 4),
               EExceptionArticleInexistant);
  t->Commit();
  EXPECT_EQ(Labels(a), std::vector<std::string>{L(2, Visite)});
  EXPECT_NE(LAvant, 0u);
}

TEST_F(RelationsCours, StatutsDUneSubstitution) {
  struct TCas {
    S Normal, Substitut;
    bool Admis;
  };
  const TCas LCas[] = {
      {S::EnseignementNormal, S::EnseignementRemplacement, true},
      {S::EnseignementNormal, S::EnseignementAnnule, true},
      {S::EnseignementHistorique, S::EnseignementPermanence, true},
      {S::EnseignementNormal, S::EnseignementHistorique, true},
      {S::EnseignementRemplacement, S::EnseignementAnnule, false},
      {S::EnseignementRemplacement, S::EnseignementRemplacement, false},
      {S::EnseignementHistorique, S::EnseignementHistorique, false},
      {S::EnseignementNormal, S::EnseignementNormal, false},
      {S::EnseignementNormal, S::ConseilDeClasse, false},
  };
  for (const TCas& x : LCas) {
    SCOPED_TRACE(static_cast<int>(x.Normal) * 10 + static_cast<int>(x.Substitut));
    const uint32_t n = Cours(x.Normal), s = Cours(x.Substitut);
    if (x.Admis) {
      EXPECT_NE(Relation(n, s, SemainesDe(4, 5)), 0u);
      EXPECT_THROW(Relation(n, s, SemainesDe(6, 6)), Exception);  // the pair once
    } else {
      try {
        Relation(n, s, SemainesDe(4, 5));
        ADD_FAILURE();
      } catch (const EArgumentInvalide& e) {
        EXPECT_EQ(e.Message(), u"Relation cours-substitut créée avec mauvais status cours");
      }
    }
  }
  EXPECT_THROW(
      Relation(Cours(S::EnseignementNormal), Cours(S::EnseignementRemplacement), TypeDomaine()),
      EArgumentInvalide);
  EXPECT_THROW(Relation(9999, Cours(S::EnseignementRemplacement), SemainesDe(1, 1)),
               EExceptionArticleInexistant);
}

TEST_F(RelationsCours, UneSubstitutionSurJourFerieSaufHistorique) {
  TypeJourFerie f;
  Base->XiJourFerie()->ValeursParDefaut(f);
  f.DateDebut = EncoderDate(2025, 9, 15);  // the whole of week 3
  f.DateFin = EncoderDate(2025, 9, 21);
  Base->XiJourFerie()->CreerArticle(f);
  const uint32_t n = Cours(S::EnseignementNormal);
  try {
    Relation(n, Cours(S::EnseignementRemplacement), SemainesDe(2, 4));
    ADD_FAILURE();
  } catch (const EAmenagementDomaineFerie& e) {
    EXPECT_EQ(e.Message(), u"Impossible de remplacer sur jour férié");
    EXPECT_EQ(e.DomaineConflit(), SemainesDe(3, 3));
  }
  EXPECT_EQ(Base->XiRelationCoursSubstitut()->NbArticles(), 0);
  EXPECT_NE(Relation(n, Cours(S::EnseignementRemplacement), SemainesDe(4, 5)), 0u);
  EXPECT_NE(Relation(n, Cours(S::EnseignementHistorique), SemainesDe(2, 4)), 0u);
}

TEST_F(RelationsCours, ModifierDomaineEnleveLesEtiquettesDesSemainesRendues) {
  const uint32_t n = Cours(S::EnseignementNormal);
  const uint32_t s = Cours(S::EnseignementRemplacement);
  const uint32_t r = Relation(n, s, SemainesDe(10, 11));
  Annuler(n, SemainesDe(11, 11));
  Creer(n, Sortie, 10);
  Creer(n, Sortie, 11);
  // Added weeks take the label of every old week.
  Substituts->ModifierDomaine(r, TypeDomaine(), SemainesDe(12, 12));
  EXPECT_EQ(Base->XiRelationCoursSubstitut()->Article(r).Domaine, SemainesDe(10, 12));
  EXPECT_EQ(Labels(n), (std::vector<std::string>{L(10, Sortie), L(11, Sortie), L(12, Sortie)}));
  // Every week removed: the relation goes, the labels of the weeks where the
  // course is no longer cancelled with it.
  Substituts->ModifierDomaine(r, SemainesDe(10, 12), TypeDomaine());
  EXPECT_FALSE(Base->XiRelationCoursSubstitut()->ArticleExiste(r));
  EXPECT_EQ(Labels(n), std::vector<std::string>{L(11, Sortie)});
  EXPECT_THROW(Substituts->ModifierDomaine(r, SemainesDe(10, 12), TypeDomaine()),
               EExceptionArticleInexistant);
}

TEST_F(RelationsCours, ModifierDomaineEnEchecNeLaisseRien) {
  const uint32_t n = Cours(S::EnseignementNormal);
  const uint32_t r = Relation(n, Cours(S::EnseignementRemplacement), SemainesDe(10, 11));
  Creer(n, Sortie, 10);
  Creer(n, Sortie, 11);
  Etiquettes->EchecPropager = true;
  for (bool LAppelant : {false, true}) {
    SCOPED_TRACE(LAppelant);
    IPtr<ITransactionBase> t = LAppelant ? Base->DebuterTransaction(0) : nullptr;
    EXPECT_THROW(Substituts->ModifierDomaine(r, SemainesDe(10, 10), SemainesDe(12, 13)), Exception);
    if (t) t->Commit();
    EXPECT_EQ(Base->XiRelationCoursSubstitut()->Article(r).Domaine, SemainesDe(10, 11));
    EXPECT_EQ(Labels(n), (std::vector<std::string>{L(10, Sortie), L(11, Sortie)}));
  }
}

TEST_F(RelationsCours, SupprimerUneRelationEtSesEtiquettes) {
  const uint32_t n = Cours(S::EnseignementNormal);
  const uint32_t r = Relation(n, Cours(S::EnseignementRemplacement), SemainesDe(10, 11));
  Creer(n, Sortie, 10);
  const std::vector<uint32_t> LTableau{r, r};
  IPtr<IResultat> x = Substituts->SupprimerTableau(LTableau, OOT_ContinuerSiErreur);
  std::vector<uint32_t> LEchecs;
  NumerosEnErreurDeResultat(x, LEchecs);
  EXPECT_EQ(LEchecs, std::vector<uint32_t>{r});
  EXPECT_TRUE(Labels(n).empty());
}

// The substitute facade: its forced removals noted. The direct service
// is there too and must not be asked: its forcing is an administrator's.
class TSubstitutFacadeEssai : public TObjetInterfacable,
                              public TNonApplicable_IServiceSubstitut,
                              public TNonApplicable_IServiceSubstitutDirect {
 public:
  TS_CLASSE(TSubstitutFacadeEssai, TObjetInterfacable)
  TS_INTERFACES(IServiceSubstitut, IServiceSubstitutDirect)
  TSubstitutFacadeEssai() : TObjetInterfacable(true) {}
  void EnleverDomaineSubstitutMemeVerrouille(uint32_t ASubstitut, const TypeDomaine& ADomaine,
                                             uint32_t ADeposePar) override {
    Appels.push_back(std::to_string(ASubstitut) + " " + VersUtf8(ADomaine.ToString()) + " " +
                     std::to_string(ADeposePar) + " forcé");
  }
  TypeDomaine EnleverDomaineSubstitut(uint32_t, const TypeDomaine& ADomaine, uint32_t,
                                      const TypeForcageSubstitut&) override {
    Appels.push_back("direct");
    return ADomaine;
  }
  std::vector<std::string> Appels;
};

class TProxyEssai : public TProxyServiceInvocable {
 public:
  TS_CLASSE(TProxyEssai, TProxyServiceInvocable)
  explicit TProxyEssai(const TGUID& AGuid)
      : TProxyServiceInvocable(AGuid, false, KTousTypesDeClient) {}
  bool AucunParametreEnSortie() override { return true; }
  void Invoquer(int32_t, const IPtr<IContexteSerialisation>&, TypeOctets&,
                const TypeOctets&) override {}
};

TEST_F(RelationsCours, EnleverSubstitutsSelonLesSemainesDesRelations) {
  const uint32_t n = Cours(S::EnseignementNormal);
  const uint32_t LInclus = Cours(S::EnseignementRemplacement),
                 LRecoupe = Cours(S::EnseignementAnnule),
                 LDisjoint = Cours(S::EnseignementPermanence),
                 LHisto = Cours(S::EnseignementHistorique);
  Relation(n, LInclus, SemainesDe(5, 6));
  Relation(n, LRecoupe, SemainesDe(9, 12));
  Relation(n, LDisjoint, SemainesDe(20, 21));
  Relation(n, LHisto, SemainesDe(5, 6));
  // Without the substitute facade, nothing happens but the refusal.
  try {
    Substituts->EnleverSubstituts(n, SemainesDe(4, 10), 0);
    ADD_FAILURE();
  } catch (const Exception& e) {
    EXPECT_NE(e.Message().find(u"Service non recensé"), UString::npos);
  }
  EXPECT_FALSE(Base->TransactionEnCours());
  // Nothing to remove: no service needed.
  Substituts->EnleverSubstituts(Cours(S::EnseignementNormal), SemainesDe(4, 10), 0);

  IPtr<TSubstitutFacadeEssai> LDirect = Nouveau<TSubstitutFacadeEssai>();
  for (const TGUID& g : {IServiceSubstitut::IID, IServiceSubstitutDirect::IID}) {
    IPtr<IProxyServiceInvocable> p = Nouveau<TProxyEssai>(g);
    p->SetService(IPtr<IInterface>(LDirect));
    Proxies.AjouterProxy(p);
  }
  Substituts->EnleverSubstituts(n, SemainesDe(4, 10), n);
  EXPECT_EQ(LDirect->Appels,
            (std::vector<std::string>{
                std::to_string(LInclus) + " " + VersUtf8(SemainesDe(1, 52).ToString()) + " " +
                    std::to_string(n) + " forcé",
                std::to_string(LRecoupe) + " " + VersUtf8(SemainesDe(4, 10).ToString()) + " " +
                    std::to_string(n) + " forcé"}));
}

TEST_F(RelationsCours, CoursMaintenusDUnConseil) {
  TReferencesRequisesEssai LRefs;
  TypeConseilDeClasse k;
  Base->XiConseilDeClasse()->ValeursParDefaut(k);
  k.NumeroCours = Cours(S::ConseilDeClasse);
  uint32_t r = 0;
  Maintenus->Creer(LRefs.Creer(Base->XiConseilDeClasse(), k), Cours(S::EnseignementNormal), r);
  ASSERT_NE(r, 0u);
  EXPECT_THROW(Maintenus->Supprimer(r + 10), EExceptionArticleInexistant);
  const std::vector<uint32_t> LTableau{r};
  EXPECT_FALSE(Maintenus->SupprimerTableau(LTableau, OOT_ContinuerSiErreur));
  EXPECT_EQ(Base->XiRelationConseilCoursMaintenu()->NbArticles(), 0);
}

}  // namespace
}  // namespace relations_cours
}  // namespace tessaron
