// The sanction service over the discipline school: the days counted from
// the dates, a temporary exclusion's end from its start, days and
// suspension (cut at the year's end), a total suspension clearing the
// dates, the dossier made with it in the request's author's name, the
// deletion with its lone dossier and its links to earlier sanctions, bad
// input refused with nothing written, and the interface as the clients see
// it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "essais/RefusEssai.h"
#include "school/frame/tests/ConnexionEssai.h"
#include "school/interfaces/life/ServiceSco_Sanction.h"
#include "school/model/life/TableSco_Sanction.h"
#include "school/services/tests/DisciplineEssai.h"

namespace tessaron {
namespace essai_sanction {
namespace {

using essai::Refus;
using essai_connexion::TGenreConnexion;
using essai_connexion::TSousConnexion;
using D_ = essai_discipline::TEcoleDiscipline;

// Common ground for the sanction tests: D holds the test school, S is the service under test, and
// the helpers write through S or read the tables directly. A test acts through S, then checks the
// rows with T(), so it sees what was stored and not what a call reported.
class Sanctions : public ::testing::Test {
 protected:
  Sanctions() : S(D.E.Service<IServiceSanction>()) {
    Exclusion = Nature(u"Exclusion temporaire", GS_ExclusionTemporaireEtablissement);
    Blame = Nature(u"Blâme", GS_Blame);
  }
  // The destructor's body runs before any member is destroyed, so the service reference is dropped
  // while the school in D is still whole.
  ~Sanctions() override { S = nullptr; }

  TBaseXiSco* B() { return D.B(); }
  TXiSanction* T() { return B()->XiSanction(); }
  // The nature carries D.Lettre as its letter model. A sanction created with no letter of its own
  // is expected to end up with that number.
  uint32_t Nature(const char16_t* ALibelle, TypeGenreSanction AGenre) {
    TypeNatureSanction n;
    B()->XiNatureSanction()->ValeursParDefaut(n);
    n.Libelle = ALibelle;
    n.GenreSanction = AGenre;
    n.NumeroLettreType = D.Lettre;
    return D.E.Refs.Creer(B()->XiNatureSanction(), n);
  }
  // Builds a record for the first pupil without writing anything, so a test can still change
  // fields before passing it to Creer. AJours at 0 leaves the count to the service; a date at 0
  // means no date.
  TypeSanction Modele(uint32_t ANature, TDateTime ADebut, TDateTime AFin, float AJours) {
    TypeSanction r;
    T()->ValeursParDefaut(r);
    r.NumeroEleve = D.Eleves[0];
    r.NumeroNatureSanction = ANature;
    r.NumeroObjetDossier = D.ObjetLibre;
    r.DateDebut = ADebut;
    r.DateFin = AFin;
    r.NombreDeJours = AJours;
    return r;
  }
  // The record is taken by value, so whatever the service does to it stays out of the caller's
  // copy.
  uint32_t Creer(TypeSanction r) {
    uint32_t n = 0;
    S->Creer(r, n);
    return n;
  }

