// The lateness service over the discipline school: the grid entry that
// creates, changes and removes a set of pupils' lateness, the motive's
// models (the SMS one only for a family that takes SMS), the parents'
// motive, the days no longer worked, the deletion with its dossier and
// follow-ups, the teacher a teacher's connection may name, and the
// interface as the clients see it.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "essais/RefusEssai.h"
#include "school/frame/tests/ConnexionEssai.h"
#include "school/interfaces/life/ServiceSco_Retard.h"
#include "school/model/life/TableSco_Retard.h"
#include "school/model/life/TableSco_SuiviAbsenceRetard.h"
#include "school/services/tests/DisciplineEssai.h"

namespace tessaron {

// Runs the lateness service over a school with pupils, motives and models, then reads the lateness
// and follow-up tables to see what each call did. A lateness is found by pupil and place, and the
// fixture sums up a place as one text per pupil, so a grid entry is checked whole. Several tests
// walk a local table of cases in one loop, giving each lateness they keep a place of its own.
// In-process calls take row numbers; the remote ones take Idents and depend on the connection's
// right, and on its teacher when one is set.
const TDeclarationService& DeclarationServiceRetard();

namespace essai_retard {
namespace {

using essai::Refus;
using essai_connexion::TGenreConnexion;
using essai_connexion::TSousConnexion;
using essai_discipline::TEcoleDiscipline;

// The school D supplies pupils, motives and models; the tests act through S and check through T()
// and B(), without asking the service about its own work.
class Retards : public ::testing::Test {
 protected:
  Retards() : S(D.E.Service<IServiceRetard>()) {}
  // Lets the service go before D, the school it came from, is destroyed.
  ~Retards() override { S = nullptr; }

  TBaseXiSco* B() { return D.B(); }
  TXiRetard* T() { return B()->XiRetard(); }
  // Thursday of week 2, second slot.
  uint32_t P() { return D.Place(10, 1); }
  // APlace 0 stands for P(), so the place numbered 0 can't be asked for. The length is fixed at 5
  // and the last 0 names no teacher.
  uint32_t Creer(uint32_t AEleve, uint32_t AMotif, uint32_t APlace = 0) {
    uint32_t n = 0;
    S->Creer(AEleve, APlace ? APlace : P(), AMotif, 5, 0, n);
    return n;
  }
  // The kind is passed with the number because the table isn't reserved for lateness, and a number
  // alone wouldn't tell whose follow-up it is.
  size_t Suivis(uint32_t ARetard) {
    return B()->XiSuiviAbsenceRetard()->ListerParElement(ARetard, GAR_Retard).size();
  }
  // Each pupil's lateness at the place as "motive/length", "-" for none.
  std::vector<std::string> AuxPlaces(uint32_t APlace) {
    // The texts come in the order of D.Eleves, whatever order the rows were made in. The search
    // gives 0 for a pupil without lateness at that place.
    std::vector<std::string> r;
    for (uint32_t e : D.Eleves) {
      const uint32_t x = T()->TrouverParEleveEtPlace(e, APlace);
      r.push_back(x ? std::to_string(T()->GetNumeroMotif(x)) + "/" +
                          std::to_string(T()->GetDuree(x))
                    : "-");
    }
    return r;
  }
  // Writes the same form as AuxPlaces, so that expected and found compare as text: motive 4 with
  // length 10 gives "4/10".
  std::string MD(uint32_t AMotif, uint32_t ADuree) {
    return std::to_string(AMotif) + "/" + std::to_string(ADuree);
  }

