// The deletion of classes on a small school: the refusal of a class holding
// marks, the history entries kept on a class history, the default class
// refused by the whole-table deletion, the cascade's order and options
// (recording doubles in place of the services it hands rows to), the week
// lock given back also when the course deletion fails, and the rights.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "essais/RefusEssai.h"
#include "school/interfaces/grading/ServiceSco_CoefficientGeneral.h"
#include "school/interfaces/grading/ServiceSco_ConseilDeClasse.h"
#include "school/interfaces/grading/ServiceSco_RelationClassePilierDeCompetence.h"
#include "school/interfaces/life/ServiceSco_InternetRelationActualitePublic.h"
#include "school/interfaces/life/ServiceSco_InternetRelationEvenementPublic.h"
#include "school/interfaces/life/ServiceSco_RelationClasseSessionRencontre.h"
#include "school/interfaces/life/ServiceSco_RelationSessionDeStageRessource.h"
#include "school/interfaces/structure/ServiceSco_Classe.h"
#include "school/interfaces/structure/ServiceSco_Correspondance.h"
#include "school/interfaces/structure/ServiceSco_PartieDeClasse.h"
#include "school/interfaces/structure/ServiceSco_Partition.h"
#include "school/interfaces/structure/ServiceSco_RelationClasseMatiere.h"
#include "school/interfaces/timetable/ServiceSco_ContrainteMatiereClasse.h"
#include "school/interfaces/timetable/ServiceSco_Cours.h"
#include "school/interfaces/timetable/ServiceSco_Disponibilite.h"
#include "school/interfaces/timetable/ServiceSco_PrefsOptim.h"
#include "school/interfaces/timetable/ServiceSco_Publication.h"
#include "school/model/grading/TableSco_Service.h"
#include "school/model/grading/TablesScoCahierDeTexte.h"
#include "school/model/grading/TablesScoCompetences.h"
#include "school/model/grading/TablesScoConseils.h"
#include "school/model/grading/TablesScoDevoirsNotes.h"
#include "school/model/grading/TablesScoHistoriques.h"
#include "school/model/life/TableSco_Eleve.h"
#include "school/model/life/TableSco_RelationClasseSessionRencontre.h"
#include "school/model/life/TableSco_RelationSessionDeStageRessource.h"
#include "school/model/life/TablesScoInternet.h"
#include "school/model/settings/ParametresConfiguration.h"
#include "school/model/structure/TableSco_Classe.h"
#include "school/model/structure/TableSco_ContraintesClasse.h"
#include "school/model/structure/TableSco_Correspondance.h"
#include "school/model/structure/TableSco_PartieDeClasse.h"
#include "school/model/structure/TableSco_Partition.h"
#include "school/model/structure/TableSco_RelationClasseMatiere.h"
#include "school/model/timetable/TableSco_ContrainteMatiereClasse.h"
#include "school/model/timetable/TableSco_Cours.h"
#include "school/model/timetable/TableSco_Disponibilite.h"
#include "school/model/timetable/TableSco_PrefsOptim.h"
#include "school/model/timetable/TableSco_Publication.h"
#include "school/model/timetable/TableSco_RelationCoursRessource.h"
#include "school/structure/tests/DoublesSuppressionEssai.h"
#include "school/structure/tests/EcoleEssai.h"
#include "service/base/ResultatOperationTableau.h"

namespace tessaron {

// Builds classes through the real class service, adds rows tied to them, deletes a class, then
// checks the tables and a journal of calls. The doubles defined here write their journal line
// first and delete the rows afterwards, so later steps of the deletion find them gone. The same
// line serves as a key: placed in Echecs, it makes that call fail, which lets a case stop the
// deletion at a chosen step. The fixture installs the doubles for partitions, parts, subject
// constraints, availabilities and class-subject relations. A case that adds rows served by other
// doubles installs those before deleting, since services are looked up at the time of the call.
const TDeclarationService& DeclarationServiceClasse();

namespace essai_suppression_classe {

using essai::Refus;
using essai_structure::TConnexion;
using essai_structure::TDouble;

// The services the cascade hands rows to: each call noted with its options.
class TPartitionsEssai : public TDouble, public TNonApplicable_IServicePartition {
 public:
  TS_CLASSE(TPartitionsEssai, TDouble)
  TS_INTERFACES(IServicePartition)
  using TDouble::TDouble;
  // The statuses and the table option are ignored. The journal keeps the row count and the system
  // partition flag, which is what tells the two related steps apart: for a deletion called without
  // forcing, partitions are expected with "systeme 0" and the leftover parts with "systeme 1".
  IPtr<IResultat> SupprimerTableau(std::span<const uint32_t> t,
                                   const TypesForcageDonneesBloquantesSR& f,
                                   const TypeEnsembleStatut&,
                                   const TypeOptionOperationTableau&) override {
    J->Noter("Partition.SupprimerTableau " + N(uint32_t(t.size())) + " systeme " +
             N(f.Contient(FDBSR_PartitionSystem)));
    for (uint32_t n : t) {
      // The parts go before the partition that holds them. A part under one of the class's own
      // partitions is therefore already gone when the cascade reaches its separate step for parts.
      for (uint32_t x : B->XiPartieDeClasse()->ListerPartiesDePartition(n))
        B->XiPartieDeClasse()->Supprimer(x);
      B->XiPartition()->Supprimer(n);
    }
    // No result object is built. The cascade has to accept null as a table deletion without failed
    // rows, since the successful cases continue past this step.
    return nullptr;
  }
};
class TPartiesEssai : public TDouble, public TNonApplicable_IServicePartieDeClasse {
 public:
  TS_CLASSE(TPartiesEssai, TDouble)
  TS_INTERFACES(IServicePartieDeClasse)
  using TDouble::TDouble;
  IPtr<IResultat> SupprimerTableau(std::span<const uint32_t> t,
                                   const TypesForcageDonneesBloquantesSR& f,
                                   const TypeEnsembleStatut&,
                                   const TypeOptionOperationTableau&) override {
    // The flag is read from the set the cascade passes, not from the caller's own: the test calls
    // with an empty set and still expects "systeme 1" here, so the cascade adds the flag by itself
    // for this step.
    J->Noter("Partie.SupprimerTableau " + N(uint32_t(t.size())) + " systeme " +
             N(f.Contient(FDBSR_PartitionSystem)));
    for (uint32_t n : t) B->XiPartieDeClasse()->Supprimer(n);
    return nullptr;
  }
};
class TContraintesMatiereEssai : public TDouble,
                                 public TNonApplicable_IServiceContrainteMatiereClasse {
 public:
  TS_CLASSE(TContraintesMatiereEssai, TDouble)
  TS_INTERFACES(IServiceContrainteMatiereClasse)
  using TDouble::TDouble;
  IPtr<IResultat> SupprimerTableau(std::span<const uint32_t> t, bool ASymetrique,
                                   const TypeOptionOperationTableau&) override {
    // The boolean ends up as 0 or 1 in the text. One constraint deleted without its symmetric ones
    // gives "ContrainteMatiere.SupprimerTableau 1 symetrique 0"; the double deletes just the
    // numbers it receives, whichever value it is given.
    J->Noter("ContrainteMatiere.SupprimerTableau " + N(uint32_t(t.size())) + " symetrique " +
             N(ASymetrique));
    for (uint32_t n : t) B->XiContrainteMatiereClasse()->Supprimer(n);
    return nullptr;
  }
};
class TClassesMatiereEssai : public TDouble, public TNonApplicable_IServiceRelationClasseMatiere {
 public:
  TS_CLASSE(TClassesMatiereEssai, TDouble)
  TS_INTERFACES(IServiceRelationClasseMatiere)
  using TDouble::TDouble;
  IPtr<IResultat> SupprimerTableau(std::span<const uint32_t> t,
                                   const TypeOptionOperationTableau& o) override {
    // The option is written as a number, so the expected line is built from OOT_AnnulerSiErreur
    // with std::to_string. With that option the cascade asks for the whole step to stop at the
    // first error.
    J->Noter("ClasseMatiere.SupprimerTableau " + N(uint32_t(t.size())) + " option " + N(o));
    for (uint32_t n : t) B->XiRelationClasseMatiere()->Supprimer(n);
    return nullptr;
  }
};
class TDisponibilitesEssai : public TDouble, public TNonApplicable_IServiceDisponibilite {
 public:
  TS_CLASSE(TDisponibilitesEssai, TDouble)
  TS_INTERFACES(IServiceDisponibilite)
  using TDouble::TDouble;
  IPtr<IResultat> SupprimerTableau(std::span<const uint32_t> t,
                                   const TypeOptionOperationTableau&) override {
    J->Noter("Disponibilite.SupprimerTableau " + N(uint32_t(t.size())));
    for (uint32_t n : t) B->XiDisponibilite()->Supprimer(n);
    return nullptr;
  }
};

// The services of steps 3, 4 and 11 that later libraries serve: noted,
// their rows deleted from the table.
template <class I, class X>
class TSuppressionTableauEssai : public TDouble, public virtual I {
 public:
  TS_CLASSE(TSuppressionTableauEssai, TDouble)
  TS_INTERFACES(I)
  using TDouble::TDouble;

