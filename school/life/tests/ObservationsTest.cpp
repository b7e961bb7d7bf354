// Memos and observations of pupils: one notebook default a pupil and day
// (a second one left undone, silently), the midnight default's time, the
// withdrawal of a class's defaults by a teacher (his own unseen ones only,
// whatever flag his client sends), the purges' boundaries and the
// protected labels; memos carry the author of their last change.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "essais/RefusEssai.h"
#include "school/frame/tests/ConnexionEssai.h"
#include "school/interfaces/life/ServiceSco_MemoEleve.h"
#include "school/interfaces/life/ServiceSco_Observation.h"
#include "school/interfaces/life/ServiceSco_ObservationIndividuEleve.h"
#include "school/interfaces/life/ServiceSco_RelationObservationIndividu.h"
#include "school/life/tests/DossiersEssai.h"
#include "school/model/life/TableSco_ConvocationVieScolaire.h"
#include "school/model/life/TableSco_MemoEleve.h"
#include "school/model/life/TableSco_Observation.h"
#include "school/model/people/TableSco_Professeur.h"
#include "school/model/settings/HorlogeModele.h"
#include "school/model/settings/ParametresAnnee.h"
#include "school/model/structure/TableSco_LibelleHoraire.h"

namespace tessaron {
namespace essai_observations {

using essai::Refus;
using essai_connexion::TGenreConnexion;
using essai_connexion::TSousConnexion;
using essai_dossiers::TEcoleDossiers;

// Drives the observation, label and memo services against a small school, then reads the model
// tables directly to see what was really written. The fixture prepares a year, a time slot, two
// labels, two pupils and two teachers; Observer sends one observation through the service and
// hands back its number. Where the caller's identity matters, a TSousConnexion object is held in
// scope around the service call, so its lifetime decides who is calling. Dates are day numbers
// whose fraction is the time: KJour + 0.4 is 09:36 on day 45200.
constexpr double KJour = 45200;  // within the test year

// Google Test builds a new fixture for each test, so the numbers and table counts checked below
// start from this setup alone.
class Observations : public ::testing::Test {
 protected:
  // The members are initialised before this body runs, so the school and the service already exist
  // here. The year's bounds 45170 and 45500 decide which dates the class-wide entry accepts.
  Observations() {
    B()->ParametresAnnee()->SetPremiereDate(45170);
    B()->ParametresAnnee()->SetDerniereDate(45500);
    TypeLibelleHoraire h;
    h.PlaceDansJour = 0;
    h.PositionPlage = H_Debut;
    // Times are fractions of a day: 8.0 / 24 is about 0.3333. This start of slot 0 is the time a
    // notebook default takes when it is given at midnight.
    h.Horaire = 8.0 / 24;
    h.StrHoraire = u"08h00";
    B()->XiLibelleHoraire()->CreerArticle(h);
    TypeObservation o;
    o.Libelle = u"Défaut de carnet";
    o.OrigineCreation = OCO_Pre_DefautDeCarnet;
    o.GenreObservation = OVS_DefautCarnet;
    Defaut = B()->XiObservation()->CreerArticle(o);
    // Protection is set on the article after its creation, and only on this label, so that Autre
    // stays deletable.
    B()->XiObservation()->Proteger(Defaut);
    // The same structure serves again: its three filled fields are all overwritten, so nothing of
    // the notebook label carries over.
    o.Libelle = u"Bavardage";
    o.OrigineCreation = OCO_Utilisateur;
    o.GenreObservation = OVS_Autres;
    Autre = B()->XiObservation()->CreerArticle(o);
    Eleve1 = E.Eleve();
    // A copy of the first pupil with another name, so the two differ as little as possible and a
    // differing result comes from the pupil's number.
    TypeEleve e = B()->XiEleve()->Article(Eleve1);
    e.Nom = u"SECOND";
    Eleve2 = E.Refs.Creer(B()->XiEleve(), e);
    TypeProfesseur p;
    B()->XiProfesseur()->ValeursParDefaut(p);
    p.Nom = u"PROF";
    Prof = E.Refs.Creer(B()->XiProfesseur(), p);
    p.Nom = u"COLLEGUE";
    Collegue = E.Refs.Creer(B()->XiProfesseur(), p);
  }
  // Lets go of the service while the school it came from is still alive.
  ~Observations() override { S = nullptr; }
  TBaseXiSco* B() { return E.B(); }
  TXiObservationIndividuEleve* T() { return B()->XiObservationIndividuEleve(); }
  // The observation made (0 when left undone).
  uint32_t Observer(uint32_t AEleve, double ADate, uint32_t ALibelle, uint32_t AProfesseur = 0,
                    double AVu = 0) {
    TypeObservationIndividuEleve o;
    o.NumeroObservation = ALibelle;
    o.NumeroEleve = AEleve;
    o.DTObservation = ADate;
    // The author's kind follows from the number: 0 means an administrative author, anything else a
    // teacher.
    o.GenreIndividu = AProfesseur ? GIA_Professeur : GIA_Administratif;
    o.NumeroIndividu = AProfesseur;
    o.DTVisuWeb = AVu;
    o.NumeroPunition = 0;
    // Starts at a value that is neither 0 nor expected, so a 0 returned proves that the service
    // wrote it when it left the creation undone.
    uint32_t n = 99;
    S->CreerSurModele(o, n);
    return n;
  }

