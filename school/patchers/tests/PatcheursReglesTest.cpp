// The school list's members that run rules of the base verifiers, with rule
// runs of the tests' own registered under the verifiers' keys.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "database/CustomNetDonnee.h"
#include "school/base/tests/BaseScoEssai.h"
#include "school/patchers/ListePatcheursNetBaseNebrix.h"
#include "school/patchers/ListePatcheursNetBaseNebrixRegles.h"

namespace tessaron {
namespace patcheurs_regles_essai {

// Root text handed to AjouterErreur with each simulated correction; a report that a rule starts
// has it as its first line.
const char16_t KResume[] = u"RÉSUMÉ CORRECTIONS";

// Flattens a report by recursion, each child in its own braces: a root R with children a and b
// gives "R{a}{b}". Order and depth can thus be checked with one string comparison.
std::string ArbreDe(IResultat* AResultat) {
  std::string s = VersUtf8(AResultat->GetMessage());
  for (const auto& r : AResultat->GetResultats()) s += "{" + ArbreDe(r.get()) + "}";
  return s;
}
// A null report gives an empty string, so a test can compare "no report" as it compares any tree.
std::string Arbre(const IPtr<IErreur>& e) {
  return e ? ArbreDe(e.get()) : std::string();
}

std::string Cle(const char16_t* AClasse, const char16_t* ARegle) {
  return VersUtf8(AClasse) + "." + VersUtf8(ARegle);
}

// Registers a run for every rule of the members: each journals its key and,
// when told to, reports one correction as a verifier does.
class PatcheursRegles : public ::testing::Test {
 protected:
  // The rules are registered before the list is built. A null Classe2 marks a member that runs a
  // single rule.
  PatcheursRegles() {
    for (const TypeReglesPatcheur& r : ReglesDesPatcheursNebrix()) {
      Inscrire(r.Classe1, r.Regle1);
      if (r.Classe2) Inscrire(r.Classe2, r.Regle2);
    }
    Liste = Nouveau<TListePatcheursNetBaseNebrix>(&*Base, PCV_KIV, TypeVersion{});
  }
  void Inscrire(const char16_t* AClasse, const char16_t* ARegle) {
    // Captured by value below, since the run is called long after this function has returned.
    const std::string LCle = Cle(AClasse, ARegle);
    // The registration lasts as long as the object held in Inscriptions; destroying it withdraws
    // the rule.
    Inscriptions.push_back(std::make_unique<TInscriptionRegleVerification>(
        AClasse, ARegle, [this, LCle](TBaseXiSco* ABase, IPtr<IErreur>& AErreurs) {
          EXPECT_EQ(ABase, &*Base);
          Journal.push_back(LCle);
          // The journal is filled before this point, so a rule that reports or throws still counts
          // as having run.
          if (LCle == Rapporteur)
            AjouterErreur(u"corrigé par " + DepuisUtf8(LCle), AErreurs, KResume);
          if (LCle == Leveur) throw Exception(u"règle en échec");
        }));
  }