 protected:
  // Common body of the doubles whose deletion needs nothing but a name and a table. ANom becomes
  // the start of the journal line: "Actualite" with one row gives "Actualite.SupprimerTableau 1".
  // The line is written before the loop, so a failure requested through Echecs leaves the table as
  // it was.
  IPtr<IResultat> Noter(const char* ANom, X* ATable, std::span<const uint32_t> t) {
    J->Noter(std::string(ANom) + ".SupprimerTableau " + N(uint32_t(t.size())));
    for (uint32_t n : t) ATable->Supprimer(n);
    return nullptr;
  }
};
// The class and interface declarations come from the template. The derived class supplies the
// signature of its interface, the journal name and the table; the same holds for the other doubles
// built on this template.
class TActualitesEssai
    : public TSuppressionTableauEssai<TNonApplicable_IServiceInternetRelationActualitePublic,
                                      TXiInternetRelationActualitePublic> {
 public:
  using TSuppressionTableauEssai::TSuppressionTableauEssai;
  IPtr<IResultat> SupprimerTableau(std::span<const uint32_t> t,
                                   const TypeOptionOperationTableau&) override {
    return Noter("Actualite", B->XiInternetRelationActualitePublic(), t);
  }
};
class TEvenementsEssai
    : public TSuppressionTableauEssai<TNonApplicable_IServiceInternetRelationEvenementPublic,
                                      TXiInternetRelationEvenementPublic> {
 public:
  using TSuppressionTableauEssai::TSuppressionTableauEssai;
  IPtr<IResultat> SupprimerTableau(std::span<const uint32_t> t,
                                   const TypeOptionOperationTableau&) override {
    return Noter("Evenement", B->XiInternetRelationEvenementPublic(), t);
  }
};
class TCorrespondancesEssai
    : public TSuppressionTableauEssai<TNonApplicable_IServiceCorrespondance, TXiCorrespondance> {
 public:
  using TSuppressionTableauEssai::TSuppressionTableauEssai;
  IPtr<IResultat> SupprimerTableau(std::span<const uint32_t> t,
                                   const TypeOptionOperationTableau&) override {
    return Noter("Correspondance", B->XiCorrespondance(), t);
  }
};
class TSessionsDeStageEssai
    : public TSuppressionTableauEssai<TNonApplicable_IServiceRelationSessionDeStageRessource,
                                      TXiRelationSessionDeStageRessource> {
 public:
  using TSuppressionTableauEssai::TSuppressionTableauEssai;
  IPtr<IResultat> SupprimerTableau(std::span<const uint32_t> t,
                                   const TypeOptionOperationTableau&) override {
    return Noter("SessionDeStage", B->XiRelationSessionDeStageRessource(), t);
  }
};
// Derives from the interface directly, without a TNonApplicable_ base, so each of its methods
// needs a body here. Creation returns the number 0 and the single deletion does nothing; neither
// leaves a journal line, so a cascade calling them would show up through the missing table line
// and the remaining row.
class TPiliersEssai : public TDouble, public virtual IServiceRelationClassePilierDeCompetence {
 public:
  TS_CLASSE(TPiliersEssai, TDouble)
  TS_INTERFACES(IServiceRelationClassePilierDeCompetence)
  using TDouble::TDouble;
  void Creer(uint32_t, uint32_t, uint32_t, uint32_t& n) override { n = 0; }
  void Supprimer(uint32_t) override {}
  IPtr<IResultat> SupprimerTableau(std::span<const uint32_t> t,
                                   const TypeOptionOperationTableau&) override {
    J->Noter("ClassePilier.SupprimerTableau " + N(uint32_t(t.size())));
    for (uint32_t n : t) B->XiRelationClassePilierDeCompetence()->Supprimer(n);
    return nullptr;
  }
};
class TSessionsRencontreEssai
    : public TSuppressionTableauEssai<TNonApplicable_IServiceRelationClasseSessionRencontre,
                                      TXiRelationClasseSessionRencontre> {
 public:
  using TSuppressionTableauEssai::TSuppressionTableauEssai;
  IPtr<IResultat> SupprimerTableau(std::span<const uint32_t> t,
                                   const TypeOptionOperationTableau&) override {
    return Noter("SessionRencontre", B->XiRelationClasseSessionRencontre(), t);
  }
};
// Implements the whole interface by hand, like the pillars' double. The creations and date changes
// are silent stubs, and the single deletion is too: the cascade must use the table deletion for
// the publication to leave its table.
class TPublicationsEssai : public TDouble, public virtual IServicePublication {
 public:
  TS_CLASSE(TPublicationsEssai, TDouble)
  TS_INTERFACES(IServicePublication)
  using TDouble::TDouble;
  void CreerSurModele(TypePublication&, uint32_t& n) override { n = 0; }
  void Creer(const TypeGenreRessourceEx&, uint32_t, const TypeGenrePublication&, TDateTime,
             const TypeDomaine&, uint32_t, uint32_t& n) override {
    n = 0;
  }
  void ModifierDates(uint32_t, TDateTime, const TypeDomaine&) override {}
  IPtr<IResultat> ModifierDatesTableau(std::span<const uint32_t>, TDateTime, const TypeDomaine&,
                                       const TypeOptionOperationTableau&) override {
    return nullptr;
  }
  void Supprimer(uint32_t) override {}
  IPtr<IResultat> SupprimerTableau(std::span<const uint32_t> t,
                                   const TypeOptionOperationTableau&) override {
    J->Noter("Publication.SupprimerTableau " + N(uint32_t(t.size())));
    for (uint32_t n : t) B->XiPublication()->Supprimer(n);
    return nullptr;
  }
};
class TCoefficientsEssai : public TDouble, public virtual IServiceCoefficientGeneral {
 public:
  TS_CLASSE(TCoefficientsEssai, TDouble)
  TS_INTERFACES(IServiceCoefficientGeneral)
  using TDouble::TDouble;
  void Creer(uint32_t, uint32_t, uint32_t, uint32_t, uint16_t, uint32_t, uint32_t& n) override {
    n = 0;
  }
  void Modifier(uint32_t, TypeCoefficientGeneral&) override {}
  void ModifierValeurCoefficient(uint32_t, uint16_t) override {}
  // Coefficients are deleted one at a time, so the line carries no count: the number of such lines
  // in the journal is the number of rows deleted. One coefficient on the class gives a single
  // "CoefficientGeneral.Supprimer".
  void Supprimer(uint32_t n) override {
    J->Noter("CoefficientGeneral.Supprimer");
    B->XiCoefficientGeneral()->Supprimer(n);
  }
};

// The courses service: the deletion noted with the week lock it finds,
// the courses and their relations deleted.
class TCoursClasseEssai : public TDouble, public TNonApplicable_IServiceCours {
 public:
  TS_CLASSE(TCoursClasseEssai, TDouble)
  TS_INTERFACES(IServiceCours)
  using TDouble::TDouble;
  // The effective date is ignored. The line records the course numbers, whether locked courses may
  // be deleted and whether the week lock holds any week at this very moment, which is the one
  // point where the temporary emptying of the lock can be observed.
  TypeRefusMultiple Supprimer(const TypeDateEffet&, std::span<const uint32_t> l,
                              const TypeOptionsSuppressionCours& o) override {
    std::string s = "Cours.Supprimer";
    for (uint32_t n : l) s += " " + N(n);
    // Course 12 deleted with the locked-courses option under an empty lock gives "Cours.Supprimer
    // 12 verrouilles 1 semaines 0". A lock still in place would end the line with "semaines 1".
    s += " verrouilles " + N(o.Contient(cAutoriserSuppressionVerrouilles)) + " semaines " +
         N(B->ParametresConfiguration()->GetDomaineVerrouSemaines().Valeur() != 0);
    J->Noter(s);
    for (uint32_t n : l) {
      // The whole relation table is scanned for the rows of this course, which are removed before
      // the course itself so that none is left pointing to a course that no longer exists.
      for (uint32_t r : B->XiRelationCoursRessource()->GetNumerosArticles())
        if (B->XiRelationCoursRessource()->Article(r).NumeroCours == n)
          B->XiRelationCoursRessource()->Supprimer(r);
      B->XiCours()->Supprimer(n);
    }
    // A default refusal object stands for a deletion in which no course was refused.
    return {};
  }
};

// The councils' service: the deletion noted, each council and its course
// with the course's relations deleted.
class TConseilsEssai : public TDouble, public TNonApplicable_IServiceConseilDeClasse {
 public:
  TS_CLASSE(TConseilsEssai, TDouble)
  TS_INTERFACES(IServiceConseilDeClasse)
  using TDouble::TDouble;
  IPtr<IResultat> SupprimerTableau(std::span<const uint32_t> t,
                                   const TypeOptionOperationTableau&) override {
    J->Noter("Conseil.SupprimerTableau " + N(uint32_t(t.size())));
    for (uint32_t n : t) {
      // The course number is read before the council is deleted, because the council's row is the
      // only link to its course here and cannot be read afterwards.
      const uint32_t c = B->XiConseilDeClasse()->Article(n).NumeroCours;
      B->XiConseilDeClasse()->Supprimer(n);
      for (uint32_t r : B->XiRelationCoursRessource()->GetNumerosArticles())
        if (B->XiRelationCoursRessource()->Article(r).NumeroCours == c)
          B->XiRelationCoursRessource()->Supprimer(r);
      // The course goes last, after its relations. Since it is removed here, the cascade's later
      // step for courses no longer finds it tied to the class.
      B->XiCours()->Supprimer(c);
    }
    return nullptr;
  }
};

template <class I, class S>
void Double(essai_structure::TEcoleEssai& E) {
  IPtr<IProxyServiceInvocable> p = Nouveau<essai_structure::TProxyDouble>(I::IID);
  p->SetService(IPtr<IInterface>(static_cast<I*>(Nouveau<S>(&*E.Base, &E.Journal).get())));
  E.Proxies.SetProxy(I::IID, p);
}

// GoogleTest builds a new fixture for each test, so each one starts from a school whose only class
// is the default one. Counts such as 3 classes after creating two, or 1 after deleting them all,
// rest on this.
class SuppressionClasse : public ::testing::Test {
 protected:
  SuppressionClasse() : S(E.Service<IServiceClasse>()) {
    // Creates the unnamed default class, with the flag that the helper Creer sets to false for
    // ordinary classes. Its number is then given to the class table, which must know it for the
    // whole-table deletion to refuse that class.
    S->Creer(u"", true, Vide);
    E.Base->XiClasse()->SetNumeroClasseVide(Vide);
    Double<IServicePartition, TPartitionsEssai>(E);
    Double<IServicePartieDeClasse, TPartiesEssai>(E);
    Double<IServiceContrainteMatiereClasse, TContraintesMatiereEssai>(E);
    Double<IServiceDisponibilite, TDisponibilitesEssai>(E);
    Double<IServiceRelationClasseMatiere, TClassesMatiereEssai>(E);
    // Empties the journal of whatever the setup noted, so that a test compares the calls of its
    // own deletion.
    E.Journal.Appels.clear();
  }
  // Releases the class service while the school, its base and its proxies still exist.
  ~SuppressionClasse() override { S = nullptr; }
  TXiClasse* Tc() const { return E.Base->XiClasse(); }
  // Creates an ordinary class and returns its number. The journal is emptied as a side effect, so
  // lines a test wants to keep must be read before another class is created.
  uint32_t Creer(const char16_t* ANom) {
    uint32_t n = 0;
    S->Creer(ANom, false, n);
    E.Journal.Appels.clear();
    return n;
  }
  // A pupil's mark on an assessment of a service of the class.
  void Note(uint32_t k) {
    // The chain the refusal has to follow runs from the mark to its assessment, from there to the
    // service and from the service to class k. Each record stores the number of the previous one,
    // hence the order of creation.
    TypeService s;
    s.GenreService = GS_Matiere;
    s.NumeroClasse = k;
    const uint32_t n = E.Refs.Creer(E.Base->XiService(), s);
    TypeDevoir d;
    E.Base->XiDevoir()->InitialiserArticle(&d);
    d.NumeroService = n;
    // Three days after the first date of the year, so the assessment falls within the school year
    // whatever that year is.
    d.DateDevoir = E.Base->ParametresAnnee()->GetPremiereDate() + 3;
    const uint32_t LDevoir = E.Base->XiDevoir()->CreerArticle(d);
    TypeEleve e;
    E.Base->XiEleve()->ValeursParDefaut(e);
    e.Nom = u"Martin";
    // The mark itself keeps its default value: the existence of the row is enough for the class to
    // be refused.
    TypeNoteDEleve x;
    x.NumeroDevoir = LDevoir;
    x.NumeroEleve = E.Refs.Creer(E.Base->XiEleve(), e);
    E.Base->XiNoteDEleve()->CreerArticle(x);
  }
  const TypesForcageDonneesBloquantesSR Aucune{};
  const TypeEnsembleStatut Statuts{};

