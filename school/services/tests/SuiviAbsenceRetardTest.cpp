// The follow-ups of absences and lateness over the discipline school: the
// journal of absence operations hears of the letter and SMS models an
// absence's follow-up is given, by the absence's number, never for a
// lateness, once committed and never when rolled back; the contact and
// answer setters; the copies DupliquerFils makes for another event, also
// for a remote caller naming both events by Ident; the interface as the
// clients see it.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "database/BaseXi.h"
#include "database/tests/BaseTransEssai.h"
#include "foundation/systeme/CvFile.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/life/ServiceSco_Retard.h"
#include "school/interfaces/life/ServiceSco_SuiviAbsenceRetard.h"
#include "school/model/life/TableSco_AbsenceEleve.h"
#include "school/model/life/TableSco_Media.h"
#include "school/model/life/TableSco_SuiviAbsenceRetard.h"
#include "school/services/tests/DisciplineEssai.h"
#include "school/tasks/JournalisationOperationAbsence.h"
#include "service/base/SerialisateurNumeroArticle.h"

namespace tessaron {

// Drives the follow-up service on a discipline school and checks each call twice over: by the rows
// read back from the follow-up table and by the lines a recording journal leaves in Lignes. The
// recorder is registered in the base in the fixture's constructor, so a test clears Lignes, calls
// the service and compares what was added. The function declared here gives the copy test the
// service's declaration, from which it builds a remote caller. The last test needs no school and
// looks at the interface alone.
const TDeclarationService& DeclarationServiceSuiviAbsenceRetard();

namespace essai_suivi_absence_retard {
namespace {

// Each entry noted as "<operation> <number>".
class TJournalAbsencesEssai : public TJournalisationOperationAbsence {
 public:
  TS_CLASSE(TJournalAbsencesEssai, TJournalisationOperationAbsence)
  explicit TJournalAbsencesEssai(std::vector<std::string>* ALignes) : FLignes(ALignes) {}
  std::unique_ptr<TListeFichiers> GetListeStreamJounaux() override { return nullptr; }
  // The text comes from the same TexteOperationAbsence the expectations call, so a test compares
  // the operation and the number and never depends on the wording.
  void JournaliserOperationAbsence(TypeOperationAbsence o, uint32_t n) override {
    FLignes->push_back(VersUtf8(TexteOperationAbsence(o)) + " " + std::to_string(n));
  }
  // The strings are dropped and no number is written, so an operation arriving through this
  // overload gives a line without number and fails the comparisons.
  void JournaliserOperationAbsence(TypeOperationAbsence o, std::span<const UString>) override {
    FLignes->push_back(VersUtf8(TexteOperationAbsence(o)));
  }
  void EffacerLesJournauxInutiles() override {}
  void JournaliserModificationMode(bool, bool) override {}
  void MettreAJourTimerJournal() override {}
  void FermerJournal() override {}

 private:
  // Borrowed from the fixture, which reads the lines through its own member; nothing is freed
  // here.
  std::vector<std::string>* FLignes;
};

// The school with one absence of its first pupil ready to be followed up.
class SuivisAbsenceRetard : public ::testing::Test {
 protected:
  SuivisAbsenceRetard() : S(D.E.Service<IServiceSuiviAbsenceRetard>()) {
    // Registered under the class of the journal itself, not of the double, so that a lookup by
    // TJournalisationOperationAbsence answers the recorder.
    B()->AjouterObjetDeClasse(TJournalisationOperationAbsence::ClasseStatique(),
                              CreerNonCompte<TJournalAbsencesEssai>(&Lignes));
    TypeAbsenceEleve a;
    B()->XiAbsenceEleve()->ValeursParDefaut(a);
    a.NumeroEleve = D.Eleves[0];
    a.PlaceDebut = D.Place(1);
    a.PlaceFin = D.Place(1, 3);
    Absence = D.E.Refs.Creer(B()->XiAbsenceEleve(), a);
  }
  // Gives the service up while the school and Lignes still exist, since this body runs before the
  // members are destroyed.
  ~SuivisAbsenceRetard() override { S = nullptr; }

