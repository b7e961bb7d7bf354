// The analysis of resources before deletion and the purge of automatic
// structures.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "database/ServiceBaseXi.h"
#include "foundation/noyau/FormatDate.h"
#include "foundation/objets/DictionnaireExtensions.h"
#include "foundation/objets/JournauxEvenements.h"
#include "invocation/ServiceInvocable.h"
#include "school/base/AnalyseSuppressionRessources.h"
#include "school/base/ServicesAssociation.h"
#include "school/base/tests/BaseScoEssai.h"
#include "school/base/tests/ReferencesRequisesEssai.h"
#include "school/interfaces/structure/ServiceSco_Groupe.h"
#include "school/interfaces/structure/ServiceSco_PartieDeClasse.h"
#include "school/interfaces/structure/ServiceSco_Partition.h"
#include "school/model/settings/OptionsNebrix.h"
#include "service/base/ResultatBase.h"

namespace tessaron {
namespace essai_analyse_suppression {

using G = TypeGenreRessource;

// Turns a result set into a vector that EXPECT_EQ can compare with a literal list and print on
// failure. The comparison includes the order, so an expected list must follow the order in which
// GetItems returns the numbers.
std::vector<uint32_t> V(const TypeEnsembleCardinal& AEnsemble) {
  return AEnsemble.GetItems();
}

// A base with a year from 1 September 2025 over 40 weeks and helpers that
// make the rows the analysis reads.
class AnalyseSuppression : public ::testing::Test {
 protected:
  AnalyseSuppression() {
    Base->ParametresAnnee()->SetPremiereDate(Debut);
    // Forty weeks of seven days make 280 days. The last day belongs to the year, so it is Debut +
    // 279, the same end date that the year-long memberships of AnalyseSuppressionPartie use.
    Base->ParametresAnnee()->SetDerniereDate(Debut + 7.0 * 40 - 1);
    // The rows of the courses' references serve the other records too.
    const TypeCours c = Base.CoursValide();
    Refs.Utiliser(Base->XiMatiere(), c.NumeroMatiere);
    Refs.Utiliser(Base->XiAlternance(), c.NumeroAlternance);
    Refs.Utiliser(Base->XiModalite(), c.NumeroModalite);
    Refs.Utiliser(Base->XiPonderation(), c.NumeroPonderation);
  }

  // Widens each char on its own without decoding anything, so it suits ASCII text only. Nom passes
  // it the letter N and digits.
  static UString Texte(const std::string& s) { return UString(s.begin(), s.end()); }
  // The counter belongs to the fixture object, so names run N1, N2 and so on within one test and
  // start again in the next. No two names drawn from it in one test are equal.
  UString Nom() { return Texte("N" + std::to_string(++FCompteur)); }

  // The pattern of the row helpers below: default values first, then the fields the test cares
  // about, because ValeursParDefaut receives the whole record and the later assignments must have
  // the last word. The number returned is the one the analyses take.
  uint32_t Classe() {
    TypeClasse c;
    Base->XiClasse()->ValeursParDefaut(c);
    c.Nom = Nom();
    return Refs.Creer(Base->XiClasse(), c);
  }
  // AGeneration is stored on the partition and is separate from the value its parts carry. A part
  // left at GAPAucun can still be held back because of its partition, as the tests with
  // GAPFillesGarcons and GAPDedoublement show.
  uint32_t Partition(uint32_t AClasse,
                     TypeGenreGenerationAutomatiquePartie AGeneration = GAPAucun) {
    TypePartition p;
    Base->XiPartition()->ValeursParDefaut(p);
    p.Nom = Nom();
    p.NumeroClasse = AClasse;
    p.GenerationAutomatique = AGeneration;
    return Refs.Creer(Base->XiPartition(), p);
  }
  // The class and the partition are stored as given, with no check that they agree. Callers pass
  // the class that owns the partition.
  uint32_t Partie(uint32_t AClasse, uint32_t APartition,
                  TypeGenreGenerationAutomatiquePartie AGeneration = GAPAucun) {
    TypePartieDeClasse p;
    Base->XiPartieDeClasse()->ValeursParDefaut(p);
    p.Nom = Nom();
    p.NumeroClasse = AClasse;
    p.NumeroPartition = APartition;
    p.GenerationAutomatique = AGeneration;
    return Refs.Creer(Base->XiPartieDeClasse(), p);
  }
  uint32_t Groupe(bool ACreeParRepartition = false) {
    TypeGroupe g;
    Base->XiGroupe()->ValeursParDefaut(g);
    // Nom is called once, so both name fields receive the same text and the counter moves by one.
    g.NomKIV = g.NomMALVERO = Nom();
    g.CreeParRepartition = ACreeParRepartition;
    return Refs.Creer(Base->XiGroupe(), g);
  }
  // One call adds one component, so a group built on two parts needs two calls. The component can
  // be a class or a class part, told apart by AGenre.
  void Composante(uint32_t AGroupe, G AGenre, uint32_t AComposante) {
    TypeRelationGroupeComposante r;
    r.NumeroGroupe = AGroupe;
    r.GenreComposante = AGenre;
    r.NumeroComposante = AComposante;
    Refs.Creer(Base->XiRelationGroupeComposante(), r);
  }
  uint32_t Professeur() {
    TypeProfesseur p;
    Base->XiProfesseur()->ValeursParDefaut(p);
    p.Nom = Nom();
    return Refs.Creer(Base->XiProfesseur(), p);
  }
  uint32_t Salle() {
    TypeSalle s;
    Base->XiSalle()->ValeursParDefaut(s);
    s.Nom = Nom();
    return Refs.Creer(Base->XiSalle(), s);
  }
  uint32_t Eleve() {
    TypeEleve e;
    Base->XiEleve()->ValeursParDefaut(e);
    e.Nom = Nom();
    return Refs.Creer(Base->XiEleve(), e);
  }
  // Memberships of one pupil may overlap: nothing here closes an earlier one.
  // AnalyseSuppressionPartie relies on this to have a pupil in two parts at once.
  void Appartenance(uint32_t AEleve, G AGenre, uint32_t ARessource, TDateTime ADebut,
                    TDateTime AFin) {
    TypeRelationRessourceEleve r;
    r.NumeroEleve = AEleve;
    r.GenreRessource = AGenre;
    r.NumeroRessource = ARessource;
    r.DateDebut = ADebut;
    r.DateFin = AFin;
    Refs.Creer(Base->XiRelationRessourceEleve(), r);
  }