  // Declared before S because S is initialised from it, and members are built in the order of
  // their declaration. Swapping the two would use the school before it is constructed.
  essai_structure::TEcoleEssai E;
  IPtr<IServiceClasse> S;
  uint32_t Vide = 0;
};

TEST_F(SuppressionClasse, UneClasseAvecDesNotesEstRefuseeSansRienChanger) {
  const uint32_t k = Creer(u"4A");
  // The number of the constraints record is kept now, since it is stored in the class and could
  // not be read back if the class were wrongly deleted.
  const uint32_t c = Tc()->Article(k).NumeroContraintes;
  Note(k);
  EXPECT_EQ(Refus([&] { S->Supprimer(k, Aucune, Statuts); }),
            "Suppression d'une classe avec des notes, appréciations ou évaluations");
  EXPECT_TRUE(Tc()->ArticleExiste(k));
  EXPECT_TRUE(E.Base->XiContraintesClasse()->ArticleExiste(c));
  // An empty journal shows that the refusal comes before the first call to a double, not after a
  // cascade that was started and then undone.
  EXPECT_TRUE(E.Journal.Appels.empty());
  // Agreeing to lose the marks goes on, to the grading service of the class,
  // whose service this library's tests do not serve: still nothing changes.
  const std::string m =
      Refus([&] { S->Supprimer(k, TypesForcageDonneesBloquantesSR{FDBSR_Notes}, Statuts); });
  // The different message proves that FDBSR_Notes got past the refusal about marks: the deletion
  // now stops on a service that is not registered. The text is searched for rather than compared
  // whole, and the full message is printed if it is absent.
  EXPECT_NE(m.find("Service non recensé"), std::string::npos) << m;
  EXPECT_TRUE(Tc()->ArticleExiste(k));
}

// Covers a class that has history entries but no marks. Its deletion is accepted without any
// forcing, and the entry survives under the same number with a new target: from CH_Classe and the
// class's number to CH_ClasseHistorique and the number of a class history.
TEST_F(SuppressionClasse, LHistoriqueResteSurUneClasseHistoriqueDeSonNomEtNiveau) {
  const uint32_t k = Creer(u"3B");
  // Read before the deletion, as the level must afterwards be compared with the one copied to the
  // class history.
  const uint32_t LNiveau = Tc()->Article(k).NumeroNiveau;
  TypeHistorique h;
  E.Base->XiHistorique()->ValeursParDefaut(h);
  h.GenreClasseHistorique = CH_Classe;
  h.NumeroClasse = k;
  const uint32_t LEntree = E.Refs.Creer(E.Base->XiHistorique(), h);
  S->Supprimer(k, Aucune, Statuts);
  EXPECT_FALSE(Tc()->ArticleExiste(k));
  const TypeHistorique& r = E.Base->XiHistorique()->Article(LEntree);
  EXPECT_EQ(r.GenreClasseHistorique, CH_ClasseHistorique);
  // ASSERT rather than EXPECT: the next two lines read this record, which makes no sense if it
  // does not exist. NumeroClasse is now a number in the class history table, no longer in the
  // class table.
  ASSERT_TRUE(E.Base->XiClasseHistorique()->ArticleExiste(r.NumeroClasse));
  EXPECT_EQ(E.Base->XiClasseHistorique()->Article(r.NumeroClasse).Nom, u"3B");
  EXPECT_EQ(E.Base->XiClasseHistorique()->Article(r.NumeroClasse).NumeroNiveau, LNiveau);
}

// The rows of the class go through their services in the fixed order, the
// class parts with the system partitions' parts, the subject constraints
// without their symmetric ones; then the class and its constraints record.
TEST_F(SuppressionClasse, LaCascadeSuitSonOrdreEtSesOptions) {
  const uint32_t k = Creer(u"5C");
  const uint32_t c = Tc()->Article(k).NumeroContraintes;
  // A partition of the class (whose service takes its parts), and a part
  // of the class left to step 16 (here under another class's partition).
  TypePartition p;
  E.Base->XiPartition()->ValeursParDefaut(p);
  p.Nom = u"Demi";
  p.NumeroClasse = k;
  E.Refs.Creer(E.Base->XiPartition(), p);
  // The same record p is reused for a second partition, owned by 5E, with the other fields
  // unchanged. Its number of class is used again below as the "other class" of the class-subject
  // relations.
  p.NumeroClasse = Creer(u"5E");
  TypePartieDeClasse x;
  E.Base->XiPartieDeClasse()->ValeursParDefaut(x);
  x.Nom = u"G1";
  x.NumeroClasse = k;
  // The part belongs to 5C but sits under 5E's partition. Placed under 5C's own partition, it
  // would be deleted by the partitions' double, and the line "Partie.SupprimerTableau 1 systeme 1"
  // would never appear.
  x.NumeroPartition = E.Refs.Creer(E.Base->XiPartition(), p);
  E.Refs.Creer(E.Base->XiPartieDeClasse(), x);
  TypeContrainteMatiereClasse m;
  E.Base->XiContrainteMatiereClasse()->ValeursParDefaut(m);
  m.NumeroClasse = k;
  E.Refs.Creer(E.Base->XiContrainteMatiereClasse(), m);
  TypeDisponibilite d;
  E.Base->XiDisponibilite()->ValeursParDefaut(d);
  d.GenreArticle = TypeGenreArticleDispo::GA_Classe;
  d.NumeroArticle = k;
  E.Refs.Creer(E.Base->XiDisponibilite(), d);
  // The class-subject relations of the class, not another class's.
  for (uint32_t LClasse : {k, p.NumeroClasse}) {
    TypeRelationClasseMatiere cm;
    E.Base->XiRelationClasseMatiere()->ValeursParDefaut(cm);
    cm.NumeroClasse = LClasse;
    E.Refs.Creer(E.Base->XiRelationClasseMatiere(), cm);
  }
  S->Supprimer(k, Aucune, Statuts);
  // The whole journal is compared, so an extra call, a missing one or a different order fails the
  // test. The caller forces nothing: the flags and options in these lines are chosen by the
  // cascade.
  EXPECT_EQ(E.Journal.Appels,
            (std::vector<std::string>{
                "ContrainteMatiere.SupprimerTableau 1 symetrique 0",
                "Disponibilite.SupprimerTableau 1",
                "Partition.SupprimerTableau 1 systeme 0",
                "Partie.SupprimerTableau 1 systeme 1",
                "ClasseMatiere.SupprimerTableau 1 option " + std::to_string(OOT_AnnulerSiErreur),
            }));
  // Two relations were created, one for each class. One remains, which agrees with the count of 1
  // in the journal: 5E's relation was not passed to the service.
  EXPECT_EQ(E.Base->XiRelationClasseMatiere()->NbArticles(), 1);
  EXPECT_FALSE(Tc()->ArticleExiste(k));
  EXPECT_FALSE(E.Base->XiContraintesClasse()->ArticleExiste(c));
}

// The class's councils go through their service, before its courses.
TEST_F(SuppressionClasse, SesConseilsParLeurService) {
  // No double is installed for the courses service in this test. The councils' double therefore
  // has to remove the course and its relation, so that the deletion can finish without that
  // service.
  Double<IServiceConseilDeClasse, TConseilsEssai>(E);
  const uint32_t k = Creer(u"4D");
  TypeCours c = E.Base.CoursValide();
  c.StatutCours = TypeStatutCours::ConseilDeClasse;
  const uint32_t LCours = E.Base->XiCours()->CreerArticle(c);
  TypeRelationCoursRessource r;
  E.Base->XiRelationCoursRessource()->ValeursParDefaut(r);
  r.NumeroCours = LCours;
  // This relation is what ties the council to the class: the council knows only its course, and
  // the course reaches the class through this row.
  r.GenreRessource = TypeGenreRessource::Classe;
  r.NumeroRessource = k;
  r.DomaineRelation.AjouterIntervalle(1, 52);
  r.NumeroMatiere = c.NumeroMatiere;
  r.NumeroAlternance = c.NumeroAlternance;
  E.Refs.Creer(E.Base->XiRelationCoursRessource(), r);
  TypeConseilDeClasse x;
  x.NumeroCours = LCours;
  const uint32_t LConseil = E.Refs.Creer(E.Base->XiConseilDeClasse(), x);
  S->Supprimer(k, Aucune, Statuts);
  EXPECT_FALSE(Tc()->ArticleExiste(k));
  EXPECT_FALSE(E.Base->XiConseilDeClasse()->ArticleExiste(LConseil));
  EXPECT_FALSE(E.Base->XiCours()->ArticleExiste(LCours));
  // Only the first line is checked, which is enough to show that the councils come before any
  // other step served by a double.
  EXPECT_EQ(E.Journal.Appels.front(), "Conseil.SupprimerTableau 1");
}

// The class's optimisation preference goes through its real service at
// 7.19; another class's stays.
TEST_F(SuppressionClasse, LaPreferenceDOptimisationDeLaClassePart) {
  const uint32_t k = Creer(u"5F"), LAutre = Creer(u"5G");
  // This step uses the real service, so it leaves no line in the journal; the result is read from
  // the table instead.
  IPtr<IServicePrefsOptim> p = E.Service<IServicePrefsOptim>();
  for (uint32_t c : {k, LAutre}) {
    TypePrefsOptim r;
    r.GenreRessource = TypeGenreRessource::Classe;
    r.NumeroRessource = c;
    r.NbTrous = 2;
    p->CreerOuModifier(r);
  }
  S->Supprimer(k, Aucune, Statuts);
  EXPECT_FALSE(Tc()->ArticleExiste(k));
  EXPECT_TRUE(E.Base->XiPrefsOptim()->ListerParRessource(k, TypeGenreRessource::Classe).empty());
  // A deletion that emptied the table by resource kind alone, without looking at the class number,
  // would fail here.
  EXPECT_EQ(E.Base->XiPrefsOptim()->ListerParRessource(LAutre, TypeGenreRessource::Classe).size(),
            1u);
}

// The class's public news and events, general coefficients and
// correspondences go through their services, in the cascade's order.
TEST_F(SuppressionClasse, PublicationsCoefficientsEtCorrespondancesDeLaClasse) {
  Double<IServiceInternetRelationActualitePublic, TActualitesEssai>(E);
  Double<IServiceInternetRelationEvenementPublic, TEvenementsEssai>(E);
  Double<IServiceCoefficientGeneral, TCoefficientsEssai>(E);
  Double<IServiceCorrespondance, TCorrespondancesEssai>(E);
  const uint32_t k = Creer(u"5H"), LAutre = Creer(u"5I");
  // Both classes get one row of each kind. A table must then go from two rows to one, and each
  // table call must report exactly one row.
  for (uint32_t c : {k, LAutre}) {
    TypeInternetRelationActualitePublic a;
    a.GenrePublic = InternetPublic_Classe;
    a.NumeroPublic = c;
    E.Refs.Creer(E.Base->XiInternetRelationActualitePublic(), a);
    TypeInternetRelationEvenementPublic v;
    v.GenrePublic = InternetPublic_Classe;
    v.NumeroPublic = c;
    E.Refs.Creer(E.Base->XiInternetRelationEvenementPublic(), v);
    TypeCoefficientGeneral g;
    g.NumeroClasse = c;
    g.Coefficient = 2;
    E.Refs.Creer(E.Base->XiCoefficientGeneral(), g);
    TypeCorrespondance r;
    r.Genre = ClasseKiV;
    // The correspondence refers to the class by its identifier, unlike the three rows above, which
    // hold its number. The cascade has to convert the number before it looks for these rows.
    r.IdentQRV = Tc()->GetIdent(c);
    // The label is built from the class number, 7 giving "C7", so the two correspondences do not
    // share the same one.
    r.Libelle1KiV = u"C" + U(std::to_string(c));
    E.Refs.Creer(E.Base->XiCorrespondance(), r);
  }
  E.Journal.Appels.clear();
  S->Supprimer(k, Aucune, Statuts);
  // The coefficient line has no count because that service is called once per row, whereas the
  // other three receive their rows as a table.
  EXPECT_EQ(E.Journal.Appels,
            (std::vector<std::string>{
                "Actualite.SupprimerTableau 1", "Evenement.SupprimerTableau 1",
                "CoefficientGeneral.Supprimer", "Correspondance.SupprimerTableau 1"}));
  EXPECT_FALSE(Tc()->ArticleExiste(k));
  EXPECT_EQ(E.Base->XiInternetRelationActualitePublic()->NbArticles(), 1);
  EXPECT_EQ(E.Base->XiInternetRelationEvenementPublic()->NbArticles(), 1);
  EXPECT_EQ(E.Base->XiCoefficientGeneral()->NbArticles(), 1);
  EXPECT_EQ(E.Base->XiCorrespondance()->NbArticles(), 1);
}

// The class's internship sessions, competence pillars, meeting sessions and
// publications go through their services, in the cascade's order; another
// class's stay.
TEST_F(SuppressionClasse, StagesPiliersRencontresEtPublicationsDeLaClasse) {
  Double<IServiceRelationSessionDeStageRessource, TSessionsDeStageEssai>(E);
  Double<IServiceRelationClassePilierDeCompetence, TPiliersEssai>(E);
  Double<IServiceRelationClasseSessionRencontre, TSessionsRencontreEssai>(E);
  Double<IServicePublication, TPublicationsEssai>(E);
  const uint32_t k = Creer(u"5J"), LAutre = Creer(u"5K");
  for (uint32_t c : {k, LAutre}) {
    TypeRelationSessionDeStageRessource s;
    // The number 1 is used for the sessions, the pillar and its level without creating such
    // records: the rows are looked up by their class, which is the only value that differs between
    // the two turns of the loop.
    s.NumeroSessionDeStage = 1;
    s.GenreRessource = TypeGenreRessource::Classe;
    s.NumeroRessource = c;
    E.Refs.Creer(E.Base->XiRelationSessionDeStageRessource(), s);
    TypeRelationClassePilierDeCompetence r;
    r.NumeroClasse = c;
    r.NumeroPilierDeCompetence = r.NumeroPalier = 1;
    E.Refs.Creer(E.Base->XiRelationClassePilierDeCompetence(), r);
    TypeRelationClasseSessionRencontre m;
    m.NumeroClasse = c;
    m.NumeroSession = 1;
    E.Refs.Creer(E.Base->XiRelationClasseSessionRencontre(), m);
    TypePublication p;
    p.GenreRessourceEx = ClasseEx;
    p.NumeroRessource = c;
    E.Refs.Creer(E.Base->XiPublication(), p);
  }
  E.Journal.Appels.clear();
  S->Supprimer(k, Aucune, Statuts);
  // None of the doubles installed by the fixture appears, since the class has no row for them: a
  // step without rows makes no call, not even one with a count of 0.
  EXPECT_EQ(E.Journal.Appels,
            (std::vector<std::string>{
                "SessionDeStage.SupprimerTableau 1", "ClassePilier.SupprimerTableau 1",
                "SessionRencontre.SupprimerTableau 1", "Publication.SupprimerTableau 1"}));
  EXPECT_FALSE(Tc()->ArticleExiste(k));
  EXPECT_EQ(E.Base->XiRelationSessionDeStageRessource()->NbArticles(), 1);
  EXPECT_EQ(E.Base->XiRelationClassePilierDeCompetence()->NbArticles(), 1);
  EXPECT_EQ(E.Base->XiRelationClasseSessionRencontre()->NbArticles(), 1);
  EXPECT_EQ(E.Base->XiPublication()->NbArticles(), 1);
}

// A failing step undoes the steps before it and leaves the class.
TEST_F(SuppressionClasse, UneEtapeRefuseeDefaitLaSuppression) {
  const uint32_t k = Creer(u"5D");
  TypeContrainteMatiereClasse m;
  E.Base->XiContrainteMatiereClasse()->ValeursParDefaut(m);
  m.NumeroClasse = k;
  E.Refs.Creer(E.Base->XiContrainteMatiereClasse(), m);
  TypePartition p;
  E.Base->XiPartition()->ValeursParDefaut(p);
  p.Nom = u"Demi";
  p.NumeroClasse = k;
  E.Refs.Creer(E.Base->XiPartition(), p);
  // The key must match the journal line to the letter, count and flag included. The constraints
  // step comes before this one, so its double has already deleted the constraint when the failure
  // occurs.
  E.Journal.Echecs.insert("Partition.SupprimerTableau 1 systeme 0");
  EXPECT_EQ(Refus([&] { S->Supprimer(k, Aucune, Statuts); }), "refusé par le double");
  EXPECT_TRUE(Tc()->ArticleExiste(k));
  // The count is back to 1 although the row had been deleted by the earlier step, which shows that
  // the deletion was undone and not merely stopped.
  EXPECT_EQ(E.Base->XiContrainteMatiereClasse()->NbArticles(), 1);
}

// The week lock is emptied for the courses' deletion and given back, also
// when that deletion fails.
TEST_F(SuppressionClasse, LesSemainesVerrouilleesRestentLesMemes) {
  const TypeDomaine LVerrous = TypeDomaine::DepuisValeur(0x0F0F);
  E.Base->ParametresConfiguration()->SetDomaineVerrouSemaines(LVerrous);
  const uint32_t k = Creer(u"6A");
  // A class without courses first: the lock must be unchanged even when the deletion has no course
  // to hand over.
  S->Supprimer(k, Aucune, Statuts);
  EXPECT_EQ(E.Base->ParametresConfiguration()->GetDomaineVerrouSemaines(), LVerrous);
  const uint32_t k2 = Creer(u"6B");
  TypeCours c = E.Base.CoursValide();
  // The status matches the one placed in LForces below, by which the caller agrees to lose courses
  // of this kind.
  c.StatutCours = TypeStatutCours::EnseignementNormal;
  const uint32_t LCours = E.Refs.Creer(E.Base->XiCours(), c);
  TypeRelationCoursRessource r;
  E.Base->XiRelationCoursRessource()->ValeursParDefaut(r);
  r.NumeroCours = LCours;
  r.GenreRessource = TypeGenreRessource::Classe;
  r.NumeroRessource = k2;
  r.DomaineRelation = TypeDomaine::DepuisValeur(0xFFFF);
  r.NumeroMatiere = c.NumeroMatiere;
  r.NumeroAlternance = c.NumeroAlternance;
  E.Refs.Creer(E.Base->XiRelationCoursRessource(), r);
  const TypeEnsembleStatut LForces{TypeStatutCours::EnseignementNormal};
  // Without a courses service, then refused by it: nothing changes.
  const std::string m = Refus([&] { S->Supprimer(k2, Aucune, LForces); });
  EXPECT_NE(m.find("Service non recensé"), std::string::npos) << m;
  EXPECT_TRUE(Tc()->ArticleExiste(k2));
  EXPECT_EQ(E.Base->ParametresConfiguration()->GetDomaineVerrouSemaines(), LVerrous);
  // Installed only now, because the attempt just above needed the service to be absent. The same S
  // finds it at its next call.
  Double<IServiceCours, TCoursClasseEssai>(E);
  // The expected line also proves that the lock is empty during the call. If it were not, the line
  // would end with "semaines 1", the key would not match, the deletion would succeed and the
  // refusal expected below would not come.
  const std::string LAppel =
      "Cours.Supprimer " + std::to_string(LCours) + " verrouilles 1 semaines 0";
  E.Journal.Echecs = {LAppel};
  EXPECT_EQ(Refus([&] { S->Supprimer(k2, Aucune, LForces); }), "refusé par le double");
  EXPECT_TRUE(Tc()->ArticleExiste(k2));
  EXPECT_TRUE(E.Base->XiCours()->ArticleExiste(LCours));
  EXPECT_EQ(E.Base->ParametresConfiguration()->GetDomaineVerrouSemaines(), LVerrous);
  // Deleted under an empty lock, the lock given back.
  E.Journal.Echecs.clear();
  E.Journal.Appels.clear();
  S->Supprimer(k2, Aucune, LForces);
  // De keeps the lines starting with "Cours.", so the comparison requires a single call to the
  // courses service and ignores the other steps.
  EXPECT_EQ(E.Journal.De("Cours."), std::vector<std::string>{LAppel});
  EXPECT_FALSE(Tc()->ArticleExiste(k2));
  EXPECT_FALSE(E.Base->XiCours()->ArticleExiste(LCours));
  EXPECT_EQ(E.Base->ParametresConfiguration()->GetDomaineVerrouSemaines(), LVerrous);
}

// Compares the two options on three classes: the default one, 2A and 2B. The refusal of the
// default class is thrown in one case and reported in the result in the other, with the remaining
// classes deleted.
TEST_F(SuppressionClasse, SupprimerToutesLaisseLaClasseParDefaut) {
  const uint32_t a = Creer(u"2A"), b = Creer(u"2B");
  // Under OOT_AnnulerSiErreur the default class's refusal ends it all.
  EXPECT_NE(Refus([&] { S->SupprimerToutes(Aucune, Statuts, OOT_AnnulerSiErreur); }), "(rien)");
  EXPECT_EQ(Tc()->NbArticles(), 3);
  IPtr<IResultat> r = S->SupprimerToutes(Aucune, Statuts, OOT_ContinuerSiErreur);
  EXPECT_FALSE(Tc()->ArticleExiste(a));
  EXPECT_FALSE(Tc()->ArticleExiste(b));
  EXPECT_TRUE(Tc()->ArticleExiste(Vide));
  auto t = Supports<IResultatOperationTableau>(r);
  // The result must offer the table interface, as the failures and successes are read through it;
  // a null pointer here would make the next lines unusable.
  ASSERT_TRUE(t);
  std::vector<uint32_t> LEchecs;
  t->GetNumerosEnErreur(LEchecs);
  // Failures are reported by identifier, not by table number, hence the conversion of Vide. With
  // three classes, one failure and two successes account for all of them.
  EXPECT_EQ(LEchecs, std::vector<uint32_t>{Tc()->GetIdent(Vide)});
  EXPECT_EQ(t->GetNbSucces(), 2);
}

// The class's evaluations go through their service, which goes on past a
// failure, then the workbook's detachments let go of the class; another
// class's rows stay. A refused call, or an evaluation left by its service,
// undoes the whole deletion: an evaluation deleted before is back.
TEST_F(SuppressionClasse, EvaluationsEtCahiersDeTextesDeLaClasse) {
  // Installs the shared doubles, which include those for evaluations and the workbook. They can
  // also fail on a single evaluation, which the doubles of this file do not do for their rows.
  essai_structure::InscrireDoublesSuppression(E);
  struct TLignes {
    uint32_t Classe, Evaluation1, Evaluation2, Detachement;
  };
  // Creates a class with two evaluations and one workbook detachment, and returns their numbers.
  // Two evaluations are needed so that one can be deleted before the other fails.
  auto Referencer = [&](const char16_t* ANom) {
    TLignes l{Creer(ANom), 0, 0, 0};
    for (uint32_t* n : {&l.Evaluation1, &l.Evaluation2}) {
      TypeEvaluation e;
      E.Base->XiEvaluation()->ValeursParDefaut(e);
      e.Libelle = u"Oral";
      e.GenreRessource = TypeGenreRessource::Classe;
      e.NumeroRessource = l.Classe;
      *n = E.Refs.Creer(E.Base->XiEvaluation(), e);
    }
    TypeRelationDetachementCDTRessource r;
    r.GenreRessource = TypeGenreRessource::Classe;
    r.NumeroRessource = l.Classe;
    l.Detachement = E.Refs.Creer(E.Base->XiRelationDetachementCDTRessource(), r);
    return l;
  };
  const TLignes l = Referencer(u"3C"), LAutre = Referencer(u"3D");
  // With evaluations 4 and 5, the line starts "Evaluation.SupprimerTableau 4,5 option ". The
  // numbers are in the order of creation, and the option asks the service to go on past a failure.
  const std::string LEvaluations = "Evaluation.SupprimerTableau " + std::to_string(l.Evaluation1) +
                                   "," + std::to_string(l.Evaluation2) + " option " +
                                   std::to_string(OOT_ContinuerSiErreur);
  const std::string LCahiers = "CahierDeTexte.MAJDetachementSurSuppressionRessource " +
                               std::to_string(uint32_t(TypeGenreRessource::Classe)) + " " +
                               std::to_string(l.Classe);
  struct TRefus {
    const char* Nom;
    std::string Echec, Message;
  };
  // The three failures come at successive points: the evaluations' call refused as a whole, the
  // second evaluation left after the first was deleted, then the detachments refused once both
  // evaluations are gone.
  const TRefus LRefus[] = {
      {"évaluations refusées", LEvaluations, "refusé par le double"},
      {"une évaluation laissée", "Evaluation.Supprimer " + std::to_string(l.Evaluation2),
       "évaluation " + std::to_string(l.Evaluation2) + " refusée"},
      {"détachements refusés", LCahiers, "refusé par le double"},
  };
  // The same class serves for the three cases, which works only because each refused deletion is
  // completely undone. A row lost in one turn would be reported by the checks of that turn.
  for (const TRefus& c : LRefus) {
    SCOPED_TRACE(c.Nom);
    // Assigned, not inserted, so that the failure of the previous case does not remain and mask
    // this one.
    E.Journal.Echecs = {c.Echec};
    EXPECT_EQ(Refus([&] { S->Supprimer(l.Classe, Aucune, Statuts); }), c.Message);
    EXPECT_TRUE(Tc()->ArticleExiste(l.Classe));
    EXPECT_TRUE(E.Base->XiEvaluation()->ArticleExiste(l.Evaluation1));
    EXPECT_TRUE(E.Base->XiEvaluation()->ArticleExiste(l.Evaluation2));
    EXPECT_TRUE(E.Base->XiRelationDetachementCDTRessource()->ArticleExiste(l.Detachement));
  }
  E.Journal.Echecs.clear();
  E.Journal.Appels.clear();
  S->Supprimer(l.Classe, Aucune, Statuts);
  // The single "Evaluation.Supprimer" used as a failure key above is not among the calls: it is
  // checked for failure without being written to the journal.
  EXPECT_EQ(E.Journal.Appels, (std::vector<std::string>{LEvaluations, LCahiers}));
  EXPECT_FALSE(Tc()->ArticleExiste(l.Classe));
  // The numbers are compared and not just counted, so the evaluations left are known to be those
  // of 3D.
  EXPECT_EQ(E.Base->XiEvaluation()->GetNumerosArticles(),
            (std::vector<uint32_t>{LAutre.Evaluation1, LAutre.Evaluation2}));
  EXPECT_EQ(E.Base->XiRelationDetachementCDTRessource()->GetNumerosArticles(),
            std::vector<uint32_t>{LAutre.Detachement});
}

// Goes through a remote caller with three levels of rights. Consultation cannot delete a class,
// modification can delete chosen classes but not the whole table, and the administrator can do
// that as well.
TEST_F(SuppressionClasse, DroitsALaDistance) {
  const uint32_t k = Creer(u"1A");
  // Remote calls name a class by its identifier, whereas the local calls of the other tests use
  // its number. It is read now because a deleted class no longer has one to give.
  const uint32_t LIdent = Tc()->GetIdent(k);
  {
    essai_structure::TAppelantDistant<IServiceClasse> c(E, DeclarationServiceClasse(),
                                                        TConnexion::Consultation);
    // Only part of the message is checked: it is enough that the call is refused for lack of
    // rights, before the class is touched.
    EXPECT_NE(Refus([&] { c->Supprimer(LIdent, Aucune, Statuts); }).find("refusé"),
              std::string::npos);
  }
  {
    essai_structure::TAppelantDistant<IServiceClasse> c(E, DeclarationServiceClasse(),
                                                        TConnexion::Modification);
    EXPECT_NE(
        Refus([&] { c->SupprimerToutes(Aucune, Statuts, OOT_ContinuerSiErreur); }).find("refusé"),
        std::string::npos);
    // Checked between the two calls, so that the disappearance below is due to the deletion by
    // table and not to the refused call.
    EXPECT_TRUE(Tc()->ArticleExiste(k));
    c->SupprimerTableau(std::vector<uint32_t>{LIdent}, Aucune, Statuts, OOT_AnnulerSiErreur);
    EXPECT_FALSE(Tc()->ArticleExiste(k));
    // The identifier of the deleted class now gives "Article inexistant": the right to delete is
    // granted, and it is the search for the class that fails.
    EXPECT_EQ(Refus([&] { c->Supprimer(LIdent, Aucune, Statuts); }), "Article inexistant");
  }
  Creer(u"1B");
  essai_structure::TAppelantDistant<IServiceClasse> c(E, DeclarationServiceClasse(),
                                                      TConnexion::Administrateur);
  c->SupprimerToutes(Aucune, Statuts, OOT_ContinuerSiErreur);
  // The class left is the default one. Its refusal does not reach the caller as an error because
  // of OOT_ContinuerSiErreur, so the call returns normally after deleting 1B.
  EXPECT_EQ(Tc()->NbArticles(), 1);
}

}  // namespace essai_suppression_classe
}  // namespace tessaron
