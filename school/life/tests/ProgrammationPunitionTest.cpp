// The occurrences of detentions: the six ways an entry resolves against an
// occurrence (one table), then the grid entry on a pupil with two
// detentions and a punishment of one session (cuts, replacements, toggles,
// the merge of touching occurrences, the punishment's flag and length), the
// setters, the postponement, and the deletions that keep a last occurrence.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "school/interfaces/life/ServiceSco_Punition.h"
#include "school/interfaces/life/ServiceSco_ReportPunition.h"
#include "school/life/ChevauchementProgrammation.h"
#include "school/life/tests/RetenuesEssai.h"
#include "school/model/life/TablesScoDossiersEleves.h"

namespace tessaron {
const TDeclarationService& DeclarationServiceProgrammationPunition();
}  // namespace tessaron

namespace tessaron::essai_retenues {
namespace {

// A slot of the hourly grid from 8:00 (ten places), from hour ADebut to AFin.
TypeInfosProgrammationRetenue Creneau(int ADebut, int AFin) {
  TypeInfosProgrammationRetenue i;
  i.PlaceDebut = uint32_t(ADebut - 8);
  i.PlaceFin = uint32_t(AFin - 8 - 1);
  i.Duree = DureeDeMinutes((AFin - ADebut) * 60);
  i.HoraireDebut = ADebut / 24.0;
  i.HoraireFin = AFin / 24.0;
  return i;
}

TEST(ChevauchementProgrammation, SixCas) {
  using enum TypeChevauchementProgrammation;
  const struct {
    int Nd, Nf, Od, Of;
    TypeChevauchementProgrammation Cas;
    bool Retirer, Creer;
    uint32_t Place;  // stored, 0: unchanged
    int32_t Minutes;
    uint32_t PlaceReste;
    int32_t MinutesReste;
  } KCas[] = {
      {14, 15, 14, 15, Identique, true, false, 0, -1, 0, 0},
      // 13:00-14:00 stays, 15:00-17:00 is made.
      {14, 15, 13, 17, Interieure, false, false, 0, 60, 8, 120},
      {13, 18, 14, 15, Englobante, true, true, 0, -1, 0, 0},
      // Extended back to 13:00.
      {13, 15, 14, 16, AvantDebut, false, false, 6, 180, 0, 0},
      // Shortened to 14:00-15:00, nothing made (kept: not the mirror of the above).
      {15, 17, 14, 16, ApresDebut, false, false, 0, 60, 0, 0},
      // The rest after the entry: 15:00-17:00.
      {14, 15, 14, 17, MemeDebut, false, false, 8, 120, 0, 0},
      // A longer entry from the same start removes it and makes nothing.
      {14, 17, 14, 15, MemeDebut, true, false, 0, -1, 0, 0},
  };
  for (const auto& c : KCas) {
    SCOPED_TRACE(std::to_string(c.Nd) + "-" + std::to_string(c.Nf) + " sur " +
                 std::to_string(c.Od) + "-" + std::to_string(c.Of));
    const TypeResolutionChevauchement r =
        ResoudreChevauchement(Creneau(c.Nd, c.Nf), Creneau(c.Od, c.Of), 10);
    EXPECT_EQ(r.Cas, c.Cas);
    EXPECT_EQ(r.Retirer, c.Retirer);
    EXPECT_EQ(r.Creer, c.Creer);
    EXPECT_EQ(r.ExigeMultiSeances, c.Cas == Interieure);
    EXPECT_EQ(r.PlaceExecution, c.Place);
    EXPECT_EQ(r.Minutes, c.Minutes);
    EXPECT_EQ(r.PlaceReste, c.PlaceReste);
    EXPECT_EQ(r.MinutesReste, c.MinutesReste);
  }
}

class ProgrammationPunition : public ::testing::Test {
 protected:
  ProgrammationPunition() { h = E.Premiere(); }
  // The grid entry's refusal text, empty when it passes.
  std::string Refus(uint32_t P, int AJour, int AHeure, int AMinutes) {
    try {
      E.Saisir(P, AJour, AHeure, AMinutes);
      return {};
    } catch (const TExceptionSaisieProgrammationRetenue& x) {
      return VersUtf8(x.Message());
    }
  }
  using V = std::vector<std::string>;
  // "hh:mm-hh:mm" of hours after the grid's first.
  std::string C(int ADebut, int AFin) {
    return TEcoleRetenues::Hm((h + ADebut) * 60) + "-" + TEcoleRetenues::Hm((h + AFin) * 60);
  }
  TEcoleRetenues E;
  int h = 0;
};

// An entry inside an occurrence cuts it in two, the second keeping its
// supervisor; a punishment of one session refuses it and keeps everything.
TEST_F(ProgrammationPunition, EntreeInterieureCoupe) {
  const uint32_t O = E.Occurrence(E.P1, 14, h + 1, 240);
  E.S()->ModifierSurveillants(O, 0, E.K.Professeur);
  E.Saisir(E.P1, 14, h + 2, 60);
  EXPECT_EQ(E.Occurrences(E.P1), (V{C(1, 2), C(3, 5)}));
  for (uint32_t n : E.T()->ListerProgrammations(E.P1))
    EXPECT_EQ(E.T()->Article(n).NumeroProfesseurSurveillant, E.K.Professeur);
  EXPECT_TRUE(E.B()->XiPunition()->EstRetenueMultiple(E.P1));
  E.Occurrence(E.PAutre, 15, h + 1, 240);
  EXPECT_EQ(Refus(E.PAutre, 15, h + 2, 60), "La punition ne peut pas avoir plusieurs séances");
  EXPECT_EQ(E.Occurrences(E.PAutre), V{C(1, 5)});
}

// The same entry twice: created, then removed, or emptied when it is the
// punishment's only occurrence.
TEST_F(ProgrammationPunition, MemeSaisieDeuxFois) {
  E.Saisir(E.P1, 14, h + 2, 60);
  EXPECT_EQ(E.Occurrences(E.P1), V{C(2, 3)});
  E.Saisir(E.P1, 14, h + 2, 60);
  EXPECT_EQ(E.Occurrences(E.P1), V{"-"});
  E.Occurrence(E.P1, 15, h + 5, 60);
  E.Saisir(E.P1, 14, h + 2, 60);  // into the empty one
  EXPECT_EQ(E.Occurrences(E.P1), (V{C(2, 3), C(5, 6)}));
  E.Saisir(E.P1, 14, h + 2, 60);
  EXPECT_EQ(E.Occurrences(E.P1), V{C(5, 6)});
}

// An entry covering an occurrence replaces it, into the punishment's empty
// occurrence when it has one.
TEST_F(ProgrammationPunition, EntreeEnglobante) {
  const uint32_t O = E.Occurrence(E.P1, 14, h + 2, 60);
  uint32_t LVide = 0;
  E.S()->Creer(E.P1, LVide);
  ASSERT_NE(LVide, 0u);
  E.Saisir(E.P1, 14, h + 1, 300);
  EXPECT_EQ(E.Occurrences(E.P1), V{C(1, 6)});
  EXPECT_FALSE(E.T()->ArticleExiste(O));
  EXPECT_EQ(E.T()->ListerProgrammations(E.P1), std::vector<uint32_t>{LVide});
}

// Starting before an occurrence extends it; starting inside it and ending
// after shortens it and makes nothing.
TEST_F(ProgrammationPunition, EntreesAChevalSurLeDebutOuLaFin) {
  E.Occurrence(E.P1, 14, h + 2, 120);
  E.Saisir(E.P1, 14, h + 1, 120);
  EXPECT_EQ(E.Occurrences(E.P1), V{C(1, 4)});
  E.Occurrence(E.P2, 15, h + 2, 120);
  E.Saisir(E.P2, 15, h + 3, 120);
  EXPECT_EQ(E.Occurrences(E.P2), V{C(2, 3)});
}

// Touching occurrences are merged after an entry, unless their places of
// execution differ with both set.
TEST_F(ProgrammationPunition, OccurrencesContiguesRegroupees) {
  E.Occurrence(E.P1, 14, h + 1, 60);
  E.Occurrence(E.P1, 14, h + 3, 60);
  E.Saisir(E.P1, 14, h + 2, 60);
  EXPECT_EQ(E.Occurrences(E.P1), V{C(1, 4)});
  auto Lieu = [&](const char16_t* ANom) {
    TypeLieuDossier l;
    E.B()->XiLieuDossier()->ValeursParDefaut(l);
    l.Nom = ANom;
    return E.B()->XiLieuDossier()->CreerArticle(l);
  };
  const uint32_t a = E.Occurrence(E.P2, 15, h + 1, 60);
  E.S()->ModifierLieu(a, Lieu(u"Salle A"));
  E.Saisir(E.P2, 15, h + 2, 60);  // no place: merged, the place kept
  EXPECT_EQ(E.Occurrences(E.P2), V{C(1, 3)});
  const uint32_t b = E.Occurrence(E.P2, 15, h + 4, 60);
  E.S()->ModifierLieu(b, Lieu(u"Salle B"));
  E.Saisir(E.P2, 15, h + 3, 60);
  EXPECT_EQ(E.Occurrences(E.P2), (V{C(1, 4), C(4, 5)}));
}

// A punishment of one session keeps the entry alone; when the session it
// would replace was carried out, the entry is refused and undone whole.
TEST_F(ProgrammationPunition, UneSeanceSeulement) {
  const uint32_t a = E.Occurrence(E.PAutre, 14, h + 1, 60);
  E.Saisir(E.PAutre, 15, h + 6, 60);
  EXPECT_EQ(E.Occurrences(E.PAutre), V{C(6, 7)});
  EXPECT_FALSE(E.T()->ArticleExiste(a));
  const uint32_t LAutre = E.Punition(E.Autre);
  const uint32_t LFaite = E.Occurrence(LAutre, 14, h + 1, 60, TE_Oui);
  EXPECT_EQ(Refus(LAutre, 16, h + 6, 60),
            "La punition a déjà été réalisée. Sa programmation ne peut pas être modifiée via la "
            "grille.");
  EXPECT_EQ(E.T()->ListerProgrammations(LAutre), std::vector<uint32_t>{LFaite});
  EXPECT_EQ(E.B()->XiPunition()->Article(LAutre).DureePunition, 0u);
}

// A punishment without length takes the sum of its occurrences rounded
// down to a half-hour: two of 55 minutes give 90.
TEST_F(ProgrammationPunition, DureeDeLaPunition) {
  E.Occurrence(E.P1, 14, h + 1, 55);
  E.Saisir(E.P1, 14, h + 4, 55);
  EXPECT_EQ(E.B()->XiPunition()->Article(E.P1).DureePunition, 90u);
  E.Saisir(E.P1, 14, h + 6, 60);  // a length already: left alone
  EXPECT_EQ(E.B()->XiPunition()->Article(E.P1).DureePunition, 90u);
}

// A remote entry: refused with the refusal's own class and text, and
// carried out with no question asked.
TEST_F(ProgrammationPunition, SaisieDistante) {
  essai_structure::TAppelantDistant<IServiceProgrammationPunition> d(
      E.K.E, DeclarationServiceProgrammationPunition(), essai_structure::TConnexion::Modification);
  E.Occurrence(E.P2, 14, h + 1, 60);
  const uint32_t p = E.B()->XiPunition()->GetIdent(E.P1);
  try {
    d->GererSaisieProgrammationRetenue(p, E.Jour(14), 1, DureeDeMinutes(30));
    ADD_FAILURE() << "accepted";
  } catch (const TExceptionSaisieProgrammationRetenue& x) {
    EXPECT_EQ(x.Message(),
              u"L'élève a déjà une autre punition programmée dans ce créneau horaire.");
  }
  d->GererSaisieProgrammationRetenue(p, E.Jour(19), 3, DureeDeMinutes(60));  // a Saturday
  EXPECT_EQ(E.Occurrences(E.P1), V{C(3, 4)});
  EXPECT_TRUE(E.Messages.empty());
}

// A grid of places under a minute is refused cleanly, nothing written.
TEST_F(ProgrammationPunition, GrilleDePlacesDeZeroMinute) {
  E.DefinirPlaces(20, true);
  EXPECT_EQ(Refus(E.P1, 14, h + 1, 60), "L'heure de la programmation est incorrecte.");
  EXPECT_TRUE(E.T()->ListerProgrammations(E.P1).empty());
}

TEST_F(ProgrammationPunition, CreationEtSetters) {
  uint32_t n = 99;
  E.S()->Creer(E.Punition(E.Nature(u"Exclusion", GP_ExclusionCours, false)), n);
  EXPECT_EQ(n, 0u);  // not programmable: nothing, and 0
  const uint32_t O = E.Occurrence(E.P1, 14, h + 1, 60);
  E.S()->ModifierEtat(O, TE_Non);
  E.S()->ModifierDateRealisation(O, 0);
  EXPECT_EQ(E.T()->Article(O).Etat, TE_Non);
  E.S()->ModifierDateRealisation(O, E.Jour(14));
  EXPECT_EQ(E.T()->Article(O).Etat, TE_Oui);
  EXPECT_EQ(E.T()->Article(O).DateRealisation, E.Jour(14));
  // A place or a supervisor that is no row: refused, nothing written.
  EXPECT_THROW(E.S()->ModifierLieu(O, 9999), Exception);
  EXPECT_THROW(E.S()->ModifierSurveillants(O, 0, 9999), Exception);
  EXPECT_EQ(E.T()->Article(O).NumeroLieuDossier, 0u);
  EXPECT_EQ(E.T()->Article(O).NumeroProfesseurSurveillant, 0u);
}

// A dated detention's occurrence is postponed once (an empty
// postponement); its emptying and deletion take the postponement.
TEST_F(ProgrammationPunition, ReportEtSuppressions) {
  TXiReportPunition* r = E.B()->XiReportPunition();
  uint32_t LNonDatee = 0;
  E.S()->Creer(E.P1, LNonDatee);
  E.S()->ReporterLaProgrammationPunition(LNonDatee);
  EXPECT_EQ(E.T()->Article(LNonDatee).NumeroReportPunition, 0u);
  const uint32_t O = E.Occurrence(E.P1, 14, h + 1, 60);
  E.S()->ReporterLaProgrammationPunition(O);
  const uint32_t LReport = E.T()->Article(O).NumeroReportPunition;
  ASSERT_NE(LReport, 0u);
  EXPECT_EQ(r->Article(LReport).DateReport, TDateTime());
  E.S()->ReporterLaProgrammationPunition(O);  // already postponed
  EXPECT_EQ(E.T()->Article(O).NumeroReportPunition, LReport);
  E.S()->ViderProgrammation(O);
  EXPECT_FALSE(r->ArticleExiste(LReport));
  EXPECT_EQ(E.Occurrences(E.P1), (V{"-", "-"}));
  E.S()->ModifierDateExecution(O, E.Jour(14));
  E.S()->ReporterLaProgrammationPunition(O);
  const uint32_t LSecond = E.T()->Article(O).NumeroReportPunition;
  E.S()->SupprimerSousCondition(O);  // two occurrences: deleted
  EXPECT_FALSE(E.T()->ArticleExiste(O));
  EXPECT_FALSE(r->ArticleExiste(LSecond));
  E.S()->SupprimerSousCondition(LNonDatee);  // the last: emptied
  EXPECT_TRUE(E.T()->ArticleExiste(LNonDatee));
}

// A postponement shared by two occurrences is detached from both before it
// goes.
TEST_F(ProgrammationPunition, SuppressionDUnReportPartage) {
  IPtr<IServiceReportPunition> s = E.K.E.Service<IServiceReportPunition>();
  uint32_t LReport = 0;
  s->Creer(TDateTime(), LReport);
  const uint32_t a = E.Occurrence(E.P1, 14, h + 1, 60), b = E.Occurrence(E.P2, 14, h + 3, 60);
  E.S()->ModifierReportPunition(a, LReport);
  E.S()->ModifierReportPunition(b, LReport);
  s->Supprimer(LReport);
  EXPECT_FALSE(E.B()->XiReportPunition()->ArticleExiste(LReport));
  EXPECT_EQ(E.T()->Article(a).NumeroReportPunition, 0u);
  EXPECT_EQ(E.T()->Article(b).NumeroReportPunition, 0u);
}

}  // namespace
}  // namespace tessaron::essai_retenues
