// The pupil-group converter of older bases against services of the tests'
// own (the real course service makes the test course of the room making):
// the dates of a pupil in a group, the order of its steps, the retry after
// making room, its reports and their cap, and the guard of the locked
// weeks.
#include <gtest/gtest.h>

#include <cmath>

#include "school/base/ConvertisseurRelationGroupeEleve.h"
#include "school/base/tests/BaseScoEssai.h"
#include "school/courses/ImplServiceSco_CoursDirect.h"
#include "school/forms/tests/FormesScoEssai.h"
#include "school/forms/tests/FormesScoRelationsElevesSallesEssai.inl"
#include "school/model/life/TableSco_Eleve.h"
#include "school/model/life/TableSco_RelationRessourceEleve.h"
#include "school/model/settings/ParametresAnnee.h"
#include "school/model/settings/ParametresConfiguration.h"
#include "school/model/structure/TableSco_Alternance.h"
#include "school/model/structure/TableSco_Classe.h"
#include "school/model/structure/TableSco_Groupe.h"
#include "school/model/structure/TableSco_Matiere.h"
#include "school/model/structure/TableSco_Modalite.h"
#include "school/model/structure/TableSco_Ponderation.h"
#include "school/model/structure/TableSco_RelationGroupeComposante.h"
#include "school/model/timetable/TableSco_ContrainteMatiereClasse.h"

namespace tessaron {
namespace convertisseur_groupes_eleves {
using namespace essai;

// A base with the tests' services, a class, a group made of that class and
// pupils; F and L the school year.
class BancGroupes : public ::testing::Test {
 protected:
  // Banc is built on the base, so Sco has to stay declared before it: members are built in the
  // order of their declaration, whatever this list says.
  BancGroupes() : Banc(&*Sco) {
    // Dropping the time of day makes F and L whole days, so that sums such as F + 10 are exact and
    // can be compared for equality.
    F = std::floor(Sco->ParametresAnnee()->GetPremiereDate().Valeur);
    L = std::floor(Sco->ParametresAnnee()->GetDerniereDate().Valeur);
    TypeClasse c;
    Sco->XiClasse()->ValeursParDefaut(c);
    c.Nom = u"6A";
    Classe = CreerRES(Sco->XiClasse(), c);
    TypeGroupe g;
    Sco->XiGroupe()->ValeursParDefaut(g);
    g.NomKIV = g.NomMALVERO = u"Latin";
    Groupe = CreerRES(Sco->XiGroupe(), g);
    // The class and the group are created first because this link needs both their numbers. It
    // makes the class a component of the group, which is how a pupil of the class can belong to
    // the group.
    TypeRelationGroupeComposante r;
    Sco->XiRelationGroupeComposante()->ValeursParDefaut(r);
    r.NumeroGroupe = Groupe;
    r.NumeroComposante = Classe;
    r.GenreComposante = TypeGenreRessource::Classe;
    CreerRES(Sco->XiRelationGroupeComposante(), r);
    Convertisseur = Nouveau<TConvertisseurRelationGroupeEleveQRVAvant22>(&*Sco);
  }
  // A date of 0 stands for no date: the pupil is then bounded by the school year alone. The
  // counter gives each pupil of a test a different name, "E1" then "E2", and the reports are
  // searched for "de nom E".
  uint32_t Eleve(double AEntree = 0, double ASortie = 0) {
    TypeEleve e;
    Sco->XiEleve()->ValeursParDefaut(e);
    e.Nom = u"E" + DepuisUtf8(std::to_string(++FEleves));
    e.DateEntreeEtablissement = AEntree;
    e.DateSortieEtablissement = ASortie;
    return CreerRES(Sco->XiEleve(), e);
  }
  // The pupil in the class between two dates.
  void DansLaClasse(uint32_t AEleve, double ADebut, double AFin) {
    TypeRelationRessourceEleve r;
    Sco->XiRelationRessourceEleve()->ValeursParDefaut(r);
    r.NumeroEleve = AEleve;
    r.GenreRessource = TypeGenreRessource::Classe;
    r.NumeroRessource = Classe;
    r.DateDebut = ADebut;
    r.DateFin = AFin;
    CreerRES(Sco->XiRelationRessourceEleve(), r);
  }
  // Runs the conversion and returns the whole error tree as one text, which is empty when nothing
  // was reported. The tests that look at the top error itself call Convertir directly.
  std::string Convertir() {
    IPtr<IErreur> e;
    Convertisseur->Convertir(e);
    return ArbreErreurs(e);
  }

