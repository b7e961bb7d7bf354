// The digital textbook service over a small school: a textbook made with or
// without its teacher's code, the moves of a code between owners and their
// refusals (nothing changed by a refused call), removals, structures and a
// deletion with its relations; the codes never show in a refusal nor in a
// record's text.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "database/InfosChamps.h"
#include "essais/JournalEssai.h"
#include "essais/RefusEssai.h"
#include "foundation/systeme/TraceSimple.h"
#include "school/frame/tests/ConnexionEssai.h"
#include "school/frame/tests/JournalExceptionsEssai.h"
#include "school/interfaces/grading/ServiceSco_IManuel.h"
#include "school/model/grading/TablesScoCahierDeTexte.h"
#include "school/model/life/TableSco_Eleve.h"
#include "school/model/people/TableSco_Professeur.h"
#include "school/structure/tests/EcoleEssai.h"
#include "service/base/SerialisateurNumeroArticle.h"

namespace tessaron {

// Exercises the textbook service through direct calls and through a remote caller, and checks the
// outcome in the tables of textbooks, licences and linked resources. The fixture owns one school,
// two teachers and two pupils, and its helpers either go through the service or write a licence
// row directly to reach a given state. Refusals are checked by taking a text snapshot of licences
// and states before the call and comparing it afterwards. Textbooks are first moved away from
// state 0 where a test must tell a reset from no change.
const TDeclarationService& DeclarationServiceIManuel();

namespace essai_imanuel {

using essai::Refus;

// A recognisable activation code: the tests look for its prefix CANARI in record texts, traces and
// journals. Another code to be caught by the same searches must begin with that prefix too, as
// CANARI-ELEVE does.
constexpr char16_t KCanari[] = u"CANARI-8842-CLE";

class IManuelTest : public ::testing::Test {
 protected:
  // S is obtained from E in the initialiser list, which works because E is declared before S and
  // members are built in declaration order.
  IManuelTest() : S(E.Service<IServiceIManuel>()) {
    Prof = Professeur(u"PROF A");
    Prof2 = Professeur(u"PROF B");
    E1 = Eleve(u"ELEVE A");
    E2 = Eleve(u"ELEVE B");
  }
  // Releases the service while the school is still whole.
  ~IManuelTest() override { S = nullptr; }

  uint32_t Professeur(const char16_t* ANom) {
    TypeProfesseur r;
    E.Base->XiProfesseur()->InitialiserArticle(&r);
    r.Nom = ANom;
    return E.Refs.Creer(E.Base->XiProfesseur(), r);
  }
  uint32_t Eleve(const char16_t* ANom) {
    TypeEleve r;
    E.Base->XiEleve()->InitialiserArticle(&r);
    r.Nom = ANom;
    return E.Refs.Creer(E.Base->XiEleve(), r);
  }
  TXiRelationIManuelProprietaire* Licences() const {
    return E.Base->XiRelationIManuelProprietaire();
  }
  const TypeIManuel& Manuel(uint32_t n) const { return E.Base->XiIManuel()->Article(n); }
  // The owner is always Prof. An empty code gives a textbook without any licence row, which tests
  // use when they want to place the licences themselves.
  uint32_t Creer(const UString& ACle) {
    uint32_t n = 0;
    S->Creer(Prof, ACle, n);
    return n;
  }
  // A pupil's licence written straight, with its state.
  uint32_t LicenceEleve(uint32_t AManuel, uint32_t AEleve, const UString& ACle, int32_t AStatut) {
    // Writing to the table goes round the service's checks, so a test can start from a state such
    // as 2, 5 or 8 without having to bring the service there.
    TypeRelationIManuelProprietaire r;
    Licences()->InitialiserArticle(&r);
    r.NumeroIManuel = AManuel;
    r.GenreProprietaire = PIM_Eleve;
    r.NumeroProprietaire = AEleve;
    r.CleActivation = ACle;
    r.Statut = AStatut;
    return Licences()->CreerArticle(r);
  }
  // A creation leaves state 0, and so does a reset. Setting 3 first makes a reset visible; without
  // it, a check for 0 would pass even if nothing had happened.
  void EtatEnvoye(uint32_t AManuel) { S->ModifierEtat(AManuel, TDateTime(46000), 3); }
  // Every licence and both textbooks' states, as one text.
  std::string Etat() const {
    // A licence gives textbook/owner kind/owner number/code/state, and a textbook numbered 2 in
    // state 0 gives "M2:0;". Titles and linked classes are not included, so two equal snapshots
    // say nothing about those.
    std::string r;
    for (uint32_t n : Licences()->GetNumerosArticles()) {
      const TypeRelationIManuelProprietaire& l = Licences()->Article(n);
      r += std::to_string(l.NumeroIManuel) + "/" + std::to_string(int(l.GenreProprietaire)) + "/" +
           std::to_string(l.NumeroProprietaire) + "/" + VersUtf8(l.CleActivation) + "/" +
           std::to_string(l.Statut) + ";";
    }
    for (uint32_t n : E.Base->XiIManuel()->GetNumerosArticles())
      r += "M" + std::to_string(n) + ":" + std::to_string(Manuel(n).Statut) + ";";
    return r;
  }

