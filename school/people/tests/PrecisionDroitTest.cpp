// The rights precisions' service: creations, a holder's precisions handed to
// another, deletions, the arrays' policies inside a caller's transaction,
// and the administrator's right over the dispatch with the holder bound by
// its kind.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "database/PorteeTransaction.h"
#include "essais/RefusEssai.h"
#include "foundation/services/InterfaceInvocable.h"
#include "school/interfaces/timetable/ServiceSco_PrecisionDroit.h"
#include "school/model/settings/TableSco_CopieUtilisateur.h"
#include "school/model/structure/TableSco_Salle.h"
#include "school/model/timetable/TableSco_PrecisionDroit.h"
#include "school/structure/tests/EcoleEssai.h"
#include "service/base/ResultatOperationTableau.h"
#include "service/base/SerialisateurNumeroArticle.h"

namespace tessaron {

// Exercises IServicePrecisionDroit on a test school base and reads most outcomes back from the
// precisions' table, so that a check sees what was stored. Users and rooms are created first,
// because a precision refers to them by number, and each test then makes its own precisions. Most
// tests call the service directly. The last one goes through a remote caller built on the
// declaration named below, once per kind of connection, and one test without the fixture reads
// only the interface's description.
const TDeclarationService& DeclarationServicePrecisionDroit();

namespace {

using essai::Refus;
using essai_structure::TAppelantDistant;
using essai_structure::TConnexion;

// GoogleTest builds a new fixture for each test, so every test has its own base. The absolute
// counts, such as NbArticles() equal to 1 after one creation, rely on the precisions' table
// starting empty.
class PrecisionsDroits : public ::testing::Test {
 protected:
  IPtr<IServicePrecisionDroit> S() { return E.Service<IServicePrecisionDroit>(); }
  TXiPrecisionDroit* T() { return E.Base->XiPrecisionDroit(); }
  // The defaults are filled in before the name is set; the other way round they could overwrite
  // it. Salle keeps the same order.
  uint32_t Utilisateur(const char16_t* ANom) {
    TypeCopieUtilisateur u;
    E.Base->XiCopieUtilisateur()->ValeursParDefaut(u);
    u.Nom = ANom;
    return E.Refs.Creer(E.Base->XiCopieUtilisateur(), u);
  }
  uint32_t Salle(const char16_t* ANom) {
    TypeSalle s;
    E.Base->XiSalle()->ValeursParDefaut(s);
    s.Nom = ANom;
    return E.Refs.Creer(E.Base->XiSalle(), s);
  }
  // Hands back the number the service writes in its last parameter. n starts at 0, which the
  // callers read as nothing created. A refusal is not caught here and reaches the test as an
  // exception.
  uint32_t Creer(TypeGenrePrecisionDroit AGenre, TypePrecisionDroitPour APour,
                 TypePrecisionDroitSur ASur) {
    uint32_t n = 0;
    S()->Creer(AGenre, APour, ASur, n);
    return n;
  }
  // Reads the table at the moment of the call; the tests call it again after each change and never
  // keep the reference.
  const TypePrecisionDroit& P(uint32_t n) { return T()->Article(n); }

