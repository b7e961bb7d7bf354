// The class grading-period relations' departures from the frame: the dates
// a creation takes from the period, the layout refused or kept on a closed
// row, the council date dragging the closing date, the closing dates set
// from the council dates.
#include <gtest/gtest.h>

#include <vector>

#include "database/BaseXi.h"
#include "essais/RefusEssai.h"
#include "school/base/tests/BaseScoEssai.h"
#include "school/base/tests/ReferencesRequisesEssai.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/core/ExceptionsServices.h"
#include "school/interfaces/grading/ServiceSco_RelationPeriodeNotationClasse.h"
#include "school/model/grading/TableSco_PeriodeNotation.h"
#include "school/model/grading/TableSco_RelationPeriodeNotationClasse.h"
#include "school/model/grading/TablesScoBulletins.h"
#include "school/model/structure/TableSco_Classe.h"
#include "service/base/ResultatOperationTableau.h"

namespace tessaron {
namespace essai_relation_periode_notation_classe {
namespace {

using TRelation = TypeRelationPeriodeNotationClasse;

class RelationPeriodeNotationClasse : public ::testing::Test {
 protected:
  RelationPeriodeNotationClasse() {
    CreerServicesDeclares(&Proxies, nullptr, &*Base);
    TSetupBaseXi::SetListeProxies(&*Base, &Proxies);
    S = Proxies.GetService<IServiceRelationPeriodeNotationClasse>();
  }
  ~RelationPeriodeNotationClasse() override {
    S = nullptr;
    TSetupBaseXi::SetListeProxies(&*Base, nullptr);
    Proxies.Vider();
  }
  uint32_t Classe(const char16_t* ANom) {
    TypeClasse k;
    Base->XiClasse()->ValeursParDefaut(k);
    k.Nom = ANom;
    return Refs.Creer(Base->XiClasse(), k);
  }
  uint32_t Periode(TypeOrigineCreationPeriodeNotation AOrigine, const char16_t* ALibelle,
                   double AFin = 0) {
    TypePeriodeNotation p;
    Base->XiPeriodeNotation()->ValeursParDefaut(p);
    p.OrigineCreation = AOrigine;
    p.Libelle = ALibelle;
    p.DateFin = AFin;
    return Refs.Creer(Base->XiPeriodeNotation(), p);
  }
  uint32_t Bulletin() {
    TypeBulletin b;
    Base->XiBulletin()->ValeursParDefaut(b);
    return Refs.Creer(Base->XiBulletin(), b);
  }
  // A row of a new class for no period, its fields as AChanger leaves them.
  template <class F>
  uint32_t Ligne(const char16_t* AClasse, F&& AChanger) {
    TRelation r;
    Base->XiRelationPeriodeNotationClasse()->ValeursParDefaut(r);
    r.NumeroClasse = Classe(AClasse);
    AChanger(r);
    return Base->XiRelationPeriodeNotationClasse()->CreerArticle(r);
  }
  const TRelation& R(uint32_t n) const {
    return Base->XiRelationPeriodeNotationClasse()->Article(n);
  }
  int32_t NbLignes() const { return Base->XiRelationPeriodeNotationClasse()->NbArticles(); }