  // D must stay declared before S: members are initialised in the order of their declaration, and
  // S is obtained from D.E.
  D_ D;
  IPtr<IServiceSanction> S;
  uint32_t Exclusion = 0, Blame = 0;
};

// Both end dates count: 10 to 12 March gives 3 days, not 2.
TEST_F(Sanctions, LesJoursSeComptentDesDates) {
  const uint32_t n = Creer(Modele(Blame, D_::Date(2027, 3, 10), D_::Date(2027, 3, 12), 0));
  EXPECT_EQ(T()->Article(n).NombreDeJours, 3.0f);
  // The letter model left at 0 comes from the nature.
  EXPECT_EQ(T()->Article(n).NumeroLettreType, D.Lettre);
  // A count that is given wins over the dates: 2 stays 2, although the same dates span three days.
  EXPECT_EQ(T()->Article(Creer(Modele(Blame, D_::Date(2027, 3, 10), D_::Date(2027, 3, 12), 2)))
                .NombreDeJours,
            2.0f);
}

// 8 March 2027 is a Monday; the year ends on Friday 2 July 2027.
TEST_F(Sanctions, LaFinDUneExclusionSuitSesJoursEtSonSursis) {
  // Three days from Monday 8 end on the 10th; with one suspended, two are served and the end is
  // the 9th. A suspension of 0.5 is rounded up to a whole day before it is taken off, so 3 - 1 = 2
  // days and again the 9th; rounding the remaining 2.5 up instead would give the 10th. From
  // Thursday 1 July, three days would pass the year's end, so the end is Friday 2 July.
  const struct {
    const char* Cas;
    bool EstExclusion;
    TDateTime Debut;
    float Jours, Sursis;
    TDateTime Fin;
  } KCas[] = {
      {"trois jours", true, D_::Date(2027, 3, 8), 3, 0, D_::Date(2027, 3, 10)},
      {"dont un avec sursis", true, D_::Date(2027, 3, 8), 3, 1, D_::Date(2027, 3, 9)},
      {"plafond du sursis pris sur le réel", true, D_::Date(2027, 3, 8), 3, 0.5f,
       D_::Date(2027, 3, 9)},
      {"coupée à la fin de l'année", true, D_::Date(2027, 7, 1), 3, 0, D_::Date(2027, 7, 2)},
      {"pas une exclusion : fin sans jours gardée", false, D_::Date(2027, 3, 8), 3, 0,
       D_::Date(2027, 3, 10)},
  };
  for (const auto& c : KCas) {
    SCOPED_TRACE(c.Cas);
    // The sanction starts with both dates at 0, so the end checked below can only come from the
    // call that sets the start.
    TypeSanction r =
        Modele(c.EstExclusion ? Exclusion : Blame, TDateTime(0), TDateTime(0), c.Jours);
    r.DureeSursis = c.Sursis;
    // The kind of suspension is set to agree with its length: anything above 0, even half a day,
    // is partial here.
    r.Sursis = c.Sursis > 0 ? GSU_SursisPartiel : GSU_SansSursis;
    const uint32_t n = Creer(r);
    S->ModifierDateDebut(n, c.Debut, true);
    EXPECT_EQ(T()->Article(n).DateDebut.Valeur, c.Debut.Valeur);
    EXPECT_EQ(T()->Article(n).DateFin.Valeur, c.Fin.Valeur);
  }
}

TEST_F(Sanctions, UnSursisTotalEffaceLesDates) {
  const uint32_t n = Creer(Modele(Exclusion, D_::Date(2027, 3, 8), D_::Date(2027, 3, 10), 3));
  // One day out of three is suspended: the suspension is partial and the end moves back from the
  // 10th to the 9th.
  S->ModifierDureeSursis(n, 1);
  EXPECT_EQ(T()->Article(n).Sursis, GSU_SursisPartiel);
  EXPECT_EQ(T()->Article(n).DateFin.Valeur, D_::Date(2027, 3, 9).Valeur);
  // Four days exceed the sanction's three, so the length is capped at 3. Nothing is left to serve:
  // the suspension becomes total and both dates go to 0.
  S->ModifierDureeSursis(n, 4);
  const TypeSanction& r = T()->Article(n);
  EXPECT_EQ(r.Sursis, GSU_SursisTotal);
  EXPECT_EQ(r.DureeSursis, 3.0f);
  EXPECT_EQ(r.DateDebut.Valeur, 0.0);
  EXPECT_EQ(r.DateFin.Valeur, 0.0);
  // The same state reached from the other side: setting the kind to total fills the length with
  // the sanction's three days and clears the start.
  const uint32_t m = Creer(Modele(Exclusion, D_::Date(2027, 3, 8), D_::Date(2027, 3, 10), 3));
  S->ModifierSursis(m, GSU_SursisTotal);
  EXPECT_EQ(T()->Article(m).DateDebut.Valeur, 0.0);
  EXPECT_EQ(T()->Article(m).DureeSursis, 3.0f);
}

TEST_F(Sanctions, LeDossierAuNomDeLAuteurDeLaRequete) {
  TXiProfesseur* p = B()->XiProfesseur();
  TypeSanction r = Modele(Blame, TDateTime(0), TDateTime(0), 0);
  {
    // The connection object lives in this inner block, so it is destroyed at the closing brace and
    // the teacher's session does not outlast these checks.
    TSousConnexion LProf(TGenreConnexion::Professeur, p->GetIdent(D.Professeurs[0]));
    uint32_t n = 0;
    EXPECT_NE(Refus([&] { S->CreerAvecDossier(r, D.ObjetDossierExige, D.Professeurs[1], n); }), "");
    // Asking for another teacher as the author must leave no sanction behind. The table has to be
    // empty here for the next creation to be the only row.
    EXPECT_TRUE(T()->GetNumerosArticles().empty());
    // With 0 as the author, the dossier is expected to carry the connected teacher's number,
    // Professeurs[0].
    S->CreerAvecDossier(r, D.ObjetDossierExige, 0, n);
    ASSERT_NE(n, 0u);
    const std::vector<std::string> LDossiers = D.Appels("Dossier.CreerPourElementDeGenre");
    ASSERT_EQ(LDossiers.size(), 1u);
    EXPECT_NE(LDossiers[0].find("prof " + std::to_string(D.Professeurs[0])), std::string::npos);
    // The sanction keeps its own object.
    EXPECT_EQ(T()->Article(n).NumeroObjetDossier, D.ObjetLibre);
    // Deleted, it takes the dossier it alone held.
    S->Supprimer(n);
    EXPECT_FALSE(T()->ArticleExiste(n));
    EXPECT_TRUE(B()->XiDossier()->GetNumerosArticles().empty());
  }
}

// Deleted, a sanction takes its links to earlier sanctions with it, through
// their service: the earlier sanction gets its suspension back, and the
// revoking one, whose earlier sanction goes, loses the suspended days.
TEST_F(Sanctions, LaSuppressionEmporteLesLiensAuxSanctionsPrecedentes) {
  TXiRelationSanctionSanctionsPrecedentes* L = B()->XiRelationSanctionSanctionsPrecedentes();
  // ASanction is the later sanction, the one that revokes; APrecedente is the earlier one. The
  // link is written without going through S.
  const auto Lier = [&](uint32_t ASanction, uint32_t APrecedente) {
    TypeRelationSanctionSanctionsPrecedentes l;
    L->ValeursParDefaut(l);
    l.NumeroSanction = ASanction;
    l.NumeroSanctionPrecedente = APrecedente;
    D.E.Refs.Creer(L, l);
  };
  // A five-day sanction whose suspension has been lifted, which is the state of an earlier
  // sanction once revoked. ADuree says how many of its days had been suspended.
  const auto Suspendue = [&](float ADuree) {
    TypeSanction r = Modele(Blame, D_::Date(2027, 3, 1), D_::Date(2027, 3, 5), 5);
    r.Sursis = GSU_SursisLeve;
    r.DureeSursis = ADuree;
    return Creer(r);
  };
  // All five of its five days were suspended, which is why a is expected back at GSU_SursisTotal
  // and not at a partial suspension.
  const uint32_t a = Suspendue(5);
  TypeSanction LModeleB = Modele(Blame, D_::Date(2027, 3, 8), D_::Date(2027, 3, 19), 0);
  LModeleB.Sursis = GSU_SursisPartiel;
  LModeleB.DureeSursis = 2;
  const uint32_t b = Creer(LModeleB);
  const uint32_t c = Suspendue(1);
  Lier(b, a);
  Lier(c, b);

  // b revokes a and is revoked by c: both links go, a's suspension is whole
  // again, and c's end comes back by b's two suspended days.
  const double LFinC = T()->Article(c).DateFin.Valeur;
  S->Supprimer(b);
  EXPECT_FALSE(T()->ArticleExiste(b));
  EXPECT_TRUE(L->GetNumerosArticles().empty());
  EXPECT_EQ(T()->Article(a).Sursis, GSU_SursisTotal);
  // The two days are b's DureeSursis; c's own length of 1 plays no part in the shift.
  EXPECT_EQ(T()->Article(c).DateFin.Valeur, LFinC - 2);
  EXPECT_TRUE(T()->ArticleExiste(a));
}

// The pupil's sanctions of a genre as "first day-last day:days:nature", by
// start, days of March 2027.
TEST_F(Sanctions, LaSaisieDUnJourCoupeRejointEtCede) {
  // Same genre as Exclusion but another nature, so the two can compete for the same day.
  const uint32_t LAutre = Nature(u"Exclusion bis", GS_ExclusionTemporaireEtablissement);
  const auto Etat = [&] {
    std::vector<std::string> r;
    std::vector<uint32_t> L = T()->ListerParEleve(D.Eleves[0]);
    // Sorting by start makes the expected lists independent of the order in which the table
    // returns its rows.
    std::sort(L.begin(), L.end(), [&](uint32_t a, uint32_t b) {
      return T()->Article(a).DateDebut.Valeur < T()->Article(b).DateDebut.Valeur;
    });
    // m is the day before 1 March, so a date minus m is its day of the month: 8 March gives 8.
    const double m = D_::Date(2027, 3, 1).Valeur - 1;
    for (uint32_t n : L) {
      const TypeSanction& x = T()->Article(n);
      // In the last part, "E" is the nature Exclusion and "B" is any other one; here that is
      // LAutre, not Blame.
      r.push_back(std::to_string(int(x.DateDebut.Valeur - m)) + "-" +
                  std::to_string(int(x.DateFin.Valeur - m)) + ":" +
                  std::to_string(int(x.NombreDeJours)) + ":" +
                  (x.NumeroNatureSanction == Exclusion ? "E" : "B"));
    }
    return r;
  };
  // Monday 8 to Friday 12 March.
  Creer(Modele(Exclusion, D_::Date(2027, 3, 8), D_::Date(2027, 3, 12), 0));
  // One call acts as a switch on a day: the nature already there is removed, a free day is filled,
  // and a different nature replaces the one in place.
  const auto Saisir = [&](int AJour, uint32_t ANature) {
    S->AjouterModifierOuSupprimerDeLEleveALaDate(D.Eleves[0], D_::Date(2027, 3, AJour), ANature,
                                                 D.ObjetLibre, 0);
  };
  // Removing Wednesday from the middle of 8-12 leaves two sanctions, each with its own dates and
  // count of days.
  Saisir(10, Exclusion);
  EXPECT_EQ(Etat(), (std::vector<std::string>{"8-9:2:E", "11-12:2:E"}));
  EXPECT_EQ(D.Appels("Dossier.CreerPourElementDeGenre").size(), 1u);
  // Filling the gap again joins the neighbours on both sides into one sanction of five days,
  // instead of adding a third of one day.
  Saisir(10, Exclusion);
  EXPECT_EQ(Etat(), std::vector<std::string>{"8-12:5:E"});
  // Another nature takes the day over.
  Saisir(12, LAutre);
  EXPECT_EQ(Etat(), (std::vector<std::string>{"8-11:4:E", "12-12:1:B"}));
  // Entering LAutre a second time only frees the 12th; the day is not handed back to the exclusion
  // that held it before.
  Saisir(12, LAutre);
  EXPECT_EQ(Etat(), std::vector<std::string>{"8-11:4:E"});
}

// The year runs from Monday 31 August 2026 to Friday 2 July 2027.
TEST_F(Sanctions, EntreeInvalideRefuseeSansRienEcrire) {
  // The inner lambda runs later, from the loop over the cases, when Jour's parameters no longer
  // exist. It must copy them with [=]; capturing by reference would leave it reading dead
  // variables.
  const auto Jour = [&](uint32_t AEleve, TDateTime ADate, uint32_t ANature, uint32_t AObjet) {
    return [=, this] {
      S->AjouterModifierOuSupprimerDeLEleveALaDate(AEleve, ADate, ANature, AObjet, 0);
    };
  };
  const TDateTime LMars = D_::Date(2027, 3, 10);
  const struct {
    const char* Cas;
    std::function<void()> Appel;
  } KCas[] = {
      {"élève inconnu",
       [&] {
         TypeSanction r = Modele(Blame, LMars, LMars, 1);
         r.NumeroEleve = 999;
         Creer(r);
       }},
      {"nature inconnue", [&] { Creer(Modele(999, LMars, LMars, 1)); }},
      {"grille : élève inconnu", Jour(999, LMars, Exclusion, D.ObjetLibre)},
      {"grille : nature inconnue", Jour(D.Eleves[0], LMars, 999, D.ObjetLibre)},
      {"grille : objet inconnu", Jour(D.Eleves[0], LMars, Exclusion, 999)},
      {"grille : veille de l'année",
       Jour(D.Eleves[0], D_::Date(2026, 8, 30), Exclusion, D.ObjetLibre)},
      {"grille : lendemain de l'année",
       Jour(D.Eleves[0], D_::Date(2027, 7, 3), Exclusion, D.ObjetLibre)},
  };
  // The tables are checked after each case, so a row left by a refused call shows under that
  // case's name. Refus gives "(rien)" when the call goes through, as the valid days at the end
  // show.
  for (const auto& c : KCas) {
    SCOPED_TRACE(c.Cas);
    EXPECT_NE(Refus(c.Appel), "(rien)");
    EXPECT_TRUE(T()->GetNumerosArticles().empty());
    EXPECT_TRUE(B()->XiDossier()->GetNumerosArticles().empty());
  }
  // The year's first and last days are in it.
  for (const TDateTime d : {D_::Date(2026, 8, 31), D_::Date(2027, 7, 2)})
    EXPECT_EQ(Refus(Jour(D.Eleves[0], d, Exclusion, D.ObjetLibre)), "(rien)");
}

// The list spells out each method with its right, so adding, removing or renaming one, or changing
// its right, must be matched here. Only the depersonalising call and the two mass deletions ask
// for A; the others ask for M.
TEST(InterfaceSanction, CreneauxNomsEtDroitsCommeLesClientsLesVoient) {
  const std::string M = "Base.Modifier", A = "AdministrateurOuSuperviseur";
  EXPECT_EQ(essai_discipline::MethodesEtDroits(IServiceSanction::IID),
            (essai_discipline::TMethodes{
                {"Creer", M},
                {"CreerAvecDossier", M},
                {"Modifier", M},
                {"ModifierIndividu", M},
                {"ModifierDateEffective", M},
                {"ModifierLettreType", M},
                {"ModifierLettreTypeTableau", M},
                {"ModifierSMSType", M},
                {"ModifierSMSTypeTableau", M},
                {"ModifierObjetDossier", M},
                {"ModifierNature", M},
                {"ModifierPersonnel", M},
                {"ModifierDateDemande", M},
                {"ModifierDateDebut", M},
                {"ModifierDateFin", M},
                {"ModifierCommentaire", M},
                {"ModifierEtatLettreEnvoyee", M},
                {"ModifierEtatLettreEnvoyeeDuTableau", M},
                {"ModifierEtatSMSEnvoye", M},
                {"ModifierEtatSMSEnvoyeDuTableau", M},
                {"ModifierNombreDeJour", M},
                {"ModifierDemiJourneeDebut", M},
                {"ModifierSursis", M},
                {"ModifierDureeSursis", M},
                {"ModifierDateDeFinDeSursis", M},
                {"ModifierCirconstances", M},
                {"ModifierStructureAccueil", M},
                {"AjouterModifierOuSupprimerDeLEleveALaDate", M},
                {"DepersonnaliserTableau", A},
                {"ModifierPublicationWeb", M},
                {"ModifierPublicationWebTableau", M},
                {"Supprimer", M},
                {"SupprimerTableau", M},
                {"SupprimerToutes", A},
                {"SupprimerToutesLesSanctionsDePlusDUnAn", A},
            }));
  // The identifier is written out in full so that a change to it in the interface fails here.
  EXPECT_EQ(IServiceSanction::IID, TGUID::Depuis("{7B2CB31D-45C6-4BF5-8157-2CD90FF5E1CE}"));
}

}  // namespace
}  // namespace essai_sanction
}  // namespace tessaron
