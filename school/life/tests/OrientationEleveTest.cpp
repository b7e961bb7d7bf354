// The pupils' orientation entries: one a pupil, kind and rank; copying the
// second-term family requests to the third stops at the limit of the
// pupil's level and keeps the council's opinion and the parents' answer.
#include <gtest/gtest.h>

#include <vector>

#include "school/interfaces/life/ServiceSco_OrientationEleve.h"
#include "school/life/tests/DossiersEssai.h"
#include "school/model/life/TableSco_RelationRessourceEleve.h"
#include "school/model/life/TablesScoOrientation.h"
#include "school/model/settings/ParametresAnnee.h"
#include "school/model/structure/TableSco_Classe.h"
#include "school/model/structure/TableSco_Niveau.h"
#include "service/base/ResultatOperationTableau.h"

namespace tessaron {
namespace essai_orientation_eleve {

// Enters orientation requests for one pupil through the service, then has them carried from one
// kind to another and checks the result in the table. DansUneClasse builds the chain that the
// carrying-over follows, from pupil to class to level to limit; a test that skips it has a pupil
// without a limit. Entree is the short way to add a request, and TrouverOrientation answers 0 when
// no entry has the given pupil, kind and rank.
class OrientationsEleve : public ::testing::Test {
 protected:
  // The pupil is in no class at this stage; a test that needs one calls DansUneClasse first.
  OrientationsEleve() {
    B()->ParametresAnnee()->SetPremiereDate(45170);
    B()->ParametresAnnee()->SetDerniereDate(45500);
    Eleve = E.Eleve();
  }
  // Lets go of the service before the school is destroyed.
  ~OrientationsEleve() override { S = nullptr; }
  TBaseXiSco* B() { return E.B(); }
  TXiOrientationEleve* T() { return B()->XiOrientationEleve(); }
  // The pupil in a class of a level whose second-step limit is ALimite.
  void DansUneClasse(int32_t ALimite) {
    TypeNiveau v;
    B()->XiNiveau()->ValeursParDefaut(v);
    v.Libelle = u"Troisième";
    // Only this step's limit is set; the others keep their default values. The copy to
    // CO_DemandeFamilleT3 is held to it.
    v.NombreMaxDemandeFamille[Etape2] = ALimite;
    TypeClasse c;
    B()->XiClasse()->ValeursParDefaut(c);
    c.Nom = u"3e B";
    // The level is created first because the class stores its number; the relation below needs the
    // class's number in the same way.
    c.NumeroNiveau = E.Refs.Creer(B()->XiNiveau(), v);
    TypeRelationRessourceEleve r;
    r.GenreRessource = TypeGenreRessource::Classe;
    r.NumeroRessource = E.Refs.Creer(B()->XiClasse(), c);
    r.NumeroEleve = Eleve;
    // Covers the whole year set in the constructor, so the pupil counts as in the class on any day
    // of it.
    r.DateDebut = 45170;
    r.DateFin = 45500;
    B()->XiRelationRessourceEleve()->CreerArticle(r);
  }
  // Goes through the service rather than the table, so the rule of one entry for a pupil, kind and
  // rank applies to the test's own data too.
  uint32_t Entree(TypeGenreOrientation AGenre, uint32_t AOrdre, const char16_t* ACommentaire) {
    TypeOrientationEleve o;
    T()->ValeursParDefaut(o);
    o.NumeroEleve = Eleve;
    o.GenreOrientation = AGenre;
    o.Ordre = AOrdre;
    o.Commentaire = ACommentaire;
    o.OrigineSaisie = OSO_Internet;
    uint32_t n = 0;
    S->CreerSurModele(o, n);
    return n;
  }