  // A course of the status with the resources over the whole year.
  uint32_t Cours(TypeStatutCours AStatut, std::vector<std::pair<G, uint32_t>> ARessources,
                 bool ACoEnseignement = false, uint32_t APere = 0) {
    TypeCours c = Base.CoursValide();
    c.StatutCours = AStatut;
    c.CoEnseignement = ACoEnseignement;
    // A son needs both the kind of link and the number of its father. Zero stands for no father
    // and leaves the link of CoursValide as it is.
    if (APere) {
      c.Parente = TypeParenteCours::CoursFils;
      c.NumeroCoursPere = APere;
    }
    // The course has to exist before its relations, since Relation stores its number and reads its
    // subject and alternation back from the base.
    const uint32_t n = Base->XiCours()->CreerArticle(c);
    for (auto [g, r] : ARessources) Relation(n, g, r, Annee());
    return n;
  }
  void Relation(uint32_t ACours, G AGenre, uint32_t ARessource, const TypeDomaine& ADomaine) {
    TypeRelationCoursRessource r;
    Base->XiRelationCoursRessource()->ValeursParDefaut(r);
    r.NumeroCours = ACours;
    r.GenreRessource = AGenre;
    r.NumeroRessource = ARessource;
    r.DomaineRelation = ADomaine;
    // The subject and the alternation are copied from the stored course, so the relation agrees
    // with it even when a test has changed the course's own values.
    r.NumeroMatiere = Base->XiCours()->Article(ACours).NumeroMatiere;
    r.NumeroAlternance = Base->XiCours()->Article(ACours).NumeroAlternance;
    Refs.Creer(Base->XiRelationCoursRessource(), r);
  }
  static TypeDomaine Annee() {
    TypeDomaine d;
    // The interval 1 to 52 is wider than the 40 weeks set in the constructor, so a relation with
    // this domain leaves no week of the year uncovered.
    d.AjouterIntervalle(1, 52);
    return d;
  }
  // The number returned is that of the council row, not of its course. ConseilsSupprimes is
  // compared with this number, so a test must keep it and not the course's.
  uint32_t Conseil(uint32_t ACours) {
    TypeConseilDeClasse c;
    c.NumeroCours = ACours;
    return Refs.Creer(Base->XiConseilDeClasse(), c);
  }

  // A grading service; a sub-service hangs under APere (a subject service
  // is its own father).
  uint32_t Service(uint32_t AClasse, uint32_t AGroupe, uint32_t AProfesseur,
                   bool ACoEnseignement = false, uint32_t APere = 0) {
    TypeService s;
    // The father decides the kind: zero makes a subject service, any other number a sub-subject. A
    // class or a group of zero means that the service has none, so Service(0, g, t) is a service
    // of the group alone.
    s.GenreService = APere ? GS_SousMatiere : GS_Matiere;
    s.NumeroClasse = AClasse;
    s.NumeroGroupe = AGroupe;
    s.NumeroProfesseur = AProfesseur;
    s.EstEnCoEnseignement = ACoEnseignement;
    const uint32_t n = Refs.Creer(Base->XiService(), s);
    // The father is stored as an Ident, not as a row number. A subject service must point at its
    // own Ident, which is read back from the created row, hence the creation followed by a
    // modification.
    TypeService x = Base->XiService()->Article(n);
    x.IdentServicePere = APere ? Base->XiService()->Article(APere).Ident : x.Ident;
    Base->XiService()->Modifier(n, x);
    return n;
  }
  // The class is stored on the appraisal itself, apart from the class of the service. An appraisal
  // given in a service of a group alone can therefore still belong to a class. A period of zero
  // leaves it without a grading period.
  uint32_t Appreciation(uint32_t AService, uint32_t AEleve, uint32_t AClasse, uint32_t ARang,
                        uint32_t APeriode = 0) {
    TypeAppreciation a;
    a.NumeroService = AService;
    a.NumeroEleve = AEleve;
    a.NumeroClasse = AClasse;
    a.Rang = ARang;
    a.NumeroPeriodeNotation = APeriode;
    return Refs.Creer(Base->XiAppreciation(), a);
  }
  // Takes neither rank nor period, so an annual appraisal cannot be weighed by rank or excused
  // over a grading period as the ordinary ones are.
  uint32_t AppreciationAnnuelle(uint32_t AService, uint32_t AEleve) {
    TypeAppreciationAnnuelle a;
    a.NumeroService = AService;
    a.NumeroEleve = AEleve;
    return Refs.Creer(Base->XiAppreciationAnnuelle(), a);
  }
  // ADate may carry a time of day as its fraction: Debut + 100.5 is noon of day 100. A homework
  // made here does not block a deletion until Note adds a mark to it.
  uint32_t Devoir(uint32_t AService, TDateTime ADate) {
    TypeDevoir d;
    Base->XiDevoir()->InitialiserArticle(&d);
    d.NumeroService = AService;
    d.DateDevoir = ADate;
    return Base->XiDevoir()->CreerArticle(d);
  }
  // Sets only the homework and the pupil. The tests depend on the mark existing, not on its value.
  void Note(uint32_t ADevoir, uint32_t AEleve) {
    TypeNoteDEleve n;
    n.NumeroDevoir = ADevoir;
    n.NumeroEleve = AEleve;
    Base->XiNoteDEleve()->CreerArticle(n);
  }
  // An evaluation of the resource with one entry, and a pupil's result on it.
  // Its author (a teacher of its own) and the sub-item it assesses are
  // made once.
  uint32_t Evaluation(G AGenre, uint32_t ARessource, TDateTime ADate, uint32_t AEleve) {
    // The author is a teacher made for this purpose, so the evaluations do not tie their author to
    // a teacher that a test asks to delete.
    if (FAuteurEvaluations == 0) FAuteurEvaluations = Professeur();
    if (FSousItemEvalue == 0) {
      TypeSousItem s;
      Base->XiSousItem()->ValeursParDefaut(s);
      s.IdSousItem = s.Libelle = u"Évalué";
      FSousItemEvalue = Base->XiSousItem()->CreerArticle(s);
    }
    TypeEvaluation e;
    Base->XiEvaluation()->ValeursParDefaut(e);
    e.NumeroIndividu = FAuteurEvaluations;
    e.GenreRessource = AGenre;
    e.NumeroRessource = ARessource;
    e.DateValidation = ADate;
    const uint32_t n = Base->XiEvaluation()->CreerArticle(e);
    TypeRelationEvaluationSousItem i;
    i.NumeroEvaluation = n;
    i.NumeroSousItem = FSousItemEvalue;
    // The entry is made in every case, the result only when a pupil is given. With AEleve at zero
    // the evaluation has an entry but no result, which is the case that must not be reported.
    const uint32_t LEntree = Base->XiRelationEvaluationSousItem()->CreerArticle(i);
    if (AEleve) {
      TypeRelationEvaluationEleve r;
      r.NumeroRelationEvaluationSousItem = LEntree;
      r.NumeroEleve = AEleve;
      Base->XiRelationEvaluationEleve()->CreerArticle(r);
    }
    return n;
  }

  // One result object serves several calls in a test. This works because an analysis empties what
  // the previous call left, so each expectation speaks of the last call only.
  TypeResultatAnalyseSuppression R;
  // Unlike R, the settings are an input and keep their values from call to call. A test that
  // changes a mask or a forced datum must put it back before a call that should run without it.
  TypeReglagesAnalyseSuppression Reglages;
  TBaseScoEssai Base;
  TReferencesRequisesEssai Refs;
  // Zero means not created yet. Evaluation fills both fields on its first call and reuses them
  // afterwards.
  uint32_t FAuteurEvaluations = 0, FSousItemEvalue = 0;
  const TDateTime Debut = EncoderDate(2025, 9, 1);