  essai_structure::TEcoleEssai E;
  IPtr<IServiceIManuel> S;
  uint32_t Prof = 0, Prof2 = 0, E1 = 0, E2 = 0;
};

TEST_F(IManuelTest, CreationWithAndWithoutCode) {
  const uint32_t M = Creer(KCanari);
  ASSERT_NE(M, 0u);
  EXPECT_EQ(Manuel(M).NumeroProfesseur, Prof);
  EXPECT_EQ(Manuel(M).Statut, 0);
  const uint32_t L = Licences()->ChercherProprietaire(M, PIM_Professeur, Prof);
  ASSERT_NE(L, 0u);
  EXPECT_EQ(Licences()->Article(L).CleActivation, UString(KCanari));
  // A code newly given through the service starts in state 4; the same value is expected later
  // when a pupil's code is replaced.
  EXPECT_EQ(Licences()->Article(L).Statut, 4);

  // No code means no licence at all, not a licence with an empty code.
  const uint32_t LSansCode = Creer(u"");
  EXPECT_NE(LSansCode, 0u);
  EXPECT_TRUE(Licences()->ListerLicencesDuManuel(LSansCode).empty());

  // A code another teacher holds: the creation is undone with its refusal.
  const int LAvant = E.Base->XiIManuel()->NbArticles();
  uint32_t n = 0;
  // Prof already holds this code on the first textbook. The unchanged count shows that the new
  // textbook does not outlive the refusal of its code.
  EXPECT_THROW(S->Creer(Prof2, KCanari, n), ExceptionNathanSuppressionCleProfesseur);
  EXPECT_EQ(E.Base->XiIManuel()->NbArticles(), LAvant);
  // The code is empty here, so only the unknown teacher can cause the refusal.
  EXPECT_THROW(S->Creer(999, u"", n), EExceptionArticleInexistant);
}

// A teacher's connection names no other teacher as owner, at a creation as
// in GererCleActivation, and nothing is written; it may name itself, and an
// administrator's connection may name anyone.
TEST_F(IManuelTest, ATeachersConnectionOwnsOnlyItsOwnCodes) {
  using essai_connexion::TGenreConnexion;
  // Made before the connection is narrowed to a teacher, and without a code, so that Prof holds no
  // licence when the checks begin.
  const uint32_t M = Creer(u"");
  {
    // The narrowed connection lasts until the end of this block, so the administrator's one below
    // does not overlap it. It identifies the teacher by Ident, while the service calls take record
    // numbers.
    essai_connexion::TSousConnexion c(TGenreConnexion::Professeur,
                                      E.Base->XiProfesseur()->GetIdent(Prof));
    const std::string LAvant = Etat();
    uint32_t n = 0;
    // Nobody holds KCanari yet, so the refusal can only come from the rights and not from a code
    // already taken.
    EXPECT_EQ(Refus([&] { S->Creer(Prof2, KCanari, n); }), "Droits insuffisants");
    EXPECT_EQ(Refus([&] { S->GererCleActivation(M, PIM_Professeur, Prof2, KCanari); }),
              "Droits insuffisants");
    EXPECT_EQ(Etat(), LAvant);
    // The same code and textbook as in the refused call, with only the owner changed to the
    // connected teacher: "(rien)" means that nothing was thrown.
    EXPECT_EQ(Refus([&] { S->GererCleActivation(M, PIM_Professeur, Prof, KCanari); }), "(rien)");
    EXPECT_EQ(Licences()
                  ->Article(Licences()->ChercherProprietaire(M, PIM_Professeur, Prof))
                  .CleActivation,
              UString(KCanari));
    // A pupil is no teacher: the check does not apply.
    EXPECT_EQ(Refus([&] { S->GererCleActivation(M, PIM_Eleve, E1, u"CLE-ELEVE"); }), "(rien)");
  }
  essai_connexion::TSousConnexion LAdministrateur(TGenreConnexion::Utilisateur, 0, true);
  uint32_t n = 0;
  EXPECT_EQ(Refus([&] { S->Creer(Prof2, u"CLE-B", n); }), "(rien)");
  EXPECT_EQ(Manuel(n).NumeroProfesseur, Prof2);
}

TEST_F(IManuelTest, MovesOfACodeBetweenOwners) {
  const uint32_t M = Creer(u"PROF-1");
  const uint32_t M2 = Creer(u"");
  struct TCas {
    const char* Nom;
    // With -1 no licence is written for the other pupil; that case relies on the teacher's own
    // licence on M.
    int32_t StatutDeLAutre;  // the other pupil's licence of the code, on M2
    const char16_t* Cle;     // given to pupil E1 on M
    bool Refuse;
  };
  const TCas LCas[] = {
      {"the teacher's code", -1, u"PROF-1", true},
      {"a code the publisher validated and moved", 8, u"VALIDE", true},
      {"a code the publisher validated", 5, u"VALIDE", true},
      {"a code of state 3", 3, u"LIBRE", false},
  };
  for (const TCas& c : LCas) {
    SCOPED_TRACE(c.Nom);
    // Both pupils start each case without licences, or an earlier case would influence the next.
    // The teacher's licence of PROF-1 on M is left alone, since the first case needs it.
    for (uint32_t n : Licences()->ListerLicencesDuProprietaire(E2, PIM_Eleve))
      Licences()->Supprimer(n);
    for (uint32_t n : Licences()->ListerLicencesDuProprietaire(E1, PIM_Eleve))
      Licences()->Supprimer(n);
    if (c.StatutDeLAutre >= 0) LicenceEleve(M2, E2, c.Cle, c.StatutDeLAutre);
    // Both textbooks leave state 0 before the snapshot, so an accepted move has something to reset
    // and a refused one has something to preserve.
    EtatEnvoye(M);
    EtatEnvoye(M2);
    const std::string LAvant = Etat();
    if (c.Refuse) {
      // The exception is caught by hand because its message must be read: it has to be empty, so
      // that it cannot quote the code. ADD_FAILURE does not leave the test, so the snapshot is
      // still compared if the call is accepted.
      try {
        S->GererCleActivation(M, PIM_Eleve, E1, c.Cle);
        ADD_FAILURE() << "accepted";
      } catch (const Exception& e) {
        EXPECT_TRUE(e.Message().empty()) << VersUtf8(e.Message());
      }
      EXPECT_EQ(Etat(), LAvant) << "a refusal changed nothing";
      continue;
    }
    // Reached by the last case only: LIBRE is held by E2 on M2 in state 3. The move takes the
    // licence from E2, gives the code to E1 on M, and brings both textbooks from 3 back to 0.
    S->GererCleActivation(M, PIM_Eleve, E1, c.Cle);
    EXPECT_TRUE(Licences()->ListerLicencesDuProprietaire(E2, PIM_Eleve).empty());
    const uint32_t L = Licences()->ChercherParCleActivation(c.Cle);
    EXPECT_EQ(Licences()->Article(L).NumeroProprietaire, E1);
    EXPECT_EQ(Manuel(M2).Statut, 0) << "the former holder's textbook reset";
    EXPECT_EQ(Manuel(M).Statut, 0);
  }
  // X belongs to nobody, so these two refusals come from the unknown pupil 999 and from the
  // textbook number 0.
  EXPECT_THROW(S->GererCleActivation(M, PIM_Eleve, 999, u"X"), EExceptionArticleInexistant);
  EXPECT_THROW(S->GererCleActivation(0, PIM_Eleve, E1, u"X"), EExceptionArticleInexistant);
}

TEST_F(IManuelTest, ChangingAndRemovingAnOwnersCode) {
  const uint32_t M = Creer(u"PROF-1");
  // L is kept to show below that a change of code rewrites this same row instead of replacing it
  // with another.
  const uint32_t L = LicenceEleve(M, E1, u"ANCIEN", 2);

  EtatEnvoye(M);
  std::string LAvant = Etat();
  S->GererCleActivation(M, PIM_Eleve, E1, u"ANCIEN");
  EXPECT_EQ(Etat(), LAvant) << "the same code changes nothing, not even the state";

  // The licence goes from state 2 to 4 and the textbook from 3 to 0, unlike the call with an
  // identical code just before.
  S->GererCleActivation(M, PIM_Eleve, E1, u"NOUVEAU");
  EXPECT_EQ(Licences()->Article(L).CleActivation, UString(u"NOUVEAU"));
  EXPECT_EQ(Licences()->Article(L).Statut, 4);
  EXPECT_EQ(Manuel(M).Statut, 0);

  // The row is copied, altered and written back directly to put the licence in state 5, where its
  // code may no longer be replaced.
  TypeRelationIManuelProprietaire r = Licences()->Article(L);
  r.Statut = 5;
  Licences()->Modifier(L, r);
  EtatEnvoye(M);
  LAvant = Etat();
  EXPECT_THROW(S->GererCleActivation(M, PIM_Eleve, E1, u"AUTRE"),
               ExceptionNathanModificationCleValidee);
  EXPECT_EQ(Etat(), LAvant);

  // An empty code asks for a removal, which is refused for a teacher. The exception type is the
  // one thrown when a code held by a teacher is given to another teacher.
  EXPECT_THROW(S->GererCleActivation(M, PIM_Professeur, Prof, u""),
               ExceptionNathanSuppressionCleProfesseur);
  EXPECT_EQ(Etat(), LAvant);
  // State 5 blocks a replacement but not a removal: the pupil's licence row disappears and the
  // textbook returns to 0.
  S->GererCleActivation(M, PIM_Eleve, E1, u"");
  EXPECT_EQ(Licences()->ChercherProprietaire(M, PIM_Eleve, E1), 0u);
  EXPECT_EQ(Manuel(M).Statut, 0);
  LAvant = Etat();
  S->GererCleActivation(M, PIM_Eleve, E2, u"");
  EXPECT_EQ(Etat(), LAvant) << "no code to remove";
}

TEST_F(IManuelTest, StructuresInformationAndDeletion) {
  const uint32_t M = Creer(KCanari);
  LicenceEleve(M, E1, u"E1", 2);
  TypeClasse c;
  E.Base->XiClasse()->InitialiserArticle(&c);
  c.Nom = u"6A";
  const uint32_t K = E.Refs.Creer(E.Base->XiClasse(), c);
  S->GererStructureEleves(true, M, TypeGenreRessource::Classe, K);
  // The first argument is true to link and false to unlink. Linking the same class twice is
  // refused, whereas unlinking a class that was not linked, as with K + 100 below, passes silently
  // and leaves the one link in place.
  EXPECT_THROW(S->GererStructureEleves(true, M, TypeGenreRessource::Classe, K),
               EExceptionCreationImpossible);
  S->GererStructureEleves(false, M, TypeGenreRessource::Classe, K + 100);
  EXPECT_EQ(E.Base->XiRelationIManuelRessource()->ListerRessourcesDuManuel(M).size(), 1u);
  S->GererStructureEleves(false, M, TypeGenreRessource::Classe, K);
  EXPECT_TRUE(E.Base->XiRelationIManuelRessource()->ListerRessourcesDuManuel(M).empty());

  const uint32_t M2 = Creer(u"");
  // M was unlinked just above, so linking it again in this batch is no duplicate.
  S->GererStructureElevesTableau(true, std::vector<uint32_t>{M, M2}, TypeGenreRessource::Classe, K,
                                 OOT_AnnulerSiErreur);
  EXPECT_EQ(E.Base->XiRelationIManuelRessource()
                ->ListerManuelsDeLaRessource(K, TypeGenreRessource::Classe)
                .size(),
            2u);
  // M is valid and comes before 999 in the array, yet its link must still be there afterwards: the
  // count stays at 2 because cancelling restores the whole batch.
  EXPECT_ANY_THROW(S->GererStructureElevesTableau(
      false, std::vector<uint32_t>{M, 999}, TypeGenreRessource::Classe, K, OOT_AnnulerSiErreur));
  EXPECT_EQ(E.Base->XiRelationIManuelRessource()
                ->ListerManuelsDeLaRessource(K, TypeGenreRessource::Classe)
                .size(),
            2u)
      << "the batch undone whole";
  {
    // Continuing, the unknown textbook is journalled, the caller hears nothing.
    TJournalExceptionsInscrit j;
    // With the other policy the removal for M2 stands, although 999 fails after it.
    S->GererStructureElevesTableau(false, std::vector<uint32_t>{M2, 999},
                                   TypeGenreRessource::Classe, K, OOT_ContinuerSiErreur);
    EXPECT_TRUE(E.Base->XiRelationIManuelRessource()->ListerRessourcesDuManuel(M2).empty());
    ASSERT_EQ(j.Entrees().size(), 1u);
    EXPECT_EQ(j.Entrees()[0].Contexte, "IServiceIManuel.GererStructureElevesTableau");
    EXPECT_EQ(j.Entrees()[0].Classe, "EExceptionArticleInexistant");
    // The journal names the failing element by Ident, and the unknown number 999 gives Ident 0.
    EXPECT_TRUE(j.Entrees()[0].Message.starts_with("élément d'Ident 0 : "));
  }
  // Links M2 again so that the class has two textbooks, and the count of 1 after M is deleted
  // shows that only M's link went.
  S->GererStructureElevesTableau(true, std::vector<uint32_t>{M2}, TypeGenreRessource::Classe, K,
                                 OOT_AnnulerSiErreur);

  S->ModifierInfos(M, u"9782091", u"Maths 6e", u"http://x/c.png", true);
  EXPECT_EQ(Manuel(M).Titre, UString(u"Maths 6e"));
  EXPECT_TRUE(Manuel(M).ExistePourEleves);
  // Changing the title alone must keep the EAN written by the previous call.
  S->ModifierTitre(M, u"Maths");
  EXPECT_EQ(Manuel(M).EAN, UString(u"9782091"));

  // The record's text is built from its type information. This must run before the deletion of M,
  // which takes away the licence being looked up.
  const UString LTexte =
      TexteValeur(InfoType<TypeRelationIManuelProprietaire>(),
                  &Licences()->Article(Licences()->ChercherParCleActivation(KCanari)));
  EXPECT_EQ(LTexte.find(u"CANARI"), UString::npos);

  // The deletion has to take both licences of M, the teacher's and the pupil's, together with its
  // class link.
  S->Supprimer(M);
  EXPECT_FALSE(E.Base->XiIManuel()->ArticleExiste(M));
  EXPECT_TRUE(Licences()->ListerLicencesDuManuel(M).empty());
  EXPECT_TRUE(E.Base->XiRelationIManuelRessource()->ListerRessourcesDuManuel(M).empty());
  EXPECT_EQ(E.Base->XiRelationIManuelRessource()
                ->ListerManuelsDeLaRessource(K, TypeGenreRessource::Classe)
                .size(),
            1u);
  EXPECT_NO_THROW(E.Service<IServiceIManuelSSO>()->DemanderURLConnexionUtilisateurConnecte());
}

// A remote caller names textbooks and resources by Ident, in the single
// structure operation and in its array.
TEST_F(IManuelTest, StructuresFromARemoteCaller) {
  // Must come before the creations, since it sets where their Idents start. An Ident above 500
  // mistaken for a record number would then name no textbook.
  E.Base->XiIManuel()->SetDernierIdent(500);  // Idents apart from the numbers
  const uint32_t M = Creer(u""), M2 = Creer(u"");
  TypeClasse c;
  E.Base->XiClasse()->InitialiserArticle(&c);
  c.Nom = u"6B";
  const uint32_t K = E.Refs.Creer(E.Base->XiClasse(), c);
  TXiIManuel* t = E.Base->XiIManuel();
  // Guards the premise of the test: if an Ident equalled its number, a mix-up of the two would go
  // unnoticed.
  ASSERT_NE(t->GetIdent(M), M);
  ASSERT_NE(t->GetIdent(M2), M2);
  const std::vector<TXiClientServeur_*> LRessources =
      E.Base->GenresAssoc()->Tables(InfoType<TypeGenreRessource>());
  essai_structure::TAppelantDistant<IServiceIManuel> d(
      E, DeclarationServiceIManuel(), essai_structure::TConnexion::Administrateur,
      [&](IInfoServiceInvocable* i) {
        // A resource number means nothing without its kind, so the client needs a serialiser that
        // picks the table from AGenreRessource. It is declared for both operations, as each has
        // its own parameters to convert.
        for (const char16_t* m : {u"GererStructureEleves", u"GererStructureElevesTableau"})
          DeclarerSerialisateurNumeroEtGenreArticle(i, m, u"ANumeroRessource",
                                                    int32_t(LRessources.size()) - 1, LRessources,
                                                    u"AGenreRessource");
      });
  const uint32_t LClasse = E.Base->XiClasse()->GetIdent(K);
  d->GererStructureEleves(true, t->GetIdent(M), TypeGenreRessource::Classe, LClasse);
  d->GererStructureElevesTableau(true, std::vector<uint32_t>{t->GetIdent(M2)},
                                 TypeGenreRessource::Classe, LClasse, OOT_AnnulerSiErreur);
  // The links are read back by local number, which shows that the Idents sent were turned into the
  // right textbooks.
  EXPECT_EQ(E.Base->XiRelationIManuelRessource()->ListerRessourcesDuManuel(M).size(), 1u);
  EXPECT_EQ(E.Base->XiRelationIManuelRessource()->ListerRessourcesDuManuel(M2).size(), 1u);
}

// The network trace at its highest level, over a remote client's calls and
// their refusal, never holds a code; the refusal travels back empty.
// Neither the network trace at its highest level, nor the administration
// journal, nor the exception journal (none written on these paths today)
// receives a code, refused or not.
TEST_F(IManuelTest, ACodeNeverReachesTheTrace) {
  // The process number in the folder name keeps simultaneous runs from sharing a trace file.
  const std::filesystem::path LDossier =
      std::filesystem::temp_directory_path() / ("imanuel-" + std::to_string(::getpid()));
  std::filesystem::create_directories(LDossier);
  const std::filesystem::path f = LDossier / "trace.txt";
  auto LAdmin = Nouveau<essai::TJournalEssai>();
  TJournalExceptionsInscrit LExceptions;
  {
    // The journal registration, the trace and the remote caller live in this block only. They are
    // destroyed at its end in reverse order, so the trace is finished before its file is read.
    TInscriptionExtensions LInscription(
        IAdminJournalEvenement::IID,
        IPtr<IInterface>(static_cast<IAdminJournalEvenement*>(LAdmin.get())));
    TTraceSimple t(KTraceReseau, U(f.string()), false, 10, false);
    t.Activer(10);
    essai_structure::TAppelantDistant<IServiceIManuel> c(
        E, DeclarationServiceIManuel(), essai_structure::TConnexion::Administrateur);
    uint32_t LIdent = 0;
    c->Creer(E.Base->XiProfesseur()->GetIdent(Prof), KCanari, LIdent);
    // Shows that the code really made the journey and was stored; otherwise its absence from the
    // trace would prove nothing.
    EXPECT_NE(Licences()->ChercherParCleActivation(KCanari), 0u);
    // The refusal is provoked while the trace is active, since an error sent back to the client is
    // another way a code could be written out.
    try {
      c->Creer(E.Base->XiProfesseur()->GetIdent(Prof2), KCanari, LIdent);
      ADD_FAILURE() << "a teacher's code given to another teacher";
    } catch (const Exception& e) {
      EXPECT_EQ(VersUtf8(e.Message()), "");
    }
    // LIdent came through the remote caller and is an Ident, while S is called directly and
    // expects a number, hence the conversion.
    S->GererCleActivation(E.Base->XiIManuel()->GetNumeroParIdent(LIdent), PIM_Eleve, E1,
                          u"CANARI-ELEVE");
  }
  std::ifstream LFichier(f);
  std::stringstream LTexte;
  LTexte << LFichier.rdbuf();
  // Looking for the prefix covers both the teacher's code and the pupil's CANARI-ELEVE in a single
  // search.
  EXPECT_EQ(LTexte.str().find("CANARI"), std::string::npos);
  for (const UString& e : LAdmin->Evenements)
    EXPECT_EQ(VersUtf8(e).find("CANARI"), std::string::npos) << VersUtf8(e);
  // Context, class and message are joined so that a code in any of the three fields would be
  // found.
  for (const TJournalExceptionsEssai::TEntree& e : LExceptions.Entrees())
    EXPECT_EQ((e.Contexte + e.Classe + e.Message).find("CANARI"), std::string::npos) << e.Message;
  std::filesystem::remove_all(LDossier);
}

}  // namespace essai_imanuel
}  // namespace tessaron