  TBaseScoEssai Base;
  std::vector<std::unique_ptr<TInscriptionRegleVerification>> Inscriptions;
  std::vector<std::string> Journal;
  // Empty by default. A key contains at least the dot that Cle adds, so an empty text matches no
  // rule and the runs then find nothing.
  std::string Rapporteur, Leveur;
  IPtr<TListePatcheursNetBaseNebrix> Liste;
};

TEST_F(PatcheursRegles, MembresASesRangsEtReglesDansLOrdre) {
  // Ranks count from 1 while Patcheurs() is indexed from 0: rank 7 is read at index 6. The ranks
  // follow the order of the rules table.
  const int KRangs[] = {7,  8,  9,  13, 16, 17, 19, 24, 25, 27,  30,  31,  32,  36, 45, 46,
                        47, 56, 57, 58, 59, 60, 61, 62, 63, 64,  65,  66,  67,  70, 74, 75,
                        76, 77, 78, 79, 80, 81, 88, 94, 98, 119, 120, 121, 127, 130};
  const auto LRegles = ReglesDesPatcheursNebrix();
  // Fatal, because the loop below indexes KRangs by the position in LRegles.
  ASSERT_EQ(LRegles.size(), std::size(KRangs));
  const auto& LPatcheurs = Liste->Patcheurs();
  for (size_t i = 0; i < LRegles.size(); ++i) {
    const TypeReglesPatcheur& r = LRegles[i];
    SCOPED_TRACE(VersUtf8(r.Nom));
    EXPECT_TRUE(LPatcheurs[size_t(KRangs[i] - 1)].FctPatch == r.Membre) << KRangs[i];
    // Emptied for each member, so that the comparison sees this member's rules alone and in their
    // order.
    Journal.clear();
    (Liste.get()->*r.Membre)();
    std::vector<std::string> LAttendu = {Cle(r.Classe1, r.Regle1)};
    if (r.Classe2) LAttendu.push_back(Cle(r.Classe2, r.Regle2));
    EXPECT_EQ(Journal, LAttendu);
  }
  // Rules that find nothing add nothing.
  EXPECT_FALSE(Liste->Erreurs());
  // Members that run rules leave both counters at zero; the routines count there, the rules do
  // not.
  EXPECT_EQ(Liste->NbCorriges + Liste->NbNonCorriges, 0u);
}

TEST_F(PatcheursRegles, DeuxReglesDansLOrdreDeLaTable) {
  Liste->VerifierDomainesHorsPotentiel();
  Liste->SupprimerArticlesFantomesInternetPublic();
  EXPECT_EQ(Journal,
            (std::vector<std::string>{
                "TVerificateurCours.VerifierDomainesCoursHorsPotentiel",
                "TVerificateurRelationCoursRessource.VerifierDomaineRelationHorsPotentiel",
                "TVerificateurInternetRelationActualitePublic.SupprimerArticlesFantomes",
                "TVerificateurInternetRelationEvenementPublic.SupprimerArticlesFantomes"}));
}

// The first line added decides the root, and later lines go under it whichever side they come
// from. Two lists are needed because a root, once set, stays.
TEST_F(PatcheursRegles, RacineDuRapportSelonLePremierARapporter) {
  Rapporteur = "TVerificateurCours.VerifierSuperpositionCours";
  // A rule first: the verifiers' root; a routine's line then goes under it.
  Liste->VerifierSuperpositionCours();
  Liste->AjouterErreur(Nouveau<TErreur>(u"ligne d'une routine"));
  EXPECT_EQ(Arbre(Liste->Erreurs()),
            "RÉSUMÉ CORRECTIONS{corrigé par TVerificateurCours.VerifierSuperpositionCours}{ligne "
            "d'une routine}");

  // A routine first: the list's class name, the rule adding under it.
  auto l = Nouveau<TListePatcheursNetBaseNebrix>(&*Base, PCV_KIV, TypeVersion{});
  // The list was just created, so its report is empty and this line sets the class name as root.
  l->AjouterErreur(Nouveau<TErreur>(u"ligne d'une routine"));
  l->VerifierSuperpositionCours();
  EXPECT_EQ(Arbre(l->Erreurs()),
            "TListePatcheursNetBaseNebrix{ligne d'une routine}{corrigé par "
            "TVerificateurCours.VerifierSuperpositionCours}");
  EXPECT_EQ(l->NbCorriges + l->NbNonCorriges, 0u);
}

TEST_F(PatcheursRegles, RegleNonInscriteSignaleeSansCorrection) {
  // Destroying the registrations withdraws the rules, while the list still has its members and
  // looks the rules up when they run.
  Inscriptions.clear();
  Liste->VerifierDomainesHorsPotentiel();
  EXPECT_EQ(Arbre(Liste->Erreurs()),
            "RÉSUMÉ CORRECTIONS"
            "{Règle TVerificateurCours.VerifierDomainesCoursHorsPotentiel non disponible dans "
            "cette version}"
            "{Règle TVerificateurRelationCoursRessource.VerifierDomaineRelationHorsPotentiel non "
            "disponible dans "
            "cette version}");
  EXPECT_EQ(Liste->NbCorriges + Liste->NbNonCorriges, 0u);
}

// The exception leaves the member at its first rule, so the journal holds one key instead of two.
TEST_F(PatcheursRegles, MembreNeRattrapeRien) {
  Leveur = "TVerificateurCours.VerifierDomainesCoursHorsPotentiel";
  EXPECT_THROW(Liste->VerifierDomainesHorsPotentiel(), Exception);
  // The second rule never ran.
  EXPECT_EQ(Journal, std::vector<std::string>{Leveur});
}

// A list of rule members only, run as a reading runs it.
class TListeReglesEssai : public TCustomListePatcheursNetBaseNebrix {
 public:
  TS_CLASSE(TListeReglesEssai, TCustomListePatcheursNetBaseNebrix)
  using TCustomListePatcheursNetBaseNebrix::TCustomListePatcheursNetBaseNebrix;