 private:
  int32_t FCompteur = 0;
};

// --- Empty requests and resources without anything.

TEST_F(AnalyseSuppression, AnEmptyRequestGivesEmptyOutputs) {
  using F =
      std::function<void(TBaseXiSco&, std::span<const uint32_t>, TypeResultatAnalyseSuppression&,
                         const TypeReglagesAnalyseSuppression&)>;
  // The entry points do not share one signature: the class parts take an extra flag and the course
  // classification takes a kind. The lambdas bring them to one type so that a single loop can
  // check them.
  const std::vector<std::pair<const char*, F>> LAnalyses = {
      {"matieres",
       [](auto& b, auto l, auto& r, auto& x) { AnalyserSuppressionMatieres(b, l, r, x); }},
      {"classes",
       [](auto& b, auto l, auto& r, auto& x) { AnalyserSuppressionClasses(b, l, r, x); }},
      {"parties", [](auto& b, auto l, auto& r,
                     auto& x) { AnalyserSuppressionPartiesDeClasse(b, l, r, x, true); }},
      {"partitions",
       [](auto& b, auto l, auto& r, auto& x) { AnalyserSuppressionPartitions(b, l, r, x); }},
      {"groupes",
       [](auto& b, auto l, auto& r, auto& x) { AnalyserSuppressionGroupes(b, l, r, x); }},
      {"professeurs",
       [](auto& b, auto l, auto& r, auto& x) { AnalyserSuppressionProfesseurs(b, l, r, x); }},
      {"salles", [](auto& b, auto l, auto& r, auto& x) { AnalyserSuppressionSalles(b, l, r, x); }},
      {"cours",
       [](auto& b, auto l, auto& r, auto& x) { ClasserCoursDesRessources(b, G::Classe, l, r, x); }},
      {"cours matieres",
       [](auto& b, auto l, auto& r, auto& x) { ClasserCoursDesMatieres(b, l, r, x); }},
  };
  // The base holds a class with a course, so the empty lists below come from the empty request and
  // not from an empty base.
  const uint32_t k = Classe();
  Cours(TypeStatutCours::EnseignementNormal, {{G::Classe, k}});
  Reglages.ToutCollecter = true;
  // 0x3FFFF sets the lowest 18 bits, 0 to 17. Together with ToutCollecter it checks that even
  // broad settings bring nothing out of an empty request.
  Reglages.MasqueBloquant = 0x3FFFF;
  for (const auto& [LNom, LAnalyse] : LAnalyses) {
    SCOPED_TRACE(LNom);
    // What a previous call left is emptied.
    R.RessourcesSupprimables.Add(7);
    // Numbers planted in a resource list and in a course list before each call. If an analysis
    // returned early on an empty request without emptying R, 7 and 3 would still be there.
    R.CoursNormauxConserves.Add(3);
    LAnalyse(*Base, {}, R, Reglages);
    EXPECT_TRUE(V(R.RessourcesSupprimables).empty());
    EXPECT_TRUE(V(R.CoursNormauxConserves).empty());
    EXPECT_TRUE(V(R.CoursNormauxSupprimes).empty());
    EXPECT_TRUE(V(R.RessourcesProtegees).empty());
  }
}

TEST_F(AnalyseSuppression, UnknownNumbersAndStructuresWithoutPartsAreDeletable) {
  const uint32_t k = Classe();
  const uint32_t p = Partition(k);
  // No row has the number 999. Nothing refers to it, so nothing blocks it and it comes back as
  // deletable beside k: being listed does not prove that the resource exists.
  AnalyserSuppressionClasses(*Base, std::vector<uint32_t>{k, 999}, R, Reglages);
  EXPECT_EQ(V(R.RessourcesSupprimables), (std::vector<uint32_t>{k, 999}));
  AnalyserSuppressionPartitions(*Base, std::vector<uint32_t>{p}, R, Reglages);
  EXPECT_EQ(V(R.RessourcesSupprimables), std::vector<uint32_t>{p});
  AnalyserSuppressionProfesseurs(*Base, std::vector<uint32_t>{999}, R, Reglages);
  EXPECT_EQ(V(R.RessourcesSupprimables), std::vector<uint32_t>{999});
}

TEST_F(AnalyseSuppression, ReservedArticlesAreProtected) {
  TypeGroupe g;
  Base->XiGroupe()->ValeursParDefaut(g);
  g.NomKIV = g.NomMALVERO = u"VIDE";
  const uint32_t LVide = Refs.Creer(Base->XiGroupe(), g);
  // Declares the group as the reserved empty group by its number. In the request below it goes to
  // RessourcesProtegees instead of the deletable list, while the other group of the same request
  // is still accepted.
  Base->XiGroupe()->SetNumeroGroupeVide(LVide);
  const uint32_t LAutre = Groupe();
  AnalyserSuppressionGroupes(*Base, std::vector<uint32_t>{LVide, LAutre}, R, Reglages);
  EXPECT_EQ(V(R.RessourcesProtegees), std::vector<uint32_t>{LVide});
  EXPECT_EQ(V(R.RessourcesSupprimables), std::vector<uint32_t>{LAutre});
}

// --- Course classification.

TEST_F(AnalyseSuppression, CoursesGoWhenNoResourceOfTheKindStays) {
  const uint32_t k1 = Classe(), k2 = Classe(), k3 = Classe();
  const uint32_t p1 = Partie(k1, Partition(k1));
  const uint32_t t = Professeur();
  // Only classes count when the kind is Classe: the teacher stays in the base, but does not keep
  // the course. LDeux, below, keeps k3, which is not requested, and so is kept.
  const uint32_t LSeule =
      Cours(TypeStatutCours::EnseignementNormal, {{G::Classe, k1}, {G::Professeur, t}});
  const uint32_t LDeux =
      Cours(TypeStatutCours::EnseignementNormal, {{G::Classe, k1}, {G::Classe, k3}});
  // p1 is not in the request, but it is a part of k1, which is. It therefore does not count as a
  // resource that stays, and the course is listed as deleted.
  const uint32_t LAvecPartie =
      Cours(TypeStatutCours::EnseignementRemplacement, {{G::Classe, k1}, {G::PartieDivision, p1}});
  // Both classes are requested, so neither stays and the course goes. Its historical status puts
  // it in its own pair of lists, which the blocking mask further down targets.
  const uint32_t LDemandees =
      Cours(TypeStatutCours::EnseignementHistorique, {{G::Classe, k1}, {G::Classe, k2}});
  const uint32_t LAnnule = Cours(TypeStatutCours::EnseignementAnnule, {{G::Classe, k1}});
  const uint32_t LPere =
      Cours(TypeStatutCours::EnseignementNormal, {{G::Classe, k2}, {G::Classe, k3}});
  const uint32_t LFils =
      Cours(TypeStatutCours::EnseignementNormal, {{G::Classe, k2}, {G::Classe, k3}}, false, LPere);
  ClasserCoursDesRessources(*Base, G::Classe, std::vector<uint32_t>{k1, k2}, R, Reglages);
  EXPECT_EQ(V(R.CoursNormauxSupprimes), std::vector<uint32_t>{LSeule});
  // The son is dropped: its father stands for it.
  EXPECT_EQ(V(R.CoursNormauxConserves), (std::vector<uint32_t>{LDeux, LPere}));
  EXPECT_EQ(V(R.CoursRemplacementSupprimes), std::vector<uint32_t>{LAvecPartie});
  EXPECT_EQ(V(R.CoursHistoriquesSupprimes), std::vector<uint32_t>{LDemandees});
  EXPECT_EQ(V(R.RessourcesSupprimables), (std::vector<uint32_t>{k1, k2}));
  // Cancelled courses are never listed.
  for (const TypeEnsembleCardinal* l :
       {&R.CoursNormauxSupprimes, &R.CoursNormauxConserves, &R.CoursRemplacementSupprimes,
        &R.CoursRemplacementConserves})
    EXPECT_FALSE(l->Contains(LAnnule) || l->Contains(LFils));

  // A blocking category is classified again for each resource: once the
  // first one stays, the shared course stays with it and the second one
  // may go.
  Reglages.MasqueBloquant = KBitCoursHistoriquesSupprimes;
  // Only the bit of the deleted historical courses blocks. For k1 the course LDemandees would go,
  // so k1 stays; for k2 it is now kept by k1, and a kept course is outside the mask. Swapping the
  // two numbers in the request would change which class is refused.
  ClasserCoursDesRessources(*Base, G::Classe, std::vector<uint32_t>{k1, k2}, R, Reglages);
  EXPECT_EQ(V(R.RessourcesSupprimables), std::vector<uint32_t>{k2});
  EXPECT_EQ(V(R.CoursHistoriquesConserves), std::vector<uint32_t>{LDemandees});
  // The same bit is now both ignored and blocking, and ignoring wins: the category is neither
  // listed nor able to hold a class back.
  Reglages.MasqueIgnorer = KBitCoursHistoriquesSupprimes;
  ClasserCoursDesRessources(*Base, G::Classe, std::vector<uint32_t>{k1, k2}, R, Reglages);
  EXPECT_EQ(V(R.RessourcesSupprimables), (std::vector<uint32_t>{k1, k2}));
  EXPECT_TRUE(V(R.CoursHistoriquesSupprimes).empty());
}

TEST_F(AnalyseSuppression, AGroupsWeeksCountForItsComponents) {
  const uint32_t k = Classe(), g = Groupe(), LAutre = Groupe();
  Composante(g, G::Classe, k);
  // The class k is a component of g, so it goes with the group and does not keep the course. In
  // LPasCouvert the same class stands beside a group it does not belong to, and there it does keep
  // the course.
  const uint32_t LCouvert =
      Cours(TypeStatutCours::EnseignementNormal, {{G::Groupe, g}, {G::Classe, k}});
  const uint32_t LPasCouvert =
      Cours(TypeStatutCours::EnseignementNormal, {{G::Groupe, LAutre}, {G::Classe, k}});
  // This course has LAutre alone, so nothing keeps it. The exact comparison of the kept list at
  // the end shows that it does not slip in beside LPasCouvert.
  Cours(TypeStatutCours::EnseignementNormal, {{G::Groupe, LAutre}});
  ClasserCoursDesRessources(*Base, G::Groupe, std::vector<uint32_t>{g}, R, Reglages);
  EXPECT_EQ(V(R.CoursNormauxSupprimes), std::vector<uint32_t>{LCouvert});
  ClasserCoursDesRessources(*Base, G::Groupe, std::vector<uint32_t>{LAutre}, R, Reglages);
  EXPECT_EQ(V(R.CoursNormauxConserves), std::vector<uint32_t>{LPasCouvert});
}

TEST_F(AnalyseSuppression, ClassCouncilsAlwaysGoWithTheirClass) {
  struct TCas {
    const char* Nom;
    uint32_t Ignorer, Bloquant;
    bool Liste, Supprimable;
  };
  // The four cases vary only the two masks. Listing and blocking are separate: a council under the
  // deleted bit is still listed although it holds the class back, and only the ignoring mask takes
  // it off the list.
  const TCas LCas[] = {
      {"listed", 0, 0, true, true},
      {"kept bit blocks nothing", 0, KBitConseilsConserves, true, true},
      {"deleted bit blocks", 0, KBitConseilsSupprimes, true, false},
      {"ignored", KBitConseilsSupprimes, KBitConseilsSupprimes, false, true},
  };
  const uint32_t k = Classe(), k2 = Classe();
  // The council has a second class, k2, that is never requested. An ordinary course with a class
  // that stays would be kept; the council is listed as deleted all the same.
  const uint32_t LConseil =
      Conseil(Cours(TypeStatutCours::ConseilDeClasse, {{G::Classe, k}, {G::Classe, k2}}));
  for (const TCas& c : LCas) {
    SCOPED_TRACE(c.Nom);
    Reglages.MasqueIgnorer = c.Ignorer;
    Reglages.MasqueBloquant = c.Bloquant;
    AnalyserSuppressionClasses(*Base, std::vector<uint32_t>{k}, R, Reglages);
    EXPECT_EQ(V(R.ConseilsSupprimes),
              c.Liste ? std::vector<uint32_t>{LConseil} : std::vector<uint32_t>{});
    EXPECT_TRUE(V(R.ConseilsConserves).empty());
    EXPECT_EQ(R.RessourcesSupprimables.Contains(k), c.Supprimable);
  }
  // A class part never looks at the councils.
  const uint32_t p = Partie(k, Partition(k));
  Cours(TypeStatutCours::ConseilDeClasse, {{G::PartieDivision, p}});
  Reglages.MasqueIgnorer = 0;
  // 0x3FC00 sets bits 10 to 17, and nothing is ignored any more. The part is nevertheless
  // deletable and no council is listed.
  Reglages.MasqueBloquant = 0x3FC00;
  AnalyserSuppressionPartiesDeClasse(*Base, std::vector<uint32_t>{p}, R, Reglages);
  EXPECT_EQ(V(R.RessourcesSupprimables), std::vector<uint32_t>{p});
  EXPECT_TRUE(V(R.ConseilsSupprimes).empty());
}

TEST_F(AnalyseSuppression, CoTaughtCoursesLoseTheirCoTeaching) {
  const uint32_t a = Professeur(), b = Professeur(), c = Professeur(), k = Classe();
  const uint32_t LDeux = Cours(TypeStatutCours::EnseignementNormal,
                               {{G::Professeur, a}, {G::Professeur, b}, {G::Classe, k}}, true);
  const uint32_t LTrois =
      Cours(TypeStatutCours::EnseignementNormal,
            {{G::Professeur, a}, {G::Professeur, b}, {G::Professeur, c}, {G::Classe, k}}, true);
  AnalyserSuppressionProfesseurs(*Base, std::vector<uint32_t>{a}, R, Reglages);
  // Without a, LDeux has one teacher left and its co-teaching ends, while LTrois still has b and
  // c. The loss is reported on top of the classification: LDeux appears among the kept courses
  // too.
  EXPECT_EQ(V(R.CoursCoEnseignementPerdu), std::vector<uint32_t>{LDeux});
  EXPECT_EQ(V(R.CoursNormauxConserves), (std::vector<uint32_t>{LDeux, LTrois}));
  // Two of three requested: the third one alone stays.
  AnalyserSuppressionProfesseurs(*Base, std::vector<uint32_t>{a, b}, R, Reglages);
  // LDeux loses both of its teachers, so it is deleted and no longer counts as a course that loses
  // its co-teaching.
  EXPECT_EQ(V(R.CoursCoEnseignementPerdu), std::vector<uint32_t>{LTrois});
  EXPECT_EQ(V(R.CoursNormauxSupprimes), std::vector<uint32_t>{LDeux});
}

TEST_F(AnalyseSuppression, SubjectCoursesAreKeptUnlessUndesignated) {
  TypeMatiere m;
  Base->XiMatiere()->ValeursParDefaut(m);
  m.Code = u"ND";
  // The origin marks this subject as undesignated, and it is what the classification distinguishes
  // here: a course of M is kept, a course of U is deleted.
  m.OrigineCreation = OCMa_Util_NonDesignee;
  const uint32_t U = Refs.Creer(Base->XiMatiere(), m);
  const uint32_t k = Classe();
  const uint32_t LCours = Cours(TypeStatutCours::EnseignementNormal, {{G::Classe, k}});
  const uint32_t M = Base->XiCours()->Article(LCours).NumeroMatiere;
  TypeCours c = Base->XiCours()->Article(LCours);
  // The second course is a copy of the first under another subject. Its Ident is cleared so that
  // it does not carry the identity of LCours into the new row.
  c.Ident = 0;
  c.NumeroMatiere = U;
  const uint32_t LNonDesigne = Base->XiCours()->CreerArticle(c);
  Reglages.MasqueBloquant = KBitCoursNormauxConserves;
  ClasserCoursDesMatieres(*Base, std::vector<uint32_t>{M, U}, R, Reglages);
  EXPECT_EQ(V(R.CoursNormauxConserves), std::vector<uint32_t>{LCours});
  EXPECT_EQ(V(R.CoursNormauxSupprimes), std::vector<uint32_t>{LNonDesigne});
  // A deleted course blocks through its kept bit too.
  EXPECT_EQ(V(R.RessourcesSupprimables), std::vector<uint32_t>{});
}

// --- Grading data.

TEST_F(AnalyseSuppression, AppraisalRanksBlockButTheClassOwnsEveryRank) {
  struct TCas {
    uint32_t Rang;
    // The expectation for the group and the teacher only. The class is refused for every rank in
    // the table, 4 and 8 included. Rang0 tells which of the two appraisal lists receives a
    // blocking appraisal.
    bool Bloque;
    bool Rang0;
  };
  const TCas LCas[] = {{0, true, true},   {1, true, false},  {3, true, false},
                       {4, false, false}, {8, false, false}, {9, true, false}};
  for (const TCas& c : LCas) {
    SCOPED_TRACE(c.Rang);
    // Each case makes its own class, group, teacher and pupil because the base lasts for the whole
    // loop. Otherwise the appraisal of rank 0 from the first case would still block the group when
    // rank 4 is tried.
    const uint32_t k = Classe(), g = Groupe(), t = Professeur(), e = Eleve();
    // The service has no class, so the appraisal reaches k only through its own class number. This
    // is what separates the class's appraisals from those found through a service.
    const uint32_t LServiceGroupe = Service(0, g, t);
    const uint32_t a = Appreciation(LServiceGroupe, e, k, c.Rang);
    AnalyserSuppressionGroupes(*Base, std::vector<uint32_t>{g}, R, Reglages);
    EXPECT_EQ(R.RessourcesSupprimables.Contains(g), !c.Bloque);
    EXPECT_EQ(R.AppreciationsRang0.Contains(a), c.Bloque && c.Rang0);
    EXPECT_EQ(R.AppreciationsRangs.Contains(a), c.Bloque && !c.Rang0);
    AnalyserSuppressionProfesseurs(*Base, std::vector<uint32_t>{t}, R, Reglages);
    EXPECT_EQ(R.RessourcesSupprimables.Contains(t), !c.Bloque);
    // The class's own appraisals block whatever their rank.
    AnalyserSuppressionClasses(*Base, std::vector<uint32_t>{k}, R, Reglages);
    EXPECT_FALSE(R.RessourcesSupprimables.Contains(k));
    EXPECT_TRUE(R.AppreciationsRang0.Contains(a) || R.AppreciationsRangs.Contains(a));
    // Forced, it is neither looked at nor listed.
    Reglages.DonneesBloquantesAForcer.Inclure(FDBSR_Appreciations);
    AnalyserSuppressionClasses(*Base, std::vector<uint32_t>{k}, R, Reglages);
    EXPECT_TRUE(R.RessourcesSupprimables.Contains(k));
    EXPECT_TRUE(V(R.AppreciationsRangs).empty() && V(R.AppreciationsRang0).empty());
    // Withdraws the forcing, so that the group and the teacher of the next rank are analysed
    // without it.
    Reglages.DonneesBloquantesAForcer.Exclure(FDBSR_Appreciations);
  }
}

TEST_F(AnalyseSuppression, CoTaughtAppraisalsBlockOnlyTheWholeTeachingGroup) {
  const uint32_t a = Professeur(), b = Professeur(), c = Professeur(), e = Eleve(), k = Classe();
  // The root service of a is co-taught, and the sub-service of b hangs under it: together they
  // form a teaching group of two. The appraisal lies on the root, yet it concerns b as well.
  const uint32_t LRacine = Service(k, 0, a, true);
  Service(k, 0, b, false, LRacine);
  const uint32_t LAppreciation = Appreciation(LRacine, e, k, 0);
  // One of the two requested: the service is passed over.
  AnalyserSuppressionProfesseurs(*Base, std::vector<uint32_t>{a, c}, R, Reglages);
  // b is not requested and remains to teach the service, so the appraisal does not hold a back.
  // The teacher c has no part in the service and is deletable in either request.
  EXPECT_EQ(V(R.RessourcesSupprimables), (std::vector<uint32_t>{a, c}));
  EXPECT_TRUE(V(R.AppreciationsRang0).empty());
  // Both requested and deletable: neither is, the appraisal is listed.
  AnalyserSuppressionProfesseurs(*Base, std::vector<uint32_t>{a, b, c}, R, Reglages);
  EXPECT_EQ(V(R.RessourcesSupprimables), std::vector<uint32_t>{c});
  EXPECT_EQ(V(R.AppreciationsRang0), std::vector<uint32_t>{LAppreciation});
  // The annual appraisals of a set-aside service are returned with them.
  const uint32_t LAnnuelle = AppreciationAnnuelle(LRacine, e);
  AnalyserSuppressionProfesseurs(*Base, std::vector<uint32_t>{a, b}, R, Reglages);
  EXPECT_EQ(V(R.AppreciationsAnnuelles), std::vector<uint32_t>{LAnnuelle});
  EXPECT_TRUE(V(R.RessourcesSupprimables).empty());
  // One of them blocked by its marks: the service is passed over.
  Note(Devoir(Service(0, Groupe(), b), Debut + 3), e);
  // The mark is on a separate service of b alone and blocks b by itself. Since b stays, the
  // co-taught service keeps a teacher and a becomes deletable, although the appraisals of that
  // service still exist.
  AnalyserSuppressionProfesseurs(*Base, std::vector<uint32_t>{a, b}, R, Reglages);
  EXPECT_EQ(V(R.RessourcesSupprimables), std::vector<uint32_t>{a});
}

TEST_F(AnalyseSuppression, SubjectsAndGroupsFindTheirData) {
  const uint32_t g = Groupe(), t = Professeur(), e = Eleve();
  const uint32_t s = Service(0, g, t);
  const uint32_t LAvecNote = Devoir(s, Debut + 10);
  Devoir(s, Debut + 11);
  Note(LAvecNote, e);
  const uint32_t LEvaluee = Evaluation(G::Groupe, g, Debut + 12, e);
  Evaluation(G::Groupe, g, Debut + 12, 0);
  // Asks for all blocking data, so that one call returns both the marked homework and the
  // evaluation. The homework without a mark and the evaluation without a result are absent from
  // those lists.
  Reglages.ToutCollecter = true;
  AnalyserSuppressionGroupes(*Base, std::vector<uint32_t>{g}, R, Reglages);
  EXPECT_TRUE(V(R.RessourcesSupprimables).empty());
  EXPECT_EQ(V(R.DevoirsNotes), std::vector<uint32_t>{LAvecNote});
  EXPECT_EQ(V(R.Evaluations), std::vector<uint32_t>{LEvaluee});
  EXPECT_TRUE(EvaluationAvecResultats(*Base, LEvaluee));
  // Relies on row numbers following one another: LEvaluee + 1 is the evaluation made just after,
  // which has an entry but no result.
  EXPECT_FALSE(EvaluationAvecResultats(*Base, LEvaluee + 1));
  // The group-name entry looks at no course.
  const uint32_t LCours = Cours(TypeStatutCours::EnseignementNormal, {{G::Groupe, g}});
  AnalyserSuppressionNomsDeGroupes(*Base, std::vector<uint32_t>{g}, R, KBitCoursNormauxSupprimes,
                                   TypesForcageDonneesBloquantesSR{FDBSR_Notes, FDBSR_Evaluations});
  // Marks and evaluations are forced, and the bit passed would make the course block if it were
  // looked at. The group is accepted, so the name entry can be used only where the courses are not
  // at stake.
  EXPECT_EQ(V(R.RessourcesSupprimables), std::vector<uint32_t>{g});
  EXPECT_TRUE(V(R.CoursNormauxSupprimes).empty());
  // Resets all the settings, ToutCollecter included. The full group analysis then gets the same
  // forcing and the same mask as the name entry, and differs from it only by finding the course.
  Reglages = {};
  Reglages.DonneesBloquantesAForcer = {FDBSR_Notes, FDBSR_Evaluations};
  Reglages.MasqueBloquant = KBitCoursNormauxSupprimes;
  AnalyserSuppressionGroupes(*Base, std::vector<uint32_t>{g}, R, Reglages);
  EXPECT_TRUE(V(R.RessourcesSupprimables).empty());
  EXPECT_EQ(V(R.CoursNormauxSupprimes), std::vector<uint32_t>{LCours});
}

TEST_F(AnalyseSuppression, PupilsBlockUnderBitNine) {
  const uint32_t k = Classe(), p = Partie(k, Partition(k)), g = Groupe(), e = Eleve();
  Appartenance(e, G::Classe, k, Debut, Debut + 30);
  Appartenance(e, G::PartieDivision, p, Debut, Debut + 30);
  // The group has no membership of its own. Its pupil is found through its component class, which
  // is why it is refused together with the class and the part.
  Composante(g, G::Classe, k);
  // A mask of zero is the counter-proof: with the same memberships in the base, pupils alone do
  // not prevent a deletion unless the bit is set.
  for (uint32_t LMasque : {0u, KBitTestEleves}) {
    SCOPED_TRACE(LMasque);
    Reglages.MasqueBloquant = LMasque;
    const bool LSupprimable = LMasque == 0;
    AnalyserSuppressionClasses(*Base, std::vector<uint32_t>{k}, R, Reglages);
    EXPECT_EQ(R.RessourcesSupprimables.Contains(k), LSupprimable);
    AnalyserSuppressionPartiesDeClasse(*Base, std::vector<uint32_t>{p}, R, Reglages);
    EXPECT_EQ(R.RessourcesSupprimables.Contains(p), LSupprimable);
    AnalyserSuppressionGroupes(*Base, std::vector<uint32_t>{g}, R, Reglages);
    EXPECT_EQ(R.RessourcesSupprimables.Contains(g), LSupprimable);
  }
}

// --- Class parts.

TEST_F(AnalyseSuppression, PartsOfSystemPartitionsAreForcedFromTheirClassOrPartition) {
  const uint32_t k = Classe();
  const uint32_t LPartition = Partition(k, GAPFillesGarcons);
  // The part itself keeps GAPAucun, so it is the generation mode of its partition that makes it a
  // system part.
  const uint32_t p = Partie(k, LPartition);
  AnalyserSuppressionPartiesDeClasse(*Base, std::vector<uint32_t>{p}, R, Reglages);
  EXPECT_TRUE(V(R.RessourcesSupprimables).empty());
  EXPECT_EQ(V(R.PartiesSysteme), std::vector<uint32_t>{p});
  Reglages.DonneesBloquantesAForcer.Inclure(FDBSR_PartitionSystem);
  AnalyserSuppressionPartiesDeClasse(*Base, std::vector<uint32_t>{p}, R, Reglages);
  EXPECT_EQ(V(R.RessourcesSupprimables), std::vector<uint32_t>{p});
  EXPECT_TRUE(V(R.PartiesSysteme).empty());
  // The forcing is withdrawn before the last two calls. The class and the partition are accepted
  // without it, so the protection applies only when the part is requested directly.
  Reglages.DonneesBloquantesAForcer = {};
  AnalyserSuppressionClasses(*Base, std::vector<uint32_t>{k}, R, Reglages);
  EXPECT_EQ(V(R.RessourcesSupprimables), std::vector<uint32_t>{k});
  AnalyserSuppressionPartitions(*Base, std::vector<uint32_t>{LPartition}, R, Reglages);
  EXPECT_EQ(V(R.RessourcesSupprimables), std::vector<uint32_t>{LPartition});
}

TEST_F(AnalyseSuppression, AllOrNothingStopsAtTheFirstBlockedPart) {
  const uint32_t k = Classe();
  const uint32_t p1 = Partie(k, Partition(k));
  const uint32_t p2 = Partie(k, Partition(k, GAPDedoublement));
  const uint32_t LCours = Cours(TypeStatutCours::EnseignementNormal, {{G::PartieDivision, p1}});
  // p1 has nothing against it, but p2 is in a generated partition and is refused. With the flag
  // set, the acceptance of p1 is dropped too, and so is the course LCours that would go with it.
  AnalyserSuppressionPartiesDeClasse(*Base, std::vector<uint32_t>{p1, p2}, R, Reglages, true);
  EXPECT_TRUE(V(R.RessourcesSupprimables).empty());
  EXPECT_TRUE(V(R.CoursNormauxSupprimes).empty());
  AnalyserSuppressionPartiesDeClasse(*Base, std::vector<uint32_t>{p1, p2}, R, Reglages, false);
  EXPECT_EQ(V(R.RessourcesSupprimables), std::vector<uint32_t>{p1});
  EXPECT_EQ(V(R.CoursNormauxSupprimes), std::vector<uint32_t>{LCours});
  // Collecting, the flag does not stop anything.
  Reglages.ToutCollecter = true;
  AnalyserSuppressionPartiesDeClasse(*Base, std::vector<uint32_t>{p1, p2}, R, Reglages, true);
  EXPECT_EQ(V(R.RessourcesSupprimables), std::vector<uint32_t>{p1});
  // From the class: one part not deletable keeps the class.
  Reglages.ToutCollecter = false;
  // From the class, the generated partition of p2 no longer blocks. It takes this bit to make p1
  // undeletable, through LCours, and one such part is enough to refuse k.
  Reglages.MasqueBloquant = KBitCoursNormauxSupprimes;
  AnalyserSuppressionClasses(*Base, std::vector<uint32_t>{k}, R, Reglages);
  EXPECT_TRUE(V(R.RessourcesSupprimables).empty());
}

// A part's pupil with marks and results in a group built on the part: they
// block unless the pupil was, that day, in another part of the group.
class AnalyseSuppressionPartie : public AnalyseSuppression {
 protected:
  AnalyseSuppressionPartie() {
    K = Classe();
    const uint32_t LPartition = Partition(K);
    P1 = Partie(K, LPartition);
    P2 = Partie(K, LPartition);
    Gr = Groupe();
    // Both parts are components of the same group, which is what lets a membership of P2 stand in
    // for one of P1 in the data of that group.
    Composante(Gr, G::PartieDivision, P1);
    Composante(Gr, G::PartieDivision, P2);
    E = Eleve();
    // In P1 all year, in P2 too from day 100.
    Appartenance(E, G::PartieDivision, P1, Debut, Debut + 279);
    // From day 100 the pupil is in both parts, so removing P1 still leaves the pupil in the group.
    // Before that day P1 is the only link.
    Appartenance(E, G::PartieDivision, P2, Debut + 100, Debut + 279);
    S = Service(K, Gr, Professeur());
  }
  uint32_t K = 0, P1 = 0, P2 = 0, Gr = 0, E = 0, S = 0;
};

TEST_F(AnalyseSuppressionPartie, AMarkOrResultIsExcusedByAnotherPartThatDay) {
  struct TCas {
    const char* Nom;
    // Days counted from Debut, to be compared with the day 100 on which the membership of P2
    // begins.
    double Jour;
    bool Bloque;
  };
  // Day 100.5: a mark given at noon of the first day in P2.
  const TCas LCas[] = {
      {"before P2", 50, true}, {"first day in P2", 100.5, false}, {"later in P2", 200, false}};
  for (const TCas& c : LCas) {
    SCOPED_TRACE(c.Nom);
    const uint32_t d = Devoir(S, Debut + c.Jour);
    Note(d, E);
    AnalyserSuppressionPartiesDeClasse(*Base, std::vector<uint32_t>{P1}, R, Reglages);
    EXPECT_EQ(R.RessourcesSupprimables.Contains(P1), !c.Bloque);
    EXPECT_EQ(R.DevoirsNotes.Contains(d), c.Bloque);
    // Removes the mark so that the evaluation is judged alone below. The homework stays in the
    // base, which is harmless without a mark.
    Base->XiNoteDEleve()->Supprimer(Base->XiNoteDEleve()->NotesDuDevoir(d).at(0));

    const uint32_t v = Evaluation(G::Groupe, Gr, Debut + c.Jour, E);
    AnalyserSuppressionPartiesDeClasse(*Base, std::vector<uint32_t>{P1}, R, Reglages);
    EXPECT_EQ(R.RessourcesSupprimables.Contains(P1), !c.Bloque);
    EXPECT_EQ(R.Evaluations.Contains(v), c.Bloque);
    TypeEvaluation x = Base->XiEvaluation()->Article(v);
    // Moves the evaluation to a fresh group, so it no longer counts for Gr. Otherwise the one of
    // day 50 would still block P1 in the following cases.
    x.NumeroRessource = Groupe();
    Base->XiEvaluation()->Modifier(v, x);
  }
  // Both parts requested: the other part excuses nothing.
  Note(Devoir(S, Debut + 200), E);
  // The mark is of day 200, which P2 excused in the last case of the table. With P2 leaving as
  // well, no part of the group is left to hold the pupil.
  AnalyserSuppressionPartiesDeClasse(*Base, std::vector<uint32_t>{P1, P2}, R, Reglages);
  EXPECT_TRUE(V(R.RessourcesSupprimables).empty());
}

TEST_F(AnalyseSuppressionPartie, AppraisalsAreExcusedOverTheirGradingPeriod) {
  TypePeriodeNotation LPeriode;
  Base->XiPeriodeNotation()->ValeursParDefaut(LPeriode);
  LPeriode.Libelle = u"T1";
  LPeriode.DateDebut = Debut;
  LPeriode.DateFin = Debut + 90;
  const uint32_t t1 = Refs.Creer(Base->XiPeriodeNotation(), LPeriode);
  LPeriode.Libelle = u"T2";
  LPeriode.DateDebut = Debut + 91;
  LPeriode.DateFin = Debut + 180;
  const uint32_t t2 = Refs.Creer(Base->XiPeriodeNotation(), LPeriode);
  // T2 runs from day 91 to day 180 and P2 from day 100, so they share days 100 to 180. Sharing
  // part of the period is enough: days 91 to 99, spent in P1 only, do not make the appraisal
  // block.
  const uint32_t a2 = Appreciation(S, E, K, 1, t2);
  AnalyserSuppressionPartiesDeClasse(*Base, std::vector<uint32_t>{P1}, R, Reglages);
  EXPECT_EQ(V(R.RessourcesSupprimables), std::vector<uint32_t>{P1});
  // T1 ends on day 90, ten days before the pupil enters P2. No day is shared, so this appraisal
  // blocks; its rank of 1 sends it to AppreciationsRangs.
  const uint32_t a1 = Appreciation(S, E, K, 1, t1);
  AnalyserSuppressionPartiesDeClasse(*Base, std::vector<uint32_t>{P1}, R, Reglages);
  EXPECT_TRUE(V(R.RessourcesSupprimables).empty());
  EXPECT_EQ(V(R.AppreciationsRangs), std::vector<uint32_t>{a1});
  EXPECT_FALSE(R.AppreciationsRangs.Contains(a2));
  // An annual appraisal is excused by any membership of another part.
  Base->XiAppreciation()->Supprimer(a1);
  AppreciationAnnuelle(S, E);
  AnalyserSuppressionPartiesDeClasse(*Base, std::vector<uint32_t>{P1}, R, Reglages);
  EXPECT_EQ(V(R.RessourcesSupprimables), std::vector<uint32_t>{P1});
}

// --- The purge.

struct TJournalPurge {
  // The calls of both service doubles in the order received, which lets the test check that the
  // groups come before the parts.
  std::vector<std::string> Appels;
  bool EchecGroupes = false;
};

// Stands in for the group service during the purge. It overrides the one deletion method the test
// follows and takes the rest of the interface from TNonApplicable_IServiceGroupe.
class TGroupesPurgeEssai : public TServiceInvocable, public TNonApplicable_IServiceGroupe {
 public:
  TS_CLASSE(TGroupesPurgeEssai, TServiceInvocable)
  TS_INTERFACES(IServiceGroupe)
  TGroupesPurgeEssai(TListeProxiesServicesInvocables* AListe, TJournalPurge* AJournal)
      : TServiceInvocable(AListe), J(AJournal) {}
  IPtr<IResultat> SupprimerLeNomDuGroupeTableau(std::span<const uint32_t> t,
                                                const TypesForcageDonneesBloquantesSR&,
                                                const TypeOptionOperationTableau& o) override {
    // The call is recorded before the exception is thrown, so a refused deletion still shows in
    // the journal. The suffix is added only for OOT_ContinuerSiErreur, which makes the option part
    // of what the test checks.
    J->Appels.push_back("groupes " + Numeros(t) + (o == OOT_ContinuerSiErreur ? " continuer" : ""));
    if (J->EchecGroupes) throw Exception(u"refus demandé");
    return nullptr;
  }
  static std::string Numeros(std::span<const uint32_t> t) {
    std::string r;
    // A comma goes before each number except the first: 4 and 9 give "4,9", and an empty list
    // gives an empty text.
    for (uint32_t n : t) r += (r.empty() ? "" : ",") + std::to_string(n);
    return r;
  }
  // Not owned. The journal is declared before the services in the test and so outlives them.
  TJournalPurge* J;

