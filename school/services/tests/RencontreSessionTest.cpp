// The meeting sessions: the publication dates a creation gives (one month
// before the day, within the school year), the refusal of a length of 0 or
// of a window past the day, setters that move no meeting, and the deletion
// with everything that hangs on the session in one level.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

#include "essais/RefusEssai.h"
#include "foundation/noyau/FormatDate.h"
#include "school/interfaces/life/ServiceSco_DisponibiliteRencontre.h"
#include "school/interfaces/life/ServiceSco_RelationClasseSessionRencontre.h"
#include "school/interfaces/life/ServiceSco_RelationSessionRencontreProfSalle.h"
#include "school/interfaces/life/ServiceSco_SessionRencontre.h"
#include "school/model/settings/ParametresAnnee.h"
#include "school/model/structure/TableSco_Classe.h"
#include "school/services/tests/RencontresEssai.h"

namespace tessaron {

// Declared outside the unnamed namespace so that it names the function defined with the service.
const TDeclarationService& DeclarationServiceSessionRencontre();

namespace essai_rencontres {
namespace {

using essai::Refus;

// The default year is the second half of the school year set up by the fixture; autumn dates must
// pass 2025.
double Date(int32_t AMois, int32_t AJour, int32_t AAnnee = 2026) {
  return EncoderDate(AAnnee, AMois, AJour);
}

// Each double deletes in its table and notes "<name>.SupprimerTableau n...".
template <class I, class NA, auto ATable>
class TSuppressionsEssai : public TDouble, public NA {
 public:
  TS_CLASSE(TSuppressionsEssai, TDouble)
  TS_INTERFACES(I)
  TSuppressionsEssai(TBaseXiSco* ABase, TJournal* AJournal) : TDouble(ABase, AJournal) {}
  // One template serves three services: ATable is a pointer to the TBaseXiSco method that returns
  // the table, so only the table reached and the noted name differ.
  IPtr<IResultat> SupprimerTableau(std::span<const uint32_t> AElements,
                                   const TypeOptionOperationTableau&) override {
    std::string l = std::string(Nom()) + ".SupprimerTableau";
    for (uint32_t n : AElements) l += " " + N(n);
    // One entry holds the whole list, and it is noted before any row goes. A call made to fail
    // therefore still shows in the journal, which UnEchecLaisseTout relies on.
    J->Noter(l);
    for (uint32_t n : AElements) (B->*ATable)()->Supprimer(n);
    return nullptr;
  }

 private:
  // The last branch takes any other interface, so a fourth use of the template would be noted as
  // Salles unless it gets its own branch.
  static const char* Nom() {
    if constexpr (std::is_same_v<I, IServiceDisponibiliteRencontre>)
      return "Dispo";
    else if constexpr (std::is_same_v<I, IServiceRelationClasseSessionRencontre>)
      return "Classes";
    else
      return "Salles";
  }
};
using TDisposEssai = TSuppressionsEssai<IServiceDisponibiliteRencontre,
                                        TNonApplicable_IServiceDisponibiliteRencontre,
                                        &TBaseXiSco::XiDisponibiliteRencontre>;
using TClassesEssai = TSuppressionsEssai<IServiceRelationClasseSessionRencontre,
                                         TNonApplicable_IServiceRelationClasseSessionRencontre,
                                         &TBaseXiSco::XiRelationClasseSessionRencontre>;
using TSallesEssai = TSuppressionsEssai<IServiceRelationSessionRencontreProfSalle,
                                        TNonApplicable_IServiceRelationSessionRencontreProfSalle,
                                        &TBaseXiSco::XiRelationSessionRencontreProfSalle>;

// Adds to the meetings' school the session service under test, doubles for three of the services
// it deletes through, and fixed limits for the school year.
class SessionsRencontre : public TEcoleRencontres {
 protected:
  // S is obtained before the doubles below are registered; the deletion tests show that its calls
  // reach them all the same.
  SessionsRencontre() : S(E.Service<IServiceSessionRencontre>()) {
    essai_structure::InscrireDouble<IServiceDisponibiliteRencontre, TDisposEssai>(&E.Proxies, B(),
                                                                                  &E.Journal);
    essai_structure::SubstituerDouble<IServiceRelationClasseSessionRencontre, TClassesEssai>(
        &E.Proxies, B(), &E.Journal);
    essai_structure::SubstituerDouble<IServiceRelationSessionRencontreProfSalle, TSallesEssai>(
        &E.Proxies, B(), &E.Journal);
    // The year runs from 1 September 2025 to 3 July 2026. The publication dates are held to its
    // first day, and the table's default day must fall within it.
    B()->ParametresAnnee()->SetPremiereDate(TDateTime(Date(9, 1, 2025)));
    B()->ParametresAnnee()->SetDerniereDate(TDateTime(Date(7, 3)));
  }
  // Lets go of the service while the school in the base class still exists.
  ~SessionsRencontre() override { S = nullptr; }

