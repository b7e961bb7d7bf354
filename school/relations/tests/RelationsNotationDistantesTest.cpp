// The grading and progression links as clients call them: the teachers'
// sums recomputed by administrators only, the homework periods' parallel
// arrays of unequal lengths refused before any change, and a folder
// element's rank set by Ident over the dispatch.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "essais/RefusEssai.h"
#include "school/base/tests/BaseScoEssai.h"
#include "school/base/tests/ReferencesRequisesEssai.h"
#include "school/frame/ServiceDeclare.h"
#include "school/frame/tests/ConnexionEssai.h"
#include "school/interfaces/grading/ServiceSco_RelationDevoirService.h"
#include "school/interfaces/grading/ServiceSco_RelationDossierProgressionElement.h"
#include "school/interfaces/grading/ServiceSco_RelationProfMetaMatiere.h"
#include "school/interfaces/grading/ServiceSco_RelationProgressionProfesseur.h"
#include "school/model/grading/TableSco_PeriodeNotation.h"
#include "school/model/grading/TableSco_Service.h"
#include "school/model/grading/TablesScoCahierDeTexte.h"
#include "school/model/grading/TablesScoDevoirsNotes.h"
#include "school/model/people/TableSco_Professeur.h"
#include "school/model/structure/TableSco_Matiere.h"
#include "school/relations/tests/ClientDistantEssai.h"
#include "school/relations/tests/LignesDevoirsEssai.h"

