// The exam series', the mentions' and the homework templates' services over
// the structure services' test kit.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/noyau/Exceptions.h"
#include "school/interfaces/grading/ServiceSco_ExamenScolaire.h"
#include "school/interfaces/grading/ServiceSco_Mention.h"
#include "school/interfaces/grading/ServiceSco_ModeleTravailAFaire.h"
#include "school/interfaces/grading/ServiceSco_RelationExamenScolaireMetaMatiere.h"
#include "school/interfaces/life/ServiceSco_Communication.h"
#include "school/interfaces/life/ServiceSco_Media.h"
#include "school/interfaces/life/ServiceSco_SuiviAbsenceRetard.h"
#include "school/model/grading/TableSco_PeriodeNotation.h"
#include "school/model/grading/TablesScoBulletins.h"
#include "school/model/grading/TablesScoCahierDeTexte.h"
#include "school/model/grading/TablesScoDevoirsNotes.h"
#include "school/model/grading/TablesScoExamens.h"
#include "school/model/life/TableSco_Communication.h"
#include "school/model/life/TableSco_Eleve.h"
#include "school/model/life/TableSco_Media.h"
#include "school/model/life/TableSco_SuiviAbsenceRetard.h"
#include "school/model/people/TableSco_Professeur.h"
#include "school/model/structure/TableSco_Classe.h"
#include "school/model/structure/TableSco_MetaMatiere.h"
#include "school/structure/tests/EcoleEssai.h"

