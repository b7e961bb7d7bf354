// The sanction queries over a grid of eight places a day from Monday 1
// September 2025 (the afternoon from place 5): the half-days of a span of
// places, the genres tried in order with one sanction a day, and the
// earlier suspended sanctions that a temporary exclusion finds until a link
// records them.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "school/model/structure/tests/BaseScoEssai.h"
#include "school/queries/core/tests/BaseRequetesEssai.h"
#include "school/queries/life/RequetesSanction.h"

namespace tessaron {

namespace requetes_sanction_test {

using namespace base_requetes_essai;
using D = TypeDemiJournee;
using V = std::vector<uint32_t>;

// Each table is built with the tables it refers to, so creation follows the references: reasons
// and natures, then the sanctions that point to both, then the links between sanctions. The
// queries object comes last and receives the finished tables along with the base's grid and
// places. The tests reach everything through the public pointers.
class TBaseSanctionEssai : public TBaseRequetesEssai {
 public:
  TS_CLASSE(TBaseSanctionEssai, TBaseRequetesEssai)
  void CreerTables() override {
    TBaseRequetesEssai::CreerTables();
    // Must exist before the sanctions table, which receives this pointer and Natures as its
    // targets; created later, they would be passed as null.
    AjouterTable(Objets =
                     CreerNonCompte<base_sco_essai::TXiEssaiSco>(std::vector<UString>{u"Nom"}));
    AjouterTable(Natures = CreerNonCompte<TXiNatureSanction>());
    AjouterTable(Sanctions = CreerNonCompte<TXiSanction>(
                     TCiblesSanction{.Natures = Natures, .ObjetsDossier = Objets}));
    AjouterTable(Precedentes = CreerNonCompte<TXiRelationSanctionSanctionsPrecedentes>(Sanctions));
  }
  void CreerRequetes() override {
    TBaseRequetesEssai::CreerRequetes();
    // Only the collaborators these tests need are supplied; the six others are null.
    Requetes =
        CreerNonCompte<TRequetesSanction>(Sanctions, Grille.get(), Places, Precedentes, Natures,
                                          nullptr, nullptr, nullptr, nullptr, nullptr);
    AjouterRequetes(Requetes);
  }

  // Null until CreerTables and CreerRequetes have run; the destructor here deletes none of these
  // pointers.
  base_sco_essai::TXiEssaiSco* Objets = nullptr;
  TXiNatureSanction* Natures = nullptr;
  TXiSanction* Sanctions = nullptr;
  TXiRelationSanctionSanctionsPrecedentes* Precedentes = nullptr;
  TRequetesSanction* Requetes = nullptr;

 protected:
  ~TBaseSanctionEssai() override = default;
};

// Day 0 of Place: a sanction dated CLundi + n falls on the places Place(n, 0) to Place(n, 7).
const TDateTime CLundi = DateEssai(2025, 9, 1);

class RequetesSanctionTest : public TEssaiRequetes<TBaseSanctionEssai> {
 protected:
  // One reason is enough: Sanction files every row under it.
  RequetesSanctionTest() {
    base_sco_essai::TypeEssaiSco o;
    o.Nom = u"Motif";
    Motif = Base->Objets->CreerArticle(o);
  }
  uint32_t Nature(const char16_t* ALibelle, TypeGenreSanction AGenre) {
    TypeNatureSanction r;
    // Called before the assignments, so that it cannot overwrite the label and genre set below.
    Base->Natures->InitialiserArticle(&r);
    r.Libelle = ALibelle;
    r.GenreSanction = AGenre;
    return Base->Natures->CreerArticle(r);
  }
  // Files every sanction under pupil 1. By default it counts one day, starts in the morning, was
  // requested on the Monday and has no suspension.
  uint32_t Sanction(uint32_t ANature, TDateTime ADebut, TDateTime AFin, float AJours = 1,
                    D ADemiJournee = D::Matin, TDateTime ADemande = CLundi, float ASursis = 0,
                    TDateTime AFinSursis = 0) {
    TypeSanction r;
    Base->Sanctions->InitialiserArticle(&r);
    r.NumeroEleve = 1;
    r.NumeroObjetDossier = Motif;
    r.NumeroNatureSanction = ANature;
    r.DateDebut = ADebut;
    r.DateFin = AFin;
    r.NombreDeJours = AJours;
    r.DemiJourneeDebut = ADemiJournee;
    r.DateDemande = ADemande;
    r.DureeSursis = ASursis;
    r.DateDeFinDeSursis = AFinSursis;
    return Base->Sanctions->CreerArticle(r);
  }
  // Place ASlot of day AJour (0 = Monday 1 September).
  static int32_t Place(int32_t AJour, int32_t ASlot) { return AJour * 8 + ASlot; }

