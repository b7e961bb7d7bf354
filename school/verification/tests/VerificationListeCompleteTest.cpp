// The whole lists: every row of the verifiers is declared but those whose
// verifier is not built yet, the communication verifier creates the seven
// communication tables' only, and every member of the patch list finds
// its rules but those not built yet and the establishment count, which has
// no rule behind it; run as the list runs them on older bases, none says
// it is not available. The lists of what is not built only shrink: a row
// or rule that becomes built leaves them without breaking the test.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "school/base/tests/BaseScoEssai.h"
#include "school/patchers/ListePatcheursNetBaseNebrix.h"
#include "school/patchers/ListePatcheursNetBaseNebrixRegles.h"
#include "school/verification/DeclarationVerificateur.h"
#include "school/verification/VerificateurBaseSco.h"
#include "school/verification/tests/GrilleEssai.h"

namespace tessaron {
namespace {

// The verifiers not built yet: none.
const std::set<std::u16string_view> KVerificateursNonConstruits{};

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

// The list of a base of each product and an older version, being converted
// with the debug option, runs every rule member in its window; over a
// small sound base each finds its rules (the establishment count apart,
// which has none) and reports nothing else.
TEST(ListeComplete, MembresDesReglesSurDesBasesAnciennes) {
  struct Cas {
    TypeProduitCorvalis Produit;
    TypeVersion Version;
  };
  std::set<std::u16string> LExecutes;
  for (const Cas& c : {Cas{PCV_KIV, {20}}, Cas{PCV_MALVERO, {20}}, Cas{PCV_NEBRIX, {24}}}) {
    SCOPED_TRACE(VersUtf8(c.Version.EnChaine()));
    TBaseGrilleEssai b;
    auto l = Nouveau<TListePatcheursNetBaseNebrix>(&*b, c.Produit, c.Version);
    for (const TypePatcheur& p : l->Patcheurs()) {
      if (!DoitExecuterPatcheur(p, c.Produit, c.Version, true, true)) continue;
      for (const TypeReglesPatcheur& m : ReglesDesPatcheursNebrix()) {
        if (!(p.FctPatch == m.Membre)) continue;
        LExecutes.insert(m.Nom);
        (l.get()->*m.Membre)();
      }
    }
    const UString t = l->Erreurs() ? TexteCompletErreur(l->Erreurs()) : UString();
    const UString LSeule =
        u"Règle TVerificateurEtablissementBase.VerifierNombreMaxEtablissementBase non disponible "
        u"dans cette version";
    UString LReste = t;
    for (size_t i; (i = LReste.find(LSeule)) != UString::npos;) LReste.erase(i, LSeule.size());
    EXPECT_EQ(LReste.find(u"non disponible"), UString::npos) << VersUtf8(t);
    EXPECT_EQ(l->NbCorriges + l->NbNonCorriges, 0u);
  }
  for (const TypeReglesPatcheur& m : ReglesDesPatcheursNebrix())
    EXPECT_TRUE(LExecutes.contains(m.Nom)) << VersUtf8(m.Nom);
}

}  // namespace
}  // namespace tessaron
