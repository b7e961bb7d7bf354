// The rule base classes, the declared table verifier and the whole-base
// verifier of a school base, over fixture rules on the group copies (a
// table without references) and a small base.
#include <gtest/gtest.h>

#include <set>

#include "database/Ressources.h"
#include "school/base/tests/BaseScoEssai.h"
#include "school/model/settings/TableSco_CopieUtilisateur.h"
#include "school/model/structure/TableSco_Entete.h"
#include "school/model/structure/TableSco_Matiere.h"
#include "school/model/structure/TableSco_SousMatiere.h"
#include "school/verification/DeclarationVerificateur.h"
#include "school/verification/VerificateurBaseSco.h"
#include "school/verification/VerificationArticleSco.h"
#include "school/verification/tests/GrilleEssai.h"

namespace tessaron {
namespace {

// The checks' calls, by check.
struct TAppels {
  // One entry for each call of a noting rule's Tester, in the order of the calls, whether or not
  // the article has a fault.
  std::vector<std::string> Tests;
};
// The rules are made by FabriquerVerification, which is given nothing of the fixture, so they
// reach its record of calls through this pointer. It is null outside a VerificationSco test, and
// each rule tests it before use.
TAppels* GAppels = nullptr;

// The cast is not checked: a rule that calls this may only be declared on the group copies' table.
// The record comes back by value, so the rules cannot change it here.
TypeCopieGroupeUtilisateur Copie(TVerificationUnitaire& AVerification, uint32_t ANumero) {
  TypeCopieGroupeUtilisateur c;
  static_cast<TXiCopieGroupeUtilisateur*>(AVerification.XiObj())->LireExistant(ANumero, c);
  return c;
}

// Fault: the name "X". The modification writes "Y", which fails again.
class TRegleModificationSansEffet : public TVerificationArticleScoCorrectionModification {
 public:
  TS_CLASSE(TRegleModificationSansEffet, TVerificationArticleScoCorrectionModification)
  void Tester(uint32_t n, TOptionsVerificationArticle&, IPtr<IErreur>& e) override {
    // Cleared first because the caller may hand in an earlier error; an empty e on return is what
    // says the article is sound.
    e.reset();
    if (GAppels) GAppels->Tests.push_back("Modification");
    const UString LNom = Copie(*this, n).Nom;
    // Y counts as a fault too, so the article fails again when it is tested after its correction,
    // which drives it to the second attempt.
    if (LNom == u"X" || LNom == u"Y") e = GenerationErreurStandard(u"nom X", n);
  }
  // Changes the record in memory only; a must point to a record of the group copies. Writing it
  // back is not done here.
  void CorrigerArticle(void* a) override {
    static_cast<TypeCopieGroupeUtilisateur*>(a)->Nom = u"Y";
  }
};

// Fault: the name "X"; declines to modify.
class TRegleModificationRefusee : public TVerificationArticleScoCorrectionModificationAvecNumero {
 public:
  TS_CLASSE(TRegleModificationRefusee, TVerificationArticleScoCorrectionModificationAvecNumero)
  void Tester(uint32_t n, TOptionsVerificationArticle&, IPtr<IErreur>& e) override {
    e.reset();
    if (Copie(*this, n).Nom == u"X") e = GenerationErreurStandard(u"nom X", n);
  }
  // Answering false refuses the modification; the article is then deleted without a second test,
  // as ModificationRefuseeSupprimeAussitot shows.
  bool CorrigerArticleNumero(void*, uint32_t) override { return false; }
};

// Fault: the name "X"; deletion.
class TRegleSuppression : public TVerificationArticleScoCorrectionSuppression {
 public:
  TS_CLASSE(TRegleSuppression, TVerificationArticleScoCorrectionSuppression)
  void Tester(uint32_t n, TOptionsVerificationArticle&, IPtr<IErreur>& e) override {
    e.reset();
    // Noted before the name is read, so that sound articles leave an entry as well and a skipped
    // rule can be told from one that found nothing.
    if (GAppels) GAppels->Tests.push_back("Suppression");
    if (Copie(*this, n).Nom == u"X") e = GenerationErreurStandard(u"nom X", n);
  }
};

// Fault: the name "X"; corrected by the name "Z".
class TRegleCorrigee : public TVerificationArticleScoCorrectionModification {
 public:
  TS_CLASSE(TRegleCorrigee, TVerificationArticleScoCorrectionModification)
  void Tester(uint32_t n, TOptionsVerificationArticle&, IPtr<IErreur>& e) override {
    e.reset();
    if (GAppels) GAppels->Tests.push_back("Corrigee");
    if (Copie(*this, n).Nom == u"X") e = GenerationErreurStandard(u"nom X", n);
  }
  // Z passes this rule's own test, so one correction is enough and the article is kept.
  void CorrigerArticle(void* a) override {
    static_cast<TypeCopieGroupeUtilisateur*>(a)->Nom = u"Z";
  }
};

class VerificationSco : public ::testing::Test {
 protected:
  void SetUp() override { GAppels = &Appels; }
  // Appels dies with the fixture; the pointer is cleared so that a rule run by a later test does
  // not write to it.
  void TearDown() override { GAppels = nullptr; }
  TXiCopieGroupeUtilisateur* Groupes() const { return Base->XiCopieGroupeUtilisateur(); }
  uint32_t Groupe(const char16_t* ANom) {
    TypeCopieGroupeUtilisateur c;
    c.Nom = ANom;
    return Groupes()->CreerArticle(c);
  }
  // A pass of the declared checks over the group copies with AOptions.
  UString Passe(const TDeclarationVerificateur& ADeclaration,
                uint8_t AOptions = COptVerifCorriger | COptVerifExplicite | COptVerifManuelle) {
    // A new verifier for each pass, so nothing is carried over from one to the next. Only the
    // declared checks run, through VerifierSpecifiques; the references are not looked at.
    auto v = Nouveau<TVerificateurTableSco>(&*Base, Groupes(), ADeclaration);
    return TexteCompletErreur(v->VerifierSpecifiques(CreerOptionsVerification(AOptions), nullptr));
  }
  TBaseScoEssai Base;
  TAppels Appels;
};

TEST_F(VerificationSco, ModificationQuiEchoueSupprimeAuSecondEssai) {
  // The parts are the verifier's name, its table, the correctors of its reference fields (none
  // here) and the makers of its rules, which run in the order given.
  const TDeclarationVerificateur d{u"TVerificateurEssai",
                                   u"TXiCopieGroupeUtilisateur",
                                   {},
                                   {&FabriquerVerification<TRegleModificationSansEffet>}};
  const uint32_t n = Groupe(u"X");
  const UString r = Passe(d);
  // X fails and becomes Y, Y fails and the article is deleted: a modification that does not cure
  // the fault ends in a deletion instead of being tried for ever.
  EXPECT_FALSE(Groupes()->ArticleExiste(n));
  // One line: the rule's class, the table's, the number, both reports.
  EXPECT_EQ(r, u"TRegleModificationSansEffet>TXiCopieGroupeUtilisateur>" + U(std::to_string(n)) +
                   u"> nom X\r\nModification article effectuée\r\nnom X\r\n"
                   u"Suppression article effectuée¤");
}

TEST_F(VerificationSco, ModificationRefuseeSupprimeAussitot) {
  const TDeclarationVerificateur d{u"TVerificateurEssai",
                                   u"TXiCopieGroupeUtilisateur",
                                   {},
                                   {&FabriquerVerification<TRegleModificationRefusee>}};
  const uint32_t n = Groupe(u"X");
  const UString r = Passe(d);
  EXPECT_FALSE(Groupes()->ArticleExiste(n));
  // The refusal leaves no trace of a modification in the report; only the deletion is told.
  EXPECT_EQ(r.find(u"Modification article"), UString::npos) << VersUtf8(r);
  EXPECT_NE(r.find(u"Suppression article effectuée"), UString::npos) << VersUtf8(r);
}

TEST_F(VerificationSco, UneSuppressionSauteLesReglesSuivantesDeLArticle) {
  // The order counts: with the deleting rule first, the second has no article left to work on. The
  // other way round, X would become Z and nothing would be deleted.
  const TDeclarationVerificateur d{
      u"TVerificateurEssai",
      u"TXiCopieGroupeUtilisateur",
      {},
      {&FabriquerVerification<TRegleSuppression>, &FabriquerVerification<TRegleCorrigee>}};
  const uint32_t x = Groupe(u"X");
  const uint32_t a = Groupe(u"A");
  // For X the first rule notes its call and deletes, and the second is skipped; for A both run and
  // find nothing. That makes three entries and not four.
  Passe(d);
  EXPECT_FALSE(Groupes()->ArticleExiste(x));
  EXPECT_TRUE(Groupes()->ArticleExiste(a));
  // The second rule ran on the other article only.
  EXPECT_EQ(Appels.Tests, (std::vector<std::string>{"Suppression", "Suppression", "Corrigee"}));
}

TEST_F(VerificationSco, SansCorrectionRienNeChange) {
  const TDeclarationVerificateur d{
      u"TVerificateurEssai",
      u"TXiCopieGroupeUtilisateur",
      {},
      {&FabriquerVerification<TRegleSuppression>, &FabriquerVerification<TRegleCorrigee>}};
  const uint32_t x = Groupe(u"X");
  // COptVerifCorriger is left out, so the first rule deletes nothing and the second still meets
  // the article: both name the same fault in the report.
  const UString r = Passe(d, COptVerifExplicite | COptVerifManuelle);
  EXPECT_TRUE(Groupes()->ArticleExiste(x));
  EXPECT_EQ(Groupes()->Article(x).Nom, u"X");
  EXPECT_NE(r.find(u"TRegleSuppression>"), UString::npos);
  EXPECT_NE(r.find(u"TRegleCorrigee>"), UString::npos);
}

TEST_F(VerificationSco, LeVerificateurPorteLeNomDeclare) {
  const TDeclarationVerificateur d{u"TVerificateurEssai", u"TXiCopieGroupeUtilisateur", {}, {}};
  auto v = Nouveau<TVerificateurTableSco>(&*Base, Groupes(), d);
  // The name is that of the declaration, not of the C++ class, which is the same for all declared
  // verifiers; the class information must still lead back to TVerificateurTable.
  EXPECT_EQ(UString(v->ClassName()), u"TVerificateurEssai");
  EXPECT_TRUE(v->Classe().HeriteDe(TVerificateurTable::ClasseStatique()));
}

// A corrector whose field the record lacks, or that is no unsigned 32-bit
// field, is dropped: listed, not declared.
TEST_F(VerificationSco, CorrecteurSurChampAbsentOuNonCardinalEcarte) {
  const TDeclarationVerificateur d{
      u"TVerificateurEssai",
      u"TXiCopieGroupeUtilisateur",
      {Suppression(u"NumeroAbsent"), Modification(u"Nom"), Modification(u"NumeroOriginal")},
      {}};
  // Of the three correctors, the first names a field the record does not have and the second a
  // text; only NumeroOriginal is kept. Dropping them raises no error, so a wrong field path shows
  // only in CorrecteursEcartes.
  auto v = Nouveau<TVerificateurTableSco>(&*Base, Groupes(), d);
  EXPECT_EQ(v->CorrecteursEcartes(), (std::vector<UString>{u"NumeroAbsent", u"Nom"}));
  EXPECT_EQ(v->CorrecteursArticles().size(), 1u);
}

// --- Single checks (CorrigerVerificationSeule).

TEST_F(VerificationSco, RegleSeuleSurBaseSaineLaisseLErreurMere) {
  Groupe(u"A");
  IPtr<IErreur> LMere;
  // Nothing to correct, so a null error must stay null: callers may take a non-null one as the
  // sign that something was done.
  CorrigerVerificationSeule(u"TVerificateurCopieGroupeUtilisateur",
                            CreerNonCompte<TRegleCorrigee>(), &*Base, LMere);
  EXPECT_FALSE(LMere);
  // An error already there has to come back as it was, with no summary added around or under it.
  LMere = Nouveau<TErreur>(u"avant");
  CorrigerVerificationSeule(u"TVerificateurCopieGroupeUtilisateur",
                            CreerNonCompte<TRegleCorrigee>(), &*Base, LMere);
  EXPECT_EQ(TexteCompletErreur(LMere), u"avant");
}

TEST_F(VerificationSco, RegleSeuleQuiCorrigeDonneLeResumeDesCorrections) {
  const uint32_t x = Groupe(u"X");
  IPtr<IErreur> LMere;
  CorrigerVerificationSeule(u"TVerificateurCopieGroupeUtilisateur",
                            CreerNonCompte<TRegleCorrigee>(), &*Base, LMere);
  ASSERT_TRUE(LMere);
  // The summary is the head message, and the line of each correction hangs below it; that is why
  // the next check reads the complete text.
  EXPECT_EQ(LMere->GetMessage(), Charger(RS_VerifResumeCorrections));
  EXPECT_NE(TexteCompletErreur(LMere).find(u"Modification article effectuée"), UString::npos);
  EXPECT_EQ(Groupes()->Article(x).Nom, u"Z");
}

TEST_F(VerificationSco, RegleSeuleDUnVerificateurNonDeclareRefusee) {
  IPtr<IErreur> LMere;
  // The name is looked up among the declared verifiers, so an unknown one throws before any
  // article is tested; the rule passed with it makes no difference.
  EXPECT_THROW(CorrigerVerificationSeule(u"TVerificateurInconnu", CreerNonCompte<TRegleCorrigee>(),
                                         &*Base, LMere),
               EInvalidOperation);
}

// A single-check class method in the patchers' registry.
TS_DECLARER_VERIFICATION_SEULE(TVerificateurCopieGroupeUtilisateur, VerifierNomEssai,
                               TRegleCorrigee);

TEST_F(VerificationSco, MethodeDeVerificationSeuleInscrite) {
  const uint32_t x = Groupe(u"X");
  // Looked up by the class and method names given to the macro above, as text; a name without an
  // entry gives an empty function, hence the test before the call.
  const TypeExecutionRegleVerification LExecution = TRegistreReglesVerification::Trouver(
      u"TVerificateurCopieGroupeUtilisateur", u"VerifierNomEssai");
  ASSERT_TRUE(LExecution);
  IPtr<IErreur> LErreurs;
  LExecution(&*Base, LErreurs);
  ASSERT_TRUE(LErreurs);
  EXPECT_EQ(LErreurs->GetMessage(), Charger(RS_VerifResumeCorrections));
  EXPECT_EQ(Groupes()->Article(x).Nom, u"Z");
  // The patch list's establishment count has no check behind it yet.
  EXPECT_FALSE(TRegistreReglesVerification::Trouver(u"TVerificateurEtablissementBase",
                                                    u"VerifierNombreMaxEtablissementBase"));
}

// --- The rows and the declarations.

TEST(LignesVerificateursSco, LesLignesDeLaBase) {
  const auto l = LignesVerificateursSco();
  ASSERT_EQ(l.size(), 291u);
  TBaseScoEssai b;
  std::set<std::u16string_view> LNoms;
  for (size_t k = 0; k < l.size(); ++k) {
    SCOPED_TRACE(VersUtf8(l[k].Verificateur));
    // The communication rows are the first seven, indexes 0 to 6, and no later row has the mark; a
    // row inserted among them would shift the rest and fail here.
    EXPECT_EQ(l[k].CP, k < 7);
    // insert answers false for a name already in the set, so a verifier listed twice fails at its
    // second row.
    EXPECT_TRUE(LNoms.insert(l[k].Verificateur).second);
    // The names must also agree once TVerificateur (13 letters) and TXi (3 letters) are cut:
    // TVerificateurCopieGroupeUtilisateur and TXiCopieGroupeUtilisateur both leave
    // CopieGroupeUtilisateur.
    EXPECT_TRUE(TableDeclaree(&*b, l[k].Table));
    // TVerificateur<name> verifies TXi<name>.
    EXPECT_EQ(UString(l[k].Verificateur).substr(13), UString(l[k].Table).substr(3));
  }
  // Index 7 is the first row after the communication ones; with the last row it pins both ends of
  // the list.
  EXPECT_EQ(UString(l[7].Verificateur), u"TVerificateurAbsenceRessource");
  EXPECT_EQ(UString(l.back().Verificateur), u"TVerificateurVille");
}

// Every declared verifier over a base: each declares a row's verifier on
// its table, and no corrector is dropped but those meant to be
// (none so far): a misspelt field path shows here.
TEST(VerificateursDeclares, AucunCorrecteurEcarte) {
  TBaseScoEssai b;
  auto v = Nouveau<TVerificateurBaseSco>(&*b, false);
  // A corrector dropped on purpose would be entered here as verifier, point, field path, the form
  // in which LEcartes collects them.
  const std::set<UString> LExceptions;
  std::set<UString> LEcartes;
  size_t LCrees = 0;
  for (const TLigneVerificateurSco& l : LignesVerificateursSco()) {
    if (!VerificateurDeclare(l.Verificateur)) continue;
    // The base verifier hands out the general type; the cast gives access to CorrecteursEcartes
    // and proves that the row is served by a declared verifier.
    auto* t =
        dynamic_cast<TVerificateurTableSco*>(v->GetVerificateurTable(TableDeclaree(&*b, l.Table)));
    ASSERT_TRUE(t) << VersUtf8(l.Verificateur);
    EXPECT_EQ(UString(t->ClassName()), UString(l.Verificateur));
    ++LCrees;
    for (const UString& c : t->CorrecteursEcartes())
      LEcartes.insert(UString(l.Verificateur) + u"." + c);
  }
  // Equal counts show that no declaration is left over: one whose name matches no row would never
  // be reached by the loop and would make LCrees too small.
  EXPECT_EQ(LCrees, VerificateursDeclares().size());
  EXPECT_EQ(LEcartes, LExceptions);
}

// --- The whole-base verifier.

// The report of Octet12NeChangeRienEtDonneLeRapport.
constexpr char16_t KRapportOctet12[] =
    u"DETECTION PROBLEMES !!\r\n"
    u"DETECTION DE PROBLEMES DE REFERENCEMENTS\r\n"
    u"---------------------------\r\n"
    u"TABLE TXiCopieUtilisateur\r\n"
    u"---------------------------\r\n"
    u"Article numéro 1 : \r\n"
    u"\r\n"
    u"---------------------------\r\n"
    u"TABLE TXiSousMatiere\r\n"
    u"---------------------------\r\n"
    u"Article numéro 1 : \r\n"
    u"\r\n"
    u"DETECTION PROBLEMES VERIFICATIONS METIERS\r\n"
    u"TVerificateurCopieGroupeUtilisateurNom>TXiCopieGroupeUtilisateur>1> "
    u"La copie groupe utilisateur n°1 a un champ nom non renseigné.¤\r\n"
    u"TVerificateurCopieUtilisateur - Article n°1 non vérifié à cause d'erreurs de "
    u"référencements\r\n";

class VerificateurBaseSco : public ::testing::Test {
 protected:
  // A real base holds its main header.
  VerificateurBaseSco() {
    TypeEntete h;
    Base->XiEntete()->ValeursParDefaut(h);
    h.OrigineCreation = OCE_Pre_Principal;
    // The new header also has to be made the default one; creating the record alone does not name
    // it as such.
    Base->XiEntete()->SetNumeroEnteteParDefaut(Base->XiEntete()->CreerArticle(h));
  }
  // A sub-subject whose subject is gone.
  uint32_t SousMatiereCassee() {
    TypeMatiere m;
    Base->XiMatiere()->ValeursParDefaut(m);
    TypeSousMatiere s;
    // The subject is a real record when the sub-subject is made and is deleted afterwards, so the
    // number left in NumeroMatiereMere once led somewhere and no longer does.
    s.NumeroMatiereMere = Base->XiMatiere()->CreerArticle(m);
    s.Libelle = u"S";
    const uint32_t n = Base->XiSousMatiere()->CreerArticle(s);
    Base->XiMatiere()->DoSupprimer(s.NumeroMatiereMere);
    return n;
  }
  TBaseGrilleEssai Base;
};

TEST_F(VerificateurBaseSco, BaseSaineAucuneErreur) {
  IPtr<IVerifiable> v = Nouveau<TVerificateurBaseSco>(&*Base, false);
  IPtr<IErreur> r;
  v->Verifier(CreerOptionsVerification(COptVerifExplicite | COptVerifManuelle), r);
  // A sound base leaves the error null rather than giving an empty one; the report turns that null
  // into a sentence of its own.
  EXPECT_FALSE(r) << VersUtf8(TexteCompletErreur(r));
  EXPECT_EQ(GetRapportVerificateurBase(v), Charger(RS_VerifAucuneErreur));
}

TEST_F(VerificateurBaseSco, ReferencesPuisReglesSousDetectionProblemes) {
  // One fault for each half of the verification: a lost subject for the references, a group copy
  // without a name for the rules.
  const uint32_t n = SousMatiereCassee();
  TypeCopieGroupeUtilisateur c;
  const uint32_t g = Base->XiCopieGroupeUtilisateur()->CreerArticle(c);  // no name
  IPtr<IVerifiable> v = Nouveau<TVerificateurBaseSco>(&*Base, false);
  IPtr<IErreur> r;
  v->Verifier(CreerOptionsVerification(COptVerifExplicite | COptVerifManuelle), r);
  ASSERT_TRUE(r);
  EXPECT_EQ(r->GetMessage(), Charger(RS_VerifDetectionProblemes));
  // Exactly two children, in this order: the references come first, the rules second. The texts
  // checked below sit deeper, under one or the other.
  ASSERT_EQ(r->GetResultats().size(), 2u);
  EXPECT_EQ(r->GetResultats()[0]->GetMessage(), Charger(RS_VerifDetectionReferencements));
  EXPECT_EQ(r->GetResultats()[1]->GetMessage(), Charger(RS_VerifDetectionMetiers));
  const UString t = TexteCompletErreur(r);
  EXPECT_NE(t.find(u"TXiSousMatiere"), UString::npos) << VersUtf8(t);
  EXPECT_NE(t.find(u"TVerificateurCopieGroupeUtilisateurNom>TXiCopieGroupeUtilisateur>" +
                   U(std::to_string(g))),
            UString::npos)
      << VersUtf8(t);
  // Only reported: nothing changed.
  EXPECT_TRUE(Base->XiSousMatiere()->ArticleExiste(n));
  EXPECT_TRUE(Base->XiCopieGroupeUtilisateur()->ArticleExiste(g));
}

// A pass with byte 12 over broken references and check faults changes
// nothing and answers the monitoring report, word for word.
TEST_F(VerificateurBaseSco, Octet12NeChangeRienEtDonneLeRapport) {
  const uint32_t LSousMatiere = SousMatiereCassee();
  TypeCopieGroupeUtilisateur g;
  // Two groups are made from the same unnamed record. The first stays and gives the rule's line
  // for article 1; the second is there to be deleted.
  Base->XiCopieGroupeUtilisateur()->CreerArticle(g);  // no name
  const uint32_t LGroupe = Base->XiCopieGroupeUtilisateur()->CreerArticle(g);
  TypeCopieUtilisateur c;
  c.NumeroCopieGroupe = LGroupe;
  const uint32_t LCopie = Base->XiCopieUtilisateur()->CreerArticle(c);
  // Done after the user copy was given this group, so the copy's reference is broken. The report
  // then lists article 1 of the user copies among the references and says that its rules were not
  // run because of it.
  Base->XiCopieGroupeUtilisateur()->DoSupprimer(LGroupe);
  // Takes the article numbers of every table, which shows a creation or a deletion but not a
  // changed field; the two broken fields are therefore compared on their own below.
  const auto Etat = [&] {
    std::vector<std::vector<uint32_t>> r;
    for (TXiClientServeur_* t : Base->Tables()) r.push_back(t->GetNumerosArticles());
    return r;
  };
  const auto LAvant = Etat();
  IPtr<IVerifiable> v = Nouveau<TVerificateurBaseSco>(&*Base, false);
  const UString LRapport = GetRapportVerificateurBase(v);
  EXPECT_EQ(Etat(), LAvant);
  // The lost subject was the first one created, number 1. A correction would have cleared the
  // field or removed the article, so the stale number proves that nothing was mended.
  EXPECT_EQ(Base->XiSousMatiere()->Article(LSousMatiere).NumeroMatiereMere, 1u);
  EXPECT_EQ(Base->XiCopieUtilisateur()->Article(LCopie).NumeroCopieGroupe, LGroupe);
  // The expected text holds article numbers, so it depends on the order of creation above: another
  // group or sub-subject made earlier would shift them.
  EXPECT_EQ(LRapport, UString(KRapportOctet12)) << VersUtf8(LRapport);
}

TEST(CreerVerificateurBaseSco, SeulementPourUneBaseScolaire) {
  TBaseScoEssai b;
  // The creator's result is asked for its IVerifiable interface first and only then cast to the
  // class, as the options are not reached through the interface here.
  IPtr<IVerifiable> v = Supports<IVerifiable>(CreerVerificateurBaseSco(&*b));
  ASSERT_TRUE(v);
  auto* LVerificateur = dynamic_cast<TVerificateurBaseSco*>(v.get());
  ASSERT_TRUE(LVerificateur);
  EXPECT_EQ(LVerificateur->OptionsAuto(), 4);
  // Without a base the answer is an empty result, not an exception, so a caller has to test it
  // before use.
  EXPECT_FALSE(CreerVerificateurBaseSco(nullptr));
}

}  // namespace
}  // namespace tessaron
