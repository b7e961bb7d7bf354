// The follow-ups of absences and lateness over the discipline school: the
// journal of absence operations hears of the letter and SMS models an
// absence's follow-up is given, by the absence's number, never for a
// lateness (the test base commits at once: the journal's wait for the
// commit is the after-commit actions' own); the contact and answer setters;
// the interface as the clients see it.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/systeme/CvFile.h"
#include "school/interfaces/life/ServiceSco_Retard.h"
#include "school/interfaces/life/ServiceSco_SuiviAbsenceRetard.h"
#include "school/model/life/TableSco_AbsenceEleve.h"
#include "school/model/life/TableSco_SuiviAbsenceRetard.h"
#include "school/services/tests/DisciplineEssai.h"
#include "school/tasks/JournalisationOperationAbsence.h"

namespace tessaron {
namespace essai_suivi_absence_retard {
namespace {

// Each entry noted as "<operation> <number>".
class TJournalAbsencesEssai : public TJournalisationOperationAbsence {
 public:
  TS_CLASSE(TJournalAbsencesEssai, TJournalisationOperationAbsence)
  explicit TJournalAbsencesEssai(std::vector<std::string>* ALignes) : FLignes(ALignes) {}
  std::unique_ptr<TListeFichiers> GetListeStreamJounaux() override { return nullptr; }
  void JournaliserOperationAbsence(TypeOperationAbsence o, uint32_t n) override {
    FLignes->push_back(VersUtf8(TexteOperationAbsence(o)) + " " + std::to_string(n));
  }
  void JournaliserOperationAbsence(TypeOperationAbsence o, std::span<const UString>) override {
    FLignes->push_back(VersUtf8(TexteOperationAbsence(o)));
  }
  void EffacerLesJournauxInutiles() override {}
  void JournaliserModificationMode(bool, bool) override {}
  void MettreAJourTimerJournal() override {}
  void FermerJournal() override {}

 private:
  std::vector<std::string>* FLignes;
};

class SuivisAbsenceRetard : public ::testing::Test {
 protected:
  SuivisAbsenceRetard() : S(D.E.Service<IServiceSuiviAbsenceRetard>()) {
    B()->AjouterObjetDeClasse(TJournalisationOperationAbsence::ClasseStatique(),
                              CreerNonCompte<TJournalAbsencesEssai>(&Lignes));
    TypeAbsenceEleve a;
    B()->XiAbsenceEleve()->ValeursParDefaut(a);
    a.NumeroEleve = D.Eleves[0];
    a.PlaceDebut = D.Place(1);
    a.PlaceFin = D.Place(1, 3);
    Absence = D.E.Refs.Creer(B()->XiAbsenceEleve(), a);
  }
  ~SuivisAbsenceRetard() override { S = nullptr; }

  TBaseXiSco* B() { return D.B(); }
  TXiSuiviAbsenceRetard* T() { return B()->XiSuiviAbsenceRetard(); }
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

  essai_discipline::TEcoleDiscipline D;
  IPtr<IServiceSuiviAbsenceRetard> S;
  std::vector<std::string> Lignes;
  uint32_t Absence = 0;
};

TEST_F(SuivisAbsenceRetard, LeJournalDesModelesDUneAbsence) {
  const std::string L = VersUtf8(TexteOperationAbsence(TOA_EnvoiLettre));
  const std::string M = VersUtf8(TexteOperationAbsence(TOA_EnvoiSMS));
  const std::string A = " " + std::to_string(Absence);
  uint32_t LRetard = 0;
  D.E.Service<IServiceRetard>()->Creer(D.Eleves[0], D.Place(2), D.Transport, 1, 0, LRetard);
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
    S->Supprimer(Creer(c.Genre, c.Element, D.Lettre, D.SMS));
    EXPECT_EQ(Lignes, c.Journal);
  }
  // A model's setter journals its own model alone.
  const uint32_t n = Creer(GAR_Absence, Absence, D.Lettre, 0);
  Lignes.clear();
  S->ModifierSMSType(n, D.SMS);
  EXPECT_EQ(Lignes, std::vector<std::string>{M + A});
  Lignes.clear();
  S->ModifierLettreTypeTableau(std::vector<uint32_t>{n}, D.Lettre, OOT_AnnulerSiErreur);
  EXPECT_EQ(Lignes, std::vector<std::string>{L + A});
}

TEST_F(SuivisAbsenceRetard, LeContactEtLaReponse) {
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
  EXPECT_EQ(IServiceSuiviAbsenceRetard::IID,
            TGUID::Depuis("{B79FD220-781D-4593-8A9B-DBB43D734C43}"));
}

}  // namespace
}  // namespace essai_suivi_absence_retard
}  // namespace tessaron
