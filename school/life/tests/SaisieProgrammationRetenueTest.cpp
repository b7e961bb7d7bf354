// The analysis of a detention's entry: the message tables byte for byte, the
// slot derived from a place and a length, the checks in their order (each
// refusal with its text), the overlapping occurrences, the question of a
// day that is not worked, and the validations through the message handler.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/noyau/FormatDate.h"
#include "foundation/objets/MetaInfo.h"
#include "school/life/SaisieProgrammationRetenue.h"
#include "school/life/tests/RetenuesEssai.h"
#include "school/model/life/TableSco_AbsenceEleve.h"
#include "school/model/structure/TableSco_JourFerie.h"

namespace tessaron::essai_retenues {
namespace {

TEST(MessagesSaisieProgRetenue, Tables) {
  const char16_t* const KErreurs[] = {
      u"L'heure de la programmation est incorrecte.",
      u"La date de la programmation ne peut pas être antérieur à la date de la demande.",
      u"La date de la programmation est un jour férié.",
      u"L'élève est en stage dans ce créneau horaire.",
      u"L'élève est exclu de l'établissement dans ce créneau horaire.",
      u"L'élève est absent dans ce créneau horaire.",
      u"L'élève a déjà une autre punition programmée dans ce créneau horaire.",
      u"L'élève a déjà une punition programmée dans ce créneau horaire.",
      u"L'élève a déjà une autre punition programmée dans ce créneau horaire.",
      u"La punition ne peut pas avoir plusieurs séances",
      u"La punition a déjà été réalisée. Sa programmation ne peut pas être modifiée via la grille.",
  };
  for (int i = 0; i <= tEsPR_MonoSeanceRealise; ++i)
    EXPECT_EQ(TMessageErreurSaisieProgRetenue::GetMessage(TypeErreurSaisieProgRetenue(i)),
              KErreurs[i])
        << i;
  EXPECT_EQ(TMessageErreurSaisieProgRetenue::GetMessage(TypeErreurSaisieProgRetenue(40)), u"40");
  using W = TMessageWarningSaisieProgRetenue;
  const TDateTime d(46000);  // 09/12/2025
  EXPECT_EQ(W::GetMessage(tWsPR_NonOuvre, d, false),
            u"Vous avez programmé une punition sur un jour non-ouvré.\r\nConfirmez-vous le "
            u"'" +
                FormaterDate(TUtilitaireDate::GetFormatDateCourt(true, true), d.Valeur) +
                u"' comme date d'exécution de la punition ?");
  EXPECT_NE(W::GetMessage(tWsPR_NonOuvre, d, true).find(u"les punitions"), UString::npos);
  EXPECT_EQ(W::GetMessage(tWsPR_Annule, d, false), u"La saisie est annulée.");
  EXPECT_EQ(W::GetMessage(tWsPR_ExclusionClasse, d, false),
            u"L'élève est exclu de la classe dans ce créneau horaire.");
  // Both exceptions cross to a client by their class's name.
  for (const char16_t* n :
       {u"TExceptionSaisieProgrammationRetenue", u"TAbandonSaisieProgrammationRetenue"})
    EXPECT_TRUE(TSingletonMetaInfo::GetMetaInfoParNom(n)) << VersUtf8(n);
}

class SaisieProgrammationRetenue : public ::testing::Test {
 protected:
  // The text of the refusal of the grid entry, empty when it passes.
  std::string Refus(uint32_t P, int AJour, int32_t APlace, int AMinutes) {
    try {
      A.Analyse(P, E.Jour(AJour), APlace, DureeDeMinutes(AMinutes));
      return {};
    } catch (const TExceptionSaisieProgrammationRetenue& x) {
      return VersUtf8(x.Message());
    }
  }
  std::string Texte(TypeErreurSaisieProgRetenue e) {
    return VersUtf8(TMessageErreurSaisieProgRetenue::GetMessage(e));
  }
  TEcoleRetenues E;
  TUtilitaireScoSaisieProgrammationRetenue A{E.B()};
};

// The slot from a start place and a length: the last place covered rounds
// up, a length of 0 stays on the start, the place after the day's last is
// outside the grid.
TEST_F(SaisieProgrammationRetenue, CreneauDUneSaisie) {
  struct {
    int MinutesParPlace;
    int32_t Place;
    int Minutes;
    uint32_t PlaceFin;
    bool HorsGrille;
  } const KCas[] = {
      {60, 2, 60, 2, false}, {60, 2, 61, 3, false},  {55, 3, 90, 4, false},
      {55, 3, 0, 3, false},  {60, 10, 60, 10, true},
  };
  for (const auto& c : KCas) {
    SCOPED_TRACE(std::to_string(c.MinutesParPlace) + " " + std::to_string(c.Place) + " " +
                 std::to_string(c.Minutes));
    E.DefinirPlaces(c.MinutesParPlace);
    A.Analyse(E.P1, E.Jour(14), c.Place, DureeDeMinutes(c.Minutes));
    const TypeInfosProgrammationRetenue& i = A.SaisieProg();
    EXPECT_EQ(i.PlaceDebut, uint32_t(c.Place));
    EXPECT_EQ(i.PlaceFin, c.PlaceFin);
    EXPECT_EQ(i.HorsGrille, c.HorsGrille);
    EXPECT_EQ(MillisecondesDuJour(i.HoraireFin) - MillisecondesDuJour(i.HoraireDebut),
              int64_t(c.Minutes) * 60000);
  }
  // The new occurrence stores the place plus one.
  const TypeProgrammationPunition r = A.GetDatasNouvelleProgrammation();
  EXPECT_EQ(r.NumeroPunition, E.P1);
  EXPECT_EQ(r.PlaceExecution, 11u);
  EXPECT_EQ(r.DateExecution, E.Jour(14));
}

// Each refusal in the order of the checks; a punishment that is not
// programmable, or no date, analyses nothing.
TEST_F(SaisieProgrammationRetenue, RefusDansLOrdre) {
  TypeJourFerie f;
  f.DateDebut = f.DateFin = E.Jour(16);
  f.Libelle = u"Férié";
  E.B()->XiJourFerie()->CreerArticle(f);
  TypeJourFerie g;
  g.DateDebut = g.DateFin = E.Jour(2);  // before the request too
  g.Libelle = u"Avant";
  E.B()->XiJourFerie()->CreerArticle(g);
  E.K.Absence(E.Eleve, E.K.Place(15, 4), E.K.Place(15, 5), E.K.Malade);
  E.K.Absence(E.Eleve, E.K.Place(22, 9), E.K.Place(22, 9), E.K.Malade);  // the day's last place
  E.Occurrence(E.P2, 17, E.Premiere() + 2, 60);
  const uint32_t LFait = E.Occurrence(E.P1, 18, E.Premiere() + 2, 60, TE_Oui);
  const struct {
    const char* Nom;
    uint32_t P;
    int Jour;
    int32_t Place;
    int Minutes;
    std::string Attendu;
  } KCas[] = {
      {"place negative", E.P1, 14, -1, 60, Texte(tEsPR_Placeinvalid)},
      {"avant la demande", E.P1, 6, 2, 60, Texte(tEsPR_invalid)},
      {"ferie avant la demande", E.P1, 2, 2, 60, Texte(tEsPR_invalid)},
      {"ferie", E.P1, 16, 2, 60, Texte(tEsPR_ferie)},
      {"hors de l'annee", E.P1, 4000, 2, 60, Texte(tEsPR_ferie)},
      {"absent", E.P1, 15, 3, 120, Texte(tEsPR_Absence)},
      {"a cote de l'absence", E.P1, 15, 2, 120, ""},
      // After the grid: the checks take the day's last place.
      {"apres la grille sur une absence", E.P1, 22, 10, 60, Texte(tEsPR_Absence)},
      {"apres la grille", E.P1, 21, 10, 60, ""},
      {"sur une autre punition", E.P1, 17, 2, 30, Texte(tEsPR_AutresProgs)},
      {"contre une autre punition", E.P1, 17, 3, 60, ""},
      {"sur sa propre occurrence realisee", E.P1, 18, 2, 30, Texte(tEsPR_ProgNonModifiable)},
      {"non programmable", E.Punition(E.Nature(u"Devoir", GP_Devoir, true)), 16, 2, 60, ""},
      {"sans date", E.P1, -int(E.Jour(0).Valeur), 2, 60, ""},
  };
  for (const auto& c : KCas) {
    SCOPED_TRACE(c.Nom);
    EXPECT_EQ(Refus(c.P, c.Jour, c.Place, c.Minutes), c.Attendu);
  }
  (void)LFait;
}

// A change of occurrence S: over S alone it passes, over another occurrence
// of its punishment it is refused (a done one is not modifiable).
TEST_F(SaisieProgrammationRetenue, ChangementDOccurrence) {
  const int h = E.Premiere();
  const uint32_t S = E.Occurrence(E.P1, 14, h + 2, 60);
  const uint32_t LAutre = E.Occurrence(E.P1, 14, h + 4, 60);
  auto Changer = [&](uint32_t APlace, int AMinutes) -> std::string {
    try {
      A.Analyse(E.P1, S, E.Jour(14), APlace, DureeDeMinutes(AMinutes), true);
      return {};
    } catch (const TExceptionSaisieProgrammationRetenue& x) {
      return VersUtf8(x.Message());
    }
  };
  EXPECT_EQ(Changer(2, 90), "");
  EXPECT_EQ(A.ProgrammationsImpacteesParLaNouvelleProgrammation(), std::vector<uint32_t>{S});
  EXPECT_EQ(Changer(2, 150), Texte(tEsPR_PasDeCumul));
  // A grid entry over both passes the analysis: the service resolves it.
  A.Analyse(E.P1, E.Jour(14), 1, DureeDeMinutes(300));
  EXPECT_EQ(A.ProgrammationsImpacteesParLaNouvelleProgrammation(),
            (std::vector<uint32_t>{S, LAutre}));
  TypeProgrammationPunition r = E.T()->Article(LAutre);
  r.Etat = TE_Oui;
  E.T()->Modifier(LAutre, r);
  EXPECT_EQ(Changer(2, 150), Texte(tEsPR_ProgNonModifiable));
}

// A new date that is not a working day is asked about: No cancels the
// entry; without a handler (a remote call) the answer is Yes.
TEST_F(SaisieProgrammationRetenue, JourNonOuvre) {
  const uint32_t S = E.Occurrence(E.P1, 14, E.Premiere() + 2, 60);
  E.Reponse = 7;  // No
  try {
    A.Analyse(E.P1, S, E.Jour(19), 2, DureeDeMinutes(60), true);
    FAIL() << "not cancelled";
  } catch (const TAbandonSaisieProgrammationRetenue& x) {
    EXPECT_EQ(x.Message(), u"La saisie est annulée.");
  }
  ASSERT_EQ(E.Messages.size(), 1u);
  EXPECT_NE(E.Messages[0].find("non-ouvré"), std::string::npos);
  // The same date as the occurrence's, or no confirmation asked: no question.
  A.Analyse(E.P1, S, E.Jour(14), 2, DureeDeMinutes(60), true);
  A.Analyse(E.P1, S, E.Jour(19), 2, DureeDeMinutes(60), false);
  EXPECT_EQ(E.Messages.size(), 1u);
  E.Inscription.Retirer();
  A.Analyse(E.P1, S, E.Jour(19), 2, DureeDeMinutes(60), true);
}

// The validations: True when the change passes; a refusal shown (the
// initial slot's under its title) and False, or raised without message; a
// declined date False.
TEST_F(SaisieProgrammationRetenue, Validations) {
  using U = TUtilitaireScoSaisieProgrammationRetenue;
  const int h = E.Premiere();
  const uint32_t S = E.Occurrence(E.P1, 14, h + 2, 60);
  E.Occurrence(E.P2, 14, h + 4, 60);
  EXPECT_TRUE(U::ValiderSaisieProgrammation(E.B(), E.P1, S, uint32_t(3), true));
  EXPECT_FALSE(U::ValiderSaisieProgrammation(E.B(), E.P1, 0, uint32_t(3), true));
  EXPECT_FALSE(U::ValiderSaisieProgrammation(E.B(), E.P1, S, uint32_t(4), true));
  EXPECT_EQ(E.Messages.back(), "|" + Texte(tEsPR_AutresProgs));
  EXPECT_THROW(U::ValiderSaisieProgrammation(E.B(), E.P1, S, DureeDeMinutes(180), false),
               TExceptionSaisieProgrammationRetenue);
  EXPECT_FALSE(U::ValiderSaisieProgrammation(E.B(), E.P1, S, E.Jour(6), true));
  EXPECT_EQ(E.Messages.back(), "|" + Texte(tEsPR_invalid));
  E.Reponse = 7;
  EXPECT_FALSE(U::ValiderSaisieProgrammation(E.B(), E.P1, S, E.Jour(19), true));
  E.Reponse = IDYES;
  EXPECT_TRUE(U::ValiderProgrammationIniale(E.B(), E.P1, S, true));
  TypeProgrammationPunition r = E.T()->Article(S);
  r.DureeExecution = DureeDeMinutes(180);
  E.T()->Modifier(S, r);
  EXPECT_FALSE(U::ValiderProgrammationIniale(E.B(), E.P1, S, true));
  EXPECT_EQ(E.Messages.back(),
            "La programmation initiale ne peut pas être rétablie.|" + Texte(tEsPR_AutresProgs));
}

// A selection: one element is validated alone; several are analysed
// together, a partial result confirmed, an empty one told; a holiday
// refuses the date form at once.
TEST_F(SaisieProgrammationRetenue, ValidationsDUneSelection) {
  using U = TUtilitaireScoSaisieProgrammationRetenue;
  const int h = E.Premiere();
  const uint32_t a = E.Occurrence(E.P1, 14, h + 2, 60), b = E.Occurrence(E.P1, 15, h + 2, 60);
  E.Occurrence(E.P2, 15, h + 4, 60);
  const TypeNumerosPunitionEtProgrammation L{{E.P1, a}, {E.P1, b}};
  TypeNumerosPunitionEtProgrammation OK{{9, 9}};
  EXPECT_FALSE(U::ValiderSaisieProgrammation(E.B(), {}, uint32_t(3), true, OK));
  EXPECT_TRUE(OK.empty());
  EXPECT_TRUE(U::ValiderSaisieProgrammation(E.B(), {L[1]}, uint32_t(3), true, OK));
  EXPECT_EQ(OK, TypeNumerosPunitionEtProgrammation{L[1]});
  // Place 4 meets the other punishment on day 15 only.
  E.Reponse = 7;
  EXPECT_FALSE(U::ValiderSaisieProgrammation(E.B(), L, uint32_t(4), true, OK));
  EXPECT_EQ(OK, TypeNumerosPunitionEtProgrammation{L[0]});
  EXPECT_EQ(E.Messages.back(),
            "|Certaines des programmations sélectionnées ne pourront pas être modifiées.\r\n"
            "Voulez-vous continuer ?");
  E.Reponse = IDYES;
  EXPECT_TRUE(U::ValiderSaisieProgrammation(E.B(), L, uint32_t(4), true, OK));
  EXPECT_TRUE(U::ValiderSaisieProgrammation(E.B(), L, uint32_t(4), false, OK));
  EXPECT_FALSE(U::ValiderSaisieProgrammation(E.B(), L, E.Jour(3), true, OK));  // before the request
  EXPECT_EQ(E.Messages.back(), "|Aucune des programmations sélectionnées ne peut être modifiées.");
  TypeJourFerie f;
  f.DateDebut = f.DateFin = E.Jour(21);
  f.Libelle = u"Férié";
  E.B()->XiJourFerie()->CreerArticle(f);
  EXPECT_FALSE(U::ValiderSaisieProgrammation(E.B(), L, E.Jour(21), true, OK));
  EXPECT_EQ(E.Messages.back(), "Aucune des programmations sélectionnées ne peut être modifiées.|" +
                                   Texte(tEsPR_ferie));
  E.Reponse = 7;
  const size_t n = E.Messages.size();
  EXPECT_FALSE(U::ValiderSaisieProgrammation(E.B(), L, E.Jour(19), true, OK));
  ASSERT_EQ(E.Messages.size(), n + 1);
  EXPECT_NE(E.Messages.back().find("les punitions"), std::string::npos);
  E.Reponse = IDYES;
  EXPECT_TRUE(U::ValiderProgrammationIniale(E.B(), L, true, OK));
  EXPECT_EQ(OK, L);
}

}  // namespace
}  // namespace tessaron::essai_retenues