  // Must stay declared before S, whose initialiser calls it.
  TEcoleDossiers E;
  IPtr<IServiceObservationIndividuEleve> S = E.Service<IServiceObservationIndividuEleve>();
  uint32_t Defaut = 0, Autre = 0, Eleve1 = 0, Eleve2 = 0, Prof = 0, Collegue = 0;
};

TEST_F(Observations, UnDefautParJour) {
  const uint32_t LPremier = Observer(Eleve1, KJour + 0.4, Defaut);
  ASSERT_NE(LPremier, 0u);
  // At another time of the day: undone, no failure, 0 answered.
  EXPECT_EQ(Observer(Eleve1, KJour + 0.7, Defaut), 0u);
  // The check is by pupil and by day: the same hour passes for another pupil, and the same pupil
  // passes on the next day.
  EXPECT_NE(Observer(Eleve2, KJour + 0.7, Defaut), 0u);
  EXPECT_NE(Observer(Eleve1, KJour + 1, Defaut), 0u);
  // Another genre escapes the check.
  EXPECT_NE(Observer(Eleve1, KJour + 0.2, Autre), 0u);
  EXPECT_NE(Observer(Eleve1, KJour + 0.3, Autre), 0u);
  // Two defaults, on KJour and KJour + 1, and two of the other label; the refused one left no
  // article.
  EXPECT_EQ(T()->ListerParEleve(Eleve1).size(), 4u);
  // The second attempt at 0.7 did not move the first default either.
  EXPECT_DOUBLE_EQ(T()->Article(LPremier).DTObservation, KJour + 0.4);
}

// A date without a fraction counts as "no time given" for a default only: 45200 becomes
// 45200.3333, the start of slot 0, while the other label keeps 45200 exactly.
TEST_F(Observations, HeureDuDefautDeMinuit) {
  const double LDebut = 8.0 / 24;
  const uint32_t n = Observer(Eleve1, KJour, Defaut);
  EXPECT_DOUBLE_EQ(T()->Article(n).DTObservation, KJour + LDebut);
  const uint32_t LAutre = Observer(Eleve1, KJour, Autre);
  EXPECT_DOUBLE_EQ(T()->Article(LAutre).DTObservation, KJour);
}

// A modification is taken or dropped as a whole: when the new day is not accepted, the comment
// sent with it is lost too.
TEST_F(Observations, DeplacerUnDefaut) {
  const uint32_t n = Observer(Eleve1, KJour + 0.4, Defaut);
  TypeObservationIndividuEleve o = T()->Article(n);
  // To a day without default: nothing changes.
  o.DTObservation = KJour + 3;
  o.Commentaire = u"déplacé";
  S->ModifierSurModele(n, o);
  EXPECT_DOUBLE_EQ(T()->Article(n).DTObservation, KJour + 0.4);
  EXPECT_EQ(T()->Article(n).Commentaire, u"");
  // Within its day: written as given, midnight included.
  o.DTObservation = KJour;
  // The structure still holds the comment from the dropped attempt, so both fields are written
  // now. Midnight stays midnight here: the slot's time is filled in at creation, not at
  // modification.
  S->ModifierSurModele(n, o);
  EXPECT_DOUBLE_EQ(T()->Article(n).DTObservation, KJour);
  EXPECT_EQ(T()->Article(n).Commentaire, u"déplacé");
}

// A teacher withdraws his own defaults the family has not seen; the
// others stay and are counted, whatever author and flag he sends.
TEST_F(Observations, RetraitParUnProfesseur) {
  TypeEleve e = B()->XiEleve()->Article(Eleve1);
  // One pupil for each case, since a pupil can hold only one default a day.
  std::vector<uint32_t> LEleves{Eleve1, Eleve2};
  for (const char16_t* n : {u"TROIS", u"QUATRE"}) {
    e.Nom = n;
    LEleves.push_back(E.Refs.Creer(B()->XiEleve(), e));
  }
  // The four cases in order: his own and unseen, his own but seen at 0.5, a colleague's, and his
  // own on the next day. Only the first may go.
  const uint32_t LSien = Observer(LEleves[0], KJour + 0.4, Defaut, Prof);
  const uint32_t LVu = Observer(LEleves[1], KJour + 0.4, Defaut, Prof, KJour + 0.5);
  const uint32_t LAutrui = Observer(LEleves[2], KJour + 0.4, Defaut, Collegue);
  const uint32_t LAutreJour = Observer(LEleves[3], KJour + 1.4, Defaut, Prof);
  UString LMessage;
  {
    // The connection lasts until the closing brace; the tables are read after it has ended.
    TSousConnexion LConnexion(TGenreConnexion::Professeur, Prof);
    // The first argument false asks for withdrawal. The client names Collegue as author, yet the
    // connected teacher Prof is the one compared. The date's 0.9 matches defaults made at 0.4,
    // since only the day counts.
    S->CreerOuSupprimerDefautCarnetPourLesElevesTableau(false, true, GIA_Professeur, Collegue,
                                                        LEleves, KJour + 0.9, LMessage,
                                                        OOT_ContinuerSiErreur);
  }
  EXPECT_FALSE(T()->ArticleExiste(LSien));
  EXPECT_TRUE(T()->ArticleExiste(LVu));
  EXPECT_TRUE(T()->ArticleExiste(LAutrui));
  EXPECT_TRUE(T()->ArticleExiste(LAutreJour));
  // The 2 are the seen default and the colleague's. The seen one is counted although it is his
  // own; the next day's default is outside the request and is not counted.
  EXPECT_EQ(LMessage,
            u"2 défauts de carnet n'ont pas été supprimés car ils ont été saisi par une autre "
            u"personne");
  // An administrator withdraws them all.
  {
    TSousConnexion LConnexion(TGenreConnexion::Utilisateur, 0, true);
    // Two of the four pupils have no default left on this day, which is neither a failure nor a
    // reason for a message. The earlier text must be cleared, since the same variable is passed
    // again.
    S->CreerOuSupprimerDefautCarnetPourLesElevesTableau(false, false, GIA_Administratif, 0, LEleves,
                                                        KJour, LMessage, OOT_ContinuerSiErreur);
  }
  EXPECT_FALSE(T()->ArticleExiste(LVu));
  EXPECT_FALSE(T()->ArticleExiste(LAutrui));
  EXPECT_EQ(LMessage, u"");
}

// Creation for a class skips a pupil who already has a default that day, whoever made it, without
// reporting an error: even with OOT_AnnulerSiErreur the other pupil's default is kept.
TEST_F(Observations, SaisieParUnProfesseur) {
  const uint32_t LDeja = Observer(Eleve1, KJour + 0.2, Defaut, Collegue);
  // Starts filled, to show that the service empties the message when it has nothing to say.
  UString LMessage = u"ancien";
  {
    TSousConnexion LConnexion(TGenreConnexion::Professeur, Prof);
    S->CreerOuSupprimerDefautCarnetPourLesElevesTableau(true, true, GIA_Professeur, Collegue,
                                                        std::vector<uint32_t>{Eleve1, Eleve2},
                                                        KJour + 0.9, LMessage, OOT_AnnulerSiErreur);
  }
  EXPECT_EQ(LMessage, u"");
  // Still the colleague's article alone: it was neither doubled nor replaced.
  ASSERT_EQ(T()->ListerParEleve(Eleve1), std::vector<uint32_t>{LDeja});
  const std::vector<uint32_t> LDeux = T()->ListerParEleve(Eleve2);
  ASSERT_EQ(LDeux.size(), 1u);
  const TypeObservationIndividuEleve& o = T()->Article(LDeux[0]);
  EXPECT_EQ(o.NumeroObservation, Defaut);
  EXPECT_EQ(o.GenreIndividu, GIA_Professeur);
  // Signed by the connected teacher, not by the Collegue named in the call.
  EXPECT_EQ(o.NumeroIndividu, Prof);
  // The time sent, 0.9, is discarded: the class-wide entry brings the date back to its day and the
  // start of slot 0 is then applied, giving KJour + 8/24.
  EXPECT_DOUBLE_EQ(o.DTObservation, KJour + B()->XiLibelleHoraire()->GetHeure(H_Debut, 0));
}

TEST_F(Observations, HorsAnneeOuSansEleveRienNeSeFait) {
  // The first two dates lie on either side of the year 45170 to 45500; the third is valid, so the
  // empty list alone stops the call.
  const struct {
    const char* Cas;
    double Date;
    std::vector<uint32_t> Eleves;
  } KCas[] = {
      {"avant l'année", 45100, {Eleve1}},
      {"après l'année", 45600, {Eleve1}},
      {"aucun élève", KJour, {}},
  };
  for (const auto& c : KCas) {
    SCOPED_TRACE(c.Cas);
    // Creation and withdrawal must both stop early in the same way: no result object, an emptied
    // message, no article.
    for (bool LCreation : {true, false}) {
      UString LMessage = u"ancien";
      EXPECT_EQ(S->CreerOuSupprimerDefautCarnetPourLesElevesTableau(
                    LCreation, true, GIA_Administratif, 0, c.Eleves, c.Date, LMessage,
                    OOT_AnnulerSiErreur),
                nullptr);
      EXPECT_EQ(LMessage, u"");
      EXPECT_EQ(T()->NbArticles(), 0);
    }
  }
}

// The observations of a label go with it, with their convocation events;
// the predefined label is refused.
TEST_F(Observations, SuppressionDesLibelles) {
  IPtr<IServiceObservation> s = E.Service<IServiceObservation>();
  // A refusal is recognised by a text other than "(rien)"; its exact wording is not tested.
  EXPECT_NE(Refus([&] { s->Supprimer(Defaut); }), "(rien)");
  EXPECT_NE(Refus([&] { s->Modifier(Defaut, u"Autre"); }), "(rien)");
  EXPECT_TRUE(B()->XiObservation()->ArticleExiste(Defaut));
  const uint32_t o = Observer(Eleve1, KJour + 0.2, Autre);
  // Same pupil and same time under the other label, so its survival shows that the deletion
  // follows the label alone.
  const uint32_t LGarde = Observer(Eleve1, KJour + 0.2, Defaut);
  // The event points to its observation by a kind and a number, so it has to be found through that
  // pair when the observation goes.
  TypeConvocationVieScolaireEvenement c;
  c.GenreConvocationVS = CVS_Observation;
  c.NumeroGenreVS = o;
  const uint32_t LEvenement = E.Refs.Creer(B()->XiConvocationVieScolaireEvenement(), c);
  // Both labels in a teacher's list; only the deleted one leaves it.
  IPtr<IServiceRelationObservationIndividu> l = E.Service<IServiceRelationObservationIndividu>();
  const std::vector<uint32_t> LDeux = {Autre, Defaut};
  l->CreerTableau(GIA_Professeur, Prof, LDeux, OOT_AnnulerSiErreur);
  ASSERT_EQ(B()->XiRelationObservationIndividu()->ListerParIndividu(Prof, GIA_Professeur).size(),
            2u);
  // Sending labels already in the list is an error, not a silent skip as for the defaults.
  EXPECT_THROW(l->CreerTableau(GIA_Professeur, Prof, LDeux, OOT_AnnulerSiErreur), EResultat);
  s->Supprimer(Autre);
  EXPECT_FALSE(B()->XiObservation()->ArticleExiste(Autre));
  EXPECT_FALSE(T()->ArticleExiste(o));
  EXPECT_FALSE(B()->XiConvocationVieScolaireEvenement()->ArticleExiste(LEvenement));
  EXPECT_TRUE(T()->ArticleExiste(LGarde));
  const std::vector<uint32_t> LReste =
      B()->XiRelationObservationIndividu()->ListerParIndividu(Prof, GIA_Professeur);
  // One relation left also shows that the failed second call added no duplicate.
  ASSERT_EQ(LReste.size(), 1u);
  EXPECT_EQ(B()->XiRelationObservationIndividu()->Article(LReste[0]).NumeroObservation, Defaut);
}

TEST_F(Observations, PurgeDesMemos) {
  // Replaces today's date for as long as this object lives, so the purge does not depend on the
  // day the test runs.
  TSourceAujourdhuiModele LAujourdhui([] { return TDateTime(45366); });  // 15 March 2024
  IPtr<IServiceMemoEleve> s = E.Service<IServiceMemoEleve>();
  uint32_t LGarde = 0, LVieux = 0;
  // Exactly one year old, and kept. February 2024 has 29 days, so this memo is 366 days old: a
  // limit counted as 365 days would delete it. The one made a day earlier goes.
  s->Creer(45000, Eleve1, u"garde", GIA_Administratif, 0, LGarde);  // 15 March 2023
  s->Creer(44999, Eleve1, u"vieux", GIA_Administratif, 0, LVieux);
  s->SupprimerTousLesMemosEleveDePlusDUnAn();
  EXPECT_TRUE(B()->XiMemoEleve()->ArticleExiste(LGarde));
  EXPECT_FALSE(B()->XiMemoEleve()->ArticleExiste(LVieux));
}

// The author of a memo is whoever changed it last: the teacher's own
// identity, whatever his client names.
TEST_F(Observations, AuteurDesMemos) {
  IPtr<IServiceMemoEleve> s = E.Service<IServiceMemoEleve>();
  uint32_t n = 0;
  // Made before any teacher's connection is opened, so the author named in the call is kept.
  s->Creer(KJour, Eleve1, u"note", GIA_Professeur, Collegue, n);
  EXPECT_EQ(B()->XiMemoEleve()->Article(n).NumeroIndividu, Collegue);
  // Stays open to the end of the test, so the calls in the table below are made as Prof.
  TSousConnexion LConnexion(TGenreConnexion::Professeur, Prof);
  const struct {
    const char* Cas;
    std::function<void()> Appel;
  } KCas[] = {
      {"date", [&] { s->ModifierDate(n, KJour + 1, GIA_Professeur, Collegue); }},
      {"texte", [&] { s->ModifierTexte(n, u"autre", GIA_Administratif, 0); }},
      {"publication", [&] { s->ModifierPublication(n, true, GIA_Professeur, Collegue); }},
      {"auteur", [&] { s->ModifierGenreIndividu(n, GIA_Personnel, 1); }},
  };
  for (const auto& c : KCas) {
    SCOPED_TRACE(c.Cas);
    // Puts another author back directly in the table before each call; otherwise the first call's
    // signature would satisfy the checks of the later ones. The article is read again each time,
    // so earlier changes are carried along.
    TypeMemoEleve m = B()->XiMemoEleve()->Article(n);
    m.GenreIndividu = GIA_Administratif;
    m.NumeroIndividu = 0;
    B()->XiMemoEleve()->Modifier(n, m);
    c.Appel();
    EXPECT_EQ(B()->XiMemoEleve()->Article(n).GenreIndividu, GIA_Professeur);
    EXPECT_EQ(B()->XiMemoEleve()->Article(n).NumeroIndividu, Prof);
  }
  // Signing the memo must not replace the change itself: the first three calls' values are all
  // still there.
  const TypeMemoEleve& m = B()->XiMemoEleve()->Article(n);
  EXPECT_DOUBLE_EQ(m.Date, KJour + 1);
  EXPECT_EQ(m.Texte, u"autre");
  EXPECT_TRUE(m.PublicationEnseignant);
}

}  // namespace essai_observations
}  // namespace tessaron
