// Orientations and their specialities: a deletion takes the level and
// establishment links and the specialities (with their own links) with it
// and leaves the pupils' entries in place without them; a refusal on the
// way undoes it whole.
#include <gtest/gtest.h>

#include <vector>

#include "school/interfaces/life/ServiceSco_Orientation.h"
#include "school/interfaces/life/ServiceSco_OrientationEleve.h"
#include "school/interfaces/life/ServiceSco_RelationOrientationEtablissement.h"
#include "school/interfaces/life/ServiceSco_RelationOrientationNiveau.h"
#include "school/interfaces/life/ServiceSco_RelationSpecialiteOption.h"
#include "school/interfaces/life/ServiceSco_Specialite.h"
#include "school/interfaces/structure/ServiceSco_Etablissement.h"
#include "school/life/tests/DossiersEssai.h"
#include "school/model/life/TablesScoOrientation.h"
#include "school/model/structure/TableSco_Etablissement.h"
#include "service/base/ResultatOperationTableau.h"

namespace tessaron {
namespace essai_orientation {

// A relation service that refuses every deletion, as one that is not built.
class TOrientationsEtablissementRefusees
    : public essai_dossiers::TDouble,
      public TNonApplicable_IServiceRelationOrientationEtablissement {
 public:
  // No operation is overridden here, so a call through the interface falls to the TNonApplicable_
  // base; UnRefusEnCheminAnnuleTout counts on that call to throw.
  TS_CLASSE(TOrientationsEtablissementRefusees, essai_dossiers::TDouble)
  TS_INTERFACES(IServiceRelationOrientationEtablissement)
  using essai_dossiers::TDouble::TDouble;
};

// Googletest builds a new fixture for each test, so each starts from the same small school: one
// orientation with one speciality, and no link until Relier is called.
class Orientations : public ::testing::Test {
 protected:
  Orientations() {
    Eleve = E.Eleve();
    TypeEtablissement e;
    B()->XiEtablissement()->ValeursParDefaut(e);
    e.Nom = u"Lycée du Parc";
    Etablissement = E.Refs.Creer(B()->XiEtablissement(), e);
    TypeOption o;
    B()->XiOption()->ValeursParDefaut(o);
    o.Option1 = u"Latin";
    Option = B()->XiOption()->CreerArticle(o);
    // The orientation comes before the speciality because Creer hands back its number in
    // Orientation and the speciality must name an existing one: RefusAvantToutChangement shows
    // that 0 or an unknown number throws.
    S->Creer(u"Seconde générale", CycleLong, Orientation);
    E.Service<IServiceSpecialite>()->Creer(u"Sciences", Orientation, Specialite);
  }
  // The service is let go here, before the members are destroyed, so that it does not outlive the
  // school it came from.
  ~Orientations() override { S = nullptr; }
  TBaseXiSco* B() { return E.B(); }

  // The orientation's links, its speciality's links and two pupil entries
  // naming it, one also naming the speciality.
  void Relier() {
    uint32_t n = 0;
    E.Service<IServiceRelationOrientationNiveau>()->Creer(Orientation, E.Niveau(OCN_Pre_3EME), 0,
                                                          LienNiveau);
    E.Service<IServiceRelationOrientationEtablissement>()->Creer(Orientation, Etablissement,
                                                                 LienEtablissement);
    E.Service<IServiceRelationSpecialiteOption>()->Creer(Option, Specialite, n);
    E.Service<IServiceRelationSpecialiteEtablissement>()->Creer(Specialite, Etablissement, n);
    // The two entries differ only in order and speciality, where 0 means none. This lets a test
    // tell the loss of the speciality from the loss of the orientation.
    Voeu1 = Entree(1, Specialite);
    Voeu2 = Entree(2, 0);
  }
  // Besides the orientation, the entry carries an establishment and a comment, so that a test can
  // check that a deletion clears only the numbers of what has gone.
  uint32_t Entree(uint32_t AOrdre, uint32_t ASpecialite) {
    TypeOrientationEleve o;
    B()->XiOrientationEleve()->ValeursParDefaut(o);
    o.NumeroEleve = Eleve;
    o.GenreOrientation = CO_DemandeFamilleT2;
    o.Ordre = AOrdre;
    o.NumeroOrientation = Orientation;
    o.NumeroSpecialite = ASpecialite;
    o.NumeroEtablissement = Etablissement;
    o.Commentaire = u"internat";
    uint32_t n = 0;
    E.Service<IServiceOrientationEleve>()->CreerSurModele(o, n);
    return n;
  }
  // The rows the deletion takes, counted.
  std::vector<int32_t> Lignes() {
    // Tests compare this list by position: orientation, speciality, the orientation's level and
    // establishment links, then the speciality's option and establishment links. The counts cover
    // whole tables, which works because each test controls every row made in them. Pupil entries
    // are not counted.
    return {B()->XiOrientation()->NbArticles(),
            B()->XiSpecialite()->NbArticles(),
            B()->XiRelationOrientationNiveau()->NbArticles(),
            B()->XiRelationOrientationEtablissement()->NbArticles(),
            B()->XiRelationSpecialiteOption()->NbArticles(),
            B()->XiRelationSpecialiteEtablissement()->NbArticles()};
  }

