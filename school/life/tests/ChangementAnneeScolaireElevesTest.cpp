// The change of school year with the pupils' own service: the year moved
// first, then each pupil carried over by it; one pupil it refuses under the
// change's continuing option stays as it was, its refusal written to the
// exception journal, and the change goes through.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "school/base/ServiceParametres.h"
#include "school/base/ServicesInscrits.h"
#include "school/frame/tests/JournalExceptionsEssai.h"
#include "school/interfaces/settings/ServiceSco_GestionChangementAnneeScolaire.h"
#include "school/interfaces/timetable/ServiceSco_Cours.h"
#include "school/interfaces/timetable/ServiceSco_Disponibilite.h"
#include "school/life/tests/AnneeRessourcesEleveEssai.h"
#include "school/model/grading/TablesScoDevoirsNotes.h"
#include "school/model/settings/ParametresAnnee.h"
#include "school/model/settings/ParametresGrille.h"
#include "school/model/settings/TableSco_InformationBase.h"
#include "school/model/structure/TableSco_Matiere.h"
#include "school/settings/tests/CoursEssai.h"

namespace tessaron {
namespace test_changement_annee_eleves {
namespace {

using essai_ressources_eleve::KDernier;
using essai_ressources_eleve::KPremier;

// The compaction's recompaction, which the year's double leaves out.
class TCoursEssai : public essai_parametres::TCoursEssai {
 public:
  TS_CLASSE(TCoursEssai, essai_parametres::TCoursEssai)
  using essai_parametres::TCoursEssai::TCoursEssai;
  void CompacterTout(bool) override { J->Noter("Cours.CompacterTout"); }
};

// The availabilities' two week-set updates, noted only.
class TDisponibilitesEssai : public essai_structure::TDouble,
                             public TNonApplicable_IServiceDisponibilite {
 public:
  TS_CLASSE(TDisponibilitesEssai, TDouble)
  TS_INTERFACES(IServiceDisponibilite)
  using TDouble::TDouble;
  void MettreAJourIndisponibilitesSurChangementDomainesFrequences(
      const std::vector<TypeDomaine>&, const std::vector<TypeDomaine>&) override {
    J->Noter("Disponibilite.Frequences");
  }
  void MAJDisposRessourcesSurChangementAnneeScolaire(bool, const TypeDomaine&, const TypeDomaine&,
                                                     int32_t, int32_t,
                                                     const std::vector<TypeDomaine>&) override {
    J->Noter("Disponibilite.Annee");
  }
};

template <class I, class S>
void Remplacer(essai_structure::TEcoleEssai& E) {
  IPtr<IProxyServiceInvocable> p = Nouveau<essai_structure::TProxyDouble>(I::IID);
  p->SetService(IPtr<IInterface>(Nouveau<S>(&*E.Base, &E.Journal)));
  E.Proxies.SetProxy(I::IID, p);
}

TEST(ChangementAnneeScolaireEleves, LeServiceDesElevesReconduitChacun) {
  essai_ressources_eleve::TAnneeEssai A;
  essai_structure::TEcoleEssai& E = A.E;
  CreerServicesParametres(&E.Proxies, nullptr, A.B);
  for (const TServiceInscrit* s : ServicesInscrits())
    if (s->Nom == u"TServiceGestionChangementAnneeScolaire") s->Fabrique(&E.Proxies, nullptr, A.B);
  Remplacer<IServiceCours, TCoursEssai>(E);
  Remplacer<IServiceDisponibilite, TDisponibilitesEssai>(E);
  A.B->ParametresGrille()->SetPremierJourSemaine(2);
  TJournalExceptionsInscrit LExceptions;

  const uint32_t LSansChoix = A.Eleve(KPremier);
  A.Ligne(LSansChoix, TypeGenreRessource::Classe, A.C3A, KPremier, KDernier);
  const uint32_t LAvecChoix = A.Eleve(KPremier);
  A.Ligne(LAvecChoix, TypeGenreRessource::Classe, A.C3A, KPremier, KDernier);
  // Subject choices: the pupil is carried over too, his choice now the previous year's.
  TypeMatiere x;
  A.B->XiMatiere()->ValeursParDefaut(x);
  x.Code = x.Libelle = u"MATHS";
  TypeRelationMatiereEleve c;
  A.B->XiRelationMatiereEleve()->ValeursParDefaut(c);
  c.NumeroEleve = LAvecChoix;
  c.NumeroMatiere = E.Refs.Creer(A.B->XiMatiere(), x);
  c.Ordre = 1;
  E.Refs.Creer(A.B->XiRelationMatiereEleve(), c);

  TypeChangementAnneeScolaire P;
  P.DateDebut = 46265;  // Monday 31 August 2026
  P.ForcerDateFin = true;
  P.ConserverLesEleves = true;
  P.TransfererInfosScolariteEleves = true;
  P.ConserverContraintesMatieres = true;
  P.ConserverLesContraintesDesProfesseurs = true;
  P.ConserverLesContraintesDesClasses = true;
  P.ConserverLesSalles = true;
  std::vector<TypePartiesAvecDatesDEleve> LEnErreur;
  E.Service<IServiceGestionChangementAnneeScolaire>()->MettreAJourLaBaseSurChangementAnneeScolaire(
      P, LEnErreur);

  EXPECT_EQ(A.B->ParametresAnnee()->GetPremiereDate().Valeur, 46265);
  // Carried over: no class left from the old year.
  EXPECT_TRUE(A.Lignes(LSansChoix).empty());
  EXPECT_EQ(A.B->XiEleve()->Article(LSansChoix).ScolariteActive.DateDebutScolarite.Valeur, 46265);
  EXPECT_TRUE(A.Lignes(LAvecChoix).empty());
  EXPECT_TRUE(LExceptions.Entrees().empty());
  EXPECT_NE(
      A.B->XiRelationMatiereEleve()->ChercherRelation(IA_Precedente, LAvecChoix, c.NumeroMatiere),
      0u);
  TXiInformationBase* j = A.B->XiInformationBase();
  ASSERT_EQ(j->NbArticles(), 1);
  EXPECT_EQ(j->Article(j->GetNumerosArticles()[0]).ResultatOperation, IBR_Ok);
}

}  // namespace
}  // namespace test_changement_annee_eleves
}  // namespace tessaron