  TBaseScoEssai Sco;
  TBancRES Banc;
  // Replaced by a new one in the test that runs several cases, so that the pupils added for one
  // case are not converted again in the next.
  IPtr<TConvertisseurRelationGroupeEleveQRVAvant22> Convertisseur;
  double F = 0, L = 0;
  uint32_t Classe = 0, Groupe = 0;

 private:
  int FEleves = 0;
};

TEST_F(BancGroupes, DatesDeLEleveBorneesALAnneeEtALaPresenceEtFusionnees) {
  struct {
    double Entree, Sortie;
    // Traced on the fourth case: in order of date the intervals are 1-10, 11-12, 20-30 and 25-40,
    // counted from F. Day 11 follows day 10, so the first two join into 1-12; 25 falls within
    // 20-30, so the last two give 20-40.
    std::vector<std::pair<double, double>> Enregistres, Attendus;
  } const LCas[] = {
      // Wider than the pupil's presence: clipped to it.
      {F + 10, L - 10, {{F - 5, L + 5}}, {{F + 10, L - 10}}},
      // No dates: the year.
      {0, 0, {{F - 5, L + 5}}, {{F, L}}},
      // An exit after the year's end: the year's last date.
      {0, L + 3, {{F, L + 9}}, {{F, L}}},
      // Overlapping and touching intervals merge, given in any order.
      {0,
       0,
       {{F + 20, F + 30}, {F + 1, F + 10}, {F + 11, F + 12}, {F + 25, F + 40}},
       {{F + 1, F + 12}, {F + 20, F + 40}}},
      // Gone before the recorded dates: nothing.
      {0, F + 5, {{F + 10, F + 20}}, {}},
  };
  for (const auto& k : LCas) {
    // A new pupil and a new list for each case: the entry and exit dates belong to the pupil's
    // record, the recorded intervals to the list.
    const uint32_t e = Eleve(k.Entree, k.Sortie);
    TListeEleveGroupeDates l;
    for (const auto& [d, f] : k.Enregistres) l.AjouterUnGroupeAUnEleve(e, Groupe, {d, f});
    // The base is passed because the list holds the recorded intervals only; the bounds come from
    // the pupil's record and the school year.
    const TIntervalDatetimeDynArray r = l.DatesDeLEleveDansLeGroupe(&*Sco, e, Groupe);
    // Stops on a wrong count, as the loop below reads the expected intervals by the index of the
    // result.
    ASSERT_EQ(r.size(), k.Attendus.size()) << e;
    for (size_t i = 0; i < r.size(); ++i) {
      EXPECT_EQ(r[i].DateDebut.Valeur, k.Attendus[i].first) << e << " " << i;
      EXPECT_EQ(r[i].DateFin.Valeur, k.Attendus[i].second) << e << " " << i;
    }
    // A group or a pupil that was never added gives no interval rather than an error.
    EXPECT_TRUE(l.DatesDeLEleveDansLeGroupe(&*Sco, e, Groupe + 1).empty());
    EXPECT_TRUE(l.DatesDeLEleveDansLeGroupe(&*Sco, e + 1000, Groupe).empty());
  }
}

TEST_F(BancGroupes, ListesTrieesSansDoublons) {
  TListeEleveGroupeDates l;
  // The numbers are added out of order, and pupil 9 with group 4 twice under different dates. The
  // answers must be sorted with each number once: groups 4, 7, 2, 4 give 2, 4, 7.
  l.AjouterUnGroupeAUnEleve(9, 4, {1, 2});
  l.AjouterUnGroupeAUnEleve(3, 7, {1, 2});
  l.AjouterUnGroupeAUnEleve(9, 2, {1, 2});
  l.AjouterUnGroupeAUnEleve(9, 4, {5, 6});
  EXPECT_EQ(l.NumerosEleves(), (std::vector<uint32_t>{3, 9}));
  EXPECT_EQ(l.NumerosGroupesDEleve(9), (std::vector<uint32_t>{2, 4}));
  EXPECT_TRUE(l.NumerosGroupesDEleve(5).empty());
  EXPECT_EQ(l.NumerosGroupes(), (std::vector<uint32_t>{2, 4, 7}));
  l.Vider();
  EXPECT_TRUE(l.NumerosEleves().empty());
}

TEST_F(BancGroupes, LesServicesSontAppelesDansLOrdreEtLeVerrouRestaure) {
  TypeDomaine LVerrou;
  // Weeks 3 and 4 are locked beforehand, so that an emptied lock and a restored one can be told
  // apart in the journal.
  LVerrou.AjouterIntervalle(3, 4);
  Sco->ParametresConfiguration()->SetDomaineVerrouSemaines(LVerrou);
  TypeContrainteMatiereClasse c;
  Sco->XiContrainteMatiereClasse()->ValeursParDefaut(c);
  c.NumeroClasse = Classe;
  // The constraint is there to be deleted by the conversion; its number is kept for the expected
  // call.
  const uint32_t LContrainte = CreerRES(Sco->XiContrainteMatiereClasse(), c);
  const uint32_t e = Eleve();
  DansLaClasse(e, F, L);
  Convertisseur->AjouterGroupeEleve(e, Groupe, F, L);
  const std::string r = Convertir();
  // The lock on weeks is emptied before the frequencies, the constraints and the affectations are
  // touched, and put back last, after the substitute is released. The pupil is assigned before the
  // group's notation kind is refreshed. The dates are cast to whole numbers to match the journal's
  // form, without decimals.
  const std::vector<std::string> LAttendus = {
      "Substitut.Verrouiller",
      "Configuration.Verrou " + VersUtf8(TypeDomaine().ToString()),
      "Frequences.Maj " + VersUtf8(TypeDomaine().ToString()),
      "Contraintes.Supprimer " + std::to_string(LContrainte) + " sym option 1",
      "Verificateur.Superpositions 300",
      "Verificateur.Feries",
      "Affecter " + std::to_string(e) + " " + std::to_string(Groupe) + " " +
          std::to_string(static_cast<uint64_t>(F)) + "-" +
          std::to_string(static_cast<uint64_t>(L)) + " 1100",
      "Groupe.ActualiserGenreNotation " + std::to_string(Groupe),
      "Substitut.Deverrouiller",
      "Configuration.Verrou " + VersUtf8(LVerrou.ToString())};
  // The whole journal is compared, so an extra, missing or displaced call fails. Setting the lock
  // directly on the base above leaves no entry in it.
  EXPECT_EQ(Banc.Journal.Appels, LAttendus);
  // Checks the setting in the base as well as the journalled call.
  EXPECT_EQ(Sco->ParametresConfiguration()->GetDomaineVerrouSemaines(), LVerrou);
  // The pupil is in the group through its class: nothing to report.
  EXPECT_EQ(r, "");
}

TEST_F(BancGroupes, UneExceptionEnB4RendLeVerrouEtLesSemainesVerrouillees) {
  TypeDomaine LVerrou;
  LVerrou.AjouterSemaine(7);
  Sco->ParametresConfiguration()->SetDomaineVerrouSemaines(LVerrou);
  TypeContrainteMatiereClasse c;
  Sco->XiContrainteMatiereClasse()->ValeursParDefaut(c);
  // Without a constraint to delete, the call made to fail below would not take place and nothing
  // would be thrown.
  CreerRES(Sco->XiContrainteMatiereClasse(), c);
  Banc.Journal.Echecs = {"Contraintes.Supprimer"};
  IPtr<IErreur> e;
  // The exception still reaches the caller; the conversion restores the state on the way out but
  // does not turn the failure into a report.
  EXPECT_THROW(Convertisseur->Convertir(e), Exception);
  // Needed before the index below: the size is unsigned, so size() - 2 on a shorter journal would
  // wrap round to a huge index.
  ASSERT_GE(Banc.Journal.Appels.size(), 2u);
  // The last two calls are the same as at the end of a normal run: release the substitute, then
  // put back the lock of week 7.
  EXPECT_EQ(Banc.Journal.Appels[Banc.Journal.Appels.size() - 2], "Substitut.Deverrouiller");
  EXPECT_EQ(Banc.Journal.Appels.back(), "Configuration.Verrou " + VersUtf8(LVerrou.ToString()));
  EXPECT_EQ(Sco->ParametresConfiguration()->GetDomaineVerrouSemaines(), LVerrou);
}

TEST_F(BancGroupes, UnEchecEstReessayeApresAvoirFaitDeLaPlace) {
  const uint32_t e = Eleve();
  DansLaClasse(e, F, L);
  Convertisseur->AjouterGroupeEleve(e, Groupe, F, L);
  // The first attempt fails; the next ones pass.
  Banc.Journal.Echecs = {"Affecter"};
  // The affectations keep failing until the analyser is created, which is part of making room. The
  // retry can therefore pass only if that step comes between the two attempts.
  Banc.Journal.Apres = [this](const std::string& a) {
    if (a == "Analyseur.Creer") Banc.Journal.Echecs.clear();
  };
  // A failure made good by the second attempt leaves no trace in the reports.
  EXPECT_EQ(Convertir(), "");
  // Keeps the calls that start with "A", here the affectations and the creation of the analyser;
  // the other steps of the conversion start with other letters.
  const auto a = Banc.Journal.Filtrer("A");
  ASSERT_EQ(a.size(), 3u);
  EXPECT_EQ(a[0].rfind("Affecter", 0), 0u);
  EXPECT_EQ(a[1], "Analyseur.Creer");
  // The texts are equal, so the retry has the same pupil, group and dates as the first attempt.
  EXPECT_EQ(a[2], a[0]);
}

TEST_F(BancGroupes, ChaqueIssueDeLAjoutEstSignaleeSousLesTitresDuGroupeEtDeLEleve) {
  const std::string LGroupe = "** Pour le groupe " + std::to_string(Groupe) + " de nom ";
  // Writes a date as the journal does, as a whole number of days, so that it can serve as the
  // start of a call to fail.
  auto J = [](double d) { return std::to_string(static_cast<uint64_t>(d)); };
  // Each case sets which affectations fail, when the pupil is in the class and which dates are
  // asked for, then lists texts that must appear in the report. With J(F) the interval F to F + 9
  // fails while F + 20 to F + 29 passes, hence "partiellement"; with "*" the one interval asked
  // for fails, hence "totalement". Dates from F - 30 to F - 20 end before the year begins, so the
  // pupil is reported as not present.
  struct {
    const char* Nom;
    std::string Echec;                 // the affectations starting so fail ("" none, "*" all)
    std::pair<double, double> Classe;  // in the group's class then ({0, 0}: never)
    std::vector<std::pair<double, double>> Dates;
    std::vector<std::string> Textes;
  } const LCas[] = {
      {"G = L", "*", {0, 0}, {{F, L}}, {"L'KIV de l'élève est totalement incompatible"}},
      {"G partiel, sans classe",
       J(F),
       {0, 0},
       {{F, F + 9}, {F + 20, F + 29}},
       {"L'KIV de l'élève est partiellement incompatible",
        "Elève n'a aucune classe sur les autres dates"}},
      {"G partiel, classe en partie",
       J(F),
       {F + 20, F + 25},
       {{F, F + 9}, {F + 20, F + 29}},
       {"L'KIV de l'élève est partiellement incompatible",
        "Elève n'a pas de classe sur une partie des autres dates"}},
      {"G vide, classe en partie",
       "",
       {F, L},
       {{F + 20, F + 29}},
       {"Elève n'a pas de classe sur une partie des dates du groupe"}},
      {"G vide, sans classe",
       "",
       {0, 0},
       {{F + 20, F + 29}},
       {"Elève n'a aucune classe sur les dates du groupe"}},
      {"absent", "", {F, L}, {{F - 30, F - 20}}, {"Elève non présent dans l'établissement"}},
  };
  for (const auto& k : LCas) {
    SCOPED_TRACE(k.Nom);
    // Starts without the pupils of the earlier cases, whose reports would otherwise mix with this
    // one's.
    Convertisseur = Nouveau<TConvertisseurRelationGroupeEleveQRVAvant22>(&*Sco);
    const uint32_t e = Eleve();
    // An end of 0 means that no link to the class is created at all.
    if (k.Classe.second > 0) DansLaClasse(e, k.Classe.first, k.Classe.second);
    for (const auto& [d, f] : k.Dates) Convertisseur->AjouterGroupeEleve(e, Groupe, d, f);
    Banc.Journal.Echecs.clear();
    // The failing start is built here because it contains the number of the pupil just created.
    // The closing "-" ends the first date, so that a longer number beginning with the same digits
    // does not match.
    if (k.Echec == "*")
      Banc.Journal.Echecs = {"Affecter"};
    else if (!k.Echec.empty())
      Banc.Journal.Echecs = {"Affecter " + std::to_string(e) + " " + std::to_string(Groupe) + " " +
                             k.Echec + "-"};
    const std::string r = Convertir();
    // The three headings are expected in every case, whatever the cause: the general one, the
    // pupil's and the group's.
    EXPECT_NE(r.find("**** PB AJOUT ELEVES AUX GROUPES"), std::string::npos) << r;
    EXPECT_NE(r.find("*** Pb d'ajout de l'élève " + std::to_string(e) + " de nom E"),
              std::string::npos)
        << r;
    EXPECT_NE(r.find(LGroupe), std::string::npos) << r;
    for (const std::string& t : k.Textes) EXPECT_NE(r.find(t), std::string::npos) << r;
  }
  // The group's pupils in the class all along: nothing reported.
  Convertisseur = Nouveau<TConvertisseurRelationGroupeEleveQRVAvant22>(&*Sco);
  const uint32_t e = Eleve();
  DansLaClasse(e, F, L);
  Convertisseur->AjouterGroupeEleve(e, Groupe, F, L);
  Banc.Journal.Echecs.clear();
  EXPECT_EQ(Convertir(), "");
}

TEST_F(BancGroupes, Au301eSignalementLeTitreDonneLExtraitEt300Restent) {
  // Every pupil is asked for before the school year, which gives exactly one report each and so
  // 301 in all, one above the cap.
  for (int i = 0; i < 301; ++i) Convertisseur->AjouterGroupeEleve(Eleve(), Groupe, F - 30, F - 20);
  IPtr<IErreur> e;
  Convertisseur->Convertir(e);
  // The message is read through this pointer below, so a null error ends the test here.
  ASSERT_TRUE(e);
  // The counter goes on past the cap: 301 reports are counted while the title announces 300 of
  // them.
  EXPECT_EQ(Convertisseur->NbErreurs(), 301);
  EXPECT_EQ(
      e->GetMessage(),
      u"******\r\nExtrait des erreurs TCONVERTISSEURRELATIONGROUPEELEVEQRVAVANT22 (300 / 301) ");
  const std::string r = ArbreErreurs(e);
  size_t n = 0;
  // Counts the reports in the text by searching again from just after the start of each match. The
  // search ends on npos; 300 matches show that the tree itself is cut, not only its title.
  for (size_t p = r.find("Elève non présent"); p != std::string::npos;
       p = r.find("Elève non présent", p + 1))
    ++n;
  EXPECT_EQ(n, 300u);
}

TEST_F(BancGroupes, TitreSimpleJusquA300) {
  Convertisseur->AjouterGroupeEleve(Eleve(), Groupe, F - 30, F - 20);
  IPtr<IErreur> e;
  Convertisseur->Convertir(e);
  ASSERT_TRUE(e);
  // Under the cap the title gives the plain count, without the word "Extrait" or the pair of
  // numbers.
  EXPECT_EQ(e->GetMessage(), u"******\r\nErreurs TCONVERTISSEURRELATIONGROUPEELEVEQRVAVANT22 (1) ");
}

TEST_F(BancGroupes, FairePlaceAnnuleLeCoursDuGroupeSurLesSeulesSemainesEnConflit) {
  const uint32_t e = Eleve();
  DansLaClasse(e, F, L);
  // A placed normal course of the group, every week.
  TypeCours k = Sco.CoursValide();
  k.Etat = TypeEtatCours::Pose;
  k.Duree = 2;
  // The course is placed on weeks 1 to 52 and its link to the group covers the same weeks. A
  // cancellation limited to weeks 5 and 6 thus shows that the conflict, not the extent of the
  // course, decides the weeks.
  k.DomaineCours.AjouterIntervalle(1, 52);
  k.DomainePotentiel = k.DomaineCours;
  const uint32_t K = CreerRES(Sco->XiCours(), k);
  TypeRelationCoursRessource r;
  Sco->XiRelationCoursRessource()->ValeursParDefaut(r);
  r.NumeroCours = K;
  r.GenreRessource = TypeGenreRessource::Groupe;
  r.NumeroRessource = Groupe;
  r.DomaineRelation.AjouterIntervalle(1, 52);
  CreerRES(Sco->XiRelationCoursRessource(), r);
  // The course service itself makes the test course. The rows a new course
  // and its relation name by default (weighting, modality, empty and weekly
  // alternations, empty subject) are the initial records of a whole base:
  // without them the service refuses the course and the converter, which
  // ignores that failure, cancels nothing.
  Sco->XiPonderation()->SetNumeroPonderationParDefaut(k.NumeroPonderation);
  Sco->XiModalite()->SetNumeroModaliteCG(k.NumeroModalite);
  Sco->XiAlternance()->SetNumeroStd(OCA_Vide, k.NumeroAlternance);
  TypeMatiere LVide;
  Sco->XiMatiere()->ValeursParDefaut(LVide);
  LVide.Code = u"VIDE";
  Sco->XiMatiere()->SetNumeroMatiereVide(Sco->XiMatiere()->CreerArticle(LVide));
  TypeAlternance h;
  Sco->XiAlternance()->ValeursParDefaut(h);
  h.Code = u"H";
  h.OrigineCreation = OCA_Pre_H;
  Sco->XiAlternance()->SetNumeroStd(OCA_Pre_H, Sco->XiAlternance()->CreerArticle(h));
  // The variable is not used by name again: it keeps the real course service alive while
  // FairePlace runs.
  IPtr<TServiceCoursDirect> LCoursDirect =
      Nouveau<TServiceCoursDirect>(&Banc.Proxies, nullptr, &*Sco);
  // The conflict is set by hand: the tools of the bench answer that weeks 5 and 6 are the ones in
  // the way.
  Banc.Outils->SemainesGenees.AjouterIntervalle(5, 6);
  // Row counts of the five tables that the test course touches, taken before the call. The second
  // array must list the same tables in the same order, since the two are compared position by
  // position.
  const int32_t LAvant[] = {Sco->XiPartition()->NbArticles(), Sco->XiPartieDeClasse()->NbArticles(),
                            Sco->XiRelationPartiesDeClasse()->NbArticles(),
                            Sco->XiCours()->NbArticles(),
                            Sco->XiRelationCoursRessource()->NbArticles()};

  IPtr<IErreur> LErreur;
  // Called directly, outside Convertir, so the journal and the error hold the effects of this step
  // without those of the whole conversion.
  Convertisseur->FairePlace(e, Groupe, F, L, LErreur);

  TypeDomaine d;
  d.AjouterIntervalle(5, 6);
  // The filter includes the course number, and equality with a single entry means that the course
  // is cancelled once, on weeks 5 and 6.
  EXPECT_EQ(Banc.Journal.Filtrer("Substitut.AnnulerCours " + std::to_string(K)),
            std::vector<std::string>{"Substitut.AnnulerCours " + std::to_string(K) + " " +
                                     VersUtf8(d.ToString()) + " cause 9 0 0"});
  // Proves that the test part really was created; equal counts alone would also hold if nothing
  // had been attempted.
  EXPECT_EQ(Banc.Journal.Filtrer("Partie.Creer"),
            std::vector<std::string>{"Partie.Creer _PartieBidonPourTestSuperposition"});
  const int32_t LApres[] = {Sco->XiPartition()->NbArticles(), Sco->XiPartieDeClasse()->NbArticles(),
                            Sco->XiRelationPartiesDeClasse()->NbArticles(),
                            Sco->XiCours()->NbArticles(),
                            Sco->XiRelationCoursRessource()->NbArticles()};
  EXPECT_TRUE(std::equal(std::begin(LAvant), std::end(LAvant), std::begin(LApres)))
      << "the test partition, part, links and courses are rolled back";
  // Unlike the rows of the test, the cancellation leaves a trace for the user: the report names
  // the course and the weeks taken from it.
  const std::string t = ArbreErreurs(LErreur);
  EXPECT_NE(t.find("* Superposition de cours de l'élève"), std::string::npos) << t;
  EXPECT_NE(t.find("Cours " + std::to_string(K) + " sur le domaine " + VersUtf8(d.ToString())),
            std::string::npos)
      << t;
}

}  // namespace convertisseur_groupes_eleves
}  // namespace tessaron