  essai_discipline::TEcoleDiscipline D;
  // Declared after D because members are built in that order and the initialiser of S uses D.E.
  IPtr<IServiceRetard> S;
};

TEST_F(Retards, LaSaisieDeGrilleCreeChangeEtRetire) {
  const std::vector<uint32_t>& e = D.Eleves;
  S->GererPourLesEleves(e, P(), D.Reveil, 10, 0);
  const std::string r10 = MD(D.Reveil, 10);
  EXPECT_EQ(AuxPlaces(P()), (std::vector<std::string>{r10, r10, r10}));
  for (uint32_t x : T()->ListerEntrePlaces(P(), P() + 1)) EXPECT_EQ(Suivis(x), 1u);
  // Kept to show, after the second entry, that the row was changed in place: the same number must
  // come back.
  const uint32_t x0 = T()->TrouverParEleveEtPlace(e[0], P());
  ASSERT_EQ(T()->Article(x0).NumeroSMSType, D.SMS);

  // Another motive and length: each changed, its models left as they were.
  S->GererPourLesEleves(e, P(), D.Transport, 3, 0);
  const std::string t3 = MD(D.Transport, 3);
  EXPECT_EQ(AuxPlaces(P()), (std::vector<std::string>{t3, t3, t3}));
  EXPECT_EQ(T()->TrouverParEleveEtPlace(e[0], P()), x0);
  // The Transport motive has no models of its own, so the letter and SMS found here can just be
  // those brought by the first entry.
  EXPECT_EQ(T()->Article(x0).NumeroLettreType, D.Lettre);
  EXPECT_EQ(T()->Article(x0).NumeroSMSType, D.SMS);

  // The same entry again removes them with their follow-ups.
  S->GererPourLesEleves(e, P(), D.Transport, 3, 0);
  // An entry removes when each pupil of the set already has exactly this motive and length. The
  // entry before differed in both, so it changed the rows instead.
  EXPECT_EQ(AuxPlaces(P()), (std::vector<std::string>{"-", "-", "-"}));
  EXPECT_EQ(Suivis(x0), 0u);
  EXPECT_TRUE(B()->XiSuiviAbsenceRetard()->GetNumerosArticles().empty());
}

TEST_F(Retards, UnePaireMixteChangeLExistantEtCreeLAutre) {
  // This lateness has the Transport motive and length 5, so the entry of Reveil and 7 finds one
  // pupil to change and one to create. The third pupil isn't in the pair and stays at "-".
  const uint32_t x = Creer(D.Eleves[0], D.Transport);
  const std::vector<uint32_t> LPaire{D.Eleves[0], D.Eleves[1]};
  S->GererPourLesEleves(LPaire, P(), D.Reveil, 7, 0);
  const std::string r7 = MD(D.Reveil, 7);
  EXPECT_EQ(AuxPlaces(P()), (std::vector<std::string>{r7, r7, "-"}));
  // The row that existed keeps its number, and its follow-up stays single: a change doesn't add a
  // second one.
  EXPECT_EQ(T()->TrouverParEleveEtPlace(D.Eleves[0], P()), x);
  EXPECT_EQ(Suivis(x), 1u);
  // Both now match: entered again, both go.
  S->GererPourLesEleves(LPaire, P(), D.Reveil, 7, 0);
  EXPECT_EQ(AuxPlaces(P()), (std::vector<std::string>{"-", "-", "-"}));
}

TEST_F(Retards, ModelesDuMotif) {
  const struct {
    const char* Cas;
    size_t Eleve;
    // The case names a member of the school, and the loop reads the motive's number from D.
    uint32_t TEcoleDiscipline::*Motif;
    bool Lettre, SMS;
  } KCas[] = {
      {"lettre et SMS, famille joignable", 0, &TEcoleDiscipline::Reveil, true, true},
      {"famille sans SMS autorisé", 1, &TEcoleDiscipline::Reveil, true, false},
      {"pupille sans responsable", 2, &TEcoleDiscipline::Reveil, true, false},
      {"motif sans modèle", 0, &TEcoleDiscipline::Transport, false, false},
  };
  for (const auto& c : KCas) {
    SCOPED_TRACE(c.Cas);
    // &c - KCas is the index of the case, so the four cases fall on days 3 to 6; pupil 0 comes
    // twice without meeting its earlier lateness.
    const uint32_t x = Creer(D.Eleves[c.Eleve], D.*c.Motif, D.Place(3 + int(&c - KCas)));
    const TypeRetard& r = T()->Article(x);
    EXPECT_EQ(r.NumeroLettreType, c.Lettre ? D.Lettre : 0u);
    EXPECT_EQ(r.NumeroSMSType, c.SMS ? D.SMS : 0u);
    // The due date goes with the letter and not with the SMS: a family that takes no SMS still
    // gets 1.0.
    EXPECT_EQ(r.DateEcheance.Valeur, c.Lettre ? 1.0 : 0.0);
    // The parents' motive starts as the unknown one, even when the school's own motive is given at
    // creation.
    EXPECT_EQ(r.NumeroMotifParent, D.Inconnu);
    EXPECT_EQ(Suivis(x), 1u);
  }
  // The motive changed later brings its models.
  const uint32_t x = Creer(D.Eleves[0], D.Transport);
  // This lateness was created with a motive without models, so the letter and due date checked
  // below come from this call.
  S->ModifierMotifRetard(x, D.Reveil);
  EXPECT_EQ(T()->Article(x).NumeroLettreType, D.Lettre);
  EXPECT_EQ(T()->Article(x).DateEcheance.Valeur, 1.0);
  // A motive of 0 stands for the one yet to be given.
  EXPECT_EQ(T()->GetNumeroMotif(Creer(D.Eleves[1], 0)), D.Inconnu);
}

TEST_F(Retards, LeMotifDesParentsSeulementSurUnRetardInexplique) {
  const struct {
    const char* Cas;
    bool Regle;
    bool Explique;
    bool Pris;
  } KCas[] = {
      {"inexpliqué", false, false, true},
      {"réglé", true, false, false},
      {"déjà motivé", false, true, false},
  };
  for (const auto& c : KCas) {
    SCOPED_TRACE(c.Cas);
    const uint32_t x =
        Creer(D.Eleves[0], c.Explique ? D.Transport : D.Inconnu, D.Place(3 + int(&c - KCas)));
    // Set before the parents' motive, since the settlement is what has to block it.
    S->ModifierReglement(x, c.Regle);
    S->ModifierMotifParent(x, D.Reveil);
    // The parents' motive is taken just when the lateness is neither settled nor explained. In the
    // other cases the call passes without an exception, which would have ended the test, and the
    // unknown motive stays.
    EXPECT_EQ(T()->Article(x).NumeroMotifParent, c.Pris ? D.Reveil : D.Inconnu);
  }
  const uint32_t x = Creer(D.Eleves[1], D.Inconnu);
  EXPECT_NE(Refus([&] { S->ModifierMotifParent(x, 0); }), "");
  EXPECT_EQ(T()->Article(x).NumeroMotifParent, D.Inconnu);
}

TEST_F(Retards, UnJourDevenuNonTravaillePerdSesRetards) {
  // 31 August 2026 is a Monday: day 1 a Tuesday, day 2 a Wednesday.
  const uint32_t LMardi = Creer(D.Eleves[0], D.Transport, D.Place(1, 2));
  const uint32_t LMercredi = Creer(D.Eleves[0], D.Transport, D.Place(2, 2));
  // Days count from 0 for Monday, so 2 is Wednesday. This setting alone deletes nothing; the rows
  // go when the service is asked to convert.
  B()->ParametresGrille()->SetJoursOuvres(2, false);
  S->ConvertirSuivantJoursOuvresEtFeries();
  EXPECT_TRUE(T()->ArticleExiste(LMardi));
  EXPECT_FALSE(T()->ArticleExiste(LMercredi));
  EXPECT_EQ(Suivis(LMercredi), 0u);
}

TEST_F(Retards, LaSuppressionEmporteSonDossierVide) {
  const uint32_t a = Creer(D.Eleves[0], D.Transport, D.Place(1));
  const uint32_t b = Creer(D.Eleves[0], D.Transport, D.Place(2));
  const uint32_t c = Creer(D.Eleves[0], D.Transport, D.Place(3));
  // This dossier holds a alone and is empty once a goes; the other holds b and c, so it still has
  // c after b is deleted.
  const uint32_t LSeul = D.Dossier(D.Eleves[0], GE_Retard, {a});
  const uint32_t LPartage = D.Dossier(D.Eleves[0], GE_Retard, {b, c});
  S->Supprimer(a);
  S->Supprimer(b);
  EXPECT_FALSE(T()->ArticleExiste(a));
  EXPECT_EQ(Suivis(a), 0u);
  EXPECT_FALSE(B()->XiDossier()->ArticleExiste(LSeul));
  EXPECT_TRUE(B()->XiDossier()->ArticleExiste(LPartage));
  // The one entry is for the emptied dossier: the deletion of b asked nothing of the dossier
  // service.
  EXPECT_EQ(D.Appels("Dossier."),
            (std::vector<std::string>{"Dossier.Supprimer " + std::to_string(LSeul)}));
  EXPECT_EQ(D.Appels("Convocation."), std::vector<std::string>{});
}

TEST_F(Retards, EntreeInvalideRefuseeSansRienEcrire) {
  // The place just after the one of 3 July 2027, used as the first beyond the school year.
  const uint32_t LHorsAnnee = D.PlaceDeDate(TEcoleDiscipline::Date(2027, 7, 3)) + 1;
  const struct {
    const char* Cas;
    std::function<void()> Appel;
  } KCas[] = {
      {"élève inconnu",
       [&] {
         uint32_t n;
         S->Creer(999, P(), D.Transport, 1, 0, n);
       }},
      {"motif inconnu",
       [&] {
         uint32_t n;
         S->Creer(D.Eleves[0], P(), 999, 1, 0, n);
       }},
      {"professeur inconnu",
       [&] {
         uint32_t n;
         // Motive 0 is accepted, as it stands for the unknown one, so the teacher 999 is the one
         // bad value in this call.
         S->Creer(D.Eleves[0], P(), 0, 1, 999, n);
       }},
      {"place hors de l'année",
       [&] {
         uint32_t n;
         S->Creer(D.Eleves[0], LHorsAnnee, D.Transport, 1, 0, n);
       }},
      {"grille : motif inconnu", [&] { S->GererPourLesEleves(D.Eleves, P(), 999, 1, 0); }},
      {"grille : élève inconnu",
       [&] {
         // A valid pupil comes before the unknown one: if rows were written one by one and kept,
         // the first would show in the checks below.
         S->GererPourLesEleves(std::vector<uint32_t>{D.Eleves[0], 999}, P(), 0, 1, 0);
       }},
      {"grille : hors de l'année",
       [&] { S->GererPourLesEleves(D.Eleves, LHorsAnnee, D.Transport, 1, 0); }},
  };
  for (const auto& c : KCas) {
    SCOPED_TRACE(c.Cas);
    EXPECT_NE(Refus(c.Appel), "");
    // Checked after each case, so a stray row is reported under the case that wrote it.
    EXPECT_TRUE(T()->GetNumerosArticles().empty());
    EXPECT_TRUE(B()->XiSuiviAbsenceRetard()->GetNumerosArticles().empty());
  }
}

// A teacher's connection records in its own name; an administrator's in
// anyone's.
TEST_F(Retards, UnProfesseurNeSaisitQuEnSonNom) {
  TXiProfesseur* p = B()->XiProfesseur();
  const uint32_t LMoi = D.Professeurs[0], LAutre = D.Professeurs[1];
  essai_structure::TAppelantDistant<IServiceRetard> c(D.E, DeclarationServiceRetard(),
                                                      essai_structure::TConnexion::Modification);
  // Pupils, motives and teachers go to the remote interface by Ident, while a place is passed as
  // it is.
  const uint32_t LEleve = B()->XiEleve()->GetIdent(D.Eleves[0]);
  const uint32_t LMotif = B()->XiMotifRetard()->GetIdent(D.Transport);
  {
    // While LProf lives, calls are those of the teacher LMoi; the block ends it before the
    // administrator's turn.
    TSousConnexion LProf(TGenreConnexion::Professeur, p->GetIdent(LMoi));
    uint32_t n = 0;
    EXPECT_NE(Refus([&] { c->Creer(LEleve, P(), LMotif, 1, p->GetIdent(LAutre), n); }), "");
    EXPECT_NE(Refus([&] {
                c->GererPourLesEleves(std::vector<uint32_t>{LEleve}, P(), LMotif, 1,
                                      p->GetIdent(LAutre));
              }),
              "");
    EXPECT_TRUE(T()->GetNumerosArticles().empty());
    // With teacher 0 the service fills in the connection's own teacher, so the row carries LMoi
    // though the call didn't name it.
    c->Creer(LEleve, P(), LMotif, 1, 0, n);
    ASSERT_EQ(T()->GetNumerosArticles().size(), 1u);
    EXPECT_EQ(T()->Article(T()->GetNumerosArticles()[0]).NumeroProfesseur, LMoi);
  }
  {
    // The same teacher as before, now with an administrator's connection: naming LAutre is
    // accepted and recorded.
    TSousConnexion LAdmin(TGenreConnexion::Professeur, p->GetIdent(LMoi), true);
    uint32_t n = 0;
    // Another place is used because the pupil already has a lateness at P().
    c->Creer(LEleve, D.Place(3), LMotif, 1, p->GetIdent(LAutre), n);
    EXPECT_EQ(T()->GetNumeroMotif(T()->TrouverParEleveEtPlace(D.Eleves[0], D.Place(3))),
              D.Transport);
    EXPECT_EQ(T()->Article(T()->TrouverParEleveEtPlace(D.Eleves[0], D.Place(3))).NumeroProfesseur,
              LAutre);
  }
}

TEST_F(Retards, LesDroitsDistants) {
  // Wednesday again, a day about to be closed: it gives the conversion a row to delete, so the row
  // still there after the refusals shows that nothing ran.
  Creer(D.Eleves[0], D.Transport, D.Place(2, 2));
  B()->ParametresGrille()->SetJoursOuvres(2, false);
  {
    essai_structure::TAppelantDistant<IServiceRetard> c(D.E, DeclarationServiceRetard(),
                                                        essai_structure::TConnexion::Modification);
    EXPECT_NE(Refus([&] { c->ConvertirSuivantJoursOuvresEtFeries(); }).find("refusé"),
              std::string::npos);
    EXPECT_NE(Refus([&] { c->SupprimerTousLesRetardsEleveDePlusDUnAn(); }).find("refusé"),
              std::string::npos);
    EXPECT_EQ(T()->GetNumerosArticles().size(), 1u);
  }
  essai_structure::TAppelantDistant<IServiceRetard> c(D.E, DeclarationServiceRetard(),
                                                      essai_structure::TConnexion::Administrateur);
  // The call refused above, now with an administrator's right, does delete the row: its survival
  // until here was due to the refusal.
  c->ConvertirSuivantJoursOuvresEtFeries();
  EXPECT_TRUE(T()->GetNumerosArticles().empty());
}

// The interface's description is compared with the whole list, so a method added, removed, renamed
// or given another right fails here. Two methods ask for more than Base.Modifier, the same two
// that LesDroitsDistants tries from a modifying connection.
TEST(InterfaceRetard, CreneauxNomsEtDroitsCommeLesClientsLesVoient) {
  EXPECT_EQ(essai_discipline::MethodesEtDroits(IServiceRetard::IID),
            (essai_discipline::TMethodes{
                {"CreerSurModele", "Base.Modifier"},
                {"Creer", "Base.Modifier"},
                {"GererPourLesEleves", "Base.Modifier"},
                {"Modifier", "Base.Modifier"},
                {"ModifierPlace", "Base.Modifier"},
                {"ModifierDuree", "Base.Modifier"},
                {"ModifierReglement", "Base.Modifier"},
                {"ModifierReglementTableau", "Base.Modifier"},
                {"ModifierMotifRetard", "Base.Modifier"},
                {"ModifierMotifTableau", "Base.Modifier"},
                {"ModifierLettreType", "Base.Modifier"},
                {"ModifierLettreTypeTableau", "Base.Modifier"},
                {"ModifierLettreTypeEntreprise", "Base.Modifier"},
                {"ModifierLettreTypeEntrepriseTableau", "Base.Modifier"},
                {"ModifierSMSType", "Base.Modifier"},
                {"ModifierSMSTypeTableau", "Base.Modifier"},
                {"ModifierEnvoyerSMS", "Base.Modifier"},
                {"ModifierEnvoyerSMSTableau", "Base.Modifier"},
                {"ModifierDateEcheance", "Base.Modifier"},
                {"ModifierDateEcheanceTableau", "Base.Modifier"},
                {"ModifierEnvoyerLettre", "Base.Modifier"},
                {"ModifierEnvoyerLettreTableau", "Base.Modifier"},
                {"ModifierPourPublipostage", "Base.Modifier"},
                {"ModifierPunition", "Base.Modifier"},
                {"ModifierTableauPunitions", "Base.Modifier"},
                {"ModifierJustification", "Base.Modifier"},
                {"ModifierMotifParent", "Base.Modifier"},
                {"ConvertirSuivantJoursOuvresEtFeries", "AdministrateurOuSuperviseur"},
                {"Supprimer", "Base.Modifier"},
                {"SupprimerTableau", "Base.Modifier"},
                {"SupprimerTousLesRetardsEleveDePlusDUnAn", "AdministrateurOuSuperviseur"},
            }));
  // The identifier is fixed as well, since a client that asks for the interface by this value
  // wouldn't find it under another.
  EXPECT_EQ(IServiceRetard::IID, TGUID::Depuis("{9567871C-CF6F-4690-9CA6-927A8529019C}"));
}

}  // namespace
}  // namespace essai_retard
}  // namespace tessaron
