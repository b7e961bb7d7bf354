// The whole lists: every row of the verifiers is declared but those whose
// verifier is not built yet, the communication verifier creates the seven
// communication tables' only, and every member of the patch list finds
// its rules but those not built yet and the establishment count, which has
// no rule behind it. The lists of what is not built only shrink: a row or
// rule that becomes built leaves them without breaking the test.
#include <gtest/gtest.h>

#include <set>

#include "school/base/tests/BaseScoEssai.h"
#include "school/patchers/ListePatcheursNetBaseNebrixRegles.h"
#include "school/verification/DeclarationVerificateur.h"
#include "school/verification/VerificateurBaseSco.h"

namespace tessaron {
namespace {

// The verifiers not built yet (homework attachments).
const std::set<std::u16string_view> KVerificateursNonConstruits{
    u"TVerificateurRelationDocumentJointTAF"};

// The rules the patch list names whose check is not built yet: none.
const std::set<std::u16string_view> KReglesNonConstruites{};

TEST(ListeComplete, ChaqueLigneDeclareeSaufLesNonConstruites) {
  size_t LDeclarees = 0;
  for (const TLigneVerificateurSco& l : LignesVerificateursSco()) {
    if (VerificateurDeclare(l.Verificateur)) {
      ++LDeclarees;
      continue;
    }
    EXPECT_TRUE(KVerificateursNonConstruits.contains(l.Verificateur)) << VersUtf8(l.Verificateur);
  }
  EXPECT_GE(LDeclarees, 291u - KVerificateursNonConstruits.size());
  EXPECT_EQ(VerificateursDeclares().size(), LDeclarees);
}

// The communication verifier holds the seven communication tables'
// verifiers and no other; the school verifier every declared row's.
TEST(ListeComplete, CommunicationPuisEcole) {
  TBaseScoEssai b;
  auto LCP = Nouveau<TVerificateurBaseCP>(&*b, false);
  auto LSco = Nouveau<TVerificateurBaseSco>(&*b, false);
  size_t LCommunication = 0;
  for (const TLigneVerificateurSco& l : LignesVerificateursSco()) {
    SCOPED_TRACE(VersUtf8(l.Verificateur));
    TXiClientServeur_* t = TableDeclaree(&*b, l.Table);
    ASSERT_TRUE(t);
    if (!VerificateurDeclare(l.Verificateur)) continue;
    EXPECT_EQ(UString(LSco->GetVerificateurTable(t)->ClassName()), UString(l.Verificateur));
    if (l.CP) {
      ++LCommunication;
      EXPECT_EQ(UString(LCP->GetVerificateurTable(t)->ClassName()), UString(l.Verificateur));
    } else {
      EXPECT_THROW(LCP->GetVerificateurTable(t), Exception);
    }
  }
  EXPECT_EQ(LCommunication, 7u);
}

TEST(ListeComplete, ChaqueMembreDesPatcheursTrouveSesRegles) {
  size_t LRegles = 0;
  for (const TypeReglesPatcheur& m : ReglesDesPatcheursNebrix()) {
    SCOPED_TRACE(VersUtf8(m.Nom));
    for (const auto& [c, r] : {std::pair{m.Classe1, m.Regle1}, std::pair{m.Classe2, m.Regle2}}) {
      if (!c) continue;
      ++LRegles;
      const bool LTrouvee = bool(TRegistreReglesVerification::Trouver(c, r));
      if (UString(r) == u"VerifierNombreMaxEtablissementBase") {
        EXPECT_FALSE(LTrouvee);
      } else if (!LTrouvee) {
        EXPECT_TRUE(KReglesNonConstruites.contains(r)) << VersUtf8(c) << "." << VersUtf8(r);
      }
    }
  }
  EXPECT_EQ(LRegles, 48u);
}

}  // namespace
}  // namespace tessaron