namespace tessaron {
namespace essai_relations_notation_distantes {
namespace {

using essai::Refus;
using TArticles = std::vector<uint32_t>;
using essai_client_distant::TClientEssai;

// No list of services here, unlike the fixtures that call them locally: each test opens a
// TClientEssai on the base and gets its services from it. Rows are prepared and read back directly
// in the tables.
class RelationsNotationDistantes : public ::testing::Test {
 protected:
  // Makes a new teacher on each call. The name comes from the row count, so that two teachers of
  // one test do not share it.
  uint32_t Professeur() {
    TypeProfesseur p;
    Base->XiProfesseur()->ValeursParDefaut(p);
    p.Nom = u"P" + U(std::to_string(Base->XiProfesseur()->NbArticles()));
    return Refs.Creer(Base->XiProfesseur(), p);
  }
  TBaseScoEssai Base;
  TReferencesRequisesEssai Refs;
};

TEST_F(RelationsNotationDistantes, RecalculerReserveAuxAdministrateurs) {
  const uint32_t p = Professeur();
  // Tables work with row numbers, clients with Idents. What goes through a client's service is
  // converted first, and what is read back from a table uses the number.
  const uint32_t LIdent = Base->XiProfesseur()->GetIdent(p);
  {
    // The flag says whether the client is an administrator. The block closes this client before
    // the administrator's is opened.
    TClientEssai c(&*Base, false);
    // Only a part of the message is looked for. The same call with the same Ident succeeds below,
    // so the refusal comes from the client's rights and not from the argument.
    EXPECT_NE(Refus([&] {
                c.Service<IServiceRelationProfMetaMatiere>()->Recalculer(LIdent);
              }).find("refusé"),
              std::string::npos);
  }
  TClientEssai c(&*Base, true);
  EXPECT_EQ(Refus([&] { c.Service<IServiceRelationProfMetaMatiere>()->Recalculer(LIdent); }),
            "(rien)");
}

// Each array of unequal length refused before any row changes; equal
// ones give each service its periods.
TEST_F(RelationsNotationDistantes, PeriodesDuDevoirEnTableauxParalleles) {
  TArticles LPeriodes;
  for (const char16_t* n : {u"P1", u"P2", u"P3"}) {
    TypePeriodeNotation x;
    Base->XiPeriodeNotation()->ValeursParDefaut(x);
    x.Libelle = n;
    LPeriodes.push_back(Refs.Creer(Base->XiPeriodeNotation(), x));
  }
  const uint32_t d = lignes_devoirs_essai::Devoir(&*Base, Refs);
  TArticles LServices, LLignes;
  for (int k = 0; k < 2; ++k) {
    TypeMatiere m;
    Base->XiMatiere()->ValeursParDefaut(m);
    m.Libelle = u"Matière" + U(std::to_string(k));
    TypeService s;
    Base->XiService()->ValeursParDefaut(s);
    s.GenreService = GS_Matiere;
    s.NumeroMatiere = Refs.Creer(Base->XiMatiere(), m);
    LServices.push_back(Refs.Creer(Base->XiService(), s));
    TypeRelationDevoirService r;
    r.NumeroDevoir = d;
    r.NumeroService = LServices.back();
    // Both rows start with the first period as principal and none as secondary. The refused cases
    // pass only the second and third periods, so even a partial write would show.
    r.NumeroPeriodeNotationPrincipale = LPeriodes[0];
    LLignes.push_back(Base->XiRelationDevoirService()->CreerArticle(r));
  }
  TClientEssai c(&*Base, false);
  IPtr<IServiceRelationDevoirService> s = c.Service<IServiceRelationDevoirService>();
  // Keeps the order of the list it converts. The arrays are matched by position, so the Ident at
  // place k must stay that of the row at place k.
  auto Idents = [&](TXiClientServeur_* t, const TArticles& l) {
    TArticles r;
    for (uint32_t n : l) r.push_back(t->GetIdent(n));
    return r;
  };
  const TArticles LS = Idents(Base->XiService(), LServices);
  const TArticles LP = Idents(Base->XiPeriodeNotation(), LPeriodes);
  const uint32_t LD = Base->XiDevoir()->GetIdent(d);
  struct TCas {
    const char* Nom;
    TArticles Principales, Secondaires;
  };
  // Two services are passed, so each period array must have exactly two elements. In the last case
  // the two arrays agree with each other but not with the services, and that is refused too.
  const TCas LCas[] = {
      {"principales courtes", {LP[1]}, {LP[2], LP[2]}},
      {"secondaires courtes", {LP[1], LP[1]}, {LP[2]}},
      {"principales longues", {LP[1], LP[1], LP[1]}, {LP[2], LP[2]}},
      {"vides", {}, {}},
  };
  for (const TCas& k : LCas) {
    SCOPED_TRACE(k.Nom);
    EXPECT_EQ(Refus([&] {
                // The continuing policy is asked for on purpose: arrays that do not match are
                // refused as a whole, not element by element.
                s->ModifierPeriodesDuDevoirNumeroPourTableau(LS, LD, k.Principales, k.Secondaires,
                                                             OOT_ContinuerSiErreur);
              }),
              "Modification impossible");
    for (uint32_t n : LLignes) {
      EXPECT_EQ(Base->XiRelationDevoirService()->Article(n).NumeroPeriodeNotationPrincipale,
                LPeriodes[0]);
      EXPECT_EQ(Base->XiRelationDevoirService()->Article(n).NumeroPeriodeNotationSecondaire, 0u);
    }
  }
  // By position, the first service gets the second period as principal and the third as secondary;
  // the second service gets the third and the first. One field of each row is then checked, which
  // would catch swapped services or swapped arrays.
  s->ModifierPeriodesDuDevoirNumeroPourTableau(LS, LD, TArticles{LP[1], LP[2]},
                                               TArticles{LP[2], LP[0]}, OOT_AnnulerSiErreur);
  EXPECT_EQ(Base->XiRelationDevoirService()->Article(LLignes[0]).NumeroPeriodeNotationPrincipale,
            LPeriodes[1]);
  EXPECT_EQ(Base->XiRelationDevoirService()->Article(LLignes[1]).NumeroPeriodeNotationSecondaire,
            LPeriodes[0]);
}

// A client sets a folder element's rank by Idents: the service is no
// longer local, its numbers bound.
TEST_F(RelationsNotationDistantes, RangDUnElementParLeClient) {
  TypeDossierProgression d;
  Base->XiDossierProgression()->ValeursParDefaut(d);
  d.Ordre = 1;
  const uint32_t LDossier = Refs.Creer(Base->XiDossierProgression(), d);
  const uint32_t p = Professeur();
  TArticles l;
  // Three elements of one folder with ranks 1, 2 and 3, created straight in the table so that the
  // starting ranks are known.
  for (int k = 1; k <= 3; ++k) {
    TypeRelationDossierProgressionElement r;
    r.NumeroDossierProgression = LDossier;
    r.GenreElementCDT = tGECDT_ContenuDeCours;
    TypeContenuDeCours x;
    r.NumeroElementCDT = Base->XiContenuDeCours()->CreerArticle(x);
    r.NumeroProfesseur = p;
    r.Ordre = k;
    l.push_back(Base->XiRelationDossierProgressionElement()->CreerArticle(r));
  }
  TClientEssai c(&*Base, false);
  // Moves the third element to rank 1. The two others make room by going down one place: ranks 1,
  // 2, 3 become 2, 3, 1.
  c.Service<IServiceRelationDossierProgressionElement>()->ModifierOrdre(
      Base->XiRelationDossierProgressionElement()->GetIdent(l[2]), 1, true);
  std::vector<int32_t> LRangs;
  // Read in the order of creation, not of rank, so each position of the result still stands for
  // the same element.
  for (uint32_t n : l)
    LRangs.push_back(Base->XiRelationDossierProgressionElement()->Article(n).Ordre);
  EXPECT_EQ(LRangs, (std::vector<int32_t>{2, 3, 1}));
}

// A teacher's client who owns nothing cannot add a teacher to a
// progression; its owner's can.
TEST_F(RelationsNotationDistantes, ProfesseursDUneProgressionParLeClient) {
  TypeProgression x;
  Base->XiProgression()->ValeursParDefaut(x);
  x.Titre = u"Histoire";
  const uint32_t LProgression = Refs.Creer(Base->XiProgression(), x);
  const uint32_t LProprietaire = Professeur(), LAutre = Professeur(), LTiers = Professeur();
  TypeRelationProgressionProfesseur r;
  r.NumeroProgression = LProgression;
  r.NumeroProfesseur = LProprietaire;
  // The first owner is written directly in the table, as going through the service would already
  // require an owner.
  r.Proprietaire = true;
  Base->XiRelationProgressionProfesseur()->CreerArticle(r);
  TXiClientServeur_* tp = Base->XiProfesseur();
  const uint32_t LIdentProgression = Base->XiProgression()->GetIdent(LProgression);
  TClientEssai c(&*Base, false);
  IPtr<IServiceRelationProgressionProfesseur> s =
      c.Service<IServiceRelationProgressionProfesseur>();
  uint32_t n = 0;
  {
    // The calls inside the block are made as this teacher; the sub-connection ends with the block,
    // and the next one takes the identity of the owner.
    essai_connexion::TSousConnexion k(essai_connexion::TGenreConnexion::Professeur,
                                      tp->GetIdent(LAutre));
    // The teacher tries to add himself as an owner. The check has to look at the links already
    // stored, not at the one being asked for, or he could grant himself the right.
    EXPECT_EQ(Refus([&] { s->Creer(LIdentProgression, tp->GetIdent(LAutre), true, n); }),
              "Seul un propriétaire de la progression peut en modifier les professeurs");
  }
  {
    essai_connexion::TSousConnexion k(essai_connexion::TGenreConnexion::Professeur,
                                      tp->GetIdent(LProprietaire));
    s->Creer(LIdentProgression, tp->GetIdent(LTiers), false, n);
  }
  // The owner's link and the one he has just added. The refused attempt left no row.
  EXPECT_EQ(
      Base->XiRelationProgressionProfesseur()->ListerRelationsDeLaProgression(LProgression).size(),
      2u);
}

}  // namespace
}  // namespace essai_relations_notation_distantes
}  // namespace tessaron