namespace tessaron {
namespace essai_references_notation {

using namespace essai_structure;

// The exams' tests, deleted in the table as the service will.
class TEpreuvesEssai : public TDouble,
                       public TNonApplicable_IServiceRelationExamenScolaireMetaMatiere {
 public:
  TS_CLASSE(TEpreuvesEssai, TDouble)
  TS_INTERFACES(IServiceRelationExamenScolaireMetaMatiere)
  using TDouble::TDouble;
  // The journal line is written before the row goes, and SuppressionDUnExamen puts the same text
  // in Echecs to make this call fail. Any change to the wording or spacing here must be made there
  // too, or the failure case no longer triggers.
  void Supprimer(uint32_t n) override {
    J->Noter("Epreuve.Supprimer " + N(n));
    // The row really leaves the table, so the test can check the result with ArticleExiste instead
    // of only reading the journal.
    B->XiRelationExamenScolaireMetaMatiere()->Supprimer(n);
  }
};

// Communications and follow-ups written in the table, as their services will.
class TCommunicationsEssai : public TDouble, public TNonApplicable_IServiceCommunication {
 public:
  TS_CLASSE(TCommunicationsEssai, TDouble)
  TS_INTERFACES(IServiceCommunication)
  using TDouble::TDouble;
  // The journal line carries the new medium after the record's number, so a communication that
  // loses its medium is noted with a final 0.
  void Modifier(uint32_t n, TypeCommunication& r) override {
    J->Noter("Communication.Modifier " + N(n) + " " + N(r.NumeroMedia));
    B->XiCommunication()->Modifier(n, r);
  }
};

class TSuivisEssai : public TDouble, public TNonApplicable_IServiceSuiviAbsenceRetard {
 public:
  TS_CLASSE(TSuivisEssai, TDouble)
  TS_INTERFACES(IServiceSuiviAbsenceRetard)
  using TDouble::TDouble;
  // The record is read back, changed in one field and written whole, so the reply's medium and the
  // other fields survive. Medias relies on this when it checks that the two sides of a follow-up
  // are handled apart.
  void ModifierMedia(uint32_t n, uint32_t m) override {
    J->Noter("Suivi.ModifierMedia " + N(n) + " " + N(m));
    TypeSuiviAbsenceRetard r = B->XiSuiviAbsenceRetard()->Article(n);
    r.Envoi.NumeroMedia = m;
    B->XiSuiviAbsenceRetard()->Modifier(n, r);
  }
  // Same path as ModifierMedia, but on the reply's side. The text ends with the new medium:
  // clearing the reply of follow-up 1 is noted as "Suivi.ModifierMediaDeReponse 1 0", the form
  // that Medias gives to Echecs.
  void ModifierMediaDeReponse(uint32_t n, uint32_t m) override {
    J->Noter("Suivi.ModifierMediaDeReponse " + N(n) + " " + N(m));
    TypeSuiviAbsenceRetard r = B->XiSuiviAbsenceRetard()->Article(n);
    r.Reponse.NumeroMedia = m;
    B->XiSuiviAbsenceRetard()->Modifier(n, r);
  }
};

// GoogleTest builds a new instance for each TEST_F, so the base, the proxies and the journal held
// by E, with the failures asked of it, do not pass from one test to the next.
class ReferencesNotation : public ::testing::Test {
 protected:
  // Writes a row straight into its table, without going through the service under test, and
  // returns its number. This is how the tests get rows whose origin is predefined, since the
  // services' Creer calls used here take no origin.
  template <class T, class F>
  uint32_t Creer(TXiClientServeur<T>* ATable, F AAffecter) {
    T r;
    // The defaults come before AAffecter, so that the values chosen by a test are set last and are
    // the ones stored.
    ATable->InitialiserArticle(&r);
    AAffecter(r);
    return E.Refs.Creer(ATable, r);
  }
  TEcoleEssai E;
};

TEST_F(ReferencesNotation, SuppressionDUnExamen) {
  // The double is in place before the service is asked for, so the deletion of a series' tests
  // passes through TEpreuvesEssai, where it can be noted and made to fail.
  SubstituerDouble<IServiceRelationExamenScolaireMetaMatiere, TEpreuvesEssai>(&E.Proxies, &*E.Base,
                                                                              &E.Journal);
  IPtr<IServiceExamenScolaire> s = E.Service<IServiceExamenScolaire>();
  // Series x is the one deleted; y first serves as the untouched witness, then as the series whose
  // deletion fails.
  uint32_t x = 0, y = 0;
  s->Creer(OCES_Utilisateur, u"X", u"Ex", u"Examen X", u"", x);
  s->Creer(OCES_Utilisateur, u"Y", u"Ey", u"Examen Y", u"", y);
  auto Classe = [&](const char16_t* ANom, uint32_t AExamen) {
    return Creer(E.Base->XiClasse(), [&](TypeClasse& c) {
      c.Nom = ANom;
      c.NumeroExamenScolaire = AExamen;
    });
  };
  auto Eleve = [&](const char16_t* ANom, uint32_t AExamen) {
    return Creer(E.Base->XiEleve(), [&](TypeEleve& e) {
      e.Nom = ANom;
      e.NumeroExamenScolaire = AExamen;
    });
  };
  const uint32_t kx = Classe(u"3A", x), ky = Classe(u"3B", y);
  const uint32_t ex = Eleve(u"A", x), ey = Eleve(u"B", y);
  // Both exam tests share this one subject. A deletion that went by subject instead of by series
  // would also take ry, and the check on ry would catch it.
  const uint32_t m =
      Creer(E.Base->XiMetaMatiere(), [](TypeMetaMatiere& g) { g.Libelle = u"Lettres"; });
  auto Epreuve = [&](uint32_t AExamen) {
    return Creer(E.Base->XiRelationExamenScolaireMetaMatiere(),
                 [&](TypeRelationExamenScolaireMetaMatiere& r) {
                   r.NumeroExamenScolaire = AExamen;
                   r.NumeroMetaMatiere = m;
                 });
  };
  const uint32_t rx = Epreuve(x), ry = Epreuve(y);

  // The dependants are treated in two ways: classes and pupils stay with their series number set
  // back to 0, while the relations to subjects are deleted with the series.
  s->Supprimer(x);
  EXPECT_FALSE(E.Base->XiExamenScolaire()->ArticleExiste(x));
  EXPECT_EQ(E.Base->XiClasse()->Article(kx).NumeroExamenScolaire, 0u);
  EXPECT_EQ(E.Base->XiEleve()->Article(ex).NumeroExamenScolaire, 0u);
  EXPECT_FALSE(E.Base->XiRelationExamenScolaireMetaMatiere()->ArticleExiste(rx));
  // The other series keeps its classes, pupils and tests.
  EXPECT_EQ(E.Base->XiClasse()->Article(ky).NumeroExamenScolaire, y);
  EXPECT_EQ(E.Base->XiEleve()->Article(ey).NumeroExamenScolaire, y);
  EXPECT_TRUE(E.Base->XiRelationExamenScolaireMetaMatiere()->ArticleExiste(ry));

  // A failing test deletion leaves the series and its pupils as they were.
  E.Journal.Echecs.insert("Epreuve.Supprimer " + std::to_string(ry));
  // The class and the pupil must still point to y after the exception, whatever the service had
  // done before the failing call.
  EXPECT_THROW(s->Supprimer(y), Exception);
  EXPECT_TRUE(E.Base->XiExamenScolaire()->ArticleExiste(y));
  EXPECT_EQ(E.Base->XiClasse()->Article(ky).NumeroExamenScolaire, y);
  EXPECT_EQ(E.Base->XiEleve()->Article(ey).NumeroExamenScolaire, y);

  // The whole record keeps its Ident.
  TypeExamenScolaire r = E.Base->XiExamenScolaire()->Article(y);
  // Adding 50 makes the submitted Ident differ from the stored one, so finding LIdent afterwards
  // proves that the service ignored it. The short label changed in the same call proves that the
  // record was written at all.
  const uint32_t LIdent = r.Ident;
  r.Ident = LIdent + 50;
  r.LibelleCourt = u"Autre";
  s->Modifier(y, r);
  EXPECT_EQ(E.Base->XiExamenScolaire()->Article(y).Ident, LIdent);
  EXPECT_EQ(E.Base->XiExamenScolaire()->Article(y).LibelleCourt, u"Autre");
}

TEST_F(ReferencesNotation, ModelesDeTravailAFaire) {
  IPtr<IServiceModeleTravailAFaire> s = E.Service<IServiceModeleTravailAFaire>();
  const uint32_t p = Creer(E.Base->XiProfesseur(), [](TypeProfesseur& x) { x.Nom = u"P"; });
  uint32_t LPartage = 0, LDuProf = 0;
  // Teacher 0 is accepted and makes a template tied to nobody, whereas an unknown non-zero number
  // is refused further down.
  s->Creer(0, u"Partagé", G1_AApprendre, LPartage);
  s->Creer(p, u"À lui", G2_AFaire, LDuProf);
  EXPECT_EQ(E.Base->XiModeleTravailAFaire()->Article(LDuProf).NumeroProfesseur, p);
  // Starts at 9 so that the 0 read after the exception can only come from the service, which must
  // reset its output even when it refuses.
  uint32_t LRefuse = 9;
  EXPECT_THROW(s->Creer(p + 100, u"Personne", G2_AFaire, LRefuse), Exception);
  EXPECT_EQ(LRefuse, 0u);

  // Written through the table because the origin is what makes this template predefined, and the
  // service's Creer has no argument for it.
  const uint32_t LPredefini =
      Creer(E.Base->XiModeleTravailAFaire(), [](TypeModeleTravailAFaire& m) {
        m.Libelle = u"Leçon du jour";
        m.OrigineCreation = OCMTAF_Pre_LeconDuJour;
      });
  EXPECT_THROW(s->ModifierLibelle(LPredefini, u"Autre"), Exception);
  EXPECT_THROW(s->Supprimer(LPredefini), Exception);
  EXPECT_EQ(E.Base->XiModeleTravailAFaire()->Article(LPredefini).Libelle, u"Leçon du jour");
  s->ModifierLibelle(LPartage, u"Renommé");
  EXPECT_EQ(E.Base->XiModeleTravailAFaire()->Article(LPartage).Libelle, u"Renommé");
  // The predefined template comes first on purpose: its refusal happens before LDuProf is reached,
  // so the disappearance of LDuProf shows that the batch went on. With OOT_ContinuerSiErreur the
  // refusal is counted in the result, not thrown.
  IPtr<IResultat> r =
      s->SupprimerTableau(std::vector<uint32_t>{LPredefini, LDuProf}, OOT_ContinuerSiErreur);
  EXPECT_TRUE(E.Base->XiModeleTravailAFaire()->ArticleExiste(LPredefini));
  EXPECT_FALSE(E.Base->XiModeleTravailAFaire()->ArticleExiste(LDuProf));
  auto LTableau = Supports<IResultatOperationTableau>(r);
  // A fatal assertion, because the next line dereferences LTableau.
  ASSERT_TRUE(LTableau);
  EXPECT_EQ(LTableau->GetNbErreurs(), 1);
}

// A predefined mention changes and goes like another; one that a pupil
// carries takes the pupil's period relation with it.
TEST_F(ReferencesNotation, Mentions) {
  IPtr<IServiceMention> s = E.Service<IServiceMention>();
  const uint32_t f = Creer(E.Base->XiMention(), [](TypeMention& m) {
    m.Libelle = u"Félicitations";
    m.OrigineCreation = OCMent_Expl_Felicitations;
  });
  // Unlike a predefined template or medium, a predefined mention accepts a new label.
  s->ModifierLibelle(f, u"Bravo");
  EXPECT_EQ(E.Base->XiMention()->Article(f).Libelle, u"Bravo");
  uint32_t a = 0;
  s->Creer(u"Assiduité", a);
  const uint32_t p =
      Creer(E.Base->XiPeriodeNotation(), [](TypePeriodeNotation& x) { x.Libelle = u"T1"; });
  const uint32_t e = Creer(E.Base->XiEleve(), [](TypeEleve& x) { x.Nom = u"E"; });
  // The only link between the pupil, the period and mention a. Deleting the mention removes this
  // whole row; it does not merely set NumeroMention back to 0, as happens to the medium of a
  // communication.
  const uint32_t r =
      Creer(E.Base->XiRelationPeriodeNotationEleve(), [&](TypeRelationPeriodeNotationEleve& x) {
        x.NumeroPeriodeNotation = p;
        x.NumeroEleve = e;
        x.NumeroMention = a;
      });
  s->Supprimer(a);
  EXPECT_FALSE(E.Base->XiMention()->ArticleExiste(a));
  EXPECT_FALSE(E.Base->XiRelationPeriodeNotationEleve()->ArticleExiste(r));
  s->Supprimer(f);
  EXPECT_FALSE(E.Base->XiMention()->ArticleExiste(f));
}

// A predefined medium keeps its label, code and place; a user's medium,
// deleted, leaves the communications and follow-ups made or answered with
// it without medium, or, when one of them cannot be changed, stays with all
// of them.
TEST_F(ReferencesNotation, Medias) {
  // Both doubles are registered before the medium service is asked for, because deleting a medium
  // changes communications and follow-ups through their services, not through their tables.
  InscrireDouble<IServiceCommunication, TCommunicationsEssai>(&E.Proxies, &*E.Base, &E.Journal);
  InscrireDouble<IServiceSuiviAbsenceRetard, TSuivisEssai>(&E.Proxies, &*E.Base, &E.Journal);
  IPtr<IServiceMedia> s = E.Service<IServiceMedia>();
  const uint32_t LTelephone = Creer(E.Base->XiMedia(), [](TypeMedia& m) {
    m.Libelle = u"Téléphone";
    m.Code = u"TEL";
    m.OrigineCreation = OCM_Pre_Telephone;
  });
  // Each of the three refusals must leave the row intact; the label and the code are read again
  // below to prove it.
  EXPECT_THROW(s->ModifierLibelle(LTelephone, u"Portable"), Exception);
  EXPECT_THROW(s->ModifierCode(LTelephone, u"P"), Exception);
  EXPECT_THROW(s->Supprimer(LTelephone), Exception);
  EXPECT_EQ(E.Base->XiMedia()->Article(LTelephone).Libelle, u"Téléphone");
  EXPECT_EQ(E.Base->XiMedia()->Article(LTelephone).Code, u"TEL");

  uint32_t m = 0;
  s->Creer(u"PG", u"Pigeon", true, m);
  // Fatal, because the rest of the test needs a real number: with m at 0, a medium set back to 0
  // could not be told from one left unchanged.
  ASSERT_NE(m, 0u);
  EXPECT_EQ(E.Base->XiMedia()->Article(m).OrigineCreation, OCM_Utilisateur);
  EXPECT_TRUE(E.Base->XiMedia()->Article(m).Envoi);
  s->ModifierLibelle(m, u"Pigeon voyageur");
  s->ModifierCode(m, u"PV");
  EXPECT_EQ(E.Base->XiMedia()->Article(m).Libelle, u"Pigeon voyageur");
  EXPECT_EQ(E.Base->XiMedia()->Article(m).Code, u"PV");
  // Only the label collides, as the code "X" is new. The label compared is the current one, given
  // by ModifierLibelle a few lines above.
  uint32_t LDouble = 0;
  EXPECT_THROW(s->Creer(u"X", u"Pigeon voyageur", true, LDouble), Exception);

  const uint32_t e = Creer(E.Base->XiEleve(), [](TypeEleve& x) { x.Nom = u"E"; });
  auto Communication = [&](uint32_t AMedia) {
    return Creer(E.Base->XiCommunication(), [&](TypeCommunication& c) {
      c.NumeroEleve = e;
      c.NumeroMedia = AMedia;
    });
  };
  // c1 and c2 use the medium to be deleted; c3 uses another and must come out unchanged.
  const uint32_t c1 = Communication(m), c2 = Communication(m), c3 = Communication(LTelephone);
  // The two sides carry different media, so the test can tell whether only the reply, which uses
  // m, is cleared.
  const uint32_t f = Creer(E.Base->XiSuiviAbsenceRetard(), [&](TypeSuiviAbsenceRetard& x) {
    x.Envoi.NumeroMedia = LTelephone;
    x.Reponse.NumeroMedia = m;
  });

  // The text must equal the line noted by TSuivisEssai::ModifierMediaDeReponse, with the
  // follow-up's number and then the new medium 0. Otherwise nothing fails and the deletion goes
  // through.
  E.Journal.Echecs.insert("Suivi.ModifierMediaDeReponse " + std::to_string(f) + " 0");
  EXPECT_THROW(s->Supprimer(m), Exception);
  EXPECT_TRUE(E.Base->XiMedia()->ArticleExiste(m));
  // Both communications must read m again, whether the service reached them before or after the
  // follow-up that failed.
  EXPECT_EQ(E.Base->XiCommunication()->Article(c1).NumeroMedia, m);
  EXPECT_EQ(E.Base->XiCommunication()->Article(c2).NumeroMedia, m);
  // Without this, the second deletion would stop at the same follow-up as the first.
  E.Journal.Echecs.clear();

  s->Supprimer(m);
  EXPECT_FALSE(E.Base->XiMedia()->ArticleExiste(m));
  EXPECT_EQ(E.Base->XiCommunication()->Article(c1).NumeroMedia, 0u);
  EXPECT_EQ(E.Base->XiCommunication()->Article(c2).NumeroMedia, 0u);
  EXPECT_EQ(E.Base->XiCommunication()->Article(c3).NumeroMedia, LTelephone);
  EXPECT_EQ(E.Base->XiSuiviAbsenceRetard()->Article(f).Reponse.NumeroMedia, 0u);
  EXPECT_EQ(E.Base->XiSuiviAbsenceRetard()->Article(f).Envoi.NumeroMedia, LTelephone);
}

}  // namespace essai_references_notation
}  // namespace tessaron