  // The default of 10 minutes differs from the table's own 5, so a test can tell a stored argument
  // from a default.
  uint32_t Creer(double AJour, uint32_t ADebut = 1020, uint32_t ADuree = 120,
                 uint32_t ADureeRencontre = 10) {
    uint32_t n = 77;
    // The calendar period is borrowed from the session in Sess, so Sess must name an existing
    // session when this is called.
    S->Creer(U("S" + std::to_string(++FNumero)), TDateTime(AJour), ADebut, ADuree, ADureeRencontre,
             Lue(Sess).NumeroPeriodeCalendrier, false, false, false, false, GCMR_Toutes,
             GCCR_Toutes, n);
    return n;
  }
  // Hides the base's Lue, which reads a meeting, in this class and those derived from it. The
  // base's own methods, such as Rencontre, still use theirs.
  const TypeSessionRencontre& Lue(uint32_t n) { return B()->XiSessionRencontre()->Article(n); }

  IPtr<IServiceSessionRencontre> S;

 private:
  int FNumero = 0;
};

TEST_F(SessionsRencontre, DatesDePublication) {
  struct Cas {
    const char* Nom;
    double Jour, Debut;
  };
  // A day that the month before does not have falls back to its last one: 31 March gives 28
  // February, 31 May gives 30 April. January goes back into the previous year. 20 September would
  // give 20 August, before the school year, and is raised to 1 September.
  const Cas LCas[] = {
      {"15 mars", Date(3, 15), Date(2, 15)},
      {"31 mars", Date(3, 31), Date(2, 28)},
      {"31 mai", Date(5, 31), Date(4, 30)},
      {"15 janvier", Date(1, 15), Date(12, 15, 2025)},
      {"premier mois de l'année", Date(9, 20, 2025), Date(9, 1, 2025)},
  };
  for (const Cas& c : LCas) {
    SCOPED_TRACE(c.Nom);
    const uint32_t n = Creer(c.Jour);
    // Stops the test here, as reading session 0 below would make no sense.
    ASSERT_NE(n, 0u);
    const TypeSessionRencontre& s = Lue(n);
    EXPECT_EQ(s.DebutPublicationDesiderata.Valeur, c.Debut);
    EXPECT_EQ(s.DebutPublicationPlanning.Valeur, c.Debut);
    // The wishes are open until the day of the session itself.
    EXPECT_EQ(s.FinPublicationDesiderata.Valeur, c.Jour);
    // The creation fills in the dates but publishes nothing.
    EXPECT_FALSE(s.PublicationDesiderata);
    EXPECT_FALSE(s.PublicationPlanning);
    EXPECT_EQ(s.DureeRencontreParDefaut, 10u);
    EXPECT_EQ(s.ChoixMatiereRencontre, GCMR_Toutes);
  }
}

TEST_F(SessionsRencontre, DefautsDeLaTable) {
  TypeSessionRencontre s;
  // Asks the table directly, without the service, which would replace these values by its
  // arguments.
  B()->XiSessionRencontre()->ValeursParDefaut(s);
  EXPECT_EQ(s.DebutSession, 1020u);
  EXPECT_EQ(s.Duree, 120u);
  EXPECT_EQ(s.DureeRencontreParDefaut, 5u);
  // The default day is not fixed by the test, only kept between the limits of the school year.
  EXPECT_GE(s.Jour.Valeur, Date(9, 1, 2025));
  EXPECT_LE(s.Jour.Valeur, Date(7, 3));
}

// Refused before anything is written: no session, no field changed.
TEST_F(SessionsRencontre, DureeNulleEtFenetreHorsJourneeRefusees) {
  struct Cas {
    const char* Nom;
    uint32_t Debut, Duree, DureeRencontre;
    const char* Message;
  };
  // 1321 + 120 = 1441 is one minute more than the day has. In the last case the 32-bit sum wraps
  // round to 104, which would look like a valid end, so the check cannot rely on that sum alone.
  const Cas LCas[] = {
      {"fenêtre nulle", 1020, 0, 10, "durée nulle"},
      {"rencontres de durée nulle", 1020, 120, 0, "durée nulle"},
      {"une minute après minuit", 1321, 120, 10, "La session dépasse la fin de la journée"},
      {"débordement", 0xFFFFFFF0u, 120, 10, "La session dépasse la fin de la journée"},
  };
  // The count is compared after all the refusals, so a row left behind by any of them shows.
  const size_t LAvant = B()->XiSessionRencontre()->NbArticles();
  for (const Cas& c : LCas) {
    SCOPED_TRACE(c.Nom);
    EXPECT_EQ(Refus([&] { Creer(Date(3, 15), c.Debut, c.Duree, c.DureeRencontre); }), c.Message);
  }
  EXPECT_EQ(B()->XiSessionRencontre()->NbArticles(), LAvant);
  // Up to midnight exactly is accepted.
  const uint32_t n = Creer(Date(3, 15), 1320, 120);
  EXPECT_EQ(Refus([&] { S->ModifierDuree(n, 0); }), "durée nulle");
  // A new start is checked against the stored length: 1321 + 120 passes midnight although 1321
  // alone is a minute of the day.
  EXPECT_EQ(Refus([&] { S->ModifierDebut(n, 1321); }), "La session dépasse la fin de la journée");
  EXPECT_EQ(Refus([&] { S->ModifierDureeRencontre(n, 0); }), "durée nulle");
  EXPECT_EQ(Lue(n).DebutSession, 1320u);
  EXPECT_EQ(Lue(n).Duree, 120u);
  EXPECT_EQ(Lue(n).DureeRencontreParDefaut, 10u);
}

TEST_F(SessionsRencontre, ModifierDebutLaisseLesRencontres) {
  // Replaces the fixture's session, so that the meeting below is created in this one.
  Sess = Creer(Date(3, 15));
  const uint32_t m = Rencontre(Professeur(), Eleve(), 1020, 15);
  // The meeting at 1020 now lies before the window and still keeps its place. Shifting meetings is
  // the work of RecalerPlaceApresModifDebutSession, a separate call.
  S->ModifierDebut(Sess, 1080);
  EXPECT_EQ(Lue(Sess).DebutSession, 1080u);
  EXPECT_EQ(Etat(m), Etat(1020, 15, EC::Pose));
  S->ModifierLibelle(Sess, u"Soirée");
  S->ModifierSansProfesseurAbsent(Sess, true);
  EXPECT_EQ(Lue(Sess).Libelle, u"Soirée");
  EXPECT_TRUE(Lue(Sess).SansProfesseurAbsent);
  EXPECT_NE(Refus([&] { S->ModifierLibelle(9999, u"x"); }), "(rien)");
  // The number of the period is checked too, not only that of the session.
  EXPECT_NE(Refus([&] { S->ModifierPeriodeCalendrier(Sess, 9999); }), "(rien)");
}

// Hangs one row of each of six kinds on a session, next to a second session that has to survive.
class SuppressionSession : public SessionsRencontre {
 protected:
  SuppressionSession() {
    Sess = Creer(Date(3, 15));
    Autre = Creer(Date(3, 16));
    M = Rencontre(Professeur(), Eleve());
    Inviter(M, Responsable());
    TypeDisponibiliteRencontre d;
    d.NumeroSessionRencontre = Sess;
    d.GenreElement = GR_Professeur;
    // NumeroElement only has a meaning together with GenreElement: here a teacher, further down a
    // session.
    d.NumeroElement = Lue_(M).NumeroProfesseur;
    B()->XiDisponibiliteRencontre()->CreerArticle(d);
    // The session as the element of another session's record.
    d.NumeroSessionRencontre = Autre;
    // This record belongs to Autre and points to Sess, so a search by session does not find it.
    // The deletion also has to search by element.
    d.GenreElement = GR_Session;
    d.NumeroElement = Sess;
    B()->XiDisponibiliteRencontre()->CreerArticle(d);
    TypeClasse c;
    B()->XiClasse()->ValeursParDefaut(c);
    c.Nom = u"3A";
    TypeRelationClasseSessionRencontre k;
    k.NumeroClasse = E.Refs.Creer(B()->XiClasse(), c);
    k.NumeroSession = Sess;
    B()->XiRelationClasseSessionRencontre()->CreerArticle(k);
    TypeRelationSessionRencontreProfSalle s;
    B()->XiRelationSessionRencontreProfSalle()->ValeursParDefaut(s);
    s.NumeroProfesseur = Lue_(M).NumeroProfesseur;
    s.NumeroSessionRencontre = Sess;
    E.Refs.Creer(B()->XiRelationSessionRencontreProfSalle(), s);
  }
  // A second name is needed because Lue reads a session in this class.
  const TypeRencontre& Lue_(uint32_t n) { return B()->XiRencontre()->Article(n); }
  // Counts what is left by number alone, so it still works once the session is gone. The parent's
  // relation is found through the meeting M, as it holds no session number.
  size_t Attaches() {
    return B()->XiRencontre()->ListerParSession(Sess).size() +
           B()->XiDisponibiliteRencontre()->ListerParSession(Sess).size() +
           B()->XiDisponibiliteRencontre()->ListerParElement(Sess, GR_Session).size() +
           B()->XiRelationClasseSessionRencontre()->ListerParSession(Sess).size() +
           B()->XiRelationSessionRencontreProfSalle()->ListerParSession(Sess).size() +
           B()->XiRelationRencontreResponsable()->ListerParRencontre(M).size();
  }
  uint32_t Autre = 0, M = 0;
};

TEST_F(SuppressionSession, EmporteToutCeQuiEnDepend) {
  // Makes sure that the six rows exist, or the 0 after the deletion would prove nothing.
  ASSERT_EQ(Attaches(), 6u);
  S->Supprimer(Sess);
  EXPECT_FALSE(B()->XiSessionRencontre()->ArticleExiste(Sess));
  EXPECT_EQ(Attaches(), 0u);
  // Autre stays, although its record pointing to Sess has gone.
  EXPECT_TRUE(B()->XiSessionRencontre()->ArticleExiste(Autre));
}

// The last step failing: the meetings deleted before it come back.
TEST_F(SuppressionSession, UnEchecLaisseTout) {
  // Must match the journal entry of TSuppressionsEssai to the letter, with the number of the only
  // row. It is read now, while the row exists.
  const std::string LSalles =
      "Salles.SupprimerTableau " +
      std::to_string(B()->XiRelationSessionRencontreProfSalle()->ListerParSession(Sess)[0]);
  E.Journal.Echecs.insert(LSalles);
  EXPECT_EQ(Refus([&] { S->Supprimer(Sess); }), "refusé par le double");
  // Shows that the deletion got as far as this step, so the rows found below were restored and not
  // merely never reached.
  EXPECT_EQ(E.Journal.De("Salles").size(), 1u);
  EXPECT_TRUE(B()->XiSessionRencontre()->ArticleExiste(Sess));
  EXPECT_EQ(Attaches(), 6u);
}

// Deleting a session with what hangs on it is an administrator's.
TEST_F(SuppressionSession, DroitsDistants) {
  // Taken before the deletion, while the row can still give it.
  const uint32_t LIdent = B()->XiSessionRencontre()->GetIdent(Sess);
  {
    essai_structure::TAppelantDistant<IServiceSessionRencontre> c(
        E, DeclarationServiceSessionRencontre(), essai_structure::TConnexion::Modification);
    c->ModifierLibelle(LIdent, u"Renommée");
    EXPECT_EQ(Lue(Sess).Libelle, u"Renommée");
    // The right to modify allows the new label above but not the deletion, and the refusal leaves
    // all six rows.
    EXPECT_NE(Refus([&] { c->Supprimer(LIdent); }).find("refusé"), std::string::npos);
    EXPECT_EQ(Attaches(), 6u);
  }
  essai_structure::TAppelantDistant<IServiceSessionRencontre> c(
      E, DeclarationServiceSessionRencontre(), essai_structure::TConnexion::Administrateur);
  c->Supprimer(LIdent);
  EXPECT_FALSE(B()->XiSessionRencontre()->ArticleExiste(Sess));
}

}  // namespace
}  // namespace essai_rencontres
}  // namespace tessaron
