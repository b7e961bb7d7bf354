// The author of a record (GenreIndividu, NumeroIndividu) that no longer
// exists becomes the administration, in every table whose verifier
// declares the author corrector, with that table's text.
#include <gtest/gtest.h>

#include <cstring>

#include "school/model/core/Type_GenreIndividuAuteur.h"
#include "school/model/people/TableSco_Professeur.h"
#include "school/structure/tests/EcoleEssai.h"
#include "school/verification/DeclarationVerificateur.h"

namespace tessaron {
namespace {

// For each table, a record is written with a professor as its author, the professor is deleted,
// and the reference checks must turn the author into the administration while keeping the record.
TEST(CorrecteurValeurIndividu, AuteurDisparuDevientLAdministration) {
  const struct {
    const char16_t* Verificateur;
    const char16_t* Texte;
  } KCas[] = {
      {u"TVerificateurSanction", u"Modification article Sanction effectuée"},
      {u"TVerificateurInternetEvenement", u"Modification article effectuée"},
      {u"TVerificateurInternetInfosDiverses", u"Modification article effectuée"},
      {u"TVerificateurMemoEleve", u"Modification MemoEleve effectuée"},
      {u"TVerificateurObservationIndividuEleve",
       u"Modification article ObservationIndividuEleve effectuée"},
      {u"TVerificateurRelationObservationIndividu",
       u"Modification article RelationObservationIndividu effectuée"},
  };
  essai_structure::TEcoleEssai E;
  TBaseXiSco* B = &*E.Base;
  int LRang = 0;
  for (const auto& c : KCas) {
    SCOPED_TRACE(VersUtf8(c.Verificateur));
    const TDeclarationVerificateur* d = VerificateurDeclare(c.Verificateur);
    ASSERT_NE(d, nullptr);
    TXiClientServeur_* t = TableDeclaree(B, d->Table);
    ASSERT_NE(t, nullptr);
    TypeProfesseur p;
    B->XiProfesseur()->InitialiserArticle(&p);
    // The rank gives each case a professor of its own name, since the one of the previous case has
    // been deleted.
    p.Nom = u"AUTEUR" + U(std::to_string(++LRang));
    const uint32_t LProfesseur = E.Refs.Creer(B->XiProfesseur(), p);
    // The tables have different record types, so the two author fields are found by name in the
    // table's description and reached by address.
    const TInfoChamp* LNumero = t->GetInfosChamps().GetInfoChamp(u"NumeroIndividu");
    const TInfoChamp* LGenre = t->GetInfosChamps().GetInfoChamp(u"GenreIndividu");
    ASSERT_TRUE(LNumero && LGenre);
    uint32_t n = 0;
    {
      TCustomXi::TBufferTmp r(t);
      t->InitialiserArticle(r.Get());
      const TypeGenreIndividuAuteur g = GIA_Professeur;
      // The buffer is untyped, so the values are copied as bytes. The variables must have exactly
      // the types of the fields, as their sizes decide how much is copied.
      std::memcpy(LNumero->Adresse(r.Get()), &LProfesseur, sizeof LProfesseur);
      std::memcpy(LGenre->Adresse(r.Get()), &g, sizeof g);
      E.Refs.Completer(t, r.Get());
      n = t->CreerArticle(r.Get());
    }
    // The author goes after the record is stored, which leaves the record pointing to a number
    // that no longer exists.
    B->XiProfesseur()->DoSupprimer(LProfesseur);

    auto v = Nouveau<TVerificateurTableSco>(B, t, *d);
    auto o = CreerOptionsVerification(COptVerifCorriger | COptVerifExplicite | COptVerifManuelle);
    const UString LTexte = TexteCompletErreur(v->VerifierReferencements(o, nullptr));
    EXPECT_NE(LTexte.find(c.Texte), UString::npos) << VersUtf8(LTexte);
    ASSERT_TRUE(t->ArticleExiste(n));
    TCustomXi::TBufferTmp r(t);
    t->LireArticle(n, r.Get());
    // Both variables start with values other than those expected, so a read that left them
    // untouched would fail the comparisons.
    uint32_t LApres = 1;
    TypeGenreIndividuAuteur LGenreApres = GIA_Professeur;
    std::memcpy(&LApres, LNumero->Adresse(r.Get()), sizeof LApres);
    std::memcpy(&LGenreApres, LGenre->Adresse(r.Get()), sizeof LGenreApres);
    EXPECT_EQ(LApres, 0u);
    EXPECT_EQ(LGenreApres, GIA_Administratif);
    // Nothing left for a check pass.
    auto LVerif = CreerOptionsVerification(COptVerifExplicite);
    EXPECT_EQ(TexteCompletErreur(v->VerifierReferencements(LVerif, nullptr)), u"");
  }
}

}  // namespace
}  // namespace tessaron