  uint32_t Motif = 0;
};

TEST_F(RequetesSanctionTest, DemiJourneesDUnePlageDePlaces) {
  // The slots chosen below straddle this boundary, so the test stops here if the afternoon starts
  // elsewhere.
  ASSERT_EQ(Grille().GetPlaceDemiJourneeAbsence(), 5u);
  TRequetesSanction& q = *Base->Requetes;
  const uint32_t LClasse = Nature(u"Exclusion de la classe", GS_ExclusionTemporaireClasse);
  // Tuesday afternoon only.
  Sanction(LClasse, CLundi + 1, CLundi + 1, 0.5f, D::ApresMidi);
  EXPECT_FALSE(q.EstExcluDeLaClasse(1, Place(1, 0), Place(1, 4)));
  EXPECT_TRUE(q.EstExcluDeLaClasse(1, Place(1, 5), Place(1, 7)));
  // Places 11 to 14 cross noon: one excluded half-day within the span is enough.
  EXPECT_TRUE(q.EstExcluDeLaClasse(1, Place(1, 3), Place(1, 6)));
  // The span covers all of Tuesday, so only the genre can make this false.
  EXPECT_FALSE(q.EstExcluDeLEtablissement(1, Place(1, 0), Place(1, 7)));
  // From Monday afternoon to Tuesday morning: Tuesday's morning only.
  EXPECT_FALSE(q.EstExcluDeLaClasse(1, Place(0, 6), Place(1, 2)));
  // Places 6 to 18 include Tuesday afternoon, places 13 to 15.
  EXPECT_TRUE(q.EstExcluDeLaClasse(1, Place(0, 6), Place(2, 2)));
  // The same places gave true for pupil 1.
  EXPECT_FALSE(q.EstExcluDeLaClasse(2, Place(1, 5), Place(1, 7)));
}

TEST_F(RequetesSanctionTest, UneSanctionParJourDansLOrdreDesGenres) {
  TRequetesSanction& q = *Base->Requetes;
  const uint32_t LClasse = Nature(u"Classe", GS_ExclusionTemporaireClasse);
  const uint32_t LEtablissement = Nature(u"Etablissement", GS_ExclusionTemporaireEtablissement);
  const uint32_t LResponsabilisation = Nature(u"Mesure", GS_Responsabilisation);
  const uint32_t LAvertissement = Nature(u"Avertissement", GS_Avertissement);
  const uint32_t c = Sanction(LClasse, CLundi, CLundi + 2);
  const uint32_t e = Sanction(LEtablissement, CLundi + 1, CLundi + 1);
  Sanction(LResponsabilisation, CLundi + 3, CLundi + 3);
  Sanction(LAvertissement, CLundi, CLundi + 4);
  // Tuesday finds the establishment's first; Thursday's measure is never looked for.
  EXPECT_EQ(q.ListerSanctionsDEleveSurPlaces(1, Place(0, 0), Place(4, 7), {}, false), (V{c, e}));
  EXPECT_EQ(q.ListerSanctionsDEleveSurPlaces(1, Place(1, 0), Place(1, 7), {}, false), V{e});
  // Restricting the genres brings back c, which e hides on Tuesday in the default order.
  EXPECT_EQ(q.ListerSanctionsDEleveSurPlaces(1, Place(1, 0), Place(1, 7),
                                             {GS_ExclusionTemporaireClasse}, false),
            V{c});
  // c covers both days, but Tuesday is examined first and gives e.
  EXPECT_EQ(q.PremiereSanctionDEleveSurPlaces(1, Place(1, 0), Place(2, 7), {}), e);
  // Thursday and Friday hold only the measure and the warning, neither among the genres an empty
  // list stands for, hence 0.
  EXPECT_EQ(q.PremiereSanctionDEleveSurPlaces(1, Place(3, 0), Place(4, 7), {}), 0u);
}

TEST_F(RequetesSanctionTest, SanctionsPrecedentesAvecSursis) {
  TRequetesSanction& q = *Base->Requetes;
  const uint32_t LClasse = Nature(u"Classe", GS_ExclusionTemporaireClasse);
  const uint32_t LEtablissement = Nature(u"Etablissement", GS_ExclusionTemporaireEtablissement);
  // The first exclusion, suspended for 3 days until 30 September.
  const uint32_t LPremiere = Sanction(LClasse, CLundi, CLundi, 1, D::Matin, CLundi, 3, CLundi + 29);
  Sanction(LEtablissement, CLundi, CLundi, 1, D::Matin, CLundi, 2, 0);  // another genre
  const uint32_t LSeconde = Sanction(LClasse, CLundi + 10, CLundi + 11, 2, D::Matin, CLundi + 9);
  const uint32_t LApres = Sanction(LClasse, CLundi + 40, CLundi + 40, 1, D::Matin, CLundi + 39);
  // Neither -1 nor 99 may survive the call: both outputs are replaced, not added to.
  double LTotal = -1;
  V LSanctions{99};
  q.SanctionsPrecedentesAvecSursis(LSeconde, LTotal, LSanctions, false);
  EXPECT_EQ(LSanctions, V{LPremiere});
  // The first's 3 days alone; counting the establishment's 2 would give 5.
  EXPECT_EQ(LTotal, 3);
  // Past the suspension's end: none.
  q.SanctionsPrecedentesAvecSursis(LApres, LTotal, LSanctions, false);
  EXPECT_TRUE(LSanctions.empty());
  EXPECT_EQ(LTotal, 0);
  // Once linked, the first is the second's recorded one and no other finds it.
  TypeRelationSanctionSanctionsPrecedentes l;
  // The later sanction goes in NumeroSanction, the earlier suspended one in
  // NumeroSanctionPrecedente.
  l.NumeroSanction = LSeconde;
  l.NumeroSanctionPrecedente = LPremiere;
  Base->Precedentes->CreerArticle(l);
  // Starts on 21 September, before the suspension ends on the 30th, so the link alone keeps the
  // first from being found.
  const uint32_t LTroisieme = Sanction(LClasse, CLundi + 20, CLundi + 20, 1, D::Matin, CLundi + 19);
  q.SanctionsPrecedentesAvecSursis(LTroisieme, LTotal, LSanctions, false);
  EXPECT_TRUE(LSanctions.empty());
  // With true, the second still gets the first that its own link records.
  q.SanctionsPrecedentesAvecSursis(LSeconde, LTotal, LSanctions, true);
  EXPECT_EQ(LSanctions, V{LPremiere});
  EXPECT_EQ(LTotal, 3);
}

}  // namespace requetes_sanction_test

}  // namespace tessaron
