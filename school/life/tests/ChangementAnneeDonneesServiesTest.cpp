// The change of school year with the owners of the year's web, text
// message, principal-teacher, competence and grading-period records served:
// each record goes through its own service, the class councils' web events
// stay, and a base whose owner refuses leaves everything as it was.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "school/base/ServiceParametres.h"
#include "school/base/ServicesInscrits.h"
#include "school/interfaces/settings/ServiceSco_GestionChangementAnneeScolaire.h"
#include "school/interfaces/timetable/ServiceSco_Cours.h"
#include "school/interfaces/timetable/ServiceSco_Disponibilite.h"
#include "school/life/tests/AnneeRessourcesEleveEssai.h"
#include "school/model/grading/TablesScoBulletins.h"
#include "school/model/grading/TablesScoCompetences.h"
#include "school/model/grading/TablesScoConseils.h"
#include "school/model/life/TableSco_SMSEnvoye.h"
#include "school/model/life/TablesScoInternet.h"
#include "school/model/people/TableSco_Professeur.h"
#include "school/model/people/TableSco_RelationClassePP.h"
#include "school/model/people/TableSco_StatsUtilisateurInternet.h"
#include "school/model/settings/ParametresAnnee.h"
#include "school/model/settings/ParametresGrille.h"
#include "school/model/settings/TableSco_InformationBase.h"
#include "school/settings/tests/CoursEssai.h"

namespace tessaron {
namespace test_changement_annee_donnees {
namespace {

// The availabilities' two week-set updates, nothing else.
class TDisponibilitesEssai : public essai_structure::TDouble,
                             public TNonApplicable_IServiceDisponibilite {
 public:
  TS_CLASSE(TDisponibilitesEssai, TDouble)
  TS_INTERFACES(IServiceDisponibilite)
  using TDouble::TDouble;
  void MettreAJourIndisponibilitesSurChangementDomainesFrequences(
      const std::vector<TypeDomaine>&, const std::vector<TypeDomaine>&) override {}
  void MAJDisposRessourcesSurChangementAnneeScolaire(bool, const TypeDomaine&, const TypeDomaine&,
                                                     int32_t, int32_t,
                                                     const std::vector<TypeDomaine>&) override {}
};

class TCoursEssai : public essai_parametres::TCoursEssai {
 public:
  TS_CLASSE(TCoursEssai, essai_parametres::TCoursEssai)
  using essai_parametres::TCoursEssai::TCoursEssai;
  void CompacterTout(bool) override {}
};

template <class I, class S>
void Remplacer(essai_structure::TEcoleEssai& E) {
  IPtr<IProxyServiceInvocable> p = Nouveau<essai_structure::TProxyDouble>(I::IID);
  p->SetService(IPtr<IInterface>(Nouveau<S>(&*E.Base, &E.Journal)));
  E.Proxies.SetProxy(I::IID, p);
}

template <class T>
T Defaut(TXiClientServeur<T>* ATable) {
  T r;
  ATable->ValeursParDefaut(r);
  return r;
}

class ChangementAnneeDonneesServies : public ::testing::Test {
 protected:
  ChangementAnneeDonneesServies() {
    CreerServicesParametres(&E.Proxies, nullptr, B);
    for (const TServiceInscrit* s : ServicesInscrits())
      if (s->Nom == u"TServiceGestionChangementAnneeScolaire") s->Fabrique(&E.Proxies, nullptr, B);
    Remplacer<IServiceCours, TCoursEssai>(E);
    Remplacer<IServiceDisponibilite, TDisponibilitesEssai>(E);
    B->ParametresGrille()->SetPremierJourSemaine(2);
    P.DateDebut = 46265;  // Monday 31 August 2026
    P.ForcerDateFin = true;
    P.ConserverLesEleves = true;
    P.ConserverContraintesMatieres = true;
    P.ConserverLesContraintesDesProfesseurs = true;
    P.ConserverLesContraintesDesClasses = true;
    P.ConserverLesSalles = true;
    P.DateLimiteSuppressionLettresEnvoyes = 46265;
  }
  template <class T>
  uint32_t Creer(TXiClientServeur<T>* ATable, T AEnregistrement) {
    return E.Refs.Creer(ATable, AEnregistrement);
  }
  void Changer() {
    std::vector<TypePartiesAvecDatesDEleve> r;
    E.Service<IServiceGestionChangementAnneeScolaire>()
        ->MettreAJourLaBaseSurChangementAnneeScolaire(P, r);
  }