  essai_structure::TEcoleEssai E;
};

// One precision per right, holder and target: the table's unique index
// refuses the same precision twice, and nothing changes.
TEST_F(PrecisionsDroits, LaMemePrecisionNEstCreeeQuUneFois) {
  const uint32_t u = Utilisateur(u"Durand"), s = Salle(u"101");
  const uint32_t a = Creer(GPD_ReservationSalleHebdo, {GPDP_Utilisateur, u}, {GPDS_Salle, s});
  ASSERT_NE(a, 0u);
  EXPECT_EQ(P(a).Genre, GPD_ReservationSalleHebdo);
  EXPECT_EQ(P(a).Pour.Genre, GPDP_Utilisateur);
  EXPECT_EQ(P(a).Pour.NumeroPour, u);
  EXPECT_EQ(P(a).Sur.Genre, GPDS_Salle);
  EXPECT_EQ(P(a).Sur.NumeroSur, s);
  // Starts at 99 so that the later check on 0 proves something: the service must have reset the
  // output itself, even though it refuses the creation.
  uint32_t b = 99;
  // Any refusal will do here and its message is not pinned, unlike the "Article inexistant" checks
  // further down.
  EXPECT_NE(Refus([&] {
              S()->Creer(GPD_ReservationSalleHebdo, {GPDP_Utilisateur, u}, {GPDS_Salle, s}, b);
            }),
            "(rien)");
  EXPECT_EQ(b, 0u);
  EXPECT_EQ(T()->NbArticles(), 1);
  // Another right on the same target by the same holder is another precision.
  EXPECT_NE(Creer(GPD_SuppressionCours, {GPDP_Utilisateur, u}, {GPDS_Salle, s}), 0u);
  EXPECT_EQ(T()->NbArticles(), 2);
}

// A user copy's precisions handed to another copy: the holder changes, the
// kinds and targets stay; another holder's precision is left alone.
TEST_F(PrecisionsDroits, LesPrecisionsDUnTitulairePassentAUnAutre) {
  // The figures in these names are only labels: the real numbers are those the creations return.
  const uint32_t u12 = Utilisateur(u"Douze"), u15 = Utilisateur(u"Quinze");
  const uint32_t u20 = Utilisateur(u"Vingt");
  const uint32_t s1 = Salle(u"101"), s2 = Salle(u"102");
  // A braced list is evaluated from left to right, so LDe12[0] is the weekly booking on s1 and
  // LDe12[1] the course deletion on s2, as the checks below expect.
  const std::vector<uint32_t> LDe12 = {
      Creer(GPD_ReservationSalleHebdo, {GPDP_Utilisateur, u12}, {GPDS_Salle, s1}),
      Creer(GPD_SuppressionCours, {GPDP_Utilisateur, u12}, {GPDS_Salle, s2})};
  // Same right and same room as LDe12[0], with only the holder differing. A handover that chose
  // its precisions by right or by target would move this one too.
  const uint32_t LAutre =
      Creer(GPD_ReservationSalleHebdo, {GPDP_Utilisateur, u20}, {GPDS_Salle, s1});
  const IPtr<IResultat> r =
      S()->ModifierTableauPour(LDe12, {GPDP_Utilisateur, u15}, OOT_ContinuerSiErreurRetourSucces);
  ASSERT_TRUE(r);
  EXPECT_FALSE(r->EstErreur());
  EXPECT_EQ(As<IResultatOperationTableau>(r)->GetNbSucces(), 2);
  EXPECT_EQ(P(LDe12[0]).Genre, GPD_ReservationSalleHebdo);
  EXPECT_EQ(P(LDe12[0]).Sur.NumeroSur, s1);
  EXPECT_EQ(P(LDe12[1]).Genre, GPD_SuppressionCours);
  EXPECT_EQ(P(LDe12[1]).Sur.NumeroSur, s2);
  for (uint32_t n : LDe12) {
    EXPECT_EQ(P(n).Pour.Genre, GPDP_Utilisateur);
    EXPECT_EQ(P(n).Pour.NumeroPour, u15);
  }
  EXPECT_EQ(P(LAutre).Pour.NumeroPour, u20);
  // ListerParPour searches by holder, so these two lines check that the search follows the change
  // as well as the records: from 2 and 0 before the handover to 0 and 2 after it.
  EXPECT_EQ(T()->ListerParPour(u12, GPDP_Utilisateur).size(), 0u);
  EXPECT_EQ(T()->ListerParPour(u15, GPDP_Utilisateur).size(), 2u);
}

TEST_F(PrecisionsDroits, UnNumeroInconnuNeChangeRien) {
  const uint32_t u = Utilisateur(u"Durand"), s = Salle(u"101");
  const uint32_t n = Creer(GPD_SuppressionCours, {GPDP_Utilisateur, u}, {GPDS_Salle, s});
  // The margin of 1000 keeps the number well clear of the one precision created here.
  const uint32_t LAbsent = T()->DernierIdent() + 1000;
  EXPECT_EQ(Refus([&] {
              S()->ModifierPour(LAbsent, {GPDP_Utilisateur, u});
            }),
            "Article inexistant");
  EXPECT_EQ(Refus([&] { S()->Supprimer(LAbsent); }), "Article inexistant");
  EXPECT_EQ(T()->NbArticles(), 1);
  EXPECT_EQ(P(n).Pour.NumeroPour, u);
}

// Under the cancelling policy the first unknown element raises and the
// caller's transaction undoes what the earlier ones did; under a continuing
// one the unknown element is reported and the others go through.
TEST_F(PrecisionsDroits, TableauxSelonLaPolitiqueDansLaTransactionDeLAppelant) {
  const uint32_t u = Utilisateur(u"Durand"), v = Utilisateur(u"Martin"), s = Salle(u"101");
  const uint32_t a = Creer(GPD_SuppressionCours, {GPDP_Utilisateur, u}, {GPDS_Salle, s});
  const uint32_t b = Creer(GPD_ReservationSalleHebdo, {GPDP_Utilisateur, u}, {GPDS_Salle, s});
  const uint32_t LAbsent = T()->DernierIdent() + 1000;
  {
    // EXPECT_ANY_THROW swallows the exception, so the block is left normally. Nothing in it
    // validates the transaction, and the undoing comes when LPortee is destroyed at the closing
    // brace; the checks must therefore stand after the block.
    TPorteeTransaction LPortee(&*E.Base, 0, TypeRepliTransaction::Tables);
    // The absent number sits in the middle on purpose: a has its turn before the failure and b
    // would come after it, and both must still belong to u afterwards.
    EXPECT_ANY_THROW(S()->ModifierTableauPour(std::vector<uint32_t>{a, LAbsent, b},
                                              {GPDP_Utilisateur, v}, OOT_AnnulerSiErreur));
  }
  EXPECT_EQ(P(a).Pour.NumeroPour, u);
  EXPECT_EQ(P(b).Pour.NumeroPour, u);
  {
    TPorteeTransaction LPortee(&*E.Base, 0, TypeRepliTransaction::Tables);
    EXPECT_ANY_THROW(S()->SupprimerTableau(std::vector<uint32_t>{a, LAbsent}, OOT_AnnulerSiErreur));
  }
  EXPECT_TRUE(T()->ArticleExiste(a));

  // No transaction is opened by the test this time. Of three elements, a and b are deleted and the
  // absent one is counted as the single error, which leaves the table empty.
  const IPtr<IResultat> r = S()->SupprimerTableau(std::vector<uint32_t>{a, LAbsent, b},
                                                  OOT_ContinuerSiErreurRetourSucces);
  ASSERT_TRUE(r);
  EXPECT_EQ(As<IResultatOperationTableau>(r)->GetNbSucces(), 2);
  EXPECT_EQ(As<IResultatOperationTableau>(r)->GetNbErreurs(), 1);
  EXPECT_EQ(T()->NbArticles(), 0);

  // For an empty array both answers are accepted: no result at all, or a result without error that
  // counts 0 successes.
  const IPtr<IResultat> LVide =
      S()->SupprimerTableau(std::vector<uint32_t>{}, OOT_ContinuerSiErreurRetourSucces);
  if (LVide) {
    EXPECT_FALSE(LVide->EstErreur());
    EXPECT_EQ(As<IResultatOperationTableau>(LVide)->GetNbSucces(), 0);
  }
}

// The names are compared by position, so a method moved or inserted fails even when every name is
// still there. The size is asserted first because KNoms is indexed with the generated list's
// index.
TEST(InterfacePrecisionDroit, MethodesDansLOrdreEtDroitsDAdministrateur) {
  const TInterfaceInvocable* i = InterfaceInvocable(IServicePrecisionDroit::IID);
  ASSERT_TRUE(i);
  const std::vector<UString> KNoms = {u"Creer", u"ModifierPour", u"ModifierTableauPour",
                                      u"Supprimer", u"SupprimerTableau"};
  const auto& m = i->Methodes();
  ASSERT_EQ(m.size(), KNoms.size());
  for (size_t k = 0; k < m.size(); ++k) {
    EXPECT_EQ(m[k].Nom, KNoms[k]) << k;
    EXPECT_EQ(m[k].Droit, u"AdministrateurOuSuperviseur") << VersUtf8(m[k].Nom);
  }
}

// Over the wire the holder and the target travel as Idents of the tables
// their kinds name; only an administrator creates or deletes.
TEST_F(PrecisionsDroits, ADistanceLesNumerosSelonLeGenreEtLeDroitDAdministrateur) {
  // The three tables start from different Idents, and this is done before anything is created. A
  // number that crossed unconverted, or through the wrong table, would then not find its record
  // again.
  E.Base->XiCopieUtilisateur()->SetDernierIdent(100);
  E.Base->XiSalle()->SetDernierIdent(200);
  T()->SetDernierIdent(300);
  const uint32_t u = Utilisateur(u"Durand"), s = Salle(u"101");
  // Guards the premise: if the Ident equalled the number, a missing conversion would go unnoticed.
  ASSERT_NE(E.Base->XiCopieUtilisateur()->GetIdent(u), u);
  const auto LPour = E.Base->GenresAssoc()->Tables(InfoType<TypeGenrePrecisionDroitPour>());
  const auto LSur = E.Base->GenresAssoc()->Tables(InfoType<TypeGenrePrecisionDroitSur>());
  // Binds the numbers of the two methods called remotely below. For the holder and the target the
  // table is picked from a list by the kind beside the number, and the list is passed with its
  // last index, hence size minus one.
  const auto LDeclarer = [&](IInfoServiceInvocable* i) {
    DeclarerSerialisateurNumeroEtGenreArticle(i, u"Creer", u"APour.NumeroPour",
                                              int32_t(LPour.size()) - 1, LPour, u"APour.Genre");
    DeclarerSerialisateurNumeroEtGenreArticle(i, u"Creer", u"ASur.NumeroSur",
                                              int32_t(LSur.size()) - 1, LSur, u"ASur.Genre");
    DeclarerSerialisateurNumeroArticle(i, u"Creer", u"ANumeroCree", T());
    DeclarerSerialisateurNumeroArticle(i, u"Supprimer", u"ANumeroPrecisionDroit", T());
  };
  {
    // A modifying connection is not enough: the call must raise and leave the table empty. The
    // block ends this caller before the administrator's one is built.
    TAppelantDistant<IServicePrecisionDroit> d(E, DeclarationServicePrecisionDroit(),
                                               TConnexion::Modification, LDeclarer);
    uint32_t n = 0;
    EXPECT_ANY_THROW(d->Creer(GPD_SuppressionCours, {GPDP_Utilisateur, u}, {GPDS_Salle, s}, n));
    EXPECT_EQ(T()->NbArticles(), 0);
  }
  TAppelantDistant<IServicePrecisionDroit> d(E, DeclarationServicePrecisionDroit(),
                                             TConnexion::Administrateur, LDeclarer);
  uint32_t n = 0;
  // MessageLeve gives an empty text when nothing is raised, so a failure here shows the reason. It
  // is an assertion because n is used from here on.
  ASSERT_EQ(essai::MessageLeve([&] {
              d->Creer(GPD_SuppressionCours, {GPDP_Utilisateur, u}, {GPDS_Salle, s}, n);
            }),
            "");
  ASSERT_TRUE(T()->ArticleExiste(n));
  // u and s left as numbers, crossed as Idents and must be the same numbers again in the stored
  // record.
  EXPECT_EQ(P(n).Pour.NumeroPour, u);
  EXPECT_EQ(P(n).Sur.NumeroSur, s);
  EXPECT_EQ(essai::MessageLeve([&] { d->Supprimer(n); }), "");
  EXPECT_EQ(T()->NbArticles(), 0);
}

}  // namespace
}  // namespace tessaron