 protected:
  // Three entries for PCV_KIV, the value the list is built with below. Their order matters: the
  // test makes the middle one fail.
  void RemplirListe() override {
    using L = TCustomListePatcheursNetBaseNebrix;
    constexpr auto P = ProcedurePatch<L>;
    Ajouter({PCV_KIV}, {}, P(&L::VerifierChoixSemaineNonVide));
    Ajouter({PCV_KIV}, {}, P(&L::VerifierSuperpositionCours));
    Ajouter({PCV_KIV}, {}, P(&L::VerifierSaisiesSansProfPrimaire));
  }
};

TEST_F(PatcheursRegles, ExecutionDeLaListe) {
  // A new list for each run, so no report is carried from one run to the next.
  auto Executer = [&] {
    auto l = Nouveau<TListeReglesEssai>(&*Base, PCV_KIV, TypeVersion{});
    Journal.clear();
    IPtr<IErreur> e;
    l->Executer(nullptr, false, e);
    return Arbre(e);
  };
  // Nothing found: no report at all.
  EXPECT_EQ(Executer(), "");
  EXPECT_EQ(Journal.size(), 3u);

  Rapporteur = "TVerificateurCours.VerifierSuperpositionCours";
  // Executer puts the list's report, root included, under a line of 36 dashes.
  EXPECT_EQ(Executer(),
            std::string(36, '-') +
                "{RÉSUMÉ CORRECTIONS{corrigé par TVerificateurCours.VerifierSuperpositionCours}}");

  // A failing rule ends the run: the rule after it does not run.
  Rapporteur.clear();
  Leveur = "TVerificateurCours.VerifierSuperpositionCours";
  EXPECT_THROW(Executer(), Exception);
  // The first rule and the failing one, which journals its key before it throws.
  EXPECT_EQ(Journal.size(), 2u);
}

TEST(RegistreReglesVerification, InscriptionRemplacementRetrait) {
  const char16_t* C = u"TVerificateurEssai";
  const char16_t* R = u"VerifierRegistre";
  EXPECT_FALSE(TRegistreReglesVerification::Trouver(C, R));
  std::string LAppel;
  {
    TInscriptionRegleVerification LPremiere(
        C, R, [&](TBaseXiSco*, IPtr<IErreur>&) { LAppel = "première"; });
    // Same class and rule while LPremiere is alive: the later run takes the place of the first.
    TRegistreReglesVerification::Enregistrer(
        C, R, [&](TBaseXiSco*, IPtr<IErreur>&) { LAppel = "seconde"; });
    IPtr<IErreur> e;
    TRegistreReglesVerification::Trouver(C, R)(nullptr, e);
    EXPECT_EQ(LAppel, "seconde");
    // Both halves of the key must match; one alone finds nothing.
    EXPECT_FALSE(TRegistreReglesVerification::Trouver(C, u"AutreRegle"));
    EXPECT_FALSE(TRegistreReglesVerification::Trouver(u"AutreClasse", R));
  }
  // Leaving the block destroys LPremiere, which withdraws the key even though its run had been
  // replaced.
  EXPECT_FALSE(TRegistreReglesVerification::Trouver(C, R));
}

}  // namespace patcheurs_regles_essai
}  // namespace tessaron