  TBaseXiSco* B() { return D.B(); }
  TXiSuiviAbsenceRetard* T() { return B()->XiSuiviAbsenceRetard(); }
  // Starts from the table's default values, so fields not named here keep them. A 0 for ALettre or
  // ASMS creates the follow-up without that model. The new number is the one the service writes
  // into n.
  uint32_t Creer(TypeGenreAbsenceRetard AGenre, uint32_t AElement, uint32_t ALettre,
                 uint32_t ASMS) {
    TypeSuiviAbsenceRetard s;
    T()->ValeursParDefaut(s);
    s.GenreAbsenceRetard = AGenre;
    s.NumeroElement = AElement;
    s.NumeroLettreType = ALettre;
    s.NumeroSMSType = ASMS;
    uint32_t n = 0;
    S->Creer(s, n);
    return n;
  }

  // Must stay declared before S, whose initialiser asks this school for the service.
  essai_discipline::TEcoleDiscipline D;
  IPtr<IServiceSuiviAbsenceRetard> S;
  std::vector<std::string> Lignes;
  uint32_t Absence = 0;
};

// One follow-up carries both models, the letter's line being expected before the SMS's.
TEST_F(SuivisAbsenceRetard, LeJournalDesModelesDUneAbsence) {
  const std::string L = VersUtf8(TexteOperationAbsence(TOA_EnvoiLettre));
  const std::string M = VersUtf8(TexteOperationAbsence(TOA_EnvoiSMS));
  const std::string A = " " + std::to_string(Absence);
  uint32_t LRetard = 0;
  D.E.Service<IServiceRetard>()->Creer(D.Eleves[0], D.Place(2), D.Transport, 1, 0, LRetard);
  // The two rows differ by kind and element only; both carry a letter and an SMS, so an empty
  // journal for the lateness can come only from its kind.
  const struct {
    const char* Cas;
    TypeGenreAbsenceRetard Genre;
    uint32_t Element;
    std::vector<std::string> Journal;
  } KCas[] = {
      {"absence", GAR_Absence, Absence, {L + A, M + A}},
      {"retard", GAR_Retard, LRetard, {}},
  };
  for (const auto& c : KCas) {
    SCOPED_TRACE(c.Cas);
    Lignes.clear();
    // The lines compared are those of the creation and the deletion together: two for the absence
    // shows that deleting a follow-up adds none.
    S->Supprimer(Creer(c.Genre, c.Element, D.Lettre, D.SMS));
    EXPECT_EQ(Lignes, c.Journal);
  }
  // A model's setter journals its own model alone.
  const uint32_t n = Creer(GAR_Absence, Absence, D.Lettre, 0);
  // The creation just above has already journalled the letter, which must not be counted with the
  // setter's line.
  Lignes.clear();
  S->ModifierSMSType(n, D.SMS);
  EXPECT_EQ(Lignes, std::vector<std::string>{M + A});
  Lignes.clear();
  // The array form is given a single number and journals like the single setter: one line, for the
  // letter.
  S->ModifierLettreTypeTableau(std::vector<uint32_t>{n}, D.Lettre, OOT_AnnulerSiErreur);
  EXPECT_EQ(Lignes, std::vector<std::string>{L + A});
}

// Under a base that keeps transactions, the entries wait for the outermost
// commit; a rollback drops them with the follow-up.
TEST_F(SuivisAbsenceRetard, UnSuiviAnnuleNeJournaliseRien) {
  IPtr<TBaseTransEssai> LTransactions = Nouveau<TBaseTransEssai>(B());
  TSetupBaseXi::SetBaseTrans(B(), LTransactions.get());
  // A shared_ptr runs its deleter even when it holds a null pointer, so the base is detached at
  // the end of the scope, also when an exception leaves it. Declared after LTransactions, it acts
  // before that reference is released.
  const std::shared_ptr<void> LDetacher(nullptr,
                                        [&](void*) { TSetupBaseXi::SetBaseTrans(B(), nullptr); });
  // The rollback goes first: the committed follow-up stays in the table and would make the count
  // expected after a rollback 1 in place of 0.
  for (const bool LValider : {false, true}) {
    SCOPED_TRACE(LValider ? "validé" : "annulé");
    Lignes.clear();
    IPtr<ITransactionBase> t = B()->DebuterTransaction(0);
    const uint32_t n = Creer(GAR_Absence, Absence, D.Lettre, D.SMS);
    IPtr<ITransactionBase> LImbriquee = B()->DebuterTransaction(0);
    S->ModifierSMSType(n, D.SMS);
    // The inner commit must release nothing while t is open, which the next line checks.
    LImbriquee->Commit();
    EXPECT_TRUE(Lignes.empty());
    if (LValider)
      t->Commit();
    else
      t->Rollback();
    // Three lines after the commit: letter and SMS from the creation, then the SMS again from the
    // setter, although it gives the model already there.
    EXPECT_EQ(Lignes.size(), LValider ? 3u : 0u);
    EXPECT_EQ(T()->ListerParElement(Absence, GAR_Absence).size(), LValider ? 1u : 0u);
  }
}

TEST_F(SuivisAbsenceRetard, LeContactEtLaReponse) {
  // Created with neither model, so that the empty journal checked at the end covers the creation
  // as well as the six setters.
  const uint32_t n = Creer(GAR_Absence, Absence, 0, 0);
  S->ModifierDate(n, D.Jour(2));
  S->ModifierInterlocuteur(n, u"la mère");
  S->ModifierDateReponse(n, D.Jour(3));
  S->ModifierInterlocuteurReponse(n, u"le père");
  S->ModifierCommentaire(n, u"rappeler");
  S->ModifierPublicationWeb(n, true);
  const TypeSuiviAbsenceRetard& s = T()->Article(n);
  EXPECT_EQ(s.Envoi.Date.Valeur, D.Jour(2).Valeur);
  EXPECT_EQ(s.Envoi.Interlocuteur, u"la mère");
  EXPECT_EQ(s.Reponse.Date.Valeur, D.Jour(3).Valeur);
  EXPECT_EQ(s.Reponse.Interlocuteur, u"le père");
  EXPECT_EQ(s.Commentaire, u"rappeler");
  EXPECT_TRUE(s.PublicationWeb);
  EXPECT_TRUE(Lignes.empty());
}

// A follow-up is copied when it has a medium, for the contact or the answer, or a model; a comment
// alone is not enough.
TEST_F(SuivisAbsenceRetard, DupliquerFilsCopieCeQuiPorteUnMoyenOuUnModele) {
  TypeMedia m;
  B()->XiMedia()->ValeursParDefaut(m);
  m.Libelle = u"Téléphone";
  const uint32_t LMedia = D.E.Refs.Creer(B()->XiMedia(), m);
  using TRemplir = std::function<void(TypeSuiviAbsenceRetard&)>;
  const struct {
    const char16_t* Cas;  // also the follow-up's contact, to tell its copy
    TRemplir Remplir;
    bool Copie;
  } KCas[] = {
      {u"réponse", [&](TypeSuiviAbsenceRetard& s) { s.Reponse.NumeroMedia = LMedia; }, true},
      {u"envoi", [&](TypeSuiviAbsenceRetard& s) { s.Envoi.NumeroMedia = LMedia; }, true},
      {u"lettre", [&](TypeSuiviAbsenceRetard& s) { s.NumeroLettreType = D.Lettre; }, true},
      {u"sms", [&](TypeSuiviAbsenceRetard& s) { s.NumeroSMSType = D.SMS; }, true},
      {u"commentaire", [](TypeSuiviAbsenceRetard& s) { s.Commentaire = u"rappeler"; }, false},
  };
  TypeAbsenceEleve a = B()->XiAbsenceEleve()->Article(Absence);
  // The record copied from the first absence brings that absence's Ident along, which the new one
  // must not claim.
  a.Ident = 0;
  a.PlaceDebut = a.PlaceFin = D.Place(3);
  const uint32_t LAutre = D.E.Refs.Creer(B()->XiAbsenceEleve(), a);
  // A number freed and taken again, so that the third absence's Ident is
  // not its number.
  a.PlaceDebut = a.PlaceFin = D.Place(4);
  B()->XiAbsenceEleve()->Supprimer(D.E.Refs.Creer(B()->XiAbsenceEleve(), a));
  const uint32_t LTroisieme = D.E.Refs.Creer(B()->XiAbsenceEleve(), a);
  std::set<std::u16string> LAttendus;
  for (const auto& c : KCas) {
    TypeSuiviAbsenceRetard s;
    T()->ValeursParDefaut(s);
    // The kind is left at its default. The copies are asked for and listed under GAR_Absence, so
    // the test relies on that default.
    s.NumeroElement = Absence;
    s.Envoi.Interlocuteur = c.Cas;
    c.Remplir(s);
    uint32_t n = 0;
    S->Creer(s, n);
    if (c.Copie) LAttendus.insert(c.Cas);
  }
  // Recognises copies by their contact, which holds the name of the case. Being a set, it ignores
  // order and would not show a follow-up copied twice.
  auto Copies = [&](uint32_t AElement) {
    std::set<std::u16string> r;
    for (uint32_t n : T()->ListerParElement(AElement, GAR_Absence))
      r.insert(std::u16string(T()->Article(n).Envoi.Interlocuteur));
    return r;
  };
  Lignes.clear();
  S->DupliquerFils(GAR_Absence, Absence, LAutre);
  EXPECT_EQ(Copies(LAutre), LAttendus);
  // The copies' models are journalled again, under the new absence.
  const std::string A = " " + std::to_string(LAutre);
  EXPECT_EQ(std::set<std::string>(Lignes.begin(), Lignes.end()),
            (std::set<std::string>{VersUtf8(TexteOperationAbsence(TOA_EnvoiLettre)) + A,
                                   VersUtf8(TexteOperationAbsence(TOA_EnvoiSMS)) + A}));
  // The sets above hide repeats; the count shows that each of the two models is journalled once.
  EXPECT_EQ(Lignes.size(), 2u);

  // Over the wire both events travel as Idents of the table of their kind,
  // the client's proxy binding them as the server's does.
  ASSERT_NE(B()->XiAbsenceEleve()->GetIdent(LTroisieme), LTroisieme);
  const std::vector<TXiClientServeur_*> LTables =
      B()->GenresAssoc()->Tables(InfoType<TypeGenreAbsenceRetard>());
  // The last argument prepares the client's side: both number parameters are bound to the list of
  // tables, and the value of AGenreAbsenceRetard picks the table. The index passed is the list's
  // last, 2 for a list of three tables.
  essai_structure::TAppelantDistant<IServiceSuiviAbsenceRetard> c(
      D.E, DeclarationServiceSuiviAbsenceRetard(), essai_structure::TConnexion::Modification,
      [&](IInfoServiceInvocable* i) {
        for (const char16_t* p : {u"ANumeroOldNumeroElement", u"ANumeroNewNumeroElement"})
          DeclarerSerialisateurNumeroEtGenreArticle(
              i, u"DupliquerFils", p, int32_t(LTables.size()) - 1, LTables, u"AGenreAbsenceRetard");
      });
  c->DupliquerFils(GAR_Absence, Absence, LTroisieme);
  // The same four names as for the local call: the Idents sent came back to the right numbers on
  // the server's side.
  EXPECT_EQ(Copies(LTroisieme), LAttendus);
}

// A method added, removed or renamed, or one given another right, fails here before a client meets
// it.
TEST(InterfaceSuiviAbsenceRetard, CreneauxNomsEtDroitsCommeLesClientsLesVoient) {
  const std::string M = "Base.Modifier";
  EXPECT_EQ(essai_discipline::MethodesEtDroits(IServiceSuiviAbsenceRetard::IID),
            (essai_discipline::TMethodes{
                {"Creer", M},
                {"Modifier", M},
                {"ModifierMedia", M},
                {"ModifierPersonnel", M},
                {"ModifierDate", M},
                {"ModifierInterlocuteur", M},
                {"ModifierMediaDeReponse", M},
                {"ModifierPersonnelDeReponse", M},
                {"ModifierDateReponse", M},
                {"ModifierInterlocuteurReponse", M},
                {"ModifierCommentaire", M},
                {"ModifierDeploiement", M},
                {"ModifierPublicationWeb", M},
                {"ModifierLettreType", M},
                {"ModifierLettreTypeTableau", M},
                {"ModifierSMSType", M},
                {"ModifierSMSTypeTableau", M},
                {"DupliquerFils", M},
                {"Supprimer", M},
                {"SupprimerTableau", M},
            }));
  // Clients ask for the interface by this identifier, so it must not change.
  EXPECT_EQ(IServiceSuiviAbsenceRetard::IID,
            TGUID::Depuis("{B79FD220-781D-4593-8A9B-DBB43D734C43}"));
}

}  // namespace
}  // namespace essai_suivi_absence_retard
}  // namespace tessaron