  TBaseScoEssai Base;
  TListeProxiesServicesInvocables Proxies;
  TReferencesRequisesEssai Refs;
  IPtr<IServiceRelationPeriodeNotationClasse> S;
};

TEST_F(RelationPeriodeNotationClasse, LaCreationPrendLesDatesDeLaPeriode) {
  // The year's ends of T1 and S2 (slots 0 and 4).
  Base->ParametresAnnee()->SetDateFinPeriodeNotation(0, 45992.0);
  Base->ParametresAnnee()->SetDateFinPeriodeNotation(4, 46200.0);
  struct TCas {
    const char* Nom;
    uint32_t Periode;
    double Cloture, Publication;
    bool Publie;
  };
  const TCas LCas[] = {
      // Closing at the end of T1, publications the day before.
      {"Trimestre 1", Periode(OCPN_Pre_Trimestre1, u"Trimestre 1"), 45992.0, 45991.0, true},
      {"Semestre 2", Periode(OCPN_Pre_Semestre2, u"Semestre 2"), 46200.0, 46200.0, true},
      {"période datée", Periode(OCPN_Utilisateur, u"Stage", 46100.0), 0.0, 46100.0, true},
      {"période sans fin", Periode(OCPN_Utilisateur, u"Libre"), 0.0, 0.0, false},
      // No period to read: the table's defaults.
      {"aucune période", 0, 0.0, 0.0, true},
  };
  for (const TCas& k : LCas) {
    SCOPED_TRACE(k.Nom);
    const uint32_t c = Classe(U(k.Nom).c_str());
    uint32_t n = 0;
    S->Creer(k.Periode, c, n);
    ASSERT_NE(n, 0u);
    const TRelation& r = R(n);
    EXPECT_EQ(r.NumeroClasse, c);
    EXPECT_EQ(r.NumeroPeriodeNotation, k.Periode);
    EXPECT_EQ(r.DateClotureVS.Valeur, k.Cloture);
    EXPECT_EQ(r.DatePublicationReleve.Valeur, k.Publication);
    EXPECT_EQ(r.DatePublicationBulletin.Valeur, k.Publication);
    EXPECT_EQ(r.BulletinPublie, k.Publie);
    EXPECT_EQ(r.RelevePublie, k.Publie);
  }
}

TEST_F(RelationPeriodeNotationClasse, LaCreationRefuseClasseEtPeriodeInconnues) {
  const uint32_t c = Classe(u"6A");
  const uint32_t p = Periode(OCPN_Utilisateur, u"P");
  const uint32_t LAbsente = c + p + 100;
  struct TCas {
    const char* Nom;
    uint32_t Periode, Classe;
  };
  const TCas LCas[] = {
      {"classe 0", p, 0}, {"classe absente", p, LAbsente}, {"période absente", LAbsente, c}};
  for (const TCas& k : LCas) {
    SCOPED_TRACE(k.Nom);
    uint32_t n = 5;
    EXPECT_THROW(S->Creer(k.Periode, k.Classe, n), EExceptionArticleInexistant);
    EXPECT_EQ(NbLignes(), 0);
  }
  uint32_t n = 0;
  S->Creer(p, c, n);
  // The pair once only.
  EXPECT_NE(essai::Refus([&] { S->Creer(p, c, n); }), "(rien)");
  EXPECT_EQ(NbLignes(), 1);
}

// The layout must exist; a row whose marks or appreciations are closed
// keeps its own without failure, alone or in an array.
TEST_F(RelationPeriodeNotationClasse, LeBulletinExisteEtNeChangePasSurUneLigneCloturee) {
  const uint32_t b0 = Bulletin(), b1 = Bulletin();
  const uint32_t LOuverte = Ligne(u"6A", [&](TRelation& r) { r.NumeroBulletin = b0; });
  const uint32_t LNotes = Ligne(u"6B", [&](TRelation& r) {
    r.NumeroBulletin = b0;
    r.NoteCloturee = true;
  });
  const uint32_t LAppreciations = Ligne(u"6C", [&](TRelation& r) {
    r.NumeroBulletin = b0;
    r.AppCloturee = true;
  });
  for (uint32_t LInconnu : {0u, b0 + b1 + 100})
    EXPECT_THROW(S->ModifierBulletin(LOuverte, LInconnu), EExceptionArticleInexistant);
  EXPECT_EQ(R(LOuverte).NumeroBulletin, b0);

  S->ModifierBulletin(LNotes, b1);
  S->ModifierBulletin(LAppreciations, b1);
  EXPECT_EQ(R(LNotes).NumeroBulletin, b0);
  EXPECT_EQ(R(LAppreciations).NumeroBulletin, b0);
  S->ModifierBulletin(LOuverte, b1);
  EXPECT_EQ(R(LOuverte).NumeroBulletin, b1);

  IPtr<IResultat> r = S->ModifierBulletinDuTableau(std::vector<uint32_t>{LNotes, LOuverte}, b0,
                                                   OOT_ContinuerSiErreurRetourSucces);
  EXPECT_EQ(R(LNotes).NumeroBulletin, b0);
  EXPECT_EQ(R(LOuverte).NumeroBulletin, b0);
  auto LTableau = Supports<IResultatOperationTableau>(r);
  ASSERT_TRUE(LTableau);
  EXPECT_EQ(LTableau->GetNbSucces(), 2);
}

// The closing date follows the council date only when both fell on the same
// day (dates compared by whole days, either time ignored).
TEST_F(RelationPeriodeNotationClasse, LaDateDuConseilEntraineLaDateDeCloture) {
  struct TCas {
    const char* Nom;
    bool Drapeau;
    double Cloture, AncienConseil, ClotureApres;
  };
  const double LNouveau = 45010.5;
  const TCas LCas[] = {
      {"même jour", true, 45000.75, 45000.0, LNouveau},
      {"heure du conseil", true, 45000.75, 45000.5, LNouveau},
      {"autre jour", true, 45001.0, 45000.0, 45001.0},
      {"sans drapeau", false, 45000.0, 45000.0, 45000.0},
  };
  const uint32_t p = Periode(OCPN_Utilisateur, u"P");
  for (const TCas& k : LCas) {
    SCOPED_TRACE(k.Nom);
    const uint32_t n = Ligne(U(k.Nom).c_str(), [&](TRelation& r) {
      r.NumeroPeriodeNotation = p;
      r.DateClotureVS = k.Cloture;
      r.DateConseilSaisie = k.AncienConseil;
    });
    S->ModifierDateConseilClasse(R(n).NumeroClasse, LNouveau, p, k.Drapeau);
    EXPECT_EQ(R(n).DateClotureVS.Valeur, k.ClotureApres);
    EXPECT_EQ(R(n).DateConseilSaisie.Valeur, LNouveau);
  }
}

TEST_F(RelationPeriodeNotationClasse, LaDateDuConseilRefuseUneClasseInconnueOuParDefaut) {
  const uint32_t n = Ligne(u"6A", [](TRelation& r) { r.DateConseilSaisie = 45000.0; });
  const uint32_t c = R(n).NumeroClasse;
  // A period without a row for the class: nothing changes.
  S->ModifierDateConseilClasse(c, 45020.0, Periode(OCPN_Utilisateur, u"P"), true);
  EXPECT_EQ(R(n).DateConseilSaisie.Valeur, 45000.0);
  EXPECT_THROW(S->ModifierDateConseilClasse(c + 100, 45020.0, 0, true),
               EExceptionArticleInexistant);
  const uint32_t LVide = Classe(u"vide");
  Base->XiClasse()->SetNumeroClasseVide(LVide);
  uint32_t LLigneVide = 0;
  S->Creer(0, LVide, LLigneVide);
  EXPECT_NE(essai::Refus([&] { S->ModifierDateConseilClasse(LVide, 45020.0, 0, true); }), "(rien)");
  EXPECT_EQ(R(LLigneVide).DateConseilSaisie.Valeur, 0.0);
  S->ModifierDateConseilClasse(c, 45020.0, 0, true);
  EXPECT_EQ(R(n).DateConseilSaisie.Valeur, 45020.0);
}

// Each row's closing date set to its council date; a row without one is
// left as it is and counts as a success; a missing row is named.
TEST_F(RelationPeriodeNotationClasse, LesDatesDeClotureParLesDatesDeConseil) {
  const uint32_t a = Ligne(u"6A", [](TRelation& r) {
    r.DateClotureVS = 45000.0;
    r.DateConseilSaisie = 45005.5;
  });
  const uint32_t b = Ligne(u"6B", [](TRelation& r) { r.DateClotureVS = 45001.0; });
  const uint32_t LAbsente = a + b + 100;
  IPtr<IResultat> r = S->ModifierDateClotureVSDuTableauParLaDateConseil(
      std::vector<uint32_t>{a, LAbsente, b}, OOT_ContinuerSiErreur);
  EXPECT_EQ(R(a).DateClotureVS.Valeur, 45005.5);
  EXPECT_EQ(R(b).DateClotureVS.Valeur, 45001.0);
  auto LTableau = Supports<IResultatOperationTableau>(r);
  ASSERT_TRUE(LTableau);
  EXPECT_EQ(LTableau->GetNbSucces(), 2);
  std::vector<uint32_t> LEnErreur;
  LTableau->GetNumerosEnErreur(LEnErreur);
  EXPECT_EQ(LEnErreur, std::vector<uint32_t>{LAbsente});
}

}  // namespace
}  // namespace essai_relation_periode_notation_classe
}  // namespace tessaron