  // E must stay declared before S, whose initializer asks E for the service; members are built in
  // declaration order.
  essai_dossiers::TEcoleDossiers E;
  IPtr<IServiceOrientation> S = E.Service<IServiceOrientation>();
  uint32_t Eleve = 0, Etablissement = 0, Option = 0, Orientation = 0, Specialite = 0;
  uint32_t LienNiveau = 0, LienEtablissement = 0, Voeu1 = 0, Voeu2 = 0;
};

TEST_F(Orientations, LaSuppressionEmporteSesLiensEtLaisseLesVoeux) {
  Relier();
  ASSERT_EQ(Lignes(), (std::vector<int32_t>{1, 1, 1, 1, 1, 1}));
  S->Supprimer(Orientation, false);
  EXPECT_EQ(Lignes(), (std::vector<int32_t>{0, 0, 0, 0, 0, 0}));
  for (uint32_t n : {Voeu1, Voeu2}) {
    ASSERT_TRUE(B()->XiOrientationEleve()->ArticleExiste(n));
    const TypeOrientationEleve& o = B()->XiOrientationEleve()->Article(n);
    EXPECT_EQ(o.NumeroOrientation, 0u);
    EXPECT_EQ(o.NumeroSpecialite, 0u);
    // The establishment stays although the orientation's link to it is gone: the entry holds the
    // establishment's own number, not the link's.
    EXPECT_EQ(o.NumeroEtablissement, Etablissement);
    EXPECT_EQ(o.Commentaire, u"internat");
  }
}

TEST_F(Orientations, UnRefusEnCheminAnnuleTout) {
  Relier();
  // The refusing service is put in place only after Relier, which needs the real one to create the
  // establishment link.
  IPtr<IProxyServiceInvocable> p =
      Nouveau<essai_structure::TProxyDouble>(IServiceRelationOrientationEtablissement::IID);
  p->SetService(IPtr<IInterface>(Nouveau<TOrientationsEtablissementRefusees>(B(), &E.Journal)));
  E.Proxies.SetProxy(IServiceRelationOrientationEtablissement::IID, p);
  EXPECT_ANY_THROW(S->Supprimer(Orientation, true));
  EXPECT_EQ(Lignes(), (std::vector<int32_t>{1, 1, 1, 1, 1, 1}));
  // The counts alone would not show an entry that had lost its numbers, so the entries are read as
  // well.
  EXPECT_EQ(B()->XiOrientationEleve()->Article(Voeu1).NumeroSpecialite, Specialite);
  EXPECT_EQ(B()->XiOrientationEleve()->Article(Voeu2).NumeroOrientation, Orientation);
}

TEST_F(Orientations, RefusAvantToutChangement) {
  uint32_t n = 0;
  EXPECT_THROW(S->Supprimer(Orientation + 99, false), EExceptionArticleInexistant);
  EXPECT_THROW(E.Service<IServiceSpecialite>()->Creer(u"Arts", Orientation + 99, n),
               EExceptionArticleInexistant);
  EXPECT_THROW(E.Service<IServiceSpecialite>()->Creer(u"Arts", 0, n), EExceptionArticleInexistant);
  // Relier was not called, so the untouched state is one orientation, one speciality and four
  // empty link tables.
  EXPECT_EQ(Lignes(), (std::vector<int32_t>{1, 1, 0, 0, 0, 0}));
}

TEST_F(Orientations, SuppressionEnTableauEtSansLiens) {
  uint32_t LSeconde = 0;
  S->Creer(u"Seconde professionnelle", CycleCourt, LSeconde);
  // The first orientation has a speciality but no links and the second has nothing at all, so the
  // deletion must cope with both.
  const std::vector<uint32_t> t{Orientation, LSeconde};
  IPtr<IResultat> r = S->SupprimerTableau(t, OOT_AnnulerSiErreur);
  EXPECT_EQ(B()->XiOrientation()->NbArticles(), 0);
  EXPECT_EQ(B()->XiSpecialite()->NbArticles(), 0);
}

TEST_F(Orientations, LaSpecialiteSupprimeeQuitteLesVoeux) {
  Relier();
  E.Service<IServiceSpecialite>()->Supprimer(Specialite);
  // Only the speciality and its two links go; the orientation keeps its level and establishment
  // links, hence the 1 in third and fourth place.
  EXPECT_EQ(Lignes(), (std::vector<int32_t>{1, 0, 1, 1, 0, 0}));
  EXPECT_EQ(B()->XiOrientationEleve()->Article(Voeu1).NumeroSpecialite, 0u);
  EXPECT_EQ(B()->XiOrientationEleve()->Article(Voeu1).NumeroOrientation, Orientation);
}

}  // namespace essai_orientation
}  // namespace tessaron
