// The opinion services: head teacher's opinions, orientation opinions and
// comments.
#include <gtest/gtest.h>

#include <string>

#include "school/interfaces/grading/ServiceSco_AvisChefDEtablissement.h"
#include "school/interfaces/life/ServiceSco_AvisOrientation.h"
#include "school/interfaces/life/ServiceSco_CommentaireOrientation.h"
#include "school/model/grading/TablesScoBulletins.h"
#include "school/model/grading/TablesScoCompetences.h"
#include "school/model/life/TableSco_Eleve.h"
#include "school/model/life/TablesScoOrientation.h"
#include "school/structure/tests/EcoleEssai.h"

namespace tessaron {
namespace essai_avis {

using namespace essai_structure;

// Finds a service's declaration by its exact name. An unknown name throws, so the reference
// returned is that of a declared service.
const TDeclarationService& Declaration(const char16_t* ANom) {
  for (const TDeclarationService* d : ServicesDeclares())
    if (d->Nom == ANom) return *d;
  throw Exception(u"service non déclaré");
}

class AvisChefDEtablissement : public ::testing::Test {
 protected:
  // The predefined opinion is created like any other, then protected through the table. S can be
  // initialised from E because E is declared first.
  AvisChefDEtablissement() : S(E.Service<IServiceAvisChefDEtablissement>()) {
    Predefini = Creer(u"Très favorable", OCACDE_TresFavorable);
    T()->ProtegerAvis(Predefini);
  }
  ~AvisChefDEtablissement() override { S = nullptr; }
  TXiAvisChefDEtablissement* T() { return E.Base->XiAvisChefDEtablissement(); }
  // Goes through the service, so a label already taken throws here. The opinion starts active,
  // which lets a test see a deactivation take effect.
  uint32_t Creer(const UString& ALibelle,
                 TypeOrigineCreationAvisChefDEtablissement AOrigine = OCACDE_NonRempli) {
    TypeAvisChefDEtablissement a;
    a.OrigineCreation = AOrigine;
    a.Libelle = ALibelle;
    a.Actif = true;
    uint32_t n = 0;
    S->CreerSurModele(a, n);
    return n;
  }
  // A pupil's exam record naming the opinion, with the data the opinion
  // must not take away.
  // A pupil of its own each time: a pupil has one record per stage.
  uint32_t InfosBrevet(uint32_t AAvis) {
    TypeEleve e;
    E.Base->XiEleve()->ValeursParDefaut(e);
    e.Nom = u"BREVET" + U(std::to_string(++FEleves));
    TypeInfosBrevetEleve r;
    r.NumeroEleve = E.Refs.Creer(E.Base->XiEleve(), e);
    r.NumeroAvisChefDEtablissement = AAvis;
    // This value and the date below are there to be read back after a deletion: they show that
    // only the reference to the opinion was cleared.
    r.EvaluationA2LangueRegionale = 3;
    r.DateAttestationSocle = 45000;
    return E.Refs.Creer(E.Base->XiInfosBrevetEleve(), r);
  }

  TEcoleEssai E;
  IPtr<IServiceAvisChefDEtablissement> S;
  uint32_t Predefini = 0;

