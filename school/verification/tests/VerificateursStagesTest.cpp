// The verifiers of internships over the people's small school: the pupil
// among the campaign's resources (the last class added, or the internship
// deleted), date periods outside them, follow-ups' letter models. The
// internships' and campaign resources' services write their tables or
// refuse.
#include <gtest/gtest.h>

#include "school/interfaces/life/ServiceSco_MaitreDeStage.h"
#include "school/interfaces/life/ServiceSco_RelationSessionDeStageRessource.h"
#include "school/interfaces/life/ServiceSco_Stage.h"
#include "school/model/life/TableSco_DatesStage.h"
#include "school/model/life/TableSco_LettreType.h"
#include "school/model/life/TableSco_MaitreDeStage.h"
#include "school/model/life/TableSco_RelationSessionDeStageRessource.h"
#include "school/model/life/TableSco_SessionDeStage.h"
#include "school/model/life/TableSco_SessionDeStageHistorique.h"
#include "school/model/life/TableSco_Stage.h"
#include "school/model/life/TableSco_SuiviStage.h"
#include "school/verification/tests/PersonnesEssai.h"

namespace tessaron::essai_personnes {
namespace {

// Checks the verifiers of internships, their follow-ups and their masters against services
// replaced by doubles. A double notes its call in the shared journal first and writes the table
// after, so a call whose text is listed in Journal.Echecs is refused before anything changes. The
// fixture registers the doubles and builds campaigns, internships and periods directly in the
// tables, which keeps the journal for the calls made by the verifiers. The tests then run a
// verifier by name, correcting or checking only, and compare its text, the rows and sometimes the
// journal.
class TStagesEssai : public TDouble, public TNonApplicable_IServiceStage {
 public:
  TS_CLASSE(TStagesEssai, TDouble)
  TS_INTERFACES(IServiceStage)
  using TDouble::TDouble;
  void Supprimer(uint32_t n) override {
    J->Noter("Stage.Supprimer " + N(n));
    B->XiStage()->DoSupprimer(n);
  }
  // The periods become those given.
  void ModifierDates(uint32_t n, const std::vector<TypeIntervalDateTime>& ADates,
                     TDateTime) override {
    // The journal text holds the internship's number followed by the start of each period in the
    // order received; the ends are left out.
    std::string s = "Stage.ModifierDates " + N(n);
    for (const auto& d : ADates) s += " " + D(d.DateDebut.Valeur);
    J->Noter(s);
    // The old periods go before the new ones are written; in the other order this loop would
    // delete the new rows too. An empty list therefore leaves the internship without periods.
    for (uint32_t d : B->XiDatesStage()->ListerParStage(n)) B->XiDatesStage()->DoSupprimer(d);
    for (const auto& d : ADates) {
      TypeDatesStage p;
      p.NumeroStage = n;
      p.DateDebut = d.DateDebut;
      p.DateFin = d.DateFin;
      B->XiDatesStage()->CreerArticle(p);
    }
  }
};
class TRessourcesSessionEssai : public TDouble,
                                public TNonApplicable_IServiceRelationSessionDeStageRessource {
 public:
  TS_CLASSE(TRessourcesSessionEssai, TDouble)
  TS_INTERFACES(IServiceRelationSessionDeStageRessource)
  using TDouble::TDouble;
  void Creer(uint32_t ASession, const TypeGenreRessource& AGenre, uint32_t ARessource,
             uint32_t& ANumeroCree) override {
    // The text names the session and the resource but not the kind of resource. A test that wants
    // a refusal must write exactly this form in Journal.Echecs.
    J->Noter("RessourceSession.Creer " + N(ASession) + " " + N(ARessource));
    TypeRelationSessionDeStageRessource r;
    r.NumeroSessionDeStage = ASession;
    r.GenreRessource = AGenre;
    r.NumeroRessource = ARessource;
    // The number is handed back once the row exists; a refused call leaves the caller's variable
    // as it was.
    ANumeroCree = B->XiRelationSessionDeStageRessource()->CreerArticle(r);
  }
};

// A fresh login of the kind asked for, in the master's field of that kind.
class TMaitresEssai : public TDouble, public TNonApplicable_IServiceMaitreDeStage {
 public:
  TS_CLASSE(TMaitresEssai, TDouble)
  TS_INTERFACES(IServiceMaitreDeStage)
  using TDouble::TDouble;
  // GAut_ENT goes to the ENT field and any other kind to the ordinary one. The old login number is
  // simply overwritten, with no attempt to delete its row.
  void AffecterAuthentifiantInitialDeGenre(uint32_t n, const TypeGenreAuthentifiant& g) override {
    J->Noter("Maitre.Authentifiant " + N(n) + " " + std::to_string(int(g)));
    // Works on a copy of the whole record, so that Modifier writes back the other fields
    // unchanged.
    TypeMaitreDeStage m = B->XiMaitreDeStage()->Article(n);
    (g == GAut_ENT ? m.NumeroAuthentifiantENT : m.NumeroAuthentifiant) =
        LoginFrais(B, g, GConnex_MaitresStages);
    B->XiMaitreDeStage()->Modifier(n, m);
  }
};

class VerificateursStages : public TPersonnesEssai {
 protected:
  // The registration is done in the constructor, so the doubles are in place before a test body
  // can start a verifier.
  VerificateursStages() {
    Inscrire<IServiceStage, TStagesEssai>();
    Inscrire<IServiceRelationSessionDeStageRessource, TRessourcesSessionEssai>();
    Inscrire<IServiceMaitreDeStage, TMaitresEssai>();
  }
  // A campaign holding the classes given.
  uint32_t Session(const UString& ALibelle, std::initializer_list<uint32_t> AClasses) {
    TypeSessionDeStage s;
    B()->XiSessionDeStage()->ValeursParDefaut(s);
    s.Libelle = ALibelle;
    const uint32_t n = Refs.Creer(B()->XiSessionDeStage(), s);
    // The links are written in the table and not through the service, so they leave no trace in
    // the journal and cannot be refused by Journal.Echecs.
    for (uint32_t c : AClasses) {
      TypeRelationSessionDeStageRessource r;
      r.NumeroSessionDeStage = n;
      r.GenreRessource = TypeGenreRessource::Classe;
      r.NumeroRessource = c;
      B()->XiRelationSessionDeStageRessource()->CreerArticle(r);
    }
    return n;
  }
  // The pupil's internship in the campaign, with its periods (start, end).
  uint32_t Stage(uint32_t AEleve, uint32_t ASession,
                 std::initializer_list<std::pair<double, double>> APeriodes = {}) {
    TypeStage s;
    B()->XiStage()->ValeursParDefaut(s);
    s.NumeroEleve = AEleve;
    s.NumeroSessionDeStage = ASession;
    const uint32_t n = Refs.Creer(B()->XiStage(), s);
    // Periods are stored as given, without any check against the school year, which lets a test
    // create incoherent ones. By default there are none.
    for (const auto& [d, f] : APeriodes) {
      TypeDatesStage p;
      p.NumeroStage = n;
      p.DateDebut = d;
      p.DateFin = f;
      B()->XiDatesStage()->CreerArticle(p);
    }
    return n;
  }
  // The starts of the internship's periods, earliest first.
  std::vector<std::string> Periodes(uint32_t AStage) {
    std::vector<double> LDebuts;
    for (uint32_t d : B()->XiDatesStage()->ListerParStage(AStage))
      LDebuts.push_back(B()->XiDatesStage()->Article(d).DateDebut.Valeur);
    // Sorting is done on the numeric dates, before formatting. As text, "01/08/2026" would come
    // before "03/11/2025", since the day is written first.
    std::sort(LDebuts.begin(), LDebuts.end());
    std::vector<std::string> r;
    for (double d : LDebuts) r.push_back(D(d));
    return r;
  }
  // Chercher gives 0 when no row links the class to the campaign.
  bool ClasseDansSession(uint32_t ASession, uint32_t AClasse) {
    return B()->XiRelationSessionDeStageRessource()->Chercher(ASession, TypeGenreRessource::Classe,
                                                              AClasse) != 0;
  }
  // Counts by searching again one character after each match, so overlapping matches count too:
  // "aa" is found twice in "aaa".
  static size_t Occurrences(const UString& ATexte, UStringView AMot) {
    size_t n = 0;
    for (size_t p = ATexte.find(AMot); p != UString::npos; p = ATexte.find(AMot, p + 1)) ++n;
    return n;
  }
};

// Eleves[0] is in 6A (Classes[0]) for the year.
TEST_F(VerificateursStages, EleveDansLesRessourcesDeLaSession) {
  // Three outcomes are prepared: a pupil whose class is in the campaign, the same pupil in a
  // campaign without that class, and a pupil with no class at all.
  const uint32_t LBonne = Session(u"Stage 6A", {Classes[0]});
  const uint32_t LAutre = Session(u"Stage 5A", {Classes[1]});
  const uint32_t LSansClasse = Eleve(u"SEUL", u"P");
  TypeSessionDeStageHistorique h;
  B()->XiSessionDeStageHistorique()->ValeursParDefaut(h);
  const uint32_t LAncienne = Refs.Creer(B()->XiSessionDeStageHistorique(), h);

  const uint32_t s1 = Stage(Eleves[0], LBonne);
  const uint32_t s2 = Stage(Eleves[0], LAutre);
  const uint32_t s3 = Stage(LSansClasse, LAutre);
  TypeStage a;
  B()->XiStage()->ValeursParDefaut(a);
  a.NumeroEleve = Eleves[1];
  // This internship is tied to a historical session, and the pass must say nothing about its
  // pupil.
  a.NumeroSessionStageHistorique = LAncienne;
  Refs.Creer(B()->XiStage(), a);

  const UString r = Passe(u"TVerificateurStage");
  EXPECT_NE(r.find(u"L'élève Nom0 P n'est présent dans aucune des ressources de la session "
                   u"Stage 5A du stage."),
            UString::npos)
      << VersUtf8(r);
  EXPECT_NE(r.find(u"La classe 6A a été ajoutée à la session Stage 5A du stage."), UString::npos);
  // The repair adds the pupil's class to the campaign and keeps the internship; without a class
  // there is nothing to add, so the third internship is deleted instead.
  EXPECT_TRUE(ClasseDansSession(LAutre, Classes[0]));
  EXPECT_NE(r.find(u"Suppression du stage car l'élève SEUL P n'a pas de classe."), UString::npos);
  EXPECT_FALSE(B()->XiStage()->ArticleExiste(s3));
  EXPECT_TRUE(B()->XiStage()->ArticleExiste(s1));
  EXPECT_TRUE(B()->XiStage()->ArticleExiste(s2));
  // The previous year's internship and the one already in its class: nothing.
  EXPECT_EQ(r.find(u"Nom1"), UString::npos);
  // The two reports come from the second and third internships, the first being correct.
  EXPECT_EQ(Occurrences(r, u"n'est présent dans aucune"), 2u);
  // A checking pass over the repaired base must find nothing left, which shows that the added
  // class and the deletion both settle their fault.
  EXPECT_EQ(Passe(u"TVerificateurStage", false), u"");
}

// The class refused: the framework's cap ends the loop, then the periods
// while the pupil is in none of the campaign's resources go, but those
// after a period that ended before the year (kept as found).
TEST_F(VerificateursStages, ClasseRefuseePuisDatesIncoherentes) {
  const uint32_t LSession = Session(u"Stage 5A", {Classes[1]});
  // The string must equal the one noted by the double's Creer: session number, then class number.
  Journal.Echecs = {"RessourceSession.Creer " + std::to_string(LSession) + " " +
                    std::to_string(Classes[0])};
  // Both periods end after the start of the school year, 3 to 14 November 2025 and 1 to 20 August
  // 2026, so neither is protected from deletion.
  const uint32_t LDansLAnnee =
      Stage(Eleves[0], LSession, {{J(11, 3), J(11, 14)}, {J(8, 1), J(8, 20)}});
  // Its first period ended before the year.
  const uint32_t LAvantLAnnee =
      Stage(Eleves[1], LSession,
            {{J(11, 3), J(11, 14)}, {EncoderDate(2025, 6, 2), EncoderDate(2025, 6, 13)}});
  const UString r = Passe(u"TVerificateurStage");
  // Each refused addition leaves the fault in place and is tried again until the cap, and there
  // are two internships in this campaign, hence twice the cap.
  EXPECT_EQ(Occurrences(r, u"La classe 6A n'a pas été ajoutée à la session Stage 5A du stage."),
            2 * CNbMaxCorrectionsVerification)
      << VersUtf8(r);
  EXPECT_FALSE(ClasseDansSession(LSession, Classes[0]));
  // 1 August 2026 ends after the year's first date: it goes too.
  EXPECT_EQ(
      Occurrences(r, u"Il n'y a pas de ressource liée à l'élève Nom0 P dans les dates du stage"),
      1u);
  EXPECT_NE(r.find(u"Suppression des dates du stage incohérentes"), UString::npos);
  // Both periods are gone although the message above is expected once: the report is made per
  // internship, not per period.
  EXPECT_TRUE(Periodes(LDansLAnnee).empty());
  EXPECT_EQ(r.find(u"liée à l'élève Nom1 P"), UString::npos);
  // The June 2025 period is stored second but listed first because Periodes sorts by date. Both
  // periods must remain.
  EXPECT_EQ(Periodes(LAvantLAnnee), (std::vector<std::string>{"02/06/2025", "03/11/2025"}));
}

// A check-only pass reports both rules and changes nothing.
TEST_F(VerificateursStages, SansCorrectionRienNeChange) {
  const uint32_t LSession = Session(u"Stage 5A", {Classes[1]});
  const uint32_t s = Stage(Eleves[0], LSession, {{J(11, 3), J(11, 14)}});
  // The pupil without a class would have the internship deleted by a correcting pass; here it must
  // merely be reported.
  Stage(Eleve(u"SEUL", u"P"), LSession);
  // The snapshot is taken once all the records exist, so any later difference comes from the pass
  // itself.
  const auto LAvant = Etat();
  const UString r = Passe(u"TVerificateurStage", false);
  EXPECT_EQ(Occurrences(r, u"n'est présent dans aucune"), 2u) << VersUtf8(r);
  EXPECT_NE(r.find(u"Il n'y a pas de ressource liée à l'élève Nom0 P"), UString::npos);
  EXPECT_EQ(Etat(), LAvant);
  EXPECT_EQ(Periodes(s).size(), 1u);
  // An empty journal proves that no service was even asked, which comparing the tables alone would
  // not show.
  EXPECT_TRUE(Journal.Appels.empty());
}

// A master's lost logins get fresh ones of their kind through the
// masters' service; a refusal is reported and leaves the field.
TEST_F(VerificateursStages, AuthentifiantsPerdusDuMaitre) {
  // Creates a master with two valid logins, one of each kind, which are then deleted to leave both
  // fields pointing to missing rows.
  auto Maitre = [&](const char16_t* ANom) {
    TypeMaitreDeStage m;
    B()->XiMaitreDeStage()->ValeursParDefaut(m);
    m.Nom = ANom;
    m.NumeroAuthentifiant = LoginFrais(B(), GAut_Nebrix, GConnex_MaitresStages);
    m.NumeroAuthentifiantENT = LoginFrais(B(), GAut_ENT, GConnex_MaitresStages);
    return Refs.Creer(B()->XiMaitreDeStage(), m);
  };
  const uint32_t LRepare = Maitre(u"DURAND");
  const uint32_t LRefuse = Maitre(u"PETIT");
  // Both created first: a number freed is given again.
  for (uint32_t n : {LRepare, LRefuse}) {
    B()->XiAuthentifiant()->DoSupprimer(B()->XiMaitreDeStage()->Article(n).NumeroAuthentifiant);
    B()->XiAuthentifiant()->DoSupprimer(B()->XiMaitreDeStage()->Article(n).NumeroAuthentifiantENT);
  }
  // Keeps the dangling number, so that the end of the test can tell an untouched field from one
  // that was cleared or replaced.
  const uint32_t LPerdu = B()->XiMaitreDeStage()->Article(LRefuse).NumeroAuthentifiantENT;
  // One repair out of four is refused, the ENT login of the second master. That gives the three
  // successes and one failure counted below.
  Journal.Echecs = {"Maitre.Authentifiant " + std::to_string(LRefuse) + " " +
                    std::to_string(int(GAut_ENT))};
  const UString r = PasseReferences(u"TVerificateurMaitreDeStage");
  EXPECT_EQ(Occurrences(r, u"Modification article effectuée"), 3u) << VersUtf8(r);
  EXPECT_EQ(Occurrences(r, u"Modification article impossible"), 1u);
  const TypeMaitreDeStage& m = B()->XiMaitreDeStage()->Article(LRepare);
  // Checking the kind along with the existence catches a fresh login stored in the wrong field.
  for (const auto& [LLogin, LGenre] : {std::pair{m.NumeroAuthentifiant, GAut_Nebrix},
                                       std::pair{m.NumeroAuthentifiantENT, GAut_ENT}}) {
    ASSERT_TRUE(B()->XiAuthentifiant()->ArticleExiste(LLogin));
    EXPECT_EQ(B()->XiAuthentifiant()->Article(LLogin).GenreAuthentifiant, LGenre);
  }
  EXPECT_EQ(B()->XiMaitreDeStage()->Article(LRefuse).NumeroAuthentifiantENT, LPerdu);
}

TEST_F(VerificateursStages, ModeleDeLettreDuSuivi) {
  TypeLettreType l;
  B()->XiLettreType()->ValeursParDefaut(l);
  const uint32_t LModele = Refs.Creer(B()->XiLettreType(), l);
  // The campaign holds the pupil's own class, so the internship has no fault of its own.
  const uint32_t LStage = Stage(Eleves[0], Session(u"Stage 6A", {Classes[0]}));
  // 0 and UINT32_MAX are accepted without a matching letter model and stay as they are. A number
  // that leads to no model, here LModele + 100, is set to 0; the follow-up itself is kept.
  const struct {
    uint32_t Lettre;
    uint32_t Finale;
  } KCas[] = {{0, 0}, {UINT32_MAX, UINT32_MAX}, {LModele, LModele}, {LModele + 100, 0}};
  std::vector<uint32_t> LSuivis;
  for (const auto& c : KCas) {
    TypeSuiviStage s;
    B()->XiSuiviStage()->ValeursParDefaut(s);
    s.NumeroStage = LStage;
    s.NumeroLettreType = c.Lettre;
    // Adding the index moves the date by one day each time, so the four follow-ups fall on 1 to 4
    // October.
    s.Date = J(10, 1) + double(LSuivis.size());
    LSuivis.push_back(Refs.Creer(B()->XiSuiviStage(), s));
  }
  const UString r = Passe(u"TVerificateurSuiviStage");
  // Four follow-ups, one report: the two special values and the existing model must pass in
  // silence.
  EXPECT_EQ(Occurrences(r, u"NumeroLettreType incorrect"), 1u) << VersUtf8(r);
  for (size_t k = 0; k < std::size(KCas); ++k)
    EXPECT_EQ(B()->XiSuiviStage()->Article(LSuivis[k]).NumeroLettreType, KCas[k].Finale) << k;
}

}  // namespace
}  // namespace tessaron::essai_personnes