  essai_ressources_eleve::TAnneeEssai A;
  essai_structure::TEcoleEssai& E = A.E;
  TBaseXiSco* B = A.B;
  TypeChangementAnneeScolaire P;
};

// One record in each table the change hands to a served owner: every one
// gone, the council's web event kept, the change journalled as done.
TEST_F(ChangementAnneeDonneesServies, ChaqueProprietaireSupprimeSesDonnees) {
  TypeProfesseur p = Defaut(B->XiProfesseur());
  p.Nom = u"PINSON";
  TypeRelationClassePP pp = Defaut(B->XiRelationClassePP());
  pp.NumeroClasse = A.C3A;
  pp.NumeroProfesseur = Creer(B->XiProfesseur(), p);
  Creer(B->XiRelationClassePP(), pp);
  TypeSMSEnvoyeCP sms = Defaut(B->XiSMSEnvoye());
  sms.MvSMID = u"MV1";
  sms.Texte = u"Réunion";
  Creer(B->XiSMSEnvoye(), sms);
  TypeRelationElevePilierDeCompetence pc = Defaut(B->XiRelationElevePilierDeCompetence());
  pc.NumeroEleve = A.Eleve(essai_ressources_eleve::KPremier);
  Creer(B->XiRelationElevePilierDeCompetence(), pc);
  TypeRelationPeriodeNotationEleve pn = Defaut(B->XiRelationPeriodeNotationEleve());
  pn.NumeroEleve = pc.NumeroEleve;
  Creer(B->XiRelationPeriodeNotationEleve(), pn);
  TypeInternetInfosDiverses info = Defaut(B->XiInternetInfosDiverses());
  info.Titre = u"Rentrée";
  TypeInternetRelationActualitePublic ap = Defaut(B->XiInternetRelationActualitePublic());
  ap.NumeroInternetActualite = Creer(B->XiInternetInfosDiverses(), info);
  Creer(B->XiInternetRelationActualitePublic(), ap);
  Creer(B->XiStatsUtilisateurInternet(), Defaut(B->XiStatsUtilisateurInternet()));
  Creer(B->XiStatsPageInternet(), Defaut(B->XiStatsPageInternet()));
  TypeInternetRepas repas = Defaut(B->XiInternetRepas());
  repas.Nom = u"Midi";
  TypeInternetRelationRepasAliment ra = Defaut(B->XiInternetRelationRepasAliment());
  ra.NumeroInternetRepas = Creer(B->XiInternetRepas(), repas);
  Creer(B->XiInternetRelationRepasAliment(), ra);
  TypeInternetEvenement ev = Defaut(B->XiInternetEvenement());
  ev.Titre = u"Kermesse";
  TypeInternetRelationEvenementPublic ep = Defaut(B->XiInternetRelationEvenementPublic());
  ep.NumeroInternetEvenement = Creer(B->XiInternetEvenement(), ev);
  Creer(B->XiInternetRelationEvenementPublic(), ep);
  TypeInternetEvenement conseil = Defaut(B->XiInternetEvenement());
  conseil.Titre = u"Conseil de 3A";
  conseil.Genre = GIE_ConseilDeClasse;
  const uint32_t LConseil = Creer(B->XiInternetEvenement(), conseil);

  P.SuppressionProfsPrincipaux = true;
  Changer();

  struct TCas {
    const char* Table;
    TXiClientServeur_* X;
  };
  for (const TCas& c :
       {TCas{"RelationClassePP", B->XiRelationClassePP()}, TCas{"SMSEnvoye", B->XiSMSEnvoye()},
        TCas{"RelationElevePilierDeCompetence", B->XiRelationElevePilierDeCompetence()},
        TCas{"RelationPeriodeNotationEleve", B->XiRelationPeriodeNotationEleve()},
        TCas{"InternetInfosDiverses", B->XiInternetInfosDiverses()},
        TCas{"InternetRelationActualitePublic", B->XiInternetRelationActualitePublic()},
        TCas{"StatsUtilisateurInternet", B->XiStatsUtilisateurInternet()},
        TCas{"StatsPageInternet", B->XiStatsPageInternet()},
        TCas{"InternetRepas", B->XiInternetRepas()},
        TCas{"InternetRelationRepasAliment", B->XiInternetRelationRepasAliment()},
        TCas{"InternetRelationEvenementPublic", B->XiInternetRelationEvenementPublic()}})
    EXPECT_EQ(c.X->NbArticles(), 0) << c.Table;
  EXPECT_EQ(B->XiInternetEvenement()->GetNumerosArticles(), std::vector<uint32_t>{LConseil});
  EXPECT_EQ(B->ParametresAnnee()->GetPremiereDate().Valeur, 46265);
  TXiInformationBase* j = B->XiInformationBase();
  ASSERT_EQ(j->NbArticles(), 1);
  EXPECT_EQ(j->Article(j->GetNumerosArticles()[0]).ResultatOperation, IBR_Ok);
}

// Kept when asked: the principal teachers and the text messages.
TEST_F(ChangementAnneeDonneesServies, LesProfesseursPrincipauxEtLesSMSConservesSurDemande) {
  TypeProfesseur p = Defaut(B->XiProfesseur());
  p.Nom = u"PINSON";
  TypeRelationClassePP pp = Defaut(B->XiRelationClassePP());
  pp.NumeroClasse = A.C3A;
  pp.NumeroProfesseur = Creer(B->XiProfesseur(), p);
  Creer(B->XiRelationClassePP(), pp);
  TypeSMSEnvoyeCP sms = Defaut(B->XiSMSEnvoye());
  sms.MvSMID = u"MV1";
  Creer(B->XiSMSEnvoye(), sms);
  P.ConserverSMSEnvoyes = true;
  Changer();
  EXPECT_EQ(B->XiRelationClassePP()->NbArticles(), 1);
  EXPECT_EQ(B->XiSMSEnvoye()->NbArticles(), 1);
}

}  // namespace
}  // namespace test_changement_annee_donnees
}  // namespace tessaron