 protected:
  // Declares the proxy under the identifier of the interface, through which the service can be
  // reached from the proxy list.
  void DeclarerProxies() override {
    RecenserProxy(CreerProxyServiceAssociation(IServiceGroupe::IID, nullptr));
  }
};

// The counterpart for class parts. It never fails and does not record the option, so its entry
// holds the numbers only. Its presence after a refused group deletion proves that the purge went
// on.
class TPartiesPurgeEssai : public TServiceInvocable, public TNonApplicable_IServicePartieDeClasse {
 public:
  TS_CLASSE(TPartiesPurgeEssai, TServiceInvocable)
  TS_INTERFACES(IServicePartieDeClasse)
  TPartiesPurgeEssai(TListeProxiesServicesInvocables* AListe, TJournalPurge* AJournal)
      : TServiceInvocable(AListe), J(AJournal) {}
  IPtr<IResultat> SupprimerTableau(std::span<const uint32_t> t,
                                   const TypesForcageDonneesBloquantesSR&,
                                   const TypeEnsembleStatut&,
                                   const TypeOptionOperationTableau&) override {
    J->Appels.push_back("parties " + TGroupesPurgeEssai::Numeros(t));
    return nullptr;
  }
  TJournalPurge* J;

 protected:
  void DeclarerProxies() override {
    RecenserProxy(CreerProxyServiceAssociation(IServicePartieDeClasse::IID, nullptr));
  }
};

// Receives the events in place of the real journal. Only the category and the text are kept,
// joined by a space in UTF-8, because the test looks for words in them.
class TJournauxPurgeEssai : public TObjetInterfacable, public virtual IJournauxEvenements {
 public:
  TS_CLASSE(TJournauxPurgeEssai, TObjetInterfacable)
  TS_INTERFACES(IJournauxEvenements)
  TJournauxPurgeEssai() : TObjetInterfacable(true) {}
  void AjouterEvenement(const UString& ACategorie, const UString&, int32_t, const UString& ATexte,
                        const UString&) override {
    Entrees.push_back(VersUtf8(ACategorie + u" " + ATexte));
  }
  std::vector<std::string> Entrees;
};

TEST_F(AnalyseSuppression, ThePurgeJournalsAFailedDeletionAndGoesOn) {
  for (bool LNouvelle : {false, true}) {
    SCOPED_TRACE(LNouvelle);
    TypeOptionsNebrix o = OptionsNebrix();
    o.NouvelleSuppressionRessource = LNouvelle;
    TOptionsNebrixTemporaires LOptions(o);
    // Each round has its own base instead of the fixture's, so the rows of the first round cannot
    // appear in the calls expected from the second.
    TBaseScoEssai b;
    TReferencesRequisesEssai LRefs;
    TJournalPurge LJournal;
    LJournal.EchecGroupes = true;
    TListeProxiesServicesInvocables LProxies;
    TSetupBaseXi::SetListeProxies(&*b, &LProxies);
    auto LGroupesService = Nouveau<TGroupesPurgeEssai>(&LProxies, &LJournal);
    // Only the group and part services are put in the list. The missing partition service is
    // deliberate input: it gives the second failure the purge has to journal.
    auto LPartiesService = Nouveau<TPartiesPurgeEssai>(&LProxies, &LJournal);
    IPtr<TJournauxPurgeEssai> LJournaux = Nouveau<TJournauxPurgeEssai>();
    TInscriptionExtensions LInscription(IJournauxEvenements::IID, LJournaux);

    TypeGroupe g;
    b->XiGroupe()->ValeursParDefaut(g);
    g.NomKIV = g.NomMALVERO = u"A";
    // Group A is marked as created by distribution and group B is not. Only A may reach the
    // deletion, so the expected call holds a single number. The parts P1 and P2 are opposed in the
    // same way by GenerationAutomatique.
    g.CreeParRepartition = true;
    const uint32_t LReparti = LRefs.Creer(b->XiGroupe(), g);
    g.NomKIV = g.NomMALVERO = u"B";
    g.CreeParRepartition = false;
    LRefs.Creer(b->XiGroupe(), g);
    TypeClasse c;
    b->XiClasse()->ValeursParDefaut(c);
    c.Nom = u"6A";
    const uint32_t k = LRefs.Creer(b->XiClasse(), c);
    TypePartieDeClasse p;
    b->XiPartieDeClasse()->ValeursParDefaut(p);
    p.NumeroClasse = k;
    p.Nom = u"P1";
    p.GenerationAutomatique = GAPMatiere;
    const uint32_t LGeneree = LRefs.Creer(b->XiPartieDeClasse(), p);
    p.Nom = u"P2";
    p.GenerationAutomatique = GAPAucun;
    LRefs.Creer(b->XiPartieDeClasse(), p);
    TypePartition x;
    b->XiPartition()->ValeursParDefaut(x);
    x.NumeroClasse = k;
    x.Nom = u"X";
    // A generated partition gives the purge something to delete, which leads it to ask for the
    // partition service.
    x.GenerationAutomatique = GAPAutre;
    LRefs.Creer(b->XiPartition(), x);

    PurgerStructuresAutomatiques(*b);
    // The comparison is exact: it fixes the order, the single number in each call and the absence
    // of a further attempt after the refusal. The result must be the same for both values of
    // NouvelleSuppressionRessource.
    EXPECT_EQ(LJournal.Appels,
              (std::vector<std::string>{"groupes " + std::to_string(LReparti) + " continuer",
                                        "parties " + std::to_string(LGeneree)}));
    // The failure of the groups and the absent partitions' service.
    ASSERT_EQ(LJournaux->Entrees.size(), 2u);
    // The message of the exception has to appear in the event, in brackets after the kind of
    // structure, so that the journal tells why the deletion failed.
    EXPECT_NE(LJournaux->Entrees[0].find("groupes (refus demandé)"), std::string::npos)
        << LJournaux->Entrees[0];
    EXPECT_NE(LJournaux->Entrees[1].find("partitions"), std::string::npos) << LJournaux->Entrees[1];
    // The proxy list is declared after the base and is therefore destroyed before it. Detaching it
    // here keeps the base from holding a pointer to a list that no longer exists.
    TSetupBaseXi::SetListeProxies(&*b, nullptr);
    LProxies.Vider();
  }
}

}  // namespace essai_analyse_suppression
}  // namespace tessaron