 private:
  int FEleves = 0;
};

TEST_F(AvisChefDEtablissement, LePredefiniRefuseSesReglagesMaisSeReecritEntier) {
  // Each refused call is held as a function, so one loop can require an exception from every one
  // of them. The record is then read again to see that its label and its active state did not
  // move.
  const std::function<void()> KRefus[] = {
      [&] { S->ModifierLibelle(Predefini, u"Excellent"); },
      [&] { S->ModifierOrdre(Predefini, 4); },
      [&] { S->ModifierActivation(Predefini, false); },
      [&] { S->Supprimer(Predefini); },
  };
  for (const auto& f : KRefus) EXPECT_THROW(f(), Exception);
  EXPECT_EQ(T()->Article(Predefini).Libelle, u"Très favorable");
  EXPECT_TRUE(T()->Article(Predefini).Actif);

  // Rewriting the whole record from a model is accepted where the single setters are refused. The
  // model's Ident is set to 0 on purpose: the record must keep its own.
  TypeAvisChefDEtablissement a = T()->Article(Predefini);
  a.Libelle = u"Très favorable !";
  a.Ident = 0;
  S->ModifierSurModele(Predefini, a);
  EXPECT_EQ(T()->Article(Predefini).Libelle, u"Très favorable !");
  EXPECT_EQ(T()->Article(Predefini).Ident, E.Base->XiAvisChefDEtablissement()->GetIdent(Predefini));
}

TEST_F(AvisChefDEtablissement, ReglagesDUnAvisUtilisateur) {
  const uint32_t n = Creer(u"Passable");
  // The three settings are made in turn and read together afterwards, so a setter that overwrote
  // the field of an earlier one would show.
  S->ModifierOrdre(n, 7);
  S->ModifierActivation(n, false);
  S->ModifierLibelle(n, u"Assez passable");
  const TypeAvisChefDEtablissement a = T()->Article(n);
  EXPECT_EQ(a.Ordre, 7);
  EXPECT_FALSE(a.Actif);
  EXPECT_EQ(a.Libelle, u"Assez passable");
  // A text taken, an unknown number.
  EXPECT_THROW(S->ModifierLibelle(n, u"Très favorable"), Exception);
  EXPECT_THROW(Creer(u"Très favorable"), Exception);
  // Only one opinion was added to the predefined one, so n + 50 is a number without a record.
  EXPECT_THROW(S->ModifierOrdre(n + 50, 1), Exception);
  EXPECT_EQ(T()->Article(n).Libelle, u"Assez passable");
}

// Deleting an opinion keeps the pupils' exam records, their reference
// cleared; the other opinion's records are left alone.
TEST_F(AvisChefDEtablissement, LaSuppressionGardeLesInfosBrevet) {
  // Two records name the deleted opinion, to show that all its references are cleared and not just
  // the first. The record of LAutre is the control.
  const uint32_t n = Creer(u"Passable"), LAutre = Creer(u"Réservé");
  const uint32_t a = InfosBrevet(n), b = InfosBrevet(n), c = InfosBrevet(LAutre);
  S->Supprimer(n);
  EXPECT_FALSE(T()->ArticleExiste(n));
  TXiInfosBrevetEleve* i = E.Base->XiInfosBrevetEleve();
  for (uint32_t r : {a, b}) {
    ASSERT_TRUE(i->ArticleExiste(r));
    EXPECT_EQ(i->Article(r).NumeroAvisChefDEtablissement, 0u);
    EXPECT_EQ(i->Article(r).EvaluationA2LangueRegionale, 3u);
    EXPECT_EQ(i->Article(r).DateAttestationSocle, 45000);
  }
  EXPECT_EQ(i->Article(c).NumeroAvisChefDEtablissement, LAutre);
}

// Under OOT_AnnulerSiErreur the predefined opinion in the array undoes the
// deletion before it, the cleared references included.
TEST_F(AvisChefDEtablissement, UnTableauRefuseNeLaisseRien) {
  const uint32_t n = Creer(u"Passable");
  const uint32_t a = InfosBrevet(n);
  // The order matters: n comes first, so its deletion is already done when the predefined opinion
  // is refused. The other way round, there would be nothing to undo.
  const uint32_t v[] = {n, Predefini};
  EXPECT_THROW(S->SupprimerTableau(v, OOT_AnnulerSiErreur), Exception);
  EXPECT_TRUE(T()->ArticleExiste(n));
  EXPECT_EQ(E.Base->XiInfosBrevetEleve()->Article(a).NumeroAvisChefDEtablissement, n);
  // The same array under the other option: n goes, the predefined opinion stays, and the call
  // hands back a result instead of throwing.
  const IPtr<IResultat> r = S->SupprimerTableau(v, OOT_ContinuerSiErreur);
  EXPECT_FALSE(T()->ArticleExiste(n));
  EXPECT_TRUE(T()->ArticleExiste(Predefini));
  ASSERT_TRUE(r);
}

// The list's deletion asks an administrator; its setters a modifying
// connection.
TEST_F(AvisChefDEtablissement, DroitsDistants) {
  const uint32_t n = Creer(u"Passable");
  // Remote calls name the opinion by its Ident, while the checks on the table use its number. The
  // Ident is taken now, since the record will be gone at the end.
  const uint32_t LIdent = T()->GetIdent(n);
  const TDeclarationService& d = Declaration(u"TServiceAvisChefDEtablissement");
  TAppelantDistant<IServiceAvisChefDEtablissement> LModif(E, d, TConnexion::Modification);
  LModif->ModifierOrdre(LIdent, 3);
  EXPECT_EQ(T()->Article(n).Ordre, 3);
  // The refusal is for want of rights, not for want of a record: the administrator's call below,
  // with the same Ident, succeeds. The type of the exception is left open.
  EXPECT_ANY_THROW(LModif->Supprimer(LIdent));
  EXPECT_TRUE(T()->ArticleExiste(n));
  TAppelantDistant<IServiceAvisChefDEtablissement> LAdmin(E, d, TConnexion::Administrateur);
  LAdmin->Supprimer(LIdent);
  EXPECT_FALSE(T()->ArticleExiste(n));
}

class AvisOrientation : public ::testing::Test {
 protected:
  // Both service references are dropped before any member is destroyed, E included.
  ~AvisOrientation() override {
    S = nullptr;
    C = nullptr;
  }
  TEcoleEssai E;
  IPtr<IServiceAvisOrientation> S = E.Service<IServiceAvisOrientation>();
  IPtr<IServiceCommentaireOrientation> C = E.Service<IServiceCommentaireOrientation>();
};

TEST_F(AvisOrientation, TexteUniqueEtRenommage) {
  uint32_t n = 0, m = 0;
  S->Creer(u"Favorable", n);
  S->Creer(u"Réservé", m);
  // Counted after the two creations, so that an equal count after the refused duplicate proves no
  // record was left behind.
  const int32_t LAvant = E.Base->XiAvisOrientation()->NbArticles();
  uint32_t x = 0;
  EXPECT_THROW(S->Creer(u"Favorable", x), Exception);
  EXPECT_EQ(E.Base->XiAvisOrientation()->NbArticles(), LAvant);
  // Uniqueness holds for renaming as well as for creation. The same call with a free text then
  // passes, so it is the text that was refused.
  EXPECT_THROW(S->ModifierLibelle(m, u"Favorable"), Exception);
  S->ModifierLibelle(m, u"Très réservé");
  EXPECT_EQ(E.Base->XiAvisOrientation()->Article(m).Libelle, u"Très réservé");
  S->Supprimer(n);
  EXPECT_FALSE(E.Base->XiAvisOrientation()->ArticleExiste(n));
  // The first deletion removed the record, and asking for it again is an error rather than a call
  // without effect.
  EXPECT_THROW(S->Supprimer(n), Exception);
}

TEST_F(AvisOrientation, Commentaires) {
  uint32_t n = 0, m = 0;
  C->Creer(u"Passerelle", n);
  C->Creer(u"Redoublement", m);
  EXPECT_THROW(C->Modifier(m, u"Passerelle"), Exception);
  C->Modifier(m, u"Réorientation");
  // The model sets only the label and no Ident, yet after the rewrite the record must still bear
  // the Ident the table knows for its number.
  TypeCommentaireOrientation c;
  c.Libelle = u"Passerelle vers la seconde";
  C->ModifierSurModele(n, c);
  TXiCommentaireOrientation* t = E.Base->XiCommentaireOrientation();
  EXPECT_EQ(t->Article(m).Libelle, u"Réorientation");
  EXPECT_EQ(t->Article(n).Libelle, u"Passerelle vers la seconde");
  EXPECT_EQ(t->Article(n).Ident, t->GetIdent(n));
  // m is left in place; only the comment that was rewritten from the model is deleted.
  C->Supprimer(n);
  EXPECT_FALSE(t->ArticleExiste(n));
}

}  // namespace essai_avis
}  // namespace tessaron