  essai_dossiers::TEcoleDossiers E;
  IPtr<IServiceOrientationEleve> S = E.Service<IServiceOrientationEleve>();
  uint32_t Eleve = 0;
};

TEST_F(OrientationsEleve, UneEntreeParEleveGenreEtRang) {
  uint32_t n = 0, LSeconde = 0;
  S->Creer(Eleve, CO_DemandeFamilleT2, 1, OSO_Internet, n);
  // Another origin does not make it a different entry: pupil, kind and rank are the same as the
  // first one's.
  EXPECT_THROW(S->Creer(Eleve, CO_DemandeFamilleT2, 1, OSO_Malvero, LSeconde),
               EExceptionCreationImpossible);
  // Rank 2 is free, so only the unknown pupil can be the cause of this refusal.
  EXPECT_THROW(S->Creer(Eleve + 99, CO_DemandeFamilleT2, 2, OSO_Malvero, LSeconde),
               EExceptionArticleInexistant);
  EXPECT_EQ(T()->ListerParEleve(Eleve), std::vector<uint32_t>{n});
}

TEST_F(OrientationsEleve, ReportDesDemandesDansLaLimite) {
  // A limit of 2 against the three requests below: ranks 1 and 2 pass, rank 3 does not.
  DansUneClasse(2);
  Entree(CO_DemandeFamilleT2, 1, u"un");
  Entree(CO_DemandeFamilleT2, 2, u"deux");
  Entree(CO_DemandeFamilleT2, 3, u"trois");
  // Rank 1 already exists in the target kind, so the copy has to update this entry, while rank 2
  // has to be created.
  const uint32_t LExistante = Entree(CO_DemandeFamilleT3, 1, u"ancien");
  TypeOrientationEleve o = T()->Article(LExistante);
  o.AvisConseil = AVO_Favorable;
  o.AcceptationDesParents = TRP_Refus;
  S->Modifier(LExistante, o);

  IPtr<IResultat> r = S->ReporterOrientationTableauElevesDeType1VersType2(
      std::vector<uint32_t>{Eleve}, CO_DemandeFamilleT2, CO_DemandeFamilleT3,
      OOT_ContinuerSiErreurRetourSucces);
  ASSERT_TRUE(r);
  // The count is 0 although rank 1 was rewritten and rank 2 created, so it cannot be read as the
  // number of requests copied.
  EXPECT_EQ(Supports<IResultatOperationTableau>(r)->GetNbSucces(), 0);
  const TypeOrientationEleve& t1 = T()->Article(LExistante);
  // The family's text is replaced, "ancien" by "un", while the two answers given on the old entry
  // stay.
  EXPECT_EQ(t1.Commentaire, u"un");
  EXPECT_EQ(t1.AvisConseil, AVO_Favorable);
  EXPECT_EQ(t1.AcceptationDesParents, TRP_Refus);
  const uint32_t t2 = T()->TrouverOrientation(Eleve, CO_DemandeFamilleT3, 2);
  ASSERT_NE(t2, 0u);
  EXPECT_EQ(T()->Article(t2).Commentaire, u"deux");
  EXPECT_EQ(T()->Article(t2).OrigineSaisie, OSO_Internet);
  // Rank 3 is beyond the limit and is left out without making the call fail.
  EXPECT_EQ(T()->TrouverOrientation(Eleve, CO_DemandeFamilleT3, 3), 0u);
}

// No class means no level to take a limit from, and nothing is copied. It is not an error: the
// call does not throw, even with OOT_AnnulerSiErreur.
TEST_F(OrientationsEleve, HorsClasseRienNEstReporte) {
  Entree(CO_DemandeFamilleT2, 1, u"un");
  S->ReporterOrientationTableauElevesDeType1VersType2(
      std::vector<uint32_t>{Eleve}, CO_DemandeFamilleT2, CO_DemandeFamilleT3, OOT_AnnulerSiErreur);
  EXPECT_EQ(T()->TrouverOrientation(Eleve, CO_DemandeFamilleT3, 1), 0u);
}

}  // namespace essai_orientation_eleve
}  // namespace tessaron
